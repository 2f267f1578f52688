#pragma once
// How a table page paints and edits its cells by the kind of their field: colour swatches,
// symbols in the row's "Color", line samples of the row's line fields, fill patterns of the
// row's pattern fields (as wide as its "FillPercent" when the table has one), check boxes, and
// banded rows (odd record numbers in the page's odd colour). The editors: colour chooser,
// symbol, line and pattern dialogs, the raster log image chooser, the date dialog and the memo
// editor. Main thread.

#include "manager/ui/Grid_Check_Boxes.h"

#include <QColor>
#include <QRect>

class TAbstractDbBob;
class TDataSet;
class TField;

enum class TCell_Kind { Plain, Colour, Symbol, Line, Pattern, Bitmap_File, Date_Time, Memo, Wide_Memo, Boolean, Lookup };

TCell_Kind Cell_Kind(const TField* Field);
// The kinds edited through a dialog rather than typed into the cell.
bool Has_Edit_Button(TCell_Kind Kind);
// The width a pattern covers of a cell: FillPercent of it (truncated) when the value is usable
// (0..100), else the whole width.
int Pattern_Fill_Width(int Cell_Width, const TField* Fill_Percent, const TDataSet* DataSet, int Row);
// The ellipsis button at the right end of a cell.
QRect Edit_Button_Rect(const QRect& Cell);

// Hands the grid's key presses to the page's GridKeyDown.
class TDbBob_Key_Filter : public QObject {
public:
    explicit TDbBob_Key_Filter(TAbstractDbBob& Page);
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TAbstractDbBob& fPage;
};

class TDbBob_Cell_Delegate : public TBool_Grid_Delegate {
public:
    TDbBob_Cell_Delegate(TAbstractDbBob& Page, QObject* Parent);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    // A click on the current cell's ellipsis button opens the cell's editor.
    bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option, const QModelIndex& Index) override;

private:
    void Paint_Cell(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const;
    bool Shows_Edit_Button(const QModelIndex& Index) const;
    QColor Band(int Row) const;
    TAbstractDbBob& fPage;
};
