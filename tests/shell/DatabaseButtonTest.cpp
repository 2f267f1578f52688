// The Borehole Manager's database button on the example project in the main window: the
// SQLite kind's three maintenance items on the base panel, whose sweep item runs while the
// frame's composite pages hold loaders and leaves the database open; no button for a kind
// without maintenance; and the checks of the frame's menus.

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/ui/BM_Checks.h"
#include "database/VnDmF.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

class Database_Button : public Borehole_Manager_Env {};

class Data_Check_Actions : public Borehole_Manager_Env {
protected:
    Data_Check_Actions() : Borehole_Manager_Env(false) {}
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
};

std::vector<std::string> Items(QToolButton* Button)
{
    std::vector<std::string> out;
    for (QAction* a : Button->menu()->actions()) out.push_back(a->objectName().toStdString() + ":" + a->text().toStdString());
    return out;
}

}  // namespace

TEST_F(Database_Button, SQLiteShowsSweepAnalyzeAndCheck)
{
    QToolButton* button = BM_DB_Button(*bm);
    ASSERT_NE(button, nullptr) << "built when the database opened";
    EXPECT_EQ(button->text().toStdString(), "SQLite");
    EXPECT_EQ(button->parentWidget()->objectName().toStdString(), "Base_Panel");
    EXPECT_EQ(Items(button), (std::vector<std::string>{"cSweep:Sweep - Compact DB", "cAnalyze:Analyze - Update DB statistics",
                                                       "cCheck:Check DB file integrity"}));
    Set_Dialog_Batch_Mode(true);
    button->menu()->actions()[0]->trigger();
    EXPECT_TRUE(dm->dmConnection.Connected());
    EXPECT_EQ(Sqlite3("PRAGMA integrity_check"), "ok\n");
    // The same kind keeps its button; a kind without maintenance has none.
    ASSERT_TRUE(Update_DB_Button(*bm));
    EXPECT_EQ(BM_DB_Button(*bm), button);
    dm->dmConnection.Close();
    dm->dmConnection.Params().SetDriverID("MSAcc");
    ASSERT_TRUE(Update_DB_Button(*bm));
    ASSERT_NE(BM_DB_Button(*bm), nullptr);
    EXPECT_EQ(BM_DB_Button(*bm)->text().toStdString(), "MS Access");
    EXPECT_EQ(Items(BM_DB_Button(*bm)), (std::vector<std::string>{"cRepair:Repair DB", "cCompact:Compact DB"}));
    dm->dmConnection.Params().SetDriverID("MSSQL");
    ASSERT_TRUE(Update_DB_Button(*bm));
    EXPECT_EQ(BM_DB_Button(*bm), nullptr);
    dm->dmConnection.Params().SetDriverID("SQLite");
    ASSERT_TRUE(Update_DB_Button(*bm));
    ASSERT_NE(BM_DB_Button(*bm), nullptr);
    Set_Dialog_Batch_Mode(false);
}

TEST_F(Data_Check_Actions, TheFramesMenuRunsTheChecks)
{
    const std::string sum = Sqlite3("SELECT Sum(TotalDepth) FROM Location WHERE Enabled = 1 AND TotalDepth > 0");
    Set_Dialog_Batch_Mode(false);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Total drilled thickness for all enabled boreholes is: ", mrOk);
    bm->Popup_Item_Click(129);
    dialogs.Verify();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_DOUBLE_EQ(std::stod(dialogs.Asked()[0].Text.substr(dialogs.Asked()[0].Text.rfind(' ') + 1)), std::stod(sum));
    // The structure check shows its report and reopens the database.
    dialogs.Expect(TDialogKind::dkTask, "Check Database Integrity Results for", mrOk);
    bm->Popup_Item_Click(140);
    dialogs.Verify();
    EXPECT_TRUE(dm->dmConnection.Connected());
}
