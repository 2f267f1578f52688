#pragma once
// The application's state as the libraries below the windows need it: the orderly stop after a
// catastrophic error, and the busy state of the main window (disabled while busy), which the
// settings windows install (Install_Settings_UI).

#include <functional>

// Asks the application to end with the exit code once control returns to its event loop.
void Request_Application_Terminate(int exitCode);
// The exit code asked for, or -1 when nobody asked.
int Application_Terminate_Requested();

// Called with true when the program gets busy and false when it is done; empty: nothing to do.
using TBusy_Window_Hook = std::function<void(bool busy)>;
TBusy_Window_Hook Set_Busy_Window_Hook(TBusy_Window_Hook hook);
void Busy_Window(bool busy);
