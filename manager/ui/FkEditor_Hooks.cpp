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

enum class TKey_Editor { Type_Table, Patterns, Symbols };

struct TType_Table_Key {
    const char* Key;
    TKey_Editor Editor;
    int Kind;
    bool Deletes_As_Asked;
};

// In the order the keys are tried.
constexpr TType_Table_Key kTable_Keys[] = {
    {"AQUIFER_TYPE_TABLE", TKey_Editor::Type_Table, lttAquifer, false},
    {"BITMAP_TYPE_TABLE", TKey_Editor::Type_Table, lttBitmap, false},
    {"CONSTRUCTION_TYPE_TABLE", TKey_Editor::Type_Table, lttWellConst, false},
    {"ZEREZIVIRIIGRAPHY_TYPE_TABLE", TKey_Editor::Type_Table, lttZerezIviri, true},
    {"LITHOLOGY_TYPE_TABLE", TKey_Editor::Type_Table, lttLith, false},
    {"STRATIGRAPHY_TYPE_TABLE", TKey_Editor::Type_Table, lttStrat, true},
    {"PATTERN_TABLE", TKey_Editor::Patterns, 0, false},
    {"SYMBOL_TABLE", TKey_Editor::Symbols, 0, false},
};

const TType_Table_Key* Find_Table_Key(const std::string& Key)
{
    for (const TType_Table_Key& k : kTable_Keys)
        if (Key == k.Key) return &k;
    return nullptr;
}

}  // namespace

void Edit_Type_Table(int TableKind, bool AllowDeletes)
{
    Show_Foreign_Key_Editor(static_cast<TLayerTrackType>(TableKind), AllowDeletes);
}

void Edit_Symbol_Table()
{
    std::string file = Get_Symbol_Table_Path();
    Browse_Symbols(file);
    Set_Symbol_Table_Path(file);
}

void Edit_Type_Table_By_Key(const std::string& TableKey, bool AllowDeletes)
{
    const TType_Table_Key* k = Find_Table_Key(TableKey);
    if (!k) return;
    switch (k->Editor) {
    case TKey_Editor::Type_Table: Edit_Type_Table(k->Kind, k->Deletes_As_Asked ? AllowDeletes : true); break;
    case TKey_Editor::Patterns: Browse_Patterns(true); break;
    case TKey_Editor::Symbols: Edit_Symbol_Table(); break;
    }
}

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

    Launch_Services().Edit_Stratigraphy_Types = [] { Edit_Type_Table(lttStrat, true); };
    // The launcher's table-editing commands open their table by its key.
    for (const auto& [command, key] : {std::pair{82u, "AQUIFER_TYPE_TABLE"}, std::pair{425u, "ZEREZIVIRIIGRAPHY_TYPE_TABLE"},
                                       std::pair{454u, "LITHOLOGY_TYPE_TABLE"}, std::pair{496u, "PATTERN_TABLE"},
                                       std::pair{765u, "STRATIGRAPHY_TYPE_TABLE"}, std::pair{778u, "SYMBOL_TABLE"}}) {
        const std::string k = key;
        Register_Direct_Action(command, [k](unsigned, TSuperGrid*) {
            const TType_Table_Key* t = Find_Table_Key(k);
            if (t && t->Editor == TKey_Editor::Type_Table && !Database_Open()) return false;
            Edit_Type_Table_By_Key(k, true);
            return true;
        });
    }
}
