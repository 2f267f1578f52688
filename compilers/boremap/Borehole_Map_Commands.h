#pragma once
// The borehole map commands: 93 draws an optional contour map of a grid (BOREHOLE_MAP
// SURFACE_CONTOURS: a new grid from the datasheet's points with NEW_GRID, saved as OUTPUT_GRID,
// else the file INPUT_GRID) and then always the borehole location map. Install_Extra_Compilers
// makes the same location map the "2D_BOREMAP" extra of every map, and its display filter the
// one the HyperMap pages ask for.

struct TFamily_Registrar;
class TCommand_Registry;
struct TOutput_Services;

namespace Borehole_Map_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Borehole_Map_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers(TOutput_Services& Services);
}
