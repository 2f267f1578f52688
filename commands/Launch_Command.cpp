/*
 * Takes a command number and chooses how it runs: straight through the executor in batch mode, in
 * the launcher window if it has the Flyout flag, and as a direct action otherwise. Direct actions
 * rest on two maps, a fixed one that names them and one filled by registration, which has to
 * happen before such a command is launched. A number with a name but no handler is reported, and
 * one without a name goes to the executor. The rest serves the same commands: the steps after an
 * import, the usage counts and the capture of a command's options as playlist lines.
 */
#include "commands/Launch_Command.h"

#include "commands/Command_Registry.h"
#include "commands/Dock_Layouts.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "boreholes/Project_Dimensions_Prompt.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Project_Backup.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>

namespace {

// What becomes the subject of the "is not built yet" message, so it has to read as the start of a
// sentence. The flag makes a successful action run Refresh_After_Import.
struct TAction_Entry {
    std::string What;
    bool Refresh_On_Success = false;
};

std::string Upper_Text(std::string s)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The direct actions of commands without the Flyout flag, by number: what each opens.
const std::map<unsigned, TAction_Entry>& Action_Table()
{
    // Built once and then constant. A number added twice would keep its later entry.
    static const std::map<unsigned, TAction_Entry> table = [] {
        std::map<unsigned, TAction_Entry> t;
        auto add = [&t](std::initializer_list<unsigned> numbers, const std::string& what, bool refresh = false) {
            for (unsigned n : numbers) t[n] = {what, refresh};
        };
        add({1}, "The program information window");
        for (unsigned n : {32u, 34u, 171u, 172u, 173u, 174u, 177u, 247u, 422u, 520u, 810u, 831u, 832u, 833u, 834u,
                           835u, 838u, 880u, 881u, 1087u, 1088u, 176u, 420u, 837u, 870u, 882u, 243u, 244u, 245u, 353u,
                           354u, 365u, 802u})
            add({n}, "The import of command " + std::to_string(n));
        // This import, 179 and 471 ask for the refresh after success; the imports in the loop
        // above do not.
        add({65}, "The AGS import", true);
        add({179}, "The external-database import wizard", true);
        add({471}, "The Dravel import wizard", true);
        add({72}, "The application search window");
        add({82, 425, 454, 496, 765, 778}, "The type-table editor");
        add({99}, "The borehole summary report");
        add({101, 102}, "The bulk collar coordinate conversion window");
        add({103}, "The borehole name field dialog");
        const std::pair<unsigned, const char*> manager[] = {
            {106, "Statistics_Execute"}, {108, "Delete_Borehole"},       {110, "Duplicate_Borehole"},
            {111, "Edit_As_Datasheet"},  {113, "Delete_Boreholes"},      {114, "Filter_By_Location"},
            {115, "Find_Borehole"},      {116, "Hide_Disabled"},         {121, "Create_New_Log"},
            {122, "Choose_Optional_Fields"}, {124, "Select_By_Location"}, {126, "Tab_Manager"},
            {129, "Total_Drilled_Thickness"}, {131, "Calculate_Current_XYZ"}, {132, "Show_XYZ"},
            {140, "Check_Database"}};
        for (const auto& [n, op] : manager) add({n}, std::string("The Borehole Manager's ") + op);
        add({109, 112}, "The borehole switch");
        add({130}, "The XYZ calculation");
        add({138}, "The copy of project data");
        add({167}, "The multi-point coordinate converter");
        add({168}, "The single-point coordinate converter");
        add({181}, "The datasheet operation 181");
        add({183}, "The connection editor");
        add({184}, "The on-screen map digitizer");
        add({199}, "The Playlist page");
        add({287}, "The grid editor window");
        add({329}, "The command-usage report");
        add({351, 519, 794}, "The data-columns dialog");
        add({408}, "The quick locator window");
        add({483}, "The move of the project folder");
        add({591}, "The rename of the project folder");
        add({490}, "The empty project database");
        add({493}, "The datasheet frame");
        add({494}, "The project folder chooser");
        add({587}, "The raster viewer window");
        add({589}, "The recent-projects list");
        add({592}, "The page-layout editor");
        add({599}, "The 2D viewer");
        add({600}, "The 3D viewer");
        add({673}, "The named-colour table window");
        add({674}, "The project users report");
        add({695}, "The solid layer editor");
        add({830}, "The widgets window");
        add({893}, "The disabled-boreholes query");
        add({929}, "The menu tree window");
        return t;
    }();
    return table;
}

std::map<unsigned, TDirect_Action>& Actions()
{
    // The installed handlers, apart from the names above, so that Clear_Direct_Actions empties
    // these and leaves the names.
    static std::map<unsigned, TDirect_Action> actions;
    return actions;
}

TLaunch_Services& Services_Store()
{
    static TLaunch_Services services;
    return services;
}

TOption_Script_Factory& Script_Factory()
{
    static TOption_Script_Factory factory;
    return factory;
}

TMillisecond_Clock& Capture_Clock()
{
    static TMillisecond_Clock clock;
    return clock;
}

std::int64_t Now_Ms()
{
    // A clock set from outside wins; an empty one means the steady clock.
    if (Capture_Clock()) return Capture_Clock()();
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so differences between two
    // readings are true durations. Its absolute value is no time of day.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// An error box and the matching log line; the answer is the failure.
bool Report_Missing(const std::string& What)
{
    Report_Not_Built(What);
    Message_Dlg(What + " is not built yet.", mtError, {mbOK});
    return false;
}

TSuperGrid* Main_Datasheet()
{
    const TOutput_Services& s = Output_Services();
    // Can be null, when no service is installed or the service has no datasheet; the launch then
    // goes on with a null grid.
    return s.Main_Datasheet ? s.Main_Datasheet() : nullptr;
}

// Without a program environment the run counts as interactive.
bool Batch_Mode() { return DNA && DNA->Batch_Mode(); }

std::string Command_Label(unsigned Command)
{
    const std::string name = Upper_Text(Command_Name_Of(static_cast<int>(Command), false));
    // The number stands alone when the command has no name, so messages never show empty brackets.
    return "Command " + std::to_string(Command) + (name.empty() ? "" : " (" + name + ")");
}

// Batch mode: the command's own result; a failure always leaves an error line in the run log.
bool Run_In_Batch(unsigned Command, TSuperGrid* SuperGrid, const TMaster_Process_Proc& Process_Proc)
{
    bool ok = false;
    // No exception leaves this function: each becomes a log line and the result false, so a batch
    // run can go on to its next command.
    try {
        ok = Run_Command_Directly(Command, SuperGrid, Process_Proc);
    } catch (const std::exception& e) {
        Current_Logger->Add("Error: " + Command_Label(Command) + " failed: " + e.what());
        return false;
    } catch (...) {
        Current_Logger->Add("Error: " + Command_Label(Command) + " failed.");
        return false;
    }
    // The executor has already written the line of a number it has no row for.
    const bool unregistered = !Process_Proc && !Command_Registry().Find(static_cast<int>(Command));
    if (!ok && !unregistered) Current_Logger->Add("Error: " + Command_Label(Command) + " failed.");
    return ok;
}

bool Open_Launcher(const TLaunch_Request& Request)
{
    const TLaunch_Services& s = Launch_Services();
    // Without the service the launch fails with a message instead of calling an empty function.
    if (!s.Open_Launcher) return Report_Missing("The launcher window");
    return s.Open_Launcher(Request);
}

bool Perform_Direct_Action(unsigned Command, TSuperGrid* SuperGrid, const TMaster_Process_Proc& Process_Proc)
{
    const auto entry = Action_Table().find(Command);
    // Numbers without a name in the table are ordinary commands and go to the executor.
    if (entry == Action_Table().end()) return Run_Command_Directly(Command, SuperGrid, Process_Proc);
    const auto action = Actions().find(Command);
    // A handler registered as an empty function is treated like one that was never registered.
    if (action == Actions().end() || !action->second) return Report_Missing(entry->second.What);
    const bool ok = action->second(Command, SuperGrid);
    // The result of the refresh replaces that of the action: an import that worked still returns
    // false if a service for the steps after it is lacking.
    if (ok && entry->second.Refresh_On_Success) return Refresh_After_Import();
    return ok;
}

// After every launch: the cursor back and the history panel there; counted unless it raised.
void Finish_Launch(unsigned Command, bool Counted)
{
    // Launch_Command also calls this while it handles an exception. A standard exception raised
    // here becomes a warning, so that the first one is the one passed on.
    try {
        End_Busy();
        if (Dock_Manager()) Ensure_History_Panel();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: ") + e.what());
    }
    // An empty file name switches counting off. A command that returned false is counted like one
    // that succeeded.
    if (Counted && DNA && !DNA->Usage_Recorder_File.empty()) Record_Command_Usage(Command, DNA->Usage_Recorder_File);
}

// ---- the direct actions built here

bool Require_Database()
{
    if (dmf) return true;
    Message_Dlg("No project database is open.", mtError, {mbOK});
    return false;
}

bool Enable_All_Boreholes(unsigned Command, TSuperGrid*)
{
    if (!Require_Database()) return false;
    // One handler serves two numbers: 112 passes true and 109 false.
    dmf->Enable_All(Command == 112);
    return true;
}

bool Calculate_All_XYZ(unsigned, TSuperGrid*)
{
    if (!Require_Database()) return false;
    dmf->Calculate_XYZ(false, false, dttUnknown);
    return true;
}

// Command 199: a load-datasheet item of the current datasheet file at the end of the playlist.
bool Add_Load_Datasheet_Item(unsigned, TSuperGrid*)
{
    const TLaunch_Services& s = Launch_Services();
    // Both the service and the playlist it returns can be absent; either way the user gets the
    // same message.
    TPlaylist_Items* playlist = s.Main_Playlist ? s.Main_Playlist() : nullptr;
    if (!playlist) return Report_Missing("The Playlist page");
    return playlist->Add_Item_To_List(Item_Load_Datasheet, "1 " + Read_Opt_String("GENERAL", "ATD_FILE_NAME", ""));
}

// Command 674: the users of an MS SQL Server project database.
bool Report_Project_Users(unsigned, TSuperGrid*)
{
    if (!Require_Database()) return false;
    if (dmf->dmConnection.RDBMSKind() != mkMSSQL) {
        Message_Dlg("Project Users are only reported for MS SQL Server databases.", mtInformation, {mbOK});
        // Another kind of database is answered with a message and counts as done, not as a
        // failure.
        return true;
    }
    // A database can be open without a project, and the name is then shown empty.
    const std::string name = Project ? Project->Name() : std::string();
    Message_Dlg("Users of the \"" + name + "\" database:\n" + dmf->GetSQLUsers(), mtInformation, {mbOK});
    return true;
}

bool Open_Existing_Datasheet(unsigned, TSuperGrid* SuperGrid)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkOpenFile;
    q.Caption = "Open existing DataSheet (VnDat) file ...";
    q.InitialDir = Project ? Project->Folder() : std::string();
    q.Value = Read_Opt_String("GENERAL", "ATD_FILE_NAME", "");
    q.DefaultExt = "VnDat";
    q.Filter = "Vantrel Datasheet|*.VnDat|Vantrel 15 Datasheet|*.atd|All Files|*.*";
    // In batch mode the question is answered with Cancel, so nothing is loaded.
    q.BatchResult = mrCancel;
    const TDialogAnswer a = Ask_Dialog(q);
    // Cancel is no failure. Beyond the dialog only a failed load returns false.
    if (a.ModalResult != mrOk) return true;
    // Only a datasheet that a datasheet frame shows takes a file from here.
    if (!SuperGrid || !SuperGrid->Has_Window()) return true;
    // Asked after the file is chosen and before the load, so the datasheet can still refuse to
    // give up its present content.
    if (!SuperGrid->Can_Continue()) return true;
    return SuperGrid->XML_Load(a.Value);
}

}  // namespace

TLaunch_Services& Launch_Services() { return Services_Store(); }

TLaunch_Services Set_Launch_Services(TLaunch_Services Services)
{
    // Moved out before the new set goes in, so a caller can put the former services back later.
    TLaunch_Services old = std::move(Services_Store());
    Services_Store() = std::move(Services);
    return old;
}

std::string Direct_Action_Name(unsigned Command)
{
    const auto it = Action_Table().find(Command);
    return it == Action_Table().end() ? std::string() : it->second.What;
}

std::vector<unsigned> Direct_Action_Commands()
{
    std::vector<unsigned> out;
    // The map is ordered, so the numbers come out ascending and without duplicates.
    for (const auto& [n, e] : Action_Table()) out.push_back(n);
    return out;
}

void Register_Direct_Action(unsigned Command, TDirect_Action Action)
{
    // Perform_Direct_Action looks in the name table first, so a handler for a number outside it
    // would never be called. The exception shows this at registration.
    if (!Action_Table().count(Command))
        throw EInvalidOperation("Command " + std::to_string(Command) + " has no direct action.");
    Actions()[Command] = std::move(Action);
}

void Clear_Direct_Actions() { Actions().clear(); }

void Register_Launch_Actions()
{
    // Each number here must also be in Action_Table, or registration raises. Calling this again
    // simply replaces the handlers.
    Register_Direct_Action(109, Enable_All_Boreholes);
    Register_Direct_Action(112, Enable_All_Boreholes);
    Register_Direct_Action(130, Calculate_All_XYZ);
    Register_Direct_Action(199, Add_Load_Datasheet_Item);
    Register_Direct_Action(493, Open_Existing_Datasheet);
    Register_Direct_Action(674, Report_Project_Users);
    Register_Direct_Action(483, [](unsigned, TSuperGrid*) {
        // Without a project this returns false and shows no message; 591 does the same.
        if (!Project) return false;
        Move_Project_Folder(*Project, nullptr);
        return true;
    });
    Register_Direct_Action(591, [](unsigned, TSuperGrid*) {
        if (!Project) return false;
        Rename_Project_Folder(*Project, nullptr);
        return true;
    });
}

bool Run_Command_Directly(unsigned Command, TSuperGrid* SuperGrid, const TMaster_Process_Proc& Process_Proc)
{
    // A given procedure replaces the executor entirely and receives neither the number nor the
    // datasheet.
    if (Process_Proc) return Process_Proc();
    TMaster_Compiler run;
    run.Command = static_cast<int>(Command);
    run.SuperGrid = SuperGrid;
    return run.Process();
}

bool Launch_Command(unsigned Command, TSuperGrid* SuperGrid, bool OmitFileInput, TWindow_Handle CallParent,
                    bool Hide_Playlist_Button, const TMaster_Process_Proc& Process_Proc, bool Close_After_Process,
                    const std::string& Temporary_Input_File)
{
    // The copy keeps the procedure alive through the launch, even if the object that owns the
    // caller's one is destroyed meanwhile.
    const TMaster_Process_Proc proc = Process_Proc;
    TSuperGrid* grid = SuperGrid ? SuperGrid : Main_Datasheet();
    bool result = true;
    try {
        // Runs ahead of every kind of launch, batch included. Being inside the try, a failure here
        // also gets the cursor restored.
        if (Executor_Services().Post_Connection) Executor_Services().Post_Connection();
        const int number = static_cast<int>(Command);
        // Tested before the Flyout flag, so a batch run opens no launcher. Run_In_Batch lets no
        // exception out, so in this mode a failed command is still counted.
        if (Batch_Mode()) {
            result = Run_In_Batch(Command, grid, proc);
        } else if (Command_Flyout(number)) {
            // The request carries all the caller's choices. The result is then that of the
            // launcher service, and the launch is counted even if the user runs nothing in the
            // window.
            TLaunch_Request r;
            r.Command = Command;
            r.SuperGrid = grid;
            r.OmitFileInput = OmitFileInput;
            r.CallParent = CallParent;
            r.Hide_Playlist_Button = Hide_Playlist_Button;
            r.Process_Proc = proc;
            r.Close_After_Process = Close_After_Process;
            r.Temporary_Input_File = Temporary_Input_File;
            r.Modal = Command_Modal(number);
            result = Open_Launcher(r);
        } else {
            result = Perform_Direct_Action(Command, grid, proc);
        }
    } catch (...) {
        // The cursor is restored before the exception goes on to the caller, and the run is not
        // counted.
        Finish_Launch(Command, false);
        throw;
    }
    Finish_Launch(Command, true);
    return result;
}

bool Launch_Command_On_Main_Datasheet(unsigned Command, bool OmitFileInput, TWindow_Handle CallParent,
                                      bool Hide_Playlist_Button, const TMaster_Process_Proc& Process_Proc,
                                      bool Close_After_Process, const std::string& Temporary_Input_File)
{
    return Launch_Command(Command, nullptr, OmitFileInput, CallParent, Hide_Playlist_Button, Process_Proc,
                          Close_After_Process, Temporary_Input_File);
}

bool Launch_Command_Reporting(unsigned Command, TSuperGrid* SuperGrid)
{
    // For callers that must not see an exception: it is shown in a message box and becomes false.
    // A plain false from the command returns without a further message here.
    try {
        return Launch_Command(Command, SuperGrid, false, nullptr, false, {}, false, "");
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    } catch (...) {
        Message_Dlg(Command_Label(Command) + " failed.", mtError, {mbOK});
    }
    return false;
}

bool Refresh_After_Import()
{
    // Opened again before the steps, which work on the database.
    if (dmf) dmf->OpenDataBase();
    return Run_After_Import_Steps({});
}

bool Run_After_Import_Steps(const TAfter_Import& How)
{
    const TLaunch_Services& s = Launch_Services();
    bool ok = true;
    // A service that is lacking turns the result to false but does not stop the run; the later
    // steps still follow in this order.
    if (Service_Ready(s.Purge_Unused_Types, "The purge of unused types"))
        s.Purge_Unused_Types();
    else
        ok = false;
    if (Service_Ready(s.Auto_Configure_Imported_Data_Pages, "The set-up of imported data pages"))
        s.Auto_Configure_Imported_Data_Pages();
    else
        ok = false;
    // The caller's own step comes after the data pages are set up and before the coordinates are
    // calculated.
    if (How.After_Pages) How.After_Pages();
    if (dmf) dmf->Calculate_XYZ(true, How.Only_Do_Nulls, dttUnknown);
    // Imported dimensions are taken over only with an open project; in every other case the user
    // is asked about updating them.
    if (How.Dimensions_Imported && Project)
        Project->LoadDimFromTemp();
    else
        Ask_Update_Project_Dimensions(false);
    if (dmf && dmf->Hooks.AddOptionalFields) dmf->Hooks.AddOptionalFields();
    return ok;
}

void Record_Command_Usage(unsigned Command, const std::string& Usage_File)
{
    try {
        const std::string key = Upper_Text(Command_Name_Of(static_cast<int>(Command), false));
        if (key.empty() || Usage_File.empty()) return;
        TText_Lines lines;
        // A file that exists but cannot be read is left alone. Going on with an empty list would
        // overwrite all its counts with a single line.
        if (QFileInfo::exists(QString::fromStdString(Usage_File)) && !Load_Text_List(Usage_File, &lines)) return;
        // The "=" belongs to the prefix, so the key "MAP" does not match a line "MAP_GRID=4".
        const std::string prefix = key + "=";
        bool found = false;
        for (std::string& line : lines) {
            if (line.rfind(prefix, 0) != 0) continue;
            int count = 0;
            const std::string value = line.substr(prefix.size());
            try {
                std::size_t used = 0;
                count = std::stoi(value, &used);
                // The whole value must be a number: "12x" counts as 0 and is rewritten as 1. An
                // empty or too large value raises in stoi and ends at 0 as well.
                if (used != value.size()) count = 0;
            } catch (...) {
                count = 0;
            }
            // "PIPER=4" becomes "PIPER=5". Only the first line with the key is changed.
            line = prefix + std::to_string(count + 1);
            found = true;
            break;
        }
        if (!found) lines.push_back(prefix + "1");
        // Sorting keeps the file in the order of the names, wherever a new line was added.
        std::sort(lines.begin(), lines.end());
        Save_Text_Array(Usage_File, lines, std::nullopt);
    } catch (...) {
        // Counting never disturbs the command's run.
    }
}

TOption_Script_Factory Set_Option_Script_Factory(TOption_Script_Factory Factory)
{
    // Returns the former factory for restoring. With an empty one Capture_Command_Script gives no
    // lines.
    TOption_Script_Factory old = std::move(Script_Factory());
    Script_Factory() = std::move(Factory);
    return old;
}

TMillisecond_Clock Set_Capture_Clock(TMillisecond_Clock Clock)
{
    // Setting an empty clock brings the steady clock back.
    TMillisecond_Clock old = std::move(Capture_Clock());
    Capture_Clock() = std::move(Clock);
    return old;
}

std::vector<std::string> Capture_Command_Script(unsigned Command, TSuperGrid* SuperGrid, const std::string& Title)
{
    std::vector<std::string> result;
    if (!SuperGrid) SuperGrid = Main_Datasheet();
    // An empty result tells the caller that nothing was captured; a capture that works returns at
    // least its opening, closing and blank lines.
    if (!Script_Factory()) {
        Report_Not_Built("The options window");
        return result;
    }
    const int number = static_cast<int>(Command);
    const std::int64_t t0 = Now_Ms();
    std::unique_ptr<IOption_Script_Builder> window = Script_Factory()(Command, SuperGrid);
    const std::int64_t t1 = Now_Ms();
    // All pages are built before Save is called, and the two are timed apart.
    window->Build_All_Pages();
    const std::int64_t t2 = Now_Ms();
    const std::vector<std::string> options = window->Save();
    const std::int64_t t3 = Now_Ms();
    const std::string name = Command_Name_Of(number, false);
    const std::string title = Title.empty() ? Command_Long_Title_Of(number) : Title;
    // The block is an EXECUTE line, the option lines as saved, an END line with the same name and
    // a blank line. The command's long title is used when the caller gives none.
    result.push_back("EXECUTE: 1 " + name + " " + title);
    result.insert(result.end(), options.begin(), options.end());
    result.push_back("END: " + name);
    result.emplace_back();
    // Destroyed here and not at the end of the function, so that the clean-up falls between t3 and
    // t4. If an earlier step raises, the pointer still frees the window.
    window.reset();
    const std::int64_t t4 = Now_Ms();
    // Only captures of a second or more are logged: 999 ms leaves no line. The four parts add up
    // to the whole, since each starts where the one before ended.
    if (t4 - t0 >= 1000)
        Current_Logger->Add("Playlist settings capture %s: initialize %d ms, options %d ms, save %d ms, cleanup %d ms.",
                            {name, static_cast<long long>(t1 - t0), static_cast<long long>(t2 - t1),
                             static_cast<long long>(t3 - t2), static_cast<long long>(t4 - t3)});
    return result;
}
