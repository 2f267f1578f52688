/*
 * Measures how much of a voxel lies inside a trench by testing points on a regular lattice within
 * it. Bounds rejects unusable dimensions, a check the sampling methods do not repeat, so call it
 * before them. Fraction and Column_Quarters share one path: Plan_Samples gathers the centerline
 * distance and ground height of the plan points near enough to matter, then Voxel_Quarters weighs
 * the sample heights at those points. Sums are whole quarters, so a column and a single voxel are
 * counted by the same arithmetic.
 */
#include "compilers/stats/Trench_Geometry.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Max_Double = std::numeric_limits<double>::max();

// 5 is also the most that the callers' plan[25] buffers can hold, since a plan has Samples *
// Samples points.
void Check_Samples(int s)
{
    if (s != 1 && s != 3 && s != 5) throw EArgumentException("Boundary sampling must be 1, 3 or 5.");
}

}  // namespace

// The limit lies one part in a million above -1e27, so a no-data value rounded through single
// precision is still refused.
bool Is_Finite_Value(double Value) { return std::isfinite(Value) && Value > -9.99999e26; }

// Both tests come before the push, so a refused segment leaves the list as it was. Equal end
// points would make CenterlineDistance divide zero by zero.
void TTrenchGeometry::AddSegment(double X1, double Y1, double X2, double Y2)
{
    if (!Is_Finite_Value(X1) || !Is_Finite_Value(Y1) || !Is_Finite_Value(X2) || !Is_Finite_Value(Y2))
        throw EArgumentException("Trench coordinates must be valid finite numbers.");
    if (X1 == X2 && Y1 == Y2) throw EArgumentException("A trench segment has zero length.");
    Segments.push_back({X1, Y1, X2, Y2});
}

double TTrenchGeometry::CenterlineDistance(double X, double Y) const
{
    double best = Max_Double;
    for (const TTrenchSegment& s : Segments) {
        const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
        // Position of the nearest point along the segment's line. For (0, 0) to (10, 0) and the
        // point (12, 3), t = 120 / 100 = 1.2 is clamped to 1, giving hypot(2, 3) = 3.61 from the
        // end; the clamp is what rounds the ends.
        double t = ((X - s.X1) * dx + (Y - s.Y1) * dy) / (dx * dx + dy * dy);
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(X - (s.X1 + t * dx), Y - (s.Y1 + t * dy)));
    }
    return best;
}

void TTrenchGeometry::Bounds(double& XLo, double& YLo, double& XHi, double& YHi) const
{
    if (Segments.empty() || !Is_Finite_Value(Width) || Width <= 0 || !Is_Finite_Value(Depth) || Depth <= 0 ||
        !Is_Finite_Value(Slope) || Slope < 0)
        throw EArgumentException("Define trench segments, positive width/depth, and a nonnegative side slope.");
    const double a = Width / 2 + Depth * Slope;
    if (!std::isfinite(a)) throw EArgumentException("Trench dimensions are too large.");
    double xlo = Max_Double, ylo = Max_Double, xhi = -Max_Double, yhi = -Max_Double;
    for (const TTrenchSegment& s : Segments) {
        xlo = std::min(xlo, std::min(s.X1, s.X2) - a);
        xhi = std::max(xhi, std::max(s.X1, s.X2) + a);
        ylo = std::min(ylo, std::min(s.Y1, s.Y2) - a);
        yhi = std::max(yhi, std::max(s.Y1, s.Y2) + a);
    }
    XLo = xlo, YLo = ylo, XHi = xhi, YHi = yhi;
}

namespace {

// What one plan sample needs for its height samples.
struct TPlan_Sample {
    double D = 0, G = 0;
};

// Sample sum of one voxel in quarters: floor and ground samples weigh half, wall samples half
// again, so every contribution is 1, 2 or 4 quarters and the sum is exact.
int Voxel_Quarters(const TPlan_Sample* Plan, int Count, double Z, double DZ, int s, double Width, double Depth,
                   double Slope, double E)
{
    const double g = std::max(Depth, DZ) * 1e-10;
    int quarters = 0;
    for (int p = 0; p < Count; ++p) {
        const double G = Plan[p].G, d = Plan[p].D, floor = G - Depth;
        for (int k = 0; k < s; ++k) {
            // Heights are the middles of s equal slices: for s = 3 and DZ = 3 they are Z - 1, Z
            // and Z + 1.
            const double h = Z + ((k + 0.5) / s - 0.5) * DZ;
            if (!(floor - g <= h && h <= G + g)) continue;
            const int w = (std::fabs(h - G) <= g || std::fabs(h - floor) <= g) ? 2 : 4;
            // Half width at height h, starting from Width / 2 at the floor. A point on the wall
            // counts half: w = 4 gives 2, and on the floor edge w = 2 gives 1.
            const double r = Width / 2 + Slope * (h - floor);
            if (std::fabs(d - r) <= E)
                quarters += w / 2;
            else if (r > d)
                quarters += w;
        }
    }
    return quarters;
}

}  // namespace

namespace {

// The plan samples within reach of the walls, in sampling order (X outer, Y inner), with
// their ground; raises the coverage errors.
template <class Distance>
int Plan_Samples(double X, double Y, double DX, double DY, double DZ, double ZLo, double ZHi, int s, double Reach,
                 double Depth, const TTrenchSurface& Surface, const Distance& Distance_Of, TPlan_Sample* Plan)
{
    int n = 0;
    for (int i = 0; i < s; ++i) {
        const double x = X + ((i + 0.5) / s - 0.5) * DX;
        for (int j = 0; j < s; ++j) {
            const double y = Y + ((j + 0.5) / s - 0.5) * DY;
            const double d = Distance_Of(x, y);
            // Tested before the ground is asked for, so gaps in the surface beyond the trench
            // raise nothing.
            if (d > Reach) continue;
            double G = 0;
            if (!Surface.TryGetZ(x, y, G) || !Is_Finite_Value(G))
                throw EArgumentException("The selected ground surface has missing coverage along the trench.");
            // The slack lets a ground lying exactly on the model's outer face pass despite
            // rounding.
            if (G > ZHi + DZ * 1e-7 || ZLo - DZ * 1e-7 > G - Depth)
                throw EArgumentException("The input solid does not cover the full trench depth and ground surface.");
            Plan[n++] = {d, G};
        }
    }
    return n;
}

}  // namespace

double TTrenchGeometry::Fraction(double X, double Y, double Z, double DX, double DY, double DZ, double ZLo,
                                 double ZHi, int Samples, const TTrenchSurface& Surface) const
{
    Check_Samples(Samples);
    TPlan_Sample plan[25];
    const int n = Plan_Samples(X, Y, DX, DY, DZ, ZLo, ZHi, Samples, Width / 2 + Depth * Slope, Depth, Surface,
                               [this](double x, double y) { return CenterlineDistance(x, y); }, plan);
    const double e = std::max(Width, std::max(DX, DY)) * 1e-10;
    const int q = Voxel_Quarters(plan, n, Z, DZ, Samples, Width, Depth, Slope, e);
    // With 3 samples a full voxel sums to 27 * 4 = 108 quarters, and 108 * 0.25 / 27 = 1; with 5
    // the limit is 500, well within 16 bits.
    return Trench_Quarters_Fraction(static_cast<std::uint16_t>(q), Samples);
}

void TTrenchGeometry::Column_Quarters(double X, double Y, double Z0, double DX, double DY, double DZ, int Layers,
                                      double ZLo, double ZHi, int Samples, const TTrenchSurface& Surface,
                                      std::uint16_t* Quarters) const
{
    Check_Samples(Samples);
    TPlan_Sample plan[25];
    const int n = Plan_Samples(X, Y, DX, DY, DZ, ZLo, ZHi, Samples, Width / 2 + Depth * Slope, Depth, Surface,
                               [this](double x, double y) { return CenterlineDistance(x, y); }, plan);
    if (n == 0) {
        std::fill(Quarters, Quarters + std::max(0, Layers), std::uint16_t(0));
        return;
    }
    // Layers wholly above the highest ground or below the lowest floor hold no sample.
    double top = plan[0].G, bottom = plan[0].G - Depth;
    for (int p = 1; p < n; ++p) top = std::max(top, plan[p].G), bottom = std::min(bottom, plan[p].G - Depth);
    const double g = std::max(Depth, DZ) * 1e-10, e = std::max(Width, std::max(DX, DY)) * 1e-10;
    for (int k = 0; k < Layers; ++k) {
        const double z = Z0 + k * DZ;
        // Samples lie within half a DZ of the centre, so testing a whole DZ skips no layer that
        // could hold one.
        if (z + DZ < bottom - g || z - DZ > top + g) {
            Quarters[k] = 0;
            continue;
        }
        Quarters[k] = static_cast<std::uint16_t>(Voxel_Quarters(plan, n, z, DZ, Samples, Width, Depth, Slope, e));
    }
}
