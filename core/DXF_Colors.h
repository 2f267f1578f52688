#pragma once
// AutoCAD Color Index numbers (DXF group 62: 1..255, 256 = by layer) and DXF true colours
// (group 420, 0xRRGGBB) to and from the program's colours (0x00BBGGRR). The 255 index colours
// are not built in: they are read once from "DXF_Colors.txt" of the tables folder (one Windows
// RGB value a line, line n for index n), so the palette can be corrected without a new build.
// A failed load raises and leaves the table unloaded, so the next lookup tries again; once
// loaded the table stays for the run. Main thread only.

#include "core/TypeDefs.h"

#include <string>

// The folder of "DXF_Colors.txt", with or without a trailing '/'; the start-up sets the tables
// folder. Setting it forgets a loaded table.
void Set_DXF_Colors_Folder(const std::string& Folder);

// Loads the table unless it is loaded; raises EInOutError with the reason on failure.
void Load_DXF_Colors();
// The colour of index 1..255; any other index gives Default.
TColor ACAD_Color_To_RGB(int Index, TColor Default);
// 256 for clNone (0x1FFFFFFF); else the first index of exactly that colour, or the nearest one.
int RGB_To_ACAD_Color_Index(TColor Color);
// 0xRRGGBB.
int RGB_To_True_Color(TColor Color);
// 0xRRGGBB (higher bits ignored) back to 0x00BBGGRR.
TColor True_Color_To_RGB(int Value);
// A colour as plain 0x00BBGGRR: system colours (high byte 0xFF) through the application's
// palette, other high bits dropped.
TColor DXF_Resolve_Color(TColor Color);
