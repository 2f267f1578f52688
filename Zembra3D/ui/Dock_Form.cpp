#include "Zembra3D/ui/Dock_Form.h"

#include "Zembra3D/ui/Zb3D_Frame.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Help_Topics.h"
#include "settings/ui/Layout_Helpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Posted after an undock, so the tab is gone before the window is fitted or hidden.
const QEvent::Type Update_Dock_Site_Event = static_cast<QEvent::Type>(QEvent::User + 145);

constexpr int Design_Width = 380, Design_Height = 558, Design_Left = 466, Design_Top = 330;
// A lithology model dialog needs this client width to show its table whole.
constexpr int Lithology_Dialog_Width = 427;

struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TDockForm::TDockForm(QWidget* Frame) : QWidget(Frame, Qt::Tool | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("DockForm");
    setWindowTitle("Zembra3D Options");
    QFont f("Segoe UI");
    f.setPixelSize(16);
    setFont(f);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    DockPc = new QTabWidget(this);
    DockPc->setObjectName("DockPc");
    lay->addWidget(DockPc);
    // A double click on a tab floats its dialog: the dialog leaves the site and stays open.
    connect(DockPc, &QTabWidget::tabBarDoubleClicked, this, [this](int index) {
        if (QWidget* d = DockPc->widget(index)) Float_Dialog(d);
    });
    resize(Design_Width, Design_Height);
    const QRect desk = Desktop_Rect();
    int left = Design_Left, top = Design_Top;
    if (left > desk.right()) left = desk.right() - width();
    else if (left < desk.left()) left = desk.left();
    if (top > desk.bottom()) top = desk.bottom() - 415;
    else if (top < desk.top()) top = desk.top();
    move(left, top);
    hide();
}

TDockForm::~TDockForm()
{
    // The dialogs are not this window's: those still docked go back to the frame, which owns them.
    for (auto& info : DockList)
        if (info->Form) disconnect(info->Form, nullptr, this, nullptr);
    DockList.clear();
}

namespace {

TDockForm* Existing_Dock_Form(QWidget& Frame)
{
    for (QObject* c : Frame.children())
        if (auto* d = dynamic_cast<TDockForm*>(c)) return d;
    return nullptr;
}

}  // namespace

TDockForm* Dock_Form_Of(TZb3DFrm& Frame)
{
    if (TDockForm* d = Existing_Dock_Form(Frame)) return d;
    return new TDockForm(&Frame);
}

bool TDockForm::Is_Docked(const QWidget* Dialog) const { return DockPc->indexOf(const_cast<QWidget*>(Dialog)) >= 0; }

void TDockForm::ShowTab(QWidget* Dialog)
{
    if (!Is_Docked(Dialog)) {
        Dialog->setWindowState(Dialog->windowState() & ~Qt::WindowMinimized);
        Dialog->show();
        Dialog->raise();
        Dialog->activateWindow();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    DockPc->setCurrentWidget(Dialog);
}

void TDockForm::AddDockForm(QWidget* Dialog)
{
    PendingDockForm = Dialog;
    PendingClientWidth = Dialog->width();
    PendingClientHeight = Dialog->height();
    try {
        DockPc->addTab(Dialog, Dialog->windowTitle());
        DockPc->setCurrentWidget(Dialog);
        connect(Dialog, &QObject::destroyed, this, &TDockForm::Forget, Qt::UniqueConnection);
        // Measured on screen: the room the tabs and the page frame take around the dialog.
        show();
        if (layout()) layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect page = DockPc->currentWidget() ? DockPc->currentWidget()->geometry() : QRect();
        const int room_w = std::max(0, width() - page.width()), room_h = std::max(0, height() - page.height());
        int w = room_w + PendingClientWidth, h = room_h + PendingClientHeight;
        if (Dialog->objectName() == "LithOpsFrm")
            w = std::max(w, Lithology_Dialog_Width);
        AddToDockList(Dialog, w, h);
    } catch (...) {
        PendingDockForm = nullptr;
        PendingClientWidth = PendingClientHeight = 0;
        throw;
    }
    PendingDockForm = nullptr;
    PendingClientWidth = PendingClientHeight = 0;
    FitToDockList();
    show();
}

void TDockForm::AddToDockList(QWidget* Dialog, int W, int H)
{
    TDockFormInfo* info = FindDockInfo(Dialog);
    if (info) {
        if (W <= 0 && H <= 0) return;
        if (W <= 0) W = info->RequiredWidth;
        if (H <= 0) H = info->RequiredHeight;
    } else {
        DockList.push_back(std::make_unique<TDockFormInfo>());
        info = DockList.back().get();
        info->Form = Dialog;
    }
    if (W <= 0) W = Dialog->frameGeometry().width();
    if (H <= 0) H = Dialog->frameGeometry().height();
    info->RequiredWidth = W;
    info->RequiredHeight = H;
}

TDockFormInfo* TDockForm::FindDockInfo(const QWidget* Dialog) const
{
    for (const auto& info : DockList)
        if (info->Form == Dialog) return info.get();
    return nullptr;
}

void TDockForm::RemoveFromDockList(QWidget* Dialog)
{
    for (auto it = DockList.rbegin(); it != DockList.rend(); ++it)
        if ((*it)->Form == Dialog) {
            DockList.erase(std::next(it).base());
            break;
        }
    QCoreApplication::postEvent(this, new QEvent(Update_Dock_Site_Event));
}

void TDockForm::Forget(QObject* Dialog)
{
    Floating.erase(std::remove_if(Floating.begin(), Floating.end(), [](const QPointer<QWidget>& p) { return !p; }),
                   Floating.end());
    for (auto it = DockList.rbegin(); it != DockList.rend(); ++it)
        if ((*it)->Form == Dialog) {
            DockList.erase(std::next(it).base());
            QCoreApplication::postEvent(this, new QEvent(Update_Dock_Site_Event));
            return;
        }
}

void TDockForm::FitToDockList()
{
    if (DockList.empty()) return;
    int max_w = 0, max_h = 0;
    for (const auto& info : DockList) {
        max_w = std::max(max_w, info->RequiredWidth);
        max_h = std::max(max_h, info->RequiredHeight);
    }
    setMinimumSize(0, 0);
    resize(max_w, max_h);
    setMinimumSize(size());
}

void TDockForm::UpdateDockSite()
{
    if (DockList.empty()) {
        hide();
        setMinimumSize(0, 0);
    } else {
        show();
        FitToDockList();
    }
}

void TDockForm::DockPcDockDrop(QWidget* Dialog)
{
    if (Dialog == PendingDockForm) return;
    const QSize outer = Dialog->frameGeometry().size();
    if (!Is_Docked(Dialog)) {
        Floating.erase(std::remove(Floating.begin(), Floating.end(), QPointer<QWidget>(Dialog)), Floating.end());
        DockPc->addTab(Dialog, Dialog->windowTitle());
        DockPc->setCurrentWidget(Dialog);
        connect(Dialog, &QObject::destroyed, this, &TDockForm::Forget, Qt::UniqueConnection);
    }
    if (FindDockInfo(Dialog)) AddToDockList(Dialog, 0, 0);
    else AddToDockList(Dialog, outer.width(), outer.height());
    FitToDockList();
    show();
}

void TDockForm::DockPcUnDock(QWidget* Client, bool& Allow)
{
    Allow = true;
    RemoveFromDockList(Client);
}

void TDockForm::Float_Dialog(QWidget* Dialog)
{
    const int index = DockPc->indexOf(Dialog);
    if (index < 0) return;
    bool allow = true;
    DockPcUnDock(Dialog, allow);
    DockPc->removeTab(index);
    const QPoint at = frameGeometry().topLeft() + QPoint(40, 40);
    // The frame keeps owning the floating dialog.
    Dialog->setParent(parentWidget(), Qt::Tool);
    Dialog->move(at);
    Dialog->show();
    Dialog->installEventFilter(this);
    Floating.emplace_back(Dialog);
}

bool TDockForm::eventFilter(QObject* watched, QEvent* e)
{
    // A docked view dialog that closes leaves its tab at once, so that nobody finds it open
    // while it waits to be freed.
    if (e->type() == QEvent::Close) {
        auto* d = qobject_cast<QWidget*>(watched);
        if (d && Is_Docked(d)) {
            d->removeEventFilter(this);
            QCoreApplication::sendEvent(d, e);
            if (e->isAccepted()) {
                bool allow = true;
                DockPcUnDock(d, allow);
                DockPc->removeTab(DockPc->indexOf(d));
                d->setParent(parentWidget(), Qt::Tool);
            } else {
                d->installEventFilter(this);
            }
            return true;
        }
    }
    // A floating dialog that comes to rest over the site is taken back.
    if (e->type() == QEvent::Move) {
        auto* d = qobject_cast<QWidget*>(watched);
        if (d && std::find(Floating.begin(), Floating.end(), QPointer<QWidget>(d)) != Floating.end()) {
            Moved_Floating = d;
            QTimer::singleShot(400, this, [this] {
                QWidget* m = Moved_Floating.data();
                if (m && isVisible() && frameGeometry().contains(m->frameGeometry().center())) DockPcDockDrop(m);
            });
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool TDockForm::event(QEvent* e)
{
    if (e->type() == Update_Dock_Site_Event) {
        UpdateDockSite();
        return true;
    }
    return QWidget::event(e);
}

void TDockForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Fit_Form_To_Desktop(this);
}

void TDockForm::closeEvent(QCloseEvent* e)
{
    // Docked dialogs close without applying; floating ones stay.
    while (!DockList.empty()) {
        QWidget* d = DockList.back()->Form;
        const std::size_t before = DockList.size();
        d->close();
        if (DockList.size() == before && !DockList.empty() && DockList.back()->Form == d) {
            DockList.pop_back();
            d->deleteLater();
        }
    }
    setMinimumSize(0, 0);
    e->accept();
    hide();
}

// ---------------------------------------------------------------- item dialogs

TItem_Options_Dialog::TItem_Options_Dialog(TZb3DFrm& owner) : QWidget(&owner, Qt::Tool), Owner(owner) {}

void TItem_Options_Dialog::Apply_Click()
{
    TCursor_Wait wait;
    Write_Controls();
    Owner.Render();
}

void TItem_Options_Dialog::Close_Click()
{
    Closing = true;
    Apply_Click();
    close();
}

void TItem_Options_Dialog::Help_Click() { Open_Help_Topic(Help_Topic); }

QWidget* TItem_Options_Dialog::Button_Row()
{
    auto* row = new QWidget(this);
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addStretch();
    Apply_Button = new QPushButton("&Apply", row);
    Close_Button = new QPushButton("Close", row);
    Help_Button = new QPushButton("&Help", row);
    for (QPushButton* b : {Apply_Button, Close_Button, Help_Button}) lay->addWidget(b);
    connect(Apply_Button, &QPushButton::clicked, this, [this] { Apply_Click(); });
    connect(Close_Button, &QPushButton::clicked, this, [this] { Close_Click(); });
    connect(Help_Button, &QPushButton::clicked, this, [this] { Help_Click(); });
    return row;
}

void TItem_Options_Dialog::closeEvent(QCloseEvent* e)
{
    Closing = true;
    setAttribute(Qt::WA_DeleteOnClose);
    if (TDockForm* dock = Existing_Dock_Form(Owner); dock && dock->Is_Docked(this)) {
        bool allow = true;
        dock->DockPcUnDock(this, allow);
    }
    e->accept();
}

// ---------------------------------------------------------------- Show procedures

void Show_Options_Dialog(TZb3DFrm& Frame, TScene_Tree_Node* Node, const TShow_Options& How)
{
    if (!Node) return;
    TDockForm* dock = Dock_Form_Of(Frame);
    // A dialog that is closing and waits to be freed does not count: a new one replaces it.
    if (QWidget* open = Frame.Find_Node_Dialog(Node)) {
        auto* item_dialog = dynamic_cast<TItem_Options_Dialog*>(open);
        if (!item_dialog || !item_dialog->Closing) {
            dock->ShowTab(open);
            return;
        }
    }
    TItem_Options_Dialog* d = nullptr;
    try {
        d = How.Create(Frame);
        if (How.Caption) d->setWindowTitle(QString::fromStdString(How.Caption(*d, Node->Text())));
        d->Node = Node;
        d->Data = Node->Item();
        d->Init();
        d->show();
        dock->AddDockForm(d);
        Frame.Attach_Node_Dialog(Node, d);
    } catch (const std::exception& e) {
        delete d;
        const std::string text = e.what() + How.Failure_Middle + Node->Text();
        if (How.Devavu) Devavu_Error(text, 0);
        else Message_Dlg(text, mtError, {mbOK});
    }
}

std::function<void(TZb3D_View&, TScene_Tree_Node*)> Dock_Show_Procedure(TShow_Options How)
{
    return [How = std::move(How)](TZb3D_View& view, TScene_Tree_Node* node) {
        auto* frame = dynamic_cast<TZb3DFrm*>(&view);
        if (!frame) throw Exception("Item dialogs open only in a viewer window");
        Show_Options_Dialog(*frame, node, How);
    };
}

std::function<std::string(const QWidget&, const std::string&)> Caption_With_Node(const std::string& Title)
{
    return [Title](const QWidget&, const std::string& node) { return Title + " - " + node; };
}

std::string Design_Caption_With_Node(const QWidget& Dialog, const std::string& Node_Text)
{
    return Dialog.windowTitle().toStdString() + " - " + Node_Text;
}

void Dock_View_Dialog(QWidget* Frame, QWidget* Dialog)
{
    auto* f = dynamic_cast<TZb3DFrm*>(Frame);
    if (!f) {
        Dialog->show();
        Dialog->raise();
        return;
    }
    TDockForm* dock = Dock_Form_Of(*f);
    if (dock->Is_Docked(Dialog) || Dialog->isVisible()) {
        dock->ShowTab(Dialog);
        return;
    }
    Dialog->show();
    dock->AddDockForm(Dialog);
    Dialog->installEventFilter(dock);
}

bool TZb3DFrm::Is_Docked_Dialog(const QWidget* dialog) const
{
    const TDockForm* dock = Existing_Dock_Form(*const_cast<TZb3DFrm*>(this));
    return dock && dock->Is_Docked(dialog);
}

void Show_Dock_Form(QWidget* Frame)
{
    auto* f = dynamic_cast<TZb3DFrm*>(Frame);
    if (!f) return;
    TDockForm* dock = Dock_Form_Of(*f);
    if (dock->DockList.empty()) return;
    dock->ShowTab(dock->DockList.back()->Form);
}
