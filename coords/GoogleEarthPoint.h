#pragma once
// One longitude/latitude shown in Google Earth as a placemark (the coordinate value frames'
// "show in Google Earth"). The Google Earth writer lives above this library and registers the
// viewer here; until it does, a request writes "Error: The Google Earth writer is not built
// yet." to the logger and shows nothing. Main thread only.

#include "core/TypeDefs.h"

#include <functional>

// Writes and opens a KMZ with one placemark named "Single Point" at LonLat with the raster
// symbol of Symbol_Index; true when it was shown.
using TSingle_Point_Viewer = std::function<bool(const xy_type& LonLat, int Symbol_Index)>;

// Installs the viewer and returns the one it replaces (empty: none).
TSingle_Point_Viewer Register_Single_Point_Viewer(TSingle_Point_Viewer Viewer);

bool Show_Single_Point_In_Google_Earth(const xy_type& LonLat, int Symbol_Index);
