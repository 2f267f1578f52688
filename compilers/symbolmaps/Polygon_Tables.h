#pragma once
// Polygon lookup tables and the datasheet: Table_To_Polygon_Table (command 1012) writes the X
// and Y columns of a datasheet ("TY_TO_POLY" "X_COLUMN", "Y_COLUMN", or the "TY_TO_POLY"
// "DATA_SOURCE" file) into the polygon table "POLYGON_TABLE" "NAME" of the project database, made
// when missing. A sheet with fewer than three points leaves the table as it was; the old rows
// are replaced in one transaction, so a failure half way leaves them too. Failures are logged
// as warnings; main thread only.

class TSuperGrid;

void Table_To_Polygon_Table(TSuperGrid* Datasheet);
