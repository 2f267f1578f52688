#pragma once
// The database destinations of the digitised-data export: new boreholes in the project database
// (collar from a surface grid or a fixed elevation, names PG-001, PG-002 ... not in use yet) and
// the points of an XY polyline table. Values are bound; names go through the identifier macro.
// Warnings go through the dialog service. Main thread only.

#include "plot2d/Zb2d_Data_Export.h"

#include <string>
#include <vector>

class Tdmf;
class TFDConnection;

struct TBorehole_Export_Options {
    bool Use_Surface = false;
    std::string Surface_Grid;
    double Fixed_Elevation = 0;
    double Total_Depth = 0;
};

// Every point of records 0, 3 and 6 and both ends of record 1 as a new borehole; the names added.
// Afterwards the positions are recalculated and the project dimensions offered for update.
std::vector<std::string> Export_Records_To_Boreholes(const std::vector<TZb2D_Data_Record>& Records, Tdmf& Dm,
                                                     const TBorehole_Export_Options& Options);

// Replaces the points of the XY table Name (made when missing); false after a warning.
bool Export_Points_To_Polyline_Table(const std::vector<xy_type>& Points, const std::string& Name,
                                     TFDConnection* Connection);
// The table-name box and the replace question; false when the export ends there.
bool Ask_Polyline_Table_Name(std::string& Name);
