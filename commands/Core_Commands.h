#pragma once
// The commands of the executor's own family: the rows served by core and catalogue helpers
// (starting a program, copying a file, the free SQL statement on the project database, the
// menu settings' export, import and reset) and the rows that run nothing.
//
// Options: LAUNCH PATH, PARAMETERS, MINIMIZE, WAIT_FOR_COMPLETION, RESTORE; COPY_FILE SOURCE,
// DEST; GENERAL SQL_STMNT. In playlists, scripts and batch runs the program, the copy and the
// statement are written to the run log before they run; run from the options window, the
// statement and the program are first shown in full and run only with the user's consent (the
// statement after the database backup is offered, once the backup is installed). A program
// starts with an argument list, never through a shell; a copy replaces its target atomically.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Core_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Core_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
