/*
 * Exercises coordinate transformations through PROJ: single points, arrays, strided data,
 * failures, and the queries about units, validity and authority codes. A TCoordinateTransform
 * takes its two definitions as text, builds the transformation when a call needs it, and keeps it
 * while the resolved definitions stay the same. Build_Count makes that reuse visible. Array
 * results are compared with the cs2cs program, so the expected numbers do not come from the code
 * under test. In the one-point form the first argument is a direction; in the array form it is the
 * number of points.
 */
#include "coords/CoordinateTransform.h"
#include "coords/ProjInitFiles.h"
#include "core/CoordServices.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs an outside tool with an argument list; its standard output, or empty when it failed.
std::string Run_Tool(const QString& program, const QStringList& args, const std::string& input = {}, int* exit_code = nullptr)
{
    QProcess p;
    p.start(program, args);
    // A tool that cannot start gives an empty string and leaves exit_code untouched.
    if (!p.waitForStarted(10000))
        return {};
    p.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the channel signals end of input. A filter such as cs2cs would otherwise keep
    // waiting for more lines until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (exit_code)
        *exit_code = p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

// Gives each parameter its own argument, since no shell splits them: "+proj=longlat +datum=WGS84"
// becomes two entries and "EPSG:32613" stays one. Repeated spaces leave no empty arguments.
QStringList Split_Def(const std::string& def)
{
    return QString::fromStdString(def).split(' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(CoordinateTransform, OnePointBothWaysReusesTheTransformation)
{
    TCoordinateTransform t;
    t.InProjStr = "+proj=longlat +datum=WGS84";
    t.OutProjStr = "+proj=utm +zone=13 +datum=WGS84";
    // Longitude goes in x and latitude in y. Longitude -105 is the central meridian of UTM zone
    // 13, so the easting has to be the false easting of 500000.
    double x = -105, y = 40;
    EXPECT_TRUE(t.CalcTransform(1, x, y));
    EXPECT_NEAR(x, 500000, 1e-6);
    EXPECT_NEAR(y, 4427757.2187, 1e-3);
    // Direction -1 runs the same transformation backwards, which returns x and y to degrees.
    EXPECT_TRUE(t.CalcTransform(-1, x, y));
    EXPECT_NEAR(x, -105, 1e-9);
    EXPECT_NEAR(y, 40, 1e-9);
    double ix = 7, iy = 8;
    // Direction 0 succeeds and leaves the values alone.
    EXPECT_TRUE(t.CalcTransform(0, ix, iy));
    EXPECT_EQ(ix, 7);
    EXPECT_EQ(iy, 8);
    // Three calls in different directions have needed just one build.
    EXPECT_EQ(t.Build_Count(), 1);

    // Only the resolved texts count: the plus signs do not.
    t.OutProjStr = "proj=utm zone=13 datum=WGS84";
    // The inverse call above left x and y in degrees, so they can serve as input again. After this
    // call they hold meters and need resetting.
    EXPECT_TRUE(t.CalcTransform(1, x, y));
    EXPECT_EQ(t.Build_Count(), 1);
    t.OutProjStr = "+init=nad83:502";
    x = -105;
    y = 40;
    EXPECT_TRUE(t.CalcTransform(1, x, y));
    // A different output definition forces a second build.
    EXPECT_EQ(t.Build_Count(), 2);
    EXPECT_NEAR(x, 957101.062783577, 1e-6);  // cs2cs +proj=longlat +datum=WGS84 +to +init=nad83:502
    EXPECT_NEAR(y, 545448.334767574, 1e-6);

    // A definition that fails never falls back on the transformation built before.
    t.OutProjStr = "+proj=bogus";
    // Two rounds are needed: if the definition were remembered before its build failed, only the
    // second call would wrongly treat it as ready.
    for (int i = 0; i < 2; ++i) {
        x = -105;
        y = 40;
        EXPECT_THROW(t.CalcTransform(1, x, y), Exception);
        EXPECT_EQ(x, -105);
    }
    // Failed builds are not counted, and the object does not report geographic output after them.
    EXPECT_EQ(t.Build_Count(), 2);
    EXPECT_FALSE(t.OutDatIsLatLong());
}

TEST(CoordinateTransform, ArraysMatchCs2cs)
{
    struct Pair {
        const char* in;
        const char* out;
    } pairs[] = {
        {"+proj=longlat +datum=WGS84", "+proj=utm +zone=13 +datum=WGS84"},
        {"+proj=longlat +datum=NAD83", "+init=nad83:502"},
        {"+init=nad83:502", "+proj=utm +zone=13 +datum=NAD83 +units=us-ft"},
        {"EPSG:32613", "EPSG:2232"},
        {"+proj=utm +zone=13 +datum=WGS84", "+proj=longlat +datum=WGS84"},
    };
    // Longitude and latitude pairs, all between 108 and 102 degrees west and so inside UTM zone
    // 13.
    const std::vector<std::pair<double, double>> lonlat = {{-105, 40}, {-104.5, 39.25}, {-106.1, 38.8}, {-103.25, 41}};
    for (const Pair& pair : pairs) {
        std::vector<double> xs, ys;
        for (auto [lon, lat] : lonlat) {
            // Points of the input system: the table's places moved into it first.
            double x = lon, y = lat;
            // A separate object moves the point into the input system, so the transformation
            // compared below starts fresh.
            TCoordinateTransform to_in;
            to_in.InProjStr = "+proj=longlat +datum=WGS84";
            to_in.OutProjStr = pair.in;
            to_in.CalcTransform(1, x, y);
            xs.push_back(x);
            ys.push_back(y);
        }
        std::ostringstream input;
        // Seventeen significant digits carry a double through text unchanged. The stream's default
        // of six would turn 4427757.2187 into 4.42776e+06.
        input.precision(17);
        for (std::size_t i = 0; i < xs.size(); ++i)
            input << xs[i] << ' ' << ys[i] << '\n';
        // An explicit format makes cs2cs print decimal degrees for geographic output instead of
        // degrees, minutes and seconds.
        QStringList args = {"-f", "%.9f"};
        args << Split_Def(pair.in) << "+to" << Split_Def(pair.out);
        const std::string out = Run_Tool("cs2cs", args, input.str());
        ASSERT_FALSE(out.empty()) << "cs2cs gave nothing for " << pair.in << " -> " << pair.out;

        TCoordinateTransform t;
        t.InProjStr = pair.in;
        t.OutProjStr = pair.out;
        // The transformation overwrites its arrays in place, so it works on copies.
        std::vector<double> ax = xs, ay = ys;
        ASSERT_TRUE(t.CalcTransform(ax.size(), ax, ay));
        std::istringstream lines(out);
        const bool geographic = t.OutDatIsLatLong();
        for (std::size_t i = 0; i < ax.size(); ++i) {
            // cs2cs prints a third column for the height. It has to be read to keep the stream in
            // step, though it is not compared.
            double cx = 0, cy = 0, cz = 0;
            ASSERT_TRUE(lines >> cx >> cy >> cz) << out;
            // Output is in degrees or in length units, so the limits differ: 1e-8 degree is about
            // 1 mm on the ground, and 1e-4 m is 0.1 mm.
            const double tol = geographic ? 1e-8 : 1e-4;
            EXPECT_NEAR(ax[i], cx, tol) << pair.in << " -> " << pair.out << " point " << i;
            EXPECT_NEAR(ay[i], cy, tol) << pair.in << " -> " << pair.out << " point " << i;
        }
    }
}

TEST(CoordinateTransform, ArrayChecksComeBeforePROJ)
{
    TCoordinateTransform t;
    // With unusable definitions, a call that got as far as PROJ would fail with a different
    // message. The range errors below therefore prove that the counts are checked first.
    t.InProjStr = "+proj=bogus";
    t.OutProjStr = "+proj=bogus";
    // The lengths differ on purpose: a count of 3 fits X but not Y, while 4 fits neither and is
    // reported for X, which shows that X is checked first.
    std::vector<double> x(3), y(2);
    try {
        t.CalcTransform(3, x, y);
        FAIL();
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Coordinate count (3) exceeds the Y array length (2).");
    }
    try {
        t.CalcTransform(4, x, y);
        FAIL();
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Coordinate count (4) exceeds the X array length (3).");
    }
    // A count of zero succeeds even with a bad definition, because nothing is built.
    EXPECT_TRUE(t.CalcTransform(0, x, y));
    EXPECT_EQ(t.Build_Count(), 0);
    try {
        // Two points fit both arrays, so this call finally reaches the definitions. The message
        // quotes the resolved text, without its plus sign.
        t.CalcTransform(2, x, y);
        FAIL();
    } catch (const Exception& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.rfind("Error in setting Coordinate Reference System: ", 0), 0u) << m;
        EXPECT_NE(m.find("Input: proj=bogus"), std::string::npos) << m;
    }

    double* none = nullptr;
    // Each coordinate is passed as a pointer, a byte stride and a count. A null pointer is an
    // error here because X has a count of 1.
    EXPECT_THROW(t.CalcTransform_Generic(1, none, 8, 1, none, 8, 0, none, 8, 0, none, 8, 0), EArgumentNilException);
    try {
        double v = 0;
        // Z may be null because its count is 0; the time count of 2 makes the null time pointer
        // the one reported.
        t.CalcTransform_Generic(1, &v, 8, 1, &v, 8, 1, none, 8, 0, none, 8, 2);
        FAIL();
    } catch (const EArgumentNilException& e) {
        EXPECT_STREQ(e.what(), "Time coordinate pointer is nil.");
    }
}

TEST(CoordinateTransform, StridedAndFailingPoints)
{
    TCoordinateTransform t;
    t.InProjStr = "+proj=longlat +datum=WGS84";
    t.OutProjStr = "+proj=utm +zone=13 +datum=WGS84";
    struct P {
        double x, y, z;
    } pts[2] = {{-105, 40, 10}, {-104, 41, 20}};
    // Each stride is the size of the whole struct, so the call steps from one point to the next
    // and skips the other members. Time is absent, with a null pointer and zero count.
    EXPECT_TRUE(t.CalcTransform_Generic(1, &pts[0].x, sizeof(P), 2, &pts[0].y, sizeof(P), 2, &pts[0].z, sizeof(P), 2,
                                        nullptr, 0, 0));
    EXPECT_NEAR(pts[0].x, 500000, 1e-6);
    // The height passes through unchanged, as both systems share the WGS84 datum.
    EXPECT_EQ(pts[1].z, 20);
    // With every count at zero there is nothing to do, and null pointers are accepted.
    EXPECT_TRUE(t.CalcTransform_Generic(1, nullptr, 0, 0, nullptr, 0, 0, nullptr, 0, 0, nullptr, 0, 0));

    double x = -105, y = 95;  // no latitude beyond the pole
    try {
        t.CalcTransform(1, x, y);
        FAIL();
    } catch (const Exception& e) {
        // The single-point form has its own message prefix, different from the array form below.
        EXPECT_EQ(std::string(e.what()).rfind("Error in PROJ Coordinate Reference System transform: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(x, -105);
    // The first point could be converted on its own, but the second fails and with it the whole
    // call.
    std::vector<double> xs = {-105, -105}, ys = {40, 95};
    try {
        t.CalcTransform(2, xs, ys);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Error in PROJ CRS transform: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(xs[0], -105);  // nothing is copied back from a failed call
}

TEST(CoordinateTransform, ShareFolderMustExist)
{
    // The folder is a program-wide setting, so it is put back at the end for the tests that
    // follow.
    const std::string saved = Proj_Share_Folder;
    Proj_Share_Folder = "/nonexistent/share/";
    try {
        // The constructor itself checks the folder, so no transformation has to be requested.
        TCoordinateTransform t;
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Proj toolkit initialization path \"/nonexistent/share/\" not found!");
    }
    Proj_Share_Folder = saved;
}

TEST(ProjBinding, GeographicTestsAndUnits)
{
    EXPECT_TRUE(TCoordinateTransform::PjIsLatLong("+proj=longlat +datum=WGS84"));
    EXPECT_TRUE(TCoordinateTransform::PjIsLatLong("+proj=lonlat"));
    EXPECT_FALSE(TCoordinateTransform::PjIsLatLong("+proj=utm +zone=13"));
    EXPECT_FALSE(TCoordinateTransform::PjIsLatLong("+init=nad83:502"));
    // The code has no "longlat" text in it, so the answer has to come from looking the system up.
    EXPECT_TRUE(TCoordinateTransform::PjIsLatLong("EPSG:4326"));
    EXPECT_FALSE(TCoordinateTransform::PjIsLatLong("EPSG:32613"));
    // An unknown code raises; returning false would pass it off as a projected system.
    try {
        TCoordinateTransform::PjIsLatLong("BOGUS:1");
        FAIL();
    } catch (const EProjError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Could not set coordinate projection:\n", 0), 0u);
    }

    // Covers geographic input, which has no length unit, an explicit unit, the meter assumed when
    // +units is absent, and +units given after an init entry.
    struct Case {
        const char* def;
        const char* units;
        TPlainUnits pu;
    } cases[] = {
        {"+proj=longlat +datum=WGS84", "dd", puNull},
        {"+proj=utm +zone=13 +units=us-ft", "us-ft", puUSSurvFoot},
        {"+proj=utm +zone=13", "m", puMeter},
        {"+init=nad83:502 +units=ft", "ft", puIntlFoot},
    };
    for (const Case& c : cases) {
        // The outputs start with values that no case expects, so one left unset would fail the
        // comparison. Success also has to clear the old message.
        std::string msg = "old", units;
        TPlainUnits pu = puKilometer;
        ASSERT_TRUE(TCoordinateTransform::GetUnits(c.def, msg, units, pu)) << c.def;
        EXPECT_EQ(msg, "");
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(pu, c.pu);
    }
}

TEST(ProjBinding, ValidateAndVersion)
{
    std::string msg, resolved, description, proj_string;
    EXPECT_TRUE(Validate_Proj_Definition("+init=nad83:502 +type=crs", msg, resolved, description, proj_string));
    EXPECT_EQ(msg, "Projection is valid.");
    // The resolved text is the same one Resolve_Proj_Init gives, so both paths expand init entries
    // alike.
    EXPECT_EQ(resolved, Resolve_Proj_Init("+init=nad83:502 +type=crs"));
    EXPECT_NE(proj_string.find("+proj=lcc"), std::string::npos) << proj_string;
    EXPECT_NE(proj_string.find("+lat_1=39.75"), std::string::npos) << proj_string;
    // On failure the message repeats the rejected definition on its own line, ahead of any further
    // detail.
    EXPECT_FALSE(Validate_Proj_Definition("+proj=bogus", msg, resolved, description, proj_string));
    EXPECT_EQ(msg.rfind("Could not set coordinate projection: \n+proj=bogus\n", 0), 0u) << msg;

    bool latlong = false;
    EXPECT_TRUE(Check_Proj_Definition("+proj=longlat +datum=NAD27", msg, latlong));
    EXPECT_TRUE(latlong);
    // Neither the extra +no_defs nor the letter case of the init file name makes two definitions
    // different.
    EXPECT_TRUE(Proj_Definitions_Equivalent("+init=nad83:502 +no_defs", "+init=NAD83:502"));

    std::string paths;
    const std::string release = Proj_Version_Info(paths);
    EXPECT_EQ(release.rfind("Rel. 9", 0), 0u) << release;
    // The test's share folder comes first in the search path, ahead of the shipped tables.
    EXPECT_EQ(paths.rfind(Test_Share_Folder(), 0), 0u) << paths;
    EXPECT_NE(paths.find(std::string(VN_TABLES_DIR) + "/share/"), std::string::npos) << paths;
}

TEST(ProjBinding, AuthorityCodes)
{
    // Fills the global Proj_Authorities, which the checks below read.
    Load_Proj_Authorities();
    const auto has = [](const char* name) {
        for (const std::string& a : Proj_Authorities)
            if (a == name)
                return true;
        return false;
    };
    EXPECT_TRUE(has("EPSG"));
    EXPECT_TRUE(has("ESRI"));
    EXPECT_FALSE(has("PROJ"));

    const std::string utm13 = "+proj=utm +zone=13 +datum=NAD83 +units=m +no_defs +type=crs";
    EXPECT_EQ(Authority_Code_To_Proj_String("EPSG", "26913"), utm13);
    // An unknown code yields an empty string, not an exception.
    EXPECT_EQ(Authority_Code_To_Proj_String("EPSG", "0"), "");

    std::string def = "  EPSG:26913 ";
    // With false the text is only recognized and trimmed; with true it is replaced by the full
    // PROJ string.
    EXPECT_TRUE(Expand_Authority_Code(def, false));
    EXPECT_EQ(def, "EPSG:26913");
    EXPECT_TRUE(Expand_Authority_Code(def, true));
    EXPECT_EQ(def, utm13);
    // The older +init form with a lower-case authority expands to the same string.
    def = "+init=epsg:26913 +type=crs";
    EXPECT_TRUE(Expand_Authority_Code(def, true));
    EXPECT_EQ(def, utm13);
    // The letters EPSG inside another parameter do not make an authority code.
    def = "+proj=utm +zone=13 +title=EPSGtest";
    EXPECT_FALSE(Expand_Authority_Code(def, false));
    def = "";
    EXPECT_FALSE(Expand_Authority_Code(def, true));

    std::string name;
    EXPECT_TRUE(Unit_Name_From_Database("EPSG", "9003", name));
    EXPECT_EQ(name, "US survey foot");
    EXPECT_FALSE(Unit_Name_From_Database("EPSG", "99999999", name));
}
