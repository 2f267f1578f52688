#pragma once
// The playlist runner: runs the checked items of a list in order, unattended (batch mode). An
// ordinary item writes its script lines into the settings store and runs its command through
// TMaster_Compiler; special items (datasheet load, save and new, project folder, pause, stop,
// terminate, call of another playlist, Word report steps) are carried out here. Called lists
// replace the list in place and are kept on a call stack; a call chain refuses recursion.
//
// Both settings files are snapshotted at the start and put back at the end (keeping SYS
// SHOW_ERRORS, AUTO_RESAMPLE and SHOW_HELP as they are then), unless a "reset project settings"
// item (989) ran. Error handling follows SYS PLAYLIST_ALERT_BEHAVIOR while a command runs: 0
// continue, 1 stop on errors, 2 stop on errors or warnings, 3 ask once per item.
//
// A failed item (its command answered false, raised, is not built yet, or a special item
// failed) is logged and the run goes on; the run then ends with an error line naming the failed
// items instead of "Playlist completed.", and its result asks for exit status 1. Blocks of the
// file that could not be read are failed items too, when the loader hands them over. The runner
// owns no window: the playlist page, or the command-line run, supplies what it shows through
// TPlaylist_Run_Host. Main thread only; one runner runs one list at a time.

#include "commands/Playlist_Files.h"
#include "commands/Playlist_Item_Edit.h"
#include "platform/MemoryStream.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ILogger;
class TIngredient;
class TOutput_Page_Control;
class TPlaylist_Items;
class TSuperGrid;

// What the window around the list does for the run; every member may be empty.
struct TPlaylist_Run_Host {
    // Idle true: the Process button again; false: the Cancel panel, error handling disabled.
    std::function<void(bool Idle)> Set_Run_Controls;
    std::function<void()> Reset_Run_Buttons;
    // Keep: the main window stays on the panel it shows.
    std::function<void(bool Keep)> Show_Playlist_Panel;
    std::function<void(int Index)> Select_Running_Item;
    // The main window caption and application title, read at the start and set per item.
    std::function<std::string()> Main_Caption;
    std::function<void(const std::string& Caption, const std::string& Title)> Set_Captions;
    std::function<void()> Dock_History_Panel;
    std::function<void()> Undock_History_Panel;
    std::function<void()> Delete_Output_Tabs;
    std::function<void()> Update_Panel_Caption;
    std::function<void()> Update_Output_Selector;
    std::function<bool()> File_Save;
    std::function<void()> Process_Messages;
    std::function<void()> Show_Memory_Status;
    std::function<void()> Flush_History;
    // Appends Note to the last history line that ends with Line; false when none does.
    std::function<bool(const std::string& Line, const std::string& Note)> Annotate_History_Line;
    // Command 488: the datasheet's metadata cleared, and the datasheet panel caption.
    std::function<void()> Reset_Datasheet_MetaData;
    std::function<void(const std::string& Caption)> Set_Datasheet_Caption;
    // Command 917: false when the project did not change.
    std::function<bool(const std::string& Folder)> Set_Project_Folder;
    // Command 797 outside a handed-over session.
    std::function<void()> Terminate_Application;
};

// What a run ended with.
struct TPlaylist_Run_Result {
    bool Stopped_By_Behaviour = false;
    bool Cancelled = false;
    bool Terminated = false;
    // The start lines ("Playlist Item NN (label)") of the items that failed, in run order, the
    // blocks of the file that could not be read first; beside each the first error line logged
    // while it ran, or its first warning when no more than the runner's own failure line followed
    // (empty when it logged neither).
    std::vector<std::string> Failed_Items;
    std::vector<std::string> First_Errors;
    // The run's last line: "Playlist completed.", or the error line naming the failed items.
    std::string Summary;

    bool Succeeded() const { return Failed_Items.empty() && !Stopped_By_Behaviour; }
    // 0 only when every checked item succeeded.
    int Exit_Status() const { return Succeeded() ? 0 : 1; }
};

class TPlaylist_Runner {
public:
    explicit TPlaylist_Runner(TPlaylist_Items& Items);
    ~TPlaylist_Runner();

    // ---- options of the playlist page, read at run time
    bool AutoSave = false;
    bool Clear_First = false;
    bool Narration = false;
    // -1: SYS PLAYLIST_ALERT_BEHAVIOR.
    int Alert_Behavior = -1;
    TSuperGrid* SuperGrid = nullptr;
    TOutput_Page_Control* Page_Control = nullptr;
    TPlaylist_Run_Host Host;
    // Blocks of the file that could not be read: they count as failed items of the next run,
    // which takes them over.
    std::vector<TUnread_Playlist_Item> Unread_Items;
    // Seconds on a steady scale; the tests inject their own.
    std::function<double()> Clock;

    // ---- set by Cancel (and the "CANCEL" alert); tested before and after every item
    bool Abort_Operation = false;
    bool Playlist_Cancel_Requested = false;
    bool Running() const { return fRunning; }
    TPlaylist_Items& Items() { return fItems; }

    // Runs the list. Preserve_Session: a list handed to an open session (outputs kept,
    // Terminate refused with an exception that passes on after the finish).
    TPlaylist_Run_Result Run_Ingredients(bool Preserve_Session);

    // ---- titles and paths
    // "Playlist Item NN (label)", the label from the nearest numbered header above.
    std::string Item_Log_Title(int Index) const;
    // The log title as "NN label".
    std::string Item_Caption_Title(int Index) const;
    // Trimmed; relative to the list's folder (the project folder without a file); full path.
    std::string Resolve_Playlist_Path(const std::string& Path) const;
    std::unique_ptr<TMemoryStream> Save_Items_To_Stream() const;
    int Count_Checked_Items() const;

private:
    enum class TItem_End { Next, Failed, Finish, Restart };
    struct TCaller {
        std::unique_ptr<TMemoryStream> Items;
        std::string File_Name;
        bool Modified = false;
        int Resume_Index = 0;
    };

    void Start_Run(bool Preserve_Session);
    void Finish_Run();
    void Main_Loop(bool Preserve_Session);
    TItem_End Carry_Out(int Index, bool Preserve_Session);
    TItem_End Run_Ordinary_Item(int Index);
    void Note_Item_Duration();
    void Trace_Item_Resources(const char* Phase, int Index);
    void Fail(int Index);
    void Log(const std::string& Line) const;
    void Show_Panel(bool Keep) const;

    // ---- special items
    TItem_End Internal_Function(const TIngredient& Item);
    TItem_End Load_Datasheet(const TIngredient& Item);
    TItem_End Save_Datasheet(const TIngredient& Item);
    TItem_End New_Datasheet();
    TItem_End Switch_Project_Folder(const TIngredient& Item);
    TItem_End Pause(const TIngredient& Item);
    TItem_End Add_Report_Text(const TIngredient& Item);
    TItem_End Create_Word_Report(const TIngredient& Item);
    TItem_End Call_Playlist(const TIngredient& Item, int Index);
    void Return_To_Caller();
    void Free_All_Items();

    TPlaylist_Items& fItems;
    bool fRunning = false;
    TPlaylist_Run_Result fResult;
    std::string fSaved_Caption;
    int fResume_Index = 0;
    bool fItem_Started = false;
    double fItem_Start_Time = 0;
    std::string fItem_Start_Line;
    std::string fItem_First_Error;
    bool fRestore_Settings = true;
    bool fKeep_Main_Panel = false;
    TPlaylist_INI_Snapshot fSnapshot;
    std::vector<TCaller> fCall_Stack;
    std::vector<std::string> fCall_Chain;
    std::function<void(const std::string&)> fSaved_Image_Hook;
    std::function<void(const std::string&)> fSaved_Message_Sink;
    ILogger* fSaved_Logger = nullptr;
};

// Whether an error or warning line stops the playlist under the error-handling behaviour (0
// continue, 1 stop on errors, 2 stop on errors or warnings, 3 ask once: Asked is set then, and
// anything but Yes stops).
bool Playlist_Alert_Stops(int Behavior, const std::string& Text, bool Error, bool& Asked);
// Numbered header titles: longer than 2 characters, two digits, then a blank or ':'.
bool Is_Numbered_Header(const std::string& Title);
// The datasheet file of items 456 and 659: a relative name in the project folder when it
// exists there, else the bare name when that exists, else the project-folder path.
std::string Resolve_Datasheet_Path(const std::string& File_Name);
// The source options an ordinary item of this command starts from (section, key); the writes
// of the pre-run reset table apart from SETUP_3D VE_ANIMATE.
std::vector<std::pair<std::string, std::string>> Source_Reset_Keys(int Command);
