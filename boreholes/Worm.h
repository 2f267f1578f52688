#pragma once
// The path of one borehole: its collar (the origin), total depth and orientation survey. With
// no station the path is a vertical line below the collar, with one station at depth 0 a
// straight inclined line, with two or more a list of nodes one depth increment apart made by
// tangent stepping: each node's direction is interpolated between the stations that bracket
// its depth (inverse-square depth weights) and the next node lies one increment along it.
// Angles in degrees: azimuth clockwise from north (0 is +y, 90 is +x), inclination from the
// horizontal, -90 straight down; z is elevation. Paths are usually built around (0, 0, 0) in
// the database's depth unit and then moved and scaled with Convert_Worm.

#include "core/TypeDefs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One path node.
struct TWormRec {
    double x = 0;
    double y = 0;
    double z = 0;
    double Depth = 0;
    double Azimuth = 0;
    double Inclination = 0;
};

// One survey station.
struct TSurveyRec {
    double Depth = 0;
    double Azimuth = 0;
    double Inclination = 0;
};

using TSurvey = std::vector<TSurveyRec>;

enum TOrientationType : std::uint8_t { otVertical, otInclined, otDeviated };

// The kinds of path a builder asks for: the survey as stored, every azimuth replaced by one
// direction (the path unrolled onto one vertical plane), no survey (vertical), or the normal
// path converted to true vertical depth.
enum TWormType : std::uint8_t { wtNormal, wtUnwind, wtVertical, wtVerticalTVD };

class TWorm {
public:
    using TNotifyEvent = std::function<void(TWorm& Sender)>;

    // An empty vertical path at (0, 0, 0) pointing straight down; the increment is at least 1e-7.
    TWorm(double Increment, double TD);

    // Appends a station (stations come in increasing depth) and returns the station count. A
    // first station below depth 0 is preceded by a vertical one at depth 0.
    int Add_Survey_Point(double Depth, double Azimuth, double Inclination);
    // Settles the shape from the stations and builds the nodes of a deviated path; returns the
    // index of the last node, 0 for vertical and inclined paths. Raises "The value of the
    // increment is too small" for a deviated path whose increment counts as zero.
    int BuildWorm();
    // x, y and z of pt: Distance away from aOrigin along its azimuth and inclination.
    static void Polar_To_Cartesian(const TWormRec& aOrigin, double Distance, TWormRec& pt);
    // Appends a ready-made node (the path becomes deviated) and returns its index.
    int Add_Worm_Rec(const TWormRec& Value);

    // The path point at a measured depth; a deviated path is held at its last node below it.
    void Depth_To_XYZ(double depth, TWormRec& wrec) const;
    TWormRec Depth_To_XYZ(double depth) const
    {
        TWormRec r;
        Depth_To_XYZ(depth, r);
        return r;
    }
    double Depth_To_Elevation(double Depth) const;
    // The depth at which the path first reaches the elevation, seen from the collar.
    double Elevation_To_Depth(double elevation) const;

    // A vertical path that keeps the true elevations.
    void Convert_To_TVD();
    // Moves a path built around (0, 0, 0) to the collar Orig and scales it by ZConvert.
    void Convert_Worm(double ZConvert, const xyz_type& Orig, double StickupH);

    void Get_XYZ_Min(xyz_type& p) const;
    void Get_XYZ_Min(TWormRec& p) const;
    void Get_XYZ_Max(xyz_type& p) const;
    void Get_XYZ_Max(TWormRec& p) const;

    // Raise EListError "List index out of bounds (%d)" outside the list.
    TSurveyRec GetSurveyRec(int Index) const;
    TWormRec GetWormRec(int Index) const;
    void SetSurveyRec(int Index, const TSurveyRec& Value);
    void SetWormRec(int Index, const TWormRec& Value);

    // ---- properties ----
    int BhId() const { return fBhId; }
    void SetBhId(int v) { fBhId = v; }
    const std::string& BhName() const { return fBhName; }
    void SetBhName(const std::string& v) { fBhName = v; }
    double Increment() const { return fInc; }
    void SetIncrement(double v) { fInc = v; }
    const TNotifyEvent& OnAdjustAzimuths() const { return fOnAdjustAzimuths; }
    void SetOnAdjustAzimuths(TNotifyEvent e) { fOnAdjustAzimuths = std::move(e); }
    TOrientationType Orientation() const { return fOrientation; }
    void SetOrientation(TOrientationType v) { fOrientation = v; }
    const TWormRec& Origin() const { return fOrigin; }
    void SetOrigin(const TWormRec& v) { fOrigin = v; }
    // Stick-up of the casing above ground: kept for the owner, never used by the path.
    double Stickup() const { return fStickup; }
    void SetStickup(double v) { fStickup = v; }
    int SurveyCount() const { return static_cast<int>(Survey.size()); }
    double TD() const { return fTD; }
    void SetTD(double v) { fTD = v; }
    int WormCount() const { return static_cast<int>(fWorm.size()); }

    // The stations, in increasing depth; the azimuth filter edits them in place.
    TSurvey Survey;

private:
    void Widen(double x, double y, double z);
    void Widen(const TWormRec& r) { Widen(r.x, r.y, r.z); }
    // The direction of a node at its depth, from the stations.
    void Node_Direction(TWormRec& node) const;
    // Index of the last node with depth <= d (-1 when none) and of the first with
    // depth >= d - 1e-7 (WormCount when none).
    int Last_Node_At_Or_Above(double d) const;
    int First_Node_At_Or_Below(double d) const;

    std::vector<TWormRec> fWorm;
    TWormRec fOrigin;
    double fStickup = 0;
    xyz_type fMax{-1e27, -1e27, -1e27};
    xyz_type fMin{1e27, 1e27, 1e27};
    double fTD = 0;
    double fInc = 0;
    std::int32_t fSurveyCnt = 0;
    std::string fBhName;
    std::int32_t fBhId = 0;
    TOrientationType fOrientation = otVertical;
    TNotifyEvent fOnAdjustAzimuths;
};
