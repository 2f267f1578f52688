#pragma once
// The traverse survey family: the survey map (772), the panels (773), the tubes (774), the
// XYZ table (775, a ledger released when the run fails) and the 3D survey diagram (776), each
// from the datasheet or the SURVEY DATA_SOURCE file.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Traverse_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Traverse_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
