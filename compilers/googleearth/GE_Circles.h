#pragma once
// One area feature per datasheet row for Google Earth.
//  - 370 a circle around the row's point (GE, GE_CIRCLES): the radius fixed, from a column in
//    metres or scaled from a value column into RADIUS_MIN .. RADIUS_MAX (RADIUS_MIN for every
//    row when the column is constant); perimeter and fill none, fixed, from a colour column or
//    the spectrum colour of a value column.
//  - 371 a claim by its four corners (GE_CLAIMMAP) and 391 a lease by its land-survey
//    description (GE_LEASE_MAP_ADVANCED), each row in a folder of its own with an optional
//    title placemark at the centre (QMAP GE_TITLES). Rows without a date, or whose date the
//    project's time filter (TIME) rejects, are left out silently; a lease the land base cannot
//    place is left out with a line naming the row.
//  - 407 a country or state outline from the program's resources "COUNTRY_<NAME>" and
//    "US_STATE_<NAME>" (PREDEF_POLY): the row's name upper-cased, ". ", " " and "-" written as
//    "_". A resource is lines of longitude and latitude separated by a tab, read as invariant
//    numbers; a line starting with "-999" closes one part. Parts of fewer than three vertices
//    are dropped; an unknown name is reported and writes nothing for the row.
// Radius and outline schemes outside those listed refuse the run before any row.

#include "compilers/common/KmlWriter.h"

#include <string>
#include <vector>

class TGatorDate;
class TGatorHotlink;
class TGatorInteger;
class TGatorLease;
class TGatorReal;
class TGatorString;
class TGatorXY;

// Command 370: one circle per row.
class TGE_Circles : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY* XY = nullptr;
    TGatorReal* Radius = nullptr;
    std::int32_t Radius_Scheme = 0;
    double Radius_Min = 0, Radius_Max = 0, Radius_Range = 0, Radius_Z_Min = 0, Radius_Z_Range = 0;
    std::int32_t Perimeter_Scheme = 0;
    TGatorInteger* Perimeter_Color = nullptr;
    TGatorReal* Perimeter_Z = nullptr;
    double Perimeter_Z_Min = 0, Perimeter_Z_Range = 0, Perimeter_Thickness = 1;
    std::int32_t Fill_Scheme = 0;
    TGatorInteger* Fill_Color = nullptr;
    TGatorReal* Fill_Z = nullptr;
    double Fill_Z_Min = 0, Fill_Z_Range = 0;
    bool label_include = false;
    TGatorString* label_data = nullptr;
    TColor label_color = 0;
    double label_size = 0;
};

// What claims and leases share: the dated row's folder, title placemark and polygon.
class TGE_Area_Map : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;

    TGatorInteger* Color = nullptr;
    TGatorDate* Date = nullptr;
    TGatorHotlink* Hotlink = nullptr;
    TGatorString* Name = nullptr;
    std::int32_t Opacity = 100;
    bool include_titles = false, include_perimeter = false;
    TColor perimeter_color = 0;

protected:
    // The row has a date that the time filter passes.
    bool Dated_Row_Passes() const;
    // Reads GE_HOTLINK and the four QMAP keys.
    void Define_Appearance();
    void Write_Area(const TParticles& Outline, double Centre_X, double Centre_Y);
};

// Command 371: one claim per row.
class TGE_ClaimMap : public TGE_Area_Map {
public:
    using TGE_Area_Map::TGE_Area_Map;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorXY *XY1 = nullptr, *XY2 = nullptr, *XY3 = nullptr, *XY4 = nullptr;
};

// Command 391: one lease per row.
class TGE_Lease_Map : public TGE_Area_Map {
public:
    using TGE_Area_Map::TGE_Area_Map;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorLease* Lease = nullptr;
};

// Command 407: one country or state outline per row.
class TGE_PreDefPoly : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    double altitude_range = 0;
    TColor polyfill_color = 0xFFFFFF;
    std::string Resource_Prefix;
    TGatorString* Name = nullptr;
    std::int32_t color_scheme = 0;
    TColor fixed_color = 0;
    TGatorInteger* Color = nullptr;
    TGatorReal* Color_Z = nullptr;
    double Color_Z_Min = 0, Color_Z_Range = 0;
    std::int32_t elevation_scheme = 0;
    double fixed_elevation = 0;
    TGatorReal *Elevation = nullptr, *Elevation_Z = nullptr;
    double Elevation_Z_Min = 0, Elevation_Z_Range = 0, min_altitude = 0, max_altitude = 0;
    bool auto_perimeter = false;
    TColor perimeter_color = 0;
    std::int32_t perimeter_width = 1;
    std::int32_t Opacity = 100;
    bool label_include = false;
    TGatorString* label_data = nullptr;
    TColor label_color = 0;
    double label_size = 0;
    bool polyname_prefix = false;
};

// The outline resource's name for a row's name: Prefix + the name upper-cased, with every
// ". ", then " ", then "-" written as "_".
std::string Outline_Resource_Name(const std::string& Prefix, const std::string& Name);

// An outline resource read: its parts (longitude, latitude), each closed by a "-999" line or
// the end of the text, without those of fewer than three vertices; and the mean of every
// vertex read, dropped parts included (the label's place).
struct TOutline {
    std::vector<std::vector<xy_type>> Parts;
    xy_type Centre{};
    int Vertices = 0;
};
TOutline Read_Outline(const std::vector<std::string>& Lines);
