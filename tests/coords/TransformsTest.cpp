/*
 * Checks how a choice of units becomes a coordinate transform and how that transform converts
 * points. SetUnitz picks the class for the kind of units and fills its PROJ definition text, the
 * setters then edit that text in place, and GetUnitz reads the choice back. Most checks therefore
 * compare fParamStr, either whole or one parameter at a time through Get_Proj_Param. The local
 * system is compared with PROJ's own results instead, and the degree texts are checked under two
 * settings of the shared User_Format.
 */
#include "coords/ConverterTransforms.h"
#include "coords/ProjDefinitions.h"
#include "coords/Transforms.h"
#include "core/Conversions.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <proj.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The other fields keep their defaults, and some tests depend on that: the state plane case below
// expects zone 502 without setting it.
TUnitz Unitz_Of(TVN_Units kind)
{
    TUnitz u;
    u.XY_Units = kind;
    return u;
}

// Gives access to members of the concrete class. A wrong kind throws, which fails the test instead
// of dereferencing null. The reference is valid only while the unique_ptr holds the object.
template <typename T>
T& As(const std::unique_ptr<TTransform>& t)
{
    T* p = dynamic_cast<T*>(t.get());
    if (!p)
        throw std::runtime_error("unexpected transform kind");
    return *p;
}

// User_Format is shared by the whole program. The guard copies it when created and puts it back on
// any exit from the test, so it must be declared before the first Set_User_Format.
struct Format_Guard {
    TFormatSettings saved = User_Format;
    ~Format_Guard() { Set_User_Format(saved); }
};

} // namespace

TEST(Transforms, EachKindGetsItsClassAndDefinition)
{
    const auto dd = TProj4CoordinateConverter::SetUnitz(Unitz_Of(XY_DD));
    EXPECT_NE(dynamic_cast<TLonLatTransform*>(dd.get()), nullptr);
    EXPECT_EQ(dd->fParamStr, "+proj=lonlat");
    EXPECT_TRUE(dd->IsLatLong);
    EXPECT_EQ(dd->GetDescription(), "Geographic CRS (Long/Lat) (WGS 84)");

    for (TVN_Units k : {XY_DDM, XY_DDM_String, XY_DMS, XY_DMS_String, XY_DMS_String2})
        EXPECT_NE(dynamic_cast<TLonLatStrTransform*>(TProj4CoordinateConverter::SetUnitz(Unitz_Of(k)).get()), nullptr);

    TUnitz lcs = Unitz_Of(XY_LCS_Feet);
    // The origin appears in the description but not in the definition text. IsLatLong is false
    // although the text says lonlat, so that flag cannot be derived from the text for local
    // systems.
    lcs.SetLCSOrigin({-105, 40});
    const auto l = TProj4CoordinateConverter::SetUnitz(lcs);
    EXPECT_TRUE(As<TLCSTransform>(l).isFeet);
    EXPECT_FALSE(l->IsLatLong);
    EXPECT_EQ(l->fParamStr, "+proj=lonlat +units=ft");
    EXPECT_EQ(l->GetDescription(), "Local Coordinates\r\nOrigin -105.000000 deg., 40.000000 deg.");

    const auto spc = TProj4CoordinateConverter::SetUnitz(Unitz_Of(XY_SPC_Meters));
    EXPECT_EQ(spc->fParamStr, "+init=NAD83:502 +type=crs");
    EXPECT_EQ(spc->GetDescription(), "NAD83 / Colorado Central (502)");

    // For custom units the definition decides: the same kind is geographic with +proj=longlat and
    // projected with +proj=utm.
    TUnitz custom = Unitz_Of(XY_Custom);
    custom.PJ_Params = "+proj=longlat +datum=WGS84";
    EXPECT_TRUE(TProj4CoordinateConverter::SetUnitz(custom)->IsLatLong);
    custom.PJ_Params = "+proj=utm +zone=13 +ellps=WGS84";
    EXPECT_FALSE(TProj4CoordinateConverter::SetUnitz(custom)->IsLatLong);

    for (TVN_Units bad : {Units_Undefined, Linear_Feet}) {
        try {
            TProj4CoordinateConverter::SetUnitz(Unitz_Of(bad));
            ADD_FAILURE() << "no error for " << int(bad);
        } catch (const EProjError& e) {
            // Comparing rfind(text, 0) with 0 tests that the message starts with the text. The
            // number in parentheses is the value of the refused kind.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid XY units - ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("(" + std::to_string(int(bad)) + ")"), std::string::npos);
        }
    }
}

TEST(Transforms, UtmZoneHemisphereFeetAndDescription)
{
    TUnitz u = Unitz_Of(XY_UTM_Feet);
    // The sign carries the hemisphere: -13 becomes +zone=13 with a separate +south.
    u.UTM_Zone = -13;
    u.DatumIdx = 22;
    const auto t = TProj4CoordinateConverter::SetUnitz(u);
    // The datum index 22 is WGS 84 and the definition says so.
    EXPECT_EQ(t->fParamStr, "+proj=utm +datum=WGS84 +zone=13 +type=crs +south +units=ft");
    EXPECT_EQ(t->GetDescription(), "WGS 84 / UTM zone 13S\r\nEllipsoid: WGS 84");

    const TUnitz back = TProj4CoordinateConverter::GetUnitz(*t);
    EXPECT_EQ(back.XY_Units, XY_UTM_Feet);
    EXPECT_EQ(back.UTM_Zone, 13) << "the zone number without hemisphere";
    EXPECT_EQ(back.DatumIdx, 22);

    // A positive zone does not take an existing south flag away.
    As<TUTMTransform>(t).SetZone(12);
    EXPECT_NE(t->fParamStr.find("+south"), std::string::npos);
    EXPECT_EQ(As<TUTMTransform>(t).Zone(), 12);
}

TEST(Transforms, UtmDatumsNameTheirRealDatumOrOnlyTheirEllipsoid)
{
    TUTMTransform t;
    EXPECT_EQ(t.Datum(), 22);
    // An ellipsoid alone: the NAD83 datum would make PROJ ignore it, so it goes.
    t.SetDatum(4);
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +type=crs +ellps=clrk66");
    EXPECT_NE(t.GetDescription().find("Ellipsoid: Clarke 1866"), std::string::npos);
    EXPECT_NE(t.GetDescription().find("Datum: unknown"), std::string::npos);

    // The exchange works in the other direction too: +ellps=clrk66 has to leave the text when
    // +datum=NAD27 enters it.
    t.SetDatum(56);
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +type=crs +datum=NAD27");
    const std::string nad27 = t.GetDescription();
    // Only the start of the description is compared; the shift itself, which follows the last
    // colon, is left open.
    EXPECT_EQ(nad27.rfind("NAD27 / UTM zone 13N\r\nEllipsoid: Clarke 1866\r\nDatum shift to WGS 84: ", 0), 0u) << nad27;

    t.SetDatum(57);
    EXPECT_EQ(t.fParamStr, "+proj=utm +zone=13 +type=crs +datum=NAD83");

    // Out of range: the message names the limit and the value, the datum stays.
    for (int bad : {58, -1}) {
        try {
            t.SetDatum(bad);
            ADD_FAILURE() << bad;
        } catch (const EProjError& e) {
            EXPECT_EQ(std::string(e.what()), "UTM Datum (Vantrel) must be between 0 and 57 (" + std::to_string(bad) + ").");
        }
        // The refused values lie just outside the range on both sides, and 57, set above, is the
        // highest accepted. The index must be checked before anything changes, or the old datum
        // would be lost.
        EXPECT_EQ(t.Datum(), 57);
    }

    // A figure from the VNDatum init file keeps the zone, hemisphere and units of the system.
    TUnitz u = Unitz_Of(XY_UTM_Feet);
    u.UTM_Zone = -33;
    u.DatumIdx = 5;
    const auto arc = TProj4CoordinateConverter::SetUnitz(u);
    std::string v;
    // Get_Proj_Param returns whether the parameter is present and puts its value into v as text,
    // so the axis is compared digit for digit.
    EXPECT_TRUE(Get_Proj_Param(arc->fParamStr, "a", v));
    EXPECT_EQ(v, "6378249.145");
    EXPECT_TRUE(Get_Proj_Param(arc->fParamStr, "zone", v));
    EXPECT_EQ(v, "33");
    EXPECT_NE(arc->fParamStr.find("+south"), std::string::npos);
    EXPECT_TRUE(Get_Proj_Param(arc->fParamStr, "units", v));
    EXPECT_EQ(v, "ft");
    EXPECT_FALSE(Get_Proj_Param(arc->fParamStr, "datum", v));
    EXPECT_NE(arc->GetDescription().find("Clarke 1880 (Arc)"), std::string::npos) << arc->GetDescription();
}

TEST(Transforms, StatePlaneZonesAndUnitTexts)
{
    TSPCTransform t;
    try {
        t.SetZone(9999);
        ADD_FAILURE();
    } catch (const EProjError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid SPC Zone (9999)");
    }
    // The refused zone has left the definition as it was, still on the default zone 502.
    EXPECT_EQ(t.fParamStr, "+init=NAD83:502 +type=crs");
    t.SetZone(4203);
    EXPECT_EQ(t.fParamStr, "+init=NAD83:4203 +type=crs");
    EXPECT_EQ(t.Zone(), 4203);
    t.SetZone(502);
    EXPECT_EQ(t.fParamStr, "+init=NAD83:502 +type=crs");

    // Unit names are accepted in any case and stored in PROJ's lower-case form. A number is taken
    // as metres per unit: it goes into +to_meter and +units is removed, so the two never stand
    // side by side here. A name that is not known throws.
    t.SetUnits(std::string("US-FT"));
    std::string v;
    EXPECT_TRUE(Get_Proj_Param(t.fParamStr, "units", v));
    EXPECT_EQ(v, "us-ft");
    t.SetUnits(std::string("0.3048006"));
    EXPECT_FALSE(Get_Proj_Param(t.fParamStr, "units", v));
    EXPECT_TRUE(Get_Proj_Param(t.fParamStr, "to_meter", v));
    EXPECT_EQ(v, "0.3048006");
    EXPECT_THROW(t.SetUnits(std::string("furlong")), EProjError);

    TUnitz u = Unitz_Of(XY_SPC_Feet);
    u.SPC_Zone = 4203;
    const auto ft = TProj4CoordinateConverter::SetUnitz(u);
    EXPECT_EQ(ft->GetUnits(), 0);
    const TUnitz back = TProj4CoordinateConverter::GetUnitz(*ft);
    EXPECT_EQ(back.XY_Units, XY_SPC_Feet);
    EXPECT_EQ(back.SPC_Zone, 4203);
}

// The local system is PROJ's azimuthal equidistant projection on the 6378137 m sphere.
TEST(Transforms, LocalSystemsEqualProjAeqd)
{
    TLCSTransform t;
    t.SetOrigin({-105, 40});
    // Both sides use the same sphere, so no ellipsoid or datum difference enters the comparison.
    PJ* aeqd = proj_create_crs_to_crs(nullptr, "+proj=longlat +R=6378137 +type=crs",
                                      "+proj=aeqd +lat_0=40 +lon_0=-105 +R=6378137 +type=crs", nullptr);
    ASSERT_NE(aeqd, nullptr);
    // Normalizing fixes the axis order as longitude, latitude, which is what the comparisons with
    // lam and phi need. It returns a new object, so the first one can be destroyed at once.
    PJ* norm = proj_normalize_for_visualization(nullptr, aeqd);
    proj_destroy(aeqd);
    const xy_type locals[] = {{0, 0}, {1000, 0}, {0, 1000}, {-2500, 7300}, {45000, -38000}, {-120000, -5}};
    for (const xy_type& local : locals) {
        // GetXYValue may change its argument, as the feet case below shows, so it gets a copy and
        // local stays intact for the later comparisons.
        xy_type p = local;
        const xy_type ll = t.GetXYValue(p);
        // The pair was created from longitude/latitude to aeqd, so local metres to degrees is the
        // inverse direction. The tolerance of 1e-10 degrees is about 0.01 mm on the ground.
        PJ_COORD c = proj_trans(norm, PJ_INV, proj_coord(local.X, local.Y, 0, 0));
        EXPECT_NEAR(ll.X, c.lp.lam, 1e-10) << local.X << " " << local.Y;
        EXPECT_NEAR(ll.Y, c.lp.phi, 1e-10);
        const xy_type back = t.SetXYValue(ll);
        EXPECT_NEAR(back.X, local.X, 1e-6);
        EXPECT_NEAR(back.Y, local.Y, 1e-6);
        const PJ_COORD f = proj_trans(norm, PJ_FWD, proj_coord(ll.X, ll.Y, 0, 0));
        EXPECT_NEAR(back.X, f.xy.x, 1e-6);
        EXPECT_NEAR(back.Y, f.xy.y, 1e-6);
    }
    proj_destroy(norm);

    // (0, 0) is the origin; in feet 3280.8399 ft east lands where 1000 m east does.
    xy_type zero{0, 0};
    EXPECT_NEAR(t.GetXYValue(zero).X, -105, 1e-12);
    xy_type m{1000, 0};
    const xy_type east = t.GetXYValue(m);
    t.isFeet = true;
    xy_type f{3280.8399, 0};
    const xy_type east_ft = t.GetXYValue(f);
    EXPECT_NEAR(f.X, 1000, 1e-5) << "the input hook rescales feet in place";
    EXPECT_NEAR(east_ft.X, east.X, 1e-9);
    EXPECT_NEAR(east_ft.Y, east.Y, 1e-9);
}

TEST(Transforms, DegreeTextsInEnglishAndGermanLocales)
{
    Format_Guard guard;
    TLonLatStrTransform t;
    t.fX = -105.5;
    t.fY = 40.25;
    TFormatSettings en = Fixed_Format;
    Set_User_Format(en);
    // With LonLatFmt empty the text is decimal degrees with six places, and a letter replaces the
    // sign.
    EXPECT_EQ(t.Lon(), "105.500000W");
    // The characters of LonLatFmt are the separators, and their number sets the split: three give
    // degrees, minutes and seconds, two give degrees and decimal minutes, so 105.5 becomes 105 and
    // 30.000.
    t.LonLatFmt = "d'\"";
    EXPECT_EQ(t.Lat(), "40d15'0.00\"N");
    t.LonLatFmt = "\u00b0'";
    EXPECT_EQ(t.Lon(), "105\u00b030.000'W");

    TFormatSettings de = Fixed_Format;
    de.DecimalSeparator = ",";
    de.ThousandSeparator = ".";
    Set_User_Format(de);
    t.LonLatFmt.clear();
    EXPECT_EQ(t.Lon(), "105,500000W");
    EXPECT_EQ(t.Lat(), "40,250000N");
    t.LonLatFmt = "d'\"";
    t.fY = -0.5;
    // The degrees part is 0 and cannot show a sign, so the S alone tells that the value is
    // negative.
    EXPECT_EQ(t.Lat(), "0d30'0,00\"S");
    // Seconds that would show as 60 carry into the minute.
    t.fY = 10 + 59.0 / 60 + 59.9999 / 3600;
    // 59.9999 seconds round to 60.00 at two places; that makes minute 59 into 60, which in turn
    // raises 10 degrees to 11.
    EXPECT_EQ(t.Lat(), "11d0'0,00\"N");

    // Texts are read in the invariant format.
    t.SetLon("105d30'0\"W");
    EXPECT_DOUBLE_EQ(t.fX, -105.5);
    // This transform returns the position it holds, whatever point is passed in; SetXYValue
    // replaces that position.
    xy_type ignored{1, 2};
    EXPECT_DOUBLE_EQ(t.GetXYValue(ignored).X, -105.5);
    t.SetXYValue({3, 4});
    EXPECT_EQ(t.fY, 4);

    EXPECT_DOUBLE_EQ(TLonLatTransform::DMSToDegrees(0, 30, 0), 0.5);
    // The sign of the degrees applies to the minutes as well: -10 and 30 give -10.5, not -9.5.
    EXPECT_DOUBLE_EQ(TLonLatTransform::DMSToDegrees(-10, 30, 0), -10.5);
    double d = 0, mi = 0, s = 0;
    // The way back puts the sign on the degrees only: 0.5125 * 60 = 30.75 gives 30 minutes, and
    // 0.75 * 60 gives 45 seconds.
    TLonLatTransform::DegreesToDMS(-10.5125, 0, d, mi, s);
    EXPECT_EQ(d, -10);
    EXPECT_EQ(mi, 30);
    EXPECT_NEAR(s, 45, 1e-9);
}
