#include "symbols/ui/Symbol_Windows.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QApplication>

#include <stdexcept>

QWidget* Symbol_Dialog_Parent() { return QApplication::activeWindow(); }

bool Run_Guarded_Answer(const std::function<bool()>& Action)
{
    try {
        return Action();
    } catch (const EAbort&) {
    } catch (const std::runtime_error& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    return false;
}

void Run_Guarded(const std::function<void()>& Action)
{
    Run_Guarded_Answer([&] {
        Action();
        return true;
    });
}
