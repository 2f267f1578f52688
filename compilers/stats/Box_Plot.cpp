/*
 * Gathers values into one vector per series, reduces each to five statistics and draws them as
 * boxes with a value axis and names. Datasheet columns arrive through Initialize, Process_Row and
 * Finalize; Extract_Data and Extract_Data_All_BHs read downhole tracks instead. Each route fills
 * Data and Titles, sizes OutData and sets min_y and max_y, then calls Compute_Box_Stats for each
 * series and Plot_Boxes once per diagram. Data, Titles and OutData share one index k, while the
 * colour of series k is at CIndex[k + 1].
 */
#include "compilers/stats/Box_Plot.h"

#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "platform/ClientDataSet.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string B = "BOX_PLOT";
constexpr TColor Black = 0, White = 0xFFFFFF;
// Matches the default min of TOutData: a box whose min is not above this value counts as empty, is
// left out of the axis limits and is not drawn.
constexpr double No_Data = -1e27;

// The 0-based position p (n - 1) of the p-quantile in n sorted values: its lower order statistic
// and the fraction towards the next.
void Quantile_Position(std::size_t n, double p, std::size_t& i, double& f)
{
    const double position = p * static_cast<double>(n - 1);
    i = static_cast<std::size_t>(position);
    f = position - static_cast<double>(i);
}

// The p-quantile by linear interpolation between order statistics at the 0-based position
// p (n - 1) (Hyndman and Fan type 7, numpy's and R's default): symmetric data give a symmetric
// box, and 1..8 give the quartiles 2.75 and 6.25. Only the two order statistics read need be in
// their sorted places.
double Linear_Quantile(const std::vector<double>& v, double p)
{
    std::size_t i = 0;
    double f = 0;
    Quantile_Position(v.size(), p, i, f);
    // The test on i + 1 keeps the read inside the vector. For 1..8 and p = 0.75 the position is
    // 5.25, giving 6 + 0.25 * (7 - 6) = 6.25.
    return i + 1 < v.size() && f > 0 ? v[i] + f * (v[i + 1] - v[i]) : v[i];
}

// The order matters: Box_Stats_Of reads these by index as lower quartile, median and upper
// quartile, and selects the order statistics for the same list.
constexpr double Box_Quantiles[] = {0.25, 0.5, 0.75};

// Blends each colour byte between white at t = 0 and the full colour at t = 1. A byte of 55 at t =
// 0.5 becomes -100 + 255 = 155. With t in 0..1 a byte cannot spill into its neighbour.
TColor Graded(TColor c, double t)
{
    const auto channel = [&](int shift) {
        const int v = static_cast<int>((c >> shift) & 0xFF);
        return static_cast<TColor>(std::lround((v - 255) * t + 255)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

// Empty text gives one empty field, and adjacent tabs give empty fields between them, so the
// caller has to skip empty names.
std::vector<std::string> Tab_Fields(const std::string& text)
{
    std::vector<std::string> out(1);
    for (char c : text)
        if (c == '\t') out.emplace_back();
        else out.back() += c;
    return out;
}

// Every kind other than dttIData and dttPData falls through to TDATA, so a caller that accepts
// other kinds must reject them first, as Extract_Data_All_BHs does.
std::string Kind_Prefix(TDataTrackType Kind)
{
    return Kind == dttIData ? "IDATA" : Kind == dttPData ? "PDATA" : "TDATA";
}

// The values of one track of the selected boreholes; false when the extraction fails.
bool Track_Values(TDataTrackType Kind, TIncludeBoreholes Boreholes, const std::string& Borehole, int Track,
                  const TG_Filter& Filter, std::vector<double>& Values)
{
    TParticles p;
    if (!Borehole_TrackData_To_Particles(Kind, Boreholes, Borehole, Track, extract_all_g_data, Filter, false, nullptr,
                                         false, 0, 0, 0, 100.0, 0, p))
        return false;
    // Only the first Population entries are taken as values. On failure above, Values is left as
    // the caller passed it.
    Values.assign(p.G.Dat.begin(), p.G.Dat.begin() + p.Population);
    return true;
}

}  // namespace

std::string Box_Plot_Suffix(int i)
{
    std::string s = i < 10 ? "_0" : "_";
    return s += std::to_string(i);
}

TOutData Box_Stats_Of(std::vector<double>& v)
{
    TOutData o;
    const std::size_t n = v.size();
    // Leaves before n - 1 could wrap; the default min marks the result as a box without values.
    if (n == 0) return o;
    // At most eight order statistics are read: each is selected into its sorted place within the
    // part after the previous one, in a few passes where a full sort takes twenty.
    std::vector<std::size_t> at{0};
    for (double p : Box_Quantiles) {
        std::size_t i = 0;
        double f = 0;
        Quantile_Position(n, p, i, f);
        at.push_back(i);
        // The same condition as in Linear_Quantile, so the upper neighbour is selected exactly
        // when it will be read. For n = 8 the list becomes 0 to 7; for n = 9 the positions are
        // whole and it is 0, 2, 4, 6, 8.
        if (i + 1 < n && f > 0) at.push_back(i + 1);
    }
    at.push_back(n - 1);
    // Ascending order lets each selection work only on what lies after the previous one. A
    // duplicate would put k before first, an invalid range; with n = 1 the whole list shrinks to a
    // single 0.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::size_t from = 0;
    // Before each pass, everything ahead of from is no greater than what follows it. The next
    // place is therefore the minimum of the rest when it comes directly after, the maximum when it
    // is the last of all, and otherwise a partial selection.
    for (std::size_t j = 0; j < at.size(); ++j) {
        const auto first = v.begin() + static_cast<std::ptrdiff_t>(from);
        const auto k = v.begin() + static_cast<std::ptrdiff_t>(at[j]);
        if (k == first)
            std::iter_swap(k, std::min_element(first, v.end()));
        else if (at[j] + 1 == n)
            std::iter_swap(k, std::max_element(first, v.end()));
        else
            std::nth_element(first, k, v.end());
        from = at[j] + 1;
    }
    // Places 0 and n - 1 are always in the list, so the ends of the vector hold the extremes even
    // though the values between may still be unsorted.
    o.min = v.front();
    o.max = v.back();
    o.q25 = Linear_Quantile(v, Box_Quantiles[0]);
    o.median = Linear_Quantile(v, Box_Quantiles[1]);
    o.q75 = Linear_Quantile(v, Box_Quantiles[2]);
    return o;
}

TBoxPlot_Compiler::TBoxPlot_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
    w2h = Read_Opt_Float(B, "DIAGRAM_WIDTH", 0);
    plot_labels = Read_Opt_Bool(B, "PLOT_LABELS", false);
    label_size = Read_Opt_Float(B, "LABEL_SIZE", 0);
    Filter = Read_Opt_Bool(B, "FILTER", false);
    LowCutoff = Read_Opt_Float(B, "LOW_CUTOFF", 0);
    HighCutoff = Read_Opt_Float(B, "HIGH_CUTOFF", 0);
    UpperFillColor = Read_Opt_Color(B, "UPPER_FILL_COLOR", 0);
    LowerFillColor = Read_Opt_Color(B, "LOWER_FILL_COLOR", 0);
    GradeFromWhite = Read_Opt_Bool(B, "GRADE_FROM_WHITE", false);
    Logarithmic = Read_Opt_Bool(B, "LOGARITHMIC", false);
    // Thirteen slots let the series numbers 1 to 12 serve as indexes directly.
    Components.resize(13);
}

void TBoxPlot_Compiler::Initialize()
{
    Filled = true;
    // The leading 0 is a placeholder, so the colour of the first used series lands at CIndex[1],
    // where Plot_Boxes looks for it.
    CIndex.assign(1, 0);
    for (int i = 1; i <= 12; ++i) {
        const std::string s = Box_Plot_Suffix(i);
        TBox_Component& c = Components[static_cast<std::size_t>(i)];
        c.Plot = Read_Opt_Bool("MULTIVAR", "PLOT" + s, false);
        // Unticked series add nothing to Data, CIndex, Titles or Used, which therefore grow in
        // step. With only series 2 and 5 ticked, Used is {2, 5} and Data[1] holds the values of
        // series 5.
        if (!c.Plot) continue;
        DefCol(c.col, "MULTIVAR", "COLUMN" + s, false, false, Units_Undefined);
        Data.emplace_back();
        // At most one value a row: no regrowth and copying of a million values per series.
        if (GatorGrid)
            Data.back().reserve(static_cast<std::size_t>(std::max(0, GatorGrid->RowCount() - GatorGrid->FixedRows())));
        c.Color = static_cast<TColor>(Read_Opt_Int("MULTIVAR", "COLOR" + s, 0));
        CIndex.push_back(c.Color);
        Titles.push_back(Cell(Read_Opt_Int("MULTIVAR", "COLUMN" + s, 0), 0));
        Used.push_back(i);
    }
}

// The row number is not needed because the values are read through the column pointers set up in
// Initialize. A missing or filtered value drops out of its own series only, so series may differ
// in length; values equal to a cutoff are kept.
void TBoxPlot_Compiler::Process_Row(int)
{
    for (std::size_t k = 0; k < Used.size(); ++k) {
        const TGatorReal* col = Components[static_cast<std::size_t>(Used[k])].col;
        if (!col || !col->Found) continue;
        const double v = col->Value;
        if (Filter && (v < LowCutoff || v > HighCutoff)) continue;
        Data[k].push_back(v);
    }
}

bool TBoxPlot_Compiler::Finalize()
{
    // Tests for ticked series, not for values. Ticked series that are all empty get past it, but
    // the limits then stay inverted and Plot_Boxes draws nothing.
    if (Used.empty()) {
        Current_Logger->Add("Error: No box-plot data was found. Selected series: " + std::to_string(Titles.size()) +
                            ".");
        return false;
    }
    // Inverted limits, so that the first box with values sets both of them.
    min_y = 1e27, max_y = -1e27;
    OutData.assign(Data.size(), TOutData{});
    for (std::size_t k = 0; k < Data.size(); ++k) Compute_Box_Stats(static_cast<int>(k));
    Plot_Boxes();
    return TDataGator::Finalize();
}

// Needs OutData sized and min_y and max_y set beforehand, since it writes one entry and only ever
// widens the limits. Data[k] itself is changed: its values are reordered and, in logarithmic mode,
// those not above zero are removed.
void TBoxPlot_Compiler::Compute_Box_Stats(int k)
{
    std::vector<double>& v = Data[static_cast<std::size_t>(k)];
    if (Logarithmic) v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return !(x > 0); }), v.end());
    TOutData o = Box_Stats_Of(v);
    o.Title = static_cast<std::size_t>(k) < Titles.size() ? Titles[static_cast<std::size_t>(k)] : "";
    OutData[static_cast<std::size_t>(k)] = o;
    // An empty series keeps its title but must not pull the axis down to -1e27.
    if (o.min <= No_Data) return;
    min_y = std::min(min_y, o.min);
    max_y = std::max(max_y, o.max);
}

// Draws in value units, or in log10 units when Logarithmic is set; S converts a value to the drawn
// height. In logarithmic mode min_y and max_y are themselves rewritten as whole powers of ten,
// which the next page of Extract_Data_All_BHs starts from.
void TBoxPlot_Compiler::Plot_Boxes()
{
    if (!Zb2D) return;
    if (Logarithmic) {
        if (!(min_y > 0) || !(max_y > 0)) return;
        // Limits of 3 and 450 become 1 and 1000. The small tolerance keeps a limit already on a
        // power of ten from moving a further decade through rounding error, which matters when
        // later pages round the same limits again.
        min_y = std::pow(10.0, std::floor(std::log10(min_y) + 1e-10));
        max_y = std::pow(10.0, std::ceil(std::log10(max_y) - 1e-10));
    }
    const auto S = [&](double y) { return Logarithmic ? std::log10(y) : y; };
    const double R = S(max_y) - S(min_y);
    const std::size_t n = OutData.size();
    // With no range there is no scale to size anything by, so identical linear limits draw
    // nothing; the inverted limits of empty data stop here too.
    if (n == 0 || !(R > 0)) return;
    // The box width g comes from dividing R * w2h into 2n + 1 parts, and h is half a box. With R =
    // 70, w2h = 1 and n = 3, g is 10, the centres are 10, 25 and 40, and the gaps are 5.
    const double g = R * w2h / (2.0 * static_cast<double>(n) + 1), h = g / 2;
    const std::int64_t layer = Zb2D->Save_Layer("Box Plot", true, false, -1);
    using F = TZbObjectFactory;
    LType median_style = Default_LType;
    median_style.Color = Black;
    median_style.Width = 2 * Default_LType.Width;
    for (std::size_t k = 0; k < n; ++k) {
        const TOutData& o = OutData[k];
        if (o.min <= No_Data) continue;
        // Placed by k and not by a count of drawn boxes, so that the boxes stay above their names
        // when an empty series is skipped.
        const double x = g + 1.5 * g * static_cast<double>(k);
        const TColor own = k + 1 < CIndex.size() ? CIndex[k + 1] : 0;
        F::Save_Line(Zb2D, layer, Default_LType, x - h, S(o.min), x + h, S(o.min), true);
        F::Save_Line(Zb2D, layer, Default_LType, x - h, S(o.max), x + h, S(o.max), true);
        F::Save_Line(Zb2D, layer, Default_LType, x, S(o.min), x, S(o.q25), true);
        F::Save_Line(Zb2D, layer, Default_LType, x, S(o.max), x, S(o.q75), true);
        // Equal quartiles would give a box without height; only the end caps, whiskers and median
        // line are then drawn.
        if (o.q75 > o.q25) {
            if (Filled) {
                // Command 1065 paints both halves in the colour of the series and ignores grading.
                // Other commands use the lower and upper fill colours, in 16 bands when graded
                // from white.
                const bool one_colour = op_type == 1065;
                const int bands = !one_colour && GradeFromWhite ? 16 : 1;
                // Fills from the median towards one quartile, with sign giving the direction.
                // Graded bands start white at the median and reach the full colour at the
                // quartile: for m = 10 and d = 16 going up, band 0 covers 10 to 11 and band 15
                // covers 25 to 26.
                const auto half = [&](double end, TColor colour, double sign) {
                    const double m = S(o.median), d = std::fabs(m - S(end));
                    for (int j = 0; j < bands; ++j) {
                        const double t = bands == 16 ? static_cast<double>(j) / (bands - 1) : 1.0;
                        LType band = Default_LType;
                        band.Color = Graded(colour, t);
                        Rectangle_Type r{};
                        r.X_Min = x - h, r.X_Max = x + h;
                        const double a = m + sign * d * j / bands, b = m + sign * d * (j + 1) / bands;
                        // Going down, a lies above b, so the two are put in order for the
                        // rectangle.
                        r.Y_Min = std::min(a, b), r.Y_Max = std::max(a, b);
                        F::Save_Rectangle(Zb2D, layer, band, r,
                                          {.Fill = true,
                                           .Fill_Color = band.Color,
                                           .Pattern_Number = 1,
                                           .Pattern_Style = band,
                                           .Pattern_Size = 3.0});
                    }
                };
                // A median equal to a quartile leaves that half without height, so it is skipped.
                if (o.median > o.q25) half(o.q25, one_colour ? own : LowerFillColor, -1);
                if (o.q75 > o.median) half(o.q75, one_colour ? own : UpperFillColor, 1);
            }
            Rectangle_Type r{};
            r.X_Min = x - h, r.X_Max = x + h, r.Y_Min = S(o.q25), r.Y_Max = S(o.q75);
            F::Save_Rectangle(Zb2D, layer, Default_LType, r,
                              {.Fill_Color = own, .Pattern_Number = 1, .Pattern_Size = 3.0});
        }
        // The median line overhangs the box by 5% of its half width on each side, and is drawn for
        // flat boxes too.
        F::Save_Line(Zb2D, layer, median_style, x - 1.05 * h, S(o.median), x + 1.05 * h, S(o.median), true);
    }

    const std::int64_t notes = Zb2D->Save_Layer("Box Plot Annotation", true, false, -1);
    // The base line sits 1% of the range below the lowest value. Character size v is a percentage
    // of the range: R = 50 and label_size = 2 give v = 1.
    const double y1 = S(min_y) - R / 100, v = R * label_size / 100;
    Rectangle_Type bounds{};
    if (Logarithmic) {
        F::Save_Line(Zb2D, notes, Default_LType, 0, y1, 0, S(max_y), true);
        // Short ticks at 2 to 9 times each power of ten. Rounding after each step puts A back on a
        // whole exponent, should the first logarithm be slightly off.
        for (double A = S(min_y); A < S(max_y); A = std::round(A + 1))
            for (int m = 2; m <= 9; ++m) {
                const double y = A + std::log10(static_cast<double>(m));
                F::Save_Line(Zb2D, notes, Default_LType, 0, y, -v / 4, y, true);
            }
        // One number of decimals serves all labels and comes from the lowest decade: a min_y of
        // 0.01 gives 2, enough for that label not to print as 0.
        const int decimals = static_cast<int>(std::lround(std::fabs(std::log10(min_y))));
        for (double C = S(min_y); C <= S(max_y); C = std::round(C + 1)) {
            F::Save_Line(Zb2D, notes, Default_LType, 0, C, -v / 2, C, true);
            F::Save_Text(Zb2D, notes, -v, C, Float_To_Text(std::pow(10.0, C), decimals), bounds,
                         {.Size = v, .Horz_Align = 2, .Vert_Align = 1});
        }
    } else {
        // The bar's own intervals, chosen for a horizontal bar's label widths, can leave a tall
        // axis with one label; the scattergram's 25 steps give a label at every major tick.
        double minor = 0, major = 0;
        Nice_Tick_Intervals(y1, max_y, 25, minor, major);
        F::Save_Scalebar(Zb2D, notes, 0, y1, 0, max_y, y1, max_y,
                         {.Host_Diagonal = R,
                          .Char_Size = v,
                          .Tick_Size = v / 2,
                          .Manual_Intervals = true,
                          .Tick_Interval = minor,
                          .Label_Interval = major,
                          .Title_Char_Size = v,
                          .Title_Parallel = true,
                          .Clip = true,
                          .Tick_Style = 2,
                          .Font_Name = "Arial"});
    }
    F::Save_Line(Zb2D, notes, Default_LType, 0, y1, Zb2D->Header().GetBounds().X_Max, y1, true);
    if (plot_labels) {
        // Names read across when the widest fits between two box centres, else upward, ending
        // below the base line; never downward, which no one reads.
        const double a = std::min(v / 2, g);
        const std::string font = Zb2D->VNSurface ? Zb2D->VNSurface->Font.Name : "Arial";
        double widest = 0;
        // The widest name decides for all, so the names of one diagram share one direction. The
        // width is measured at size a, the size they are drawn in.
        for (const TOutData& o : OutData) widest = std::max(widest, Text_Width(o.Title, font, a));
        const bool across = widest < 1.5 * g;
        for (std::size_t k = 0; k < n; ++k) {
            const double x = g + 1.5 * g * static_cast<double>(k);
            // Direction 90 reads across and 0 reads upward, so the alignments swap roles between
            // the two calls.
            if (across)
                F::Save_Text(Zb2D, notes, x, y1 - a, OutData[k].Title, bounds,
                             {.Direction = 90.0, .Size = a, .Horz_Align = 1, .Vert_Align = 0});
            else
                F::Save_Text(Zb2D, notes, x, y1 - a, OutData[k].Title, bounds,
                             {.Direction = 0.0, .Size = a, .Horz_Align = 2, .Vert_Align = 1});
        }
    }
}

bool TBoxPlot_Compiler::Extract_Data(TDataTrackType Kind)
{
    if (!dmf) return false;
    const int choice = Read_Opt_Int(B, "BOREHOLES_TO_INCLUDE", 0);
    // Any choice other than 0 or 1 takes all boreholes; the borehole name is passed on in every
    // case.
    const TIncludeBoreholes boreholes = choice == 0 ? ibhCurrent : choice == 1 ? ibhEnabled : ibhAll;
    const std::string borehole = Read_Opt_String("GENERAL", "BOREHOLE_NAME", "");
    std::unique_ptr<TIdValueList> ids;
    dmf->LoadIdList(Kind, ids);
    std::vector<int> tracks;
    for (const std::string& name : Tab_Fields(Read_Opt_String(Kind_Prefix(Kind) + "_BOXPLOT", "TRACKS", ""))) {
        std::int32_t at = -1;
        // Unknown names are passed over without a message. Track and title are added together, so
        // they match by index as long as Titles is empty on entry.
        if (name.empty() || !ids || !ids->Find(name, at)) continue;
        tracks.push_back((*ids)[at].Id);
        Titles.push_back(name);
    }
    if (tracks.empty()) return false;
    Filled = Read_Opt_Bool(B, "FILL", false);
    CIndex.assign(tracks.size() + 1, Filled ? Read_Opt_Color(B, "FILL_COLOR", 0) : 0);
    // Sized before the loop because Compute_Box_Stats writes OutData[k] in place.
    OutData.assign(tracks.size(), TOutData{});
    min_y = 1e27, max_y = -1e27;
    TG_Filter filter;
    filter.Load_Filter(Kind_Prefix(Kind) + "_0");
    Data.assign(tracks.size(), {});
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        std::vector<double> values;
        if (Track_Values(Kind, boreholes, borehole, tracks[k], filter, values) && !values.empty()) {
            const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
            min_y = std::min(min_y, *lo);
            max_y = std::max(max_y, *hi);
            Data[k] = values;
        }
        // Runs for tracks that failed or had no values as well, which gives them a title and keeps
        // their place in the row.
        Compute_Box_Stats(static_cast<int>(k));
    }
    Plot_Boxes();
    return true;
}

bool TBoxPlot_Compiler::Extract_Data_All_BHs(TDataTrackType Kind, TMaster_Compiler& Master)
{
    const int per_page = Read_Opt_Int(B, "BH_PER_PAGE", 0);
    // A page size of zero would divide by zero in the page count, and the page loop below would
    // never move on to another borehole.
    if (per_page < 1) {
        Current_Logger->Add("Error: Box plot boreholes-per-page must be greater than zero.");
        return false;
    }
    if (!dmf) {
        Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    int enabled = 0;
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next())
        if (boreholes->FieldByName("Enabled").AsBoolean()) ++enabled;
    if (Read_Opt_Bool(B, "WARNING", false) && enabled > per_page) {
        // Rounds up: 10 enabled boreholes at 4 per page give (10 + 3) / 4 = 3 pages.
        const int pages = (enabled + per_page - 1) / per_page;
        const std::string text = "There are " + std::to_string(enabled) +
                                 " enabled boreholes to be plotted, and the program is currently configured to print a "
                                 "maximum of " +
                                 std::to_string(per_page) + " per page.  Therefore, the program will create " +
                                 std::to_string(pages) + " separate diagrams.";
        // Batch and playlist runs log the text and carry on without asking; otherwise Cancel ends
        // the command before a diagram is made.
        if (Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()))
            Current_Logger->Add(text);
        else if (Message_Dlg(text, mtWarning, {mbOK, mbCancel}) == mrCancel)
            return false;
    }
    // Must come before Kind_Prefix, which would treat any other kind as T-Data.
    if (Kind != dttIData && Kind != dttPData && Kind != dttTData) {
        Current_Logger->Add("Warning: BoxPlot is only implemented for I-Data, P-Data and T-Data (" +
                            std::string(DataTrackCaption[Kind]) + ").");
        return false;
    }
    const std::string prefix = Kind_Prefix(Kind);
    const int track = dmf->GetTrackId(Read_Opt_String(prefix + "_0", "TRACK", ""), Kind);
    std::string name;
    // The limits are fetched once, ahead of the pages, and not reset between them. Each page
    // starts from the range left by the one before and can only widen it.
    if (Kind == dttIData) dmf->Get_Idata_Limits(track, Logarithmic, name, min_y, max_y, -1);
    if (Kind == dttPData) dmf->Get_Pdata_Limits(track, Logarithmic, name, min_y, max_y, -1);
    if (Kind == dttTData) dmf->Get_Tdata_Limits(track, Logarithmic, name, min_y, max_y, -1);
    Filled = Read_Opt_Bool(B, "FILL", false);
    const TColor fill = Read_Opt_Color(B, "FILL_COLOR", 0);
    CIndex.assign(static_cast<std::size_t>(per_page) + 1, fill);
    Components.resize(std::max<std::size_t>(Components.size(), static_cast<std::size_t>(per_page) + 1));
    for (int i = 1; i <= per_page; ++i) Components[static_cast<std::size_t>(i)].Color = fill;
    TG_Filter filter;
    filter.Load_Filter(prefix + "_0");
    const std::string section = prefix + "ALLBOXPLOT";
    const int command = Kind == dttIData ? 1069 : Kind == dttPData ? 1070 : 1071;

    boreholes->First();
    while (!boreholes->Eof()) {
        Master.Zb2D = std::make_unique<Zb2D_Object>(zbChart, true, "box_plot");
        // The master owns the diagram and this is a plain pointer to it, so it has to be renewed
        // or cleared whenever the master's is.
        Zb2D = Master.Zb2D.get();
        OutData.assign(static_cast<std::size_t>(per_page), TOutData{});
        Titles.clear();
        Data.clear();
        int boxes = 0;
        // Next also runs after the box that fills the page, so the following page starts at the
        // next borehole without repeating or skipping one.
        for (; boxes < per_page && !boreholes->Eof(); boreholes->Next()) {
            if (!boreholes->FieldByName("Enabled").AsBoolean()) continue;
            const std::string hole = boreholes->FieldByName("Name").AsString();
            std::vector<double> values;
            // A borehole whose extraction fails takes no place on the page, whereas one extracted
            // without values keeps its title and an empty place.
            if (!Track_Values(Kind, ibhCurrent, hole, track, filter, values)) continue;
            Titles.push_back(hole);
            Data.push_back(values);
            Compute_Box_Stats(boxes++);
        }
        // Zero boxes means the inner loop ran to the end of the boreholes, so the empty diagram is
        // dropped and continue ends the outer loop.
        if (boxes == 0) {
            Master.Zb2D.reset();
            Zb2D = nullptr;
            continue;
        }
        // Plot_Boxes takes the number of boxes from OutData, so a partly filled last page is
        // spaced for the boxes it has.
        OutData.resize(static_cast<std::size_t>(boxes));
        Plot_Boxes();
        Titles.clear();
        Data.clear();
        const TOutput_Services& s = Output_Services();
        const bool embellished =
            Service_Ready(s.Embellish_Chart, "Adding the chart extras") && s.Embellish_Chart(*Master.Zb2D, command);
        // Finalize_2D_Diagram stands first so that it runs even when the extras failed; either
        // failure then stops the remaining pages.
        const bool ok = Master.Finalize_2D_Diagram(section) && embellished;
        Zb2D = nullptr;
        if (!ok) return false;
    }
    return true;
}
