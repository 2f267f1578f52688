#pragma once
// The project settings commands of playlists: 931 sets the project dimensions and 12 the
// project units and coordinate system from their PLAYLIST keys; 933 selects a subsite of the
// project database (SUBSITE_DIMENSIONS NAME) and, with DISABLE_BOREHOLES, disables the
// boreholes outside it (DIMENSION_BUFFER, ENABLE_BOREHOLES); 989 puts the project settings
// back to the shipped project defaults, keeping the database connection (the password sealed,
// never in clear), GENERAL LOGIN_PROMPT, GENERAL EXECUTE_SCRIPTS and SYS SESSIONS. The family
// also registers the plain-text commands 6 and 879. Main thread only.

#include <functional>

struct TFamily_Registrar;
class TCommand_Registry;

// 931: X_MIN ... Z_NODES (fallback 0) become the dimensions of the "Full Project" subsite,
// stored in the project database when one is connected, and the open project's dimensions.
void Apply_Playlist_Dimensions();
// 12: the unit record of section PLAYLIST and OUT_XY_UNITS (enumeration name or caption,
// fallback "XY_UTM_Meters") become the project's units; outside batch and playlist mode the
// project's observers (the main window's summary) are told.
void Apply_Playlist_Units();

// 933: false after "Warning: Playlist subsite was not found: <name>" when the project
// database has no such subsite; otherwise the project takes it, its units are saved and the
// main window's dimensions and subsite display are refreshed.
bool Apply_Playlist_Subsite();
// The main window's refresh of its dimension controls, subsite menu and summary; the program's
// windows install it. Returns the one it replaces.
using TProject_Dimensions_Refresh = std::function<void()>;
TProject_Dimensions_Refresh Set_Project_Dimensions_Refresh(TProject_Dimensions_Refresh Hook);

void Restore_Project_Defaults();
// The same with the kept values read by the caller (before a reset of the application settings).
void Restore_Project_Defaults(bool Execute_Scripts, int Sessions);

namespace Playlist_Project_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Playlist_Project_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
