/*
 * Fills two start-up registries with callbacks: one builds the frame for F_DataMan, the other
 * opens a data-column list for a launcher command. The database is looked up when a command runs,
 * not at registration.
 */
#include "manager/ui/Borehole_Manager_Windows.h"

#include "manager/ui/DataMan_Frame.h"
#include "manager/ui/NameDlg.h"
#include "commands/Launch_Command.h"
#include "database/VnDmF.h"
#include "Frames/Frame_Registry.h"
#include "settings/Logger.h"

void Register_Borehole_Manager_Frames()
{
    Register_Frame_Class(F_DataMan, "TDataMan_Frame", [](QWidget* O) -> TBase_Frame* { return new TDataMan_Frame(O); });
}

void Register_Data_Column_Actions()
{
    for (const auto& [command, kind] : {std::pair{351u, dttIData}, std::pair{519u, dttPData}, std::pair{794u, dttTData}}) {
        const TDataTrackType k = kind;
        Register_Direct_Action(command, [k](unsigned, TSuperGrid*) {
            // Tested at each launch, since a project may be opened or closed after registration;
            // the false return reports that nothing was opened.
            if (!dmf || !dmf->Connected()) {
                if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
                return false;
            }
            TDataSet* list = dmf->TrackNames(k);
            if (!list) return false;
            Edit_Data_Columns(*list);
            return true;
        });
    }
}
