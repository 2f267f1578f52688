/*
 * Compares what the metadata calls report about a SQLite database with what the sqlite3 shell says
 * about the same file. The fixture has the shell build the database from a SQL script, so the
 * schema and the reference answers both come from outside the connection classes. Two tests turn
 * both sides into strings or sets and compare them for whole tables; the third opens
 * TFDMetaInfoQuery data sets and checks chosen rows against fixed values.
 */
#include "DbTestUtil.h"

#include "platform/FDMetaInfo.h"

#include <QFile>

#include <algorithm>
#include <regex>
#include <set>

namespace {

class MetaInfoTest : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        db_ = Path("fixture.sqlite");
        QFile f(VN_TEST_DATA_DIR "/platform/metadata_fixture.sql");
        // A failed ASSERT leaves SetUp at once, and googletest then skips the test body, so no
        // test runs on a half-built database.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The fixture is built by the sqlite3 shell, not by the code under test.
        const TProgramResult r = RunProgram("sqlite3", {db_}, f.readAll().toStdString());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        conn_.Params().Add("DriverID=SQLite");
        conn_.Params().Add("Database=" + db_);
        conn_.Params().Add("OpenMode=ReadWrite");
        conn_.LoginPrompt = false;
    }

    // Names of the objects of one kind that ".schema" of the sqlite3 shell prints.
    std::set<std::string> SchemaObjects(const std::string& kind)
    {
        const TProgramResult r = RunProgram("sqlite3", {db_, ".schema"});
        // EXPECT is used because ASSERT needs a function returning void.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::set<std::string> names;
        // Group 1 holds the name, quoted or bare. For CREATE TABLE "Odd Table" it includes the
        // quotes, which are cut off below to give Odd Table.
        const std::regex re("CREATE (?:UNIQUE )?" + kind + " (?:IF NOT EXISTS )?(\"[^\"]+\"|[A-Za-z_][A-Za-z0-9_]*)");
        // The iterator refers to r.out and re without copying them, so both must outlive the loop.
        for (std::sregex_iterator it(r.out.begin(), r.out.end(), re), end; it != end; ++it) {
            std::string n = (*it)[1];
            if (n.front() == '"') n = n.substr(1, n.size() - 2);
            names.insert(n);
        }
        return names;
    }

    std::string db_;
    TFDConnection conn_;
};

}  // namespace

TEST_F(MetaInfoTest, TablesAndIndexesAreThoseTheShellShows)
{
    std::vector<std::string> tables;
    conn_.GetTableNames("", "", "", tables, osMy, tkTable);
    const std::set<std::string> schemaTables = SchemaObjects("TABLE");
    // The shell also shows the engine's own sqlite_sequence, which is no table of the project.
    std::set<std::string> expected;
    for (const auto& t : schemaTables)
        if (t.rfind("sqlite_", 0) != 0) expected.insert(t);
    EXPECT_EQ(std::set<std::string>(tables.begin(), tables.end()), expected);
    conn_.GetTableNames("", "", "", tables, osMy, tkView);
    EXPECT_EQ(std::set<std::string>(tables.begin(), tables.end()), SchemaObjects("VIEW"));

    // Indexes: every CREATE INDEX of the schema, plus the engine's indexes of UNIQUE and
    // PRIMARY KEY constraints (which the schema shows inside their tables).
    std::set<std::string> created, listed;
    for (const auto& t : expected)
        for (const auto& ix : GetTableIndexes(conn_, t)) {
            listed.insert(ix.IndexName);
            // An empty ConstraintName marks an index made by CREATE INDEX; one that backs a
            // constraint must bear SQLite's sqlite_autoindex_ prefix.
            if (ix.ConstraintName.empty()) created.insert(ix.IndexName);
            else EXPECT_EQ(ix.IndexName.rfind("sqlite_autoindex_", 0), 0u) << ix.IndexName;
        }
    EXPECT_EQ(created, SchemaObjects("INDEX"));
    EXPECT_EQ(listed.size(), created.size() + 2);   // "Odd Table": its primary key and UNIQUE (Payload)
}

TEST_F(MetaInfoTest, ColumnsIndexFieldsAndForeignKeysMatchTheShell)
{
    std::vector<std::string> tables;
    conn_.GetTableNames("", "", "", tables, osMy, tkTable);
    for (const auto& t : tables) {
        std::vector<std::string> ours;
        for (const auto& c : GetTableColumns(conn_, t))
            ours.push_back(c.ColumnName + "|" + c.TypeName + "|" + ((c.Attributes & caAllowNull) ? "0" : "1") + "|" +
                           (c.PrimaryKey ? "pk" : ""));
        std::vector<std::string> shell = Shell(db_, "SELECT name || '|' || type || '|' || "
                                                    "(\"notnull\" OR (pk = 1 AND upper(type) = 'INTEGER' AND (SELECT COUNT(*) FROM pragma_table_info('" + t + "') WHERE pk > 0) = 1)) || '|' || "
                                                    "CASE WHEN pk > 0 THEN 'pk' ELSE '' END FROM pragma_table_info('" + t + "') ORDER BY cid");
        EXPECT_EQ(ours, shell) << t;

        for (const auto& ix : GetTableIndexes(conn_, t)) {
            std::vector<std::string> fields;
            for (const auto& f : ix.Fields) fields.push_back(f.ColumnName + "|" + (f.SortOrder == 'D' ? "1" : "0"));
            EXPECT_EQ(fields, Shell(db_, "SELECT name || '|' || \"desc\" FROM pragma_index_xinfo('" + ix.IndexName + "') WHERE key ORDER BY seqno"))
                << ix.IndexName;
            const auto unique = Shell(db_, "SELECT \"unique\" || '|' || origin FROM pragma_index_list('" + t + "') WHERE name = '" + ix.IndexName + "'");
            ASSERT_EQ(unique.size(), 1u);
            EXPECT_EQ(unique[0], std::string(ix.IndexType > 0 ? "1" : "0") + "|" + (ix.IndexType == 2 ? "pk" : (ix.ConstraintName.empty() ? "c" : "u")));
        }

        std::vector<std::string> keys;
        for (const auto& k : GetForeignKeys(conn_, t))
            for (const auto& f : k.Fields) keys.push_back(k.PKeyTableName + "|" + f.ColumnName);
        // The comparison must not depend on the order in which keys are listed, so both sides are
        // sorted; std::sort and SQLite's default collation both compare bytes.
        std::sort(keys.begin(), keys.end());
        std::vector<std::string> shellKeys = Shell(db_, "SELECT \"table\" || '|' || \"from\" FROM pragma_foreign_key_list('" + t + "') ORDER BY 1");
        EXPECT_EQ(keys, shellKeys) << t;
    }
}

TEST_F(MetaInfoTest, MetadataDataSetsCarryTheColumnsTheCheckReads)
{
    TFDMetaInfoQuery cols(&conn_);
    cols.MetaInfoKind = mkTableFields;
    cols.ObjectName = "Location";
    cols.Open();
    // loCaseInsensitive lets "location" match the table Location named above.
    ASSERT_TRUE(cols.Locate("TABLE_NAME;COLUMN_NAME", {TVariant("location"), TVariant("NAME")}, loCaseInsensitive));
    EXPECT_EQ(cols.FieldByName("COLUMN_DATATYPE").AsInteger(), static_cast<int>(dtWideString));
    EXPECT_EQ(cols.FieldByName("COLUMN_LENGTH").AsInteger(), 50);
    // COLUMN_ATTRIBUTES is a set of bits, so each check masks one flag; zero here means the column
    // refuses NULL.
    EXPECT_EQ(cols.FieldByName("COLUMN_ATTRIBUTES").AsInteger() & caAllowNull, 0);
    ASSERT_TRUE(cols.Locate("COLUMN_NAME", TVariant("Comments")));
    EXPECT_EQ(cols.FieldByName("COLUMN_DATATYPE").AsInteger(), static_cast<int>(dtWideMemo));
    EXPECT_NE(cols.FieldByName("COLUMN_ATTRIBUTES").AsInteger() & caBlobData, 0);
    EXPECT_NE(cols.FieldByName("COLUMN_ATTRIBUTES").AsInteger() & caAllowNull, 0);
    ASSERT_TRUE(cols.Locate("COLUMN_NAME", TVariant("Code")));
    EXPECT_NE(cols.FieldByName("COLUMN_ATTRIBUTES").AsInteger() & caFixedLen, 0);
    ASSERT_TRUE(cols.Locate("COLUMN_NAME", TVariant("BhId")));
    EXPECT_NE(cols.FieldByName("COLUMN_ATTRIBUTES").AsInteger() & caAutoInc, 0);
    ASSERT_TRUE(cols.Locate("COLUMN_NAME", TVariant("Enabled")));
    EXPECT_EQ(cols.FieldByName("COLUMN_DATATYPE").AsInteger(), static_cast<int>(dtBoolean));

    TFDMetaInfoQuery indexes(&conn_);
    indexes.MetaInfoKind = mkIndexes;
    indexes.ObjectName = "Interval";
    indexes.Open();
    ASSERT_EQ(indexes.RecordCount(), 1);
    EXPECT_EQ(indexes.FieldByName("INDEX_NAME").AsString(), "Interval_Depths");
    EXPECT_EQ(indexes.FieldByName("INDEX_TYPE").AsInteger(), 0);
    TFDMetaInfoQuery ixFields(&conn_);
    ixFields.MetaInfoKind = mkIndexFields;
    // Index fields need two names: the table in BaseObjectName and the index in ObjectName. The
    // foreign key fields below are asked for in the same way.
    ixFields.BaseObjectName = "Interval";
    ixFields.ObjectName = "Interval_Depths";
    ixFields.Open();
    std::string orders;
    for (ixFields.First(); !ixFields.Eof(); ixFields.Next())
        orders += ixFields.FieldByName("COLUMN_NAME").AsString() + ":" + ixFields.FieldByName("SORT_ORDER").AsString() + " ";
    EXPECT_EQ(orders, "BhId:A Depth1:D Depth2:A ");

    TFDMetaInfoQuery fks(&conn_);
    fks.MetaInfoKind = mkForeignKeys;
    fks.ObjectName = "Interval";
    fks.Open();
    ASSERT_TRUE(fks.Locate("PKEY_TABLE_NAME", TVariant("IntervalType")));
    TFDMetaInfoQuery fkFields(&conn_);
    fkFields.MetaInfoKind = mkForeignKeyFields;
    fkFields.BaseObjectName = "Interval";
    // The key's name is read from the row just located instead of being spelled out, so the Locate
    // above must succeed first.
    fkFields.ObjectName = fks.FieldByName("FKEY_NAME").AsString();
    fkFields.Open();
    ASSERT_EQ(fkFields.RecordCount(), 1);
    EXPECT_EQ(fkFields.FieldByName("COLUMN_NAME").AsString(), "IntervalTypeId");
    EXPECT_EQ(fkFields.FieldByName("PKEY_COLUMN_NAME").AsString(), "IntervalTypeId");   // the referenced key

    TFDMetaInfoQuery pk(&conn_);
    pk.MetaInfoKind = mkPrimaryKeyFields;
    pk.ObjectName = "Odd Table";
    pk.Open();
    EXPECT_EQ(pk.RecordCount(), 2);
    EXPECT_THROW(GetTableColumns(conn_, "NoSuchTable"), EFDException);
}
