#pragma once
// Boolean fields of a data-aware grid (a table view over a TDataSetModel) behave as check
// boxes: drawn as boxes, toggled by a click or the space bar, never opened in a text editor.
// A grid calls the routines from its column-change, click and key handlers; the delegate draws
// the cells (even records on a pale background). Main thread.

#include <QStyledItemDelegate>

class QTableView;
class TField;

// Puts a browsing dataset into edit and inverts the field (empty counts as false).
void Toggle_Boolean_Field(TField& Field);
bool Is_Boolean_Field(const TField* Field);
// Entering a Boolean column switches the grid's text editing off, leaving it switches it on.
void Grid_Bool_Col_Enter(QTableView& Grid);
void Grid_Bool_Col_Exit(QTableView& Grid);
// A click on, or the space bar in, a modifiable Boolean cell of a column that is not read-only
// toggles it; true when it did.
bool Grid_Bool_Cell_Click(QTableView& Grid, const QModelIndex& Index);
bool Grid_Bool_Key_Press(QTableView& Grid, int Key);

class TBool_Grid_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
};

// Installs the routines on a grid: the delegate, the column changes, clicks and the space bar.
void Install_Grid_Check_Boxes(QTableView& Grid);
