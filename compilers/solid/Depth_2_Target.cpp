/*
 * Turns a surface grid into a grid of depths down to target voxels of a solid. The marking step
 * first rewrites the solid in memory so that unwanted voxels are null; the depth step then
 * searches each column for the largest value left and overwrites the surface node with the
 * distance. Marking must therefore run first. Node and column are paired by index, not by
 * coordinate, which is why the command procedure compares the XY layouts of the two files before
 * it loads either.
 */
#include "compilers/solid/Depth_2_Target.h"

#include "core/Logged_File_Ops.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <memory>
#include <string>

// Type 0 leaves the surviving values as they are, so the depth step ranks them by size. Type 1
// flattens each hit to 1, so all hits tie and the top-down scan picks the uppermost. With cutoffs
// 2 and 5, a column of 1, 3, 9 becomes null, 1, null.
void Mark_Depth_Targets(TSolid& Solid, int Calc_Type, double Min_Value, double Low_Cutoff, double High_Cutoff)
{
    if (Calc_Type != 0 && Calc_Type != 1) return;
    for (int x = 0; x < Solid.X_Nodes; ++x) {
        for (int y = 0; y < Solid.Y_Nodes; ++y) {
            float* column = Solid.Model[x][y];
            for (int z = 0; z < Solid.Z_Nodes; ++z) {
                const double g = column[z];
                if (Calc_Type == 0) {
                    if (g < Min_Value) column[z] = Null_Voxel;
                } else {
                    column[z] = !TSolid::Is_Null(column[z]) && g >= Low_Cutoff && g <= High_Cutoff ? 1.0f : Null_Voxel;
                }
            }
        }
        if (Calc_Type == 1) Current_Logger->Percent(x + 1, Solid.X_Nodes);
    }
}

void Depth_To_Targets(const TSolid& Solid, TVN_Grid& Surface)
{
    for (int c = 0; c < Surface.X_Nodes; ++c) {
        for (int r = 0; r < Surface.Y_Nodes; ++r) {
            int target = -1;
            float best = 0;
            // Top down with a strict comparison, so the upper voxel wins a tie.
            for (int z = Solid.Z_Nodes - 1; z >= 0; --z) {
                if (!Solid.Inside(c, r, z)) continue;
                const float g = Solid.Model[c][r][z];
                // Zero and negative values cannot become a target, whatever minimum the marking
                // used.
                if (TSolid::Is_Null(g) || !(g > 0)) continue;
                if (target < 0 || g > best) target = z, best = g;
            }
            // The node is read before it is overwritten, since Surface holds both input and
            // result. A surface of 120 over a target at 85 gives 35; a target above the surface
            // gives a negative depth.
            const double surface = Surface.Node(c, r);
            Surface.Data[c][r] = target >= 0 && !TVN_Grid::Is_Null(surface) ? surface - Solid.Z_Global(target)
                                                                             : No_Data_Value;
        }
        Current_Logger->Percent(c + 1, Surface.X_Nodes);
    }
}

bool TDepth_2_Target_Compiler::Process()
{
    Current_Logger->Add("Computing depth to target ...");
    const char* s = "DEPTH_TO_TARGET";
    const std::string grid_file = Read_Opt_Filename(s, "INPUT_GRID", ""), solid_file = Read_Opt_Filename(s, "INPUT_SOLID", "");
    const std::string output = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    const int calc_type = Read_Opt_Int(s, "CALC_TYPE", 0);
    const double min_value = Read_Opt_Float(s, "MIN_VALUE", 0.0);
    const double low = Read_Opt_Float(s, "LOW_CUTOFF", 0.0), high = Read_Opt_Float(s, "HIGH_CUTOFF", 0.0);
    // The locate step alone says nothing; a batch run would fail without a reason.
    for (const auto& [file, what] : {std::pair{grid_file, "depth-to-target surface grid"},
                                     std::pair{solid_file, "depth-to-target solid model"}})
        if (!Locate_Input_File_Logged(file, what)) {
            Current_Logger->Add(std::string("Warning: Unable to locate ") + what + " (" + file + ").");
            return false;
        }
    if (!Grid_Solid_Files_Same_XY(grid_file, solid_file)) return false;
    auto grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), grid_file, "depth-to-target surface grid", nullptr, false)) return false;
    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), solid_file, "depth-to-target solid model", nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(solid.get(), "Depth-to-target solid", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    Mark_Depth_Targets(*solid, calc_type, min_value, low, high);
    Depth_To_Targets(*solid, *grid);
    solid.reset();
    return Save_Grid_Logged(grid.get(), output, "depth-to-target grid", nullptr, false);
}
