// Collars of one Location row in the output system and in degrees, against cs2cs on the same
// points: a feet/metres pair of one family is scaled without a geographic step, other pairs go
// through longitude and latitude, the UTM zone of the project falls back to the default zone
// outside 1..60 and keeps its sign, an empty collar elevation follows the elevation, a linear
// output kind is refused, and a failing converter leaves the stored values.

#include "coords/CoordServicesSetup.h"
#include "core/CoordinateConverter.h"
#include "platform/ClientDataSet.h"
#include "tests/coords/ConverterTestEnv.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr double kFt = 0.3048;

// Hands every conversion to the subsystem's converter and counts it; may fail instead.
class TCounting_Converter : public TCoordinateConverter {
public:
    explicit TCounting_Converter(TCoordinateConverter* Inner) : inner(Inner) {}
    bool Process(std::string& Message) override
    {
        ++calls;
        if (fail) {
            Message = "injected failure";
            return false;
        }
        inner->InDat = InDat;
        inner->OutDat = OutDat;
        inner->X = X;
        inner->Y = Y;
        const bool ok = inner->Process(Message);
        if (ok) {
            X = inner->X;
            Y = inner->Y;
        }
        return ok;
    }
    TCoordinateConverter* inner;
    int calls = 0;
    bool fail = false;
};

struct TRow {
    double E, N, Z, TD;
    std::optional<double> CE;
    double Lon = 0, Lat = 0;
};

// cs2cs on one point with 12 decimals; the EPSG geographic systems answer latitude first.
xy_type Cs2cs_Point(const QStringList& Args, xy_type P, bool Lat_First_Out)
{
    char line[96];
    std::snprintf(line, sizeof line, "%.10f %.10f\n", P.X, P.Y);
    QStringList all{"-f", "%.12f"};
    all << Args;
    const std::string out = Run_Program("cs2cs", all, line);
    double a = NAN, b = NAN;
    if (std::sscanf(out.c_str(), "%lf %lf", &a, &b) != 2) return {NAN, NAN};
    return Lat_First_Out ? xy_type{b, a} : xy_type{a, b};
}

class Collar : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Register_Coordinate_Services({tmp.dir() + "share", VN_TABLES_DIR});
        counter = std::make_unique<TCounting_Converter>(Global_Coordinate_Converter);
        Set_Global_Coordinate_Converter(counter.get());
        row.FieldDefs().Add("Easting", ftFloat);
        row.FieldDefs().Add("Northing", ftFloat);
        row.FieldDefs().Add("Elevation", ftFloat);
        row.FieldDefs().Add("TotalDepth", ftFloat);
        row.FieldDefs().Add("CollarElevation", ftFloat);
        row.FieldDefs().Add("dd_lon", ftFloat);
        row.FieldDefs().Add("dd_lat", ftFloat);
        row.CreateDataSet();
    }
    void TearDown() override
    {
        Set_Global_Coordinate_Converter(counter->inner);
        Unregister_Coordinate_Services();
        Default_UTM_Zone = 13;
        Settings_Env::TearDown();
    }
    void Put(const TRow& r)
    {
        row.EmptyDataSet();
        row.Append();
        row.FieldByName("Easting").SetAsFloat(r.E);
        row.FieldByName("Northing").SetAsFloat(r.N);
        row.FieldByName("Elevation").SetAsFloat(r.Z);
        row.FieldByName("TotalDepth").SetAsFloat(r.TD);
        if (r.CE) row.FieldByName("CollarElevation").SetAsFloat(*r.CE);
        row.FieldByName("dd_lon").SetAsFloat(r.Lon);
        row.FieldByName("dd_lat").SetAsFloat(r.Lat);
        row.Post();
    }
    void Units(TVN_Units xy, TVN_Units z, TVN_Units out, int zone = 13, int datum = 22, int spc = 502)
    {
        TProjectUnitFields u;
        u.XYUnits = xy;
        u.ZUnits = z;
        u.OutXYUnits = out;
        u.UTMZone = zone;
        u.UTMDatum = datum;
        u.SPCZone = spc;
        proj->Set_Unit_Fields(u);
    }

    std::unique_ptr<TCounting_Converter> counter;
    TClientDataSet row;
};

TEST_F(Collar, CollarsAndDegreesEqualCs2cs)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    enum TForm { Collar_Out, Collar_DD, LonLat };
    struct Case {
        const char* name;
        TForm form;
        TVN_Units xy, z, out;
        int zone, datum;
        TRow r;
        QStringList cs2cs;
        bool lat_first;           // cs2cs answers latitude first
        double cs_in;             // the row's position times this is cs2cs's input
        double xy_scale, z_scale; // the expected scales; a horizontal one: no geographic step
        bool geographic;          // the point goes through the converter
    };
    // The program's metre-to-foot factor has eight decimals (3.2808399), so a scaled position
    // agrees with cs2cs to that share of its value.
    const double m_ft = Convert_Units_Value(1, Linear_Meters, Linear_Feet);
    // Colorado Central's feet are US survey feet, the foot EPSG:2232 defines the zone in.
    const QStringList nad83_spc_ft{"+init=nad83:502", "+units=us-ft", "+to", "+proj=utm", "+zone=13", "+datum=NAD83", "+units=m"};
    const Case cases[] = {
        {"UTM 13 m to UTM ft", Collar_Out, XY_UTM_Meters, Linear_Meters, XY_UTM_Feet, 13, 22,
         {500000, 4400000, 1600, 200, 1601.5}, {"EPSG:32613", "+to", "+proj=utm", "+zone=13", "+datum=WGS84", "+units=ft"}, false, 1,
         m_ft, m_ft, false},
        {"SPC ft to UTM m", Collar_Out, XY_SPC_Feet, Linear_Feet, XY_UTM_Meters, 13, 57,
         {3140000, 1700000, 5400, 800, std::nullopt}, nad83_spc_ft, false, 1, 0, kFt, true},
        {"UTM 13 m in degrees", Collar_DD, XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, 13, 22,
         {500000, 4400000, 1600, 200, 1601.5}, {"EPSG:32613", "EPSG:4326"}, true, 1, 0, 1, true},
        {"UTM 13 ft in degrees, depths in metres", Collar_DD, XY_UTM_Feet, Linear_Feet, XY_UTM_Feet, 13, 22,
         {500000 / kFt, 4400000 / kFt, 5000, 300, std::nullopt}, {"EPSG:32613", "EPSG:4326"}, true, kFt, 0, kFt, true},
        {"zone 0 takes the default zone", LonLat, XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, 0, 22,
         {500000, 4400000, 0, 0, 0}, {"EPSG:32612", "EPSG:4326"}, true, 1, 0, 1, true},
        {"zone 61 takes the default zone", LonLat, XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, 61, 22,
         {400000, 4400000, 0, 0, 0}, {"EPSG:32612", "EPSG:4326"}, true, 1, 0, 1, true},
        {"zone -13 is the southern zone 13", LonLat, XY_UTM_Meters, Linear_Meters, XY_UTM_Meters, -13, 22,
         {500000, 4400000, 0, 0, 0}, {"EPSG:32713", "EPSG:4326"}, true, 1, 0, 1, true},
    };
    Default_UTM_Zone = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Units(c.xy, c.z, c.out, c.zone, c.datum);
        Put(c.r);
        counter->calls = 0;
        double x = 0, y = 0, z = 0, td = 0, ce = 0;
        bool ok = false;
        if (c.form == Collar_Out) ok = proj->Compute_Collar(row, x, y, z, td, ce);
        else if (c.form == Collar_DD) ok = proj->Compute_Collar_DD(row, x, y, z, td, ce);
        else ok = proj->Compute_LonLat(row, x, y);
        ASSERT_TRUE(ok);
        EXPECT_EQ(counter->calls > 0, c.geographic) << counter->calls << " conversions";
        const xy_type want = Cs2cs_Point(c.cs2cs, {c.r.E * c.cs_in, c.r.N * c.cs_in}, c.lat_first);
        if (c.xy_scale != 0) {
            EXPECT_NEAR(x, c.r.E * c.xy_scale, 1e-6);
            EXPECT_NEAR(y, c.r.N * c.xy_scale, 1e-6);
            EXPECT_NEAR(x, want.X, 2e-9 * want.X);
            EXPECT_NEAR(y, want.Y, 2e-9 * want.Y);
        } else {
            const double tol = c.form == Collar_Out ? 1e-6 : 1e-9;
            EXPECT_NEAR(x, want.X, tol);
            EXPECT_NEAR(y, want.Y, tol);
        }
        if (c.form == LonLat) continue;
        EXPECT_NEAR(z, c.r.Z * c.z_scale, 1e-9);
        EXPECT_NEAR(td, c.r.TD * c.z_scale, 1e-9);
        EXPECT_NEAR(ce, c.r.CE.value_or(c.r.Z) * c.z_scale, 1e-9) << "an empty collar elevation is the elevation";
    }
}

TEST_F(Collar, GeographicProjectsReadTheirDegreesAndEveryFormKeepsAnEmptyCollarElevation)
{
    Units(XY_DD, Linear_Feet, XY_DD);
    Put({0, 0, 1000, 100, std::nullopt, -105.5, 39.25});
    double lon = 0, lat = 0, z = 0, td = 0, ce = 0;
    ASSERT_TRUE(proj->Compute_Collar_DD(row, lon, lat, z, td, ce));
    EXPECT_EQ(lon, -105.5);
    EXPECT_EQ(lat, 39.25);
    EXPECT_NEAR(z, 1000 * kFt, 1e-9);
    EXPECT_NEAR(ce, 1000 * kFt, 1e-9);
    EXPECT_EQ(counter->calls, 0);

    // The same system in and out: only the vertical scale, CE following the scaled elevation.
    Units(XY_UTM_Meters, Linear_Meters, XY_UTM_Meters);
    Put({500000, 4400000, 1600, 200, std::nullopt});
    double x = 0, y = 0;
    ASSERT_TRUE(proj->Compute_Collar(row, x, y, z, td, ce));
    EXPECT_EQ(x, 500000);
    EXPECT_EQ(ce, 1600);
}

TEST_F(Collar, RefusedKindsRaiseAndAFailedConversionKeepsTheStoredValues)
{
    Put({3140000, 1700000, 5400, 800, 5401});
    double x = 0, y = 0, z = 0, td = 0, ce = 0;
    struct Case {
        TVN_Units xy, out;
        const char* message;
    };
    for (const Case& c : {Case{XY_UTM_Meters, Linear_US_Feet,
                               "Compute Collar is expecting an XY type value and instead got a Linear type value [Linear_US_Feet]"},
                          Case{XY_UTM_Meters, XY_DD, "Compute Collar is expecting an XY type value [XY_DD]"},
                          Case{XY_PLS, XY_UTM_Meters, "Invalid Coordinate Type (PLSS)"}}) {
        Units(c.xy, Linear_Feet, c.out);
        try {
            proj->Compute_Collar(row, x, y, z, td, ce);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }

    Units(XY_SPC_Feet, Linear_Feet, XY_UTM_Meters, 13, 57);
    counter->fail = true;
    EXPECT_FALSE(proj->Compute_Collar(row, x, y, z, td, ce));
    EXPECT_EQ(x, 3140000);
    EXPECT_EQ(y, 1700000);
    EXPECT_EQ(z, 5400) << "no vertical scale either";
    EXPECT_EQ(ce, 5401);
    double lon = 1, lat = 1;
    EXPECT_FALSE(proj->Compute_Collar_DD(row, lon, lat, z, td, ce));
    EXPECT_EQ(lon, 0);
    EXPECT_EQ(lat, 0);
}

}  // namespace
