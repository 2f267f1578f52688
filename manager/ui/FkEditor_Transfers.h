#pragma once
// The imports and exports of the type-table editor's File menu, kept apart from the editor: the
// unit that builds them installs each through Register_Fk_Editor_Transfer from the program's
// windows install. An item whose transfer nobody registered reports "<what> is not built yet."
// as an error (dialog service, and the run log) and changes nothing. Main thread.

#include <functional>

class TdlgFkEditor;

enum class TFk_Transfer {
    Import_From_Db,       // "Import from Another Project..."
    Import_From_ASCII,    // "Import from a Text File..."
    Import_Dravel,        // "Import from Dravel Keys..."
    Import_Datasheet,     // "Import from the Datasheet"
    Import_Standard,      // the five items of "Import Industry Standards"
    Export_To_ASCII,      // "Export to an ASCII File..."
    Export_Dravel,        // "Export to Dravel Keys..."
    Export_To_Datasheet,  // "Export to Datasheet..."
};

// Standard: for Import_Standard the item's index 0..4 (AASHTO, BSCS, MIT, USCS, USDA), else 0.
using TFk_Editor_Transfer = std::function<void(TdlgFkEditor& Editor, int Standard)>;

// Replaces the transfer registered before; an empty Action removes it.
void Register_Fk_Editor_Transfer(TFk_Transfer Which, TFk_Editor_Transfer Action);
bool Fk_Editor_Transfer_Registered(TFk_Transfer Which);
// What the transfer does in plain words ("The import from another project").
const char* Fk_Transfer_What(TFk_Transfer Which);
// Runs the registered transfer; without one, the "not built yet" error. Exceptions pass on.
void Run_Fk_Editor_Transfer(TFk_Transfer Which, TdlgFkEditor& Editor, int Standard = 0);
