#pragma once
// The playlist page: the check list over a TPlaylist_Items model (the model is the truth; the
// list is rebuilt from it after every change), its edit operations (rename, move, cut, copy and
// paste through the item stream on the clipboard, delete, enable and disable, edit as text),
// the playlist files, the Add and SuperUser menus, drops from command menus, the Process and
// Cancel controls around a TPlaylist_Runner, and the close queries. Playlist_Frame_Controls.cpp
// builds the controls and actions; Playlist_Frame_Editor.cpp holds the item editor (the
// command's option pages around one item) and the double-click actions;
// Playlist_Frame_Outputs.cpp the output pages with their compact selector and the borrowed
// history panel; Playlist_Frame_Menus.cpp the menus and the file actions beyond New, Open and
// Save. The main window docks one as its Playlist panel; the command-script
// window holds another. As the main window's frame it answers the frame events: a key press
// goes on to the frame on the active output page; the help-topic request shows Help_Topic in
// the Instructions page's help browser. Main thread only.

#include "commands/Playlist_Item_Edit.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "commands/ui/History_Panel_Borrow.h"
#include "core/Alerter.h"
#include "settings/ui/Text_Editor_Frame.h"

#include <QEvent>

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class TIngredient_Editor_Frame;
class TOutput_Page_Control;
class TVbar;
class TSuperGrid;

// The request to show the page's help topic (posted by the main window once it is shown).
inline constexpr QEvent::Type Help_Topic_Event_Type = static_cast<QEvent::Type>(QEvent::User + 2);

class TPlaylist_Frame : public QWidget, public Alerter::IObserver, public IFrameEvents {
public:
    explicit TPlaylist_Frame(QWidget* Owner = nullptr);
    ~TPlaylist_Frame() override;

    TPlaylist_Items& Items() { return *fItems; }
    TPlaylist_Runner& Runner() { return *fRunner; }
    TIngredient* Ingredients(int Index) const { return fItems->Ingredients(Index); }
    bool Has_Unsaved_Changes() const { return fItems->Has_Unsaved_Changes(); }

    // The datasheet the commands read, given to the item editor and the runner.
    void Initialize(TSuperGrid* A_SuperGrid);
    TSuperGrid* SuperGrid = nullptr;

    bool CommandMode = false;
    // False in the command-script window: no double-click editing, no drops.
    bool Items_Editable = true;
    // Save and restore the docking layout around a run.
    bool SaveLayout = true;
    std::string Help_Topic = "playlist_overview";
    // The main window's Playlist panel caption follows Update_Panel_Caption.
    std::function<void(const std::string& Caption)> Set_Panel_Caption;
    // The modal text editor of edit-as-text (tests put their own in place).
    std::function<bool(std::vector<std::string>& Lines, const std::string& Title, const std::string& File_Name)>
        Edit_Text_Lines;
    // What the last Process ended with.
    TPlaylist_Run_Result Last_Result;

    // ---- designed controls
    QStackedWidget* Master_PC = nullptr;
    QWidget* Playlist_Page = nullptr;
    QWidget* Standby_Page = nullptr;
    QWidget* Editor_Page = nullptr;
    QScrollArea* Speedbar_ScrollBox = nullptr;
    QWidget* Speedbar_Panel = nullptr;
    // Shows or hides the speed buttons (SYS SHOW_PLAYLIST_SPEEDBAR); made by Initialize.
    TVbar* Speedbar_Tool = nullptr;
    QToolButton* Add_Popup = nullptr;
    QToolButton* SuperUser_Popup = nullptr;
    QMenu* File_Menu = nullptr;
    QMenu* Add_Menu = nullptr;
    QMenu* SuperUser_Menu = nullptr;
    QAction* Import_Menu_Item = nullptr;
    QAction* Export_Script_Menu_Item = nullptr;
    QAction* Export_Summary_Menu_Item = nullptr;
    QAction* Shortcut_Menu_Item = nullptr;
    QAction* Recent_Menu_Item = nullptr;
    QComboBox* Alert_Behavior_Combo = nullptr;
    QToolButton* File_Popup = nullptr;
    QToolButton* Edit_Popup = nullptr;
    QToolButton* View_Popup = nullptr;
    QToolButton* Configure_Popup = nullptr;
    QCheckBox* AutoSave = nullptr;
    QCheckBox* Compact_View_Checkbox = nullptr;
    QGroupBox* Ingredients_Group = nullptr;
    QListWidget* List_Box = nullptr;
    QPushButton* Process_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    TOutput_Page_Control* Page_Control = nullptr;
    QWidget* Instructions_Page = nullptr;
    QWidget* Output_Selector_Panel = nullptr;
    QLabel* Output_Selector_Label = nullptr;
    QComboBox* Output_Selector = nullptr;
    QToolButton* Output_Selector_FullScreen_Button = nullptr;
    QPushButton* Output_Selector_Close_Button = nullptr;
    QWidget* Dock_Site = nullptr;
    // The open item editor, or none.
    TIngredient_Editor_Frame* Editor = nullptr;

    // ---- actions
    QAction* File_New_Action = nullptr;
    QAction* File_Open_Action = nullptr;
    QAction* File_Save_Action = nullptr;
    QAction* File_Save_As_Action = nullptr;
    QAction* Rename_Action = nullptr;
    QAction* Up_Action = nullptr;
    QAction* Down_Action = nullptr;
    QAction* Move_To_Action = nullptr;
    QAction* Enable_All_Action = nullptr;
    QAction* Disable_All_Action = nullptr;
    QAction* Delete_Action = nullptr;
    QAction* Cut_Action = nullptr;
    QAction* Copy_Action = nullptr;
    QAction* Paste_Action = nullptr;
    QAction* Edit_Selected_Action = nullptr;
    QAction* View_Playlist_Action = nullptr;
    QAction* Clear_Action = nullptr;
    QAction* Enable_Entire = nullptr;
    QAction* Enable_Selected = nullptr;
    QAction* Enable_Above = nullptr;
    QAction* Enable_Below = nullptr;
    QAction* Disable_Entire = nullptr;
    QAction* Disable_Selected = nullptr;
    QAction* Disable_Above = nullptr;
    QAction* Disable_Below = nullptr;
    // Configure options
    QAction* AutoLoad = nullptr;
    QAction* Confirm_Save = nullptr;
    QAction* Narration = nullptr;
    QAction* MultiLine_Checkbox = nullptr;
    QAction* Clear_First_Checkbox = nullptr;

    // ---- the list
    // Rebuilds the check list from the model.
    void Refresh_List();
    void Update_Items_Caption();
    void Update_Panel_Caption();
    void Update_Actions();
    // The caption of the Playlist panel ("Playlist (Survey)", "Playlist (unnamed)").
    std::string Panel_Caption() const;

    // ---- editing
    void Delete_Selected();
    void Cut_Selected();
    void Copy_Selected();
    void Paste();
    void Rename();
    void Move_Up();
    void Move_Down();
    void Move_To();
    enum class TRange { Entire, Selected, Above, Below };
    void Set_Checked(TRange Range, bool Checked);
    // A drag of the selected lines within the list dropped on line Target (-1: beyond the last).
    void Drop_Selected_At(int Target);

    // ---- files
    void File_New();
    void File_Open();
    bool File_Save();
    bool File_Save_As();
    // Opens a playlist file as the Open action does once a file is chosen.
    void Open_Playlist_File(const std::string& File_Name);
    // True when the list may be replaced (asks to save a modified, non-empty list).
    bool PlaylistCloseQuery();
    // The main window's close check: writes the options, offers to save a modified list.
    bool FrmCloseQuery();

    // ---- frame events
    // The close check with the main window's save options, handed on to the output frames.
    void FrmCloseQuery(bool& CanClose, TSaveOpts& Opts) override;
    // The faults pane reopened on the project database (the runs may have added faults).
    void FrmClose() override;
    void FrmActivate() override {}
    void FrmResized() override {}
    void FrmEdit(TEditCommand) override {}
    void FrmKeyPress(QObject*, char&) override {}
    // Passed to the frame on the active output page.
    void FrmKeyDown(QObject* Sender, QKeyEvent* Key) override;
    void FrmKeyUp(QObject*, QKeyEvent*) override {}
    // Help_Topic in the help browser when it is the Instructions page's first control.
    void Show_Help_Topic();

    // Edit as text: the whole list, or the selected items.
    void View_Kvcl();
    void View_Selected();
    // The Add menu's entries: a special item, asked for what it needs.
    void Add_Special_Item(std::uint32_t Command);
    // Whether a command dragged from a menu may be dropped now.
    bool Can_Drop_Command(int Command) const;
    // A command dropped on line Row (-1: below the last line), in the lower half of it or not.
    void Drop_Menu_Command(int Command, int Row, bool Lower_Half);
    // The report items' dialogs on item Index (-1: a new item).
    void Choose_Report_Text(int Index);
    void Choose_Word_Report(int Index);
    void Refresh_Report_Text_Items();

    // ---- the item editor
    void Edit_Ingredient(int Index);
    void Commit_Ingredient_Edit(int Index);
    // Commits the open editor on the current item (the main window calls it before it switches
    // the project folder).
    void Editor_Save_And_Close();
    void Editor_Cancel_Btn_OnClick();
    void Snapshot_INI_Content() { fEditor_Snapshot.Take(); }
    void Restore_INI_Snapshot() { fEditor_Snapshot.Restore(); }
    // A double-click on line Row: the item's own editing.
    void Double_Click(int Row);
    // Every command item saved again through its current option pages.
    void Update_Frames();

    // ---- more files
    void File_Recent();
    void Import_Cmd_Script_Click();
    void Export_Command_Script();
    void Export_Summary_Rpt_Click();
    void Create_Windows_Shortcut();

    // ---- output pages
    void Apply_View_Options();
    void Update_Output_Selector();
    void Close_Output_Page(int Index);
    // Closes the output pages after page 0 whose frames agree; false when one refused.
    bool Close_Output_Tabs();
    // The Clear action.
    void Delete_Output_Tabs();
    // The active output page in an undocked window (Monitor -1: the page's own; -2: the whole
    // desktop).
    void Show_Full_Screen(int Monitor);
    void Dock_History_Panel();
    void Undock_History_Panel();
    // The re-plot request, passed to the first 2D viewer on the active output page.
    void WMRePlot();

    // ---- running
    void Process();
    void Cancel_Clicked();
    void Set_Run_Controls(bool Idle);
    void Reset_Run_Buttons();
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Build_Controls();
    void Build_Speed_Bar();
    void Build_Menus(QWidget* Top, class QHBoxLayout* Row);
    void Build_Output_Selector(QWidget* Holder);
    void Show_Page(QWidget* Page);
    void Free_Editor();
    void Text_Prompt(int Row, const std::string& Caption);
    void Choose_Datasheet(int Row, bool Save);
    // The datasheet chooser in the project folder; "" when cancelled.
    static std::string Ask_Datasheet_File(bool Save, const std::string& Preset);
    void Choose_Project_Folder(int Row);
    void Build_Actions();
    void Read_Options();
    void Write_Options();
    void List_Changed();
    void Selection_Changed();
    void Item_Check_Changed(int Row, bool Checked);
    int Single_Selected() const;
    int Selected_Count() const;
    void Select_Only(int Row);
    bool Confirm_Selected(const std::string& Verb);
    void Delete_Selected_Entries();
    void Set_Cancel_Look(const char* Caption, const char* Background, const char* Text);

    std::unique_ptr<TPlaylist_Items> fItems;
    std::unique_ptr<TPlaylist_Runner> fRunner;
    bool fFilling = false;
    bool fRunning = false;
    bool fUpdating_Output_Selector = false;
    TPlaylist_INI_Snapshot fEditor_Snapshot;
    int fEditor_Index = -1;
    // The history panel while a run borrows it.
    THistory_Panel_Borrow fHistory;
};

// Asks to save a modified, non-empty list ("Save current Playlist?"): false on Cancel.
bool Playlist_Close_Query(TPlaylist_Items& Items);
// Save: writes the list to its file (with a backup) when the file exists, else Save As.
bool Playlist_File_Save(TPlaylist_Items& Items);
// Save As: the save chooser in the project folder; the new name is recorded in KVCL FILE_NAME.
bool Playlist_File_Save_As(TPlaylist_Items& Items);

// Installs the "Replace versus Append" window and the close query behind Load_Playlist.
void Install_Playlist_Load_Windows();
