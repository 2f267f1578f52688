// The lithology solid: loaded, or interpolated from the borehole lithology through the solid
// build driver and optionally filtered to a code range; the top or base of one lithology cut
// out of it as a grid; and the lithology-by-XY report of a solid file.
#include "modelling/Engine2.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Modeler.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

// Solid is emptied first and filled only on success, because the work is done on a local solid
// that is moved out at the end. A failure or an abort therefore leaves it null, although
// Solid_Name may already have been set.
bool Get_Lithology_Solid(std::uint32_t Command, bool Create_New, std::unique_ptr<TSolid>& Solid, std::string& Solid_Name,
                         TSuperGrid* SuperGrid)
{
    Solid.reset();
    if (!Create_New) {
        Solid_Name = Read_Opt_Filename("LITHOMOD", "INPUT_SOLID", "");
        auto s = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(s.get(), Solid_Name, "existing lithology solid", nullptr, false)) return false;
        Solid = std::move(s);
        return true;
    }
    Solid_Name = Read_Opt_Filename("LITHOMOD", "OUTPUT_SOLID", "");
    // Just under one vertical node spacing: a project spacing of 2 gives 1.9998. Without a project
    // the interval is 0.
    const double interval = 0.9999 * (Project ? Project->Z.Spacing : 0.0);
    TParticles points;
    if (!Lith_To_Particles(true, interval, Read_Opt_Bool("LITHOMOD", "G_INPUT_FILTER", false),
                           Read_Opt_Float("LITHOMOD", "G_INPUT_FILTER_MIN", 0.0),
                           Read_Opt_Float("LITHOMOD", "G_INPUT_FILTER_MAX", 0.0), "", 1, false, points))
        return false;
    if (Poll_Global_Abort()) return false;
    std::unique_ptr<TSolid> s;
    if (!Model_Solid_From_Points(static_cast<int>(Command), Lithologic_Flavor, points, false, "", Solid_Name,
                                 Read_Opt_Int("LITHOMOD", "LITH_ALGORITHM", 0), s, SuperGrid) ||
        !s)
        return false;
    // This range applies to the modelled nodes, while the G_INPUT_FILTER settings above are passed
    // along with the borehole points before modelling. Both limits are kept: with 2 and 5, nodes
    // of 2 and 5 stay and 1.9 or 5.1 become null. Limits left at their default of 0 keep only
    // nodes equal to 0.
    if (Read_Opt_Bool("LITHOMOD", "G_FILTER", false)) {
        const double lo = Read_Opt_Float("LITHOMOD", "G_FILTER_MIN", 0.0), hi = Read_Opt_Float("LITHOMOD", "G_FILTER_MAX", 0.0);
        for (int x = 0; x < s->X_Nodes; ++x) {
            // Polled once per X index. An abort here discards the whole solid, so a partly
            // filtered one is not handed out.
            if (Poll_Global_Abort()) return false;
            for (int y = 0; y < s->Y_Nodes; ++y)
                for (int z = 0; z < s->Z_Nodes; ++z) {
                    const double v = s->Node(x, y, z);
                    if (lo > v || v > hi) s->Save_Node(x, y, z, Null_Voxel);
                }
        }
    }
    Solid = std::move(s);
    return true;
}

// Searches each XY column for the first node with code G, from the top down for Highest and from
// the bottom up otherwise. Lenses of other codes between the matches do not matter, since only the
// outermost match counts. Returns null after an abort or when the grid cannot be saved.
std::unique_ptr<TVN_Grid> Extract_Lithology_Surface(const TSolid& Solid, double G, const std::string& File_Name,
                                                    bool Highest)
{
    auto grid = std::make_unique<TVN_Grid>();
    Copy_Solid_XY_To_Grid(Solid, *grid);
    // Columns that do not contain G keep this no-data value.
    grid->Initialize(No_Data_Value);
    // A node stands for a cell reaching half a spacing above and below it, so the surface lies on
    // the cell face. With a spacing of 2, a highest match at 100 gives 101 and a lowest match at
    // 90 gives 89.
    const double half = 0.5 * Solid.Z_Spacing;
    Devavu_Say(Highest ? "Locating highest nodes ..." : "Locating lowest nodes ...");
    for (int i = 0; i < Solid.X_Nodes; ++i) {
        for (int j = 0; j < Solid.Y_Nodes; ++j)
            for (int n = 0; n < Solid.Z_Nodes; ++n) {
                // Turns the upward count into a downward scan: with 5 Z nodes, n = 0 looks at k =
                // 4. The break below then makes the first match the wanted one in both directions.
                const int k = Highest ? Solid.Z_Nodes - 1 - n : n;
                if (std::fabs(Solid.Node(i, j, k) - G) < 1e-4) {
                    grid->Save_Node(i, j, Solid.Z_Global(k) + (Highest ? half : -half));
                    break;
                }
            }
        if (Devavu) {
            Devavu->Percent(i, Solid.X_Nodes);
            if (Devavu->GetAborted()) return nullptr;
        }
    }
    if (!Save_Grid_Logged(grid.get(), File_Name, "extracted surface grid", nullptr, true)) return nullptr;
    return grid;
}

// Writes one Ledger row per XY node with the share of each listed code among the non-null nodes of
// that column. The codes come from the datasheet column gvalue_col, while the nodes come from the
// solid file. All checks and the load come before the first change to Ledger, so a failure leaves
// it untouched.
bool E2_Object::lithology_xy_analysis(const std::string& lith_solid, int gvalue_col, int decimals, TSuperGrid& grid,
                                      TSuperGrid& Ledger, int First_Data_Row)
{
    if (!File_Exists(lith_solid)) {
        Devavu_Say("ERROR: Unable to find the model [" + lith_solid + "].");
        return false;
    }
    if (gvalue_col < 0 || gvalue_col >= grid.ColCount()) {
        Devavu_Say("ERROR: Lithology/Stratigraphy by XY requires a valid G-value column.");
        return false;
    }
    std::vector<double> codes;
    for (int r = First_Data_Row; r < grid.RowCount(); ++r) {
        double v = 0;
        // Disabled rows and cells that are not numbers are skipped. A repeated code gets its own
        // column, but the search below stops at the first match, so the repeat stays at 0.
        if (grid.RowEnabled(r) && Try_Text_To_Float(grid.Cells(gvalue_col, r), v)) codes.push_back(v);
    }
    const int n = static_cast<int>(codes.size());
    if (n == 0) {
        Devavu_Say("ERROR: There are no G Values in the Datasheet.");
        return false;
    }
    TSolid s;
    if (!Load_Solid_Logged(&s, lith_solid, "lithology solid lookup", nullptr, false)) return false;

    // The last column index used is n + 5. With three codes, X and Y are columns 2 and 3, the
    // codes 4 to 6, Other 7 and Total 8, which makes 9 columns. A wider Ledger keeps its width.
    Ledger.SetColCount(std::max(Ledger.ColCount(), n + 6));
    Ledger.Define_Column(2, "X", 21, s.unitz.XY_Units, 80, taRightJustify);
    Ledger.Define_Column(3, "Y", 21, s.unitz.XY_Units, 80, taRightJustify);
    for (int m = 0; m < n; ++m) Ledger.Define_Column(m + 4, Float_To_Text(codes[m], decimals), 18, Units_Undefined, 20, taRightJustify);
    Ledger.Define_Column(n + 4, "Other", 18, Units_Undefined, 20, taRightJustify);
    Ledger.Define_Column(n + 5, "Total", 18, Units_Undefined, 20, taRightJustify);
    // Data starts at row 2, hence the two extra rows: 10 by 20 nodes need 202 rows, the last with
    // index 201.
    Ledger.SetRowCount(s.X_Nodes * s.Y_Nodes + 2);
    int row = 2;
    // One counter per code plus a last one, index n, for values that match no code. That index
    // also leads to the "Other" column through m + 4.
    std::vector<int> counts(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < s.X_Nodes; ++i)
        for (int j = 0; j < s.Y_Nodes; ++j, ++row) {
            Ledger.Set_Cell(2, row, Float_To_Text(s.X_Global(i), decimals));
            Ledger.Set_Cell(3, row, Float_To_Text(s.Y_Global(j), decimals));
            std::fill(counts.begin(), counts.end(), 0);
            for (int k = 0; k < s.Z_Nodes; ++k) {
                const float v = s.Node(i, j, k);
                if (TSolid::Is_Null(v)) continue;
                int index = n;
                for (int c = 0; c < n; ++c)
                    if (std::fabs(v - codes[c]) <= 1e-7) {
                        index = c;
                        break;
                    }
                ++counts[static_cast<std::size_t>(index)];
            }
            int total = 0;
            for (int c : counts) total += c;
            // The shares are fractions of the non-null nodes. With 10 nodes, 2 of them null, 6 of
            // one code and 2 unlisted, the row shows 0.75, 0.25 and a total of 8. A column without
            // data shows NULL in place of a division by zero.
            for (int m = 0; m <= n; ++m)
                Ledger.Set_Cell(m + 4, row, total <= 0 ? std::string("NULL") : Float_To_Text(static_cast<double>(counts[m]) / total, decimals));
            Ledger.Set_Cell(n + 5, row, std::to_string(total));
        }
    return true;
}
