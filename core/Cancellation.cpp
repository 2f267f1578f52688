/*
 * Keeps an abort request in two places, an atomic flag and Global_Alert->Abort, which are raised
 * and cleared together; either one counts as a request. A long computation polls from its loop. On
 * the Qt application's thread the poll first runs pending events, so a click can raise the request
 * while that loop holds the thread.
 */
#include "core/Cancellation.h"

#include "core/Alerter.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>

namespace {

std::atomic<int> abort_flag{0};
std::int64_t last_pump_ms = 0;  // main thread only

std::int64_t tick_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool on_main_thread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void Request_Global_Abort()
{
    abort_flag.store(1);
    Global_Alert->Abort = true;
}

bool Global_Abort_Requested()
{
    return abort_flag.load() != 0 || Global_Alert->Abort.load(std::memory_order_relaxed);
}

bool Poll_Global_Abort()
{
    if (on_main_thread()) {
        const std::int64_t now = tick_ms();
        if (last_pump_ms == 0 || now - last_pump_ms >= 50) {
            // Stamped before the events run, so a handler that polls again does not start another
            // round at once.
            last_pump_ms = now;
            QCoreApplication::processEvents();
        }
    }
    return Global_Abort_Requested();
}

void Clear_Global_Abort()
{
    abort_flag.store(0);
    Global_Alert->Abort = false;
}

void Acknowledge_Global_Abort(const std::string& text)
{
    if (!Global_Abort_Requested()) return;
    if (!text.empty()) Message_Dlg(text, mtInformation, {mbOK});
    Clear_Global_Abort();
}
