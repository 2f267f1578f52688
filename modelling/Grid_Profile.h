#pragma once
// The line along which a grid surface cuts a vertical plane through two map points: samples
// along the segment at a step tied to the cell size, optionally smoothed.

#include <cstdint>
#include <vector>

class TVN_Grid;

struct TProfile_Point {
    double X, Y, Z;
    bool Null;  // Z below -9.99999e26
};

// The value at a map point: null when the nearest node is null, else the inverse-square
// distance mean of the usable nodes of the 3 x 3 block around it (a node within 1e-7 gives
// its own value).
double Sample_Grid_At(const TVN_Grid& Grid, double X, double Y);
// False when the segment misses the grid widened by half a cell, is shorter than 1e-7 after
// clipping, or yields no point. The last two points both lie at the clipped end.
bool Sample_Grid_Profile(const TVN_Grid& Grid, double x1, double y1, double x2, double y2, std::vector<TProfile_Point>& Points,
                         int Passes, bool Show_Progress);
// Each pass averages every interior point with the nearest non-null values on either side, all
// from the values before the pass; null points and the two ends stay.
void Smooth_Profile(int Passes, std::vector<TProfile_Point>& Points, bool Show_Progress = false);
