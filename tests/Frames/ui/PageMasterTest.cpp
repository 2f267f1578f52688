// The page master's tabs: titles and hints, check and radio tabs with their settings and script
// lines, clicks on the image area, the group tabs, the styling and the 51-page limit.

#include "Frames/ui/Page_Master.h"
#include "tests/Frames/ui/Options_Window.h"

#include <gtest/gtest.h>

// Checks how pages are added to a tab control, how their tab images follow stored settings, and
// what a press on a tab changes. Each test starts from an empty project and a fresh page master
// that was given the address of the lines list. Adding or pressing a check or radio tab is then
// judged in three places: the tab image, the project's stored value and the recorded script lines.
// Presses go straight to the master's mouse handler, not through window events. TearDown releases
// the objects by hand because their order of destruction matters.
class PageMaster : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        host = std::make_unique<QWidget>();
        host->resize(600, 400);
        master = std::make_unique<TPage_Master>(host.get(), host.get(), &lines);
        master->Page_Control->resize(600, 400);
        catcher = std::make_unique<TMessage_Catcher>();
    }
    // Members left to themselves would be destroyed in reverse order of declaration, lines first.
    // The master holds the addresses of lines and host, so it is released here while both still
    // exist.
    void TearDown() override
    {
        catcher.reset();
        master.reset();
        host.reset();
        Settings_Env::TearDown();
    }
    TElPageControl* pc() { return master->Page_Control; }
    // A press on the image area of a tab (X 10), or on its caption (X far right).
    void Press(int Index, bool Image)
    {
        // With Image true, X is 10 for every index, so only Y tells the master which tab was
        // pressed. The caption press stays 2 pixels inside the right edge so that it still falls
        // on the tab.
        const QRect r = pc()->Tab_Bar()->tabRect(Index);
        master->On_Mouse_Down(Image ? 10 : r.right() - 2, r.center().y());
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TPage_Master> master;
    std::unique_ptr<TMessage_Catcher> catcher;
    TScript_List lines;
};

TEST_F(PageMaster, TitlesSplitIntoCaptionAndHint)
{
    master->Add_Page("Caption|Hint", 0, "", "");
    // Only the first bar splits the title: "A|B|C" gives the caption "A" and the hint "B|C", with
    // the second bar kept.
    master->Add_Page("A|B|C", 0, "", "");
    master->Add_Page("Plain", 0, "", "");
    EXPECT_EQ(pc()->Page(0)->Caption(), "Caption");
    EXPECT_EQ(pc()->Page(0)->Hint(), "Hint");
    EXPECT_EQ(pc()->Page(1)->Caption(), "A");
    EXPECT_EQ(pc()->Page(1)->Hint(), "B|C");
    EXPECT_EQ(pc()->Page(2)->Hint(), "");
    // Each page added here takes over as the active one, so the third is active at the end.
    EXPECT_EQ(pc()->ActivePage(), pc()->Page(2));
}

TEST_F(PageMaster, CheckTabReadsItsSettingAndRecordsItAtOnce)
{
    // Only 2D_BORDER is stored beforehand. 2D_FILES stays absent, to show that a missing key reads
    // as unticked and is written back as 0 as soon as the page is added.
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_BORDER", true);
    EXPECT_EQ(master->Add_Page("Missing", 1, "EXTRAS", "2D_FILES"), 0);
    EXPECT_EQ(master->Add_Page("Set", 1, "EXTRAS", "2D_BORDER"), 1);
    // A check tab needs a section to store into. With an empty one the page is still added and
    // gets index 2, but as a plain page: type 0, no image and no script line.
    EXPECT_EQ(master->Add_Page("No section", 1, "", "KEY"), 2);
    EXPECT_EQ(pc()->Page(0)->ImageIndex(), Tab_Image_Unticked);
    EXPECT_EQ(proj->Ini()->ReadString("EXTRAS", "2D_FILES", "<missing>"), "0");
    EXPECT_EQ(pc()->Page(1)->ImageIndex(), Tab_Image_Ticked);
    EXPECT_EQ(pc()->Page(2)->ImageIndex(), -1);
    EXPECT_EQ(master->Slot(2).Page_Type, 0);
    EXPECT_EQ(lines, (TScript_List{"EXTRAS 2D_FILES 0", "EXTRAS 2D_BORDER 1"}));
}

TEST_F(PageMaster, ImageClicksFlipChecksAndSwapRadios)
{
    master->Add_Page("Border", 1, "TEST_EXTRAS", "BORDER");
    // Both radio tabs share one key. The first stands for 1 and the second for 0, so with no value
    // stored the second one starts on.
    master->Add_Page("Create New Model", 2, "TEST_SOLID", "NEW_MODEL");
    master->Add_Page("Use Existing Model", 2, "TEST_SOLID", "NEW_MODEL");
    host->show();
    EXPECT_EQ(pc()->Page(1)->ImageIndex(), Tab_Image_Radio_Off);
    EXPECT_EQ(pc()->Page(2)->ImageIndex(), Tab_Image_Radio_On);

    Press(0, false);
    EXPECT_EQ(pc()->Page(0)->ImageIndex(), Tab_Image_Unticked) << "a press on the caption changes nothing";
    Press(0, true);
    EXPECT_EQ(pc()->Page(0)->ImageIndex(), Tab_Image_Ticked);
    EXPECT_EQ(proj->Ini()->ReadString("TEST_EXTRAS", "BORDER", ""), "1");

    Press(1, true);
    EXPECT_EQ(pc()->Page(1)->ImageIndex(), Tab_Image_Radio_On);
    EXPECT_EQ(pc()->Page(2)->ImageIndex(), Tab_Image_Radio_Off);
    EXPECT_EQ(proj->Ini()->ReadString("TEST_SOLID", "NEW_MODEL", ""), "1");
    Press(2, true);
    EXPECT_EQ(proj->Ini()->ReadString("TEST_SOLID", "NEW_MODEL", ""), "0");
    // Pressing a radio that is already on must not turn it off, or neither tab of the pair would
    // be chosen.
    Press(2, true);
    EXPECT_EQ(pc()->Page(2)->ImageIndex(), Tab_Image_Radio_On);
    EXPECT_EQ(proj->Ini()->ReadString("TEST_SOLID", "NEW_MODEL", ""), "0");

    // Adding the pages has already recorded lines, so the list is emptied to see only what
    // Save_Pages writes. Three pages give two lines, since the radio pair is recorded once for its
    // shared key.
    lines.clear();
    master->Save_Pages(&lines);
    EXPECT_EQ(lines, (TScript_List{"TEST_EXTRAS BORDER 1", "TEST_SOLID NEW_MODEL 0"}));
}

TEST_F(PageMaster, ClicksAreIgnoredWhileScrollButtonsShow)
{
    // Thirty tabs cannot fit in the height of 120 set below, which brings up the scroll buttons.
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(i);
        master->Add_Page(std::string("Page ").append(n), 1, "S", std::string("K").append(n));
    }
    host->resize(300, 120);
    pc()->resize(300, 120);
    host->show();
    // This has to hold first: without the scroll buttons the press below would be an ordinary one
    // and the test would not cover its case.
    ASSERT_TRUE(Tab_Scroll_Buttons_Shown(pc()));
    const int before = pc()->Page(pc()->currentIndex())->ImageIndex();
    const QRect r = pc()->Tab_Bar()->tabRect(pc()->currentIndex());
    master->On_Mouse_Down(10, r.center().y());
    EXPECT_EQ(pc()->Page(pc()->currentIndex())->ImageIndex(), before);
}

TEST_F(PageMaster, GroupTabsAndFirstActivePage)
{
    for (const char* t : {"Main", "+", "Output Options", "-", "Last"}) master->Add_Page(t, 0, "", "");
    Style_Page_Control(pc(), true);
    // The line character takes more than one byte in UTF-8, so the expected captions are built by
    // appending whole strings instead of repeating a single char.
    const std::string line = "\u2500";
    std::string six;
    for (int i = 0; i < 6; ++i) six += line;
    // The "+" title ends up as "Add" between two runs of six line characters, and the "-" title as
    // a plain run of fourteen. Both are disabled, so they only divide the groups.
    EXPECT_EQ(pc()->Page(1)->Caption(), six + "Add" + six);
    EXPECT_EQ(pc()->Tab_Bar()->tabTextColor(1), QColor(Qt::red));
    EXPECT_FALSE(pc()->Page(1)->TabEnabled());
    std::string fourteen;
    for (int i = 0; i < 14; ++i) fourteen += line;
    EXPECT_EQ(pc()->Page(3)->Caption(), fourteen);
    EXPECT_FALSE(pc()->Page(3)->TabEnabled());
    EXPECT_EQ(pc()->ActivePage(), pc()->Page(0));
}

TEST_F(PageMaster, TagSetsTabHeightAndOnePageHidesItsTab)
{
    // The tag is set before Adjust, which is expected to turn a tag of 2 into a tab height of 80
    // with centred captions.
    pc()->Tag = 2;
    master->Add_Page("Only", 0, "", "");
    master->Adjust(true);
    EXPECT_EQ(pc()->Tab_Bar()->Tab_Height, 80);
    EXPECT_TRUE(pc()->Tab_Bar()->Center_Captions);
    EXPECT_FALSE(pc()->Page(0)->TabVisible());
}

TEST_F(PageMaster, RefusesThe52ndPage)
{
    // Each page returns its own index, so the accepted pages run from 0 to Max_Pages - 1.
    for (int i = 0; i < Max_Pages; ++i) ASSERT_EQ(master->Add_Page(std::string("P").append(std::to_string(i)), 0, "", ""), i);
    // The refused page is a check tab with a real key on purpose: the last check can then show
    // that the refusal comes before any setting is written.
    EXPECT_EQ(master->Add_Page("One too many", 1, "EXTRAS", "X"), -1);
    EXPECT_EQ(master->GetTotal_Pages(), Max_Pages);
    ASSERT_EQ(catcher->Messages.size(), 1u);
    EXPECT_NE(catcher->Messages[0].find("Programming Error"), std::string::npos);
    EXPECT_FALSE(proj->Ini()->ValueExists("EXTRAS", "X"));
}
