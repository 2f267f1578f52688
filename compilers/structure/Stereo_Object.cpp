/*
 * Draws a lower-hemisphere stereonet into a 2D document, inside a square 1000 units wide. The
 * constructor loads the options, the caller fills Particles, and Create_Stereonet_Diagram computes
 * the statistics, picks the layers and calls the drawing methods in a fixed order. These share
 * Zb2D, the layer numbers and the XyList buffer, which Save_Points empties after each curve.
 * Particles and statistics hold radians, while strikes and net spacings are in degrees, so Rad
 * appears wherever the two meet.
 */
#include "compilers/structure/Stereo_Object.h"

#include "compilers/structure/Statistics_Table.h"
#include "compilers/common/Band_Color_Legend.h"
#include "core/Conversions.h"
#include "core/Stereo_Projection.h"
#include "modelling/Jacobi.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180.0;

// The options store positions in these two lists, so inserting or reordering entries changes what
// saved settings mean. Index 8 here is 10 degrees.
constexpr std::array<int, 23> Azimuth_Spacings = {1,  2,  3,  4,  5,  6,  8,  9,  10, 12,  15, 18,
                                                  20, 24, 30, 36, 40, 45, 60, 72, 90, 120, 180};
constexpr std::array<int, 15> Circle_Spacings = {2, 3, 4, 5, 6, 9, 10, 12, 15, 18, 20, 30, 36, 45, 60};

// Trend and plunge of the lower-hemisphere end of an axis (x north, y east, z down).
void Axis_Trend_Plunge(double x, double y, double z, double& trend, double& plunge)
{
    // Keeps the axis off the exact vertical, where cos(plunge) would be 0 in the division below.
    // The steepest plunge returned is about 89.2 degrees.
    z = std::clamp(z, -0.9999, 0.9999);
    const double sigma = z < 0 ? -1.0 : 1.0;
    z = std::fabs(z);
    plunge = Pi / 2 - std::acos(z);
    const double q = std::clamp(x / std::cos(plunge), -1.0, 1.0);
    // acos covers only 0 to 180 degrees, so the signs of y and the original z pick the half
    // circle. The first two cases also turn an upward axis to its lower end: (0.5, -0.5, -0.707)
    // gives 45 degrees here and 135 after the first case, the trend of (-0.5, 0.5, 0.707).
    trend = std::acos(q);
    if (sigma < 0 && y < 0)
        trend = Pi - trend;
    else if (sigma < 0 && y > 0)
        trend = Pi + trend;
    else if (sigma > 0 && y < 0)
        trend = 2 * Pi - trend;
}

// Azimuth runs clockwise from north, hence sine for x: 90 gives (1000, 500). Values past 360 wrap
// by themselves.
xy_type Rim(double azimuth_degrees)
{
    return {500.0 * (std::sin(azimuth_degrees * Rad) + 1), 500.0 * (std::cos(azimuth_degrees * Rad) + 1)};
}

std::string Fixed(double v, int decimals) { return Float_To_Text(v, decimals); }

} // namespace

int Azimuth_Line_Spacing(int index)
{
    return index >= 0 && index < int(Azimuth_Spacings.size()) ? Azimuth_Spacings[index] : 0;
}

int Circle_Spacing(int index) { return index >= 0 && index < int(Circle_Spacings.size()) ? Circle_Spacings[index] : 0; }

// Sums the outer products of the unit vectors and takes their eigenvectors: the largest eigenvalue
// marks the mean lineation, the smallest the pole of the best-fit plane.
TOrientation_Statistics Calculate_Orientation_Statistics(const TParticles& P)
{
    TOrientation_Statistics s;
    const int n = P.Population;
    if (n < 2) return s;
    double m[3][3] = {};
    double sl = 0, sm = 0, sn = 0;
    for (int i = 0; i < n; ++i) {
        const double phi = P.Azi1.Dat[i], theta = P.Dip1.Dat[i];
        const double v[3] = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
        // A vector and its opposite add the same products, so the eigenvalues ignore which end was
        // measured. The plain sums below keep the sign, so the spherical variance does depend on
        // it.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] += v[r] * v[c];
        sl += v[0], sm += v[1], sn += v[2];
    }
    TJacobi j;
    j.Dimen = 3;
    j.MaxIter = 100;
    j.Tolerance = 1e-6;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) j.Mat[r][c] = m[r][c];
    j.Compute_Eigenvectors();
    std::array<int, 3> order = {0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int a, int b) { return j.Eigenvalues[a] > j.Eigenvalues[b]; });
    // Unit vectors make this sum close to n, so E1, E2 and E3 become shares that add up to 1.
    const double sum = j.Eigenvalues[0] + j.Eigenvalues[1] + j.Eigenvalues[2];
    s.E1 = j.Eigenvalues[order[0]] / sum;
    s.E2 = j.Eigenvalues[order[1]] / sum;
    s.E3 = j.Eigenvalues[order[2]] / sum;
    const auto& v1 = j.Eigenvectors[order[0]];
    Axis_Trend_Plunge(v1[0], v1[1], v1[2], s.Mean_Trend, s.Mean_Plunge);
    const auto& v3 = j.Eigenvectors[order[2]];
    double pole_trend = 0, pole_plunge = 0;
    Axis_Trend_Plunge(v3[0], v3[1], v3[2], pole_trend, pole_plunge);
    // The plane dips away from its pole. A pole at trend 300 and plunge 30 gives strike 390,
    // wrapped to 30, and a dip of 60 towards 120.
    s.Girdle_Strike = pole_trend + Pi / 2;
    if (s.Girdle_Strike >= 2 * Pi) s.Girdle_Strike -= 2 * Pi;
    s.Girdle_Dip = Pi / 2 - pole_plunge;
    s.Ln_E1_E2 = std::log(s.E1 / s.E2);
    // Orientations lying in one plane bring E3 to about zero, where the logarithm would break
    // down. The floor of 1e-5 on the next line keeps the divisor of Ratio above zero.
    const double e3 = std::fabs(s.E3) <= 1e-7 ? 1e-7 : s.E3;
    s.Ln_E2_E3 = std::max(std::log(s.E2 / e3), 1e-5);
    s.Ratio = s.Ln_E1_E2 / s.Ln_E2_E3;
    // Ten vectors with a resultant of length 8 give a variance of 0.2 and an Rbar of 0.8.
    const double r = std::sqrt(sl * sl + sm * sm + sn * sn);
    s.Spherical_Variance = (n - r) / n;
    s.Rbar = 1 - s.Spherical_Variance;
    return s;
}

stereo_object::stereo_object(TSuperGrid* A_SuperGrid) : SuperGrid(A_SuperGrid)
{
    data_type = Read_Opt_Int("STEREO", "DATA_TYPE", 0);
    right_hand_rule = !Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
    declination = Read_Opt_Float("GENERAL", "DECLINATION", 0.0);
    equal_area_projection = Read_Opt_Bool("STEREO", "EQUAL_AREA", false);
    plot_circles = Read_Opt_Bool("STEREO", "PLOT_GREAT_CIRCLES", false);
    fixed_circle_style = Read_Opt_Bool("STEREO", "GREAT_CIRCLE_STYLE", false);
    default_circle_ltype = Read_Opt_LType("STEREO", "GREAT_CIRCLE_LTYPE");
    cicle_color_column = Read_Opt_Int("STEREO", "GREAT_CIRCLE_LTYPE_COLUMN", 0);
    // Contour lines and bands each need two switches: this one and their own under MODPLOT.
    const bool contours = Read_Opt_Bool("STEREO", "INCLUDE_CONTOURS", false);
    plot_contour_lines = contours && Read_Opt_Bool("MODPLOT", "INCLUDE_CONTOURS", false);
    plot_colorfill = contours && Read_Opt_Bool("MODPLOT", "INCLUDE_BANDS", false);
    colorfill_skip_lows = Read_Opt_Bool("MODPLOT", "OMIT_LOW_BANDS", false);
    colorfill_low_cutoff = colorfill_skip_lows ? Read_Opt_Float("MODPLOT", "LOW_BAND_CUTOFF", 0.0) : -9.99999e26;
    include_color_legend = Read_Opt_Bool("2D_COLOR_LEGEND", "ACTIVE", false);
    plot_mean_lineation_vector = Read_Opt_Bool("STEREO", "PLOT_MEAN", false);
    mean_symbol = Read_Opt_Symbol("STEREO", "MEAN_SYMBOL");
    mean_symbol_size = Read_Opt_Float("STEREO", "MEAN_SYMBOL_SIZE", 0.0);
    mean_label = Read_Opt_String("STEREO", "MEAN_LABEL", "");
    mean_label_color = Read_Opt_Color("STEREO", "MEAN_LABEL_COLOR", 0);
    mean_label_size = Read_Opt_Float("STEREO", "MEAN_LABEL_SIZE", 0.0);
    plot_best_fit_great_circle = Read_Opt_Bool("STEREO", "BEST_FIT_CIRCLE", false);
    best_fit_circle_ltype = Read_Opt_LType("STEREO", "BEST_FIT_CIRCLE_STYLE");
    plot_title = Read_Opt_Bool("STEREO", "PLOT_TITLE", false);
    title = Read_Opt_String("STEREO", "TITLE", "");
    title_color = Read_Opt_Color("STEREO", "TITLE_COLOR", 0);
    title_size = Read_Opt_Float("STEREO", "TITLE_SIZE", 0.0);
    title_position = Read_Opt_Int("STEREO", "TITLE_POSITION", 0);
    plot_statistics = Read_Opt_Bool("STEREO", "PLOT_STATISTICS", false);
    background_ltype = Read_Opt_LType("STEREO", "BACKGROUND_LTYPE");
    plot_perimeter = Read_Opt_Bool("STEREO", "PLOT_PERIMETER", false);
    plot_tick_marks = Read_Opt_Bool("STEREO", "PLOT_TICK_MARKS", false);
    plot_north_indicator = Read_Opt_Bool("STEREO", "PLOT_NORTH_LABEL", false);
    plot_lambert = Read_Opt_Bool("STEREO", "PLOT_LAMBERT", false);
    plot_azimuth_lines = Read_Opt_Bool("STEREO", "PLOT_AZIMUTH_LINES", false);
    azimuth_line_spacing = Azimuth_Line_Spacing(Read_Opt_Int("STEREO", "AZIMUTH_LINE_SPACING", 0));
    plot_dip_circles = Read_Opt_Bool("STEREO", "PLOT_DIP_CIRCLES", false);
    dip_circle_spacing = Circle_Spacing(Read_Opt_Int("STEREO", "DIP_CIRCLE_SPACING", 0));
    step_function = Read_Opt_Bool("STEREO", "STEP_FUNCTION", false);
    step_function_search_area = Read_Opt_Float("STEREO", "STEP_FUNCTION_SEARCH_AREA", 0.0);
    gaussian_weighting_factor = Read_Opt_Float("STEREO", "GAUSSIAN_WEIGHTING_FACTOR", 0.0);
    gaussian_min_value = Read_Opt_Float("STEREO", "GAUSSIAN_MIN_VALUE", 0.0);
    standard_deviation_units = Read_Opt_Bool("STEREO", "STD_UNITS", false);
    expected_points = Read_Opt_Float("STEREO", "EXPECTED_POINTS", 0.0);
    colorfill_interval = Read_Opt_Float("MODPLOT", "BAND_INTERVAL", 0.0);
    plot_small_circles = Read_Opt_Bool("STEREO", "PLOT_SMALL_CIRCLES", false);
    small_circle_spacing = Circle_Spacing(Read_Opt_Int("STEREO", "SMALL_CIRCLE_SPACING", 0));
}

// Defaulted here because owned_ needs the complete Zb2D_Object to delete it, and the header only
// declares that class.
stereo_object::~stereo_object() = default;

void stereo_object::Save_Points(std::int64_t layer, const LType& line, int smoothing)
{
    TZbObjectFactory::Save_Polyline(Zb2D, layer, line, {.Smoothing_Factor = smoothing});
    Zb2D->XyList.Clear();
}

// Traces the plane in one-degree steps of azimuth from the strike end on the rim to the opposite
// end, using XyList as its buffer.
void stereo_object::Plot_Great_Circle(std::int64_t layer, TColor colour, int width, TPenStyle style, double strike,
                                      double dip)
{
    const LType line{style, width, colour, 0};
    const xy_type start = Rim(strike), end = Rim(strike + 180);
    // Above about 89 degrees the tangent grows very large and the curve all but matches the
    // diameter, so a straight line stands for it.
    if (dip > 1.5531) {
        TZbObjectFactory::Save_Line(Zb2D, layer, line, start, end, true);
        return;
    }
    Zb2D->XyList.Clear();
    Zb2D->XyList.Add(start);
    const long n = std::lround(strike);
    for (long d = n + 1; d <= n + 180; ++d) {
        // Apparent dip along azimuth d. A plane dipping 45 degrees shows about 26.6 degrees at 30
        // degrees from its strike and the full 45 at 90. The projection wants the angle from the
        // vertical, hence Pi / 2 - a.
        const double a = std::atan(std::tan(dip) * std::sin((d - strike) * Rad));
        const TStereo_Point p = Stereo_Project(d * Rad, Pi / 2 - a, equal_area_projection);
        // Whole-degree steps can overshoot a fractional strike: 30.6 rounds to 31, so the last
        // step is 211, past the true end at 210.6, and its point falls outside the net. The curve
        // is then closed on the exact end. The limit is 500 squared plus a little room for
        // rounding.
        if ((p.X - 500) * (p.X - 500) + (p.Y - 500) * (p.Y - 500) > 250005) {
            Zb2D->XyList.Add(end);
            Save_Points(layer, line, 0);
            return;
        }
        Zb2D->XyList.Add({p.X, p.Y});
    }
    // A strike that rounds down stops short: 30.4 ends at 210, not 210.4. The gap to the rim
    // widens with dip, so planes steeper than 1 radian, about 57 degrees, get the exact end.
    if (dip > 1) Zb2D->XyList.Add(end);
    Save_Points(layer, line, 0);
}

void stereo_object::Plot_Reference_Net()
{
    const int g = small_circle_spacing;
    if (g <= 0) return; // an unknown spacing draws no net rather than looping
    const LType& l = background_ltype;
    for (int a = g; a <= 90; a += g) {
        Plot_Great_Circle(background_layer_, l.Color, l.Width, l.Style, 0, a * Rad);
        Plot_Great_Circle(background_layer_, l.Color, l.Width, l.Style, 180, a * Rad);
    }
    // Stops before 90, where the cosine in the arc formula reaches 0. The circle that becomes
    // straight is the east-west line drawn last.
    for (int a = g; a <= 89; a += g) {
        const double ar = a * Rad;
        if (!equal_area_projection) {
            // In the equal-angle projection a small circle stays a circle. For 30 degrees the
            // radius is 288.7 and the centres lie 577.4 above and below the middle; the angle
            // limits, 120 to 240 for the upper arc, keep the part inside the rim.
            const double r = 500 * std::tan(ar), off = 500 / std::cos(ar);
            TZbObjectFactory::Save_Arc(Zb2D, background_layer_, l, 500, 500 + off, r, 90 + a, 270 - a, 1);
            TZbObjectFactory::Save_Arc(Zb2D, background_layer_, l, 500, 500 - off, r, -(90 - a), 90 - a, 1);
            continue;
        }
        // Equal-area small circles are not arcs, so they are sampled. The north component stays at
        // sin a while the east component u runs from -cos a to cos a; d is the downward component
        // completing the unit vector, and f puts horizontal directions (d = 0) on the rim.
        const double s = std::sin(ar), c = std::cos(ar);
        std::vector<xy_type> pts;
        pts.push_back({500 - 500 * c, 500 + 500 * s});
        for (int k = 1;; ++k) {
            const double u = -c + 0.005 * k;
            if (u > c) break;
            const double d = std::sqrt(std::max(0.0, 1 - s * s - u * u)), f = std::sqrt(1 / (d + 1));
            pts.push_back({500 + 500 * u * f, 500 + 500 * s * f});
        }
        pts.push_back({500 + 500 * c, 500 + 500 * s});
        Zb2D->XyList.Clear();
        for (const xy_type& p : pts) Zb2D->XyList.Add(p);
        Save_Points(background_layer_, l, 1);
        // Mirrors the same points to the south; Save_Points has just emptied the list, so the two
        // curves do not join.
        for (const xy_type& p : pts) Zb2D->XyList.Add({p.X, 1000 - p.Y});
        Save_Points(background_layer_, l, 1);
    }
    TZbObjectFactory::Save_Line(Zb2D, background_layer_, l, 0, 500, 1000, 500, true);
}



void stereo_object::Plot_Hemisphere_Background()
{
    Devavu_Say("Plotting hemisphere background ...");
    const LType& l = background_ltype;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        TZbObjectFactory::Save_Line(Zb2D, background_layer_, l, x1, y1, x2, y2, true);
    };
    // A spacing of 0, from an unknown index, must be kept out of this loop and the next, since
    // neither would end.
    if (plot_lambert && plot_azimuth_lines && azimuth_line_spacing > 0)
        for (int b = 0; b <= 360; b += azimuth_line_spacing) {
            const xy_type p = Rim(b);
            line(500, 500, p.X, p.Y);
        }
    if (plot_lambert && plot_dip_circles && dip_circle_spacing > 0)
        for (int a = dip_circle_spacing; a <= 90; a += dip_circle_spacing) {
            // Projecting due north puts the whole distance into Y, so p.Y - 500 is the radius. The
            // angle counts from the vertical, so 90 lands on the rim.
            const TStereo_Point p = Stereo_Project(0, a * Rad, equal_area_projection);
            TZbObjectFactory::Save_Arc(Zb2D, background_layer_, l, 500, 500, p.Y - 500, 0, 360, 1);
        }
    if (plot_small_circles) Plot_Reference_Net();
    if (plot_perimeter) TZbObjectFactory::Save_Arc(Zb2D, background_layer_, l, 500, 500, 500, 0, 360, 1);
    if (plot_tick_marks) {
        line(490, 500, 510, 500);
        line(500, 510, 500, 490);
        line(500, 1002, 500, 1016);
        line(-2, 500, -16, 500);
        line(500, -2, 500, -16);
        line(1002, 500, 1016, 500);
    }
    if (plot_north_indicator) {
        line(490, 1015, 490, 1040);
        line(490, 1040, 510, 1015);
        line(510, 1015, 510, 1040);
    }
}

void stereo_object::Statistics_Table(const TOrientation_Statistics& s)
{
    Devavu_Say("Creating statistical report ...");
    TUNITextTableList& t = Zb2D->TextTableList;
    // The list belongs to the document, so rows from an earlier call would otherwise stay above
    // the new ones.
    t.Clear();
    t.Add("Projection:", equal_area_projection ? "Schmidt (Equal Area)" : "Wulff (Equal Angle)");
    t.Add("Number of Sample Points:", Float_To_Number_Text(Particles.Population, 0, User_Format));
    t.Add("Mean Lineation Azimuth:", Fixed(s.Mean_Trend / Rad, 1));
    t.Add("Mean Lineation Plunge:", Fixed(s.Mean_Plunge / Rad, 1));
    t.Add("Great Circle Azimuth:", Fixed(s.Girdle_Strike / Rad, 1));
    t.Add("Great Circle Dip:", Fixed(s.Girdle_Dip / Rad, 1));
    t.Add("1st Eigenvalue:", Fixed(s.E1, 3));
    t.Add("2nd Eigenvalue:", Fixed(s.E2, 3));
    t.Add("3rd Eigenvalue:", Fixed(s.E3, 3));
    t.Add("LN ( E1 / E2 ):", Fixed(s.Ln_E1_E2, 3));
    t.Add("LN ( E2 / E3 ):", Fixed(s.Ln_E2_E3, 3));
    t.Add("(LN(E1/E2)) / (LN(E2/E3)):", Fixed(s.Ratio, 3));
    t.Add("Spherical Variance:", Fixed(s.Spherical_Variance, 4));
    t.Add("Rbar:", Fixed(s.Rbar, 4));
    const std::string S = "STEREO";
    Save_Statistics_Table(*Zb2D, statistics_layer_, S);
}

void stereo_object::Color_Legend()
{
    Save_Band_Color_Legend(*Zb2D, legend_layer_, false, Density_Min, Density_Max);
}

// Has to run after the other items, because it sizes and places the text by the extents drawn so
// far. A size of 4 on a drawing 1000 wide gives a height of 40 and an offset of 20. Positions
// other than 0 and 1 draw nothing.
void stereo_object::Title()
{
    Devavu_Say("Plotting title ...");
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Zb2D->GetExtents(x0, y0, x1, y1);
    const double h = std::fabs(x1 - x0) * title_size * 0.01;
    if (title_position == 0)
        TZbObjectFactory::Save_Txt(Zb2D, title_layer_, 500, y1 + h / 2, title,
                                   {.Size = h, .Horz_Align = 1, .Vert_Align = 2, .Foreground = title_color});
    else if (title_position == 1)
        TZbObjectFactory::Save_Txt(Zb2D, title_layer_, 500, y0 - h / 2, title,
                                   {.Size = h, .Horz_Align = 1, .Foreground = title_color});
}

bool stereo_object::Create_Stereonet_Diagram(bool map_mode, const std::string& diagram_name)
{
    // A document made here stays in Zb2D, so a second call draws into the same one.
    if (!Zb2D) {
        owned_ = std::make_unique<Zb2D_Object>(zbChart);
        Zb2D = owned_.get();
    }
    if (map_mode) {
        const std::int64_t one = Zb2D->LayerNumber(diagram_name);
        title_layer_ = background_layer_ = circles_layer_ = mean_layer_ = colorfill_layer_ = modplot_layer_ =
            statistics_layer_ = legend_layer_ = one;
    } else {
        title_layer_ = Zb2D->LayerNumber("Title");
        background_layer_ = Zb2D->LayerNumber("Background");
        circles_layer_ = Zb2D->LayerNumber("Great Circles");
        mean_layer_ = Zb2D->LayerNumber("Mean Vector");
        colorfill_layer_ = Zb2D->LayerNumber("Colorfill");
        modplot_layer_ = Zb2D->LayerNumber("MODPLOT");
        statistics_layer_ = Zb2D->LayerNumber("Statistics");
        legend_layer_ = Zb2D->LayerNumber("Legend");
    }
    Devavu_Say("Calculating statistics ...");
    const TOrientation_Statistics stats = Calculate_Orientation_Statistics(Particles);
    const int n = Particles.Population;
    // Percent of no orientations has no meaning: the bare net is drawn.
    const bool density = (plot_contour_lines || plot_colorfill) && (n > 0 || standard_deviation_units) &&
                         Density_Options_Valid();
    // Contour_Density_Grid places the background among its own layers, so the plain call belongs
    // only to the other branch.
    if (density) {
        Grid_Orientation_Density();
        Contour_Density_Grid();
    } else {
        Plot_Hemisphere_Background();
    }
    if (plot_circles) {
        Devavu_Say("Plotting great circles ...");
        for (int i = 0; i < n; ++i) {
            // Each particle is the pole of its plane: the strike is the pole's azimuth plus 90
            // degrees, and the pole's angle from the vertical equals the plane's dip.
            Plot_Great_Circle(circles_layer_, static_cast<TColor>(Particles.Color.Dat.empty() ? 0 : Particles.Color.Dat[i]),
                              Particles.Thickness.Dat.empty() ? 1 : Particles.Thickness.Dat[i],
                              static_cast<TPenStyle>(Particles.Style.Dat.empty() ? 0 : Particles.Style.Dat[i]),
                              Particles.Azi1.Dat[i] / Rad + 90, Particles.Dip1.Dat[i]);
            Devavu_Percent(i + 1, n);
        }
    }
    if (plot_best_fit_great_circle && n > 1) {
        Devavu_Say("Plotting best fit great circle ...");
        const LType& l = best_fit_circle_ltype;
        Plot_Great_Circle(circles_layer_, l.Color, l.Width, l.Style, stats.Girdle_Strike / Rad, stats.Girdle_Dip);
    }
    if (plot_mean_lineation_vector) {
        Devavu_Say("Plotting mean lineation vector ...");
        const TStereo_Point p = Stereo_Project(stats.Mean_Trend, Pi / 2 - stats.Mean_Plunge, equal_area_projection);
        // Percent of the 1000-unit net: 3 gives 30 units. The label is anchored half a symbol up
        // and to the right.
        const double s = mean_symbol_size / 100 * 1000;
        TZbObjectFactory::Save_Symbol(Zb2D, mean_layer_, LType{psSolid, 1, mean_symbol.Color, 0}, p.X, p.Y,
                                      mean_symbol.Number, s, s, 0, true);
        if (!mean_label.empty()) {
            Devavu_Say("Plotting mean lineation label ...");
            TZbObjectFactory::Save_Txt(
                Zb2D, mean_layer_, p.X + s / 2, p.Y + s / 2, mean_label,
                {.Size = mean_label_size / 100 * 1000, .Vert_Align = 2, .Foreground = mean_label_color});
        }
    }
    // The range starts inverted, at 1e27 and -1e27, so this test holds the legend back while no
    // density is recorded.
    if (density && plot_colorfill && include_color_legend && Density_Min <= Density_Max) Color_Legend();
    if (plot_statistics) Statistics_Table(stats);
    if (plot_title) Title();
    return true;
}
