/*
 * Turns one series of dated values into a finished time graph. Process reads the shared options,
 * settles the date and value ranges, and maps both to diagram units through two small functions
 * that later steps share. It adds dividers, frame, month labels, value axes, titles, data and a
 * last base line in that order, because later items lie over earlier ones and titles are placed by
 * the bounds of what is already there. The graph is built in a private diagram, which
 * Move_Diagram_Into hands to the parent at the end; the tests that can give up come before that
 * diagram exists.
 */
#include "compilers/production/GraphDat_Plot.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Section = "PRODUCTION";
const TColor Black = 0, White = 16777215;

double First_Day_Of_Month(double date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(date, y, m, d);
    return Encode_Date(y, m, 1);
}

// Takes the day before the first of the next month, so leap years need no table: February 2024
// gives 1 March minus 1, which is 29 February. December has its own case because month 13 is not a
// date.
double Last_Day_Of_Month(double date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(date, y, m, d);
    return m == 12 ? Encode_Date(y, 12, 31) : Encode_Date(y, m + 1, 1) - 1;
}

LType Solid_Line(TColor color, std::int32_t width)
{
    LType l = Default_LType;
    l.Style = psSolid;
    l.Width = width;
    l.Color = color;
    l.WavAmp = 0;
    return l;
}

// The month part and the year part of the label format, in the date formatter's tokens.
std::string Month_Label_Format(int month_format, int year_format)
{
    // A month format other than 0 or 1 leaves the month out, so month format 2 with year format 1
    // gives "yyyy", while 0 with 0 gives "M/yy".
    std::string f = month_format == 0 ? "M/" : month_format == 1 ? "MMM/" : "";
    if (year_format == 0)
        f += "yy";
    else if (year_format == 1)
        f += "yyyy";
    return f;
}

}  // namespace

bool Production_Month_Labelled(int Labeling_Interval, int Month)
{
    // Intervals 1 and 2 take odd and even months, 3 the first month of each quarter, 4 that of
    // each half-year, 5 January alone. An unknown value selects no month, which leaves the graph
    // without month labels and dividers.
    switch (Labeling_Interval) {
    case 0: return true;
    case 1: return Month % 2 == 1;
    case 2: return Month % 2 == 0;
    case 3: return Month == 1 || Month == 4 || Month == 7 || Month == 10;
    case 4: return Month == 1 || Month == 7;
    case 5: return Month == 1;
    default: return false;
    }
}

bool Move_Diagram_Into(Zb2D_Object& Target, Zb2D_Object& Source)
{
    const bool appended = Target.Append(Source);
    // Target holds the items now; owning again lets the emptied source free its surface.
    Source.ClearList();
    // Ownership comes back only after the list is cleared; the other way round, clearing could
    // free items that Target now holds.
    Source.SetOwnsItems(true);
    return appended;
}

// Defined here, where Zb2D_Object is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TGraphDat_Plot::TGraphDat_Plot() = default;
TGraphDat_Plot::~TGraphDat_Plot() = default;

bool TGraphDat_Plot::Process(const std::vector<TDate_Value>& Time_Stream, TGraphDat g, Zb2D_Object& Zb2D_Parent,
                             const std::string& Main_Layer_Name)
{
    const double label_percent = Read_Opt_Float(Section, "X_AXIS_FONT_SIZE", 0);
    const int label_angle = Read_Opt_Int(Section, "X_AXIS_LABEL_ANGLE", 0);
    const int month_format = Read_Opt_Int(Section, "X_AXIS_MONTH_FORMAT", 0);
    const int year_format = Read_Opt_Int(Section, "X_AXIS_YEAR_FORMAT", 0);
    const int interval = Read_Opt_Int(Section, "LABELING_INTERVAL", 0);
    const bool dividers = Read_Opt_Bool(Section, "X_DIVIDERS", false);
    const LType divider_line = Read_Opt_LType(Section, "X_DIVIDERS_LTYPE");
    const std::string x_title = Read_Opt_String(Section, "X_TITLE", "");
    const double title_percent = Read_Opt_Float(Section, "X_TITLE_FONT_SIZE", 0);
    Graph_Height = Read_Opt_Float(Section, "ASPECT_RATIO", 0) * 1000;

    // Font and symbol sizes are percentages of the frame's diagonal. An aspect ratio of 0.75 gives
    // a height of 750 and a diagonal of 1250, so a size of 2 becomes 25 units.
    const double D = std::hypot(1000.0, Graph_Height);
    const double symbol_size = D * g.Symbol_Size * 0.01;
    const double y_title_size = D * g.Y_Title_Size * 0.01;
    const double y_label_size = D * g.Y_Label_Size * 0.01;
    const double label_size = D * label_percent * 0.01;
    const double title_size = D * title_percent * 0.01;

    // Tested before a manual range takes over, so a series whose own minimum and maximum agree
    // draws nothing even when a manual range is set.
    if (std::fabs(g.Y_Max_Value - g.Y_Min_Value) <= 1e-7) return false;
    double bottom = g.Y_Min_Value, top = g.Y_Max_Value;
    if (g.Y_Range_Manual) bottom = g.Y_Range_Manual_Min, top = g.Y_Range_Manual_Max;
    // A log axis cannot start at 0 or below, so it starts at the smallest positive value of the
    // whole stream: 0, 5 and 200 give a bottom of 5.
    if (g.Y_Log && bottom <= 0) {
        bottom = 1e27;
        for (const TDate_Value& p : Time_Stream)
            if (p.Value > 0) bottom = std::min(bottom, p.Value);
    }
    // The range is widened to whole months so that bars, which run from the first to the last day,
    // fit in the frame: 15 March to 15 May becomes 1 March to 31 May.
    const double x_min = First_Day_Of_Month(g.X_Min_Value);
    const double x_max = Last_Day_Of_Month(g.X_Max_Value);
    const double date_span = x_max - x_min;
    const double value_span = top - bottom;
    if (std::fabs(date_span) <= 1e-7 || std::fabs(value_span) <= 1e-7) return false;
    double log_bottom = 0, log_span = 1;
    if (g.Y_Log) {
        // A top of 0 or less has no logarithm.
        if (top <= 0) return false;
        log_bottom = std::log10(bottom);
        log_span = std::log10(top) - log_bottom;
        if (std::fabs(log_span) <= 1e-7) return false;
    }

    const double x0 = g.X_Origin, y0 = g.Y_Origin, y1 = y0 + Graph_Height;
    auto X = [&](double date) { return x0 + (date - x_min) / date_span * 1000; };
    // On a log axis a value of 0 or less keeps f at 0 and lies on the base line. With a bottom of
    // 1, a top of 1000 and a height of 600, the value 10 gives f = 1/3, 200 units above y0.
    auto Y = [&](double value) {
        double f = 0;
        if (!g.Y_Log)
            f = (value - bottom) / value_span;
        else if (value > 0)
            f = (std::log10(value) - log_bottom) / log_span;
        return y0 + Graph_Height * f;
    };
    // The stream's order is kept, and the area and the curve below join the points in that order.
    std::vector<TDate_Value> in_range;
    for (const TDate_Value& p : Time_Stream)
        if (p.Date >= x_min && p.Date <= x_max) in_range.push_back(p);

    // A diagram of its own keeps the bounds read below limited to this graph; in the parent they
    // would take in graphs already stacked there.
    Zb2D = std::make_unique<Zb2D_Object>(zbChart);
    Zb2D_Object* z = Zb2D.get();
    const std::int64_t layer = z->LayerNumber(Main_Layer_Name);

    std::vector<double> months;
    {
        int first_year = 0, last_year = 0, m = 0, d = 0;
        Decode_Date(x_min, first_year, m, d);
        Decode_Date(x_max, last_year, m, d);
        // Walks full calendar years and keeps the selected months whose day 15 lies in range. For
        // November 2020 to February 2021 with interval 3, only January 2021 remains.
        for (int year = first_year; year <= last_year; ++year)
            for (int month = 1; month <= 12; ++month) {
                const double t = Encode_Date(year, month, 15);
                if (t >= x_min && t <= x_max && Production_Month_Labelled(interval, month)) months.push_back(t);
            }
    }

    if (dividers)
        for (double t : months) TZbObjectFactory::Save_Line(z, layer, divider_line, X(t), y0, X(t), y1, true);

    TZbObjectFactory::Save_Rectangle(z, layer, Default_LType, New_Rectangle(x0, y0, x0 + 1000, y1),
                                     {.Pattern_Number = 1, .Pattern_Size = 3.0});

    // Stacked graphs share one time axis, so only the one at height 0 carries its labels and
    // title; the tolerance absorbs rounding in Y_Origin.
    const bool stack_bottom = std::fabs(y0) <= 1e-7;
    if (stack_bottom) {
        const std::string format = Month_Label_Format(month_format, year_format);
        for (double t : months) {
            TZbObjectFactory::Save_Line(z, layer, Default_LType, X(t), y0, X(t), y0 - label_size / 2, true);
            double direction = 0;
            int h = 0, v = 0;
            switch (label_angle) {
            case 0: direction = 90, h = 1, v = 0; break;
            case 1: direction = 0, h = 2, v = 1; break;
            case 2: direction = 45, h = 2, v = 1; break;
            // Goes on to the next month, so an angle other than 0, 1 or 2 leaves the tick without
            // text.
            default: continue;
            }
            TZbObjectFactory::Save_Txt(z, layer, X(t), y0 - label_size, Format_Date_Time(format, t, User_Format),
                                       {.Direction = direction, .Size = label_size, .Horz_Align = h, .Vert_Align = v});
        }
        if (!x_title.empty()) {
            // The bounds are refreshed first so that they include the month labels; the title then
            // goes below the lowest of them, however far rotated labels reach down.
            z->Update_Header();
            const Rectangle_Type b = z->Header().GetBounds();
            TZbObjectFactory::Save_Txt(z, layer, (b.X_Min + b.X_Max) / 2, b.Y_Min - title_size, x_title,
                                       {.Size = title_size, .Horz_Align = 1});
        }
    }

    auto value_axis = [&](double edge_x, bool right) {
        if (g.Y_Log) {
            TZbObjectFactory::Save_Logarithmic_Scalebar(z, layer, edge_x, y0, edge_x, y1, bottom, top,
                                                        {.Labels_Right = right,
                                                         .Char_Size = y_label_size,
                                                         .Plot_Minor_Labels = g.Y_Log_Minor_Labels,
                                                         .Tick_Style = 2});
            return;
        }
        // The intervals depend on the value range alone, so left and right axes show the same
        // ticks.
        double minor = 0, major = 0;
        Nice_Tick_Intervals(bottom, top, 20, minor, major);
        TZbObjectFactory::Save_Scalebar(z, layer, edge_x, y0, edge_x, y1, bottom, top,
                                        {.Host_Diagonal = D,
                                         .Labels_Right = right,
                                         .Char_Size = y_label_size,
                                         .Tick_Size = D * 0.01,
                                         .Manual_Intervals = true,
                                         .Tick_Interval = minor,
                                         .Label_Interval = major,
                                         .Title_Char_Size = 1.0,
                                         .Title_Parallel = true,
                                         .Manual_Decimals = true,
                                         .Decimals = Decimals_For_Range(bottom, top),
                                         .Tick_Style = 2,
                                         .Font_Name = "Arial"});
    };
    if (g.Y_Label_Left) value_axis(x0, false);
    if (g.Y_Label_Right) value_axis(x0 + 1000, true);

    if (!g.Y_Title.empty() && (g.Y_Title_Left || g.Y_Title_Right)) {
        const double y_mid = y0 + Graph_Height / 2;
        if (g.Y_Title_Left) {
            // The axis labels must already be in the bounds, or the title could be written over
            // them. With X_Min at -80 and a title size of 20, the title sits at x = -100.
            z->Update_Header();
            const double x = z->Header().GetBounds().X_Min - y_title_size;
            if (g.Y_Title_Horizontal)
                TZbObjectFactory::Save_Txt(z, layer, x, y_mid, g.Y_Title,
                                           {.Size = y_title_size, .Horz_Align = 2, .Vert_Align = 1});
            else
                TZbObjectFactory::Save_Txt(z, layer, x, y_mid, g.Y_Title,
                                           {.Direction = 0, .Size = y_title_size, .Horz_Align = 1, .Vert_Align = 2});
        }
        if (g.Y_Title_Right) {
            z->Update_Header();
            const double x = z->Header().GetBounds().X_Max + y_title_size;
            if (g.Y_Title_Horizontal)
                TZbObjectFactory::Save_Txt(z, layer, x, y_mid, g.Y_Title, {.Size = y_title_size, .Vert_Align = 1});
            else
                TZbObjectFactory::Save_Txt(z, layer, x, y_mid, g.Y_Title,
                                           {.Direction = 0, .Size = y_title_size, .Horz_Align = 1});
        }
    }

    // With no point in range these start values still pass the test below, so the area and the
    // curve check for an empty list themselves; bars and symbols simply loop zero times.
    double smallest_x = 1e27, largest_x = -1e27;
    for (const TDate_Value& p : in_range) {
        smallest_x = std::min(smallest_x, X(p.Date));
        largest_x = std::max(largest_x, X(p.Date));
    }
    // The frame's own span, wherever its origin lies.
    if (smallest_x >= x0 - 1e-7 && largest_x <= x0 + 1000 + 1e-7) {
        auto polygon = [&](const Pattern_Rec& pattern, std::int32_t opacity) {
            const LType line = Solid_Line(pattern.Foreground, pattern.Thickness);
            TZbObjectFactory::Save_Polyfill(z, layer,
                                            {.Fill = true,
                                             .Fill_Color = pattern.Background,
                                             .Border = true,
                                             .Border_Style = line,
                                             .Pattern = true,
                                             .Pattern_Number = static_cast<std::int16_t>(pattern.Number),
                                             .Pattern_Style = line,
                                             .Pattern_Size = pattern.Size,
                                             .Opacity = opacity});
        };
        if (g.Fill && !in_range.empty()) {
            z->XyList.Clear();
            // The outline starts and ends on the base line under the outermost points, which
            // closes the area down to y0 instead of joining the last point straight to the first.
            z->XyList.Add(xy_type{smallest_x, y0});
            for (const TDate_Value& p : in_range) z->XyList.Add(xy_type{X(p.Date), Y(p.Value)});
            z->XyList.Add(xy_type{largest_x, y0});
            polygon(g.Fill_Pattern, g.Fill_Opacity);
        }
        if (g.Vbars_Plot)
            for (const TDate_Value& p : in_range) {
                // Each bar spans its month: a date of 15 March gives 1 to 31 March. The next bar
                // starts on 1 April, which leaves a gap of one day's width, about 2.7 units on a
                // range of 364 days.
                const double left = X(First_Day_Of_Month(p.Date)), right = X(Last_Day_Of_Month(p.Date)), h = Y(p.Value);
                z->XyList.Clear();
                z->XyList.Add(xy_type{left, y0});
                z->XyList.Add(xy_type{left, h});
                z->XyList.Add(xy_type{right, h});
                z->XyList.Add(xy_type{right, y0});
                polygon(g.VBar_Pattern, g.VBar_Opacity);
            }
        if (g.Connect_Points && !in_range.empty()) {
            z->XyList.Clear();
            for (const TDate_Value& p : in_range) z->XyList.Add(xy_type{X(p.Date), Y(p.Value)});
            TZbObjectFactory::Save_Polyline(z, layer, g.Curve_Ltype);
        }
        if (g.Symbol_Plot) {
            const LType outline = Solid_Line(g.Symbol_Def.Color, g.Symbol_Thickness);
            for (const TDate_Value& p : in_range)
                TZbObjectFactory::Save_Symbol(z, layer, outline, X(p.Date), Y(p.Value), g.Symbol_Def.Number, symbol_size,
                                              symbol_size, 0, true);
        }
    }
    z->XyList.Clear();

    // The bottom edge is drawn again because areas and bars, saved after the frame, run along it
    // and can cover it.
    TZbObjectFactory::Save_Line(z, layer, Default_LType, x0, y0, x0 + 1000, y0, true);

    Move_Diagram_Into(Zb2D_Parent, *z);
    Zb2D.reset();
    return true;
}
