#pragma once
// The project's lookup tables as the map, legend and gridding code reads them: the rows of a
// table of the lookup-table family (MiscTables.h) in its row order (SortOrder, then the kind's
// indexed columns), turned into plain records. A table is named by its name and the kind's
// stored name ("Contour", "ColorIndex" ...); reading never creates one.
//
// Every reader works on the connection given or, by default, on the open project's database
// (Project_Lookup_Connection); without a connected database every table reads as missing.

#include "core/TypeDefs.h"

#include <optional>
#include <string>
#include <vector>

class TFDConnection;

// A lookup table of that name and kind (a stored name such as "Contour" or "ColorIndex")
// exists; false for a kind that has no row table.
bool Lookup_Table_Exists(const std::string& Name, const std::string& Kind, TFDConnection* Connection = nullptr);

struct TLookup_Contour_Row {
    double Level = 0;
    std::int32_t LineStyle = 0;
    std::int32_t LineWidth = 1;
    TColor LineColor = 0;
    std::string Label;
};
// Raises EDatabaseError "The contour table ... does not exist." when there is none.
std::vector<TLookup_Contour_Row> Read_Contour_Table(const std::string& Name, TFDConnection* Connection = nullptr);

// One vertex of a polygon table; a blank coordinate is empty.
struct TLookup_XY_Row {
    std::optional<double> X, Y;
};
// False when the table does not exist.
bool Read_Polygon_Table(const std::string& Name, std::vector<TLookup_XY_Row>& Rows,
                        TFDConnection* Connection = nullptr);

struct TLookup_Sector_Row {
    std::int32_t MinAngle = 0;
    std::int32_t MaxAngle = 0;
    double Exponent = 0;
};
// False when the table does not exist.
bool Read_DW_Sector_Table(const std::string& Name, std::vector<TLookup_Sector_Row>& Rows,
                          TFDConnection* Connection = nullptr);

// One row of an index table; each kind ("ColorIndex", "LineStyleIndex", "PatternIndex",
// "SymbolIndex") fills its own columns, the others keep their defaults.
struct TLookup_Index_Row {
    std::string Caption;
    TColor Color = 0;
    std::int32_t LineStyle = 0;
    std::int32_t LineWidth = 1;
    TColor LineColor = 0;
    std::int32_t PatternTypeId = 0;
    double PatternSize = 0;
    std::int32_t PatternThick = 0;
    TColor Background = 0;
    TColor Foreground = 0;
    std::int32_t SymbolTypeId = 0;
};
// Empty when the table does not exist or the kind is not an index kind.
std::vector<TLookup_Index_Row> Read_Index_Table(const std::string& Kind, const std::string& Name,
                                                TFDConnection* Connection = nullptr);
