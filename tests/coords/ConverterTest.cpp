/*
 * Exercises coordinate conversion at three levels: a bare converter given an input and an output
 * transform, free functions and the import confirmation that read InDat and OutDat of one
 * program-wide converter, and the land grid that turns PLSS locations into degrees and back.
 * Expected values come from fixed numbers, from round trips, or from the outside program cs2cs run
 * on the same points. The shared converter keeps its systems, X, Y and messages between calls and
 * tests, so each test sets both systems before it converts. Tests that reach the land grid use the
 * Converter_Env fixture, whose land base knows a single section.
 */
#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "settings/ui/Devavu.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/coords/ConverterTestEnv.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Zone and datum are filled in for geographic kinds too, so one call serves both sides of a
// conversion. The default datum index 22 is the one compared with EPSG:32613 (WGS 84, zone 13)
// further down.
TUnitz Kind(TVN_Units kind, int utm_zone = 13, int datum = 22)
{
    TUnitz u;
    u.XY_Units = kind;
    u.UTM_Zone = utm_zone;
    u.DatumIdx = datum;
    return u;
}

// Longitude first, then latitude, in degrees. The first point lies on the central meridian of UTM
// zone 13, and -108.3 lies a little west of the zone's edge at -108, so the tables also cover a
// point outside the nominal zone.
const std::vector<xy_type> Colorado = {{-105, 40}, {-104.5, 39.2}, {-106.9, 38.1}, {-102.05, 41}, {-108.3, 37.0}};

// Converts a table of points through the working converter.
std::vector<xy_type> Convert(const TUnitz& in, const TUnitz& out, std::vector<xy_type> points, int direction = 1)
{
    // A new converter for each call keeps transforms of one conversion from reaching the next. The
    // points are taken by value and converted in place, so the caller's table stays usable as the
    // expected value of a round trip.
    TProj4CoordinateConverter c;
    c.InTrans = TProj4CoordinateConverter::SetUnitz(in);
    c.OutTrans = TProj4CoordinateConverter::SetUnitz(out);
    c.ProcessArray(direction, points);
    return points;
}

// The size check must come first because the loop indexes b by the length of a. A failed ASSERT
// leaves this helper but not the calling test, which goes on with its next statement.
void Expect_Near(const std::vector<xy_type>& a, const std::vector<xy_type>& b, double tol, const std::string& what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].X, b[i].X, tol) << what << " point " << i;
        EXPECT_NEAR(a[i].Y, b[i].Y, tol) << what << " point " << i;
    }
}

// Turns longitude, latitude into latitude, longitude or back. It works on its own copy, so
// Colorado keeps its order for the converter under test.
std::vector<xy_type> Swapped(std::vector<xy_type> p)
{
    for (xy_type& v : p)
        std::swap(v.X, v.Y);
    return p;
}

} // namespace

// Zone 13 has its central meridian at 13 * 6 - 183 = -105, where UTM places easting 500000. The X
// of the first point is therefore known exactly, while the northing is a constant with four
// decimals and gets the wider tolerance.
TEST(Converter, DecimalDegreesToUtmZone13AndBack)
{
    TProj4CoordinateConverter c;
    c.InTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_DD));
    c.OutTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_UTM_Meters));
    c.XYValue = {-105, 40};
    EXPECT_TRUE(c.Process(1));
    EXPECT_NEAR(c.XYValue.X, 500000, 1e-6);
    EXPECT_NEAR(c.XYValue.Y, 4427757.2187, 1e-3);
    EXPECT_FALSE(c.OutTrans->IsLatLong);
    // Direction -1 runs the same pair of transforms backwards, from OutTrans to InTrans. XYValue
    // is input and result at once, so it is loaded again with plane coordinates before the call.
    c.XYValue = {500000, 4427757.2187};
    EXPECT_TRUE(c.Process(-1));
    EXPECT_NEAR(c.XYValue.X, -105, 1e-9);
    EXPECT_NEAR(c.XYValue.Y, 40, 1e-9);

    // Round trips metres -> degrees -> metres stay within a micrometre.
    std::vector<xy_type> utm = Convert(Kind(XY_DD), Kind(XY_UTM_Meters), Colorado);
    // The second conversion exchanges the two systems instead of using direction -1, so both ways
    // of going back are covered. A tolerance of 1e-9 degrees is about a tenth of a millimetre on
    // the ground.
    const std::vector<xy_type> dd = Convert(Kind(XY_UTM_Meters), Kind(XY_DD), utm);
    Expect_Near(dd, Colorado, 1e-9, "degrees");
    Expect_Near(Convert(Kind(XY_DD), Kind(XY_UTM_Meters), dd), utm, 1e-6, "metres");
    // Feet are international feet of the same grid.
    const std::vector<xy_type> ft = Convert(Kind(XY_DD), Kind(XY_UTM_Feet), Colorado);
    // 500000 m is 1640419.948 international feet but 1640416.667 US survey feet. Multiplying the
    // latter by 0.3048 would miss by about a metre, far outside the tolerance, so this line tells
    // the two feet apart.
    for (std::size_t i = 0; i < ft.size(); ++i)
        EXPECT_NEAR(ft[i].X * 0.3048, utm[i].X, 1e-6);
}

TEST(Converter, BadPointsAndArraysFailBeforeProj)
{
    TProj4CoordinateConverter c;
    c.InTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_DD));
    c.OutTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_UTM_Meters));
    // One NaN is enough to refuse the point, although the other value is good.
    c.XYValue = {std::numeric_limits<double>::quiet_NaN(), 40};
    try {
        c.Process(1);
        // Reached only if the call returned without throwing; without it a missing exception would
        // pass unnoticed.
        ADD_FAILURE();
    } catch (const EProjError& e) {
        EXPECT_EQ(std::string(e.what()), "X or Y is not a number.");
    }
    // NaN is unequal to itself, so EXPECT_EQ could not show that X is unchanged. Together with Y
    // this proves that a refused point is left as it was given.
    EXPECT_TRUE(std::isnan(c.XYValue.X));
    EXPECT_EQ(c.XYValue.Y, 40);

    // Different lengths on purpose: both appear in the message, the length of X first.
    std::vector<double> x(3), y(4);
    try {
        c.ProcessArray(x, y);
        ADD_FAILURE();
    } catch (const EArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "X and Y coordinate arrays must have the same length (3 <> 4).");
    }
    // Neither transform is set here. Empty arrays must succeed before any transform is needed,
    // which the build count of 0 confirms.
    TProj4CoordinateConverter fresh;
    std::vector<double> ex, ey;
    EXPECT_TRUE(fresh.ProcessArray(ex, ey)) << "no transforms needed for nothing";
    EXPECT_EQ(fresh.ct->Build_Count(), 0);

    // The output system is set and the input is left out, so the message has to name the input
    // side.
    TProj4CoordinateConverter none;
    none.OutTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_DD));
    try {
        none.Initialize();
        ADD_FAILURE();
    } catch (const EProjError& e) {
        EXPECT_EQ(std::string(e.what()), "Input projection has not been defined.");
    }

    // Z values of records stay as they were.
    std::vector<xyz_type> pts = {{-105, 40, 1234.5}};
    TProj4CoordinateConverter z;
    z.InTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_DD));
    z.OutTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_UTM_Meters));
    EXPECT_TRUE(z.ProcessArray(1, pts));
    EXPECT_NEAR(pts[0].X, 500000, 1e-6);
    // Compared exactly, since the height must not pass through any calculation on a horizontal
    // conversion.
    EXPECT_EQ(pts[0].Z, 1234.5);
}

TEST(Converter, HorizontalUnitsOfDefinitions)
{
    // The question has two answers, metres or feet. A definition without +units counts as metres,
    // and kilometres fit neither answer, so they raise an error that names the unit instead of
    // returning false.
    EXPECT_FALSE(Proj_Units_Are_Meters("+proj=utm +zone=13 +units=us-ft"));
    EXPECT_TRUE(Proj_Units_Are_Meters("+proj=utm +zone=13"));
    try {
        Proj_Units_Are_Meters("+proj=utm +zone=13 +units=km");
        ADD_FAILURE();
    } catch (const EProjError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Kilometer\""), std::string::npos) << e.what();
    }
    // A geographic definition has no linear unit, hence the undefined code and not an error.
    // Kilometres, refused by the yes-or-no question above, are a valid answer here.
    EXPECT_EQ(Proj_Units_To_Length_Unit("+proj=longlat +datum=WGS84"), Units_Undefined);
    EXPECT_EQ(Proj_Units_To_Length_Unit("+proj=utm +zone=13 +units=us-ft"), Linear_US_Feet);
    EXPECT_EQ(Proj_Units_To_Length_Unit("+proj=utm +zone=13 +units=km"), Linear_Kilometers);
    std::string text;
    Proj_Units_Text("+proj=utm +zone=13 +units=ft", text);
    EXPECT_EQ(text, "feet");
    // A definition that PROJ cannot read must throw, so a caller cannot mistake the starting value
    // of pu for an answer.
    TPlainUnits pu = puNull;
    EXPECT_THROW(Get_Proj_Units("+proj=bogus", pu), EProjError);
}

// State Plane 502 in metres and feet against cs2cs on the same points; feet are the zone's
// own: US survey feet in Colorado (EPSG:2232), international feet in Arizona (EPSG:2223).
TEST(Converter, StatePlaneZonesEqualCs2cs)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    // XY_Units chooses State Plane and metres, while the zone is a separate field that Kind does
    // not set.
    TUnitz spc = Kind(XY_SPC_Meters);
    spc.SPC_Zone = 502;
    const std::vector<xy_type> ours = Convert(Kind(XY_DD), spc, Colorado);
    // The geographic EPSG systems take latitude first; the planes give easting, northing.
    const std::vector<xy_type> theirs = Cs2cs({"EPSG:4269", "EPSG:26954"}, Swapped(Colorado));
    // Cs2cs returns an empty list when the program fails or gives a different number of points
    // than it was fed. Stopping here reports that once, before the comparison.
    ASSERT_FALSE(theirs.empty());
    Expect_Near(ours, theirs, 1e-3, "SPC 502 metres");

    // Copied from spc so that zone 502 carries over and the unit is the single difference.
    TUnitz spc_ft = spc;
    spc_ft.XY_Units = XY_SPC_Feet;
    const std::vector<xy_type> ours_ft = Convert(Kind(XY_DD), spc_ft, Colorado);
    const std::vector<xy_type> theirs_ft = Cs2cs({"EPSG:4269", "EPSG:2232"}, Swapped(Colorado));
    ASSERT_FALSE(theirs_ft.empty());
    // The two kinds of feet differ by 2 parts in a million, which is 2 ft at a coordinate of
    // 1000000 ft. The tolerance of 0.001 therefore fails if the wrong foot is used.
    Expect_Near(ours_ft, theirs_ft, 1e-3, "SPC 502 US survey feet");

    TUnitz arizona = spc_ft;
    // The unit code is still XY_SPC_Feet, as for Colorado. Changing the zone alone must change
    // which foot is meant.
    arizona.SPC_Zone = 202;
    const std::vector<xy_type> Phoenix = {{-112.07, 33.45}, {-111.5, 34.2}};
    const std::vector<xy_type> ours_az = Convert(Kind(XY_DD), arizona, Phoenix);
    const std::vector<xy_type> theirs_az = Cs2cs({"EPSG:4269", "EPSG:2223"}, Swapped(Phoenix));
    ASSERT_FALSE(theirs_az.empty());
    Expect_Near(ours_az, theirs_az, 1e-3, "SPC 202 international feet");

    // Back from the plane.
    Expect_Near(Convert(spc, Kind(XY_DD), ours), Colorado, 1e-9, "SPC 502 inverse");
}

// The NAD27 datum moves UTM positions by PROJ's datum transformation, as cs2cs does between the
// EPSG systems; it no longer equals NAD83 under another ellipsoid.
TEST(Converter, Nad27AndNad83UtmEqualCs2cs)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    // The third argument of Kind is the datum index: 56 is compared with the NAD27 system, 57 with
    // NAD83 and 22 with WGS 84. The input stays in datum 22 throughout, which is why cs2cs starts
    // from EPSG:4326.
    const std::vector<xy_type> nad27 = Convert(Kind(XY_DD), Kind(XY_UTM_Meters, 13, 56), Colorado);
    const std::vector<xy_type> nad83 = Convert(Kind(XY_DD), Kind(XY_UTM_Meters, 13, 57), Colorado);
    const std::vector<xy_type> wgs84 = Convert(Kind(XY_DD), Kind(XY_UTM_Meters, 13, 22), Colorado);

    const std::vector<xy_type> cs_nad27 = Cs2cs({"EPSG:4326", "EPSG:26713"}, Swapped(Colorado));
    const std::vector<xy_type> cs_nad83 = Cs2cs({"EPSG:4326", "EPSG:26913"}, Swapped(Colorado));
    const std::vector<xy_type> cs_wgs84 = Cs2cs({"EPSG:4326", "EPSG:32613"}, Swapped(Colorado));
    ASSERT_FALSE(cs_nad27.empty());
    Expect_Near(nad27, cs_nad27, 1e-3, "NAD27");
    Expect_Near(nad83, cs_nad83, 1e-3, "NAD83");
    Expect_Near(wgs84, cs_wgs84, 1e-3, "WGS 84");
    // Asks for a clear distance at each point, so two datum indexes that lead to the same
    // positions cannot pass.
    for (std::size_t i = 0; i < nad27.size(); ++i)
        EXPECT_GT(std::hypot(nad27[i].X - nad83[i].X, nad27[i].Y - nad83[i].Y), 40) << "point " << i;

    // NAD27 UTM back to degrees through the same datum transformation.
    Expect_Near(Convert(Kind(XY_UTM_Meters, 13, 56), Kind(XY_DD), nad27), Colorado, 1e-7, "NAD27 inverse");

    // NAD27 UTM to NAD83 UTM directly.
    const std::vector<xy_type> direct = Convert(Kind(XY_UTM_Meters, 13, 56), Kind(XY_UTM_Meters, 13, 57), nad27);
    // Both systems are planes that give easting before northing, so the points go to cs2cs without
    // Swapped.
    const std::vector<xy_type> cs_direct = Cs2cs({"EPSG:26713", "EPSG:26913"}, nad27);
    ASSERT_FALSE(cs_direct.empty());
    Expect_Near(direct, cs_direct, 1e-3, "NAD27 to NAD83");
}

TEST(Converter, ReprojectionThroughTheSharedSystems)
{
    // A reference, not a copy: the functions called below take no systems as arguments and read
    // them from this object, so the settings have to be made on it.
    TCoordinateConverter& cc = *Global_Coordinate_Converter;
    EXPECT_EQ(&cc, &Shared_Converter()) << "the subsystem's converter is the program-wide one";
    cc.InDat = Kind(XY_DD);
    cc.OutDat = Kind(XY_UTM_Meters);
    std::vector<xy_type> pts = {{-105, 40}, {-104, 39}};
    std::string msg;
    EXPECT_TRUE(Reproject_XY_Points(pts, msg)) << msg;
    EXPECT_NEAR(pts[0].X, 500000, 1e-6);
    TXYArray out;
    // The copying form leaves its input alone and fills a separate array, which is why a temporary
    // list can be passed.
    EXPECT_TRUE(Reproject_XY_Points_Copy({{-105, 40}}, out, msg));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].X, 500000, 1e-6);

    // The custom kind takes its definition from PJ_Params. A failed setup must return false with a
    // message and leave the caller's arrays untouched, so x and y can be used again for the next
    // case.
    cc.OutDat = Kind(XY_Custom);
    cc.OutDat.PJ_Params = "+proj=bogus";
    std::vector<double> x = {-105}, y = {40};
    EXPECT_FALSE(Reproject_XY_Arrays(x, y, msg));
    EXPECT_NE(msg.find("Error in setting Coordinate Reference System"), std::string::npos) << msg;
    EXPECT_EQ(x[0], -105);

    // 57 is the highest datum index allowed. The message gives the range and, in parentheses, the
    // index that was refused.
    cc.OutDat = Kind(XY_UTM_Meters, 13, 99);
    EXPECT_FALSE(Reproject_XY_Arrays(x, y, msg));
    EXPECT_EQ(msg, "UTM Datum (Vantrel) must be between 0 and 57 (99).");
}

TEST(Converter, ImportCrsConfirmation)
{
    // Each asked through the dialog service and answered by the script.
    struct Case {
        // Each row gives XY and Z units for both sides, the scripted answer, and the expected
        // question, result and reason. Texts are compared by their beginnings, because the
        // descriptions of the systems follow.
        const char* what;
        TVN_Units in, inZ, out, outZ;
        TModalResult answer;  // mrNone: nothing is asked
        const char* text;     // how the question begins
        bool result;
        const char* reason;   // how the reason begins
    };
    // The rows store these very pointers, and the check for a conversion further down compares
    // addresses, not characters. Writing a literal into a row instead would make that check
    // unreliable.
    const char* const same = "Your data for import is in the same CRS as your project:\n\n  ";
    const char* const convert = "This will convert your input coordinates from:\n\n  ";
    const Case cases[] = {
        {"same system, confirmed", XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, Linear_Meters, mrOk, same, true, ""},
        {"same system, declined", XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, Linear_Meters, mrCancel, same, false, ""},
        // The same plane in other Z units is a conversion.
        {"other Z units, confirmed", XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, Linear_Feet, mrOk, convert, true, ""},
        {"conversion declined", XY_DD, Linear_Meters, XY_UTM_Meters, Linear_Meters, mrCancel, convert, false,
         "User Canceled."},
        {"not a coordinate system", Linear_Feet, Linear_Meters, XY_UTM_Meters, Linear_Meters, mrNone, "", false,
         "Invalid XY units"},
    };
    TCoordinateConverter& cc = *Global_Coordinate_Converter;
    for (const Case& c : cases) {
        // A new script for each row keeps questions and answers from carrying over. For mrNone no
        // dialog is expected, since invalid units must be refused before the user is asked.
        TScriptedDialogs dialogs;
        if (c.answer != mrNone) dialogs.Expect(TDialogKind::dkTask, "Confirm Coordinate Reference Systems", c.answer);
        cc.InDat = Kind(c.in);
        cc.InDat.Z_Units = c.inZ;
        cc.OutDat = Kind(c.out);
        cc.OutDat.Z_Units = c.outZ;
        // Filled beforehand to show that the function clears or replaces an old reason. Declining
        // a conversion gives "User Canceled.", while declining an import in the same system gives
        // an empty reason, so the result must be tested and not the text.
        std::string reason = "left from before";
        EXPECT_EQ(Confirm_Import_CRS(reason), c.result) << c.what;
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << c.what << ": " << reason;
        // The prefix test above succeeds for any text when the expected beginning is empty, so
        // emptiness needs its own check.
        if (!*c.reason) {
            EXPECT_EQ(reason, "") << c.what;
        }
        dialogs.Verify();
        // Without a question the list of asked dialogs has no first entry, and at(0) would throw.
        if (c.answer == mrNone) continue;
        const std::string text = dialogs.Asked().at(0).Text;
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << c.what << ": " << text;
        EXPECT_NE(text.find(cc.OutDat.Description()), std::string::npos) << c.what << ": " << text;
        // A question about one shared system shows a single description; a conversion must show
        // both, with the project's system after its own heading.
        if (c.text == convert) {
            EXPECT_NE(text.find(cc.InDat.Description()), std::string::npos) << c.what;
            EXPECT_NE(text.find("\nTo the Project's coordinates:\n  " + cc.OutDat.Description()), std::string::npos)
                << c.what;
        }
    }
}

// ---------------------------------------------------------------- land base and PLSS

TEST_F(Converter_Env, LandGridIsCountedAndExplainedWhenMissing)
{
    // Follows the reference count: two counted acquisitions and one uncounted leave 2, the first
    // release brings it to 1 and keeps the base, and the second brings it to 0 and frees it.
    // Opened stays at 1 because later acquisitions reuse the base that is already open.
    TDialog_Recorder dialogs;
    std::unique_ptr<TLand_Base> base;
    Acquire_Land_Grid(base, true);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->DuvaDidiPath(), VnLandgrid_Folder());
    Acquire_Land_Grid(base, true);
    Acquire_Land_Grid(base, false);
    EXPECT_EQ(Land_Grid_Reference_Count(), 2) << "an acquisition without counting adds no holder";
    EXPECT_EQ(TTest_Land_Base::Opened, 1);
    Release_Land_Grid(base);
    EXPECT_TRUE(base);
    Release_Land_Grid(base);
    EXPECT_FALSE(base);
    EXPECT_TRUE(dialogs.asked.empty());

    // The installed folder without files: the user is told where they go, nothing is fetched.
    TTest_Land_Base::Fail_Folder = VnLandgrid_Folder();
    try {
        Acquire_Land_Grid(base, true);
        ADD_FAILURE();
    } catch (const EPLSSNotFound& e) {
        EXPECT_EQ(std::string(e.what()), "Public Land Survey files could not be opened.");
    }
    // A failed acquisition leaves the pointer empty, so the next attempt starts afresh with
    // whatever folder the settings then name.
    EXPECT_FALSE(base);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_NE(dialogs.asked[0].Text.find("has not been installed within the \"" + VnLandgrid_Folder() + "\""),
              std::string::npos);

    // A custom folder that fails gets the hint to generate it.
    Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
    // The test land base compares folders as plain text, so the setting and Fail_Folder must agree
    // down to the closing slash.
    Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", tmp.dir() + "custom/");
    TTest_Land_Base::Fail_Folder = tmp.dir() + "custom/";
    EXPECT_THROW(Acquire_Land_Grid(base, true), EPLSSNotFound);
    // The recorder keeps its earlier question, so the second explanation is entry 1.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_NE(dialogs.asked[1].Text.find("You may have not generated your custom Land Grid files yet"),
              std::string::npos);
}

TEST_F(Converter_Env, PlssBothWaysThroughTheSharedConverter)
{
    TFull_Coordinate_Converter& cc = Shared_Converter();
    TPLSS where;
    where.Meridian = 6;
    where.Township = 1;
    where.Range = -68;
    where.Section = 1;
    where.Description = "NE";
    // The location must be handed over before Process, because a PLSS input is read from these
    // values and not from X and Y.
    cc.SetQuillValues(where);
    cc.InDat = Kind(XY_PLS);
    cc.OutDat = Kind(XY_UTM_Meters);
    std::string msg;
    ASSERT_TRUE(cc.Process(msg)) << msg;
    // The section centre in UTM 13.
    TProj4CoordinateConverter check;
    // The expected position is computed from the section centre that the test land base returns,
    // with a separate converter, so the shared one is not checked against itself.
    check.InTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_DD));
    check.OutTrans = TProj4CoordinateConverter::SetUnitz(Kind(XY_UTM_Meters));
    check.XYValue = {-104.99, 40.01};
    check.Process(1);
    EXPECT_NEAR(cc.X, check.XYValue.X, 1e-6);
    EXPECT_NEAR(cc.Y, check.XYValue.Y, 1e-6);
    // One holder is left after the conversion; a higher count would mean that each PLSS conversion
    // adds a reference.
    EXPECT_EQ(Land_Grid_Reference_Count(), 1) << "the transform let its reference go";

    // UTM to PLSS: the location arrives in PLS_Out.
    cc.InDat = Kind(XY_UTM_Meters);
    // X and Y still hold the plane position from the first conversion and serve as input here.
    // "INSIDE" is written only by the lookup from a position, so it proves that PLS_Out was filled
    // by this call.
    cc.OutDat = Kind(XY_PLS);
    ASSERT_TRUE(cc.Process(msg)) << msg;
    EXPECT_EQ(cc.PLS_Out.Section, 1);
    EXPECT_EQ(cc.PLS_Out.Range, -68);
    EXPECT_EQ(cc.PLS_Out.Description, "INSIDE");
    EXPECT_TRUE(cc.OutIsLatLong);

    // A range text that is no number places nothing: a failure, not a position.
    cc.SetQuillValues(std::array<std::string, 5>{"6", "R68W?", "1", "1", "NE"});
    cc.InDat = Kind(XY_PLS);
    cc.OutDat = Kind(XY_DD);
    // Recognisable values: X must still be 1 after the failure, so no half-finished position is
    // passed on.
    cc.SetXY({1, 2});
    EXPECT_FALSE(cc.Process(msg));
    EXPECT_EQ(msg, "The PLSS location was not found in the Public Land Survey files.");
    EXPECT_EQ(cc.X, 1);
    // The shared converter outlives this test, so what it holds in PLS is dropped before the
    // fixture is taken down.
    cc.PLS.reset();
}

TEST(SharedConverter, SameSystemsBadKindsAndDegreeTexts)
{
    TFull_Coordinate_Converter cc;
    cc.InDat = Kind(XY_DD);
    cc.OutDat = Kind(XY_DMS);
    // A NaN makes a real projection fail, as shown earlier. Success here means that the point was
    // passed through without one, and the old message was still cleared.
    cc.X = std::numeric_limits<double>::quiet_NaN();
    cc.Y = 5;
    std::string msg = "old";
    EXPECT_TRUE(cc.Process(msg)) << "two geographic forms are one system";
    EXPECT_TRUE(msg.empty());
    EXPECT_TRUE(std::isnan(cc.X));

    cc.InDat = Kind(Linear_Feet);
    cc.OutDat = Kind(XY_DD);
    // Replaces the NaN with a value that can be compared after the refused call.
    cc.X = 1;
    EXPECT_FALSE(cc.Process(msg));
    EXPECT_EQ(msg.rfind("Invalid XY units - ", 0), 0u) << msg;
    EXPECT_EQ(cc.X, 1);

    // A degree-text input takes its value from X, Y.
    cc.InDat = Kind(XY_DMS_String);
    cc.OutDat = Kind(XY_UTM_Meters);
    cc.SetXY({-105, 40});
    EXPECT_TRUE(cc.Process(msg)) << msg;
    EXPECT_NEAR(cc.X, 500000, 1e-6);

    // Local output is not geographic even though PROJ sees degrees.
    cc.InDat = Kind(XY_DD);
    cc.OutDat = Kind(XY_LCS_Meters);
    // Local coordinates count from this origin. The point lies 0.01 degrees east of it, roughly
    // 850 m at latitude 40, so a result above 800 is in metres and not in degrees.
    cc.OutDat.SetLCSOrigin({-105, 40});
    cc.SetXY({-104.99, 40});
    EXPECT_TRUE(cc.Process(msg)) << msg;
    EXPECT_FALSE(cc.OutIsLatLong);
    EXPECT_GT(cc.X, 800);

    // The next point with the same systems, then with another origin: each follows its system.
    const double first = cc.X;
    // Process overwrites X and Y with its result, so the degrees must be set again before each
    // call.
    cc.SetXY({-104.99, 40});
    EXPECT_TRUE(cc.Process(msg));
    EXPECT_DOUBLE_EQ(cc.X, first);
    // The units are unchanged and only the origin moves, to 0.01 degrees east of the point. The
    // result must change sign; a transform kept from the previous call would give the old positive
    // value.
    cc.OutDat.SetLCSOrigin({-104.98, 40});
    cc.SetXY({-104.99, 40});
    EXPECT_TRUE(cc.Process(msg));
    EXPECT_NEAR(cc.X, -first, 1e-3);
    // Now the unit changes and the origin stays, so a switch to feet alone must also take effect.
    cc.OutDat.XY_Units = XY_LCS_Feet;
    cc.SetXY({-104.99, 40});
    EXPECT_TRUE(cc.Process(msg));
    EXPECT_NEAR(cc.X, -first * 3.2808399, 1e-2);
}

TEST_F(Converter_Env, SearchLineUnlessTheProgressWindowIsSuppressed)
{
    // The progress window is a global object that the lookup writes its line to. It has to exist
    // before the first lookup and is freed at the end of the test.
    Create_Devavu(std::string(VN_TABLES_DIR) + "/rock.err", tmp.file("config/Vantrel_Log.txt"));
    TFull_Coordinate_Converter& cc = Shared_Converter();
    // Reads the lines anew at each call, so the counts below are totals since the window was
    // created.
    const auto searched = [] {
        const std::vector<std::string> lines = Devavu->Memo_Lines();
        return std::count(lines.begin(), lines.end(), "Searching DuvaDidi ...");
    };
    cc.SetXY({-104.99, 40.01});
    Devavu->Suppress = true;
    EXPECT_TRUE(cc.LonLat_To_PLS());
    EXPECT_EQ(searched(), 0);
    Devavu->Suppress = false;
    // Far outside the one section of the test land base. A failed lookup must leave PLS_Out alone,
    // which the description "kept" makes visible.
    cc.SetXY({-50, 10});
    cc.PLS_Out.Description = "kept";
    EXPECT_FALSE(cc.LonLat_To_PLS()) << "outside every section";
    EXPECT_EQ(cc.PLS_Out.Description, "kept");
    // The total is 1 although two lookups ran: the suppressed one wrote nothing, and the other
    // announced itself even though it found nothing.
    EXPECT_EQ(searched(), 1);
    EXPECT_FALSE(cc.PLS) << "the lookup let the land base go";
    Free_Devavu();
}
