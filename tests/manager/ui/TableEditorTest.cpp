// The lookup-table editor, its "Open Table" dialog and the table list offscreen on a fixture
// project: pasting rows in place of or after the records, title clicks alternating the sort,
// renumbering in the shown order, the flag commands, the datasheet and tab exports read by
// outside readers, the entry points as the option frames call them, and the copy of a chosen
// file over a project file of the same name, which is asked first.

#include "tests/common/Outside_Tools.h"
#include "tests/common/When_Shown.h"
#include "tests/datasheet/Lookup_Env.h"

#include "manager/ui/DataEdit_Form.h"
#include "manager/ui/OpenTable_Dialog.h"
#include "manager/ui/TableEdit_Grid.h"
#include "manager/ui/TableList_Form.h"
#include "core/Text_Files.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/Table_Edit_Rows.h"
#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Menu_Manager.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <fstream>

namespace {

// Builds the answer for a dialog that hands back text: OK plus the text. It serves the name
// prompts and the save dialogs alike, where the text is the file path.
TDialogAnswer Typed(const std::string& text)
{
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = text;
    return a;
}

// Runs a test with the global dmf pointing at the fixture's data module and with scripted dialogs.
// An answer has to be queued with Expect before the call that opens its dialog, since the dialog
// is asked while that call is still running.
class Table_Editor : public Lookup_Env {
protected:
    void SetUp() override
    {
        // The base class goes first because dm is read right after it; the former dmf is kept so
        // that TearDown can put it back.
        Lookup_Env::SetUp();
        old_dmf = dmf;
        dmf = dm.get();
    }
    void TearDown() override
    {
        // Checks the dialog script while the fixture is still whole. dmf is then restored before
        // the base class tears down, so the global no longer points at this fixture's dm by that
        // time.
        dialogs.Verify();
        dmf = old_dmf;
        Lookup_Env::TearDown();
    }
    // A polygon table of the project with the points given as X values (Y = 10 X).
    void Polygon(const std::string& name, std::initializer_list<double> xs)
    {
        auto t = Db_Table<TPolygon>(name);
        // X 7 is stored with Y 70, so a mix-up of columns or rows shows in the values themselves.
        for (double x : xs) Add(*t, {{"X", TVariant(x)}, {"Y", TVariant(10 * x)}});
    }
    void Colours(const std::string& name, std::initializer_list<double> mins)
    {
        auto t = Db_Table<TMinMaxColor>(name);
        // Only the lower bound is given: 5 becomes the range 5 to 6. ShowLabel is not set here, so
        // a test that depends on it has to set it first.
        for (double m : mins) Add(*t, {{"MinValue", TVariant(m)}, {"MaxValue", TVariant(m + 1)}, {"Color", TVariant(255)}});
    }
    // The shown values of a model column, joined by blanks.
    static std::string Shown(TfrmDataEdit& f, const std::string& field)
    {
        // Reads through the grid's model and not the data set, so records that changed without the
        // grid following are noticed.
        TDataSetModel& m = *f.Grid()->Model();
        const int c = m.ColumnOfField(f.Table()->DataSet->FindField(field));
        std::string out;
        for (int r = 0; r < m.rowCount(); ++r) {
            if (r > 0) out += ' ';
            out += m.index(r, c).data().toString().toStdString();
        }
        return out;
    }

    TScriptedDialogs dialogs;
    Tdmf* old_dmf = nullptr;
};

}  // namespace

TEST_F(Table_Editor, PasteReplacesOrAppendsTheRowsAsAnswered)
{
    // Three records of two tab-separated columns with CRLF line ends. The first column goes to X
    // (1 3 5), the second to Y (2 4 6).
    const std::string block = "1\t2\r\n3\t4\r\n5\t6\r\n";
    // Answer 101 appends the pasted rows, 100 replaces the records with them and cancel leaves the
    // table alone. The data set gives 7 as "7" while the grid shows "7.0", hence two expected
    // strings for one result.
    const struct {
        TModalResult answer;
        const char* xs;
        const char* shown;
    } cases[] = {{101, "7 8 1 3 5", "7.0 8.0 1.0 3.0 5.0"}, {100, "1 3 5", "1.0 3.0 5.0"}, {mrCancel, "7 8", "7.0 8.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Clears what the previous case left behind, so that the question counts 2 records again.
        Sql("DELETE FROM tPolygon");
        Polygon("Poly", {7, 8});
        TfrmDataEdit form(nullptr, conn);
        form.Load_Table("Poly", mttPolygon, conn);
        dialogs.Expect(TDialogKind::dkTask, "There are 2 records in this table", c.answer);
        form.Paste_Text(block);
        EXPECT_EQ(Column(*form.Table(), "X"), c.xs);
        EXPECT_EQ(Shown(form, "X"), c.shown) << "the grid shows the new rows";
        form.cmdExitExecute();
        // Verifying inside the loop ties a question that was not asked to its own case, which the
        // trace above names.
        dialogs.Verify();
    }
    // The last case was cancelled, so the database must still hold the two starting points, 7/70
    // and 8/80.
    EXPECT_EQ(Rows("SELECT group_concat(X || '/' || Y, ' ') FROM (SELECT X, Y FROM tPolygon ORDER BY SortOrder)"), "7.0/70.0 8.0/80.0\n");

    // An empty table takes the rows without a question.
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Empty", mttPolygon, conn);
    form.Paste_Text(block);
    EXPECT_EQ(Column(*form.Table(), "Y"), "2 4 6");
}

TEST_F(Table_Editor, PasteWithoutTabsGoesIntoTheCurrentCell)
{
    Polygon("Poly", {7, 8});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Poly", mttPolygon, conn);
    form.show();
    TTable_Edit_Grid& g = *form.Grid();
    // Makes Y of the second record current, a cell that holds 80. The text pasted next has no tab,
    // so it goes to this cell and not into new rows, and no question is scripted.
    g.setCurrentIndex(g.Model()->index(1, g.Model()->ColumnOfField(form.Table()->DataSet->FindField("Y"))));
    form.Paste_Text("42");
    QLineEdit* e = g.Cell_Editor(false);
    ASSERT_NE(e, nullptr) << "the cell editor opens";
    EXPECT_EQ(e->text().toStdString(), "42") << "the old value was selected and replaced";
    // The paste must not have added a record along the way.
    EXPECT_EQ(form.Table()->DataSet->RecordCount(), 2);
}

TEST_F(Table_Editor, TitleClicksAlternateTheSortAndRenumberFollowsTheShownOrder)
{
    Colours("Fill", {5, 1, 3});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    TTable_Edit_Grid& g = *form.Grid();
    const int min = g.Model()->ColumnOfField(form.Table()->DataSet->FindField("MinValue"));
    std::vector<std::string> sorts;
    // The first click sorts ascending, the second descending (":D") and the third ascending again.
    for (int i = 0; i < 3; ++i) {
        g.GridTitleClick(min);
        // Pairs the index with the values on screen, so a sort that is set but not shown fails as
        // well.
        sorts.push_back(form.Table()->IndexFieldNames() + " = " + Shown(form, "MinValue"));
    }
    EXPECT_EQ(sorts, (std::vector<std::string>{"MinValue = 1.0 3.0 5.0", "MinValue:D = 5.0 3.0 1.0", "MinValue = 1.0 3.0 5.0"}));

    // A fourth click leaves the table descending, so that the shown order 5 3 1 differs from the
    // order of the values when renumbering.
    g.GridTitleClick(min);
    ASSERT_EQ(form.Table()->IndexFieldNames(), "MinValue:D");
    ASSERT_TRUE(form.cmdRenumber_->isVisible());
    EXPECT_EQ(form.cmdRenumber_->toolTip().toStdString(), "Renumber the Order column");
    form.cmdRenumberExecute();
    EXPECT_EQ(form.Table()->IndexFieldNames(), "MinValue:D") << "the sort is put back";
    // Numbers follow the screen: 5 is shown first and gets 1, 3 gets 2 and 1 gets 3. The query
    // lists by MinValue, so the order numbers appear to run backwards.
    EXPECT_EQ(Rows("SELECT group_concat(MinValue || '=' || SortOrder, ' ') FROM (SELECT * FROM tMinMaxColor ORDER BY MinValue)"),
              "1.0=3.0 3.0=2.0 5.0=1.0\n");

    form.mmiClearSortClick();
    EXPECT_EQ(form.Table()->IndexFieldNames(), "SortOrder;MinValue") << "the displayed indexed fields";
}

TEST_F(Table_Editor, MemoTitlesDoNotSort)
{
    // An empty file is enough to open a file table with its columns; the null connection goes with
    // a file name instead of a project table.
    Write_Bytes(tmp.dir() + "grid.tab", "");
    TfrmDataEdit form;
    form.Load_Table(tmp.dir() + "grid.tab", mttLandGrid, nullptr);
    ASSERT_NE(form.Table()->DataSet, nullptr);
    const std::string before = form.Table()->IndexFieldNames();
    TTable_Edit_Grid& g = *form.Grid();
    g.GridTitleClick(g.Model()->ColumnOfField(form.Table()->DataSet->FindField("PointStream")));
    EXPECT_EQ(form.Table()->IndexFieldNames(), before);
    // The same click on an ordinary column does sort, which proves that the click before was
    // turned down for its field and not lost.
    g.GridTitleClick(g.Model()->ColumnOfField(form.Table()->DataSet->FindField("Range")));
    EXPECT_EQ(form.Table()->IndexFieldNames(), "Range");
}

TEST_F(Table_Editor, EnableAllSetsTheFirstFlagAndIgnoresTablesWithoutOne)
{
    Colours("Fill", {1, 2});
    // Starts with both flags off, so the ones read back can only come from the call.
    Sql("UPDATE tMinMaxColor SET ShowLabel = 0");
    auto fill = Db_Table<TMinMaxColor>("Fill");
    EXPECT_TRUE(Set_All_Flags(*fill, true));
    EXPECT_EQ(Rows("SELECT group_concat(ShowLabel, ' ') FROM tMinMaxColor"), "1 1\n");

    Polygon("Poly", {1});
    auto poly = Db_Table<TPolygon>("Poly");
    // A polygon table has no flag to set: the call reports false and the record stays as it was.
    EXPECT_FALSE(Set_All_Flags(*poly, true));
    EXPECT_EQ(Column(*poly, "X"), "1");
}

TEST_F(Table_Editor, TabOnTheLastFlagCellAppendsARecord)
{
    Colours("Fill", {1, 2});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    form.show();
    TTable_Edit_Grid& g = *form.Grid();
    TDataSet& d = *form.Table()->DataSet;
    // Row 1 is the last of the two records and ShowLabel the flag cell from which Tab has no
    // further cell to go to.
    g.setCurrentIndex(g.Model()->index(1, g.Model()->ColumnOfField(d.FindField("ShowLabel"))));
    // The key is sent to the grid as an event, so it takes the grid's own event handling as a real
    // key press would.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&g, &tab);
    // The record is still being inserted and not yet posted. The cursor has moved to its first
    // field, in row 2 counted from 0.
    EXPECT_EQ(d.State(), dsInsert) << "a new record";
    EXPECT_EQ(g.Model()->FieldOfColumn(g.currentIndex().column())->FieldName(), "MinValue");
    EXPECT_EQ(g.currentIndex().row(), 2);
}

TEST_F(Table_Editor, DatasheetExportIsWellFormedAndShownForCoordinateKindsOnly)
{
    Colours("Fill", {1});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Fill", mttMinMaxColor, conn);
    EXPECT_FALSE(form.cmdSaveAsVnDat->isVisible());
    EXPECT_TRUE(form.cmdEnableAll->isVisible() && form.cmdDisableAll->isVisible());

    // The angle brackets in the name, and the quotes put around it in the notes, have to be
    // escaped in the XML; an unescaped name would break the file.
    Polygon("Poly <Co>", {1.5, 2});
    form.Load_Table("Poly <Co>", mttPolygon, conn);
    EXPECT_TRUE(form.cmdSaveAsVnDat->isVisible());
    EXPECT_FALSE(form.cmdEnableAll->isVisible()) << "the flag commands are the colour-fill tables' own";
    const std::string file = tmp.dir() + "poly.VnDat";
    dialogs.Expect(TDialogKind::dkSaveFile, "", Typed(file));
    form.cmdSaveAsVnDatExecute();

    REQUIRE_TOOL("xmllint", "libxml2-utils");
    // With --noout xmllint parses the file without printing it, and exit code 0 means it is well
    // formed.
    const TShellResult lint = Run_Program("xmllint", {"--noout", QString::fromStdString(file)});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    TSuperGrid back;
    ASSERT_TRUE(back.XML_Load(file));
    EXPECT_EQ(back.Notes, "Saved from Polygon Table table \"Poly <Co>\"");
    EXPECT_EQ(back.Cells(2, 0), "X (Easting)");
    EXPECT_EQ(back.Cells(3, 0), "Y (Northing)");
    EXPECT_EQ(Column_Type_Name(back.ColType[2]), "XY");
    // Cells takes the column first, then the row. Row 0 holds the headings and the points start at
    // row 2, so columns 2 and 3 give 1.5 15 and then 2 20.
    EXPECT_EQ(back.Cells(2, 2) + " " + back.Cells(3, 2) + " " + back.Cells(2, 3) + " " + back.Cells(3, 3), "1.5 15 2 20");
    EXPECT_TRUE(back.RowEnabled(2) && back.RowEnabled(3));
}

TEST_F(Table_Editor, TabExportReadsInPythonCsv)
{
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Syn", mttSynonym, conn);
    // The comma inside "Sand, fine" must not split the field, since the separator is the tab. The
    // table is empty, so the paste asks nothing.
    form.Paste_Text("Sand, fine\tSand\r\nClay\tTon\r\n");
    const std::string file = tmp.dir() + "syn.tab";
    dialogs.Expect(TDialogKind::dkSaveFile, "", Typed(file));
    form.cmdSaveAsTabExecute();
    ASSERT_EQ(dialogs.Asked().back().Filter, "Tab Files (*.tab)|*.tab|All Files (*.*)|*.*");
    // Masks out the one flag, so that other options of the dialog do not matter here.
    EXPECT_EQ(dialogs.Asked().back().FileOptions & ofOverwritePrompt, ofOverwritePrompt);

    REQUIRE_PYTHON();
    std::string csv = Python_Csv(file);
    // These three bytes are the UTF-8 byte order mark. Searching backwards from position 0 can
    // match at the very start only, so the same bytes further on would stay.
    if (csv.rfind("\xEF\xBB\xBF", 0) == 0) csv.erase(0, 3);
    EXPECT_EQ(csv, "Sand, fine|Sand\nClay|Ton\n");
}

TEST_F(Table_Editor, EntryPointReturnsTheNameTheWindowClosedOn)
{
    Polygon("Wells", {1, 2});
    std::string name = "Wells";
    // The callback has to be set before the entry point is called, and it has to close the window
    // itself, because the call returns only after that.
    When_Shown<TfrmDataEdit>([&](TfrmDataEdit* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Polygon Table: Wells");
        EXPECT_EQ(f->Table()->DataSet->RecordCount(), 2);
        // Saving under a new name moves the window on to the copy, so closing it hands back Wells2
        // through the name passed in.
        dialogs.Expect(TDialogKind::dkInput, "Select a table name", Typed("Wells2"));
        f->cmdSaveAsDbExecute();
        f->cmdExitExecute();
    });
    EXPECT_TRUE(Run_Show_Table_Edit(name, mttPolygon)) << "the real window, not the unbuilt hook";
    EXPECT_EQ(name, "Wells2");
    // The copy must own its two points; counting through the join shows that they hang on the new
    // table's record.
    EXPECT_EQ(Rows("SELECT count(*) FROM tPolygon p JOIN ProjectTables t ON t.ProjectTablesId = p.ProjectTablesId WHERE t.TableName = 'Wells2'"),
              "2\n");

    // Closing the window otherwise keeps the name.
    When_Shown<TfrmDataEdit>([](TfrmDataEdit* f) { f->reject(); });
    EXPECT_FALSE(Run_Show_Table_Edit(name, mttPolygon));
    EXPECT_EQ(name, "Wells2");

    // A file name is a file table; an empty name an empty, unopened table.
    const std::string file = tmp.dir() + "poly.tab";
    Write_Bytes(file, "1\t2\n3\t4\n");
    std::string file_name = file;
    When_Shown<TfrmDataEdit>([](TfrmDataEdit* f) {
        // A null connection is what tells a file table from a project table here.
        EXPECT_EQ(f->Table()->tbConnection, nullptr);
        EXPECT_EQ(f->Table()->DataSet->RecordCount(), 2);
        f->cmdExitExecute();
    });
    EXPECT_TRUE(Show_Table_Edit(file_name, mttPolygon));
    EXPECT_EQ(file_name, file);
    std::string empty;
    When_Shown<TfrmDataEdit>([](TfrmDataEdit* f) {
        EXPECT_EQ(f->Table()->DataSet, nullptr);
        f->cmdExitExecute();
    });
    EXPECT_TRUE(Show_Table_Edit(empty, mttPolygon));

    // A batch run opens no window: nobody would close it.
    Set_Dialog_Batch_Mode(true);
    EXPECT_FALSE(Run_Show_Table_Edit(name, mttPolygon));
    EXPECT_FALSE(Run_Pick_Table_From_List("Polygon Table", name, mttPolygon));
    // The mode is set through a free function and not tied to the fixture, so it is switched back
    // by hand. The checks above are EXPECTs, which do not leave the test early and skip this.
    Set_Dialog_Batch_Mode(false);
    EXPECT_EQ(name, "Wells2");
}

TEST_F(Table_Editor, ASettingBinderOpensTheRealWindowAndACancelChangesNothing)
{
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Levels', 'Contour')");
    Write_Bytes(folder + "System/Project.ini", "[A]\nTABLE=Levels\n");
    // The settings are opened after the ini file is written, so that Load finds Levels in them.
    proj->Open_Settings(folder);
    TScript_List lines;
    TMenu_Manager m(&lines);
    QWidget page;
    auto* combo = new TElComboBox(&page);
    // Ties the TABLE setting of section A to the combo box: Load fills the box, Save writes its
    // text to the script lines.
    m.Table("A", "TABLE", combo, mttContour);
    m.Load();
    ASSERT_EQ(combo->Text(), "Levels");

    bool shown = false;
    When_Shown<TfrmDataEdit>([&](TfrmDataEdit* f) {
        shown = f->windowTitle().toStdString() == "Contour Table: Levels";
        f->reject();
    });
    // The button opens the window and returns once the callback has rejected it, so the flag can
    // be checked right after.
    combo->AltButton()->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(combo->Text(), "Levels");
    for (const std::string& l : log.Lines) EXPECT_EQ(l.find("not built yet"), std::string::npos) << l;
    m.Save();
    // After the cancel, saving writes the one line with the old name.
    EXPECT_EQ(lines, TScript_List{"A TABLE Levels"});
}

TEST_F(Table_Editor, NewAndOpenRefuseNamesInUseAndLoadTheChosenTable)
{
    Polygon("Wells", {1});
    Colours("Fill", {1});
    TfrmDataEdit form(nullptr, conn);
    form.Load_Table("Wells", mttPolygon, conn);
    // The first New uses up the first two answers: " wells " is trimmed and refused because Wells
    // differs in case only. The second New gets Lake.
    dialogs.Expect(TDialogKind::dkInput, "Enter a table name", Typed(" wells "))
        .Expect(TDialogKind::dkMessage, "'wells' already exists.", mrOk)
        .Expect(TDialogKind::dkInput, "Enter a table name", Typed("Lake"));
    form.cmdNewExecute();
    form.cmdNewExecute();
    EXPECT_EQ(form.windowTitle().toStdString(), "Polygon Table: Lake");

    When_Shown<TdlgOpenTable>([](TdlgOpenTable* d) {
        EXPECT_EQ(d->cbTableType->currentText().toStdString(), "Polygon Table");
        EXPECT_EQ(d->Table_Name(), "Lake") << "the first table of the kind";
        d->cbTableType->setCurrentText("Color Fill Table");
        // The list is filled again for the new kind before accepting, so that the choice is Fill
        // and not the polygon table Lake.
        d->Fill_Tables();
        d->accept();
    });
    form.cmdOpenExecute();
    EXPECT_EQ(form.windowTitle().toStdString(), "Color Fill Table: Fill");
    EXPECT_EQ(form.Table()->TableType(), mttMinMaxColor);
}

TEST_F(Table_Editor, OpenTableDialogRefusesEmptyChoicesAndTakenNames)
{
    Polygon("Wells", {1});
    // Declared before the dialog and therefore destroyed after it, since the dialog is given a
    // pointer to it.
    TMTableMaker maker(conn);
    TdlgOpenTable d;
    d.SetTableMaker(&maker);
    // Compares neighbours without regard to case. The strict comparison also rules out two equal
    // captions.
    for (int i = 1; i < d.cbTableType->count(); ++i)
        EXPECT_LT(d.cbTableType->itemText(i - 1).toLower(), d.cbTableType->itemText(i).toLower()) << "sorted by caption";
    EXPECT_EQ(d.cbTableType->findText("Well Status"), -1);
    // The project has no contour table, so the list is empty and accepting must be refused.
    d.SetInitialTableType(mttContour);
    d.Fill_Tables();
    dialogs.Expect(TDialogKind::dkMessage, "No table was selected.", mrOk);
    d.accept();
    // Rejected is also the result of a dialog that was never closed, so this shows that accept did
    // not go through.
    EXPECT_EQ(d.result(), QDialog::Rejected) << "stays open";

    d.SetInitialTableType(mttPolygon);
    d.Fill_Tables();
    // The first click is refused, as WELLS matches Wells without regard to case, and the list
    // keeps its one entry. The second trims the name to Lake and closes the dialog with it.
    dialogs.Expect(TDialogKind::dkInput, "Enter a table name", Typed("WELLS"))
        .Expect(TDialogKind::dkMessage, "'WELLS' already exists.", mrOk)
        .Expect(TDialogKind::dkInput, "Enter a table name", Typed("  Lake "));
    d.cmdNewTableClick();
    EXPECT_EQ(d.lbTables->count(), 1);
    d.cmdNewTableClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Table_Name(), "Lake");
    EXPECT_EQ(d.Table_Type(), mttPolygon);
}

TEST_F(Table_Editor, TableListPicksATableAndCancelsWithoutOne)
{
    Polygon("Alpha", {1});
    Polygon("Beta", {1});
    std::string name = "none listed";
    When_Shown<TfrmTableList>([&](TfrmTableList* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Polygon Table");
        EXPECT_EQ(f->lbTables->count(), 2);
        EXPECT_EQ(f->Selected_Row(), -1) << "an unlisted name selects nothing";
        dialogs.Expect(TDialogKind::dkMessage, "Please select a table.", mrOk);
        // Nothing is selected, so this accept only brings the message and the window stays open.
        // The second accept, with row 1 selected, returns Beta.
        f->accept();
        f->lbTables->setCurrentRow(1);
        f->accept();
    });
    EXPECT_TRUE(Run_Pick_Table_From_List("Polygon Table", name, mttPolygon));
    EXPECT_EQ(name, "Beta");

    std::string kept = "Fill";
    When_Shown<TfrmTableList>([&](TfrmTableList* f) {
        EXPECT_EQ(f->lbTables->count(), 0);
        dialogs.Expect(TDialogKind::dkMessage, "Please select a table.", mrOk);
        f->accept();
        // Accepting an empty list cannot close the window, so it takes a reject to let the call
        // return.
        f->reject();
    });
    EXPECT_FALSE(Run_Pick_Table_From_List("Color Table", kept, mttMinMaxColor));
    EXPECT_EQ(kept, "Fill");
}

TEST_F(Table_Editor, TableListManagesTheTablesOfItsKind)
{
    Polygon("Wells", {1});
    Polygon("Lake", {1, 2});
    TfrmTableList f;
    f.fTableType = mttPolygon;
    // The lower-case name still has to find and select Lake.
    f.fTableName = "lake";
    f.Fill_Table_List(f.fTableName);
    ASSERT_EQ(f.lbTables->currentItem()->text().toStdString(), "Lake");

    // The answers are used in this order: the rename takes the first two, the first duplicate is
    // cancelled and the second makes Lake2 from the trimmed text.
    dialogs.Expect(TDialogKind::dkInput, "New table name", Typed("wells"))
        .Expect(TDialogKind::dkMessage, "'wells' already exists.", mrOk)
        .Expect(TDialogKind::dkInput, "Select a table name", mrCancel)
        .Expect(TDialogKind::dkInput, "Select a table name", Typed(" Lake2 "));
    f.fTableName = "Lake";
    f.cmdRenameExecute();
    f.cmdDuplicateExecute();
    EXPECT_EQ(f.fTableName, "Lake") << "a cancelled duplicate changes nothing";
    f.cmdDuplicateExecute();
    EXPECT_EQ(f.fTableName, "Lake2");
    // Lake has two points, and its copy must have them too.
    EXPECT_EQ(Rows("SELECT count(*) FROM tPolygon p JOIN ProjectTables t USING (ProjectTablesId) WHERE t.TableName = 'Lake2'"), "2\n");

    f.Fill_Table_List("Wells");
    // The name is read from the list, so the question and the query below fit whichever table
    // comes first.
    const std::string first = f.lbTables->item(0)->text().toStdString();
    // Row 0 has no row before it to move to, so deleting it must leave nothing selected and the
    // name empty.
    f.lbTables->setCurrentRow(0);
    f.fTableName = first;
    dialogs.Expect(TDialogKind::dkMessage, "Delete the table \"" + first + "\" from the database", mrOk);
    f.cmdDeleteTableExecute();
    EXPECT_EQ(f.Selected_Row(), -1) << "nothing before the first";
    EXPECT_EQ(f.fTableName, "");
    EXPECT_EQ(Rows("SELECT count(*) FROM ProjectTables WHERE TableName = '" + first + "'"), "0\n");

    // With an add handler a new name is returned at once.
    QObject* sender = nullptr;
    f.fOnAddATable = [&](QObject* s) { sender = s; };
    dialogs.Expect(TDialogKind::dkInput, "Enter a table name", Typed("Pond"));
    f.cmdAddATableExecute();
    EXPECT_EQ(sender, f.cmdAddATable);
    EXPECT_EQ(f.fTableName, "Pond");
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Table_Editor, AChosenFileReplacesAProjectFileOfItsNameOnlyWhenAllowed)
{
    namespace fs = std::filesystem;
    const std::string outside = tmp.dir() + "elsewhere/";
    fs::create_directories(outside);
    Write_Bytes(outside + "core.png", "new");
    Write_Bytes(outside + "fresh.png", "fresh");
    Write_Bytes(folder + "own.png", "own");
    // stored is the name that goes into the cell, project_bytes what the project's file holds
    // afterwards. A refusal gives an empty name and leaves "old" in place; yes gives core.png with
    // "new".
    const struct {
        const char* chosen;
        TModalResult answer;  // mrNone: no question
        const char* stored;
        const char* project_bytes;
    } cases[] = {
        {"elsewhere/core.png", mrNo, "", "old"},
        {"elsewhere/core.png", mrYes, "core.png", "new"},
        {"elsewhere/fresh.png", mrNone, "fresh.png", "fresh"},
        {"", mrNone, "own.png", "own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Written anew for each case, because the case answered with yes overwrites it.
        Write_Bytes(folder + "core.png", "old");
        // An empty path marks the case where the chosen file already lies in the project folder.
        // It is kept under its own name, without a question.
        const bool inside = std::string(c.chosen).empty();
        const std::string chosen = inside ? folder + "own.png" : tmp.dir() + c.chosen;
        if (c.answer != mrNone) dialogs.Expect(TDialogKind::dkMessage, "already has a file named \"core.png\"", c.answer);
        EXPECT_EQ(Project_File_For_Cell(chosen, folder), c.stored);
        dialogs.Verify();
        const std::string name = inside ? "own.png" : fs::path(chosen).filename().string();
        // Opened as binary so that the bytes are compared without any translation of line ends.
        std::ifstream in(folder + name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.project_bytes);
    }
}
