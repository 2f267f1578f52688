#pragma once
// The rose commands: rose diagrams written as charts from a bearing column (87), line end
// points (840), a grid's facet directions (265, GRID_2_ROSE INPUT_GRID and MINIMUM_SLOPE,
// GENERAL DIP_DIRECTION) and the fracture logs (467), and the map of one rose per borehole
// (602), which the executor finishes only when at least one rose was placed.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Rose_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Rose_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
