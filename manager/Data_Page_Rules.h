#pragma once
// The rules behind the Borehole Manager's data pages that need no window: page and type
// captions of the page designer, where the composite pages go among the tabs, which tables
// the tab manager lists, and how a page's Types button is dressed.

#include "database/BoreholeManagerPageRepository.h"

#include <cstdint>
#include <string>
#include <vector>

// "Interval", "Point", "Time", otherwise "Unknown".
std::string KindCaption(TBoreholeManagerPageKind Kind);
// "<Kind> Data", or the first of "<Kind> Data 2", "... 3" ... that no caption in Taken holds
// (compared without regard to case).
std::string UniquePageCaption(TBoreholeManagerPageKind Kind, const std::vector<std::string>& Taken);
// The designer's page list entry: caption, two blanks and the kind caption in brackets.
std::string PageItemText(const TBoreholeManagerPage& Page);
// "IData" ... "TText".
std::string ColumnSourceLabel(TBoreholeManagerColumnSource Source);
// The designer's type entry: "IData: Gravel (%)", and "  [on <page>]" when OtherPage is not empty.
std::string ColumnItemText(const TBoreholeManagerColumn& Column, const std::string& OtherPage);
// "%d:%d" of the source's ordinal and the type id: a type's identity across reloads.
std::string ColumnKey(const TBoreholeManagerColumn& Column);

// Where PageCount composite pages go: the stored positions (each once), then Start, Start+1 ...
// skipping those taken, ascending. Stored may hold -1 for a page with no stored position.
std::vector<int> Composite_Target_Positions(const std::vector<int>& Stored, int Start, int PageCount);
// The order in which the built sheets are moved: "%.8d:%.8d" of position and (count − i), sorted,
// so that equal positions keep the repository's order once every move is done.
std::string Composite_Page_Key(int Position, int Count, int Index);
// For built sheets at Positions (repository order), the sheet indexes in the order to move them.
std::vector<int> Composite_Move_Order(const std::vector<int>& Positions);

// The six typed tables that only the composite pages show.
bool Is_Typed_Table(const std::string& TableName);

// How a page frame's Types button and tool buttons are dressed for its table.
struct TJiffyDress {
    bool TypesButton = false;   // the button's caption, hint and image change
    std::string Caption;
    std::string Hint;           // "Edit ..." as the button shows it
    int Image = -1;
    unsigned Command = 0;       // a launcher command replaces the frame's own type list (496, 778)
    bool HideMeasure = false;   // "From Elevation"
    bool ShowOrientation = false;
};
TJiffyDress Jiffy_Dress(const std::string& TableName);

// An X, Y or Z field name, alone or followed by 1 or 2; "Column Name is blank" for an empty name.
bool Is_XYZ_Field_Name(const std::string& FieldName);
