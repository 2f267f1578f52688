/*
 * Fades a voxel model downward from a threshold surface, in place. The row body creates the
 * compiler, which reads its options on construction, gives it the run's grid and calls Process;
 * SuperGrid must be set in between because method 0 passes it on. Process loads the solid,
 * prepares a threshold grid or leaves it null for a fixed elevation, runs the fade and saves. The
 * fade matches columns by index, not by coordinates, so the threshold must already lie on the
 * solid's lattice.
 */
#include "compilers/solid/Solid_Depth_Fade.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/VNFiles_OS.h"
#include "gridding/VN_Grid.h"
#include "modelling/Borehole_Grids.h"
#include "modelling/Harmonize.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

const char* const Section = "SOLID_DEPTH_FADE";

void Say(const std::string& Line) { Current_Logger->Add(Line); }

// The negated comparison also makes NaN null, since NaN > limit is false; a value equal to the
// limit is null too.
bool Null_Threshold(double T) { return !(T > No_Data_Limit); }

}  // namespace

// Options are read once, here. With DECREMENT unset the factor is 0.0, so faded voxels become 0.
TSolid_Depth_Fade_Compiler::TSolid_Depth_Fade_Compiler()
    : Input_File(Read_Opt_Filename(Section, "INPUT_FILE", "")),
      Output_File(Read_Opt_Filename(Section, "OUTPUT_FILE", "")),
      Threshold_Method(Read_Opt_Int(Section, "METHOD", 0)),
      Fixed_Elevation(Read_Opt_Float(Section, "FIXED_ELEVATION", 0.0)),
      Grid_File(Read_Opt_Filename(Section, "GRID_FILE", "")),
      Decrement(Read_Opt_Float(Section, "DECREMENT", 0.0))
{
}

// Changes Solid in place; Threshold needs a node for each of its columns. With layers at 0, 10, 20
// and 30, a threshold of 25, a factor of 0.5 and 8 in the top voxel, the layers at 20, 10 and 0
// become 4, 2 and 1, whatever they held before.
void Depth_Fade_Solid(TSolid& Solid, const TVN_Grid* Threshold, double Fixed_Elevation, double Decrement)
{
    for (int i = 0; i < Solid.X_Nodes; ++i) {
        for (int j = 0; j < Solid.Y_Nodes; ++j) {
            const double t = Threshold ? Threshold->Node(i, j) : Fixed_Elevation;
            if (Null_Threshold(t)) continue;
            float* v = Solid.Model[i][j];
            // Downward, so a voxel just set feeds the one under it.
            for (int k = Solid.Z_Nodes - 2; k >= 0; --k)
                if (Solid.Z_Global(k) < t && !TSolid::Is_Null(v[k + 1]))
                    v[k] = static_cast<float>(static_cast<double>(v[k + 1]) * Decrement);
        }
        Devavu_Percent(i, Solid.X_Nodes);
    }
}

bool TSolid_Depth_Fade_Compiler::Process()
{
    Say("Applying depth-fading filter ...");
    if (Threshold_Method < 0 || Threshold_Method > 2) {
        Say("Error: Solid depth fading method " + std::to_string(Threshold_Method) +
            " is unknown; choose the total depths (0), a fixed elevation (1) or a grid file (2).");
        return false;
    }
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Input_File, "depth-fade input solid", nullptr, false)) return false;
    // The fade starts at layer Z_Nodes - 2, so a single layer would give it nothing to change; the
    // command fails instead of saving an unchanged copy.
    if (solid.Z_Nodes < 2) {
        Say("Error: Solid depth fading requires a solid with at least 2 Z nodes.");
        return false;
    }
    std::unique_ptr<TVN_Grid> threshold;
    if (Threshold_Method == 0) {
        // Replaces any GRID_FILE option, which this method does not use.
        Grid_File = Unique_Temp_File_Name("", ".tmp");
        // Nodes span one spacing fewer than their count: 11 nodes from 100 at spacing 10 end at
        // 200, not 210.
        const double x_max = solid.X_Min + (solid.X_Nodes - 1) * solid.X_Spacing;
        const double y_max = solid.Y_Min + (solid.Y_Nodes - 1) * solid.Y_Spacing;
        if (!Make_Limiting_Grid(Grid_File, solid.X_Min, solid.Y_Min, x_max, y_max, solid.X_Spacing, solid.Y_Spacing,
                                solid.X_Nodes, solid.Y_Nodes, false, SuperGrid)) {
            Say("Error: Unable to create TD grid.");
            return false;
        }
        threshold = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(threshold.get(), Grid_File, "depth-fade generated TD grid", nullptr, true)) return false;
    } else if (Threshold_Method == 2) {
        threshold = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(threshold.get(), Grid_File, "depth-fade surface grid", nullptr, true)) return false;
        if (!Grid_Solid_Same_XY(*threshold, Grid_File, solid, Input_File)) {
            Say("Error: Upper grid and solid have different dimensions.");
            return false;
        }
        // Read by column index below, so another layout is brought to the model's columns.
        const TDimensions target = Solid_XY_Dimensions(solid);
        if (!Same_XY_Dimensions(Grid_Dimensions(*threshold), target)) Resample_Grid_To_Dimensions(threshold, target);
    }
    // For method 1 the pointer is still null, which selects Fixed_Elevation for every column.
    Depth_Fade_Solid(solid, threshold.get(), Fixed_Elevation, Decrement);
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File, "depth-fade output solid", nullptr);
}

void Add_Solid_Depth_Fade_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {1000};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                TSolid_Depth_Fade_Compiler compiler;
                compiler.SuperGrid = Context.Grid;
                ok = compiler.Process();
            }) ||
            !ok)
            return false;
        return Run.Display_Output_Solid(Section, "OUTPUT_FILE");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "OUTPUT_FILE", "")};
    };
    Registry.Register(std::move(row));
}
