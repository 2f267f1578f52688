// The selection map's shapes in picture pixels: which handle a point takes, hits on the
// rectangle and the circle, cursors, and the drag protocol ending where the rubber band was.

#include "boreholes/Borehole_Map_Shapes.h"
#include "boreholes/Borehole_Map_Space.h"

#include <gtest/gtest.h>

namespace {

const TRect Box{20, 10, 60, 50};
const TPoint Handle{6, 6};

}  // namespace

TEST(BoreholeMapShapes, SizeHitTable)
{
    TSBMap map;
    TSBRectangle shape(&map);
    shape.SetRect(Box);
    struct Case { const char* what; TPoint pt; int handle; };
    const Case cases[] = {
        {"top-left corner", {22, 12}, 0},
        {"corner wins over both its edges", {25, 15}, 0},
        {"top-right", {58, 12}, 1},
        {"bottom-right", {61, 49}, 2},
        {"bottom-left", {19, 52}, 3},
        {"top edge", {40, 8}, 4},
        {"right edge", {62, 30}, 5},
        {"bottom edge", {40, 53}, 6},
        {"left edge", {18, 30}, 7},
        {"top edge's extension past the right end", {100, 11}, 4},
        {"inside, away from the edges", {40, 30}, -1},
        {"seven pixels below the top", {40, 17}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shape.SizeHit(c.pt, Handle), c.handle);
    }
}

TEST(BoreholeMapShapes, HitTable)
{
    TSBMap map;
    TSBRectangle rect(&map);
    TSBCircle circle(&map);
    struct Case { const char* what; TRect r; TPoint pt; bool rect_hit; bool circle_hit; };
    const Case cases[] = {
        {"centre", Box, {40, 30}, true, true},
        {"top-left corner", Box, {20, 10}, true, false},
        {"right edge", Box, {60, 30}, false, true},
        {"bottom edge", Box, {40, 50}, false, true},
        {"just inside the bottom-right", Box, {59, 49}, true, false},
        {"circle of a wide box reaches below it", {0, 0, 40, 20}, {20, 35}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rect.SetRect(c.r);
        circle.SetRect(c.r);
        EXPECT_EQ(rect.Hit(c.pt), c.rect_hit);
        EXPECT_EQ(circle.Hit(c.pt), c.circle_hit);
    }
}

TEST(BoreholeMapShapes, CursorTable)
{
    struct Case { int handle; TSBCursor cursor; TEditMode mode; };
    const Case cases[] = {
        {0, TSBCursor::SizeNWSE, TEditMode::emHandle}, {2, TSBCursor::SizeNWSE, TEditMode::emHandle},
        {1, TSBCursor::SizeNESW, TEditMode::emHandle}, {3, TSBCursor::SizeNESW, TEditMode::emHandle},
        {4, TSBCursor::SizeNS, TEditMode::emHandle},   {6, TSBCursor::SizeNS, TEditMode::emHandle},
        {5, TSBCursor::SizeWE, TEditMode::emHandle},   {7, TSBCursor::SizeWE, TEditMode::emHandle},
        {-1, TSBCursor::SizeAll, TEditMode::emMove},   {8, TSBCursor::SizeAll, TEditMode::emMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        TEditMode mode = TEditMode::emNone;
        EXPECT_EQ(TSBBase::SetCursor(c.handle, mode), c.cursor);
        EXPECT_EQ(mode, c.mode);
    }
}

// The caller passes current - start while dragging and start - current at the end.
TEST(BoreholeMapShapes, DragEndsWhereTheRubberBandWas)
{
    TSBMap map;
    struct Case { const char* what; bool circle; int handle; TPoint d; TRect band; };
    const Case cases[] = {
        {"rectangle moved", false, -1, {7, -3}, {27, 7, 67, 47}},
        {"rectangle top-left dragged", false, 0, {-5, 4}, {15, 14, 60, 50}},
        {"rectangle right edge dragged", false, 5, {9, 20}, {20, 10, 69, 50}},
        {"rectangle bottom edge dragged", false, 6, {9, 20}, {20, 10, 60, 70}},
        {"circle moved", true, -1, {-4, 2}, {16, 12, 56, 52}},
        {"circle grown at bottom-right", true, 2, {6, 4}, {15, 5, 65, 55}},
        {"circle shrunk at the left edge", true, 7, {6, 4}, {25, 15, 55, 45}},
        {"circle dragged inward past its centre", true, 2, {-30, -30}, {38, 28, 42, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSBRectangle rect(&map);
        TSBCircle circle(&map);
        TSBBase& shape = c.circle ? static_cast<TSBBase&>(circle) : rect;
        shape.SetRect(Box);
        const TPoint back{-c.d.X, -c.d.Y};
        if (c.handle < 0) {
            shape.StartMove();
            EXPECT_EQ(shape.MoveRect(), Box);
            shape.Move(c.d);
            EXPECT_EQ(shape.MoveRect(), c.band);
            shape.EndMove(back);
        } else {
            shape.StartHandleDrag();
            shape.HandleDrag(c.d.X, c.d.Y, c.handle);
            EXPECT_EQ(shape.MoveRect(), c.band);
            shape.EndHandleDrag(back.X, back.Y, c.handle);
        }
        EXPECT_FALSE(shape.Dragging());
        EXPECT_EQ(shape.GetRect(), c.band);
    }
}
