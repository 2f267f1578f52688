#include "compilers/solid/Solid_Export_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Dis_Grid.h"
#include "compilers/solid/Lith_MultiMap.h"
#include "compilers/solid/Solid_MultiMap.h"
#include "settings/Settings.h"

#include <string>
#include <vector>

namespace {

// The row answers the export's result, so a file that was not written fails the run.
TCommand_Row Export_Row(int Command, const char* Section, const char* Key, bool (*Export)())
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Export](TMaster_Compiler&, TCommand_Context&) {
        bool ok = false;
        return Run_Guarded_Step([&] { ok = Export(); }) && ok;
    };
    row.Output_Files = [Section, Key](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(Section, Key, "")};
    };
    return row;
}

}  // namespace

void Add_Solid_Export_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Export_Row(327, "GWV_SOLID_TO_MATRIX", "MATRIX_OUTPUT", Run_Solid_To_Matrix));
    Registry.Register(Export_Row(922, "GWV_SOLID_TO_ZONE", "ZONE_OUTPUT", Run_Solid_To_Zones));
    // The multivariate maps of solids (1009) and of the lithology model (443).
    Add_Solid_MultiMap_Rows(Registry);
    Add_Lith_MultiMap_Rows(Registry);
}
