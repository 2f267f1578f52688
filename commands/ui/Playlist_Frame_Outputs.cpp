// The playlist page's output pages: the compact selector above them (one entry per page, Close
// and Full Screen for the chosen one), closing pages with their frames' consent, and the
// execution-history panel borrowed below the page while a run goes on.

#include "commands/ui/Playlist_Frame.h"

#include "commands/Dock_Layouts.h"
#include "commands/Output_Services.h"
#include "commands/ui/History_Frame.h"
#include "commands/ui/Help_Menus.h"
#include "commands/ui/History_Panel_Borrow.h"
#include "commands/ui/Output_Page_Control.h"
#include "commands/ui/Undocked_Form.h"
#include "settings/Logger.h"
#include "settings/ui/RePlot_Event.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A null page is answered here, so the result of Page_Control->widget() can be passed in
// unchecked.
IFrameEvents* Frame_Of(QWidget* Page) { return Page ? GetFrameFromTabSheet(Page) : nullptr; }

// A page whose frame hosts no frame events may always close.
bool Page_May_Close(QWidget* Page, TSaveOpts Opts)
{
    // The answer starts as true, so only a frame's own FrmCloseQuery can turn it to false.
    bool can_close = true;
    if (IFrameEvents* f = Frame_Of(Page)) f->FrmCloseQuery(can_close, Opts);
    return can_close;
}

// A docking-layout step; its failure is logged and the run goes on.
void Layout_Step(void (*Step)())
{
    // Without a dock manager the step is skipped silently, so callers cannot take it as done.
    if (!Dock_Manager()) return;
    try {
        Step();
    } catch (const std::exception& e) {
        if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
    }
}

}  // namespace

// Page_Control must exist by now, with the Instructions page as its tab 0: it is laid out below
// the selector, its signals are connected here and the close button of that tab is removed at the
// end.
void TPlaylist_Frame::Build_Output_Selector(QWidget* Holder)
{
    auto* column = new QVBoxLayout(Holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Output_Selector_Panel = new QWidget(Holder);
    Output_Selector_Panel->setObjectName("Output_Selector_Panel");
    Output_Selector_Panel->setFixedHeight(30);
    auto* row = new QHBoxLayout(Output_Selector_Panel);
    row->setContentsMargins(2, 2, 2, 2);
    Output_Selector_Label = new QLabel("Playlist Output ", Output_Selector_Panel);
    Output_Selector_Label->setFixedWidth(108);
    Output_Selector_Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Output_Selector = new QComboBox(Output_Selector_Panel);
    Output_Selector->setObjectName("Output_Selector");
    Output_Selector->setMaxVisibleItems(24);
    Output_Selector_FullScreen_Button = new QToolButton(Output_Selector_Panel);
    Output_Selector_FullScreen_Button->setObjectName("Output_Selector_FullScreen_Button");
    Output_Selector_FullScreen_Button->setText("Full Screen");
    Output_Selector_FullScreen_Button->setFixedWidth(116);
    Output_Selector_FullScreen_Button->setToolTip("Show the selected Playlist output full-screen.");
    auto* monitors = new QMenu(Output_Selector_FullScreen_Button);
    monitors->setObjectName("Page_Control_Popup");
    // The entries are made afresh at each opening, so they follow the screens connected at that
    // moment. The captions count from 1 while the argument counts from 0: "Monitor #2" calls
    // Show_Full_Screen(1). The star marks the screen that Page_Control is on.
    connect(monitors, &QMenu::aboutToShow, this, [this, monitors] {
        monitors->clear();
        const QList<QScreen*> screens = QGuiApplication::screens();
        const QScreen* shown = Page_Control->screen();
        for (int n = 0; n < screens.size(); ++n) {
            const std::string caption = "Show Full-Screen on Monitor #" + std::to_string(n + 1) +
                                        (screens[n] == shown ? " *" : "");
            monitors->addAction(QString::fromStdString(caption), this, [this, n] { Show_Full_Screen(n); });
        }
        monitors->addSeparator();
        monitors->addAction("Stretch to Fill Entire Desktop", this, [this] { Show_Full_Screen(-2); });
    });
    // With one monitor the button only opens the page where it stands; with more it pulls down the choice.
    if (QGuiApplication::screens().size() > 1) {
        Output_Selector_FullScreen_Button->setMenu(monitors);
        // In this mode only the arrow part opens the menu; a click on the face still emits clicked
        // and so runs Show_Full_Screen(-1).
        Output_Selector_FullScreen_Button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    Output_Selector_Close_Button = new QPushButton("Close", Output_Selector_Panel);
    Output_Selector_Close_Button->setObjectName("Output_Selector_Close_Button");
    Output_Selector_Close_Button->setFixedWidth(64);
    Output_Selector_Close_Button->setToolTip("Close the selected Playlist output.");
    row->addWidget(Output_Selector_Label);
    row->addWidget(Output_Selector, 1);
    row->addWidget(Output_Selector_FullScreen_Button);
    row->addWidget(Output_Selector_Close_Button);
    Output_Selector_Panel->hide();
    column->addWidget(Output_Selector_Panel);
    column->addWidget(Page_Control, 1);

    // QComboBox emits activated only when the user picks an entry, so the refill in
    // Update_Output_Selector, which sets the index from code, does not switch pages. The pick is
    // checked against the present page count before it is used as a tab index.
    connect(Output_Selector, &QComboBox::activated, this, [this](int Index) {
        if (Index >= 0 && Index < Page_Control->count()) Page_Control->setCurrentIndex(Index);
        Update_Output_Selector();
    });
    connect(Output_Selector_Close_Button, &QPushButton::clicked, this,
            [this] { Close_Output_Page(Output_Selector->currentIndex()); });
    connect(Output_Selector_FullScreen_Button, &QToolButton::clicked, this, [this] { Show_Full_Screen(-1); });
    // The checkbox is tested for null because the page can change before that control is made. The
    // replot is posted instead of called, so event() receives it after the present handler has
    // returned to the event loop, which also deletes the event.
    connect(Page_Control, &QTabWidget::currentChanged, this, [this] {
        if (Compact_View_Checkbox && Compact_View_Checkbox->isChecked()) Update_Output_Selector();
        // The viewer on the page just shown draws again once the switch has settled.
        QCoreApplication::postEvent(this, new QEvent(RePlot_Event_Type));
    });
    connect(Page_Control, &QTabWidget::tabCloseRequested, this, [this](int Index) {
        // Tab 0, the Instructions page, stays open whatever asks for its closing.
        if (Index <= 0) return;
        QWidget* page = Page_Control->widget(Index);
        if (!Page_May_Close(page, soShowReminders)) return;
        // Deleting the page widget also takes its tab out of the QTabWidget, so no removeTab call
        // is needed.
        delete page;
        Update_Output_Selector();
        Update_Actions();
    });
    Page_Control->On_Pages_Changed = [this] {
        Update_Output_Selector();
        Update_Actions();
    };
    // The Instructions page has no close button.
    Page_Control->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    // The style decides on which side a tab's close button sits, so both sides are cleared.
    Page_Control->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
}

void TPlaylist_Frame::Apply_View_Options()
{
    if (!Page_Control || !Compact_View_Checkbox) return;
    const bool compact = Compact_View_Checkbox->isChecked();
    Page_Control->tabBar()->setVisible(!compact);
    // A missing multi-line checkbox counts as unticked, which leaves the scroll buttons on.
    Page_Control->setUsesScrollButtons(!(MultiLine_Checkbox && MultiLine_Checkbox->isChecked()));
    // With only tab 0 there is nothing to choose, so the selector stays hidden even in the compact
    // view.
    Output_Selector_Panel->setVisible(compact && Page_Control->count() > 1);
    if (compact) Update_Output_Selector();
}

// Refills the list from the tabs. Entry i must stand for tab i, because the chosen index goes
// unchanged to setCurrentIndex and Close_Output_Page.
void TPlaylist_Frame::Update_Output_Selector()
{
    // The flag turns away a nested call, which would otherwise clear the list while it is being
    // filled.
    if (fUpdating_Output_Selector || !Output_Selector) return;
    fUpdating_Output_Selector = true;
    Output_Selector->clear();
    const int pages = Page_Control->count();
    for (int i = 0; i < pages; ++i) {
        QString caption = Page_Control->tabText(i);
        // A blank caption takes its tab index: as tab 0 is the Instructions page, the first output
        // becomes "Output 1".
        if (caption.isEmpty()) caption = QString("Output %1").arg(i);
        Output_Selector->addItem(caption);
    }
    Output_Selector->setCurrentIndex(Page_Control->currentIndex());
    Output_Selector_Panel->setVisible(Compact_View_Checkbox->isChecked() && pages > 1);
    // When no page is current, the first output is preselected, or entry 0 if it stands alone.
    if (Output_Selector->currentIndex() < 0 && pages > 0) Output_Selector->setCurrentIndex(pages == 1 ? 0 : 1);
    // Entry 0 can be neither closed nor shown full-screen, so both buttons need an entry from 1
    // up.
    const bool choosable = Output_Selector->currentIndex() > 0 && pages >= 2;
    Output_Selector_Close_Button->setEnabled(choosable);
    Output_Selector_FullScreen_Button->setEnabled(choosable);
    fUpdating_Output_Selector = false;
}

void TPlaylist_Frame::Close_Output_Page(int Index)
{
    if (Index <= 0 || Index >= Page_Control->count()) return;
    QWidget* page = Page_Control->widget(Index);
    Lock_Page_Viewers(page);
    if (!Page_May_Close(page, soSkipUntitled)) return;
    const int pages = Page_Control->count();
    // The index is worked out while the closing page still counts. With 4 pages, closing tab 1
    // moves to tab 2, which becomes tab 1 after the deletion; closing tab 3 moves to tab 1. With 2
    // pages only the Instructions page is left, so it is 0.
    const int next = pages < 3 ? 0 : Index == 1 ? 2 : 1;
    // Switching before the deletion means the page being destroyed is no longer the current one,
    // and the choice of its successor is not left to QTabWidget.
    Page_Control->setCurrentIndex(next);
    delete page;
    Update_Output_Selector();
    Update_Actions();
}

bool TPlaylist_Frame::Close_Output_Tabs()
{
    if (!Page_Control) return true;
    bool can_close = true;
    // Consent is gathered first and the deletions follow, so the tab indexes hold still while the
    // loop runs.
    std::vector<QWidget*> closing;
    for (int i = 1; i < Page_Control->count(); ++i) Lock_Page_Viewers(Page_Control->widget(i));
    for (int i = Page_Control->count() - 1; i >= 1; --i) {
        QWidget* page = Page_Control->widget(i);
        can_close = Page_May_Close(page, soSkipUntitled);
        if (can_close) closing.push_back(page);
    }
    // Going to tab 0 first keeps the deletions from making one doomed page after another current,
    // each with its own posted replot. Pages whose frames refused stay open behind it.
    Page_Control->setCurrentIndex(0);
    for (QWidget* page : closing) delete page;
    Update_Output_Selector();
    Update_Actions();
    return can_close;
}

void TPlaylist_Frame::Delete_Output_Tabs()
{
    Close_Output_Tabs();
    Page_Control->setCurrentIndex(0);
}

// Monitor -1 opens the page where it stands, -2 stretches it over the whole desktop, and 0 or more
// is a screen index. Undock_Page gets the desktop case as -1 with its flag true, so -2 is
// translated here, while 1 passes through as 1.
void TPlaylist_Frame::Show_Full_Screen(int Monitor)
{
    if (Page_Control->currentIndex() <= 0) return;
    if (Monitor == -1) {
        Undock_Page(Page_Control, false, 0);
    } else {
        Undock_Page(Page_Control, true, Monitor == -2 ? -1 : Monitor);
    }
    Update_Output_Selector();
    Update_Actions();
}

void TPlaylist_Frame::WMRePlot()
{
    // The Instructions page gets no replot, which also makes an event that arrives after all
    // outputs have closed harmless.
    if (Page_Control->currentIndex() > 0) Send_RePlot(Page_Control->currentWidget());
}

bool TPlaylist_Frame::event(QEvent* Event)
{
    // The posted events of the page end here; returning true marks them as handled, and other
    // types go on to QWidget.
    if (Event->type() == RePlot_Event_Type) {
        WMRePlot();
        return true;
    }
    if (Event->type() == Help_Topic_Event_Type) {
        Show_Help_Topic();
        return true;
    }
    return QWidget::event(Event);
}

void TPlaylist_Frame::Show_Help_Topic()
{
    // Without SYS SHOW_HELP the page has no browser, and something else may fill it.
    auto* first = Instructions_Page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The cast gives null both for an empty page and for a first child of another class, and then
    // nothing happens.
    if (auto* browser = qobject_cast<TBrowser_Frame*>(first)) browser->Help(Help_Topic);
}

// ======================================================================== keys

void TPlaylist_Frame::FrmKeyDown(QObject* Sender, QKeyEvent* Key)
{
    // The instructions page holds no frame of its own.
    Pass_Key_To_Page_Frame(Page_Control, 1, Sender, Key, true);
}

void TPlaylist_Frame::keyPressEvent(QKeyEvent* Event)
{
    // Keys the list and the buttons leave go to the active output's frame, else up to the window.
    if (!Pass_Key_To_Page_Frame(Page_Control, 1, this, Event, true)) QWidget::keyPressEvent(Event);
}

// ======================================================================== the history panel

void TPlaylist_Frame::Dock_History_Panel()
{
    // The layout must be saved before the panel moves, since Undock_History_Panel loads it back at
    // the end.
    if (SaveLayout) Layout_Step(Save_Previous_Layout);
    // The site takes a third of the page but at least 60 pixels: a height of 600 gives 200, a
    // height of 150 gives 60 instead of 50.
    Dock_Site->setFixedHeight(std::max(60, Playlist_Page->height() / 3));
    Dock_Site->show();
    fHistory.Borrow(Dock_Site);
}

void TPlaylist_Frame::Undock_History_Panel()
{
    fHistory.Give_Back(Dock_Site);
    // If there is still no current panel after the return, one is asked for. That step may be
    // skipped or fail with only a log entry, so the next line looks the panel up again and tests
    // it.
    if (!Current_History_Panel()) Layout_Step(Ensure_History_Panel);
    if (THistory_Frame* history = Current_History_Panel()) history->Hide_Gauges();
    Dock_Site->hide();
    Master_PC->show();
    Master_PC->setFocus();
    // The saved layout is loaded last, when the panel is no longer in the borrowed site; the
    // SaveLayout test matches the one in Dock_History_Panel.
    if (SaveLayout) Layout_Step(Load_Previous_Layout);
}
