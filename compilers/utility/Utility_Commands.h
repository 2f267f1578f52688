#pragma once
// The utility family: small tools on maps, datasheets and files that belong to no diagram
// family.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Utility_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Utility_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
