/*
 * Takes file drops from Qt and brings them to the right handler. Drag events are accepted only if
 * they carry local files. A form first offers a drop to the target under the pointer through
 * Route_Native_Drop and otherwise takes it itself, while a frame takes it directly. Both ways lead
 * to ReceiveNativeDrop, which passes the files, the present readiness and HandleNativeDrop to
 * FState. The same state tells closeEvent whether a form must stay open.
 */
#include "settings/ui/Native_Drop_Window.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// A drag of web links alone has URLs but no local file, so it does not count.
bool Carries_Files(const QMimeData* Data) { return !Get_Dropped_Files(Data).empty(); }

}  // namespace

// URLs that are not local files are left out; null data or data without URLs gives an empty list.
std::vector<std::string> Get_Dropped_Files(const QMimeData* Data)
{
    std::vector<std::string> files;
    if (!Data || !Data->hasUrls()) return files;
    for (const QUrl& u : Data->urls())
        if (u.isLocalFile()) files.push_back(u.toLocalFile().toStdString());
    return files;
}

void INative_Drop_Target::ReceiveNativeDrop(const std::vector<std::string>& Files)
{
    QWidget* w = Drop_Widget();
    // The window is tested besides the widget because a modal dialog is compared with it: a target
    // inside the active modal dialog still accepts drops.
    QWidget* top = w ? w->window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    // A modal dialog over the window blocks drops as a disabled window does.
    const bool accepting = w && w->isEnabled() && top && top->isEnabled() && (!modal || modal == top) &&
                           !QCoreApplication::closingDown();
    // A refused drop goes through the state as well, with accepting false, so the decision on what
    // follows is made there.
    FState.Receive(Files, accepting, [this](const std::vector<std::string>& f) { HandleNativeDrop(f); });
}

// Without setAcceptDrops Qt sends the widget no drag or drop events.
TNativeDropFrame::TNativeDropFrame(QWidget* Parent) : QFrame(Parent) { setAcceptDrops(true); }

void TNativeDropFrame::dragEnterEvent(QDragEnterEvent* e)
{
    if (Carries_Files(e->mimeData())) e->acceptProposedAction();
}

void TNativeDropFrame::dragMoveEvent(QDragMoveEvent* e)
{
    if (Carries_Files(e->mimeData())) e->acceptProposedAction();
}

void TNativeDropFrame::dropEvent(QDropEvent* e)
{
    e->acceptProposedAction();
    ReceiveNativeDrop(Get_Dropped_Files(e->mimeData()));
}

TNativeDropForm::TNativeDropForm(QWidget* Parent) : QWidget(Parent) { setAcceptDrops(true); }

void TNativeDropForm::HandleNativeDrop(const std::vector<std::string>&)
{
    Message_Dlg(Drop_Target_Hint, mtInformation, {mbOK});
}

void TNativeDropForm::dragEnterEvent(QDragEnterEvent* e)
{
    if (Carries_Files(e->mimeData())) e->acceptProposedAction();
}

void TNativeDropForm::dragMoveEvent(QDragMoveEvent* e)
{
    if (Carries_Files(e->mimeData())) e->acceptProposedAction();
}

void TNativeDropForm::dropEvent(QDropEvent* e)
{
    e->acceptProposedAction();
    // Route_Native_Drop climbs as far as this form, so the fallback serves only when it finds no
    // control of this window under the point.
    if (!Route_Native_Drop(this, e->position().toPoint(), e->mimeData())) ReceiveNativeDrop(Get_Dropped_Files(e->mimeData()));
}

void TNativeDropForm::closeEvent(QCloseEvent* e)
{
    // Closing is refused while a target in the form is busy, since its handler may still be using
    // the form.
    if (Native_Drop_Busy_In(this)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool Route_Native_Drop(QWidget* Window, const QPoint& Pos, const QMimeData* Data)
{
    if (!Window || !Window->rect().contains(Pos)) return false;
    const QPoint global = Window->mapToGlobal(Pos);
    QWidget* control = QApplication::widgetAt(global);
    // Without a window system that answers, the window's own child under the point.
    if (!control) control = Window->childAt(Pos);
    if (!control) return false;
    // A control of another window lying over this point must not get the drop.
    if (control != Window && !Window->isAncestorOf(control)) return false;
    // Climbing from the control outwards gives the drop to the innermost target. The result is
    // true even if that target then refuses the files, so the caller does not deliver them a
    // second time.
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* target = dynamic_cast<INative_Drop_Target*>(w)) {
            target->ReceiveNativeDrop(Get_Dropped_Files(Data));
            return true;
        }
        // Stops here so that a target enclosing Window is not reached.
        if (w == Window) break;
    }
    return false;
}

bool Native_Drop_Busy_In(QWidget* Control)
{
    if (!Control) return false;
    if (auto* t = dynamic_cast<INative_Drop_Target*>(Control); t && t->NativeDropBusy()) return true;
    // The search covers descendants at every depth, not just direct children.
    for (QWidget* child : Control->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<INative_Drop_Target*>(child); t && t->NativeDropBusy()) return true;
    return false;
}
