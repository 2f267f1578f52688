// The option pages, feature flags and input columns of the Playlist Project commands, declared beside
// their rows by Register_Commands (numbers that have no row yet are commands not built yet).

#include "commands/Playlist_Project_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Frame_Type_Values.h"

namespace Playlist_Project_Commands {

void Declare_Commands(TCommand_Registry& Registry)
{
    Registry.Declare_Pages({6}, {
        {.Title = "Options", .Frame = F_Replace_Text},
    });
    Registry.Declare_Pages({12}, {
        {.Title = "Project Units", .Frame = F_Set_Units},
    });
    Registry.Declare_Pages({662}, {
        {.Title = "Output File", .Primary = "PROJECT", .Secondary = "DIM_FILE", .Frame = F_Output_File,
         .Parameter = "VNDIM:Dimensions"},
    });
    Registry.Declare_Pages({879}, {
        {.Title = "Input File", .Primary = "SCANTEXT", .Secondary = "INPUT_FILE_NAME", .Frame = F_Input_File,
         .Parameter = "TEXT:Text (ASCII) File"},
    });
    Registry.Declare_Pages({931}, {
        {.Title = "Project Dimensions", .Frame = F_Set_Dimensions},
    });
    Registry.Declare_Pages({932}, {
        {.Title = "Input File", .Primary = "Project", .Secondary = "DIM_FILE", .Frame = F_Input_File,
         .Parameter = "VNDIM:Dimensions"},
    });
    Registry.Declare_Pages({933}, {
        {.Title = "Options", .Frame = F_Subsite},
    });

    using enum TCommand_Feature;
    Registry.Declare_Features({879}, Abstract_Docks_Left | Not_Searchable);
}

}  // namespace Playlist_Project_Commands
