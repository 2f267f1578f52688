#pragma once
// Lease polygons from land-survey descriptions. A lease is a meridian, township, range and
// section of the land base plus an aliquot part ("NE/SW", "N2", "ALL") or a lot ("L5"); the
// polygon comes back in the output XY kind with its area in the asked area unit.
//  - Aliquot_Corners cuts a section's four corners down to the part the description names. Calls
//    apply from the last to the first (NE/SW: the north-east quarter of the south-west quarter).
//    An empty description or one of more than 22 calls is refused (error 4): a description that
//    cannot be read never stands for the whole section.
//  - Quad_To_Polygon measures four corners in metres (UTM in the zone of the SW corner for
//    geographic kinds) by the shoelace formula and returns the corners SW, SE, NE, NW, not closed.
//  - Lease_To_Polygon finds the section in the land base in use (kept open between calls) and
//    does both; false when the section is not there or the description is refused.
// Conversions go through the program-wide coordinate converter, whose output zone is restored.
// Main thread only.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"

#include <string>
#include <vector>

struct TPLSS;
struct TParticles;

// Error codes of Aliquot_Corners.
enum : int {
    Aliquot_Done = 0,
    Aliquot_Bad_Lot_Number = 1,
    Aliquot_No_Such_Lot = 2,
    Aliquot_No_Lots = 3,
    Aliquot_Bad_Description = 4
};

// At most this many two-character calls in one description.
inline constexpr int Max_Aliquot_Calls = 22;

void Aliquot_Corners(const std::string& Description, int Section, xy_type& SW, xy_type& NW, xy_type& NE, xy_type& SE,
                     int& Error);

// Polygon_X/Y are the point set's X3 and Y3 values.
void Quad_To_Polygon(xy_type SW, xy_type NW, xy_type NE, xy_type SE, TVN_Units In_Kind, TVN_Units Out_Kind,
                     TVN_Units Area_Units, TParticles& Particles, double& Area, std::vector<double>& Polygon_X,
                     std::vector<double>& Polygon_Y);

bool Lease_To_Polygon(const TPLSS& Lease, TVN_Units Out_Kind, TVN_Units Area_Units, TParticles& Particles, double& Area,
                      std::vector<double>& Polygon_X, std::vector<double>& Polygon_Y);

// Frees the land base Lease_To_Polygon keeps open (tests, project switches).
void Release_Lease_Land_Base();
