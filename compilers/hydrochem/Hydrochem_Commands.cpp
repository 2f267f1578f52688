#include "compilers/hydrochem/Hydrochem_Commands.h"

#include "compilers/hydrochem/Durov_Compiler.h"
#include "compilers/hydrochem/Ion_Reports.h"
#include "compilers/hydrochem/Piper_Compiler.h"
#include "compilers/hydrochem/Schoeller_Compiler.h"
#include "compilers/hydrochem/Stiff_Compiler.h"
#include "compilers/hydrochem/Stiff_Map_Compiler.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "plot2d/Diagram.h"
#include "commands/Family_Registrar.h"

#include <utility>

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

// Command 200: the executor finishes the chart only when the diagram was drawn.
TCommand_Row Durov_Row()
{
    TCommand_Row row;
    row.Commands = {200};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TDurov_Compiler durov;
        durov.Zb2D = Run.Zb2D.get();
        durov.SuperGrid = Context.Grid;
        return durov.Process();
    };
    return row;
}

// Command 1024: finished only when Process succeeded and a diagram exists.
TCommand_Row Schoeller_Row()
{
    TCommand_Row row;
    row.Commands = {1024};
    row.Outputs = {0};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TSchoeller_Compiler schoeller;
        schoeller.Zb2D = Run.Zb2D.get();
        schoeller.SuperGrid = Context.Grid;
        return schoeller.Process();
    };
    return row;
}

// Command 745 prepares nothing: every page is a chart of its own, finished as it is drawn.
bool Run_Stiff_Diagrams(TMaster_Compiler& Run, TCommand_Context& Context)
{
    return Draw_Stiff_Pages(Context.Grid, Run);
}

// Command 746: the map is finished only when every diagram was placed.
TCommand_Row Stiff_Map_Row()
{
    TCommand_Row row;
    row.Commands = {746};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TStiff_Map_Compiler map;
        map.Zb2D = Run.Zb2D.get();
        return map.Process(Context.Grid);
    };
    return row;
}

// Commands 361 and 796 write into the datasheet (or the file source) and prepare no output.
TCommand_Row Column_Row(int Command, bool (*Write)(TSuperGrid*))
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Write](TMaster_Compiler&, TCommand_Context& Context) { return Write(Context.Grid); };
    return row;
}

TCommand_Row Report_Row()
{
    TCommand_Row row;
    row.Commands = {921};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Run.Ledger && Build_Ion_Report(Context.Grid, *Run.Ledger);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Piper_Row());
    Registry.Register(Durov_Row());
    Registry.Register(Schoeller_Row());
    TCommand_Row stiff;
    stiff.Commands = {745};
    stiff.Body = Run_Stiff_Diagrams;
    Registry.Register(std::move(stiff));
    Registry.Register(Stiff_Map_Row());
    Registry.Register(Column_Row(361, Write_Ion_Balance_Column));
    Registry.Register(Column_Row(796, Write_TDS_Column));
    Registry.Register(Report_Row());
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Hydrochem_Commands
