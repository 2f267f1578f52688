/*
 * Runs a TFDConnection against a SQLite file and checks connecting, hooks, nested transactions,
 * bound values, array inserts, name quoting and metadata listing. The fixture fills in parameters
 * without opening anything, and most tests go straight to ExecSQL, which connects by itself on
 * first use. Results are read back through the same connection or through Shell, which takes the
 * database path instead. Queries and commands are locals pointing at the fixture's connection, so
 * they are gone before it is destroyed.
 */
#include "DbTestUtil.h"

#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"

#include <memory>

namespace {

class ConnectionTest : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        db_ = Path("test.sqlite");
        conn_.Params().Add("DriverID=SQLite");
        conn_.Params().Add("Database=" + db_);
        conn_.Params().Add("LockingMode=Normal");
        conn_.Params().Add("Synchronous=Normal");
        conn_.Params().Add("StringFormat=Unicode");
    }
    std::string db_;
    TFDConnection conn_;
};

}  // namespace

TEST_F(ConnectionTest, ParametersReachTheEngineAndTheHooksRunInOrder)
{
    std::vector<std::string> log;
    conn_.LoginPrompt = true;
    conn_.BeforeConnect = [&](TFDConnection& c) {
        log.push_back("before connect");
        // The driver here is SQLite, so the comparison yields false and clears the true set above.
        // BeforeConnect runs early enough for this to skip OnLogin, so "login" never enters the
        // log.
        c.LoginPrompt = c.DriverName() == "MSSQL";   // the project's rule: only SQL Server logs in
    };
    conn_.OnLogin = [&](TFDConnection&, TFDConnectionDefParams&) { log.push_back("login"); };
    // From here on each hook logs a different word when Connected() has the wrong value, so the
    // final comparison checks the state at each hook as well as the order.
    conn_.AfterConnect = [&](TFDConnection& c) { log.push_back(c.Connected() ? "after connect" : "not connected"); };
    conn_.BeforeDisconnect = [&](TFDConnection& c) { log.push_back(c.Connected() ? "before disconnect" : "?"); };
    conn_.AfterDisconnect = [&](TFDConnection& c) { log.push_back(c.Connected() ? "?" : "after disconnect"); };
    conn_.Open();
    EXPECT_EQ(conn_.RDBMSKind(), mkSQLite);
    EXPECT_EQ(conn_.ExecSQLScalar("PRAGMA synchronous").AsInteger(), 1);           // NORMAL
    EXPECT_EQ(conn_.ExecSQLScalar("PRAGMA locking_mode").AsString(), "normal");
    // No parameter asked for this. SQLite normally starts a connection with foreign key
    // enforcement off, so the test expects opening to switch it on.
    EXPECT_EQ(conn_.ExecSQLScalar("PRAGMA foreign_keys").AsInteger(), 1);
    conn_.Close();
    EXPECT_EQ(log, (std::vector<std::string>{"before connect", "after connect", "before disconnect", "after disconnect"}));
}

TEST_F(ConnectionTest, LoginHandlerMayOpenTheConnectionWithTheCredentialsItSet)
{
    int opened = 0;
    conn_.LoginPrompt = true;
    conn_.OnLogin = [&](TFDConnection& c, TFDConnectionDefParams& p) {
        p.SetUserName("someone");
        // Open is already running when it calls this handler. The nested call has to connect
        // without raising OnLogin again, or opened would pass 1, and the outer call then has to
        // accept a connection that is already there.
        c.Open();          // the physical open, as a login loop does
        ++opened;
        EXPECT_TRUE(c.Connected());
    };
    conn_.Open();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(conn_.Connected());
    EXPECT_EQ(conn_.Params().UserName(), "someone");
}

// Covers three refusals at Open: an unsupported driver, a missing Database and a Password given
// for SQLite. The macro check in between needs no connection: for MSSQL {id A} becomes [A], while
// {limit 1} vanishes from its place, leaving the trailing blank, and comes back as TOP 1 behind
// SELECT.
TEST_F(ConnectionTest, UnsupportedDriversAndMissingParametersRefuseClearly)
{
    TFDConnection server;
    server.Params().Add("DriverID=MSSQL");
    server.Params().Add("Server=somewhere");
    server.LoginPrompt = false;
    std::string seen;
    server.OnError = [&](TFDConnection&, const std::string&, EFDException& e) { seen = e.Message(); };
    try {
        server.Open();
        FAIL() << "connected to SQL Server";
    } catch (const EFDException& e) {
        EXPECT_NE(e.Message().find("not supported on this system"), std::string::npos) << e.Message();
        EXPECT_EQ(seen, e.Message());
    }
    // The kind is known without connecting, so scripts for it can still be written.
    EXPECT_EQ(server.ExpandMacros("SELECT {id A} FROM {id B} {limit 1}"), "SELECT TOP 1 [A] FROM [B] ");

    TFDConnection noDb;
    noDb.Params().Add("DriverID=SQLite");
    EXPECT_THROW(noDb.Open(), EFDException);
    TFDConnection encrypted;
    encrypted.Params().Add("DriverID=SQLite");
    encrypted.Params().Add("Database=" + Path("x.sqlite"));
    encrypted.Params().Add("Password=secret");
    EXPECT_THROW(encrypted.Open(), EFDException);
}

TEST_F(ConnectionTest, FailedStatementInsideASavepointRollsBackOnlyThatSavepoint)
{
    conn_.ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)");
    conn_.StartTransaction();
    conn_.ExecSQL("INSERT INTO t (name) VALUES ('outer')");
    // Inside an open transaction this nests as a savepoint and raises the depth from 1 to 2.
    conn_.StartTransaction();
    EXPECT_EQ(conn_.TransactionDepth(), 2);
    conn_.ExecSQL("INSERT INTO t (name) VALUES ('inner')");
    try {
        // The name clashes with the uncommitted row of the enclosing transaction. The error undoes
        // this statement alone: both levels stay open and the caller must still end them.
        conn_.ExecSQL("INSERT INTO t (name) VALUES ('outer')");
        FAIL() << "a duplicate name was accepted";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind, ekUKViolated);
        EXPECT_NE(e.Message().find("UNIQUE constraint failed: t.name"), std::string::npos) << e.Message();
    }
    // Removes 'inner' and brings the depth back to 1. The next insert then gets id 2 again,
    // because an INTEGER PRIMARY KEY without AUTOINCREMENT takes the largest id plus one.
    conn_.Rollback();
    EXPECT_TRUE(conn_.InTransaction());
    conn_.ExecSQL("INSERT INTO t (name) VALUES ('after')");
    conn_.Commit();
    EXPECT_FALSE(conn_.InTransaction());
    conn_.Close();
    // Seen from outside: the savepoint's row is gone, the outer transaction's rows stay.
    EXPECT_EQ(Shell(db_, "SELECT name FROM t ORDER BY id"), (std::vector<std::string>{"outer", "after"}));
}

TEST_F(ConnectionTest, ExecutesStatementsWithBoundValuesAndReportsRowsAndKeys)
{
    // A script of several statements returns the sum of its affected rows, here 0 for CREATE TABLE
    // plus 1 plus 1.
    EXPECT_EQ(conn_.ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, v REAL); "
                            "INSERT INTO t (name, v) VALUES ('a', 1.5); INSERT INTO t (name, v) VALUES ('b', 2.5)"),
              2);
    EXPECT_EQ(conn_.GetLastAutoGenValue(), 2);
    // Values are bound, never spliced into the text: a quote in a value is just a character.
    EXPECT_EQ(conn_.ExecSQL("UPDATE {id t} SET {id name} = :n WHERE {id v} > :v", {TVariant("it's; DROP TABLE t"), TVariant(1.0)}), 2);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM t WHERE name = {s it's; DROP TABLE t}").AsInteger(), 2);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT SUM(v) FROM t WHERE id >= :id", {TVariant(1)}).AsFloat(), 4.0);
    EXPECT_TRUE(conn_.ExecSQLScalar("SELECT name FROM t WHERE id = 99").IsNull());

    std::unique_ptr<TDataSet> rs;
    conn_.ExecSQL("SELECT * FROM {id t} ORDER BY {id id} {limit 1}", rs);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldByName("v").AsFloat(), 1.5);
}

TEST_F(ConnectionTest, BareMarkersTakeTheirValuesByPositionOrRefuse)
{
    conn_.ExecSQL("CREATE TABLE t (a INTEGER, b TEXT)");
    EXPECT_EQ(conn_.ExecSQL("INSERT INTO t (a, b) VALUES (?, ?)", {TVariant(7), TVariant("seven")}), 1);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT b FROM t WHERE a = ?", {TVariant(7)}).AsString(), "seven");
    // A marker without a value, or bare markers beside named ones, never bind nothing silently.
    EXPECT_THROW(conn_.ExecSQL("INSERT INTO t (a, b) VALUES (?, ?)", {TVariant(8)}), EFDException);
    // Two values for two markers would fit by count; mixing :a with ? is what gets refused.
    EXPECT_THROW(conn_.ExecSQL("INSERT INTO t (a, b) VALUES (:a, ?)", {TVariant(9), TVariant("nine")}), EFDException);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM t").AsInteger(), 1);
}

TEST_F(ConnectionTest, ArrayInsertRunsInOneTransactionAndUndoesAllOnAFailingRow)
{
    conn_.ExecSQL("CREATE TABLE p (id INTEGER PRIMARY KEY, k INTEGER NOT NULL UNIQUE, x REAL, s TEXT)");
    TFDCommand cmd(&conn_);
    cmd.SetCommandText("INSERT INTO {id p} ({id k}, {id x}, {id s}) VALUES (:k, :x, :s)");
    // The text has to be set first because it creates the parameters, numbered in the order :k,
    // :x, :s; the array size then gives each of them four values.
    cmd.Params().SetArraySize(4);
    for (int i = 0; i < 4; ++i) {
        cmd.Params()[0].SetAsIntegers(i, i + 1);
        cmd.Params()[1].SetAsFloats(i, i * 0.5);
        cmd.Params()[2].SetAsStrings(i, "row " + std::to_string(i));
    }
    cmd.Execute();
    EXPECT_EQ(cmd.RowsAffected(), 4);
    EXPECT_FALSE(conn_.InTransaction());

    // Row 2 repeats a key: nothing of this array stays.
    for (int i = 0; i < 4; ++i) cmd.Params()[0].SetAsIntegers(i, i == 2 ? 1 : 10 + i);
    // The keys are now 10, 11, 1 and 13, and 1 is already stored from the first run. Rows 0 and 1
    // precede the clash and must not remain either, which the count of 4 below confirms.
    try {
        cmd.Execute();
        FAIL() << "the duplicate key was accepted";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Row, 2);
        EXPECT_NE(e.Message().find("array row 2"), std::string::npos);
    }
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM p").AsInteger(), 4);

    // Inside the caller's transaction the array is a savepoint: the caller's own work stays.
    conn_.StartTransaction();
    conn_.ExecSQL("INSERT INTO p (k) VALUES (100)");
    // The parameters still hold the clashing keys, so the array fails again, while the row with
    // 100 survives: 4 + 1 = 5.
    EXPECT_THROW(cmd.Execute(), EFDDBEngineException);
    conn_.Commit();
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM p").AsInteger(), 5);
    // A part of the rows, from an offset.
    for (int i = 0; i < 4; ++i) cmd.Params()[0].SetAsIntegers(i, 200 + i);
    // The first argument is the end of the range, not a count: 3 with offset 1 runs rows 1 and 2,
    // which carry the keys 201 and 202.
    cmd.Execute(3, 1);
    EXPECT_EQ(cmd.RowsAffected(), 2);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT MIN(k) FROM p WHERE k >= 200").AsInteger(), 201);
}

TEST_F(ConnectionTest, ClosingTheConnectionClosesItsQueriesAndKeepsNoOpenTransaction)
{
    conn_.ExecSQL("CREATE TABLE t (a INTEGER)");
    conn_.StartTransaction();
    conn_.ExecSQL("INSERT INTO t VALUES (1)");
    TFDQuery q(&conn_);
    q.SetSQL("SELECT * FROM t");
    q.Open();
    conn_.Close();
    EXPECT_FALSE(q.Active());
    conn_.Open();
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM t").AsInteger(), 0);   // the open transaction was undone
    q.Open();                                                                // reconnects on its own too
    EXPECT_EQ(q.RecordCount(), 0);
}

TEST_F(ConnectionTest, ListsTablesByPatternWithoutTheEnginesOwn)
{
    conn_.ExecSQL("CREATE TABLE Location (BhId INTEGER PRIMARY KEY, Name TEXT); CREATE TABLE ProjectInfo (Item TEXT);"
                  "CREATE VIEW vLoc AS SELECT * FROM Location; CREATE TABLE t (x INTEGER PRIMARY KEY AUTOINCREMENT)");
    std::vector<std::string> names;
    // The call replaces the contents of names, which the later one-entry results depend on.
    // Without a kind argument it returns tables and views together.
    conn_.GetTableNames("", "", "", names);
    EXPECT_EQ(names, (std::vector<std::string>{"Location", "ProjectInfo", "t", "vLoc"}));   // no sqlite_sequence
    conn_.GetTableNames("", "", "projectinfo", names);
    EXPECT_EQ(names, (std::vector<std::string>{"ProjectInfo"}));
    conn_.GetTableNames("", "", "", names, osMy, tkView);
    EXPECT_EQ(names, (std::vector<std::string>{"vLoc"}));
    conn_.GetKeyFieldNames("", "", "Location", "", names);
    EXPECT_EQ(names, (std::vector<std::string>{"BhId"}));
}

TEST_F(ConnectionTest, AnInjectedNameIsQuotedAndRunsNothingElse)
{
    // Spliced raw into {id ...}, the brace would end the macro early and the rest would run as
    // SQL. Id_Macro has to escape it so that the whole string stays one identifier.
    const std::string evil = "t} SET b='y'; DELETE FROM t; --";
    conn_.ExecSQL("CREATE TABLE t (a INTEGER, b TEXT)");
    conn_.ExecSQL("INSERT INTO t VALUES (1, 'one'), (2, 'two')");
    // No table of that name: the statement fails as a whole.
    EXPECT_THROW(conn_.ExecSQL("UPDATE " + Id_Macro(evil) + " SET {id b} = 'z'"), EFDException);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM t").AsInteger(), 2);
    // A table of that name is the one changed.
    conn_.ExecSQL("CREATE TABLE " + Id_Macro(evil) + " ({id b} TEXT)");
    conn_.ExecSQL("INSERT INTO " + Id_Macro(evil) + " VALUES ('x')");
    EXPECT_EQ(conn_.ExecSQL("UPDATE " + Id_Macro(evil) + " SET {id b} = 'z'"), 1);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT {id b} FROM " + Id_Macro(evil)).AsString(), "z");
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM t WHERE b IN ('one', 'two')").AsInteger(), 2);
    // A quoted name that names no column is an error, never a text.
    EXPECT_THROW(conn_.ExecSQLScalar("SELECT " + Id_Macro("Name} FROM x;--") + " FROM t"), EFDException);
}
