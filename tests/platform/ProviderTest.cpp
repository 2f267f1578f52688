#include "DbTestUtil.h"

#include "platform/FDQuery.h"

// A client dataset fed by a query through a provider: the in-memory copy is edited freely and
// its change log applied to the table in one go.
class ProviderTest : public TempDbTest {
protected:
    void SetUp() override
    {
        TempDbTest::SetUp();
        db_ = Path("dict.sqlite");
        conn_.Params().Add("DriverID=SQLite");
        conn_.Params().Add("Database=" + db_);
        conn_.LoginPrompt = false;
        conn_.ExecSQL("CREATE TABLE ddTable (TableId INTEGER PRIMARY KEY, TableName NVARCHAR(50) NOT NULL UNIQUE, SchemaVer INT);"
                      "INSERT INTO ddTable (TableName, SchemaVer) VALUES ('Location', 35), ('Interval', 35), ('Point', 34)");
        query_.SetSQL("SELECT * FROM {id ddTable}");
        provider_.DataSet = &query_;
        cds_.SetProvider(&provider_);
        cds_.SetIndexFieldNames("TableName");
    }
    std::string db_;
    TFDConnection conn_;
    TFDQuery query_{&conn_};
    TDataSetProvider provider_;
    TClientDataSet cds_;
};

TEST_F(ProviderTest, AppliesTheChangeLogAndReconcilesRowsTheTableRefuses)
{
    cds_.Open();
    EXPECT_FALSE(query_.Active());        // the provider closes what it opened
    ASSERT_EQ(cds_.RecordCount(), 3);
    cds_.First();
    EXPECT_EQ(cds_.FieldByName("TableName").AsString(), "Interval");
    cds_.Edit();
    cds_.FieldByName("SchemaVer").SetAsInteger(36);
    cds_.Post();
    cds_.Locate("TableName", TVariant("Point"));
    cds_.Delete();
    cds_.AppendRecord({TVariant(), "Fault", 36});
    cds_.AppendRecord({TVariant(), "Location", 1});     // refused by the table: the name is taken
    std::vector<std::string> reconciled;
    cds_.OnReconcileError = [&](TClientDataSet& d, EDatabaseError& e, TUpdateKind kind, TReconcileAction& action) {
        reconciled.push_back(d.FieldByName("TableName").AsString() + (kind == ukInsert ? " insert: " : " ?: ") +
                             (e.Message().find("UNIQUE") != std::string::npos ? "unique" : e.Message()));
        action = raCancel;
    };
    EXPECT_EQ(cds_.ApplyUpdates(10), 1);
    EXPECT_EQ(reconciled, (std::vector<std::string>{"Location insert: unique"}));
    EXPECT_EQ(cds_.ChangeCount(), 0);                  // applied rows merged, the refused one cancelled
    EXPECT_EQ(cds_.RecordCount(), 3);
    EXPECT_EQ(Shell(db_, "SELECT TableId, TableName, SchemaVer FROM ddTable ORDER BY TableId"),
              (std::vector<std::string>{"1|Location|35", "2|Interval|36", "3|Fault|36"}));
    ASSERT_TRUE(cds_.Locate("TableName", TVariant("Fault")));
    EXPECT_EQ(cds_.FieldByName("TableId").AsInteger(), 3);   // the generated key came back

    // Beyond the allowed errors nothing is written at all.
    cds_.Edit();
    cds_.FieldByName("TableName").SetAsString("Interval");
    cds_.Post();
    cds_.Locate("TableName", TVariant("Location"));
    cds_.Edit();
    cds_.FieldByName("SchemaVer").SetAsInteger(40);
    cds_.Post();
    cds_.OnReconcileError = nullptr;
    EXPECT_EQ(cds_.ApplyUpdates(0), 1);
    EXPECT_EQ(cds_.ChangeCount(), 2);
    EXPECT_EQ(Shell(db_, "SELECT SchemaVer FROM ddTable WHERE TableId = 1"), (std::vector<std::string>{"35"}));
    EXPECT_THROW(cds_.Refresh(), EDatabaseError);      // pending changes first
    cds_.CancelUpdates();
    conn_.ExecSQL("UPDATE ddTable SET SchemaVer = 50");
    cds_.Refresh();
    cds_.First();
    EXPECT_EQ(cds_.FieldByName("SchemaVer").AsInteger(), 50);
}

TEST_F(ProviderTest, ARolledBackApplyLeavesNoGeneratedKeyInTheRows)
{
    cds_.Open();
    cds_.AppendRecord({TVariant(), "Fault", 36});       // written first and given a key
    cds_.AppendRecord({TVariant(), "Location", 1});     // refused: everything is rolled back
    EXPECT_EQ(cds_.ApplyUpdates(0), 1);
    EXPECT_EQ(Shell(db_, "SELECT COUNT(*) FROM ddTable"), (std::vector<std::string>{"3"}));
    ASSERT_TRUE(cds_.Locate("TableName", TVariant("Fault")));
    EXPECT_TRUE(cds_.FieldByName("TableId").IsNull()) << "the row shows no key the table does not hold";
    EXPECT_EQ(cds_.ChangeCount(), 2);
}
