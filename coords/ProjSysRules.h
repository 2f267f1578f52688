#pragma once
// The rules of the coordinate-system chooser (coords/ui/ProjSysFrame.h) that need no window:
// the state of its seven pages (one per TVN_Coord_System, in ordinal order), the page masks
// that offer and tick them, the XY code each page stands for, the page that shows a code, the
// degree-format captions, the zone and datum repairs of a chosen system and the height of the
// side tabs.
//
// Page masks (TVN_Coord_System_Set): bit n stands for the page of ordinal n: 1 none, 2 Lon/Lat,
// 4 Local, 8 PLSS, 16 SPC, 32 UTM, 64 Other. Attribute bytes (which unit a page shows): bits
// 0-3 the position in the degree-format list, bit 4 (16) metres, 255 only selects the page.

#include "core/VnUnits.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr TVN_Coord_System_Set Pages_Projected = 116;         // Local, SPC, UTM, Other
inline constexpr TVN_Coord_System_Set Pages_Projected_And_DD = 118;  // and Lon/Lat
inline constexpr TVN_Coord_System_Set Pages_All_Defined = 126;       // every page but "Undefined"
inline constexpr std::uint8_t Attribute_Metres = 16;
inline constexpr std::uint8_t Attribute_Select_Only = 255;
inline constexpr int Coord_Page_Count = 7;

struct TPage_Setting {
    bool Visible = true;              // the page is offered
    TVN_Units Units = Linear_Meters;  // Linear_Feet or Linear_Meters
    std::int16_t DD_Index = 0;        // Lon/Lat page: position in the degree-format list
    bool Checked = false;             // ticked in check mode
};
using TPage_Settings = std::array<TPage_Setting, Coord_Page_Count>;

// Every page offered and unticked; feet on the PLSS and SPC pages, metres on the others.
TPage_Settings Default_Page_Settings();
// Visible = bit n of Pgs, the "Other" page never with ExcludePJ4.
void Apply_Visible_Pages(TPage_Settings& Pages, TVN_Coord_System_Set Pgs, bool ExcludePJ4);
void Apply_Checked_Pages(TPage_Settings& Pages, TVN_Coord_System_Set Pgs);
// The pages both offered and ticked.
TVN_Coord_System_Set Checked_Pages(const TPage_Settings& Pages);

// The XY code of a page: Lon/Lat the code at its DD_Index (XY_DD past the list's end); Local,
// SPC and UTM the metre or feet code by the page's Units; PLSS, custom, undefined.
TVN_Units Page_VN_Units(TVN_Coord_System cs, const TPage_Settings& Pages, const std::vector<TVN_Units>& DD_Map);
// The page and attribute that show an XY code; a code of no page (Area_Acres ...) gives UTM in
// metres.
void XY_Code_Page(TVN_Units Code, const std::vector<TVN_Units>& DD_Map, TVN_Coord_System& Page,
                  std::uint8_t& Attribute);

// The values a chosen system keeps, else the current defaults: datum 0..57, State Plane zone
// 101..5401, UTM zone 1..60 either sign (negative: southern hemisphere).
int Chooser_Datum(int Value);
int Chooser_SPC_Zone(int Value);
int Chooser_UTM_Zone(int Value);

// The six degree formats (40-45) and their list captions.
const std::vector<TVN_Units>& All_DD_Formats();
std::string DD_Format_Caption(TVN_Units Code);
// Notes "-": from the first '-' up to (not including) the first '(' removed (to the end without
// one); Notes longer than two characters: every "Column" replaced by Notes; else unchanged.
std::string Adjust_DD_Format_Caption(const std::string& Caption, const std::string& Notes);

// The height of each side tab: the parent's height over (visible tabs + 1), 42 when that is
// above 45, at least 30.
int Side_Tab_Height(int Parent_Height, int Visible_Tabs);

// A feet/metres radio: a caption holding "Feet" (any case) gives feet when checked, metres when
// not; one holding "Meters" the reverse; any other Units_Undefined.
TVN_Units Units_From_Radio(const std::string& Caption, bool Checked);
// 0 feet, 1 metres, -1 otherwise (the unit fields of the borehole table).
int Page_Units_Flag(const TPage_Setting& Setting);
inline bool Page_Is_Feet(const TPage_Setting& Setting) { return Setting.Units == Linear_Feet; }
inline bool Page_Is_Meters(const TPage_Setting& Setting) { return Setting.Units == Linear_Meters; }
