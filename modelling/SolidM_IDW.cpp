/*
 * Averages control points by inverse distance, with an exponent that shifts from a horizontal to a
 * vertical value as the line to the point steepens. The classic estimator weighs every point
 * within the cutoffs, the fast one weighs those a tree search returns, and the sector one weighs
 * the closest point of each bearing and inclination wedge. All three finish in Store_Mean. The
 * fast and sector estimators build the tree and the optional concentration step before a run and
 * release both after it.
 */
#include "modelling/SolidM_IDW.h"

#include "gridding/Neighbour_Queues.h"
#include "modelling/GetOps.h"
#include "modelling/Q3DTree.h"
#include "modelling/Solid_Core.h"

#include "core/Cancellation.h"
#include "settings/Logger.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Radians = M_PI / 180;

// Angle of D above the horizontal in degrees, from -90 to 90, where d must be the length of D. The
// clamp matters because rounding can push the ratio just past 1, where asin returns NaN. A zero
// length counts as horizontal.
double Inclination(const xyz_type& D, double d)
{
    if (!(d > 0)) return 0;
    return std::asin(std::clamp(D.Z / d, -1.0, 1.0)) / Radians;
}

// Stores the weighted mean unless the weights vanish.
void Store_Mean(TModeler_Core& m, int X, int Y, int Z, double v, double w)
{
    // Returning here leaves the voxel undefined, which is also what happens when no point passed
    // the cutoffs and both sums are zero.
    if (std::fabs(w) <= 1e-12) return;
    const double g = v / w;
    if (std::isfinite(g)) m.Set_Node(X, Y, Z, static_cast<float>(g));
}

// d^e: a plain product for the small whole exponents, which most builds use.
double Power(double d, double e)
{
    if (e == 2) return d * d;
    if (e == 1) return d;
    if (e == 3) return d * d * d;
    return std::pow(d, e);
}

}  // namespace

double IDW_Advanced_Exponent(const xyz_type& D, double d, double Eh, double Ev)
{
    // Equal exponents need no inclination (and the formula gives Eh exactly).
    if (Eh == Ev) return Eh;
    // Linear in the inclination, and the same above and below the voxel. With Eh = 2 and Ev = 4, a
    // point at 45 degrees gets 2 - 0.5 * (2 - 4) = 3, and one straight up or down gets 4.
    return Eh - std::fabs(Inclination(D, d) / 90) * (Eh - Ev);
}

// Returns null when concentration is switched off, so callers test the pointer instead of the
// option. The diagonal covers the horizontal extent only.
std::unique_ptr<TConcentration> Make_IDW_Concentration(const TSolid& s)
{
    if (!ModOps.IDW_Concentrate) return nullptr;
    const double diagonal = std::hypot(s.X_Max - s.X_Min, s.Y_Max - s.Y_Min);
    return std::make_unique<TConcentration>(diagonal, ModOps.IDW_KValue, ModOps.IDW_Concentration, ModOps.IDW_MinOffset);
}

void TModeler_IDW_Advanced_Classic::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    double v = 0, w = 0;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const xyz_type q{p.X, p.Y, p.Z};
        if (!Test_Cutoff(N, q)) continue;
        const xyz_type D{q.X - N.X, q.Y - N.Y, q.Z - N.Z};
        const double s = D.X * D.X + D.Y * D.Y + D.Z * D.Z;
        // A point on the voxel decides the value alone and ends the scan, which also keeps a zero
        // distance out of the divisions below. It must have passed the cutoffs first.
        if (s <= Zero_Tolerance) {
            Set_Node(X, Y, Z, static_cast<float>(p.G));
            return;
        }
        const double d = std::sqrt(s);
        const double div =
            Power(d, IDW_Advanced_Exponent(D, d, ModOps.IDW_Horizontal_Exponent, ModOps.IDW_Vertical_Exponent));
        v += p.G / div;
        w += 1 / div;
    }
    Store_Mean(*this, X, Y, Z, v, w);
}

TModeler_IDW_Advanced_Fast::TModeler_IDW_Advanced_Fast() = default;
TModeler_IDW_Advanced_Fast::~TModeler_IDW_Advanced_Fast() = default;

bool TModeler_IDW_Advanced_Fast::Process_Model()
{
    Initialize_Q3D();
    Conc = Make_IDW_Concentration(*Solid);
    Current_Logger->Percent(0, 100);
    // Columns of blocks along Y, one task per block of X and Z.
    const int x_blocks = (IntCube.X_Max - IntCube.X_Min + Block) / Block;
    // Rounds up so that a partial block at the end is counted. If Block were 4, the range 1 to 10
    // would give (10 - 1 + 4) / 4 = 3 blocks, the last holding two layers.
    const int z_blocks = (IntCube.Z_Max - IntCube.Z_Min + Block) / Block;
    bool result = true;
    // The task number encodes both block indices: with 3 blocks in X, task 7 is X block 1 and Z
    // block 2. An empty node range starts no task and still counts as success.
    if (x_blocks > 0 && z_blocks > 0 && IntCube.Y_Max >= IntCube.Y_Min)
        result = Execute_Tasks(0, x_blocks * z_blocks - 1, x_blocks * z_blocks,
                               [&](int k) { return Process_Blocks(k % x_blocks, k / x_blocks); });
    Q3D.reset();
    Conc.reset();
    return result;
}

// Handles one column of blocks, moving along Y, and searches the points for a whole block at a
// time. An abort request is noticed only at the start of a column.
bool TModeler_IDW_Advanced_Fast::Process_Blocks(int XB, int ZB)
{
    if (Global_Abort_Requested()) return false;
    if (!Q3D) return true;
    const int x0 = IntCube.X_Min + XB * Block, x1 = std::min(x0 + Block - 1, IntCube.X_Max);
    const int z0 = IntCube.Z_Min + ZB * Block, z1 = std::min(z0 + Block - 1, IntCube.Z_Max);
    // Both arrays have room for a full block and share one index, so entry k of voxel names the
    // cell whose position is entry k of at. Blocks at the range's edge, or with voxels already
    // defined, fill only the first n entries.
    std::array<xyz_type, Block * Block * Block> at;
    std::array<std::array<int, 3>, Block * Block * Block> voxel;
    for (int y0 = IntCube.Y_Min; y0 <= IntCube.Y_Max; y0 += Block) {
        const int y1 = std::min(y0 + Block - 1, IntCube.Y_Max);
        int n = 0;
        for (int X = x0; X <= x1; ++X)
            for (int Y = y0; Y <= y1; ++Y)
                for (int Z = z0; Z <= z1; ++Z)
                    if (Is_Undefined(X, Y, Z)) {
                        at[static_cast<std::size_t>(n)] = {Solid->X_Global(X), Solid->Y_Global(Y), Solid->Z_Global(Z)};
                        voxel[static_cast<std::size_t>(n++)] = {X, Y, Z};
                    }
        // The callback gets the position k within this block, which leads back to the voxel's
        // location and indices for Estimate.
        Q3D->FindPoints_Block(ModOps.IDW_Max_Points, ModOps.IDW_Max_Points_BH, at.data(), n,
                              [&](int k, TXYZNodeArray& pts, int count) {
                                  const auto& v = voxel[static_cast<std::size_t>(k)];
                                  Estimate(at[static_cast<std::size_t>(k)], v[0], v[1], v[2], pts, count);
                              });
    }
    return true;
}

// Does for a single voxel what Process_Blocks does for a block; both end in Estimate, so the
// weighting rules live in one place.
void TModeler_IDW_Advanced_Fast::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    if (!Q3D) return;
    // Per thread, so a voxel allocates nothing once the list has grown.
    thread_local TXYZNodeArray pts;
    const int n = Q3D->FindPoints(ModOps.IDW_Max_Points, ModOps.IDW_Max_Points_BH, N, pts);
    Estimate(N, X, Y, Z, pts, n);
}

void TModeler_IDW_Advanced_Fast::Estimate(const xyz_type& N, int X, int Y, int Z, TXYZNodeArray& pts, int n)
{
    if (n <= 0) return;
    // Only the first entry is tested, so the list has to arrive with the closest point first. The
    // test precedes the concentration step, so a voxel on a point takes the G that the search
    // returned.
    if (pts[0].Distance <= Zero_Tolerance) {
        Set_Node(X, Y, Z, static_cast<float>(pts[0].G));
        return;
    }
    // Runs before the cutoffs are applied, so it is given all n points found and not just those
    // that will be weighed.
    if (Conc) Conc->Adjust_Concentration_Values(pts, n);
    double v = 0, w = 0;
    for (int i = 0; i < n; ++i) {
        const TXYZNode& p = pts[static_cast<std::size_t>(i)];
        if (!Test_Cutoff(N, p.XYZ)) continue;
        const xyz_type D{p.XYZ.X - N.X, p.XYZ.Y - N.Y, p.XYZ.Z - N.Z};
        // The absolute value makes an exponent of -2 act as 2, so the divisor still grows with
        // distance.
        const double e =
            std::fabs(IDW_Advanced_Exponent(D, p.Distance, ModOps.IDW_Horizontal_Exponent, ModOps.IDW_Vertical_Exponent));
        const double div = Power(p.Distance, e);
        v += p.G / div;
        w += 1 / div;
    }
    Store_Mean(*this, X, Y, Z, v, w);
}

TModeler_IDW_Sector_Based::TModeler_IDW_Sector_Based() = default;
TModeler_IDW_Sector_Based::~TModeler_IDW_Sector_Based() = default;

bool TModeler_IDW_Sector_Based::Process_Model()
{
    // The lower limit of 1 prevents a division by zero when an increment is unset or negative.
    const int H = std::max(1, ModOps.IDW_Search_Bearing_Increment);
    const int V = std::max(1, ModOps.IDW_Search_Inclination_Increment);
    total_search_bearings = std::min(36, 360 / H);
    total_search_inclinations = std::min(18, 180 / V);
    for (int b = 1; b <= total_search_bearings; ++b)
        for (int i = 1; i <= total_search_inclinations; ++i) {
            // Wedges count from 1, clockwise from north and downward from vertical. With
            // increments of 30 and 15, wedge (2, 1) spans bearings 30 to 60 and inclinations 75 to
            // 90.
            TSearch_Wedge& w = Search_Wedge[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)];
            w.Min_Bearing = (b - 1) * H;
            w.Max_Bearing = b * H;
            w.Max_Inclination = 90 - (i - 1) * V;
            w.Min_Inclination = 90 - i * V;
        }
    Initialize_Q3D();
    conc = Make_IDW_Concentration(*Solid);
    // The wedge table is rewritten for every voxel.
    MultiThread = false;
    const bool result = TModeler_Core::Process_Model();
    Q3D.reset();
    conc.reset();
    return result;
}

// Works in three steps: empty all wedges, let each point found compete for the wedge it falls in,
// then average the winners. The wedge table is a member shared by all voxels, so it must be
// cleared each time.
void TModeler_IDW_Sector_Based::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    if (!Q3D) return;
    const double R = ModOps.IDW_Max_Radius;
    for (int b = 1; b <= total_search_bearings; ++b)
        for (int i = 1; i <= total_search_inclinations; ++i) {
            TSearch_Wedge& w = Search_Wedge[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)];
            // Starting at the search radius means a point has to be strictly closer than R to
            // claim a wedge.
            w.Closest_Distance = R;
            w.Point_Index = -1;
        }
    thread_local TXYZNodeArray pts;
    const int n = Q3D->RadiusFind(N, R, pts);
    if (n <= 0) return;
    if (pts[0].Distance <= Zero_Tolerance) {
        Set_Node(X, Y, Z, static_cast<float>(pts[0].G));
        return;
    }
    if (conc) conc->Adjust_Concentration_Values(pts, n);
    for (int k = 0; k < n; ++k) {
        const TXYZNode& p = pts[static_cast<std::size_t>(k)];
        if (!Test_Cutoff(N, p.XYZ)) continue;
        const xyz_type D{p.XYZ.X - N.X, p.XYZ.Y - N.Y, p.XYZ.Z - N.Z};
        // Bearing from the voxel to the point, clockwise from north: a point due east gives 90.
        double bearing = std::atan2(D.X, D.Y) / Radians;
        if (bearing < 0) bearing += 360;
        // A tiny negative angle plus 360 can round to 360, which no wedge would accept because
        // upper limits are exclusive.
        if (bearing >= 360) bearing -= 360;
        const double incl = Inclination(D, p.Distance);
        for (int b = 1; b <= total_search_bearings; ++b)
            for (int i = 1; i <= total_search_inclinations; ++i) {
                TSearch_Wedge& w = Search_Wedge[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)];
                // Lower limits are inclusive and upper ones exclusive, so neighbouring wedges
                // never both claim a point: with 30 degree steps, bearing 30 falls in the second.
                // At equal distances the earlier point stays.
                if (w.Min_Bearing <= bearing && bearing < w.Max_Bearing && w.Min_Inclination <= incl &&
                    incl < w.Max_Inclination && w.Closest_Distance > p.Distance) {
                    w.Closest_Distance = p.Distance;
                    // Stores a position in pts, so the list must keep its order until the sums
                    // below are done.
                    w.Point_Index = k;
                }
            }
    }
    double v = 0, wsum = 0;
    for (int b = 1; b <= total_search_bearings; ++b)
        for (int i = 1; i <= total_search_inclinations; ++i) {
            const TSearch_Wedge& w = Search_Wedge[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)];
            // Empty wedges add nothing, so the mean is taken over occupied directions only, and a
            // dense cluster inside one wedge counts as a single point.
            if (w.Point_Index == -1) continue;
            const TXYZNode& p = pts[static_cast<std::size_t>(w.Point_Index)];
            const xyz_type D{p.XYZ.X - N.X, p.XYZ.Y - N.Y, p.XYZ.Z - N.Z};
            const double div = Power(p.Distance, IDW_Advanced_Exponent(D, p.Distance, ModOps.IDW_Horizontal_Exponent,
                                                                       ModOps.IDW_Vertical_Exponent));
            v += p.G / div;
            wsum += 1 / div;
        }
    Store_Mean(*this, X, Y, Z, v, wsum);
}
