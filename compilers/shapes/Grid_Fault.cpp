/*
 * Samples a grid into rectangular cells and queues up to two triangles for each in a
 * TArray_2_Fault_3D_Compiler, whose ExecuteQry saves them together. The constructor reads the
 * options that Process then works from.
 */
#include "compilers/shapes/Grid_Fault.h"

#include "compilers/shapes/Line_Faults.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Settings.h"

#include <algorithm>
#include <utility>
#include <vector>

TGrid_2_Fault_Compiler::TGrid_2_Fault_Compiler(TFaults& Owner) : fFaults(Owner)
{
    Input_Grid = Read_Opt_Filename("GRID_2_FAULT", "INPUT_GRID", "");
    Sampling_Interval = Read_Opt_Int("GRID_2_FAULT", "SAMPLING_INTERVAL", 0);
}

bool TGrid_2_Fault_Compiler::Process()
{
    Model_Say("Converting grid (" + Input_Grid + ") to fault ...");
    // An interval of 0 would keep both loops below from ever advancing.
    if (Sampling_Interval < 1) {
        Model_Say("Error: Sampling interval must be greater than zero.");
        return false;
    }
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, Input_Grid, "grid-to-fault input grid", nullptr, true)) return false;

    TArray_2_Fault_3D_Compiler writer(fFaults);
    writer.Fault = Scratch_Fault_Properties();
    writer.SetQuery();
    const int s = Sampling_Interval;
    const int last_x = grid.X_Nodes - 1, last_y = grid.Y_Nodes - 1;
    std::vector<xyz_type> kept;
    // long long: x0 + s must not overflow for a huge interval.
    for (long long x0 = 0; x0 < last_x; x0 += s) {
        // With 11 nodes and an interval of 4 the cells run 0 to 4, 4 to 8 and 8 to 10.
        const int x1 = static_cast<int>(std::min<long long>(x0 + s, last_x));
        for (long long y0 = 0; y0 < last_y; y0 += s) {
            const int y1 = static_cast<int>(std::min<long long>(y0 + s, last_y));
            kept.clear();
            const int xa = static_cast<int>(x0), ya = static_cast<int>(y0);
            // The corners go round the cell, so dropping a null one still leaves the others in
            // ring order.
            const std::pair<int, int> corners[4] = {{xa, ya}, {xa, y1}, {x1, y1}, {x1, ya}};
            for (const auto& [i, j] : corners) {
                const double z = grid.Node(i, j);
                if (!TVN_Grid::Is_Null(z)) kept.push_back({grid.X_Global(i), grid.Y_Global(j), z});
            }
            // Fewer than three usable corners leave a hole in the surface.
            if (kept.size() >= 3) writer.Add_Triangle(kept[0], kept[1], kept[2]);
            if (kept.size() == 4) writer.Add_Triangle(kept[0], kept[2], kept[3]);
        }
    }
    return writer.ExecuteQry();
}
