/*
 * Writes the text columns of a 2D strip log. Each track routine takes its settings by track index
 * from the plot's variables, draws the column frame, fetches the current borehole's rows or
 * samples, builds a label and hands it to Plot_Interval_Text. Sampled data comes through the
 * particle handler, free texts straight from the database tables with a depth offset per table.
 * The label builders depend only on their arguments, so they can be used apart from a plot.
 */
#include "compilers/striplog/Text_Tracks.h"

#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Interval_Tracks.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Time_Filter.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <memory>

namespace {

// Throws when no database is open, so callers can use the reference without testing it.
Tdmf& Module()
{
    if (!dmf) throw Exception("The borehole database is not open.");
    return *dmf;
}

std::string Depths_Text(double top, double base, std::int32_t decimals)
{
    return Float_To_Text(top, decimals) + "-" + Float_To_Text(base, decimals) + ": ";
}

std::string Thickness_Text(double top, double base, std::int32_t decimals)
{
    return Float_To_Text(std::fabs(base - top), decimals) + ": ";
}

// False covers both a failed fetch and an empty result. The callers treat them alike and leave
// just the column frame.
bool Samples(TBorePlot2D& Plot, bool Time_Data, const TIdata_Rec& Data, TParticles& samples)
{
    return Borehole_IData_To_Particles(Time_Data ? TData_Particles : IData_Particles, ibhCurrent, Plot.Current_Name(),
                                       Data.Track, extract_all_g_data, Data.G_Filter, false, nullptr, false, 0, 0, 0,
                                       0, 0, samples) &&
           samples.Population > 0;
}

bool Has_Text(const TField& f) { return !f.IsNull() && !f.AsString().empty(); }

}  // namespace

// The parts are joined in a fixed order. With one decimal and all switches on, 10.5 to 12.7 with
// value 3.4 reads "10.5-12.7: 2.2: 3.4".
std::string Idata_Text_Label(const TIdata_Text& o, double top, double base, double value)
{
    std::string s;
    if (o.Plot_Depths) s += Depths_Text(top, base, o.Decimals);
    if (o.Plot_Thicknesses) s += Thickness_Text(top, base, o.Decimals);
    if (o.Plot_Values) s += Float_To_Text(value, o.Decimals);
    return s;
}

std::string Tdata_Text_Label(const TTdata_Text& o, double top, double base, double date, double value)
{
    std::string s;
    if (o.Plot_Depths) s += Depths_Text(top, base, o.Decimals);
    if (o.Plot_Thicknesses) s += Thickness_Text(top, base, o.Decimals);
    if (o.Plot_Dates) s += Format_Date_Time(o.Date_Format, date, User_Format) + ": ";
    if (o.Plot_Values) s += Float_To_Text(value, o.Decimals);
    return s;
}

std::string Itext_Label(const TItext& o, double top, double base, const std::string& text)
{
    std::string s;
    if (o.Plot_Depths) s += Depths_Text(top, base, o.Decimals);
    if (o.Plot_Thicknesses) s += Thickness_Text(top, base, o.Decimals);
    return s + text;
}

std::string Ptext_Label(const TPtext& o, double depth, const std::string& text)
{
    return (o.Plot_Depths ? Float_To_Text(depth, o.Decimals) + ": " : std::string()) + text;
}

// Only base is ever changed. A row at 10 to 10 with a replacement of 0.5 becomes 10 to 10.5;
// thicknesses above 1e-7 pass unaltered.
bool Hanging_Zed_Interval(const TMisc& Misc, double top, double& base)
{
    if (std::fabs(base - top) > 1e-7) return true;
    if (Misc.Omit_Zeds) return false;
    base = top + Misc.Zed_Replacement;
    return true;
}

void Plot_Idata_Text(TBorePlot2D& Plot, int Track)
{
    const TIdata_Text& t = Plot.Vars().Idata_Text[Track];
    Plot_Column_Frame(Plot, t.Col, "", "Interval");
    TParticles s;
    if (!Samples(Plot, false, Plot.Vars().Idata[Track], s)) return;
    const TMisc& misc = Plot.Vars().Misc;
    for (int i = 0; i < s.Population; ++i) {
        const double v = s.G.Dat[i];
        // A value equal to the cutoff is kept: with a cutoff of 5, 4.9 is dropped and 5 is
        // written.
        if (t.Omit_Lows && v < t.Low_Cutoff) continue;
        double top = s.D1.Dat[i], base = s.D2.Dat[i];
        // Built before Zed_Interval, which may widen the interval, so the label shows the sampled
        // depths and thickness.
        const std::string label = Idata_Text_Label(t, top, base, v);
        if (!Zed_Interval(misc, top, base)) continue;
        Plot_Interval_Text(Plot, top, base, t.Col.Left, t.Col.Width, t.Font, label, t.Plot_Text_Border, t.Text_Position,
                           t.Fill_Interval, t.Fill_Color);
    }
}

void Plot_Tdata_Text(TBorePlot2D& Plot, int Track)
{
    const TTdata_Text& t = Plot.Vars().Tdata_Text[Track];
    Plot_Column_Frame(Plot, t.Col, "", "TmInterval");
    TParticles s;
    if (!Samples(Plot, true, Plot.Vars().Tdata[Track], s)) return;
    const TMisc& misc = Plot.Vars().Misc;
    // The start value keeps the first sample from counting as stacked, as long as its top is not
    // -999 itself.
    double previous_top = -999, previous_end = 0;
    for (int i = 0; i < s.Population; ++i) {
        const double v = s.G.Dat[i];
        if (t.Omit_Lows && v < t.Low_Cutoff) continue;
        const double top = s.D1.Dat[i];
        double base = s.D2.Dat[i];
        const std::string label = Tdata_Text_Label(t, top, base, s.Time.Dat[i], v);
        // Samples sharing a top depth continue where the last text ended. If the first at depth 10
        // ends at 10.8, the second starts at 10.8, and the third where the second ends.
        const bool stacked = std::fabs(top - previous_top) <= 1e-7;
        double start = stacked ? previous_end : top;
        previous_top = top;
        if (!Zed_Interval(misc, start, base)) continue;
        previous_end = Plot_Interval_Text(Plot, start, base, t.Col.Left, t.Col.Width, t.Font, label,
                                          !stacked && t.Plot_Text_Border, t.Text_Position, t.Fill_Interval,
                                          t.Fill_Color);
    }
}

void Plot_Interval_Text_Track(TBorePlot2D& Plot, int Track, bool Time_Text)
{
    const TItext& t = Time_Text ? Plot.Vars().Ttext[Track] : Plot.Vars().Itext[Track];
    // The same key titles the frame and selects the depth offset, so it must match the table the
    // rows come from.
    const std::string key = Time_Text ? "TText" : "IText";
    Plot_Column_Frame(Plot, t.Col, "", key);
    Tdmf& dm = Module();
    const std::unique_ptr<TDataSet> rows =
        Time_Text ? dm.Get_TText(Plot.Current_BhId(), t.Track) : dm.Get_IText(Plot.Current_BhId(), t.Track);
    if (!rows) return;
    const double offset = Plot.Table_Depth_Offset(key);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (Time_Text && !Date_Passes_Time_Filter(rows->FieldByName("SampleDate").AsFloat())) continue;
        const TField& value = rows->FieldByName("Value");
        if (!Has_Text(value)) continue;
        // Both ends get the table's offset before the label is made, so printed depths agree with
        // the drawn position.
        const double top = Log_Depth(rows->FieldByName("Depth1").AsFloat(), offset);
        double base = Log_Depth(rows->FieldByName("Depth2").AsFloat(), offset);
        const std::string label = Itext_Label(t, top, base, value.AsString());
        // Runs after the label, which therefore still reports the row's own zero thickness.
        if (!Hanging_Zed_Interval(Plot.Vars().Misc, top, base)) continue;
        Plot_Interval_Text(Plot, top, base, t.Col.Left, t.Col.Width, t.Font, label, t.Plot_Text_Border, t.Text_Position,
                           t.Fill_Interval, t.Text_Fill_Color);
    }
}

void Plot_Point_Text_Track(TBorePlot2D& Plot, int Track)
{
    const TPtext& t = Plot.Vars().Ptext[Track];
    Plot_Column_Frame(Plot, t.Col, "", "PText");
    const std::unique_ptr<TDataSet> rows = Module().Get_PText(Plot.Current_BhId(), t.Track);
    if (!rows) return;
    const double offset = Plot.Table_Depth_Offset("PText");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TField& value = rows->FieldByName("Value");
        if (!Has_Text(value)) continue;
        const double depth = Log_Depth(rows->FieldByName("Depth").AsFloat(), offset);
        // Passing the depth as both top and base marks a point. No replacement thickness is
        // applied here, so Omit_Zeds has no effect on point texts.
        Plot_Interval_Text(Plot, depth, depth, t.Col.Left, t.Col.Width, t.Font, Ptext_Label(t, depth, value.AsString()),
                           t.Plot_Text_Border, 0, t.Fill_Interval, t.Text_Fill_Color);
    }
}
