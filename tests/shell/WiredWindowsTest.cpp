// The buttons and hooks the start-up wires to windows that exist, pressed on the example project
// in the main window: the type buttons of the 2D item windows, a ledger's text report, the
// refresh after an import, the faults pane's command menus and Edit, the Borehole Manager's
// Edit Fields, Land Grid and quick map image options, the rock-colour runs that bring the data
// pages back to the first, and the playlist the start reloads. Each meets its window or menu and
// none answers that it is not built.

#include "tests/shell/Borehole_Manager_Env.h"

#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Playlist_Frame.h"
#include "compilers/landsurvey/ui/Gen_Land_Grid_Dialog.h"
#include "compilers/solid/Make_Bin_Strat.h"
#include "database/OptLocFieldsDlg.h"
#include "database/ui/LayerPickerForm.h"
#include "datasheet/Borehole_Particles.h"
#include "gridding/Faults.h"
#include "manager/ui/DataEdit_Commands.h"
#include "manager/ui/DataEdit_Form.h"
#include "manager/ui/FkEditor.h"
#include "manager/ui/QuickMap_Core_Frame.h"
#include "manager/ui/TabViewDlg.h"
#include "platform/DialogScript.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ui/Item_Widgets.h"
#include "plot2d/ui/ModRect.h"
#include "settings/ui/Edit_Text_Dialog.h"
#include "shell/ui/FaultsDb_Frame.h"
#include "tests/common/When_Shown.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Runs the real start-up wiring against the example project by pressing widgets from code and
// checking what follows. Modal windows are met by a When_Shown callback armed before the press
// that opens them. The fault dialog and the optional fields window are replaced by hooks that
// record what they were asked, and table changes are read back through Sqlite3. The fixture shares
// the main window, the Borehole Manager, the database and the log from its base class.
// Expect_Nothing_Missing belongs after the presses, because it reads only what has been logged so
// far.
class Wired_Windows : public Borehole_Manager_Env {
protected:
    Wired_Windows() : Borehole_Manager_Env(true) {}
    void SetUp() override
    {
        Borehole_Manager_Env::SetUp();
        // Each test starts with batch mode off; the import test switches it on around its single
        // call and off again.
        dna->Set_Batch_Mode(false);
    }
    void TearDown() override
    {
        // Both hooks outlive a test, and the lambdas the tests install capture locals by
        // reference. Those locals are gone once the body returns, also when an ASSERT leaves
        // early, so the hooks are cleared here before the base class tears down.
        Set_Opt_Loc_Fields_Window(nullptr);
        Set_Fault_Dialog_Runner(nullptr);
        Borehole_Manager_Env::TearDown();
    }
    // Nothing the presses did said it was missing, in the history or the run log.
    void Expect_Nothing_Missing()
    {
        // A copy, so that the history lines can be joined to it without changing the log itself.
        // Without a main window or a history, the log lines alone are checked.
        std::vector<std::string> lines = log.Lines;
        if (vn && vn->History)
            for (const std::string& l : vn->History->Lines()) lines.push_back(l);
        for (const std::string& l : lines) EXPECT_EQ(l.find("not built yet"), std::string::npos) << l;
    }
    // The visible top-level text editors.
    static std::vector<TEditTextDialog*> Text_Windows()
    {
        std::vector<TEditTextDialog*> out;
        // An editor docked on a page is a child widget and so not in this list; one that is only
        // hidden is left out by isVisible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TEditTextDialog*>(w); d && d->isVisible()) out.push_back(d);
        return out;
    }
};

TEST_F(Wired_Windows, TheTypeButtonsOfTheItemWindowsOpenTheProjectTypePicker)
{
    TGPrime doc;
    const std::int64_t wells = doc.Save_Layer("Wells", true, false, -1);
    Rectangle_Type extent{};
    extent.X_Max = 1;
    extent.Y_Max = 1;
    TZbRectangle* r = TZbObjectFactory::Save_Rectangle(&doc, wells, LType{}, extent,
                                                       {.Fill_Color = 0, .Pattern = true, .Pattern_Number = 1, .Pattern_Size = 1});
    TRectOptionFrm w(*r, {"Wells"}, nullptr);
    const std::pair<QPushButton*, const char*> buttons[] = {
        {w.StratBtn, "Stratigraphy Units"}, {w.LithBtn, "Lithology Units"}, {w.AqBtn, "Aquifer Units"}};
    for (const auto& [button, units] : buttons) {
        SCOPED_TRACE(units);
        ASSERT_TRUE(button->isEnabled());
        std::string met;
        // Armed before the click, since the picker must have been met and cancelled by the time
        // click() returns: the check after it reads met. Cancelling leaves the rectangle as it was
        // for the next button.
        When_Shown<TLayerPickerForm>([&met](TLayerPickerForm* f) {
            met = f->gbLayer->title().toStdString();
            f->CancelBtn->click();
        });
        button->click();
        EXPECT_EQ(met, units);
    }
    // A picked type becomes the rectangle's layer.
    When_Shown<TLayerPickerForm>([](TLayerPickerForm* f) {
        // The first row will do, whatever type it names, as the check below only counts layers.
        f->lbLayers->setCurrentRow(0);
        f->OkBtn->click();
    });
    w.LithBtn->click();
    // The window was given the single layer "Wells", so a count above 1 shows that the picked type
    // was added to the list.
    EXPECT_GT(w.Location->Layer->count(), 1);
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, ATextReportOpensInTheTextEditorOnAPageOrAloneAndNotInABatchRun)
{
    const TOutput_Services& s = Output_Services();
    ASSERT_TRUE(s.Show_Text_Report);
    TText_View_Request q;
    q.Lines = {"Name\tDepth", "B-1\t12.5"};
    q.File_Name = folder + "Ledger.txt";
    q.Caption = "Ledger report";
    EXPECT_TRUE(s.Show_Text_Report(q));
    std::vector<TEditTextDialog*> shown = Text_Windows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->windowTitle().toStdString(), "Ledger report");
    EXPECT_EQ(shown[0]->Editor->Lines(), q.Lines);
    // Filling the editor with the report does not count as an edit.
    EXPECT_FALSE(shown[0]->Editor->Modified);
    // Removed now, because the later checks expect no top-level editor at all.
    delete shown[0];

    TOutput_Page_Control pages(nullptr);
    // The same request, now with a dock site: the editor becomes page 0 of the control, and
    // Text_Windows stays empty.
    q.Docked = true;
    q.Dock_Site = &pages;
    EXPECT_TRUE(s.Show_Text_Report(q));
    ASSERT_EQ(pages.count(), 1);
    auto* docked = dynamic_cast<TEditTextDialog*>(pages.Form_On_Page(0));
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(docked->Editor->Lines(), q.Lines);
    EXPECT_TRUE(Text_Windows().empty());

    // A batch run writes the file elsewhere and shows nothing that would wait.
    q.Docked = false;
    q.Dock_Site = nullptr;
    // The switch is global, so the call between on and off is checked with EXPECT; an ASSERT would
    // return early and leave batch mode on for the tests that follow. The service still answers
    // true although no window appears.
    Set_Dialog_Batch_Mode(true);
    EXPECT_TRUE(s.Show_Text_Report(q));
    Set_Dialog_Batch_Mode(false);
    EXPECT_TRUE(Text_Windows().empty());
    Expect_Nothing_Missing();
}

// The picks the solid model commands write are the ones the stratigraphy extraction reads.
TEST_F(Wired_Windows, TheSupplementalPicksAreWrittenWhereTheStratigraphyReadsThem)
{
    ASSERT_TRUE(Build_Supplemental_Contacts);
    EXPECT_EQ(Supplemental_Contact_File(), Bin_Strat_File_Name());
}

TEST_F(Wired_Windows, TheRefreshAfterAnImportPurgesUnusedTypesAndConfiguresThePages)
{
    // Deleting first leaves exactly one such row after the insert, whether or not the example
    // already had one.
    dm->dmConnection.ExecSQL("DELETE FROM LithType WHERE Name = 'Undefined'");
    dm->dmConnection.ExecSQL("INSERT INTO LithType (Name) VALUES ('Undefined')");
    ASSERT_EQ(Sqlite3("SELECT COUNT(*) FROM LithType WHERE Name = 'Undefined';"), "1\n");
    // The purge has to run on a project with lithology rows, not on an empty table.
    ASSERT_NE(Sqlite3("SELECT COUNT(*) FROM Lithology;"), "0\n");
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Refresh_After_Import());
    dna->Set_Batch_Mode(false);
    EXPECT_EQ(Sqlite3("SELECT COUNT(*) FROM LithType WHERE Name = 'Undefined';"), "0\n");
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, TheFaultsPaneMenusComeFromTheCatalogueAndEditOpensTheFaultDialog)
{
    auto* pane = static_cast<TFaultsDb_Frame*>(vn->Faults_Frame);
    ASSERT_NE(pane, nullptr);
    pane->Initialize();
    // Each button's object name with the command number that the first entry of its menu carries
    // as its data.
    const std::pair<const char*, int> menus[] = {
        {"Fault_Display_Button", 874}, {"Fault_Import_Button", 189}, {"Fault_Export_Button", 871}};
    for (const auto& [name, first] : menus) {
        SCOPED_TRACE(name);
        auto* b = pane->findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr);
        b->click();
        // The menu is looked at only after the click, and hidden again before the next button is
        // pressed.
        ASSERT_NE(b->menu(), nullptr);
        const QList<QAction*> items = b->menu()->actions();
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items.front()->data().toInt(), first);
        b->menu()->hide();
    }

    dm->dmConnection.ExecSQL("INSERT INTO Fault (Name, Enabled, Is2D) VALUES ('Ridge', 1, 1)");
    // The row was inserted by SQL, behind the pane's back, so the list must be read again before
    // the row can be found.
    pane->Refresh_List();
    int row = -1;
    for (int r = 0; r < pane->Model()->rowCount(); ++r)
        if (pane->Model()->Value(r, "Name").AsString() == "Ridge") row = r;
    ASSERT_GE(row, 0);
    // Edit works on the current row, so "Ridge" is selected first.
    pane->Grid->setCurrentIndex(pane->Model()->index(row, 0));
    std::vector<int> asked;
    // Stands in for the dialog: it notes the command, leaves the new name in the SCRATCH settings
    // and answers true, as if accepted. The pane then has to carry that name into the table, so
    // "Ridge" becomes "Ridge East" and the count is 1.
    Set_Fault_Dialog_Runner([&asked](int Command) {
        asked.push_back(Command);
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Ridge East");
        return true;
    });
    pane->findChild<QToolButton*>("Edit_Fault_Button")->click();
    EXPECT_EQ(asked, std::vector<int>{954});
    EXPECT_EQ(Sqlite3("SELECT COUNT(*) FROM Fault WHERE Name = 'Ridge East';"), "1\n");
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, EditFieldsOfTheTabManagerAndTheTypeEditorOpenTheOptionalFields)
{
    std::vector<std::string> opened;
    // Records the table the window was opened for and answers as a cancel, so no window waits for
    // input.
    Set_Opt_Loc_Fields_Window([&opened](TdlgOptLocFields& d) {
        opened.push_back(d.TableName());
        return mrCancel;
    });
    TScriptedDialogs dialogs;
    TdlgTabView tabs(dict);
    tabs.LocationPageCaption = "Location";
    tabs.FormShow();
    // The tab is found by its text, so the test does not depend on the order of the list.
    for (int i = 0; i < tabs.clbTabs->count(); ++i)
        if (tabs.clbTabs->item(i)->text() == "Lithology") tabs.clbTabs->setCurrentRow(i);
    ASSERT_EQ(tabs.clbTabs->currentItem()->text().toStdString(), "Lithology");
    tabs.btnEditFields->click();
    ASSERT_EQ(opened, std::vector<std::string>{"Lithology"});
    tabs.cmdCancel();

    TdlgFkEditor types;
    ASSERT_TRUE(types.Bind(lttLith, false));
    types.FormShow();
    types.mmiEditFields->trigger();
    // The list still holds the tab manager's entry, so the type editor's is the second, at index
    // 1.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "Lithology") << "the data table whose tab sheet the type editor shows";
    dialogs.Verify();
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, TheTableEditorsLandGridOpensTheLandBaseDialog)
{
    TfrmDataEdit form(nullptr, &dm->dmConnection);
    bool met = false;
    When_Shown<TdlgGenLandGrid>([&met](TdlgGenLandGrid* d) {
        met = true;
        d->btnCancel->click();
    });
    form.Commands()->cmdLandGrid->trigger();
    EXPECT_TRUE(met);
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, TheQuickMapsBackgroundImageOptionsOpenAPanel)
{
    ASSERT_NE(bm->QuickMap_Frame, nullptr);
    auto* button = bm->QuickMap_Frame->findChild<QAbstractButton*>("Image_Options_Button");
    ASSERT_NE(button, nullptr);
    button->click();
    // The panel is still open when click() returns, so it is checked directly and needs no
    // When_Shown callback.
    EXPECT_TRUE(bm->QuickMap_Frame->QuickMap_Misc_Options->isVisible());
    bm->QuickMap_Frame->QuickMap_Misc_Options->hide();
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, TheRockColourRunsBringTheDataPagesBackToTheFirst)
{
    // With a single page the last would also be the first, and ending on index 0 would prove
    // nothing.
    ASSERT_GT(bm->Data_Page_Control->count(), 1);
    ASSERT_TRUE(Executor_Services().Show_First_Data_Page);
    for (const int command : {159, 584}) {
        SCOPED_TRACE(command);
        // Each run starts from the last page, so index 0 afterwards can only come from the run.
        bm->Data_Page_Control->setCurrentIndex(bm->Data_Page_Control->count() - 1);
        ASSERT_NE(Command_Registry().Find(command), nullptr);
        Set_Dialog_Batch_Mode(true);
        TMaster_Compiler run;
        run.Command = command;
        run.Process();
        Set_Dialog_Batch_Mode(false);
        EXPECT_EQ(bm->Data_Page_Control->currentIndex(), 0);
    }
    Expect_Nothing_Missing();
}

TEST_F(Wired_Windows, TheStartReloadsTheLastSavedPlaylistWhenAsked)
{
    std::filesystem::copy_file(Example_Folder() + "M1-842.VnPlaylist", folder + "M1-842.VnPlaylist");
    // The settings are written before the window is shown, because the reload happens during the
    // start that show() sets off.
    Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_AUTOLOAD", true);
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", folder);
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", folder + "M1-842.VnPlaylist");
    Write_Opt_Bool(nullptr, "SYS", "LOAD_LAST_USED_ATD_FILE_ON_STARTUP", true);
    TScriptedDialogs dialogs;
    vn->show();
    // Handles events until the form reports its first showing, for at most 20 passes of up to 20
    // ms each, roughly 0.4 s.
    for (int i = 0; i < 20 && vn->Form_Shows() == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_NE(vn->Playlist_Frame, nullptr);
    EXPECT_EQ(vn->Playlist_Frame->Items().Playlist_File_Name, folder + "M1-842.VnPlaylist");
    // The file name alone could be set without reading the file; a count above 0 shows that its
    // items were loaded.
    EXPECT_GT(vn->Playlist_Frame->Items().Count(), 0);
    Expect_Nothing_Missing();
}

}  // namespace
