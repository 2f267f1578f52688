/*
 * Collects the points a search offers, either the nearest N in ascending distance or those within
 * a radius, and damps the collected values with distance. The caller works out each distance; the
 * queues compare and store it as given. TConcentration then multiplies the stored values in place
 * by a factor that depends on how far each lies beyond an offset. A 3D distance consults a
 * process-wide fault test held in an atomic pointer.
 */
#include "gridding/Neighbour_Queues.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// While this is null, XYZ_Distance_Faulted gives the plain distance.
std::atomic<TSegment_Crosses_Fault> segment_crosses_fault{nullptr};

// Shared by both nearest-N queues: the position behind the last held entry that is not
// farther, then the shift.
template <typename TNode>
bool Insert_Sorted(std::vector<TNode>& list, int size, int& count, const TNode& node)
{
    // The search starts behind the held entries, so the 1e300 placeholders are not compared. With
    // 1, 4, 9 held in a queue of three, a new 4 stops at position 2, behind its equal, and the 9
    // drops out.
    int pos = count;
    while (pos > 0 && list[static_cast<std::size_t>(pos - 1)].Distance > node.Distance) --pos;
    // Position size means a full queue with nothing farther, or a queue of size 0, which has no
    // slot to write.
    if (pos >= size) return false;
    count = std::min(count + 1, size);
    for (int i = count - 1; i > pos; --i) list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i - 1)];
    list[static_cast<std::size_t>(pos)] = node;
    return true;
}

}  // namespace

TXYDistanceQueue::TXYDistanceQueue(int MaxPts, TXY ASearchPt)
    : SearchPt(ASearchPt), List(static_cast<std::size_t>(std::max(MaxPts, 0))), Size(std::max(MaxPts, 0))
{
    for (TXYNode& n : List) n.Distance = 1e300;
}

bool TXYDistanceQueue::Insert(TXY AnXY, double AZ, double SQDist)
{
    TXYNode n;
    n.XY = AnXY;
    n.Z = AZ;
    n.Distance = SQDist;
    return Insert_Sorted(List, Size, fCnt, n);
}

TXYZDistanceQueue::TXYZDistanceQueue(int MaxPts, const xyz_type& ASearchPt)
    : SearchPt(ASearchPt), List(static_cast<std::size_t>(std::max(MaxPts, 0))), Size(std::max(MaxPts, 0))
{
    for (TXYZNode& n : List) n.Distance = 1e300;
}

bool TXYZDistanceQueue::Insert(const xyz_type& AnXYZ, double Ag, double SQDist)
{
    TXYZNode n;
    n.XYZ = AnXYZ;
    n.G = Ag;
    n.Distance = SQDist;
    return Insert_Sorted(List, Size, fCnt, n);
}

TXYRadiusQueue::TXYRadiusQueue(double ARadius, TXY ASearchPt) : SearchPt(ASearchPt), Radius(ARadius) {}

bool TXYRadiusQueue::Insert(TXY AnXY, double Dist, double AZ)
{
    if (Dist > Radius) return false;
    Items.push_back(TXYNode{AnXY, Dist, AZ});
    return true;
}

TXYZRadiusQueue::TXYZRadiusQueue(const xyz_type& ASearchPt, double ARadius) : SearchPt(ASearchPt), Radius(ARadius) {}

bool TXYZRadiusQueue::InsertXYZg(const xyz_type& AnXYZ, double Ag, double Dist)
{
    // Looking at the head is enough, because a point within 1e-27 of the search point is put there
    // and nowhere else.
    if (!Items.empty() && std::fabs(Items.front().Distance) <= 1e-27) return false;
    if (Dist > Radius) return false;
    const TXYZNode n{AnXYZ, Ag, Dist};
    if (std::fabs(Dist) <= 1e-27)
        Items.insert(Items.begin(), n);
    else
        Items.push_back(n);
    return true;
}

TConcentration::TConcentration(double XY_Distance, double AK_Value, int Concentration, double AnOffset)
{
    const int c = Concentration == 0 ? 1 : Concentration;
    ConcentrationSqr = c * c;
    K_Value = AK_Value;
    MinOffset = AnOffset;
    DiagDist = XY_Distance;
    // A diagonal of 400 gives 0.5, so 10 units beyond the offset count as 5; up to 100 nothing is
    // rescaled.
    Conc_Dist_Adj = XY_Distance <= 100 ? 1.0 : 200.0 / XY_Distance;
}

double TConcentration::CalcConc(double X) const
{
    if (X <= MinOffset) return 1.0;
    const double a = (X - MinOffset) * Conc_Dist_Adj;
    // With Conc_Dist_Adj 0.5, MinOffset 0 and Concentration 2, X = 4 gives a = 2 and the exponent
    // -4 / 4 = -1, so the factor is 1 / K_Value.
    return std::pow(K_Value, -(a * a) / ConcentrationSqr);
}

// The values are changed in place, so a second call damps them again. Distance has to be in the
// unit of MinOffset, not squared.
void TConcentration::Adjust_Concentration_Values(TXYNodeArray& Points, int Cnt) const
{
    const int n = std::min(Cnt, static_cast<int>(Points.size()));
    for (int i = 0; i < n; ++i) {
        TXYNode& p = Points[static_cast<std::size_t>(i)];
        if (p.Distance > MinOffset) p.Z *= CalcConc(p.Distance);
    }
}

void TConcentration::Adjust_Concentration_Values(TXYZNodeArray& Points, int Cnt) const
{
    const int n = std::min(Cnt, static_cast<int>(Points.size()));
    for (int i = 0; i < n; ++i) {
        TXYZNode& p = Points[static_cast<std::size_t>(i)];
        if (p.Distance > MinOffset) p.G *= CalcConc(p.Distance);
    }
}

double TXY_Distance(TXY a, TXY b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

TXY Make_XY_Pair(double x, double y) { return TXY{x, y}; }

xyz_type Make_XYZ(double x, double y, double z) { return xyz_type{x, y, z}; }

TXYRect Make_XY_Rect(double xMin, double yMax, double xMax, double yMin) { return TXYRect{xMin, yMax, xMax, yMin}; }

TXYRect Make_XY_Rect_From_Corners(TXY TopLeft, TXY BottomRight)
{
    return TXYRect{TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y};
}

TSix_Reals Make_Six_Reals(double xMin, double yMin, double zMin, double xMax, double yMax, double zMax)
{
    return TSix_Reals{xMin, yMin, zMin, xMax, yMax, zMax};
}

bool XY_In_Rect(TXY p, double margin, const TXYRect& r)
{
    return r.xMin - margin <= p.x && p.x <= r.xMax + margin && r.yMin - margin <= p.y && p.y <= r.yMax + margin;
}

bool XYZ_In_Box(const xyz_type& p, double margin, const TSix_Reals& box)
{
    return box.xMin - margin <= p.X && p.X <= box.xMax + margin && box.yMin - margin <= p.Y &&
           p.Y <= box.yMax + margin && box.zMin - margin <= p.Z && p.Z <= box.zMax + margin;
}

double XYZ_Distance_Faulted(const xyz_type& from, const xyz_type& to, bool Faulted)
{
    const double dx = from.X - to.X, dy = from.Y - to.Y, dz = from.Z - to.Z;
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (Faulted) {
        // Loaded once, so the pointer checked for null is the one called even if another thread
        // swaps the test in between.
        const TSegment_Crosses_Fault test = segment_crosses_fault.load(std::memory_order_acquire);
        if (test && test(from, to)) d *= 10;
    }
    return d;
}

TSegment_Crosses_Fault Set_Segment_Crosses_Fault(TSegment_Crosses_Fault test)
{
    return segment_crosses_fault.exchange(test, std::memory_order_acq_rel);
}
