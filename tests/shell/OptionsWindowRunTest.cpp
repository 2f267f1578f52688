// Command 842's options window with the program's rows and the history panel as the logger:
// Continue with its columns unset reaches the user as one message naming what to choose, and a
// Cancel after it asks nothing; an existing output grid is asked about before anything runs.

#include "shell/ui/Program_Windows.h"

#include "Frames/ui/Mother_Frame.h"
#include "commands/Error_Windows.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/shell/Example_Program_Env.h"

#include <QApplication>
#include <QPointer>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Opens the options window of command 842 on the example project and presses its Continue and
// Cancel buttons while a script answers the dialogs. The fixture sends log lines to its own
// history panel and gathers error window texts in a vector, so a test can tell a plain message
// from an error window and from a logged line. Each test writes the settings it depends on, then
// opens the window through the helper, then clicks. Windows, hook and logger are put back after
// every test, because they refer to members of the fixture.
class Options_Window_Run : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        Install_Program_Windows();
        // Both batch switches go off, the project's and the dialogs', so that questions reach the
        // scripted answers as they would reach a user.
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
        history.Initialize();
        Set_Current_Logger(&history);
        // Returning Continue lets the caller go on without a window. The lambda holds this
        // fixture, so the earlier hook is kept and put back in TearDown.
        saved_error_window = Set_Error_Window_Hook([this](const std::string& Description, bool) {
            error_windows.push_back(Description);
            return TError_Choice::Continue;
        });
    }
    void TearDown() override
    {
        // Deleting one window may destroy another in the list. A QPointer then turns null, and
        // deleting null does nothing, where a raw pointer would dangle.
        std::vector<QPointer<QWidget>> launchers;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TLaunch_Form*>(w)) launchers.emplace_back(w);
        for (const QPointer<QWidget>& w : launchers) delete w.data();
        Set_Error_Window_Hook(std::move(saved_error_window));
        Set_Current_Logger(&log);
        Example_Program_Env::TearDown();
    }
    // Returns the first visible launch form, or null when the window could not be opened. The
    // request holds the address of the sheet member, so the window has to go before the fixture
    // does.
    TLaunch_Form* Open_842()
    {
        TLaunch_Request r;
        r.Command = 842;
        r.SuperGrid = &sheet;
        if (!Open_Launch_Form(r)) return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TLaunch_Form*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    std::string History_Text() const { return history.Memo->toPlainText().toStdString(); }

    THistory_Frame history;
    TSuperGrid sheet;
    std::vector<std::string> error_windows;
    TError_Window_Hook saved_error_window;
};

TEST_F(Options_Window_Run, ContinueWithUnsetColumnsGivesOneMessageAndCancelThenAsksNothing)
{
    for (const char* key : {"X_COLUMN", "Y_COLUMN", "Z_COLUMN"}) Write_Opt_Int(nullptr, "MAP", key, 0);
    TLaunch_Form* f = Open_842();
    ASSERT_NE(f, nullptr);
    // Texts gathered while the window opened are dropped, so the later check speaks for Continue
    // alone.
    error_windows.clear();
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkMessage, "Choose the X, Y and Z columns of the points on the Data Columns page",
                       mrOk);
        f->Master_Frame->Mother_Frame->Continue_Button->click();
        answers.Verify();
        ASSERT_EQ(answers.Asked().size(), 1u);
        const std::string text = answers.Asked()[0].Text;
        // The user's message has to be plain: no "Error:" prefix and no run of underscores from
        // the log's layout.
        EXPECT_EQ(text.find("Error:"), std::string::npos) << text;
        EXPECT_EQ(text.find("___"), std::string::npos) << text;
    }
    EXPECT_TRUE(error_windows.empty()) << error_windows.front();
    EXPECT_FALSE(f->OK);
    // The history keeps the lines.
    EXPECT_NE(History_Text().find("Choose the X, Y and Z columns"), std::string::npos);
    // Nothing was changed: Cancel closes without a question.
    TScriptedDialogs none;
    f->Master_Frame->Mother_Frame->Cancel_Button->click();
    EXPECT_TRUE(none.Asked().empty()) << Dialog_Question_Line(none.Asked().front());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Options_Window_Run, AnExistingOutputGridIsAskedAboutBeforeTheRun)
{
    const std::string grid = folder + "Demo.VnGrd";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // window opens. It marks the file: a run would replace it.
    std::ofstream(grid) << "earlier grid";
    Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", "Demo.VnGrd");
    Write_Opt_Bool(nullptr, "SYS", "FILE_OVERWRITE_WARNING", true);
    TLaunch_Form* f = Open_842();
    ASSERT_NE(f, nullptr);
    {
        TScriptedDialogs answers;
        answers.Expect(TDialogKind::dkTask, "The file \"Demo.VnGrd\" already exists.", mrNo);
        // Pages not built yet say so in the page only: no message follows.
        f->Master_Frame->Mother_Frame->Continue_Button->click();
        answers.Verify();
    }
    // Answering No has to leave the bytes as they were, give the reason in the history and keep
    // the window open.
    EXPECT_EQ(Read_Bytes(grid), "earlier grid");
    EXPECT_NE(History_Text().find("Grid XYZ Data did not run: the existing files were kept."), std::string::npos)
        << History_Text();
    EXPECT_TRUE(f->isVisible()) << "the options window stays open";
}

}  // namespace
