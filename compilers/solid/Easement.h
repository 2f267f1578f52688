#pragma once
// The easement-constrained solid (command 455, EASEMENT): a strip of WIDTH centred on a polyline
// of the project's XY table TABLES POLYLINE_TABLE, with a wall falling from the strip's edge at
// SLOPE degrees. A valued voxel at or above the base and below the wall is encumbered; the output
// solid keeps either the rest (REMOVE_ENCUMBERED) or only the encumbered voxels. The table name is
// only ever a bound value: it is checked against the catalogue before the table is opened. Main
// thread (database, progress).

#include <string>

// From (X, Y) to the segment (X1, Y1)-(X2, Y2); a segment of squared length within 1e-7 of zero
// is its first point.
double Point_Segment_Distance(double X, double Y, double X1, double Y1, double X2, double Y2);

// Reads the options, classifies and saves; true when the output was saved.
bool Run_Easement();
