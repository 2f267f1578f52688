// Schema changes: fields and tables added to the dictionary, columns taken over from the
// database, the version stamp, creating databases and running schema scripts.

#include "tests/database/DbTestEnv.h"

#include "platform/DialogScript.h"
#include "platform/FDMetaInfo.h"

namespace {

class SchemaChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        logger = std::make_shared<TRecordingLogger>();
        dict.Configure(Master_Folder(), tmp.dir(), logger);
        folder = tmp.dir() + "System/";
        // Tests add and delete records, so they work on this copy and leave the master folder as
        // it was.
        dict.CopyCdFiles(Master_Folder(), folder);
        dict.OpenDictionary(folder, nullptr, false, false);
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(tmp.dir() + "Wells.sqlite");
    }
    void TearDown() override { dict.CloseDictionary(); }
    // Builds the script from the dictionary as it stands at the call, so a test must call this
    // before making the two differ. The assertion leaves only this helper on failure; the calling
    // test goes on.
    void CreateDatabase()
    {
        std::string script;
        dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
        ASSERT_TRUE(dict.ExecuteDDLScript(conn, script, true));
    }
    // Moves the table cursor, and with it the set of records cdField shows. A record located
    // earlier is no longer current after this call.
    int FieldCount(const std::string& table)
    {
        dict.PositionTable(table);
        return dict.cdField.RecordCount();
    }

    // Declared first and so destroyed last: the dictionary and the connection, which use files in
    // this folder, are gone before it is.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> logger;
    TdmDict dict;
    std::string folder;
    TFDConnection conn;
};

}  // namespace

TEST_F(SchemaChange, AddAFieldRefusesWhatTheTableCannotTake)
{
    struct Case {
        const char* table;
        const char* field;
        const char* shortDesc;
        const char* type;
        int size;
    };
    // Taken before the refused calls, so that the same number proves they added nothing and later
    // serves as the base for the accepted ones.
    const int before = FieldCount("Location");
    // Each case breaks one rule: no table, a blank field name, a name that differs from Name only
    // in case, a taken short description under a new name, a String and a List without a size, and
    // an unknown type.
    for (const Case& c : {Case{"", "X9", "", "Float", 0}, Case{"Location", " ", "", "Float", 0},
                          Case{"Location", "name", "", "String", 20}, Case{"Location", "Other", "Borehole Name", "Float", 0},
                          Case{"Location", "Short", "", "String", 0}, Case{"Location", "Listed", "", "List", 0},
                          Case{"Location", "Odd", "", "Decimal", 0}}) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        EXPECT_FALSE(dict.AddAField(c.table, c.field, c.shortDesc, "", c.type, true, c.size, false, false));
    }
    EXPECT_EQ(FieldCount("Location"), before);
    // A table name that is not in the dictionary throws, whereas the empty table name above just
    // returns false.
    EXPECT_THROW(dict.AddAField("Nowhere", "A", "", "", "Float", true, 0, false, false), Exception);

    // Table and type are accepted in lower case. Blanks and parentheses are dropped, so "Well
    // Depth (ft)" becomes WellDepthft, and both empty descriptions fall back to that cleaned name.
    // The new record stays current, which the next checks depend on.
    ASSERT_TRUE(dict.AddAField("location", "Well Depth (ft)", "", "", "float", true, 0, false, false));
    EXPECT_EQ(dict.cdField.FieldByName("FieldName").AsString(), "WellDepthft");
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "WellDepthft");
    EXPECT_EQ(dict.cdField.FieldByName("LongDesc").AsString(), "WellDepthft");
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), before + 1);
    // Sets the three switches opposite to the call before, so the checks can tell that they arrive
    // in the record.
    ASSERT_TRUE(dict.AddAField("Location", "Cased", "Cased Hole", "", "Boolean", false, 0, true, true));
    EXPECT_EQ(dict.cdField.FieldByName("DefaultValue").AsString(), "True");
    EXPECT_FALSE(dict.cdField.FieldByName("IsDisplayed").AsBoolean());
    EXPECT_TRUE(dict.cdField.FieldByName("IsInternal").AsBoolean());
    EXPECT_TRUE(dict.cdField.FieldByName("IsVN").AsBoolean());

    EXPECT_TRUE(dict.Add_API_Field());
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 80);
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "API Number");
    EXPECT_FALSE(dict.Add_API_Field()) << "a second call finds the field";
    EXPECT_TRUE(dict.Add_UWI_Field());
    EXPECT_TRUE(dict.Add_WellStatus_Field());
    // WellDepthft, Cased and the three ready-made fields make five; the repeated API call does not
    // count.
    EXPECT_EQ(FieldCount("Location"), before + 5);
}

TEST_F(SchemaChange, AddATableCopiesADefinitionWithItsOwnKey)
{
    dict.AddATable("Orientation", "Survey2", "Second surveys", "", true);
    dict.PositionTable("Survey2");
    const int tableId = dict.cdTable.FieldByName("TableId").AsInteger();
    std::vector<std::string> names;
    for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next()) {
        names.push_back(dict.cdField.FieldByName("FieldName").AsString());
        // A copied field that kept the source's TableId would still belong to Orientation.
        EXPECT_EQ(dict.cdField.FieldByName("TableId").AsInteger(), tableId);
    }
    // The key is renamed after the new table; the other fields keep their names and order.
    EXPECT_EQ(names, (std::vector<std::string>{"Survey2Id", "BhId", "Depth", "Azimuth", "Inclination"}));
    dict.cdField.First();
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "Survey2Id");
    EXPECT_TRUE(dict.cdField.FieldByName("IsPrimaryKey").AsBoolean());
    const int keyField = dict.cdField.FieldByName("FieldId").AsInteger();

    // Indexes are refreshed for the current table, then index fields for the current index. The
    // other way round, cdIndexField would not follow the index just read.
    dict.RefreshTable(dict.cdIndex);
    ASSERT_EQ(dict.cdIndex.RecordCount(), 1);
    EXPECT_EQ(dict.cdIndex.FieldByName("IndexName").AsString(), "Survey2_PK");
    EXPECT_TRUE(dict.cdIndex.FieldByName("IsPrimary").AsBoolean());
    dict.RefreshTable(dict.cdIndexField);
    ASSERT_EQ(dict.cdIndexField.RecordCount(), 1);
    // The index has to point at the copied key field, not at the key of Orientation.
    EXPECT_EQ(dict.cdIndexField.FieldByName("FieldId").AsInteger(), keyField);

    const int before = dict.cdField.RecordCount();
    // Takes no table name: it works on the current table, still Survey2, and appends three fields
    // with Z last.
    dict.AddXYZ();
    dict.RefreshTable(dict.cdField);
    EXPECT_EQ(dict.cdField.RecordCount(), before + 3);
    dict.cdField.Last();
    EXPECT_EQ(dict.cdField.FieldByName("FieldName").AsString(), "Z");
    EXPECT_EQ(dict.cdField.FieldByName("ColType").AsString(), "Float");
    EXPECT_TRUE(dict.cdField.FieldByName("IsComputed").AsBoolean());
    EXPECT_FALSE(dict.cdField.FieldByName("IsDisplayed").AsBoolean());
    EXPECT_EQ(dict.cdField.FieldByName("Prec").AsInteger(), 53);

    // An empty or unknown source adds no table and throws nothing, unlike AddAField with an
    // unknown table.
    dict.AddATable("", "X", "", "", true);
    dict.AddATable("Nowhere", "X", "", "", true);
    EXPECT_FALSE(dict.cdTable.Locate("TableName", TVariant("X")));
}

TEST_F(SchemaChange, ColumnsOfTheDatabaseEnterTheDictionary)
{
    // The database must exist before the differences are made. Two columns are then added to it
    // alone, and LineStyle is removed from the dictionary alone.
    CreateDatabase();
    conn.ExecSQL("ALTER TABLE {id Lithology} ADD {id Hardness} FLOAT");
    conn.ExecSQL("ALTER TABLE {id Location} ADD {id Licence} NVARCHAR(30)");
    dict.PositionTable("Lithology");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("LineStyle")));
    dict.cdField.Delete();
    // Counted after the deletion, so Lithology has to gain two fields, Hardness and the returning
    // LineStyle, and Location one.
    const int lithology = FieldCount("Lithology"), location = FieldCount("Location");

    dict.CheckTables(conn, true);
    EXPECT_EQ(FieldCount("Lithology"), lithology + 2);
    EXPECT_EQ(FieldCount("Location"), location + 1);
    dict.PositionTable("Lithology");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("LineStyle")));
    // The column itself is declared INT, so the Line type and the descriptions cannot come from
    // it. Hardness, by contrast, gets just what its declaration tells and is not marked IsVN.
    EXPECT_EQ(dict.cdField.FieldByName("ColType").AsString(), "Line");
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "Contact");
    EXPECT_EQ(dict.cdField.FieldByName("LongDesc").AsString(), "Lithology contact line description");
    EXPECT_TRUE(dict.cdField.FieldByName("IsVN").AsBoolean());
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Hardness")));
    EXPECT_EQ(dict.cdField.FieldByName("ColType").AsString(), "Float");
    EXPECT_FALSE(dict.cdField.FieldByName("IsVN").AsBoolean());
    dict.PositionTable("Location");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Licence")));
    // The size is read from the declared NVARCHAR(30).
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 30);

    dict.CheckTables(conn, true);
    EXPECT_EQ(FieldCount("Lithology"), lithology + 2) << "a second check adds nothing";
    TClientDataSet memory;
    memory.FieldDefs().Add("Extra", ftFloat);
    memory.CreateDataSet();
    // Extra is unknown to the dictionary, so the count would rise if this dataset were examined. A
    // null dataset has to be accepted without an exception too.
    dict.CheckTable("Lithology", &memory, true);
    dict.CheckTable("Lithology", nullptr, true);
    EXPECT_EQ(FieldCount("Lithology"), lithology + 2) << "in-memory tables are not looked at";
}

TEST_F(SchemaChange, VersionIsStampedOnEveryTable)
{
    // Parks the cursor on a chosen table, because stamping every record moves it and SetVersion
    // has to bring it back.
    ASSERT_TRUE(dict.cdTable.Locate("TableName", TVariant("Point")));
    dict.SetVersion(40);
    EXPECT_EQ(dict.Version(), 40);
    EXPECT_EQ(dict.cdTable.FieldByName("TableName").AsString(), "Point") << "the cursor stays";
    for (dict.cdTable.First(); !dict.cdTable.Eof(); dict.cdTable.Next())
        EXPECT_EQ(dict.cdTable.FieldByName("SchemaVer").AsInteger(), 40);
    // Reopening from the folder shows that the stamp reached the files and not only the datasets
    // in memory.
    dict.CloseDictionary();
    dict.OpenDictionary(folder, nullptr, false, false);
    EXPECT_EQ(dict.Version(), 40);
}

TEST_F(SchemaChange, ScriptsRunWithValidationAndRollback)
{
    // Separators and the old type name change only where they are script, not data.
    ASSERT_TRUE(dict.ExecuteDDLScript(
        conn, "CREATE TABLE {id T} ({id A} LONGINTEGER, {id B} NVARCHAR(20) DEFAULT ('LONGINTEGER|x')) |\r\nINSERT INTO {id T} ({id A}) VALUES (1) |", true));
    EXPECT_TRUE(logger->Has("-- Executing Script on " + tmp.dir() + "Wells.sqlite"));
    EXPECT_TRUE(logger->Has("< -- Script Execution Complete -- >"));
    conn.Close();
    // Column A, written as LONGINTEGER, is declared INTEGER. The insert gives only A, so B shows
    // its default, where the same word and the separator inside the quotes are unchanged.
    EXPECT_EQ(Sqlite3(tmp.dir() + "Wells.sqlite", "SELECT type FROM pragma_table_info('T') WHERE name = 'A'; SELECT B FROM T;").out,
              "INTEGER\nLONGINTEGER|x\n");

    // A script that does not pass validation runs nothing and leaves no transaction open.
    logger->Lines.clear();
    // The unclosed quote is in the second statement. Table U of the valid first statement must
    // still be missing from the list of tables at the end.
    EXPECT_FALSE(dict.ExecuteDDLScript(conn, "CREATE TABLE {id U} ({id A} INT) |\r\nINSERT INTO {id U} VALUES ('x) |", true));
    EXPECT_TRUE(logger->Has("-- Script Validation failed: 1 errors --"));
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_TRUE(conn.Connected());

    // An error inside a transaction undoes the whole script.
    {
        TScriptedDialogs dialogs;
        // Answering no ends the matter, so no file dialog is expected. The expectation has to be
        // in place before the script runs.
        dialogs.Expect(TDialogKind::dkMessage, "-- Script failed: 1 errors --\nSave the script to file?", mrNo);
        EXPECT_FALSE(dict.ExecuteDDLScript(conn, "CREATE TABLE {id V} ({id A} INT) | INSERT INTO {id Nope} VALUES (1) |", true));
        dialogs.Verify();
    }
    EXPECT_EQ(logger->Lines.back(), "< -- Script Execution Rollback -- >");
    EXPECT_FALSE(conn.InTransaction());

    // Without one, the statements before the error stay; the script can be saved.
    const std::string saved = tmp.dir() + "failed.sql";
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "-- Script failed: 1 errors --", mrYes);
        TDialogAnswer file;
        file.ModalResult = mrOk;
        file.Value = saved;
        file.Files = {saved};
        dialogs.Expect(TDialogKind::dkSaveFile, "Save SQL Script As", file);
        EXPECT_FALSE(dict.ExecuteDDLScript(conn, "CREATE TABLE {id W} ({id A} INT) | INSERT INTO {id Nope} VALUES (1) |", false));
        dialogs.Verify();
    }
    conn.Close();
    // T comes from the first script; U never ran, V was rolled back, and W stayed because its
    // script had no transaction.
    EXPECT_EQ(Sqlite3(tmp.dir() + "Wells.sqlite", "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name);").out,
              "T,W\n");
    // The saved text is in the database's own syntax: quoted names, and semicolons for the
    // separators. It holds the whole script, including the statement that failed.
    EXPECT_EQ(Read_Bytes(saved), "CREATE TABLE \"W\" (\"A\" INT);\r\n\r\nINSERT INTO \"Nope\" VALUES (1);\r\n\r\n\r\n");
}

TEST_F(SchemaChange, CreatingADatabaseLeavesTheConnectionAsItWas)
{
    EXPECT_FALSE(dict.CreateDatabase(conn));
    EXPECT_EQ(conn.Params().Database(), tmp.dir() + "Wells.sqlite");
    EXPECT_FALSE(conn.Connected());

    TFDConnection server;
    server.Params().SetDriverID("MSSQL");
    server.Params().SetValue("Server", "tcp:example.invalid");
    // A name is needed to get as far as connecting; without one, as with the last connection here,
    // the call returns false first.
    server.Params().SetDatabase("Wells");
    EXPECT_THROW(dict.CreateDatabase(server), EFDException) << "this system has no SQL Server driver";
    EXPECT_EQ(server.Params().Database(), "Wells") << "a failure does not leave the connection on the server's master database";
    server.Params().SetDriverID("PG");
    EXPECT_THROW(dict.CreateDatabase(server), EFDException);
    EXPECT_EQ(server.Params().Database(), "Wells");
    TFDConnection none;
    none.Params().SetDriverID("MSSQL");
    EXPECT_FALSE(dict.CreateDatabase(none)) << "no database named: nothing to create";
}
