/*
 * Keeps a growing list of occupied rectangles and tests new ones against it by sampling points
 * rather than intersecting areas. The placement search feeds each candidate through the overlap
 * test and stores the first that passes, so later searches avoid it. The scan methods also write
 * the public mask member, which therefore holds the last rectangle stored or examined, not a
 * stable setting.
 */
#include "core/Mask_Object.h"

#include "core/Cancellation.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "platform/Exceptions.h"

#include <cmath>

namespace {

// One direction only. Overlap calls it both ways, because a small rectangle lying off-centre
// inside a large one contains none of the large one's five points.
bool Corner_Or_Centre_In(const Rectangle_Type& a, const Rectangle_Type& b)
{
    const xy_type points[5] = {a.CenterPoint(),
                               {a.X_Min, a.Y_Min},
                               {a.X_Min, a.Y_Max},
                               {a.X_Max, a.Y_Max},
                               {a.X_Max, a.Y_Min}};
    for (const xy_type& p : points)
        if (Point_In_Rectangle(p, b))
            return true;
    return false;
}

} // namespace

void Mask_Object_Type::Add(const Rectangle_Type& r)
{
    mask = New_Rectangle(r.X_Min, r.Y_Min, r.X_Max, r.Y_Max);
    stream.push_back(mask);
    ++total_masks;
}

bool Mask_Object_Type::Overlap(const Rectangle_Type& r)
{
    for (const Rectangle_Type& s : stream) {
        mask = s;
        if (Corner_Or_Centre_In(r, mask) || Corner_Or_Centre_In(mask, r))
            return true;
    }
    return false;
}

bool Mask_Object_Type::Find_Position(double x_origin, double y_origin, Rectangle_Type& rect)
{
    if (!(radius_increment > 0))
        throw EArgumentOutOfRangeException("The search radius increment of a placement mask must be positive");
    const Rectangle_Type own = rect;
    const xy_type c = rect.CenterPoint();
    // Half sizes are kept so that each candidate is rebuilt around its new centre with the
    // original width and height.
    const double w = (rect.X_Max - rect.X_Min) / 2, h = (rect.Y_Max - rect.Y_Min) / 2;
    double r = Distance_2D(x_origin, y_origin, c.X, c.Y);
    const double start = Azimuth_To_Math_Radians(Azimuth_From_Delta(c.X - x_origin, c.Y - y_origin));
    bool first = true;
    int rings = 0;
    for (;;) {
        if (Global_Abort_Requested())
            return false;
        // Steps of 0.2618 radians, about 15 degrees, give roughly 24 candidates per ring,
        // beginning in the direction of the rectangle's own centre.
        for (double g = start; g <= start + 6.2832; g += 0.2618) {
            if (Global_Abort_Requested())
                return false;
            if (first) {
                // The first candidate is the rectangle's own place, taken as given.
                rect = own;
                first = false;
            } else {
                const double cx = x_origin + r * std::cos(g), cy = y_origin + r * std::sin(g);
                rect.X_Min = cx - w;
                rect.X_Max = cx + w;
                rect.Y_Min = cy - h;
                rect.Y_Max = cy + h;
            }
            if (!Overlap(rect)) {
                Add(rect);
                return true;
            }
        }
        Poll_Global_Abort();  // processes pending window messages on the main thread
        // Far out the search gives up: a ring that cannot grow any more (a radius so large that
        // the increment is lost in it) or the last ring allowed, where no free spot is coming.
        if (++rings >= Max_Search_Rings || !(r + radius_increment > r)) return false;
        // With the default increment of 0.01, the 100000 rings reach about 1000 units beyond the
        // starting radius.
        r += radius_increment;
    }
}

void Mask_Object_Type::Extents(double& X_Min, double& X_Max, double& Y_Min, double& Y_Max)
{
    // The ranges start inverted, so the first rectangle sets both ends.
    Init_Real_Range(X_Min, X_Max);
    Init_Real_Range(Y_Min, Y_Max);
    for (const Rectangle_Type& s : stream) {
        mask = s;
        Update_Real_Range(X_Min, X_Max, mask.X_Min);
        Update_Real_Range(X_Min, X_Max, mask.X_Max);
        Update_Real_Range(Y_Min, Y_Max, mask.Y_Min);
        Update_Real_Range(Y_Min, Y_Max, mask.Y_Max);
    }
}
