#pragma once
// What grids and solids take from the open project: its output coordinate system and units
// (new grids and solids start with them) and the extent of one model axis. The project layer
// installs the units source when it opens a project; until then new models keep the default
// units. Dimensions are passed in by the caller as TModel_Axis records.

#include "core/VnUnits.h"

#include <cstdint>
#include <functional>

// One axis of the project's model block: its lowest node, node spacing and node count.
struct TModel_Axis {
    double Min = 0;
    double Spacing = 0;
    std::int32_t Nodes = 0;
};

// Fills the output coordinate system and units of the open project; false when there is none.
using TProject_Unitz_Source = std::function<bool(TUnitz& unitz)>;
TProject_Unitz_Source Set_Project_Unitz_Source(TProject_Unitz_Source source);
// Sets unitz from the open project's output units; leaves it as it is without a source.
void Set_Unitz_From_Project_Out(TUnitz& unitz);
