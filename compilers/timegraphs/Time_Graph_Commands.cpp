#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "compilers/timegraphs/Hydrograph.h"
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

// Command 128: one time graph per enabled borehole in a callout box on the map.
TCommand_Row Time_Graph_Map_Row()
{
    TCommand_Row row;
    row.Commands = {128};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTime_Graph graph(static_cast<std::uint32_t>(Run.Command), Context.Grid);
        graph.Zb2D_Map = Run.Zb2D.get();
        graph.diagram_width = Read_Opt_Float("BM_TIMEGRAPH", "WIDTH", 0);
        graph.diagram_height = Read_Opt_Float("BM_TIMEGRAPH", "HEIGHT", 0);
        return graph.Make_Map();
    };
    return row;
}

// Command 333: one hydrograph of the datasheet's (or the HYDROGRAPH DATA_SOURCE file's) two series.
TCommand_Row Hydrograph_Row()
{
    TCommand_Row row;
    row.Commands = {333};
    row.Outputs = {0};
    row.Data_Source_Section = "HYDROGRAPH";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        THydrograph graph(false, Context.Grid, Context.External_Source ? Context.Columns : std::vector<int>{});
        graph.Command = Run.Command;
        graph.Zb2D = Run.Zb2D.get();
        return graph.Make_Diagram();
    };
    return row;
}

// Command 118: the hydrograph of the current borehole, its water levels against the datasheet's
// series.
TCommand_Row Borehole_Hydrograph_Row()
{
    TCommand_Row row;
    row.Commands = {118};
    row.Outputs = {0};
    row.Data_Source_Section = "HYDROGRAPH";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        THydrograph graph(true, Context.Grid, Context.External_Source ? Context.Columns : std::vector<int>{});
        graph.Command = Run.Command;
        graph.Zb2D = Run.Zb2D.get();
        return graph.Make_Diagram();
    };
    return row;
}

// Command 119: one hydrograph per enabled borehole in a callout box on the map.
TCommand_Row Hydrograph_Map_Row()
{
    TCommand_Row row;
    row.Commands = {119};
    row.Outputs = {5};
    row.Data_Source_Section = "HYDROGRAPH";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        THydrograph graph(true, Context.Grid, Context.External_Source ? Context.Columns : std::vector<int>{});
        graph.Command = Run.Command;
        graph.Zb2D_Map = Run.Zb2D.get();
        return graph.Make_Map();
    };
    return row;
}

// Command 783: the time graphs of the enabled boreholes as Google Earth billboards; no output
// kind is prepared.
TCommand_Row Time_Graph_Billboards_Row()
{
    TCommand_Row row;
    row.Commands = {783};
    row.Outputs = {};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TTime_Graph graph(static_cast<std::uint32_t>(Run.Command), Context.Grid);
        graph.diagram_width = Read_Opt_Float("BM_TIMEGRAPH", "WIDTH", 0);
        graph.diagram_height = Read_Opt_Float("BM_TIMEGRAPH", "HEIGHT", 0);
        return graph.Make_Billboards();
    };
    return row;
}

// Command 117: the hydrographs of the enabled boreholes as Google Earth billboards.
TCommand_Row Hydrograph_Billboards_Row()
{
    TCommand_Row row;
    row.Commands = {117};
    row.Outputs = {};
    row.Data_Source_Section = "HYDROGRAPH";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        THydrograph graph(true, Context.Grid, Context.External_Source ? Context.Columns : std::vector<int>{});
        graph.Command = Run.Command;
        return graph.Make_Billboards();
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Time_Graph_Row());
    Registry.Register(Time_Graph_Map_Row());
    Registry.Register(Hydrograph_Row());
    Registry.Register(Borehole_Hydrograph_Row());
    Registry.Register(Hydrograph_Map_Row());
    Registry.Register(Time_Graph_Billboards_Row());
    Registry.Register(Hydrograph_Billboards_Row());
}

}  // namespace Time_Graph_Commands
