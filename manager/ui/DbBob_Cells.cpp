/*
 * Draws the cells of a table page and opens the right editor for each. Cell_Kind sorts a field
 * into a kind, and that kind steers the painting, the "..." button, the choice of in-place editor
 * and the dialog. Button clicks, typed keys, double clicks and clicks on pattern cells lead to
 * GridEditButtonClick, which first moves the dataset to the grid's current row and then edits that
 * record; double clicks on lookup fields go through the type table instead. Painting reads values
 * by view row and so leaves the current record where it is.
 */
#include "manager/ui/DbBob_Cells.h"

#include "manager/ui/AbstractDbBob.h"
#include "manager/ui/DbBob.h"
#include "manager/ui/Field_Cells.h"
#include "core/Atomic_Output.h"
#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"
#include "commands/Output_Services.h"
#include "Frames/Menu_Dialogs.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/Color_Helpers.h"
#include "settings/ProjectData.h"
#include "settings/ui/Date_Dialog.h"
#include "settings/ui/Edit_Text_Dialog.h"
#include "symbols/LineTypes.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"
#include "symbols/Symbols_Support.h"
#include "symbols/Table_Paths.h"
#include "symbols/ui/LineTypeDialog.h"
#include "symbols/ui/PatPickerFrm.h"
#include "symbols/ui/SymbolDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QPainter>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace {

// Starts an edit only from the browse state; a record already being edited or inserted keeps its
// state and its pending values.
void Ensure_Edit(TDataSet& d)
{
    if (d.State() == dsBrowse) d.Edit();
}

}  // namespace

// The order of the tests matters: lookup and the special field classes come before the data type,
// because the type switch alone cannot tell a colour or symbol field from an ordinary one. No
// field counts as Plain.
TCell_Kind Cell_Kind(const TField* f)
{
    if (!f) return TCell_Kind::Plain;
    if (f->Lookup()) return TCell_Kind::Lookup;
    if (dynamic_cast<const TColorField*>(f)) return TCell_Kind::Colour;
    if (dynamic_cast<const TSymbolField*>(f)) return TCell_Kind::Symbol;
    if (dynamic_cast<const TLineField*>(f)) return TCell_Kind::Line;
    if (dynamic_cast<const TPatternField*>(f)) return TCell_Kind::Pattern;
    if (dynamic_cast<const TBitmapFileField*>(f)) return TCell_Kind::Bitmap_File;
    switch (f->DataType()) {
    case ftDateTime:
    case ftDate:
    case ftTime: return TCell_Kind::Date_Time;
    case ftMemo: return TCell_Kind::Memo;
    case ftWideMemo: return TCell_Kind::Wide_Memo;
    case ftBoolean: return TCell_Kind::Boolean;
    default: return TCell_Kind::Plain;
    }
}

// The kinds edited through a dialog. createEditor refuses an in-place editor for the same kinds,
// so a kind added here also needs a case in GridEditButtonClick, or its cells could not be edited.
bool Has_Edit_Button(TCell_Kind k)
{
    switch (k) {
    case TCell_Kind::Colour:
    case TCell_Kind::Symbol:
    case TCell_Kind::Line:
    case TCell_Kind::Pattern:
    case TCell_Kind::Bitmap_File:
    case TCell_Kind::Date_Time:
    case TCell_Kind::Memo:
    case TCell_Kind::Wide_Memo: return true;
    default: return false;
    }
}

int Pattern_Fill_Width(int Cell_Width, const TField* Fill_Percent, const TDataSet* DataSet, int Row)
{
    if (!Fill_Percent || !DataSet) return Cell_Width;
    const TVariant v = DataSet->ViewValue(Row, *Fill_Percent);
    if (v.IsNull()) return Cell_Width;
    const double p = v.AsFloat();
    // A cell 80 wide at 25 percent gives 20, and at 33 percent 26, as the fraction is cut off. 0
    // gives no width at all, while 120 falls outside the range and gives the full 80. Written as a
    // negated test so that a NaN also takes the full width.
    if (!(p >= 0 && p <= 100)) return Cell_Width;
    return static_cast<int>(Cell_Width * p / 100);
}

// ================================================================ painting

TDbBob_Cell_Delegate::TDbBob_Cell_Delegate(TAbstractDbBob& Page, QObject* Parent) : TBool_Grid_Delegate(Parent), fPage(Page) {}

// Rows count from 0 here, so the first row (0 + 1 = 1, odd) takes odd_color and the second is
// white.
QColor TDbBob_Cell_Delegate::Band(int Row) const { return (Row + 1) % 2 == 1 ? fPage.odd_color : QColor(Qt::white); }

QRect Edit_Button_Rect(const QRect& Cell)
{
    // A square at the right edge, at least 16 wide but never wider than the cell. For a cell 100
    // by 20 starting at x = 0, w is 20 and right() is 99, so the button starts at 99 - 20 + 1 =
    // 80; the + 1 is needed because right() is the last pixel inside.
    const int w = std::min(Cell.width(), std::max(16, Cell.height()));
    return QRect(Cell.right() - w + 1, Cell.top(), w, Cell.height());
}

// Both paint and editorEvent ask this, so a click counts only where a button is drawn: on the
// grid's current cell, when its field is writable and of a dialog kind.
bool TDbBob_Cell_Delegate::Shows_Edit_Button(const QModelIndex& Index) const
{
    const auto* model = qobject_cast<const TDataSetModel*>(Index.model());
    TField* f = model ? model->FieldOfColumn(Index.column()) : nullptr;
    return f && !f->ReadOnly() && Has_Edit_Button(Cell_Kind(f)) && Index == fPage.Grid->currentIndex();
}

// Works in layers: the cell content, then the button, then the focus rectangle, so that neither of
// the last two is painted over. An inactive dataset paints nothing.
void TDbBob_Cell_Delegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const TDataSet* d = fPage.DataSet();
    if (!d || !d->Active()) return;
    Paint_Cell(Painter, Option, Index);
    const QRect r = Option.rect;
    if (Shows_Edit_Button(Index)) {
        QStyleOptionButton b;
        b.rect = Edit_Button_Rect(r);
        b.text = QStringLiteral("...");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        b.palette = Option.palette;
        const QWidget* w = Option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &b, Painter, w);
    }
    // The selected cell's focus rectangle; a grid that selects whole rows shows none.
    const bool rows = fPage.Grid->selectionBehavior() == QAbstractItemView::SelectRows;
    const bool selected = (Option.state & QStyle::State_Selected) != 0;
    const bool focused = (Option.state & QStyle::State_HasFocus) != 0;
    // Always_Show_Selection keeps the rectangle visible when the cell has no focus, for example
    // while another control is in use.
    if (selected && !rows && (fPage.Always_Show_Selection || focused)) {
        Painter->save();
        // Inverted dots, visible on any cell colour.
        QPen pen(Qt::white);
        pen.setStyle(Qt::DotLine);
        // The composition mode would also affect cells painted later with the same painter, hence
        // the save and restore around it.
        Painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        Painter->setPen(pen);
        Painter->setBrush(Qt::NoBrush);
        // An outline drawn with a thin pen reaches one pixel beyond the rectangle's width and
        // height, so it is shrunk to stay inside the cell.
        Painter->drawRect(r.adjusted(0, 0, -1, -1));
        Painter->restore();
    }
}

bool TDbBob_Cell_Delegate::editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem& Option,
                                       const QModelIndex& Index)
{
    if (Event->type() == QEvent::MouseButtonRelease && Shows_Edit_Button(Index)) {
        const auto* m = static_cast<QMouseEvent*>(Event);
        if (m->button() == Qt::LeftButton && Edit_Button_Rect(Option.rect).contains(m->position().toPoint())) {
            fPage.GridEditButtonClick();
            // Returning true marks the release as handled, so the base delegate does not act on
            // the same click.
            return true;
        }
    }
    return TBool_Grid_Delegate::editorEvent(Event, Model, Option, Index);
}

// Picks the drawing by kind, first match wins. A null colour, symbol, line or pattern fails
// has_value and falls through to the highlight or plain branch, so it looks like an ordinary empty
// cell. Cells with such a value get no highlight fill; only the rectangle drawn by paint marks
// them as selected.
void TDbBob_Cell_Delegate::Paint_Cell(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const TDataSet* d = fPage.DataSet();
    if (!d || !d->Active()) return;
    const auto* model = qobject_cast<const TDataSetModel*>(Index.model());
    TField* f = model ? model->FieldOfColumn(Index.column()) : nullptr;
    const int row = Index.row();
    const TCell_Kind kind = Cell_Kind(f);
    const bool has_value = f && !d->ViewValue(row, *f).IsNull();
    const bool focused = (Option.state & QStyle::State_HasFocus) != 0;
    const bool selected = (Option.state & QStyle::State_Selected) != 0;
    const QColor band = Band(row);
    QStyleOptionViewItem o(Option);
    // The focus rectangle is drawn last, by the page's rule.
    o.state &= ~QStyle::State_HasFocus;
    // The base paints the model's background, not the option's: the band goes in first.
    const auto plain = [&](const QColor& background) {
        Painter->fillRect(Option.rect, background);
        // With the selected state left on, the style would lay its own highlight over the band
        // just filled.
        o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(Painter, o, Index);
    };
    const QRect r = Option.rect;
    if (has_value && kind == TCell_Kind::Colour) {
        Paint_Colour_Cell(Painter, r, d->ViewValue(row, *f).AsInteger());
    } else if (has_value && kind == TCell_Kind::Symbol) {
        // A focused symbol cell takes odd_color even in a white row: row 1 gives (1 + 1) % 2 = 0,
        // but the focus decides. Line cells follow the same rule.
        plain(focused || (row + 1) % 2 == 1 ? fPage.odd_color : QColor(Qt::white));
        Paint_Symbol_Cell(Painter, r, *d, row, *f);
    } else if (has_value && kind == TCell_Kind::Line) {
        plain(focused || (row + 1) % 2 == 1 ? fPage.odd_color : QColor(Qt::white));
        Paint_Line_Cell(Painter, r, *d, row);
    } else if (has_value && kind == TCell_Kind::Pattern) {
        Paint_Pattern_Cell(Painter, r, *d, row, *f, band, Option.palette.color(QPalette::Mid));
    } else if (kind == TCell_Kind::Boolean) {
        // The band is handed to the check box painter through the Base colour; a focused cell
        // keeps the option's own Base.
        o.palette.setBrush(QPalette::Base, focused ? Option.palette.brush(QPalette::Base) : QBrush(band));
        TBool_Grid_Delegate::paint(Painter, o, Index);
    } else if (selected && focused) {
        Paint_Highlight_Cell(Painter, r, Option.palette.color(QPalette::Highlight));
        o.backgroundBrush = Qt::NoBrush;
        // Once the selected state is removed the style writes in the Text colour, so the
        // highlighted text colour is put there to stay readable on the fill.
        o.palette.setColor(QPalette::Text, Option.palette.color(QPalette::HighlightedText));
        o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(Painter, o, Index);
    } else {
        plain(band);
    }
}

QWidget* TDbBob_Cell_Delegate::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const auto* model = qobject_cast<const TDataSetModel*>(Index.model());
    TField* f = model ? model->FieldOfColumn(Index.column()) : nullptr;
    // These cells are edited through their dialogs.
    if (Has_Edit_Button(Cell_Kind(f))) return nullptr;
    // Pick lists come before lookups, and a missing or empty list falls through to the next case.
    // The box is editable, so values outside the list can be typed.
    if (const std::vector<std::string>* list = fPage.Pick_List(f); list && !list->empty()) {
        auto* box = new QComboBox(Parent);
        box->setEditable(true);
        for (const std::string& v : *list) box->addItem(QString::fromStdString(v));
        return box;
    }
    if (f && f->Lookup()) {
        QWidget* editor = TBool_Grid_Delegate::createEditor(Parent, Option, Index);
        if (auto* box = qobject_cast<QComboBox*>(editor)) box->setMaxVisibleItems(20);
        return editor;
    }
    return TBool_Grid_Delegate::createEditor(Parent, Option, Index);
}

// ================================================================ editing

TDbBob_Key_Filter::TDbBob_Key_Filter(TAbstractDbBob& Page) : QObject(&Page), fPage(Page) {}

bool TDbBob_Key_Filter::eventFilter(QObject*, QEvent* Event)
{
    // True swallows the key; otherwise the grid handles it as usual.
    return Event->type() == QEvent::KeyPress && fPage.GridKeyDown(static_cast<QKeyEvent*>(Event));
}

// Opens the text dialog when the user starts typing on a wide memo cell, which has no in-place
// editor. A grid without edit triggers is left alone, and so are Ctrl, Alt and Meta combinations,
// so shortcuts keep working. Shift is not excluded, so capitals count as typing. The key only
// opens the dialog; its character is not inserted.
bool TAbstractDbBob::GridKeyDown(QKeyEvent* Event)
{
    if (Cell_Kind(Selected_Field()) != TCell_Kind::Wide_Memo || Grid->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int key = Event->key();
    const QString text = Event->text();
    // Return and Enter are tested by key code because their text is a control character, which
    // isPrint rejects.
    const bool typed = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || (!text.isEmpty() && text[0].isPrint());
    if (!typed) return false;
    GridEditButtonClick();
    return true;
}

TField* TAbstractDbBob::Selected_Field() const
{
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() ? Model->FieldOfColumn(i.column()) : nullptr;
}

void TAbstractDbBob::GridEditButtonClick()
{
    TField* f = Selected_Field();
    if (!f || !fDataSet || !fDataSet->Active()) return;
    TDataSet& d = *fDataSet;
    // The editors work on the dataset's current row: the one the grid shows as current.
    if (const int row = Grid->currentIndex().row(); row >= 0 && row < d.ViewRowCount()) d.GotoViewRow(row);
    // Read after the move above, since the field speaks for the current record.
    const bool empty = f->IsNull();
    switch (Cell_Kind(f)) {
    case TCell_Kind::Colour: Edit_Colour_Cell(d, *f); return;
    case TCell_Kind::Symbol: Edit_Symbol_Cell(d, *f); return;
    case TCell_Kind::Line: Edit_Line_Cell(d, *f); return;
    case TCell_Kind::Pattern: Edit_Pattern_Cell(d, *f); return;
    case TCell_Kind::Bitmap_File: Edit_Raster_Image(*f); return;
    case TCell_Kind::Date_Time: {
        TdlgDate dlg(this);
        const QRect cell = Grid->visualRect(Grid->currentIndex());
        dlg.move(Grid->viewport()->mapToGlobal(cell.bottomLeft()));
        const TDateTime now = Date_Time_Value(QDateTime::currentDateTimeUtc());
        // A null or zero date opens the dialog at the present UTC time.
        dlg.SetDate(empty || f->AsDateTime() == 0 ? now : f->AsDateTime());
        if (dlg.exec() != QDialog::Accepted) return;
        // The edit starts only after the dialog is accepted, so cancelling leaves the record's
        // state untouched.
        Ensure_Edit(d);
        f->SetAsDateTime(dlg.Date());
        return;
    }
    case TCell_Kind::Memo:
    case TCell_Kind::Wide_Memo: {
        const std::string before = empty ? std::string() : f->AsString();
        std::string text = before;
        Edit_Text_Modal(text, "Editing " + fTableName + "." + f->DisplayLabel(), false);
        // Unchanged text writes nothing; a null memo closed with no text therefore stays null
        // instead of becoming an empty string.
        if (text == before) return;
        Ensure_Edit(d);
        f->SetAsString(text);
        return;
    }
    default: return;
    }
}

// Stores only the file name in the field, so the image has to lie in the project folder: one
// chosen elsewhere is copied there first. Declining the replacement leaves both the file and the
// record as they were. The caller must have checked fDataSet, which is used here without a test.
void TAbstractDbBob::Edit_Raster_Image(TField& Field)
{
    TDataSet& d = *fDataSet;
    const std::string folder = Project ? Project->Folder() : Get_Project_Folder();
    TOpenDialog dlg;
    dlg.Filter = Raster_Image_Filter;
    dlg.InitialDir = folder;
    dlg.FileName = Field.IsNull() ? std::string() : Field.AsString();
    dlg.Options = ofFileMustExist;
    if (!dlg.Execute()) return;
    namespace fs = std::filesystem;
    const fs::path chosen(dlg.FileName);
    const std::string name = chosen.filename().string();
    std::error_code ec;
    // Compares the real directories, not their spelling. With ec given, a failed comparison yields
    // false instead of throwing, and the image is then treated as coming from outside.
    const bool inside = !folder.empty() && fs::equivalent(chosen.parent_path(), fs::path(folder), ec);
    if (!inside && !folder.empty()) {
        const std::string target = (fs::path(folder) / name).string();
        // Another image of the same name may already belong to the project.
        if (fs::exists(target) &&
            Message_Dlg("The project folder already has a file named \"" + name + "\".\r\rReplace it with the chosen image?", mtConfirmation,
                        mbYesNo) != mrYes)
            return;
        Copy_File_Atomic(chosen.string(), target, true);
    }
    Ensure_Edit(d);
    Field.SetAsString(name);
    // The calibration of the image belongs to the raster log calibrator.
    Report_Not_Built("The raster log calibrator");
    // The check flag is the program's to set, not the user's.
    if (TField* ok = d.FindField("DataOk")) {
        const bool read_only = ok->ReadOnly();
        ok->SetReadOnly(false);
        ok->SetAsBoolean(false);
        ok->SetReadOnly(read_only);
    }
}

// On a lookup cell this lets the user pick a type by name and writes its key into the record.
// Other cells behave as if their button had been clicked.
void TAbstractDbBob::GridDblClick()
{
    TField* f = Selected_Field();
    if (!f || !fDataSet) return;
    if (!f->Lookup()) {
        GridEditButtonClick();
        return;
    }
    TDataSet* lookup = f->LookupDataSet();
    const TLayerTrackType layer = Table_Track_Type(fTableName);
    if (!lookup || layer == lttUnknown) {
        Report_Not_Built("The lookup-table editor");
        return;
    }
    std::string name = f->AsString();
    if (!Run_Edit_Layer_Type_Table(layer, name)) return;
    if (!lookup->Active()) lookup->Open();
    // The dialog returns a name, but the record holds a key. Locate moves the type table to the
    // row of that name, say "Sand", and the key is read from that row below; a name that is not
    // found changes nothing.
    if (!lookup->Locate(f->LookupResultField(), TVariant(name))) return;
    Ensure_Edit(*fDataSet);
    fDataSet->FieldByName(f->KeyFields()).SetValue(lookup->FieldByName(f->LookupKeyFields()).Value());
}

void TAbstractDbBob::GridCellClick(const QModelIndex& Index)
{
    TField* f = Index.isValid() ? Model->FieldOfColumn(Index.column()) : nullptr;
    if (Cell_Kind(f) != TCell_Kind::Pattern) return;
    // After the click has settled, so that the current cell is the clicked one.
    QTimer::singleShot(0, this, [this] { EditPatternMessage(); });
}

void TAbstractDbBob::EditPatternMessage()
{
    // Checked again because the current cell may have changed between the click and this delayed
    // call.
    if (Cell_Kind(Selected_Field()) == TCell_Kind::Pattern) GridEditButtonClick();
}
