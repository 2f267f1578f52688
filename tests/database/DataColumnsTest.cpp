// The "Data Columns" lists on a fixture project: the list-wide statements, the close rules,
// combining two types and the import from another project's database.

#include "tests/database/DownholeTestEnv.h"

#include "database/Data_Columns.h"

#include <filesystem>

namespace {

// Five interval types; the data rows use types 2 (twelve rows) and 4 (one row, hidden type).
class DataColumns : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Visible, Page, MinValue, MaxValue) VALUES "
            "(1, 'Gold', 10, 1, 1, -1, 99), (2, 'Silver', 1, 1, 1, NULL, NULL), (3, 'Lead', 5.5, 1, 1, NULL, NULL), "
            "(4, 'Zinc', 5, 0, 1, NULL, NULL), (5, 'Tin', 7, 1, 1, NULL, NULL)");
        std::string rows;
        for (int i = 0; i < 12; ++i)
            rows += std::string(i ? ", " : "") + "(" + std::to_string(bh) + ", 2, " + std::to_string(i) + ", " + std::to_string(i + 1) +
                    ", " + std::to_string(i * 0.5 + 3) + ")";
        Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES " + rows + "; "
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(bh) + ", 4, 20, 21, -2.5)");
        Open();
    }
    std::string Fk_Problems() { return Rows("PRAGMA foreign_key_check;"); }
};

}  // namespace

TEST(DataColumnKinds, CaptionsStemsAndDatasetNames)
{
    EXPECT_EQ(Data_Columns_Caption("Lithology"), "Lithology Columns");
    EXPECT_EQ(Data_Columns_Caption(Data_Column_Kind(dttIData)->Caption_Prefix), "Interval (I-Data)  Columns");
    EXPECT_EQ(Data_Columns_Caption(Data_Column_Kind(dttPData)->Caption_Prefix), "Point (P-Data) Columns");
    EXPECT_EQ(Data_Column_Kind_Of_Dataset("QTMINTERVALNAMES"), dttTData);
    EXPECT_EQ(Data_Column_Kind_Of_Dataset("qLocation"), dttUnknown);
    EXPECT_EQ(Data_Column_Kind_Of_Stem("ptext"), dttPText);
    EXPECT_EQ(Data_Column_Kind_Of_Stem("Unknown"), dttUnknown);
    EXPECT_EQ(Data_Column_Kind(dttUnknown), nullptr);
    EXPECT_STREQ(Data_Column_Kind(dttTText)->Label, "T-Text");
}

TEST(DataColumnKinds, CombineTextsReadWithoutTypos)
{
    EXPECT_EQ(Combine_Caption("Gold"), "Combine Gold Entries");
    EXPECT_EQ(Combine_Warning(12, "Interval Data", "Gold"), "There are 12 Interval Data entries for 'Gold'.");
    EXPECT_EQ(Combine_Change_Text("Gold"), "Change the 'Gold' entries to:");
    const std::string ask = Combine_Confirmation("Gold", "Silver");
    EXPECT_NE(ask.find("Change all of the 'Gold' entries to 'Silver'?"), std::string::npos) << ask;
    EXPECT_NE(ask.find("check for duplicates afterwards."), std::string::npos) << ask;
    EXPECT_EQ(ask.find("afterwords"), std::string::npos);
}

TEST_F(DataColumns, DisableUnusedLeavesExactlyTheUsedTypesVisible)
{
    Disable_Unused_Data_Columns(dm->dmConnection, dttIData);
    EXPECT_EQ(Rows("SELECT Name FROM IntervalType WHERE Visible ORDER BY IntervalTypeId;"), "Silver\nZinc\n")
        << "a used type that was hidden becomes visible";
    Switch_All_Data_Columns(dm->dmConnection, dttIData, true);
    EXPECT_EQ(Rows("SELECT count(*) FROM IntervalType WHERE Visible;"), "5\n");
    Switch_All_Data_Columns(dm->dmConnection, dttIData, false);
    EXPECT_EQ(Rows("SELECT count(*) FROM IntervalType WHERE Visible;"), "0\n");

    // A text kind has its own tables.
    Sql("INSERT INTO ITextType (ITextTypeId, Name, SortOrder, Visible, Page) VALUES (1, 'Notes', 1, 1, 2), (2, 'Remarks', 2, 0, 2);"
        "INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2) VALUES (" + std::to_string(bh) + ", 2, 0, 1)");
    Disable_Unused_Data_Columns(dm->dmConnection, dttIText);
    EXPECT_EQ(Rows("SELECT Name FROM ITextType WHERE Visible;"), "Remarks\n");
    EXPECT_EQ(Fk_Problems(), "");
}

TEST_F(DataColumns, MinMaxComesFromTheDataAndTypesWithoutDataKeepTheirs)
{
    Fill_Data_Column_Min_Max(dm->dmConnection, dttIData);
    EXPECT_EQ(Rows("SELECT IntervalTypeId, MinValue, MaxValue FROM IntervalType ORDER BY IntervalTypeId;"),
              "1|-1.0|99.0\n2|3.0|8.5\n3||\n4|-2.5|-2.5\n5||\n");
    EXPECT_EQ(Fk_Problems(), "");
}

TEST_F(DataColumns, RenumberKeepsTheDisplayOrderAndTheKeys)
{
    Sql("DELETE FROM IntervalType WHERE IntervalTypeId = 5; UPDATE IntervalType SET SortOrder = 1 WHERE IntervalTypeId = 2");
    TFDQuery& list = dm->qIntervalNames;
    list.Open();
    Renumber_Data_Columns(list, "IntervalTypeId");
    list.Close();
    // Orders 10, 1, 5.5, 5 by key become 4, 1, 3, 2.
    EXPECT_EQ(Rows("SELECT IntervalTypeId, SortOrder FROM IntervalType ORDER BY IntervalTypeId;"), "1|4.0\n2|1.0\n3|3.0\n4|2.0\n");
    EXPECT_EQ(Fk_Problems(), "");
}

TEST_F(DataColumns, CombineMovesEveryDataRowAndDropsTheMergedType)
{
    EXPECT_EQ(Count_Data_Column_Rows(dm->dmConnection, dttIData, 2), 12);
    const auto choices = Combine_Choices(dm->dmConnection, dttIData, 2);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices.front(), std::make_pair(1, std::string("Gold"))) << "by name, without the type itself";
    EXPECT_EQ(choices.back(), std::make_pair(4, std::string("Zinc")));

    Combine_Data_Column_Rows(dm->dmConnection, dttIData, 2, 1);
    TFDQuery& list = dm->qIntervalNames;
    list.Open();
    ASSERT_TRUE(list.Locate("IntervalTypeId", TVariant(2)));
    list.Delete();
    list.Close();
    EXPECT_EQ(Rows("SELECT IntervalTypeId, count(*) FROM Interval GROUP BY IntervalTypeId;"), "1|12\n4|1\n");
    EXPECT_EQ(Rows("SELECT count(*) FROM IntervalType WHERE IntervalTypeId = 2;"), "0\n");
    EXPECT_EQ(Fk_Problems(), "");
}

TEST_F(DataColumns, ClosingFillsAnEmptyListAndShowsAnAllHiddenOne)
{
    TFDQuery& list = dm->qIntervalNames;
    list.Open();
    ASSERT_TRUE(list.Locate("Name", TVariant("Lead")));
    list.Edit();
    list.FieldByName("Description").SetAsString("galena");
    Switch_All_Data_Columns(dm->dmConnection, dttIData, false);
    list.Refresh();
    Close_Data_Column_List(list);
    EXPECT_EQ(list.FieldByName("Name").AsString(), "Lead") << "the current row stays current";
    list.Close();
    EXPECT_EQ(Rows("SELECT count(*) FROM IntervalType WHERE Visible;"), "5\n");

    Sql("DELETE FROM PText; DELETE FROM PTextType");
    TFDQuery& empty = dm->qPTextNames;
    empty.Open();
    Close_Data_Column_List(empty);
    empty.Close();
    // The module gives a new type without a page its kind's page when it posts.
    EXPECT_EQ(Rows("SELECT Name, Visible, SortOrder FROM PTextType;"), "Undefined|1|1.0\n");
    EXPECT_EQ(Fk_Problems(), "");
}

TEST_F(DataColumns, ImportAsksOncePerNameAlreadyPresentAndRemembersWhenTold)
{
    const std::string other = tmp.dir() + "data/Other/";
    std::filesystem::create_directories(other + "System");
    std::filesystem::copy_file(Template_Project_Database(), other + "Other.sqlite");
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(other + "Other.sqlite");
        c.ExecSQL("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Visible, Description, Units) VALUES "
                  "(1, 'GOLD', 1, 1, 'assay', 'ppm'), (2, 'Copper', 2, 1, 'new', '%'), (3, 'tin', 3, 1, 'cassiterite', 'ppm')");
    }
    TFDQuery& list = dm->qIntervalNames;

    // GOLD is kept, tin replaced: one question each.
    dialogs.Expect(TDialogKind::dkTask, "'GOLD'", mrYes).Expect(TDialogKind::dkTask, "'tin'", mrNo);
    std::string error;
    ASSERT_TRUE(Import_Data_Columns(list, dttIData, other, "Interval (I-Data)  Columns", error)) << error;
    dialogs.Verify();
    EXPECT_FALSE(list.Active()) << "a list that was closed is closed again";
    EXPECT_EQ(Rows("SELECT Name, ifnull(Description, ''), ifnull(Units, '') FROM IntervalType WHERE Name IN ('Gold', 'Copper', 'tin') "
                   "ORDER BY Name;"),
              "Copper|new|%\nGold||\ntin|cassiterite|ppm\n");
    EXPECT_EQ(dialogs.Asked().front().Caption, "Interval (I-Data)  Columns Import");

    // Remember my choice: the first answer holds for the later duplicates.
    TDialogAnswer replace;
    replace.ModalResult = mrNo;
    replace.VerificationChecked = true;
    dialogs.Expect(TDialogKind::dkTask, "'Copper'", replace);
    ASSERT_TRUE(Import_Data_Columns(list, dttIData, other, "I", error)) << error;
    dialogs.Verify();
    EXPECT_EQ(Rows("SELECT Name, ifnull(Units, '') FROM IntervalType WHERE Name IN ('GOLD', 'Gold') ORDER BY Name;"), "GOLD|ppm\n");

    // Cancel ends the import with an empty message.
    dialogs.Expect(TDialogKind::dkTask, "'Copper'", mrCancel);
    EXPECT_FALSE(Import_Data_Columns(list, dttIData, other, "I", error));
    EXPECT_EQ(error, "");
    dialogs.Verify();

    EXPECT_FALSE(Import_Data_Columns(list, dttIData, tmp.dir() + "nowhere/", "I", error));
    EXPECT_NE(error, "") << "a folder without a project database is reported";
    EXPECT_EQ(Fk_Problems(), "");
}

TEST_F(DataColumns, TheOtherDatabasesTableNameIsQuoted)
{
    EXPECT_EQ(Import_Source_Statement(dm->dmConnection, "Odd \"Type"), "SELECT * FROM \"Odd \"\"Type\" ORDER BY 2");
}
