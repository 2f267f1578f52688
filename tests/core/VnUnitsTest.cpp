/*
 * Checks the table of units, the conversion factors, the equality rules for coordinate systems and
 * the conversions that go through one global coordinate converter. That converter keeps its input
 * and output systems between calls, so the order of calls in the global test matters. A fixture
 * replaces the error display and the number format with known ones and restores them afterwards,
 * together with the datum lookup. Outputs are preset to odd values such as 42 or 7, because a
 * failed conversion must leave them untouched.
 */
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/CoordinateConverter.h"
#include "core/VnUnits.h"
#include "platform/Exceptions.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

TEST(UnitsTable, CaptionsNamesAndDecimals)
{
    EXPECT_EQ(Units_Caption(Area_Square_Feet), "Square Feet");
    EXPECT_EQ(Units_Decimals(Area_Square_Feet), 1);
    EXPECT_EQ(Units_Caption(Linear_US_Feet), "U.S. Surveyor\u00b4s Feet");
    EXPECT_EQ(Units_Caption(XY_DMS_String), "");
    EXPECT_EQ(Units_Caption(XY_Custom), "Custom CRS");
    EXPECT_EQ(Units_Enum_Name(Volume_Liters), "Volume_Liters");
    // The numeric positions are pinned, so a new enumerator placed before either of these shows up
    // here.
    EXPECT_EQ(static_cast<int>(XY_Custom), 53);
    EXPECT_EQ(static_cast<int>(Linear_Meters), 22);

    // This lookup takes the enumerator name or the caption in any letter case; Units_From_Caption
    // below refuses the enumerator name.
    EXPECT_EQ(Units_From_Text("LINEAR_METERS"), Linear_Meters);
    EXPECT_EQ(Units_From_Text("meters"), Linear_Meters);
    EXPECT_EQ(Units_From_Text("   "), Units_Undefined);
    EXPECT_EQ(Units_From_Text(" meters"), Units_Undefined);  // only the emptiness test trims
    EXPECT_EQ(Units_From_Text("u.s. surveyor\u00b4s feet"), Linear_US_Feet);
    EXPECT_EQ(Units_From_Caption("Feet"), Linear_Feet);
    EXPECT_EQ(Units_From_Caption("Linear_Feet"), Units_Undefined);
    // "Feet" is a caption, but its unit lies outside the coordinate kinds, so the search within
    // the set finds nothing.
    EXPECT_EQ(Units_From_Caption_In_Set(Units_Range(XY_DD, XY_Custom), "Feet"), Units_Undefined);
    EXPECT_EQ(Units_From_Caption_In_Set(Units_Range(XY_DD, XY_Custom), "utm meters"), XY_UTM_Meters);

    // The old entry must be gone afterwards: the call replaces the list instead of appending to
    // it.
    std::vector<std::string> list{"old"};
    List_Units_Captions(Units_Bit(Mass_Tonnes) | Units_Bit(Mass_Kilograms), list);
    EXPECT_EQ(list, (std::vector<std::string>{"Kilograms", "Tonnes"}));
}

TEST(UnitsTable, CoordinateFamilies)
{
    // The family does not depend on feet or meters, nor on how degrees are written; a plain length
    // unit belongs to none.
    EXPECT_EQ(Coord_System_Of(XY_DMS_String2), qcsDD);
    EXPECT_EQ(Coord_System_Of(XY_LCS_Meters), qcsLCS);
    EXPECT_EQ(Coord_System_Of(XY_SPC_Feet), qcsSPC);
    EXPECT_EQ(Coord_System_Of(XY_UTM_Meters), qcsUTM);
    EXPECT_EQ(Coord_System_Of(XY_PLS), qcsPLS);
    EXPECT_EQ(Coord_System_Of(XY_Custom), qcsPJ4);
    EXPECT_EQ(Coord_System_Of(Linear_Feet), qcsNone);
    EXPECT_EQ(Coord_System_Title(qcsUTM), "Universal Transverse Mercator");
}

TEST(ConvertUnits, FactorsOfEachFamily)
{
    struct Case {
        TVN_Units from, to;
        double value, expected, tolerance;
    } cases[] = {
        {Linear_Feet, Linear_Meters, 10, 3.048, 1e-12},
        {Linear_Meters, Linear_US_Feet, 1, 1 / 0.304800609601219, 1e-12},
        {Linear_US_Feet, Linear_Feet, 1, 0.304800609601219 / 0.3048, 1e-12},
        {Linear_Inches, Linear_Miles, 10, 10.0 / 63360, 1e-15},
        {Linear_Degrees, Linear_Meters, 1, 111133.333333333, 1e-6},
        {Linear_Feet, Linear_Yards, 3, 1, 1e-12},
        {Area_Square_Meters, Area_Acres, 4046.8564224, 1, 1e-6},
        {Area_Square_Feet, Area_Square_Meters, 100, 9.290304, 1e-12},
        {Density_Pounds_Per_Cubic_Foot, Density_Kilograms_Per_Cubic_Meter, 1, 16.0184634, 1e-12},
        {Mass_Kilograms, Mass_Pounds, 1, 2.20462262, 1e-12},
        {Transmissivity_Square_Meters_Per_Day, Transmissivity_Gallons_Per_Day_Per_Foot, 1, 80.412742525, 1e-9},
        {Volume_Cubic_Meters, Volume_Liters, 2, 2000, 1e-9},
        {Volume_Gallons, Volume_Cubic_Yards, 201.974026, 1, 1e-12},
        {XY_UTM_Meters, XY_UTM_Meters, 123.5, 123.5, 0},
        {Units_Undefined, Units_Undefined, 7, 7, 0},
    };
    for (const auto& c : cases) {
        // Preset to a value no row expects, so an unwritten result fails. Equal units pass the
        // value through with tolerance 0, even Units_Undefined.
        double r = -1;
        EXPECT_TRUE(Convert_Units(c.value, c.from, c.to, r)) << Units_Enum_Name(c.from);
        EXPECT_NEAR(r, c.expected, c.tolerance) << Units_Enum_Name(c.from) << " -> " << Units_Enum_Name(c.to);
    }
    EXPECT_NEAR(Convert_Units_Value(1000, Linear_Meters, Linear_Kilometers), 1, 1e-12);
}

TEST(ConvertUnits, UnsupportedPairsRaiseWithCaptions)
{
    // Support is one-way for some pairs: square meters convert to acres and kilograms to pounds in
    // the test above, but the reverse raises. Do not assume that a supported pair can be turned
    // round.
    struct Case {
        TVN_Units from, to;
        const char* msg;
    } cases[] = {
        {Area_Acres, Area_Square_Meters, "Unable to convert Acres to Square Meters."},
        {Density_Kilograms_Per_Cubic_Meter, Density_Grams_Per_Cubic_Centimeter,
         "Unable to convert Kilograms Per Cubic Meter to Grams Per Cubic Centimeter."},
        {Linear_Miles, Linear_US_Feet, "Unable to convert Miles to U.S. Surveyor\u00b4s Feet."},
        {Linear_Feet, Area_Square_Feet, "Unable to convert Feet to Square Feet."},
        {XY_UTM_Meters, XY_UTM_Feet, "Unable to convert UTM Meters to UTM Feet."},
        {Mass_Pounds, Mass_Kilograms, "Unable to convert Pounds to Kilograms."},
    };
    for (const auto& c : cases) {
        double r = 42;
        try {
            Convert_Units(1, c.from, c.to, r);
            ADD_FAILURE() << c.msg;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.msg);
        }
        EXPECT_EQ(r, 42);
    }
}

TEST(UTMZone, FromLongitudeAndLatitude)
{
    // Zones are 6 degrees wide, counted from -180: (-105 + 180) / 6 = 12.5, hence zone 13. A
    // southern latitude makes the zone negative. Longitudes wrap, so 180 falls in zone 1 and 255
    // is the same as -105.
    EXPECT_EQ(UTM_Zone_From_LonLat(-105, 40), 13);
    EXPECT_EQ(UTM_Zone_From_LonLat(-105, -40), -13);
    EXPECT_EQ(UTM_Zone_From_LonLat(180, 0), 1);
    EXPECT_EQ(UTM_Zone_From_LonLat(179.9, 10), 60);
    EXPECT_EQ(UTM_Zone_From_LonLat(-180, 10), 1);
    EXPECT_EQ(UTM_Zone_From_LonLat(255, 10), 13);
}

namespace {
// Starts from the defaults and changes just the two units, so tests that leave the zone, datum or
// projection alone depend on what SetToDefaults chose.
TUnitz Unitz(TVN_Units xy, TVN_Units z = Units_Undefined)
{
    TUnitz u;
    u.SetToDefaults();
    u.XY_Units = xy;
    u.Z_Units = z;
    return u;
}
} // namespace

TEST(UnitzEquality, SameSystemRules)
{
    // DD and DMS are one system, and an undefined Z unit matches feet; two defined but different Z
    // units do not match.
    EXPECT_EQ(Unitz(XY_DD, Linear_Feet), Unitz(XY_DMS));
    EXPECT_NE(Unitz(XY_DD, Linear_Feet), Unitz(XY_DD, Linear_Meters));
    // Equality is not reflexive: these two kinds differ even from an identical copy, so it cannot
    // serve to show that a value is unchanged.
    EXPECT_NE(Unitz(XY_PLS), Unitz(XY_PLS));
    EXPECT_NE(Unitz(Units_Undefined), Unitz(Units_Undefined));
    EXPECT_NE(Unitz(XY_UTM_Meters), Unitz(XY_UTM_Feet));

    TUnitz a = Unitz(XY_LCS_Feet), b = Unitz(XY_LCS_Feet);
    a.SetLCSOrigin({-105, 40});
    // The origin is compared with a tolerance: 5e-8 degrees apart is still equal, one degree is
    // not.
    b.SetLCSOrigin({-105.00000005, 40});
    EXPECT_EQ(a, b);
    b.LCS_Lat = 41;
    EXPECT_NE(a, b);

    a = Unitz(XY_UTM_Meters);
    b = a;
    EXPECT_EQ(a, b);
    b.DatumIdx = 10;
    EXPECT_NE(a, b);
    b = a;
    b.UTM_Zone = -13;
    EXPECT_NE(a, b);

    a = Unitz(XY_SPC_Feet);
    b = a;
    b.SPC_Zone = 503;
    EXPECT_NE(a, b);

    a = Unitz(XY_Custom);
    b = a;
    // Custom definitions are compared by meaning, not by text: EPSG:32613 is the same UTM zone 13
    // north on WGS 84, while EPSG:32614 is zone 14. A definition that cannot be parsed makes the
    // two unequal.
    a.PJ_Params = "+proj=utm +zone=13 +datum=WGS84";
    b.PJ_Params = "EPSG:32613";
    EXPECT_EQ(a, b);
    b.PJ_Params = "EPSG:32614";
    EXPECT_NE(a, b);
    b.PJ_Params = "+proj=nonsense";
    EXPECT_NE(a, b);
}

namespace {
// Captures the messages meant for the error dialog.
class UnitsErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Show_Units_Error;
        // The handler captures this fixture, so TearDown must put the old one back before the
        // fixture is destroyed.
        Show_Units_Error = [this](const std::string& m) { messages.push_back(m); };
        saved_format_ = User_Format;
        // A fixed US format keeps expected texts such as 1,234.57 independent of the machine's
        // locale.
        Set_User_Format(Format_Settings_From_Locale(QLocale(QLocale::English, QLocale::UnitedStates)));
        saved_datums_ = Datum_Name_Lookup;
    }
    void TearDown() override
    {
        Show_Units_Error = saved_;
        Set_User_Format(saved_format_);
        Datum_Name_Lookup = saved_datums_;
        // A converter installed by a test can be a local object that is gone by now, so the global
        // must not keep pointing at it.
        Set_Global_Coordinate_Converter(nullptr);
    }
    std::vector<std::string> messages;

private:
    std::function<void(const std::string&)> saved_;
    TFormatSettings saved_format_;
    std::function<std::string(int)> saved_datums_;
};
} // namespace

TEST_F(UnitsErrors, DescriptionsOfEachFamily)
{
    // Undefined units are still described, as feet in both directions, and the system name stays
    // empty.
    EXPECT_EQ(Unitz(Units_Undefined).Description(),
              " The Coordinate System: \n  - .\n Units: horizontal - Feet; vertical - Feet.");
    EXPECT_EQ(Unitz(XY_DMS, Linear_Meters).Description(),
              " The Coordinate System: \n  - Lat/Long (Geographic).\n Units: horizontal - Feet; vertical - Meters.");
    EXPECT_EQ(Unitz(XY_DD).Description(),
              " The Coordinate System: \n  - Lat/Long (Geographic).\n Units: horizontal - Decimal Degrees; vertical - "
              "Feet.");

    TUnitz lcs = Unitz(XY_LCS_Meters, Linear_Meters);
    lcs.SetLCSOrigin({-105.25, 40.5});
    EXPECT_EQ(lcs.Description(), " The Coordinate System: \n  - Local Coordinate System (LCS).\n  - LCS Origin: "
                                 "(-105.25, 40.5)\n Units: horizontal - Meters; vertical - Meters.");

    EXPECT_EQ(Unitz(XY_SPC_Feet, Linear_Feet).Description(),
              " The Coordinate System: \n  - State Plane Coordinates (SPC).\n  - Zone = Colorado Central (502) NAD "
              "83\n Units: horizontal - Feet; vertical - Feet.");

    // The stub names index 22 alone, so finding WGS 84 in the text also shows that the default
    // datum asks for index 22.
    Datum_Name_Lookup = [](int i) { return i == 22 ? std::string("WGS 84") : std::string(); };
    TUnitz utm = Unitz(XY_UTM_Meters, Linear_Meters);
    utm.UTM_Zone = -13;
    EXPECT_EQ(utm.Description(), " The Coordinate System: \n  - Universal Transverse Mercator (UTM).\n  - Ellipsoid = "
                                 "WGS 84\n  - Zone = -13 (Southern Hemisphere)\n Units: horizontal - Meters; vertical - "
                                 "Meters.");

    // No definition is set, so the default one applies, and it describes UTM zone 13 north.
    TUnitz custom = Unitz(XY_Custom);
    EXPECT_EQ(custom.Description(), " The Coordinate System: \n  - Projection: Universal Transverse Mercator (UTM).\n"
                                    "  - Zone: 13 North\n  - Ellipsoid: WGS 84\n Units: horizontal - Meters; vertical - "
                                    "Feet.");
    custom.PJ_Params = "+proj=utm +zone=13 +units=us-ft +ellps=WGS84";
    EXPECT_NE(custom.Description().find("horizontal - Us-Feet;"), std::string::npos);
    EXPECT_TRUE(messages.empty());

    custom.PJ_Params = "+proj=nonsense";
    EXPECT_EQ(custom.Description(), "");
    ASSERT_EQ(messages.size(), 1u);
    // rfind at position 0 tests for a prefix; the text after it is left open.
    EXPECT_EQ(messages[0].rfind("Could not set coordinate projection:\n", 0), 0u);
    // The projection itself is valid, but kilometers are neither feet nor meters, so it is refused
    // with a message of its own.
    custom.PJ_Params = "+proj=utm +zone=13 +units=km";
    EXPECT_EQ(custom.Description(), "");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "The horizontal units are \"Kilometer\", Vantrel is expecting international feet or meters.");
}

TEST_F(UnitsErrors, LinearUnitsOfHorizontalKinds)
{
    EXPECT_EQ(XY_Linear_Units(XY_UTM_Feet, ""), Linear_Feet);
    EXPECT_EQ(XY_Linear_Units(XY_SPC_Meters, ""), Linear_Meters);
    // Survey feet count as feet and a missing unit means meters, while kilometers or an unreadable
    // definition give Units_Undefined.
    EXPECT_EQ(XY_Linear_Units(XY_Custom, "+proj=utm +zone=13 +units=us-ft"), Linear_Feet);
    EXPECT_EQ(XY_Linear_Units(XY_Custom, "+proj=utm +zone=13"), Linear_Meters);
    EXPECT_EQ(XY_Linear_Units(XY_Custom, "+proj=utm +zone=13 +units=km"), Units_Undefined);
    EXPECT_EQ(XY_Linear_Units(XY_Custom, "+proj=bogus"), Units_Undefined);
    EXPECT_EQ(XY_Linear_Units(XY_DD, ""), Units_Undefined);
}

TEST_F(UnitsErrors, FormatWithUnitsUsesTheDefaultDecimals)
{
    // Meters round to two decimals and decimal degrees to six, so -105.123456789 ends in 457.
    EXPECT_EQ(Format_With_Units(1234.5678, Linear_Meters), "1,234.57 Meters");
    EXPECT_EQ(Format_With_Units(2.5, Area_Acres), "2.5 Acres");
    EXPECT_EQ(Format_With_Units(-105.123456789, XY_DD), "-105.123457 Decimal Degrees");
}

TEST_F(UnitsErrors, ConversionsThroughTheGlobalConverter)
{
    double x = 0, y = 0;
    // -105 is the central meridian of zone 13, where the easting is 500000 by definition.
    DD_To_UTM(22, 13, -105, 40, x, y);
    EXPECT_NEAR(x, 500000, 1e-3);
    EXPECT_NEAR(y, 4427757.2, 1);
    EXPECT_EQ(Global_Coordinate_Converter->OutDat.XY_Units, XY_UTM_Meters);

    double lon = 0, lat = 0;
    UTM_Meters_To_DD(22, 13, x, y, lon, lat);
    EXPECT_NEAR(lon, -105, 1e-9);
    EXPECT_NEAR(lat, 40, 1e-9);
    EXPECT_TRUE(Global_Coordinate_Converter->OutIsLatLong);

    UTM_Feet_To_DD(22, 13, x / 0.3048, y / 0.3048, lon, lat);
    EXPECT_NEAR(lon, -105, 1e-9);

    // Current systems are kept from the previous use.
    xy_type p{0, 0};
    EXPECT_TRUE(Convert_XY_Point({x / 0.3048, y / 0.3048}, p));  // still UTM feet in
    EXPECT_NEAR(p.X, -105, 1e-9);

    TUnitz custom = Unitz(XY_Custom);
    // EPSG:26913 uses NAD83 rather than WGS 84, hence the wider tolerance.
    custom.PJ_Params = "EPSG:26913";
    EXPECT_TRUE(Unitz_To_DD(x, y, custom, lon, lat));
    EXPECT_NEAR(lon, -105, 1e-5);
    EXPECT_TRUE(messages.empty());

    // Failures show the converter's message and leave the outputs alone.
    lon = lat = 7;
    SPC_Feet_To_DD(502, 1000, 1000, lon, lat);
    EXPECT_EQ(lon, 7);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Conversion error: \n", 0), 0u);
    double x2 = 3, y2 = 3;
    // A NaN is refused when the two systems differ; equal systems let it pass, as the last test
    // shows.
    EXPECT_FALSE(Convert_XY_Kind(std::nan(""), 0, XY_DD, XY_UTM_Meters, x2, y2));
    EXPECT_EQ(x2, 3);
    EXPECT_EQ(messages.back(), "Conversion error: \nX or Y is not a number.");
}

TEST_F(UnitsErrors, AnInstalledConverterIsUsed)
{
    struct Shift : TCoordinateConverter {
        bool Process(std::string&) override
        {
            X += 1;
            Y += 2;
            return true;
        }
    } shift;
    Set_Global_Coordinate_Converter(&shift);
    double x2 = 0, y2 = 0;
    EXPECT_TRUE(Convert_XY_Unitz(1, 1, Unitz(XY_LCS_Feet), Unitz(XY_DD), x2, y2));
    EXPECT_EQ(x2, 2);
    EXPECT_EQ(y2, 3);
    EXPECT_EQ(shift.InDat.XY_Units, XY_LCS_Feet);
}

TEST(CoordinateConverter, EqualSystemsAndFailures)
{
    TCoordinateConverter c;
    c.InDat = Unitz(XY_DD);
    c.OutDat = Unitz(XY_DMS);
    c.X = std::nan("");
    std::string msg = "old";
    EXPECT_TRUE(c.Process(msg));  // the same system: nothing to do, even for a NaN
    EXPECT_EQ(msg, "");

    // A plain length unit is no coordinate system: Process fails, gives a message and leaves X
    // alone.
    c.OutDat = Unitz(Linear_Feet);
    c.X = 1;
    EXPECT_FALSE(c.Process(msg));
    EXPECT_FALSE(msg.empty());
    EXPECT_EQ(c.X, 1);

    c.OutDat = Unitz(XY_UTM_Meters);
    c.OutDat.DatumIdx = 5;  // a datum defined only by the datum file
    EXPECT_FALSE(c.Process(msg));
    // 58 is the first index past the range of 0 to 57.
    c.OutDat.DatumIdx = 58;
    EXPECT_FALSE(c.Process(msg));
    EXPECT_EQ(msg, "UTM Datum (Vantrel) must be between 0 and 57 (58).");
}
