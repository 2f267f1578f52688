/*
 * Designs an open pit by growing an inverted cone over each candidate ore voxel and keeping the
 * cones whose waste-to-ore ratio is acceptable. The constructor reads the options and Process
 * hands them to a TPit_Design, whose Run repeats One_Pass until a design is accepted or fails,
 * then writes the report, solids and scene. Within a pass the steps talk through the solid's Ghost
 * statuses, the mined flags and the index box, so their order matters: classify, shrink the box,
 * float cones, reclassify, then derive the pit surface and statistics. The solid's grades must
 * stay untouched until the last pass is over, because each pass classifies from them again.
 */
#include "compilers/solid/Extract_Resource.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VnUnits.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Ghost.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr const char* Section = "EXTRACT";
// Stands for "no limit" as a stripping ratio; its negative is the starting value when searching
// for a maximum.
constexpr double Big = 1e27;
const std::string Indent3 = "\u00A0\u00A0\u00A0";

void Log(const std::string& Line) { Current_Logger->Add(Line); }

// Nearest integer, halves to the even neighbour.
int Round_Even(double v) { return static_cast<int>(std::nearbyint(v)); }

// Voxel indices into the solid, not world coordinates.
struct TCone_Node {
    std::int32_t X, Y, Z;
};

// The area and volume units the report converts from, by the output XY kind.
bool Source_Units(TVN_Units Kind, TVN_Units& Area, TVN_Units& Volume)
{
    // On false both outputs are left as they were, and the report then prints its figures
    // unconverted.
    switch (Kind) {
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: Area = Area_Square_Feet, Volume = Volume_Cubic_Feet; return true;
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: Area = Area_Square_Meters, Volume = Volume_Cubic_Meters; return true;
    default: return false;
    }
}

std::string Linear_Caption(TVN_Units Kind)
{
    // The three feet kinds and the three metre kinds share one plain caption each, since depths
    // and bench heights are lengths and not coordinates of a projection.
    switch (Kind) {
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: return "Feet";
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: return "Meters";
    default: return Units_Caption(Kind);
    }
}

// One run of the design: the models, the search box and the last pass's statistics.
class TPit_Design {
public:
    explicit TPit_Design(TExtract_Resource_Compiler& Options) : o(Options) {}
    bool Run();

private:
    // A reference to the caller's options: Run writes back into them when it normalises the ratio
    // limit, the optimise flag and the height increment.
    TExtract_Resource_Compiler& o;
    TVN_Grid surface;
    // Starts each pass as a fresh copy of the ground grid and is lowered from there, so it can be
    // subtracted from surface to get the excavated volume.
    std::unique_ptr<TVN_Grid> pit;
    TSolid solid;
    std::vector<std::unique_ptr<PolyStream_Object>> polygons;
    // Inclusive index box of the voxels still worth searching. Ore_Extent shrinks it to the ore,
    // and later passes keep the smaller box because raising the floor can only remove ore, not add
    // it.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0, floor_layer = 0;
    // Horizontal reach of a cone for each unit of height above its apex; 0 is a vertical wall.
    double cone_factor = 0;
    // One flag per voxel, kept apart from the statuses so that marking one cone does not change
    // what the next cone counts.
    std::vector<std::uint8_t> mined;
    std::vector<TCone_Node> cone;
    int pass = 1;
    // The last pass's statistics.
    std::int64_t excavated_columns = 0;
    // A total_ratio of -1 means that no ore was extracted, so there is nothing to divide by.
    double pit_depth = 0, ore_volume = 0, unmined_volume = 0, areal_extent = 0, pit_volume = 0, waste_volume = 0,
           total_ratio = -1;

    double X(int i) const { return solid.X_Global(i); }
    double Y(int j) const { return solid.Y_Global(j); }
    double Z(int k) const { return solid.Z_Global(k); }
    TNode_Status& State(int i, int j, int k) { return solid.Ghost[i][j][k]; }
    std::uint8_t& Mined(int i, int j, int k)
    {
        // Z varies fastest. With 20 Y nodes and 30 Z nodes, voxel (1, 2, 3) is at (1 * 20 + 2) *
        // 30 + 3 = 663. The cast comes first so that the whole product is computed in std::size_t
        // rather than int.
        return mined[(static_cast<std::size_t>(i) * solid.Y_Nodes + j) * solid.Z_Nodes + k];
    }
    bool In_Solid(int i, int j) const { return i >= 0 && j >= 0 && i < solid.X_Nodes && j < solid.Y_Nodes; }
    bool Usable(int i, int j)
    {
        // The range test comes first, so a column outside the solid is refused even when no
        // perimeter is set. With a perimeter, lying inside one polygon is enough.
        if (!In_Solid(i, j)) return false;
        if (!o.Perimeter_Filter) return true;
        for (const auto& p : polygons)
            if (p->Inside(X(i), Y(j))) return true;
        return false;
    }
    bool In_Cone(double x0_, double y0_, double z0_, double x, double y, double z) const
    {
        // With walls at -45 degrees the factor is 1, so 10 units above the apex the cone reaches
        // 10 units sideways. The absolute value makes the test symmetric about the apex;
        // Collect_Cone asks only about layers above it.
        return Distance_2D(x0_, y0_, x, y) <= cone_factor * std::fabs(z - z0_);
    }
    bool Aborted() { return Current_Logger->GetAborted(); }

    bool Load_Inputs();
    bool One_Pass(bool& Again);
    bool Surface_Filter();
    bool Ore_Extent();
    void Floating_Cones();
    void Collect_Cone(int i, int j, int k, bool Vertical);
    void Reclassify();
    bool Bench_Width();
    bool Excavation_Surface(std::vector<std::pair<int, int>>& Columns);
    bool Benches_Pedestals_Pit_File(const std::vector<std::pair<int, int>>& Columns);
    void Statistics();
    void Write_Report();
    bool Write_Solids(double& Ore_Low, double& Ore_High);
    bool Scene_Items(double Ore_Low, double Ore_High);
};

bool TPit_Design::Load_Inputs()
{
    if (!Load_Grid_Logged(&surface, o.Input_Grid_Name, "extract-resource surface grid", nullptr, false)) return false;
    if (!Load_Solid_Logged(&solid, o.Input_Solid_Name, "extract-resource ore model", nullptr, false)) return false;
    // Needed because later steps use one (i, j) pair for both the surface and the solid; without
    // matching XY geometry they would pair a voxel column with the wrong ground elevation.
    if (!Grid_Solid_Same_XY(surface, o.Input_Grid_Name, solid, o.Input_Solid_Name)) return false;
    if (o.Perimeter_Filter) {
        auto p = std::make_unique<PolyStream_Object>();
        p->Load_From_DB(o.Polygon_File);
        // Fewer than three points enclose no area. Dropping such a polygon leaves the list empty,
        // which is reported as an error instead of silently refusing every column.
        if (p->Total_Points >= 3) polygons.push_back(std::move(p));
        if (polygons.empty()) {
            Log("Error: No perimeter polygons were found in \"" + o.Polygon_File + "\".");
            return false;
        }
    }
    return true;
}

// Validates the options, sets up the full-size box, repeats passes until one is accepted, and only
// then writes the report and the solids. A false return from any step ends the run.
bool TPit_Design::Run()
{
    Log("Initializing ...");
    if (o.Max_Slope > 0) {
        Log("Error: Maximum slope must be negative.");
        return false;
    }
    if (!Load_Inputs()) return false;
    // Without a limit every cone passes the ratio test in Collect_Cone, and optimising has nothing
    // to aim for, so both are settled here and later code needs no special case.
    if (!o.Apply_Max_Stripping_Ratio) {
        o.Max_Stripping_Ratio = Big;
        o.Optimize = false;
    }
    if (o.Auto_Increment) o.Height_Increment = solid.Z_Spacing;
    // The spacings are divisors later on. Writing the test as !(x > 0) also rejects NaN, which x
    // <= 0 would let through.
    if (!(solid.X_Spacing > 0) || !(solid.Y_Spacing > 0) || !(solid.Z_Spacing > 0)) {
        Log("Error: Extract-resource solid spacing must be greater than zero.");
        return false;
    }
    if (!(o.Height_Increment > 0)) {
        Log("Error: Extract-resource height increment must be greater than zero.");
        return false;
    }
    // A bench height of 0 would never leave the bench loop.
    if (o.Add_Benches && !(o.Bench_Height > 0)) {
        Log("Error: Extract-resource bench height must be greater than zero.");
        return false;
    }
    x0 = 0, x1 = solid.X_Nodes - 1, y0 = 0, y1 = solid.Y_Nodes - 1, z0 = 0, z1 = solid.Z_Nodes - 1;
    floor_layer = 0;
    // The slope is measured from horizontal, so its complement gives run over rise: -45 gives
    // tan(45) = 1, -30 gives tan(60), about 1.73, and -90 gives tan(0) = 0.
    cone_factor = std::tan((90.0 - std::fabs(o.Max_Slope)) * std::numbers::pi / 180.0);
    mined.assign(static_cast<std::size_t>(solid.X_Nodes) * solid.Y_Nodes * solid.Z_Nodes, 0);

    // One_Pass returning true with again set means that the design was refused but a higher floor
    // is still available; false is a final failure.
    for (bool again = true; again;)
        if (!One_Pass(again)) return false;

    if (o.Report && o.Ledger) Write_Report();
    double lo = 0, hi = 0;
    if (!Write_Solids(lo, hi)) return false;
    if (Read_Opt_Bool("GENERAL", "CREATE_3D", false)) return Scene_Items(lo, hi);
    return true;
}

// Builds one complete design above the current floor and judges it. Again is set only when the
// total ratio is too high and layers remain to try.
bool TPit_Design::One_Pass(bool& Again)
{
    Again = false;
    Log("Creating Ghost model ...");
    // The statuses of a refused pass have been rewritten by Reclassify and the later steps, so
    // each pass starts with a new ghost and Surface_Filter fills it from the grades.
    if (!Initialize_Ghost(solid) || solid.Ghost.X_Count() < solid.X_Nodes) {
        Log("Error: Unable to initialize \"ghost\" model.");
        return false;
    }
    if (!Surface_Filter()) return false;
    double top = -Big;
    for (int i = 0; i < surface.X_Nodes; ++i)
        for (int j = 0; j < surface.Y_Nodes; ++j) top = std::max(top, surface.Node(i, j));
    // Cones need not climb further than one layer above the highest ground, as everything higher
    // is air. If that layer would lie outside the solid, z1 keeps its value.
    if (solid.Z_Local(top) + 1 < solid.Z_Nodes) z1 = solid.Z_Local(top) + 1;
    if (!Ore_Extent()) return false;
    // Every mark of an earlier pass belongs to a design that was refused.
    std::fill(mined.begin(), mined.end(), 0);
    Floating_Cones();
    Reclassify();
    if (o.Add_Benches && !Bench_Width()) return false;
    std::vector<std::pair<int, int>> columns;
    if (!Excavation_Surface(columns)) return false;
    if (!Benches_Pedestals_Pit_File(columns)) return false;
    Statistics();
    // The cones were each accepted on their own voxel counts, but buffers, benches and pedestals
    // change the pit afterwards, so the whole design is judged again by volume. A ratio of -1, for
    // no ore, does not exceed a limit of zero or more.
    if (o.Optimize && total_ratio > o.Max_Stripping_Ratio) {
        ++pass;
        pit.reset();
        // The increment is converted to whole layers, with halves going to the even number: from
        // z0 = 5, an increment of 10 over a spacing of 4 is 2.5, rounds to 2, and the new floor is
        // layer 7.
        floor_layer = z0 + Round_Even(o.Height_Increment / solid.Z_Spacing);
        Log("Pass #" + std::to_string(pass) + ": Total Stripping Ratio (" + Float_To_Text(total_ratio, 2) +
            ") is greater than Maximum Acceptable Stripping Ratio (" + Float_To_Text(o.Max_Stripping_Ratio, 2) +
            ").  Increasing Minimum Elevation from " + Float_To_Text(Z(z0), 1) + " to " +
            Float_To_Text(Z(floor_layer), 1) + " and re-processing the data.");
        z0 = floor_layer;
        if (z0 < z1) {
            Again = true;
            return true;
        }
        Log("Error: Unable to create model that satisfies user specifications. Minimum elevation reached " +
            Float_To_Text(Z(z0), 1) + ", maximum available elevation is " + Float_To_Text(Z(z1), 1) +
            ", maximum stripping ratio is " + Float_To_Text(o.Max_Stripping_Ratio, 2) + ".");
        return false;
    }
    return true;
}

// Gives every voxel its starting status by walking each column downwards: air above the ground,
// ore where the grade is in range, rock otherwise. Returns false if the user aborts.
bool TPit_Design::Surface_Filter()
{
    for (int i = 0; i < solid.X_Nodes; ++i) {
        for (int j = 0; j < solid.Y_Nodes; ++j) {
            const double s = surface.Node(i, j);
            for (int k = solid.Z_Nodes - 1; k >= 0; --k) {
                // Rock is the default, which the branches below replace only for air and ore.
                State(i, j, k) = Rock_Node;
                const double z = Z(k);
                if (z > s) {
                    State(i, j, k) = Air_Node;
                } else if (o.Max_Depth_Filter && s - z > o.Max_Depth) {
                    // Depth only grows further down, so the first voxel that is too deep settles
                    // the rest of the column. With ground at 100 and a maximum depth of 30, a
                    // voxel at 65 is 35 deep, so it and all below it become rock.
                    for (int below = k; below >= 0; --below) State(i, j, below) = Rock_Node;
                    break;
                } else {
                    const double g = solid.Model[i][j][k];
                    // Both grade limits are inclusive.
                    if (o.Min_Grade <= g && g <= o.Max_Grade) State(i, j, k) = Ore_Node;
                }
            }
        }
        Current_Logger->Percent(i, x1);
        if (Aborted()) return false;
    }
    return true;
}

bool TPit_Design::Ore_Extent()
{
    // The extents start inside out, so if no ore voxel updates them hx stays below lx, and that is
    // the test for an empty result.
    int lx = x1 + 1, hx = x0 - 1, ly = y1 + 1, hy = y0 - 1, lz = z1 + 1;
    for (int i = x0; i <= x1; ++i)
        for (int j = y0; j <= y1; ++j)
            for (int k = z0; k <= z1; ++k)
                if (State(i, j, k) == Ore_Node) {
                    lx = std::min(lx, i), hx = std::max(hx, i);
                    ly = std::min(ly, j), hy = std::max(hy, j);
                    lz = std::min(lz, k);
                }
    if (hx < lx) {
        Log("Error: All ore has been removed by filter settings. Aborting process.");
        return false;
    }
    // The top layer z1 is not shrunk: a cone has to pass through the rock above the ore to reach
    // the ground.
    x0 = lx, x1 = hx, y0 = ly, y1 = hy, z0 = lz;
    if (z0 < floor_layer) z0 = floor_layer;
    floor_layer = z0;
    return true;
}

// Gathers the ore and rock in the cone above one ore voxel and marks them as mined if the ratio
// allows. Marks are made only at the very end, so a refused or dropped cone leaves nothing behind.
void TPit_Design::Collect_Cone(int i, int j, int k, bool Vertical)
{
    cone.clear();
    cone.push_back({i, j, k});
    // The apex is itself ore, so ore starts at 1 and the ratio below cannot divide by zero.
    std::int64_t ore = 1, waste = 0;
    const auto take = [&](int a, int b, int c) {
        // Air is neither stored nor counted. Voxels mined by an earlier cone still have their ore
        // or rock status here and are counted again, so each cone is judged as if it stood alone.
        const TNode_Status s = State(a, b, c);
        if (s == Ore_Node) {
            cone.push_back({a, b, c});
            ++ore;
        } else if (s == Rock_Node) {
            cone.push_back({a, b, c});
            ++waste;
        }
    };
    // Beyond this half-width the square, cut off at the solid's sides, no longer grows.
    const int widest = std::max(solid.X_Nodes, solid.Y_Nodes);
    for (int k2 = k + 1; k2 <= z1; ++k2) {
        // A vertical wall takes just the column above the apex. Floating_Cones has already checked
        // that this column is usable.
        if (Vertical) {
            take(i, j, k2);
            continue;
        }
        int c = 0;
        while (c < widest && In_Cone(X(i), Y(j), Z(k), X(i + c), Y(j + c), Z(k2))) ++c;
        // Clipping to the solid means that a cone running past its side is cut there and can still
        // be mined, unlike one that crosses the perimeter.
        const int a0 = std::max(0, i - c), a1 = std::min(solid.X_Nodes - 1, i + c);
        const int b0 = std::max(0, j - c), b1 = std::min(solid.Y_Nodes - 1, j + c);
        for (int a = a0; a <= a1; ++a)
            for (int b = b0; b <= b1; ++b) {
                // Air is skipped before the boundary check, so a cone may spread over the boundary
                // above the ground without being dropped; only material to be dug counts.
                if (State(a, b, k2) == Air_Node || !In_Cone(X(i), Y(j), Z(k), X(a), Y(b), Z(k2))) continue;
                // A cone that reaches outside the boundary is dropped whole.
                if (!Usable(a, b)) return;
                take(a, b, k2);
            }
    }
    // These are voxel counts, not volumes: 30 waste and 10 ore give 3.0, which a limit of 3 still
    // accepts.
    const double ratio = static_cast<double>(waste) / static_cast<double>(ore);
    if (o.Max_Stripping_Ratio >= ratio)
        for (const TCone_Node& n : cone) Mined(n.X, n.Y, n.Z) = 1;
}

// Tries each ore voxel in the box as an apex. Apexes outside the perimeter are skipped at once.
void TPit_Design::Floating_Cones()
{
    Log("Floating cones ...");
    const bool vertical = std::fabs(-90.0 - o.Max_Slope) <= 1e-7;
    for (int i = x0; i <= x1; ++i) {
        for (int j = y0; j <= y1; ++j) {
            if (!Usable(i, j)) continue;
            // Layers go from the bottom up, so an accepted deep cone also claims ore above it,
            // which then needs no cone of its own. If the deep cone is refused, the higher ore
            // voxels still get their own try.
            for (int k = z0; k <= z1; ++k)
                if (!Mined(i, j, k) && State(i, j, k) == Ore_Node) Collect_Cone(i, j, k, vertical);
        }
        Current_Logger->Percent(i, x1);
    }
}

// Turns the flags into final statuses. Afterwards Ore_Node means extracted ore, Waste_Node means
// mined rock, and ore that no cone took is plain rock. It must wait until all cones are done,
// because they count the original ore and rock.
void TPit_Design::Reclassify()
{
    for (int i = 0; i < solid.X_Nodes; ++i)
        for (int j = 0; j < solid.Y_Nodes; ++j)
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                TNode_Status& s = State(i, j, k);
                if (Mined(i, j, k) && s == Rock_Node)
                    s = Waste_Node;
                else if (!Mined(i, j, k) && s == Ore_Node)
                    s = Rock_Node;
            }
}

// Widens the pit by turning rock near extracted ore, in the same layer, into waste. Only ore
// voxels spread and only waste is created, so changing the statuses during the scan cannot make
// the buffer grow further.
bool TPit_Design::Bench_Width()
{
    Log("Adding buffer nodes ...");
    const int r = Round_Even(o.Buffer_Radius / solid.X_Spacing);
    for (int i = 0; i < solid.X_Nodes; ++i) {
        for (int j = 0; j < solid.Y_Nodes; ++j)
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                if (State(i, j, k) != Ore_Node) continue;
                for (int di = -r; di <= r; ++di)
                    for (int dj = -r; dj <= r; ++dj) {
                        const int a = i + di, b = j + dj;
                        // The index square is trimmed to a circle: with a radius of 10 and a
                        // spacing of 5 both ways, offset (2, 0) is 10 away and kept, while (1, 2)
                        // is about 11.2 away and skipped.
                        if (!In_Solid(a, b) || Distance_2D(X(i), Y(j), X(a), Y(b)) > o.Buffer_Radius) continue;
                        if (State(a, b, k) == Rock_Node) State(a, b, k) = Waste_Node;
                    }
            }
        Current_Logger->Percent(i, x1);
        if (Aborted()) return false;
    }
    return true;
}

// Lowers a fresh copy of the ground grid to the bottom of the mined voxels and lists the columns
// it touched, which the bench step then adjusts.
bool TPit_Design::Excavation_Surface(std::vector<std::pair<int, int>>& Columns)
{
    Log("Generating excavation surface ...");
    pit = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(pit.get(), o.Input_Grid_Name, "extract-resource pit source grid", nullptr, false))
        return false;
    surface.ghost.Resize(surface.X_Nodes, surface.Y_Nodes);
    surface.ghost.Fill(0);
    excavated_columns = 0;
    pit_depth = 0;
    for (int i = 0; i < surface.X_Nodes; ++i)
        for (int j = 0; j < surface.Y_Nodes; ++j) {
            if (!Usable(i, j)) continue;
            const int gx = pit->X_Local(X(i)), gy = pit->Y_Local(Y(j));
            bool excavated = false;
            // Going downwards, each mined voxel overwrites the node saved by the one above it, so
            // the lowest one wins even if unmined voxels lie between.
            for (int k = solid.Z_Nodes - 1; k >= 0; --k) {
                const TNode_Status s = State(i, j, k);
                if (s != Ore_Node && s != Waste_Node) continue;
                // The status belongs to a voxel centre, so half a spacing is taken off to reach
                // its lower face: a centre at 90 with a spacing of 5 gives 87.5.
                const double bottom = Z(k) - solid.Z_Spacing / 2;
                pit->Save_Node(gx, gy, bottom);
                pit_depth = std::max(pit_depth, surface.Node(gx, gy) - bottom);
                excavated = true;
            }
            if (excavated) {
                surface.ghost[i][j] = 1;
                ++excavated_columns;
                Columns.emplace_back(gx, gy);
            }
        }
    return true;
}

bool TPit_Design::Benches_Pedestals_Pit_File(const std::vector<std::pair<int, int>>& Columns)
{
    if (o.Add_Benches) {
        Log("Adding benches ...");
        // Bench levels are counted down from the top of the project's Z range, so all columns
        // share the same levels wherever their ground lies.
        const double top = Project ? Project->Z.Max : 0, bottom = Project ? Project->Z.Min : 0;
        for (const auto& [gx, gy] : Columns) {
            const double node = pit->Node(gx, gy);
            for (double level = top; level >= bottom;) {
                const double next = level - o.Bench_Height;
                // Finds the bench interval that holds the node and drops the node to its lower
                // edge. With a top of 100 and a height of 10, a node at 87.5 lies between 90 and
                // 80 and moves to 80. Only the grid changes here, not the voxel statuses.
                if (next < node && node <= level) {
                    pit->Save_Node(gx, gy, next);
                    break;
                }
                level = next;
            }
        }
    }
    if (o.Add_Pedestals) {
        Log("Adding pedestals ...");
        TVN_Grid pedestals;
        if (!Load_Grid_Logged(&pedestals, o.Pedestal_Grid_Name, "extract-resource pedestal grid", nullptr, false))
            return false;
        // Nodes that name no column of the solid are skipped.
        for (int i = 0; i < std::min(pedestals.X_Nodes, solid.X_Nodes); ++i)
            for (int j = 0; j < std::min(pedestals.Y_Nodes, solid.Y_Nodes); ++j) {
                // The grid acts as a yes/no mask, with 0.5 as the dividing line.
                if (!(pedestals.Node(i, j) > 0.5)) continue;
                // Puts the ground back over the pedestal. This has to follow the bench step, which
                // would otherwise lower the restored node again.
                pit->Save_Node(i, j, surface.Node(i, j));
                for (int k = 0; k < solid.Z_Nodes; ++k)
                    if (State(i, j, k) == Ore_Node) State(i, j, k) = Perimeter_Node;
            }
    }
    // Saved on every pass, before the total ratio is known; a further pass saves its own pit under
    // the same name.
    return Save_Grid_Logged(pit.get(), o.Output_Grid_Name, "extract-resource pit grid", nullptr, false);
}

// Must run after benches and pedestals, since the pit volume is measured from the finished grid,
// and before Write_Solids, which overwrites the grades read here.
void TPit_Design::Statistics()
{
    Log("Computing model statistics ...");
    std::int64_t ore = 0, unmined = 0;
    for (int i = 0; i < solid.X_Nodes; ++i)
        for (int j = 0; j < solid.Y_Nodes; ++j)
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                const bool is_ore = State(i, j, k) == Ore_Node;
                const double g = solid.Model[i][j][k];
                // Unmined ore is recognised by grade because Reclassify has already turned it into
                // rock. This also counts ore excluded by the maximum depth or left in a pedestal.
                if (is_ore)
                    ++ore;
                else if (o.Min_Grade <= g && g <= o.Max_Grade)
                    ++unmined;
            }
    const double cell = solid.X_Spacing * solid.Y_Spacing, voxel = cell * solid.Z_Spacing;
    ore_volume = static_cast<double>(ore) * voxel;
    unmined_volume = static_cast<double>(unmined) * voxel;
    areal_extent = static_cast<double>(excavated_columns) * cell;
    pit_volume = 0;
    // Adds up the drop from ground to pit over each cell; a node that was not lowered adds zero.
    for (int i = 0; i < surface.X_Nodes; ++i)
        for (int j = 0; j < surface.Y_Nodes; ++j) pit_volume += cell * (surface.Node(i, j) - pit->Node(i, j));
    // Waste is whatever the pit holds besides ore, so rock removed by benches is included. A pit
    // of 1000 with 250 of ore has 750 of waste and a ratio of 3.
    waste_volume = pit_volume - ore_volume;
    total_ratio = ore_volume > 0 ? waste_volume / ore_volume : -1;
}

// Fills the ledger from the accepted pass, converting to the project's units where the coordinate
// units are known.
void TPit_Design::Write_Report()
{
    Log("Generating report ...");
    TSuperGrid& L = *o.Ledger;
    L.Define_Column(2, "Description", ctTEXT, Units_Undefined, 40, taLeftJustify);
    L.Define_Column(3, "Results", ctTEXT, Units_Undefined, 60, taRightJustify);
    L.Define_Column(4, "Units", ctTEXT, Units_Undefined, 60, taLeftJustify);
    Ledger_Add_Lines(L, {o.Ore_Name + " Extraction Report"});

    const TVN_Units kind = Project ? Project->OutXYUnits() : Units_Undefined;
    const TVN_Units area_units = Project ? Project->AreaUnits() : Units_Undefined;
    const TVN_Units volume_units = Project ? Project->VolumeUnits() : Units_Undefined;
    const TVN_Units mass_units = Project ? Project->MassUnits() : Units_Undefined;
    // Works on copies, so the members stay in the units of the model.
    double area = areal_extent, pit_v = pit_volume, ore_v = ore_volume, unmined_v = unmined_volume,
           waste_v = waste_volume;
    TVN_Units from_area = Units_Undefined, from_volume = Units_Undefined;
    if (Source_Units(kind, from_area, from_volume)) {
        area = Convert_Units_Value(area, from_area, area_units);
        for (double* v : {&pit_v, &ore_v, &unmined_v, &waste_v}) *v = Convert_Units_Value(*v, from_volume, volume_units);
    }
    const std::string vol_cap = Units_Caption(volume_units), mass_cap = Units_Caption(mass_units),
                      area_cap = Units_Caption(area_units), lin_cap = Linear_Caption(kind);
    const int vol_dec = Units_Decimals(volume_units), mass_dec = Units_Decimals(mass_units),
              area_dec = Units_Decimals(area_units), lin_dec = Units_Decimals(kind);
    const auto heading = [&](const std::string& t) { L.Add(std::vector<std::string>{t}); };
    const auto row = [&](const std::string& d, const std::string& r, const std::string& u) {
        L.Add(std::vector<std::string>{Indent3 + d, r, u});
    };
    const auto number = [](double v, int n) { return Float_To_Text(v, n); };
    const auto na = [&](const std::string& d) { L.Add(std::vector<std::string>{Indent3 + d, "n/a"}); };
    const auto blank = [&] { L.Add(); };
    const std::string per_ore = "Mined Waste / Mined " + o.Ore_Name;

    heading("Pit Shell:");
    row("Volume", number(pit_v, vol_dec), vol_cap);
    // The density factor is mass per reported volume unit, so it is applied after the volume has
    // been converted.
    row("Mass", number(pit_v * o.Density, mass_dec), mass_cap);
    // The depth stays in the grid's own linear units and is labelled with their caption.
    row("Depth", number(pit_depth, lin_dec), lin_cap);
    row("Areal Extent", number(area, area_dec), area_cap);
    blank();
    heading("Extracted Materials:");
    row("Ore Volume", number(ore_v, vol_dec), vol_cap);
    row("Ore Mass", number(ore_v * o.Density, mass_dec), mass_cap);
    row("Waste Volume", number(waste_v, vol_dec), vol_cap);
    row("Waste Mass", number(waste_v * o.Density, mass_dec), mass_cap);
    // A volume this small would print as a meaningless ratio, or as -1 when there is no ore, so a
    // sentence takes its place.
    if (ore_v < 0.0001)
        L.Add(std::vector<std::string>{Indent3 + "Stripping Ratio", "No " + o.Ore_Name + " Extracted"});
    else
        row("Stripping Ratio", number(total_ratio, 3), per_ore);
    blank();
    heading("User-Defined Parameters:");
    if (o.Max_Depth_Filter)
        row("Maximum Depth", number(o.Max_Depth, lin_dec), lin_cap);
    else
        na("Maximum Depth");
    row("Maximum Slope", number(o.Max_Slope, 1), "Degrees");
    if (o.Add_Benches)
        row("Maximum Bench Height", number(o.Bench_Height, lin_dec), lin_cap);
    else
        na("Maximum Bench Height");
    row("Minimum " + o.Ore_Name + " Value ", number(o.Min_Grade, 6), o.Cutoff_Units);
    row("Maximum " + o.Ore_Name + " Value ", number(o.Max_Grade, 6), o.Cutoff_Units);
    if (o.Apply_Max_Stripping_Ratio)
        row("Maximum Acceptable Stripping Ratio ", number(o.Max_Stripping_Ratio, 2), per_ore);
    else
        na("Maximum Acceptable Stripping Ratio ");
    row("Density Conversion Factor", number(o.Density, 6), mass_cap + " Per " + vol_cap);
    heading("Unmined " + o.Ore_Name + ":");
    row("Volume", number(unmined_v, vol_dec), vol_cap);
    row("Mass", number(unmined_v * o.Density, mass_dec), mass_cap);
    blank();
}

// Reuses the loaded solid as the output buffer, first for ore and then for waste. The grades are
// destroyed on the way, so nothing that needs them may follow. The two outputs return the range of
// the extracted grades for the scene.
bool TPit_Design::Write_Solids(double& Ore_Low, double& Ore_High)
{
    Init_Real_Range(Ore_Low, Ore_High);
    for (int i = 0; i < solid.X_Nodes; ++i)
        for (int j = 0; j < solid.Y_Nodes; ++j)
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                float& v = solid.Model[i][j][k];
                if (State(i, j, k) == Ore_Node)
                    Update_Real_Range(Ore_Low, Ore_High, v);
                else
                    v = Null_Voxel;
            }
    if (!Save_Solid_Logged(&solid, o.Output_Solid_Name, "extract-resource ore model", nullptr)) return false;
    if (!o.Save_Waste) return true;
    // The ore has been saved by now, and waste depends only on the statuses, so the values can be
    // overwritten.
    for (int i = 0; i < solid.X_Nodes; ++i)
        for (int j = 0; j < solid.Y_Nodes; ++j)
            for (int k = 0; k < solid.Z_Nodes; ++k) solid.Model[i][j][k] = State(i, j, k) == Waste_Node ? 1.0f : Null_Voxel;
    return Save_Solid_Logged(&solid, o.Waste_Solid_Name, "extract-resource waste model", nullptr);
}

// Adds the saved solids and the pit surface to the 3D scene. A solid that fails to reload is left
// out, but a missing scene or a failed pit load fails the call.
bool TPit_Design::Scene_Items(double Ore_Low, double Ore_High)
{
    if (!o.Zb3D) return false;
    Zb3D_Object& scene = *o.Zb3D;
    {
        // Read back from the output file, because the solid in memory may by now hold the waste
        // model. The inner block releases this copy before the waste is loaded.
        TSolid ore;
        if (Load_Solid_Logged(&ore, o.Output_Solid_Name, "extract-resource extracted ore model", nullptr, false))
            scene.Solid(scene.DataNode, o.Output_Solid_Name, ore, "Extracted Ore", Ore_Low, Ore_High, -Big,
                        {.Isosurface = true, .Voxel_Style = 1});
    }
    if (o.Save_Waste) {
        TSolid waste;
        if (Load_Solid_Logged(&waste, o.Waste_Solid_Name, "extract-resource waste model diagram", nullptr, false))
            scene.Solid(scene.DataNode, o.Waste_Solid_Name, waste, "Mined Waste", 0, 10, -Big, {.Voxel_Style = 1});
    }
    const TModPlot_Targets targets(nullptr, &scene);
    if (!ModPlot.Load(o.Command, pit.get(), o.Output_Grid_Name, "ExtractResourceCompiler:1211")) return false;
    // Render_Grid takes its settings from the shared ModPlot object, so the target and style are
    // set here just before the call.
    ModPlot.Create_2D = false;
    ModPlot.Create_3D = true;
    ModPlot.Zb2D = nullptr;
    ModPlot.Zb3D = &scene;
    ModPlot.Group_Name = "Pit";
    ModPlot.Include_Contours = false;
    ModPlot.Color_Scheme = 4;
    ModPlot.Fill_Type = 1;
    ModPlot.Fill_Color = 0x008000;
    ModPlot.Flat = false;
    ModPlot.Flat_Z = 0;
    ModPlot.Skirt = false;
    return Render_Grid();
}

}  // namespace

// Only reads values; the checks on slope, increments and bench height are made in Run.
TExtract_Resource_Compiler::TExtract_Resource_Compiler()
{
    // In the order the options page lists them: missing keys are created in this order.
    Report = Read_Opt_Bool(Section, "REPORT", false);
    Input_Grid_Name = Read_Opt_Filename(Section, "INPUT_GRID", "");
    Input_Solid_Name = Read_Opt_Filename(Section, "INPUT_SOLID", "");
    Output_Grid_Name = Read_Opt_Filename(Section, "OUTPUT_GRID", "");
    Output_Solid_Name = Read_Opt_Filename(Section, "OUTPUT_SOLID", "");
    Save_Waste = Read_Opt_Bool(Section, "SAVE_WASTE", false);
    Waste_Solid_Name = Read_Opt_Filename(Section, "WASTE_SOLID", "");
    Min_Grade = Read_Opt_Float(Section, "THRESHOLD_MIN", 0);
    Max_Grade = Read_Opt_Float(Section, "THRESHOLD_MAX", 0);
    Apply_Max_Stripping_Ratio = Read_Opt_Bool(Section, "APPLY_MAX_STRIPPING_RATIO", false);
    Max_Stripping_Ratio = Read_Opt_Float(Section, "MAX_STRIPPING_RATIO", 0);
    Density = Read_Opt_Float(Section, "DENSITY_FACTOR", 0);
    Cutoff_Units = Read_Opt_String(Section, "CUTOFF_UNITS", "");
    Ore_Name = Read_Opt_String(Section, "TARGET_NAME", "");
    Max_Depth_Filter = Read_Opt_Bool(Section, "MAX_DEPTH_FILTER", false);
    Max_Depth = Read_Opt_Float(Section, "MAX_DEPTH", 0);
    Perimeter_Filter = Read_Opt_Bool(Section, "PERIMETER_FILTER", false);
    // The polygon table name comes from the TABLES section, unlike the other options here.
    Polygon_File = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    Add_Pedestals = Read_Opt_Bool(Section, "ADD_PEDESTALS", false);
    Pedestal_Grid_Name = Read_Opt_Filename(Section, "PEDESTAL_GRID", "");
    Max_Slope = Read_Opt_Float(Section, "MAX_SLOPE", 0);
    Add_Benches = Read_Opt_Bool(Section, "ADD_BENCHES", false);
    Bench_Height = Read_Opt_Float(Section, "BENCH_HEIGHT", 0);
    Buffer_Radius = Read_Opt_Float(Section, "BUFFER_RADIUS", 0);
    Optimize = Read_Opt_Bool(Section, "OPTIMIZE", false);
    Auto_Increment = Read_Opt_Bool(Section, "AUTO_INCREMENT", false);
    Height_Increment = Read_Opt_Float(Section, "HEIGHT_INCREMENT", 0);
}

// Each call builds a new design, so no voxel state carries over; only the options adjusted by Run
// persist.
bool TExtract_Resource_Compiler::Process()
{
    TPit_Design design(*this);
    return design.Run();
}
