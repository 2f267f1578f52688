/*
 * Ties the grid-export numbers to Run_Grid_Export: a registered row passes only its own number,
 * while the executor service passes a grid file as well, and both answer false when the guarded
 * step or the export itself fails.
 */
#include "compilers/grid/Grid_Export_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "compilers/common/Grid_Export.h"

#include <string>

namespace Grid_Export_Commands {

void Register_Commands(TCommand_Registry& Registry)
{
    // One row per number, since each body keeps its own copy of command after the loop ends.
    for (int command : {259, 260, 261, 263, 266, 268, 269, 275, 276, 277, 278, 279, 280, 281, 1085}) {
        TCommand_Row row;
        row.Commands = {command};
        row.Body = [command](TMaster_Compiler&, TCommand_Context&) {
            bool ok = false;
            if (!Run_Guarded_Step([&] { ok = Run_Grid_Export(command); })) return false;
            return ok;
        };
        Registry.Register(std::move(row));
    }
    Declare_Commands(Registry);
}

void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Export_Grid = [](int Export_Command, const std::string& Grid_File) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = Run_Grid_Export(Export_Command, Grid_File); })) return false;
        return ok;
    };
}

}  // namespace Grid_Export_Commands
