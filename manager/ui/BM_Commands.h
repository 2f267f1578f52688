#pragma once
// The Borehole Manager's borehole commands: new, added at a point ("PG-%.3d"), copied, erased
// one or all disabled, found with the picker, XYZ values of the current one, edited as a
// datasheet, shown in Google Earth, a new project, and the two the executor runs (the closest
// borehole to the stored point, symbols from a well-status field). Every change goes through the
// database module or the borehole record operations, and the frame reopens the project database
// afterwards. Questions go through the dialog service; in batch mode a confirmation answers
// without a window and the command stops. Register_BM_Commands installs them as the command
// hooks, frame operations and launcher actions (Install_Manager_UI). Main thread only.

#include <string>

struct TSymbol_Status_Request;
class TBM;

// Selects the enabled borehole nearest to "LOCATE_BOREHOLE" X, Y and shows the panel; the list
// stays where it was when there is none. False without the frame or an open database.
bool BM_Locate_Closest_Borehole();

// Sets GEIcon and/or SymbolTypeId and Color of the chosen boreholes from the well-status table's
// entry for their term field (or the defaults). Input errors are reported and change nothing.
bool BM_UpdateSymbolStatus(const TSymbol_Status_Request& Request);

// The Location page in front; with Start_New a new row in the list, which the database module
// fills (Enabled and NeedXYZCalc set).
bool BM_Create_New_Log(TBM& Frame, bool Start_New);
// Adds the borehole "PG-" + the smallest free number (at least three digits) at X, Y with the
// total depth; Z at or below -1e27 is no elevation. The database is reopened, the list moved to
// the new borehole and the panel shown even when the insert fails; the error then goes on to
// the caller. Answers the name. Raises without the frame or an open database.
std::string BM_Add_New_PF_Log(double X, double Y, double Z, double Total_Depth);
// Copies the current borehole with its data and moves the list to the copy; a failed copy is
// shown with the borehole's name. The database is reopened either way.
bool BM_Duplicate_Borehole(TBM& Frame);
// A new borehole being entered is only cancelled; otherwise, after "Delete Borehole" is
// confirmed, the current borehole's rows leave every table. A failure is shown with its name
// and leaves every row; the database is reopened either way.
bool BM_Delete_Borehole(TBM& Frame);
// After "Delete Disabled Boreholes" is confirmed, every disabled borehole in one transaction;
// logs "Deleting disabled boreholes..." and "%d boreholes deleted.".
bool BM_Delete_Boreholes(TBM& Frame);
// The borehole picker "Select Borehole" owned by the frame (released when it closes), its
// hide-disabled box as the list's; a chosen borehole becomes the list's current one.
bool BM_Find_Borehole(TBM& Frame);
// Recomputes the stored XYZ values of the list's borehole and moves back to it.
bool BM_Calculate_Current_XYZ(TBM& Frame);
// The active data page's datasheet edit; on the Location page, command 120 on the main datasheet
// and the datasheet panel shown (without them: "... is not built yet.").
bool BM_Edit_As_Datasheet(TBM& Frame);
// The current borehole as one placemark with its GEIcon raster symbol; false when its position
// cannot be converted.
bool BM_Google_Earth_ButtonClick(TBM& Frame);
// Pending edits posted, then the new-project wizard; a changed project folder starts a new main
// datasheet. The panel is shown at the end.
bool BM_Create_Empty_DB(TBM& Frame);
bool BM_RefreshDatabaseExecute(TBM& Frame);

void Register_BM_Commands();
