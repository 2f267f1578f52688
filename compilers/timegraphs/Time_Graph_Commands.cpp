#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "compilers/timegraphs/Time_Graph.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "settings/Settings.h"

#include <cstdint>

namespace Time_Graph_Commands {
namespace {

// Command 127: the time graph of the borehole GENERAL BOREHOLE_NAME, framed.
TCommand_Row Time_Graph_Row()
{
    TCommand_Row row;
    row.Commands = {127};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTime_Graph graph(static_cast<std::uint32_t>(Run.Command), Context.Grid);
        graph.Zb2D_Single = Run.Zb2D.get();
        graph.diagram_width = Read_Opt_Float("BM_TIMEGRAPH", "WIDTH", 0);
        graph.diagram_height = Read_Opt_Float("BM_TIMEGRAPH", "HEIGHT", 0);
        bool populated = false;
        return graph.Make_Diagram(Read_Opt_String("GENERAL", "BOREHOLE_NAME", ""), true, populated);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Time_Graph_Row());
}

}  // namespace Time_Graph_Commands
