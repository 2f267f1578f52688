/*
 * Checks how TFDQuery turns a SELECT into typed, editable rows and how edits travel back to
 * SQLite. The fixture creates two tables and seeds Fault with F1, F2 and F3 under the keys 1 to 3,
 * values the tests count on. By default a Post or Delete writes at once; with CachedUpdates set,
 * changes gather in a log until ApplyUpdates sends them. Shell reads the file without going
 * through the query, so it shows what was stored and not what the query's rows hold.
 */
#include "DbTestUtil.h"

#include "platform/FDQuery.h"

namespace {

class QueryTest : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        db_ = Path("project.sqlite");
        conn_.Params().Add("DriverID=SQLite");
        conn_.Params().Add("Database=" + db_);
        conn_.LoginPrompt = false;
        // AUTOINCREMENT makes the next generated FaultId 4, a number several tests rely on.
        // FaultGroup has no row id, so its rows have to be found by their primary key.
        conn_.ExecSQL(
            "CREATE TABLE Fault (FaultId INTEGER PRIMARY KEY AUTOINCREMENT, Name NVARCHAR(50) NOT NULL UNIQUE,"
            " Enabled BIT NOT NULL DEFAULT (1), GValue FLOAT, Comment NTEXT, Created DATETIME);"
            "CREATE TABLE FaultGroup (Name NVARCHAR(20) PRIMARY KEY, Caption NVARCHAR(40)) WITHOUT ROWID;"
            "INSERT INTO Fault (Name, Enabled, GValue) VALUES ('F1', 1, 1.5), ('F2', 0, NULL), ('F3', 1, 3.25);");
    }
    std::string db_;
    TFDConnection conn_;
};

}  // namespace

TEST_F(QueryTest, FieldsTakeTheirTypesSizesAndKeysFromTheTable)
{
    TFDQuery q(&conn_);
    q.SetSQL("SELECT f.*, f.GValue * 2 AS Twice FROM {id Fault} f ORDER BY {id FaultId}");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("FaultId").DataType(), ftAutoInc);
    EXPECT_EQ(q.FieldByName("Name").DataType(), ftWideString);
    EXPECT_EQ(q.FieldByName("Name").Size(), 50);
    // A NOT NULL column without a default makes a required field; one with a default, like Enabled
    // below, may be left empty because the table fills it in.
    EXPECT_TRUE(q.FieldByName("Name").Required());
    EXPECT_FALSE(q.FieldByName("Enabled").Required());          // the table gives a default
    EXPECT_EQ(q.FieldByName("Enabled").DataType(), ftBoolean);
    EXPECT_EQ(q.FieldByName("GValue").DataType(), ftFloat);
    EXPECT_EQ(q.FieldByName("Comment").DataType(), ftWideMemo);
    EXPECT_EQ(q.FieldByName("Created").DataType(), ftDateTime);
    EXPECT_TRUE(q.FieldByName("Twice").ReadOnly());             // an expression
    EXPECT_EQ(q.FieldByName("Twice").AsFloat(), 3.0);
    EXPECT_TRUE(q.FieldByName("FaultId").ProviderFlags() & pfInKey);
    q.Next();
    EXPECT_FALSE(q.FieldByName("Enabled").AsBoolean());
    EXPECT_TRUE(q.FieldByName("GValue").IsNull());
    // The table that edits go to is worked out from the SELECT, despite its alias and computed
    // column.
    EXPECT_EQ(q.UpdateTableName(), "Fault");
}

TEST_F(QueryTest, PostsAndDeletesReachTheTableAtOnce)
{
    TFDQuery q(&conn_);
    q.SetSQL("SELECT * FROM {id Fault} WHERE {id Enabled} = :On ORDER BY {id Name}");
    q.ParamByName("On").SetAsBoolean(true);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    // Insert: the generated key and the table's default come back into the row.
    q.Append();
    q.FieldByName("Name").SetAsString("F0");
    q.FieldByName("Created").SetAsDateTime(EncodeDate(2020, 5, 6) + EncodeTime(7, 8, 9, 0));
    q.Post();
    EXPECT_EQ(q.FieldByName("FaultId").AsInteger(), 4);
    EXPECT_TRUE(q.FieldByName("Enabled").AsBoolean());
    EXPECT_EQ(q.RecNo(), 3);   // appended rows stay at the end until the query runs again
    // Update by key: only the changed column is written.
    q.Locate("Name", TVariant("F3"));
    q.Edit();
    q.FieldByName("GValue").SetAsFloat(-1e27);
    q.FieldByName("Comment").SetAsString("line 1\nline 2");
    q.Post();
    q.Locate("Name", TVariant("F1"));
    q.Delete();
    // The changes are in the file with no further call. F1 is gone, NULLs print as empty fields,
    // and Created is stored as text in the form 2020-05-06 07:08:09.
    EXPECT_EQ(Shell(db_, "SELECT FaultId, Name, Enabled, GValue, Comment IS NOT NULL, Created FROM Fault ORDER BY FaultId"),
              (std::vector<std::string>{"2|F2|0||0|", "3|F3|1|-1.0e+27|1|", "4|F0|1||0|2020-05-06 07:08:09"}));

    // The stored row changed underneath: the update cannot find it, and the post error handler
    // may turn that into a silent abort that keeps the row in edit.
    conn_.ExecSQL("UPDATE Fault SET FaultId = 40 WHERE FaultId = 4");
    q.Locate("Name", TVariant("F0"));
    // The query still looks for key 4 while the stored row now has 40, so the update hits no row.
    // Setting daAbort replaces that error with EAbort; other messages leave action alone, which
    // lets the unique violation further down pass through.
    q.OnPostError = [](TDataSet&, EDatabaseError& e, TDataAction& action) {
        if (e.Message().find("Row cannot be located") != std::string::npos) action = daAbort;
    };
    q.Edit();
    q.FieldByName("GValue").SetAsFloat(5.0);
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), dsEdit);
    q.Cancel();

    // A unique-key violation reaches the caller with its kind and the engine's message, and the
    // connection's error hook hears it first, with the name of the dataset that caused it.
    std::string initiator;
    conn_.OnError = [&](TFDConnection&, const std::string& who, EFDException&) { initiator = who; };
    q.Name = "qFaults";
    q.Append();
    q.FieldByName("Name").SetAsString("F2");
    try {
        q.Post();
        FAIL() << "a second F2 was stored";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind, ekUKViolated);
        EXPECT_NE(e.Message().find("ERROR: UNIQUE constraint failed: Fault.Name"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(initiator, "qFaults");
    // A failed Post does not end the insert; it stays pending until it is posted again or
    // cancelled.
    EXPECT_EQ(q.State(), dsInsert);
    q.Cancel();
}

TEST_F(QueryTest, CachedUpdatesApplyExactlyTheLoggedChanges)
{
    TFDQuery q(&conn_);
    q.SetSQL("SELECT * FROM Fault ORDER BY FaultId");
    q.CachedUpdates = true;
    // In this mode the WHERE clause holds the key and the old values of the changed columns, so a
    // row whose values in those columns were altered meanwhile is not found.
    q.UpdateOptions().UpdateMode = upWhereChanged;
    q.Open();
    q.Locate("Name", TVariant("F1"));
    q.Edit();
    q.FieldByName("Name").SetAsString("F1b");
    q.Post();
    q.Edit();
    q.FieldByName("GValue").SetAsFloat(2.0);
    q.Post();
    q.Locate("Name", TVariant("F2"));
    q.Delete();
    // Values follow the column order: an empty FaultId to be generated, then Name, Enabled and
    // GValue. A shorter list, as in the next call, leaves the remaining columns unset.
    q.AppendRecord({TVariant(), "F4", false, 4.0});
    q.AppendRecord({TVariant(), "F5", true});
    q.Delete();                                   // never reaches the table
    // The three are F1, counted once although it was posted twice, the deletion of F2 and the
    // insertion of F4. F5 was added and deleted again inside the log, so it cancels out.
    EXPECT_EQ(q.ChangeCount(), 3);
    // Nothing is written before ApplyUpdates.
    EXPECT_EQ(Shell(db_, "SELECT COUNT(*) FROM Fault WHERE Name IN ('F1', 'F2')"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(q.ApplyUpdates(0), 0);
    EXPECT_EQ(q.ChangeCount(), 0);
    EXPECT_EQ(Shell(db_, "SELECT FaultId, Name, Enabled, GValue FROM Fault ORDER BY FaultId"),
              (std::vector<std::string>{"1|F1b|1|2.0", "3|F3|1|3.25", "4|F4|0|4.0"}));
    q.Locate("Name", TVariant("F4"));
    EXPECT_EQ(q.FieldByName("FaultId").AsInteger(), 4);

    // A change that fails is counted; beyond maxErrors nothing of the run is kept.
    q.Locate("Name", TVariant("F3"));
    q.Edit();
    q.FieldByName("Name").SetAsString("F4");      // collides
    q.Post();
    q.Locate("Name", TVariant("F1b"));
    q.Edit();
    q.FieldByName("Enabled").SetAsBoolean(false);
    q.Post();
    int seen = 0;
    q.OnUpdateError = [&](TDataSet&, EFDException& e, TUpdateKind kind, TFDErrorAction&) {
        ++seen;
        EXPECT_EQ(kind, ukModify);
        EXPECT_NE(e.Message().find("UNIQUE"), std::string::npos);
    };
    // The result is the number of failed changes. One failure exceeds the limit of 0, so the run
    // is undone: Enabled of row 1 still reads 1 and both changes remain in the log for another
    // try.
    EXPECT_EQ(q.ApplyUpdates(0), 1);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(q.ChangeCount(), 2);
    EXPECT_EQ(Shell(db_, "SELECT Enabled FROM Fault WHERE FaultId = 1"), (std::vector<std::string>{"1"}));
    // With no limit the good change goes through and the bad one stays in the log.
    EXPECT_EQ(q.ApplyUpdates(-1), 1);
    EXPECT_EQ(q.ChangeCount(), 1);
    EXPECT_EQ(Shell(db_, "SELECT Enabled FROM Fault WHERE FaultId = 1"), (std::vector<std::string>{"0"}));
}

TEST_F(QueryTest, TablesWithoutRowIdAndJoinedColumnsUpdateOnlyWhatBelongsToTheTable)
{
    conn_.ExecSQL("INSERT INTO FaultGroup VALUES ('north', 'North block')");
    TFDQuery q(&conn_);
    // Faults is a subquery and no column of FaultGroup, so the UPDATE and INSERT made from this
    // row must leave it out.
    q.SetSQL("SELECT g.Name, g.Caption, (SELECT COUNT(*) FROM Fault) AS Faults FROM FaultGroup g");
    q.Open();
    q.Edit();
    q.FieldByName("Caption").SetAsString("North");
    q.Post();
    q.Append();
    q.FieldByName("Name").SetAsString("south");
    q.Post();
    EXPECT_EQ(Shell(db_, "SELECT Name, Caption FROM FaultGroup ORDER BY Name"), (std::vector<std::string>{"north|North", "south|"}));
    q.Refresh();
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(QueryTest, ArrayInsertThroughAQueryAndReadBack)
{
    TFDQuery ins(&conn_);
    ins.SetSQL("INSERT INTO {id Fault} ({id Name}, {id GValue}) VALUES (:Name, :G)");
    ins.Params().SetArraySize(3);
    for (int i = 0; i < 3; ++i) {
        ins.Params()[0].SetAsStrings(i, "A" + std::to_string(i));
        ins.Params()[1].SetAsFloats(i, i / 3.0);
    }
    ins.Execute();
    EXPECT_EQ(ins.RowsAffected(), 3);
    TFDQuery q(&conn_);
    // The pattern picks A0 to A2 and none of the seeded F names, so the last row holds 2 / 3.0.
    q.SetSQL("SELECT {id GValue} FROM {id Fault} WHERE {id Name} LIKE {s A%} ORDER BY {id Name}");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    q.Last();
    EXPECT_EQ(q.FieldByName("GValue").AsFloat(), 2 / 3.0);     // doubles keep every bit
}

TEST_F(QueryTest, PersistentFieldsBindByNameAndRefuseOtherKindsOfValue)
{
    TFDQuery q(&conn_);
    q.SetSQL("SELECT FaultId, Name, GValue FROM Fault");
    // Fields created before Open are tied to the result's columns by name when it runs. ftInteger
    // is accepted although the query's own choice for this column is ftAutoInc.
    TField* id = q.CreateField("FaultId", ftInteger);     // an integer field over the row id column
    id->SetReadOnly(true);
    q.CreateField("Name", ftWideString, 50)->SetDisplayLabel("Fault name");
    q.CreateField("GValue", ftFloat);
    q.Open();
    EXPECT_EQ(q.FieldCount(), 3);
    EXPECT_EQ(q.FieldByName("Name").DisplayLabel(), "Fault name");
    q.Close();
    q.ClearFields();
    q.CreateField("Name", ftBoolean);
    EXPECT_THROW(q.Open(), EDatabaseError);
    // Without this the mismatched Name field would remain and raise the same exception, hiding
    // whether a missing column is refused.
    q.ClearFields();
    q.CreateField("Missing", ftInteger);
    EXPECT_THROW(q.Open(), EDatabaseError);
}

TEST_F(QueryTest, RefreshReadsOthersWorkAndStaysOnTheSameRow)
{
    TFDQuery q(&conn_);
    q.SetSQL("SELECT * FROM Fault ORDER BY Name");
    q.Open();
    ASSERT_TRUE(q.Locate("Name", TVariant("F3")));
    EXPECT_EQ(q.RecNo(), 3);
    conn_.ExecSQL("INSERT INTO Fault (Name) VALUES ('E1'); UPDATE Fault SET GValue = 7 WHERE Name = 'F3'");
    // E1 now sorts first and pushes F3 from position 3 to 4, so the row has to be found again by
    // its identity, not its number.
    q.Refresh();
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.FieldByName("Name").AsString(), "F3");
    EXPECT_EQ(q.RecNo(), 4);
    EXPECT_EQ(q.FieldByName("GValue").AsFloat(), 7.0);
}

TEST_F(QueryTest, BareMarkersWithoutValuesAreRefusedByCommandsAndQueries)
{
    conn_.ExecSQL("CREATE TABLE t (a INTEGER, b TEXT)");
    TFDCommand cmd(&conn_);
    cmd.SetCommandText("INSERT INTO t (a, b) VALUES (?, ?)");
    EXPECT_THROW(cmd.Execute(), EFDException);
    // Giving :a a value does not help; the ? has no name through which it could get one.
    cmd.SetCommandText("INSERT INTO t (a, b) VALUES (:a, ?)");
    cmd.ParamByName("a").SetAsInteger(1);
    EXPECT_THROW(cmd.Execute(), EFDException);
    TFDQuery q(&conn_);
    q.SetSQL("INSERT INTO t (a, b) VALUES (?, ?)");
    EXPECT_THROW(q.ExecSQL(), EFDException);
    q.SetSQL("SELECT * FROM {id Fault} WHERE {id Name} = ?");
    EXPECT_THROW(q.Open(), EFDException);
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT COUNT(*) FROM t").AsInteger(), 0) << "no row of NULLs";
    // Named parameters and bound literals are every marker there is.
    cmd.SetCommandText("INSERT INTO t (a, b) VALUES (:a, {s two})");
    cmd.ParamByName("a").SetAsInteger(2);
    cmd.Execute();
    EXPECT_EQ(conn_.ExecSQLScalar("SELECT b FROM t WHERE a = 2").AsString(), "two");
}

TEST_F(QueryTest, ARolledBackApplyLeavesNoGeneratedKeyInTheRows)
{
    TFDQuery q(&conn_);
    q.SetSQL("SELECT * FROM Fault ORDER BY FaultId");
    q.CachedUpdates = true;
    q.Open();
    q.AppendRecord({TVariant(), "F4", true, 4.0});   // goes in first and gets a key
    q.AppendRecord({TVariant(), "F1", true});        // collides: the whole apply is undone
    EXPECT_EQ(q.ApplyUpdates(0), 1);
    EXPECT_EQ(Shell(db_, "SELECT COUNT(*) FROM Fault"), (std::vector<std::string>{"3"}));
    ASSERT_TRUE(q.Locate("Name", TVariant("F4")));
    EXPECT_TRUE(q.FieldByName("FaultId").IsNull()) << "the row shows no key the table does not hold";
    // Both rows still count as unsaved insertions, so a second apply can send them again.
    EXPECT_EQ(q.ChangeCount(), 2);
    // Applied again with the bad row mended, it gets its key for good.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("Name").AsString() == "F1" && q.FieldByName("FaultId").IsNull()) break;
    // The loop above stops at the added F1: the seeded row has the same name but holds key 1, so
    // the null FaultId tells them apart.
    q.Edit();
    q.FieldByName("Name").SetAsString("F5");
    q.Post();
    EXPECT_EQ(q.ApplyUpdates(0), 0);
    ASSERT_TRUE(q.Locate("Name", TVariant("F4")));
    // The key is 4 once more, because SQLite keeps the AUTOINCREMENT counter in a table that the
    // rollback restored too.
    EXPECT_EQ(q.FieldByName("FaultId").AsInteger(), 4);
}
