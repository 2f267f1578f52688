#include "commands/Playlist_Project_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Menu_Settings.h"
#include "database/VnDmF.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <string>
#include <vector>

void Restore_Project_Defaults()
{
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
    Reset_Defaults_Ini(false);
    // SaveParams stores the password sealed, never in clear.
    Project->SaveParams(params);
    Write_Opt_Bool(nullptr, "GENERAL", "LOGIN_PROMPT", login_prompt);
    Write_Opt_Bool(nullptr, "GENERAL", "EXECUTE_SCRIPTS", execute_scripts);
    Write_Opt_Int(nullptr, "SYS", "SESSIONS", sessions);
    Project->UpdateProjectIniFile();
}

namespace Playlist_Project_Commands {

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row reset;
    reset.Commands = {989};
    reset.Body = [](TMaster_Compiler&, TCommand_Context&) {
        Restore_Project_Defaults();
        return true;
    };
    Registry.Register(std::move(reset));
}

}  // namespace Playlist_Project_Commands
