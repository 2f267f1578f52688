// The option pages, feature flags and input columns of the Well Path commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/wellpath/Well_Path_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Well_Path_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({100}, {
        {.Title = "Borehole ID", .Frame = F_Borehole_ID},
        {.Title = "Resolution", .Frame = F_BoreSurv},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "XYZ List", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "XYZ_LISTING", .Frame = M_Bore_Surv_XYZ},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Plan Map", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "MAKE_2D_PLAN_MAP", .Frame = M_Bore_Surv_Map, .Parameter = "BOREHOLE_SURVEY"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Profiles", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "MAKE_PROFILE", .Frame = M_Bore_Surv_Profiles, .Parameter = "BOREHOLE_SURVEY_PROFILE"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "3D Diagram", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "MAKE_3D_DIAGRAM", .Frame = M_Bore_Surv_3D},
    });
    Registry.Declare_Pages({133}, {
        {.Title = "Data Source", .Frame = F_Universal_Input, .Parameter = "BOREHOLE_SURVEY"},
        {.Title = "Collar && TD", .Frame = F_BoreSurv_Collar_TD},
        {.Title = "Resolution", .Frame = F_BoreSurv},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "XYZ List", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "XYZ_LISTING", .Frame = M_Bore_Surv_XYZ},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Plan Map", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "MAKE_2D_PLAN_MAP", .Frame = M_Bore_Surv_Map, .Parameter = "BOREHOLE_SURVEY"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Profiles", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "MAKE_PROFILE", .Frame = M_Bore_Surv_Profiles, .Parameter = "BOREHOLE_SURVEY_PROFILE"},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "3D Diagram", .Tab_Type = 1, .Primary = "BOREHOLE_SURVEY",
         .Secondary = "MAKE_3D_DIAGRAM", .Frame = M_Bore_Surv_3D},
    });
    Registry.Declare_Pages({996}, {
        {.Title = "Options", .Frame = F_GeoSteer},
        {.Title = "Inclination", .Frame = F_BH_Inclination},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Plan Map", .Tab_Type = 1, .Primary = "GEOSTEER",
         .Secondary = "CREATE_MAP", .Frame = M_Display_Map},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "Vertical Profile", .Tab_Type = 1, .Primary = "GEOSTEER",
         .Secondary = "CREATE_PROFILE", .Frame = M_Extra_Profile_Stuff},
        {.Kind = TPage_Entry_Kind::Manifold_Page, .Title = "3D Diagram", .Tab_Type = 1, .Primary = "GEOSTEER",
         .Secondary = "CREATE_3D", .Frame = M_Display_3D},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({100}, Map_Extras | Scene_Extras | Profile_Options | No_Keys | Survey_Output);
    Registry.Declare_Features({133}, No_Keys | Scene_Points | Survey_Output);
    Registry.Declare_Features({996}, Scene_Extras);

    Registry.Declare_Columns({133}, {.Columns = {
        .Section = "BOREHOLE_SURVEY",
        .Keys = {"DEPTH_COLUMN", "BEARING_COLUMN", "INCLINATION_COLUMN"},
        .Titles = {"Depth", "Bearing", "Inclination"},
        .Z_Count = 1, .Required_Count = 3,
    }});
}

}  // namespace Well_Path_Commands
