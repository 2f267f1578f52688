// The index map: profile traverses with their labels and parallel families, the section route
// with its swath and automatic label offsets, fence panels, the profile location table, and the
// swath polygon of a bent route.

#include "compilers/common/LocMap_Compiler.h"
#include "core/Geometry_Shapes.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbText.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Project database fixture for the index map: it fixes units and extent, writes the label options
// and captures the log, so tests can compare exact messages and coordinates.
class LocMap_Env : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        Extent_3000_By_4000();
        // Current_Logger is a global about to point at a member of this fixture. The previous
        // logger is kept so that TearDown can restore it before that member is gone.
        old_logger = Current_Logger;
        Current_Logger = &lines;
        Write_Opt_Bool(nullptr, "INDEX_MAP", "LABEL_ENDPOINTS", true);
        Write_Opt_Double(nullptr, "INDEX_MAP", "LABEL_SIZE", 2);
        Write_Opt_Double(nullptr, "INDEX_MAP", "LABEL_OFFSET", 1);
    }
    // Opening the database loads its own dimensions.
    void Extent_3000_By_4000()
    {
        // The diagonal of this extent is the root of 3000² + 4000², which is 5000. A label size of
        // 2 thus becomes 100 map units and an offset of 1 becomes 50.
        proj->X.Min = 0, proj->X.Max = 3000;
        proj->Y.Min = 0, proj->Y.Max = 4000;
    }
    void TearDown() override
    {
        Current_Logger = old_logger;
        DmfFixture::TearDown();
    }
    // The items of the layer named Layer.
    static std::vector<TZbBase*> On_Layer(Zb2D_Object& Map, const std::string& Layer)
    {
        std::vector<TZbBase*> out;
        // The result keeps the order of the items in the map. The profile test relies on that when
        // it takes labels 2i and 2i + 1 as the pair of line i.
        for (int i = 0; i < Map.GetCount(); ++i) {
            TZbBase* item = Map.Items(i);
            if (!item) continue;
            // Items refer to their layer by ID, not by position, so the ID is looked up first. A
            // negative index means the header has no such layer, and the item is left out.
            const int at = Map.Header().Layers.IndexOfID(item->LayerID());
            TZbLayer* l = at < 0 ? nullptr : Map.Header().Layers[at];
            if (l && l->Name == Layer) out.push_back(item);
        }
        return out;
    }
    static std::vector<TZbText*> Texts(Zb2D_Object& Map)
    {
        std::vector<TZbText*> out;
        for (int i = 0; i < Map.GetCount(); ++i)
            if (auto* t = dynamic_cast<TZbText*>(Map.Items(i))) out.push_back(t);
        return out;
    }
    TLines_Logger lines;
    ILogger* old_logger = nullptr;
};

void Expect_Point(const xy_type& got, double x, double y, const std::string& what)
{
    EXPECT_NEAR(got.X, x, 1e-6) << what;
    EXPECT_NEAR(got.Y, y, 1e-6) << what;
}

}  // namespace

TEST_F(LocMap_Env, ProfileTraversesAndParallelFamilies)
{
    Write_Opt_Int(nullptr, "MULTIPRO", "START", 1);
    Write_Opt_String(nullptr, "MULTIPRO", "PREFIX", "P");
    // 90 from the profile's east azimuth: each member steps south.
    Write_Opt_Double(nullptr, "MULTIPRO", "DIRECTION", 90);
    // The field drawn is the result expected from Process, not whether lines appear: a traverse
    // wholly outside succeeds with an empty member_y, while a zero spacing or distance fails. A
    // max_distance of 300 at a spacing of 100 gives 300 / 100 + 1 = 4 members.
    struct Case {
        const char* what;
        bool family, truncate;
        double spacing, x1, y1, x2, y2;
        // In the truncation cases the first line is at 150 and the second at 50. The next would
        // fall at -50, below the extent, so both settings of truncate expect the same two lines.
        std::vector<double> member_y;  // Y of each line drawn, in order
        bool drawn = true;
        double max_distance = 300;
    } cases[] = {
        {"one profile", false, true, 100, 1000, 1000, 2000, 1000, {1000}},
        {"crossing the edge, drawn whole", false, true, 100, -500, 1000, 1000, 1000, {1000}},
        {"wholly outside", false, true, 100, -500, -500, -100, -100, {}},
        {"family P1 to P4", true, true, 100, 1000, 1000, 2000, 1000, {1000, 900, 800, 700}},
        {"negative spacing steps by its size", true, true, -100, 1000, 1000, 2000, 1000, {1000, 900, 800, 700}},
        {"truncated at the first member outside", true, true, 100, 1000, 150, 2000, 150, {150, 50}},
        {"untruncated members outside draw nothing", true, false, 100, 1000, 150, 2000, 150, {150, 50}},
        {"zero spacing refused", true, true, 0, 1000, 1000, 2000, 1000, {}, false},
        // The profile family takes MAXDIST by its size; the map must draw the same members.
        {"negative maximum distance steps by its size", true, true, -100, 1000, 1000, 2000, 1000, {1000, 900, 800, 700},
         true, -300},
        {"zero maximum distance refused", true, true, 100, 1000, 1000, 2000, 1000, {}, false, 0},
    };
    for (const Case& k : cases) {
        // Options stay set from one pass to the next, so the whole set a case depends on is
        // written again.
        Write_Opt_Bool(nullptr, "EXTRAS", "MULTIPRO", k.family);
        Write_Opt_Bool(nullptr, "LOG_PROFILE", "TRUNCATE", k.truncate);
        Write_Opt_Double(nullptr, "MULTIPRO", "SPACING", k.spacing);
        Write_Opt_Double(nullptr, "MULTIPRO", "MAXDIST", k.max_distance);
        Write_Opt_Double(nullptr, "PROFILE", "X1", k.x1);
        Write_Opt_Double(nullptr, "PROFILE", "Y1", k.y1);
        Write_Opt_Double(nullptr, "PROFILE", "X2", k.x2);
        Write_Opt_Double(nullptr, "PROFILE", "Y2", k.y2);
        Write_Opt_String(nullptr, "PROFILE_OPTIONS", "LEFT_LABEL", "A");
        Write_Opt_String(nullptr, "PROFILE_OPTIONS", "RIGHT_LABEL", "B");
        lines.Lines.clear();
        Zb2D_Object map(zbMap);
        // The options must be written before this line, because the compiler already loads its
        // location in the constructor; the location table test reads p1 without calling Process.
        TLocMap_Compiler c(mtProfile);
        c.Zb2D = &map;
        ASSERT_EQ(c.Process(), k.drawn) << k.what;
        if (!k.drawn)
            EXPECT_TRUE(lines.Has("Warning: The multi-profile spacing and maximum distance must be greater than 0."))
                << k.what;
        const std::vector<TZbBase*> drawn = On_Layer(map, "Traverse.Line");
        ASSERT_EQ(drawn.size(), k.member_y.size()) << k.what;
        const std::vector<TZbBase*> labels = On_Layer(map, "Traverse.End Points");
        ASSERT_EQ(labels.size(), 2 * drawn.size()) << k.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const std::string what = std::string(k.what) + " " + std::to_string(i);
            Expect_Point(drawn[i]->GetVertex(0), k.x1, k.member_y[i], what);
            Expect_Point(drawn[i]->GetVertex(1), k.x2, k.member_y[i], what);
            auto* left = dynamic_cast<TZbText*>(labels[2 * i]);
            auto* right = dynamic_cast<TZbText*>(labels[2 * i + 1]);
            ASSERT_TRUE(left && right) << what;
            // Family names come from PREFIX and START, so the third member is P3 on the left and
            // P3' on the right. LEFT_LABEL and RIGHT_LABEL are set as well but apply to the single
            // profile.
            const std::string name = k.family ? "P" + std::to_string(i + 1) : "A";
            EXPECT_EQ(left->fText, name) << what;
            EXPECT_EQ(right->fText, k.family ? name + "'" : "B") << what;
            // 2 % and 1 % of the 5000 diagonal; the labels sit on the right of travel (south).
            EXPECT_DOUBLE_EQ(left->Size(), 100) << what;
            Expect_Point(left->GetVertex(0), k.x1, k.member_y[i] - 50, what);
            Expect_Point(right->GetVertex(0), k.x2, k.member_y[i] - 50, what);
        }
    }
}

TEST_F(LocMap_Env, SectionRouteSwathLabelsAndFencePanels)
{
    Open();
    // The route steps east, north, east, then south. Its first and last legs differ in direction,
    // which tells an offset taken from the leg from a fixed one.
    Sql("INSERT INTO Section (SectionId, X, Y) VALUES (1, 0, 0), (2, 1000, 0), (3, 1000, 1000), (4, 2000, 1000), (5, 2000, 0);"
        "INSERT INTO Fence (X1, Y1, X2, Y2) VALUES (0, 0, 10, 10), (10, 10, 20, 0), (20, 0, 30, 30)");
    // Open has replaced the fixture's extent, and the label positions expected below need the 5000
    // diagonal again.
    Extent_3000_By_4000();
    Write_Opt_Bool(nullptr, "INDEX_MAP", "LABEL_AUTO_OFFSET", true);
    Write_Opt_Bool(nullptr, "INDEX_MAP", "SHOW_PROFILE_SWATH", true);
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", 10);
    Write_Opt_Int(nullptr, "LOCMAP", "SWATH_FILL_TYPE", 1);
    Write_Opt_Int(nullptr, "LOCMAP", "SWATH_COLOR", 255);
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "LEFT_LABEL", "S");
    Write_Opt_String(nullptr, "PROFILE_OPTIONS", "RIGHT_LABEL", "S'");
    Zb2D_Object map(zbMap);
    TLocMap_Compiler c(mtSection);
    c.Zb2D = &map;
    ASSERT_TRUE(c.Process());
    ASSERT_EQ(map.GetCount(), 4);  // swath, route, two labels
    EXPECT_EQ(map.Items(0)->ClassName(), "TZbPolyfill");
    // The outline has two points per route vertex, one on either side: 5 * 2 = 10.
    EXPECT_EQ(map.Items(0)->Count(), 10);
    ASSERT_EQ(map.Items(1)->ClassName(), "TZbPolyline");
    ASSERT_EQ(map.Items(1)->Count(), 5);
    Expect_Point(map.Items(1)->GetVertex(3), 2000, 1000, "route");
    const std::vector<TZbText*> texts = Texts(map);
    ASSERT_EQ(texts.size(), 2u);
    // Right of the first leg (east) is south; right of the last leg (south) is west.
    EXPECT_EQ(texts[0]->fText, "S");
    Expect_Point(texts[0]->GetVertex(0), 0, -50, "start label");
    EXPECT_EQ(texts[1]->fText, "S'");
    Expect_Point(texts[1]->GetVertex(0), 1950, 0, "end label");

    Zb2D_Object fence(zbMap);
    TLocMap_Compiler f(mtFence);
    f.Zb2D = &fence;
    ASSERT_TRUE(f.Process());
    ASSERT_EQ(fence.GetCount(), 3);
    // Panels stay separate lines even where one ends at the start of the next, unlike the section
    // route, which becomes one polyline.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fence.Items(i)->ClassName(), "TZbLine") << i;
    Expect_Point(fence.Items(2)->GetVertex(1), 30, 30, "third panel");
}

TEST_F(LocMap_Env, ProfileLocationTable)
{
    // The row with SortOrder 2 goes in first, so reading by insertion order would give 9, 9
    // instead of 100, 200. Both rows refer to ProjectTablesId 1, which has to be Lines; Empty gets
    // no rows.
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Lines', 'Profile'), ('Empty', 'Profile');"
        "INSERT INTO tProfile (ProjectTablesId, SortOrder, X1, Y1, X2, Y2, Swath) VALUES (1, 2, 9, 9, 9, 9, 1), "
        "(1, 1, 100, 200, 300, 400, 25)");
    Open();
    Write_Opt_Bool(nullptr, "PROFILE_LOC", "USE_TABLE", true);
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", 5);
    Write_Opt_String(nullptr, "PROFILE_LOC", "TABLE_NAME", "Lines");
    {
        TLocMap_Compiler c(mtProfile);
        EXPECT_TRUE(c.Can_Process);
        Expect_Point(c.p1, 100, 200, "p1");
        Expect_Point(c.p2, 300, 400, "p2");
        // The compiler keeps the 5 set beforehand, whereas the row's swath of 25 ends up in the
        // CLIP_DISTANCE option.
        EXPECT_EQ(c.Swath, 5);
        EXPECT_EQ(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0), 25);
    }
    Write_Opt_String(nullptr, "PROFILE_LOC", "TABLE_NAME", "Empty");
    TLocMap_Compiler c(mtProfile);
    // A table without rows is already detected in the constructor. Process must then return false
    // and leave the diagram empty.
    EXPECT_FALSE(c.Can_Process);
    Zb2D_Object map(zbMap);
    c.Zb2D = &map;
    EXPECT_FALSE(c.Process());
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_TRUE(lines.Has("Error: The profile location table \"Empty\" does not contain any endpoints."));
}

TEST(Swath_Polygon, BentRouteHasMitredCorners)
{
    const std::vector<xy_type> route = {{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 0}};
    // The outline follows the right side of travel and returns along the left. Where the route
    // turns from east to north at (1000, 0), the right-hand point is (1010, -10) and the left-hand
    // one (990, 10), so both sides stay 10 from both legs.
    const std::vector<xy_type> want = {{0, -10},    {1010, -10},  {1010, 990}, {1990, 990}, {1990, 0},
                                       {2010, 0},   {2010, 1010}, {990, 1010}, {990, 10},   {0, 10}};
    const std::vector<xy_type> got = Polyline_Swath_Polygon(route, 10);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) Expect_Point(got[i], want[i].X, want[i].Y, std::to_string(i));
    // A negligible width, like a route of one vertex, gives no polygon instead of a degenerate
    // one.
    EXPECT_TRUE(Polyline_Swath_Polygon(route, 1e-8).empty());
    EXPECT_TRUE(Polyline_Swath_Polygon({{0, 0}}, 10).empty());
}
