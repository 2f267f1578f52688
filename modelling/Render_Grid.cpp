/*
 * Runs one grid map from mesh to finished output through the shared ModPlot record. Render_Grid
 * picks the mesh form and the 2D renderer, while a TRender_Run on its stack owns the meshes and
 * the clipped grid copy and lends them to ModPlot as raw pointers. Its destructor takes those
 * pointers back on a return or an exception alike. The polygon source and the 3D renderer are
 * replaceable callbacks held in function statics, so they must be installed before the rendering
 * that needs them.
 */
#include "modelling/Render_Grid.h"

#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Cell_Maps.h"
#include "modelling/Contours.h"
#include "modelling/Gradient_Maps.h"
#include "modelling/Grid_Filters.h"
#include "modelling/Grid_Mesh.h"
#include "modelling/Mesh_Clip.h"
#include "modelling/ModPlot.h"
#include "modelling/Unit_Maps.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <memory>

namespace {

TMap_Clip_Polygon_Source& Polygon_Source()
{
    // Built on first use, with no table readers and the program's own datasheet reader.
    static TMap_Clip_Polygon_Source s{{}, {}, Load_Vndat_Polygon};
    return s;
}

// The polygon of the map's clip options (step 4 and 5 of the polygon clip).
TXYArray Read_Clip_Polygon()
{
    const TMap_Clip_Polygon_Source& src = Polygon_Source();
    TXYArray pts;
    const int source = Read_Opt_Int("MODPLOT", "MAP_CLIP_POLYGON_SOURCE", 0);
    if (source == 0) {
        const std::string table = Read_Opt_String("MODPLOT", "MAP_CLIP_POLYGON_TABLE", "");
        // An uninstalled reader is tested before it is called, because calling an empty
        // std::function would throw bad_function_call instead of this message.
        if (!src.Table_Exists || !src.Table_Exists(table) || !src.Table_Rows)
            throw EArgumentException("Select a valid map clipping polygon table.");
        for (const TClip_Polygon_Row& r : src.Table_Rows(table)) {
            if (!r.X || !r.Y) throw EArgumentException("The clipping polygon contains a blank X or Y coordinate.");
            pts.push_back({*r.X, *r.Y});
        }
    } else if (source == 1) {
        const std::string file = Read_Opt_Filename("MODPLOT", "MAP_CLIP_VNDAT_FILE", "");
        if (!src.Vndat_Points || !src.Vndat_Points(file, pts))
            throw EArgumentException("Unable to load the map clipping VnDat polygon.");
    } else {
        throw EArgumentException("Select a polygon table or VnDat polygon file.");
    }
    // Checks the points of both sources, since a coordinate that is present may still be NaN or
    // infinite.
    for (const xy_type& p : pts)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            throw EArgumentException("Unable to read the clipping polygon vertices.");
    return pts;
}

// Owns the meshes of one rendering and leaves ModPlot clean however the rendering ends.
class TRender_Run {
public:
    ~TRender_Run()
    {
        // The clipped mesh goes first, then the pointers into this object are cleared before its
        // members are destroyed. The grid is handed back only if ModPlot still points at the copy.
        Restore_Unclipped();
        Clip_Polygon.clear();
        ModPlot.TriList = nullptr;
        ModPlot.Lattice = nullptr;
        if (ModPlot.Grid == clipped_grid.get()) ModPlot.Grid = caller_grid;
    }
    void Set_Mesh(std::unique_ptr<TTriangleList> m)
    {
        mesh = std::move(m);
        ModPlot.TriList = mesh.get();
    }
    // Unlike the triangle list, the lattice is owned by ModPlot itself, so the destructor has to
    // reset it there.
    void Set_Lattice(std::unique_ptr<TLattice_Mesh> m) { ModPlot.Lattice = std::move(m); }
    // The polygon clip of the mesh, with its checks.
    void Prepare_Polygon_Clip()
    {
        if (!ModPlot.Clip_Map_To_Polygon) return;
        // This must precede the clip: outside mode 0 the triangle list is built only when contours
        // are included, so there may be no mesh to cut.
        if (Render_Mode != 0) throw EArgumentException("Clip Map to Polygon requires a numeric contour color scheme.");
        if (Project && ModPlot.Grid) {
            TUnitz out = Project->OutUnitZ();
            // Taking over the grid's own Z units leaves only the XY system and units to decide the
            // comparison.
            out.Z_Units = ModPlot.Grid->Unitz.Z_Units;
            if (!out.Same_System(ModPlot.Grid->Unitz))
                throw EArgumentException("Map polygon clipping requires the grid to use the project/output XY "
                                         "coordinate system and units.");
        }
        Current_Logger->Add("Clipping contour map to polygon ...");
        Clip_Polygon = Read_Clip_Polygon();
        // The callback can stop the clip only by throwing. ModPlot.TriList then still points at
        // the whole mesh, because it is switched after the clip returns.
        clipped = Clip_TriList_To_Polygon(mesh.get(), Clip_Polygon, [](std::int32_t Done, std::int32_t Total) {
            Current_Logger->Percent(Done, std::max<std::int32_t>(Total, 1));
            if (Current_Logger->GetAborted()) throw EAbort("Map polygon clipping cancelled.");
        });
        ModPlot.TriList = clipped.get();
        if (!clipped || clipped->Population() == 0)
            throw EArgumentException(
                "The polygon does not overlap any valid contour cells. Use the original, unclipped grid.");
    }
    void Restore_Unclipped()
    {
        // Also called when nothing was clipped; it then just sets TriList to the mesh again.
        clipped.reset();
        ModPlot.TriList = mesh.get();
    }
    // The circular clip works on a copy: the caller's grid keeps its values.
    void Clip_To_Circle()
    {
        TVN_Grid* g = ModPlot.Grid;
        if (!g) return;
        // Remembered before the swap so that the destructor can put the caller's grid back.
        caller_grid = g;
        clipped_grid = std::make_unique<TVN_Grid>();
        clipped_grid->Copy_Everything(*g);
        // Distances are taken in global coordinates. A node exactly on the circle keeps its value,
        // as only greater distances are overwritten.
        for (int i = 0; i < g->X_Nodes; ++i)
            for (int j = 0; j < g->Y_Nodes; ++j)
                if (Distance_2D(g->X_Global(i), g->Y_Global(j), ModPlot.Circle_Center_X, ModPlot.Circle_Center_Y) >
                    ModPlot.Circle_Radius)
                    clipped_grid->Save_Node(i, j, -1e27);
        ModPlot.Grid = clipped_grid.get();
    }

private:
    std::unique_ptr<TTriangleList> mesh, clipped;
    std::unique_ptr<TVN_Grid> clipped_grid;
    TVN_Grid* caller_grid = nullptr;
};

TGrid_Map_3D_Renderer& Renderer_3D()
{
    static TGrid_Map_3D_Renderer r;
    return r;
}

}  // namespace

TGrid_Map_3D_Renderer Set_Grid_Map_3D_Renderer(TGrid_Map_3D_Renderer Renderer)
{
    // The previous renderer is returned so that a caller can reinstall it later. Passing an empty
    // one uninstalls the 3D branch.
    TGrid_Map_3D_Renderer old = std::move(Renderer_3D());
    Renderer_3D() = std::move(Renderer);
    return old;
}

TMap_Clip_Polygon_Source Set_Map_Clip_Polygon_Source(TMap_Clip_Polygon_Source Source)
{
    TMap_Clip_Polygon_Source old = std::move(Polygon_Source());
    Polygon_Source() = std::move(Source);
    return old;
}

bool Render_Grid()
{
    Install_Unit_Map_Renderer();
    Clip_Polygon.clear();
    if (!ModPlot.Grid) {
        Current_Logger->Add("Error: There is no grid to render.");
        return false;
    }
    // Set before the mesh is chosen, as Prepare_Polygon_Clip reads it too.
    Render_Mode = Get_Render_Mode();
    // Declared ahead of the first mesh, so each exit below runs its cleanup.
    TRender_Run run;
    if (Render_Mode == 0 || ModPlot.Include_Contours) {
        // Unfaulted 2D bands and lines need no triangle list: the lattice gives its triangles
        // as they are needed (and the colour fill keeps it), in memory that grows with the
        // grid rather than with nine values a triangle.
        const bool lattice = Render_Mode == 0 && (ModPlot.Include_Contours || ModPlot.Include_Bands) &&
                             ModPlot.Create_2D && !ModPlot.Create_3D && !ModPlot.Clip_Map_To_Polygon &&
                             !Render_Faults_On();
        TGrid_2_TriList builder;
        if (lattice) run.Set_Lattice(builder.Process_Lattice());
        // Also the fallback when Process_Lattice yields nothing: the triangle list is then built
        // after all.
        if (!ModPlot.Lattice) run.Set_Mesh(builder.Process());
    }
    // The user may stop a long rendering between its steps.
    if (Current_Logger->GetAborted()) return false;
    const bool faulted = Render_Faults_On();
    // The cell labels and gradient vectors below take ModPlot.Grid after this swap, and so work on
    // the circled copy.
    if (ModPlot.Clip_To_Circle) run.Clip_To_Circle();

    bool result = false;
    if (ModPlot.Create_2D) {
        run.Prepare_Polygon_Clip();
        // Modes 1 to 3 are unit maps whether or not faults are on. Mode 4 goes to the unfaulted
        // renderer even with faults on.
        if (Render_Mode >= 1 && Render_Mode <= 3) {
            result = Render_Unit_Map();
        } else if (faulted && Render_Mode != 4) {
            TRender_2D_Faulted r;
            result = r.Process();
        } else {
            TRender_2D_Unfaulted r;
            result = r.Process();
        }
        // Undone before the later steps, so the 3D renderer finds the whole mesh in ModPlot.
        run.Restore_Unclipped();
        Clip_Polygon.clear();
        if (!result || Current_Logger->GetAborted()) return false;
        if (ModPlot.Include_Cells) {
            TCellmap_Compiler cm;
            cm.Zb2D = ModPlot.Zb2D;
            cm.grid = ModPlot.Grid;
            cm.Process();
        }
        if (ModPlot.Include_Vectors) {
            TGradient_Vector_Map_Compiler gv;
            gv.Zb2D = ModPlot.Zb2D;
            gv.grid = ModPlot.Grid;
            gv.Process();
        }
    }
    if (ModPlot.Create_3D) {
        if (!Renderer_3D()) {
            Current_Logger->Add("Error: The 3D grid map is not built yet.");
            return false;
        }
        // Replaces the 2D result, which is known to be true here if 2D was drawn, since a failure
        // has already returned.
        result = Renderer_3D()();
    }
    return result;
}
