// The harmonizing notice: its rows, the OK panel and Abort, and the check box that writes
// SYS AUTO_RESAMPLE at once.
#include "modelling/ui/HarmonizeForm.h"

#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the harmonizing notice modally and closes it once through its OK panel and once through
// Abort. SetUp opens a project, switches AUTO_RESAMPLE off and fills a notice for two grids that
// differ in X nodes, 4 against 3. The two runs are linked, since the second expects the box to
// show what the first one stored.
class HarmonizeForm : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", false);
        notice.A_Title = "top.VnGrd";
        notice.B_Title = "model.VnMod";
        notice.Description = "The top.VnGrd dimensions are not the same as the model.VnMod dimensions.";
        notice.OK_Text = "Click here to temporarily resample top.VnGrd to match the dimensions of model.VnMod.";
        notice.A.X_Nodes = 4;
        notice.B.X_Nodes = 3;
    }
    THarmonize_Notice notice;
};

}  // namespace

TEST_F(HarmonizeForm, OkPanelAbortAndTheCheckBox)
{
    // Queued before the call below, which blocks until the form closes.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<THarmonize_Form*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Error_Notice->text().toStdString(), "ERROR");
        f->Auto_Resize->click();
        // OK_Label is sent a hand-made mouse release, which is what closes the form with mrOk.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(f->OK_Label, &release);
    });
    EXPECT_EQ(Run_Harmonize_Form(notice), mrOk);
    // The default is false, so true can only come from the stored setting.
    EXPECT_TRUE(Read_Opt_Bool("SYS", "AUTO_RESAMPLE", false));

    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<THarmonize_Form*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Auto_Resize->isChecked());  // shows the setting
        f->Auto_Resize->click();
        f->Abort_Button->click();
    });
    EXPECT_EQ(Run_Harmonize_Form(notice), mrAbort);
    // Unticking the box took effect although the form was aborted. The default is true here, so
    // false must have been stored.
    EXPECT_FALSE(Read_Opt_Bool("SYS", "AUTO_RESAMPLE", true));
}
