// A new project database made from the master dictionary: its script for the four kinds of
// database, and the SQLite database that script creates, checked by the sqlite3 program.

#include "tests/database/DbTestEnv.h"

#include "platform/FDMetaInfo.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// Builds creation scripts from the master dictionary and checks them as text and as a working
// SQLite database. Create runs the script in a temporary folder and leaves conn open, so tests can
// insert rows or read the schema through it. The comparisons walk the dictionary's cursors, where
// a detail dataset is refreshed after its master moves. The dictionary is opened in the master
// folder itself, so tests here only read it.
class NewDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        logger = std::make_shared<TRecordingLogger>();
        dict.Configure(Master_Folder(), tmp.dir(), logger);
        dict.OpenDictionary(Master_Folder(), nullptr, false, false);
    }
    void TearDown() override { dict.CloseDictionary(); }

    // Returns the path for the sqlite3 program. The check is an EXPECT because ASSERT works only
    // in functions returning void; a failed script therefore still yields a path and the test goes
    // on.
    std::string Create(const std::string& name)
    {
        std::string script;
        dict.CreateNewDatabaseScript(name, script, mkSQLite);
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(tmp.dir() + name + ".sqlite");
        EXPECT_TRUE(dict.ExecuteDDLScript(conn, script, true)) << (logger->Lines.empty() ? "" : logger->Lines.back());
        return tmp.dir() + name + ".sqlite";
    }

    // The dictionary's tables, in its order.
    std::vector<std::string> DictTableNames()
    {
        std::vector<std::string> names;
        // Leaves cdTable past its last record. Callers get a list of their own, so they can
        // reposition the table while looping over the names.
        for (dict.cdTable.First(); !dict.cdTable.Eof(); dict.cdTable.Next())
            names.push_back(dict.cdTable.FieldByName("TableName").AsString());
        return names;
    }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> logger;
    TdmDict dict;
    TFDConnection conn;
};

// States the expected SQLite declaration apart from the script builder, so a changed mapping there
// shows up. Types missing from the map are taken as text with a length: a String of size 20 gives
// NVARCHAR(20).
std::string Expected_Declared_Type(const std::string& colType, int size)
{
    static const std::map<std::string, std::string> fixed = {
        {"Boolean", "BIT"}, {"Datetime", "DATETIME"}, {"Float", "FLOAT"}, {"Blob", "IMAGE"}, {"Integer", "INT"},
        {"Color", "INT"},   {"Line", "INT"},          {"Pattern", "INT"}, {"Symbol", "INT"}, {"Memo", "NTEXT"}};
    const auto it = fixed.find(colType);
    return it != fixed.end() ? it->second : "NVARCHAR(" + std::to_string(size) + ")";
}

}  // namespace

TEST_F(NewDatabase, SQLiteDatabasePassesTheChecksOfTheSqliteProgram)
{
    const std::string db = Create("Wells");
    // Rows across the foreign keys, and one that breaks them.
    conn.ExecSQL("INSERT INTO {id Location} ({id Name}) VALUES ('B-1')");
    conn.ExecSQL("INSERT INTO {id IntervalType} ({id Name}) VALUES ('Gold')");
    // Both ids are 1 because the location and the interval type are the first rows in their new
    // tables.
    conn.ExecSQL("INSERT INTO {id Interval} ({id BhId}, {id IntervalTypeId}, {id Depth1}, {id Depth2}, {id Value}) VALUES (1, 1, 0, 2, 3.5)");
    // No location 7 exists. SQLite enforces foreign keys only when a connection turns them on, so
    // the exception also proves that this one does.
    EXPECT_THROW(conn.ExecSQL("INSERT INTO {id Interval} ({id BhId}, {id IntervalTypeId}, {id Depth1}, {id Depth2}) VALUES (7, 1, 0, 2)"),
                 EFDException);
    EXPECT_EQ(conn.ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");
    std::unique_ptr<TDataSet> orphans;
    conn.ExecSQL("PRAGMA foreign_key_check", orphans);
    EXPECT_TRUE(orphans->IsEmpty());
    // Closed first, so that the other program reads a finished file.
    conn.Close();

    const auto check = Sqlite3(db, "PRAGMA integrity_check; PRAGMA foreign_key_check;");
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // The foreign key check prints nothing when it finds nothing, which leaves just the line of
    // the integrity check.
    EXPECT_EQ(check.out, "ok\n");
    const auto tables = Sqlite3(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table';");
    // The exact count also rules out AUTOINCREMENT keys, for which SQLite would add its own
    // sqlite_sequence table.
    EXPECT_EQ(tables.out, std::to_string(DictTableNames().size()) + "\n") << "every dictionary table is created";
    // The insert gave only Name, so all the other values come from column defaults.
    const auto row = Sqlite3(db, "SELECT Name, Enabled, NeedXYZCalc, Orientation, SymbolTypeId, pj4_paramstr FROM Location;");
    EXPECT_EQ(row.out, "B-1|1|1|1|14|+proj=utm +zone=13 +ellps=WGS84\n") << "the dictionary's defaults";
}

TEST_F(NewDatabase, SchemaMatchesTheDictionary)
{
    Create("Wells");
    for (const std::string& table : DictTableNames()) {
        SCOPED_TRACE(table);
        dict.PositionTable(table);
        const std::vector<TFDMetaColumn> columns = GetTableColumns(conn, table);
        std::vector<TFDMetaForeignKey> keys = GetForeignKeys(conn, table);
        size_t i = 0;
        int foreign = 0;
        for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next(), ++i) {
            // Stops the test before columns[i] would read past the end when the database has fewer
            // columns than the dictionary.
            ASSERT_LT(i, columns.size());
            const std::string name = dict.cdField.FieldByName("FieldName").AsString();
            const std::string type = dict.cdField.FieldByName("ColType").AsString();
            const bool pk = dict.cdField.FieldByName("IsPrimaryKey").AsBoolean();
            const TFDMetaColumn& c = columns[i];
            EXPECT_EQ(c.ColumnName, name);
            EXPECT_EQ(c.PrimaryKey, pk) << name;
            if (pk) {
                // SQLite makes a key an alias of the row id only when it is declared exactly
                // INTEGER, so the key differs from the INT of other whole-number fields.
                EXPECT_EQ(c.TypeName, "INTEGER") << name << " is the row id";
            } else {
                EXPECT_EQ(UpperCaseText(c.TypeName), Expected_Declared_Type(type, dict.cdField.FieldByName("Size").AsInteger())) << name;
                // A Boolean is never nullable, even where the dictionary does not require it.
                const bool notNull = dict.cdField.FieldByName("IsRequired").AsBoolean() || type == "Boolean";
                EXPECT_EQ((c.Attributes & caAllowNull) == 0, notNull) << name;
            }
            if (dict.cdField.FieldByName("IsForeignKey").AsBoolean()) {
                ++foreign;
                std::string luKey, luResult, luLabel;
                int luSize = 0;
                // Only luKey is used: it names the field that the foreign key must point to. The
                // referenced table's name comes from cdForeignTable, positioned next.
                dict.GetForeignKeyData(dict.cdField.FieldByName("ForeignFieldId").AsInteger(), -1, luKey, luResult, luSize, luLabel);
                dict.PositionDataSet(dict.cdForeignTable, dict.cdField.FieldByName("ForeignTableId").AsInteger());
                bool found = false;
                // Keys are matched by content, since the order in which the database lists them
                // need not be the dictionary's.
                for (const auto& k : keys)
                    for (const auto& f : k.Fields)
                        found = found || (f.ColumnName == name && k.PKeyTableName == dict.cdForeignTable.FieldByName("TableName").AsString() &&
                                          f.PKeyColumnName == luKey);
                EXPECT_TRUE(found) << name << " references its table";
            }
        }
        // Together with the bound inside the loop this proves equal numbers of columns, so an
        // extra column in the database fails as well.
        EXPECT_EQ(i, columns.size());
        // Catches a key in the database that no dictionary field asks for.
        EXPECT_EQ(static_cast<int>(keys.size()), foreign);

        const std::vector<TFDMetaIndex> indexes = GetTableIndexes(conn, table);
        dict.RefreshTable(dict.cdIndex);
        for (dict.cdIndex.First(); !dict.cdIndex.Eof(); dict.cdIndex.Next()) {
            // The primary key is part of its column's declaration and has no index under the
            // dictionary's name.
            if (dict.cdIndex.FieldByName("IsPrimary").AsBoolean()) continue;
            const std::string name = dict.cdIndex.FieldByName("IndexName").AsString();
            const TFDMetaIndex* ix = nullptr;
            for (const auto& x : indexes)
                if (x.IndexName == name) ix = &x;
            // Looking up the plain name works as long as no two master tables share an index name,
            // because on SQLite the script numbers the later ones, as in Name01_IX.
            ASSERT_NE(ix, nullptr) << name;
            EXPECT_EQ(ix->IndexType == 1, dict.cdIndex.FieldByName("IsUnique").AsBoolean()) << name;
            dict.RefreshTable(dict.cdIndexField);
            std::vector<std::string> fields;
            for (dict.cdIndexField.First(); !dict.cdIndexField.Eof(); dict.cdIndexField.Next())
                fields.push_back(dict.cdIndexField.FieldByName("Field").AsString());
            std::vector<std::string> actual;
            for (const auto& f : ix->Fields) actual.push_back(f.ColumnName);
            // Compared as ordered lists: the same fields in another order make a different index.
            EXPECT_EQ(actual, fields) << name;
        }
    }
}

TEST_F(NewDatabase, ScriptsOfTheFourKindsMatchTheirGoldenFiles)
{
    // With the variable set, the run rewrites the golden files and skips the comparison, so it
    // proves nothing about the script texts.
    const bool update = std::getenv("VN_UPDATE_GOLDEN") != nullptr;
    for (const auto& [kind, name] : {std::pair{mkSQLite, "SQLite"}, {mkMSSQL, "MSSQL"}, {mkMSAccess, "MSAccess"}, {mkPostgreSQL, "PostgreSQL"}}) {
        SCOPED_TRACE(name);
        std::string script;
        dict.CreateNewDatabaseScript("Wells", script, kind);
        EXPECT_EQ(dict.IndexLst, nullptr) << "the index-name list lives only while a script is built";
        const std::string golden = Db_Test_Data() + "NewDatabase_" + name + ".sql";
        if (update) {
            std::filesystem::create_directories(Db_Test_Data());
            Write_Bytes(golden, script);
            continue;
        }
        // Comparing inside EXPECT_TRUE keeps two whole scripts out of the failure output.
        EXPECT_TRUE(script == Read_Bytes(golden)) << "the script differs from " << golden << " (VN_UPDATE_GOLDEN=1 rewrites it)";
    }
}

TEST_F(NewDatabase, ScriptForAnAdministratorIsWrittenForTheKind)
{
    std::string script;
    dict.CreateNewDatabaseScript("Wells", script, mkMSSQL);
    const std::vector<std::string> lines = TdmDict::ScriptFileLines(script, mkMSSQL);
    ASSERT_GT(lines.size(), 4u);
    // Square brackets and the GO line belong to SQL Server. Each statement is one entry, line
    // breaks included, followed by an empty one.
    EXPECT_EQ(lines[0].rfind("CREATE TABLE [AquiferType] ( ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("[ShowInLegend] BIT NOT NULL DEFAULT (1)"), std::string::npos);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "\r\nGO");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[lines.size() - 2], "\r\nGO") << "the blank tail after the last separator keeps its terminator";

    // Names become quoted, {l FALSE} becomes 0 and the separator becomes a semicolon, while the
    // one inside 'x|y' stays. One statement gives four entries because the empty text after the
    // last separator is written as well.
    const std::vector<std::string> sqlite = TdmDict::ScriptFileLines("CREATE TABLE {id A} ( {id B} BIT DEFAULT ({l FALSE}), {id C} NVARCHAR(5) DEFAULT ('x|y'))|", mkSQLite);
    ASSERT_EQ(sqlite.size(), 4u);
    EXPECT_EQ(sqlite[0], "CREATE TABLE \"A\" ( \"B\" BIT DEFAULT (0), \"C\" NVARCHAR(5) DEFAULT ('x|y'));");
}
