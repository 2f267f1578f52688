// The option pages, feature flags and input columns of the Scene Export commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "commands/Scene_Export_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Scene_Export_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({1092}, {
        {.Title = "Input File", .Primary = "ZB3DTOPNG", .Secondary = "INPUT_FILE", .Frame = F_Input_File,
         .Parameter = "VN3D:Zembra3D"},
        {.Title = "PNG", .Tab_Type = 1, .Primary = "ZB3DTOPNG", .Secondary = "OUTPUT_PNG", .Frame = F_Output_File,
         .Parameter = "PNG:PNG Image", .Tab_Key = "SAVE_PNG"},
        {.Title = "PDF", .Tab_Type = 1, .Primary = "ZB3DTOPNG", .Secondary = "OUTPUT_PDF", .Frame = F_Output_File,
         .Parameter = "PDF:PDF Document", .Tab_Key = "SAVE_PDF"},
        {.Title = "Rendering Options", .Frame = F_Setup_3D, .Parameter = "NO-ANIMATE"},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({1092}, Abstract_Docks_Left);
}

}  // namespace Scene_Export_Commands
