#pragma once
// The application's main window and its end, as the settings-layer windows need them: the
// progress window's popup parent, the busy state, and the orderly stop after a catastrophic
// error. The main window registers itself when it is created.

class QWidget;

QWidget* Main_Window();
void Set_Main_Window(QWidget* window);

// Asks the application to end with the exit code once control returns to its event loop.
void Request_Application_Terminate(int exitCode);
// The exit code asked for, or -1 when nobody asked.
int Application_Terminate_Requested();
