#pragma once
// The real dialogs of the dialog service, on Qt Widgets. Used by Dialogs.cpp only; callers go
// through Ask_Dialog and the routines of Dialogs.h.

#include "platform/Dialogs.h"

#include <string>

// A QApplication exists, so windows can be shown.
bool Qt_Dialogs_Available();
bool Qt_On_Gui_Thread();
// The application's display name (the caption of custom messages and untitled task dialogs).
std::string Qt_Application_Title();
TDialogAnswer Qt_Answer_Dialog(const TDialogQuestion& question);
// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as Qt name filters.
std::vector<std::string> Qt_Name_Filters(const std::string& filter);
