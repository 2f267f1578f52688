// The option pages, feature flags and input columns of the Symbol Map commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "commands/Command_Columns.h"
#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Symbol_Map_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({89}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIVAR"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Title = "Diagram Options", .Frame = F_Barchart_Map},
        {.Title = "Automatic Offset", .Tab_Type = 1, .Primary = "AUTO_OFFSET", .Secondary = "ACTIVE",
         .Frame = F_Auto_Offset},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({134}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIVAR"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Title = "Diagram Options", .Frame = F_Burst_Map},
        {.Title = "Automatic Offset", .Tab_Type = 1, .Primary = "AUTO_OFFSET", .Secondary = "ACTIVE",
         .Frame = F_Auto_Offset},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({188}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "DIPS"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Map Options", .Frame = F_Strike_Dip_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({531}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIVAR"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Diagram Options", .Frame = M_Pie_Map},
        {.Title = "Automatic Offset", .Tab_Type = 1, .Primary = "AUTO_OFFSET", .Secondary = "ACTIVE",
         .Frame = F_Auto_Offset},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({738}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIVAR"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Diagram Options", .Frame = M_Spider_Map},
        {.Title = "Automatic Offset", .Tab_Type = 1, .Primary = "AUTO_OFFSET", .Secondary = "ACTIVE",
         .Frame = F_Auto_Offset},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({777}, {
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Symbol Options", .Frame = M_Symbol_Options},
        Method_Entry(TPage_Method::Add_Map_Options, TOmit_Condition::Omit_Off),
    });
    Registry.Declare_Pages({1012}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "TY_TO_POLY"},
        {.Title = "Output", .Primary = "POLYGON_TABLE", .Secondary = "NAME", .Frame = F_Single_Table},
    });
    Registry.Declare_Pages({1018}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MULTIVAR"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Diagram Options", .Frame = M_RadialGram_Map},
        {.Title = "Automatic Offset", .Tab_Type = 1, .Primary = "AUTO_OFFSET", .Secondary = "ACTIVE",
         .Frame = F_Auto_Offset},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({1019}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SPINDLEGRAM"},
        {.Title = "Components", .Frame = F_MultiVar_Columns},
        {.Title = "Diagram Options", .Frame = F_SpindleGram},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({1053}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "CIRCLEGRAM"},
        {.Title = "Options", .Frame = F_CircleGram},
        Method_Entry(TPage_Method::Add_Chart_Options),
    });
    Registry.Declare_Pages({1083}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "WINDROSE"},
        {.Title = "Diagram Options", .Frame = F_Wind_Rose},
        Method_Entry(TPage_Method::Add_Map_Options),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({89}, Map_Extras | No_Keys | Multivar_Point_Map | XY_Column_Page);
    Registry.Declare_Features({134, 531, 738, 1018},
        Map_Extras | No_Keys | Multivar_Point_Map | Symbol_Key | XY_Column_Page);
    Registry.Declare_Features({188}, Map_Extras | No_Keys | Azimuth_Convention | Dip_Point_Map);
    Registry.Declare_Features({777}, Map_Extras | No_Keys | Color_Key);
    Registry.Declare_Features({1019}, Scene_Extras | XY_Column_Page);
    Registry.Declare_Features({1053}, Column_Page | Not_Searchable);
    Registry.Declare_Features({1083}, Map_Extras | Symbol_Key);

    Registry.Declare_Columns({89, 134, 738}, {.Columns = Multivariate_Columns("MULTIVAR", {}, {})});
    Registry.Declare_Columns({188}, {.Columns = {
        .Section = "DIPS",
        .Keys = {"X_COLUMN", "Y_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "COLOR_COLUMN"},
        .Titles = {"X (Easting)", "Y (Northing)", "Direction", "Dip", "Color"},
        .XY_Count = 2, .Required_Count = 4,
    }});
    Registry.Declare_Columns({531}, {.Columns = Multivariate_Columns("MULTIVAR", {"LOCATION_COLUMN", "SIZE_COLUMN"},
        {"Layer Name", "Size"})});
    Registry.Declare_Columns({1012}, {.Kind = uimXY});
    Registry.Declare_Columns({1018}, {.Columns = Multivariate_Columns("MULTIVAR", {"LAYER_NAME_COLUMN"},
        {"Layer Name"})});
    Registry.Declare_Columns({1019}, {.Columns = Multivariate_Columns("SPINDLEGRAM", {"SAMPLE_ID_COLUMN"},
        {"Sample ID"})});
    Registry.Declare_Columns({1053}, {.Columns = {
        .Section = "CIRCLEGRAM",
        .Keys = {"CAPTION", "RADIUS_1", "RADIUS_2", "FILL_COLOR", "AZI_1", "AZI_2", "AZIMUTH_OFFSET",
            "RADIUS_OFFSET"},
        .Titles = {"Caption", "Minimum Radius", "Maximum Radius", "Fill Color", "Minimum Azimuth", "Maximum Azimuth",
            "Azimuth Offset", "Radius Offset"},
        .Required_Count = 8,
    }});
    Registry.Declare_Columns({1083}, {.Columns = {
        .Section = "WINDROSE",
        .Keys = {"ID_COLUMN", "DIRECTION_COLUMN", "SPEED_COLUMN", "X_COLUMN", "Y_COLUMN"},
        .Titles = {"Station ID", "Direction", "Speed", "X (optional)", "Y (optional)"},
        .Required_Count = 3,
    }});
}

}  // namespace Symbol_Map_Commands
