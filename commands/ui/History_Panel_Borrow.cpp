/*
 * Moves the dock widget that holds the execution history panel into another window's layout and
 * later returns it. Borrow records the dock's main window, area, floating state and bounds before
 * it moves anything, and Give_Back uses them to restore it. Both pointers are guarded, so a dock
 * or main window destroyed during the loan reads as null.
 */
#include "commands/ui/History_Panel_Borrow.h"

#include "commands/ui/History_Frame.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>

bool THistory_Panel_Borrow::Borrow(QWidget* Site)
{
    if (fDock) return false;
    THistory_Frame* history = Current_History_Panel();
    QDockWidget* dock = nullptr;
    // Climbs from the panel through its parents to the nearest dock widget; without a panel the
    // loop ends at once.
    for (QWidget* w = history; w && !dock; w = w->parentWidget()) dock = qobject_cast<QDockWidget*>(w);
    if (!dock) return false;
    fDock = dock;
    fFloating = dock->isFloating();
    if (fFloating) fFloating_Rect = dock->geometry();
    fSite = qobject_cast<QMainWindow*>(dock->parentWidget());
    if (fSite) {
        fArea = static_cast<int>(fSite->dockWidgetArea(dock));
        fSite->removeDockWidget(dock);
    }
    dock->setFloating(false);
    dock->setParent(Site);
    Site->layout()->addWidget(dock);
    dock->setWindowTitle("Processing (Execution History) ...");
    dock->show();
    history->Hide_Gauges();
    return true;
}

void THistory_Panel_Borrow::Give_Back(QWidget* Site)
{
    if (QDockWidget* dock = fDock) {
        Site->layout()->removeWidget(dock);
        if (fSite) {
            fSite->addDockWidget(static_cast<Qt::DockWidgetArea>(fArea), dock);
            if (fFloating) {
                dock->setFloating(true);
                dock->setGeometry(fFloating_Rect);
            }
        } else {
            // With no main window to return to, the dock becomes a window of its own.
            dock->setParent(nullptr);
            dock->setFloating(true);
            if (fFloating) dock->setGeometry(fFloating_Rect);
        }
        dock->setWindowTitle("Execution History   ");
        dock->show();
    }
    fDock = nullptr;
    fSite = nullptr;
}
