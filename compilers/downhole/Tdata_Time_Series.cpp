/*
 * Draws concentration-style curves of a time-dependent track against date, one curve per well.
 * Process checks the options, extracts each enabled well's samples, lets CombineWellDates settle
 * repeats on one date, and hands the wells and captions to Draw. Draw first scans the samples for
 * the common date and value ranges, then draws axes, curves and legend with them. A well's index
 * in the list picks its pen in both the curve and the legend, so the list must keep its order
 * between the two.
 */
#include "compilers/downhole/Tdata_Time_Series.h"

#include "coords/CoordSettingsKeys.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/Time_Filter.h"
#include "datasheet/Universal_Data_Handler.h"
#include "platform/ClientDataSet.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

// Colours hold red in the lowest byte, as the Red constant below shows, so the first entry,
// 0xFF0000, is blue.
const TColor Time_Series_Palette[12] = {0xFF0000, 0x0000FF, 0x008000, 0xFF00FF, 0x808000, 0x000080,
                                        0x800000, 0x008080, 0x800080, 0x8080FF, 0x0080FF, 0x000000};

namespace {

constexpr TColor Black = 0, Red = 0x0000FF;
constexpr double Plot_Width = 5000;

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

// Twelve colours times three pen styles give 36 different looks. Well 14 gets colour 2 with pen
// style 1, and well 36 looks like well 0 again.
LType Well_Style(int w)
{
    return New_LType(Time_Series_Palette[w % 12], 2, static_cast<TPenStyle>((w / 12) % 3));
}

}  // namespace

// Gives the calendar day only; a time of day in Date does not show.
std::string Iso_Date_Text(double Date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(Date, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// Magnitudes from 0.001 up to but not including 1e6 are written plainly, others with an exponent:
// 250000 stays plain, 0.0005 does not. Zero is tested separately, since it would otherwise fall
// below the lower bound.
std::string Time_Series_Value_Label(double Value)
{
    const double a = std::fabs(Value);
    const bool plain = Value == 0 || (a >= 0.001 && a < 1e6);
    return Format_Float_Mask(plain ? "0.######" : "0.######E+00", Value, User_Format);
}

// Number of steps on the date axis: one per whole day, held between 1 and 5. Spans of 0.5, 3.7 and
// 400 days give 1, 3 and 5. Draw divides by the result, so it must not be zero.
int Time_Series_Date_Intervals(double First, double Last)
{
    const double days = std::floor(Last - First);
    return static_cast<int>(std::max(1.0, std::min(5.0, days)));
}

bool TTdataTimeSeriesCompiler::Process()
{
    const std::string S = "TDATA_TIME_SERIES";
    const std::string track_name = Read_Opt_String(S, "TRACK", "");
    const int combine = Read_Opt_Int(S, "COMBINE", 0);
    const int layout = Read_Opt_Int(S, "LAYOUT", 0);
    // Without an open database the track stays -1 and ends in the same error as an unknown track.
    const int track = dmf && dmf->Connected() ? dmf->GetTrackId(track_name, dttTData) : -1;
    if (track < 1 || combine < 0 || combine > 4 || layout < 0 || layout > 1) {
        Say("Error: Select a T-Data constituent, well layout, and same-date method.");
        return false;
    }
    // The option text serves as name and caption unless the type's row is found below. A name X
    // with units mg/L gives the caption "X (mg/L)".
    std::string name = track_name, caption = track_name;
    {
        TFDQuery q(&dmf->dmConnection);
        q.SetSQL("SELECT {id Name}, {id Units} FROM {id TmIntervalType} WHERE {id TmIntervalTypeId} = :id");
        q.ParamByName("id").SetAsInteger(track);
        q.Open();
        if (!q.Eof()) {
            name = Trim(q.FieldByName("Name").AsString());
            const std::string units = Trim(q.FieldByName("Units").AsString());
            caption = units.empty() ? name : name + " (" + units + ")";
        }
    }

    std::vector<TWellTimeSeries> wells;
    int omitted = 0;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        const std::string well = boreholes->FieldByName("Name").AsString();
        // A new handler for each well, so no settings or particles carry over from the one before.
        TIData_Handler h;
        h.All_Logs = ibhCurrent;
        h.log_name = well;
        h.track = track;
        // Repeats must reach CombineWellDates, which applies the chosen method or reports the
        // conflict.
        h.remove_duplicates = false;
        h.G_Filter = TG_Filter{};
        h.extraction_type = extract_all_g_data;
        if (h.Time_Filter && !h.Include_Time) {
            // Whole days: from the start of the first to the last millisecond of the last.
            if (h.Min_Time > 0) h.Min_Time = std::floor(h.Min_Time);
            // An upper bound of 45000 becomes 45000 plus 86399999/86400000 of a day, so a sample
            // taken at 45000.75 still lies below it. Bounds of zero or less are left as they are.
            if (h.Max_Time > 0) h.Max_Time = std::floor(h.Max_Time) + (86400000.0 - 1) / 86400000.0;
            h.Include_Time = true;
        }
        std::vector<TWellTimeSample> samples;
        if (h.Process(TData_Particles, nullptr)) {
            const TParticles& p = h.Particles;
            for (int i = 0; i < p.Population; ++i) {
                const double t = p.Time.Dat[static_cast<std::size_t>(i)], g = p.G.Dat[static_cast<std::size_t>(i)];
                // A date of zero or below counts as missing, and values at or below No_Data_Value
                // count as no data. The omitted samples are summed over the wells for one warning.
                if (!std::isfinite(t) || !std::isfinite(g) || t <= 0 || g <= No_Data_Value) {
                    ++omitted;
                    continue;
                }
                samples.push_back({t, g});
            }
        }
        std::vector<TWellTimeSample> combined;
        double conflict = 0;
        // One unresolved conflict ends the whole run. Drawing starts only after the last well, so
        // no partial diagram is left.
        if (!CombineWellDates(samples, combine, combined, conflict)) {
            Say("Error: Multiple qualifying samples in well \"" + well + "\" on " + Iso_Date_Text(conflict) +
                ". Choose a same-date method for repeat samples. For different zones, use separate T-Data fields "
                "such as PCB_Shallow and PCB_Deep.");
            return false;
        }
        // Wells without samples are not listed, so they take no panel, legend entry or pen.
        if (!combined.empty()) wells.push_back({well, std::move(combined)});
    }
    if (omitted > 0)
        Say("Warning: T-Data Time Series omitted " + std::to_string(omitted) +
            " observations with missing/invalid dates or values.");
    if (wells.empty()) {
        Say("Warning: No qualifying T-Data samples in enabled wells.");
        return false;
    }
    std::string title = Trim(Read_Opt_String(S, "TITLE", ""));
    if (title.empty()) title = name + " - T-Data Time Series";
    const std::string subtitle = caption + "; " + Same_Date_Method_Caption(combine);
    std::string selection = "Enabled wells; dates: " + Time_Filter_Caption();
    if (Read_Opt_Bool("SPATIAL_FILTER", "ACTIVE", false)) {
        const std::string units = Project_Z_Units_Caption();
        if (Read_Opt_Bool("SPATIAL_FILTER", "D_FILTER", false))
            selection += "; midpoint depth " + Read_Opt_String("SPATIAL_FILTER", "D_MIN", "0") + ".." +
                         Read_Opt_String("SPATIAL_FILTER", "D_MAX", "0") + " " + units;
        if (Read_Opt_Bool("SPATIAL_FILTER", "Z_FILTER", false))
            selection += "; midpoint elevation " + Read_Opt_String("SPATIAL_FILTER", "Z_MIN", "0") + ".." +
                         Read_Opt_String("SPATIAL_FILTER", "Z_MAX", "0") + " " + units;
    }
    return Draw(wells, title, subtitle, layout == 1, Read_Opt_Bool(S, "LOG_SCALE", false),
                Read_Opt_Bool(S, "THRESHOLD_ENABLED", false), Read_Opt_Float(S, "THRESHOLD", 0.0), selection);
}

bool TTdataTimeSeriesCompiler::Draw(const std::vector<TWellTimeSeries>& Wells, const std::string& Title,
                                    const std::string& Subtitle, bool SeparatePanels, bool Logarithmic, bool ShowLimit,
                                    double Limit, const std::string&)
{
    if (!Zb2D) return false;
    // The limit goes through log10 on a logarithmic scale, so zero or a negative number cannot be
    // placed.
    if (ShowLimit && (!std::isfinite(Limit) || (Logarithmic && Limit <= 0))) {
        Say("Error: Reference limit must be finite and positive on a logarithmic scale.");
        return false;
    }
    auto plottable = [&](const TWellTimeSample& s) {
        return std::isfinite(s.Date) && std::isfinite(s.Value) && (!Logarithmic || s.Value > 0);
    };
    auto plotted = [&](double v) { return Logarithmic ? std::log10(v) : v; };
    // The ranges start inverted, so the first plottable sample sets both ends. The y range is kept
    // in plotted units, which are log10 values on a logarithmic scale.
    double d_min = std::numeric_limits<double>::max(), d_max = -d_min, y_min = d_min, y_max = -d_min;
    int good = 0, bad = 0;
    for (const TWellTimeSeries& w : Wells)
        for (const TWellTimeSample& s : w.Samples) {
            if (!plottable(s)) {
                ++bad;
                continue;
            }
            ++good;
            d_min = std::min(d_min, s.Date);
            d_max = std::max(d_max, s.Date);
            y_min = std::min(y_min, plotted(s.Value));
            y_max = std::max(y_max, plotted(s.Value));
        }
    // Past this point the ranges are real; without a sample they would still be inverted.
    if (good == 0) {
        Say("Warning: No plottable T-Data values remain for the selected scale.");
        return false;
    }
    if (bad > 0)
        Say("Warning: T-Data Time Series omitted " + std::to_string(bad) +
            " combined values invalid for the selected scale; curves break at these dates.");
    // Including the limit in the range keeps its line inside the plot even when it lies beyond the
    // samples.
    if (ShowLimit) {
        y_min = std::min(y_min, plotted(Limit));
        y_max = std::max(y_max, plotted(Limit));
    }
    // A single date would make the x scale divide by zero. One day on either side puts the sample
    // in the middle and gives two date steps.
    if (d_min == d_max) {
        d_min -= 1;
        d_max += 1;
    }
    const int k = Time_Series_Date_Intervals(d_min, d_max);
    double span = y_max - y_min;
    // Equal values need an artificial span for the y scale: a lone 50 gets a span of 5, and the 5
    // % margins below make the axis run from 49.75 to 50.25.
    if (span == 0) span = std::max(std::fabs(y_min) * 0.1, 0.1);
    y_min -= 0.05 * span;
    y_max += 0.05 * span;

    const int P = SeparatePanels ? static_cast<int>(Wells.size()) : 1;
    // D is the distance between panel bases and exceeds the height H by 350 or 300, which leaves
    // room for date labels and panel names.
    const double H = SeparatePanels ? 1000 : 2500, D = SeparatePanels ? 1350 : 2800;
    using F = TZbObjectFactory;
    const std::int64_t axes = Zb2D->LayerNumber("T-Data Time Series - Axes and Legend");
    const LType axis_style = New_LType(Black, 1, psSolid), grid_style = New_LType(0xDDDDDD, 1, psSolid);
    const LType limit_style = New_LType(Red, 2, psDash);
    auto text = [&](std::int64_t layer, double x, double y, double size, int h_pos, TColor colour,
                    const std::string& t) {
        F::Save_Txt(Zb2D, layer, x, y, t, {.Size = size, .Horz_Align = h_pos, .Vert_Align = 1, .Foreground = colour});
    };

    text(axes, 2500, P * D + 180, 95, 1, Black, Title);
    text(axes, 2500, P * D + 65, 60, 1, Black, Subtitle);
    for (int p = 0; p < P; ++p) {
        // The first well gets the topmost panel: three panels have their bases at 2700, 1350 and
        // 0. The legend uses negative y, below the last one.
        const double y0 = D * (P - p - 1);
        F::Save_Line(Zb2D, axes, axis_style, 0, y0, Plot_Width, y0, true);
        F::Save_Line(Zb2D, axes, axis_style, 0, y0, 0, y0 + H, true);
        if (SeparatePanels) text(axes, 0, y0 + H + 100, 75, 0, Black, Wells[static_cast<std::size_t>(p)].Name);
        for (int i = 0; i <= 4; ++i) {
            const double y = y0 + i * H / 4;
            F::Save_Line(Zb2D, axes, grid_style, 0, y, Plot_Width, y, true);
            // Values are evenly spaced in plotted units, so a logarithmic axis turns them back for
            // the label: v = 2 is labelled 100.
            const double v = y_min + i * (y_max - y_min) / 4;
            text(axes, -75, y, 60, 2, Black, Time_Series_Value_Label(Logarithmic ? std::pow(10.0, v) : v));
        }
        for (int j = 0; j <= k; ++j) {
            const double x = j * Plot_Width / k;
            F::Save_Line(Zb2D, axes, grid_style, x, y0, x, y0 + H, true);
            text(axes, x, y0 - 90, 60, 1, Black, Iso_Date_Text(d_min + (d_max - d_min) * j / k));
        }
        // Maps a plotted value into this panel. With a range of -5 to 105 and H = 2500, the value
        // 50 lands 1250 above y0. Panels share the range, so their curves can be compared.
        auto map_y = [&](double Y) { return y0 + (Y - y_min) / (y_max - y_min) * H; };
        if (ShowLimit) {
            const double y = map_y(plotted(Limit));
            F::Save_Line(Zb2D, axes, limit_style, 0, y, Plot_Width, y, true);
        }
        for (std::size_t w = 0; w < Wells.size(); ++w) {
            // The well keeps its list index in a separate panel, so its pen still matches the
            // legend.
            if (SeparatePanels && w != static_cast<std::size_t>(p)) continue;
            const TWellTimeSeries& well = Wells[w];
            const std::int64_t layer = Zb2D->LayerNumber("T-Data Time Series - " + well.Name);
            const LType style = Well_Style(static_cast<int>(w));
            bool have_previous = false;
            double px = 0, py = 0;
            for (const TWellTimeSample& s : well.Samples) {
                if (!plottable(s)) {
                    // A sample that cannot be plotted breaks the curve: if the second of three is
                    // bad, the first and third get circles but no line between them.
                    have_previous = false;
                    continue;
                }
                // Over dates 100 to 110, date 104 falls at x = 2000. Lines join neighbours in list
                // order, so Samples must be sorted by date.
                const double x = (s.Date - d_min) / (d_max - d_min) * Plot_Width, y = map_y(plotted(s.Value));
                F::Save_Circle(Zb2D, layer, x, y, 16,
                               {.Filled = true, .Fill_Color = style.Color, .Border_Style = style});
                if (have_previous) F::Save_Line(Zb2D, layer, style, px, py, x, y, true);
                have_previous = true;
                px = x;
                py = y;
            }
        }
    }
    for (std::size_t w = 0; w < Wells.size(); ++w) {
        // The legend fills three columns row by row: well 4 goes to the second column of the
        // second row, at y = -350.
        const double x = static_cast<double>(w % 3) * 1666.6666666666667;
        const double y = -250 - static_cast<double>(w / 3) * 100;
        const LType style = Well_Style(static_cast<int>(w));
        F::Save_Line(Zb2D, axes, style, x, y, x + 180, y, true);
        text(axes, x + 220, y, 65, 0, style.Color, Wells[w].Name);
    }
    // The limit's entry sits below the last legend row. (n + 2) / 3 rounds the row count up, so
    // four wells make two rows and place it at y = -500.
    if (ShowLimit)
        text(axes, 0, -300 - static_cast<double>((Wells.size() + 2) / 3) * 100, 60, 0, Red,
             "Reference limit = " + Float_To_General_Text(Limit, User_Format));
    return true;
}
