/*
 * Runs multi-statement SQL scripts through TFDScript on a temporary SQLite file and checks
 * splitting, validation, error counts and transactions. The fixture ties the script to a
 * connection and records its console output and progress, so a test can count the messages of one
 * kind after a run. Results are then read from the database file through Shell, apart from the
 * connection that ran the script. No test calls Open, since running a statement connects.
 */
#include "DbTestUtil.h"

#include "platform/FDScript.h"

namespace {

class ScriptTest : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        db_ = Path("script.sqlite");
        conn_.Params().Add("DriverID=SQLite");
        conn_.Params().Add("Database=" + db_);
        conn_.LoginPrompt = false;
        script_.OnConsolePut = [this](TFDScript&, const std::string& text, TFDScriptOutputKind kind) {
            console_.emplace_back(kind, text);
        };
        script_.OnProgress = [this](TFDScript& s) { progress_.push_back(s.TotalPct10()); };
    }
    int Count(TFDScriptOutputKind kind) const
    {
        int n = 0;
        for (const auto& [k, t] : console_) n += k == kind;
        return n;
    }
    std::string db_;
    TFDConnection conn_;
    // Declared after conn_, so the connection is built before the script that points to it and
    // destroyed after it.
    TFDScript script_{&conn_};
    std::vector<std::pair<TFDScriptOutputKind, std::string>> console_;
    std::vector<int> progress_;
};

}  // namespace

TEST_F(ScriptTest, CountsErrorsReportsEachStatementAndGoesOn)
{
    // The semicolons inside 'a;b' and {s x;y} belong to literals and must not split the text,
    // which leaves four statements.
    script_.SQLScripts.push_back(
        "CREATE TABLE {id T} ({id Id} INTEGER PRIMARY KEY, {id Name} NVARCHAR(20) DEFAULT ('a;b'));\n"
        "INSERT INTO {id T} ({id Name}) VALUES ({s x;y});\n"
        "INSERT INTO {id Missing} VALUES (1);\n"
        "INSERT INTO {id T} ({id Name}) VALUES ('z');");
    // Validation passes although Missing does not exist; that shows only when the statement runs.
    EXPECT_TRUE(script_.ValidateAll());
    EXPECT_FALSE(script_.ExecuteAll());
    EXPECT_EQ(script_.TotalErrors(), 1);
    // The failed INSERT is echoed as well, so the count is 4 and not 3.
    EXPECT_EQ(Count(soCommand), 4);
    EXPECT_EQ(Count(soError), 1);
    EXPECT_EQ(progress_.back(), 1000);
    bool errorNamesTheTable = false;
    for (const auto& [k, t] : console_) errorNamesTheTable = errorNamesTheTable || (k == soError && t.find("no such table: Missing") != std::string::npos);
    EXPECT_TRUE(errorNamesTheTable);
    // Without a transaction every good statement stays.
    EXPECT_EQ(Shell(db_, "SELECT Name FROM T ORDER BY Id"), (std::vector<std::string>{"x;y", "z"}));
}

TEST_F(ScriptTest, InATransactionAFailureUndoesTheWholeRun)
{
    // T is made outside the script, so the rollback cannot remove it and its rows can still be
    // counted.
    conn_.ExecSQL("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT)");
    script_.ScriptOptions.InTransaction = true;
    script_.SQLScripts.push_back("INSERT INTO T (Name) VALUES ('a'); INSERT INTO Nope VALUES (1); INSERT INTO T (Name) VALUES ('b')");
    EXPECT_FALSE(script_.ExecuteAll());
    EXPECT_FALSE(conn_.InTransaction());
    EXPECT_EQ(Shell(db_, "SELECT COUNT(*) FROM T"), (std::vector<std::string>{"0"}));
    // Assigning replaces the failing script while InTransaction stays set, so this run shows the
    // commit.
    script_.SQLScripts = {"INSERT INTO T (Name) VALUES ('a'); INSERT INTO T (Name) VALUES ('b')"};
    EXPECT_TRUE(script_.ExecuteAll());
    EXPECT_EQ(Shell(db_, "SELECT COUNT(*) FROM T"), (std::vector<std::string>{"2"}));
}

TEST_F(ScriptTest, ValidationFindsBrokenStatementsBeforeAnythingRuns)
{
    script_.SQLScripts.push_back("CREATE TABLE A (x TEXT); INSERT INTO A VALUES ('open); CREATE TABLE B (y");
    EXPECT_FALSE(script_.ValidateAll());
    EXPECT_EQ(script_.TotalErrors(), 1);   // the open quote swallows the rest of the text
    EXPECT_EQ(Count(soError), 1);
    EXPECT_EQ(Shell(db_, "SELECT COUNT(*) FROM sqlite_master"), (std::vector<std::string>{"0"}));
}

TEST_F(ScriptTest, RunsATableRebuildWithPragmasAndSavepoints)
{
    conn_.ExecSQL("CREATE TABLE Loc (BhId INTEGER PRIMARY KEY, Name NVARCHAR(80) COLLATE nocase, Gone FLOAT, Depth FLOAT);"
                  "CREATE INDEX Loc_Name ON Loc (Name);"
                  "INSERT INTO Loc VALUES (1, 'a', 1.0, 10.0), (2, 'b', 2.0, 20.0)");
    // The way a column is dropped from a SQLite table: rename, create anew, copy, drop, reindex.
    script_.SQLScripts.push_back(
        "PRAGMA legacy_alter_table = ON ;\n"
        "PRAGMA foreign_keys = OFF ;\n"
        "SAVEPOINT [vn_del_column_Loc] ;\n"
        "DROP INDEX {id Loc_Name} ;\n"
        "ALTER TABLE 'Loc' RENAME TO {id new_X} ;\n"
        "CREATE TABLE {id Loc} ( {id BhId} INTEGER PRIMARY KEY , {id Name} NVARCHAR(40) COLLATE nocase, {id Depth} FLOAT) ;\n"
        "INSERT INTO {id Loc}({id BhId}, {id Name}, {id Depth})\n"
        " SELECT {id rowid}, {fn SUBSTRING({id Name},1,40)}, {id Depth} FROM {id new_X} ;\n"
        "DROP TABLE IF EXISTS new_X  ;\n"
        "CREATE INDEX Loc_Name ON Loc (Name) ;\n"
        "RELEASE [vn_del_column_Loc] ;\n"
        "PRAGMA foreign_keys = ON ;\n"
        "PRAGMA legacy_alter_table = OFF ;");
    EXPECT_TRUE(script_.ValidateAll());
    EXPECT_TRUE(script_.ExecuteAll()) << (console_.empty() ? std::string() : console_.back().second);
    EXPECT_EQ(Shell(db_, "SELECT group_concat(name) FROM pragma_table_info('Loc')"), (std::vector<std::string>{"BhId,Name,Depth"}));
    EXPECT_EQ(Shell(db_, "SELECT BhId, Name, Depth FROM Loc ORDER BY BhId"), (std::vector<std::string>{"1|a|10.0", "2|b|20.0"}));
    EXPECT_EQ(Shell(db_, "SELECT name FROM sqlite_master WHERE type = 'index'"), (std::vector<std::string>{"Loc_Name"}));
}
