// The dictionary's removal rules, the removal of fields from project tables and the reserved
// Location names.

#include "tests/database/DbTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include "platform/DialogScript.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu2.h"

#include <algorithm>
#include <map>

namespace {

// Removes tables, indexes, index fields and table fields through the dictionary and checks that
// nothing else goes with them, then checks which names are reserved for Location. SetUp opens a
// dictionary in a temporary folder, makes a SQLite database from it and puts in a few rows. A test
// scripts its dialog answers before the call that asks, makes the change through dict, and looks
// at the dictionary's datasets, at the database as the separate sqlite3 program reads it, or at
// both. After a change conn is closed before those outside reads, so they show what reached the
// file.
class DictRemoval : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = Open_Project_Dictionary(dict, tmp.dir(), log);
        db = tmp.dir() + "Wells.sqlite";
        ASSERT_TRUE(Make_Project_Database(dict, conn, db));
        REQUIRE_OUTSIDE(Sqlite3(db, "SELECT 1;").exitCode != -1, "the sqlite3 program", "sqlite3");
        // BhId 3, 7 and 9 leave gaps, so a rebuild that numbered the rows afresh as 1, 2, 3 would
        // show. The Orientation rows refer to boreholes 3 and 7 and could be lost if Location were
        // rebuilt carelessly.
        Shell(db, "INSERT INTO Location (BhId, Name) VALUES (3, 'A'), (7, 'B'), (9, 'C');"
                  "INSERT INTO Orientation (OrientationId, BhId, Depth) VALUES (5, 3, 0), (6, 7, 10);");
    }
    void TearDown() override
    {
        conn.Close();
        dict.CloseDictionary();
    }

    // Rows of a dictionary dataset whose TableId is (or is not) the table's.
    int Rows_Of(TDataSet& ds, int tableId, bool of = true)
    {
        // A filter would hide rows from the count, so it is lifted and then put back as it was.
        // The cursor is not put back: position the dataset again before using its current row.
        const bool filtered = ds.Filtered();
        ds.SetFiltered(false);
        int n = 0;
        // A row counts when its match equals the answer asked for. With TableIds 2, 2 and 5 and
        // tableId 2, the result is 2 for of = true and 1 for of = false.
        for (ds.First(); !ds.Eof(); ds.Next()) n += (ds.FieldByName("TableId").AsInteger() == tableId) == of;
        ds.SetFiltered(filtered);
        return n;
    }
    // The table is made current first because a name such as BhId occurs in more than one table.
    // The call therefore moves the dictionary, and on success cdField stands on the field found.
    bool Field(const std::string& table, const std::string& field)
    {
        dict.PositionTable(table);
        return dict.cdField.Locate("FieldName", TVariant(field), loCaseInsensitive);
    }
    // The refresh comes after the move so that the lookup sees the index rows of the new table. On
    // success cdIndex stands on the index, which callers then read or delete.
    bool Index(const std::string& table, const std::string& index)
    {
        dict.PositionTable(table);
        dict.cdIndex.Refresh();
        return dict.cdIndex.Locate("IndexName", TVariant(index), loCaseInsensitive);
    }
    std::string Shell_Out(const std::string& sql) { return Sqlite3(db, sql).out; }
    std::string Columns(const std::string& table)
    {
        return Shell_Out("SELECT group_concat(name, ',') FROM pragma_table_info('" + table + "');");
    }
    std::string Indexes(const std::string& table)
    {
        // The inner query sorts the names, since a rebuild makes indexes again and may change
        // their order in the schema table.
        return Shell_Out("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '" +
                         table + "' ORDER BY name);");
    }
    // Adds a user field to Location and its column to the database.
    void Add_User_Field(const std::string& name)
    {
        ASSERT_TRUE(dict.AddAField("Location", name, name, "", "String", true, 40, false, false));
        TLst list;
        dict.CheckDb(conn, &list, true);
        conn.Close();
    }

    // Declared first and so destroyed last, after the connection and the dictionary that work with
    // files in this folder.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string folder, db;
    TFDConnection conn;
};

}  // namespace

TEST_F(DictRemoval, DeletingATableAsksOnceAndTakesOnlyItsFieldsIndexesAndTheirFields)
{
    dict.PositionTable("Orientation");
    const int id = dict.cdTable.FieldByName("TableId").AsInteger();
    const int tables = dict.cdTable.RecordCount();
    const int otherFields = Rows_Of(dict.cdField, id, false), otherIndexes = Rows_Of(dict.cdIndex, id, false),
              otherIndexFields = Rows_Of(dict.cdIndexField, id, false);
    ASSERT_GT(Rows_Of(dict.cdIndexField, id), 0);
    const std::string question = "You about to delete the table: \"Orientation\", all of its fields and indicies.  Are you sure?";
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, question, mrCancel);
        EXPECT_THROW(dict.cdTable.Delete(), EAbort) << "any answer but OK abandons the deletion silently";
        dialogs.Verify();
    }
    EXPECT_EQ(dict.cdTable.RecordCount(), tables);
    EXPECT_GT(Rows_Of(dict.cdField, id), 0);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, question, mrOk);
        dict.cdTable.Delete();
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked().size(), 1u) << "asked once, not once per index";
    }
    // Closing and opening again makes the counts below come from the files and not from rows held
    // in memory. The id was read before the deletion, as the table's own row is now gone.
    dict.CloseDictionary();
    dict.OpenDictionary(folder, nullptr, false, true);
    EXPECT_EQ(dict.cdTable.RecordCount(), tables - 1);
    EXPECT_FALSE(dict.cdTable.Locate("TableName", TVariant("Orientation")));
    EXPECT_EQ(Rows_Of(dict.cdField, id), 0);
    EXPECT_EQ(Rows_Of(dict.cdIndex, id), 0);
    EXPECT_EQ(Rows_Of(dict.cdIndexField, id), 0);
    EXPECT_EQ(Rows_Of(dict.cdField, id, false), otherFields);
    EXPECT_EQ(Rows_Of(dict.cdIndex, id, false), otherIndexes);
    EXPECT_EQ(Rows_Of(dict.cdIndexField, id, false), otherIndexFields);
}

TEST_F(DictRemoval, DeletingAnIndexTakesOnlyItsOwnFields)
{
    ASSERT_TRUE(Index("Orientation", "Orientation_BhId"));
    const int indexId = dict.cdIndex.FieldByName("IndexId").AsInteger();
    // Counts by IndexId where Rows_Of goes by TableId: Orientation also has the index
    // Orientation_PK, whose fields must survive, and a count for the whole table could not tell
    // the two indexes apart.
    auto count = [&](bool own) {
        const bool filtered = dict.cdIndexField.Filtered();
        dict.cdIndexField.SetFiltered(false);
        int n = 0;
        for (dict.cdIndexField.First(); !dict.cdIndexField.Eof(); dict.cdIndexField.Next())
            n += (dict.cdIndexField.FieldByName("IndexId").AsInteger() == indexId) == own;
        dict.cdIndexField.SetFiltered(filtered);
        return n;
    };
    const int others = count(false);
    ASSERT_EQ(count(true), 2);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "You about to delete the index: \"Orientation_BhId\".  Are you sure?", mrOk);
    dict.cdIndex.Delete();
    dialogs.Verify();
    EXPECT_EQ(count(true), 0);
    EXPECT_EQ(count(false), others);
    EXPECT_FALSE(Index("Orientation", "Orientation_BhId"));
    EXPECT_TRUE(Index("Orientation", "Orientation_PK"));
}

TEST_F(DictRemoval, AnIndexTakesNoFieldTwiceAndNoMemoOrBlobField)
{
    dict.PositionTable("Location");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Comments")));
    const int comments = dict.cdField.FieldByName("FieldId").AsInteger();
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Name")));
    const int name = dict.cdField.FieldByName("FieldId").AsInteger();
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Easting")));
    const int easting = dict.cdField.FieldByName("FieldId").AsInteger();
    ASSERT_TRUE(Index("Location", "Location_Name"));
    dict.RefreshTable(dict.cdIndexField);
    ASSERT_EQ(dict.IndexFields(), std::vector<std::string>{"Name"});

    // Tries a change that must be turned down, as a new row or as an edit of the current one. Post
    // shows the message and raises EAbort, and the dataset stays in insert or edit state with the
    // refused value in it, so Cancel has to drop that row before the next attempt.
    auto refused = [&](int fieldId, bool insert, const std::string& message) {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, message, mrOk);
        if (insert) dict.cdIndexField.Append();
        else dict.cdIndexField.Edit();
        dict.cdIndexField.FieldByName("FieldId").SetAsInteger(fieldId);
        EXPECT_THROW(dict.cdIndexField.Post(), EAbort) << message;
        EXPECT_EQ(dict.cdIndexField.State(), insert ? dsInsert : dsEdit) << "the row stays in its state";
        dict.cdIndexField.Cancel();
        dialogs.Verify();
    };
    refused(name, true, "The field \"Name\" is already in this index.");
    refused(comments, true, "The field \"Comments\" cannot be indexed.");
    dict.cdIndexField.First();
    refused(comments, false, "The field \"Comments\" cannot be indexed.");
    EXPECT_EQ(dict.IndexFields(), std::vector<std::string>{"Name"});

    // The order and direction of a field already in the index may change.
    dict.cdIndexField.First();
    // FieldId is left as it is, so the check for duplicates must not hold the row being edited
    // against itself; otherwise an existing row could not be posted again.
    dict.cdIndexField.Edit();
    dict.cdIndexField.FieldByName("IsAscending").SetAsBoolean(false);
    dict.cdIndexField.FieldByName("ColOrder").SetAsInteger(3);
    dict.cdIndexField.Post();
    EXPECT_FALSE(dict.cdIndexField.FieldByName("IsAscending").AsBoolean());

    dict.cdIndexField.Append();
    dict.cdIndexField.FieldByName("FieldId").SetAsInteger(easting);
    dict.cdIndexField.Post();
    EXPECT_EQ(dict.IndexFields(), (std::vector<std::string>{"Name", "Easting"}));
    ASSERT_TRUE(dict.cdIndexField.Locate("FieldId", TVariant(easting)));
    dict.cdIndexField.Delete();
    EXPECT_EQ(dict.IndexFields(), std::vector<std::string>{"Name"});
}

TEST_F(DictRemoval, RemovingNameFromSQLiteKeepsEveryOtherColumnRowAndIndex)
{
    Add_User_Field("DrillerName");
    // Columns the dictionary does not know: one whose default holds a comma and parentheses,
    // one after it.
    Shell(db, "ALTER TABLE Location ADD COLUMN \"Remark\" NVARCHAR(20) DEFAULT 'a, (b'; ALTER TABLE Location ADD COLUMN Tail INT;"
              "UPDATE Location SET DrillerName = 'd' || BhId, Remark = 'r' || BhId, Tail = BhId * 2;");
    // Joining the values ties them to their row id: BhId 3 gives 3:d3:r3:6. A rebuild that lost or
    // renumbered a row, or copied values into the wrong columns, would change this string when it
    // is read again.
    const std::string rows = Shell_Out("SELECT group_concat(BhId || ':' || DrillerName || ':' || Remark || ':' || Tail, ' ') FROM Location;");
    ASSERT_EQ(rows, "3:d3:r3:6 7:d7:r7:14 9:d9:r9:18\n");

    // For SQLite the last flag runs the script on conn, while false offers it as a file to save.
    // The flag before it is true here and Name goes without objection; the SQL Server test passes
    // false and Easting is refused.
    dict.DeleteFields(conn, "Location", {"Name"}, true, true);
    conn.Close();
    const std::string columns = Columns("Location");
    EXPECT_EQ(columns.find("\"Name\""), std::string::npos);
    // The comma put in front lets Name be found even as the first column. DrillerName gives no
    // false match, because the Name inside it follows an r and not a comma.
    EXPECT_EQ(("," + columns).find(",Name,"), std::string::npos) << columns;
    EXPECT_NE(columns.find("DrillerName"), std::string::npos) << columns;
    EXPECT_EQ(Shell_Out("SELECT group_concat(BhId || ':' || DrillerName || ':' || Remark || ':' || Tail, ' ') FROM Location;"), rows)
        << "rows, row ids and the columns the dictionary lacks survive";
    EXPECT_EQ(Indexes("Location"), "Location_Enabled\n") << "the index on Name is dropped, the other made again";
    EXPECT_TRUE(log->Has("The index Location_Name of table Location covered a removed field and was dropped."));
    EXPECT_EQ(Shell_Out("PRAGMA integrity_check;"), "ok\n");
    EXPECT_EQ(Shell_Out("PRAGMA foreign_key_check;"), "");
    // With foreign keys enforced, SQLite deletes a table's rows before it drops the table, and a
    // cascading reference would take the child rows along. Both Orientation rows must have
    // outlived the rebuild.
    EXPECT_EQ(Shell_Out("SELECT count(*) FROM Orientation;"), "2\n");
    // SQLite reports a default as SQL text, quotes included. Splitting the table definition at
    // each comma, or counting the parenthesis inside the literal, would have damaged this one.
    EXPECT_EQ(Shell_Out("SELECT dflt_value FROM pragma_table_info('Location') WHERE name = 'Remark';"), "'a, (b'\n");

    EXPECT_FALSE(Field("Location", "Name"));
    EXPECT_TRUE(Field("Location", "DrillerName"));
    EXPECT_FALSE(Index("Location", "Location_Name")) << "nor is it in the dictionary";
    EXPECT_TRUE(Index("Location", "Location_Enabled"));

    // A column with a comma in its default can go too, and the database agrees with the dictionary.
    dict.DeleteFields(conn, "Location", {"Remark"}, true, true);
    conn.Close();
    EXPECT_EQ(Columns("Location").find("Remark"), std::string::npos);
    EXPECT_EQ(Shell_Out("SELECT group_concat(Tail, ' ') FROM Location;"), "6 14 18\n");
    TLst list;
    dict.CheckDb(conn, &list, false);
    EXPECT_NE(std::find(list.View.begin(), list.View.end(), "<i>Location</i>"), list.View.end());
    const auto at = std::find(list.View.begin(), list.View.end(), "<i>Location</i>");
    ASSERT_NE(at + 1, list.View.end());
    EXPECT_EQ(*(at + 1), "   - verified<br>");
}

TEST_F(DictRemoval, ARebuildThatFailsPartWayLeavesTheTableAndTheDictionaryAsTheyWere)
{
    // A table in the way of the rename: the rebuild stops after the indexes were dropped.
    Shell(db, "CREATE TABLE new_X (a); INSERT INTO new_X VALUES (1);");
    const std::string columns = Columns("Location"), indexes = Indexes("Location");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "-- Script failed: ", mrNo);
    dict.DeleteFields(conn, "Location", {"Comments"}, true, true);
    dialogs.Verify();
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA legacy_alter_table").AsInteger(), 0);
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA foreign_keys").AsInteger(), 1);
    conn.Close();
    EXPECT_EQ(Columns("Location"), columns);
    // The indexes were already dropped when the rename failed, so finding them here shows that the
    // drops were rolled back too.
    EXPECT_EQ(Indexes("Location"), indexes);
    EXPECT_EQ(Shell_Out("SELECT count(*) FROM new_X;"), "1\n");
    EXPECT_EQ(Shell_Out("SELECT count(*) FROM Location;"), "3\n");
    EXPECT_TRUE(Field("Location", "Comments")) << "the dictionary keeps the field";
}

TEST_F(DictRemoval, ATableIsFoundByItsNameAsAValue)
{
    // "Type" is also a column of the schema table: as a quoted name it would read as that column.
    dict.AddATable("WellPick", "Type", "Types", "", false);
    TLst list;
    dict.CheckDb(conn, &list, true);
    conn.Close();
    Shell(db, "INSERT INTO \"Type\" (TypeId, BhId) VALUES (1, 3), (2, 7);");
    dict.DeleteFields(conn, "Type", {"BhId"}, true, true);
    conn.Close();
    EXPECT_EQ(Columns("Type"), "TypeId\n");
    EXPECT_EQ(Shell_Out("SELECT group_concat(TypeId) FROM \"Type\";"), "1,2\n");
    EXPECT_FALSE(Field("Type", "BhId"));
}

TEST_F(DictRemoval, UnknownNamesAreReportedAndAWrittenScriptRemovesTheRows)
{
    Add_User_Field("DrillerName");
    Add_User_Field("Permit");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The field \"Nowhere\" was not found.", mrOk);
        // The unknown name comes first in the list, so the removal of DrillerName shows that the
        // message passes over one name and does not end the run.
        dict.DeleteFields(conn, "Location", {"Nowhere", "DrillerName"}, true, true);
        dialogs.Verify();
    }
    conn.Close();
    EXPECT_EQ(Columns("Location").find("DrillerName"), std::string::npos);
    EXPECT_FALSE(Field("Location", "DrillerName"));

    // Written for an administrator: nothing changes until the script is saved.
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", mrCancel);
        dict.DeleteFields(conn, "Location", {"Permit"}, true, false);
        dialogs.Verify();
    }
    EXPECT_TRUE(Field("Location", "Permit"));
    TScriptedDialogs dialogs;
    const TDialogAnswer saved = Saved_As(tmp.dir() + "drop.sql");
    dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", saved);
    dict.DeleteFields(conn, "Location", {"Permit"}, true, false);
    dialogs.Verify();
    conn.Close();
    // Saving the script is enough for the dictionary to drop the field. Until the script is run,
    // the table keeps a column that the dictionary no longer knows.
    EXPECT_FALSE(Field("Location", "Permit"));
    EXPECT_NE(Columns("Location").find("Permit"), std::string::npos) << "the database waits for the administrator";
    const std::string script = Read_Bytes(saved.Value);
    EXPECT_NE(script.find("ALTER TABLE \"Location\" RENAME TO \"new_X\";"), std::string::npos) << script;
    // The written script does what it says.
    TShellResult run = Sqlite3(db, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Columns("Location").find("Permit"), std::string::npos);
    EXPECT_EQ(Shell_Out("SELECT count(*) FROM Location;"), "3\n");
}

TEST_F(DictRemoval, OtherKindsDropOneColumnAtATime)
{
    ASSERT_TRUE(dict.AddAField("Location", "DrillerName", "Driller", "", "String", true, 40, false, false));
    ASSERT_TRUE(dict.AddAField("Location", "Permit", "Permit", "", "String", true, 40, false, false));

    // SQL Server, written for an administrator: one save question per field.
    TFDConnection server;
    // Neither a server nor a database is named: with the last flag false the statement goes to a
    // file, so nothing has to be reachable.
    server.Params().SetDriverID("MSSQL");
    {
        TScriptedDialogs dialogs;
        const TDialogAnswer saved = Saved_As(tmp.dir() + "server.sql");
        dialogs.Expect(TDialogKind::dkMessage, "The field \"Nowhere\" was not found.", mrOk);
        dialogs.Expect(TDialogKind::dkMessage, "The field \"Easting\" is a required Vantrel field and cannot be deleted.", mrOk);
        dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", saved);
        // The names take different paths in the order given: one is unknown, one is refused and
        // one gets the save question. The table is passed in lower case, yet the script spells it
        // as the dictionary does.
        dict.DeleteFields(server, "location", {"Nowhere", "Easting", "DrillerName"}, false, false);
        dialogs.Verify();
        EXPECT_EQ(Read_Bytes(saved.Value), "ALTER TABLE [Location] DROP COLUMN [DrillerName]\r\nGO\r\n\r\n");
    }
    EXPECT_FALSE(Field("Location", "DrillerName"));
    EXPECT_TRUE(Field("Location", "Easting"));

    // Access runs the statement whatever the setting; its failure is shown and the row stays.
    TFDConnection access;
    access.Params().SetDriverID("MSAcc");
    access.Params().SetDatabase(tmp.dir() + "Wells.mdb");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "", mrOk);
    // The last flag is false, but no save question comes up as it does for SQLite. Dropping the
    // field after a failed statement would leave a column the dictionary does not know.
    dict.DeleteFields(access, "Location", {"Permit"}, true, false);
    dialogs.Verify();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].DlgType, mtError);
    EXPECT_TRUE(Field("Location", "Permit"));
}

TEST_F(DictRemoval, ReservedLocationNamesAreFieldNamesDescriptionsAndThreeMore)
{
    // A table other than Location is made current, because CheckFieldName must answer for Location
    // wherever the dictionary stands and leave it there, which the last check confirms.
    dict.PositionTable("Orientation");
    for (const auto& [name, taken] : std::vector<std::pair<std::string, bool>>{{"Easting", true},
                                                                                 {"EASTING", true},
                                                                                 {"Borehole Name", true},
                                                                                 {"total depth", true},
                                                                                 {"Longitude", true},
                                                                                 {"LATITUDE", true},
                                                                                 {"borehole", true},
                                                                                 {"Azimuth", false},
                                                                                 {"Permit", false}})
        EXPECT_EQ(dict.CheckFieldName(name), taken) << name;
    EXPECT_EQ(dict.cdTable.FieldByName("TableName").AsString(), "Orientation") << "the dictionary stands where it stood";
}
