#pragma once
// What the 3D glyph commands share: an input column from the external column map or from the
// option section, the row name ("Row " + the sheet row unless the name cell holds text), the
// output group named by a group section's OUTPUT_3D_GROUP, and the column map of the commands
// whose external file columns are chosen by name in their own section (228, 527, 544, 819, 828).
// Main thread only.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TDataGator;
class TGatorString;
class TSuperGrid;
class Zb3D_Object;
struct TScene_Element;

namespace Glyph_Rows {

// The sheet column of the input at Position: the map's entry when a map is given (-1 past its
// end), else the integer of Key in Section (0 when unset).
int Column_Of(const std::vector<int>& External_Columns, std::size_t Position, const std::string& Section,
              const std::string& Key);

// "Row " + the sheet row index, or the name cell's text when that cell was found.
std::string Row_Name(int Row, const TGatorString* Name);

// The top-level group named by Group_Section's OUTPUT_3D_GROUP.
TScene_Element* Output_Group(Zb3D_Object& Scene, const std::string& Group_Section);

// A required column that DefCol does not check by itself (files, texts, colours): outside the
// sheet it reports and aborts the processor. True when the column can be read.
bool Check_Required(TDataGator& Gator, int Column);
// An optional text or number column: Column when it is a data column of the sheet, else -1
// (the descriptor then never finds a value instead of reading the row-number column).
int Optional_Column(const TDataGator& Gator, int Column);

// The colour of a length along the spectrum over the column's range; with a range of 0 every
// length takes the spectrum's first colour.
TColor Length_Color(double Length, double Minimum, double Range);

// Whether Command takes its external columns by name from its own section.
bool Has_Inline_Map(int Command);
// The inline column map of Command over a loaded source: one sheet column per input in the
// command's file-choice order (-1 for an optional one outside the file), the coordinate and
// elevation columns marked with the project's output units. A required one outside the file
// writes the command's warning and answers false.
bool Inline_Column_Map(int Command, const std::string& Section, TSuperGrid& Grid, std::vector<int>& Map);

// Whether Command reads its source through the coordinate loader (521, 539).
bool Has_Coordinate_Map(int Command);
// The coordinate column map of Command: Map holds the loader's X, Y and Z columns on entry.
// 521 appends the fourth coordinate column ("_G_COLUMN", default 4, output Z units); 539
// appends direction, inclination, length, name and colour by name ("ASCII_" + name, or
// "EXCEL_EXTRA_COLUMN_" 0 to 4), default position + 4, the first three required (the length in
// output Z units), the others -1 outside the file. A required one outside the file writes the
// command's warning and answers false.
bool Coordinate_Column_Map(int Command, const std::string& Section, TSuperGrid& Grid, std::vector<int>& Map);

}  // namespace Glyph_Rows
