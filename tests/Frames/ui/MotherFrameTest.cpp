// Commands' options windows opened offscreen: the shared tabs their catalogue flags give, their
// own pages from the page table, notices, the help button, the model-source radio pair, the
// frames not built yet, the tick tabs, Save, and Cancel restoring only the window's own keys.

#include "Frames/Command_Pages.h"
#include "Frames/Faulting_Caption.h"
#include "commands/Command_Features.h"
#include "database/IniSelectionForm.h"
#include "Frames/ui/Faulting_Frame.h"
#include "Frames/ui/Help_Hub_Panel.h"
#include "commands/dmCommand.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Compares whole strings, so a search for "Faulting (On)" is not met by a tab labelled "Faulting
// (Off)".
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Gives the upper-case form in which the command's name appears in the unknown-command message and
// as the Shape File page's section. The cast to unsigned char is needed because toupper is
// undefined for a negative char.
std::string Name_Of(int Command)
{
    std::string s = Command_Name_Of(Command, true);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

class MotherFrame : public Options_Window_Env {};

TEST_F(MotherFrame, GridCommandShowsItsModelAndDisplayPagesAndFaultingCaption)
{
    Open_Command(842, "[GRIDDING]\nFAULTED=1\n");
    // The dump holds copies of all strings, so d still describes this first window after the
    // second Open_Command below has destroyed it.
    TWindow_Dump d = Dump();
    // A fatal check, because the lines after it index the first two pages directly.
    ASSERT_GE(d.Pages.size(), 2u);
    EXPECT_EQ(d.Pages[0].Title, "Grid Model");
    EXPECT_EQ(d.Pages[0].Frame, "M_Grid_Create");
    EXPECT_EQ(d.Pages[0].Built, "Frame_0");
    EXPECT_EQ(d.Pages[1].Title, "Contour Options");
    EXPECT_EQ(d.Pages[1].Frame, "M_Contour_Options");
    // The optional tabs are held against the command catalogue instead of a fixed answer: Page
    // returns null when no top-level page has that title, and that must agree with the catalogue's
    // flag.
    EXPECT_EQ(d.Page("2D Grid Map") != nullptr, Command_Has_2D_Grid_Map(842));
    EXPECT_EQ(d.Page("3D Grid Diagram") != nullptr, Command_Allows_3D_Output(842));
    ASSERT_TRUE(Command_Has_Faulting_Page(842));
    EXPECT_TRUE(Has(d.Outer_Tabs, "Faulting (On)")) << d.Titles();
    Open_Command(842, "[GRIDDING]\nFAULTED=0\n");
    // Needs a fresh dump, since d was taken while FAULTED was 1.
    EXPECT_TRUE(Has(Dump().Outer_Tabs, "Faulting (Off)"));
    EXPECT_FALSE(Has(d.Unbuilt, "F_Manifold (M_Grid_Create)"));
    EXPECT_FALSE(d.Pages[0].Pages.empty()) << "the manifold holds its own pages";
    EXPECT_TRUE(d.Messages.empty());
}

TEST_F(MotherFrame, EveryPageOfANewcomersCommandsBuildsWithoutAWordInTheHistory)
{
    // Placeholders of later pages, and controls the pages grey out, concern nobody at the desk.
    for (int command : {842, 470, 532, 743, 769, 93}) {
        SCOPED_TRACE(command);
        // The log and the message catcher belong to the fixture and outlive each window, so both
        // are emptied here to tie what follows to this command alone.
        log.Lines.clear();
        messages->Messages.clear();
        TMother_Frame* m = Open_Command(command);
        // Forces the pages to be built now, so that complaints raised while building reach the log
        // before the dump is taken.
        m->BuildAllPages();
        const TWindow_Dump d = Dump();
        // ADD_FAILURE does not stop the test, so each stray line is reported and the remaining
        // commands are still tried.
        for (const std::string& l : d.Log) ADD_FAILURE() << l;
        for (const std::string& l : d.Messages) ADD_FAILURE() << l;
    }
}

TEST_F(MotherFrame, DataColumnsOnlyAndNoMessage)
{
    Open_Command(180);
    TWindow_Dump d = Dump();
    EXPECT_EQ(d.Titles(), "Data Columns");
    EXPECT_EQ(d.Pages[0].Frame, "F_Column");
    EXPECT_TRUE(d.Messages.empty());
    // Compares the whole list: F_Column must be the one unbuilt frame, with no duplicates and
    // nothing beside it.
    EXPECT_EQ(d.Unbuilt, (std::vector<std::string>{"F_Column"}));
    // The page says it quietly; opening a window is no error in the history.
    EXPECT_TRUE(d.Log.empty()) << d.Log.front();
    // The notice is looked up by object name among all descendants of the window, so it does not
    // matter how deep the page sits.
    const auto* placeholder = mother->findChild<QLabel*>("Unbuilt_Frame_Label");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->text().endsWith("is not available yet.")) << placeholder->text().toStdString();
}

TEST_F(MotherFrame, UnknownCommandIsReportedAndTheWindowStillOpens)
{
    TMother_Frame* m = Open_Command(565);
    TWindow_Dump d = Dump();
    // Fatal, since the next line reads the first message.
    ASSERT_EQ(d.Messages.size(), 1u);
    EXPECT_EQ(d.Messages[0], "Error: Command not recognized by MotherFrame: " + Name_Of(565));
    // The loading flag must be cleared on the error path too, not just after a normal opening.
    EXPECT_FALSE(m->Loading);
    bool flags[9];
    Command_Frame_Flags(565, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7], flags[8]);
    // The shared outer tabs depend on the catalogue flags, not on the page table, so even a
    // command without a recognised table entry shows Spatial Filter exactly when flags[0] is set.
    EXPECT_EQ(Has(d.Outer_Tabs, "Spatial Filter"), flags[0]);
}

TEST_F(MotherFrame, ShapeFilePageUsesTheCommandNameAsSection)
{
    Open_Command(829);
    const TWindow_Dump d = Dump();
    const TPage_Dump* p = d.Page("Shape File");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Section, Name_Of(829));
    // Name_Of uses the same catalogue name as the page might, so the equality above would still
    // hold if both carried the suffix or both were empty. This line and the next rule those cases
    // out.
    EXPECT_EQ(p->Section.find("_CMD"), std::string::npos);
    EXPECT_FALSE(p->Section.empty());
    EXPECT_EQ(p->Key, "OUTPUT_SHP");
}

// Contrast with command 565: a command that is known but has no inner pages opens an empty window
// without the "not recognized" message.
TEST_F(MotherFrame, KnownCommandWithoutPages)
{
    Open_Command(654);
    TWindow_Dump d = Dump();
    EXPECT_TRUE(d.Pages.empty());
    EXPECT_TRUE(d.Messages.empty());
}

TEST_F(MotherFrame, Commands753And754ShowNoLocationMap)
{
    for (int c : {753, 754}) {
        Open_Command(c);
        EXPECT_FALSE(Has(Dump().Outer_Tabs, "Location Map")) << c;
    }
}

TEST_F(MotherFrame, HelpButtonOf1090)
{
    std::vector<std::pair<std::string, std::string>> items;
    // The hook captures the local items by reference, so it must not outlive this test. It is
    // reset right after the window opens and before the first ASSERT, which could return early and
    // leave it pointing at a dead variable.
    Help_Popup_Builder() = [&](void*, const std::vector<std::pair<std::string, std::string>>& i) { items = i; };
    TMother_Frame* m = Open_Command(1090);
    Help_Popup_Builder() = nullptr;
    ASSERT_NE(m->Help_Button, nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, "Time Series Diagrams");
    EXPECT_NE(items[0].second.find("Time_Series_Diagrams.htm"), std::string::npos);
    Open_Command(842);
    // Reads the fixture's mother and not m, because m points to the window that the second
    // Open_Command destroyed.
    EXPECT_EQ(mother->Help_Button, nullptr);
}

TEST_F(MotherFrame, TerrainCommandsShowTheNotice)
{
    TMother_Frame* m = Open_Command(144);
    EXPECT_EQ(m->Special_Notice, "GOOGLE_EARTH_TERRAIN_NOTICE_01");
    EXPECT_EQ(m->Special_Panel->width(), 180);
    EXPECT_FALSE(m->Special_Panel->isHidden());
    // The pointer has to be taken again: each Open_Command deletes the window before it, together
    // with its Special_Panel.
    m = Open_Command(842);
    EXPECT_TRUE(m->Special_Panel->isHidden());
}

TEST_F(MotherFrame, ModelSourceRadioPairFollowsItsSetting)
{
    Open_Command(136, "[CAVE_SOLID]\nCREATE_NEW_SOLID=0\n");
    TWindow_Dump d = Dump();
    // Both pointers lead into d.Pages, so they hold as long as d lives unchanged, whatever happens
    // to the window.
    const TPage_Dump* create = d.Page("Create New Model");
    const TPage_Dump* existing = d.Page("Use Existing Model");
    ASSERT_NE(create, nullptr);
    ASSERT_NE(existing, nullptr);
    EXPECT_EQ(create->Tab_Type, 2);
    EXPECT_EQ(create->Section, "CAVE_SOLID");
    EXPECT_EQ(create->Frame, "M_Solid_Create");
    EXPECT_EQ(existing->Frame, "F_Input_File");
    EXPECT_EQ(existing->Parameter, "MODEL:Solid");
    // With CREATE_NEW_SOLID=0 the pair reads off/on: "Create New Model" is unlit and "Use Existing
    // Model" is lit. The value 1 turns it round.
    EXPECT_EQ(create->Image, Tab_Image_Radio_Off);
    EXPECT_EQ(existing->Image, Tab_Image_Radio_On);
    Open_Command(136, "[CAVE_SOLID]\nCREATE_NEW_SOLID=1\n");
    // The page pointer leads into a temporary dump, which lasts until the end of this statement,
    // long enough to read Image.
    EXPECT_EQ(Dump().Page("Create New Model")->Image, Tab_Image_Radio_On);
    // A missing key takes the settings store's built-in default ("1") when it is read.
    Open_Command(136, "");
    EXPECT_EQ(proj->Ini()->ReadString("CAVE_SOLID", "CREATE_NEW_SOLID", ""), "1");
    EXPECT_EQ(Dump().Page("Create New Model")->Image, Tab_Image_Radio_On);
}

TEST_F(MotherFrame, SharedPagesFillOnFirstShowAfterAssembly)
{
    TMother_Frame* m = Open_Command(842);
    for (int i = 1; i < ms_Count; ++i) EXPECT_FALSE(m->Initialized(i));
    ASSERT_TRUE(m->Sheet(ms_Faulting)->TabVisible());
    // Counted before the first show, so that the growth can be pinned to exactly two frames and a
    // second visit shown to add none.
    const std::size_t before = m->Window.Frames.size();
    m->PC->SetActivePage(m->Sheet(ms_Faulting));
    EXPECT_TRUE(m->Initialized(ms_Faulting));
    EXPECT_EQ(m->Window.Frames.size(), before + 2) << "the sub-frame and the faulting frame";
    // Leaving and coming back must find the page already initialized; filling it again would give
    // a second sub-frame and a second faulting frame.
    m->PC->SetActivePage(m->Sheet(ms_Main));
    m->PC->SetActivePage(m->Sheet(ms_Faulting));
    EXPECT_EQ(m->Window.Frames.size(), before + 2);
    auto* faulting = m->Sheet(ms_Faulting)->findChild<TFaulting_Frame*>();
    ASSERT_NE(faulting, nullptr);
    EXPECT_EQ(m->Sheet(ms_Faulting)->findChild<TMother_SubFrame*>()->Help_Title, "Faulting Options Help");
}

TEST_F(MotherFrame, TickTabsFlipOnTheirImageOnly)
{
    int command = 0;
    // Finds the lowest number from 1 to 1100 that has both the Spatial Filter flag and a row in
    // the page table, so the test does not hang on one fixed command. The loop ends at the first
    // hit because command is then no longer zero.
    for (int c = 1; c <= 1100 && !command; ++c) {
        bool f[9];
        Command_Frame_Flags(c, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
        if (f[0] && Command_Pages_Of(c)) command = c;
    }
    ASSERT_NE(command, 0);
    TMother_Frame* m = Open_Command(command, "[SPATIAL_FILTER]\nACTIVE=0\n");
    const QRect r = m->PC->Tab_Bar()->tabRect(m->Sheet(ms_Spatial_Filter)->PageIndex());
    // Emptied after opening, so a line found later must come from the clicks.
    lines.clear();
    // Same height, different distance from the tab's left edge: 40 pixels in is past the image and
    // must leave ACTIVE at 0, while 10 pixels in hits the image and flips it to 1.
    m->PC_OnMouseDown(r.left() + 40, r.top() + 10);
    EXPECT_EQ(proj->Ini()->ReadString("SPATIAL_FILTER", "ACTIVE", ""), "0");
    m->PC_OnMouseDown(r.left() + 10, r.top() + 10);
    EXPECT_EQ(proj->Ini()->ReadString("SPATIAL_FILTER", "ACTIVE", ""), "1");
    EXPECT_TRUE(Has(lines, "SPATIAL_FILTER ACTIVE 1"));
    EXPECT_EQ(m->Tab_Image(ms_Spatial_Filter), Tab_Image_Ticked);
}

TEST_F(MotherFrame, SaveRecordsOnlyVisibleTickTabs)
{
    TMother_Frame* m = Open_Command(654);
    ASSERT_FALSE(m->Sheet(ms_Spatial_Filter)->TabVisible());
    lines.clear();
    m->Save();
    // rfind with position 0 is a prefix test, so this catches every SPATIAL_FILTER line whatever
    // its key or value.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("SPATIAL_FILTER", 0) == 0; }));
}

TEST_F(MotherFrame, CancelRestoresOnlyTheWindowsOwnKeys)
{
    TMother_Frame* m = Open_Command(654, "[TIME]\nFILTER=0\n[OTHER]\nKEEP=old\n");
    Write_Opt_Bool(&lines, "TIME", "FILTER", true);
    Write_Opt_String(&lines, "NEW_SECTION", "CREATED", "x");
    // SHOW_HELP is read back from Global_INI below, so it lies outside the project settings and
    // has to survive the restore.
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
    // Another window writes meanwhile, straight into the file's image.
    proj->Ini()->WriteString("OTHER", "KEEP", "new");
    // Expected to undo just what went through the option writers into the project: FILTER returns
    // from 1 to 0 and CREATED disappears, while KEEP, written directly to the ini object, stays
    // "new".
    m->Restore_INI_Backup();
    EXPECT_EQ(proj->Ini()->ReadString("TIME", "FILTER", ""), "0");
    // Asks for existence instead of reading the value, because a key left behind empty would read
    // as "" just like a missing one.
    EXPECT_FALSE(proj->Ini()->ValueExists("NEW_SECTION", "CREATED"));
    EXPECT_EQ(proj->Ini()->ReadString("OTHER", "KEEP", ""), "new");
    EXPECT_EQ(dna->Global_INI->ReadString("SYS", "SHOW_HELP", ""), "1");
}

TEST_F(MotherFrame, FaultingCaptionAndItsSixFlags)
{
    int command = 0;
    for (int c = 1; c <= 1100 && !command; ++c)
        if (Command_Allows_Faulted_Grids(c) && Command_Has_Faulting_Page(c) && Command_Pages_Of(c)) command = c;
    ASSERT_NE(command, 0);
    // A project without a window is enough here, since Faulting_Caption works from the command
    // number and the stored settings.
    Open_Project("[GRIDDING]\nFAULTED=1\n");
    EXPECT_EQ(Faulting_Caption(command), "Faulting (On)");
    Write_Opt_Bool(nullptr, "GRIDDING", "FAULTED", false);
    EXPECT_EQ(Faulting_Caption(command), "Faulting (Off)");
    // A switch the command does not allow leaves the caption off.
    int other = 0;
    for (int c = 1; c <= 1100 && !other; ++c)
        if (!Command_Allows_Faulted_Grids(c) && !Command_Allows_Faulted_Contours(c) && !Command_Allows_Faulted_Solids(c) &&
            !Is_Map_Extras_Command(c) && !Is_3D_Extras_Command(c) && !Is_Profile_Options_Command(c))
            other = c;
    // Turned on again on purpose: with the setting at 1, an "(Off)" caption can only come from
    // what the command allows.
    Write_Opt_Bool(nullptr, "GRIDDING", "FAULTED", true);
    EXPECT_EQ(Faulting_Caption(other), "Faulting (Off)");

    TMother_Frame* m = Open_Command(command, "[GRIDDING]\nFAULTED=1\n");
    // The page must be shown first, because the faulting frame is created on first show and
    // findChild would return null before that.
    m->PC->SetActivePage(m->Sheet(ms_Faulting));
    auto* f = m->Sheet(ms_Faulting)->findChild<TFaulting_Frame*>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m->Tab_Label(ms_Faulting), "Faulting (On)");
    // Changes the frame's own switch without saving, so the caption must follow what the frame
    // shows now and not the stored FAULTED=1.
    f->Use[TFaulting_Frame::Grids] = false;
    f->Update_Tab_Caption();
    EXPECT_EQ(m->Tab_Label(ms_Faulting), "Faulting (Off)");
    lines.clear();
    f->Save();
    // Save must record a line for each of the six switches, also those this command does not use.
    // Just the first entry pins a value, the 0 set above; the others are prefixes that accept any
    // value.
    for (const char* l : {"GRIDDING FAULTED 0", "MODPLOT USE_FAULTS", "MOD FAULTED", "EXTRAS FAULT_MAP", "EXTRAS 3D_FAULTS",
                          "PROFILE_OPTIONS INCLUDE_FAULTS"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& s) { return s.rfind(l, 0) == 0; })) << l;
}

// Open, build every page, save and close: the whole road of a window, for a sample of commands.
TEST_F(MotherFrame, SampleWindowsBuildSaveAndClose)
{
    for (int c : {58, 93, 136, 144, 180, 362, 469, 565, 654, 707, 710, 753, 829, 842, 916, 1061, 1090, 1092}) {
        TMother_Frame* m = Open_Command(c);
        m->BuildAllPages();
        // BuildAllPages covers the inner pages, while a shared page fills when first shown, so
        // each visible outer tab is activated once before saving.
        for (int i = 1; i < ms_Count; ++i)
            if (m->Sheet(i)->TabVisible()) m->PC->SetActivePage(m->Sheet(i));
        m->Save();
        const TWindow_Dump d = Dump();
        // Command 565 is in the sample as the unrecognised one and must give its single message;
        // the others must give none.
        EXPECT_EQ(d.Messages.size(), c == 565 ? 1u : 0u) << c;
        // The pages not built yet say so in the page; the history hears nothing of them.
        EXPECT_EQ(std::count_if(d.Log.begin(), d.Log.end(),
                                [](const std::string& l) { return l.find("not available yet") != std::string::npos; }),
                  0)
            << c;
        // Cleared per command because both collectors outlive the window; otherwise the message of
        // 565 would be counted again for the commands after it.
        messages->Messages.clear();
        log.Lines.clear();
        Close_Window();
    }
}

TEST_F(MotherFrame, MendedSwitchTabsKeepTheFileNames)
{
    Open_Command(1092, "[ZB3DTOPNG]\nOUTPUT_PNG=scene.png\nSAVE_PNG=1\n");
    TWindow_Dump d = Dump();
    const TPage_Dump* png = d.Page("PNG");
    ASSERT_NE(png, nullptr);
    // The tick comes from SAVE_PNG while the page's key is OUTPUT_PNG. Were the switch saved under
    // the page's key, "scene.png" would be overwritten by "1", which the last check below would
    // show.
    EXPECT_EQ(png->Image, Tab_Image_Ticked);
    EXPECT_EQ(png->Key, "OUTPUT_PNG");
    lines.clear();
    mother->Save();
    EXPECT_TRUE(Has(lines, "ZB3DTOPNG SAVE_PNG 1"));
    EXPECT_EQ(proj->Ini()->ReadString("ZB3DTOPNG", "OUTPUT_PNG", ""), "scene.png");
}

TEST_F(MotherFrame, PlaylistEditorSaveFillsEveryVisibleSharedPage)
{
    int command = 0;
    for (int c = 1; c <= 1100 && !command; ++c) {
        bool f[9];
        Command_Frame_Flags(c, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
        // Both flags are required because the test later expects the Spatial Filter and the Time
        // Filter page to be filled.
        if (f[0] && f[2] && Command_Pages_Of(c)) command = c;
    }
    ASSERT_NE(command, 0);
    TMother_Frame* m = Open_Command(command);
    m->Save();
    EXPECT_FALSE(m->Initialized(ms_Time_Filter)) << "the launcher fills no page before saving";
    // The same window inside a playlist item editor.
    Close_Window();
    Open_Project("");
    host = std::make_unique<QWidget>();
    // Open_Command cannot be used, as it puts the window straight into a plain host. Here an extra
    // parent sits between them, and its object name is set before the window is created. The host
    // owns the editor and the window, so Close_Window still frees everything.
    auto* editor = new QWidget(host.get());
    editor->setObjectName("TIngredient_Editor_Frame");
    mother = new TMother_Frame(editor);
    mother->Initialize(editor, F_Mother, command, nullptr, "", &lines);
    mother->Save();
    EXPECT_TRUE(mother->Initialized(ms_Spatial_Filter));
    EXPECT_TRUE(mother->Initialized(ms_Time_Filter));
    // Filling the shared pages during Save must leave the first tab current.
    EXPECT_EQ(mother->PC->currentIndex(), 0);
    EXPECT_NE(mother->Unbuilt_Frames_Message().find("F_Spatial_Filtering"), std::string::npos);
}

TEST_F(MotherFrame, HelpHubPanelIsReconfiguredInPlace)
{
    std::vector<std::vector<std::pair<std::string, std::string>>> built;
    // Stores a copy of the items of every call, so both set-ups can be compared after the hook is
    // reset.
    Help_Popup_Builder() = [&](void*, const std::vector<std::pair<std::string, std::string>>& i) { built.push_back(i); };
    QWidget panel;
    Setup_Help_Hub_Panel(&panel, "First.", {"A", "a_topic"});
    QToolButton* b = Help_Hub_Button(&panel);
    // The list is flat and read in pairs of title and topic: four strings make the two menu items
    // expected in built[1]. Called again on the same panel, it must reuse the button, hence the
    // pointer comparison and the count of one.
    Setup_Help_Hub_Panel(&panel, "Second.", {"B", "b_topic", "C", "c_topic"});
    Help_Popup_Builder() = nullptr;
    EXPECT_EQ(Help_Hub_Button(&panel), b);
    EXPECT_EQ(panel.findChildren<QToolButton*>().size(), 1);
    EXPECT_EQ(b->toolTip(), "Second.");
    EXPECT_EQ(panel.height(), 25);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1], (std::vector<std::pair<std::string, std::string>>{{"B", "b_topic"}, {"C", "c_topic"}}));
}

// Every row of the page table opens its window: its entries all become pages (none refused),
// and no message is shown.
TEST_F(MotherFrame, EveryRowOpensItsWindow)
{
    for (const TCommand_Pages_Row& row : Command_Pages_Table()) {
        // The first number stands for the whole row, as the numbers of a row share its entries.
        const int c = row.Numbers.front();
        // Each row is opened with and without the input file page, since leaving it out changes
        // how the window is assembled.
        for (bool omit : {false, true}) {
            TMother_Frame* m = Open_Command(c, "", omit);
            EXPECT_TRUE(messages->Messages.empty()) << c << ": " << (messages->Messages.empty() ? "" : messages->Messages[0]);
            EXPECT_FALSE(m->Loading);
            // Emptied so that a message from this opening is not reported again for the next one.
            messages->Messages.clear();
        }
    }
}
