// The selection map's pixel sums: a 0..1000 x 0..500 world on a 200 x 100 picture, clipping,
// the control mapping both ways, the circle taken from a rectangle, and bounds of no extent.

#include "boreholes/Borehole_Map_Space.h"
#include "tests/boreholes/Map_World_Rect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TSBMap Map(const Rectangle_Type& bounds, int w, int h)
{
    TSBMap m;
    m.Set_Bounds(bounds);
    m.Set_Picture_Size(w, h);
    return m;
}

}  // namespace

TEST(BoreholeMapSpace, WorldPixelTable)
{
    const TSBMap m = Map(World(0, 0, 1000, 500), 200, 100);
    struct Case { double world; int pixel; bool is_x; };
    const Case cases[] = {
        {250, 50, true},     // 250 / 1000 * 200
        {0, 0, true},
        {1000, 200, true},
        {12.5, 2, true},     // 2.5 rounds to the even neighbour
        {17.5, 4, true},     // 3.5 rounds to the even neighbour
        {125, 75, false},    // rows grow downwards
        {0, 100, false},
        {500, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        EXPECT_EQ(c.is_x ? m.X_Local(c.world) : m.Y_Local(c.world), c.pixel);
    }
    EXPECT_DOUBLE_EQ(m.Y_Global(75), 125);
    EXPECT_DOUBLE_EQ(m.X_Global(50), 250);
    EXPECT_DOUBLE_EQ(m.Y_Global(0), 500);
}

TEST(BoreholeMapSpace, RectanglesBothWays)
{
    const TSBMap m = Map(World(0, 0, 1000, 500), 200, 100);
    struct Case { const char* what; TRect pixels; Rectangle_Type world; };
    const Case cases[] = {
        {"inside", {20, 10, 60, 50}, World(100, 250, 300, 450)},
        {"reversed corners", {60, 50, 20, 10}, World(100, 250, 300, 450)},
        {"past the picture", {-40, -30, 260, 130}, World(0, 0, 1000, 500)},
        {"partly past", {150, 80, 230, 120}, World(750, 0, 1000, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rectangle_Type r = m.GlobalRect(c.pixels);
        EXPECT_DOUBLE_EQ(r.X_Min, c.world.X_Min);
        EXPECT_DOUBLE_EQ(r.Y_Min, c.world.Y_Min);
        EXPECT_DOUBLE_EQ(r.X_Max, c.world.X_Max);
        EXPECT_DOUBLE_EQ(r.Y_Max, c.world.Y_Max);
    }
    // Not normalised: Top comes from Y_Min, so it lies below Bottom on the picture.
    EXPECT_EQ(m.LocalRect(World(100, 250, 300, 450)), (TRect{20, 50, 60, 10}));
}

TEST(BoreholeMapSpace, ControlAndPicturePixels)
{
    // A 200 x 100 picture: in a 400 x 400 control it is limited by the width, in 100 x 25 by the height.
    const TSBMap m = Map(World(0, 0, 1000, 500), 200, 100);
    EXPECT_EQ(m.xy_control(100, 50, 400, 400), (TPoint{200, 100}));
    EXPECT_EQ(m.xy_control(100, 50, 100, 25), (TPoint{25, 12}));  // 12.5 to the even neighbour

    const TRect drawn{50, 20, 250, 120};  // the picture drawn 1:1, offset in a larger control
    struct Case { const char* what; TPoint control; bool in; TPoint picture; };
    const Case cases[] = {
        {"inside", {150, 70}, true, {100, 50}},
        {"top-left corner", {50, 20}, true, {0, 0}},
        {"left of the picture keeps X", {10, 70}, false, {10, 70}},
        {"negative X and Y become 0", {-5, -8}, false, {0, 0}},
        {"right of the picture", {300, 70}, false, {250, 70}},
        {"below the picture", {100, 400}, false, {100, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool in = !c.in;
        EXPECT_EQ(m.xy_picture(c.control.X, c.control.Y, drawn, in), c.picture);
        EXPECT_EQ(in, c.in);
    }
}

TEST(BoreholeMapSpace, ZeroExtentBoundsArePadded)
{
    struct Case { const char* what; Rectangle_Type bounds; Rectangle_Type padded; };
    const Case cases[] = {
        {"one borehole", World(500, 300, 500, 300), World(400, 200, 600, 400)},
        {"a north-south line", World(10, 0, 10, 50), World(-90, 0, 110, 50)},
        {"an east-west line", World(0, 7, 80, 7), World(0, -93, 80, 107)},
        {"reversed, with extent", World(80, 50, 0, 0), World(0, 0, 80, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TSBMap m = Map(c.bounds, 200, 100);
        EXPECT_DOUBLE_EQ(m.Bounds().X_Min, c.padded.X_Min);
        EXPECT_DOUBLE_EQ(m.Bounds().Y_Min, c.padded.Y_Min);
        EXPECT_DOUBLE_EQ(m.Bounds().X_Max, c.padded.X_Max);
        EXPECT_DOUBLE_EQ(m.Bounds().Y_Max, c.padded.Y_Max);
        // Without the padding these are divisions by zero.
        EXPECT_TRUE(std::isfinite(m.X_Global(10)));
        EXPECT_TRUE(std::isfinite(m.Y_Global(10)));
        EXPECT_GE(m.X_Local(c.bounds.X_Min), 0);
        EXPECT_LE(m.Y_Local(c.bounds.Y_Min), 100);
    }
    // The one borehole sits in the middle of the picture.
    const TSBMap one = Map(World(500, 300, 500, 300), 200, 100);
    EXPECT_EQ(one.X_Local(500), 100);
    EXPECT_EQ(one.Y_Local(300), 50);
}

TEST(BoreholeMapSpace, CircleFromRectTable)
{
    struct Case { const char* what; Rectangle_Type world; TMapCircle circle; };
    const Case cases[] = {
        {"wider than high", World(0, 0, 100, 40), {20, 20, 20}},
        {"higher than wide", World(10, 20, 30, 120), {20, 30, 10}},
        {"halves to 2 decimals", World(0, 0, 1.2345, 10), {0.62, 0.62, 0.62}},
        {"a point", World(5, 6, 5, 6), {5, 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TMapCircle got = CircleFromRect(c.world);
        EXPECT_NEAR(got.X_Midpoint, c.circle.X_Midpoint, 1e-9);
        EXPECT_NEAR(got.Y_Midpoint, c.circle.Y_Midpoint, 1e-9);
        EXPECT_NEAR(got.Radius, c.circle.Radius, 1e-9);
    }
}
