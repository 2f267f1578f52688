// The playlist page offscreen over a small list: the check list follows the model, the edit
// operations change the model, cut, copy and paste go through the clipboard's item stream, a
// list saved and loaded again comes back the same, the "Replace versus Append" window, the
// close queries, and Process running stub rows of the command registry.

#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "commands/Command_Registry.h"
#include "commands/Launch_Command.h"
#include "commands/Menu_Drag.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Report_Text.h"
#include "commands/Help_Hub.h"
#include "commands/Import_Item_Editor.h"
#include "commands/ui/Cmd_Script_Form.h"
#include "commands/ui/Help_Menus.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Playlist_Frame.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "commands/ui/Recent_Files_Form.h"
#include "commands/ui/Undocked_Form.h"
#include "commands/ui/Playlist_Title_Editor.h"
#include "commands/ui/Replace_Versus_Append_Form.h"
#include "core/Alerter.h"
#include "core/Cancellation.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"
#include "settings/ui/RePlot_Event.h"
#include "settings/ui/Text_Editor_Frame.h"
#include "tests/commands/Output_Test_Env.h"
#include "tests/common/When_Shown.h"
#include "tests/common/Program_Declarations.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QDropEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test gets a fresh frame over its own command registry. Tests act on the frame as a user
// would, then compare the model, the list box, panel_caption and ran with what they expect.
class Playlist_Frame : public Output_Env {
protected:
    void SetUp() override
    {
        // The base environment goes up before the registry and the frame and comes down after
        // them, so the frame spends its whole life inside it.
        Output_Env::SetUp();
        // The call hands back the registry that was installed before. TearDown reinstalls it, so
        // rows that a test registers do not reach the next test.
        saved_registry = Set_Command_Registry(Program_Declarations());
        frame = std::make_unique<TPlaylist_Frame>();
        // The hook captures the fixture, which is sound because TearDown destroys the frame while
        // the fixture's members still exist.
        frame->Set_Panel_Caption = [this](const std::string& c) { panel_caption = c; };
        // With the clock standing still at 1000.0 an item takes no measurable time, so the speed
        // of the machine cannot change what a run logs.
        frame->Runner().Clock = [] { return 1000.0; };
    }
    void TearDown() override
    {
        // The frame goes first, while the registry it worked with is still installed.
        frame.reset();
        Set_Command_Registry(std::move(saved_registry));
        // The clipboard belongs to the process, not to the frame: items copied in one test would
        // still be there to paste in the next.
        QGuiApplication::clipboard()->clear();
        Output_Env::TearDown();
    }
    TPlaylist_Items& Items() { return frame->Items(); }
    // The title is passed for both text arguments and the item gets no content lines. Items that
    // need content call Add_Ingredient_To_List themselves.
    void Add(int Command, const std::string& Title, bool Checked = true)
    {
        Items().Add_Ingredient_To_List(static_cast<std::uint32_t>(Command), Title, Title, Checked,
                                       std::vector<std::string>{});
    }
    // Four items: a header, two commands and a report-text line.
    void Small_List()
    {
        // Of the four items "Contour" alone is unchecked, which lets tests tell a check state that
        // was carried along from the default. The header has row 0, so the commands are in rows 1
        // and 2.
        Add(158, "01 Header");
        Add(57, "Grid");
        Add(95, "Contour", false);
        Items().Add_Ingredient_To_List(1095, "Report line", "Report line", true,
                                       Report_Text_Lines({"Report line"}, false, false));
        // Starts the test with an unmodified list, so that a later Has_Unsaved_Changes() speaks of
        // the test's own action and not of this filling.
        Items().Clear_Modified();
    }
    // Reads the captions from the model, while Shown() reads the texts from the list box.
    // Comparing the two shows that the display has followed the model.
    std::vector<std::string> Captions()
    {
        std::vector<std::string> c;
        for (int i = 0; i < Items().Count(); ++i) c.push_back(Items().Entry(i).Caption);
        return c;
    }
    std::vector<std::string> Shown()
    {
        std::vector<std::string> c;
        for (int i = 0; i < frame->List_Box->count(); ++i) c.push_back(frame->List_Box->item(i)->text().toStdString());
        return c;
    }
    // Replaces the whole selection. The first row given, not the lowest, becomes the current one;
    // an empty list clears the selection and leaves the current row where it was.
    void Select(std::initializer_list<int> Rows)
    {
        frame->List_Box->clearSelection();
        // The rows must exist, since item() returns null for a row outside the list.
        for (int r : Rows) frame->List_Box->item(r)->setSelected(true);
        // NoUpdate moves the current row alone. The default call would also change the selection
        // and could drop rows that were just selected.
        if (Rows.size() > 0) frame->List_Box->setCurrentRow(*Rows.begin(), QItemSelectionModel::NoUpdate);
    }
    std::string Group_Title() const { return frame->Ingredients_Group->title().toStdString(); }
    // Registers a body that does no work: it notes its command number in ran and returns Result,
    // which the run takes as the success or failure of the item.
    void Stub(int Command, bool Result)
    {
        TCommand_Row row;
        row.Commands = {Command};
        // Command and Result are captured by value because the body runs long after Stub() has
        // returned.
        row.Body = [this, Command, Result](TMaster_Compiler&, TCommand_Context&) {
            ran.push_back(Command);
            return Result;
        };
        Command_Registry().Register(std::move(row));
    }

    // Holds the registry that was installed before SetUp, until TearDown puts it back.
    TCommand_Registry saved_registry;
    std::unique_ptr<TPlaylist_Frame> frame;
    // The caption the frame passed last to Set_Panel_Caption; each call overwrites the one before.
    std::string panel_caption;
    // Numbers of the stubbed commands in the order they ran. Tests with several runs clear it or
    // count on it growing.
    std::vector<int> ran;
};

// Follows both directions: model to list box for texts, checks and colours, and list box to model
// for the selection and the check marks.
TEST_F(Playlist_Frame, ShowsTheModelAndWritesChecksBack)
{
    Small_List();
    EXPECT_EQ(Shown(), Captions());
    EXPECT_EQ(Group_Title(), "4 Playlist Items (No Item selected)");
    QListWidget* list = frame->List_Box;
    // A header has no check box; a report-text line is light green.
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(3)->background().color(), QColor(216, 245, 216));

    // Rows count from 0 and the group title from 1, so selecting row 1 reads "Item # 2".
    Select({1});
    EXPECT_EQ(Group_Title(), "4 Playlist Items (Item # 2)");
    EXPECT_TRUE(Items().Entry(1).Selected);
    EXPECT_TRUE(frame->Rename_Action->isEnabled() && frame->Up_Action->isEnabled());
    // Renaming needs a single line, so a second selected line turns the action off and the title
    // changes from a position to a count.
    Select({1, 2});
    EXPECT_EQ(Group_Title(), "4 Playlist Items (2 Items selected)");
    EXPECT_FALSE(frame->Rename_Action->isEnabled());

    // Setting the state on the list item stands for the user's click. The frame has to carry it
    // into the model, and since Small_List() cleared the modified flag, this change is what sets
    // it.
    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Items().Entry(1).Checked);
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
    // A change of the model shows at once.
    Add(57, "Added");
    // No refresh is called in between, so the line can only have come from the frame following the
    // model.
    EXPECT_EQ(Shown().back(), "Added");
    EXPECT_EQ(panel_caption, "Playlist (unnamed)");
}

// The steps build on each other: the list order, the selection and the current line left by one
// operation are the starting point of the next.
TEST_F(Playlist_Frame, EditOperationsChangeTheModel)
{
    Small_List();
    Select({1});
    // "Grid" changes places with "Contour", from row 1 to row 2, and the selection and Current
    // must go along so that the next move takes the same item.
    frame->Move_Down();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"01 Header", "Contour", "Grid", "Report line"}));
    EXPECT_TRUE(Items().Entry(2).Selected);
    EXPECT_EQ(Items().Current, 2);
    // Two steps up take "Grid" from row 2 over row 1 to row 0, past the header: a header has no
    // fixed place at the top.
    frame->Move_Up();
    frame->Move_Up();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Grid", "01 Header", "Contour", "Report line"}));
    frame->Move_Up();  // not beyond the top
    EXPECT_EQ(Items().Current, 0);
    EXPECT_EQ(Shown(), Captions());

    {
        // Out of range and text are asked again; then a good position.
        TScriptedDialogs answers;
        // Each bad entry brings the input box and then the message, so six dialogs come before the
        // good answer. With four items, "0" and "5" lie just outside the range on either side, and
        // "two" is no number.
        for (const char* bad : {"0", "5", "two"}) {
            TDialogAnswer a;
            a.ModalResult = mrOk;
            a.Value = bad;
            answers.Expect(TDialogKind::dkInput, "Move selected item to position (1-4):", a);
            answers.Expect(TDialogKind::dkMessage, "Enter a whole number from 1 through 4.", mrOk);
        }
        TDialogAnswer good;
        good.ModalResult = mrOk;
        // Positions count from 1, so "4" means row 3: "Grid" goes from row 0 to the end and the
        // other three lines each move up by one.
        good.Value = "4";
        answers.Expect(TDialogKind::dkInput, "Move Playlist Item", good);
        frame->Move_To();
        answers.Verify();
    }
    EXPECT_EQ(Captions(), (std::vector<std::string>{"01 Header", "Contour", "Report line", "Grid"}));
    EXPECT_TRUE(Items().Entry(3).Selected);

    // Enable and disable sets around the current line (Report line).
    Select({2});
    // Above unchecks rows 0 and 1 and Below checks row 3. Row 2, the current line, was checked
    // before and must still be so afterwards.
    frame->Set_Checked(TPlaylist_Frame::TRange::Above, false);
    frame->Set_Checked(TPlaylist_Frame::TRange::Below, true);
    std::vector<bool> checks;
    for (int i = 0; i < Items().Count(); ++i) checks.push_back(Items().Entry(i).Checked);
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, true}));
    // Row 1 was left unchecked by the step before, so it is the one that shows whether Entire
    // reached the list box.
    frame->Set_Checked(TPlaylist_Frame::TRange::Entire, true);
    EXPECT_EQ(frame->List_Box->item(1)->checkState(), Qt::Checked);

    // Rename through the title editor.
    When_Shown<TPlaylist_Item_Title_Editor>([](TPlaylist_Item_Title_Editor* e) {
        // The handler has to be in place before Rename() is called, because the editor waits for
        // its user and nothing after that call would run until it is closed.
        e->New_Title->setText("Renamed");
        e->OK_Button->click();
    });
    frame->Rename();
    // A title is kept in three places that must agree: the entry's caption, the item's main
    // parameter and the text of the line.
    EXPECT_EQ(Items().Entry(2).Caption, "Renamed");
    EXPECT_EQ(Items().Ingredients(2)->Main_Parameter, "Renamed");
    EXPECT_EQ(frame->List_Box->item(2)->text(), "Renamed");

    {
        // Delete asks with the caption; No keeps, Yes deletes.
        TScriptedDialogs answers;
        // One selected line is named in the question, several are not. The No applies to row 2,
        // which is still selected from above.
        answers.Expect(TDialogKind::dkMessage, "Delete the Item \"Renamed\"?", mrNo);
        answers.Expect(TDialogKind::dkMessage, "Delete the selected Items?", mrYes);
        frame->Delete_Selected();
        EXPECT_EQ(Items().Count(), 4);
        // Rows 0 and 3 are not neighbours: once row 0 is gone, "Grid" stands in row 2. The
        // deletion must allow for that shift, or the wrong line would go.
        Select({0, 3});
        frame->Delete_Selected();
        answers.Verify();
    }
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Contour", "Renamed"}));
    EXPECT_EQ(Group_Title(), "2 Playlist Items (No Item selected)");
}

// Follows the item count through the pastes, 4 to 6 to 8 to 10, then to 9 by the cut. Command
// numbers identify the items because pasted copies get other titles.
TEST_F(Playlist_Frame, CutCopyAndPasteGoThroughTheClipboardItemStream)
{
    Small_List();
    Select({1, 2});
    frame->Copy_Selected();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    // An assertion that ends the test, as every paste below depends on this clipboard format being
    // there.
    ASSERT_TRUE(clip && clip->hasFormat("CF_PLAY_LIST_ITEM"));
    EXPECT_TRUE(frame->Paste_Action->isEnabled());

    // With the last line selected the copies go to the end, with their own titles.
    Select({3});
    // Row 3 is the last line, so the two copies take rows 4 and 5 instead of going in before it.
    frame->Paste();
    EXPECT_EQ(Items().Count(), 6);
    EXPECT_EQ(Items().Ingredients(4)->Command, 57u);
    EXPECT_EQ(Items().Ingredients(5)->Command, 95u);
    // The copied "Contour" was unchecked, so its check state must have travelled in the stream.
    EXPECT_FALSE(Items().Entry(5).Checked);
    // The original "Grid" is still in the list, so the copy has to come in under a different
    // title.
    EXPECT_NE(Items().Entry(4).Caption, "Grid");
    // Before the first selected line otherwise.
    Select({1});
    // The copies take rows 1 and 2 and push the original "Grid" from row 1 to row 3, which is why
    // command 57 is found at both 1 and 3.
    frame->Paste();
    EXPECT_EQ(Items().Count(), 8);
    EXPECT_EQ(Items().Ingredients(1)->Command, 57u);
    EXPECT_EQ(Items().Ingredients(3)->Command, 57u);
    // With nothing selected: appended.
    Select({});
    frame->Paste();
    EXPECT_EQ(Items().Ingredients(Items().Count() - 1)->Command, 95u);
    EXPECT_EQ(Shown(), Captions());

    {
        TScriptedDialogs answers;
        // A cut removes items, so it asks first, as deleting does; copying above asked nothing.
        answers.Expect(TDialogKind::dkMessage, "Cut the Item \"01 Header\"?", mrYes);
        Select({0});
        frame->Cut_Selected();
        answers.Verify();
    }
    EXPECT_EQ(Items().Count(), 9);
    // Row 0 now holds the first copy of "Grid", which was pasted right behind the header.
    EXPECT_NE(Items().Ingredients(0)->Command, 158u);
    Select({});
    frame->Paste();
    // The cut has replaced the two copied items on the clipboard, so this paste brings the header
    // back, now at the end.
    EXPECT_EQ(Items().Ingredients(Items().Count() - 1)->Command, 158u);
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
}

// The target row is counted before the dragged lines are taken out, so the place of insertion has
// to be corrected for each dragged line that stood above it.
TEST_F(Playlist_Frame, DraggedLinesLandInOrderBeforeTheTarget)
{
    // All six items have the same command, so the titles alone tell them apart.
    for (const char* t : {"A", "B", "C", "D", "E", "F"}) Add(57, t);
    Select({0, 2, 3});
    // A, C and D leave B, E and F behind. All three stood above the target, so they go in at 5 - 3
    // = 2, in their old order, just before F.
    frame->Drop_Selected_At(5);  // onto F
    EXPECT_EQ(Captions(), (std::vector<std::string>{"B", "E", "A", "C", "D", "F"}));
    EXPECT_EQ(Shown(), Captions());
    Select({1, 5});
    // E and F are selected here; -1 means no target line, and both go behind the remaining B, A, C
    // and D.
    frame->Drop_Selected_At(-1);  // beyond the last line
    EXPECT_EQ(Captions(), (std::vector<std::string>{"B", "A", "C", "D", "E", "F"}));
    Select({4});
    // A drag upwards needs no correction, since no dragged line stands above row 0.
    frame->Drop_Selected_At(0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"E", "B", "A", "C", "D", "F"}));
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
}

// One file goes through saving, New, and opening over an empty, a modified and an unmodified list.
// Captions and check states are compared with those noted right after saving.
TEST_F(Playlist_Frame, SavedListLoadsBackTheSame)
{
    Small_List();
    Items().Mark_Modified();
    const std::string file = project_folder + "Survey.VnPlaylist";
    {
        TScriptedDialogs answers;
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = file;
        answers.Expect(TDialogKind::dkSaveFile, "", chosen);
        // The list has no file name yet, so File_Save() has to ask for one through the save
        // dialog; the scripted answer supplies the path.
        EXPECT_TRUE(frame->File_Save());
        answers.Verify();
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    // The chosen file is also kept in the options, with its full path, while the panel caption
    // shows the bare name without folder or extension.
    EXPECT_EQ(Read_Opt_Filename("KVCL", "FILE_NAME", ""), file);
    EXPECT_EQ(panel_caption, "Playlist (Survey)");
    EXPECT_FALSE(Items().Has_Unsaved_Changes());
    const std::vector<std::string> saved = Captions();

    // New over an unmodified list asks nothing.
    frame->File_New();
    EXPECT_EQ(Items().Count(), 0);
    // isHidden() is used because the frame itself is not shown in this test: isVisible() would be
    // false for every child, whether the frame had hidden it or not.
    EXPECT_TRUE(frame->Process_Button->isHidden());
    // The list is empty now, so opening a file does not ask whether to replace or append.
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Captions(), saved);
    EXPECT_EQ(Shown(), saved);
    EXPECT_FALSE(Items().Entry(2).Checked);
    EXPECT_EQ(Items().Playlist_File_Name, file);
    EXPECT_FALSE(Items().Has_Unsaved_Changes());

    // Opening over a list asks Replace versus Append: Append doubles the list.
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Append_Button->click(); });
    // Four items and the same four appended make 8. The list no longer matches its file, so it
    // counts as modified although nothing was edited by hand.
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Items().Count(), 8);
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
    // Cancel keeps the list; Replace over an unmodified list empties it first.
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Cancel_Button->click(); });
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Items().Count(), 8);
    // Appending left the list modified. The flag is cleared here to reach the unmodified case, in
    // which the loaded items simply take the place of all 8.
    Items().Clear_Modified();
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Replace_Button->click(); });
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Captions(), saved);
}

// The close query returns whether closing may go on. Cancel stops it, and No lets it go on while
// the list stays as it is, still modified.
TEST_F(Playlist_Frame, CloseQueryOffersToSaveAnUnnamedList)
{
    Small_List();
    EXPECT_TRUE(frame->FrmCloseQuery());  // unmodified: nothing asked
    Items().Mark_Modified();
    // Saving automatically needs a file name. This list has none, so the question comes in spite
    // of the check box.
    frame->AutoSave->setChecked(true);
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "unnamed Playlist", mrCancel);
        answers.Expect(TDialogKind::dkMessage, "unnamed Playlist", mrNo);
        // The answers are used in the order they were scripted: Cancel gives false here and No
        // gives true in the next call.
        EXPECT_FALSE(frame->FrmCloseQuery());
        EXPECT_TRUE(frame->FrmCloseQuery());
        answers.Verify();
    }
    // False is passed as the default, so a true result shows that the check box was really stored
    // in the options.
    EXPECT_TRUE(Read_Opt_Bool("SYS", "PLAYLIST_AUTOSAVE", false));
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Save current Playlist?", mrCancel);
        // New asks in other words than the close query. After Cancel it must not have emptied the
        // list.
        frame->File_New();
        answers.Verify();
    }
    EXPECT_EQ(Items().Count(), 4);
}

// Two runs over the same list: one in which the second command fails, and one with only the
// succeeding command checked.
TEST_F(Playlist_Frame, ProcessRunsRegisteredRowsAndShowsTheResult)
{
    Stub(57, true);
    Stub(95, false);
    Small_List();
    Items().Entry(2).Checked = true;
    // The report line has no stub here, so it is left out of the run.
    Items().Entry(3).Checked = false;
    // The entries were changed directly in the model, so the list box is brought up to date before
    // the run starts.
    frame->Refresh_List();
    frame->Process_Button->click();
    // Command 95 returns false and is still noted after 57. The header, though checked, adds
    // nothing to ran.
    EXPECT_EQ(ran, (std::vector<int>{57, 95}));
    EXPECT_FALSE(frame->Last_Result.Succeeded());
    ASSERT_EQ(frame->Last_Result.Failed_Items.size(), 1u);
    // Item numbers count from 1, have two digits and include the header: "Contour" in row 2 is
    // item 03.
    EXPECT_NE(frame->Last_Result.Failed_Items[0].find("Playlist Item 03"), std::string::npos);
    // A run with a failed item must not log its completion. This has to be checked before the
    // second run, which does log it.
    EXPECT_FALSE(Logged("Playlist completed."));
    // Idle again: Process offered, Cancel hidden, error handling enabled.
    EXPECT_FALSE(frame->Process_Button->isHidden());
    EXPECT_TRUE(frame->Cancel_Button->isHidden());
    EXPECT_TRUE(frame->Alert_Behavior_Combo->isEnabled());

    ran.clear();
    Items().Entry(2).Checked = false;
    frame->Refresh_List();
    frame->Process();
    EXPECT_EQ(ran, (std::vector<int>{57}));
    EXPECT_TRUE(frame->Last_Result.Succeeded());
    EXPECT_TRUE(Logged("Playlist completed."));
}

TEST_F(Playlist_Frame, CancelRequestsAndTheCancelAlertStopTheRun)
{
    // Puts the buttons into the state of a running playlist without starting one, so that Cancel
    // can be tried in peace.
    frame->Set_Run_Controls(false);
    EXPECT_FALSE(frame->Cancel_Button->isHidden());
    EXPECT_EQ(frame->Cancel_Button->text(), "Cancel Processing");
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Do you want to cancel the current Playlist processing?", mrNo);
        answers.Expect(TDialogKind::dkMessage, "Do you want to cancel the current Playlist processing?", mrYes);
        // This click is answered with No and must change nothing: no flag is set and the button
        // keeps its text. The second click gets the Yes.
        frame->Cancel_Clicked();
        EXPECT_FALSE(frame->Runner().Playlist_Cancel_Requested);
        EXPECT_EQ(frame->Cancel_Button->text(), "Cancel Processing");
        frame->Cancel_Clicked();
        answers.Verify();
    }
    EXPECT_EQ(frame->Cancel_Button->text(), "CANCELLATION REQUESTED ...");
    // A confirmed cancel sets both flags of the runner and the global request, which code that
    // does not know the runner can ask for.
    EXPECT_TRUE(frame->Runner().Playlist_Cancel_Requested && frame->Runner().Abort_Operation);
    EXPECT_TRUE(Global_Abort_Requested());
    frame->Reset_Run_Buttons();
    EXPECT_FALSE(frame->Runner().Playlist_Cancel_Requested || Global_Abort_Requested());

    // This alert comes before the real one, because "CANCEL" sets the very flags that are checked
    // to be clear here.
    Global_Alert->Announce("CANCELLED");  // not the prefix
    EXPECT_FALSE(frame->Runner().Abort_Operation);
    Global_Alert->Announce("CANCEL");
    EXPECT_TRUE(frame->Runner().Abort_Operation && frame->Runner().Playlist_Cancel_Requested);
    // Clears the flags again so that the cancel request does not outlast the test.
    frame->Reset_Run_Buttons();
}

// ---- output pages, double-click, Add menu, edit as text, drops, reports, script window

// A frame on an output page that answers the close query as told.
class TAnswering_Frame : public QWidget, public IFrameEvents {
public:
    explicit TAnswering_Frame(bool Agrees) : fAgrees(Agrees) {}
    void FrmClose() override {}
    // Leaves Opts as it came and keeps a copy, so a test can see which options reached the frame
    // as well as force the answer.
    void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override
    {
        CanClose = fAgrees;
        asked_with = Opts;
        asks.push_back(Opts);
    }
    void FrmActivate() override {}
    void FrmResized() override {}
    void FrmEdit(TEditCommand) override {}
    void FrmKeyPress(QObject*, char&) override {}
    // Notes the key and who handed it on, and leaves the accepted state of the event alone.
    void FrmKeyDown(QObject* Sender, QKeyEvent* Key) override
    {
        keys_down.push_back(Key->key());
        key_sender = Sender;
    }
    void FrmKeyUp(QObject*, QKeyEvent*) override { ++keys_up; }
    // The options of the latest query; asks keeps those of all queries in order.
    TSaveOpts asked_with = 0;
    std::vector<TSaveOpts> asks;
    std::vector<int> keys_down;
    int keys_up = 0;
    // Kept for comparison with an expected object; the frame does not own it.
    QObject* key_sender = nullptr;

private:
    bool fAgrees;
};

// A stand-in for a 2D viewer: counts the re-plot requests it handles.
class TReplot_Counter : public QWidget {
public:
    int replots = 0;

protected:
    // The request ends here: it is counted, accepted and reported as handled. Every other event
    // must go to QWidget, or the widget would lose its normal behaviour.
    bool event(QEvent* Event) override
    {
        if (Event->type() != RePlot_Event_Type) return QWidget::event(Event);
        ++replots;
        Event->accept();
        return true;
    }
};

// Adds a page as a command's output would. The layout makes Content a child of the page, so it
// lives and dies with the page and callers must not delete it. Without Content the page stays
// empty.
QWidget* Add_Output_Page(TPlaylist_Frame& Frame, const char* Caption, QWidget* Content = nullptr)
{
    auto* page = new TElTabSheet(Frame.Page_Control, Caption);
    if (Content) {
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(Content);
    }
    // The selector lists the pages by caption, so it is renewed after each addition.
    Frame.Update_Output_Selector();
    return page;
}

// Takes the selector from no output page through adding, choosing, closing, clearing and
// undocking. The page count goes 3, 2, 3 and 2 again, and each step relies on the pages left by
// the one before.
TEST_F(Playlist_Frame, CompactSelectorFollowsTheOutputPagesAndClosesTheChosenOne)
{
    frame->Compact_View_Checkbox->setChecked(true);
    frame->Apply_View_Options();
    // The instructions page alone is no output, so there is nothing to select or clear yet.
    EXPECT_TRUE(frame->Output_Selector_Panel->isHidden());
    EXPECT_FALSE(frame->Clear_Action->isEnabled());

    auto* grid_viewer = new TReplot_Counter;
    Add_Output_Page(*frame, "Grid", grid_viewer);
    auto* refuses = new TAnswering_Frame(false);
    Add_Output_Page(*frame, "", refuses);
    frame->Update_Actions();
    EXPECT_FALSE(frame->Output_Selector_Panel->isHidden());
    EXPECT_TRUE(frame->Clear_Action->isEnabled());
    // Two output pages and the instructions make three entries, whose numbers match the page
    // numbers.
    ASSERT_EQ(frame->Output_Selector->count(), 3);
    EXPECT_EQ(frame->Output_Selector->itemText(0), "Instructions");
    // The page was added with an empty caption, so the selector names it by its page number.
    EXPECT_EQ(frame->Output_Selector->itemText(2), "Output 2");
    // The tabs themselves are hidden in compact view.
    EXPECT_TRUE(frame->Page_Control->tabBar()->isHidden());

    // Showing a page asks its viewer to draw again.
    frame->Page_Control->setCurrentIndex(0);
    // Delivers the requests posted while the pages were being added and switched. With the counter
    // then set to 0, the next count comes from one page change alone.
    QCoreApplication::sendPostedEvents(frame.get(), RePlot_Event_Type);
    grid_viewer->replots = 0;
    frame->Page_Control->setCurrentIndex(1);
    // The requests are posted to the frame, not to the viewer, so the frame's own queue is what
    // has to be delivered.
    QCoreApplication::sendPostedEvents(frame.get(), RePlot_Event_Type);
    // The page holding the viewer lets the request through to it.
    EXPECT_EQ(grid_viewer->replots, 1);

    // The first entry cannot be closed; choosing the third enables Close, which asks its frame.
    frame->Page_Control->setCurrentIndex(0);
    frame->Update_Output_Selector();
    EXPECT_FALSE(frame->Output_Selector_Close_Button->isEnabled());
    frame->Page_Control->setCurrentIndex(2);
    EXPECT_EQ(frame->Output_Selector->currentIndex(), 2);
    EXPECT_TRUE(frame->Output_Selector_Close_Button->isEnabled());
    frame->Output_Selector_Close_Button->click();
    // The frame on page 2 refused, so the click has closed nothing and all three pages remain.
    EXPECT_EQ(frame->Page_Control->count(), 3);
    EXPECT_EQ(refuses->asked_with, TSaveOpts(soSkipUntitled));

    // Clear closes what agrees and keeps the refusing page; page 0 is shown.
    frame->Clear_Action->trigger();
    ASSERT_EQ(frame->Page_Control->count(), 2);
    // The refusing page has moved from index 2 to 1, as the page before it was closed.
    EXPECT_EQ(frame->Page_Control->widget(1)->findChild<TAnswering_Frame*>(), refuses);
    EXPECT_EQ(frame->Page_Control->currentIndex(), 0);
    EXPECT_FALSE(frame->Output_Selector_Panel->isHidden());

    // Full Screen takes the chosen output into a window of its own.
    Add_Output_Page(*frame, "Map");
    frame->Page_Control->setCurrentIndex(2);
    ASSERT_TRUE(frame->Output_Selector_FullScreen_Button->isEnabled());
    frame->Output_Selector_FullScreen_Button->click();
    // The page was moved out, not copied, so the count falls back from 3 to 2.
    ASSERT_EQ(frame->Page_Control->count(), 2);
    TUndocked_Form* undocked = nullptr;
    // The click returns nothing, so the new window has to be looked for among the top-level
    // widgets of the application.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = dynamic_cast<TUndocked_Form*>(w)) undocked = u;
    ASSERT_NE(undocked, nullptr);
    EXPECT_EQ(undocked->windowTitle(), "Map");
    // The window stands outside the page control now, so the test removes it itself.
    delete undocked;

    // With the tabs shown again the selector goes.
    frame->Compact_View_Checkbox->setChecked(false);
    EXPECT_FALSE(frame->Page_Control->tabBar()->isHidden());
    EXPECT_TRUE(frame->Output_Selector_Panel->isHidden());
}

// The item's command decides what a double-click does: ask for a text, show a message, or ask for
// a file. The dialogs are scripted in the order of the rows.
TEST_F(Playlist_Frame, DoubleClickEditsTheSpecialItemsInPlace)
{
    Add(158, "01 Header");
    Add(488, "New Datasheet");
    Add(456, "Datasheet: none");
    Add(917, "Set Project: old");
    Items().Clear_Modified();
    // Gives the open dialog's answer a file that really exists in the project folder.
    Write_Bytes(project_folder + "Wells.VnDat", "x");
    {
        TScriptedDialogs answers;
        TDialogAnswer cancel{mrCancel};
        TDialogAnswer typed{mrOk};
        typed.Value = "02 Renamed";
        answers.Expect(TDialogKind::dkInput, "Comment ...", cancel);
        answers.Expect(TDialogKind::dkInput, "Comment ...", typed);
        answers.Expect(TDialogKind::dkMessage, "The NewData command has no editable parameters.", mrOk);
        answers.Expect(TDialogKind::dkMessage, "Please specify a Datasheet.", mrOk);
        TDialogAnswer chosen{mrOk};
        chosen.Value = project_folder + "Wells.VnDat";
        chosen.Files = {chosen.Value};
        answers.Expect(TDialogKind::dkOpenFile, "", chosen);
        frame->Double_Click(0);
        // Checked between the two calls on row 0: the first is cancelled and must not mark the
        // list, while the second changes the text.
        EXPECT_FALSE(Items().Has_Unsaved_Changes());
        frame->Double_Click(0);
        frame->Double_Click(1);
        frame->Double_Click(2);
        answers.Verify();
    }
    EXPECT_EQ(Items().Entry(0).Caption, "02 Renamed");
    EXPECT_EQ(Items().Ingredients(0)->Main_Parameter, "02 Renamed");
    // The file lies in the project folder, so the item keeps its bare name. The caption is built
    // from that name without the extension.
    EXPECT_EQ(Items().Ingredients(2)->Content, std::vector<std::string>{"Wells.VnDat"});
    EXPECT_EQ(Items().Entry(2).Caption, "Datasheet: Wells");
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
    // Current follows the line that was double-clicked last, not the selection.
    EXPECT_EQ(Items().Current, 2);

    // Several lines selected: nothing opens.
    Select({0, 1});
    // No dialog is scripted, so any that opened would come unexpected.
    TScriptedDialogs none;
    frame->Double_Click(0);
    none.Verify();
}

TEST_F(Playlist_Frame, AddMenuItemsAskWhatTheyNeed)
{
    std::vector<std::string> captions;
    // The menu has two levels: its own actions are groups, and the commands are in the menus of
    // those groups.
    for (QAction* group : frame->Add_Menu->actions())
        for (QAction* a : group->menu()->actions()) captions.push_back(a->text().toStdString());
    // The count guards the loop that follows, which would pass over an empty menu without checking
    // anything.
    ASSERT_EQ(captions.size(), 25u);
    for (QAction* group : frame->Add_Menu->actions())
        for (QAction* a : group->menu()->actions())
            EXPECT_TRUE(Is_Special_Command(static_cast<std::uint32_t>(a->data().toInt()))) << a->text().toStdString();

    Write_Bytes(project_folder + "Sub.VnCmd", "");
    {
        TScriptedDialogs answers;
        TDialogAnswer typed{mrOk};
        typed.Value = "Wait here";
        answers.Expect(TDialogKind::dkInput, "Pause Message ...", typed);
        TDialogAnswer cancel{mrCancel};
        answers.Expect(TDialogKind::dkInput, "Backup DB Description ...", cancel);
        TDialogAnswer call{mrOk};
        call.Value = project_folder + "Sub.VnCmd";
        call.Files = {call.Value};
        answers.Expect(TDialogKind::dkOpenFile, "", call);
        frame->Add_Special_Item(497);
        // The description is cancelled, so nothing is added: four calls leave three items.
        frame->Add_Special_Item(88);
        frame->Add_Special_Item(533);
        // This command needs no input and becomes an item at once; no dialog is scripted for it.
        frame->Add_Special_Item(747);
        answers.Verify();
    }
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Wait here", "Call Command Script: Sub", "Stop"}));
    // The script lies in the project folder, so its line refers to it by its bare name.
    EXPECT_EQ(Items().Ingredients(1)->Content, std::vector<std::string>{"PLAYLIST SUBLIST Sub.VnCmd"});
    EXPECT_TRUE(Items().Entry(2).Checked);
    EXPECT_EQ(Shown(), Captions());
}

// Edited text passes two gates: the editor must return true, and the question that follows must be
// answered with Yes. Only then is the list rebuilt from the lines.
TEST_F(Playlist_Frame, EditAsTextCopiesBackOnlyWhenConfirmed)
{
    Small_List();
    const std::vector<std::string> before = Build_Script_Lines(Items(), false);
    std::vector<std::string> offered;
    std::string title;
    // Stands in for the text editor. It notes what it was offered, puts a shorter script in place
    // of the lines, and returns true as if the user had confirmed.
    frame->Edit_Text_Lines = [&](std::vector<std::string>& Lines, const std::string& Title, const std::string&) {
        offered = Lines;
        title = Title;
        // The user keeps only the first two items.
        TPlaylist_Items two;
        two.Add_Ingredient_To_List(158, "01 Header", "01 Header", true, std::vector<std::string>{});
        two.Add_Ingredient_To_List(57, "Grid", "Grid", true, std::vector<std::string>{});
        // Builds the edited text with the same function that makes the offered one, so it is a
        // valid script for the frame to read back.
        Lines = Build_Script_Lines(two, false);
        return true;
    };
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Copy the contents back to the current Unnamed Playlist?", mrNo);
        answers.Expect(TDialogKind::dkMessage, "Copy the contents back to the current Unnamed Playlist?", mrYes);
        frame->View_Playlist_Action->trigger();
        // The lines were changed in the editor, but the answer was No, so all four items must
        // still be there.
        EXPECT_EQ(Items().Count(), 4);
        frame->View_Playlist_Action->trigger();
        answers.Verify();
    }
    EXPECT_EQ(title, "Editing Unnamed Playlist");
    // The second pass has overwritten what the first one noted, so this also shows that the list
    // was offered unchanged after the No.
    EXPECT_EQ(offered, before);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"01 Header", "Grid"}));
    EXPECT_EQ(Shown(), Captions());

    // The selected line only: the edited text takes its place.
    Select({1});
    frame->Edit_Text_Lines = [&](std::vector<std::string>& Lines, const std::string& Title, const std::string&) {
        title = Title;
        TPlaylist_Items one;
        one.Add_Ingredient_To_List(95, "Contour", "Contour", true, std::vector<std::string>{});
        Lines = Build_Script_Lines(one, false);
        return true;
    };
    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "Copy the contents back", mrYes);
    // Only row 1 was offered, so only "Grid" is replaced; the header before it stays.
    frame->Edit_Selected_Action->trigger();
    answers.Verify();
    EXPECT_EQ(title, "Editing seleceted Unnamed Playlist");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"01 Header", "Contour"}));
}

TEST_F(Playlist_Frame, CommandsDroppedFromMenusLandBelowTheLineInItsLowerHalf)
{
    Small_List();
    EXPECT_TRUE(frame->Can_Drop_Command(747));
    // The last argument says whether the lower half of row 0 was hit: true puts the command into
    // row 1, below the header.
    frame->Drop_Menu_Command(747, 0, true);
    ASSERT_EQ(Items().Count(), 5);
    EXPECT_EQ(Items().Ingredients(1)->Command, 747u);
    EXPECT_EQ(Items().Current, 1);
    // The upper half of row 0 puts it above the header. The header is then row 1 and the first
    // dropped item row 2, which is why rows 0 and 2 must have different titles.
    frame->Drop_Menu_Command(747, 0, false);
    EXPECT_EQ(Items().Ingredients(0)->Command, 747u);
    EXPECT_NE(Items().Entry(0).Caption, Items().Entry(2).Caption);

    // Through the list's own drop: a menu command dropped on the lower half of line 0.
    frame->resize(800, 600);
    frame->show();
    const QRect line = frame->List_Box->visualItemRect(frame->List_Box->item(0));
    auto* data = new TMenu_Command_Drag(497);
    // Two pixels above the bottom edge, which is well inside the lower half of the line.
    const QPoint at(line.center().x(), line.bottom() - 2);
    // Qt expects enter, move and drop in this order, and an item view receives them on its
    // viewport, not on the list widget itself.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->List_Box->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->List_Box->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->List_Box->viewport(), &drop);
    // The events merely point to the data and do not own it, so it is deleted after the last of
    // them.
    delete data;
    // Four items, two from the direct calls and one from this drop make 7.
    ASSERT_EQ(Items().Count(), 7);
    EXPECT_EQ(Items().Ingredients(1)->Command, 497u);
    EXPECT_EQ(Items().Current, 1);

    // Not while a command-line playlist runs, nor for a command that cannot be dragged.
    DNA->Playlist_Mode = true;
    EXPECT_FALSE(frame->Can_Drop_Command(747));
    DNA->Playlist_Mode = false;
    EXPECT_FALSE(frame->Can_Drop_Command(123456));
}

TEST_F(Playlist_Frame, FileMenuExportsAndTheSummaryReport)
{
    // Separators have no text worth comparing and are left out, so the check covers the captions
    // and their order.
    std::vector<std::string> file_menu;
    for (QAction* a : frame->File_Menu->actions())
        if (!a->isSeparator()) file_menu.push_back(a->text().toStdString());
    EXPECT_EQ(file_menu, (std::vector<std::string>{"New", "Open", "Recent ...", "Save", "Save As ...",
                                                   "Import VnMnu File ...", "Export Command Script",
                                                   "Export Summary Report", "Create Windows Shortcut"}));
    Small_List();
    // No dialog is scripted: the report of an unnamed list goes straight into the project folder
    // as "Untitled.RTF".
    frame->Export_Summary_Menu_Item->trigger();
    const std::string report = project_folder + "Untitled.RTF";
    ASSERT_TRUE(std::filesystem::exists(report));
    // The external program unrtf turns the report into plain text and must be installed for this
    // test. "Contour" is unchecked in the list, yet the report has to contain it.
    EXPECT_NE(RunProgram("unrtf", {"--text", report}).out.find("Contour"), std::string::npos);

    {
        TScriptedDialogs answers;
        TDialogAnswer chosen{mrOk};
        chosen.Value = project_folder + "Out.VnCmd";
        chosen.Files = {chosen.Value};
        answers.Expect(TDialogKind::dkSaveFile, "", chosen);
        frame->Export_Script_Menu_Item->trigger();
        answers.Verify();
    }
    EXPECT_TRUE(std::filesystem::exists(project_folder + "Out.VnCmd"));
    // An export writes a copy: the list must not take over the exported file's name, and the
    // caption stays unnamed.
    EXPECT_TRUE(Items().Playlist_File_Name.empty());
    EXPECT_EQ(panel_caption, "Playlist (unnamed)");

    // Create Windows Shortcut opens the launcher of the shortcut command.
    std::vector<unsigned> launched;
    // Starts from the services in force and replaces just the launcher, so all the others work as
    // before.
    TLaunch_Services launch = Launch_Services();
    launch.Open_Launcher = [&launched](const TLaunch_Request& R) {
        launched.push_back(R.Command);
        return true;
    };
    TLaunch_Services saved_launch = Set_Launch_Services(std::move(launch));
    frame->Shortcut_Menu_Item->trigger();
    // The stub refers to the local variable launched, so it must not stay installed after the
    // test.
    Set_Launch_Services(std::move(saved_launch));
    EXPECT_EQ(launched, std::vector<unsigned>{966});

    // Recent: a chosen file that no longer exists is reported.
    Write_Bytes(DNA->Playlist_History_File, project_folder + "Gone.VnPlaylist\n");
    When_Shown<TRecentForm>([](TRecentForm* f) { f->OK_Button->click(); });
    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "File not found: " + project_folder + "Gone.VnPlaylist", mrOk);
    frame->File_Recent();
    answers.Verify();
}

TEST_F(Playlist_Frame, ReportTextDialogStoresBase64ParagraphsAndTheCaption)
{
    When_Shown<TPlaylistReportTextFrm>([](TPlaylistReportTextFrm* f) {
        // Letters outside ASCII and a line break show that the text survives encoding and
        // paragraph splitting.
        f->TextMemo->setPlainText(QString::fromUtf8("Größe\nzwei"));
        f->BoldBox->setChecked(true);
        f->OKButton->click();
    });
    frame->Add_Special_Item(1095);
    ASSERT_EQ(Items().Count(), 1);
    const std::vector<std::string>& lines = Items().Ingredients(0)->Content;
    // Two paragraphs make two lines, followed by one line each for bold and centred.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "REPORT_BOLD=1");
    EXPECT_EQ(lines[3], "REPORT_CENTER=0");
    // A caption has to fit on one line, so the break between the paragraphs appears as two spaces.
    // The tooltip can show several lines and keeps a real break.
    EXPECT_EQ(Items().Entry(0).Caption, "Größe  zwei");
    EXPECT_EQ(frame->List_Box->item(0)->toolTip().toStdString(), "Größe\r\nzwei");
    // Opening it again shows the paragraphs; Cancel keeps the item.
    std::string shown;
    // Only reads the text and cancels, so the dialog must have been filled from the stored lines.
    When_Shown<TPlaylistReportTextFrm>([&shown](TPlaylistReportTextFrm* f) {
        shown = f->TextMemo->toPlainText().toStdString();
        f->CancelButton->click();
    });
    frame->Double_Click(0);
    EXPECT_EQ(shown, "Größe\nzwei");
    EXPECT_EQ(Items().Ingredients(0)->Content, lines);
}

TEST_F(Playlist_Frame, ImportItemsOpenTheInstalledEditor)
{
    // One content line to begin with, so that an edit to two lines can be told by the count.
    Items().Add_Ingredient_To_List(810, "Text import", "Text import", true, std::vector<std::string>{"BM_EXCHANGE USE_INCLUDES 0"});
    Items().Clear_Modified();
    // Without an editor the page says the wizard is missing and keeps the item.
    const TImport_Item_Editor saved = Set_Import_Item_Editor(nullptr);
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "The import wizard is not built yet.", mrOk);
        frame->Double_Click(0);
        answers.Verify();
    }
    EXPECT_FALSE(Items().Has_Unsaved_Changes());
    // A confirmed edit replaces the lines; a declined one keeps them.
    std::vector<std::uint32_t> asked;
    for (const bool confirm : {false, true}) {
        Set_Import_Item_Editor([&asked, confirm](std::uint32_t Command, std::vector<std::string>& Content) {
            asked.push_back(Command);
            // The editor changes the lines in both passes, whatever it returns. With false the
            // frame must drop the change, so the item keeps its one line.
            Content = {"BM_EXCHANGE USE_INCLUDES 0", "BM_EXCHANGE TEMPLATE map.xml"};
            return confirm;
        });
        frame->Double_Click(0);
        EXPECT_EQ(Items().Has_Unsaved_Changes(), confirm);
        EXPECT_EQ(Items().Ingredients(0)->Content.size(), confirm ? 2u : 1u);
    }
    // The installed editor refers to a local variable, so the former one is put back before the
    // test ends.
    Set_Import_Item_Editor(saved);
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{810, 810}));
}

// Process() moves the history panel into the page for the length of a run. Caption, parent and
// dock area must be as before when it returns.
TEST_F(Playlist_Frame, RunBorrowsTheHistoryPanelAndGivesItBack)
{
    QMainWindow main;
    // The caption ends in spaces, so giving it back must restore the very same text and not a
    // trimmed one.
    auto* dock = new QDockWidget("Execution History   ", &main);
    auto* history = new THistory_Frame(dock);
    dock->setWidget(history);
    main.addDockWidget(Qt::BottomDockWidgetArea, dock);
    ILogger* saved = Current_Logger;
    Set_Current_Logger(history);
    std::string caption_during_run;
    bool docked_in_page = false;
    TCommand_Row row;
    row.Commands = {57};
    // The body runs in the middle of Process(), which is the one moment when the borrowed state
    // can be seen; the results are noted here and checked after the run.
    row.Body = [&](TMaster_Compiler&, TCommand_Context&) {
        caption_during_run = dock->windowTitle().toStdString();
        docked_in_page = frame->Dock_Site->isAncestorOf(dock);
        return true;
    };
    Command_Registry().Register(std::move(row));
    Add(57, "Grid");
    frame->SaveLayout = false;
    frame->Process();
    // The history belongs to the main window, which is destroyed at the end of this test, so the
    // logger must not go on pointing to it.
    Set_Current_Logger(saved);
    EXPECT_EQ(caption_during_run, "Processing (Execution History) ...");
    EXPECT_TRUE(docked_in_page);
    EXPECT_EQ(dock->windowTitle(), "Execution History   ");
    EXPECT_EQ(dock->parentWidget(), &main);
    EXPECT_EQ(main.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(frame->Dock_Site->isHidden());
}

// A fake clock moves forward by a set time in each command body, which makes item durations exact
// without waiting.
TEST_F(Playlist_Frame, RunInTheMainWindowCaptionsItemsNotesLongOnesAndFlushesTheHistory)
{
    // The panels flush and close with the window, so what they write to lives longer.
    std::string flushed;
    double now = 1000;
    std::vector<std::string> captions;
    QMainWindow main;
    main.setWindowTitle("Vantrel");
    auto* history_dock = new QDockWidget("Execution History   ", &main);
    auto* history = new THistory_Frame(history_dock);
    // Collects the history text in a string, so the test can see what is written out by the end of
    // the run.
    history->History_Writer = [&](const std::string& Text) { flushed += Text; };
    history_dock->setWidget(history);
    main.addDockWidget(Qt::BottomDockWidgetArea, history_dock);
    // The page's panel floats: its window is the panel, its main window still the program's.
    auto* playlist_dock = new QDockWidget("Playlist", &main);
    // A second page, apart from the fixture's own frame, because this one has to sit in a dock of
    // a main window.
    auto* page = new TPlaylist_Frame(playlist_dock);
    playlist_dock->setWidget(page);
    main.addDockWidget(Qt::LeftDockWidgetArea, playlist_dock);
    playlist_dock->setFloating(true);
    main.show();
    ILogger* saved = Current_Logger;
    Set_Current_Logger(history);

    // Reads the variable afresh at each call, so the time a body adds is seen by the runner at
    // once.
    page->Runner().Clock = [&] { return now; };
    page->SaveLayout = false;
    // Command 57 takes 90 seconds of the fake time and 95 takes 59, one long enough for a duration
    // note and one not.
    for (auto [command, seconds] : {std::pair{57, 90.0}, std::pair{95, 59.0}}) {
        TCommand_Row row;
        row.Commands = {command};
        row.Body = [&, seconds](TMaster_Compiler&, TCommand_Context&) {
            // The window title is taken while the item runs, because it is back to normal once the
            // run is over.
            captions.push_back(main.windowTitle().toStdString());
            now += seconds;
            return true;
        };
        Command_Registry().Register(std::move(row));
    }
    page->Items().Add_Ingredient_To_List(57, "Grid", "Grid", true, std::vector<std::string>{});
    page->Items().Add_Ingredient_To_List(95, "Contour", "Contour", true, std::vector<std::string>{});
    page->Process();
    Set_Current_Logger(saved);

    EXPECT_EQ(captions, (std::vector<std::string>{"01 Grid - Vantrel", "02 Contour - Vantrel"}));
    EXPECT_EQ(main.windowTitle(), "Vantrel");
    // The 90 s item's start line gets its note in place; the 59 s one none.
    int noted = 0;
    for (const std::string& l : history->Lines()) {
        // 90 seconds are 1.5 minutes and are noted as 2 min. The note is appended to the line
        // logged at the start of the item, so the line must end with it.
        if (l.ends_with("Playlist Item 01 (Grid) (2 min)")) ++noted;
        EXPECT_EQ(l.find("Contour) ("), std::string::npos) << l;
    }
    EXPECT_EQ(noted, 1);
    EXPECT_NE(flushed.find("Playlist completed."), std::string::npos);
    // The written text holds the note as well, so the history is flushed after the note was added
    // and not line by line at the start.
    EXPECT_NE(flushed.find("(Grid) (2 min)"), std::string::npos);

    // A Terminate item closes the main window, whose close queries decide.
    page->Items().Add_Ingredient_To_List(797, "Terminate", "Terminate", true, std::vector<std::string>{});
    // With the list unmodified the close queries have nothing to ask, so the window can close
    // without a dialog.
    page->Items().Clear_Modified();
    Set_Current_Logger(history);
    // The two commands are still checked and run again before the Terminate item; captions was
    // compared above and is not looked at again.
    page->Process();
    Set_Current_Logger(saved);
    EXPECT_TRUE(page->Last_Result.Terminated);
    EXPECT_TRUE(main.isVisible()) << "the close is posted, not run inside the playlist";
    // Delivers the posted call by hand, since the test runs no event loop that would do it.
    QCoreApplication::sendPostedEvents(&main, QEvent::MetaCall);
    EXPECT_FALSE(main.isVisible());
}

// The script window has its own playlist frame in Cmdlist and works beside the main page. It loads
// its file each time it is shown and runs it at once if Run is set.
TEST_F(Playlist_Frame, CommandScriptWindowRunsWhenShownAndGivesThePanelCaptionBack)
{
    Stub(57, true);
    Items().Playlist_File_Name = project_folder + "Main.VnPlaylist";
    frame->Update_Panel_Caption();
    EXPECT_EQ(panel_caption, "Playlist (Main)");

    // A missing file: an empty window.
    {
        auto* w = new TCmdScriptFrm(nullptr, frame.get(), nullptr);
        w->FileName = project_folder + "Missing.VnCmd";
        w->Run = true;
        w->show();
        EXPECT_EQ(w->windowTitle(), "Command Script");
        EXPECT_EQ(w->Cmdlist->Items().Count(), 0);
        w->close();
    }
    TPlaylist_Items script;
    script.Add_Ingredient_To_List(57, "Grid", "Grid", true, std::vector<std::string>{});
    script.Playlist_File_Name = project_folder + "Job.VnCmd";
    // Written through the regular file function, so the window below reads a real script; without
    // it the rest would make no sense.
    ASSERT_TRUE(Write_Playlist_File(script, false));

    // The pointer turns null when the window is deleted, which lets the last lines show that
    // closing also destroys it.
    QPointer<TCmdScriptFrm> w = new TCmdScriptFrm(nullptr, frame.get(), nullptr);
    // The window notes the main page's file name on creation, so it can give the panel caption
    // back when it closes.
    EXPECT_EQ(w->Playlist_fn, project_folder + "Main.VnPlaylist");
    EXPECT_EQ(w->Cmdlist->Process_Button->text(), "Process");
    EXPECT_TRUE(w->Cmdlist->Add_Popup->isHidden());
    std::vector<std::string> speed_buttons;
    // Hidden buttons still exist as children, so they are filtered out; what remains is the
    // reduced toolbar of the script window.
    for (QToolButton* b : w->Cmdlist->Speedbar_Panel->findChildren<QToolButton*>())
        if (!b->isHidden()) speed_buttons.push_back(b->objectName().toStdString());
    EXPECT_EQ(speed_buttons, (std::vector<std::string>{"Load_Button", "Close_Output_Button"}));
    w->FileName = script.Playlist_File_Name;
    // Without Run, showing the window loads the script and leaves it waiting for Execute().
    w->Run = false;
    w->show();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(w->windowTitle(), "Command Script (Job.VnCmd)");
    EXPECT_EQ(panel_caption, "Command Scipt (Job)");
    w->Execute();
    EXPECT_EQ(ran, std::vector<int>{57});
    w->hide();
    w->Run = true;
    // Shown again over the loaded script: the file replaces it.
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Replace_Button->click(); });
    w->show();
    EXPECT_EQ(w->Cmdlist->Items().Count(), 1);
    // One entry from Execute() and one from the second show, as Run was set before it.
    EXPECT_EQ(ran, (std::vector<int>{57, 57}));
    // No editing in the script window.
    w->Cmdlist->Double_Click(0);
    // A double-click opens no editor here, unlike on the main page.
    EXPECT_FALSE(w->Cmdlist->Editor);
    w->close();
    // Deletion is put off until control is back in an event loop. There is none here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(panel_caption, "Playlist (Main)");
}

TEST_F(Playlist_Frame, KeyPressesAndTheCloseQueryReachTheOutputFrames)
{
    auto* output = new TAnswering_Frame(false);
    Add_Output_Page(*frame, "Grid", output);
    frame->Page_Control->setCurrentIndex(1);

    // A key the list leaves rises to the page, which hands it on; releases go nowhere.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // Qt passes a key that a widget ignores on to its parent, so the key reaches the page without
    // the list box knowing of it.
    QCoreApplication::sendEvent(frame->List_Box, &f5);
    QKeyEvent f5_up(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->List_Box, &f5_up);
    EXPECT_EQ(output->keys_down, std::vector<int>{Qt::Key_F5});
    EXPECT_EQ(output->key_sender, frame.get());
    EXPECT_EQ(output->keys_up, 0);

    // The main window's frame call takes the same road, with the main window as sender.
    QWidget main_window;
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The calls below go through the interface, as a caller that knows the page merely as a frame
    // would make them.
    IFrameEvents& events = *frame;
    events.FrmKeyDown(&main_window, &del);
    EXPECT_EQ(output->keys_down, (std::vector<int>{Qt::Key_F5, Qt::Key_Delete}));
    EXPECT_EQ(output->key_sender, &main_window);

    // On the instructions page, or on an output page without a frame, the key is left alone.
    for (int page : {0, 2}) {
        if (page == 2) Add_Output_Page(*frame, "Plain", new QLabel("no frame"));
        frame->Page_Control->setCurrentIndex(page);
        QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        // Set to accepted at first, so that the false checked below means the event was turned
        // down on its way.
        f6.setAccepted(true);
        QCoreApplication::sendEvent(frame.get(), &f6);
        EXPECT_FALSE(f6.isAccepted()) << page;
    }
    EXPECT_EQ(output->keys_down.size(), 2u);

    // The main window's close query hands its save options on to the output frames; this one
    // refuses, so the page stays.
    bool can_close = true;
    TSaveOpts opts = soShowAllOpt;
    events.FrmCloseQuery(can_close, opts);
    EXPECT_FALSE(can_close);
    ASSERT_FALSE(output->asks.empty());
    EXPECT_EQ(output->asks.front(), TSaveOpts(soShowAllOpt));
}

// Reports a connection and answers every address with 200, so the help code goes ahead without any
// network.
struct TOnline_Help_Network : IHelp_Network {
    bool Online() override { return true; }
    int Head_Status(const std::string&, int) override { return 200; }
};

TEST_F(Playlist_Frame, HelpTopicRequestShowsTheTopicInTheInstructionsBrowser)
{
    Set_Help_Network(std::make_unique<TOnline_Help_Network>());
    // A folder path in the test's temporary place serves as the help address, which gives the
    // expected addresses a known beginning.
    const std::string help = tmp.file("help") + "/";
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
    Write_Opt_String(nullptr, "SYS", "HELP_BASE_ADDRESS", help);
    // The base address is kept after its first use, so it has to be cleared whenever the option
    // changes.
    Clear_Help_Base_Address();
    frame->Initialize(nullptr);
    auto* browser = qobject_cast<TBrowser_Frame*>(
        frame->Instructions_Page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->Address(), help + "playlist_overview.htm");

    // The request is posted and shows the page's topic as it is then.
    frame->Help_Topic = "playlist_items#order";
    QCoreApplication::postEvent(frame.get(), new QEvent(Help_Topic_Event_Type));
    // A posted event waits in the queue, so the browser must still show the first topic.
    EXPECT_EQ(browser->Address(), help + "playlist_overview.htm");
    QCoreApplication::sendPostedEvents(frame.get(), Help_Topic_Event_Type);
    // The extension goes in before the "#", so "playlist_items#order" becomes
    // "playlist_items.htm#order".
    EXPECT_EQ(browser->Address(), help + "playlist_items.htm#order");

    // Without a help address nothing is loaded; a local topic still is.
    Write_Opt_String(nullptr, "SYS", "HELP_BASE_ADDRESS", "");
    Clear_Help_Base_Address();
    frame->Help_Topic = "playlist_run";
    frame->Show_Help_Topic();
    // With no base address the request is dropped and the browser stays on the last topic.
    EXPECT_EQ(browser->Address(), help + "playlist_items.htm#order");
    // The leading ">" marks a local topic. It is removed from the name, and the local help folder
    // takes the place of the base address.
    frame->Help_Topic = ">playlist_run";
    frame->Show_Help_Topic();
    EXPECT_EQ(browser->Address(), Local_Help_Source_Folder() + "playlist_run.htm");

    // A page without the help browser first takes the request and does nothing.
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", false);
    TPlaylist_Frame plain;
    plain.Initialize(nullptr);
    QEvent request(Help_Topic_Event_Type);
    // The event counts as handled even though there is no browser to show anything. It may live on
    // the stack because sendEvent() does not take it over, as postEvent() does.
    EXPECT_TRUE(QCoreApplication::sendEvent(&plain, &request));
    EXPECT_TRUE(plain.Instructions_Page->findChildren<QWidget*>().isEmpty());

    Clear_Help_Base_Address();
    // The help network and the kept address are shared by the whole process, so both are reset for
    // the tests that follow.
    Set_Help_Network(nullptr);
}

TEST_F(Playlist_Frame, ClosingOutputPagesStopsTheirViewersFirstAndTheCloseReopensTheFaultsPane)
{
    // Each lock notes the page it was given; each frame notes when it was asked.
    std::vector<std::string> events;
    // Reads a property that the test sets on each page itself, so the locks can name a page
    // without depending on its tab caption.
    auto page_name = [](QWidget* Page) { return Page->property("Caption_Key").toString().toStdString(); };
    // Setting a lock returns the one before it; both are put back below, because these refer to
    // local variables.
    TPage_Viewer_Lock old_2d = Set_2D_Viewer_Lock([&](QWidget* Page) { events.push_back("2D " + page_name(Page)); });
    TPage_Viewer_Lock old_3d = Set_3D_Viewer_Lock([&](QWidget* Page) { events.push_back("3D " + page_name(Page)); });
    struct TNoting_Frame : TAnswering_Frame {
        TNoting_Frame(bool Agrees, std::vector<std::string>& Events, std::string Name)
            : TAnswering_Frame(Agrees), events(Events), name(std::move(Name)) {}
        // Notes the question before answering it, so its place among the lock entries shows the
        // true order.
        void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override
        {
            events.push_back("ask " + name);
            TAnswering_Frame::FrmCloseQuery(CanClose, Opts);
        }
        // Refers to the same list the locks write to, so stops and questions end up in one
        // sequence.
        std::vector<std::string>& events;
        std::string name;
    };
    auto add = [&](const char* Name, bool Agrees) {
        Add_Output_Page(*frame, Name, new TNoting_Frame(Agrees, events, Name))->setProperty("Caption_Key", Name);
    };
    add("A", false);
    add("B", true);

    // One page: its viewers stop before its frame is asked, also when the frame then refuses.
    frame->Close_Output_Page(1);
    EXPECT_EQ(events, (std::vector<std::string>{"2D A", "3D A", "ask A"}));
    // Page "A" refused, so the instructions, "A" and "B" are all still there; its viewers were
    // stopped all the same.
    ASSERT_EQ(frame->Page_Control->count(), 3);
    // The instructions page is never closed, so nothing is stopped on it.
    events.clear();
    frame->Close_Output_Page(0);
    EXPECT_TRUE(events.empty());

    // All pages: every viewer stops before the first frame is asked (the last page first).
    EXPECT_FALSE(frame->Close_Output_Tabs());
    EXPECT_EQ(events, (std::vector<std::string>{"2D A", "3D A", "2D B", "3D B", "ask B", "ask A"}));
    EXPECT_EQ(frame->Page_Control->count(), 2);
    Set_2D_Viewer_Lock(std::move(old_2d));
    Set_3D_Viewer_Lock(std::move(old_3d));

    // The page's close reopens the faults pane through the executor's service.
    int refreshed = 0;
    // Only the one service is filled in; the others stay empty, as the page's close is expected to
    // need no more than this.
    TExecutor_Services services;
    services.Refresh_Faults_Page = [&] { ++refreshed; };
    TExecutor_Services saved = Register_Executor_Services(std::move(services));
    IFrameEvents& page = *frame;
    page.FrmClose();
    EXPECT_EQ(refreshed, 1);
    Register_Executor_Services(TExecutor_Services());
    page.FrmClose();  // without the pane nothing happens
    // The stub service refers to the local counter, and it is gone from here on with the former
    // services back in place.
    Register_Executor_Services(std::move(saved));
}

}  // namespace
