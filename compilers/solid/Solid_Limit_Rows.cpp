#include "compilers/solid/Solid_Limit_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Depth_2_Target.h"
#include "compilers/solid/Easement.h"
#include "compilers/solid/Faults_2_Solid.h"
#include "compilers/solid/Solid_Fade.h"
#include "settings/Settings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A row that runs Work, then shows Section Key() through Show; a step's exception fails the run
// with its text.
TCommand_Row Output_Row(int Command, const char* Section, std::function<std::string()> Key, std::function<bool()> Work,
                        bool Solid)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section, Key, Work, Solid](TMaster_Compiler& Run, TCommand_Context&) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = Work(); }) || !ok) return false;
        return Solid ? Run.Display_Output_Solid(Section, Key()) : Run.Display_Output_Grid(Section, Key());
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key(), "")};
    };
    return row;
}

std::function<std::string()> Fixed(const char* Key)
{
    return [Key] { return std::string(Key); };
}

}  // namespace

void Add_Solid_Limit_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Output_Row(930, "DEPTH_TO_TARGET", Fixed("OUTPUT_GRID"), [] {
        return TDepth_2_Target_Compiler().Process();
    }, false));
    Registry.Register(Output_Row(
        220, "FAULTMOD",
        [] { return std::string(Read_Opt_Bool("FAULTMOD", "CREATE_NEW_SOLID", false) ? "OUTPUT_SOLID" : "INPUT_SOLID"); },
        [] { return TFaults_2_Solid_Compiler().Process(); }, true));
    Registry.Register(Output_Row(985, "SOLID_FADE", Fixed("OUTPUT_FILE"), [] { return TSolid_Fade_Compiler().Process(); },
                                 true));
    Registry.Register(Output_Row(455, "EASEMENT", Fixed("FINAL_SOLID_MODEL"), [] { return Run_Easement(); }, true));
}
