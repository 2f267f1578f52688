/*
 * Draws shapes and copies rectangles into a TDibBitmap through its raw pixel values. Rectangle,
 * Ellipse, LineTo and Polygon first collect the pixels they cover in TCoverage objects, then Apply
 * writes each collected pixel once; overlapping parts of a stroke would otherwise cancel out under
 * Xor or Not. Fill and outline are kept disjoint for the same reason. FillRect and SetPixel write
 * directly and ignore the pen mode. CopyRect reads its source pixels into a buffer before it
 * writes, then resamples either through Qt or by nearest pixel, and Draw is an unscaled CopyRect.
 */
#include "platform/DibCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The pixels one drawing call covers, within a box clipped to the bitmap.
class TDibCanvas::TCoverage {
public:
    TCoverage(const TDibBitmap& bitmap, int left, int top, int right, int bottom)
        : fLeft(std::max(left, 0)), fTop(std::max(top, 0)), fRight(std::min(right, bitmap.Width())),
          fBottom(std::min(bottom, bitmap.Height()))
    {
        // A box wholly off the bitmap has edges that cross; the negative difference would turn
        // into a huge size. The marks then stay empty, and Inside is false for every pixel.
        if (fRight > fLeft && fBottom > fTop)
            fMarks.assign(static_cast<std::size_t>(fRight - fLeft) * static_cast<std::size_t>(fBottom - fTop), 0);
    }
    bool Inside(int x, int y) const { return x >= fLeft && x < fRight && y >= fTop && y < fBottom; }
    // Pixels outside the clipped box are ignored, so shape code need not clip, and marking a pixel
    // twice is the same as marking it once.
    void Mark(int x, int y)
    {
        if (Inside(x, y)) fMarks[Index(x, y)] = 1;
    }
    void Unmark(int x, int y)
    {
        if (Inside(x, y)) fMarks[Index(x, y)] = 0;
    }
    bool Marked(int x, int y) const { return Inside(x, y) && fMarks[Index(x, y)]; }
    int Left() const { return fLeft; }
    int Top() const { return fTop; }
    int Right() const { return fRight; }
    int Bottom() const { return fBottom; }

private:
    // Valid only for a pixel that passed Inside; the offsets would wrap around otherwise.
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y - fTop) * static_cast<std::size_t>(fRight - fLeft) +
               static_cast<std::size_t>(x - fLeft);
    }
    int fLeft, fTop, fRight, fBottom;
    std::vector<std::uint8_t> fMarks;
};

namespace {

void Order(int& a, int& b)
{
    if (a > b) std::swap(a, b);
}

// True when the centre of pixel (x, y) lies on or inside the ellipse of the box (edges in
// pixel units, right and bottom outside).
bool In_Ellipse(int x, int y, double left, double top, double right, double bottom)
{
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    // A pen as wide as the shape shrinks the inner ellipse to nothing; this answers false for it
    // and avoids a division by zero.
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (x + 0.5 - (left + right) / 2) / rx, dy = (y + 0.5 - (top + bottom) / 2) / ry;
    // The small allowance keeps rounding from losing centres exactly on the curve. In a 4 x 4 box
    // pixel (0, 0) gives 0.5625 + 0.5625 = 1.125 and is out, while (1, 0) gives 0.625 and is in.
    return dx * dx + dy * dy <= 1.0 + 1e-9;
}

// The round pen tip of the width around (x, y): box (x - w div 2, y - w div 2) ..
// (x + (w - 1) div 2, y + (w - 1) div 2), inclusive.
template <class Mark> void Pen_Tip(int x, int y, int width, Mark mark)
{
    // Here r and b are exclusive, hence the + 1. At x = 10 width 3 covers 9 to 11 and width 4
    // covers 8 to 11, the extra pixel going left and up. Width 4 is the first to lose its corners;
    // up to 3 the tip is a full square.
    const int l = x - width / 2, t = y - width / 2, r = x + (width - 1) / 2 + 1, b = y + (width - 1) / 2 + 1;
    for (int py = t; py < b; ++py)
        for (int px = l; px < r; ++px)
            if (width <= 2 || In_Ellipse(px, py, l, t, r, b)) mark(px, py);
}

} // namespace

TColor TDibCanvas::Pixel(int x, int y) const
{
    // -1 cannot be mistaken for a colour, since ValueToColor answers 0 to 0xFFFFFF.
    if (x < 0 || y < 0 || x >= fBitmap.Width() || y >= fBitmap.Height()) return -1;
    return fBitmap.ValueToColor(fBitmap.RawPixel(x, y));
}

void TDibCanvas::SetPixel(int x, int y, TColor color) { fBitmap.SetRawPixel(x, y, fBitmap.ColorToValue(color)); }

// Combines raw values, not colours, so in a palette image the index changes: Not turns index 3 of
// a pf4bit image into 12. Applying the same coverage twice in Xor mode with one colour restores
// the pixels.
void TDibCanvas::Apply(const TCoverage& pixels, TColor color, TDibPenMode mode)
{
    const std::uint32_t value = fBitmap.ColorToValue(color);
    const std::uint32_t mask = fBitmap.ValueMask();
    for (int y = pixels.Top(); y < pixels.Bottom(); ++y)
        for (int x = pixels.Left(); x < pixels.Right(); ++x) {
            if (!pixels.Marked(x, y)) continue;
            switch (mode) {
            case TDibPenMode::Copy: fBitmap.SetRawPixel(x, y, value); break;
            // The mask removes the high bits that the inversion sets beyond the format's width.
            // The colour plays no part in this mode.
            case TDibPenMode::Not: fBitmap.SetRawPixel(x, y, ~fBitmap.RawPixel(x, y) & mask); break;
            case TDibPenMode::Xor: fBitmap.SetRawPixel(x, y, (fBitmap.RawPixel(x, y) ^ value) & mask); break;
            }
        }
}

// Needs no coverage, because the loops visit each pixel once. It uses the brush colour whatever
// the brush style; right and bottom are exclusive.
void TDibCanvas::FillRect(int left, int top, int right, int bottom)
{
    Order(left, right);
    Order(top, bottom);
    const std::uint32_t value = fBitmap.ColorToValue(Brush.Color);
    const int r = std::min(right, fBitmap.Width()), b = std::min(bottom, fBitmap.Height());
    for (int y = std::max(top, 0); y < b; ++y)
        for (int x = std::max(left, 0); x < r; ++x) fBitmap.SetRawPixel(x, y, value);
}

void TDibCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Order(left, right);
    Order(top, bottom);
    // A width of 0 makes the ring test below fail for every pixel of the box, so a clear pen
    // leaves the whole box to the brush. Solid pens are at least 1 wide.
    const int w = Pen.Style == TDibPenStyle::Clear ? 0 : std::max(Pen.Width, 1);
    TCoverage pen(fBitmap, left, top, right, bottom), brush(fBitmap, left, top, right, bottom);
    for (int y = pen.Top(); y < pen.Bottom(); ++y)
        for (int x = pen.Left(); x < pen.Right(); ++x) {
            // Compares with the unclipped edges, so a box cut off by the bitmap gets no false
            // border there: with left = -5 and w = 1 no visible column belongs to the left side. A
            // pen of half the box or more covers it all.
            const bool ring = x < left + w || x >= right - w || y < top + w || y >= bottom - w;
            if (ring)
                pen.Mark(x, y);
            else if (Brush.Style == TDibBrushStyle::Solid)
                brush.Mark(x, y);
        }
    // Each pixel is in one of the two sets at most, so the order does not affect the result and
    // Xor combines it once. The fill follows the pen's mode too.
    Apply(brush, Brush.Color, Pen.Mode);
    Apply(pen, Pen.Color, Pen.Mode);
}

void TDibCanvas::Ellipse(int left, int top, int right, int bottom)
{
    Order(left, right);
    Order(top, bottom);
    const int w = Pen.Style == TDibPenStyle::Clear ? 0 : std::max(Pen.Width, 1);
    // A wide pen straddles the edge, half inside and half outside. For a box from 0 to 20 and w =
    // 4 the band lies between the ellipses of -2 to 22 and 2 to 18.
    const double h = w > 1 ? w / 2.0 : 0;
    // Grows the pen's box to hold the outer half of the band: w = 3 gives h = 1.5 and a reach of
    // 3.
    const int reach = static_cast<int>(std::ceil(h)) + 1;
    TCoverage pen(fBitmap, left - reach, top - reach, right + reach, bottom + reach);
    TCoverage brush(fBitmap, left, top, right, bottom);
    for (int y = pen.Top(); y < pen.Bottom(); ++y)
        for (int x = pen.Left(); x < pen.Right(); ++x) {
            bool inner;
            bool band = false;
            if (w > 1) {
                inner = In_Ellipse(x, y, left + h, top + h, right - h, bottom - h);
                band = !inner && In_Ellipse(x, y, left - h, top - h, right + h, bottom + h);
            } else {
                inner = In_Ellipse(x, y, left, top, right, bottom);
                // A thin outline consists of the inside pixels that have at least one of their
                // four neighbours outside, so it never leaves the ellipse.
                if (inner && w == 1)
                    band = !In_Ellipse(x - 1, y, left, top, right, bottom) ||
                           !In_Ellipse(x + 1, y, left, top, right, bottom) ||
                           !In_Ellipse(x, y - 1, left, top, right, bottom) ||
                           !In_Ellipse(x, y + 1, left, top, right, bottom);
            }
            if (band)
                pen.Mark(x, y);
            else if (inner && Brush.Style == TDibBrushStyle::Solid)
                brush.Mark(x, y);
        }
    Apply(brush, Brush.Color, Pen.Mode);
    Apply(pen, Pen.Color, Pen.Mode);
}

// Steps from pixel to pixel with an integer error term, where dy is held negative. From (0, 0) to
// (3, 1) err starts at 2 and the path is (0, 0), (1, 0), (2, 1), (3, 1); the last one is marked
// only if withEnd is set.
void TDibCanvas::Mark_Line(TCoverage& pixels, int x1, int y1, int x2, int y2, int width, bool withEnd) const
{
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    // Equal coordinates give a step of -1 that is never taken: on a horizontal line err stays at
    // dx, and 2 * dx <= dx fails each time.
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    auto mark = [&](int px, int py) { pixels.Mark(px, py); };
    for (;;) {
        const bool last = x == x2 && y == y2;
        // Without the end pixel a line of zero length marks nothing.
        if (last && !withEnd) break;
        if (width <= 1)
            pixels.Mark(x, y);
        else
            Pen_Tip(x, y, width, mark);
        if (last) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TDibCanvas::LineTo(int x, int y)
{
    const TDibPoint from = fPos;
    // The position moves before the pen is checked, so a clear pen still carries it to the new
    // point.
    fPos = {x, y};
    if (Pen.Style == TDibPenStyle::Clear) return;
    const int w = std::max(Pen.Width, 1);
    // Half the pen's width on every side, plus a spare pixel; the further + 1 below is there
    // because the right and bottom edges are exclusive.
    const int reach = w / 2 + 1;
    TCoverage pixels(fBitmap, std::min(from.X, x) - reach, std::min(from.Y, y) - reach, std::max(from.X, x) + reach + 1,
                     std::max(from.Y, y) + reach + 1);
    // A one-pixel line omits its end, so in a chain of calls the joint belongs to the next line
    // alone and Xor does not cancel it: (0, 0) to (5, 0) leaves (5, 0) to the line that starts
    // there. Wider lines include the end.
    Mark_Line(pixels, from.X, from.Y, x, y, w, w > 1);
    Apply(pixels, Pen.Color, Pen.Mode);
}

void TDibCanvas::Polygon(const std::vector<TDibPoint>& points)
{
    if (points.empty()) return;
    int l = points[0].X, t = points[0].Y, r = l, b = t;
    for (const TDibPoint& p : points) {
        l = std::min(l, p.X);
        t = std::min(t, p.Y);
        r = std::max(r, p.X);
        b = std::max(b, p.Y);
    }
    const int w = std::max(Pen.Width, 1);
    const int reach = w / 2 + 1;
    TCoverage pen(fBitmap, l - reach, t - reach, r + reach + 1, b + reach + 1);
    TCoverage brush(fBitmap, l, t, r + 1, b + 1);
    // A polygon outside the bitmap leaves an empty brush box, and Qt cannot paint on an image of
    // no size.
    if (Brush.Style == TDibBrushStyle::Solid && brush.Right() > brush.Left() && brush.Bottom() > brush.Top()) {
        QImage area(brush.Right() - brush.Left(), brush.Bottom() - brush.Top(), QImage::Format_ARGB32);
        area.fill(Qt::transparent);
        QPolygonF shape;
        // Adding a half puts each vertex on its pixel's centre; subtracting the clipped corner
        // turns bitmap coordinates into those of area.
        for (const TDibPoint& p : points) shape << QPointF(p.X + 0.5 - brush.Left(), p.Y + 0.5 - brush.Top());
        QPainter painter(&area);
        // Without smoothing a pixel is either painted or left transparent, so the alpha test below
        // gives a plain yes or no.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Regions enclosed an even number of times stay empty, such as the middle of a
        // five-pointed star drawn in one stroke.
        painter.drawPolygon(shape, Qt::OddEvenFill);
        painter.end();
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (qAlpha(area.pixel(x, y)) != 0) brush.Mark(x + brush.Left(), y + brush.Top());
    }
    if (Pen.Style == TDibPenStyle::Solid)
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TDibPoint& a = points[i];
            // The remainder joins the last point to the first. A single point is joined to itself
            // and gives one pen tip.
            const TDibPoint& c = points[(i + 1) % points.size()];
            // Edges can all include their ends: shared corners fall into one coverage and are
            // still written once.
            Mark_Line(pen, a.X, a.Y, c.X, c.Y, w, true);
        }
    // Qt's fill can run under the outline; taking those pixels out of the brush stops Apply from
    // combining them twice.
    for (int y = pen.Top(); y < pen.Bottom(); ++y)
        for (int x = pen.Left(); x < pen.Right(); ++x)
            if (pen.Marked(x, y)) brush.Unmark(x, y);
    Apply(brush, Brush.Color, Pen.Mode);
    Apply(pen, Pen.Color, Pen.Mode);
}

void TDibCanvas::CopyRect(int destLeft, int destTop, int destRight, int destBottom, const TDibCanvas& source,
                          int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const TDibBitmap& from = source.fBitmap;
    // Spans keep their sign: a negative one means the rectangle is given from right to left or
    // bottom to top, and opposite signs in source and destination mirror that axis.
    const std::int64_t dw = destRight - destLeft, dh = destBottom - destTop;
    const std::int64_t sw = srcRight - srcLeft, sh = srcBottom - srcTop;
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    // Only the destination pixels inside the bitmap, and the source pixels inside the source.
    const struct {
        int l, t, r, b;
        int Left() const { return l; }
        int Top() const { return t; }
        int Right() const { return r; }
        int Bottom() const { return b; }
    } visible{std::max(std::min(destLeft, destRight), 0), std::max(std::min(destTop, destBottom), 0),
              std::min(std::max(destLeft, destRight), fBitmap.Width()),
              std::min(std::max(destTop, destBottom), fBitmap.Height())};
    const int sl = std::max(std::min(srcLeft, srcRight), 0), sr = std::min(std::max(srcLeft, srcRight), from.Width());
    const int st = std::max(std::min(srcTop, srcBottom), 0), sb = std::min(std::max(srcTop, srcBottom), from.Height());
    if (visible.Right() <= visible.Left() || visible.Bottom() <= visible.Top() || sr <= sl || sb <= st) return;

    std::vector<std::uint32_t> table(static_cast<std::size_t>(from.ColorTableSize()));
    from.GetColorTable(0, from.ColorTableSize(), table.data());
    std::vector<std::uint32_t> ownTable(static_cast<std::size_t>(fBitmap.ColorTableSize()));
    fBitmap.GetColorTable(0, fBitmap.ColorTableSize(), ownTable.data());
    // Equal format and table mean that a raw value stands for the same colour in both images, so
    // it can be stored unchanged, even where two entries share a colour. Direct-colour formats
    // have empty tables, which compare equal.
    const bool rawCopy = from.PixelFormat() == fBitmap.PixelFormat() && table == ownTable;
    // A one-bit source then acts as a mask by index, whatever its table holds: 1 keeps the
    // destination pixel and 0 clears its raw value to 0.
    const bool monoAnd = CopyMode == TDibCopyMode::SrcAnd && from.PixelFormat() == pf1bit && !rawCopy;
    const std::uint32_t mask = fBitmap.ValueMask();
    auto store = [&](int x, int y, std::uint32_t value) {
        // The And works on raw values, so in palette images it joins indices: 12 and 10 give 8.
        if (CopyMode == TDibCopyMode::SrcAnd) value &= fBitmap.RawPixel(x, y);
        fBitmap.SetRawPixel(x, y, value & mask);
    };
    // The source pixels that take part, read before anything is written (the source may be
    // this bitmap).
    const int spanW = sr - sl, spanH = sb - st;
    std::vector<std::uint32_t> values(static_cast<std::size_t>(spanW) * static_cast<std::size_t>(spanH));
    for (int y = st; y < sb; ++y)
        for (int x = sl; x < sr; ++x) values[static_cast<std::size_t>(y - st) * spanW + (x - sl)] = from.RawPixel(x, y);

    // Compares lengths without signs, so a copy that only mirrors is not a stretch and takes the
    // nearest-pixel path even in smHalftone mode.
    const bool stretch = std::abs(dw) != std::abs(sw) || std::abs(dh) != std::abs(sh);
    if (stretch && StretchMode == smHalftone) {
        // Qt's smooth transform of the source span onto the visible part: source edge
        // coordinate s lands on dest + (s - src) x (destination span / source span), which
        // mirrors an axis whose spans differ in sign.
        QImage span(spanW, spanH, QImage::Format_RGB32);
        for (int y = 0; y < spanH; ++y)
            for (int x = 0; x < spanW; ++x) {
                const TColor c = from.ValueToColor(values[static_cast<std::size_t>(y) * spanW + x]);
                span.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            }
        QImage area(visible.Right() - visible.Left(), visible.Bottom() - visible.Top(), QImage::Format_ARGB32);
        area.fill(Qt::transparent);
        // Reversed axes get a negative factor: source 0 to 10 onto destination 20 to 0 gives -2
        // with offset 20, so edge 0 lands on 20 and edge 10 on 0.
        const double ax = static_cast<double>(dw) / sw, ay = static_cast<double>(dh) / sh;
        QPainter painter(&area);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setTransform(QTransform(ax, 0, 0, ay, destLeft - srcLeft * ax - visible.Left(),
                                        destTop - srcTop * ay - visible.Top()));
        // Drawing at (sl, st) keeps the clipped span at its original source coordinates, which the
        // transform expects.
        painter.drawImage(QPointF(sl, st), span);
        painter.end();
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb c = area.pixel(x, y);
                // Area pixels that the source does not reach stay transparent; skipping them
                // leaves the destination as it was.
                if (qAlpha(c) < 128) continue;
                store(x + visible.Left(), y + visible.Top(), fBitmap.ColorToValue(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
            }
        return;
    }

    // Nearest pixel: destination pixel k of a span in its own order (a reversed span runs
    // leftward or upward from its first edge) takes source pixel (k + 1/2) x source span /
    // destination span of the source's order.
    const std::int64_t adw = std::abs(dw), adh = std::abs(dh), asw = std::abs(sw), ash = std::abs(sh);
    auto sourceOf = [](int d, int destFirst, std::int64_t span, std::int64_t destSpan, int srcFirst, std::int64_t srcSpan,
                       std::int64_t srcSigned) {
        // Counts from the first edge in the direction of the span: for a span from 4 to 0, pixel 3
        // is k = 0.
        const std::int64_t k = span > 0 ? d - destFirst : destFirst - 1 - d;
        // Integer form of (k + 1/2) * srcSpan / destSpan. Enlarging 2 pixels to 4 takes 0, 0, 1,
        // 1; shrinking 4 to 2 takes 1 and 3. As k is below destSpan, m stays below srcSpan.
        const std::int64_t m = (2 * k + 1) * srcSpan / (2 * destSpan);
        return static_cast<int>(srcSigned > 0 ? srcFirst + m : srcFirst - 1 - m);
    };
    for (int y = visible.Top(); y < visible.Bottom(); ++y) {
        const int fy = sourceOf(y, destTop, dh, adh, srcTop, ash, sh);
        // The source rectangle may reach beyond its bitmap; destination rows that map there keep
        // their contents, and the test on fx does the same for columns.
        if (fy < st || fy >= sb) continue;
        for (int x = visible.Left(); x < visible.Right(); ++x) {
            const int fx = sourceOf(x, destLeft, dw, adw, srcLeft, asw, sw);
            if (fx < sl || fx >= sr) continue;
            const std::uint32_t v = values[static_cast<std::size_t>(fy - st) * spanW + (fx - sl)];
            if (rawCopy)
                store(x, y, v);
            else if (monoAnd)
                store(x, y, v ? mask : 0);
            else
                store(x, y, fBitmap.ColorToValue(from.ValueToColor(v)));
        }
    }
}

// Saves and restores CopyMode so that the copy replaces pixels whatever mode is set. Both spans
// are equal, so StretchMode has no effect.
void TDibCanvas::Draw(int x, int y, const TDibBitmap& source)
{
    const TDibCopyMode mode = CopyMode;
    CopyMode = TDibCopyMode::SrcCopy;
    CopyRect(x, y, x + source.Width(), y + source.Height(), source.Canvas(), 0, 0,
             source.Width(), source.Height());
    CopyMode = mode;
}
