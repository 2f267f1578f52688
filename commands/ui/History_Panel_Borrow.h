#pragma once
// The main window's execution-history panel lent to a window while it runs something: moved
// out of its docking place (or its floating window) into the borrower's site, captioned
// "Processing (Execution History) ...", and put back where it was, captioned "Execution
// History   ", when given back. Main thread only.

#include <QPointer>
#include <QRect>

class QDockWidget;
class QMainWindow;
class QWidget;

class THistory_Panel_Borrow {
public:
    // Moves the panel into Site's layout; false when there is no panel or it is borrowed already.
    bool Borrow(QWidget* Site);
    // Puts a borrowed panel back (docked where it was, or floating at its former bounds).
    void Give_Back(QWidget* Site);
    bool Borrowed() const { return !fDock.isNull(); }

private:
    QPointer<QDockWidget> fDock;
    QPointer<QMainWindow> fSite;
    int fArea = 0;
    bool fFloating = false;
    QRect fFloating_Rect;
};
