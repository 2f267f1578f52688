// The map pages' model: the world window, the map/pixel mapping, zooming, snap highlights,
// labels, and the section route's truncation and save.

#include "compilers/common/Index_Map_Model.h"

#include "database/SectionRoute.h"
#include "database/VnDmF.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

// Two steps are tested: the extent grows to take in the collars, and the window then adds its
// margin on each side.
TEST(Index_Map_View, WindowCoversCollarsOutsideTheProjectWithAMargin)
{
    // The collars at X 150 and Y -20 widen the project's area, and its other two sides stay. The
    // one at 1e27 must be left out, or X_Max would jump to that value.
    const TMap_Rect inner = Index_Map_Extent({0, 0, 100, 100}, {{150, 50}, {50, -20}, {1e27, 5}});
    EXPECT_DOUBLE_EQ(inner.X_Max, 150);
    EXPECT_DOUBLE_EQ(inner.Y_Min, -20);
    EXPECT_DOUBLE_EQ(inner.X_Min, 0);
    EXPECT_DOUBLE_EQ(inner.Y_Max, 100);
    const TMap_Rect outer = Index_Map_Window({0, 0, 300, 400});
    // 5 % of a 500 diagonal.
    EXPECT_DOUBLE_EQ(outer.X_Min, -25);
    EXPECT_DOUBLE_EQ(outer.Y_Max, 425);
}

TEST(Index_Map_View, PixelsAndMapPointsMapBothWays)
{
    TIndex_Map_View v;
    v.Outer_Rect = {0, 0, 200, 100};
    // The height would need only half the scale of the width, so the width decides, and the 100
    // units of Y fill just 200 of the 400 pixels.
    v.Compute_Scale(400, 400);
    // The wider axis fits: 200 units over 400 px at 96 ppi.
    EXPECT_DOUBLE_EQ(v.Scale, 200 / (400 / 96.0));
    EXPECT_EQ(v.x_local(0), 0);
    EXPECT_EQ(v.x_local(200), 400);
    // Pixel rows count downwards while map Y grows upwards: Y 0 is the bottom row 400, and Y 100
    // lies 200 pixels above it.
    EXPECT_EQ(v.y_local(0), 400);
    EXPECT_EQ(v.y_local(100), 200);
    EXPECT_DOUBLE_EQ(v.x_global(100), 50);
    EXPECT_DOUBLE_EQ(v.y_global(300), 50);
    for (int px : {0, 17, 399}) EXPECT_EQ(v.x_local(v.x_global(px)), px);
    // A view whose scale was never computed maps every tested point to pixel 0 instead of dividing
    // by a scale of 0.
    TIndex_Map_View none;
    EXPECT_EQ(none.x_local(5), 0);
    EXPECT_EQ(none.y_local(5), 0);
}

TEST(Index_Map_View, ZoomByClickDragAndOverZoom)
{
    TIndex_Map_View v;
    v.Outer_Rect = {0, 0, 100, 100};
    v.Compute_Scale(400, 400);
    TPixel a, b;
    // A click marks a rectangle of half the window around it, here pixels 100 to 300 in both
    // directions, so a click zooms in by a factor of two.
    Single_Point_Zoom({200, 200}, 400, 400, a, b);
    EXPECT_EQ(a.X, 100);
    EXPECT_EQ(b.Y, 300);
    int w = 0, h = 0;
    bool over = true;
    xy_type anchor{};
    // At 0.25 units per pixel, the rectangle's upper left pixel (100,100) is the map point
    // (25,75), returned as the anchor. Its 200 pixels must fill 400, so the image grows to 800.
    ASSERT_TRUE(v.Zoom(a, b, 400, 400, w, h, over, anchor));
    EXPECT_FALSE(over);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 800);
    EXPECT_DOUBLE_EQ(anchor.X, 25);
    EXPECT_DOUBLE_EQ(anchor.Y, 75);
    // A rectangle without width gives no zoom factor and is refused.
    EXPECT_FALSE(v.Zoom({5, 5}, {5, 50}, 400, 400, w, h, over, anchor));
    // A tiny rectangle: the window becomes exactly its map rectangle.
    ASSERT_TRUE(v.Zoom({100, 104}, {104, 100}, 400, 400, w, h, over, anchor));
    EXPECT_TRUE(over);
    EXPECT_EQ(w, 400);
    EXPECT_DOUBLE_EQ(v.Outer_Rect.X_Min, 25);
    EXPECT_DOUBLE_EQ(v.Outer_Rect.X_Max, 26);
    EXPECT_DOUBLE_EQ(v.Outer_Rect.Y_Min, 74);
    EXPECT_DOUBLE_EQ(v.Outer_Rect.Y_Max, 75);
}

TEST(Index_Map_View, SnapHighlightAndLabels)
{
    const std::vector<TPixel> collars{{10, 10}, {30, 10}, {300, 300}};
    EXPECT_EQ(Snap_Highlight(collars, {20, 10}), 1);  // both near: the last
    // 23 pixels away is still within reach, so the limit of 24 is exclusive.
    EXPECT_EQ(Snap_Highlight(collars, {10, 33}), 0);
    EXPECT_EQ(Snap_Highlight(collars, {10, 34}), -1);  // exactly 24 is not closer
    struct Case {
        const char* name;
        int length;
        const char* want;
    } cases[] = {{"MW-0012", 5, "...-0012"}, {"MW-12", 5, "MW-12"}, {"MW-12", 0, "..."}, {"A", 3, "A"}};
    // The length counts the characters kept from the end, without the dots: "MW-0012" is cut to
    // its last five, and a name that fits stays whole.
    for (const Case& c : cases) EXPECT_EQ(Borehole_Label(c.name, c.length), c.want) << c.name << " " << c.length;
}

// A project of 100 by 100 with one collar inside it and one to the east at X 150, so that a route
// between them has to cross the edge.
class Section_Route_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        bh1 = AddBorehole("EX-1", 20, 50, 0, 50);
        bh2 = AddBorehole("EX-2", 150, 50, 0, 50);
        Open();
        proj->X.Min = 0;
        proj->X.Max = 100;
        proj->Y.Min = 0;
        proj->Y.Max = 100;
    }
    int bh1 = 0, bh2 = 0;
};

TEST_F(Section_Route_Env, TruncatingCutsAtTheEdgeAndDropsTheReference)
{
    TVN_Points p(dm.get());
    // The third argument snaps the point to a collar: (21,49) becomes EX-1 at (20,50), and
    // (149,51) becomes EX-2 at (150,50).
    p.Add_Point(21, 49, true);
    p.Add_Point(149, 51, true);
    ASSERT_EQ(p.Reference_Label(1), "EX-2");
    // The route runs level at Y 50, so it is cut at (100,50). That end no longer lies on a collar,
    // so its reference must go; a second call finds nothing to cut and returns false.
    EXPECT_TRUE(Truncate_Route(p, Project_Area(), false, dm.get()));
    EXPECT_DOUBLE_EQ(p.GetItem(1).X, 100);
    EXPECT_DOUBLE_EQ(p.GetItem(1).Y, 50);
    EXPECT_EQ(p.Reference(1).BhId, -1);
    EXPECT_FALSE(Truncate_Route(p, Project_Area(), false, dm.get()));
    // Snapping the cut end moves it to the nearest collar, outside again.
    p.SetItem(1, xy_type{149, 50});
    EXPECT_TRUE(Truncate_Route(p, Project_Area(), true, dm.get()));
    EXPECT_DOUBLE_EQ(p.GetItem(1).X, 150);
}

TEST_F(Section_Route_Env, SaveWritesTheListOrAnExistingTableOnly)
{
    REQUIRE_TOOL("sqlite3");
    TVN_Points p(dm.get());
    p.Add_Point(21, 49, true);
    p.Add_Point(0.1, 80, false);
    TScript_List lines;
    TSection_Route_Save s;
    ASSERT_TRUE(Save_Section_Route(p, s, &lines, dm.get()));
    // The snapped point is saved at its collar's position, and 0.1 is written with enough digits
    // to read back as the same double.
    EXPECT_EQ(Read_Opt_String("SECLOC", "XY_LIST", ""), " 20 50 0.100000000000000006 80");
    EXPECT_EQ(Read_Opt_String("SECLOC", "TABLE_TYPE", ""), "SectionRoute");
    EXPECT_FALSE(lines.empty());

    // A table that does not exist: nothing written, the save fails.
    s.Use_Table = true;
    s.Table_Name = "Missing";
    // A marker value: if the failing save wrote the list before it checked the table, this text
    // would be gone.
    Write_Opt_String(nullptr, "SECLOC", "XY_LIST", " 1 2 3 4");
    EXPECT_FALSE(Save_Section_Route(p, s, nullptr, dm.get()));
    EXPECT_EQ(Read_Opt_String("SECLOC", "XY_LIST", ""), " 1 2 3 4");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ProjectTables"), 0);

    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Route A', 'SectionRoute')");
    s.Table_Name = "Route A";
    ASSERT_TRUE(Save_Section_Route(p, s, nullptr, dm.get()));
    const TProgramResult r =
        RunProgram("sqlite3", {db, "SELECT BhId, BoreholeID, X, Y, SortOrder FROM tSectionRoute ORDER BY SortOrder;"});
    // The snapped point keeps its borehole's id and name, the free one leaves both empty, and
    // SortOrder counts from 1.
    EXPECT_EQ(r.out, std::to_string(bh1) + "|EX-1|20.0|50.0|1.0\n||0.1|80.0|2.0\n") << r.err;

    // An XY Coordinate save into a Section Route name fails: the kinds are apart.
    s.Kind = stkXYCoordinate;
    EXPECT_FALSE(Save_Section_Route(p, s, nullptr, dm.get()));
    // The table type option is written even though the save itself fails.
    EXPECT_EQ(Read_Opt_String("SECLOC", "TABLE_TYPE", ""), "XYCoordinate");
}

TEST(Index_Map_View, SwathBandAndBendMarks)
{
    std::vector<TSwath_Bend> bends;
    // A swath of width 0 has no band, so the polygon comes back empty.
    EXPECT_TRUE(Swath_Polygon_And_Bends({{0, 0}, {100, 0}}, 0, bends).empty());
    const auto straight = Swath_Polygon_And_Bends({{0, 0}, {100, 0}}, 10, bends);
    ASSERT_EQ(straight.size(), 4u);
    EXPECT_TRUE(bends.empty());
    double ymin = 1e9, ymax = -1e9;
    for (const xy_type& p : straight) ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
    // The distance of 10 applies to each side of the line, so the band is 20 wide.
    EXPECT_DOUBLE_EQ(ymax - ymin, 20);

    // A left turn: the mark lies on the right-hand (outer) side of the corner.
    const auto l = Swath_Polygon_And_Bends({{0, 0}, {100, 0}, {100, 100}}, 10, bends);
    ASSERT_EQ(l.size(), 6u);
    ASSERT_EQ(bends.size(), 1u);
    // The wedge starts at the corner and goes around by the incoming edge's offset (100,-10), the
    // outer corner (110,-10) and the outgoing edge's offset (110,0). The points are compared in
    // this order.
    const xy_type want[4] = {{100, 0}, {100, -10}, {110, -10}, {110, 0}};
    ASSERT_EQ(bends[0].Wedge.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bends[0].Wedge[i].X, want[i].X, 1e-9) << i;
        EXPECT_NEAR(bends[0].Wedge[i].Y, want[i].Y, 1e-9) << i;
    }
    // The inner point is where the two left-hand edges of the band meet: X 100 - 10 and Y 0 + 10.
    EXPECT_NEAR(bends[0].Inner.X, 90, 1e-9);
    EXPECT_NEAR(bends[0].Inner.Y, 10, 1e-9);
}
