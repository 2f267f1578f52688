#pragma once
// A layout that places its widgets in rows, left to right, and starts a new row when the next
// one would pass the right edge: a bar of many controls stays usable in a narrow window and
// never asks for more width than its widest control. Its height follows its width. Hidden
// widgets take no place. Main thread.

#include <QLayout>
#include <QList>

class TFlow_Layout : public QLayout {
public:
    explicit TFlow_Layout(QWidget* Parent = nullptr, int Spacing = 6);
    ~TFlow_Layout() override;

    void addItem(QLayoutItem* Item) override;
    int count() const override { return static_cast<int>(fItems.size()); }
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& Rect) override;

private:
    // Lays the items out in Rect (only measuring unless Apply); answers the height used.
    int Arrange(const QRect& Rect, bool Apply) const;
    QList<QLayoutItem*> fItems;
    int fSpacing;
};
