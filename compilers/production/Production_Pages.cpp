// The option pages, feature flags and input columns of the Production commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/production/Production_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Production_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({545}, {
        {.Title = "3D Spindle Options", .Frame = F_Production_3D},
        {.Title = "Stratigraphy Filter", .Tab_Type = 1, .Primary = "PRODUCTION", .Secondary = "STRAT_FILTER",
         .Frame = F_Strat_Unit},
        {.Title = "BOE Conversion", .Frame = F_Single_Real, .Parameter = "BOE"},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({546}, {
        {.Title = "Graph Type", .Frame = F_Production_Graph},
        {.Title = "Stratigraphy Filter", .Tab_Type = 1, .Primary = "PRODUCTION", .Secondary = "STRAT_FILTER",
         .Frame = F_Strat_Unit},
        {.Title = "BOE Conversion", .Frame = F_Single_Real, .Parameter = "BOE"},
        {.Title = "Billboard Dimensions", .Frame = F_Billboard},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({547}, {
        {.Title = "Graph Type", .Frame = F_Production_Graph},
        {.Title = "Stratigraphy Filter", .Tab_Type = 1, .Primary = "PRODUCTION", .Secondary = "STRAT_FILTER",
         .Frame = F_Strat_Unit},
        {.Title = "BOE Conversion", .Frame = F_Single_Real, .Parameter = "BOE"},
        {.Title = "Dimensions && Colors", .Frame = F_Production_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({548}, {
        {.Title = "Borehole", .Frame = F_Borehole_ID},
        {.Title = "Graph Type", .Frame = F_Production_Graph},
        {.Title = "Stratigraphy Filter", .Tab_Type = 1, .Primary = "PRODUCTION", .Secondary = "STRAT_FILTER",
         .Frame = F_Strat_Unit},
        {.Title = "BOE Conversion", .Frame = F_Single_Real, .Parameter = "BOE"},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({549}, {
        {.Title = "Symbols && Legend", .Frame = F_Production_Prop_Map},
        {.Title = "Stratigraphy Filter", .Tab_Type = 1, .Primary = "PRODUCTION", .Secondary = "STRAT_FILTER",
         .Frame = F_Strat_Unit},
        {.Title = "BOE Conversion", .Frame = F_Single_Real, .Parameter = "BOE"},
        Method_Entry(TPage_Method::Add_Map_Options),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({545, 546, 547, 549}, No_Exact_Time_Filter);
    Registry.Declare_Features({548}, No_North_Arrow | No_Scale_Bar | No_Exact_Time_Filter);
}

}  // namespace Production_Commands
