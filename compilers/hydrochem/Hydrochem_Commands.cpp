#include "compilers/hydrochem/Hydrochem_Commands.h"

#include "compilers/hydrochem/Ion_Reports.h"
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
    Registry.Register(Column_Row(361, Write_Ion_Balance_Column));
    Registry.Register(Column_Row(796, Write_TDS_Column));
    Registry.Register(Report_Row());
}

}  // namespace Hydrochem_Commands
