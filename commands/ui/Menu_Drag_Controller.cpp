/*
 * Turns a press and pull on a command menu item into a drag from the button that opened the menu.
 * The event filter feeds presses, moves and keys to FGesture; once that reports a drag the menu is
 * closed, its aboutToHide leads to Menu_End_Popup, and a queued Drag_Start makes the last checks
 * and calls the installed starter. FLeft_Down and FEscape_Down carry the button and key state
 * across that gap: the menu filter keeps them while the menu is open, TPending_Watch on the
 * application afterwards.
 */
#include "commands/ui/Menu_Drag_Controller.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

constexpr const char* Click_Property = "Menu_Item_Has_Click";

void QDrag_Starter(QToolButton* Button, TMenu_Command_Drag* Data)
{
    auto* drag = new QDrag(Button);
    drag->setMimeData(Data);
    // The drag owns Data from setMimeData on; exec returns after the drop or the cancel, so the
    // caller waits here for the whole drag.
    drag->exec(Qt::CopyAction);
}

TMenu_Drag_Starter& Starter()
{
    static TMenu_Drag_Starter starter = QDrag_Starter;
    return starter;
}

}  // namespace

TMenu_Drag_Starter Set_Menu_Drag_Starter(TMenu_Drag_Starter Value)
{
    TMenu_Drag_Starter old = std::move(Starter());
    Starter() = Value ? std::move(Value) : TMenu_Drag_Starter(QDrag_Starter);
    return old;
}

void Set_Menu_Item_Click(QAction* Item, bool Has_Click)
{
    if (Item) Item->setProperty(Click_Property, Has_Click);
}

bool Menu_Item_Has_Click(const QAction* Item)
{
    if (!Item || Item->isSeparator()) return false;
    const QVariant v = Item->property(Click_Property);
    // An item without the mark gives an invalid QVariant and counts as clickable; an explicit
    // false is what turns it off.
    return v.isValid() ? v.toBool() : true;
}

TMenu_Drag_Controller::TMenu_Drag_Controller(QMenu* Menu, TCan_Drag_Menu_Command CanDrag)
    : QObject(Menu), FMenu(Menu), FGesture(std::move(CanDrag))
{
    Watch(Menu);
    // Submenus are found as child objects at this moment, so one added to the menu later gets no
    // filter.
    for (QMenu* sub : Menu->findChildren<QMenu*>()) Watch(sub);
    connect(Menu, &QMenu::aboutToHide, this, &TMenu_Drag_Controller::Menu_End_Popup);
}

// Deletes the application watch while the controller is still whole, since the watch writes into
// its fields.
TMenu_Drag_Controller::~TMenu_Drag_Controller() { Stop_Watching_Application(); }

void TMenu_Drag_Controller::Watch(QMenu* Menu) { Menu->installEventFilter(this); }

bool TMenu_Drag_Controller::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* menu = qobject_cast<QMenu*>(Watched);
    if (!menu) return false;
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(Event);
        if (e->button() != Qt::LeftButton) break;
        FLeft_Down = true;
        const QPoint at = e->globalPosition().toPoint();
        const QAction* action = menu->actionAt(e->position().toPoint());
        if (!action) {
            FGesture.Button_Down(nullptr, at.x(), at.y());
            break;
        }
        TMenu_Drag_Item item;
        item.Enabled = action->isEnabled();
        item.Has_Submenu = action->menu() != nullptr;
        item.Has_Click = Menu_Item_Has_Click(action);
        item.Tag = action->data().isValid() ? action->data().toInt() : 0;
        FGesture.Button_Down(&item, at.x(), at.y());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            FLeft_Down = false;
            FGesture.Button_Up();
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) FEscape_Down = true;
        FGesture.Key_Down();
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) FEscape_Down = false;
        break;
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(Event);
        const QPoint at = e->globalPosition().toPoint();
        const int distance = QApplication::startDragDistance();
        if (FGesture.Mouse_Move(at.x(), at.y(), (e->buttons() & Qt::LeftButton) != 0, distance, distance)) {
            // The watch must stand before the closes: closing the top menu emits aboutToHide at
            // once, and Menu_End_Popup may already take the watch down again.
            Watch_Application();
            if (menu != FMenu) menu->close();
            if (FMenu) FMenu->close();
            // Swallows this one move, as the menu it was meant for has just been closed.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TMenu_Drag_Controller::Menu_End_Popup()
{
    // True means a drag is pending: the watch stays until Drag_Start runs from the event loop.
    // Otherwise the menu closed in the ordinary way and no watch is needed.
    if (FGesture.End_Popup())
        QMetaObject::invokeMethod(this, &TMenu_Drag_Controller::Drag_Start, Qt::QueuedConnection);
    else
        Stop_Watching_Application();
}

void TMenu_Drag_Controller::Drag_Start()
{
    // Goes first because the default starter blocks for the length of the drag. The two flags keep
    // the last state the watch saw.
    Stop_Watching_Application();
    QPointer<QToolButton> button;
    if (FMenu) button = qobject_cast<QToolButton*>(FMenu->property("Popup_Button").value<QObject*>());
    // The button may have been destroyed or disabled between the closing of the menu and this
    // queued call.
    const bool usable = button && button->isEnabled();
    if (!FGesture.Start_Drag(FLeft_Down, FEscape_Down, usable)) return;
    Starter()(button, new TMenu_Command_Drag(FGesture.Command()));
}

// While a drag start is pending the menu is gone: the left button and Escape are seen
// wherever they go.
class TMenu_Drag_Controller::TPending_Watch : public QObject {
public:
    explicit TPending_Watch(TMenu_Drag_Controller* Owner) : QObject(Owner), FOwner(Owner) { qApp->installEventFilter(this); }
    ~TPending_Watch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
            FOwner->FLeft_Down = false;
        else if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape)
            FOwner->FEscape_Down = true;
        else if (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape)
            FOwner->FEscape_Down = false;
        // Returning false lets the event travel on; the watch just notes it.
        return false;
    }

private:
    TMenu_Drag_Controller* FOwner;
};

void TMenu_Drag_Controller::Watch_Application()
{
    if (!FPending_Watch) FPending_Watch = new TPending_Watch(this);
}

void TMenu_Drag_Controller::Stop_Watching_Application()
{
    // Stands below the class definition because delete needs the complete type to run the
    // destructor that removes the filter. Deleting null does nothing, so repeated calls are
    // harmless.
    delete FPending_Watch;
    FPending_Watch = nullptr;
}

TMenu_Drag_Controller* Attach_Menu_Drag_Controller(QMenu* Menu, TCan_Drag_Menu_Command CanDrag)
{
    return Menu ? new TMenu_Drag_Controller(Menu, std::move(CanDrag)) : nullptr;
}
