/*
 * Adds faults to a 3D scene as meshes, as traces draped on a grid, or both. The compiler reads its
 * options on construction, the caller then sets the scene and the id range, and Process runs the
 * mesh before the drape. Both passes find their store in the same way and put their shapes in a
 * subgroup of a group named after the fault. The mesh reads the store's queries, while the drape
 * has the store make its segment list anew, replacing what was in it.
 */
#include "compilers/mapcontent/Faults_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "database/VnDmF.h"
#include "gridding/Faults.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <memory>

namespace {

const std::string S = "FAULTS";

// The store to use: the given one, the program's, or a new one on the project database.
TFaults* Fault_Store(TFaults* Given, std::unique_ptr<TFaults>& Own)
{
    // The result is a plain pointer: when a new store is made, Own holds it and must outlive every
    // use. Null means that there is no store and no open database to make one on.
    if (Given) return Given;
    if (Faults) return Faults;
    if (!dmf) return nullptr;
    Own = std::make_unique<TFaults>(&dmf->dmConnection);
    return Own.get();
}

}  // namespace

TFaults_3D_Compiler::TFaults_3D_Compiler()
{
    Mesh = Read_Opt_Bool(S, "MESH", false);
    Fill = Read_Opt_Bool(S, "FILL", false);
    Fill_Thickness = Read_Opt_Float(S, "FILL_THICKNESS", 0.0);
    Plot_Lines = Read_Opt_Bool(S, "PLOT_LINES", false);
    Drape = Read_Opt_Bool(S, "DRAPE", false);
    Grid_Name = Read_Opt_Filename(S, "GRID_FILE", "");
    Offset = Read_Opt_Float(S, "OFFSET", 0.0);
    Auto_Elevation_2D = Read_Opt_Bool(S, "AUTOMATIC_2D", false);
    // The manual limits are not read when the automatic ones are on. A project Z range of 0 to
    // 3000 gives Top_2D 0 and Base_2D 3000; without a project both are 0 and the curtains have no
    // height.
    if (Auto_Elevation_2D) {
        Top_2D = Project ? Project->Z.Min : 0;
        Base_2D = Project ? Project->Z.Max : 0;
    } else {
        Top_2D = Read_Opt_Float(S, "MANUAL_TOP_2D", 0.0);
        Base_2D = Read_Opt_Float(S, "MANUAL_BASE_2D", 0.0);
    }
}

bool TFaults_3D_Compiler::Process()
{
    if (!Mesh && !Drape) return false;
    bool ok = true;
    // With both switched on, the drape's result is the one returned. No mesh failure is lost by
    // that: the mesh fails only without a scene or store, and then the drape fails too.
    if (Mesh) ok = Plot_3D_Mesh();
    if (Drape) ok = Drape_Faults();
    return ok;
}

bool TFaults_3D_Compiler::Plot_3D_Mesh()
{
    std::unique_ptr<TFaults> own;
    TFaults* F = Fault_Store(Store, own);
    if (!Zb3D || !F) return false;
    TFDQuery& q = *F->qFaults;
    // Closing and opening again runs the query anew instead of walking rows read earlier.
    q.Close();
    q.Open();
    // The ids are gathered first, so the walk through qFaults is over before FindFault and
    // LoadFault are called for the single faults.
    std::vector<int> ids;
    for (q.First(); !q.Eof(); q.Next()) {
        const int id = q.FieldByName("FaultId").AsInteger();
        if (q.FieldByName("Enabled").AsBoolean() && id >= Minimum_Fault_Id && id <= Maximum_Fault_Id) ids.push_back(id);
    }
    for (int id : ids) {
        if (!F->FindFault(static_cast<std::uint32_t>(id))) continue;
        TFault_Properties fault;
        F->LoadFault(fault);
        const TColor line = fault.Line_Style.Color;
        const int width = fault.Line_Style.Width;
        // Gives every triangle of the current fault the same fill and line style. It refers to the
        // fault by reference and is valid within this round of the loop only.
        const auto tri = [&](TScene_Element* g, const xyz_type& a, const xyz_type& b, const xyz_type& c) {
            Zb3D->triangle(g, "", a, b, c,
                           {.Fill = Fill,
                            .Fill_Color = fault.Fill_Color,
                            .Fill_Thickness = Fill_Thickness,
                            .Plot_Lines = Plot_Lines,
                            .Line_Color = line,
                            .Line_Thickness = width});
        };
        if (fault.Two_Dimensional) {
            Current_Logger->Add("Plotting 2D Fault: " + fault.Name + " ...");
            TScene_Element* g = Zb3D->group(Zb3D->group(fault.Name), "Quads");
            // The query is closed before its parameter changes, so that opening it fetches this
            // fault's points and not the previous one's.
            F->qPolyline->Close();
            F->qPolyline->ParamByName("Id").SetAsInteger(id);
            F->qPolyline->Open();
            bool first = true;
            xy_type a{};
            for (F->qPolyline->First(); !F->qPolyline->Eof(); F->qPolyline->Next()) {
                const xy_type c{F->qPolyline->FieldByName("X").AsFloat(), F->qPolyline->FieldByName("Y").AsFloat()};
                // The first point only starts the line; each later one adds a quad back to its
                // predecessor. Four points give three quads, or six triangles, and a single point
                // gives none.
                if (!first) {
                    // The quad is split along the diagonal from the new point's top to the old
                    // point's base, which both triangles share, so they fill it without gap or
                    // overlap.
                    tri(g, {a.X, a.Y, Top_2D}, {c.X, c.Y, Top_2D}, {a.X, a.Y, Base_2D});
                    tri(g, {c.X, c.Y, Top_2D}, {c.X, c.Y, Base_2D}, {a.X, a.Y, Base_2D});
                }
                a = c, first = false;
            }
            F->qPolyline->Close();
        } else {
            Current_Logger->Add("Plotting Fault: " + fault.Name + " ...");
            TScene_Element* g = Zb3D->group(Zb3D->group(fault.Name), "TriMesh");
            F->qTriangles->Close();
            F->qTriangles->ParamByName("Id").SetAsInteger(id);
            F->qTriangles->Open();
            for (F->qTriangles->First(); !F->qTriangles->Eof(); F->qTriangles->Next()) {
                // LoadTriangle fills t from the row the query stands on, so it has to be called
                // before Next.
                TFault_Triangle t;
                F->LoadTriangle(t);
                tri(g, t.V1, t.V2, t.V3);
            }
            F->qTriangles->Close();
        }
    }
    return true;
}

bool TFaults_3D_Compiler::Drape_Faults()
{
    std::unique_ptr<TFaults> own;
    TFaults* F = Fault_Store(Store, own);
    if (!Zb3D || !F) return false;
    // Asks for traces on the grid, whatever clip type the 2D map uses. The call refills
    // F->Segments, which the loop below reads.
    if (!F->Faults_To_Segments(2, 0, Grid_Name)) return false;
    int current = -1;
    bool used = false;
    TFault_Properties fault;
    std::string group_name = "Undefined";
    TScene_Element* group = nullptr;
    for (const TTriSegment& s : F->Segments) {
        // The fault is looked up when the id changes, not for each segment. Clearing used before
        // the lookup makes the rest of a missing fault's run pass silently after one warning.
        if (s.FaultId != current) {
            current = s.FaultId;
            used = false;
            if (!F->FindFault(static_cast<std::uint32_t>(current))) {
                Current_Logger->Add("Warning: Fault segment references a non-existent fault.");
                continue;
            }
            F->LoadFault(fault);
            used = fault.Enabled && current >= Minimum_Fault_Id && current <= Maximum_Fault_Id;
        }
        if (!used) continue;
        // The pointer is tested as well because a fault could itself be named "Undefined", which
        // would match the starting name while no group exists yet.
        if (fault.Name != group_name || !group) {
            group_name = fault.Name;
            group = Zb3D->group(Zb3D->group(fault.Name), "TriMesh");
        }
        // With an Offset of 10, a trace at Z 250 is drawn as a line at 260, and the panel fills
        // the strip between 250 and 260. Its corners go round in order: surface, raised, raised,
        // surface.
        const xyz_type p1r{s.P1.X, s.P1.Y, s.P1.Z + Offset}, p2r{s.P2.X, s.P2.Y, s.P2.Z + Offset};
        Zb3D->line(group, "", fault.Line_Style.Color, fault.Line_Style.Width, fault.Line_Style.Style, p1r, p2r);
        Zb3D->Panel(group, "", fault.Fill_Color, 1, true, s.P1, p1r, p2r, s.P2, 1);
    }
    return true;
}

// A new compiler for each call means the settings are read afresh. The warning also appears when
// neither MESH nor DRAPE is on, since Process returns false for that too.
bool Add_3D_Faults(Zb3D_Object& Scene, int First_Id, int Last_Id)
{
    TFaults_3D_Compiler compiler;
    compiler.Zb3D = &Scene;
    compiler.Minimum_Fault_Id = First_Id;
    compiler.Maximum_Fault_Id = Last_Id;
    const bool ok = compiler.Process();
    if (!ok) Current_Logger->Add("Warning: Unable to add 3D faults.");
    return ok;
}
