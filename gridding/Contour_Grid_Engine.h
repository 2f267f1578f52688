#pragma once
// The two numeric steps that turn contour points into a grid (the contours-to-grid command).
//
// Super_Triangle_Triangles: the triangles an incremental Bowyer-Watson triangulation keeps once
// the corners of its starting super-triangle are dropped. In general position these are exactly
// the Delaunay triangles of the points whose circumcircle holds none of the super-triangle's
// corners (cx, cy + e), (cx - e, cy - e), (cx + e, cy - e), where (cx, cy) is the middle of the
// points' extent and e twice its larger side; so they come from TDelaunay with that filter.
// Triangles whose doubled area is within 1e-7 of zero are left out, and collinear points give
// none. Each triangle lists its point indices in ascending order, and the list is sorted by
// them: this order fixes which centroid a densification adds first, and through that which
// point a node takes.
//
// Fill_Octant_Nodes: every null node gets the inverse-distance-squared mean of the nearest point
// in each of its eight 45-degree octants (octant 0 starts at east and they run counter-
// clockwise); among equally near points of an octant the earlier one counts, and a node lying on
// points takes the first one's Z. The weights are taken relative to the nearest of those
// distances, so neither the unit of length nor a great distance from every point changes the
// result. Points are found through a bucket index; columns run in parallel and every node is a
// function of the points alone, so the grid does not depend on the number of workers. Without
// any point the nodes stay null.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

class TVN_Grid;

struct TIndex_Triangle {
    std::int32_t A = 0, B = 0, C = 0;  // A < B < C
};

// Points must have finite X and Y.
std::vector<TIndex_Triangle> Super_Triangle_Triangles(const std::vector<xyz_type>& Points);

// Fills the null nodes of Grid from Points (finite X, Y and Z). False after an abort request.
bool Fill_Octant_Nodes(TVN_Grid& Grid, const std::vector<xyz_type>& Points);
