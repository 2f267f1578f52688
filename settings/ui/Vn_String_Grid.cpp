/*
 * Gives a table three kinds of cell editor, chosen per cell through callbacks that the grid's
 * owner sets. When editing starts, the delegate asks the grid for the cell's style, builds the
 * widget and registers it with the grid; Qt then has the delegate copy the cell's text into the
 * editor and, on commit, back into the model. The grid's weak pointer to that editor lets its
 * setters update an open pick list. Two free functions set the row height and describe the current
 * cell and selection for the row dialogs.
 */
#include "settings/ui/Vn_String_Grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

namespace {

// An edit with a "..." button at its right.
class TEllipsis_Editor : public QWidget {
public:
    // The class has no Q_OBJECT macro, so the delegate recognises it by dynamic_cast; qobject_cast
    // wouldn't do.
    TEllipsis_Editor(QWidget* parent, TVnStringGrid* grid) : QWidget(parent)
    {
        setObjectName("EllipsisEditor");
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        Edit = new QLineEdit(this);
        Button = new QToolButton(this);
        Button->setObjectName("EllipsisButton");
        Button->setText("...");
        row->addWidget(Edit, 1);
        row->addWidget(Button);
        // Focus given to the editor as a whole lands in the edit, so typing works at once.
        setFocusProxy(Edit);
        // With the grid as context, the connection ends when either the button or the grid is
        // destroyed.
        QObject::connect(Button, &QToolButton::clicked, grid, [grid] { grid->Edit_Button_Click(); });
    }
    QLineEdit* Edit;
    QToolButton* Button;
};

}  // namespace

TVnStringGrid::TVnStringGrid(QWidget* AOwner) : QTableWidget(AOwner)
{
    // setItemDelegate takes no ownership; the delegate is freed with the grid because its
    // constructor makes the grid its parent.
    setItemDelegate(new TVnString_Grid_Delegate(this));
}

void TVnStringGrid::SetDropdownRowCount(int Value)
{
    FDropdownRowCount = Value;
    // FEditor turns null when the editor is destroyed, and the cast gives null for that as well as
    // for the other editor kinds.
    if (auto* list = qobject_cast<QComboBox*>(FEditor.data())) list->setMaxVisibleItems(Value);
}

void TVnStringGrid::SetOnGetPickListItems(std::function<void(int, int, QStringList&)> Handler)
{
    FOnGetPickListItems = std::move(Handler);
    if (auto* list = qobject_cast<QComboBox*>(FEditor.data())) Fill_Pick_List(list, currentColumn(), currentRow());
}

TEditStyle TVnStringGrid::GetEditStyle(int ACol, int ARow)
{
    TEditStyle style = esSimple;
    // The handler may leave style alone, which keeps the plain edit.
    if (FOnGetEditStyle) FOnGetEditStyle(this, ACol, ARow, style);
    return style;
}

void TVnStringGrid::Edit_Button_Click()
{
    if (FOnEditButtonClick) FOnEditButtonClick(this);
}

void TVnStringGrid::Fill_Pick_List(QComboBox* List, int ACol, int ARow)
{
    // Clearing the list wipes the text of an editable box and adding items selects the first one,
    // so the text is kept and put back. With "ab" typed and the items "x" and "y", the box would
    // otherwise end up showing "x".
    const QString text = List->currentText();
    QStringList items;
    if (FOnGetPickListItems) FOnGetPickListItems(ACol, ARow, items);
    List->clear();
    List->addItems(items);
    List->setCurrentText(text);
}

QWidget* TVnString_Grid_Delegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                               const QModelIndex& Index) const
{
    QWidget* editor = nullptr;
    switch (fGrid->GetEditStyle(Index.column(), Index.row())) {
    case esPickList: {
        auto* list = new QComboBox(Parent);
        list->setObjectName("PickList");
        // Editable, so a cell can hold text that isn't in the list.
        list->setEditable(true);
        list->setMaxVisibleItems(fGrid->DropdownRowCount());
        fGrid->Fill_Pick_List(list, Index.column(), Index.row());
        editor = list;
        break;
    }
    case esEllipsis: editor = new TEllipsis_Editor(Parent, fGrid); break;
    case esSimple: editor = QStyledItemDelegate::createEditor(Parent, Option, Index); break;
    }
    fGrid->Set_Editor(editor);
    return editor;
}

// The two custom editors are filled by hand and the rest goes to the base class; setModelData must
// tell the kinds apart in the same way, or an edit would be shown but not stored.
void TVnString_Grid_Delegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const
{
    const QString text = Index.data(Qt::EditRole).toString();
    if (auto* list = qobject_cast<QComboBox*>(Editor)) list->setCurrentText(text);
    else if (auto* e = dynamic_cast<TEllipsis_Editor*>(Editor)) e->Edit->setText(text);
    else QStyledItemDelegate::setEditorData(Editor, Index);
}

void TVnString_Grid_Delegate::setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const
{
    if (auto* list = qobject_cast<QComboBox*>(Editor)) Model->setData(Index, list->currentText(), Qt::EditRole);
    else if (auto* e = dynamic_cast<TEllipsis_Editor*>(Editor)) Model->setData(Index, e->Edit->text(), Qt::EditRole);
    else QStyledItemDelegate::setModelData(Editor, Model, Index);
}

void Fit_Grid_Row_Height(QTableWidget* Grid, int Padding)
{
    if (!Grid) return;
    const QFontMetrics fm(Grid->font());
    // Multiplies before dividing to keep the precision: a Padding of 5 at 120 pixels per inch
    // gives 600 / 96 = 6, plus the font height.
    const int height = Padding * Grid->logicalDpiY() / 96 + fm.height();
    // The header raises a default size that lies below its minimum, so the minimum is lowered
    // first; std::min keeps it from ever being raised here.
    Grid->verticalHeader()->setMinimumSectionSize(std::min(Grid->verticalHeader()->minimumSectionSize(), height));
    Grid->verticalHeader()->setDefaultSectionSize(height);
}

TGrid_Shape Grid_Shape_Of(const QTableWidget& Grid)
{
    TGrid_Shape s;
    s.Fixed_Rows = 0;
    s.Fixed_Cols = 0;
    s.Row_Count = Grid.rowCount();
    s.Total_Columns = Grid.columnCount();
    s.Row = Grid.currentRow();
    s.Col = Grid.currentColumn();
    const QList<QTableWidgetSelectionRange> ranges = Grid.selectedRanges();
    // Of several selected ranges just the first is reported. Without a selection the current cell
    // stands in as a range of one cell, or -1 throughout when there is no current cell either.
    if (!ranges.isEmpty()) {
        s.Sel_Left = ranges.front().leftColumn();
        s.Sel_Top = ranges.front().topRow();
        s.Sel_Right = ranges.front().rightColumn();
        s.Sel_Bottom = ranges.front().bottomRow();
    } else {
        s.Sel_Left = s.Sel_Right = s.Col;
        s.Sel_Top = s.Sel_Bottom = s.Row;
    }
    return s;
}
