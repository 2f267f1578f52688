// The main window: its rules without a window (font size, project folder choice, aspect, the
// Window menu's kinds, the cascade, the close check), and the window itself on a temporary
// environment: six docks with their captions, the history as the program logger with the
// start lines, the font size written back, the silent update check only when asked for, the
// Window menu and the start steps of units not built yet.

#include "shell/Main_Window_Rules.h"
#include "shell/Program_Services.h"
#include "shell/Start_Steps.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"

#include "compilers/common/ui/Project_Dimensions_Frame.h"
#include "core/CoordServices.h"
#include "core/VnUnits.h"
#include "shell/ui/Project_Frames.h"
#include "shell/ui/Project_Property_Frames.h"
#include "platform/ui/Pack_Controls.h"

#include "commands/ui/History_Frame.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/SuperGrid_Core.h"
#include "compilers/solid/Make_Bin_Strat.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "commands/ui/Playlist_Frame.h"
#include "core/File_Paths.h"
#include "commands/Dock_Layouts.h"
#include "core/UI_Hooks.h"
#include "core/VNFiles_OS.h"
#include "plot2d/Diagram.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNReadWrite.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"
#include "tests/shell/Startup_Hooks.h"

#include "platform/DialogScript.h"
#include "commands/ui/App_Bar.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/ui/Window_Fit.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QLabel>
#include <QMenu>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

bool Has_Line(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

TEST(Main_Window_Rules, FontSizeAspectAndWindowMenu)
{
    const int cases[][2] = {{20, 12}, {5, 9}, {9, 9}, {12, 12}, {10, 10}, {-3, 9}};
    for (const auto& c : cases) EXPECT_EQ(Clamp_Font_Size(c[0]), c[1]) << c[0];

    EXPECT_EQ(Aspect_Text(0, 100, 0, 100, 50, 50), "Undefined");
    EXPECT_EQ(Aspect_Text(0, 100, 0, 100, 50, 50 + 5e-8), "Undefined");
    EXPECT_EQ(Aspect_Text(0, 30, 0, 40, 10, 0), "1:5.000000");

    for (int icon : {94, 91, 92, 689}) EXPECT_TRUE(Listed_In_Window_Menu(icon)) << icon;
    for (int icon : {0, 5, 90, 93, 688, -1}) EXPECT_FALSE(Listed_In_Window_Menu(icon)) << icon;
    EXPECT_EQ(Window_Menu_Caption(2, "Map.Vn2D"), "&2. Map.Vn2D");

    const TWindow_Rect r = Cascade_Rect({10, 20, 1000, 800}, 2);
    EXPECT_EQ(r.Left, 130);
    EXPECT_EQ(r.Top, 140);
    EXPECT_EQ(r.Width, 880);
    EXPECT_EQ(r.Height, 680);
}

TEST(Main_Window_Rules, ProjectFolderChoice)
{
    const auto exists = [](const std::string& f) { return f == "/p/stored" || f == "/p/cmd" || f == "/p/asked"; };
    int asked = 0;
    const auto ask = [&] {
        ++asked;
        return std::string("/p/asked");
    };
    TProject_Folder_Start s;
    s.Stored_Folder = "/p/stored";
    s.Default_Folder = "/p/default";
    EXPECT_EQ(Choose_Project_Folder(s, ask, exists), "/p/stored");
    s.Stored_Folder = "/p/gone";  // a stored folder that no longer exists opens the default
    EXPECT_EQ(Choose_Project_Folder(s, ask, exists), "/p/default");
    s.Prjct = true;
    s.Prjct_Folder = "/p/cmd";
    EXPECT_EQ(Choose_Project_Folder(s, ask, exists), "/p/cmd");
    s.Viewer_Mode = true;  // the viewer takes the stored folder even with a command-line one
    EXPECT_EQ(Choose_Project_Folder(s, ask, exists), "/p/default");
    s = TProject_Folder_Start{};
    s.Project_Prompt = true;
    EXPECT_EQ(Choose_Project_Folder(s, ask, exists), "/p/asked");
    s.Batch_Mode = true;  // nobody is asked in batch mode
    EXPECT_EQ(Choose_Project_Folder(s, ask, exists), "");
    EXPECT_EQ(asked, 1);
}

// A vetoed close keeps the datasheet's unsaved mark; it goes only when the close goes ahead.
TEST(Main_Window_Rules, CloseQueryClearsTheModifiedMarkOnlyWhenClosing)
{
    bool modified = true;
    TClose_Query_Parts parts;
    parts.Datasheet = [] { return true; };
    parts.Clear_Datasheet_Modified = [&] { modified = false; };
    for (int veto = 0; veto < 3; ++veto) {
        parts.Borehole_Manager = [=] { return veto != 0; };
        parts.Open_Windows = [=] { return veto != 1; };
        parts.Playlist = [=] { return veto != 2; };
        EXPECT_FALSE(Close_Query(parts)) << veto;
        EXPECT_TRUE(modified) << veto;
    }
    parts.Playlist = [] { return true; };
    parts.Open_Windows = [] { return true; };
    EXPECT_TRUE(Close_Query(parts));
    EXPECT_FALSE(modified);
    // Batch mode asks nobody.
    modified = true;
    parts.Batch_Mode = true;
    parts.Datasheet = [] { return false; };
    EXPECT_TRUE(Close_Query(parts));
    EXPECT_TRUE(modified);
}

TEST(Start_Steps, MissingStepsAndOpenersReportThemselves)
{
    TRecordingLogger log;
    Set_Current_Logger(&log);
    EXPECT_FALSE(Run_Start_Step("No_Such_Step", "The splash screen"));
    Register_File_Loader(".Vn2D", nullptr);  // the program's windows register the viewer's
    EXPECT_FALSE(LoadFile("/tmp/x.Vn2D"));
    int opened = 0;
    Register_File_Loader(".vn2d", [&](const std::string&) { return ++opened > 0; });
    EXPECT_TRUE(LoadFile("/tmp/y.VN2D"));
    Register_File_Loader(".Vn2D", nullptr);
    Register_Start_Step("Test_Step", [] { return true; });
    EXPECT_TRUE(Run_Start_Step("Test_Step", "x"));
    Register_Start_Step("Test_Step", nullptr);
    EXPECT_FALSE(Start_Step_Registered("Test_Step"));
    Set_Current_Logger(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Error: The splash screen is not built yet.",
                                                   "Error: Opening .Vn2D files is not built yet."}));
}

class Main_Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(Master_Folder());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        dna->Set_Program_Data_Folder(tmp.dir() + "programdata");
        fs::create_directories(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", false);
        Create_Devavu(Master_Folder() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
    }
    void TearDown() override
    {
        Register_Start_Step(Start_Step::Check_For_Update, nullptr);
        Set_Current_Logger(nullptr);
        Free_Devavu();
        DNA = nullptr;
    }
    // The window shown, with its posted start work done.
    std::unique_ptr<TVN> Shown()
    {
        auto vn = std::make_unique<TVN>();
        vn->show();
        for (int i = 0; i < 20 && vn->Form_Shows() == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return vn;
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
};

TEST_F(Main_Window, SixDocksAndTheHistoryAsLogger)
{
    Write_Opt_Int(nullptr, "SYS", "FONT_SIZE", 20);
    auto vn = Shown();
    EXPECT_EQ(Read_Opt_Int("SYS", "FONT_SIZE", 0), 12);
    EXPECT_EQ(TMemIniFile(dna->Global_INI_File).ReadInteger("SYS", "FONT_SIZE", 0), 12);  // written back

    const char* captions[] = {"Project Manager   ", "Borehole Manager   ", "Datasheet   ",
                              "Faults   ",          "Playlist   ",         "Execution History   "};
    for (int i = 0; i < TVN::Panel_Count; ++i) {
        ASSERT_NE(vn->Panel(i), nullptr);
        EXPECT_EQ(vn->Panel(i)->windowTitle().toStdString(), captions[i]);
        EXPECT_TRUE(vn->Panel(i)->isVisible()) << i;
    }
    EXPECT_EQ(vn->findChildren<QDockWidget*>().size(), 6);
    ASSERT_NE(vn->History, nullptr);
    EXPECT_EQ(Current_Logger, static_cast<ILogger*>(vn->History));
    EXPECT_TRUE(vn->Alive);
    const auto lines = vn->History->Lines();
    EXPECT_TRUE(Has_Line(lines, "started."));
    // Units that come later say so in the run log only, and the start goes on.
    EXPECT_FALSE(Has_Line(lines, "The project properties page is not built yet."));
    // The previous docking layout is written at the close and restored at the next start.
    ASSERT_NE(vn->AppBar, nullptr);
    // The 2D document's messages reach the history, once the services are installed.
    Install_Program_Services();
    Zb_Message("Info: a 2D message line");
    EXPECT_TRUE(Has_Line(vn->History->Lines(), "Info: a 2D message line"));

    vn->close();
    EXPECT_TRUE(vn->Closing);
    EXPECT_NE(Current_Logger, static_cast<ILogger*>(vn->History));
    EXPECT_TRUE(File_Exists(Previous_Layout_File_Name()));
}

TEST_F(Main_Window, PlaylistPageIsDockedAndOpensPlaylistFiles)
{
    TPlaylist_Items written;
    Set_Command_Script_Program_Folder(VN_TABLES_DIR);
    {
        auto vn = Shown();
        // The items take their icons from the command catalogue.
        if (!dmCommand) Open_Command_Catalogue(nullptr, tmp.dir());
        written.Add_Ingredient_To_List(Item_Comment, "01 Start", "01 Start", true, std::vector<std::string>{});
        written.Add_Ingredient_To_List(Item_Pause, "Wait here", "Wait here", false, std::vector<std::string>{});
        written.Playlist_File_Name = tmp.dir() + "data/Survey.VnPlaylist";
        ASSERT_TRUE(Write_Playlist_File(written, false));
        ASSERT_NE(vn->Playlist_Frame, nullptr);
        EXPECT_EQ(vn->Panel(TVN::Playlist_Panel_Index)->widget(), vn->Playlist_Frame);
        EXPECT_TRUE(LoadFile(written.Playlist_File_Name));
        TPlaylist_Items& items = vn->Playlist_Frame->Items();
        ASSERT_EQ(items.Count(), 2);
        EXPECT_EQ(items.Entry(1).Caption, "Wait here");
        EXPECT_FALSE(items.Entry(1).Checked);
        EXPECT_EQ(vn->Panel(TVN::Playlist_Panel_Index)->windowTitle().toStdString(), "Playlist (Survey)");
        vn->close();
    }
    Close_Command_Catalogue();
    // Without the window the row is gone again.
    TRecordingLogger log;
    Set_Current_Logger(&log);
    EXPECT_FALSE(LoadFile(written.Playlist_File_Name));
    Set_Current_Logger(nullptr);
    EXPECT_TRUE(Has_Line(log.Lines, "Opening .VnPlaylist files is not built yet."));
}

TEST_F(Main_Window, FontSizeBelowTheRangeAndTheSummary)
{
    Write_Opt_Int(nullptr, "SYS", "FONT_SIZE", 5);
    auto vn = Shown();
    EXPECT_EQ(Read_Opt_Int("SYS", "FONT_SIZE", 0), 9);
    Project->Z.Min = Project->Z.Max = 120;
    vn->Update_Summary();
    EXPECT_EQ(vn->Summary_Value("Aspect")->text().toStdString(), "Undefined");
    EXPECT_EQ(vn->Summary_Value("Z_Min")->text().toStdString(), "120.0");
    Project->Z.Min = 0;
    Project->SetNotifyObservers(true);
    Project->Notify_Dims_Changed();  // the summary follows the project's dimensions
    EXPECT_NE(vn->Summary_Value("Aspect")->text().toStdString(), "Undefined");
}

// The silent version request goes out only with SYS CHECK_VERSION on.
TEST_F(Main_Window, UpdateCheckOnlyWhenAskedFor)
{
    int checks = 0;
    Register_Start_Step(Start_Step::Check_For_Update, [&] { return ++checks > 0; });
    Write_Opt_Bool(nullptr, "SYS", "CHECK_VERSION", false);
    Shown().reset();
    EXPECT_EQ(checks, 0);
    Write_Opt_Bool(nullptr, "SYS", "CHECK_VERSION", true);
    Shown().reset();
    EXPECT_EQ(checks, 1);
}

TEST_F(Main_Window, WindowMenuListsOnlyViewersEditorsAndLaunchers)
{
    auto vn = Shown();
    QWidget viewer, editor, options;
    viewer.setWindowTitle("Map.Vn2D");
    viewer.setProperty("Vn_Window_Icon", 91);
    editor.setWindowTitle("Layout");
    editor.setProperty("Vn_Window_Icon", 94);
    options.setWindowTitle("Options");
    options.setProperty("Vn_Window_Icon", 5);
    for (QWidget* w : {&viewer, &editor, &options}) w->show();
    vn->Window_Popup_OnPopup();
    std::vector<std::string> items;
    for (QAction* a : vn->Window_Popup->actions()) items.push_back(a->text().toStdString());
    std::sort(items.begin(), items.end());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0] == "&1. Layout" || items[0] == "&1. Map.Vn2D");
    EXPECT_TRUE(items[1] == "&2. Layout" || items[1] == "&2. Map.Vn2D");
}

std::vector<std::string> Captions(const QMenu* Menu)
{
    std::vector<std::string> captions;
    for (const QAction* a : Menu->actions()) captions.push_back(a->text().toStdString());
    return captions;
}

QAction* Item(const QMenu* Menu, const std::string& Caption)
{
    for (QAction* a : Menu->actions()) {
        if (a->text().toStdString() == Caption) return a;
        if (QAction* inner = a->menu() ? Item(a->menu(), Caption) : nullptr) return inner;
    }
    return nullptr;
}

// File, Edit, Window, Layout and Help: the project folder, the recent projects and Exit work;
// the entries of the help unit say on the status bar that they are not built yet, and ask and
// log nothing; the Window menu says when no window is open instead of showing nothing.
TEST_F(Main_Window, MenusOfTheBuiltPartsAndQuietEntriesOfLaterOnes)
{
    for (const char* f : {"North", "South"}) {
        fs::create_directories(tmp.dir() + "data/" + f);
        dna->Project_History().AddFile(tmp.dir() + "data/" + f + "/");
    }
    auto vn = Shown();
    TScriptedDialogs dialogs;
    std::vector<std::string> bar;
    for (QAction* a : vn->Menu_Bar->actions()) bar.push_back(a->text().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"File", "Edit", "Window", "Layout", "Help"}));

    EXPECT_EQ(Captions(vn->File_Popup), (std::vector<std::string>{"Open Project Folder ...", "Recent Projects", "", "Exit"}));
    emit vn->Recent_Projects_Popup->aboutToShow();
    EXPECT_EQ(Captions(vn->Recent_Projects_Popup),
              (std::vector<std::string>{"Copy Project Folder Path to Clipboard", "", "&1. " + tmp.dir() + "data/South/",
                                        "&2. " + tmp.dir() + "data/North/", "", "Browse for project folder"}));

    vn->Window_Popup_OnPopup();
    ASSERT_EQ(vn->Window_Popup->actions().size(), 1);
    EXPECT_FALSE(vn->Window_Popup->actions()[0]->isEnabled());

    const std::pair<QMenu*, const char*> later[] = {{vn->Help_Popup, "Contents"},
                                                    {vn->Help_Popup, "Check For Updates"},
                                                    {vn->Help_Popup, "About"},
                                                    {vn->Help_Popup, "Build Playlists with Agentic AI..."},
                                                    {vn->Edit_Popup, "Copy"}};
    for (const auto& [menu, caption] : later) {
        QAction* a = Item(menu, caption);
        ASSERT_NE(a, nullptr) << caption;
        EXPECT_TRUE(a->shortcut().isEmpty()) << caption << ": a key of the pages would be taken";
        a->trigger();
        std::string what = caption;
        if (what.size() > 3 && what.substr(what.size() - 3) == "...") what.resize(what.size() - 3);
        EXPECT_EQ(vn->statusBar()->currentMessage().toStdString(), "\"" + what + "\" is not built yet.");
    }
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_FALSE(Has_Line(vn->History->Lines(), "Error:"));

    Item(vn->File_Popup, "Exit")->trigger();
    EXPECT_TRUE(vn->Closing);
    EXPECT_FALSE(vn->isVisible());
}

// The first start fills the screen's work area; the place the user gives the window is the one
// the next start opens at.
TEST_F(Main_Window, FirstSizeUsesTheScreenAndIsRememberedAfterwards)
{
    {
        auto vn = Shown();
        const QRect area = Available_Screen_Area(vn.get());
        ASSERT_TRUE(area.isValid());
        // The whole work area (more only where the window's minimum is larger than the screen).
        EXPECT_EQ(vn->frameGeometry().topLeft(), area.topLeft());
        EXPECT_GE(vn->frameGeometry().width(), area.width());
        EXPECT_GE(vn->frameGeometry().height(), area.height());
        vn->setGeometry(area.left() + 30, area.top() + 40, 640, 480);
        vn->close();
    }
    EXPECT_EQ(Read_Opt_Int("SYS", "MAIN_MENU_WIDTH", 0), 640);
    EXPECT_EQ(Read_Opt_Int("SYS", "MAIN_MENU_HEIGHT", 0), 480);
    auto vn = Shown();
    const QRect area = Available_Screen_Area(vn.get());
    EXPECT_EQ(vn->geometry(), QRect(area.left() + 30, area.top() + 40, 640, 480));
    vn->close();
}

// A start whose last project has lost its database: one question, and its Cancel leaves the
// window open without a project and without any further message.
TEST_F(Main_Window, ALastProjectWithoutItsDatabaseAsksOnceAndCancelLeavesAnEmptyWindow)
{
    Install_Startup_Services();
    TProgram_Modules modules;
    const std::string folder = tmp.dir() + "data/Wells/";
    fs::create_directories(folder);
    dna->Set_Batch_Mode(true);
    {
        TProjectData made;
        TProjectData* const before = Project;
        Project = &made;
        made.SetFolder(folder);
        ASSERT_EQ(made.Folder(), folder);
        Project = before;
    }
    if (dmf) dmf->dmConnection.Close();
    if (dmDict) dmDict->CloseDictionary();
    dna->Set_Batch_Mode(false);
    ASSERT_TRUE(fs::remove(folder + "Wells.sqlite"));
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", folder);

    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkTask, "The database of this project is missing", mrCancel);
    std::unique_ptr<TVN> vn = Open_Main_Window();
    vn->show();
    for (int i = 0; i < 20 && vn->Form_Shows() == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    std::string lines;
    for (const std::string& l : vn->History->Lines()) lines += l + "\n";
    EXPECT_EQ(dialogs.Asked().size(), 1u) << lines;
    dialogs.Verify();
    EXPECT_TRUE(vn->Alive);
    EXPECT_TRUE(vn->isVisible());
    EXPECT_NE(Project->Folder(), folder);
    EXPECT_FALSE(File_Exists(folder + "Wells.sqlite"));
    EXPECT_FALSE(Has_Line(vn->History->Lines(), "Could not open the project's database"));
    Set_Main_Window(nullptr);
    vn->close();
}

// The application bar in the main window, expanded: its grey "Applications" caption stands
// apart from the groups, and no group is squeezed below what its buttons need.
TEST_F(Main_Window, ApplicationsCaptionStandsApartFromTheGroups)
{
    Write_Opt_Bool(nullptr, "SYS", "SHOW_APPBAR", true);
    auto vn = Shown();
    QApplication::processEvents();
    ASSERT_NE(vn->AppBar->Applications_Label, nullptr);
    const QWidget* label = vn->AppBar->Applications_Label;
    const auto in_bar = [&](const QWidget* w) { return QRect(w->mapTo(vn->AppBar, QPoint(0, 0)), w->size()); };
    EXPECT_TRUE(label->isVisible());
    const QWidget* groups[] = {vn->AppBar->BoreOps_Group, vn->AppBar->ModOps_Group, vn->AppBar->Utilities_Group,
                               vn->AppBar->Graphics_Group};
    for (const QWidget* g : groups) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_FALSE(in_bar(label).intersects(in_bar(g)));
        EXPECT_GE(g->width(), g->minimumSizeHint().width());
        for (const QWidget* other : groups) {
            if (other != g) {
                EXPECT_FALSE(in_bar(g).intersects(in_bar(other)));
            }
        }
    }
    EXPECT_GE(in_bar(label).left(), in_bar(vn->AppBar->Graphics_Group).right() + 12);
    vn->close();
}

// The start-up routine leaves no hook of the list to the tests: each is the program's own, and
// those of later units say that they are missing.
// Counts the help-topic requests that reach the Playlist page.
struct THelp_Request_Counter : QObject {
    int requests = 0;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == Help_Topic_Event_Type) ++requests;
        return false;
    }
};

TEST_F(Main_Window, PlaylistPageGetsItsHelpTopicOnceAndItsCloseReopensTheFaultsPane)
{
    THelp_Request_Counter counter;
    {
        auto vn = std::make_unique<TVN>();
        vn->Playlist_Frame->installEventFilter(&counter);
        vn->show();
        for (int i = 0; i < 20 && vn->Form_Shows() == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(counter.requests, 1);
        // Shown again, the start work does not run again.
        vn->hide();
        vn->show();
        for (int i = 0; i < 20 && vn->Form_Shows() < 2; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(vn->Form_Shows(), 2);
        EXPECT_EQ(counter.requests, 1);

        // Closing the window closes the Playlist page, which reopens the faults pane; without a
        // project database there is nothing to reopen and no warning.
        ASSERT_TRUE(Executor_Services().Refresh_Faults_Page);
        const auto pane = Executor_Services().Refresh_Faults_Page;
        int refreshed = 0;
        Executor_Services().Refresh_Faults_Page = [&] {
            ++refreshed;
            pane();
        };
        vn->close();
        EXPECT_EQ(refreshed, 1);
        EXPECT_FALSE(Has_Line(vn->History->Lines(), "Could not open the Fault table"));
        vn->Playlist_Frame->removeEventFilter(&counter);
    }
    // The pane goes with the window.
    EXPECT_FALSE(Executor_Services().Refresh_Faults_Page);
}

TEST_F(Main_Window, NewDatasheetItemClearsTheMetadataAndCaptionsTheDatasheetPanel)
{
    auto vn = Shown();
    ASSERT_NE(vn->Datasheet_Frame, nullptr);
    TSuperGrid& grid = *vn->Datasheet_Frame->SuperGrid;
    grid.Notes = "Collected in 2019";
    vn->Datasheet_Frame->Update_MetaData(false, false);
    ASSERT_EQ(vn->Datasheet_Frame->Metadata->toPlainText().toStdString(), "Collected in 2019");
    grid.SetModified(false);

    TPlaylist_Items& items = vn->Playlist_Frame->Items();
    items.Add_Ingredient_To_List(Item_New_Datasheet, "New Datasheet", "New Datasheet", true, std::vector<std::string>{});
    const TPlaylist_Run_Result result = vn->Playlist_Frame->Runner().Run_Ingredients(false);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(vn->Panel(TVN::Datasheet_Panel_Index)->windowTitle().toStdString(), "Datasheet (undefined)  ");
    EXPECT_EQ(grid.Notes, "");
    EXPECT_EQ(vn->Datasheet_Frame->Metadata->toPlainText().toStdString(), "");
    items.Clear_Modified();
    vn->close();
}

// The program's start fills the project settings' "Dimensions" page with the dimensions frame of
// the open project; the option pages' "Dimensions" buttons reach the output-dimensions window.
TEST_F(Main_Window, TheDimensionsPageShowsTheProjectDimensionsFrame)
{
    Install_Startup_Services();
    TProgram_Modules modules;
    std::unique_ptr<TVN> vn = Open_Main_Window();
    auto* page = vn->findChild<QWidget*>("Dimensions_Page");
    ASSERT_NE(page, nullptr);
    auto* frame = page->findChild<TProject_Dimensions_Frame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Dims(), static_cast<TDimSet*>(Project));
    EXPECT_EQ(frame->X_Nodes->text().toStdString(), std::to_string(Project->X.Nodes));
    EXPECT_FALSE(Has_Line(vn->History->Lines(), "The project properties page is not built yet."));
    EXPECT_EQ(frame->X_Max->AsFloat(), Project->X.Max);
    vn->close();
}

// The Coordinates, Units and Image pages hold their frames: the units lists follow the project
// and store a change at once, a code without an item leaves its list; the decimals reach memory
// only through Save outside loading; the memo names the kind of a known system and holds only
// the description of a custom one; without an image the preview says so.
TEST_F(Main_Window, TheCoordinatesUnitsAndImagePagesShowTheirFrames)
{
    Install_Startup_Services();
    TProgram_Modules modules;
    std::unique_ptr<TVN> vn = Open_Main_Window();
    const auto frame = [&vn]<class T>(const char* page, T*) {
        QWidget* p = vn->findChild<QWidget*>(page);
        T* f = p ? p->findChild<T*>() : nullptr;
        EXPECT_NE(f, nullptr) << page;
        if (f) EXPECT_FALSE(f->Frame_Name_Panel->isVisibleTo(f)) << page;
        return f;
    };
    auto* units = frame("Units_Page", static_cast<TProject_Units_Frame*>(nullptr));
    auto* coords = frame("Coordinates_Page", static_cast<TProject_Coordinates_Frame*>(nullptr));
    auto* image = frame("Image_Page", static_cast<TProject_Image_Frame*>(nullptr));
    ASSERT_TRUE(units && coords && image);
    EXPECT_FALSE(Has_Line(vn->History->Lines(), "The project properties page is not built yet."));

    Project->SetAreaUnits(Area_Hectares);
    Project->SetVolumeUnits(Volume_Cubic_Yards);
    Refresh_Project_Property_Frames(*vn);
    EXPECT_EQ(units->Area_Combo->currentIndex(), 1);
    EXPECT_EQ(units->Volume_Combo->currentIndex(), 5);
    units->Mass_Combo->setCurrentIndex(4);
    EXPECT_EQ(Project->MassUnits(), Mass_Tonnes);
    Project->SetVolumeUnits(Volume_Gallons);
    units->Process();
    EXPECT_EQ(units->Volume_Combo->currentIndex(), 5);
    units->Save();
    EXPECT_EQ(Project->VolumeUnits(), Volume_Cubic_Yards);

    const int xy = Decimals_XY;
    coords->XY_Decimals->setValue(xy + 3);
    EXPECT_EQ(Decimals_XY, xy);
    coords->Loading = true;
    coords->Save();
    EXPECT_EQ(Decimals_XY, xy);
    coords->Loading = false;
    coords->Save();
    EXPECT_EQ(Decimals_XY, xy + 3);
    Decimals_XY = xy;
    Project->SetXYUnits(XY_UTM_Meters);
    Project->SetOutXYUnits(XY_UTM_Meters);
    coords->Process();
    EXPECT_EQ(coords->Coords->toPlainText().toStdString().rfind("UTM Coordinates\n", 0), 0u) << coords->Coords->toPlainText().toStdString();
    Project->SetXYUnits(XY_Custom);
    Project->SetPJParams("+proj=utm +zone=13 +datum=WGS84 +units=m");
    Project->SetOutXYUnits(XY_Custom);
    coords->Process();
    const std::string custom = coords->Coords->toPlainText().toStdString();
    EXPECT_FALSE(custom.empty());
    EXPECT_EQ(custom.find("UTM Coordinates"), std::string::npos) << custom;

    image->Update_Preview();
    EXPECT_EQ(image->Preview_Group->title().toStdString(), "Preview (Image Undefined)");
    EXPECT_FALSE(image->Preview_Image->isVisibleTo(image));
    EXPECT_FALSE(image->Set_Image_Btn->isVisibleTo(image));
    vn->close();
}

TEST(Project_Frames, ExportFormatFollowsTheExtensionInAnyCase)
{
    const std::pair<const char*, int> cases[] = {{"/p/a.txt", 0}, {"/p/a.PRJ", 1}, {"/p/a.prj", 1}, {"/p/a.wkt", 2},
                                                 {"/p/a.Json", 3}, {"/p/a", 0},     {"/p/a.prj.bak", 0}};
    for (const auto& [file, format] : cases) EXPECT_EQ(Crs_Export_Format(file), format) << file;
}

// The real start-up (the install routine and the main window) leaves no hook empty unless a later
// unit is named for it: every field of the services structs, every part of every Set_ hook the
// sources declare, checked against one allow-list.
TEST_F(Main_Window, StartupServicesInstallEveryHook)
{
    Set_Project_Output_Coordinates(nullptr);
    Install_Startup_Services();
    TProgram_Modules modules;
    std::unique_ptr<TVN> vn = Open_Main_Window();
    const std::vector<THook_Part> parts = Startup_Hook_Parts(*vn);

    // A field added to a services struct and not to its For_Each_ list is caught here.
    std::map<std::string, std::size_t> fields;
    for (const THook_Part& p : parts)
        if (p.Name[0] == 'T') ++fields[p.Name.substr(0, p.Name.find('.'))];
    for (const auto& [name, count] : Services_Field_Counts())
        EXPECT_EQ(fields[name], count) << name << " has a field that its For_Each_ list leaves out";

    const std::map<std::string, std::string>& later = Later_Unit_Hooks();
    std::set<std::string> seen, checked{"Set_Launch_Services"};
    for (const THook_Part& p : parts) {
        seen.insert(p.Name);
        if (p.Name.rfind("Set_", 0) == 0) checked.insert(p.Name.substr(0, p.Name.find_first_of(".[")));
        if (p.Installed)
            EXPECT_FALSE(later.count(p.Name)) << p.Name << " is installed: it leaves the later units' list";
        else
            EXPECT_TRUE(later.count(p.Name)) << p.Name << " is empty after the start-up and no later unit fills it";
    }
    for (const auto& [name, unit] : later) EXPECT_TRUE(seen.count(name)) << name << " (" << unit << ") is no hook";

    const std::set<std::string> declared = Declared_Setters(VN_SOURCE_DIR);
    ASSERT_TRUE(declared.count("Set_Launch_Services")) << "the headers were not found under " << VN_SOURCE_DIR;
    for (const std::string& name : declared)
        EXPECT_TRUE(checked.count(name) || Value_Setters().count(name))
            << name << " is neither checked after the start-up nor listed as setting a value";
    for (const std::string& name : checked) EXPECT_TRUE(declared.count(name)) << name << " is declared nowhere";
    for (const auto& [name, why] : Value_Setters()) {
        EXPECT_TRUE(declared.count(name)) << name << " is declared nowhere";
        EXPECT_FALSE(checked.count(name)) << name << " is both a hook and a value";
    }

    // The installed stand-ins of later units say so.
    TRecordingLogger log;
    Set_Current_Logger(&log);
    TProjectData proj;
    Project = &proj;
    proj.X.Min = 5;
    proj.X.Max = 25;
    Rectangle_Type r{};
    EXPECT_TRUE(Item_Dialogs().Get_Output_Extent(r));
    EXPECT_EQ(r.X_Max, 25);
    TUnitz unitz;
    TZbDiagram kind = zbMap;
    const TSet_Diagram_Coordinates dialog = Set_Diagram_Coordinates_Dialog(nullptr);
    EXPECT_FALSE(dialog(kind, unitz, "", ""));
    Set_Diagram_Coordinates_Dialog(dialog);
    Project = nullptr;
    Set_Current_Logger(vn->History);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Error: The diagram coordinate system dialog is not built yet."}));

    // No stand-in replaces a window the 2D item windows built: the start-up keeps their own.
    const TItem_Dialogs built = Standard_Item_Dialogs();
    const TItem_Dialogs& installed = Item_Dialogs();
    EXPECT_TRUE(Same_Function(installed.Edit_Line_Type, built.Edit_Line_Type));
    EXPECT_TRUE(Same_Function(installed.Edit_Pattern, built.Edit_Pattern));
    EXPECT_TRUE(Same_Function(installed.Select_Symbol, built.Select_Symbol));
    EXPECT_TRUE(Same_Function(installed.Choose_Raster_Symbol, built.Choose_Raster_Symbol));
    EXPECT_TRUE(Same_Function(installed.Pick_Type, built.Pick_Type)) << "the project type picker was replaced";
    EXPECT_TRUE(Same_Function(std::function<bool(const std::string&)>(Build_Supplemental_Contacts),
                              std::function<bool(const std::string&)>(Make_Bin_Strat_File)));
    Set_Main_Window(nullptr);
    vn->close();
}
