// The option pages, feature flags and input columns of the Striplog 3D commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "compilers/striplog3d/Striplog_3D_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Striplog_3D_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({460}, {
        {.Title = "Borehole ID", .Frame = F_Borehole_ID},
        {.Title = "XYZ Clipping", .Tab_Type = 1, .Primary = "XYZ_CLIP", .Secondary = "ACTIVE",
         .Frame = F_XYZ_Clipping, .Own_Parameter = true},
        Method_Entry(TPage_Method::Add_3D_Options),
    });
    Registry.Declare_Pages({469}, {
        {.Title = "XYZ Clipping", .Tab_Type = 1, .Primary = "XYZ_CLIP", .Secondary = "ACTIVE",
         .Frame = F_XYZ_Clipping, .Own_Parameter = true},
        Method_Entry(TPage_Method::Add_3D_Options, TOmit_Condition::Omit_Off),
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({460}, Profile_Options | No_3D_Group_Name | No_3D_Model_Legend | No_3D_Logs);
    Registry.Declare_Features({469}, Scene_Extras | No_3D_Model_Legend | No_3D_Logs);
}

}  // namespace Striplog_3D_Commands
