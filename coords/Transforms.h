#pragma once
// One side of a coordinate conversion: a transform holds the PROJ definition of its system and
// the two hooks every point passes (TTransform, core/CoordServices.h). Projected systems pass
// points unchanged; local coordinates are computed on a sphere around an origin, land-survey
// locations go through the shared land base, and the text forms of longitude/latitude keep
// their values in the transform. TProj4CoordinateConverter::SetUnitz (ConverterTransforms.h)
// makes the right kind from a TUnitz.
//
// UTM datums: the datum index picks a real geodetic datum where PROJ knows one (WGS 84, NAD83,
// NAD27: "+datum=..."), so that PROJ applies its datum transformation; the other entries of the
// datum table are ellipsoids ("+ellps=...") or ellipsoid figures from the VNDatum init file,
// whose datum PROJ cannot know, and are described as such.
//
// Main thread only.

#include "core/CoordServices.h"
#include "core/CoordinateConverter.h"
#include "core/VnUnits.h"

#include <string>

// Geographic longitude/latitude (WGS 84).
class TLonLatTransform : public TTransform {
public:
    TLonLatTransform();
    std::string GetDescription() const override;
    void Update(const TUnitz&) override {}

    // Degrees keeps the sign of Value; minutes are whole; seconds = (3600 |Value|) mod 60.
    static void DegreesToDMS(double Value, int fmt, double& Degrees, double& Minutes, double& Seconds);
    // Sign of Degrees (1 for 0) x (|Degrees| + Minutes / 60 + Seconds / 3600).
    static double DMSToDegrees(double Degrees, double Minutes, double Seconds);
};

// Longitude/latitude held as numbers and read or written as degree texts. The input hook
// gives the held values, the output hook stores the result.
class TLonLatStrTransform : public TLonLatTransform {
public:
    xy_type GetXYValue(xy_type& Point) override;
    xy_type SetXYValue(const xy_type& Point) override;

    // Texts in the invariant number format; reading formats by LonLatFmt (separator characters:
    // fewer than two: decimal degrees, two: degrees and decimal minutes, three: degrees,
    // minutes and seconds).
    std::string Lon() const;
    std::string Lat() const;
    void SetLon(const std::string& Text);
    void SetLat(const std::string& Text);

    double fX = 0;
    double fY = 0;
    std::string LonLatFmt;
};

// A longitude (or latitude) as text: "105.500000W", "40d15'0.00\"N" (user's separators).
std::string Format_LonLat_Text(double Value, bool Longitude, const std::string& LonLatFmt);

// Local coordinates (X east, Y north, metres or international feet) on a sphere of
// 6378137 m around an origin: a local point lies at its compass azimuth and planar distance
// from 0, 0, measured along the great circle from the origin (PROJ's spherical aeqd).
class TLCSTransform : public TLonLatTransform {
public:
    TLCSTransform();
    std::string GetDescription() const override;
    using TTransform::SetUnits;
    int GetUnits() const override { return isFeet ? 0 : 1; }
    // isFeet = (Value = 0); the definition is not touched.
    void SetUnits(int Value) override { isFeet = Value == 0; }
    void Update(const TUnitz& Unitz) override;
    // Local (feet rescaled in place to metres) to longitude/latitude.
    xy_type GetXYValue(xy_type& Point) override;
    // Longitude/latitude to local.
    xy_type SetXYValue(const xy_type& Point) override;

    const xy_type& Origin() const { return fOrigin; }
    void SetOrigin(const xy_type& Value) { fOrigin = Value; }

    xy_type fOrigin{0, 0};
    xy_type zeroOrigin{0, 0};
    bool isFeet = false;
};

// Public Land Survey System locations through the shared land base, on which it holds one
// counted reference for its lifetime (the constructor raises EPLSSNotFound when the land base
// cannot be opened). The input hook places the location put into the shared converter
// beforehand (SetQuillValues); the output hook leaves the location of the point in the
// shared converter's PLS_Out and passes the point on.
class TPLSSTransform : public TLonLatTransform {
public:
    TPLSSTransform();
    ~TPLSSTransform() override;
    TPLSSTransform(const TPLSSTransform&) = delete;
    TPLSSTransform& operator=(const TPLSSTransform&) = delete;
    std::string GetDescription() const override { return "Public Land Survey System"; }
    // Raises EPLSSNotFound when the land base cannot place the location (Get) or finds no
    // section holding the point (Set).
    xy_type GetXYValue(xy_type& Point) override;
    xy_type SetXYValue(const xy_type& Point) override;
};

// NAD83 State Plane through the "nad83" init file ("+init=NAD83:<zone>"). Feet are the foot
// the zone is defined in: US survey feet where PROJ's EPSG catalogue has the zone in US survey
// feet only (Colorado, Texas ...), international feet elsewhere (Arizona, Michigan ...).
class TSPCTransform : public TTransform {
public:
    TSPCTransform();
    std::string GetDescription() const override;
    void Update(const TUnitz& Unitz) override;
    using TTransform::SetUnits;
    // 0: the zone's foot; 1: metres; other values raise as in TTransform.
    void SetUnits(int Value) override;
    // The zone of the init reference (the default zone without one).
    int Zone();
    // A zone of the State Plane table, else EProjError "Invalid SPC Zone (<n>)" (the
    // definition stays; the zone field falls back to the default). A definition in feet takes
    // the foot of the new zone.
    void SetZone(int Value);

    int fZone = 0;
};

// UTM with a datum index of the datum table.
class TUTMTransform : public TTransform {
public:
    TUTMTransform();
    std::string GetDescription() const override;
    void Update(const TUnitz& Unitz) override;
    // The "zone" value (the default zone without one).
    int Zone();
    // |Value|; a negative value also sets "south".
    void SetZone(int Value);
    int Datum() const { return fDatum; }
    // 0..57, else EProjError "UTM Datum (Vantrel) must be between 0 and 57 (<n>)." with the
    // previous datum kept. Equal to the current datum: nothing happens.
    void SetDatum(int Value);

    int fDatum = 0;
    int fZone = 0;

private:
    void Apply_Datum(int Value);
};


// How PROJ moves a geographic datum to WGS 84, for descriptions: empty for WGS 84 itself;
// otherwise a line naming whether the grids of its transformations are installed and, when
// some are not, the accuracy of the transformations PROJ falls back to.
std::string Datum_Shift_Note(const std::string& ResolvedDefinition);
