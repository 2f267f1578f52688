/*
 * Holds the window-free decisions of the coordinate-system chooser, as functions over a page array
 * and bit masks owned by the caller. Default_Page_Settings builds the array, the Apply functions
 * write mask bits into it and Checked_Pages reads a mask back. Page_VN_Units and XY_Code_Page
 * translate in opposite directions between a page with its settings and an XY code, and both must
 * be given the same DD_Map for a degree format to survive the round trip.
 */
#include "coords/ProjSysRules.h"

#include "core/CoordinateConverter.h"
#include "core/TextHelpers.h"

#include <cstdlib>

TPage_Settings Default_Page_Settings()
{
    TPage_Settings p{};
    for (TPage_Setting& s : p) s = TPage_Setting{};
    p[qcsPLS].Units = Linear_Feet;
    p[qcsSPC].Units = Linear_Feet;
    return p;
}

void Apply_Visible_Pages(TPage_Settings& Pages, TVN_Coord_System_Set Pgs, bool ExcludePJ4)
{
    // Each page is written, so bits missing from the mask hide pages shown before. Mask 20 is 4 +
    // 16 and leaves only Local and SPC visible.
    for (int n = 0; n < Coord_Page_Count; ++n) Pages[n].Visible = (Pgs >> n) & 1u;
    if (ExcludePJ4) Pages[qcsPJ4].Visible = false;
}

void Apply_Checked_Pages(TPage_Settings& Pages, TVN_Coord_System_Set Pgs)
{
    for (int n = 0; n < Coord_Page_Count; ++n) Pages[n].Checked = (Pgs >> n) & 1u;
}

TVN_Coord_System_Set Checked_Pages(const TPage_Settings& Pages)
{
    TVN_Coord_System_Set s = 0;
    // A tick on a hidden page stays in Pages but is not reported; it counts again once the page is
    // offered.
    for (int n = 0; n < Coord_Page_Count; ++n)
        if (Pages[n].Visible && Pages[n].Checked) s |= TVN_Coord_System_Set(1u << n);
    return s;
}

TVN_Units Page_VN_Units(TVN_Coord_System cs, const TPage_Settings& Pages, const std::vector<TVN_Units>& DD_Map)
{
    // Pages is indexed before the switch, so cs must be a real page ordinal (0 to 6) even where
    // the units do not matter.
    const bool metres = Pages[cs].Units == Linear_Meters;
    switch (cs) {
    case qcsDD: {
        const int i = Pages[qcsDD].DD_Index;
        return i >= 0 && i < static_cast<int>(DD_Map.size()) ? DD_Map[static_cast<std::size_t>(i)] : XY_DD;
    }
    case qcsLCS: return metres ? XY_LCS_Meters : XY_LCS_Feet;
    case qcsPLS: return XY_PLS;
    case qcsSPC: return metres ? XY_SPC_Meters : XY_SPC_Feet;
    case qcsUTM: return metres ? XY_UTM_Meters : XY_UTM_Feet;
    case qcsPJ4: return XY_Custom;
    default: return Units_Undefined;
    }
}

void XY_Code_Page(TVN_Units Code, const std::vector<TVN_Units>& DD_Map, TVN_Coord_System& Page,
                  std::uint8_t& Attribute)
{
    Attribute = 0;
    switch (Code) {
    case Units_Undefined: Page = qcsNone; break;
    case XY_DD: case XY_DDM: case XY_DDM_String: case XY_DMS: case XY_DMS_String: case XY_DMS_String2:
        Page = qcsDD;
        // The attribute is the format's position in this particular list, not its code. A format
        // the list lacks keeps attribute 0, which selects the first entry.
        for (std::size_t i = 0; i < DD_Map.size(); ++i)
            if (DD_Map[i] == Code) {
                Attribute = static_cast<std::uint8_t>(i);
                break;
            }
        break;
    case XY_LCS_Feet: Page = qcsLCS; break;
    case XY_LCS_Meters: Page = qcsLCS; Attribute = Attribute_Metres; break;
    case XY_SPC_Feet: Page = qcsSPC; break;
    case XY_SPC_Meters: Page = qcsSPC; Attribute = Attribute_Metres; break;
    case XY_UTM_Feet: Page = qcsUTM; break;
    case XY_PLS: Page = qcsPLS; break;
    case XY_Custom: Page = qcsPJ4; Attribute = Attribute_Metres; break;
    // XY_UTM_Meters has no case of its own and lands here with the codes that belong to no page.
    default: Page = qcsUTM; Attribute = Attribute_Metres; break;
    }
}

int Chooser_Datum(int Value) { return Value >= 0 && Value <= Max_UTM_Datum_Index ? Value : Default_UTM_Datum; }

// Only the range is tested: a number between two existing zones is kept as well.
int Chooser_SPC_Zone(int Value) { return Value >= 101 && Value <= 5401 ? Value : Default_SPC_Zone; }

// The sign marks the hemisphere, so -13 is kept, while 0 and 61 give the default.
int Chooser_UTM_Zone(int Value) { return Value != 0 && std::abs(Value) <= 60 ? Value : Default_UTM_Zone; }

const std::vector<TVN_Units>& All_DD_Formats()
{
    static const std::vector<TVN_Units> all{XY_DD, XY_DDM, XY_DDM_String, XY_DMS, XY_DMS_String, XY_DMS_String2};
    return all;
}

std::string DD_Format_Caption(TVN_Units Code)
{
    switch (Code) {
    case XY_DD: return "Decimal Degrees";
    case XY_DDM: return "Degrees & Decimal Minutes - Separate Columns";
    case XY_DDM_String: return "Degrees & Decimal Minutes - Single-Column";
    case XY_DMS: return "Degrees, Minutes & Seconds - Separate Columns";
    case XY_DMS_String: return "Degrees, Minutes & Seconds - Single-Column/Annotated (\u00b0,\u2019,\u201d)";
    case XY_DMS_String2: return "Degrees, Minutes & Seconds - Single-Column/Annotated (d,',\")";
    default: return Units_Caption(Code);
    }
}

std::string Adjust_DD_Format_Caption(const std::string& Caption, const std::string& Notes)
{
    if (Notes == "-") {
        const std::size_t dash = Caption.find('-');
        if (dash == std::string::npos) return Caption;
        const std::size_t paren = Caption.find('(');
        // The caption is cut at the first '-', and a later parenthesis is put back: "Minutes -
        // Single-Column (d)" becomes "Minutes (d)". A parenthesis before the dash is already in
        // the part kept.
        if (paren == std::string::npos || paren < dash) return Caption.substr(0, dash);
        return Caption.substr(0, dash) + Caption.substr(paren);
    }
    // Plurals survive the replacement: with Notes "Field", "Separate Columns" becomes "Separate
    // Fields".
    if (Notes.size() > 2) return Replace_All(Caption, "Column", Notes);
    return Caption;
}

int Side_Tab_Height(int Parent_Height, int Visible_Tabs)
{
    // With six tabs, a parent of 400 gives 57 and so 42, 308 gives 44 and keeps it, and 200 gives
    // 28, raised to 30. Visible_Tabs must not be -1, which would divide by zero.
    int h = Parent_Height / (Visible_Tabs + 1);
    if (h > 45) h = 42;
    return h > 30 ? h : 30;
}

TVN_Units Units_From_Radio(const std::string& Caption, bool Checked)
{
    if (Find_Text(Caption, "feet") != std::string::npos) return Checked ? Linear_Feet : Linear_Meters;
    if (Find_Text(Caption, "meters") != std::string::npos) return Checked ? Linear_Meters : Linear_Feet;
    return Units_Undefined;
}

int Page_Units_Flag(const TPage_Setting& Setting)
{
    if (Setting.Units == Linear_Feet) return 0;
    if (Setting.Units == Linear_Meters) return 1;
    return -1;
}
