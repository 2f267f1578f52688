#pragma once
// What items draw on. TCanvas is the pen-and-brush canvas of the platform (its Qt implementation
// paints with a QPainter); TVNBaseSurface maps diagram coordinates to device pixels, and
// TVNSurface is the surface on a canvas. Only the parts that the item base uses for selection
// handles and rubber bands are declared so far; the drawing operations of the surfaces join them.

#include "core/TypeDefs.h"

#include <cstdint>

enum TPenMode : std::uint8_t { pmCopy, pmNotXor };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TPen {
    TColor Color = 0;
    std::int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = 0xFFFFFF;
    TBrushStyle Style = bsSolid;
};

// Shapes take the pen and brush as they are when drawn. Rectangles and ellipses span
// Left..Right and Top..Bottom in pixels.
class TCanvas {
public:
    virtual ~TCanvas() = default;
    virtual void Rectangle(int Left, int Top, int Right, int Bottom) = 0;
    virtual void Ellipse(int Left, int Top, int Right, int Bottom) = 0;
    virtual void MoveTo(int X, int Y) = 0;
    virtual void LineTo(int X, int Y) = 0;

    TPen Pen;
    TBrush Brush;
};

inline constexpr TColor clNavy = 0x800000;

class TVNBaseSurface {
public:
    virtual ~TVNBaseSurface() = default;
    // Diagram coordinate to device pixel.
    virtual std::int32_t x_local(double x) const = 0;
    virtual std::int32_t y_local(double y) const = 0;
};

class TVNSurface : public TVNBaseSurface {
public:
    explicit TVNSurface(TCanvas* Canvas) : FCanvas(Canvas) {}

    TCanvas* FCanvas;
    double VertExag = 1.0;
};
