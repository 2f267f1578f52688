/*
 * Draws the whole residual diagram in one call to Process. The sample circles and the legend go
 * straight onto the caller's document. The inset, the histogram and the statistics are drawn on
 * temporary documents and rescaled into rectangles above the map. Those rectangles come from the
 * extents measured after the legend, so the map stages must run first. The inset also has to
 * precede the statistics, which print its correlation coefficient. Configure_Inset and
 * Configure_Histogram set up the two borrowed engines in code.
 */
#include "compilers/common/ResGram.h"

#include "compilers/common/Histogram.h"
#include "compilers/common/Scattergram.h"
#include "core/Conversions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor Black = 0, White = 16777215, Red = 255, Blue = 16711680;
constexpr int Circle_Symbol = 14;

// Packs three channels with red in the lowest byte, rounding and clamping to 0 .. 255 first, so
// that a ramp value slightly out of range cannot spill into the next channel. RGB(0, 0, 255) gives
// 255 << 16 = 16711680, the Blue above.
TColor RGB(double r, double g, double b)
{
    auto byte = [](double v) { return static_cast<TColor>(std::clamp(static_cast<long>(std::lround(v)), 0L, 255L)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

LType Line(TColor Color, std::int32_t Width, TPenStyle Style = psSolid)
{
    LType l = Default_LType;
    l.Style = Style;
    l.Width = Width;
    l.Color = Color;
    l.WavAmp = 0;
    return l;
}

Rectangle_Type Rect(double x_min, double y_min, double x_max, double y_max)
{
    Rectangle_Type r{};
    r.X_Min = x_min;
    r.Y_Min = y_min;
    r.X_Max = x_max;
    r.Y_Max = y_max;
    return r;
}

void Frame(Zb2D_Object* Doc, const Rectangle_Type& R) { TZbObjectFactory::Save_Rectangle(Doc, 0, Default_LType, R); }

Rectangle_Type Extents(Zb2D_Object* Doc)
{
    Rectangle_Type r{};
    Doc->GetExtents(r.X_Min, r.Y_Min, r.X_Max, r.Y_Max);
    return r;
}

// The extents widened by 1 % of their width and height on every side.
Rectangle_Type Widened_Extents(Zb2D_Object* Doc)
{
    const Rectangle_Type e = Extents(Doc);
    const double dx = 0.01 * (e.X_Max - e.X_Min), dy = 0.01 * (e.Y_Max - e.Y_Min);
    return Rect(e.X_Min - dx, e.Y_Min - dy, e.X_Max + dx, e.Y_Max + dy);
}

void Text(Zb2D_Object* Doc, double x, double y, double size, const std::string& text)
{
    Rectangle_Type bounds{};
    TZbObjectFactory::Save_Text(Doc, 0, x, y, text, bounds, {.Size = size, .Vert_Align = 2, .Halo_Color = 0});
}

// A residual circle (or legend row) for t: sized between r_min and r_max, ramp-coloured.
void Circle(Zb2D_Object* Doc, double x, double y, double t, double r_min, double r_max)
{
    // Linear in t: with r_min 10 and r_max 100, t = 0.5 gives size 55. The map and the legend both
    // come through here, which keeps their sizes and colours comparable.
    const double size = r_min + t * (r_max - r_min);
    TZbObjectFactory::Save_Symbol(Doc, 0, Line(TResGram::Ramp_Color(t), t > 0.5 ? 2 : 1), x, y, Circle_Symbol, size,
                                  size, 0, true);
}

// Scales a finished temporary drawing into its rectangle and adds it to the target. An empty part,
// or one whose Rescale reports failure, is left out silently and the diagram goes on without that
// panel.
void Fill_And_Append(Zb2D_Object* Target, Zb2D_Object& Part, const Rectangle_Type& Into)
{
    if (Part.Count() > 0 && Part.Rescale(Into)) Target->Append(Part);
}

std::string Fixed3(double v) { return Format_Float_Mask("0.000", v, User_Format); }

// The scattergram inset as the residual diagram wants it, whatever its own section says.
void Configure_Inset(TScattergram_Compiler& S)
{
    // These assignments replace values that the scattergram's constructor has read from its
    // section, so this must run after construction and before Finalize.
    S.Ignore_Datasheet = true;
    S.north_axis.title.caption = "Observed vs Predicted";
    S.west_axis.title.caption = "Predicted";
    S.south_axis.title.caption = "Observed";
    S.east_axis.title.caption.clear();
    // Font sizes are percentages of the diagram width: Draw_Axes turns 2 into 5 * 2 / 100 = 0.1
    // for the width of 5 set below.
    S.Y_Label_Font = Font2d{"Arial", 2, Black, 180};
    S.X_Title_Font = Font2d{"Arial", 3, Black, 90};
    S.Date_Mode = false;
    S.scat_log_x = S.scat_log_y = false;
    S.scat_connect_points = false;
    S.scat_plot_smoothed_curve = false;
    S.scat_plot_polynomial = false;
    S.scat_show_regression_report = false;
    S.scat_show_polynomial_report = false;
    S.scat_x_ascend = S.scat_y_ascend = true;
    S.scat_plot_regression = true;
    S.scat_regression_ltype = Line(Blue, 1);
    for (axis_type* a : {&S.west_axis, &S.east_axis, &S.south_axis, &S.north_axis}) {
        a->tick.include = true;
        a->tick.lab.include = true;
    }
    S.X_Tick_Height = 1;
    S.Y_Tick_Width = 1;
    S.Y_Decimals_Automatic = true;
    S.scat_plot_major_horizontals = S.scat_plot_major_verticals = true;
    S.scat_plot_minor_horizontals = S.scat_plot_minor_verticals = true;
    S.scat_major_horizontal_ltype = S.scat_major_vertical_ltype = Line(Black, 1, psDash);
    S.scat_minor_horizontal_ltype = S.scat_minor_vertical_ltype = Line(Black, 1, psDot);
    // A square plot, to suit the square rectangle it is rescaled into.
    S.scat_diagram_width = 5;
    S.scat_diagram_height = 5;
    S.scat_manual_range = false;
    S.include_symbols = true;
    S.include_labels = false;
}

// The symbol map's uniform symbol as a red symbol 14 of fixed size 1 while it lives; the
// earlier values are written back however the inset's drawing ends.
class TUniform_Symbol_Override {
public:
    // The earlier values are read in the initialiser list, before the body overwrites the same
    // keys; with the order reversed the destructor would write back the override itself.
    TUniform_Symbol_Override()
        : old_symbol(Read_Opt_Symbol(M, "UNISYM_SYMBOL")), old_fixed(Read_Opt_Bool(M, "UNISYM_FIXED", false)),
          old_size(Read_Opt_Float(M, "UNISYM_FIXED_SIZE", 0))
    {
        Write(Symbol_Rec{Circle_Symbol, Red}, true, 1.0);
    }
    ~TUniform_Symbol_Override() { Write(old_symbol, old_fixed, old_size); }
    // A copy would write the earlier values back a second time when destroyed, perhaps while the
    // override is still wanted.
    TUniform_Symbol_Override(const TUniform_Symbol_Override&) = delete;
    TUniform_Symbol_Override& operator=(const TUniform_Symbol_Override&) = delete;

private:
    static void Write(const Symbol_Rec& symbol, bool fixed, double size)
    {
        Write_Opt_Symbol(nullptr, M, "UNISYM_SYMBOL", symbol);
        Write_Opt_Bool(nullptr, M, "UNISYM_FIXED", fixed);
        Write_Opt_Double(nullptr, M, "UNISYM_FIXED_SIZE", size);
    }
    static inline const std::string M = "SYMAP";
    Symbol_Rec old_symbol;
    bool old_fixed;
    double old_size;
};

// H keeps a pointer to Residuals, so the list must outlive H's processing. It must not be empty
// either, because the smallest and largest elements are dereferenced; Process has turned away an
// empty sample list by then.
void Configure_Histogram(THistogram& H, const TValue_List& Residuals)
{
    H.DataList = &Residuals;
    H.min_filter = H.max_filter = false;
    H.X_Scale_Type = 0;
    const auto [lo, hi] = std::minmax_element(Residuals.begin(), Residuals.end());
    // Equal residuals have no range from which to derive a bin width, so a manual one is set: a
    // tenth of the value but at least 1. Residuals of 40 give 4, residuals of 3 give 1.
    if (*lo == *hi) {
        H.Linear_Automatic = false;
        H.Linear_Manual_Width = std::max(1.0, 0.1 * std::fabs(*lo));
    } else {
        H.Linear_Automatic = true;
    }
    H.Linear_Divisor = 10;
    H.Logarithmic_Automatic = false;
    H.primary_title = "Residuals (%)";
    H.secondary_title.clear();
    H.plot_statistics = true;
    H.plot_x_axis_labels = H.plot_y_axis_labels = true;
    H.x_axis_font = Font2d{"Arial", 2, Black, 90};
    H.y_axis_font = Font2d{"Arial", 2, Black, 90};
    H.percent = true;
    H.color_scheme = 2;
    H.background_color = Blue;
    H.slight_color = 32768;
    H.moderate_color = 65535;
    H.strong_color = Red;
    H.confirm_range = false;
    H.fixed_size_ratio = false;
    H.width_height_ratio = 1.0;
    H.Statistical_Legend = false;
    for (THistogram::TThreshold& t : H.Threshold) t.Plot = false;
}

}  // namespace

// Two linear halves that meet at pure green. t = 0 gives (0, 0, 255), t = 0.25 about (0, 128,
// 128), t = 0.5 gives (0, 255, 0) from the second half, and t = 1 gives (255, 0, 0).
TColor TResGram::Ramp_Color(double t)
{
    if (t < 0.5) return RGB(0, 510 * t, 255 - 510 * t);
    const double u = 510 * (t - 0.5);
    return RGB(u, 255 - u, 0);
}

// Needs two passes, as the deviation is taken about the mean found in the first. Residuals -1 and
// 3 give MBE 1, MAE 2, RMSE sqrt(5) = 2.236 and standard deviation 2. An empty list returns zeros
// before any division by N.
TResGram_Statistics TResGram::Statistics(const std::vector<TSample>& Samples)
{
    TResGram_Statistics s;
    s.N = static_cast<int>(Samples.size());
    if (s.N == 0) return s;
    double sum = 0, abs_sum = 0, sq_sum = 0;
    s.Min = s.Max = Samples.front().R;
    for (const TSample& p : Samples) {
        sum += p.R;
        abs_sum += std::fabs(p.R);
        sq_sum += p.R * p.R;
        s.Min = std::min(s.Min, p.R);
        s.Max = std::max(s.Max, p.R);
    }
    s.MBE = sum / s.N;
    s.MAE = abs_sum / s.N;
    s.RMSE = std::sqrt(sq_sum / s.N);
    double dev = 0;
    for (const TSample& p : Samples) dev += (p.R - s.MBE) * (p.R - s.MBE);
    s.Standard_Deviation = std::sqrt(dev / s.N);
    return s;
}

// Refuses a null document or an empty list before drawing. A failed inset is tolerated: its
// rectangle stays blank and the correlation prints as 0. A failed histogram ends the call at once,
// without the statistics and the outer frame.
bool TResGram::Process(const std::string& Title, const std::vector<TSample>& Samples, Zb2D_Object* Zb2D)
{
    if (!Zb2D || Samples.empty()) return false;

    // 1. ranges
    double x_min = 1e27, x_max = -1e27, y_min = 1e27, y_max = -1e27, a_min = 1e27, a_max = -1e27;
    for (const TSample& s : Samples) {
        x_min = std::min(x_min, s.X), x_max = std::max(x_max, s.X);
        y_min = std::min(y_min, s.Y), y_max = std::max(y_max, s.Y);
        a_min = std::min(a_min, std::fabs(s.R)), a_max = std::max(a_max, std::fabs(s.R));
    }

    // 2. residual map
    const double S = std::max(x_max - x_min, y_max - y_min);
    // Circle sizes follow the longer side of the sampled area, so they suit any coordinate units:
    // an area 1000 by 400 gives sizes from 10 to 100.
    const double r_min = 0.01 * S, r_max = 0.1 * S;
    for (const TSample& s : Samples) {
        // Normalises the magnitude, ignoring the sign: with a_min 2 and a_max 10 a residual of -6
        // gives (6 - 2) / 8 = 0.5. Equal magnitudes would divide zero by zero and take the middle
        // of the ramp instead.
        const double t = a_max == a_min ? 0.5 : (std::fabs(s.R) - a_min) / (a_max - a_min);
        Circle(Zb2D, s.X, s.Y, t, r_min, r_max);
    }
    // Measured after the circles and before the legend, so the frame encloses the map alone and
    // the legend can be placed to its right.
    Rectangle_Type e = Extents(Zb2D);
    Frame(Zb2D, e);

    // 3. legend
    {
        const double W = e.X_Max - e.X_Min;
        // Ten rows have nine gaps, which share 80 % of the map height. For a height of 90 the step
        // is 8, and the rows run from 9.6 to 81.6 below the top edge.
        const double x_L = e.X_Max + 0.05 * W, step = 0.8 * (e.Y_Max - e.Y_Min) / 9;
        Text(Zb2D, x_L - 7.8, e.Y_Max - 0.3 * step, 9, "Legend");
        for (int i = 0; i <= 9; ++i) {
            // The top row has t = 1, the largest magnitude, and the last t = 0, the smallest. With
            // magnitudes from 1 to 10 the labels read 10.00, 9.00 and so on down to 1.00.
            const double t = (9 - i) / 9.0, y = e.Y_Max - 1.2 * step - i * step;
            Circle(Zb2D, x_L, y, t, r_min, r_max);
            Text(Zb2D, x_L + 0.04 * W, y, 6, Format_Float_Mask("0.00", a_min + t * (a_max - a_min), User_Format));
        }
    }

    // 4. layout
    e = Extents(Zb2D);
    // W and H now include the legend, as the panels above span the full width of map and legend
    // together.
    const double W = e.X_Max - e.X_Min, H = e.Y_Max - e.Y_Min;
    const Rectangle_Type inset = Rect(e.X_Min, e.Y_Max + 0.01 * H, e.X_Min + W / 2, e.Y_Max + 0.01 * H + W / 2);
    // The right half is split at 60 % of the inset's height. With W = 200 and H = 100 the inset is
    // 100 high, the histogram 59, and the border starts after a gap of 1 and takes the remaining
    // 40, ending level with the inset.
    const Rectangle_Type histogram =
        Rect(inset.X_Max + 0.01 * W, inset.Y_Min, e.X_Max, inset.Y_Min + 0.6 * (W / 2) - 0.01 * H);
    const Rectangle_Type border = Rect(histogram.X_Min, histogram.Y_Max + 0.01 * H, histogram.X_Max, inset.Y_Max);
    const Rectangle_Type text_area =
        Rect(border.X_Min + 0.01 * W, border.Y_Min + 0.01 * H, border.X_Max - 0.01 * W, border.Y_Max - 0.01 * H);

    // 5. observed against predicted
    double correlation = 0;
    {
        Zb2D_Object doc(zbChart);
        TScattergram_Compiler scattergram(0, GatorGrid, false);
        Configure_Inset(scattergram);
        scattergram.Zb2D = &doc;
        // The particles are loaded by hand and Finalize is called directly; ProcessMe would empty
        // them again.
        scattergram.Particles.Initialize(XYZ_Particles);
        for (std::size_t i = 0; i < Samples.size(); ++i)
            scattergram.Particles.Add_XYZ(static_cast<std::int32_t>(i), Samples[i].O, Samples[i].P, Samples[i].R);
        bool drawn = false;
        {
            // Lives just for the inner block, so the symbol settings are back in place before the
            // result is examined.
            TUniform_Symbol_Override red_circles;
            drawn = scattergram.Finalize();
        }
        if (drawn) {
            correlation = scattergram.correlation;
            // The frame is added before rescaling and so shrinks along with the inset.
            Frame(&doc, Widened_Extents(&doc));
            Fill_And_Append(Zb2D, doc, inset);
        }
    }

    // 6. residual histogram
    {
        // Declared before the builder that points at it, and therefore destroyed after it.
        TValue_List residuals;
        residuals.reserve(Samples.size());
        for (const TSample& s : Samples) residuals.push_back(s.R);
        Zb2D_Object doc(zbChart);
        THistogram builder;
        Configure_Histogram(builder, residuals);
        builder.plt = &doc;
        if (!builder.Process()) return false;
        Fill_And_Append(Zb2D, doc, histogram);
    }

    // 7. statistics
    {
        const TResGram_Statistics st = Statistics(Samples);
        const std::vector<std::string> lines = {
            "Solid Name = " + Title,
            "Mean Bias Error (MBE) = " + Fixed3(st.MBE),
            "Mean Absolute Error (MAE) = " + Fixed3(st.MAE),
            "Root Mean Square Error (RMSE) = " + Fixed3(st.RMSE),
            "Standard Deviation = " + Fixed3(st.Standard_Deviation),
            "Minimum Residual = " + Fixed3(st.Min),
            "Maximum Residual = " + Fixed3(st.Max),
            "Linear Regression Correlation = " + Fixed3(correlation),
            "Population = " + std::to_string(st.N),
        };
        Zb2D_Object doc(zbChart);
        // Lines run downwards from y = 0. Rescaling fits the block to text_area, so what counts
        // here is the ratio of text size H / 48 to line spacing H / 40.
        for (std::size_t i = 0; i < lines.size(); ++i)
            Text(&doc, 0, -static_cast<double>(i) * H / 40, H / 48, lines[i]);
        Fill_And_Append(Zb2D, doc, text_area);
        Frame(Zb2D, border);
    }

    // 8. the whole
    Frame(Zb2D, Widened_Extents(Zb2D));
    return true;
}
