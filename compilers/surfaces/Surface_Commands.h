#pragma once
// The triangulated-surface commands: 215 (XYZG points as a coloured triangle network with an
// optional skirt, in the scene), 216 (thickness volume report into a ledger, released when
// the run fails) and 971 (a colour grid draped over an elevation grid as a triangle network).

struct TFamily_Registrar;
class TCommand_Registry;

namespace Surface_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Surface_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
