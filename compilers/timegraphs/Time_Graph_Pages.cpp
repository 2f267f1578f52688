// The option pages, feature flags and input columns of the Time Graph commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/timegraphs/Time_Graph_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Time_Graph_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({117}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROGRAPH"},
        {.Title = "Diagram Options", .Frame = F_Hydrograph},
        {.Title = "Billboard Dimensions", .Frame = F_Billboard},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });
    Registry.Declare_Pages({118}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROGRAPH"},
        {.Title = "Diagram Options", .Frame = F_Hydrograph},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({119}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROGRAPH"},
        {.Title = "Diagram Options", .Frame = F_Hydrograph},
        {.Title = "Diagram Position", .Frame = F_Callout},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({127}, {
        {.Title = "Borehole", .Frame = F_Borehole_ID},
        {.Title = "Tracks", .Frame = F_Time_Graph1},
        {.Title = "Dimensions", .Frame = F_Time_Graph2},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({128}, {
        {.Title = "Tracks", .Frame = F_Time_Graph1},
        {.Title = "Dimensions", .Frame = F_Time_Graph2},
        {.Title = "Offsets", .Frame = F_Callout},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({333}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "HYDROGRAPH"},
        {.Title = "Hydrograph Options", .Frame = F_Hydrograph},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({783}, {
        {.Title = "Tracks", .Frame = F_Time_Graph1},
        {.Title = "Dimensions", .Frame = F_Time_Graph2},
        {.Title = "Billboard", .Frame = F_Billboard},
        Method_Entry(TPage_Method::Add_KMZ_Options),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({118, 127, 333}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({119, 128}, No_Keys);

    Registry.Declare_Columns({117, 118, 119}, {.Columns = {
        .Section = "HYDROGRAPH",
        .Keys = {"DATE_COLUMN", "D1_COLUMN"},
        .Titles = {"Date", "Precipitation"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({333}, {.Columns = {
        .Section = "HYDROGRAPH",
        .Keys = {"DATE_COLUMN", "D1_COLUMN", "D2_COLUMN"},
        .Titles = {"Date", "Precipitation", "Water Level"},
        .Required_Count = 3,
    }});
}

}  // namespace Time_Graph_Commands
