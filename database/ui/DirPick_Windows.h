#pragma once
// Windows brought back into view when they were left on a monitor that is gone or outside every
// work area: a window whose caption strip cannot be grabbed (database/DirPick.h) is moved, or
// sized, onto the primary screen's work area. Main thread.

class QWidget;

// The window's caption strip lies on some screen's work area.
bool Window_Caption_On_Screen(const QWidget* Wnd);
// Off screen: moved, its size kept, to the top-left corner of the primary work area, without
// activating it or changing its stacking.
void Move_Window_To_Primary(QWidget* Wnd);
// Off screen: given the bounds of the primary work area.
void Fit_Window_To_Work_Area(QWidget* Control);
// Move_Window_To_Primary for every visible top-level window (forms and dialogs) of the
// application; windows on screen and hidden ones stay where they are.
void Rescue_Offscreen_Windows();
