#pragma once
// The commands of shapefiles, diagram rasters and fault exchange: the raster export of a 2D
// diagram (570, section RASTER_EXPORT), the shapefile import into a map (675, SHAPE2VNZ), the
// fault triangle file out and in (871 FAULTS2TRIANGLES OUTPUT_FILE, 910 INPUT_FILE), the 2D
// fault from X/Y rows of the datasheet or of FAULT_POLYLINE's external source (957), the
// faults lookup-table import (939, 955), the 2D-to-3D fault conversion (963), the ledger exports
// of one named fault (890 FAULTS TITLE and EXPORT_3D_FORMAT, 958 FAULTS TITLE), the 2D and 3D
// fault DXF exports (1025, 1029: not built yet, they fail) and shapefile exports (1026, 1030,
// FAULTS SHP_NAME), and new faults from fault contours (164), dip measurements (189), a grid
// surface (868), a straight line (873 3D, 956 2D) and a datasheet polyline projected down a dip
// or onto grids (872), and one fault from a datasheet of triangles (869, TRI2FAULT); row 495 writes
// strips and a mesh between the slab polylines of a point cloud (OUTCROP_LIDAR). The fault rows
// work on the program's faults object, or on one made on the
// project database for the run; the imports then show the new faults.

struct TFamily_Registrar;
class TCommand_Registry;

namespace Shape_Commands {
// Registers the family at start-up: its commands and, when the program is installing its
// hooks, what the family serves them (see commands/Family_Registrar.h).
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Shape_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
