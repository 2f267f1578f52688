#pragma once
// The rows of the colour-name system table ("Color Names": "Caption", "Color", "ColorSystem")
// as the colour windows read them: the table is opened from its system file for each read, in
// its row order, with its colour-system filter (SYS COLORSYSTEMFILTER) when asked. A table that
// cannot be found or opened raises with the reason. While the table editor holds the colour-name
// table, reads come from that open table (its unsaved edits and its filter included) instead.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class TColorName;

struct TColor_Name_Row {
    std::string Caption;
    TColor Color = 0;
    std::int32_t ColorSystem = 0;
};

std::vector<TColor_Name_Row> Read_Color_Name_Rows(bool Filtered);

// The program-wide colour-name table: the editor's open one, or null (each read opens the system
// table afresh). Not owned; whoever shares a table clears the reference before freeing it.
void Share_Color_Name_Table(TColorName* Table);
TColorName* Shared_Color_Name_Table();

// The table editor's caption of a colour-name table: the kind caption, followed by
// " ( Filtered - <names>)" when the filter names systems; the names come from the "id=name" lines
// (an id without a line is skipped), joined by ", ".
std::string Color_Filter_Caption(const std::string& Kind_Caption, const std::vector<std::int32_t>& Filter,
                                 const std::vector<std::string>& System_Lines);
