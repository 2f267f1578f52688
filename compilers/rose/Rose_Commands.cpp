#include "compilers/rose/Rose_Commands.h"

#include "compilers/rose/Rose_Master_Object.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <functional>

namespace Rose_Commands {
namespace {

// A chart row: the object gets the datasheet and the prepared chart, then runs Operation.
TCommand_Row Chart_Row(int Command, std::function<bool(Rose_Master_Object&)> Operation)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {0};
    row.Body = [Operation = std::move(Operation)](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        Rose_Master_Object rose;
        rose.SuperGrid = Context.Grid;
        rose.Zb2D = Run.Zb2D.get();
        return Operation(rose);
    };
    return row;
}

TCommand_Row Map_Row()
{
    TCommand_Row row;
    row.Commands = {602};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb2D) return false;
        Rose_Master_Object rose;
        rose.Zb2D_Map = Run.Zb2D.get();
        return rose.Rose_Map();
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Chart_Row(87, [](Rose_Master_Object& r) { return r.Rose_Diagram_From_Bearings(); }));
    Registry.Register(Chart_Row(840, [](Rose_Master_Object& r) { return r.Rose_Diagram_From_Endpoints(); }));
    Registry.Register(Chart_Row(265, [](Rose_Master_Object& r) {
        return r.Rose_Diagram_From_Grid(Read_Opt_Filename("GRID_2_ROSE", "INPUT_GRID", ""),
                                        Read_Opt_Bool("GENERAL", "DIP_DIRECTION", false),
                                        Read_Opt_Float("GRID_2_ROSE", "MINIMUM_SLOPE", 0.0));
    }));
    Registry.Register(Chart_Row(467, [](Rose_Master_Object& r) { return r.Rose_Diagram_From_Logs(); }));
    Registry.Register(Map_Row());
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Rose_Commands
