/*
 * Draws left-hand tabs with horizontal captions and turns presses on their images into choices.
 * TSide_Tab_Bar sets the tab sizes, paints the tabs and reports left presses through OnMouseDown
 * after the page change. The owner's handler can pass that point to Select_Radio_Tab_At or
 * Toggle_Tab_Check_At, which test it with Tab_Image_Hit and swap the tab icons. The chosen or
 * ticked value lives in the caller's variable; the tabs only display it.
 */
#include "settings/ui/Option_Tabs.h"

#include "platform/Captions.h"
#include "settings/ui/Icon_Module.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace {

// Shared by the size hint, the painting and the hit test, which must agree: 4 pixels, a 16-pixel
// icon and 4 pixels more.
constexpr int Image_Width = 24;

QIcon Tab_Icon(int Index) { return QIcon(IconList().Bitmap(Index)); }

// Used for both measuring and drawing, so that the width reserved belongs to the text shown.
QString Shown_Text(const QTabBar* Bar, int Index)
{
    return QString::fromStdString(Strip_Accelerators(Bar->tabText(Index).toStdString()));
}

} // namespace

TSide_Tab_Bar::TSide_Tab_Bar(QWidget* Parent) : QTabBar(Parent)
{
    setShape(QTabBar::RoundedWest);
    setExpanding(false);
    setUsesScrollButtons(true);
    setIconSize(QSize(16, 16));
}

void TSide_Tab_Bar::Set_Tab_Height(int Height)
{
    if (Height == fTab_Height) return;
    fTab_Height = Height;
    // The bar lays its tabs out again from the new hints.
    setIconSize(iconSize());
    updateGeometry();
    update();
}

QRect TSide_Tab_Bar::Tab_Image_Rect(int Index) const
{
    const QRect r = tabRect(Index);
    return QRect(r.left(), r.top(), Image_Width, r.height());
}

QSize TSide_Tab_Bar::tabSizeHint(int Index) const
{
    // Captions are written for buttons ("&&" for "&"); the owner-drawn tab shows them as they read.
    const int text = fontMetrics().horizontalAdvance(Shown_Text(this, Index));
    // A caption of 100 pixels gives a tab 140 wide and, by default, 28 high.
    return QSize(text + Image_Width + 16, fTab_Height);
}

void TSide_Tab_Bar::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        // The style draws only the tab's shape; its own label would be turned sideways on a west
        // bar, so icon and caption are drawn here.
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        const QRect r = tabRect(i);
        const QIcon icon = tabIcon(i);
        if (!icon.isNull()) {
            const QRect image = Tab_Image_Rect(i);
            // Centres the 16-pixel icon: in a tab 28 high at y = 0 the centre is 13, so the icon
            // covers 6 to 21.
            icon.paint(&p, QRect(image.left() + 4, image.center().y() - 7, 16, 16));
        }
        QRect text = r.adjusted(icon.isNull() ? 6 : Image_Width + 2, 0, -4, 0);
        p.setPen(i == currentIndex() ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, Shown_Text(this, i));
    }
}

void TSide_Tab_Bar::mousePressEvent(QMouseEvent* Event)
{
    // The base class goes first, so the handler already sees the new current tab.
    QTabBar::mousePressEvent(Event);
    if (OnMouseDown && Event->button() == Qt::LeftButton) OnMouseDown(Event->position().toPoint());
}

TSide_Page_Control::TSide_Page_Control(QWidget* Parent) : QTabWidget(Parent), fBar(new TSide_Tab_Bar)
{
    // The page control takes ownership of the bar, which Qt requires to be set before any tab is
    // added.
    setTabBar(fBar);
    setTabPosition(QTabWidget::West);
}

void TSide_Page_Control::Set_Style(TTab_Style Style)
{
    fStyle = Style;
    // Both button styles use document mode, which drops the frame around the pages; they differ
    // only in the stored value.
    setDocumentMode(Style != etsTabs);
}

void Style_Page_Control(TSide_Page_Control* Control)
{
    Control->setAutoFillBackground(true);
    QPalette pal = Control->Side_Bar()->palette();
    pal.setColor(QPalette::Button, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    Control->Side_Bar()->setPalette(pal);
}

void Set_Tab_Radio(QTabWidget* Control, int Index, bool Selected)
{
    Control->setTabIcon(Index, Tab_Icon(Selected ? TIconModule::Tab_Radio_Selected : TIconModule::Tab_Radio_Unselected));
}

void Set_Tab_Check(QTabWidget* Control, int Index, bool Checked)
{
    Control->setTabIcon(Index, Tab_Icon(Checked ? TIconModule::Tab_Check_Checked : TIconModule::Tab_Check_Unchecked));
}

bool Tab_Image_Hit(const TSide_Tab_Bar* Bar, int Index, const QPoint& Pos)
{
    // The range is tested first, so an index of -1 for a point on no tab is simply a miss.
    return Index >= 0 && Index < Bar->count() && Bar->isTabVisible(Index) && Bar->Tab_Image_Rect(Index).contains(Pos);
}

bool Select_Radio_Tab_At(TSide_Page_Control* Control, const QPoint& Pos, int& Selected, int Index)
{
    if (!Tab_Image_Hit(Control->Side_Bar(), Index, Pos)) return false;
    Selected = Index;
    // Hidden tabs keep the image they had. On a miss neither Selected nor any image has been
    // touched.
    for (int i = 0; i < Control->count(); ++i)
        if (Control->isTabVisible(i)) Set_Tab_Radio(Control, i, i == Index);
    Control->setCurrentIndex(Index);
    return true;
}

// Changes the flag and its image only; the page shown is left to the normal handling of the press.
bool Toggle_Tab_Check_At(TSide_Page_Control* Control, const QPoint& Pos, bool& Flag, int Index)
{
    if (!Tab_Image_Hit(Control->Side_Bar(), Index, Pos)) return false;
    Flag = !Flag;
    Set_Tab_Check(Control, Index, Flag);
    return true;
}
