#include "commands/ui/Commands_UI.h"

#include "commands/Error_Windows.h"
#include "commands/ui/Error_Forms.h"

void Install_Commands_UI()
{
    Set_Error_Window_Hook(Run_Error_Form);
    Set_Memory_Warning_Hook(Run_Memory_Warning);
}
