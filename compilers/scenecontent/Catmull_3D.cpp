/*
 * Turns four neighbouring values of a coordinate into a cubic in t, evaluates the three cubics at
 * equal steps and appends the points to the stored curve.
 */
#include "compilers/scenecontent/Catmull_3D.h"

TCatmull_3D::TCubic TCatmull_3D::Segment_Coefficients(double P0, double P1, double P2, double P3)
{
    // At t = 0 just c0 = P1 remains and at t = 1 the four sum to P2, so the curve passes through
    // both ends.
    return {1.5 * (P1 - P2) + 0.5 * (P3 - P0), P0 - 2.5 * P1 + 2 * P2 - 0.5 * P3, 0.5 * (P2 - P0), P1};
}

xyz_type TCatmull_3D::Evaluate_Segment(const TCubic& X, const TCubic& Y, const TCubic& Z, double t)
{
    auto at = [t](const TCubic& c) { return ((c.c3 * t + c.c2) * t + c.c1) * t + c.c0; };
    return {at(X), at(Y), at(Z)};
}

int TCatmull_3D::AddSegments(const xyz_type& xyz0, const xyz_type& xyzM, const xyz_type& xyz1, const xyz_type& xyz2)
{
    const TCubic x = Segment_Coefficients(xyzM.X, xyz0.X, xyz1.X, xyz2.X);
    const TCubic y = Segment_Coefficients(xyzM.Y, xyz0.Y, xyz1.Y, xyz2.Y);
    const TCubic z = Segment_Coefficients(xyzM.Z, xyz0.Z, xyz1.Z, xyz2.Z);
    points.push_back(xyz0);
    for (int k = 1; k < Increments; ++k)
        points.push_back(Evaluate_Segment(x, y, z, static_cast<double>(k) / static_cast<double>(Increments)));
    points.push_back(xyz1);
    return Count() - 1;
}
