#include "compilers/downhole/Downhole_Plot_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/downhole/Log_Map.h"
#include "plot2d/Diagram.h"

#include <utility>

namespace Downhole_Commands {

void Register_Plot_Commands(TCommand_Registry& Registry)
{
    TCommand_Row map;
    map.Commands = {463};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TLog_Map_Compiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(map));

    TCommand_Row plan;
    plan.Commands = {464};
    plan.Outputs = {5};
    plan.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TLog_Plan_Compiler compiler;
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(plan));
}

}  // namespace Downhole_Commands
