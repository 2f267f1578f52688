#pragma once
// The total-depth check: each borehole's "TotalDepth" against the deepest depth any downhole
// data table holds for it. Boreholes that differ are reported and, as the project setting
// "DATA_INTEGRITY" "FIXTDD" allows (0 always, 1 only when the data is deeper, 2 or out of range
// never), given the data's depth. A borehole without any downhole rows is reported but keeps
// its depth: a depth of 0 taken from missing data would wipe a real total depth.
//
// Runs on the program-wide borehole module (dmf) and dictionary (dmDict). Main thread only.

#include <string>
#include <vector>

class TdmDict;
class Tdmf;

struct TDownhole_Table {
    std::string Name;
    bool Interval = false;  // Depth1 and Depth2, else a point table's Depth
};

// The dictionary's downhole data tables in table-name order: tables with "BhId" and "Depth" or
// "Depth1" and "Depth2", except the project's own non-downhole tables, type tables and lookup
// tables.
std::vector<TDownhole_Table> List_Downhole_Tables(TdmDict& Dict);

// Scope 0 the current borehole ("GENERAL" "BOREHOLE_NAME"), 1 the enabled boreholes, 2 all.
// Appends the report lines (HTML with Html) and posts the changed depths.
void Check_Total_Depths(Tdmf& Dm, TdmDict& Dict, std::vector<std::string>& Report, int Scope, bool Html);
void Check_Total_Depths(std::vector<std::string>& Report, int Scope, bool Html);
