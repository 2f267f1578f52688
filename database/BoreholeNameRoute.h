#pragma once
// A route through borehole collars from a list of borehole names, one per line in route order
// (the section-line page imports routes from text files this way). Names are matched without
// regard to case or surrounding blanks against an open dataset over Location with the columns
// BhId, Name, Enabled, Easting and Northing. A coordinate is usable when it is finite and above
// the no-data limit. Pure: nothing is written, the dataset's cursor ends at its end.

#include "platform/DataSet.h"

#include <cstdint>
#include <string>
#include <vector>

struct TBoreholeRoutePoint {
    std::int32_t BhId = -1;   // -1 when the dataset has no BhId column or the value is empty
    std::string Name;         // as stored
    double X = 0;             // Easting
    double Y = 0;             // Northing
};

// True when every non-blank line names exactly one enabled borehole with usable collar
// coordinates, no line repeats the vertex before it, and at least two points result; Route is
// then the points in line order. Otherwise Route is empty and Messages holds one line per
// problem ("Line %d: ..." with the line number counted from 1, blank lines included). Route
// and Messages are cleared first.
bool Resolve_Borehole_Names(TDataSet& Boreholes, const std::vector<std::string>& Names, std::vector<TBoreholeRoutePoint>& Route,
                            std::vector<std::string>& Messages);
