// The total-depth check: which dictionary tables count as downhole data, the report lines and
// the depths written for each fix mode, the borehole without data that keeps its depth, and the
// HTML form of the report.

#include "tests/database/DmfTestEnv.h"

#include "database/DictData.h"
#include "database/Total_Depth_Check.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace {

// The tests put boreholes and intervals into a fixture database, run the total-depth check and
// compare the exact report lines, reading TotalDepth back where the write matters. SetUp opens the
// dictionary, publishes it through the global dmDict, adds the one interval type that the rows use
// and then opens the database. The fix mode and the current borehole reach the check through
// stored options, so a test writes those before it calls Run. TearDown clears the global pointer
// before the dictionary closes, so that nothing can follow it into a closed dictionary.
class TotalDepthCheck : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Project_Dictionary(dict, tmp.dir(), dlog);
        dmDict = &dict;
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Page) VALUES (1, 'Gamma', 1, 1)");
        Open();
    }
    void TearDown() override
    {
        dmDict = nullptr;
        dict.CloseDictionary();
        DmfFixture::TearDown();
    }
    // Rows carry IntervalTypeId 1, which SetUp inserts. std::to_string writes six decimals, so
    // finer depths would be rounded.
    void Interval(int bh, double d1, double d2)
    {
        Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(bh) + ", 1, " +
            std::to_string(d1) + ", " + std::to_string(d2) + ", 1)");
    }
    // The scope is 0 for the current borehole, 1 for the enabled ones and 2 for all of them.
    std::vector<std::string> Run(int scope, bool html = false)
    {
        std::vector<std::string> r;
        Check_Total_Depths(*dm, dict, r, scope, html);
        return r;
    }
    // Reads the stored depth itself, so a line that says "changed" is checked apart from the
    // actual write.
    double Td(int bh) { return Scalar("SELECT TotalDepth FROM Location WHERE BhId = " + std::to_string(bh)).AsFloat(); }

    TdmDict dict;
    std::shared_ptr<TRecordingLogger> dlog = std::make_shared<TRecordingLogger>();
};

}  // namespace

TEST_F(TotalDepthCheck, DownholeTablesAreTheDictionarysDepthTablesInNameOrder)
{
    // The three tables are added from the same Interval layout and differ in name and caption, so
    // their columns cannot be what keeps the last two out of the list.
    dict.AddATable("Interval", "UserDepths", "User depths", "", false);
    dict.AddATable("Interval", "SampleTypeList", "Types", "", false);
    dict.AddATable("Interval", "tContour", "Contours", "", false);
    const std::vector<TDownhole_Table> tables = List_Downhole_Tables(dict);
    auto find = [&](const std::string& name) {
        return std::find_if(tables.begin(), tables.end(), [&](const TDownhole_Table& t) { return t.Name == name; });
    };
    // The ASSERT has to precede the dereference, because find gives end() for a missing table.
    ASSERT_NE(find("Interval"), tables.end());
    EXPECT_TRUE(find("Interval")->Interval);
    ASSERT_NE(find("Point"), tables.end());
    // Point holds a single depth, so it takes part with its Interval flag off.
    EXPECT_FALSE(find("Point")->Interval);
    ASSERT_NE(find("UserDepths"), tables.end()) << "a user table with BhId, Depth1 and Depth2 takes part";
    EXPECT_TRUE(find("UserDepths")->Interval);
    for (const char* skipped : {"SampleTypeList", "tContour", "Location", "WellPick", "IntervalType"})
        EXPECT_EQ(find(skipped), tables.end()) << skipped;
    // Names are compared in lower case, so capitals do not affect the expected order.
    EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end(), [](const TDownhole_Table& a, const TDownhole_Table& b) {
        return Lower_Case(a.Name) < Lower_Case(b.Name);
    }));
}

TEST_F(TotalDepthCheck, FixModesDecideWhetherTheDepthIsChanged)
{
    struct Case {
        double data;
        int fix;
        const char* line;
        double td_after;
    };
    // Mode 0 follows the data both ways, mode 1 only deepens, and 2 and the values outside the
    // range (7, -1) leave the depth at 100.
    const Case cases[] = {
        {120, 0, "Borehole 'B-1': Total Depth is set to 100, data extends beyond to 120. - changed to 120", 120},
        {120, 1, "Borehole 'B-1': Total Depth is set to 100, data extends beyond to 120. - changed to 120", 120},
        {120, 2, "Borehole 'B-1': Total Depth is set to 100, data extends beyond to 120. - was not changed.", 100},
        {120, 7, "Borehole 'B-1': Total Depth is set to 100, data extends beyond to 120. - was not changed.", 100},
        {120, -1, "Borehole 'B-1': Total Depth is set to 100, data extends beyond to 120. - was not changed.", 100},
        {80, 0, "Borehole 'B-1': Total Depth is set to 100, data only extends to 80. - changed to 80", 80},
        {80, 1, "Borehole 'B-1': Total Depth is set to 100, data only extends to 80. - was not changed.", 100},
        {80, 2, "Borehole 'B-1': Total Depth is set to 100, data only extends to 80. - was not changed.", 100},
    };
    for (const Case& c : cases) {
        // Each case starts without boreholes, since one left over could add its own report line.
        // Intervals go first because they refer to Location.
        Sql("DELETE FROM Interval; DELETE FROM Location");
        const int bh = AddBorehole("B-1", 0, 0, 10, 100);
        // The data is split in two, for example 0 to 60 and 60 to 120, so the check has to find
        // the deepest base among several rows.
        Interval(bh, 0, c.data / 2);
        Interval(bh, c.data / 2, c.data);
        Write_Opt_Int(nullptr, "DATA_INTEGRITY", "FIXTDD", c.fix);
        const std::vector<std::string> r = Run(2);
        EXPECT_EQ(r, (std::vector<std::string>{"Total Depth Consistency", c.line})) << c.data << " fix " << c.fix;
        EXPECT_DOUBLE_EQ(Td(bh), c.td_after) << c.data << " fix " << c.fix;
    }
}

TEST_F(TotalDepthCheck, BoreholeWithoutDataIsReportedAndKeepsItsDepth)
{
    // Mode 0 would shorten a borehole with shallower data, so it is the mode that shows the
    // exemption for a borehole with no data.
    Write_Opt_Int(nullptr, "DATA_INTEGRITY", "FIXTDD", 0);
    const int empty = AddBorehole("Dry", 0, 0, 10, 55);
    // A depth of 0 without data agrees with an extent of 0, and Full's 30 matches its data, so
    // neither gets a line.
    AddBorehole("Zero", 0, 0, 10, 0);
    const int full = AddBorehole("Full", 0, 0, 10, 30);
    Interval(full, 0, 30);
    EXPECT_EQ(Run(2), (std::vector<std::string>{"Total Depth Consistency",
                                                "Borehole 'Dry': Total Depth is set to 55, data only extends to 0. - was not changed."}));
    EXPECT_DOUBLE_EQ(Td(empty), 55);
}

TEST_F(TotalDepthCheck, ScopesPickTheCurrentEnabledOrEveryBorehole)
{
    // Mode 2 writes nothing, so both depths are still 10 for each following run.
    Write_Opt_Int(nullptr, "DATA_INTEGRITY", "FIXTDD", 2);
    const int a = AddBorehole("A", 0, 0, 10, 10);
    // The last argument adds B as disabled: scope 1 must pass it over, while scope 0 still takes
    // it by name.
    const int b = AddBorehole("B", 0, 0, 10, 10, -1e27, false);
    Interval(a, 0, 20);
    Interval(b, 0, 30);
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "B");
    const std::string la = "Borehole 'A': Total Depth is set to 10, data extends beyond to 20. - was not changed.";
    const std::string lb = "Borehole 'B': Total Depth is set to 10, data extends beyond to 30. - was not changed.";
    EXPECT_EQ(Run(0), (std::vector<std::string>{"Total Depth Consistency", lb}));
    EXPECT_EQ(Run(1), (std::vector<std::string>{"Total Depth Consistency", la}));
    EXPECT_EQ(Run(2), (std::vector<std::string>{"Total Depth Consistency", la, lb}));
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "Nobody");
    // With no borehole of that name nothing is compared, and the closing sentence stands alone
    // without the heading.
    EXPECT_EQ(Run(0), (std::vector<std::string>{"No change was necessary to Total Depth fields."}));
}

TEST_F(TotalDepthCheck, HtmlReportHasItsHeadingAndBreaks)
{
    Write_Opt_Int(nullptr, "DATA_INTEGRITY", "FIXTDD", 1);
    const int a = AddBorehole("A", 0, 0, 10, 10);
    const int b = AddBorehole("B", 0, 0, 10, 50);
    Interval(a, 0, 20);
    Interval(b, 0, 40);
    // The first borehole line ends in two breaks and the last in one.
    EXPECT_EQ(Run(2, true),
              (std::vector<std::string>{"<p><u>Total Depth Consistency</u></p>",
                                        "Borehole 'A': Total Depth is set to 10, data extends beyond to 20. - changed to 20<br><br>",
                                        "Borehole 'B': Total Depth is set to 50, data only extends to 40. - was not changed.<br>"}));
    EXPECT_DOUBLE_EQ(Td(a), 20);
    // A now matches its data at 20 and B is removed, so the second run has nothing to report.
    Sql("DELETE FROM Interval WHERE BhId = " + std::to_string(b) + "; DELETE FROM Location WHERE BhId = " + std::to_string(b));
    EXPECT_EQ(Run(2, true), (std::vector<std::string>{"<p>No change was necessary to Total Depth fields.</p>"}));
}
