#include "compilers/striplog3d/Striplog_3D_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/striplog3d/Striplog3DCompiler.h"
#include "commands/Family_Registrar.h"
#include "compilers/striplog3d/Track_Limits.h"

#include <utility>

namespace Striplog_3D_Commands {

void Install_Extra_Compilers()
{
    Set_Scene_Extra(TScene_Extra::Strip_Logs,
                    [](Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Striplogs(Scene, true); });
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row single;
    single.Commands = {460};
    single.Outputs = {2};
    single.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TStriplog_3D_Compiler compiler;
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.Plot_Single_Log();
    };
    Registry.Register(std::move(single));

    TCommand_Row all;
    all.Commands = {469};
    all.Outputs = {2};
    all.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (Run.Zb3D) return Add_3D_Striplogs(*Run.Zb3D, false);
        TStriplog_3D_Compiler compiler;
        return compiler.Plot_All_Logs(false);
    };
    Registry.Register(std::move(all));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Extra_Compilers();
    // Automatic scales of 3D strip-log data columns read their limits from the borehole database.
    Set_Track_Limits_Reader(Read_Track_Limits);
}

}  // namespace Striplog_3D_Commands
