#include "compilers/imports/Import_Commands.h"

#include "boreholes/Project_Dimensions_Prompt.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Family_Registrar.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "database/VnDmF.h"
#include "import/tabular/Asc_Import.h"
#include "platform/ClientDataSet.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<int, 18> kAssay_Commands{32, 34, 171, 172, 173, 174, 176, 177, 832, 833, 834, 835, 837, 838, 870, 882, 1087, 1088};
constexpr std::array<int, 5> kTable_Commands{520, 810, 831, 880, 881};

TImporters& Store()
{
    static TImporters importers;
    return importers;
}

bool Batch() { return DNA && DNA->Batch_Mode(); }

// An importer nobody built: the failure says which.
bool Not_Built(const std::string& What)
{
    Report_Not_Built(What);
    return false;
}

// Reset_Columns: the Borehole Manager's tab columns are to be reset once the database is open
// again (they read it).
TImport_Outcome Run_Importer(int CommandId, int Orientation_Offset, bool& Reset_Columns)
{
    const TImporters& im = Importers();
    TImport_Outcome out;
    // The wizards and LAS imports report no orientation and store no dimensions.
    const auto reset_columns = [&Reset_Columns] { Reset_Columns = true; };
    if (CommandId == 247) {
        out.Ok = im.GeoProbe ? im.GeoProbe(Batch()) : Not_Built("The GeoProbe import");
    } else if (CommandId == 420) {
        out.Ok = im.LAS_Bulk ? im.LAS_Bulk(Orientation_Offset) : Not_Built("The LAS bulk import");
        reset_columns();
    } else if (CommandId == 422) {
        out.Ok = im.LAS_Wizard ? im.LAS_Wizard(Orientation_Offset) : Not_Built("The LAS import wizard");
        reset_columns();
    } else if (std::find(kTable_Commands.begin(), kTable_Commands.end(), CommandId) != kTable_Commands.end()) {
        if (im.Table) out = im.Table(CommandId, Orientation_Offset);
        else out.Ok = Not_Built("The table import");
        reset_columns();
    } else if (Is_Assay_Import_Command(CommandId)) {
        if (im.Assay) out = im.Assay(CommandId);
        else out.Ok = Not_Built("The assay import");
    } else {
        if (im.Vendor) out = im.Vendor(CommandId);
        else out.Ok = Not_Built("The well-data import of command " + std::to_string(CommandId));
    }
    return out;
}

// The common steps after an import that returned true, then the fault list.
void After_Import(const TImport_Outcome& Outcome, bool OfferStratOrder)
{
    TAfter_Import how;
    how.Only_Do_Nulls = Outcome.Only_Do_Nulls;
    how.Dimensions_Imported = Outcome.Dimensions_Imported;
    how.After_Pages = [OfferStratOrder] {
        const TLaunch_Services& ls = Launch_Services();
        if (OfferStratOrder && !Batch() &&
            Message_Box("Sort Stratigraphy?",
                        "Stratigraphy appears in the Borehole Manager sorted by the Order field in the Stratigraphy Types "
                        "Table. \r\nWe recommend that you edit the Stratigraphy order.  \r\nDo you wish to do that now?",
                        mtInformation, {mbYes, mbNo}) == mrYes &&
            Service_Ready(ls.Edit_Stratigraphy_Types, "The stratigraphy type editor"))
            ls.Edit_Stratigraphy_Types();
    };
    Run_After_Import_Steps(how);
    const TExecutor_Services& es = Executor_Services();
    if (es.Refresh_Faults_Page) es.Refresh_Faults_Page();
}

}  // namespace

TImporters& Importers() { return Store(); }

TImporters Set_Importers(TImporters New_Importers)
{
    TImporters old = std::move(Store());
    Store() = std::move(New_Importers);
    return old;
}

bool Is_Assay_Import_Command(int CommandId)
{
    return std::find(kAssay_Commands.begin(), kAssay_Commands.end(), CommandId) != kAssay_Commands.end();
}

bool Run_Import_Command(int CommandId, bool OfferStratOrder, bool ScriptAllowed, const std::string& BackupDesc)
{
    if (!dmf || !dmf->Connected() || !Project) {
        if (Current_Logger) Current_Logger->Add("Error: No borehole database is open.");
        return false;
    }
    // 1. The project's units; a cancelled units page ends the command quietly.
    try {
        TClientDataSet none;
        dmf->qLocNamesBeforeInsert(none);
    } catch (const EAbort&) {
        return true;
    }
    // 2. Commands that need a user are refused in a playlist or command script.
    if (!ScriptAllowed && Batch()) {
        Message_Box("Command Not Implemented",
                    "This Import Command is not implemented for use in a Playlist/Command Script.\r" +
                        Command_Long_Title_Of(CommandId),
                    mtError, {mbOK});
        return false;
    }
    const TLaunch_Services& ls = Launch_Services();
    if (ls.Show_Location_Page) ls.Show_Location_Page();
    // 4. The backup; its Cancel ends the command before anything is imported.
    const TExecutor_Services& es = Executor_Services();
    if (!es.Backup_Database) return Not_Built("The database backup");
    if (es.Store_Main_Window_State) es.Store_Main_Window_State();
    const int backup = es.Backup_Database(true, BackupDesc);
    if (backup == mrCancel) return true;
    if (backup < 0) return false;
    const int orientation_offset = dmf->ReadInteger("General", "OrientationOffset", 0);
    // 6-8. The importer alone works on the database, through its own connection.
    dmf->dmConnection.Close();
    TImport_Outcome outcome;
    bool reset_columns = false;
    try {
        outcome = Run_Importer(CommandId, orientation_offset, reset_columns);
    } catch (...) {
        dmf->OpenDataBase();
        throw;
    }
    dmf->OpenDataBase();
    if (reset_columns && ls.Reset_All_Tab_Columns) ls.Reset_All_Tab_Columns();
    if (!outcome.Ok) return false;
    After_Import(outcome, OfferStratOrder);
    return true;
}

namespace Import_Commands {

namespace {

// What the executor and the launcher pass for each number.
struct TImport_Call {
    bool Offer_Strat_Order, Script_Allowed;
};

std::vector<std::pair<int, TImport_Call>> Launcher_Calls()
{
    std::vector<std::pair<int, TImport_Call>> calls;
    for (int n : {32, 34, 171, 172, 173, 174, 177, 247, 422, 520, 810, 831, 832, 833, 834, 835, 838, 880, 881, 1087, 1088})
        calls.push_back({n, {false, true}});
    for (int n : {176, 420, 837, 870, 882}) calls.push_back({n, {true, true}});
    for (int n : {243, 244, 245, 353, 354, 365}) calls.push_back({n, {true, false}});
    calls.push_back({802, {false, false}});
    return calls;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    // The executor's rows: unattended runs with the output title as the backup's description.
    TCommand_Row plain;
    plain.Commands = {32, 34, 171, 172, 173, 174, 177, 247, 420, 422, 520, 810, 831, 832, 833, 834, 835, 838, 880, 881, 1087, 1088};
    plain.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run_Import_Command(Run.Command, false, true, Run.Output_Title);
    };
    Registry.Register(std::move(plain));
    TCommand_Row strat;
    strat.Commands = {176, 837, 870, 882};
    strat.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run_Import_Command(Run.Command, true, true, Run.Output_Title);
    };
    Registry.Register(std::move(strat));
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    // The table import writes through the borehole module's connection, which the dispatcher
    // closed for it: it is connected for the run alone, without the module's datasets.
    Importers().Table = [](int Command, int Orientation_Offset) {
        TImport_Outcome out;
        dmf->dmConnection.Open();
        try {
            out.Ok = Run_Asc_Import(static_cast<std::uint32_t>(Command), Orientation_Offset, out.Only_Do_Nulls,
                                    out.Dimensions_Imported);
        } catch (...) {
            dmf->dmConnection.Close();
            throw;
        }
        dmf->dmConnection.Close();
        return out;
    };
    for (const auto& [command, call] : Launcher_Calls()) {
        const TImport_Call c = call;
        Register_Direct_Action(static_cast<unsigned>(command), [c](unsigned Command, TSuperGrid*) {
            return Run_Import_Command(static_cast<int>(Command), c.Offer_Strat_Order, c.Script_Allowed, "");
        });
    }
}

}  // namespace Import_Commands
