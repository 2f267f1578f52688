/*
 * Removes closed depressions from grids and draws strike/dip symbols from slope and aspect grids.
 * Sink removal first raises single-node pits until a pass changes nothing, then walks downhill
 * from the nodes and raises each sink where a walk ends. The map code loads the grid named in the
 * settings, builds slope and aspect into members, draws the symbols from them and discards them
 * again.
 */
#include "modelling/Slope_Maps.h"

#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Cell_Maps.h"
#include "modelling/Model_Checks.h"
#include "modelling/Slope_Grids.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <exception>

namespace {

// The eight neighbours in their fixed visiting order.
constexpr int DI[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
// Pairs with DI by index: k = 0 is (-1, -1) and k = 3 is (0, 1). The order settles ties in
// Walk_To_Sink, where the first of several equally low neighbours wins.
constexpr int DJ[8] = {-1, 0, 1, 1, 1, 0, -1, -1};

// Only interior nodes have all eight neighbours, so the lookups through DI and DJ depend on this
// test or on equal loop bounds. With 5 columns, i runs from 1 to 3.
bool Interior(const TVN_Grid& g, int i, int j) { return i >= 1 && j >= 1 && i <= g.X_Nodes - 2 && j <= g.Y_Nodes - 2; }

// Raises each interior node that lies below all eight neighbours to the lowest of them and returns
// how many changed. A node at 5 whose lowest neighbour is 7 becomes 7. Changes are made in place,
// so nodes visited later in the same pass already see them.
int Single_Node_Pass(TVN_Grid& g)
{
    int adjusted = 0;
    for (int i = 1; i <= g.X_Nodes - 2; ++i)
        for (int j = 1; j <= g.Y_Nodes - 2; ++j) {
            double m = g.Node(i + DI[0], j + DJ[0]);
            for (int k = 1; k < 8; ++k) m = std::min(m, g.Node(i + DI[k], j + DJ[k]));
            if (g.Node(i, j) < m) {
                g.Save_Node(i, j, m);
                ++adjusted;
            }
        }
    return adjusted;
}

// Follows the steepest strictly-downhill neighbour; true with the sink where the walk ends
// inside the grid, false when it reaches the border.
bool Walk_To_Sink(const TVN_Grid& g, int i, int j, int& sx, int& sy)
{
    while (Interior(g, i, j)) {
        const double z = g.Node(i, j);
        int best = -1;
        double best_d = 0;
        for (int k = 0; k < 8; ++k) {
            // Compares height differences alone; a diagonal neighbour gets no allowance for its
            // longer distance. Since each step must go strictly down, the walk cannot circle.
            const double d = g.Node(i + DI[k], j + DJ[k]) - z;
            if (d < best_d) {
                best_d = d;
                best = k;
            }
        }
        // Neighbours of equal height do not count as downhill, so a walk also ends on a flat
        // floor. The sink coordinates are written only here.
        if (best < 0) {
            sx = i;
            sy = j;
            return true;
        }
        i += DI[best];
        j += DJ[best];
    }
    return false;
}

// Raises the sink to the lowest higher node of the smallest radius that holds one. Every
// node but the sink itself takes part, those of its own row and column too.
void Fill_Sink(TVN_Grid& g, int sx, int sy)
{
    const double z = g.Node(sx, sy);
    for (int r = 1; r <= g.X_Nodes; ++r) {
        double best = 1e27;
        bool found = false;
        for (int c = sx - r; c <= sx + r; ++c)
            for (int w = sy - r; w <= sy + r; ++w) {
                if (c < 0 || w < 0 || c >= g.X_Nodes || w >= g.Y_Nodes || (c == sx && w == sy)) continue;
                // Limits the square to a disc, so radius 1 holds just the four direct neighbours.
                // A sink at 5 with direct neighbours 5, 5, 5 and 9 and a diagonal one at 6 rises
                // to 9, because radius 1 already holds a higher node. If no radius tried holds
                // one, the sink keeps its height.
                if (std::sqrt(double(c - sx) * (c - sx) + double(w - sy) * (w - sy)) > r) continue;
                const double v = g.Node(c, w);
                if (v > z && v < best) {
                    best = v;
                    found = true;
                }
            }
        if (found) {
            g.Save_Node(sx, sy, best);
            return;
        }
    }
}

}  // namespace

void TSlopeMap::Remove_Sinks_In_Grid(TVN_Grid& g)
{
    ILogger& log = *Current_Logger;
    log.Add("Removing single-node sinks (closed depressions) ...");
    // The passes come to an end because a pit only ever rises, and only to a height already
    // present in the grid.
    for (int pass = 1;; ++pass) {
        const int adjusted = Single_Node_Pass(g);
        if (pass % 100 == 0)
            log.Add("Pass #" + std::to_string(pass) + " completed.  Adjusted Nodes = " + std::to_string(adjusted));
        if (adjusted == 0) break;
    }
    log.Add("Removing multi-node sinks (closed depressions) ...");
    log.Percent(0, g.X_Nodes);
    long filled = 0;
    for (int i = 0; i < g.X_Nodes; ++i)
        for (int j = 0; j < g.Y_Nodes; ++j) {
            int sx = 0, sy = 0;
            // Each node starts one walk, and walks from border nodes end at once without a sink. A
            // fill changes the grid immediately, so the walks that follow run over the raised
            // surface.
            if (!Walk_To_Sink(g, i, j, sx, sy)) continue;
            Fill_Sink(g, sx, sy);
            if (++filled % 100 == 0) log.Percent(i, g.X_Nodes);
        }
}

bool TSlopeMap::Remove_Sinks(const std::string& input_grid_name, const std::string& output_grid_name)
{
    auto g = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(g.get(), input_grid_name, "sink-removal input grid", nullptr, true)) return false;
    Remove_Sinks_In_Grid(*g);
    bool saved = false;
    try {
        saved = Save_Grid_Logged(g.get(), output_grid_name, "sink-removed grid", nullptr, true);
    } catch (const std::exception& e) {
        // A save that cannot even start (no such folder) is a failed save like any other.
        Current_Logger->Add(std::string("Error: ") + e.what());
    }
    if (!saved) return false;
    Current_Logger->Add("... Done removing sinks.");
    return true;
}

bool TSlopeMap::Create_Directional_Grids(TVN_Grid& Grid, bool normalize, bool auto_normalize,
                                         double normalization_z_min, double normalization_z_max)
{
    std::unique_ptr<TVN_Grid> deriv;
    // Unit 0 keeps the slope in degrees, which the strike/dip symbols and their 0 to 90 colour
    // scale rely on. No derivative is requested, so the local pointer stays empty.
    if (!Slope_Aspect_Grids(Grid, normalize, auto_normalize, normalization_z_min, normalization_z_max, 0, Slope_Grid,
                            Aspect_Grid, deriv, true, true, false) ||
        !Slope_Grid || !Aspect_Grid)
        return false;
    Init_Real_Range(Min_Slope, Max_Slope);
    Update_Real_Range(Min_Slope, Max_Slope, Slope_Grid->Z_Min);
    Update_Real_Range(Min_Slope, Max_Slope, Slope_Grid->Z_Max);
    Slope_Range = std::fabs(Max_Slope - Min_Slope);
    return true;
}

// Frees the grids only; Min_Slope, Max_Slope and Slope_Range keep the values of the last build.
void TSlopeMap::Discard_Directional_Grids()
{
    Aspect_Grid.reset();
    Slope_Grid.reset();
    Deriv_Grid.reset();
}

bool TSlopeMap::sd_map(bool fixed_colors, TColor line_color, std::int32_t line_thickness)
{
    ILogger& log = *Current_Logger;
    log.Add("Creating strike/dip map ...");
    if (!zb2d) {
        log.Add("Error: Unable to create the strike/dip map because no 2D diagram is available.");
        return false;
    }
    auto g = std::make_unique<TVN_Grid>();
    // Dropped before loading, so a failed load leaves no grids of an earlier map behind.
    Discard_Directional_Grids();
    const std::string name = Read_Opt_Filename("SLOPE_ASPECT", "INPUT_GRID", "");
    if (!g->Load(name, "", true)) return false;
    const bool normalize = Read_Opt_Bool("SLOPE_ASPECT", "NORMALIZE", false);
    const bool automatic = Read_Opt_Bool("SLOPE_ASPECT", "AUTOMATIC_NORMALIZATION", false);
    const double zmin = Read_Opt_Float("SLOPE_ASPECT", "NORMALIZE_Z_MIN", 0.0);
    const double zmax = Read_Opt_Float("SLOPE_ASPECT", "NORMALIZE_Z_MAX", 0.0);
    if (!Create_Directional_Grids(*g, normalize, automatic, zmin, zmax)) {
        Discard_Directional_Grids();
        return false;
    }
    const TVN_Grid& asp = *Aspect_Grid;
    // Symbol size follows the column spacing: columns 10 units apart give a size of 4.
    const double size = 0.4 * asp.X_Spacing;
    for (int i = 0; i < asp.X_Nodes; ++i) {
        for (int j = 0; j < asp.Y_Nodes; ++j) {
            const double a = asp.Node(i, j), s = Slope_Grid->Node(i, j);
            // A node without a plane has no strike or dip to show.
            if (TVN_Grid::Is_Null(a) || TVN_Grid::Is_Null(s)) continue;
            // The colour scale is fixed at 0 to 90 degrees instead of the grid's own slope range,
            // so a given slope has the same colour on different maps.
            const TColor c = fixed_colors ? line_color : Map_Spectrum_Color(s, 0, 90);
            LType lt{};
            lt.SetLine(c, line_thickness, psSolid, 0);
            // Strike is the dip direction less 90 degrees: 120 gives 30. A dip direction of 30
            // gives -60, which is passed on without wrapping.
            TZbObjectFactory::Save_Strike_And_Dip_Symbol(zb2d, 0, lt, asp.X_Global(i), asp.Y_Global(j), a - 90, s, size,
                                                         false, 0);
        }
        log.Percent(i, asp.X_Nodes);
    }
    Discard_Directional_Grids();
    return true;
}
