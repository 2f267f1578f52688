// The Borehole Manager in the main window as the start-up builds it, on the example project: the
// dock lists EX-1 to EX-3 with the counter, the Enabled boxes, hiding of disabled boreholes (the
// menu item and the launcher's 116) and the type-ahead search act on the list, a command run
// keeps the current borehole, the close check posts a pending list edit, the HyperMap's
// borehole locations come from the list, and the operations of later units report themselves.

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/ui/BM.h"
#include "manager/ui/BM_Commands.h"
#include "manager/BM_Registry.h"
#include "manager/ui/CompositeBob.h"
#include "manager/ui/Grid_Check_Boxes.h"
#include "manager/ui/QuickMap_Core_Frame.h"
#include "commands/Command_Registry.h"
#include "commands/ui/History_Frame.h"
#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "database/Bmap.h"
#include "database/BoreholeManagerPageRepository.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/common/Program_Declarations.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <filesystem>

namespace {

class Borehole_Manager_Panel : public Borehole_Manager_Env {
protected:
    Borehole_Manager_Panel() : Borehole_Manager_Env(true) {}
    // The Name column of the list, top to bottom.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        const int col = bm->dsBoreNames->ColumnOfField(dm->qLocNames.FindField("Name"));
        for (int r = 0; r < bm->dsBoreNames->rowCount(); ++r)
            names.push_back(bm->dsBoreNames->index(r, col).data().toString().toStdString());
        return names;
    }
    // What the history (the logger while the window lives) holds.
    bool Logged(const std::string& Line) const
    {
        const std::vector<std::string> lines = vn->History->Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(Line) != std::string::npos; });
    }
    // The menus' launch of a number, as a user's click runs it (not a batch run).
    bool Launch_As_User(unsigned Command)
    {
        TDialog_Recorder dialogs;
        dna->Set_Batch_Mode(false);
        const bool ok = Launch_Command_Reporting(Command, nullptr);
        dna->Set_Batch_Mode(true);
        return ok;
    }
    std::string Counter() const { return bm->Borehole_Counter_Prompt->text().toStdString(); }
    std::string Current_Name() const { return dm->qLocNames.FieldByName("Name").AsString(); }
    std::string Record_Name() const { return dm->qLocData.FieldByName("Name").AsString(); }
    int Id_Of(const std::string& Name) const
    {
        return dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(Name)}).AsInteger();
    }
    void Type(QLineEdit& Box, int Key, const QString& Text = {})
    {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QApplication::sendEvent(&Box, &press);
    }

};

}  // namespace

TEST_F(Borehole_Manager_Panel, TheDockListsTheExampleBoreholesAndTheirCounter)
{
    EXPECT_EQ(vn->Borehole_Manager.Page, bm);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"EX-1", "EX-2", "EX-3"}));
    EXPECT_EQ(Counter(), "3 boreholes (3 Enabled)");
    // Enabled is a check box under a blank title before the Name; the ids stay hidden.
    const QHeaderView* h = bm->Borehole_List->horizontalHeader();
    const int enabled = bm->dsBoreNames->ColumnOfField(dm->qLocNames.FindField("Enabled"));
    const int name = bm->dsBoreNames->ColumnOfField(dm->qLocNames.FindField("Name"));
    EXPECT_EQ(h->visualIndex(enabled), 0);
    EXPECT_LT(h->visualIndex(enabled), h->visualIndex(name));
    EXPECT_TRUE(bm->Borehole_List->isColumnHidden(bm->dsBoreNames->ColumnOfField(dm->qLocNames.FindField("BhId"))));
    EXPECT_EQ(bm->dsBoreNames->headerData(name, Qt::Horizontal).toString().toStdString(), "Borehole");
    EXPECT_EQ(bm->dsBoreNames->index(0, enabled).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // A list of one borehole has no plural.
    dm->Enable_All(false);
    EXPECT_EQ(Counter(), "3 boreholes (0 Enabled)");
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 1 WHERE Name = 'EX-1'");
    dm->qLocNames.Refresh();
    bm->Hide_Disabled();
    EXPECT_EQ(Counter(), "1 borehole (1 Enabled)");
}

TEST_F(Borehole_Manager_Panel, HidingDisabledBoreholesFiltersTheListAndTheRecordFollows)
{
    // Unticking EX-2 in the list stores it and counts it.
    const int enabled = bm->dsBoreNames->ColumnOfField(dm->qLocNames.FindField("Enabled"));
    ASSERT_TRUE(Grid_Bool_Cell_Click(*bm->Borehole_List, bm->dsBoreNames->index(1, enabled)));
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Enabled FROM Location WHERE Name = 'EX-2'").AsInteger(), 0);
    EXPECT_EQ(Counter(), "3 boreholes (2 Enabled)");

    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant("EX-3")));
    // The launcher's 116 is the frame's own Hide_Disabled.
    EXPECT_TRUE(Launch_As_User(116));
    EXPECT_TRUE(bm->pmiHideDisabled->isChecked());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"EX-1", "EX-3"}));
    EXPECT_EQ(Counter(), "2 boreholes (2 Enabled)");
    EXPECT_EQ(Current_Name(), "EX-3");
    EXPECT_EQ(Record_Name(), "EX-3");
    dm->qLocNames.First();
    EXPECT_EQ(Record_Name(), "EX-1") << "the current record follows the list's row";

    bm->pmiHideDisabled->trigger();
    EXPECT_FALSE(bm->pmiHideDisabled->isChecked());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"EX-1", "EX-2", "EX-3"}));
    EXPECT_EQ(Counter(), "3 boreholes (2 Enabled)");
}

TEST_F(Borehole_Manager_Panel, TypingAPrefixLocatesAndCompletesAndBackspaceDoesNotComplete)
{
    QLineEdit& box = *bm->Search_String;
    box.setText("ex-2");
    EXPECT_EQ(Current_Name(), "EX-2");
    EXPECT_EQ(box.text().toStdString(), "ex-2") << "a full name needs no completion";

    box.clear();
    dm->qLocNames.First();
    box.setText("e");
    EXPECT_EQ(Current_Name(), "EX-1");
    EXPECT_EQ(box.text().toStdString(), "EX-1");
    EXPECT_EQ(box.selectionStart(), 1);
    EXPECT_EQ(box.selectedText().toStdString(), "X-1");
    // Backspace takes the selection away without a new completion.
    Type(box, Qt::Key_Backspace);
    EXPECT_EQ(box.text().toStdString(), "E");
    EXPECT_FALSE(box.hasSelectedText());

    box.setText("zz");
    EXPECT_EQ(Current_Name(), "EX-1") << "no match leaves the list where it was";
    bm->Search_ButtonClick();
    EXPECT_TRUE(box.text().isEmpty());
}

TEST_F(Borehole_Manager_Panel, ACommandRunKeepsTheCurrentBoreholeAndTheListWidthIsStored)
{
    // Command 93 disables the list while it runs; a body that walks the list ends elsewhere.
    Set_Command_Registry(Program_Declarations());
    TCommand_Row row;
    row.Commands = {93};
    bool list_enabled_during_run = true;
    row.Body = [&](TMaster_Compiler&, TCommand_Context&) {
        list_enabled_during_run = bm->Borehole_List->isEnabled();
        dm->qLocNames.Last();
        return true;
    };
    Command_Registry().Register(std::move(row));
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant("EX-2")));
    EXPECT_EQ(Executor_Services().Current_Borehole_Id(), Id_Of("EX-2"));
    Set_Dialog_Batch_Mode(true);
    TMaster_Compiler run;
    run.Command = 93;
    run.Process();
    Set_Dialog_Batch_Mode(false);
    EXPECT_FALSE(list_enabled_during_run);
    EXPECT_TRUE(bm->Borehole_List->isEnabled());
    EXPECT_EQ(Current_Name(), "EX-2");
    EXPECT_EQ(Record_Name(), "EX-2");
    EXPECT_EQ(Read_Opt_String("GENERAL", "BOREHOLE_NAME", ""), "EX-2");

    // The splitter writes the list's width while the project's settings are open.
    bm->Borehole_List_Panel->resize(222, bm->Borehole_List_Panel->height());
    bm->Splitter1Moved();
    EXPECT_EQ(Read_Opt_Int("BM_MANAGER", "LIST_WIDTH", 0), 222);
}

TEST_F(Borehole_Manager_Panel, TheWindowsCloseQueryPostsThePendingListEditAndNeverVetoes)
{
    ASSERT_TRUE(dm->qLocNames.Locate("Name", TVariant("EX-2")));
    dm->qLocNames.Edit();
    dm->qLocNames.FieldByName("Enabled").SetAsBoolean(false);
    TDialog_Recorder dialogs;
    dna->Set_Batch_Mode(false);
    EXPECT_TRUE(vn->Close_Query());
    dna->Set_Batch_Mode(true);
    EXPECT_EQ(dm->qLocNames.State(), dsBrowse);
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT Enabled FROM Location WHERE Name = 'EX-2'").AsInteger(), 0);
}

TEST_F(Borehole_Manager_Panel, HyperMapLocationsAreTheBoreholesWithTheirCollars)
{
    dm->dmConnection.ExecSQL("UPDATE Location SET Enabled = 0 WHERE Name = 'EX-3'");
    const std::vector<THyperMap_Borehole> b = Output_Services().Borehole_Locations();
    ASSERT_EQ(b.size(), 3u);
    const struct {
        const char* Name;
        bool Enabled;
        double X, Y;
    } expected[] = {{"EX-1", true, 500100, 4400100}, {"EX-2", true, 500350, 4400180}, {"EX-3", false, 500240, 4400420}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(b[i].Name, expected[i].Name);
        EXPECT_EQ(b[i].Enabled, expected[i].Enabled) << b[i].Name;
        EXPECT_TRUE(b[i].Has_Path) << b[i].Name;
        EXPECT_NEAR(b[i].X, expected[i].X, 1e-6) << b[i].Name;
        EXPECT_NEAR(b[i].Y, expected[i].Y, 1e-6) << b[i].Name;
    }
}

TEST_F(Borehole_Manager_Panel, OperationsOfLaterUnitsReportThemselvesAsNotBuilt)
{
    TDialog_Recorder dialogs;
    for (const std::string& name : BM_Operation_Names()) EXPECT_FALSE(BM_Operation_What(name).empty()) << name;
    EXPECT_THROW(Register_BM_Operation("No_Such_Operation", [](TBM&) { return true; }), EInvalidOperation);
    // An operation whose unit registered nothing.
    Register_BM_Operation(BM_Operation::Delete_Borehole, nullptr);
    bm->Popup_Item_Click(108);
    EXPECT_TRUE(Logged("Error: The Borehole Manager's Delete_Borehole is not built yet."));
    int ran = 0;
    Register_BM_Operation(BM_Operation::Delete_Borehole, [&](TBM& Frame) { return ++ran, &Frame == bm; });
    bm->Popup_Item_Click(108);
    EXPECT_EQ(ran, 1);
    Register_BM_Commands();
    // A launcher number whose action nobody registered fails as not built.
    EXPECT_FALSE(Launch_As_User(138));
    EXPECT_TRUE(Logged("Error: The copy of project data is not built yet."));
    // Composite pages come from their own unit's registration; without it the frame gets none.
    EXPECT_TRUE(BM_Composite_Page_Registered());
    Register_BM_Composite_Page(nullptr);
    EXPECT_EQ(Build_BM_Composite_Page(TBoreholeManagerPage(1, bmpkInterval, "Page", 1, true), bm), nullptr);
    Register_Composite_Pages();
}
