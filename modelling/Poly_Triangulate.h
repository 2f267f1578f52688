#pragma once
// Splits a simple planar polygon into triangles by cutting off the ear at its leftmost vertex,
// or, when another vertex lies inside that ear, splitting along the diagonal to the leftmost
// such vertex. Also the signed area of a contour.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

using TfPoints = std::vector<xy_type>;
// Three points per triangle, triangle after triangle.
using TfTriList = std::vector<xy_type>;

class TfPolyToTri {
public:
    // The polygon may be open or closed (last point repeating the first). Repeated points and
    // points on straight runs are dropped first; fewer than three left give no triangles.
    // Triangles keep the input's orientation.
    TfTriList Triangulate(const TfPoints& Points);
    // Half the sum of x_k * y_(k+1) - x_(k+1) * y_k over consecutive pairs, without a closing
    // term: pass the contour closed. Positive counter-clockwise (y up).
    static double Area(const TfPoints& contour);

    std::int32_t tricnt = 0;

private:
    void Triangulate_List(std::vector<xy_type> L, TfTriList& Result);
};
