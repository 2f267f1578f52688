/*
 * Holds the requested exit code, -1 until one is set, and the busy window hook. A request records
 * its code first and then queues the exit, so the caller's current work finishes before the event
 * loop ends.
 */
#include "settings/App_State.h"

#include <QCoreApplication>
#include <utility>

namespace {

int terminate_code = -1;

// A function-local static is built on first use, so a hook can be set even during static
// initialisation.
TBusy_Window_Hook& Busy_Hook()
{
    static TBusy_Window_Hook hook;
    return hook;
}

} // namespace

void Request_Application_Terminate(int exitCode)
{
    terminate_code = exitCode;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

int Application_Terminate_Requested() { return terminate_code; }

TBusy_Window_Hook Set_Busy_Window_Hook(TBusy_Window_Hook hook) { return std::exchange(Busy_Hook(), std::move(hook)); }

void Busy_Window(bool busy)
{
    if (Busy_Hook()) Busy_Hook()(busy);
}
