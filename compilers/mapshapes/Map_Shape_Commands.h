#pragma once
// The map-shape command family: the map background image (355), the lineation map (429) of the
// datasheet's rows or, with "LINEMAP" "DATA_SOURCE" 1 or 2, of an ASCII file or workbook (the
// loader's X, Y are point 1 and its Z, G point 2; "ASCII_" + "SYMBOL_1_COLUMN" .. "LINESTYLE_
// COLUMN" or "EXCEL_EXTRA_COLUMN_" 0 .. 4 the other cells, 5 .. 9 unless set), datasheet polygons
// (522, 537) and polylines (534) drawn into the command's map.
// Install_Extra_Compilers makes the same drawings the background, lineation, "2D_PGONS" and
// polyline extras of the map commands, and installs the appended diagrams ("2D_FILES" and the
// preparing step's underlays), the 2D border and the scene extras "3D_DRAPE", "3D_FLOAT" and
// "3D_FILES". The polygon extra chooses by "PGON"
// "DATA_TYPE": 0 one polygon of the sheet's rows, 1 one polygon per row from files; the table
// kinds 2 and 3 report that they are not built yet. The polyline extra chooses by "PLIN"
// "DATA_TYPE": 0 one polyline, 1 one per row from files.

struct TFamily_Registrar;
class TCommand_Registry;
class TSuperGrid;
class Zb2D_Object;
class Zb3D_Object;

namespace Map_Shape_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Map_Shape_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
void Install_Extra_Compilers();
// The scene files of section APPEND_3D appended to the scene.
bool Append_3D_Files(Zb3D_Object& Scene);
}  // namespace Map_Shape_Commands
