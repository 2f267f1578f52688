// The Borehole Manager's small windows on the example project, installed as the program
// installs them: the datasheet option frame in an options window (its Save writes the file
// through command 660), the "Data Columns" window and its launcher actions, the value-list
// editor and the foreign-key delete form.

#include "shell/ui/Program_Windows.h"

#include "manager/ui/DataMan_Frame.h"
#include "manager/ui/EditList.h"
#include "manager/ui/FkDialogs.h"
#include "manager/ui/NameDlg.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "platform/DataSetModel.h"
#include "platform/DialogScript.h"
#include "platform/Field.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

// Stands for the command whose page holds the datasheet frame.
class THost_Frame : public TBase_Frame {
public:
    using TBase_Frame::TBase_Frame;
    // Inserts the datasheet frame as a child of this one and hands on Parameter_1, which is how
    // the file path given to Initialize reaches it.
    void Process() override { Inner = Insert_Frame(this, F_DataMan, Parameter_1); }
    // Null until Process has run, so the test reads it only after Initialize.
    TBase_Frame* Inner = nullptr;
};

// Each test starts with the example program open on Surface_XYZ.VnDat and its windows installed.
// Changes to the database go through the program's own connection, while results are read back
// from the database file.
class Data_Columns_Window : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat"});
        // Registers the program's frames, F_DataMan among them. A test that inserts a frame by its
        // kind depends on this having run.
        Install_Program_Windows();
    }
    // Runs Act on the modal window of type W once it is shown.
    template <typename W>
    void When_Shown(std::function<void(W&)> Act)
    {
        // A modal window holds its caller in a nested event loop, so the action must be queued
        // before the call that opens the window. The zero timer then fires inside that loop. Act
        // is captured by value because the parameter is gone by the time the timer fires.
        QTimer::singleShot(0, [Act] {
            // The cast gives null both when no modal window is open and when it is of another
            // type, so the one check covers both cases.
            auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr) << "no modal window of the expected kind";
            try {
                Act(*w);
            } catch (const std::exception& e) {
                // An exception must not travel through Qt's event loop. It is recorded as a
                // failure here, and reject() ends the modal loop so that the waiting test can go
                // on.
                ADD_FAILURE() << e.what();
                w->reject();
            }
        });
    }
    void Sql_Example(const std::string& Sql) { dm->dmConnection.ExecSQL(Sql); }
    // Opens the file by its path instead of using dmConnection, so the text shows what was really
    // stored. Columns are separated by "|" and each row ends with a newline, which the expected
    // strings must include.
    std::string Sqlite(const std::string& Sql) { return Sqlite3(folder + "Example_Project.sqlite", Sql).out; }
};

}  // namespace

TEST_F(Data_Columns_Window, TheDatasheetFrameLoadsItsFileAndSavesItThroughCommand660)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    // The sheet keeps its file under the ".vnDat" spelling of the extension.
    const std::string file = folder + "Surface.vnDat";
    // The test saves over its file, so it works on a copy and leaves the example's own sheet as it
    // was. copy_file throws if the target already exists.
    std::filesystem::copy_file(folder + "Surface_XYZ.VnDat", file);
    QWidget host;
    host.resize(900, 600);
    TScript_List lines;
    auto* top = new THost_Frame(&host);
    top->Initialize(&host, F_Moolah, 405, nullptr, file, &lines);
    host.show();
    auto* frame = dynamic_cast<TDataMan_Frame*>(top->Inner);
    ASSERT_NE(frame, nullptr) << "F_DataMan is registered by the program's windows install";
    // The empty() test comes first because front() on an empty list is undefined.
    EXPECT_TRUE(top->Frame_List->Unbuilt.empty() || top->Frame_List->Unbuilt.front() != "F_DataMan");
    TSuperGrid& sheet = *frame->DataMan->SuperGrid;
    EXPECT_EQ(sheet.Column_Name(2), "Easting");
    // The flag is already set after loading, before the test edits anything, so the false expected
    // further down can only come from the save.
    EXPECT_TRUE(sheet.Modified());

    sheet.Notes = "Written back by the options window.";
    frame->Save();
    EXPECT_FALSE(sheet.Modified()) << "command 660 clears the modified flag";
    const TProgramResult lint = RunProgram("xmllint", {"--noout", file});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    // A second sheet reads the file from disk, so the notes and the column name cannot come from
    // the memory of the first.
    TSuperGrid again;
    ASSERT_TRUE(again.XML_Load(file));
    EXPECT_EQ(again.Notes, "Written back by the options window.");
    EXPECT_EQ(again.Column_Name(2), "Easting");

    // The same command on a compiler that was given no sheet has to report failure through its
    // return value.
    TMaster_Compiler without_sheet;
    without_sheet.Command = 660;
    EXPECT_FALSE(without_sheet.Process()) << "command 660 needs a datasheet";
}

TEST_F(Data_Columns_Window, TheLauncherOpensTheListsOfTheThreeDataKinds)
{
    dna->Set_Batch_Mode(false);
    // Captions are compared exactly: the I-Data and T-Data ones have two spaces before "Columns",
    // the P-Data one has a single space.
    for (const auto& [command, caption] : {std::pair{351u, "Interval (I-Data)  Columns"}, std::pair{519u, "Point (P-Data) Columns"},
                                           std::pair{794u, "Time (T-Data)  Columns"}}) {
        // Declared inside the loop so that the caption of one pass cannot satisfy the check of the
        // next.
        std::string shown;
        When_Shown<TdlgName>([&shown](TdlgName& w) {
            shown = w.windowTitle().toStdString();
            w.btnOk->click();
        });
        EXPECT_TRUE(Launch_Command_Reporting(command, nullptr)) << command;
        EXPECT_EQ(shown, caption) << command;
    }
}

TEST_F(Data_Columns_Window, ChoosingANameNeedsTheCloseButtonOrADoubleClick)
{
    // Sort order 2 puts Copper below the example's only type, Grade, so row 0 of the list is
    // Grade.
    Sql_Example("INSERT INTO IntervalType (Name, SortOrder, Visible) VALUES ('Copper', 2, 1)");
    // The close box is Cancel: no name comes back.
    std::string name = "copper";
    When_Shown<TdlgName>([](TdlgName& w) {
        EXPECT_EQ(w.Current_Name(), "Copper") << "the named row is current, whatever its case";
        w.close();
    });
    // A cancelled choice also empties the name passed in, so a caller that needs the old value
    // must keep its own copy.
    EXPECT_FALSE(Choose_Data_Column(dttIData, name));
    EXPECT_EQ(name, "");

    // The Close button is OK: the current row's name.
    name = "Copper";
    When_Shown<TdlgName>([](TdlgName& w) {
        // The window opens on Copper. Moving to row 0 makes the answer "Grade", which proves that
        // the result is the current row and not the name passed in.
        w.dbgNames->setCurrentIndex(w.dbgNames->model()->index(0, 0));
        w.btnOk->click();
    });
    EXPECT_TRUE(Choose_Data_Column(dttIData, name));
    EXPECT_EQ(name, "Grade");

    // Without a name the window is a plain editor.
    name.clear();
    // The same OK click as before now gives false, because an empty name on entry means that no
    // choice is being asked for.
    When_Shown<TdlgName>([](TdlgName& w) { w.btnOk->click(); });
    EXPECT_FALSE(Choose_Data_Column(dttIData, name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(dm->qIntervalNames.Active()) << "the list is closed at the end";
}

TEST_F(Data_Columns_Window, ClosingAnyWayAppliesTheListRulesAndTextKindsShowNoRangeColumns)
{
    // Hides Grade, the only type, so the whole list is hidden when the window opens. Closing it
    // must set Visible back to 1.
    Sql_Example("UPDATE IntervalType SET Visible = 0");
    When_Shown<TdlgName>([](TdlgName& w) { w.close(); });
    Edit_Data_Columns(dm->qIntervalNames);
    EXPECT_EQ(Sqlite("SELECT Name, Visible FROM IntervalType;"), "Grade|1\n") << "the close box also shows an all-hidden list";

    std::vector<std::string> titles;
    bool min_max = true;
    When_Shown<TdlgName>([&](TdlgName& w) {
        QHeaderView* h = w.dbgNames->horizontalHeader();
        // Walks the header by visual position and maps each one to its logical column, so the
        // titles are gathered in the order the user sees, even if columns were moved. Hidden
        // columns are counted by the header too and are skipped here.
        for (int v = 0; v < h->count(); ++v) {
            const int col = h->logicalIndex(v);
            if (!w.dbgNames->isColumnHidden(col)) titles.push_back(w.dbgNames->model()->headerData(col, Qt::Horizontal).toString().toStdString());
        }
        // isHidden() gives the button's own state, whatever its parents show. min_max turns false
        // only if both the command and the button are hidden; it starts as true, so the check also
        // fails if this callback never runs.
        min_max = w.cmdSetMinMax->isVisible() || !w.btnFindMinMax->isHidden();
        w.btnOk->click();
    });
    Edit_Data_Columns(dm->qITextNames);
    EXPECT_EQ(titles, (std::vector<std::string>{"Visible", "Order", "Column Name", "Description"}));
    EXPECT_FALSE(min_max);
    EXPECT_EQ(Sqlite("SELECT Name, Visible, SortOrder FROM ITextType;"), "Undefined|1|1.0\n") << "an empty list gets one row";
}

TEST_F(Data_Columns_Window, AValueListThatCannotBeStoredIsReportedAndTheEditorStaysOpen)
{
    // The error box is a question the user sees, not a batch run's log line.
    dna->Set_Batch_Mode(false);
    std::vector<std::string> values = {"Extra"};
    bool still_open = false;
    When_Shown<TdlgEditList>([&](TdlgEditList& d) {
        EXPECT_NE(d.Memo1->toPlainText().toStdString().find("Extra"), std::string::npos) << "the caller's values are offered";
        // Four lines with a blank one and a repeat in another case. The label counts all four, but
        // saving drops the blank line and treats "a" as a duplicate of "A", which leaves A and B.
        d.Memo1->setPlainText("A\n\nB\na");
        EXPECT_EQ(d.Label1->text().toStdString(), "4 lines.");
        // With its table renamed, the save must fail while the editor is open. The name is put
        // back before the second click, which then succeeds and closes the window.
        dm->dmConnection.ExecSQL("ALTER TABLE LookupLists RENAME TO LookupLists_Gone");
        {
            // The scripted answer lives only in this block, so it covers the failed click and not
            // the successful one after it.
            TScriptedDialogs answers;
            answers.Expect(TDialogKind::dkMessage, "The values could not be saved", mrOk);
            d.btnOk->click();
            answers.Verify();
        }
        // Must be read before the second OK click, which closes the editor.
        still_open = d.isVisible();
        dm->dmConnection.ExecSQL("ALTER TABLE LookupLists_Gone RENAME TO LookupLists");
        d.btnOk->click();
    });
    ASSERT_TRUE(Edit_Value_List("Location", "Comments", values));
    EXPECT_TRUE(still_open);
    EXPECT_EQ(values, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Sqlite("SELECT ListValue FROM LookupLists WHERE TableName = 'Location' AND FieldName = 'Comments' ORDER BY ListValue;"), "A\nB\n");

    // Cancel leaves both alone.
    When_Shown<TdlgEditList>([](TdlgEditList& d) {
        d.Memo1->setPlainText("C");
        d.btnCancel->click();
    });
    EXPECT_FALSE(Edit_Value_List("Location", "Comments", values));
    EXPECT_EQ(values, (std::vector<std::string>{"A", "B"}));
    // Still the two rows A and B from the save above; the "C" typed before Cancel was not stored.
    EXPECT_EQ(Sqlite("SELECT count(*) FROM LookupLists WHERE FieldName = 'Comments';"), "2\n");
    EXPECT_EQ(Line_Count_Text(1), "1 line.");
    EXPECT_EQ(Line_Count_Text(0), "0 lines.");
}

TEST(Fk_Delete_Form, TheReplacementListFollowsTheChoice)
{
    TdlgFkDeletes form;
    EXPECT_TRUE(form.rbDelete->isChecked());
    EXPECT_FALSE(form.cbxNewValue->isEnabled());
    // click() is used because it acts as the user does and emits clicked(), which setChecked()
    // would not.
    form.rbChange->click();
    EXPECT_TRUE(form.cbxNewValue->isEnabled());
    form.rbDelete->click();
    EXPECT_FALSE(form.cbxNewValue->isEnabled());
    EXPECT_EQ(form.windowTitle().toStdString(), "Fk Delete Dialog");
}

TEST_F(Data_Columns_Window, CombineFromTheWindowAsksAndMovesTheRowsIntoTheChosenType)
{
    dna->Set_Batch_Mode(false);
    Sql_Example("INSERT INTO IntervalType (Name, SortOrder, Visible) VALUES ('Assay', 2, 1), ('Zinc', 3, 1)");
    // The count keeps the newline that ends the query's output. The row comparison below uses it
    // whole, while the warning text needs it cut off.
    const std::string grade_rows = Sqlite("SELECT count(*) FROM Interval i JOIN IntervalType t USING (IntervalTypeId) WHERE t.Name = 'Grade';");
    std::string warning, first_choice;
    TScriptedDialogs answers;
    answers.Expect(TDialogKind::dkMessage, "Change all of the 'Grade' entries to 'Assay'?", mrYes);
    When_Shown<TdlgName>([&](TdlgName& w) {
        // Combine works on the list's current record, so Grade has to be made current first.
        ASSERT_TRUE(dm->qIntervalNames.Locate("Name", TVariant("Grade")));
        // Queued from inside the first window's action, because cmdCombineExecute opens a second
        // modal window and does not return until that one closes. By then the active modal window
        // is the combine form.
        When_Shown<TdlgFkCombine>([&](TdlgFkCombine& form) {
            warning = form.lblWarning->text().toStdString();
            first_choice = form.cbxNewValue->currentText().toStdString();
            form.btnOK->click();
        });
        w.cmdCombineExecute();
        w.btnOk->click();
    });
    Edit_Data_Columns(dm->qIntervalNames);
    answers.Verify();
    EXPECT_EQ(warning, "There are " + grade_rows.substr(0, grade_rows.size() - 1) + " Interval Data entries for 'Grade'.");
    EXPECT_EQ(first_choice, "Assay") << "the other types by name, the first chosen";
    // Assay and Zinc were added without intervals, so a single group with Grade's old count means
    // that every row moved and none was lost.
    EXPECT_EQ(Sqlite("SELECT t.Name, count(*) FROM Interval i JOIN IntervalType t USING (IntervalTypeId) GROUP BY t.Name;"),
              "Assay|" + grade_rows);
    EXPECT_EQ(Sqlite("SELECT Name FROM IntervalType ORDER BY Name;"), "Assay\nZinc\n");
    // SQLite returns one row for each broken reference, so empty output means no interval still
    // points to the removed type.
    EXPECT_EQ(Sqlite("PRAGMA foreign_key_check;"), "");
}

TEST_F(Data_Columns_Window, AddingAColumnSkipsANameThatExistsInAnyCase)
{
    // "GRADE" differs from the existing Grade only in case, so no second row may appear.
    Add_Data_Column("interval", "GRADE", "again", "%", false);
    Add_Data_Column("Point", "Cu", "copper", "ppm", false);
    Add_Data_Column("Lithology", "Sand", "", "", false);
    EXPECT_EQ(Sqlite("SELECT Name FROM IntervalType;"), "Grade\n");
    EXPECT_EQ(Sqlite("SELECT Name, Description, Units FROM PointType WHERE Name = 'Cu';"), "Cu|copper|ppm\n");
    EXPECT_FALSE(dm->qPointNames.Active()) << "a list that was closed is closed again";
}

TEST_F(Data_Columns_Window, GridKeysWorkOnTheCellTextSpaceTogglesVisibleAndTitlesSort)
{
    // With Grade at order 1, the stored order is Grade, Zinc, Alpha. Sorting by name gives Alpha,
    // Grade, Zinc and by order Grade, Alpha, Zinc, so neither result can pass without a real sort.
    Sql_Example("INSERT INTO IntervalType (Name, SortOrder, Visible) VALUES ('Zinc', 3, 1), ('Alpha', 2, 1)");
    std::vector<std::string> by_name, by_order;
    std::string copied, after_delete, after_paste;
    bool visible_before = false, visible_after = false;
    When_Shown<TdlgName>([&](TdlgName& w) {
        auto* model = static_cast<TDataSetModel*>(w.dbgNames->model());
        TDataSet& list = dm->qIntervalNames;
        const int name_col = model->ColumnOfField(list.FindField("Name"));
        const int visible_col = model->ColumnOfField(list.FindField("Visible"));
        const int order_col = model->ColumnOfField(list.FindField("SortOrder"));
        ASSERT_GE(name_col, 0);
        ASSERT_GE(visible_col, 0);
        const auto rows = [&] {
            std::vector<std::string> r;
            for (int i = 0; i < model->rowCount(); ++i) r.push_back(model->index(i, name_col).data().toString().toStdString());
            return r;
        };
        const auto key = [&](int k, Qt::KeyboardModifiers m) {
            // sendEvent delivers the key to the grid at once, so its effect can be read on the
            // next line. The grid gets the key even while a cell editor is open.
            QKeyEvent e(QEvent::KeyPress, k, m);
            QApplication::sendEvent(w.dbgNames, &e);
        };

        w.dbgNames->horizontalHeader()->sectionClicked(name_col);
        by_name = rows();
        w.dbgNames->horizontalHeader()->sectionClicked(order_col);
        by_order = rows();

        // After the sort by order, row 1 is Alpha. Setting the current index also moves the
        // dataset's record, which is why FieldByName reads Alpha's flag.
        w.dbgNames->setCurrentIndex(model->index(1, visible_col));
        visible_before = list.FieldByName("Visible").AsBoolean();
        key(Qt::Key_Space, Qt::NoModifier);
        visible_after = list.FieldByName("Visible").AsBoolean();

        w.dbgNames->setCurrentIndex(model->index(0, name_col));
        // Emptied first so that the text read afterwards can only come from Ctrl+C.
        QApplication::clipboard()->clear();
        key(Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text().toStdString();
        key(Qt::Key_Delete, Qt::NoModifier);
        QLineEdit* editor = w.dbgNames->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "the key opened the cell editor";
        after_delete = editor->text().toStdString();
        // Puts "Grade" back into the editor that Delete had emptied, so the name is unchanged when
        // the window closes and the final query still finds it.
        key(Qt::Key_V, Qt::ControlModifier);
        after_paste = editor->text().toStdString();

        w.btnOk->click();
    });
    Edit_Data_Columns(dm->qIntervalNames);
    EXPECT_EQ(by_name, (std::vector<std::string>{"Alpha", "Grade", "Zinc"}));
    EXPECT_EQ(by_order, (std::vector<std::string>{"Grade", "Alpha", "Zinc"}));
    EXPECT_EQ(copied, "Grade") << "Ctrl+C outside the editor copies the whole cell";
    EXPECT_EQ(after_delete, "");
    EXPECT_EQ(after_paste, "Grade");
    EXPECT_TRUE(visible_before);
    EXPECT_FALSE(visible_after) << "space toggles the Boolean cell";
    EXPECT_EQ(Sqlite("SELECT Name, Visible FROM IntervalType ORDER BY SortOrder;"), "Grade|1\nAlpha|0\nZinc|1\n");
}
