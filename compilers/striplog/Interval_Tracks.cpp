/*
 * Draws one bar track by copying its settings, loading the borehole's samples, fixing the value
 * range, and then turning each sample into a filled outline whose length and colour come from its
 * value. The order matters: the range is settled before the colour ramp is built and before
 * lengths are computed, because both read the same statistics. The grid goes under or over the
 * bars as the track asks. Grid, range text and column frame are drawn even when no samples are
 * found, so an empty track still shows its column.
 */
#include "compilers/striplog/Interval_Tracks.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/MiscTables.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "symbols/ColorFill.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

// An interval with real thickness passes unchanged, and the limits are edited in place only for a
// zero one. With top and base both 10 and a replacement of 0.5, top becomes 9.75 and base 10.25.
bool Zed_Interval(const TMisc& Misc, double& top, double& base)
{
    if (std::fabs(top - base) > 1e-7) return true;
    if (Misc.Omit_Zeds) return false;
    top -= Misc.Zed_Replacement / 2;
    base = top + Misc.Zed_Replacement;
    return true;
}

namespace {

// The definition is loaded before Open because it sets up what is opened. Failures pass to the
// caller, and each use here sits in a try block so that a bad table name does not stop the log.
template <class TTable>
std::unique_ptr<TTable> Open_Table(const std::string& Name)
{
    auto table = std::make_unique<TTable>();
    table->LoadTableDefinition(Name, &dmf->dmConnection);
    table->Open();
    return table;
}

// Holds a private copy of the track record, so the range changes made while plotting do not reach
// the engine's variables. The three pointers stay null unless the scale or fill scheme needs them,
// and the methods test for that.
struct TBar_Track {
    TIdata_Rec p;
    std::unique_ptr<TBargraphScale> sizes;
    std::unique_ptr<TMinMaxColor> colours;
    std::unique_ptr<TColorFill> ramp;

    // A scale table gives a percentage of the column width: size 40 in a column 2 wide gives 0.8.
    // The other scaled types are proportional: value 20 with Min 0 and Range 50 also gives 0.8. A
    // value below Min gives a negative length.
    double Length(double v) const
    {
        switch (p.Scale.Scale_Type) {
        case Table_Scale_Type: return sizes ? p.Col.Width * sizes->Size(v) * 0.01 : 0;
        case Uniform_Radius_type: return p.Col.Width;
        default:
            if (p.Scale.Manual_Scale_Clip && v > p.Stats.Max) v = p.Stats.Max;
            // A flat range gives zero length here, which avoids a division by zero.
            if (std::fabs(p.Stats.Range) <= 1e-7) return 0;
            if (p.Scale.Logarithmic) v = Signed_Log10(v);
            return p.Col.Width * (v - p.Stats.Min) / p.Stats.Range;
        }
    }
    TColor Colour(double v) const
    {
        switch (p.Fill_Style) {
        case Monochrome_Fill_Scheme: return p.Fill_Color;
        case Cold_To_Hot_Fill_Scheme:
            if (p.Scale.Logarithmic) v = Signed_Log10(v);
            return ramp ? ramp->Color(std::min(v, p.Stats.Max)) : 0;
        case Table_Based_Fill_Scheme: {
            bool defined = true;
            // White stands in both for a colour table that could not be opened and for a value the
            // table does not cover.
            const TColor c = colours ? colours->Color(v, defined) : Log_White;
            return defined ? c : Log_White;
        }
        default: return 0;
        }
    }
};

// Finds the lowest MinValue and highest MaxValue over the table's rows, so rows 0 to 10 and 10 to
// 50 are titled as 0 to 50. A table that cannot be read gives an empty text.
std::string Table_Range_Text(const TIdata_Rec& p)
{
    double low = 1e27, high = -1e27;
    try {
        auto table = Open_Table<TBargraphScale>(p.Scale.Scale_Table);
        TDataSet& rows = *table->DataSet;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            low = std::min(low, rows.FieldByName("MinValue").AsFloat());
            high = std::max(high, rows.FieldByName("MaxValue").AsFloat());
        }
    } catch (const std::exception&) {
        return "";
    }
    // An empty table leaves the start values 1e27 and -1e27 in place, and this test turns that
    // into no text.
    if (!(high > low)) return "";
    TStats table_range;
    table_range.Min = low;
    table_range.Max = high;
    return Range_Text(table_range, false, p.Left_To_Right, p.Title_Decimals);
}

}  // namespace

void Plot_Interval_Bars(TBorePlot2D& Plot, int Track, bool Time_Data)
{
    TBar_Track bars{Time_Data ? Plot.Vars().Tdata[Track] : Plot.Vars().Idata[Track], nullptr, nullptr, nullptr};
    TIdata_Rec& p = bars.p;
    const std::string key = Time_Data ? "TmInterval" : "Interval";
    if (p.Grid.Active && !p.Grid.Plot_Last) Plot_Track_Grid(Plot, p.Col, p.Grid, key);
    TParticles samples;
    const bool ok = Borehole_IData_To_Particles(Time_Data ? TData_Particles : IData_Particles, ibhCurrent,
                                                Plot.Current_Name(), p.Track, extract_all_g_data, p.G_Filter, false,
                                                nullptr, false, 0, 0, 0, 0, 0, samples) &&
                    samples.Population > 0;
    if (ok) {
        // Automatic and manual scales rewrite Min, Max and Range together, since Length divides by
        // Range. This has to precede the ramp below, which is built from the same Min and Max.
        switch (p.Scale.Scale_Type) {
        case Automatic_Scale_Type:
            Snap_Range_To_Decade(p.Stats.Min, p.Stats.Max);
            p.Stats.Range = std::fabs(p.Stats.Max - p.Stats.Min);
            break;
        case Manual_Scale_Type:
            p.Stats.Max = p.Scale.Manual_Scale_Max;
            p.Stats.Min = p.Scale.Manual_Scale_Min;
            p.Stats.Range = std::fabs(p.Stats.Max - p.Stats.Min);
            break;
        case Table_Scale_Type:
            try {
                bars.sizes = Open_Table<TBargraphScale>(p.Scale.Scale_Table);
            } catch (const std::exception& e) {
                Strip_Log_Message(std::string("Error: ") + e.what());
                // Without its size table the track still draws, with Length returning 0 for each
                // bar.
                bars.sizes.reset();
            }
            break;
        default: break;
        }
        if (p.Fill_Style == Table_Based_Fill_Scheme) {
            try {
                bars.colours = Open_Table<TMinMaxColor>(p.Color_Table);
            } catch (const std::exception& e) {
                Strip_Log_Message(std::string("Error: ") + e.what());
            }
        } else if (p.Fill_Style == Cold_To_Hot_Fill_Scheme) {
            bars.ramp = std::make_unique<TColorFill>();
            TColorfill_Array none;
            bars.ramp->Create_Color_Table(0, p.Stats.Min, p.Stats.Max, 1.0, false, 0, false, 0, false, 100, Log_White,
                                          0, p.Low_Color, p.High_Color, p.Low_Color, p.Low_Color, p.High_Color, 1, "",
                                          none);
        }
        const bool pattern = p.Fill_Style == Pattern_Fill_Scheme;
        // A pattern on a white background is drawn without any fill, leaving just the pattern
        // lines and the optional border.
        const bool fill = p.Fill_Style != No_Fill_Scheme && !(pattern && p.White_Background);
        const TMisc& misc = Plot.Vars().Misc;
        for (int i = 0; i < samples.Population; ++i) {
            double top = samples.D1.Dat[i], base = samples.D2.Dat[i];
            if (!Zed_Interval(misc, top, base)) continue;
            const double v = samples.G.Dat[i];
            const TColor colour = pattern ? p.Pattern.Background : bars.Colour(v);
            const double len = bars.Length(v);
            // Bars grow from the left edge, or backwards from the right edge. In a column from 1
            // to 3, a length of 0.5 covers 1 to 1.5 or 2.5 to 3. The outline call sorts the two
            // ends.
            const double start = p.Left_To_Right ? p.Col.Left : p.Col.Right;
            const double end = p.Left_To_Right ? p.Col.Left + len : p.Col.Right - len;
            // Puts the outline in the document's vertex list, which the save below turns into a
            // polygon, so the two calls belong together.
            Build_Interval_Outline(Plot, top, base, std::min(start, end), std::max(start, end));
            TZbObjectFactory::Save_Polyfill(
                Plot.Document(), Plot.Layer(),
                {.Fill = fill,
                 .Fill_Color = colour,
                 .Border = p.Border,
                 .Border_Style = p.Border_Ltype,
                 .Pattern = pattern,
                 .Pattern_Number = static_cast<std::int16_t>(p.Pattern.Number),
                 .Pattern_Style = New_LType(p.Pattern.Foreground, p.Pattern.Thickness, psSolid),
                 .Pattern_Size = p.Pattern.Size});
        }
    }
    if (p.Grid.Active && p.Grid.Plot_Last) Plot_Track_Grid(Plot, p.Col, p.Grid, key);
    std::string range;
    // With a table scale the bar lengths do not depend on the track statistics, so the title range
    // is read from the table itself.
    if (p.Include_Range)
        range = p.Scale.Scale_Type == Table_Scale_Type ? Table_Range_Text(p)
                                                       : Range_Text(p.Stats, p.Scale.Logarithmic, p.Left_To_Right,
                                                                    p.Title_Decimals);
    Plot_Column_Frame(Plot, p.Col, range, key);
}
