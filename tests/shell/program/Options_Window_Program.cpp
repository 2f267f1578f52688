// The desktop program with one step of a user's before it: once the main window shows, the
// options window of command 842 opens, as a click in the command tree opens it, and
// "OPTIONS WINDOW OPEN" goes to standard output.
#include "commands/ui/Launch_Form.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

void Open_When_Shown()
{
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        TVN* vn = VN();
        if (!vn || !vn->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        // The window may open with a message of its own waiting on top of it.
        auto* seen = new QTimer(QCoreApplication::instance());
        QObject::connect(seen, &QTimer::timeout, seen, [seen] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (dynamic_cast<TLaunch_Form*>(w) && w->isVisible()) {
                    seen->stop();
                    std::puts("OPTIONS WINDOW OPEN");
                    std::fflush(stdout);
                    return;
                }
        });
        seen->start(100);
        TLaunch_Request r;
        r.Command = 842;
        Open_Launch_Form(r);
    });
    poll->start(100);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Open_When_Shown)

int main(int argc, char** argv) { return Run_Vantrel(argc, argv); }
