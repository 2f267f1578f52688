/*
 * Checks the converters that take map points and sizes between coordinate systems, and the
 * question asked when coordinates are missing. TDDCordConverter goes to and from longitude and
 * latitude and raises on failure, while TMapCoordConverter joins two arbitrary systems and mostly
 * reports failure by returning false. Reference positions come from direct PROJ calls, independent
 * of the converters. Several tests replace global pointers such as Project and DNA and have to put
 * them back, because later tests share them.
 */
#include "coords/MapConverters.h"
#include "core/CoordServices.h"
#include "core/CoordinateConverter.h"
#include "core/XYPointList.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "tests/core/DialogRecorder.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <proj.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The same system in metres or feet, depending on kind. Heights stay in metres either way unless a
// test changes Z_Units.
TUnitz UTM13(TVN_Units kind = XY_UTM_Meters)
{
    TUnitz u;
    u.XY_Units = kind;
    u.Z_Units = Linear_Meters;
    u.DatumIdx = 22;  // WGS 84
    u.UTM_Zone = 13;
    return u;
}

TUnitz DD()
{
    TUnitz u;
    u.XY_Units = XY_DD;
    u.Z_Units = Linear_Meters;
    return u;
}

// UTM zone 13 (WGS 84) to longitude/latitude by PROJ itself.
xy_type Proj_UTM13_To_LonLat(double x, double y)
{
    PJ* p = proj_create_crs_to_crs(nullptr, "+proj=utm +zone=13 +ellps=WGS84 +type=crs",
                                   "+proj=longlat +ellps=WGS84 +type=crs", nullptr);
    // Normalizing fixes the axis order to easting and northing in, longitude and latitude out. It
    // returns a new object, so both p and n have to be destroyed.
    PJ* n = proj_normalize_for_visualization(nullptr, p);
    const PJ_COORD c = proj_trans(n, PJ_FWD, proj_coord(x, y, 0, 0));
    proj_destroy(n);
    proj_destroy(p);
    return {c.xy.x, c.xy.y};
}

// The open project for tests that need one.
class Open_Project {
public:
    // Swaps in a fresh project for its lifetime. The earlier pointer is kept but not owned, and it
    // is restored before project_ is destroyed, so Project does not point to a deleted object.
    Open_Project()
    {
        saved_ = Project;
        project_ = std::make_unique<TProjectData>();
        Project = project_.get();
    }
    ~Open_Project() { Project = saved_; }
    TProjectData& operator*() { return *project_; }

private:
    TProjectData* saved_ = nullptr;
    std::unique_ptr<TProjectData> project_;
};

} // namespace

TEST(DDCordConverter, RoundTripsThroughLongitudeLatitude)
{
    TDDCordConverter dd;
    dd.Initialize(UTM13());
    // Initialize also sets up the shared converter, with the given system as input and degrees as
    // output.
    EXPECT_EQ(Global_Coordinate_Converter->InDat.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(Global_Coordinate_Converter->OutDat.XY_Units, XY_DD);

    // the central meridian's easting lies on the zone's central longitude
    double lon = 0, lat = 0;
    // UTM places an easting of 500000 on the central meridian, and for zone 13 that is 13 * 6 -
    // 183 = -105 degrees.
    dd.Convert_To_DD(500000, 4427757, lon, lat);
    EXPECT_NEAR(lon, -105, 1e-12);
    const xy_type want = Proj_UTM13_To_LonLat(500000, 4427757);
    EXPECT_NEAR(lat, want.Y, 1e-10);

    const xy_type points[] = {{500000, 4427757}, {412345.678, 4512345.678}, {634567.891, 3987654.321}};
    for (const xy_type& p : points) {
        xy_type q = p;
        dd.Convert_To_DD(q);
        const xy_type w = Proj_UTM13_To_LonLat(p.X, p.Y);
        EXPECT_NEAR(q.X, w.X, 1e-10);
        EXPECT_NEAR(q.Y, w.Y, 1e-10);
        // The conversions work in place, so q holds degrees here and returns to metres. The
        // original p stays untouched for the comparison.
        dd.Convert_From_DD(q);
        EXPECT_NEAR(q.X, p.X, 1e-6);
        EXPECT_NEAR(q.Y, p.Y, 1e-6);
    }

    // arrays keep their Z
    std::vector<xyz_type> pts = {{500000, 4427757, 1}, {412345.678, 4512345.678, -2.5}, {634567.891, 3987654.321, 3e3}};
    const std::vector<xyz_type> original = pts;
    dd.Convert_To_DD(pts);
    for (std::size_t k = 0; k < pts.size(); ++k) {
        EXPECT_EQ(pts[k].Z, original[k].Z);
        EXPECT_LT(std::fabs(pts[k].X + 105), 2);
    }
    dd.Convert_From_DD(pts);
    for (std::size_t k = 0; k < pts.size(); ++k) {
        EXPECT_NEAR(pts[k].X, original[k].X, 1e-6);
        EXPECT_NEAR(pts[k].Y, original[k].Y, 1e-6);
        EXPECT_EQ(pts[k].Z, original[k].Z);
    }
}

TEST(DDCordConverter, OtherUsersOfTheSharedConverterDoNotDisturbIt)
{
    TDDCordConverter dd;
    dd.Initialize(UTM13(XY_UTM_Feet));
    // Overwrites the shared settings after Initialize, in the reverse direction. The result must
    // still follow the system handed to dd, which is in feet, hence the division by 0.3048.
    Global_Coordinate_Converter->InDat = DD();
    Global_Coordinate_Converter->OutDat = UTM13();
    double x = 500000 / 0.3048, y = 4427757 / 0.3048;
    dd.Convert_To_DD(x, y);
    EXPECT_NEAR(x, -105, 1e-12);
    EXPECT_NEAR(y, Proj_UTM13_To_LonLat(500000, 4427757).Y, 1e-10);
}

TEST(DDCordConverter, UninitialisedUsesTheProjectsOutputSystem)
{
    {
        TDDCordConverter none;
        TProjectData* saved = Project;
        // With neither a system nor a project there is nothing to convert from, so the call
        // raises. EXPECT_THROW does not leave the function, and Project is restored in either
        // case.
        Project = nullptr;
        double x = 1, y = 2;
        EXPECT_THROW(none.Convert_To_DD(x, y), EProjError);
        Project = saved;
    }
    Open_Project project;
    (*project).SetOutXYUnits(XY_UTM_Meters);
    (*project).SetUTMDatum(22);
    (*project).SetUTMZone(13);
    TDDCordConverter dd;
    EXPECT_FALSE(dd.Initialized());
    xy_type p{500000, 4427757};
    // The first conversion takes over the project's output system, and from then on the converter
    // counts as initialized.
    dd.Convert_To_DD(p);
    EXPECT_TRUE(dd.Initialized());
    EXPECT_EQ(dd.System().XY_Units, XY_UTM_Meters);
    EXPECT_NEAR(p.X, -105, 1e-12);
}

TEST(DDCordConverter, FailuresRaiseAndLeaveThePointsAlone)
{
    TDDCordConverter dd;
    TUnitz bad = UTM13();
    // UTM zones run from 1 to 60. Initialize accepts the bad zone without raising; the error
    // appears with the first conversion.
    bad.UTM_Zone = 0;
    dd.Initialize(bad);
    double x = 500000, y = 4427757;
    EXPECT_THROW(dd.Convert_To_DD(x, y), EProjError);
    EXPECT_EQ(x, 500000);
    std::vector<xyz_type> pts = {{500000, 4427757, 1}};
    EXPECT_THROW(dd.Convert_From_DD(pts), EProjError);
    EXPECT_EQ(pts[0].X, 500000);
}

TEST(MapCoordConverter, HorizontalUnits)
{
    // For most kinds the unit follows from the kind alone. A custom system is judged by its PROJ
    // text: +units decides, metres apply when it is absent, longlat gives degrees, and a
    // definition PROJ cannot use leaves the unit undefined.
    const struct {
        TVN_Units kind;
        const char* params;
        TVN_Units unit;
    } cases[] = {
        {XY_DD, "", Linear_Degrees},
        {XY_DDM, "", Linear_Degrees},
        {XY_DMS, "", Linear_Degrees},
        {XY_DMS_String, "", Units_Undefined},
        {XY_LCS_Feet, "", Linear_Feet},
        {XY_SPC_Meters, "", Linear_Meters},
        {XY_UTM_Feet, "", Linear_Feet},
        {XY_PLS, "", Units_Undefined},
        {XY_Custom, "+proj=utm +zone=13 +datum=NAD83 +units=us-ft", Linear_US_Feet},
        {XY_Custom, "+proj=utm +zone=13 +datum=NAD83", Linear_Meters},
        {XY_Custom, "+proj=longlat +datum=WGS84", Linear_Degrees},
        {XY_Custom, "+proj=nonsense", Units_Undefined},
    };
    for (const auto& c : cases) {
        TUnitz u;
        u.XY_Units = c.kind;
        u.PJ_Params = c.params;
        EXPECT_EQ(Horizontal_Length_Unit(u), c.unit) << int(c.kind) << " " << c.params;
    }
}

TEST(MapCoordConverter, DegreesScaleSizesByTheBounds)
{
    // The order is x1, y1, x2, y2, so the area is 200000 m wide and 100000 m high.
    const Rectangle_Type bounds = {{{400000, 4400000, 600000, 4500000}}};
    TMapCoordConverter mc;
    mc.Initialize(UTM13(), DD(), bounds);
    EXPECT_EQ(mc.HorzInUnits, Linear_Meters);
    EXPECT_EQ(mc.HorzOutUnits, Linear_Degrees);
    ASSERT_TRUE(mc.Has_Scale());
    const xy_type a = Proj_UTM13_To_LonLat(400000, 4400000), b = Proj_UTM13_To_LonLat(600000, 4500000);
    // A size in metres has no fixed equivalent in degrees, so the scale is an average over the
    // bounds: the difference between two converted opposite corners divided by the extent in
    // metres. X and Y get separate factors.
    EXPECT_NEAR(mc.ScaleX, (b.X - a.X) / 200000, 1e-15);
    EXPECT_NEAR(mc.ScaleY, (b.Y - a.Y) / 100000, 1e-15);
    double width = 1000, height = 500;
    float fheight = 500;
    ASSERT_TRUE(mc.ConvertWidth(width));
    ASSERT_TRUE(mc.ConvertHeight(height));
    ASSERT_TRUE(mc.ConvertHeight(fheight));
    EXPECT_DOUBLE_EQ(width, 1000 * mc.ScaleX);
    EXPECT_DOUBLE_EQ(height, 500 * mc.ScaleY);
    EXPECT_FLOAT_EQ(fheight, static_cast<float>(500 * mc.ScaleY));

    // without bounds there is no scale to apply
    TMapCoordConverter unscaled;
    unscaled.Initialize(UTM13(), DD());
    width = 1000;
    // The false result is the signal that the width is still in metres; the value itself is not
    // changed.
    EXPECT_FALSE(unscaled.ConvertWidth(width));
    EXPECT_EQ(width, 1000);

    TMapCoordConverter flat;
    // Here x runs from 1 to 1. Zero width would be the divisor of the scale, so Initialize refuses
    // such bounds.
    EXPECT_THROW(flat.Initialize(UTM13(), DD(), Rectangle_Type{{{1, 2, 1, 5}}}), EArgumentException);
}

TEST(MapCoordConverter, LengthsConvertBetweenProjectedSystems)
{
    TUnitz out = UTM13(XY_UTM_Feet);
    out.Z_Units = Linear_Feet;
    TMapCoordConverter mc;
    mc.Initialize(UTM13(), out, Rectangle_Type{{{400000, 4400000, 600000, 4500000}}});
    // Both systems are projected, so sizes go through the plain unit factor even though bounds
    // were given.
    EXPECT_FALSE(mc.Scale_Applies());
    double width = 100;
    ASSERT_TRUE(mc.ConvertWidth(width));
    // The table's factor gives 328.08399 and the exact division 328.0839895, a difference of about
    // 5e-7 that the tolerance has to allow.
    EXPECT_NEAR(width, 100 / 0.3048, 1e-6);  // the units table has 3.2808399 ft/m

    xy_type p{500000, 4427757};
    ASSERT_TRUE(mc.ConvertXY(p));
    EXPECT_NEAR(p.X, 500000 / 0.3048, 1e-5);
    EXPECT_NEAR(p.Y, 4427757 / 0.3048, 1e-5);

    // scene vectors: (x, height, y)
    TVector3 v{500000, 10, 4427757};
    ASSERT_TRUE(mc.ConvertXYZ(v));
    EXPECT_NEAR(v.X, 500000 / 0.3048, 1e-5);
    EXPECT_NEAR(v.Z, 4427757 / 0.3048, 1e-5);
    EXPECT_NEAR(v.Y, 10 / 0.3048, 1e-6);
    TFVector3 f{500000, 10, 4427757};
    ASSERT_TRUE(mc.ConvertXYZ(f));
    EXPECT_NEAR(f.Y, 10 / 0.3048, 1e-4);
    // Near 1.64 million, neighbouring float values are 0.125 apart, so rounding alone can cost
    // about 0.06.
    EXPECT_NEAR(f.X, 500000 / 0.3048, 0.1);
    xyz_type xyz{500000, 4427757, 3.048};
    ASSERT_TRUE(mc.ConvertXYZ(xyz));
    EXPECT_NEAR(xyz.Z, 10, 1e-6);

    TXYPointList list;
    list.Add(500000, 4427757);
    list.Add(400000, 4400000);
    ASSERT_TRUE(mc.ConvertXYList(list));
    EXPECT_NEAR(list.GetItem(1).X, 400000 / 0.3048, 1e-5);

    // a failing point leaves everything as it was
    TUnitz bad = UTM13();
    bad.UTM_Zone = 99;
    TMapCoordConverter failing;
    failing.Initialize(bad, out);
    TXYArray arr{{500000, 4427757}, {1, 2}};
    // This converter returns false where TDDCordConverter raises. The array must keep its old
    // values, and below even z stays in metres, although metres to feet would be possible without
    // a valid position.
    EXPECT_FALSE(failing.ConvertXYArray(arr));
    EXPECT_EQ(arr[0].X, 500000);
    double x = 1, y = 2, z = 3.048;
    EXPECT_FALSE(failing.ConvertXYZ(x, y, z));
    EXPECT_EQ(z, 3.048);

    // Z between units of different kinds raises
    TUnitz odd = out;
    // A length cannot become an area. This case raises instead of returning false, so callers of
    // ConvertZ must be ready for an exception.
    odd.Z_Units = Area_Acres;
    TMapCoordConverter zz;
    zz.Initialize(UTM13(), odd);
    double h = 1;
    EXPECT_THROW(zz.ConvertZ(h), EConvertError);
}

TEST(MissingCoordinates, AskedUnlessInBatchMode)
{
    {
        TDialog_Recorder dialogs;
        EXPECT_TRUE(Confirm_Missing_Coordinates("Easting", "Northing"));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Caption, "Warning");
        EXPECT_NE(dialogs.asked[0].Text.find("X-Column: Easting"), std::string::npos);
        EXPECT_NE(dialogs.asked[0].Text.find("Y-Column: Northing"), std::string::npos);
        // The first call above ran without a prepared answer and counted as consent; a queued No
        // makes the function return false.
        dialogs.answers.push_back({mrNo});
        EXPECT_FALSE(Confirm_Missing_Coordinates("Easting", "Northing"));
    }
    TDialog_Recorder dialogs;
    // In batch mode the function returns true without asking. The mode is global and is switched
    // off again, so that the playlist check below stands on its own.
    Set_Dialog_Batch_Mode(true);
    EXPECT_TRUE(Confirm_Missing_Coordinates("X", "Y"));
    Set_Dialog_Batch_Mode(false);
    // A playlist runs unattended too.
    TDNA dna;
    TDNA* const old = DNA;
    DNA = &dna;
    dna.Playlist_Mode = true;
    // The queued No would turn the result false if a question were asked, so a true result shows
    // that the dialog was skipped. The empty list at the end confirms it for both modes.
    dialogs.answers.push_back({mrNo});
    EXPECT_TRUE(Confirm_Missing_Coordinates("X", "Y"));
    DNA = old;
    EXPECT_TRUE(dialogs.asked.empty());
}
