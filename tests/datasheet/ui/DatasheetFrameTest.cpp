// The datasheet frame offscreen: what each personality offers, the info panel's width, the
// symbol action, row enabling, the Edit pull-down's symbol item, reopening the previous file,
// the metadata pages with the coordinate summary, and the column setup frame.

#include "datasheet/ui/Col_Setup_Frame.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "datasheet/ui/SuperGrid_View.h"
#include "platform/DialogScript.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"
#include "tests/datasheet/Datasheet_Env.h"

#include "coords/ui/CoordEntryFrames.h"
#include "coords/ui/PickerButtons.h"
#include "settings/ui/Option_Tabs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Looks only at the menu's own entries, not inside submenus, and needs the exact caption.
bool Has_Action(const QMenu* menu, const char* caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption) return true;
    return false;
}

// Counts all matches and does not stop at the first, so an item inserted twice shows up as 2.
int Count_Named(const QMenu* menu, const char* name)
{
    int n = 0;
    for (QAction* a : menu->actions())
        if (a->objectName() == name) ++n;
    return n;
}

}  // namespace

class DatasheetFrame : public Datasheet_Env {};

TEST_F(DatasheetFrame, PersonalitiesDecideWhatTheFrameOffers)
{
    // Each flag stands for a group of effects checked together in the loop: config also decides
    // the column properties entry in the popup, input the three file buttons, extras the setup
    // frame and the info panel, new_columns the grid's automatic column adding.
    struct Case {
        TPersonality personality;
        bool config, input, extras, new_columns, summary;
    };
    // Report and Table are opposites in the first three flags: a report has the extras but takes
    // no input, a table takes input and has no extras. A text block differs from a table only in
    // showing the coordinate summary.
    const Case cases[] = {
        {Generic_Personality, true, true, true, true, true},
        {Nested_Personality, true, true, true, true, true},
        {Datasheet_Personality, true, true, true, true, true},
        {Report_Personality, false, false, true, true, true},
        {Table_Personality, false, true, false, false, false},
        {Text_Block_Personality, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.personality);
        TDatasheet_Frame f(nullptr, nullptr, c.personality);
        EXPECT_EQ(f.Allow_Config, c.config);
        EXPECT_EQ(f.Allow_Input, c.input);
        EXPECT_EQ(f.Allow_Extras, c.extras);
        EXPECT_EQ(f.Allow_New_Columns, c.new_columns);
        EXPECT_EQ(f.SuperGrid->Auto_Column_Add, c.new_columns);
        EXPECT_EQ(f.SuperGrid->Personality, c.personality);
        EXPECT_EQ(Has_Action(f.sgPopup, "Column Properties ..."), c.config);
        for (QToolButton* b : {f.File_New_Button, f.File_Open_Button, f.File_Recent_Button})
            EXPECT_EQ(b->isHidden(), !c.input) << b->text().toStdString();
        // Without extras the setup frame is not created at all, so code that uses Col_Setup_Frame
        // has to allow for a null pointer there. The info panel does exist and is only hidden.
        EXPECT_EQ(f.Col_Setup_Frame != nullptr, c.extras);
        EXPECT_EQ(f.Info_Panel->isHidden(), !c.extras);
        EXPECT_EQ(f.Coordinate_Summary->isHidden(), !c.summary);
        EXPECT_EQ(f.SuperGrid->Host, f.SuperGrid_View);
    }
}

TEST_F(DatasheetFrame, InfoPanelIsAtLeast240WideAndRemembersItsState)
{
    // The options are stored before the frame is built because it takes its starting width and
    // state from them. The stored 100 lies under the minimum and comes out as 240.
    Write_Opt_Int(nullptr, "SYS", "INFO_GROUP_WIDTH", 100);
    Write_Opt_Bool(nullptr, "SYS", "INFO_GROUP_SHOW", true);
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    EXPECT_TRUE(f.Show_Info->isChecked());
    EXPECT_EQ(f.Info_Panel->property("Info_Width").toInt(), 240);
    EXPECT_FALSE(f.PC->isHidden());
    f.Show_Info->setChecked(false);
    // The handler is called directly after the check state is set. It collapses the panel to a
    // width of 11, hides the pages and stores the new state.
    f.Show_Info_Click();
    EXPECT_EQ(f.Info_Panel->property("Info_Width").toInt(), 11);
    EXPECT_TRUE(f.PC->isHidden());
    // The default passed here is true, so a false result can only come from the stored option.
    EXPECT_FALSE(Read_Opt_Bool("SYS", "INFO_GROUP_SHOW", true));
    // Clicking the summary while the panel is collapsed opens it again and turns to the coordinate
    // page.
    f.Coordinate_Summary_OnClick();
    EXPECT_TRUE(f.Show_Info->isChecked());
    EXPECT_EQ(f.PC->currentWidget(), f.Coordinate_System_Page);
}

TEST_F(DatasheetFrame, ChangeSelectedSymbolsOnlyOnSymbolDataCells)
{
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    TSuperGrid& g = *f.SuperGrid;
    g.Define_Column(3, "Sym", ctSYMBOL, Units_Undefined, taLeftJustify);
    g.Define_Column(4, "Ras", ctRASTERSYM, Units_Undefined, taLeftJustify);
    g.Define_Column(5, "Txt", ctTEXT, Units_Undefined, taLeftJustify);
    // Move_Cursor takes the column first and then the row, so the cursor moves along row 3 through
    // columns of different types.
    g.Move_Cursor(3, 3);
    EXPECT_TRUE(f.Symbols_Action_Enabled());
    g.Move_Cursor(4, 3);
    EXPECT_TRUE(f.Symbols_Action_Enabled());
    g.Move_Cursor(5, 3);
    EXPECT_FALSE(f.Symbols_Action_Enabled());
    g.Move_Cursor(1, 3);
    EXPECT_FALSE(f.Symbols_Action_Enabled()) << "the Use column";

    // The column type is the same as in the first case and the cursor is again on a symbol column,
    // so here it is the personality that switches the action off.
    TDatasheet_Frame report(nullptr, nullptr, Report_Personality);
    report.SuperGrid->Define_Column(3, "Sym", ctSYMBOL, Units_Undefined, taLeftJustify);
    report.SuperGrid->Move_Cursor(3, 2);
    EXPECT_FALSE(report.Symbols_Action_Enabled());
}

TEST_F(DatasheetFrame, EnableAndDisableRows)
{
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    TSuperGrid& g = *f.SuperGrid;
    // The selection is given as left, top, right, bottom: columns 2 to 3 and rows 5 to 7.
    g.Set_Selection({2, 5, 3, 7});
    // The first argument is the new state, the second limits the change to the selected rows. Rows
    // 5, 6 and 7 go off, while 2 to 4 and 8 to 9 stay on.
    f.Enable_Rows(false, true);
    for (int r = 2; r < 10; ++r) EXPECT_EQ(g.RowEnabled(r), r < 5 || r > 7) << r;
    // Without the limit the selection is ignored and all data rows change, from FixedRows() to the
    // last one.
    f.Enable_Rows(false, false);
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) ASSERT_FALSE(g.RowEnabled(r)) << r;
    EXPECT_EQ(g.Cells(1, 1), "") << "the units row is no data row";
    f.Enable_Rows(true, false);
    EXPECT_TRUE(g.RowEnabled(g.RowCount() - 1));
}

TEST_F(DatasheetFrame, EditPullDownGetsTheSymbolItemOnce)
{
    Set_Command_Script_Program_Folder(tmp.dir() + "no-program-folder");
    std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/CommandDDL.txt", tmp.dir() + "CommandDDL.txt");
    Open_Command_Catalogue(nullptr, tmp.dir());
    // The destructor restores the global catalogue and program folder even when an ASSERT leaves
    // the test early. It is declared before the frame, so the frame is destroyed first, while the
    // catalogue is still open.
    struct Closer {
        ~Closer()
        {
            Close_Command_Catalogue();
            Set_Command_Script_Program_Folder(std::string());
        }
    } closer;
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    f.Command_Button_Click(f.GU_Edit_Button);
    ASSERT_TRUE(f.GU_Edit_Button->menu());
    // The second click finds a menu that already holds the symbol item and must not add another.
    f.Command_Button_Click(f.GU_Edit_Button);
    EXPECT_EQ(Count_Named(f.GU_Edit_Button->menu(), "ChangeSelectedSymbolsItem"), 1);
    EXPECT_EQ(f.GU_Edit_Button->menu()->actions().first()->objectName(), "ChangeSelectedSymbolsItem");
}

TEST_F(DatasheetFrame, SpeedButtonsWithoutALauncherSaySo)
{
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    // The script has to be in place before the click, because the message appears during the click
    // and needs an answer.
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The command launcher is not built yet.", mrOk);
    f.Save_Button->click();
    dialogs.Verify();
}

TEST_F(DatasheetFrame, PreviousDatasheetIsReopenedOnlyFromTheProjectFolder)
{
    const std::string inside = project_folder + "Wells.vnDat";
    const std::string outside = tmp.dir() + "Other.vnDat";
    {
        // The writing sheet lives only in this block, so what the frame shows later can come only
        // from the files.
        TSuperGrid g(Datasheet_Personality);
        g.Add(2, 2, "kept");
        ASSERT_TRUE(g.XML_Save(inside, false));
        ASSERT_TRUE(g.XML_Save(outside, false));
    }
    // The newest entry is on the first line, and only that one is considered: the project's own
    // file stands second here and is still not opened. The temporary stream closes at the end of
    // the statement, so the list is on disk before the frame reads it.
    std::ofstream(Datasheet_History_File()) << outside << "\n" << inside << "\n";
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    f.Load_Previous_File();
    EXPECT_EQ(f.SuperGrid->Cells(2, 2), "") << "another folder's file stays closed";

    // With the two lines swapped the project file is the newest, and the same frame now loads it.
    std::ofstream(Datasheet_History_File()) << inside << "\n" << outside << "\n";
    f.Load_Previous_File();
    EXPECT_EQ(f.SuperGrid->Cells(2, 2), "kept");

    // Overwrites the good sheet with broken XML, so the path still passes the folder check but
    // loading fails.
    std::ofstream(inside) << "<?xml version=\"1.0\"?><broken";
    std::ofstream(Datasheet_History_File()) << inside << "\n" << outside << "\n";
    // A new frame starts with an empty sheet, apart from the one that already shows the loaded
    // file.
    TDatasheet_Frame g(nullptr, nullptr, Datasheet_Personality);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "could not reopen the previous datasheet", mrOk);
    g.Load_Previous_File();
    dialogs.Verify();
    // The failed path was on the first line, so finding the other path there shows that the entry
    // was removed and the rest of the list kept.
    std::ifstream in(Datasheet_History_File());
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(Trim(first), outside) << "the unreadable file leaves the recent list";
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Unable to reopen previous datasheet \"" + inside + "\""));
}

TEST_F(DatasheetFrame, MetadataPagesAndTheCoordinateSummary)
{
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    TSuperGrid& g = *f.SuperGrid;
    EXPECT_EQ(f.Coordinate_Summary->text().toStdString(), " Undefined Coordinate System ");
    // The background shows the state: yellow for an undefined system, light green when the sheet's
    // zone equals the project's, red when the two differ.
    EXPECT_EQ(Coordinate_Summary_Background(f), Summary_Yellow);
    EXPECT_TRUE(f.UTM_Group->isHidden());

    // Held as a copy, so the comparisons below keep the project zone as it was at this point.
    const TUnitz project = Project->OutUnitZ();
    g.Define_Column(2, "E", ctXY, XY_UTM_Meters, taLeftJustify);
    // Writing the zone and notes straight into the sheet does not refresh the pages; the
    // Update_MetaData call below does that.
    g.Unitz.UTM_Zone = project.UTM_Zone;
    g.Notes = "from the file";
    g.Update_MetaData(false, true);
    EXPECT_FALSE(g.Modified()) << "filling the notes does not modify the sheet";
    EXPECT_EQ(f.Metadata->toPlainText().toStdString(), "from the file");
    EXPECT_FALSE(f.UTM_Group->isHidden());
    ASSERT_TRUE(f.UTM_Zone_Button);
    EXPECT_EQ(f.Coordinate_Summary->text().toStdString(),
              " Coordinate System: UTM Zone " + std::to_string(project.UTM_Zone) + " ");
    EXPECT_EQ(Coordinate_Summary_Background(f), Summary_Light_Green);

    f.UTM_Zone_Button->SetZone(project.UTM_Zone);
    EXPECT_FALSE(g.Modified()) << "the same zone again changes nothing";
    // One zone away from the project's: the sheet takes the new zone, counts as modified, and the
    // summary turns red with a warning as its tool tip.
    f.UTM_Zone_Button->SetZone(project.UTM_Zone + 1);
    EXPECT_TRUE(g.Modified());
    EXPECT_EQ(g.Unitz.UTM_Zone, project.UTM_Zone + 1);
    EXPECT_EQ(Coordinate_Summary_Background(f), Summary_Red);
    EXPECT_EQ(f.Coordinate_Summary->toolTip().toStdString(), "Datasheet zone is not the same as the Project Zone!");

    f.Decimal_Separator->setText("");
    f.Decimal_SeparatorChange();
    EXPECT_EQ(f.Decimal_Separator->text().toStdString(), g.DecimalSeparator()) << "an empty box is refilled";
    // Only the first character is used, so "-x" gives "-".
    f.Date_Separator->setText("-x");
    f.Date_SeparatorChange();
    EXPECT_EQ(g.DateSeparator(), "-");

    // Clears the flag the zone change set, so the next check depends on the typed notes alone.
    g.SetModified(false);
    // Setting the text fires the editor's change signal, which carries it into the sheet without a
    // direct handler call.
    f.Metadata->setPlainText("typed");
    EXPECT_EQ(g.Notes, "typed");
    EXPECT_TRUE(g.Modified());

    // Redefining the only UTM column with local units swaps the pages: the UTM group hides and the
    // local origin editor appears. The flag is cleared afterwards so that the definition itself
    // cannot affect the last check.
    g.Define_Column(2, "E", ctXY, XY_LCS_Feet, taLeftJustify);
    g.SetModified(false);
    g.Update_MetaData(false, false);
    ASSERT_TRUE(f.frLCSOrigin);
    EXPECT_TRUE(f.UTM_Group->isHidden());
    // Longitude comes first, as the check on LCS_Lon shows.
    f.frLCSOrigin->SetCoord({-105.5, 40.25});
    f.LCS_Coord_Changed();
    EXPECT_DOUBLE_EQ(g.Unitz.LCS_Lon, -105.5);
    EXPECT_FALSE(g.Modified()) << "the local origin alone does not modify the sheet";
}

TEST_F(DatasheetFrame, ColumnSetupShowsAndEditsTheCurrentColumn)
{
    TDatasheet_Frame f(nullptr, nullptr, Datasheet_Personality);
    TSuperGrid& g = *f.SuperGrid;
    TCol_Setup_Frame& c = *f.Col_Setup_Frame;
    // Column 1 is the Use column, which has no setup, so the frame hides itself. Column 2 is the
    // first that can be edited.
    c.Load(1);
    EXPECT_TRUE(c.isHidden());
    c.Load(2);
    EXPECT_FALSE(c.isHidden());

    // The linear default comes from the leftmost column with such a unit, not from the one defined
    // first: column 3 in meters wins over column 5 in feet.
    g.Define_Column(5, "F", ctZVALUE, Linear_Feet, taLeftJustify);
    g.Define_Column(3, "M", ctZVALUE, Linear_Meters, taLeftJustify);
    c.Update_Col_Units_Defaults();
    EXPECT_EQ(c.Def_Linear_Units(), Linear_Meters);

    // Text to Linear (Z) takes the linear default; a column already in feet keeps feet.
    c.Load(2);
    // The type constant is also the index of its button. The button is checked first and
    // Button_Click then applies that type to the loaded column.
    c.Type_Buttons[ctZVALUE]->setChecked(true);
    c.Button_Click(ctZVALUE);
    EXPECT_EQ(g.ColType[2], ctZVALUE);
    EXPECT_EQ(g.ColUnit[2], Linear_Meters);
    EXPECT_EQ(g.Cells(2, 1), "Meters") << "the units row follows";
    c.Load(5);
    c.Type_Buttons[ctZVALUE]->setChecked(true);
    c.Button_Click(ctZVALUE);
    EXPECT_EQ(g.ColUnit[5], Linear_Feet);

    // A unit click changes the column and the family default.
    c.Load(4);
    c.Type_Buttons[ctDENSITY]->setChecked(true);
    c.Button_Click(ctDENSITY);
    c.Suboption_Click(ufDensity, 0);
    EXPECT_EQ(g.ColUnit[4], Units_Undefined);
    EXPECT_EQ(c.Def_Density_Units(), Units_Undefined);

    // US survey feet is on no page: nothing selected, and no default taken.
    g.Define_Column(6, "US", ctZVALUE, Linear_US_Feet, taLeftJustify);
    c.Load(6);
    EXPECT_EQ(c.Unit_Groups[ufLinear]->checkedButton(), nullptr);
    c.Update_Col_Units_Defaults();
    EXPECT_EQ(c.Def_Linear_Units(), Linear_Meters);

    // Changing a column to UTM Meters brings up the UTM group.
    c.Load(7);
    c.Type_Buttons[ctXY]->setChecked(true);
    c.Button_Click(ctXY);
    // Entry 6 of the XY units is UTM Meters. The change has to reach beyond the setup frame, since
    // the UTM group belongs to the datasheet frame around it.
    c.Suboption_Click(ufXY, 6);
    EXPECT_EQ(g.ColUnit[7], XY_UTM_Meters);
    EXPECT_FALSE(f.UTM_Group->isHidden());

    // Titles and alignment go into the sheet at once.
    c.Column_Title->setText("Depth");
    c.Column_Title_OnChange();
    EXPECT_EQ(g.Cells(7, 0), "Depth");
    c.Align_Click(taCenter);
    EXPECT_EQ(g.ColAlign[7], taCenter);

    // The arrows stop at the ends.
    c.Load(2);
    // False steps left and true steps right. At column 2 a step left does nothing, so the Use
    // column cannot be reached this way.
    c.Toggle(false);
    EXPECT_EQ(c.WorkColumn, 2);
    c.Toggle(true);
    EXPECT_EQ(c.WorkColumn, 3);
    // The sheet's cursor moves along with the column being edited.
    EXPECT_EQ(g.Col(), 3);
    c.Load(g.ColCount() - 1);
    c.Toggle(true);
    EXPECT_EQ(c.WorkColumn, g.ColCount() - 1);
}

TEST_F(DatasheetFrame, MainWindowHostsTheFrameInItsDatasheetDock)
{
    QMainWindow window;
    auto* dock = new QDockWidget("Datasheet   ", &window);
    dock->setObjectName("Datasheet_Panel");
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Both functions start empty and are filled in by the hosting call. Calling an empty
    // std::function would throw, so they may be used only after it.
    std::function<bool()> close_query;
    std::function<void()> clear_modified;
    // Hosting registers services that lead to this frame's sheet. The saved set is put back at the
    // end, before the window goes out of scope and takes the frame with it, so no later test
    // reaches a destroyed sheet.
    const TOutput_Services saved = Output_Services();
    TDatasheet_Frame* f = Host_Main_Datasheet_Frame(dock, close_query, clear_modified);
    ASSERT_EQ(dock->widget(), f);
    EXPECT_EQ(f->Personality, Datasheet_Personality);
    EXPECT_EQ(Output_Services().Main_Datasheet(), f->SuperGrid);
    f->SuperGrid->SetModified(true);
    // The flag is cleared before the close query, which then has no unsaved changes to ask about
    // and agrees at once.
    clear_modified();
    EXPECT_FALSE(f->SuperGrid->Modified());
    EXPECT_TRUE(close_query());
    Register_Output_Services(saved);
}
