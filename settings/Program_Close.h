#pragma once
// Closing the program the normal way, as the user's close of the main window does: every open
// document is asked about first. The settings windows install the hook (Install_Settings_UI):
// the main window's close, or, before the main window exists, the close of every top-level
// window. Windows that offer "Close Vantrel" and the low-memory check call it.

#include <functional>

using TProgram_Close_Hook = std::function<void()>;
TProgram_Close_Hook Set_Program_Close_Hook(TProgram_Close_Hook hook);
// Runs the hook; false when none is installed.
bool Request_Program_Close();
