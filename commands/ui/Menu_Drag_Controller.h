#pragma once
// The menu drag controller: watches an open command menu (and its sub-menus) for a drag
// gesture on a command item (commands/Menu_Drag.h), closes the menu when the mouse has moved
// beyond the platform's start-drag distance, and once the menu has closed starts a drag from
// the button that opened the menu (the menu's "Popup_Button" property) carrying a
// TMenu_Command_Drag. The drag start is a queued call, so it runs only after the menu has
// fully closed. The controller is a child of its menu and lives exactly as long. Earlier event
// filters and aboutToHide handlers of the menu keep running; the one move that begins a drag is
// kept from the menu (and from filters installed before the controller). Main thread only.

#include "commands/Menu_Drag.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QToolButton;

// Starts the drag of Data from Button (the controller hands over the data). The default is a
// QDrag with a copy action; tests put their own in place.
using TMenu_Drag_Starter = std::function<void(QToolButton* Button, TMenu_Command_Drag* Data)>;
// Installs a starter (nullptr: the QDrag again) and returns the one it replaces.
TMenu_Drag_Starter Set_Menu_Drag_Starter(TMenu_Drag_Starter Starter);

// Whether clicking an item runs something; menu builders mark their items. Unmarked items
// count as having a click action unless they are separators.
void Set_Menu_Item_Click(QAction* Item, bool Has_Click);
bool Menu_Item_Has_Click(const QAction* Item);

class TMenu_Drag_Controller : public QObject {
public:
    TMenu_Drag_Controller(QMenu* Menu, TCan_Drag_Menu_Command CanDrag);
    ~TMenu_Drag_Controller() override;

    const TMenu_Drag_Gesture& Gesture() const { return FGesture; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Watch(QMenu* Menu);
    void Menu_End_Popup();
    void Drag_Start();
    void Watch_Application();
    void Stop_Watching_Application();

    class TPending_Watch;
    friend class TPending_Watch;

    QPointer<QMenu> FMenu;
    TMenu_Drag_Gesture FGesture;
    bool FLeft_Down = false;
    bool FEscape_Down = false;
    TPending_Watch* FPending_Watch = nullptr;
};

// Attaches a controller to Menu and every sub-menu it holds now.
TMenu_Drag_Controller* Attach_Menu_Drag_Controller(QMenu* Menu, TCan_Drag_Menu_Command CanDrag);
