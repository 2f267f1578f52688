/*
 * Turns irregular downhole data into regularly spaced records, one borehole per Process_Log call.
 * Interval data is cut into steps: the overlaps of a step are tallied by value and Interval_Value
 * reduces the tallies to one number. Point data goes through Spline_Grid and then through the two
 * threshold filters. Both methods load the input into memory and return on bad or empty input
 * before they clear the output track.
 */
#include "compilers/downhole/Resamplers.h"

#include "boreholes/Spline_Object.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TKept_Interval {
    double top, bottom, value;
};

// The summed overlap, within one output interval, of the input intervals that share a value.
struct TTally {
    double length, value;
};

// Needs at least one tally, as it calls front() and divides by the total length; the caller skips
// empty lists. Lengths 0.6 and 0.4 with values 2 and 7 give 4 when weighted, else 2.
double Interval_Value(const std::vector<TTally>& tallies, bool Length_Weighted, bool Min_Breaks_Ties)
{
    if (Length_Weighted) {
        double sum = 0, length = 0;
        for (const TTally& t : tallies) {
            sum += t.value * t.length;
            length += t.length;
        }
        return sum / length;
    }
    double longest = tallies.front().length;
    for (const TTally& t : tallies) longest = std::max(longest, t.length);
    bool first = true;
    double best = 0;
    for (const TTally& t : tallies) {
        // Lengths are sums of rounded differences, so ties are found with a tolerance instead of
        // by equality.
        if (std::fabs(t.length - longest) > 1e-7) continue;
        // The first tied value replaces the initial 0, which would otherwise win a minimum over
        // positive values.
        if (first) best = t.value;
        else best = Min_Breaks_Ties ? std::min(best, t.value) : std::max(best, t.value);
        first = false;
    }
    return best;
}

}  // namespace

std::vector<xy_type> Spline_Grid(const std::vector<xy_type>& Points, double Step)
{
    if (Points.empty()) return {};
    spline_object spline(static_cast<std::int32_t>(Points.size()));
    for (std::size_t i = 0; i < Points.size(); ++i) spline.add_point(static_cast<std::int32_t>(i), Points[i].X, Points[i].Y);
    // Depths 1.2 to 4.9 with a Step of 1 give a grid from 1 to 5, so count is 5. Step must not be
    // zero, as it divides here.
    const double from = std::nearbyint(spline.x_min / Step) * Step, to = std::nearbyint(spline.x_max / Step) * Step;
    const auto count = static_cast<std::int32_t>(std::nearbyint((to - from) / Step)) + 1;
    // One grid depth: the spline is still evaluated on a two-point grid, and its first point kept.
    if (!spline.interpolate(from, count > 1 ? to : from + Step, std::max(count, 2))) return {};
    std::vector<xy_type> grid = spline.output_array;
    grid.resize(static_cast<std::size_t>(count));
    return grid;
}

void TIdata_Resampler::Process_Log(std::int32_t BhId)
{
    if (Sample_Interval <= 0) {
        Report_Error("I-data resampling sample interval must be greater than zero.");
        return;
    }
    std::vector<TKept_Interval> kept;
    double dmax = -1e27;
    {
        std::unique_ptr<TDataSet> rows = db.Get_IData(BhId, input_track);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField& value = rows->FieldByName("Value");
            const TField &d1 = rows->FieldByName("Depth1"), &d2 = rows->FieldByName("Depth2");
            if (value.IsNull() || d1.IsNull() || d2.IsNull()) continue;
            const double top = Depth_In(d1.AsFloat()), bottom = Depth_In(d2.AsFloat());
            if (std::fabs(top - bottom) <= 1e-6) continue;
            kept.push_back({top, bottom, value.AsFloat()});
            dmax = std::max({dmax, top, bottom});
        }
    }
    if (kept.empty()) return;
    Prepare_IData_Insert(output_track, BhId);
    clear_idata_track(output_track);
    // With dmax 2.5 and a step of 1 the intervals are 0-1, 1-2 and 2-2.5. When dmax is a multiple
    // of the step, the last pass has no length and finds no overlap, so it adds no record.
    for (double t = 0; t <= dmax; t += Sample_Interval) {
        const double b = std::min(t + Sample_Interval, dmax);
        std::vector<TTally> tallies;
        for (const TKept_Interval& k : kept) {
            if (!(b > k.top && k.bottom > t)) continue;
            const double length = std::fabs(std::min(k.bottom, b) - std::max(k.top, t));
            if (length <= 1e-6) continue;
            // Pieces with the same value are merged before they compete: two pieces of 0.3 with
            // value 5 make 0.6 and beat one piece of 0.4 with value 7.
            auto same = std::find_if(tallies.begin(), tallies.end(),
                                     [&](const TTally& x) { return std::fabs(x.value - k.value) <= 1e-7; });
            if (same != tallies.end()) same->length += length;
            else tallies.push_back({length, k.value});
        }
        if (!tallies.empty()) add_idata_record(t, b, Interval_Value(tallies, Length_Weighted, Use_Min_G_To_Break_Ties));
    }
    reset_xyz_recalc_flag();
    qInsertIData.reset();
}

void TPdata_Resampler::Process_Log(std::int32_t BhId)
{
    if (sample_interval <= 0) {
        Report_Error("P-data resampling sample interval must be greater than zero.");
        return;
    }
    std::vector<xy_type> points;
    {
        std::unique_ptr<TDataSet> rows = db.Get_PData(BhId, input_track);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const TField &value = rows->FieldByName("Value"), &depth = rows->FieldByName("Depth");
            if (value.IsNull() || depth.IsNull()) continue;
            points.push_back({Depth_In(depth.AsFloat()), value.AsFloat()});
        }
    }
    if (points.empty()) return;
    const std::vector<xy_type> grid = Spline_Grid(points, sample_interval);
    if (grid.empty()) return;
    Prepare_PData_Insert(output_track, BhId);
    clear_pdata_track(output_track);
    for (const xy_type& p : grid) {
        double y = p.Y;
        // The low-pass test below sees the result of this one, so a high-pass replacement at or
        // above the low-pass threshold is itself replaced or dropped.
        if (high_pass_filter && y <= high_pass_threshold) {
            if (!high_pass_replace) continue;
            y = high_pass_replacement;
        }
        if (low_pass_filter && y >= low_pass_threshold) {
            if (!low_pass_replace) continue;
            y = low_pass_replacement;
        }
        add_pdata_record(p.X, y);
    }
    reset_xyz_recalc_flag();
    qInsertPData.reset();
}
