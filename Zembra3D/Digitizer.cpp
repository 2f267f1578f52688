/*
 * Builds the digitizer's caption and its tab-separated result lines for a single point or a pair.
 */
#include "Zembra3D/Digitizer.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

std::string Digitizer_Caption(bool PointMode, int DigIndex)
{
    if (PointMode) return "Digitize";
    return DigIndex == 1 ? "Digitize First Point" : "Digitize Second Point";
}

std::string Digitizer_Point_Line(const TVector3& p, int decimals)
{
    return Fixed(p.X, decimals) + "\t" + Fixed(p.Y, decimals) + "\t" + Fixed(p.Z, decimals) + "\t";
}

std::string Digitizer_Pair_Line(const TVector3& a, const TVector3& b, int decimals)
{
    const double de = b.X - a.X, dn = b.Y - a.Y, dz = b.Z - a.Z;
    const double h = std::sqrt(de * de + dn * dn);
    const double distance = std::sqrt(h * h + dz * dz);
    // Passing east before north measures the angle clockwise from north. A point due west gives
    // -90, which the next step turns into 270.
    double azimuth = std::atan2(de, dn) * 180 / M_PI;
    if (azimuth < 0) azimuth += 360;
    double dip = 90;
    // The threshold keeps a vertical pair from dividing by zero. With h 5 and dz -5 the angle is
    // 45, then -45 because a is higher.
    if (h > 1e-7) dip = std::atan(std::abs(dz) / h) * 180 / M_PI;
    if (a.Z > b.Z) dip = -dip;
    return Fixed(distance, decimals) + "\t" + Fixed(azimuth, decimals) + "\t" + Fixed(dip, decimals);
}
