#pragma once
// What the borehole database module needs of the open project: its folder and name, the
// units and coordinate system of the stored data and of the output, the login results, the
// path increment, collar positions in the output system, the limits of the boreholes, the
// azimuth filter of borehole paths and the project's dimension set (its current subsite).
//
// The module talks to the project only through this object. The built-in one keeps the values
// itself and stores units in the project information table as the project object does
// ("DBUnits" and "Units" items, unit codes by their enumeration names); a project object
// with more to do derives from it and is handed to Tdmf::SetProjectLink.

#include "boreholes/Worm.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "database/DimSet.h"

#include <cstdint>
#include <functional>
#include <string>

class TDataSet;
class Tdmf;

class TDmfProjectLink {
public:
    TDmfProjectLink() = default;
    virtual ~TDmfProjectLink() = default;
    TDmfProjectLink(const TDmfProjectLink&) = delete;
    TDmfProjectLink& operator=(const TDmfProjectLink&) = delete;

    // The project folder with a trailing '/' (the open project's settings folder unless set)
    // and the project's name (the folder's last part).
    virtual std::string Folder() const;
    virtual std::string Name() const;
    std::string FolderOverride;

    // ---- units ----
    TVN_Units fZUnits = Units_Undefined;      // depths and elevations as stored
    TVN_Units fXYUnits = Units_Undefined;     // coordinate kind of Easting and Northing
    TVN_Units fOutXYUnits = Units_Undefined;  // coordinate kind of the output
    TUnitz fUnitz;                            // zones, datum, local origin, PROJ text of the stored system

    // Linear_Feet / Linear_Meters by the output kind; the stored Z units for a custom output
    // that agrees with the input; Units_Undefined otherwise.
    virtual TVN_Units OutZUnits() const;
    virtual TUnitz UnitZ() const;
    virtual TUnitz OutUnitZ() const;
    // Store a system (XY kind, origin, datum, zones, PROJ text, Z units) and an output kind.
    virtual void SetProjectFromUnitZ(Tdmf& dm, const TUnitz& Units);
    virtual void SetOutXYUnits(Tdmf& dm, TVN_Units Value);

    // ---- login ----
    std::string UserId;
    std::string Password;             // kept in memory only
    std::uint8_t LoginOverride = 0;   // 1: the user name was changed at login, 2: the password

    // ---- connection ----
    // After a connect: the units from the project information items (defaults written for a
    // database that has none), then the subsite table is opened.
    virtual void LoadUnits(Tdmf& dm);
    // Before a disconnect; units are stored as they are set, so nothing is left to do here.
    virtual void SaveUnits(Tdmf& dm);

    // ---- geometry ----
    // The path increment in output Z units: project setting "WORM" "AUTOMATIC" (default true)
    // gives the Z extent of the dimensions / "AUTOMATIC_PPB" (default 500), else
    // "MANUAL_SPACING" (default 1).
    virtual double Vertical_Resolution() const;
    // The collar of the dataset's current Location row in the output system: X, Y, the ground
    // elevation Z, the total depth and the collar elevation (the elevation when empty), the
    // last three in output Z units. False when the position cannot be converted.
    virtual bool Compute_Collar(const TDataSet& DataSet, double& X, double& Y, double& Z, double& TD, double& CE);
    // The same with longitude and latitude, and Z, TD and CE in metres.
    virtual bool Compute_Collar_DD(const TDataSet& DataSet, double& Lon, double& Lat, double& Z, double& TD, double& CE);
    // The box of the chosen boreholes (collars and paths) in output units; 0..100 on every axis
    // when no borehole contributes; false when the positions could not be made current.
    virtual bool GetProjLimits(Tdmf& dm, xyz_type& aMax, xyz_type& aMin, TIncludeBoreholes AllHoles);
    // The handler of a path's azimuth adjustment.
    virtual void FilterAzimuth(TWorm& Sender);

    // ---- dimensions ----
    TDimSet Dims;

    // The seven coordinate kinds a project may store or output (LCS, SPC, UTM in feet or
    // metres, and custom PROJ systems).
    static bool Is_Projected_Kind(TVN_Units kind);

protected:
    // Z converted from the stored Z units to the output Z units.
    double Compute_Z(double z) const;
};
