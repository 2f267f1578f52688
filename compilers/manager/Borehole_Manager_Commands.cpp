/*
 * Runs the Borehole Manager's own commands and registers them together with the datasheet and
 * database rows. Bodies first check what they need, such as an open project, a grid or an
 * installed hook, and otherwise log or report the lack and fail. Work that belongs to the frame
 * goes through a shared set of hooks, looked up when the command runs, so the frame may install
 * them after registration. Output windows are reached through a table of services, and batch runs
 * skip the displays that the total-depth and integrity commands would open.
 */
#include "compilers/manager/Borehole_Manager_Commands.h"

#include "compilers/manager/BM_To_SuperGrid.h"
#include "compilers/manager/Borehole_Database_Rows.h"
#include "compilers/manager/Datasheet_File_Rows.h"

#include "boreholes/DeDup_INI_Converter.h"
#include "database/Borehole_Records.h"
#include "database/Integrity_Report.h"
#include "settings/Devavu2.h"

#include "commands/Command_Registry.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "core/Text_Files.h"
#include "database/DictData.h"
#include "database/Total_Depth_Check.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "commands/Family_Registrar.h"

namespace {

// Asks for more than a connection: the dictionary and the project must exist too, since the
// datasheet command uses them all. One message covers every case.
bool Project_Open()
{
    if (dmf && dmf->Connected() && dmDict && Project) return true;
    if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

// True if either source says so. Playlist runs count as batch runs, so reports don't stop them to
// show a window.
bool Batch_Run() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode()); }

TBorehole_Manager_Command_Hooks& Hooks()
{
    // Created on first use, so hooks can be installed at any point of start-up without depending
    // on the order in which globals are built.
    static TBorehole_Manager_Command_Hooks hooks;
    return hooks;
}

}  // namespace

TBorehole_Manager_Command_Hooks Set_Borehole_Manager_Command_Hooks(TBorehole_Manager_Command_Hooks New_Hooks)
{
    // The old set is moved out before the new one replaces it. A caller can keep the result and
    // pass it back later to restore the earlier hooks.
    TBorehole_Manager_Command_Hooks old = std::move(Hooks());
    Hooks() = std::move(New_Hooks);
    return old;
}

TSymbol_Status_Request Read_Symbol_Status_Request()
{
    // Two keys differ from their fields: "UPDATE_WELLSTATUS" fills Use_Defaults and "NOT_FOUND"
    // fills Keep_When_Not_Found. Absent options leave every update off and choose the enabled
    // boreholes.
    TSymbol_Status_Request r;
    r.Term_Field = Read_Opt_String("WELLSTATUS", "IN_FIELD_NAME", "");
    r.Update_Raster = Read_Opt_Bool("WELLSTATUS", "UPDATE_RASTER", false);
    r.Update_Vector = Read_Opt_Bool("WELLSTATUS", "UPDATE_VECTOR", false);
    r.Use_Defaults = Read_Opt_Bool("WELLSTATUS", "UPDATE_WELLSTATUS", false);
    r.Keep_When_Not_Found = Read_Opt_Bool("WELLSTATUS", "NOT_FOUND", false);
    r.Default_Raster = Read_Opt_Int("WELLSTATUS", "DEFAULT_RASTER", 0);
    r.Default_Vector = Read_Opt_Symbol("WELLSTATUS", "DEFAULT_VECTOR");
    r.Boreholes_To_Include = Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 1);
    return r;
}

bool Run_Total_Depth_Check()
{
    if (!Project_Open()) return false;
    std::vector<std::string> report;
    Check_Total_Depths(report, Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 1), false);
    // The name is appended directly, so Folder() has to end with a path separator.
    const std::string file = Project->Folder() + "Undefined.txt";
    if (!Save_Text_Array(file, report, std::nullopt)) {
        if (Current_Logger) Current_Logger->Add("Error: Unable to write " + file);
        return false;
    }
    // The file is already written here, which is all a batch run needs. In an interactive run a
    // missing report window makes the command fail although the file exists.
    if (Batch_Run()) return true;
    const TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Show_Text_Report, "The text report window")) return false;
    TText_View_Request r;
    r.Lines = report;
    r.File_Name = file;
    r.Caption = "Total Depth Consistency";
    return s.Show_Text_Report(r);
}

namespace Borehole_Manager_Commands {
namespace {

TCommand_Row Total_Depth_Row()
{
    TCommand_Row row;
    row.Commands = {59};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) { return Run_Total_Depth_Check(); };
    return row;
}

TCommand_Row Datasheet_Row()
{
    TCommand_Row row;
    row.Commands = {120};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        const TOutput_Services& s = Output_Services();
        if (!Service_Ready(s.Main_Datasheet, "The main window's datasheet")) return false;
        // The service can be installed and still answer no datasheet, so the pointer is tested as
        // well.
        TSuperGrid* grid = s.Main_Datasheet();
        if (!grid) return Report_Not_Built("The main window's datasheet");
        if (!Project_Open()) return false;
        // A refusal ends the command as a success with the datasheet untouched. It has to come
        // before the filling, which begins by clearing the grid.
        if (!grid->Can_Continue()) return true;
        if (s.Show_Main_Datasheet) s.Show_Main_Datasheet();
        // The coordinates are checked before the records are read, so the rows show the state
        // after the check.
        dmf->CheckXYZValues(false);
        // False means the current borehole was not found. By then the grid has been cleared and
        // has new columns, so the earlier content is gone.
        if (!BM_To_SuperGrid(Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 1), *grid)) {
            if (Current_Logger) Current_Logger->Add("Error: The current borehole is not in the database.");
            return false;
        }
        // The columns are fitted once the cells are filled. Marking the datasheet as modified
        // records that its new content has not been saved.
        grid->Optimize();
        grid->Update_MetaData(false, true);
        grid->SetModified(true);
        return true;
    };
    return row;
}

// Command 660: the datasheet written back to its file, then no longer modified.
TCommand_Row Save_Datasheet_Row()
{
    TCommand_Row row;
    row.Commands = {660};
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        if (!Context.Grid) {
            if (Current_Logger) Current_Logger->Add("Error: Command 660 needs a datasheet.");
            return false;
        }
        // The flag is cleared after the save, so an exception from the save leaves the datasheet
        // marked as modified.
        Context.Grid->File_Save();
        Context.Grid->SetModified(false);
        return true;
    };
    return row;
}

TCommand_Row Locate_Closest_Row()
{
    TCommand_Row row;
    row.Commands = {458};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        // The hook is fetched on each run and not captured when the row is made, so a later
        // replacement takes effect at once.
        const auto& hook = Hooks().Locate_Closest_Borehole;
        return hook ? hook() : Report_Not_Built("The Borehole Manager's closest-borehole locator");
    };
    return row;
}

TCommand_Row Symbol_Status_Row()
{
    TCommand_Row row;
    row.Commands = {817};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        const auto& hook = Hooks().UpdateSymbolStatus;
        // The options are read only when a hook is there to receive them, and its answer is the
        // command's result.
        return hook ? hook(Read_Symbol_Status_Request()) : Report_Not_Built("The Borehole Manager's symbol update from a field");
    };
    return row;
}

// Command 139: the data integrity report of the "DATA_INTEGRITY" settings, shown unless the run
// is a batch run; the database is reopened afterwards.
TCommand_Row Data_Integrity_Row()
{
    TCommand_Row row;
    row.Commands = {139};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        TIntegrity_Report report;
        // A failed check ends the command here, without showing a report or reopening the
        // database.
        if (!Check_Database_Full_Run(Read_Data_Integrity_Options(), report)) return false;
        if (!Batch_Run()) Html_Results(report.Shown);
        dmf->OpenDataBase();
        return true;
    };
    return row;
}

// Command 891: the project-defaults settings file of the tables folder loses its duplicates.
TCommand_Row DeDup_Defaults_Row()
{
    TCommand_Row row;
    row.Commands = {891};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        // DNA supplies the tables folder. The file name is joined to it without a separator, so
        // the folder text must end with one.
        if (!DNA) {
            if (Current_Logger) Current_Logger->Add("Error: The program's tables folder is not known.");
            return false;
        }
        return DeDup_Ini_File_Logged(DNA->Vantrel_Tables_Folder + "ProjectDefaults.ini");
    };
    return row;
}

}  // namespace

// Rows come from three places: the functions above, the datasheet file rows and the database rows.
// The option pages are declared last, once the rows are registered.
void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(DeDup_Defaults_Row());
    Registry.Register(Data_Integrity_Row());
    Registry.Register(Locate_Closest_Row());
    Registry.Register(Symbol_Status_Row());
    Registry.Register(Total_Depth_Row());
    Registry.Register(Datasheet_Row());
    Registry.Register(Save_Datasheet_Row());
    Add_Datasheet_File_Rows(Registry);
    Add_Borehole_Database_Rows(Registry);
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    // The commands are registered on every call, while the import hook below is set only when the
    // program is installing its hooks.
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    // After an import the type tables keep only the types some row uses.
    Launch_Services().Purge_Unused_Types = [] {
        // Tested when the import ends, not when the hook is installed, so the hook may be set
        // before any database is open. With none open it does nothing.
        if (dmf && dmf->dmConnection.Connected()) Purge_Unused_Types(dmf->dmConnection);
    };
}

}  // namespace Borehole_Manager_Commands
