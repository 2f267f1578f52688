/*
 * Keeps one process-wide map from transfer kind to callable. Running a kind that has an entry
 * calls it with the editor and the standard's index. Running one without an entry builds a
 * sentence from the kind's description, logs it when a run log exists and shows it as an error.
 */
#include "manager/ui/FkEditor_Transfers.h"

#include "platform/Dialogs.h"
#include "settings/Devavu.h"

#include <map>
#include <string>
#include <utility>

namespace {

std::map<TFk_Transfer, TFk_Editor_Transfer>& Transfers()
{
    // Built on the first call, so a registration made during another unit's static initialisation
    // still finds a constructed map.
    static std::map<TFk_Transfer, TFk_Editor_Transfer> t;
    return t;
}

}  // namespace

void Register_Fk_Editor_Transfer(TFk_Transfer Which, TFk_Editor_Transfer Action)
{
    // An empty function is never stored, so a found entry can be called without a further check;
    // calling an empty std::function would throw.
    if (Action)
        Transfers()[Which] = std::move(Action);
    else
        Transfers().erase(Which);
}

bool Fk_Editor_Transfer_Registered(TFk_Transfer Which) { return Transfers().count(Which) > 0; }

const char* Fk_Transfer_What(TFk_Transfer Which)
{
    switch (Which) {
    case TFk_Transfer::Import_From_Db: return "The import from another project";
    case TFk_Transfer::Import_From_ASCII: return "The import from a text file";
    case TFk_Transfer::Import_Dravel: return "The import from Dravel keys";
    case TFk_Transfer::Import_Datasheet: return "The import from the datasheet";
    case TFk_Transfer::Import_Standard: return "The import of industry standards";
    case TFk_Transfer::Export_To_ASCII: return "The export to an ASCII file";
    case TFk_Transfer::Export_Dravel: return "The export to Dravel keys";
    case TFk_Transfer::Export_To_Datasheet: return "The export to the datasheet";
    }
    // Reached by a value outside the enumeration.
    return "This transfer";
}

void Run_Fk_Editor_Transfer(TFk_Transfer Which, TdlgFkEditor& Editor, int Standard)
{
    const auto it = Transfers().find(Which);
    if (it != Transfers().end()) {
        it->second(Editor, Standard);
        return;
    }
    const std::string text = std::string(Fk_Transfer_What(Which)) + " is not built yet.";
    if (Devavu) Devavu->Log_Message(text);
    Message_Dlg(text, mtError, {mbOK});
}
