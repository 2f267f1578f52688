#pragma once
// Grids made from XYZ points: Grid_From_XYZ_Source (command 842) picks the points of the
// datasheet, a delimited text file or an Excel worksheet by GRIDMAP DATA_SOURCE and grids them
// with the configured gridding driver; Grid_From_Datasheet_XYZ serves it and command 845 (dips,
// declustering off); Snap_XYZ_To_Grid (command 1050) writes each point into the node of the
// project lattice it falls on, without interpolation. Each routine reports its own problems in
// the progress window and answers no grid (or false); fewer than 3 points give no grid, and a
// MAP X_COLUMN, Y_COLUMN or Z_COLUMN outside the datasheet is refused before any point is read.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

class TSuperGrid;
class TVN_Grid;

bool Grid_From_Datasheet_XYZ(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid,
                             int X_Column, int Y_Column, int Z_Column, int Extra_Column_1, int Extra_Column_2,
                             bool Set_Dimensions, bool Z_Equals_Color, const std::string& Output_Grid,
                             TSuperGrid* Ledger);
bool Grid_From_ASCII_XYZ(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid, int X_Column,
                         int Y_Column, int Z_Column, int Extra_Column_1, int Extra_Column_2,
                         const std::string& File_Name, int Delimiter, bool Set_Dimensions, bool Z_Equals_Color,
                         const std::string& Output_Grid, TSuperGrid* Ledger);
bool Grid_From_XYZ_Source(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid,
                          TSuperGrid* Ledger);
bool Snap_XYZ_To_Grid(std::uint32_t Command, TSuperGrid* Datasheet, std::unique_ptr<TVN_Grid>& Grid);

// Z equals the replacement target: relatively within 1e-12 (absolutely for values near 0).
bool Snap_Target_Matches(double Z, double Target);
