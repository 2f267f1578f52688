#pragma once
// The read-only PROJ name tables: projections, ellipsoids, the classic datums, parameter labels
// and definition types. The units table (TPlainUnits, Proj_Units_Table) is core's. Lookups
// without regard to case return null when nothing matches.

#include "core/CoordServices.h"

#include <cstddef>

struct TProj_Name_Pair {
    const char* Id;
    const char* Description;
};

// Identifier and the first line of PROJ's description of each projection.
inline constexpr std::size_t Proj_Projection_Count = 143;
extern const TProj_Name_Pair Proj_Projections[Proj_Projection_Count];

enum TEllipsoid {
    ellMerit, ellSGS85, ellGRS80, ellIAU76, ellAiry, ellAPL4_9, ellNWL9D, ellModAiry, ellAndrae, ellAustSA,
    ellGRS67, ellBessel, ellBessNam, ellClrk66, ellClrk80, ellClrk80IGN, ellCPM, ellDelmbr, ellEngelis,
    ellEvrst30, ellEvrst48, ellEvrst56, ellEvrst69, ellEvrstSS, ellFschr60, ellFschr60m, ellFschr68,
    ellHelmert, ellHough, ellIntl, ellKrass, ellKaula, ellLerch, ellMprts, ellNewIntl, ellPlessis, ellSEasia,
    ellWalbeck, ellWGS60, ellWGS66, ellWGS72, ellWGS84, ellSphere
};
inline constexpr std::size_t Proj_Ellipsoid_Count = 43;

struct TProj_Ellipsoid_Row {
    const char* Id;       // "WGS84"
    const char* Major;    // "a=6378137.0"
    const char* Second;   // "rf=298.257223563" or "b=..."
    const char* Name;     // "WGS 84"
};
extern const TProj_Ellipsoid_Row Proj_Ellipsoids[Proj_Ellipsoid_Count];

struct TProj_Datum_Row {
    const char* Id;          // "NAD83"
    const char* Definition;  // "towgs84=0,0,0"
    const char* Ellipsoid;   // "GRS80"
    const char* Name;        // "North American Datum 1983"
};
inline constexpr std::size_t Proj_Datum_Count = 10;
extern const TProj_Datum_Row Proj_Datums[Proj_Datum_Count];

// Key and label of the parameters the dialogs name.
inline constexpr std::size_t Proj_Param_Label_Count = 29;
extern const TProj_Name_Pair Proj_Param_Labels[Proj_Param_Label_Count];

// Values of the "type" parameter.
inline constexpr std::size_t Proj_Type_Count = 3;
extern const TProj_Name_Pair Proj_Types[Proj_Type_Count];

const TProj_Name_Pair* Find_Proj_Projection(const std::string& id, bool ignore_case);
const TProj_Ellipsoid_Row* Find_Proj_Ellipsoid(const std::string& id, bool ignore_case);
const TProj_Datum_Row* Find_Proj_Datum(const std::string& id, bool ignore_case);
const TProj_Name_Pair* Find_Proj_Param_Label(const std::string& key);
const TProj_Name_Pair* Find_Proj_Type(const std::string& id);
// The row of a units identifier (without regard to case), or null; puNull's empty row never matches.
const TProj_Unit_Row* Find_Proj_Unit(const std::string& id);
// The TPlainUnits of an identifier compared exactly; puNull when it is none of them.
TPlainUnits Proj_Unit_Of_Id(const std::string& id);
