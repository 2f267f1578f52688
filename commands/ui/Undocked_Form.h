#pragma once
// A free-standing window that takes over the active page of a tab widget (an output viewer of
// the playlist frame) and shows it maximised on a monitor or across the whole desktop. It is
// a top-level window of its own (not owned by the main window, so it has its own taskbar entry
// and does not minimise with it). Closing it only hides it; nothing is docked back.

#include <QWidget>

class QTabWidget;

class TUndocked_Form : public QWidget {
public:
    // Monitor: -1 the whole desktop, else the index of a screen from 0 (ignored without
    // Set_Monitor, when the window is maximised where it stands).
    TUndocked_Form(QTabWidget* ADonor, bool Set_Monitor, int Monitor);

    QTabWidget* Donor = nullptr;
    QIcon Image;  // the icon of the page taken over
    QTabWidget* Page_Control = nullptr;
    QWidget* Sheet_1 = nullptr;

    // The first widget of class T on any page, and true; else false and the window itself.
    template <class T> bool FindDockedForm(QWidget*& AForm)
    {
        if (T* found = findChild<T*>()) {
            AForm = found;
            return true;
        }
        AForm = this;
        return false;
    }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
};

// The frame hosted on a page: the first descendant of the page that hosts frame events
// (IFrameEvents); null for no page or none.
class IFrameEvents;
class QKeyEvent;
class QObject;
IFrameEvents* GetFrameFromTabSheet(QWidget* Sheet);
// A window with output pages hands a key press (Down) or release to the frame on the active page
// of Pages; pages before First_Page are passed over (a launcher's options page, the playlist's
// instructions). False when no frame took it.
bool Pass_Key_To_Page_Frame(QTabWidget* Pages, int First_Page, QObject* Sender, QKeyEvent* Key, bool Down);

// Makes the window for the donor's active page, shows it and brings it to the front.
TUndocked_Form* Undock_Page(QTabWidget* ADonor, bool Set_Monitor, int Monitor);
