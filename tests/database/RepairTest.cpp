// Repair statements: the SQLite column rebuild with its rows and row ids, the SQL Server and
// Access forms with names kept whole inside literals, dropping tables, and missing columns.

#include "tests/database/DbTestEnv.h"

#include "platform/DialogScript.h"

namespace {

// Generates repair scripts from a dictionary and, for SQLite, runs them on a real database that
// was created from the same dictionary. For the other systems the statements are compared as text.
// The connection passed to a script method selects the SQL dialect through its driver ID.
class Repair : public ::testing::Test {
protected:
    void SetUp() override
    {
        logger = std::make_shared<TRecordingLogger>();
        dict.Configure(Master_Folder(), tmp.dir(), logger);
        folder = tmp.dir() + "System/";
        // The tests edit field definitions, so they work on a copy of the dictionary files and
        // leave the shipped ones unchanged.
        dict.CopyCdFiles(Master_Folder(), folder);
        dict.OpenDictionary(folder, nullptr, false, false);
        db = tmp.dir() + "Wells.sqlite";
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(db);
        std::string script;
        dict.CreateNewDatabaseScript("Wells", script, mkSQLite);
        ASSERT_TRUE(dict.ExecuteDDLScript(conn, script, true));
    }
    void TearDown() override { dict.CloseDictionary(); }
    void PositionField(const std::string& table, const std::string& field)
    {
        // The table comes first, because the field cursor is then searched among that table's
        // fields. ScriptAlterColumn takes the new definition from the field found here.
        dict.PositionTable(table);
        ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant(field)));
    }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> logger;
    TdmDict dict;
    std::string folder, db;
    TFDConnection conn;
};

}  // namespace

TEST_F(Repair, SQLiteRebuildKeepsEveryRowAndRowIdAndTheReferencesToTheTable)
{
    // The ids 5, 9 and 12 have gaps on purpose: a copy that numbered the rows afresh would give 1,
    // 2 and 3 and fail the comparison below.
    conn.ExecSQL("INSERT INTO {id Location} ({id BhId}, {id Name}, {id TotalDepth}) VALUES (5, 'North Ridge Well 1', 120)");
    conn.ExecSQL("INSERT INTO {id Location} ({id BhId}, {id Name}, {id TotalDepth}) VALUES (9, 'South', 80)");
    conn.ExecSQL("INSERT INTO {id Location} ({id BhId}, {id Name}, {id TotalDepth}) VALUES (12, 'East Flank Extension', 95.5)");
    conn.ExecSQL("INSERT INTO {id IntervalType} ({id Name}) VALUES ('Gold')");
    // Child rows for boreholes 9 and 12, which would lose their parent if the rebuild changed the
    // ids.
    conn.ExecSQL("INSERT INTO {id Interval} ({id BhId}, {id IntervalTypeId}, {id Depth1}, {id Depth2}, {id Value}) VALUES (9, 1, 1, 2, 0.5)");
    conn.ExecSQL("INSERT INTO {id Orientation} ({id BhId}, {id Depth}, {id Azimuth}, {id Inclination}) VALUES (12, 10, 45, -60)");
    // Name is left out, since it is the one column expected to change.
    const std::string rowsBefore = Sqlite3(db, "SELECT rowid, BhId, TotalDepth, Enabled FROM Location ORDER BY rowid;").out;

    // The dictionary now wants a shorter name.
    PositionField("Location", "Name");
    // This changes the dictionary alone; the table keeps its old column until the script runs.
    dict.cdField.Edit();
    dict.cdField.FieldByName("Size").SetAsInteger(10);
    dict.cdField.Post();
    dict.PositionTable("Orientation");   // the rebuild puts the field cursor back where it was
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("Depth")));
    PositionField("Location", "Name");
    std::string script;
    // The last argument selects the kind of change: 1 for the required flag, 2 for the size, 3 for
    // the type.
    dict.ScriptAlterColumn(script, conn, "Location", "Name", 2);
    EXPECT_EQ(dict.cdField.FieldByName("FieldName").AsString(), "Name");
    // The row id is copied explicitly, and just the shortened column is wrapped in SUBSTRING.
    EXPECT_NE(script.find("SELECT {id rowid}, {id BhId}, {fn SUBSTRING({id Name},1,10)}, {id Enabled}"), std::string::npos) << script;
    EXPECT_NE(script.find("DROP INDEX IF EXISTS {id Location_Name} |"), std::string::npos);
    // The savepoint makes the rebuild steps undoable as one. The bar at the end separates
    // statements in a script.
    EXPECT_NE(script.find("SAVEPOINT {id vn_fix_column_Location} |"), std::string::npos);
    ASSERT_TRUE(dict.ExecuteDDLScript(conn, script, true)) << logger->Lines.back();
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA foreign_keys").AsInteger(), 1) << "foreign keys are on again";
    conn.Close();

    EXPECT_EQ(Sqlite3(db, "SELECT rowid, BhId, TotalDepth, Enabled FROM Location ORDER BY rowid;").out, rowsBefore);
    // Cut to ten characters: "North Ridge Well 1" becomes "North Ridg" and "East Flank Extension"
    // becomes "East Flank", while "South" fits as it is.
    EXPECT_EQ(Sqlite3(db, "SELECT Name FROM Location ORDER BY BhId;").out, "North Ridg\nSouth\nEast Flank\n");
    // foreign_key_check prints a row per violation and nothing otherwise, so a lone "ok" covers
    // both checks.
    EXPECT_EQ(Sqlite3(db, "PRAGMA integrity_check; PRAGMA foreign_key_check;").out, "ok\n");
    // SQLite can rewrite references in other tables when a table is renamed, so the stored SQL is
    // searched as well as the names.
    EXPECT_EQ(Sqlite3(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('new_X') OR sql LIKE '%new_X%';").out, "0\n")
        << "no table or reference is left on the temporary name";
    EXPECT_EQ(Sqlite3(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Location';").out, "2\n");
    EXPECT_EQ(Sqlite3(db, "SELECT type FROM pragma_table_info('Location') WHERE name = 'Name';").out, "NVARCHAR(10)\n");
    // Foreign keys are set per connection, so they are turned on here first. No borehole has id
    // 77, so the insert has to be refused.
    const auto fk = Sqlite3(db, "PRAGMA foreign_keys = ON; INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2) VALUES (77, 1, 0, 1);");
    EXPECT_NE(fk.exitCode, 0) << "the children still refer to Location";
}

TEST_F(Repair, SQLiteRebuildsForRequiredFlagAndType)
{
    PositionField("Location", "Comments");
    std::string flag, type;
    dict.ScriptAlterColumn(flag, conn, "Location", "Comments", 1);
    EXPECT_EQ(flag.find("{fn "), std::string::npos) << "a required-flag change copies the column as it is";
    dict.ScriptAlterColumn(type, conn, "Location", "Comments", 3);
    EXPECT_NE(type.find("{fn CONVERT( {id Comments}, NTEXT )}"), std::string::npos) << type;
    // The row is added after the script was generated, which works because the script copies
    // whatever the table holds when it runs.
    conn.ExecSQL("INSERT INTO {id Location} ({id Name}, {id Comments}) VALUES ('A', 'note')");
    ASSERT_TRUE(dict.ExecuteDDLScript(conn, type, true));
    EXPECT_EQ(conn.ExecSQLScalar("SELECT {id Comments} FROM {id Location}").AsString(), "note");
}

TEST_F(Repair, SqlServerAndAccessStatementsKeepNamesWholeInLiterals)
{
    TFDConnection mssql;
    mssql.Params().SetDriverID("MSSQL");
    PositionField("Location", "Name");
    std::string batch;
    // The name has both a quote and a bracket to exercise two levels of escaping. As an
    // identifier, O'Hare] becomes [O'Hare]]]; inside a literal its quote is doubled too, giving
    // N'[O''Hare]]]'.
    dict.ScriptAlterColumn(batch, mssql, "O'Hare]", "Name", 2);
    EXPECT_NE(batch.find("WHERE parent_object_id = object_id(N'[O''Hare]]]') AND type = 'D' "), std::string::npos) << batch;
    // The old column is renamed to Name__x, a new one is added under the old name, and the values
    // are then moved across.
    EXPECT_NE(batch.find("EXEC sp_rename N'[O''Hare]]].[Name]', N'Name__x', N'COLUMN' "), std::string::npos) << batch;
    EXPECT_NE(batch.find("ALTER TABLE [O'Hare]]] ADD {id Name} NVARCHAR(50) NOT NULL  "), std::string::npos) << batch;
    // The update is built as a string because SQL Server compiles a batch before running it and
    // would reject a column that the same batch has yet to add.
    EXPECT_NE(batch.find("SET @sql = N'UPDATE [O''Hare]]] SET [Name] = [Name__x] WHERE [Name__x] IS NOT NULL '"), std::string::npos);
    // A column cannot be dropped while a default constraint depends on it, and the constraint's
    // name may be generated by the server, so it is looked up at run time.
    EXPECT_NE(batch.find("DROP CONSTRAINT ' + QUOTENAME(@default)"), std::string::npos);
    // A bar would split the batch, and variables such as @sql and @default do not survive from one
    // batch to the next.
    EXPECT_EQ(batch.find('|'), std::string::npos) << "the batch runs as one statement";
    EXPECT_EQ(batch.rfind("BEGIN TRY\r\nBEGIN TRANSACTION\r\n", 0), 0u) << "an error anywhere undoes the whole move";
    EXPECT_NE(batch.find("COMMIT TRANSACTION\r\nEND TRY\r\nBEGIN CATCH\r\n"), std::string::npos);
    // RAISERROR passes the error on after the rollback; a CATCH block alone would hide it from the
    // caller.
    EXPECT_NE(batch.find("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION\r\nRAISERROR(@message, 16, 1)\r\nEND CATCH\r\n"), std::string::npos);

    std::string flag;
    dict.ScriptAlterColumn(flag, mssql, "Location", "Name", 1);
    EXPECT_EQ(flag, "ALTER TABLE {id Location} ALTER COLUMN {id Name} NVARCHAR (50) NOT NULL ;\r\n");

    std::string keys;
    TForeignKeyInfo fk;
    fk.TableName = "Symbol";
    fk.ColumnName = "BhId";
    fk.RelatedTable = "Location";
    fk.RelatedColumn = "BhId";
    // The order matters: a parent row is created, the children are pointed at it, and then the
    // column can become NOT NULL, which would fail while it still held nulls.
    dict.ScriptForeignKeyData(keys, mssql, fk);
    EXPECT_EQ(keys, "INSERT INTO {id Location} DEFAULT VALUES |UPDATE {id Symbol} SET {id BhId} = (SELECT TOP 1 {id BhId} FROM {id Location} ) |"
                    "ALTER TABLE {id Symbol} ALTER COLUMN {id BhId} INT NOT NULL  |");

    TFDConnection access;
    access.Params().SetDriverID("MSAcc");
    std::string a, none;
    dict.ScriptAlterColumn(a, access, "Location", "Name", 2);
    EXPECT_EQ(a, "ALTER TABLE {id Location} ALTER COLUMN {id Name} TEXT(50) |\r\n");
    // For Access a change of the required flag yields an empty script.
    dict.ScriptAlterColumn(none, access, "Location", "Name", 1);
    EXPECT_TRUE(none.empty());
    std::string drop;
    dict.ScriptDropTable(drop, access, "Old");
    EXPECT_EQ(drop, "DROP TABLE {id Old} |\r\n");

    TFDConnection pg;
    pg.Params().SetDriverID("PG");
    try {
        // An unsupported driver has to raise an exception naming it, not return a statement in
        // some other dialect.
        dict.ScriptDropTable(drop, pg, "Old");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unknown RDBMS PG");
    }
}

TEST_F(Repair, DroppingATableOnSQLite)
{
    std::string script;
    dict.ScriptDropTable(script, conn, "Fence");
    // With foreign keys on, SQLite deletes a table's rows before dropping it, which can fail or
    // cascade into child tables; the script turns them off around the drop.
    EXPECT_EQ(script, "PRAGMA foreign_keys=OFF |\r\nDROP TABLE IF EXISTS {id Fence} |\r\nPRAGMA foreign_keys=ON |\r\n");
    ASSERT_TRUE(dict.ExecuteDDLScript(conn, script, true));
    EXPECT_EQ(conn.ExecSQLScalar("SELECT count(*) FROM sqlite_master WHERE name = 'Fence'").AsInteger(), 0);
}

TEST_F(Repair, MissingDictionaryColumnsAreAddedToTheTable)
{
    // AddAField extends the dictionary alone, which leaves the Symbol table two columns behind it.
    ASSERT_TRUE(dict.AddAField("Symbol", "Weight", "", "", "Float", true, 0, false, false));
    ASSERT_TRUE(dict.AddAField("Symbol", "Tag", "", "", "String", true, 12, false, false));
    dict.PositionTable("Symbol");
    {
        TScriptedDialogs none;   // no question when the script runs
        TFDQuery q(&conn);
        q.SetSQL("SELECT * FROM {id Symbol}");
        q.Open();
        // The open query supplies the table's actual columns for the comparison, and the check
        // closes it so that the table can be altered.
        dict.CheckTableFields("Symbol", q, true);
        EXPECT_FALSE(q.Active());
    }
    EXPECT_EQ(Sqlite3(db, "SELECT name || ' ' || type FROM pragma_table_info('Symbol') WHERE name IN ('Weight', 'Tag');").out,
              "Weight FLOAT\nTag NVARCHAR(12)\n");
    {
        TScriptedDialogs none;   // every column present: nothing to run or report
        TFDQuery q(&conn);
        q.SetSQL("SELECT * FROM {id Symbol}");
        q.Open();
        // With false the script is not run unasked, so the empty dialog script shows that a
        // complete table raises no question.
        dict.CheckTableFields("Symbol", q, false);
        none.Verify();
    }
}
