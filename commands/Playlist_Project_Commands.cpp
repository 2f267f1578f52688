/*
 * Playlist settings are turned into project state here: each command body reads its option keys
 * and applies them to the global Project, and where needed to the database module dmf.
 * Registration builds one row per command and hands it to the registry, which then owns it, so the
 * bodies capture nothing and look up the globals when they run. The apply functions can also be
 * called directly, and each of them tests the globals it needs, because a project or database may
 * not be open. The reset works in a fixed order: collect what must survive, reset, write it back.
 */
#include "commands/Playlist_Project_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Menu_Settings.h"
#include "commands/Playlist_Project_Commands_Text.h"
#include "coords/CoordSettingsKeys.h"
#include "core/VnUnits.h"
#include "settings/DimSet.h"
#include "database/ProjectDb.h"
#include "database/VnDmF.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "commands/Family_Registrar.h"

#include <string>
#include <utility>
#include <vector>

namespace {

bool Project_Open()
{
    if (Project) return true;
    Current_Logger->Add("Error: No project is open.");
    return false;
}

// The hook lives in a function-local static, so it exists from its first use, even if another
// file's start-up code installs it.
TProject_Dimensions_Refresh& Dimensions_Refresh()
{
    static TProject_Dimensions_Refresh hook;
    return hook;
}

}  // namespace

TProject_Dimensions_Refresh Set_Project_Dimensions_Refresh(TProject_Dimensions_Refresh Hook)
{
    // The old hook goes back to the caller, who can put it back later; an empty function is a
    // valid value and switches the refresh off.
    return std::exchange(Dimensions_Refresh(), std::move(Hook));
}

void Apply_Playlist_Dimensions()
{
    TDimSet dims;
    for (TDim* d : {&dims.X, &dims.Y, &dims.Z}) {
        // The axis letter is the key prefix, so the X axis reads X_MIN, X_MAX, X_SPACING and
        // X_NODES. A missing key becomes 0 and does not keep the project's present value.
        const std::string a(1, d->Direction());
        d->Min = Read_Opt_Float("PLAYLIST", a + "_MIN", 0);
        d->Max = Read_Opt_Float("PLAYLIST", a + "_MAX", 0);
        d->Spacing = Read_Opt_Float("PLAYLIST", a + "_SPACING", 0);
        d->Nodes = Read_Opt_Int("PLAYLIST", a + "_NODES", 0);
    }
    dims.SaveDims();
    // The open project takes the copy as well: a later save of the project would otherwise
    // write its old dimensions back over these.
    if (Project) Project->Assign(dims);
}

void Apply_Playlist_Units()
{
    if (!Project) return;
    Project->SetProjectFromUnitZ(Read_Unitz_From_Settings("PLAYLIST", ""));
    Project->SetOutXYUnits(Units_From_Text(Read_Opt_String("PLAYLIST", "OUT_XY_UNITS", "XY_UTM_Meters")));
    // A missing DNA counts as interactive, so observers are told then as well.
    if (!DNA || !DNA->Batch_Or_Playlist_Mode()) Project->Notify_Dims_Changed();
}

bool Apply_Playlist_Subsite()
{
    if (!Project) return false;
    const std::string name = Read_Opt_String("SUBSITE_DIMENSIONS", "NAME", "");
    // The tests run left to right, so SetSubsite is reached only with a database module whose
    // project query is active. All three failures give the same warning.
    if (!dmf || !dmf->qProjectDesc.Active() || !Project->SetSubsite(dmf->qProjectDesc, name)) {
        Current_Logger->Add("Warning: Playlist subsite was not found: " + name);
        return false;
    }
    Project->SaveUnits();
    // Calling an empty std::function throws, hence the test before the call.
    if (Dimensions_Refresh()) Dimensions_Refresh()();
    if (Read_Opt_Bool("SUBSITE_DIMENSIONS", "DISABLE_BOREHOLES", false))
        SetSubsiteBoreholes(*dmf, *Project, Read_Opt_Float("SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 0),
                            Read_Opt_Bool("SUBSITE_DIMENSIONS", "ENABLE_BOREHOLES", false));
    return true;
}

void Restore_Project_Defaults()
{
    // Both values are read as arguments, before the other overload resets the settings that hold
    // them.
    Restore_Project_Defaults(Read_Opt_Bool("GENERAL", "EXECUTE_SCRIPTS", true), Read_Opt_Int("SYS", "SESSIONS", 1));
}

void Restore_Project_Defaults(bool execute_scripts, int sessions)
{
    if (!Project) return;
    if (Current_Logger) Current_Logger->Add("Restoring Project default settings ...");
    // The live connection is read before its settings go.
    std::vector<std::string> params;
    bool login_prompt = false;
    if (dmf) {
        params = dmf->dmConnection.Params().Lines();
        login_prompt = dmf->dmConnection.LoginPrompt;
    }
    // Everything to be kept must be in local variables by now. Without a database module the
    // parameters are an empty list and the login prompt is false, and these are what gets written
    // back.
    Reset_Defaults_Ini(false);
    // SaveParams stores the password sealed, never in clear.
    Project->SaveParams(params);
    Write_Opt_Bool(nullptr, "GENERAL", "LOGIN_PROMPT", login_prompt);
    Write_Opt_Bool(nullptr, "GENERAL", "EXECUTE_SCRIPTS", execute_scripts);
    Write_Opt_Int(nullptr, "SYS", "SESSIONS", sessions);
    // This comes last so that the project's ini file is updated after the kept values have been
    // written.
    Project->UpdateProjectIniFile();
}

namespace Playlist_Project_Commands {

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row replace;
    replace.Commands = {6};
    replace.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        return Run_Replace_Text(Run.Command, Context.Grid);
    };
    Registry.Register(std::move(replace));

    TCommand_Row scan;
    scan.Commands = {879};
    scan.Body = [](TMaster_Compiler&, TCommand_Context&) { return TScan_Text_File_Compiler().Process(); };
    Registry.Register(std::move(scan));

    TCommand_Row dimensions;
    dimensions.Commands = {931};
    dimensions.Body = [](TMaster_Compiler&, TCommand_Context&) {
        Apply_Playlist_Dimensions();
        return true;
    };
    Registry.Register(std::move(dimensions));

    TCommand_Row units;
    units.Commands = {12};
    units.Body = [](TMaster_Compiler&, TCommand_Context&) {
        Apply_Playlist_Units();
        // The database reads its coordinates in the project's new system.
        if (dmf) dmf->OpenDataBase();
        return true;
    };
    Registry.Register(std::move(units));

    // The open project's dimensions to and from a dimensions file.
    TCommand_Row save_dimensions;
    save_dimensions.Commands = {662};
    save_dimensions.Body = [](TMaster_Compiler&, TCommand_Context&) {
        // The test for an open project comes first because the step dereferences Project; without
        // one the command logs an error and returns false.
        return Project_Open() &&
               Run_Guarded_Step([] { Project->SaveDimToFile(Read_Opt_Filename("PROJECT", "DIM_FILE", "")); });
    };
    // This must read the same key as the body above, otherwise the declared output would differ
    // from the file written.
    save_dimensions.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("PROJECT", "DIM_FILE", "")};
    };
    Registry.Register(std::move(save_dimensions));

    TCommand_Row load_dimensions;
    load_dimensions.Commands = {932};
    load_dimensions.Body = [](TMaster_Compiler&, TCommand_Context&) {
        return Project_Open() && Project->LoadDimFromFile(Read_Opt_Filename("Project", "DIM_FILE", ""));
    };
    Registry.Register(std::move(load_dimensions));

    TCommand_Row subsite;
    subsite.Commands = {933};
    subsite.Body = [](TMaster_Compiler&, TCommand_Context&) { return Apply_Playlist_Subsite(); };
    Registry.Register(std::move(subsite));

    TCommand_Row reset;
    reset.Commands = {989};
    reset.Body = [](TMaster_Compiler&, TCommand_Context&) {
        Restore_Project_Defaults();
        return true;
    };
    Registry.Register(std::move(reset));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Playlist_Project_Commands
