// The error summary: what Error_List_Show answers with no list, an empty list, in batch mode
// with SHOW_ERRORS on and off, and through the window (the real one, answered by its buttons).

#include "settings/Error_List.h"

#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Error_List_Form.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Collects log lines in memory so that a test can compare them. The using line keeps the base
// class's other Add overloads visible, which the override would otherwise hide.
class Lines_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    std::vector<std::string> Lines;
};

// Swaps the logger and the error window for recorders, so Error_List_Show runs to its end without
// anyone clicking.
class Error_Summary : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        // The function reads answer when it is called, so a test sets it just before
        // Error_List_Show. It captures this and must be uninstalled before the fixture is gone.
        old_window = Set_Error_List_Window([this](const std::vector<std::string>& Lines) {
            shown.push_back(Lines);
            return answer;
        });
    }
    void TearDown() override
    {
        // Showing the list also deletes it, which clears what a failed test left behind. It comes
        // before the real window is put back, so leftovers go to the recorder.
        Error_List_Show();
        Set_Error_List_Window(std::move(old_window));
        Set_Current_Logger(old_logger);
        dna->Set_Batch_Mode(false);
        Settings_Env::TearDown();
    }
    Lines_Logger log;
    ILogger* old_logger = nullptr;
    TError_List_Window old_window;
    std::vector<std::vector<std::string>> shown;
    bool answer = true;
};

TEST_F(Error_Summary, EmptyOrAbsentListsContinueWithoutAWindow)
{
    EXPECT_TRUE(Error_List_Show());
    // A reset leaves an empty list rather than none, which is the second case to cover.
    Error_List_Reset();
    ASSERT_NE(Error_List(), nullptr);
    EXPECT_TRUE(Error_List_Show());
    EXPECT_EQ(Error_List(), nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Error_Summary, TheWindowShowsTheLinesAndItsAnswerDecides)
{
    Error_List_Add("Error: one");  // creates the list
    Error_List_Add("Error: two");
    answer = false;  // Abort Process
    EXPECT_FALSE(Error_List_Show());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"Error: one", "Error: two"}));
    // The list is gone after an abort as well, so the next Add starts a new one.
    EXPECT_EQ(Error_List(), nullptr);
    // A reset empties what was collected.
    Error_List_Add("Error: old");
    Error_List_Reset();
    Error_List_Add("Error: new");
    answer = true;
    EXPECT_TRUE(Error_List_Show());
    EXPECT_EQ(shown[1], (std::vector<std::string>{"Error: new"}));
}

TEST_F(Error_Summary, BatchRunsNeverWait)
{
    dna->Set_Batch_Mode(true);
    // The option is written while no list exists, because the list created next has to carry it in
    // Show_Errors.
    Write_Opt_Bool(nullptr, "KVCL", "SHOW_ERRORS", false);
    Error_List_Reset();
    EXPECT_FALSE(Error_List()->Show_Errors);
    Error_List_Add("Error: quiet");
    // The collected line is dropped without a trace, and the run continues.
    EXPECT_TRUE(Error_List_Show());
    EXPECT_EQ(Error_List(), nullptr);
    EXPECT_TRUE(log.Lines.empty());
    // With SHOW_ERRORS on the lines reach the log and the run goes on; no window waits.
    Write_Opt_Bool(nullptr, "KVCL", "SHOW_ERRORS", true);
    Error_List_Add("Error: loud");
    EXPECT_TRUE(Error_List()->Show_Errors);
    EXPECT_TRUE(Error_List_Show());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Error: loud"}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Error_Summary, TheInstalledWindowAnswersByItsButtons)
{
    // The start-up's window, not the test's.
    Set_Error_List_Window(old_window);
    // The window was handed over as a copy, since TearDown still needs old_window to put it back.
    for (const bool ok : {true, false}) {
        Error_List_Add("Error: shown");
        std::string memo;
        // Queued before Error_List_Show, which blocks while the window is open; the timer then
        // fires inside the window's own event loop and clicks for the user.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TError_List_Form*>(w); f && f->isVisible()) {
                    // The text is copied before the click, because the click ends the window.
                    memo = f->Memo->toPlainText().toStdString();
                    (ok ? f->Ok_Button : f->Cancel_Button)->click();
                }
        });
        EXPECT_EQ(Error_List_Show(), ok);
        EXPECT_EQ(memo, "Error: shown");
    }
}

}  // namespace
