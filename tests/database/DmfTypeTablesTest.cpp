// The downhole type tables: the counted cascade of a deleted type and its question, names that
// a type may not have, pages of new types, and the value accessors, lists, navigation and
// filter SQL of the module.

#include "tests/database/DownholeTestEnv.h"

namespace {

// Exercises the downhole module's types and the values stored under them. The fixture fills two
// boreholes before it opens the module, so counts and deletions can be told apart by type and by
// borehole. The tests edit types through the module's own datasets or call its accessors, then
// mostly read the tables back with the sqlite3 program through Rows, so a result has to be in the
// database and not just in a dataset. Answers to the module's questions are queued on dialogs
// before the call that asks.
class DmfTypeTables : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        bh2 = AddBorehole("A-2", 50, 50, 10, 100);
        const std::string a = std::to_string(bh), b = std::to_string(bh2);
        // Gamma gets two values in B-1 and one in A-2, while Density has none, which gives one
        // type for each path of the deletion. The rows go in before Open so that the module finds
        // them when it loads.
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Visible, Page) VALUES (1, 'Gamma', 1, 1, 1), (2, 'Density', 2, 1, 1); "
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + a + ", 1, 0, 1, 5), (" + a + ", 1, 1, 2, 6), (" + b +
            ", 1, 0, 1, 7)");
        Open();
    }
    int bh2 = 0;
};

}  // namespace

TEST_F(DmfTypeTables, DeletingATypeCountsAndDeletesItsValuesInEveryBoreholeOnceTheAnswerIsYes)
{
    TFDQuery& types = dm->qIntervalNames;
    types.Open();
    ASSERT_TRUE(types.Locate("Name", TVariant("Gamma")));
    // The 3 is the sum over both boreholes, 2 in B-1 and 1 in A-2. Answering No makes Delete raise
    // EAbort, so the caller's code after the delete does not run.
    dialogs.Expect(TDialogKind::dkMessage, "Deleting the column 'Gamma' will delete all of the 3 values.", mrNo);
    EXPECT_THROW(types.Delete(), EAbort);
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval; SELECT count(*) FROM IntervalType;"), "3\n2\n") << "No keeps the type and its values";

    // The type is located afresh, so the second attempt does not depend on where the refused
    // delete left the cursor.
    ASSERT_TRUE(types.Locate("Name", TVariant("Gamma")));
    dialogs.Expect(TDialogKind::dkMessage, "Are sure you want to do this?", mrYes);
    types.Delete();
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval; SELECT Name FROM IntervalType;"), "0\nDensity\n");
    EXPECT_EQ(dialogs.Asked().back().DlgType, mtWarning);
    EXPECT_EQ(dialogs.Asked().back().DefaultResult, mrNo);

    // A type without values goes without a question.
    ASSERT_TRUE(types.Locate("Name", TVariant("Density")));
    types.Delete();
    EXPECT_EQ(Rows("SELECT count(*) FROM IntervalType;"), "0\n");
    dialogs.Verify();
}

TEST_F(DmfTypeTables, ATypeNeedsANameThatIsNoFixedColumnOfItsGridAndGetsAPage)
{
    TFDQuery& types = dm->qIntervalNames;
    types.Open();
    types.Append();
    types.FieldByName("Name").SetAsString("Depth 1");
    types.Post();
    // The new type sorts after Density, whose SortOrder is 2, and so gets 3.0.
    EXPECT_EQ(Rows("SELECT Page, SortOrder FROM IntervalType WHERE Name = 'Depth 1';"), "1|3.0\n") << "accepted while no grid exists";

    dm->LoadIntervalTable();
    EXPECT_TRUE(dm->cdsInterval->FindField("Depth1_00")) << "the type's column keeps clear of the fixed Depth1";
    // Case and spaces do not make a name different: "depth 2" is refused because of the fixed
    // Depth2. The rule applies from here on because LoadIntervalTable has built the grid.
    for (const char* name : {"Depth1", "depth 2", "X1"}) {
        SCOPED_TRACE(name);
        types.Append();
        types.FieldByName("Name").SetAsString(name);
        try {
            types.Post();
            ADD_FAILURE() << "a fixed column's name was accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), "\"" + std::string(name) + "\" is an invalid name.");
        }
        // After a failed Post the row is still being inserted, so it is cancelled before the next
        // Append.
        types.Cancel();
    }
    types.Append();
    try {
        types.Post();
        ADD_FAILURE() << "an empty name was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "The 'Interval' Column Name must have a value.\r\nPress Ctrl-Del to delete a Interval entry.");
    }
    types.Cancel();

    dm->qTTextNames.Open();   // an empty table gets its "Undefined" type
    dm->qTTextNames.Append();
    dm->qTTextNames.FieldByName("Name").SetAsString("Depth1");
    dm->qTTextNames.Post();
    EXPECT_EQ(Rows("SELECT Name, Page FROM TTextType ORDER BY TTextTypeId;"), "Undefined|6\nDepth1|6\n") << "time texts have no grid";
    // Gamma, Density and "Depth 1" remain, so none of the four refused posts left a row behind.
    EXPECT_EQ(Rows("SELECT count(*) FROM IntervalType;"), "3\n");
}

TEST_F(DmfTypeTables, ValueAccessorsInsertReadAndDeleteValuesOfOneType)
{
    Sql("INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Temp'); INSERT INTO TTextType (TTextTypeId, Name) VALUES (1, 'Note'); "
        "INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Level'); INSERT INTO ITextType (ITextTypeId, Name) VALUES (1, 'Rock')");
    dm->InsertIValue(2, bh, 3, 4, 8.5);
    dm->InsertPValue(1, bh, 5, 1.25);
    dm->InsertTValue(1, bh, 0, 1, Encode_Date(2021, 5, 6), 2);
    // The apostrophe would end the literal early if the text were pasted unescaped into the
    // statement.
    dm->InsertITValue(1, bh, 0, 1, "it's wet");
    Sql("INSERT INTO TText (BhId, TTextTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + std::to_string(bh) +
        ", 1, 0, 1, '2021-05-06 00:00:00', 'ok')");
    EXPECT_EQ(Rows("SELECT IntervalTypeId, Depth1, Value, X1 IS NULL FROM Interval WHERE IntervalTypeId = 2;"), "2|3.0|8.5|1\n");
    EXPECT_EQ(Rows("SELECT SampleDate FROM TmInterval;"), "2021-05-06 00:00:00\n");
    EXPECT_EQ(Rows("SELECT Value FROM IText;"), "it's wet\n");

    // Type 1 has three values in the table, but the one in A-2 must not appear, hence 2 records.
    auto idata = dm->Get_IData(bh, 1);
    EXPECT_EQ(idata->RecordCount(), 2);
    EXPECT_EQ(idata->FieldByName("Name").AsString(), "Gamma");
    EXPECT_TRUE(idata->FindField("Z2"));
    auto ttext = dm->Get_TText(bh, 1);
    EXPECT_EQ(ttext->RecordCount(), 1);
    EXPECT_FALSE(ttext->FindField("X1")) << "time texts carry no positions";
    EXPECT_EQ(dm->Get_PData(bh, 1)->FieldByName("Value").AsFloat(), 1.25);

    // The first call is limited to one borehole and leaves A-2's value, which the call for the
    // whole type then removes.
    dm->DeleteIBhColumn(bh, 1);
    EXPECT_EQ(Rows("SELECT BhId FROM Interval WHERE IntervalTypeId = 1;"), std::to_string(bh2) + "\n");
    dm->DeleteIColumn(1);
    dm->DeletePColumn(1);
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval WHERE IntervalTypeId = 1; SELECT count(*) FROM Point;"), "0\n0\n");
}

TEST_F(DmfTypeTables, ListsNavigationAndFilterStatements)
{
    std::unique_ptr<TIdValueList> list;
    dm->LoadIdList(dttIData, list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ((*list)[0].Value, "Density");
    EXPECT_EQ((*list)[0].Id, 2);
    // A failed load still replaces the caller's list: the two entries from before are gone and an
    // empty list is left, not a null pointer.
    EXPECT_THROW(dm->LoadIdList(dttUnknown, list), EDatabaseError);
    ASSERT_TRUE(list) << "the new list stays with the caller";
    EXPECT_EQ(list->Count(), 0);

    EXPECT_EQ(dm->Current_Log(), bh2) << "the list is in name order";
    dm->GoToBorehole(bh);
    EXPECT_EQ(dm->Current_Log(), bh);
    // An unknown id moves to the first borehole in the list. The position was B-1 before the call,
    // so A-2 shows a real move.
    dm->GoToBorehole(9999);
    EXPECT_EQ(dm->Current_Log(), bh2);

    EXPECT_EQ(dm->GetLithStratFilterSQL(bh, 3, 1, 0, 1, 1), "");
    EXPECT_EQ(dm->GetLithStratFilterSQL(7, 1, 1, 1.5, 2.25, 1),
              "SELECT {id Depth1}, {id Depth2} FROM {id Lithology} JOIN {id LithType} ON {id Lithology}.{id LithTypeId} = "
              "{id LithType}.{id LithTypeId}  WHERE {id BhId} = 7 AND {id GValue} BETWEEN 1.5 AND 2.25 ORDER BY {id Depth1}, {id Depth2} ");
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (4, 'Top', 1); INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) "
        "VALUES (" + std::to_string(bh) + ", 2, 3, 4)");
    // Type 4 has GValue 1, inside the range 0 to 10, so kind 2 finds the one Stratigraphy row.
    // Kinds 0 and 1 find nothing, but their statements still have to run.
    for (int kind : {0, 1, 2}) {
        std::unique_ptr<TDataSet> rows;
        dm->dmConnection.ExecSQL(dm->GetLithStratFilterSQL(bh, kind, 1, 0, 10, 4), rows);
        EXPECT_EQ(rows->RecordCount(), kind == 2 ? 1 : 0) << kind;
    }
}
