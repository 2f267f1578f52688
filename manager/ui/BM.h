#pragma once
// The Borehole Manager: the frame the main window docks as its Borehole Manager panel. On the
// left the list of the project's boreholes (the database module's qLocNames: an Enabled check
// box and the Name) with a type-ahead search box and the counter "%d borehole%s (%d Enabled)";
// on the right the "Borehole Data" tabs (the Location page first) and the "QuickMap" page. It
// holds no borehole data of its own: every read and write goes through the database module
// (dmf). The data pages, the Location page, the borehole commands and the checks come from the
// units that build them through the frame's registry (manager/BM_Registry.h).
// Settings: BM_MANAGER LIST_WIDTH (written only while a project settings file is open), SYS
// SHOW_BM_BUTTONS, GENERAL BOREHOLE_NAME (the list's current borehole). One instance lives for
// the program's lifetime. Main thread only.

#include "platform/DataSet.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolButton;
class TDataSetModel;
class TQuickMap_Core_Frame;
class TVbar;

class TBM : public QWidget {
public:
    explicit TBM(QWidget* Parent = nullptr);
    ~TBM() override;

    // ---- called by the main window
    void SetMenusAndButtons();
    // Posts every dataset of the database module that is being edited; never vetoes.
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void UpdateOnOpenDatabase();
    void UpdateOnCloseDatabase();
    // Every data page's column settings, and the Location page's active sub-page.
    void SaveAllTabSettings();
    void ClearOptionalFields();
    void EnableAllBoreholes(bool Enable);

    // ---- operations of the menus
    // A command number of the File, Edit and View menus.
    void Popup_Item_Click(int Command);
    void Hide_Disabled();
    void pmiHideDisabledClick();
    void Update_Borehole_Counter();
    void Restart_Quickmap();
    void Splitter1Moved();
    void Cancel_Location_Edits();
    // The "Borehole Data" page with its Location page in front.
    void Show_Location_Page();
    // Redraws the quick map when it exists.
    void Redraw_Quick_Map();

    // ---- search box
    void Search_StringChange();
    void Search_ButtonClick();

    // ---- what the executor asks of the list
    // BhId of the list's current row, -1 without one.
    int Current_Borehole_Id() const;
    void Borehole_List_Controls(bool Enabled);
    // Moves the list to a borehole; nothing for an id the list does not hold.
    void Go_To_Borehole(int BhId);

    // ---- components
    QWidget* Top_Panel = nullptr;
    QToolButton* BM_File_Button = nullptr;
    QToolButton* BM_Edit_Button = nullptr;
    QToolButton* BM_View_Button = nullptr;
    QToolButton* Help_Button = nullptr;
    QScrollArea* Speedbar_ScrollBox = nullptr;
    QWidget* Speedbar_Panel = nullptr;
    QWidget* Borehole_List_Panel = nullptr;
    QTableView* Borehole_List = nullptr;
    TDataSetModel* dsBoreNames = nullptr;
    QLineEdit* Search_String = nullptr;
    QToolButton* Search_Button = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTabWidget* Main_Page_Control = nullptr;
    QWidget* Data_Page = nullptr;
    QTabWidget* Data_Page_Control = nullptr;
    QWidget* Location_Page = nullptr;
    QWidget* QuickMap_Page = nullptr;
    QLabel* Borehole_Counter_Prompt = nullptr;
    QMenu* pmLocationOptions = nullptr;
    // On the data tabs: the tab manager and the two reset items.
    QMenu* pmTabView = nullptr;
    QAction* pmiHideDisabled = nullptr;
    QAction* pmiChooseOptionalFields = nullptr;
    TVbar* Speedbar_Tool = nullptr;
    TQuickMap_Core_Frame* QuickMap_Frame = nullptr;

    // ---- state
    std::string fProjectFolder;
    bool fResetingBhId = false;
    bool fShowXYZValues = false;
    int prevActivePage = 0;
    bool fSettingCoordCtrls = false;
    bool edFromCode = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TList_Watch;
    class TData_Watch;
    void Build_Top_Panel();
    void Build_Speedbar();
    void Build_List_Panel();
    void Build_Pages();
    void Build_Location_Options();
    void Load_And_Display_Popup(QToolButton* Button);
    void Toggle(const std::string& Button);
    void Operation(const char* Name);
    void List_State_Changed(TDataSetState State);
    void List_Record_Changed(bool Whole_Record);
    void Data_Record_Changed();
    void Main_Page_ControlChange();
    // A data sheet that comes into view shows the current borehole's rows.
    void Data_Sheet_Shown();
    void Bind_List();
    // The list's Name column as wide as the names it shows.
    void Fit_Name_Column();

    TList_Watch* fListWatch = nullptr;
    TData_Watch* fDataWatch = nullptr;
    TDataSetState fListState = dsInactive;
    bool fControlsOff = false;
};

// The one frame of the program, or null.
TBM* Borehole_Manager();
// The frame's executor services (Current_Borehole_Id, Borehole_List_Controls, Go_To_Borehole),
// the output services' Borehole_Locations and the launcher's direct action 116 Hide_Disabled;
// each answers for the live frame. Install_Manager_UI calls it.
void Register_Borehole_Manager_Services();
