#pragma once
// Coordinate systems and coordinate values as settings keys, conversion of one value into one
// or several other systems through the shared converter, the project's decimals settings and
// the captions of the project's output units.
//
// Keys of a system (each after an optional prefix): "XY_UNITS", "Z_UNITS" (enumeration names),
// "LCS_LON", "LCS_LAT", "UTM_DATUM", "SPC_ZONE", "UTM_ZONE", "PJ_PARAMS". A coordinate value
// adds "DD_LONGITUDE", "DD_LATITUDE", "LCS_EASTING", "LCS_NORTHING", "SPC_EASTING",
// "SPC_NORTHING", "UTM_EASTING", "UTM_NORTHING", "PJ4_EASTING", "PJ4_NORTHING", "PLS_MERIDIAN",
// "PLS_RANGE", "PLS_TOWNSHIP", "PLS_SECTION", "PLS_DESCRIPTION". Numbers use '.' decimals.
//
// Main thread only.

#include "coords/ConverterLandBase.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "settings/Settings.h"

#include <string>
#include <vector>

// One coordinate with its system; Unitz.XY_Units says which field holds the value.
struct TUniversal_Coordinate_Type {
    TUnitz Unitz;
    xy_type DD_Coord{0, 0};   // codes 40-45
    xy_type LCS_Coord{0, 0};  // 46, 47
    xy_type SPC_Coord{0, 0};  // 48, 49
    xy_type UTM_Coord{0, 0};  // 50, 51
    xy_type PJ4_Coord{0, 0};  // 53
    bool PJ4IsLatLong = false;
    TPLSS PLS;                // 52
};

// One location in every system at once (feet and metre variants apart).
struct TMegaCoord {
    xy_type DD_Coord{0, 0};
    xy_type LCS_Coord_Ft{0, 0};
    xy_type SPC_Coord_Ft{0, 0};
    xy_type UTM_Coord_Ft{0, 0};
    xy_type LCS_Coord_Mt{0, 0};
    xy_type SPC_Coord_Mt{0, 0};
    xy_type UTM_Coord_Mt{0, 0};
    xy_type PJ4_Coord{0, 0};
    bool PJ4IsLatLong = false;
    TPLSS PLS;
};

// Read-or-create with the current default-system values as defaults; a unit text that names
// no unit gives Units_Undefined.
TUnitz Read_Unitz_From_Settings(const std::string& Section, const std::string& Prefix);
// Z_UNITS only when the Z units are defined; script lines go to Script_List when given.
void Write_Unitz_To_Settings(TScript_List* Script_List, const std::string& Section, const std::string& Prefix,
                             const TUnitz& Unitz);

// A whole coordinate (system keys without prefix); the writer records no script lines.
TUniversal_Coordinate_Type Read_Coordinate_Record(const std::string& Section);
void Write_Coordinate_Record(const std::string& Section, const TUniversal_Coordinate_Type& Coordinate);

// Source's value into the system of Target.Unitz through the shared converter; false with the
// converter's message (Target's values untouched).
bool Convert_Universal_Coordinate(const TUniversal_Coordinate_Type& Source, TUniversal_Coordinate_Type& Target,
                                  std::string& Message);

// One conversion of a series: failures are collected in Errors.
struct TConvert_Job {
    TUniversal_Coordinate_Type Source;
    TUniversal_Coordinate_Type Target;
    std::vector<std::string> Errors;
};
// Target.Unitz.XY_Units = Code, then converts; a failure adds "Conversion from <caption> to
// <caption> failed: " + line break + the message.
bool Convert_To_System(TConvert_Job& Job, TVN_Units Code);
// Source in every system of Codes (XY_DD, the LCS, SPC and UTM feet and metre codes, XY_Custom,
// XY_PLS), with the zones, origin, datum and PROJ text of Target_Base; a field of Mega changes
// only when its conversion succeeded. The failures are shown as one warning ending in "There
// were Conversion Errors.". Returns true.
bool Convert_To_All_Systems(const TUniversal_Coordinate_Type& Source, const TUnitz& Target_Base, TVN_Units_Set Codes,
                            TMegaCoord& Mega);
bool Convert_To_Mega_Coordinate(const TUniversal_Coordinate_Type& Source, const TUnitz& Target_Base,
                                TVN_Units_Set Codes, TMegaCoord& Mega);

// The six decimals variables of core (Decimals_Feet ... Decimals_Z) from and to section
// "PROJECT", without script lines.
void Read_Project_Decimals();
void Write_Project_Decimals();

// "Decimal Degrees", "Feet", "Meters" or the PROJ unit word in title case by the project's
// output XY units; empty for other kinds. An unsupported PROJ unit raises EProjError.
std::string Project_XY_Units_Caption();
// "Feet" for Linear_Feet output Z units, else "Meters".
std::string Project_Z_Units_Caption();
