#pragma once
// Triangle-triangle tests in space (the interval-overlap test on the line where the two
// planes meet, with a 2D fallback for coplanar triangles). Distances to a plane within 1e-7
// (unnormalised) count as 0. Pure functions, safe on any thread. The fault segment builders
// that use them are members of TFaults (Faults.h).

#include "core/TypeDefs.h"

// True when (V0, V1, V2) and (U0, U1, U2) intersect. Not coplanar: Coplanar false and P1, P2
// the ends of the common segment (equal when they touch in a point). Coplanar: Coplanar true,
// the result is the 2D overlap test and P1, P2 are not set. When the planes separate the
// triangles nothing is set.
bool Triangle_Intersection(const xyz_type& V0, const xyz_type& V1, const xyz_type& V2, const xyz_type& U0,
                           const xyz_type& U1, const xyz_type& U2, bool& Coplanar, xyz_type& P1, xyz_type& P2);
// The same answer without divisions and without the segment.
bool Triangles_Intersect(const xyz_type& V0, const xyz_type& V1, const xyz_type& V2, const xyz_type& U0,
                         const xyz_type& U1, const xyz_type& U2);
