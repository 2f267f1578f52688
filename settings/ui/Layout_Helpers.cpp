/*
 * Binds the toolkit-free geometry of the settings layer to Qt widgets. The fitting and arranging
 * functions read sizes, texts and screens from Qt, hand them on as TRect or plain strings with a
 * text-measuring function, and apply the answer to the widgets. To_TRect and To_QRect are the
 * crossing point between the two rectangle types. No state is kept between calls, and the
 * functions that take a widget do nothing when it is null, except for drawing a check box, which
 * needs only the painter.
 */
#include "settings/ui/Layout_Helpers.h"

#include "settings/Window_Layout.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTableWidget>

// Width and height are passed on rather than right() and bottom(), because QRect counts its last
// pixel there: x 10 with width 100 has right() 109, not 110.
TRect To_TRect(const QRect& r) { return Rect_Of(r.x(), r.y(), r.width(), r.height()); }
QRect To_QRect(const TRect& r) { return QRect(r.Left, r.Top, Rect_Width(r), Rect_Height(r)); }

QRect Desktop_Rect()
{
    QRect d;
    // Uniting with the null rectangle gives the other one unchanged, so the start value adds no
    // point of its own. Screens of 1920 x 1080 at x = -1920 and x = 0 give left -1920 and width
    // 3840.
    for (QScreen* s : QGuiApplication::screens()) d = d.united(s->geometry());
    return d;
}

std::vector<TRect> Work_Areas()
{
    std::vector<TRect> areas;
    for (QScreen* s : QGuiApplication::screens()) areas.push_back(To_TRect(s->availableGeometry()));
    return areas;
}

// The geometry is compared with screen coordinates, so the form has to be a top-level window; a
// child's geometry is relative to its parent.
void Fit_Form_To_Desktop(QWidget* Form)
{
    if (!Form) return;
    Form->setGeometry(To_QRect(Fit_Rect_To_Desktop(To_TRect(Form->geometry()), To_TRect(Desktop_Rect()))));
}

void Enable_Group_Box(QGroupBox* Box, bool Enabled)
{
    if (!Box) return;
    QPalette p = Box->palette();
    p.setColor(QPalette::WindowText, Enabled ? QColor(Qt::black) : Box->palette().color(QPalette::Disabled, QPalette::Text));
    Box->setPalette(p);
    Box->setEnabled(Enabled);
    // Each direct child gets the state explicitly, so enabling the box also enables a child that
    // was disabled for a reason of its own; a caller with such a child must disable it again
    // afterwards.
    for (QWidget* child : Box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setEnabled(Enabled);
}

void Place_Combo_In_Cell(const QRect& Cell, QTableWidget* Grid, QComboBox* Combo)
{
    if (!Grid || !Combo) return;
    // mapTo needs an ancestor of the viewport, which the grid itself is when it has no parent. The
    // combo box must be a child of this same widget, since setGeometry works in its parent's
    // coordinates.
    QWidget* parent = Grid->parentWidget() ? Grid->parentWidget() : Grid;
    Combo->setGeometry(QRect(Grid->viewport()->mapTo(parent, Cell.topLeft()), Cell.size()));
    Combo->show();
}

void Draw_Check_Box_Cell(bool Checked, QWidget* Control, QPainter* Canvas, const QRect& Cell)
{
    if (!Canvas) return;
    QStyleOptionButton option;
    option.rect = Cell;
    option.state = QStyle::State_Enabled | (Checked ? QStyle::State_On : QStyle::State_Off);
    QStyle* style = Control ? Control->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, Canvas, Control);
}

void Set_Control_Redraw(QWidget* Control, bool Suspend)
{
    if (!Control) return;
    // The switch does not count: one resume ends any number of suspends.
    Control->setUpdatesEnabled(!Suspend);
    if (!Suspend) Control->repaint();
}

void Fit_String_Grid_Columns(QTableWidget* Grid)
{
    if (!Grid) return;
    const QFontMetrics fm(Grid->font());
    // Ordered by column, then row. A cell without an item goes in as an empty text, so that
    // positions in the inner list stay equal to row numbers.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(Grid->columnCount()));
    for (int c = 0; c < Grid->columnCount(); ++c)
        for (int r = 0; r < Grid->rowCount(); ++r) {
            const QTableWidgetItem* item = Grid->item(r, c);
            cells[static_cast<std::size_t>(c)].push_back(item ? item->text().toStdString() : std::string());
        }
    const TGrid_Fit fit = Fit_String_Grid(
        cells, [&](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); },
        Grid->horizontalHeader()->defaultSectionSize(), Grid->verticalHeader()->defaultSectionSize(), Grid->width());
    for (int c = 0; c < Grid->columnCount(); ++c) Grid->setColumnWidth(c, fit.Col_Widths[static_cast<std::size_t>(c)]);
    for (const auto& [row, height] : fit.Row_Heights) Grid->setRowHeight(row, height);
}

void Fit_DB_Grid_Columns(QTableView* Grid)
{
    if (!Grid || !Grid->model()) return;
    const QAbstractItemModel* m = Grid->model();
    const QFontMetrics fm(Grid->font());
    std::vector<std::string> titles;
    std::vector<int> widths;
    for (int c = 0; c < m->columnCount(); ++c) {
        titles.push_back(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        widths.push_back(Grid->columnWidth(c));
    }
    // Ordered by record, then column, the other way round from the string grid. Only rows the
    // model reports now are measured.
    std::vector<std::vector<std::string>> values;
    for (int r = 0; r < m->rowCount(); ++r) {
        std::vector<std::string> record;
        for (int c = 0; c < m->columnCount(); ++c) record.push_back(m->index(r, c).data().toString().toStdString());
        values.push_back(std::move(record));
    }
    const std::vector<int> fitted = Fit_DB_Grid(
        titles, values, widths, [&](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)); },
        Grid->width());
    for (int c = 0; c < m->columnCount(); ++c) Grid->setColumnWidth(c, fitted[static_cast<std::size_t>(c)]);
    // The first record becomes current, in the column that was current before, or in column 0 if
    // there was none.
    if (m->rowCount() > 0) Grid->setCurrentIndex(m->index(0, Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0));
}

void Arrange_Two_Forms(QWidget* First, QWidget* Second, bool Side_By_Side)
{
    if (!First || !Second) return;
    // One copy of the screen list serves both the index given to the layout and the index it
    // returns, so the two mean the same screen.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int first_monitor = static_cast<int>(screens.indexOf(First->screen()));
    const TTwo_Forms_Layout l =
        Two_Forms_Layout(static_cast<int>(screens.size()), first_monitor, To_TRect(Desktop_Rect()), Side_By_Side);
    if (l.Split) {
        // Both windows leave the maximised or minimised state first, so that the rectangles set
        // next take effect.
        First->showNormal();
        Second->showNormal();
        First->setGeometry(To_QRect(l.First));
        Second->setGeometry(To_QRect(l.Second));
        return;
    }
    First->showMaximized();
    // A negative monitor index means there is no screen for the second window, which is then
    // minimised behind the maximised first.
    if (l.Second_Monitor < 0) {
        Second->showMinimized();
        return;
    }
    Second->showNormal();
    // Maximising fills the screen a window is on, so the window is moved to its screen before
    // that.
    Second->setGeometry(screens[l.Second_Monitor]->availableGeometry());
    Second->showMaximized();
}
