// The check of a project database against its dictionary, and its repairs.

#include "tests/database/DbTestEnv.h"

#include "platform/DialogScript.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu2.h"

#include <algorithm>

namespace {

class DictCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict.Configure(Master_Folder(), tmp.dir(), log);
        folder = tmp.dir() + "System/";
        dict.CopyCdFiles(Master_Folder(), folder);
        dict.OpenDictionary(folder, nullptr, false, true);
        db = tmp.dir() + "Wells.sqlite";
        std::string script;
        dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(db);
        ASSERT_TRUE(dict.ExecuteDDLScript(conn, script, true));
    }
    void TearDown() override { dict.CloseDictionary(); }

    std::string Report(const TLst& l)
    {
        std::string text;
        for (const auto& line : l.View) text += line + "\n";
        return text;
    }
    int Count(const TLst& l, const std::string& part)
    {
        return static_cast<int>(std::count_if(l.View.begin(), l.View.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
    }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string folder, db;
    TFDConnection conn;
};

}  // namespace

TEST_F(DictCheck, ADatabaseMadeFromTheDictionaryIsVerifiedAsItIs)
{
    log->Lines.clear();
    TLst list;
    dict.CheckDb(conn, &list, true);
    const int tables = dict.cdTable.RecordCount();
    EXPECT_EQ(Count(list, "   - verified<br>"), tables) << Report(list);
    EXPECT_FALSE(log->Has("-- Executing Script")) << "nothing to repair";
}

TEST_F(DictCheck, MissingTablesColumnsAndIndexesAreAddedWhenScriptsRun)
{
    conn.ExecSQL("DROP TABLE Aquifer");
    conn.ExecSQL("DROP INDEX IF EXISTS Location_Name");
    std::vector<std::string> before;
    {
        std::unique_ptr<TDataSet> rows;
        conn.ExecSQL("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Location'", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) before.push_back(rows->Fields()[0].AsString());
    }
    ASSERT_FALSE(before.empty());
    conn.ExecSQL("DROP INDEX " + Id_Macro(before.front()));
    conn.ExecSQL("ALTER TABLE Location DROP COLUMN Comments");
    TLst list;
    dict.CheckDb(conn, &list, true);
    const std::string report = Report(list);
    EXPECT_NE(report.find("Aquifer</i> - added"), std::string::npos) << report;
    EXPECT_NE(report.find("was added to table \"Location\""), std::string::npos) << report;
    EXPECT_NE(report.find("column \"Comments\" was added."), std::string::npos) << report;
    EXPECT_NE(report.find("Location</i> was corrected"), std::string::npos) << report;

    conn.Open();
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Aquifer'").AsInteger(), 1);
    TLst again;
    dict.CheckDb(conn, &again, true);
    EXPECT_EQ(Count(again, "   - verified<br>"), dict.cdTable.RecordCount()) << Report(again);

    const TShellResult check = Sqlite3(db, "PRAGMA integrity_check;");
    if (check.exitCode == -1) GTEST_SKIP() << "the sqlite3 program is not installed";
    EXPECT_EQ(check.out, "ok\n");
}

TEST_F(DictCheck, WithoutScriptsTheRepairIsWrittenNotRun)
{
    conn.ExecSQL("DROP TABLE Aquifer");
    TScriptedDialogs dialogs;
    TDialogAnswer file;
    file.ModalResult = mrOk;
    file.Value = tmp.dir() + "repair.sql";
    file.Files = {file.Value};
    dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", file);
    TLst list;
    dict.CheckDb(conn, &list, false);
    dialogs.Verify();
    EXPECT_NE(Report(list).find("Aquifer</i> - missing"), std::string::npos);
    EXPECT_NE(Read_Bytes(tmp.dir() + "repair.sql").find("CREATE TABLE"), std::string::npos);
    conn.Open();
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Aquifer'").AsInteger(), 0);
}

TEST_F(DictCheck, AFailingRebuildKeepsEveryRowAndTheRestOfTheCheckGoesOn)
{
    conn.ExecSQL("INSERT INTO {id Location} ({id Name}, {id Comments}) VALUES ('A', NULL), ('B', 'b'), ('C', NULL)");
    conn.ExecSQL("DROP TABLE Aquifer");
    // The dictionary now wants a value in a column where two rows have none.
    dict.PositionTable("Location");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Comments")));
    dict.cdField.Edit();
    dict.cdField.FieldByName("IsRequired").SetAsBoolean(true);
    dict.cdField.Post();

    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "-- Script failed: 1 errors --", mrNo);
    TLst list;
    dict.CheckDb(conn, &list, true);
    dialogs.Verify();
    const std::string report = Report(list);
    EXPECT_NE(report.find("<i>Location</i> was left as it was: its repair failed ("), std::string::npos) << report;
    EXPECT_NE(report.find("NOT NULL constraint failed"), std::string::npos) << report;
    EXPECT_TRUE(log->Has("ERROR: The repair of table Location failed and was undone: "));

    conn.Open();
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM {id Location}").AsInteger(), 3) << "every row is kept";
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM {id Location} WHERE {id Comments} IS NULL").AsInteger(), 2);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT {id notnull} FROM pragma_table_info('Location') WHERE {id name} = 'Comments'").AsInteger(), 0)
        << "the table is as it was";
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'new_X'").AsInteger(), 0);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Location'").AsInteger(), 2)
        << "the indexes dropped for the rebuild are back";
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA legacy_alter_table").AsInteger(), 0);
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA foreign_keys").AsInteger(), 1);
    // The other table's repair ran.
    EXPECT_NE(report.find("Aquifer</i> - added"), std::string::npos);
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Aquifer'").AsInteger(), 1);

    const TShellResult check = Sqlite3(db, "PRAGMA integrity_check;");
    if (check.exitCode == -1) GTEST_SKIP() << "the sqlite3 program is not installed";
    EXPECT_EQ(check.out, "ok\n");
}
