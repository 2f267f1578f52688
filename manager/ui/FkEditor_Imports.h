#pragma once
// The type-table editor's File-menu imports and exports (another project, tab files, the
// industry-standard lithology tables, keyword files, the main datasheet), installed into the
// editor's transfer registry. They work on the editor's table through the project connection
// of its dataset; imports merge by Name in one transaction that "Accept changes?" ends, and ask
// through the editor's pattern chooser (made on first need, a child of the editor) which pattern
// to keep for types that exist with another one. The file and project transfers show the busy
// cursor while they run. Main thread.

#include "core/TypeDefs.h"
#include "database/Lookup_Table_Imports.h"

#include <string>
#include <vector>

class TdlgFkEditor;
class TSuperGrid;

// The operations' view of an editor: its table, dataset, connection, folders and chooser.
TLookup_Table_Target Fk_Editor_Target(TdlgFkEditor& Editor);
// The chooser's question for one conflict, on the editor's pattern chooser.
TPattern_Answer Ask_Fk_Editor_Pattern(TdlgFkEditor& Editor, const std::string& Name, const Pattern_Rec& Stored,
                                      const Pattern_Rec& Imported);

// The main datasheet's rows merged into the editor's table; a column not found by its title is
// asked for in "Map Import Columns". False when cancelled or nothing was merged.
bool Import_Fk_Editor_Datasheet(TdlgFkEditor& Editor, TSuperGrid& Grid);
// The editor's table as a new main datasheet (which asks about unsaved changes first); false
// when the user cancelled there.
bool Export_Fk_Editor_Datasheet(TdlgFkEditor& Editor, TSuperGrid& Grid);

// Installs every transfer (Register_Fk_Editor_Transfer); at start-up from Install_Manager_UI.
void Register_Fk_Editor_Imports();
