#include "database/ui/DirPick_Windows.h"

#include "database/DirPick.h"
#include "settings/ui/Layout_Helpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// The caption plus the sizing frame: what the window system draws above the client area, or
// the style's title bar and frame where the window system reports none.
int Strip_Height(const QWidget* w)
{
    const int drawn = w->geometry().top() - w->frameGeometry().top();
    if (drawn > 0) return drawn;
    const QStyle* style = w->style();
    return style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
}

TRect Primary_Work_Area()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? To_TRect(s->availableGeometry()) : TRect{};
}

}  // namespace

bool Window_Caption_On_Screen(const QWidget* Wnd)
{
    if (!Wnd) return false;
    return Caption_Strip_On_Screen(To_TRect(Wnd->frameGeometry()), Strip_Height(Wnd), Work_Areas());
}

void Move_Window_To_Primary(QWidget* Wnd)
{
    if (!Wnd || Window_Caption_On_Screen(Wnd)) return;
    const TRect to = Moved_To_Work_Area(To_TRect(Wnd->frameGeometry()), Primary_Work_Area());
    // move() places the frame's corner and neither activates nor raises the window.
    Wnd->move(to.Left, to.Top);
}

void Fit_Window_To_Work_Area(QWidget* Control)
{
    if (!Control || Window_Caption_On_Screen(Control)) return;
    Control->setGeometry(To_QRect(Primary_Work_Area()));
}

void Rescue_Offscreen_Windows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible()) Move_Window_To_Primary(w);
}
