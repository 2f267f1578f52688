// The profile line of the profile pages without widgets, on a small project (0-1000 square)
// with the boreholes EX-1 and EX-2: snapped clicks and the saved keys, truncation at the project
// edge, the parallel profiles, the profile table stored and read back (checked with sqlite3, a
// failing insert included), the temporary table and the drawing on a picture.

#include "Frames/Profile_Location.h"

#include "core/Text_Files.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/Frames/Small_Map_Project.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives one TProfile_Location through its public fields and calls, then checks the line it holds,
// the saved settings, the database rows or the pixels. The base fixture opens the project and sets
// its bounds, and only then does m read the project area. A line is made either by two Add_Vertex
// calls or by setting panel directly; new_panel is false between the two clicks and true once the
// line is complete. Saved values are read back through the settings or through a second
// TProfile_Location, so that m's own fields cannot hide a value that was not stored.
class Profile_Location : public Small_Map_Project {
protected:
    void SetUp() override
    {
        Small_Map_Project::SetUp();
        // Has to follow the base SetUp, which sets the bounds to 0-1000. The drawing test calls it
        // again after changing them.
        m.Read_Project_Area();
    }
    // Returns the whole log, which keeps what earlier steps of the same test wrote. A test
    // therefore checks that a message is absent before the step that causes it.
    std::string Logged()
    {
        std::string text;
        Load_Text_String(tmp.dir() + "config/Vantrel_Log.txt", text, true);
        return text;
    }
    // Clicks the two end points in turn.
    void Clicks(double x1, double y1, double x2, double y2, bool snap = false, bool warn = false)
    {
        // Stands for the redraw of the map. It cuts the line to the project as a real redraw
        // would, so a line that crosses the edge is already shortened when the warning is decided.
        const auto plot = [this] { m.Truncate_To_Project(); };
        m.Add_Vertex(x1, y1, snap, warn, dm.get(), plot);
        m.Add_Vertex(x2, y2, snap, warn, dm.get(), plot);
    }

    TProfile_Location m;
};

// Compares the four coordinates separately, in order, so a line with its ends swapped does not
// match. A mismatch is reported with the text in what and the test goes on.
void Expect_Line(const XY_Line_Type& got, const XY_Line_Type& want, const std::string& what)
{
    EXPECT_NEAR(got.x1, want.x1, 1e-9) << what;
    EXPECT_NEAR(got.y1, want.y1, 1e-9) << what;
    EXPECT_NEAR(got.x2, want.x2, 1e-9) << what;
    EXPECT_NEAR(got.y2, want.y2, 1e-9) << what;
}

}  // namespace

TEST_F(Profile_Location, SnappedClicksSaveTheEndPointsAndSwath)
{
    m.Swath = 25;
    m.Truncate = false;
    // EX-1 stands at (100, 200), 5 units from this click, and EX-2 at (500, 800), about 6.4 units
    // from the next one. The empty callback means nothing is redrawn or truncated.
    m.Add_Vertex(104, 197, true, false, dm.get(), {});
    EXPECT_FALSE(m.new_panel);  // the end point is awaited
    m.Add_Vertex(496, 805, true, false, dm.get(), {});
    EXPECT_TRUE(m.new_panel);
    Expect_Line(m.panel, {100, 200, 500, 800}, "snapped to EX-1 and EX-2");
    // Without Snap a click stays where it is.
    m.Add_Vertex(104, 197, false, false, dm.get(), {});
    // The line before was complete, so the previous click started a new one and this click ends
    // it.
    m.Add_Vertex(496, 805, false, false, dm.get(), {});
    Expect_Line(m.panel, {104, 197, 496, 805}, "unsnapped");

    TScript_List lines;
    ASSERT_TRUE(m.Save_Data(&lines));
    EXPECT_EQ(lines.size(), 6u);
    // The defaults passed to these reads differ from the expected values, so a key that was not
    // written fails the check.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PROFILE", "X1", 0), 104);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PROFILE", "Y2", 0), 805);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0), 25);
    EXPECT_FALSE(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", true));
    TProfile_Location again;
    // A fresh object has only the settings to take the end points from.
    again.Read_End_Points();
    Expect_Line(again.panel, {104, 197, 496, 805}, "read back");

    m.Reset();
    Expect_Line(m.panel, {0, 0, 0, 0}, "cleared");
    EXPECT_TRUE(m.new_panel);
    EXPECT_FALSE(m.Use_Table);
}

TEST_F(Profile_Location, TruncationKeepsThePartInsideTheProject)
{
    // The field inside is the result expected from Truncate_To_Project, and outside is what
    // Outside_Project says afterwards. For the line leaving at the north edge, y rises 500 over
    // 1000 in x, so at x = 0 it is 500 + 250 = 750. A line wholly outside gives false and stays as
    // it was; with Truncate off the result is true even though the line still reaches outside.
    struct Case {
        const char* what;
        XY_Line_Type clicked;
        bool truncate;
        bool inside;
        XY_Line_Type kept;
        bool outside;
    } const cases[] = {
        {"inside", {100, 100, 900, 900}, true, true, {100, 100, 900, 900}, false},
        {"on the bounds", {0, 0, 1000, 1000}, true, true, {0, 0, 1000, 1000}, false},
        {"crossing the east edge", {500, 500, 1500, 500}, true, true, {500, 500, 1000, 500}, false},
        {"crossing two edges", {-500, 500, 1500, 500}, true, true, {0, 500, 1000, 500}, false},
        {"leaving at the north edge", {-500, 500, 500, 1000}, true, true, {0, 750, 500, 1000}, false},
        {"wholly outside", {1100, 0, 1200, 500}, true, false, {1100, 0, 1200, 500}, true},
        {"not truncated", {500, 500, 1500, 500}, false, true, {500, 500, 1500, 500}, true},
    };
    for (const Case& c : cases) {
        m.panel = c.clicked;
        m.Truncate = c.truncate;
        // Changes m.panel in place, so the two checks after it see the shortened line.
        EXPECT_EQ(m.Truncate_To_Project(), c.inside) << c.what;
        Expect_Line(m.panel, c.kept, c.what);
        EXPECT_EQ(m.Outside_Project(), c.outside) << c.what;
    }
}

TEST_F(Profile_Location, OnlyAProfileLeftOutsideWarnsOfTruncation)
{
    const std::string warning = "One or more of your points are outside of the Project Dimensions";
    m.Truncate = true;
    // The line is cut to end at x = 1000, so there is nothing left to warn of although warn is
    // true.
    Clicks(500, 500, 1500, 500, false, true);  // clipped while drawn: inside afterwards
    EXPECT_EQ(Logged().find(warning), std::string::npos);
    Clicks(1100, 0, 1200, 500, false, false);  // the map does not warn
    EXPECT_EQ(Logged().find(warning), std::string::npos);
    // No part of this line is inside, so truncation cannot help and the warning is logged. It
    // comes last because the log would keep it for the checks above.
    Clicks(1100, 0, 1200, 500, false, true);
    EXPECT_NE(Logged().find(warning), std::string::npos);
}

TEST_F(Profile_Location, ParallelProfilesStepAlongTheOffsetAzimuth)
{
    m.Truncate = false;
    m.panel = {0, 0, 0, 1000};  // due north
    // With the line due north, a direction of 90 moves it east and -90 west. The maximum is
    // inclusive: 100 and 300 give 100, 200 and 300. The signs of spacing and maximum are dropped,
    // so -100 and -250 give 100 and 200. A zero in either gives no profiles.
    struct Case {
        double direction, spacing, maximum;
        std::vector<double> offsets_east;
    } const cases[] = {
        {90, 100, 50, {100}},  // the first one even beyond the maximum
        {90, 100, 300, {100, 200, 300}},
        {90, -100, -250, {100, 200}},
        {-90, 100, 200, {-100, -200}},
        {90, 0, 50, {}},
        {90, 100, 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<XY_Line_Type> got = m.Parallel_Profiles(c.direction, c.spacing, c.maximum);
        // Stops the test on a wrong count, because the loop below indexes offsets_east by the size
        // of got.
        ASSERT_EQ(got.size(), c.offsets_east.size()) << c.spacing << " " << c.maximum;
        for (size_t i = 0; i < got.size(); ++i)
            Expect_Line(got[i], {c.offsets_east[i], 0, c.offsets_east[i], 1000}, "parallel " + std::to_string(i));
    }
    // Truncated, one that leaves the project is dropped.
    m.Truncate = true;
    m.panel = {850, 0, 850, 1000};
    // The offsets put the lines at x = 950, 1050 and 1150, and only the first is inside the
    // project.
    EXPECT_EQ(m.Parallel_Profiles(90, 100, 300).size(), 1u);
}

TEST_F(Profile_Location, ProfileTableReplacesItsRowInOneTransaction)
{
    REQUIRE_TOOL("sqlite3");
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Line P', 'Profile'), ('Other', 'Profile')");
    const std::string id = Sqlite("SELECT ProjectTablesId FROM ProjectTables WHERE TableName = 'Line P';");
    // A row of another table, which must survive when the row of Line P is replaced.
    Sql("INSERT INTO tProfile (ProjectTablesId, SortOrder, X1, Y1, X2, Y2, Swath) SELECT ProjectTablesId, 1, 9, 9, 9, 9, 1 "
        "FROM ProjectTables WHERE TableName = 'Other'");

    m.panel = {10, 20, 30, 40};
    m.Swath = 5;
    m.Use_Table = true;
    m.Table_Name = "Line P";
    // With Use_Table set, saving also involves the named table. The null list means that no script
    // lines are wanted.
    ASSERT_TRUE(m.Save_Data(nullptr));
    m.panel = {100, 200, 300, 400};
    m.Swath = 50;
    ASSERT_TRUE(m.Store_Profile_Table("Line P"));
    // sqlite3 separates columns with a bar and ends each row with a newline, so this text also
    // proves that there is exactly one row.
    const std::string want = "100.0|200.0|300.0|400.0|50.0\n";
    EXPECT_EQ(Sqlite("SELECT X1, Y1, X2, Y2, Swath FROM tProfile WHERE ProjectTablesId = " + id), want);
    EXPECT_EQ(Sqlite("SELECT COUNT(*) FROM tProfile;"), "2\n");  // the other table keeps its row

    // A failing insert keeps the stored row.
    Sqlite("CREATE TRIGGER refuse BEFORE INSERT ON tProfile BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    m.panel = {1, 2, 3, 4};
    // The dialog has to be announced before the call that opens it; Verify below checks the
    // announced ones. RAISE(ABORT) undoes only the insert itself, so a row deleted earlier in the
    // transaction comes back only by a rollback.
    dialogs.Expect(TDialogKind::dkTask, "Error: Opening the profile swath table \"Line P\"", mrOk);
    EXPECT_FALSE(m.Store_Profile_Table("Line P"));
    EXPECT_EQ(Sqlite("SELECT X1, Y1, X2, Y2, Swath FROM tProfile WHERE ProjectTablesId = " + id), want);
    dialogs.Verify();

    // Read back: end points, and the swath into the settings.
    TProfile_Location read;
    ASSERT_TRUE(read.Load_Profile_Table("Line P"));
    Expect_Line(read.panel, {100, 200, 300, 400}, "loaded");
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0), 50);
}

TEST_F(Profile_Location, MissingTablesFailAndKeepTheEndPoints)
{
    struct Case {
        std::string name;
        const char* message;
    } const cases[] = {
        {"", "No table name - Error: No profile swath table specified."},
        {"Gone", "Table not found - Error: Opening the profile swath table \"Gone\""},
    };
    m.panel = {1, 2, 3, 4};
    for (const Case& c : cases) {
        // Each failing call shows its own message, so one is announced before the load and another
        // before the save.
        dialogs.Expect(TDialogKind::dkTask, c.message, mrOk);
        EXPECT_FALSE(m.Load_Profile_Table(c.name)) << c.name;
        dialogs.Expect(TDialogKind::dkTask, c.message, mrOk);
        m.Use_Table = true;
        m.Table_Name = c.name;
        EXPECT_FALSE(m.Save_Data(nullptr)) << c.name;
        // Neither the failed load nor the failed save may touch the line in memory.
        Expect_Line(m.panel, {1, 2, 3, 4}, c.name);
    }
    dialogs.Verify();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tProfile"), 0);
}

TEST_F(Profile_Location, TemporaryTableCarriesTheProfileBothWays)
{
    m.panel = {1, 2, 3, 4};
    m.Swath = 7;
    std::unique_ptr<TCustomMiscTable> t = m.Items_To_Table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->SourceTableName(), "Temp Profile");

    TProfile_Location other;
    other.Use_Table = true;
    TScript_List lines;
    other.Items_From_Table(*t, &lines);
    // The imported values replace the choice of a stored table, so the switch is turned off.
    EXPECT_FALSE(other.Use_Table);
    Expect_Line(other.panel, {1, 2, 3, 4}, "imported");
    EXPECT_DOUBLE_EQ(other.Swath, 7);
    // The import also writes the settings, not just the fields of the object.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PROFILE", "X2", 0), 3);
    EXPECT_FALSE(lines.empty());

    // An empty table clears the profile.
    TProfile empty;
    // Loads only the definition, so the table has columns but no rows.
    empty.LoadTableDefinition("Empty", nullptr);
    other.Items_From_Table(empty, nullptr);
    Expect_Line(other.panel, {0, 0, 0, 0}, "cleared");
}

TEST_F(Profile_Location, DrawsTheBandOnlyWithASwath)
{
    // One pixel per map unit over a 100 x 100 project, y upwards.
    proj->X.Max = 100;
    proj->Y.Max = 100;
    m.Read_Project_Area();
    // Image rows count downwards, so y is turned over: map y 70 is pixel row 30.
    const TMap_To_Pixel map = [](double x, double y) { return QPointF(x, 100 - y); };
    const auto blank = [] {
        // 101 pixels a side, so that both 0 and 100 fall on the picture.
        QImage i(101, 101, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    };
    // Counts exact colour matches only; a blended shade is not counted.
    const auto count = [](const QImage& i, QRgb c) {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) == c;
        return n;
    };
    const QRgb fuchsia = qRgb(255, 0, 255), yellow = qRgb(255, 255, 0), blue = qRgb(0, 0, 255), lime = qRgb(0, 255, 0),
               red = qRgb(255, 0, 0);
    m.panel = {20, 50, 80, 50};
    m.new_panel = true;

    QImage none = blank();
    m.Swath = 0;
    m.Plot_Items(none, map, 78);
    EXPECT_EQ(none, blank()) << "a swath of 0 draws nothing, not even the line";

    m.Swath = 10;
    QImage band = blank();
    m.Plot_Items(band, map, 78);
    EXPECT_EQ(band.pixel(50, 50), fuchsia);
    EXPECT_GT(count(band, yellow), 0);
    EXPECT_GT(count(band, blue), 0);
    // Pixel row 30 is map y 70, 20 units north of the line and beyond a swath of 10.
    EXPECT_EQ(band.pixel(50, 30), qRgb(255, 255, 255)) << "outside the band";

    // Parallel profiles only when asked for and allowed by the command.
    Write_Opt_Bool(nullptr, "EXTRAS", "MULTIPRO", true);
    Write_Opt_Double(nullptr, "MULTIPRO", "DIRECTION", 90);
    Write_Opt_Double(nullptr, "MULTIPRO", "SPACING", 30);
    // The maximum is below the spacing of 30, yet the first parallel is still drawn. The main line
    // runs east, so a direction of 90, counted clockwise from it, leads south to map y 20, pixel
    // row 80.
    Write_Opt_Double(nullptr, "MULTIPRO", "MAXDIST", 10);
    QImage parallel = blank();
    m.Plot_Items(parallel, map, 78);
    EXPECT_GT(count(parallel, lime), 0);
    EXPECT_EQ(parallel.pixel(50, 80), fuchsia) << "30 units south of the main line";
    QImage refused = blank();
    // The settings still ask for parallels, but command 1 does not allow them.
    m.Plot_Items(refused, map, 1);
    EXPECT_EQ(count(refused, lime), 0);
    Write_Opt_Double(nullptr, "MULTIPRO", "SPACING", 0);
    QImage zero = blank();
    m.Plot_Items(zero, map, 78);
    // Identical pixels show that a spacing of 0 drops the parallels and changes nothing else.
    EXPECT_EQ(zero, band) << "the main profile is still drawn";
    EXPECT_NE(Logged().find("The multi-profile spacing and maximum distance must be greater than 0."), std::string::npos);

    // While the end point is awaited only the start is marked.
    m.new_panel = false;
    QImage start = blank();
    m.Plot_Items(start, map, 78);
    EXPECT_EQ(start.pixel(20, 50), red);
    EXPECT_EQ(count(start, fuchsia), 0);
}
