// The error window and the low-memory warning offscreen: their faces, the buttons' choices, the
// disable box, "Close Vantrel" closing the program the normal way, and the history panel's
// low-memory check.

#include "tests/settings/Settings_Env.h"

#include "commands/Error_Windows.h"
#include "commands/ui/Error_Forms.h"
#include "commands/ui/History_Frame.h"
#include "core/Cancellation.h"
#include "settings/Program_Close.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "tests/common/When_Shown.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class Error_Forms : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Clear_Global_Abort();
        Set_Program_Close_Hook([this] { ++closes; });
    }
    void TearDown() override
    {
        Set_Program_Close_Hook(nullptr);
        dna->Set_Batch_Mode(false);
        Clear_Global_Abort();
        Settings_Env::TearDown();
    }
    int closes = 0;
};

}  // namespace

TEST_F(Error_Forms, ContinueOrCancelProcessing)
{
    // Interactive: only "Continue Processing", the prefix skipped.
    std::string description;
    bool cancel_shown = true;
    When_Shown<TError_Form>([&](TError_Form* f) {
        description = f->Description->toPlainText().toStdString();
        cancel_shown = !f->Cancel_Button->isHidden();
        EXPECT_EQ(f->Error_Panel->text(), "- ERROR -");
        EXPECT_TRUE(f->Description->isReadOnly());
        f->Continue_Button->click();
    });
    EXPECT_EQ(Show_Error_Window("Error:  the grid is empty"), TError_Choice::Continue);
    EXPECT_EQ(description, "the grid is empty");
    EXPECT_FALSE(cancel_shown);
    EXPECT_FALSE(Global_Abort_Requested());

    // In batch mode both show; "Cancel Processing" stops the process.
    dna->Set_Batch_Mode(true);
    int selection = -1;
    When_Shown<TError_Form>([&](TError_Form* f) {
        cancel_shown = !f->Cancel_Button->isHidden();
        f->Cancel_Button->click();
        selection = f->Selection;
    });
    EXPECT_EQ(Show_Error_Window("Error: x"), TError_Choice::Cancel);
    EXPECT_TRUE(cancel_shown);
    EXPECT_EQ(selection, 1);
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_EQ(closes, 0);
}

// The box says how to get the interruptions back without naming a menu the program lacks,
// and one error never offers to end the whole program.
TEST_F(Error_Forms, DisableBoxAndNoCloseProgramButton)
{
    When_Shown<TError_Form>([](TError_Form* f) {
        EXPECT_TRUE(f->Kill_Panel->isHidden());
        f->Disable->click();
        const std::string note = f->Disable_Suffix->text().toStdString();
        EXPECT_EQ(note.find("Preferences"), std::string::npos) << note;
        EXPECT_NE(note.find("SHOW_ERRORS=1"), std::string::npos) << note;
        f->Continue_Button->click();
    });
    Show_Error_Window("Error: one");
    EXPECT_FALSE(Read_Opt_Bool("SYS", "SHOW_ERRORS", true)) << "later error lines only reach the history";
    EXPECT_EQ(closes, 0);
}

TEST_F(Error_Forms, MemoryWarningAndTheHistoryPanelsCheck)
{
    dna->Set_Tables_Folder(Shipped_Tables());  // the warning's help page
    Write_Opt_Bool(nullptr, "SYS", "WARN_ON_LOW_MEMORY", true);
    Write_Opt_Int(nullptr, "SYS", "MEMORY_WARNING_CUTOFF_LEVEL", 30);
    THistory_Frame panel;
    int load = 50;
    panel.Memory_Load_Reader = [&] { return load; };

    bool help_shown = false;
    When_Shown<TMemoryWarningForm>([&](TMemoryWarningForm* f) {
        EXPECT_EQ(f->windowTitle(), "WARNING!");
        EXPECT_EQ(f->Warning->text(), "AVAILABLE MEMORY IS LESS THAN THE USER DEFINED CUTOFF OF 30%.");
        help_shown = f->Help_Panel->layout() != nullptr;
        f->IgnoreButton->click();
    });
    panel.Show_Memory_Status();  // 50 % available: no warning
    load = 70;
    panel.Show_Memory_Status();  // 30 %: the warning; ignored
    EXPECT_TRUE(help_shown) << "the explanation shows although help pictures are off";
    EXPECT_EQ(closes, 0);

    When_Shown<TMemoryWarningForm>([](TMemoryWarningForm* f) {
        f->NoShow->setChecked(true);
        f->CancelButton->click();
    });
    panel.Show_Memory_Status();
    EXPECT_EQ(closes, 1) << "Close Vantrel closes the main window normally";
    EXPECT_FALSE(Read_Opt_Bool("SYS", "WARN_ON_LOW_MEMORY", true));
    panel.Show_Memory_Status();
    EXPECT_EQ(closes, 1) << "switched off";
}
