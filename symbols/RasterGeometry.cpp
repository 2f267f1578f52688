/*
 * Computes with points, rectangles, corner pairs and parallelograms in whole pixels, and paints
 * lines, pen tips, frames and ellipses from the results. Include gathers the defined points for
 * the bounds functions, and ptOrder lets the frame and subtraction functions take corners in
 * either order. penTipBounds and frameStripInside supply the boxes that drawPenTip and
 * thickRectangle paint. The drawing functions share the caller's canvas state: Fill and
 * Solid_Ellipse put back what they change, while drawLine, ellipseOutline and drawButtonFrame
 * leave some settings altered, so a caller that needs its own style brackets them with
 * saveCanvasStyle and restoreCanvasStyle.
 */
#include "symbols/RasterGeometry.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr double Tan_22_5 = 0.414213562373;
constexpr double Sqrt_Half = 0.707106781187;

int Sign(int v) { return (v > 0) - (v < 0); }

// nearbyint follows the current rounding mode, by default nearest with halves to even: 2.5 gives 2
// and 3.5 gives 4.
std::int32_t Round_Even(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Grows the box (lo, hi) by a defined point; an undefined box takes the point.
void Include(TPtPair& box, TPoint p)
{
    if (ptUndefined(p)) return;
    if (ptUndefined(box.p1) || ptUndefined(box.p2)) {
        box = {p, p};
        return;
    }
    box.p1 = ptMin(box.p1, p);
    box.p2 = {std::max(box.p2.X, p.X), std::max(box.p2.Y, p.Y)};
}

void Fill(TDibCanvas* canvas, const TRect& r, TColor color)
{
    // The brush is put back because thickRectangle reads Brush.Color for the inside after it has
    // painted the frame through this function.
    const TDibBrush brush = canvas->Brush;
    canvas->Brush = {color, TDibBrushStyle::Solid};
    canvas->FillRect(r.Left, r.Top, r.Right, r.Bottom);
    canvas->Brush = brush;
}

// An ellipse drawn with pen and brush in one colour.
void Solid_Ellipse(TDibCanvas* canvas, int l, int t, int r, int b, TColor color)
{
    // Pen and brush are both put back, since thickEllipse takes the brush colour for its inner
    // ellipse after the outer one has been drawn in the pen colour.
    const TDibPen pen = canvas->Pen;
    const TDibBrush brush = canvas->Brush;
    canvas->Pen = {color, 1, TDibPenStyle::Solid, TDibPenMode::Copy};
    canvas->Brush = {color, TDibBrushStyle::Solid};
    canvas->Ellipse(l, t, r, b);
    canvas->Pen = pen;
    canvas->Brush = brush;
}

} // namespace

// ---- points and rectangles ----

TPoint ptInc(TPoint p) { return {p.X + 1, p.Y + 1}; }
TPoint ptDec(TPoint p) { return {p.X - 1, p.Y - 1}; }

TPoint ptIncDefined(TPoint p)
{
    return {p.X == undefinedCoord ? p.X : p.X + 1, p.Y == undefinedCoord ? p.Y : p.Y + 1};
}

TPoint ptAdd(TPoint p, TPoint q) { return {p.X + q.X, p.Y + q.Y}; }
TPoint ptSub(TPoint p, TPoint q) { return {p.X - q.X, p.Y - q.Y}; }
TPoint ptMul(TPoint p, int n) { return {p.X * n, p.Y * n}; }
// A zero divisor leaves the point as it is, as it leaves the rectangle in rectDiv.
TPoint ptDiv(TPoint p, int n) { return n == 0 ? p : TPoint{p.X / n, p.Y / n}; }
TPoint ptMin(TPoint p, TPoint q) { return {std::min(p.X, q.X), std::min(p.Y, q.Y)}; }

std::uint32_t smallPtSub(std::uint32_t a, std::uint32_t b)
{
    // The halves are subtracted apart, so a borrow in x does not reach y: 0x00050000 minus
    // 0x00010001 gives x 0xFFFF and y 4.
    const std::uint32_t x = (a - b) & 0xFFFF;
    const std::uint32_t y = ((a >> 16) - (b >> 16)) & 0xFFFF;
    return x | y << 16;
}

void ptSwap(TPoint& p, TPoint& q) { std::swap(p, q); }

void ptOrder(TPoint& p, TPoint& q)
{
    if (p.X > q.X) std::swap(p.X, q.X);
    if (p.Y > q.Y) std::swap(p.Y, q.Y);
}

bool ptEqual(TPoint p, TPoint q) { return p == q; }
bool ptUndefined(TPoint p) { return p.X == undefinedCoord || p.Y == undefinedCoord; }
bool ptUndefOrEqual(TPoint p, TPoint q) { return ptUndefined(p) || ptUndefined(q) || p == q; }

TPtPair rectCorners(const TRect& r) { return {{r.Left, r.Top}, {r.Right - 1, r.Bottom - 1}}; }

TRect rectOffset(const TRect& r, TPoint p) { return {r.Left + p.X, r.Top + p.Y, r.Right + p.X, r.Bottom + p.Y}; }
TRect rectSubPt(const TRect& r, TPoint p) { return {r.Left - p.X, r.Top - p.Y, r.Right - p.X, r.Bottom - p.Y}; }
TRect rectMul(const TRect& r, int n) { return {r.Left * n, r.Top * n, r.Right * n, r.Bottom * n}; }

TRect rectDiv(const TRect& r, int n)
{
    if (n == 0) return r;
    return {r.Left / n, r.Top / n, r.Right / n, r.Bottom / n};
}

bool rectNotEmpty(const TRect& r) { return r.Left < r.Right && r.Top < r.Bottom; }

TPtPair boundsOf3(TPoint a, TPoint b, TPoint c)
{
    TPtPair box{undefinedPt, undefinedPt};
    Include(box, a);
    Include(box, b);
    Include(box, c);
    return box;
}

TPtPair boundsOf4(TPoint a, TPoint b, TPoint c, TPoint d)
{
    TPtPair box = boundsOf3(a, b, c);
    // An undefined box here means that a, b and c were all undefined; d is then left out even if
    // it is defined.
    if (!ptUndefined(box.p1)) Include(box, d);
    return box;
}

TPtPair boundsOfPoints(const TAPt& points, int n, TPtPair defaultBounds)
{
    TPtPair box = defaultBounds;
    // A default with one undefined corner is dropped whole, so the result cannot mix a defined and
    // an undefined corner when no point follows.
    if (ptUndefined(box.p1) || ptUndefined(box.p2)) box = {undefinedPt, undefinedPt};
    // The count is held to the vector's size; a zero or negative n runs no loop and returns the
    // default.
    const int count = std::min(n, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i) Include(box, points[i]);
    return box;
}

TPtPair inflatePts(TPoint p, TPoint q, int n)
{
    if (ptUndefined(p) || ptUndefined(q)) return {p, q};
    // The parameters are copies, so ordering them here does not touch the caller's points.
    ptOrder(p, q);
    n = std::max(n, 0);
    return {{p.X - n, p.Y - n}, {q.X + n, q.Y + n}};
}

bool copyPoints(const TAPt& source, TAPt& dest, int n)
{
    const int count = n < 0 || n > static_cast<int>(source.size()) ? static_cast<int>(source.size()) : n;
    try {
        dest.assign(source.begin(), source.begin() + count);
        return true;
    } catch (const std::bad_alloc&) {
        dest.clear();
        return false;
    }
}

TRect frameEdge(TPoint c1, TPoint c2, int k)
{
    ptOrder(c1, c2);
    const int l = c1.X, t = c1.Y, r = c2.X, b = c2.Y;
    switch (k) {
    case 0: return {l, t, r + 1, t + 1};
    case 1: return {l, b, r + 1, b + 1};
    // The sides leave out the top and bottom rows, which cases 0 and 1 cover. For corners (0, 0)
    // and (9, 9) the left piece is rows 1 to 8, so the four pieces share no pixel.
    case 2: return {l, t + 1, l + 1, b};
    case 3: return {r, t + 1, r + 1, b};
    default: return {l, t, r + 1, b + 1};
    }
}

TRect frameStripInside(TPoint c1, TPoint c2, int w, int k)
{
    ptOrder(c1, c2);
    const int l = c1.X, t = c1.Y, r = c2.X, b = c2.Y;
    switch (k) {
    case 0: return {l, t, r + 1, t + w};
    case 1: return {l, b - w + 1, r + 1, b + 1};
    // The sides run one row into the top and bottom strips. With corners (0, 0) and (9, 9) and w
    // 3, the top is rows 0 to 2, the bottom rows 7 to 9 and the left side rows 2 to 7.
    case 2: return {l, t + w - 1, l + w, b - w + 2};
    case 3: return {r - w + 1, t + w - 1, r + 1, b - w + 2};
    default: return {l, t, r + 1, b + 1};
    }
}

TRect frameStripOutside(TPoint c1, TPoint c2, int w, int k)
{
    ptOrder(c1, c2);
    const int l = c1.X, t = c1.Y, r = c2.X, b = c2.Y;
    switch (k) {
    // The outline's own row counts as one of the w: with the top at 10 and w 3 the strip is rows 8
    // to 10. The sides take only the rows between the outline's top and bottom.
    case 0: return {l - w + 1, t - w + 1, r + w, t + 1};
    case 1: return {l - w + 1, b, r + w, b + w};
    case 2: return {l - w + 1, t + 1, l + 1, b};
    case 3: return {r, t + 1, r + w, b};
    default: return {l - w + 1, t - w + 1, r + w, b + w};
    }
}

std::array<TPtPair, 4> rectMinusRect(TPoint a1, TPoint a2, TPoint b1, TPoint b2)
{
    const TPtPair none{undefinedPt, undefinedPt};
    std::array<TPtPair, 4> parts = {none, none, none, none};
    ptOrder(a1, a2);
    ptOrder(b1, b2);
    // Both pairs are inclusive, so rectangles that share a single row or column of pixels already
    // overlap.
    const bool overlap = a1.X <= b2.X && b1.X <= a2.X && a1.Y <= b2.Y && b1.Y <= a2.Y;
    if (!overlap) {
        parts[0] = {a1, a2};
        return parts;
    }
    // Top and bottom take the full width, left and right only the rows both rectangles share, so
    // the parts do not overlap. For a 0..9 and b 3..5 in both directions they hold 30, 9, 12 and
    // 40 pixels, which is 100 less the 9 covered.
    if (a1.Y < b1.Y) parts[0] = {{a1.X, a1.Y}, {a2.X, b1.Y - 1}};
    const int ty = std::max(a1.Y, b1.Y), by = std::min(a2.Y, b2.Y);
    if (a1.X < b1.X) parts[1] = {{a1.X, ty}, {b1.X - 1, by}};
    if (b2.X < a2.X) parts[2] = {{b2.X + 1, ty}, {a2.X, by}};
    if (b2.Y < a2.Y) parts[3] = {{a1.X, b2.Y + 1}, {a2.X, a2.Y}};
    return parts;
}

// ---- constraints while dragging ----

TPoint squareConstrain(TPoint p, TPoint q)
{
    if (ptUndefined(p) || ptUndefined(q)) return q;
    const int dx = q.X - p.X, dy = q.Y - p.Y;
    // The smaller distance wins, so the result stays within the box of p and q: from (0, 0), q
    // (10, -4) becomes (4, -4). If either distance is 0, the result is p itself.
    const int m = std::min(std::abs(dx), std::abs(dy));
    return {p.X + Sign(dx) * m, p.Y + Sign(dy) * m};
}

TPoint snap45(TPoint p, TPoint q)
{
    if (ptUndefined(p) || ptUndefined(q)) return q;
    const int dx = q.X - p.X, dy = q.Y - p.Y;
    if (dx == 0 && dy == 0) return q;
    const double ax = std::abs(dx), ay = std::abs(dy);
    // An axis is dropped when the direction lies within 22.5 degrees of the other axis, half-way
    // to the diagonal. From (0, 0), q (10, 3) loses y because 3 < 4.14, and its length 10.44 gives
    // (10, 0).
    const int sx = ay * Tan_22_5 > ax ? 0 : Sign(dx);
    const int sy = ay < ax * Tan_22_5 ? 0 : Sign(dy);
    double length = std::sqrt(ax * ax + ay * ay);
    // On a diagonal each axis gets the length times the root of one half: q (10, 6) has length
    // 11.66, so 8.25 rounds to 8 and gives (8, 8).
    if (sx != 0 && sy != 0) length *= Sqrt_Half;
    const int e = Round_Even(length);
    return {p.X + e * sx, p.Y + e * sy};
}

TPtPair penTipBounds(TPoint p, int w)
{
    if (ptUndefined(p)) return {undefinedPt, undefinedPt};
    // The box spans exactly w pixels, inclusive; an even width has its extra pixel at the left and
    // top. Width 3 covers p - 1 to p + 1, width 4 covers p - 2 to p + 1.
    return {{p.X - w / 2, p.Y - w / 2}, {p.X + (w - 1) / 2, p.Y + (w - 1) / 2}};
}

// ---- parallelograms ----

TRPoint rptAdd(TRPoint p, TRPoint q) { return {p.x + q.x, p.y + q.y}; }
TRPoint rptSub(TRPoint p, TRPoint q) { return {p.x - q.x, p.y - q.y}; }
TRPoint rptOf(TPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }
TAPt3 pt3Offset(const TAPt3& a, TPoint p) { return {ptAdd(a[0], p), ptAdd(a[1], p), ptAdd(a[2], p)}; }
TAPt3 pt3Sub(const TAPt3& a, TPoint p) { return {ptSub(a[0], p), ptSub(a[1], p), ptSub(a[2], p)}; }
TARPt3 rpt3Of(const TAPt3& a) { return {rptOf(a[0]), rptOf(a[1]), rptOf(a[2])}; }

TAPt3 pt3Round(const TARPt3& a)
{
    TAPt3 r;
    for (int i = 0; i < 3; ++i) r[i] = {Round_Even(a[i].x), Round_Even(a[i].y)};
    return r;
}

// Corners that are not given become (0, 0), not the undefined point, so ptUndefined does not
// recognise them.
TAPt3 pt3Of(TPoint p) { return {p, TPoint{}, TPoint{}}; }
TAPt3 pt3Of(TPoint p, TPoint q) { return {p, q, TPoint{}}; }
TAPt3 pt3Of(TPoint p, TPoint q, TPoint r) { return {p, q, r}; }

TAPt3 pt3FromRect(TPoint c1, TPoint c2)
{
    ptOrder(c1, c2);
    // The pair is inclusive but corners 1 and 2 lie outside, hence the added 1: (2, 3) and (5, 7)
    // give (2, 3), (6, 3), (2, 8), an image of 4 by 5.
    return {TPoint{c1.X, c1.Y}, TPoint{c2.X + 1, c1.Y}, TPoint{c1.X, c2.Y + 1}};
}

TAPt3 pt3FromSize(TPoint size) { return {TPoint{0, 0}, TPoint{size.X, 0}, TPoint{0, size.Y}}; }

// ---- drawing ----

void drawLine(TDibCanvas* canvas, TPoint p, TPoint q, int width, TColor color, bool withEnd)
{
    if (!canvas) return;
    width = std::max(width, 1);
    // The guard sets the pen width to 1 on leaving, not to its earlier value. The colour and mode
    // set below stay on the canvas.
    TScoped_Field<int> reset(canvas->Pen.Width, width, 1);
    canvas->Pen.Color = color;
    canvas->Pen.Mode = TDibPenMode::Copy;
    // Drawing runs from q to p, so p is the end that LineTo leaves out for a one-pixel pen.
    // Successive segments can therefore meet without painting the joint twice, unless withEnd asks
    // for it.
    canvas->MoveTo(q.X, q.Y);
    canvas->LineTo(p.X, p.Y);
    if (withEnd && width == 1) canvas->SetPixel(p.X, p.Y, color);
}

void drawPenTip(TDibCanvas* canvas, TPoint p, int width, TColor color)
{
    if (!canvas) return;
    width = std::max(width, 1);
    if (width == 1) {
        canvas->SetPixel(p.X, p.Y, color);
        return;
    }
    // penTipBounds gives inclusive corners; the calls below add 1 because the canvas takes right
    // and bottom as outside.
    const TPtPair box = penTipBounds(p, width);
    if (width == 2) {
        Fill(canvas, {box.p1.X, box.p1.Y, box.p2.X + 1, box.p2.Y + 1}, color);
        return;
    }
    Solid_Ellipse(canvas, box.p1.X, box.p1.Y, box.p2.X + 1, box.p2.Y + 1, color);
}

void thickRectangle(TDibCanvas* canvas, const TRect& rect, int width, bool fill)
{
    if (!canvas) return;
    width = std::max(width, 1);
    TPoint c1{rect.Left, rect.Top}, c2{rect.Right, rect.Bottom};
    ptOrder(c1, c2);
    const TColor pen = canvas->Pen.Color;
    // Both sides must leave at least one pixel between the two borders: with width 3 a side of 7
    // has one inner pixel, while a side of 6 has none and the whole rectangle takes the pen
    // colour.
    if (c2.X - c1.X > 2 * width && c2.Y - c1.Y > 2 * width) {
        // frameStripInside expects inclusive corners, so the outside corner of the rectangle is
        // moved in by one first.
        c2 = ptDec(c2);
        for (int k = 0; k < 4; ++k) Fill(canvas, frameStripInside(c1, c2, width, k), pen);
        if (fill)
            Fill(canvas, {c1.X + width, c1.Y + width, c2.X - width + 1, c2.Y - width + 1}, canvas->Brush.Color);
    } else {
        Fill(canvas, {c1.X, c1.Y, c2.X, c2.Y}, pen);
    }
}

void thickEllipse(TDibCanvas* canvas, const TRect& rect, int width, bool fill)
{
    if (!canvas) return;
    canvas->Pen.Mode = TDibPenMode::Copy;
    if (width <= 1) {
        if (fill)
            canvas->Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom);
        else
            ellipseOutline(canvas, rect);
        return;
    }
    TPoint c1{rect.Left, rect.Top}, c2{rect.Right, rect.Bottom};
    ptOrder(c1, c2);
    const bool big = c2.X - c1.X > 2 * width && c2.Y - c1.Y > 2 * width;
    // A filled ring is made of two solid ellipses, the inner in the brush colour over the outer in
    // the pen colour. Without fill that would destroy the picture inside, so a large ellipse is
    // then drawn with a wide pen instead.
    if (fill || !big) {
        Solid_Ellipse(canvas, c1.X, c1.Y, c2.X, c2.Y, canvas->Pen.Color);
        if (big)
            Solid_Ellipse(canvas, c1.X + width, c1.Y + width, c2.X - width, c2.Y - width, canvas->Brush.Color);
    }
    if (big && !fill) {
        TScoped_Field<int> reset(canvas->Pen.Width, width, 1);
        // A wide pen straddles its path, so the path moves inward by half the width, rounded up: 2
        // for a width of 3 or 4. The guard above brings the pen width back to 1 afterwards.
        const int inset = (width + 1) / 2;
        ellipseOutline(canvas, {c1.X + inset, c1.Y + inset, c2.X - inset + 1, c2.Y - inset + 1});
    }
}

void ellipseOutline(TDibCanvas* canvas, const TRect& rect)
{
    if (!canvas) return;
    // The clear style keeps the pixels inside the ellipse. Afterwards the style becomes solid
    // whatever it was before; the brush colour is not touched.
    canvas->Brush.Style = TDibBrushStyle::Clear;
    canvas->Pen.Mode = TDibPenMode::Copy;
    canvas->Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom);
    canvas->Brush.Style = TDibBrushStyle::Solid;
}

void resetCanvasStyle(TDibCanvas* canvas)
{
    if (!canvas) return;
    canvas->Pen.Mode = TDibPenMode::Copy;
    canvas->Pen.Style = TDibPenStyle::Solid;
    canvas->Brush.Style = TDibBrushStyle::Solid;
}

void saveCanvasStyle(TDibCanvas* canvas, TCanvasStyle& style)
{
    if (!canvas) return;
    // The pen width is not part of the saved style, so code that changes it has to reset it
    // itself, as drawLine does with its guard.
    style = {canvas->Pen.Mode, canvas->Pen.Style, canvas->Pen.Color, canvas->Brush.Style, canvas->Brush.Color};
}

void restoreCanvasStyle(TDibCanvas* canvas, const TCanvasStyle& style)
{
    if (!canvas) return;
    canvas->Brush.Color = style.brushColor;
    canvas->Brush.Style = style.brushStyle;
    canvas->Pen.Color = style.penColor;
    canvas->Pen.Style = style.penStyle;
    canvas->Pen.Mode = style.penMode;
}

void drawButtonFrame(TDibCanvas* canvas, int x, int y, int size)
{
    if (!canvas) return;
    constexpr TColor Button_Shadow = 0x808080, Button_Highlight = 0xFFFFFF, Button_Text = 0;
    // The pen is replaced and not put back: the canvas ends with a solid black pen of width 1.
    // Shadow goes on the left and top, highlight on the bottom and right, and the text colour one
    // pixel further in on the left and top.
    canvas->Pen = {Button_Shadow, 1, TDibPenStyle::Solid, TDibPenMode::Copy};
    canvas->MoveTo(x, y + size - 2);
    canvas->LineTo(x, y);
    canvas->LineTo(x + size - 1, y);
    canvas->Pen.Color = Button_Highlight;
    canvas->MoveTo(x, y + size - 1);
    canvas->LineTo(x + size - 1, y + size - 1);
    // The line aims one pixel above the frame because LineTo leaves out its end, so the right
    // column still reaches row y.
    canvas->LineTo(x + size - 1, y - 1);
    canvas->Pen.Color = Button_Text;
    canvas->MoveTo(x + 1, y + size - 3);
    canvas->LineTo(x + 1, y + 1);
    canvas->LineTo(x + size - 2, y + 1);
}
