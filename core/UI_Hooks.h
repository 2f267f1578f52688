#pragma once
// The few user-interface services that core's helpers need: an error box, an information box,
// and minimising or restoring the application. Core links no widgets, so the windows layer
// installs these at start-up (tests install their own). Until then the boxes go to standard
// error and minimising does nothing.

#include <functional>
#include <string>

struct TUI_Hooks {
    std::function<void(const std::string& title, const std::string& text)> Show_Error;
    std::function<void(const std::string& text)> Show_Information;
    std::function<void()> Minimise_Application;
    std::function<void()> Restore_Application;
};

// Installs the handlers and returns the ones they replace. Main thread only.
TUI_Hooks Set_UI_Hooks(TUI_Hooks hooks);

void UI_Show_Error(const std::string& title, const std::string& text);
void UI_Show_Information(const std::string& text);
void UI_Minimise_Application();
void UI_Restore_Application();
