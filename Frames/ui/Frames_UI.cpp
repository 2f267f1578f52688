#include "Frames/ui/Frames_UI.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Dropped_File_Window.h"
#include "Frames/ui/Font_Dialogs.h"

void Install_Frames_UI()
{
    // The type-table editors, the table editor and the character-code picker are installed by
    // the units that build them; their hooks report until then that they are not built yet.
    TMenu_Dialogs dialogs = Menu_Dialogs();
    dialogs.Edit_Font2D = [](std::string& Font_Text, bool With_Angle) { return Edit_Font2D(Font_Text, With_Angle); };
    dialogs.Edit_Font3D = [](std::string& Font_Text) { return Edit_Font3D(Font_Text); };
    Set_Menu_Dialogs(std::move(dialogs));
    Set_Dropped_File_Window(Run_Dropped_File_Window);
}
