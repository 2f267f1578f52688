// Caption places of one drawing pass: a caption stays beside its anchor when that is free, moves
// to the first free place inside the view when the legend, an earlier caption or the view's edge
// is in the way, and is left out when nothing around its anchor is free.

#include "Zembra3D/Screen_Layout.h"

#include <gtest/gtest.h>

TEST(Screen_Layout, Captions_Go_To_The_First_Free_Place_Inside_The_View)
{
    const TScreen_Rect text{0, 0, 80, 20};
    const struct {
        const char* name;
        int x, y;
        std::vector<TScreen_Rect> taken;
        bool placed;
        int dx, dy;
    } cases[] = {
        {"free beside its anchor", 100, 100, {}, true, 0, 0},
        {"an earlier caption on it: to the anchor's left", 100, 100, {{100, 100, 80, 20}}, true, -80, 0},
        {"the legend across its line: a line up", 100, 100, {{0, 80, 400, 40}}, true, 0, 20},
        {"out at the right edge: slid back inside", 960, 100, {}, true, -40, 0},
        {"out at the top edge: slid back down", 100, 490, {}, true, 0, -10},
        {"out at the left edge", -30, 100, {}, true, 30, 0},
        {"nothing free around it", 100, 100, {{0, 0, 1000, 500}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScreen_Layout layout;
        layout.Start(1000, 500);
        for (const TScreen_Rect& t : c.taken) layout.Take(t);
        int dx = 7, dy = 7;
        EXPECT_EQ(layout.Place(c.x, c.y, text, dx, dy), c.placed);
        if (!c.placed) {
            EXPECT_TRUE(layout.Captions().empty());
            continue;
        }
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
        ASSERT_EQ(layout.Captions().size(), 1u);
        const TScreen_Rect& at = layout.Captions()[0];
        EXPECT_TRUE(at.Inside(1000, 500));
        for (const TScreen_Rect& t : c.taken) EXPECT_FALSE(at.Overlaps(t));
    }
}

TEST(Screen_Layout, Each_Pass_Starts_Empty_And_A_View_Without_Size_Moves_Nothing)
{
    TScreen_Layout layout;
    int dx = 0, dy = 0;
    layout.Start(200, 100);
    ASSERT_TRUE(layout.Place(10, 10, {0, 0, 50, 20}, dx, dy));
    ASSERT_TRUE(layout.Place(10, 10, {0, 0, 50, 20}, dx, dy));
    EXPECT_NE(dx | dy, 0) << "the second caption on the first moves";
    layout.Start(200, 100);
    EXPECT_TRUE(layout.Captions().empty());
    EXPECT_TRUE(layout.Place(10, 10, {0, 0, 50, 20}, dx, dy));
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    // Drawing into no view (the geometry exports): captions stay where they are.
    layout.Start(0, 0);
    EXPECT_TRUE(layout.Place(5000, 5000, {0, 0, 50, 20}, dx, dy));
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}
