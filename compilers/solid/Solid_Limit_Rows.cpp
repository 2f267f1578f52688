#include "compilers/solid/Solid_Limit_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Depth_2_Target.h"
#include "compilers/solid/Easement.h"
#include "compilers/solid/Faults_2_Solid.h"
#include "compilers/solid/Solid_Fade.h"
#include "compilers/solid/Solid_Output_Row.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

void Add_Solid_Limit_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Solid_Output_Row(
        930, "DEPTH_TO_TARGET", Fixed_Key("OUTPUT_GRID"),
        [](TCommand_Context&) { return TDepth_2_Target_Compiler().Process(); }, false));
    Registry.Register(Solid_Output_Row(
        220, "FAULTMOD",
        [] { return std::string(Read_Opt_Bool("FAULTMOD", "CREATE_NEW_SOLID", false) ? "OUTPUT_SOLID" : "INPUT_SOLID"); },
        [](TCommand_Context&) { return TFaults_2_Solid_Compiler().Process(); }));
    Registry.Register(Solid_Output_Row(985, "SOLID_FADE", Fixed_Key("OUTPUT_FILE"),
                                       [](TCommand_Context&) { return TSolid_Fade_Compiler().Process(); }));
    Registry.Register(Solid_Output_Row(455, "EASEMENT", Fixed_Key("FINAL_SOLID_MODEL"),
                                       [](TCommand_Context&) { return Run_Easement(); }));
}
