/*
 * Keeps one weak pointer to the registered window, which reads null once that window is destroyed.
 */
#include "settings/ui/App_Windows.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& Main()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

QWidget* Main_Window() { return Main().data(); }

void Set_Main_Window(QWidget* window) { Main() = window; }
