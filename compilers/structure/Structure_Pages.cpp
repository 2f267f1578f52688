// The option pages, feature flags and input columns of the Structure commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/structure/Structure_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Structure_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({90}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "BETA_INTERSECTIONS"},
        {.Title = "Directionality", .Frame = F_Directionality},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({91}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "BETA_PAIRS"},
        {.Title = "Directionality", .Frame = F_Directionality},
    });
    Registry.Declare_Pages({161}, {
        {.Title = "Contour 3 Points", .Frame = F_Contour_3_Points},
        {.Title = "-", .Frame = F_Empty},
        {.Title = "Output Options", .Frame = F_Output_2D},
    });
    Registry.Declare_Pages({273}, {
        {.Title = "Grid ? Stereonet", .Frame = F_Grid_2_Stereonet},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({468}, {
        {.Title = "Stereonet", .Frame = F_Logs_2_Stereonet},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({603}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "ROTATE_PLANES"},
        {.Title = "Rotate Planes", .Frame = F_Rotate_Planes},
    });
    Registry.Declare_Pages({743}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "STEREO"},
        {.Title = "Stereonet", .Frame = F_Stereo},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({744}, {
        {.Title = "Stereonet", .Frame = F_Stereo},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({768}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "STRIKE_TO_DIPDIR"},
    });
    Registry.Declare_Pages({800}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "3POINT"},
        {.Title = "Three Points ? Dip Direction", .Frame = F_Dip_Direction},
    });
    Registry.Declare_Pages({1017}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "STEREO_3D"},
        {.Title = "Input Directionality", .Frame = F_Directionality},
        {.Title = "Diagram Options", .Frame = F_Stereo_3D},
        {.Title = "Contour Colors", .Frame = F_Palette, .Parameter = "MODPLOT"},
        {.Title = "Output Options", .Frame = F_Output_3D},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({90, 91}, Azimuth_Convention);
    Registry.Declare_Features({161},
        Map_Extras | No_2D_Fault_Map | No_2D_Border | No_2D_Boremap | No_2D_Infra_Map | No_2D_Axis_Labels |
        No_2D_Files | No_2D_Peripherals | No_2D_Polygons | No_2D_PLS_Map | No_Slice_Peripherals | No_Slice_Border);
    Registry.Declare_Features({273}, No_Keys | No_North_Arrow | No_Scale_Bar | Color_Key);
    Registry.Declare_Features({468}, No_Keys | No_North_Arrow | No_Scale_Bar);
    Registry.Declare_Features({743},
        No_Keys | No_North_Arrow | No_Scale_Bar | Color_Key | No_Grid_Cells | Azimuth_Convention |
        No_Contour_Smoothing);
    Registry.Declare_Features({744}, No_Keys);
    Registry.Declare_Features({800}, Column_Page);
    Registry.Declare_Features({1017}, Azimuth_Convention | No_3D_Extras | Inclination_Convention);

    Registry.Declare_Columns({90}, {.Columns = {
        .Section = "BETA_INTERSECTIONS",
        .Keys = {"DIR_COLUMN", "DIP_COLUMN"},
        .Titles = {"Direction", "Dip"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({91}, {.Columns = {
        .Section = "BETA_PAIRS",
        .Keys = {"DIR_1_COLUMN", "DIP_1_COLUMN", "DIR_2_COLUMN", "DIP_2_COLUMN"},
        .Titles = {"Direction 1", "Dip 1", "Direction 2", "Dip 2"},
        .Required_Count = 4,
    }});
    Registry.Declare_Columns({603}, {.Columns = {
        .Section = "ROTATE_PLANES",
        .Keys = {"INPUT_DIRECTION_COLUMN", "INPUT_DIP_COLUMN"},
        .Titles = {"Direction", "Dip"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({743}, {.Columns = {
        .Section = "STEREO",
        .Keys = {"STRIKE_COLUMN", "DIP_COLUMN", "RAKE_COLUMN"},
        .Titles = {"Direction", "Dip", "Rake Angle"},
        .Required_Count = 2,
    }});
    Registry.Declare_Columns({768}, {.Kind = uimValue});
    Registry.Declare_Columns({800}, {.Columns = {
        .Section = "3POINT",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "Z1_COLUMN",
            "Z2_COLUMN", "Z3_COLUMN"},
        .Titles = {"X1", "Y1", "X2", "Y2", "X3", "Y3", "Z1", "Z2", "Z3"},
        .XY_Count = 6, .Z_Count = 3, .Required_Count = 9,
    }});
    Registry.Declare_Columns({1017}, {.Columns = {
        .Section = "STEREO_3D",
        .Keys = {"DIRECTION_COLUMN", "DIP_COLUMN"},
        .Titles = {"Dip Direction", "Dip Angle"},
        .Required_Count = 2,
    }});
}

}  // namespace Structure_Commands
