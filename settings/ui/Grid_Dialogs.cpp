/*
 * Asks the user for grid rows, columns and fill options in small modal dialogs. Each form class
 * lays out its fields in its constructor, inside the vertical layout that TGrid_Dialog makes, and
 * adds the button row below them. The Ask_ functions share one path: make the form on the stack,
 * preset its fields from the grid, hand it to Run, and after OK convert the fields back. Some of
 * them write their output arguments before the dialog opens, so these count only when the result
 * is true.
 */
#include "settings/ui/Grid_Dialogs.h"

#include "settings/ui/Help_Panels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Number(int n) { return Q(Row_Number_Text(n)); }
int Read(const QLineEdit* e) { return Read_Row_Number(e->text().toStdString()); }

// A box index is not a grid column: the grid turns the column into an index here, and Read_Box
// turns the index back. The items must be in the box before setCurrentIndex, which can only choose
// an item that exists.
void Load_Box(QComboBox* box, const IColumn_Box_Grid& grid, int grid_column)
{
    const std::vector<std::string> items = grid.Column_Box_Items();
    for (const std::string& s : items) box->addItem(Q(s));
    box->setCurrentIndex(grid.Set_Column_Box(grid_column, static_cast<int>(items.size())));
}

// With nothing chosen currentIndex is -1, and the grid gets that -1 as it is.
int Read_Box(const QComboBox* box, const IColumn_Box_Grid& grid) { return grid.Get_Column_Box(box->currentIndex()); }

// Runs the dialog centred on the screen.
bool Run(QDialog& d)
{
    // The size must be settled first, since the position is worked out from it. On a screen area
    // of 1920 by 1040 at 0,0 the centre is 959,519; a dialog of 300 by 200 has its centre at
    // 149,99, so it moves to 810,420.
    d.adjustSize();
    if (QScreen* s = d.screen()) d.move(s->availableGeometry().center() - d.rect().center());
    return d.exec() == QDialog::Accepted;
}

QWidget* Owner() { return QApplication::activeWindow(); }

}  // namespace

TGrid_Dialog::TGrid_Dialog(const char* Name, const char* Caption, int Help) : QDialog(Owner()), Help_Context(Help)
{
    setObjectName(Name);
    setWindowTitle(QString::fromUtf8(Caption));
    // The title hint alone leaves out the system menu and the close button, so the user leaves by
    // the buttons or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The derived constructors cast layout() to QVBoxLayout, so this must stay a QVBoxLayout.
    new QVBoxLayout(this);
}

// Appends the buttons at the end of the vertical layout, so a constructor calls it after adding
// its fields; otherwise they would stand above them. accept and reject end the exec in Run.
void TGrid_Dialog::Add_Buttons()
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    OK_Button = new QPushButton("O&k", this);
    OK_Button->setObjectName("OK_Button");
    OK_Button->setDefault(true);
    Cancel_Button = new QPushButton("&Cancel", this);
    Cancel_Button->setObjectName("Cancel_Button");
    row->addWidget(OK_Button);
    row->addWidget(Cancel_Button);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(OK_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
}

TInsertRowsForm::TInsertRowsForm() : TGrid_Dialog("InsertRowsForm", "Insert Row(s) ...", 6088)
{
    auto* form = new QFormLayout;
    RowNumber = new QLineEdit(this);
    RowNumber->setObjectName("RowNumber");
    Insertions = new QLineEdit(this);
    Insertions->setObjectName("Insertions");
    form->addRow("Insert blank row(s) above row #:", RowNumber);
    form->addRow("Number of blank rows to be inserted:", Insertions);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    Add_Buttons();
    // Taken after Add_Buttons so that the hint counts the button row; the user can't resize this
    // dialog.
    setFixedSize(sizeHint());
}

TGetRowsForm::TGetRowsForm() : TGrid_Dialog("GetRowsForm", "Delete Row(s) ...", 58)
{
    auto* row = new QHBoxLayout;
    auto* start = new QGroupBox("Starting Row", this);
    StartingRow = new QLineEdit(start);
    StartingRow->setObjectName("StartingRow");
    (new QVBoxLayout(start))->addWidget(StartingRow);
    auto* end = new QGroupBox("Ending Row", this);
    EndingRow = new QLineEdit(end);
    EndingRow->setObjectName("EndingRow");
    (new QVBoxLayout(end))->addWidget(EndingRow);
    row->addWidget(start);
    row->addWidget(end);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    Add_Buttons();
}

TGetRowForm::TGetRowForm() : TGrid_Dialog("GetRowForm", "", 59)
{
    auto* form = new QFormLayout;
    RowNumber = new QLineEdit(this);
    RowNumber->setObjectName("RowNumber");
    form->addRow("Row Number:", RowNumber);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    Add_Buttons();
}

TInsertColumnForm::TInsertColumnForm() : TGrid_Dialog("InsertColumnForm", "Insert Column ...", 6059)
{
    auto* form = new QFormLayout;
    Column = new QComboBox(this);
    Column->setObjectName("Column");
    form->addRow("Insert blank column to left of column: ", Column);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    Add_Buttons();
}

TDeleteColumnForm::TDeleteColumnForm() : TGrid_Dialog("DeleteColumnForm", "Delete Column(s) ...", 6059)
{
    auto* form = new QFormLayout;
    StartingColumn = new QComboBox(this);
    StartingColumn->setObjectName("StartingColumn");
    EndingColumn = new QComboBox(this);
    EndingColumn->setObjectName("EndingColumn");
    form->addRow("Starting Column:", StartingColumn);
    form->addRow("Ending Column:", EndingColumn);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    Add_Buttons();
}

TData_Fill_Form::TData_Fill_Form() : TGrid_Dialog("Data_Fill_Form", "Data-Filling Utility", 6059)
{
    // Sizeable, with the maximise box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    auto* body = new QHBoxLayout;
    auto* controls = new QWidget(this);
    auto* form = new QFormLayout(controls);
    Leftmost_Column = new QComboBox(controls);
    Leftmost_Column->setObjectName("Leftmost_Column");
    Rightmost_Column = new QComboBox(controls);
    Rightmost_Column->setObjectName("Rightmost_Column");
    Decimals = new QSpinBox(controls);
    Decimals->setObjectName("Decimals");
    // setValue clamps to this range: a caller's 12 is shown as 10, and 10 comes back on OK.
    Decimals->setRange(0, 10);
    Fill_Blank_Leftmost_Columns = new QCheckBox("Fill Blank Leftmost Columns", controls);
    Fill_Blank_Leftmost_Columns->setObjectName("Fill_Blank_Leftmost_Columns");
    Fill_Blank_Rightmost_Columns = new QCheckBox("Fill Blank Rightmost Columns", controls);
    Fill_Blank_Rightmost_Columns->setObjectName("Fill_Blank_Rightmost_Columns");
    form->addRow("Leftmost Column:", Leftmost_Column);
    form->addRow("Rightmost Column:", Rightmost_Column);
    form->addRow("Decimal Places:", Decimals);
    form->addRow(Fill_Blank_Leftmost_Columns);
    form->addRow(Fill_Blank_Rightmost_Columns);
    body->addWidget(controls);
    // Add_Help_Image_Panel also returns true when help is switched off, having added nothing. The
    // panel gets a layout only together with a page, so a missing layout is the sign to hide it;
    // don't give it one here.
    auto* help = new QWidget(this);
    help->setObjectName("Help_Panel");
    body->addWidget(help, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(body);
    Add_Buttons();
    // The help picture beside the controls when help pictures are on.
    if (!Add_Help_Image_Panel("DATA_FILL_01", help, false) || !help->layout()) help->hide();
}

// Position and Count are written only after OK; on Cancel the caller's values stay.
bool Ask_Rows_To_Insert(const TGrid_Shape& Grid, int& Position, int& Count)
{
    TInsertRowsForm d;
    int shown_row = 0, shown_count = 0;
    Rows_To_Insert_Shown(Grid, shown_row, shown_count);
    d.RowNumber->setText(Number(shown_row));
    d.Insertions->setText(QString::number(shown_count));
    if (!Run(d)) return false;
    Rows_To_Insert_Result(Grid, Read(d.RowNumber), Read(d.Insertions), Position, Count);
    return true;
}

// Both boxes start from the selection, turned from grid rows into data row numbers;
// Rows_To_Delete_Result takes the typed numbers back. First and Last keep the caller's values on
// Cancel.
bool Ask_Rows_To_Delete(const TGrid_Shape& Grid, const std::string& Caption, int& First, int& Last)
{
    TGetRowsForm d;
    d.setWindowTitle(Q(Caption));
    d.StartingRow->setText(Number(Data_Row_Number(Grid, Grid.Sel_Top)));
    d.EndingRow->setText(Number(Data_Row_Number(Grid, Grid.Sel_Bottom)));
    if (!Run(d)) return false;
    Rows_To_Delete_Result(Grid, Read(d.StartingRow), Read(d.EndingRow), First, Last);
    return true;
}

// Row holds the preset as well, so after Cancel it is the row number first shown and not the
// caller's value.
bool Ask_Row_Number(const TGrid_Shape& Grid, const std::string& Caption, int& Row)
{
    TGetRowForm d;
    d.setWindowTitle(Q(Caption));
    Row = Row_Number_Shown(Grid);
    d.RowNumber->setText(Number(Row));
    if (!Run(d)) return false;
    Row = Row_Number_Result(Grid, Read(d.RowNumber));
    return true;
}

bool Ask_Column_To_Insert(const IColumn_Box_Grid& Grid, int& Column)
{
    TInsertColumnForm d;
    Column = Grid.Shape().Col;
    Load_Box(d.Column, Grid, Column);
    if (!Run(d)) return false;
    Column = Read_Box(d.Column, Grid);
    return true;
}

bool Ask_Columns_To_Delete(const IColumn_Box_Grid& Grid, int& First, int& Last)
{
    TDeleteColumnForm d;
    const TGrid_Shape shape = Grid.Shape();
    First = shape.Sel_Left;
    Last = shape.Sel_Right;
    Load_Box(d.StartingColumn, Grid, First);
    Load_Box(d.EndingColumn, Grid, Last);
    if (!Run(d)) return false;
    First = Read_Box(d.StartingColumn, Grid);
    Last = Read_Box(d.EndingColumn, Grid);
    // OK alone doesn't give true: the rule function decides on the chosen range, with the shape
    // read before the dialog opened.
    return Columns_To_Delete_Result(shape, First, Last);
}

// Decimals and the two fill flags go both ways: the caller's values preset the controls and are
// replaced only on OK. Leftmost and Rightmost are only outputs, set from the selection even when
// the user cancels.
bool Ask_Data_Fill_Options(const IColumn_Box_Grid& Grid, int& Leftmost, int& Rightmost, int& Decimals,
                           bool& Fill_Blank_Left, bool& Fill_Blank_Right)
{
    TData_Fill_Form d;
    const TGrid_Shape shape = Grid.Shape();
    Leftmost = shape.Sel_Left;
    Rightmost = shape.Sel_Right;
    Load_Box(d.Leftmost_Column, Grid, Leftmost);
    Load_Box(d.Rightmost_Column, Grid, Rightmost);
    d.Decimals->setValue(Decimals);
    d.Fill_Blank_Leftmost_Columns->setChecked(Fill_Blank_Left);
    d.Fill_Blank_Rightmost_Columns->setChecked(Fill_Blank_Right);
    if (!Run(d)) return false;
    Leftmost = Read_Box(d.Leftmost_Column, Grid);
    Rightmost = Read_Box(d.Rightmost_Column, Grid);
    Decimals = d.Decimals->value();
    Fill_Blank_Left = d.Fill_Blank_Leftmost_Columns->isChecked();
    Fill_Blank_Right = d.Fill_Blank_Rightmost_Columns->isChecked();
    return Data_Fill_Columns_Result(shape, Leftmost, Rightmost);
}
