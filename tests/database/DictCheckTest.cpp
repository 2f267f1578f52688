// The check of a project database against its dictionary, and its repairs, on databases made
// from the master dictionary and then changed by the sqlite3 program.

#include "tests/database/DbTestEnv.h"
#include "tests/database/MasterSource.h"
#include "tests/common/Outside_Tools.h"

#include "platform/DialogScript.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu2.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The verdict line of a table without findings. The tests compare it as a section's last line and
// also count it over the whole report, so the text must match to the space.
const char* const kVerified = "   - verified<br>";
// The verdict when findings stand and nothing was repaired. It also appears with scripts run, for
// instance when the size question is answered No.
std::string Differences(const std::string& T)
{
    return "<br><font color=\"blue\">&#160;&#160;&#160;&#160;*<i>" + T + "</i> has differences *</font><br>";
}
std::string Corrected(const std::string& T) { return "<br><font color=\"green\">&#160;&#160;&#160;&#160;<i>" + T + "</i> was corrected</font><br>"; }
// The verdict when one finding of the table was repaired and another stays.
std::string Remain(const std::string& T)
{
    return "<br><font color=\"blue\">&#160;&#160;&#160;&#160;*<i>" + T + "</i> was corrected where possible; differences remain *</font><br>";
}

// The row ids of the tables that hold rows, one line per table.
std::string Row_Ids(const std::string& db)
{
    std::string sql;
    // Builds one SELECT per table, joined by UNION ALL. The inner query sorts the row ids before
    // group_concat joins them, so equal sets give equal text: the fixture's Location gives
    // "Location|3,7,9".
    for (const char* t : {"Location", "Orientation", "PointType", "Point"})
        sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT '" + t + "', (SELECT group_concat(rowid) FROM (SELECT rowid FROM \"" + t +
               "\" ORDER BY rowid))";
    return Sqlite3(db, sql + ";").out;
}

// The report lines of one table: from its name line up to the next table's.
std::vector<std::string> Section(const TLst& l, const std::string& T)
{
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : l.View) {
        // A name line is nothing but "<i>T</i>" with a name inside, hence more than 7 characters.
        // The line of a missing table, "<p>  <i>Aquifer</i> - missing</p>", starts with "<p>" and
        // so opens no section.
        const bool nameLine = line.size() > 7 && line.rfind("<i>", 0) == 0 && line.find("</i>") == line.size() - 4;
        if (nameLine) {
            // The next name line ends the section. A table that comes last in the report has no
            // such line, and its section runs to the end of the report.
            if (in) break;
            in = line == "<i>" + T + "</i>";
            continue;
        }
        if (in) out.push_back(line);
    }
    return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Each test gets its own dictionary, a database made from it and a few rows in four tables. Tests
// that change the structure either work on a Copy or on base itself, and reach the file through
// conn, which Use points at it.
class DictCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = Open_Project_Dictionary(dict, tmp.dir(), log);
        base = tmp.dir() + "Base.sqlite";
        ASSERT_TRUE(Make_Project_Database(dict, conn, base));
        // Run_Program gives -1 when the program did not start, so this tells a machine without
        // sqlite3 from a broken database before Shell needs it.
        REQUIRE_OUTSIDE(Sqlite3(base, "SELECT 1;").exitCode != -1, "the sqlite3 program", "sqlite3");
        // The ids have gaps on purpose of the row checks: a rebuild that numbered the rows afresh
        // would turn 3, 7, 9 into 1, 2, 3. Parents are inserted before the rows that refer to
        // them. The row without Comments is what makes the failing rebuild fail.
        Shell(base, "INSERT INTO Location (BhId, Name, Comments) VALUES (3, 'A', 'a'), (7, 'B', NULL), (9, 'C', 'c');"
                    "INSERT INTO Orientation (OrientationId, BhId, Depth, Azimuth) VALUES (5, 3, 0, 10), (6, 3, 10, 12), (11, 7, 0, 0);"
                    "INSERT INTO PointType (PointTypeId, Name) VALUES (2, 'pH');"
                    "INSERT INTO Point (PointId, BhId, PointTypeId, Depth, Value) VALUES (4, 9, 2, 1.5, 7.2);");
        Use(base);
    }
    void TearDown() override
    {
        conn.Close();
        dict.CloseDictionary();
    }

    // The connection on a copy of the fixture, or on the fixture itself.
    std::string Copy(const std::string& name)
    {
        const std::string db = tmp.dir() + name;
        // Copies base and not the file in use, so a case starts from the fixture even after Use
        // has moved to another copy. Changes made to base itself would be copied too.
        fs::copy_file(base, db, fs::copy_options::overwrite_existing);
        return db;
    }
    // Leaves the connection closed, so the sqlite3 program can change the file before CheckDb is
    // called. It also sets file, which keeps Read_Bytes and Sqlite3 on the same database as conn.
    void Use(const std::string& db)
    {
        conn.Close();
        conn.Params().Clear();
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(db);
        file = db;
    }
    // Counts report lines that hold the part, not how often the part occurs.
    int Count(const TLst& l, const std::string& part)
    {
        return static_cast<int>(std::count_if(l.View.begin(), l.View.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
    }
    // The number of tables in the dictionary, which is also the number of verified lines expected
    // for a database without findings.
    int Tables() { return dict.cdTable.RecordCount(); }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string folder, base, file;
    TFDConnection conn;
};

}  // namespace

// Runs the check in both modes and compares the file byte by byte, so even a write that left the
// structure equal would be noticed.
TEST_F(DictCheck, ADatabaseMadeFromTheDictionaryIsVerifiedAsItIs)
{
    const std::string before = Read_Bytes(file);
    for (const bool execute : {false, true}) {
        log->Lines.clear();
        TLst list;
        dict.CheckDb(conn, &list, execute);   // no save dialog: an unexpected one fails
        EXPECT_EQ(Count(list, kVerified), Tables()) << Joined(list.View);
        EXPECT_FALSE(log->Has("-- Executing Script")) << "nothing to repair";
    }
    // The connection is closed before the bytes are read, so the comparison sees the file as the
    // connection finally left it.
    conn.Close();
    EXPECT_EQ(Read_Bytes(file), before);
}

// Makes each drift on two copies. One is checked with scripts off and must stay as it was; the
// other is repaired and then checked again, to see what the repair achieved and that the rows kept
// their ids.
TEST_F(DictCheck, EachDriftGivesItsFindingAndVerdictAndItsRepairLeavesRowsAndKeysWhole)
{
    struct Case {
        const char* name;
        std::string table;
        // Receives the path of a database file and changes it with the sqlite3 program, while conn
        // is not open on it.
        std::function<void(const std::string&)> drift;
        // Empty when the check accepts the drift, as for a renamed index with two digits; then the
        // verdict alone is compared.
        std::string finding;    // as reported with scripts off
        std::string repaired;   // as reported with scripts run
        std::string verdictOff, verdictOn;   // empty: the table has no verdict line (it is missing)
        // Decides whether a save chooser is expected with scripts off. A missing foreign key is
        // reported but not scripted, so a chooser there would fail the test.
        bool scripted;          // the check writes a script for it
        std::string question;   // the size-reduction question, answered No
    };
    const std::string longer = "Reducing the size of the field Name from 80 to 50 may result in some lost data, add this change?";
    const std::vector<Case> cases = {
        {"missing table", "Aquifer", [](const std::string& db) { Shell(db, "DROP TABLE Aquifer;"); },
         "<p>  <i>Aquifer</i> - missing</p>", "<p>  <i><font color=\"green\">Aquifer</i> - added</font></p>", "", "", true, ""},
        {"missing column", "Location", [](const std::string& db) { Shell(db, "ALTER TABLE Location DROP COLUMN Comments;"); },
         "<p>  * column \"Comments\" is missing.</p>", "<p>  * column \"Comments\" was added.</p>", Differences("Location"),
         Corrected("Location"), true, ""},
        {"wrong type, also wrong length and nullability", "Orientation",
         [](const std::string& db) { Redefine(db, "Orientation", "\"Azimuth\" FLOAT NULL", "\"Azimuth\" NVARCHAR(20) NOT NULL"); },
         "<p>  * column \"Azimuth\" is the wrong type; it should be ftFloat instead of ftString.</p>",
         "<p>  * column \"Azimuth\" was changed from ftString to ftFloat.</p>", Differences("Orientation"), Corrected("Orientation"), true,
         ""},
        {"longer string column, answered No", "Location",
         [](const std::string& db) { Redefine(db, "Location", "\"Name\" NVARCHAR(50)", "\"Name\" NVARCHAR(80)"); },
         "<p>  * column \"Name\" has length 80; it should have length 50.</p>",
         "<p>  * column \"Name\" has length 80; it should have length 50.</p>", Differences("Location"), Differences("Location"), false,
         longer},
        {"longer string column beside a repaired one", "Location",
         [](const std::string& db) {
             // Two drifts on one table: the size change is refused and the missing column is
             // repaired, which leads to the verdict that differences remain.
             Redefine(db, "Location", "\"Name\" NVARCHAR(50)", "\"Name\" NVARCHAR(80)");
             Shell(db, "ALTER TABLE Location DROP COLUMN Comments;");
         },
         "<p>  * column \"Name\" has length 80; it should have length 50.</p>", "<p>  * column \"Comments\" was added.</p>",
         Differences("Location"), Remain("Location"), true, longer},
        {"required column made nullable", "Location",
         [](const std::string& db) { Redefine(db, "Location", "\"Name\" NVARCHAR(50) NOT NULL", "\"Name\" NVARCHAR(50) NULL"); },
         "<p>  * column \"Name\" should be marked as required.</p>", "<p>  * column \"Name\" was changed to required.</p>",
         Differences("Location"), Corrected("Location"), true, ""},
        {"missing index", "Location", [](const std::string& db) { Shell(db, "DROP INDEX Location_Enabled;"); },
         "<p>    index \"Location_Enabled\" is missing from table \"Location\".</p>",
         "<p>    index \"Location_Enabled\" was added to table \"Location\".</p>", Differences("Location"), Corrected("Location"), true, ""},
        {"index named with two digits before its first underscore", "Location",
         [](const std::string& db) { Shell(db, "DROP INDEX Location_Name; CREATE INDEX \"Location01_Name\" ON Location (\"Name\" ASC);"); },
         "", "", kVerified, kVerified, false, ""},
        {"nullable primary key", "Orientation",
         [](const std::string& db) { Redefine(db, "Orientation", "\"OrientationId\" INTEGER PRIMARY KEY", "\"OrientationId\" INT PRIMARY KEY"); },
         "", "", kVerified, kVerified, false, ""},
        {"missing foreign key", "Orientation",
         [](const std::string& db) { Redefine(db, "Orientation", " REFERENCES \"Location\" ( \"BhId\" ) ", " "); },
         "  ** Foreign Key constraint on table \"Orientation\" is missing; column \"BhId\" should reference \"Location.BhId\". **",
         "  ** Foreign Key constraint on table \"Orientation\" is missing; column \"BhId\" should reference \"Location.BhId\". **",
         Differences("Orientation"), Differences("Orientation"), false, ""},
        {"one-column WellPick", "WellPick",
         [](const std::string& db) { Shell(db, "DROP TABLE WellPick; CREATE TABLE WellPick (WellPickId INTEGER PRIMARY KEY);"); },
         "<p>  <i>WellPick</i> - missing</p>", "<p>  <i><font color=\"green\">WellPick</i> - added</font></p>", "", "", true, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numbered stems keep the copies of the cases apart in one folder, such as
        // Drift1Off.sqlite and Drift1On.sqlite.
        const std::string stem = "Drift" + std::to_string(++n);
        const std::string off = Copy(stem + "Off.sqlite"), on = Copy(stem + "On.sqlite");
        c.drift(off);
        c.drift(on);
        // A failed ASSERT inside Shell or Redefine returns from that helper alone. Without this
        // line the check would go on with a drift that was not made.
        if (HasFatalFailure()) return;
        // Taken after the drift, because Redefine copies the rows itself. The comparison at the
        // end therefore judges the repair and not the preparation.
        const std::string rows = Row_Ids(on);

        // Scripts off: the finding and the verdict, the script offered for saving, the file as it was.
        Use(off);
        const std::string bytes = Read_Bytes(off);
        TLst reported;
        {
            TScriptedDialogs dialogs;
            // The question is expected in all three checks of the case: the answer No leaves the
            // column at 80, so the same difference is met again.
            if (!c.question.empty()) dialogs.Expect(TDialogKind::dkMessage, c.question, mrNo);
            if (c.scripted) dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", mrCancel);
            dict.CheckDb(conn, &reported, false);
            dialogs.Verify();
        }
        const std::vector<std::string> section = Section(reported, c.table);
        // A missing table has no name line and thus no section, so its finding is looked for in
        // the whole report.
        if (c.verdictOff.empty()) {
            EXPECT_TRUE(Has(reported.View, c.finding)) << Joined(reported.View);
            EXPECT_TRUE(section.empty()) << "only the line of the missing table:\n" << Joined(section);
        } else {
            // An empty text is found in any line, so testing for it would prove nothing.
            if (!c.finding.empty()) {
                EXPECT_TRUE(Has(section, c.finding)) << Joined(section);
            }
            // Must stop the test here, since back() on an empty vector is undefined.
            ASSERT_FALSE(section.empty()) << Joined(reported.View);
            EXPECT_EQ(section.back(), c.verdictOff) << Joined(section);
        }
        // The drifted table is the one allowed to lack a verified line, and it has one too when
        // the check accepts its drift. This catches a drift that spills into the report of another
        // table.
        EXPECT_EQ(Count(reported, kVerified), Tables() - (c.verdictOff == kVerified ? 0 : 1))
            << "every other table is verified\n" << Joined(reported.View);
        conn.Close();
        EXPECT_EQ(Read_Bytes(off), bytes) << "with scripts off the file is unchanged";

        // Scripts run: the repaired wording, then a check that verifies what could be repaired.
        Use(on);
        TLst repaired;
        {
            TScriptedDialogs dialogs;
            if (!c.question.empty()) dialogs.Expect(TDialogKind::dkMessage, c.question, mrNo);
            // No save chooser is expected in this mode, because the script is run instead of
            // offered.
            dict.CheckDb(conn, &repaired, true);
            dialogs.Verify();
        }
        const std::vector<std::string> after = Section(repaired, c.table);
        if (c.verdictOn.empty()) {
            EXPECT_TRUE(Has(repaired.View, c.repaired)) << Joined(repaired.View);
            EXPECT_TRUE(after.empty()) << Joined(after);
        } else {
            if (!c.repaired.empty()) {
                EXPECT_TRUE(Has(after, c.repaired)) << Joined(after);
            }
            ASSERT_FALSE(after.empty()) << Joined(repaired.View);
            EXPECT_EQ(after.back(), c.verdictOn) << Joined(after);
        }
        // The second check starts from the repaired file, so a repair that was reported but did
        // not take hold shows up as a missing verified line.
        TLst again;
        {
            TScriptedDialogs dialogs;
            if (!c.question.empty()) dialogs.Expect(TDialogKind::dkMessage, c.question, mrNo);
            dict.CheckDb(conn, &again, true);
            dialogs.Verify();
        }
        // What the check cannot or may not repair stays.
        const bool stays = c.verdictOn == Differences(c.table) || c.verdictOn == Remain(c.table);
        EXPECT_EQ(Count(again, kVerified), Tables() - (stays ? 1 : 0)) << Joined(again.View);
        if (stays) {
            // The second check finds nothing more to repair, so a table that was partly corrected
            // before now has plain differences. The case with two drifts goes from Remain to
            // Differences this way.
            EXPECT_EQ(Section(again, c.table).back(), Differences(c.table));
        }
        conn.Close();
        EXPECT_EQ(Sqlite3(on, "PRAGMA integrity_check;").out, "ok\n");
        EXPECT_EQ(Sqlite3(on, "PRAGMA foreign_key_check;").out, "");
        EXPECT_EQ(Row_Ids(on), rows) << "row counts and row ids are kept";
    }
}

// No dialog is scripted here: in batch mode the question is answered without a window, and the
// answer goes to the log sink.
TEST_F(DictCheck, InBatchModeTheSizeReductionIsAnsweredNoAndLogged)
{
    Use(Copy("Batch.sqlite"));
    Redefine(file, "Location", "\"Name\" NVARCHAR(50)", "\"Name\" NVARCHAR(80)");
    const std::string bytes = Read_Bytes(file);
    std::vector<std::string> lines;
    // The sink holds a reference to lines, a local of this test, so it has to be removed before
    // the test returns.
    Set_Dialog_Log_Sink([&](TMsgDlgType, const std::string& line) { lines.push_back(line); });
    Set_Dialog_Batch_Mode(true);
    TLst list;
    try {
        dict.CheckDb(conn, &list, true);
    } catch (...) {
        Set_Dialog_Batch_Mode(false);
        Set_Dialog_Log_Sink(nullptr);
        throw;
    }
    Set_Dialog_Batch_Mode(false);
    Set_Dialog_Log_Sink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Reducing the size of the field Name from 80 to 50"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("-> answer: No"), std::string::npos) << lines[0];
    // With the size change refused there is nothing to repair, so the verdict is the same as with
    // scripts off.
    EXPECT_EQ(Section(list, "Location").back(), Differences("Location"));
    conn.Close();
    EXPECT_EQ(Read_Bytes(file), bytes) << "nothing was cut";
}

// A failure while reading the structure must leave the database alone, even though part of the
// repair script exists by then. The caller gets the exception and the log keeps the partial
// script.
TEST_F(DictCheck, AMetadataFailureInTheMiddleOfTheWalkRunsNothingAndReachesTheCaller)
{
    // Aquifer comes before Lithology in the walk: its CREATE is scripted, then the columns of
    // Lithology cannot be read.
    Use(Copy("Broken.sqlite"));
    // The view outlives the table it selects from. Lithology therefore exists by name, so it is
    // not taken for a missing table, but asking for its columns fails.
    Shell(file, "DROP TABLE Aquifer; DROP TABLE Lithology; CREATE TABLE drift_gone (a); "
                "CREATE VIEW Lithology AS SELECT a FROM drift_gone; DROP TABLE drift_gone;");
    const std::string bytes = Read_Bytes(file);
    // Both rounds use the same file, which works because the first must leave it unchanged. The
    // log is emptied so that its lines belong to one round.
    for (const bool execute : {true, false}) {
        log->Lines.clear();
        TLst list;
        EXPECT_THROW(dict.CheckDb(conn, &list, execute), EDatabaseError);
        EXPECT_TRUE(log->Has("the repair script made so far was not run")) << execute;
        EXPECT_TRUE(log->Has("CREATE TABLE \"Aquifer\"")) << "the partial script is in the log";
        EXPECT_FALSE(log->Has("-- Executing Script"));
        // CheckDb must not leave its index list set when it exits by an exception.
        EXPECT_EQ(dict.IndexLst, nullptr);
        conn.Close();
        EXPECT_EQ(Read_Bytes(file), bytes);
    }
}

TEST_F(DictCheck, AnEmptyDictionaryValidatesNoTable)
{
    // The project's dictionary is closed before another folder is opened in the same object.
    dict.CloseDictionary();
    const std::string empty = tmp.dir() + "Empty/";
    Build_Master_Dictionary(Small_Source(""), empty);
    dict.OpenDictionary(empty, nullptr, false, true);
    ASSERT_EQ(dict.cdTable.RecordCount(), 0);
    TLst list;
    dict.CheckDb(conn, &list, false);
    // The database still holds its tables, yet none is reported: the check walks the tables of the
    // dictionary, not those of the database.
    EXPECT_EQ(list.View, (std::vector<std::string>{"<p><b>Tables Validated</b></p>", "", ""}));
}

// Combines three faults, two of them in one table, and makes them through conn itself instead of
// the sqlite3 program. The second check must then verify all tables.
TEST_F(DictCheck, MissingTablesColumnsAndIndexesAreAddedWhenScriptsRun)
{
    Use(Copy("Several.sqlite"));
    conn.ExecSQL("DROP TABLE Aquifer");
    conn.ExecSQL("DROP INDEX IF EXISTS Location_Name");
    conn.ExecSQL("ALTER TABLE Location DROP COLUMN Comments");
    TLst list;
    dict.CheckDb(conn, &list, true);
    const std::string report = Joined(list.View);
    EXPECT_NE(report.find("Aquifer</i> - added"), std::string::npos) << report;
    EXPECT_NE(report.find("was added to table \"Location\""), std::string::npos) << report;
    EXPECT_NE(report.find("column \"Comments\" was added."), std::string::npos) << report;
    EXPECT_NE(report.find("Location</i> was corrected"), std::string::npos) << report;
    TLst again;
    dict.CheckDb(conn, &again, true);
    EXPECT_EQ(Count(again, kVerified), Tables()) << Joined(again.View);
    conn.Close();
    EXPECT_EQ(Sqlite3(file, "PRAGMA integrity_check;").out, "ok\n");
}

// With scripts off the script goes to the file chosen in the save dialog. The test looks for
// CREATE TABLE in that file and for the absence of Aquifer in the database.
TEST_F(DictCheck, WithoutScriptsTheRepairIsWrittenNotRun)
{
    conn.ExecSQL("DROP TABLE Aquifer");
    TScriptedDialogs dialogs;
    const TDialogAnswer saved = Saved_As(tmp.dir() + "repair.sql");
    dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", saved);
    TLst list;
    dict.CheckDb(conn, &list, false);
    dialogs.Verify();
    EXPECT_NE(Joined(list.View).find("Aquifer</i> - missing"), std::string::npos);
    EXPECT_NE(Read_Bytes(tmp.dir() + "repair.sql").find("CREATE TABLE"), std::string::npos);
    conn.Open();
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Aquifer'").AsInteger(), 0);
}

TEST_F(DictCheck, AFailingRebuildKeepsEveryRowAndTheRestOfTheCheckGoesOn)
{
    // Gives the check a second repair that can succeed, to show that the failure in Location does
    // not stop it.
    conn.ExecSQL("DROP TABLE Aquifer");
    // The dictionary now wants a value in a column where one row has none.
    dict.PositionTable("Location");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Comments")));
    dict.cdField.Edit();
    // The row with BhId 7 has no Comments, so copying it into a table where the column is NOT NULL
    // breaks the constraint.
    dict.cdField.FieldByName("IsRequired").SetAsBoolean(true);
    dict.cdField.Post();

    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "-- Script failed: 1 errors --", mrNo);
    TLst list;
    dict.CheckDb(conn, &list, true);
    dialogs.Verify();
    const std::string report = Joined(list.View);
    // The failed table gets its own line with the database's reason in it, in place of a corrected
    // verdict.
    EXPECT_NE(report.find("<i>Location</i> was left as it was: its repair failed ("), std::string::npos) << report;
    EXPECT_NE(report.find("NOT NULL constraint failed"), std::string::npos) << report;
    EXPECT_TRUE(log->Has("ERROR: The repair of table Location failed and was undone: "));

    conn.Open();
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM {id Location}").AsInteger(), 3) << "every row is kept";
    // The row that caused the failure keeps its NULL; it was neither dropped nor filled to satisfy
    // the constraint.
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM {id Location} WHERE {id Comments} IS NULL").AsInteger(), 1);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT {id notnull} FROM pragma_table_info('Location') WHERE {id name} = 'Comments'").AsInteger(), 0)
        << "the table is as it was";
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'new_X'").AsInteger(), 0);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Location'").AsInteger(), 2)
        << "the indexes dropped for the rebuild are back";
    // These two are settings of a connection and not contents of the file, so undoing the table
    // changes would not bring them back. Left switched, they would alter how later renames treat
    // references and whether foreign keys are enforced.
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA legacy_alter_table").AsInteger(), 0);
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA foreign_keys").AsInteger(), 1);
    // The other table's repair ran.
    EXPECT_NE(report.find("Aquifer</i> - added"), std::string::npos);
    // The report line alone could be wrong, so the table is also looked up in the database.
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Aquifer'").AsInteger(), 1);
    conn.Close();
    EXPECT_EQ(Sqlite3(file, "PRAGMA integrity_check;").out, "ok\n");
}
