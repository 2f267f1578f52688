/*
 * Builds the command rows for work on block models and adds them to the registry. Two builders
 * cover them: Solid_Row runs a piece of work that writes a solid and then displays it, and
 * Slice_Grid_Row extracts a grid from a solid, shows or maps it, and exports it. The settings are
 * read inside the lambdas, when a command runs or its output files are asked for, not when the row
 * is registered. The lambdas keep Section as a bare pointer, so it must be a string literal or
 * otherwise outlive the registry.
 */
#include "compilers/solid/Block_Model_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Block_Model_Tools.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A row that writes the solid Section OUTPUT_SOLID and then shows it; with Always the solid is
// shown whatever the work gave.
TCommand_Row Solid_Row(int Command, const char* Section, bool Always, std::function<bool()> Work)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section, Always, Work](TMaster_Compiler& Run, TCommand_Context&) {
        const bool ok = Work();
        if (!ok && !Always) return false;
        // The display call stands before ok so that it also runs after failed work when Always is
        // set; the row still reports the failure.
        return Run.Display_Output_Solid(Section, "OUTPUT_SOLID") && ok;
    };
    row.Output_Files = [Section](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "OUTPUT_SOLID", "")};
    };
    return row;
}

bool Export_Output_Grid(const char* Section)
{
    // An export that is switched off counts as success, or each run without one would fail.
    if (!Read_Opt_Bool("GRID_EXPORT", "EXPORT", false)) return true;
    const TExecutor_Services& e = Executor_Services();
    return Service_Ready(e.Export_Grid, "The grid export") &&
           e.Export_Grid(Read_Opt_Int("GRID_EXPORT", "EXPORT_CMD", 0), Read_Opt_Filename(Section, "OUTPUT_GRID", ""));
}

// 292 and 713: the slice grid, shown (292) or mapped (713), then exported.
TCommand_Row Slice_Grid_Row(int Command, const char* Section)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Command, Section](TMaster_Compiler& Run, TCommand_Context&) {
        std::string grid = Read_Opt_Filename(Section, "OUTPUT_GRID", "");
        // 713 makes a plan, so it is fixed to orientation 0 whatever SLICE ORIENTATION holds.
        const int orientation = Command == 713 ? 0 : Read_Opt_Int("SLICE", "ORIENTATION", 0);
        if (!Extract_Grid_From_Solid_File(Read_Opt_Filename(Section, "INPUT_SOLID", ""), grid, orientation))
            return false;
        bool ok = true;
        if (Command == 713) {
            // Without CREATE_2D the grid is still written, just not mapped, and ok stays true.
            if (Read_Opt_Bool("GENERAL", "CREATE_2D", false)) ok = Run.Map_Grid_File(grid);
        } else {
            ok = Run.Display_Output_Grid(Section, "OUTPUT_GRID");
        }
        // The export comes first in the expression, so it runs even when showing the grid failed.
        return Export_Output_Grid(Section) && ok;
    };
    row.Output_Files = [Section](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, "OUTPUT_GRID", "")};
    };
    return row;
}

}  // namespace

void Add_Block_Model_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Solid_Row(703, "SOLID_IMPORT", false, [] {
        const char* s = "SOLID_IMPORT";
        TBlock_Model_Tools tools;
        return tools.Import_ASCII_Solid(Read_Opt_Filename(s, "INPUT_FILE", ""), Read_Opt_Filename(s, "OUTPUT_SOLID", ""),
                                        Read_Opt_Int(s, "ASCII_DELIMITER", 0), Read_Opt_Bool(s, "DEFAULT_TO_NULL", false),
                                        Read_Opt_Float(s, "DEFAULT_G", 0.0));
    }));
    // Always is true here, so the display is attempted even after a failed import, unlike 703,
    // which stops there.
    Registry.Register(Solid_Row(476, "MICROMODEL_IMPORT", true, [] {
        return Import_MicroMODEL_File(Read_Opt_Filename("MICROMODEL_IMPORT", "INPUT_FILE", ""),
                                      Read_Opt_Filename("MICROMODEL_IMPORT", "OUTPUT_SOLID", ""));
    }));
    Registry.Register(Solid_Row(272, "INSERT_GRID_INTO_SOLID", true, [] { return Run_Insert_Grid_Into_Solid(); }));
    Registry.Register(Slice_Grid_Row(292, "EXTRACT_GRID_FROM_SOLID"));
    Registry.Register(Slice_Grid_Row(713, "SOLID_PLAN"));
    Registry.Register(Solid_Row(721, "SOLID_ROUNDING_FILTER", false, [] { return Run_Solid_Rounding_Filter(); }));
}
