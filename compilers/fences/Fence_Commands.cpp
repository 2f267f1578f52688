#include "compilers/fences/Fence_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Data_Source.h"
#include "commands/Command_Features.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/fences/Fence_Compiler.h"
#include "compilers/common/LocMap_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <utility>

namespace Fence_Commands {

void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Fence_Diagram = [](TMaster_Compiler& Run) {
        const TLayerTrackType layers = Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
        std::unique_ptr<TSuperGrid> grid_list;
        std::vector<int> columns;
        const int source = Read_Opt_Int("GRIDS_TO_STRAT", "DATA_SOURCE", 0);
        if (Run.Command == 312 && (source == 1 || source == 2) &&
            !Load_Command_Data_Source(Run.Command, "GRIDS_TO_STRAT", grid_list, columns))
            return false;
        Run.Prepare_Output(2);
        if (!Run.Zb3D) return false;
        bool ok = false;
        {
            TMake_Fence_Object fence(layers, Run.Zb3D.get(), Run.SuperGrid);
            fence.External_Grid_List = grid_list.get();
            fence.External_Columns = columns;
            ok = fence.Process(static_cast<std::uint32_t>(Run.Command)) && Run.Finish_Output(2);
        }
        if (!ok) return false;
        if (Read_Opt_Bool("EXTRAS", "2D_SLICE_MAP", false) && Command_Has_Companion_Location_Map(Run.Command)) {
            Run.Zb2D.reset();
            ok = Make_Index_Map(Run.Zb2D, mtFence, Run.Command, Run.SuperGrid) &&
                 Run.Finalize_2D_Diagram(Run.Root_Name() + "_LOCMAP");
        }
        return ok;
    };
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {76, 149, 232, 289, 312, 339, 440, 505, 698, 755, 767, 784};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Fence_Diagram(); };
    Registry.Register(std::move(row));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Executor_Services(*Family.Executor);
}

}  // namespace Fence_Commands
