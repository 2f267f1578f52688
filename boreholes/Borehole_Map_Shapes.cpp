#include "boreholes/Borehole_Map_Shapes.h"

#include "core/Geometry_Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double Edge_Reach = 6.0;

// The whole straight line, so a point on an edge's extension still takes that edge. For a flat
// shape's single-point end edges the distance is not a number and never near; its corners
// catch those points first.
bool Near_Edge_Line(const TPoint& a, const TPoint& b, const TPoint& p)
{
    return Int_Point_Line_Distance(a, b, p) <= Edge_Reach;
}

TRect Shifted(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

TRect Grown(const TRect& r, int a) { return {r.Left - a, r.Top - a, r.Right + a, r.Bottom + a}; }

TRect Square_Around(int cx, int cy) { return {cx - 2, cy - 2, cx + 2, cy + 2}; }

}  // namespace

bool TSBBase::Hit(const TPoint& pt) const
{
    return pt.X >= localRect_.Left && pt.X < localRect_.Right && pt.Y >= localRect_.Top && pt.Y < localRect_.Bottom;
}

int TSBBase::SizeHit(const TPoint& pt, const TPoint& hs) const
{
    const TRect& r = localRect_;
    const TPoint tl{r.Left, r.Top}, tr{r.Right, r.Top}, br{r.Right, r.Bottom}, bl{r.Left, r.Bottom};
    if (std::abs(r.Left - pt.X) <= hs.X) {
        if (std::abs(r.Top - pt.Y) <= hs.Y) return 0;
        if (std::abs(r.Bottom - pt.Y) <= hs.Y) return 3;
        if (Near_Edge_Line(tl, bl, pt)) return 7;
    } else if (std::abs(r.Right - pt.X) <= hs.X) {
        if (std::abs(r.Top - pt.Y) <= hs.Y) return 1;
        if (std::abs(r.Bottom - pt.Y) <= hs.Y) return 2;
        if (Near_Edge_Line(tr, br, pt)) return 5;
    } else {
        if (Near_Edge_Line(tl, tr, pt)) return 4;
        if (Near_Edge_Line(bl, br, pt)) return 6;
    }
    return -1;
}

TSBCursor TSBBase::SetCursor(int handle_index, TEditMode& edit_mode)
{
    edit_mode = TEditMode::emHandle;
    switch (handle_index) {
    case 0: case 2: return TSBCursor::SizeNWSE;
    case 1: case 3: return TSBCursor::SizeNESW;
    case 4: case 6: return TSBCursor::SizeNS;
    case 5: case 7: return TSBCursor::SizeWE;
    default: edit_mode = TEditMode::emMove; return TSBCursor::SizeAll;
    }
}

void TSBBase::StartMove()
{
    moveRect_ = localRect_;
    dragging_ = true;
}

void TSBBase::Move(const TPoint& d) { moveRect_ = Shifted(localRect_, d.X, d.Y); }

void TSBBase::EndMove(const TPoint& d_end)
{
    localRect_ = Shifted(localRect_, -d_end.X, -d_end.Y);
    dragging_ = false;
}

void TSBBase::StartHandleDrag() { StartMove(); }

TRect TSBBase::Move_Sides(TRect r, int x, int y, int v)
{
    if (v == 0 || v == 3 || v == 7) r.Left += x;
    if (v == 1 || v == 2 || v == 5) r.Right += x;
    if (v == 0 || v == 1 || v == 4) r.Top += y;
    if (v == 2 || v == 3 || v == 6) r.Bottom += y;
    return r;
}

void TSBBase::HandleDrag(int x_incr, int y_incr, int vtx_index) { moveRect_ = Move_Sides(localRect_, x_incr, y_incr, vtx_index); }

void TSBBase::EndHandleDrag(int x_incr, int y_incr, int vtx_index)
{
    localRect_ = Move_Sides(localRect_, -x_incr, -y_incr, vtx_index);
    dragging_ = false;
}

bool TSBCircle::Hit(const TPoint& pt) const
{
    const double r = std::max((localRect_.Right - localRect_.Left) / 2.0, (localRect_.Bottom - localRect_.Top) / 2.0);
    return std::hypot(pt.X - (localRect_.Left + r), pt.Y - (localRect_.Top + r)) <= r;
}

int TSBCircle::Growth(int x, int y, int v)
{
    bool enlarges = false;
    switch (v) {
    case 0: enlarges = x < 0 || y < 0; break;
    case 1: enlarges = x > 0 || y < 0; break;
    case 2: enlarges = x > 0 || y > 0; break;
    case 3: enlarges = x < 0 || y > 0; break;
    case 4: enlarges = y < 0; break;
    case 5: enlarges = x > 0; break;
    case 6: enlarges = y > 0; break;
    case 7: enlarges = x < 0; break;
    default: break;
    }
    const int a = (std::abs(x) + std::abs(y)) / 2;
    return enlarges ? a : -a;
}

void TSBCircle::HandleDrag(int x_incr, int y_incr, int vtx_index)
{
    moveRect_ = Grown(localRect_, Growth(x_incr, y_incr, vtx_index));
    if (moveRect_.Right - moveRect_.Left < 4)
        moveRect_ = Square_Around((localRect_.Left + localRect_.Right) / 2, (localRect_.Top + localRect_.Bottom) / 2);
}

void TSBCircle::EndHandleDrag(int x_incr, int y_incr, int vtx_index)
{
    // Called with the negated increments: shrinking by a grows the circle by the drag.
    const int a = Growth(x_incr, y_incr, vtx_index);
    localRect_ = {localRect_.Left + a, localRect_.Top + a, localRect_.Right - a, localRect_.Bottom - a};
    if (localRect_.Right - localRect_.Left <= 3)
        localRect_ = Square_Around((localRect_.Left + localRect_.Right) / 2, (localRect_.Top + localRect_.Bottom) / 2);
    dragging_ = false;
}
