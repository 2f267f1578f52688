#pragma once
// The project settings commands of playlists: 989 puts the project settings
// back to the shipped project defaults, keeping the database connection (the password sealed,
// never in clear), GENERAL LOGIN_PROMPT, GENERAL EXECUTE_SCRIPTS and SYS SESSIONS.
// Main thread only.

class TCommand_Registry;

void Restore_Project_Defaults();
// The same with the kept values read by the caller (before a reset of the application settings).
void Restore_Project_Defaults(bool Execute_Scripts, int Sessions);

namespace Playlist_Project_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
