#pragma once
// The project's lookup tables and type tables as the map, legend, gridding and modelling code
// reads them. A lookup table is read through the lookup-table family (MiscTables.h): its rows in
// their row order (SortOrder, then the kind's indexed columns), turned into plain records; it is
// named by its name and the kind's stored name ("Contour", "ColorIndex" ...), and reading never
// creates one. The type tables (LithType, StratType ...) are read through the borehole module.
//
// Every lookup reader works on the connection given or, by default, on the open project's
// database; without a connected database every table reads as missing.

#include "core/TypeDefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TFDConnection;

// The open project's connection, or null when no project database is connected.
TFDConnection* Project_Lookup_Connection();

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

// One type of a type table with its look.
struct TLookup_Type_Row {
    std::string Name;
    double GValue = No_Data_Value;  // null in the table
    TColor Background = 0xFFFFFF;
    TColor Foreground = 0;
    std::int32_t PatternTypeId = 0;
    double PatternSize = 0;
    std::int32_t PatternThick = 1;
};
// Every type of the kind, ordered by the column ("Name" or "GValue"); empty for lttUnknown or
// without a connected project database.
std::vector<TLookup_Type_Row> Read_Type_Table(TLayerTrackType Kind, const std::string& Order_Field);
