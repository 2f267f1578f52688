// The open project on its database: units loaded from the project values (the default rows of a
// fresh database), the unit writers' rows, subsites and the project's dimensions in the subsite
// table, the subsite image, the boreholes of a subsite, and the Borehole Manager page repair
// with its dictionary entries and migration record.

#include "tests/database/DmfTestEnv.h"

#include "core/Atomic_Output.h"
#include "database/BoreholeManagerPages.h"
#include "database/ProjectDb.h"

#include <QProcess>

#include <cerrno>
#include <cstdio>

namespace {

// Rows of a query as the sqlite3 program prints them ("a|b|c"), one a line.
std::string Rows(const std::string& db, const std::string& sql)
{
    // The rows are read by a separate process, so only committed data is seen, not what the tested
    // connection merely holds in memory. A NULL prints as nothing between the bars and a real
    // number with its decimal part, as in "Zn||2.0".
    const TShellResult r = Sqlite3(db, sql);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

// The tab-sheet table names of a dictionary file, read by Python's XML reader.
std::string Tab_Sheet_Names(const std::string& file)
{
    // The arguments go to Python as a list without a shell, so the script and the file path need
    // no quoting. Reading with a second XML parser keeps the check independent of the code that
    // wrote the file.
    QProcess p;
    p.start(VN_PYTHON3, QStringList{"-c",
                                   "import sys, xml.etree.ElementTree as E\n"
                                   "for r in E.parse(sys.argv[1]).iter('ROW'):\n"
                                   "    n = r.get('TableName')\n"
                                   "    if n.startswith('BMPage_'): print(n, r.get('Caption'), r.get('Background'), r.get('TabIndex'), r.get('CreateTab'))\n",
                                   QString::fromStdString(file)});
    // Exit code and output are complete only once the process has ended, so the wait comes first;
    // it is limited to 30 seconds.
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// Adds the data dictionary to the database fixture. Tests that repair pages call Open_Dictionary
// before Open; the others leave the dictionary closed.
class ProjectDb : public DmfFixture {
protected:
    // The dictionary is closed and the program-wide pointer cleared before the base class takes
    // its own part down. Batch mode is switched off here as well, in case a test ended while it
    // was on.
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        if (dictOpen) dict.CloseDictionary();
        // dmDict may point at a member of this fixture and would dangle once the test object is
        // destroyed.
        dmDict = nullptr;
        DmfFixture::TearDown();
    }
    // The project's copy of the master dictionary, as the program-wide one.
    void Open_Dictionary()
    {
        dict.Configure(Master_Folder(), tmp.dir(), Borrowed_Logger(&log));
        // The tests work on a copy in the project's System folder, because page repairs write to
        // the dictionary and must not change the master files.
        dict.CopyCdFiles(Master_Folder(), folder + "System/");
        dict.OpenDictionary(folder + "System/", nullptr, false, false);
        dictOpen = true;
        dmDict = &dict;
    }
    // Returns the stored value, not the one in the borehole list, so the two can be checked
    // separately.
    bool Enabled(const std::string& name)
    {
        return Scalar("SELECT Enabled FROM Location WHERE Name = :n", {TVariant(name)}).AsInteger() != 0;
    }

    TdmDict dict;
    // Tells TearDown whether there is a dictionary to close, as many tests never open one.
    bool dictOpen = false;
};

// ============================================================ units

TEST_F(ProjectDb, LoadingUnitsOnAFreshDatabaseWritesTheDefaultRows)
{
    // With no rows at all, each unit misses its stored value and falls back to its default, which
    // loading then writes.
    Sql("DELETE FROM ProjectInfo");
    Open();
    // Sorting by the key gives the order of insertion, so the expected text also fixes the order
    // in which the defaults are written.
    EXPECT_EQ(Rows(db, "SELECT Category, Item, Value FROM ProjectInfo WHERE Category IN ('Units', 'DBUnits') ORDER BY ProjectInfoId"),
              "Units|Output Units|Units_Undefined\n"
              "Units|Area_Units|Area_Square_Meters\n"
              "Units|Mass_Units|Mass_Kilograms\n"
              "Units|Volume_Units|Volume_Cubic_Meters\n"
              "DBUnits|Coordinate Type|Units_Undefined\n"
              "DBUnits|Z Units|Units_Undefined\n"
              "DBUnits|LCS Lat|0\n"
              "DBUnits|LCS Lon|0\n"
              "DBUnits|UTM Datum|22\n"
              "DBUnits|UTM Zone|13\n"
              "DBUnits|SPC Zone|502\n"
              "DBUnits|PJ Params|+proj=utm +zone=13 +ellps=WGS84\n");
    EXPECT_EQ(proj->XYUnits(), Units_Undefined);
    EXPECT_EQ(proj->OutXYUnits(), Units_Undefined);
    EXPECT_EQ(proj->OutZUnits(), Units_Undefined);
    EXPECT_EQ(proj->AreaUnits(), Area_Square_Meters);
    EXPECT_EQ(proj->UTMZone(), 13);
    EXPECT_EQ(proj->SPCZone(), 502);
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectDesc WHERE ProjName = 'Full Project'"), 1) << "the subsite table was opened";
}

TEST_F(ProjectDb, StoredKindsAProjectCannotHoldLoadAsUndefined)
{
    struct Case {
        const char* update;
        TVN_Units xy, z, out;
        const char* storedOut;
    };
    // XY_DD cannot be a project's coordinate type and loads as undefined, while the output units
    // stay. XY_PLS cannot be an output unit, so the coordinate type XY_UTM_Meters replaces it. In
    // the last case the lower-case name is still recognised, and the missing Z and output rows
    // follow the coordinate type: Linear_Feet and XY_UTM_Feet.
    for (const Case& c : {
             Case{"UPDATE ProjectInfo SET Value = 'XY_DD' WHERE Item = 'Coordinate Type'", Units_Undefined, Linear_Meters,
                  XY_UTM_Meters, "XY_UTM_Meters"},
             Case{"UPDATE ProjectInfo SET Value = 'XY_PLS' WHERE Item = 'Output Units'", XY_UTM_Meters, Linear_Meters, XY_UTM_Meters,
                  "XY_UTM_Meters"},
             Case{"UPDATE ProjectInfo SET Value = 'xy_utm_feet' WHERE Item = 'Coordinate Type'; DELETE FROM ProjectInfo WHERE Item IN "
                  "('Z Units', 'Output Units')",
                  XY_UTM_Feet, Linear_Feet, XY_UTM_Feet, "XY_UTM_Feet"},
         }) {
        SCOPED_TRACE(c.update);
        // All cases share one database. The connection of the previous case is closed before the
        // rows are changed from outside, and Open then loads them afresh.
        if (dm->dmConnection.Connected()) dm->dmConnection.Close();
        // Each case starts from the same three rows, so its own update is the only difference and
        // no correction from an earlier case is left over.
        Sql("DELETE FROM ProjectInfo WHERE Category IN ('Units', 'DBUnits'); "
            "INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Coordinate Type', 'DBUnits', 'XY_UTM_Meters'), "
            "('Z Units', 'DBUnits', 'Linear_Meters'), ('Output Units', 'Units', 'XY_UTM_Meters')");
        Sql(c.update);
        Open();
        EXPECT_EQ(proj->XYUnits(), c.xy);
        EXPECT_EQ(proj->ZUnits(), c.z);
        EXPECT_EQ(proj->OutXYUnits(), c.out);
        // The stored row is checked as well as the loaded value, because a replaced or missing
        // output unit is also written back.
        EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Item = 'Output Units'").AsString(), c.storedOut);
    }
}

TEST_F(ProjectDb, UnitWritersStoreTheirRowsAtOnce)
{
    Open();
    // Linear_Feet is not an area unit, and what is stored is the default Area_Square_Meters.
    proj->SetAreaUnits(Linear_Feet);
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Item = 'Area_Units'").AsString(), "Area_Square_Meters");
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectInfo WHERE Item = 'UTM Zone'"), 0);
    // The value does not change, yet the row must appear: the writer may not skip its work just
    // because the new value equals the loaded one.
    proj->SetUTMZone(proj->UTMZone());
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Item = 'UTM Zone'").AsString(), "13") << "a missing row is written";
    // A copy of the current units is changed and handed back whole, so fields not touched here
    // keep their values.
    TUnitz u = proj->UnitZ();
    u.XY_Units = XY_SPC_Feet;
    u.Z_Units = Linear_Feet;
    u.SPC_Zone = 405;
    proj->SetProjectFromUnitZ(u);
    EXPECT_EQ(Rows(db, "SELECT Item, Value FROM ProjectInfo WHERE Item IN ('Coordinate Type', 'Z Units', 'SPC Zone') ORDER BY Item"),
              "Coordinate Type|XY_SPC_Feet\nSPC Zone|405\nZ Units|Linear_Feet\n");
}

// ============================================================ dimensions and subsites

TEST_F(ProjectDb, SubsitesAreAddedFoundAndDeletedInTheSubsiteTable)
{
    Open();
    TFDQuery& t = dm->qProjectDesc;
    // Changed in memory only. The new subsite takes 400 from here, while the Full Project's row
    // keeps its 100, as the switch back further down shows.
    proj->X.Max = 400;
    EXPECT_TRUE(proj->AddSubsite(t, "North"));
    EXPECT_EQ(proj->SiteName, "North");
    EXPECT_EQ(Scalar("SELECT XMax FROM ProjectDesc WHERE ProjName = 'North'").AsFloat(), 400) << "it starts with the current box";

    TScriptedDialogs& d = dialogs;
    // Each expected dialog is queued before the call that raises it. Subsite names are compared
    // without regard to case, so NORTH collides with North.
    d.Expect(TDialogKind::dkMessage, "The Subsite \"NORTH\" already exists.", mrOk);
    EXPECT_FALSE(proj->AddSubsite(t, "NORTH"));
    d.Expect(TDialogKind::dkMessage, "The Full Project entry cannot be deleted.", mrOk);
    EXPECT_FALSE(proj->DelSubsite(t, "full PROJECT"));
    d.Expect(TDialogKind::dkMessage, "The Subsite \"South\" was not found.", mrOk);
    EXPECT_FALSE(proj->DelSubsite(t, "South"));
    // Cancelling keeps the row, and the caller gets false just as for a refused or unknown name.
    d.Expect(TDialogKind::dkMessage, "Delete the subsite\"north\"?", mrCancel);
    EXPECT_FALSE(proj->DelSubsite(t, "north"));
    d.Verify();
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectDesc"), 2);

    // A value that must not survive: switching to another subsite replaces the box in memory with
    // the one from its row.
    proj->X.Max = 10;
    EXPECT_TRUE(proj->SetSubsite(t, "full project"));
    EXPECT_EQ(proj->SiteName, "Full Project");
    EXPECT_EQ(proj->X.Max, 100) << "loaded from its row";
    EXPECT_TRUE(proj->SetSubsite(t, "north"));
    EXPECT_FALSE(proj->SetSubsite(t, "Nowhere"));

    // North is the current subsite at this point, so deleting it must also leave the project on a
    // row that still exists.
    d.Expect(TDialogKind::dkMessage, "Delete the subsite\"North\"?", mrOk);
    EXPECT_TRUE(proj->DelSubsite(t, "North"));
    d.Verify();
    EXPECT_EQ(Count("SELECT Count(*) FROM ProjectDesc"), 1);
    EXPECT_EQ(proj->SiteName, "Full Project") << "the first row is loaded";
}

TEST_F(ProjectDb, SaveUnitsStoresTheSettingsFileAndTheCurrentSubsite)
{
    Open();
    proj->X.Min = -50;
    proj->Z.Nodes = 31;
    // This changes only the settings in memory; the value reaches the disk with SaveUnits.
    proj->Ini()->WriteString("GRIDMAP", "NODES", "7");
    proj->SaveUnits();
    // SaveUnits writes to three places: the box to the subsite's row, the name of the current
    // subsite to the project values, and the settings to their file.
    EXPECT_EQ(Rows(db, "SELECT XMin, ZNodes FROM ProjectDesc WHERE ProjName = 'Full Project'"), "-50.0|31\n");
    EXPECT_EQ(Scalar("SELECT Value FROM ProjectInfo WHERE Category = 'Dimensions' AND Item = 'Subsite'").AsString(), "Full Project");
    // A new reader is opened on the file, so the value comes from disk and not from the project's
    // own settings object.
    EXPECT_EQ(TMemIniFile(folder + "System/Project.ini").ReadString("GRIDMAP", "NODES", ""), "7");
}

TEST_F(ProjectDb, AnImageOfOlderSettingsMovesIntoTheSubsiteTable)
{
    // Written before Open, because opening the project is what moves the name into the table. The
    // quotes are dropped on the way.
    proj->Ini()->WriteString("PROJECT_IMAGE", "FILE_NAME", "\"site photo.png\"");
    Open();
    // A bare file name is resolved against the project folder, while the path outside the folder
    // set below is stored and returned whole.
    EXPECT_EQ(proj->ImageFilename(), folder + "site photo.png");
    EXPECT_EQ(Scalar("SELECT ProjImageName FROM ProjectDesc WHERE ProjName = 'Full Project'").AsString(), "site photo.png");
    proj->SetImageFilename("/elsewhere/map.png");
    EXPECT_EQ(proj->ImageFilename(), "/elsewhere/map.png");
    EXPECT_EQ(Scalar("SELECT ProjImageName FROM ProjectDesc WHERE ProjName = 'Full Project'").AsString(), "/elsewhere/map.png");
}

// ============================================================ subsite boreholes

TEST_F(ProjectDb, SubsiteBoreholesAskBeforeDisablingAndLogInBatchMode)
{
    // A and C lie inside the box, B and D outside it; C and D start disabled. That gives one
    // borehole for each combination of position and state.
    AddBorehole("A", 50, 50, 10, 10);
    AddBorehole("B", 500, 50, 10, 10);
    AddBorehole("C", 60, 60, 10, 10, -1e27, false);
    AddBorehole("D", 700, 700, 10, 10, -1e27, false);
    Open();   // the box is 0..100 in metres

    // Only B is counted: D lies outside as well but is already disabled, so there is nothing to
    // ask about.
    dialogs.Expect(TDialogKind::dkMessage, "1 enabled boreholes lie outside the subsite \"Full Project\"", mrNo);
    SetSubsiteBoreholes(*dm, *proj, 0, true);
    dialogs.Verify();
    EXPECT_TRUE(Enabled("B")) << "declined: nothing is disabled";
    EXPECT_TRUE(Enabled("C")) << "the boreholes inside are enabled";

    dialogs.Expect(TDialogKind::dkMessage, "B", mrYes);
    SetSubsiteBoreholes(*dm, *proj, 0, false);
    dialogs.Verify();
    EXPECT_FALSE(Enabled("B"));
    EXPECT_TRUE(Enabled("A"));
    EXPECT_FALSE(Enabled("D"));
    // Reads the open borehole list and not the table. Without a refresh after the update it would
    // still show B as enabled.
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant("B")));
    EXPECT_FALSE(dm->qLocNames.FieldByName("Enabled").AsBoolean()) << "the list was refreshed";

    // A buffer of 1000 % reaches B again; in batch mode nobody is asked and the log names them.
    SetSubsiteBoreholes(*dm, *proj, 1000, true);
    EXPECT_TRUE(Enabled("B"));
    EXPECT_FALSE(Enabled("D"));
    // Enabling all of them gives the batch run two boreholes to disable, so the log line has to
    // name both B and D.
    Sql("UPDATE Location SET Enabled = 1");
    dna->Set_Batch_Mode(true);
    SetSubsiteBoreholes(*dm, *proj, 0, false);
    dna->Set_Batch_Mode(false);
    EXPECT_FALSE(Enabled("B"));
    EXPECT_FALSE(Enabled("D"));
    EXPECT_TRUE(Enabled("A"));
    EXPECT_TRUE(log.Has("Info: 2 boreholes outside the subsite \"Full Project\" were disabled: B, D"));
}

// ============================================================ Borehole Manager pages

TEST_F(ProjectDb, APageRepairOfAFreshDatabaseMakesTheStandardPagesOnceAndThenOnlyReads)
{
    Open_Dictionary();
    // Cu is visible and Zn is not; only visible names are given a page.
    Sql("INSERT INTO IntervalType (Name, SortOrder, Visible) VALUES ('Cu', 3, 1), ('Zn', 2, 0)");
    Open();
    proj->EnsureBoreholeManagerPages();

    // Each of the three page kinds gets a data page and a text page, with keys and sort order both
    // running from 1 to 6.
    EXPECT_EQ(Rows(db, "SELECT BoreholeManagerPageId, PageKind, Caption, SortOrder, Visible FROM BoreholeManagerPage ORDER BY SortOrder"),
              "1|1|I-Data|1.0|1\n2|1|I-Text|2.0|1\n3|2|P-Data|3.0|1\n4|2|P-Text|4.0|1\n5|3|T-Data|5.0|1\n6|3|T-Text|6.0|1\n");
    EXPECT_EQ(Rows(db, "SELECT Name, Page, BMPageOrder FROM IntervalType ORDER BY Name"), "Cu|1|3.0\nZn||2.0\n")
        << "visible names on their page in sort order, invisible ones on none";
    // These five type tables were empty, and each receives one Undefined row on its own page.
    // IntervalType is not among them because it already held names.
    for (const auto& [table, page] : std::vector<std::pair<std::string, int>>{
             {"ITextType", 2}, {"PointType", 3}, {"PTextType", 4}, {"TmIntervalType", 5}, {"TTextType", 6}}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Rows(db, "SELECT Name, SortOrder, Page, BMPageOrder, Visible FROM " + table), "Undefined|1.0|" + std::to_string(page) + "|1.0|1\n");
    }
    EXPECT_EQ(Rows(db, "SELECT Item, Value FROM ProjectInfo WHERE Category = 'DepthsMeasure' ORDER BY Item"),
              "Interval|0\nIText|0\nPoint|0\nPText|0\nTmInterval|0\nTText|0\n");
    const std::string tabs = folder + "System/TabSheet.xml";
    EXPECT_EQ(Tab_Sheet_Names(tabs),
              "BMPage_1 I-Data 15138815 1 0\nBMPage_2 I-Text 15138815 2 0\nBMPage_3 P-Data 15138815 3 0\n"
              "BMPage_4 P-Text 15138815 4 0\nBMPage_5 T-Data 15138815 5 0\nBMPage_6 T-Text 15138815 6 0\n");
    // Read from the file by a new reader, since a later opening relies on the record on disk to
    // know that the migration is done.
    EXPECT_EQ(TMemIniFile(folder + "System/Project.ini").ReadString("Migrations", "CompositePageDictionary", ""), "1");
    EXPECT_TRUE(log.Has("Composite dictionary migration required: stored=0 required=1."));
    EXPECT_TRUE(log.Has("Repaired composite page data dictionary entry: BMPage_6"));
    EXPECT_TRUE(log.Has("Composite dictionary migration completed: version=1."));

    // A second opening only looks: the database, the dictionary and the settings file keep
    // their bytes, and nothing is logged.
    const std::string dbBytes = Read_Bytes(db), tabBytes = Read_Bytes(tabs), iniBytes = Read_Bytes(folder + "System/Project.ini");
    // Emptied so that the last check sees only what the second run logs.
    log.Lines.clear();
    proj->EnsureBoreholeManagerPages();
    EXPECT_TRUE(Read_Bytes(db) == dbBytes) << "the database was written";
    EXPECT_TRUE(Read_Bytes(tabs) == tabBytes) << "the dictionary was written";
    EXPECT_EQ(Read_Bytes(folder + "System/Project.ini"), iniBytes);
    // The text after the check is evaluated only if the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(ProjectDb, AnOlderPageTableGetsItsTimeTextPageStaleLinksAndAgreeingDepthFlags)
{
    Open_Dictionary();
    // Page 1 is of kind 1 and page 4 of kind 2. The interval type Gone links to page 99, which
    // does not exist, and two further names link to page 4 although it is of the wrong kind for
    // them.
    Sql("INSERT INTO BoreholeManagerPage (BoreholeManagerPageId, PageKind, Caption, SortOrder, Visible) VALUES "
        "(1, 1, 'I-Data', 1, 1), (4, 2, 'P-Data', 4, 1); "
        "INSERT INTO IntervalType (Name, SortOrder, Page, BMPageOrder, Visible) VALUES ('Cu', 1, 1, 1, 1), ('Gone', 2, 99, 2, 1), "
        "('Point page', 3, 4, 3, 1); "
        "INSERT INTO PointType (Name, SortOrder, Page, BMPageOrder, Visible) VALUES ('pH', 1, 4, 1, 1); "
        "INSERT INTO TTextType (Name, SortOrder, Page, BMPageOrder, Visible) VALUES ('Note', 2, NULL, NULL, 1), "
        "('Wrong', 3, 4, 7, 1), ('Hidden', 4, NULL, NULL, 0); "
        "INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Interval', '1'), "
        "('DepthsMeasure', 'Point', '0'), ('DepthsMeasure', 'PText', '1')");
    Open();
    RepairBoreholeManagerPages(dm->dmConnection);

    // Only the T-Text page is added to a table that already has pages. It takes 5 both as its key
    // and as its sort order, one after the existing 4.
    EXPECT_EQ(Rows(db, "SELECT BoreholeManagerPageId, PageKind, Caption, SortOrder FROM BoreholeManagerPage ORDER BY SortOrder"),
              "1|1|I-Data|1.0\n4|2|P-Data|4.0\n5|3|T-Text|5.0\n") << "T-Text after the last page";
    // Note had no place and takes its sort order 2 as its page order. Wrong moves from page 4 to 5
    // but keeps its order of 7, and the invisible Hidden stays without a page.
    EXPECT_EQ(Rows(db, "SELECT Name, Page, BMPageOrder FROM TTextType ORDER BY SortOrder"), "Note|5|2.0\nWrong|5|7.0\nHidden||\n");
    // Dropping a link clears the page and the order on it together; the valid link of Cu is left
    // as it was.
    EXPECT_EQ(Rows(db, "SELECT Name, Page, BMPageOrder FROM IntervalType ORDER BY SortOrder"), "Cu|1|1.0\nGone||\nPoint page||\n")
        << "links to a missing page or one of another kind are dropped";
    EXPECT_EQ(Rows(db, "SELECT Name, Page FROM PointType"), "pH|4\n");
    EXPECT_EQ(Count("SELECT Count(*) FROM ITextType"), 0) << "only the time texts are relinked";
    // The data flag of each pair decides for its text flag: Interval 1 gives IText 1, and Point 0
    // turns the stored PText 1 into 0. The pair for time data had no rows and gets 0 for both.
    EXPECT_EQ(Rows(db, "SELECT Item, Value FROM ProjectInfo WHERE Category = 'DepthsMeasure' ORDER BY Item"),
              "Interval|1\nIText|1\nPoint|0\nPText|0\nTmInterval|0\nTText|0\n");

    // The entries follow the pages that exist, so there are three and not the standard six.
    RepairCompositePageDictionary(dm->dmConnection, dict);
    EXPECT_EQ(Tab_Sheet_Names(folder + "System/TabSheet.xml"),
              "BMPage_1 I-Data 15138815 1 0\nBMPage_4 P-Data 15138815 4 0\nBMPage_5 T-Text 15138815 5 0\n");
}

TEST_F(ProjectDb, AFailedRepairIsRolledBackAndTheTimeTextsAreRepairedOnTheirOwn)
{
    // The repair has to clear the link to the missing page 99, and the trigger refuses any update
    // of IntervalType, so the main repair cannot finish.
    Sql("INSERT INTO BoreholeManagerPage (BoreholeManagerPageId, PageKind, Caption, SortOrder, Visible) VALUES "
        "(1, 1, 'I-Data', 1, 1), (2, 3, 'T-Text', 2, 1); "
        "INSERT INTO IntervalType (Name, SortOrder, Page, BMPageOrder, Visible) VALUES ('Gone', 1, 99, 1, 1); "
        "INSERT INTO TTextType (Name, SortOrder, Visible) VALUES ('Note', 4, 1); "
        "INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Point', '1'); "
        "CREATE TRIGGER NoIntervalTypeChange BEFORE UPDATE ON IntervalType BEGIN SELECT RAISE(ABORT, 'held'); END");
    Open();
    RepairBoreholeManagerPages(dm->dmConnection);
    // No transaction may remain open after the failure, or later work on this connection would
    // become part of it.
    EXPECT_FALSE(dm->dmConnection.InTransaction());
    EXPECT_EQ(Rows(db, "SELECT Name, Page FROM IntervalType"), "Gone|99\n") << "the failed step was rolled back";
    // The fallback still links Note to the existing T-Text page 2, using its sort order 4 as the
    // page order.
    EXPECT_EQ(Rows(db, "SELECT Name, Page, BMPageOrder FROM TTextType"), "Note|2|4.0\n");
    // The depth flags are brought into agreement despite the failure: PText is created with the 1
    // of Point.
    EXPECT_EQ(Rows(db, "SELECT Item, Value FROM ProjectInfo WHERE Category = 'DepthsMeasure' AND Item IN ('Point', 'PText') ORDER BY Item"),
              "Point|1\nPText|1\n");

    // Without the "T-Text" page there is nothing to fall back on: the failure passes on.
    Sql("DELETE FROM BoreholeManagerPage WHERE Caption = 'T-Text'; DROP TRIGGER NoIntervalTypeChange; "
        "CREATE TRIGGER NoPageInsert BEFORE INSERT ON BoreholeManagerPage BEGIN SELECT RAISE(ABORT, 'held'); END");
    EXPECT_THROW(RepairBoreholeManagerPages(dm->dmConnection), Exception);
    EXPECT_FALSE(dm->dmConnection.InTransaction());
}

TEST_F(ProjectDb, ADatabaseWithoutSubsiteImagesOpensWithoutThem)
{
    // The column is removed before the project is opened, as opening is when its absence is
    // noticed. It must cost only the subsite images, not the subsite table itself.
    Sql("ALTER TABLE ProjectDesc DROP COLUMN ProjImageName");
    proj->Ini()->WriteString("PROJECT_IMAGE", "FILE_NAME", "map.png");
    Open();
    EXPECT_TRUE(log.Has("Error: The ability for subsites to have their own image has been disabled."));
    EXPECT_TRUE(dm->qProjectDesc.Active());
    EXPECT_EQ(proj->SiteName, "Full Project");
    EXPECT_EQ(proj->ImageFilename(), folder + "map.png") << "the Full Project's image stays in the settings";
    proj->SetImageFilename(folder + "other.png");
    // Without the column the name goes back to the settings, shortened to a bare file name because
    // it lies in the project folder.
    EXPECT_EQ(proj->Ini()->ReadString("PROJECT_IMAGE", "FILE_NAME", ""), "other.png");
    log.Lines.clear();
    // Setting the name is enough here, with no row for North: where an image is kept depends on
    // whether the current subsite is the Full Project.
    proj->SiteName = "North";
    proj->SetImageFilename(folder + "north.png");
    EXPECT_TRUE(log.Has("Error: The ability for subsites to have their own image has been disabled."));
    EXPECT_EQ(proj->ImageFilename(), "") << "other subsites have none";
}

TEST_F(ProjectDb, AMigrationRecordThatCannotBeWrittenIsTakenBack)
{
    Open_Dictionary();
    Open();
    TAtomic_Write_Hooks hooks;
    // Only the settings file is held; the dictionary is written as usual.
    hooks.Rename = [](const std::string& from, const std::string& to) {
        // The hook returns an error number, with 0 for success. Only a target ending in
        // Project.ini is refused; other files are really renamed, so the dictionary gets written.
        if (to.ends_with("Project.ini")) return EACCES;
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    // Any wait between attempts returns at once, so the refused write does not slow the test.
    hooks.Sleep = [](int) {};
    // The hooks apply to the whole program, so the old ones are kept and put back right after the
    // call. EXPECT_THROW does not leave the test, so that happens whether or not the exception
    // comes.
    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks(hooks);
    EXPECT_THROW(EnsureBoreholeManagerPages(dm->dmConnection, dict, *proj), EOSError);
    Set_Atomic_Write_Hooks(old);
    // If the record stayed in memory after the failed write, the next call would take the
    // migration as done and skip it.
    EXPECT_FALSE(proj->Ini()->ValueExists("Migrations", "CompositePageDictionary"));
    EXPECT_EQ(Count("SELECT Count(*) FROM BoreholeManagerPage"), 6) << "the repair itself stands";
    log.Lines.clear();
    // With no record kept, the migration runs again and this time completes. It finds the
    // dictionary entries from the first attempt, so it has none to repair.
    EnsureBoreholeManagerPages(dm->dmConnection, dict, *proj);
    EXPECT_TRUE(log.Has("Composite dictionary migration completed: version=1."));
    EXPECT_FALSE(log.Has("Repaired composite page")) << "the entries were kept the first time";
}

}  // namespace
