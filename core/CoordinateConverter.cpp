#include "core/CoordinateConverter.h"

#include "core/CoordServices.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// The ellipsoid a UTM definition uses for each datum index 0..57 (none: the datum needs the
// datum definition file of the coordinate subsystem).
const char* const UTM_Datum_Ellipsoids[Max_UTM_Datum_Index + 1] = {
    "airy",    "aust_SA", "bessel",  "bess_nam", "clrk66",  nullptr,   nullptr,    "fschr60", "fschr68",  "GRS67",
    "GRS80",   "helmert", "hough",   "intl",     "krass",   "mod_airy", "evrst48", "fschr60m", "aust_SA", "WGS60",
    "WGS66",   "WGS72",   "WGS84",   "mprts",    "plessis", "evrst48", "evrstSS",  nullptr,   "intl",     "new_intl",
    "SGS85",   nullptr,   "intl",    nullptr,    "evrst56", nullptr,   "evrst48",  "evrstSS", "evrst30",  "evrst69",
    nullptr,   nullptr,   "clrk80",  nullptr,    "clrk80ign", nullptr, nullptr,    "evrst30", nullptr,    nullptr,
    "intl",    "aust_SA", nullptr,   nullptr,    nullptr,   "walbeck", "clrk66",   "GRS80"};

TCoordinateConverter Base_Converter;

} // namespace

const char* UTM_Datum_Ellipsoid(int Index)
{
    return Index >= 0 && Index <= Max_UTM_Datum_Index ? UTM_Datum_Ellipsoids[Index] : nullptr;
}

const char* UTM_Datum_Name(int Index)
{
    switch (Index) {
    case 22: return "WGS84";
    case 56: return "NAD27";
    case 57: return "NAD83";
    default: return nullptr;
    }
}

TCoordinateConverter* Global_Coordinate_Converter = &Base_Converter;

void Set_Global_Coordinate_Converter(TCoordinateConverter* converter)
{
    Global_Coordinate_Converter = converter ? converter : &Base_Converter;
}

bool Shared_Convert(const TUnitz& From, const TUnitz& To, double& X, double& Y, std::string& Message)
{
    TCoordinateConverter& cc = *Global_Coordinate_Converter;
    cc.InDat = From;
    cc.OutDat = To;
    cc.X = X;
    cc.Y = Y;
    try {
        if (!cc.Process(Message)) return false;
    } catch (const std::exception& e) {
        Message = e.what();
        return false;
    }
    X = cc.X;
    Y = cc.Y;
    return true;
}

bool Unitz_To_Proj_Definition(const TUnitz& unitz, std::string& definition, std::string& message)
{
    switch (unitz.XY_Units) {
    case XY_DD: definition = "+proj=longlat +datum=WGS84 +type=crs"; return true;
    case XY_UTM_Feet:
    case XY_UTM_Meters: {
        if (unitz.DatumIdx < 0 || unitz.DatumIdx > Max_UTM_Datum_Index) {
            message = "UTM Datum (Vantrel) must be between 0 and 57 (" + std::to_string(unitz.DatumIdx) + ").";
            return false;
        }
        const char* ellps = UTM_Datum_Ellipsoid(unitz.DatumIdx);
        if (!ellps) {
            message = "The datum " + std::to_string(unitz.DatumIdx) +
                      " is defined in the datum definition file, which is not available.";
            return false;
        }
        if (unitz.UTM_Zone == 0 || std::abs(unitz.UTM_Zone) > 60) {
            message = "Invalid UTM zone (" + std::to_string(unitz.UTM_Zone) + ").";
            return false;
        }
        // The datum indexes of real datums name the datum, so that PROJ shifts between datums;
        // the others are ellipsoids only.
        const char* datum = UTM_Datum_Name(unitz.DatumIdx);
        const std::string figure = datum ? std::string(" +datum=") + datum : std::string(" +ellps=") + ellps;
        definition = "+proj=utm +zone=" + std::to_string(std::abs(unitz.UTM_Zone)) +
                     (unitz.UTM_Zone < 0 ? " +south" : "") + figure +
                     (unitz.XY_Units == XY_UTM_Feet ? " +units=ft" : "") + " +type=crs";
        return true;
    }
    case XY_Custom: definition = unitz.PJ_Params; return true;
    default:
        message = "Coordinates in " + (Units_Caption(unitz.XY_Units).empty() ? Units_Enum_Name(unitz.XY_Units)
                                                                              : Units_Caption(unitz.XY_Units)) +
                  " cannot be converted without the coordinate-system service.";
        return false;
    }
}

bool TCoordinateConverter::Process(std::string& Message)
{
    Message.clear();
    if (InDat == OutDat)
        return true;
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        Message = "X or Y is not a number.";
        return false;
    }
    std::string in_def, out_def;
    if (!Unitz_To_Proj_Definition(InDat, in_def, Message) || !Unitz_To_Proj_Definition(OutDat, out_def, Message))
        return false;
    double x = X, y = Y;
    bool latlong = false;
    if (!Proj_Transform_Point(in_def, out_def, x, y, latlong, Message))
        return false;
    X = x;
    Y = y;
    OutIsLatLong = latlong;
    return true;
}
