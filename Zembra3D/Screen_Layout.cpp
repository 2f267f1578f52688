// The caption places of one drawing pass.

#include "Zembra3D/Screen_Layout.h"

#include <algorithm>
#include <utility>

void TScreen_Layout::Start(int Width, int Height)
{
    width_ = Width;
    height_ = Height;
    taken_.clear();
    captions_.clear();
}

void TScreen_Layout::Take(const TScreen_Rect& Rect)
{
    if (Rect.W > 0 && Rect.H > 0) taken_.push_back(Rect);
}

bool TScreen_Layout::Place(int x, int y, const TScreen_Rect& r, int& dx, int& dy)
{
    dx = dy = 0;
    if (!Active() || r.W <= 0 || r.H <= 0) return true;
    const auto at = [&](int ox, int oy) { return TScreen_Rect{x + r.X + ox, y + r.Y + oy, r.W, r.H}; };
    const auto free = [&](const TScreen_Rect& c) {
        if (!c.Inside(width_, height_)) return false;
        return std::none_of(taken_.begin(), taken_.end(), [&](const TScreen_Rect& t) { return t.Overlaps(c); });
    };
    // Beside the anchor as drawn, then to its left, below it, both, and centred over it; each
    // also slid back inside the view; then a line or more up or down.
    const int right = r.X + r.W, top = r.Y + r.H;
    const std::pair<int, int> bases[] = {{0, 0}, {-right, 0}, {0, -top}, {-right, -top}, {-right / 2, 0}, {-right / 2, -top}};
    std::vector<std::pair<int, int>> tries;
    for (const auto& [bx, by] : bases) {
        tries.emplace_back(bx, by);
        const TScreen_Rect c = at(bx, by);
        const int sx = std::clamp(c.X, 0, std::max(0, width_ - c.W)) - c.X;
        const int sy = std::clamp(c.Y, 0, std::max(0, height_ - c.H)) - c.Y;
        if (sx != 0 || sy != 0) tries.emplace_back(bx + sx, by + sy);
    }
    for (int k = 1; k <= 3; ++k)
        for (const int bx : {0, -right})
            for (const int sign : {-1, 1}) tries.emplace_back(bx, sign * k * r.H);
    for (const auto& [ox, oy] : tries) {
        const TScreen_Rect c = at(ox, oy);
        if (!free(c)) continue;
        dx = ox;
        dy = oy;
        taken_.push_back(c);
        captions_.push_back(c);
        return true;
    }
    return false;
}
