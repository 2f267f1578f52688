// The type-table editor behind the menu dialogs' type-table hooks, the layer picker's "... Table"
// button and the launcher's table-editing commands.

#include "manager/ui/FkEditor.h"
#include "manager/ui/NameDlg.h"
#include "commands/Launch_Command.h"
#include "database/VnDmF.h"
#include "database/ui/LayerPickerForm.h"
#include "Frames/Menu_Dialogs.h"
#include "settings/Logger.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/PatPickerFrm.h"
#include "symbols/ui/SymbolDialog.h"

#include <utility>

namespace {

bool Database_Open()
{
    if (dmf && dmf->Connected()) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

}  // namespace

void Register_Fk_Editor()
{
    // Only the two type-table members change: the other dialogs of the struct belong to other units.
    TMenu_Dialogs dialogs = Menu_Dialogs();
    dialogs.Edit_Data_Type_Table = [](TDataTrackType Kind, std::string& Name) { return Choose_Data_Column(Kind, Name); };
    // With a name to choose the binders' editor only selects; without one (a page's Types
    // button) types may be deleted and combined.
    dialogs.Edit_Layer_Type_Table = [](TLayerTrackType Kind, std::string& Name) {
        return Edit_Foreign_Key(Kind, Name, Name.empty());
    };
    Set_Menu_Dialogs(std::move(dialogs));
    Set_Type_Table_Editor([](TLayerTrackType Kind) { Show_Foreign_Key_Editor(Kind, true); });

    for (const auto& [command, kind] : {std::pair{82u, lttAquifer}, std::pair{425u, lttZerezIviri}, std::pair{454u, lttLith},
                                        std::pair{765u, lttStrat}}) {
        const TLayerTrackType k = kind;
        Register_Direct_Action(command, [k](unsigned, TSuperGrid*) {
            if (!Database_Open()) return false;
            Show_Foreign_Key_Editor(k, true);
            return true;
        });
    }
    Register_Direct_Action(496, [](unsigned, TSuperGrid*) { return Browse_Patterns(true); });
    Register_Direct_Action(778, [](unsigned, TSuperGrid*) {
        std::string file = Get_Symbol_Table_Path();
        Browse_Symbols(file);
        Set_Symbol_Table_Path(file);
        return true;
    });
}
