#pragma once
// The launcher window of one command: a base window whose page control PC1 holds the "Options"
// page (the command's master frame) and, after each Continue, the command's outputs as further
// pages. Continue (or Ctrl+G) saves the options as settings and script lines and runs the
// command through the master frame; afterwards the close decision of commands/Launcher_Rules.h
// closes the window or keeps it with a fresh INI backup. Cancel asks "Discard menu changes?"
// and puts the settings back or keeps them.
//
// The operations page: Settings (load, save, view and reset of the command's .VnMnu file),
// Example (a sample datasheet into the main datasheet), Favorites, Playlist (the command with
// its current options as a new item of the main playlist), Video and Clear (the output pages).
// A missing main playlist or favourites list reports "... is not built yet" as a failure.
// While a run goes on, the main window's execution-history panel is borrowed into the window's
// status area and put back afterwards.
// The outputs of a run are pages of PC1 (TOutput_Page_Control): the viewers dock there, a page
// pulled off the tab row floats or docks in another launcher, and a re-plot request to the
// window goes to the viewer on the active page. Delete deletes the selection of the focused
// edit box, else it is a Delete key for the frame on the active page.
// Closing asks the output frames that answer close queries (Launcher_Close_Query); it waits
// while a dropped file is being handled inside the window. Files dropped on the window go to
// the viewer under the pointer. Closing first stops the index maps of the option pages from
// redrawing on resize.
//
// Settings: SYS LAUNCHER_HEIGHT, LAUNCHER_LEFT, LAUNCHER_TOP, LAUNCHER_WIDTH, LAUNCHER_MAXIMIZED;
// without a stored size the first launcher is as large as its pages ask and centred on the
// main window. Whatever its size, a launcher opens large enough to show its lists of pages whole
// where the screen has the room.
// Main thread only.

#include "commands/Launch_Command.h"
#include "commands/ui/History_Panel_Borrow.h"
#include "settings/Save_Changes.h"
#include "settings/ui/Base_Form.h"

#include <QPointer>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QMimeData;
class TMaster_Frame;
class TOutput_Page_Control;
class TSuperGrid;

class TLaunch_Form : public TBase_Form {
public:
    explicit TLaunch_Form(QWidget* Parent = nullptr);
    ~TLaunch_Form() override;

    void Initialize(unsigned A_Command, TSuperGrid* A_SuperGrid);
    void Update_Data_Cols();

    void Form_Create() override;
    void Load_Form_Attributes() override;
    void Save_Form_Attributes() override;

    // Answers the run's result; an exception of the run passes on after the closing steps.
    bool Continue_Button_OnClick();
    // Continue from the button and Ctrl+G: the run's error lines (an exception's too, OK then
    // false) open no error window each; once it is over they show together in one message.
    void Continue_Reporting();
    void Cancel_Button_OnClick();
    enum TSettings_Item { ts_Load, ts_Save, ts_View, ts_Reset };
    void Toggle(TSettings_Item Item);
    bool Playlist_Button_OnClick();
    void Delete_Output_Tabs();
    bool Add_To_Favorites();
    void Example_Click(const std::string& Sample_Name);
    void Video_Click(const std::string& Video_Name);
    void PC1_OnChange();
    void Menu_PageShow();
    // The page close buttons of PC1.
    void PC1ClosePageQuery(int Index);
    // The re-plot request: to the viewer on the active page.
    void WMRePlot();
    // The Delete action.
    void EditDeleteLfExecute();
    // A drop at Pos (the window's coordinates): to the viewer under it, else a hint.
    void Files_Dropped(const QPoint& Pos, const QMimeData* Data);
    // Writes the command's menu settings file (its option lines between EXECUTE: and END:).
    bool Write_Menu_Settings(const std::string& File_Name);

    QWidget* Master_Panel = nullptr;
    TOutput_Page_Control* PC1 = nullptr;
    QWidget* Menu_Page = nullptr;
    QWidget* Status_Panel = nullptr;
    QWidget* Dock_Site = nullptr;
    QMenu* Kvcl_Popup = nullptr;
    QAction* Load_Button = nullptr;
    QAction* Save_Button = nullptr;
    QAction* Kvcl_Button = nullptr;
    QAction* Reset_Button = nullptr;
    QMenu* Example_Popup = nullptr;
    QMenu* Video_Popup = nullptr;
    QAction* EditDeleteLf = nullptr;

    bool Starting = true;
    unsigned Command = 0;
    bool OmitFileInput = false;
    TSuperGrid* SuperGrid = nullptr;
    TMaster_Frame* Master_Frame = nullptr;
    bool Modal = false;
    bool CloseOnFinish = false;
    bool Close_After_Process = false;
    bool OK = false;
    bool Initializing = false;
    TSaveOpts SaveOpts = 0;
    bool Cancel_Button_Pressed = false;
    std::string Temporary_Input_File;
    QPointer<QWidget> CallParent;
    // Handed to the master frame each time it is made.
    TMaster_Process_Proc Process_Proc;

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

    // The main window's execution-history panel, borrowed into Dock_Site while a run goes on.
    void Dock_History_Panel();
    void Undock_History_Panel();
    THistory_Panel_Borrow History;

private:
    void Create_Master_Frame();
    void Free_Master_Frame();
    // Without a stored size: large enough for its option pages, centred on the main window.
    void Place_At_First_Opening();
    // Taller or wider, as far as the screen allows, until the shown lists of pages show every
    // page's tab without scrolling.
    void Show_Whole_Page_Lists();
    void Set_Busy(bool Busy, bool Report);
    bool FormCloseQuery();
    void FormClose();
    void Fill_Examples();
    void Fill_Videos();
    // The frame on an output page that answers close queries and keys; null for none.
    class IFrameEvents* Frame_On_Sheet(int Index) const;
    bool fClosing = false;
    bool fPlace_At_Show = false;
};

// Launch_Services().Open_Launcher: a modal launcher answers its last run's result; a non-modal
// one stays open by itself and answers true.
bool Open_Launch_Form(const TLaunch_Request& Request);
// The hidden options window of Capture_Command_Script.
std::unique_ptr<IOption_Script_Builder> Make_Option_Script_Builder(unsigned Command, TSuperGrid* SuperGrid);
// The stand-by gauge step of the option frames' BuildAllPages: one step of the standby's gauge.
void Standby_Gauge_Step();
