#pragma once
// The lookup-table editor's grid: a table view over the table's data set whose columns follow
// the kind's field definitions (title, width, shown), whose cells are drawn and edited by the
// class of their field (colour, symbol, raster symbol, line, pattern, file, image file, date,
// land-grid memo, Boolean as a check box), whose titles sort (ascending, then descending), and
// whose Tab, Right, Down or Page Down on the Boolean last cell of the last row appends a record.
// Odd records are drawn on the pale green background, even ones on white. Main thread.

#include "manager/ui/Grid_Check_Boxes.h"

#include <QTableView>

#include <string>

class QLineEdit;
class TCustomMiscTable;
class TDataSetModel;
class TField;

enum class TTable_Cell {
    Plain, Colour, Symbol, Raster_Symbol, Line, Pattern, File, Image_File, Date_Time, Memo, Wide_Memo, Boolean
};

TTable_Cell Table_Cell_Kind(const TField* Field);
// The kinds edited through a dialog (ellipsis button, double click) rather than typed.
bool Table_Cell_Has_Button(TTable_Cell Kind);
// The bitmap a raster symbol value names in the folder: "%04d.bmp", values below 1 as 1.
std::string Raster_Symbol_Bitmap(const std::string& Folder, int Value);

class TTable_Edit_Grid : public QTableView {
public:
    explicit TTable_Edit_Grid(QWidget* Parent = nullptr);
    ~TTable_Edit_Grid() override;

    // Shows the table's data set (none: an empty grid) and defines the columns.
    void Set_Table(TCustomMiscTable* Table);
    TCustomMiscTable* Table() const { return fTable; }
    TDataSetModel* Model() const { return fModel; }
    // The columns from the kind's definitions: title, width and shown flag; fields without a
    // definition are hidden.
    void Define_Grid_Columns();

    // The field of the current cell, or null.
    TField* Selected_Field() const;
    // The current cell's editor dialog, by its field's class.
    void GridEditButtonClick();
    // The current cell's in-place text editor; with Start, editing starts first (all text
    // selected) when it has not. Null when the cell has none.
    QLineEdit* Cell_Editor(bool Start);
    // A title click: any edit is finished first; memo columns do not sort.
    void GridTitleClick(int Column);

    static constexpr unsigned Background_Color = 0xEAFFEA;
    // Set while a key that may leave the last cell is held down.
    bool tbKey = false;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void focusInEvent(QFocusEvent* Event) override;

private:
    void GridColEnter();
    // True when leaving the Boolean last column with tbKey set appended a record.
    bool GridColExit(int Column);
    void Edit_Land_Grid_Points(TField& Field);
    void Edit_File(TField& Field, bool Image);

    TCustomMiscTable* fTable = nullptr;
    TDataSetModel* fModel = nullptr;
};

class TTable_Edit_Delegate : public TBool_Grid_Delegate {
public:
    explicit TTable_Edit_Delegate(TTable_Edit_Grid& Grid);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option, const QModelIndex& Index) override;

private:
    void Paint_Cell(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const;
    bool Shows_Button(const QModelIndex& Index) const;
    TTable_Edit_Grid& fGrid;
};
