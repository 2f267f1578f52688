// The suppressible warning's window offscreen: its controls, the result of each way of closing
// it with the check box's state, and the installed form answering Show_Warning_Message.

#include "compilers/common/ui/VN_Error_Message_Form.h"

#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs Act on the warning form once it is shown modally.
void When_Shown(std::function<void(TVN_Error_Message_Form&)> Act)
{
    // A zero timer fires when an event loop next runs, which here is the form's own modal loop.
    // When_Shown must therefore be called before the call that shows the form. The lambda copies
    // Act because it runs after this function has returned.
    QTimer::singleShot(0, [Act] {
        auto* form = qobject_cast<TVN_Error_Message_Form*>(QApplication::activeModalWidget());
        // On failure ASSERT_NE returns from the lambda, so Act never receives a null form.
        ASSERT_NE(form, nullptr);
        Act(*form);
    });
}

// An open project is needed because the warning switches are read and written as options.
class Error_Message_Form : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
};

TEST_F(Error_Message_Form, ControlsAsTheUserSeesThem)
{
    TVN_Error_Message_Form f;
    // In a button text Qt takes a single ampersand as a shortcut mark, so "&&" is what the user
    // sees as one "&".
    EXPECT_EQ(f.Continue_Button->text(), "Ignore && Continue");
    EXPECT_TRUE(f.Continue_Button->isDefault());
    EXPECT_EQ(f.Halt_Button->text(), "Halt (Terminate Program)");
    EXPECT_EQ(f.Hide_Subsequent_Messages->text(), "Do not show this message again.");
    EXPECT_EQ(f.Hide_Subsequent_Messages->toolTip(),
              "Disabled warning and error messages may be re-activated from the Preferences | General | Warnings menu.");
    EXPECT_TRUE(f.Description->font().bold());
    EXPECT_EQ(f.Description->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(Error_Message_Form, EachWayOfClosingGivesItsResultAndTheBoxState)
{
    // One way of closing the form: how labels a failure, act performs it, and result is the
    // expected answer.
    struct Case {
        const char* how;
        std::function<void(TVN_Error_Message_Form&)> act;
        TModalResult result;
    };
    const Case cases[] = {
        {"continue", [](TVN_Error_Message_Form& f) { f.Continue_Button->click(); }, mrOk},
        {"halt", [](TVN_Error_Message_Form& f) { f.Halt_Button->click(); }, mrAbort},
        {"escape",
         [](TVN_Error_Message_Form& f) {
             // sendEvent delivers the key at once and straight to the form, whichever control has
             // the focus. Escape counts as Halt (mrAbort), unlike the close box, which gives
             // mrNone.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&f, &esc);
         },
         mrAbort},
        {"close box", [](TVN_Error_Message_Form& f) { f.close(); }, mrNone},
    };
    for (const Case& c : cases) {
        // Four ways times two box states make eight runs. Hide is reported as ticked even for Halt
        // or the close box; the form does not decide whether the tick counts.
        for (bool tick : {false, true}) {
            std::string caption, text;
            // Capturing the strings by reference works because the modal call below returns only
            // after this callback has filled them.
            When_Shown([&, tick](TVN_Error_Message_Form& f) {
                caption = f.windowTitle().toStdString();
                text = f.Description->text().toStdString();
                f.Hide_Subsequent_Messages->setChecked(tick);
                c.act(f);
            });
            const TWarning_Form_Answer a = Run_Warning_Message_Form("Invalid Total Depth", "EX-9 has no depth.");
            EXPECT_EQ(a.Result, c.result) << c.how;
            EXPECT_EQ(a.Hide, tick) << c.how;
            EXPECT_EQ(caption, "Invalid Total Depth");
            EXPECT_EQ(text, "EX-9 has no depth.");
        }
    }
}

TEST_F(Error_Message_Form, TheInstalledFormAnswersTheWarning)
{
    // The installed form is global, so the previous one is kept and put back at the end of the
    // test.
    TWarning_Message_Form old = Set_Warning_Message_Form(Run_Warning_Message_Form);
    // The warning must be switched on, or there would be no form to close.
    Write_Opt_Bool(nullptr, "SYS", "ZERO_DEPTH_WARNING", true);
    // The close box stops and leaves the option on even with the box ticked.
    When_Shown([](TVN_Error_Message_Form& f) {
        f.Hide_Subsequent_Messages->setChecked(true);
        f.close();
    });
    EXPECT_FALSE(Show_Warning_Message("SYS", "ZERO_DEPTH_WARNING", "Invalid Total Depth", "%s", {"EX-9"}));
    // The default is false, so true can only come from the stored option.
    EXPECT_TRUE(Read_Opt_Bool("SYS", "ZERO_DEPTH_WARNING", false));
    // A ticked Continue goes on and silences it.
    When_Shown([](TVN_Error_Message_Form& f) {
        f.Hide_Subsequent_Messages->setChecked(true);
        f.Continue_Button->click();
    });
    EXPECT_TRUE(Show_Warning_Message("SYS", "ZERO_DEPTH_WARNING", "Invalid Total Depth", "%s", {"EX-9"}));
    // Here the default is true, so false proves that the option was really switched off.
    EXPECT_FALSE(Read_Opt_Bool("SYS", "ZERO_DEPTH_WARNING", true));
    Set_Warning_Message_Form(std::move(old));
}

}  // namespace
