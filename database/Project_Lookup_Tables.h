#pragma once
// The project's type tables (LithType, StratType ...) as the map, legend and modelling code
// reads them, through the borehole database module, and the open project's connection on which
// the lookup tables (datasheet/Lookup_Table_Readers.h) are read.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class TFDConnection;

// The open project's connection, or null when no project database is connected.
TFDConnection* Project_Lookup_Connection();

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
