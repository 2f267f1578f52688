/*
 * Builds the command rows that change or export borehole data and hands them to the registry. Each
 * row wraps its body in a test that the database is open, so the bodies use the program-wide
 * database module without testing it again. The bodies take their options from the settings when
 * the command runs, not when it is registered. A false result marks the command as failed, while
 * an operation the user cancels counts as done.
 */
#include "compilers/manager/Borehole_Database_Rows.h"

#include "boreholes/Borehole_Questions.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/TypeDefs.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <string>
#include <utility>
#include <vector>

namespace {

bool Database_Open()
{
    if (dmf && dmf->Connected()) return true;
    Current_Logger->Add("Error: No borehole database is open.");
    return false;
}

// Default applies when the setting is absent. 0 means the current borehole and 1 the enabled ones;
// any other number means all, so a Default of -1 selects all boreholes.
TIncludeBoreholes Boreholes_To_Include(int Default)
{
    const int choice = Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", Default);
    return choice == 0 ? ibhCurrent : choice == 1 ? ibhEnabled : ibhAll;
}

// Backup_First is passed through to the row. It is true for the commands here that consolidate,
// fill or convert data, and false for compositing, listing, importing flags and reopening.
TCommand_Row Database_Row(int Command, bool Backup_First, TCommand_Body Body)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Backup_First = Backup_First;
    // The order around && matters: with no open database the body is not called, and the row fails
    // with the logged error.
    row.Body = [Body = std::move(Body)](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Database_Open() && Body(Run, Context);
    };
    return row;
}

bool Composite_Interval_Data()
{
    // Tracks are stored by name and turned into ids first. The density track is looked up even
    // when "USE_DENSITY" is off, and the flag travels with it in the call. The borehole choice
    // goes in as the plain setting number, not through Boreholes_To_Include.
    const std::string s = "IDATA_COMPOSITE";
    const int in = dmf->GetTrackId(Read_Opt_String(s, "INPUT_TRACK", ""), dttIData);
    const int out = dmf->GetTrackId(Read_Opt_String(s, "OUTPUT_TRACK", ""), dttIData);
    const int density = dmf->GetTrackId(Read_Opt_String(s, "DENSITY_TRACK", ""), dttIData);
    dmf->IDataComposite(in, out, Read_Opt_Int(s, "COMPOSITE_BY", 0), Read_Opt_String(s, "STRAT_UNIT", ""),
                        Read_Opt_Float(s, "ELEVATION", 0), Read_Opt_Float(s, "E_INCREMENT", 0),
                        Read_Opt_Float(s, "D_INCREMENT", 0), Read_Opt_Float(s, "GAP_GRADE", 0),
                        Read_Opt_Filename(s, "UPPER_GRID", ""), Read_Opt_Filename(s, "LOWER_GRID", ""),
                        Read_Opt_Int("GENERAL", "BOREHOLES_TO_INCLUDE", 1), Read_Opt_Bool(s, "USE_DENSITY", false),
                        density);
    return true;
}

// 163 and 756: the question whether formations above the top one are added, then the fill.
bool Fill_Missing_Strata(int Command)
{
    // Anything but 163 is treated as stratigraphy, so a further command number would need its own
    // case here.
    const bool hydro = Command == 163;
    const std::string kind = hydro ? "Hydro-Stratigraphy" : "Stratigraphy";
    const std::string adjective = hydro ? "Hydro-Stratigraphic" : "Stratigraphic";
    bool ask_again = true;
    // The two questions name their title and caption the other way round.
    const std::string option = "Missing " + kind + " Option", fill = "Fill in Missing " + kind;
    const TModalResult answer = Ask_Yes_No_Remember(
        hydro ? option : fill, hydro ? fill : option,
        "Do you want to add above the currently defined " + adjective +
            " formation. Additions will not be made if the top depth is blank.",
        "Include All Formations", "Include missing formations above the top formation for each borehole.",
        "Start with the Current Formation", "Start with the current borehole formation to add missing formations.", "",
        ask_again, false);
    if (answer == mrNone) {
        // Nobody could answer (a batch run): nothing is changed, and the run says so.
        Current_Logger->Add("Error: Filling in missing " + std::string(hydro ? "hydro-stratigraphy" : "stratigraphy") +
                            " needs an answer to its question; nothing was changed.");
        return false;
    }
    // Closing the question without choosing is no failure: the command ends successfully and the
    // database stays as it was.
    if (answer != mrYes && answer != mrNo) return true;
    std::vector<std::string> changes;
    // Yes passes true as the last argument and No passes false. The database is reopened after the
    // fill and before the coordinates are calculated, so keep these three calls in this order.
    dmf->FillStratigraphy(Command, true, changes, true, answer == mrYes);
    dmf->OpenDataBase();
    dmf->Calculate_XYZ(false, false, dttUnknown);
    // The list of changes is shown in interactive runs; without DNA the run counts as interactive.
    // An empty list gives a "No change" message in place of a blank box.
    if (!DNA || !DNA->Batch_Mode()) {
        std::string text;
        for (const std::string& line : changes) text += line + "\n";
        Devavu_Info(changes.empty() ? "No change to the " + std::string(hydro ? "Hydro-Stratigraphy" : "stratigraphy") +
                                          " was made."
                                    : text,
                    0);
    }
    return true;
}

bool Convert_Location_Field()
{
    const std::string s = "CONV_LOC_FIELD";
    const int factor_choice = Read_Opt_Int(s, "CONV_FACTOR", 2);
    // As multipliers, 0.3048 turns feet into meters (100 becomes 30.48) and 3.2808399 does the
    // reverse. Any other choice reads "CONV_VALUE"; with neither setting present the factor is 1.
    const double factor = factor_choice == 0   ? 0.3048
                          : factor_choice == 1 ? 3.2808399
                                               : Read_Opt_Float(s, "CONV_VALUE", 1);
    std::string error;
    // The current borehole's id is looked up whichever boreholes are chosen. When the conversion
    // fails, the text it put into error is shown and the command fails.
    if (dmf->ConvertLocationFieldValue(Read_Opt_Int(s, "CONV_OPTION", 0), Read_Opt_String(s, "FIELD_NAME", ""), factor,
                                       Boreholes_To_Include(1),
                                       dmf->GetBoreholeByName(Read_Current_Borehole_Name("")),
                                       Read_Opt_Int(s, "CONV_DECIMALS", 3), error))
        return true;
    Devavu_Error("Error occured: all updates were cancelled!\n" + error, 0);
    return false;
}

}  // namespace

void Add_Borehole_Database_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Database_Row(338, false, [](TMaster_Compiler&, TCommand_Context&) {
        return Composite_Interval_Data();
    }));
    // Without a stored borehole choice the -1 makes this run over all boreholes, unlike the
    // conversion below, whose default is the enabled ones.
    Registry.Register(Database_Row(439, true, [](TMaster_Compiler&, TCommand_Context&) {
        dmf->Consolidate(lttLith, Boreholes_To_Include(-1), -1, true);
        return true;
    }));
    // "STRAT_TYPE" "TABLE" selects the table to consolidate: true takes lttStrat, and false or no
    // setting takes lttZerezIviri.
    Registry.Register(Database_Row(752, true, [](TMaster_Compiler&, TCommand_Context&) {
        dmf->Consolidate(Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri,
                         Boreholes_To_Include(-1), -1, true);
        return true;
    }));
    // Both numbers share one body, which learns from Run.Command which of them was started.
    for (const int command : {163, 756})
        Registry.Register(Database_Row(command, true, [](TMaster_Compiler& Run, TCommand_Context&) {
            return Fill_Missing_Strata(Run.Command);
        }));
    Registry.Register(Database_Row(166, true, [](TMaster_Compiler&, TCommand_Context&) {
        return Convert_Location_Field();
    }));
    // The list is finished whatever it holds.
    TCommand_Row enabled = Database_Row(205, false, [](TMaster_Compiler& Run, TCommand_Context&) {
        // Without a ledger there is nowhere to write the list, and the command fails. An empty
        // list is still a success.
        if (Run.Ledger) dmf->Export_Enabled(*Run.Ledger, Read_Opt_Bool("ENABLED_2_TXT", "ENABLED_FLAG", true));
        return Run.Ledger != nullptr;
    });
    // The row is held in a variable so that its outputs can be set before it is moved into the
    // registry; after the move it must not be used.
    enabled.Outputs = {4};
    Registry.Register(std::move(enabled));
    Registry.Register(Database_Row(811, false, [](TMaster_Compiler&, TCommand_Context&) {
        dmf->Import_Enabled();
        return true;
    }));
    // Database_Row applies here too, so this reopens a database that is already open and can't
    // open the first one.
    Registry.Register(Database_Row(590, false, [](TMaster_Compiler&, TCommand_Context&) {
        dmf->OpenDataBase();
        return true;
    }));
}
