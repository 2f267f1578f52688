#include "compilers/solid/Solid_Mining_Filters.h"

#include "core/VN_MultiThread.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Filters.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

std::string File(const std::string& Section, const char* Key, const char* Tail)
{
    return Read_Opt_Filename(Section, Key, Section + Tail);
}

}  // namespace

TSolid_Ore_Mode_Compiler::TSolid_Ore_Mode_Compiler(const char* Section, int Mode)
    : Input_File(File(Section, "INPUT_SOLID", "_Input_Solid.VnMod")),
      Output_File(File(Section, "OUTPUT_SOLID", "_Output_Solid.VnMod")),
      thickness_cutoff(Read_Opt_Float(Section, "THICKNESS_CUTOFF", 0.0)),
      use_surface_grid(Read_Opt_Bool(Section, "USE_GRID", false)),
      surface_grid(File(Section, "GRID_FILE", "_Grid_File.VnGrd")),
      mode(Mode)
{
}

bool TSolid_Ore_Mode_Compiler::Process()
{
    return Ore_Filter(Input_File, Output_File, mode, thickness_cutoff, use_surface_grid, surface_grid);
}

TSolid_Stripping_Ratio_Compiler::TSolid_Stripping_Ratio_Compiler()
{
    const char* s = "SOLID_STRIPPING_RATIO";
    input_file = File(s, "INPUT_SOLID", "_Input_Solid.VnMod");
    output_file = File(s, "OUTPUT_SOLID", "_Output_Solid.VnMod");
    filter_style = Read_Opt_Int("VOLUMETRICS", "STRIPPING_METHOD", 0);
    max_ratio = Read_Opt_Float("VOLUMETRICS", "MAX_STRIPPING_RATIO", 0.0);
    use_surface = Read_Opt_Bool(s, "USE_GRID", false);
    surface_grid = File(s, "GRID_FILE", "_Grid_File.VnGrd");
}

bool TSolid_Stripping_Ratio_Compiler::Process()
{
    const int mode = filter_style == 1 ? 2 : filter_style == 2 ? 3 : 1;
    return Ore_Filter(input_file, output_file, mode, max_ratio, use_surface, surface_grid);
}

TSolid_Stripping_Compiler::TSolid_Stripping_Compiler()
{
    const char* s = "SOLID_STRIPPING_FILTER";
    input_file = File(s, "INPUT_SOLID", "_Input_Solid.VnMod");
    output_file = File(s, "OUTPUT_SOLID", "_Output_Solid.VnMod");
    low_filter = Read_Opt_Bool(s, "LOW_FILTER", false);
    low_value = Read_Opt_Float(s, "LOW_FILTER_VALUE", 0.0);
    high_filter = Read_Opt_Bool(s, "HIGH_FILTER", false);
    high_value = Read_Opt_Float(s, "HIGH_FILTER_VALUE", 0.0);
}

bool TSolid_Stripping_Compiler::Process()
{
    Current_Logger->Add("Applying stripping filter ,,,");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, input_file, "stripping-filter input solid", nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(&solid, "Stripping filter", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    if (!VN_MultiThread(0, solid.X_Nodes - 1, [&](int x) {
            for (int y = 0; y < solid.Y_Nodes; ++y) {
                float* v = solid.Model[x][y];
                for (int k = solid.Z_Nodes - 1; k >= 0; --k) {
                    const double g = v[k];
                    if (g < No_Data_Limit) continue;
                    if (!((low_filter && g < low_value) || (high_filter && g > high_value))) break;
                    v[k] = Null_Voxel;
                }
            }
        }, "Applying stripping filter ..."))
        return false;
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, output_file, "stripping-filter output solid", nullptr);
}
