#pragma once
// The coordinate converter: one program-wide instance through which single points move from
// the input system InDat to the output system OutDat. The base class converts decimal
// degrees, UTM (the datums WGS 84, NAD83 and NAD27 by name, the others by their ellipsoid)
// and custom PROJ systems over PROJ; the coordinate subsystem installs a converter that adds
// local, State Plane, land-survey and the remaining datum systems.

#include "core/VnUnits.h"

#include <string>

class TCoordinateConverter {
public:
    virtual ~TCoordinateConverter() = default;

    // Converts (X, Y) from InDat to OutDat in place; false with a message for the user (X and
    // Y then keep their input values). Equal systems return true at once.
    virtual bool Process(std::string& Message);

    xy_type XY() const { return {X, Y}; }
    void SetXY(const xy_type& p)
    {
        X = p.X;
        Y = p.Y;
    }

    // The fields keep their values between uses; callers set them before each conversion.
    TUnitz InDat;
    TUnitz OutDat;
    double X = 0;
    double Y = 0;
    bool OutIsLatLong = false;
};

// Never null: the base converter until the coordinate subsystem installs its own.
extern TCoordinateConverter* Global_Coordinate_Converter;
// Installs a converter (which the caller keeps alive); null puts the base converter back.
void Set_Global_Coordinate_Converter(TCoordinateConverter* converter);
// One point through the program-wide converter from one system to another, in place; false
// with the converter's message (also when it throws), the point then unchanged.
bool Shared_Convert(const TUnitz& From, const TUnitz& To, double& X, double& Y, std::string& Message);

// The PROJ definition that the base converter uses for a system; false with the reason when
// it has none.
// UTM datum indexes 0..Max_UTM_Datum_Index: the PROJ ellipsoid of each (null: the datum needs
// the datum definition file of the coordinate subsystem), and the PROJ datum name of the real
// datums among them (null for the ellipsoid-only ones).
constexpr int Max_UTM_Datum_Index = 57;
const char* UTM_Datum_Ellipsoid(int Index);
const char* UTM_Datum_Name(int Index);

bool Unitz_To_Proj_Definition(const TUnitz& unitz, std::string& definition, std::string& message);
