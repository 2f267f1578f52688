// The suppressible warning answered by scripted questions and by a batch run: a switched-off
// warning is only logged, Continue may switch it off for good, Halt asks first and comes back on
// Cancel, Abort ends the program with a failure code, the close box stops without touching the
// option, and a batch run continues from the run log.

#include "compilers/common/Warning_Message.h"

#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kHide = "Do not show this message again.";

class Warning_Message : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        old_form = Set_Warning_Message_Form(nullptr);
    }
    void TearDown() override
    {
        Set_Warning_Message_Form(std::move(old_form));
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    static bool Warn()
    {
        return Show_Warning_Message("SYS", "ZERO_DEPTH_WARNING", "Invalid Total Depth",
                                    "Borehole %s has a total depth of %.1f.", {"EX-9", 0.0});
    }
    static TDialogAnswer Answer(TModalResult r, bool hide)
    {
        TDialogAnswer a;
        a.ModalResult = r;
        a.VerificationChecked = hide;
        return a;
    }

    TLines_Logger log;
    ILogger* old_logger = nullptr;
    TWarning_Message_Form old_form;
};

TEST_F(Warning_Message, ASwitchedOffWarningIsOnlyLogged)
{
    TScriptedDialogs script;   // any question would fail
    EXPECT_TRUE(Warn());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Invalid Total Depth - Borehole EX-9 has a total depth of 0.0."}));
    script.Verify();
}

TEST_F(Warning_Message, ContinueOrCloseAnswerAndOnlyATickedContinueSilences)
{
    struct Case {
        TModalResult result;
        bool hide;
        bool expected;
        bool still_on;
    };
    for (const Case& c : {Case{mrOk, false, true, true}, Case{mrOk, true, true, false}, Case{mrCancel, true, false, true},
                          Case{mrCancel, false, false, true}}) {
        Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", true);
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkTask, "Borehole EX-9 has a total depth of 0.0.", Answer(c.result, c.hide));
        EXPECT_EQ(Warn(), c.expected) << c.result << " " << c.hide;
        script.Verify();
        ASSERT_EQ(script.Asked().size(), 1u);
        const TDialogQuestion& q = script.Asked()[0];
        EXPECT_EQ(q.Caption, "Invalid Total Depth");
        EXPECT_EQ(q.VerificationText, kHide);
        EXPECT_EQ(q.BatchResult, mrOk);
        EXPECT_EQ(Read_Opt_Bool("SYS", "ZERO_DEPTH_WARNING", true), c.still_on) << c.result << " " << c.hide;
    }
    // Silenced: the next call asks nothing.
    Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", false);
    TScriptedDialogs none;
    EXPECT_TRUE(Warn());
    none.Verify();
}

TEST_F(Warning_Message, HaltAsksFirstAndCancelBringsTheSameWarningBack)
{
    Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", true);
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "total depth of 0.0", mrAbort)
        .Expect(TDialogKind::dkMessage, "Abort should only be used when there is no other way to close the program.", mrCancel)
        .Expect(TDialogKind::dkTask, "Borehole EX-9 has a total depth of 0.0.", mrOk);
    EXPECT_TRUE(Warn());
    script.Verify();
    const TDialogQuestion& confirm = script.Asked()[1];
    EXPECT_EQ(confirm.DlgType, mtConfirmation);
    EXPECT_EQ(confirm.Buttons, (TMsgDlgButtons{mbCancel, mbAbort}));
    EXPECT_NE(confirm.Text.find("terminate Vantrel"), std::string::npos) << confirm.Text;
}

TEST_F(Warning_Message, HaltConfirmedEndsTheProgramWithAFailureCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", true);
    EXPECT_EXIT(
        {
            TScriptedDialogs script;
            script.Expect(TDialogKind::dkTask, "", mrAbort).Expect(TDialogKind::dkMessage, "Abort should only", mrAbort);
            Warn();
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(Warning_Message, ABatchRunContinuesAndLogsTheQuestion)
{
    Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", true);
    std::vector<std::string> logged;
    TDialogLogSink old_sink = Set_Dialog_Log_Sink([&](TMsgDlgType kind, const std::string& line) {
        if (kind == mtWarning) logged.push_back(line);
    });
    Set_Dialog_Batch_Mode(true);
    int shown = 0;
    Set_Warning_Message_Form([&](const std::string&, const std::string&) {
        ++shown;
        return TWarning_Form_Answer{mrCancel, false};
    });
    const bool answer = Warn();
    Set_Dialog_Batch_Mode(false);
    Set_Dialog_Log_Sink(std::move(old_sink));
    EXPECT_TRUE(answer);
    EXPECT_EQ(shown, 0) << "no window in batch mode";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Borehole EX-9 has a total depth of 0.0."), std::string::npos) << logged[0];
    EXPECT_TRUE(Read_Opt_Bool("SYS", "ZERO_DEPTH_WARNING", false)) << "the batch answer does not silence the warning";
}

}  // namespace
