#pragma once
// The well-path family: the borehole survey of a database borehole (100) and of datasheet
// stations (133), each with up to four outputs (listing, plan map, profiles, 3D path), and the
// comparison of a planned with an actual well path (996). Every output is prepared just
// before its step and only when its key is on; a step that fails leaves its output unfinished
// while the others still run.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Well_Path_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);

void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Well_Path_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);

}  // namespace Well_Path_Commands
