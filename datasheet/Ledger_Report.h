#pragma once
// Report rows of a ledger (a datasheet that a command fills with its report) and the layout
// that turns it into a fixed-width text report before plain or rich text output.
//
// Rows go to the ledger's cursor: each row routine writes its cells from the first data column
// (Ledger_X is reset to it) at row Ledger_Y and moves Ledger_Y one row on. Title lines carry a
// trailing no-break space (U+00A0) in their first data cell; the layout finds them by it,
// leaves them out of the column widths, and removes it when it centres them over the report.
// Widths count characters, not bytes. Main thread only.

#include "core/VnUnits.h"

#include <string>
#include <vector>

class TSuperGrid;

// The mark that ends a title line's cell.
extern const std::string Ledger_Title_Mark;

// Description, the value with Decimals (user's format), units, explanation.
void Ledger_Add_Value_Row(TSuperGrid& Ledger, const std::string& Description, double Value, const std::string& Units,
                          int Decimals, const std::string& Explanation);
// Description, the value with the unit's default decimals and the unit's caption (empty for
// undefined units, as the datasheet's units row shows it).
void Ledger_Add_Units_Row(TSuperGrid& Ledger, const std::string& Description, double Value, TVN_Units Units_Code);
// Description and the value with thousands separators.
void Ledger_Add_Integer_Row(TSuperGrid& Ledger, const std::string& Description, int Value);
void Ledger_Add_Text_Row(TSuperGrid& Ledger, const std::string& Description, const std::string& Text);
void Ledger_Add_Row(TSuperGrid& Ledger, const std::string& Text);
// Every non-empty line as a title line, then one blank row; with no line at all the cursor
// moves to row 2 instead.
void Ledger_Add_Lines(TSuperGrid& Ledger, const std::vector<std::string>& Lines);

// The longest non-empty cell of the column below the title row that is not a title line; 0
// when there is none.
int Ledger_Column_Width(const TSuperGrid& Ledger, int Column);
// Pads the data columns to their widths: the text description column (2) gets a blank and
// dot leaders (blanks when the text holds ':' or is a single blank) to its width + 3, other
// left-aligned columns blanks on the right, right-aligned ones blanks on the left. Title
// lines are left alone. Nothing happens with fewer than three columns.
void Pad_Ledger_Columns(TSuperGrid& Ledger);
// The whole layout: trims the sheet to its used part (plus one column and row), pads the
// columns, inserts a centred heading row with dashes under it two rows below the last title
// line (row 1 without titles), and centres the title lines over the report. Does nothing when
// Done is already true; sets it.
void Beautify_Ledger(TSuperGrid& Ledger, bool& Done);
