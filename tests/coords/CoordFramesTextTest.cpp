// The texts and rules of the coordinate frames without a window: clipboard texts split into a
// coordinate, degree formats shown and read back, the chooser's page rules and captions.

#include "coords/CoordEntryText.h"
#include "coords/ProjSysRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first part normally goes to longitude and the second to latitude. A W or E in the second
// part exchanges them, as in "39 45 N", TAB, "105 15 W", where the second part becomes the
// longitude.
TEST(CoordPaste, LonLatTextsSplitIntoTwoEdits)
{
    struct Case {
        const char* text;
        // Exchanges the two parts for a text without hemisphere letters: "-105.25 39.75" then
        // gives longitude 39.75 and latitude -105.25.
        bool ctrl;
        bool split;
        const char* lon;
        const char* lat;
    };
    const Case cases[] = {
        {"-105.25 39.75", false, true, "-105.25", "39.75"},
        {"-105.25 39.75", true, true, "39.75", "-105.25"},
        {"-105.25\t39.75", false, true, "-105.25", "39.75"},
        // TAB wins over blanks: the blanks stay inside their parts.
        {"39 45 N\t105 15 W", false, true, "105 15 W", "39 45 N"},
        // Six parts: the first, and the other five joined without blanks.
        {"-105 15 0 39 45 0", false, true, "-105", "15039450"},
        // Four parts: 1+2 and 3+4; the second holds a W, so the two are exchanged.
        {"39.75 N 105.25 W", false, true, "105.25W", "39.75N"},
        {"39.75, N, 105.25, W", false, true, "105.25,W", "39.75,N,"},
        // E in the second part also exchanges, in any case.
        {"39.5 105.2e", false, true, "105.2e", "39.5"},
        {"-105.25", false, false, "", ""},
        {"", false, false, "", ""},
    };
    for (const Case& c : cases) {
        const TLonLat_Paste p = Paste_Text(c.text, c.ctrl);
        EXPECT_EQ(p.Split, c.split) << c.text;
        // A text that cannot be split leaves both parts empty, so a lone "-105.25" is not handed
        // over as a longitude.
        EXPECT_EQ(p.Lon, c.lon) << c.text;
        EXPECT_EQ(p.Lat, c.lat) << c.text;
    }
}

// Each side is judged alone: "12 word" gives an easting without a northing, and "word 4400000" the
// reverse. Blanks at the start are not taken as the separator, as the row with 500000 between
// blanks shows.
TEST(CoordPaste, XYTextSplitsAtTheFirstSeparator)
{
    struct Case {
        const char* text;
        bool has_e, has_n;
        // Zero in a row where the matching flag is false has no meaning and is not compared.
        double e, n;
    };
    const Case cases[] = {
        {"12 word", true, false, 12, 0},
        {"500000.5\t4400000.25", true, true, 500000.5, 4400000.25},
        {" 500000 \t 4400000 ", true, true, 500000, 4400000},
        {"word 4400000", false, true, 0, 4400000},
        {"777", true, false, 777, 0},
        {"", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const TXY_Paste p = Split_XY_Paste(c.text);
        EXPECT_EQ(p.Has_Easting, c.has_e) << c.text;
        EXPECT_EQ(p.Has_Northing, c.has_n) << c.text;
        if (c.has_e) EXPECT_DOUBLE_EQ(p.Easting, c.e) << c.text;
        if (c.has_n) EXPECT_DOUBLE_EQ(p.Northing, c.n) << c.text;
    }
}

TEST(CoordDisplay, EveryDegreeFormatReadsBackAsItsValue)
{
    TGeoCoord2D c;
    // Chosen to come out even in each notation: 105.2625 is 105 degrees 15.75 minutes or 105
    // degrees 15 minutes 45 seconds, and 39.755 is 39 degrees 45 minutes 18 seconds.
    c.SetAsPoint({-105.2625, 39.755});
    for (TVN_Units f : All_DD_Formats()) {
        const TLonLat_Display d = Lon_Lat_Display(c, f);
        EXPECT_EQ(d.Format, f);
        double lon = 0, lat = 0;
        // Page tells which fields of the display are filled: one text, degrees with decimal
        // minutes, or degrees with whole minutes and seconds. Reading the fields of another page
        // would not test the format.
        switch (d.Page) {
        case llpText:
            ASSERT_TRUE(Read_Degree_Text(d.Lon.Text, lon)) << d.Lon.Text;
            ASSERT_TRUE(Read_Degree_Text(d.Lat.Text, lat)) << d.Lat.Text;
            break;
        case llpDDM:
            lon = TGeoCoord().Set_DDM(d.Lon.Degrees, d.Lon.Minutes);
            lat = TGeoCoord().Set_DDM(d.Lat.Degrees, d.Lat.Minutes);
            break;
        case llpDMS:
            lon = TGeoCoord().Set_DMS(d.Lon.Degrees, d.Lon.Whole_Minutes, d.Lon.Seconds);
            lat = TGeoCoord().Set_DMS(d.Lat.Degrees, d.Lat.Whole_Minutes, d.Lat.Seconds);
            break;
        }
        // The tolerance of 1e-6 degrees, about a tenth of a metre, leaves room for the rounding of
        // displayed texts.
        EXPECT_NEAR(lon, -105.2625, 1e-6) << f;
        EXPECT_NEAR(lat, 39.755, 1e-6) << f;
    }
    EXPECT_EQ(Lon_Lat_Display(c, XY_DD).Lon.Text, "-105.2625");
    c.SetAsPoint({-105.123456789, 0});
    // Decimal degrees are rounded to six places, so .123456789 becomes .123457, while -105.2625
    // above is shown without trailing zeros.
    EXPECT_EQ(Lon_Lat_Display(c, XY_DD).Lon.Text, "-105.123457");
    c.SetAsPoint({-105.2625, 39.755});
    EXPECT_EQ(Lon_Lat_Display(c, XY_DDM).Page, llpDDM);
    EXPECT_EQ(Lon_Lat_Display(c, XY_DMS).Page, llpDMS);
    const std::string annotated = Lon_Lat_Display(c, XY_DMS_String).Lon.Text;
    EXPECT_NE(annotated.find("\u00b0"), std::string::npos) << annotated;
    EXPECT_NE(annotated.find('W'), std::string::npos) << annotated;
    const std::string plain_marks = Lon_Lat_Display(c, XY_DMS_String2).Lat.Text;
    EXPECT_NE(plain_marks.find('d'), std::string::npos) << plain_marks;
    EXPECT_NE(plain_marks.find('N'), std::string::npos) << plain_marks;

    // A code that is no degree format shows plain numbers and becomes decimal degrees.
    const TLonLat_Display other = Lon_Lat_Display(c, Linear_Feet);
    // The format that comes back differs from the one asked for, so a caller must go on with
    // d.Format and not with its own code.
    EXPECT_EQ(other.Format, XY_DD);
    EXPECT_EQ(other.Page, llpText);
    EXPECT_EQ(other.Lon.Text, "-105.2625");
    EXPECT_EQ(other.Lat.Text, "39.755");

    // A text with two decimal points is refused, and the variable keeps its earlier value.
    double v = 7;
    EXPECT_FALSE(Read_Degree_Text("39.5.1N", v));
    EXPECT_EQ(v, 7);
}

TEST(ProjSysRules, TabHeightFollowsTheParentAndTheVisibleTabs)
{
    struct Case {
        int parent, tabs, height;
    };
    // The rows fit the parent height divided by one more than the number of tabs: 308 / 7 = 44 and
    // 315 / 7 = 45. 322 / 7 = 46 is too high and gives 42, 150 / 7 is too low and gives 30, and no
    // tabs at all also gives 30.
    const Case cases[] = {{308, 6, 44}, {322, 6, 42}, {150, 6, 30}, {315, 6, 45}, {1000, 3, 42}, {0, 0, 30}};
    for (const Case& c : cases) EXPECT_EQ(Side_Tab_Height(c.parent, c.tabs), c.height) << c.parent;
}

TEST(ProjSysRules, DegreeFormatCaptionsFollowTheNotes)
{
    // The blank at the end belongs to the expected caption; trimming it would break the
    // comparison.
    EXPECT_EQ(Adjust_DD_Format_Caption(DD_Format_Caption(XY_DDM), "-"), "Degrees & Decimal Minutes ");
    EXPECT_EQ(Adjust_DD_Format_Caption(DD_Format_Caption(XY_DMS_String), "-"),
              "Degrees, Minutes & Seconds (\u00b0,\u2019,\u201d)");
    EXPECT_EQ(Adjust_DD_Format_Caption(DD_Format_Caption(XY_DD), "-"), "Decimal Degrees");
    EXPECT_EQ(Adjust_DD_Format_Caption(DD_Format_Caption(XY_DDM_String), "Edit"),
              "Degrees & Decimal Minutes - Single-Edit");
    // A note that does not apply leaves the caption as it was.
    EXPECT_EQ(Adjust_DD_Format_Caption(DD_Format_Caption(XY_DMS), "ab"), DD_Format_Caption(XY_DMS));
}

TEST(ProjSysRules, CodesPagesAndMasks)
{
    const std::vector<TVN_Units>& dd = All_DD_Formats();
    struct Case {
        TVN_Units code;
        TVN_Coord_System page;
        // For degree formats this is the position in the list, so XY_DMS gives 3. For State Plane,
        // UTM and local systems it tells the unit: 16 for metres, 0 for feet. An area unit is no
        // coordinate system and ends up as UTM in metres.
        int attribute;
    };
    const Case cases[] = {
        {Units_Undefined, qcsNone, 0}, {XY_DMS, qcsDD, 3},          {XY_LCS_Feet, qcsLCS, 0},
        {XY_LCS_Meters, qcsLCS, 16},   {XY_SPC_Meters, qcsSPC, 16}, {XY_UTM_Feet, qcsUTM, 0},
        {XY_UTM_Meters, qcsUTM, 16},   {Area_Acres, qcsUTM, 16},    {XY_PLS, qcsPLS, 0},
        {XY_Custom, qcsPJ4, 16},
    };
    for (const Case& c : cases) {
        TVN_Coord_System page = qcsNone;
        // 99 occurs in no row, so an attribute of 0 must have been written by the call.
        std::uint8_t attribute = 99;
        XY_Code_Page(c.code, dd, page, attribute);
        EXPECT_EQ(page, c.page) << c.code;
        EXPECT_EQ(attribute, c.attribute) << c.code;
    }
    // A degree format missing from the list takes position 0.
    TVN_Coord_System page = qcsNone;
    std::uint8_t attribute = 99;
    XY_Code_Page(XY_DMS, {XY_DD, XY_DDM}, page, attribute);
    EXPECT_EQ(attribute, 0);

    TPage_Settings p = Default_Page_Settings();
    EXPECT_EQ(Page_VN_Units(qcsSPC, p, dd), XY_SPC_Feet);
    EXPECT_EQ(Page_VN_Units(qcsUTM, p, dd), XY_UTM_Meters);
    // With an empty list there is no format to pick by position, and decimal degrees are used.
    EXPECT_EQ(Page_VN_Units(qcsDD, p, {}), XY_DD);
    Apply_Visible_Pages(p, Pages_All_Defined, true);
    Apply_Checked_Pages(p, 0x7f);
    // The mask 0x7f asks for bits 0 to 6, yet bit 64 must not come back as checked even though all
    // defined pages were made visible.
    EXPECT_EQ(Checked_Pages(p), Pages_All_Defined & ~64);
    // With false as the second argument even "Feet" gives metres. With true the caption decides,
    // regardless of case, and an unknown caption gives the undefined code.
    EXPECT_EQ(Units_From_Radio("Feet", false), Linear_Meters);
    EXPECT_EQ(Units_From_Radio("METERS", true), Linear_Meters);
    EXPECT_EQ(Units_From_Radio("Yards", true), Units_Undefined);
}
