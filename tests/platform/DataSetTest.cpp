/*
 * Checks the in-memory dataset from editing to display. Most tests start from the same four wells,
 * with an empty change log and the cursor on the first row, and read the visible rows back as a
 * list of names. From there they cover events and refusals, searching, ordering, filtering,
 * undoing changes, cursors that share rows, computed fields and text formats.
 */
#include "platform/ClientDataSet.h"
#include "platform/DbFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small table of wells: Id, Name, Depth, Enabled.
void MakeWells(TClientDataSet& ds)
{
    ds.FieldDefs().Add("Id", ftInteger, 0, true);
    ds.FieldDefs().Add("Name", ftWideString, 20, true);
    ds.FieldDefs().Add("Depth", ftFloat);
    ds.FieldDefs().Add("Enabled", ftBoolean);
    ds.CreateDataSet();
    ds.AppendRecord({1, "bravo", 12.5, true});
    ds.AppendRecord({2, "Alpha", 3.0, false});
    ds.AppendRecord({3, "charlie", 40.0, true});
    // Has no depth, which gives the search, ordering and filter tests a null to work with.
    ds.AppendRecord({4, "alpine", TVariant(), true});
    // Without the merge the four rows would count as insertions, and the change log test could not
    // start from zero.
    ds.MergeChangeLog();
    ds.First();
}

// Lists the names in the current order and filter. It walks the dataset's own cursor, so it
// remembers the position and returns to it while that bookmark is still valid.
std::vector<std::string> Names(TDataSet& ds)
{
    std::vector<std::string> out;
    const TBookmark b = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName("Name").AsString());
    if (ds.BookmarkValid(b)) ds.GotoBookmark(b);
    return out;
}

}  // namespace

TEST(DataSet, EditingRunsTheEventsInOrderAndASilentAbortDropsTheRow)
{
    TClientDataSet ds;
    MakeWells(ds);
    std::vector<std::string> log;
    ds.BeforeInsert = [&](TDataSet&) { log.push_back("BeforeInsert"); };
    ds.OnNewRecord = [&](TDataSet& d) {
        log.push_back("OnNewRecord");
        d.FieldByName("Enabled").SetAsBoolean(true);
    };
    ds.AfterInsert = [&](TDataSet& d) {
        log.push_back("AfterInsert");
        // Four wells are counted, so the new Id is 4 + 1 = 5.
        d.FieldByName("Id").SetAsInteger(d.RecordCount() + 1);   // the new row is not counted yet
    };
    ds.BeforePost = [&](TDataSet& d) {
        log.push_back("BeforePost");
        if (d.FieldByName("Name").IsNull()) {
            // Cancel drops the new row and AbortSilently then stops the post, which is why the
            // dataset is back in browse state with four rows and AfterPost is missing from the
            // log.
            d.Cancel();
            AbortSilently();
        }
    };
    ds.AfterPost = [&](TDataSet&) { log.push_back("AfterPost"); };
    ds.Append();
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_TRUE(ds.FieldByName("Enabled").AsBoolean());
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 5);
    EXPECT_THROW(ds.Post(), EAbort);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecordCount(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost"}));

    // A required field without a value refuses the post and keeps the row in insert state.
    ds.BeforePost = nullptr;
    ds.Append();
    // AfterInsert has already filled in an Id, so it is cleared to leave a required field empty.
    ds.FieldByName("Id").Clear();
    ds.FieldByName("Name").SetAsString("delta");
    try {
        ds.Post();
        FAIL() << "posted without an Id";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Field 'Id' must have a value");
    }
    EXPECT_EQ(ds.State(), dsInsert);
    ds.FieldByName("Id").SetAsInteger(5);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "delta");

    // Fields refuse values outside edit state, texts longer than the field and values of another kind.
    EXPECT_THROW(ds.FieldByName("Name").SetAsString("x"), EDatabaseError);
    ds.Edit();
    // One character more than the 20 the field allows.
    EXPECT_THROW(ds.FieldByName("Name").SetAsString(std::string(21, 'x')), EDatabaseError);
    EXPECT_THROW(ds.FieldByName("Depth").SetAsString("deep"), EConvertError);
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "delta");
    ds.Cancel();

    // A before-delete handler that aborts keeps the row.
    ds.BeforeDelete = [](TDataSet&) { AbortSilently(); };
    EXPECT_THROW(ds.Delete(), EAbort);
    EXPECT_EQ(ds.RecordCount(), 5);
}

TEST(DataSet, NavigatesLocatesAndLooksUpWithoutCase)
{
    TClientDataSet ds;
    MakeWells(ds);
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    int n = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) ++n;
    EXPECT_EQ(n, 4);
    EXPECT_EQ(ds.RecNo(), 4);   // Eof stays on the last row

    EXPECT_TRUE(ds.Locate("Name", TVariant("ALPHA"), loCaseInsensitive));
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 2);
    EXPECT_FALSE(ds.Locate("Name", TVariant("ALPHA")));
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 2);     // a failed search does not move
    // The partial match still respects case: it passes over Alpha and stops at alpine, Id 4.
    EXPECT_TRUE(ds.Locate("Name", TVariant("alp"), loPartialKey));
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 4);
    // Values pair with the field names by position, and the text 40 matches the number 40.0.
    EXPECT_TRUE(ds.Locate("Enabled;Depth", {TVariant(true), TVariant("40")}));
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "charlie");
    EXPECT_TRUE(ds.Locate("Depth", TVariant()));         // a null finds a null
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 4);

    // Lookup has to read other rows without moving the cursor, so the bookmark must be the same
    // afterwards.
    const TBookmark mark = ds.GetBookmark();
    EXPECT_EQ(ds.Lookup("Id", TVariant(1), "Name").AsString(), "bravo");
    EXPECT_TRUE(ds.Lookup("Id", TVariant(9), "Name").IsNull());
    EXPECT_EQ(ds.GetBookmark(), mark);
    ds.First();
    ds.GotoBookmark(mark);
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 4);
    ds.SetRecNo(2);
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 2);
}

TEST(DataSet, OrdersByIndexFieldNamesAndKeepsTheCursorOnAMovedRow)
{
    TClientDataSet ds;
    MakeWells(ds);
    ds.SetIndexFieldNames("Name");
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"Alpha", "alpine", "bravo", "charlie"}));
    // The D applies to Depth alone, and Name breaks ties in ascending order. The depths come out
    // as 40, 12.5, 3 and null.
    ds.SetIndexFieldNames("Depth:D;Name");
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"charlie", "bravo", "Alpha", "alpine"}));   // null last when descending
    // The last argument limits the descending order to Enabled. Names ascend within each group, so
    // alpine leads the enabled wells; if Name descended too, charlie would.
    ds.AddIndex("ByEnabled", "Enabled;Name", ixDescending, "Enabled");
    ds.SetIndexName("ByEnabled");
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"alpine", "bravo", "charlie", "Alpha"}));
    EXPECT_EQ(ds.IndexFieldCount(), 2);

    ds.SetIndexFieldNames("Name");
    ds.Locate("Name", TVariant("Alpha"));
    ds.Edit();
    // Changes the field the rows are ordered by. The order becomes alpine, bravo, charlie, zulu,
    // and the cursor goes with its row to place 4.
    ds.FieldByName("Name").SetAsString("zulu");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "zulu");
    EXPECT_EQ(ds.RecNo(), 4);
    ds.Append();
    ds.FieldByName("Id").SetAsInteger(9);
    ds.FieldByName("Name").SetAsString("beta");
    ds.Post();
    // beta was appended but sorts between alpine and bravo.
    EXPECT_EQ(ds.RecNo(), 2);
    // Back to the order in which the rows were added: zulu keeps the second place it had as Alpha.
    ds.SetIndexName("DEFAULT_ORDER");
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"bravo", "zulu", "charlie", "alpine", "beta"}));
}

TEST(DataSet, FiltersByExpressionAndHandler)
{
    TClientDataSet ds;
    MakeWells(ds);
    ds.SetFilter("Enabled = True and Name LIKE 'a%'");
    ds.SetFiltered(true);
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"alpine"}));
    ds.SetFilterOptions(foCaseInsensitive);
    // Ignoring case lets Alpha match the pattern, but it is not enabled, so the count stays at 1.
    EXPECT_EQ(ds.RecordCount(), 1);
    ds.SetFilter("Depth > 10 or Depth is null");
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"bravo", "charlie", "alpine"}));
    ds.SetFilter("Name = 'ch*'");                       // a trailing * matches a prefix
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"charlie"}));

    ds.SetFilter(std::string());
    // Filtering is still on, so the handler takes effect at once and passes Ids 2 and 4.
    ds.SetOnFilterRecord([](TDataSet& d, bool& accept) { accept = d.FieldByName("Id").AsInteger() % 2 == 0; });
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"Alpha", "alpine"}));
    // A row edited so that the filter refuses it leaves the view.
    ds.First();
    ds.Edit();
    // 7 is odd, so the row that was Id 2 no longer passes the handler.
    ds.FieldByName("Id").SetAsInteger(7);
    ds.Post();
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"alpine"}));

    // Find* follow the filter text while filtering is off.
    ds.SetFiltered(false);
    ds.SetOnFilterRecord(nullptr);
    ds.SetFilter("Depth >= 12");
    ASSERT_TRUE(ds.FindFirst());
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "bravo");
    ASSERT_TRUE(ds.FindNext());
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "charlie");
    // Only 12.5 and 40 reach the limit, so there is no third match.
    EXPECT_FALSE(ds.FindNext());
    // An unknown field and an unfinished expression are refused when the filter is set, even
    // though filtering is off.
    EXPECT_THROW(ds.SetFilter("Nope = 1"), EDatabaseError);
    EXPECT_THROW(ds.SetFilter("Depth >"), EDatabaseError);
}

TEST(DataSet, ChangeLogKeepsOldValuesUntilMergedOrCancelled)
{
    TClientDataSet ds;
    MakeWells(ds);
    EXPECT_EQ(ds.ChangeCount(), 0);
    ds.Locate("Id", TVariant(1));
    ds.Edit();
    ds.FieldByName("Depth").SetAsFloat(13.0);
    EXPECT_EQ(ds.FieldByName("Depth").OldValue().AsFloat(), 12.5);
    ds.Post();
    // A second edit of the same row must not replace the logged value: 12.5 stays the old value,
    // not 13.
    ds.Edit();
    ds.FieldByName("Depth").SetAsFloat(14.0);
    ds.Post();
    EXPECT_EQ(ds.UpdateStatus(), usModified);
    EXPECT_EQ(ds.FieldByName("Depth").OldValue().AsFloat(), 12.5);   // the value before the change log
    ds.Locate("Id", TVariant(2));
    ds.Delete();
    ds.AppendRecord({5, "echo", 1.0, false});
    EXPECT_EQ(ds.UpdateStatus(), usInserted);
    ds.AppendRecord({6, "fox", 2.0, false});
    ds.Delete();                                                      // an inserted row that is deleted leaves no trace
    // Row 1 modified, row 2 deleted and row 5 inserted. Row 6 came and went, so it does not count.
    EXPECT_EQ(ds.ChangeCount(), 3);

    TClientDataSet changes;
    changes.CloneCursor(ds, true);
    // This index narrows the clone to the changed rows.
    changes.SetIndexName("CHANGEINDEX");
    EXPECT_EQ(Names(changes), (std::vector<std::string>{"bravo", "echo"}));   // the deleted row is not shown

    ds.CancelUpdates();
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(Names(ds), (std::vector<std::string>{"bravo", "Alpha", "charlie", "alpine"}));
    ds.Locate("Id", TVariant(1));
    EXPECT_EQ(ds.FieldByName("Depth").AsFloat(), 12.5);

    ds.Edit();
    ds.FieldByName("Name").SetAsString("b2");
    ds.Post();
    ds.Locate("Id", TVariant(3));
    ds.Edit();
    ds.FieldByName("Name").SetAsString("c2");
    ds.Post();
    // Reverts only the current row, so the edit of row 1 is still in the log for UndoLastChange to
    // take back.
    ds.RevertRecord();
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "charlie");
    EXPECT_TRUE(ds.UndoLastChange(true));
    EXPECT_EQ(ds.ChangeCount(), 0);
    ds.Locate("Id", TVariant(1));
    EXPECT_EQ(ds.FieldByName("Name").AsString(), "bravo");

    ds.Edit();
    ds.FieldByName("Name").SetAsString("b3");
    ds.Post();
    // Merging makes b3 the new base, so the old value is now the same as the current one.
    ds.MergeChangeLog();
    EXPECT_EQ(ds.UpdateStatus(), usUnmodified);
    EXPECT_EQ(ds.FieldByName("Name").OldValue().AsString(), "b3");
}

TEST(DataSet, CloneCursorsShareRowsButNotOrderOrPosition)
{
    TClientDataSet ds;
    MakeWells(ds);
    TClientDataSet clone;
    clone.CloneCursor(ds, true);
    clone.SetIndexFieldNames("Name:N");
    clone.Last();
    EXPECT_EQ(clone.FieldByName("Name").AsString(), "charlie");
    // Moving the clone to its last row leaves the original cursor on the first.
    EXPECT_EQ(ds.FieldByName("Id").AsInteger(), 1);
    ds.Edit();
    ds.FieldByName("Name").SetAsString("zeta");
    ds.Post();
    clone.Last();
    EXPECT_EQ(clone.FieldByName("Name").AsString(), "zeta");
    // Deletes through the clone, and the row is gone from the original too because both work on
    // the same rows.
    clone.Delete();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_FALSE(ds.Locate("Name", TVariant("zeta")));
}

TEST(DataSet, CalculatedAndLookupFieldsFollowTheirSources)
{
    TClientDataSet types;
    types.FieldDefs().Add("TypeId", ftInteger);
    types.FieldDefs().Add("Caption", ftWideString, 30);
    types.CreateDataSet();
    types.AppendRecord({1, "Sand"});
    types.AppendRecord({2, "Clay"});

    TClientDataSet layers;
    layers.CreateField("TypeId", ftInteger);
    layers.CreateField("Top", ftFloat);
    layers.CreateField("Base", ftFloat);
    TField* thick = layers.CreateField("Thickness", ftFloat, 0, fkCalculated);
    TField* type = layers.CreateField("Type", ftWideString, 30, fkLookup);
    // The layer's TypeId is searched for in the TypeId of the other table, and the Caption of the
    // row found becomes the value.
    type->SetLookupDataSet(&types);
    type->SetKeyFields("TypeId");
    type->SetLookupKeyFields("TypeId");
    type->SetLookupResultField("Caption");
    // Runs in its own state, in which the calculated field may be written. The same write from
    // edit state is refused further down.
    layers.OnCalcFields = [](TDataSet& d) {
        EXPECT_EQ(d.State(), dsCalcFields);
        d.FieldByName("Thickness").SetAsFloat(d.FieldByName("Base").AsFloat() - d.FieldByName("Top").AsFloat());
    };
    layers.CreateDataSet();
    // Only the three stored fields get values. Thickness follows as 3.5 - 1.0 = 2.5, and type 2 is
    // Clay.
    layers.AppendRecord({2, 1.0, 3.5});
    EXPECT_EQ(thick->AsFloat(), 2.5);
    EXPECT_EQ(type->AsString(), "Clay");
    layers.Edit();
    layers.FieldByName("Base").SetAsFloat(10.0);
    layers.FieldByName("TypeId").SetAsInteger(1);
    EXPECT_EQ(thick->AsFloat(), 9.0);        // recalculated while editing
    EXPECT_EQ(type->AsString(), "Sand");
    EXPECT_THROW(thick->SetAsFloat(1.0), EDatabaseError);
    layers.Post();
    // Changes only the source table: the lookup field must show the new caption without any edit
    // in layers.
    types.First();
    types.Edit();
    types.FieldByName("Caption").SetAsString("Gravel");
    types.Post();
    EXPECT_EQ(type->AsString(), "Gravel");
    layers.SetIndexFieldNames("Thickness:D");   // computed fields order too
    EXPECT_EQ(layers.RecordCount(), 1);
}

TEST(DataSet, FieldTextsFollowFormatsAndHandlers)
{
    TClientDataSet ds;
    TField* depth = ds.CreateField("Depth", ftFloat);
    TField* flag = ds.CreateField("Is2D", ftBoolean);
    TField* when = ds.CreateField("When", ftDateTime);
    TField* count = ds.CreateField("Count", ftInteger);
    depth->SetDisplayFormat("#,##0.0######");
    depth->SetEditFormat("##0.0########");
    // The text for true comes first and the one for false second. The space after the semicolon
    // belongs to the text, so false shows with a leading space.
    flag->SetDisplayValues(" 2D; 3D");
    // Minutes are written nn, since mm stands for the month.
    when->SetDisplayFormat("yyyy-mm-dd hh:nn");
    ds.CreateDataSet();
    ds.Append();
    depth->SetAsFloat(12345.5);
    flag->SetAsBoolean(false);
    when->SetAsDateTime(EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 0, 0));
    count->SetText("42");
    ds.Post();
    EXPECT_EQ(depth->DisplayText(), "12,345.5");
    EXPECT_EQ(depth->Text(), "12345.5");
    EXPECT_EQ(flag->DisplayText(), " 3D");
    EXPECT_EQ(when->DisplayText(), "2024-02-29 13:05");
    EXPECT_EQ(count->AsInteger(), 42);
    // The sections are for positive, negative and zero values. The negative one brings its own
    // parentheses, so no minus sign is added.
    EXPECT_EQ(FormatFloatMask("0.00;(0.00);zero", -1.234), "(1.23)");
    EXPECT_EQ(FormatFloatMask("0.00;(0.00);zero", 0.0), "zero");
    EXPECT_EQ(FormatFloatMask("#,##0", 1234567.0), "1,234,567");
    // 12346 is 1.2346E+04, rounded to three decimals.
    EXPECT_EQ(FormatFloatMask("0.###E+00", 12346.0), "1.235E+04");

    // A text handler replaces the field's own parsing; an empty text clears the value.
    depth->OnSetText = [](TField& f, const std::string& text) { f.SetAsFloat(std::stod(text) * 2); };
    ds.Edit();
    depth->SetText("2");
    EXPECT_EQ(depth->AsFloat(), 4.0);
    // The handler must be removed first, since std::stod throws on an empty text.
    depth->OnSetText = nullptr;
    depth->SetText("");
    EXPECT_TRUE(depth->IsNull());
    // A fraction is refused by an integer field, not rounded.
    EXPECT_THROW(count->SetText("4.5"), EConvertError);
    ds.Cancel();
}
