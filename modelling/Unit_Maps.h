#pragma once
// Unit maps: grids whose node values are the G values of lithology, stratigraphy or
// hydrostratigraphy types, drawn as areas in each type's colour and pattern. Square cells are
// centred on the nodes; bevelled cells lie between four nodes, and the boundaries between
// different values run through the cell's edge midpoints.

#include "core/TypeDefs.h"

#include <cstdint>
#include <functional>
#include <vector>

// One row of a type table.
struct TUnit_Type_Row {
    double GValue = 0;
    TColor Background = 0xFFFFFF;
    std::int16_t PatternTypeId = 0;
    TColor Foreground = 0;
    std::int32_t PatternThick = 1;
    double PatternSize = 0;
};
using TUnit_Type_Table = std::vector<TUnit_Type_Row>;

// The types of a render mode (1 lithology by name, 2 stratigraphy and 3 hydrostratigraphy by
// G value, all types). The default reads the open project database; tests install their own.
using TUnit_Type_Source = std::function<TUnit_Type_Table(int Mode)>;
TUnit_Type_Source Set_Unit_Type_Source(TUnit_Type_Source Source);
// The default source: the types of the open project database (none without one).
TUnit_Type_Table Read_Project_Unit_Types(int Mode);

// Draws ModPlot's grid into ModPlot.Zb2D (layer id 0) with these types; false when the user
// aborted after a column.
bool Plot_Unit_Map(const TUnit_Type_Table& Types);
// The unit map of the current render mode; false for modes other than 1 to 3.
bool Render_Unit_Map_Types();
// Makes Render_Unit_Map draw through Render_Unit_Map_Types.
void Install_Unit_Map_Renderer();
