#pragma once
// The six type lists of the borehole data tables as the "Data Columns" window edits them: the
// kinds' names and texts, the close rules of a list, and the list-wide SQL (enable, disable,
// disable the unused, min/max from the data, renumber, combine two types, import from another
// project's database). Every statement is formatted with the kind's table stem; names go
// through the connection's identifier quoting, values are bound. Main thread.

#include "database/DbDataDefs.h"

#include <string>
#include <utility>
#include <vector>

class TDataSet;
class TFDConnection;

struct TData_Column_Kind {
    TDataTrackType Kind = dttUnknown;
    const char* Stem = "";
    const char* Label = "";
    const char* Caption_Prefix = "";
    const char* Help_Topic = "";
    const char* Dataset_Name = "";
};

// Null for dttUnknown or a value outside the six kinds.
const TData_Column_Kind* Data_Column_Kind(TDataTrackType Kind);
// By the type-list dataset's name or by the stem, without regard to case; dttUnknown when none.
TDataTrackType Data_Column_Kind_Of_Dataset(const std::string& Dataset_Name);
TDataTrackType Data_Column_Kind_Of_Stem(const std::string& Stem);
// The three kinds whose rows hold a numeric Value.
bool Is_Data_Value_Kind(TDataTrackType Kind);
// Prefix + " Columns" ("Interval (I-Data)  Columns": the prefixes that end in a blank keep it).
std::string Data_Columns_Caption(const std::string& Prefix);

// What closing the window does to its list, whichever way it closes: the edit is posted, an
// empty list gets one visible "Undefined" row of order 1 and no page, a list without a visible
// row has every row made visible; the current row stays current.
void Close_Data_Column_List(TDataSet& List);

void Switch_All_Data_Columns(TFDConnection& Conn, TDataTrackType Kind, bool Visible);
// Every type becomes visible exactly when at least one data row refers to it.
void Disable_Unused_Data_Columns(TFDConnection& Conn, TDataTrackType Kind);
// Min and max of Value per type; types without data keep theirs. Data kinds only.
void Fill_Data_Column_Min_Max(TFDConnection& Conn, TDataTrackType Kind);
// SortOrder 1, 2, 3 ... in the previous display order (equal orders keep the list's order);
// keys do not change. Nothing happens when the list has no SortOrder field.
void Renumber_Data_Columns(TDataSet& List, const std::string& Key_Field);

// ---- combining two types
int Count_Data_Column_Rows(TFDConnection& Conn, TDataTrackType Kind, int Type_Id);
// (key, name) of every other type, by name.
std::vector<std::pair<int, std::string>> Combine_Choices(TFDConnection& Conn, TDataTrackType Kind, int Type_Id);
// The data rows of From_Id now belong to Into_Id; resulting duplicates are left alone.
void Combine_Data_Column_Rows(TFDConnection& Conn, TDataTrackType Kind, int From_Id, int Into_Id);
std::string Combine_Caption(const std::string& Name);
std::string Combine_Warning(int Count, const std::string& Label, const std::string& Name);
std::string Combine_Change_Text(const std::string& Name);
std::string Combine_Confirmation(const std::string& Name, const std::string& Into_Name);

// ---- import from another project
// Copies Name, Description and Units of the other project's list of the same kind into List
// (which it opens and closes again when it was closed). A name already present (without regard
// to case) is kept or replaced as the question answers; Cancel ends the import. False with
// Error set on any failure (an empty Error for Cancel); rows posted before it stay. True
// without change when the other database has no such table.
// The statement that reads the other project's list; its table name is quoted for Conn.
std::string Import_Source_Statement(const TFDConnection& Conn, const std::string& Table);
bool Import_Data_Columns(TDataSet& List, TDataTrackType Kind, const std::string& Folder, const std::string& Caption,
                         std::string& Error);
