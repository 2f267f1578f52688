#pragma once
// A fault segment: the fault's id and the two 3D ends of one piece of its trace. Fault
// barriers compare segments in XY only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

struct TTriSegment {
    std::int32_t FaultId = 0;
    xyz_type P1{0, 0, 0};
    xyz_type P2{0, 0, 0};
};

using TTriSegment_List = std::vector<TTriSegment>;
