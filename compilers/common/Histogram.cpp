/*
 * Sorts values into bins and draws them as a histogram on a linear, logarithmic or user-binned
 * axis. The THistogram constructor reads the options, the caller sets DataList and plt and may
 * overwrite fields, and Process computes statistics, settles the bin width and calls the linear or
 * the logarithmic plot. Both plots draw in axis units, values or decades, with font sizes and
 * ticks as fractions of the axis length; resizing and the legend come afterwards. Values come from
 * a datasheet column, a grid, or several columns drawn as separate panes of one document.
 */
#include "compilers/common/Histogram.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/Extract_Column.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Stats.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "plot2d/Zb_Project_Tables.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

namespace {

const std::string H = "HISTOGRAM";
constexpr std::int64_t Layer = 0;
constexpr TColor White = 0xFFFFFF;

// Current_Logger must be set before any routine here reports.
void Say(const std::string& line) { Current_Logger->Add(line); }

THistogram_Range_Dialog& Range_Dialog_Slot()
{
    // A function-local static is built on first use, so the dialog can be installed even while
    // other static objects are still being initialized.
    static THistogram_Range_Dialog dialog;
    return dialog;
}

// Minor and major label steps of the count axis by its rounded maximum.
void Count_Intervals(double max_count, double& minor, double& major)
{
    const long long m = std::llround(max_count);
    struct Row {
        long long upto;
        double minor, major;
    } rows[] = {{5, 1, 1},         {10, 1, 2},        {25, 1, 5},          {100, 1, 10},        {250, 5, 20},
                {500, 5, 25},      {1000, 10, 100},   {2500, 20, 200},     {10000, 50, 500},    {50000, 100, 1000},
                {100000, 500, 5000}, {500000, 5000, 10000}, {1000000, 10000, 50000}};
    minor = 50;
    major = 500;
    if (m < 1) return;
    // The rows must stay in ascending order, because the first one that reaches m wins: a maximum
    // of 120 passes the 100 row and takes the 250 row, with ticks every 5 and labels every 20.
    for (const Row& r : rows)
        if (m <= r.upto) {
            minor = r.minor;
            major = r.major;
            return;
        }
}

class TPlot {
public:
    TPlot(Zb2D_Object& d) : doc(d) {}
    void Line(const LType& l, double x1, double y1, double x2, double y2)
    {
        TZbObjectFactory::Save_Line(&doc, Layer, l, x1, y1, x2, y2, true);
    }
    Rectangle_Type Text(double x, double y, double angle, double size, int h, int v, TColor c, bool opaque,
                        const std::string& t)
    {
        Rectangle_Type r{};
        TZbObjectFactory::Save_Text(
            &doc, Layer, x, y, t, r,
            {.Direction = angle, .Size = size, .Horz_Align = h, .Vert_Align = v, .Foreground = c, .Opaque = opaque});
        // The rectangle that Save_Text fills in lets the statistics marks stack a caption above
        // the number just drawn.
        return r;
    }
    Zb2D_Object& doc;
};


// The count-axis maximum: the fullest bin (a fraction of N with percent), or the manual scale.
double Max_Count(int fullest, double n, const THistogram& h)
{
    // With percent, heights are fractions of n: a fullest bin of 30 among 120 values gives 0.25. n
    // is the size of the whole value list, including values that fall in no bin.
    double max_count = h.percent ? fullest / n : fullest;
    if (!Read_Opt_Bool(H, "AUTO_Y_SCALE", false)) {
        // A manual maximum that is not positive would give no scale: the automatic one stands.
        const double manual = Read_Opt_Float(H, "MANUAL_Y_SCALE", 0.0);
        // The manual percentage is typed as a whole number but used as a fraction, so 40 becomes
        // 0.4.
        if (manual > 0) max_count = h.percent ? manual / 100 : manual;
    }
    // Nothing counted: the axes of a count of one.
    if (!(max_count > 0)) max_count = h.percent ? 1.0 / std::max(n, 1.0) : 1;
    return max_count;
}

// The drawing height of one count (the tallest column half the axis length), the tick length
// and the top of the tallest column.
struct TColumn_Scale {
    double Max_Count, Scale, Tick, Top;
};
TColumn_Scale Column_Scale(const std::vector<THistogram_Bin>& bins, double n, double range, const THistogram& h)
{
    int fullest = 0;
    for (const THistogram_Bin& b : bins) fullest = std::max(fullest, b.Count);
    const double max_count = Max_Count(fullest, n, h);
    // Max_Count answers a positive number in every case, so the division holds. A maximum of 20 on
    // an axis 100 long gives 2.5 units per count, a tick of 0.5 and a top of 50.
    const double scale = range / max_count * 0.5;
    return {max_count, scale, range * 0.005, max_count * scale};
}

// The count labels on both sides of the columns, at xl and xr.
void Count_Axis(TPlot& p, double xl, double xr, double max_count, double scale, double tick, double range,
                const THistogram& h)
{
    Say("Annotating y-axis ...");
    const LType dl = Default_LType;
    const double size = h.y_axis_font.size / 100 * range;
    double minor = 0, major = 0;
    // Percentages are fractions below or around 1, which the table of whole counts cannot serve.
    if (h.percent)
        Nice_Tick_Intervals(0, max_count, 50, minor, major);
    else
        Count_Intervals(max_count, minor, major);
    p.Line(dl, xl, 0, xl, max_count * scale);
    p.Line(dl, xr, 0, xr, max_count * scale);
    LType yl{};
    yl.SetLine(h.y_axis_font.color, 1, psSolid, 0);
    // A step of 0 would make this loop endless. The slack in the end test keeps the last tick in
    // spite of the running sum: three steps of 0.1 add up to 0.30000000000000004, just past a
    // maximum of 0.3.
    if (minor > 0)
        for (double c = 0; c <= max_count * (1 + 1e-12); c += minor) {
            p.Line(yl, xl - tick, c * scale, xl, c * scale);
            p.Line(yl, xr, c * scale, xr + tick, c * scale);
        }
    if (major > 0)
        for (double c = 0; c <= max_count * (1 + 1e-12); c += major) {
            p.Line(yl, xl - 1.5 * tick, c * scale, xl, c * scale);
            p.Line(yl, xr, c * scale, xr + 1.5 * tick, c * scale);
            const std::string label = h.percent ? Float_To_Text(c * 100, 2) : Int64_To_Grouped_Text(std::llround(c));
            p.Text(xl - 2 * tick, c * scale, 90, size, 2, 1, h.y_axis_font.color, false, label);
            p.Text(xr + 2 * tick, c * scale, 90, size, 0, 1, h.y_axis_font.color, false, label);
        }
}

// The anomaly-class colour of a bin's middle value m.
TColor Class_Color(double m, double mean, double sd, const THistogram& h)
{
    // The widest limits are tested first, so each later test sees just the values nearer the mean.
    // With mean 10 and deviation 2, a middle of 15 is within 16 but above 14 and gets the moderate
    // colour. A value on a lower limit belongs to the outer class, one on an upper limit to the
    // inner class.
    if (m <= mean - 3 * sd || m > mean + 3 * sd) return h.strong_color;
    if (m <= mean - 2 * sd || m > mean + 2 * sd) return h.moderate_color;
    if (m <= mean - sd || m > mean + sd) return h.slight_color;
    return h.background_color;
}

void Column(Zb2D_Object& plt, double x0, double x1, double y, TColor c)
{
    // The outline is passed through the document's own XyList, so points left from an earlier
    // shape must be cleared first. The path runs up the left side, across the top and down the
    // right side to the baseline.
    plt.XyList.Clear();
    plt.XyList.Add(xy_type{x0, 0});
    plt.XyList.Add(xy_type{x0, y});
    plt.XyList.Add(xy_type{x1, y});
    plt.XyList.Add(xy_type{x1, 0});
    TZbObjectFactory::Save_Polyfill(
        &plt, Layer, {.Fill = true, .Fill_Color = c, .Border = true, .Pattern_Number = 1, .Pattern_Size = 1});
}

// A class bracket over [a, b] in drawing X, with its caption inside when it fits.
void Bracket(TPlot& p, double a, double b, double y, double tick, double size, const char* caption,
             const THistogram& h)
{
    const LType dl = Default_LType;
    p.Line(dl, a, y, b, y);
    p.Line(dl, a, y, a + tick, y + tick);
    p.Line(dl, a, y, a + tick, y - tick);
    p.Line(dl, b, y, b - tick, y + tick);
    p.Line(dl, b, y, b - tick, y - tick);
    // The caption is measured at the size and angle it would be drawn with. If it is wider than
    // the bracket it is turned and lifted four text sizes, so that it does not run into the
    // neighbouring classes.
    const Rectangle_Type m =
        Text_Bounding_Rectangle(size, h.statistics_font.name, 90, 1, 1, caption, {(a + b) / 2, y}, 1);
    if (m.X_Max - m.X_Min <= b - a)
        p.Text((a + b) / 2, y, 90, size, 1, 1, h.statistics_font.color, true, caption);
    else
        p.Text((a + b) / 2, y + 4 * size, 0, size, 0, 1, h.statistics_font.color, true, caption);
}

// The eight class spans (low end, high end, caption, height factor) between the axis ends.
std::vector<std::tuple<double, double, const char*, double>> Class_Spans(double mean, double sd, double axis_lo,
                                                                          double axis_hi)
{
    // The factor 1.5 lifts the standard deviation span above the row of classes at 0.5. An outer
    // span comes back reversed when the axis ends within three deviations: with mean 10, deviation
    // 2 and an axis from 5, the first class runs from 5 to 4. Callers have to drop such spans and
    // clip the others.
    return {{mean, mean + sd, "Standard Deviation", 1.5},     {axis_lo, mean - 3 * sd, "Strongly Anomalous", 0.5},
            {mean - 3 * sd, mean - 2 * sd, "Anomalous", 0.5}, {mean - 2 * sd, mean - sd, "Slightly Anomalous", 0.5},
            {mean - sd, mean + sd, "Background", 0.5},        {mean + sd, mean + 2 * sd, "Slightly Anomalous", 0.5},
            {mean + 2 * sd, mean + 3 * sd, "Anomalous", 0.5}, {mean + 3 * sd, axis_hi, "Strongly Anomalous", 0.5}};
}

// The threshold lines whose value At places on the axis (false: not drawn).
void Threshold_Lines(TPlot& p, double top, double range, const THistogram& h,
                     const std::function<bool(double t, double& x)>& At)
{
    for (const THistogram::TThreshold& t : h.Threshold) {
        double x = 0;
        // At is asked after the Plot switch, and x counts just when it answers true.
        if (!t.Plot || !At(t.Value, x)) continue;
        p.Line(t.Ltype, x, 0, x, top);
        p.Text(x, top / 2, 0, range * t.Font.size * 0.01, 1, 1, t.Font.color, t.Opaque, t.Caption);
    }
}

// The bin width: the deviation over the divisor, or the manual width; false after the warning.
bool Bin_Width(bool automatic, int divisor, double manual, double sd, const std::string& scale, double& width)
{
    if (automatic) {
        if (divisor < 1) {
            Say("Warning: The automatic " + scale + " histogram divisor must be greater than 0.");
            return false;
        }
        // A deviation of 12 with a divisor of 4 gives bins 3 wide.
        width = sd / divisor;
    } else {
        width = manual;
    }
    // This one test stops a manual width of 0 or less, a deviation of 0 and a width that is not a
    // number, before anything divides by the width.
    if (width > 0) return true;
    Say("Warning: The histogram bin width must be greater than 0.");
    return false;
}

// A quotient within a few ulps of a whole number is that number: values on the width's own
// decimal grid (0.3 / 0.1 is 2.9999999999999996) belong to the bin that starts at them.
bool Near_Whole(double q, double& n)
{
    n = std::round(q);
    // The tolerance grows with q, as rounding errors do, and the lower bound of 1 keeps it from
    // vanishing for quotients near 0. n is set even when the answer is false, so it may be used
    // just after true.
    return std::fabs(q - n) <= 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(q));
}
double Grid_Floor(double q)
{
    double n = 0;
    return Near_Whole(q, n) ? n : std::floor(q);
}
double Grid_Ceil(double q)
{
    double n = 0;
    // A quotient of 3.0000000000000004 gives 3, where a plain ceil would add a fourth, empty bin.
    return Near_Whole(q, n) ? n : std::ceil(q);
}

// Bins of one width over lo .. hi, both ends snapped outward to multiples of the width: the
// multiple the first bin starts at and the number of bins (a double, since a slip of the width
// can make it astronomical).
struct TBin_Span {
    double First, Count;
};
TBin_Span Linear_Bin_Span(double lo, double hi, double width)
{
    // For 2.3 to 9.1 with width 2 the quotients 1.15 and 4.55 become 1 and 5: first is 1 and there
    // are 4 bins, covering 2 to 10. A reversed range gives a count of 0 instead of a negative one.
    const double first = Grid_Floor(lo / width);
    return {first, std::max(0.0, Grid_Ceil(hi / width) - first)};
}

// The bin of position q (in widths), counted from the bin at position first, among count bins;
// a position a few ulps past the end belongs to the last bin.
std::size_t Bin_Index(double q, double first, std::size_t count)
{
    // count must be at least 1, since count - 1 is unsigned; both callers return early when there
    // are no bins. The clamp also pulls in positions far outside, so callers must reject values
    // off the axis before asking.
    const double k = std::clamp(Grid_Floor(q) - first, 0.0, static_cast<double>(count - 1));
    return static_cast<std::size_t>(k);
}

// False, after an error naming the width and the range, when the bins would be too many to draw.
bool Bin_Count_Sane(double count, double width, double lo, double hi, const char* unit)
{
    // Written as a test for the allowed case, so that a count that is not a number ends in the
    // error as well.
    if (count <= Histogram_Max_Bins) return true;
    const auto text = [](double v) { return Float_To_General_Text(v, User_Format); };
    Say("Error: A histogram bin width of " + text(width) + unit + " over the range " + text(lo) + " to " + text(hi) +
        " makes " + text(std::round(count)) + " bins; at most " + std::to_string(Histogram_Max_Bins) +
        " can be drawn. Choose a wider bin.");
    return false;
}

}  // namespace

THistogram_Range_Dialog Set_Histogram_Range_Dialog(THistogram_Range_Dialog Dialog)
{
    // The previous dialog is handed back, so a caller can put it back afterwards.
    return std::exchange(Range_Dialog_Slot(), std::move(Dialog));
}

bool Confirm_Histogram_Range(double& lo, double& hi, double& width)
{
    const THistogram_Range_Dialog& window = Range_Dialog_Slot();
    // The installed window is used in interactive runs; in batch mode, with a responder or without
    // windows, the plain question below is asked, which can accept or refuse the range but not
    // change it.
    if (window && !Dialog_Batch_Mode() && !Dialog_Responder() && Dialog_Windows_Available()) {
        // The window edits copies, so cancelling leaves the caller's range and width as they were.
        double a = lo, b = hi, w = width;
        if (!window(a, b, w)) return false;
        lo = a;
        hi = b;
        width = w;
        return true;
    }
    TDialogQuestion q;
    q.DlgType = mtConfirmation;
    q.Caption = "Set Histogram Range";
    q.Text = "Minimum: " + Float_To_Text(lo, 6) + "\nMaximum: " + Float_To_Text(hi, 6) +
             "\nBin Size: " + Float_To_Text(width, 6);
    q.Buttons = mbOKCancel;
    q.DefaultResult = mrOk;
    // An unattended run accepts the computed range and goes on.
    q.BatchResult = mrOk;
    return Ask_Dialog(q).ModalResult == mrOk;
}

THistogram::THistogram()
{
    // Options are read once, at construction; later changes to the settings do not reach this
    // object, while fields assigned after this point and before Process do take effect. The
    // fallback of 0 for divisors and widths means that an unset option ends in the warning of
    // Bin_Width.
    min_filter = Read_Opt_Bool("UNIVARIATE", "MIN_FILTER", false);
    min_cutoff = Read_Opt_Float("UNIVARIATE", "MIN_FILTER_CUTOFF", 0.0);
    max_filter = Read_Opt_Bool("UNIVARIATE", "MAX_FILTER", false);
    max_cutoff = Read_Opt_Float("UNIVARIATE", "MAX_FILTER_CUTOFF", 0.0);
    X_Scale_Type = Read_Opt_Int(H, "X_SCALE_TYPE", 0);
    Linear_Automatic = Read_Opt_Bool(H, "LINEAR_AUTOMATIC", false);
    Linear_Divisor = Read_Opt_Int(H, "LINEAR_DIVISOR", 0);
    Linear_Manual_Width = Read_Opt_Float(H, "LINEAR_MANUAL_WIDTH", 0.0);
    Logarithmic_Automatic = Read_Opt_Bool(H, "LOGARITHMIC_AUTOMATIC", false);
    Logarithmic_Divisor = Read_Opt_Int(H, "LOGARITHMIC_DIVISOR", 0);
    Logarithmic_Manual_Width = Read_Opt_Float(H, "LOGARITHMIC_MANUAL_WIDTH", 0.0);
    Logarithmic_SciNot = Read_Opt_Bool(H, "LOGARITHMIC_SCINOT", false);
    primary_title = Read_Opt_String(H, "PRIMARY_TITLE", "");
    primary_title_font = Read_Opt_Font2d(H, "PRIMARY_TITLE_FONT");
    secondary_title = Read_Opt_String(H, "SECONDARY_TITLE", "");
    secondary_title_font = Read_Opt_Font2d(H, "SECONDARY_TITLE_FONT");
    plot_statistics = Read_Opt_Bool(H, "PLOT_STATISTICS", false);
    statistics_font = Read_Opt_Font2d(H, "STATISTICS_FONT");
    plot_x_axis_labels = Read_Opt_Bool(H, "PLOT_X_AXIS_LABELS", false);
    x_axis_font = Read_Opt_Font2d(H, "X_AXIS_FONT");
    plot_y_axis_labels = Read_Opt_Bool(H, "PLOT_Y_AXIS_LABELS", false);
    y_axis_font = Read_Opt_Font2d(H, "Y_AXIS_FONT");
    percent = Read_Opt_Bool(H, "PLOT_PERCENTAGES", false);
    color_scheme = Read_Opt_Int(H, "COLOR_SCHEME", 0);
    monochromatic_color = Read_Opt_Color(H, "MONOCHROME_COLOR", 0);
    background_color = Read_Opt_Color(H, "BACKGROUND_COLOR", 0);
    slight_color = Read_Opt_Color(H, "SLIGHT_COLOR", 0);
    moderate_color = Read_Opt_Color(H, "MODERATE_COLOR", 0);
    strong_color = Read_Opt_Color(H, "STRONG_COLOR", 0);
    verbose_statistics = Read_Opt_Bool(H, "VERBOSE_STATISTICS", false);
    Color_Table_Name = Read_Opt_String(H, "COLORFILL_TABLE", "");
    confirm_range = Read_Opt_Bool(H, "CONFIRM_RANGE", false);
    fixed_size_ratio = Read_Opt_Bool(H, "FIXED_SIZE_RATIO", false);
    width_height_ratio = Read_Opt_Float(H, "WIDTH_HEIGHT_RATIO", 0.0);
    Statistical_Legend = Read_Opt_Bool(H, "STATISTICAL_LEGEND", false);
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        // Both thresholds share one key pattern: for k = 0 the names are PLOT_THRESHOLD_1,
        // THRESHOLD_1, THRESHOLD_1_FONT and so on.
        TThreshold& t = Threshold[k];
        t.Plot = Read_Opt_Bool(H, "PLOT_THRESHOLD_" + n, false);
        t.Value = Read_Opt_Float(H, "THRESHOLD_" + n, 0.0);
        t.Font = Read_Opt_Font2d(H, "THRESHOLD_" + n + "_FONT");
        t.Ltype = Read_Opt_LType(H, "THRESHOLD_" + n + "_STYLE");
        t.Caption = Read_Opt_String(H, "THRESHOLD_" + n + "_CAPTION", "");
        t.Opaque = Read_Opt_Bool(H, "THRESHOLD_" + n + "_OPAQUE", false);
    }
}

bool THistogram::Process()
{
    // Both pointers belong to the caller and must stay valid until Process returns; a missing one
    // is answered without a message.
    if (!DataList || !plt) return false;
    const std::string count = std::to_string(DataList->size());
    if (DataList->empty()) {
        Say("Warning: No histogram data to plot. Input population: " + count + ".");
        return false;
    }
    if (min_filter && max_filter && min_cutoff >= max_cutoff) {
        Say("Warning: The histogram minimum filter value must be smaller than the maximum filter value.");
        return false;
    }
    // Scale type 1 is logarithmic, 0 is linear with one bin width, and 2 takes its bins from the
    // options, so for 2 neither width block runs and width stays 0.
    const bool logarithmic = X_Scale_Type == 1;
    TUniStats linear_stats;
    TUniLogStats log_stats;
    // On the logarithmic scale stats holds logarithms, so its minimum, maximum and deviation, and
    // the bin width made from them, are in decades.
    TUniStats& stats = logarithmic ? log_stats : linear_stats;
    // Both objects get the same filters now, because the logarithmic path also fills linear_stats
    // further down.
    for (TUniStats* t : {static_cast<TUniStats*>(&linear_stats), static_cast<TUniStats*>(&log_stats)}) {
        t->Min_Filter = min_filter;
        t->Min_Filter_Cutoff = min_cutoff;
        t->Max_Filter = max_filter;
        t->Max_filter_Cutoff = max_cutoff;
    }
    for (double v : *DataList) stats.Add(v);
    stats.Process();
    if (stats.Population == 0) {
        Say("Warning: There were no histogram points to process after filtering. Input population: " + count +
            ", minimum filter: " + Float_To_Text(min_cutoff, 6) + ", maximum filter: " + Float_To_Text(max_cutoff, 6) +
            ".");
        return false;
    }
    double lo = stats.Min, hi = stats.Max, width = 0;
    if (X_Scale_Type == 0) {
        if (!Bin_Width(Linear_Automatic, Linear_Divisor, Linear_Manual_Width, stats.Standard_Deviation, "linear",
                       width))
            return false;
        if (confirm_range && !Confirm_Histogram_Range(lo, hi, width)) return false;
        // The original maximum is kept for the error message, since hi may be moved on the next
        // step.
        const double top = hi;
        // The largest value falls inside the last bin, also where it lies on the width's grid.
        if (!confirm_range) hi = lo + (Grid_Floor((hi - lo) / width) + 1) * width;
        // Checked here because Linear_Histogram_Bins answers an empty list for too many bins
        // without saying why.
        if (!Bin_Count_Sane(Linear_Bin_Span(lo, hi, width).Count, width, lo, top, "")) return false;
    }
    if (logarithmic) {
        if (!Bin_Width(Logarithmic_Automatic, Logarithmic_Divisor, Logarithmic_Manual_Width, stats.Standard_Deviation,
                       "logarithmic", width))
            return false;
        int L0 = 0, L1 = 0;
        Log_Axis_Ends(lo, hi, L0, L1);
        if (!Bin_Count_Sane((L1 - L0) / width, width, std::pow(10.0, lo), std::pow(10.0, hi), " decades"))
            return false;
        // The plot compares its classes, marks and colours with values in their original units, so
        // the mean and deviation are needed from the values themselves. The legend uses the same
        // object.
        for (double v : *DataList) linear_stats.Add(v);
        linear_stats.Process();
        if (!Plot_Log_Histogram(*DataList, *plt, lo, hi, linear_stats.Mean, linear_stats.Standard_Deviation, width,
                                *this))
            return false;
    } else if (!Plot_Linear_Histogram(*DataList, *plt, lo, hi, stats.Mean, stats.Standard_Deviation, width, *this)) {
        return false;
    }
    // The plot works in axis units, so the fixed shape is applied to the finished drawing: a ratio
    // of 1.5 gives 150 by 100. The legend follows, so that it is placed on the resized drawing.
    if (fixed_size_ratio) {
        Rectangle_Type r{};
        r.X_Min = 0;
        r.Y_Min = 0;
        r.X_Max = width_height_ratio * 100;
        r.Y_Max = 100;
        plt->Rescale(r);
    }
    if (Statistical_Legend) {
        // On the logarithmic scale the legend reports the values, not their logarithms.
        TUniStats& stats = linear_stats;
        // Rows left in the document's table would otherwise appear ahead of these.
        plt->TextTableList.Clear();
        // A statistic below No_Data_Limit counts as undefined and is shown as n/a.
        const auto real = [](double v) { return v < No_Data_Limit ? std::string("n/a") : Float_To_Text(v, 5); };
        const auto add = [&](const std::string& a, const std::string& b) { plt->TextTableList.Add(a, b); };
        add("Population", std::to_string(stats.Population));
        const std::pair<const char*, double> rows[] = {
            {"Minimum Value", stats.Min}, {"Maximum Value", stats.Max}, {"Range", stats.Range},
            {"Mean", stats.Mean}, {"Standard Deviation", stats.Standard_Deviation},
            {"Standard Error", stats.Standard_Deviation_Error}, {"Median", stats.Median}, {"Sum", stats.Sum},
            {"Sum of Squares", stats.Sqr_Sum}, {"Variance", stats.Variance}, {"Skewness", stats.Skewness},
            {"Kurtosis", stats.Kurtosis}, {"Coefficient of Variation", stats.Coefficient_Of_Variation}};
        for (const auto& [label, v] : rows) add(label, real(v));
        for (int k = 1; k <= 4; ++k)
            add("Mean - " + std::to_string(k) + " Standard Deviations", real(stats.Mean_Minus(k)));
        for (int k = 1; k <= 4; ++k)
            add("Mean + " + std::to_string(k) + " Standard Deviations", real(stats.Mean_Plus(k)));
        const std::tuple<const char*, int, double> classes[] = {
            {"Background Population", stats.Background_Population, stats.Background_Percent},
            {"Slightly Anomalous Population", stats.Slight_Population, stats.Slight_Percent},
            {"Moderately Anomalous Population", stats.Moderate_Population, stats.Moderate_Percent},
            {"Strongly Anomalous Population", stats.Strong_Population, stats.Strong_Percent},
            {"Extremely Anomalous Population", stats.Extreme_Population, stats.Extreme_Percent}};
        for (const auto& [label, n, pct] : classes)
            add(label, std::to_string(n) + " (" + Float_To_Fixed_Text(pct, 1, User_Format) + "%)");
        const Rectangle_Type r = plt->Legend_Position(
            Read_Opt_Float(H, "LEGEND_WIDTH", 0.0), Read_Opt_Float(H, "LEGEND_HEIGHT", 0.0),
            Read_Opt_Float(H, "LEGEND_X_OFFSET", 0.0), Read_Opt_Float(H, "LEGEND_Y_OFFSET", 0.0), false);
        TZbObjectFactory::Save_Text_Table(
            plt, Layer, r.X_Min, r.Y_Min, r.X_Max, r.Y_Max,
            {.Plot_Border = Read_Opt_Bool(H, "LEGEND_PLOT_BORDER", false),
             .Border_Style = Read_Opt_LType(H, "LEGEND_BORDER_LTYPE"),
             .Plot_Title = Read_Opt_Bool(H, "LEGEND_PLOT_TITLE", false),
             .Title = Read_Opt_String(H, "LEGEND_TITLE", ""),
             .Title_Color = Read_Opt_Color(H, "LEGEND_TITLE_COLOR", 0),
             .Plot_Horizontal_Dividers = Read_Opt_Bool(H, "LEGEND_PLOT_HOR_DIVIDERS", false),
             .Horizontal_Divider_Style = Read_Opt_LType(H, "LEGEND_HOR_DIVIDER_LTYPE"),
             .Plot_Vertical_Dividers = Read_Opt_Bool(H, "LEGEND_PLOT_VERT_DIVIDER", false),
             .Vertical_Divider_Style = Read_Opt_LType(H, "LEGEND_VERT_DIVIDER_LTYPE"),
             .Left_Justification = Read_Opt_Int(H, "LEFT_JUSTIFICATION", 0),
             .Left_Color = Read_Opt_Color(H, "LEFT_COLOR", 0),
             .Right_Justification = Read_Opt_Int(H, "RIGHT_JUSTIFICATION", 0),
             .Right_Color = Read_Opt_Color(H, "RIGHT_COLOR", 0)});
    }
    return true;
}

std::vector<THistogram_Bin> Linear_Histogram_Bins(const TValue_List& Values, double& lo, double& hi, double width,
                                                  int X_Scale_Type)
{
    std::vector<THistogram_Bin> bins;
    // lo and hi are rewritten to the ends of the axis, so the requested range is saved for
    // clipping the outer bins.
    const double given_lo = lo, given_hi = hi;
    if (X_Scale_Type == 2) {
        // The ends start reversed so that the first enabled bin sets both. With no bin enabled
        // they stay reversed and the list is empty, so the caller must test for that before using
        // them.
        lo = 1e27;
        hi = -1e27;
        for (int k = 1; k <= 10; ++k) {
            const std::string n = (k < 10 ? "BIN0" : "BIN") + std::to_string(k);
            if (!Read_Opt_Bool(H, n, false)) continue;
            const double a = Read_Opt_Float(H, n + "_MIN", 0.0), b = Read_Opt_Float(H, n + "_MAX", 0.0);
            bins.push_back({a, b, 0});
            lo = std::min({lo, a, b});
            hi = std::max({hi, a, b});
        }
        // Bins from the options may overlap or leave gaps: a value is counted in each bin that
        // holds it, and in none if it falls in a gap.
        for (double v : Values)
            for (THistogram_Bin& b : bins)
                if (b.From <= v && v < b.To) ++b.Count;
        return bins;
    }
    if (!(width > 0)) return bins;
    const TBin_Span span = Linear_Bin_Span(lo, hi, width);
    // Stops before a tiny width could fill memory with bins.
    if (span.Count > Histogram_Max_Bins) return bins;
    // Edges as multiples of the width, never a running sum: each edge is as exact as its value.
    lo = span.First * width;
    hi = lo + span.Count * width;
    const auto count = static_cast<std::size_t>(span.Count);
    for (std::size_t k = 0; k < count; ++k)
        bins.push_back({lo + static_cast<double>(k) * width, lo + static_cast<double>(k + 1) * width, 0});
    if (bins.empty()) return bins;
    // The outer bins are cut back to the requested range while lo and hi keep the whole multiples.
    // For 2.3 to 9.1 with width 2 the axis runs from 2 to 10, the first bin from 2.3 to 4 and the
    // last from 8 to 9.1.
    bins.front().From = std::max(bins.front().From, given_lo);
    bins.back().To = std::min(bins.back().To, given_hi);
    // Values outside the clipped range are rejected first, because Bin_Index would clamp them into
    // an end bin. With width 2 and a first multiple of 1, the value 5 has quotient 2.5, floor 2
    // and index 1, the bin from 4 to 6.
    for (double v : Values)
        if (bins.front().From <= v && v < bins.back().To) ++bins[Bin_Index(v / width, span.First, count)].Count;
    return bins;
}

bool Plot_Linear_Histogram(const TValue_List& Values, Zb2D_Object& plt, double lo, double hi, double mean, double sd,
                           double width, const THistogram& h)
{
    TPlot p(plt);
    const LType dl = Default_LType;
    TColorfill_Array table;
    if (h.color_scheme == 4) table = Load_MinMaxColor_Table(h.Color_Table_Name);
    // This call moves lo and hi to the axis ends, so everything measured from them has to come
    // after it.
    const std::vector<THistogram_Bin> bins = Linear_Histogram_Bins(Values, lo, hi, width, h.X_Scale_Type);
    if (bins.empty()) {
        Say("Warning: No histogram bins are defined.");
        return false;
    }
    const double range = std::fabs(hi - lo);
    const double n = static_cast<double>(Values.size());
    const TColumn_Scale cs = Column_Scale(bins, n, range, h);
    const double max_count = cs.Max_Count, scale = cs.Scale, tick = cs.Tick, top = cs.Top;

    if (h.plot_x_axis_labels) {
        Say("Annotating x-axis ...");
        const double size = h.x_axis_font.size / 100 * range;
        double minor = 0, major = 0;
        Nice_Tick_Intervals(lo, hi, 50, minor, major);
        if (minor > 0) {
            // Starts at the multiple at or below lo and steps up to the first one on the axis:
            // with lo 3 and a step of 2 it goes from 2 to 4.
            double x = std::floor(lo / minor) * minor;
            while (x < lo) x += minor;
            // The small slack keeps a tick at hi when the running sum lands slightly above it.
            for (; x <= hi + minor * 1e-9; x += minor) p.Line(dl, x, 0, x, -tick);
        }
        if (major > 0) {
            double x = std::floor(lo / major) * major;
            while (x < lo) x += major;
            for (; x <= hi + major * 1e-9; x += major) {
                p.Line(dl, x, 0, x, -1.5 * tick);
                p.Text(x, -2 * tick, 90, size, 1, 0, h.x_axis_font.color, false, Float_To_Text(x, 6));
            }
        }
    }
    if (h.plot_y_axis_labels) Count_Axis(p, lo, hi, max_count, scale, tick, range, h);
    p.Line(dl, lo, 0, hi, 0);

    for (const THistogram_Bin& b : bins) {
        if (b.Count < 1) continue;
        const double height = h.percent ? b.Count / n : b.Count;
        const double m = (b.From + b.To) / 2;
        TColor c = h.monochromatic_color;
        // Scheme 1 colours by anomaly class, 2 by distance from the mean in deviations, 3 by
        // position along the axis and 4 from the colour table; other numbers keep the single
        // colour.
        switch (h.color_scheme) {
        case 1: c = Class_Color(m, mean, sd, h); break;
        // A deviation of 0 would divide by zero, so the distance is then taken as 0.
        case 2: c = Spectrum_Color(sd > 0 ? std::fabs(m - mean) / sd : 0, 0, 2, true); break;
        case 3: c = Spectrum_Color(m, lo, hi - lo, true); break;
        case 4: {
            // White stays when no interval holds the bin's middle. Both interval ends are
            // inclusive, so on a shared edge the earlier table entry wins.
            c = White;
            for (const TColorfill_interval& i : table)
                if (i.Min <= m && m <= i.Max) {
                    c = i.Color;
                    break;
                }
            break;
        }
        default: break;
        }
        Column(plt, b.From, b.To, height * scale, c);
    }

    if (h.plot_statistics) {
        const double size = range * h.statistics_font.size * 0.01;
        const int decimals = Decimals_For_Range(lo, hi);
        const std::pair<double, const char*> marks[] = {{mean - 3 * sd, "M-3SD"}, {mean - 2 * sd, "M-2SD"},
                                                        {mean - sd, "M-1SD"},     {mean, "Mean"},
                                                        {mean + sd, "M+1SD"},     {mean + 2 * sd, "M+2SD"},
                                                        {mean + 3 * sd, "M+3SD"}};
        for (const auto& [x, caption] : marks) {
            if (x < lo || x > hi) continue;
            // Two text sizes above the columns clears the class brackets, which sit at 0.5 and
            // 1.5.
            const double y = top + 2 * size;
            p.Line(dl, x, 0, x, y);
            const Rectangle_Type r = p.Text(x, y, 90, size, 1, 2, h.statistics_font.color, false,
                                            "(" + Float_To_Fixed_Text(x, decimals, User_Format) + ")");
            // The caption is placed from the top of the number's rectangle, so it stays clear of
            // it at any font size.
            p.Text(x, r.Y_Max + size, 90, size, 1, 2, h.statistics_font.color, false, caption);
        }
        if (h.verbose_statistics) {
            for (auto [a, b, caption, f] : Class_Spans(mean, sd, lo, hi)) {
                // Dropping spans that lie off the axis, including the reversed outer ones, has to
                // come before the clipping, which would otherwise squeeze them onto an axis end.
                if (b < lo || a > hi) continue;
                Bracket(p, std::max(a, lo), std::min(b, hi), top + size * f, tick, size, caption, h);
            }
        }
    }
    Threshold_Lines(p, top, range, h, [&](double t, double& x) {
        x = t;
        return lo <= t && t <= hi;
    });
    // Titles stack upward from the top of what is drawn so far, the secondary one first and so
    // lower. With size 4 and a top at 100 its text goes at 101 and the next title starts from
    // 105.4; an empty title takes no room.
    double y = plt.GetBounds().Y_Max;
    for (const auto& [title, font] : {std::pair<const std::string&, const Font2d&>(h.secondary_title,
                                                                                   h.secondary_title_font),
                                      std::pair<const std::string&, const Font2d&>(h.primary_title,
                                                                                   h.primary_title_font)}) {
        if (title.empty()) continue;
        const double size = range * font.size / 100;
        y += 0.25 * size;
        p.Text((lo + hi) / 2, y, 90, size, 1, 2, font.color, false, title);
        y += 1.1 * size;
    }
    // Measured again after the titles, so that the frame encloses them.
    Rectangle_Type frame = plt.GetBounds();
    frame.X_Min -= range * 0.02;
    frame.X_Max += range * 0.02;
    frame.Y_Min -= top * 0.02;
    frame.Y_Max += top * 0.02;
    TZbObjectFactory::Save_Rectangle(&plt, Layer, dl, frame,
                                     {.Pattern_Number = 1, .Pattern_Style = dl, .Pattern_Size = 3});
    return true;
}

std::string Decade_Label(int k, bool sci_not)
{
    if (sci_not) {
        char exponent[8];
        // The sign is written separately, hence the absolute value: -2 gives 1E-002 and 3 gives
        // 1E+003.
        std::snprintf(exponent, sizeof exponent, "%03d", std::abs(k));
        return std::string("1E") + (k < 0 ? "-" : "+") + exponent;
    }
    // 0 decimals from 1 up, one more for each decade below, at most 8.
    const int decimals = k >= 0 ? 0 : std::min(-k, 8);
    return Float_To_Text(std::pow(10.0, k), decimals);
}

void Log_Axis_Ends(double lo, double hi, int& L0, int& L1)
{
    // lo and hi are logarithms. trunc rounds towards 0, which for a negative start lies above the
    // value, so the decrement is needed: -1.5 truncates to -1 and the axis starts at -2. The other
    // end rounds up, 2.1 to 3.
    L0 = static_cast<int>(std::trunc(lo));
    if (lo < 1) --L0;
    L1 = static_cast<int>(std::ceil(hi));
    // All values one power of ten: the axis still spans a decade.
    if (L1 <= L0) L1 = L0 + 1;
}

std::vector<THistogram_Bin> Log_Histogram_Bins(const TValue_List& Values, int L0, int L1, double width)
{
    std::vector<THistogram_Bin> bins;
    // The width is tested before it divides, and the limit matches the one Process reports, so an
    // oversized request does not reach the loop.
    if (!(width > 0) || (L1 - L0) / width > Histogram_Max_Bins) return bins;
    for (int i = 0;; ++i) {
        // Each edge is computed from its index, which avoids an accumulating sum. The last bin may
        // pass L1: from 0 to 1 with width 0.3 the bins start at 0, 0.3, 0.6 and 0.9, and the last
        // ends at 1.2.
        const double d = L0 + i * width;
        if (!(d < L1)) break;
        bins.push_back({d, d + width, 0});
    }
    if (bins.empty()) return bins;
    // A largest value of exactly 10^L1, where the last bin ends, is counted in the last bin.
    for (double v : Values) {
        // Powers of ten are positive, so zero and negative values fail here before a logarithm is
        // taken of them.
        if (!(v >= std::pow(10.0, L0) && v <= std::pow(10.0, bins.back().To))) continue;
        // For 50, with L0 = 0 and width 0.25, the logarithm 1.699 makes 6.796 widths, so index 6,
        // the bin from 1.5 to 1.75 decades.
        ++bins[Bin_Index((std::log10(v) - L0) / width, 0, bins.size())].Count;
    }
    return bins;
}

// lo, hi and width are in decades, while mean, sd and Values are in original units; mixing them
// would misplace the marks and the colour classes.
bool Plot_Log_Histogram(const TValue_List& Values, Zb2D_Object& plt, double lo, double hi, double mean, double sd,
                        double width, const THistogram& h)
{
    TPlot p(plt);
    const LType dl = Default_LType;
    Say("Computing maximum column height ...");
    int L0 = 0, L1 = 0;
    Log_Axis_Ends(lo, hi, L0, L1);
    // The drawing starts at 0 with one unit per decade, so each position given in decades has to
    // pass through X.
    const auto X = [L0](double d) { return d - L0; };
    const double range = L1 - L0;
    const std::vector<THistogram_Bin> bins = Log_Histogram_Bins(Values, L0, L1, width);
    const double n = static_cast<double>(Values.size());
    const TColumn_Scale cs = Column_Scale(bins, n, range, h);
    const double max_count = cs.Max_Count, scale = cs.Scale, tick = cs.Tick, top = cs.Top;

    if (h.plot_x_axis_labels) {
        Say("Annotating x-axis ...");
        const double size = h.x_axis_font.size / 100 * range;
        for (int k = L0; k <= L1; ++k) {
            p.Line(dl, X(k), 0, X(k), -1.5 * tick);
            p.Text(X(k), -2 * tick, 90, size, 1, 0, h.x_axis_font.color, false, Decade_Label(k, h.Logarithmic_SciNot));
            // The last decade gets its label but no minor ticks, which would fall beyond the axis.
            if (k == L1) break;
            // Minor ticks stand at the logarithms of 1 to 9 within the decade: between 10 and 100,
            // the tick for 20 is 0.301 past the one for 10.
            for (int j = 1; j <= 9; ++j) p.Line(dl, X(k) + std::log10(j), 0, X(k) + std::log10(j), -tick);
        }
    }
    if (h.plot_y_axis_labels) Count_Axis(p, X(L0), X(L1 + width / 2), max_count, scale, tick, range, h);
    Say("Plotting individual columns ...");
    p.Line(dl, X(L0), 0, X(L1), 0);
    for (const THistogram_Bin& b : bins) {
        if (b.Count < 1) continue;
        const double height = h.percent ? b.Count / n : b.Count;
        // The middle is taken in original units, as mean and sd are: a bin from decade 1 to decade
        // 2 has its middle at 55.
        const double m = (std::pow(10.0, b.From) + std::pow(10.0, b.To)) / 2;
        TColor c = h.monochromatic_color;
        // Here 0 means the single colour, 1 the anomaly classes, and any other scheme the distance
        // from the mean.
        if (h.color_scheme == 1)
            c = Class_Color(m, mean, sd, h);
        else if (h.color_scheme != 0)
            c = Spectrum_Color(sd > 0 ? std::fabs(m - mean) / sd : 0, 0, 2, true);
        Column(plt, X(b.From), X(b.To), height * scale, c);
    }
    const auto on_axis = [&](double v, double& x) {
        // Zero or less has no place on this axis; the mean less some deviations often falls there.
        // Marks and thresholds both use this test, and x is valid just when it answers true.
        if (!(v > 0)) return false;
        const double d = std::log10(v);
        x = X(d);
        return L0 <= d && d <= L1;
    };
    if (h.plot_statistics) {
        const double size = range * h.statistics_font.size * 0.01;
        const std::pair<double, const char*> marks[] = {{mean - 3 * sd, "M-3"}, {mean - 2 * sd, "M-2"},
                                                        {mean - sd, "M-1"},     {mean, "M"},
                                                        {mean + sd, "M+1"},     {mean + 2 * sd, "M+2"},
                                                        {mean + 3 * sd, "M+3"}};
        for (const auto& [v, caption] : marks) {
            double x = 0;
            if (!on_axis(v, x)) continue;
            const double y = top + 2 * size;
            p.Line(dl, x, 0, x, y);
            p.Text(x, y, 90, size, 1, 2, h.statistics_font.color, false, caption);
        }
        if (h.verbose_statistics) {
            for (auto [a, b, caption, f] : Class_Spans(mean, sd, std::pow(10.0, L0), std::pow(10.0, L1))) {
                // A span ending at or below zero cannot be drawn, and one that merely starts there
                // begins at the axis start. With mean 20 and deviation 15, the class from -10 to 5
                // is drawn from 10^L0 to 5.
                if (!(b > 0)) continue;
                if (!(a > 0)) a = std::pow(10.0, L0);
                double la = std::log10(a), lb = std::log10(b);
                if (lb < L0 || la > L1) continue;
                la = std::max(la, static_cast<double>(L0));
                lb = std::min(lb, static_cast<double>(L1));
                Bracket(p, X(la), X(lb), top + size * f, tick, size, caption, h);
            }
        }
    }
    double y = plt.GetBounds().Y_Max;
    Threshold_Lines(p, top, range, h, on_axis);
    // The secondary title sits lower and lifts y by 1.35 text sizes in all; without it the primary
    // title starts at the top measured above.
    if (!h.secondary_title.empty()) {
        const double size = range * h.secondary_title_font.size / 100;
        y += 0.25 * size;
        p.Text(X((L0 + L1) / 2.0), y, 90, size, 1, 2, h.secondary_title_font.color, false, h.secondary_title);
        y += 1.1 * size;
    }
    if (!h.primary_title.empty()) {
        const double size = range * h.primary_title_font.size / 100;
        p.Text(X((L0 + L1) / 2.0), y, 90, size, 1, 2, h.primary_title_font.color, false, h.primary_title);
    }
    return true;
}

bool DataGrid_To_Histogram(TSuperGrid& DataGrid, int column, Zb2D_Object& Document)
{
    std::unique_ptr<TValue_List> values;
    if (!Extract_Column_Values(DataGrid, column, 1, values)) return false;
    THistogram histogram;
    // The histogram borrows the list, so values must outlive the Process call.
    histogram.DataList = values.get();
    histogram.plt = &Document;
    return histogram.Process();
}

bool Grid_Histogram(Zb2D_Object& Document)
{
    TVN_Grid grid;
    // A grid that cannot be loaded is the one case answered with false.
    if (!Load_Grid_Logged(&grid, Read_Opt_Filename("GRID_HISTOGRAM", "INPUT_GRID", ""), "grid histogram input grid",
                          nullptr, true))
        return false;
    const TValue_List values = Grid_Values_Of_Kind(grid, Read_Opt_Int("GRID_HISTOGRAM", "DATA_TYPE", 0));
    THistogram histogram;
    histogram.DataList = &values;
    histogram.plt = &Document;
    histogram.Process();
    // The diagram stands whatever the histogram made of it.
    return true;
}

std::vector<Rectangle_Type> Multi_Hist_Panes(int Count, int Per_Row, double Width, double Height, double X_Spacing,
                                             double Y_Spacing)
{
    std::vector<Rectangle_Type> panes;
    double top = 0;
    int i = 0;
    for (int k = 0; k < Count; ++k) {
        ++i;
        Rectangle_Type r{};
        // A row's first pane starts at 0; the others follow the pane before them, which exists
        // because i is above 1. With width 150, height 100, spacings 10 and 20 and two per row,
        // the second pane starts at x = 160 and the third at x = 0 with its top at -120.
        r.X_Min = i == 1 ? 0 : panes.back().X_Max + X_Spacing;
        r.X_Max = r.X_Min + Width;
        r.Y_Max = top;
        r.Y_Min = top - Height;
        panes.push_back(r);
        // A Per_Row of 0 or less puts all panes in one row.
        if (Per_Row > 0 && i >= Per_Row) {
            top -= Height + Y_Spacing;
            i = 0;
        }
    }
    return panes;
}

bool Multi_Histogram(TSuperGrid& DataGrid, int Starting_Column, int Ending_Column, Zb2D_Object* Document)
{
    const std::string M = "MULTIHIST";
    if (!Document) {
        Say("Error: No multi-histogram diagram is available.");
        return false;
    }
    // An empty column range is not an error; the document is left as it is.
    if (Ending_Column < Starting_Column) return true;
    const double ratio = Read_Opt_Float(M, "WIDTH_HEIGHT_RATIO", 0.0);
    const double width = ratio * 100, height = 100;
    // Spacings are percentages of a pane's size: 10 with a width of 150 leaves a gap of 15.
    const std::vector<Rectangle_Type> panes =
        Multi_Hist_Panes(Ending_Column - Starting_Column + 1, Read_Opt_Int(M, "DIAGRAMS_PER_ROW", 0), width, height,
                         Read_Opt_Float(M, "X_SPACING", 0.0) / 100 * width,
                         Read_Opt_Float(M, "Y_SPACING", 0.0) / 100 * height);
    for (int column = Starting_Column; column <= Ending_Column; ++column) {
        // The pane goes with the column's position, and its frame is drawn first, so a column
        // without a usable histogram leaves an empty frame and does not shift the later ones.
        const Rectangle_Type& pane = panes[static_cast<std::size_t>(column - Starting_Column)];
        TZbObjectFactory::Save_Rectangle(Document, Layer, Default_LType, pane,
                                         {.Pattern_Number = 1, .Pattern_Size = 3});
        std::unique_ptr<TValue_List> values;
        if (!Extract_Column_Values(DataGrid, column, 1, values)) continue;
        Zb2D_Object chart(zbChart);
        THistogram histogram;
        histogram.DataList = values.get();
        histogram.plt = &chart;
        // These assignments override what the constructor read from the options. Using the pane's
        // own ratio gives the chart the pane's proportions before the final resize, and row 0 of
        // the column supplies the title.
        histogram.fixed_size_ratio = true;
        histogram.width_height_ratio = ratio;
        histogram.primary_title = DataGrid.Cells(column, 0);
        histogram.secondary_title.clear();
        // A failed column is skipped and the remaining ones are still drawn; the overall answer
        // stays true.
        if (!histogram.Process()) continue;
        if (!chart.Rescale(pane)) {
            Say("Error: Unable to resize multi-histogram pane.");
            continue;
        }
        if (!Document->Append(chart)) Say("Error: Unable to append multi-histogram pane.");
    }
    return true;
}
