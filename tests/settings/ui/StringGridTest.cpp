// The string grid's cell editors chosen by the owner, the grid fits, and the row and column
// dialogs offscreen with typed answers.

#include "tests/settings/Settings_Env.h"

#include "settings/ui/Grid_Dialogs.h"
#include "settings/ui/Layout_Helpers.h"
#include "settings/ui/Vn_String_Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include "tests/common/When_Shown.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A datasheet's columns as the column dialogs see them: grid columns 2 .. 6 listed as A .. E.
class Fake_Sheet : public IColumn_Box_Grid {
public:
    TGrid_Shape shape;
    // The numbers are chosen so that each dialog default can be traced: row 5 under one fixed row
    // is shown as 4, column 3 is list entry B, and selected rows 4 to 9 make 6 rows.
    Fake_Sheet()
    {
        shape.Fixed_Rows = 1, shape.Row_Count = 20, shape.Fixed_Cols = 1, shape.Total_Columns = 5;
        shape.Row = 5, shape.Col = 3;
        shape.Sel_Left = 3, shape.Sel_Top = 4, shape.Sel_Right = 4, shape.Sel_Bottom = 9;
    }
    TGrid_Shape Shape() const override { return shape; }
    std::vector<std::string> Column_Box_Items() const override { return {"A", "B", "C", "D", "E"}; }
    // Columns 0 and 1 clamp to the first entry and a column at or past count gives the last one,
    // so with count 5 column 3 gives 1 and column 7 gives 4.
    int Set_Column_Box(int c, int count) const override { return c < count ? std::max(0, c - 2) : count - 1; }
    int Get_Column_Box(int i) const override { return i + 2; }
};

}  // namespace

TEST(StringGrid, TheOwnerChoosesEachCellsEditor)
{
    TVnStringGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(3);
    grid.show();
    EXPECT_EQ(grid.DropdownRowCount(), 8);
    // The three columns take one branch each, so the edits below meet every editor style in turn.
    grid.SetOnGetEditStyle([](TVnStringGrid*, int col, int, TEditStyle& style) {
        style = col == 1 ? esPickList : col == 2 ? esEllipsis : esSimple;
    });
    // The text carries its own column and row, so "c1r1" below shows which cell the grid asked
    // about. Two entries also tell this list from the one-entry list set later.
    grid.SetOnGetPickListItems([](int col, int row, QStringList& items) {
        items << QString("c%1r%2").arg(col).arg(row) << "other";
    });
    int clicks = 0;
    grid.SetOnEditButtonClick([&](TVnStringGrid*) { ++clicks; });

    grid.setItem(1, 1, new QTableWidgetItem("x"));
    grid.setCurrentCell(1, 1);
    grid.editItem(grid.item(1, 1));
    // The cast gives null for any other kind of editor, and the assertion then stops the test
    // before the pointer is used.
    auto* list = qobject_cast<QComboBox*>(grid.InplaceEditor());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "c1r1");
    EXPECT_EQ(list->maxVisibleItems(), 8);
    // The editor stays open from here to the end of the block. The same list pointer must show
    // both the new row count and, after the handler is replaced, the refilled entries.
    grid.SetDropdownRowCount(3);
    EXPECT_EQ(list->maxVisibleItems(), 3) << "the open list follows";
    grid.SetOnGetPickListItems([](int, int, QStringList& items) { items << "only"; });
    EXPECT_EQ(list->count(), 1);

    grid.setItem(0, 2, new QTableWidgetItem("y"));
    grid.setCurrentCell(0, 2);
    grid.editItem(grid.item(0, 2));
    QWidget* ellipsis = grid.InplaceEditor();
    ASSERT_NE(ellipsis, nullptr);
    // This editor is a composite widget, so its button is looked up by object name instead of
    // casting the editor itself.
    auto* button = ellipsis->findChild<QToolButton*>("EllipsisButton");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(clicks, 1);

    grid.setItem(0, 0, new QTableWidgetItem("z"));
    grid.setCurrentCell(0, 0);
    grid.editItem(grid.item(0, 0));
    EXPECT_NE(qobject_cast<QLineEdit*>(grid.InplaceEditor()), nullptr) << "simple: a plain edit";
}

TEST(StringGrid, RowHeightsAndColumnWidthsFitTheGridsTexts)
{
    TVnStringGrid grid;
    grid.setRowCount(3);
    grid.setColumnCount(2);
    grid.resize(400, 200);
    Fit_Grid_Row_Height(&grid, 4);
    // The margin of 4 is in pixels at 96 dpi and scales with the screen: it stays 4 at 96 dpi and
    // becomes 6 at 144 dpi, with the font height added on top.
    const int expected = 4 * grid.logicalDpiY() / 96 + QFontMetrics(grid.font()).height();
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), expected);
    // A null grid must be accepted; the check is simply that the call returns.
    Fit_Grid_Row_Height(nullptr, 4);

    grid.setItem(0, 0, new QTableWidgetItem("a"));
    // The \r\n pair has to count as one line break, giving two lines and a double row. The next
    // text starts with its break and must keep a single row.
    grid.setItem(1, 1, new QTableWidgetItem("first\r\nsecond"));
    grid.setItem(2, 1, new QTableWidgetItem("\nleading"));
    const int row = grid.verticalHeader()->defaultSectionSize();
    Fit_String_Grid_Columns(&grid);
    EXPECT_EQ(grid.columnWidth(0), grid.horizontalHeader()->defaultSectionSize());
    EXPECT_EQ(grid.rowHeight(1), 2 * row) << "two lines double the row";
    EXPECT_EQ(grid.rowHeight(2), row);

    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"Id", "Name"});
    model.setItem(0, 1, new QStandardItem(QString(40, 'w')));
    QTableView view;
    view.setModel(&model);
    view.resize(300, 100);
    // Column 0 is made far wider than "Id" needs, so any narrowing by the fit would show.
    view.setColumnWidth(0, 250);
    Fit_DB_Grid_Columns(&view);
    EXPECT_EQ(view.columnWidth(0), 250) << "never narrowed";
    // The wanted width is the text plus 10 pixels, capped at 300, the width the view was given
    // above.
    EXPECT_EQ(view.columnWidth(1), std::min(QFontMetrics(view.font()).horizontalAdvance(QString(40, 'w')) + 10, 300));
}

TEST(GridDialogs, RowDialogsShowTheSelectionAndClampTheAnswers)
{
    Fake_Sheet sheet;
    int first = 0, last = 0;
    // The answering function is set up before the Ask call, because that call returns only after
    // the dialog is closed. The 4 and 9 it finds are the top and bottom of the selection.
    When_Shown<TGetRowsForm>([](TGetRowsForm* d) {
        EXPECT_EQ(d->windowTitle(), "Delete Row(s) ...");
        EXPECT_EQ(d->StartingRow->text(), "4");
        EXPECT_EQ(d->EndingRow->text(), "9");
        EXPECT_EQ(d->OK_Button->text(), "O&k");
        // The rows are typed in reverse to show that the answer comes back ordered, as 4 and 9.
        d->StartingRow->setText("9");
        d->EndingRow->setText("4");
        d->OK_Button->click();
    });
    ASSERT_TRUE(Ask_Rows_To_Delete(sheet.shape, "Delete Row(s) ...", first, last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 9);

    int row = 0;
    When_Shown<TGetRowForm>([](TGetRowForm* d) {
        EXPECT_EQ(d->windowTitle(), "Go To Row");
        EXPECT_EQ(d->RowNumber->text(), "4");
        // Text that is not a number ends up as row 1, the first data row, and OK is still
        // accepted.
        d->RowNumber->setText("junk");
        d->OK_Button->click();
    });
    ASSERT_TRUE(Ask_Row_Number(sheet.shape, "Go To Row", row));
    EXPECT_EQ(row, 1);
    When_Shown<TGetRowForm>([](TGetRowForm* d) { d->Cancel_Button->click(); });
    EXPECT_FALSE(Ask_Row_Number(sheet.shape, "Go To Row", row));
    // A cancelled call still writes row, here 5 - 1 = 4, so callers must go by the returned bool
    // and not by a changed value.
    EXPECT_EQ(row, 4) << "cancelled: the current row - 1";

    int position = 0, count = 0;
    When_Shown<TInsertRowsForm>([](TInsertRowsForm* d) {
        EXPECT_EQ(d->windowTitle(), "Insert Row(s) ...");
        EXPECT_EQ(d->Insertions->text(), "6");
        // The answer is clamped to 19, which is the 20 rows less the fixed one. The 6 offered
        // above is the selection's row count, 9 - 4 + 1.
        d->RowNumber->setText("1,000");
        d->Insertions->setText("2");
        d->OK_Button->click();
    });
    ASSERT_TRUE(Ask_Rows_To_Insert(sheet.shape, position, count));
    EXPECT_EQ(position, 19);
    EXPECT_EQ(count, 2);
}

TEST(GridDialogs, ColumnDialogsMapListPositionsToColumns)
{
    Fake_Sheet sheet;
    int column = 0;
    When_Shown<TInsertColumnForm>([](TInsertColumnForm* d) {
        EXPECT_EQ(d->Column->currentText(), "B") << "positioned on the current column";
        // List position 3 is entry D, which Get_Column_Box turns into grid column 5.
        d->Column->setCurrentIndex(3);
        d->OK_Button->click();
    });
    ASSERT_TRUE(Ask_Column_To_Insert(sheet, column));
    EXPECT_EQ(column, 5);

    int first = 0, last = 0;
    When_Shown<TDeleteColumnForm>([](TDeleteColumnForm* d) {
        // Positions 4 and 2 stand for columns 6 and 4, picked in the wrong order on purpose.
        d->StartingColumn->setCurrentIndex(4);
        d->EndingColumn->setCurrentIndex(2);
        d->OK_Button->click();
    });
    ASSERT_TRUE(Ask_Columns_To_Delete(sheet, first, last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 6) << "ordered; the last data column included";

    // decimals and the two flags are both input and output: their values here are what the dialog
    // first shows. left and right are taken from the selection, columns 3 and 4.
    int left = 0, right = 0, decimals = 3;
    bool fill_left = false, fill_right = true;
    When_Shown<TData_Fill_Form>([](TData_Fill_Form* d) {
        EXPECT_EQ(d->windowTitle(), "Data-Filling Utility");
        EXPECT_EQ(d->Decimals->maximum(), 10);
        EXPECT_EQ(d->Decimals->value(), 3);
        EXPECT_TRUE(d->Fill_Blank_Rightmost_Columns->isChecked());
        EXPECT_TRUE(d->findChild<QWidget*>("Help_Panel")->isHidden()) << "help pictures are off";
        d->Decimals->setValue(2);
        d->Fill_Blank_Leftmost_Columns->setChecked(true);
        d->OK_Button->click();
    });
    ASSERT_TRUE(Ask_Data_Fill_Options(sheet, left, right, decimals, fill_left, fill_right));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 4);
    EXPECT_EQ(decimals, 2);
    EXPECT_TRUE(fill_left);
    When_Shown<TData_Fill_Form>([](TData_Fill_Form* d) { d->Cancel_Button->click(); });
    EXPECT_FALSE(Ask_Data_Fill_Options(sheet, left, right, decimals, fill_left, fill_right));
}
