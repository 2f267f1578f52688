// The Borehole Manager's data pages in the main window as the start-up builds it, on the example
// project: the Location page, the table pages and the composite pages in the stored order; the
// designer's OK rebuilding the composite tabs in its order; a dragged tab's order in the
// database as the sqlite3 program reads it; and the tab manager (the launcher's 126) writing
// TabIndex and Visible on OK and nothing on Cancel.

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/BM.h"
#include "manager/ui/BM_Data_Pages.h"
#include "manager/ui/BoreholeManagerPageDlg.h"
#include "manager/ui/TabViewDlg.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "core/TypeDefs.h"
#include "database/DictData.h"
#include "platform/DataSetModel.h"
#include "platform/Field.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"
#include "tests/common/Outside_Tools.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// Checks the main window's data tabs against the page order and visibility kept in the database.
// The fixture turns tab captions into one text with a line per tab, so that it can be compared
// directly with what sqlite3 prints. Each test that changes something does so through a dialog, a
// tab move, a dictionary record or a menu action, then looks the tabs up again by table name,
// since a rebuild can shift their positions.
class Borehole_Manager_Data_Pages : public Borehole_Manager_Env {
protected:
    std::vector<std::string> Tabs() const
    {
        std::vector<std::string> t;
        for (int i = 0; i < bm->Data_Page_Control->count(); ++i) t.push_back(bm->Data_Page_Control->tabText(i).toStdString());
        return t;
    }
    // Each page id is looked up under a made-up table name, so id 5 would be found as "BMPage_5".
    // The ids give the order and the tab control gives the captions; an id without a tab would add
    // an empty caption and so fail the comparison.
    std::vector<std::string> Composite_Tabs() const
    {
        std::vector<std::string> t;
        for (int id : Composite_Tab_Order(*bm))
            t.push_back(bm->Data_Page_Control->tabText(TabSheetByTable(*bm, "BMPage_" + std::to_string(id))).toStdString());
        return t;
    }
    std::string Stored_Order() { return Sqlite3("SELECT Caption FROM BoreholeManagerPage WHERE Visible ORDER BY SortOrder;"); }
    // The last entry ends in a newline too, as in sqlite3's output: {"A", "B"} becomes "A\nB\n".
    std::string Lines(const std::vector<std::string>& v)
    {
        std::string s;
        for (const auto& x : v) s += x + "\n";
        return s;
    }

};

}  // namespace

TEST_F(Borehole_Manager_Data_Pages, LocationTablePagesAndCompositePagesInStoredOrder)
{
    const std::vector<std::string> tabs = Tabs();
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs[0], "Location");
    EXPECT_GE(TabSheetByTable(*bm, "Lithology"), 1);
    EXPECT_LT(TabSheetByTable(*bm, "Lithology"), TabSheetByTable(*bm, "Stratigraphy")) << "table pages in the dictionary's order";
    // A negative index means the table has no tab.
    EXPECT_LT(TabSheetByTable(*bm, "Interval"), 0) << "typed tables have no page of their own";
    // Without this guard, two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(Composite_Tab_Order(*bm).empty());
    EXPECT_EQ(Lines(Composite_Tabs()), Stored_Order());
}

TEST_F(Borehole_Manager_Data_Pages, DesignerOkRebuildsTheCompositeTabsInItsOrder)
{
    const std::vector<std::string> before = Composite_Tabs();
    ASSERT_GE(before.size(), 2u);
    {
        TdlgBoreholeManagerPages dlg(&dm->dmConnection);
        dlg.FormShow();
        dlg.lbPages->setCurrentRow(0);
        dlg.btnMoveDownClick();
        ASSERT_TRUE(dlg.btnOKClick());
    }
    // This call only queues the rebuild, so the tabs must still be in the old order until
    // processEvents runs.
    Post_Refresh_Composite_Pages(*bm);
    EXPECT_EQ(Composite_Tabs(), before) << "the rebuild waits for the event loop";
    QApplication::processEvents();
    std::vector<std::string> want = before;
    // Moving row 0 down one place swaps the first two pages, so A, B, C becomes B, A, C.
    std::swap(want[0], want[1]);
    EXPECT_EQ(Composite_Tabs(), want);
}

TEST_F(Borehole_Manager_Data_Pages, DraggingATabWritesTheSortOrder)
{
    REQUIRE_TOOL("sqlite3");
    const auto ids = Composite_Tab_Order(*bm);
    ASSERT_GE(ids.size(), 2u);
    const std::string before = Stored_Order();
    const int first = TabSheetByTable(*bm, "BMPage_" + std::to_string(ids[0]));
    const int last = TabSheetByTable(*bm, "BMPage_" + std::to_string(ids.back()));
    bm->Data_Page_Control->tabBar()->moveTab(first, first);
    EXPECT_EQ(Stored_Order(), before) << "a tab dropped on itself writes nothing";
    // The last composite tab takes the first one's place and the others shift right: ids 1, 2, 3
    // become 3, 1, 2.
    bm->Data_Page_Control->tabBar()->moveTab(last, first);
    const auto now = Composite_Tab_Order(*bm);
    EXPECT_EQ(now.front(), ids.back());
    std::string want;
    // The captions are fetched by id, one query each, so the expected text doesn't depend on the
    // SortOrder being tested.
    for (int id : now) want += Sqlite3("SELECT Caption FROM BoreholeManagerPage WHERE BoreholeManagerPageId = " + std::to_string(id) + ";");
    EXPECT_EQ(Stored_Order(), want);
    // Guards against a move that changed neither the tabs nor the database.
    EXPECT_NE(Stored_Order(), before);
}

TEST_F(Borehole_Manager_Data_Pages, TabManagerOkThenCancelRoundTrip)
{
    TdmDict& d = *dmDict;
    // Gives "TabIndex/Visible", for example "0/1" for a visible first tab. It moves cdTabSheet's
    // current record to the table asked for.
    const auto row = [&](const char* table) {
        EXPECT_TRUE(d.cdTabSheet.Locate("TableName", TVariant(std::string(table)), loCaseInsensitive)) << table;
        return std::to_string(d.cdTabSheet.FieldByName("TabIndex").AsInteger()) + "/" +
               (d.cdTabSheet.FieldByName("Visible").AsBoolean() ? "1" : "0");
    };
    {
        // OK as listed: TabIndex becomes the list position, Visible the tick.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Tab Manager", mrOk);
        // Batch mode is off only for the launch, so that the dialog comes up and the scripted mrOk
        // answers it. It is switched back before the ASSERT, which could otherwise leave the test
        // with it off.
        dna->Set_Batch_Mode(false);
        const bool ok = Launch_Command_Reporting(126, nullptr);
        dna->Set_Batch_Mode(true);
        std::string lines;
        for (const auto& l : log.Lines) lines += l + "\n";
        ASSERT_TRUE(ok) << lines;
        dialogs.Verify();
    }
    const std::string litho = row("Lithology");
    EXPECT_EQ(litho.substr(litho.size() - 2), "/1");
    EXPECT_GE(TabSheetByTable(*bm, "Lithology"), 1);
    // Hide Lithology, then cancel: nothing is written and the page stays.
    TdlgTabView dlg(d);
    // The dialog is built by hand here, so the caption and the page lookup have to be supplied
    // before FormShow fills the list.
    dlg.LocationPageCaption = "Location";
    dlg.HasTablePage = [&](const std::string& t) { return TabSheetByTable(*bm, t) >= 0; };
    dlg.FormShow();
    for (int i = 0; i < dlg.clbTabs->count(); ++i)
        if (dlg.clbTabs->item(i)->text() == "Lithology") dlg.clbTabs->item(i)->setCheckState(Qt::Unchecked);
    // A second pending change, moving the last entry to position 1, so that Cancel has both an
    // order and a tick to discard.
    dlg.Move_Entry(dlg.clbTabs->count() - 1, 1);
    dlg.cmdCancel();
    EXPECT_EQ(row("Lithology"), litho);
    EXPECT_EQ(row("Location"), "0/1");
}

TEST_F(Borehole_Manager_Data_Pages, ResetTabsBringsBackAHiddenTablePage)
{
    TdmDict& d = *dmDict;
    ASSERT_TRUE(d.cdTabSheet.Locate("TableName", TVariant(std::string("Lithology")), loCaseInsensitive));
    // Edit acts on the current record, so the Locate above must have succeeded first.
    d.cdTabSheet.Edit();
    d.cdTabSheet.FieldByName("Visible").SetAsBoolean(false);
    d.cdTabSheet.Post();
    // Posting the record changes only the dictionary; this call applies it to the tabs.
    SetAllTabSettings(*bm, false);
    EXPECT_LT(TabSheetByTable(*bm, "Lithology"), 0) << "a hidden table loses its page";
    QAction* reset = bm->pmTabView->findChild<QAction*>("pmiResetTabs");
    ASSERT_NE(reset, nullptr);
    reset->trigger();
    EXPECT_GE(TabSheetByTable(*bm, "Lithology"), 1);
    // Located again because the reset may have left the dataset on another record.
    ASSERT_TRUE(d.cdTabSheet.Locate("TableName", TVariant(std::string("Lithology")), loCaseInsensitive));
    EXPECT_TRUE(d.cdTabSheet.FieldByName("Visible").AsBoolean());
    EXPECT_LT(TabSheetByTable(*bm, "Lithology"), TabSheetByTable(*bm, "Stratigraphy")) << "back in its place";
}

TEST_F(Borehole_Manager_Data_Pages, ColumnFieldsListAndResetColumnsOfTheActivePage)
{
    const int index = TabSheetByTable(*bm, "Lithology");
    ASSERT_GE(index, 1);
    // The reset action works on the active page, so Lithology has to be the current tab before it
    // is triggered.
    bm->Data_Page_Control->setCurrentIndex(index);
    TAbstractDbBob* page = Data_Page_Frame(bm->Data_Page_Control->widget(index));
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->Model->columnCount(), 2);
    // Positions 0 and 1 are places on screen; logicalIndex turns them into model columns, which
    // differ once columns have been moved.
    const int hidden = page->Grid->horizontalHeader()->logicalIndex(0);
    const int shown = page->Grid->horizontalHeader()->logicalIndex(1);
    const std::string hidden_name = page->Model->FieldOfColumn(hidden)->FieldName();
    const std::string shown_name = page->Model->FieldOfColumn(shown)->FieldName();
    // Both states are forced, so the expected text doesn't depend on the stored layout.
    page->Grid->setColumnHidden(hidden, true);
    page->Grid->setColumnHidden(shown, false);
    const std::string text = Grid_Column_Fields_Text(*page);
    // Hidden fields stand in parentheses: with A hidden and B shown the text begins "Lithology's
    // Grid Column Fields: (A), B". Searching back from position 0 makes this a test of the
    // beginning alone.
    EXPECT_EQ(text.rfind("Lithology's Grid Column Fields: (" + hidden_name + "), " + shown_name, 0), 0u) << text;
    EXPECT_NE(text.substr(text.size() - 2), ", ") << "no separator after the last column";

    QAction* reset = bm->pmTabView->findChild<QAction*>("pmiResetTabColumns");
    ASSERT_NE(reset, nullptr);
    reset->trigger();
    // The page is looked up again because the reset may have rebuilt it, and the old pointer must
    // not be used after that.
    page = Data_Page_Frame(bm->Data_Page_Control->widget(TabSheetByTable(*bm, "Lithology")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Grid_Column_Fields_Text(*page).find("(" + hidden_name + ")"), std::string::npos)
        << "the dictionary's columns are back: " << Grid_Column_Fields_Text(*page);
    EXPECT_NO_THROW(ResetAllTabColumns(*bm));
}

TEST_F(Borehole_Manager_Data_Pages, FloatDisplayFollowsTheProjectDecimals)
{
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS", 3);
    ReSetFloatDisplay(*bm);
    std::vector<const TField*> floats;
    if (dm->qLocData.Active())
        for (int i = 0; i < dm->qLocData.FieldCount(); ++i)
            if (dynamic_cast<const TFloatField*>(&dm->qLocData.Fields()[i])) floats.push_back(&dm->qLocData.Fields()[i]);
    // Changing the general setting before the checks shows that the fields keep the format
    // ReSetFloatDisplay gave them. It also stands before the ASSERT, which may end the test early.
    Set_Float_Display_Decimals(7);
    ASSERT_FALSE(floats.empty()) << "the Location page's record has coordinates";
    // Three decimals give one fixed and two optional places, so 1234.5 shows as 1,234.5 and 0.125
    // in full.
    for (const TField* f : floats) EXPECT_EQ(f->DisplayFormat(), "#,##0.0##") << f->FieldName();
}
