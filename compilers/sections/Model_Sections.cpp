/*
 * Draws vertical sections through gridded models along the route: solids, grids, lithology,
 * aquifers and stratigraphy. Solid sections get their solid from a named builder or a file and go
 * through Solid_Section, which slices it segment by segment and ends in
 * TLog_Section::Section_Finalize; the others slice for themselves and end in Finish. The section
 * compiler C carries the shared state, such as the diagram Zb2D, the value range and the solid
 * name. The diagram must exist first, and a section is started before its slices are drawn, since
 * the finishing steps rely on both. The registration at the end makes each section callable by
 * name on an engine that is a section compiler.
 */
#include "compilers/sections/Model_Sections.h"

#include "commands/Command_Features.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/sections/Grids_To_Section.h"
#include "compilers/sections/Slice_Extras.h"
#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Aquifer_Types.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "plot2d/Diagram.h"
#include "plot2d/Diagram_Annotation.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <array>
#include <memory>

namespace {

// Without a current logger the text is dropped, so sections can run with no log attached.
void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

bool Opt(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }

// The route's segments with their distances along it.
std::vector<TSection_Panel> Route_Panels() { return TLog_Section::Panels(false, 0); }

// A unit of the stratigraphic section as the type table holds it.
struct TSection_Unit {
    std::string Name;
    Pattern_Rec Pattern{};
};

// An absent column and a null value both give Fallback. Whole numbers and colours also pass
// through double, which holds 32-bit values exactly, so the callers' casts lose nothing.
double Field_Or(TFDQuery& q, const char* Name, double Fallback)
{
    TField* f = q.FindField(Name);
    return f && !f->IsNull() ? f->AsFloat() : Fallback;
}

}  // namespace

TModel_Section::TModel_Section(TSection_Compiler& Compiler) : C(Compiler) {}

// Folder and extension are dropped: "models/tce.mod" gives the layer "Section.tce".
std::string TModel_Section::Tdata_Layer_Name(const std::string& Input_Solid)
{
    return "Section." + Change_File_Ext(Extract_File_Name(Input_Solid), "");
}

// Enters the start of each segment and then the end of the last one, so shared vertices go in
// once: three segments give four points. An empty route adds none. Each call adds the whole route,
// so a section calls it once.
void TModel_Section::Add_Profile_Points()
{
    const std::vector<TSection_Panel> panels = Route_Panels();
    for (const TSection_Panel& p : panels) C.Zb2D->Header().AddProfilePoint(p.Start);
    if (!panels.empty()) C.Zb2D->Header().AddProfilePoint(panels.back().End);
}

// ---------------------------------------------------------------- solids

bool TModel_Section::Solid_Section(std::uint32_t Command, const TSolid& Solid, const std::string& Layer_Name)
{
    if (!C.Zb2D) return false;
    // The contour intervals are set from the solid's own range before anything is drawn; a failure
    // here leaves the diagram without a started section.
    if (!Set_Contour_Intervals(Solid.g_min, Solid.g_max)) return false;
    C.g_min = Solid.g_min;
    C.g_max = Solid.g_max;
    // The solid's range also replaces the stored legend limits in the settings.
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", Solid.g_min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", Solid.g_max);
    Say("Creating section from solid model (" + C.Solid_Name + ") ...");
    double length = 0;
    C.Initialize_Section(length);
    Add_Profile_Points();
    // One running distance for the whole route: it is declared outside the loop so that each
    // segment goes on from where the one before it ended.
    double x = 0;
    for (const TSection_Panel& p : Route_Panels())
        if (!C.generic_slice(Command, Solid, *C.Zb2D, Layer_Name, x, p.Start.X, p.Start.Y, p.End.X, p.End.Y, C.Use_Faults,
                             Solid.g_min, Solid.g_max))
            return false;
    // Nodes count from 0, so the top one is Z_Nodes - 1: with 21 nodes the section spans the
    // elevations of nodes 0 to 20.
    TLog_Section finish(C);
    return finish.Section_Finalize(Solid.Z_Global(0), Solid.Z_Global(Solid.Z_Nodes - 1), length);
}

// Arguments must hold exactly the type the named builder expects, because std::any does not
// convert. A builder that reports success but leaves no solid counts as a failure.
bool TModel_Section::Run_Solid_Builder(const std::string& Builder, std::any Arguments, const std::string& Layer_Name)
{
    TE2_Build build;
    build.Command = C.Command;
    build.Arguments = std::move(Arguments);
    if (!C.Run_Builder(Builder, build) || !build.Solid) return false;
    // Ownership leaves the build record here; the solid lives through the slicing and is freed on
    // return.
    const std::unique_ptr<TSolid> solid = std::move(build.Solid);
    return Solid_Section(C.Command, *solid, Layer_Name);
}

bool TModel_Section::Color_Solid_Section()
{
    // The whole model, without vertical panels.
    return Run_Solid_Builder("Get_Color_Solid", std::any(false), "Section.Color");
}

bool TModel_Section::Frac_Solid_Section()
{
    // Must be cleared before the builder runs, as Solid_Section hands this flag to every slice. It
    // stays off on the compiler afterwards.
    C.Use_Faults = false;
    return Run_Solid_Builder("Get_Frac_Solid", {}, "Frac.Section");
}

bool TModel_Section::Idata_Solid_Section(int Particle_Type)
{
    // Only type 12 takes the T-data path, with the layer named after the input solid's file; every
    // other value is drawn as I-data, with the layer named after the track.
    if (Particle_Type == 12)
        return Run_Solid_Builder("Get_Idata_Solid", std::any(TData_Particles),
                                 Tdata_Layer_Name(Read_Opt_Filename("TDATA_0", "INPUT_SOLID", "")));
    return Run_Solid_Builder("Get_Idata_Solid", std::any(IData_Particles),
                             "Section." + Read_Opt_String("IDATA_0", "TRACK", ""));
}

bool TModel_Section::Pdata_Solid_Section()
{
    return Run_Solid_Builder("Get_Pdata_Solid", {}, "Section." + Read_Opt_String("PDATA_0", "TRACK", ""));
}

bool TModel_Section::Solid_File_Section()
{
    const std::string file = Read_Opt_Filename("SOLID", "INPUT_SOLID", "");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, file, "solid-section input solid", nullptr, false)) return false;
    // Set only after the load succeeded, so a failed load leaves the compiler's earlier name and
    // range as they were.
    C.Solid_Name = file;
    C.g_min = solid.g_min;
    C.g_max = solid.g_max;
    return Solid_Section(C.Command, solid, "Section.Solid");
}

// ---------------------------------------------------------------- grids and lithology

bool TModel_Section::Grid_Section()
{
    if (!C.Zb2D) return false;
    Say("Creating section from grids ...");
    C.Start_Profile_Or_Section(*C.Zb2D);
    Add_Profile_Points();
    const std::vector<TSection_Panel> panels = Route_Panels();
    for (const TSection_Panel& p : panels) {
        // An external grid list takes precedence over the compiler's own SuperGrid. Each segment
        // gets a fresh object, and its fields must all be filled before ProcessMe runs.
        TGU_Grids_To_Section rows(314, C.External_Grid_List ? C.External_Grid_List : C.SuperGrid);
        rows.External_Columns.assign(C.External_Columns.begin(), C.External_Columns.end());
        rows.Zb2D = C.Zb2D;
        // X_Start is the distance along the route, whereas X1 to Y2 are map coordinates.
        rows.X_Start = p.X1;
        rows.X1 = p.Start.X;
        rows.Y1 = p.Start.Y;
        rows.X2 = p.End.X;
        rows.Y2 = p.End.Y;
        rows.ProcessMe();
    }
    // The last segment's end distance is the section length, 0 for an empty route. The false
    // leaves out the surface profiles and slice extras.
    Finish(panels, panels.empty() ? 0 : panels.back().X2, false);
    return true;
}

bool TModel_Section::Lithology_Section()
{
    if (!C.Zb2D) return false;
    std::unique_ptr<TSolid> solid;
    if (!Get_Lithology_Solid(C.Command, Opt("LITHOMOD", "CREATE_NEW_SOLID"), solid, C.Solid_Name, C.SuperGrid) || !solid)
        return false;
    C.Start_Profile_Or_Section(*C.Zb2D);
    // The lithology layers are defined before the first slice draws into them.
    C.define_lith_layers(*C.Zb2D);
    Add_Profile_Points();
    const std::vector<TSection_Panel> panels = Route_Panels();
    // Runs on from slice to slice and is then the section length given to Finish.
    double x = 0;
    for (const TSection_Panel& p : panels)
        if (!C.lithology_slice(*solid, *C.Zb2D, x, p.Start.X, p.Start.Y, p.End.X, p.End.Y)) return false;
    // Slicing is over, so the solid's memory is released before the finishing steps.
    solid.reset();
    Finish(panels, x, true);
    return true;
}

// ---------------------------------------------------------------- aquifers

bool TModel_Section::Aquifer_Unit_Section(const aquifer_type& Aquifer, std::int64_t Layer,
                                          std::vector<TSection_Panel>& Panels)
{
    TAquifer_Grids_Request request;
    request.Aquifer_Name = Aquifer.name;
    request.Remove_Duplicates = Opt("AQ_UNITS", "REMOVE_DUPLICATES");
    request.Duplicate_Solution = Read_Opt_Int("AQ_UNITS", "DUPLICATE_SOLUTION", 0);
    TE2_Build build;
    build.Command = C.Command;
    // The builder gets a pointer to the local request and answers through it: the two grid file
    // names are read back from Superface and Subface below.
    build.Arguments = &request;
    if (!C.Run_Builder("Aquifer_Grids", build)) return false;
    TVN_Grid upper, lower;
    if (!Load_Grid_Logged(&upper, request.Superface, "aquifer-section superface grid", nullptr, false) ||
        !Load_Grid_Logged(&lower, request.Subface, "aquifer-section subface grid", nullptr, false))
        return false;
    const std::vector<TSection_Panel> route = Route_Panels();
    // The first aquifer whose grids load lists the route once for the whole section.
    if (Panels.empty()) {
        Add_Profile_Points();
        Panels = route;
    }
    // Starts again at 0 for each aquifer, so all aquifers lie over the same stretch of the
    // section. The slices take one smoothing pass and no snip window, where the stratigraphic
    // section passes its settings.
    double x = 0;
    for (const TSection_Panel& p : route)
        if (!C.Two_Surface_Slice_2D(*C.Zb2D, Layer, x, p.Start.X, p.Start.Y, p.End.X, p.End.Y, upper, lower,
                                    Aquifer.pattern, 1, false, 0, 0))
            return false;
    return true;
}

bool TModel_Section::Aquifer_Section()
{
    if (!C.Zb2D) return false;
    Say("Creating aquifer section ...");
    C.Start_Profile_Or_Section(*C.Zb2D);
    const std::int64_t layer = C.Zb2D->LayerNumber("Aquifer");
    const TAquifers aquifers;
    std::vector<TSection_Panel> panels;
    if (Opt("AQ_UNITS", "ALL")) {
        // Entries numbered -1 are skipped. An aquifer that fails does not stop the ones after it.
        for (int i = 0; i < aquifers.Count(); ++i)
            if (aquifers.GetAquifer(i).number != -1) Aquifer_Unit_Section(aquifers.GetAquifer(i), layer, panels);
    } else {
        // A name that is not found gives a negative index; no aquifer is drawn, but the section is
        // still finished.
        const int i = aquifers.IndexOf(Read_Opt_String("AQ_UNITS", "TRACK", ""));
        if (i >= 0) Aquifer_Unit_Section(aquifers.GetAquifer(i), layer, panels);
    }
    // The length comes from the route itself because panels stays empty when no aquifer's grids
    // loaded; Finish then skips the work it does per segment.
    const std::vector<TSection_Panel> route = Route_Panels();
    Finish(panels, route.empty() ? 0 : route.back().X2, true);
    return true;
}

// ---------------------------------------------------------------- stratigraphy

bool TModel_Section::Stratigraphy_Section(bool All_Strata_Types)
{
    if (!C.Zb2D || !C.StratUnitData) return false;
    const int passes = Read_Opt_Int("STRAT_PROFILE", "SMOOTHING_PASSES", 0);
    // With interpolation on, the grid dimensions must be set before the surfaces are gridded, and
    // either failure ends the section. With it off, the contacts are loaded without gridding them
    // here.
    if (Opt("STRATMOD", "INTERPOLATE_SURFACES") &&
        (!C.Set_Dimensions_For_All_Grids() || !C.Strat_Grids(C.Command, true, All_Strata_Types)))
        return false;
    Add_Profile_Points();
    Say("Creating stratigraphic section ...");
    C.Start_Profile_Or_Section(*C.Zb2D);

    TFDQuery& table = *C.StratUnitData;
    std::vector<TSection_Unit> units;
    for (table.First(); !table.Eof(); table.Next()) {
        // All_Strata_Types overrides the legend flag; otherwise only units shown in the legend are
        // drawn.
        if (!All_Strata_Types && !table.FieldByName("ShowInLegend").AsBoolean()) continue;
        TSection_Unit u;
        u.Name = table.FieldByName("Name").AsString();
        // Missing pattern fields fall back to pattern 0 at size 1 and thickness 1, black on white.
        u.Pattern.Number = static_cast<std::int32_t>(Field_Or(table, "PatternTypeId", 0));
        u.Pattern.Size = Field_Or(table, "PatternSize", 1);
        u.Pattern.Background = static_cast<TColor>(Field_Or(table, "Background", 0x00FFFFFF));
        u.Pattern.Foreground = static_cast<TColor>(Field_Or(table, "ForeGround", 0));
        u.Pattern.Thickness = static_cast<std::int32_t>(Field_Or(table, "PatternThick", 1));
        units.push_back(u);
    }
    // The layer numbers below sit in an array of fixed size, so this check must come before it is
    // filled; one unit more would write past its end.
    if (units.size() > Max_Section_Units) {
        Say("Error: A stratigraphic section draws at most " + std::to_string(Max_Section_Units) + " units; the type table has " +
            std::to_string(units.size()) + " to draw.");
        return false;
    }
    // The layers exist in table order before anything is drawn.
    std::array<std::int64_t, Max_Section_Units> layers{};
    for (size_t k = 0; k < units.size(); ++k) layers[k] = C.Zb2D->LayerNumber(units[k].Name);

    // Snipping needs both the setting and a command that allows it. The two elevations are read in
    // either case, and truncate tells the slice whether to apply them.
    const bool truncate = Opt("EXTRAS", "SNIP") && Command_Allows_Snip(static_cast<int>(C.Command));
    const double top = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0), base = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
    const std::vector<TSection_Panel> panels = Route_Panels();
    for (const TSection_Panel& p : panels) {
        for (size_t k = 0; k < units.size(); ++k) {
            std::unique_ptr<TVN_Grid> upper, lower;
            const int found = C.Load_Contacts(units[k].Name, upper, lower);
            // Result 1 skips this unit on this segment and 2 ends the section. After other results
            // both grids are dereferenced, so they must be set.
            if (found == 1) continue;
            if (found == 2) return false;
            // A fresh copy for each unit, since the slice may move it on: every unit of a segment
            // has to start at the segment's own distance.
            double station = p.X1;
            if (!C.Two_Surface_Slice_2D(*C.Zb2D, layers[k], station, p.Start.X, p.Start.Y, p.End.X, p.End.Y, *upper, *lower,
                                        units[k].Pattern, passes, truncate, top, base))
                return false;
        }
    }
    Finish(panels, panels.empty() ? 0 : panels.back().X2, true);
    return true;
}

// ---------------------------------------------------------------- finishing

bool TModel_Section::Finish(const std::vector<TSection_Panel>& Panels, double Length, bool Extras)
{
    Say("Finalizing section ...");
    TLog_Section steps(C);
    const int command = static_cast<int>(C.Command);
    // Drawing order decides what covers what, so infrastructure goes either before the logs or
    // after them, as infrastructure_before says.
    if (C.plot_infrastructure && C.infrastructure_before) steps.Add_Infrastructure();
    steps.Plot_Section_Logs();
    // Copied once the logs are plotted; the frame at the end uses the same girth.
    C.Log_Girth = steps.Log_Girth;
    if (C.plot_infrastructure && !C.infrastructure_before) steps.Add_Infrastructure();
    const int dimension = Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0);
    // Collects the results of the steps below. Each call stands before "&& ok", so a step still
    // runs after an earlier one failed; the other order would skip it.
    bool ok = true;
    // Surface profiles belong to dimension method 1 alone; for that method the slice extras below
    // get false as their last argument.
    if (Extras && dimension == 1)
        for (const TSection_Panel& p : Panels)
            ok = Add_Surface_Profiles(C.Command, *C.Zb2D, p.X1, p.Start.X, p.Start.Y, p.End.X, p.End.Y) && ok;
    if (C.Plot_Horizontal_Reference_Lines)
        ok = steps.Plot_Horizontal_Reference_Lines(C.Horizontal_Reference_Lines_Background, false, false, 0) && ok;
    double low = 0, high = 0;
    // One elevation range, margin included, serves both the slice extras and the annotation frame,
    // so they line up.
    steps.Elevation_Range(true, low, high);
    if (Extras)
        for (size_t i = 0; i < Panels.size(); ++i) {
            const TSection_Panel& p = Panels[i];
            // The two flags mark the first and last segment of the route; a route of one segment
            // gets both.
            ok = Add_Slice_Extras(C.Command, *C.Zb2D, p.X1, low, p.X2, high, p.Start.X, p.Start.Y, p.End.X, p.End.Y,
                                  C.Exaggeration, i == 0, i + 1 == Panels.size(),
                                  Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", ""),
                                  Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", ""), dimension != 1) &&
                 ok;
        }
    if (Opt("EXTRAS", "2D_SLICE_ANNOTATION") && Command_Allows_Slice_Annotation(command)) {
        // The girth is added to both ends, so a negative X_Min widens the frame to the left: a
        // length of 1000 with girth -5 and 8 gives a frame from -5 to 1008.
        Rectangle_Type frame{{{steps.Log_Girth.X_Min, low, Length + steps.Log_Girth.X_Max, high}}};
        Save_Profile_And_Section_Annotation(*C.Zb2D, 0, frame, false, low, high);
    }
    return ok;
}

// ---------------------------------------------------------------- registration

void Register_Model_Section_Builders()
{
    // Wraps a body as a registered builder. Body is a plain function pointer, so the lambdas
    // passed in cannot capture anything; the wrapper keeps its own copy because it is called after
    // this function has returned.
    const auto add = [](const char* Name, bool (*Body)(TModel_Section&, const TE2_Build&)) {
        Register_E2_Builder(Name, [Body](E2_Object& Engine, TE2_Build& Build) {
            // An engine of another kind makes the builder return false instead of running on the
            // wrong object.
            auto* compiler = dynamic_cast<TSection_Compiler*>(&Engine);
            if (!compiler) return false;
            // A new object for each run, so what must outlast the run has to be kept in the
            // compiler.
            TModel_Section section(*compiler);
            return Body(section, Build);
        });
    };
    add("Aquifer_Section", [](TModel_Section& s, const TE2_Build&) { return s.Aquifer_Section(); });
    add("Color_Solid_Section", [](TModel_Section& s, const TE2_Build&) { return s.Color_Solid_Section(); });
    add("Frac_Solid_Section", [](TModel_Section& s, const TE2_Build&) { return s.Frac_Solid_Section(); });
    add("Grid_Section", [](TModel_Section& s, const TE2_Build&) { return s.Grid_Section(); });
    add("Idata_Solid_Section", [](TModel_Section& s, const TE2_Build& b) {
        // The pointer form of any_cast gives null for an empty or differently typed argument
        // instead of throwing. The fallback 5 is not 12, so it leads to the I-data path.
        const int* kind = std::any_cast<int>(&b.Arguments);
        return s.Idata_Solid_Section(kind ? *kind : 5);
    });
    add("Lithology_Section", [](TModel_Section& s, const TE2_Build&) { return s.Lithology_Section(); });
    add("Pdata_Solid_Section", [](TModel_Section& s, const TE2_Build&) { return s.Pdata_Solid_Section(); });
    add("Solid_File_Section", [](TModel_Section& s, const TE2_Build&) { return s.Solid_File_Section(); });
    add("Stratigraphy_Section", [](TModel_Section& s, const TE2_Build& b) {
        // Only an argument of exactly type bool counts; an int 1 gives null and is taken as false,
        // which keeps the legend filter on.
        const bool* all = std::any_cast<bool>(&b.Arguments);
        return s.Stratigraphy_Section(all && *all);
    });
}
