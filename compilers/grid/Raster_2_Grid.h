#pragma once
// Picture to grid (1058, section GRID_IMPORT): a picture that the image loader reads is placed
// in map coordinates (LOCATION_METHOD 0 the project's extent, 1 a world file - WORLD_FILE, or
// with AUTO_WORLD the one beside the picture -, 2 X_MIN/Y_MIN/X_MAX/Y_MAX in the picture's
// system, the unit-record keys of the section), must enclose the project area within 0.001, is
// cropped to it in whole pixels, resampled to the project's node counts with the Mitchell cubic
// (B = C = 1/3) and each pixel's colour number (red + 256 green + 65536 blue), in the project's
// output Z units, becomes a node, the picture's top row the grid's top row. With
// BITMAP_NORMALIZE the values are rescaled into a range of width |BITMAP_NORMALIZE_MAX -
// BITMAP_NORMALIZE_MIN| from BITMAP_NORMALIZE_MIN. A picture already of the node counts is
// taken pixel for pixel. The grid is written to OUTPUT_GRID.
//
// More than two million nodes are confirmed by the user (Yes or Abort); a batch run logs a
// warning and goes on. Failures are lines on the logger and write nothing.

#include <string>

class TRaster_2_Grid_Compiler {
public:
    // Reads the options.
    TRaster_2_Grid_Compiler();
    bool Process();

    std::string Input_File_Name;
    std::string Output_File_Name;
    int Bitmap_Location_Method = 0;
    bool bitmap_normalize = false;
    double bitmap_normal_min = 0;
    double bitmap_normal_max = 0;
    double Default_Z = -1e27;

private:
    bool Process_Steps();
    // Passes the percentage of an image step on to the logger.
    void Import_Progress(int PercentProgress);
};
