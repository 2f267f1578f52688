#pragma once
// The Borehole Manager's borehole commands that the executor runs (the closest borehole to the
// stored point); installed as the command hooks by Install_Boreholes_UI. Main thread only.

// Selects the enabled borehole nearest to "LOCATE_BOREHOLE" X, Y and shows the panel; the list
// stays where it was when there is none. False without the frame or an open database.
bool BM_Locate_Closest_Borehole();

void Register_BM_Commands();
