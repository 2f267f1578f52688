#pragma once
// The 3D glyph commands: each row of the datasheet, or of an ASCII or Excel file named in the
// command's section (DATA_SOURCE 1 or 2), becomes items of the command's 3D scene. Rows 809
// (tubes), 332 and 828 (tanks), 331 and 827 (image panels), 527 (image cubes), 806 (triangles),
// 228 (flow lines), 544 and 819 (direction diagrams), 539 (arrows), 521 (perimeter wall), 542
// (polyline connector), 192 (disc plot), 1045 (3D tags) and 1054 (borehole cylinders, from the
// datasheet only); the scene is finished only when the rows were processed.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Glyph_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Glyph_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
