#pragma once
// The Borehole Manager's borehole commands that the executor runs (the closest borehole to the
// stored point, symbols from a well-status field) and the copy of the current borehole; installed as the command hooks, frame operations and launcher actions by
// Install_Boreholes_UI. Main thread only.

struct TSymbol_Status_Request;

// Selects the enabled borehole nearest to "LOCATE_BOREHOLE" X, Y and shows the panel; the list
// stays where it was when there is none. False without the frame or an open database.
bool BM_Locate_Closest_Borehole();

// Sets GEIcon and/or SymbolTypeId and Color of the chosen boreholes from the well-status table's
// entry for their term field (or the defaults). Input errors are reported and change nothing.
bool BM_UpdateSymbolStatus(const TSymbol_Status_Request& Request);

class TBM;
// Copies the current borehole with its data and moves the list to the copy; a failed copy is
// shown with the borehole's name. The database is reopened either way.
bool BM_Duplicate_Borehole(TBM& Frame);

void Register_BM_Commands();
