/*
 * Drives the progress and message window offscreen through the free functions that program code
 * calls, then checks what the window holds, what its log file received and whether the global
 * abort flag went up. The fixture builds the window on an error table and a log in a temporary
 * folder, and frees it after each test. Questions are answered by a script that lists the expected
 * dialogs in order. Abort flag and batch mode are shared state beyond the window, so they are put
 * back between tests. The last test runs without the fixture and needs the window to be absent.
 */
#include "tests/settings/Settings_Env.h"

#include "core/Cancellation.h"
#include "platform/DialogScript.h"
#include "settings/ui/Devavu.h"
#include "settings/Settings.h"
#include "settings/Text_Lines.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Progress_Window : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        TLogFile::Reset_Log_Started();
        log_path = tmp.file("config/Vantrel_Log.txt");
        Create_Devavu(Test_Tables() + "rock.err", log_path);
        Clear_Global_Abort();
    }
    void TearDown() override
    {
        // The batch test leaves batch mode on and relies on this line to turn it off, while the
        // window still exists.
        dna->Set_Batch_Mode(false);
        // Devavu_Missing asserts that the window pointer is null, so no fixture test may leave a
        // window behind.
        Free_Devavu();
        Clear_Global_Abort();
        Settings_Env::TearDown();
    }
    // The logged messages without their time stamps.
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> r;
        const std::vector<std::string> lines = Split_Text_Lines(Read_Bytes(log_path));
        // Drops the first five lines of the log, then the first 28 characters of each longer line.
        // A line of 40 characters yields its last 12; one of 28 or fewer is kept whole.
        for (std::size_t i = 5; i < lines.size(); ++i) r.push_back(lines[i].size() > 28 ? lines[i].substr(28) : lines[i]);
        return r;
    }
    // Compares whole lines and reads the file again on each call, so "careful 2" does not match
    // "WARNING: careful 2".
    bool Logged_Line(const std::string& line) const
    {
        for (const std::string& l : Logged())
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> Visible_Buttons() const
    {
        std::vector<std::string> r;
        // The result follows this fixed order, which the expected lists must repeat. isHidden()
        // reads the button's own state; isVisible() would be false for every button while the
        // window itself is hidden.
        for (QPushButton* b : {Devavu_Window()->CancelButton(), Devavu_Window()->ContinueButton(), Devavu_Window()->HaltButton(),
                               Devavu_Window()->YesButton(), Devavu_Window()->NoButton()})
            if (!b->isHidden()) r.push_back(b->text().toStdString());
        return r;
    }

    std::string log_path;
};

TEST_F(Progress_Window, GaugeFollowsPercentAndCancelRaisesTheAbortFlag)
{
    EXPECT_TRUE(Devavu_Window()->isHidden());
    struct Case {
        double n, total;
        int gauge;
    };
    // 1 of 3 is 33.3 and shows 33. The halves 2.5 and 3.5 give 2 and 4, so rounding goes to the
    // even neighbour, and 150 of 100 is held at 100.
    for (const Case& c : {Case{1, 3, 33}, Case{2.5, 100, 2}, Case{3.5, 100, 4}, Case{150, 100, 100}}) {
        Devavu_Percent(c.n, c.total);
        EXPECT_EQ(Devavu_Window()->Gauge()->value(), c.gauge);
        EXPECT_EQ(Devavu_Window()->windowTitle().toStdString(), "Processing " + std::to_string(c.gauge) + "%");
    }
    // With a total of zero the gauge reads 100, the value the last case left, and the window is on
    // screen.
    Devavu_Percent(5, 0);
    EXPECT_EQ(Devavu_Window()->Gauge()->value(), 100);
    EXPECT_TRUE(Devavu_Window()->isVisible());
    EXPECT_TRUE(Devavu_Window()->Gauge()->isVisible());

    Devavu_Say("Reading rows ...");
    EXPECT_EQ(Devavu_Window()->Memo_Lines().back(), "Reading rows ...");
    EXPECT_TRUE(Logged_Line("Reading rows ..."));

    EXPECT_FALSE(Current_Logger->GetAborted());
    EXPECT_NO_THROW(Devavu_Window()->TestAborted());
    Devavu_Window()->CancelButton()->click();
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_TRUE(Current_Logger->GetAborted());
    EXPECT_TRUE(Devavu_Window()->isHidden());
    EXPECT_TRUE(Devavu_Window()->Memo_Lines().empty());
    EXPECT_THROW(Devavu_Window()->TestAborted(), EDevavuAbort);
    // Lowering the window's own aborted state does not lower the global flag; these tests use
    // Clear_Global_Abort for that.
    Devavu_Window()->SetAborted(false);
    EXPECT_TRUE(Global_Abort_Requested());

    // The cancel left the window hidden, so its staying hidden shows that a suppressed line does
    // not bring it up.
    Devavu_Window()->Suppress = true;
    Devavu_Say("hidden line");
    EXPECT_FALSE(Logged_Line("hidden line"));
    EXPECT_TRUE(Devavu_Window()->isHidden());
}

TEST_F(Progress_Window, AddedLinesAreClassifiedByTheirPrefix)
{
    Devavu_Window()->Add("Warning: 3 rows skipped");
    EXPECT_EQ(Devavu_Window()->Shown_Icon(), mtWarning);
    EXPECT_EQ(Devavu_Window()->windowTitle().toStdString(), "Warning!");
    EXPECT_EQ(Visible_Buttons(), std::vector<std::string>{"Continue"});
    Devavu_Window()->Add("Error: no grid");
    EXPECT_EQ(Devavu_Window()->Shown_Icon(), mtError);
    EXPECT_EQ(Visible_Buttons(), (std::vector<std::string>{"Cancel", "Continue", "Halt (Terminate Program)"}));
    // The words "errors" and "warnings" later in the line do not count, nor does the "error"
    // inside "terror" below.
    Devavu_Window()->Add("Done: 120 rows, 0 errors, 0 warnings");
    EXPECT_EQ(Devavu_Window()->Shown_Icon(), mtInformation);
    Devavu_Window()->Add("Info: terror of the deep");
    EXPECT_EQ(Devavu_Window()->Shown_Icon(), mtInformation);
    EXPECT_TRUE(Devavu_Window()->isHidden());  // Add fills the window without showing it
    // An added error line is logged twice, first behind "ERROR: " and then as it stands; the other
    // kinds are logged once.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Warning: 3 rows skipped", "ERROR: Error: no grid", "Error: no grid",
                                                   "Done: 120 rows, 0 errors, 0 warnings", "Info: terror of the deep"}));
    // Leading blanks and letter case are ignored, but the word must end there: "error 12" is an
    // error, "Errors: none" is not.
    EXPECT_EQ(Classify_Message_Line("  error 12 on line 3"), mkError);
    EXPECT_EQ(Classify_Message_Line("WARNING: x"), mkWarning);
    EXPECT_EQ(Classify_Message_Line("Errors: none"), mkInformation);
}

TEST_F(Progress_Window, NumberedMessagesComeFromTheErrorTable)
{
    Devavu_Window()->Notify(mtError, "grid.VnGrd", 7);
    EXPECT_EQ(Devavu_Window()->windowTitle().toStdString(), "Error: Seven Title");
    EXPECT_EQ(Devavu_Window()->Memo_Lines(), (std::vector<std::string>{std::string(76, '_'), "grid.VnGrd", "",
                                                              "First line of seven.", "", "Last line of seven."}));
    // The log gets the caller's text and the number in brackets, not the text from the table.
    EXPECT_TRUE(Logged_Line("ERROR: grid.VnGrd (7)"));

    // Emptied first, so that index 0 below is the first line of the new message.
    Devavu_Window()->Clear();
    Devavu_Window()->Notify(mtWarning, "", 99);
    EXPECT_EQ(Devavu_Window()->Memo_Lines()[0],
              "Error # 99 is not defined within error table file (" + Test_Tables() + "rock.err).");
    EXPECT_EQ(Devavu_Window()->Memo_Lines()[1], "Please contact Kelvorn.");

    Devavu_Window()->Clear();
    Devavu_Window()->Error_File_Path = tmp.file("none.err");
    Devavu_Window()->Notify(mtInformation, "x", 5);
    EXPECT_NE(Devavu_Window()->Memo_Text().find("is missing ..."), std::string::npos);
    EXPECT_NE(Devavu_Window()->Memo_Text().find("Message Number = 5"), std::string::npos);
}

TEST_F(Progress_Window, ModalMessagesAreAnsweredAndErrorsEscalate)
{
    // For an error, OK carries on, Cancel raises the abort flag, and Abort leads to a second
    // question whose Cancel also raises the flag instead of ending the program.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "Proceed?", mrYes)
        .Expect(TDialogKind::dkTask, "bad value", mrOk)
        .Expect(TDialogKind::dkTask, "bad value", mrCancel)
        .Expect(TDialogKind::dkTask, "bad value", mrAbort)
        .Expect(TDialogKind::dkMessage, "terminate", mrCancel)
        .Expect(TDialogKind::dkTask, "careful", mrOk);
    EXPECT_TRUE(Devavu_Confirm("Proceed?", 0));
    Devavu_Error("bad value", 0);
    EXPECT_FALSE(Global_Abort_Requested());
    Devavu_Error("bad value", 0);
    EXPECT_TRUE(Global_Abort_Requested());
    // Without this the flag from the previous cancel would satisfy the next check by itself.
    Clear_Global_Abort();
    Devavu_Error("bad value", 0);  // Halt, then "cancel the current process"
    EXPECT_TRUE(Global_Abort_Requested());
    Devavu_Warning("careful", 0);
    // With WARNINGS_INTERRUPT off a warning is only logged.
    Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", false);
    Devavu_Warning_Fmt("careful %d", {2});
    script.Verify();
    EXPECT_TRUE(Logged_Line("WARNING: careful 2"));
    EXPECT_EQ(script.Asked()[0].CustomButtons.size(), 2u);
}

TEST_F(Progress_Window, HaltEndsTheProgramWithAFailureCode)
{
    // The threadsafe style runs the test again in a fresh child process instead of only forking,
    // so SetUp is repeated there. The script stands inside the statement because the child has to
    // answer the questions.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TScriptedDialogs script;
            script.Expect(TDialogKind::dkTask, "disk full", mrAbort).Expect(TDialogKind::dkMessage, "terminate", mrAbort);
            Devavu_Error("disk full", 0);
        },
        ::testing::ExitedWithCode(1), "");
}

// The history's lines.
class History_Lines : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    std::vector<std::string> Lines;
};

TEST_F(Progress_Window, BatchModeLogsMessagesAndOpensNoWindow)
{
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Devavu_Window()->batch_mode);
    TScriptedDialogs nobody;  // any question would fail
    History_Lines history;
    Set_Current_Logger(&history);
    Devavu_Error("no collar table", 12);
    Devavu_Error_Fmt("missing %s", {"grid"});
    Devavu_Warning("odd value", 0);
    Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", false);
    // A text that already carries its prefix reaches the history with one "Warning: ", not two.
    Devavu_Warning("Warning: quiet value", 0);
    // With nobody to ask, a confirmation counts as no and an information returns mrNone; neither
    // text reaches the history.
    EXPECT_FALSE(Devavu_Confirm("Overwrite?", 0));
    EXPECT_EQ(Devavu_Info("done", 0), mrNone);
    Message_Dlg("Replace the file?", mtWarning, mbYesNo);
    // Taken out before history is destroyed at the end of the test body, because TearDown still
    // runs after that.
    Set_Current_Logger(nullptr);
    // Nobody reads the window of a batch run: its errors and warnings reach the history too.
    EXPECT_EQ(history.Lines, (std::vector<std::string>{"Error: no collar table", "Error: missing grid",
                                                       "Warning: odd value", "Warning: quiet value"}));
    EXPECT_FALSE(Global_Abort_Requested());
    EXPECT_EQ(Devavu_Window()->batch_errors, 2);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_TRUE(Logged_Line("ERROR: no collar table (12)"));
    EXPECT_TRUE(Logged_Line("ERROR: missing grid"));
    EXPECT_TRUE(Logged_Line("WARNING: odd value"));
    bool dialog_logged = false;
    for (const std::string& l : Logged())
        if (l.rfind("WARNING: Batch mode, no dialog shown:", 0) == 0 && l.find("Replace the file?") != std::string::npos)
            dialog_logged = true;
    EXPECT_TRUE(dialog_logged);
    nobody.Verify();

    // Errors may still be shown while the batch type asks for it; the rest is logged.
    Devavu_Window()->batch_type = btShowError;
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "still shown", mrOk);
    Devavu_Error("still shown", 0);
    Devavu_Warning("logged only", 0);
    script.Verify();
    EXPECT_TRUE(Logged_Line("WARNING: logged only"));
}

TEST_F(Progress_Window, ProgressPartsReportTheirSum)
{
    Progress_Parts_Init(3);
    Progress_Part_Set(0, 10, 60);
    // Part 1 is still at zero, so the sum is 10 + 20 = 30 of 60, which is 50 percent.
    Progress_Part_Set(2, 20, 60);
    EXPECT_EQ(Devavu_Window()->Gauge()->value(), 50);
    // Three parts have the indexes 0 to 2. Index 3 is ignored; counted in, it would have pushed
    // the gauge past 50.
    Progress_Part_Set(3, 60, 60);
    EXPECT_EQ(Devavu_Window()->Gauge()->value(), 50);
    Devavu_Window()->Hides();
    EXPECT_EQ(Devavu_Window()->Gauge()->value(), 0);
}

TEST(Devavu_Missing, ModalMessagesNeedTheProgressWindow)
{
    // An ASSERT, because with a window present the call below would go on to show a message
    // instead of throwing.
    ASSERT_EQ(Devavu, nullptr);
    EXPECT_THROW(Devavu_Error("x", 0), EInvalidOperation);
}

}  // namespace
