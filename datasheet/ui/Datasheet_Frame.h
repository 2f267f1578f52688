#pragma once
// The frame every datasheet of the program is shown and edited in: the sheet's window with its
// status line, the command pull-down buttons above it, the speed buttons on the left, the
// grid's context menu of edit actions, and on the right the info panel with the column setup
// (TCol_Setup_Frame) and the metadata, coordinate-system and format pages. The personality
// decides what the frame offers (Allow_Config, Allow_Input, Allow_Extras, Allow_New_Columns).
//
// Hosting: the main window calls Host_Main_Datasheet_Frame on its Datasheet dock (below), then
// Load_Previous_File when it is first shown. Other hosts (the grid editor, nested editors)
// make `new TDatasheet_Frame(owner, parent, personality)` and use its SuperGrid.
// The host hands close requests, Edit-menu commands and key presses through IFrameEvents and
// calls FormCloseQuery before closing. Buttons and menu items that run a numbered command go
// through the command launcher (Launch_Command) with this frame's sheet.
//
// Settings: SYS INFO_GROUP_SHOW (Boolean, false), SYS INFO_GROUP_WIDTH (integer, 0, at least
// 240 when shown), SYS SHOW_TY_BUTTONS (the speed-button strip), all written without script
// lines.

#include "datasheet/Datasheet_MetaData.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QWidget>

#include <functional>

#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class TCol_Setup_Frame;
class TSide_Page_Control;
class TSuperGrid_Status_Frame;
class TSuperGrid_View;
class TVbar;
class TVnDatumBtn;
class TVnSPCZoneBtn;
class TVnUTMZoneBtn;
class TfrLonLatInput;

class TDatasheet_Frame : public QWidget, public IFrameEvents {
public:
    TDatasheet_Frame(QObject* Owner, QWidget* Parent, TPersonality Personality);
    ~TDatasheet_Frame() override;

    // CanClose := the sheet's continue check (which may ask to save).
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    // Reopens the newest datasheet of the recent list when it lies in the open project.
    void Load_Previous_File();
    // Notes cleared, the sheet's coordinate definition from the project, then
    // Update_MetaData(true, true).
    void Reset_MetaData();
    void Update_MetaData(bool NewFile, bool UpdateCoDef);
    void Update_Coordinate_Summary();
    void ShowProperties();
    void On_Column_Highlight();
    void OnSelectCell(int ACol, int ARow);
    void Show_Info_Click();
    void Info_Panel_Moved();
    void Coordinate_Summary_OnClick();
    // Rows from the first data row to the last, all or only the selection's.
    void Enable_Rows(bool State, bool Selected_Only);
    // The state of "Change Selected Symbols..." for the current cell.
    bool Symbols_Action_Enabled() const;
    void Update_Symbols_Action();
    // A pull-down button's click: builds its menu once (the Edit menu gains the symbol item).
    void Command_Button_Click(QToolButton* Button);

    // Edit handlers of the metadata pages.
    void Metadata_Change();
    void LCS_Coord_Changed();
    void SPC_Zone_Changed();
    void UTM_Datum_Changed();
    void UTM_Zone_Changed();
    void PJ4_ButtonClick();
    void Decimal_SeparatorChange();
    void Thousands_SeparatorChange();
    void Date_SeparatorChange();
    void Date_FormatChange();
    static std::string PJ4_Summary_Text(const std::string& Proj);

    // IFrameEvents
    void FrmClose() override {}
    void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override;
    void FrmActivate() override {}
    void FrmResized() override {}
    void FrmEdit(TEditCommand Command) override;
    void FrmKeyPress(QObject* Sender, char& Key) override;
    void FrmKeyDown(QObject*, QKeyEvent*) override {}
    void FrmKeyUp(QObject*, QKeyEvent*) override {}

    const TPersonality Personality;
    bool Allow_Config = true;
    bool Allow_Input = true;
    bool Allow_Extras = true;
    bool Allow_New_Columns = true;

    TCol_Setup_Frame* Col_Setup_Frame = nullptr;
    TVbar* Speedbar_Tool = nullptr;
    TSuperGrid* SuperGrid = nullptr;
    TSuperGrid_View* SuperGrid_View = nullptr;
    TSuperGrid_Status_Frame* SuperGrid_Status_Frame = nullptr;
    TfrLonLatInput* frLCSOrigin = nullptr;
    TVnSPCZoneBtn* SPC_Zone_Button = nullptr;
    TVnDatumBtn* UTM_Datum_Button = nullptr;
    TVnUTMZoneBtn* UTM_Zone_Button = nullptr;
    QPushButton* PJ4_Button = nullptr;

    QWidget* Top_Panel = nullptr;
    QToolButton* GU_File_Button = nullptr;
    QToolButton* GU_Edit_Button = nullptr;
    QToolButton* GU_Search_Button = nullptr;
    QToolButton* GU_View_Button = nullptr;
    QToolButton* GU_Filter_Button = nullptr;
    QToolButton* GU_Columns_Button = nullptr;
    QToolButton* GU_Rows_Button = nullptr;
    QToolButton* Help_Button = nullptr;
    QScrollArea* Speedbar_ScrollBox = nullptr;
    QWidget* Speedbar_Panel = nullptr;
    QToolButton* File_New_Button = nullptr;
    QToolButton* File_Open_Button = nullptr;
    QToolButton* File_Recent_Button = nullptr;
    QToolButton* Save_Button = nullptr;
    QToolButton* Save_As_Button = nullptr;
    QToolButton* Print_Button = nullptr;
    QToolButton* Optimize_Button = nullptr;
    QSplitter* Info_Panel_Splitter = nullptr;
    QWidget* SuperGridPanel = nullptr;
    QWidget* SuperGrid_Status_Panel = nullptr;
    QLabel* Coordinate_Summary = nullptr;
    QWidget* Info_Panel = nullptr;
    QCheckBox* Show_Info = nullptr;
    TSide_Page_Control* PC = nullptr;
    QScrollArea* Column_Setup_Scroll_Box = nullptr;
    QWidget* Column_Setup_Page = nullptr;
    QWidget* Metadata_Page = nullptr;
    QWidget* Coordinate_System_Page = nullptr;
    QWidget* Numeric_Format_Page = nullptr;
    QPlainTextEdit* Metadata = nullptr;
    QGroupBox* LCS_Group = nullptr;
    QGroupBox* SPC_Group = nullptr;
    QGroupBox* UTM_Group = nullptr;
    QGroupBox* PJ4_Group = nullptr;
    QLineEdit* Decimal_Separator = nullptr;
    QLineEdit* Thousands_Separator = nullptr;
    QLineEdit* Date_Separator = nullptr;
    QLineEdit* Date_Format = nullptr;

    QMenu* sgPopup = nullptr;
    QAction* NewAction = nullptr;
    QAction* ChangeSelectedSymbolsAction = nullptr;
    QAction* EditColumnPropAction = nullptr;
    QAction* EditCutAction = nullptr;
    QAction* EditCopyAction = nullptr;
    QAction* EditPasteAction = nullptr;
    QAction* EditDeleteAction = nullptr;
    QAction* EditCutAllAction = nullptr;
    QAction* EditCopyAllAction = nullptr;
    QAction* EditSelectAllAction = nullptr;
    QAction* EditInsertColAction = nullptr;
    QAction* EditDeleteColumnAction = nullptr;
    QAction* EditInsertRowAction = nullptr;
    QAction* EditDeleteRowAction = nullptr;
    QAction* EditSortRowsAction = nullptr;
    QAction* EditEnableAllAction = nullptr;
    QAction* EditDisableAllAction = nullptr;
    QAction* EditEnableSelAction = nullptr;
    QAction* EditDisableSelAction = nullptr;
    QAction* EditUnivariateAction = nullptr;
    QAction* EditBlockStatAction = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Layout();
    void Build_Actions();
    void Build_Info_Pages();
    void Create_LCS_Input();
    void Create_SPC_Button();
    void Create_UTM_Buttons();
    void Create_PJ4_Button();
    void Refresh_Launch_Forms();
    TUnitz Project_Out_Unitz() const;
    TCoord_Needs Shown_Groups() const;

    std::unique_ptr<TSuperGrid> owned_grid_;
    bool filling_ = false;
};

// The main window's datasheet: a Datasheet_Personality frame made as the dock's widget (so the
// File pull-down offers the main datasheet's entries), the window's two close parties filled
// (the sheet's continue check; clearing its modified flag), and the frame's sheet made the main
// datasheet of the commands (Output_Services: Main_Datasheet, Show_Main_Datasheet).
class QDockWidget;
TDatasheet_Frame* Host_Main_Datasheet_Frame(QDockWidget* Dock, std::function<bool()>& Close_Query,
                                            std::function<void()>& Clear_Modified);

// The summary's background colour (0x00BBGGRR).
TColor Coordinate_Summary_Background(const TDatasheet_Frame& Frame);
// Every open command launcher window re-reads its datasheet column lists; the program installs
// this at start-up and the previous one is the answer. Without it a metadata update writes
// "Error: Re-reading the launchers' column lists is not built yet.".
std::function<void()> Set_Launch_Forms_Refresher(std::function<void()> Refresher);
