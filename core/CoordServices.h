#pragma once
// The coordinate-system services that the units code needs: PROJ definitions (checking,
// comparing, describing, their horizontal unit), the captions of zones and datums, the PROJ
// units table and the default decimals of a unit. They run over the PROJ library directly;
// the coordinate subsystem builds its transforms and converters on top and plugs in the datum
// file and the PROJ init files through the lookups below.

#include "core/VnUnits.h"
#include "platform/Exceptions.h"

#include <functional>
#include <string>
#include <vector>

VN_DECLARE_EXCEPTION(EProjError, Exception)

// The linear units that PROJ definitions name (rows of the PROJ units table).
enum TPlainUnits {
    puKilometer, puMeter, puDeciMeter, puCentiMeter, puMilliMeter, puIntlNauticalMile, puIntlInch, puIntlFoot,
    puIntlYard, puIntlStatuteMile, puIntlFathom, puIntChain, puIntlLink, puUSSurvInch, puUSSurvFoot, puUSSurvYard,
    puUSSurvChain, puUSSurvStatuteMile, puIndianYard, puIndianFoot, puIndianChain, puNull
};

struct TProj_Unit_Row {
    const char* Id;     // "km", "m", "us-ft" ...
    double Meters;      // metres per unit
    const char* Name;   // "Kilometer", "U.S. Surveyor´s Foot" ...
};
// 22 rows indexed by TPlainUnits; the last (puNull) is empty.
extern const TProj_Unit_Row Proj_Units_Table[22];
// The 21 linear units (the table without puNull).
inline constexpr int Linear_Unit_Count = 21;
inline const TProj_Unit_Row* Linear_Unit_Table = Proj_Units_Table;

// Init references ("+init=file:id") are expanded through this lookup when it is set (the
// coordinate subsystem's init files); without it the reference is handed on as "file:id",
// which PROJ reads for its own authorities (EPSG:26913).
extern std::function<bool(const std::string& reference, std::string& params)> Proj_Init_Lookup;

// Init references expanded, "no_defs" dropped and every '+' removed.
std::string Resolve_Proj_Init(const std::string& PJParams);
// True with "Projection is valid." when PROJ accepts the definition; false with
// "Could not set coordinate projection:" + line break + PROJ's error.
bool Check_Proj_String(const std::string& PJParams, std::string& Message, bool& IsLatLong);
// Both definitions valid and describing the same coordinate reference system.
bool Proj_Strings_Equivalent(const std::string& PJParams1, const std::string& PJParams2);
// A readable description: the first line names the projection, later lines zone, ellipsoid,
// datum and unit; with Verbose the unit line reads "Units: <name>".
void Describe_Proj_String(const std::string& PJParams, std::vector<std::string>& Lines, bool Verbose);
// The horizontal unit of a definition: false with the PROJ message when it cannot be read.
// A geographic definition gives "dd" and puNull.
bool Get_Proj_Units(const std::string& PJParams, std::string& Msg, std::string& Units, TPlainUnits& PU);
// True for metres, false for international or US feet; any other unit raises EProjError
// "The horizontal units are "<name>", Vantrel is expecting international feet or meters.".
bool Proj_Units_Are_Meters(const std::string& PJParams);
// "meters", "feet" or "US-feet"; other units raise as above.
std::string Proj_Horizontal_Unit_Text(const std::string& PJParams);
// True when the definition is geographic (longitude/latitude).
bool Proj_Is_Lat_Long(const std::string& PJParams);

// A transform built from PROJ text (the coordinate subsystem derives its kinds from it).
class TTransform {
public:
    virtual ~TTransform() = default;
    // The definition resolved by Resolve_Proj_Init.
    virtual std::string GetParamStr() const;
    // Stores the text unchanged.
    virtual void SetParamStr(const std::string& text) { fParamStr = text; }
    // 1 for metres, 0 for international or US feet; raises EProjError for other units.
    virtual int GetUnits() const;
    // 0 feet, 1 metres; any other value raises EProjError "Invalid unit (<n>)".
    virtual void SetUnits(int code);
    // A number (user's format) sets to_meter; "meters" removes the unit; a PROJ unit
    // identifier sets units; anything else raises EProjError.
    void SetUnits(const std::string& value);
    // One readable line about the system (the coordinate subsystem's kinds say more).
    virtual std::string GetDescription() const;
    // Takes the system's settings from a coordinate-system record (here: its PROJ text).
    virtual void Update(const TUnitz& Unitz) { fParamStr = Unitz.PJ_Params; }
    // The hooks every point passes: the input hook turns the caller's coordinates into what
    // PROJ expects (and may rescale Point in place), the output hook turns PROJ's result into
    // the caller's coordinates. Identities here.
    virtual xy_type GetXYValue(xy_type& Point) { return Point; }
    virtual xy_type SetXYValue(const xy_type& Point) { return Point; }

    std::string fParamStr;
    bool IsLatLong = false;
};

// The defaults of new land-survey locations (the coordinate defaults dialog changes them):
// principal meridian 6, range (negative west), township (negative south) and section 0.
extern int Default_PLS_Meridian;
extern double Default_PLS_Range;
extern double Default_PLS_Township;
extern int Default_PLS_Section;

// Default number of decimals shown for values in a unit (project settings for feet, metres,
// degrees and XY; the units table otherwise).
extern int Decimals_Feet;
extern int Decimals_Meters;
extern int Decimals_Degrees;
extern int Decimals_General;
extern int Decimals_XY;
extern int Decimals_Z;
int Default_Decimals_For_Units(TVN_Units Code);

// The datum names come from the datum file of the coordinate subsystem through this lookup
// (index -> name, empty when unknown); without it no datum has a name.
extern std::function<std::string(int index)> Datum_Name_Lookup;
// "not set" for -2; WithPrefix puts "Datum = " in front.
std::string Datum_Index_Caption(int Index, bool WithPrefix);
// "Zone = Colorado Central (502)" / "Colorado Central"; unknown: "Select SPC Zone" / "SPC Zone".
std::string SPC_Zone_Caption(int Zone, bool WithPrefix);
// "Zone = -13 (Southern Hemisphere)" / "-13"; zone 0: "Select UTM Zone" / "UTM Zone".
std::string UTM_Zone_Caption(int Zone, bool WithPrefix);

struct TSPC_Zone_Row {
    int Code;
    const char* Name;
};
// The 126 NAD83 State Plane zones in picker order.
extern const std::vector<TSPC_Zone_Row> SPC_Zones;

// Moves one point from the system of in_def to that of out_def (longitude first for
// geographic systems); false with the PROJ message when either definition or the
// transformation fails.
bool Proj_Transform_Point(const std::string& in_def, const std::string& out_def, double& x, double& y,
                          bool& out_is_latlong, std::string& message);
