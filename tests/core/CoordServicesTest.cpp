#include "core/CoordServices.h"
#include "core/Conversions.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(ProjDefinitions, ResolveDropsNoDefsPlusSignsAndExpandsInit)
{
    EXPECT_EQ(Resolve_Proj_Init("+proj=utm +zone=13 +datum=NAD83 +no_defs"), "proj=utm zone=13 datum=NAD83 ");
    EXPECT_EQ(Resolve_Proj_Init("+init=epsg:26913"), "epsg:26913");
    // Only whole keys count: a title mentioning "init" or "no_defs" is a value, not a key.
    EXPECT_EQ(Resolve_Proj_Init("+proj=longlat +title=initial_no_defs +no_defs"), "proj=longlat title=initial_no_defs ");

    const auto saved = Proj_Init_Lookup;
    Proj_Init_Lookup = [](const std::string& ref, std::string& params) {
        if (ref != "nad83:502")
            return false;
        params = "+proj=lcc +lat_1=39.75 +lat_2=38.45 +datum=NAD83";
        return true;
    };
    EXPECT_EQ(Resolve_Proj_Init("+init=nad83:502 +type=crs"), "proj=lcc lat_1=39.75 lat_2=38.45 datum=NAD83 type=crs");
    EXPECT_EQ(Resolve_Proj_Init("+init=other:1"), "other:1");
    Proj_Init_Lookup = saved;
}

TEST(ProjDefinitions, CheckAndCompare)
{
    std::string msg;
    bool latlong = true;
    EXPECT_TRUE(Check_Proj_String("+proj=utm +zone=13 +ellps=WGS84", msg, latlong));
    EXPECT_EQ(msg, "Projection is valid.");
    EXPECT_FALSE(latlong);
    EXPECT_TRUE(Check_Proj_String("+proj=longlat +datum=WGS84", msg, latlong));
    EXPECT_TRUE(latlong);
    EXPECT_TRUE(Check_Proj_String("EPSG:4326", msg, latlong));
    EXPECT_TRUE(latlong);
    EXPECT_FALSE(Check_Proj_String("+proj=nonsense", msg, latlong));
    EXPECT_EQ(msg.rfind("Could not set coordinate projection:\n", 0), 0u);
    EXPECT_NE(msg.find("nknown projection"), std::string::npos);
    EXPECT_FALSE(Check_Proj_String("", msg, latlong));

    EXPECT_TRUE(Proj_Strings_Equivalent("+proj=utm +zone=13 +datum=WGS84 +units=m", "EPSG:32613"));
    EXPECT_TRUE(Proj_Strings_Equivalent("+proj=utm +zone=13 +datum=NAD83 +no_defs", "proj=utm zone=13 datum=NAD83"));
    EXPECT_FALSE(Proj_Strings_Equivalent("+proj=utm +zone=13 +datum=WGS84", "+proj=utm +zone=14 +datum=WGS84"));
    EXPECT_FALSE(Proj_Strings_Equivalent("+proj=utm +zone=13 +datum=WGS84", "+proj=bogus"));
    EXPECT_FALSE(Proj_Strings_Equivalent("+proj=bogus", "+proj=bogus"));
}

TEST(ProjDefinitions, HorizontalUnits)
{
    struct Case {
        const char* def;
        const char* units;
        TPlainUnits pu;
    } cases[] = {
        {"+proj=utm +zone=13 +ellps=WGS84", "m", puMeter},
        {"+proj=utm +zone=13 +units=us-ft +ellps=WGS84", "us-ft", puUSSurvFoot},
        {"+proj=utm +zone=13 +units=ft", "ft", puIntlFoot},
        {"+proj=utm +zone=13 +to_meter=0.3048", "ft", puIntlFoot},
        {"+proj=longlat +datum=WGS84", "dd", puNull},
        {"EPSG:2232", "us-ft", puUSSurvFoot},  // NAD83 / Colorado Central (ftUS)
        {"+proj=utm +zone=13 +vunits=ft", "m", puMeter},
    };
    for (const auto& c : cases) {
        std::string msg, units;
        TPlainUnits pu = puKilometer;
        ASSERT_TRUE(Get_Proj_Units(c.def, msg, units, pu)) << c.def << msg;
        EXPECT_EQ(units, c.units) << c.def;
        EXPECT_EQ(pu, c.pu) << c.def;
    }
    EXPECT_TRUE(Proj_Units_Are_Meters("+proj=utm +zone=13"));
    EXPECT_FALSE(Proj_Units_Are_Meters("+proj=utm +zone=13 +units=us-ft"));
    EXPECT_EQ(Proj_Horizontal_Unit_Text("+proj=utm +zone=13 +units=us-ft"), "US-feet");
    EXPECT_EQ(Proj_Horizontal_Unit_Text("+proj=utm +zone=13 +units=ft"), "feet");
    EXPECT_EQ(Proj_Horizontal_Unit_Text("EPSG:32613"), "meters");
    try {
        Proj_Units_Are_Meters("+proj=utm +zone=13 +units=km");
        FAIL();
    } catch (const EProjError& e) {
        EXPECT_STREQ(e.what(), "The horizontal units are \"Kilometer\", Vantrel is expecting international feet or meters.");
    }
    EXPECT_THROW(Proj_Horizontal_Unit_Text("+proj=bogus"), EProjError);
    EXPECT_EQ(Linear_Unit_Table[puUSSurvFoot].Meters, 0.304800609601219);
    EXPECT_STREQ(Linear_Unit_Table[puIntlStatuteMile].Id, "mi");
}

TEST(ProjDefinitions, Descriptions)
{
    std::vector<std::string> lines{"old"};
    Describe_Proj_String("+proj=utm +zone=13 +south +datum=NAD83 +units=us-ft", lines, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"Projection: Universal Transverse Mercator (UTM)", "Zone: -13 South",
                                               "Datum: North American Datum 1983", "Units: U.S. Surveyor\u00b4s Foot"}));
    Describe_Proj_String("+proj=utm +zone=13 +south +datum=NAD83 +units=us-ft", lines, false);
    EXPECT_EQ(lines, (std::vector<std::string>{"Proj: utm", "Zone: 13S", "NAD83", "NAD83", "us-ft"}));
    Describe_Proj_String("+proj=tmerc +ellps=bogus +lon_0=3", lines, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"Projection: Transverse Mercator", "Units: Meter"}));
    Describe_Proj_String("EPSG:26913", lines, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"EPSG:26913 - NAD83 / UTM zone 13N"}));
    Describe_Proj_String("+lon_0=3", lines, false);
    EXPECT_EQ(lines, (std::vector<std::string>{"lon_0=3"}));
}

TEST(ProjTransform, UnitsOfATransform)
{
    TTransform t;
    t.SetParamStr("+proj=utm +zone=13 +datum=WGS84 +no_defs");
    EXPECT_EQ(t.GetParamStr(), "proj=utm zone=13 datum=WGS84 ");
    EXPECT_EQ(t.GetUnits(), 1);
    t.SetUnits(0);
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +datum=WGS84 +no_defs +units=ft");
    EXPECT_EQ(t.GetUnits(), 0);
    t.SetUnits(std::string("US-FT"));
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +datum=WGS84 +no_defs +units=us-ft");
    t.SetUnits(std::string("0.3048006"));
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +datum=WGS84 +no_defs +to_meter=0.3048006");
    t.SetUnits(1);
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +datum=WGS84 +no_defs");
    {
        // The factor is written invariant under a locale with a decimal comma, and a typed
        // comma is a decimal comma, never a digit group.
        const TFormatSettings saved = User_Format;
        Set_User_Format(Format_Settings_From_Locale(QLocale(QLocale::German, QLocale::Germany)));
        for (const char* typed : {"0.3048006", "0,3048006", " 3.048006e-1 "}) {
            t.SetUnits(std::string(typed));
            EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +datum=WGS84 +no_defs +to_meter=0.3048006") << typed;
        }
        EXPECT_THROW(t.SetUnits(std::string("1.000,5")), EProjError);
        Set_User_Format(saved);
        t.SetUnits(1);
    }
    try {
        t.SetUnits(std::string("furlong"));
        FAIL();
    } catch (const EProjError& e) {
        EXPECT_STREQ(e.what(), "Invalid unit (furlong)");
    }
    EXPECT_THROW(t.SetUnits(2), EProjError);
    t.SetParamStr("+proj=utm +zone=13 +units=km");
    EXPECT_THROW(t.GetUnits(), EProjError);
}

TEST(Captions, ZonesAndDatums)
{
    EXPECT_EQ(SPC_Zones.size(), 126u);
    EXPECT_EQ(SPC_Zone_Caption(502, false), "Colorado Central");
    EXPECT_EQ(SPC_Zone_Caption(502, true), "Zone = Colorado Central (502)");
    EXPECT_EQ(SPC_Zone_Caption(0, false), "SPC Zone");
    EXPECT_EQ(SPC_Zone_Caption(-1, true), "Select SPC Zone");
    EXPECT_EQ(SPC_Zone_Caption(5401, false), "Guam Island New");
    EXPECT_EQ(UTM_Zone_Caption(-13, false), "-13");
    EXPECT_EQ(UTM_Zone_Caption(-13, true), "Zone = -13 (Southern Hemisphere)");
    EXPECT_EQ(UTM_Zone_Caption(13, true), "Zone = 13 (Northern Hemisphere)");
    EXPECT_EQ(UTM_Zone_Caption(0, true), "Select UTM Zone");
    EXPECT_EQ(UTM_Zone_Caption(0, false), "UTM Zone");
    EXPECT_EQ(Datum_Index_Caption(-2, true), "not set");
    EXPECT_EQ(Datum_Index_Caption(5, true), "Datum = ");
    EXPECT_EQ(Datum_Index_Caption(5, false), "");
}

TEST(Decimals, DefaultDecimalsForUnits)
{
    EXPECT_EQ(Default_Decimals_For_Units(XY_DMS), 6);
    EXPECT_EQ(Default_Decimals_For_Units(XY_PLS), Decimals_XY);
    EXPECT_EQ(Default_Decimals_For_Units(Linear_Feet), 1);
    EXPECT_EQ(Default_Decimals_For_Units(XY_UTM_Meters), 2);
    EXPECT_EQ(Default_Decimals_For_Units(Density_Pounds_Per_Cubic_Foot), 5);
    const int saved = Decimals_Meters;
    Decimals_Meters = 4;
    EXPECT_EQ(Default_Decimals_For_Units(Linear_Meters), 4);
    Decimals_Meters = saved;
}
