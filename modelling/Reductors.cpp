/*
 * Bins scattered values onto a lattice: a point is rounded to the key of its nearest node, and one
 * map entry per key keeps either the closest point's value or a running sum. The averaging method
 * needs Finish_Adding_Points after the last Add, since G holds sums until then. The axis method
 * builds on the centroid method, and both read the map as it stands.
 */
#include "modelling/Reductors.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

TReductor_1::TReductor_1(double A_X_Min, double A_X_Spacing, double A_Y_Min, double A_Y_Spacing, double A_Z_Min,
                         double A_Z_Spacing, int A_Declustering_Method)
    : X_Min(A_X_Min), X_Spacing(A_X_Spacing), Y_Min(A_Y_Min), Y_Spacing(A_Y_Spacing), Z_Min(A_Z_Min),
      Z_Spacing(A_Z_Spacing), Declustering_Method(A_Declustering_Method)
{
}

void TReductor_1::Add(double Point_X, double Point_Y, double Point_Z, double Point_G)
{
    if (Declustering_Method != 0 && Declustering_Method != 1) return;
    // With X_Min 100 and X_Spacing 10, a point at 126 gives 2.6 and so key 3, whose node lies at
    // 130; dx is then -4.
    const TKey k{static_cast<std::int32_t>(Round_Half_Even((Point_X - X_Min) / X_Spacing)),
                 static_cast<std::int32_t>(Round_Half_Even((Point_Y - Y_Min) / Y_Spacing)),
                 static_cast<std::int32_t>(Round_Half_Even((Point_Z - Z_Min) / Z_Spacing))};
    auto it = Dictionary.find(k);
    if (Declustering_Method == 0) {
        const double dx = Point_X - (X_Min + k.X * X_Spacing), dy = Point_Y - (Y_Min + k.Y * Y_Spacing),
                     dz = Point_Z - (Z_Min + k.Z * Z_Spacing);
        const double d = dx * dx + dy * dy + dz * dz;
        // Strictly less, so of two equally distant points the one added first stays.
        if (it == Dictionary.end()) Dictionary.emplace(k, TData{d, 0, Point_G});
        else if (d < it->second.Distance) it->second.Distance = d, it->second.G = Point_G;
        return;
    }
    if (it == Dictionary.end()) {
        Dictionary.emplace(k, TData{0, 1, Point_G});
    } else {
        it->second.G += Point_G;
        it->second.Population += 1;
    }
}

void TReductor_1::Finish_Adding_Points()
{
    // Population is not reset, so a second call would divide the means again.
    for (auto& [k, d] : Dictionary)
        if (d.Population > 1) d.G /= d.Population;
}

bool TReductor_1::Calculate_Weighted_Centroid(double& CX, double& CY, double& CZ) const
{
    CX = CY = CZ = 0;
    if (Dictionary.empty()) return false;
    double lo[4] = {1e27, 1e27, 1e27, 1e27}, hi[4] = {-1e27, -1e27, -1e27, -1e27};
    for (const auto& [k, d] : Dictionary) {
        const double v[4] = {static_cast<double>(k.X), static_cast<double>(k.Y), static_cast<double>(k.Z), d.G};
        for (int a = 0; a < 4; ++a) lo[a] = std::min(lo[a], v[a]), hi[a] = std::max(hi[a], v[a]);
    }
    double range[4];
    for (int a = 0; a < 4; ++a) range[a] = std::fabs(hi[a] - lo[a]);
    double sum[3] = {0, 0, 0}, weights = 0;
    for (const auto& [k, d] : Dictionary) {
        // Weights run from 0 at the lowest value to 1 at the highest, so their sum stays above
        // zero. X indices 2, 4, 6 with values 1, 2, 3 weigh 0, 0.5, 1 and give 2 + 4 * 1.25 / 1.5
        // = 5.33.
        const double w = range[3] > 0 ? (d.G - lo[3]) / range[3] : 1;
        const double v[3] = {static_cast<double>(k.X), static_cast<double>(k.Y), static_cast<double>(k.Z)};
        for (int a = 0; a < 3; ++a)
            if (range[a] > 0) sum[a] += w * (v[a] - lo[a]) / range[a];
        weights += w;
    }
    double* out[3] = {&CX, &CY, &CZ};
    for (int a = 0; a < 3; ++a) *out[a] = lo[a] + (range[a] > 0 ? range[a] * sum[a] / weights : 0);
    return true;
}

bool TReductor_1::Calculate_Direction_Vector_Endpoints(double Line_Length, double& X1, double& Y1, double& Z1,
                                                       double& X2, double& Y2, double& Z2) const
{
    double cx, cy, cz;
    const bool any = Calculate_Weighted_Centroid(cx, cy, cz);
    X1 = X2 = cx, Y1 = Y2 = cy, Z1 = Z2 = cz;
    if (!any) return false;
    double sx = 0, sy = 0, sz = 0;
    // The summed offsets equal the cell count times the step from the weighted to the plain
    // centroid, which is why the threshold below scales with that count.
    for (const auto& [k, d] : Dictionary) sx += k.X - cx, sy += k.Y - cy, sz += k.Z - cz;
    const double len = std::sqrt(sx * sx + sy * sy + sz * sz);
    // Within rounding of a zero sum there is no direction.
    if (!(len > 1e-9 * static_cast<double>(Dictionary.size()))) return false;
    const double h = Line_Length / 2;
    X1 = cx + sx / len * h, Y1 = cy + sy / len * h, Z1 = cz + sz / len * h;
    X2 = cx - sx / len * h, Y2 = cy - sy / len * h, Z2 = cz - sz / len * h;
    return true;
}
