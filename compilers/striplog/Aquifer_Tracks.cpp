/*
 * Draws the aquifer rows of the current borehole twice over, once as fills and symbols and once as
 * labels. Both public plot functions hand a callback to For_Each_Aquifer, which refreshes the
 * query, filters, clips and converts each row, and loads the row's type before calling back. The
 * callbacks therefore see accepted rows only, and read the type's fields straight from the shared
 * type query. Log depths and path points travel together in TAquifer_Row, but the snip window
 * changes the path points alone.
 */
#include "compilers/striplog/Aquifer_Tracks.h"

#include "boreholes/Worm.h"
#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "database/VnDmF.h"
#include "datasheet/Time_Filter.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"

#include <cmath>
#include <functional>

namespace {

Tdmf& Module()
{
    // A missing database module ends the track with an exception, so callers can use the reference
    // without testing it.
    if (!dmf) throw Exception("The borehole database is not open.");
    return *dmf;
}

// One aquifer row that passed the shared selection.
struct TAquifer_Row {
    // These are log depths, after the table offset and the collar clip but before any snip; base
    // stays 0 and has no meaning while has_base is false.
    double top = 0, base = 0;
    bool has_base = false;
    TWormRec p_top{}, p_base{};  // the path points, clipped to the snip window with a base
    std::string name, date;
};

// Walks the current borehole's aquifer rows, calling Draw for each selected one with the row's
// type loaded in qAquiferTypeValues.
void For_Each_Aquifer(TBorePlot2D& Plot, const std::function<void(const TAquifer_Row&, TDataSet& Type)>& Draw)
{
    Tdmf& dm = Module();
    TFDQuery& q = dm.qAquiferValues;
    dm.RefreshDataset(q, Plot.Current_BhId(), false);
    // The guard closes both queries however the walk ends, including when Draw throws. The type
    // query belongs here because Load_Aquifer_Unit fills it again for each row.
    struct TClose {
        TDataSet& a;
        TDataSet& b;
        ~TClose()
        {
            a.Close();
            b.Close();
        }
    } close{q, dm.qAquiferTypeValues};
    const double offset = Plot.Table_Depth_Offset("Aquifer");
    const bool clip = Plot.Vars().Aquifers.Clip;
    for (q.First(); !q.Eof(); q.Next()) {
        TAquifer_Row r;
        r.name = q.FieldByName("Name").AsString();
        // An empty aquifer_unit lets all names through; otherwise the name must match exactly.
        if (!Plot.aquifer_unit.empty() && r.name != Plot.aquifer_unit) continue;
        const TField& date = q.FieldByName("SampleDate");
        if (!Date_Passes_Time_Filter(date.AsFloat())) continue;
        // The type must load before Draw runs, because the callback takes colours and patterns
        // from it. A row whose type fails to load is skipped.
        if (!dm.Load_Aquifer_Unit(q.FieldByName("AquiferTypeId").AsInteger())) continue;
        r.date = date.IsNull() ? std::string() : date.AsString();
        r.top = Log_Depth(q.FieldByName("Depth1").AsFloat(), offset);
        r.has_base = !q.FieldByName("Depth2").IsNull();
        if (r.has_base) r.base = Log_Depth(q.FieldByName("Depth2").AsFloat(), offset);
        // The clip comes before the map points are computed, so that p_top belongs to the clipped
        // top and not to a depth above the collar.
        if (!Clip_Aquifer_Row(clip, r.has_base, r.top, r.base)) continue;
        r.p_top = Log_Map_Point(Plot, r.top);
        if (r.has_base) {
            r.p_base = Log_Map_Point(Plot, r.base);
            // Snip_Segment takes the lower point first and changes both in place, so it works on
            // copies that are stored back once the segment is known to remain. The depths r.top
            // and r.base are left uncut.
            TWormRec lower = r.p_base, upper = r.p_top;
            if (!Plot.Snip_Segment(lower, upper)) continue;
            r.p_base = lower;
            r.p_top = upper;
            if (Plot.Outside_Profile(r.p_base.x, r.p_base.y)) continue;
        }
        if (Plot.Outside_Profile(r.p_top.x, r.p_top.y)) continue;
        Draw(r, dm.qAquiferTypeValues);
    }
}

TColor Colour(TDataSet& d, const char* f) { return static_cast<TColor>(d.FieldByName(f).AsInteger()); }

// Compares elevations, not depths: an interval whose ends lie level after clipping has no height
// to fill, and gets no second leader either.
bool Different_Elevations(const TAquifer_Row& r) { return r.has_base && std::fabs(r.p_top.z - r.p_base.z) > 1e-7; }

}  // namespace

// With name "Upper" and date "May", both options give "Upper: May". A row without a date still
// gets the colon and space when both are on, and with both off the result is empty.
std::string Aquifer_Label(const TAquifers_Text& o, const std::string& Name, const std::string& Date)
{
    if (o.Include_Names) return o.Include_Date ? Name + ": " + Date : Name;
    return o.Include_Date ? Date : std::string();
}

bool Clip_Aquifer_Row(bool Clip, bool Has_Base, double& top, double base)
{
    // Depth 0 is the collar and negative depths lie above it. With the clip on, -2 to 3 becomes 0
    // to 3, -3 to -1 is dropped, and a lone top at -2 moves to 0.
    if (!Clip || top >= 0) return true;
    if (Has_Base && base <= 0) return false;
    top = 0;
    return true;
}

void Plot_Aquifers(TBorePlot2D& Plot)
{
    TAquifers& a = Plot.Vars().Aquifers;
    For_Each_Aquifer(Plot, [&](const TAquifer_Row& r, TDataSet& type) {
        if (a.Fill_Interval && Different_Elevations(r)) {
            // The outline has to be built just before the fill is saved, since Save_Pattern_Fill
            // receives no coordinates of its own.
            Build_Interval_Outline(Plot, r.top, r.base, a.Col.Left, a.Col.Right);
            Save_Pattern_Fill(Plot, Colour(type, "Background"), Default_LType,
                              type.FieldByName("PatternTypeId").AsInteger(), Colour(type, "Foreground"),
                              type.FieldByName("PatternThick").AsInteger(), type.FieldByName("PatternSize").AsFloat());
        }
        if (!a.Plot_Symbols) return;
        // The type's colours are written into the shared options, so after the walk these hold the
        // colours of the last row that reached this point.
        if (!a.Set_Sym_Color) {
            a.Sym_Border_Color = Colour(type, "Foreground");
            a.Sym_Interior_Color = Colour(type, "Background");
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        Plot.Log_Point(r.top, a.Col.Left, x1, y1);
        Plot.Log_Point(r.top, a.Col.Right, x2, y2);
        // Subtracting Sym_Height gives a shallower depth, so the triangle stands above the row's
        // top and its tip touches the middle of the top line.
        Plot.Log_Point(r.top - a.Sym_Height, a.Col.Left, x3, y3);
        Plot.Log_Point(r.top - a.Sym_Height, a.Col.Right, x4, y4);
        if (!Plot.In_Snip(y3)) return;
        const LType line = New_LType(a.Sym_Border_Color, a.Sym_Border_Width, psSolid);
        // The document's point list is shared, so it is emptied before the triangle is put in and
        // again after it is saved.
        TXyList& list = Plot.Document()->XyList;
        list.Clear();
        list.Add({x3, y3});
        list.Add({(x1 + x2) / 2, (y1 + y2) / 2});
        list.Add({x4, y4});
        TZbObjectFactory::Save_Polyfill(Plot.Document(), Plot.Layer(),
                                        {.Fill = true,
                                         .Fill_Color = a.Sym_Interior_Color,
                                         .Border = true,
                                         .Border_Style = line,
                                         .Pattern_Style = line,
                                         .Pattern_Size = 1.0});
        list.Clear();
        TZbObjectFactory::Save_Line(Plot.Document(), Plot.Layer(), line, x1, y1, x2, y2, true);
    });
    Plot_Column_Frame(Plot, a.Col, "", "Aquifer");
}

void Plot_Aquifer_Text(TBorePlot2D& Plot)
{
    const TAquifers_Text& t = Plot.Vars().Aquifers_Text;
    const bool fill_interval = Plot.Vars().Aquifers.Fill_Interval;
    Plot_Column_Frame(Plot, t.Col, "", "Aquifer");
    const double size = t.Font.size;
    For_Each_Aquifer(Plot, [&](const TAquifer_Row& r, TDataSet&) {
        double top = r.top, base = r.base;
        if (r.has_base && t.Plot_Text_Border) {
            Build_Interval_Outline(Plot, top, base, t.Col.Left, t.Col.Right);
            Save_Plain_Polyline(Plot, Default_LType);
        }
        // r.top and r.base are uncut, so with a snip the depths are recovered from the elevations
        // of the clipped path points. Label and leaders then follow the visible part of the
        // interval.
        if (Plot.Snip) {
            top = Plot.Worm()->Elevation_To_Depth(r.p_top.z);
            if (r.has_base) base = Plot.Worm()->Elevation_To_Depth(r.p_base.z);
        }
        // Leaders take up one and a half text sizes before the label. With Left 10 and size 2 they
        // meet at 12, a stub runs on to 13, and the text starts there.
        const double x = t.Plot_Leaders ? t.Col.Left + size * 1.5 : t.Col.Left;
        const double v = r.has_base && t.Center_Text ? (top + base) / 2 : top;
        const std::string label = Aquifer_Label(t, r.name, r.date);
        if (label.empty()) return;
        // Inside a border the label moves half a text size deeper, otherwise half a size
        // shallower: with v 10 and size 2 it goes to 11 or 9.
        const double d = r.has_base && t.Plot_Text_Border ? v + size / 2 : v - size / 2;
        Plot_Interval_Text(Plot, d, d, x, t.Col.Width, t.Font, label, false, t.Center_Text ? 1 : 0, false, Log_White);
        if (!t.Plot_Leaders) return;
        Plot_Log_Line(Plot, top, t.Col.Left, v, t.Col.Left + size, Default_LType);
        // A filled interval gets a second leader from its base. Both meet at depth v, and the
        // short stub joins them to the text.
        if (fill_interval && Different_Elevations(r)) {
            Plot_Log_Line(Plot, base, t.Col.Left, v, t.Col.Left + size, Default_LType);
            Plot_Log_Line(Plot, v, t.Col.Left + size, v, t.Col.Left + size * 1.5, Default_LType);
        }
    });
}
