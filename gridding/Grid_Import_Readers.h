#pragma once
// The readers of the grid import: grids written by other programs (XYZ text with a six-line
// header, the version-7 text grid, Surfer ASCII, binary and version 7, ESRI ASCII, Geosoft
// GXF, ZMAP Plus, USGS DEMs) fill the grid that the caller hands over. The command around them
// (compilers/grid/Grid_Import.h) reads the GRID_IMPORT options and saves the grid.
//
// Every reader distrusts its file: node counts are checked against what the file can hold
// before anything is allocated where the format allows it, and every other size goes through
// Confirm_Large_Grid first. Text numbers are read in the invariant format ('.' decimals; ESRI
// grids also take ',' as the decimal point). Failures raise the program's Exception with the
// file's name or the format's own message; a number that does not convert raises
// EConvertError; the user's stop in the large-grid question raises EAbort.
//
// Nodes without data receive Default_Z; Store_Imported_Node keeps the grid's Z range to the
// values of the file, so a real Default_Z does not widen it.

#include "core/VnUnits.h"

#include <cstdint>
#include <string>
#include <string_view>

class TVN_Grid;

class TGrid_Import_Reader {
public:
    virtual ~TGrid_Import_Reader() = default;

    TVN_Grid* Grid = nullptr;
    bool first_node = true;
    std::string input_file;
    std::string output_file;
    std::int32_t input_format = 0;
    std::int32_t dem_type = 0;
    TVN_Units dem_output_units = Units_Undefined;
    std::int32_t dem_default_method = 0;
    double Default_Z = -1e27;

    // True when the user chose to stop for a grid of that many cells. Readers call it once the
    // node counts are known, before any node is stored. Here: go on.
    virtual bool Confirm_Large_Grid(std::int64_t cells);
    // Raises EAbort when Confirm_Large_Grid says stop.
    void Check_Large_Grid(std::int64_t cells);
    void Store_Imported_Node(int x, int y, double z);

    void Import_XYZ_Text();         // format 2
    void Import_Version7_Text();    // format 20
    void Import_Surfer();           // format 24: DSAA, DSBB or version 7
    void Import_Surfer_Binary();
    void Import_Surfer7();
    void Import_ESRI_ASCII();       // format 37
    void Import_GXF();              // format 16 (Grid_Import_Exchange.cpp)
    void Import_ZMAP();             // format 38 (Grid_Import_Exchange.cpp)
    void Import_USGS_DEM();         // format 9 (Dem_Import.cpp)

    // Runs the reader of input_format on Grid; false for a code that has no reader here.
    bool Run_Reader();

private:
    void Read_Surfer_Ascii(std::string_view text);
};

// The Surfer blank: values above it are null in the ASCII and binary grids.
constexpr double Surfer_Blank_Limit = 1.7e38;
