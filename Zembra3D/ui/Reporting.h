#pragma once
// Menu entries and buttons of the viewer run their command through Reporting: an error is shown
// in a box, never passed out of the event handler.

#include "platform/Dialogs.h"

#include <exception>

template <class F>
void Reporting(F&& run)
{
    try {
        run();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}
