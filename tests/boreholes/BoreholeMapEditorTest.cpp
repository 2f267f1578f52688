// The selection map's mouse protocol: edits start only in edit mode and on a handle or inside
// the shape, the rubber band follows the mouse, and the finished drag comes back in world units.

#include "boreholes/Borehole_Map_Editor.h"
#include "tests/boreholes/Map_World_Rect.h"

#include <gtest/gtest.h>

namespace {

// 0..1000 x 0..500 on 200 x 100 pixels: the rectangle at {20, 10, 60, 50}, the circle at {80, 30, 120, 70}.
void Place_Shapes(TSBMapEditor& e)
{
    e.Map().Set_Bounds(World(0, 0, 1000, 500));
    e.Map().Set_Picture_Size(200, 100);
    e.Set_Shapes(World(100, 250, 300, 450), 500, 250, 100);
}

}  // namespace

TEST(BoreholeMapEditor, ShapesTakeTheBoxesClamped)
{
    TSBMapEditor e;
    Place_Shapes(e);
    EXPECT_EQ(e.Rectangle().GetRect(), (TRect{20, 10, 60, 50}));
    EXPECT_EQ(e.Circle().GetRect(), (TRect{80, 30, 120, 70}));
    e.Set_Shapes(World(-500, -100, 1200, 300), 0, 0, 2000);
    EXPECT_EQ(e.Rectangle().GetRect(), (TRect{0, 40, 200, 100}));
    EXPECT_EQ(e.Circle().GetRect(), (TRect{0, 0, 200, 100}));
}

TEST(BoreholeMapEditor, DragTable)
{
    struct Case {
        const char* what;
        bool edit;
        TSBShapeKind kind;
        bool left;
        TPoint down, to;
        std::optional<TRect> pixels;   // the rubber band and the final shape
        Rectangle_Type world;           // rectangle result, or the rectangle the circle came from
        TMapCircle circle;
    };
    const Case cases[] = {
        {"not in edit mode", false, TSBShapeKind::Rectangle, true, {40, 30}, {50, 20}, std::nullopt, {}, {}},
        {"right button", true, TSBShapeKind::Rectangle, false, {40, 30}, {50, 20}, std::nullopt, {}, {}},
        {"outside the shape", true, TSBShapeKind::Rectangle, true, {150, 90}, {160, 80}, std::nullopt, {}, {}},
        {"rectangle moved", true, TSBShapeKind::Rectangle, true, {40, 30}, {50, 20}, TRect{30, 0, 70, 40},
         World(150, 300, 350, 500), {}},
        {"rectangle bottom-right dragged", true, TSBShapeKind::Rectangle, true, {60, 50}, {100, 90}, TRect{20, 10, 100, 90},
         World(100, 50, 500, 450), {}},
        {"rectangle moved off the picture is clipped", true, TSBShapeKind::Rectangle, true, {40, 30}, {-100, 30},
         TRect{-120, 10, -80, 50}, World(0, 250, 0, 450), {}},
        {"circle grown", true, TSBShapeKind::Circle, true, {120, 70}, {130, 80}, TRect{70, 20, 130, 80}, {}, {500, 250, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSBMapEditor e;
        Place_Shapes(e);
        if (c.edit) e.Toggle_Edit(c.kind);
        const TRect before = e.Active_Shape().GetRect();
        e.Mouse_Down(c.down, c.left);
        bool plain = false;
        e.Mouse_Move(c.to, plain);
        if (c.pixels) {
            EXPECT_EQ(e.Active_Shape().MoveRect(), *c.pixels);
        }
        const std::optional<TSBShapeResult> r = e.Mouse_Up(c.to);
        ASSERT_EQ(r.has_value(), c.pixels.has_value());
        if (!r) {
            EXPECT_EQ(e.Active_Shape().GetRect(), before);
            continue;
        }
        EXPECT_EQ(e.Active_Shape().GetRect(), *c.pixels);
        EXPECT_EQ(r->Kind, c.kind);
        if (c.kind == TSBShapeKind::Circle) {
            EXPECT_DOUBLE_EQ(r->Circle.X_Midpoint, c.circle.X_Midpoint);
            EXPECT_DOUBLE_EQ(r->Circle.Y_Midpoint, c.circle.Y_Midpoint);
            EXPECT_DOUBLE_EQ(r->Circle.Radius, c.circle.Radius);
        } else {
            EXPECT_DOUBLE_EQ(r->Rectangle.X_Min, c.world.X_Min);
            EXPECT_DOUBLE_EQ(r->Rectangle.Y_Min, c.world.Y_Min);
            EXPECT_DOUBLE_EQ(r->Rectangle.X_Max, c.world.X_Max);
            EXPECT_DOUBLE_EQ(r->Rectangle.Y_Max, c.world.Y_Max);
        }
    }
}

TEST(BoreholeMapEditor, HoverCursorsAndToggle)
{
    TSBMapEditor e;
    Place_Shapes(e);
    bool plain = false;
    e.Mouse_Move({40, 30}, plain);
    EXPECT_TRUE(plain);   // not editing: the default cursor everywhere
    e.Toggle_Edit(TSBShapeKind::Rectangle);
    EXPECT_EQ(e.EditMode(), TEditMode::emHandle);
    EXPECT_EQ(e.Mouse_Move({61, 49}, plain), TSBCursor::SizeNWSE);
    EXPECT_FALSE(plain);
    EXPECT_EQ(e.Mouse_Move({40, 30}, plain), TSBCursor::SizeAll);
    EXPECT_FALSE(plain);
    e.Mouse_Move({150, 90}, plain);
    EXPECT_TRUE(plain);
    e.Toggle_Edit(TSBShapeKind::Rectangle);
    EXPECT_EQ(e.EditMode(), TEditMode::emNone);
}
