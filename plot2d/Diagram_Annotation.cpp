/*
 * Annotation is appended to a diagram as ordinary line, text, rectangle and scale bar items, made
 * through the object factory on layers looked up by name. Maps get grid lines and an outer border;
 * profiles and sections get elevation bars, horizontal axes, a caption and a title. The profile
 * routine reloads the shared PerimOps, turns its percentage sizes into world units in place, and
 * then places everything from the drawing bounds it copied beforehand. Station notation is one
 * form of its horizontal axis and can also be requested on its own.
 */
#include "plot2d/Diagram_Annotation.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/Perim_Ops.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// More lines than this along one axis are no grid anyone can read; the set is refused.
constexpr double Max_Divider_Lines = 100000;

// Lines at every multiple of Interval within [Min, Max], from the first one inside the range.
template <typename Draw>
void Dividers(double Min, double Max, double Interval, const Draw& draw)
{
    // The negated comparison also rejects NaN. An infinite interval is stopped here too, because
    // its multiples would be NaN positions.
    if (!(Interval > 0) || !std::isfinite(Interval)) {
        if (Current_Logger)
            Current_Logger->Add("Warning: Perimeter grid lines need a positive interval; none were drawn for " +
                                Float_To_Text(Interval, 6) + ".");
        return;
    }
    // The range becomes whole multiples: Min 12, Max 47 and Interval 10 give first 2 and last 4,
    // so lines fall at 20, 30 and 40. If no multiple lies inside, first exceeds last and nothing
    // is drawn.
    const double first = std::ceil(Min / Interval), last = std::floor(Max / Interval);
    // Written as a negation so that a NaN count is refused along with one that is too large.
    if (!(last - first < Max_Divider_Lines)) {
        if (Current_Logger)
            Current_Logger->Add("Warning: Perimeter grid lines every " + Float_To_Text(Interval, 6) +
                                " would be too many; none were drawn.");
        return;
    }
    // Each position is a product, not a running sum, so rounding errors do not build up across a
    // long grid.
    for (double k = first; k <= last; ++k) draw(k * Interval);
}

}  // namespace

// Splits the absolute value and puts the sign back at the end, so -1250 with stations of 100 reads
// -12+50 and not -13+50. Station_Length must be positive, since it is both a divisor and the
// argument of a logarithm.
std::string Station_Text(double Value, double Station_Length, int Decimals)
{
    const double L = Station_Length;
    const double a = std::fabs(Value);
    double whole = std::floor(a / L);
    double rest = a - whole * L;
    // The unit of the last printed digit: 0.1 for one decimal, 1 for none.
    const double q = Decimals >= 1 ? static_cast<double>(std::pow(10.0f, static_cast<float>(-Decimals))) : 1.0;
    // Without this carry, 1299.97 at one decimal would print as 12+100.0. Its rest of 99.97
    // reaches 100 - 0.05, so it becomes 13+00.0.
    if (rest >= L - q / 2) {
        whole += 1;
        rest = 0;
    }
    // Zero padding follows the station length: 2 digits for 100, 3 for 1000. A length of 10 would
    // need one digit but still gets two.
    const int digits = std::max(2, static_cast<int>(std::ceil(std::log10(L))));
    char buffer[64];
    // The printf width counts the whole field, so the decimal point and the decimals are added to
    // the integer digits.
    const int width = digits + (Decimals > 0 ? Decimals + 1 : 0);
    std::snprintf(buffer, sizeof buffer, "%0*.*f", width, std::max(Decimals, 0), rest);
    char head[40];
    std::snprintf(head, sizeof head, "%.0f", whole);
    return std::string(Value < 0 ? "-" : "") + head + "+" + buffer;
}

void Save_Perimeter_Annotation(Zb2D_Object& Diagram, const std::string& Layer_Name,
                               const TPerimeter_Annotation_Style& Style)
{
    const std::int64_t grid = Diagram.LayerNumber(Layer_Name + ".Border.Grid");
    // The number is not needed, as no item goes on this layer here; the call is made for the layer
    // itself.
    Diagram.LayerNumber(Layer_Name + ".Border.Scalebars");
    const std::int64_t outer = Diagram.LayerNumber(Layer_Name + ".Border.Outer_Border");
    const TZbHeader7& h = Diagram.Header();
    double x0 = h.X_Min, x1 = h.X_Max, y0 = h.Y_Min, y1 = h.Y_Max;
    // With Dimensioning 1 but no open project, the header bounds read above stay in force.
    if (Style.Dimensioning == 1 && Project) {
        x0 = Project->X.Min;
        x1 = Project->X.Max;
        y0 = Project->Y.Min;
        y1 = Project->Y.Max;
    } else if (Style.Dimensioning == 3) {
        x0 = Style.Manual_X_Min;
        x1 = Style.Manual_X_Max;
        y0 = Style.Manual_Y_Min;
        y1 = Style.Manual_Y_Max;
    }
    // Comes after the layer lookups, so a refused extent still leaves the named layers in the
    // diagram. A NaN limit in X is refused as well.
    if (!(x0 < x1)) {
        Devavu_Error_Number(1052);
        return;
    }
    auto horizontal = [&](const LType& style) {
        // The returned function keeps its own copy of the line style but refers to the extent
        // variables, so it must not outlive this call.
        return [&, style](double y) { TZbObjectFactory::Save_Line(&Diagram, grid, style, x0, y, x1, y, true); };
    };
    auto vertical = [&](const LType& style) {
        return [&, style](double x) { TZbObjectFactory::Save_Line(&Diagram, grid, style, x, y0, x, y1, true); };
    };
    if (Style.Include_Horizontal_Dividers) {
        // Minor lines are saved before major ones. Where a major multiple is also a minor one,
        // both lines are saved at the same place.
        Dividers(y0, y1, Style.Y_Minor, horizontal(Style.Horizontal_Minor_LType));
        Dividers(y0, y1, Style.Y_Major, horizontal(Style.Horizontal_Major_LType));
    }
    if (Style.Include_Vertical_Dividers) {
        Dividers(x0, x1, Style.X_Minor, vertical(Style.Vertical_Minor_LType));
        Dividers(x0, x1, Style.X_Major, vertical(Style.Vertical_Major_LType));
    }
    if (Style.Plot_Perimeter) {
        const TZbHeader7& b = Diagram.Header();
        // The border stands off by half a percent of the bounds' diagonal: bounds of 300 x 400
        // have a diagonal of 500 and get a margin of 2.5. It follows the header bounds whatever
        // Dimensioning selected for the grid.
        const double m = std::hypot(b.X_Max - b.X_Min, b.Y_Max - b.Y_Min) / 200;
        Rectangle_Type r{};
        r.X_Min = b.X_Min - m;
        r.Y_Min = b.Y_Min - m;
        r.X_Max = b.X_Max + m;
        r.Y_Max = b.Y_Max + m;
        TZbObjectFactory::Save_Rectangle(&Diagram, outer, Style.Perimeter_LType, r, {.Fill_Color = 0, .Opacity = 0});
    }
}

void Save_Station_Axis(Zb2D_Object& Diagram, const std::string& Layer_Name, double X1, double Y1, double X2,
                       double Value1, double Value2, const TStation_Axis_Style& Style)
{
    // A working copy, so defaults and computed intervals can be filled in without touching the
    // caller's style.
    TStation_Axis_Style S = Style;
    const double range = Value2 - Value1;
    if (!(std::fabs(range) > 1e-7) || !(std::fabs(X2 - X1) > 1e-7)) return;
    if (!(S.Station_Length > 0))
        S.Station_Length = 100;
    S.Decimals = std::clamp(S.Decimals, 0, 9);
    const double sign = range < 0 ? -1 : 1;
    if (!S.Manual_Intervals) {
        if (S.Auto_Divisions < 1)
            S.Auto_Divisions = 50;
        S.Auto_Divisions = std::clamp(S.Auto_Divisions, 5, 1000);
        // The limits are passed in ascending order even when the stations run downwards; the
        // direction is applied later through sign.
        Nice_Tick_Intervals(std::min(Value1, Value2), std::max(Value1, Value2), S.Auto_Divisions, S.Tick_Interval,
                            S.Label_Interval);
    }
    // Also covers manual intervals left at 0. With a zero step the loops below would pile items on
    // the starting point until their cap stops them.
    if (!(S.Tick_Interval > 0))
        S.Tick_Interval = S.Station_Length / 10;
    if (!(S.Label_Interval > 0))
        S.Label_Interval = S.Station_Length;

    const std::int64_t layer = Diagram.LayerNumber(Layer_Name);
    TZbObjectFactory::Save_Line(&Diagram, layer, S.Axis_LType, X1, Y1, X2, Y1, true);
    // Tolerance relative to the range, so that the tick or label at Value2 is not lost when
    // rounding puts it just past the end.
    const double slack = std::fabs(range) * 1e-10;
    auto within = [&](double v) { return sign > 0 ? v <= Value2 + slack : v >= Value2 - slack; };
    // Linear map from station value to X. For values 0 to 1000 on an axis from X 0 to 500, station
    // 250 lands at 125; the signed differences make reversed values or a reversed axis work too.
    auto at = [&](double v) { return X1 + (v - Value1) / range * (X2 - X1); };
    int n = 0;
    // Stepping starts at Value1, not at a round multiple: 1230 with an interval of 50 gives 1230,
    // 1280 and so on. Each value is recomputed from n to avoid accumulated error, and at most
    // 10000 ticks are made.
    for (double v = Value1; within(v) && n < 10000; v = Value1 + sign * S.Tick_Interval * ++n) {
        const double x = at(v);
        TZbObjectFactory::Save_Line(&Diagram, layer, S.Axis_LType, x, Y1, x, Y1 - S.Tick_Size, true);
    }
    const double direction = S.Labels_Parallel ? 90.0 : 0.0;
    const double y = Y1 - 1.5 * S.Tick_Size;
    n = 0;
    for (double v = Value1; within(v) && n < 10000; v = Value1 + sign * S.Label_Interval * ++n)
        TZbObjectFactory::Save_Txt(&Diagram, layer, at(v), y, Station_Text(v, S.Station_Length, S.Decimals),
                                   {.Direction = direction, .Size = S.Label_Size, .Horz_Align = 1});
}

namespace {

constexpr TColor Black = 0;
constexpr TColor White = 0xFFFFFF;

// One scale bar of the profile annotation: labels black on white, not opaque, no elevation
// scaling, tick style 2, in Arial.
struct TBar {
    // V1 and V2 are the values shown at the first and second end point. The struct is filled by
    // position in two places below, so a change in field order must be repeated there.
    double X1, Y1, X2, Y2, V1, V2;
    bool Labels_Right;
    std::string End_Caption;
    double Label_Size;
    bool Labels_Parallel;
    double Tick_Size;
    bool Manual_Intervals;
    double Tick_Interval, Label_Interval;
    double Title_Size;
    bool Title_Parallel;
    std::string Title;
    bool Manual_Decimals;
    int Decimals;
};

void Save_Bar(Zb2D_Object& Diagram, const std::string& Layer, double Host_Diagonal, const TBar& b)
{
    TZbObjectFactory::Save_Scalebar(&Diagram, Diagram.LayerNumber(Layer), b.X1, b.Y1, b.X2, b.Y2, b.V1, b.V2,
                                    {.Host_Diagonal = Host_Diagonal,
                                     .Labels_Right = b.Labels_Right,
                                     .Endpoint_Caption = b.End_Caption,
                                     .Char_Size = b.Label_Size,
                                     .Labels_Parallel = b.Labels_Parallel,
                                     .Tick_Size = b.Tick_Size,
                                     .Manual_Intervals = b.Manual_Intervals,
                                     .Tick_Interval = b.Tick_Interval,
                                     .Label_Interval = b.Label_Interval,
                                     .Title_Char_Size = b.Title_Size,
                                     .Title_Parallel = b.Title_Parallel,
                                     .Title = b.Title,
                                     .Manual_Decimals = b.Manual_Decimals,
                                     .Decimals = b.Decimals,
                                     .Tick_Style = 2,
                                     .Font_Name = "Arial"});
}

}  // namespace

// Requires care with PerimOps: after the call it holds sizes in world units, not the stored
// percentages.
void Save_Profile_And_Section_Annotation(Zb2D_Object& Diagram, double Section_Width, const Rectangle_Type& Rect,
                                         bool Include_Y_Axis, double Z_Min, double Z_Max)
{
    if (Z_Min > Z_Max) return;
    TPerimOps& o = PerimOps;
    // Must precede the scaling below; without a fresh load, a second call would multiply sizes
    // that are already scaled.
    o.Load();
    Diagram.Update_Header();
    // The bounds of the drawing before any annotation is added.
    const Rectangle_Type h = New_Rectangle(Diagram.Header().X_Min, Diagram.Header().Y_Min, Diagram.Header().X_Max,
                                           Diagram.Header().Y_Max);

    const double p1_x = Include_Y_Axis ? 0.0 : Rect.X_Min;
    const double p2_x = Include_Y_Axis ? Section_Width : Rect.X_Max;
    double left, right;
    if (p1_x < p2_x) {
        left = std::min(p1_x, h.X_Min);
        right = std::max(p2_x, h.X_Max);
    } else {
        left = std::min(p1_x, h.X_Max);
        right = std::max(p2_x, h.X_Min);
    }
    const double w = std::fabs(right - left);
    // Both bars move outwards by the same fraction of the width. For an axis from 0 to 1000 within
    // bounds -20 to 1010 and a fraction of 0.05, the width is 1030, the shift 51.5, and the bars
    // stand at -71.5 and 1061.5.
    left -= w * o.Left_Margin;
    right += w * o.Left_Margin;

    // Method 0 takes the project's elevations, or keeps the arguments when no project is open;
    // method 1 keeps the arguments; any other value takes the limits from the options.
    if (o.dimension_method == 0) {
        Z_Min = Project ? Project->Z.Min : Z_Min;
        Z_Max = Project ? Project->Z.Max : Z_Max;
    } else if (o.dimension_method != 1) {
        Z_Min = o.minimum_elevation;
        Z_Max = o.maximum_elevation;
    }
    const double diagonal = std::hypot(h.X_Max - h.X_Min, h.Y_Max - h.Y_Min);
    // A stored exaggeration of 0 (a fresh project) would divide the sizes away to infinity.
    const double ve = o.Exaggeration > 0 ? o.Exaggeration : 1.0;
    // World units per percent: a 2D size of 2000 gives 20, so a label size of 1.5 becomes 30.
    // Without a project every scaled size becomes 0.
    const double S = (Project ? Project->Size(Size_2D) : 0.0) / 100;
    for (double* size : {&o.title_size, &o.Endpoint_Label_Font_Size, &o.Left_Label_Size, &o.Left_Tick_Size,
                         &o.Left_Title_Size, &o.Right_Label_Size, &o.Right_Tick_Size, &o.Right_Title_Size,
                         &o.horizontal_axis_font_size, &o.Horizontal_Axis_Caption_Size})
        *size *= S;
    // Kept out of the loop above because these ticks run vertically and are stretched by the
    // exaggeration on display. At 10 times, a tick of 20 units is stored as 2.
    o.horizontal_axis_tick_size = o.horizontal_axis_tick_size * S / ve;

    // The axis lies one and a half label heights below the lowest elevation, with the distance
    // reduced by the exaggeration: Z_Min 100, label 20 and exaggeration 10 give 97.
    double p1_y = Z_Min - o.horizontal_axis_font_size * 1.5 / ve;

    if (o.Plot_Vertical_Axes) {
        auto bar = [&](bool Right_Side) {
            const bool depth = Right_Side ? o.Right_Depth_Based : o.Left_Depth_Based;
            const double datum = Right_Side ? o.Right_Datum_Elevation : o.Left_Datum_Elevation;
            const double f = Perim_Convert_Factor(Right_Side ? o.Right_Convert : o.Left_Convert);
            // Depth values are measured down from the datum: with datum 500, elevations 300 to 480
            // are labelled 200 at the bottom to 20 at the top, before unit conversion.
            const double from = (depth ? datum - Z_Min : Z_Min) * f, to = (depth ? datum - Z_Max : Z_Max) * f;
            const double x = Right_Side ? right : left;
            TBar b{x, Z_Min, x, Z_Max, from, to, Right_Side, "", 0, false, 0, false, 0, 0, 0, false, "", false, 0};
            if (Right_Side) {
                b.Label_Size = o.Right_Label_Size;
                b.Labels_Parallel = o.Right_Labels_Vertical;
                b.Tick_Size = o.Right_Tick_Size;
                b.Manual_Intervals = o.Right_Manual_Intervals;
                b.Tick_Interval = o.Right_Tick_Interval;
                b.Label_Interval = o.Right_Label_Interval;
                b.Title_Size = o.Right_Title_Size;
                b.Title_Parallel = o.Right_Title_Vertical;
                b.Title = o.Right_Title;
                b.Manual_Decimals = o.Right_Manual_Decimals;
                b.Decimals = o.Right_Decimals;
            } else {
                b.Label_Size = o.Left_Label_Size;
                b.Labels_Parallel = o.Left_Labels_Vertical;
                b.Tick_Size = o.Left_Tick_Size;
                b.Manual_Intervals = o.Left_Manual_Intervals;
                b.Tick_Interval = o.Left_Tick_Interval;
                b.Label_Interval = o.Left_Label_Interval;
                b.Title_Size = o.Left_Title_Size;
                b.Title_Parallel = o.Left_Title_Vertical;
                b.Title = o.Left_Title;
                b.Manual_Decimals = o.Left_Manual_Decimals;
                b.Decimals = o.Left_Decimals;
            }
            Save_Bar(Diagram, Right_Side ? "Annotation.Right Elevation Bar" : "Annotation.Left Elevation Bar", diagonal,
                     b);
        };
        if (o.Left_Plot) bar(false);
        if (o.Right_Plot) bar(true);
    }

    if (o.plot_horizontal_axis) {
        const double f = Perim_Convert_Factor(o.Horizontal_Convert);
        const std::string caption = Include_Y_Axis ? "X" : "";
        const double start = o.Horizontal_Station_Start;
        // Stations grow from the axis start by the converted absolute width, so they increase even
        // if Rect's X limits are reversed. The start value itself is not converted.
        const double end = start + std::fabs(Rect.X_Max - Rect.X_Min) * f;
        const int decimals = o.Manual_Horizontal_Decimals ? o.horizontal_decimals : Decimals_For_Range(start, end);
        const double label = o.horizontal_axis_font_size, tick = o.horizontal_axis_tick_size;
        // Refers to p1_y rather than copying it, so the Y axis made later uses the lowered
        // position.
        auto axis = [&](double V1, double V2, const std::string& End_Caption, bool Manual, double Tick_Interval,
                        double Label_Interval) {
            return TBar{p1_x, p1_y, p2_x, p1_y, V1, V2, true, End_Caption, label, o.horizontal_axis_parallel_labels,
                        tick, Manual, Tick_Interval, Label_Interval, o.Horizontal_Axis_Caption_Size, false, "",
                        o.Manual_Horizontal_Decimals, o.horizontal_decimals};
        };
        if (std::fabs(Rect.X_Min - Rect.X_Max) > 1e-7) {
            // Station notation applies to profiles only; a section gets the plain X axis even when
            // the option is on.
            if (!o.Horizontal_Station_Format || Include_Y_Axis)
                Save_Bar(Diagram, "Annotation.X-Axis", diagonal,
                         axis(Rect.X_Min * f, Rect.X_Max * f, caption, o.Manual_X_Intervals, o.x_tick_interval,
                              o.x_label_interval));
            else
                Save_Station_Axis(Diagram, "Annotation.Station-Axis", p1_x, p1_y, p2_x, start, end,
                                  {.Label_Size = label,
                                   .Labels_Parallel = o.horizontal_axis_parallel_labels,
                                   .Tick_Size = tick,
                                   .Manual_Intervals = o.Manual_X_Intervals,
                                   .Auto_Divisions = o.Horizontal_Station_Divisions,
                                   .Tick_Interval = o.x_tick_interval,
                                   .Label_Interval = o.x_label_interval,
                                   .Station_Length = o.Horizontal_Station_Length,
                                   .Decimals = decimals});
        }
        if (std::fabs(Rect.Y_Min - Rect.Y_Max) > 1e-7 && Include_Y_Axis) {
            // Moves below the X axis and its labels. Only the label term is divided, since tick
            // already includes the exaggeration: tick 2, label 20 and exaggeration 10 lower it by
            // 8 + 7.5, or by 8 + 3 with parallel labels. The caption below uses the new position
            // too.
            p1_y = p1_y - 4 * tick - label * (o.horizontal_axis_parallel_labels ? 1.5 : 3.75) / ve;
            Save_Bar(Diagram, "Annotation.Y-Axis", diagonal,
                     axis(Rect.Y_Min * f, Rect.Y_Max * f, "Y", o.Manual_Y_Intervals, o.Y_Tick_Interval,
                          o.Y_Label_Interval));
        }
        if (!o.Horizontal_Axis_Caption.empty())
            TZbObjectFactory::Save_Txt(&Diagram, Diagram.LayerNumber("Annotation.Horizontal_Axis_Title"),
                                       (p1_x + p2_x) / 2, p1_y - 4 * tick - label * 1.5 / ve, o.Horizontal_Axis_Caption,
                                       {.Size = o.Horizontal_Axis_Caption_Size, .Horz_Align = 1});
    }

    if (o.plot_title && !o.title.empty()) {
        // The automatic height is the top of the drawing as copied before annotation, so the bars
        // and axes just added do not shift the title.
        const double y = o.Title_Position_Automatic ? h.Y_Max : o.Title_Elevation;
        TZbObjectFactory::Save_Txt(&Diagram, Diagram.LayerNumber("Annotation.Title"), (p1_x + p2_x) / 2, y, o.title,
                                   {.Size = o.title_size, .Horz_Align = 1, .Vert_Align = 2});
    }
}
