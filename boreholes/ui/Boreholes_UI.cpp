#include "boreholes/ui/Boreholes_UI.h"

#include "boreholes/Borehole_Questions.h"
#include "boreholes/ui/BM.h"
#include "boreholes/ui/BM_Checks.h"
#include "boreholes/ui/BM_Commands.h"
#include "boreholes/ui/BM_Data_Pages.h"
#include "boreholes/ui/BoreholeSelect_Dialog.h"
#include "boreholes/ui/CompositeBob.h"
#include "boreholes/ui/DataEdit_Form.h"
#include "boreholes/ui/FkEditor.h"
#include "boreholes/ui/FkEditor_Imports.h"
#include "boreholes/ui/Location_Page.h"
#include "boreholes/ui/NewTableDlg.h"
#include "boreholes/ui/SelectBoreholes_Commands.h"
#include "boreholes/ui/TabViewDlg.h"

void Install_Boreholes_UI()
{
    Set_Borehole_Select_Window(Show_Borehole_Select_Window);
    Register_Borehole_Manager_Services();
    Register_Composite_Pages();
    Register_BM_Data_Pages();
    Register_Location_Page();
    Register_BM_Commands();
    Register_Select_Boreholes_Commands();
    Register_Table_Editors();
    Register_Fk_Editor();
    Register_BM_Checks();
    Set_New_Table_Dialog(Show_New_Table_Dialog);
    Register_Fk_Editor_Imports();
}
