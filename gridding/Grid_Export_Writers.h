#pragma once
// The binary, DXF, shapefile and GeoTIFF writers of the grid export: a Surfer 6 binary grid
// (DSBB), a Surfer 7 binary grid (TSurfer7_grid), a Kvtm terrain model, Vistapro heights, the
// legacy Vn7 text grid, a DXF polygon mesh (with an optional skirt), a point shapefile and a
// Float64 GeoTIFF through GDAL. Each writes one file and answers whether it did; its warnings
// and errors go to the current logger; every file goes through the atomic-replace helper, so
// a failed export leaves an old file as it was. Progress goes to the logger's gauge.
//
// At the edges: the 16-bit node counts of Surfer 6 and Kvtm refuse a grid of more than 32767
// nodes a side (a warning, no file); the 16-bit heights of Kvtm and Vistapro write every null
// (below -9.99999e26) as one stated value, with a warning that counts them, and a flat grid
// gives Kvtm height 0; the shapefile leaves null nodes out. The Surfer headers name the last
// node's coordinates as maxima. Every writer takes a node as null below -9.99999e26
// (TVN_Grid::Is_Null). Main thread only (logger, GDAL registration).

#include <cstdint>
#include <string>

class TVN_Grid;

// The Kvtm height of a null node and the Vistapro height of one.
inline constexpr std::uint16_t Kvtm_Null_Height = 65535;
inline constexpr std::int16_t Vistapro_Null_Height = -32768;
// The largest node count a side of the 16-bit headers.
inline constexpr int Max_16_Bit_Nodes = 32767;

// What an unformatted real write gives: a blank or "-", one digit, ".", 14 digits, "E", the
// exponent's sign and four digits (" 1.25000000000000E+0002").
std::string Default_Real_Text(double value);
// "proj=utm zone=13" becomes "+proj=utm +zone=13"; other texts come back trimmed.
std::string Proj_Params_To_Proj4(const std::string& text);

bool Write_Surfer6_Binary_Grid(const TVN_Grid& grid, const std::string& file);
bool Write_Surfer7_Binary_Grid(const TVN_Grid& grid, const std::string& file);
bool Write_Kvtm_Grid(const TVN_Grid& grid, const std::string& file);
bool Write_Vistapro_Grid(const TVN_Grid& grid, const std::string& file);
bool Write_Vn7_Grid(const TVN_Grid& grid, const std::string& file);

struct TDxf_Mesh_Options {
    int Layer = 0;
    int Color = 0;
    bool Rescale = false;
    double Horizontal_Scaler = 0;  // read and kept, not applied
    double Vertical_Scaler = 0;
    bool Skirt = false;
    bool Auto_Skirt = false;       // the skirt at the grid's Z_Min
    double Skirt_Elevation = 0;
};
bool Write_Dxf_Mesh_Grid(const TVN_Grid& grid, const std::string& file, const TDxf_Mesh_Options& options);

// One Point (PointZ with elevations, Z the value, M 0) record per non-null node, south row first;
// the attribute "Value" (or "Elevation"), N 20.9.
bool Write_Shape_Grid(const TVN_Grid& grid, const std::string& file, bool elevations);

// Float64, one band, NoData -1e27, the northern row first, the origin half a spacing west and
// north of the north-west node, the grid's coordinate system as WKT when it has one. Failures
// log "Warning: GeoTIFF export failed: " + the reason and write nothing.
bool Write_GeoTiff_Grid(const TVN_Grid& grid, const std::string& file);
