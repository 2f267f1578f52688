#include "compilers/surfaces/Surface_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/surfaces/EZ_Volume.h"

#include <utility>

namespace Surface_Commands {

namespace {

TCommand_Row EZ_Volume_Row()
{
    TCommand_Row row;
    row.Commands = {216};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "EZ_VOLUME";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TEZ_Volume_Compiler volume(Run.Command, Context.Grid);
        if (Context.External_Source && Context.Columns.size() == 3) {
            volume.External_X = Context.Columns[0];
            volume.External_Y = Context.Columns[1];
            volume.External_Z = Context.Columns[2];
        }
        volume.Ledger = Run.Ledger;
        return volume.ProcessMe();
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(EZ_Volume_Row());
}

}  // namespace Surface_Commands
