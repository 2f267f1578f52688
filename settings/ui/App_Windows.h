#pragma once
// The application's main window, as the settings-layer windows need it: the progress window's
// popup parent and the busy state. The main window registers itself when it is created.

class QWidget;

QWidget* Main_Window();
void Set_Main_Window(QWidget* window);
