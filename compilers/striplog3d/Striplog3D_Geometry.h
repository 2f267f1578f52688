#pragma once
// Small helpers of the 3D strip-log columns: horizontal moves toward a compass azimuth and the
// scene writer's point type.

#include "boreholes/Worm.h"
#include "core/TypeDefs.h"

#include <cmath>

namespace Striplog_3D {

// P moved Distance toward the compass azimuth (degrees clockwise from north), level.
inline TWormRec Move_Horizontally(TWormRec P, double Distance, double Azimuth)
{
    const double a = Azimuth * M_PI / 180;
    P.x += Distance * std::sin(a);
    P.y += Distance * std::cos(a);
    return P;
}

inline xyz_type To_XYZ(const TWormRec& P) { return {P.x, P.y, P.z}; }

}  // namespace Striplog_3D
