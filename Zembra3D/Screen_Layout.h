#pragma once
// Where the screen-aligned captions of one drawing pass go. The legends take their rectangles
// first; each raster caption then takes the first of a few places around its anchor that lies
// inside the view and overlaps nothing taken, or is left out. Rectangles are in viewport
// pixels, origin at the lower left as OpenGL's window coordinates.

#include <vector>

struct TScreen_Rect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Overlaps(const TScreen_Rect& o) const { return X < o.X + o.W && o.X < X + W && Y < o.Y + o.H && o.Y < Y + H; }
    bool Inside(int Width, int Height) const { return X >= 0 && Y >= 0 && X + W <= Width && Y + H <= Height; }
};

class TScreen_Layout {
public:
    // A new pass over a view of Width x Height pixels: nothing taken.
    void Start(int Width, int Height);
    // A rectangle that captions keep clear of (a legend).
    void Take(const TScreen_Rect& Rect);
    // The offset from the anchor (x, y) of a caption whose ink is the rectangle r relative to
    // the anchor; false when no place is free (the caption is then not drawn).
    bool Place(int x, int y, const TScreen_Rect& r, int& dx, int& dy);
    bool Active() const { return width_ > 0 && height_ > 0; }
    const std::vector<TScreen_Rect>& Taken() const { return taken_; }
    const std::vector<TScreen_Rect>& Captions() const { return captions_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<TScreen_Rect> taken_, captions_;
};
