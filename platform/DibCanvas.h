#pragma once
// The canvas of a TDibBitmap: pixels, rectangles, ellipses, lines and polygons in the pen and
// brush of the platform's canvas, and rectangle copies between bitmaps, stretched in the
// colour-on-colour (nearest pixel) or halftone (averaging) mode.
//
// A drawing call first works out the pixels it covers, without antialiasing, then stores the
// pen or brush colour in each as the bitmap's nearest value (palette entry, 5-6-5 word ...).
// The pixel rules are the platform's:
//   - a line of width 1 leaves out its last pixel; a wider one is a round pen tip at every
//     pixel of the line, both ends included;
//   - rectangles and ellipses take (left, top) .. (right, bottom) with the right and bottom
//     edges outside; an ellipse covers the pixels whose centres lie on or inside the ellipse
//     of that box, its outline of width 1 being those with a neighbour outside it, a wider
//     outline the band of that width centred on it; a rectangle's outline is the pen width's
//     outer rings of its box;
//   - a polygon fills the pixels whose centres lie inside it (even-odd rule, through Qt's
//     painter) and draws its closed outline with both ends of every edge.
// Copy and not/xor pen modes work on the stored values, as the platform's raster operations
// on palette images do. Everything outside the bitmap is left out. Main thread only.

#include "platform/DibBitmap.h"

#include <cstdint>
#include <vector>

enum class TDibPenMode : std::uint8_t { Copy, Not, Xor };
enum class TDibPenStyle : std::uint8_t { Solid, Clear };
enum class TDibBrushStyle : std::uint8_t { Solid, Clear };
// Rectangle copies: the source value, or the destination value AND the source value.
enum class TDibCopyMode : std::uint8_t { SrcCopy, SrcAnd };

// Stretch modes with the platform's codes; every mode but halftone takes the nearest pixel.
inline constexpr int smBlackOnWhite = 1;
inline constexpr int smColorOnColor = 3;
inline constexpr int smHalftone = 4;

struct TDibPen {
    TColor Color = 0;
    int Width = 1;
    TDibPenStyle Style = TDibPenStyle::Solid;
    TDibPenMode Mode = TDibPenMode::Copy;
};

struct TDibBrush {
    TColor Color = 0xFFFFFF;
    TDibBrushStyle Style = TDibBrushStyle::Solid;
};

struct TDibPoint {
    int X = 0;
    int Y = 0;
};

class TDibCanvas {
public:
    explicit TDibCanvas(TDibBitmap& bitmap) : fBitmap(bitmap) {}
    TDibCanvas(const TDibCanvas&) = delete;
    TDibCanvas& operator=(const TDibCanvas&) = delete;

    TDibBitmap& Bitmap() const { return fBitmap; }

    TDibPen Pen;
    TDibBrush Brush;
    TDibCopyMode CopyMode = TDibCopyMode::SrcCopy;
    int StretchMode = smBlackOnWhite;

    // The colour of a pixel; -1 outside the bitmap.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // The brush colour into left .. right - 1, top .. bottom - 1 (corners in any order),
    // whatever the pen mode.
    void FillRect(int left, int top, int right, int bottom);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void MoveTo(int x, int y) { fPos = {x, y}; }
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    TDibPoint PenPos() const { return fPos; }
    void Polygon(const std::vector<TDibPoint>& points);

    // Copies the source rectangle onto the destination rectangle (right and bottom outside),
    // stretched when the sizes differ and mirrored along an axis whose edges are reversed on
    // one side only. The source may be this canvas.
    void CopyRect(int destLeft, int destTop, int destRight, int destBottom, const TDibCanvas& source, int srcLeft,
                  int srcTop, int srcRight, int srcBottom);
    // The whole source at (x, y), a plain copy.
    void Draw(int x, int y, const TDibBitmap& source);

private:
    class TCoverage;
    void Apply(const TCoverage& pixels, TColor color, TDibPenMode mode);
    void Mark_Line(TCoverage& pixels, int x1, int y1, int x2, int y2, int width, bool withEnd) const;

    TDibBitmap& fBitmap;
    TDibPoint fPos;
};
