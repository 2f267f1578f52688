#pragma once
// Units of measure: one code per unit with its caption and default decimals, fixed conversion
// factors within a family, and TUnitz, the coordinate system and units of a data set.

#include "core/TypeDefs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum TVN_Units : std::uint8_t {
    Units_Undefined = 0,
    Area_Acres, Area_Hectares, Area_Square_Feet, Area_Square_Kilometers, Area_Square_Meters, Area_Square_Miles,
    Area_Square_Yards,
    Density_Grams_Per_Cubic_Centimeter, Density_Kilograms_Per_Cubic_Meter, Density_Long_Tons_Per_Cubic_Yard,
    Density_Pounds_Per_Cubic_Foot, Density_Pounds_Per_Cubic_Yard, Density_Short_Tons_Per_Cubic_Yard,
    Density_Tonnes_Per_Cubic_Foot, Density_Tonnes_Per_Cubic_Meter,
    Linear_Centimeters, Linear_Degrees, Linear_Feet, Linear_US_Feet, Linear_Inches, Linear_Kilometers,
    Linear_Meters, Linear_Miles, Linear_Yards,
    Mass_Kilograms, Mass_Long_Tons, Mass_Pounds, Mass_Short_Tons, Mass_Tonnes,
    Transmissivity_Gallons_Per_Day_Per_Foot, Transmissivity_Square_Meters_Per_Day,
    Volume_Acre_Feet, Volume_Cubic_Feet, Volume_Cubic_Kilometers, Volume_Cubic_Meters, Volume_Cubic_Miles,
    Volume_Cubic_Yards, Volume_Gallons, Volume_Liters,
    XY_DD, XY_DDM, XY_DDM_String, XY_DMS, XY_DMS_String, XY_DMS_String2, XY_LCS_Feet, XY_LCS_Meters,
    XY_SPC_Feet, XY_SPC_Meters, XY_UTM_Feet, XY_UTM_Meters, XY_PLS, XY_Custom
};
inline constexpr int VN_Units_Count = 54;

// Sets of units: bit n for code n.
using TVN_Units_Set = std::uint64_t;
inline constexpr TVN_Units_Set Units_Bit(TVN_Units u) { return TVN_Units_Set{1} << u; }
// All codes from first to last.
TVN_Units_Set Units_Range(TVN_Units first, TVN_Units last);

enum TVN_Coord_System : std::uint8_t { qcsNone, qcsDD, qcsLCS, qcsPLS, qcsSPC, qcsUTM, qcsPJ4 };
using TVN_Coord_System_Set = std::uint8_t;
inline constexpr TVN_Coord_System_Set Coord_System_Bit(TVN_Coord_System c) { return TVN_Coord_System_Set(1u << c); }

// Caption ("Square Feet"; empty for the text forms of degrees) and default decimals.
std::string Units_Caption(TVN_Units code);
int Units_Decimals(TVN_Units code);
// The enumeration name ("Linear_Feet").
std::string Units_Enum_Name(TVN_Units code);
TVN_Units Units_From_Caption(const std::string& text);
TVN_Units Units_From_Caption_In_Set(TVN_Units_Set set, const std::string& text);
// By enumeration name or caption, ignoring case; Units_Undefined for blank text.
TVN_Units Units_From_Text(const std::string& text);
void List_Units_Captions(TVN_Units_Set set, std::vector<std::string>& strings);
// Float_To_Text with the unit's default decimals, a blank and the caption.
std::string Format_With_Units(double value, TVN_Units code);
// The family of an XY kind (qcsNone for other codes) and its title ("Local Coordinates" ...).
TVN_Coord_System Coord_System_Of(TVN_Units code);
std::string Coord_System_Title(TVN_Coord_System cs);
bool Is_Geographic_Units(TVN_Units code);

// Converts within one family by fixed factors; equal codes copy the value. Every pair without
// a factor raises EConvertError "Unable to convert <from caption> to <to caption>." and
// leaves result unchanged.
bool Convert_Units(double value, TVN_Units from, TVN_Units to, double& result);
double Convert_Units_Value(double value, TVN_Units from, TVN_Units to);

// The defaults of new coordinate systems, changed by the coordinate defaults dialog.
extern int Default_SPC_Zone;
extern int Default_UTM_Datum;
extern int Default_UTM_Zone;
extern std::string Default_PJ_Params;

struct TUnitz {
    TVN_Units XY_Units = Units_Undefined;
    TVN_Units Z_Units = Units_Undefined;
    double LCS_Lon = 0;
    double LCS_Lat = 0;
    std::int32_t SPC_Zone = 502;
    std::int32_t DatumIdx = 22;
    std::int32_t UTM_Zone = 13;
    std::string PJ_Params = "+proj=utm +zone=13 +ellps=WGS84";

    void SetToDefaults();
    xy_type GetLCSOrigin() const { return {LCS_Lon, LCS_Lat}; }
    void SetLCSOrigin(const xy_type& xy)
    {
        LCS_Lon = xy.X;
        LCS_Lat = xy.Y;
    }
    TVN_Coord_System Coord_System() const { return Coord_System_Of(XY_Units); }
    // Two lines: the system (with its zone, origin or PROJ details) and the units. Empty, after
    // the message has been shown, when the PROJ definition cannot be read.
    std::string Description() const;
    bool Same_System(const TUnitz& other) const;
};

// Same coordinate system: compatible vertical units and the same horizontal system (all
// geographic kinds count as one).
bool operator==(const TUnitz& lhs, const TUnitz& rhs);
inline bool operator!=(const TUnitz& lhs, const TUnitz& rhs) { return !(lhs == rhs); }

// Linear unit of horizontal coordinates: feet or metres for the local, State Plane and UTM
// kinds, the PROJ unit for XY_Custom (Units_Undefined when it is neither or unreadable).
TVN_Units XY_Linear_Units(TVN_Units kind, const std::string& pj_params);
int UTM_Zone_From_LonLat(double lon, double lat);

// Messages meant for an error dialog (conversion failures, unreadable definitions). The
// dialog service installs its handler at start-up; until then they go to the run output.
extern std::function<void(const std::string& message)> Show_Units_Error;

// Single-point conversions through the global coordinate converter; failures show
// "Conversion error: " and the converter's message and leave the outputs unchanged.
void DD_To_UTM(int datum, int zone, double lon, double lat, double& x, double& y);
void LCS_Feet_To_DD(double origin_lon, double origin_lat, double x, double y, double& lon, double& lat);
void LCS_Meters_To_DD(double origin_lon, double origin_lat, double x, double y, double& lon, double& lat);
void SPC_Feet_To_DD(int zone, double x, double y, double& lon, double& lat);
void SPC_Meters_To_DD(int zone, double x, double y, double& lon, double& lat);
void UTM_Feet_To_DD(int datum, int zone, double x, double y, double& lon, double& lat);
void UTM_Meters_To_DD(int datum, int zone, double x, double y, double& lon, double& lat);
bool Unitz_To_DD(double x, double y, const TUnitz& unitz, double& lon, double& lat);
bool Convert_XY_Kind(double x, double y, TVN_Units in_kind, TVN_Units out_kind, double& x2, double& y2);
bool Convert_XY_Unitz(double x, double y, const TUnitz& in_unitz, const TUnitz& out_unitz, double& x2, double& y2);
// With the systems the global converter holds.
bool Convert_XY_Current(double x, double y, double& x2, double& y2);
bool Convert_XY_Point(const xy_type& point, xy_type& result);
