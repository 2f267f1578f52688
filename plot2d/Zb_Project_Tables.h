#pragma once
// The project's lookup tables as the legend and fill items read them. The database layer
// installs the readers at start-up; until then every table reads as missing and empty, so
// items keep the entries and colours stored in their documents. The colour-range tables
// themselves ("MinMaxColor") reach the items through the colour schemes' provider
// (symbols/ColorFill.h).

#include "core/TypeDefs.h"
#include "symbols/ColorFill.h"

#include <functional>
#include <string>
#include <vector>

// One row of an index table ("ColorIndex", "LineStyleIndex", "PatternIndex", "SymbolIndex");
// each kind fills its own columns.
struct TIndex_Table_Row {
    std::string Caption;
    TColor Color = 0;
    TPenStyle LineStyle = psSolid;
    std::int32_t LineWidth = 1;
    TColor LineColor = 0;
    std::int32_t PatternTypeId = 0;
    double PatternSize = 0;
    std::int32_t PatternThick = 0;
    TColor Background = 0;
    TColor Foreground = 0;
    std::int32_t SymbolTypeId = 0;
};

// One type of a type table (lithology, stratigraphy ...) with its pattern.
struct TType_Unit_Row {
    std::string Name;
    TColor Background = 0xFFFFFF;
    TColor Foreground = 0;
    std::int32_t PatternTypeId = 0;
    double PatternSize = 0;
    std::int32_t PatternThick = 0;
};

struct TZb_Project_Tables {
    // A lookup table of that name and kind exists in the open project.
    std::function<bool(const std::string& Name, const std::string& Kind)> Table_Exists;
    // The rows of an index table in table order.
    std::function<std::vector<TIndex_Table_Row>(const std::string& Kind, const std::string& Name)> Index_Rows;
    // Every type of the kind, ordered by the field ("Gvalue" or "Name").
    std::function<std::vector<TType_Unit_Row>(TLayerTrackType Kind, const std::string& OrderField)> Type_Units;
};

// Installs the readers and answers the ones replaced.
TZb_Project_Tables Set_Zb_Project_Tables(TZb_Project_Tables Tables);
bool Zb_Table_Exists(const std::string& Name, const std::string& Kind);
std::vector<TIndex_Table_Row> Zb_Index_Rows(const std::string& Kind, const std::string& Name);
std::vector<TType_Unit_Row> Zb_Type_Units(TLayerTrackType Kind, const std::string& OrderField);

// The colour intervals of the project's "MinMaxColor" table of that name, in table order;
// empty for an empty name or a table that does not exist.
TColorfill_Array Load_MinMaxColor_Table(const std::string& Name);
