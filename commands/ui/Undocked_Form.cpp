/*
 * Moves the current page of a donor tab widget into a new top-level window, then relays keys and
 * close requests to the frame found on that page. The page is reparented, not copied, so the frame
 * keeps its state. The frame is looked up afresh for each event, and it can veto closing.
 */
#include "commands/ui/Undocked_Form.h"

#include "platform/Dialogs.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TUndocked_Form::TUndocked_Form(QTabWidget* ADonor, bool Set_Monitor, int Monitor)
    : QWidget(nullptr, Qt::Window), Donor(ADonor)
{
    setObjectName("Undocked_Form");
    setWindowTitle("Undocked_Form");
    resize(624, 441);
    QFont f("Segoe UI");
    f.setPixelSize(16);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Page_Control = new QTabWidget(this);
    Page_Control->tabBar()->hide();
    layout->addWidget(Page_Control);

    // A null or empty donor gets a blank sheet instead, so Sheet_1 is always set. Title and icon
    // are read before removeTab, after which the index would mean another page.
    if (Donor && Donor->currentWidget()) {
        const int index = Donor->currentIndex();
        setWindowTitle(Donor->tabText(index));
        Image = Donor->tabIcon(index);
        // The page itself moves over; the donor keeps no empty tab behind.
        Sheet_1 = Donor->widget(index);
        Donor->removeTab(index);
        Page_Control->addTab(Sheet_1, Image, windowTitle());
    } else {
        Sheet_1 = new QWidget;
        Page_Control->addTab(Sheet_1, QString());
    }

    // -1 spans all screens with the virtual geometry and stays unmaximised, as maximising would
    // confine it to one screen.
    if (Set_Monitor && Monitor == -1) {
        if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->virtualGeometry());
        setWindowState(Qt::WindowNoState);
    } else if (Set_Monitor) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        // Moved first so that it maximises on that screen; an index out of range skips the move
        // but still maximises.
        if (Monitor >= 0 && Monitor < screens.size()) move(screens[Monitor]->geometry().topLeft());
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
}

// Tests the sheet itself before its descendants, at any depth. The cast is made at run time on
// each widget.
IFrameEvents* GetFrameFromTabSheet(QWidget* Sheet)
{
    if (!Sheet) return nullptr;
    if (auto* own = dynamic_cast<IFrameEvents*>(Sheet)) return own;
    for (QWidget* w : Sheet->findChildren<QWidget*>())
        if (auto* frame = dynamic_cast<IFrameEvents*>(w)) return frame;
    return nullptr;
}

bool Pass_Key_To_Page_Frame(QTabWidget* Pages, int First_Page, QObject* Sender, QKeyEvent* Key, bool Down)
{
    // With no pages the current index is -1, so even a First_Page of 0 returns false here.
    if (!Pages || Pages->currentIndex() < First_Page) return false;
    IFrameEvents* frame = GetFrameFromTabSheet(Pages->currentWidget());
    if (!frame) return false;
    if (Down) frame->FrmKeyDown(Sender, Key);
    else frame->FrmKeyUp(Sender, Key);
    // True means the key was delivered, whether or not the frame acted on it.
    return true;
}

void TUndocked_Form::closeEvent(QCloseEvent* Event)
{
    // The hosted frame may refuse, for instance to save its document first.
    if (IFrameEvents* frame = GetFrameFromTabSheet(Sheet_1)) {
        bool can_close = true;
        TSaveOpts opts{};
        frame->FrmCloseQuery(can_close, opts);
        // Ignoring the event keeps the window open.
        if (!can_close) {
            Event->ignore();
            return;
        }
    }
    if (!Donor) Show_Message("Donor is nil.");
    Event->accept();
}

void TUndocked_Form::keyPressEvent(QKeyEvent* Event)
{
    if (!Pass_Key_To_Page_Frame(Page_Control, 0, this, Event, true)) QWidget::keyPressEvent(Event);
}

void TUndocked_Form::keyReleaseEvent(QKeyEvent* Event)
{
    if (!Pass_Key_To_Page_Frame(Page_Control, 0, this, Event, false)) QWidget::keyReleaseEvent(Event);
}

// The window has no parent to delete it, so the caller receives the pointer to manage.
TUndocked_Form* Undock_Page(QTabWidget* ADonor, bool Set_Monitor, int Monitor)
{
    auto* form = new TUndocked_Form(ADonor, Set_Monitor, Monitor);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
