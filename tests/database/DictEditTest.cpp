// The rules that hold while the dictionary is edited.

#include "tests/database/DbTestEnv.h"

#include "platform/DialogScript.h"

#include <filesystem>

namespace {

// Edits a private copy of the master dictionary through its datasets and checks what the
// dictionary does by itself: filling in defaults, refusing bad rows, renumbering, and positioning
// on tables and sheets. SetUp copies the files and opens the copy, so the master stays untouched
// and each test starts from the same rows. The usual path is to position on a table, append a row
// with NewField, then post or cancel it, because the current table decides where a new field
// belongs. Messages to the user are answered by a dialog script that has to be alive when Post is
// called.
class DictEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict.Configure(Master_Folder(), tmp.dir(), nullptr);
        folder = tmp.dir() + "System/";
        dict.CopyCdFiles(Master_Folder(), folder);
        dict.OpenDictionary(folder, nullptr, false, false);
    }
    void TearDown() override { dict.CloseDictionary(); }

    int TypeId(const std::string& name)
    {
        // Ids are looked up by name, so the tests do not depend on the numbers in the master. The
        // lookup moves the current row of cdFieldType.
        EXPECT_TRUE(dict.cdFieldType.Locate("Name", TVariant(name)));
        return dict.cdFieldType.FieldByName("FieldTypeId").AsInteger();
    }
    void NewField(const std::string& name, const std::string& type)
    {
        // The row is left pending for the caller to change, post or cancel. Setting the type is
        // what triggers the filling in of the sizes, so they can be overridden only afterwards.
        dict.cdField.Append();
        dict.cdField.FieldByName("FieldName").SetAsString(name);
        dict.cdField.FieldByName("ColTypeId").SetAsInteger(TypeId(type));
    }

    TempFolder tmp;
    TdmDict dict;
    std::string folder;
};

}  // namespace

TEST_F(DictEdit, NewFieldGoesLastAndTakesItsTypesSizes)
{
    dict.PositionTable("Orientation");
    // Taken before the append. RecordCount covers the fields of the current table, and their
    // orders count from 1, so the new row gets count + 1.
    const int count = dict.cdField.RecordCount();
    NewField("Surveyor", "String");
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), count + 1);
    EXPECT_EQ(dict.cdField.FieldByName("TableId").AsInteger(), dict.cdTable.FieldByName("TableId").AsInteger());
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 50) << "a String gets 50 whatever its type's length";
    // The type changes on the same pending row, which shows that the sizes are worked out anew at
    // each of these assignments: 50 for the String becomes 4 for the Integer.
    dict.cdField.FieldByName("ColTypeId").SetAsInteger(TypeId("Integer"));
    EXPECT_EQ(dict.cdField.FieldByName("Size").AsInteger(), 4) << "other types copy their length";
    EXPECT_EQ(dict.cdField.FieldByName("Prec").AsInteger(), 10);
    dict.cdField.Cancel();
    // An unknown type id is refused when it is set, without waiting for Post. The row appended
    // just before is still pending, hence the Cancel that follows.
    EXPECT_THROW(
        {
            dict.cdField.Append();
            dict.cdField.FieldByName("ColTypeId").SetAsInteger(999);
        },
        EDatabaseError);
    dict.cdField.Cancel();
}

TEST_F(DictEdit, FieldRowsAreCheckedBeforeTheyArePosted)
{
    dict.PositionTable("Orientation");
    {
        // The script lives in its own block, so it is gone before the next one is set up.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Invalid Value for Field Size! Must be between 1 and 255", mrOk);
        NewField("Bad", "String");
        // 0 lies just below the permitted range and the 300 used further down lies above it.
        dict.cdField.FieldByName("Size").SetAsInteger(0);
        EXPECT_THROW(dict.cdField.Post(), EAbort);
        EXPECT_EQ(dict.cdField.State(), dsInsert) << "the edit stays pending";
        dialogs.Verify();
    }
    // Works on the row that the refused Post left in insert state; no new one is appended.
    dict.cdField.FieldByName("Size").SetAsInteger(300);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Must be between 1 and 255", mrOk);
        EXPECT_THROW(dict.cdField.Post(), EAbort);
    }
    dict.cdField.Cancel();

    NewField("Checked", "Boolean");
    dict.cdField.Post();
    EXPECT_TRUE(dict.cdField.FieldByName("IsRequired").AsBoolean()) << "a Boolean is always required";

    NewField("Ref", "Integer");
    dict.cdField.FieldByName("IsForeignKey").SetAsBoolean(true);
    // One reference out of three: ForeignFieldId and ForeignResultFieldId stay empty, which is
    // enough for the row to be refused.
    dict.cdField.FieldByName("ForeignTableId").SetAsInteger(1);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "All the foreign key references must be entered.", mrOk);
        EXPECT_THROW(dict.cdField.Post(), EAbort);
    }
    // The ForeignTableId of 1 is still in the row at this point; it is Post that clears it once
    // the flag is off.
    dict.cdField.FieldByName("IsForeignKey").SetAsBoolean(false);
    dict.cdField.Post();
    EXPECT_TRUE(dict.cdField.FieldByName("ForeignTableId").IsNull()) << "a field that is no foreign key loses its references";

    NewField("Key2", "Integer");
    dict.cdField.FieldByName("IsPrimaryKey").SetAsBoolean(true);
    dict.cdField.Post();
    EXPECT_TRUE(dict.cdField.FieldByName("IsRequired").AsBoolean());
}

TEST_F(DictEdit, ColumnOrdersOfFieldsAndIndexFields)
{
    dict.PositionTable("Orientation");
    dict.cdField.First();
    // The id follows the row through the moves, whereas ColOrder changes with them.
    const int firstId = dict.cdField.FieldByName("FieldId").AsInteger();
    // True moves the current field up and false moves it down. With fields f1, f2, f3 the first
    // call changes nothing and the second gives f2, f1, f3. First is called in between because the
    // move acts on the current row.
    dict.RenumberFieldColOrder(true);
    dict.cdField.First();
    EXPECT_EQ(dict.cdField.FieldByName("FieldId").AsInteger(), firstId) << "the first field cannot move up";
    dict.RenumberFieldColOrder(false);
    dict.cdField.First();
    EXPECT_NE(dict.cdField.FieldByName("FieldId").AsInteger(), firstId);
    dict.cdField.Next();
    EXPECT_EQ(dict.cdField.FieldByName("FieldId").AsInteger(), firstId);
    dict.RenumberFields();
    int order = 0;
    // Walks the fields in their stored order and expects 1, 2, 3 and so on without gaps.
    for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next())
        EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), ++order);

    // The two-field index of the table: BhId, Depth.
    dict.RefreshTable(dict.cdIndex);
    // The order of steps matters: the table chooses the indexes, and the index located here
    // chooses the rows that IndexFields reads.
    ASSERT_TRUE(dict.cdIndex.Locate("IndexName", TVariant("Orientation_BhId")));
    dict.RefreshTable(dict.cdIndexField);
    ASSERT_EQ(dict.IndexFields(), (std::vector<std::string>{"BhId", "Depth"}));
    dict.RenumberIndexColOrder("Depth", false);
    EXPECT_EQ(dict.IndexFields(), (std::vector<std::string>{"BhId", "Depth"})) << "the last cannot move down";
    dict.RenumberIndexColOrder("Depth", true);
    EXPECT_EQ(dict.IndexFields(), (std::vector<std::string>{"Depth", "BhId"}));
    // Refreshed so that the list comes from the stored rows and not from what the move left in
    // view.
    dict.RefreshTable(dict.cdIndexField);
    EXPECT_EQ(dict.IndexFields(), (std::vector<std::string>{"Depth", "BhId"})) << "the order is stored";
    dict.cdIndexField.Append();
    // Index fields count from 0, unlike the fields of a table: the two present have 0 and 1, so
    // the next gets 2.
    EXPECT_EQ(dict.cdIndexField.FieldByName("ColOrder").AsInteger(), 2);
    EXPECT_TRUE(dict.cdIndexField.FieldByName("IsAscending").AsBoolean());
    dict.cdIndexField.Cancel();
}

TEST_F(DictEdit, PositioningFindsTablesWithoutCaseAndNamesWhatIsMissing)
{
    dict.PositionTable("location");
    EXPECT_EQ(dict.cdTable.FieldByName("TableName").AsString(), "Location");
    // Positioning also brings cdField to the first field of the table found.
    EXPECT_EQ(dict.cdField.FieldByName("FieldName").AsString(), "BhId");
    // Caught by hand because the wording of the message is checked, not just the exception's type.
    try {
        dict.PositionTable("Nowhere");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Data Dictionary Error: Table \"Nowhere\" could not be located. The Data Dictionary has probably been corrupted!");
    }
    dict.PositionCdTable("INTERVAL");
    EXPECT_EQ(dict.cdField.FieldByName("FieldName").AsString(), "IntervalId");

    // Filtering is on before the sheet is chosen, so the columns seen afterwards are those of that
    // sheet.
    dict.cdTabColumn.SetFiltered(true);
    dict.PositionCdTabSheet("lithology");
    EXPECT_EQ(dict.cdTabSheet.FieldByName("Caption").AsString(), "Lithology");
    EXPECT_EQ(dict.cdTabColumn.FieldByName("TabId").AsInteger(), dict.cdTabSheet.FieldByName("TabId").AsInteger());
    EXPECT_EQ(dict.cdTabColumn.FieldByName("ColIndex").AsInteger(), 0);
    for (const auto& [name, message] : {std::pair<std::string, std::string>{"", "A blank table name was requested from the data dictionary (TabSheet)."},
                                        {"ProjectInfo", "Table [ProjectInfo] not found in data dictionary (TabSheet)."}}) {
        try {
            dict.PositionCdTabSheet(name);
            // ADD_FAILURE lets the loop go on to the other name, where FAIL would leave the test.
            ADD_FAILURE() << name;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST_F(DictEdit, ForeignKeyDataNamesKeyAndResultFields)
{
    dict.PositionTable("Interval");
    ASSERT_TRUE(dict.cdField.Locate("FieldName", TVariant("IntervalTypeId")));
    // The dashes and the -1 are marks that no real answer gives, so an output that was left alone
    // can be told from one that was written.
    std::string key = "-", result = "-", label = "-";
    int size = -1;
    dict.GetForeignKeyData(dict.cdField.FieldByName("ForeignFieldId").AsInteger(),
                           dict.cdField.FieldByName("ForeignResultFieldId").AsInteger(), key, result, size, label);
    EXPECT_EQ(key, "IntervalTypeId");
    EXPECT_EQ(result, "Name");
    EXPECT_EQ(size, 80);
    EXPECT_EQ(label, "Name");
    std::string key2 = "-", result2 = "-";
    // Both ids are the same here. The key takes the match and result2 keeps its mark, so a caller
    // has to give the result a sensible value beforehand.
    dict.GetForeignKeyData(dict.cdField.FieldByName("ForeignFieldId").AsInteger(),
                           dict.cdField.FieldByName("ForeignFieldId").AsInteger(), key2, result2, size, label);
    EXPECT_EQ(key2, "IntervalTypeId");
    EXPECT_EQ(result2, "-") << "the same id names only the key";
}

TEST_F(DictEdit, TabColumnsOfASheet)
{
    dict.cdTabColumn.SetFiltered(true);
    dict.PositionCdTabSheet("Orientation");
    const int count = dict.cdTabColumn.RecordCount();
    // Columns count from 0, so an index equal to the count puts the new one behind the last. The
    // names passed in contain a blank and an exclamation mark; the stored FieldName has neither.
    dict.InsertTabColumn(count, 70, "Survey Tool!", "Survey Tool", true);
    EXPECT_EQ(dict.cdTabColumn.FieldByName("FieldName").AsString(), "SurveyTool");
    EXPECT_EQ(dict.cdTabColumn.FieldByName("TabId").AsInteger(), dict.cdTabSheet.FieldByName("TabId").AsInteger());
    // The count is that of the filtered sheet, so the new row must have been given this sheet's
    // id.
    EXPECT_EQ(dict.cdTabColumn.RecordCount(), count + 1);
}
