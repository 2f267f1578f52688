#pragma once
// The faults pane's work on the project database, apart from its window: the column layout of
// the Fault table (saved in the dictionary's tab tables, or every field when fewer than three
// are saved), the group condition of Enable Group / Disable Group, the texts of the edit
// errors and of Erase Disabled, and the deletion of one fault with its vertices and triangles
// in one transaction, so that a failed step leaves the fault whole. Values are bound; names go
// through the {id} macro.

#include "gridding/Faults.h"

#include <string>
#include <vector>

class TdmDict;
class TFDConnection;

// The value a null G takes when a fault row is stored.
inline constexpr double Fault_No_G_Value = -1e27;

// A column of the pane.
struct TFault_Column {
    std::string FieldName;
    std::string Caption;
    int Width = 64;
    bool Visible = true;
};

// A field of the Fault table as the dictionary describes it.
struct TFault_Field {
    std::string FieldName;
    std::string Caption;
    int Tag = 0;           // 1: no column
    int Size = 0;          // characters of a text field
    bool Text = false;
};

// The columns: with Reset, or with fewer than 3 saved columns, one per field in field order;
// else the saved ones in their order that name a field, with their width, visibility and
// caption. Fields with tag 1 and fields that already have a column (names without case) get
// none. Width: 150 for "Name", the display width of texts longer than 50 characters.
std::vector<TFault_Column> Build_Fault_Columns(const std::vector<TFault_Column>& Saved,
                                               const std::vector<TFault_Field>& Fields, bool Reset);

// The saved tab columns of a table's tab sheet, by ColIndex; empty when the sheet has none.
std::vector<TFault_Column> Read_Saved_Tab_Columns(TdmDict& Dict, const std::string& TableName);
// The Fault table's fields from the dictionary, in column order.
std::vector<TFault_Field> Read_Fault_Fields(TdmDict& Dict, const std::string& TableName);

// What the group dialog chose, as UpdateGroup takes it: false when nothing was chosen.
// Group_By 1 is the pattern (LIKE), else the ticked groups (one: equal, more: in the list).
bool Fault_Group_Condition(int Group_By, const std::vector<std::string>& Ticked, const std::string& Pattern,
                           TFault_Group_Match& Match, std::vector<std::string>& Values);

// The text of an edit or post error of the pane.
std::string Fault_Edit_Error_Text(const std::string& Message, bool Unique_Violation);

// Erase Disabled: the question for Count disabled faults ("" for none, when the pane says
// "There are no disabled faults to delete.").
inline constexpr const char* No_Disabled_Faults_Text = "There are no disabled faults to delete.";
std::string Erase_Disabled_Question(int Count);
// "Delete the "<name>" fault?"
std::string Delete_Fault_Question(const std::string& Name);

// Deletes the fault's triangles, vertices and row in one transaction; raises (with nothing
// deleted) when a step fails.
void Delete_Fault_With_Geometry(TFDConnection& Connection, int FaultId);
