/*
 * A table view over a TCustomMiscTable's dataset in which special kinds of field are drawn as
 * colours, symbols, lines or patterns and edited through dialogs. Table_Cell_Kind classifies a
 * field, and that answer steers the drawing, the edit button, the in-place editor and the dialog
 * opened by GridEditButtonClick. The delegate draws from view rows, while the dialogs write to the
 * dataset's current record, so the grid moves the dataset to the selected row before editing. The
 * flag tbKey links key presses to column changes: leaving a Boolean last column on the last row by
 * key appends a record.
 */
#include "manager/ui/TableEdit_Grid.h"

#include "manager/ui/DbBob_Cells.h"
#include "manager/ui/EditGrid.h"
#include "manager/ui/Field_Cells.h"
#include "commands/Output_Services.h"
#include "coords/ZoneTables.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Table_Edit_Rows.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/ProjectData.h"
#include "settings/Text_Lines.h"
#include "settings/VnDNA.h"
#include "settings/ui/Date_Dialog.h"
#include "symbols/ui/GoogleSymFrm.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdio>

namespace {

int Current_Int(TDataSet& d, const char* name, int fallback = 0)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : fallback;
}
std::string Current_Text(TDataSet& d, const char* name)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}
void Put(TDataSet& d, const char* name, const TVariant& v)
{
    if (TField* f = d.FindField(name)) f->SetValue(v);
}
// Called only after a dialog has been confirmed, so cancelling one does not start an edit. A row
// already being edited or inserted goes on as it is.
void Ensure_Edit(TDataSet& d)
{
    if (d.State() == dsBrowse) d.Edit();
}
QColor Band(int Row) { return (Row + 1) % 2 == 1 ? QColor(0xEA, 0xFF, 0xEA) : QColor(Qt::white); }

// The property in which Grid_Bool_Col_Enter keeps the grid's editing triggers.
const char* const Saved_Triggers = "vn_bool_saved_triggers";

std::string Raster_Folder() { return DNA ? DNA->Raster_Symbols_Folder : std::string(); }

}  // namespace

// The field's class is tested before Cell_Kind, so raster symbol, image and file fields keep their
// own kinds whatever Cell_Kind would answer. A null field counts as Plain.
TTable_Cell Table_Cell_Kind(const TField* f)
{
    if (!f) return TTable_Cell::Plain;
    if (dynamic_cast<const TRasterSymbolField*>(f)) return TTable_Cell::Raster_Symbol;
    if (dynamic_cast<const TBitmapFileField*>(f)) return TTable_Cell::Image_File;
    if (dynamic_cast<const TFileField*>(f)) return TTable_Cell::File;
    switch (Cell_Kind(f)) {
    case TCell_Kind::Colour: return TTable_Cell::Colour;
    case TCell_Kind::Symbol: return TTable_Cell::Symbol;
    case TCell_Kind::Line: return TTable_Cell::Line;
    case TCell_Kind::Pattern: return TTable_Cell::Pattern;
    case TCell_Kind::Date_Time: return TTable_Cell::Date_Time;
    case TCell_Kind::Memo: return TTable_Cell::Memo;
    case TCell_Kind::Wide_Memo: return TTable_Cell::Wide_Memo;
    case TCell_Kind::Boolean: return TTable_Cell::Boolean;
    default: return TTable_Cell::Plain;
    }
}

// Written as an exclusion, so a new kind gets a button and loses its in-place editor unless it is
// added here.
bool Table_Cell_Has_Button(TTable_Cell k) { return k != TTable_Cell::Plain && k != TTable_Cell::Boolean; }

std::string Raster_Symbol_Bitmap(const std::string& Folder, int Value)
{
    char name[32];
    // At least four digits: 7 gives 0007.bmp and 12345 gives 12345.bmp. Zero and negative values
    // fall back to 0001.bmp.
    std::snprintf(name, sizeof name, "%.4d.bmp", std::max(1, Value));
    return Include_Trailing_Separator(Folder) + name;
}

// ================================================================ the grid

TTable_Edit_Grid::TTable_Edit_Grid(QWidget* Parent) : QTableView(Parent), fModel(new TDataSetModel(this))
{
    // The model is set before modelReset is connected below. Qt runs slots in connection order, so
    // the header has handled a reset before Define_Grid_Columns restores titles, widths and hidden
    // columns.
    setModel(fModel);
    setItemDelegate(new TTable_Edit_Delegate(*this));
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(true);
    setStyleSheet(QStringLiteral("QTableView { background-color: #EAFFEA; }"));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { GridTitleClick(c); });
    // A reset (a new order, a reopened table) forgets the header's sections.
    connect(fModel, &QAbstractItemModel::modelReset, this, [this] { Define_Grid_Columns(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (Table_Cell_Has_Button(Table_Cell_Kind(fModel->FieldOfColumn(i.column())))) GridEditButtonClick();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { Grid_Bool_Cell_Click(*this, i); });
}

TTable_Edit_Grid::~TTable_Edit_Grid() { fModel->SetDataSet(nullptr); }

void TTable_Edit_Grid::Set_Table(TCustomMiscTable* Table)
{
    fTable = Table;
    fModel->SetDataSet(Table ? Table->DataSet.get() : nullptr);
    Define_Grid_Columns();
}

// Applies the table's field definitions to the header. The first definition of a field wins, a
// width of 0 or less leaves the column's width alone, and a column that was not defined is hidden.
void TTable_Edit_Grid::Define_Grid_Columns()
{
    if (!fTable || !fTable->DataSet) return;
    TDataSet& d = *fTable->DataSet;
    std::vector<const TField*> defined;
    fTable->DefineFields([&](const std::string& Title, const std::string& FieldName, TFieldType, TColumnType, int ColWidth, int,
                             bool IsDisplayed, bool) {
        TField* f = d.FindField(FieldName);
        if (!f || std::find(defined.begin(), defined.end(), f) != defined.end()) return;
        defined.push_back(f);
        f->SetDisplayLabel(Title);
        const int column = fModel->ColumnOfField(f);
        if (column < 0) return;
        setColumnHidden(column, !IsDisplayed);
        if (ColWidth > 0) setColumnWidth(column, ColWidth);
    });
    for (int c = 0; c < fModel->columnCount(); ++c)
        if (std::find(defined.begin(), defined.end(), fModel->FieldOfColumn(c)) == defined.end()) setColumnHidden(c, true);
}

TField* TTable_Edit_Grid::Selected_Field() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? fModel->FieldOfColumn(i.column()) : nullptr;
}

// edit() creates the editor as a child of the viewport, which is where it is looked up. The answer
// is null when the cell is not being edited or its editor is not a line edit.
QLineEdit* TTable_Edit_Grid::Cell_Editor(bool Start)
{
    if (Start && state() != EditingState && currentIndex().isValid()) {
        edit(currentIndex());
        if (auto* e = viewport()->findChild<QLineEdit*>()) e->selectAll();
    }
    return state() == EditingState ? viewport()->findChild<QLineEdit*>() : nullptr;
}

void TTable_Edit_Grid::GridTitleClick(int Column)
{
    TField* f = fModel->FieldOfColumn(Column);
    if (!f || !fTable || !fTable->DataSet) return;
    const TTable_Cell kind = Table_Cell_Kind(f);
    if (kind == TTable_Cell::Memo || kind == TTable_Cell::Wide_Memo) return;
    TDataSet& d = *fTable->DataSet;
    if (d.Active()) d.CheckBrowseMode();
    fTable->SetIndexFieldNames(Title_Click_Sort(fTable->IndexFieldNames(), f->FieldName()));
}

void TTable_Edit_Grid::GridColEnter() { Grid_Bool_Col_Enter(*this); }

// Does two jobs when a column is left: gives back the editing triggers saved on entering a Boolean
// column, and appends a record when a key left the last visible column on the last row and that
// column is Boolean. True means that a record was appended.
bool TTable_Edit_Grid::GridColExit(int Column)
{
    TField* f = fModel->FieldOfColumn(Column);
    if (Is_Boolean_Field(f)) {
        // The current cell has moved on already: the triggers saved on entering come back here.
        if (const QVariant saved = property(Saved_Triggers); saved.isValid()) {
            setEditTriggers(QAbstractItemView::EditTriggers(saved.toInt()));
            setProperty(Saved_Triggers, QVariant());
        }
    }
    if (!tbKey || !Is_Boolean_Field(f) || !fTable || !fTable->DataSet) return false;
    int last = -1;
    for (int c = 0; c < fModel->columnCount(); ++c)
        if (!isColumnHidden(c)) last = c;
    if (Column != last) return false;
    // Cleared before the record is appended: setCurrentIndex below comes back here through
    // currentChanged, and a flag still set would append a second record.
    tbKey = false;
    TDataSet& d = *fTable->DataSet;
    d.CheckBrowseMode();
    d.Append();
    // Grid column 4 (after the indicator) is the fourth field: the first after the key, the
    // table key and the order.
    const int target = d.FieldCount() > 3 ? fModel->ColumnOfField(&d.Fields()[3]) : -1;
    // Fields()[3] counts from zero. With three fields or fewer the target is -1 and this method
    // leaves the current cell alone; max keeps the row at 0 for an empty view.
    const int row = std::max(0, d.ViewRowCount() - 1);
    if (target >= 0) setCurrentIndex(fModel->index(row, target));
    return true;
}

// Leaving is handled before entering, so that between two neighbouring Boolean columns the saved
// triggers are restored before they are saved again. A move within one column triggers neither,
// and an invalid previous index has column -1, so the first cell counts as entered.
void TTable_Edit_Grid::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    if (Previous.isValid() && Current.column() != Previous.column()) GridColExit(Previous.column());
    QTableView::currentChanged(Current, Previous);
    if (Current.isValid() && Current.column() != Previous.column()) GridColEnter();
}

// Regaining the focus need not change the current cell, so currentChanged alone would miss the
// entry into a Boolean column.
void TTable_Edit_Grid::focusInEvent(QFocusEvent* Event)
{
    QTableView::focusInEvent(Event);
    GridColEnter();
}

void TTable_Edit_Grid::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    const QModelIndex i = currentIndex();
    const bool last_row = i.isValid() && i.row() == fModel->rowCount() - 1;
    if (last_row && (key == Qt::Key_Tab || key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_PageDown)) {
        // tbKey is set here and cleared by the next key release, so a later mouse click out of the
        // last column does not append a record.
        tbKey = true;
        int last = -1;
        for (int c = 0; c < fModel->columnCount(); ++c)
            if (!isColumnHidden(c)) last = c;
        // On the last visible column the exit runs directly, before the base class handles the
        // key. Down and PageDown do not change the column, so currentChanged would not call it.
        if (i.column() == last && GridColExit(i.column())) {
            Event->accept();
            return;
        }
    }
    if (key != Qt::Key_Tab && Grid_Bool_Key_Press(*this, key)) return;
    const TTable_Cell kind = Table_Cell_Kind(Selected_Field());
    // createEditor gives these cells no in-place editor, so typing a letter, digit or space opens
    // the dialog instead. Combinations with Ctrl, Alt or Meta stay free for shortcuts.
    if (kind == TTable_Cell::Wide_Memo && editTriggers() != QAbstractItemView::NoEditTriggers &&
        !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QString text = Event->text();
        if (key == Qt::Key_Space || (!text.isEmpty() && text[0].isLetterOrNumber())) {
            GridEditButtonClick();
            return;
        }
    }
    QTableView::keyPressEvent(Event);
}

void TTable_Edit_Grid::keyReleaseEvent(QKeyEvent* Event)
{
    tbKey = false;
    QTableView::keyReleaseEvent(Event);
}

void TTable_Edit_Grid::GridEditButtonClick()
{
    TField* f = Selected_Field();
    if (!f || !fTable || !fTable->DataSet || !fTable->DataSet->Active()) return;
    TDataSet& d = *fTable->DataSet;
    // The dialogs read and write the current record, which need not be the row of the selected
    // cell.
    if (const int row = currentIndex().row(); row >= 0 && row < d.ViewRowCount()) d.GotoViewRow(row);
    const bool empty = f->IsNull();
    switch (Table_Cell_Kind(f)) {
    case TTable_Cell::Colour: Edit_Colour_Cell(d, *f); return;
    case TTable_Cell::Symbol: Edit_Symbol_Cell(d, *f); return;
    case TTable_Cell::Raster_Symbol: {
        const int start = empty ? 1 : f->AsInteger();
        int index = start;
        std::string file;
        if (!Choose_Raster_Symbol(Raster_Folder(), index, file) || index == start) return;
        const std::string name = Extract_File_Name(file);
        const std::size_t dot = name.find('.');
        if (dot == std::string::npos) return;
        // The file name wins over the index when its part before the dot is a whole number:
        // 0012.bmp gives 12. For 12a.bmp stoi reads two of three characters, and for abc.bmp it
        // throws; both keep the index.
        int value = index;
        try {
            std::size_t used = 0;
            const std::string part = name.substr(0, dot);
            const int n = std::stoi(part, &used);
            if (used == part.size()) value = n;
        } catch (const std::exception&) {
        }
        if (value < 0) return;
        Ensure_Edit(d);
        f->SetAsInteger(value);
        return;
    }
    case TTable_Cell::Line: Edit_Line_Cell(d, *f); return;
    case TTable_Cell::Pattern: Edit_Pattern_Cell(d, *f); return;
    case TTable_Cell::File: Edit_File(*f, false); return;
    case TTable_Cell::Image_File: Edit_File(*f, true); return;
    case TTable_Cell::Date_Time: {
        TdlgDate dlg(this);
        const QRect cell = visualRect(currentIndex());
        dlg.move(viewport()->mapToGlobal(cell.bottomLeft()));
        const TDateTime now = Date_Time_Value(QDateTime::currentDateTime());
        // An empty cell and a stored 0 both start the dialog at the current time.
        dlg.SetDate(empty || f->AsDateTime() == 0 ? now : f->AsDateTime());
        if (dlg.exec() != QDialog::Accepted) return;
        Ensure_Edit(d);
        f->SetAsDateTime(dlg.Date());
        return;
    }
    case TTable_Cell::Memo:
    case TTable_Cell::Wide_Memo: Edit_Land_Grid_Points(*f); return;
    default: return;
    }
}

void TTable_Edit_Grid::Edit_File(TField& Field, bool Image)
{
    TDataSet& d = *fTable->DataSet;
    const std::string folder = Project ? Project->Folder() : std::string();
    TOpenDialog dlg;
    dlg.Filter = Image ? Raster_Image_Filter : "All Files (*.*)|*.*";
    dlg.InitialDir = folder;
    dlg.Options = ofFileMustExist;
    if (!dlg.Execute()) return;
    const std::string name = Project_File_For_Cell(dlg.FileName, folder);
    if (name.empty()) return;
    Ensure_Edit(d);
    Field.SetAsString(name);
    if (!Image) return;
    // Depth1, Depth2, Header and Footer are the raster log calibrator's to set.
    Report_Not_Built("The raster log calibrator");
    Put(d, "DataOk", TVariant(false));
}

void TTable_Edit_Grid::Edit_Land_Grid_Points(TField& Field)
{
    TDataSet& d = *fTable->DataSet;
    // The points are kept in PointStream when the table has such a field, and in the clicked field
    // otherwise.
    TField* stream = d.FindField("PointStream");
    if (!stream) stream = &Field;
    std::vector<std::string> lines = Split_Text_Lines(stream->IsNull() ? std::string() : stream->AsString());
    const std::string title = "Points for " + Principal_Meridian_Caption(Current_Int(d, "Meridian"), false) + ", R" +
                              Current_Text(d, "Range") + " T" + Current_Text(d, "Township") + " Section " + Current_Text(d, "Section");
    TfrmEditGrid editor(this);
    editor.resize(350, editor.height());
    editor.LoadList(lines, title);
    if (editor.exec() != TfrmEditGrid::mrYes_Result) return;
    editor.RetrieveList(lines);
    std::string text;
    for (const std::string& l : lines) text += (text.empty() ? "" : "\r\n") + l;
    Ensure_Edit(d);
    stream->SetAsString(text);
    // Two lines make one point: 8 lines are stored as 4 points, and an odd last line is not
    // counted.
    Put(d, "Points", TVariant(static_cast<int>(lines.size() / 2)));
    // Unlike the date and file dialogs, which leave the row in edit state, this one posts it at
    // once.
    d.Post();
}

// ================================================================ drawing

TTable_Edit_Delegate::TTable_Edit_Delegate(TTable_Edit_Grid& Grid) : TBool_Grid_Delegate(&Grid), fGrid(Grid) {}

// Painting and mouse handling both ask this, so a click counts only where a button is drawn: on
// the current cell of a field that is not read-only.
bool TTable_Edit_Delegate::Shows_Button(const QModelIndex& Index) const
{
    TField* f = fGrid.Model()->FieldOfColumn(Index.column());
    return f && !f->ReadOnly() && Table_Cell_Has_Button(Table_Cell_Kind(f)) && Index == fGrid.currentIndex();
}

void TTable_Edit_Delegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const TDataSet* d = fGrid.Model()->DataSet();
    if (!d || !d->Active()) return;
    Paint_Cell(Painter, Option, Index);
    if (Shows_Button(Index)) {
        QStyleOptionButton b;
        b.rect = Edit_Button_Rect(Option.rect);
        b.text = QStringLiteral("...");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        b.palette = Option.palette;
        fGrid.style()->drawControl(QStyle::CE_PushButton, &b, Painter, &fGrid);
    }
    const bool rows = fGrid.selectionBehavior() == QAbstractItemView::SelectRows;
    if ((Option.state & QStyle::State_Selected) && (Option.state & QStyle::State_HasFocus) && !rows) {
        QStyleOptionFocusRect focus;
        focus.rect = Option.rect;
        focus.state = Option.state;
        focus.palette = Option.palette;
        fGrid.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, Painter, &fGrid);
    }
}

// paint has already checked that the dataset is open. Apart from Boolean, a kind with its own
// drawing needs a value; an empty cell falls through to the highlight or the plain band.
void TTable_Edit_Delegate::Paint_Cell(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const TDataSet* d = fGrid.Model()->DataSet();
    TField* f = fGrid.Model()->FieldOfColumn(Index.column());
    const int row = Index.row();
    const TTable_Cell kind = Table_Cell_Kind(f);
    const bool has_value = f && !d->ViewValue(row, *f).IsNull();
    const bool focused = (Option.state & QStyle::State_HasFocus) != 0;
    const bool selected = (Option.state & QStyle::State_Selected) != 0;
    const QColor band = Band(row);
    const QRect r = Option.rect;
    QStyleOptionViewItem o(Option);
    // paint draws the focus frame itself, so the base delegate must not add one.
    o.state &= ~QStyle::State_HasFocus;
    const auto plain = [&](const QColor& background) {
        Painter->fillRect(r, background);
        o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(Painter, o, Index);
    };
    const auto framed = [&] {
        Painter->fillRect(r, band);
        Painter->save();
        Painter->setPen(Option.palette.color(QPalette::Mid));
        // drawRect reaches one pixel beyond the rectangle's width and height, so a cell 20 pixels
        // wide is passed as 19.
        Painter->drawRect(r.adjusted(0, 0, -1, -1));
        Painter->restore();
    };
    const QColor shade = focused ? QColor(Qt::white) : band;
    if (has_value && kind == TTable_Cell::Colour) {
        Paint_Colour_Cell(Painter, r, d->ViewValue(row, *f).AsInteger());
    } else if (has_value && kind == TTable_Cell::Symbol) {
        plain(shade);
        Paint_Symbol_Cell(Painter, r, *d, row, *f);
    } else if (has_value && kind == TTable_Cell::Raster_Symbol) {
        plain(shade);
        const std::string file = Raster_Symbol_Bitmap(Raster_Folder(), d->ViewValue(row, *f).AsInteger());
        // QRect's right() is the last pixel inside: with left 10 and width 20 it is 29, and TRect
        // is given 30. If the file is missing, the value drawn by plain stays visible.
        if (File_Exists(file)) DrawSymbolToControl(file, Painter, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    } else if (has_value && kind == TTable_Cell::Line) {
        framed();
        Paint_Line_Cell(Painter, r, *d, row);
    } else if (has_value && kind == TTable_Cell::Pattern) {
        Paint_Pattern_Cell(Painter, r, *d, row, *f, band, Option.palette.color(QPalette::Mid));
    } else if (kind == TTable_Cell::Boolean) {
        o.palette.setBrush(QPalette::Base, QBrush(shade));
        TBool_Grid_Delegate::paint(Painter, o, Index);
    } else if (selected && focused) {
        Paint_Highlight_Cell(Painter, r, Option.palette.color(QPalette::Highlight));
        o.backgroundBrush = Qt::NoBrush;
        o.palette.setColor(QPalette::Text, Option.palette.color(QPalette::HighlightedText));
        o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(Painter, o, Index);
    } else {
        plain(band);
    }
}

QWidget* TTable_Edit_Delegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    // These cells are edited through their dialogs.
    if (Table_Cell_Has_Button(Table_Cell_Kind(fGrid.Model()->FieldOfColumn(Index.column())))) return nullptr;
    return TBool_Grid_Delegate::createEditor(Parent, Option, Index);
}

bool TTable_Edit_Delegate::editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                                       const QModelIndex& Index)
{
    if (Event->type() == QEvent::MouseButtonRelease && Shows_Button(Index)) {
        const auto* m = static_cast<QMouseEvent*>(Event);
        if (m->button() == Qt::LeftButton && Edit_Button_Rect(Option.rect).contains(m->position().toPoint())) {
            fGrid.GridEditButtonClick();
            // True ends the event here, so the base delegate does not handle the same click as
            // well.
            return true;
        }
    }
    return TBool_Grid_Delegate::editorEvent(Event, Model, Option, Index);
}
