#pragma once
// The grid commands: the grid-file tools (Boolean filter 256, correlation 284, normalisation
// 302, polygon clip 303, range filter 306, smoothing 319, standardisation 321), each writing
// the grid named by its section's OUTPUT_GRID and then showing it by the run's grid display
// step and, where GRID_EXPORT EXPORT is on, exporting it with GRID_EXPORT EXPORT_CMD; and the
// grid maps drawn into a 2D map: the strike/dip map (258, SD_GRID_MAP FIXED_COLORS,
// LINE_COLOR, LINE_THICKNESS) and the gradient-vector map (264). Options without a stored
// value are 0 or false.
//
// The XYZ-to-grid commands (842 gridding of datasheet, text-file or worksheet points, 845 the
// same over dips, 1050 the node snap) save the grid they make to GRIDMAP OUTPUT_GRID (a failed
// save fails the command), show it, export it where GRID_EXPORT EXPORT is on and, for 842 and
// 845 with GRIDMAP SHOWSTATS, run the statistics report of the saved grid.
// The raster imports (1039 GeoTIFF files, 1058 pictures, 1074 GDAL rasters) are
// Raster_Import.h's rows.
// The total-depth grid (1001) is saved and shown the same way, with the report under SHOWSTATS,
// and never exported.
// The animations (grid morph 300 and 900, contour animation 162 and 902, and their internal
// frame commands 899 and 901) are the rows of Grid_Animation_Rows.h.

#include <functional>
#include <string>

struct TFamily_Registrar;
class TCommand_Registry;
struct TExecutor_Services;

namespace Grid_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Grid_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
// The executor's grid-map steps of this family: the contour intervals of a range, a grid
// file drawn into a map, and the surface-intercept grid (Surface_Intercept_Compiler.h) that
// rows 157, 238, 350, 452, 518, 764, 793 and 1020 map.
void Install_Executor_Services(TExecutor_Services& Services);

// The statistics report of a grid file: Grid_Statistics_Report.h's report, put in
// by Register_Commands. Without one a SHOWSTATS run writes "Error: The grid statistics report
// is not built yet." and fails.
using TGrid_Statistics_Report = std::function<bool(const std::string& Grid_File)>;
TGrid_Statistics_Report Set_Grid_Statistics_Report(TGrid_Statistics_Report Report);
}
