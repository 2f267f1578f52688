/*
 * Hands the database layer the functions that show its windows, so its own code can open them
 * through hooks; the settings-file hook is assigned through the reference its accessor returns.
 */
#include "database/ui/Database_UI.h"

#include "database/NewFieldDlg.h"
#include "database/NewProjectWizard.h"
#include "database/OptFieldTemplate.h"
#include "database/OptLocFieldsDlg.h"
#include "database/ui/IniSelectionForm.h"
#include "database/ui/NewFieldForm.h"
#include "database/ui/NewProjectWizardForm.h"
#include "database/ui/OptFieldTemplateForm.h"
#include "database/ui/OptLocFieldsForm.h"

void Install_Database_UI()
{
    Set_New_Project_Wizard_Window(Show_New_Project_Wizard);
    INI_Selection_Window() = Show_INI_Selection_Window;
    Set_New_Field_Window(Show_New_Field_Window);
    Set_Opt_Template_Window(Show_Opt_Template_Window);
    Set_Opt_Loc_Fields_Window(Show_Opt_Loc_Fields_Window);
}
