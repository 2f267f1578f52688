// The geometry of the frameless windows and the layout helpers: sizing zones and cursors, the
// drag and its release, the monitor check, the arrangements, and the grid fits.

#include "settings/Window_Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks layout arithmetic on plain rectangles and strings, with no window, screen or font
// involved. Monitors and work areas are passed in as TRect values whose Right and Bottom lie one
// past the last pixel. Arrange_Windows hands out each place through a callback, and the bounds the
// callback returns decide where the next window goes in the Horizontal case. Width_Of takes the
// place of a font: 7 for each byte, line breaks included, so the expected grid widths are exact.
int Width_Of(const std::string& text) { return static_cast<int>(text.size()) * 7; }

}  // namespace

TEST(WindowLayout, ZonesOfTheSizingBandAndTheirCursors)
{
    const int w = 800, h = 600;
    struct Case {
        int x, y;
        TCorner corner;
        TSizing_Cursor cursor;
    };
    // The outermost pixels 0, w - 1 and h - 1 still belong to a border. The last two rows bound
    // the band from inside: the point 6,6 and the point 794,594 of an 800 x 600 window are already
    // outside it.
    const Case cases[] = {
        {3, 3, cNW, TSizing_Cursor::NW_SE},
        {3, h - 2, cSW, TSizing_Cursor::NE_SW},
        {w - 2, 3, cNE, TSizing_Cursor::NE_SW},
        {w - 2, h - 2, cSE, TSizing_Cursor::NW_SE},
        {3, 300, cWest, TSizing_Cursor::West_East},
        {w - 1, 300, cEast, TSizing_Cursor::West_East},
        {400, 0, cNorth, TSizing_Cursor::North_South},
        {400, h - 1, cSouth, TSizing_Cursor::North_South},
        {6, 6, cNone, TSizing_Cursor::Unchanged},
        {w - 6, h - 6, cNone, TSizing_Cursor::Unchanged},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Corner_At(c.x, c.y, w, h), c.corner) << c.x << "," << c.y;
        EXPECT_EQ(Corner_Cursor(c.corner), c.cursor) << c.x << "," << c.y;
    }
}

TEST(WindowLayout, ADraggedBorderIsReleasedAtLeast640By480)
{
    const TRect start = Rect_Of(100, 100, 800, 600);
    TRect r = start;
    // The last two arguments are the pointer's position. For the east border only x counts: 400
    // less the left edge at 100 gives 300. Released_Bounds then widens to 640 with the left edge
    // kept.
    Drag_Corner(r, cEast, 400, 350);  // 300 wide
    EXPECT_EQ(Released_Bounds(r), Rect_Of(100, 100, 640, 600));
    r = start;
    // 600 less the top at 100 is 500, which is above the minimum of 480 and so stays.
    Drag_Corner(r, cSouth, 0, 600);  // 500 high
    EXPECT_EQ(Released_Bounds(r), Rect_Of(100, 100, 800, 500));
    r = start;
    // A corner moves its own two edges. Right 900 and bottom 700 stay where they were, so the
    // window becomes 750 x 580.
    Drag_Corner(r, cNW, 150, 120);
    EXPECT_EQ(r, (TRect{150, 120, 900, 700}));
    r = start;
    Drag_Corner(r, cNone, 0, 0);
    EXPECT_EQ(r, start);
}

TEST(WindowLayout, AWindowMostlyOffEveryMonitorMovesOntoMonitorZero)
{
    const std::vector<TRect> monitors{Rect_Of(0, 0, 1000, 1000), Rect_Of(1000, 0, 1000, 1000)};
    // 100 x 100 windows over the right edge of the second monitor: 19 and 20 columns inside.
    EXPECT_FALSE(Visible_On_Monitors(Rect_Of(1981, 0, 100, 100), monitors));
    // The limit is inclusive: 20 percent of the window in view is enough, 19 percent is not.
    EXPECT_TRUE(Visible_On_Monitors(Rect_Of(1980, 0, 100, 100), monitors));
    EXPECT_EQ(Move_Into_Work_Area(Rect_Of(-500, -20, 100, 100), monitors[0]), Rect_Of(0, 0, 100, 100));
    // The left edge is pulled back to 1000 - 100 = 900. The top at 900 fits exactly and stays.
    EXPECT_EQ(Move_Into_Work_Area(Rect_Of(2500, 900, 100, 100), monitors[0]), Rect_Of(900, 900, 100, 100));
    // Larger than the area: the right and bottom edges end on the area's.
    EXPECT_EQ(Move_Into_Work_Area(Rect_Of(-50, -50, 1200, 1100), monitors[0]), Rect_Of(-200, -100, 1200, 1100));
    EXPECT_EQ(Limit_Moving_Rect(Rect_Of(-30, -40, 100, 100), Rect_Of(0, 0, 2000, 1000)), Rect_Of(0, 0, 100, 100));
    // While moving, just the left and top are held inside. This window may reach 50 past the right
    // edge and 90 past the bottom.
    EXPECT_EQ(Limit_Moving_Rect(Rect_Of(1950, 990, 100, 100), Rect_Of(0, 0, 2000, 1000)), Rect_Of(1950, 990, 100, 100));
    // The width is cut from 3000 to 2000. The height fits, so it is kept and the top moves up
    // instead: 1000 - 200 = 800.
    EXPECT_EQ(Fit_Rect_To_Desktop(Rect_Of(-10, 900, 3000, 200), Rect_Of(0, 0, 2000, 1000)), Rect_Of(0, 800, 2000, 200));
}

TEST(WindowLayout, ArrangementsOfTheProgramsWindows)
{
    int columns = 0, rows = 0;
    // Each row holds the window count, then columns and rows. Cells may stay free: 5 windows get 3
    // x 2 with one over, 7 get 3 x 3 with two over.
    const int shapes[][3] = {{2, 1, 2}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {6, 3, 2}, {7, 3, 3}, {9, 3, 3}};
    for (const auto& s : shapes) {
        ASSERT_TRUE(Tile_Shape(s[0], columns, rows)) << s[0];
        EXPECT_EQ(columns, s[1]) << s[0];
        EXPECT_EQ(rows, s[2]) << s[0];
    }
    EXPECT_FALSE(Tile_Shape(10, columns, rows));

    const TRect area = Rect_Of(0, 0, 1000, 800);
    std::vector<TRect> placed;
    // Answers with the rectangle it was given, like a window that accepts its new bounds in full.
    auto place = [&](int, const TRect& r) {
        placed.push_back(r);
        return r;
    };
    ASSERT_TRUE(Arrange_Windows(TArrange_Kind::Tile, area, 4, place));
    // Cells are filled row by row, from left to right.
    EXPECT_EQ(placed, (std::vector<TRect>{Rect_Of(0, 0, 500, 400), Rect_Of(500, 0, 500, 400), Rect_Of(0, 400, 500, 400),
                                          Rect_Of(500, 400, 500, 400)}));
    placed.clear();
    EXPECT_FALSE(Arrange_Windows(TArrange_Kind::Tile, area, 10, place));
    EXPECT_TRUE(placed.empty()) << "nothing moves";

    placed.clear();
    ASSERT_TRUE(Arrange_Windows(TArrange_Kind::Cascade, area, 3, place));
    // Each step goes 20 right and 50 down while the right and bottom edges stay at 1000 and 800,
    // so the third window is 960 x 700.
    EXPECT_EQ(placed, (std::vector<TRect>{Rect_Of(0, 0, 1000, 800), Rect_Of(20, 50, 980, 750), Rect_Of(40, 100, 960, 700)}));

    // Horizontal advances by the height each window took (a window kept at least 300 high).
    placed.clear();
    // Four windows share 800, so each is offered 200 but takes 300. The tops become 0, 300, 600
    // and 900, and the last window starts below the area.
    ASSERT_TRUE(Arrange_Windows(TArrange_Kind::Horizontal, area, 4, [&](int, const TRect& r) {
        const TRect took = Rect_Of(r.Left, r.Top, Rect_Width(r), std::max(300, Rect_Height(r)));
        placed.push_back(took);
        return took;
    }));
    EXPECT_EQ(placed[1].Top, 300);
    EXPECT_EQ(placed[3].Top, 900);
    placed.clear();
    ASSERT_TRUE(Arrange_Windows(TArrange_Kind::Vertical, area, 2, place));
    EXPECT_EQ(placed, (std::vector<TRect>{Rect_Of(0, 0, 500, 800), Rect_Of(500, 0, 500, 800)}));

    // Letter case does not matter, and VN has to match as a whole name, since VN2 is left out. A
    // numbered Zb2dFrm does count.
    EXPECT_TRUE(Takes_Part_In_Arrange("vn"));
    EXPECT_TRUE(Takes_Part_In_Arrange("Zb2dFrm_3"));
    EXPECT_TRUE(Takes_Part_In_Arrange("launch_form"));
    EXPECT_FALSE(Takes_Part_In_Arrange("VN2"));
    EXPECT_FALSE(Takes_Part_In_Arrange("Standby_Form"));
}

TEST(WindowLayout, TwoFormsShareOneMonitorOrTakeOneEach)
{
    // Odd sizes show the rounding: 1001 / 2 gives 500 for both halves, and one column at the right
    // stays unused.
    const TRect desktop = Rect_Of(0, 0, 1001, 801);
    TTwo_Forms_Layout l = Two_Forms_Layout(1, 0, desktop, true);
    ASSERT_TRUE(l.Split);
    EXPECT_EQ(l.First, Rect_Of(0, 0, 500, 801));
    EXPECT_EQ(l.Second, Rect_Of(500, 0, 500, 801));
    l = Two_Forms_Layout(1, 0, desktop, false);
    EXPECT_EQ(l.First, Rect_Of(0, 0, 1001, 400));
    EXPECT_EQ(l.Second, Rect_Of(0, 400, 1001, 400));
    // With more than one monitor nothing is split. The second form goes to monitor 1, or to
    // monitor 0 when the first form is already on 1.
    l = Two_Forms_Layout(3, 0, desktop, true);
    EXPECT_FALSE(l.Split);
    EXPECT_EQ(l.Second_Monitor, 1);
    EXPECT_EQ(Two_Forms_Layout(3, 1, desktop, true).Second_Monitor, 0);
}

TEST(WindowLayout, StringGridColumnsAndRowsFitTheirTexts)
{
    // Column 0 short texts, column 1 a long one and line breaks.
    const std::vector<std::vector<std::string>> cells{
        {"a", "b", ""},
        {"x", "two\r\nlines", "\nleading break only"},
        {std::string(300, 'w')},
    };
    // The outer index is the column, the inner one the row. Column 0 needs 7 + 8 = 15 and keeps
    // the 64. Column 1 gets 19 x 7 + 8 = 141. Column 2 would need 2108 and is held at 1000. The
    // height map lists just the rows that differ from 20.
    const TGrid_Fit fit = Fit_String_Grid(cells, Width_Of, 64, 20, 1000);
    EXPECT_EQ(fit.Col_Widths, (std::vector<int>{64, Width_Of("\nleading break only") + 8, 1000}));
    EXPECT_EQ(fit.Row_Heights, (std::map<int, int>{{1, 40}})) << "CR LF doubles the row; a leading break alone does not";

    // The second title measures 84, and its column keeps the 200 it already had, even though that
    // is beyond the limit of 60 that stops the first one.
    const std::vector<int> widths = Fit_DB_Grid({"Id", "A long title"}, {{"12345678", ""}, {"", "x"}}, {20, 200}, Width_Of, 60);
    EXPECT_EQ(widths, (std::vector<int>{60, 200})) << "widened up to the grid's width; never narrowed";
}
