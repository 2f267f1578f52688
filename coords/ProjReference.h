#pragma once
// What the ellipsoid and datum reference windows show of the PROJ vocabulary tables: an
// ellipsoid's radii and flattening (the figure the table does not give is computed and shown
// as such), and a classic datum's ellipsoid and its shift to WGS84 (three or seven parameters,
// or grid files). Numbers shown follow the user's format.

#include <string>
#include <vector>

struct TEllipsoid_Description {
    std::string Ident;               // "[WGS84] WGS 84", '&' doubled so that it shows
    std::string Equatorial_Radius;   // "Equatorial Radius: 6,378,137.00 (meters)", or "Error"
    std::string Polar_Radius;
    std::string Inverse_Flattening;
    bool Polar_Computed = false;      // drawn in italics
    bool Flattening_Computed = false;
};
// The ellipsoid of that name (without case); raises Exception "Ellipsoid not found".
TEllipsoid_Description Describe_Ellipsoid(const std::string& Name);

enum TDatum_Method { dmThreeParameters, dmSevenParameters, dmGridFiles };

struct TDatum_Shift {
    std::string Id, Name, Ellipsoid_Name;
    TDatum_Method Method = dmThreeParameters;
    double Values[7] = {};             // translation X, Y, Z, rotation X, Y, Z, scale
    std::vector<std::string> Grids;    // "conus - skip if not found"
};
// The datum of that name (without case); false when there is none.
bool Describe_Proj_Datum(const std::string& Name, TDatum_Shift& Shift);
// A shift value as the window shows it: eight decimals, trailing zeros trimmed.
std::string Datum_Shift_Text(double Value);
