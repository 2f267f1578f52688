// The launcher window: opened by Launch_Command for a Flyout command, Continue saving the
// options into the settings files and running the command's row once, the run's result as the
// modal answer (false for a failed or raising row and for a number without a row), the batch
// run without a window, the Playlist button with and without a main playlist, the hidden
// options window of command capture and the Cancel question; the outputs as pages (a run's 2D
// viewer docked on a page of its own and drawn again there by a re-plot, pages pulled off the
// tab row, docked into another launcher or refused on their own), the Delete action and the
// index maps stopped before the options go.

#include "Frames/ui/Index_Map_State.h"
#include "Frames/ui/Mother_Frame.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Commands_UI.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Playlist_Frame.h"
#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/DialogScript.h"
#include "platform/ui/Std_Controls.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ui/Plot2d_UI.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "settings/ProjectData.h"
#include "settings/Standby.h"
#include "settings/VnDNA.h"
#include "platform/ui/Window_Fit.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/RePlot_Event.h"
#include "settings/ui/Text_Editor_Frame.h"
#include "tests/commands/ui/Command_Window_Env.h"
#include "tests/common/Program_Declarations.h"

#include <QApplication>
#include <QDialog>
#include <QMimeData>
#include <QUrl>
#include <QDockWidget>
#include <QMainWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The command nearly all tests launch. Its key in scripts and log lines is XYZ2GRID_CMD and its
// options sit in section XYZ2GRID, so those literals further down must change together with this
// number.
constexpr unsigned Flyout_Command = 842;

// An output frame that answers close queries as told.
class TFake_Output_Frame : public QWidget, public IFrameEvents {
public:
    // The parent page owns the frame as a Qt child. The tests keep plain pointers to it and read
    // its counters only while that page is expected to exist.
    TFake_Output_Frame(QWidget* Parent, bool Agrees) : QWidget(Parent), agrees(Agrees) {}
    void FrmClose() override { ++closed; }
    // Answers for itself only: the question is not taken for the other frames.
    void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override
    {
        ++asked;
        CanClose = agrees;
        // Clears this one bit and leaves the caller's other options as they came in.
        Opts &= ~soShowAllOpt;
    }
    void FrmActivate() override {}
    void FrmResized() override {}
    void FrmEdit(TEditCommand) override {}
    void FrmKeyPress(QObject*, char&) override {}
    void FrmKeyDown(QObject*, QKeyEvent* Key) override
    {
        ++keys;
        last_key = Key->key();
    }
    void FrmKeyUp(QObject*, QKeyEvent*) override { ++keys_up; }
    bool agrees;
    int asked = 0, closed = 0, keys = 0, last_key = 0, keys_up = 0;
};

// An option frame with an index map that redraws on resize.
class TFake_Index_Map : public TBase_Frame, public TIndex_Map_State {
public:
    // Starts with redrawing on, so a false read later can only have been set by the launcher
    // closing.
    TFake_Index_Map() : TBase_Frame(nullptr) { resize_enabled = true; }
};

// The pixels of an image that are not white.
int Drawn_Pixels(const QImage& Image)
{
    // The mask drops the alpha byte that QImage::pixel returns in the top eight bits. Opaque white
    // 0xFFFFFFFF becomes 0xFFFFFF and adds 0, opaque red 0xFFFF0000 becomes 0xFF0000 and adds 1.
    // An image filled with red therefore counts width times height.
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// The visible 2D viewers that are windows of their own. A viewer docked on a launcher page is a
// child widget, so Qt does not list it among the top-level widgets and it is missing here by
// design.
std::vector<TZb2DFrm*> Floating_Viewers()
{
    std::vector<TZb2DFrm*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<TZb2DFrm*>(w); v && v->isVisible()) found.push_back(v);
    return found;
}

// Open_Launch_Form answers only true or false, so the tests find the windows themselves through
// Qt's list of top-level widgets. The recorders used throughout (seen for rows that ran, log for
// lines, messages for message texts) come from the base environment, and launchers still visible
// at the end of a test are deleted here.
class Launch_Form : public Command_Window_Env {
protected:
    void TearDown() override
    {
        // Open_Launchers returns a list of its own, so deleting a window does not disturb the
        // loop. The launchers go first, while the playlist hook and the base environment they may
        // use are still in place.
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        // The playlist pages of the tests are locals of the test body and are gone by now; null
        // leaves none installed for the next test.
        Install_Main_Playlist_Page(nullptr);
        Command_Window_Env::TearDown();
    }
    // Opens one more launcher for Flyout_Command and returns that one even when others are open
    // already. Qt promises no order for top-level widgets, so the new window is recognised by its
    // absence from the list taken beforehand. Null when the launcher was refused or no new visible
    // one appeared.
    TLaunch_Form* Open_Launcher()
    {
        TLaunch_Request r;
        r.Command = Flyout_Command;
        const auto before = Open_Launchers();
        if (!Open_Launch_Form(r)) return nullptr;
        for (TLaunch_Form* f : Open_Launchers())
            if (std::find(before.begin(), before.end(), f) == before.end()) return f;
        return nullptr;
    }
    // Counts visible windows only: a launcher that closed drops out of the list even if its object
    // still exists. It is static so that the captureless timer callback in Run_Modal can call it.
    static std::vector<TLaunch_Form*> Open_Launchers()
    {
        std::vector<TLaunch_Form*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TLaunch_Form*>(w); f && f->isVisible()) found.push_back(f);
        return found;
    }
    // Must be called before the action that opens the dialog, because that action blocks until the
    // dialog ends. The zero timer then fires inside the dialog's own event loop. If no modal
    // dialog is active at that moment nothing is accepted, and the timer does not try again.
    static void Accept_Next_Dialog()
    {
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
        });
    }
    // A modal launcher whose Continue is clicked once it shows; answers Open_Launch_Form's result.
    bool Run_Modal(unsigned Command)
    {
        TLaunch_Request r;
        r.Command = Command;
        r.Modal = true;
        // Armed ahead of the call below, since a modal Open_Launch_Form returns only when the
        // window has its answer. The click happens in the event loop that runs in between.
        QTimer::singleShot(0, [] {
            for (TLaunch_Form* f : Open_Launchers()) f->Master_Frame->Mother_Frame->Continue_Button->click();
        });
        return Open_Launch_Form(r);
    }
};

TEST_F(Launch_Form, FlyoutCommandOpensItsLauncherAndContinueRunsTheRowOnce)
{
    Install_Stub(static_cast<int>(Flyout_Command), TStub_End::Succeeds);
    ASSERT_TRUE(Launch_Services().Open_Launcher) << "installed by Install_Commands_UI";
    ASSERT_TRUE(Command_Flyout(static_cast<int>(Flyout_Command)));
    EXPECT_TRUE(Launch_Command(Flyout_Command, nullptr, false, nullptr, false, {}, false, ""));
    // The true above only says that the window opened. The stub row has not been called yet; that
    // takes the click on Continue.
    EXPECT_TRUE(seen.empty());
    const auto launchers = Open_Launchers();
    ASSERT_EQ(launchers.size(), 1u);
    TLaunch_Form* f = launchers[0];
    EXPECT_EQ(f->Command, Flyout_Command);
    ASSERT_NE(f->Master_Frame, nullptr);
    EXPECT_EQ(f->Master_Frame->parentWidget(), f->Menu_Page);
    // Before any run the options page is the only page; outputs are added behind it, which is why
    // other tests look for them from index 1.
    EXPECT_EQ(f->PC1->count(), 1);

    f->Master_Frame->Mother_Frame->Continue_Button->click();
    ASSERT_EQ(seen.size(), 1u);
    // The row receives the launcher's page control as its site, the place where a run's output
    // pages go.
    EXPECT_EQ(seen[0].Site, f->PC1);
    EXPECT_TRUE(f->OK);
    // Every option line is in the project's settings file on disk (SYS lines in the program's).
    const TScript_List lines = f->Master_Frame->Kvcl_List;
    ASSERT_FALSE(lines.empty());
    TMemIniFile project_ini(project_folder + "System/Project.ini");
    int checked = 0;
    for (const std::string& l : lines) {
        // Only the first two blanks separate, so a value may hold blanks itself. "XYZ2GRID PROBE a
        // b" has a = 8 and b = 14, giving section XYZ2GRID, key PROBE and value "a b". A line
        // without any blank fails as well: npos + 1 wraps to 0, the second search finds nothing
        // and the assertion on b stops the test.
        const auto a = l.find(' ');
        const auto b = l.find(' ', a + 1);
        ASSERT_NE(b, std::string::npos) << l;
        const std::string section = l.substr(0, a), key = l.substr(a + 1, b - a - 1), value = l.substr(b + 1);
        if (section == "SYS") continue;
        // The default is a text no option is expected to hold, so an absent key is told apart from
        // a key stored with an empty value.
        EXPECT_EQ(project_ini.ReadString(section, key, "<missing>"), value) << l;
        ++checked;
    }
    // Guards the loop: if every line were a SYS line, it would have compared nothing and still
    // passed.
    EXPECT_GT(checked, 0);
    // 842 does not close on completion: the window stays with its options.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Log_Count("Executing XYZ2GRID_CMD ..."), 1);
}

TEST_F(Launch_Form, BatchModeRunsAtOnceWithoutAWindow)
{
    // The stub fails on purpose. Opening a window would answer true, so the false below can be
    // told apart from that and must be the row's own result.
    Install_Stub(static_cast<int>(Flyout_Command), TStub_End::Fails);
    dna->Set_Batch_Mode(true);
    EXPECT_FALSE(Launch_Command(Flyout_Command, nullptr, false, nullptr, false, {}, false, ""));
    // Batch mode is switched off before the checks, so that a failed expectation does not leave it
    // on.
    dna->Set_Batch_Mode(false);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(Open_Launchers().empty());
}

TEST_F(Launch_Form, ModalAnswerIsTheRunsResult)
{
    // One way a run can end and what the modal call must answer. With registered false the stub's
    // end is not used, because no row for the command is installed at all; an empty line means no
    // particular log text is required.
    struct Case {
        TStub_End end;
        bool registered;
        bool result;
        std::string line;
    };
    const Case cases[] = {
        {TStub_End::Succeeds, true, true, ""},
        {TStub_End::Fails, true, false, ""},
        {TStub_End::Throws, true, false, "stub raised"},
        {TStub_End::Succeeds, false, false, "Error: Command 842 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Both records are emptied for each case because the counts below are absolute, not
        // differences from the case before.
        seen.clear();
        log.Lines.clear();
        if (c.registered) {
            Install_Stub(static_cast<int>(Flyout_Command), c.end);
        } else {
            // Installs the plain declarations again, which drops the stub rows of the earlier
            // cases and leaves 842 without a body to run.
            Set_Command_Registry(Program_Declarations());
        }
        EXPECT_EQ(Run_Modal(Flyout_Command), c.result);
        EXPECT_EQ(seen.size(), c.registered ? 1u : 0u);
        if (!c.line.empty()) {
            EXPECT_EQ(Log_Count(c.line), 1);
        }
        // The modal window goes away after the click in all four cases, also when the row failed,
        // raised or was absent.
        EXPECT_TRUE(Open_Launchers().empty());
    }
}

TEST_F(Launch_Form, PlaylistButtonAddsTheCommandWithItsOptions)
{
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    EXPECT_FALSE(f->Playlist_Button_OnClick());
    EXPECT_EQ(Log_Count("The Playlist page is not built yet."), 1);

    // The program's own hook: the main window's Playlist page.
    auto page = std::make_unique<TPlaylist_Frame>(nullptr);
    Install_Main_Playlist_Page(page.get());
    TPlaylist_Items& playlist = page->Items();
    Accept_Next_Dialog();  // the item-title dialog takes the proposed title
    EXPECT_TRUE(f->Playlist_Button_OnClick());
    ASSERT_EQ(playlist.Count(), 1);
    EXPECT_EQ(playlist.Ingredients(0)->Command, Flyout_Command);
    EXPECT_EQ(playlist.Ingredients(0)->Main_Parameter, Command_Long_Title_Of(static_cast<int>(Flyout_Command)));
    EXPECT_EQ(playlist.Ingredients(0)->Content, f->Master_Frame->Kvcl_List);
    // Without this, the comparison above would also pass for two empty lists.
    EXPECT_FALSE(playlist.Ingredients(0)->Content.empty());
    EXPECT_TRUE(playlist.Entry(0).Checked);
    EXPECT_TRUE(f->isVisible());
    // Once the page is gone the button says so again.
    page.reset();
    EXPECT_FALSE(f->Playlist_Button_OnClick());
    // The log is not cleared in between, so the second refusal brings the count from 1 to 2; the
    // successful click added no such line.
    EXPECT_EQ(Log_Count("The Playlist page is not built yet."), 2);
}

TEST_F(Launch_Form, CaptureUsesTheHiddenOptionsWindow)
{
    const std::vector<std::string> lines = Capture_Command_Script(Flyout_Command, nullptr, "Grid it");
    // Four is the smallest useful script: the EXECUTE line, at least one line between, the END
    // line and the closing empty line. With exactly four, size - 2 is index 2, the END line, and
    // index 1 is the single line between. The assertion also keeps that index from wrapping on an
    // empty result.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "EXECUTE: 1 XYZ2GRID_CMD Grid it");
    EXPECT_EQ(lines[lines.size() - 2], "END: XYZ2GRID_CMD");
    EXPECT_EQ(lines.back(), "");
    EXPECT_TRUE(Open_Launchers().empty());
}

TEST_F(Launch_Form, StandbyStepOfBuildAllPagesMovesTheGauge)
{
    ASSERT_TRUE(Pseudo_Standby_Step_Hook()) << "installed by Install_Commands_UI";
    // The steps need a standby to move, so it is shown first. Each of the two steps below advances
    // the gauge by one, from 0 to 2.
    Standby_Show("Copying to Playlist, please stand by", false);
    Pseudo_Standby_Step();
    Pseudo_Standby_Step();
    EXPECT_EQ(Standby_Gauge(), 2);
    Standby_Close();
    Pseudo_Standby_Step();  // without a standby nothing happens
    EXPECT_FALSE(Standby_Exists());
}

TEST_F(Launch_Form, CancelAsksWhetherToDiscardTheChanges)
{
    // Written before the window opens, so this is the value Cancel has to bring back. The second
    // write comes after the opening and therefore counts as a change made in the menu.
    Write_Opt_String(nullptr, "XYZ2GRID", "PROBE", "before");
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    Write_Opt_String(nullptr, "XYZ2GRID", "PROBE", "edited");
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Discard menu changes?", mrYes);
        f->Master_Frame->Mother_Frame->Cancel_Button->click();
    }
    EXPECT_EQ(Read_Opt_String("XYZ2GRID", "PROBE", ""), "before");
    EXPECT_TRUE(f->Cancel_Button_Pressed);
    EXPECT_FALSE(f->isVisible());

    // Nothing changed, nothing asked.
    ASSERT_TRUE(Open_Launch_Form(r));
    // The first launcher is hidden by now and no longer listed, so this is the newly opened one.
    TLaunch_Form* again = Open_Launchers().back();
    TScriptedDialogs none;
    again->Master_Frame->Mother_Frame->Cancel_Button->click();
    EXPECT_TRUE(none.Asked().empty());
    none.Verify();
    EXPECT_TRUE(again->Cancel_Button_Pressed);
}

TEST_F(Launch_Form, PagesNotBuiltYetSayItInThePageAndLogNoErrorWhenOpenedOrCancelled)
{
    auto* history = new THistory_Frame(nullptr);
    std::unique_ptr<THistory_Frame> owned(history);
    // An empty writer replaces the frame's own, so the history lines are kept in the frame for the
    // checks and not written out by it.
    history->History_Writer = [](const std::string&) {};
    Set_Current_Logger(history);
    TScriptedDialogs none;
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    TMother_Frame* mother = f->Master_Frame->Mother_Frame;
    // Visiting every tab, then building all pages, takes both ways a page can come into being;
    // neither may log an error or ask anything.
    for (int i = 0; i < mother->PC->count(); ++i) mother->PC->setCurrentIndex(i);
    mother->BuildAllPages();
    ASSERT_FALSE(mother->Unbuilt_Frames().empty()) << "the window has a page of a later issue";
    bool placeholder_shown = false;
    for (const QLabel* l : mother->findChildren<QLabel*>("Unbuilt_Frame_Label"))
        placeholder_shown = placeholder_shown || l->text().endsWith("is not available yet.");
    EXPECT_TRUE(placeholder_shown);
    mother->Cancel_Button->click();
    // The environment's logger comes back before the history frame is destroyed at the end of the
    // test; otherwise the current logger would point to a deleted object.
    Set_Current_Logger(&log);
    // Reading the first question is harmless when there is none: the streamed part of an
    // expectation is evaluated only when the expectation fails.
    EXPECT_TRUE(none.Asked().empty()) << none.Asked().front().Text;
    // Leaving out the first letter matches both "Error" and "error" without changing the case of
    // the line.
    for (const std::string& l : history->Lines()) EXPECT_EQ(l.find("rror"), std::string::npos) << l;
}

TEST_F(Launch_Form, MenuSettingsSavedAndLoadedBack)
{
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    const std::string file = project_folder + "Grid.VnMnu";
    {
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = file;
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkSaveFile, "Save Menu Settings", chosen);
        f->Toggle(TLaunch_Form::ts_Save);
    }
    // A copy is needed, since loading replaces the options window this list belongs to and the
    // copy is still compared afterwards.
    const TScript_List saved = f->Master_Frame->Kvcl_List;
    ASSERT_FALSE(saved.empty());
    const std::string text = Read_Bytes(file);
    EXPECT_NE(text.find("EXECUTE: XYZ2GRID_CMD " + Command_Long_Title_Of(842)), std::string::npos) << text;
    EXPECT_NE(text.find(saved.front()), std::string::npos);

    // A changed option comes back from the file, and the options window is made anew.
    const auto a = saved.front().find(' '), b = saved.front().find(' ', a + 1);
    const std::string section = saved.front().substr(0, a), key = saved.front().substr(a + 1, b - a - 1);
    Write_Opt_String(nullptr, section, key, "changed");
    // A QPointer becomes null when its object is deleted. It shows that the load really destroyed
    // the old options window and did not just refill it, which comparing addresses could not
    // prove.
    QPointer<TMaster_Frame> before = f->Master_Frame;
    {
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = file;
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkOpenFile, "Load Menu Settings", chosen);
        f->Toggle(TLaunch_Form::ts_Load);
    }
    EXPECT_EQ(Read_Opt_String(section, key, ""), saved.front().substr(b + 1));
    EXPECT_TRUE(before.isNull());
    ASSERT_NE(f->Master_Frame, nullptr);
    EXPECT_EQ(f->Master_Frame->parentWidget(), f->Menu_Page);
}

// Shrunk as far as it goes, an options window still shows its title, its title buttons and
// its page tree: none covers another and none lies outside the window.
TEST_F(Launch_Form, AShrunkOptionsWindowKeepsTitleButtonsAndPagesInSight)
{
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    f->show();
    f->resize(613, 307);
    QApplication::processEvents();
    // The title and the buttons may have different parents, so their positions are comparable only
    // after mapping into the launcher's coordinates.
    const auto in_form = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    // Uses the size the title text asks for, not the label's present size, because a squeezed
    // label would hide an overlap. A title at x = 8 with a hint 200 wide covers 8 to 207, so a
    // button starting at 190 counts as covering it even if the label itself was cut to 150.
    const QRect title(in_form(f->Primary_Title).topLeft(), f->Primary_Title->sizeHint());
    for (QWidget* b : std::initializer_list<QWidget*>{f->Settings_Button, f->Add_To_Favorites_Button, f->Playlist_Button,
                                                      f->Layout_Button, f->Close_Button}) {
        // A hidden button takes no room in the layout, so its rectangle says nothing about what
        // the user sees.
        if (b->isHidden()) continue;
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(in_form(b).intersects(title));
        EXPECT_TRUE(f->rect().contains(in_form(b)));
    }
    const QWidget* pages = f->Base_Form_Panel;
    // A panel lower than its layout's minimum would cut off part of the page tree.
    EXPECT_GE(pages->height(), pages->layout()->minimumSize().height());
}

// An options window's caption keeps its room in the title bar at its first opening, whichever
// title buttons the command has (842 and 769 have more pages than 470). Each list of pages down
// the left of a shown page shows every page's entry without scroll buttons, also when the
// launchers' stored size is too small for it.
TEST_F(Launch_Form, OpeningShowsTheCaptionClearAndTheWholePageList)
{
    // Six rounds: each of the three commands once with no stored size (zero) and once with a size
    // too small for the page list. The size is written before the launcher opens, as it is used in
    // the opening.
    for (const QSize stored : {QSize(0, 0), QSize(604, 352)})
        for (const unsigned command : {470u, 842u, 769u}) {
            SCOPED_TRACE("command " + std::to_string(command) + ", stored " + std::to_string(stored.width()));
            Write_Opt_Int(nullptr, "SYS", "LAUNCHER_WIDTH", stored.width());
            Write_Opt_Int(nullptr, "SYS", "LAUNCHER_HEIGHT", stored.height());
            TLaunch_Request r;
            r.Command = command;
            ASSERT_TRUE(Open_Launch_Form(r));
            ASSERT_EQ(Open_Launchers().size(), 1u);
            TLaunch_Form* f = Open_Launchers().front();
            QApplication::processEvents();
            const auto in_form = [f](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
            const QRect caption(in_form(f->Primary_Title).topLeft(), f->Primary_Title->sizeHint());
            EXPECT_TRUE(f->rect().contains(caption));
            for (const QWidget* w : f->Title_Panel->findChildren<QWidget*>()) {
                // The two titles are left out because the caption rectangle is taken from the
                // first and the rule concerns the buttons and other widgets around them.
                if (!w->isVisible() || w == f->Primary_Title || w == f->Secondary_Title) continue;
                EXPECT_FALSE(in_form(w).intersects(caption)) << w->objectName().toStdString() << " over the caption";
                EXPECT_TRUE(f->rect().contains(in_form(w))) << w->objectName().toStdString();
            }
            int lists = 0;
            for (const TElPageControl* pc : f->findChildren<TElPageControl*>()) {
                // Only lists that are on screen count. Page controls inside tabs not yet chosen
                // are skipped, as are those with their tabs elsewhere than on the left.
                if (!pc->isVisible() || !pc->Tabs_On_Left() || !pc->tabBar()->isVisible()) continue;
                ++lists;
                const QTabBar* bar = pc->tabBar();
                EXPECT_FALSE(pc->Scroll_Buttons_Shown());
                for (int i = 0; i < bar->count(); ++i)
                    if (bar->isTabVisible(i))
                        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
                EXPECT_TRUE(f->rect().contains(in_form(bar)));
            }
            // At least one list must have been looked at, or the checks in the loop would have
            // passed without testing anything.
            EXPECT_GT(lists, 0);
            // Removes this round's window so that the next round again finds exactly one launcher.
            delete f;
        }
}

// The first launcher of a user (no size stored yet) is as large as its option pages ask and
// opens centred on the main window, not at a small default size in a corner.
TEST_F(Launch_Form, FirstOpeningShowsItsPagesCentredOnTheMainWindow)
{
    // The test is about a user without a stored size; a width left over in the settings would make
    // it check something else.
    ASSERT_EQ(Read_Opt_Int("SYS", "LAUNCHER_WIDTH", 0), 0);
    QWidget main;
    const QRect area = Available_Screen_Area(&main);
    // Placed off the screen's centre on purpose. The margins are 20 left and 40 right, 10 above
    // and 30 below, so the window's centre lies 10 pixels left of and 10 above the centre of the
    // screen area. A launcher centred on the screen instead would be off by 20 in the sum below
    // and fail.
    main.setGeometry(area.left() + 20, area.top() + 10, area.width() - 60, area.height() - 40);
    main.show();
    QWidget* const before = Main_Window();
    Set_Main_Window(&main);
    TLaunch_Form* f = Open_Launcher();
    // Put back at once, before any assertion can leave the test, because the main window used here
    // is a local that ends with it.
    Set_Main_Window(before);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    const QWidget* pages = f->Base_Form_Panel;
    // The wish of the pages is capped at the screen area less 40 by 80 pixels, so a small screen
    // does not make the test ask for more than fits.
    const QSize wanted = pages->layout()->sizeHint().boundedTo(area.size() - QSize(40, 80));
    EXPECT_GE(pages->width(), wanted.width());
    EXPECT_GE(pages->height(), wanted.height());
    EXPECT_TRUE(area.contains(f->frameGeometry()));
    const QPoint off = f->frameGeometry().center() - main.frameGeometry().center();
    // One pixel is allowed because the centre of a rectangle is rounded to whole pixels when its
    // width or height is even.
    EXPECT_LE(off.manhattanLength(), 1) << off.x() << "," << off.y();
}

// Viewing the menu settings writes nothing into the project and opens the program's own viewer.
TEST_F(Launch_Form, ViewedMenuSettingsLiveInThePrivateTemporaryFolder)
{
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    std::vector<std::string> shown;
    const auto saved = Show_Text_File_Editor;
    Show_Text_File_Editor = [&](const std::string& file) { shown.push_back(file); };
    f->Toggle(TLaunch_Form::ts_View);
    Show_Text_File_Editor = saved;
    ASSERT_EQ(shown.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the path begins with the temporary folder.
    EXPECT_EQ(shown[0].rfind(Program_Temp_Folder(), 0), 0u) << shown[0];
    EXPECT_NE(Read_Bytes(shown[0]).find("EXECUTE: XYZ2GRID_CMD"), std::string::npos);
    EXPECT_FALSE(File_Exists(project_folder + "Unnamed.VnMnu"));
    // The working directory is checked too, since a file name without a folder would end up there
    // and not in the project.
    EXPECT_FALSE(File_Exists(std::filesystem::current_path().string() + "/Unnamed.VnMnu"));
}

TEST_F(Launch_Form, CloseAfterProcessAndAbortedRuns)
{
    // Close_After_Process closes the window after the run.
    Install_Stub(static_cast<int>(Flyout_Command), TStub_End::Succeeds);
    TLaunch_Request r;
    r.Command = Flyout_Command;
    r.Close_After_Process = true;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    f->Master_Frame->Mother_Frame->Continue_Button->click();
    EXPECT_TRUE(f->OK);
    QApplication::processEvents();
    EXPECT_TRUE(Open_Launchers().empty());

    // A run the user aborted counts as failed and says so once.
    TCommand_Registry reg = Program_Declarations();
    TCommand_Row row;
    row.Commands = {static_cast<int>(Flyout_Command)};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        Request_Global_Abort();
        // The body reports success although the abort was requested. The false result checked
        // below can thus come only from the abort.
        return true;
    };
    reg.Register(std::move(row));
    Set_Command_Registry(std::move(reg));
    r.Close_After_Process = false;
    messages->Messages.clear();
    ASSERT_TRUE(Open_Launch_Form(r));
    f = Open_Launchers().at(0);
    f->Master_Frame->Mother_Frame->Continue_Button->click();
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(Log_Count("Operation cancelled by user."), 1);
    EXPECT_EQ(std::count(messages->Messages.begin(), messages->Messages.end(), "Operation Cancelled by User."), 1);
    // The request is a program-wide flag. The launcher must clear it after the run, or the next
    // command would start out already aborted.
    EXPECT_FALSE(Global_Abort_Requested());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Launch_Form, PlaylistOnlyCommandAndCommandsWithoutMenuSettings)
{
    // 731 runs from playlists only: no Playlist button, and Continue adds the item and closes.
    TPlaylist_Frame page(nullptr);
    Install_Main_Playlist_Page(&page);
    TPlaylist_Items& playlist = page.Items();
    TLaunch_Request r;
    r.Command = 731;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    EXPECT_TRUE(f->Playlist_Button->isHidden());
    // Armed before the click, because Continue opens the item-title dialog and does not return
    // until it is answered.
    Accept_Next_Dialog();
    f->Master_Frame->Mother_Frame->Continue_Button->click();
    EXPECT_EQ(playlist.Count(), 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Open_Launchers().empty());

    // Without the catalogue's Kvcl_Able flag the operations are hidden.
    ASSERT_FALSE(Command_Kvcl_Able(1));
    r.Command = 1;
    ASSERT_TRUE(Open_Launch_Form(r));
    f = Open_Launchers().at(0);
    for (QToolButton* b : {f->Settings_Button, f->Add_To_Favorites_Button, f->Example_Button, f->Video_Button,
                           f->Clear_Button, f->Playlist_Button})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
}

TEST_F(Launch_Form, HistoryPanelIsBorrowedForTheRunAndPutBack)
{
    QMainWindow main_window;
    auto* dock = new QDockWidget(&main_window);
    auto* history = new THistory_Frame(dock);
    history->History_Writer = [](const std::string&) {};
    dock->setWidget(history);
    main_window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    // The trailing blanks are part of the test: the title must come back exactly, not rebuilt from
    // its words.
    dock->setWindowTitle("Execution History   ");
    Set_Current_Logger(history);
    QWidget* during = nullptr;
    std::string title_during;
    TCommand_Registry reg = Program_Declarations();
    TCommand_Row row;
    row.Commands = {static_cast<int>(Flyout_Command)};
    // Parent and title are recorded inside the body because the panel is in the launcher only
    // while the row runs. The body refers to locals of this test, so the row may run only within
    // it.
    row.Body = [&](TMaster_Compiler&, TCommand_Context&) {
        during = dock->parentWidget();
        title_during = dock->windowTitle().toStdString();
        return true;
    };
    reg.Register(std::move(row));
    Set_Command_Registry(std::move(reg));
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    f->Master_Frame->Mother_Frame->Continue_Button->click();
    // The logger is switched back while the history frame still exists; the frame dies with the
    // local main window.
    Set_Current_Logger(&log);
    EXPECT_EQ(during, f->Dock_Site);
    EXPECT_EQ(title_during, "Processing (Execution History) ...");
    EXPECT_EQ(dock->parentWidget(), &main_window);
    EXPECT_EQ(main_window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(dock->windowTitle(), "Execution History   ");
    EXPECT_TRUE(f->Status_Panel->isHidden());
    bool logged = false;
    for (const std::string& l : history->Lines()) logged = logged || l.find("Executing XYZ2GRID_CMD") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Launch_Form, DropWithoutAViewerSaysWhereFilesGo)
{
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    // The file really exists, so the message below concerns the missing viewer and not a missing
    // file.
    Write_Bytes(project_folder + "dropped.Vn2D", "x");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(project_folder + "dropped.Vn2D"))});
    messages->Messages.clear();
    f->Files_Dropped(f->PC1->geometry().center(), &data);
    ASSERT_EQ(messages->Messages.size(), 1u);
    EXPECT_EQ(messages->Messages[0], "Drop native files onto the displayed viewer.");
}

TEST_F(Launch_Form, CloseQueryAsksTheOutputFramesAndCtrlDigitPicksAPage)
{
    TLaunch_Request r;
    r.Command = Flyout_Command;
    ASSERT_TRUE(Open_Launch_Form(r));
    TLaunch_Form* f = Open_Launchers().at(0);
    std::vector<TFake_Output_Frame*> frames;
    // The refusing frame comes first: it is frames[0] on page 1, and the agreeing one is frames[1]
    // on page 2, behind the menu page 0.
    for (bool agrees : {false, true}) {
        auto* page = new QWidget;
        frames.push_back(new TFake_Output_Frame(page, agrees));
        f->PC1->addTab(page, agrees ? "Agrees" : "Refuses");
    }
    ASSERT_EQ(f->PC1->count(), 3);

    // The digit counts from one and the pages from zero: Ctrl+2 selects index 1. Ctrl+9 would mean
    // index 8, which does not exist among three pages, so the current page stays, yet the key is
    // still taken as handled.
    QKeyEvent ctrl_2(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier);
    QApplication::sendEvent(f, &ctrl_2);
    EXPECT_EQ(f->PC1->currentIndex(), 1);
    QKeyEvent ctrl_9(QEvent::KeyPress, Qt::Key_9, Qt::ControlModifier);
    QApplication::sendEvent(f, &ctrl_9);
    EXPECT_EQ(f->PC1->currentIndex(), 1);
    EXPECT_TRUE(ctrl_9.isAccepted());
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(f, &plain);
    // A key without Ctrl goes to the frame on the active page. That is still page 1, hence
    // frames[0].
    EXPECT_EQ(frames[0]->keys, 1);

    // Asked from the last page to the first; the refusing one keeps the window open.
    messages->Messages.clear();
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(frames[0]->asked, 1);
    // Each frame clears the show-all option and answers for itself alone, so the launcher has to
    // put the question to both. One agrees and one refuses, which gives the 1 in the message.
    EXPECT_EQ(frames[1]->asked, 1);
    ASSERT_EQ(messages->Messages.size(), 1u);
    EXPECT_EQ(messages->Messages[0], "Form close canceled, 1 frames still open.");

    // Cancel skips the output frames.
    f->Cancel_Button_Pressed = true;
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(frames[0]->asked, 1);
}

TEST_F(Launch_Form, ARunsViewerIsAnOutputPageAndARePlotDrawsItThereAgain)
{
    // Copied before the viewer is installed and the border service replaced, so that the last line
    // of the test can restore the services the other tests rely on.
    const TOutput_Services saved = Output_Services();
    Install_2D_Viewer();
    Output_Services().Embellish_Border_Only = [](Zb2D_Object&, int) { return true; };
    for (const char* key : {"OUTPUT_2D_DISPLAY", "OUTPUT_2D_SAVE", "OUTPUT_2D_AUTOMATIC"})
        Write_Opt_Bool(nullptr, "XYZ2GRID", key, true);
    Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_NEW_WINDOW", false);
    TCommand_Registry reg = Program_Declarations();
    TCommand_Row row;
    row.Commands = {static_cast<int>(Flyout_Command)};
    row.Outputs = {1};
    // Draws a single line, enough for the bitmap to hold some pixels that are not white while most
    // of it stays empty.
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TZbObjectFactory::Save_Line(Run.Zb2D.get(), 0, LType{psSolid, 3, 0, 0}, 0, 0, 1000, 500, true);
        return true;
    };
    reg.Register(std::move(row));
    Set_Command_Registry(std::move(reg));
    TLaunch_Form* f = Open_Launcher();
    ASSERT_NE(f, nullptr);
    f->resize(1000, 800);

    f->Master_Frame->Mother_Frame->Continue_Button->click();
    EXPECT_TRUE(f->OK) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(f->PC1->count(), 2) << ::testing::PrintToString(log.Lines);
    auto* viewer = f->PC1->widget(1)->findChild<TZb2DFrm*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(f->PC1->Form_On_Page(1), viewer);
    EXPECT_FALSE(viewer->isWindow());
    EXPECT_TRUE(Floating_Viewers().empty());
    EXPECT_EQ(f->PC1->currentIndex(), 1);
    EXPECT_EQ(f->PC1->tabText(1), "XYZ2GRID_1.Vn2D");
    EXPECT_EQ(static_cast<TElTabSheet*>(f->PC1->widget(1))->ImageIndex(), 91);
    QWidget* close_button = f->PC1->tabBar()->tabButton(1, QTabBar::RightSide);
    ASSERT_NE(close_button, nullptr);
    EXPECT_TRUE(close_button->isVisible() && close_button->isEnabled());
    EXPECT_FALSE(f->Clear_Button->isHidden());
    EXPECT_TRUE(f->isVisible());
    // A reference to the viewer's own bitmap, not a copy. The red fill below changes what the
    // viewer holds, and the later checks see what the re-plot made of it.
    QImage& bitmap = viewer->ZbFrame->Bitmap();
    EXPECT_GT(Drawn_Pixels(bitmap), 0);

    // A re-plot posted to the launcher draws the diagram again on the same page.
    bitmap.fill(Qt::red);
    // Qt takes ownership of a posted event and deletes it after delivery, so it must come from the
    // heap. It is delivered only in the processEvents call that follows.
    QApplication::postEvent(f, new QEvent(RePlot_Event_Type));
    QApplication::processEvents();
    EXPECT_EQ(bitmap.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GT(Drawn_Pixels(bitmap), 0);
    EXPECT_LT(Drawn_Pixels(bitmap), bitmap.width() * bitmap.height() / 2);
    EXPECT_EQ(f->PC1->count(), 2);
    EXPECT_EQ(f->PC1->Form_On_Page(1), viewer);

    // A second run adds its own page; the first stays as it was.
    f->Master_Frame->Mother_Frame->Continue_Button->click();
    ASSERT_EQ(f->PC1->count(), 3);
    EXPECT_EQ(f->PC1->tabText(2), "XYZ2GRID_2.Vn2D");
    EXPECT_EQ(f->PC1->Form_On_Page(1), viewer);
    EXPECT_TRUE(Floating_Viewers().empty());

    // Asked for a window of its own, the viewer floats.
    Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_NEW_WINDOW", true);
    f->Master_Frame->Mother_Frame->Continue_Button->click();
    EXPECT_EQ(f->PC1->count(), 3);
    EXPECT_EQ(Floating_Viewers().size(), 1u);
    // A floating viewer is no launcher, so TearDown does not reach it and the test deletes it
    // itself.
    for (TZb2DFrm* v : Floating_Viewers()) delete v;
    Register_Output_Services(saved);
}

TEST_F(Launch_Form, PagesPulledOffTheirRowFloatOrDockElsewhereButNotOntoTheirOwnRow)
{
    TLaunch_Form* f = Open_Launcher();
    TLaunch_Form* g = Open_Launcher();
    ASSERT_TRUE(f && g && f != g);
    auto* form = new QWidget;
    form->setWindowTitle("Fake viewer");
    form->setProperty("Tag", 91);
    auto* frame = new TFake_Output_Frame(form, true);
    ASSERT_TRUE(Dock_Output_Form(f->PC1, form)) << "installed by Install_Commands_UI";
    ASSERT_EQ(f->PC1->count(), 2);
    EXPECT_EQ(f->PC1->tabText(1), "Fake viewer");
    EXPECT_EQ(f->PC1->Form_On_Page(1), form);
    // Without a page control the form is refused, and the steps below still find it on its page.
    EXPECT_FALSE(Dock_Output_Form(nullptr, form));

    // Dropped onto its own row it stays where it is. (A drop goes where the drag entered.)
    const auto drop_on = [&](TLaunch_Form* target) {
        std::unique_ptr<QMimeData> data(TOutput_Page_Control::Form_Drag_Data(form));
        const QPoint at = target->PC1->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->PC1, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->PC1, &drop);
        QApplication::processEvents();
        return drop.isAccepted();
    };
    EXPECT_TRUE(drop_on(f));
    EXPECT_EQ(f->PC1->count(), 2);
    EXPECT_EQ(f->PC1->Form_On_Page(1), form);

    // Another launcher takes it in; its old page goes.
    EXPECT_TRUE(drop_on(g));
    EXPECT_EQ(f->PC1->count(), 1);
    // The launcher has lost its only output page, so the button that clears outputs is hidden
    // again.
    EXPECT_TRUE(f->Clear_Button->isHidden());
    ASSERT_EQ(g->PC1->count(), 2);
    EXPECT_EQ(g->PC1->Form_On_Page(1), form);
    EXPECT_EQ(g->PC1->tabText(1), "Fake viewer");
    EXPECT_EQ(g->PC1->currentIndex(), 1);

    // Dragged along the row nothing happens; pulled off it the form floats and its page goes.
    QTabBar* bar = g->PC1->tabBar();
    const QPoint start = bar->tabRect(1).center();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Two pixels sideways stay inside the tab row, so this is no pull, and the release ends the
    // attempt with both pages in place.
    mouse(QEvent::MouseMove, start + QPoint(2, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, start + QPoint(2, 0), Qt::NoButton);
    EXPECT_EQ(g->PC1->count(), 2);
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The target lies 60 pixels below the lower edge of the row while the button is still held.
    // Leaving the row in this direction is what pulls the page off.
    mouse(QEvent::MouseMove, QPoint(start.x(), bar->height() + 60), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(g->PC1->count(), 1);
    EXPECT_TRUE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    // The frame still sits in the same form: the form itself was moved out, not replaced by a new
    // one.
    EXPECT_EQ(frame->parentWidget(), form);
    // A floating form is a drag the pages accept; files go on to the window's own drop.
    EXPECT_TRUE(drop_on(f));
    EXPECT_EQ(f->PC1->Form_On_Page(1), form);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(project_folder + "x.Vn2D"))});
    const QPoint at = f->PC1->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // The same page control receives a drag of files here. It passes them on to the launcher,
    // whose answer is the message for a window without a viewer, and no page is added.
    QApplication::sendEvent(f->PC1, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    messages->Messages.clear();
    QApplication::sendEvent(f->PC1, &drop);
    EXPECT_EQ(messages->Messages, std::vector<std::string>{"Drop native files onto the displayed viewer."});
    EXPECT_EQ(f->PC1->count(), 2);

    // Its close button asks the frame and takes the page away.
    f->PC1ClosePageQuery(1);
    QApplication::processEvents();
    EXPECT_EQ(frame->asked, 1);
    EXPECT_EQ(frame->closed, 1);
    EXPECT_EQ(f->PC1->count(), 1);
}

TEST_F(Launch_Form, DeleteDeletesTheSelectionOfTheFocusedEditElseItIsADeleteKeyForThePage)
{
    TLaunch_Form* f = Open_Launcher();
    ASSERT_NE(f, nullptr);
    auto* edit = new QLineEdit("abcdef", f->Menu_Page);
    edit->show();
    auto* page = new QWidget;
    auto* frame = new TFake_Output_Frame(page, true);
    f->PC1->addTab(page, "Output");
    // Qt gives the keyboard focus only within the active window, so without this the focus
    // assertion below could fail.
    QApplication::setActiveWindow(f);

    f->PC1->setCurrentIndex(0);
    edit->setFocus();
    // Selects two characters from position 1, the "bc" of "abcdef", so deleting the selection
    // leaves "adef".
    edit->setSelection(1, 2);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    f->EditDeleteLf->trigger();
    EXPECT_EQ(edit->text(), "adef");
    EXPECT_EQ(frame->keys, 0);

    // Nothing selected, or no edit focused: a Delete key for the frame on the active page.
    f->PC1->setCurrentWidget(page);
    f->EditDeleteLf->trigger();
    EXPECT_EQ(frame->keys, 1);
    EXPECT_EQ(frame->last_key, Qt::Key_Delete);
    EXPECT_EQ(f->EditDeleteLf->shortcut(), QKeySequence(Qt::Key_Delete));
    // Keys let go reach the same frame.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f, &up);
    EXPECT_EQ(frame->keys_up, 1);
}

TEST_F(Launch_Form, ClosingStopsTheIndexMapsRedrawingBeforeTheOptionsGo)
{
    TLaunch_Form* f = Open_Launcher();
    ASSERT_NE(f, nullptr);
    TFake_Index_Map map;
    // Adds the local map to the frames of the options window, where the launcher finds the index
    // maps it has to stop.
    f->Master_Frame->Mother_Frame->Window.Frames.emplace_back(&map);
    // Starts as true so that the test also fails if the options window is not destroyed at all.
    // The callback stores the flag as it stands at the moment of destruction, and no events are
    // processed after close, so the destruction has to happen within the close call itself.
    bool redrawing_when_freed = true;
    QObject::connect(f->Master_Frame, &QObject::destroyed, [&] { redrawing_when_freed = map.resize_enabled; });
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(redrawing_when_freed);
    EXPECT_FALSE(map.resize_enabled);
}

}  // namespace
