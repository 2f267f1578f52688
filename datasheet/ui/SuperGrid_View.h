#pragma once
// The window of a datasheet: a table view over a TSuperGrid with the sheet's own look. The
// title row (and units row) is the top header, the row-number column the left header, the
// corner reads "Row#". Every data cell is drawn by its column's type; the Use column shows
// check boxes. The view follows the sheet through ISuperGrid_Host and hands the user's cursor
// moves, column resizing and edits back to it.

#include "datasheet/SuperGrid_Core.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

#include <map>
#include <string>

class QLabel;
class QLineEdit;

// The status strip under a datasheet: cursor column and row, the number of rows, the file.
class TSuperGrid_Status_Frame : public QWidget {
public:
    explicit TSuperGrid_Status_Frame(QWidget* parent = nullptr);
    QLabel* Column = nullptr;
    QLabel* Row = nullptr;
    QLabel* Rows = nullptr;
    QLabel* File_Name = nullptr;
};

// The sheet's data rows and columns (from the Use column on) as a Qt table model.
class TSuperGrid_Table_Model : public QAbstractTableModel {
public:
    explicit TSuperGrid_Table_Model(TSuperGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Grid_Col(const QModelIndex& index) const { return index.column() + 1; }
    int Grid_Row(const QModelIndex& index) const { return index.row() + grid_.FixedRows(); }

    // The protected change notifications, for the view.
    void Begin_Reset() { beginResetModel(); }
    void End_Reset() { endResetModel(); }
    void Begin_Insert_Rows(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void End_Insert_Rows() { endInsertRows(); }
    void Begin_Remove_Rows(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void End_Remove_Rows() { endRemoveRows(); }
    void Begin_Insert_Cols(int first, int last) { beginInsertColumns(QModelIndex(), first, last); }
    void End_Insert_Cols() { endInsertColumns(); }
    void Begin_Remove_Cols(int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }
    void End_Remove_Cols() { endRemoveColumns(); }

private:
    TSuperGrid& grid_;
};

// Draws a data cell by its column's type.
class TSuperGrid_Delegate : public QStyledItemDelegate {
public:
    TSuperGrid_Delegate(TSuperGrid& grid, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    mutable QPointer<QWidget> Current_Editor;

private:
    TSuperGrid& grid_;
};

// The title and units rows, or the row-number column.
class TSuperGrid_Header : public QHeaderView {
public:
    TSuperGrid_Header(TSuperGrid& grid, Qt::Orientation orientation, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    TSuperGrid& grid_;
};

class TSuperGrid_View : public QTableView, public ISuperGrid_Host {
public:
    // Attaches itself to the sheet, which must outlive the view or be detached first.
    TSuperGrid_View(TSuperGrid& grid, QWidget* parent = nullptr, TSuperGrid_Status_Frame* status_frame = nullptr);
    ~TSuperGrid_View() override;

    TSuperGrid& Grid() { return grid_; }
    TSuperGrid_Table_Model& Table_Model() { return *model_; }
    TSuperGrid_Status_Frame* Status_Frame() const { return status_; }
    // The caption last given to the window ("Datasheet (name)   ").
    const std::string& Caption() const { return caption_; }

    // The in-place editor while it is open, else null.
    QLineEdit* Open_Line_Editor() const;
    // The sheet's selection as the view's.
    void Show_Selection();

    // ISuperGrid_Host
    void Begin_Reset() override;
    void End_Reset() override;
    void Begin_Insert_Rows(int first, int last) override;
    void End_Insert_Rows() override;
    void Begin_Remove_Rows(int first, int last) override;
    void End_Remove_Rows() override;
    void Begin_Insert_Cols(int first, int last) override;
    void End_Insert_Cols() override;
    void Begin_Remove_Cols(int first, int last) override;
    void End_Remove_Cols() override;
    void Cells_Changed(int left, int top, int right, int bottom) override;
    void Columns_Changed() override;
    void Row_Heights_Changed() override;
    void Repaint() override;
    void Cursor_Changed() override;
    void Grid_Mode_Changed() override;
    void Show_Status(std::optional<int> column, std::optional<int> row, std::optional<int> rows) override;
    void Caption_Changed(const std::string& caption, const std::string& file_label) override;
    void Set_Grid_Visible(bool visible) override;
    int Text_Width(const std::string& text) const override;
    std::string Page_Caption() const override;
    void Take_Focus() override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys and the mouse go to the sheet's editing rules (TSuperGrid::Key_Press ...), which
    // decide when the in-place editor opens.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Opens the in-place editor on the cursor's cell, holding text when given.
    void Open_Editor(const QString& text);
    bool Editor_Open() const;
    void Apply_Widths();
    void Apply_Grid_Mode();
    void Sync_Cursor();

    TSuperGrid& grid_;
    TSuperGrid_Table_Model* model_ = nullptr;
    TSuperGrid_Delegate* delegate_ = nullptr;
    TSuperGrid_Status_Frame* status_ = nullptr;
    std::map<int, int> applied_heights_;
    std::string caption_;
    bool syncing_ = false;
};
