/*
 * Drives the connection, query, transaction and metadata classes through ODBC, using the SQLite3
 * ODBC driver under the MSSQL driver ID, so no database server is needed. The fixture opens a new
 * database file and creates the Wells table, which the tests fill and change. Where the stored
 * result matters, a test closes the connection and reads the file with the sqlite3 shell, so the
 * engine does not vouch for itself. The test of connection strings and driver choice works on
 * plain strings and needs neither the fixture nor an installed driver.
 */
#include "DbTestUtil.h"
#include "tests/platform/OdbcTestDriver.h"
#include "tests/common/Outside_Tools.h"

#include "platform/FDConnection.h"
#include "platform/FDMetaInfo.h"
#include "platform/FDQuery.h"
#include "platform/ODBCEngine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

const char* const kTestDriver = kTestODBCDriver;

bool RegisterTestDriver() { return Test_ODBC_Driver_Registered(); }

class ODBCEngine : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        // The driver has to be registered before the Open below, which asks for it by name.
        REQUIRE_OUTSIDE(RegisterTestDriver(), "the SQLite3 ODBC driver", "libsqliteodbc");
        db_ = Path("odbc.sqlite");
        conn_.LoginPrompt = false;
        // DriverID picks the kind of database and ODBCDriver names the driver to load, which
        // replaces the automatic choice by kind. Here the two differ on purpose.
        conn_.Params().Add("DriverID=MSSQL");
        conn_.Params().Add(std::string("ODBCDriver=") + kTestDriver);
        conn_.Params().Add("Database=" + db_);
        conn_.Open();
        conn_.ExecSQL("CREATE TABLE {id Wells} ({id Id} INTEGER PRIMARY KEY AUTOINCREMENT, {id Name} VARCHAR(40) NOT NULL, "
                      "{id Depth} DOUBLE, {id Drilled} TIMESTAMP)");
    }
    std::string db_;
    TFDConnection conn_;
};

}  // namespace

// Covers three groups of functions: building the string, hiding or detecting a password in it, and
// choosing a driver from a list of installed ones.
TEST(ODBCDrivers, ConnectionStringsBraceValuesAndMaskThePassword)
{
    struct Case {
        TFDRDBMSKind kind;
        std::vector<std::string> params;
        std::string expected;
    };
    // OSAuthent=Yes drops both the user and the password. The password a;b}c must be braced, since
    // its semicolon would end the value, and its closing brace is doubled, which gives {a;b}}c}.
    // ODBCAdvanced is split from its name at the first equals sign only and appended as it stands.
    // For MS Access the file goes into DBQ and Server is left out.
    const Case cases[] = {
        {mkMSSQL, {"Server=db1,1433", "Database=Wells", "User_Name=ann", "Password=pw"},
         "DRIVER=FreeTDS;SERVER=db1,1433;DATABASE=Wells;UID=ann;PWD=pw;"},
        {mkMSSQL, {"Server=db1", "Database=Wells", "OSAuthent=Yes", "User_Name=ann", "Password=pw"},
         "DRIVER=FreeTDS;SERVER=db1;DATABASE=Wells;Trusted_Connection=Yes;"},
        {mkMSSQL, {"Server=db1", "Password=a;b}c", "ODBCAdvanced=Encrypt=no;TDS_Version=7.4"},
         "DRIVER=FreeTDS;SERVER=db1;PWD={a;b}}c};Encrypt=no;TDS_Version=7.4;"},
        {mkMSAccess, {"Database=/data/p.mdb", "Server=ignored"}, "DRIVER=FreeTDS;DBQ=/data/p.mdb;"},
    };
    for (const Case& c : cases) {
        TFDConnectionDefParams p;
        for (const auto& line : c.params) p.Add(line);
        EXPECT_EQ(ODBCConnectionString(c.kind, "FreeTDS", p), c.expected);
    }
    // The mask must cover the whole braced value: the doubled brace does not end it, so c is
    // hidden too and APP=x stays. Keys match without case and with blanks around them, and
    // Password counts like PWD.
    EXPECT_EQ(MaskedODBCConnectionString("DRIVER=FreeTDS;UID=ann;PWD={a;b}}c};APP=x"), "DRIVER=FreeTDS;UID=ann;PWD=*****;APP=x");
    EXPECT_EQ(MaskedODBCConnectionString("pwd=plain;"), "pwd=*****;");
    EXPECT_EQ(MaskedODBCConnectionString("Encrypt=yes; Password =x;tail"), "Encrypt=yes; Password =*****;tail");
    EXPECT_TRUE(ODBCConnectionStringHasPassword("Encrypt=yes; Password ={a;b}"));
    // An empty password still counts as present. The key must match as a whole and stand outside
    // braces, so APP={PWD=x} and PWDX do not count.
    EXPECT_TRUE(ODBCConnectionStringHasPassword("PWD="));
    EXPECT_FALSE(ODBCConnectionStringHasPassword("Encrypt=yes;APP={PWD=x}"));
    EXPECT_FALSE(ODBCConnectionStringHasPassword("PWDX=1;MYPASSWORD=2"));

    // Receives the reason when no driver is chosen, so it is checked right after each call that
    // returns an empty name.
    std::string missing;
    // The choice goes by preference and not by list order: SQLite3 stands first but does not serve
    // SQL Server, and FreeTDS gives way to the other driver.
    EXPECT_EQ(ChooseODBCDriver(mkMSSQL, "", {"SQLite3", "ODBC Driver 17 for SQL Server", "FreeTDS"}, missing),
              "ODBC Driver 17 for SQL Server");
    EXPECT_EQ(ChooseODBCDriver(mkMSAccess, "", {"FreeTDS", "MDBTools"}, missing), "MDBTools");
    EXPECT_EQ(ChooseODBCDriver(mkMSSQL, "", {"SQLite3", "MDBTools"}, missing), "");
    EXPECT_NE(missing.find("no ODBC driver for SQL Server is installed"), std::string::npos) << missing;
    // A named driver is matched without case and returned in its installed spelling. If it is not
    // installed, nothing else is chosen in its place, even though FreeTDS would serve.
    EXPECT_EQ(ChooseODBCDriver(mkMSSQL, "freetds", {"FreeTDS"}, missing), "FreeTDS");
    EXPECT_EQ(ChooseODBCDriver(mkMSSQL, "Nothing", {"FreeTDS"}, missing), "");
    EXPECT_NE(missing.find("\"Nothing\" named by the ODBCDriver parameter is not installed"), std::string::npos) << missing;
}

TEST_F(ODBCEngine, MissingDriversRefuseNamingTheKindAndTheDriver)
{
    // The fixture's connection works, so the failures below come from the missing drivers and not
    // from ODBC as a whole.
    EXPECT_TRUE(conn_.Connected());
    struct Case {
        const char* driverId;
        const char* odbcDriver;
        std::vector<std::string> expected;
    };
    // The second row names no driver and leaves the choice to the engine, so it holds only on a
    // machine without an ODBC driver for MS Access.
    const Case cases[] = {
        {"MSSQL", "No Such Driver", {"\"MSSQL\" (SQL Server) is not supported on this system", "\"No Such Driver\"", "not installed"}},
        {"MSAcc", "", {"\"MSAcc\" (MS Access) is not supported on this system", "no ODBC driver for MS Access", "MDBTools"}},
    };
    for (const Case& c : cases) {
        TFDConnection other;
        other.LoginPrompt = false;
        other.Params().Add(std::string("DriverID=") + c.driverId);
        // An empty name leaves the parameter out altogether, so the automatic choice is tested.
        if (*c.odbcDriver) other.Params().Add(std::string("ODBCDriver=") + c.odbcDriver);
        other.Params().Add("Database=" + Path("x.mdb"));
        other.Params().Add("Password=very-secret");
        try {
            other.Open();
            FAIL() << c.driverId << " connected";
        } catch (const EFDException& e) {
            for (const auto& part : c.expected) EXPECT_NE(e.Message().find(part), std::string::npos) << e.Message();
            // The message may quote the connection's settings but must not show the password.
            EXPECT_EQ(e.Message().find("very-secret"), std::string::npos) << e.Message();
        }
        EXPECT_FALSE(other.Connected());
    }
}

TEST_F(ODBCEngine, BoundValuesRowsAffectedAndGeneratedKeys)
{
    // If this were pasted into the statement, the quote would end the literal and the rest would
    // run as SQL. Bound as a value it is stored unchanged, which the reads below confirm.
    const std::string nasty = "O'Brien'); DROP TABLE Wells; --";
    // The values go to the parameters in the order of their names in the text. In the date value
    // the fraction is the part of a day, so .25 is six in the morning.
    EXPECT_EQ(conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}, {id Depth}, {id Drilled}) VALUES (:Name, :Depth, :Drilled)",
                            {TVariant("W-1"), TVariant(120.5), TVariant::DateTime(45000.25)}),
              1);
    EXPECT_EQ(conn_.GetLastAutoGenValue(), 1);
    EXPECT_EQ(conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}, {id Depth}) VALUES (:Name, :Depth)", {TVariant(nasty), TVariant(7)}), 1);
    EXPECT_EQ(conn_.GetLastAutoGenValue(), 2);
    const std::string accented = "\xC3\x96lm\xC3\xBChle \xE2\x80\x93 \xE4\xBA\x95";   // Ölmühle – 井
    EXPECT_EQ(conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}) VALUES (:Name)", {TVariant(accented)}), 1);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT {id Name} FROM {id Wells} WHERE {id Name} = :N", {TVariant(accented)}).AsString(), accented);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT {id Name} FROM {id Wells} WHERE {id Id} = :Id", {TVariant(2)}).AsString(), nasty);
    // A name used twice takes one value; text escapes are bound too.
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM {id Wells} WHERE {id Name} = :N OR {id Name} = :N OR {id Name} = {s W-1}",
                                  {TVariant(nasty)})
                  .AsInt64(),
              2);

    TFDQuery q(&conn_);
    // The parameters are set by name, in another order than in the text. The depths 120.5 and 7
    // become 121.5 and 8; the third well has no depth, and a comparison with NULL is not true, so
    // two rows are affected.
    q.SetSQL("UPDATE {id Wells} SET {id Depth} = {id Depth} + :Add WHERE {id Depth} > :Min");
    q.ParamByName("Min").SetAsFloat(1);
    q.ParamByName("Add").SetAsInteger(1);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 2);

    // An array of parameter rows in one transaction; a failing row undoes the whole array.
    TFDQuery ins(&conn_);
    ins.SetSQL("INSERT INTO {id Wells} ({id Name}, {id Depth}) VALUES (:Name, :Depth)");
    // The array size is set before the values, which are then addressed by row number. One Execute
    // sends all three rows.
    ins.Params().SetArraySize(3);
    for (int i = 0; i < 3; ++i) {
        ins.ParamByName("Name").SetAsStrings(i, "A-" + std::to_string(i));
        ins.ParamByName("Depth").SetAsFloats(i, i * 10.0);
    }
    ins.Execute();
    EXPECT_EQ(ins.RowsAffected(), 3);
    // The bad row is the middle one, so row 0 has already gone in when the error comes. The count
    // must stay at 3 + 3 = 6; a 7 would mean that row 0 was kept.
    ins.ParamByName("Name").SetValues(1, TVariant());   // NOT NULL
    EXPECT_THROW(ins.Execute(), EFDDBEngineException);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM {id Wells}").AsInt64(), 6);
    EXPECT_FALSE(conn_.InTransaction());

    // The file holds exactly what was bound, as the sqlite3 shell reads it.
    conn_.Close();
    // Depth is a DOUBLE column, so the shell prints the integer sum 7 + 1 as 8.0.
    const auto rows = Shell(db_, "SELECT Name, Depth FROM Wells WHERE Id <= 2 ORDER BY Id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "W-1|121.5");
    EXPECT_EQ(rows[1], nasty + "|8.0");
    EXPECT_EQ(Shell(db_, "SELECT Name FROM Wells WHERE Id = 3"), std::vector<std::string>{accented});
}

TEST_F(ODBCEngine, DatasetOverAQueryHasTypedFields)
{
    conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}, {id Depth}, {id Drilled}) VALUES (:Name, :Depth, :Drilled)",
                  {TVariant("W-1"), TVariant(120.5), TVariant::DateTime(45000.25)});
    conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}) VALUES (:Name)", {TVariant("W-2")});
    TFDQuery q(&conn_);
    q.SetSQL("SELECT {id Id}, {id Name}, {id Depth}, {id Drilled} FROM {id Wells} WHERE {id Name} LIKE :P ORDER BY {id Id}");
    q.ParamByName("P").SetAsString("W-%");
    q.Open();
    ASSERT_EQ(q.FieldCount(), 4);
    // The column types come from the driver's description of the result: VARCHAR(40) becomes a
    // wide string of size 40, and TIMESTAMP a date-time.
    EXPECT_TRUE(IsIntegerType(q.FieldByName("Id").DataType()));
    EXPECT_EQ(q.FieldByName("Name").DataType(), ftWideString);
    EXPECT_EQ(q.FieldByName("Name").Size(), 40);
    EXPECT_EQ(q.FieldByName("Depth").DataType(), ftFloat);
    EXPECT_EQ(q.FieldByName("Drilled").DataType(), ftDateTime);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("Id").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("Name").AsString(), "W-1");
    EXPECT_DOUBLE_EQ(q.FieldByName("Depth").AsFloat(), 120.5);
    // A quarter of a day is a whole number of seconds, so the time survives the trip through the
    // database without rounding.
    EXPECT_DOUBLE_EQ(q.FieldByName("Drilled").AsDateTime(), 45000.25);
    q.Next();
    EXPECT_EQ(q.FieldByName("Name").AsString(), "W-2");
    EXPECT_TRUE(q.FieldByName("Depth").IsNull());
    EXPECT_TRUE(q.FieldByName("Drilled").IsNull());
    // Rows of these databases change through statements only.
    EXPECT_THROW(
        {
            q.Edit();
            q.FieldByName("Name").SetAsString("changed");
            q.Post();
        },
        Exception);
    // Whichever of the three calls threw, this drops a pending edit before the query is closed.
    q.Cancel();
    q.Close();

    // Open demands a statement that returns rows. The refusal has to come before execution, or the
    // DELETE would already have emptied the table.
    TFDQuery notRows(&conn_);
    notRows.SetSQL("DELETE FROM {id Wells}");
    EXPECT_THROW(notRows.Open(), EFDException);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM {id Wells}").AsInt64(), 2) << "the refused statement did not run";
}

TEST_F(ODBCEngine, TransactionsRollBackAndSavepointsUndoOnlyTheirPart)
{
    // Counts on the same connection, so it also sees rows that are not committed yet.
    auto count = [&] { return conn_.ExecSQLScalar("SELECT COUNT(*) FROM {id Wells}").AsInt64(); };
    conn_.StartTransaction();
    EXPECT_TRUE(conn_.InTransaction());
    conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}) VALUES (:N)", {TVariant("kept")});
    // A second start while one is active sets a savepoint and raises the depth to 2. The next
    // Rollback then undoes only the row "undone", and Commit ends the outer transaction with
    // "kept" still in it.
    conn_.StartTransaction();
    EXPECT_EQ(conn_.TransactionDepth(), 2);
    conn_.ExecSQL("INSERT INTO {id Wells} ({id Name}) VALUES (:N)", {TVariant("undone")});
    EXPECT_EQ(count(), 2);
    conn_.Rollback();
    EXPECT_EQ(count(), 1);
    conn_.Commit();
    EXPECT_FALSE(conn_.InTransaction());

    conn_.StartTransaction();
    conn_.ExecSQL("DELETE FROM {id Wells}");
    EXPECT_EQ(count(), 0);
    // With no outer transaction this Rollback ends the whole of it, and the deleted row is back.
    conn_.Rollback();
    EXPECT_EQ(count(), 1);
    // Nothing is open any more, so a Commit without its StartTransaction is an error and not
    // silently ignored.
    EXPECT_THROW(conn_.Commit(), EFDException);

    // What was committed is in the file for another reader.
    conn_.Close();
    EXPECT_EQ(Shell(db_, "SELECT Name FROM Wells"), std::vector<std::string>{"kept"});
}

TEST_F(ODBCEngine, EngineErrorsReachTheErrorHook)
{
    std::string seen;
    // The hook runs before the exception reaches the caller, so seen is already filled in the
    // catch block.
    conn_.OnError = [&](TFDConnection&, const std::string&, EFDException& e) { seen = e.Message(); };
    try {
        conn_.ExecSQL("SELECT * FROM {id NoSuchTable}");
        FAIL() << "no error";
    } catch (const EFDDBEngineException& e) {
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(e.Message().rfind("[ODBC] ERROR: ", 0), 0u) << e.Message();
        EXPECT_NE(e.Message().find("NoSuchTable"), std::string::npos) << e.Message();
        EXPECT_EQ(e.Kind, ekObjNotExists);
        EXPECT_EQ(seen, e.Message());
    }
}

TEST_F(ODBCEngine, MetadataListsTablesColumnsIndexesAndKeys)
{
    // Samples refers to Wells and, with the index and the view below, gives each kind of metadata
    // something to find.
    conn_.ExecSQL("CREATE TABLE {id Samples} ({id SampleId} INTEGER NOT NULL PRIMARY KEY, {id WellId} INTEGER "
                  "REFERENCES {id Wells}({id Id}) ON DELETE CASCADE, {id Code} CHAR(8) DEFAULT 'x')");
    conn_.ExecSQL("CREATE UNIQUE INDEX {id IX_Samples_Code} ON {id Samples}({id Code})");
    conn_.ExecSQL("CREATE VIEW {id Deep} AS SELECT * FROM {id Wells} WHERE {id Depth} > 100");

    std::vector<std::string> tables;
    // tkTable leaves out the view Deep, which the next call with default arguments includes. Each
    // call replaces the contents of the list. AUTOINCREMENT makes SQLite keep a table of its own,
    // sqlite_sequence, and that must not appear in either list.
    conn_.GetTableNames("", "", "", tables, osMy, tkTable);
    EXPECT_EQ(tables, (std::vector<std::string>{"Samples", "Wells"}));
    conn_.GetTableNames("", "", "", tables);
    EXPECT_EQ(tables, (std::vector<std::string>{"Deep", "Samples", "Wells"}));
    // In contrast to the column lookups below, the table list takes a pattern, where % stands for
    // any run of characters.
    conn_.GetTableNames("", "", "W%", tables);
    EXPECT_EQ(tables, (std::vector<std::string>{"Wells"}));

    std::vector<std::string> fields;
    conn_.GetFieldNames("", "", "Wells", "", fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"Id", "Name", "Depth", "Drilled"}));
    const auto cols = GetTableColumns(conn_, "Wells");
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_TRUE(cols[0].PrimaryKey);
    EXPECT_EQ(cols[1].DataType, dtWideString);
    EXPECT_EQ(cols[1].Length, 40);
    EXPECT_FALSE(cols[1].Attributes & caAllowNull);
    EXPECT_TRUE(cols[2].Attributes & caAllowNull);
    EXPECT_EQ(cols[2].DataType, dtDouble);
    EXPECT_EQ(cols[3].DataType, dtDateTime);
    // An unknown table is an error, so a caller cannot mistake it for a table without columns.
    EXPECT_THROW(GetTableColumns(conn_, "Nothing"), EFDException);
    // In a pattern the underscore matches any one character, so Well_ would also find Wells and
    // bring in its columns. The name has to be taken literally.
    conn_.ExecSQL("CREATE TABLE {id Well_} ({id Only} INTEGER)");
    conn_.GetFieldNames("", "", "Well_", "", fields);
    EXPECT_EQ(fields, std::vector<std::string>{"Only"}) << "a table name is no pattern";
    conn_.ExecSQL("DROP TABLE {id Well_}");

    std::vector<std::string> keys;
    conn_.GetKeyFieldNames("", "", "Samples", "", keys);
    EXPECT_EQ(keys, std::vector<std::string>{"SampleId"});
    const auto indexes = GetTableIndexes(conn_, "Samples");
    // Looked up by name, so the test does not depend on the order of the indexes or on others
    // being listed.
    auto ix = std::find_if(indexes.begin(), indexes.end(), [](const TFDMetaIndex& i) { return i.IndexName == "IX_Samples_Code"; });
    ASSERT_NE(ix, indexes.end());
    EXPECT_EQ(ix->IndexType, 1);
    ASSERT_EQ(ix->Fields.size(), 1u);
    EXPECT_EQ(ix->Fields[0].ColumnName, "Code");

    const auto fks = GetForeignKeys(conn_, "Samples");
    ASSERT_EQ(fks.size(), 1u);
    EXPECT_EQ(fks[0].PKeyTableName, "Wells");
    EXPECT_EQ(fks[0].DeleteRule, "CASCADE");
    ASSERT_EQ(fks[0].Fields.size(), 1u);
    EXPECT_EQ(fks[0].Fields[0].ColumnName, "WellId");
    EXPECT_EQ(fks[0].Fields[0].PKeyColumnName, "Id");

    // Offers the same metadata as a dataset. The kind and the table name are set before Open,
    // which then gives one row for each of the three columns of Samples.
    TFDMetaInfoQuery meta(&conn_);
    meta.MetaInfoKind = mkTableFields;
    meta.ObjectName = "Samples";
    meta.Open();
    EXPECT_EQ(meta.RecordCount(), 3);
    EXPECT_EQ(meta.FieldByName("COLUMN_NAME").AsString(), "SampleId");
}
