#include "compilers/infrastructure/Infrastructure_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/infrastructure/Infrastructure_Drawers.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <utility>

bool Add_3D_Infrastructure(Zb3D_Object& Scene)
{
    TInfrastructure_3D_Compiler compiler;
    compiler.Zb3D = &Scene;
    return compiler.Compile(Read_Opt_Filename("3D_INFRASTRUCTURE", "INPUT", ""),
                            Read_Opt_Bool("3D_INFRASTRUCTURE", "PLOT_LABELS", false));
}

namespace Infrastructure_Commands {

void Install_Extra_Compilers()
{
    Set_Diagram_Extra(TDiagram_Extra::Infrastructure_Map, [](const TDiagram_Extra_Request& Request) {
        if (!Request.Diagram) return false;
        TInfrastructure_Map_Compiler compiler;
        compiler.Zb2D = Request.Diagram;
        return compiler.Compile(Read_Opt_Filename("MAP_INFRASTRUCTURE", "INPUT", ""),
                                Read_Opt_Bool("MAP_INFRASTRUCTURE", "FILL_2D_OBJECTS", false),
                                Read_Opt_Bool("MAP_INFRASTRUCTURE", "PLOT_LABELS", false));
    });
    Set_Scene_Extra(TScene_Extra::Infrastructure,
                    [](Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Infrastructure(Scene); });
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row scene;
    scene.Commands = {357};
    scene.Outputs = {2};
    scene.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb3D && Add_3D_Infrastructure(*Run.Zb3D); };
    Registry.Register(std::move(scene));

    TCommand_Row map;
    map.Commands = {358};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb2D && Add_Infrastructure_Map(*Run.Zb2D); };
    Registry.Register(std::move(map));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Extra_Compilers();
}

}  // namespace Infrastructure_Commands
