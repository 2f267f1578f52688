#pragma once
// The mouse protocol of the borehole selection map without its window: the map widget passes
// picture-pixel points in, repaints the active shape's rubber band from MoveRect(), and writes
// the world result of a finished drag into the dialog's boxes.

#include "boreholes/Borehole_Map_Shapes.h"
#include "boreholes/Borehole_Map_Space.h"

#include <optional>

// Negative left or top becomes 0; right or bottom past the picture its width or height.
TRect ClampedPixelRect(const TRect& r, int width, int height);
// The world rectangle in pixels with Top above Bottom, so the shape's hit tests hold.
TRect RectanglePixelRect(const TSBMap& map, const Rectangle_Type& world);
// The bounding box of the circle in pixels.
TRect CirclePixelRect(const TSBMap& map, double x_mid, double y_mid, double radius);

enum class TSBShapeKind { Rectangle, Circle };

// A finished drag in world units: the rectangle's four boxes, or the circle's three.
struct TSBShapeResult {
    TSBShapeKind Kind = TSBShapeKind::Rectangle;
    Rectangle_Type Rectangle{};
    TMapCircle Circle{};
};

class TSBMapEditor {
public:
    TSBMapEditor();
    TSBMap& Map() { return map_; }
    const TSBMap& Map() const { return map_; }
    TSBRectangle& Rectangle() { return rect_; }
    TSBCircle& Circle() { return circle_; }

    TEditMode EditMode() const { return mode_; }
    TSBShapeKind Active() const { return active_; }
    const TSBBase& Active_Shape() const;
    // "Edit Rectangle" and "Edit Circle": toggles editing and picks the shape.
    void Toggle_Edit(TSBShapeKind kind);

    // Sets both shapes from the boxes, clamped to the picture.
    void Set_Shapes(const Rectangle_Type& rectangle, double x_mid, double y_mid, double radius);

    void Mouse_Down(const TPoint& pt, bool left_button);
    // The cursor the point asks for (the drag follows while the button is down).
    TSBCursor Mouse_Move(const TPoint& pt, bool& default_cursor);
    // The world result after a move or handle drag.
    std::optional<TSBShapeResult> Mouse_Up(const TPoint& pt);

    static constexpr TPoint HandleSz{6, 6};

private:
    TSBBase& shape();
    enum class TDrag { None, Move, Handle };
    TSBMap map_;
    TSBRectangle rect_;
    TSBCircle circle_;
    TEditMode mode_ = TEditMode::emNone;
    TSBShapeKind active_ = TSBShapeKind::Rectangle;
    bool button_down_ = false;
    TDrag drag_ = TDrag::None;
    int handle_ = -1;
    TPoint start_{};
};
