// Bringing a project's dictionary up to the master.

#include "tests/database/DbTestEnv.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/DialogScript.h"

#include <algorithm>

namespace {

// Ages a project dictionary, runs UpdateDictionary or CopyDD on it, and checks the rows, version
// and log lines that result. The fixture opens a project dictionary in a temporary folder for each
// test, and a test changes it by moving the shared cursors of dict (cdTable, cdField, cdIndex,
// cdIndexField) and editing the row they stand on. Because positioning a table, a field or an
// index moves those cursors, each lookup has to come right before the reads or edits that rely on
// it. Where a test closes and reopens the folder, it checks what the files hold and not what
// memory still has.
class DictUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The returned folder is kept because tests pass it back to OpenDictionary to reopen the
        // same files.
        folder = Open_Project_Dictionary(dict, tmp.dir(), log);
    }
    // One test ends with the dictionary already closed, so a second close must do no harm.
    void TearDown() override { dict.CloseDictionary(); }

    // The field of a table, or false.
    bool Field(const std::string& table, const std::string& field)
    {
        // Positioning the table comes first because cdField then shows that table's fields, and
        // the same field name can occur in several tables.
        dict.PositionTable(table);
        // Besides answering true or false, this leaves cdField on the row found, and callers read,
        // edit or delete that row straight afterwards.
        return dict.cdField.Locate("FieldName", TVariant(field), loCaseInsensitive);
    }
    // Totals taken while different tables are current are compared with each other, so the count
    // must not depend on the cursor's position.
    int Count(TDataSet& ds) { return Unfiltered_Count(ds); }
    // Counts the fields of one table that carry the maker's mark, IsVN. It leaves cdField at its
    // end, so a caller must locate its field again before reading it.
    int Maker_Field_Count(const std::string& table)
    {
        dict.PositionTable(table);
        int n = 0;
        for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next()) n += dict.cdField.FieldByName("IsVN").AsBoolean();
        return n;
    }

    // Members are destroyed in reverse order, so dict goes before the log and the folder that it
    // uses.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string folder;
};

}  // namespace

TEST_F(DictUpdate, AnOlderProjectDictionaryIsBroughtUpToTheMaster)
{
    // Totals before the dictionary is aged; the update has to lead back to them, apart from the
    // one field that the user adds.
    const int fields = Count(dict.cdField), indexes = Count(dict.cdIndex), indexFields = Count(dict.cdIndexField);
    // Taken before Obsolete_Code is added, because that field carries the maker's mark too and
    // would raise the count.
    const int makerLocation = Maker_Field_Count("Location");

    // An older dictionary: another version, user descriptions, a user field, a maker field the
    // master no longer has, a maker field and a maker index it lacks.
    dict.SetVersion(35);
    ASSERT_TRUE(Field("Location", "Easting"));
    dict.cdField.Edit();
    dict.cdField.FieldByName("ShortDesc").SetAsString("Our easting");
    dict.cdField.Post();
    ASSERT_TRUE(Field("Location", "Northing"));
    // The master's own text is remembered, since the update should put exactly this back over the
    // blank one.
    const std::string northing = dict.cdField.FieldByName("ShortDesc").AsString();
    dict.cdField.Edit();
    // Two spaces and not an empty string: a description of nothing but spaces must count as blank
    // as well.
    dict.cdField.FieldByName("ShortDesc").SetAsString("  ");
    dict.cdField.Post();
    // The last but one argument is the maker's mark. False makes Drillers_Note the user's field,
    // while true makes Obsolete_Code on the next line look like one of the maker's.
    ASSERT_TRUE(dict.AddAField("Location", "Drillers_Note", "Driller's note", "", "String", true, 80, false, false));
    ASSERT_TRUE(dict.AddAField("Location", "Obsolete_Code", "Obsolete code", "", "String", true, 20, true, false));
    ASSERT_TRUE(Field("Location", "Comments"));
    dict.cdField.Delete();
    dict.PositionTable("Location");
    // The index rows are refreshed after Location is positioned, so that First lands on an index
    // of that table.
    dict.cdIndex.Refresh();
    dict.cdIndex.First();
    ASSERT_FALSE(dict.cdIndex.IsEmpty());
    // Read before the deletion, as both the expected dialog and the later search need the name.
    const std::string indexName = dict.cdIndex.FieldByName("IndexName").AsString();
    {
        // Deleting an index asks the user, so the scripted answer must be in place before Delete
        // is called; Verify then checks that the question was really asked.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "You about to delete the index: \"" + indexName + "\".", mrOk);
        dict.cdIndex.Delete();
        dialogs.Verify();
    }
    // Remembered to show later that the restored index hangs on this dictionary's Location row.
    const int locationId = dict.cdTable.FieldByName("TableId").AsInteger();
    dict.CloseDictionary();
    // Reopening makes the update start from what the files hold, so the version check below also
    // shows that the ageing was stored.
    dict.OpenDictionary(folder, nullptr, false, true);
    ASSERT_EQ(dict.Version(), 35);

    // Without a source folder the update takes the master as its source.
    dict.UpdateDictionary(std::string(), nullptr, true);
    EXPECT_TRUE(log->Has("Updating data dictionary from version 35 to 45"));
    EXPECT_EQ(dict.Version(), 45);

    ASSERT_TRUE(Field("Location", "Easting"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "Our easting") << "a description the user wrote stays";
    ASSERT_TRUE(Field("Location", "Northing"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), northing) << "a blank one is filled";
    EXPECT_TRUE(Field("Location", "Comments")) << "a missing maker field comes back";
    EXPECT_FALSE(Field("Location", "Obsolete_Code")) << "a maker field the master dropped goes";
    ASSERT_TRUE(Field("Location", "Drillers_Note"));
    EXPECT_FALSE(dict.cdField.FieldByName("IsVN").AsBoolean());
    // With 20 maker fields, for example, the first user field gets 22 and 21 stays unused.
    // Obsolete_Code must be gone before the numbering, or the result would be one higher.
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), makerLocation + 2)
        << "the user's fields follow the maker's with one free position";
    dict.PositionTable("Location");
    dict.cdIndex.Refresh();
    ASSERT_TRUE(dict.cdIndex.Locate("IndexName", TVariant(indexName), loCaseInsensitive)) << "the dropped index is back";
    EXPECT_EQ(dict.cdIndex.FieldByName("TableId").AsInteger(), locationId);
    // cdIndexField follows the current index, so it is refreshed after Locate has found the
    // restored one.
    dict.cdIndexField.Refresh();
    EXPECT_FALSE(dict.cdIndexField.IsEmpty()) << "with its fields";
    // Ageing added two fields and removed one. The update drops Obsolete_Code and restores
    // Comments, which leaves just Drillers_Note above the starting total.
    EXPECT_EQ(Count(dict.cdField), fields + 1);
    EXPECT_EQ(Count(dict.cdIndex), indexes);
    EXPECT_EQ(Count(dict.cdIndexField), indexFields);

    // The files hold the result, and a second run only verifies.
    dict.CloseDictionary();
    dict.OpenDictionary(folder, nullptr, false, true);
    EXPECT_EQ(dict.Version(), 45);
    EXPECT_TRUE(Field("Location", "Drillers_Note"));
    dict.UpdateDictionary(std::string(), nullptr, true);
    EXPECT_TRUE(log->Has("Verifying data dictionary at version 45"));
    // Unchanged totals show that a repeated update adds no second copy of rows that are already
    // there.
    EXPECT_EQ(Count(dict.cdField), fields + 1);
    EXPECT_EQ(Count(dict.cdIndex), indexes);
    EXPECT_EQ(Count(dict.cdIndexField), indexFields);
}

TEST_F(DictUpdate, AClosedDictionaryOrAMissingSourceIsRefused)
{
    // This check runs while the target is still open, so the exception can come only from the
    // missing source folder.
    EXPECT_THROW(dict.UpdateDictionary(tmp.dir() + "Nowhere/", nullptr, true), Exception);
    dict.CloseDictionary();
    try {
        dict.UpdateDictionary(std::string(), nullptr, true);
        // FAIL records the failure and returns without throwing an Exception, so the handler below
        // cannot swallow it.
        FAIL() << "a closed dictionary cannot be updated";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "A data dictionary to be updated is not open, cannot run update.");
    }
}

TEST_F(DictUpdate, ACopiedDictionaryKeepsTheSourcesFieldsAndIsUpdatedFromTheMaster)
{
    // The source project: its dictionary in "<project>/System/" with a field of the user's.
    ASSERT_TRUE(dict.AddAField("Location", "Permit_No", "Permit number", "", "String", true, 30, false, false));
    // An older number gives the copy something to update from; it shows up again in the log line
    // expected below.
    dict.SetVersion(40);
    // The source is closed first, so its files hold the new field and version when CopyDD reads
    // them.
    dict.CloseDictionary();
    const std::string target = tmp.dir() + "Copy/";

    // Both arguments are project folders; CopyDD works on the System folder below each. The same
    // object then holds the copy and no longer the source.
    dict.CopyDD(tmp.dir(), target, nullptr, nullptr, true);
    EXPECT_EQ(dict.CurrentPath(), target + "System/") << "the copy is left open";
    EXPECT_EQ(dict.Version(), 45) << "and brought up to the master";
    EXPECT_TRUE(Field("Location", "Permit_No"));
    EXPECT_TRUE(Field("Location", "Easting"));
    EXPECT_TRUE(log->Has("Updating data dictionary from version 40 to 45"));

    // A source without a dictionary changes nothing.
    dict.CopyDD(tmp.dir() + "Nowhere/", tmp.dir() + "Other/", nullptr, nullptr, true);
    // Unlike UpdateDictionary, which throws for a missing source, CopyDD logs a warning and
    // returns.
    EXPECT_TRUE(log->Has("Warning: "));
    EXPECT_FALSE(File_Exists(tmp.dir() + "Other/System/Table.xml"));
    EXPECT_EQ(dict.CurrentPath(), target + "System/") << "the open dictionary stays open";
}

namespace {

// A tab column of a sheet: its width, caption and visibility.
struct TColumnLook {
    int Width = 0;
    std::string Caption;
    bool Visible = false;
    // Compares all three members. ASSERT_NE works with it too, since C++20 derives the unequal
    // test from this one.
    bool operator==(const TColumnLook&) const = default;
};

// Returns the look of one column, counted from 0, and leaves cdTabColumn on its row, which
// Set_Column_Look relies on. The sheet must have more than index columns.
TColumnLook Column_Look(TdmDict& d, const std::string& sheet, int index)
{
    // With the filter on, First and MoveBy count within the chosen sheet and not across the
    // columns of all sheets.
    d.cdTabColumn.SetFiltered(true);
    d.PositionCdTabSheet(sheet);
    d.cdTabColumn.First();
    d.cdTabColumn.MoveBy(index);
    return {d.cdTabColumn.FieldByName("Width").AsInteger(), d.cdTabColumn.FieldByName("Caption").AsString(),
            d.cdTabColumn.FieldByName("Visible").AsBoolean()};
}

void Set_Column_Look(TdmDict& d, const std::string& sheet, int index, const TColumnLook& look)
{
    // Called only to move the cursor to the column; the look it returns is not needed.
    Column_Look(d, sheet, index);
    d.cdTabColumn.Edit();
    d.cdTabColumn.FieldByName("Width").SetAsInteger(look.Width);
    d.cdTabColumn.FieldByName("Caption").SetAsString(look.Caption);
    d.cdTabColumn.FieldByName("Visible").SetAsBoolean(look.Visible);
    d.cdTabColumn.Post();
}

// The indexes of a dictionary as "table.index: field, field" lines.
std::vector<std::string> Index_Lines(TdmDict& d)
{
    std::vector<std::string> lines;
    // The tables are collected first because PositionTable moves cdTable, which would upset a loop
    // running over it.
    std::vector<std::pair<int, std::string>> tables;
    for (d.cdTable.First(); !d.cdTable.Eof(); d.cdTable.Next())
        tables.emplace_back(d.cdTable.FieldByName("TableId").AsInteger(), d.cdTable.FieldByName("TableName").AsString());
    for (const auto& [id, name] : tables) {
        d.PositionTable(name);
        d.cdIndex.Refresh();
        for (d.cdIndex.First(); !d.cdIndex.Eof(); d.cdIndex.Next()) {
            std::string line = name + "." + d.cdIndex.FieldByName("IndexName").AsString() + ":";
            // The order matters: the field rows of the current index are refreshed, then their
            // names are loaded, and only then does IndexFields return this index's names.
            d.cdIndexField.Refresh();
            d.LoadIndexFieldNames();
            // Location_Name over the field Name gives "Location.Location_Name: Name". The fields
            // keep their order, because an index over the same fields in another order is a
            // different index.
            for (const std::string& f : d.IndexFields()) line += " " + f;
            lines.push_back(line);
        }
    }
    // Sorted, and without ids, so that two dictionaries compare equal even if their rows were
    // added in a different order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

TEST_F(DictUpdate, AtTheMastersVersionEveryStepStillRuns)
{
    ASSERT_TRUE(Field("Location", "Northing"));
    const std::string northing = dict.cdField.FieldByName("ShortDesc").AsString();
    dict.cdField.Edit();
    // An empty text this time, where the test of the older dictionary uses spaces; both have to be
    // filled.
    dict.cdField.FieldByName("ShortDesc").SetAsString("");
    dict.cdField.Post();
    ASSERT_TRUE(Field("Location", "Comments"));
    dict.cdField.Delete();
    // Makes sure that the versions are equal, so the repairs checked below cannot come from a
    // version difference.
    ASSERT_EQ(dict.Version(), 45);
    dict.UpdateDictionary(std::string(), nullptr, true);
    EXPECT_TRUE(log->Has("Verifying data dictionary at version 45"));
    ASSERT_TRUE(Field("Location", "Northing"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), northing);
    EXPECT_TRUE(Field("Location", "Comments"));
}

TEST_F(DictUpdate, ATargetWithoutLocationIsAtVersionZero)
{
    // Also moves cdTable to Location, the row that the Delete below removes.
    dict.PositionTable("Location");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "You about to delete the table: \"Location\"", mrOk);
        dict.cdTable.Delete();
        dialogs.Verify();
    }
    dict.CloseDictionary();
    dict.OpenDictionary(folder, nullptr, false, true);
    // The version falls to 0 once Location is missing, although the other tables are still there.
    ASSERT_EQ(dict.Version(), 0);
    dict.UpdateDictionary(std::string(), nullptr, true);
    // With version 0 the message names no starting version, unlike "from version 35 to 45".
    EXPECT_TRUE(log->Has("Updating data dictionary to version 45"));
    EXPECT_EQ(dict.Version(), 45);
    EXPECT_TRUE(Field("Location", "Easting"));
    // Field has just positioned Location, so the refreshed rows are the indexes of that table.
    dict.RefreshTable(dict.cdIndex);
    EXPECT_TRUE(dict.cdIndex.Locate("IndexName", TVariant("Location_Name")));
}

TEST_F(DictUpdate, AMakerMarkedAPIFieldBecomesTheUsers)
{
    // Counted before API is added with the maker's mark, so the number covers just the fields that
    // keep it.
    const int makerLocation = Maker_Field_Count("Location");
    ASSERT_TRUE(dict.AddAField("Location", "API", "API Number", "", "String", true, 80, true, false));
    dict.UpdateDictionary(std::string(), nullptr, true);
    // Obsolete_Code, also marked as the maker's and unknown to the master, is deleted in the same
    // situation. API is the exception: it loses the mark and keeps its row.
    ASSERT_TRUE(Field("Location", "API")) << "the master does not define it, and it stays";
    EXPECT_FALSE(dict.cdField.FieldByName("IsVN").AsBoolean());
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), makerLocation + 2) << "numbered with the user's fields";
}

TEST_F(DictUpdate, ASourceWithoutTheMakersMarkChangesNothingOfTheField)
{
    // The source: another project's dictionary in which Elevation is the user's, with a user
    // field that the target has too.
    const std::string other = tmp.dir() + "Other/System/";
    {
        TdmDict source;
        // A second dictionary with files of its own, so that preparing the source leaves the
        // target untouched.
        source.Configure(Master_Folder(), tmp.dir(), nullptr);
        source.CopyCdFiles(Master_Folder(), other);
        source.OpenDictionary(other, nullptr, false, true);
        source.PositionTable("Location");
        ASSERT_TRUE(source.cdField.Locate("FieldName", TVariant("Elevation")));
        source.cdField.Edit();
        source.cdField.FieldByName("IsVN").SetAsBoolean(false);
        // The text differs from the target's, so a copied description would show.
        source.cdField.FieldByName("ShortDesc").SetAsString("Source elevation");
        source.cdField.Post();
        ASSERT_TRUE(source.AddAField("Location", "Shared_Note", "Source note", "", "String", true, 20, false, false));
        // Closed so that its files are complete before the target's update opens them.
        source.CloseDictionary();
    }
    // Both the text and the size, 60 against 20, differ from the source's field, so overwriting
    // either one would be noticed.
    ASSERT_TRUE(dict.AddAField("Location", "Shared_Note", "Target note", "", "String", true, 60, false, false));
    ASSERT_TRUE(Field("Location", "Elevation"));
    dict.cdField.Edit();
    dict.cdField.FieldByName("ShortDesc").SetAsString("Target elevation");
    dict.cdField.Post();
    // Has to be read before Maker_Field_Count, which runs cdField to its end.
    const int elevationOrder = dict.cdField.FieldByName("ColOrder").AsInteger();
    const int makerLocation = Maker_Field_Count("Location");

    dict.UpdateDictionary(other, nullptr, true);
    EXPECT_TRUE(log->Has("-- Opening a Secondary Data Dictionary: "));
    ASSERT_TRUE(Field("Location", "Elevation"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "Target elevation");
    EXPECT_TRUE(dict.cdField.FieldByName("IsVN").AsBoolean());
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), elevationOrder);
    ASSERT_TRUE(Field("Location", "Shared_Note"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "Target note");
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 60);
    // The maker's fields of the source but Elevation hold 2 .. n; one position stays free.
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), makerLocation + 1);
}

TEST_F(DictUpdate, AUsersIndexNamedLikeAMastersIndexStaysAndGetsTheFieldsItLacks)
{
    dict.PositionTable("Location");
    dict.RefreshTable(dict.cdIndex);
    ASSERT_TRUE(dict.cdIndex.Locate("IndexName", TVariant("Location_Name")));
    // The id tells an index that survived from one that was deleted and added again under the same
    // name.
    const int id = dict.cdIndex.FieldByName("IndexId").AsInteger();
    dict.cdIndex.Edit();
    dict.cdIndex.FieldByName("IsVN").SetAsBoolean(false);
    dict.cdIndex.Post();
    // Takes the field rows away while the index row stays, so the update meets an index that
    // exists but is incomplete.
    dict.DeleteShownRows(dict.cdIndexField);
    dict.UpdateDictionary(std::string(), nullptr, true);
    dict.PositionTable("Location");
    dict.RefreshTable(dict.cdIndex);
    ASSERT_TRUE(dict.cdIndex.Locate("IndexName", TVariant("Location_Name")));
    EXPECT_EQ(dict.cdIndex.FieldByName("IndexId").AsInteger(), id) << "the user's index stays";
    EXPECT_FALSE(dict.cdIndex.FieldByName("IsVN").AsBoolean());
    dict.RefreshTable(dict.cdIndexField);
    // Comparing the whole list also shows that the missing field is added once and not twice.
    EXPECT_EQ(dict.IndexFields(), std::vector<std::string>{"Name"});
}

TEST_F(DictUpdate, SheetsThatAreNotRefreshedKeepTheUsersColumns)
{
    const TColumnLook mine{123, "Mine", false};
    const TColumnLook location = Column_Look(dict, "Location", 1), orientation = Column_Look(dict, "Orientation", 1),
                      point = Column_Look(dict, "Point", 1);
    // If the master's look were the same as the user's, the check of the Point sheet could not
    // tell a refresh from no change.
    ASSERT_NE(point, mine);
    for (const char* sheet : {"Location", "Orientation", "Point"}) Set_Column_Look(dict, sheet, 1, mine);
    dict.UpdateDictionary(std::string(), nullptr, true);
    EXPECT_EQ(Column_Look(dict, "Location", 1), mine) << "the Location sheet";
    EXPECT_EQ(Column_Look(dict, "Orientation", 1), mine) << "a sheet whose CreateTab is not 0";
    // point was read before the edit, when the sheet still looked as the master has it.
    EXPECT_EQ(Column_Look(dict, "Point", 1), point) << "a sheet whose CreateTab is 0 takes the master's";
    (void)location;
    (void)orientation;
}

TEST_F(DictUpdate, AServerDictionaryLosesTheMakersIndexesByStatementsOrRowByRow)
{
    // The file dictionary's result is the one to reach.
    auto older = [&](TdmDict& d) {
        d.PositionTable("Location");
        d.RefreshTable(d.cdIndex);
        // A failed ASSERT returns from the lambda only, which is why the lambda must return
        // nothing.
        ASSERT_TRUE(d.cdIndex.Locate("IndexName", TVariant("Location_Enabled")));
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "You about to delete the index", mrOk);
        d.cdIndex.Delete();
        dialogs.Verify();
        ASSERT_TRUE(d.AddAField("Location", "Drillers_Note", "Driller's note", "", "String", true, 80, false, false));
    };
    // Aged once, here; the servers are then filled from this dictionary, so all of them start from
    // the same state.
    older(dict);
    // SQLite numbers rows by itself only for a column declared as INTEGER PRIMARY KEY, so SQL
    // Server's identity columns are rewritten before the script runs.
    const std::string script = Replace_All(Read_Bytes(Master_Folder() + "DDScript.sql"), "INT IDENTITY(1,1) NOT NULL PRIMARY KEY",
                                           "INTEGER PRIMARY KEY");
    // Two stand-in servers holding the older dictionary in server tables of a SQLite file; the
    // second refuses the statements (index fields first) but not the rows (indexes first).
    std::vector<std::unique_ptr<TdmDict>> onServer;
    std::vector<std::string> databases;
    for (const bool refused : {false, true}) {
        const std::string name = refused ? "Refusing" : "Taken";
        TFDConnection server;
        server.Params().SetDriverID("SQLite");
        server.Params().SetDatabase(tmp.dir() + name + ".sqlite");
        ASSERT_TRUE(dict.ExecuteDDLScript(server, script, true));
        dict.WriteServerDictionary(server);
        // The trigger stops the deletion of an index field while its index still exists. Deleting
        // fields first therefore fails, while deleting indexes first makes the condition false and
        // lets the fields go. It is created after the rows are written.
        if (refused)
            server.ExecSQL("CREATE TRIGGER {id refuse} BEFORE DELETE ON {id ddIndexField} WHEN EXISTS (SELECT 1 FROM {id ddIndex} "
                           "WHERE {id ddIndex}.{id IndexId} = OLD.{id IndexId}) BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // The tables are ready, and from here on the dictionary under test uses a connection of
        // its own with the same settings.
        server.Close();
        databases.push_back(server.Params().Database());
        auto d = std::make_unique<TdmDict>();
        d->Configure(Master_Folder(), tmp.dir(), log);
        const std::string files = tmp.dir() + name + "/";
        d->CopyCdFiles(folder, files);
        d->CopyConnectionSettings(server);
        d->SetTablesLocal(false);
        d->SetNames(files);
        d->UpdateKeys(true);
        // Connection and provider are checked because a dictionary working on local files would
        // pass the later index comparison without touching the server.
        ASSERT_TRUE(d->DDConnection.Connected());
        ASSERT_EQ(d->cdIndex.ProviderName(), "dpIndex");
        onServer.push_back(std::move(d));
    }
    const std::vector<std::string> before = Index_Lines(dict);
    // Both sides must start out equal, otherwise an equal end result would prove little.
    ASSERT_EQ(Index_Lines(*onServer[0]), before);
    // Updated after the servers were filled, since WriteServerDictionary takes its rows from dict
    // in its older state.
    dict.UpdateDictionary(std::string(), nullptr, true);
    const std::vector<std::string> expected = Index_Lines(dict);
    // Shows that the update changes the indexes at all, so a server that did nothing cannot match.
    ASSERT_NE(expected, before);
    for (std::size_t i = 0; i < onServer.size(); ++i) {
        SCOPED_TRACE(databases[i]);
        onServer[i]->UpdateDictionary(std::string(), nullptr, true);
        EXPECT_EQ(Index_Lines(*onServer[i]), expected);
        onServer[i]->PositionTable("Location");
        EXPECT_TRUE(onServer[i]->cdField.Locate("FieldName", TVariant("Drillers_Note"))) << "the user's field stays";
        // Closed first, so that the separate sqlite3 process counts what is stored in the database
        // file.
        onServer[i]->CloseDictionary();
        EXPECT_EQ(Sqlite3(databases[i], "SELECT count(*) FROM ddIndex;").out, std::to_string(Count(dict.cdIndex)) + "\n");
        EXPECT_EQ(Sqlite3(databases[i], "SELECT count(*) FROM ddIndexField;").out, std::to_string(Count(dict.cdIndexField)) + "\n");
    }
}
