/*
 * Implements the vector shapes of a fill pattern: open lines, polygons, ellipses and rectangles,
 * held as vertices in design coordinates with y pointing up. Loading reads vertices from XML
 * through AddPoint, which also enlarges the owner's extent; drawing scales them through the owner
 * and paints on its canvas with its foreground colour, so a shape without an owner or canvas draws
 * nothing. For editing, Hit must run before Resize, because it leaves in SelectVtx the handle that
 * Resize moves. Lines and polygons can be smoothed with a Catmull-Rom curve. Smoothed polygons
 * share one file-level buffer, so only one may be built at a time.
 */
#include "symbols/BaseGraphic.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "symbols/PatternLst.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Measured in design units, not screen pixels, because Hit compares it with unscaled vertices.
constexpr int Hit_Tolerance = 10;
constexpr int Initial_Smoothing_Capacity = 549;

// The outline buffer that every smoothed polygon is built in; it only grows.
std::vector<QPoint> Smoothing_Buffer;
// The size the buffer is to have, not the size it has: the vector stays empty until the first
// smoothed polygon is drawn.
int Smoothing_Capacity = Initial_Smoothing_Capacity;

// All four edges count as inside. Bottom must be the smaller y, otherwise nothing matches.
bool In_Rect(const TDesign_Rect& r, int x, int y)
{
    return r.Left <= x && x <= r.Right && r.Bottom <= y && y <= r.Top;
}

// Integer division drops the remainder towards zero, so 250 becomes 200 and -150 becomes -100.
int Snap_Coordinate(int v) { return v / 100 * 100; }

Qt::BrushStyle Brush_Style(int fillStyle)
{
    // Style 1 and every unlisted number fall to the default and leave the shape unfilled.
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

int Int_Text(const pugi::xml_node& node) { return Val_Text_To_Int(node.child_value()); }

std::string Int_String(int v) { return std::to_string(v); }

void Add_Text_Child(pugi::xml_node& parent, const char* name, const std::string& text)
{
    parent.append_child(name).text().set(text.c_str());
}

// A device rectangle of two mapped corners, in the form QPainter's outline and ellipse take
// (the right and bottom edges lie just outside, as the platform's shapes have them).
QRect Shape_Rect(const QPoint& a, const QPoint& b)
{
    // The corners may come in either order. Corners at x 10 and 20 give a width of 9, and a
    // one-pixel outline then covers pixels 10 to 19.
    const int l = std::min(a.x(), b.x());
    const int r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y());
    const int bt = std::max(a.y(), b.y());
    return QRect(l, t, r - l - 1, bt - t - 1);
}

} // namespace

// ---- TBaseGraphic ----

TBaseGraphic::TBaseGraphic(TPatternLst* AnOwner) : Owner(AnOwner) {}

TDesign_Rect TBaseGraphic::BoundsRect() const
{
    // Without vertices the result is a fixed rectangle at -1, not an empty one, so callers can't
    // recognise it by its shape alone.
    if (FVertices.empty()) return {-1, -1, -1, -1};
    TDesign_Rect r{FVertices[0].x(), FVertices[0].y(), FVertices[0].x(), FVertices[0].y()};
    for (const QPoint& p : FVertices) {
        r.Left = std::min(r.Left, p.x());
        r.Right = std::max(r.Right, p.x());
        r.Bottom = std::min(r.Bottom, p.y());
        r.Top = std::max(r.Top, p.y());
    }
    return r;
}

int TBaseGraphic::AddPoint(const QPoint& XY)
{
    FVertices.push_back(XY);
    UpdateSize(XY);
    return VCount() - 1;
}

// The owner's extent only grows here: moving or shrinking a shape never reduces it.
void TBaseGraphic::UpdateSize(const QPoint& XY)
{
    if (!Owner) return;
    Owner->Size.setX(std::max(Owner->Size.x(), XY.x()));
    Owner->Size.setY(std::max(Owner->Size.y(), XY.y()));
}

void TBaseGraphic::Move(int dx, int dy)
{
    for (QPoint& p : FVertices) {
        p += QPoint(dx, dy);
        UpdateSize(p);
    }
}

// Returns the index of the nearest vertex, or -1 if there is none within MaxDist. Squared
// distances are compared, so no root is needed: an offset of (3, 4) gives 25 and is accepted for a
// MaxDist of 5. On a tie the lower index wins.
int TBaseGraphic::FindPoint(int X, int Y, int MaxDist) const
{
    int best = -1;
    // The squares are kept in 64 bits, since an offset above 46340 would already overflow a 32-bit
    // product.
    std::int64_t bestDist = 0;
    for (int i = 0; i < VCount(); ++i) {
        const std::int64_t dx = FVertices[i].x() - X;
        const std::int64_t dy = FVertices[i].y() - Y;
        const std::int64_t d = dx * dx + dy * dy;
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    if (best < 0 || bestDist > static_cast<std::int64_t>(MaxDist) * MaxDist) return -1;
    return best;
}

bool TBaseGraphic::RectIntersect(const TDesign_Rect& a, const TDesign_Rect& b)
{
    auto corners_inside = [](const TDesign_Rect& r, const TDesign_Rect& in) {
        return In_Rect(in, r.Left, r.Bottom) || In_Rect(in, r.Left, r.Top) || In_Rect(in, r.Right, r.Top) ||
               In_Rect(in, r.Right, r.Bottom);
    };
    // Both directions are needed: when one rectangle encloses the other, only the inner one's
    // corners lie inside.
    return corners_inside(a, b) || corners_inside(b, a);
}

// Expects two opposite corners in device coordinates and marks all four corners of the box they
// span. TPatLine overrides this to mark its vertices instead.
void TBaseGraphic::DrawHandles(const TPoints& points)
{
    QPainter* p = Painter();
    if (!p || points.size() < 2) return;
    const int x0 = points[0].x(), y0 = points[0].y(), x1 = points[1].x(), y1 = points[1].y();
    for (const QPoint& c : {QPoint(x0, y0), QPoint(x0, y1), QPoint(x1, y1), QPoint(x1, y0)})
        p->fillRect(QRect(c.x() - 4, c.y() - 4, 8, 8), Qt::red);
}

// Returns -1 outside the bounds widened by the tolerance, 1 to 4 for the corners left-bottom,
// left-top, right-top and right-bottom, and 0 elsewhere, including the middle of an edge. The same
// number goes to SelectVtx, where TPatCircle::Resize reads it as a corner number, not as a vertex
// index.
int TBaseGraphic::Hit(int X, int Y)
{
    const TDesign_Rect r = BoundsRect();
    if (X < r.Left - Hit_Tolerance || X > r.Right + Hit_Tolerance || Y < r.Bottom - Hit_Tolerance ||
        Y > r.Top + Hit_Tolerance) {
        SelectVtx = -1;
        return -1;
    }
    const bool nearLeft = std::abs(X - r.Left) <= Hit_Tolerance;
    const bool nearRight = std::abs(X - r.Right) <= Hit_Tolerance;
    const bool nearTop = std::abs(Y - r.Top) <= Hit_Tolerance;
    const bool nearBottom = std::abs(Y - r.Bottom) <= Hit_Tolerance;
    int result = 0;
    // Top is tested before bottom and left before right, so a shape smaller than the tolerance
    // reports its left-top corner when all sides are near.
    if (nearLeft)
        result = nearTop ? 2 : nearBottom ? 1 : 0;
    else if (nearRight)
        result = nearTop ? 3 : nearBottom ? 4 : 0;
    SelectVtx = result;
    return result;
}

bool TBaseGraphic::InsideRect(const TDesign_Rect& aRect) { return RectIntersect(aRect, BoundsRect()); }

QPainter* TBaseGraphic::Painter() const { return Owner ? Owner->Canvas : nullptr; }

void TBaseGraphic::Apply_Pen(QPainter* p) const
{
    // A negative width is raised to 0, which Qt draws as a one-pixel line at any scale.
    const int width = std::max(0, LineWidth * (Owner ? Owner->LineFactor : 1));
    p->setPen(QPen(Sym_QColor(Owner ? Owner->Foreground : 0), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void TBaseGraphic::Apply_Brush(QPainter* p) const
{
    p->setBrush(QBrush(Sym_QColor(Owner ? Owner->Foreground : 0), Brush_Style(FillStyle)));
}

TPoints TBaseGraphic::Mapped(const TRect& aRect, bool Designer) const
{
    // The empty result without an owner is never indexed by the Draw methods, since they return
    // first when Painter is null.
    return Owner ? Owner->ScaleVertices(aRect, FVertices, Designer) : TPoints();
}

void TBaseGraphic::Read_Vertices(const pugi::xml_node& node)
{
    for (const pugi::xml_node& v : node.children()) {
        if (!Same_Text(v.name(), "VERTEX")) continue;
        // Going through AddPoint keeps the owner's extent up to date. The points are appended to
        // those the shape already holds.
        AddPoint(QPoint(Val_Text_To_Int(v.attribute("X").value()), Val_Text_To_Int(v.attribute("Y").value())));
    }
}

void TBaseGraphic::Write_Vertices(pugi::xml_node& node) const
{
    pugi::xml_node vs = node.append_child("VERTICES");
    for (const QPoint& p : FVertices) {
        pugi::xml_node v = vs.append_child("VERTEX");
        v.append_attribute("X").set_value(Int_String(p.x()).c_str());
        v.append_attribute("Y").set_value(Int_String(p.y()).c_str());
    }
}

// ---- TPatLine ----

TPatLine::TPatLine(TPatternLst* AnOwner) : TBaseGraphic(AnOwner) { gType = gxLine; }

void TPatLine::DrawHandles(const TPoints& points)
{
    QPainter* p = Painter();
    if (!p) return;
    for (const QPoint& c : points) p->fillRect(QRect(c.x() - 4, c.y() - 4, 8, 8), Qt::red);
}

// Returns -1 outside the widened bounds, 0 inside them but away from the vertices, and otherwise
// the vertex index plus one. SelectVtx gets one less than that, so it is a true index for a hit
// and negative (-1 or -2) for the rest, which Resize ignores.
int TPatLine::Hit(int X, int Y)
{
    const TDesign_Rect r = BoundsRect();
    int result = 0;
    if (X < r.Left - Hit_Tolerance || X > r.Right + Hit_Tolerance || Y < r.Bottom - Hit_Tolerance ||
        Y > r.Top + Hit_Tolerance) {
        result = -1;
    } else {
        for (int k = 0; k < VCount(); ++k) {
            if (std::abs(FVertices[k].x() - X) <= Hit_Tolerance && std::abs(FVertices[k].y() - Y) <= Hit_Tolerance) {
                result = k + 1;
                break;
            }
        }
    }
    SelectVtx = result - 1;
    return result;
}

// Serves both a click, passed as a rectangle of zero size, and a selection rectangle. One matching
// segment is enough.
bool TPatLine::InsideRect(const TDesign_Rect& aRect)
{
    const bool point = aRect.Left == aRect.Right && aRect.Top == aRect.Bottom;
    for (int i = 0; i + 1 < VCount(); ++i) {
        const QPoint a = FVertices[i];
        const QPoint b = FVertices[i + 1];
        const int minX = std::min(a.x(), b.x()), maxX = std::max(a.x(), b.x());
        const int minY = std::min(a.y(), b.y()), maxY = std::max(a.y(), b.y());
        if (point) {
            const std::int64_t px = aRect.Left, py = aRect.Top;
            // The cross product equals the segment's length times the point's distance from its
            // line, so the accepted distance depends on the length. On a segment 1000 long a point
            // 8 away gives 8000 and matches, while one 11 away gives 11000 and does not.
            const std::int64_t area2 = std::llabs(static_cast<std::int64_t>(b.x() - a.x()) * (py - a.y()) -
                                                  static_cast<std::int64_t>(b.y() - a.y()) * (px - a.x()));
            // The cross product measures distance to the endless line, so the point must also lie
            // within the segment's span: along y for a vertical segment, along x for others.
            const bool within = a.x() == b.x() ? (minY <= py && py <= maxY) : (minX <= px && px <= maxX);
            if (area2 <= 10000 && within) return true;
        }
        // These are the corners of the segment's bounding box, which include both its ends.
        if (In_Rect(aRect, minX, minY) || In_Rect(aRect, minX, maxY) || In_Rect(aRect, maxX, maxY) ||
            In_Rect(aRect, maxX, minY))
            return true;
        // Catches a rectangle that rests on a horizontal segment between its ends, where no end of
        // the segment lies inside the rectangle.
        if (a.y() == b.y()) {
            for (const QPoint& c : {QPoint(aRect.Left, aRect.Bottom), QPoint(aRect.Left, aRect.Top),
                                    QPoint(aRect.Right, aRect.Top), QPoint(aRect.Right, aRect.Bottom)})
                if (c.y() == a.y() && minX <= c.x() && c.x() <= maxX) return true;
        }
    }
    return false;
}

void TPatLine::Resize(int dx, int dy, bool Snap)
{
    if (SelectVtx < 0 || SelectVtx >= VCount()) return;
    QPoint& v = FVertices[SelectVtx];
    v += QPoint(dx, dy);
    // Snapping applies to the moved position, not to the offset: x 250 moved by 70 becomes 320 and
    // then 300.
    if (Snap) v = QPoint(Snap_Coordinate(v.x()), Snap_Coordinate(v.y()));
    UpdateSize(v);
}

void TPatLine::Draw(const TRect& aRect, bool Designer)
{
    QPainter* p = Painter();
    if (!p || VCount() < 2) return;
    const TPoints pts = Mapped(aRect, Designer);
    Apply_Pen(p);
    p->setBrush(Qt::NoBrush);
    // Two vertices give a straight line even with smoothing on, because DrawSmoothed draws nothing
    // below three points.
    if (CatMull && VCount() != 2)
        DrawSmoothed(p, pts);
    else
        p->drawPolyline(pts.data(), static_cast<int>(pts.size()));
    if (Designer && FSelected) DrawHandles(pts);
}

void TPatLine::DrawSmoothed(QPainter* Canvas, const TPoints& points)
{
    const int n = static_cast<int>(points.size());
    if (!Canvas || n < 3) return;
    QPoint seg[11];
    // Each pair of neighbouring points is drawn as its own polyline of ten steps. Both ends are
    // copied exactly, so consecutive pieces meet without a gap.
    for (int j = 0; j <= n - 2; ++j) {
        // The ends are mirrored in x and keep the neighbour's y: the curve leaves them level.
        const QPoint A = j == 0 ? QPoint(2 * points[0].x() - points[1].x(), points[1].y()) : points[j - 1];
        const QPoint D = j == n - 2 ? QPoint(2 * points[n - 1].x() - points[n - 2].x(), points[n - 2].y())
                                    : points[j + 2];
        seg[0] = points[j];
        for (int k = 1; k <= 9; ++k) seg[k] = Catmull_Rom_Point(A, points[j], points[j + 1], D, k / 10.0);
        seg[10] = points[j + 1];
        Canvas->drawPolyline(seg, 11);
    }
}

bool TPatLine::Load(const pugi::xml_node& sNode)
{
    // The node here is the shape's own element, whereas Save takes the parent and appends that
    // element. Children may come in any order, and a missing one leaves its field unchanged.
    for (const pugi::xml_node& c : sNode.children()) {
        if (Same_Text(c.name(), "LINEWIDTH"))
            LineWidth = Int_Text(c);
        else if (Same_Text(c.name(), "CATMULL"))
            CatMull = XML_Text_To_Bool(c.child_value());
        else if (Same_Text(c.name(), "VERTICES"))
            Read_Vertices(c);
    }
    // Fewer than two vertices can't be drawn, so the caller learns that the shape is unusable.
    return VCount() >= 2;
}

bool TPatLine::Save(pugi::xml_node& sNode)
{
    pugi::xml_node e = sNode.append_child("LINE");
    Add_Text_Child(e, "LINEWIDTH", Int_String(LineWidth));
    Add_Text_Child(e, "CATMULL", Bool_To_Lower_Text(CatMull));
    Write_Vertices(e);
    return true;
}

// ---- TPatPoly ----

TPatPoly::TPatPoly(TPatternLst* AnOwner) : TPatLine(AnOwner) { gType = gxPoly; }

bool TPatPoly::InsideRect(const TDesign_Rect& aRect)
{
    if (TPatLine::InsideRect(aRect)) return true;
    const TDesign_Rect b = BoundsRect();
    // The strict comparison leaves out rectangles that merely touch the bounds. A zero-size
    // rectangle never passes it, so a click selects a polygon only through the outline test above.
    return std::min(b.Right, aRect.Right) > std::max(b.Left, aRect.Left) &&
           std::min(b.Top, aRect.Top) > std::max(b.Bottom, aRect.Bottom);
}

void TPatPoly::Draw(const TRect& aRect, bool Designer)
{
    QPainter* p = Painter();
    if (!p || VCount() < 2) return;
    const TPoints pts = Mapped(aRect, Designer);
    Apply_Pen(p);
    Apply_Brush(p);
    // Two vertices enclose no area, so they are drawn as a plain line.
    if (VCount() == 2)
        p->drawPolyline(pts.data(), 2);
    else if (CatMull)
        DrawSmoothed(p, pts);
    else
        p->drawPolygon(pts.data(), static_cast<int>(pts.size()));
    if (Designer && FSelected) DrawHandles(pts);
}

void TPatPoly::DrawSmoothed(QPainter* Canvas, const TPoints& points)
{
    const int n = static_cast<int>(points.size());
    if (!Canvas || n < 3) return;
    // Each of the n - 1 spans takes 11 points and the closing span 10, because its end is the
    // first point again. Three vertices give 32 points, the last at index 31.
    SegCnt = 11 * n - 1;
    // Fifty vertices need exactly the initial 549 points. With 51 the need is 560, and the
    // capacity rises to 1060, leaving room so that slightly larger polygons don't force another
    // growth.
    if (Smoothing_Capacity < SegCnt) {
        Smoothing_Capacity = SegCnt + 500;
        Sym_Log("Pattern polygon smoothing capacity increased to " + std::to_string(Smoothing_Capacity) + ".");
    }
    // Separate from the capacity check, because the vector is still empty on first use and after a
    // release even when the capacity suffices.
    if (static_cast<int>(Smoothing_Buffer.size()) < Smoothing_Capacity) Smoothing_Buffer.resize(Smoothing_Capacity);
    QPoint* buf = Smoothing_Buffer.data();
    for (int j = 0; j <= n - 2; ++j) {
        const QPoint A = j == 0 ? points[1] : points[j - 1];
        const QPoint D = j == n - 2 ? 2 * points[n - 1] - points[n - 2] : points[j + 2];
        const int base = 11 * j;
        buf[base] = points[j];
        for (int k = 1; k <= 9; ++k) buf[base + k] = Catmull_Rom_Point(A, points[j], points[j + 1], D, k / 10.0);
        buf[base + 10] = points[j + 1];
    }
    // The closing span runs from the last vertex back to the first. Its end point isn't stored,
    // since drawPolygon joins the last point to the first.
    const int base = 11 * (n - 1);
    buf[base] = points[n - 1];
    for (int k = 1; k <= 9; ++k) buf[base + k] = Catmull_Rom_Point(points[0], points[n - 1], points[0], points[1], k / 10.0);
    // The count must be passed explicitly: the buffer is usually longer and may hold points of
    // earlier polygons.
    Canvas->drawPolygon(buf, SegCnt);
}

bool TPatPoly::Load(const pugi::xml_node& sNode)
{
    for (const pugi::xml_node& c : sNode.children()) {
        if (Same_Text(c.name(), "LINEWIDTH"))
            LineWidth = Int_Text(c);
        else if (Same_Text(c.name(), "CATMULL"))
            CatMull = XML_Text_To_Bool(c.child_value());
        else if (Same_Text(c.name(), "FILLSTYLE"))
            FillStyle = Int_Text(c);
        else if (Same_Text(c.name(), "VERTICES"))
            Read_Vertices(c);
    }
    return VCount() >= 2;
}

bool TPatPoly::Save(pugi::xml_node& sNode)
{
    pugi::xml_node e = sNode.append_child("POLY");
    Add_Text_Child(e, "CATMULL", Bool_To_Lower_Text(CatMull));
    Add_Text_Child(e, "FILLSTYLE", Int_String(FillStyle));
    Add_Text_Child(e, "LINEWIDTH", Int_String(LineWidth));
    Write_Vertices(e);
    return true;
}

// ---- TPatCircle ----

TPatCircle::TPatCircle(TPatternLst* AnOwner) : TBaseGraphic(AnOwner) { gType = gxCircle; }

// The corner number from Hit picks the vertex for each axis separately: corners 3 and 4 move the
// right x, 2 and 3 the top y, both held by vertex 1. Dragging corner 2 thus changes the x of
// vertex 0 and the y of vertex 1. This holds only while vertex 0 is left-bottom and vertex 1
// right-top, the order AdjustVertices sets.
void TPatCircle::Resize(int dx, int dy, bool Snap)
{
    if (VCount() < 2) return;
    QPoint& vx = (SelectVtx == 3 || SelectVtx == 4) ? FVertices[1] : FVertices[0];
    vx.setX(vx.x() + dx);
    if (Snap) vx.setX(Snap_Coordinate(vx.x()));
    QPoint& vy = (SelectVtx == 2 || SelectVtx == 3) ? FVertices[1] : FVertices[0];
    vy.setY(vy.y() + dy);
    if (Snap) vy.setY(Snap_Coordinate(vy.y()));
    UpdateSize(QPoint(vx.x(), vy.y()));
}

void TPatCircle::Draw(const TRect& aRect, bool Designer)
{
    QPainter* p = Painter();
    if (!p || VCount() < 2) return;
    const TPoints pts = Mapped(aRect, Designer);
    const QPoint a = pts[0], b = pts[1];
    // Below two pixels in either direction Shape_Rect would give a width or height of zero or
    // less, so a single pixel keeps the shape visible.
    if (std::abs(a.x() - b.x()) < 2 || std::abs(a.y() - b.y()) < 2) {
        p->fillRect(QRect(a.x(), a.y(), 1, 1), Sym_QColor(Owner->Foreground));
    } else {
        Apply_Brush(p);
        Apply_Pen(p);
        p->drawEllipse(Shape_Rect(a, b));
    }
    if (Designer && FSelected) DrawHandles(pts);
}

bool TPatCircle::Load(const pugi::xml_node& sNode)
{
    for (const pugi::xml_node& c : sNode.children()) {
        if (Same_Text(c.name(), "FILLSTYLE"))
            FillStyle = Int_Text(c);
        else if (Same_Text(c.name(), "LINEWIDTH"))
            LineWidth = Int_Text(c);
        else if (Same_Text(c.name(), "VERTICES"))
            Read_Vertices(c);
    }
    return VCount() >= 2;
}

bool TPatCircle::Save(pugi::xml_node& sNode)
{
    pugi::xml_node e = sNode.append_child("CIRCLE");
    Add_Text_Child(e, "FILLSTYLE", Int_String(FillStyle));
    Add_Text_Child(e, "LINEWIDTH", Int_String(LineWidth));
    Write_Vertices(e);
    return true;
}

// Sorts each axis on its own, so any two opposite corners become left-bottom and right-top: (500,
// 100) and (200, 300) become (200, 100) and (500, 300). Needed after a drag carries one side past
// the other, since Resize does not reorder the vertices itself.
void TPatCircle::AdjustVertices()
{
    if (VCount() < 2) return;
    QPoint& v0 = FVertices[0];
    QPoint& v1 = FVertices[1];
    if (v1.x() < v0.x()) {
        const int t = v0.x();
        v0.setX(v1.x());
        v1.setX(t);
    }
    if (v1.y() < v0.y()) {
        const int t = v0.y();
        v0.setY(v1.y());
        v1.setY(t);
    }
}

// ---- TPatRect ----

TPatRect::TPatRect(TPatternLst* AnOwner) : TPatCircle(AnOwner) { gType = gxRect; }

void TPatRect::Draw(const TRect& aRect, bool Designer)
{
    QPainter* p = Painter();
    if (!p || VCount() < 2) return;
    const TPoints pts = Mapped(aRect, Designer);
    Apply_Brush(p);
    Apply_Pen(p);
    p->drawRect(Shape_Rect(pts[0], pts[1]));
    if (Designer && FSelected) DrawHandles(pts);
}

// Only the element name differs from the circle's form, so the inherited Load reads a rectangle as
// well.
bool TPatRect::Save(pugi::xml_node& sNode)
{
    pugi::xml_node e = sNode.append_child("RECT");
    Add_Text_Child(e, "FILLSTYLE", Int_String(FillStyle));
    Add_Text_Child(e, "LINEWIDTH", Int_String(LineWidth));
    Write_Vertices(e);
    return true;
}

// ---- shared ----

QPoint Catmull_Rom_Point(const QPoint& A, const QPoint& B, const QPoint& C, const QPoint& D, double t)
{
    // Evaluates the cubic for one coordinate. It passes through b at t = 0 and c at t = 1, while a
    // and d only shape the slopes there. For 0, 0, 100, 200 and t = 0.5 the result is 43.75,
    // rounded to 44.
    auto axis = [t](double a, double b, double c, double d) {
        const double a3 = 1.5 * (b - c) + 0.5 * (d - a);
        const double a2 = a - 2.5 * b + 2 * c - 0.5 * d;
        const double a1 = 0.5 * (c - a);
        return static_cast<int>(Round_Half_Even(((a3 * t + a2) * t + a1) * t + b));
    };
    return QPoint(axis(A.x(), B.x(), C.x(), D.x()), axis(A.y(), B.y(), C.y(), D.y()));
}

int Pattern_Smoothing_Capacity() { return Smoothing_Capacity; }

void Release_Pattern_Smoothing_Buffer()
{
    // Swapping with a temporary vector frees the memory, which clear() would keep. The next
    // smoothed polygon allocates it again.
    std::vector<QPoint>().swap(Smoothing_Buffer);
    Smoothing_Capacity = Initial_Smoothing_Capacity;
}
