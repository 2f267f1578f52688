/*
 * Wires the manager's windows into the program in one pass of registration calls and keeps no
 * state of its own.
 */
#include "manager/ui/Manager_UI.h"

#include "manager/ui/BM.h"
#include "manager/ui/BM_Checks.h"
#include "manager/ui/BM_Commands.h"
#include "manager/ui/BM_Data_Pages.h"
#include "manager/ui/CompositeBob.h"
#include "manager/ui/DataEdit_Form.h"
#include "manager/ui/FkEditor.h"
#include "manager/ui/FkEditor_Imports.h"
#include "manager/ui/Location_Page.h"
#include "manager/ui/NewTableDlg.h"
#include "manager/ui/SelectBoreholes_Commands.h"
#include "manager/ui/TabViewDlg.h"

void Install_Manager_UI()
{
    Register_Borehole_Manager_Services();
    Register_Composite_Pages();
    Register_BM_Data_Pages();
    Register_Location_Page();
    Register_BM_Commands();
    Register_Select_Boreholes_Commands();
    Register_Table_Editors();
    Register_Fk_Editor();
    Register_BM_Checks();
    // Hands over a function rather than a window, so a fresh dialog is built on the stack for each
    // call of it.
    Set_New_Table_Dialog(Show_New_Table_Dialog);
    Register_Fk_Editor_Imports();
}
