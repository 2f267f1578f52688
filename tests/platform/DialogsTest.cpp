#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "platform/ui/DialogsQt.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class Dialogs : public ::testing::Test {
protected:
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        Set_Dialog_Log_Sink(nullptr);
    }
};

TEST_F(Dialogs, ScriptedAnswersReachTheCallerAndTheQuestionsAreRecorded)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "backup your database", mrNo)
        .Expect(TDialogKind::dkMessage, "", mrOk)
        .Expect(TDialogKind::dkInput, "Name", TDialogAnswer{.ModalResult = mrOk, .Value = "New"})
        .Expect(TDialogKind::dkInput, "Name", mrCancel);

    EXPECT_EQ(Message_Box("Backup?", "Before beginning this operation would you like to backup your database?",
                          mtConfirmation, mbYesNoCancel),
              mrNo);
    EXPECT_EQ(Message_Dlg("Done.", mtInformation, {mbOK}), mrOk);
    std::string name = "Old";
    EXPECT_TRUE(Input_Query("New name for this project", "Name", name));
    EXPECT_EQ(name, "New");
    EXPECT_EQ(Input_Box("New name for this project", "Name", "Kept"), "Kept");
    script.Verify();

    ASSERT_EQ(script.Asked().size(), 4u);
    const TDialogQuestion& q = script.Asked()[0];
    EXPECT_EQ(q.Caption, "Backup?");
    EXPECT_EQ(q.DlgType, mtConfirmation);
    EXPECT_EQ(q.Buttons, mbYesNoCancel);
    EXPECT_EQ(script.Asked()[1].Caption, "Information");  // the kind's standard caption
    EXPECT_EQ(script.Asked()[3].Value, "Kept");
}

TEST_F(Dialogs, ScriptFailsLoudlyOnWhatItDidNotExpect)
{
    {
        TScriptedDialogs script;
        EXPECT_THROW(Message_Dlg("Surprise", mtWarning, {mbOK}), EUnexpectedDialog);
        EXPECT_EQ(script.Failures().size(), 1u);
        EXPECT_THROW(script.Verify(), EUnexpectedDialog);
    }
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkInput, "", mrOk);
        EXPECT_THROW(Message_Dlg("A message, not an input box", mtWarning, {mbOK}), EUnexpectedDialog);
        EXPECT_THROW(script.Verify(), EUnexpectedDialog);
    }
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkMessage, "other text", mrOk);
        EXPECT_THROW(Message_Dlg("Some text", mtWarning, {mbOK}), EUnexpectedDialog);
        EXPECT_THROW(script.Verify(), EUnexpectedDialog);
    }
    {
        TScriptedDialogs script;  // Yes is not a button of an OK box
        script.Expect(TDialogKind::dkMessage, "", mrYes);
        EXPECT_THROW(Message_Dlg("Text", mtWarning, {mbOK}), EUnexpectedDialog);
        EXPECT_THROW(script.Verify(), EUnexpectedDialog);
    }
    {
        TScriptedDialogs script;  // no verification box to tick
        script.Expect(TDialogKind::dkMessage, "", TDialogAnswer{.ModalResult = mrOk, .VerificationChecked = true});
        EXPECT_THROW(Message_Dlg("Text", mtWarning, {mbOK}), EUnexpectedDialog);
        EXPECT_THROW(script.Verify(), EUnexpectedDialog);
    }
    {
        TScriptedDialogs script;  // an expected question that never came
        script.Expect(TDialogKind::dkMessage, "", mrOk);
        EXPECT_EQ(script.Pending(), 1u);
        EXPECT_THROW(script.Verify(), EUnexpectedDialog);
    }
    // The exception is not one of the program's, so `catch (Exception&)` lets it pass.
    TScriptedDialogs script;
    bool swallowed = false;
    try {
        try {
            Show_Message("x");
        } catch (const Exception&) {
            swallowed = true;
        }
    } catch (const EUnexpectedDialog&) {
    }
    EXPECT_FALSE(swallowed);
    EXPECT_THROW(script.Verify(), EUnexpectedDialog);
}

TEST_F(Dialogs, ScriptsNestAndRestoreThePreviousResponder)
{
    TScriptedDialogs outer;
    outer.Expect(TDialogKind::dkMessage, "outer", mrOk);
    {
        TScriptedDialogs inner;
        inner.Expect(TDialogKind::dkMessage, "inner", mrOk);
        Show_Message("inner");
        inner.Verify();
    }
    Show_Message("outer");
    outer.Verify();
}

TEST_F(Dialogs, HideableMessage)
{
    TScriptedDialogs script;
    bool hide = true;
    EXPECT_EQ(Message_Dlg_Hideable("Import", "Bad row", mtWarning, mbYesNoCancel | TMsgDlgButtons{mbHelp}, 0, -1,
                                   -1, "", true, hide),
              mrOk);  // switched off: nothing shown
    EXPECT_TRUE(script.Asked().empty());

    hide = false;
    script.Expect(TDialogKind::dkTask, "Bad row",
                  TDialogAnswer{.ModalResult = mrNo, .VerificationChecked = true});
    EXPECT_EQ(Message_Dlg_Hideable("Import", "Bad row", mtWarning,
                                   TMsgDlgButtons{mbHelp, mbClose, mbCancel, mbNo, mbYes}, 0, -1, -1, "", true, hide),
              mrNo);
    EXPECT_TRUE(hide);
    const TDialogQuestion& q = script.Asked().back();
    EXPECT_EQ(q.Caption, "Warning");
    EXPECT_EQ(q.Title, "Import");
    EXPECT_EQ(q.Text, "Bad row");
    EXPECT_EQ(q.VerificationText, "Hide warnings.");
    EXPECT_FALSE(q.VerificationChecked);
    std::vector<std::pair<TModalResult, std::string>> buttons;
    for (const TTaskDialogButton& b : q.CustomButtons) buttons.emplace_back(b.ModalResult, b.Caption);
    const std::vector<std::pair<TModalResult, std::string>> expected = {
        {mrYes, "&Yes"}, {mrNo, "&No"}, {mrCancel, "Cancel"}, {mrClose, "&Close"}};  // Help skipped
    EXPECT_EQ(buttons, expected);
    EXPECT_FALSE(q.CommandLinks);

    // Without the check box, Hide is left alone.
    script.Expect(TDialogKind::dkTask, "Other", mrOk);
    bool untouched = true;
    EXPECT_EQ(Message_Dlg_Hideable("", "Other", mtError, {mbOK}, 0, -1, -1, "", false, untouched), mrOk);
    EXPECT_TRUE(untouched);
    EXPECT_TRUE(script.Asked().back().VerificationText.empty());
    EXPECT_EQ(script.Asked().back().Caption, "Error");
    script.Verify();
}

TEST_F(Dialogs, TaskDialogWithCommandLinksAndVerification)
{
    TScriptedDialogs script;
    TTaskDialog dlg;
    dlg.Caption = "Borehole Overwrite Options";
    dlg.Title = "The Borehole already exists";
    dlg.Text = "Borehole: B-7";
    dlg.MainIcon = mtWarning;
    dlg.CommandLinks = true;
    dlg.Buttons = {{101, "Create New Record", "Create a new borehole record"}, {102, "Skip this Record", ""}};
    dlg.VerificationText = "Do the above for any remaining duplicates";
    dlg.ExpandButtonCaption = "More details";
    dlg.ExpandedText = "Use the Borehole Overwrite Options";

    script.Expect(TDialogKind::dkTask, "already exists", TDialogAnswer{.ModalResult = 102, .VerificationChecked = true});
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.ModalResult, 102);
    EXPECT_TRUE(dlg.VerificationChecked);

    // Closing it counts as Cancel even without a Cancel button; other numbers are not offered.
    script.Expect(TDialogKind::dkTask, "", mrCancel).Expect(TDialogKind::dkTask, "", 103);
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.ModalResult, mrCancel);
    EXPECT_FALSE(dlg.VerificationChecked);
    EXPECT_THROW(dlg.Execute(), EUnexpectedDialog);
    EXPECT_EQ(script.Failures().size(), 1u);
    EXPECT_THROW(script.Verify(), EUnexpectedDialog);
}

TEST_F(Dialogs, FileAndFolderChoosers)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkSaveFile, "Save Results", TDialogAnswer{.ModalResult = mrOk, .Value = "/p/out.txt", .FilterIndex = 2})
        .Expect(TDialogKind::dkOpenFile, "", TDialogAnswer{.ModalResult = mrOk, .Files = {"/p/a.csv", "/p/b.csv"}})
        .Expect(TDialogKind::dkOpenFile, "", mrCancel)
        .Expect(TDialogKind::dkFolder, "Select a folder", TDialogAnswer{.ModalResult = mrOk, .Value = "/data/new"});

    TSaveDialog save;
    save.Title = "Save Results As ...";
    save.Filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    save.DefaultExt = ".txt";
    save.FileName = "untitled";
    save.Options = ofOverwritePrompt;
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/p/out.txt");
    EXPECT_EQ(save.FilterIndex, 2);
    const TDialogQuestion& q = script.Asked()[0];
    EXPECT_EQ(q.DefaultExt, "txt");
    EXPECT_EQ(q.Value, "untitled");
    EXPECT_EQ(q.FileOptions, unsigned(ofOverwritePrompt));

    TOpenDialog open;
    open.Options = ofAllowMultiSelect | ofFileMustExist;
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.Files, (std::vector<std::string>{"/p/a.csv", "/p/b.csv"}));
    EXPECT_EQ(open.FileName, "/p/a.csv");
    open.FileName = "kept";
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, "kept");

    std::string folder = "/data";
    EXPECT_TRUE(Browse_Folder_Dialog("Select a folder to save the backup zip file.", folder, false));
    EXPECT_EQ(folder, "/data/new");
    EXPECT_EQ(script.Asked()[3].FileOptions, unsigned(ofNoNewFolder));
    script.Verify();
}

TEST_F(Dialogs, BatchModeLogsTheQuestionAndGivesItsBatchAnswer)
{
    std::vector<std::pair<TMsgDlgType, std::string>> log;
    Set_Dialog_Log_Sink([&](TMsgDlgType kind, const std::string& line) { log.emplace_back(kind, line); });
    Set_Dialog_Batch_Mode(true);
    TScriptedDialogs script;  // batch mode comes first: the script is never asked

    EXPECT_EQ(Message_Box("Backup?", "Back up\r\nfirst?", mtConfirmation, mbYesNoCancel), mrNone);
    std::string value = "v";
    EXPECT_FALSE(Input_Query("Caption", "Prompt", value));
    EXPECT_EQ(value, "v");
    TTaskDialog dlg;
    dlg.Title = "Save a copy?";
    dlg.CommandLinks = true;
    dlg.Buttons = {{mrYes, "&Backup the current files first", ""}, {mrCancel, "Cancel the restore", ""}};
    dlg.VerificationText = "Remember my choice";
    dlg.VerificationChecked = true;
    dlg.BatchResult = mrCancel;
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.ModalResult, mrCancel);
    EXPECT_TRUE(dlg.VerificationChecked);
    bool hide = false;
    EXPECT_EQ(Message_Dlg_Hideable("T", "M", mtError, {mbOK}, 0, -1, -1, "", true, hide), mrNone);
    EXPECT_FALSE(hide);
    TSaveDialog save;
    EXPECT_FALSE(save.Execute());

    EXPECT_TRUE(script.Asked().empty());
    script.Verify();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].first, mtConfirmation);
    EXPECT_EQ(log[0].second,
              "Batch mode, no dialog shown: Confirm \"Backup?\": Back up first? [Yes/No/Cancel] -> answer: none");
    EXPECT_EQ(log[1].second, "Batch mode, no dialog shown: Input box \"Caption\": Prompt (v) -> answer: none");
    EXPECT_EQ(log[2].second.substr(log[2].second.find(": Save a copy?")),
              ": Save a copy? [Backup the current files first/Cancel the restore] {x} Remember my choice -> answer: "
              "Cancel the restore");
    EXPECT_EQ(log[3].first, mtError);

    Set_Dialog_Batch_Mode(false);
    script.Expect(TDialogKind::dkMessage, "", mrYes);
    EXPECT_EQ(Message_Dlg("Now asked", mtConfirmation, mbYesNo), mrYes);
    script.Verify();
}

// A batch start asks its first questions before the run log exists: they wait for the log's
// sink; a chooser whose batch answer is OK takes its proposal.
TEST_F(Dialogs, BatchAnswersBeforeTheLogExistsReachItWhenItComes)
{
    Set_Dialog_Log_Sink(nullptr);
    Set_Dialog_Batch_Mode(true);
    TDialogQuestion q;
    q.Kind = TDialogKind::dkFolder;
    q.Caption = "Choose a root";
    q.Value = "/home/u/Vantrel Data";
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    EXPECT_EQ(a.ModalResult, mrOk);
    EXPECT_EQ(a.Value, "/home/u/Vantrel Data");
    EXPECT_EQ(Message_Dlg("Go on?", mtConfirmation, mbYesNo), mrNone);

    std::vector<std::pair<TMsgDlgType, std::string>> log;
    Set_Dialog_Log_Sink([&](TMsgDlgType kind, const std::string& line) { log.emplace_back(kind, line); });
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].second, "Batch mode, no dialog shown: Choose folder \"Choose a root\": (/home/u/Vantrel Data) -> "
                             "answer: OK \"/home/u/Vantrel Data\"");
    EXPECT_EQ(log[1].first, mtConfirmation);
    Set_Dialog_Log_Sink([&](TMsgDlgType kind, const std::string& line) { log.emplace_back(kind, line); });
    EXPECT_EQ(log.size(), 2u) << "handed over once";

    // Held lines of a batch run that ended without a log go with it.
    Set_Dialog_Log_Sink(nullptr);
    Message_Dlg("Lost?", mtWarning, {mbOK});
    Set_Dialog_Batch_Mode(false);
    Set_Dialog_Log_Sink([&](TMsgDlgType kind, const std::string& line) { log.emplace_back(kind, line); });
    EXPECT_EQ(log.size(), 2u);
}

TEST(DialogFilters, PipeSeparatedFiltersBecomeQtNameFilters)
{
    const struct {
        std::string piped;
        std::vector<std::string> qt;
    } cases[] = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*", {"Text Files (*.txt)", "All Files (*)"}},
        {"All Raster Images|*.bmp;*.jpg;*.png", {"All Raster Images (*.bmp *.jpg *.png)"}},
        {"JPEG Interchange Format (*.jpeg,*.jpg)|*.jpeg;*.jpg", {"JPEG Interchange Format (*.jpeg *.jpg)"}},
        {"*.VnDat", {"*.VnDat (*.VnDat)"}},
        {"", {}},
        {"Empty||Text|*.txt", {"Text (*.txt)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Qt_Name_Filters(c.piped), c.qt) << c.piped;
}

} // namespace
