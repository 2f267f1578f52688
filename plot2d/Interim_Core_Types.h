#pragma once
// Core records and helpers that the diagram file layer needs before core offers them: the
// pattern-legend and text-table lists, the coordinate converter interface, unit codes with the
// coordinate-system record, UTF-16 conversion and three plane-geometry tests.
//
// They live in their own namespace so that they never collide with core's own definitions at
// link time; the using-declarations below give them their ordinary names. When core provides a
// record of the same name, delete it here and include core's header instead: any file that sees
// both gets a compile error rather than a silent mix.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plot2d_interim {

// ---- legend lists ----

struct TLegendItem {
    Pattern_Rec Pattern{};
    std::string Caption;

    TLegendItem() = default;
    TLegendItem(TColor bg, TColor fg, std::int32_t Index, double Size, std::int32_t Thickness,
                std::string aCaption);
};

// Ordered list of legend entries; owns them.
class TUniPatLegend {
public:
    void AddItem(TColor Background, TColor Foreground, std::int32_t Pattern, double Size, std::int32_t Thickness,
                 const std::string& Caption);
    // Appends a copy; the caller keeps Item.
    void AddItem(const TLegendItem& Item);
    TLegendItem& GetItem(int Index);
    const TLegendItem& GetItem(int Index) const;
    // Removes the entry and hands it to the caller.
    std::unique_ptr<TLegendItem> Extract(int Index);
    void Clear() { fItems.clear(); }
    int Count() const { return static_cast<int>(fItems.size()); }

private:
    std::vector<std::unique_ptr<TLegendItem>> fItems;
};

struct UNI_Text_Table_Item_Type {
    std::string Left_Text;
    std::string Right_Text;
};

// Two-column text rows kept as consecutive pairs of strings: row n at 2n (left) and 2n + 1.
class TUNITextTableList {
public:
    void Add(const std::string& Left_Text, const std::string& Right_Text);
    UNI_Text_Table_Item_Type Load(int Rec_Num) const;
    int Population() const { return static_cast<int>(Strings.size() / 2); }
    void Clear() { Strings.clear(); }

    std::vector<std::string> Strings;
};

// ---- coordinate conversion ----

// Transforms coordinates in place without the caller knowing which transformation it uses.
class TGConvert {
public:
    virtual ~TGConvert() = default;
    virtual bool ConvertXYArray(TXYArray& xy) = 0;
};

// ---- units ----

enum TVN_Units : std::uint8_t {
    Units_Undefined, Area_Acres, Area_Hectares, Area_Square_Feet, Area_Square_Kilometers, Area_Square_Meters,
    Area_Square_Miles, Area_Square_Yards, Density_Grams_Per_Cubic_Centimeter, Density_Kilograms_Per_Cubic_Meter,
    Density_Long_Tons_Per_Cubic_Yard, Density_Pounds_Per_Cubic_Foot, Density_Pounds_Per_Cubic_Yard,
    Density_Short_Tons_Per_Cubic_Yard, Density_Tonnes_Per_Cubic_Foot, Density_Tonnes_Per_Cubic_Meter,
    Linear_Centimeters, Linear_Degrees, Linear_Feet, Linear_US_Feet, Linear_Inches, Linear_Kilometers,
    Linear_Meters, Linear_Miles, Linear_Yards, Mass_Kilograms, Mass_Long_Tons, Mass_Pounds, Mass_Short_Tons,
    Mass_Tonnes, Transmissivity_Gallons_Per_Day_Per_Foot, Transmissivity_Square_Meters_Per_Day, Volume_Acre_Feet,
    Volume_Cubic_Feet, Volume_Cubic_Kilometers, Volume_Cubic_Meters, Volume_Cubic_Miles, Volume_Cubic_Yards,
    Volume_Gallons, Volume_Liters, XY_DD, XY_DDM, XY_DDM_String, XY_DMS, XY_DMS_String, XY_DMS_String2,
    XY_LCS_Feet, XY_LCS_Meters, XY_SPC_Feet, XY_SPC_Meters, XY_UTM_Feet, XY_UTM_Meters, XY_PLS, XY_Custom
};
inline constexpr int Units_Code_Count = 54;

// "Linear_Feet" for Linear_Feet; "" for a code outside the enumeration.
std::string Units_Enum_Name(TVN_Units code);
// The first code whose enumeration name or caption equals the text ignoring case;
// Units_Undefined for blank or unknown text.
TVN_Units Units_From_Text(const std::string& text);

// Coordinate system and units of a data set.
struct TUnitz {
    TVN_Units XY_Units = Units_Undefined;
    TVN_Units Z_Units = Units_Undefined;
    double LCS_Lon = 0;
    double LCS_Lat = 0;
    std::int32_t SPC_Zone = 0;
    std::int32_t DatumIdx = 0;
    std::int32_t UTM_Zone = 0;
    std::string PJ_Params;
};
bool operator==(const TUnitz& a, const TUnitz& b);

// ---- text ----

// Invalid UTF-8 becomes U+FFFD.
std::u16string Utf8_To_Utf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16_To_Utf8(std::u16string_view text);

// ---- plane geometry ----

// Even-odd crossing test with the half-open rule; fewer than 3 vertices give false.
bool Point_In_Polygon(const xy_type& p, const TXYArray& vertices, int n);
// Strictly inside: a point on an edge or a vertex is outside.
bool Point_In_Triangle(const xy_type& p1, const xy_type& p2, const xy_type& p3, const xy_type& p);
// Crossing point of two segments, end points included; false for parallel segments (the
// parallel test is relative to the segment lengths, so short segments still meet).
bool Segment_Intersection(const xy_type& p1, const xy_type& p2, const xy_type& q1, const xy_type& q2, double& x,
                          double& y);

}  // namespace plot2d_interim

using plot2d_interim::Point_In_Polygon;
using plot2d_interim::Point_In_Triangle;
using plot2d_interim::Segment_Intersection;
using plot2d_interim::TGConvert;
using plot2d_interim::TLegendItem;
using plot2d_interim::TUniPatLegend;
using plot2d_interim::TUNITextTableList;
using plot2d_interim::TUnitz;
using plot2d_interim::TVN_Units;
using plot2d_interim::UNI_Text_Table_Item_Type;
using plot2d_interim::Units_Code_Count;
using plot2d_interim::Units_Enum_Name;
using plot2d_interim::Units_From_Text;
using plot2d_interim::Utf16_To_Utf8;
using plot2d_interim::Utf8_To_Utf16;
using enum plot2d_interim::TVN_Units;
