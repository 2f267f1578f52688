#pragma once
// The borehole selection map without its window: world rectangle <-> picture pixels <->
// control pixels, and the circle the selection boxes take from a rectangle. Pure values, so the
// dialog and its tests share one set of sums.

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"

// A side narrower than this counts as zero.
inline constexpr double Map_Zero_Extent = 1e-7;
// How far a zero-extent side grows on each end (the extent of a single borehole).
inline constexpr double Map_Single_Borehole_Pad = 100.0;

// Bounds with a zero width or height widened so the pixel sums never divide by zero.
Rectangle_Type Pad_Map_Bounds(const Rectangle_Type& bounds);

class TSBMap {
public:
    // Bounds are normalised and padded; picture sizes below one pixel count as one.
    void Set_Bounds(const Rectangle_Type& bounds);
    void Set_Picture_Size(int width, int height);
    const Rectangle_Type& Bounds() const { return bounds_; }
    int Picture_Width() const { return width_; }
    int Picture_Height() const { return height_; }

    int X_Local(double x) const;
    int Y_Local(double y) const;  // picture rows grow downwards
    double X_Global(double column) const;
    double Y_Global(double row) const;
    // Pixel rectangle to world, normalised and clipped to the bounds.
    Rectangle_Type GlobalRect(const TRect& pixels) const;
    // World rectangle to pixels, not normalised (Top from Y_Min).
    TRect LocalRect(const Rectangle_Type& world) const;

    // Picture pixel to control pixel, the picture scaled proportionally from the control's top-left.
    TPoint xy_control(int x, int y, int control_width, int control_height) const;
    // Control pixel to picture pixel through the rectangle the control draws the picture in;
    // outside it the control point itself, clamped to 0 .. the rectangle's right and bottom.
    TPoint xy_picture(int x, int y, const TRect& drawn, bool& in_rect) const;

private:
    Rectangle_Type bounds_{};
    int width_ = 1;
    int height_ = 1;
};

struct TMapCircle {
    double X_Midpoint = 0;
    double Y_Midpoint = 0;
    double Radius = 0;
};

// r = the smaller of half the width and half the height, each to 2 decimals; the centre is r in
// from the minimum corner.
TMapCircle CircleFromRect(const Rectangle_Type& world);
