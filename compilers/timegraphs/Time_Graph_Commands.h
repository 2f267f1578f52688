#pragma once
// The time chart family: the time graph of a borehole (127), the time graph map (128), the
// time graph billboards (783) and the hydrographs (117-119, 333).

struct TFamily_Registrar;
class TCommand_Registry;

namespace Time_Graph_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Time_Graph_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
