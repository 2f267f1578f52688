#include "compilers/rose/Rose_Diagram.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Helpers.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr double Centre = 500;
constexpr double Outer = 500;

// I1(k) / I0(k) rises from 0 towards 1; it is inverted by bisection.
double Inverse_A1(double R)
{
    if (R <= 0) return 0;
    double lo = 0, hi = 1000;
    for (int i = 0; i < 200; ++i) {
        const double k = (lo + hi) / 2;
        const double a = std::cyl_bessel_i(1.0, k) / std::cyl_bessel_i(0.0, k);
        (a < R ? lo : hi) = k;
    }
    return (lo + hi) / 2;
}

LType Solid(TColor Color, std::int32_t Width)
{
    LType l{};
    l.SetLine(Color, Width, psSolid, 0);
    return l;
}

double Quantity(const TRose_Sector& s, int Diagram_Type)
{
    switch (Diagram_Type) {
    case 2: return s.Count_Percent;
    case 3: return s.Length;
    case 4: return s.Length_Percent;
    default: return s.Count;
    }
}

int Quantity_Index(int Diagram_Type)
{
    return Diagram_Type >= 1 && Diagram_Type <= 4 ? Diagram_Type - 1 : rqCount;
}

std::string Degrees(double Value, int Decimals) { return Float_To_Text(Value, Decimals) + " Degrees"; }

}  // namespace

const std::array<double, 100>& Kappa_Table()
{
    static const std::array<double, 100> table = [] {
        std::array<double, 100> t{};
        for (int i = 0; i < 100; ++i) t[static_cast<std::size_t>(i)] = Inverse_A1(i / 100.0);
        return t;
    }();
    return table;
}

double Rose_Ring_Spacing(double E)
{
    if (E > 10000) {
        const float power = std::pow(10.0f, static_cast<float>(std::trunc(std::log10(E))));
        return Round_Half_Even(power / 5.0);
    }
    if (E > 1000) return 2000;
    if (E > 500) return 100;
    if (E > 100) return 50;
    if (E > 40) return 10;
    if (E > 30) return 5;
    if (E > 10) return 2;
    return 1;
}

double Rose_Outer_Ring_Value(double E, double Spacing)
{
    // The count is computed rather than stepped, so that a fine spacing against a large value
    // stays quick; the result is the smallest multiple not below E.
    double n = std::max(1.0, std::ceil(E / Spacing));
    while (n * Spacing < E) n += 1;
    while (n > 1 && (n - 1) * Spacing >= E) n -= 1;
    return n * Spacing;
}

double TRose_Diagram::Confidence_Z() const
{
    switch (expected_confidence) {
    case 80: return 1.282;
    case 90: return 1.645;
    case 95: return 1.96;
    case 98: return 2.326;
    case 99: return 2.576;
    default:
        Devavu_Error("Undefined \"Expected_Confidence\" setting.", 0);
        return 0;
    }
}

bool TRose_Diagram::Check_Spacings() const
{
    const char* refusal = nullptr;
    if (!(bin_width > 360.0 / Max_Rose_Sectors))
        refusal = "The rose sector width must be greater than 360/361 degrees.";
    else if (manual_circle_spacing && !(circle_spacing > 0))
        refusal = "The rose ring spacing must be greater than zero.";
    else if (plot_rays && !(ray_spacing > 0))
        refusal = "The rose ray spacing must be greater than zero.";
    else if (plot_ray_labels && !(ray_label_spacing > 0))
        refusal = "The rose ray label spacing must be greater than zero.";
    if (!refusal) return true;
    Devavu_Error(refusal, 0);
    return false;
}

TRose_Summary TRose_Diagram::Summarise(const std::vector<TLineation>& Initial_Lineations) const
{
    TRose_Summary s;
    // 1. Filter, rotate, reduce and fold.
    for (const TLineation& l : Initial_Lineations) {
        double b = l.Bearing;
        const double L = l.Length;
        if (!std::isfinite(b)) continue;
        if (bidirectional && b > 180) b -= 180;
        if (rose_type == 2 && ((min_length_filter && L < length_filter_min) ||
                               (max_length_filter && L > length_filter_max)))
            continue;
        if (!Azimuth_In_Filters(b, bidirectional, Azimuth_Filter_1, Azimuth_Filter_min_1, Azimuth_Filter_max_1,
                                Azimuth_Filter_2, Azimuth_Filter_min_2, Azimuth_Filter_max_2))
            continue;
        if (rotate_data) b += rotation_amount;
        b = Floored_Mod(b, 360);
        if (b >= 360) b = 0;
        if (bidirectional && b >= 180) b -= 180;
        s.Filtered.push_back({l.Row, b, L});
        s.Total_Length += L;
    }

    // 2. Vector mean, R-mag and the standard error of the mean.
    const double n = static_cast<double>(s.Filtered.size());
    double C = 0, S = 0;
    for (const TLineation& l : s.Filtered) {
        const double theta = (bidirectional ? 2 * l.Bearing : l.Bearing) * Deg_To_Rad;
        const double w = rose_type == 2 ? l.Length : 1;
        C += w * std::cos(theta);
        S += w * std::sin(theta);
    }
    const double R = std::hypot(C, S);
    if (!(n == 0 || Near_Zero(R) || (rose_type == 2 && Near_Zero(s.Total_Length)))) {
        double mean = std::acos(std::clamp(C / R, -1.0, 1.0));
        if (S / R < 0) mean = 2 * std::numbers::pi - mean;
        s.R_Mag = rose_type == 2 ? R / s.Total_Length : R / n;
        const int k = std::clamp(static_cast<int>(Round_Half_Even(s.R_Mag * 100)), 0, 99);
        const double q = n * s.R_Mag * Kappa_Table()[static_cast<std::size_t>(k)];
        s.Standard_Error = Near_Zero(q) ? 0 : 1 / std::sqrt(q) * Rad_To_Deg;
        mean *= Rad_To_Deg;
        if (bidirectional) mean /= 2;
        if (mean < 0) mean += 360;
        if (mean > 360) mean -= 360;
        if (bidirectional && mean > 180) mean -= 180;
        s.Vector_Mean = mean;
    }

    // 3. Sectors from azimuth 0; the last may reach past 360.
    const double w = bin_width;
    for (int i = 0; i < Max_Rose_Sectors && i * w < 360; ++i) {
        TRose_Sector sector;
        sector.Start = i * w;
        sector.End = (i + 1) * w;
        s.Sectors.push_back(sector);
    }

    // 4. Binning; an axial lineation counts in both opposite sectors.
    const auto enter = [&](double b, double L) {
        if (s.Sectors.empty()) return;
        int i = std::clamp(static_cast<int>(std::floor(b / w)), 0, static_cast<int>(s.Sectors.size()) - 1);
        while (i > 0 && b < s.Sectors[static_cast<std::size_t>(i)].Start) --i;
        while (i + 1 < static_cast<int>(s.Sectors.size()) && b >= s.Sectors[static_cast<std::size_t>(i)].End) ++i;
        TRose_Sector& sector = s.Sectors[static_cast<std::size_t>(i)];
        if (b < sector.Start || b >= sector.End) return;
        sector.Count += 1;
        sector.Length += L;
        s.Binned_Entries += 1;
        s.Binned_Length += L;
    };
    for (const TLineation& l : s.Filtered) {
        enter(l.Bearing, l.Length);
        if (bidirectional) enter(l.Bearing + 180, l.Length);
    }
    // An empty population gives 0 percent everywhere.
    for (TRose_Sector& sector : s.Sectors) {
        sector.Count_Percent = s.Binned_Entries > 0 ? sector.Count / s.Binned_Entries * 100 : 0;
        sector.Length_Percent = s.Binned_Length != 0 ? sector.Length / s.Binned_Length * 100 : 0;
    }

    // 5. Sector statistics over the non-empty sectors.
    int m = 0;
    for (const TRose_Sector& sector : s.Sectors) m += sector.Count > 0;
    for (int q = 0; q < 4; ++q) {
        TRose_Bin_Stats& st = s.Stats[static_cast<std::size_t>(q)];
        for (const TRose_Sector& sector : s.Sectors) {
            const double v = Quantity(sector, q + 1);
            st.Sum += v;
            st.Sum_Squares += v * v;
            st.Maximum = std::max(st.Maximum, v);
        }
        if (m <= 1) {
            st.Mean = st.Maximum;
            st.Std_Dev = 0;
        } else {
            st.Mean = st.Sum / m;
            const double variance = (st.Sum_Squares - st.Sum * st.Sum / m) / (m - 1);
            st.Std_Dev = variance < 0 ? 0 : std::sqrt(variance);
        }
    }
    return s;
}

double TRose_Diagram::Create_Rosegram(const std::vector<TLineation>& Initial_Lineations)
{
    if (!Zb2D || !Check_Spacings()) return 0;
    const TRose_Summary s = Summarise(Initial_Lineations);

    // 6. Scale: the outer ring value lands on radius 500.
    const double e = circle_max_manual && manual_circle_spacing
                         ? circle_max_size
                         : s.Stats[static_cast<std::size_t>(Quantity_Index(diagram_type))].Maximum;
    if (!manual_circle_spacing) circle_spacing = Rose_Ring_Spacing(e);
    double c = radius_equals_max_value ? e : Rose_Outer_Ring_Value(e, circle_spacing);
    // An outer value of 0 or less (an empty population drawn to its largest petal, or a fixed
    // maximum of 0) is drawn to one ring spacing instead.
    if (!(c > 0) || !std::isfinite(c)) c = circle_spacing;
    const double scale = Outer / (c * 0.01);
    if (circle_spacing * 0.01 * scale < Outer / Max_Rose_Rings) {
        Devavu_Error("The rose ring spacing gives more than " + std::to_string(Max_Rose_Rings) + " rings.", 0);
        return 0;
    }
    const double r0 = minimum_radius * 5;

    Draw_Frame(r0, scale);
    if (plot_petals) Draw_Petals(s, r0, scale);
    Draw_Mean(s, r0);
    Draw_Title_And_Legend(s);
    return scale;
}

// 7. Rings with their labels, rays and ray labels.
void TRose_Diagram::Draw_Frame(double r0, double scale) const
{
    const auto to_value = [scale](double r) { return r / scale * 100; };
    const double a = circle_spacing * 0.01 * scale;
    std::vector<double> rings;
    double k = std::max(1.0, std::ceil(r0 / a));
    if (k * a < r0) k += 1;
    for (double r = k * a; rings.empty() || r <= 500.05; r += a) rings.push_back(r);
    if (plot_circles) {
        const LType line = Solid(circle_color, 1);
        for (double r : rings) {
            if (full_diagram) {
                TZbObjectFactory::Save_Arc(Zb2D, 0, line, Centre, Centre, r, 0, 360, 1);
            } else {
                TZbObjectFactory::Save_Arc(Zb2D, 0, line, Centre, Centre, r, 270, 360, 1);
                TZbObjectFactory::Save_Arc(Zb2D, 0, line, Centre, Centre, r, 0, 90, 1);
            }
        }
        if (plot_axis_labels) {
            const double step = to_value(a);
            const int decimals = Near_Zero(step - std::round(step)) ? 0 : 1;
            const std::size_t labelled = rings.size() - (omit_outermost_label ? 1 : 0);
            for (std::size_t i = 0; i < labelled; ++i) {
                const double r = rings[i];
                const std::string text = Float_To_Text(to_value(r), decimals);
                const auto label = [&](double x, double y, double direction) {
                    TZbObjectFactory::Save_Txt(Zb2D, 0, x, y, text,
                                               {.Direction = direction,
                                                .Size = axis_label_size,
                                                .Horz_Align = 1,
                                                .Vert_Align = 1,
                                                .Foreground = axis_label_color});
                };
                label(Centre - r, Centre, 0);
                label(Centre, Centre + r, 90);
                label(Centre + r, Centre, 180);
                if (full_diagram) label(Centre, Centre - r, 90);
            }
        }
    }
    if (plot_rays) {
        const LType line = Solid(ray_color, 1);
        const auto ray = [&](double azimuth) {
            TZbObjectFactory::Save_Bolt(Zb2D, 0, line, Centre, Centre, azimuth, r0, Outer);
        };
        if (full_diagram) {
            for (int i = 0; i * ray_spacing < 360; ++i) ray(i * ray_spacing);
        } else {
            for (int i = 0; 270 + i * ray_spacing < 360; ++i) ray(270 + i * ray_spacing);
            for (int i = 0; i * ray_spacing <= 90; ++i) ray(i * ray_spacing);
        }
    }
    if (plot_ray_labels) {
        const Font2d font{"", ray_label_size, ray_label_color, 0};
        for (int i = 0; i * ray_label_spacing < 360; ++i) {
            const double azimuth = i * ray_label_spacing;
            if (!full_diagram && azimuth > 90 && azimuth < 270) continue;
            double x = 0, y = 0;
            Offset_By_Azimuth(Centre, Centre, azimuth, Outer, x, y);
            const int decimals = Near_Zero(azimuth - std::trunc(azimuth)) ? 0 : 1;
            TZbObjectFactory::Save_Callout(Zb2D, 0, x, y, azimuth, ray_label_size * 0.5,
                                           Float_To_Text(azimuth, decimals),
                                           {.Font = font, .Radial = radial_ray_labels});
        }
    }
}

// 8. One petal per sector; the half diagram draws only the northern sectors.
void TRose_Diagram::Draw_Petals(const TRose_Summary& s, double r0, double scale) const
{
    const LType border = Solid(petal_outline_color, petal_outline_thickness);
    const TRose_Bin_Stats none{};
    const TRose_Bin_Stats& st = diagram_type >= 1 && diagram_type <= 4
                                    ? s.Stats[static_cast<std::size_t>(diagram_type - 1)]
                                    : none;
    for (const TRose_Sector& sector : s.Sectors) {
        if (!full_diagram && !((sector.Start >= 0 && sector.End <= 90) || (sector.Start >= 270 && sector.End <= 360)))
            continue;
        if (std::fabs(sector.End - sector.Start) < 0.001) continue;
        const double v = diagram_type >= 1 && diagram_type <= 4 ? Quantity(sector, diagram_type) : 0;
        const double R = v * 0.01 * scale;
        const auto wedge = [&](double inner, double outer, bool fill, TColor color, bool plot_border) {
            TZbObjectFactory::Save_Wedge(Zb2D, 0, Centre, Centre, inner, outer, sector.Start, sector.End,
                                         {.Fill = fill,
                                          .Fill_Color = color,
                                          .Border = plot_border,
                                          .Border_Style = border,
                                          .Pattern_Number = 1,
                                          .Pattern_Size = 3.0});
        };
        switch (petal_fill_style) {
        case 1:
            wedge(r0, R, !transparent_petals, petal_fill_color, true);
            break;
        case 2:
            if (petal_fill_banded) {
                // Bands from the tip inward; the innermost may reach below r0.
                const double band = (Outer - r0) / petal_fill_intervals;
                if (band > 0 && std::isfinite(band)) {
                    double d = R;
                    for (;;) {
                        const double inner = d - band;
                        wedge(inner, d, true, Spectrum_Color((d + inner) / 2, r0, Outer, true), false);
                        if (inner <= r0) break;
                        d = inner;
                    }
                }
                wedge(r0, R, false, 0, true);
            } else {
                wedge(r0, R, true, Spectrum_Color(R, 0, Outer, true), true);
            }
            break;
        case 3: {
            const double value = R / scale * 100;
            TColor color = background_color;
            if (value > st.Mean + 3 * st.Std_Dev)
                color = extremely_anomalous_color;
            else if (value > st.Mean + 2 * st.Std_Dev)
                color = moderately_anomalous_color;
            else if (value > st.Mean + st.Std_Dev)
                color = slightly_anomalous_color;
            wedge(r0, R, true, color, true);
            break;
        }
        default:
            break;
        }
    }
}

// 9. The mean ray and the confidence arc, twice for axial data on the full diagram.
void TRose_Diagram::Draw_Mean(const TRose_Summary& s, double r0) const
{
    double a = s.Vector_Mean;
    if (!full_diagram) {
        if (a > 180) a -= 180;
        if (a > 90) a += 180;
    }
    std::vector<double> directions{a};
    if (full_diagram && bidirectional) directions.push_back(a + 180);
    const LType ray = Solid(mean_ray_color, mean_ray_thickness);
    if (plot_mean_ray) {
        for (double d : directions) {
            if (mean_ray_arrowhead) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                Offset_By_Azimuth(Centre, Centre, d, r0, x1, y1);
                Offset_By_Azimuth(Centre, Centre, d, 525, x2, y2);
                TZbObjectFactory::Save_Arrow(Zb2D, 0, ray, x1, y1, x2, y2, mean_ray_arrowhead_size * 5, true, true);
            } else {
                TZbObjectFactory::Save_Bolt(Zb2D, 0, ray, Centre, Centre, d, r0, 525);
            }
        }
    }
    const double h = s.Standard_Error * Confidence_Z();
    if (!plot_mean_arc) return;
    const LType arc = Solid(mean_arc_color, mean_arc_thickness);
    for (double d : directions) {
        double lo = d - h, hi = d + h;
        Normalize_Azimuth(lo);
        Normalize_Azimuth(hi);
        if (lo > hi) lo -= 360;
        TZbObjectFactory::Save_Arc(Zb2D, 0, arc, Centre, Centre, 525, lo, hi, 1);
        TZbObjectFactory::Save_Bolt(Zb2D, 0, arc, Centre, Centre, lo, 515, 535);
        TZbObjectFactory::Save_Bolt(Zb2D, 0, arc, Centre, Centre, hi, 515, 535);
    }
}

// 10. The title above the legend box (or above the rose) and the statistics table.
void TRose_Diagram::Draw_Title_And_Legend(const TRose_Summary& s) const
{
    Rectangle_Type box{};
    box.X_Min = box.X_Max = 500;
    box.Y_Min = box.Y_Max = 1060;
    if (plot_legend) {
        Zb2D->Update_Header();
        box = Zb2D->Legend_Position(legend_width, legend_height, legend_x_offset, legend_y_offset, false);
    }
    if (plot_title) {
        Rectangle_Type bounds{};
        TZbObjectFactory::Save_Text(
            Zb2D, 0, (box.X_Min + box.X_Max) / 2, box.Y_Max + 2 * title_size, diagram_title, bounds,
            {.Size = title_size * 10, .Horz_Align = 1, .Vert_Align = 2, .Foreground = title_color, .Halo_Color = 0});
    }
    const double half_width = s.Standard_Error * Confidence_Z();
    if (!plot_legend) return;
    TUNITextTableList& rows = Zb2D->TextTableList;
    rows.Clear();
    const auto on_off = [](bool on) { return std::string(on ? "Activated" : "Deactivated"); };
    const bool frequency = rose_type != 2 || Read_Opt_Bool("ROSE", "FREQUENCY_BASED", false);
    rows.Add("Calculation Method:", frequency ? "Frequency" : "Length");
    rows.Add("Class Interval:", Degrees(bin_width, 1));
    if (rose_type == 2) {
        rows.Add("Min.Length Filtering:", on_off(min_length_filter));
        if (min_length_filter) rows.Add("Minimum Length:", Float_To_Text(length_filter_min, 6));
        rows.Add("Max.Length Filtering:", on_off(max_length_filter));
        if (max_length_filter) rows.Add("Maximum Length:", Float_To_Text(length_filter_max, 6));
    }
    rows.Add("Azimuth Filtering:", on_off(Azimuth_Filter_1 || Azimuth_Filter_2));
    if (Azimuth_Filter_1) {
        rows.Add("Minimum Azimuth #1:", Degrees(Azimuth_Filter_min_1, 1));
        rows.Add("Maximum Azimuth #1:", Degrees(Azimuth_Filter_max_1, 1));
    }
    if (Azimuth_Filter_2) {
        rows.Add("Minimum Azimuth #2:", Degrees(Azimuth_Filter_min_2, 1));
        rows.Add("Maximum Azimuth #2:", Degrees(Azimuth_Filter_max_2, 1));
    }
    rows.Add("Data Type:", bidirectional ? "Bidirectional" : "Unidirectional");
    if (rotate_data) rows.Add("Rotation Amount:", Degrees(rotation_amount, 1));
    rows.Add("Population:", Int64_To_Grouped_Text(static_cast<std::int64_t>(s.Filtered.size())));
    rows.Add("Total Length of All Lineations:", Float_To_Text(s.Total_Length, 2));
    const char* labels[4][3] = {
        {"Maximum Bin Population:", "Mean Bin Population:", "Standard Deviation of Bin Population:"},
        {"Maximum Bin Population (%):", "Mean Bin Population (%):", "Standard Deviation of Bin Population (%):"},
        {"Maximum Bin Length:", "Mean Bin Length:", "Standard Deviation of Bin Lengths:"},
        {"Maximum Bin Length (%):", "Mean Bin Length (%):", "Standard Deviation of Bin Lengths (%):"}};
    for (std::size_t q = 0; q < 4; ++q) {
        rows.Add(labels[q][0], Float_To_Text(s.Stats[q].Maximum, 2));
        rows.Add(labels[q][1], Float_To_Text(s.Stats[q].Mean, 2));
        rows.Add(labels[q][2], Float_To_Text(s.Stats[q].Std_Dev, 2));
    }
    rows.Add("Vector Mean:", Degrees(s.Vector_Mean, 1));
    if (bidirectional) rows.Add("", Degrees(s.Vector_Mean + 180, 2));
    rows.Add("Confidence Interval:", Degrees(half_width, 1));
    rows.Add("", "( " + Int_To_Text(expected_confidence) + " Percent )");
    rows.Add("R-mag:", Float_To_Text(s.R_Mag, 2));
    TZbObjectFactory::Save_Text_Table(Zb2D, 0, box.X_Min, box.Y_Min, box.X_Max, box.Y_Max,
                                      {.Plot_Border = legend_plot_border,
                                       .Border_Style = legend_border_ltype,
                                       .Plot_Title = legend_plot_title,
                                       .Title = legend_title,
                                       .Title_Color = legend_title_color,
                                       .Plot_Horizontal_Dividers = legend_plot_hor_dividers,
                                       .Horizontal_Divider_Style = legend_hor_divider_ltype,
                                       .Plot_Vertical_Dividers = legend_plot_vert_divider,
                                       .Vertical_Divider_Style = legend_vert_divider_ltype,
                                       .Left_Justification = legend_left_justification,
                                       .Left_Color = legend_left_color,
                                       .Right_Justification = legend_right_justification,
                                       .Right_Color = legend_right_color});
}
