// The "Contour Intervals" dialog offscreen: the shown panels follow the request, OK with a
// shown interval of zero warns and keeps the dialog open on that edit, a hidden zero is not
// checked, OK with valid values closes it and hands them back; the help page follows the mouse.

#include "compilers/grid/ui/Contour_Options_Dialog.h"

#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "settings/ui/Devavu.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class Contour_Options_Dialog : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", true);
        Create_Devavu(Shipped_Tables() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
    }
    void TearDown() override
    {
        Free_Devavu();
        Settings_Env::TearDown();
    }
};

TEST_F(Contour_Options_Dialog, OkRefusesAShownZeroAndKeepsTheDialogOpen)
{
    TContourOptionsDialog d;
    EXPECT_EQ(d.windowTitle(), "Contour Intervals");
    d.Setup({1.5, 20, true, false, 2, 10, 0});
    d.show();
    EXPECT_EQ(d.Minimum_Value->text(), "1.5");
    EXPECT_TRUE(d.Minor_Interval_Panel->isVisible());
    EXPECT_TRUE(d.Major_Interval_Panel->isVisible());
    EXPECT_FALSE(d.Color_Interval_Panel->isVisible());

    d.Major_Interval->setText("0");
    {
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkTask, "The Major Contour Interval must be greater than zero.", mrOk);
        d.OkButton->click();
        script.Verify();
    }
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.focusWidget(), d.Major_Interval);

    // The band edit is hidden: its zero is not checked.
    d.Major_Interval->setText("8");
    d.OkButton->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    TContour_Interval_Request r{1.5, 20, true, false, 2, 10, 0};
    d.Read(r);
    EXPECT_EQ(r.Major, 8);
    EXPECT_EQ(r.Band, 0);
}

TEST_F(Contour_Options_Dialog, TheHelpPageFollowsTheMouse)
{
    TContourOptionsDialog d;
    d.Setup({0, 1, true, true, 1, 5, 1});
    d.show();
    EXPECT_EQ(d.Page_Control->currentWidget(), d.General_Page);
    const struct {
        QWidget* over;
        QWidget* page;
    } cases[] = {{d.Band_Interval, d.Color_Interval_Page}, {d.Minor_Interval_Prompt, d.Minor_Interval_Page},
                 {d.Major_Interval, d.Major_Interval_Page}, {d.Main_Panel, d.General_Page}};
    for (const auto& c : cases) {
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.over, &move);
        EXPECT_EQ(d.Page_Control->currentWidget(), c.page) << c.over->objectName().toStdString();
    }
}

}  // namespace
