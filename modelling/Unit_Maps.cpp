/*
 * Draws the current grid as coloured and patterned areas, one per cell or part of a cell. The
 * installed renderer checks the render mode, takes the type table from the replaceable source or
 * the project database, and passes it to the plotting routine. That routine walks the grid column
 * by column and sends each area to a painter, which looks up the matching types and writes
 * polygons to the diagram. Grid, diagram and border settings come from the shared ModPlot record.
 * Current_Logger must be set before plotting, since it is used after each column for progress and
 * abort.
 */
#include "modelling/Unit_Maps.h"

#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "modelling/Contours.h"
#include "modelling/ModPlot.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"

#include <cmath>
#include <initializer_list>


namespace {

// Holds the replacement source. While it is empty, Render_Unit_Map_Types reads the project
// database.
TUnit_Type_Source& Type_Source()
{
    static TUnit_Type_Source source;
    return source;
}

constexpr double Tol = 1e-7;

// An absolute tolerance is not transitive: 0 matches 0.8e-7 and that matches 1.6e-7, yet 0 does
// not match 1.6e-7. Bevelled_Cell therefore tests its corner pairs one by one.
bool Same(double a, double b) { return std::fabs(a - b) <= Tol; }

// Keeps a reference to the type table, not a copy, so the table must outlive the painter.
class TUnit_Painter {
public:
    TUnit_Painter(TGPrime* Doc, const TUnit_Type_Table& Types) : doc(Doc), types(Types) {}

    // Points must hold at least one point, as the first is added again to close the ring. Matching
    // rows are drawn in table order, so if two rows share a G value both are drawn, the later one
    // second. A value without a row draws nothing.
    void Fill(std::initializer_list<xy_type> Points, double v) const
    {
        for (const TUnit_Type_Row& row : types) {
            // A node of 3.00005 matches type 3, but 3.0002 does not. The negated test also skips
            // NaN, which fails every comparison.
            if (!(std::fabs(row.GValue - v) < 1e-4)) continue;
            doc->XyList.Clear();
            for (const xy_type& p : Points) doc->XyList.Add(p);
            doc->XyList.Add(*Points.begin());
            LType pattern{};
            pattern.SetLine(row.Foreground, row.PatternThick, psSolid, 0);
            TZbObjectFactory::Save_Polyfill(doc, 0,
                                            {.Fill = true,
                                             .Fill_Color = row.Background,
                                             .Pattern = ModPlot.Plot_Patterns,
                                             .Pattern_Number = row.PatternTypeId,
                                             .Pattern_Style = pattern,
                                             .Pattern_Size = row.PatternSize});
        }
    }
    void Border(const xy_type& a, const xy_type& b) const
    {
        if (ModPlot.Discrete_Borders) TZbObjectFactory::Save_Line(doc, 0, ModPlot.Discrete_Border_Style, a, b, true);
    }

private:
    TGPrime* doc;
    const TUnit_Type_Table& types;
};

bool Column_Done(int i, int n)
{
    Current_Logger->Percent(i, n);
    return !Current_Logger->GetAborted();
}

// Splits the cell between four nodes by comparing neighbouring corners: a lower left, b upper
// left, c upper right, d lower right. Where two neighbours differ, the boundary passes through the
// midpoint of their shared edge. One null corner drops the whole cell.
void Bevelled_Cell(const TUnit_Painter& P, const TVN_Grid& g, int i, int j)
{
    const double a = g.Node(i, j), b = g.Node(i, j + 1), c = g.Node(i + 1, j + 1), d = g.Node(i + 1, j);
    for (double v : {a, b, c, d})
        if (v < -9.99999e26) return;
    const double x0 = g.X_Global(i), x1 = g.X_Global(i + 1), xm = (x0 + x1) / 2;
    const double y0 = g.Y_Global(j), y1 = g.Y_Global(j + 1), ym = (y0 + y1) / 2;
    const xy_type LL{x0, y0}, UL{x0, y1}, UR{x1, y1}, LR{x1, y0};
    const xy_type ML{x0, ym}, MT{xm, y1}, MR{x1, ym}, MB{xm, y0}, CC{xm, ym};
    const bool ab = Same(a, b), bc = Same(b, c), cd = Same(c, d), da = Same(d, a);
    // Every comparison, c against d included, uses the one tolerance: an exact test there
    // split cells whose corners differ only by rounding.
    if (ab && bc && cd) {
        P.Fill({LL, UL, UR, LR}, a);
    } else if (ab && bc) {
        // Only d differs, so it gets the triangle cut off at the lower right, an eighth of the
        // cell.
        P.Fill({LL, UL, UR, MR, MB}, b);
        P.Fill({MB, MR, LR}, d);
        P.Border(MB, MR);
    } else if (ab && cd) {
        P.Fill({LL, UL, MT, MB}, a);
        P.Fill({MT, UR, LR, MB}, d);
        P.Border(MB, MT);
    } else if (ab && da) {
        P.Fill({LL, UL, MT, MR, LR}, a);
        P.Fill({MT, UR, MR}, c);
        P.Border(MT, MR);
    } else if (ab) {
        // With a = b = 1, c = 2 and d = 3, the value 1 keeps three quarters of the cell, reaching
        // the right edge at its midpoint, and 2 and 3 get an eighth each.
        P.Fill({LL, UL, MT, MR, MB}, a);
        P.Fill({MT, UR, MR}, c);
        P.Fill({MB, MR, LR}, d);
        P.Border(MT, MR);
        P.Border(MB, MR);
    } else if (bc && cd) {
        P.Fill({LL, ML, MB}, a);
        P.Fill({ML, UL, UR, LR, MB}, c);
        P.Border(ML, MB);
    } else if (bc && da) {
        P.Fill({LL, ML, MR, LR}, a);
        P.Fill({ML, UL, UR, MR}, c);
        P.Border(ML, MR);
    } else if (bc) {
        P.Fill({LL, ML, MB}, a);
        P.Fill({ML, UL, UR, MR, MB}, b);
        P.Fill({MB, MR, LR}, d);
        P.Border(ML, MB);
        P.Border(MR, MB);
    } else if (cd && da) {
        P.Fill({LL, ML, MT, UR, LR}, a);
        P.Fill({ML, UL, MT}, b);
        P.Border(ML, MT);
    } else if (cd) {
        P.Fill({LL, ML, MB}, a);
        P.Fill({ML, UL, MT}, b);
        P.Fill({ML, MT, UR, LR, MB}, c);
        P.Border(ML, MT);
        P.Border(ML, MB);
    } else if (da) {
        P.Fill({LL, ML, MT, MR, LR}, a);
        P.Fill({ML, UL, MT}, b);
        P.Fill({MT, UR, MR}, c);
        P.Border(ML, MT);
        P.Border(MR, MT);
    } else if (Same(d, b)) {
        // No neighbours match from here on, only opposite corners can. The equal pair is joined by
        // a band through the centre and the other two corners are cut off. If both diagonals
        // match, as in 1, 2, 1, 2, this earlier branch wins and b and d are the joined pair.
        P.Fill({LL, ML, MB}, a);
        P.Fill({MT, UR, MR}, c);
        P.Fill({MB, ML, UL, MT, MR, LR}, d);
        P.Border(ML, MB);
        P.Border(MR, MT);
    } else if (Same(a, c)) {
        P.Fill({LL, ML, MT, UR, MR, MB}, a);
        P.Fill({ML, UL, MT}, b);
        P.Fill({MB, MR, LR}, d);
        P.Border(ML, MT);
        P.Border(MB, MR);
    } else {
        P.Fill({LL, ML, CC, MB}, a);
        P.Fill({ML, UL, MT, CC}, b);
        P.Fill({CC, MT, UR, MR}, c);
        P.Fill({MB, CC, MR, LR}, d);
        // The four quarters meet along the lines through the centre.
        P.Border(ML, CC);
        P.Border(MT, CC);
        P.Border(MR, CC);
        P.Border(MB, CC);
    }
}

}  // namespace

// Returns the previous source so that a caller can put it back later; an empty one brings back the
// database.
TUnit_Type_Source Set_Unit_Type_Source(TUnit_Type_Source Source)
{
    TUnit_Type_Source old = std::move(Type_Source());
    Type_Source() = std::move(Source);
    return old;
}

bool Plot_Unit_Map(const TUnit_Type_Table& Types)
{
    TVN_Grid* g = ModPlot.Grid;
    TGPrime* doc = ModPlot.Zb2D;
    if (!g || !doc) return false;
    const TUnit_Painter P(doc, Types);
    if (!ModPlot.Discrete_Bevel) {
        for (int i = 0; i < g->X_Nodes; ++i) {
            for (int j = 0; j < g->Y_Nodes; ++j) {
                // A square reaches half a spacing beyond its node: at X 100 with spacing 10 it
                // covers 95 to 105, so the map extends past the outer nodes.
                const double x = g->X_Global(i) - g->X_Spacing / 2, y = g->Y_Global(j) - g->Y_Spacing / 2;
                const xy_type LL{x, y}, UL{x, y + g->Y_Spacing}, UR{x + g->X_Spacing, y + g->Y_Spacing},
                    LR{x + g->X_Spacing, y};
                P.Fill({LL, UL, UR, LR}, g->Node(i, j));
                if (ModPlot.Discrete_Borders) {
                    // Fill builds its ring in this same list, so it is emptied before the outline
                    // goes in. The outline does not depend on a type having matched.
                    doc->XyList.Clear();
                    for (const xy_type& p : {LL, UL, UR, LR, LL}) doc->XyList.Add(p);
                    TZbObjectFactory::Save_Polyline(doc, 0, ModPlot.Discrete_Border_Style,
                                                    {.Caption_Font_Size = 1.0,
                                                     .Caption_Opaque = true,
                                                     .Caption_Spacing = 100.0,
                                                     .Appendage_Size = 1.0,
                                                     .Appendage_Spacing = 10.0,
                                                     .Symbol_Number = 14});
                }
            }
            if (!Column_Done(i, g->X_Nodes)) return false;
        }
    } else {
        // Cells lie between nodes, so 5 by 4 nodes give 12 bevelled cells, against 20 squares
        // above.
        for (int i = 0; i + 1 < g->X_Nodes; ++i) {
            for (int j = 0; j + 1 < g->Y_Nodes; ++j) Bevelled_Cell(P, *g, i, j);
            // An abort leaves the columns drawn so far in the diagram.
            if (!Column_Done(i, g->X_Nodes)) return false;
        }
    }
    return true;
}

bool Render_Unit_Map_Types()
{
    // The check comes before the source is called, so a source gets only modes 1 to 3.
    if (Render_Mode < 1 || Render_Mode > 3) return false;
    const TUnit_Type_Table types = Type_Source() ? Type_Source()(Render_Mode) : Read_Project_Unit_Types(Render_Mode);
    return Plot_Unit_Map(types);
}

void Install_Unit_Map_Renderer() { Set_Unit_Map_Renderer(Render_Unit_Map_Types); }
