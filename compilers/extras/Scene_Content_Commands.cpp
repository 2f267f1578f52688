#include "compilers/extras/Scene_Content_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/extras/Points_3D.h"

#include <utility>

namespace Scene_Content_Commands {

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row points;
    points.Commands = {540};
    points.Outputs = {2};
    points.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TGU_Points3D compiler(Context.Grid);
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(points));
}

}  // namespace Scene_Content_Commands
