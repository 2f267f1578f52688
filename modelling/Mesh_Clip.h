#pragma once
// Clips a grid map's triangle mesh to a simple polygon: the polygon is checked (each defect
// with its own message, since it comes from a user's table or file), triangulated into
// counter-clockwise mask triangles, and every mesh triangle is clipped against each mask
// triangle whose box meets its own. Values are interpolated linearly along cut edges, so
// contours and band boundaries run on to the polygon's edge.

#include "core/TypeDefs.h"
#include "core/XyList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct TMaskTriangle {
    xy_type P[3];
    double West, East, South, North;
};

// Called with (done, total); may raise to cancel.
using TClip_Progress = std::function<void(std::int32_t Done, std::int32_t Total)>;

// A new list owned by the caller; the input is not changed. Raises EArgumentException for a
// missing mesh or an unusable polygon and EInvalidOperation "Polygon clipping buffer
// overflow." when a clipped piece would exceed 8 vertices. A polygon that misses the mesh
// gives an empty list. The result keeps the input's Z_Min and Z_Max.
std::unique_ptr<TTriangleList> Clip_TriList_To_Polygon(TTriangleList* Mesh, const TXYArray& Polygon,
                                                       const TClip_Progress& Progress = {});
