#pragma once
// Raster image transforms and drawing: resizing, rotating (keeping the enlarged picture,
// shrinking it or cropping it back to the unrotated size), drawing a picture onto a painter
// stretched, fitted to its aspect ratio, with an opacity or one colour transparent, and in
// tiles when the target is larger than one drawing call takes, and copying a picture onto a
// printer's painter. The rectangle arithmetic is in pure functions.
//
// Drawing uses the fast modes (no smoothing). Colours are colour values 00BBGGRR. Main
// thread only.

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"

#include <QImage>
#include <QRectF>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// Nearest pixel, or smooth (bilinear) interpolation.
enum TResize_Filter { rfNearest, rfSmooth };

// Called with the percentage done.
using TResize_Progress = std::function<void(int Percent)>;

// Resize Dib in place; true. A size the picture cannot take (below 1 pixel, or too large to
// allocate) raises Exception "<reason> - output width=<w> height=<h>".
bool Resize_Dib(QImage& Dib, int Width, int Height, TResize_Filter Filter = rfSmooth);
bool Resize_Dib_With_Progress(QImage& Dib, int Width, int Height, const TResize_Progress& OnProgress,
                              TResize_Filter Filter = rfSmooth);
// A new resized picture; Dib is unchanged. Raises as above.
std::unique_ptr<QImage> Resized_Dib_Copy(const QImage& Dib, int Width, int Height, TResize_Filter Filter = rfSmooth);
void Resize_Into_Dib(const QImage& Source, QImage& Dest, int Width, int Height, TResize_Filter Filter = rfSmooth);

// The picture turned by Angle degrees counter-clockwise on BackgroundColor. Mode 0 keeps the
// enlarged picture, 1 shrinks it to fit the unrotated size, 2 crops it to that size; an
// angle of exactly 0 gives a copy. Another mode gives none without an error; a failure gives
// none with the reason in Error (" - Shrinking to size" or " - Cropping to size" appended for
// those steps).
std::unique_ptr<QImage> Rotate_Dib(const QImage& Dib, double Angle, int Mode, TColor BackgroundColor,
                                   std::string* Error = nullptr);
// The shrink factor of mode 1 for a W x H picture turned by Angle degrees.
double Rotation_Shrink_Factor(int W, int H, double Angle);

// Rect cut to the aspect ratio Width / Height, keeping its left and top: the right edge moves
// when Rect is relatively wider, else the bottom.
TRect Fit_Rect_To_Aspect(const TRect& Rect, int Width, int Height);

// One call of tiled drawing: a part of the picture and where it goes.
struct TImage_Tile {
    QRectF Source;
    QRectF Target;
};
// The tiles for drawing a picture of W x H pixels into Dest: tiles are halved (both source and
// target) until neither side exceeds 32767 pixels, then laid out column by column.
std::vector<TImage_Tile> Image_Tiles(const QRectF& Dest, int W, int H);

// Stretch: the whole picture into (Left, Top, |width|, |height|) of Rect, in tiles when a side
// exceeds 65534 pixels. Otherwise Rect is first fitted to the picture's aspect ratio. The
// result is the rectangle used.
TRect Draw_Dib_Fit(QPainter& Canvas, const QImage& Dib, const TRect& Rect, bool Stretch);
// Opacity in percent; TransparentColor -1 for none. Opacity 100 without a transparent colour
// is Draw_Dib_Fit. Below 100 the picture is drawn at that opacity and the transparent colour
// plays no part; at 100 the pixels of the transparent colour are left out.
TRect Draw_Dib_Blended(QPainter& Canvas, const QImage& Dib, const TRect& Rect, bool Stretch, int Opacity,
                       TColor TransparentColor);
void Draw_Dib_Tiled(QPainter& Canvas, const QImage& Dib, const TRect& Rect);
// The whole picture stretched to (X, Y, Width, Height); used for printing.
void Stretch_Bitmap_To_DC(QPainter& Canvas, const QImage& Bitmap, int X, int Y, int Width, int Height);
