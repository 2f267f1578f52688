#include "compilers/solid/Solid_Core_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Math_Compiler.h"
#include "settings/Settings.h"

#include <utility>

namespace {

// A row whose compiler is created with no arguments and then shows Section Key.
template <class TCompiler>
TCommand_Row Solid_Output_Row(int Command, const char* Section, const char* Key)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section, Key](TMaster_Compiler& Run, TCommand_Context&) {
        {
            TCompiler compiler;
            if (!compiler.Process()) return false;
        }
        return Run.Display_Output_Solid(Section, Key);
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key, "")};
    };
    return row;
}

}  // namespace

void Add_Solid_Core_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Solid_Output_Row<TSolid_Grid_Math_Compiler>(975, "SOLID_GRID_MATH", "OUTPUT_SOLID"));
    Registry.Register(Solid_Output_Row<TSolid_Math_Compiler>(979, "SOLIDMATH", "OUTPUT_FILE"));
}
