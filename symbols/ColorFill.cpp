/*
 * Builds a table of value intervals with colours and looks values up in it. Create_Color_Table
 * empties the table, picks one way to fill it from the scheme number and the hyperbolic flag, and
 * trims the array to Count at the end; until then the array may be longer than Count, and only the
 * first Count entries are in use. Ramps blend in HSV, with the way between two colours measured
 * from 0 to 1275. Type rows and named tables come from two providers shared by the whole module.
 */
#include "symbols/ColorFill.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "settings/Color_Helpers.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace {

TColor_Type_Table_Provider Type_Table_Provider;
TMinMaxColor_Table_Provider MinMaxColor_Provider;

// A build stops here: no real colour table comes near it, and a silly range or interval
// must not exhaust the memory.
constexpr int Max_Color_Entries = 1000000;

struct THSV {
    int h, s, v;
};

THSV HSV_Of(TColor c)
{
    THSV r{};
    Color_To_HSV(c, r.h, r.s, r.v);
    return r;
}

// The colour k / 1275 of the way from a to b; hue unclamped, saturation and value kept in range.
TColor Blend(const THSV& a, const THSV& b, int k)
{
    // The hue moves in a straight line between the two numbers, not by the shorter way round the
    // colour circle.
    const int h = a.h + Sym_MulDiv(b.h - a.h, k, 1275);
    const int s = std::clamp(a.s + Sym_MulDiv(b.s - a.s, k, 1275), 0, 255);
    const int v = std::clamp(a.v + Sym_MulDiv(b.v - a.v, k, 1275), 0, 255);
    return HSV_To_Color(h, s, v);
}

bool Finite(double v) { return std::isfinite(v); }

} // namespace

TColor_Type_Table_Provider Set_Color_Type_Table_Provider(TColor_Type_Table_Provider provider)
{
    // The previous provider is handed back, so a caller can put it in again later.
    return std::exchange(Type_Table_Provider, std::move(provider));
}

TMinMaxColor_Table_Provider Set_MinMaxColor_Table_Provider(TMinMaxColor_Table_Provider provider)
{
    return std::exchange(MinMaxColor_Provider, std::move(provider));
}

void TColorFill::Append(double lo, double hi, TColor color)
{
    if (static_cast<int>(colorfill_array.size()) <= Count)
        colorfill_array.resize(colorfill_array.size() + 50);
    colorfill_array[Count++] = {lo, hi, color, true};
}

// The first entry gets exactly a and the last exactly b, hence the - 1 in m: from 0 to 10 in steps
// of 2, m is 4 and five entries sit at 0, 319, 638, 956 and 1275. A single entry gets a, and the
// lower bound of 1 keeps m from becoming zero. The returned end can lie beyond the requested one,
// and the next cycle starts there.
double TColorFill::Two_Color_Run(double z, double end, double step, TColor a, TColor b)
{
    const THSV ha = HSV_Of(a), hb = HSV_Of(b);
    const double m = std::max(1.0, (end - z) / step - 1);
    double fraction = 0, hi = z;
    for (int j = 0; Count < Max_Color_Entries; ++j) {
        // Both bounds come from j rather than from a running sum, so rounding errors do not pile
        // up over many steps.
        const double lo = z + j * step;
        hi = z + (j + 1) * step;
        Append(lo, hi, Blend(ha, hb, static_cast<int>(Round_Half_Even(fraction))));
        fraction += 1275 / m;
        if (hi >= end) break;
    }
    return hi;
}

double TColorFill::Three_Color_Run(double z, double end, double step, TColor a, TColor b, TColor c)
{
    // An odd number of steps would put the middle inside an interval, so the run starts one step
    // lower. From 0 to 5 in steps of 1 it starts at -1 with its middle at 2: three entries lead to
    // b at 0, 638 and 1275, and three more lead to c at 425, 850 and 1275.
    if (static_cast<long long>(Round_Half_Even((end - z) / step)) % 2 != 0) z -= step;
    const double mid = (z + end) / 2;
    const THSV ha = HSV_Of(a), hb = HSV_Of(b), hc = HSV_Of(c);

    const double m = std::max(1.0, (mid - z) / step - 1);
    double fraction = 0, hi = z;
    for (int j = 0; Count < Max_Color_Entries; ++j) {
        hi = z + (j + 1) * step;
        Append(z + j * step, hi, Blend(ha, hb, static_cast<int>(Round_Half_Even(fraction))));
        fraction += 1275 / m;
        if (hi >= mid) break;
    }
    // The second half follows the first without a gap, one step past the middle colour.
    const double start = hi;
    const double m2 = std::max(1.0, (end - mid) / step);
    fraction = 1275 / m2;
    for (int j = 0; Count < Max_Color_Entries; ++j) {
        hi = start + (j + 1) * step;
        Append(start + j * step, hi, Blend(hb, hc, static_cast<int>(Round_Half_Even(fraction))));
        fraction += 1275 / m2;
        if (hi >= end) break;
    }
    return hi;
}

void TColorFill::Hyperbolic_Table(double z_min, double z_max, double ci, double threshold, TColor min_color,
                                  TColor max_color)
{
    // A ci of zero or less must be refused, because doubling such a width would never bring the
    // upper bound up to z_max.
    if (!Finite(z_min) || !Finite(z_max) || !Finite(ci) || !Finite(threshold) || ci <= 0) return;
    std::vector<std::pair<double, double>> bounds;
    int j = 0;
    // Intervals are ci wide up to the threshold, then each is twice as wide as the one before.
    // With z_min 0, ci 1, threshold 3 and z_max 20 the bounds run 0, 1, 2, 3, 5, 9, 17, 33.
    while (z_min + (j + 1) * ci <= threshold && static_cast<int>(bounds.size()) < Max_Color_Entries) {
        bounds.emplace_back(z_min + j * ci, z_min + (j + 1) * ci);
        ++j;
    }
    double lo = z_min + j * ci, width = 2 * ci, hi = lo;
    do {
        hi = lo + width;
        bounds.emplace_back(lo, hi);
        lo = hi;
        width *= 2;
    } while (hi < z_max && Finite(hi));
    const int n = static_cast<int>(bounds.size());
    // The ramp runs over the interval numbers, so the colours advance evenly per interval however
    // wide it is; the loop below then replaces the numbers with the real bounds. This relies on
    // Count being 0 at entry.
    Two_Color_Run(0, n, 1, min_color, max_color);
    for (int i = 0; i < n && i < Count; ++i) {
        colorfill_array[i].Min = bounds[i].first;
        colorfill_array[i].Max = bounds[i].second;
    }
}

void TColorFill::Type_Table(TLayerTrackType kind, double half_width)
{
    if (!Type_Table_Provider) return;
    for (const TColor_Type_Row& row : Type_Table_Provider(kind))
        Append(row.GValue - half_width, row.GValue + half_width, row.Background);
}

void TColorFill::Create_Color_Table(int color_scheme, double z_min, double z_max, double contour_interval,
                                    bool Hyperbolic, double Hyperbolic_Threshold, bool, double, bool, double,
                                    TColor false_color, TColor true_color, TColor min_color, TColor max_color,
                                    TColor mmm_min_color, TColor mmm_mid_color, TColor mmm_max_color, int cycles,
                                    const std::string& color_table_name, TColorfill_Array& colors)
{
    Count = 0;
    colorfill_array.assign(50, TColorfill_interval{});
    const bool ramp = color_scheme == 0 || color_scheme == 1;
    // A ramp over a single value has no range to divide, so it becomes one entry whose two bounds
    // are equal; Color finds it because both bounds are inclusive. This test comes before the
    // hyperbolic one and wins over it.
    if (ramp && z_min == z_max && Finite(z_min) && z_min > No_Data_Limit) {
        Append(z_min, z_max, color_scheme == 0 ? min_color : mmm_mid_color);
    } else if (Hyperbolic) {
        Hyperbolic_Table(z_min, z_max, contour_interval, Hyperbolic_Threshold, min_color, max_color);
    } else if (ramp) {
        if (z_max < z_min) std::swap(z_min, z_max);
        double ci = std::fabs(contour_interval);
        if (ci == 0) ci = 1;
        if (Finite(z_min) && Finite(z_max) && Finite(ci)) {
            Snap_Range_To_Step(ci, z_min, z_max);
            const double range = std::fabs(z_max - z_min);
            // An interval wider than the range is divided by ten until it fits: 10 over a range of
            // 0.5 becomes 1, then 0.1. If it falls to 1e-7 or below, the table stays empty.
            const double given = ci;
            while (range < ci && ci > 1e-7) ci /= 10;
            if (ci > 1e-7) {
                if (ci != given) Sym_Warning("Contour interval has been adjusted to " + Float_To_Text(ci, 6));
                const int runs = std::max(1, cycles);
                const double span = (z_max - z_min) / runs;
                // Span and step shrink by the same factor, so each cycle has as many intervals as
                // one cycle over the full range: a range of 100 with ci 10 and two cycles gives
                // spans of 50 in steps of 5.
                const double step = ci / runs;
                double z = z_min;
                for (int c = 0; c < runs && Count < Max_Color_Entries; ++c) {
                    if (color_scheme == 0)
                        z = Two_Color_Run(z, z + span, step, min_color, max_color);
                    else
                        z = Three_Color_Run(z, z + span, step, mmm_min_color, mmm_mid_color, mmm_max_color);
                }
            }
        }
    } else {
        switch (color_scheme) {
        case 2:
            Append(-1.5, 0.5, false_color);
            Append(0.5, 1.5, true_color);
            break;
        case 3:
            if (!colors.empty()) {
                CopyColorTable(colors);
            } else {
                TColorfill_Array table;
                if (MinMaxColor_Provider) table = MinMaxColor_Provider(color_table_name);
                for (const TColorfill_interval& e : table) {
                    if (static_cast<int>(colorfill_array.size()) <= Count) colorfill_array.resize(Count + 50);
                    colorfill_array[Count++] = e;
                }
                // The caller gets the loaded table, so a later call with the same non-empty array
                // does not ask the provider again.
                colors = table;
            }
            break;
        case 5: Type_Table(lttLith, 0.005); break;
        case 6: Type_Table(lttStrat, 0.0001); break;
        case 7: Type_Table(lttZerezIviri, 0.0001); break;
        default: break;
        }
    }
    colorfill_array.resize(static_cast<std::size_t>(Count));
}

TColor TColorFill::Color(double z) const
{
    if (Count <= 0) {
        Sym_Error("Color scheme has not been initialized.");
        return 0;
    }
    // Every comparison with not-a-number is false, so without this test the search would end at
    // the last entry's colour.
    if (std::isnan(z)) return clNone;
    int lowest = 0;
    // A value on a shared bound belongs to the earlier entry. The entries need not be sorted: the
    // lowest one is tracked during the same pass, and is used only when no entry matched.
    for (int i = 0; i < Count; ++i) {
        const TColorfill_interval& e = colorfill_array[i];
        if (e.Min <= z && z <= e.Max) return e.Color;
        if (e.Min < colorfill_array[lowest].Min) lowest = i;
    }
    if (z < colorfill_array[lowest].Min) return colorfill_array[lowest].Color;
    return colorfill_array[Count - 1].Color;
}

void TColorFill::CopyColorTable(const TColorfill_Array& colors)
{
    const std::size_t n = colors.size();
    if (colorfill_array.size() < n) colorfill_array.resize(n);
    for (std::size_t i = 0; i < n; ++i) colorfill_array[i] = colors[i];
    Count += static_cast<int>(n);
    if (colorfill_array.size() < static_cast<std::size_t>(Count)) colorfill_array.resize(Count);
}

TColor TColorFill::GetTransparentColor(int color_scheme) const
{
    if (color_scheme == 2 || Count <= 0) return 0xFFFFFF;
    std::unordered_set<TColor> used;
    // Only the low 24 bits count as a colour in use. With white and 0xFFFFFE taken, the answer is
    // 0xFFFFFD.
    for (int i = 0; i < Count; ++i) used.insert(colorfill_array[i].Color & 0xFFFFFF);
    for (TColor c = 0xFFFFFF; c >= 0; --c)
        if (!used.count(c)) return c;
    return -1;
}
