#include "Frames/ui/Frames_UI.h"

#include "Frames/Menu_Dialogs.h"

void Install_Frames_UI()
{
    // The type-table editors, the table editor, the character-code picker and the font
    // dialogs are installed by the units that build them; their hooks report until then that
    // they are not built yet.
}
