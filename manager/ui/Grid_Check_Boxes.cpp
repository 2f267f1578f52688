/*
 * Makes the Boolean columns of a dataset-backed table view act as check boxes.
 * Install_Grid_Check_Boxes connects the delegate, a key filter and the signal handlers; clicks and
 * the space bar meet in Grid_Bool_Cell_Click, which writes through the model. Entering a Boolean
 * column saves the grid's edit triggers in a dynamic property and switches them off, and leaving
 * puts them back, so a valid property means that text editing is suspended.
 */
#include "manager/ui/Grid_Check_Boxes.h"

#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Field.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace {

TDataSetModel* Model_Of(const QTableView& Grid) { return qobject_cast<TDataSetModel*>(Grid.model()); }

// Null when the grid has no model, a model of another class, or no current column (-1).
// Is_Boolean_Field answers false for null, so callers need no separate check.
TField* Field_At(const QTableView& Grid, int Column)
{
    TDataSetModel* m = Model_Of(Grid);
    return m && Column >= 0 ? m->FieldOfColumn(Column) : nullptr;
}

// Both the field and the model's flags must allow the change. A true result also proves that the
// model is a TDataSetModel, which Grid_Bool_Cell_Click relies on.
bool Can_Toggle(const QTableView& Grid, const QModelIndex& Index)
{
    TField* f = Field_At(Grid, Index.column());
    if (!Is_Boolean_Field(f) || !f->CanModify()) return false;
    return Grid.model()->flags(Index).testFlag(Qt::ItemIsEditable);
}

// The editing triggers a grid had before a Boolean column took them away.
const char* const Saved_Triggers = "vn_bool_saved_triggers";

class TGrid_Filter : public QObject {
public:
    // A child of the grid, so it is deleted with the grid it refers to.
    explicit TGrid_Filter(QTableView& Grid) : QObject(&Grid), fGrid(Grid) {}
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // The key is swallowed only when it toggled a cell; otherwise the grid handles it as
        // usual.
        if (Event->type() == QEvent::KeyPress && Grid_Bool_Key_Press(fGrid, static_cast<QKeyEvent*>(Event)->key())) return true;
        return false;
    }

private:
    QTableView& fGrid;
};

}  // namespace

bool Is_Boolean_Field(const TField* Field) { return Field && Field->DataType() == ftBoolean; }

void Toggle_Boolean_Field(TField& Field)
{
    TDataSet* d = Field.DataSet();
    // A dataset already editing or inserting is left in that state. The change is not posted here.
    if (d && d->State() == dsBrowse) d->Edit();
    Field.SetAsBoolean(!(Field.IsNull() ? false : Field.AsBoolean()));
}

void Grid_Bool_Col_Enter(QTableView& Grid)
{
    if (!Is_Boolean_Field(Field_At(Grid, Grid.currentIndex().column()))) return;
    // Saved once only: going from one Boolean column to the next would otherwise save the
    // switched-off triggers over the real ones.
    if (!Grid.property(Saved_Triggers).isValid()) Grid.setProperty(Saved_Triggers, static_cast<int>(Grid.editTriggers()));
    Grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Has to run while the current cell is still in the Boolean column being left, because it looks at
// the current column. The installed column-change handler runs after the move and so restores the
// triggers itself.
void Grid_Bool_Col_Exit(QTableView& Grid)
{
    if (!Is_Boolean_Field(Field_At(Grid, Grid.currentIndex().column()))) return;
    const QVariant saved = Grid.property(Saved_Triggers);
    if (!saved.isValid()) return;
    Grid.setEditTriggers(QAbstractItemView::EditTriggers(saved.toInt()));
    // Setting an invalid variant removes the dynamic property, so the next entry saves afresh.
    Grid.setProperty(Saved_Triggers, QVariant());
}

bool Grid_Bool_Cell_Click(QTableView& Grid, const QModelIndex& Index)
{
    if (!Index.isValid() || !Can_Toggle(Grid, Index)) return false;
    TDataSetModel* m = Model_Of(Grid);
    // Through the model, which moves the dataset to the row and posts as the grid does.
    const bool now = Grid.model()->data(Index, Qt::CheckStateRole).toInt() == Qt::Checked;
    return m->setData(Index, now ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool Grid_Bool_Key_Press(QTableView& Grid, int Key)
{
    if (Key != Qt::Key_Space) return false;
    return Grid_Bool_Cell_Click(Grid, Grid.currentIndex());
}

void TBool_Grid_Delegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const auto* grid = qobject_cast<const QTableView*>(parent());
    TField* f = grid ? Field_At(*grid, Index.column()) : nullptr;
    if (Is_Boolean_Field(f)) {
        Painter->fillRect(Option.rect, Option.palette.brush(QPalette::Base));
        QStyleOptionButton box;
        const int size = 16;
        int left = Option.rect.left();
        // The box follows the column's alignment. In a centred cell that starts at 100 and is 60
        // wide, left is 100 + (60 - 16) / 2 = 122; after the 2-pixel margins the box starts at 124
        // and is 12 wide.
        const Qt::Alignment a = Qt::Alignment(Index.data(Qt::TextAlignmentRole).toInt());
        if (a & Qt::AlignRight)
            left = Option.rect.right() - size;
        else if (a & Qt::AlignHCenter)
            left = Option.rect.left() + (Option.rect.width() - size) / 2;
        box.rect = QRect(left, Option.rect.top(), size, Option.rect.height()).adjusted(2, 2, -2, -2);
        box.state = QStyle::State_Enabled | (Index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        QStyle* style = grid ? grid->style() : QApplication::style();
        style->drawControl(QStyle::CE_CheckBox, &box, Painter, grid);
        return;
    }
    // A copy, because the background is changed below. Rows count from 0, so row 1, the second
    // record, is the first shaded one; selected rows keep their highlight.
    QStyleOptionViewItem o(Option);
    // Even records on a pale background, as the tables have always been shown.
    if (!(o.state & QStyle::State_Selected) && (Index.row() + 1) % 2 == 0) o.backgroundBrush = QColor(217, 255, 255);
    QStyledItemDelegate::paint(Painter, o, Index);
}

QWidget* TBool_Grid_Delegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const auto* grid = qobject_cast<const QTableView*>(parent());
    // Without an editor widget no text editing can start here, whatever the edit triggers are.
    if (grid && Is_Boolean_Field(Field_At(*grid, Index.column()))) return nullptr;
    return QStyledItemDelegate::createEditor(Parent, Option, Index);
}

void Install_Grid_Check_Boxes(QTableView& Grid)
{
    // The grid must be the parent: the delegate finds its grid through parent(), and
    // setItemDelegate does not take ownership.
    Grid.setItemDelegate(new TBool_Grid_Delegate(&Grid));
    Grid.installEventFilter(new TGrid_Filter(Grid));
    QObject::connect(&Grid, &QAbstractItemView::clicked, &Grid, [&Grid](const QModelIndex& i) { Grid_Bool_Cell_Click(Grid, i); });
    // Tied to the selection model of this moment. Setting a model on the view creates another one,
    // so the grid needs its model before this call.
    if (Grid.selectionModel())
        QObject::connect(Grid.selectionModel(), &QItemSelectionModel::currentColumnChanged, &Grid,
                         [&Grid](const QModelIndex& now, const QModelIndex& before) {
                             // Restores the triggers when the move goes from a Boolean to another
                             // kind of column; between two Boolean columns they stay off.
                             if (before.isValid() && Is_Boolean_Field(Field_At(Grid, before.column())) &&
                                 !Is_Boolean_Field(Field_At(Grid, now.column()))) {
                                 const QVariant saved = Grid.property(Saved_Triggers);
                                 if (saved.isValid()) {
                                     Grid.setEditTriggers(QAbstractItemView::EditTriggers(saved.toInt()));
                                     Grid.setProperty(Saved_Triggers, QVariant());
                                 }
                             }
                             Grid_Bool_Col_Enter(Grid);
                         });
}
