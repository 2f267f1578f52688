/*
 * Runs the borehole selection window on the open project database and refreshes the borehole list
 * afterwards. The two registered operations differ only in the screen mode they pass, and each
 * numbered launcher action looks up the Borehole Manager frame and runs one of those operations on
 * it by name.
 */
#include "manager/ui/SelectBoreholes_Commands.h"

#include "manager/ui/BM.h"
#include "manager/BM_Registry.h"
#include "boreholes/ui/SelectBoreholes_Dialog.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "database/VnDmF.h"
#include "settings/Logger.h"
#include "settings/ui/App_Windows.h"

bool BM_Select_Boreholes(TBM&, TVNScreenMode Mode)
{
    if (!dmf || !dmf->Connected()) {
        if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    const TDataSetState st = dmf->qLocNames.State();
    // A pending edit is posted first, because the list may be closed and reopened below.
    if (st == dsEdit || st == dsInsert) dmf->qLocNames.Post();
    {
        // The inner scope destroys the window before OpenDataBase runs.
        TdlgSelectBoreholes dlg(dmf->dmConnection, Main_Window());
        dlg.SetScreenMode(Mode);
        if (dlg.Show_Modal() == mrOk) {
            dmf->qLocNames.Close();
            dmf->qLocNames.Open();
        }
    }
    dmf->OpenDataBase();
    return true;
}

void Register_Select_Boreholes_Commands()
{
    Register_BM_Operation(BM_Operation::Select_By_Location, [](TBM& Frame) { return BM_Select_Boreholes(Frame, vnsmSelect); });
    Register_BM_Operation(BM_Operation::Filter_By_Location, [](TBM& Frame) { return BM_Select_Boreholes(Frame, vnsmFilter); });
    const std::pair<unsigned, const char*> actions[] = {{124, BM_Operation::Select_By_Location},
                                                         {114, BM_Operation::Filter_By_Location}};
    // The lambda copies the operation pointer, since this local array is gone when an action runs.
    for (const auto& [number, operation] : actions)
        Register_Direct_Action(number, [operation](unsigned, TSuperGrid*) {
            TBM* bm = Borehole_Manager();
            return bm ? Run_BM_Operation(operation, *bm) : Report_Not_Built("The Borehole Manager panel");
        });
}
