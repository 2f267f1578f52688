#include "platform/DibCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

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
        if (fRight > fLeft && fBottom > fTop)
            fMarks.assign(static_cast<std::size_t>(fRight - fLeft) * static_cast<std::size_t>(fBottom - fTop), 0);
    }
    bool Inside(int x, int y) const { return x >= fLeft && x < fRight && y >= fTop && y < fBottom; }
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
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (x + 0.5 - (left + right) / 2) / rx, dy = (y + 0.5 - (top + bottom) / 2) / ry;
    return dx * dx + dy * dy <= 1.0 + 1e-9;
}

// The round pen tip of the width around (x, y): box (x - w div 2, y - w div 2) ..
// (x + (w - 1) div 2, y + (w - 1) div 2), inclusive.
template <class Mark> void Pen_Tip(int x, int y, int width, Mark mark)
{
    const int l = x - width / 2, t = y - width / 2, r = x + (width - 1) / 2 + 1, b = y + (width - 1) / 2 + 1;
    for (int py = t; py < b; ++py)
        for (int px = l; px < r; ++px)
            if (width <= 2 || In_Ellipse(px, py, l, t, r, b)) mark(px, py);
}

} // namespace

TColor TDibCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= fBitmap.Width() || y >= fBitmap.Height()) return -1;
    return fBitmap.ValueToColor(fBitmap.RawPixel(x, y));
}

void TDibCanvas::SetPixel(int x, int y, TColor color) { fBitmap.SetRawPixel(x, y, fBitmap.ColorToValue(color)); }

void TDibCanvas::Apply(const TCoverage& pixels, TColor color, TDibPenMode mode)
{
    const std::uint32_t value = fBitmap.ColorToValue(color);
    const std::uint32_t mask = fBitmap.ValueMask();
    for (int y = pixels.Top(); y < pixels.Bottom(); ++y)
        for (int x = pixels.Left(); x < pixels.Right(); ++x) {
            if (!pixels.Marked(x, y)) continue;
            switch (mode) {
            case TDibPenMode::Copy: fBitmap.SetRawPixel(x, y, value); break;
            case TDibPenMode::Not: fBitmap.SetRawPixel(x, y, ~fBitmap.RawPixel(x, y) & mask); break;
            case TDibPenMode::Xor: fBitmap.SetRawPixel(x, y, (fBitmap.RawPixel(x, y) ^ value) & mask); break;
            }
        }
}

void TDibCanvas::FillRect(int left, int top, int right, int bottom)
{
    Order(left, right);
    Order(top, bottom);
    TCoverage pixels(fBitmap, left, top, right, bottom);
    for (int y = pixels.Top(); y < pixels.Bottom(); ++y)
        for (int x = pixels.Left(); x < pixels.Right(); ++x) pixels.Mark(x, y);
    Apply(pixels, Brush.Color, TDibPenMode::Copy);
}

void TDibCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Order(left, right);
    Order(top, bottom);
    const int w = Pen.Style == TDibPenStyle::Clear ? 0 : std::max(Pen.Width, 1);
    TCoverage pen(fBitmap, left, top, right, bottom), brush(fBitmap, left, top, right, bottom);
    for (int y = pen.Top(); y < pen.Bottom(); ++y)
        for (int x = pen.Left(); x < pen.Right(); ++x) {
            const bool ring = x < left + w || x >= right - w || y < top + w || y >= bottom - w;
            if (ring)
                pen.Mark(x, y);
            else if (Brush.Style == TDibBrushStyle::Solid)
                brush.Mark(x, y);
        }
    Apply(brush, Brush.Color, Pen.Mode);
    Apply(pen, Pen.Color, Pen.Mode);
}

void TDibCanvas::Ellipse(int left, int top, int right, int bottom)
{
    Order(left, right);
    Order(top, bottom);
    const int w = Pen.Style == TDibPenStyle::Clear ? 0 : std::max(Pen.Width, 1);
    const double h = w > 1 ? w / 2.0 : 0;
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

void TDibCanvas::Mark_Line(TCoverage& pixels, int x1, int y1, int x2, int y2, int width, bool withEnd) const
{
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    auto mark = [&](int px, int py) { pixels.Mark(px, py); };
    for (;;) {
        const bool last = x == x2 && y == y2;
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
    fPos = {x, y};
    if (Pen.Style == TDibPenStyle::Clear) return;
    const int w = std::max(Pen.Width, 1);
    const int reach = w / 2 + 1;
    TCoverage pixels(fBitmap, std::min(from.X, x) - reach, std::min(from.Y, y) - reach, std::max(from.X, x) + reach + 1,
                     std::max(from.Y, y) + reach + 1);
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
    if (Brush.Style == TDibBrushStyle::Solid && brush.Right() > brush.Left() && brush.Bottom() > brush.Top()) {
        QImage area(brush.Right() - brush.Left(), brush.Bottom() - brush.Top(), QImage::Format_ARGB32);
        area.fill(Qt::transparent);
        QPolygonF shape;
        for (const TDibPoint& p : points) shape << QPointF(p.X + 0.5 - brush.Left(), p.Y + 0.5 - brush.Top());
        QPainter painter(&area);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(shape, Qt::OddEvenFill);
        painter.end();
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (qAlpha(area.pixel(x, y)) != 0) brush.Mark(x + brush.Left(), y + brush.Top());
    }
    if (Pen.Style == TDibPenStyle::Solid)
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TDibPoint& a = points[i];
            const TDibPoint& c = points[(i + 1) % points.size()];
            Mark_Line(pen, a.X, a.Y, c.X, c.Y, w, true);
        }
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
    const int dw = destRight - destLeft, dh = destBottom - destTop;
    const int sw = srcRight - srcLeft, sh = srcBottom - srcTop;
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    const int adw = std::abs(dw), adh = std::abs(dh), asw = std::abs(sw), ash = std::abs(sh);
    // Pixel k of a span in its own order: a reversed span runs leftward (upward) from its
    // first edge.
    auto destX = [&](int k) { return dw > 0 ? destLeft + k : destLeft - 1 - k; };
    auto destY = [&](int k) { return dh > 0 ? destTop + k : destTop - 1 - k; };
    auto srcX = [&](int k) { return sw > 0 ? srcLeft + k : srcLeft - 1 - k; };
    auto srcY = [&](int k) { return sh > 0 ? srcTop + k : srcTop - 1 - k; };
    auto inSource = [&](int x, int y) { return x >= 0 && y >= 0 && x < from.Width() && y < from.Height(); };

    std::vector<std::uint32_t> table(static_cast<std::size_t>(from.ColorTableSize()));
    from.GetColorTable(0, from.ColorTableSize(), table.data());
    std::vector<std::uint32_t> ownTable(static_cast<std::size_t>(fBitmap.ColorTableSize()));
    fBitmap.GetColorTable(0, fBitmap.ColorTableSize(), ownTable.data());
    const bool rawCopy = from.PixelFormat() == fBitmap.PixelFormat() && table == ownTable;
    const bool monoAnd = CopyMode == TDibCopyMode::SrcAnd && from.PixelFormat() == pf1bit && !rawCopy;
    const std::uint32_t mask = fBitmap.ValueMask();
    auto store = [&](int x, int y, std::uint32_t value) {
        if (CopyMode == TDibCopyMode::SrcAnd) value &= fBitmap.RawPixel(x, y);
        fBitmap.SetRawPixel(x, y, value & mask);
    };

    const bool stretch = adw != asw || adh != ash;
    if (stretch && StretchMode == smHalftone) {
        // The source span in copy order, averaged by Qt's smooth scaling.
        QImage span(asw, ash, QImage::Format_RGB32);
        for (int j = 0; j < ash; ++j)
            for (int i = 0; i < asw; ++i) {
                const int x = srcX(i), y = srcY(j);
                const TColor c = inSource(x, y) ? from.ValueToColor(from.RawPixel(x, y)) : 0;
                span.setPixel(i, j, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            }
        const QImage scaled = span.scaled(adw, adh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int j = 0; j < adh; ++j)
            for (int i = 0; i < adw; ++i) {
                const QRgb c = scaled.pixel(i, j);
                store(destX(i), destY(j), fBitmap.ColorToValue(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
            }
        return;
    }

    // Nearest pixel: destination pixel k takes source pixel (k + 1/2) x source span / destination span.
    struct TSample {
        std::uint32_t Value;
        bool Present;
    };
    std::vector<TSample> samples(static_cast<std::size_t>(adw) * static_cast<std::size_t>(adh));
    for (int j = 0; j < adh; ++j) {
        const int y = srcY(static_cast<int>((2 * std::int64_t{j} + 1) * ash / (2 * std::int64_t{adh})));
        for (int i = 0; i < adw; ++i) {
            const int x = srcX(static_cast<int>((2 * std::int64_t{i} + 1) * asw / (2 * std::int64_t{adw})));
            TSample& s = samples[static_cast<std::size_t>(j) * adw + i];
            s.Present = inSource(x, y);
            if (!s.Present) continue;
            const std::uint32_t v = from.RawPixel(x, y);
            if (rawCopy)
                s.Value = v;
            else if (monoAnd)
                s.Value = v ? mask : 0;
            else
                s.Value = fBitmap.ColorToValue(from.ValueToColor(v));
        }
    }
    for (int j = 0; j < adh; ++j)
        for (int i = 0; i < adw; ++i) {
            const TSample& s = samples[static_cast<std::size_t>(j) * adw + i];
            if (s.Present) store(destX(i), destY(j), s.Value);
        }
}

void TDibCanvas::Draw(int x, int y, const TDibBitmap& source)
{
    const TDibCopyMode mode = CopyMode;
    CopyMode = TDibCopyMode::SrcCopy;
    CopyRect(x, y, x + source.Width(), y + source.Height(), source.Canvas(), 0, 0,
             source.Width(), source.Height());
    CopyMode = mode;
}
