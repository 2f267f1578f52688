// The downhole editing grids: columns and loading, a table of edits checked row by row with
// the sqlite3 program, values typed into the grid reachable at once, failed write-backs that
// leave nothing behind, positions of new depths, and the T-Data and text kinds.

#include "tests/database/DownholeTestEnv.h"

#include <functional>

namespace {

// Edits the downhole grids as a user would and then reads the database to see what was stored.
// Loading fills a client dataset, and a Post or Delete on it must reach the tables at once, with
// no separate call to apply it. A grid row gathers the visible values of one depth pair (and date,
// for time data), and a value column is followed by a key column that ties the cell to its stored
// row. Reset_Values changes the tables behind the grid's back, so a Load has to follow before the
// grid is used.
class DmfGrid : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        // Type 3 is not visible. It supplies values that have no column but must still follow
        // their depth pair when that pair is moved or deleted.
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Units, Visible, Page) VALUES (1, 'Gamma', 1, 'cps', 1, 1), "
            "(2, 'Density', 2, 'g/cc', 1, 1), (3, 'Hidden', 3, NULL, 0, 1)");
        Reset_Values();
        Open();
    }
    void Reset_Values()
    {
        const std::string b = std::to_string(bh);
        Sql("DELETE FROM Interval; INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 1, 10, 20, 1.5), (" +
            b + ", 2, 10, 20, 2.5), (" + b + ", 3, 10, 20, 3.5), (" + b + ", 1, 20, 30, 4.5), (" + b + ", 3, 40, 50, 9)");
    }
    TClientDataSet& Load()
    {
        dm->LoadIntervalTable();
        return *dm->cdsInterval;
    }
    // The grid row of a depth pair, made current.
    void Go(TClientDataSet& g, double d1, double d2) { ASSERT_TRUE(g.Locate("Depth1;Depth2", {TVariant(d1), TVariant(d2)})); }
    // The sort puts the deepest pair last, which is why cases can append their rows at 60-70 to
    // kStored.
    std::string Values() { return Rows("SELECT IntervalTypeId, Depth1, Depth2, Value FROM Interval ORDER BY Depth1, Depth2, IntervalTypeId;"); }
};

// The rows of Reset_Values in the order Values returns them; the two must be changed together.
const std::string kStored = "1|10.0|20.0|1.5\n2|10.0|20.0|2.5\n3|10.0|20.0|3.5\n1|20.0|30.0|4.5\n3|40.0|50.0|9.0\n";

}  // namespace

TEST_F(DmfGrid, ColumnsFollowTheVisibleTypesAndLoadingMergesEachDepthPairIntoOneRow)
{
    TClientDataSet& g = Load();
    // Nine fixed columns, then a value and a key column for both visible types: 9 + 2 * 2 = 13.
    ASSERT_EQ(g.FieldCount(), 13);
    EXPECT_EQ(g.Name, "cdsInterval");
    EXPECT_EQ(g.FieldByName("Depth1").Name(), "IntervalDepth1");
    EXPECT_EQ(g.FieldByName("Depth1").DisplayLabel(), "Top Depth");
    EXPECT_TRUE(g.FieldByName("Depth2").Required());
    EXPECT_FALSE(g.FieldByName("Z2").Visible());
    EXPECT_TRUE(g.FieldByName("Z2").ReadOnly());
    EXPECT_EQ(g.Fields()[9].FieldName(), "Gamma");
    EXPECT_EQ(g.Fields()[9].DisplayLabel(), "Gamma (cps)");
    EXPECT_EQ(g.Fields()[9].EditFormat(), Interval_Edit_Format);
    EXPECT_EQ(g.Fields()[10].FieldName(), "GammaId");
    EXPECT_FALSE(g.Fields()[10].Visible());
    EXPECT_EQ(g.Fields()[10].Tag(), 1);
    EXPECT_EQ(g.Fields()[11].FieldName(), "Density");
    EXPECT_FALSE(g.FindField("Hidden")) << "a hidden type has no columns";

    ASSERT_EQ(g.RecordCount(), 2) << "the pair holding only a hidden type's value has no row";
    // Filling the grid must not count as editing it, or the next post would write the loaded rows
    // again.
    EXPECT_EQ(g.ChangeCount(), 0);
    g.First();
    EXPECT_EQ(g.FieldByName("Gamma").AsFloat(), 1.5);
    EXPECT_EQ(g.FieldByName("Density").AsFloat(), 2.5);
    // The key column has to hold the id of the stored row, since an update finds the row by it.
    EXPECT_EQ(g.FieldByName("GammaId").AsInteger(),
              Scalar("SELECT IntervalId FROM Interval WHERE Depth1 = 10 AND IntervalTypeId = 1").AsInteger());
    g.Next();
    EXPECT_EQ(g.FieldByName("Depth1").AsFloat(), 20);
    EXPECT_TRUE(g.FieldByName("Density").IsNull());

    // Two stored rows of one pair with other positions: one grid row with the higher top's
    // positions and every value of the pair.
    Sql("UPDATE Interval SET Z1 = -10 WHERE IntervalTypeId = 1 AND Depth1 = 10; UPDATE Interval SET Z1 = -12 WHERE "
        "IntervalTypeId = 2 AND Depth1 = 10");
    Load();
    ASSERT_EQ(g.RecordCount(), 2);
    g.First();
    // Z1 is an elevation, so -10 lies above -12 and the row takes the position stored with Gamma.
    EXPECT_EQ(g.FieldByName("Z1").AsFloat(), -10);
    EXPECT_EQ(g.FieldByName("Density").AsFloat(), 2.5);
}

// A case is judged by the whole table and not just the edited pair, so a stray change to another
// row fails it too.
TEST_F(DmfGrid, EveryEditLeavesExactlyTheExpectedStoredRows)
{
    struct TCase {
        const char* what;
        std::function<void(TClientDataSet&)> edit;
        std::string rows;
    };
    const TCase cases[] = {
        {"a new row with both depths empty vanishes",
         [](TClientDataSet& g) {
             g.Append();
             g.FieldByName("Gamma").SetAsFloat(7);
             // With neither depth given the row is dropped: Post raises EAbort, and the grid is
             // back to browsing its two rows without a Cancel.
             EXPECT_THROW(g.Post(), EAbort);
             EXPECT_EQ(g.State(), dsBrowse);
             EXPECT_EQ(g.RecordCount(), 2);
         },
         kStored},
        {"a new row with one depth empty is refused",
         [](TClientDataSet& g) {
             g.Append();
             g.FieldByName("Depth1").SetAsFloat(60);
             g.FieldByName("Gamma").SetAsFloat(7);
             EXPECT_THROW(g.Post(), EDatabaseError);
             // Unlike the case above, a refusal for one missing depth is followed by a Cancel, so
             // that no half-entered row remains for the checks after the case.
             g.Cancel();
         },
         kStored},
        {"a new row stores its values",
         [](TClientDataSet& g) {
             g.Append();
             g.FieldByName("Depth1").SetText("60");
             g.FieldByName("Depth2").SetText("70");
             g.FieldByName("Density").SetAsFloat(7);
             g.Post();
         },
         kStored + "2|60.0|70.0|7.0\n"},
        {"a changed base depth moves every value of the old pair, hidden ones too",
         [this](TClientDataSet& g) {
             Go(g, 10, 20);
             g.Edit();
             // Three stored rows share the pair 10-20, and the one of type 3 has no cell in the
             // grid. It must move to 10-25 with the others or it would be left behind at the old
             // depths.
             g.FieldByName("Depth2").SetAsFloat(25);
             g.Post();
         },
         "1|10.0|25.0|1.5\n2|10.0|25.0|2.5\n3|10.0|25.0|3.5\n1|20.0|30.0|4.5\n3|40.0|50.0|9.0\n"},
        {"a cleared cell deletes its value",
         [this](TClientDataSet& g) {
             Go(g, 10, 20);
             g.Edit();
             g.FieldByName("Density").Clear();
             g.Post();
         },
         "1|10.0|20.0|1.5\n3|10.0|20.0|3.5\n1|20.0|30.0|4.5\n3|40.0|50.0|9.0\n"},
        {"a changed value is updated by its key",
         [this](TClientDataSet& g) {
             Go(g, 20, 30);
             g.Edit();
             g.FieldByName("Gamma").SetAsFloat(5);
             g.Post();
         },
         "1|10.0|20.0|1.5\n2|10.0|20.0|2.5\n3|10.0|20.0|3.5\n1|20.0|30.0|5.0\n3|40.0|50.0|9.0\n"},
        {"a value typed into an empty cell gets the column's type and the row's depths",
         [this](TClientDataSet& g) {
             Go(g, 20, 30);
             g.Edit();
             // Nothing is stored for Density at 20-30, so this edit of an existing grid row must
             // become an insert, with type 2 taken from the column.
             g.FieldByName("Density").SetAsFloat(5.5);
             g.Post();
         },
         "1|10.0|20.0|1.5\n2|10.0|20.0|2.5\n3|10.0|20.0|3.5\n1|20.0|30.0|4.5\n2|20.0|30.0|5.5\n3|40.0|50.0|9.0\n"},
        {"a value just typed in can be changed and then cleared",
         [this](TClientDataSet& g) {
             Go(g, 20, 30);
             g.Edit();
             g.FieldByName("Density").SetAsFloat(5.5);
             g.Post();
             // The next two posts depend on this key: the change to 6.5 and the delete must both
             // find the row inserted a moment ago, with no Load in between.
             EXPECT_FALSE(g.FieldByName("DensityId").IsNull()) << "the new row's key is in the grid";
             g.Edit();
             g.FieldByName("Density").SetAsFloat(6.5);
             g.Post();
             EXPECT_EQ(Rows("SELECT Value FROM Interval WHERE IntervalTypeId = 2 AND Depth1 = 20;"), "6.5\n");
             g.Edit();
             g.FieldByName("Density").Clear();
             g.Post();
         },
         kStored},
        {"a new row's values can be changed at once",
         [](TClientDataSet& g) {
             g.Append();
             g.FieldByName("Depth1").SetAsFloat(60);
             g.FieldByName("Depth2").SetAsFloat(70);
             g.FieldByName("Gamma").SetAsFloat(7);
             g.Post();
             // Edited again without a Load. One row with 8 must result; a second insert would
             // leave the 7 beside it.
             g.Edit();
             g.FieldByName("Gamma").SetAsFloat(8);
             g.Post();
         },
         kStored + "1|60.0|70.0|8.0\n"},
        {"a deleted row takes every value of its pair, hidden ones too",
         [this](TClientDataSet& g) {
             Go(g, 10, 20);
             g.Delete();
         },
         "1|20.0|30.0|4.5\n3|40.0|50.0|9.0\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset has to come before Load, otherwise the grid would hold keys of rows already
        // deleted.
        Reset_Values();
        TClientDataSet& g = Load();
        c.edit(g);
        EXPECT_EQ(Values(), c.rows);
        // Nothing may stay pending, whether the edit was stored or refused, because a leftover
        // change would be sent again with the next post.
        EXPECT_EQ(g.ChangeCount(), 0);
    }
}

// Type 3 now sorts first, giving the full order Hidden, Gamma, Density. Column 11 begins the
// second pair after the nine fixed columns. Counted among the visible types that is Density;
// counted in the full list it would be Gamma, and the 5.5 would be stored under the wrong type.
TEST_F(DmfGrid, AHiddenFirstTypeLeavesTheColumnPairsToTheVisibleTypes)
{
    Sql("UPDATE IntervalType SET SortOrder = 0 WHERE IntervalTypeId = 3");
    Open();
    TClientDataSet& g = Load();
    ASSERT_EQ(g.Fields()[11].FieldName(), "Density");
    Go(g, 20, 30);
    g.Edit();
    g.Fields()[11].SetAsFloat(5.5);
    g.Post();
    EXPECT_EQ(Rows("SELECT IntervalTypeId, Value FROM Interval WHERE Depth1 = 20 ORDER BY IntervalTypeId;"), "1|4.5\n2|5.5\n");
}

TEST_F(DmfGrid, AFailedWriteBackLeavesTheTableAndTheGridAsStoredAndIsNeverRepeated)
{
    // The database refuses one value: the other value of the same post must not stay behind.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON Interval WHEN NEW.Value = 666 BEGIN SELECT RAISE(ABORT, 'value refused'); END");
    TClientDataSet& g = Load();
    g.Append();
    g.FieldByName("Depth1").SetAsFloat(60);
    g.FieldByName("Depth2").SetAsFloat(70);
    g.FieldByName("Gamma").SetAsFloat(7);
    // The trigger accepts 7 and refuses 666. The two values are separate rows in the table, so one
    // already inserted must be undone when the other fails.
    g.FieldByName("Density").SetAsFloat(666);
    try {
        // A try block is used here because the message matters too: the trigger's own text must
        // reach the caller.
        g.Post();
        ADD_FAILURE() << "the refused value was reported as stored";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("value refused"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(Values(), kStored);
    EXPECT_EQ(g.RecordCount(), 2) << "the grid shows what is stored";
    EXPECT_EQ(g.ChangeCount(), 0);

    // The next post writes its own change once, and nothing of the failed one.
    Go(g, 20, 30);
    g.Edit();
    g.FieldByName("Gamma").SetAsFloat(5);
    g.Post();
    EXPECT_EQ(Values(), "1|10.0|20.0|1.5\n2|10.0|20.0|2.5\n3|10.0|20.0|3.5\n1|20.0|30.0|5.0\n3|40.0|50.0|9.0\n");

    // A change whose stored row has gone is a failure, not a silent no-op.
    Sql("DELETE FROM Interval WHERE Depth1 = 10 AND IntervalTypeId = 2");
    Go(g, 10, 20);
    g.Edit();
    g.FieldByName("Density").SetAsFloat(3);
    // The update by key finds no row to change, and that must raise an error even though the
    // database itself reports none.
    EXPECT_THROW(g.Post(), EDatabaseError);
    Go(g, 10, 20);
    EXPECT_EQ(g.FieldByName("Density").AsFloat(), 2.5);
    // Types 1 and 3 remain at this depth; the failed edit must not bring the deleted type 2 row
    // back.
    EXPECT_EQ(Rows("SELECT count(*) FROM Interval WHERE Depth1 = 10;"), "2\n");
}

TEST_F(DmfGrid, NewDepthsGetTheirPositionsWhenTheBoreholeIsUpToDate)
{
    TClientDataSet& g = Load();
    g.Append();
    g.FieldByName("Depth1").SetAsFloat(60);
    g.FieldByName("Depth2").SetAsFloat(70);
    g.FieldByName("Gamma").SetAsFloat(7);
    g.Post();
    EXPECT_EQ(Rows("SELECT Z1 IS NULL FROM Interval WHERE Depth1 = 60;"), "1\n") << "the borehole waits for a full recalculation";

    // With the flag at 0 the borehole's positions count as current, so a new row gets its own when
    // posted. While the flag is set, as in the first half, they are left empty.
    Sql("UPDATE Location SET NeedXYZCalc = 0");
    Open();
    TClientDataSet& again = Load();
    again.Append();
    again.FieldByName("Depth1").SetAsFloat(80);
    again.FieldByName("Depth2").SetAsFloat(90);
    again.FieldByName("Gamma").SetAsFloat(8);
    again.Post();
    EXPECT_EQ(Rows("SELECT X1 IS NOT NULL, Z1 > Z2, Z2 IS NOT NULL FROM Interval WHERE Depth1 = 80;"), "1|1|1\n");
}

TEST_F(DmfGrid, TimeDataKeepDateAndDepthsTogether)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name, SortOrder, Visible, Page) VALUES (1, 'Level', 1, 1, 5), (2, 'Flow', 2, 1, 5); "
        "INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + b +
        ", 1, 0, 5, '2020-01-01 00:00:00', 1), (" + b + ", 2, 0, 5, '2020-01-01 00:00:00', 2), (" + b +
        ", 1, 0, 5, '2020-03-01 00:00:00', 3)");
    dm->LoadTmIntervalTable();
    TClientDataSet& g = *dm->cdsTmInterval;
    ASSERT_EQ(g.RecordCount(), 2) << "one row per depth pair and date";
    EXPECT_EQ(g.FieldByName("SampleDate").Name(), "TmIntervalDate");
    // One place further right than the first value column of the interval grid, because of the
    // date column.
    ASSERT_EQ(g.Fields()[10].FieldName(), "Level");
    g.First();
    g.Edit();
    // The January row holds both Level and Flow, so a new date must move two stored values. The
    // March row has the same depths and must stay.
    g.FieldByName("SampleDate").SetAsDateTime(Encode_Date(2020, 2, 1));
    g.Post();
    EXPECT_EQ(Rows("SELECT TmIntervalTypeId, SampleDate, Value FROM TmInterval ORDER BY SampleDate, TmIntervalTypeId;"),
              "1|2020-02-01 00:00:00|1.0\n2|2020-02-01 00:00:00|2.0\n1|2020-03-01 00:00:00|3.0\n");
}

TEST_F(DmfGrid, TextKindsStoreTypedTexts)
{
    Sql("INSERT INTO PTextType (PTextTypeId, Name, SortOrder, Visible, Page) VALUES (1, 'Note', 1, 1, 4)");
    dm->LoadPTextTable();
    TClientDataSet& g = *dm->cdsPText;
    EXPECT_EQ(g.RecordCount(), 0);
    ASSERT_EQ(g.FieldCount(), 7);
    EXPECT_EQ(g.Fields()[5].DisplayWidth(), 160);
    g.Append();
    g.FieldByName("Depth").SetAsFloat(12.5);
    // The quotes would break a statement that joined the text in unescaped.
    g.FieldByName("Note").SetAsString("water at 'top'");
    g.Post();
    g.Edit();
    g.FieldByName("Note").SetAsString("dry");
    g.Post();
    EXPECT_EQ(Rows("SELECT PTextTypeId, Depth, Value FROM PText;"), "1|12.5|dry\n");
    // Reloading must hand back the dataset dm holds, and the typed row must come back from the
    // database.
    EXPECT_EQ(dm->ReLoadTable(dttPText), dm->cdsPText.get());
    EXPECT_EQ(dm->cdsPText->RecordCount(), 1);
}
