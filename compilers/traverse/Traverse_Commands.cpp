#include "compilers/traverse/Traverse_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/traverse/GU_Survey.h"
#include "commands/Family_Registrar.h"

#include <utility>

namespace Traverse_Commands {
namespace {

// Output kind: 5 map, 2 scene, 4 ledger.
TCommand_Row Survey_Row(int Command, int Output)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {Output};
    row.Data_Source_Section = "SURVEY";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Ledger_Released_On_Failure = Output == 4;
    row.Body = [Output](TMaster_Compiler& Run, TCommand_Context& Context) {
        if ((Output == 5 && !Run.Zb2D) || (Output == 2 && !Run.Zb3D) || (Output == 4 && !Run.Ledger)) return false;
        TGU_Survey survey(Run.Command, Context.Grid);
        if (Context.External_Source) survey.External_Columns = Context.Columns;
        survey.Zb2D = Run.Zb2D.get();
        survey.Zb3D = Run.Zb3D.get();
        survey.Ledger = Run.Ledger;
        return survey.ProcessMe();
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Survey_Row(772, 5));
    Registry.Register(Survey_Row(773, 2));
    Registry.Register(Survey_Row(774, 2));
    Registry.Register(Survey_Row(775, 4));
    Registry.Register(Survey_Row(776, 2));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Traverse_Commands
