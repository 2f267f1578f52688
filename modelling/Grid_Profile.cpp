/*
 * Reads a grid as a continuous surface: a map point gets its value from the nodes around it, and a
 * line is walked from end to end and sampled point by point. The line is first cut to the grid's
 * area, then stepped at a length that follows the cell size, and the finished list is smoothed in
 * place. Null samples stay in the list with their flag set, so gaps in the surface keep their
 * position along the line.
 */
#include "modelling/Grid_Profile.h"

#include "core/Geometry_Shapes.h"
#include "settings/Logger.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Slices.h"

#include <cmath>
#include <string>

namespace {

constexpr double kNull = -1e27;
constexpr double kNullLimit = -9.99999e26;

TProfile_Point Point_At(const TVN_Grid& Grid, double X, double Y)
{
    const double z = Sample_Grid_At(Grid, X, Y);
    return TProfile_Point{X, Y, z, z < kNullLimit};
}

}  // namespace

double Sample_Grid_At(const TVN_Grid& Grid, double X, double Y)
{
    const int cx = Grid.X_Local(X), cy = Grid.Y_Local(Y);
    if (!Grid.Inside(cx, cy) || TVN_Grid::Is_Null(Grid.Node(cx, cy))) return kNull;
    double sum = 0, weights = 0;
    for (int i = cx - 1; i <= cx + 1; ++i)
        for (int j = cy - 1; j <= cy + 1; ++j) {
            if (!Grid.Inside(i, j)) continue;
            const double v = Grid.Node(i, j);
            if (TVN_Grid::Is_Null(v)) continue;
            const double dx = Grid.X_Global(i) - X, dy = Grid.Y_Global(j) - Y;
            const double d2 = dx * dx + dy * dy;
            // The test is on the squared distance, so it catches a point within about 0.0003 of a
            // node and keeps the divisions below away from zero.
            if (d2 <= 1e-7) return v;
            sum += v / d2;
            weights += 1 / d2;
        }
    if (std::fabs(weights) <= 1e-12) return kNull;
    return sum / weights;
}

bool Sample_Grid_Profile(const TVN_Grid& Grid, double x1, double y1, double x2, double y2, std::vector<TProfile_Point>& Points,
                         int Passes, bool Show_Progress)
{
    Points.clear();
    double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    bool visible = false, clipped = false;
    Clip_Segment_To_Rectangle(x1, y1, x2, y2, Grid.X_Min - Grid.X_Spacing / 2, Grid.Y_Min - Grid.Y_Spacing / 2,
                              Grid.X_Max + Grid.X_Spacing / 2, Grid.Y_Max + Grid.Y_Spacing / 2, cx1, cy1, cx2, cy2, visible, clipped);
    if (!visible) return false;
    double length = 0, step = 0, dx = 0, dy = 0;
    if (!Profile_Step(Grid.X_Spacing, Grid.Y_Spacing, cx1, cy1, cx2, cy2, length, step, dx, dy)) return false;
    double x = cx1, y = cy1, walked = 0;
    // The 1e-4 allowance keeps the sample at the far end when the summed steps come out slightly
    // above the length: with length 10 and step 2.5 the loop samples 0, 2.5, 5, 7.5 and 10.
    do {
        Points.push_back(Point_At(Grid, x, y));
        x += dx;
        y += dy;
        walked += step;
        if (Show_Progress && Current_Logger) Current_Logger->Percent(walked, length);
    } while (walked - length <= 1e-4);
    Points.push_back(Point_At(Grid, cx2, cy2));
    if (Points.empty()) return false;
    Smooth_Profile(Passes, Points, Show_Progress);
    return true;
}

void Smooth_Profile(int Passes, std::vector<TProfile_Point>& Points, bool Show_Progress)
{
    const auto n = static_cast<std::ptrdiff_t>(Points.size());
    for (int pass = 1; pass <= Passes; ++pass) {
        if (Show_Progress && Current_Logger) Current_Logger->Add("Smoothing Profile: Pass #" + std::to_string(pass));
        // Results go to a copy so that a point already averaged in this pass doesn't feed the next
        // one. Among Z values 2, null, 8, 5 the third becomes (8 + 2 + 5) / 3 = 5, its left
        // neighbour found across the null.
        std::vector<TProfile_Point> next = Points;
        for (std::ptrdiff_t k = 1; k + 1 < n; ++k) {
            if (Points[static_cast<size_t>(k)].Null) continue;
            double sum = Points[static_cast<size_t>(k)].Z;
            int count = 1;
            for (std::ptrdiff_t l = k - 1; l >= 0; --l)
                if (!Points[static_cast<size_t>(l)].Null) {
                    sum += Points[static_cast<size_t>(l)].Z;
                    ++count;
                    break;
                }
            for (std::ptrdiff_t r = k + 1; r < n; ++r)
                if (!Points[static_cast<size_t>(r)].Null) {
                    sum += Points[static_cast<size_t>(r)].Z;
                    ++count;
                    break;
                }
            next[static_cast<size_t>(k)].Z = sum / count;
        }
        Points = std::move(next);
    }
}
