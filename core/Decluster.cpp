/*
 * Sorts points into grid cells held in a hash map and keeps running statistics for each occupied
 * cell, so no point is stored. AddPoint turns the coordinates into a key, measures the squared
 * distance to that cell's node and passes both to Accumulate. Once the points are in,
 * Declustered_Value picks one number out of a cell's statistics.
 */
#include "core/Decluster.h"

#include "core/Geometry.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The negated comparison also refuses NaN, for which every comparison is false.
void Check_Spacing(double spacing)
{
    if (!(spacing > 0) || !std::isfinite(spacing))
        throw EArgumentOutOfRangeException("Declustering needs a positive grid spacing");
}

std::int32_t Cell_Index(double v, double min, double spacing)
{
    // With min 0 and spacing 10, 25 gives 2.5 and goes to index 2, while 35 gives 3.5 and goes to
    // index 4.
    const double i = Round_Half_Even((v - min) / spacing);
    // Must come before the cast, because converting a double outside the 32-bit range is
    // undefined; the negated test catches NaN too.
    if (!(i >= -2147483648.0 && i <= 2147483647.0))
        throw EArgumentOutOfRangeException("A point lies too far from the declustering grid");
    return static_cast<std::int32_t>(i);
}

template <typename Map, typename Key>
void Accumulate(Map& map, const Key& key, double v, double d)
{
    auto it = map.find(key);
    if (it == map.end()) {
        TDeclusterData e{v, v, v, v, d, 0, 0, 1};
        if (d > 0) {
            e.Numerator = v / d;
            e.Denominator = 1 / d;
        }
        map.emplace(key, e);
        return;
    }
    TDeclusterData& e = it->second;
    e.Low = std::min(e.Low, v);
    e.Hi = std::max(e.Hi, v);
    e.sum += v;
    // The strict comparison keeps the earlier point on a tie.
    if (d < e.dist) {
        e.dist = d;
        e.Nearest = v;
    }
    // A point on the node would divide by zero, so it adds no weight but still counts in the sum
    // and the extremes. Values 10 at d = 1 and 40 at d = 4 give 20 / 1.25 = 16.
    if (d > 0) {
        e.Numerator += v / d;
        e.Denominator += 1 / d;
    }
    ++e.count;
}

// Depends on the order of the calls, so that swapped coordinates such as (1, 2) and (2, 1) do not
// collide by design.
std::size_t Mix(std::size_t h, std::int32_t v)
{
    return h ^ (std::hash<std::int32_t>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

} // namespace

double Declustered_Value(const TDeclusterData& data, TDeclustering_Method method)
{
    switch (method) {
    case Closest_Point_Declustering:
        return data.Nearest;
    case Distance_Weighted_Declustering:
        if (data.Denominator != 0)
            return data.Numerator / data.Denominator;
        break;
    case Highest_Value_Declustering:
        return data.Hi;
    case Lowest_Value_Declustering:
        return data.Low;
    case Average_Declustering:
        break;
    }
    // The count is at least 1 in an entry made by Accumulate.
    return data.sum / data.count;
}

std::size_t TXYDeclusterKeyHash::operator()(const TXYDeclusterKey& k) const { return Mix(Mix(0, k.X), k.Y); }
std::size_t TXYZDeclusterKeyHash::operator()(const TXYZDeclusterKey& k) const
{
    return Mix(Mix(Mix(0, k.X), k.Y), k.Z);
}

TXYSimpleDecluster::TXYSimpleDecluster(const TDecluster_Grid& g)
    : TXYSimpleDecluster(g.X_Min, g.X_Spacing, g.Y_Min, g.Y_Spacing)
{
}

TXYSimpleDecluster::TXYSimpleDecluster(double xmin, double xs, double ymin, double ys)
    : x_min(xmin), x_spacing(xs), y_min(ymin), y_spacing(ys)
{
    Check_Spacing(x_spacing);
    Check_Spacing(y_spacing);
}

void TXYSimpleDecluster::AddPoint(double x, double y, double z)
{
    // The indices are computed before the map is touched, so a coordinate that raises leaves the
    // statistics unchanged.
    const TXYDeclusterKey key{Cell_Index(x, x_min, x_spacing), Cell_Index(y, y_min, y_spacing)};
    const double dx = x - global_x(key.X), dy = y - global_y(key.Y);
    Accumulate(Decluster, key, z, dx * dx + dy * dy);
}

TXYZSimpleDecluster::TXYZSimpleDecluster(const TDecluster_Grid& g)
    : TXYZSimpleDecluster(g.X_Min, g.X_Spacing, g.Y_Min, g.Y_Spacing, g.Z_Min, g.Z_Spacing)
{
}

TXYZSimpleDecluster::TXYZSimpleDecluster(double xmin, double xs, double ymin, double ys, double zmin, double zs)
    : x_min(xmin), x_spacing(xs), y_min(ymin), y_spacing(ys), z_min(zmin), z_spacing(zs)
{
    Check_Spacing(x_spacing);
    Check_Spacing(y_spacing);
    Check_Spacing(z_spacing);
}

void TXYZSimpleDecluster::AddPoint(double x, double y, double z, double g)
{
    const TXYZDeclusterKey key{Cell_Index(x, x_min, x_spacing), Cell_Index(y, y_min, y_spacing),
                               Cell_Index(z, z_min, z_spacing)};
    const double dx = x - global_x(key.X), dy = y - global_y(key.Y), dz = z - global_z(key.Z);
    Accumulate(Decluster, key, g, dx * dx + dy * dy + dz * dz);
}
