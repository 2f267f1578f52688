#pragma once
// The system lookup tables of the settings layer (settings/System_Tables.h) over the lookup-table
// family: a definition is a system kind's caption ("Color Names", "DLG Attributes", "Land Grid",
// "Well Status", "Rock Densities"), read from the kind's system file and opened. The program's
// services install Open_Misc_System_Table as the settings layer's opener.

#include "settings/System_Tables.h"

#include <memory>
#include <string>

// Raises EDatabaseError "<definition> is not a system lookup table." for another name; errors
// of the file reach the caller.
std::unique_ptr<TSystem_Lookup_Table> Open_Misc_System_Table(const std::string& Definition);
