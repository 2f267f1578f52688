#pragma once
// The scene dimensions as the dimensions dialog holds them (ranges, exaggeration, centres), their
// checks, the recentring about typed centres, and the dimension file: an XML document with the
// root "ZB3D_DIMENSIONS" and the children ELEVATION, EASTING, NORTHING (attributes Min, Max),
// VERTICAL_EXAGGERATION (text) and CENTER (attributes X, Y, Z), numbers invariant with up to 15
// significant digits. The older element VERTICAL_EXAGERRATION is read as an exaggeration of 1.

#include "Zembra3D/World_Dim.h"

#include <string>

struct TDimension_Boxes {
    double EastMin = 0, EastMax = 0, NorthMin = 0, NorthMax = 0, ElevMin = 0, ElevMax = 0;
    double VertExag = 1;
    double CX = 0, CY = 0, CZ = 0;
};

// The boxes of extents; centres halfway.
TDimension_Boxes Dimension_Boxes_Of(const TWorldDim& dim);
void Update_Dimension_Centers(TDimension_Boxes& b);
// West/east, south/north, down/up and the exaggeration of the boxes.
TWorldDim World_Dim_Of(const TDimension_Boxes& b);

// Which box a check refused (dbNone: none).
enum TDimension_Box { dbNone, dbEastingMin, dbNorthingMin, dbElevationMin, dbVertExag };
// The first refusal with its warning text.
TDimension_Box Check_Dimension_Boxes(const TDimension_Boxes& b, std::string& warning);

// Each range made symmetric about its centre, keeping its larger half-width; centres unchanged.
void Center_Dimensions(TDimension_Boxes& b);

// Writes the boxes as they are (unchecked) through the atomic replace; raises
// "Unable to save Zembra3D dimension file: <path>".
void Write_Dimension_File(const std::string& path, const TDimension_Boxes& b);
// Fills b in the file's order. Raises "Unable to load dimension XML file: <path>" for a file that
// does not load, "<path> is not a Zembra3D Dimensions file." for another root, and
// "<reason> - <path> is not a Zembra3D Dimensions file." for a missing element or a bad number,
// with the boxes read before it kept.
void Read_Dimension_File(const std::string& path, TDimension_Boxes& b);
