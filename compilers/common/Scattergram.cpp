/*
 * Collects x, y pairs into Particles and draws them as a scattergram with axes, grid, curves, fits
 * and symbols. The constructor loads the options, which a caller may then override; the pairs come
 * from datasheet rows through Process_Row, or a caller adds them and calls Finalize directly.
 * Finalize settles ranges and spans first, because the page conversions divide by them. It then
 * keeps the data values for the two fits and overwrites Particles with page coordinates for the
 * curves and symbols. Drawing runs from the axes to the points, so later items come after the
 * grid.
 */
#include "compilers/common/Scattergram.h"

#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <utility>

namespace {

const std::string S = "SCATTERGRAM";
constexpr TColor Black = 0, White = 0xFFFFFF;
const LType Minor_Tick{psSolid, 1, Black, 0};
const LType Major_Tick{psSolid, 2, Black, 0};

// A function-local static is built on first use, so the routine can be installed from another
// file's static initialisation. Until one is installed the slot is empty, and Finalize refuses a
// polynomial plot.
TPolynomial_Regression& Polynomial_Slot()
{
    static TPolynomial_Regression routine;
    return routine;
}

void Say(const std::string& line) { Current_Logger->Add(line); }

// The side name is the key prefix: "WEST" reads WEST_TICKS, WEST_LABELS and WEST_TITLE.
axis_type Read_Axis(const std::string& side)
{
    axis_type a;
    a.tick.include = Read_Opt_Bool(S, side + "_TICKS", false);
    a.tick.lab.include = Read_Opt_Bool(S, side + "_LABELS", false);
    a.title.caption = Read_Opt_String(S, side + "_TITLE", "");
    return a;
}

// Horizontal and vertical alignment (0 left/top, 1 centre/middle, 2 right/bottom) of the side
// texts by angle, for the angles 0, 180, 45, 135, 90 and any other.
enum TSide { West, East, South, North };
// The rows of both tables follow the order of TSide and the columns the angle list above, so a
// change to the enum needs the same change in the tables. A west label at angle 0 gives {1, 2},
// centred and bottom; at 90 it gives {2, 1}, right and middle.
std::pair<int, int> Alignment(TSide side, bool title, int angle)
{
    static const std::pair<int, int> labels[4][6] = {
        {{1, 2}, {1, 0}, {2, 1}, {2, 1}, {2, 1}, {2, 1}},
        {{1, 0}, {1, 2}, {0, 1}, {0, 1}, {0, 1}, {0, 1}},
        {{2, 1}, {0, 1}, {2, 1}, {0, 1}, {1, 0}, {1, 0}},
        {{0, 1}, {2, 1}, {0, 1}, {2, 1}, {1, 2}, {1, 2}},
    };
    static const std::pair<int, int> titles[4][6] = {
        {{1, 2}, {1, 0}, {0, 2}, {0, 2}, {2, 1}, {0, 2}},
        {{1, 0}, {1, 2}, {0, 2}, {0, 2}, {0, 1}, {0, 2}},
        {{2, 1}, {0, 1}, {0, 2}, {0, 2}, {1, 0}, {0, 2}},
        {{0, 1}, {2, 1}, {0, 2}, {0, 2}, {1, 2}, {0, 2}},
    };
    // Angles are matched exactly, without reduction: 270 or -90 falls into the last column.
    const int column = angle == 0 ? 0 : angle == 180 ? 1 : angle == 45 ? 2 : angle == 135 ? 3 : angle == 90 ? 4 : 5;
    return (title ? titles : labels)[side][column];
}

// Start of a log axis: one decade below a value under 1.
double Log_Floor(double v)
{
    // trunc cuts towards zero, so values under 1 need the extra decade: 0.5 has logarithm -0.30,
    // cut to 0, and must start at 0.1. A value of 50 gives 10.
    const double t = std::trunc(std::log10(v));
    return std::pow(10.0, v < 1 ? t - 1 : t);
}
double Log_Ceiling(double v)
{
    // The mirror case: 50 is cut to 1 and raised to 100, while 0.05 is cut from -1.30 to -1,
    // already the decade above, 0.1. An exact power above 1 also moves up, 100 to 1000.
    const double t = std::trunc(std::log10(v));
    return std::pow(10.0, v > 1 ? t + 1 : t);
}

// Positions of an axis as fractions of its length: minor and major lines.
struct TAxis_Marks {
    std::vector<double> Minor, Major;
    std::vector<double> Major_Values;
};

// A linear axis: minor marks from the minimum by the minor interval, major marks at the
// multiples of the major interval, both while not beyond the maximum.
TAxis_Marks Linear_Marks(double lo, double hi, double minor, double major)
{
    TAxis_Marks m;
    // The slack keeps a last mark that should fall on the maximum but lands just beyond it through
    // rounding.
    const double span = hi - lo, tolerance = 1e-9 * std::fabs(span);
    if (!(span > 0)) return m;
    // A zero or negative interval would never reach the end of the loop, and a tiny one would
    // flood the drawing, so either yields no marks. Multiplying by k instead of adding up the
    // interval keeps rounding errors from accumulating.
    if (minor > 0 && span / minor < 1e6)
        for (long k = 0;; ++k) {
            const double v = lo + k * minor;
            if (v > hi + tolerance) break;
            m.Minor.push_back((v - lo) / span);
        }
    if (major > 0 && span / major < 1e6) {
        // First multiple at or above the minimum: lo = 3 with major 5 starts at 5. The small
        // subtraction keeps a minimum that is itself a multiple but reads slightly high from
        // losing its mark.
        double first = std::ceil(lo / major - 1e-9) * major;
        for (long k = 0;; ++k) {
            const double v = first + k * major;
            if (v > hi + tolerance) break;
            m.Major.push_back((v - lo) / span);
            // A value that is zero but for rounding is stored as plain 0, so its label does not
            // show a tiny remainder.
            m.Major_Values.push_back(std::fabs(v) < tolerance ? 0.0 : v);
        }
    }
    return m;
}

// A logarithmic axis of D decades from lo: eight minor marks per decade, D + 1 major ones.
TAxis_Marks Log_Marks(double lo, int decades)
{
    TAxis_Marks m;
    // Both loops divide by the number of decades, so fewer than one returns empty lists.
    if (decades < 1) return m;
    // The marks stand at 2 to 9 times the decade's start: with two decades from 1, the value 2
    // lies at 0.301 / 2 = 0.151 of the axis.
    for (int i = 0; i < decades; ++i)
        for (int k = 2; k <= 9; ++k) m.Minor.push_back((i + std::log10(static_cast<double>(k))) / decades);
    // Two decades from 0.1 give fractions 0, 0.5 and 1 with the values 0.1, 1 and 10.
    for (int i = 0; i <= decades; ++i) {
        m.Major.push_back(static_cast<double>(i) / decades);
        m.Major_Values.push_back(lo * std::pow(10.0, i));
    }
    return m;
}

// From 1 upwards the major values are whole powers of ten, and rounding removes what pow leaves
// behind; below 1 they need decimals.
std::string Log_Label(double v)
{
    return v < 1 ? Float_To_Text(v, 6) : Int64_To_Grouped_Text(static_cast<std::int64_t>(std::llround(v)));
}

}  // namespace

// Hands back the routine installed before, so that a caller can restore it later.
TPolynomial_Regression Set_Polynomial_Regression(TPolynomial_Regression Routine)
{
    return std::exchange(Polynomial_Slot(), std::move(Routine));
}

// Date_Format is an index into the patterns; outside 0 .. 9 the label is empty, and axis labels
// made through X_Label are then blank.
std::string Scattergram_Date_Label(double Value, int Date_Format)
{
    static const char* const patterns[] = {"yyyy-MM-dd hh:mm:ss", "MM/dd/yyyy hh:mm:ss AP", "dd.MM.yyyy hh:mm:ss",
                                           "dd/MM/yyyy",          "hh:mm:ss",               "yyyy-MM-dd",
                                           "MMMM dd, yyyy",       "ddd, MMMM dd, yyyy",     "MM/dd/yy",
                                           "dd/MM/yy"};
    if (Date_Format < 0 || Date_Format > 9) return "";
    return Format_Date_Time(patterns[Date_Format], Value, User_Format);
}

TScattergram_Compiler::TScattergram_Compiler(int user_op_type, TSuperGrid* user_datagrid,
                                             bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
    scat_x_column = Read_Opt_Int(S, "X_COLUMN", 0);
    scat_y_column = Read_Opt_Int(S, "Y_COLUMN", 0);
    Date_Mode = Read_Opt_Bool(S, "DATE_MODE", false);
    Date_Format = Read_Opt_Int(S, "DATE_FORMAT", 0);
    scat_log_x = Read_Opt_Bool(S, "LOG_X", false);
    scat_log_y = Read_Opt_Bool(S, "LOG_Y", false);
    scat_x_ascend = Read_Opt_Bool(S, "X_ASCEND", false);
    scat_y_ascend = Read_Opt_Bool(S, "Y_ASCEND", false);
    scat_connect_points = Read_Opt_Bool(S, "PLOT_CONNECTORS", false);
    scat_connect_line_type = Read_Opt_LType(S, "CONNECTOR_LTYPE");
    scat_plot_smoothed_curve = Read_Opt_Bool(S, "PLOT_SMOOTHIE", false);
    scat_smoothing_factor = Read_Opt_Int(S, "SMOOTHING_FACTOR", 0);
    scat_smoothing_line_type = Read_Opt_LType(S, "SMOOTHIE_LTYPE");
    scat_plot_regression = Read_Opt_Bool(S, "PLOT_REGRESSION", false);
    scat_regression_ltype = Read_Opt_LType(S, "REGRESSION_LTYPE");
    scat_show_regression_report = Read_Opt_Bool(S, "SHOW_REGRESSION_REPORT", false);
    X_Title_Font = Read_Opt_Font2d(S, "X_TITLE_FONT");
    X_Label_Font = Read_Opt_Font2d(S, "X_LABEL_FONT");
    Y_Title_Font = Read_Opt_Font2d(S, "Y_TITLE_FONT");
    Y_Label_Font = Read_Opt_Font2d(S, "Y_LABEL_FONT");
    west_axis = Read_Axis("WEST");
    east_axis = Read_Axis("EAST");
    south_axis = Read_Axis("SOUTH");
    north_axis = Read_Axis("NORTH");
    scat_plot_major_horizontals = Read_Opt_Bool(S, "PLOT_MAJOR_HORS", false);
    scat_plot_major_verticals = Read_Opt_Bool(S, "PLOT_MAJOR_VERTS", false);
    scat_plot_minor_horizontals = Read_Opt_Bool(S, "PLOT_MINOR_HORS", false);
    scat_plot_minor_verticals = Read_Opt_Bool(S, "PLOT_MINOR_VERTS", false);
    scat_major_horizontal_ltype = Read_Opt_LType(S, "MAJOR_HOR_LTYPE");
    scat_major_vertical_ltype = Read_Opt_LType(S, "MAJOR_VERT_LTYPE");
    scat_minor_horizontal_ltype = Read_Opt_LType(S, "MINOR_HOR_LTYPE");
    scat_minor_vertical_ltype = Read_Opt_LType(S, "MINOR_VERT_LTYPE");
    scat_diagram_width = Read_Opt_Float(S, "DIAGRAM_WIDTH", 0);
    scat_diagram_height = Read_Opt_Float(S, "DIAGRAM_HEIGHT", 0);
    scat_manual_range = Read_Opt_Bool(S, "MANUAL_RANGE", false);
    scat_x_min_range = Read_Opt_Float(S, "X_MIN_RANGE", 0);
    scat_x_max_range = Read_Opt_Float(S, "X_MAX_RANGE", 0);
    scat_y_min_range = Read_Opt_Float(S, "Y_MIN_RANGE", 0);
    scat_y_max_range = Read_Opt_Float(S, "Y_MAX_RANGE", 0);
    scat_manual_subdivisions = Read_Opt_Bool(S, "MANUAL_SUBDIVISIONS", false);
    scat_x_minor_subdivisions = Read_Opt_Float(S, "X_MINOR_SUBDIVISIONS", 0);
    scat_x_major_subdivisions = Read_Opt_Float(S, "X_MAJOR_SUBDIVISIONS", 0);
    scat_y_minor_subdivisions = Read_Opt_Float(S, "Y_MINOR_SUBDIVISIONS", 0);
    scat_y_major_subdivisions = Read_Opt_Float(S, "Y_MAJOR_SUBDIVISIONS", 0);
    scat_plot_polynomial = Read_Opt_Bool(S, "PLOT_POLYNOMIAL", false);
    scat_polynomial_order = Read_Opt_Int(S, "POLYNOMIAL_ORDER", 0);
    scat_polynomial_ltype = Read_Opt_LType(S, "POLYNOMIAL_LTYPE");
    scat_show_polynomial_report = Read_Opt_Bool(S, "SHOW_POLYNOMIAL_REPORT", false);
    X_Decimals_Automatic = Read_Opt_Bool(S, "X_DECIMALS_AUTOMATIC", false);
    Y_Decimals_Automatic = Read_Opt_Bool(S, "Y_DECIMALS_AUTOMATIC", false);
    X_Decimals_Manual = Read_Opt_Int(S, "X_DECIMALS_MANUAL", 0);
    Y_Decimals_Manual = Read_Opt_Int(S, "Y_DECIMALS_MANUAL", 0);
    X_Tick_Height = Read_Opt_Float(S, "X_TICK_HEIGHT", 0);
    Y_Tick_Width = Read_Opt_Float(S, "Y_TICK_WIDTH", 0);
    // These two switches belong to the symbol and label sections, not to the scattergram's own.
    include_symbols = Read_Opt_Bool("SYMAP", "PLOT_SYMBOLS", false);
    include_labels = Read_Opt_Bool("RADLAB", "PLOT_LABELS", false);
    Ignore_Datasheet = false;
}

// Discards particles already present, so a caller that fills Particles itself must call Finalize
// instead.
bool TScattergram_Compiler::ProcessMe()
{
    x_min = y_min = 1e27;
    x_max = y_max = -1e27;
    Particles.Initialize(XYZ_Particles);
    return TDataGator::ProcessMe();
}

// Binds either Date or X to the same column setting, depending on the mode; Process_Row tests the
// pointer that belongs to that mode.
void TScattergram_Compiler::Initialize()
{
    if (Date_Mode)
        DefCol(Date, scat_x_column, true);
    else
        DefCol(X, scat_x_column, true, false, Units_Undefined);
    DefCol(Y, scat_y_column, true, false, Units_Undefined);
}

// Drops a row without both values, one that a logarithmic axis cannot show, and one outside the
// manual range, whose limits count as inside. The row number becomes the particle's ID. Particles
// added directly by a caller bypass these tests.
void TScattergram_Compiler::Process_Row(int GatorRow)
{
    if (!Y || (Date_Mode ? !Date : !X)) return;
    const double x = Date_Mode ? static_cast<double>(Date->Value) : X->Value, y = Y->Value;
    // Written as a negated comparison so that a NaN is rejected as well as zero and negatives.
    if (scat_log_x && !(x > 0)) return;
    if (scat_log_y && !(y > 0)) return;
    if (scat_manual_range &&
        (x < scat_x_min_range || x > scat_x_max_range || y < scat_y_min_range || y > scat_y_max_range))
        return;
    Particles.Add_XYZ(GatorRow, x, y, 0);
}

// Valid once Finalize has set x_min and x_span; on a log axis the span is in decades, hence the
// logarithms in the numerator. With width 5, x_min 0 and span 10, x = 4 lands at 2, or at 3 when
// the axis descends.
double TScattergram_Compiler::Page_X(double x) const
{
    const double p = scat_log_x ? scat_diagram_width * (std::log10(x) - std::log10(x_min)) / x_span
                                : scat_diagram_width * (x - x_min) / x_span;
    return scat_x_ascend ? p : scat_diagram_width - p;
}

double TScattergram_Compiler::Page_Y(double y) const
{
    const double p = scat_log_y ? scat_diagram_height * (std::log10(y) - std::log10(y_min)) / y_span
                                : scat_diagram_height * (y - y_min) / y_span;
    return scat_y_ascend ? p : scat_diagram_height - p;
}

// Inverse of Page_X, mirrored axis included: on a log axis from 1 with a span of 2 decades and
// width 5, px = 2.5 gives 10. Draw_Regression uses it to sample its line at even page steps.
double TScattergram_Compiler::Data_X(double px) const
{
    const double f = (scat_x_ascend ? px : scat_diagram_width - px) / scat_diagram_width;
    return scat_log_x ? std::pow(10.0, std::log10(x_min) + f * x_span) : x_min + f * x_span;
}

double TScattergram_Compiler::Data_Y(double py) const
{
    const double f = (scat_y_ascend ? py : scat_diagram_height - py) / scat_diagram_height;
    return scat_log_y ? std::pow(10.0, std::log10(y_min) + f * y_span) : y_min + f * y_span;
}

// Meant to run once per object: it replaces the coordinates in Particles by page positions, and
// Draw_Axes rescales font and tick sizes in place, so a second run would convert converted values.
bool TScattergram_Compiler::Finalize()
{
    if (!Zb2D) return false;
    // Tested before anything is drawn, so a missing routine does not leave half a diagram behind.
    if (scat_plot_polynomial && !Polynomial_Slot()) return Report_Not_Built("Polynomial regression");
    if (!Particles.Finalize(1, false, false, "")) return false;
    x_min = Particles.X3.Min, x_max = Particles.X3.Max;
    y_min = Particles.Y3.Min, y_max = Particles.Y3.Max;
    if (scat_manual_range) {
        x_min = scat_x_min_range, x_max = scat_x_max_range;
        y_min = scat_y_min_range, y_max = scat_y_max_range;
    }
    // The ranges become divisors in Page_X and Page_Y. The negated form catches NaN too, as does
    // the size test that follows.
    if (!(x_max - x_min > 0) || !(y_max - y_min > 0)) {
        Say("Warning: Scattergram X and Y ranges must be greater than zero.");
        return false;
    }
    if (!(scat_diagram_width > 0) || !(scat_diagram_height > 0)) {
        Say("Warning: Scattergram diagram width and height must be greater than zero.");
        return false;
    }
    // Intervals are needed before the ranges are final, because a linear range is snapped to its
    // minor interval below. A logarithmic axis takes its marks from whole decades and does not use
    // them.
    if (scat_manual_subdivisions) {
        x_minor = scat_x_minor_subdivisions, x_major = scat_x_major_subdivisions;
        y_minor = scat_y_minor_subdivisions, y_major = scat_y_major_subdivisions;
    } else {
        Nice_Tick_Intervals(x_min, x_max, 25, x_minor, x_major);
        Nice_Tick_Intervals(y_min, y_max, 25, y_minor, y_major);
    }
    if (scat_log_x) {
        if (!(x_min > 0) || !(x_max > 0)) {
            Say("Warning: Scattergram logarithmic X range values must be greater than zero.");
            return false;
        }
        // The range grows to whole decades and the span is counted in them: 3 .. 400 becomes 1 ..
        // 1000 with a span of 3. The positive check above has to come first, since the logarithm
        // is undefined otherwise.
        x_min = Log_Floor(x_min);
        x_max = Log_Ceiling(x_max);
        x_span = std::log10(x_max) - std::log10(x_min);
    } else {
        Snap_Range_To_Step(x_minor, x_min, x_max);
        // Taken after snapping, which may have moved both ends.
        x_span = x_max - x_min;
    }
    if (scat_log_y) {
        if (!(y_min > 0) || !(y_max > 0)) {
            Say("Warning: Scattergram logarithmic Y range values must be greater than zero.");
            return false;
        }
        y_min = Log_Floor(y_min);
        y_max = Log_Ceiling(y_max);
        y_span = std::log10(y_max) - std::log10(y_min);
    } else {
        Snap_Range_To_Step(y_minor, y_min, y_max);
        y_span = y_max - y_min;
    }

    // Keeps the data values, because the loop overwrites Particles with page positions while the
    // regression and the polynomial are fitted in data units.
    std::vector<xy_type> data;
    data.reserve(static_cast<std::size_t>(Particles.Population));
    for (int i = 0; i < Particles.Population; ++i) {
        const double x = Particles.X3.Dat[i], y = Particles.Y3.Dat[i];
        data.push_back({x, y});
        Particles.X3.Dat[i] = Page_X(x);
        Particles.Y3.Dat[i] = Page_Y(y);
    }
    // The stored statistics still describe the data values and are brought into line with the page
    // coordinates before anything else uses the particles.
    TParticles::RecalcRealStats(Particles.X3);
    TParticles::RecalcRealStats(Particles.Y3);

    Draw_Axes();
    Draw_Curves();
    if (scat_plot_regression) Draw_Regression(data);
    if (scat_plot_polynomial && !Draw_Polynomial(data)) return false;
    if ((include_symbols || include_labels) && !Draw_Points()) return false;
    return TDataGator::Finalize();
}

std::string TScattergram_Compiler::X_Label(double value, int decimals) const
{
    return Date_Mode ? Scattergram_Date_Label(value, Date_Format) : Float_To_Text(value, decimals);
}

// Draws the grid, then the four sides with ticks and labels, and finally the titles, whose places
// depend on how far the labels reach.
void TScattergram_Compiler::Draw_Axes()
{
    const double w = scat_diagram_width, h = scat_diagram_height;
    const int x_decimals = X_Decimals_Automatic ? Decimals_For_Range(x_min, x_max) : X_Decimals_Manual;
    const int y_decimals = Y_Decimals_Automatic ? Decimals_For_Range(y_min, y_max) : Y_Decimals_Manual;
    // Sizes arrive as percentages and are replaced by page units: a tick height of 1 on a diagram
    // 5 high becomes 0.05. The four fonts below scale with the width, those of the Y axis
    // included.
    X_Tick_Height = h * X_Tick_Height / 100;
    Y_Tick_Width = w * Y_Tick_Width / 100;
    for (Font2d* f : {&X_Title_Font, &X_Label_Font, &Y_Title_Font, &Y_Label_Font}) f->size = w * f->size / 100;
    const double dx = 0.01 * w, dy = 0.01 * h;

    // The span is a difference of logarithms and may come out as 2.9999999; rounding gives 3
    // decades where a plain cast would give 2.
    const TAxis_Marks xm = scat_log_x ? Log_Marks(x_min, static_cast<int>(std::lround(x_span)))
                                      : Linear_Marks(x_min, x_max, x_minor, x_major);
    const TAxis_Marks ym = scat_log_y ? Log_Marks(y_min, static_cast<int>(std::lround(y_span)))
                                      : Linear_Marks(y_min, y_max, y_minor, y_major);
    // Marks are already fractions of the axis, so they are placed without Page_X, which expects
    // data values and would take logarithms again.
    auto px = [&](double f) { return scat_x_ascend ? w * f : w - w * f; };
    auto py = [&](double f) { return scat_y_ascend ? h * f : h - h * f; };
    auto line = [&](const LType& l, double x1, double y1, double x2, double y2) {
        TZbObjectFactory::Save_Line(Zb2D, 0, l, x1, y1, x2, y2, true);
    };

    // Minor lines are drawn before major ones in both directions, so where they coincide the major
    // line comes later.
    if (scat_plot_minor_verticals)
        for (double f : xm.Minor) line(scat_minor_vertical_ltype, px(f), 0, px(f), h);
    if (scat_plot_major_verticals)
        for (double f : xm.Major) line(scat_major_vertical_ltype, px(f), 0, px(f), h);
    if (scat_plot_minor_horizontals)
        for (double f : ym.Minor) line(scat_minor_horizontal_ltype, 0, py(f), w, py(f));
    if (scat_plot_major_horizontals)
        for (double f : ym.Major) line(scat_major_horizontal_ltype, 0, py(f), w, py(f));

    auto text = [&](double x, double y, const Font2d& font, std::pair<int, int> align, const std::string& t) {
        Rectangle_Type r{};
        TZbObjectFactory::Save_Text(Zb2D, 0, x, y, t, r,
                                    {.Direction = static_cast<double>(font.angle),
                                     .Size = font.size,
                                     .Horz_Align = align.first,
                                     .Vert_Align = align.second,
                                     .Foreground = font.color});
    };
    // One side: ticks outward from the edge, labels beyond them, then the frame line.
    auto side = [&](TSide s, const axis_type& a) {
        const bool vertical = s == West || s == East;
        const TAxis_Marks& m = vertical ? ym : xm;
        const double tick = vertical ? Y_Tick_Width : X_Tick_Height;
        // Ticks and labels start at the side's own edge and move away from the plot, towards
        // negative page coordinates on the west and south.
        const double edge = s == West ? 0 : s == East ? w : s == South ? 0 : h;
        const double out = s == West || s == South ? -1 : 1;
        auto mark = [&](double f, double length, const LType& l) {
            if (vertical)
                line(l, edge, py(f), edge + out * length, py(f));
            else
                line(l, px(f), edge, px(f), edge + out * length);
        };
        if (a.tick.include) {
            // On a linear axis a minor mark can coincide with a major one; the major tick is
            // longer and drawn afterwards, so it still shows.
            for (double f : m.Minor) mark(f, 0.75 * tick, Minor_Tick);
            for (double f : m.Major) mark(f, tick, Major_Tick);
        }
        if (a.tick.lab.include) {
            const Font2d& font = vertical ? Y_Label_Font : X_Label_Font;
            // Labels clear the ticks by 1 % of the diagram: with a width of 5 and ticks of 0.05
            // they start 0.1 from the edge, without ticks 0.05.
            const double gap = (a.tick.include ? tick : 0) + (vertical ? dx : dy);
            const bool log_axis = vertical ? scat_log_y : scat_log_x;
            for (std::size_t k = 0; k < m.Major.size(); ++k) {
                const double v = m.Major_Values[k];
                // A logarithmic axis labels its powers of ten even in date mode, and the decimals
                // settings do not affect it.
                const std::string t = log_axis ? Log_Label(v)
                                      : vertical ? Float_To_Text(v, y_decimals)
                                                 : X_Label(v, x_decimals);
                if (vertical)
                    text(edge + out * gap, py(m.Major[k]), font, Alignment(s, false, font.angle), t);
                else
                    text(px(m.Major[k]), edge + out * gap, font, Alignment(s, false, font.angle), t);
            }
        }
        if (vertical)
            line(Major_Tick, edge, 0, edge, h);
        else
            line(Major_Tick, 0, edge, w, edge);
    };
    side(West, west_axis);
    side(East, east_axis);
    side(South, south_axis);
    side(North, north_axis);

    // The extents must take in the ticks and labels just drawn, otherwise the titles would overlap
    // them. They are measured once, before the first title, so one title does not shift the next;
    // they also cover whatever the document held before.
    Zb2D->Update_Header();
    double ex0 = 0, ey0 = 0, ex1 = 0, ey1 = 0;
    Zb2D->GetExtents(ex0, ey0, ex1, ey1);
    const double cx = (ex0 + ex1) / 2, cy = (ey0 + ey1) / 2;
    if (!west_axis.title.caption.empty())
        text(ex0 - dx, cy, Y_Title_Font, Alignment(West, true, Y_Title_Font.angle), west_axis.title.caption);
    if (!east_axis.title.caption.empty())
        text(ex1 + dx, cy, Y_Title_Font, Alignment(East, true, Y_Title_Font.angle), east_axis.title.caption);
    if (!south_axis.title.caption.empty())
        text(cx, ey0 - dy, X_Title_Font, Alignment(South, true, X_Title_Font.angle), south_axis.title.caption);
    if (!north_axis.title.caption.empty())
        text(cx, ey1 + dy, X_Title_Font, Alignment(North, true, X_Title_Font.angle), north_axis.title.caption);
}

// Works on the page coordinates that Finalize has put into Particles, and joins the points in the
// order they were added, not sorted by x.
void TScattergram_Compiler::Draw_Curves()
{
    auto polyline = [&](const std::vector<xy_type>& points, const LType& l) {
        if (points.size() < 2) return;
        // Save_Polyline receives no points as arguments; the vertices are handed over through the
        // document's XyList.
        for (const xy_type& p : points) Zb2D->XyList.Add(p);
        TZbObjectFactory::Save_Polyline(Zb2D, 0, l);
    };
    std::vector<xy_type> points;
    for (int i = 0; i < Particles.Population; ++i) points.push_back({Particles.X3.Dat[i], Particles.Y3.Dat[i]});
    if (scat_connect_points) polyline(points, scat_connect_line_type);
    if (scat_plot_smoothed_curve) {
        std::vector<xy_type> smooth = points;
        // Each pass keeps the first vertex and drops the last.
        for (int pass = 0; pass < scat_smoothing_factor && smooth.size() >= 3; ++pass) {
            // Averages are built in a separate list, so that a vertex is computed from its
            // neighbours' values of the previous pass. The list loses one vertex per pass: ten
            // points with a factor of 3 leave seven.
            std::vector<xy_type> next{smooth.front()};
            for (std::size_t i = 1; i + 1 < smooth.size(); ++i)
                next.push_back({(smooth[i - 1].X + smooth[i].X + smooth[i + 1].X) / 3,
                                (smooth[i - 1].Y + smooth[i].Y + smooth[i + 1].Y) / 3});
            smooth = std::move(next);
        }
        polyline(smooth, scat_smoothing_line_type);
    }
}

// Fits y = a + b x by least squares in data units, whatever the axes, clips the line to the Y
// range and draws it. With too few points, or no spread in X, it logs a warning and returns
// without a line; correlation then keeps its earlier value.
void TScattergram_Compiler::Draw_Regression(const std::vector<xy_type>& Data)
{
    const double n = static_cast<double>(Data.size());
    if (Data.size() < 2) {
        Say("Warning: At least two points are required for scattergram linear regression.");
        return;
    }
    // Sums about the means: hydraulic conductivities in m/s (1e-7 .. 1e-6) or coordinates near
    // 1e6 keep their spread, which raw sums of squares lose to cancellation.
    double mx = 0, my = 0, largest_x = 0, largest_y = 0;
    for (const xy_type& p : Data) {
        mx += p.X, my += p.Y;
        largest_x = std::max(largest_x, std::fabs(p.X)), largest_y = std::max(largest_y, std::fabs(p.Y));
    }
    mx /= n, my /= n;
    double qxx = 0, qyy = 0, qxy = 0;
    for (const xy_type& p : Data) {
        const double dx = p.X - mx, dy = p.Y - my;
        qxx += dx * dx, qyy += dy * dy, qxy += dx * dy;
    }
    // A spread is nil when its deviation is round-off of the values' own size, whatever that size.
    const auto nil = [n](double q, double largest) { return std::sqrt(q / n) <= 1e-12 * largest; };
    if (nil(qxx, largest_x)) {
        Say("Warning: Scattergram correlation coefficient is zero.");
        return;
    }
    // The line passes through the point of means. Points (0, 1) and (2, 5) have means 1 and 3, qxx
    // = 2 and qxy = 4, so b = 2 and a = 1.
    const double b = qxy / qxx, a = my - b * mx;
    // Pearson's r with its sign: a falling trend reads negative.
    correlation = nil(qyy, largest_y) ? 1.0 : qxy / std::sqrt(qxx * qyy);
    if (scat_show_regression_report)
        Message_Dlg("Linear Regression Correlation Coefficient = " + Float_To_Fixed_Text(correlation, 2, User_Format),
                    mtInformation, {mbOK});
    // Both ends start at the X limits; one outside the Y range slides along the line to the limit
    // it crossed. With y = 2x and both ranges 0 .. 10, the right end (10, 20) moves to (5, 10). A
    // level line has no such crossing, so its X stays.
    xy_type ends[2] = {{x_min, a + b * x_min}, {x_max, a + b * x_max}};
    for (xy_type& e : ends) {
        if (e.Y < y_min || (scat_log_y && !(e.Y > 0))) {
            if (b != 0) e.X = (y_min - a) / b;
            e.Y = y_min;
        } else if (e.Y > y_max) {
            if (b != 0) e.X = (y_max - a) / b;
            e.Y = y_max;
        }
    }
    // Clipping can move an end to an X that has no logarithm, and then no line is drawn.
    if (scat_log_x && !(ends[0].X > 0 && ends[1].X > 0)) return;
    // A line straight in data units is curved on logarithmic axes, so it is drawn as 20 chords at
    // even page steps. The last step uses the clipped end itself, which avoids the rounding of a
    // trip through Data_X.
    if (scat_log_x || scat_log_y) {
        const double p0 = Page_X(ends[0].X), p1 = Page_X(ends[1].X);
        xy_type previous{p0, Page_Y(ends[0].Y)};
        for (int k = 1; k <= 20; ++k) {
            const double p = k == 20 ? p1 : p0 + (p1 - p0) * k / 20.0;
            const double y = k == 20 ? ends[1].Y : a + b * Data_X(p);
            // A sample without a logarithm is passed over, and the next chord starts from the last
            // valid position.
            if (scat_log_y && !(y > 0)) continue;
            const xy_type here{p, Page_Y(y)};
            TZbObjectFactory::Save_Line(Zb2D, 0, scat_regression_ltype, previous, here, true);
            previous = here;
        }
    } else {
        TZbObjectFactory::Save_Line(Zb2D, 0, scat_regression_ltype, Page_X(ends[0].X), Page_Y(ends[0].Y),
                                    Page_X(ends[1].X), Page_Y(ends[1].Y), true);
    }
}

bool TScattergram_Compiler::Draw_Polynomial(const std::vector<xy_type>& Data)
{
    TPolynomial_Fit fit;
    // When the routine reports failure the curve and its report are skipped, yet the result is
    // true, so Finalize goes on to draw the points.
    if (!Polynomial_Slot()(Data, scat_polynomial_order, x_min, x_max, y_min, y_max, fit)) return true;
    if (scat_show_polynomial_report)
        Message_Dlg("Standard Deviation = " + Float_To_Fixed_Text(fit.Standard_Deviation, 6, User_Format) +
                        "\rEquation:\r   " + fit.Equation,
                    mtInformation, {mbOK});
    bool have_previous = false;
    xy_type previous{};
    auto inside = [&](const xy_type& p) {
        return p.X >= 0 && p.X <= scat_diagram_width && p.Y >= 0 && p.Y <= scat_diagram_height;
    };
    for (const xy_type& c : fit.Curve) {
        if ((scat_log_x && !(c.X > 0)) || (scat_log_y && !(c.Y > 0))) continue;
        const xy_type here{Page_X(c.X), Page_Y(c.Y)};
        // Segments are not cut at the border: one is drawn if both its ends lie within the plot,
        // so the curve stops at its last vertex inside.
        if (have_previous && inside(previous) && inside(here))
            TZbObjectFactory::Save_Line(Zb2D, 0, scat_polynomial_ltype, previous, here, true);
        // Updated for outside vertices too; otherwise a curve that leaves and returns would be
        // joined by a straight line across the gap.
        previous = here;
        have_previous = true;
    }
    return true;
}

// Hands the page coordinates to the symbol map object together with the data ranges and log
// settings of the axes. Its result decides whether Finalize reaches the base class.
bool TScattergram_Compiler::Draw_Points()
{
    scattergram_point_plotting_object points;
    points.Ignore_Datasheet = Ignore_Datasheet;
    points.Zb2D = Zb2D;
    points.scat_diagram_width = scat_diagram_width;
    points.scat_diagram_height = scat_diagram_height;
    points.scat_x_min = x_min;
    points.scat_y_min = y_min;
    points.scat_x_range = x_max - x_min;
    points.scat_y_range = y_max - y_min;
    points.scat_log_x = scat_log_x;
    points.scat_log_y = scat_log_y;
    // The spans hold decades on logarithmic axes alone; a linear axis passes 0 here, its range
    // being given above.
    points.scat_x_log_range = scat_log_x ? x_span : 0;
    points.scat_y_log_range = scat_log_y ? y_span : 0;
    // Symbol sizes in percent scale with the plotting area, not with the data.
    points.use_preset_range_for_size = true;
    // The reference length is the plot's diagonal: a diagram 3 by 4 gives 5.
    points.Project_Size = std::hypot(scat_diagram_width, scat_diagram_height);
    points.Particles.Copy_Particles(Particles);
    return points.Create_Symbol_Map(points.Particles, GatorGrid, Zb2D->LayerNumber("Points"));
}

// Prepares an already constructed scattergram from given pairs, replacing options the constructor
// has read. The caller goes on with Finalize, since ProcessMe would empty the particles again.
// Zb2D is kept as a pointer and must still exist then.
void Prepare_Kgram_Scattergram(TScattergram_Compiler& Scattergram, Zb2D_Object* Zb2D, double R,
                               const TParticles& Pairs)
{
    Scattergram.Zb2D = Zb2D;
    Scattergram.Ignore_Datasheet = true;
    // R is shown as passed in; it is separate from the coefficient that Draw_Regression computes
    // from the points.
    Scattergram.north_axis.title.caption = "Correlation Coefficient = " + Float_To_Fixed_Text(R, 6, User_Format);
    Scattergram.scat_polynomial_order = 1;
    Scattergram.scat_plot_polynomial = false;
    Scattergram.scat_polynomial_ltype.SetLine(0x0000FF, 1, psSolid, 0);
    Scattergram.scat_connect_points = false;
    Scattergram.scat_log_x = Scattergram.scat_log_y = false;
    Scattergram.Particles.Initialize(XYZ_Particles);
    for (int i = 0; i < Pairs.Population; ++i)
        Scattergram.Particles.Add_XYZ(Pairs.ID.Dat[i], Pairs.X3.Dat[i], Pairs.Y3.Dat[i], 0);
}
