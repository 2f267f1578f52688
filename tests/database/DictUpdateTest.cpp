// Bringing a project's dictionary up to the master.

#include "tests/database/DbTestEnv.h"

#include "core/File_Paths.h"
#include "platform/DialogScript.h"

#include <algorithm>

namespace {

class DictUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict.Configure(Master_Folder(), tmp.dir(), log);
        folder = tmp.dir() + "System/";
        dict.CopyCdFiles(Master_Folder(), folder);
        dict.OpenDictionary(folder, nullptr, false, true);
    }
    void TearDown() override { dict.CloseDictionary(); }

    // The field of a table, or false.
    bool Field(const std::string& table, const std::string& field)
    {
        dict.PositionTable(table);
        return dict.cdField.Locate("FieldName", TVariant(field), loCaseInsensitive);
    }
    int Count(TDataSet& ds)
    {
        const bool f = ds.Filtered();
        ds.SetFiltered(false);
        const int n = ds.RecordCount();
        ds.SetFiltered(f);
        return n;
    }
    int Maker_Field_Count(const std::string& table)
    {
        dict.PositionTable(table);
        int n = 0;
        for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next()) n += dict.cdField.FieldByName("IsVN").AsBoolean();
        return n;
    }

    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    std::string folder;
};

}  // namespace

TEST_F(DictUpdate, AnOlderProjectDictionaryIsBroughtUpToTheMaster)
{
    const int fields = Count(dict.cdField), indexes = Count(dict.cdIndex), indexFields = Count(dict.cdIndexField);
    const int makerLocation = Maker_Field_Count("Location");

    // An older dictionary: another version, user descriptions, a user field, a maker field the
    // master no longer has, a maker field and a maker index it lacks.
    dict.SetVersion(35);
    ASSERT_TRUE(Field("Location", "Easting"));
    dict.cdField.Edit();
    dict.cdField.FieldByName("ShortDesc").SetAsString("Our easting");
    dict.cdField.Post();
    ASSERT_TRUE(Field("Location", "Northing"));
    const std::string northing = dict.cdField.FieldByName("ShortDesc").AsString();
    dict.cdField.Edit();
    dict.cdField.FieldByName("ShortDesc").SetAsString("  ");
    dict.cdField.Post();
    ASSERT_TRUE(dict.AddAField("Location", "Drillers_Note", "Driller's note", "", "String", true, 80, false, false));
    ASSERT_TRUE(dict.AddAField("Location", "Obsolete_Code", "Obsolete code", "", "String", true, 20, true, false));
    ASSERT_TRUE(Field("Location", "Comments"));
    dict.cdField.Delete();
    dict.PositionTable("Location");
    dict.cdIndex.Refresh();
    dict.cdIndex.First();
    ASSERT_FALSE(dict.cdIndex.IsEmpty());
    const std::string indexName = dict.cdIndex.FieldByName("IndexName").AsString();
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "You about to delete the index: \"" + indexName + "\".", mrOk);
        dict.cdIndex.Delete();
        dialogs.Verify();
    }
    const int locationId = dict.cdTable.FieldByName("TableId").AsInteger();
    dict.CloseDictionary();
    dict.OpenDictionary(folder, nullptr, false, true);
    ASSERT_EQ(dict.Version(), 35);

    dict.UpdateDictionary(std::string(), nullptr, true);
    EXPECT_TRUE(log->Has("Updating data dictionary from version 35 to 45"));
    EXPECT_EQ(dict.Version(), 45);

    ASSERT_TRUE(Field("Location", "Easting"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), "Our easting") << "a description the user wrote stays";
    ASSERT_TRUE(Field("Location", "Northing"));
    EXPECT_EQ(dict.cdField.FieldByName("ShortDesc").AsString(), northing) << "a blank one is filled";
    EXPECT_TRUE(Field("Location", "Comments")) << "a missing maker field comes back";
    EXPECT_FALSE(Field("Location", "Obsolete_Code")) << "a maker field the master dropped goes";
    ASSERT_TRUE(Field("Location", "Drillers_Note"));
    EXPECT_FALSE(dict.cdField.FieldByName("IsVN").AsBoolean());
    EXPECT_EQ(dict.cdField.FieldByName("ColOrder").AsInteger(), makerLocation + 2)
        << "the user's fields follow the maker's with one free position";
    dict.PositionTable("Location");
    dict.cdIndex.Refresh();
    ASSERT_TRUE(dict.cdIndex.Locate("IndexName", TVariant(indexName), loCaseInsensitive)) << "the dropped index is back";
    EXPECT_EQ(dict.cdIndex.FieldByName("TableId").AsInteger(), locationId);
    dict.cdIndexField.Refresh();
    EXPECT_FALSE(dict.cdIndexField.IsEmpty()) << "with its fields";
    EXPECT_EQ(Count(dict.cdField), fields + 1);
    EXPECT_EQ(Count(dict.cdIndex), indexes);
    EXPECT_EQ(Count(dict.cdIndexField), indexFields);

    // The files hold the result, and a second run only verifies.
    dict.CloseDictionary();
    dict.OpenDictionary(folder, nullptr, false, true);
    EXPECT_EQ(dict.Version(), 45);
    EXPECT_TRUE(Field("Location", "Drillers_Note"));
    dict.UpdateDictionary(std::string(), nullptr, true);
    EXPECT_TRUE(log->Has("Verifying data dictionary at version 45"));
    EXPECT_EQ(Count(dict.cdField), fields + 1);
    EXPECT_EQ(Count(dict.cdIndex), indexes);
    EXPECT_EQ(Count(dict.cdIndexField), indexFields);
}

TEST_F(DictUpdate, AClosedDictionaryOrAMissingSourceIsRefused)
{
    EXPECT_THROW(dict.UpdateDictionary(tmp.dir() + "Nowhere/", nullptr, true), Exception);
    dict.CloseDictionary();
    try {
        dict.UpdateDictionary(std::string(), nullptr, true);
        FAIL() << "a closed dictionary cannot be updated";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "A data dictionary to be updated is not open, cannot run update.");
    }
}

TEST_F(DictUpdate, ACopiedDictionaryKeepsTheSourcesFieldsAndIsUpdatedFromTheMaster)
{
    // The source project: its dictionary in "<project>/System/" with a field of the user's.
    ASSERT_TRUE(dict.AddAField("Location", "Permit_No", "Permit number", "", "String", true, 30, false, false));
    dict.SetVersion(40);
    dict.CloseDictionary();
    const std::string target = tmp.dir() + "Copy/";

    dict.CopyDD(tmp.dir(), target, nullptr, nullptr, true);
    EXPECT_EQ(dict.CurrentPath(), target + "System/") << "the copy is left open";
    EXPECT_EQ(dict.Version(), 45) << "and brought up to the master";
    EXPECT_TRUE(Field("Location", "Permit_No"));
    EXPECT_TRUE(Field("Location", "Easting"));
    EXPECT_TRUE(log->Has("Updating data dictionary from version 40 to 45"));

    // A source without a dictionary changes nothing.
    dict.CopyDD(tmp.dir() + "Nowhere/", tmp.dir() + "Other/", nullptr, nullptr, true);
    EXPECT_TRUE(log->Has("Warning: "));
    EXPECT_FALSE(File_Exists(tmp.dir() + "Other/System/Table.xml"));
    EXPECT_EQ(dict.CurrentPath(), target + "System/") << "the open dictionary stays open";
}
