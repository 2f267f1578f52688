#pragma once
// The one entrance of every numbered command the user picks: Launch_Command opens the launcher
// window of a command whose catalogue entry has the Flyout flag, performs the fixed direct
// action of the commands that have one (dialogs, Borehole Manager operations, imports), and
// otherwise runs the command at once through the executor. In batch mode every command runs
// at once and the answer is the command's own: a failure, an exception or a number without a
// compiler answers false with an "Error: " line in the run log, never true.
//
// Direct actions live in a registry by command number. The numbers of the table are known here
// with the name of what they open; a number whose action nobody registered reports
// "<what> is not built yet." (error box and log line) and answers false. The launcher window,
// the main playlist and the Borehole Manager's refresh steps are services
// of the windows (Set_Launch_Services); empty, each reports that it is not built yet and the
// launch that needs it fails.
//
// Capture_Command_Script builds the playlist text of one command from its option pages without
// showing them, through the option-script builder the options window installs; it logs the
// time of its steps when they took a second or more. After every launch that ends without an
// exception the command's use is counted in DNA's usage file. Main thread only.

#include "platform/Window_Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPlaylist_Items;
class TSuperGrid;

// Runs in place of the executor, in the launcher and in a direct run.
using TMaster_Process_Proc = std::function<bool()>;

// What the launcher window is opened with.
struct TLaunch_Request {
    unsigned Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    bool OmitFileInput = false;
    TWindow_Handle CallParent;
    bool Hide_Playlist_Button = false;
    TMaster_Process_Proc Process_Proc;
    bool Close_After_Process = false;
    std::string Temporary_Input_File;
    bool Modal = false;
};

struct TLaunch_Services {
    // Opens the launcher; answers the last run's result of a modal one, true for a non-modal one.
    std::function<bool(const TLaunch_Request& Request)> Open_Launcher;
    // The main window's playlist, or null while it has none.
    std::function<TPlaylist_Items*()> Main_Playlist;
    // Steps of Refresh_After_Import that belong to the Borehole Manager and the type tables.
    std::function<void()> Purge_Unused_Types;
    std::function<void()> Auto_Configure_Imported_Data_Pages;
    // The import dispatcher's steps in the Borehole Manager: its Location page in front, the
    // columns of every tab reset after a table or LAS import, and the stratigraphy type editor
    // (deletions allowed) when the user wants to order the types.
    std::function<void()> Show_Location_Page;
    std::function<void()> Reset_All_Tab_Columns;
    std::function<void()> Edit_Stratigraphy_Types;
};

// Every service by name, in the order above, for the start-up check that each one is installed
// or named as a later unit's; a field added to the struct and not here fails that check.
template <typename F>
void For_Each_Launch_Service(TLaunch_Services& Services, F&& Visit)
{
    Visit("Open_Launcher", Services.Open_Launcher);
    Visit("Main_Playlist", Services.Main_Playlist);
    Visit("Purge_Unused_Types", Services.Purge_Unused_Types);
    Visit("Auto_Configure_Imported_Data_Pages", Services.Auto_Configure_Imported_Data_Pages);
    Visit("Show_Location_Page", Services.Show_Location_Page);
    Visit("Reset_All_Tab_Columns", Services.Reset_All_Tab_Columns);
    Visit("Edit_Stratigraphy_Types", Services.Edit_Stratigraphy_Types);
}

TLaunch_Services& Launch_Services();
// Replaces them all and returns the old set.
TLaunch_Services Set_Launch_Services(TLaunch_Services Services);

// ---- direct actions

// Answers whether the action succeeded (an import that did refreshes the project first).
using TDirect_Action = std::function<bool(unsigned Command, TSuperGrid* SuperGrid)>;

// The name of what a command of the table opens ("The AGS import"), empty for a number that
// has no direct action.
std::string Direct_Action_Name(unsigned Command);
// The numbers of the table.
std::vector<unsigned> Direct_Action_Commands();
// Registers Action for Command (replacing one registered before); EInvalidOperation for a
// number outside the table. Register_Launch_Actions registers the ones built here.
void Register_Direct_Action(unsigned Command, TDirect_Action Action);
void Clear_Direct_Actions();
void Register_Launch_Actions();

// ---- launching

bool Launch_Command(unsigned Command, TSuperGrid* SuperGrid, bool OmitFileInput, TWindow_Handle CallParent,
                    bool Hide_Playlist_Button, const TMaster_Process_Proc& Process_Proc, bool Close_After_Process,
                    const std::string& Temporary_Input_File);
// With the main window's datasheet.
bool Launch_Command_On_Main_Datasheet(unsigned Command, bool OmitFileInput, TWindow_Handle CallParent,
                                      bool Hide_Playlist_Button, const TMaster_Process_Proc& Process_Proc,
                                      bool Close_After_Process, const std::string& Temporary_Input_File);
// The menus' and buttons' form: the plain launch of a command; an exception is shown as an
// error box instead of leaving the event handler.
bool Launch_Command_Reporting(unsigned Command, TSuperGrid* SuperGrid);

// Process_Proc's result when one is given, else a TMaster_Compiler's Process on the datasheet.
bool Run_Command_Directly(unsigned Command, TSuperGrid* SuperGrid, const TMaster_Process_Proc& Process_Proc);

// After an import: the database reopened, unused types purged, imported data pages configured,
// XYZ values calculated where needed, the project dimensions offered, optional fields rebuilt.
// False when a step is not built yet (the others still run).
bool Refresh_After_Import();

// The steps every import ends with, on the open database: unused types purged, imported data
// pages configured, After_Pages (the import dispatcher's stratigraphy question), XYZ values
// calculated where needed (with Only_Do_Nulls only the missing ones), the project dimensions
// taken from the temporary store when the import left them there or else offered, optional
// fields rebuilt. False when a Borehole Manager step is not built yet (the others still run).
struct TAfter_Import {
    bool Only_Do_Nulls = false;
    bool Dimensions_Imported = false;
    std::function<void()> After_Pages;
};
bool Run_After_Import_Steps(const TAfter_Import& How);

// Adds one to the command's count in the usage file ("NAME_CMD=n" lines, sorted); never raises.
void Record_Command_Usage(unsigned Command, const std::string& Usage_File);

// ---- playlist text of one command

// The hidden options window of one command.
class IOption_Script_Builder {
public:
    virtual ~IOption_Script_Builder() = default;
    virtual void Build_All_Pages() = 0;
    // One "SECTION KEY value" line per option, the settings written as a run would.
    virtual std::vector<std::string> Save() = 0;
};
using TOption_Script_Factory =
    std::function<std::unique_ptr<IOption_Script_Builder>(unsigned Command, TSuperGrid* SuperGrid)>;
TOption_Script_Factory Set_Option_Script_Factory(TOption_Script_Factory Factory);

// Milliseconds since some start; empty: the steady clock.
using TMillisecond_Clock = std::function<std::int64_t()>;
TMillisecond_Clock Set_Capture_Clock(TMillisecond_Clock Clock);

// "EXECUTE: 1 NAME_CMD title", the option lines, "END: NAME_CMD" and an empty line; an empty
// Title is the command's long title. Without an options window: "Error: The options window is
// not built yet." and no lines.
std::vector<std::string> Capture_Command_Script(unsigned Command, TSuperGrid* SuperGrid, const std::string& Title);
