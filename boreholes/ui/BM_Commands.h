#pragma once
// The Borehole Manager's borehole commands that the executor runs (the closest borehole to the
// stored point, symbols from a well-status field); installed as the command hooks by
// Install_Boreholes_UI. Main thread only.

struct TSymbol_Status_Request;

// Selects the enabled borehole nearest to "LOCATE_BOREHOLE" X, Y and shows the panel; the list
// stays where it was when there is none. False without the frame or an open database.
bool BM_Locate_Closest_Borehole();

// Sets GEIcon and/or SymbolTypeId and Color of the chosen boreholes from the well-status table's
// entry for their term field (or the defaults). Input errors are reported and change nothing.
bool BM_UpdateSymbolStatus(const TSymbol_Status_Request& Request);

void Register_BM_Commands();
