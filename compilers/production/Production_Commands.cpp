#include "compilers/production/Production_Commands.h"

#include "compilers/production/Production_Object.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "plot2d/Diagram.h"
#include "settings/Error_List.h"
#include "Zembra3D/Zb3D_Object.h"
#include "commands/Family_Registrar.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Production_Commands {
namespace {

// One command: the object made with the run's command and datasheet, handed the prepared
// output, then the command's method.
TCommand_Row Production_Row(int Command, std::vector<int> Outputs, bool (TProduction_Object::*Method)())
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = std::move(Outputs);
    const bool needs_2d = !row.Outputs.empty() && row.Outputs.front() != 2;
    const bool needs_3d = !row.Outputs.empty() && row.Outputs.front() == 2;
    row.Body = [Method, needs_2d, needs_3d](TMaster_Compiler& Run, TCommand_Context& Context) {
        if ((needs_2d && !Run.Zb2D) || (needs_3d && !Run.Zb3D)) return false;
        // The summary holds this run's lines only: a run that stops before showing it leaves
        // nothing for the next one.
        Error_List_Reset();
        TProduction_Object production(static_cast<std::uint32_t>(Run.Command), Context.Grid);
        production.Zb2D = Run.Zb2D.get();
        production.Zb3D = Run.Zb3D.get();
        const bool done = (production.*Method)();
        if (Error_List()) Error_List_Reset();
        return done;
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Production_Row(545, {2}, &TProduction_Object::Spindle_Diagram));
    Registry.Register(Production_Row(546, {}, &TProduction_Object::GE_Panel_Diagram));
    Registry.Register(Production_Row(547, {5}, &TProduction_Object::Graph_Map));
    Registry.Register(Production_Row(548, {0}, &TProduction_Object::Single_Well_Production_Graph));
    Registry.Register(Production_Row(549, {5}, &TProduction_Object::Proportional_Symbol_Map));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Production_Commands
