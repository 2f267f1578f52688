// The option pages, feature flags and input columns of the Traverse commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/traverse/Traverse_Commands.h"

#include "commands/Command_Columns.h"
#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Traverse_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({423}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LEASE_AREA"},
        {.Title = "Lease Area", .Frame = F_Lease_Area},
    });
    Registry.Declare_Pages({482}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "MOVEMENT"},
    });
    Registry.Declare_Pages({672}, {
        {.Title = "Point Data", .Frame = F_ShotPoints},
        {.Title = "Output Columns", .Frame = F_XY_Columns, .Parameter = "SHOTPOINTS"},
    });
    Registry.Declare_Pages({772}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SURVEY"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Map Options", .Frame = F_Survey_2_Map},
        Method_Entry(TPage_Method::Add_Map_Options),
    });
    Registry.Declare_Pages({773}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SURVEY"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Diagram Options", .Frame = F_Survey_Panels},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({774}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SURVEY"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Diagram Options", .Frame = F_Survey_2_Tubes},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({775}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SURVEY"},
        {.Title = "Directionality", .Frame = F_Directionality},
        Method_Entry(TPage_Method::Add_Ledger_Options),
    });
    Registry.Declare_Pages({776}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "SURVEY"},
        {.Title = "Directionality", .Frame = F_Directionality},
        {.Title = "Diagram Options", .Frame = F_Survey_2_Diagram},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({841}, {
        {.Title = "Options", .Frame = F_XY_Setup},
    });
    Registry.Declare_Pages({1048}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "LINESURVEY2XYZ"},
        {.Title = "Main Options", .Frame = F_Line_Survey_2_XYZ},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Output Options", .Frame = M_Ledger_Output},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({423, 482, 841}, Column_Page);
    Registry.Declare_Features({772}, Map_Extras | No_Keys | Azimuth_Convention | Inclination_Convention);
    Registry.Declare_Features({773, 774, 776}, Scene_Extras | Azimuth_Convention | Inclination_Convention);
    Registry.Declare_Features({775}, Azimuth_Convention | Inclination_Convention);

    Registry.Declare_Columns({423}, {.Columns = {
        .Section = "LEASE_AREA",
        .Keys = {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN"},
        .Titles = {"Meridian", "Range", "Township", "Section", "Legal Description"},
        .Required_Count = 5,
    }});
    Registry.Declare_Columns({482}, {.Columns = {
        .Section = "MOVEMENT",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "DATE_1_COLUMN",
            "DATE_2_COLUMN"},
        .Titles = {"X1", "Y1", "X2", "Y2", "Z1", "Z2", "Date 1", "Date 2"},
        .XY_Count = 4, .Z_Count = 2, .Required_Count = 8,
    }});
    Registry.Declare_Columns({772, 775, 776}, {.Columns = Survey_Columns({}, {})});
    Registry.Declare_Columns({773}, {.Columns = Survey_Columns(
        {"PANEL_POINT_1_COLUMN", "PANEL_POINT_2_COLUMN", "PANEL_POINT_3_COLUMN", "PANEL_POINT_4_COLUMN"},
        {"Panel Point 1", "Panel Point 2", "Panel Point 3", "Panel Point 4"})});
    Registry.Declare_Columns({774}, {.Columns = Survey_Columns(
        {"INITIAL_RADIUS_COLUMN", "FINAL_RADIUS_COLUMN", "COLOR_COLUMN"},
        {"Initial Radius", "Final Radius", "Color"})});
    Registry.Declare_Columns({1048}, {.Columns = {
        .Section = "LINESURVEY2XYZ",
        .Keys = {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "LINE_ID_COLUMN", "RESISTIVITY_COLUMN",
            "POLYGON_COLUMN"},
        .Titles = {"Start Easting", "Start Northing", "End Easting", "End Northing", "Line ID",
            "Resistivity Datasheet", "Clipping Polygon Datasheet"},
        .XY_Count = 4, .Required_Count = 6,
    }});
}

}  // namespace Traverse_Commands
