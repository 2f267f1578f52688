// The option pages, feature flags and input columns of the Rose commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/rose/Rose_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Rose_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({87}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ROSE"},
        {.Title = "Declination", .Frame = F_Directionality},
        {.Title = "Diagram Options", .Frame = F_Rose_Ops},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({265}, {
        {.Title = "Grid Name", .Primary = "GRID_2_ROSE", .Secondary = "INPUT_GRID", .Frame = F_Input_File,
         .Parameter = "GRID:Surface/Terrain Grid"},
        {.Title = "Direction", .Frame = F_Grid_2_Rose, .Parameter = "GRID_2_ROSE"},
        {.Title = "Diagram Options", .Frame = F_Rose_Ops, .Parameter = "GRID_2_ROSE"},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({467}, {
        {.Title = "Diagram Options", .Frame = F_Rose_Ops},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({602}, {
        {.Title = "Diagram Options", .Frame = F_Rose_Ops},
        {.Title = "Dimensions", .Frame = F_Width_Height, .Parameter = "ROSE_MAP"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({840}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ROSE_ENDPOINTS"},
        {.Title = "Declination", .Frame = F_Directionality},
        {.Title = "Diagram Options", .Frame = F_Rose_Ops},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({87, 467, 840}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({265}, No_North_Arrow | No_Scale_Bar);

    Registry.Declare_Columns({87}, {.Kind = uimValue});
    Registry.Declare_Columns({840}, {.Kind = uimLineEndpoints});
}

}  // namespace Rose_Commands
