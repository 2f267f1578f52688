/*
 * Shows a scaled part of another widget in a small movable window. Position, size, scroll offset
 * and fMag determine the source area through Source_Rect, and paintEvent renders that area and
 * stretches it over the whole window. Dragging, resizing and the context menu therefore only
 * change one of these values and cause a repaint.
 */
#include "settings/ui/Magnifier_Form.h"

#include "settings/Wizard_Header_Texts.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>

TMagFrm::TMagFrm(QWidget* Parent, QWidget* Source, QWidget* Container)
    : QWidget(Parent), fContainer(Container), fSource(Source)
{
    setObjectName("MagFrm");
    setFont(QFont("Segoe UI"));
    resize(300, 300);
    setCursor(Qt::SizeAllCursor);
    fGrip = new QSizeGrip(this);
    fGrip->setObjectName("SizeGrip");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto* group = new QActionGroup(this);
    // Makes one checkable entry in the exclusive group; mag is captured by value, so each entry
    // keeps its own factor.
    auto item = [&](const char* caption, double mag) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, mag] { Set_Magnification(mag); });
        return a;
    };
    MagHalfMnu = item("0.5X", 0.5);
    Mag2Mnu = item("2X", 2);
    Mag3Mnu = item("3X", 3);
    Mag4Mnu = item("4X", 4);
    // Agrees with the initial fMag of 2. setChecked does not emit triggered, so Set_Magnification
    // is not run here.
    Mag2Mnu->setChecked(true);
    raise();
}

void TMagFrm::Set_Magnification(double Mag)
{
    fMag = Mag;
    // The entry is found by its caption, so the captions made in the constructor must keep this
    // form: 3 becomes "3X".
    for (QAction* a : {MagHalfMnu, Mag2Mnu, Mag3Mnu, Mag4Mnu})
        a->setChecked(a->text() == (Mag == 0.5 ? QString("0.5X") : QString::number(Mag) + "X"));
    update();
}

QRect TMagFrm::Source_Rect() const
{
    int sx = 0, sy = 0;
    // With a null container, or one that is not a scroll area, the offsets stay 0.
    if (auto* scroll = qobject_cast<QScrollArea*>(fContainer)) {
        sx = scroll->horizontalScrollBar()->value();
        sy = scroll->verticalScrollBar()->value();
    }
    const TRect r = Magnifier_Source_Rect(x(), y(), width(), height(), sx, sy, fMag);
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void TMagFrm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!fSource) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const QRect area = Source_Rect();
    // The picture has the size of the source area; stretching it to the window makes the
    // magnification, as when 150 x 150 pixels fill 300 x 300.
    QImage picture(area.size(), QImage::Format_RGB888);
    picture.fill(Qt::white);
    {
        QPainter into(&picture);
        const QPixmap grabbed = fSource->grab(area.intersected(fSource->rect()));
        // Only the part inside the source is grabbed and then put back at its place. If the area
        // begins at x = -20, the grab begins at 0 and is drawn at 20, leaving a white strip of 20
        // pixels.
        const QPoint at = area.intersected(fSource->rect()).topLeft() - area.topLeft();
        into.drawPixmap(at, grabbed);
    }
    picture.setDotsPerMeterX(static_cast<int>(logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(static_cast<int>(logicalDpiY() / 0.0254));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture);
}

void TMagFrm::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    fMoving = true;
    fPress = e->position().toPoint();
}

void TMagFrm::mouseMoveEvent(QMouseEvent* e)
{
    if (!fMoving) return;
    // Keeps the pressed point under the pointer: pressed at (40, 40) and now at (55, 42), the
    // window moves by (15, 2). The contents depend on the position, hence the immediate repaint.
    move(mapToParent(e->position().toPoint() - fPress));
    if (isVisible()) repaint();
}

void TMagFrm::mouseReleaseEvent(QMouseEvent*) { fMoving = false; }

void TMagFrm::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

void TMagFrm::resizeEvent(QResizeEvent*)
{
    fGrip->move(width() - fGrip->sizeHint().width(), height() - fGrip->sizeHint().height());
}

void TMagFrm::closeEvent(QCloseEvent* e)
{
    e->accept();
    // The window is deleted once control is back in the event loop, so a pointer kept from
    // CreateMagFrm must not be used after closing.
    deleteLater();
}

TMagFrm* CreateMagFrm(QWidget* Parent, QWidget* Source, QWidget* Container)
{
    auto* m = new TMagFrm(Parent, Source, Container);
    // A child made after its parent was shown stays hidden until it is shown itself.
    m->show();
    m->raise();
    return m;
}
