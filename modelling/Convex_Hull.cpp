#include "modelling/Convex_Hull.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Equal within the default resolution of doubles, relative to the smaller magnitude.
bool Same(double a, double b)
{
    const double tol = std::max(1e-15, 1e-15 * std::min(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= tol;
}

bool Same_Point(const xy_type& a, const xy_type& b) { return Same(a.X, b.X) && Same(a.Y, b.Y); }

bool Contains(const TXYArray& list, const xy_type& p)
{
    return std::any_of(list.begin(), list.end(), [&](const xy_type& q) { return Same_Point(p, q); });
}

// Positive for a left turn o -> a -> b.
double Cross(const xy_type& o, const xy_type& a, const xy_type& b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// The strictly convex hull, counter-clockwise (monotone chain): only the signs of cross
// products decide, so points on a ray from any vertex or on an edge never upset the order.
TXYArray Monotone_Hull(TXYArray p)
{
    std::sort(p.begin(), p.end(), [](const xy_type& a, const xy_type& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    TXYArray h(2 * p.size());
    std::size_t k = 0;
    for (const xy_type& q : p) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], q) <= 0) --k;
        h[k++] = q;
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

}  // namespace

bool Convex_Hull_Buffered(TXYArray& points, double buffer)
{
    TXYArray distinct;
    distinct.reserve(points.size());
    for (const xy_type& p : points)
        if (!Contains(distinct, p)) distinct.push_back(p);
    points = distinct;
    if (points.size() < 3) return false;

    TXYArray hull = Monotone_Hull(points);
    // Collinear points have no area to enclose.
    if (hull.size() < 3) return false;

    // The pivot (lowest Y, then lowest X) goes last; the vertex after it, the one of smallest
    // angle about it, first.
    std::size_t pivot_at = 0;
    double low_x = 1e27, low_y = 1e27;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const xy_type& p = hull[i];
        if (p.Y < low_y && !Same(p.Y, low_y)) {
            low_y = p.Y;
            low_x = p.X;
            pivot_at = i;
        } else if (Same(p.Y, low_y) && p.X < low_x) {
            low_x = p.X;
            pivot_at = i;
        }
    }
    std::rotate(hull.begin(), hull.begin() + static_cast<std::ptrdiff_t>(pivot_at + 1), hull.end());
    points = hull;

    if (!Same(buffer, 0)) {
        TXYArray moved;
        moved.reserve(points.size() * 2);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const xy_type& a = points[k];
            const xy_type& b = points[(k + 1) % points.size()];
            const double outward = Azimuth_Between(a.X, a.Y, b.X, b.Y) + 90;
            xy_type m{};
            Offset_By_Azimuth(a.X, a.Y, outward, buffer, m.X, m.Y);
            if (!Contains(moved, m)) moved.push_back(m);
            Offset_By_Azimuth(b.X, b.Y, outward, buffer, m.X, m.Y);
            if (!Contains(moved, m)) moved.push_back(m);
        }
        points = moved;
    }
    return true;
}
