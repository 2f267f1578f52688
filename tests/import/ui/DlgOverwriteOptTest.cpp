// The "Duplicate Borehole" dialog: its answers, "for all", the unique new name, the option
// written out of range; the install at start-up; the overwrite prompt.

#include "import/ui/DlgOverwriteOpt.h"

#include "tests/common/When_Shown.h"
#include "tests/database/DmfTestEnv.h"

#include "platform/DialogScript.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

// Runs the duplicate-borehole dialog on a copied SQLite project, then the overwrite prompts on
// scripted answers. The fixture fills the Location table with two names, and the dialog gets them
// through the same connection when it looks for a free one. Answers reach a modal window by a step
// registered beforehand, because the call that opens the window does not return until it is
// closed. The dialog object keeps its state between calls, so the order of the calls inside a test
// matters.
class OverwriteDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = tmp.file("Wells.sqlite");
        // Each test works on its own copy, so the inserts below never touch the shared template.
        std::filesystem::copy_file(Template_Project_Database(), db);
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(db);
        // With B-1 and B-1_1 both taken, the first free name for B-1 is B-1_2, which the first
        // test expects.
        conn.ExecSQL("INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('B-1', 0, 0, 0, 0), "
                     "('B-1_1', 0, 0, 0, 0)");
    }
    TempFolder tmp;
    std::string db;
    TFDConnection conn;
};

TEST_F(OverwriteDialogTest, AnswersForOneAndForAll)
{
    TdlgOverwriteOpt dlg(conn);
    EXPECT_EQ(dlg.windowTitle(), "Duplicate Borehole");
    EXPECT_EQ(dlg.OverwriteOption(), owoCreateNew);
    // Create New offers a name no borehole carries.
    std::string shownName, warning;
    // Values are copied out while the window is up and compared after the call has returned.
    When_Shown<TdlgOverwriteOpt>([&](TdlgOverwriteOpt* d) {
        shownName = d->edtNewName->text().toStdString();
        warning = d->lblWarning->text().toStdString();
        d->btnOk->click();
    });
    EXPECT_EQ(dlg.ShowDupDlg("B-1"), owoCreateNew);
    EXPECT_EQ(shownName, "B-1_2");
    EXPECT_EQ(warning, "The borehole \"B-1\" already exists.");
    EXPECT_EQ(dlg.BhName, "B-1_2");
    EXPECT_FALSE(dlg.SupressDlg);
    // Replace for all: the next duplicate is answered without a window.
    When_Shown<TdlgOverwriteOpt>([](TdlgOverwriteOpt* d) {
        d->rbReplace->click();
        EXPECT_FALSE(d->edtNewName->isVisibleTo(d));
        d->btnAll->click();
    });
    EXPECT_EQ(dlg.ShowDupDlg("B-1"), owoReplace);
    EXPECT_TRUE(dlg.SupressDlg);
    // No step is registered here and B-9 is not in Location: the remembered answer alone gives
    // Replace, and BhName is simply the name passed in.
    EXPECT_EQ(dlg.ShowDupDlg("B-9"), owoReplace);
    EXPECT_EQ(dlg.BhName, "B-9");
}

TEST_F(OverwriteDialogTest, OptionsWrittenAndTheStartUpInstall)
{
    TdlgOverwriteOpt dlg(conn);
    // Each pair is the value written and the value read back; 9 and -1 lie outside the options and
    // read as owoSkip.
    const std::pair<int, TOverWriteOption> cases[] = {
        {owoSkip, owoSkip}, {owoCreateNew, owoCreateNew}, {owoReplace, owoReplace}, {owoUpdate, owoUpdate}, {9, owoSkip},
        {-1, owoSkip}};
    for (auto [value, read] : cases) {
        dlg.SetOverwriteOption(value);
        EXPECT_EQ(dlg.OverwriteOption(), read) << value;
    }
    // In batch mode the preset answers; the installed maker builds this dialog.
    Set_Dialog_Batch_Mode(true);
    auto run = New_Overwrite_Options(conn);
    ASSERT_TRUE(dynamic_cast<TdlgOverwriteOpt*>(run.get()));
    run->SetOverwriteOption(owoUpdate);
    EXPECT_EQ(run->ShowDupDlg("B-1"), owoUpdate);
    Set_Dialog_Batch_Mode(false);
}

TEST(OverwritePrompts, FileAndTaskQuestions)
{
    struct Case {
        TModalResult answer;
        bool checked;
        int choice;
        bool repeat;
    };
    // Button 202 gives choice 1 and 203 gives choice 2. Cancel gives 0 and drops the repeat flag
    // even though the box was ticked.
    const Case cases[] = {{202, true, 1, true}, {203, false, 2, false}, {mrCancel, true, 0, false}};
    for (const Case& c : cases) {
        // A fresh script for each case keeps the Asked() count at one.
        TScriptedDialogs dialogs;
        TDialogAnswer a;
        a.ModalResult = c.answer;
        a.VerificationChecked = c.checked;
        // The prompt names the file without its folder: "/pics/a.bmp" is shown as "a.bmp".
        dialogs.Expect(TDialogKind::dkTask, "The file \"a.bmp\" already exists in the project folder.", a);
        int choice = 0;
        bool repeat = false;
        Ask_Overwrite_File("/pics/a.bmp", choice, repeat);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(repeat, c.repeat);
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].Caption, "Overwrite Options");
        EXPECT_EQ(dialogs.Asked()[0].Title, "This file exists.  What do you wish to do?");
        EXPECT_EQ(dialogs.Asked()[0].VerificationText, "Repeat this action for all files.");
        EXPECT_EQ(dialogs.Asked()[0].DefaultResult, 201);
    }
    TScriptedDialogs dialogs;
    // The two answers are used up in the order queued, so the first call gets Yes and the second
    // No.
    dialogs.Expect(TDialogKind::dkTask, "Keep it?", mrYes).Expect(TDialogKind::dkTask, "Keep it?", mrNo);
    EXPECT_TRUE(Confirm_Task_Dialog("Diagram", "Keep it?", "Keep", "Drop"));
    EXPECT_FALSE(Confirm_Task_Dialog("Diagram", "Keep it?", "Keep", "Drop"));
}
