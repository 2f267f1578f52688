/*
 * Draws tracks whose rows have a single depth, all through For_Each_Row, which refreshes a query,
 * converts each row's depth and calls back with the cursor on that row. The callbacks read their
 * other fields from the same query object, so they must not move or close it. Fractures and
 * vectors differ only in options, query and table key, and share Plot_Tadpoles and
 * Plot_Directional_Text; the two symbol tracks have callbacks of their own.
 */
#include "compilers/striplog/Feature_Tracks.h"

#include "boreholes/Worm.h"
#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"

namespace {

Tdmf& Module()
{
    if (!dmf) throw Exception("The borehole database is not open.");
    return *dmf;
}

// Calls Each with the log depth of every row of the query, refreshed for the current borehole
// and closed on every way out.
template <class F>
void For_Each_Row(TBorePlot2D& Plot, TFDQuery& q, const std::string& key, F Each)
{
    // The refresh selects the current borehole's rows; the guard declared next closes the query
    // even when a callback throws.
    Module().RefreshDataset(q, Plot.Current_BhId(), false);
    struct TClose {
        TFDQuery& q;
        ~TClose() { q.Close(); }
    } close{q};
    // The offset belongs to the table named by key, so key and query must refer to the same table.
    const double offset = Plot.Table_Depth_Offset(key);
    for (q.First(); !q.Eof(); q.Next()) Each(Log_Depth(q.FieldByName("Depth").AsFloat(), offset));
}

bool Point_Shown(const TBorePlot2D& Plot, double depth, double offset)
{
    // Two separate tests: the depth must lie within the snip, and Log_Point must accept the point
    // at that offset from the log axis. The coordinates themselves are not needed here.
    if (Plot.Depth_Outside_Snip(depth)) return false;
    double x = 0, y = 0;
    return Plot.Log_Point(depth, offset, x, y);
}

void Plot_Tadpoles(TBorePlot2D& Plot, const TDirectional& d, TFDQuery& Query, const std::string& key)
{
    // The grid is drawn once, before the tadpoles or after them as Plot_Last says, so that it can
    // lie under or over them.
    if (d.Grid.Active && !d.Grid.Plot_Last) Plot_Track_Grid(Plot, d.Col, d.Grid, key);
    const TTadpole& t = d.Tadpole;
    For_Each_Row(Plot, Query, key, [&](double depth) {
        // With MultiColor the fill comes from the row, otherwise one colour serves the whole
        // track.
        const TColor colour = t.MultiColor ? static_cast<TColor>(Query.FieldByName("Color").AsInteger()) : t.Fill_Color;
        Plot_Tadpole(Plot, d.Col.Left, d.Col.Width, depth, Query.FieldByName("Azimuth").AsFloat(),
                     Query.FieldByName("Inclination").AsFloat(), t.Radius, t.Tail_Ltype, colour, t.Border_Ltype);
    });
    if (d.Grid.Active && d.Grid.Plot_Last) Plot_Track_Grid(Plot, d.Col, d.Grid, key);
    Plot_Column_Frame(Plot, d.Col, "", key);
}

void Plot_Directional_Text(TBorePlot2D& Plot, const TDirectional_Text& d, TFDQuery& Query, const std::string& key)
{
    Plot_Column_Frame(Plot, d.Col, "", key);
    For_Each_Row(Plot, Query, key, [&](double depth) {
        // Tested at the middle of the column, since the label is centred there; a rejected row
        // gets neither text nor background.
        if (!Point_Shown(Plot, depth, d.Col.Midpoint)) return;
        const std::string label = Directional_Label(d, Query.FieldByName("Azimuth").DisplayText(),
                                                    Query.FieldByName("Inclination").DisplayText());
        // The depth is passed as both top and base, as a single-depth row has no interval for the
        // label to sit in.
        Plot_Interval_Text(Plot, depth, depth, d.Col.Left, d.Col.Width, d.Font, label, false, 1, d.Fill_Interval,
                           d.Text_Fill_Color);
    });
}

}  // namespace

std::string Directional_Label(const TDirectional_Text& o, const std::string& Azimuth, const std::string& Inclination)
{
    // No spaces are added: prefixes "Az " and "Dip " with separator " / " and values 45 and 30
    // give "Az 45 / Dip 30", with the blanks coming from the options.
    return o.Azimuth_Prefix + Azimuth + o.Text_Separator + o.Inclination_Prefix + Inclination;
}

void Plot_Fractures(TBorePlot2D& Plot) { Plot_Tadpoles(Plot, Plot.Vars().Frac, Module().qFractureValues, "Fracture"); }

void Plot_Vectors(TBorePlot2D& Plot) { Plot_Tadpoles(Plot, Plot.Vars().Vectors, Module().qVectorValues, "Vector"); }

void Plot_Fracture_Text(TBorePlot2D& Plot)
{
    Plot_Directional_Text(Plot, Plot.Vars().Frac_Text, Module().qFractureValues, "Fracture");
}

void Plot_Vector_Text(TBorePlot2D& Plot)
{
    Plot_Directional_Text(Plot, Plot.Vars().Vectors_Text, Module().qVectorValues, "Vector");
}

void Plot_Symbol_Track(TBorePlot2D& Plot)
{
    const TSymbols& s = Plot.Vars().Symbols;
    // The size follows the column, so a symbol takes half its width: a column 3 wide gives 1.5.
    const double size = s.Col.Width / 2;
    TFDQuery& q = Module().qSymbolValues;
    For_Each_Row(Plot, q, "Symbol", [&](double depth) {
        if (Plot.Depth_Outside_Snip(depth)) return;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        if (!Plot.Log_Point(depth, s.Col.Midpoint, x, y)) return;
        // A second point, fInc further down the hole, gives the local direction of the log. Its
        // result is not tested, because the point only serves the angle and is not drawn.
        Plot.Log_Point(depth + Plot.fInc(), s.Col.Midpoint, x2, y2);
        const double direction = Azimuth_Between(x, y, x2, y2);
        // The rotation is the deviation from a direction of 180: at 180 the symbol is not turned,
        // at 170 it is turned by 10.
        TZbObjectFactory::Save_Symbol(Plot.Document(), Plot.Layer(),
                                      New_LType(static_cast<TColor>(q.FieldByName("Color").AsInteger()), 1, psSolid), x,
                                      y, q.FieldByName("SymbolTypeId").AsInteger(), size, size, 180 - direction, true);
    });
    Plot_Column_Frame(Plot, s.Col, "", "Symbol");
}

void Plot_Symbol_Text_Track(TBorePlot2D& Plot)
{
    const TSymbols_Text& t = Plot.Vars().Symbols_Text;
    // An inactive symbol column was never placed: its midpoint lies on the log axis.
    const double symbol_mid = Plot.Vars().Symbols.Col.Midpoint;
    Plot_Column_Frame(Plot, t.Col, "", "Symbol");
    TFDQuery& q = Module().qSymbolValues;
    For_Each_Row(Plot, q, "Symbol", [&](double depth) {
        if (Plot.Depth_Outside_Snip(depth)) return;
        double x = 0, y = 0, tx = 0, ty = 0;
        // The text point is worked out first because the leader ends there. The leader depends on
        // the symbol point alone, so it can be drawn even when the text is not shown.
        const bool text_shown = Plot.Log_Point(depth, t.Col.Left, tx, ty);
        if (t.Plot_Leaders && Plot.Log_Point(depth, symbol_mid, x, y))
            TZbObjectFactory::Save_Line(Plot.Document(), Plot.Layer(), New_LType(t.Leader_Color, 1, psSolid), x, y, tx,
                                        ty, true);
        if (text_shown) Plot_Log_Text(Plot, depth, t.Col.Left, q.FieldByName("Comment").AsString(), t.Font, 0, 1, true);
    });
}
