// The type-table editor on the example project, installed as the program installs its windows:
// a setting binder's editor button opens the real window and closing it changes nothing; the
// menus of each table kind; deleting and combining types in use (the stratigraphy/production
// pair included) with the sqlite3 program's counts and foreign-key check; renumbering after a
// title sort; copying types into an empty table; the duplicate G value question; selection
// mode; the launcher's table commands; and the pattern assistant's sheet and its user copy.

#include "shell/ui/Program_Windows.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Menu_Manager.h"
#include "manager/ui/DbFkBob.h"
#include "manager/ui/FkEditor.h"
#include "manager/ui/FkEditor_Transfers.h"
#include "manager/ui/PatternAssistant.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/SymbolDialog.h"
#include "commands/Launch_Command.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "platform/ui/Pack_Controls.h"
#include "tests/shell/Example_Program_Env.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace {

// Captions in menu order with separators left out, so front(), back() and size() of the result
// count real items whatever dividers a menu has.
std::vector<std::string> Texts(const QMenu* Menu)
{
    std::vector<std::string> t;
    for (const QAction* a : Menu->actions())
        if (!a->isSeparator()) t.push_back(a->text().toStdString());
    return t;
}

// The match is on the whole caption, trailing space included: several items, such as "Edit Fields
// ", end in one, and the expected text has to carry it too.
bool Has(const std::vector<std::string>& V, const std::string& S) { return std::find(V.begin(), V.end(), S) != V.end(); }

// Moves the cursor as well as searching. Delete() and the combine command act on the current row,
// so tests assert the result first; carrying on after a failed search would delete whatever row
// the cursor was on.
bool Go_To(TDataSet& D, const std::string& Name) { return D.Locate("Name", {TVariant(Name)}, loCaseInsensitive); }

// Fixture for tests that drive the editor on an opened project while the database is read from
// outside. Dialog batch mode is off, so a question is really asked: a test must queue a scripted
// answer or set up When_Shown before the call that raises it.
class Fk_Editor : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
        Install_Program_Windows();
        Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", false);
        // The editor is interactive: its questions go to the scripted answers or the windows.
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
    }
    // Reads the project file through a separate program, so it sees what was really written and
    // not what the editor's data set holds in memory. Each result row ends in a newline, which is
    // why a count of none is expected as "0\n" and an empty string means no rows.
    std::string Sqlite(const std::string& Sql) { return Sqlite3(folder + "Example_Project.sqlite", Sql).out; }
    // Runs Act on the modal window of type W once it is shown.
    template <typename W>
    void When_Shown(std::function<void(W&)> Act)
    {
        // A zero timer fires when an event loop next runs, which is the loop of the modal window
        // opened afterwards. So When_Shown has to come before the call that opens the window, and
        // Act has to close it or that call does not return. Act is copied into the timer because
        // this function returns first; variables it captures by reference must still be alive
        // then.
        QTimer::singleShot(0, [Act] {
            // The cast gives null for no modal window or one of another type. The assertion then
            // leaves just this lambda: Act is skipped, and nothing here closes the window that is
            // open.
            auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr) << "no modal window of the expected kind";
            Act(*w);
        });
    }
    // The editor on a kind with its menus built, on the row of Name when given.
    std::unique_ptr<TdlgFkEditor> Editor(TLayerTrackType Kind, bool AllowDeletes = true)
    {
        auto e = std::make_unique<TdlgFkEditor>();
        // Binding to the kind comes before FormShow. FormShow is called directly, without
        // displaying the window, so tests that check visibility call show() themselves.
        EXPECT_TRUE(e->Bind(Kind, AllowDeletes));
        e->FormShow();
        return e;
    }
    // References per stratigraphic unit as "name:stratigraphy/production", by name.
    std::string Strat_References()
    {
        // Two separate subqueries instead of two joins: joining both tables would multiply the
        // counts, so a unit with 2 stratigraphy rows and 1 production row would read 2/2 instead
        // of 2/1. They also give 0 for a unit nothing refers to.
        return Sqlite("SELECT t.Name || ':' || (SELECT Count(*) FROM Stratigraphy s WHERE s.StratTypeId = t.StratTypeId) || '/' || "
                      "(SELECT Count(*) FROM Production p WHERE p.StratTypeId = t.StratTypeId) FROM StratType t ORDER BY t.Name;");
    }
    void Add_Production()
    {
        // The ids are looked up by name, so the new row refers to a real location and unit. If
        // either name were not in the project, the statement would insert nothing and raise no
        // error; the counts expected by the callers would then show it.
        dm->dmConnection.ExecSQL("INSERT INTO Production (BhId, StratTypeId, pYear) SELECT l.BhId, t.StratTypeId, 2020 "
                                 "FROM Location l, StratType t WHERE l.Name = 'EX-3' AND t.Name = 'Upper Shale'");
    }
    void Expect_Keys_Whole() { EXPECT_EQ(Sqlite("PRAGMA foreign_key_check;"), ""); }
    // An OK answer that carries the name of the type to move rows to. With an empty name the rows
    // are removed along with their type.
    TDialogAnswer Choose(const std::string& Name) { return TDialogAnswer{mrOk, false, Name}; }
};

}  // namespace

TEST_F(Fk_Editor, ABindersEditorButtonOpensTheRealEditorAndClosingItChangesNothing)
{
    QWidget page;
    auto* combo = new TElComboBox(&page);
    TMenu_Manager m(nullptr);
    m.Lith("T", "LAYER", combo);
    ASSERT_GT(combo->Count(), 0);
    // The second entry is picked, not the first, so an editor that merely stayed on its first row
    // would not pass the check on the current name.
    combo->SetItemIndex(1);
    const std::string chosen = combo->Text();
    // The whole table as text, ordered by id so that the comparison after closing depends on the
    // contents and not on the order rows happen to come back in.
    const std::string types = Sqlite("SELECT * FROM LithType ORDER BY LithTypeId;");
    std::string title, button, current;
    // Capturing the locals by reference works because click() below does not return until the
    // window has closed. reject() leaves without a choice, so the combo box must keep its text.
    When_Shown<TdlgFkEditor>([&](TdlgFkEditor& w) {
        title = w.windowTitle().toStdString();
        button = w.btnOk->text().toStdString();
        current = w.Current_Name();
        w.reject();
    });
    combo->AltButton()->click();
    EXPECT_EQ(title, "Litho Types");
    EXPECT_EQ(button, "Select") << "the binder's name puts the editor in selection mode";
    EXPECT_EQ(current, chosen) << "on the binder's row";
    EXPECT_EQ(combo->Text(), chosen);
    EXPECT_EQ(Sqlite("SELECT * FROM LithType ORDER BY LithTypeId;"), types);
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
}

TEST_F(Fk_Editor, SelectReturnsTheCurrentNameAndTheLauncherOpensTheEditor)
{
    // The string is both input and output: it names the type to start from and receives the one
    // selected. Its lower case differs from the project's "Clay".
    std::string name = "clay";
    When_Shown<TdlgFkEditor>([](TdlgFkEditor& w) {
        ASSERT_TRUE(Go_To(*w.DataSet(), "Gravel"));
        w.btnOk->click();
    });
    EXPECT_TRUE(Run_Edit_Layer_Type_Table(lttLith, name));
    EXPECT_EQ(name, "Gravel");

    // These commands pass no name to select, so the same button that reads "Select" for a binder
    // reads "Close" here. Clicking it is what lets the launch call return.
    for (const auto& [command, title] : {std::pair{82u, "Aquifer Names"}, std::pair{425u, "Hydro-Strat Types"},
                                         std::pair{454u, "Litho Types"}, std::pair{765u, "Strat Types"}}) {
        std::string shown, button;
        When_Shown<TdlgFkEditor>([&](TdlgFkEditor& w) {
            shown = w.windowTitle().toStdString();
            button = w.btnOk->text().toStdString();
            w.btnOk->click();
        });
        EXPECT_TRUE(Launch_Command_Reporting(command, nullptr)) << command;
        EXPECT_EQ(shown, title) << command;
        EXPECT_EQ(button, "Close") << command;
    }
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
}

TEST_F(Fk_Editor, EachKindGetsItsOwnMenus)
{
    // What is expected of one kind. An empty copy caption means the kind has no command to copy
    // types from another table, and the check below then also expects no random background item.
    struct Case {
        TLayerTrackType kind;
        std::string first_edit, renumber, copy;
        bool density, assistant, standards, keywords;
    } cases[] = {
        {lttLith, "Turn on all Lithology", "Renumber Lithology G-Values ", "Copy Strata Types into Litho Types ", true, true, true, true},
        {lttStrat, "Turn on all Stratigraphy", "Renumber Stratigraphy Order ", "Copy Litho Types into Strat Types ", true, true, false, true},
        {lttZerezIviri, "Turn on all ZerezIviriigraphy", "Renumber ZerezIviri Order ", "Copy Litho Types into Hydro-Strat Types ", true,
         true, false, true},
        {lttAquifer, "Turn on all Aquifer names", "Renumber Aquifer's Order ", "", false, true, false, true},
        {lttWellConst, "Turn on all Well Construction Materials", "Renumber Material Order ", "", false, true, false, true},
        {lttBitmap, "Change Name's case to", "Renumber Bitmap's Order ", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        auto e = Editor(c.kind);
        const std::vector<std::string> edit = Texts(e->mmiEdit);
        ASSERT_FALSE(edit.empty());
        EXPECT_EQ(edit.front(), c.first_edit) << c.kind;
        EXPECT_TRUE(Has(edit, c.renumber)) << c.kind;
        // The random background item goes with the copy command: lithology, stratigraphy and
        // ZerezIviri have both, the other three kinds have neither.
        EXPECT_EQ(Has(edit, "Set Pattern Background to Random Color "), !c.copy.empty()) << c.kind;
        if (!c.copy.empty()) EXPECT_TRUE(Has(edit, c.copy)) << c.kind;
        EXPECT_EQ(edit.back(), "Edit Fields ") << c.kind;
        // Two ways of leaving a menu out are checked here. Density_Menu and Pattern_Assistant_Item
        // are null where a kind lacks them, while Industry_Standards and the two Dravel items
        // exist for every kind in the table and are merely hidden. Code using the first two must
        // test for null.
        EXPECT_EQ(e->Density_Menu != nullptr, c.density) << c.kind;
        if (c.density) {
            EXPECT_EQ(e->Density_Menu->title().toStdString(), "Density Units: Undefined");
            EXPECT_EQ(Texts(e->Density_Menu).size(), 9u);
        }
        EXPECT_EQ(e->Pattern_Assistant_Item != nullptr, c.assistant) << c.kind;
        // An action's own visible flag does not depend on its window being on screen, so this
        // works although the editor was never shown.
        EXPECT_EQ(e->Industry_Standards->menuAction()->isVisible(), c.standards) << c.kind;
        EXPECT_EQ(e->mmiImportDravel->isVisible(), c.keywords) << c.kind;
        EXPECT_EQ(e->mmiExportDravel->isVisible(), c.keywords) << c.kind;
    }
}

TEST_F(Fk_Editor, TheDensityUnitTickedIsStoredOnClose)
{
    {
        auto e = Editor(lttStrat);
        QAction* tonnes = e->Density_Menu->actions().at(8);
        // Ticking a unit changes the menu title at once. The stored option is checked after
        // done(), and a second editor then has to start from it.
        tonnes->trigger();
        EXPECT_EQ(e->Density_Menu->title().toStdString(), "Density Units: Tonnes Per Cubic Meter");
        e->show();
        e->done(QDialog::Accepted);
    }
    EXPECT_EQ(Read_Opt_String("STRAT_TABLE", "DENSITY_UNITS", ""), "Tonnes Per Cubic Meter");
    auto again = Editor(lttStrat);
    EXPECT_EQ(again->Density_Unit(), "Tonnes Per Cubic Meter");
}

TEST_F(Fk_Editor, DeletingATypeInUseMovesOrRemovesItsRows)
{
    TScriptedDialogs dialogs;
    {
        // The scope ends the lithology editor before the stratigraphy part opens its own on the
        // same project.
        auto e = Editor(lttLith);
        TDataSet& d = *e->DataSet();
        const std::string before = Sqlite("SELECT Count(*) FROM Lithology;");
        ASSERT_TRUE(Go_To(d, "Clay"));
        // Clay has 3 rows and the answer sends them to Gravel, which has 3 of its own: Gravel ends
        // with 6, Sand keeps 3, and the total does not change.
        dialogs.Expect(TDialogKind::dkMessage, "There are 3 Lithology entries for 'Clay'.", Choose("Gravel"));
        d.Delete();
        // The left join keeps types without rows in the list, so Clay would appear as "Clay:0" if
        // its rows had been moved but the type itself left behind.
        EXPECT_EQ(Sqlite("SELECT t.Name || ':' || Count(l.LithId) FROM LithType t LEFT JOIN Lithology l ON l.LithTypeId = t.LithTypeId "
                         "GROUP BY t.Name ORDER BY t.Name;"),
                  "Gravel:6\nSand:3\n");
        EXPECT_EQ(Sqlite("SELECT Count(*) FROM Lithology;"), before);
        Expect_Keys_Whole();

        // Cancel keeps the type and its rows.
        ASSERT_TRUE(Go_To(d, "Sand"));
        dialogs.Expect(TDialogKind::dkMessage, "There are 3 Lithology entries for 'Sand'.", mrCancel);
        // Cancel comes out of Delete() as EAbort, so code that follows a delete does not run as if
        // the row had gone.
        EXPECT_THROW(d.Delete(), EAbort);
        EXPECT_EQ(Sqlite("SELECT Count(*) FROM LithType WHERE Name = 'Sand';"), "1\n");

        // A type nothing refers to goes without a question.
        d.Append();
        d.FieldByName("Name").SetAsString("Unused");
        d.Post();
        ASSERT_TRUE(Go_To(d, "Unused"));
        // No answer is queued for this delete, so a question raised here would find none waiting.
        d.Delete();
        EXPECT_EQ(Sqlite("SELECT Count(*) FROM LithType WHERE Name = 'Unused';"), "0\n");
    }
    dialogs.Verify();

    // The stratigraphic units: 2 stratigraphy rows and 1 production row are 3 entries, all removed.
    Add_Production();
    {
        auto e = Editor(lttStrat);
        ASSERT_TRUE(Go_To(*e->DataSet(), "Upper Shale"));
        // The empty name chooses removal over moving, and one answer covers both tables. Upper
        // Shale then drops out of the reference list while the other two units keep their 3/0.
        dialogs.Expect(TDialogKind::dkMessage, "There are 3 Stratigraphy entries for 'Upper Shale'.", Choose(""));
        e->DataSet()->Delete();
    }
    dialogs.Verify();
    EXPECT_EQ(Strat_References(), "Alluvium:3/0\nLower Sandstone:3/0\n");
    Expect_Keys_Whole();
}

TEST_F(Fk_Editor, CombiningMovesTheRowsAndAsksAboutThePairedTable)
{
    Add_Production();
    TScriptedDialogs dialogs;
    {
        auto e = Editor(lttStrat);
        ASSERT_TRUE(Go_To(*e->DataSet(), "Upper Shale"));
        // The combine question settles where the stratigraphy rows go, and the production row is
        // asked about separately. The two answers name different units so that the result shows
        // which answer moved what.
        dialogs.Expect(TDialogKind::dkMessage, "Combine Upper Shale Entries", Choose("Alluvium"));
        dialogs.Expect(TDialogKind::dkMessage, "There are 1 Stratigraphy entries for 'Upper Shale'.", Choose("Lower Sandstone"));
        e->mmiCombine->trigger();
    }
    dialogs.Verify();
    // Alluvium had 3 stratigraphy rows and takes Upper Shale's 2, making 5/0. Lower Sandstone
    // keeps its 3 and receives the one production row, making 3/1.
    EXPECT_EQ(Strat_References(), "Alluvium:5/0\nLower Sandstone:3/1\n");
    Expect_Keys_Whole();
}

TEST_F(Fk_Editor, WithoutDeletesAllowedNothingIsDeletedOrCombined)
{
    Write_Opt_Bool(nullptr, "SYS", "WARNINGS_INTERRUPT", false);
    auto e = Editor(lttLith, false);
    const std::string types = Sqlite("SELECT * FROM LithType;");
    ASSERT_TRUE(Go_To(*e->DataSet(), "Clay"));
    // The two refusals differ: Delete() throws EAbort, while the combine command warns and returns
    // normally. Both must leave the table as it was.
    EXPECT_THROW(e->DataSet()->Delete(), EAbort);
    e->mmiCombine->trigger();
    EXPECT_EQ(Sqlite("SELECT * FROM LithType;"), types);
    // Warnings that do not interrupt go to the run log.
    const std::string run_log = Read_Bytes(tmp.dir() + "config/Vantrel_Log.txt");
    EXPECT_NE(run_log.find("You may not delete from here."), std::string::npos) << run_log;
    EXPECT_NE(run_log.find("You may not combine two types from here."), std::string::npos) << run_log;
}

TEST_F(Fk_Editor, TitleClicksToggleTheOrderAndRenumberFollowsTheGValues)
{
    // Written before the editor opens, so it loads these values. By G value the order is Clay 5,
    // Sand 7, Gravel 20, which differs from the name order Clay, Gravel, Sand; the test can
    // therefore tell which order Renumber followed.
    dm->dmConnection.ExecSQL("UPDATE LithType SET GValue = CASE Name WHEN 'Sand' THEN 7 WHEN 'Clay' THEN 5 ELSE 20 END");
    auto e = Editor(lttLith);
    auto* q = dynamic_cast<TFDQuery*>(e->DataSet());
    ASSERT_NE(q, nullptr);
    // The title handler takes a grid column index, not a field name, so the column is looked up
    // through the model.
    const int name_column = e->frmDbFkBob->Model->ColumnOfField(q->FindField("Name"));
    // Walks the data set itself, so it reports the order the rows are held in now. The cursor is
    // left at the end.
    const auto names = [&] {
        std::string s;
        for (q->First(); !q->Eof(); q->Next()) s += q->FieldByName("Name").AsString() + " ";
        return s;
    };
    // The first click on a title sorts ascending, the second descending, and the third goes back
    // to ascending.
    e->frmDbFkBobGridTitleClick(name_column);
    EXPECT_EQ(names(), "Clay Gravel Sand ");
    e->frmDbFkBobGridTitleClick(name_column);
    EXPECT_EQ(names(), "Sand Gravel Clay ");
    e->frmDbFkBobGridTitleClick(name_column);
    EXPECT_EQ(names(), "Clay Gravel Sand ");

    // The rows are sorted by name at this point, yet numbering goes by the existing G values: 5, 7
    // and 20 become 1, 2 and 3. Following the displayed order would have given Gravel 2 and Sand
    // 3.
    e->Renumber();
    // The cast drops the decimal part, since G values are stored as real numbers and would print
    // as 1.0.
    EXPECT_EQ(Sqlite("SELECT Name || '=' || CAST(GValue AS INT) FROM LithType ORDER BY GValue;"), "Clay=1\nSand=2\nGravel=3\n");
    EXPECT_EQ(names(), "Clay Sand Gravel ") << "the grid shows the G value order";
}

TEST_F(Fk_Editor, CopyingTypesIntoAnEmptyTableStartsAtOne)
{
    ASSERT_EQ(Sqlite("SELECT Count(*) FROM ZerezIviriType WHERE Name <> 'Undefined';"), "0\n");
    dm->dmConnection.ExecSQL("DELETE FROM ZerezIviriType");
    auto e = Editor(lttZerezIviri);
    // Emptied again now that the editor is bound and shown, so rows that opening it may have added
    // cannot push the first copied number above 1.
    dm->dmConnection.ExecSQL("DELETE FROM ZerezIviriType");
    e->mmiTransferTypesClick();
    EXPECT_EQ(Sqlite("SELECT Name || '=' || CAST(GValue AS INT) FROM ZerezIviriType ORDER BY GValue;"), "Sand=1\nClay=2\nGravel=3\n");
    // The names are all present by now, so the count must stay at 3 instead of growing to 6.
    e->mmiTransferTypesClick();
    EXPECT_EQ(Sqlite("SELECT Count(*) FROM ZerezIviriType;"), "3\n") << "a second copy adds nothing";
    EXPECT_EQ(e->DataSet()->RecordCount(), 3) << "the grid shows the copies";
}

TEST_F(Fk_Editor, DuplicateGValuesAreAskedAboutOnClosing)
{
    // All three types share one G value before the editor loads them, which is what raises the
    // question on closing.
    dm->dmConnection.ExecSQL("UPDATE LithType SET GValue = 1");
    auto e = Editor(lttLith);
    e->show();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "with duplicate values for", mrYes);
    // Yes makes done() return with the window still open, so a caller cannot take done() as proof
    // that the editor has closed. The show() above is needed for the visibility checks to mean
    // something.
    e->done(QDialog::Accepted);
    EXPECT_TRUE(e->isVisible()) << "Yes keeps the editor open to renumber";
    // Nothing was renumbered in between, so the second attempt asks again. No accepts the
    // duplicates and lets the window close.
    dialogs.Expect(TDialogKind::dkMessage, "Duplicate", mrNo);
    e->done(QDialog::Accepted);
    EXPECT_FALSE(e->isVisible());
    dialogs.Verify();
}

TEST_F(Fk_Editor, ATransferNobodyInstalledSaysSoAndEachStandardPassesItsIndex)
{
    auto e = Editor(lttLith);
    // The next test's set-up installs the windows again.
    Register_Fk_Editor_Transfer(TFk_Transfer::Export_To_ASCII, nullptr);
    ASSERT_FALSE(Fk_Editor_Transfer_Registered(TFk_Transfer::Export_To_ASCII));
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The export to an ASCII file is not built yet.", mrOk);
    e->mmiExportToASCII->trigger();
    dialogs.Verify();
    int standard = -1;
    // The handler holds a reference to a local variable and the registry outlives this test, so it
    // is removed again below before that variable goes out of scope.
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_Standard, [&](TdlgFkEditor&, int Standard) { standard = Standard; });
    // The handler receives the item's position in the menu, so the order of the menu and the index
    // the import expects have to stay in step. The starting value of -1 matches no position.
    e->Industry_Standards->actions().at(3)->trigger();
    Register_Fk_Editor_Transfer(TFk_Transfer::Import_Standard, nullptr);
    EXPECT_EQ(standard, 3) << "USCS";
}

TEST_F(Fk_Editor, ThePatternAssistantKeepsItsEditsInTheUsersCopy)
{
    const std::string shipped = Master_Folder() + "Lithology_Patterns.vnDat";
    const std::string shipped_text = Read_Bytes(shipped);
    const std::string user = Pattern_Keyword_User_Sheet(lttLith);
    // The shipped sheet and the user's copy share a file name and differ by folder: the master
    // folder for the first, the configuration folder for the second.
    ASSERT_EQ(user, dna->Vantrel_Config_Folder + "Lithology_Patterns.vnDat");
    // With no user copy yet, reading falls back on the shipped sheet. The bitmap kind has no sheet
    // and gives an empty path, in line with its menu lacking the assistant.
    EXPECT_EQ(Pattern_Keyword_Sheet_To_Read(lttLith), shipped);
    EXPECT_EQ(Pattern_Keyword_Sheet_To_Read(lttBitmap), "");
    std::string switched_off;
    {
        TPattern_Assistant_Form form(lttLith);
        form.FormShow();
        TSuperGrid& sheet = *form.DataSheet->SuperGrid;
        EXPECT_EQ(sheet.ColCount(), 4);
        // Cells takes the column first, then the row. Row 0 holds the titles and row 1 is the
        // first keyword; column 1 is the use flag and column 2 the keyword.
        EXPECT_EQ(sheet.Cells(2, 0), "Keyword");
        ASSERT_GT(sheet.RowCount(), 30);
        // The keyword is remembered before its flag is set to "0", so the end of the test can
        // check that no type of that name was added.
        switched_off = sheet.Cells(2, 1);
        sheet.Set_Cell(1, 1, "0");
        form.done(QDialog::Rejected);  // closing without a button still keeps the sheet
    }
    EXPECT_EQ(Read_Bytes(shipped), shipped_text) << "the shipped sheet is never written";
    ASSERT_TRUE(std::filesystem::exists(user));
    EXPECT_EQ(Pattern_Keyword_Sheet_To_Read(lttLith), user) << "the user's copy is read first";

    const int before = std::stoi(Sqlite("SELECT Count(*) FROM LithType;"));
    TPattern_Assistant_Form form(lttLith);
    form.FormShow();
    EXPECT_EQ(form.DataSheet->SuperGrid->Cells(1, 1), "0");
    const std::vector<TPattern_Keyword> rows = form.Keyword_Rows();
    // Works out how many types the button should add: rows switched on, with a keyword, and not
    // named like one of the project's three types. Counting from the sheet keeps the test valid
    // when keywords are added to it.
    int enabled_new = 0;
    for (const TPattern_Keyword& r : rows)
        if (r.Use == "1" && !r.Keyword.empty() && r.Keyword != "Sand" && r.Keyword != "Clay" && r.Keyword != "Gravel") ++enabled_new;
    form.Add_Button_OnClick();
    EXPECT_EQ(std::stoi(Sqlite("SELECT Count(*) FROM LithType;")), before + enabled_new);
    EXPECT_EQ(Sqlite("SELECT Count(*) FROM LithType WHERE Name = '" + switched_off + "';"), "0\n") << "a row switched off adds nothing";
    // The project's types use G values 1 to 3, so the first one added must get 4. It is printed
    // without a cast here, hence "4.0".
    EXPECT_EQ(Sqlite("SELECT Min(GValue) FROM LithType WHERE GValue > 3;"), "4.0\n");
}

TEST_F(Fk_Editor, LegendSwitchesFollowUseAndIdleHiddenTypesArePurged)
{
    // A type with no lithology rows, inserted before the editor opens so that it is among the
    // loaded rows. G value 4 puts it last in the listing.
    dm->dmConnection.ExecSQL("INSERT INTO LithType (Name, ShowInLegend, GValue) VALUES ('peat moss', 1, 4)");
    auto e = Editor(lttLith);
    const auto legend = [&] { return Sqlite("SELECT Name || '=' || ShowInLegend FROM LithType ORDER BY GValue;"); };
    e->Set_All_Legend(false);
    EXPECT_EQ(legend(), "Sand=0\nClay=0\nGravel=0\npeat moss=0\n");
    // The three types that have lithology rows are switched on and peat moss, which has none,
    // stays off. That leaves it both idle and hidden, the state Delete_Idle_Types removes further
    // down.
    e->Set_Legend_By_Use();
    EXPECT_EQ(legend(), "Sand=1\nClay=1\nGravel=1\npeat moss=0\n");
    EXPECT_EQ(e->Current_Name(), "Sand") << "the rows end on the first";
    // Mode 0 capitalises each word, turning "peat moss" into "Peat Moss"; mode 1, used at the end,
    // makes the whole name upper case.
    e->Change_Name_Case(0);
    EXPECT_EQ(Sqlite("SELECT Name FROM LithType WHERE GValue = 4;"), "Peat Moss\n");
    e->Delete_Idle_Types();
    EXPECT_EQ(legend(), "Sand=1\nClay=1\nGravel=1\n");
    EXPECT_EQ(e->DataSet()->RecordCount(), 3);
    e->Change_Name_Case(1);
    EXPECT_EQ(Sqlite("SELECT Name FROM LithType ORDER BY GValue;"), "SAND\nCLAY\nGRAVEL\n");
}

TEST_F(Fk_Editor, OptionKeysOpenTheirTypeTableWithTheDeletionsTheyAllow)
{
    // The allow flag is what the caller passes and the deletes flag what the editor ends up with.
    // The caller's value decides for the ZerezIviri and stratigraphy keys; the other four kinds
    // allow deletions even when false is passed.
    const struct {
        const char* key;
        bool allow;
        TLayerTrackType kind;
        bool deletes;
    } cases[] = {
        {"AQUIFER_TYPE_TABLE", false, lttAquifer, true},
        {"BITMAP_TYPE_TABLE", false, lttBitmap, true},
        {"CONSTRUCTION_TYPE_TABLE", false, lttWellConst, true},
        {"ZEREZIVIRIIGRAPHY_TYPE_TABLE", false, lttZerezIviri, false},
        {"ZEREZIVIRIIGRAPHY_TYPE_TABLE", true, lttZerezIviri, true},
        {"LITHOLOGY_TYPE_TABLE", false, lttLith, true},
        {"STRATIGRAPHY_TYPE_TABLE", false, lttStrat, false},
        {"STRATIGRAPHY_TYPE_TABLE", true, lttStrat, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.allow ? " allowing" : " refusing") + " deletions");
        TLayerTrackType shown = lttUnknown;
        // Starts as the opposite of what is expected, so a window that never opened cannot pass by
        // leaving the initial value in place.
        bool deletes = !c.deletes;
        When_Shown<TdlgFkEditor>([&](TdlgFkEditor& w) {
            shown = w.fTrackType;
            deletes = w.frmDbFkBob->AllowDeletes;
            w.btnOk->click();
        });
        Edit_Type_Table_By_Key(c.key, c.allow);
        EXPECT_EQ(shown, c.kind);
        EXPECT_EQ(deletes, c.deletes);
    }

    // Keys compare exactly: the others open no window, which would ask the scripted answers.
    TScriptedDialogs none;
    // Wrong case, an empty key, a trailing space and an unknown table: each must be ignored
    // quietly, without a window and without an exception.
    for (const char* key : {"lithology_type_table", "Stratigraphy_Type_Table", "", "LITHOLOGY_TYPE_TABLE ", "FAULT_TABLE"})
        EXPECT_NO_THROW(Edit_Type_Table_By_Key(key, true)) << key;
    EXPECT_TRUE(none.Asked().empty());
    none.Verify();
}

TEST_F(Fk_Editor, TheSymbolTableSettingTakesTheFileTheSymbolDialogEndsOn)
{
    // The second path is just a string and no such file is created here; the test is about which
    // path the setting takes over.
    const std::string start = Get_Symbol_Table_Path(), other = folder + "Other.sym";
    std::string opened, button;
    When_Shown<TSymbolDialog>([&](TSymbolDialog& d) {
        opened = d.SymFile;
        button = d.OkBtn->text().toStdString();
        d.SymFile = other;  // the user opened another symbol file in the dialog
        d.OkBtn->click();
    });
    EXPECT_TRUE(Launch_Command_Reporting(778, nullptr));
    EXPECT_EQ(opened, start);
    EXPECT_EQ(button, "Close");
    // The setting is read from the dialog's SymFile after it closes, not from the path it was
    // opened with.
    EXPECT_EQ(Get_Symbol_Table_Path(), other);
}
