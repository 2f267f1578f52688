#pragma once
// The string grid that editors of cell tables stand on: the owner chooses per cell whether its
// editor is a plain edit, an edit with an ellipsis button, or a drop-down pick list, and fills
// the list. Cells are addressed as the table's (column, row); the headers are outside them.

#include "settings/Grid_Dialog_Rules.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

class QComboBox;

enum TEditStyle { esSimple, esEllipsis, esPickList };

class TVnStringGrid : public QTableWidget {
public:
    explicit TVnStringGrid(QWidget* AOwner = nullptr);

    int DropdownRowCount() const { return FDropdownRowCount; }
    // Also the current pick list's row count.
    void SetDropdownRowCount(int Value);
    // Fired by the ellipsis button of a cell editor.
    void SetOnEditButtonClick(std::function<void(TVnStringGrid*)> Handler) { FOnEditButtonClick = std::move(Handler); }
    void SetOnGetEditStyle(std::function<void(TVnStringGrid*, int ACol, int ARow, TEditStyle& Style)> Handler)
    {
        FOnGetEditStyle = std::move(Handler);
    }
    // Fills the drop-down list of a cell; also refills the current pick list.
    void SetOnGetPickListItems(std::function<void(int ACol, int ARow, QStringList& Items)> Handler);

    // Simple unless the owner says otherwise.
    virtual TEditStyle GetEditStyle(int ACol, int ARow);
    // The cell editor in use, if any.
    QWidget* InplaceEditor() const { return FEditor.data(); }

    void Edit_Button_Click();
    void Fill_Pick_List(QComboBox* List, int ACol, int ARow);
    void Set_Editor(QWidget* Editor) { FEditor = Editor; }

private:
    int FDropdownRowCount = 8;
    std::function<void(TVnStringGrid*)> FOnEditButtonClick;
    std::function<void(TVnStringGrid*, int, int, TEditStyle&)> FOnGetEditStyle;
    std::function<void(int, int, QStringList&)> FOnGetPickListItems;
    QPointer<QWidget> FEditor;
};

// The cell editors of TVnStringGrid.
class TVnString_Grid_Delegate : public QStyledItemDelegate {
public:
    explicit TVnString_Grid_Delegate(TVnStringGrid* Grid) : QStyledItemDelegate(Grid), fGrid(Grid) {}
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override;

private:
    TVnStringGrid* fGrid;
};

// The default row height: Padding at the grid's resolution (per 96 pixels per inch) plus the
// text height of "Ag" in the grid's font. Nothing for a missing grid.
void Fit_Grid_Row_Height(QTableWidget* Grid, int Padding);
// The grid as the row dialogs see it: no fixed rows or columns, the current cell and the
// selected range.
TGrid_Shape Grid_Shape_Of(const QTableWidget& Grid);
