#pragma once
// GeoTIFF import (1039, section GEOTIFF_IMPORT): up to four GeoTIFF files (FILE_1 always,
// FILE_2..FILE_4 when INCLUDE_FILE_n is on) sampled at the nodes of the project's grid with our
// own reader (coords/GeoTiff.h), nearest sample, in list order so that a later file overwrites
// an earlier one where they overlap. Node coordinates are reprojected into a file's system when
// it differs from the project's; elevations go from feet to metres or back to the project's
// output Z units (any other unit pairing is stored unchanged). With INTERPOLATE the null nodes
// are filled by passes of neighbour means, in place, until none is left or a pass fills none.
// The grid is written to OUTPUT_GRID; without a single valued node nothing is written.
//
// Errors go through the error dialog (logged in batch runs) and make Process false.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TVN_Grid;
struct TRaster_Properties;

class TGeoTiff_Importer {
public:
    // Reads the options.
    TGeoTiff_Importer();
    ~TGeoTiff_Importer();
    bool Process();

    std::string Output_File;
    std::vector<std::string> Files;
    bool Interpolate = false;
    bool InterpolateElev = false;
    bool Conversion_Required = false;
    double Default_Z = -1e27;

private:
    bool Import_GeoTiff_File(const std::string& File_Name, const std::string& Key);
    bool Read_GeoTiff_Into_Grid(const std::string& File_Name, double Factor);
    // The file's system on the shared converter's output side, the project's on its input side.
    void Set_Converter(const TRaster_Properties& Props);
    void Fill_Null_Nodes();

    std::vector<std::string> fKeys;  // the option key of each file, for the messages
    std::unique_ptr<TVN_Grid> fGrid;
};

// Passes of neighbour means over the null nodes (column by column, filled nodes counting at
// once); the pass count. Stops when none is left or a pass filled none (Stalled then true);
// Next_Pass hears the number of each pass after the first before it runs.
int Fill_Null_Nodes_By_Passes(TVN_Grid& Grid, bool& Stalled, const std::function<void(int Pass)>& Next_Pass = {});
