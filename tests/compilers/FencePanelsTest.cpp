// Fence panels: the prewired layouts, the refused spacings, the stored text, the XY Pair table
// (one transaction per save) and clipping at the project area.

#include "compilers/common/Fence_Panels.h"

#include "database/VnDmF.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Order counts as well as position: a panel in another place in the list, or with its two ends
// swapped, fails. The sizes are asserted first so that the loop cannot index past the end of the
// shorter list. That assertion leaves this helper only, and the calling test carries on.
void Expect_Panels(const std::vector<XY_Line_Type>& got, const std::vector<XY_Line_Type>& want, const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9) << what << " panel " << i;
        EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9) << what << " panel " << i;
        EXPECT_NEAR(got[i].x2, want[i].x2, 1e-9) << what << " panel " << i;
        EXPECT_NEAR(got[i].y2, want[i].y2, 1e-9) << what << " panel " << i;
    }
}

// Builds four sides for each half width, going west, north, east, south, each side starting where
// the one before ended. Half width 10 around (50, 50) gives a = c = 40 and b = d = 60, so the
// first panel runs from (40, 40) to (40, 60).
std::vector<XY_Line_Type> Rings(const std::vector<double>& half_widths, double cx, double cy)
{
    std::vector<XY_Line_Type> out;
    for (double h : half_widths) {
        const double a = cx - h, b = cx + h, c = cy - h, d = cy + h;
        out.push_back({a, c, a, d});
        out.push_back({a, d, b, d});
        out.push_back({b, d, b, c});
        out.push_back({b, c, a, c});
    }
    return out;
}

}  // namespace

TEST(Fence_Layouts, PanelsOfEachLayout)
{
    // The second area is half as high as it is wide, so a layout that mixed up x and y would give
    // other numbers.
    const TMap_Rect square{0, 0, 100, 100}, wide{0, 0, 100, 50};
    struct Case {
        const char* name;
        TFencePanel layout;
        TMap_Rect area;
        // Holds a flag, a count and a distance. With the flag true the count is used, so {true, 5,
        // 0} asks for five panels; with it false the distance is used, so {false, 0, 40} asks for
        // one every 40.
        TPanel_Spacing spacing;
        std::vector<XY_Line_Type> want;
    };
    // A fixed count includes both edges, so the step is the extent over count - 1: 100 / 4 = 25
    // for five panels, 50 / 2 = 25 for three. The concentric rings start half a distance from the
    // centre and grow by a whole one: 10, 30, 50 for a distance of 20.
    const std::vector<Case> cases = {
        {"N & S borders", fpNSBorders, wide, {}, {{0, 50, 100, 50}, {0, 0, 100, 0}}},
        {"E & W borders", fpEWBorders, wide, {}, {{0, 0, 0, 50}, {100, 0, 100, 50}}},
        {"cross", fpCross, wide, {}, {{0, 25, 100, 25}, {50, 0, 50, 50}}},
        {"diagonals", fpDiagonal, wide, {}, {{0, 0, 100, 50}, {0, 50, 100, 0}}},
        {"N/S fixed 5", fpNS, square, {true, 5, 0},
         {{0, 0, 0, 100}, {25, 0, 25, 100}, {50, 0, 50, 100}, {75, 0, 75, 100}, {100, 0, 100, 100}}},
        // Half a step of allowance past the east edge: 40 spacing reaches 120 on 0..100.
        {"N/S distance 40", fpNS, square, {false, 0, 40}, {{0, 0, 0, 100}, {40, 0, 40, 100}, {80, 0, 80, 100}, {120, 0, 120, 100}}},
        // No allowance past the north edge.
        {"E/W distance 40", fpEW, square, {false, 0, 40}, {{0, 0, 100, 0}, {0, 40, 100, 40}, {0, 80, 100, 80}}},
        {"E/W fixed 3", fpEW, wide, {true, 3, 0}, {{0, 0, 100, 0}, {0, 25, 100, 25}, {0, 50, 100, 50}}},
        {"concentric distance 20", fpConcentric, square, {false, 0, 20}, Rings({10, 30, 50}, 50, 50)},
    };
    for (const Case& c : cases) {
        std::vector<XY_Line_Type> got;
        std::string error;
        ASSERT_TRUE(Fence_Layout_Panels(c.layout, c.area, c.spacing, got, error)) << c.name << ": " << error;
        Expect_Panels(got, c.want, c.name);
    }
}

TEST(Fence_Layouts, DiagonalFamiliesRunAcrossTheirDiagonal)
{
    const TMap_Rect square{0, 0, 100, 100};
    for (TFencePanel layout : {fpNE_SW, fpNW_SE}) {
        std::vector<XY_Line_Type> got;
        std::string error;
        ASSERT_TRUE(Fence_Layout_Panels(layout, square, {true, 3, 0}, got, error)) << error;
        ASSERT_EQ(got.size(), 3u) << layout;
        for (const XY_Line_Type& p : got) {
            // NE/SW lines rise to the right, NW/SE lines fall.
            const double slope = (p.y2 - p.y1) / (p.x2 - p.x1);
            // Swapping a line's ends changes the sign of both differences, so this check does not
            // depend on which end comes first.
            EXPECT_NEAR(slope, layout == fpNE_SW ? 1.0 : -1.0, 1e-9) << layout;
            // The ends may lie up to 0.1 outside the area; the 1e-9 only absorbs rounding.
            for (double v : {p.x1, p.y1, p.x2, p.y2}) {
                EXPECT_GE(v, -0.1 - 1e-9);
                EXPECT_LE(v, 100.1 + 1e-9);
            }
        }
        // The middle line of three passes through the centre.
        const XY_Line_Type m = got[1];
        EXPECT_NEAR((m.x1 + m.x2) / 2, 50, 1e-6);
        EXPECT_NEAR((m.y1 + m.y2) / 2, 50, 1e-6);
    }
}

TEST(Fence_Layouts, SpacingsThatNeverEndAreRefused)
{
    const TMap_Rect square{0, 0, 100, 100}, flat{0, 0, 100, 0};
    struct Case {
        TFencePanel layout;
        TMap_Rect area;
        TPanel_Spacing spacing;
    };
    // Covers a zero or negative distance, a count too small to leave a gap (one panel would divide
    // the width by 1 - 1 = 0), and an area without height.
    const Case cases[] = {
        {fpNS, square, {false, 0, 0}},  {fpEW, square, {false, 0, -5}}, {fpConcentric, square, {false, 0, 0}},
        {fpNE_SW, square, {false, 0, 0}}, {fpNS, square, {true, 1, 0}},  {fpConcentric, square, {true, 0, 0}},
        {fpNW_SE, square, {true, 0, 0}},  {fpEW, flat, {true, 5, 0}},    {fpConcentric, flat, {true, 5, 0}},
    };
    for (const Case& c : cases) {
        // Starts with a panel in the list, so the empty check below proves that a refused call
        // clears what the caller passed in.
        std::vector<XY_Line_Type> got{{1, 1, 2, 2}};
        std::string error;
        EXPECT_FALSE(Fence_Layout_Panels(c.layout, c.area, c.spacing, got, error)) << c.layout;
        EXPECT_TRUE(got.empty());
        EXPECT_FALSE(error.empty());
    }
    // The fixed borders need no spacing.
    std::vector<XY_Line_Type> got;
    std::string error;
    // The same zero distance is refused above for the N/S layout.
    EXPECT_TRUE(Fence_Layout_Panels(fpCross, square, {false, 0, 0}, got, error));
}

TEST(Fence_Layouts, ClippingCutsCrossingPanelsAndDropsOutsideOnes)
{
    int cut = 0, removed = 0;
    // The first panel lies inside and is kept, the second leaves at x = 100 and is shortened to
    // there, the third lies wholly outside. A shortened panel counts as cut and not as removed.
    const auto out = Clip_Panels({{10, 10, 20, 20}, {50, 50, 150, 50}, {200, 200, 300, 300}}, {0, 0, 100, 100}, cut, removed);
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(removed, 1);
    Expect_Panels(out, {{10, 10, 20, 20}, {50, 50, 100, 50}}, "clipped");
}

TEST(Fence_Panels_Text, RoundTripAndStopAtANonNumber)
{
    TVN_Panels p;
    p.LinesFromString(" 0 0 10 0 1.25 2.5 3.75 5", false);
    EXPECT_EQ(p.LinesAsString(), " 0 0 10 0 1.25 2.5 3.75 5");
    // A zero-length panel is never added; a bad token ends the text.
    p.LinesFromString(" 1 1 1 1 0 0 5 5 7 x 8 9 1 2 3 4", false);
    // The zero-length 1 1 1 1 is skipped and 0 0 5 5 is kept. Reading ends at the x, so the
    // numbers after it form no panel. The two panels of the earlier text are gone too, as new text
    // replaces the list.
    Expect_Panels(p.Items(), {{0, 0, 5, 5}}, "stopped");
    // 18 significant digits.
    p.LinesFromString(" 0.1 0 1 1", false);
    // The double nearest to 0.1 is slightly larger, which shows at 18 digits; whole numbers get no
    // trailing zeros.
    EXPECT_EQ(p.LinesAsString(), " 0.100000000000000006 0 1 1");
}

class Fence_Table_Env : public DmfFixture {
protected:
    // Reads the table through the sqlite3 program, so a save is checked without relying on the
    // class's own loading. Each row is a line with bars between the columns, in SortOrder; no rows
    // give an empty string.
    std::string Rows(const std::string& name)
    {
        const TProgramResult r = RunProgram(
            "sqlite3", {db, "SELECT X1, Y1, X2, Y2 FROM tXYPair JOIN ProjectTables USING (ProjectTablesId) WHERE TableName = '" +
                                name + "' AND TableType = 'XYPair' ORDER BY SortOrder;"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
};

TEST_F(Fence_Table_Env, SaveReplacesRowsInOneTransaction)
{
    REQUIRE_TOOL("sqlite3");
    Open();
    TVN_Panels p(dm.get());
    p.Add_Panel(0, 0, 10, 0, false);
    p.Add_Panel(5, 5, 6, 7, false);
    ASSERT_TRUE(p.Save_Table("North"));
    EXPECT_EQ(Rows("North"), "0.0|0.0|10.0|0.0\n5.0|5.0|6.0|7.0\n");

    // A failing insert leaves the stored panels as they were.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON tXYPair WHEN NEW.X1 = 666 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    TVN_Panels bad(dm.get());
    bad.Add_Panel(1, 1, 2, 2, false);
    // The first panel passes the trigger and this one aborts. Without a rollback the table would
    // hold 1, 1, 2, 2 or nothing in place of the old rows.
    bad.Add_Panel(666, 0, 667, 0, false);
    EXPECT_ANY_THROW(bad.Save_Table("North"));
    EXPECT_EQ(Rows("North"), "0.0|0.0|10.0|0.0\n5.0|5.0|6.0|7.0\n");

    // Saving no panels deletes the rows.
    TVN_Panels none(dm.get());
    ASSERT_TRUE(none.Save_Table("North"));
    EXPECT_EQ(Rows("North"), "");

    TVN_Panels back(dm.get());
    // The table was emptied just above, so the two panels are stored again before they are loaded.
    p.Save_Table("North");
    ASSERT_TRUE(back.Load_Table("North", false));
    EXPECT_EQ(back.LinesAsString(), p.LinesAsString());
    // A missing table is an error and changes nothing.
    dialogs.Expect(TDialogKind::dkTask, "Error: Opening the fence verticies table \"Nowhere\"", mrOk);
    EXPECT_FALSE(back.Load_Table("Nowhere", false));
    // Still the two panels loaded from North: the failed load did not clear the list.
    EXPECT_EQ(back.Count(), 2);
}

TEST_F(Fence_Table_Env, SnappedEndsAndTheScratchTable)
{
    AddBorehole("EX-1", 10, 10, 0, 50);
    AddBorehole("EX-2", 90, 10, 0, 50);
    Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
    Open();
    TVN_Panels p(dm.get());
    // Both ends on one borehole: nothing is added.
    EXPECT_FALSE(p.Add_Panel(8, 8, 12, 11, true));
    // The first end moves from (8, 8) to EX-1 at (10, 10), the second from (88, 12) to EX-2 at
    // (90, 10).
    EXPECT_TRUE(p.Add_Panel(8, 8, 88, 12, true));
    // Finding exactly one panel also shows that the refused call left nothing behind.
    Expect_Panels(p.Items(), {{10, 10, 90, 10}}, "snapped");
    p.Save_Fence_Table();
    TVN_Panels back(dm.get());
    // A second object reads what the first one saved, so the panels must have gone through the
    // database.
    back.Load_Fence_Table(false);
    Expect_Panels(back.Items(), p.Items(), "scratch");
}
