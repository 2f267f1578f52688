/*
 * Keeps windows inside the usable area of their screen. An event filter on the application sees
 * each window being shown and passes it to Fit_Window_To_Screen, which picks the screen, adds the
 * frame to the client area, lets Fit_Rect_To_Area do the arithmetic and moves the window only if
 * the result differs. The rectangle functions touch no window, so they also serve for placing one
 * beforehand.
 */
#include "platform/ui/Window_Fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

bool Is_Fitted_Window(const QWidget* w)
{
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool: return true;
    default: return false;  // popups, tool tips, splash screens
    }
}

class TWindow_Fit_Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter receives the events of all main-thread objects; isWidgetType makes the cast
        // below valid.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (Is_Fitted_Window(w) && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                Fit_Window_To_Screen(w);
        }
        // The event is only watched, so it still reaches the window.
        return false;
    }
};

}  // namespace

// Shrinks first, then shifts: in an area 1920 wide from 0, a window 400 wide at 1800 moves to
// 1520. Min beats the area, and a window wider than the area then starts at its left edge and
// hangs over the right one.
QRect Fit_Rect_To_Area(const QRect& Rect, const QRect& Area, const QSize& Min)
{
    if (!Area.isValid() || !Rect.isValid()) return Rect;
    const int width = std::max(std::min(Rect.width(), Area.width()), Min.width());
    const int height = std::max(std::min(Rect.height(), Area.height()), Min.height());
    int left = std::clamp(Rect.left(), Area.left(), std::max(Area.left(), Area.left() + Area.width() - width));
    int top = std::clamp(Rect.top(), Area.top(), std::max(Area.top(), Area.top() + Area.height() - height));
    return QRect(left, top, width, height);
}

QRect Centered_Rect(const QSize& Size, const QRect& Around, const QRect& Area)
{
    const QPoint centre = Around.center();
    // QRect::center rounds down for even sizes, hence the - 1: around 0 to 99 the centre is 49,
    // and a width of 50 starts at 25.
    const QRect r(centre.x() - (Size.width() - 1) / 2, centre.y() - (Size.height() - 1) / 2, Size.width(), Size.height());
    return Fit_Rect_To_Area(r, Area);
}

namespace {

QScreen* Screen_Of(const QWidget* Window)
{
    // Null when the window's centre lies on no screen; the window's own screen, then the primary
    // one, stand in.
    QScreen* screen = Window ? QGuiApplication::screenAt(Window->geometry().center()) : nullptr;
    if (!screen && Window) screen = Window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QRect Available_Screen_Area(const QWidget* Window)
{
    QScreen* screen = Screen_Of(Window);
    return screen ? screen->availableGeometry() : QRect();
}

void Fit_Window_To_Screen(QWidget* Window)
{
    if (!Is_Fitted_Window(Window)) return;
    // A window made to cover the whole desktop (every monitor) keeps it.
    if (QScreen* s = Screen_Of(Window); s && Window->geometry() == s->virtualGeometry()) return;
    const QRect area = Available_Screen_Area(Window);
    // The frame is the window manager's; the client area shrinks by its margins.
    const QRect frame = Window->frameGeometry(), client = Window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    // The minimum is for the client area, while the fitting works on the whole frame.
    const QSize min = Window->minimumSize().grownBy(margins);
    const QRect fitted = Fit_Rect_To_Area(frame, area, min);
    if (fitted == frame) return;
    // setGeometry takes the client area, so the frame margins come off again.
    Window->setGeometry(fitted.marginsRemoved(margins));
}

void Install_Window_Fit()
{
    static QObject* filter = nullptr;
    // A repeated call adds no second filter; a call before the application exists leaves the
    // pointer null, so a later one can still install.
    if (filter || !qApp) return;
    filter = new TWindow_Fit_Filter(qApp);
    qApp->installEventFilter(filter);
}
