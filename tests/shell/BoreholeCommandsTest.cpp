// The Borehole Manager's commands the executor runs, with the main window open on the example
// project: 458 moves the list to the enabled borehole nearest the stored point; 817 sets symbols
// from a well-status field (read back with the sqlite3 tool); both report themselves without the
// frame's hooks; the launcher's 110 copies the current borehole, and its other Borehole Manager
// numbers create, erase, find and recompute boreholes.

#include "tests/shell/Borehole_Manager_Env.h"
#include "database/Borehole_Records.h"
#include "database/DictData.h"

#include "manager/ui/BM.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "manager/ui/BM_Commands.h"
#include "manager/BM_Registry.h"
#include "manager/ui/SelectBHFrm.h"
#include "commands/ui/History_Frame.h"
#include "coords/GoogleEarthPoint.h"
#include "datasheet/SuperGrid_Core.h"
#include "compilers/manager/Borehole_Manager_Commands.h"
#include "platform/Dialogs.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>

namespace {

class Borehole_Commands : public Borehole_Manager_Env {
protected:
    Borehole_Commands() : Borehole_Manager_Env(true) {}
    // Runs a command the way the executor does, with dialogs in batch mode so that none waits for
    // a user. The result is kept until batch mode is off again, since later steps of a test may
    // need real questions.
    bool Run(int Command)
    {
        Set_Dialog_Batch_Mode(true);
        TMaster_Compiler run;
        run.Command = Command;
        const bool ok = run.Process();
        Set_Dialog_Batch_Mode(false);
        return ok;
    }
    // Searches the whole history for a line containing the text, so a line logged earlier in the
    // same test matches too. A test that repeats a command has to remember where its own lines
    // begin.
    bool Logged(const std::string& Line) const
    {
        const std::vector<std::string> lines = vn->History->Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(Line) != std::string::npos; });
    }
    // A WELLSTATUS column holding the terms, the symbols reset, and the settings of command 817.
    void Prepare_Symbol_Update(bool Use_Defaults, bool Keep_When_Not_Found, int Include)
    {
        // The tests call this once per case on the same database, and SQLite refuses to add a
        // column that is already there.
        if (!dm->qLocData.FindField("WELLSTATUS")) dm->dmConnection.ExecSQL("ALTER TABLE Location ADD COLUMN WELLSTATUS VARCHAR(20)");
        // Every case starts from zeroed symbols. EX-1 holds the term in lower case, EX-2 a term
        // missing from the table, and EX-3 the exact term but is disabled, so each can end
        // differently.
        dm->dmConnection.ExecSQL("UPDATE Location SET GEIcon = 0, SymbolTypeId = 0, Color = 0, Enabled = (Name <> 'EX-3'), "
                                 "WELLSTATUS = CASE Name WHEN 'EX-1' THEN 'oil' WHEN 'EX-2' THEN 'No Such Term' ELSE 'OIL' END");
        // The dataset was opened before the column existed; reopening it makes the new field and
        // values visible to the command.
        dm->qLocData.Close();
        dm->qLocData.Open();
        // The spaces around the name are deliberate: the command must find the field in spite of
        // them.
        Write_Opt_String(nullptr, "WELLSTATUS", "IN_FIELD_NAME", " WELLSTATUS ");
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_RASTER", true);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_VECTOR", true);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_WELLSTATUS", Use_Defaults);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "NOT_FOUND", Keep_When_Not_Found);
        Write_Opt_Int(nullptr, "WELLSTATUS", "DEFAULT_RASTER", 7);
        Write_Opt_Symbol(nullptr, "WELLSTATUS", "DEFAULT_VECTOR", Symbol_Rec{5, 255});
        Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", Include);
    }
    // Gives one "name|raster|symbol|colour" line per borehole. It reads from outside the program's
    // own connection, so it shows what was really stored and not a dataset's pending values.
    std::string Symbols() { return Sqlite3("SELECT Name, GEIcon, SymbolTypeId, Color FROM Location ORDER BY Name;"); }
    // The launcher's number as a user's click runs it, the dialogs answered by Dialogs.
    bool Launch(unsigned Command, TDialog_Recorder& Dialogs)
    {
        (void)Dialogs;
        // Batch mode must be off for the questions to be asked at all, and goes back on afterwards
        // for the rest of the test. The recorder is only passed to make sure the caller has one
        // alive.
        dna->Set_Batch_Mode(false);
        const bool ok = Launch_Command_Reporting(Command, nullptr);
        dna->Set_Batch_Mode(true);
        return ok;
    }
    // The condition is pasted into the SQL as it stands, so Count("1") counts every borehole.
    int Count(const std::string& Where)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT Count(*) FROM Location WHERE " + Where).AsInteger();
    }
    // The list's current row is what the commands act on, so this name tells where a command has
    // left the list.
    std::string Current_Name() const { return dm->qLocNames.FieldByName("Name").AsString(); }

};

}  // namespace

TEST_F(Borehole_Commands, LocateMovesTheListToTheNearestEnabledBorehole)
{
    // Collars: EX-1 (500100, 4400100), EX-2 (500350, 4400180), EX-3 (500240, 4400420).
    const struct {
        // The point to search from, stored in the settings for the command. In the third case it
        // lies on EX-3 itself; with that one disabled, EX-2 is about 264 away and EX-1 about 349,
        // so EX-2 wins.
        double X, Y;
        const char* Disabled;  // a borehole switched off first, or null
        // The start differs from the expected borehole in each case, so a command that leaves the
        // list alone cannot pass.
        const char* Start;
        const char* Expected;
    } cases[] = {
        {500110, 4400090, nullptr, "EX-3", "EX-1"},
        {500340, 4400200, nullptr, "EX-1", "EX-2"},
        {500240, 4400420, "EX-3", "EX-1", "EX-2"},  // EX-3 is closest but disabled
        {0, 0, nullptr, "EX-3", "EX-1"},            // far away still picks one
    };
    for (const auto& c : cases) {
        // Undoes the previous case's switched-off borehole, which would otherwise stay out of the
        // search.
        dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 1");
        if (c.Disabled) dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE Name = :n", {TVariant(std::string(c.Disabled))});
        // The table was changed by SQL behind the list's back, so the list is refreshed before the
        // command reads it.
        dm->qLocNames.Refresh();
        ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string(c.Start))));
        Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "X", c.X);
        Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "Y", c.Y);
        EXPECT_TRUE(Run(458)) << c.X << ", " << c.Y;
        EXPECT_EQ(Current_Name(), c.Expected) << c.X << ", " << c.Y;
    }
}

TEST_F(Borehole_Commands, LocateWithNoEnabledBoreholeLeavesTheListWhereItWas)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0");
    dm->qLocNames.Refresh();
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    // The point is exactly on EX-1, so a search that ignored the Enabled flag would move the list
    // there. Finding nothing still counts as success.
    Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "X", 500100);
    Write_Opt_Double(nullptr, "LOCATE_BOREHOLE", "Y", 4400100);
    EXPECT_TRUE(Run(458));
    EXPECT_EQ(Current_Name(), "EX-2");
}

TEST_F(Borehole_Commands, SymbolsFromTheWellStatusFieldAreStoredForTheChosenBoreholes)
{
    REQUIRE_TOOL("sqlite3");
    // The well-status table gives OIL symbol 34, colour 32768 and raster 1; the defaults are 5, 255, 7.
    const struct {
        // Use_Defaults gives every chosen borehole the default symbols, even EX-1 with its known
        // term. Keep leaves a borehole with an unknown term as it was instead of giving it the
        // defaults.
        bool Use_Defaults, Keep;
        // 0 takes the current borehole, 1 the enabled ones and 2 all of them, which is why the
        // disabled EX-3 changes only with 0 and 2.
        int Include;
        const char* Expected;
    } cases[] = {
        // Enabled only: EX-1 matched without regard to case, EX-2 unmatched takes the defaults.
        {false, false, 1, "EX-1|1|34|32768\nEX-2|7|5|255\nEX-3|0|0|0\n"},
        {false, true, 1, "EX-1|1|34|32768\nEX-2|0|0|0\nEX-3|0|0|0\n"},
        {false, false, 2, "EX-1|1|34|32768\nEX-2|7|5|255\nEX-3|1|34|32768\n"},
        {true, false, 1, "EX-1|7|5|255\nEX-2|7|5|255\nEX-3|0|0|0\n"},
        // Only the current borehole of the settings.
        {false, false, 0, "EX-1|0|0|0\nEX-2|0|0|0\nEX-3|1|34|32768\n"},
    };
    // Include 0 goes by this stored name. EX-3 is disabled, yet it gets its symbol, so the Enabled
    // flag plays no part in that choice.
    Write_Current_Borehole_Name(nullptr, "EX-3");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Use_Defaults) + std::to_string(c.Keep) + std::to_string(c.Include));
        // The reset matters between cases: without it, EX-2 would still hold 7, 5 and 255 from the
        // first case when the second expects it untouched.
        Prepare_Symbol_Update(c.Use_Defaults, c.Keep, c.Include);
        EXPECT_TRUE(Run(817));
        EXPECT_EQ(Symbols(), c.Expected);
    }
}

TEST_F(Borehole_Commands, SymbolUpdateInputErrorsChangeNothing)
{
    REQUIRE_TOOL("sqlite3");
    Prepare_Symbol_Update(false, false, 1);
    // Taken after the preparation, so any difference found later comes from the command itself.
    const std::string before = Symbols();
    const struct {
        const char* Section;
        const char* Key;
        const char* Value;
        const char* Message;
    } cases[] = {
        {"WELLSTATUS", "UPDATE_RASTER", "", "No update symbol type was specified."},
        {"WELLSTATUS", "IN_FIELD_NAME", "   ", "No Field to base the update on was specified."},
        {"WELLSTATUS", "IN_FIELD_NAME", "NoSuchField", "The Field 'NoSuchField' was not found."},
    };
    for (const auto& c : cases) {
        // Each round first restores valid settings, so only the one fault under test is present
        // and its message cannot be hidden by an earlier one.
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_RASTER", true);
        Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_VECTOR", true);
        Write_Opt_String(nullptr, "WELLSTATUS", "IN_FIELD_NAME", "WELLSTATUS");
        if (std::string(c.Key) == "UPDATE_RASTER") {
            // Either kind of symbol alone is enough to update, so both flags must be off to reach
            // the message about no symbol type.
            Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_RASTER", false);
            Write_Opt_Bool(nullptr, "WELLSTATUS", "UPDATE_VECTOR", false);
        } else {
            Write_Opt_String(nullptr, c.Section, c.Key, c.Value);
        }
        EXPECT_FALSE(Run(817)) << c.Message;
        EXPECT_TRUE(Logged(c.Message)) << c.Message;
        EXPECT_EQ(Symbols(), before) << c.Message;
    }
    // For the current borehole with no stored name nothing is done.
    Write_Opt_String(nullptr, "WELLSTATUS", "IN_FIELD_NAME", "WELLSTATUS");
    Write_Opt_Int(nullptr, "GENERAL", "BOREHOLES_TO_INCLUDE", 0);
    Write_Current_Borehole_Name(nullptr, "");
    // Having no current borehole is not an error: the command succeeds and changes nothing.
    EXPECT_TRUE(Run(817));
    EXPECT_EQ(Symbols(), before);
}

TEST_F(Borehole_Commands, CommandsWithoutTheirFrameHookReportThemselvesAsNotBuilt)
{
    // Setting empty hooks returns the ones that were in place. They are put back at the end, and
    // since the checks between are EXPECTs, a failed one does not skip that.
    TBorehole_Manager_Command_Hooks saved = Set_Borehole_Manager_Command_Hooks({});
    EXPECT_FALSE(Run(458));
    EXPECT_TRUE(Logged("Error: The Borehole Manager's closest-borehole locator is not built yet."));
    EXPECT_FALSE(Run(817));
    EXPECT_TRUE(Logged("Error: The Borehole Manager's symbol update from a field is not built yet."));
    Set_Borehole_Manager_Command_Hooks(std::move(saved));
}

TEST_F(Borehole_Commands, DuplicateCopiesTheCurrentBoreholeAndSelectsTheCopy)
{
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    TDialog_Recorder dialogs;
    // The copy is named by adding _1 to the original's name, and the list is then placed on it. No
    // question is asked on the way.
    EXPECT_TRUE(Launch(110, dialogs));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(Count("Name = 'EX-2_1'"), 1);
    EXPECT_EQ(Current_Name(), "EX-2_1");
}

TEST_F(Borehole_Commands, DuplicateStopsWhenNoNewNameCanBeFormed)
{
    // Fills every name from EX-2_1 to EX-2_999, so that no numbered name is left for the copy.
    dm->dmConnection.ExecSQL("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                             "INSERT INTO Location (Name) SELECT 'EX-2_' || i FROM n");
    dm->qLocNames.Refresh();
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(std::string("EX-2"))));
    const int before = Count("1");
    TDialog_Recorder dialogs;
    EXPECT_FALSE(Launch(110, dialogs));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "Could not duplicate the borehole \"EX-2\"\rCould not form a new name");
    EXPECT_EQ(Count("1"), before);
    // Stepping back is the probe here: Bof is raised when there is no earlier row, which shows
    // that the list already stood on its first one.
    dm->qLocNames.Prior();
    EXPECT_TRUE(dm->qLocNames.Bof()) << "the list moves to its first row";
}

// The downhole data tables have no tab of their own (the composite pages show them), yet their
// rows hold the Location row by its foreign key: erasing a borehole must take them too.
TEST_F(Borehole_Commands, ErasingABoreholeTakesItsDownholeRowsAndLeavesNoOrphans)
{
    REQUIRE_TOOL("sqlite3");
    // Gives the count as the tool prints it, with its line break, hence the comparisons with
    // "0\n". Borehole 2 is the one erased first.
    const auto count = [&](const char* table) {
        return Sqlite3(std::string("SELECT COUNT(*) FROM ") + table + " WHERE BhId = 2");
    };
    // Without downhole rows to begin with, the zero counts after the erase would prove nothing.
    ASSERT_NE(count("Interval"), "0\n");
    Delete_Borehole_Records(2, Borehole_Tab_Sheet_Tables(*dmDict), dmf->dmConnection);
    for (const char* t : {"Location", "Interval", "Point", "Lithology", "Stratigraphy", "Aquifer", "WellConstruction"})
        EXPECT_EQ(count(t), "0\n") << t;
    EXPECT_EQ(Sqlite3("PRAGMA foreign_key_check"), "");
    // Erases the two boreholes that remain, this time through the function taking a list, which
    // must leave Location empty.
    Delete_Borehole_List({1, 3}, Borehole_Tab_Sheet_Tables(*dmDict), dmf->dmConnection);
    EXPECT_EQ(Sqlite3("SELECT COUNT(*) FROM Location"), "0\n");
}

namespace {

// The commands that create, erase, find and recompute boreholes, through the launcher's numbers
// as a user's click runs them; the database is read back with the sqlite3 tool.
class Borehole_Record_Commands : public Borehole_Commands {
protected:
    // Rows per table of every table holding borehole rows, one "table|count" line each.
    std::string Row_Counts()
    {
        // The tables are found by their BhId column instead of being listed here, so a table added
        // to the schema later is counted too.
        const std::string tables = Sqlite3("SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS "
                                           "(SELECT 1 FROM pragma_table_info(m.name) p WHERE p.name = 'BhId') ORDER BY m.name;");
        std::string sql;
        size_t at = 0;
        // Each name ends with a line break. The loop turns the names into one query, a SELECT per
        // table joined by UNION ALL, so all counts come from a single run of the tool.
        for (size_t nl; (nl = tables.find('\n', at)) != std::string::npos; at = nl + 1) {
            const std::string t = tables.substr(at, nl - at);
            sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT '") + t + "', COUNT(*) FROM \"" + t + "\"";
        }
        return Sqlite3(sql + ";");
    }
    // The table name is pasted in because SQL cannot bind an identifier, while the borehole's name
    // is bound. A borehole that does not exist gives 0.
    int Rows_Of(const std::string& Table, const std::string& Name)
    {
        return dm->dmConnection
            .ExecSQLScalar("SELECT COUNT(*) FROM " + Table + " t JOIN Location l ON l.BhId = t.BhId WHERE l.Name = :n",
                           {TVariant(Name)})
            .AsInteger();
    }
    // A gtest ASSERT can only stand in a function returning void, which is why this helper returns
    // nothing.
    void Go_To(const std::string& Name) { ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant(Name))) << Name; }
    static TDialogAnswer Answer(TModalResult Result)
    {
        TDialogAnswer a;
        a.ModalResult = Result;
        return a;
    }
};

}  // namespace

TEST_F(Borehole_Record_Commands, AddingAtAPointTakesTheSmallestFreeNumberAndSelectsTheBorehole)
{
    REQUIRE_TOOL("sqlite3");
    const struct {
        // A Last below First means that no numbers are inserted. With 1 and 3 present the free
        // number is 2, and with 1 to 999 taken the name grows to four digits, PG-1000.
        int First, Last;  // PG numbers present before, besides PG-003 when Gap
        bool Gap;
        double Z;
        const char* Name;
        const char* Row;  // Easting|Northing|Elevation|CollarElevation|TotalDepth|pls_fwl|pls_fsl
    } cases[] = {
        {0, -1, false, 1500, "PG-001", "10.5|20.25|1500.0|1500.0|75.0|0|0"},
        {1, 1, true, 1500, "PG-002", "10.5|20.25|1500.0|1500.0|75.0|0|0"},
        {1, 999, false, 1500, "PG-1000", "10.5|20.25|1500.0|1500.0|75.0|0|0"},
        // The viewer's no-data elevation: no collar.
        {0, -1, false, -1e27, "PG-001", "10.5|20.25|0.0||75.0|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the boreholes of the previous case, including the one the command added, so the
        // numbering starts afresh.
        dm->dmConnection.ExecSQL("DELETE FROM Location WHERE Name LIKE 'PG-%'");
        if (c.Last >= c.First)
            dm->dmConnection.ExecSQL("WITH RECURSIVE n(i) AS (SELECT :a UNION ALL SELECT i + 1 FROM n WHERE i < :b) "
                                     "INSERT INTO Location (Name) SELECT printf('PG-%03d', i) FROM n",
                                     {TVariant(c.First), TVariant(c.Last)});
        if (c.Gap) dm->dmConnection.ExecSQL("INSERT INTO Location (Name) VALUES ('PG-003')");
        // The new name is returned and the list moved to it; both are checked, then the stored row
        // itself.
        EXPECT_EQ(BM_Add_New_PF_Log(10.5, 20.25, c.Z, 75), c.Name);
        EXPECT_EQ(Current_Name(), c.Name);
        EXPECT_EQ(Sqlite3("SELECT Easting, Northing, Elevation, CollarElevation, TotalDepth, pls_fwl, pls_fsl FROM Location "
                          "WHERE Name = '" + std::string(c.Name) + "';"),
                  std::string(c.Row) + "\n");
    }
    // A refused insert still reopens the list; the error goes on to the caller.
    dm->dmConnection.ExecSQL("CREATE TRIGGER No_New BEFORE INSERT ON Location BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const int before = Count("1");
    EXPECT_THROW(BM_Add_New_PF_Log(1, 2, 3, 4), std::exception);
    EXPECT_EQ(Count("1"), before);
    // The list must not be left in the middle of an insert, and it has to be open on all the
    // boreholes again.
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse);
    EXPECT_EQ(dm->qLocNames.RecordCount(), before);
}

TEST_F(Borehole_Record_Commands, DeleteAsksThenErasesTheCurrentBoreholeOrOnlyCancelsANewOne)
{
    REQUIRE_TOOL("sqlite3");
    TDialog_Recorder dialogs;
    // A borehole being entered is only cancelled, without a question (the frame's Erase: the
    // launcher posts the list before any command).
    EXPECT_TRUE(Launch(121, dialogs));
    ASSERT_EQ(dm->qLocNames.State(), dsInsert);
    // The borehole from command 121 is still unsaved, so erasing it only cancels the entry: the
    // list returns to browsing and the table keeps its three rows.
    EXPECT_TRUE(Run_BM_Operation(BM_Operation::Delete_Borehole, *bm));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse);
    EXPECT_EQ(Count("1"), 3);

    Go_To("EX-2");
    dialogs.answers.push_back(Answer(mrCancel));
    // Answering Cancel is not a failure, so the launch still reports success while the borehole
    // stays.
    EXPECT_TRUE(Launch(108, dialogs));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Caption, "Delete Borehole");
    EXPECT_EQ(dialogs.asked[0].Text, "Delete all the information for \"EX-2\"?\rThe data is not recoverable.");
    EXPECT_EQ(Count("Name = 'EX-2'"), 1);
    // In batch mode the question answers without a window, and nothing is erased.
    Set_Dialog_Batch_Mode(true);
    EXPECT_TRUE(Run_BM_Operation(BM_Operation::Delete_Borehole, *bm));
    EXPECT_TRUE(Run_BM_Operation(BM_Operation::Delete_Boreholes, *bm));
    Set_Dialog_Batch_Mode(false);
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(Count("1"), 3);

    // Made to fail at its last table, the erase leaves every row.
    const std::string start = Row_Counts();
    // Location is the last table to be erased, so by the time this trigger refuses, the downhole
    // rows are already gone. Only undoing the whole erase brings every count back to the start.
    dm->dmConnection.ExecSQL("CREATE TRIGGER Keep BEFORE DELETE ON Location BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Go_To("EX-2");
    dialogs.asked.clear();
    EXPECT_FALSE(Launch(108, dialogs));
    // The first entry is the usual question and the second the error, which names the borehole and
    // passes on the trigger's own text. No answer was queued; the recorder's default reply lets
    // the erase proceed.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].Text.rfind("Could not delete the borehole \"EX-2\"\r", 0), 0u) << dialogs.asked[1].Text;
    EXPECT_NE(dialogs.asked[1].Text.find("kept"), std::string::npos) << dialogs.asked[1].Text;
    EXPECT_EQ(Row_Counts(), start);

    dm->dmConnection.ExecSQL("DROP TRIGGER Keep");
    Go_To("EX-2");
    // Makes sure there are interval rows to lose, so the search for orphans below means something.
    ASSERT_GT(Rows_Of("Interval", "EX-2"), 0);
    EXPECT_TRUE(Launch(108, dialogs));
    EXPECT_EQ(Count("Name = 'EX-2'"), 0);
    EXPECT_EQ(Sqlite3("SELECT COUNT(*) FROM Interval WHERE BhId NOT IN (SELECT BhId FROM Location);"), "0\n");
    EXPECT_EQ(Sqlite3("PRAGMA foreign_key_check;"), "");
    EXPECT_EQ(dm->qLocNames.RecordCount(), 2) << "the list is reopened";
}

TEST_F(Borehole_Record_Commands, DeleteDisabledErasesEveryDisabledBoreholeAndCountsThem)
{
    TDialog_Recorder dialogs;
    const struct {
        // Used as an SQL condition: "0" is true for no borehole, so none is disabled. The question
        // is still asked then, and a count of 0 is logged.
        const char* Disabled;  // condition of the boreholes switched off
        TModalResult Answer;
        const char* Logged;  // null: nothing logged
        // The cancelled case must leave all three boreholes, which is also what the last case
        // needs to delete two and keep EX-2.
        int Left;
    } cases[] = {
        {"0", mrOk, "0 boreholes deleted.", 3},
        {"Name <> 'EX-2'", mrCancel, nullptr, 3},
        {"Name <> 'EX-2'", mrOk, "2 boreholes deleted.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Disabled);
        // The history keeps the lines of earlier cases, so the search below starts at the lines
        // added from here on.
        const size_t from = vn->History->Lines().size();
        const auto logged = [&](const std::string& Line) {
            const std::vector<std::string> lines = vn->History->Lines();
            return std::any_of(lines.begin() + static_cast<long>(from), lines.end(),
                               [&](const std::string& l) { return l.find(Line) != std::string::npos; });
        };
        dm->dmConnection.ExecSQL(std::string("UPDATE Location SET Enabled = NOT (") + c.Disabled + ")");
        dialogs.asked.clear();
        dialogs.answers.push_back(Answer(c.Answer));
        EXPECT_TRUE(Launch(113, dialogs));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Caption, "Delete Disabled Boreholes");
        EXPECT_EQ(dialogs.asked[0].Text, "Delete all the information for every disabled borehole?\nThe data is not recoverable.");
        // Even the heading is logged only after the user agrees, so a cancelled run leaves no
        // trace in the history.
        EXPECT_EQ(logged("Deleting disabled boreholes..."), c.Logged != nullptr);
        if (c.Logged) EXPECT_TRUE(logged(c.Logged));
        EXPECT_EQ(Count("1"), c.Left);
    }
    EXPECT_EQ(Current_Name(), "EX-2");
}

// The copy takes the downhole rows too (they have no tab), and erasing it gives back the start.
TEST_F(Borehole_Record_Commands, DuplicateThenDeleteLeavesTheTablesAsTheyWere)
{
    REQUIRE_TOOL("sqlite3");
    const std::string start = Row_Counts();
    TDialog_Recorder dialogs;
    Go_To("EX-2");
    ASSERT_TRUE(Launch(110, dialogs));
    ASSERT_EQ(Current_Name(), "EX-2_1");
    // Equal counts would also hold for two empty boreholes, so the next line asks for at least one
    // interval row.
    for (const char* t : {"Interval", "Point", "Lithology"}) EXPECT_EQ(Rows_Of(t, "EX-2_1"), Rows_Of(t, "EX-2")) << t;
    EXPECT_GT(Rows_Of("Interval", "EX-2_1"), 0);
    EXPECT_NE(Row_Counts(), start);
    // Duplicating left the list on the copy, so this erase acts on EX-2_1 and not on the original.
    // It is the only question recorded, as the copying asks none.
    EXPECT_TRUE(Launch(108, dialogs));
    EXPECT_TRUE(dialogs.asked.size() == 1 && dialogs.asked[0].Text.find("\"EX-2_1\"") != std::string::npos);
    EXPECT_EQ(Row_Counts(), start);
    EXPECT_EQ(Sqlite3("PRAGMA foreign_key_check;"), "");
}

TEST_F(Borehole_Record_Commands, FindOpensThePickerWhoseChoiceMovesTheList)
{
    TDialog_Recorder dialogs;
    // Set before the picker opens, so that its box has a state to take over from the list.
    bm->Hide_Disabled();
    EXPECT_TRUE(Launch(115, dialogs));
    QPointer<TSelectBHFrm> picker = bm->findChild<TSelectBHFrm*>();
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->cbHideDisabled->isChecked()) << "the box follows the list's Hide Disabled";
    // The search text leads the picker to the entry, and calling the double-click handler then
    // takes it as the choice, without any mouse events.
    picker->edtSearch->setText("EX-3");
    picker->lbBoreholeDblClick();
    EXPECT_EQ(Current_Name(), "EX-3");
    picker->close();
    // The picker deletes itself through a posted event, which has to be delivered by hand before
    // the pointer can be seen to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull()) << "released when it closes";
}

TEST_F(Borehole_Record_Commands, CalculateCurrentXYZRecomputesOnlyTheCurrentBorehole)
{
    TDialog_Recorder dialogs;
    // Clears the coordinates of every borehole, so afterwards the filled ones show exactly which
    // were recomputed.
    dm->dmConnection.ExecSQL("UPDATE Interval SET X1 = NULL, Z1 = NULL");
    Go_To("EX-2");
    EXPECT_TRUE(Launch(131, dialogs));
    EXPECT_TRUE(Logged("Calculating XYZ Values for \"EX-2\""));
    EXPECT_EQ(Current_Name(), "EX-2");
    const auto nulls = [&](const char* Name) {
        return dm->dmConnection
            .ExecSQLScalar("SELECT COUNT(*) FROM Interval i JOIN Location l ON l.BhId = i.BhId WHERE l.Name = :n AND i.X1 IS NULL",
                           {TVariant(std::string(Name))})
            .AsInteger();
    };
    EXPECT_EQ(nulls("EX-2"), 0);
    // All of EX-1's intervals must still be without X1, which proves that the command kept to the
    // current borehole.
    EXPECT_EQ(nulls("EX-1"), Rows_Of("Interval", "EX-1"));
}

TEST_F(Borehole_Record_Commands, NewLogStartsABoreholeOnTheLocationPage)
{
    TDialog_Recorder dialogs;
    // Starts on a different page, so that the command has to switch to the data page as well as to
    // the location page within it.
    bm->Main_Page_Control->setCurrentWidget(bm->QuickMap_Page);
    EXPECT_TRUE(Launch(121, dialogs));
    EXPECT_EQ(bm->Main_Page_Control->currentWidget(), bm->Data_Page);
    EXPECT_EQ(bm->Data_Page_Control->currentWidget(), bm->Location_Page);
    EXPECT_EQ(dm->qLocNames.State(), dsInsert);
    EXPECT_TRUE(dm->qLocNames.FieldByName("Enabled").AsBoolean());
    // Drops the unfinished borehole, so that the list does not end the test with an unsaved row.
    dm->qLocNames.Cancel();
}

TEST_F(Borehole_Record_Commands, GoogleEarthShowsTheCurrentBoreholeWithItsRasterSymbol)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET GEIcon = 17 WHERE Name = 'EX-1'");
    Go_To("EX-1");
    dm->qLocData.Close();
    dm->qLocData.Open();
    xy_type shown{};
    // Starts at -1 so that a viewer that was never called cannot be taken for one given a symbol.
    int symbol = -1;
    // The replacement viewer writes into local variables, so the earlier viewer, returned here,
    // must be registered again before the test ends.
    const TSingle_Point_Viewer saved = Register_Single_Point_Viewer([&](const xy_type& LonLat, int Symbol) {
        shown = LonLat;
        symbol = Symbol;
        return true;
    });
    EXPECT_TRUE(BM_Google_Earth_ButtonClick(*bm));
    Register_Single_Point_Viewer(saved);
    EXPECT_EQ(symbol, 17);
    // UTM zone 13 (500100, 4400100) lies just east of 105 W at about 39.75 N.
    EXPECT_NEAR(shown.X, -104.9988, 1e-3);
    // A tolerance of 0.001 degree is about 110 m of latitude, enough to tell a right conversion
    // from a wrong zone or swapped axes.
    EXPECT_NEAR(shown.Y, 39.7513, 1e-3);
}

// Command 120 has a launcher window of its own: the Location page's datasheet edit opens it on
// the main datasheet.
TEST_F(Borehole_Record_Commands, EditAsDatasheetOnTheLocationPageLaunchesTheLocationsToTheMainDatasheet)
{
    TDialog_Recorder dialogs;
    bm->Show_Location_Page();
    // The service is a replaceable function that may be unset, so it is checked before it is
    // called.
    ASSERT_TRUE(Output_Services().Main_Datasheet);
    TSuperGrid* sheet = Output_Services().Main_Datasheet();
    ASSERT_NE(sheet, nullptr);
    std::vector<TLaunch_Request> opened;
    // The launcher is swapped for one that only records its requests, so no window opens. The
    // original is kept and put back on the last line.
    const auto saved_launcher = Launch_Services().Open_Launcher;
    Launch_Services().Open_Launcher = [&](const TLaunch_Request& Request) {
        opened.push_back(Request);
        return true;
    };
    // Hidden first, so that the check below shows the command itself bringing the panel back.
    vn->Panel(TVN::Datasheet_Panel_Index)->hide();
    EXPECT_TRUE(Launch(111, dialogs));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Command, 120u);
    EXPECT_EQ(opened[0].SuperGrid, sheet);
    // isVisibleTo asks whether the panel would show if the main window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(vn->Panel(TVN::Datasheet_Panel_Index)->isVisibleTo(vn.get()));

    const auto saved_sheet = Output_Services().Main_Datasheet;
    // With no datasheet to fill, the command must fail with a logged message before it reaches the
    // launcher, so the number of requests stays at 1.
    Output_Services().Main_Datasheet = nullptr;
    EXPECT_FALSE(Launch(111, dialogs));
    EXPECT_TRUE(Logged("Error: The main window's datasheet panel is not built yet."));
    EXPECT_EQ(opened.size(), 1u);
    Output_Services().Main_Datasheet = saved_sheet;
    Launch_Services().Open_Launcher = saved_launcher;
}

TEST_F(Borehole_Record_Commands, NewProjectChangesTheFolderAndStartsANewDatasheet)
{
    TSuperGrid* sheet = Output_Services().Main_Datasheet();
    ASSERT_NE(sheet, nullptr);
    // A marker in the old datasheet: it has to survive the cancelled wizard and be gone once a new
    // project is made.
    sheet->Set_Cell(1, 1, "kept");
    TDialog_Recorder dialogs;
    dialogs.answers.push_back(Answer(mrCancel));
    // The function is called directly here, not through Launch, so batch mode has to be switched
    // off by hand for the wizard to be asked.
    dna->Set_Batch_Mode(false);
    EXPECT_TRUE(BM_Create_Empty_DB(*bm));
    EXPECT_EQ(proj->Folder(), folder) << "a cancelled wizard keeps the project";
    EXPECT_EQ(sheet->Cells(1, 1), "kept");

    TDialogAnswer chosen = Answer(mrOk);
    // The folder is given without a closing slash, while the project reports it with one.
    chosen.Value = tmp.dir() + "data/Fresh";
    dialogs.answers.push_back(chosen);
    EXPECT_TRUE(Launch(490, dialogs)) << "the launcher's empty project database";
    EXPECT_EQ(proj->Folder(), tmp.dir() + "data/Fresh/");
    EXPECT_EQ(sheet->Cells(1, 1), "") << "a new main datasheet";
    EXPECT_TRUE(vn->Panel(TVN::bmPanel)->isVisibleTo(vn.get()));
}
