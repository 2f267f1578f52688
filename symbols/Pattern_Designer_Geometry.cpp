/*
 * Does the pattern designer's arithmetic: converting between pixels and design units, snapping,
 * grid lines, preview tiles, selection boxes and brightness. Pixel y runs down and design y runs
 * up, so vertical conversions subtract from the height. The functions keep no state; W and H are
 * the pixel sizes that the 1500-unit frame is scaled to.
 */
#include "symbols/Pattern_Designer_Geometry.h"

#include "symbols/PatternLst.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Frame = Pattern_Design_Frame;
// Pixels between the design origin and the left and bottom edges; both conversion directions must
// use the same value.
constexpr int Margin = 5;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round_Even(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// With W = H = 500, pixel (105, 395) gives (300, 300): 100 pixels past the margin each way, at 3
// units per pixel.
QPoint Designer_Pixel_To_Design(const QPoint& Pixel, int W, int H)
{
    return QPoint(Sym_MulDiv(Pixel.x() - Margin, Frame, W), Sym_MulDiv(H - Pixel.y() - Margin, Frame, H));
}

QPoint Designer_Design_To_Pixel(const QPoint& Design, int W, int H)
{
    return QPoint(Sym_MulDiv(Design.x(), W, Frame) + Margin, H - Margin - Sym_MulDiv(Design.y(), H, Frame));
}

// Snaps to multiples of 100, with ties as in Round_Even: 250 becomes 200, 350 becomes 400.
int Designer_Snap_Value(int Value) { return Round_Even(Value / 100.0) * 100; }

QPoint Designer_Snap(const QPoint& Design) { return QPoint(Designer_Snap_Value(Design.x()), Designer_Snap_Value(Design.y())); }

TDesigner_Point Designer_Point(const QPoint& Pixel, int W, int H, bool Snap)
{
    TDesigner_Point p{Designer_Pixel_To_Design(Pixel, W, H), Pixel};
    if (Snap) {
        p.Design = Designer_Snap(p.Design);
        // The pixel is recomputed so that it matches the snapped design point; without snapping it
        // stays as given.
        p.Pixel = Designer_Design_To_Pixel(p.Design, W, H);
    }
    return p;
}

// Right holds the width, not an edge, as TPatternLst::ScaleVertices expects.
TRect Designer_Draw_Rect(int W, int H) { return TRect{Margin, 0, W, H - Margin}; }

std::vector<int> Designer_Grid_Xs(int W)
{
    std::vector<int> xs{Margin};
    // With W = 0 each x would be 0 and the loop would never end.
    if (W <= 0) return xs;
    for (int k = 1;; ++k) {
        const int x = Round_Even(k * static_cast<double>(W) / 15);
        if (x > W) break;
        xs.push_back(x);
    }
    return xs;
}

std::vector<int> Designer_Grid_Ys(int W, int H)
{
    std::vector<int> ys;
    if (W <= 0) return ys;
    for (int j = 0;; ++j) {
        // The step comes from W, not H. For W = H = 300 the lines run 295, 275 and so on down to
        // 15.
        const int y = H - Margin - Round_Even(j * static_cast<double>(W) / 15);
        if (y <= 0) break;
        ys.push_back(y);
    }
    return ys;
}

std::string Designer_Coord_Text(const QPoint& Design)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f, %.2f", Design.x() / 100.0, Design.y() / 100.0);
    return buf;
}

QRect Designer_Image_Rect(int HorzOff, int HorzSize, int VertOff, int VertSize, int W, int H)
{
    const int left = Sym_MulDiv(HorzOff, W, Frame);
    const int width = Sym_MulDiv(HorzSize, W, Frame);
    const int bottom = H - Sym_MulDiv(VertOff, H, Frame);
    const int height = Sym_MulDiv(VertSize, H, Frame);
    // QRect wants the top edge, while VertOff is measured up from the bottom. With H = 300, offset
    // 500 and size 250 give bottom 200, height 50, top 150.
    return QRect(left, bottom - height, width, height);
}

QSize Designer_Preview_Tile(const QPoint& Extent, double Density)
{
    const int d = Round_Even(Density);
    return QSize(Sym_MulDiv(Extent.x(), d, 16), Sym_MulDiv(Extent.y(), d, 16));
}

// Tiles in the last row and column may reach past the image. A 40 by 30 tile on a 100 by 50 image
// gives six, the second being {40, 0, 40, 30}, with Right again a width.
std::vector<TRect> Designer_Preview_Tiles(const QSize& Tile, const QSize& Image)
{
    std::vector<TRect> tiles;
    if (Tile.width() <= 0 || Tile.height() <= 0) return tiles;
    for (int top = 0; top < Image.height(); top += Tile.height())
        for (int left = 0; left < Image.width(); left += Tile.width())
            tiles.push_back(TRect{left, top, Tile.width(), top + Tile.height()});
    return tiles;
}

TDesign_Rect Designer_Drag_Box(const QPoint& Start, const QPoint& End)
{
    TDesign_Rect r{std::min(Start.x(), End.x()), std::max(Start.y(), End.y()), std::max(Start.x(), End.x()),
                   std::min(Start.y(), End.y())};
    // A click or a perfectly straight drag grows by 10 units on every side, so (200, 300) gives
    // Left 190, Top 310, Right 210, Bottom 290.
    if (r.Left == r.Right || r.Top == r.Bottom) {
        r.Left -= 10;
        r.Right += 10;
        r.Top += 10;
        r.Bottom -= 10;
    }
    return r;
}

QPoint Designer_Paste_Displacement(const TDesign_Rect& Bounds, int& XOffset, int& YOffset)
{
    // The offsets are the caller's running values and are reset here once the shifted copy would
    // pass the frame's right or top edge: Right 1400 with XOffset 200 restarts at (100, 0).
    if (Bounds.Right + XOffset > Frame || Bounds.Top + YOffset > Frame) {
        XOffset = 100;
        YOffset = 0;
    }
    return QPoint(XOffset, YOffset);
}

int Designer_Arrow_Step(bool Ctrl, bool Alt) { return Alt ? 100 : Ctrl ? 50 : 10; }

QImage Designer_Brightness(const QImage& Image, int Percent)
{
    QImage out = Image.convertToFormat(QImage::Format_RGB32);
    const int p = std::clamp(Percent, 0, 100);
    if (p == 50) return out;
    // Below 50 a channel scales towards black, above it moves towards white: 100 becomes 50 at 25
    // percent and 177 at 75.
    auto level = [p](int c) { return p < 50 ? c * p / 50 : c + (255 - c) * (p - 50) / 50; };
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qRgb(level(qRed(row[x])), level(qGreen(row[x])), level(qBlue(row[x])));
    }
    return out;
}
