#pragma once
// What the lookup-table editor does to a table's rows, without a window: the sort order a
// column title click gives, the default order of the kind, renumbering SortOrder in the shown
// order, setting every record's flag, pasting tab-separated rows (replacing or appending), the
// datasheet (".VnDat") copy of the table, and the copy of a chosen file into the project folder
// that a file cell stores by name alone. Questions go through the dialog service; files go
// through the atomic-replace helper. Main thread only.

#include "datasheet/MiscTables.h"

#include <string>
#include <vector>

class TSuperGrid;

// The index after a click on the title of FieldName: descending ("FieldName:D") when the
// current index names lie inside the field name (the field alone sorts ascending), else the
// field ascending. Clicking one title again and again alternates the two.
std::string Title_Click_Sort(const std::string& Index_Field_Names, const std::string& Field_Name);
// The kind's default order: the displayed and indexed fields, joined by ";" in definition order.
std::string Default_Sort(TCustomMiscTable& Table);

// SortOrder becomes 1..n in the order the records are shown; the index and the first record
// become current afterwards. Nothing happens without an open data set holding SortOrder.
void Renumber_Sort_Order(TCustomMiscTable& Table);
// The first Boolean field from the third field on is set to Value in every record; the
// current record stays current. False when the table has no such field (nothing changes).
bool Set_All_Flags(TCustomMiscTable& Table, bool Value);

// The tab-separated lines become rows of the open table, appended after its records or in
// place of them (a temporary table of the kind reads the lines, the table's loader takes them).
void Paste_Table_Rows(TCustomMiscTable& Table, const std::vector<std::string>& Lines, bool Append);

// The kinds whose tables can be saved as a datasheet: XY coordinate, XY pair, XYZ, fault and
// polygon tables.
bool Kind_Saves_As_VnDat(TMTableType Kind);
// The table as a datasheet: one column from column 2 on per displayed field whose name holds no
// "Order" (XY columns for names holding X or Y, Z values for names holding Z, else centred
// text), one enabled row per record filled from the fourth field on, the project's units, and
// the note "Saved from <kind caption> table "<source name>"".
void Fill_Table_Datasheet(TCustomMiscTable& Table, TSuperGrid& Grid);
// Fills a datasheet and saves it to FileName; false (reported by the datasheet) when the write
// failed.
bool Save_Table_As_VnDat(TCustomMiscTable& Table, const std::string& FileName);

// The name a file cell stores for Chosen: its file name. A file outside Project_Folder is copied
// into it first; when the folder already holds another file of that name the user is asked
// whether to replace it. Empty when the user declined or the copy failed.
std::string Project_File_For_Cell(const std::string& Chosen, const std::string& Project_Folder);
