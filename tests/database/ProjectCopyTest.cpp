// A new project filled from another one: the copier on fixture projects made from the master
// dictionary, checked with the sqlite3 program.

#include "tests/database/DbTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "database/ProjectCopy.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "settings/ui/Devavu.h"
#include "settings/Logger.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Answers the copier's abort question from a plain flag, so a test can cancel a run by setting
// Abort before it starts. Everything else is inherited, which is why the same object can still be
// searched with Has for recorded lines.
class TAbortingLogger : public TRecordingLogger {
public:
    bool GetAborted() override { return Abort; }
    bool Abort = false;
};

class ProjectCopy : public ::testing::Test {
protected:
    // The order matters: a missing sqlite3 program is found before any program-wide state is
    // changed, and the logger is in place before the dictionary is used.
    void SetUp() override
    {
        REQUIRE_OUTSIDE(Sqlite3(":memory:", "SELECT 1").exitCode == 0, "the sqlite3 program", "sqlite3");
        Set_Dialog_Batch_Mode(true);
        Create_Devavu(Master_Folder() + "rock.err", tmp.dir() + "Vantrel_Log.txt");
        // The program-wide logger is now a pointer into this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        Set_Current_Logger(&log);
        master.Configure(Master_Folder(), tmp.dir(), std::make_shared<TRecordingLogger>());
        master.OpenDictionary(Master_Folder(), nullptr, false, false);
        // The SQLite script is produced once per test and kept, so the dictionary can be closed
        // again; New_Project replays the same text for each project it makes.
        master.CreateNewDatabaseScript("Fixture", script, mkSQLite);
        master.CloseDictionary();
    }
    // Undoes the program-wide settings made in SetUp, so that the next test in the same process
    // does not inherit batch mode or a logger that no longer exists.
    void TearDown() override
    {
        Set_Current_Logger(nullptr);
        Free_Devavu();
        Set_Dialog_Batch_Mode(false);
    }

    // A project folder with a current, empty database.
    std::string New_Project(const std::string& name)
    {
        // The trailing slash is required, because Db and the other path expressions append to the
        // folder directly.
        const std::string folder = tmp.dir() + name + "/";
        fs::create_directories(folder + "System");
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(Db(folder));
        EXPECT_TRUE(master.ExecuteDDLScript(c, script, true));
        // Closed before returning, because from here on the sqlite3 program and the copier open
        // the same file on their own.
        c.Close();
        // The stream is a temporary, so the settings file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(folder + "System/Project.ini") << "[CONNPARAMS]\nDriverID=SQLite\nDatabase=" << Db(folder) << "\n";
        return folder;
    }
    // The database is named after its folder: for a folder ending in "New/" the result ends in
    // "New/New.sqlite".
    static std::string Db(const std::string& folder) { return folder + TProjectData_Name(folder) + ".sqlite"; }
    // The separator is removed first because the filename of a path ending in a slash is empty,
    // which would leave the database named just ".sqlite".
    static std::string TProjectData_Name(const std::string& folder) { return fs::path(Exclude_Trailing_Separator(folder)).filename().string(); }
    // ASSERT_EQ leaves only this helper, not the test that called it. After a failed statement the
    // test goes on, with the failure already recorded.
    void Sql(const std::string& folder, const std::string& sql)
    {
        const TShellResult r = Sqlite3(Db(folder), sql);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    // The exit code is not checked here. A failing query usually shows up as empty text that does
    // not match the expected value.
    std::string Query(const std::string& folder, const std::string& sql) { return Trim(Sqlite3(Db(folder), sql).out); }

    // The template: three boreholes (one disabled) with interval, lithology and fracture data,
    // a page layout, a fault and a contour support table.
    std::string Template()
    {
        const std::string src = New_Project("Template");
        // The keys are written out (boreholes 10, 20 and 30, type 5 for Gold, page 7), so that a
        // test can tell a newly assigned key from a copied one and follow each child row to its
        // parent. The order values 3, 0, NULL, 7 and 0 of the five interval types drive the
        // renumbering checks.
        Sql(src,
            "INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('General', 'Version', '45');"
            "INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Units', 'Output Units', 'XY_UTM_Meters');"
            "INSERT INTO ProjectDesc (ProjName, ProjDesc) VALUES ('Template', 'A template');"
            "INSERT INTO Location (BhId, Name, Easting, Northing, Elevation, Enabled) VALUES (10, 'B1', 1, 2, 100, 1);"
            "INSERT INTO Location (BhId, Name, Easting, Northing, Elevation, Enabled) VALUES (20, 'B2', 3, 4, 110, 1);"
            "INSERT INTO Location (BhId, Name, Easting, Northing, Elevation, Enabled) VALUES (30, 'B3', 5, 6, 120, 0);"
            "INSERT INTO BoreholeManagerPage (BoreholeManagerPageId, PageKind, Caption, SortOrder, Visible) VALUES (7, 1, 'Assays', 1, 1);"
            "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, RangeChecking, Visible, Page, BMPageOrder) VALUES (5, 'Gold', 3, 0, 1, 7, 2);"
            "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, RangeChecking, Visible) VALUES (6, 'Silver', 0, 0, 1);"
            "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, RangeChecking, Visible) VALUES (8, 'Copper', NULL, 0, 1);"
            "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, RangeChecking, Visible) VALUES (9, 'Zinc', 7, 0, 1);"
            "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, RangeChecking, Visible) VALUES (11, 'Lead', 0, 0, 1);"
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value, X1) VALUES (10, 5, 0, 1, 1.5, 99);"
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (10, 6, 1, 2, 2.5);"
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (20, 5, 0, 10, 3.5);"
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (30, 5, 0, 10, 4.5);"
            "INSERT INTO LithType (LithTypeId, Name, ShowInLegend, GValue) VALUES (4, 'Sand', 1, 1);"
            "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (10, 0, 5, 4);"
            "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) VALUES (20, 0, 6, 4);"
            "INSERT INTO Fracture (BhId, Depth, Azimuth) VALUES (20, 3, 45);"
            "INSERT INTO Fault (FaultId, Name, Enabled, Is2D) VALUES (3, 'F1', 1, 0);"
            "INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) VALUES (3, 1, 10, 20);"
            "INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) VALUES (3, 2, 11, 21);"
            "INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (12, 'Levels', 'Contour');"
            "INSERT INTO tContour (ProjectTablesId, SortOrder, Level) VALUES (12, 1, 100);"
            "INSERT INTO tContour (ProjectTablesId, SortOrder, Level) VALUES (12, 2, 200);");
        return src;
    }
    // The schema and all rows as SQL text; comparing two dumps reveals any change to a project's
    // content.
    std::string Dump(const std::string& folder) { return Sqlite3(Db(folder), ".dump").out; }

    // Only the template and the XY units are set, the latter matching the template's stored output
    // units. All other choices keep their defaults, with which disabled boreholes are copied too.
    TProjectCopyChoices Choices(const std::string& src)
    {
        TProjectCopyChoices c;
        c.Template = Exclude_Trailing_Separator(src);
        c.Units.XY_Units = XY_UTM_Meters;
        return c;
    }
    // The connection is configured but not opened here; the copier opens it and must have closed
    // it on return. Since the database tests copy through this helper, that is also checked after
    // a failing table and after an abort.
    void Copy(const std::string& dst, const TProjectCopyChoices& c)
    {
        TFDConnection target;
        target.Params().SetDriverID("SQLite");
        target.Params().SetDatabase(Db(dst));
        Copy_Project_Data(dst, target, c);
        EXPECT_FALSE(target.Connected()) << "the copier closes the new project's connection";
    }

    // Declared first and so destroyed last: the folder outlives the dictionary object that was
    // configured with it.
    TempFolder tmp;
    TAbortingLogger log;
    TdmDict master;
    std::string script;
};

}  // namespace

TEST_F(ProjectCopy, ANewProjectReceivesTheTemplatesBoreholesDataAndProjectTables)
{
    const std::string src = Template();
    const std::string dst = New_Project("New");
    // A type the new project already has keeps its row and key.
    Sql(dst, "INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, RangeChecking, Visible) VALUES (40, 'GOLD', 1, 0, 1);");
    // Taken before the copy and compared at the end, so that even a small write to the template
    // would fail the test.
    const std::string before = Dump(src);

    Copy(dst, Choices(src));

    EXPECT_EQ(Query(dst, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Query(dst, "SELECT group_concat(Name, ',') FROM (SELECT Name FROM Location ORDER BY Name)"), "B1,B2,B3");
    // Since boreholes get new keys, every child row must be translated to them. The joins below
    // would lose rows if one still carried 10, 20 or 30.
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Location WHERE BhId IN (10, 20, 30)"), "0") << "fresh keys";
    // Inner joins drop rows with dangling keys, so four results mean that all four intervals found
    // both their borehole and their type. The template's Gold rows come out under GOLD, the row
    // the project already had.
    EXPECT_EQ(Query(dst, "SELECT group_concat(l.Name || ':' || t.Name || ':' || i.Value, ',') FROM "
                         "(SELECT * FROM Interval ORDER BY Value) i JOIN Location l ON l.BhId = i.BhId "
                         "JOIN IntervalType t ON t.IntervalTypeId = i.IntervalTypeId"),
              "B1:GOLD:1.5,B1:Silver:2.5,B2:GOLD:3.5,B3:GOLD:4.5");
    // LIKE ignores the case of ASCII letters in SQLite, so a second row named Gold would be
    // counted as well.
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM IntervalType WHERE Name LIKE 'gold'"), "1");
    EXPECT_EQ(Query(dst, "SELECT X1 FROM Interval WHERE Value = 1.5"), "99.0") << "coordinates kept outside an upgrade";
    // The source's GOLD row is not copied, so its order value does not count.
    EXPECT_EQ(Query(dst, "SELECT group_concat(Name || '=' || CAST(SortOrder AS INT), ',') FROM "
                         "(SELECT * FROM IntervalType WHERE Name <> 'GOLD' ORDER BY IntervalTypeId)"),
              "Silver=1,Copper=2,Zinc=7,Lead=8");
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Lithology y JOIN LithType t ON t.LithTypeId = y.LithTypeId WHERE t.Name = 'Sand'"), "2");
    EXPECT_EQ(Query(dst, "SELECT l.Name || ':' || f.Azimuth FROM Fracture f JOIN Location l ON l.BhId = f.BhId"), "B2:45.0");
    EXPECT_EQ(Query(dst, "SELECT ProjName || ':' || ProjDesc FROM ProjectDesc"), "Template:A template");
    EXPECT_EQ(Query(dst, "SELECT Value FROM ProjectInfo WHERE Category = 'Units' AND Item = 'Output Units'"), "XY_UTM_Meters");
    // The page layout follows the type by name.
    EXPECT_EQ(Query(dst, "SELECT p.Caption || ':' || t.BMPageOrder FROM IntervalType t JOIN BoreholeManagerPage p "
                         "ON p.BoreholeManagerPageId = t.Page WHERE t.Name = 'GOLD'"),
              "Assays:2.0");
    // Both points of the fault must carry the fault's new key to survive this join.
    EXPECT_EQ(Query(dst, "SELECT group_concat(f.Name || ':' || p.X, ',') FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId"),
              "F1:10.0,F1:11.0");
    EXPECT_EQ(Query(dst, "SELECT group_concat(t.TableName || ':' || c.Level, ',') FROM tContour c JOIN ProjectTables t "
                         "ON t.ProjectTablesId = c.ProjectTablesId"),
              "Levels:100.0,Levels:200.0");
    EXPECT_TRUE(log.Has("Copying data completed: "));
    EXPECT_TRUE(log.Has("Copying data took: "));
    EXPECT_EQ(Dump(src), before) << "the template is not changed";
}

TEST_F(ProjectCopy, EnabledOnlyLeavesDisabledBoreholesAndTheirRowsBehind)
{
    const std::string src = Template();
    const std::string dst = New_Project("New");
    TProjectCopyChoices c = Choices(src);
    c.EnabledOnly = true;
    // Only interval data is chosen, so the other borehole tables and their type tables must stay
    // empty.
    c.ToCopy = Copy_Item_Bit(cdiIData);
    Copy(dst, c);
    EXPECT_EQ(Query(dst, "SELECT group_concat(Name, ',') FROM (SELECT Name FROM Location ORDER BY Name)"), "B1,B2");
    // The template has four intervals, and the one of the disabled B3 is left out.
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Interval"), "3");
    // Order values 3, 0, null, 7, 0 in source order.
    EXPECT_EQ(Query(dst, "SELECT group_concat(Name || '=' || CAST(SortOrder AS INT), ',') FROM "
                         "(SELECT * FROM IntervalType ORDER BY IntervalTypeId)"),
              "Gold=3,Silver=4,Copper=5,Zinc=7,Lead=8");
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Lithology"), "0") << "lithology was not chosen";
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM LithType"), "0");
}

TEST_F(ProjectCopy, AFailingTableIsRolledBackAndTheRestIsCopied)
{
    const std::string src = Template();
    const std::string dst = New_Project("New");
    // The third interval row fails: the rows before it must not stay.
    Sql(dst, "CREATE TRIGGER Refuse BEFORE INSERT ON Interval WHEN NEW.Value > 3 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string before = Dump(src);
    Copy(dst, Choices(src));
    EXPECT_EQ(Query(dst, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Interval"), "0");
    // The failure is confined to its own table: lithology and the contour table still arrive
    // complete.
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Lithology"), "2");
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM tContour"), "2");
    EXPECT_EQ(Dump(src), before);
}

TEST_F(ProjectCopy, AnAbortedCopyWritesNoBoreholeData)
{
    const std::string src = Template();
    const std::string dst = New_Project("New");
    // Set before the copy starts, so the first time the copier asks, it is told to stop. The copy
    // still has to return normally and close its connection.
    log.Abort = true;
    Copy(dst, Choices(src));
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Interval"), "0");
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Fracture"), "0");
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM IntervalType"), "0");
}

TEST_F(ProjectCopy, AnOldTemplateIsCopiedInUpgradeMode)
{
    const std::string src = Template();
    // Lowering the stored version from 45 to 12 selects upgrade mode. The added columns are ones
    // the new project's Location table does not have, with values on B1 and B2 to convert.
    Sql(src, "UPDATE ProjectInfo SET Value = '12' WHERE Category = 'General' AND Item = 'Version';"
             "ALTER TABLE Location ADD COLUMN Legal NVARCHAR(100);"
             "ALTER TABLE Location ADD COLUMN Township NVARCHAR(10);"
             "ALTER TABLE Location ADD COLUMN Range NVARCHAR(10);"
             "ALTER TABLE Location ADD COLUMN CollarOffset FLOAT;"
             "UPDATE Location SET Township = 'T12N', Range = 'R3W', CollarOffset = 5 WHERE Name = 'B2';"
             "UPDATE Location SET Legal = '660 FSL, 1,980 FWL' WHERE Name = 'B1';"
             "INSERT INTO RockColor (BhId, Depth1, Color, ColorText) VALUES (10, 0, 255, 'red');");
    const std::string dst = New_Project("New");
    {
        // Columns an old borehole table has and the new one lacks are shown once, together.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Warning the field 'Township' is not in the destination 'Location' table.", mrOk);
        Copy(dst, Choices(src));
        dialogs.Verify();
    }
    // In the first test, with a current version, the X1 of 99 was kept; here the same value must
    // be cleared.
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Interval WHERE X1 IS NOT NULL"), "0") << "stored positions are recomputed";
    EXPECT_EQ(Query(dst, "SELECT count(*) FROM Location WHERE NeedXYZCalc = 1"), "3");
    // The collar offset is added to the elevation: B2 gives 110 + 5 = 115, while B1 and B3 have no
    // offset and keep 100 and 120.
    EXPECT_EQ(Query(dst, "SELECT group_concat(CollarElevation, ',') FROM (SELECT * FROM Location ORDER BY Name)"), "100.0,115.0,120.0");
    // Joining with a NULL gives NULL in SQL, so "111" also shows that none of the three flags was
    // left unset.
    EXPECT_EQ(Query(dst, "SELECT pls_fsl || pls_fwl || pls_offset_based FROM Location WHERE Name = 'B1'"), "111");
    // B2 has no Legal text, so both distance flags are 0, yet it is still marked as offset based.
    EXPECT_EQ(Query(dst, "SELECT pls_fsl || pls_fwl || pls_offset_based FROM Location WHERE Name = 'B2'"), "001");
    // The direction letter becomes the sign: T12N gives 12 and R3W gives -3.
    EXPECT_EQ(Query(dst, "SELECT pls_township || ',' || pls_range FROM Location WHERE Name = 'B2'"), "12,-3");
    EXPECT_EQ(Query(dst, "SELECT ColorText FROM RockColor"), "red");
}

TEST(ProjectCopyRules, TownshipAndRangeNumbers)
{
    // N and E give positive numbers, S and W negative ones, and a bare number stays positive. Case
    // and surrounding spaces do not matter, and text without digits gives null. As 0 stands for
    // null in this table, it cannot describe a real zero.
    const struct {
        const char* text;
        int value;  // 0: null
    } cases[] = {{"T12N", 12}, {"R3W", -3}, {" t4s ", -4}, {"R15E", 15}, {"7", 7}, {"", 0}, {"RxW", 0}};
    for (const auto& c : cases) {
        const TVariant v = TDbCopy::PLSS_Number(c.text);
        if (c.value == 0) EXPECT_TRUE(v.IsNull()) << c.text;
        else EXPECT_EQ(v.AsInteger(), c.value) << c.text;
    }
    // 75.25 seconds are one minute and 15.25 seconds, shown as 01:15.250 min. A time below a
    // minute is shown in seconds alone.
    EXPECT_EQ(Copy_Duration_Text(75.25), "Copying data took: 01:15.250 min");
    EXPECT_EQ(Copy_Duration_Text(20.5), "Copying data took: 20.500 sec");
}

TEST_F(ProjectCopy, TheSettingsFileIsReplacedByTheTemplates)
{
    const std::string src = Template();
    const std::string dst = New_Project("New");
    // Opening the stream truncates the file, so the template's connection section is gone and
    // these two lines are all it holds.
    std::ofstream(src + "System/Project.ini") << "[GENERAL]\nFROM=template\n";
    TProjectCopyChoices c = Choices(src);
    c.MenuSettings = false;
    Copy_Project_Settings(dst, c);
    EXPECT_EQ(Read_Bytes(dst + "System/Project.ini").find("template"), std::string::npos);
    c.MenuSettings = true;
    Copy_Project_Settings(dst, c);
    // An exact match shows that the file is replaced and not merged: the new project's own
    // connection section is gone too.
    EXPECT_EQ(Read_Bytes(dst + "System/Project.ini"), "[GENERAL]\nFROM=template\n");
}
