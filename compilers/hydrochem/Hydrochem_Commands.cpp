#include "compilers/hydrochem/Hydrochem_Commands.h"

#include "compilers/hydrochem/Piper_Compiler.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "plot2d/Diagram.h"

namespace Hydrochem_Commands {
namespace {

// Command 532: the ion builder reads HYDROCHEM DATA_SOURCE itself.
TCommand_Row Piper_Row()
{
    TCommand_Row row;
    row.Commands = {532};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TPiper_Compiler piper;
        piper.Zb2D = Run.Zb2D.get();
        return piper.Process(Context.Grid);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Piper_Row());
}

}  // namespace Hydrochem_Commands
