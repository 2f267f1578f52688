#pragma once
// The 3D glyph commands: each row of the datasheet, or of an ASCII or Excel file named in the
// command's section (DATA_SOURCE 1 or 2), becomes items of the command's 3D scene. Rows 809
// (tubes), 332 and 828 (horizontal and vertical tanks), 527 (image cubes), 806 (triangles), 228
// (flow lines), 544 and 819 (direction diagrams) and 1054 (borehole cylinders, from the datasheet only); the scene is finished
// only when the rows were processed.

class TCommand_Registry;

namespace Glyph_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
