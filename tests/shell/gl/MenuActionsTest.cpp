// The launcher's direct actions of the project folder chooser (494), the new empty viewers (599,
// 600), the project users report (674) and the Borehole Manager's XYZ columns switch (132), each
// launched as its menu item launches it in the main window with the example project open.

#include "commands/Launch_Command.h"
#include "manager/ui/BM.h"
#include "platform/DialogScript.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "shell/Project_Switching.h"
#include "tests/shell/Borehole_Manager_Env.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class Menu_Actions : public Borehole_Manager_Env {
protected:
    void SetUp() override
    {
        Borehole_Manager_Env::SetUp();
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
        const QWidgetList all = QApplication::topLevelWidgets();
        before = QSet<QWidget*>(all.begin(), all.end());
    }
    void TearDown() override
    {
        // The viewers go at once: their drawing must not run once the project has closed.
        std::vector<QPointer<QWidget>> made;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && !w->parentWidget() && (dynamic_cast<TZb2DFrm*>(w) || dynamic_cast<QMainWindow*>(w)))
                made.emplace_back(w);
        for (const QPointer<QWidget>& w : made) {
            if (!w) continue;
            if (auto* v = dynamic_cast<TZb2DFrm*>(w.data())) {
                v->ZbFrame->Closing = true;
                v->ZbFrame->SetModified(false);
            }
            delete w.data();
        }
        Borehole_Manager_Env::TearDown();
    }
    // As a menu item launches it.
    static bool Launch(unsigned Command) { return Launch_Command(Command, nullptr, false, {}, false, {}, false, ""); }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    QSet<QWidget*> before;
    template <typename T>
    static int Windows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<T*>(w) && w->isVisible()) ++n;
        return n;
    }
};

TEST_F(Menu_Actions, EachActionIsRegisteredAndRuns)
{
    for (unsigned n : {132u, 494u, 599u, 600u, 674u}) EXPECT_FALSE(Direct_Action_Name(n).empty()) << n;

    const int viewers_2d = Windows<TZb2DFrm>(), viewers_3d = Windows<QMainWindow>();
    {
        TScriptedDialogs dialogs;
        EXPECT_TRUE(Launch(599));
        EXPECT_TRUE(Launch(600));
        dialogs.Verify();
    }
    EXPECT_EQ(Windows<TZb2DFrm>(), viewers_2d + 1);
    // The 3D viewer is a main window of its own.
    EXPECT_EQ(Windows<QMainWindow>(), viewers_3d + 1);

    // The XYZ columns of the table pages go on and off.
    const bool shown = bm->fShowXYZValues;
    EXPECT_TRUE(Launch(132));
    EXPECT_NE(bm->fShowXYZValues, shown);
    EXPECT_TRUE(Launch(132));
    EXPECT_EQ(bm->fShowXYZValues, shown);

    // The example is an SQLite project: the users report says what it reports.
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "only reported for MS SQL Server databases", mrOk);
        EXPECT_TRUE(Launch(674));
        dialogs.Verify();
    }
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
}

TEST_F(Menu_Actions, ProjectFolderChooserBrowses)
{
    // Without the recent-projects window the chooser browses for the folder; cancelling keeps
    // the project.
    const std::string before = Project->Folder();
    Project_Switch_Hooks().Recent_Projects = nullptr;
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkFolder, "", mrCancel);
    EXPECT_TRUE(Launch(494));
    dialogs.Verify();
    EXPECT_EQ(Project->Folder(), before);
}

}  // namespace
