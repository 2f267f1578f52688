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

}  // namespace

bool Convex_Hull_Buffered(TXYArray& points, double buffer)
{
    TXYArray distinct;
    distinct.reserve(points.size());
    for (const xy_type& p : points)
        if (!Contains(distinct, p)) distinct.push_back(p);
    points = distinct;
    if (points.size() < 3) return false;

    // Pivot: lowest Y, then lowest X; taken out by moving the last point into its place.
    std::size_t pivot_at = 0;
    double low_x = 1e27, low_y = 1e27;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const xy_type& p = points[i];
        if (p.Y < low_y && !Same(p.Y, low_y)) {
            low_y = p.Y;
            low_x = p.X;
            pivot_at = i;
        } else if (Same(p.Y, low_y) && p.X < low_x) {
            low_x = p.X;
            pivot_at = i;
        }
    }
    const xy_type pivot = points[pivot_at];
    points[pivot_at] = points.back();
    points.pop_back();

    // Minus the cosine of the angle from the pivot: grows from 0 to 180 degrees.
    auto key = [&](const xy_type& p) {
        const double dx = pivot.X - p.X, dy = pivot.Y - p.Y;
        return dx / std::hypot(dx, dy);
    };
    std::stable_sort(points.begin(), points.end(), [&](const xy_type& a, const xy_type& b) { return key(a) < key(b); });

    // Drop every point where the walk turns right or goes straight on; the first and the last
    // stay.
    std::size_t i = 1;
    while (points.size() >= 3 && i + 1 < points.size()) {
        const xy_type& a = points[i - 1];
        const xy_type& p = points[i];
        const xy_type& b = points[i + 1];
        const double cross = (a.X - p.X) * (b.Y - p.Y) - (b.X - p.X) * (a.Y - p.Y);
        if (cross < 0) {
            ++i;
        } else {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            if (i > 1) --i;
        }
    }
    points.push_back(pivot);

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
