/*
 * Holds a list of value ranges with their colours and finds the range a value falls in. The list
 * is filled by Build from a value range or a named table, by LoadFromTable from patterns, or by
 * LoadFromFile from tabbed text. Filling it also sets ColorType, which decides how Index searches.
 * Entry 0 of a list built as min-max or from a table is a transparent, filtered class below the
 * first minimum. GetColorEntry accepts what Index returns, -1 included.
 */
#include "Zembra3D/Zb3DColorTable.h"

#include "Zembra3D/PatternTables.h"
#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/Vector3.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "symbols/ColorFill.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr double Lowest_Max = -1.7e308;

// The top of the last class a little higher, so that the range's own maximum falls inside it
// (scaled by its size, so a negative maximum moves up too).
void Widen_Top(TColorArray& entries)
{
    if (!entries.empty()) entries.back().max += std::fabs(entries.back().max) * 1e-8;
}

T3DColor Opaque(TColor c) { return Int_To_3DColor(c); }

TColorEntry Entry(double lo, double hi, const T3DColor& color, bool filtered, bool label)
{
    TColorEntry e;
    e.min = lo, e.max = hi, e.Color = color, e.Filtered = filtered, e.ShowLabel = label;
    return e;
}

// Fields at tabs, leading blanks dropped, empty fields left out.
std::vector<std::string> Tab_Fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find('\t', start);
        if (end == std::string::npos) end = line.size();
        std::string f = line.substr(start, end - start);
        // A field of blanks only is erased whole and dropped like an empty one, so later fields
        // move down and the callers' indexes count filled fields.
        f.erase(0, f.find_first_not_of(' '));
        if (!f.empty()) out.push_back(f);
        start = end + 1;
    }
    return out;
}

double Locale_Float(const std::string& text, double def)
{
    double v = def;
    return Try_Text_To_Float(Strip_Thousands_Separators(text), v) ? v : def;
}

}  // namespace

int TColorTable::Add(const TColorEntry& Entry)
{
    FColorEntrys.push_back(Entry);
    return GetCount() - 1;
}

int TColorTable::Build(double vmin, double vmax, TColorType AColorType, double Interval, const T3DColor& FillColor,
                       const T3DColor& min_Color, const T3DColor& mid_Color, const T3DColor& max_Color, int Cycles,
                       const std::string& TableName, bool SortByMinValue)
{
    // Clearing is what forces a new read, since a colour table that still has classes is returned
    // as it stands further down. Rebuild does this once and resets itself.
    if (Rebuild) {
        Clear();
        Rebuild = false;
    } else if (AColorType == gcColorTable && dmf && dmf->Connected() && dmf->MiscTableExists(TableName, "MinMaxColor")) {
        // A database table is read again on every build.
        Clear();
    }
    T3DColor lo = min_Color, hi = max_Color;
    TColorType type = AColorType;
    // Both become a plain min-max ramp with fixed end colours and one cycle, ignoring the
    // caller's, and ColorType ends up as gcMinMax.
    if (type == gcCold2Hot || type == gcHot2Cold) {
        const T3DColor magenta{1, 0, 1, 1}, red{1, 0, 0, 1};
        lo = type == gcCold2Hot ? magenta : red;
        hi = type == gcCold2Hot ? red : magenta;
        type = gcMinMax;
        Cycles = 1;
    }
    switch (type) {
    case gcLogical:
        // Classes centred on -1, 0 and 1, whatever vmin and vmax are.
        FColorEntrys = {Entry(-1.5, -0.5, lo, true, false), Entry(-0.5, 0.5, lo, false, false),
                        Entry(0.5, 1.5, hi, false, false)};
        ColorType = gcLogical;
        return 3;
    case gcSolid:
        FColorEntrys = {Entry(vmin, vmax, FillColor, false, true)};
        Widen_Top(FColorEntrys);
        ColorType = gcSolid;
        return 1;
    case gcColorTable:
        if (!FColorEntrys.empty()) return GetCount();
        [[fallthrough]];
    case gcMinMax:
    case gcMinMidMax: {
        const int scheme = type == gcMinMax ? 0 : type == gcMinMidMax ? 1 : 3;
        const TColor c_lo = T3DColor_To_Int(lo), c_mid = T3DColor_To_Int(mid_Color), c_hi = T3DColor_To_Int(hi);
        TColorFill fill;
        TColorfill_Array rows;
        fill.Create_Color_Table(scheme, vmin, vmax, Interval, false, 0, false, 0, false, 0, c_lo, c_hi, c_lo, c_hi,
                                c_lo, c_mid, c_hi, Cycles, TableName, rows);
        TColorfill_Array classes = fill.colorfill_array;
        // No classes leaves the present list and ColorType as they are.
        if (classes.empty()) return GetCount();
        // The filtered class added below takes its top from the first row, which is sure to be the
        // lowest only once sorted; equal minimums keep their order.
        if (scheme == 3 && SortByMinValue)
            std::stable_sort(classes.begin(), classes.end(),
                             [](const TColorfill_interval& a, const TColorfill_interval& b) { return a.Min < b.Min; });
        FColorEntrys.clear();
        FColorEntrys.push_back(Entry(-1e27, classes[0].Min - 1e-9, T3DColor{0, 0, 0, 0}, true, classes[0].ShowLabel));
        for (const TColorfill_interval& c : classes)
            FColorEntrys.push_back(Entry(c.Min, c.Max, Opaque(c.Color), false, c.ShowLabel));
        // A colour table needs no widening, as its lookup includes the upper limit.
        if (type != gcColorTable) Widen_Top(FColorEntrys);
        ColorType = type;
        return GetCount();
    }
    default:
        ColorType = type;
        return 0;
    }
}

int TColorTable::LoadFromTable(const TPatternTableList& Table, TColorType AColorType)
{
    FColorEntrys.clear();
    for (int k = 0; k < Table.Count(); ++k) {
        // A pattern matches its own number only, within 5e-7: for 7, values from 6.9999995 to
        // 7.0000005.
        const PatternTables::TPatternItem& p = Table.GetPattern(k);
        FColorEntrys.push_back(Entry(p.GValue - 5e-7, p.GValue + 5e-7, Opaque(p.Color), false, false));
    }
    // The table keeps its extra class, but an empty range, so that no value (0 included) falls
    // into it and draws transparent black.
    FColorEntrys.push_back(Entry(std::numeric_limits<double>::max(), Lowest_Max, T3DColor{0, 0, 0, 0}, true, false));
    ColorType = AColorType;
    return GetCount();
}

int TColorTable::LoadFromFile(const std::string& fn, TColorType AColorType)
{
    if (AColorType != gcColorTable && AColorType != gcLithTable && AColorType != gcStratTable) return 0;
    TText_Lines lines;
    // The list and ColorType are replaced only after a non-empty file has been read; a failure
    // keeps the classes in use and returns their count.
    try {
        if (!Load_Text_List(fn, &lines)) return GetCount();
    } catch (const std::exception&) {
        return GetCount();
    }
    if (lines.empty()) return GetCount();
    ColorType = AColorType;
    FColorEntrys.clear();
    for (const std::string& line : lines) {
        const std::vector<std::string> f = Tab_Fields(line);
        if (AColorType == gcColorTable) {
            // Fields are minimum, maximum and colour. An unreadable limit becomes -1.7e308 and an
            // unreadable colour 0, but the line stays.
            if (f.size() < 3) continue;
            const TColor c = static_cast<TColor>(Text_To_Int_Def(Strip_Thousands_Separators(f[2]), 0));
            FColorEntrys.push_back(Entry(Locale_Float(f[0], Lowest_Max), Locale_Float(f[1], Lowest_Max), Opaque(c),
                                         false, false));
            continue;
        }
        if (f.size() < 5) continue;
        double g = 0;
        if (!Try_Text_To_Float(Strip_Thousands_Separators(f[4]), g)) continue;
        // The pattern field reads ".../.../colour/..." : the colour sits between the second and
        // third slash.
        const std::string& p = f[1];
        const std::size_t s1 = p.find('/'), s2 = s1 == std::string::npos ? s1 : p.find('/', s1 + 1),
                          s3 = s2 == std::string::npos ? s2 : p.find('/', s2 + 1);
        if (s3 == std::string::npos) continue;
        std::string digits;
        for (char ch : p.substr(s2 + 1, s3 - s2 - 1))
            if (ch != ' ' && ch != ',' && ch != '.') digits += ch;
        int c = 0;
        if (!Try_Val_Text_To_Int(digits, c)) continue;
        // Reaches half a unit each way: 3 covers 2.5 to 3.5, and a value on an edge shared with 4
        // goes to the earlier line.
        FColorEntrys.push_back(Entry(g - 0.5, g + 0.5, Opaque(static_cast<TColor>(c)), false, false));
    }
    Widen_Top(FColorEntrys);
    return GetCount();
}

int TColorTable::Index(double v) const
{
    const int n = GetCount();
    switch (ColorType) {
    case gcSolid:
    case gcCold2Hot:
    case gcHot2Cold:
    case gcMinMax:
    case gcMinMidMax:
    case gcLogical:
        // The range types look at the upper limit alone. Entry 0 is passed over except for a solid
        // colour, so a value below the range gets entry 1. A value on an inner edge belongs to the
        // class above it (0.5 in a logical table gives entry 2), and only the last class includes
        // its own top.
        for (int k = ColorType == gcSolid ? 0 : 1; k < n; ++k)
            if (FColorEntrys[k].max > v || (k == n - 1 && FColorEntrys[k].max == v)) return k;
        return -1;
    case gcZerezIviriTable:
    case gcContinuous:
        return -1;
    default:
        // The lookup tables and aquifers: the first class that holds the value.
        if (v < -9.99999e26) return -1;
        // Both ends count as inside, and where classes overlap the earlier one wins.
        for (int k = 0; k < n; ++k)
            if (FColorEntrys[k].min <= v && v <= FColorEntrys[k].max) return k;
        return -1;
    }
}

TColorEntry TColorTable::GetColorEntry(int Index) const
{
    // Lets the -1 of Index be passed on: the answer is a filtered, transparent entry instead of an
    // exception.
    if (Index < 0 || Index >= GetCount()) {
        TColorEntry e;
        e.Color = T3DColor{0, 0, 0, 0};
        e.Filtered = true;
        e.max = Lowest_Max;
        return e;
    }
    return FColorEntrys[static_cast<std::size_t>(Index)];
}

void TColorTable::SetColorEntry(int Index, const TColorEntry& Value)
{
    // Unlike reading, writing to an index that does not exist raises; Add is the way to lengthen
    // the list.
    if (Index < 0 || Index >= GetCount()) throw Exception("Index [" + std::to_string(Index) + "] is out of range.");
    FColorEntrys[static_cast<std::size_t>(Index)] = Value;
}

void TColorTable::CopyEntries(TColorTable& Colors) const
{
    Colors.ColorType = ColorType;
    Colors.FColorEntrys = FColorEntrys;
}

int TColorTable::Zb3DColorType2Scheme(TColorType AColorType)
{
    switch (AColorType) {
    case gcColorTable: return 3;
    case gcContinuous: return 12;
    case gcMinMidMax: return 1;
    case gcLogical: return 2;
    // Types without a scheme of their own share 0, which SchemeToZb3DColor reads back as gcMinMax,
    // so gcSolid does not survive the round trip.
    default: return 0;
    }
}

TColorType TColorTable::SchemeToZb3DColor(int AScheme)
{
    switch (AScheme) {
    case 3: return gcColorTable;
    case 12: return gcContinuous;
    case 1: return gcMinMidMax;
    case 2: return gcLogical;
    default: return gcMinMax;
    }
}
