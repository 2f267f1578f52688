#pragma once
// The geometry of the pattern designer, apart from its window: the mapping between the design
// paint box (W by H pixels) and design units (the 1500 by 1500 frame, y upward, design (0, 0)
// lying 5 pixels in from the lower-left corner), the snap to the 100-unit grid, the red grid
// points, the place of the background image, the tiles of the preview, the box a circle or
// rectangle drag leaves, the displacement of pasted elements and the arrow-key steps. All
// pure functions; integer arithmetic as the drawing code has it (Sym_MulDiv, halves of the
// snap and of the grid going to the even value).

#include "core/Int_Rect.h"
#include "symbols/Symbols_Support.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>
#include <vector>

// Pixel to design units: x = MulDiv(X - 5, 1500, W), y = MulDiv(H - Y - 5, 1500, H).
QPoint Designer_Pixel_To_Design(const QPoint& Pixel, int W, int H);
// Design units to the pixel: X = MulDiv(x, W, 1500) + 5, Y = H - 5 - MulDiv(y, H, 1500).
QPoint Designer_Design_To_Pixel(const QPoint& Design, int W, int H);
// The nearest multiple of 100; a value half-way goes to the even multiple (150 to 200, 250 to 200).
int Designer_Snap_Value(int Value);
QPoint Designer_Snap(const QPoint& Design);

// One pointer position of the designer: the design point and the pixel shown for it.
struct TDesigner_Point {
    QPoint Design;
    QPoint Pixel;
};
// The press, move or release position: with Snap the design point is snapped and the pixel is
// the snapped point's own; without it the pixel stays.
TDesigner_Point Designer_Point(const QPoint& Pixel, int W, int H, bool Snap);

// The tile rectangle the pattern is drawn into on the paint box (TPatternLst::ScaleVertices form):
// Left 5, Top 0, Right W, Bottom H - 5.
TRect Designer_Draw_Rect(int W, int H);
// Centres of the red grid points: x = 5 and round(k W / 15) for k = 1, 2, ... while not past W;
// y = H - 5 - round(j W / 15) for j = 0, 1, ... while above 0.
std::vector<int> Designer_Grid_Xs(int W);
std::vector<int> Designer_Grid_Ys(int W, int H);
// "%.2f, %.2f" of the design point in hundreds (the point as the coordinate panel shows it).
std::string Designer_Coord_Text(const QPoint& Design);

// The background image's rectangle on the paint box from the offsets and sizes (design units):
// left MulDiv(HorzOff, W, 1500), width MulDiv(HorzSize, W, 1500), bottom H - MulDiv(VertOff, H,
// 1500), height MulDiv(VertSize, H, 1500).
QRect Designer_Image_Rect(int HorzOff, int HorzSize, int VertOff, int VertSize, int W, int H);

// The preview tile in pixels: MulDiv(extent, round(Density), 16) in each direction, the density
// rounded to a whole number (halves to even) first.
QSize Designer_Preview_Tile(const QPoint& Extent, double Density);
// The tile rectangles (ScaleVertices form: Left, width, Top, Top + height) that cover an image
// of that size row by row from (0, 0); none when the tile has no width or height.
std::vector<TRect> Designer_Preview_Tiles(const QSize& Tile, const QSize& Image);

// The box a circle or rectangle drag from Start to End leaves: normalised (Left <= Right,
// Bottom <= Top); a box without width or without height grows by 10 units on every side.
TDesign_Rect Designer_Drag_Box(const QPoint& Start, const QPoint& End);

// The displacement of one pasted element whose copied bounds are Bounds: (XOffset, YOffset),
// unless that carries its box past 1500 on the right or the top; then (100, 0), and the offsets
// become (100, 0) for the elements that follow.
QPoint Designer_Paste_Displacement(const TDesign_Rect& Bounds, int& XOffset, int& YOffset);

// The arrow keys' step in design units: 10, 50 with Ctrl, 100 with Alt (Alt counts when both).
int Designer_Arrow_Step(bool Ctrl, bool Alt);

// The background image at a brightness from 0 (black) over 50 (as it is) to 100 (white): each
// channel moves linearly toward black below 50 and toward white above it.
QImage Designer_Brightness(const QImage& Image, int Percent);
