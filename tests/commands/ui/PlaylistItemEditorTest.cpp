// The playlist page's item editor over a command's real option pages (842): the item's lines
// reach the pages, the pages' recorded lines merge into the item (lines the pages no longer
// record are kept, new keys come at the end), the edited title becomes the item's, and Cancel
// leaves the item and both settings files exactly as they were.

#include "commands/Playlist_Files.h"
#include "commands/Playlist_Item_Edit.h"
#include "commands/ui/Ingredient_Editor_Frame.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Playlist_Frame.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "commands/ui/Standby_Note.h"
#include "settings/ProjectData.h"
#include "settings/Standby.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/commands/ui/Command_Window_Env.h"
#include "tests/common/When_Shown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The settings text without the keys that outlive the editor on purpose: the three SYS keys the
// restore keeps and the instructions width the master frame stores when it goes.
Lines Settings_Text(const Lines& Text)
{
    Lines out;
    for (const std::string& l : Text) {
        bool kept = false;
        for (const char* key : {"SHOW_ERRORS=", "AUTO_RESAMPLE=", "SHOW_HELP=", "INSTRUCTIONS_WIDTH="})
            kept = kept || l.rfind(key, 0) == 0;
        if (!kept) out.push_back(l);
    }
    return out;
}

class Playlist_Item_Editor : public Command_Window_Env {
protected:
    void SetUp() override
    {
        Command_Window_Env::SetUp();
        frame = std::make_unique<TPlaylist_Frame>(host.get());
        frame->Items().Add_Ingredient_To_List(842, "My grid", "My grid", true, Lines{});
        frame->Items().Playlist_File_Name = project_folder + "Edit.VnPlaylist";
        ASSERT_TRUE(Write_Playlist_File(frame->Items(), false));
        host->show();
    }
    void TearDown() override
    {
        frame.reset();
        Command_Window_Env::TearDown();
    }
    // Opens the editor on the item and saves it as the pages stand.
    void Edit_And_Save(int Index)
    {
        frame->Edit_Ingredient(Index);
        ASSERT_NE(frame->Editor, nullptr);
        EXPECT_EQ(frame->Master_PC->currentWidget(), frame->Editor_Page);
        frame->Editor->Close_Button->click();
        EXPECT_EQ(frame->Editor, nullptr);
        EXPECT_EQ(frame->Master_PC->currentWidget(), frame->Playlist_Page);
    }
    std::unique_ptr<TPlaylist_Frame> frame;
};

TEST_F(Playlist_Item_Editor, RecordedLinesMergeIntoTheItemAndTheSettingsStayAsTheyWere)
{
    const Lines global_before = DNA->Global_INI->GetStrings();
    const Lines project_before = Project->Ini()->GetStrings();
    Edit_And_Save(0);
    const Lines recorded = frame->Items().Ingredients(0)->Content;
    ASSERT_GE(recorded.size(), 2u);
    EXPECT_EQ(Settings_Text(DNA->Global_INI->GetStrings()), Settings_Text(global_before));
    EXPECT_EQ(Project->Ini()->GetStrings(), project_before);
    EXPECT_FALSE(Standby_Exists());
    // The commit saved the list.
    EXPECT_FALSE(frame->Items().Has_Unsaved_Changes());

    // An old line the pages do not record stays where it was; a recorded key comes back in
    // place of its old line; the edited title is taken.
    TIngredient* item = frame->Items().Ingredients(0);
    const std::string kept_key = First_Two_Words(recorded.back());
    item->Content = {"NOT_RECORDED KEY 1", recorded.back()};
    frame->Edit_Ingredient(0);
    ASSERT_NE(frame->Editor, nullptr);
    frame->Editor->Item_Title->setText("Renamed grid");
    frame->Editor_Save_And_Close();
    const Lines merged = frame->Items().Ingredients(0)->Content;
    ASSERT_EQ(merged.size(), recorded.size() + 1);
    EXPECT_EQ(merged[0], "NOT_RECORDED KEY 1");
    EXPECT_EQ(First_Two_Words(merged[1]), kept_key);
    EXPECT_EQ(frame->Items().Entry(0).Caption, "Renamed grid");
    EXPECT_EQ(frame->Items().Ingredients(0)->Main_Parameter, "Renamed grid");
    EXPECT_EQ(Settings_Text(DNA->Global_INI->GetStrings()), Settings_Text(global_before));
    EXPECT_EQ(Project->Ini()->GetStrings(), project_before);
}

TEST_F(Playlist_Item_Editor, CancelLeavesTheItemAndBothSettingsFiles)
{
    TIngredient* item = frame->Items().Ingredients(0);
    item->Content = {"XYZ_2_GRID SOME_KEY 42"};
    frame->Items().Clear_Modified();
    const Lines global_before = DNA->Global_INI->GetStrings();
    const Lines project_before = Project->Ini()->GetStrings();

    frame->Edit_Ingredient(0);
    ASSERT_NE(frame->Editor, nullptr);
    // The pages read the item's lines from the settings while the editor is open.
    EXPECT_EQ(Read_Opt_String("XYZ_2_GRID", "SOME_KEY", ""), "42");
    frame->Editor->Item_Title->setText("Not taken");
    Write_Opt_String(nullptr, "XYZ_2_GRID", "OTHER", "changed meanwhile");
    // No drops from command menus while the editor is open.
    EXPECT_FALSE(frame->Can_Drop_Command(747));
    frame->Editor->Cancel_Button->click();

    EXPECT_EQ(frame->Editor, nullptr);
    EXPECT_EQ(frame->Master_PC->currentWidget(), frame->Playlist_Page);
    EXPECT_EQ(item->Content, Lines{"XYZ_2_GRID SOME_KEY 42"});
    EXPECT_EQ(frame->Items().Entry(0).Caption, "My grid");
    EXPECT_FALSE(frame->Items().Has_Unsaved_Changes());
    EXPECT_EQ(Settings_Text(DNA->Global_INI->GetStrings()), Settings_Text(global_before));
    EXPECT_EQ(Project->Ini()->GetStrings(), project_before);
    EXPECT_TRUE(frame->Can_Drop_Command(747));
}

TEST_F(Playlist_Item_Editor, UpdateFramesSavesEveryCommandItemAgain)
{
    frame->Items().Add_Ingredient_To_List(158, "01 Header", "01 Header", true, Lines{});
    frame->Items().Add_Ingredient_To_List(842, "Second grid", "Second grid", true, Lines{"KEEP ME 1"});
    frame->Update_Frames();
    EXPECT_EQ(frame->Editor, nullptr);
    EXPECT_FALSE(frame->Items().Ingredients(0)->Content.empty());
    EXPECT_TRUE(frame->Items().Ingredients(1)->Content.empty());
    const Lines second = frame->Items().Ingredients(2)->Content;
    ASSERT_EQ(second.size(), frame->Items().Ingredients(0)->Content.size() + 1);
    EXPECT_EQ(second.front(), "KEEP ME 1");
    EXPECT_EQ(frame->Items().Entry(2).Caption, "Second grid");
}

TEST_F(Playlist_Item_Editor, AnSqlStatementItemOpensTheEditorOnceTitled)
{
    When_Shown<TIngredient_Title>([](TIngredient_Title* d) {
        d->Ingredient_Name->setText("Count wells");
        d->OK_Button->click();
    });
    frame->Add_Special_Item(740);
    ASSERT_EQ(frame->Items().Count(), 2);
    EXPECT_EQ(frame->Items().Ingredients(1)->Content, Lines{"GENERAL SQL_STMNT  "});
    ASSERT_NE(frame->Editor, nullptr);
    EXPECT_EQ(frame->Editor->Item_Title->text(), "Count wells");
    frame->Editor_Cancel_Btn_OnClick();
    EXPECT_EQ(frame->Editor, nullptr);
    EXPECT_EQ(frame->Items().Current, 1);
}

}  // namespace
