// Bands between two surfaces along a section segment: the 2D polygons of a section and the
// samples of a scene's vertical strips.
#include "modelling/Engine2.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Profile.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNull = -1e27;
// The limit lies a millionth short of the null value, so a null that lost digits in single
// precision, about -9.9999999e26, still counts as undefined.
constexpr double kNullLimit = -9.99999e26;

bool Defined(double z) { return z > kNullLimit; }

// One pass over a copy: each inner defined value becomes the mean of the defined among itself
// and its two neighbours.
void Smooth_Strip(std::vector<xyz_type>& Points)
{
    // Means are taken from this copy, so a value already smoothed does not feed into the next one.
    // The two ends and the nulls keep their values, and a null neighbour is left out: in 10, 20,
    // null the 20 becomes 15.
    const std::vector<xyz_type> old = Points;
    for (size_t k = 1; k + 1 < old.size(); ++k) {
        if (!Defined(old[k].Z)) continue;
        double sum = 0;
        int n = 0;
        for (size_t j = k - 1; j <= k + 1; ++j)
            if (Defined(old[j].Z)) sum += old[j].Z, ++n;
        // n is at least 1 here, because point k itself passed the test above.
        Points[k].Z = sum / n;
    }
}

}  // namespace

// Walks from the panel's start towards its end in steps of the upper grid's smaller spacing and
// samples both grids at the same spots, so Upper[k] and Lower[k] share a position. Where either
// grid is undefined both strips get the null, and smoothing leaves nulls in place, so the strips
// stay null at the same indexes.
void Sample_Formation_Profile(const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, double panel_x1, double panel_y1,
                              double panel_x2, double panel_y2, int smoothing_passes, std::vector<xyz_type>& Upper,
                              std::vector<xyz_type>& Lower)
{
    Upper.clear();
    Lower.clear();
    const double step = std::min(upper_grid.X_Spacing, upper_grid.Y_Spacing);
    const double azimuth = Azimuth_From_Delta(panel_x2 - panel_x1, panel_y2 - panel_y1);
    const double length = std::hypot(panel_x2 - panel_x1, panel_y2 - panel_y1);
    double dx = 0, dy = 0;
    Offset_By_Azimuth(0, 0, azimuth, step, dx, dy);
    double x = panel_x1, y = panel_y1, travelled = 0;
    // A spacing of 0 would never leave the start.
    if (step > 0) {
        // With a length of 25 and a step of 10 the samples fall at 0, 10 and 20; travelled then
        // reaches 30 and ends the walk.
        for (;;) {
            const double u = Sample_Grid_At(upper_grid, x, y), l = Sample_Grid_At(lower_grid, x, y);
            const bool both = Defined(u) && Defined(l);
            Upper.push_back(New_XYZ(x, y, both ? u : kNull));
            Lower.push_back(New_XYZ(x, y, both ? l : kNull));
            travelled += step;
            if (length < travelled) break;
            x += dx;
            y += dy;
        }
    }
    // The end is sampled on its own because the walk generally stops short of it. Where either
    // grid is undefined this pair is left out, not stored as null.
    const double u = Sample_Grid_At(upper_grid, panel_x2, panel_y2), l = Sample_Grid_At(lower_grid, panel_x2, panel_y2);
    if (Defined(u) && Defined(l)) {
        Upper.push_back(New_XYZ(panel_x2, panel_y2, u));
        Lower.push_back(New_XYZ(panel_x2, panel_y2, l));
    }
    for (int pass = 1; pass <= smoothing_passes; ++pass) {
        if (Current_Logger) Current_Logger->Add("Smoothing: Pass #" + std::to_string(pass));
        Smooth_Strip(Upper);
        Smooth_Strip(Lower);
    }
}

// Draws one closed polygon for each run of points where both profiles are defined. Stations count
// on from x_start, which then grows by the segment's length, so the next segment continues where
// this one ended. If either profile fails, nothing is drawn and x_start stays as it was.
bool E2_Object::Two_Surface_Slice_2D(Zb2D_Object& Zb2D, std::int64_t layer, double& x_start, double x1, double y1,
                                     double x2, double y2, const TVN_Grid& upper_grid, const TVN_Grid& lower_grid,
                                     const Pattern_Rec& pattern, int smoothing_passes, bool truncate,
                                     double truncation_z_max, double truncation_z_min)
{
    const bool fill = Read_Opt_Bool("STRAT_PROFILE", "FILL_BACKGROUND", false);
    const bool patterns = Read_Opt_Bool("STRAT_PROFILE", "PLOT_PATTERNS", false);
    const bool outlines = Read_Opt_Bool("STRAT_PROFILE", "PLOT_OUTLINES", false);
    const int outline_width = Read_Opt_Int("STRAT_PROFILE", "OUTLINE_WIDTH", 0);
    std::vector<TProfile_Point> upper, lower;
    if (!Sample_Grid_Profile(upper_grid, x1, y1, x2, y2, upper, smoothing_passes, true) ||
        !Sample_Grid_Profile(lower_grid, x1, y1, x2, y2, lower, smoothing_passes, true))
        return false;

    // Without a filled background the pattern lines take the pattern's background colour instead
    // of its foreground.
    const TColor foreground = patterns && !fill ? pattern.Background : pattern.Foreground;
    LType border{}, pattern_line{};
    border.SetLine(0, outline_width, psSolid, 0);
    pattern_line.SetLine(foreground, pattern.Thickness, psSolid, 0);
    auto at = [&](const TProfile_Point& p) {
        bool on = false;
        double station = 0, z = 0;
        Station_On_Segment(x1, y1, x2, y2, p.X, p.Y, p.Z, on, station, z);
        // std::clamp needs truncation_z_min to be no greater than truncation_z_max.
        const double v = truncate ? std::clamp(p.Z, truncation_z_min, truncation_z_max) : p.Z;
        return New_XY(x_start + station, v);
    };
    const size_t n = std::min(upper.size(), lower.size());
    for (size_t a = 0; a < n;) {
        if (upper[a].Null || lower[a].Null) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b + 1 < n && !upper[b + 1].Null && !lower[b + 1].Null) ++b;
        const size_t next = b + 1;
        // A run of one point encloses no area.
        if (b == a) {
            a = next;
            continue;
        }
        // Clamping would flatten a band that lies wholly outside the limits onto the limit line,
        // so such a band is dropped first. With limits 0 to 100, a band from 120 to 150 is
        // skipped, while one from 80 to 120 is drawn with its top cut at 100.
        if (truncate) {
            double lo = 1e300, hi = -1e300;
            for (size_t i = a; i <= b; ++i) {
                lo = std::min({lo, upper[i].Z, lower[i].Z});
                hi = std::max({hi, upper[i].Z, lower[i].Z});
            }
            if (lo > truncation_z_max || hi < truncation_z_min) {
                a = next;
                continue;
            }
        }
        Zb2D.XyList.Clear();
        for (size_t i = a; i <= b; ++i) Zb2D.XyList.Add(at(upper[i]));
        // Returns along the lower surface to make a ring. The test runs before the decrement, so
        // the unsigned index reaches a even when a is 0.
        for (size_t i = b + 1; i-- > a;) Zb2D.XyList.Add(at(lower[i]));
        Zb2D.XyList.Add(at(upper[a]));
        if (Zb2D.XyList.Population() > 3)
            TZbObjectFactory::Save_Polyfill(&Zb2D, layer,
                                            {.Fill = fill,
                                             .Fill_Color = pattern.Background,
                                             .Border = outlines,
                                             .Border_Style = border,
                                             .Pattern = patterns,
                                             .Pattern_Number = static_cast<std::int16_t>(pattern.Number),
                                             .Pattern_Style = pattern_line,
                                             .Pattern_Size = pattern.Size});
        Zb2D.XyList.Clear();
        a = next;
    }
    x_start += std::hypot(x2 - x1, y2 - y1);
    return true;
}
