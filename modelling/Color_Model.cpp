/*
 * Builds a colour solid by interpolating the red, green and blue components as three separate
 * solids and packing them back voxel by voxel. The channels travel through three temporary files,
 * which are loaded together only for the combining step. Control_Points is shared state: each pass
 * overwrites its G values with one component, so the packed colours have to be imported again
 * before the next pass. The first pass uses the points as it finds them, so they must already hold
 * packed colours on entry.
 */
#include "modelling/Color_Model.h"

#include "core/Atomic_Output.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Estimators.h"
#include "modelling/Solid_Modeler.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <algorithm>
#include <cmath>

namespace {

// Within the tolerance as a distance in RGB space; exact when the tolerance is 0. (The raster
// library above this one keeps the same rule for its pictures.)
bool Within_Tolerance(std::int32_t a, TColor b, std::int32_t tolerance)
{
    // Without a tolerance the whole packed value is compared, not its three bytes.
    if (tolerance <= 0) return static_cast<TColor>(a) == b;
    const auto byte = [](std::int64_t c, int shift) { return (c >> shift) & 0xFF; };
    // Squared distances are compared, so no root is needed: tolerance 10 accepts differences of 6,
    // 8 and 0, as 100 >= 100.
    const std::int64_t dr = byte(a, 0) - byte(b, 0), dg = byte(a, 8) - byte(b, 8), db = byte(a, 16) - byte(b, 16);
    return std::int64_t(tolerance) * tolerance >= dr * dr + dg * dg + db * db;
}

}  // namespace

double Color_Channel_Value(double G, TColor_Channel Channel)
{
    // Rounding comes before the split: 65535.6 is 65536, which is blue 1 with red and green 0,
    // where truncation would give red 255 and green 255. A value that is not finite counts as 0.
    const long long c = std::llround(std::isfinite(G) ? G : 0);
    const int shift = Channel == ccRed ? 0 : Channel == ccGreen ? 8 : 16;
    return static_cast<double>((c >> shift) & 0xFF);
}

std::int32_t Pack_Color_Channels(double Red, double Green, double Blue)
{
    // Each component is held to its byte before packing, or it would carry into the next channel.
    // 12.6, 300 and -4 become 13, 255 and 0, packed as 65293.
    const auto component = [](double v) { return static_cast<std::int32_t>(std::clamp(std::round(v), 0.0, 255.0)); };
    return component(Red) + 256 * component(Green) + 65536 * component(Blue);
}

void Combine_Color_Channels(TSolid& Red, const TSolid& Green, const TSolid& Blue, const TColor_Output_Filter& Filter)
{
    for (int x = 0; x < Red.X_Nodes; ++x)
        for (int y = 0; y < Red.Y_Nodes; ++y)
            for (int z = 0; z < Red.Z_Nodes; ++z) {
                // All three values are read before the save, because Red is both an input and the
                // output.
                const float r = Red.Node(x, y, z), g = Green.Node(x, y, z), b = Blue.Node(x, y, z);
                float out = Null_Voxel;
                // A threshold, not equality with Null_Voxel, decides what is undefined; a NaN
                // fails the comparison too and gives a null.
                if (r > -9.99999e26f && g > -9.99999e26f && b > -9.99999e26f) {
                    const std::int32_t c = Pack_Color_Channels(r, g, b);
                    // Packed colours stay below 2^24, so a float holds them exactly.
                    if (!Filter.Active || Within_Tolerance(c, Filter.Color, Filter.Tolerance))
                        out = static_cast<float>(c);
                }
                Red.Save_Node(x, y, z, out);
            }
}

bool Build_Color_Solid(const TColor_Build_Call& call)
{
    static const char* const Prefix[3] = {"RED", "GREEN", "BLUE"};
    static const char* const Caption[3] = {"Red", "Green", "Blue"};
    std::array<std::string, 3> names;
    for (int c = 0; c < 3; ++c) names[static_cast<std::size_t>(c)] = Unique_Temp_File_Name(Prefix[c], ".tmp");
    // The destructor deletes the three files on each way out of the function; it refers to names,
    // which is declared first and so outlives it.
    struct TRemove {
        const std::array<std::string, 3>& Names;
        ~TRemove()
        {
            for (const std::string& n : Names) std::remove(n.c_str());
        }
    } remove{names};

    const TPoints& cp = Control_Points;
    // The extents are copied once, before the loop imports points again, so all three channels are
    // built over the same box.
    const double x0 = cp.X_Min, x1 = cp.X_Max, y0 = cp.Y_Min, y1 = cp.Y_Max, z0 = cp.Z_Min, z1 = cp.Z_Max;
    if (!Create_And_Save_Solid(x0, x1, y0, y1, z0, z1, 0, names[0])) return false;
    try {
        Copy_File_Atomic(names[0], names[1], true);
        Copy_File_Atomic(names[0], names[2], true);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
    for (int c = 0; c < 3; ++c) {
        // The previous pass left a component of 0..255 in G; shifting that for green or blue would
        // give 0 everywhere.
        if (c > 0) Control_Points.Import_Color_Particles(*call.Particles);
        for (int i = 0; i < Control_Points.Population; ++i) {
            xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
            p.G = Color_Channel_Value(p.G, static_cast<TColor_Channel>(c));
        }
        Current_Logger->Percent(0, 100);
        Current_Logger->Add(std::string("Creating ") + Caption[c] + " Model ...");
        std::unique_ptr<TSolid> channel = Create_Solid_With_Dimensions(x0, x1, y0, y1, z0, z1, 0);
        if (!channel) return false;
        TModeler m;
        m.Solid = channel.get();
        m.Algorithm = call.Algorithm;
        std::vector<std::string> lines;
        m.templist = &lines;
        if (!m.Interpolate_Block_Model(call.Command, Generic_Flavor, *call.Particles, names[static_cast<std::size_t>(c)],
                                       call.SuperGrid)) {
            Current_Logger->Add(std::string("Error: The ") + Caption[c] + " channel of the colour model failed.");
            return false;
        }
        // The channel solid is freed at the end of its pass, so this file is what carries the
        // result to the combining step.
        if (!Save_Solid_Logged(channel.get(), names[static_cast<std::size_t>(c)], "temporary color-channel solid",
                               nullptr))
            return false;
    }
    TColor_Output_Filter filter;
    filter.Active = Read_Opt_Bool("COLOR_FILTER", "OUTPUT_FILTER", false);
    filter.Color = static_cast<TColor>(Read_Opt_Int("COLOR_FILTER", "OUTPUT_FILTER_COLOR", 0));
    filter.Tolerance = Read_Opt_Int("COLOR_FILTER", "OUTPUT_FILTER_TOLERANCE", 0);
    Current_Logger->Add("Combining Models ... ");
    auto red = std::make_unique<TSolid>();
    TSolid green, blue;
    if (!Load_Solid_Logged(red.get(), names[0], "temporary color-channel solid", nullptr, true) ||
        !Load_Solid_Logged(&green, names[1], "temporary color-channel solid", nullptr, true) ||
        !Load_Solid_Logged(&blue, names[2], "temporary color-channel solid", nullptr, true))
        return false;
    Combine_Color_Channels(*red, green, blue, filter);
    // The result of the save is only returned after the hand-over: when the save fails, the caller
    // still receives the combined solid.
    const bool saved = Save_Solid_Logged(red.get(), call.Solid_Name, "interpolated color solid", nullptr);
    // The driver owns the solid it handed over and takes this one in its place.
    *call.Solid = red.release();
    return saved;
}
