#include "boreholes/Borehole_Map_Editor.h"

#include <algorithm>

TRect ClampedPixelRect(const TRect& r, int width, int height)
{
    return {std::max(0, r.Left), std::max(0, r.Top), std::min(width, r.Right), std::min(height, r.Bottom)};
}

TRect RectanglePixelRect(const TSBMap& map, const Rectangle_Type& world)
{
    Rectangle_Type w{};
    w.Create(world, true);
    return {map.X_Local(w.X_Min), map.Y_Local(w.Y_Max), map.X_Local(w.X_Max), map.Y_Local(w.Y_Min)};
}

TRect CirclePixelRect(const TSBMap& map, double x_mid, double y_mid, double radius)
{
    Rectangle_Type w{};
    w.X_Min = x_mid - radius;
    w.Y_Min = y_mid - radius;
    w.X_Max = x_mid + radius;
    w.Y_Max = y_mid + radius;
    return RectanglePixelRect(map, w);
}

TSBMapEditor::TSBMapEditor() : rect_(&map_), circle_(&map_) {}

TSBBase& TSBMapEditor::shape() { return active_ == TSBShapeKind::Circle ? static_cast<TSBBase&>(circle_) : rect_; }

const TSBBase& TSBMapEditor::Active_Shape() const
{
    return active_ == TSBShapeKind::Circle ? static_cast<const TSBBase&>(circle_) : rect_;
}

void TSBMapEditor::Toggle_Edit(TSBShapeKind kind)
{
    mode_ = mode_ == TEditMode::emNone ? TEditMode::emHandle : TEditMode::emNone;
    active_ = kind;
    button_down_ = false;
    drag_ = TDrag::None;
}

void TSBMapEditor::Set_Shapes(const Rectangle_Type& rectangle, double x_mid, double y_mid, double radius)
{
    const int w = map_.Picture_Width(), h = map_.Picture_Height();
    rect_.SetRect(ClampedPixelRect(RectanglePixelRect(map_, rectangle), w, h));
    circle_.SetRect(ClampedPixelRect(CirclePixelRect(map_, x_mid, y_mid, radius), w, h));
}

void TSBMapEditor::Mouse_Down(const TPoint& pt, bool left_button)
{
    if (mode_ == TEditMode::emNone) return;
    button_down_ = true;
    start_ = pt;
    drag_ = TDrag::None;
    if (!left_button) return;
    TSBBase& s = shape();
    handle_ = s.SizeHit(pt, HandleSz);
    if (handle_ >= 0) {
        TSBBase::SetCursor(handle_, mode_);
        drag_ = TDrag::Handle;
        s.StartHandleDrag();
    } else if (s.Hit(pt)) {
        TSBBase::SetCursor(-1, mode_);
        drag_ = TDrag::Move;
        s.StartMove();
    }
}

TSBCursor TSBMapEditor::Mouse_Move(const TPoint& pt, bool& default_cursor)
{
    default_cursor = false;
    TSBBase& s = shape();
    const TPoint d{pt.X - start_.X, pt.Y - start_.Y};
    if (button_down_ && drag_ == TDrag::Move) {
        s.Move(d);
        return TSBCursor::SizeAll;
    }
    if (button_down_ && drag_ == TDrag::Handle) {
        s.HandleDrag(d.X, d.Y, handle_);
        TEditMode ignored = mode_;
        return TSBBase::SetCursor(handle_, ignored);
    }
    if (mode_ != TEditMode::emNone) {
        TEditMode ignored = mode_;
        const int h = s.SizeHit(pt, HandleSz);
        if (h >= 0) return TSBBase::SetCursor(h, ignored);
        if (s.Hit(pt)) return TSBCursor::SizeAll;
    }
    default_cursor = true;
    return TSBCursor::SizeAll;
}

std::optional<TSBShapeResult> TSBMapEditor::Mouse_Up(const TPoint& pt)
{
    const bool was_down = button_down_;
    const TDrag drag = drag_;
    button_down_ = false;
    drag_ = TDrag::None;
    if (!was_down || drag == TDrag::None) return std::nullopt;
    TSBBase& s = shape();
    const TPoint back{start_.X - pt.X, start_.Y - pt.Y};
    if (drag == TDrag::Move)
        s.EndMove(back);
    else
        s.EndHandleDrag(back.X, back.Y, handle_);
    mode_ = TEditMode::emHandle;
    TSBShapeResult result;
    result.Kind = active_;
    const Rectangle_Type world = map_.GlobalRect(s.GetRect());
    if (active_ == TSBShapeKind::Circle)
        result.Circle = CircleFromRect(world);
    else
        result.Rectangle = world;
    return result;
}
