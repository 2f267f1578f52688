// The playlist page offscreen over a small list: the check list follows the model, the edit
// operations change the model, cut, copy and paste go through the clipboard's item stream, a
// list saved and loaded again comes back the same, the "Replace versus Append" window, the
// close queries, and Process running stub rows of the command registry.

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Files.h"
#include "commands/ui/Playlist_Frame.h"
#include "commands/ui/Playlist_Title_Editor.h"
#include "commands/ui/Replace_Versus_Append_Form.h"
#include "core/Alerter.h"
#include "core/Cancellation.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"
#include "tests/common/When_Shown.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Playlist_Frame : public Output_Env {
protected:
    void SetUp() override
    {
        Output_Env::SetUp();
        saved_registry = Set_Command_Registry(TCommand_Registry());
        frame = std::make_unique<TPlaylist_Frame>();
        frame->Set_Panel_Caption = [this](const std::string& c) { panel_caption = c; };
        frame->Runner().Clock = [] { return 1000.0; };
    }
    void TearDown() override
    {
        frame.reset();
        Set_Command_Registry(std::move(saved_registry));
        QGuiApplication::clipboard()->clear();
        Output_Env::TearDown();
    }
    TPlaylist_Items& Items() { return frame->Items(); }
    void Add(int Command, const std::string& Title, bool Checked = true)
    {
        Items().Add_Ingredient_To_List(static_cast<std::uint32_t>(Command), Title, Title, Checked,
                                       std::vector<std::string>{});
    }
    // Four items: a header, two commands and a report-text line.
    void Small_List()
    {
        Add(158, "01 Header");
        Add(57, "Grid");
        Add(95, "Contour", false);
        Add(1095, "Report line");
        Items().Clear_Modified();
    }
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
    void Select(std::initializer_list<int> Rows)
    {
        frame->List_Box->clearSelection();
        for (int r : Rows) frame->List_Box->item(r)->setSelected(true);
        if (Rows.size() > 0) frame->List_Box->setCurrentRow(*Rows.begin(), QItemSelectionModel::NoUpdate);
    }
    std::string Group_Title() const { return frame->Ingredients_Group->title().toStdString(); }
    void Stub(int Command, bool Result)
    {
        TCommand_Row row;
        row.Commands = {Command};
        row.Body = [this, Command, Result](TMaster_Compiler&, TCommand_Context&) {
            ran.push_back(Command);
            return Result;
        };
        Command_Registry().Register(std::move(row));
    }

    TCommand_Registry saved_registry;
    std::unique_ptr<TPlaylist_Frame> frame;
    std::string panel_caption;
    std::vector<int> ran;
};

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

    Select({1});
    EXPECT_EQ(Group_Title(), "4 Playlist Items (Item # 2)");
    EXPECT_TRUE(Items().Entry(1).Selected);
    EXPECT_TRUE(frame->Rename_Action->isEnabled() && frame->Up_Action->isEnabled());
    Select({1, 2});
    EXPECT_EQ(Group_Title(), "4 Playlist Items (2 Items selected)");
    EXPECT_FALSE(frame->Rename_Action->isEnabled());

    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Items().Entry(1).Checked);
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
    // A change of the model shows at once.
    Add(57, "Added");
    EXPECT_EQ(Shown().back(), "Added");
    EXPECT_EQ(panel_caption, "Playlist (unnamed)");
}

TEST_F(Playlist_Frame, EditOperationsChangeTheModel)
{
    Small_List();
    Select({1});
    frame->Move_Down();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"01 Header", "Contour", "Grid", "Report line"}));
    EXPECT_TRUE(Items().Entry(2).Selected);
    EXPECT_EQ(Items().Current, 2);
    frame->Move_Up();
    frame->Move_Up();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Grid", "01 Header", "Contour", "Report line"}));
    frame->Move_Up();  // not beyond the top
    EXPECT_EQ(Items().Current, 0);
    EXPECT_EQ(Shown(), Captions());

    {
        // Out of range and text are asked again; then a good position.
        TScriptedDialogs answers;
        for (const char* bad : {"0", "5", "two"}) {
            TDialogAnswer a;
            a.ModalResult = mrOk;
            a.Value = bad;
            answers.Expect(TDialogKind::dkInput, "Move selected item to position (1-4):", a);
            answers.Expect(TDialogKind::dkMessage, "Enter a whole number from 1 through 4.", mrOk);
        }
        TDialogAnswer good;
        good.ModalResult = mrOk;
        good.Value = "4";
        answers.Expect(TDialogKind::dkInput, "Move Playlist Item", good);
        frame->Move_To();
        answers.Verify();
    }
    EXPECT_EQ(Captions(), (std::vector<std::string>{"01 Header", "Contour", "Report line", "Grid"}));
    EXPECT_TRUE(Items().Entry(3).Selected);

    // Enable and disable sets around the current line (Report line).
    Select({2});
    frame->Set_Checked(TPlaylist_Frame::TRange::Above, false);
    frame->Set_Checked(TPlaylist_Frame::TRange::Below, true);
    std::vector<bool> checks;
    for (int i = 0; i < Items().Count(); ++i) checks.push_back(Items().Entry(i).Checked);
    EXPECT_EQ(checks, (std::vector<bool>{false, false, true, true}));
    frame->Set_Checked(TPlaylist_Frame::TRange::Entire, true);
    EXPECT_EQ(frame->List_Box->item(1)->checkState(), Qt::Checked);

    // Rename through the title editor.
    When_Shown<TPlaylist_Item_Title_Editor>([](TPlaylist_Item_Title_Editor* e) {
        e->New_Title->setText("Renamed");
        e->OK_Button->click();
    });
    frame->Rename();
    EXPECT_EQ(Items().Entry(2).Caption, "Renamed");
    EXPECT_EQ(Items().Ingredients(2)->Main_Parameter, "Renamed");
    EXPECT_EQ(frame->List_Box->item(2)->text(), "Renamed");

    {
        // Delete asks with the caption; No keeps, Yes deletes.
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Delete the Item \"Renamed\"?", mrNo);
        answers.Expect(TDialogKind::dkMessage, "Delete the selected Items?", mrYes);
        frame->Delete_Selected();
        EXPECT_EQ(Items().Count(), 4);
        Select({0, 3});
        frame->Delete_Selected();
        answers.Verify();
    }
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Contour", "Renamed"}));
    EXPECT_EQ(Group_Title(), "2 Playlist Items (No Item selected)");
}

TEST_F(Playlist_Frame, CutCopyAndPasteGoThroughTheClipboardItemStream)
{
    Small_List();
    Select({1, 2});
    frame->Copy_Selected();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clip && clip->hasFormat("CF_PLAY_LIST_ITEM"));
    EXPECT_TRUE(frame->Paste_Action->isEnabled());

    // With the last line selected the copies go to the end, with their own titles.
    Select({3});
    frame->Paste();
    EXPECT_EQ(Items().Count(), 6);
    EXPECT_EQ(Items().Ingredients(4)->Command, 57u);
    EXPECT_EQ(Items().Ingredients(5)->Command, 95u);
    EXPECT_FALSE(Items().Entry(5).Checked);
    EXPECT_NE(Items().Entry(4).Caption, "Grid");
    // Before the first selected line otherwise.
    Select({1});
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
        answers.Expect(TDialogKind::dkMessage, "Cut the Item \"01 Header\"?", mrYes);
        Select({0});
        frame->Cut_Selected();
        answers.Verify();
    }
    EXPECT_EQ(Items().Count(), 9);
    EXPECT_NE(Items().Ingredients(0)->Command, 158u);
    Select({});
    frame->Paste();
    EXPECT_EQ(Items().Ingredients(Items().Count() - 1)->Command, 158u);
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
}

TEST_F(Playlist_Frame, DraggedLinesLandInOrderBeforeTheTarget)
{
    for (const char* t : {"A", "B", "C", "D", "E", "F"}) Add(57, t);
    Select({0, 2, 3});
    frame->Drop_Selected_At(5);  // onto F
    EXPECT_EQ(Captions(), (std::vector<std::string>{"B", "E", "A", "C", "D", "F"}));
    EXPECT_EQ(Shown(), Captions());
    Select({1, 5});
    frame->Drop_Selected_At(-1);  // beyond the last line
    EXPECT_EQ(Captions(), (std::vector<std::string>{"B", "A", "C", "D", "E", "F"}));
    Select({4});
    frame->Drop_Selected_At(0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"E", "B", "A", "C", "D", "F"}));
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
}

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
        EXPECT_TRUE(frame->File_Save());
        answers.Verify();
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Read_Opt_Filename("KVCL", "FILE_NAME", ""), file);
    EXPECT_EQ(panel_caption, "Playlist (Survey)");
    EXPECT_FALSE(Items().Has_Unsaved_Changes());
    const std::vector<std::string> saved = Captions();

    // New over an unmodified list asks nothing.
    frame->File_New();
    EXPECT_EQ(Items().Count(), 0);
    EXPECT_TRUE(frame->Process_Button->isHidden());
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Captions(), saved);
    EXPECT_EQ(Shown(), saved);
    EXPECT_FALSE(Items().Entry(2).Checked);
    EXPECT_EQ(Items().Playlist_File_Name, file);
    EXPECT_FALSE(Items().Has_Unsaved_Changes());

    // Opening over a list asks Replace versus Append: Append doubles the list.
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Append_Button->click(); });
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Items().Count(), 8);
    EXPECT_TRUE(Items().Has_Unsaved_Changes());
    // Cancel keeps the list; Replace over an unmodified list empties it first.
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Cancel_Button->click(); });
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Items().Count(), 8);
    Items().Clear_Modified();
    When_Shown<TReplace_Versus_Append_Form>([](TReplace_Versus_Append_Form* f) { f->Replace_Button->click(); });
    frame->Open_Playlist_File(file);
    EXPECT_EQ(Captions(), saved);
}

TEST_F(Playlist_Frame, CloseQueryOffersToSaveAnUnnamedList)
{
    Small_List();
    EXPECT_TRUE(frame->FrmCloseQuery());  // unmodified: nothing asked
    Items().Mark_Modified();
    frame->AutoSave->setChecked(true);
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "unnamed Playlist", mrCancel);
        answers.Expect(TDialogKind::dkMessage, "unnamed Playlist", mrNo);
        EXPECT_FALSE(frame->FrmCloseQuery());
        EXPECT_TRUE(frame->FrmCloseQuery());
        answers.Verify();
    }
    EXPECT_TRUE(Read_Opt_Bool("SYS", "PLAYLIST_AUTOSAVE", false));
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Save current Playlist?", mrCancel);
        frame->File_New();
        answers.Verify();
    }
    EXPECT_EQ(Items().Count(), 4);
}

TEST_F(Playlist_Frame, ProcessRunsRegisteredRowsAndShowsTheResult)
{
    Stub(57, true);
    Stub(95, false);
    Small_List();
    Items().Entry(2).Checked = true;
    Items().Entry(3).Checked = false;
    frame->Refresh_List();
    frame->Process_Button->click();
    EXPECT_EQ(ran, (std::vector<int>{57, 95}));
    EXPECT_FALSE(frame->Last_Result.Succeeded());
    ASSERT_EQ(frame->Last_Result.Failed_Items.size(), 1u);
    EXPECT_NE(frame->Last_Result.Failed_Items[0].find("Playlist Item 03"), std::string::npos);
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
    frame->Set_Run_Controls(false);
    EXPECT_FALSE(frame->Cancel_Button->isHidden());
    EXPECT_EQ(frame->Cancel_Button->text(), "Cancel Processing");
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Do you want to cancel the current Playlist processing?", mrNo);
        answers.Expect(TDialogKind::dkMessage, "Do you want to cancel the current Playlist processing?", mrYes);
        frame->Cancel_Clicked();
        EXPECT_FALSE(frame->Runner().Playlist_Cancel_Requested);
        EXPECT_EQ(frame->Cancel_Button->text(), "Cancel Processing");
        frame->Cancel_Clicked();
        answers.Verify();
    }
    EXPECT_EQ(frame->Cancel_Button->text(), "CANCELLATION REQUESTED ...");
    EXPECT_TRUE(frame->Runner().Playlist_Cancel_Requested && frame->Runner().Abort_Operation);
    EXPECT_TRUE(Global_Abort_Requested());
    frame->Reset_Run_Buttons();
    EXPECT_FALSE(frame->Runner().Playlist_Cancel_Requested || Global_Abort_Requested());

    Global_Alert->Announce("CANCELLED");  // not the prefix
    EXPECT_FALSE(frame->Runner().Abort_Operation);
    Global_Alert->Announce("CANCEL");
    EXPECT_TRUE(frame->Runner().Abort_Operation && frame->Runner().Playlist_Cancel_Requested);
    frame->Reset_Run_Buttons();
}

}  // namespace
