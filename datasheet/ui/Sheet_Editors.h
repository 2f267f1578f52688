#pragma once
// The windows behind the sheet's editing commands: the system clipboard, the row and column
// dialogs, the block statistics window and the cell editors of the column types (date,
// line, pattern, meridian, raster and vector symbols, pick lists). Installed once at start-up
// by Install_Datasheet_UI. The nested datasheet editor and the table picker are not built:
// their columns report so and keep their cells.

void Install_Sheet_Editors();
