#include "compilers/timegraphs/Time_Graph.h"

#include "compilers/timegraphs/Date_Marks.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/VNSurface.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Section = "BM_TIMEGRAPH";

bool Is_Null(double v) { return std::fabs(v) > 9.99999e26; }

double Size_Percent(int dimension, double other, double small, double medium, double large)
{
    switch (dimension) {
    case 1: return small;
    case 2: return medium;
    case 3: return large;
    default: return other;
    }
}

void Read_Track(const std::string& p, gtype& d)
{
    const std::string name = Read_Opt_String(Section, p + "_TRACK", "");
    d.track = dmf ? dmf->GetTrackId(name, dttTData) : 0;
    d.manual_scale = !Read_Opt_Bool(Section, p + "_AUTO_SCALING", false);
    d.min_val = Read_Opt_Float(Section, p + "_MIN_VALUE", 0);
    d.max_val = Read_Opt_Float(Section, p + "_MAX_VALUE", 0);
    d.logarithmic = Read_Opt_Bool(Section, p + "_LOGARITHMIC", false);
    d.plot_points = Read_Opt_Bool(Section, p + "_POINTS", false);
    d.symbol = Read_Opt_Symbol(Section, p + "_SYMBOL");
    d.plot_curve = Read_Opt_Bool(Section, p + "_CURVE", false);
    const LType line = Read_Opt_LType(Section, p + "_CURVE_LTYPE");
    d.color = line.Color;
    d.curve_width = line.Width;
    d.curve_style = line.Style;
    d.plot_histogram = Read_Opt_Bool(Section, p + "_BARGRAPH", false);
    d.pattern = Read_Opt_Pattern(Section, p + "_PATTERN");
    d.tilt_labels = Read_Opt_Bool(Section, p + "_TILT", false);
    d.label_color = Read_Opt_Color(Section, p + "_LABEL_COLOR", 0);
}

LType Line_Of(TColor color, int width, TPenStyle style)
{
    LType l = Default_LType;
    l.Color = color;
    l.Width = width;
    l.Style = style;
    l.WavAmp = 0;
    return l;
}

// The track's range after the logarithm and the zero-width rules.
void Value_Range(const gtype& d, TTrack_Samples& s, double& lo, double& hi)
{
    lo = d.manual_scale ? d.min_val : s.Value_Min;
    hi = d.manual_scale ? d.max_val : s.Value_Max;
    if (s.List.empty()) return;
    if (d.logarithmic) {
        lo = lo > 0 ? std::floor(std::log10(lo)) : -1;
        hi = hi > 0 ? std::ceil(std::log10(hi)) : 0;
        for (d_type& r : s.List) r.amount = r.amount > 0 ? std::log10(r.amount) : lo;
    }
    if (std::fabs(hi - lo) <= 1e-7) {
        if (lo > 0)
            lo = 0;
        else
            hi = 0;
        if (std::fabs(hi - lo) <= 1e-7) hi = lo + 1;
    }
}

}  // namespace

TTime_Graph::TTime_Graph(std::uint32_t A_Command, TSuperGrid* A_SuperGrid) : Command(A_Command), SuperGrid(A_SuperGrid)
{
    auto_decimals = Read_Opt_Bool(Section, "DECIMALS_AUTO", false);
    decimals = Read_Opt_Int(Section, "LABEL_DECIMALS", 0);
    label_format = Read_Opt_Int(Section, "LABEL_FORMAT", 0);
}

void TTime_Graph::Read_Options()
{
    d1.include = true;
    Read_Track("D1", d1);
    Read_Track("D2", d2);
    d2.include = Read_Opt_Bool(Section, "D2_INCLUDE", false);
    label_interval_style = Read_Opt_Int(Section, "LABEL_STYLE", 0);
    label_increments = Read_Opt_Float(Section, "LABEL_INTERVAL", 0);
    tick_interval_style = Read_Opt_Int(Section, "TICK_STYLE", 0);
    tick_increments = Read_Opt_Float(Section, "TICK_INTERVAL", 0);
    const double g = std::sqrt(diagram_width * diagram_width + diagram_height * diagram_height) / 100;
    label_height = g * Size_Percent(Read_Opt_Int(Section, "LABEL_DIMENSION", 0), Read_Opt_Float(Section, "LABEL_SIZE", 0), 1, 2, 4);
    symbol_size = g * Size_Percent(Read_Opt_Int(Section, "SYMBOL_DIMENSION", 0), Read_Opt_Float(Section, "SYMBOL_SIZE", 0), 1, 2, 4);
    bar_width = g * Size_Percent(Read_Opt_Int(Section, "BAR_DIMENSION", 0), Read_Opt_Float(Section, "BAR_SIZE", 0), 2, 4, 8);
}

std::string TTime_Graph::Date_Label(double date) const
{
    const std::string ds = User_Format.DateSeparator, ts = User_Format.TimeSeparator;
    switch (label_format) {
    case 0: return Format_Date_Time("M'" + ds + "'d'" + ds + "'yyyy hh'" + ts + "'mm AP", date, User_Format);
    case 1: return Format_Date_Time("M'" + ds + "'d'" + ds + "'yyyy", date, User_Format);
    case 2: return Format_Date_Time("M'" + ds + "'yyyy", date, User_Format);
    default: return Format_Date_Time("yyyy", date, User_Format);
    }
}

void TTime_Graph::Load_Track_Samples(const gtype& d, const std::string& borehole_name, TTrack_Samples& out)
{
    out = TTrack_Samples{};
    if (!dmf) return;
    TG_Filter filter;
    filter.Load_Filter("TDATA_0");
    filter.resample = false;
    TParticles points;
    if (!Borehole_IData_To_Particles(TData_Particles, ibhCurrent, borehole_name, d.track, extract_all_g_data, filter,
                                     false, nullptr, false, 0, 0, 0, 0, 0, points))
        return;
    for (int i = 0; i < points.Population; ++i) {
        const TParticle p = points.Get_Particle(i);
        d_type r;
        r.sample_date = p.Time;
        r.amount = p.G;
        r.date_string = DateTime_To_Text(p.Time, User_Format);
        out.List.push_back(r);
        if (!Is_Null(r.sample_date)) {
            out.Date_Min = std::min(out.Date_Min, r.sample_date);
            out.Date_Max = std::max(out.Date_Max, r.sample_date);
        }
        if (!Is_Null(r.amount)) {
            out.Value_Min = std::min(out.Value_Min, r.amount);
            out.Value_Max = std::max(out.Value_Max, r.amount);
        }
    }
    if (!out.List.empty() && out.Date_Max > out.Date_Min && out.Value_Max > out.Value_Min)
        std::stable_sort(out.List.begin(), out.List.end(), TCompare_Dates{});
}

TGraph_Axes TTime_Graph::Scale_Graph_Axes(const TTrack_Samples& samples, double date_min, double date_max,
                                         double value_min, double value_max, bool logarithmic)
{
    TGraph_Axes a;
    a.Dlo = date_min, a.Dhi = date_max, a.Vlo = value_min, a.Vhi = value_max;
    auto widen = [&](bool absolute) {
        const double dd = 0.01 * (absolute ? std::fabs(a.Dhi - a.Dlo) : a.Dhi - a.Dlo);
        const double dv = 0.01 * (absolute ? std::fabs(a.Vhi - a.Vlo) : a.Vhi - a.Vlo);
        a.Dlo -= dd, a.Dhi += dd, a.Vlo -= dv, a.Vhi += dv;
    };
    widen(false);
    if (samples.List.size() == 1) a.Dlo -= 5, a.Dhi += 5;
    widen(true);
    a.Date_Range = std::fabs(a.Dhi - a.Dlo);
    a.Value_Range = std::fabs(a.Vhi - a.Vlo);
    a.Decimals = decimals;
    if (logarithmic) {
        a.Increment = 1;
        if (auto_decimals) a.Decimals = static_cast<int>(std::lround(std::max(0.0, -a.Vlo)));
    } else {
        int auto_dec = 0;
        Auto_Label_Increment(a.Value_Range, 10, a.Increment, auto_dec);
        if (auto_decimals) a.Decimals = auto_dec;
    }
    if (auto_decimals) decimals = a.Decimals;
    a.First_Label = std::trunc(a.Vlo / a.Increment) * a.Increment;
    while (a.First_Label < a.Vlo) a.First_Label += a.Increment;
    return a;
}

void TTime_Graph::Draw_Graph(const gtype& d, const TTrack_Samples& s, const TGraph_Axes& a, bool right)
{
    TGPrime* z = Zb2D_Single;
    const double h = label_height / 2;
    auto X = [&](double t) { return (t - a.Dlo) / a.Date_Range * diagram_width; };
    auto Y = [&](double v) { return (v - a.Vlo) / a.Value_Range * diagram_height; };
    const LType value_tick = Line_Of(d.color, 1, psSolid);
    for (double v = a.First_Label; v <= a.Vhi; v += a.Increment) {
        const double y = Y(v);
        if (right)
            TZbObjectFactory::Save_Line(z, 0, value_tick, diagram_width + h, y, diagram_width, y, true);
        else
            TZbObjectFactory::Save_Line(z, 0, value_tick, -h, y, 0, y, true);
        const std::string text = Float_To_Text(d.logarithmic ? std::pow(10.0, v) : v, a.Decimals);
        TZbObjectFactory::Save_Txt(
            z, 0, right ? diagram_width + 1.5 * h : -1.5 * h, y, text,
            {.Size = label_height, .Horz_Align = right ? 0 : 2, .Vert_Align = 1, .Foreground = d.label_color});
    }
    std::vector<double> dates;
    for (const d_type& r : s.List) dates.push_back(r.sample_date);
    // Each graph converts its own copy of the styles.
    std::string warning;
    for (double t : Date_Mark_Positions(tick_interval_style, tick_increments, a.Dlo, a.Dhi, dates,
                                        TMinute_Fallback::Hours_Then_Days, warning)) {
        const double x = X(t);
        if (right)
            TZbObjectFactory::Save_Line(z, 0, Default_LType, x, diagram_height, x, diagram_height + h, true);
        else
            TZbObjectFactory::Save_Line(z, 0, Default_LType, x, 0, x, -h, true);
    }
    if (!warning.empty()) Devavu_Warning(warning, 0);
    const std::vector<double> label_dates = Date_Mark_Positions(label_interval_style, label_increments, a.Dlo, a.Dhi, dates,
                                                                TMinute_Fallback::Hours_Then_Days, warning);
    if (!warning.empty()) Devavu_Warning(warning, 0);
    for (std::size_t i = 0; i < label_dates.size(); ++i) {
        const double t = label_dates[i];
        const std::string text = label_interval_style == 0 ? s.List[i].date_string : Date_Label(t);
        if (right) {
            if (d.tilt_labels)
                TZbObjectFactory::Save_Txt(
                    z, 0, X(t), diagram_height + label_height, text,
                    {.Direction = 30, .Size = label_height, .Vert_Align = 2, .Foreground = d.label_color});
            else
                TZbObjectFactory::Save_Txt(
                    z, 0, X(t), diagram_height + label_height, text,
                    {.Direction = 0, .Size = label_height, .Vert_Align = 1, .Foreground = d.label_color});
        } else {
            const double y = -(h + 1.1 * label_height);
            if (d.tilt_labels)
                TZbObjectFactory::Save_Txt(
                    z, 0, X(t), y, text,
                    {.Direction = 150, .Size = label_height, .Vert_Align = 1, .Foreground = d.label_color});
            else
                TZbObjectFactory::Save_Txt(z, 0, X(t), y, text,
                                           {.Direction = 0,
                                            .Size = label_height,
                                            .Horz_Align = 2,
                                            .Vert_Align = 1,
                                            .Foreground = d.label_color});
        }
    }
    if (d.plot_curve) {
        const LType curve = Line_Of(d.color, d.curve_width, d.curve_style);
        for (std::size_t i = 1; i < s.List.size(); ++i)
            TZbObjectFactory::Save_Line(z, 0, curve, X(s.List[i - 1].sample_date), Y(s.List[i - 1].amount),
                                        X(s.List[i].sample_date), Y(s.List[i].amount), true);
    }
    if (d.plot_points) {
        const LType line = Line_Of(d.symbol.Color, 1, psSolid);
        for (const d_type& r : s.List)
            TZbObjectFactory::Save_Symbol(z, 0, line, X(r.sample_date), Y(r.amount), d.symbol.Number, symbol_size,
                                          symbol_size, 0, true);
    }
    if (d.plot_histogram) {
        const LType border = Line_Of(d.pattern.Foreground, 1, psSolid);
        const LType pattern = Line_Of(d.pattern.Foreground, d.pattern.Thickness, psSolid);
        const double w = bar_width / 2;
        for (const d_type& r : s.List) {
            const double x = X(r.sample_date);
            z->XyList.Clear();
            z->XyList.Add(xy_type{x - w, Y(a.Vlo)});
            z->XyList.Add(xy_type{x - w, Y(r.amount)});
            z->XyList.Add(xy_type{x + w, Y(r.amount)});
            z->XyList.Add(xy_type{x + w, Y(a.Vlo)});
            TZbObjectFactory::Save_Polyfill(z, 0,
                                            {.Fill = true,
                                             .Fill_Color = d.pattern.Background,
                                             .Border = true,
                                             .Border_Style = border,
                                             .Pattern = true,
                                             .Pattern_Number = static_cast<std::int16_t>(d.pattern.Number),
                                             .Pattern_Style = pattern,
                                             .Pattern_Size = d.pattern.Size});
        }
    }
}

void TTime_Graph::Frame_Rectangle(const Rectangle_Type& r)
{
    TZbObjectFactory::Save_Rectangle(Zb2D_Single, 0, Default_LType, r, {.Pattern_Number = 1, .Pattern_Size = 3});
}

void TTime_Graph::Draw_Frame_And_Titles(const std::string& borehole_name, bool include_perimeter)
{
    TGPrime* z = Zb2D_Single;
    Frame_Rectangle(New_Rectangle(0, 0, diagram_width, diagram_height));
    auto extents = [&] {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        z->GetExtents(x0, y0, x1, y1);
        const double dx = 0.01 * (x1 - x0), dy = 0.01 * (y1 - y0);
        return New_Rectangle(x0 - dx, y0 - dy, x1 + dx, y1 + dy);
    };
    const Rectangle_Type e = extents();
    const double th = 2 * label_height;
    const std::string t1 = dmf ? dmf->Track_Title(dttTData, d1.track) : std::string();
    TZbObjectFactory::Save_Txt(
        z, 0, e.X_Min - th, diagram_height / 2, t1,
        {.Direction = 0, .Size = th, .Horz_Align = 1, .Vert_Align = 1, .Foreground = d1.label_color});
    if (d2.include) {
        const std::string t2 = dmf ? dmf->Track_Title(dttTData, d2.track) : std::string();
        TZbObjectFactory::Save_Txt(
            z, 0, e.X_Max + th, diagram_height / 2, t2,
            {.Direction = 180, .Size = th, .Horz_Align = 1, .Vert_Align = 1, .Foreground = d2.label_color});
    }
    TZbObjectFactory::Save_Txt(z, 0, (e.X_Min + e.X_Max) / 2, e.Y_Max, borehole_name,
                               {.Size = th, .Horz_Align = 1, .Vert_Align = 2});
    if (include_perimeter) Frame_Rectangle(extents());
}

bool TTime_Graph::Make_Diagram(const std::string& borehole_name, bool include_perimeter, bool& populated)
{
    Read_Options();
    populated = false;
    TTrack_Samples s1, s2;
    Load_Track_Samples(d1, borehole_name, s1);
    if (d2.include) Load_Track_Samples(d2, borehole_name, s2);
    double dmin = std::min(s1.List.empty() ? 1e27 : s1.Date_Min, s2.List.empty() ? 1e27 : s2.Date_Min);
    double dmax = std::max(s1.List.empty() ? -1e27 : s1.Date_Max, s2.List.empty() ? -1e27 : s2.Date_Max);
    if (std::fabs(dmax - dmin) <= 1e-7) dmin -= 1, dmax += 1;
    double lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
    Value_Range(d1, s1, lo1, hi1);
    Value_Range(d2, s2, lo2, hi2);
    if (Zb2D_Single) {
        if (!s1.List.empty()) {
            populated = true;
            Draw_Graph(d1, s1, Scale_Graph_Axes(s1, dmin, dmax, lo1, hi1, d1.logarithmic), false);
        }
        if (d2.include && !s2.List.empty()) {
            populated = true;
            Draw_Graph(d2, s2, Scale_Graph_Axes(s2, dmin, dmax, lo2, hi2, d2.logarithmic), true);
        }
        Draw_Frame_And_Titles(borehole_name, include_perimeter);
    }
    return true;
}
