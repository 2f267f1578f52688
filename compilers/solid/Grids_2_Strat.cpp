/*
 * Turns pairs of top and base grids into units of a 3D scene while working on temporary copies of
 * them. Process checks all pairs first, copies them and points the unit list at the copies. It
 * then rewrites those files in a fixed order: onlap, explode, quarter cut. Each step loads what
 * the step before it saved, so the files on disk carry the state between steps and the order
 * decides the result. The drawing goes through the scene interface, and whatever file is passed
 * there is given up to the scene.
 */
#include "compilers/solid/Grids_2_Strat.h"

#include "compilers/common/Grids_To_List.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "core/TypeDefs.h"
#include "core/VNFiles_OS.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

#include <atomic>
#include <cmath>
#include <functional>

namespace {

const char* const Section = "GRIDS_TO_STRAT";
// The order must match the quarter numbers of Quarter_Grid, because one index picks the cut, the
// scene group and the file suffix.
const char* const Quarter_Names[4] = {"SW", "NW", "NE", "SE"};

// Nulls lie at or below the limit, so a plain comparison tells them from elevations.
bool Present(double v) { return v > No_Data_Limit; }

// A file stem no other run of this program or unit of this run shares.
std::string Unique_Temp_Stem()
{
    // The increment is atomic, so two threads cannot draw the same number. The first stem ends in
    // 1, the second in 2.
    static std::atomic<unsigned> counter{0};
    return Program_Temp_Folder() + "Strat_Unit_" + std::to_string(++counter);
}

bool Copy_Grid(const std::string& From, const std::string& To, const char* Load_What, const char* Save_What)
{
    // The copy goes through a loaded grid, so a source that cannot be read stops here and no
    // target is written.
    TVN_Grid g;
    return Load_Grid_Logged(&g, From, Load_What, nullptr, false) && Save_Grid_Logged(&g, To, Save_What, nullptr, false);
}

// Loads the grid, changes it and saves it back under the same name.
bool Rewrite_Grid(const std::string& File, const char* What, const std::function<void(TVN_Grid&)>& Change)
{
    // The change is made in memory: after a failed load Change is not called and the file stays as
    // it was.
    TVN_Grid g;
    if (!Load_Grid_Logged(&g, File, What, nullptr, false)) return false;
    Change(g);
    return Save_Grid_Logged(&g, File, What, nullptr, false);
}

// Rebuilds the Z range after node values have changed. The range starts inverted, and saving each
// node onto itself lets Save_Node widen it to the values now present. Without this the saved grid
// would carry the limits of its old surface.
void Reset_Range(TVN_Grid& g)
{
    g.Z_Min = 1e27, g.Z_Max = -1e27;
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y) g.Save_Node(x, y, g.Node(x, y));
}

}  // namespace

TScene_Element* TZb3D_Strat_Scene::Data_Node() { return scene.DataNode; }

TScene_Element* TZb3D_Strat_Scene::Group(TScene_Element* Parent, const std::string& Name)
{
    return scene.group(Parent, Name);
}

void TZb3D_Strat_Scene::Strat_Unit(TScene_Element* Parent, const std::string& Name, const std::string& Top_Grid,
                                   const std::string& Base_Grid, bool Side_Panels, TColor Color, double Min_Thickness,
                                   double Min_Thickness_Opacity)
{
    // Both delete flags are on, so a caller must pass files that it can afford to lose, which here
    // are temporary copies.
    scene.StratUnit(Parent, Name, Top_Grid, Base_Grid,
                    {.Plot_Side_Panels = Side_Panels,
                     .Color = Color,
                     .Smooth_Fill = true,
                     .Minimum_Thickness = Min_Thickness,
                     .Thin_Opacity = Min_Thickness_Opacity,
                     .Delete_Superface_Grid = true,
                     .Delete_Subface_Grid = true});
}

void Quarter_Grid(const TVN_Grid& Parent, int Quarter, double Separation, TVN_Grid& Result)
{
    // Integer division picks the shared middle node. With 11 nodes it is index 5, and west takes 0
    // to 5, east 5 to 10, six nodes each. With 10 nodes it is again 5, so west has six nodes and
    // east five.
    const double mid_x = Parent.X_Global(Parent.X_Nodes / 2), mid_y = Parent.Y_Global(Parent.Y_Nodes / 2);
    const double x_max = Parent.X_Global(Parent.X_Nodes - 1), y_max = Parent.Y_Global(Parent.Y_Nodes - 1);
    const bool west = Quarter == 0 || Quarter == 1, south = Quarter == 0 || Quarter == 3;
    const double x0 = west ? Parent.X_Min : mid_x, x1 = west ? mid_x : x_max;
    const double y0 = south ? Parent.Y_Min : mid_y, y1 = south ? mid_y : y_max;
    // Nodes are one more than intervals: a width of 50 at spacing 10 gives 6. Rounding matters
    // because a difference of coordinates may come out as 49.999999, and truncation would then
    // lose the last node. A spacing that is not positive gives a single node.
    const auto nodes = [](double lo, double hi, double spacing) {
        return spacing > 0 ? static_cast<int>(std::lround((hi - lo) / spacing)) + 1 : 1;
    };
    Result.Set_Dimensions_And_Allocate_Grid_Memory(x0, Parent.X_Spacing, nodes(x0, x1, Parent.X_Spacing), y0,
                                                   Parent.Y_Spacing, nodes(y0, y1, Parent.Y_Spacing));
    Result.Unitz = Parent.Unitz;
    // The range starts inverted so that the saves below narrow it to this quarter's own values,
    // not those of the parent.
    Result.Z_Min = 1e27, Result.Z_Max = -1e27;
    // The quarter's nodes lie on parent nodes, so the way through global coordinates finds the
    // matching parent index for either half.
    for (int x = 0; x < Result.X_Nodes; ++x)
        for (int y = 0; y < Result.Y_Nodes; ++y)
            Result.Save_Node(x, y,
                             Parent.Node(Parent.X_Local(Result.X_Global(x)), Parent.Y_Local(Result.Y_Global(y))));
    // The shift has to follow the copying, since the lookup above needs the quarter still at its
    // place in the parent. SW stays, NW moves in Y, SE in X and NE in both. Minimum and maximum
    // move together, which keeps spacing and node count.
    const double dx = west ? 0 : Separation, dy = south ? 0 : Separation;
    Result.X_Min += dx, Result.X_Max += dx, Result.Y_Min += dy, Result.Y_Max += dy;
}

bool TGrids_2_Strat_Compiler::Process(TSuperGrid* Datasheet)
{
    if (!Scene) {
        Current_Logger->Add("Error: No 3D diagram is available for grids-to-strat output.");
        return false;
    }
    const bool onlap = Read_Opt_Bool(Section, "ONLAP", false);
    const bool panels = Read_Opt_Bool(Section, "PERIMETER_PANELS", false);
    const bool thickness_filter = Read_Opt_Bool(Section, "THICKNESS_FILTER", false);
    const double min_thickness = Read_Opt_Float(Section, "MIN_THICKNESS", 0.0);
    const bool explode = Read_Opt_Bool(Section, "EXPLODE", false);
    const double offset = Read_Opt_Float(Section, "OFFSET", 0.0);
    const bool quarter = Read_Opt_Bool(Section, "QUARTER", false);
    const double separation = Read_Opt_Float(Section, "SEPARATION", 0.0);

    TGU_Grids_To_List list(317, Datasheet);
    // The columns must be set before ProcessMe builds the list.
    list.External_Columns = External_Columns;
    if (!list.ProcessMe()) return false;
    std::vector<TGrid_Item>& units = list.Grid_List;
    // The whole list is checked before the first copy is made, so a bad pair in the last row fails
    // without leaving temporary files. Equal dimensions are needed because later steps use one
    // pair of node indices on both surfaces.
    for (const TGrid_Item& u : units) {
        if (!Locate_Input_File_Logged(u.SuperFace, "grids-to-strat superface grid")) {
            Current_Logger->Add("Warning: Unable to locate grids-to-strat superface grid (" + u.SuperFace + ").");
            return false;
        }
        if (!Locate_Input_File_Logged(u.SubFace, "grids-to-strat subface grid")) {
            Current_Logger->Add("Warning: Unable to locate grids-to-strat subface grid (" + u.SubFace + ").");
            return false;
        }
        if (!Grid_Files_Same_Dimensions(u.SuperFace, u.SubFace)) {
            Current_Logger->Add("Warning: Grids-to-strat grid models must have the same dimensions: \"" + u.SuperFace +
                                "\" and \"" + u.SubFace + "\".");
            return false;
        }
    }
    // The copies: the entries refer to them from here on.
    std::vector<std::string> copies;
    // Captures the list by reference, so it also removes copies added after this point.
    const auto forget_copies = [&] {
        for (const std::string& f : copies) Delete_File_If_Exists(f);
    };
    for (TGrid_Item& u : units) {
        const std::string stem = Unique_Temp_Stem();
        const std::string top = stem + "_Temp_Superface.VnGrd", base = stem + "_Temp_Subface.VnGrd";
        // The names are noted before the files are written, so a copy that fails halfway is
        // cleaned up too.
        copies.push_back(top);
        copies.push_back(base);
        if (!Copy_Grid(u.SuperFace, top, "grids-to-strat source superface grid", "grids-to-strat temp superface grid") ||
            !Copy_Grid(u.SubFace, base, "grids-to-strat source subface grid", "grids-to-strat temp subface grid")) {
            forget_copies();
            return false;
        }
        u.SuperFace = top;
        u.SubFace = base;
    }
    if (onlap && !units.empty()) {
        // Each surface becomes the node-by-node maximum of itself and every surface below it.
        TVN_Grid reference;
        // The last unit is the lowest, and its base is the floor from which the running maximum
        // starts.
        if (!Load_Grid_Logged(&reference, units.back().SubFace, "grids-to-strat reference grid", nullptr, false)) {
            forget_copies();
            return false;
        }
        const auto truncate = [&](TVN_Grid& g) {
            for (int x = 0; x < g.X_Nodes; ++x)
                for (int y = 0; y < g.Y_Nodes; ++y) {
                    // After this step surface and reference agree at the node. With a reference of
                    // 10, a surface at 8 is raised to 10, while one at 12 stays and lifts the
                    // reference to 12 for the surfaces above.
                    const double r = reference.Node(x, y), v = g.Node(x, y);
                    if (v < r) g.Save_Node(x, y, r);
                    else if (r < v) reference.Save_Node(x, y, v);
                }
            Reset_Range(g);
        };
        // Runs from the lowest unit up and takes the base before the top, so the reference has met
        // all surfaces beneath the current one. The lowest base is skipped because it is the
        // reference itself.
        for (std::size_t i = units.size(); i-- > 0;) {
            if (i + 1 != units.size() && !Rewrite_Grid(units[i].SubFace, "grids-to-strat truncation grid", truncate)) {
                forget_copies();
                return false;
            }
            if (!Rewrite_Grid(units[i].SuperFace, "grids-to-strat truncation grid", truncate)) {
                forget_copies();
                return false;
            }
        }
    }
    // The size test also protects the subtraction below, which would wrap round for an empty list.
    if (explode && units.size() > 1) {
        double step = offset;
        // The lowest unit stays in place. With three units and an offset of 50, the middle one
        // rises by 50 and the upper one by 100.
        for (std::size_t i = units.size() - 1; i-- > 0;) {
            // Top and base rise by the same step, so the unit keeps its thickness.
            for (const std::string& f : {units[i].SuperFace, units[i].SubFace}) {
                Current_Logger->Add("Vertically offsetting " + f + " ...");
                const bool ok = Rewrite_Grid(f, "grids-to-strat offset grid", [step](TVN_Grid& g) {
                    // Nulls are passed over so that they stay null. The values are written
                    // straight into Data, which is why the range is rebuilt afterwards.
                    for (int x = 0; x < g.X_Nodes; ++x)
                        for (int y = 0; y < g.Y_Nodes; ++y)
                            if (Present(g.Node(x, y))) g.Data[x][y] += step;
                    Reset_Range(g);
                });
                if (!ok) {
                    forget_copies();
                    return false;
                }
            }
            step += offset;
        }
    }
    // With the filter off, -1.0 replaces the option, so a MIN_THICKNESS left in the settings has
    // no effect.
    const double thickness = thickness_filter ? min_thickness : -1.0;
    TScene_Element* model = Scene->Group(Scene->Data_Node(), "Stratigraphic Model");
    if (!quarter) {
        for (const TGrid_Item& u : units)
            Scene->Strat_Unit(model, u.Title, u.SuperFace, u.SubFace, panels, u.Color, thickness, 0);
        // The copies are not deleted here because the scene has taken them over.
        return true;
    }
    TScene_Element* groups[4];
    for (int q = 0; q < 4; ++q) groups[q] = Scene->Group(model, Quarter_Names[q]);
    for (const TGrid_Item& u : units) {
        TVN_Grid top, base;
        if (!Load_Grid_Logged(&top, u.SuperFace, "grids-to-strat parent grid", nullptr, false) ||
            !Load_Grid_Logged(&base, u.SubFace, "grids-to-strat parent grid", nullptr, false)) {
            forget_copies();
            return false;
        }
        for (int q = 0; q < 4; ++q) {
            // Puts the quarter before the extension: a copy ending in _Temp_Superface.VnGrd
            // becomes _Temp_Superface_SW.VnGrd. The search runs from the end, so a similar piece
            // of text in the folder name is not cut.
            const auto name = [q](const std::string& copy) {
                return copy.substr(0, copy.rfind(".VnGrd")) + "_" + Quarter_Names[q] + ".VnGrd";
            };
            TVN_Grid top_q, base_q;
            Quarter_Grid(top, q, separation, top_q);
            Quarter_Grid(base, q, separation, base_q);
            if (!Save_Grid_Logged(&top_q, name(u.SuperFace), "grids-to-strat subgrid", nullptr, false) ||
                !Save_Grid_Logged(&base_q, name(u.SubFace), "grids-to-strat subgrid", nullptr, false)) {
                forget_copies();
                return false;
            }
            Scene->Strat_Unit(groups[q], u.Title, name(u.SuperFace), name(u.SubFace), panels, u.Color, thickness, 0.2);
        }
        // The scene was given the quarter files and knows nothing of the full copies, so those are
        // removed here once all four cuts are saved.
        Delete_File_If_Exists(u.SuperFace);
        Delete_File_If_Exists(u.SubFace);
    }
    return true;
}
