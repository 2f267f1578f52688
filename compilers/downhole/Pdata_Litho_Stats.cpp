/*
 * Sorts the samples of one point-data track by the lithology they lie in and reports each type as
 * a histogram, a ledger column or both. Pass 1 joins samples with logged intervals and writes the
 * matches to a scratch file, which also yields the value range. The range gives the bins, and the
 * bins give the highest count over all types, so both must be settled before anything is drawn.
 * Pass 2 reads the scratch file again for each type, computes its statistics and cutoffs, fills
 * its ledger column and draws its diagram. The drawing helpers share the origins and the count
 * scale by reference, so changing those variables moves or rescales whatever is drawn next.
 */
#include "compilers/downhole/Pdata_Litho_Stats.h"

#include "compilers/downhole/Litho_Physics.h"
#include "core/Atomic_Output.h"
#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "database/VnDmF.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "platform/ClientDataSet.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF;

void Say(const std::string& Line)
{
    // Messages are dropped when there is no current logger.
    if (Current_Logger) Current_Logger->Add(Line);
}
void Gauge(double N, double Total)
{
    if (Current_Logger) Current_Logger->Percent(N, Total);
}

// One scratch record: 4 + 8 + 4 bytes padded to 24.
struct TStats_Record {
    // The explicit padding fields fill the gaps that alignment would leave, so that every byte
    // written to the scratch file is initialised.
    std::int32_t BhId = 0;
    std::int32_t Padding1 = 0;
    double Value = 0;
    std::int32_t Type = 0;
    std::int32_t Padding2 = 0;
};
// Records are written and read as raw memory, and their number is the stream size divided by this
// size, so writer and reader must agree on it.
static_assert(sizeof(TStats_Record) == 24);

// Rewinds and reads the whole scratch file on each call, passing on just the records of the type.
// It can therefore be called again and again, but it moves the stream position.
template <class F>
void For_Records_Of(TStream& Scratch, int Type, F&& Each)
{
    const std::int64_t n = Scratch.Size() / static_cast<std::int64_t>(sizeof(TStats_Record));
    Scratch.SetPosition(0);
    TStats_Record r;
    for (std::int64_t i = 0; i < n; ++i) {
        Scratch.ReadBuffer(&r, sizeof r);
        if (r.Type == Type) Each(r);
    }
}

// Loads all values of the type into memory before counting them. A type without records gives a
// zero for each bin.
std::vector<int> Bin_Counts(TStream& Scratch, int Type, const std::vector<std::pair<double, double>>& Bins)
{
    std::vector<double> values;
    For_Records_Of(Scratch, Type, [&](const TStats_Record& r) { values.push_back(r.Value); });
    return Litho_Bin_Counts(values, Bins);
}

struct TBorehole {
    int Id;
    std::string Name;
};

// The order by name fixes the order in which samples reach the scratch file. The caller must have
// checked that dmf is connected.
std::vector<TBorehole> Enabled_Boreholes_By_Name()
{
    std::vector<TBorehole> out;
    TFDQuery q(&dmf->dmConnection);
    q.SetSQL("SELECT {id BhId}, {id Name} FROM {id Location} WHERE {id Enabled}={l True} ORDER BY {id Name}");
    q.Open();
    for (; !q.Eof(); q.Next()) out.push_back({q.FieldByName("BhId").AsInteger(), q.FieldByName("Name").AsString()});
    return out;
}

// The samples of a borehole inside its intervals of the type, in interval order.
template <class F>
void For_Samples_In_Type(int BhId, int Type, const std::vector<double>& Depths, const std::vector<double>& Values,
                         F&& Each)
{
    // Depths and Values run in parallel, so Values must have at least as many entries as Depths.
    std::unique_ptr<TClientDataSet> lith = dmf->LithData(BhId);
    for (lith->First(); !lith->Eof(); lith->Next()) {
        if (lith->FieldByName("LithTypeId").AsInteger() != Type) continue;
        const double d1 = lith->FieldByName("Depth1").AsFloat(), d2 = lith->FieldByName("Depth2").AsFloat();
        // Both interval ends are inclusive: a sample at depth 20 belongs to an interval 10 to 20
        // as well as to one from 20 to 30. The depths are tested in full for each interval, so
        // they need not be sorted.
        for (std::size_t i = 0; i < Depths.size(); ++i)
            if (d1 <= Depths[i] && Depths[i] <= d2) Each(Values[i]);
    }
}

}  // namespace

// The last bin may reach past Range_Max: a range of 0 to 10 with width 3 gives bins starting at 0,
// 3, 6 and 9, the last ending at 12.
std::vector<std::pair<double, double>> Litho_Stats_Bins(double Range_Min, double Range_Max, double Width)
{
    std::vector<std::pair<double, double>> bins;
    // Written as a negated comparison so that a NaN width is refused as well; a width of zero
    // would keep the loop below from ending.
    if (!(Width > 0)) return bins;
    double lo = Range_Min;
    do {
        bins.emplace_back(lo, lo + Width);
        lo += Width;
    } while (Range_Max - lo >= 1e-6);
    // The tolerance of 1e-6 in the loop condition keeps rounding in the repeated additions from
    // adding a sliver of a bin at the end.
    return bins;
}

// With bins 0 to 2 and 2 to 4, the value 2 goes into the second bin, since the upper edge is open.
std::vector<int> Litho_Bin_Counts(const std::vector<double>& Values, const std::vector<std::pair<double, double>>& Bins)
{
    std::vector<int> counts(Bins.size(), 0);
    for (double v : Values)
        for (std::size_t b = 0; b < Bins.size(); ++b)
            if (Bins[b].first <= v && v < Bins[b].second) {
                ++counts[b];
                // A value is counted once at most, in the first bin that holds it.
                break;
            }
    return counts;
}

// Stats must have been processed before the call. Method 6 with a median of 10 and a standard
// deviation of 3 gives k = 2 and cutoffs of 4 and 16; a value range of 5 to 15 then narrows them
// to 5 and 15.
void Litho_Outlier_Cutoffs(int Method, TUniStats& Stats, double Range_Min, double Range_Max, double& Lo,
                           double& Hi)
{
    if (Method >= 1 && Method <= 4) {
        Lo = Stats.Mean_Minus(Method);
        Hi = Stats.Mean_Plus(Method);
    } else if (Method >= 5 && Method <= 8) {
        const int k = Method - 4;
        Lo = Stats.Median - k * Stats.Standard_Deviation;
        Hi = Stats.Median + k * Stats.Standard_Deviation;
    }
    // The clamping also applies to cutoffs typed in by the user, which keeps the shaded band from
    // starting left of the axis or ending right of it.
    if (Lo < Range_Min) Lo = Range_Min;
    if (Hi > Range_Max) Hi = Range_Max;
}

// For a diagonal of 50, option 2 gives a size of 1, and option 0 with Other_Size 3 gives 1.5.
double Litho_Annotation_Size(int Option, double Other_Size, double Diagonal)
{
    switch (Option) {
    case 0: return Other_Size * 0.01 * Diagonal;
    case 1: return 0.01 * Diagonal;
    case 2: return 0.02 * Diagonal;
    case 3: return 0.04 * Diagonal;
    default: return 0;
    }
}

// Returns false with a logged error when a precondition fails, and all those checks come before
// anything is drawn or written to the ledger. Diagram and ledger are independent: each is made
// only if its flag is set and its target is not null.
bool TVN_Pdata_Litho_Stats_Object::Process()
{
    const std::string S = "PDATA_LITHO_STATS";
    const std::string track_name = Read_Opt_String("PDATA_0", "TRACK", "");
    const int annotation_size = Read_Opt_Int(S, "ANNOTATION_SIZE", 0);
    const double other_size = Read_Opt_Float(S, "OTHER_SIZE", 0.0);
    const bool axis_titles = Read_Opt_Bool(S, "INCLUDE_AXIS_TITLES", false);
    const bool shade = Read_Opt_Bool(S, "SHADE_BACKGROUND", false);
    const TColor shade_color = static_cast<TColor>(Read_Opt_Int(S, "BACKGROUND_COLOR", 0));
    const bool show_mean = Read_Opt_Bool(S, "SHOW_MEAN", false);
    const LType mean_ltype = Read_Opt_LType(S, "MEAN_LTYPE");
    const bool show_median = Read_Opt_Bool(S, "SHOW_MEDIAN", false);
    const LType median_ltype = Read_Opt_LType(S, "MEDIAN_LTYPE");
    const bool autoscale = Read_Opt_Bool(S, "AUTOSCALE", false);
    const double manual_min = Read_Opt_Float(S, "MANUAL_SCALE_MIN", 0.0);
    const double manual_max = Read_Opt_Float(S, "MANUAL_SCALE_MAX", 0.0);
    const bool auto_vert_scale = Read_Opt_Bool(S, "AUTO_VERT_SCALE", false);
    const bool automatic_bin_size = Read_Opt_Bool(S, "AUTOMATIC_BIN_SIZE", false);
    const int bin_count = Read_Opt_Int(S, "BINS", 0);
    const double bin_size = Read_Opt_Float(S, "BIN_SIZE", 0.0);
    const int method = Read_Opt_Int(S, "OUTLIER_CUTOFF_METHOD", 0);
    // These start as the user's own cutoffs and are overwritten in pass 2 when the method is 1 to
    // 8.
    double lo = Read_Opt_Float(S, "OUTLIER_MIN", 0.0), hi = Read_Opt_Float(S, "OUTLIER_MAX", 0.0);
    const double width = Read_Opt_Float(S, "WIDTH", 0.0), height = Read_Opt_Float(S, "HEIGHT", 0.0);
    const int per_column = Read_Opt_Int(S, "DIAGRAMS_PER_COLUMN", 0);

    if (!dmf || !dmf->Connected()) {
        Say("Error: Unable to compute P-data statistics by lithology because no borehole database is open.");
        return false;
    }
    // Only the setting in use is checked: the bin count for automatic bins, otherwise the bin
    // size. Together with the range check further down this makes the bin width positive.
    if (automatic_bin_size ? bin_count <= 0 : !(bin_size > 0)) {
        Say(automatic_bin_size ? "Error: The number of bins must be greater than zero."
                               : "Error: The bin size must be greater than zero.");
        return false;
    }
    const int track = dmf->GetTrackId(track_name, dttPData);
    const std::vector<TLith_Type> types = Legend_Lithology_Types();
    const int type_count = static_cast<int>(types.size());
    const std::vector<TBorehole> boreholes = Enabled_Boreholes_By_Name();

    // ---- pass 1: the samples of every type on disk
    TAtomic_File_Stream scratch(Unique_Temp_File_Name("Lithophysics", ".tmp"), "P-data statistics scratch file");
    // The limits start inverted, so if no value above No_Data_Limit turns up the range stays empty
    // and is refused below.
    double range_min = 1e27, range_max = -1e27;
    std::int64_t records = 0;
    bool scan_ended = false;
    for (int k = 0; k < type_count && !scan_ended; ++k) {
        const TLith_Type& type = types[static_cast<std::size_t>(k)];
        Say("Pass 1 of 2: Scanning for \"" + type.Name + "\" ...");
        for (const TBorehole& bh : boreholes) {
            std::vector<double> depths, values;
            if (!Read_PData_Samples(bh.Name, track, depths, values)) {
                // A failed read ends pass 1 for the remaining types as well; the records gathered
                // up to then are still used.
                scan_ended = true;
                break;
            }
            For_Samples_In_Type(bh.Id, type.Id, depths, values, [&](double v) {
                TStats_Record r;
                r.BhId = bh.Id;
                r.Value = v;
                r.Type = type.Id;
                scratch.WriteBuffer(&r, sizeof r);
                // Counts every record, including values at or below No_Data_Limit, which are kept
                // out of the range only.
                ++records;
                if (v > No_Data_Limit) {
                    range_min = std::min(range_min, v);
                    range_max = std::max(range_max, v);
                }
            });
        }
        Gauge(k + 1, type_count);
    }
    // Tested before the range, so that a track without samples in any interval gets its own
    // message even with a manual scale.
    if (records == 0) {
        Say("Error: No samples of \"" + track_name + "\" lie in logged lithology intervals.");
        return false;
    }
    if (!autoscale) {
        range_min = manual_min;
        range_max = manual_max;
    }
    // Also catches a data range in which all values are equal. The X scale divides by this
    // difference, so it must be positive.
    if (!(range_max > range_min)) {
        Say("Error: The value range of the P-data statistics is empty.");
        return false;
    }

    // ---- bins and the common frequency scale
    const double bin_width = automatic_bin_size ? (range_max - range_min) / bin_count : bin_size;
    // With automatic bins, a range of 0 to 10 and 5 bins give a width of 2 and bins starting at 0,
    // 2, 4, 6 and 8.
    const std::vector<std::pair<double, double>> bins = Litho_Stats_Bins(range_min, range_max, bin_width);
    // The highest bin count of any type, found ahead of pass 2 so that diagrams can share one
    // frequency scale.
    double common_max = 0;
    for (const TLith_Type& t : types)
        for (int c : Bin_Counts(scratch, t.Id, bins)) common_max = std::max(common_max, static_cast<double>(c));

    double column_origin = 0, row_origin = 0, max_count = common_max;
    // X and Y capture by reference: later changes to column_origin, row_origin and max_count take
    // effect at the next call. With a range of 10 to 30 and a width of 4, the value 15 maps to 1
    // right of the column origin.
    auto X = [&](double v) { return (v - range_min) / (range_max - range_min) * width + column_origin; };
    // A count scale of zero puts every count on the base line instead of dividing by zero.
    auto Y = [&](double c) { return (max_count < 1e-6 ? 0.0 : c / max_count * height) + row_origin; };
    // Taken while both origins are zero and max_count is the common maximum, so text sizes are the
    // same in all diagrams.
    const double diagonal = Distance_2D(X(range_min), Y(0), X(range_max), Y(max_count));
    const double s = Litho_Annotation_Size(annotation_size, other_size, diagonal);
    using F = TZbObjectFactory;

    double cell_w = 0, cell_h = 0;
    if (Create_Diagram && Zb2D) {
        // The overall title goes above the first diagram, whose lower left corner is at (0, 0).
        F::Save_Txt(Zb2D, 0, 0, height + 2 * s, track_name + " Distribution by Lithotype",
                    {.Size = 1.5 * s, .Vert_Align = 2});
    }
    // A cell is the diagram plus 10 % of its width and 20 % of its height as a gap, with two text
    // sizes more when axis titles are drawn. Y includes row_origin, so the height must be worked
    // out before the first diagram moves that origin.
    cell_w = (X(range_max) - X(range_min)) * 1.1 + (axis_titles ? 2 * s : 0);
    cell_h = Y(max_count) * 1.2 + (axis_titles ? 2 * s : 0);

    int outlier_row = 0;
    if (Create_Ledger && Ledger) {
        Ledger_Add_Lines(*Ledger, {track_name + " Statistics by Lithology"});
        // Each data column is later started at this same row, which lines its figures up with the
        // titles.
        Ledger->Ledger_Y = 3;
        TUniStats titles;
        titles.Populate_Ledger_Title_Column(*Ledger, "");
        // The outlier row is the one where the title column left Ledger_Y; it is kept because
        // Ledger_Y is reset for each type.
        outlier_row = Ledger->Ledger_Y;
        Ledger->Add(2, outlier_row, "Outliers");
    }

    // ---- pass 2, per type
    int in_column = 0;
    for (int k = 0; k < type_count; ++k) {
        const TLith_Type& type = types[static_cast<std::size_t>(k)];
        // The column follows the type's place in the legend, so a type without samples leaves its
        // column unfilled and the others do not shift.
        const int report_column = 3 + k;
        Say("Pass 2 of 2: Scanning for \"" + type.Name + "\" ...");
        TUniStats stats;
        For_Records_Of(scratch, type.Id, [&](const TStats_Record& r) { stats.Add(r.Value); });
        // Skipping here also protects the diagram layout, since an empty type takes up no cell.
        if (stats.Population == 0) {
            Gauge(k + 1, type_count);
            continue;
        }
        stats.Process();
        // With a method outside 1 to 8, lo and hi carry over from one type to the next. That
        // changes nothing, because clamping to the same range a second time gives the same values.
        Litho_Outlier_Cutoffs(method, stats, range_min, range_max, lo, hi);

        if (Create_Ledger && Ledger) {
            // The ledger is widened only when needed, before the column is written.
            if (Ledger->ColCount() <= report_column) Ledger->SetColCount(report_column + 1);
            Ledger->Ledger_Y = 3;
            stats.Populate_Ledger_Data_Column(*Ledger, report_column, type.Name);
            int outliers = 0;
            bool read = true;
            // Outliers are counted from the database again, as the cutoffs of a type are known
            // only after its statistics.
            for (const TBorehole& bh : boreholes) {
                std::vector<double> depths, values;
                if (!Read_PData_Samples(bh.Name, track, depths, values)) {
                    read = false;
                    break;
                }
                // The comparison adds 1 or 0, and a value equal to a cutoff is not an outlier.
                For_Samples_In_Type(bh.Id, type.Id, depths, values, [&](double v) { outliers += v < lo || v > hi; });
            }
            // After a failed read the cell is left unwritten rather than showing a partial count.
            if (read) Ledger->Add(report_column, outlier_row, std::to_string(outliers));
        }

        if (Create_Diagram && Zb2D) {
            const std::vector<int> counts = Bin_Counts(scratch, type.Id, bins);
            // Sets the scale that Y uses from here on: the common maximum makes bar heights
            // comparable between types, while the type's own highest bin makes its tallest bar
            // fill the full height. There is at least one bin, so max_element has an element to
            // point to.
            max_count =
                auto_vert_scale ? common_max : static_cast<double>(*std::max_element(counts.begin(), counts.end()));
            // Leaves four corners in the document's XyList for the Save_Polyfill that follows, so
            // the two calls belong together.
            auto box = [&](double x0, double y0, double x1, double y1) {
                Zb2D->XyList.Add({x0, y0});
                Zb2D->XyList.Add({x0, y1});
                Zb2D->XyList.Add({x1, y1});
                Zb2D->XyList.Add({x1, y0});
            };
            if (shade) {
                box(X(lo), Y(0), X(hi), Y(max_count));
                F::Save_Polyfill(Zb2D, 0,
                                 {.Fill = true,
                                  .Fill_Color = shade_color,
                                  .Border = true,
                                  .Pattern_Style = New_LType(0, 1, psSolid),
                                  .Pattern_Size = 1.0});
            }
            if (show_mean) F::Save_Line(Zb2D, 0, mean_ltype, X(stats.Mean), Y(0), X(stats.Mean), Y(max_count), true);
            if (show_median)
                F::Save_Line(Zb2D, 0, median_ltype, X(stats.Median), Y(0), X(stats.Median), Y(max_count), true);
            // Bars are drawn over the full bin, so the last one may extend beyond the end of the
            // value axis.
            for (std::size_t b = 0; b < bins.size(); ++b) {
                box(X(bins[b].first), Y(0), X(bins[b].second), Y(counts[b]));
                F::Save_Polyfill(Zb2D, 0,
                                 {.Fill = true,
                                  .Fill_Color = type.Background,
                                  .Border = true,
                                  .Pattern = true,
                                  .Pattern_Number = static_cast<std::int16_t>(type.Pattern),
                                  .Pattern_Style = New_LType(type.Foreground, type.Pattern_Thick, psSolid),
                                  .Pattern_Size = type.Pattern_Size});
            }
            // Placed from row_origin and height rather than Y(max_count), so the label keeps its
            // position when the type has no counted values.
            F::Save_Txt(Zb2D, 0, X(range_min) + s, row_origin + height - s, type.Name, {.Size = 1.2 * s});
            F::Save_Scalebar(Zb2D, 0, X(range_min), Y(0), X(range_max), Y(0), range_min, range_max,
                             {.Host_Diagonal = diagonal,
                              .Labels_Right = true,
                              .Char_Size = s,
                              .Labels_Parallel = true,
                              .Tick_Size = 0.2 * s,
                              .Tick_Interval = 1.0,
                              .Label_Interval = 1.0,
                              .Title_Char_Size = s,
                              .Title_Parallel = true,
                              .Title = axis_titles ? track_name : "",
                              .Decimals = 1,
                              .Tick_Style = 2,
                              .Font_Name = "Arial"});
            // The frequency axis runs to max_count as set for this type, so its labels match the
            // bars under either vertical scale.
            F::Save_Scalebar(Zb2D, 0, X(range_min), Y(0), X(range_min), Y(max_count), 0, max_count,
                             {.Host_Diagonal = diagonal,
                              .Char_Size = s,
                              .Labels_Parallel = true,
                              .Tick_Size = 0.2 * s,
                              .Tick_Interval = 1.0,
                              .Label_Interval = 1.0,
                              .Title_Char_Size = s,
                              .Title_Parallel = true,
                              .Title = axis_titles ? "Frequency" : "",
                              .Manual_Decimals = true,
                              .Tick_Style = 2,
                              .Font_Name = "Arial"});
            ++in_column;
            // Diagrams stack downwards, then start a new column at the top. With two per column,
            // the first is at row 0, the second at -cell_h, and the third at row 0 one cell_w to
            // the right. A setting of 0 is never reached, as in_column is at least 1 here, so
            // everything stays in one column.
            if (in_column != per_column) {
                row_origin -= cell_h;
            } else {
                column_origin += cell_w;
                row_origin = 0;
                in_column = 0;
            }
        }
        Gauge(k + 1, type_count);
    }
    return true;
}
