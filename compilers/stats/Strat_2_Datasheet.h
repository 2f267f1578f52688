#pragma once
// Stratigraphy (command 125) or hydrostratigraphy (502) to the datasheet: one row per enabled
// borehole with its name, collar, symbol and the top and base elevation of every unit, a pair of
// columns per unit in G value order. The rows are built on a scratch sheet that replaces the
// datasheet's contents only once every borehole is done, so an error part-way leaves it as it
// was.

#include "database/DbDataDefs.h"

class TSuperGrid;

class TStrat_2_Datasheet_Compiler {
public:
    TLayerTrackType LayerType = lttStrat;
    TSuperGrid* SuperGrid = nullptr;
    // Raises EDatabaseError for an interval out of the units' order or without positions.
    bool Process();
};
