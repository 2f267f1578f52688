#pragma once
// Neighbour queues of the point searches: bounded nearest-N queues kept sorted by distance
// (XY and XYZ), unbounded within-radius lists (XY and XYZ), the Gaussian concentration model
// that damps found values with their distance, and the small point records and routines the
// searches share. No Qt, no locks: a queue belongs to one search on one thread.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

struct TXY {
    double x = 0, y = 0;
};

// xMin, yMax, xMax, yMin: the top-left and bottom-right corners.
struct TXYRect {
    double xMin = 0, yMax = 0, xMax = 0, yMin = 0;
    TXY TopLeft() const { return {xMin, yMax}; }
    TXY BottomRight() const { return {xMax, yMin}; }
};

// xMin, yMin, zMin, xMax, yMax, zMax.
struct TSix_Reals {
    double xMin = 0, yMin = 0, zMin = 0, xMax = 0, yMax = 0, zMax = 0;
    xyz_type MinXYZ() const { return {xMin, yMin, zMin}; }
    xyz_type MaxXYZ() const { return {xMax, yMax, zMax}; }
};

struct TXYNode {
    TXY XY;
    double Distance = 0;
    double Z = 0;
};
using TXYNodeArray = std::vector<TXYNode>;

struct TXYZNode {
    xyz_type XYZ{0, 0, 0};
    double G = 0;
    double Distance = 0;
};
using TXYZNodeArray = std::vector<TXYZNode>;

// The nearest MaxPts points offered, ascending by distance; a point at a distance equal to a
// held one goes behind it. Unfilled slots hold 1e300, so List[Size - 1].Distance is the radius
// a nearest-N search still has to look within.
class TXYDistanceQueue {
public:
    TXYDistanceQueue(int MaxPts, TXY ASearchPt);
    // False when the point is not nearer than the last slot of a full queue.
    bool Insert(TXY AnXY, double AZ, double SQDist);
    int Count() const { return fCnt; }
    double Last_Distance() const { return Size > 0 ? List[Size - 1].Distance : 1e300; }

    TXY SearchPt;
    TXYNodeArray List;
    int Size = 0;
    int fCnt = 0;
};

class TXYZDistanceQueue {
public:
    TXYZDistanceQueue(int MaxPts, const xyz_type& ASearchPt);
    bool Insert(const xyz_type& AnXYZ, double Ag, double SQDist);
    int Count() const { return fCnt; }
    double Last_Distance() const { return Size > 0 ? List[Size - 1].Distance : 1e300; }

    xyz_type SearchPt{0, 0, 0};
    TXYZNodeArray List;
    int Size = 0;
    int fCnt = 0;
};

// Every point offered within Radius (inclusive), in arrival order.
class TXYRadiusQueue {
public:
    TXYRadiusQueue(double ARadius, TXY ASearchPt);
    bool Insert(TXY AnXY, double Dist, double AZ);
    TXYNode GetPoint(int Index) const { return Items[static_cast<std::size_t>(Index)]; }
    int Count() const { return static_cast<int>(Items.size()); }

    TXY SearchPt;
    double Radius = 0;
    int fCnt = 0;
    std::vector<TXYNode> Items;
};

// As above, except that a point at distance 0 goes to the head and closes the list: after
// such an exact hit nothing more is accepted.
class TXYZRadiusQueue {
public:
    TXYZRadiusQueue(const xyz_type& ASearchPt, double ARadius);
    bool InsertXYZg(const xyz_type& AnXYZ, double Ag, double Dist);
    TXYZNode GetPoint(int Index) const { return Items[static_cast<std::size_t>(Index)]; }
    int Count() const { return static_cast<int>(Items.size()); }

    xyz_type SearchPt{0, 0, 0};
    double Radius = 0;
    int fCnt = 0;
    std::vector<TXYZNode> Items;
};

// Gaussian damping of values with distance: factor K_Value^(-a^2 / Concentration^2), a the
// distance beyond MinOffset rescaled as if the area's diagonal were 200 units.
class TConcentration {
public:
    // A Concentration of 0 is taken as 1 (the weakest damping the option page offers is 10,
    // the strongest 1; 0 would divide by zero).
    TConcentration(double XY_Distance, double AK_Value, int Concentration, double AnOffset);
    double CalcConc(double X) const;
    // Values of the first Cnt points farther than MinOffset are multiplied by their factor.
    void Adjust_Concentration_Values(TXYNodeArray& Points, int Cnt) const;
    void Adjust_Concentration_Values(TXYZNodeArray& Points, int Cnt) const;

    int ConcentrationSqr = 1;
    double K_Value = 0;
    double Conc_Dist_Adj = 1;
    double MinOffset = 0;
    double DiagDist = 0;
};

double TXY_Distance(TXY a, TXY b);
TXY Make_XY_Pair(double x, double y);
xyz_type Make_XYZ(double x, double y, double z);
TXYRect Make_XY_Rect(double xMin, double yMax, double xMax, double yMin);
TXYRect Make_XY_Rect_From_Corners(TXY TopLeft, TXY BottomRight);
TSix_Reals Make_Six_Reals(double xMin, double yMin, double zMin, double xMax, double yMax, double zMax);
// Bounds grown by the margin, inclusive.
bool XY_In_Rect(TXY p, double margin, const TXYRect& r);
bool XYZ_In_Box(const xyz_type& p, double margin, const TSix_Reals& box);
// The 3D distance, times 10 when Faulted and the segment crosses a fault triangle of the
// project (through the installed test; without one nothing crosses).
double XYZ_Distance_Faulted(const xyz_type& from, const xyz_type& to, bool Faulted);

// Whether a 3D segment crosses one of the project's fault triangles; the faults layer installs
// it. Must be safe to call from several threads at once.
using TSegment_Crosses_Fault = bool (*)(const xyz_type& from, const xyz_type& to);
// Answers the test it replaces.
TSegment_Crosses_Fault Set_Segment_Crosses_Fault(TSegment_Crosses_Fault test);
