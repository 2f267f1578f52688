#include "compilers/solid/Solid_Grid_Rows.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/solid/Solid_Depth_Fade.h"
#include "compilers/solid/Solid_To_Grids.h"
#include "settings/Settings.h"

#include <string>
#include <utility>
#include <vector>

void Add_Solid_Grid_Rows(TCommand_Registry& Registry)
{
    TCommand_Row plans;
    plans.Commands = {77, 150, 233, 342, 362, 441, 446, 509, 758, 786, 997};
    plans.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Plan_Map(); };
    plans.Output_Files = [](const TMaster_Compiler& Run) {
        std::vector<std::string> files;
        if (Run.Command == 441 || Run.Command == 997)
            files.push_back(Read_Opt_Filename("LITH_ISOPACH_2D", "OUTPUT_GRID", ""));
        return files;
    };
    Registry.Register(std::move(plans));

    TCommand_Row slabs;
    slabs.Commands = {682};
    slabs.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run_Solid_To_Grids(Run.SuperGrid, Run.Output_Page_Control);
    };
    Registry.Register(std::move(slabs));

    TCommand_Row solids;
    solids.Commands = {918};
    solids.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TSolids_2_Grids_Compiler compiler(918, Run.SuperGrid, false);
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(solids));

    TCommand_Row zones;
    zones.Commands = {687};
    zones.Data_Source_Section = "SOLID2ZONES";
    zones.Loader = TData_Source_Loader::Command_Columns;
    zones.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        TSolid_To_Zones compiler(687, Context.Grid, false);
        if (Context.External_Source) compiler.External_Columns = Context.Columns;
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(zones));

    Add_Solid_Depth_Fade_Rows(Registry);
}
