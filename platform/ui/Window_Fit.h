#pragma once
// Windows that fit the screen: every top-level window the program shows, or restores from
// stored bounds, lies inside the available geometry of its screen (the screen under its
// centre, else the primary one). A window wider or taller than that area shrinks to it, as far
// as its minimum size allows, and moves inside it; one that fits keeps its place. The
// application-wide filter applies the rule when a window is first shown; code that restores
// stored bounds after that calls Fit_Window_To_Screen itself.
// Main thread.

#include <QRect>

class QWidget;

// Rect moved and shrunk into Area (a rect that fits is returned unchanged). Min is the
// smallest size allowed: a window cannot shrink below it, and then starts at the area's left
// or top edge.
QRect Fit_Rect_To_Area(const QRect& Rect, const QRect& Area, const QSize& Min = QSize(0, 0));
// A rect of Size centred on Around, then moved and shrunk into Area as above.
QRect Centered_Rect(const QSize& Size, const QRect& Around, const QRect& Area);
// The available geometry of the window's screen.
QRect Available_Screen_Area(const QWidget* Window);
// Applies the rule to a top-level window (its frame counted); other widgets are left alone.
void Fit_Window_To_Screen(QWidget* Window);
// Installs the filter on the application (once; later calls do nothing).
void Install_Window_Fit();
