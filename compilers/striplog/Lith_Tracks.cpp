/*
 * Reads a borehole's interval rows, converts their stored depths to log depths, and draws them as
 * filled outlines or as text inside a column. Fill tracks build an outline in the document's
 * vertex list and then save it as a polygon, so these two steps must stay paired. The lithology
 * and pattern tracks share the database module's query objects with their text tracks; each
 * refreshes its query for the current borehole and closes it on leaving. Fill tracks draw the
 * column frame after their rows, while text tracks draw it first so that it exists even when they
 * return early.
 */
#include "compilers/striplog/Lith_Tracks.h"

#include "boreholes/Worm.h"
#include "compilers/common/BorePlot2D.h"
#include "compilers/striplog/Log_Primitives.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"

#include <cmath>
#include <memory>

namespace {

// Depths at or below this marker are missing.
constexpr double Missing_Depth = -1.7e308;

// Each track except none of the helpers calls this before drawing, so a closed database raises an
// error before anything of the track reaches the document.
Tdmf& Module()
{
    if (!dmf) throw Exception("The borehole database is not open.");
    return *dmf;
}

bool Depth_Missing(const TField& f) { return f.IsNull() || f.AsFloat() <= Missing_Depth; }

// Closes the dataset on every way out of a track.
struct TClose_On_Exit {
    // Keeps a reference, so the dataset must outlive the guard. The guard also runs on continue,
    // return and exceptions.
    TDataSet& d;
    ~TClose_On_Exit() { d.Close(); }
};

// The pattern rows' common tests: inside the snip window, with some extent on the page (unless
// the log is unwound, when Equal_Elevation_Test is set), both ends inside the profile window.
bool Pattern_Row_Drawn(const TBorePlot2D& Plot, double top, double base, bool Equal_Elevation_Test)
{
    TWormRec p1 = Plot.Worm()->Depth_To_XYZ(top), p2 = Plot.Worm()->Depth_To_XYZ(base);
    if (!Plot.Snip_Segment(p1, p2)) return false;
    // Elevations are compared here, not depths: a level stretch of path from depth 50 to 60 has
    // both ends at one z and would have no height on the page.
    if (Equal_Elevation_Test && Plot.Projection != wtUnwind && std::fabs(p1.z - p2.z) <= 1e-7) return false;
    return !Plot.Outside_Profile(p1.x, p1.y) && !Plot.Outside_Profile(p2.x, p2.y);
}

}  // namespace

// The outline must already be in the vertex list when this is called, since no coordinates are
// passed. The pattern number is narrowed to 16 bits.
void Save_Pattern_Fill(const TBorePlot2D& Plot, TColor background, const LType& border, std::int32_t pattern,
                       TColor foreground, std::int32_t thickness, double size)
{
    TZbObjectFactory::Save_Polyfill(Plot.Document(), Plot.Layer(),
                                    {.Fill = true,
                                     .Fill_Color = background,
                                     .Border = true,
                                     .Border_Style = border,
                                     .Pattern = true,
                                     .Pattern_Number = static_cast<std::int16_t>(pattern),
                                     .Pattern_Style = New_LType(foreground, thickness, psSolid),
                                     .Pattern_Size = size});
}

// Type must stand on a loaded type record, because colours, pattern and fill percentage are all
// read from it here.
void Plot_Type_Fill(TBorePlot2D& Plot, const TLith& Column, TDataSet& Type, double top, double base)
{
    const double left = Column.Col.Left;
    // A FillPercent of 50 in a column starting at 1 and 2 wide puts the right edge at 2; 100
    // reaches the column's full width.
    const double right = left + Column.Col.Width * Type.FieldByName("FillPercent").AsFloat() / 100;
    Build_Interval_Outline(Plot, top, base, left, right);
    // Snap points follow the filled part, so at less than 100 percent they lie on the fill's edge
    // and not on the column's.
    Plot.Add_Interval_Snap_Points(top, base, left, right);
    const TColor background = static_cast<TColor>(Type.FieldByName("Background").AsInteger());
    LType border = Default_LType;
    // The border is still saved, but in the background colour it does not stand out from the fill.
    if (Column.No_Pattern_Borders) border.Color = background;
    Save_Pattern_Fill(Plot, background, border, Type.FieldByName("PatternTypeId").AsInteger(),
                      static_cast<TColor>(Type.FieldByName("Foreground").AsInteger()),
                      Type.FieldByName("PatternThick").AsInteger(), Type.FieldByName("PatternSize").AsFloat());
}

// The offset is subtracted after the conversion, so it must be in converted units. Without a
// project the stored value is used as it is: 100 with an offset of 2 gives 98.
double Log_Depth(double stored, double offset) { return (Project ? Project->Compute_Z(stored) : stored) - offset; }

// Each option adds its part in a fixed order. With all four on, 10.125 to 12.376, name Sand and
// comment wet give "10.125-12.376: 2.251: Sand: wet" where the decimal separator is a point. With
// comments alone the label is just "wet". Thickness is an absolute difference, so reversed depths
// still give a positive number.
std::string Lith_Interval_Label(const TLith_Text& o, double top, double base, const std::string& Name,
                                const std::string& Comment)
{
    std::string s;
    if (o.Plot_Depths) s += Float_To_Text(top, 3) + "-" + Float_To_Text(base, 3) + ": ";
    if (o.Plot_Thicknesses) s += Float_To_Text(std::fabs(base - top), 3) + ": ";
    if (o.Plot_Keywords) s += Name;
    if (o.Plot_Comments) s += (o.Plot_Keywords ? ": " : "") + Comment;
    return s;
}

// Walks the lithology rows and loads the type record of each before filling its interval through
// Plot_Type_Fill. A row whose type cannot be loaded is skipped and the track goes on.
void Plot_Lithology(TBorePlot2D& Plot)
{
    Tdmf& dm = Module();
    const TLith& lith = Plot.Vars().Lith;
    const double offset = Plot.Table_Depth_Offset("Lithology");
    TFDQuery& q = dm.qLithValues;
    {
        // The enclosing block ends before the frame is drawn, so the query is closed by then.
        TClose_On_Exit close{q};
        dm.RefreshDataset(q, Plot.Current_BhId(), true);
        if (q.Active()) {
            TDataSet& type = dm.qLithTypeValues;
            for (q.First(); !q.Eof(); q.Next()) {
                // Declared before the load so that the type record is closed after each row,
                // including the rows skipped below. The next row then starts with a closed
                // dataset.
                TClose_On_Exit close_type{type};
                if (!dm.Load_Lith_Unit(q.FieldByName("LithTypeId").AsInteger())) continue;
                const double d1 = q.FieldByName("Depth1").AsFloat(), d2 = q.FieldByName("Depth2").AsFloat();
                // Rows without thickness, such as 12 to 12, enclose no area to fill. The test is
                // on the stored depths, before conversion.
                if (std::fabs(d1 - d2) <= 1e-7) continue;
                const double top = Log_Depth(d1, offset), base = Log_Depth(d2, offset);
                Plot_Type_Fill(Plot, lith, type, top, base);
            }
        }
    }
    Plot_Column_Frame(Plot, lith.Col, "", "Lithology");
}

// Uses the same query as Plot_Lithology but takes the name from the row, so no type record is
// loaded and rows without a known type can still be labelled.
void Plot_Lithology_Text(TBorePlot2D& Plot)
{
    Tdmf& dm = Module();
    const TLith_Text& t = Plot.Vars().Lith_Text;
    Plot_Column_Frame(Plot, t.Col, "", "Lithology");
    const double offset = Plot.Table_Depth_Offset("Lithology");
    TFDQuery& q = dm.qLithValues;
    TClose_On_Exit close{q};
    dm.RefreshDataset(q, Plot.Current_BhId(), true);
    if (!q.Active()) return;
    for (q.First(); !q.Eof(); q.Next()) {
        const TField& f1 = q.FieldByName("Depth1");
        const TField& f2 = q.FieldByName("Depth2");
        // A missing end would put a meaningless number in the label and the position, so both ends
        // must be present.
        if (Depth_Missing(f1) || Depth_Missing(f2)) continue;
        const double top = Log_Depth(f1.AsFloat(), offset), base = Log_Depth(f2.AsFloat(), offset);
        const std::string label =
            Lith_Interval_Label(t, top, base, q.FieldByName("Name").AsString(), q.FieldByName("Comment").AsString());
        Plot_Interval_Text(Plot, top, base, t.Col.Left, t.Col.Width, t.Font, label, t.Plot_Text_Border,
                           t.Text_Position, t.Fill_Interval, t.Text_Fill_Color);
    }
}

// Differs from the lithology track in that colours and pattern come from the row itself, and the
// fill spans the whole column. Rows also pass the snip and profile tests of Pattern_Row_Drawn
// first.
void Plot_Patterns(TBorePlot2D& Plot)
{
    Tdmf& dm = Module();
    const TPatterns& p = Plot.Vars().Patterns;
    const double offset = Plot.Table_Depth_Offset("Pattern");
    TFDQuery& q = dm.qPatternValues;
    {
        TClose_On_Exit close{q};
        dm.RefreshDataset(q, Plot.Current_BhId(), true);
        if (q.Active()) {
            for (q.First(); !q.Eof(); q.Next()) {
                const double top = Log_Depth(q.FieldByName("Depth1").AsFloat(), offset);
                const double base = Log_Depth(q.FieldByName("Depth2").AsFloat(), offset);
                if (!Pattern_Row_Drawn(Plot, top, base, true)) continue;
                Plot.Document()->XyList.Clear();
                Build_Interval_Outline(Plot, top, base, p.Col.Left, p.Col.Right);
                Save_Pattern_Fill(Plot, static_cast<TColor>(q.FieldByName("Background").AsInteger()), Default_LType,
                                  q.FieldByName("PatternTypeId").AsInteger(),
                                  static_cast<TColor>(q.FieldByName("Foreground").AsInteger()),
                                  q.FieldByName("PatternThick").AsInteger(), q.FieldByName("PatternSize").AsFloat());
            }
        }
    }
    Plot_Column_Frame(Plot, p.Col, "", "Pattern");
}

void Plot_Patterns_Text(TBorePlot2D& Plot)
{
    Tdmf& dm = Module();
    const TPatterns_Text& t = Plot.Vars().Patterns_Text;
    Plot_Column_Frame(Plot, t.Col, "", "Pattern");
    const double offset = Plot.Table_Depth_Offset("Pattern");
    TFDQuery& q = dm.qPatternValues;
    TClose_On_Exit close{q};
    dm.RefreshDataset(q, Plot.Current_BhId(), true);
    if (!q.Active()) return;
    for (q.First(); !q.Eof(); q.Next()) {
        const double top = Log_Depth(q.FieldByName("Depth1").AsFloat(), offset);
        const double base = Log_Depth(q.FieldByName("Depth2").AsFloat(), offset);
        // With the elevation test off, a row on a level stretch of path keeps its text although
        // the pattern track leaves out its fill.
        if (!Pattern_Row_Drawn(Plot, top, base, false)) continue;
        if (t.Plot_Text_Border) {
            Build_Interval_Outline(Plot, top, base, t.Col.Left, t.Col.Right);
            Save_Plain_Polyline(Plot, Default_LType);
        }
        const double middle = (top + base) / 2;
        // The comment sits at the middle depth, 15 for a row from 10 to 20, and needs that point
        // inside the snip window. A row cut by the window can therefore show its border without
        // its comment.
        if (Plot.In_Snip(Log_Elevation(Plot, middle)))
            Plot_Log_Text(Plot, middle, t.Col.Left, q.FieldByName("Comment").AsString(), t.Font, 0, 1, true);
    }
}

void Plot_Rock_Colors(TBorePlot2D& Plot)
{
    Tdmf& dm = Module();
    const TColors& c = Plot.Vars().Colors;
    const double offset = Plot.Table_Depth_Offset("RockColor");
    {
        // This query belongs to the function, unlike the shared ones above, and is released at the
        // end of the block, before the frame is drawn.
        std::unique_ptr<TFDQuery> q = dm.ColorData(Plot.Current_BhId());
        for (q->First(); !q->Eof(); q->Next()) {
            const double top = Log_Depth(q->FieldByName("Depth1").AsFloat(), offset);
            const double base = Log_Depth(q->FieldByName("Depth2").AsFloat(), offset);
            // Tested on the log depths here; a row without thickness has no area to colour.
            if (std::fabs(top - base) <= 1e-7) continue;
            Plot.Document()->XyList.Clear();
            Build_Interval_Outline(Plot, top, base, c.Col.Left, c.Col.Right);
            TZbObjectFactory::Save_Polyfill(Plot.Document(), Plot.Layer(),
                                            {.Fill = true,
                                             .Fill_Color = static_cast<TColor>(q->FieldByName("Color").AsInteger()),
                                             .Pattern_Style = LType{}});
        }
    }
    Plot_Column_Frame(Plot, c.Col, "", "RockColor");
}
