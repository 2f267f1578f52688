/*
 * Connects the fault and peripheral drawing to the rest of the program by three routes: command
 * rows, executor services and the extras that diagrams and scenes can call up. Register_Family is
 * the entry point; it fills the registry each time and sets the other two when the family is being
 * installed. The routes share the same drawing functions, so a change to one of those shows in all
 * that use it.
 */
#include "compilers/mapcontent/Map_Content_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Peri2D_Compiler.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/mapcontent/Fault_Map.h"
#include "compilers/mapcontent/Faults_3D.h"
#include "compilers/mapcontent/Peripherals_Upgrade.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "commands/Family_Registrar.h"
#include "Zembra3D/Zb3D_Object.h"

#include <utility>

namespace Map_Content_Commands {

void Install_Extra_Compilers()
{
    Set_Peripherals_Version_Check(Upgrade_Peripherals_Settings);
    Set_Diagram_Extra(TDiagram_Extra::Fault_Map, [](const TDiagram_Extra_Request& Request) {
        if (!Request.Diagram) return false;
        TFault_Map_Compiler compiler;
        compiler.Zb2D = Request.Diagram;
        // The request is applied after the constructor has read the settings, so it wins. The grid
        // name is replaced even by an empty one, whereas a negative clip type means that the
        // setting stays.
        compiler.Grid_Name = Request.Grid_Name;
        if (Request.Vertical_Clip_Type >= 0) compiler.Vertical_Clip_Type = Request.Vertical_Clip_Type;
        compiler.Reuse_Existing_Segments = Request.Reuse_Existing_Segments;
        return compiler.Process();
    });
    Set_Diagram_Extra(TDiagram_Extra::Peripherals, [](const TDiagram_Extra_Request& Request) {
        if (!Request.Diagram) return false;
        TPeri2D_Compiler compiler;
        compiler.Zb2D = Request.Diagram;
        // A request without a section falls back to the PERI2D settings.
        compiler.Primary = Request.Section.empty() ? std::string("PERI2D") : Request.Section;
        return compiler.Process(Request.Command);
    });
    // The range runs from 0 to the largest int, so no fault with a non-negative id is left out.
    // The other two arguments of the extra are not used.
    Set_Scene_Extra(TScene_Extra::Faults,
                    [](Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Faults(Scene, 0, 2147483647); });
}

void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Add_Fault_Map = [](Zb2D_Object& Map, int Command) { return Add_Fault_Map(Map, Command); };
    Services.Add_3D_Faults = Add_3D_Faults;
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row faults;
    faults.Commands = {874};
    faults.Outputs = {5};
    // The diagram is tested before it is dereferenced; without one the command fails instead of
    // crashing.
    faults.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb2D && Add_Fault_Map(*Run.Zb2D, Run.Command); };
    Registry.Register(std::move(faults));

    TCommand_Row faults_3d;
    faults_3d.Commands = {217};
    faults_3d.Outputs = {2};
    faults_3d.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Zb3D && Add_3D_Faults(*Run.Zb3D, 0, 2147483647);
    };
    Registry.Register(std::move(faults_3d));

    TCommand_Row test;
    test.Commands = {1044};
    test.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        // This row declares no Outputs, unlike the two above, so the body prepares its diagram
        // itself and must do so before testing Zb2D.
        Run.Prepare_Output(5);
        if (!Run.Zb2D) return false;
        Rectangle_Type square{};
        square.X_Min = 0, square.Y_Min = 0, square.X_Max = 100, square.Y_Max = 100;
        TZbObjectFactory::Save_Rectangle(Run.Zb2D.get(), 0, Default_LType, square,
                                         {.Fill = true, .Fill_Color = 0xFF0000, .Pattern_Size = 1.0});
        // The result is kept and joined in after finalizing, so the diagram is finished with its
        // red square even when the peripherals could not be added.
        const bool added = Add_Peripherals(*Run.Zb2D, Run.Command, "PERI2D");
        return Run.Finalize_2D_Diagram(Run.Root_Name()) && added;
    };
    Registry.Register(std::move(test));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    // Executor is dereferenced only past this check, so a caller that just wants the command rows
    // need not supply one.
    if (!Family.Installing()) return;
    Install_Executor_Services(*Family.Executor);
    Install_Extra_Compilers();
}

}  // namespace Map_Content_Commands
