#pragma once
// TFieldSelector, the control that maps the fields of incoming log data to tracks or fields of
// the project database: a grid with one row per source field (column 0 the include mark, 1 the
// source name, 2 the target) under a header row whose captions the owner sets, and a drop-down
// list of targets laid over the target cell being edited. Rows are numbered as the grid's with
// the header as row 0, so data rows run from 1 to RowCount() - 1. A row is included while the
// object slot of its column-0 cell is set. The grid and the list are children of the selector's
// parent (SetParent gives both the same one). The selector keeps no data beyond the cells.
// Main thread.

#include "database/DbDataDefs.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QTableWidget;

// Asked for a new target: true when the user supplied one, whose name is then in FieldName.
using TGetFieldEvent = std::function<bool(QObject* Sender, std::string& FieldName, std::string& Description)>;

class TFieldSelector : public QWidget {
public:
    explicit TFieldSelector(QWidget* AOwner = nullptr);
    ~TFieldSelector() override;

    // The selector, its grid and its list under the same parent.
    void SetParent(QWidget* Parent);

    // "<none>" clears the row; the add text asks OnAddField for a new target; with Include the
    // target is taken from every other row that holds it, so a target belongs to one included row.
    void SetRow(const std::string& Value, int aRow, bool Include);
    // Whether the source field is transferred, and under which target (its own name when the row
    // has none); fields that no row lists pass under their own names; a blank name is refused.
    bool CheckIncludeField(const std::string& DvField, std::string& VnField) const;
    // Whether the target is filled: the first row with it decides; a target of no row is.
    bool CheckIncludeField(const std::string& VnField) const;
    // One empty data row under the header.
    void ClearGrd();

    // The grid's cells by (column, row), the header being row 0.
    std::string Cells(int Col, int Row) const;
    void SetCells(int Col, int Row, const std::string& Text);
    int RowCount() const;
    void SetRowCount(int Count);
    bool Included(int Row) const;
    void SetIncluded(int Row, bool Include);
    // A mouse release on column 0 of a data row, or a key in it: an included row loses its mark
    // and its target, another gets the mark.
    void Toggle_Row(int Row);

    TGetFieldEvent OnAddField() const { return fOnAddField; }
    void SetOnAddField(TGetFieldEvent Handler) { fOnAddField = std::move(Handler); }
    TDataTrackType TrackType() const { return fTrackType; }
    void SetTrackType(TDataTrackType Kind) { fTrackType = Kind; }

    QTableWidget* Grd = nullptr;
    QComboBox* Cbx = nullptr;
    std::string fAddStr = "<add a new track>";
    bool AddedField = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Select_Target_Cell(int Row, int Col);
    void Show_List_Over(int Row, int Col);

    TGetFieldEvent fOnAddField;
    TDataTrackType fTrackType = dttUnknown;
};
