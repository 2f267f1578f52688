#pragma once
// The playlist page: the check list over a TPlaylist_Items model (the model is the truth; the
// list is rebuilt from it after every change), its edit operations (rename, move, cut, copy and
// paste through the item stream on the clipboard, delete, enable and disable), the playlist
// files, the Process and Cancel controls around a TPlaylist_Runner, and the close queries.
// The main window docks one as its Playlist panel. Main thread only.

#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "core/Alerter.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

class TPlaylist_Frame : public QWidget, public Alerter::IObserver {
public:
    explicit TPlaylist_Frame(QWidget* Owner = nullptr);
    ~TPlaylist_Frame() override;

    TPlaylist_Items& Items() { return *fItems; }
    TPlaylist_Runner& Runner() { return *fRunner; }
    TIngredient* Ingredients(int Index) const { return fItems->Ingredients(Index); }
    bool Has_Unsaved_Changes() const { return fItems->Has_Unsaved_Changes(); }

    bool CommandMode = false;
    std::string Help_Topic = "playlist_overview";
    // The main window's Playlist panel caption follows Update_Panel_Caption.
    std::function<void(const std::string& Caption)> Set_Panel_Caption;
    // What the last Process ended with.
    TPlaylist_Run_Result Last_Result;

    // ---- designed controls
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
    QTabWidget* Page_Control = nullptr;
    QWidget* Instructions_Page = nullptr;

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

    // ---- running
    void Process();
    void Cancel_Clicked();
    void Set_Run_Controls(bool Idle);
    void Reset_Run_Buttons();
    void Receive_Alert(void* Subject, const std::string& Alert_Prefix, void* Alert_Dat) override;

private:
    void Build_Controls();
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
};

// Asks to save a modified, non-empty list ("Save current Playlist?"): false on Cancel.
bool Playlist_Close_Query(TPlaylist_Items& Items);
// Save: writes the list to its file (with a backup) when the file exists, else Save As.
bool Playlist_File_Save(TPlaylist_Items& Items);
// Save As: the save chooser in the project folder; the new name is recorded in KVCL FILE_NAME.
bool Playlist_File_Save_As(TPlaylist_Items& Items);

// Installs the "Replace versus Append" window and the close query behind Load_Playlist.
void Install_Playlist_Load_Windows();
