#pragma once
// The hydrochemistry commands: the Durov and Piper diagrams (200 and 532, charts), the Stiff
// diagrams (745, pages of charts of its own), the Stiff map (746, a map), the ion-balance and
// TDS columns (361 and 796, no output) and the ion report (921, a ledger released on failure).

struct TFamily_Registrar;
class TCommand_Registry;

namespace Hydrochem_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Hydrochem_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
