#pragma once
// The boreholes' Location records as a datasheet, one row per borehole: name, enabled flag,
// collar in the project's output system, optionally the position at total depth, the user's
// Location fields and the alternative coordinate fields that project settings "LOC_2_TY"
// "BM_COORD_*" ask for. Runs on the program-wide borehole module and dictionary.

#include "core/VnUnits.h"

#include <string>
#include <vector>

class TSuperGrid;

// AllLogs 0 the current borehole ("GENERAL" "BOREHOLE_NAME"), 1 the enabled boreholes, 2 all.
// False, with the datasheet cleared and its columns defined, when the current borehole is not
// in the database.
bool BM_To_SuperGrid(int AllLogs, TSuperGrid& Grid);

// One column per field of a coordinate family that the dictionary knows, from Next on.
void Define_Coordinate_Columns(TSuperGrid& Grid, int& Next, const std::vector<std::string>& Field_Names, TVN_Units Unit);
