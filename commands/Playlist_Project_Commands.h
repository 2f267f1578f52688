#pragma once
// The project settings commands of playlists: 931 sets the project dimensions and 12 the
// project units and coordinate system from their PLAYLIST keys; 989 puts the project settings
// back to the shipped project defaults, keeping the database connection (the password sealed,
// never in clear), GENERAL LOGIN_PROMPT, GENERAL EXECUTE_SCRIPTS and SYS SESSIONS. The family
// also registers the plain-text commands 6 and 879. Main thread only.

class TCommand_Registry;

// 931: X_MIN ... Z_NODES (fallback 0) become the dimensions of the "Full Project" subsite,
// stored in the project database when one is connected, and the open project's dimensions.
void Apply_Playlist_Dimensions();
// 12: the unit record of section PLAYLIST and OUT_XY_UNITS (enumeration name or caption,
// fallback "XY_UTM_Meters") become the project's units; outside batch and playlist mode the
// project's observers (the main window's summary) are told.
void Apply_Playlist_Units();

void Restore_Project_Defaults();
// The same with the kept values read by the caller (before a reset of the application settings).
void Restore_Project_Defaults(bool Execute_Scripts, int Sessions);

namespace Playlist_Project_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
