#pragma once
// The program's one entry to GDAL. GDAL and PROJ are linked normally; every user (the GeoTIFF
// grid export, the raster tools of the grid import, the worksheet reader) calls LoadGDAL before
// its first GDAL call, which registers the drivers once per process. PROJ keeps the data folder
// of its installation: nothing here changes PROJ's search paths or the process's library search.

#include "platform/Exceptions.h"

// The error class of the raster tools.
VN_DECLARE_EXCEPTION(GDALException, Exception)

// Registers GDAL's drivers on the first call; later calls return at once. A failure raises
// Exception "Error with LoadGDAL: " + its reason, and a later call tries again. Thread-safe.
void LoadGDAL();
