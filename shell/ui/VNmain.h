#pragma once
// The program's main window: the project line (project folder, subsite), the collapsible
// project-settings pages with the project summary, and six docks (Project Manager, Borehole
// Manager, Datasheet, Faults, Playlist, Execution History). The Execution History page is the
// program logger while the window exists. The show sequence picks the project folder, opens a
// batch file through LoadFile and starts a pending playlist; the work of units not built yet
// goes through the start-step table (shell/Start_Steps.h) and reports itself as missing.
// Settings: SYS FONT_SIZE, LAYOUT, PROJECT_FOLDER, PROJECT_PROMPT, CHECK_VERSION,
// SHOW_PROJECT_OPTIONS, SHOW_HINTS, LOG_FILE_LIFE, MAIN_MENU_HEIGHT/LEFT/TOP/WIDTH/MAXIMIZED
// (without a stored size the window takes the work area of its screen).
// The docks are arranged by the docking layouts (commands/Dock_Layouts.h): the previous one at
// the first show, saved again at the close. Deferred work runs as queued calls on the window.
// Main thread only.

#include "core/UObserver.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QDockWidget;
class TDatasheet_Frame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTabWidget;
class QMenuBar;
class QScrollArea;
class QTimer;
class TAppBar;
class TDock_Host;
class THbar;
class THistory_Frame;
class TPlaylist_Frame;

// The Borehole Manager panel's page, and what the window asks of it: after every opening of the
// project database, when the connection closes (Closing: the program ends), before the window
// closes (never vetoes: it posts pending edits), and when the window sets its caption.
struct TBorehole_Manager_Page {
    QWidget* Page = nullptr;
    std::function<void()> Database_Opened;
    std::function<void(bool Closing)> Database_Closing;
    std::function<bool()> Close_Query;
    std::function<void()> Set_Menus_And_Buttons;
    std::function<void()> Show_Location_Page;
    std::function<void()> Redraw_Quick_Map;
};
// Builds the page into the Borehole Manager dock, once per window.
using TBorehole_Manager_Builder = std::function<TBorehole_Manager_Page(QWidget* Dock)>;
// Installs the builder (empty: the dock stays empty); returns the one it replaces.
TBorehole_Manager_Builder Set_Borehole_Manager_Builder(TBorehole_Manager_Builder Builder);

class TVN : public QMainWindow, public UObserver::IObserver {
public:
    explicit TVN(QWidget* Parent = nullptr);
    ~TVN() override;

    // The dock panels in the order of Configure_Main's index.
    enum TPanel { pmPanel = 0, bmPanel, Datasheet_Panel_Index, Faults_Panel_Index, Playlist_Panel_Index, History_Panel_Index };
    static constexpr int Panel_Count = 6;
    QDockWidget* Panel(int Index) const { return panels_[static_cast<std::size_t>(Index)]; }

    void Configure_Main(int Panel_Index);
    void Update_Summary();
    void Default_Position_Execute();
    void Preferences_Have_Been_Changed();
    void Load_Form_Attributes();
    void Save_Form_Attributes();
    // The Window menu rebuilt from the live windows (those whose "Vn_Window_Icon" property
    // names a listed kind).
    void Window_Popup_OnPopup();
    // The main window's close check (batch mode asks nothing).
    bool Close_Query();
    // Brings the window forward (a second start handed over).
    void Bring_To_Front();

    // UObserver::IObserver: the project database module's connection notices, else the
    // project's dimensions changed.
    void UpdateV(void* Subject, TConnectionOperation ConnectionOp) override;
    // The project line: the history menu below the label, the label's shortened folder, and
    // the subsite menu ("Full Project" first, then the sorted subsites and "Edit Subsites ...").
    void Show_Project_History_Popup();
    // The history menu's entries (the copy item, the recent folders, "Browse for project
    // folder"), for the label's menu and for the File menu's "Recent Projects".
    void Fill_Project_History_Menu(QMenu* Menu);
    // The Project Folder button's command menu, built on its first click; the project users
    // item shows only for an SQL Server project database.
    void Load_And_Display_Popup(QToolButton* Sender);
    void Project_Folder_ButtonClick();
    void Project_Label_Resize();
    void Build_Subsite_Menu();
    // After the project's dimensions changed: the dimensions frame reloads its controls, then
    // the subsite menu and the summary.
    void Refresh_Project_Dimensions_And_Subsite();
    QMenu* Project_History_Popup = nullptr;
    QMenu* Subsite_Popup = nullptr;

    int Form_Shows() const { return _Form_Shows; }
    bool Alive = false;
    bool Viewer_Mode = false;
    bool Restore_Mode = false;
    bool Closing = false;
    // The session ends (SIGTERM, SIGINT): the window closes without asking to save anything.
    bool Ending_Session = false;
    // The status the program ends with; a failed batch run sets it non-zero.
    int Exit_Code = 0;

    THistory_Frame* History = nullptr;
    QWidget* Faults_Frame = nullptr;  // the faults pane (TFaultsDb_Frame)
    TPlaylist_Frame* Playlist_Frame = nullptr;  // the Playlist panel's page
    QTabWidget* PC = nullptr;
    QCheckBox* Project_Settings = nullptr;
    QToolButton* Project_Folder_Button = nullptr;
    QLabel* Project_Label = nullptr;
    QPushButton* Subsite_Button = nullptr;
    // File (project folder, recent projects, exit), Edit, Window, Layout and Help. The edit
    // actions and the help entries come with the help unit; until then a click says so on the
    // status bar and nothing else happens.
    QMenuBar* Menu_Bar = nullptr;
    QMenu* File_Popup = nullptr;
    QMenu* Recent_Projects_Popup = nullptr;
    QMenu* Edit_Popup = nullptr;
    QMenu* Help_Popup = nullptr;
    QMenu* Window_Popup = nullptr;
    QMenu* Layout_Popup = nullptr;
    QAction* Default_Position = nullptr;
    QTimer* Graph_Launch_Timer = nullptr;
    TDock_Host* Dock_Site = nullptr;
    QScrollArea* AppBar_ScrollBox = nullptr;
    QWidget* AppBar_Panel = nullptr;
    TAppBar* AppBar = nullptr;
    THbar* AppBar_Tool = nullptr;
    // Summary value labels by item name ("X_Min", "Aspect", ...).
    QLabel* Summary_Value(const std::string& Name) const;

    // The Borehole Manager dock's page; its Page is null while no builder is installed.
    TBorehole_Manager_Page Borehole_Manager;

    // The datasheet page's close parties, set by the datasheet unit.
    TDatasheet_Frame* Datasheet_Frame = nullptr;
    std::function<bool()> Datasheet_Close_Query;
    std::function<void()> Clear_Datasheet_Modified;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void Form_Create();
    void Form_Show();
    void Form_Close();
    void Set_Main_Caption();
    void Toggle_Project_Settings();
    void PC_OnChange();
    void Run_Pending_Playlist();
    void Build_Project_Line(QWidget* Host);
    void Build_App_Bar(QWidget* Host);
    void Build_Project_Settings(QWidget* Host);
    void Build_Docks();
    void Build_Menus();
    void Build_File_Menu();
    void Build_Help_Menus();
    // A menu entry of a later unit: the status bar says "<What> is not built yet."
    QAction* Add_Not_Built_Item(QMenu* Menu, const QString& Caption);

    int _Form_Shows = 0;
    std::array<QDockWidget*, Panel_Count> panels_{};
    std::vector<std::pair<std::string, QLabel*>> summary_;
    std::vector<QAction*> layout_items_;
    void* watched_dmf_ = nullptr;
};

// The main window, or null.
TVN* VN();

// Shows the project users item (command 674) of a Project Folder menu only for the "MSSQL" driver.
void Show_Project_Users_Item(QMenu& Menu, const std::string& Driver);
