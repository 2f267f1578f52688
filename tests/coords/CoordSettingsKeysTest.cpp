/*
 * Checks how coordinate units, coordinate records and project decimals pass through settings
 * sections, and how one location is converted between coordinate systems. Most tests write through
 * the library and read back through it, while Stored looks at the raw section lines to tell a
 * written key from a default supplied by the reader. The tests also change program-wide state,
 * such as the decimals globals, Project and the shared converter, so the order of steps within a
 * test matters.
 */
#include "coords/ConverterShared.h"
#include "coords/CoordSettingsKeys.h"
#include "core/CoordServices.h"
#include "settings/Logger.h"
#include "tests/coords/ConverterTestEnv.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the text after "key=" from the first line that begins with it. Anchoring at the line
// start keeps "Z_UNITS" from matching inside "OUT_Z_UNITS=...", and the "<missing>" marker
// separates an absent key from one stored with an empty value.
std::string Stored(const std::string& section, const std::string& key)
{
    std::vector<std::string> lines;
    Read_Opt_Section(section, lines);
    for (const std::string& l : lines)
        if (l.rfind(key + "=", 0) == 0)
            return l.substr(key.size() + 1);
    return "<missing>";
}

} // namespace

TEST_F(Converter_Env, UnitzKeysWithAndWithoutPrefix)
{
    // Nothing has been stored under IMPORT_XYZ by this test, so these values are the reader's own
    // defaults.
    const TUnitz fresh = Read_Unitz_From_Settings("IMPORT_XYZ", "");
    EXPECT_EQ(fresh.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(fresh.Z_Units, Linear_Meters);
    EXPECT_EQ(fresh.UTM_Zone, 13);
    EXPECT_EQ(fresh.DatumIdx, 22);
    EXPECT_EQ(fresh.SPC_Zone, 502);
    EXPECT_EQ(fresh.PJ_Params, "+proj=utm +zone=13 +ellps=WGS84");
    // Reading has a side effect: the defaults are written back as keys. This check therefore has
    // to follow the read above.
    for (const char* key : {"XY_UNITS", "Z_UNITS", "LCS_LON", "LCS_LAT", "UTM_DATUM", "SPC_ZONE", "UTM_ZONE", "PJ_PARAMS"})
        EXPECT_NE(Stored("IMPORT_XYZ", key), "<missing>") << key << " is created by reading";

    TUnitz u;
    u.XY_Units = XY_LCS_Feet;
    // An undefined Z unit is left out on writing instead of being stored as text, which the checks
    // below depend on.
    u.Z_Units = Units_Undefined;
    u.SetLCSOrigin({-105.25, 39.5});
    u.UTM_Zone = -12;
    u.DatumIdx = 56;
    u.SPC_Zone = 4203;
    u.PJ_Params = "+proj=longlat +datum=NAD27";
    TScript_List script;
    Write_Unitz_To_Settings(&script, "GRID", "OUT_", u);
    EXPECT_EQ(Stored("GRID", "OUT_XY_UNITS"), "XY_LCS_Feet");
    EXPECT_EQ(Stored("GRID", "OUT_Z_UNITS"), "<missing>") << "undefined Z units are not written";
    EXPECT_EQ(Stored("GRID", "OUT_LCS_LON"), "-105.25");
    // Eight keys make up a full set; with Z_UNITS skipped, seven entries reach the script.
    EXPECT_EQ(script.size(), 7u);
    // The undefined Z unit does not survive the round trip: its key is absent, so the reader
    // supplies meters.
    const TUnitz back = Read_Unitz_From_Settings("GRID", "OUT_");
    EXPECT_EQ(back.XY_Units, XY_LCS_Feet);
    EXPECT_EQ(back.Z_Units, Linear_Meters) << "the read default";
    EXPECT_EQ(back.LCS_Lon, -105.25);
    EXPECT_EQ(back.LCS_Lat, 39.5);
    EXPECT_EQ(back.UTM_Zone, -12);
    EXPECT_EQ(back.DatumIdx, 56);
    EXPECT_EQ(back.SPC_Zone, 4203);
    EXPECT_EQ(back.PJ_Params, u.PJ_Params);

    // A caption reads as well as the enumeration name; other text is no unit.
    Write_Opt_String(nullptr, "GRID", "XY_UNITS", "UTM Meters");
    // Text that is present but unknown gives Units_Undefined, whereas an absent key gives the
    // default Linear_Meters.
    Write_Opt_String(nullptr, "GRID", "Z_UNITS", "cubits");
    // The empty prefix reads XY_UNITS and Z_UNITS from the same section that holds the OUT_ set,
    // so two sets can share a section without mixing.
    const TUnitz captions = Read_Unitz_From_Settings("GRID", "");
    EXPECT_EQ(captions.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(captions.Z_Units, Units_Undefined);
}

TEST_F(Converter_Env, CoordinateRecordRoundTrip)
{
    TUniversal_Coordinate_Type c;
    c.Unitz.XY_Units = XY_SPC_Feet;
    c.Unitz.Z_Units = Linear_Feet;
    c.DD_Coord = {-105.5, 40.25};
    c.LCS_Coord = {10.5, -20.25};
    c.SPC_Coord = {3141592.5, 1234567.25};
    // 4427757.2187 has no exact binary form, so the equality check below passes only if the stored
    // text carries enough digits to give back the same double.
    c.UTM_Coord = {500000, 4427757.2187};
    c.PJ4_Coord = {1, 2};
    c.PLS.Meridian = 6;
    // Quarters and halves are exact in a float, so the stored text is a plain "-68.25" with no
    // tail of extra digits.
    c.PLS.Range = -68.25f;
    c.PLS.Township = 1.5f;
    c.PLS.Section = 36;
    c.PLS.Description = "NESW";
    Write_Coordinate_Record("VEVARERUVUZOD", c);
    EXPECT_EQ(Stored("VEVARERUVUZOD", "PLS_RANGE"), "-68.25");
    const TUniversal_Coordinate_Type r = Read_Coordinate_Record("VEVARERUVUZOD");
    EXPECT_EQ(r.Unitz.XY_Units, XY_SPC_Feet);
    EXPECT_EQ(r.Unitz.Z_Units, Linear_Feet);
    EXPECT_EQ(r.DD_Coord, c.DD_Coord);
    EXPECT_EQ(r.LCS_Coord, c.LCS_Coord);
    EXPECT_EQ(r.SPC_Coord, c.SPC_Coord);
    EXPECT_EQ(r.UTM_Coord, c.UTM_Coord);
    EXPECT_EQ(r.PJ4_Coord, c.PJ4_Coord);
    EXPECT_EQ(r.PLS.Meridian, 6);
    EXPECT_EQ(r.PLS.Range, -68.25f);
    EXPECT_EQ(r.PLS.Township, 1.5f);
    EXPECT_EQ(r.PLS.Section, 36);
    EXPECT_EQ(r.PLS.Description, "NESW");

    // A section that was not written still yields a usable record. The 6 here comes from the
    // defaults, not from the record stored above under another section name.
    const TUniversal_Coordinate_Type empty = Read_Coordinate_Record("NOTHING_YET");
    EXPECT_EQ(empty.PLS.Meridian, 6) << "the default principal meridian";
}

TEST_F(Converter_Env, OneLocationInEverySystem)
{
    // The source gives one point in decimal degrees; base supplies what the other systems need,
    // such as origin, zones and datum. Its custom definition is deliberately unusable, so exactly
    // one of the requested systems fails.
    TUniversal_Coordinate_Type source;
    source.Unitz.XY_Units = XY_DD;
    source.DD_Coord = {-104.99, 40.01};
    TUnitz base;
    base.SetLCSOrigin({-105, 40});
    base.SPC_Zone = 502;
    base.UTM_Zone = 13;
    base.DatumIdx = 22;
    base.PJ_Params = "+proj=bogus";
    TMegaCoord mega;
    // A marker value that no conversion here would produce, so an overwritten field would show.
    mega.PJ4_Coord = {-1, -1};
    // Has to exist before the conversion, since it collects logger lines only while it lives.
    TLine_Catcher log;
    const TVN_Units_Set all = Units_Bit(XY_DD) | Units_Bit(XY_LCS_Feet) | Units_Bit(XY_LCS_Meters) |
                              Units_Bit(XY_SPC_Feet) | Units_Bit(XY_SPC_Meters) | Units_Bit(XY_UTM_Feet) |
                              Units_Bit(XY_UTM_Meters) | Units_Bit(XY_Custom) | Units_Bit(XY_PLS);
    // The result is true although the custom system fails; that failure shows up only in the log.
    EXPECT_TRUE(Convert_To_All_Systems(source, base, all, mega));
    EXPECT_EQ(mega.DD_Coord, source.DD_Coord);
    EXPECT_NEAR(mega.LCS_Coord_Mt.X * 3.2808399, mega.LCS_Coord_Ft.X, 1e-6);
    // The point lies 0.01 degree north of the local origin; at roughly 111,324 m per degree that
    // gives 1113.24 m.
    EXPECT_NEAR(mega.LCS_Coord_Mt.Y, 1113.24, 0.01);
    // This pins the international foot. With X near 500,850 m, the US survey factor 3.2808333
    // would be off by about 3.3 feet, far beyond the tolerance.
    EXPECT_NEAR(mega.UTM_Coord_Mt.X * 3.2808399, mega.UTM_Coord_Ft.X, 1e-2);
    // The wide tolerance only confirms the right area and unit: the same easting in feet would be
    // above three million.
    EXPECT_NEAR(mega.SPC_Coord_Mt.X, 957712.1, 10000);
    EXPECT_EQ(mega.PLS.Description, "INSIDE");
    // The failing custom system keeps its field and is reported once, with the closing line.
    EXPECT_EQ(mega.PJ4_Coord, (xy_type{-1, -1}));
    std::size_t warnings = 0;
    // Both texts are looked for in the same entry, so a single warning has to carry the failure
    // and the closing sentence.
    for (const std::string& l : log.lines)
        if (l.rfind("Warning: ", 0) == 0) {
            ++warnings;
            EXPECT_NE(l.find("Conversion from Decimal Degrees to Custom CRS failed: "), std::string::npos) << l;
            EXPECT_NE(l.find("There were Conversion Errors."), std::string::npos);
        }
    EXPECT_EQ(warnings, 1u);
    // The PLS result has been checked, and the conversions below need only UTM and the custom
    // system.
    Shared_Converter().PLS.reset();

    // One value from its system into another, and the failure message.
    TUniversal_Coordinate_Type target;
    // The unit kind of the target selects the conversion, and only the matching coordinate field
    // is read afterwards.
    target.Unitz.XY_Units = XY_UTM_Meters;
    std::string msg;
    EXPECT_TRUE(Convert_Universal_Coordinate(source, target, msg)) << msg;
    EXPECT_NEAR(target.UTM_Coord.X, mega.UTM_Coord_Mt.X, 1e-9);
    target.Unitz.XY_Units = XY_Custom;
    target.Unitz.PJ_Params = "+proj=longlat +datum=WGS84";
    EXPECT_TRUE(Convert_Universal_Coordinate(source, target, msg)) << msg;
    // The flag follows the target definition: a longlat custom system yields degrees, not a
    // projected length.
    EXPECT_TRUE(target.PJ4IsLatLong);
    TConvert_Job job;
    job.Source = source;
    // Valid datum indexes run from 0 to 57, so 77 is refused. The job keeps the reason in Errors,
    // with the names of both systems before the line break and the cause after it.
    job.Target.Unitz.DatumIdx = 77;
    EXPECT_FALSE(Convert_To_System(job, XY_UTM_Meters));
    ASSERT_EQ(job.Errors.size(), 1u);
    EXPECT_EQ(job.Errors[0],
              "Conversion from Decimal Degrees to UTM Meters failed: \nUTM Datum (Vantrel) must be between 0 and 57 (77).");
}

TEST_F(Converter_Env, ProjectDecimalsAndUnitCaptions)
{
    // The value goes into the settings first; the globals change only when Read_Project_Decimals
    // loads them.
    Write_Opt_Int(nullptr, "PROJECT", "DECIMALS_FEET", 3);
    Read_Project_Decimals();
    EXPECT_EQ(Decimals_Feet, 3);
    EXPECT_EQ(Default_Decimals_For_Units(XY_UTM_Feet), 3);
    // Feet units use Decimals_Feet, degree notation uses Decimals_Degrees, and PLS falls to
    // Decimals_XY.
    EXPECT_EQ(Default_Decimals_For_Units(XY_DMS), Decimals_Degrees);
    EXPECT_EQ(Default_Decimals_For_Units(XY_PLS), Decimals_XY);
    Decimals_Z = 4;
    Write_Project_Decimals();
    EXPECT_EQ(Stored("PROJECT", "DECIMALS_Z"), "4");
    // These globals outlive the test, so the 3 and 4 used above are replaced before later tests
    // can see them.
    Decimals_Feet = 1;
    Decimals_Z = 2;

    const struct {
        TVN_Units kind;
        const char* caption;
    } cases[] = {{XY_SPC_Feet, "Feet"}, {XY_LCS_Feet, "Feet"}, {XY_UTM_Meters, "Meters"}, {XY_LCS_Meters, "Meters"}};
    for (const auto& c : cases) {
        Project->SetOutXYUnits(c.kind);
        EXPECT_EQ(Project_XY_Units_Caption(), c.caption) << int(c.kind);
    }
    // A custom system takes its caption from the +units value of its definition, here us-ft.
    Project->SetPJParams("+proj=utm +zone=13 +units=us-ft");
    Project->SetOutXYUnits(XY_Custom);
    EXPECT_EQ(Project_XY_Units_Caption(), "Us-Feet");
    // Kilometers are a valid PROJ unit but have no caption here, so the call raises instead of
    // returning a wrong name.
    Project->SetPJParams("+proj=utm +zone=13 +units=km");
    EXPECT_THROW(Project_XY_Units_Caption(), EProjError);
    Project->SetOutXYUnits(XY_UTM_Feet);
    // No Z unit is set here; the Z caption changes along with the output XY units.
    EXPECT_EQ(Project_Z_Units_Caption(), "Feet");
    Project->SetOutXYUnits(XY_UTM_Meters);
    EXPECT_EQ(Project_Z_Units_Caption(), "Meters");
}
