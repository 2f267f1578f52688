#pragma once
// The production family: 545 spindles in a scene, 546 production panels for Google Earth
// (no output prepared; the billboard maker writes its own file), 547 the production graph map,
// 548 the production graph of the current borehole, 549 the proportional-symbol map.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Production_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Production_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
