/*
 * Turns a borehole's orientation survey into a path and converts between measured depth, position
 * and elevation along it. Stations come first through Add_Survey_Point; BuildWorm then fixes the
 * orientation and, for two or more stations, fills fWorm; Convert_Worm and Convert_To_TVD reshape
 * the result. Ready-made nodes can instead arrive through Add_Worm_Rec. The queries branch on
 * fOrientation: vertical and inclined paths are computed from fOrigin, deviated ones by binary
 * search on node depth or a walk over node elevations. Nodes must therefore lie in increasing
 * depth, fInc apart.
 */
#include "boreholes/Worm.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZero = 1e-7;
constexpr double kDegToRad = 0.017453292519943295;

bool Is_Zero(double v) { return std::fabs(v) <= kZero; }
bool Is_Vertical(double inclination) { return Is_Zero(inclination + 90); }
// Within half a degree of straight down (inclusive).
bool Near_Vertical(double inclination) { return std::fabs(inclination + 90) <= 0.5; }

// Inverse-square weighted mean of two values by their distances; the first value wins when its
// distance counts as zero, then the second.
double Weighted_Mean(double v1, double d1, double v2, double d2)
{
    // A zero distance returns here, before the divisions below. Otherwise distances 10 and 30
    // weigh 0.9 and 0.1, so values 0 and 90 give 9.
    if (Is_Zero(d1)) return v1;
    if (Is_Zero(d2)) return v2;
    const double w1 = 1 / (d1 * d1), w2 = 1 / (d2 * d2);
    if (w1 + w2 <= 1e-12) return 0;
    return (v1 * w1 + v2 * w2) / (w1 + w2);
}

[[noreturn]] void Index_Error(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

TWorm::TWorm(double Increment, double TD)
{
    fOrigin.Inclination = -90;
    fTD = TD;
    // The floor keeps later divisions by fInc defined, but 1e-7 still counts as zero, so BuildWorm
    // refuses a deviated path with it while vertical and inclined ones work.
    fInc = std::max(Increment, kZero);
}

void TWorm::Widen(double x, double y, double z)
{
    fMin.X = std::min(fMin.X, x);
    fMin.Y = std::min(fMin.Y, y);
    fMin.Z = std::min(fMin.Z, z);
    fMax.X = std::max(fMax.X, x);
    fMax.Y = std::max(fMax.Y, y);
    fMax.Z = std::max(fMax.Z, z);
}

int TWorm::Add_Survey_Point(double Depth, double Azimuth, double Inclination)
{
    if (Survey.capacity() == Survey.size()) Survey.reserve(Survey.size() + 100);
    // A first station at depth 50 with azimuth 120 and inclination -60 stores (0, 120, -90) before
    // it, while fOrigin gets the station's own -60.
    if (Survey.empty() && !Is_Zero(Depth)) {
        Survey.push_back({0, Azimuth, -90});
        fOrigin.Azimuth = Azimuth;
        fOrigin.Inclination = Inclination;
    }
    Survey.push_back({Depth, Azimuth, Inclination});
    if (Is_Zero(Depth)) {
        fOrigin.Azimuth = Azimuth;
        fOrigin.Inclination = Inclination;
    }
    fSurveyCnt = static_cast<std::int32_t>(Survey.size());
    return fSurveyCnt;
}

void TWorm::Polar_To_Cartesian(const TWormRec& aOrigin, double Distance, TWormRec& pt)
{
    const double i = aOrigin.Inclination * kDegToRad;
    const double v = Distance * std::sin(i);
    const double h = Distance * std::cos(i);
    // Compass azimuth becomes an angle counted from +x. Azimuth 90, inclination -60 and distance
    // 10 add 5 to x, nothing to y and -8.66 to z; depth and direction of pt are left to the
    // caller.
    const double theta = (90 - aOrigin.Azimuth) * kDegToRad;
    pt.x = aOrigin.x + h * std::cos(theta);
    pt.y = aOrigin.y + h * std::sin(theta);
    pt.z = aOrigin.z + v;
}

void TWorm::Node_Direction(TWormRec& node) const
{
    const double D = node.Depth;
    const TSurveyRec* A = nullptr;
    const TSurveyRec* B = nullptr;
    // The search stops at the first deeper station, so it relies on stations sorted by depth.
    for (const TSurveyRec& s : Survey) {
        if (s.Depth <= D) {
            A = &s;
        } else {
            B = &s;
            break;
        }
    }
    if (!A && !B) throw Exception("Error: No survey points");
    if (!B) {
        node.Azimuth = A->Azimuth;
        node.Inclination = A->Inclination;
        return;
    }
    if (!A) {
        node.Azimuth = B->Azimuth;
        node.Inclination = B->Inclination;
        return;
    }
    const double dA = D - A->Depth;
    const double dB = D - B->Depth;
    double a = A->Azimuth, b = B->Azimuth;
    // A vertical station's azimuth carries no direction, so it borrows the other's; if both are
    // vertical, both use B's.
    if (Is_Vertical(A->Inclination)) a = b;
    if (Is_Vertical(B->Inclination)) b = a;
    const bool aFirst = a <= b;   // the station with the smaller azimuth is weighed first
    // Averages across north the short way: from 350 at depth 0 to 10 at depth 40, a node at 30
    // weighs 350 by 0.1 and 370 by 0.9, giving 368, which wraps to 8.
    if (a > b && a - b > 180) b += 360;
    else if (a <= b && b - a > 180) a += 360;
    double azimuth = aFirst ? Weighted_Mean(a, dA, b, dB) : Weighted_Mean(b, dB, a, dA);
    while (azimuth > 360) azimuth -= 360;
    while (azimuth < 0) azimuth += 360;
    node.Azimuth = azimuth;
    node.Inclination = Weighted_Mean(A->Inclination, dA, B->Inclination, dB);
}

int TWorm::BuildWorm()
{
    if (Survey.empty()) {
        fOrientation = otVertical;
        Widen(fOrigin);
        Widen(fOrigin.x, fOrigin.y, fOrigin.z - fTD);
        return 0;
    }
    // One station gives a straight line in the direction held by fOrigin. The station is then
    // dropped, so a second BuildWorm would find an empty survey and make the path vertical.
    if (Survey.size() == 1) {
        fOrientation = otInclined;
        Widen(fOrigin);
        TWormRec end = fOrigin;
        Polar_To_Cartesian(fOrigin, fTD, end);
        Widen(end);
        Survey.clear();
        fSurveyCnt = 0;
        return 0;
    }
    if (Is_Zero(fInc)) throw Exception("The value of the increment is too small");

    // Leading vertical stations take the direction of the first one that is not.
    const auto steep = std::find_if(Survey.begin(), Survey.end(), [](const TSurveyRec& s) { return !Is_Vertical(s.Inclination); });
    if (steep != Survey.end() && steep != Survey.begin())
        for (auto it = Survey.begin(); it != steep; ++it) it->Azimuth = steep->Azimuth;

    fOrientation = otDeviated;
    // One step past TD, so that TD itself is covered: TD 100 and increment 30 give n = 4 and nodes
    // at 0, 30, 60, 90 and 120.
    const int n = static_cast<int>(std::trunc(fTD / fInc)) + 1;
    Survey.shrink_to_fit();
    fSurveyCnt = static_cast<std::int32_t>(Survey.size());
    // The handler sees leading azimuths already aligned and may edit Survey. It has to run before
    // the first node, since every later position depends on the directions, and must leave two
    // stations, as Survey[1] is read below.
    if (fOnAdjustAzimuths) fOnAdjustAzimuths(*this);

    fWorm.assign(static_cast<size_t>(n) + 1, TWormRec{});
    fWorm[0] = fOrigin;
    Widen(fWorm[0]);
    if (Is_Vertical(Survey[0].Inclination)) Survey[0].Azimuth = Survey[1].Azimuth;
    // Each node needs its direction before the next can be placed from it, which leaves the last
    // node's direction to the call after the loop. The vector has its full size already, so both
    // references stay valid.
    for (int k = 0; k < n; ++k) {
        TWormRec& node = fWorm[static_cast<size_t>(k)];
        Node_Direction(node);
        TWormRec& next = fWorm[static_cast<size_t>(k) + 1];
        Polar_To_Cartesian(node, fInc, next);
        next.Depth = node.Depth + fInc;
        Widen(next);
    }
    Node_Direction(fWorm[static_cast<size_t>(n)]);
    return n;
}

int TWorm::Add_Worm_Rec(const TWormRec& Value)
{
    if (Survey.size() >= 2) {
        Survey.clear();
        fSurveyCnt = 0;
    }
    fWorm.push_back(Value);
    fOrientation = otDeviated;
    Widen(Value);
    if (Is_Zero(Value.Depth)) {
        fOrigin.Azimuth = Value.Azimuth;
        fOrigin.Inclination = Value.Inclination;
    }
    return static_cast<int>(fWorm.size()) - 1;
}

int TWorm::Last_Node_At_Or_Above(double d) const
{
    const auto it = std::upper_bound(fWorm.begin(), fWorm.end(), d, [](double v, const TWormRec& r) { return v < r.Depth; });
    return static_cast<int>(it - fWorm.begin()) - 1;
}

int TWorm::First_Node_At_Or_Below(double d) const
{
    // The slack lets a depth just past a node by rounding still match it, so both lookups return
    // the same index there: with nodes at 0, 10, 20 and 30, depth 20 gives 2 from each.
    const double limit = d - kZero;
    const auto it = std::lower_bound(fWorm.begin(), fWorm.end(), limit, [](const TWormRec& r, double v) { return r.Depth < v; });
    return static_cast<int>(it - fWorm.begin());
}

void TWorm::Depth_To_XYZ(double depth, TWormRec& wrec) const
{
    // Above the collar the path goes straight up: depth -2 lies 2 above the origin. The azimuth is
    // borrowed from the first later node more than half a degree off vertical.
    if (depth < 0) {
        TWormRec up = fOrigin;
        up.Inclination = -90;
        wrec.Azimuth = fOrigin.Azimuth;
        wrec.Inclination = -90;
        for (size_t k = 1; k < fWorm.size(); ++k)
            if (std::fabs(fWorm[k].Inclination + 90) > 0.5) {
                wrec.Azimuth = fWorm[k].Azimuth;
                break;
            }
        Polar_To_Cartesian(up, depth, wrec);
        wrec.Depth = depth;
        return;
    }
    if (fOrientation == otInclined) {
        wrec.Azimuth = fOrigin.Azimuth;
        wrec.Inclination = fOrigin.Inclination;
        Polar_To_Cartesian(fOrigin, depth, wrec);
        wrec.Depth = depth;
        return;
    }
    if (fOrientation == otVertical || fWorm.empty()) {
        wrec = fOrigin;
        wrec.z = fOrigin.z - depth;
        wrec.Depth = depth;
        return;
    }
    if (depth > fWorm.back().Depth) depth = fWorm.back().Depth;
    const int l = std::max(Last_Node_At_Or_Above(depth), 0);
    const int u = std::min(First_Node_At_Or_Below(depth), WormCount() - 1);
    const TWormRec& L = fWorm[static_cast<size_t>(l)];
    const TWormRec& U = fWorm[static_cast<size_t>(u)];
    wrec.Azimuth = L.Azimuth;
    wrec.Inclination = L.Inclination;
    if (Near_Vertical(L.Inclination))
        for (size_t k = static_cast<size_t>(u); k < fWorm.size(); ++k)
            if (!Near_Vertical(fWorm[k].Inclination)) {
                wrec.Azimuth = fWorm[k].Azimuth;
                break;
            }
    // Fraction of one increment below L, which holds only while nodes are fInc apart; with
    // increment 10, depth 25 gives 0.5. On a node L and U are the same and f has no effect.
    double f = (depth - L.Depth) / fInc;
    if (std::fabs(f) < 0.001) f = 0;
    wrec.x = L.x + (U.x - L.x) * f;
    wrec.y = L.y + (U.y - L.y) * f;
    wrec.z = L.z + (U.z - L.z) * f;
    if (std::fabs(wrec.x) < 1e-6) wrec.x = 0;
    if (std::fabs(wrec.y) < 1e-6) wrec.y = 0;
    if (std::fabs(wrec.z) < 1e-6) wrec.z = 0;
    wrec.Depth = depth;
}

double TWorm::Depth_To_Elevation(double Depth) const
{
    if (fOrientation == otInclined) return fOrigin.z + Depth * std::sin(fOrigin.Inclination * kDegToRad);
    if (fOrientation == otVertical || fWorm.empty()) return fOrigin.z - Depth;
    const int l = Last_Node_At_Or_Above(Depth);
    const int u = First_Node_At_Or_Below(Depth);
    const bool hasL = l >= 0, hasU = u < WormCount();
    if (hasL && hasU && l == u) return fWorm[static_cast<size_t>(l)].z;
    // Past either end the nearest node is extended along its own direction, not held as in
    // Depth_To_XYZ.
    if (hasL != hasU) {
        const TWormRec& from = fWorm[static_cast<size_t>(hasL ? l : u)];
        TWormRec p;
        Polar_To_Cartesian(from, Depth - from.Depth, p);
        return p.z;
    }
    const TWormRec& L = fWorm[static_cast<size_t>(l)];
    const TWormRec& U = fWorm[static_cast<size_t>(u)];
    const double c = std::fabs(Depth - L.Depth), d = std::fabs(Depth - U.Depth);
    if (c == 0) return L.z;
    if (d == 0) return U.z;
    return (L.z * d + U.z * c) / (c + d);
}

double TWorm::Elevation_To_Depth(double elevation) const
{
    const double E = elevation;
    auto along = [](double dz, double inclination) {
        // Length along the hole for a height dz: 5 at inclination -30 is 10. A horizontal
        // direction returns dz, avoiding a division by zero.
        const double s = std::fabs(std::sin(inclination * kDegToRad));
        return Is_Zero(s) ? dz : dz / s;
    };
    if (fOrientation == otInclined) return along(std::fabs(E - fOrigin.z), fOrigin.Inclination);
    if (fOrientation == otVertical || fWorm.empty()) return fOrigin.z - E;

    auto above = [&](const TWormRec& r) { return r.z >= E; };
    auto below = [&](const TWormRec& r) { return Is_Zero(E - r.z) || E > r.z; };
    const int last = WormCount() - 1;
    int h = -1, w = -1;
    // h ends the run of nodes at or above E and w the run at or below it, one walked from the
    // collar and the other from the far end; a path that ends higher swaps the walks.
    if (fWorm.front().z > fWorm.back().z) {
        for (int k = 0; k <= last && above(fWorm[static_cast<size_t>(k)]); ++k) h = k;
        for (int k = last; k >= 0 && below(fWorm[static_cast<size_t>(k)]); --k) w = k;
    } else {
        for (int k = 0; k <= last && below(fWorm[static_cast<size_t>(k)]); ++k) w = k;
        for (int k = last; k >= 0 && above(fWorm[static_cast<size_t>(k)]); --k) h = k;
    }
    if (h >= 0 && h == w) return fWorm[static_cast<size_t>(h)].Depth;
    if (h < 0 && w < 0) return 0;
    if (w < 0) {
        const TWormRec& H = fWorm[static_cast<size_t>(h)];
        return H.Depth + along(std::fabs(E - H.z), H.Inclination);
    }
    if (h < 0) {
        const TWormRec& W = fWorm[static_cast<size_t>(w)];
        return W.Depth - along(std::fabs(E - W.z), W.Inclination);
    }
    const TWormRec& H = fWorm[static_cast<size_t>(h)];
    const TWormRec& W = fWorm[static_cast<size_t>(w)];
    const double c = std::fabs(E - H.z), d = std::fabs(E - W.z);
    if (c == 0) return H.Depth;
    if (d == 0) return W.Depth;
    // Elevation -20 between -18 at depth 20 and -26 at depth 30 gives (20 * 6 + 30 * 2) / 8 =
    // 22.5.
    return (H.Depth * d + W.Depth * c) / (c + d);
}

// Nodes keep measured depth and true elevation while x, y and direction become those of a vertical
// line; a vertical path needs no change.
void TWorm::Convert_To_TVD()
{
    if (fOrientation == otInclined) {
        // The elevations come from the line as it was: the first node turns the origin straight down.
        const TWormRec line = fOrigin;
        // fInc must be above zero or this loop would not end. TD 100 and increment 30 give nodes
        // from 0 to 120.
        for (int k = 0;; ++k) {
            const double dist = k * fInc;
            if (!(dist < fTD + fInc)) break;
            TWormRec p;
            Polar_To_Cartesian(line, dist, p);
            TWormRec node;
            node.x = line.x;
            node.y = line.y;
            node.z = p.z;
            node.Depth = dist;
            node.Azimuth = 0;
            node.Inclination = -90;
            Add_Worm_Rec(node);
        }
        fOrientation = otDeviated;
        return;
    }
    if (fOrientation == otDeviated)
        for (TWormRec& r : fWorm) {
            r.x = fOrigin.x;
            r.y = fOrigin.y;
            r.Azimuth = 0;
            r.Inclination = -90;
        }
}

// Call once, after BuildWorm: a second call would scale and shift again, and the stations keep
// their old depths. ZConvert must be positive, or the minimum and maximum corners would trade
// places.
void TWorm::Convert_Worm(double ZConvert, const xyz_type& Orig, double StickupH)
{
    fOrigin.x = Orig.X;
    fOrigin.y = Orig.Y;
    fOrigin.z = Orig.Z;
    fStickup = StickupH;
    for (TWormRec& r : fWorm) {
        r.x = r.x * ZConvert + Orig.X;
        r.y = r.y * ZConvert + Orig.Y;
        r.z = r.z * ZConvert + Orig.Z;
        r.Depth *= ZConvert;
    }
    // Scaled with the node depths, so the division by fInc in Depth_To_XYZ still gives the right
    // fraction.
    fInc *= ZConvert;
    fTD *= ZConvert;
    fMin = {Orig.X + fMin.X * ZConvert, Orig.Y + fMin.Y * ZConvert, Orig.Z + fMin.Z * ZConvert};
    fMax = {Orig.X + fMax.X * ZConvert, Orig.Y + fMax.Y * ZConvert, Orig.Z + fMax.Z * ZConvert};
}

void TWorm::Get_XYZ_Min(xyz_type& p) const { p = fMin; }

void TWorm::Get_XYZ_Min(TWormRec& p) const
{
    p.x = fMin.X;
    p.y = fMin.Y;
    p.z = fMin.Z;
}

void TWorm::Get_XYZ_Max(xyz_type& p) const { p = fMax; }

void TWorm::Get_XYZ_Max(TWormRec& p) const
{
    p.x = fMax.X;
    p.y = fMax.Y;
    p.z = fMax.Z;
}

TSurveyRec TWorm::GetSurveyRec(int Index) const
{
    if (Index < 0 || Index >= SurveyCount()) Index_Error(Index);
    return Survey[static_cast<size_t>(Index)];
}

TWormRec TWorm::GetWormRec(int Index) const
{
    if (Index < 0 || Index >= WormCount()) Index_Error(Index);
    return fWorm[static_cast<size_t>(Index)];
}

void TWorm::SetSurveyRec(int Index, const TSurveyRec& Value)
{
    if (Index < 0 || Index >= SurveyCount()) Index_Error(Index);
    Survey[static_cast<size_t>(Index)] = Value;
}

// The new node must keep the depth order, which the binary searches rely on.
void TWorm::SetWormRec(int Index, const TWormRec& Value)
{
    if (Index < 0 || Index >= WormCount()) Index_Error(Index);
    fWorm[static_cast<size_t>(Index)] = Value;
}
