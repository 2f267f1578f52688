#include "settings/App_Windows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& Main()
{
    static QPointer<QWidget> window;
    return window;
}

int terminate_code = -1;

} // namespace

QWidget* Main_Window() { return Main().data(); }

void Set_Main_Window(QWidget* window) { Main() = window; }

void Request_Application_Terminate(int exitCode)
{
    terminate_code = exitCode;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

int Application_Terminate_Requested() { return terminate_code; }
