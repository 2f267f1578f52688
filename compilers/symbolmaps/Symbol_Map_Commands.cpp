#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/extras/Symbol_Map.h"
#include "compilers/symbolmaps/Polygon_Tables.h"
#include "compilers/symbolmaps/Strike_Dip_Map.h"

namespace Symbol_Map_Commands {
namespace {

TCommand_Row Symbol_Map_Row()
{
    TCommand_Row row;
    row.Commands = {777};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TSymbol_Map_Compiler map(Run.Command, Context.Grid, -1, -1);
        map.Zb2D = Run.Zb2D.get();
        return map.Process();
    };
    return row;
}

// A loaded source finishes the map with its own sheet and first two listed columns.
TCommand_Row Strike_Dip_Map_Row()
{
    TCommand_Row row;
    row.Commands = {188};
    row.Outputs = {5};
    row.Data_Source_Section = "DIPS";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TStrike_Dip_Map_Compiler map(Run.Command, Context.Grid);
        if (Context.External_Source) map.External_Columns = Context.Columns;
        map.Zb2D = Run.Zb2D.get();
        return map.ProcessMe();
    };
    return row;
}

TCommand_Row Table_To_Polygon_Row()
{
    TCommand_Row row;
    row.Commands = {1012};
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        Table_To_Polygon_Table(Context.Grid);
        return true;
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Symbol_Map_Row());
    Registry.Register(Strike_Dip_Map_Row());
    Registry.Register(Table_To_Polygon_Row());
}

}  // namespace Symbol_Map_Commands
