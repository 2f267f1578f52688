// The section route: its XY_LIST text, its two project tables and its borehole references.

#include "database/SectionRoute.h"

#include "platform/ClientDataSet.h"
#include "platform/Field.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

namespace {

// Checks a route of vertices, each paired with an optional borehole reference, as it passes
// through text, datasets and project tables. The plain tests work on routes in memory; the fixture
// tests add any boreholes first, call Open, and then build routes on the opened module. What one
// route writes is loaded into a second, fresh route and compared there, so nothing left over in
// the first can hide a loss. Raw SQL counts look at the tables directly. Points_Of copies the
// vertices into a vector so that whole routes compare with one equality.
std::vector<xy_type> Points_Of(const TVN_Points& r) { return std::vector<xy_type>(r.begin(), r.end()); }

}  // namespace

// Words are taken two at a time, and a pair with an unreadable half is dropped whole. In "1 2 3 y
// 5 6 7" the pairs are 1 2, then 3 y, which is lost, then 5 6, and the 7 has no partner. A pair
// holding -1e27 ends the reading, so the 5 6 behind it is not taken. A repeat is dropped only
// directly after its equal: 10 20 may come back later in the route.
TEST(SectionRouteText, SkipsBadPairsAndStopsAtNoData)
{
    struct Case {
        const char* text;
        std::vector<xy_type> points;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"1 2 3", {{1, 2}}},
        {"1 2 x 4 5 6", {{1, 2}, {5, 6}}},
        {"1 2 3 y 5 6 7", {{1, 2}, {5, 6}}},
        {" 1 2 3 -1e27 5 6", {{1, 2}}},
        {" 10 20 10 20 30 40 10 20", {{10, 20}, {30, 40}, {10, 20}}},
        {" \"1,000.5\" 2e3", {{1000.5, 2000}}},
        {"\t7 8", {{7, 8}}},
    };
    for (const Case& c : cases) {
        TVN_Points r;
        r.PointsFromString(c.text, false);
        const std::vector<xy_type> got = Points_Of(r);
        // The sizes must agree before the loop, which indexes both vectors by the size of the
        // first.
        ASSERT_EQ(got.size(), c.points.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].X, c.points[i].X) << c.text;
            EXPECT_EQ(got[i].Y, c.points[i].Y) << c.text;
        }
        // Vertices read from text get a reference entry too, since both lists are read by the same
        // index.
        EXPECT_EQ(r.Reference_Count(), r.Count()) << c.text;
    }
    EXPECT_EQ(Parse_XY_List("1 2 x 4 5 6").size(), 2u);
}

TEST(SectionRouteText, SnappingWithoutADatabaseLeavesTheVerticesAsTheyAre)
{
    // The global module is set to null only around the parsing, and put back before the first
    // assertion, because a failing ASSERT_EQ leaves the test at once and later tests would find it
    // null.
    Tdmf* const program_module = dmf;
    dmf = nullptr;
    TVN_Points r;
    r.PointsFromString(" 500100 4400100 500350 4400180", true);
    dmf = program_module;
    ASSERT_EQ(r.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(r.Reference_Label(i), "");
}

TEST(SectionRouteText, DatasetRowsCarryTheReferencesTheColumnsAllow)
{
    // Three kinds of vertex: a named borehole, no reference at all, and a reference with id 0 and
    // no name. The last two must stay distinct: no reference is written as a null BhId, id 0 as 0,
    // and an empty name as null in both.
    TVN_Points r;
    r.Add_Referenced_Point(1, 2, 7, "EX-7");
    r.Add_Point(3, 4, false);
    r.Add_Referenced_Point(5, 6, 0, "");
    TClientDataSet full;
    full.FieldDefs().Add("BhId", ftInteger);
    full.FieldDefs().Add("BoreholeID", ftWideString, 40);
    full.FieldDefs().Add("X", ftFloat);
    full.FieldDefs().Add("Y", ftFloat);
    full.CreateDataSet();
    r.Save_To_Dataset(full);
    ASSERT_EQ(full.RecordCount(), 3);
    full.First();
    EXPECT_EQ(full.FieldByName("BhId").AsInteger(), 7);
    full.Next();
    EXPECT_TRUE(full.FieldByName("BhId").IsNull());
    EXPECT_TRUE(full.FieldByName("BoreholeID").IsNull());
    full.Next();
    EXPECT_EQ(full.FieldByName("BhId").AsInteger(), 0);
    EXPECT_TRUE(full.FieldByName("BoreholeID").IsNull());

    TVN_Points back;
    back.Load_From_Dataset(full, false);
    EXPECT_EQ(Points_Of(back), Points_Of(r));
    EXPECT_EQ(back.Reference_Label(0), "EX-7");
    // A null BhId comes back as -1, the mark of a vertex without a reference, while a stored 0
    // stays 0.
    EXPECT_EQ(back.Reference(1).BhId, -1);
    EXPECT_EQ(back.Reference(2).BhId, 0);

    TClientDataSet bare;
    bare.FieldDefs().Add("X", ftFloat);
    bare.FieldDefs().Add("Y", ftFloat);
    bare.CreateDataSet();
    // A dataset without the two reference columns still takes every vertex; the references are
    // left out and nothing is thrown.
    r.Save_To_Dataset(bare);
    EXPECT_EQ(bare.RecordCount(), 3);
    bare.Last();
    EXPECT_EQ(bare.FieldByName("X").AsFloat(), 5);
}

TEST(SectionRouteText, WritesEighteenDigitsThatReadBackUnchanged)
{
    TVN_Points r;
    EXPECT_EQ(r.PointsAsString(), "");
    r.Add_Point(1000.5, 2000, false);
    r.Add_Point(1500, 2500.25, false);
    EXPECT_EQ(r.PointsAsString(), " 1000.5 2000 1500 2500.25");

    // Neither 0.1 nor 1/3 has an exact binary form, so too few digits would show up here. The
    // comparisons below are exact on purpose; a tolerance would hide a lost digit.
    TVN_Points odd;
    odd.Add_Point(0.1, 1.0 / 3.0, false);
    odd.Add_Point(-123456789.123456789, 6.02e23, false);
    TVN_Points back;
    back.PointsFromString(odd.PointsAsString(), false);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetItem(0).X, 0.1);
    EXPECT_EQ(back.GetItem(0).Y, 1.0 / 3.0);
    EXPECT_EQ(back.GetItem(1).X, -123456789.123456789);
    EXPECT_EQ(back.GetItem(1).Y, 6.02e23);
}

TEST(SectionRouteText, RepeatsAndReferencesStayInStep)
{
    TVN_Points r;
    EXPECT_TRUE(r.Add_Point(10, 20, false));
    // A vertex 5e-8 away from the last one counts as a repeat: it is refused with false and no
    // reference is added for it either, which is why the count below is 2 and not 3.
    EXPECT_FALSE(r.Add_Point(10 + 5e-8, 20, false));
    EXPECT_TRUE(r.Add_Referenced_Point(30, 40, 12, "B-12"));
    EXPECT_EQ(r.Count(), 2);
    EXPECT_EQ(r.Reference_Label(0), "");
    EXPECT_EQ(r.Reference_Label(1), "B-12");
    // An index past the end gives an empty label instead of an error.
    EXPECT_EQ(r.Reference_Label(7), "");
    // Clearing drops only the reference; the vertex stays, so DeleteLast below still takes the
    // count from 2 to 1.
    r.Clear_Reference(1);
    EXPECT_EQ(r.Reference(1).BhId, -1);
    r.DeleteLast();
    EXPECT_EQ(r.Count(), 1);
    EXPECT_EQ(r.Reference_Count(), 1);
    r.Clear();
    r.DeleteLast();  // empty: nothing to do
    EXPECT_EQ(r.Count(), 0);
}

class SectionRouteDb : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Metres throughout, so that coordinates are stored with the same numbers the tests
        // compare.
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
    }
};

TEST_F(SectionRouteDb, TablesRoundTripWithOrderAndReferences)
{
    const int b1 = AddBorehole("EX-1", 100, 200, 10, 50);
    const int b2 = AddBorehole("EX-2", 300, 400, 10, 50);
    Open();
    TVN_Points r(dm.get());
    r.Add_Referenced_Point(100, 200, b1, "EX-1");
    r.Add_Point(150, 250, false);
    // The id is given without a name, to be looked up on loading.
    r.Add_Referenced_Point(300, 400, b2, "");
    r.Add_Point(-5.5, 1e7, false);
    ASSERT_TRUE(r.Save_SectionRouteTable("Line A"));
    ASSERT_TRUE(r.Save_XYTable("Line A"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tSectionRoute WHERE BhId IS NULL"), 2);
    // SortOrder counts from 1, so the third vertex has 3.
    EXPECT_EQ(Count("SELECT SortOrder FROM tSectionRoute WHERE X = 300"), 3);

    // Rows stored out of order read back in SortOrder.
    Sql("UPDATE tSectionRoute SET SortOrder = 10 - SortOrder");
    // The update turns the orders 1, 2, 3, 4 into 9, 8, 7, 6, so the route comes back reversed:
    // the vertex at -5.5 is first, and the one on b1 is last.
    TVN_Points back(dm.get());
    ASSERT_TRUE(back.Load_SectionRouteTable("Line A"));
    EXPECT_EQ(back.TableName, "Line A");
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.GetItem(0).X, -5.5);
    EXPECT_EQ(back.GetItem(3).X, 100);
    EXPECT_EQ(back.Reference(2).BhId, -1);
    EXPECT_EQ(back.Reference(3).BhId, b1);
    // A null name is filled from the borehole.
    EXPECT_EQ(back.Reference(1).BhId, b2);
    EXPECT_EQ(back.Reference(1).BoreholeID, "EX-2");
    EXPECT_EQ(back.Reference(1).Status, "");

    // The coordinate table was not touched by the update and keeps the original order. It carries
    // no references: vertex 0 was saved with b1 and returns with -1.
    TVN_Points xy(dm.get());
    ASSERT_TRUE(xy.Load_XYTable("Line A", false));
    ASSERT_EQ(xy.Count(), 4);
    EXPECT_EQ(xy.GetItem(3).Y, 1e7);
    EXPECT_EQ(xy.Reference(0).BhId, -1);

    TVN_Points text;
    text.PointsFromString(r.PointsAsString(), false);
    EXPECT_EQ(text.Count(), 4);

    // An empty route empties its table and no other.
    TVN_Points none(dm.get());
    ASSERT_TRUE(none.Save_SectionRouteTable("Line A"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tSectionRoute"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tXYCoordinate"), 4);
}

TEST_F(SectionRouteDb, FailedInsertKeepsTheOldRoute)
{
    Open();
    TVN_Points r(dm.get());
    r.Add_Point(1, 2, false);
    r.Add_Point(3, 4, false);
    ASSERT_TRUE(r.Save_SectionRouteTable("Line B"));
    ASSERT_TRUE(r.Save_XYTable("Line B"));
    Sql("CREATE TRIGGER fail_r BEFORE INSERT ON tSectionRoute WHEN NEW.X = 666 BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER fail_x BEFORE INSERT ON tXYCoordinate WHEN NEW.X = 666 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    TVN_Points bad(dm.get());
    bad.Add_Point(5, 6, false);
    // The trigger lets the first vertex in and refuses this one, so the failure comes in the
    // middle of the save. The old rows survive only if the whole replacement is undone, including
    // the row with X = 5.
    bad.Add_Point(666, 7, false);
    EXPECT_ANY_THROW(bad.Save_SectionRouteTable("Line B"));
    EXPECT_ANY_THROW(bad.Save_XYTable("Line B"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tSectionRoute WHERE X IN (1, 3)"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tSectionRoute"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tXYCoordinate"), 2);
    // The exception must not leave the transaction open, or the next save would start inside it.
    EXPECT_FALSE(dm->dmConnection.InTransaction());
}

TEST_F(SectionRouteDb, ValidationFollowsRenamesAndFlagsDisabledMovedAndMissing)
{
    const int renamed = AddBorehole("NEW-NAME", 100, 200, 10, 50);
    const int disabled = AddBorehole("OFF", 500, 500, 10, 50, -1e27, false);
    Open();
    TVN_Points r(dm.get());
    r.Add_Referenced_Point(100, 200, renamed, "OLD-NAME");
    // Disabled and also 10 off in X, so this one vertex gives two warnings.
    r.Add_Referenced_Point(510, 500, disabled, "OFF");
    r.Add_Referenced_Point(9, 9, 9999, "GONE");
    r.Add_Point(1, 1, false);
    // The old entry must be gone afterwards: the list is replaced, not extended.
    std::vector<std::string> warnings{"stale"};
    r.Validate_References(warnings);
    EXPECT_EQ(r.Reference(0).BhId, renamed);
    EXPECT_EQ(r.Reference(0).BoreholeID, "NEW-NAME");
    EXPECT_EQ(r.Reference(0).Status, "");
    EXPECT_EQ(r.Reference_Label(1), "OFF (disabled)");
    EXPECT_EQ(r.Reference(2).Status, "missing");
    ASSERT_EQ(warnings.size(), 3u);
    // Messages number the vertices from 1, so index 1 is vertex 2. The renamed borehole and the
    // vertex without a reference give no warning.
    EXPECT_EQ(warnings[0], "Vertex 2 references disabled borehole \"OFF\".");
    EXPECT_EQ(warnings[1], "Vertex 2 coordinates no longer match borehole \"OFF\".");
    EXPECT_EQ(warnings[2], "Vertex 3 references missing borehole \"GONE\".");
    // Validation reports the mismatch but does not move the vertex to the borehole's 500.
    EXPECT_EQ(r.GetItem(1).X, 510);
}

TEST_F(SectionRouteDb, SnappedClicksNearOneBoreholeGiveOneVertex)
{
    const int id = AddBorehole("EX-1", 100, 200, 10, 50);
    AddBorehole("EX-2", 900, 900, 10, 50);
    Open();
    TVN_Points r(dm.get());
    EXPECT_TRUE(r.Add_Point(101, 199, true));
    // Both clicks lie within about 4 of EX-1 and snap to 100, 200. The second then equals the last
    // vertex and is refused as a repeat, although the clicked positions differ.
    EXPECT_FALSE(r.Add_Point(98, 203, true));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_DOUBLE_EQ(r.GetItem(0).X, 100);
    EXPECT_DOUBLE_EQ(r.GetItem(0).Y, 200);
    EXPECT_EQ(r.Reference(0).BhId, id);
    EXPECT_EQ(r.Reference(0).BoreholeID, "EX-1");
}
