#pragma once
// The rows of the colour-name system table ("Color Names": "Caption", "Color", "ColorSystem")
// as the colour windows read them: the table is opened from its system file for each read, in
// its row order, with its colour-system filter (SYS COLORSYSTEMFILTER) when asked. A table that
// cannot be found or opened raises with the reason.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

struct TColor_Name_Row {
    std::string Caption;
    TColor Color = 0;
    std::int32_t ColorSystem = 0;
};

std::vector<TColor_Name_Row> Read_Color_Name_Rows(bool Filtered);
