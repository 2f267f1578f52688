/*
 * Builds and drives the main window: a column of menu bar, project line, application bar and
 * settings pages above a dock site with six panels. The constructor builds everything through
 * Form_Create; the first show then posts Form_Show, which settles the project folder, opens a
 * batch file, restores the layout and queues a command-line playlist. On the way Build_Docks fills
 * shared tables (file loaders, executor services, project switch hooks) with lambdas that capture
 * the window, and the destructor has to empty them again. Closing runs through closeEvent, which
 * asks Close_Query and then lets Form_Close store the window's state once.
 */
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "shell/ui/VNmain.h"

#include "platform/ui/Ui_Fonts.h"
#include "platform/ui/Window_Fit.h"

#include "commands/Dock_Layouts.h"
#include "commands/Executor_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/dmCommand.h"
#include "commands/Launch_Command.h"
#include "commands/ui/App_Bar.h"
#include "commands/ui/Popup_Builder.h"
#include "commands/ui/Cmd_Script_Form.h"
#include "commands/ui/Commands_UI.h"
#include "commands/ui/Dock_Host.h"
#include "commands/ui/History_Frame.h"
#include "commands/Playlist_Files.h"
#include "commands/ui/Playlist_Frame.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "coords/CoordSettingsKeys.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "shell/Main_Window_Rules.h"
#include "shell/Project_Switching.h"
#include "shell/Start_Steps.h"
#include "shell/ui/FaultsDb_Frame.h"
#include "shell/ui/Project_Property_Frames.h"
#include "shell/ui/Subsite_Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QMouseEvent>
#include <QScrollArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// Set at the start of the constructor, before Form_Create, so code called while the window is
// being built can already reach it through VN(). The destructor clears it.
TVN* g_vn = nullptr;
// Filled when Project is still null at creation. The destructor frees it only while Project points
// at this object, so a project installed by other code is left alone.
std::unique_ptr<TProjectData> g_own_project;

// A static inside a function is built at its first use, so a builder can be registered before this
// file's own globals have been initialised.
TBorehole_Manager_Builder& Borehole_Manager_Builder_Store()
{
    static TBorehole_Manager_Builder builder;
    return builder;
}

// These three arrays run in parallel and are indexed by the panel constants, as is panels_. A
// panel that is added or moved has to change at the same position in all of them and in the cases
// of Build_Docks.
const char* const kPanelNames[TVN::Panel_Count] = {"PM_Panel",       "Dunmarl_Panel",  "Datasheet_Panel",
                                                   "Faults_Panel",   "Playlist_Panel", "History_Panel"};
const char* const kPanelCaptions[TVN::Panel_Count] = {"Project Manager   ", "Borehole Manager   ", "Datasheet   ",
                                                      "Faults   ",          "Playlist   ",         "Execution History   "};
const char* const kPageNames[TVN::Panel_Count] = {"PROJECT_MANAGER", "DUNMARL", "DATASHEET",
                                                  "FAULTS",          "PLAYLIST", "HISTORY"};

// The first text is the value label's object name and the key Summary_Value looks up; the second
// is the visible prompt. Update_Summary must spell the key exactly as here, because a key it does
// not find is skipped without a message.
const char* const kSummaryItems[][2] = {
    {"Coordinate_System", "System"}, {"Datum", "Datum"},       {"Units", "Units"},
    {"Zone", "Zone"},                {"X_Origin", "Origin Lon"}, {"Y_Origin", "Origin Lat"},
    {"Spacing", "XYZ Spacing"},      {"Nodes", "XYZ Nodes"},   {"Total_Nodes", "Total Nodes"},
    {"X_Min", "X Min"},              {"X_Max", "X Max"},       {"Y_Min", "Y Min"},
    {"Y_Max", "Y Max"},              {"Z_Min", "Z Min"},       {"Z_Max", "Z Max"},
    {"Aspect", "Aspect"},            {"Girth", "Size (XYZ)"},
};

// The position is the layout number: 0 is the default and 1 to 5 are the numbers the "Save Current
// Configuration" items pass to Save_Layout.
const char* const kLayoutItems[] = {"Default Tab Layout", "Layout #1", "Layout #2",
                                    "Layout #3",          "Layout #4", "Layout #5"};

// The start's reports of units not built yet are red lines of the history; they open no
// error window each, which would stop the start once per missing unit.
class TQuiet_Start_Lines {
public:
    // The former mode is kept and put back, not simply switched off, so a guard created while
    // another is active does not end the quiet mode of the outer one.
    TQuiet_Start_Lines() : was_(History_Playlist_Mode()) { Set_History_Playlist_Mode(true); }
    ~TQuiet_Start_Lines() { Set_History_Playlist_Mode(was_); }

private:
    bool was_;
};

// A click, or a right-button press, on the project label opens the history menu; a resize
// shortens its folder anew.
class TProject_Label_Filter : public QObject {
public:
    // The window is the filter's parent and deletes it, so the plain new in Build_Project_Line
    // needs no delete of its own.
    explicit TProject_Label_Filter(TVN& Window) : QObject(&Window), fWindow(Window) {}
    // True swallows the event, so the label does not handle a click that opened the menu. A resize
    // answers false and still reaches the label.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            fWindow.Show_Project_History_Popup();
            return true;
        }
        if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) {
            fWindow.Show_Project_History_Popup();
            return true;
        }
        if (Event->type() == QEvent::Resize) fWindow.Project_Label_Resize();
        return false;
    }

private:
    TVN& fWindow;
};

// The Sys_ readers below test this first, so the window can be built without DNA or its settings:
// Sys_Int("FONT_SIZE", 12) then simply answers 12.
bool Has_Settings() { return DNA && DNA->Global_INI; }

int Sys_Int(const char* Key, int Default) { return Has_Settings() ? Read_Opt_Int("SYS", Key, Default) : Default; }
bool Sys_Bool(const char* Key, bool Default) { return Has_Settings() ? Read_Opt_Bool("SYS", Key, Default) : Default; }
std::string Sys_String(const char* Key, const std::string& Default)
{
    return Has_Settings() ? Read_Opt_String("SYS", Key, Default) : Default;
}

// A line for the run log as well, when the history is the logger: a batch start's failure
// must be found there after the program ended.
void Run_Log_Line(const std::string& Line)
{
    Current_Logger->Add(Line);
    // Both pointers are compared as ILogger, the type of Current_Logger. When Devavu is the
    // current logger already, the line is not written to it a second time.
    if (Devavu && static_cast<ILogger*>(Devavu) != Current_Logger) Devavu->Add(Line);
}

}  // namespace

TVN* VN() { return g_vn; }

// Returns the builder it replaces, so a caller can put the earlier one back. It must be called
// before the window is constructed, because Build_Docks consults the store while it makes the
// panels and not later.
TBorehole_Manager_Builder Set_Borehole_Manager_Builder(TBorehole_Manager_Builder Builder)
{
    return std::exchange(Borehole_Manager_Builder_Store(), std::move(Builder));
}

TVN::TVN(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName("TVN");
    setWindowTitle("Vantrel");
    setMinimumSize(100, 100);
    g_vn = this;
    Form_Create();
}

TVN::~TVN()
{
    // Detaching comes before the project may be freed further down. Form_Close detaches as well,
    // but a window destroyed without having been closed arrives here still attached.
    if (Project) Project->Detach(this);
    // The window detaches only from the database module it attached to. If dmf has been replaced
    // since Form_Create, the new module never had this window from there and is left alone.
    if (dmf && watched_dmf_ == static_cast<void*>(dmf)) dmf->Detach(this);
    // The history frame is a child widget and is destroyed after this body, with the base class.
    // Left as the current logger, it would be written to through a dangling pointer.
    if (Current_Logger == History) Set_Current_Logger(Devavu);
    // These two loaders capture the window or its panels, so they are withdrawn. The ".Vn3D"
    // loader captures nothing and can stay registered.
    Register_File_Loader(".VnPlaylist", nullptr);
    Register_File_Loader(".VnCmd", nullptr);
    Executor_Services().Refresh_Faults_Page = nullptr;
    Executor_Services().Process_Messages = nullptr;
    Executor_Services().Store_Main_Window_State = nullptr;
    Install_Main_Playlist_Page(nullptr);
    // An empty table replaces all hooks at once, both those that capture this window and those
    // copied from the borehole manager page, which is destroyed with its dock.
    Project_Switch_Hooks() = TProject_Switch_Hooks();
    if (g_own_project && Project == g_own_project.get()) {
        // The global is cleared before the object goes, so code that runs during the project's
        // destruction finds null and not a half-destroyed project.
        Project = nullptr;
        g_own_project.reset();
    }
    // If another window has taken the place meanwhile, its pointer is kept.
    if (g_vn == this) g_vn = nullptr;
}

// ======================================================================== creation

void TVN::Form_Create()
{
    // Declared first so that it covers every step below and restores the former mode on any way
    // out, an exception included.
    TQuiet_Start_Lines quiet;
    // 1. The font size, kept within what the windows are laid out for.
    // A desktop font in place of a family that is not installed keeps the desktop's size.
    const int stored = Sys_Int("FONT_SIZE", 12);
    const int size = Clamp_Font_Size(stored);
    QFont font = QApplication::font();
    if (Font_Family_Installed(font.family()) && font.family() != Desktop_Font().family()) {
        font.setPointSize(size);
        QApplication::setFont(font);
    }
    // Writes back only when the limits changed the value, so an out-of-range size is corrected
    // once in the settings file. A stored size within the limits, or the default 12 if that is
    // within them, costs no write.
    if (size != stored && Has_Settings()) {
        Write_Opt_Int(nullptr, "SYS", "FONT_SIZE", size);
        DNA->Write_Global_INI();
    }
    // 2, 3.
    setAcceptDrops(true);
    // Form_Show counts this up and does the start work when it reaches 1.
    _Form_Shows = 0;
    Graph_Launch_Timer = new QTimer(this);
    Graph_Launch_Timer->setInterval(1000);
    Graph_Launch_Timer->setSingleShot(true);
    // 4. The command catalogue lives as long as the window.
    if (DNA) {
        // A catalogue that cannot be opened costs a log line and not the window.
        try {
            Open_Command_Catalogue(this, DNA->Kelvorn_PrgData_Folder + DNA->AppName + "/");
        } catch (const std::exception& e) {
            // The history frame does not exist yet at this point, so the line goes to whichever
            // logger was current before the window.
            Current_Logger->Add(std::string("Error: ") + e.what());
        }
    }
    // 6.
    Viewer_Mode = Has_Param("/Viewer");
    // 8. The open project.
    if (!Project) {
        // From here on Project is not null, which the Attach below and the folder steps of
        // Form_Show rely on without testing it.
        g_own_project = std::make_unique<TProjectData>();
        Project = g_own_project.get();
    }
    // The window's parts; 13. the pages, the history first so that it takes the lines.
    // The menus, the project line, the application bar and the project settings stand above
    // the dock site, which takes the rest of the window.
    auto* host = new QWidget(this);
    // The Build_ functions called with this host append to its layout, so the order of the calls
    // is the order on screen from top to bottom.
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Menu_Bar = new QMenuBar(host);
    column->addWidget(Menu_Bar);
    Build_Project_Line(host);
    Build_App_Bar(host);
    Build_Project_Settings(host);
    // The host takes the place of the usual menu bar, so menus have to be added through Menu_Bar.
    // A call to QMainWindow::menuBar() would find no QMenuBar there, create an empty one and put
    // it in place of the whole host.
    setMenuWidget(host);
    // Comes before the menus and the property frames because it makes the history the current
    // logger; what those later steps report then lands on the History page.
    Build_Docks();
    Build_Menus();
    // 15. The project property frames.
    Run_Start_Step_Quietly(Start_Step::Project_Property_Frames, "The project properties page");
    Run_Start_Step_Quietly(Start_Step::Project_Notes, "The project notes page");
    // 16. The summary follows the project's dimensions.
    Project->SetNotifyObservers(false);
    // Notification has just been switched off and stays so until the Database_Opened hook turns it
    // on, so attaching here does not bring updates from a project that is not open yet.
    Project->Attach(this);
    // The project database's opening and closing bracket every switch.
    if (dmf) {
        dmf->Attach(this);
        // Kept for the destructor, which compares it with dmf before detaching.
        watched_dmf_ = static_cast<void*>(dmf);
    }
    // 17. The layout item in use.
    const int layout = Sys_Int("LAYOUT", 0);
    // A stored 2 checks "Layout #2", since position and number agree. A value outside 0 to 5
    // matches no item and leaves them all unchecked.
    for (int i = 0; i < static_cast<int>(layout_items_.size()); ++i) layout_items_[i]->setChecked(i == layout);
    // The window opens at its place; the show sequence applies it again after the layout.
    Load_Form_Attributes();
}

void TVN::Build_Project_Line(QWidget* Host)
{
    auto* line = new QWidget(Host);
    line->setObjectName("Project_Folder_Panel");
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(4, 2, 4, 2);
    Project_Settings = new QCheckBox(line);
    Project_Settings->setObjectName("Project_Settings");
    Project_Settings->setToolTip("Show project settings.");
    Project_Folder_Button = new QToolButton(line);
    Project_Folder_Button->setText("Project Folder");
    Project_Folder_Button->setObjectName("Project_Folder_Button");
    Project_Label = new QLabel(line);
    Project_Label->setObjectName("Project_Label");
    auto* prompt = new QLabel("Subsite", line);
    prompt->setObjectName("Subsite_Prompt");
    Subsite_Button = new QPushButton("Full Project", line);
    Subsite_Button->setObjectName("Subsite_Button");
    row->addWidget(Project_Settings);
    row->addWidget(Project_Folder_Button);
    // The stretch gives the label the room the other parts leave over; that width is what
    // Project_Label_Resize fits the folder into.
    row->addWidget(Project_Label, 1);
    row->addWidget(prompt);
    row->addWidget(Subsite_Button);
    Host->layout()->addWidget(line);
    // Connected to toggled and not to clicked, so that the setChecked call in Form_Show also opens
    // the settings pages.
    connect(Project_Settings, &QCheckBox::toggled, this, [this] { Toggle_Project_Settings(); });
    connect(Project_Folder_Button, &QToolButton::clicked, this, [this] { Load_And_Display_Popup(Project_Folder_Button); });
    Project_History_Popup = new QMenu(Project_Label);
    Project_History_Popup->setObjectName("Project_History_Popup");
    Project_Label->installEventFilter(new TProject_Label_Filter(*this));
    Subsite_Popup = new QMenu(Subsite_Button);
    Subsite_Popup->setObjectName("Subsite_Popup");
    Subsite_Button->setMenu(Subsite_Popup);
    // aboutToShow comes before the menu appears, so the list is read afresh at each opening and
    // includes subsites added or renamed since.
    connect(Subsite_Popup, &QMenu::aboutToShow, this, [this] { Build_Subsite_Menu(); });
}

// Shows item 674 for the "MSSQL" driver and hides it otherwise, also for the empty name passed
// when there is no database module. findChildren searches the sub-menus too, and an action without
// a number reads as 0, so other items are untouched.
void Show_Project_Users_Item(QMenu& Menu, const std::string& Driver)
{
    for (QAction* a : Menu.findChildren<QAction*>())
        if (a->data().toInt() == 674) a->setVisible(Driver == "MSSQL");
}

void TVN::Project_Folder_ButtonClick() { Project_Folder_Button->click(); }

void TVN::Load_And_Display_Popup(QToolButton* Sender)
{
    // Once the button has its menu there is nothing left to do: the menu opens by itself and its
    // items keep their connections. Building it again would connect them twice.
    if (Sender->menu()) return;
    // Choosing a project runs the project switch; the other items go to their commands.
    Show_Popup_Builder_Menu(
        Sender,
        [](int Command) {
            // Two commands are taken out here because they change the project and need the
            // switching steps; the other numbers go to the general launcher.
            if (Command == 494)
                Define_Project_Folder(true);
            else if (Command == 589)
                Run_Start_Step(Start_Step::Define_Project_Folder, "Choosing the project folder");
            else
                Launch_Command_Reporting(static_cast<unsigned>(Command), nullptr);
        },
        0);
    QMenu* menu = Sender->menu();
    // If the builder left the button without a menu, the queued showMenu below would have nothing
    // to show.
    if (!menu) return;
    // The driver is asked for at each opening, not once when the menu is built, because a project
    // switch can change the database in between.
    if (Sender == Project_Folder_Button)
        connect(menu, &QMenu::aboutToShow, this, [menu] { Show_Project_Users_Item(*menu, dmf ? dmf->dmConnection.DriverName() : std::string()); });
    // A new menu drops down once the click is over; later clicks drop it down themselves.
    QMetaObject::invokeMethod(Sender, &QToolButton::showMenu, Qt::QueuedConnection);
}

void TVN::Show_Project_History_Popup()
{
    Fill_Project_History_Menu(Project_History_Popup);
    Project_History_Popup->popup(Project_Label->mapToGlobal(QPoint(0, Project_Label->height())));
}

// Serves both the menu of the project label and "Recent Projects" in the File menu. The menu is
// emptied and filled again before it is shown, so the folder captured by the copy item is the one
// open at that moment.
void TVN::Fill_Project_History_Menu(QMenu* Menu)
{
    QMenu* m = Menu;
    m->clear();
    const std::string current = Project ? Project->Folder() : std::string();
    QAction* copy = m->addAction("Copy Project Folder Path to Clipboard");
    copy->setEnabled(!current.empty());
    connect(copy, &QAction::triggered, this, [current] { QApplication::clipboard()->setText(QString::fromStdString(current)); });
    m->addSeparator();
    const auto item = [this, m](const std::string& caption) {
        QAction* a = m->addAction(QString::fromStdString(caption));
        // The caption is captured by value, because the string it comes from is gone by the time
        // the item is clicked. The label is fitted again afterwards, as the project may have
        // changed.
        connect(a, &QAction::triggered, this, [this, caption] {
            Project_History_Click(caption);
            Project_Label_Resize();
        });
    };
    // Without DNA the history is an empty list, and the menu still gets its copy and browse items.
    for (const std::string& caption : Project_History_Captions(DNA ? DNA->Project_History().Items() : std::vector<std::string>{}, current))
        item(caption);
    m->addSeparator();
    item("Browse for project folder");
}

// Shortens the folder to what fits the label now. The test measures the text with the same leading
// blank that is set below, since otherwise a path that just fits would be cut off by one blank.
// The tooltip keeps the full path.
void TVN::Project_Label_Resize()
{
    const std::string folder = Project ? Project->Folder() : std::string();
    const QFontMetrics metrics(Project_Label->font());
    const int room = Project_Label->width();
    const std::string shown =
        Shorten_Project_Path(folder, [&](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(" " + t)) <= room; });
    Project_Label->setText(QString::fromStdString(" " + shown));
    Project_Label->setToolTip(QString::fromStdString(folder));
}

void TVN::Build_Subsite_Menu()
{
    Update_Summary();
    Subsite_Popup->clear();
    TSubsiteList subsites;
    // Without a connected database the list stays empty, and Subsite_Menu decides what is offered
    // for an empty list.
    if (dmf && dmf->Connected()) dmf->LoadSubsites(&subsites);
    for (const TSubsiteItem& s : Subsite_Menu(subsites)) {
        // A name of "-" stands for a separator line and gets no action.
        if (s.Name == "-") {
            Subsite_Popup->addSeparator();
            continue;
        }
        QAction* a = Subsite_Popup->addAction(QString::fromStdString(s.Name));
        a->setData(s.ProjectDescId);
        // A copy for the lambda; the reference s ends with this pass of the loop. The name, not
        // the row number in the action's data, is what SetSubsite receives.
        const std::string name = s.Name;
        if (name == "Edit Subsites ...")
            connect(a, &QAction::triggered, this, [] { EditSubsite(); });
        else
            connect(a, &QAction::triggered, this, [name] { SetSubsite(name); });
    }
    // The button carries the project's subsite in use, so refilling the menu also corrects a
    // caption that has become stale after a switch or an edit.
    if (Project) Subsite_Button->setText(QString::fromStdString(Project->SiteName));
}

void TVN::Refresh_Project_Dimensions_And_Subsite()
{
    Reload_Project_Dimensions_Frame(*this);
    Build_Subsite_Menu();
    Update_Summary();
}

void TVN::Build_App_Bar(QWidget* Host)
{
    AppBar_ScrollBox = new QScrollArea(Host);
    AppBar_ScrollBox->setObjectName("AppBar_ScrollBox");
    AppBar_ScrollBox->setFrameShape(QFrame::NoFrame);
    AppBar_Panel = new QWidget();
    AppBar_Panel->setObjectName("AppBar_Panel");
    AppBar_Panel->setFixedHeight(108);
    auto* row = new QHBoxLayout(AppBar_Panel);
    row->setContentsMargins(0, 0, 0, 0);
    AppBar = new TAppBar(AppBar_Panel);
    AppBar->setObjectName("APPBAR");
    row->addWidget(AppBar);
    Host->layout()->addWidget(AppBar_ScrollBox);
    // The switch places the panel in the scroll box and sizes the box to it.
    AppBar_Tool = new THbar(this, AppBar_ScrollBox, AppBar_Panel, "SHOW_APPBAR", "Hide List Of Application Programs",
                            "Show List Of Application Programs");
}

void TVN::Build_Project_Settings(QWidget* Host)
{
    PC = new QTabWidget(Host);
    PC->setObjectName("PC");
    auto* summary = new QWidget(PC);
    summary->setObjectName("Summary_Page");
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(2, 2, 2, 2);
    // One cell for each row of the table: "X_Min" gives a panel named "X_Min_Panel", the prompt "X
    // Min" and a value label named "X_Min".
    for (const auto& item : kSummaryItems) {
        auto* panel = new QWidget(summary);
        panel->setObjectName(QString(item[0]) + "_Panel");
        auto* cell = new QVBoxLayout(panel);
        cell->setContentsMargins(3, 0, 3, 0);
        auto* prompt = new QLabel(item[1], panel);
        auto* value = new QLabel(panel);
        value->setObjectName(item[0]);
        cell->addWidget(prompt);
        cell->addWidget(value);
        row->addWidget(panel);
        // Summary_Value searches this list, which spares a findChild by object name at every
        // update.
        summary_.emplace_back(item[0], value);
    }
    row->addStretch(1);
    PC->addTab(summary, "Summary");
    // The order fixes the tab numbers, Summary 0 to Notes 5, and the heights table in PC_OnChange
    // is indexed by them. A page inserted here needs its height at the same position there.
    for (const char* page : {"Dimensions", "Coordinates", "Units", "Image", "Notes"}) {
        auto* w = new QWidget(PC);
        w->setObjectName(QString(page) + "_Page");
        PC->addTab(w, page);
    }
    PC->setVisible(false);
    PC->setFixedHeight(0);
    Host->layout()->addWidget(PC);
    // Connected after the tabs are in place, because a tab widget signals a change of current page
    // when its first tab is added.
    connect(PC, &QTabWidget::currentChanged, this, [this] { PC_OnChange(); });
}

void TVN::Build_Docks()
{
    Dock_Site = new TDock_Host(this);
    for (int i = 0; i < Panel_Count; ++i) {
        auto* dock = new QDockWidget(kPanelCaptions[i], this);
        dock->setObjectName(kPanelNames[i]);
        dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                          QDockWidget::DockWidgetClosable);
        QWidget* page = nullptr;
        // The branches fill the members used after the loop (History, Playlist_Frame,
        // Borehole_Manager, Datasheet_Frame), so the hooks below must not be moved above it.
        if (i == History_Panel_Index) {
            History = new THistory_Frame(dock);
            page = History;
        } else if (i == Faults_Panel_Index) {
            page = new TFaultsDb_Frame(dock);
        } else if (i == Playlist_Panel_Index) {
            Playlist_Frame = new TPlaylist_Frame(dock);
            page = Playlist_Frame;
        } else if (i == bmPanel && Borehole_Manager_Builder_Store()) {
            Borehole_Manager = Borehole_Manager_Builder_Store()(dock);
            // A builder may answer without a page; the panel then gets an empty widget, the same
            // as when no builder was registered.
            page = Borehole_Manager.Page ? Borehole_Manager.Page : new QWidget(dock);
        } else if (i == Datasheet_Panel_Index) {
            Datasheet_Frame = Host_Main_Datasheet_Frame(dock, Datasheet_Close_Query, Clear_Datasheet_Modified);
            page = Datasheet_Frame;
        } else {
            page = new QWidget(dock);
        }
        page->setObjectName(kPageNames[i]);
        // Kept as a plain QWidget and cast back to TFaultsDb_Frame where it is used; the casts
        // hold because the branch above makes exactly that type for this index.
        if (i == Faults_Panel_Index) Faults_Frame = page;
        dock->setWidget(page);
        panels_[static_cast<std::size_t>(i)] = dock;
        Dock_Site->Add_Panel(dock, kPanelCaptions[i]);
        // Each later panel is tabbed onto the first, so the six start as one stack until a layout
        // is loaded.
        if (i > 0) tabifyDockWidget(panels_[0], dock);
    }
    Set_Dock_Manager(Dock_Site);
    History->Initialize();
    // The history is initialised before it becomes the logger; from here on reports appear on its
    // page.
    Set_Current_Logger(History);
    static_cast<TFaultsDb_Frame*>(Faults_Frame)->Initialize();
    QDockWidget* playlist = panels_[Playlist_Panel_Index];
    // The dock pointer is captured by value, since the local variable ends with this method while
    // the callback lives on.
    Playlist_Frame->Set_Panel_Caption = [playlist](const std::string& c) { playlist->setWindowTitle(QString::fromStdString(c)); };
    // The argument is ignored: whichever value a run passes, the panel is shown and its tab
    // brought forward. show() alone would leave it behind another tab of the stack.
    Playlist_Frame->Runner().Host.Show_Playlist_Panel = [playlist](bool) {
        playlist->show();
        playlist->raise();
    };
    // The ".VnPlaylist" row of LoadFile: the file opens on the Playlist page.
    Register_File_Loader(".VnPlaylist", [this, playlist](const std::string& File) {
        playlist->show();
        playlist->raise();
        Playlist_Frame->Open_Playlist_File(File);
        return true;
    });
    // Command 488 of a run: the main datasheet starts over without its metadata.
    QDockWidget* datasheet = panels_[Datasheet_Panel_Index];
    Playlist_Frame->Runner().Host.Set_Datasheet_Caption = [datasheet](const std::string& c) {
        datasheet->setWindowTitle(QString::fromStdString(c));
    };
    // Without a datasheet page the callback stays empty instead of holding a lambda that would use
    // a null frame.
    if (Datasheet_Frame) Playlist_Frame->Runner().Host.Reset_Datasheet_MetaData = [this] { Datasheet_Frame->Reset_MetaData(); };
    // Command 917 and every other project switch keep the main window's order of steps.
    Playlist_Frame->Runner().Host.Set_Project_Folder = [](const std::string& Folder) { return Set_Project_Folder(Folder); };
    // This is a reference to the shared table and not a copy, so the assignments take effect at
    // once and last until the destructor resets the table.
    TProject_Switch_Hooks& switching = Project_Switch_Hooks();
    switching.Close_Query = [this] { return Close_Query(); };
    switching.Subsite_Caption = [this](const std::string& Name) { Subsite_Button->setText(QString::fromStdString(Name)); };
    switching.Rebuild_Subsite_Menu = [this] { Build_Subsite_Menu(); };
    switching.Edit_Subsites = [this] { return Run_Subsite_Dialog(this); };
    // Notification is turned on before the property frames are refreshed, so dimension changes
    // from then on reach Update_Summary through UpdateV. The borehole manager comes last and finds
    // the window already showing the new project.
    switching.Database_Opened = [this] {
        Project_Label_Resize();
        Build_Subsite_Menu();
        if (Project) Project->SetNotifyObservers(true);
        Refresh_Project_Property_Frames(*this);
        if (Borehole_Manager.Database_Opened) Borehole_Manager.Database_Opened();
    };
    // The frames are saved here because their contents belong to the project being left. Closing
    // tells the borehole manager whether the whole window is going or just the project is
    // changing.
    switching.Database_Closing = [this] {
        Save_Project_Property_Frames(*this);
        if (Borehole_Manager.Database_Closing) Borehole_Manager.Database_Closing(Closing);
    };
    // Copied as they are at this moment, so the borehole manager page must have been built by the
    // loop above. Without one, both hooks stay empty.
    switching.Show_Location_Page = Borehole_Manager.Show_Location_Page;
    switching.Redraw_Quick_Map = Borehole_Manager.Redraw_Quick_Map;
    switching.Delete_Playlist = [this] { Playlist_Frame->Items().Delete_Entire_Playlist(false); };
    if (Datasheet_Frame) switching.New_Datasheet = [this] { Datasheet_Frame->SuperGrid->File_New(); };
    // The launcher, the playlist page and the executor reopen the faults pane after their work.
    // Without a project database there is nothing to reopen, and no warning at every close.
    Executor_Services().Refresh_Faults_Page = [this] {
        auto* pane = static_cast<TFaultsDb_Frame*>(Faults_Frame);
        if (pane->Has_Project_Database()) pane->UpdateOnOpenDatabase();
    };
    Playlist_Frame->Initialize(Datasheet_Frame ? Datasheet_Frame->SuperGrid : nullptr);
    // Command 199 and the launchers' Playlist button add their items to this page.
    Install_Main_Playlist_Page(Playlist_Frame);
    // A run lets the windows paint before it starts and after it ends; a command-line playlist
    // runs straight through, as its runner does.
    Executor_Services().Process_Messages = [] {
        // In playlist mode no events are handled between the steps, so a posted call such as a
        // close waits until control is back in the event loop.
        if (!(DNA && DNA->Playlist_Mode)) QCoreApplication::processEvents();
    };
    // The database backup keeps the window's place first.
    Executor_Services().Store_Main_Window_State = [this] { Save_Form_Attributes(); };
    // The ".Vn3D" row: the scene opens in a 3D viewer window.
    Register_File_Loader(".Vn3D", [](const std::string& File) { return Open_3D_Viewer_File(File); });
    // The ".VnCmd" row: the command-script window runs the script, shown modally.
    Register_File_Loader(".VnCmd", [this](const std::string& File) {
        // The script window is given this window's playlist and grid to work on, with null for the
        // grid when there is no datasheet page.
        Run_Command_Script_Window(File, Playlist_Frame, Datasheet_Frame ? Datasheet_Frame->SuperGrid : nullptr, this);
        return true;
    });
}

void TVN::Build_Menus()
{
    Build_File_Menu();
    Edit_Popup = Menu_Bar->addMenu("Edit");
    Edit_Popup->setObjectName("Edit_Popup");
    // No shortcuts yet: Ctrl+C and Del stay with the pages that handle them.
    for (const char* caption : {"Cut", "Copy", "Paste", "Delete"}) Add_Not_Built_Item(Edit_Popup, caption);
    Window_Popup = Menu_Bar->addMenu("Window");
    Window_Popup->setObjectName("Window_Popup");
    connect(Window_Popup, &QMenu::aboutToShow, this, [this] { Window_Popup_OnPopup(); });
    Layout_Popup = Menu_Bar->addMenu("Layout");
    Layout_Popup->setObjectName("Layout_Popup");
    for (int n = 0; n < 6; ++n) {
        QAction* a = Layout_Popup->addAction(kLayoutItems[n]);
        a->setCheckable(true);
        // The position in this list equals the layout number, which Form_Create relies on when it
        // checks the stored layout.
        layout_items_.push_back(a);
        // Qt toggles a checkable action on a click, so choosing the layout already in use would
        // uncheck it; the loop after the load sets the marks anew. Exceptions end here as a
        // warning because they must not pass through Qt's event handling.
        connect(a, &QAction::triggered, this, [this, n] {
            try {
                Load_Layout(n);
            } catch (const std::exception& e) {
                Current_Logger->Add(std::string("Warning: ") + e.what());
            }
            for (int i = 0; i < static_cast<int>(layout_items_.size()); ++i) layout_items_[i]->setChecked(i == n);
        });
    }
    Layout_Popup->addSeparator();
    // Starts at 1, so the menu offers no way to overwrite layout 0, the default.
    for (int n = 1; n <= 5; ++n)
        connect(Layout_Popup->addAction(QString("Save Current Configuration As Layout #%1").arg(n)), &QAction::triggered,
                this, [n] {
                    try {
                        Save_Layout(n);
                    } catch (const std::exception& e) {
                        Current_Logger->Add(std::string("Warning: ") + e.what());
                    }
                });
    Layout_Popup->addSeparator();
    Default_Position = Layout_Popup->addAction("Default Position");
    Default_Position->setObjectName("Default_Position");
    Default_Position->setShortcut(QKeySequence("Ctrl+R"));
    // Adding the action to the window as well ties its shortcut to the window and not just to the
    // menu.
    addAction(Default_Position);
    connect(Default_Position, &QAction::triggered, this, [this] { Default_Position_Execute(); });
    Build_Help_Menus();
}

void TVN::Build_File_Menu()
{
    File_Popup = Menu_Bar->addMenu("File");
    File_Popup->setObjectName("File_Popup");
    connect(File_Popup->addAction("Open Project Folder ..."), &QAction::triggered, this, [this] {
        // The label is fitted afterwards because the folder it shows may have changed.
        Define_Project_Folder(true);
        Project_Label_Resize();
    });
    Recent_Projects_Popup = File_Popup->addMenu("Recent Projects");
    Recent_Projects_Popup->setObjectName("Recent_Projects_Popup");
    connect(Recent_Projects_Popup, &QMenu::aboutToShow, this, [this] { Fill_Project_History_Menu(Recent_Projects_Popup); });
    // Filled once now as well, so that the sub-menu is never empty before its first showing.
    Fill_Project_History_Menu(Recent_Projects_Popup);
    File_Popup->addSeparator();
    QAction* exit = File_Popup->addAction("Exit");
    exit->setObjectName("Exit");
    // Goes through close() and so through closeEvent, which means that Exit asks the same
    // questions as the window's own close button.
    connect(exit, &QAction::triggered, this, [this] { close(); });
}

QAction* TVN::Add_Not_Built_Item(QMenu* Menu, const QString& Caption)
{
    QAction* a = Menu->addAction(Caption);
    QString what = Caption;
    // Drops trailing dots and the blanks before them, so "Build Playlists with Agentic AI..." is
    // reported as "Build Playlists with Agentic AI" is not built yet.
    what.remove(QRegularExpression("\\s*\\.\\.\\.$"));
    const QString text = "\"" + what + "\" is not built yet.";
    a->setStatusTip(text);
    connect(a, &QAction::triggered, this, [this, text] { statusBar()->showMessage(text); });
    return a;
}

void TVN::Build_Help_Menus()
{
    Help_Popup = Menu_Bar->addMenu("Help");
    Help_Popup->setObjectName("Help_Popup");
    struct TEntry {
        const char* Group;  // the sub-menu, or null for the menu itself
        const char* Caption;
    };
    // Rows of one group must stand together. The loop starts a new sub-menu whenever the group
    // differs from the one before, so an "Updates" row placed after "Support" would open a second
    // "Updates" menu.
    static const TEntry entries[] = {
        {nullptr, "Contents"},
        {nullptr, "Step-by-Step Training Videos"},
        {nullptr, "Tutorials"},
        {nullptr, "Case Studies"},
        {nullptr, "Build Playlists with Agentic AI..."},
        {"Updates", "Revision List"},
        {"Updates", "Check For Updates"},
        {"Support", "User Group Forum"},
        {"Support", "Support Page"},
        {"Downloads", "Google Earth"},
        {"Downloads", "Google Earth Datasets"},
        {"Downloads", "SQLite Expert"},
        {"Downloads", "Misc. Downloads (Help Files, DuvaDidi)"},
        {"Links", "Kelvorn"},
        {"Links", "Blog"},
        {"Links", "LinkedIn"},
        {"Links", "Facebook"},
        {"Misc", "Database Structure"},
        {"Misc", "Execution History"},
        {"Misc", "Diagnostics"},
        {"Misc", "About"},
    };
    QMenu* group = nullptr;
    for (const TEntry& e : entries) {
        QMenu* into = Help_Popup;
        if (e.Group) {
            if (!group || group->title() != e.Group) group = Help_Popup->addMenu(e.Group);
            into = group;
        }
        Add_Not_Built_Item(into, e.Caption);
    }
}

// ======================================================================== showing

void TVN::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // The start work runs once the window is on screen, as a posted call.
    if (!Event->spontaneous()) QTimer::singleShot(0, this, [this] { Form_Show(); });
}

void TVN::Form_Show()
{
    TQuiet_Start_Lines quiet;
    // 1.
    ++_Form_Shows;
    // Any later show that is not spontaneous posts this call again, for example after the window
    // was hidden. The counter lets the start work run for the first one and stops the rest.
    if (_Form_Shows > 1) return;
    History->Show_Memory_Status();
    if (DNA) Current_Logger->Add("Info: " + DNA->VNName() + " " + DNA->Vantrel_Exe_Version() + " started.");
    // 2, 3. The project folder.
    if (DNA) {
        // Gathers what the choice depends on, so that Choose_Project_Folder gets by with plain
        // values and two callbacks, one that asks the user and one that tests a folder.
        TProject_Folder_Start start;
        start.Viewer_Mode = Viewer_Mode;
        start.Prjct = DNA->Prjct;
        start.Prjct_Folder = DNA->Prjct_Folder;
        start.Batch_Mode = DNA->Batch_Mode();
        start.Project_Prompt = Sys_Bool("PROJECT_PROMPT", false);
        start.Stored_Folder = Sys_String("PROJECT_FOLDER", "");
        start.Default_Folder = DNA->Default_Folder();
        const std::string folder = Choose_Project_Folder(
            start,
            [] {
                // The step sets the folder in the project itself, so the answer is read back from
                // Project and not from the step's result.
                Run_Start_Step(Start_Step::Define_Project_Folder, "Choosing the project folder");
                return Project->Folder();
            },
            [](const std::string& f) { return Directory_Exists(f); });
        // The chosen folder is tested again, whichever source it came from. If it is missing,
        // SetFolder is not called.
        if (!folder.empty() && Directory_Exists(folder)) {
            // Nobody reads the history of a playlist start: why its folder did not open is
            // said on standard error too.
            const auto open = [&] {
                // A folder that fails to open leaves a line in the log, and the start goes on to
                // the test for an empty project folder below.
                try {
                    Project->SetFolder(folder);
                    static_cast<TFaultsDb_Frame*>(Faults_Frame)->Initialize();
                } catch (const std::exception& e) {
                    Current_Logger->Add(std::string("Error: ") + e.what());
                }
            };
            if (DNA->Playlist_Mode)
                With_Batch_Echo(open);
            else
                open();
        }
        if (Project->Folder().empty()) {
            // Without the chooser the window opens without a project; a refused choice ends.
            if (Start_Step_Registered(Start_Step::Define_Project_Folder)) {
                // Refused only when somebody was asked; without a chooser the window opens bare.
                if (Run_Start_Step(Start_Step::Define_Project_Folder, "Choosing the project folder") &&
                    Project->Folder().empty()) {
                    // Posted, so the exit takes effect in the event loop after this method has
                    // returned. The return skips the layout, the batch file and the remaining
                    // steps.
                    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
                    return;
                }
            } else {
                Run_Start_Step_Quietly(Start_Step::Define_Project_Folder, "Choosing the project folder");
            }
        }
        Project_Label_Resize();
        if (!Project->Folder().empty()) Current_Logger->Add("Info: Project folder " + Project->Folder());
    }
    // A batch or playlist run does not reopen the last datasheet, so its work does not depend on
    // what somebody had open earlier.
    if (Datasheet_Frame && !(DNA && DNA->Batch_Or_Playlist_Mode())) Datasheet_Frame->Load_Previous_File();
    // 4.
    if (Has_Param("/ExportMenuPlaylists")) {
        Run_Start_Step(Start_Step::Free_Splash, "The splash screen");
        // The process answer is 0 when the step succeeded and 1 otherwise. The close is posted, so
        // it happens after this method returns.
        Exit_Code = Run_Start_Step(Start_Step::Export_Menu_Playlists, "Exporting the menu playlists") ? 0 : 1;
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // 5, 6. A batch file opens; a playlist becomes pending.
    if (DNA) {
        const std::string batch = DNA->Batch_File_Name;
        // A ".VnPlaylist" batch file given with "/Playlist" becomes the pending playlist and is
        // run near the end. If the file does not exist, Playlist_Mode stays false and the last
        // step reports it with exit code 1. Without the switch, the same file goes to LoadFile
        // below and is opened on the Playlist page without being run.
        if (DNA->Batch_Mode() && !DNA->Playlist_Mode && Same_Text(Extract_File_Ext(batch), ".VnPlaylist") &&
            Has_Param("/Playlist")) {
            DNA->Playlist_File = batch;
            DNA->Playlist_Mode = File_Exists(batch);
            DNA->Prjct = DNA->Playlist_Mode;
            DNA->Prjct_Folder = Extract_File_Path(batch);
        }
        // The previous datasheet was reopened with the project above.
        if (DNA->Batch_Mode() && !DNA->Playlist_Mode && File_Exists(batch) && !LoadFile(batch)) Exit_Code = 1;
        // A pending playlist is not mixed with the remembered one, so the autoload is left out in
        // playlist mode.
        if (!DNA->Playlist_Mode && Playlist_Frame && Sys_Bool("PLAYLIST_AUTOLOAD", false)) {
            Load_Previous_Playlist(Playlist_Frame->Items());
            Playlist_Frame->Update_Panel_Caption();
        }
    }
    // 7. The silent update check asks the server only when the user wants it.
    if (Sys_Bool("CHECK_VERSION", false)) Run_Start_Step(Start_Step::Check_For_Update, "The update check");
    // 8, 9.
    Set_Main_Caption();
    // When the stored value is true this changes the box, and its toggled signal opens the
    // settings pages. When it is false nothing changes and no signal comes.
    Project_Settings->setChecked(Sys_Bool("SHOW_PROJECT_OPTIONS", false));
    if (Start_Step_Registered(Start_Step::Free_Splash)) Run_Start_Step(Start_Step::Free_Splash, "The splash screen");
    // 10.
    Sys_Bool("SHOW_HINTS", true);
    Run_Start_Step_Quietly(Start_Step::Main_Window_Style, "The main window style");
    Run_Start_Step_Quietly(Start_Step::Project_Manager_Tree, "The Project Manager page");
    // 11.
    if (DNA) {
        if (DNA->Batch_Mode()) {
            // With its file open, a batch start without a playlist carries on as an ordinary
            // session. A playlist start keeps the mode, which Run_Pending_Playlist reads later to
            // decide whether to close the window.
            if (!DNA->Playlist_Mode) DNA->Set_Batch_Mode(false);
        } else if (DNA->HelpNeedsDownloaded) {
            Current_Logger->Add("Error: The help download offer is not built yet.");
        }
    }
    Alive = true;
    // 12.
    if (Viewer_Mode) {
        Run_Start_Step(Start_Step::Viewer_Panel, "The viewer mode");
    } else {
        try {
            Load_Previous_Layout();
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Warning: ") + e.what());
        }
        // Whatever the restored layout hides, the history is brought back, so the messages of the
        // start can be seen.
        if (!Panel(History_Panel_Index)->isVisible()) Configure_Main(History_Panel_Index);
    }
    // 13. The Playlist page's deferred start: its help topic.
    if (Playlist_Frame) QCoreApplication::postEvent(Playlist_Frame, new QEvent(Help_Topic_Event_Type));
    // 14. Old history logs go.
    if (Devavu && Devavu->Log_File) {
        try {
            Devavu->Log_File->CheckHistoryLife(Sys_Int("LOG_FILE_LIFE", 1));
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Warning: ") + e.what());
        }
    }
    // 15.
    Load_Form_Attributes();
    // 16, 17. The playlist of the command line.
    if (DNA && Has_Param("/Playlist")) {
        // The run is posted and so begins after this method has finished its remaining step. A
        // missing file is reported through Run_Log_Line, sets exit code 1 and closes the window
        // the same way.
        if (DNA->Playlist_Mode)
            QTimer::singleShot(0, this, [this] { Run_Pending_Playlist(); });
        else {
            Run_Log_Line("Error: The playlist file \"" + DNA->Playlist_File + "\" does not exist.");
            Exit_Code = 1;
            QTimer::singleShot(0, this, [this] { close(); });
        }
    }
    History->Flush_To_Log();
}

void TVN::Run_Pending_Playlist()
{
    // The runner's answer replaces the window's exit code. Without a Playlist page the runner is
    // passed as null.
    Exit_Code = Run_Command_Line_Playlist(DNA->Playlist_File, Playlist_Frame ? &Playlist_Frame->Runner() : nullptr);
    History->Flush_To_Log();
    // Nobody is there to close a batch start, unless it asked to stay open; a progress window
    // left showing would keep the program running after the main window closed.
    if (DNA && DNA->Batch_Or_Playlist_Mode() && !Has_Param("/KeepOpen")) {
        if (Devavu) Devavu->Hides();
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void TVN::Set_Main_Caption()
{
    // The groups must exist before the panel is resized, because its size hint is computed from
    // them.
    AppBar->Create_Pulldowns();
    // The bar as wide as its groups ask; its scroll box scrolls what the window cannot show.
    AppBar_Panel->resize(std::max(AppBar_Panel->width(), AppBar_Panel->sizeHint().width()), AppBar_Panel->height());
    AppBar_Tool->Switch_Click();
    if (Borehole_Manager.Set_Menus_And_Buttons) Borehole_Manager.Set_Menus_And_Buttons();
    // All six panels are made visible here; Form_Show loads the previous layout afterwards, which
    // may hide some of them again.
    for (QDockWidget* p : panels_) p->setVisible(true);
    setWindowTitle(DNA ? QString::fromStdString("Vantrel " + DNA->Vantrel_Exe_Version()) : QString("Vantrel"));
}

void TVN::Toggle_Project_Settings()
{
    if (Project_Settings->isChecked()) {
        Project_Settings->setToolTip("Hide project settings.");
        // Going back to the first page sets its height through PC_OnChange only if another page
        // was current, so the 77 is also set directly below.
        PC->setCurrentIndex(0);
        PC->setVisible(true);
        PC->setFixedHeight(77);
        Update_Summary();
    } else {
        Project_Settings->setToolTip("Show project settings.");
        PC->setVisible(false);
        PC->setFixedHeight(0);
    }
}

void TVN::PC_OnChange()
{
    // While the settings are hidden the height must stay 0; a page changed by code would otherwise
    // give the strip its height back.
    if (!Project_Settings->isChecked()) return;
    // One height for each tab in the order they were added: Summary 77, Dimensions 220,
    // Coordinates 178, Units 164, and 478 each for Image and Notes.
    static const int heights[] = {77, 220, 178, 164, 478, 478};
    const int i = PC->currentIndex();
    if (i >= 0 && i < 6) PC->setFixedHeight(heights[i]);
}

QLabel* TVN::Summary_Value(const std::string& Name) const
{
    for (const auto& [name, label] : summary_)
        if (name == Name) return label;
    return nullptr;
}

// Fills the summary from the project's dimensions. With 101, 51 and 21 nodes, "Nodes" reads "101 x
// 51 x 21" and "Total_Nodes" is 108171. That product is formed as a double, because a large grid
// could exceed the range of an int.
void TVN::Update_Summary()
{
    if (!Project) return;
    // The project is itself a dimension set, so this reference reads its live values without a
    // copy.
    const TDimSet& d = *Project;
    auto set = [this](const char* name, const std::string& text) {
        if (QLabel* l = Summary_Value(name)) l->setText(QString::fromStdString(text));
    };
    set("X_Min", Float_To_Text(d.X.Min, 1));
    set("X_Max", Float_To_Text(d.X.Max, 1));
    set("Y_Min", Float_To_Text(d.Y.Min, 1));
    set("Y_Max", Float_To_Text(d.Y.Max, 1));
    set("Z_Min", Float_To_Text(d.Z.Min, 1));
    set("Z_Max", Float_To_Text(d.Z.Max, 1));
    set("Spacing", Float_To_Text(d.X.Spacing, 1) + " x " + Float_To_Text(d.Y.Spacing, 1) + " x " +
                       Float_To_Text(d.Z.Spacing, 1));
    set("Nodes", std::to_string(d.X.Nodes) + " x " + std::to_string(d.Y.Nodes) + " x " + std::to_string(d.Z.Nodes));
    set("Total_Nodes", Float_To_Text(static_cast<double>(d.X.Nodes) * d.Y.Nodes * d.Z.Nodes, 0));
    set("Aspect", Aspect_Text(d.X.Min, d.X.Max, d.Y.Min, d.Y.Max, d.Z.Min, d.Z.Max));
    set("Girth", Float_To_Text(d.X.Max - d.X.Min, 1) + " x " + Float_To_Text(d.Y.Max - d.Y.Min, 1) + " x " +
                     Float_To_Text(d.Z.Max - d.Z.Min, 1));
    // The caption comes from the settings, so without them the label keeps its former text.
    if (Has_Settings()) set("Units", Project_XY_Units_Caption());
}

// The window watches two subjects and tells them apart by address. A notice from the database
// module brackets a project switch; any other subject is taken as a change of dimensions.
void TVN::UpdateV(void* Subject, TConnectionOperation ConnectionOp)
{
    if (dmf && Subject == static_cast<void*>(dmf)) {
        Project_Database_Notice(Subject, ConnectionOp);
        return;
    }
    Update_Summary();
}

// ======================================================================== docking and windows

void TVN::Configure_Main(int Panel_Index)
{
    // The history is shown first, whatever the index. With an index outside 0 to 5 that is all
    // that happens; otherwise the asked panel is raised after it and ends in front.
    QDockWidget* history = Panel(History_Panel_Index);
    history->setVisible(true);
    if (Panel_Index < 0 || Panel_Index >= Panel_Count) return;
    QDockWidget* p = Panel(Panel_Index);
    p->setVisible(true);
    p->raise();
}

void TVN::Default_Position_Execute()
{
    // The six panels back in the dock site, then every window in a cascade.
    Redock_Main_Panels();
    QScreen* screen = QApplication::primaryScreen();
    if (!screen) return;
    const QRect m = screen->geometry();
    int i = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows passed over here do not use up a step of the cascade, because i advances further
        // down.
        if (!w->isVisible() || w->isWindowType() == false) continue;
        const TWindow_Rect r = Cascade_Rect({m.left(), m.top(), m.width(), m.height()}, i++);
        // The lower limit of 100 agrees with the minimum size set in the constructor, so a very
        // small screen does not give a window without usable area.
        w->setGeometry(r.Left, r.Top, std::max(r.Width, 100), std::max(r.Height, 100));
        w->raise();
    }
}

void TVN::Window_Popup_OnPopup()
{
    Window_Popup->clear();
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QVariant icon = w->property("Vn_Window_Icon");
        // Windows join the menu by carrying the "Vn_Window_Icon" property with a number that
        // Listed_In_Window_Menu accepts. The main window is left out even if it has one.
        if (w == this || !icon.isValid() || !Listed_In_Window_Menu(icon.toInt())) continue;
        QAction* a = Window_Popup->addAction(
            QString::fromStdString(Window_Menu_Caption(++n, w->windowTitle().toStdString())));
        // The window may be deleted while its item still exists. QPointer then turns null, and the
        // click does nothing instead of using a dead pointer.
        QPointer<QWidget> target(w);
        connect(a, &QAction::triggered, this, [target] {
            if (!target) return;
            if (target->isMinimized()) target->showNormal();
            target->raise();
            target->activateWindow();
        });
    }
    // An empty menu would not open at all: the click would seem lost.
    if (n == 0) Window_Popup->addAction("No viewer, editor or launcher window is open")->setEnabled(false);
}

void TVN::Bring_To_Front()
{
    // Raising a minimised window does not open it, so it is restored first.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

// Saves the changed settings to their file and then applies those the running window holds copies
// of: the processor count and the window style.
void TVN::Preferences_Have_Been_Changed()
{
    if (!Has_Settings()) return;
    DNA->Write_Global_INI();
    DNA->NumberOfProcessors = Sys_Int("NUMBER_PROCESSORS", 0);
    Run_Start_Step(Start_Step::Main_Window_Style, "The main window style");
}

void TVN::Load_Form_Attributes()
{
    const int h = Sys_Int("MAIN_MENU_HEIGHT", 0), l = Sys_Int("MAIN_MENU_LEFT", 0), t = Sys_Int("MAIN_MENU_TOP", 0),
              w = Sys_Int("MAIN_MENU_WIDTH", 0);
    // Both sizes must be positive to count as stored; the default 0 marks a place that was never
    // saved. Left and top are not tested, since 0 and negative positions are valid with several
    // screens.
    if (w > 0 && h > 0) {
        setGeometry(l, t, w, h);
        // The screens may have changed since the place was stored, so it is fitted to what is
        // there now.
        Fit_Window_To_Screen(this);
    } else {
        // Nothing stored yet (the first start): the work area of the screen, frame included.
        setGeometry(Available_Screen_Area(this));
        Fit_Window_To_Screen(this);
    }
}

void TVN::Save_Form_Attributes()
{
    if (!Has_Settings()) return;
    // normalGeometry gives the rectangle from before maximising, so closing a maximised window
    // does not store the full screen as its ordinary size.
    const QRect g = normalGeometry();
    Write_Opt_Bool(nullptr, "SYS", "MAIN_MENU_MAXIMIZED", isMaximized());
    Write_Opt_Int(nullptr, "SYS", "MAIN_MENU_HEIGHT", g.height());
    Write_Opt_Int(nullptr, "SYS", "MAIN_MENU_LEFT", g.left());
    Write_Opt_Int(nullptr, "SYS", "MAIN_MENU_TOP", g.top());
    Write_Opt_Int(nullptr, "SYS", "MAIN_MENU_WIDTH", g.width());
}

// ======================================================================== closing

bool TVN::Close_Query()
{
    TClose_Query_Parts parts;
    parts.Batch_Mode = DNA && DNA->Batch_Or_Playlist_Mode();
    parts.Datasheet = Datasheet_Close_Query;
    parts.Clear_Datasheet_Modified = Clear_Datasheet_Modified;
    // Without a Playlist page this part stays empty. The batch flag is passed along with the
    // parts, so the rule that combines them can tell an unattended run from a session with a user.
    if (Playlist_Frame) parts.Playlist = [this] { return Playlist_Frame->FrmCloseQuery(); };
    parts.Borehole_Manager = Borehole_Manager.Close_Query;
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    return ::Close_Query(parts);
}

void TVN::closeEvent(QCloseEvent* Event)
{
    // The questions are asked last in this chain: a window already closed once and a session that
    // is ending go through without them. A refusal ignores the event and leaves the window as it
    // was.
    if (!Closing && !Ending_Session && !Close_Query()) {
        Event->ignore();
        return;
    }
    // A second close event finds Closing set and does not store the state or detach again.
    if (!Closing) Form_Close();
    Event->accept();
    QMainWindow::closeEvent(Event);
}

void TVN::Form_Close()
{
    // Set before anything else, so whatever runs during the close, such as the Database_Closing
    // hook, sees that the window is going.
    Closing = true;
    if (Playlist_Frame) Playlist_Frame->FrmClose();
    if (Has_Settings()) {
        Save_Form_Attributes();
        // In Restore_Mode the settings box is not stored, and below the default layout is loaded
        // instead of the present one being saved as the previous layout.
        if (!Restore_Mode) Write_Opt_Bool(nullptr, "SYS", "SHOW_PROJECT_OPTIONS", Project_Settings->isChecked());
    }
    try {
        if (Restore_Mode)
            Load_Layout(0);
        else
            Save_Previous_Layout();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: ") + e.what());
    }
    if (Project) Project->Detach(this);
    // The history is flushed while it is still the logger; the run log then takes over, so later
    // lines do not go to a frame about to be destroyed.
    History->Flush_To_Log();
    Set_Current_Logger(Devavu);
    // Written last, so the file also receives the geometry and settings box stored above.
    if (Has_Settings()) DNA->Write_Global_INI();
}
