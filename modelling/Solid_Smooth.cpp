// Box and cylinder smoothing of solids.

#include "modelling/Solid_Smooth.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TypeDefs.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/GetOps.h"
#include "modelling/Model_Checks.h"
#include "modelling/Slope_Grids.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr float Null_Out = Null_Voxel;

// What a pass needs to judge voxels: the source model and the protected range. It holds a
// reference, so the solid must outlive the run and stay unchanged while the pass reads it.
struct TSmooth_Run {
    const TSolid& S;  // the model as it stood at the start of the pass
    double Lo = 0, Hi = 0;

    // Both ends are inclusive: with a range of 1 to 3, a voxel of 3 is kept. SmoothOps.All
    // switches the protection off.
    bool Protected(double v) const { return !SmoothOps.All && v >= Lo && v <= Hi; }

    // Folds out-of-range indices, NaN and nulls into one value, so the passes need a single
    // comparison with No_Data_Limit.
    double Guarded_Voxel(int x, int y, int z) const
    {
        if (!S.Inside(x, y, z)) return -1e27;
        const float v = S.Model[x][y][z];
        if (std::isnan(v) || TSolid::Is_Null(v)) return -1e27;
        return v;
    }

    // Tests the straight line between two voxel centres, first in plan against the fault polyline,
    // where elevation plays no part, then in 3D against the fault triangles. Either crossing
    // separates them.
    bool Separated_By_Fault(int x, int y, int z, int i, int j, int k) const
    {
        if (!Faults) return false;
        const xyz_type A{S.X_Global(x), S.Y_Global(y), S.Z_Global(z)};
        const xyz_type B{S.X_Global(i), S.Y_Global(j), S.Z_Global(k)};
        const std::vector<xy_type>& ply = Faults->PlyList;
        // A polyline needs two points to have a segment; consecutive points are treated as joined.
        if (ply.size() > 1) {
            double ix = 0, iy = 0;
            for (std::size_t n = 0; n + 1 < ply.size(); ++n)
                if (Segment_Intersection(A.X, A.Y, B.X, B.Y, ply[n].X, ply[n].Y, ply[n + 1].X, ply[n + 1].Y, ix, iy))
                    return true;
        }
        return Faults->Line_Intersects_TriList(A, B);
    }
};

bool Fault_Test() { return SmoothOps.Use_Faults && Faults; }

// Averages the box with weights of 1 / d², where d is counted in nodes. A centre of 10, a
// neighbour of 20 at distance 1 and one of 40 at d² = 2 give (10 + 20 + 20) / 2.5 = 20.
double Box_Average(const TSmooth_Run& r, int x, int y, int z, int x0, int x1, int y0, int y1, int z0, int z1)
{
    double sum = 0, weight = 0;
    for (int i = x0; i <= x1; ++i)
        for (int j = y0; j <= y1; ++j)
            for (int k = z0; k <= z1; ++k) {
                double u = r.S.Model[i][j][k];
                // With Replace_Nulls a null counts as 0 at full weight and draws the average down.
                // NaN is left alone here and dropped by the next test.
                if (TSolid::Is_Null(static_cast<float>(u)) && !std::isnan(u) && SmoothOps.Replace_Nulls) u = 0;
                if (!(u > No_Data_Limit)) continue;
                // The centre is at distance 0, so it gets its weight of 1 here rather than through
                // the division below.
                if (i == x && j == y && k == z) {
                    sum += u;
                    weight += 1;
                    continue;
                }
                if (Fault_Test() && r.Separated_By_Fault(x, y, z, i, j, k)) continue;
                const double d = Distance_3D(x, y, z, i, j, k);
                sum += u / (d * d);
                weight += 1 / (d * d);
            }
    // No contributing voxel means a null result, which Box_Pass writes into the target.
    return weight <= 0 ? -1e27 : sum / weight;
}

// Unlike Box_Average, nulls are skipped here even with Replace_Nulls, so they cannot become the
// most frequent value. With nothing collected the voxel keeps its own value.
double Box_Classify(const TSmooth_Run& r, int x, int y, int z, int x0, int x1, int y0, int y1, int z0, int z1,
                    double keep)
{
    std::vector<double> values;
    for (int i = x0; i <= x1; ++i)
        for (int j = y0; j <= y1; ++j)
            for (int k = z0; k <= z1; ++k) {
                const double u = r.S.Model[i][j][k];
                if (!(u > No_Data_Limit)) continue;
                if (Fault_Test() && r.Separated_By_Fault(x, y, z, i, j, k)) continue;
                values.push_back(u);
            }
    return values.empty() ? keep : Classify_Values(values, SmoothOps.High_Value_Bias);
}

// One pass from Source into Target.
void Box_Pass(const TSmooth_Run& r, TSolid& Target)
{
    const TSolid& s = r.S;
    for (int x = 0; x < s.X_Nodes; ++x) {
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                const double v = r.Guarded_Voxel(x, y, z);
                // Starting from v means that protected voxels, and nulls that are not to be
                // filled, are copied through. The target buffer starts out null, so skipping them
                // would lose them.
                double out = v;
                if ((SmoothOps.Replace_Nulls || v > No_Data_Limit) && !r.Protected(v)) {
                    // The widths reach out to both sides: a width and height of 1 cover 27 voxels,
                    // or 8 at a corner of the solid.
                    const int bw = SmoothOps.Box_Width, bh = SmoothOps.Box_Height;
                    const int x0 = std::max(0, x - bw), x1 = std::min(s.X_Nodes - 1, x + bw);
                    const int y0 = std::max(0, y - bw), y1 = std::min(s.Y_Nodes - 1, y + bw);
                    const int z0 = std::max(0, z - bh), z1 = std::min(s.Z_Nodes - 1, z + bh);
                    if (SmoothOps.Method == 1) out = Box_Average(r, x, y, z, x0, x1, y0, y1, z0, z1);
                    else if (SmoothOps.Method == 2) out = Box_Classify(r, x, y, z, x0, x1, y0, y1, z0, z1, v);
                }
                Target.Model[x][y][z] = static_cast<float>(out);
            }
        Current_Logger->Percent(x, s.X_Nodes);
    }
}

// Projects N onto the axis and compares the squared distance from it with R². For an axis from
// (0,0,0) to (0,0,10) and N = (3,4,5), t = 50 and d2 = 50 - 2500 / 100 = 25, so N is just inside
// for R = 5.
bool Point_In_Cylinder(const xyz_type& P1, const xyz_type& P2, double R, const xyz_type& N)
{
    const double ax = P2.X - P1.X, ay = P2.Y - P1.Y, az = P2.Z - P1.Z;
    const double px = N.X - P1.X, py = N.Y - P1.Y, pz = N.Z - P1.Z;
    const double len2 = ax * ax + ay * ay + az * az;
    const double t = px * ax + py * ay + pz * az;
    // t is the projection times the axis length, hence the comparison with the squared length. The
    // end caps belong to the cylinder.
    if (t < 0 || t > len2) return false;
    // An axis of zero length skips the division and leaves a sphere of radius R.
    const double d2 = px * px + py * py + pz * pz - (len2 > 0 ? t * t / len2 : 0);
    return d2 <= R * R;
}

// Surface and Warping are loaded by name; Slope and Aspect are derived from Warping.
// Cylinder_Layer reads all four with the solid's node indices, so their nodes must match its
// columns.
struct TWarp_Grids {
    std::unique_ptr<TVN_Grid> Surface, Warping, Slope, Aspect;
};

// Smooths one layer into Target. A null w gives upright cylinders; otherwise each cylinder is
// tilted by the warping grid's slope, scaled by the voxel's position between the two surfaces.
void Cylinder_Layer(const TSmooth_Run& r, const TWarp_Grids* w, int z, TSolid& Target)
{
    const TSolid& s = r.S;
    const double h = SmoothOps.Height * 0.5, R = SmoothOps.Radius;
    for (int y = 0; y < s.Y_Nodes; ++y)
        for (int x = 0; x < s.X_Nodes; ++x) {
            const xyz_type C{s.X_Global(x), s.Y_Global(y), s.Z_Global(z)};
            const double v = r.Guarded_Voxel(x, y, z);
            float& out = Target.Model[x][y][z];
            // The source value goes in first, so a later continue leaves the voxel as it was,
            // unless it sets null itself.
            out = static_cast<float>(v);
            if ((!(v > No_Data_Limit) && !SmoothOps.Replace_Nulls) || r.Protected(v)) continue;
            xyz_type P1{C.X, C.Y, C.Z - h}, P2{C.X, C.Y, C.Z + h};
            int x0, x1, y0, y1, z0, z1;
            if (!w) {
                // This box only narrows the candidates; Point_In_Cylinder decides which of them
                // count.
                x0 = s.X_Local(C.X - R), x1 = s.X_Local(C.X + R);
                y0 = s.Y_Local(C.Y - R), y1 = s.Y_Local(C.Y + R);
                z0 = s.Z_Local(C.Z - h), z1 = s.Z_Local(C.Z + h);
            } else {
                const double SA = w->Surface->Node(x, y), SB = w->Warping->Node(x, y);
                // Without both elevations the tilt has no basis and the voxel becomes null,
                // whereas a missing slope or aspect below keeps the source value.
                if (!(SA > No_Data_Limit) || !(SB > No_Data_Limit)) {
                    out = Null_Out;
                    continue;
                }
                // rr runs from 0 at the surface grid to 1 at the warping grid. With those at 100
                // and 60, a voxel at 90 has dA = 10 and dB = 30, so rr = 0.25 and a slope of 20
                // gives I = -5.
                const double dA = std::fabs(SA - C.Z), dB = std::fabs(SB - C.Z), sAB = std::fabs(dA + dB);
                const double rr = sAB == 0 ? 0 : dA / sAB;
                const double Az = w->Aspect->Node(x, y), Sl = w->Slope->Node(x, y);
                if (!(Az > No_Data_Limit) || !(Sl > No_Data_Limit)) continue;
                const double I = -(Sl * rr);
                // The axis ends lie 90 degrees either side of I, which sets the cylinder
                // perpendicular to the tilted direction.
                Offset_XYZ_By_Azimuth_Inclination(C, Az, I - 90, h, P1);
                Offset_XYZ_By_Azimuth_Inclination(C, Az, I + 90, h, P2);
                xyz_type Q1{}, Q2{};
                Offset_XYZ_By_Azimuth_Inclination(P1, Az, I, h, Q1);
                Offset_XYZ_By_Azimuth_Inclination(P2, Az - 180, std::fabs(I), h, Q2);
                x0 = s.X_Local(std::min(P1.X, P2.X) - R), x1 = s.X_Local(std::max(P1.X, P2.X) + R);
                y0 = s.Y_Local(std::min(P1.Y, P2.Y) - R), y1 = s.Y_Local(std::max(P1.Y, P2.Y) + R);
                z0 = s.Z_Local(Q1.Z), z1 = s.Z_Local(Q2.Z);
            }
            // The tilted ends can come out in either vertical order, and a reversed range would
            // make the k loop run zero times.
            if (z0 > z1) std::swap(z0, z1);
            // Clipping keeps the direct Model indexing below in bounds.
            x0 = std::max(x0, 0), y0 = std::max(y0, 0), z0 = std::max(z0, 0);
            x1 = std::min(x1, s.X_Nodes - 1), y1 = std::min(y1, s.Y_Nodes - 1), z1 = std::min(z1, s.Z_Nodes - 1);
            double sum = 0;
            int count = 0;
            std::vector<double> kept;
            for (int i = x0; i <= x1; ++i)
                for (int j = y0; j <= y1; ++j)
                    for (int k = z0; k <= z1; ++k) {
                        const double u = s.Model[i][j][k];
                        // Protected neighbours are left out of the mean here, while the box filter
                        // lets them contribute.
                        if (!(u > No_Data_Limit) || r.Protected(u)) continue;
                        const xyz_type N{s.X_Global(i), s.Y_Global(j), s.Z_Global(k)};
                        if (!Point_In_Cylinder(P1, P2, R, N)) continue;
                        if (Fault_Test() && r.Separated_By_Fault(x, y, z, i, j, k)) continue;
                        sum += u;
                        ++count;
                        kept.push_back(u);
                    }
            // With no neighbour accepted, the source value written above stands.
            if (count == 0) continue;
            if (SmoothOps.Method == 1) out = static_cast<float>(sum / count);
            else if (SmoothOps.Method == 2) out = static_cast<float>(Classify_Values(kept, SmoothOps.High_Value_Bias));
        }
}

// Fails if either grid cannot be loaded or the slope and aspect cannot be derived. Smooth_Solid
// calls it before the first pass, so a failure leaves the model unchanged.
bool Load_Warp_Grids(TWarp_Grids& w)
{
    w.Surface = std::make_unique<TVN_Grid>();
    w.Warping = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(w.Surface.get(), SmoothOps.Surface_Grid, "solid-smoothing surface grid", nullptr, false) ||
        !Load_Grid_Logged(w.Warping.get(), SmoothOps.Warping_Grid, "solid-smoothing warping grid", nullptr, false))
        return false;
    std::unique_ptr<TVN_Grid> deriv;
    Slope_Aspect_Grids(*w.Warping, false, false, 0, 0, 1, w.Slope, w.Aspect, deriv, true, true, false);
    if (!w.Slope || !w.Aspect) {
        Current_Logger->Add("Warning: Unable to create solid-smoothing slope/aspect grids from " +
                            SmoothOps.Warping_Grid + ".");
        return false;
    }
    return true;
}

// Runs passes of one filter; each pass reads Solid and writes a buffer that then becomes it.
template <class Pass>
void Run_Passes(TSolid& Solid, double Lo, double Hi, const Pass& pass)
{
    for (int n = 1; n <= SmoothOps.Iterations; ++n) {
        Current_Logger->Add("Pass #" + std::to_string(n) + "...");
        TSolid next;
        next.Copy_Attributes(Solid);
        next.Initialize(Null_Out);
        // The pass reads Solid and writes only next, so the result does not depend on the order in
        // which voxels are visited.
        pass(TSmooth_Run{Solid, Lo, Hi}, next);
        // Only the voxel array is taken over; the solid's other members stay in place, and the
        // next pass starts from this result.
        Solid.Model = std::move(next.Model);
    }
}

}  // namespace

// Counts the distinct values, finds the largest count, then settles ties by value. For 1, 1, 2, 2,
// 3 the values 1 and 2 tie at two each: the result is 2 with High_Value_Bias and 1 without.
double Classify_Values(const std::vector<double>& Values, bool High_Value_Bias)
{
    std::vector<d_type> pops;
    for (double u : Values) {
        bool matched = false;
        for (d_type& p : pops)
            if (std::fabs(u - p.g) <= 1e-7) {
                // The scan goes on after a match, so a value within the tolerance of two groups is
                // counted in both. Groups are represented by their first value, not by a running
                // mean.
                ++p.population;
                matched = true;
            }
        if (!matched) pops.push_back({u, 1});
    }
    int best = 0;
    for (const d_type& p : pops) best = std::max(best, p.population);
    double out = 0;
    // The flag is needed because the initial 0 is no real candidate and would otherwise win
    // against positive values when the lowest is wanted.
    bool first = true;
    for (const d_type& p : pops)
        if (p.population == best) {
            if (first || (High_Value_Bias ? p.g > out : p.g < out)) out = p.g;
            first = false;
        }
    return out;
}

// Resolves the options, then runs the box or the cylinder filter. A false return means that no
// pass ran and the voxels are unchanged.
bool Smooth_Solid(int Command, TSolid& Solid, bool Load_Options)
{
    if (Load_Options) SmoothOps.Load(Command);
    double Lo = SmoothOps.Min, Hi = SmoothOps.Max;
    // Voxels are floats, so a single protected value must be rounded the same way to match: 0.1 as
    // a double differs from 0.1 stored as a float. The magnitude check keeps the conversion within
    // float range.
    if (!SmoothOps.All && Lo == Hi && std::fabs(Lo) <= std::numeric_limits<float>::max())
        Lo = Hi = static_cast<float>(Lo);
    // The fault geometry is read only while Segments is empty, so a table already filled is not
    // loaded again.
    if (SmoothOps.Use_Faults && Faults && Faults->Segments.empty()) {
        Faults->Load_TriList();
        Faults->Load_PlyList();
    }
    if (SmoothOps.SmType == sfBox) {
        if (SmoothOps.Iterations <= 0) return false;
        Run_Passes(Solid, Lo, Hi, [](const TSmooth_Run& r, TSolid& t) { Box_Pass(r, t); });
        return true;
    }
    if (SmoothOps.SmType != sfCylinder) return false;
    if (SmoothOps.Method == 1) Current_Logger->Add("Smoothing model using Averaging method ...");
    else if (SmoothOps.Method == 2) Current_Logger->Add("Smoothing model using Classification method ...");
    Current_Logger->Add(SmoothOps.All ? "Smoothing = All" : "Smoothing = Range");
    TWarp_Grids w;
    if (SmoothOps.Warp && !Load_Warp_Grids(w)) return false;
    // The automatic size is written back into SmoothOps and remains there after the call. Spacings
    // of 10 in X and 2 in Z give a radius of 20 and a height of 4, that is one layer up and one
    // down.
    if (SmoothOps.Auto_Dimensions) {
        SmoothOps.Radius = 2 * Solid.X_Spacing;
        SmoothOps.Height = 2 * Solid.Z_Spacing;
    }
    if (SmoothOps.Iterations <= 0) return false;
    const TWarp_Grids* wp = SmoothOps.Warp ? &w : nullptr;
    Run_Passes(Solid, Lo, Hi, [&](const TSmooth_Run& r, TSolid& t) {
        for (int z = 0; z < r.S.Z_Nodes; ++z) {
            Cylinder_Layer(r, wp, z, t);
            Current_Logger->Percent(z, r.S.Z_Nodes);
        }
    });
    return true;
}
