#pragma once
// The land-survey commands: 538 draws the public land survey grid into a map, 402 writes it
// into a KMZ, 417 and 418 import land-grid files into the project's "Land Grid" table.
// Install_Extra_Compilers makes the land survey grid and the other land-survey map extras
// available to every map.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Land_Survey_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Land_Survey_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
}
