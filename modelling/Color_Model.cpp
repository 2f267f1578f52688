#include "modelling/Color_Model.h"

#include "modelling/Solid_Core.h"

#include <algorithm>
#include <cmath>

namespace {

// Within the tolerance as a distance in RGB space; exact when the tolerance is 0. (The raster
// library above this one keeps the same rule for its pictures.)
bool Within_Tolerance(std::int32_t a, TColor b, std::int32_t tolerance)
{
    if (tolerance <= 0) return static_cast<TColor>(a) == b;
    const auto byte = [](std::int64_t c, int shift) { return (c >> shift) & 0xFF; };
    const std::int64_t dr = byte(a, 0) - byte(b, 0), dg = byte(a, 8) - byte(b, 8), db = byte(a, 16) - byte(b, 16);
    return std::int64_t(tolerance) * tolerance >= dr * dr + dg * dg + db * db;
}

}  // namespace

double Color_Channel_Value(double G, TColor_Channel Channel)
{
    const long long c = std::llround(std::isfinite(G) ? G : 0);
    const int shift = Channel == ccRed ? 0 : Channel == ccGreen ? 8 : 16;
    return static_cast<double>((c >> shift) & 0xFF);
}

std::int32_t Pack_Color_Channels(double Red, double Green, double Blue)
{
    const auto component = [](double v) { return static_cast<std::int32_t>(std::clamp(std::round(v), 0.0, 255.0)); };
    return component(Red) + 256 * component(Green) + 65536 * component(Blue);
}

void Combine_Color_Channels(TSolid& Red, const TSolid& Green, const TSolid& Blue, const TColor_Output_Filter& Filter)
{
    for (int x = 0; x < Red.X_Nodes; ++x)
        for (int y = 0; y < Red.Y_Nodes; ++y)
            for (int z = 0; z < Red.Z_Nodes; ++z) {
                const float r = Red.Node(x, y, z), g = Green.Node(x, y, z), b = Blue.Node(x, y, z);
                float out = Null_Voxel;
                if (r > -9.99999e26f && g > -9.99999e26f && b > -9.99999e26f) {
                    const std::int32_t c = Pack_Color_Channels(r, g, b);
                    if (!Filter.Active || Within_Tolerance(c, Filter.Color, Filter.Tolerance))
                        out = static_cast<float>(c);
                }
                Red.Save_Node(x, y, z, out);
            }
}
