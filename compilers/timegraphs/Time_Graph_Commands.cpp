#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "compilers/timegraphs/Hydrograph.h"
#include "compilers/timegraphs/Time_Graph.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Time_Graph_Commands {
namespace {

// A time-graph command: the graph made with the run's command and datasheet and its box size
// from BM_TIMEGRAPH, then the command's step.
TCommand_Row Time_Graph_Row(int Command, std::vector<int> Outputs, bool (*Step)(TTime_Graph&, TMaster_Compiler&))
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = std::move(Outputs);
    row.Body = [Step](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTime_Graph graph(static_cast<std::uint32_t>(Run.Command), Context.Grid);
        graph.diagram_width = Read_Opt_Float("BM_TIMEGRAPH", "WIDTH", 0);
        graph.diagram_height = Read_Opt_Float("BM_TIMEGRAPH", "HEIGHT", 0);
        return Step(graph, Run);
    };
    return row;
}

// A hydrograph command: the datasheet's series, or the HYDROGRAPH DATA_SOURCE file's, then the
// command's step.
TCommand_Row Hydrograph_Row(int Command, std::vector<int> Outputs, bool Borehole_Based,
                            bool (*Step)(THydrograph&, TMaster_Compiler&))
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = std::move(Outputs);
    row.Data_Source_Section = "HYDROGRAPH";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [Borehole_Based, Step](TMaster_Compiler& Run, TCommand_Context& Context) {
        THydrograph graph(Borehole_Based, Context.Grid, Context.External_Source ? Context.Columns : std::vector<int>{});
        graph.Command = Run.Command;
        return Step(graph, Run);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    // 127: the time graph of the borehole GENERAL BOREHOLE_NAME, framed.
    Registry.Register(Time_Graph_Row(127, {0}, [](TTime_Graph& Graph, TMaster_Compiler& Run) {
        Graph.Zb2D_Single = Run.Zb2D.get();
        bool populated = false;
        return Graph.Make_Diagram(Read_Opt_String("GENERAL", "BOREHOLE_NAME", ""), true, populated);
    }));
    // 128: one time graph per enabled borehole in a callout box on the map.
    Registry.Register(Time_Graph_Row(128, {5}, [](TTime_Graph& Graph, TMaster_Compiler& Run) {
        Graph.Zb2D_Map = Run.Zb2D.get();
        return Graph.Make_Map();
    }));
    // 783: the same graphs as Google Earth billboards; no output kind is prepared.
    Registry.Register(Time_Graph_Row(783, {}, [](TTime_Graph& Graph, TMaster_Compiler&) { return Graph.Make_Billboards(); }));
    // 333: one hydrograph of two series; 118: the current borehole's water levels against the
    // datasheet's series.
    for (const auto& [command, borehole] : {std::pair{333, false}, std::pair{118, true}})
        Registry.Register(Hydrograph_Row(command, {0}, borehole, [](THydrograph& Graph, TMaster_Compiler& Run) {
            Graph.Zb2D = Run.Zb2D.get();
            return Graph.Make_Diagram();
        }));
    // 119: one hydrograph per enabled borehole in a callout box on the map.
    Registry.Register(Hydrograph_Row(119, {5}, true, [](THydrograph& Graph, TMaster_Compiler& Run) {
        Graph.Zb2D_Map = Run.Zb2D.get();
        return Graph.Make_Map();
    }));
    // 117: the hydrographs of the enabled boreholes as Google Earth billboards.
    Registry.Register(
        Hydrograph_Row(117, {}, true, [](THydrograph& Graph, TMaster_Compiler&) { return Graph.Make_Billboards(); }));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Time_Graph_Commands
