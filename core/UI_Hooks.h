#pragma once
// Minimising and restoring the application's main window, which some shell helpers do around
// the programs they start. Core links no widgets, so the windows layer installs these at
// start-up; until then they do nothing. (Boxes shown to the user go through the dialog
// service of platform/Dialogs.h.)

#include <functional>

struct TUI_Hooks {
    std::function<void()> Minimise_Application;
    std::function<void()> Restore_Application;
};

// Installs the handlers and returns the ones they replace. Main thread only.
TUI_Hooks Set_UI_Hooks(TUI_Hooks hooks);

void UI_Minimise_Application();
void UI_Restore_Application();
