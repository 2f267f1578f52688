#include "core/Axis_Rotation.h"

#include <cmath>
#include <numbers>

void Rotate_Point_About_Axis(double& x, double& y, double& z, double axis_azimuth, double axis_plunge, double angle)
{
    constexpr double Rad = std::numbers::pi / 180.0;
    const double az = axis_azimuth * Rad, pl = axis_plunge * Rad, w = angle * Rad;
    const double ux = std::cos(pl) * std::sin(az), uy = std::cos(pl) * std::cos(az), uz = -std::sin(pl);
    const double c = std::cos(w), s = std::sin(w), along = (ux * x + uy * y + uz * z) * (1 - c);
    // Rodrigues: v cos w + (u x v) sin w + u (u . v)(1 - cos w).
    const double rx = x * c + (uy * z - uz * y) * s + ux * along;
    const double ry = y * c + (uz * x - ux * z) * s + uy * along;
    const double rz = z * c + (ux * y - uy * x) * s + uz * along;
    x = rx, y = ry, z = rz;
}
