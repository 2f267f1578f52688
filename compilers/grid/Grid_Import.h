#pragma once
// The grid import command (295, section GRID_IMPORT): a grid file of another program becomes
// the program's grid file OUTPUT_GRID, read by the reader of INPUT_FORMAT (2 XYZ text, 9 USGS
// DEM, 16 GXF, 20 version-7 text, 24 Surfer, 37 ESRI ASCII, 38 ZMAP, 39 legacy ".grd" through
// its converter). Options: INPUT_FILE, OUTPUT_GRID, INPUT_FORMAT, DEM_TYPE,
// DEM_ELEVATION_OUTPUT_UNITS, DEM_DEFAULT_METHOD, REAL_VALUE and DEFAULT_Z (nodes without data
// hold DEFAULT_Z when REAL_VALUE is on, else null).
//
// A failed read, an unknown format or the user's stop in the large-grid question writes no
// file and answers false with the reason in the history. Grids above two million cells ask
// through the dialog service first; a batch run logs a warning and goes on.

#include "gridding/Grid_Import_Readers.h"

#include <cstdint>

class TCommand_Registry;

class TGrid_Import_Object : public TGrid_Import_Reader {
public:
    // Create: reads the options.
    TGrid_Import_Object();

    // True when the grid file was written.
    bool Import_Grid();
    bool Confirm_Large_Grid(std::int64_t cells) override;
    void Import_Progress(void* Sender, int PercentProgress);

private:
    bool Import_Legacy_Grid();
};

// Grids above two million cells ask first whether to go on (Yes or Abort); a batch run logs a
// warning and goes on. True to go on.
bool Go_On_With_Large_Grid(std::int64_t Cells);

// Command 295; the grid is shown after a successful import.
void Add_Grid_Import_Rows(TCommand_Registry& Registry);
