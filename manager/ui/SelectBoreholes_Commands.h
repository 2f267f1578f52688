#pragma once
// The Borehole Manager's Select and Filter commands: the borehole selection window in select or
// filter mode on the database module's connection; after OK the borehole list is closed and
// reopened, and the project database is reopened either way. Registered as the frame's
// operations and the launcher's direct actions 124 and 114 by Install_Manager_UI.
// Main thread only.

#include "database/Borehole_Selection_SQL.h"

class TBM;

// False without the frame's open database.
bool BM_Select_Boreholes(TBM& Frame, TVNScreenMode Mode);

void Register_Select_Boreholes_Commands();
