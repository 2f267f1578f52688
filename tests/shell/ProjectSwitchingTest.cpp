// Switching projects: the subsite menu's order, the project history menu's captions and their
// parse back to folders, and a playlist whose project-folder item moves the run to a second
// copy of the example, where its next command works on the new project; a history item that
// switches after the menu closed, the label's shortened folder, the subsite choice with its
// dialogs, and the decimals read and written as the project database opens and closes.

#include "tests/shell/Example_Program_Env.h"

#include "commands/Launch_Command.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "coords/CoordSettingsKeys.h"
#include "core/CoordServices.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "shell/Project_Switching.h"
#include "commands/ui/Popup_Builder.h"
#include "shell/ui/VNmain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QMenu>
#include <QToolButton>

#include <fstream>

namespace fs = std::filesystem;

// The inputs are picked so that a plain sort, a count of kept items or a search for the last ". "
// would each give a wrong answer somewhere.
TEST(Project_Switching, SubsiteMenuAndHistoryCaptions)
{
    // The subsites go in as B-2, b 1, A and come out sorted without regard to case between two "-"
    // separators, with the whole project on top and the edit item at the end.
    std::vector<std::string> names;
    for (const TSubsiteItem& s : Subsite_Menu({{"Full Project", 1}, {"B-2", 2}, {"b 1", 3}, {"A", 4}})) names.push_back(s.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Full Project", "-", "A", "b 1", "B-2", "-", "Edit Subsites ..."}));
    // With no subsite besides the whole project, the sorted group and one of its separators both
    // drop out, so two separators do not meet.
    names.clear();
    for (const TSubsiteItem& s : Subsite_Menu({{"Full Project", 1}})) names.push_back(s.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Full Project", "-", "Edit Subsites ..."}));

    // The comparison is judged by its sign, so the test reduces its result to -1, 0 or 1 before
    // comparing.
    struct Order {
        const char *a, *b;
        int sign;
    };
    // The pairs fix a comparison character by character, case ignored. "A-2" comes after "A 10"
    // because the hyphen sorts after the space, which decides the order before the digits are
    // reached; the numbers 2 and 10 are not weighed.
    for (const Order& o : {Order{"b-1", "B 1", 1}, Order{"B 1", "b-1", -1}, Order{"a-b", "a b", 1}, Order{"Site", "site", 0},
                           Order{"A-2", "A 10", 1}})
        EXPECT_EQ((Compare_Subsite_Names(o.a, o.b) > 0) - (Compare_Subsite_Names(o.a, o.b) < 0), o.sign) << o.a << " | " << o.b;

    // Three earlier folders, one of them the current one (in another case): two numbered items.
    const std::vector<std::string> captions =
        Project_History_Captions({"/data/North/", "/data/Here/", "/data/South/"}, "/DATA/here");
    // "/DATA/here" matches "/data/Here/" despite its case and missing closing separator. Numbers
    // are given after that folder is dropped, so the third entry becomes item 2.
    EXPECT_EQ(captions, (std::vector<std::string>{"&1. /data/North/", "&2. /data/South/"}));
    struct Parse {
        const char *caption, *folder;
    };
    // The prefix ends at the first ". " after the number, which keeps the later one in "/data/a.
    // b/". A caption without a number in front, even one that begins with ". ", comes back whole.
    for (const Parse& p : {Parse{"&1. /data/North/", "/data/North/"}, Parse{"&12. /data/a. b/", "/data/a. b/"},
                           Parse{"Browse for project folder", "Browse for project folder"}, Parse{". x", ". x"}})
        EXPECT_EQ(Project_History_Caption_Folder(p.caption), p.folder) << p.caption;
}

namespace {

// Runs the program on the example project and keeps a second copy ready to switch to. The copy
// differs in one value, EX-1's total depth, so a report shows which project it was made from.
class Project_Switching_Run : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        // The second project: a copy of the example whose first borehole is deeper on paper.
        second = tmp.dir() + "data/Example_Copy/";
        fs::copy(folder, second, fs::copy_options::recursive);
        // A connection of its own edits the copy's file, so the open project keeps its depth for
        // EX-1 and a 99 can come from the copy alone.
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(second + "Example_Project.sqlite");
        c.ExecSQL("UPDATE Location SET TotalDepth = 99 WHERE Name = 'EX-1'");
    }
    // Ends with a separator, because the tests append file names to it directly.
    std::string second;
};

}  // namespace

// Builds a playlist of two items, the folder switch and then a report command, and runs it through
// the command-line entry. The place and content of the report prove that the second item worked on
// the new project.
TEST_F(Project_Switching_Run, APlaylistSwitchesToTheSecondCopyAndGoesOn)
{
    TPlaylist_Items items;
    ASSERT_TRUE(items.Add_Item_To_List(917, "1 " + second));
    items.Playlist_File_Name = folder + "Switch.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(items, false));
    std::string text;
    ASSERT_TRUE(Load_Text_String(items.Playlist_File_Name, text, true));
    // The report command is appended as playlist text after the switch item: EXECUTE, its DEFINE
    // lines, and an END with the same command name, each line closed by CR LF.
    text += "\r\nEXECUTE: 1 " + Command_Name_Of(59, false) + " Total depths\r\nDEFINE: DATA_INTEGRITY FIXTDD 2\r\nDEFINE: GENERAL BOREHOLES_TO_INCLUDE 2\r\nEND: " + Command_Name_Of(59, false) + "\r\n";
    ASSERT_TRUE(Save_Text_String(items.Playlist_File_Name, text, std::nullopt));

    TPlaylist_Items run_items;
    TPlaylist_Runner runner(run_items);
    TSuperGrid sheet;
    runner.SuperGrid = &sheet;
    runner.Host.Set_Project_Folder = [](const std::string& Folder) { return Set_Project_Folder(Folder); };
    ASSERT_EQ(Run_Command_Line_Playlist(items.Playlist_File_Name, &runner), 0) << Logged();
    EXPECT_TRUE(Same_Text(Exclude_Trailing_Separator(Project->Folder()), Exclude_Trailing_Separator(second))) << Project->Folder();
    EXPECT_NE(Logged().find("Changing project folder ..."), std::string::npos);
    std::ifstream report(second + "Undefined.txt");
    std::string first, line;
    std::getline(report, first);
    std::getline(report, line);
    // getline cuts at the line feed and leaves the carriage return, which would spoil the exact
    // comparison below.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    EXPECT_EQ(first, "Total Depth Consistency") << "the command after the switch ran on the second project";
    EXPECT_EQ(line.rfind("Borehole 'EX-1': Total Depth is set to 99", 0), 0u) << line;
    // A report in the first folder would mean that the command had kept the old path.
    EXPECT_FALSE(fs::exists(folder + "Undefined.txt"));

    // The current folder again, in another case: nothing to switch.
    EXPECT_FALSE(Set_Project_Folder(Upper_Case(second)));
}

TEST(Project_Switching, LongFoldersLoseTheirLeadingFoldersFirst)
{
    struct Case {
        const char* folder;
        size_t room;
        const char* shown;
    };
    // The full path has 18 characters. Room for 17 just takes "/.../North/Wells/", room for 14
    // drops North as well, and room for 3 still shows the last folder although it does not fit. A
    // path without a leading separator gets none in front of the dots.
    for (const Case& c : {Case{"/data/North/Wells/", 40, "/data/North/Wells/"}, Case{"/data/North/Wells/", 14, "/.../Wells/"},
                          Case{"/data/North/Wells/", 17, "/.../North/Wells/"}, Case{"/data/North/Wells/", 3, "/.../Wells/"},
                          Case{"data/North/Wells", 12, ".../Wells"}, Case{"", 5, ""}})
        EXPECT_EQ(Shorten_Project_Path(c.folder, [&](const std::string& t) { return t.size() <= c.room; }), c.shown)
            << c.folder << " in " << c.room;
}

// A click merely notes the folder as pending; the switch itself waits for the event loop. Refusals
// are decided at the click, so they leave nothing pending.
TEST_F(Project_Switching_Run, AHistoryItemSwitchesOnceTheMenuHasClosedAndAMissingOneChangesNothing)
{
    const std::string first = Project->Folder();
    // The current folder in another case: nothing pending.
    Project_History_Click("&1. " + Upper_Case(first));
    EXPECT_TRUE(Pending_Project_Folder().empty());
    Project_History_Click("&2. " + tmp.dir() + "data/Gone/");
    EXPECT_TRUE(Pending_Project_Folder().empty());
    EXPECT_NE(Logged().find("The selected project does not exist"), std::string::npos);
    EXPECT_EQ(Project->Folder(), first);

    Project_History_Click("&1. " + second);
    EXPECT_EQ(Project->Folder(), first) << "not while the menu is open";
    // Runs the postponed switch, after which the pending folder must be empty again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Same_Text(Exclude_Trailing_Separator(Project->Folder()), Exclude_Trailing_Separator(second)));
    EXPECT_TRUE(Pending_Project_Folder().empty());
}

TEST_F(Project_Switching_Run, ASubsiteBecomesCurrentAsksAboutItsBoreholesAndTheDialogsReportThemselves)
{
    dm->dmConnection.ExecSQL("INSERT INTO ProjectDesc (ProjName, XMin, XMax, YMin, YMax) VALUES ('North', 500000, 500400, 4400000, 4400500)");
    // The dataset was read before the insert, so it is reopened to make the new row visible to
    // SetSubsite.
    dm->qProjectDesc.Close();
    dm->qProjectDesc.Open();
    std::vector<std::string> captions, asked;
    int rebuilt = 0;
    TProject_Switch_Hooks& h = Project_Switch_Hooks();
    // The hooks are shared by the whole process and the ones set here capture locals by reference,
    // so they must be put back before the test returns.
    const TProject_Switch_Hooks saved = h;
    h.Subsite_Caption = [&](const std::string& n) { captions.push_back(n); };
    h.Rebuild_Subsite_Menu = [&] { ++rebuilt; };

    // Without the dialogs: each reports itself; the subsite is current all the same.
    EXPECT_TRUE(SetSubsite("NORTH"));
    // The name was given as "NORTH"; the project takes the spelling stored in the table.
    EXPECT_EQ(Project->SiteName, "North");
    EXPECT_NE(Logged().find("Error: The Disable Boreholes dialog is not built yet."), std::string::npos);
    EditSubsite();
    EXPECT_NE(Logged().find("Error: The subsite dialog is not built yet."), std::string::npos);
    EXPECT_EQ(rebuilt, 1) << "the menu is rebuilt in every case";

    h.Query_Disable_Boreholes = [&](const std::string& n) { asked.push_back(n); };
    // Plays the dialog closed with OK: it leaves qProjectDesc on the chosen row and returns true,
    // and EditSubsite takes the subsite from that row.
    h.Edit_Subsites = [&] {
        return dm->qProjectDesc.Locate("ProjName", TVariant(std::string("Full Project")), loCaseInsensitive);
    };
    EditSubsite();
    EXPECT_EQ(Project->SiteName, "Full Project") << "OK selects the dialog's subsite";
    EXPECT_EQ(captions, (std::vector<std::string>{"North", "Full Project"}));
    // North is missing here because this hook was not yet set when North became current.
    EXPECT_EQ(asked, (std::vector<std::string>{"Full Project"}));
    EXPECT_EQ(rebuilt, 2);
    EXPECT_FALSE(SetSubsite("Nowhere"));
    EXPECT_EQ(Project->SiteName, "Full Project");
    h = saved;
}

TEST_F(Project_Switching_Run, TheDatabaseNoticesReadAndWriteTheProjectsDecimals)
{
    int opened = 0, closing = 0;
    TProject_Switch_Hooks& h = Project_Switch_Hooks();
    const TProject_Switch_Hooks saved = h;
    h.Database_Opened = [&] { ++opened; };
    h.Database_Closing = [&] { ++closing; };
    ASSERT_TRUE(dict.cdTable.Active());
    // Stored before the opening notice, so that the notice has a value to load into Decimals_Feet.
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_FEET", 4);
    int other = 0;
    // The notice recognises the project database by the address of its subject, so any other
    // object is ignored even with the right event.
    Project_Database_Notice(&other, coConnected);
    EXPECT_EQ(opened, 0) << "another subject is not the project database";
    Project_Database_Notice(dm.get(), coConnected);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Decimals_Feet, 4);
    Decimals_Meters = 5;
    // The decimals are written at the disconnecting notice, while the options can still be
    // reached; the later disconnected notice calls neither hook.
    Project_Database_Notice(dm.get(), coDisconnecting);
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(Read_Opt_Int("PROJECT", "DECIMALS_METERS", 0), 5);
    Project_Database_Notice(dm.get(), coDisconnected);
    EXPECT_EQ(opened + closing, 2);
    h = saved;
    Read_Project_Decimals();
}

TEST_F(Project_Switching_Run, TheProjectFolderMenuShowsTheProjectUsersItemOnlyForSqlServer)
{
    TScriptedDialogs dialogs;
    QWidget host;
    auto* button = new QToolButton(&host);
    button->setObjectName("Project_Folder_Button");
    // The main window's button sends the items it does not handle itself to the launcher.
    QMenu* menu =
        TPopup_Builder().Build(button, [](int Command) { Launch_Command_Reporting(static_cast<unsigned>(Command), nullptr); }, 0);
    ASSERT_NE(menu, nullptr);
    QAction* users = nullptr;
    int others = 0;
    // The search goes through submenus too. An action without a command number yields 0 and is
    // left out of the count.
    for (QAction* a : menu->findChildren<QAction*>())
        if (a->data().toInt() == 674)
            users = a;
        else if (a->data().toInt() > 0)
            ++others;
    ASSERT_NE(users, nullptr);
    // Without other items the visibility check in the loop below would pass without testing
    // anything.
    ASSERT_GT(others, 0);

    struct Case {
        const char* driver;
        bool shown;
    };
    for (const Case& c : {Case{"MSSQL", true}, Case{"SQLite", false}, Case{"", false}, Case{"ODBC", false}}) {
        Show_Project_Users_Item(*menu, c.driver);
        EXPECT_EQ(users->isVisible(), c.shown) << c.driver;
        for (QAction* a : menu->findChildren<QAction*>())
            if (a != users && a->data().toInt() > 0) EXPECT_TRUE(a->isVisible()) << a->data().toInt();
    }
    // Choosing it runs the report, which for this SQLite project says whom it serves.
    Show_Project_Users_Item(*menu, "MSSQL");
    // The last case hid the item, so it is shown again first. Batch mode is off to let the message
    // reach the scripted dialogs, whose expectation must be set before the trigger.
    dna->Set_Batch_Mode(false);
    dialogs.Expect(TDialogKind::dkMessage, "Project Users are only reported for MS SQL Server databases.", mrOk);
    users->trigger();
    dialogs.Verify();
}
