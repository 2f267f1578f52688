#pragma once
// Longitudes and latitudes as decimal degrees, degrees and decimal minutes, or degrees,
// minutes and seconds: split into parts, joined from parts and written as one text with
// separator characters and a hemisphere letter. Values are decimal degrees, negative west and
// south. Direction is two hemisphere letters, the one for values of 0 or more first ("EW",
// "NS"); Ann holds the separator characters (two for the minutes form, three for the seconds
// form, each one character, UTF-8 allowed: "°'\"").

#include "core/Conversions.h"
#include "core/TypeDefs.h"

#include <string>

struct TGeoCoord {
    double Value = 0;

    TGeoCoord() = default;
    explicit TGeoCoord(double AValue) : Value(AValue) {}
    // Value of a degree text (plain decimals or degrees, minutes and seconds with markers) read
    // with the given number format; a malformed number raises EConvertError.
    static TGeoCoord Create(const std::string& AValue, const TFormatSettings& Settings);

    // Six decimals, trailing zeros trimmed (one kept), in the given format; without one in the
    // fixed en-US format whatever the user's locale.
    std::string AsString(const TFormatSettings& Settings) const;
    std::string AsString() const;

    // Joining parts; the sign comes from Degrees (0 counts as positive). Returns the new Value.
    double Set_DDM(int Degrees, double Minutes);
    double Set_DMS(int Degrees, int Minutes, double Seconds);
    // Splitting: Degrees carries the sign; minutes and seconds that round to 60 carry over.
    void As_DDM(int& Degrees, double& Minutes) const;
    void As_DMS(int& Degrees, int& Minutes, double& Seconds) const;

    // "105d30.0'W": degrees without sign, minutes with up to 3 decimals in the user's format.
    std::string As_DDM_String(const std::string& Direction, const std::string& Ann) const;
    // "105d30'0.0\"W": seconds with up to 2 decimals in the user's format.
    std::string As_DMS_String(const std::string& Direction, const std::string& Ann) const;
};

struct TGeoCoord2D {
    TGeoCoord Longitude;
    TGeoCoord Latitude;

    TGeoCoord2D() = default;
    TGeoCoord2D(double ALongitude, double ALatitude) : Longitude(ALongitude), Latitude(ALatitude) {}
    // Both texts read in the fixed en-US number format.
    static TGeoCoord2D Create(const std::string& ALongitude, const std::string& ALatitude);
    static TGeoCoord2D Create(const std::string& ALongitude, const std::string& ALatitude,
                              const TFormatSettings& Settings);

    // X longitude, Y latitude.
    xy_type GetAsPoint() const { return {Longitude.Value, Latitude.Value}; }
    void SetAsPoint(const xy_type& Value)
    {
        Longitude.Value = Value.X;
        Latitude.Value = Value.Y;
    }
};

// The same splits and texts as free routines (callers holding a plain double).
void Split_DDM(double Degrees, int& Whole, double& Minutes);
void Split_DMS(double Degrees, int& Whole, int& Minutes, double& Seconds);
std::string Format_DDM(double Degrees, const std::string& Direction, const std::string& Ann);
std::string Format_DMS(double Degrees, const std::string& Direction, const std::string& Ann);
