/*
 * Places items in rows that break at the right edge. One routine, Arrange, both measures and
 * places, so the height promised for a width matches the rows later set: heightForWidth runs it
 * dry, setGeometry lets it move the items. The layout owns what addItem gives it; takeAt hands an
 * item back to the caller, and the destructor deletes those that are left.
 */
#include "platform/ui/Flow_Layout.h"

#include <QWidget>

#include <algorithm>

TFlow_Layout::TFlow_Layout(QWidget* Parent, int Spacing) : QLayout(Parent), fSpacing(Spacing) {}

TFlow_Layout::~TFlow_Layout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlow_Layout::addItem(QLayoutItem* Item) { fItems.append(Item); }

QLayoutItem* TFlow_Layout::itemAt(int Index) const { return Index >= 0 && Index < fItems.size() ? fItems.at(Index) : nullptr; }

QLayoutItem* TFlow_Layout::takeAt(int Index) { return Index >= 0 && Index < fItems.size() ? fItems.takeAt(Index) : nullptr; }

int TFlow_Layout::heightForWidth(int Width) const { return Arrange(QRect(0, 0, Width, 0), false); }

QSize TFlow_Layout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : fItems)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlow_Layout::sizeHint() const
{
    // One row when there is room for it.
    int width = 0, height = 0;
    for (const QLayoutItem* item : fItems) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        width += (width > 0 ? fSpacing : 0) + s.width();
        height = std::max(height, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void TFlow_Layout::setGeometry(const QRect& Rect)
{
    QLayout::setGeometry(Rect);
    Arrange(Rect, true);
}

int TFlow_Layout::Arrange(const QRect& Rect, bool Apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = Rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x(), y = area.y(), rowHeight = 0;
    // The items of the current row, centred on its height once it is complete.
    QList<QPair<QLayoutItem*, QPoint>> row;
    // rowHeight is captured by reference and must still be that of the finished row, so this runs
    // before it is reset. An item 20 high in a row 30 high drops by 5.
    const auto place_row = [&] {
        if (Apply)
            for (const auto& [item, at] : row) {
                const QSize s = item->sizeHint();
                item->setGeometry(QRect(QPoint(at.x(), at.y() + (rowHeight - s.height()) / 2), s));
            }
        row.clear();
    };
    for (QLayoutItem* item : fItems) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        // The first item of a row stays even when it is too wide, so no empty row arises. right()
        // is the last pixel inside, hence the + 1: in a width of 100 with spacing 6, items of 50
        // and 44 share a row, 50 and 45 do not.
        if (x > area.x() && x + s.width() > area.right() + 1) {
            place_row();
            x = area.x();
            y += rowHeight + fSpacing;
            rowHeight = 0;
        }
        row.append({item, QPoint(x, y)});
        x += s.width() + fSpacing;
        rowHeight = std::max(rowHeight, s.height());
    }
    place_row();
    return y + rowHeight - Rect.y() + m.bottom();
}
