#include "datasheet/Palette_Bands.h"

#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "settings/Color_Helpers.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Nine decimals hold every type value the type tables store, so rounding there gives the
// decimal result of GValue +- 0.005 instead of its binary neighbour.
double Decimal(double Value) { return std::round(Value * 1e9) / 1e9; }

std::string Range_Key(const char* Key, int n)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s_%02d", Key, n);
    return buf;
}

// Every field value of every record, for putting a file table back after a failure.
using TRow_Values = std::vector<std::vector<TVariant>>;

TRow_Values Snapshot(TDataSet& d)
{
    TRow_Values rows;
    for (d.First(); !d.Eof(); d.Next()) {
        std::vector<TVariant>& r = rows.emplace_back();
        for (int i = 0; i < d.FieldCount(); ++i) r.push_back(d.Fields()[i].Value());
    }
    return rows;
}

void Restore(TDataSet& d, const TRow_Values& rows)
{
    if (d.State() != dsBrowse) d.Cancel();
    d.ClearRows();
    for (const std::vector<TVariant>& r : rows) {
        d.Append();
        for (int i = 0; i < d.FieldCount() && i < static_cast<int>(r.size()); ++i) d.Fields()[i].SetValue(r[i]);
        d.Post();
    }
    d.First();
}

// Deletes the records and writes the bands; false when Aborted stopped it.
bool Write_Bands(TDataSet& d, const TPalette_Bands& Bands, const std::function<bool()>& Aborted)
{
    d.ClearRows();
    for (const TPalette_Band& b : Bands) {
        d.Append();
        d.FieldByName("MinValue").SetAsFloat(b.MinValue);
        d.FieldByName("MaxValue").SetAsFloat(b.MaxValue);
        d.FieldByName("Color").SetAsInteger(static_cast<std::int32_t>(b.Color));
        if (Aborted && Aborted()) {
            d.Cancel();
            return false;
        }
        d.Post();
    }
    return true;
}

}  // namespace

std::vector<std::pair<double, double>> Single_Range_Steps(double Minimum, double Maximum, double Increment)
{
    std::vector<std::pair<double, double>> steps;
    if (Increment == 0 || !std::isfinite(Increment) || !std::isfinite(Minimum) || !std::isfinite(Maximum)) return steps;
    const double range = std::fabs(Maximum - Minimum);
    if (std::fabs(Increment) > range) Increment = std::copysign(range, Increment);
    if (Increment == 0) return steps;
    const double start = Increment > 0 ? std::min(Minimum, Maximum) : std::max(Minimum, Maximum);
    const double end = Increment > 0 ? std::max(Minimum, Maximum) : std::min(Minimum, Maximum);
    // A band count, not repeated addition, so that 0..10 by 2.5 ends exactly at 10.
    const double tolerance = std::fabs(Increment) * 1e-9;
    for (long i = 0;; ++i) {
        const double lo = start + static_cast<double>(i) * Increment;
        const double hi = start + static_cast<double>(i + 1) * Increment;
        if (i > 0 && (Increment > 0 ? hi > end + tolerance : hi < end - tolerance)) break;
        steps.emplace_back(lo, hi);
    }
    return steps;
}

TPalette_Bands Single_Range_Palette(const TSingle_Range& Range)
{
    TColorFill scheme;
    TColorfill_Array custom;
    scheme.Create_Color_Table(Range.Scheme, Range.Minimum, Range.Maximum, Range.Increment, Range.Hyperbolic, Range.Threshold,
                              false, 0, false, 100, 0xFFFFFF, 0, Range.Min_Color, Range.Max_Color, Range.Min_Color,
                              Range.Mid_Color, Range.Max_Color, Range.Cycles, "", custom);
    TPalette_Bands bands;
    if (Range.Hyperbolic) {
        for (int i = scheme.Count - 1; i >= 0; --i) {
            const TColorfill_interval& e = scheme.colorfill_array[i];
            bands.push_back({e.Min, e.Max, e.Color});
        }
    } else {
        for (const auto& [lo, hi] : Single_Range_Steps(Range.Minimum, Range.Maximum, Range.Increment))
            bands.push_back({lo, hi, scheme.Color((lo + hi) / 2)});
    }
    if (Range.Reverse) std::reverse(bands.begin(), bands.end());
    return bands;
}

std::vector<TColor_Range> Read_Color_Table_Maker_Ranges()
{
    std::vector<TColor_Range> ranges;
    const std::string section = "COLOR_TABLE_MAKER";
    for (int n = 1; n <= 10; ++n) {
        if (!Read_Opt_Bool(section, Range_Key("INCLUDE", n), false)) continue;
        TColor_Range r;
        r.Low = Read_Opt_Float(section, Range_Key("MIN", n), 0);
        r.High = Read_Opt_Float(section, Range_Key("MAX", n), 0);
        r.Increments = Read_Opt_Int(section, Range_Key("INCREMENTS", n), 0);
        r.Low_Color = Read_Opt_Color(section, Range_Key("MIN_COLOR", n), 0);
        r.High_Color = Read_Opt_Color(section, Range_Key("MAX_COLOR", n), 0);
        ranges.push_back(r);
    }
    return ranges;
}

TPalette_Bands Multi_Range_Bands(const std::vector<TColor_Range>& Ranges)
{
    for (const TColor_Range& r : Ranges)
        if (r.Increments < 1)
            throw EArgumentException("A range of the color table maker has " + std::to_string(r.Increments) +
                                     " increments; it needs at least 1.");
    TPalette_Bands bands;
    for (TColor_Range r : Ranges) {
        if (r.Low > r.High) {
            std::swap(r.Low, r.High);
        }
        const double step = (r.High - r.Low) / r.Increments;
        if (!(step > 0) || !std::isfinite(step)) continue;
        for (double o = r.Low; o < r.High; o += step) {
            const double top = std::min(o + step, r.High);
            if (std::fabs(o - top) <= 1e-7) continue;
            bands.push_back({o, top, Interpolate_Color(o + step / 2, r.Low, r.High, r.Low_Color, r.High_Color)});
        }
    }
    return bands;
}

TPalette_Bands Type_Bands(const std::vector<TColor_Type_Row>& Lithology, const std::vector<TColor_Type_Row>& Stratigraphy)
{
    TPalette_Bands bands;
    for (const auto* list : {&Lithology, &Stratigraphy})
        for (const TColor_Type_Row& t : *list) bands.push_back({Decimal(t.GValue - 0.005), Decimal(t.GValue + 0.005), t.Background});
    return bands;
}

bool Write_Palette(TCustomMiscTable& Table, const TPalette_Bands& Bands, const std::function<bool()>& Aborted)
{
    if (!Table.DataSet || !Table.DataSet->Active()) throw EInvalidOperation("The color table is not open.");
    TDataSet& d = *Table.DataSet;
    d.CheckBrowseMode();
    bool done = true;
    if (TFDConnection* c = Table.tbConnection) {
        TTransaction_Guard tx(*c);
        try {
            done = Write_Bands(d, Bands, Aborted);
            tx.Commit();
        } catch (...) {
            tx.Rollback();
            if (d.State() != dsBrowse) d.Cancel();
            d.Refresh();
            throw;
        }
    } else {
        const TRow_Values old = Snapshot(d);
        try {
            done = Write_Bands(d, Bands, Aborted);
        } catch (...) {
            Restore(d, old);
            throw;
        }
    }
    d.First();
    return done;
}
