#pragma once
// The convex hull of a set of XY points, optionally pushed outward by a buffer distance: the
// clipping perimeter that gridding, ghosting and envelopes draw around control points.

#include "core/TypeDefs.h"

// Replaces the points by the vertices of their hull, strictly convex (no point on an edge),
// counter-clockwise, starting with the vertex of smallest angle about the pivot (lowest Y, then
// lowest X) and ending with the pivot; the first vertex is not repeated. Duplicates are dropped
// first (relative equality of doubles). A non-zero buffer moves every edge outward by it (inward
// when negative), up to two points per edge, corners cut straight across; three points are a
// hull like any other. False, with the distinct points left in the array, for fewer than three
// distinct points or points on one line.
bool Convex_Hull_Buffered(TXYArray& points, double buffer);
