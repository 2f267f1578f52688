/*
 * Converts between light directions and marker pixels on a round dial seen from above, and turns
 * slider positions into light and surface values. The two conversions undo each other up to pixel
 * rounding, provided the caller passes the sign of the up component, which a pixel cannot hold.
 */
#include "Zembra3D/Light_Dial.h"

#include <algorithm>
#include <cmath>

void Direction_To_Marker(const float Position[4], int& x, int& y)
{
    const double R = Dial_Radius;
    // Keeps the square root below from getting a negative argument.
    const double up = std::clamp(static_cast<double>(Position[1]), -1.0, 1.0);
    // Distance from the centre: up 0.6 gives sqrt(75² - 45²) = 60, so direction (0.8, 0.6, 0)
    // lands on pixel (136, 76).
    const double r = std::sqrt(R * R - (up * R) * (up * R));
    const double a = Position[0] * R, b = -Position[2] * R;
    double dx = 0, dy = 0;
    if (std::abs(a) < 1e-300)
        dy = b < 0 ? -r : r;
    else if (std::abs(b) < 1e-300)
        dx = a < 0 ? -r : r;
    else {
        // The absolute ratio gives an angle from the north-south axis within one quadrant; the
        // signs of a and b then pick the quadrant.
        const double t = std::atan(std::abs(a / b));
        dx = (a < 0 ? -r : r) * std::sin(t);
        dy = (b < 0 ? -r : r) * std::cos(t);
    }
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    x = Dial_Centre + static_cast<int>(std::nearbyint(dx));
    y = Dial_Centre + static_cast<int>(std::nearbyint(dy));
}

void Marker_To_Direction(int x, int y, bool Upper, float Position[4])
{
    const double east = x - Dial_Centre, north = Dial_Centre - y;
    // Outside the circle the difference is negative and becomes 0, which gives a horizontal
    // direction. Pixel (136, 76) gives east 60 and up 45, normalised to (0.8, 0.6, 0).
    const double up = std::sqrt(std::max(0.0, Dial_Radius * Dial_Radius - east * east - north * north));
    TVector3 v{east, up, north};
    const double len = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    if (len > 0) v = {v.X / len, v.Y / len, v.Z / len};
    Position[0] = static_cast<float>(v.X);
    Position[1] = static_cast<float>(Upper ? v.Y : -v.Y);
    Position[2] = static_cast<float>(v.Z);
    Position[3] = 0;
}

bool Inside_Dial(int x, int y)
{
    const int dx = x - Dial_Centre, dy = y - Dial_Centre;
    return dx * dx + dy * dy <= Dial_Radius * Dial_Radius;
}

namespace {

void Set_Grey(float (&colour)[4], int position)
{
    const float g = position / 100.0f;
    colour[0] = colour[1] = colour[2] = g;
}

}  // namespace

void Set_Ambient_Level(TNewLights& lights, int position)
{
    Set_Grey(lights.LightAbove.ambient, position);
    Set_Grey(lights.LightBelow.ambient, position);
}

void Set_Diffuse_Level(TNewLights& lights, int position)
{
    Set_Grey(lights.LightAbove.diffuse, position);
    Set_Grey(lights.LightBelow.diffuse, position);
}

int Set_Luster(TNewLights& lights, int v)
{
    v = std::clamp(v, 0, 100);
    lights.SurfaceSpecular = v / 100.0f;
    // Maps 0 to 8, 50 to 44 and 100 to 80.
    lights.SurfaceShininess = v / 100.0f * 72 + 8;
    return v;
}
