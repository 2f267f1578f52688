/*
 * Turns XYZG points from a datasheet into a coloured triangle network in a 3D scene, with an
 * optional skirt. The constructor reads the options; the caller then sets the grid, the scene and,
 * if needed, other columns before it calls Process. Process loads the points into Particles, lets
 * FilterAndRemoveDuplicateXY rebuild that set in place, and triangulates what remains. The G range
 * of the reduced set drives both the colours and the legend.
 */
#include "compilers/surfaces/TriMap_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Delaunay.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

const char* const Section = "EZMAP_3D";
const char* const Colors = "MODPLOT";
const char* const Input = "XYZG_INPUT";
// Applied to X and Y separately, in the units of the coordinates; it is also the width of a search
// cell, which is why looking one cell to each side is enough.
constexpr double Same_XY = 1e-7;

// Cells of the merge tolerance: a match lies in the point's cell or a neighbour, so only nine
// cells are searched and the earliest matching entry still wins.
struct TCell_Key {
    std::int64_t I, J;
    bool operator==(const TCell_Key& o) const { return I == o.I && J == o.J; }
};
struct TCell_Hash {
    std::size_t operator()(const TCell_Key& k) const
    {
        // The hex constant is too large for a signed 64-bit integer and is therefore unsigned, so
        // the product wraps instead of overflowing. Two keys with one hash do no harm, since the
        // map still compares them with ==.
        return std::hash<std::int64_t>()(k.I * 0x9E3779B97F4A7C15LL ^ k.J);
    }
};
// Rounds down, not towards zero, so that all cells have the same width: -0.5e-7 falls in cell -1
// and 0.5e-7 in cell 0. The quotient must fit in 64 bits, which holds for coordinates up to about
// 9.2e11.
std::int64_t Cell(double v) { return static_cast<std::int64_t>(std::floor(v / Same_XY)); }

}  // namespace

TTriMap3D::TTriMap3D()
{
    x_col = Read_Opt_Int(Section, "X_COLUMN", 0);
    y_col = Read_Opt_Int(Section, "Y_COLUMN", 0);
    z_col = Read_Opt_Int(Section, "Z_COLUMN", 0);
    g_col = Read_Opt_Int(Section, "G_COLUMN", 0);
    DupeHandling = Read_Opt_Int(Section, "DUPLICATES", 0);
    Skirt = Read_Opt_Bool(Section, "SKIRT", false);
    Skirt_Color = Read_Opt_Color(Section, "SKIRT_COLOR", 0);
    Skirt_Elevation = Read_Opt_Float(Section, "SKIRT_ELEVATION", 0.0);
    DisplayNet = Read_Opt_Bool(Section, "NETWORK", false);
    NetColor = Read_Opt_Color(Section, "NETWORK_COLOR", 0);
    color_scheme = Read_Opt_Int(Colors, "COLOR_SCHEME", 0);
    min_color = Read_Opt_Color(Colors, "MIN_COLOR", 0);
    max_color = Read_Opt_Color(Colors, "MAX_COLOR", 0);
    mmm_min_color = Read_Opt_Color(Colors, "MMM_MIN_COLOR", 0);
    mmm_mid_color = Read_Opt_Color(Colors, "MMM_MID_COLOR", 0);
    mmm_max_color = Read_Opt_Color(Colors, "MMM_MAX_COLOR", 0);
    cycles = Read_Opt_Int(Colors, "CYCLES", 0);
    false_color = Read_Opt_Color(Colors, "FALSE_COLOR", 0);
    true_color = Read_Opt_Color(Colors, "TRUE_COLOR", 0);
    table = Read_Opt_String(Colors, "COLOR_TABLE", "");
    g_filter = Read_Opt_Bool(Input, "G_FILTER", false);
    discard_lows = Read_Opt_Bool(Input, "DISCARD_LOWS", false);
    discard_low_cutoff = Read_Opt_Float(Input, "DISCARD_LOWS_CUTOFF", 0.0);
    replace_lows = Read_Opt_Bool(Input, "REPLACE_LOWS", false);
    replace_lows_cutoff = Read_Opt_Float(Input, "REPLACE_LOWS_CUTOFF", 0.0);
    low_replacement = Read_Opt_Float(Input, "REPLACE_LOWS_REPLACEMENT", 0.0);
    discard_his = Read_Opt_Bool(Input, "DISCARD_HIGHS", false);
    discard_his_cutoff = Read_Opt_Float(Input, "DISCARD_HIGHS_CUTOFF", 0.0);
    replace_his = Read_Opt_Bool(Input, "REPLACE_HIGHS", false);
    replace_his_cutoff = Read_Opt_Float(Input, "REPLACE_HIGHS_CUTOFF", 0.0);
    hi_replacement = Read_Opt_Float(Input, "REPLACE_HIGHS_REPLACEMENT", 0.0);
    // No interval set means every point.
    decimation = std::max(1, Read_Opt_Int(Input, "DECIMATION_INTERVAL", 1));
    report = Read_Opt_Bool(Input, "SHOW_REPORT", false);
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
}

// Defaulted here, where TSpatial_Filter is a complete type, as deleting the object held by
// Spatial_Filter requires.
TTriMap3D::~TTriMap3D() = default;

// Keeps one list entry per plan position, with cells holding indices into list. An entry keeps the
// X and Y of its first point, so merging does not creep: of points at X 0, 0.8e-7 and 1.6e-7 with
// equal Y, the second joins the first, but the third is too far from 0 and starts a new entry.
void TTriMap3D::FilterAndRemoveDuplicateXY()
{
    std::vector<TXY_ZG> list;
    std::unordered_map<TCell_Key, std::vector<int>, TCell_Hash> cells;
    const bool has_g = Particles.G.Defined;
    for (int i = 0; i < Particles.Population; ++i) {
        const double x = Particles.X3.Dat[i], y = Particles.Y3.Dat[i], z = Particles.Z3.Dat[i];
        const double g = has_g ? Particles.G.Dat[i] : 0;
        // Filtered points are dropped before the merge, so they can neither win over a duplicate
        // nor enter an average.
        if (Spatial_Filter && Spatial_Filter->Is_Spatially_Filtered(x, y, z, No_Data_Value)) continue;
        const std::int64_t ci = Cell(x), cj = Cell(y);
        int found = -1;
        for (std::int64_t di = -1; di <= 1; ++di)
            for (std::int64_t dj = -1; dj <= 1; ++dj) {
                const auto it = cells.find({ci + di, cj + dj});
                if (it == cells.end()) continue;
                // Indices in a cell ascend because entries are only appended, so the first match
                // is the cell's lowest and the loop can stop. The test k < found keeps the lowest
                // across the nine cells.
                for (int k : it->second)
                    if ((found < 0 || k < found) && std::fabs(list[k].X - x) <= Same_XY &&
                        std::fabs(list[k].Y - y) <= Same_XY) {
                        found = k;
                        break;
                    }
            }
        if (found < 0) {
            cells[{ci, cj}].push_back(static_cast<int>(list.size()));
            // The sums start with the point's own Z and G and the count with 1, so an average
            // later includes the first point.
            list.push_back({x, y, z, z, g, g, 1});
            continue;
        }
        TXY_ZG& e = list[found];
        bool wins = false;
        // 0 keeps the lowest G, 1 the highest G, 2 the lowest Z and 3 the highest Z; other values
        // average. The comparisons are strict, so a tie keeps the earlier point, and without a G
        // channel modes 0 and 1 keep the first.
        switch (DupeHandling) {
        case 0: wins = g < e.G; break;
        case 1: wins = g > e.G; break;
        case 2: wins = z < e.Z; break;
        case 3: wins = z > e.Z; break;
        default:
            e.Z_Sum += z;
            e.G_Sum += g;
            ++e.Dupe_Cnt;
            break;
        }
        // Z and G are replaced together so that they come from the same point, while X and Y stay
        // those of the first.
        if (wins) {
            e.Z = z;
            e.G = g;
        }
    }
    // The list holds copies of the values, so the particles can be emptied and refilled from it.
    Particles.Clear();
    for (const TXY_ZG& e : list) {
        // Only averaging raises the count. Three points with Z 10, 20 and 30 give 60 / 3 = 20; in
        // the other modes the count stays 1 and Z and G are the winner's.
        if (e.Dupe_Cnt == 1)
            Particles.Add_XYZG(0, e.X, e.Y, e.Z, e.G);
        else
            Particles.Add_XYZG(0, e.X, e.Y, e.Z_Sum / e.Dupe_Cnt, e.G_Sum / e.Dupe_Cnt);
    }
    Particles.Finalize(0, false, true, "");
}

bool TTriMap3D::Process()
{
    // The destructor runs on every way out of Process, so the logger call is made after an early
    // return too.
    struct THide {
        ~THide() { Current_Logger->Hides(); }
    } hide;
    if (!Datasheet_XYZG_To_Particles(SuperGrid, x_col, y_col, z_col, g_col, false, g_filter, discard_lows,
                                     discard_low_cutoff, discard_his, discard_his_cutoff, replace_lows,
                                     replace_lows_cutoff, low_replacement, replace_his, replace_his_cutoff,
                                     hi_replacement, decimation, report, 4, false, Particles, ""))
        return false;
    FilterAndRemoveDuplicateXY();
    // Counted after the merge: five rows at only two plan positions end here.
    if (Particles.Population <= 2) {
        Devavu_Error("Requires at least 3 non-duplicate points.", 0);
        return false;
    }
    const TTriangle_Type_List tin = Triangulate_Subdivided(Particles, 0);
    if (tin.empty() || !Zb3D) return false;
    // One range serves the colours of the network and the legend values written at the end, which
    // keeps the two in step.
    const double g_min = Particles.G.Min, g_max = Particles.G.Max;
    Zb3D->Triangle_Net(Zb3D->DataNode, Read_Opt_String("EZMAP3D", "OUTPUT_3D_GROUP", ""), tin,
                       {.Color_Scheme = color_scheme,
                        .Min_Color = min_color,
                        .Max_Color = max_color,
                        .MMM_Min_Color = mmm_min_color,
                        .MMM_Mid_Color = mmm_mid_color,
                        .MMM_Max_Color = mmm_max_color,
                        .True_Color = true_color,
                        .False_Color = false_color,
                        .Cycles = cycles,
                        .Table_Name = table},
                       g_min, g_max, {.Fill_Color = 255, .Network = DisplayNet, .Network_Color = NetColor});
    if (Skirt) {
        TScene_Element* group = Zb3D->group(Zb3D->DataNode, "Skirt");
        // Each triangle of the network gets its own wall element, "V0", "V1" and so on, not only
        // those at the outer edge. Its six vertices alternate between a corner and the same plan
        // position at Skirt_Elevation.
        for (std::size_t i = 0; i < tin.size(); ++i) {
            const triangle_type& t = tin[i];
            TScene_Element* wall = Zb3D->TriList_Start(group, "V" + std::to_string(i), Skirt_Color, 1.0);
            for (const xyz_type& p : {xyz_type{t.x1, t.y1, t.z1}, xyz_type{t.x1, t.y1, Skirt_Elevation},
                                      xyz_type{t.x2, t.y2, t.z2}, xyz_type{t.x2, t.y2, Skirt_Elevation},
                                      xyz_type{t.x3, t.y3, t.z3}, xyz_type{t.x3, t.y3, Skirt_Elevation}})
                Zb3D->vertex(wall, p);
        }
    }
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", g_min);
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", g_max);
    return true;
}
