// Edits of a composite page table written back to its value tables: inserts, guarded updates and
// deletes per row, the geometry events, the row checks, and what stays of a row whose write was
// refused because another user changed its record.

#include "tests/database/DownholeTestEnv.h"

#include "database/BoreholeManagerPageLoader.h"
#include "database/BoreholeManagerPageWriter.h"
#include "platform/ClientDataSet.h"

namespace {

class PageWriter : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        const std::string b = std::to_string(bh);
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, Units, SortOrder) VALUES (12, 'Gamma', 'cps', 1); "
            "INSERT INTO ITextType (ITextTypeId, Name, SortOrder) VALUES (4, 'Rock', 1); "
            "INSERT INTO Interval (IntervalId, BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (1, " + b + ", 12, 0, 5, 10), (2, " + b +
            ", 12, 5, 9, 20), (3, " + b + ", 12, 9, 12, NULL); "
            "INSERT INTO IText (ITextId, BhId, ITextTypeId, Depth1, Depth2, Value) VALUES (7, " + b + ", 4, 0, 5, 'sand')");
        Open();
        page = std::make_unique<TBoreholeManagerPage>(1, bmpkInterval, "Logs", 1, true);
        page->Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIData, 12, "Gamma", "cps", 1));
        page->Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIText, 4, "Rock", "", 2));
        bool more = false;
        data = TBoreholeManagerPageLoader(&dm->dmConnection).Load(page.get(), bh, 0, 200, more);
        writer = std::make_unique<TBoreholeManagerPageWriter>(&dm->dmConnection, page.get());
        writer->OnGeometryChanged = [this](TBoreholeManagerPageWriter&, int b, TBoreholeManagerColumnSource s) {
            events.push_back(std::to_string(b == bh) + SourceName(s));
        };
        writer->Attach(data.get(), bh);
    }
    void TearDown() override
    {
        writer.reset();
        DownholeFixture::TearDown();
    }
    void Row(double top) { ASSERT_TRUE(data->Locate("Depth1", TVariant(top))); }
    TField& F(const char* name) { return data->FieldByName(name); }
    // Every value record, as the sqlite3 program reads the file.
    std::string Stored()
    {
        return Rows("SELECT IntervalId, Depth1, Depth2, Value FROM Interval ORDER BY 1; SELECT ITextId, Depth1, Depth2, Value FROM IText ORDER BY 1;");
    }
    static std::string Message(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    std::unique_ptr<TBoreholeManagerPage> page;
    std::unique_ptr<TClientDataSet> data;
    std::unique_ptr<TBoreholeManagerPageWriter> writer;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(PageWriter, AGeometryEditMovesEveryRecordOfTheRowInOneGoAndAValueEditOnlyItsOwn)
{
    Row(0);
    data->Edit();
    F("Depth2").SetAsFloat(4.5);
    data->Post();
    EXPECT_EQ(Stored(), "1|0.0|4.5|10.0\n2|5.0|9.0|20.0\n3|9.0|12.0|\n7|0.0|4.5|sand\n");
    EXPECT_EQ(events, (std::vector<std::string>{"1IData", "1IText"}));
    EXPECT_EQ(data->UpdateStatus(), usUnmodified);

    events.clear();
    Row(5);
    data->Edit();
    F("BM_IData_12").SetAsFloat(21);
    data->Post();
    EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE IntervalId = 2;"), "21.0\n");
    EXPECT_TRUE(events.empty());

    // A record without a value is an empty cell, deleted with the row's next post; its null value
    // matches the guard through the IS NULL branch.
    Row(9);
    data->Edit();
    F("Depth1").SetAsFloat(9.5);
    data->Post();
    EXPECT_EQ(Count("SELECT count(*) FROM Interval WHERE IntervalId = 3"), 0);
    EXPECT_TRUE(F("BM_IData_12_Id").IsNull());
}

TEST_F(PageWriter, FillingACellInsertsItsRecordAndClearingItDeletesIt)
{
    Row(5);
    data->Edit();
    F("BM_IText_4").SetAsString("clay");
    data->Post();
    const int id = Scalar("SELECT ITextId FROM IText WHERE Value = 'clay'").AsInteger();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Rows("SELECT BhId = " + std::to_string(bh) + ", Depth1, Depth2 FROM IText WHERE Value = 'clay';"), "1|5.0|9.0\n");
    EXPECT_EQ(F("BM_IText_4_Id").AsInteger(), id) << "the new id is written back";
    EXPECT_EQ(events, (std::vector<std::string>{"1IText"}));
    EXPECT_EQ(data->UpdateStatus(), usUnmodified) << "writing the id back applies nothing more";

    events.clear();
    data->Edit();
    F("BM_IText_4").Clear();
    data->Post();
    EXPECT_EQ(Count("SELECT count(*) FROM IText WHERE Value = 'clay'"), 0);
    EXPECT_TRUE(F("BM_IText_4_Id").IsNull());
    EXPECT_TRUE(events.empty());

    // A row edited down to no value loses every record; deleting a row does the same.
    Row(0);
    data->Edit();
    F("BM_IText_4").Clear();
    F("BM_IData_12").Clear();
    data->Post();
    EXPECT_EQ(Count("SELECT count(*) FROM Interval WHERE IntervalId = 1") + Count("SELECT count(*) FROM IText WHERE ITextId = 7"), 0);
    Row(5);
    data->Delete();
    EXPECT_EQ(Count("SELECT count(*) FROM Interval WHERE IntervalId = 2"), 0);
    EXPECT_EQ(data->RecordCount(), 2);
    EXPECT_EQ(data->ChangeCount(), 0);
}

TEST_F(PageWriter, ANewRowIsCheckedBeforeItIsPosted)
{
    struct TCase {
        const char* what;
        std::function<void()> fill;
        std::string message;
    };
    const TCase cases[] = {
        {"only key cells", [&] { F("Depth1").SetAsFloat(20); F("Depth2").SetAsFloat(21); }, "Enter at least one value before posting the row."},
        {"no base depth", [&] { F("Depth1").SetAsFloat(20); F("BM_IData_12").SetAsFloat(1); }, "Base Depth is required."},
        {"no top depth", [&] { F("Depth2").SetAsFloat(20); F("BM_IData_12").SetAsFloat(1); }, "Top Depth is required."},
    };
    const std::string before = Stored();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        data->Append();
        EXPECT_EQ(F("BhId").AsInteger(), bh);
        c.fill();
        EXPECT_EQ(Message([&] { data->Post(); }), c.message);
        EXPECT_EQ(data->State(), dsInsert) << "the input stays";
        data->Cancel();
    }
    EXPECT_EQ(Stored(), before);

    data->Append();
    F("Depth1").SetAsFloat(20);
    F("Depth2").SetAsFloat(21);
    F("BM_IData_12").SetAsFloat(3);
    data->Post();
    EXPECT_EQ(Rows("SELECT Depth1, Depth2, Value FROM Interval WHERE IntervalId > 3;"), "20.0|21.0|3.0\n");
    EXPECT_EQ(events, (std::vector<std::string>{"1IData"}));
}

TEST_F(PageWriter, AnUpdateAfterAnotherUsersChangeFailsAndTheRowStaysUnsaved)
{
    Rows("UPDATE Interval SET Value = 11 WHERE IntervalId = 1;");
    Row(0);
    data->Edit();
    F("BM_IData_12").SetAsFloat(15);
    F("BM_IText_4").SetAsString("gravel");
    EXPECT_EQ(Message([&] { data->Post(); }),
              "The Gamma record was changed or deleted by another user. Reload this page before editing it again.");
    EXPECT_EQ(Stored(), "1|0.0|5.0|11.0\n2|5.0|9.0|20.0\n3|9.0|12.0|\n7|0.0|5.0|sand\n")
        << "the other writer's value stays and nothing of the row is stored";
    EXPECT_FALSE(dm->dmConnection.InTransaction());
    EXPECT_TRUE(events.empty());

    // Another row stored meanwhile leaves this one unsaved, its old values still the stored ones.
    Row(5);
    data->Edit();
    F("BM_IData_12").SetAsFloat(22);
    data->Post();
    Row(0);
    EXPECT_EQ(data->UpdateStatus(), usModified);
    EXPECT_EQ(F("BM_IData_12").AsFloat(), 15);
    EXPECT_EQ(F("BM_IData_12").OldValue().AsFloat(), 10);
    EXPECT_EQ(F("BM_IText_4").OldValue().AsString(), "sand");

    // A deleted record fails the same way on delete.
    Rows("DELETE FROM Interval WHERE IntervalId = 2;");
    Row(5);
    EXPECT_EQ(Message([&] { data->Delete(); }),
              "The Gamma record was changed or deleted by another user. Reload this page before editing it again.");
    EXPECT_EQ(data->RecordCount(), 3) << "the grid row stays";
}

TEST_F(PageWriter, AttachingChecksTheTablesShape)
{
    TBoreholeManagerPageWriter w(&dm->dmConnection, page.get());
    EXPECT_THROW(w.Attach(nullptr, bh), EArgumentNilException);
    EXPECT_THROW(w.Attach(data.get(), 0), EArgumentOutOfRangeException);
    EXPECT_THROW(TBoreholeManagerPageWriter(nullptr, page.get()), EArgumentNilException);
    EXPECT_THROW(TBoreholeManagerPageWriter(&dm->dmConnection, nullptr), EArgumentNilException);
    TBoreholeManagerPage more(1, bmpkInterval, "Logs", 1, true);
    more.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIData, 13, "Density", "", 1));
    TBoreholeManagerPageWriter other(&dm->dmConnection, &more);
    EXPECT_EQ(Message([&] { other.Attach(data.get(), bh); }), "The composite page dataset has no BM_IData_13 value field.");
    EXPECT_EQ(other.DataSet(), nullptr);

    // Detaching gives the table its own handlers and writes nothing.
    writer->Detach();
    Row(5);
    data->Edit();
    F("BM_IData_12").SetAsFloat(99);
    data->Post();
    EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE IntervalId = 2;"), "20.0\n");
}
