#pragma once
// The program-wide one-point converter of every coordinate kind: core's TCoordinateConverter
// with the transforms of this subsystem behind Process, and the PLSS side of a conversion (the
// shared land base, the location to place and the location last found). Register_Coordinate_
// Services installs Shared_Converter() as core's Global_Coordinate_Converter, so core's unit
// helpers and this subsystem's transforms work through the same instance.
//
// Main thread only; conversions through the shared instance are strictly sequential.

#include "coords/ConverterLandBase.h"
#include "core/CoordinateConverter.h"

#include <array>
#include <memory>
#include <string>

class TProj4CoordinateConverter;

class TFull_Coordinate_Converter : public TCoordinateConverter {
public:
    TFull_Coordinate_Converter();
    ~TFull_Coordinate_Converter() override;

    // (X, Y) from InDat to OutDat in place: true at once for the same system; otherwise false
    // with the message of any failure, X and Y keeping their input values. Geographic inputs
    // in a degree-text form take their value from X, Y as well.
    bool Process(std::string& cmsg) override;
    // The location of (X, Y) as longitude/latitude into PLS_Out (kept on failure). Opens the
    // land base for the lookup (EPLSSNotFound when it cannot) and lets it go afterwards.
    bool LonLat_To_PLS();
    // The location a PLSS input places next; opens the land base when missing (EPLSSNotFound).
    void SetQuillValues(const TPLSS& Value);
    // From texts: meridian, range, township, section, description. Meridian and section read as
    // integers (0 when not), range and township as numbers in the user's format (-1.7e308 when
    // not, which no land base places).
    void SetQuillValues(const std::array<std::string, 5>& Values);

    // The shared land base (counted through Acquire_Land_Grid), or null.
    std::unique_ptr<TLand_Base> PLS;
    // The location SetQuillValues put in place, and the location the last LonLat_To_PLS found.
    TPLSS PLS_In;
    TPLSS PLS_Out;

private:
    // The converter of the last pair of systems, reused for the next point while both stay
    // the same (land-survey sides are built afresh, as they hold the land base).
    std::unique_ptr<TProj4CoordinateConverter> fLast;
    TUnitz fLastIn, fLastOut;
};

// The one program-wide instance (also reachable as Global_Coordinate_Converter once the
// coordinate services are registered).
TFull_Coordinate_Converter& Shared_Converter();
