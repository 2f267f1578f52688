/*
 * Cuts lines, polygons and rectangles to the region held by a TClipVnz, and clips a whole diagram
 * file with it. Callers first set the region (ClipRect, a triangle, or a polygon that also fills
 * ClipRect with its box) and then pass geometry in; clipping_region_style and fHasPolygon choose
 * the algorithm. A rectangle uses outcodes for segments and four half-plane passes for polygons,
 * while a polygon region splits a segment at its boundary crossings and tests the midpoints
 * between them. Clip_Diagram_File chains load, clip, header update and save, and stops at the
 * first step that fails.
 */
#include "plot2d/Clip_VNZ.h"

#include "core/File_Paths.h"
#include "plot2d/GPrime.h"
#include "core/Geometry_Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Built on first use, so a reader can be installed at start-up whatever the order in which other
// statics are constructed. It is empty until then.
TPolygon_Table_Reader& Table_Reader()
{
    static TPolygon_Table_Reader reader;
    return reader;
}

// t runs from 0 at the segment's first end to 1 at its second, so sorting by t puts the crossings
// in the order they are met.
struct Crossing {
    double t;
    xy_type p;
};

// Shifts a 0-based list to positions 1..cnt: three points give cnt 3 and a pts of four entries,
// with position 0 left at zero.
void Set_Points(TPoints& p, const TXYArray& points)
{
    p.cnt = static_cast<std::int32_t>(points.size());
    p.pts.assign(points.size() + 1, xy_type{0, 0});
    std::copy(points.begin(), points.end(), p.pts.begin() + 1);
}

TXYArray Points_Of(const TPoints& p)
{
    // A cnt larger than the stored positions is cut back: with cnt 5 and four entries, only the
    // three points in positions 1..3 are read.
    const auto n = static_cast<size_t>(std::clamp<std::int32_t>(p.cnt, 0, static_cast<std::int32_t>(p.pts.size()) - 1));
    if (p.pts.empty())
        return {};
    return TXYArray(p.pts.begin() + 1, p.pts.begin() + 1 + static_cast<std::ptrdiff_t>(n));
}

// One Sutherland-Hodgman pass against a half-plane.
template <class Inside, class Cut>
TXYArray Clip_Pass(const TXYArray& in, Inside inside, Cut cut)
{
    TXYArray out;
    // Fewer than three points enclose nothing, so once one pass has emptied the polygon the later
    // passes leave it empty.
    if (in.size() < 3)
        return out;
    // Starting from the last vertex makes the closing edge the first one tested, so the input
    // needs no repeated end point.
    xy_type S = in.back();
    for (const xy_type& P : in) {
        // An edge coming in adds its cut and then P, an edge going out adds its cut only. Keeping
        // X >= 0 of (-2,0), (2,0), (2,4): the closing edge leaves at (0,2), the next one enters at
        // (0,0) and adds (2,0), and (2,4) follows, which makes four points.
        if (inside(P)) {
            if (!inside(S))
                out.push_back(cut(S, P));
            out.push_back(P);
        } else if (inside(S)) {
            out.push_back(cut(S, P));
        }
        S = P;
    }
    return out;
}

xy_type Cut_Vertical(const xy_type& S, const xy_type& P, double v)
{
    // Clip_Pass calls this only when S and P lie on opposite sides of X = v, so P.X - S.X is not
    // zero. Cut_Horizontal relies on the same for Y.
    return {v, (P.Y - S.Y) / (P.X - S.X) * (v - S.X) + S.Y};
}

xy_type Cut_Horizontal(const xy_type& S, const xy_type& P, double v)
{
    return {(P.X - S.X) / (P.Y - S.Y) * (v - S.Y) + S.X, v};
}

bool Crosses(const xy_type& a, const xy_type& b, const xy_type& c, const xy_type& d)
{
    double x = 0, y = 0;
    return Segment_Intersection(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y, x, y);
}

}  // namespace

TPolygon_Table_Reader Set_Polygon_Table_Reader(TPolygon_Table_Reader reader)
{
    // The previous reader is handed back so that a caller can reinstall it later. With an empty
    // reader, Set_Polygon_Table answers false.
    TPolygon_Table_Reader old = std::move(Table_Reader());
    Table_Reader() = std::move(reader);
    return old;
}

TClipVnz::TClipVnz() = default;

bool TClipVnz::Set_Polygon_Table(const std::string& Table_Name)
{
    // The old polygon goes first, so a table that cannot be read leaves the clipper without one,
    // while the style and ClipRect stay as they were.
    FPolygon_Points.clear();
    fHasPolygon = false;
    TXYArray points;
    if (!Table_Reader() || !Table_Reader()(Table_Name, points))
        return false;
    return Set_Polygon(points);
}

bool TClipVnz::Set_Polygon(const TXYArray& Points)
{
    // The copy is taken before the member is cleared, so the clipper's own Polygon_Points() can be
    // passed in.
    TXYArray points = Points;
    if (points.size() > 1 && points.front().X == points.back().X && points.front().Y == points.back().Y)
        points.pop_back();
    FPolygon_Points.clear();
    fHasPolygon = false;
    if (points.size() < 3)
        return false;
    FPolygon_Points = points;
    fHasPolygon = true;
    clipping_region_style = 3;
    // ClipRect becomes the polygon's box, for methods such as UnionClipRect that look at ClipRect
    // alone: (0,0), (4,0), (4,3) give 0..4 by 0..3.
    Rectangle_Type r = Empty_Bounds();
    for (const xy_type& p : points)
        r.Union(New_Rectangle(p.X, p.Y, p.X, p.Y));
    ClipRect = r;
    return true;
}

bool TClipVnz::SetAndVerifyClip(double X_Min, double X_Max, double Y_Min, double Y_Max, const Rectangle_Type& Bounds)
{
    // The arguments run X_Min, X_Max, Y_Min, Y_Max, unlike those of New_Rectangle. Touching edges
    // are no overlap: 0..10 against bounds of 10..20 answers false and leaves ClipRect alone.
    // Otherwise ClipRect takes the whole rectangle, not just its part inside Bounds.
    if (X_Min >= Bounds.X_Max || X_Max <= Bounds.X_Min || Y_Min >= Bounds.Y_Max || Y_Max <= Bounds.Y_Min)
        return false;
    ClipRect.X_Min = X_Min;
    ClipRect.Y_Min = Y_Min;
    ClipRect.X_Max = X_Max;
    ClipRect.Y_Max = Y_Max;
    return true;
}

bool TClipVnz::UnionClipRect(double r1x_min, double r1y_min, double r1x_max, double r1y_max, double& rx_min,
                             double& ry_min, double& rx_max, double& ry_max) const
{
    // Despite the name this intersects. The outputs are written even when the answer is false:
    // 0..10 against a ClipRect of 12..20 gives a minimum of 12 and a maximum of 10.
    rx_min = std::max(r1x_min, ClipRect.X_Min);
    rx_max = std::min(r1x_max, ClipRect.X_Max);
    ry_min = std::max(r1y_min, ClipRect.Y_Min);
    ry_max = std::min(r1y_max, ClipRect.Y_Max);
    return rx_max > rx_min && ry_max > ry_min;
}

bool TClipVnz::Inside_Region(const xy_type& xy) const
{
    // Points on the rectangle's edges count as inside. Style 3 without a polygon has nothing
    // inside.
    switch (clipping_region_style) {
    case 1:
        return ClipRect.X_Min <= xy.X && xy.X <= ClipRect.X_Max && ClipRect.Y_Min <= xy.Y && xy.Y <= ClipRect.Y_Max;
    case 2:
        return Point_In_Triangle(ClippingTriangle[0].X, ClippingTriangle[0].Y, ClippingTriangle[1].X,
                                 ClippingTriangle[1].Y, ClippingTriangle[2].X, ClippingTriangle[2].Y, xy.X, xy.Y);
    case 3:
        return fHasPolygon &&
               Point_In_Polygon(xy, FPolygon_Points, static_cast<int>(FPolygon_Points.size()));
    default: return true;
    }
}

bool TClipVnz::LineClip(xy_type& xy1, xy_type& xy2) const
{
    if (Is_Polygonal())
        return Clip_Polygon_Segment(xy1, xy2);
    const Rectangle_Type& r = ClipRect;
    // One bit for each side the point lies beyond: 1 left, 4 right, 8 below, 2 above. Zero means
    // inside or on the edge, and a corner zone sets two bits, such as 9 for below left.
    auto code = [&r](const xy_type& p) {
        int c = 0;
        if (p.X < r.X_Min)
            c = 1;
        else if (p.X > r.X_Max)
            c = 4;
        if (p.Y < r.Y_Min)
            c |= 8;
        else if (p.Y > r.Y_Max)
            c |= 2;
        return c;
    };
    // Both slopes once, from the end points as given.
    const double m = xy1.X != xy2.X ? (xy2.Y - xy1.Y) / (xy2.X - xy1.X) : 0.0;
    // The 0 for a vertical or horizontal segment is never used as a slope to cut with: both ends
    // of a vertical one share their X, so if it lies left or right of the rectangle both codes
    // have that bit and the loop rejects it first.
    const double w = xy1.Y != xy2.Y ? (xy2.X - xy1.X) / (xy2.Y - xy1.Y) : 0.0;
    int c1 = code(xy1);
    int c2 = code(xy2);
    while (c1 != 0 || c2 != 0) {
        // Both ends lie beyond the same side, so nothing can be inside. The points may already
        // have been moved by earlier rounds when this answers false.
        if ((c1 & c2) != 0)
            return false;
        const int c = c1 != 0 ? c1 : c2;
        // xy1 serves as the base point even when xy2 is the end being moved, because both lie on
        // the same line.
        const xy_type P = xy1;
        xy_type q = P;
        if (c & 1)
            q = {r.X_Min, m * (r.X_Min - P.X) + P.Y};
        else if (c & 4)
            q = {r.X_Max, m * (r.X_Max - P.X) + P.Y};
        // In a corner zone the Y cut replaces the X cut, and the next round mends X if needed. For
        // 0..10 on both axes and a line of slope 1 from (-2,-1), the first round gives (-1,0) and
        // the second (0,1).
        if (c & 8)
            q = {w * (r.Y_Min - P.Y) + P.X, r.Y_Min};
        else if (c & 2)
            q = {w * (r.Y_Max - P.Y) + P.X, r.Y_Max};
        if (c1 != 0) {
            xy1 = q;
            c1 = code(xy1);
        } else {
            xy2 = q;
            c2 = code(xy2);
        }
    }
    return true;
}

bool TClipVnz::LineClip(const xy_type& xy1, const xy_type& xy2, std::vector<TLine_Piece>& Pieces) const
{
    Pieces.clear();
    if (Is_Polygonal()) {
        Polygon_Segment_Pieces(xy1, xy2, Pieces, false);
    } else {
        // Works on copies, since the two-point version moves its arguments in place.
        xy_type a = xy1, b = xy2;
        if (LineClip(a, b)) Pieces.push_back({a, b});
    }
    return !Pieces.empty();
}

bool TClipVnz::Clip_Polygon_Segment(xy_type& xy1, xy_type& xy2) const
{
    std::vector<TLine_Piece> pieces;
    Polygon_Segment_Pieces(xy1, xy2, pieces, true);
    if (pieces.empty())
        return false;
    // The pieces are ordered from xy1, so this is the one nearest to it. When there is none, both
    // points are left untouched.
    xy1 = pieces[0][0];
    xy2 = pieces[0][1];
    return true;
}

void TClipVnz::Polygon_Segment_Pieces(const xy_type& xy1, const xy_type& xy2, std::vector<TLine_Piece>& Pieces,
                                      bool First_Only) const
{
    const double dx = xy2.X - xy1.X;
    const double dy = xy2.Y - xy1.Y;
    // A segment without length has no direction to divide by, so it is tested as a point.
    if (std::fabs(dx) < 1e-20 && std::fabs(dy) < 1e-20) {
        if (Inside_Region(xy1))
            Pieces.push_back({xy1, xy2});
        return;
    }
    std::vector<Crossing> list{{0.0, xy1}, {1.0, xy2}};
    // A crossing at a polygon vertex is found on both edges that meet there, and this keeps it
    // once. Because the two ends are in the list first, a crossing within 1e-10 of an end is
    // dropped and the end stays exactly as given.
    auto add = [&list](double t, const xy_type& p) {
        for (const Crossing& c : list)
            if (std::fabs(t - c.t) < 1e-10)
                return;
        list.push_back({t, p});
    };
    const size_t n = FPolygon_Points.size();
    for (size_t i = 0; i < n; ++i) {
        const xy_type& a = FPolygon_Points[i];
        const xy_type& b = FPolygon_Points[(i + 1) % n];
        double ix = 0, iy = 0;
        if (!Segment_Intersection(xy1.X, xy1.Y, xy2.X, xy2.Y, a.X, a.Y, b.X, b.Y, ix, iy))
            continue;
        // Dividing by the larger of the two extents avoids a zero or tiny divisor on vertical or
        // horizontal segments.
        const double t = std::fabs(dx) >= std::fabs(dy) ? (ix - xy1.X) / dx : (iy - xy1.Y) / dy;
        if (t > 0 && t < 1)
            add(t, {ix, iy});
    }
    std::stable_sort(list.begin(), list.end(), [](const Crossing& a, const Crossing& b) { return a.t < b.t; });
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        // The boundary is not crossed between neighbouring entries, so the midpoint decides for
        // the whole stretch. For a square 0..10 and a segment from (-5,5) to (15,5), the cuts fall
        // at t 0.25 and 0.75, the midpoints have X -2.5, 5 and 12.5, and only (0,5) to (10,5) is
        // kept.
        const xy_type mid{(list[i].p.X + list[i + 1].p.X) / 2, (list[i].p.Y + list[i + 1].p.Y) / 2};
        if (!Inside_Region(mid))
            continue;
        if (First_Only) {
            Pieces.push_back({list[i].p, list[i + 1].p});
            return;
        }
        // Inside pieces that meet (where the segment touches the boundary) are one piece.
        if (!Pieces.empty() && Pieces.back()[1] == list[i].p)
            Pieces.back()[1] = list[i + 1].p;
        else
            Pieces.push_back({list[i].p, list[i + 1].p});
    }
}

int TClipVnz::Clip_Polygon_By_Polygon(const TPoints& pin, TPoints& pout) const
{
    TXYArray out;
    const TXYArray in = Points_Of(pin);
    if (in.size() >= 3) {
        // Neighbouring edges share a vertex, so one kept piece often starts where the last one
        // ended; points within 1e-9 on both axes are stored once.
        auto append = [&out](const xy_type& p) {
            if (!out.empty() && std::fabs(out.back().X - p.X) <= 1e-9 && std::fabs(out.back().Y - p.Y) <= 1e-9)
                return;
            out.push_back(p);
        };
        for (size_t i = 0; i < in.size(); ++i) {
            xy_type a = in[i];
            xy_type b = in[(i + 1) % in.size()];
            if (Clip_Polygon_Segment(a, b)) {
                append(a);
                append(b);
            }
        }
        // The input encloses the clip region.
        if (out.size() < 3 && Point_In_Polygon(FPolygon_Points[0], in, static_cast<int>(in.size())))
            out = FPolygon_Points;
    }
    Set_Points(pout, out);
    return pout.cnt;
}

int TClipVnz::ClipPolygon(const TPoints& pin, TPoints& pout) const
{
    if (Is_Polygonal())
        return Clip_Polygon_By_Polygon(pin, pout);
    const Rectangle_Type& r = ClipRect;
    switch (clipping_region_style) {
    case 1: {
        // Each pass works on the result of the one before: left, top, right, bottom. The input is
        // copied out first, so pin and pout may be the same object.
        TXYArray p = Points_Of(pin);
        p = Clip_Pass(
            p, [&r](const xy_type& q) { return q.X >= r.X_Min; },
            [&r](const xy_type& s, const xy_type& q) { return Cut_Vertical(s, q, r.X_Min); });
        p = Clip_Pass(
            p, [&r](const xy_type& q) { return q.Y <= r.Y_Max; },
            [&r](const xy_type& s, const xy_type& q) { return Cut_Horizontal(s, q, r.Y_Max); });
        p = Clip_Pass(
            p, [&r](const xy_type& q) { return q.X <= r.X_Max; },
            [&r](const xy_type& s, const xy_type& q) { return Cut_Vertical(s, q, r.X_Max); });
        p = Clip_Pass(
            p, [&r](const xy_type& q) { return q.Y >= r.Y_Min; },
            [&r](const xy_type& s, const xy_type& q) { return Cut_Horizontal(s, q, r.Y_Min); });
        Set_Points(pout, p);
        return pout.cnt;
    }
    case 2: {
        // The triangle does not cut: a polygon with at least one vertex inside is kept whole.
        const TXYArray p = Points_Of(pin);
        const bool any = std::any_of(p.begin(), p.end(), [this](const xy_type& q) { return Inside_Region(q); });
        Set_Points(pout, any ? p : TXYArray{});
        return pout.cnt;
    }
    default: return pout.cnt;
    }
}

bool TClipVnz::RectanglesOverlap(double xmin, double ymin, double xmax, double ymax) const
{
    for (const xy_type& corner : {xy_type{xmin, ymax}, xy_type{xmax, ymax}, xy_type{xmax, ymin}, xy_type{xmin, ymin}})
        if (Inside_Region(corner))
            return true;
    // Two rectangles can cross like a plus sign with no corner inside: 2..4 by -5..15 over a
    // region of 0..10 by 0..10. The edge tests find that case. Note that Top, the larger y, goes
    // second.
    return ClipInsideRect(xmin, ymax, xmax, ymin);
}

bool TClipVnz::ClipInsideRect(double Left, double Top, double Right, double Bottom) const
{
    const xy_type tl{Left, Top}, tr{Right, Top}, br{Right, Bottom}, bl{Left, Bottom};
    if (Is_Polygonal()) {
        const size_t n = FPolygon_Points.size();
        // A polygon lying wholly within the rectangle has no edge that crosses its sides, so its
        // vertices are tested before the edges.
        for (const xy_type& p : FPolygon_Points)
            if (Left <= p.X && p.X <= Right && Bottom <= p.Y && p.Y <= Top)
                return true;
        for (size_t i = 0; i < n; ++i) {
            const xy_type& a = FPolygon_Points[i];
            const xy_type& b = FPolygon_Points[(i + 1) % n];
            if (Crosses(a, b, tl, tr) || Crosses(a, b, tr, br) || Crosses(a, b, br, bl) || Crosses(a, b, bl, tl))
                return true;
        }
        return false;
    }
    const Rectangle_Type& r = ClipRect;
    const xy_type cbl{r.X_Min, r.Y_Min}, cbr{r.X_Max, r.Y_Min}, ctl{r.X_Min, r.Y_Max}, ctr{r.X_Max, r.Y_Max};
    // Upright sides can only cross the region's level edges, and level sides its upright ones, so
    // each pair is tested against two edges rather than four.
    for (const auto& [a, b] : {std::pair{tl, bl}, std::pair{tr, br}})
        if (Crosses(a, b, cbl, cbr) || Crosses(a, b, ctl, ctr))
            return true;
    for (const auto& [a, b] : {std::pair{tl, tr}, std::pair{bl, br}})
        if (Crosses(a, b, cbl, ctl) || Crosses(a, b, cbr, ctr))
            return true;
    return false;
}

// ---------------------------------------------------------------- whole files

namespace {

bool Load_Logged(TGPrime& diagram, const std::string& fileName, const std::string& what,
                 TZap_Conversion_Result* result)
{
    // Result may be null; the return value carries the outcome either way.
    auto fail = [&](const std::string& text) {
        if (result) {
            result->Add_Error(text);
            result->SetSuccess(false);
        }
        return false;
    };
    if (fileName.empty())
        return fail("Unable to load " + what + ": input file is blank.");
    if (!File_Exists(fileName))
        return fail("Unable to load " + what + ": input file does not exist (" + fileName + ").");
    const bool ok = diagram.LoadFromFile(fileName);
    if (result) {
        if (ok)
            result->Add_Info("Loaded " + what + " from " + fileName + ".");
        else
            result->Add_Error("Unable to load " + what + " from " + fileName + ".");
        result->SetSuccess(ok);
    }
    return ok;
}

bool Save_Logged(TGPrime& diagram, const std::string& fileName, const std::string& what,
                 TZap_Conversion_Result* result)
{
    if (fileName.empty()) {
        if (result) {
            result->Add_Error("Unable to save " + what + ": output file is blank.");
            result->SetSuccess(false);
        }
        return false;
    }
    const bool ok = diagram.SaveToFile(fileName, false);
    if (result) {
        if (ok)
            result->Add_Info("Saved " + what + " to " + fileName + ".");
        else
            result->Add_Error("Unable to save " + what + " to " + fileName + ".");
        result->SetSuccess(ok);
    }
    return ok;
}

}  // namespace

bool Clip_Diagram_File(const std::string& SourceFile, const std::string& OutputFile, double X_Min, double Y_Min,
                       double X_Max, double Y_Max, TZap_Conversion_Result* Result)
{
    // The diagram owns its items, so they are released on every return path.
    TGPrime diagram(true);
    if (!Load_Logged(diagram, SourceFile, "clipped Zembra2D source diagram", Result))
        return false;
    TClipVnz clipper;
    clipper.ClipRect = New_Rectangle(X_Min, Y_Min, X_Max, Y_Max);
    // With nothing left, the function returns before the save and OutputFile is not touched.
    if (diagram.ClipItems(clipper) == 0)
        return false;
    diagram.Update_Header();
    return Save_Logged(diagram, OutputFile, "clipped Zembra2D output diagram", Result);
}
