/*
 * Draws plot items given in world coordinates through QPainter: lines, circles, polygons, solid
 * and pattern fills, colour triangles, images, symbols and text. SetCanvas takes resolution and
 * page size from a canvas, and x_local and y_local combine these with the view, scales and margins
 * to find device pixels. View and scales must therefore be set before an item is plotted. A
 * typical plotting method converts its points, asks Painter() for the painter, gives up quietly if
 * there is none, and draws between save and restore so that its pen, brush and clip do not leak
 * into the next item. The canvas classes at the top own the painter and offer a small
 * pen-and-brush interface of their own.
 */
#include "plot2d/VNSurface.h"

#include "core/Geometry.h"
#include "plot2d/Font_Face.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbTextMetrics.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"
#include "symbols/Symbols_Support.h"
#include "symbols/Table_Paths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

// The clamp matters because callers pass computed alphas, such as an opacity percentage times
// 2.55, and QColor accepts only 0 to 255.
QColor To_QColor(TColor c, int alpha = 255)
{
    QColor q = Sym_QColor(c);
    q.setAlpha(std::clamp(alpha, 0, 255));
    return q;
}

// A clear style lands in the default case and comes out solid, so callers must sort out psClear
// first or go through Platform_Style_Of.
Qt::PenStyle Dash_Of(TPenStyle s)
{
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The platform's own pen: the style itself, a clear style draws nothing.
Qt::PenStyle Platform_Style_Of(TPenStyle s)
{
    if (s == psClear)
        return Qt::NoPen;
    return Dash_Of(s);
}

QPolygon To_QPolygon(const TDevicePoints& pts)
{
    QPolygon poly;
    poly.reserve(static_cast<int>(pts.size()));
    for (const TPoint& p : pts)
        poly << QPoint(p.X, p.Y);
    return poly;
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Round_Int(double v) { return static_cast<int>(std::lround(v)); }

// A failure that every later fill would meet again (a missing pattern file) is said once in a
// run, not once per item.
void Report_Once(const std::string& line)
{
    static std::mutex lock;
    static std::set<std::string> said;
    {
        // The guard's block ends before the logger is called, so the lock covers the set alone and
        // is not held while a line is being written.
        std::lock_guard<std::mutex> guard(lock);
        if (!said.insert(line).second)
            return;
    }
    Current_Logger->Add(line);
}

// A copy of the image drawn into the rectangle: stretched, or kept in proportion and centred.
void Draw_Graphic_Into_Rect(QPainter& p, const QImage& img, const QRect& r, bool Stretch, int Opacity,
                            TColor TranspColor)
{
    if (img.isNull() || r.width() <= 0 || r.height() <= 0)
        return;
    // Work on a 32-bit copy without premultiplied alpha, so that colours compare as they are
    // stored and the caller's image keeps its pixels.
    QImage src = img.convertToFormat(QImage::Format_ARGB32);
    // A TranspColor of -1 means no key colour. Otherwise pixels that match it exactly in red,
    // green and blue become 0, which is fully transparent; their former alpha plays no part in the
    // match.
    if (TranspColor != -1) {
        const QRgb key = To_QColor(TranspColor).rgb() & 0xFFFFFF;
        for (int y = 0; y < src.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(src.scanLine(y));
            for (int x = 0; x < src.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
        }
    }
    QRect target = r;
    if (!Stretch) {
        // The smaller ratio makes the whole image fit. A 200 x 100 image in a 100 x 100 rectangle
        // gets k = min(0.5, 1) = 0.5, so it is drawn 100 x 50 and moved down by 25 to the middle.
        const double k = std::min(double(r.width()) / src.width(), double(r.height()) / src.height());
        // At least one pixel, or a very long and thin image would shrink to nothing.
        const int w = std::max(1, Round_Int(src.width() * k));
        const int h = std::max(1, Round_Int(src.height() * k));
        target = QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
    }
    p.save();
    p.setOpacity(std::clamp(Opacity, 0, 100) / 100.0);
    p.drawImage(target, src);
    p.restore();
}

}  // namespace

// ================================================================== canvases

TPainterCanvas::TPainterCanvas(QPaintDevice* Device) : fDevice(Device)
{
    // Without a device, or when begin() fails, fPainter stays empty. The drawing methods test for
    // that and do nothing.
    if (fDevice) {
        fPainter = std::make_unique<QPainter>();
        if (!fPainter->begin(fDevice))
            fPainter.reset();
    }
}

// A QPainter has to end before its device is destroyed, so the canvas must go, or be finished,
// while the device still exists.
TPainterCanvas::~TPainterCanvas() { Finish(); }

// May be called more than once. After the first call the painter is gone and later shapes are
// ignored, though MoveTo and LineTo still track the position.
void TPainterCanvas::Finish()
{
    if (fPainter) {
        if (fPainter->isActive())
            fPainter->end();
        fPainter.reset();
    }
}

// Runs before each shape because Pen and Brush are plain fields that callers change between calls
// without telling the painter. Needs a live fPainter; the callers check it.
void TPainterCanvas::Apply_Pen_And_Brush()
{
    QPainter& p = *fPainter;
    if (Pen.Style == psClear)
        p.setPen(Qt::NoPen);
    else {
        // Qt takes a width of 0 as a one-pixel line at any scale, so a zero width still shows.
        QPen pen(To_QColor(Pen.Color), std::max(0, Pen.Width), Platform_Style_Of(Pen.Style));
        p.setPen(pen);
    }
    if (Brush.Style == bsClear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(To_QColor(Brush.Color));
    // Not every paint engine supports raster operations. Where they are missing, a pmNotXor pen
    // draws in normal mode, so drawing the same shape twice does not erase it there.
    const bool raster_ops = p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (Pen.Mode == pmNotXor && raster_ops)
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    else
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void TPainterCanvas::Rectangle(int Left, int Top, int Right, int Bottom)
{
    if (!fPainter)
        return;
    Apply_Pen_And_Brush();
    // Right and Bottom are exclusive, while this QRect constructor counts both corners as inside.
    // Left 0 and Right 10 thus give columns 0 to 9, a width of 10.
    fPainter->drawRect(QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)));
}

void TPainterCanvas::Ellipse(int Left, int Top, int Right, int Bottom)
{
    if (!fPainter)
        return;
    Apply_Pen_And_Brush();
    fPainter->drawEllipse(QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)));
}

void TPainterCanvas::MoveTo(int X, int Y) { fPos = {X, Y}; }

void TPainterCanvas::LineTo(int X, int Y)
{
    if (fPainter) {
        Apply_Pen_And_Brush();
        fPainter->drawLine(fPos.X, fPos.Y, X, Y);
    }
    // The position moves even when nothing could be drawn, so a chain of LineTo calls stays
    // consistent.
    fPos = {X, Y};
}

// With no device the canvas reports 96 dpi and a size of 0 x 0, which keeps the resolution usable
// as a divisor.
int TPainterCanvas::PixelsPerInchX() const { return fDevice ? fDevice->logicalDpiX() : 96; }
int TPainterCanvas::PixelsPerInchY() const { return fDevice ? fDevice->logicalDpiY() : 96; }
int TPainterCanvas::PixelWidth() const { return fDevice ? fDevice->width() : 0; }
int TPainterCanvas::PixelHeight() const { return fDevice ? fDevice->height() : 0; }

TBitmap::TBitmap(int Width, int Height) : fImage(Width, Height, QImage::Format_ARGB32_Premultiplied)
{
    fImage.setDotsPerMeterX(3780);  // 96 dpi
    fImage.setDotsPerMeterY(3780);
    // A new QImage holds undefined pixels, so it is filled before the canvas opens its painter on
    // it.
    fImage.fill(Qt::white);
    fCanvas = std::make_unique<TPainterCanvas>(&fImage);
}

TBitmap::~TBitmap() = default;

// ================================================================== canvas surface

TVNSurface::TVNSurface(TCanvas* Canvas)
{
    // CurrCanvas remembers the canvas given here; SetCanvas leaves it alone, which lets
    // SwapOutDummyDC find the way back.
    SetCanvas(Canvas);
    CurrCanvas = Canvas;
}

// Resolution and page size are copied here and not looked up again, so a canvas whose device
// changes size has to be set anew. A null canvas drops the symbols but leaves the old measures in
// place.
void TVNSurface::SetCanvas(TCanvas* Value)
{
    FCanvas = Value;
    Forget_Symbols();
    if (!Value)
        return;
    HDpi = Value->PixelsPerInchX();
    VDpi = Value->PixelsPerInchY();
    // OutDpi starts equal to VDpi. Pen and pattern stroke scaling compare OutDpi with other
    // resolutions, so a different output resolution must be assigned after this call.
    OutDpi = VDpi;
    PageWidth = Value->PixelWidth();
    PageHeight = Value->PixelHeight();
    LandScape = PageHeight < PageWidth;
}

// Until SwapOutDummyDC is called, page size and resolution are those of the bitmap, and x_local
// and y_local convert for it. Both swaps go through SetCanvas and so also drop the symbols and
// reset OutDpi.
void TVNSurface::SwapInDummyDC() { SetCanvas(&Bmp().Canvas()); }

void TVNSurface::SwapOutDummyDC() { SetCanvas(CurrCanvas); }

// Takes device pixels, not world coordinates. The canvas's pen and brush are copied first and put
// back at the end, since the caller may be in the middle of using them.
void TVNSurface::DrawSnapPoint(const TPoint& xy)
{
    if (!FCanvas)
        return;
    TCanvas& c = *FCanvas;
    const TPen pen = c.Pen;
    const TBrush brush = c.Brush;
    c.Pen = {clRed, 1, psSolid, pmCopy};
    c.Brush = {clRed, bsSolid};
    c.Ellipse(xy.X - 5, xy.Y - 5, xy.X + 5, xy.Y + 5);
    c.Pen.Color = clYellow;
    c.MoveTo(xy.X - 4, xy.Y - 2);
    c.LineTo(xy.X - 1, xy.Y - 2);
    c.MoveTo(xy.X - 2, xy.Y - 4);
    c.LineTo(xy.X - 2, xy.Y - 1);
    c.Pen = pen;
    c.Brush = brush;
}

// World units divided by fX_Scale are inches, and inches times HDpi are pixels. With no offset,
// X_Min 0, a scale of 100 and 96 dpi, x = 50 is 0.5 inch and lands in column 48. Fractions round
// up.
std::int32_t TVNSurface::x_local(double x) const
{
    const double v = std::ceil((horz_offset + (x - CurrView.X_Min) / fX_Scale) * HDpi);
    // Converting a double beyond the int range is undefined, so far-off points are limited first;
    // they still end up far outside the page.
    std::int32_t col = static_cast<std::int32_t>(std::clamp(v, -2e9, 2e9));
    // A point exactly on the right edge would fall one column past the page, so it is pulled onto
    // the last one. Points further out are kept, which preserves the slope of lines leaving the
    // page.
    if (col == PageWidth)
        --col;
    return col;
}

// Device rows grow downwards, so the height is subtracted from the page. With 1000 rows and no
// bottom margin, a point 0 pixels up lands in row 999 and one 100 pixels up in row 899.
std::int32_t TVNSurface::y_local(double y) const
{
    const double t = std::trunc((vert_offset + (y - CurrView.Y_Min) / fY_Scale) * VDpi);
    // The limit of 2e9 is below the int maximum of 2147483647, which leaves room to add the page
    // height without overflow.
    std::int32_t row = PageHeight - Margin.Bottom - static_cast<std::int32_t>(std::clamp(t, -2e9, 2e9)) - 1;
    // Points one row outside either edge are moved onto the page; those further out stay where
    // they are.
    if (row == -1)
        row = 0;
    else if (row == PageHeight)
        row = PageHeight - 1;
    return row;
}

// At screen resolution the width passes through unchanged, even 0. Otherwise it is scaled in two
// rounded steps. Width 2 at 600 dpi with a 96 ppi screen and no adjustment gives 6.25, so 6, less
// 1 is 5.
std::int32_t TVNSurface::Scaled_Pen_Width(std::int32_t w) const
{
    const int ppi = Screen_Pixels_Per_Inch();
    if (OutDpi == ppi)
        return w;
    int a = static_cast<int>(std::lround(double(w) * OutDpi / (2.0 * ppi))) + LineWidthAdj - 1;
    // Scales by the page width in units of ten inches: a page 10 inches wide keeps the value. For
    // 5100 pixels at 600 dpi, 8.5 inches, a width of 5 becomes 4.25 and then 4.
    if (OutDpi > 0)
        a = static_cast<int>(std::lround(double(a) * PageWidth / (double(OutDpi) * 10)));
    return std::max(1, a);
}

// Expects a width already put through Scaled_Pen_Width and a style other than psClear, which
// Dash_Of would turn into a solid line. When closed is set, drawPolygon adds the last side itself.
void TVNSurface::Smooth_Polyline(const TDevicePoints& pts, bool closed, std::int32_t width, const LType& style)
{
    QPainter* p = Painter();
    if (!p || pts.size() < 2)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(To_QColor(style.Color), std::max(1, width), Dash_Of(style.Style), Qt::FlatCap, Qt::MiterJoin);
    // Keeps the joins of a wide line from growing long spikes at sharp bends.
    pen.setMiterLimit(1);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    const QPolygon poly = To_QPolygon(pts);
    if (closed)
        p->drawPolygon(poly);
    else
        p->drawPolyline(poly);
    p->restore();
}

void TVNSurface::Plot_Circle(std::int64_t, const xy_type& origin, double radius, bool filled, TColor fill, bool border,
                             const LType& border_style)
{
    QPainter* p = Painter();
    if (!p)
        return;
    // An exaggeration of 0 counts as 1, to avoid dividing by it. The vertical radius is divided by
    // the factor so that the circle still looks round when y is stretched: radius 10 at an
    // exaggeration of 5 reaches only 2 world units up and down.
    const double ve = VertExag == 0 ? 1 : VertExag;
    const int l = x_local(origin.X - radius), t = y_local(origin.Y + radius / ve);
    const int r = x_local(origin.X + radius), b = y_local(origin.Y - radius / ve);
    const QRect rect(QPoint(l, t), QPoint(r, b));
    const int w = Scaled_Pen_Width(border_style.Width);
    p->save();
    // Wide dashed borders are smoothed, and fill and border are painted separately so that the
    // fill does not take the border's pen. Other borders go through the platform pen in one call.
    if (w > 1 && border_style.Style != psSolid && border_style.Style != psClear) {
        p->setRenderHint(QPainter::Antialiasing, true);
        if (filled) {
            p->setPen(Qt::NoPen);
            p->setBrush(To_QColor(fill));
            p->drawEllipse(rect);
        }
        if (border) {
            QPen pen(To_QColor(border_style.Color), w, Dash_Of(border_style.Style));
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(rect);
        }
    } else {
        p->setRenderHint(QPainter::Antialiasing, false);
        if (border)
            p->setPen(QPen(To_QColor(border_style.Color), w, Platform_Style_Of(border_style.Style)));
        else
            p->setPen(Qt::NoPen);
        p->setBrush(filled ? QBrush(To_QColor(fill)) : QBrush(Qt::NoBrush));
        p->drawEllipse(rect);
    }
    p->restore();
}

// Wraps the list as a producer that hands over all triangles in one chunk. The qualified call runs
// this class's own chunk method even where a subclass overrides it.
void TVNSurface::Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles, std::uint8_t Opacity,
                                         TColor TranspColor, const Rectangle_Type& aRect)
{
    TVNSurface::Plot_ColorCon_Chunks(
        Alayer, [&](const TColorCon_Emit& hand) { hand(Triangles.Items.data(), Triangles.Items.size()); }, Opacity,
        TranspColor, aRect);
}

// Opaque triangles are drawn straight onto the surface. Translucent ones are first collected on
// transparent tiles, and Produce runs once per tile, so it must be repeatable and emit the same
// triangles each time.
void TVNSurface::Plot_ColorCon_Chunks(std::int64_t Alayer, const TColorCon_Producer& Produce, std::uint8_t Opacity,
                                      TColor TranspColor, const Rectangle_Type& aRect)
{
    if (Opacity >= 100) {
        Produce([&](const TTriangle* first, std::size_t count) {
            for (const TTriangle* t = first; t != first + count; ++t) {
                if (TranspColor != -1 && (t->Color & 0xFFFFFF) == (TranspColor & 0xFFFFFF))
                    continue;
                Plot_Triangle(Alayer, t->p1, t->p2, t->p3, Opacity, t->Color, t->z);
            }
        });
        return;
    }
    QPainter* p = Painter();
    if (!p)
        return;
    const int left = x_local(aRect.X_Min), top = y_local(aRect.Y_Max);
    const int right = x_local(aRect.X_Max), bottom = y_local(aRect.Y_Min);
    const int W = right - left, H = bottom - top;
    // Besides skipping areas that cover no pixels, this keeps the two divisions for sx and sy from
    // dividing by zero.
    if (W <= 0 || H <= 0 || aRect.X_Max <= aRect.X_Min || aRect.Y_Max <= aRect.Y_Min)
        return;
    const double sx = W / (aRect.X_Max - aRect.X_Min), sy = H / (aRect.Y_Max - aRect.Y_Min);
    // Limits the memory of one tile: at 4 bytes a pixel this is 196608000 bytes. An area of 10000
    // x 10000 exceeds it, so T becomes 4915 and the area is drawn in strips of 4915, 4915 and 170
    // rows.
    constexpr long long Max_Tile_Pixels = 49152000;
    int T = H;
    if (static_cast<long long>(W) * H > Max_Tile_Pixels)
        T = static_cast<int>(Max_Tile_Pixels / W);
    // Percent to alpha: 50 gives 127.5, rounded to 128.
    const int alpha = Round_Int(Opacity * 255.0 / 100);
    int tile = 0;
    for (int tt = top; tt < bottom; tt += T) {
        ++tile;
        const int th = std::min(T, bottom - tt);
        QImage img(W, th, QImage::Format_ARGB32_Premultiplied);
        // QImage signals a failed allocation by being null. Strips already drawn stay on the
        // surface when this throws.
        if (img.isNull()) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s - Unable to create tile %d (%d x %d).", "Out of memory", tile, W, th);
            throw Exception(buf);
        }
        img.fill(Qt::transparent);
        QPainter tp(&img);
        // With an outline, neighbours would overlap along their shared edges and the translucent
        // colour would be blended twice there.
        tp.setPen(Qt::NoPen);
        Produce([&](const TTriangle* first, std::size_t count) {
            for (const TTriangle* t = first; t != first + count; ++t) {
                const bool clear = TranspColor != -1 && (t->Color & 0xFFFFFF) == (TranspColor & 0xFFFFFF);
                if (clear)
                    continue;  // fully transparent on a transparent tile
                tp.setBrush(To_QColor(t->Color, alpha));
                const xy_type c[3] = {t->p1, t->p2, t->p3};
                QPolygon poly;
                // Rows are counted from the top of this tile. With bottom 10000 and a tile
                // starting at 4915, a point halfway up the area gets 5085 - 5000 = 85, which is
                // device row 5000 once the tile is placed. Corners outside the tile are simply cut
                // off by the image.
                for (const xy_type& v : c)
                    poly << QPoint(Round_Int((v.X - aRect.X_Min) * sx),
                                   (bottom - tt) - Round_Int((v.Y - aRect.Y_Min) * sy));
                tp.drawPolygon(poly);
            }
        });
        // The painter has to let go of the image before the image is drawn onto the surface.
        tp.end();
        p->drawImage(QPoint(left, tt), img);
    }
}

void TVNSurface::Plot_Line(std::int64_t, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle, double)
{
    if (Count < 2)
        return;
    std::uint32_t n = Count;
    const TDevicePoints pts = GlobalToLocal(Vertices, n);
    QPainter* p = Painter();
    if (!p)
        return;
    // Dashed lines of any width are smoothed, and clear ones draw nothing. Smooth_Polyline needs
    // two points, so a dashed line that shrinks to one device point disappears, while a solid one
    // leaves a dot below.
    if (LineStyle.Style != psSolid) {
        if (LineStyle.Style != psClear)
            Smooth_Polyline(pts, false, Scaled_Pen_Width(LineStyle.Width), LineStyle);
        return;
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(To_QColor(LineStyle.Color & 0xFFFFFF), Scaled_Pen_Width(LineStyle.Width), Qt::SolidLine));
    if (pts.size() == 1)
        p->drawPoint(pts[0].X, pts[0].Y);
    else
        p->drawPolyline(To_QPolygon(pts));
    p->restore();
}

void TVNSurface::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle)
{
    const TXYArray two{XY1, XY2};
    Plot_Line(Alayer, 2, two, LineStyle, 0);
}

// Draws just the outline. The first point is repeated at the end to close it, so an open vertex
// list is enough.
void TVNSurface::Plot_Polygon(std::int64_t, std::int32_t Count, const TXYArray& Vertices, const LType& LineStyle)
{
    if (Count < 2)
        return;
    TDevicePoints pts;
    // Count may exceed the number of vertices held, so the smaller of the two decides.
    const size_t n = std::min(static_cast<size_t>(Count), Vertices.size());
    for (size_t i = 0; i < n; ++i)
        pts.push_back({x_local(Vertices[i].X), y_local(Vertices[i].Y)});
    if (pts.empty())
        return;
    pts.push_back(pts.front());
    QPainter* p = Painter();
    if (!p)
        return;
    // Unlike in Plot_Line, dashed outlines of width 1 or less stay with the platform pen. The test
    // uses the width before scaling.
    if (LineStyle.Width > 1 && LineStyle.Style != psSolid) {
        if (LineStyle.Style != psClear)
            Smooth_Polyline(pts, false, Scaled_Pen_Width(LineStyle.Width), LineStyle);
        return;
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(To_QColor(LineStyle.Color), Scaled_Pen_Width(LineStyle.Width), Platform_Style_Of(LineStyle.Style)));
    p->drawPolyline(To_QPolygon(pts));
    p->restore();
}

// Opacity is a percentage. The odd-even rule leaves areas enclosed twice unfilled, so an inner
// loop in the same vertex list becomes a hole.
void TVNSurface::Plot_Colorfill(std::int64_t, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                                std::int32_t opacity)
{
    if (Count < 3)
        return;
    std::uint32_t n = Count;
    const TDevicePoints pts = GlobalToLocal(Vertices, n);
    QPainter* p = Painter();
    if (!p || pts.size() < 3)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(Qt::NoPen);
    p->setBrush(To_QColor(fill, Round_Int(opacity * 255.0 / 100)));
    p->drawPolygon(To_QPolygon(pts), Qt::OddEvenFill);
    p->restore();
}

// Tiles the polygon with pattern cells. The cell size follows from the length of the drawing, the
// grid starts from the page corner, and a clip cuts the whole cells to the polygon's shape.
void TVNSurface::Plot_Patternfill(std::int64_t, std::uint32_t Count, const TZbHeader7& Header,
                                  const TXYArray& Vertices, const Pattern_Rec& pattern_style,
                                  const Rectangle_Type& Bounds)
{
    if (Count < 3)
        return;
    std::uint32_t n = Count;
    const TDevicePoints pts = GlobalToLocal(Vertices, n);
    if (pts.size() < 3)
        return;
    int minx = pts[0].X, maxx = minx, miny = pts[0].Y, maxy = miny;
    for (const TPoint& q : pts) {
        minx = std::min(minx, q.X);
        maxx = std::max(maxx, q.X);
        miny = std::min(miny, q.Y);
        maxy = std::max(maxy, q.Y);
    }
    // An area without width or height in pixels has nothing to fill.
    if (minx == maxx || miny == maxy)
        return;
    QPainter* p = Painter();
    if (!p)
        return;
    const int ppi = Screen_Pixels_Per_Inch();
    const bool map_or_section = Header.Diagram == zbMap || Header.Diagram == zbSection;
    // Cell sizes are relative to this length: the diagonal of the diagram, or the project's own
    // dimensions for manually scaled maps and sections that carry them.
    double L;
    if (Header.Manual_Pattern_Scaling && map_or_section && Header.Imbedded_Dimensions)
        L = Header.ProjectDimensions.Distance();
    else
        L = Distance_2D(Header.X_Min, Header.Y_Min, Header.X_Max, Header.Y_Max);
    // When RealDpi differs from the screen's, the automatic factor and the correction further down
    // cancel out: at 600 against 96 they are 4.17 and 0.24, together 1. With manual scaling the
    // correction stays, so a scaler of 2 works out as 0.48.
    double ev = 1, eh = 1;
    if (Header.Manual_Pattern_Scaling) {
        ev = Vert_Pattern_Scaler;
        eh = Horz_Pattern_Scaler;
    } else if (RealDpi != ppi) {
        ev = eh = RealDpi / (1.5 * ppi);
    }
    const double ve = VertExag == 0 ? 1 : VertExag;
    const double m = L * pattern_style.Size * 0.001;
    // The height is divided by the vertical exaggeration, so cells are not stretched along with
    // the y axis.
    double h = m * eh, l = m / ve * ev;
    if (RealDpi != ppi) {
        h *= 1.5 * ppi / RealDpi;
        l *= 1.5 * ppi / RealDpi;
    }
    if (pattern_style.Number < 0 || pattern_style.Number > 1000)
        return;
    TPatternList* list = nullptr;
    // Getting the list can throw. The plot then goes on without pattern fills, and the reason is
    // logged once instead of for each item.
    try {
        list = &Global_Pattern_List();
    } catch (const std::exception& e) {
        Report_Once("Error: " + std::string(e.what()) + " Pattern fills are left out.");
        return;
    }
    if (pattern_style.Number >= list->Count())
        return;
    TPatternLst* pat = list->Items(pattern_style.Number);
    if (!pat || pat->Empty())
        return;
    int stroke = std::max(1, pattern_style.Thickness);
    // Integer division gives whole multiples: 600 over 96 makes the stroke 6 times as thick. The
    // result does not drop below 1.
    if (ScalePatternLineWidth && VDpi > 0 && OutDpi != VDpi)
        stroke *= std::max(1, OutDpi / VDpi);
    const QPoint size = pat->GetSize();
    const double w = size.x() * h * 0.025, a = size.y() * l * 0.025;
    // Both values are divisors below, so cells that are practically zero or not finite must stop
    // here.
    if (std::fabs(w) <= 1e-7 || std::fabs(a) <= 1e-7 || !std::isfinite(w) || !std::isfinite(a))
        return;
    // The world position of the page's left edge. As it does not depend on the item, neighbouring
    // items share one grid.
    double left = Header.X_Min - fX_Scale * Margin.Left;
    double right = Header.X_Min + fX_Scale * (double(PageWidth) / HDpi - Margin.Left);
    double bottom = Header.Y_Min - fY_Scale * Margin.Bottom;
    double top = Header.Y_Min + fY_Scale * (double(PageHeight) / VDpi - Margin.Bottom);
    // Grid positions around the item so that cells line up across items.
    left += std::floor((Bounds.X_Min - left) / w) * w;
    // Rounding up makes the cells reach past the item. With cells of 8, a page edge at 0 and
    // bounds from 21 to 45, left becomes 16 and right becomes 48.
    right = left + std::ceil((Bounds.X_Max - left) / w) * w;
    bottom += std::floor((Bounds.Y_Min - bottom) / a) * a;
    top = bottom + std::ceil((Bounds.Y_Max - bottom) / a) * a;
    // The step in pixels is at least 1; with 0 the cell count would divide by zero and the drawing
    // loops would not advance.
    const int N = std::max(1, Round_Int(w * ppi / fX_Scale));
    const int O = std::max(1, Round_Int(a * ppi / fY_Scale));
    const int ax0 = x_local(left), ay0 = y_local(top), ax1 = x_local(right), ay1 = y_local(bottom);
    if (static_cast<long long>((ax1 - ax0) / N + 1) * ((ay1 - ay0) / O + 1) > 4000000)
        return;  // a pattern finer than the device can show
    p->save();
    QPainterPath clip;
    clip.setFillRule(Qt::WindingFill);
    clip.addPolygon(QPolygonF(To_QPolygon(pts)));
    p->setClipPath(clip);
    // The pattern object comes from the shared list and keeps the values of its previous fill, so
    // they are set again before drawing.
    pat->Canvas = p;
    pat->Foreground = pattern_style.Foreground;
    pat->Background = 0xFFFFFF;
    pat->RealDPI = RealDpi;
    pat->LineFactor = stroke;
    // If a cell fails to draw, the clip is removed before the error travels on; otherwise later
    // items would be cut to this polygon.
    try {
        for (int y = ay0; y < ay1; y += O)
            for (int x = ax0; x < ax1; x += N)
                pat->Draw(TRect{x, y, N, y + O}, false);
    } catch (...) {
        p->restore();
        throw;
    }
    p->restore();
}

void TVNSurface::Plot_Raster(std::int64_t, const TXYArray& Vertices, const QImage& raster, bool Stretch,
                             std::uint8_t Opacity, TColor TranspColor)
{
    if (Vertices.size() < 2)
        return;
    // The first two vertices are opposite corners and may come in either order, so the edges are
    // sorted out here.
    const int l = x_local(std::min(Vertices[0].X, Vertices[1].X));
    const int r = x_local(std::max(Vertices[0].X, Vertices[1].X));
    const int t = y_local(std::max(Vertices[0].Y, Vertices[1].Y));
    const int b = y_local(std::min(Vertices[0].Y, Vertices[1].Y));
    if (t >= PageHeight || b <= 0 || l >= PageWidth || r <= 0)
        return;
    // The corners are inclusive, hence the -1. If both edges fall on the same pixel the width or
    // height becomes 0 and the helper draws nothing.
    if (QPainter* p = Painter())
        Draw_Graphic_Into_Rect(*p, raster, QRect(QPoint(l, t), QPoint(r - 1, b - 1)), Stretch, Opacity, TranspColor);
}

// Symbol 7 gives 0007.bmp. The name is appended directly, so the folder string has to end with its
// separator.
std::string TVNSurface::Raster_Symbol_File(std::int32_t Symbol)
{
    char num[24];
    std::snprintf(num, sizeof num, "%04d", Symbol);
    return Raster_Symbols_Folder() + num + ".bmp";
}

void TVNSurface::Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double, const TXYArray& Vertices)
{
    QImage img;
    // A symbol without a readable file is left out without a message.
    if (!img.load(QString::fromStdString(Raster_Symbol_File(Symbol))) || img.isNull())
        return;
    // The top left pixel supplies the transparent colour. TColor keeps red in the lowest byte, so
    // pure red is 0x0000FF, the reverse of QRgb.
    const TColor transp = static_cast<TColor>(qRed(img.pixel(0, 0)) | (qGreen(img.pixel(0, 0)) << 8) |
                                              (qBlue(img.pixel(0, 0)) << 16));
    Plot_Raster(Alayer, Vertices, img, false, 100, transp);
}

// Draws a symbol made of line segments, rotated by angle in degrees about Origin. Solid symbols
// take a faster route under one pen; other styles go through Plot_Line segment by segment.
void TVNSurface::Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                             double HorzSize, double VertSize, double angle)
{
    LType line = LineStyle;
    if (line.Width == 0)
        line.Width = 1;
    // Changes the counter-clockwise angle into an azimuth, so that an angle of 270 gives 180 and
    // an angle of 360 gives 90.
    double r = 450 - angle;
    Normalize_Azimuth(r);
    const long rr = std::lround(r);
    // Undoes the vertical exaggeration for whichever symbol axis stands upright. With a factor of
    // 5, an angle of 360 divides VertSize by 5 and an angle of 270 divides HorzSize. In the
    // slanted ranges between, both sizes shrink to 0.707 instead. Factors of 0 and 1 need no
    // correction.
    if (std::fabs(VertExag) > 1e-7 && std::fabs(VertExag - 1) > 1e-7) {
        if ((rr >= 0 && rr <= 30) || (rr >= 150 && rr <= 210) || (rr >= 330 && rr <= 360))
            HorzSize /= VertExag;
        else if ((rr >= 60 && rr <= 120) || (rr >= 240 && rr <= 300))
            VertSize /= VertExag;
        else {
            HorzSize *= 0.707;
            VertSize *= 0.707;
        }
    }
    symbol_type sym{};
    Load_Symbol(Index, sym);
    // Limited to the record's capacity, which is also the size of the segment, line and dot arrays
    // used below.
    const int total = std::min<int>(sym.total_segments, Symbol_Record_Segments);
    // A symbol without segments is marked by a line of no length, which Plot_Line draws as a dot
    // when the style is solid.
    if (total == 0) {
        Plot_Line(Alayer, Origin, Origin, line);
        return;
    }
    const double c = std::cos(angle * Deg_To_Rad), s = std::sin(angle * Deg_To_Rad);
    // Segment coordinates are tenths of the symbol size, so 10 at a HorzSize of 2 is 2 world
    // units. The point is then rotated: at 90 degrees an offset of (2, 0) becomes (0, 2).
    auto ends = [&](int k, xy_type& a, xy_type& b) {
        const symbol_segment& g = sym.segment[k];
        const double x1 = HorzSize * g.x1 / 10.0, y1 = VertSize * g.y1 / 10.0;
        const double x2 = HorzSize * g.x2 / 10.0, y2 = VertSize * g.y2 / 10.0;
        a = {Origin.X + x1 * c - y1 * s, Origin.Y + x1 * s + y1 * c};
        b = {Origin.X + x2 * c - y2 * s, Origin.Y + x2 * s + y2 * c};
    };
    QPainter* p = Painter();
    if (!p)
        return;
    if (line.Style != psSolid) {
        for (int k = 0; k < total; ++k) {
            xy_type a, b;
            ends(k, a, b);
            Plot_Line(Alayer, a, b, line);
        }
        return;
    }
    // The segments under one pen, each as the two-point line Plot_Line draws. Thin lines come out
    // the same drawn all at once; wider ones are stroked differently in a batch, so they go one
    // by one.
    const int width = Scaled_Pen_Width(line.Width);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(To_QColor(line.Color & 0xFFFFFF), width, Qt::SolidLine));
    QLine lines[Symbol_Record_Segments];
    QPoint dots[Symbol_Record_Segments];
    int line_count = 0, dot_count = 0;
    for (int k = 0; k < total; ++k) {
        xy_type a, b;
        ends(k, a, b);
        const QPoint pa(x_local(a.X), y_local(a.Y)), pb(x_local(b.X), y_local(b.Y));
        // A segment that shrinks to one pixel is drawn as a point so that small symbols do not
        // lose it.
        if (pa == pb) {
            if (width <= 1)
                dots[dot_count++] = pa;
            else
                p->drawPoint(pa);
        } else if (width <= 1) {
            lines[line_count++] = QLine(pa, pb);
        } else {
            const QPoint two[2] = {pa, pb};
            p->drawPolyline(two, 2);
        }
    }
    if (line_count > 0)
        p->drawLines(lines, line_count);
    if (dot_count > 0)
        p->drawPoints(dots, dot_count);
    p->restore();
}

// Splits text with %%^ and %%v marks into three lines of equal length, padded with blanks so that
// they line up in a fixed-pitch font. A mark affects just the one character after it: "H%%v2O"
// gives the main line "H O" and the sub line " 2 ". The result is true as soon as a mark is found,
// even one at the very end with no character to raise or lower.
bool Split_Coded_Text(const std::string& text, std::u32string& main_line, std::u32string& super_line,
                      std::u32string& sub_line, bool& has_super, bool& has_sub)
{
    main_line.clear();
    super_line.clear();
    sub_line.clear();
    has_super = has_sub = false;
    // UTF-32 makes one element per code point, so a character outside the basic plane still takes
    // one column in all three lines.
    const std::u32string u = QString::fromStdString(text).toStdU32String();
    bool coded = false;
    for (size_t i = 0; i < u.size(); ++i) {
        int mark = 0;
        if (i + 2 < u.size() + 0 && u[i] == U'%' && u[i + 1] == U'%' && (u[i + 2] == U'^' || u[i + 2] == U'v'))
            mark = u[i + 2] == U'^' ? 1 : 2;
        if (mark) {
            coded = true;
            i += 3;
            if (i >= u.size())
                break;
            const char32_t ch = u[i];
            main_line += U' ';
            super_line += mark == 1 ? ch : U' ';
            sub_line += mark == 2 ? ch : U' ';
            (mark == 1 ? has_super : has_sub) = true;
            continue;
        }
        main_line += u[i];
        super_line += U' ';
        sub_line += U' ';
    }
    return coded;
}

namespace {

// Qt shares one FreeType face among all sizes of a font, and rendering a glyph at a sub-pixel
// position leaves that offset set on the face. Outlines (text too large for the glyph cache,
// halos) are read through the face, so they would move by whatever some earlier drawing rendered
// last. Rendering one glyph at position 0 through a fresh engine of the font clears the offset.
void Clear_Glyph_Offset(const QFont& Font, const QString& Text)
{
    const QRawFont raw = QRawFont::fromFont(Font);
    if (!raw.isValid())
        return;
    // One glyph is enough, and its image is thrown away; the rendering itself is what counts.
    // Index 0 stands for a missing glyph and is passed over, and blank text renders nothing.
    for (const quint32 g : raw.glyphIndexesForString(Text.trimmed().left(1)))
        if (g != 0) {
            (void)raw.alphaMapForGlyph(g);
            return;
        }
}

}  // namespace

// Draws one text, plain or coded, turned about its anchor. The painter is moved to the anchor and
// rotated, after which everything is laid out along a horizontal line with y = 0 at the top of the
// text cell.
void TVNSurface::Draw_Plain_Text(QPainter& p, const std::string& text, const std::string& FontName,
                                 TFontStyles FontStyle, const xy_type& origin, double pixel_size,
                                 std::int32_t angle, std::int32_t horz_align, std::int32_t vert_align, TColor color,
                                 bool opaque, TColor background, bool HaloMode, TColor HaloColor, bool coded)
{
    // Pixels per world unit in both directions. When the vertical is the less dense one, the font
    // shrinks by the ratio: 9.6 across and 4.8 down give 0.5.
    const double hdup = HDpi / fX_Scale, vdup = VDpi / fY_Scale;
    const double a = vdup > hdup ? 1.0 : vdup / hdup;
    // Taking off 0.5 before rounding drops the fraction: 12.4 and 12.6 both give 12. Qt needs a
    // pixel size above 0, so 0 becomes 1 and a negative size loses its sign.
    int px = static_cast<int>(std::lround(pixel_size * a - 0.5));
    if (px == 0)
        px = 1;
    if (px < 0)
        px = -px;
    std::u32string main_line, super_line, sub_line;
    bool has_super = false, has_sub = false;
    if (coded)
        Split_Coded_Text(text, main_line, super_line, sub_line, has_super, has_sub);
    // Coded text ignores the requested font, because its blank-padded lines match up only when all
    // characters are equally wide.
    const std::string face = coded ? std::string("Lucida Sans Typewriter") : Drawing_Face(FontName);
    QFont font(QString::fromStdString(face));
    font.setPixelSize(px);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(FontQuality == 0 ? QFont::NoAntialias : QFont::PreferAntialias);
    if (coded) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setBold(FontStyle & fsBold);
    font.setItalic(FontStyle & fsItalic);
    font.setUnderline(FontStyle & fsUnderline);
    font.setStrikeOut(FontStyle & fsStrikeOut);
    // The anchor moves along the text's upward normal to the top of its cell.
    const TText_Cell_Metrics m = Text_Cell_Metrics(face, FontStyle);
    xy_type pt = origin;
    // Other alignment values leave the anchor where it is. The offset e is in pixels, and dividing
    // by hdup and vdup turns it back into world units. At an angle of 90, text reading to the
    // right, the anchor moves straight up.
    if (vert_align >= 0 && vert_align <= 2) {
        const double e = Text_Vertical_Offset(m, vert_align) * px;
        pt.X -= std::cos(angle * Deg_To_Rad) * e / hdup;
        pt.Y += std::sin(angle * Deg_To_Rad) * e / vdup;
    }
    const int x = x_local(pt.X), y = y_local(pt.Y);
    const QFontMetricsF fm(font);
    const QString qmain = coded ? QString::fromStdU32String(main_line) : QString::fromStdString(text);
    const double w = fm.horizontalAdvance(qmain);
    // 1 centres the text on the anchor, 2 ends it there, and other values start it there.
    const double xoff = horz_align == 1 ? -w / 2 : horz_align == 2 ? -w : 0;
    // The painter places text by its baseline, which lies this far below the top of the cell.
    const double top_to_base = m.Ascent * px;
    p.save();
    p.translate(x, y);
    p.rotate(-(90.0 - angle));  // compass azimuth of the reading direction to the device's turn
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing, FontQuality != 0);
    p.setRenderHint(QPainter::TextAntialiasing, FontQuality != 0);
    struct Line {
        QString text;
        double dy;
    };
    std::vector<Line> lines{{qmain, 0}};
    if (coded) {
        // Raised and lowered characters are shifted by a third of the size in points: 24 pixels at
        // 96 dpi are 18 points, so they move 6 pixels.
        const int o = static_cast<int>(px * 72.0 / std::max(1, VDpi) / 3);
        if (has_super)
            lines.push_back({QString::fromStdU32String(super_line), -double(o)});
        if (has_sub)
            lines.push_back({QString::fromStdU32String(sub_line), double(o)});
    }
    // Past this size the raster engine fills glyph outlines instead of cached images.
    constexpr double Largest_Cached_Glyph = 64;
    // The determinant is the area scale of the transform, so the square of the drawn size is
    // compared with 64 squared. Rotation alone leaves it at 1, and unscaled text of 70 pixels
    // gives 4900 against 4096.
    const bool outlines = HaloMode || px * px * std::abs(p.deviceTransform().determinant()) >
                                          Largest_Cached_Glyph * Largest_Cached_Glyph;
    if (outlines)
        Clear_Glyph_Offset(font, qmain);
    // Pass 0 draws the halo and pass 1 the text over it; without a halo the loop starts at pass 1.
    for (int pass = HaloMode ? 0 : 1; pass < 2; ++pass) {
        const bool halo = pass == 0;
        // A halo replaces the background of plain text; coded text keeps it on its normal pass.
        if (opaque && !halo && (coded || !HaloMode))
            p.fillRect(QRectF(xoff, 0, w, fm.ascent() + fm.descent()), To_QColor(background));
        for (const Line& ln : lines) {
            if (halo) {
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                path.addText(QPointF(xoff, top_to_base + ln.dy), font, ln.text);
                // The stroke is centred on the outline, so half of it shows around the letters: at
                // 24 pixels it is 8 wide and 4 remain outside.
                p.strokePath(path, QPen(To_QColor(HaloColor), std::max(1.0, px / 3.0)));
            } else {
                p.setPen(To_QColor(color));
                p.drawText(QPointF(xoff, top_to_base + ln.dy), ln.text);
            }
        }
    }
    p.restore();
}

// Returns the text's bounding rectangle whether or not anything was drawn, so callers can measure
// without a painter or with empty text.
Rectangle_Type TVNSurface::Plot_Text(std::int64_t, const std::string& text, const std::string& FontName,
                                     TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                                     std::int32_t vert_align, TColor color, double size, std::int32_t angle,
                                     bool opaque, TColor background, bool HaloMode, TColor HaloColor)
{
    const double ve = VertExag == 0 ? 1 : VertExag;
    // An exaggeration of 1 or more does not affect the size, while one below 1 enlarges it: 0.5
    // doubles it. Size 10 at 96 dpi and a scale of 40 gives 24 pixels.
    const double pixel_size = VertExag >= 1 ? size * VDpi / fX_Scale : size * VDpi / (fX_Scale * ve);
    if (QPainter* p = Painter(); p && std::isfinite(pixel_size) && !text.empty()) {
        const bool coded = text.find("%%^") != std::string::npos || text.find("%%v") != std::string::npos;
        Draw_Plain_Text(*p, text, FontName, FontStyle, origin, pixel_size, angle, horz_align, vert_align, color, opaque, background,
                        HaloMode, HaloColor, coded);
    }
    return Text_Bounding_Rectangle(size, FontName, angle, horz_align, vert_align, text, origin, ve);
}

void TVNSurface::Plot_Triangle(std::int64_t, const TXYArray& Vertices, std::uint8_t, TColor color)
{
    // A triangle cut by a clip region may hold more corners; they all belong to its area.
    TDevicePoints pts;
    for (size_t i = 0; i < Vertices.size(); ++i) {
        const TPoint q = Clamped_Local(Vertices[i]);
        // Neighbouring corners that fall on the same pixel are merged; a triangle left with fewer
        // than three is too small to draw.
        if (pts.empty() || pts.back().X != q.X || pts.back().Y != q.Y)
            pts.push_back(q);
    }
    if (pts.size() < 3)
        return;
    // Twice the signed area of the first three corners. It is 0 when they lie on one line, as with
    // (0,0), (10,0) and (20,0), and then nothing is drawn. The products are taken in 64 bits
    // because far-off corners would overflow an int.
    const long long cross = static_cast<long long>(pts[1].X - pts[0].X) * (pts[2].Y - pts[0].Y) -
                            static_cast<long long>(pts[1].Y - pts[0].Y) * (pts[2].X - pts[0].X);
    QPainter* p = Painter();
    if (cross == 0 || !p)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    // The one-pixel outline in the fill colour covers hairline gaps between neighbouring
    // triangles.
    p->setPen(QPen(To_QColor(color), 1));
    p->setBrush(To_QColor(color));
    p->drawPolygon(To_QPolygon(pts));
    p->restore();
}

void TVNSurface::Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                               std::uint8_t opacity, TColor color, double)
{
    const TXYArray v{p1, p2, p3};
    Plot_Triangle(Alayer, v, opacity, color);
}

// Uses at most the first four vertices and paints them opaque, as the opacity argument is not
// used. Without an outline, adjoining quads do not paint over each other's edges.
void TVNSurface::Plot_Quad(std::int64_t, const TXYArray& Vertices, std::uint8_t, TColor color)
{
    std::uint32_t n = std::min<std::uint32_t>(4, static_cast<std::uint32_t>(Vertices.size()));
    const TDevicePoints pts = GlobalToLocal(Vertices, n);
    QPainter* p = Painter();
    if (!p || pts.size() < 3)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(Qt::NoPen);
    p->setBrush(To_QColor(color));
    p->drawPolygon(To_QPolygon(pts));
    p->restore();
}
