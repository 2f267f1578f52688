#include "compilers/downhole/Time_Series.h"

#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/Time_Filter.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF;
constexpr double Chart_Width = 5000;

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

std::string Item_Key(const char* Key, int Item)
{
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "_%.2d", Item);
    return Key + std::string(suffix);
}

struct TItem {
    int Number = 0;  // 1..10
    int Column = 0;
    LType Line{};
    bool Bars = false, Fill_Below = false, Points = false, Increase_Downwards = false;
    TColor Fill_Color = 0;
    double Point_Size = 1;
    int Mode = 0;
    double Min = 0, Max = 0;
    std::string Heading;
};

// A date cell: the user's date format, or the "yyyy/mm/dd[ hh:mm:ss]" form in which the
// workbook reader hands over date cells.
bool Parse_Sheet_Date(const std::string& Text, double& Date)
{
    if (Try_Text_To_DateTime_Fmt(Text, Date, User_Format)) return true;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double sec = 0;
    char tail = 0;
    const int n = std::sscanf(Text.c_str(), "%4d/%2d/%2d %2d:%2d:%lf%c", &y, &mo, &d, &h, &mi, &sec, &tail);
    if (n != 3 && n != 5 && n != 6) return false;
    TDateTime day = 0;
    if (!Try_Encode_Date(y, mo, d, day) || h > 23 || mi > 59 || sec < 0 || sec >= 60) return false;
    Date = day + (h * 3600 + mi * 60 + sec) / 86400.0;
    return true;
}

// The height of a value in an item's panel (bottom y0, height h, inner margin m).
double Item_Y(const TItem& It, double Value, double y0, double h, double m)
{
    double c = It.Mode == 2 ? (std::log10(Value) - std::log10(It.Min)) / (std::log10(It.Max) - std::log10(It.Min))
                            : (Value - It.Min) / (It.Max - It.Min);
    if (It.Increase_Downwards) c = 1 - c;
    return y0 + m + (h - 2 * m) * c;
}

// Restores the caller's datasheet on every way out.
struct TSheet_Restore {
    TSuperGrid*& Sheet;
    TSuperGrid* Saved;
    ~TSheet_Restore() { Sheet = Saved; }
};

}  // namespace

std::string Short_Date_Text(double Date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(Date, y, m, d);
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
}

double Time_Series_Bar_Half_Width(const std::vector<double>& X, std::size_t i)
{
    if (X.size() < 2) return 25;
    // A neighbour on the same date gives no gap; the other one decides.
    double half = 0;
    if (i > 0) half = std::fabs(X[i] - X[i - 1]) / 2;
    if (i + 1 < X.size()) {
        const double next = std::fabs(X[i + 1] - X[i]) / 2;
        if (next > 0 && (half <= 0 || next < half)) half = next;
    }
    return half > 0 ? half : 5;
}

bool TTime_Series_Compiler::Process()
{
    if (!SuperGrid || !Zb2D) return false;
    const std::string S = "TIME_SERIES";
    std::unique_ptr<TSuperGrid> loaded;
    const TSheet_Restore restore{SuperGrid, SuperGrid};
    const int source = Read_Opt_Int(S, "DATA_SOURCE", 0);
    if (source == 1 || source == 2) {
        if (!Read_Tabular_Source(source, Read_Source_File_Option(S, "SOURCE_FILE"),
                                 Read_Opt_Int(S, "SOURCE_DELIMITER", 0), Read_Opt_Bool(S, "SOURCE_HEADINGS", true),
                                 Read_Opt_Int(S, "SOURCE_WORKSHEET", 1), loaded, "Time Series"))
            return false;
        SuperGrid = loaded.get();
    }
    TSuperGrid& sheet = *SuperGrid;

    const std::string title = Read_Opt_String(S, "DIAGRAM_TITLE", "");
    double ratio = Read_Opt_Float(S, "WIDTH_HEIGHT_RATIO", 0.0);
    if (ratio <= 0) ratio = 1.5;
    double title_factor = Read_Opt_Float(S, "TITLE_FONT_SIZE", 0.0);
    if (title_factor <= 0) title_factor = 1.5;
    double date_factor = Read_Opt_Float(S, "DATE_FONT_SIZE", 0.0);
    if (date_factor <= 0) date_factor = 1.0;
    const bool dates_above = Read_Opt_Bool(S, "DATES_ABOVE", true);
    const bool dates_below = Read_Opt_Bool(S, "DATES_BELOW", true);
    const int angle_option = Read_Opt_Int(S, "DATE_ANGLE", 0);
    const int direction = angle_option == 1 ? 0 : angle_option == 2 ? 45 : 90;
    const double H = Chart_Width / ratio;

    std::vector<TItem> items;
    for (int n = 1; n <= 10; ++n) {
        if (!Read_Opt_Bool(S, Item_Key("PLOT", n), false)) continue;
        TItem it;
        it.Number = n;
        it.Column = Read_Opt_Int(S, Item_Key("COLUMN", n), 0);
        if (it.Column < 3 || it.Column >= sheet.ColCount()) {
            Say("Warning: Time Series item " + std::to_string(n) +
                " must reference a numeric column after the date/time column.");
            continue;
        }
        it.Line = Read_Opt_LType(S, Item_Key("LINE_STYLE", n));
        it.Bars = Read_Opt_Bool(S, Item_Key("BARS", n), false);
        it.Fill_Below = Read_Opt_Bool(S, Item_Key("FILL_BELOW", n), false);
        it.Fill_Color = Read_Opt_Color(S, Item_Key("FILL_COLOR", n), 0xFFFF00);
        it.Points = Read_Opt_Bool(S, Item_Key("POINTS", n), false);
        it.Point_Size = Read_Opt_Float(S, Item_Key("POINT_SIZE", n), 1.0);
        if (it.Point_Size <= 0) it.Point_Size = 1.0;
        it.Mode = Read_Opt_Int(S, Item_Key("SCALE_MODE", n), 0);
        if (it.Mode < 0 || it.Mode > 2) it.Mode = 0;
        it.Min = Read_Opt_Float(S, Item_Key("MANUAL_MIN", n), 0.0);
        it.Max = Read_Opt_Float(S, Item_Key("MANUAL_MAX", n), 0.0);
        it.Increase_Downwards = Read_Opt_Bool(S, Item_Key("INCREASE_DOWNWARDS", n), false);
        it.Heading = sheet.RowCount() > 0 ? sheet.Cells(it.Column, 0) : std::string();
        items.push_back(it);
    }
    if (items.empty()) {
        Say("Warning: Time Series requires at least one selected data column.");
        return false;
    }

    std::vector<TObservation> obs;
    for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r) {
        const std::string date_text = Trim(sheet.Cells(2, r));
        double date = 0;
        if (date_text.empty() || !Parse_Sheet_Date(date_text, date) ||
            !Date_Passes_Time_Filter(date))
            continue;
        TObservation o;
        o.Date = date;
        for (const TItem& it : items) {
            double v = 0;
            const std::size_t k = static_cast<std::size_t>(it.Number - 1);
            o.Valid[k] = Try_Text_To_Float_Fmt(Trim(sheet.Cells(it.Column, r)), v, User_Format);
            o.Value[k] = o.Valid[k] ? v : 0;
        }
        obs.push_back(o);
    }
    if (obs.empty()) {
        Say("Warning: Time Series found no valid dates in the first datasheet column.");
        return false;
    }
    std::stable_sort(obs.begin(), obs.end(),
                     [](const TObservation& a, const TObservation& b) { return a.Date < b.Date; });
    const double D0 = obs.front().Date, span = obs.back().Date - D0;
    std::size_t L = 0;
    for (const TObservation& o : obs) L = std::max(L, Short_Date_Text(o.Date).size());

    auto counts = [](const TItem& it, const TObservation& o) {
        const std::size_t k = static_cast<std::size_t>(it.Number - 1);
        return o.Valid[k] && (it.Mode != 2 || o.Value[k] > 0);
    };
    std::vector<TItem> kept;
    for (TItem it : items) {
        double a = 0, b = 0;
        bool any = false;
        for (const TObservation& o : obs) {
            if (!counts(it, o)) continue;
            const double v = o.Value[static_cast<std::size_t>(it.Number - 1)];
            a = any ? std::min(a, v) : v;
            b = any ? std::max(b, v) : v;
            any = true;
        }
        if (!any) {
            Say("Warning: Time Series column " + std::to_string(it.Column - 1) +
                (it.Mode == 2 ? " contains no positive data for logarithmic scaling." : " contains no numeric data."));
            continue;
        }
        if (it.Mode == 0) {
            const double d = b - a;
            const double pad = d <= 0 ? std::max(std::fabs(b) * 0.05, 1.0) : 0.08 * d;
            it.Min = a - pad;
            it.Max = b + pad;
        } else if (it.Mode == 1) {
            if (it.Max <= it.Min) {
                Say("Warning: Time Series item " + std::to_string(it.Number) +
                    " manual maximum must be greater than its minimum.");
                continue;
            }
        } else {
            const double la = std::log10(a), lb = std::log10(b);
            const double pad = lb - la <= 0 ? 0.05 : 0.08 * (lb - la);
            it.Min = std::pow(10.0, la - pad);
            it.Max = std::pow(10.0, lb + pad);
        }
        kept.push_back(it);
    }
    if (kept.empty()) {
        Say("Warning: Time Series found no numeric data in the selected columns.");
        return false;
    }
    auto is_plotted = [&](const TItem& it, const TObservation& o) {
        if (!counts(it, o)) return false;
        const double v = o.Value[static_cast<std::size_t>(it.Number - 1)];
        return it.Mode != 1 || (v >= it.Min && v <= it.Max);
    };

    const int n = static_cast<int>(kept.size());
    const double h = H / n, m = 0.1 * h;
    const double t = std::max(35.0, std::min(90.0, 0.075 * h)), u = 1.5 * t, v = 1.25 * u;
    const double w = v * date_factor;
    const double len = static_cast<double>(L);
    const double E = direction == 0 ? 0.6 * w * len : direction == 45 ? std::sqrt(0.5) * (0.6 * w * len + w) : w;
    const double r = std::max(10.0, std::min(20.0, 0.015 * h));
    auto X = [&](double date) { return span <= 0 ? 2500.0 : (date - D0) * Chart_Width / span; };

    using F = TZbObjectFactory;
    const std::int64_t axes = Zb2D->LayerNumber("Time Series Axes");
    const std::int64_t dates = Zb2D->LayerNumber("Time Series Dates");
    const LType frame = New_LType(0x808080, 1, psSolid), grid = New_LType(0xE0E0E0, 1, psSolid);
    const LType tick = New_LType(Black, 1, psSolid);
    auto text = [&](std::int64_t layer, double x, double y, double dir, double size, int hp, int vp,
                    const std::string& s) {
        F::Save_Txt(Zb2D, layer, x, y, s, {.Direction = dir, .Size = size, .Horz_Align = hp, .Vert_Align = vp});
    };

    std::vector<std::int64_t> item_layers;
    for (int k = 1; k <= n; ++k) {
        const TItem& it = kept[static_cast<std::size_t>(k - 1)];
        const double y0 = H - k * h;
        const bool log_mode = it.Mode == 2;
        auto Y = [&](double value) { return Item_Y(it, value, y0, h, m); };
        // The frame, the headings and the value grid.
        F::Save_Line(Zb2D, axes, frame, 0, y0, Chart_Width, y0, true);
        F::Save_Line(Zb2D, axes, frame, Chart_Width, y0, Chart_Width, y0 + h, true);
        F::Save_Line(Zb2D, axes, frame, Chart_Width, y0 + h, 0, y0 + h, true);
        F::Save_Line(Zb2D, axes, frame, 0, y0 + h, 0, y0, true);
        text(axes, -4.5 * u, y0 + h / 2, 90, v, 2, 1, it.Heading);
        text(axes, Chart_Width + 4.5 * u, y0 + h / 2, 90, v, 0, 1, it.Heading);
        for (int j = 0; j <= 4; ++j) {
            const double y = y0 + m + (h - 2 * m) * j / 4;
            F::Save_Line(Zb2D, axes, grid, 0, y, Chart_Width, y, true);
            F::Save_Line(Zb2D, axes, frame, -50, y, 0, y, true);
            F::Save_Line(Zb2D, axes, frame, Chart_Width, y, Chart_Width + 50, y, true);
            if (j % 2 != 0) continue;
            const double f = it.Increase_Downwards ? 1 - j / 4.0 : j / 4.0;
            const double value =
                log_mode ? std::pow(10.0, std::log10(it.Min) + f * (std::log10(it.Max) - std::log10(it.Min)))
                         : it.Min + f * (it.Max - it.Min);
            text(axes, -50 - 0.25 * u, y, 90, 0.7 * u, 2, 1, Float_To_Text(value, 3));
            text(axes, Chart_Width + 50 + 0.25 * u, y, 90, 0.7 * u, 0, 1, Float_To_Text(value, 3));
        }

        // The series.
        const std::int64_t layer = Zb2D->LayerNumber("Time Series - " + it.Heading);
        item_layers.push_back(layer);
        const std::size_t idx = static_cast<std::size_t>(it.Number - 1);
        if (it.Bars) {
            const double base = Y(it.Min);
            std::vector<double> xs;
            std::vector<double> ys;
            for (const TObservation& o : obs)
                if (is_plotted(it, o)) {
                    xs.push_back(X(o.Date));
                    ys.push_back(Y(o.Value[idx]));
                }
            const LType outline = New_LType(it.Line.Color, 1, psSolid);
            for (std::size_t i = 0; i < xs.size(); ++i) {
                if (ys[i] == base) continue;
                const double half = Time_Series_Bar_Half_Width(xs, i);
                const Rectangle_Type rect = New_Rectangle(std::max(0.0, xs[i] - half), std::min(base, ys[i]),
                                                          std::min(Chart_Width, xs[i] + half), std::max(base, ys[i]));
                F::Save_Rectangle(Zb2D, layer, outline, rect,
                                  {.Fill = true,
                                   .Fill_Color = it.Line.Color,
                                   .Pattern_Style = outline,
                                   .Pattern_Size = 1,
                                   .Opacity = 50});
            }
        } else {
            if (it.Fill_Below) {
                std::vector<xy_type> run;
                auto flush = [&] {
                    if (run.size() >= 2) {
                        Zb2D->XyList.Add({run.front().X, y0});
                        for (const xy_type& p : run) Zb2D->XyList.Add(p);
                        Zb2D->XyList.Add({run.back().X, y0});
                        F::Save_Polyfill(Zb2D, layer,
                                         {.Fill = true, .Fill_Color = it.Fill_Color, .Pattern_Size = 1, .Opacity = 50});
                    }
                    run.clear();
                };
                for (const TObservation& o : obs) {
                    if (is_plotted(it, o))
                        run.push_back({X(o.Date), Y(o.Value[idx])});
                    else
                        flush();
                }
                flush();
            }
            bool prev = false;
            double px = 0, py = 0;
            for (const TObservation& o : obs) {
                if (!is_plotted(it, o)) {
                    prev = false;
                    continue;
                }
                const double x = X(o.Date), y = Y(o.Value[idx]);
                if (prev) F::Save_Line(Zb2D, layer, it.Line, px, py, x, y, true);
                prev = true;
                px = x;
                py = y;
            }
        }
    }

    // The date axis: ticks at observations spread evenly by position.
    const std::size_t N = obs.size();
    const int steps = static_cast<int>(std::min<std::size_t>(7, N - 1));
    for (int j = 0; j <= steps; ++j) {
        const std::size_t index =
            N == 1 ? 0 : static_cast<std::size_t>(Round_Half_Even(static_cast<double>(N - 1) * j / steps));
        const double x = X(obs[index].Date);
        const std::string label = Short_Date_Text(obs[index].Date);
        F::Save_Line(Zb2D, dates, grid, x, 0, x, H, true);
        if (dates_below) {
            F::Save_Line(Zb2D, dates, tick, x, 0, x, -0.35 * w, true);
            if (direction == 45)
                text(dates, x, -0.55 * w, 135, w, 0, 0, label);
            else if (direction == 0)
                text(dates, x, -0.55 * w, 0, w, 1, 0, label);
            else
                text(dates, x, -0.55 * w, 90, w, 1, 1, label);
        }
        if (dates_above) {
            F::Save_Line(Zb2D, dates, tick, x, H, x, H + 0.35 * w, true);
            if (direction == 45)
                text(dates, x, H + 0.55 * w, 45, w, 0, 2, label);
            else if (direction == 0)
                text(dates, x, H + 0.55 * w, 0, w, 1, 2, label);
            else
                text(dates, x, H + 0.55 * w, 90, w, 1, 1, label);
        }
    }
    if (!title.empty()) {
        const std::int64_t title_layer = Zb2D->LayerNumber("Time Series Title");
        const double s = v * title_factor;
        text(title_layer, 2500, dates_above ? H + 0.55 * w + E + 0.65 * s : H + 0.65 * s, 90, s, 1, 1, title);
    }
    for (int k = 1; k <= n; ++k) {
        const TItem& it = kept[static_cast<std::size_t>(k - 1)];
        if (!it.Points) continue;
        const std::size_t idx = static_cast<std::size_t>(it.Number - 1);
        for (const TObservation& o : obs)
            if (is_plotted(it, o))
                F::Save_Circle(Zb2D, item_layers[static_cast<std::size_t>(k - 1)], X(o.Date),
                               Item_Y(it, o.Value[idx], H - k * h, h, m), r * it.Point_Size,
                               {.Filled = true, .Fill_Color = Black});
    }
    return true;
}
