#pragma once
// The real dialogs of the dialog service, on Qt Widgets, installed by Install_Platform_UI;
// callers go through Ask_Dialog and the routines of Dialogs.h.

#include "platform/Dialogs.h"

#include <string>

class QFont;

// A QApplication exists, so windows can be shown.
bool Qt_Dialogs_Available();
TDialogAnswer Qt_Answer_Dialog(const TDialogQuestion& question);
// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as Qt name filters.
std::vector<std::string> Qt_Name_Filters(const std::string& filter);

// The font question of the dialog service ("Font"), starting from Font; true and Font replaced
// when the user chose one.
bool Ask_Font(QFont& Font);
