/*
 * Keeps forms on tab pages and lets them move between page controls or float as windows. Dock_Form
 * puts a form on a new page, records the pair in fDocked and watches the form; from then on a
 * change of the form's parent is the one signal that it left. The event filter sees that change
 * and Page_Lost_Form removes the page, whether the cause was Undock_Page, a dock in another
 * control or outside code. Drags carry a number from Known_Forms instead of a pointer, and that
 * table is shared by the controls of the process.
 */
#include "commands/ui/Output_Page_Control.h"

#include "settings/ui/App_Windows.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const Form_Mime_Type = "application/x-vantrel-output-form";

// Forms travel in drags by number: a form that went away in the meantime is simply not found.
std::map<quint64, QPointer<QWidget>>& Known_Forms()
{
    static std::map<quint64, QPointer<QWidget>> forms;
    return forms;
}

quint64 Form_Number(QWidget* Form)
{
    // Numbers start at 1 and are not reused, so a late drop cannot reach a different form. The
    // search also erases entries of destroyed forms on its way to a match; a form already known
    // keeps its number.
    static quint64 next = 0;
    for (auto it = Known_Forms().begin(); it != Known_Forms().end();) {
        if (!it->second) {
            it = Known_Forms().erase(it);
            continue;
        }
        if (it->second == Form) return it->first;
        ++it;
    }
    Known_Forms()[++next] = Form;
    return next;
}

}  // namespace

TOutput_Page_Control::TOutput_Page_Control(QWidget* Parent) : TElPageControl(Parent)
{
    setTabPosition(QTabWidget::North);
    setTabsClosable(true);
    setDocumentMode(true);
    setAcceptDrops(true);
    // The tab bar is a widget of its own, so its mouse events reach this class through the filter.
    tabBar()->installEventFilter(this);
}

QMimeData* TOutput_Page_Control::Form_Drag_Data(QWidget* Form)
{
    auto* data = new QMimeData;
    data->setData(Form_Mime_Type, QByteArray::number(Form_Number(Form)));
    return data;
}

QWidget* TOutput_Page_Control::Dragged_Form(const QMimeData* Data)
{
    if (!Data || !Data->hasFormat(Form_Mime_Type)) return nullptr;
    bool ok = false;
    const quint64 number = Data->data(Form_Mime_Type).toULongLong(&ok);
    if (!ok) return nullptr;
    const auto it = Known_Forms().find(number);
    // An unknown number and a form destroyed since both give null, the latter through the
    // QPointer.
    return it == Known_Forms().end() ? nullptr : it->second.data();
}

TElTabSheet* TOutput_Page_Control::Dock_Form(QWidget* Form)
{
    // The null test must come first: Docked would match null with an entry whose form is gone.
    if (!Form || Docked(Form)) return nullptr;
    auto* page = new TElTabSheet(this, Form->windowTitle().toStdString());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Leaving a page of another control takes that page away (its filter sees the move).
    Form->setParent(page, Qt::Widget);
    layout->addWidget(Form);
    // Drops entries whose form has gone before adding the new one, so the list does not grow with
    // each form ever docked.
    fDocked.erase(std::remove_if(fDocked.begin(), fDocked.end(), [](const TDocked& d) { return !d.Form; }),
                  fDocked.end());
    fDocked.push_back({Form, page});
    // Installed after the form has moved onto its page, so this control's filter does not see its
    // own docking as a loss.
    Form->installEventFilter(this);
    bool tagged = false;
    const int image = Form->property("Tag").toInt(&tagged);
    if (tagged) {
        page->SetImageIndex(image);
        Refresh_Tab(page);
    }
    const int index = indexOf(page);
    if (QWidget* b = tabBar()->tabButton(index, QTabBar::RightSide)) {
        b->show();
        b->setEnabled(true);
    }
    setCurrentIndex(index);
    Form->show();
    return page;
}

QWidget* TOutput_Page_Control::Form_On_Page(int Index) const
{
    QWidget* page = widget(Index);
    if (!page) return nullptr;
    // The parent is checked too, so a form that has already moved away is not reported for its old
    // page.
    for (const TDocked& d : fDocked)
        if (d.Form && d.Page == page && d.Form->parentWidget() == page) return d.Form;
    return nullptr;
}

TOutput_Page_Control::TDocked* TOutput_Page_Control::Docked(QWidget* Form)
{
    for (TDocked& d : fDocked)
        if (d.Form == Form) return &d;
    return nullptr;
}

bool TOutput_Page_Control::Undock_Page(int Index, QWidget* New_Target, const QPoint& Global_Pos)
{
    QWidget* form = Form_On_Page(Index);
    if (!form || New_Target == this) return false;
    // Read before the form becomes a window, to give it the size it had on the page. The setParent
    // below makes the filter drop the page, so Index no longer names that page afterwards.
    const QSize size = form->size();
    form->setParent(Main_Window(), Qt::Window);
    form->resize(size);
    form->move(Global_Pos);
    form->show();
    form->raise();
    return true;
}

void TOutput_Page_Control::Drag_Page(int Index)
{
    QWidget* form = Form_On_Page(Index);
    if (!form) return;
    // The drag loop handles other events, so form and page may be destroyed before exec returns;
    // both are checked before use.
    const QPointer<QWidget> guard(form);
    const QPointer<QWidget> page(widget(Index));
    auto* drag = new QDrag(this);
    drag->setMimeData(Form_Drag_Data(form));
    const Qt::DropAction done = drag->exec(Qt::MoveAction);
    if (!guard || !page) return;
    // Docked elsewhere, the page went with its form; dropped here, it stays. Dropped where
    // nothing takes it, the form floats.
    if (done == Qt::IgnoreAction && form->parentWidget() == page.data())
        Undock_Page(indexOf(page), nullptr, QCursor::pos());
}

void TOutput_Page_Control::Page_Lost_Form(QWidget* Form)
{
    TDocked* d = Docked(Form);
    if (!d) return;
    const QPointer<QWidget> page = d->Page;
    // The entry is emptied first, so removing the tab, which calls On_Pages_Changed, no longer
    // finds the form docked here. The empty entry is erased at the next Dock_Form.
    d->Form = nullptr;
    Form->removeEventFilter(this);
    if (!page) return;
    removeTab(indexOf(page));
    // Deferred because this runs inside the form's setParent call, while the page may still be in
    // use further up the stack.
    page->deleteLater();
}

bool TOutput_Page_Control::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == tabBar()) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(Event);
            // tabAt gives -1 beside the tabs, the same value that stands for no press.
            fPressed_Tab = m->button() == Qt::LeftButton ? tabBar()->tabAt(m->position().toPoint()) : -1;
            fPress_Pos = m->position().toPoint();
            break;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(Event);
            const QPoint at = m->position().toPoint();
            // Pulled off the row (not along it) far enough: the page's form is dragged.
            if (fPressed_Tab >= 0 && (m->buttons() & Qt::LeftButton) && !tabBar()->rect().contains(at) &&
                (at - fPress_Pos).manhattanLength() >= QApplication::startDragDistance()) {
                const int index = fPressed_Tab;
                // Cleared before the drag, since the drag loop may take the button release and a
                // later move would start a second drag.
                fPressed_Tab = -1;
                if (Form_On_Page(index)) {
                    Drag_Page(index);
                    return true;
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease: fPressed_Tab = -1; break;
        default: break;
        }
        return TElPageControl::eventFilter(Watched, Event);
    }
    if (Event->type() == QEvent::ParentChange) {
        auto* form = static_cast<QWidget*>(Watched);
        // By the time ParentChange arrives the new parent is set, so comparing it with the
        // recorded page tells whether the form left.
        if (TDocked* d = Docked(form); d && form->parentWidget() != d->Page.data()) Page_Lost_Form(form);
    }
    return TElPageControl::eventFilter(Watched, Event);
}

void TOutput_Page_Control::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Dragged_Form(Event->mimeData()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TOutput_Page_Control::dragMoveEvent(QDragMoveEvent* Event)
{
    if (Dragged_Form(Event->mimeData()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TOutput_Page_Control::dropEvent(QDropEvent* Event)
{
    QWidget* form = Dragged_Form(Event->mimeData());
    if (!form) {
        Event->ignore();
        return;
    }
    // Onto its own control the form stays where it is.
    Event->acceptProposedAction();
    // Accepting even for a form docked here keeps exec in Drag_Page from returning IgnoreAction,
    // which would make the form float.
    if (!Docked(form)) Dock_Form(form);
}

void TOutput_Page_Control::tabInserted(int Index)
{
    TElPageControl::tabInserted(Index);
    // Runs after the base class has handled the change, so the callback sees the new page count.
    if (On_Pages_Changed) On_Pages_Changed();
}

void TOutput_Page_Control::tabRemoved(int Index)
{
    TElPageControl::tabRemoved(Index);
    if (On_Pages_Changed) On_Pages_Changed();
}
