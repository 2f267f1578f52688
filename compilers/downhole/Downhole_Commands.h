#pragma once
// The downhole computations as numbered commands: they derive new downhole tracks from stored
// ones and write them back into the project database. 345 and 512 resample an interval or a
// point track; 504, 508 and 1016 transform a point track; 433, 434 and 1073 build interval
// tracks from lithology or point data; 241 turns gamma into grade; 340 and 500 composite grade
// and thickness into interval tracks and the ledger; 159 and 584 measure rock colours; 274
// writes unit tops and bases from grids. The rows that rewrite the user's data back the
// database up first; a cancelled backup ends the run.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Downhole_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Downhole_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
