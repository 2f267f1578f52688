#pragma once
// A uniform Catmull-Rom curve through a 3D polyline, fed one segment at a time with the points
// on either side that shape it. Each segment adds Increments + 1 points, its two ends exactly,
// so consecutive segments repeat their junction point; the caller drops the repeats.

#include "core/TypeDefs.h"

#include <vector>

class TCatmull_3D {
public:
    // Equal parameter steps per segment; callers set it before adding segments.
    int Increments = 10;

    // The curve from xyz0 to xyz1, with xyzM before xyz0 and xyz2 after xyz1 on the polyline;
    // answers the index of the last point added (xyz1).
    int AddSegments(const xyz_type& xyz0, const xyz_type& xyzM, const xyz_type& xyz1, const xyz_type& xyz2);

    int Count() const { return static_cast<int>(points.size()); }
    const xyz_type& operator[](int Index) const { return points.at(static_cast<std::size_t>(Index)); }

private:
    struct TCubic {
        double c3, c2, c1, c0;
    };
    static TCubic Segment_Coefficients(double P0, double P1, double P2, double P3);
    static xyz_type Evaluate_Segment(const TCubic& X, const TCubic& Y, const TCubic& Z, double t);

    std::vector<xyz_type> points;
};
