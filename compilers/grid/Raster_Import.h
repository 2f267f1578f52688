#pragma once
// The raster imports of the grid family: a single-band elevation raster read through GDAL onto
// the project's grid (1074, section "GDAL"), GeoTIFF files sampled at the project's nodes
// (1039, GeoTiff_Import.h) and pictures turned into grids by their colour numbers (1058,
// Raster_2_Grid.h). Add_Raster_Import_Rows registers the three: each shows its grid after
// success; 1074 then exports it when GRID_EXPORT EXPORT is on.
//
// TRaster_Import_Compiler reads GDAL section keys INPUT_FILE_NAME, OUTPUT_FILE_NAME,
// INPUT_SCHEME (0 the raster's own system, 1 the project's, 2 geographic, 3 State Plane zone
// INPUT_SPC_ZONE, 4 UTM INPUT_UTM_DATUM/INPUT_UTM_ZONE, 5 the PROJ text INPUT_PJ_PARAMS),
// Z_CONVERSION (0 by the units, 1 feet to metres, 2 metres to feet, 3 normalised into
// Z_MIN..Z_MAX). The raster is read block by block through one buffer of the band's own type;
// each cell centre is placed on its nearest node, the nearest cell winning (the first read on a
// tie). Nodes that no cell reached are then filled from the nodes within ten nodes (inverse
// squared distance over the smallest window holding any), from the imported values only; farther
// nodes stay null. Bytes, 16-bit signed integers and 32 and 64-bit floats are read; other band
// types and rasters of more than one band are refused. Every refusal is an "Error: " line on
// the logger and writes nothing. A north-up raster in the project's own system is read by the
// workers of the program's pool, each with its own dataset handle over its own raster rows; the
// grid is the same for any worker count.
//
// The raster's elevation unit (scheme 0): the band's unit type as GDAL reports it, else the
// "+units=" parameter of its coordinate system, else metres.

#include "core/VnUnits.h"

#include <memory>
#include <string>

class TCommand_Registry;
class TVN_Grid;

class TRaster_Import_Compiler {
public:
    TRaster_Import_Compiler();
    bool Process();
    // The raster on the project's lattice, holes filled, not saved; false after the message.
    bool Read_Grid(std::unique_ptr<TVN_Grid>& Grid);

    std::string Input_File_Name;
    std::string Output_File_Name;
    int Input_Scheme = 0;
    int Input_SPC_Zone = 0;
    int Input_UTM_Datum = 0;
    int Input_UTM_Zone = 0;
    std::string Input_PJ_Params;
    int Z_Conversion = 0;
    double Normalized_Z_Min = 0;
    double Normalized_Z_Max = 0;

private:
    bool Process1();
};

// Fills every null node from the non-null nodes of the smallest square window (half-width 1 to
// Max_Half_Width, clipped to the grid) that holds any, weighted by 1 / d^2 in node spacings.
// Filled values never feed other fills.
void Fill_Raster_Holes(TVN_Grid& Grid, int Max_Half_Width = 10);

// The elevation unit of a band's unit type ("m", "metre", "ft", "US survey foot" ...), then of
// a PROJ text's "+units=" parameter; metres when neither names a length.
TVN_Units Raster_Z_Units(const std::string& Band_Unit_Type, const std::string& Proj_Text);

void Add_Raster_Import_Rows(TCommand_Registry& Registry);
