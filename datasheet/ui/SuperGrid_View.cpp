/*
 * Displays a TSuperGrid in a Qt table and turns Qt's input into calls on the grid. The grid holds
 * the cells, cursor, selection and sizes; the model reads and writes its cells, the delegate draws
 * them, and the headers draw titles, units and row numbers. Changes in the grid come back through
 * the Host calls at the end, which bring the Qt side up to date. A Qt column is the grid column
 * minus 1 and a Qt row the grid row minus FixedRows. While syncing_ is set, cursor moves and
 * section resizes made here are not sent back to the grid.
 */
#include "datasheet/ui/SuperGrid_View.h"

#include "core/File_Paths.h"
#include "core/TypeDefs.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The lowest byte is red, so 0x0000FF is pure red and 0xFF0000 pure blue.
QColor Win_Color(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

const QColor kGridLine(0xC0, 0xC0, 0xC0);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// Gives only the horizontal part; paint adds the vertical centring. Any value other than left or
// centre is drawn to the right.
Qt::Alignment Cell_Alignment(TAlignment a)
{
    switch (a) {
    case taLeftJustify: return Qt::AlignLeft;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignRight;
    }
}

std::string Unit_Text(TVN_Units u) { return u == Units_Undefined ? std::string() : Units_Caption(u); }

// The box is at most 13 pixels and leaves a margin in small cells: a row 10 pixels high gets a box
// of 8. Without a widget the application's style draws it.
void Draw_Check_Box(QPainter* p, const QRect& cell, bool checked, const QWidget* widget)
{
    QStyleOptionButton opt;
    const int size = std::min({13, cell.width() - 2, cell.height() - 2});
    opt.rect = QRect(cell.center().x() - size / 2, cell.center().y() - size / 2, size, size);
    opt.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, p, widget);
}

// Styles not listed here are drawn as a solid line.
Qt::PenStyle Pen_Style(TPenStyle s)
{
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// A title or units cell: white (highlighted when its column is selected), word-wrapped text.
void Draw_Title(QPainter* p, const QRect& r, const QString& text, bool selected, const QPalette& pal)
{
    p->fillRect(r, selected ? pal.color(QPalette::Highlight) : QColor(Qt::white));
    p->setPen(kGridLine);
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::WindowText));
    p->drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, text);
}

}  // namespace

// ---- status strip ----

TSuperGrid_Status_Frame::TSuperGrid_Status_Frame(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    // The label pointer is taken by reference, so each call sets the member that Show_Status later
    // writes to.
    auto pair = [&](const char* caption, QLabel*& value) {
        layout->addWidget(new QLabel(QString::fromUtf8(caption), this));
        value = new QLabel(this);
        value->setMinimumWidth(40);
        layout->addWidget(value);
    };
    pair("Column:", Column);
    pair("Row:", Row);
    pair("Rows:", Rows);
    File_Name = new QLabel(this);
    layout->addWidget(File_Name, 1);
}

// ---- table model ----

TSuperGrid_Table_Model::TSuperGrid_Table_Model(TSuperGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid)
{
}

// A table has no child items, so a valid parent has no rows. The fixed rows are left out because
// the horizontal header draws them.
int TSuperGrid_Table_Model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.RowCount() - grid_.FixedRows();
}

// Grid column 0 holds the row numbers, which the vertical header draws: a ColCount of 5 gives four
// Qt columns for grid columns 1 to 4.
int TSuperGrid_Table_Model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount() - 1;
}

// Display and edit roles give the same stored text, so an editor opens with exactly what the grid
// holds. Colours and alignment are left to the delegate.
QVariant TSuperGrid_Table_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return Q(grid_.Cells(Grid_Col(index), Grid_Row(index)));
}

bool TSuperGrid_Table_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) return false;
    const std::string text = value.toString().toStdString();
    // Unchanged text counts as success but does not mark the sheet as modified, as when an editor
    // is opened and left again.
    if (text == grid_.Cells(Grid_Col(index), Grid_Row(index))) return true;
    grid_.Set_Cell(Grid_Col(index), Grid_Row(index), text);
    grid_.SetModified(true);
    return true;
}

// The first section is grid column 1 with its fixed title "Use"; the other titles come from grid
// row 0.
QVariant TSuperGrid_Table_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section == 0 ? QString("Use") : Q(grid_.Cells(section + 1, 0));
    return QString::number(section + 1);
}

Qt::ItemFlags TSuperGrid_Table_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // An editor is allowed only in single-cell mode and never in grid column 1, the "Use" column.
    if (grid_.Grid_Mode() == rgmSingle && Grid_Col(index) != 1) f |= Qt::ItemIsEditable;
    return f;
}

// ---- cell drawing ----

TSuperGrid_Delegate::TSuperGrid_Delegate(TSuperGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid)
{
}

// Paints background, grid lines and then the content that suits the column type, taking the text
// from the grid and not through the model. The painter is shared with the other cells, so every
// way out has to pass p->restore().
void TSuperGrid_Delegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int c = index.column() + 1;
    const int r = index.row() + grid_.FixedRows();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    const int number = grid_.Row_Number(r);
    p->save();
    p->setFont(option.font);
    p->fillRect(option.rect, selected ? pal.color(QPalette::Highlight)
                                      : Win_Color(number % 2 ? grid_.Odd_Color : grid_.Even_Color));
    p->setPen(kGridLine);
    // Only the right and bottom edges are drawn, so neighbouring cells do not double their lines.
    // Qt's own grid is switched off in the view.
    p->drawLine(option.rect.topRight(), option.rect.bottomRight());
    p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    const QColor font_color = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    const std::string& text = grid_.Cells(c, r);
    const int type = Normal_Column_Type(grid_.ColType[static_cast<std::size_t>(c)]);
    if (type == ctSTATUS) {
        // Any text but "0" shows as checked, an empty cell included, which is why this branch
        // comes before the exit for empty text.
        Draw_Check_Box(p, option.rect, text != "0", option.widget);
        p->restore();
        return;
    }
    if (text.empty()) {
        p->restore();
        return;
    }
    // Keeps the content off the grid lines. A selected cell gives up one more pixel on each side,
    // so the highlight stays visible around a filled colour or pattern.
    QRect rect = option.rect.adjusted(0, 0, -1, -1);
    if (selected) rect.adjust(1, 1, -1, -1);
    switch (type) {
    case ctCOLOR: {
        int value = Text_To_Int_Def(text, 0);
        // A negative value is drawn as 0, which is black.
        if (value < 0) value = 0;
        p->fillRect(rect.adjusted(1, 1, -1, -1), Win_Color(value));
        break;
    }
    case ctLINE: {
        LType line;
        line.SetLine(text);
        QPen pen(Win_Color(line.Color));
        pen.setWidth(std::max(1, line.Width));
        pen.setStyle(Pen_Style(line.Style));
        p->setPen(pen);
        p->drawLine(rect.left() + 2, rect.center().y(), rect.right() - 2, rect.center().y());
        break;
    }
    case ctPATTERN: {
        // The pattern library draws the fill itself; until it is there the cell shows the
        // pattern's background and its number.
        Pattern_Rec pattern;
        pattern.SetPattern(text);
        p->fillRect(rect, Win_Color(pattern.Background));
        p->setPen(Win_Color(pattern.Foreground));
        p->drawText(rect, Qt::AlignCenter, QString::number(pattern.Number));
        break;
    }
    case ctRASTERSYM: {
        if (Raster_Symbol_Folder.empty()) break;
        char name[32];
        // The number is padded to at least four digits, so 7 looks for "0007.bmp". The buffer has
        // room for any int with its sign and the extension.
        std::snprintf(name, sizeof name, "%.4d.bmp", Text_To_Int_Def(text, 0));
        const QString file = Q(Include_Trailing_Separator(Raster_Symbol_Folder) + name);
        if (QFileInfo::exists(file)) {
            const QPixmap pm(file);
            // A missing or unreadable picture leaves only the cell's background.
            if (!pm.isNull()) {
                // Fits the picture into the cell without distortion and centres it: 64 by 64
                // pixels in an area of 80 by 20 become 20 by 20.
                const QPixmap scaled = pm.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p->drawPixmap(rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2), scaled);
            }
        }
        break;
    }
    case ctSYMBOL: {
        // Vector symbols come from the symbol library; until it is there the cell shows the
        // symbol's number in its colour.
        const Symbol_Rec symbol = Parse_Symbol_Rec(text);
        p->setPen(Win_Color(symbol.Color));
        p->drawText(rect, Qt::AlignCenter, QString::number(symbol.Number));
        break;
    }
    default: {
        // Text in a disabled row is silver even when the cell is selected.
        p->setPen(grid_.RowEnabled(r) ? font_color : kSilver);
        const QRect inner = rect.adjusted(grid_.Cell_Margin, 0, -grid_.Cell_Margin, 0);
        p->drawText(inner,
                    Cell_Alignment(grid_.ColAlign[static_cast<std::size_t>(c)]) | Qt::AlignVCenter |
                        Qt::TextExpandTabs,
                    Q(text));
        break;
    }
    }
    p->restore();
}

// Remembers the editor that Qt creates, because the view needs it later to preset its text, to
// close it on Escape or to close it when editing is no longer allowed.
QWidget* TSuperGrid_Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    Current_Editor = editor;
    return editor;
}

// A left click in a status cell toggles the row when the button is released inside the cell, and
// the event ends there. Other events go on to Qt.
bool TSuperGrid_Delegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    const int c = index.column() + 1;
    if (event->type() == QEvent::MouseButtonRelease &&
        Normal_Column_Type(grid_.ColType[static_cast<std::size_t>(c)]) == ctSTATUS &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        grid_.User_Toggle_Row(index.row() + grid_.FixedRows());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---- headers ----

TSuperGrid_Header::TSuperGrid_Header(TSuperGrid& grid, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), grid_(grid)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

// The vertical header shows the grid's row numbers. The horizontal one draws two grid rows in a
// single section, the title on top and, when there is a units row, the units below it.
void TSuperGrid_Header::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    p->save();
    const QPalette& pal = palette();
    if (orientation() == Qt::Vertical) {
        const int r = logicalIndex + grid_.FixedRows();
        p->fillRect(rect, Qt::white);
        p->setPen(kGridLine);
        p->drawRect(rect.adjusted(0, 0, -1, -1));
        p->setPen(pal.color(QPalette::WindowText));
        p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                    QString::number(grid_.Row_Number(r)) + ' ');
        p->restore();
        return;
    }
    const int c = logicalIndex + 1;
    const bool selected = selectionModel() && selectionModel()->isColumnSelected(logicalIndex, QModelIndex());
    // A Units_Row of 0 or less means that there is no units row, and the title then takes the full
    // height.
    const int units_height = grid_.Units_Row > 0 ? grid_.RowHeights(grid_.Units_Row) : 0;
    const QRect title(rect.left(), rect.top(), rect.width(), rect.height() - units_height);
    if (c == 1) {
        Draw_Title(p, title, "Use", false, pal);
    } else {
        // Drawing a title gives an empty one its column's number, which then belongs to the sheet.
        if (grid_.Cells(c, 0).empty()) const_cast<TSuperGrid&>(grid_).Set_Cell(c, 0, std::to_string(c - 1));
        // The title is read again because the line above may just have filled it; an untitled grid
        // column 4 then shows "3".
        Draw_Title(p, title, Q(grid_.Cells(c, 0)), selected, pal);
    }
    if (units_height > 0) {
        const QRect units(rect.left(), title.bottom() + 1, rect.width(), units_height);
        if (c == 1)
            Draw_Title(p, units, QString(), false, pal);
        else
            Draw_Title(p, units, Q(Unit_Text(grid_.ColUnit[static_cast<std::size_t>(c)])), selected, pal);
    }
    p->restore();
}

// Sections take their size from the grid. A column header is as high as its title, wrapped to the
// column's width, plus the units row, so narrowing a column can make the header higher.
QSize TSuperGrid_Header::sectionSizeFromContents(int logicalIndex) const
{
    if (orientation() == Qt::Vertical) return QSize(grid_.ColWidths(0), grid_.RowHeights(logicalIndex + grid_.FixedRows()));
    const int c = logicalIndex + 1;
    const int w = grid_.ColWidths(c);
    int title_h = grid_.RowHeights(0);
    const QString title = c == 1 ? QString("Use") : Q(grid_.Cells(c, 0));
    if (!title.isEmpty()) {
        // Measures the wrapped text with 4 pixels less width, matching the 2 pixels that
        // Draw_Title leaves at each side. The large height lets the text wrap freely, and max
        // keeps the width positive in very narrow columns.
        const QRect needed = fontMetrics().boundingRect(QRect(0, 0, std::max(w - 4, 1), 100000),
                                                        Qt::AlignCenter | Qt::TextWordWrap, title);
        // A title taller than its row makes the row grow.
        title_h = std::max(title_h, needed.height() + 4);
    }
    const int units_h = grid_.Units_Row > 0 ? grid_.RowHeights(grid_.Units_Row) : 0;
    return QSize(w, title_h + units_h);
}

// ---- view ----

TSuperGrid_View::TSuperGrid_View(TSuperGrid& grid, QWidget* parent, TSuperGrid_Status_Frame* status_frame)
    : QTableView(parent), grid_(grid), status_(status_frame)
{
    model_ = new TSuperGrid_Table_Model(grid_, this);
    delegate_ = new TSuperGrid_Delegate(grid_, this);
    // Both headers are replaced before the settings and connections further down, which apply to
    // whichever headers are installed at that moment.
    setHorizontalHeader(new TSuperGrid_Header(grid_, Qt::Horizontal, this));
    setVerticalHeader(new TSuperGrid_Header(grid_, Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(delegate_);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(true);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(5);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setMinimumSectionSize(4);
    // The button in the top left corner is found by its type, since QTableView has no accessor for
    // it. eventFilter then paints it to match the headers.
    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);

    // The font decides the default row height: 1.5 times its pixel height at 96 dots per inch.
    const int px = QFontInfo(font()).pixelSize();
    const int ppi = std::max(logicalDpiY(), 1);
    // Adding half of ppi rounds to the nearest pixel. At 96 dots per inch a 15-pixel font gives
    // 22.5, rounded to 23; at 120 a 20-pixel font gives 32. ppi is kept at 1 or more above, so the
    // division cannot fail.
    grid_.Set_Default_Row_Height(ppi == 96 ? (px * 144 + ppi / 2) / ppi : (px * 192 + ppi / 2) / ppi);

    // A column dragged by the user is stored in the grid. syncing_ is set meanwhile, so resizes
    // that this may trigger in the header are not stored a second time.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (!syncing_ && grid_.ColWidths(logical + 1) != size) {
            syncing_ = true;
            grid_.Set_Col_Width(logical + 1, size);
            syncing_ = false;
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (!syncing_) {
            syncing_ = true;
            grid_.Set_Row_Height(logical + grid_.FixedRows(), size);
            // Records the heights now on show, which Row_Heights_Changed later compares with the
            // grid's to find rows that lost theirs.
            applied_heights_ = grid_.Custom_Row_Heights();
            syncing_ = false;
        }
    });

    // A click on a title is passed on as grid row 0 and a click on a row number as grid column 0,
    // the places these cells have in the grid.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { grid_.Mouse_Up(logical + 1, 0, false); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { grid_.Mouse_Up(0, logical + grid_.FixedRows(), false); });

    // From here on the grid can call back into this view, so the model, delegate and headers have
    // to be in place. The calls below then bring the new view up to the grid's present state.
    grid_.Host = this;
    Apply_Widths();
    Row_Heights_Changed();
    Apply_Grid_Mode();
    Sync_Cursor();
    grid_.Update_Caption(grid_.File_Name);
    grid_.Update_Status(true, true, true);
}

TSuperGrid_View::~TSuperGrid_View()
{
    // Cleared only while it still points here, because another view may have become the grid's
    // host in the meantime.
    if (grid_.Host == this) grid_.Host = nullptr;
}

// Copies the column widths from the grid to the headers. syncing_ keeps the resulting
// sectionResized signals from being taken for a user's drag.
void TSuperGrid_View::Apply_Widths()
{
    syncing_ = true;
    for (int c = 1; c < grid_.ColCount(); ++c)
        if (horizontalHeader()->sectionSize(c - 1) != grid_.ColWidths(c)) horizontalHeader()->resizeSection(c - 1, grid_.ColWidths(c));
    // The width of grid column 0 is the width of the whole vertical header.
    verticalHeader()->setFixedWidth(grid_.ColWidths(0));
    syncing_ = false;
    // The last section is ColCount minus 2: five grid columns have sections 0 to 3. Titles may
    // wrap differently at the new widths, so the header's height is worked out again afterwards.
    model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, grid_.ColCount() - 2));
    horizontalHeader()->updateGeometry();
    updateGeometries();
}

// Switches the view between two states. In single-cell mode outside column 1, one cell is selected
// and keys or a double click may start an editor; otherwise a block can be selected and no trigger
// opens one. The cursor's column matters, so this has to run after cursor moves as well as after
// mode changes.
void TSuperGrid_View::Apply_Grid_Mode()
{
    const bool editing = grid_.Grid_Mode() == rgmSingle && grid_.Col() != 1;
    if (!editing) {
        // An editor still open belongs to the state being left. NoHint closes it without moving on
        // to another cell.
        if (state() == QAbstractItemView::EditingState && delegate_->Current_Editor)
            closeEditor(delegate_->Current_Editor, QAbstractItemDelegate::NoHint);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
        const QModelIndex cur = currentIndex();
        // Changing the selection mode does not shrink a block that is already selected, so the
        // selection is reduced to the current cell here.
        if (cur.isValid() && selectionModel()) selectionModel()->select(cur, QItemSelectionModel::ClearAndSelect);
    }
}

// Moves Qt's current cell to the grid's cursor. Stopping when it is already there also ends the
// circle in which currentChanged moves the grid's cursor and the grid reports that move back. An
// index outside the model, as in a sheet without data rows, is ignored.
void TSuperGrid_View::Sync_Cursor()
{
    const QModelIndex target = model_->index(grid_.Row() - grid_.FixedRows(), grid_.Col() - 1);
    if (!target.isValid() || target == currentIndex()) return;
    syncing_ = true;
    setCurrentIndex(target);
    syncing_ = false;
    scrollTo(target);
}

void TSuperGrid_View::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A move made by Sync_Cursor came from the grid and must not be sent back to it.
    if (syncing_ || !current.isValid()) return;
    grid_.Move_Cursor(current.column() + 1, current.row() + grid_.FixedRows());
    Apply_Grid_Mode();
}

// Hands the selected block to the grid as left, top, right and bottom. With two fixed rows, Qt
// rows 0 to 3 and columns 1 to 2 become {2, 2, 3, 5}. The first range is enough, because the
// selection modes set in Apply_Grid_Mode allow only one contiguous block.
void TSuperGrid_View::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (!selectionModel()) return;
    const QItemSelection sel = selectionModel()->selection();
    if (!sel.isEmpty()) {
        const QItemSelectionRange& range = sel.first();
        grid_.Set_Selection({range.left() + 1, range.top() + grid_.FixedRows(), range.right() + 1,
                             range.bottom() + grid_.FixedRows()});
    }
    // Titles of fully selected columns are highlighted, so the header has to be redrawn with the
    // selection.
    horizontalHeader()->viewport()->update();
}

// Paints the corner button as "Row#" above an empty units cell, in line with the column headers
// beside it. Returning true keeps the button from painting itself over this.
bool TSuperGrid_View::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (auto* corner = qobject_cast<QAbstractButton*>(watched)) {
            QPainter p(corner);
            const QRect r = corner->rect();
            const int units_h = grid_.Units_Row > 0 ? grid_.RowHeights(grid_.Units_Row) : 0;
            Draw_Title(&p, QRect(r.left(), r.top(), r.width(), r.height() - units_h), "Row#", false, palette());
            if (units_h > 0) Draw_Title(&p, QRect(r.left(), r.bottom() - units_h + 1, r.width(), units_h), QString(), false, palette());
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// ---- keys and mouse ----

bool TSuperGrid_View::Editor_Open() const { return state() == QAbstractItemView::EditingState; }

// Also null when the open editor is some other kind of widget.
QLineEdit* TSuperGrid_View::Open_Line_Editor() const
{
    return Editor_Open() ? qobject_cast<QLineEdit*>(delegate_->Current_Editor.data()) : nullptr;
}

// Carries the grid's selection over to Qt, the opposite way to selectionChanged. Parts in the
// fixed rows or in column 0 have no Qt cell and are moved to the first one: with one fixed row, a
// Top of 0 becomes Qt row 0 and not -1.
void TSuperGrid_View::Show_Selection()
{
    const TGridRect s = grid_.Selection();
    const int fr = grid_.FixedRows();
    const QModelIndex tl = model_->index(std::max(s.Top - fr, 0), std::max(s.Left - 1, 0));
    const QModelIndex br = model_->index(std::max(s.Bottom - fr, 0), std::max(s.Right - 1, 0));
    if (!tl.isValid() || !br.isValid() || !selectionModel()) return;
    syncing_ = true;
    selectionModel()->select(QItemSelection(tl, br), QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

// Opens the editor on the current cell. Empty text keeps the cell's contents for editing; other
// text is the key just typed and replaces them.
void TSuperGrid_View::Open_Editor(const QString& text)
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    Apply_Grid_Mode();
    edit(cur);
    if (text.isEmpty()) return;
    if (auto* line = qobject_cast<QLineEdit*>(delegate_->Current_Editor.data())) {
        // Nothing may stay selected, or the next key would overwrite the first character. setText
        // also clears the line's modified flag, so it is set again to count as the user's input.
        line->setText(text);
        line->deselect();
        line->setModified(true);
    }
}

// Keys are offered in a fixed order: Delete and Escape first, then the grid's Key_Down_Before,
// then the keys with a code, then typed characters, and what is left goes to Qt. While an editor
// is open, Delete is not used for clearing the block.
void TSuperGrid_View::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier, ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    const int key = event->key();
    if (key == Qt::Key_Delete && !Editor_Open()) {
        grid_.Delete_Block();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && Editor_Open()) {
        if (delegate_->Current_Editor) closeEditor(delegate_->Current_Editor, QAbstractItemDelegate::RevertModelCache);
        // Closing the editor discards only its own text; the cell is then put back to the value
        // kept in Original_Value.
        grid_.Set_Cell(grid_.Col(), grid_.Row(), grid_.Original_Value);
        event->accept();
        return;
    }
    // Only F2 and Escape have a code; for all other keys the grid receives 0 along with the
    // modifiers.
    const char code = key == Qt::Key_F2 ? 'F' : key == Qt::Key_Escape ? 'E' : 0;
    if (grid_.Key_Down_Before(code, shift, ctrl, alt)) {
        event->accept();
        return;
    }
    if (code) {
        if (grid_.Key_Down_After(code, Editor_Open()) == TSuperGrid::eaOpen_Editor) Open_Editor(QString());
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool navigation = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
                            key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    // A key that produces text starts editing when no editor is open. Combinations with Ctrl or
    // Alt, navigation keys and Tab go on to Qt, which moves the cursor.
    if (!Editor_Open() && !ctrl && !alt && !navigation && !text.isEmpty() && key != Qt::Key_Tab) {
        const std::string typed = key == Qt::Key_Return || key == Qt::Key_Enter ? std::string("\r") : text.toStdString();
        // Enter is passed as "\r", and if the grid then asks for an editor it opens on the
        // existing contents; a typed "a" opens it with "a" as the new text.
        if (grid_.Key_Press(typed, false) == TSuperGrid::eaOpen_Editor)
            Open_Editor(typed == "\r" ? QString() : text);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TSuperGrid_View::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton) return QTableView::mouseDoubleClickEvent(event);
    // Moves the cursor first, so that the grid handles the double click for the cell under the
    // mouse. The event is not passed to Qt afterwards, which leaves it to the grid whether an
    // editor opens.
    if (index != currentIndex()) setCurrentIndex(index);
    if (grid_.Mouse_Double_Click() == TSuperGrid::eaOpen_Editor) Open_Editor(QString());
    event->accept();
}

void TSuperGrid_View::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        grid_.Mouse_Move(model_->Grid_Col(index), model_->Grid_Row(index), event->buttons() & Qt::LeftButton);
    QTableView::mouseMoveEvent(event);
}

// ---- ISuperGrid_Host ----

void TSuperGrid_View::Begin_Reset() { model_->Begin_Reset(); }

// The model has to finish its reset first, because the sizes and the cursor set here refer to the
// new rows and columns. The record of applied heights is dropped, since its row numbers belong to
// the old contents.
void TSuperGrid_View::End_Reset()
{
    model_->End_Reset();
    Apply_Widths();
    applied_heights_.clear();
    Row_Heights_Changed();
    Sync_Cursor();
}

// Qt requires this call before the rows are really added and End_Insert_Rows after it. With two
// fixed rows, grid rows 5 to 6 are announced as Qt rows 3 to 4.
void TSuperGrid_View::Begin_Insert_Rows(int first, int last)
{
    model_->Begin_Insert_Rows(first - grid_.FixedRows(), last - grid_.FixedRows());
}

void TSuperGrid_View::End_Insert_Rows() { model_->End_Insert_Rows(); }

void TSuperGrid_View::Begin_Remove_Rows(int first, int last)
{
    model_->Begin_Remove_Rows(first - grid_.FixedRows(), last - grid_.FixedRows());
}

void TSuperGrid_View::End_Remove_Rows() { model_->End_Remove_Rows(); }

void TSuperGrid_View::Begin_Insert_Cols(int first, int last) { model_->Begin_Insert_Cols(first - 1, last - 1); }

// Columns behind the new ones have moved, so the widths are copied again from the grid;
// End_Remove_Cols does so for the same reason.
void TSuperGrid_View::End_Insert_Cols()
{
    model_->End_Insert_Cols();
    Apply_Widths();
}

void TSuperGrid_View::Begin_Remove_Cols(int first, int last) { model_->Begin_Remove_Cols(first - 1, last - 1); }

void TSuperGrid_View::End_Remove_Cols()
{
    model_->End_Remove_Cols();
    Apply_Widths();
}

// A changed rectangle can cover titles and data at once and is then reported in two parts. With
// two fixed rows, columns 0 to 3 and rows 0 to 4 give header sections 0 to 2 and data rows 0 to 2
// in Qt columns 0 to 2.
void TSuperGrid_View::Cells_Changed(int left, int top, int right, int bottom)
{
    const int fr = grid_.FixedRows();
    if (top < fr) model_->headerDataChanged(Qt::Horizontal, std::max(left, 1) - 1, std::max(right, 1) - 1);
    if (bottom >= fr)
        emit model_->dataChanged(model_->index(std::max(top, fr) - fr, std::max(left, 1) - 1),
                                 model_->index(bottom - fr, std::max(right, 1) - 1));
}

void TSuperGrid_View::Columns_Changed() { Apply_Widths(); }

// Rows that had their own height before and have none now go back to the default, then the grid's
// present heights are set. Without syncing_ the header's signals would store these sizes in the
// grid as if the user had dragged them.
void TSuperGrid_View::Row_Heights_Changed()
{
    syncing_ = true;
    verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
    const std::map<int, int>& wanted = grid_.Custom_Row_Heights();
    const int fr = grid_.FixedRows();
    for (const auto& [r, h] : applied_heights_)
        if (r >= fr && !wanted.count(r) && r - fr < model_->rowCount()) verticalHeader()->resizeSection(r - fr, grid_.DefaultRowHeight());
    // Heights of fixed rows and of rows beyond the last one have no section here and are skipped.
    for (const auto& [r, h] : wanted)
        if (r >= fr && r - fr < model_->rowCount()) verticalHeader()->resizeSection(r - fr, h);
    applied_heights_ = wanted;
    syncing_ = false;
    horizontalHeader()->updateGeometry();
    updateGeometries();
}

// The cells and both headers are separate widgets, so each is updated. The requests are only
// queued, and several in a row are painted once.
void TSuperGrid_View::Repaint()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

// The order matters: Apply_Grid_Mode selects Qt's current cell, which Sync_Cursor has to move
// first.
void TSuperGrid_View::Cursor_Changed()
{
    Sync_Cursor();
    Apply_Grid_Mode();
}

void TSuperGrid_View::Grid_Mode_Changed() { Apply_Grid_Mode(); }

// An argument without a value leaves its label as it is.
void TSuperGrid_View::Show_Status(std::optional<int> column, std::optional<int> row, std::optional<int> rows)
{
    if (!status_) return;
    if (column) status_->Column->setText(QString::number(*column));
    if (row) status_->Row->setText(QString::number(*row));
    if (rows) status_->Rows->setText(QString::number(*rows));
}

// The caption goes to the nearest dock window around the view, if there is one, and is kept in
// caption_ in either case.
void TSuperGrid_View::Caption_Changed(const std::string& caption, const std::string& file_label)
{
    caption_ = caption;
    if (status_) status_->File_Name->setText(Q(file_label));
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* dock = qobject_cast<QDockWidget*>(w)) {
            dock->setWindowTitle(Q(caption));
            break;
        }
    }
}

// The view is not hidden: only its painting is suspended, and Qt repaints it when updates are
// switched on again.
void TSuperGrid_View::Set_Grid_Visible(bool visible) { setUpdatesEnabled(visible); }

int TSuperGrid_View::Text_Width(const std::string& text) const { return fontMetrics().horizontalAdvance(Q(text)); }

// Finds the title of the tab that holds this view. A QTabWidget keeps its pages in an inner
// QStackedWidget, so the stack's parent is the tab widget, and page, which follows one step behind
// w, is the page to look up. The innermost tab wins; outside any tab the text is empty.
std::string TSuperGrid_View::Page_Caption() const
{
    const QWidget* page = this;
    for (const QWidget* w = parentWidget(); w; page = w, w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(w)) {
            if (auto* tabs = qobject_cast<const QTabWidget*>(w->parentWidget())) {
                const int i = tabs->indexOf(const_cast<QWidget*>(page));
                if (i >= 0) return tabs->tabText(i).toStdString();
            }
        }
    }
    return std::string();
}

// Does nothing for a hidden or disabled view, so a view in the background does not claim the
// keyboard later when it is shown.
void TSuperGrid_View::Take_Focus()
{
    if (isVisible() && isEnabled() && !hasFocus()) setFocus();
}
