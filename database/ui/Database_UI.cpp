#include "database/ui/Database_UI.h"

#include "database/NewProjectWizard.h"
#include "database/ui/IniSelectionForm.h"
#include "database/ui/NewProjectWizardForm.h"

void Install_Database_UI()
{
    Set_New_Project_Wizard_Window(Show_New_Project_Wizard);
    INI_Selection_Window() = Show_INI_Selection_Window;
}
