// The two shared questions on both roads: task dialogs answered by scripted answers, and the
// fallback windows (the HTML question, the borehole-selection window offscreen).

#include "boreholes/Borehole_Questions.h"
#include "boreholes/ui/BoreholeSelect_Dialog.h"
#include "platform/DialogScript.h"
#include "tests/common/When_Shown.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TModalResult Ask(bool& again, bool with_cancel, const std::string& verification = "")
{
    return Ask_Yes_No_Remember("Orientation Axis Change", "Warning", "Change the axis", "Change the Current Values", "Convert them.",
                               "Change how Vantrel uses the Axis", "Recalculate.", verification, again, with_cancel);
}

TDialogAnswer Answer(TModalResult r, bool ticked) { return TDialogAnswer{.ModalResult = r, .VerificationChecked = ticked}; }

// Each test leaves the task dialogs switched on.
class Borehole_Questions : public ::testing::Test {
protected:
    void TearDown() override { Set_Use_Task_Dialogs(true); }
};

}  // namespace

TEST_F(Borehole_Questions, TheTwoChoiceTaskDialogAndItsRememberBox)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "Orientation Axis Change", Answer(mrYes, false))
        .Expect(TDialogKind::dkTask, "Remember my choice", Answer(mrNo, false))
        .Expect(TDialogKind::dkTask, "Remember my choice", Answer(mrYes, true))
        .Expect(TDialogKind::dkTask, "Ask me later", Answer(mrCancel, false));
    bool again = false;
    EXPECT_EQ(Ask(again, false), mrYes);
    EXPECT_FALSE(again) << "without the box the flag stays false";
    const TDialogQuestion& q = script.Asked()[0];
    EXPECT_TRUE(q.VerificationText.empty());
    EXPECT_TRUE(q.CommandLinks);
    EXPECT_EQ(q.DlgType, mtWarning);
    EXPECT_EQ(q.Caption, "Warning");
    EXPECT_EQ(q.Text, "Change the axis");
    ASSERT_EQ(q.CustomButtons.size(), 2u);
    EXPECT_EQ(q.CustomButtons[0].ModalResult, mrYes);
    EXPECT_EQ(q.CustomButtons[0].Note, "Convert them.");
    EXPECT_EQ(q.CustomButtons[1].Caption, "Change how Vantrel uses the Axis");
    EXPECT_TRUE(q.Buttons.Empty()) << "no Cancel unless asked";

    again = true;
    EXPECT_EQ(Ask(again, false), mrNo);
    EXPECT_TRUE(again) << "not ticked: ask again";
    EXPECT_EQ(Ask(again, false), mrYes);
    EXPECT_FALSE(again) << "ticked: do not ask again";
    again = true;
    EXPECT_EQ(Ask(again, true, "Ask me later"), mrCancel);
    EXPECT_TRUE(script.Asked()[3].Buttons.Contains(mbCancel));
    EXPECT_TRUE(again);
    script.Verify();

    Set_Dialog_Batch_Mode(true);
    again = true;
    EXPECT_EQ(Ask(again, true), mrNone) << "no dialog shown";
    Set_Dialog_Batch_Mode(false);
}

TEST_F(Borehole_Questions, TheOverwriteTaskDialogMapsItsAnswers)
{
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "Borehole: B-1", Answer(101, false))
        .Expect(TDialogKind::dkTask, "The Borehole already exists", Answer(102, true))
        .Expect(TDialogKind::dkTask, "", Answer(103, false))
        .Expect(TDialogKind::dkTask, "", Answer(mrCancel, false))
        .Expect(TDialogKind::dkTask, "", Answer(mrCancel, true));
    bool all = true;
    EXPECT_EQ(Ask_Borehole_Overwrite("B-1", all), 1);
    EXPECT_FALSE(all);
    const TDialogQuestion& q = script.Asked()[0];
    EXPECT_EQ(q.Caption, "Borehole Overwrite Options");
    EXPECT_EQ(q.ExpandButtonCaption, "More details");
    EXPECT_EQ(q.VerificationText, "Do the above for any remaining duplicates");
    ASSERT_EQ(q.CustomButtons.size(), 3u);
    EXPECT_EQ(q.CustomButtons[2].Caption, "Replace Existing Record");
    EXPECT_EQ(q.CustomButtons[2].Note, "Delete this borehole and replace it with the import data");
    EXPECT_TRUE(q.Buttons.Empty());
    EXPECT_EQ(Ask_Borehole_Overwrite("B-1", all), 2);
    EXPECT_TRUE(all);
    EXPECT_EQ(Ask_Borehole_Overwrite("B-1", all), 3);
    EXPECT_FALSE(all) << "the flag starts false at every question";
    EXPECT_EQ(Ask_Borehole_Overwrite("B-1", all), 0) << "Escape";
    EXPECT_FALSE(all);
    EXPECT_EQ(Ask_Borehole_Overwrite("B-1", all), 0);
    EXPECT_TRUE(all) << "Escape with the box ticked before";
    script.Verify();
}

TEST_F(Borehole_Questions, TheFallbackHtmlQuestionLeavesAskAgainAlone)
{
    Set_Use_Task_Dialogs(false);
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "Would you like to", mrNo);
    bool again = true;
    EXPECT_EQ(Ask(again, true), mrNo);
    EXPECT_TRUE(again);
    const std::string shown = script.Asked()[0].Text;
    for (const char* part : {"Orientation Axis Change", "Would you like to Change the Current Values?",
                             "Click Yes to Convert them. or", "Click No to Recalculate."})
        EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
    EXPECT_TRUE(script.Asked()[0].VerificationText.empty());
    EXPECT_EQ(Yes_No_Remember_Html("T & U", "x", "Do it", "a", "b"),
              "<p><font color=\"blue\" size=\"1\">T &amp; U</font></p><p>x</p><br><hr><br><p><font size=\"0\">Would you like "
              "to <b>Do it</b>?</font></p><p>&#160;&#160;&#160;Click <b>Yes</b> to a or</p><p>&#160;&#160;&#160;Click "
              "<b>No</b> to b</p>");
    script.Verify();
}

TEST_F(Borehole_Questions, TheFallbackSelectionWindowOffscreen)
{
    Set_Use_Task_Dialogs(false);
    When_Shown<TdlgBoreholeSelect>([](TdlgBoreholeSelect* w) {
        EXPECT_EQ(w->windowTitle(), "Borehole Overwrite Options");
        EXPECT_EQ(w->Label1->text(), "The Borehole 'MW-3' already exists ");
        EXPECT_EQ(w->btnDoor2->text(), "Skip this Record");
        EXPECT_EQ(w->btnDoor1->toolTip(), "Create a new borehole record with a different name");
        EXPECT_TRUE(w->cbSuppressDlg->isVisible());
        w->cbSuppressDlg->click();
        w->btnDoor3->click();
    });
    bool all = false;
    EXPECT_EQ(Ask_Borehole_Overwrite("MW-3", all), 3);
    EXPECT_TRUE(all);

    When_Shown<TdlgBoreholeSelect>([](TdlgBoreholeSelect* w) {
        w->cbSuppressDlg->click();
        w->cbSuppressDlg->click();
        w->btnDoor1->click();
    });
    EXPECT_EQ(Ask_Borehole_Overwrite("MW-3", all), 1);
    EXPECT_FALSE(all) << "ticked and unticked";

    When_Shown<TdlgBoreholeSelect>([](TdlgBoreholeSelect* w) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &escape);
    });
    EXPECT_EQ(Ask_Borehole_Overwrite("MW-3", all), 0) << "Escape";

    TdlgBoreholeSelect plain;
    EXPECT_EQ(plain.windowTitle(), "Borehole Selection");
    EXPECT_EQ(plain.btnDoor1->text(), "Door #1");
    EXPECT_TRUE(plain.cbSuppressDlg->isHidden());
}
