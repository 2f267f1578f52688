#pragma once
// The swath of a projected section and its borehole picks. The swath ring (half-width LOG_PROFILE
// CLIP_DISTANCE around the route) is cut into four-corner pieces: beside each route segment two
// projecting pieces, which project a point perpendicularly onto the segment, and at each inner
// vertex a wedge on the outer side of the bend, which maps every point onto the vertex. A collar
// goes to the first piece that contains it; its pick is the route distance of that projection and
// its distance from it (never negative, so sides do not show).
//
// Edges: a collar within 1e-7 of a route vertex is picked at that vertex with offset 0 whatever
// the swath; a collar in the ring but in no piece (sharp bends) is skipped without a message;
// the ring ends square, so nothing beyond either end of the route is picked. Pure functions.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

class TBHPick {
public:
    TBHPick(std::int32_t AnId, double dist, double AnOffset) : bhid(AnId), projx(dist), offset(AnOffset) {}
    std::int32_t bhid = 0;
    double projx = 0;
    double offset = 0;
};

// By projx; values within max(min(|a|, |b|) x 1e-12, 1e-12) compare equal.
struct TComparePicks {
    static int Compare(const TBHPick& Left, const TBHPick& Right);
    bool operator()(const TBHPick& Left, const TBHPick& Right) const { return Compare(Left, Right) < 0; }
};

class TPolySwath {
public:
    TPolySwath() = default;
    TPolySwath(const xy_type& p1, const xy_type& p2, const xy_type& p3, const xy_type& p4, bool DoProject, double offset)
        : pts{p1, p2, p3, p4}, x_offset(offset), Project(DoProject)
    {
    }
    xy_type pts[4]{};
    double x_offset = 0;
    bool Project = false;
};
// In build order: where pieces overlap the earlier one wins.
using TSwathQuads = std::vector<TPolySwath>;

// The pieces of the ring Swath (2n points) around the route v (n points).
TSwathQuads Build_Swath_Quads(const std::vector<xy_type>& v, const std::vector<xy_type>& Swath);

// The pick of a collar c, both in the route's units; false when it is not picked.
bool Pick_In_Swath(const std::vector<xy_type>& v, const std::vector<xy_type>& Swath, const TSwathQuads& Quads,
                   const xy_type& c, double& projx, double& offset);
