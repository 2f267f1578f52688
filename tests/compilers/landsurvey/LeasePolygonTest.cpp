/*
 * Checks the path from a lease description to a measured polygon, first in parts and then as a
 * whole. Aliquot_Corners is tried on a unit square, where expected corners are plain fractions,
 * and Quad_To_Polygon on UTM and degree quads, with cs2cs as the independent reference. The
 * fixture tests then write a land base, select it through the settings and run Lease_To_Polygon
 * against it. Converter systems are program-wide, so tests that change them hold a guard.
 */
#include "compilers/common/Lease_Polygon.h"
#include "coords/PLSS_Footage.h"
#include "core/CoordinateConverter.h"
#include "datasheet/Particle_Core.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TQuad {
    xy_type SW, NW, NE, SE;
};

const TQuad Unit{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TQuad Box(double w, double s, double e, double n) { return {{w, s}, {w, n}, {e, n}, {e, s}}; }

void Expect_Quad(const TQuad& got, const TQuad& want, double tol = 1e-12)
{
    // Both arrays use one corner order, so the number in a failure message reads 0 SW, 1 NW, 2 NE,
    // 3 SE.
    const xy_type* g[4] = {&got.SW, &got.NW, &got.NE, &got.SE};
    const xy_type* w[4] = {&want.SW, &want.NW, &want.NE, &want.SE};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(g[k]->X, w[k]->X, tol) << "corner " << k;
        EXPECT_NEAR(g[k]->Y, w[k]->Y, tol) << "corner " << k;
    }
}

// Sums twice the signed area over the edges; the modulo closes the ring and fabs makes the winding
// irrelevant. The unit square from SW by NW gives 0 + 0 + 2 + 0, halved to 1.
double Shoelace(const std::vector<std::pair<double, double>>& p)
{
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += (a.first + b.first) * (a.second - b.second);
    }
    return std::fabs(s) / 2;
}

// Restores the program-wide converter's systems.
class Converter_Guard {
public:
    Converter_Guard() : in(Global_Coordinate_Converter->InDat), out(Global_Coordinate_Converter->OutDat) {}
    // Runs also when an ASSERT leaves the test early, so changed systems do not leak into later
    // tests.
    ~Converter_Guard()
    {
        Global_Coordinate_Converter->InDat = in;
        Global_Coordinate_Converter->OutDat = out;
    }
    TUnitz in, out;
};

}  // namespace

TEST(Aliquot_Corners, CallsApplyFromTheLastToTheFirst)
{
    struct TCase {
        const char* description;
        int section;
        TQuad want;
        int error;
    };
    // In "NE/SW" the SW call cuts the square to 0-0.5 both ways, then NE takes the upper right of
    // that, 0.25-0.5. Separators and case do not matter. An unknown call such as "XX" changes
    // nothing yet still counts as done, whereas a lot is checked against the section: L5 exists in
    // section 6, is missing in 3, and section 12 has no lots at all.
    const std::vector<TCase> cases = {
        {"ALL", 10, Unit, Aliquot_Done},
        {"all", 10, Unit, Aliquot_Done},
        {"NE/SW", 10, Box(0.25, 0.25, 0.5, 0.5), Aliquot_Done},
        {"NESW", 10, Box(0.25, 0.25, 0.5, 0.5), Aliquot_Done},
        {"ne sw", 10, Box(0.25, 0.25, 0.5, 0.5), Aliquot_Done},
        {"SE", 10, Box(0.5, 0, 1, 0.5), Aliquot_Done},
        {"NW", 10, Box(0, 0.5, 0.5, 1), Aliquot_Done},
        {"N2", 10, Box(0, 0.5, 1, 1), Aliquot_Done},
        {"S2", 10, Box(0, 0, 1, 0.5), Aliquot_Done},
        {"E2", 10, Box(0.5, 0, 1, 1), Aliquot_Done},
        {"W2", 10, Box(0, 0, 0.5, 1), Aliquot_Done},
        {"N2SW", 10, Box(0, 0.25, 0.5, 0.5), Aliquot_Done},
        {"XX", 10, Unit, Aliquot_Done},
        {"L5", 6, Box(0, 0.5, 0.25, 0.75), Aliquot_Done},  // SW/NW
        {"L1", 3, Box(0.75, 0.75, 1, 1), Aliquot_Done},    // NE/NE
        {"L4", 31, Box(0, 0, 0.25, 0.25), Aliquot_Done},   // SW/SW
        {"L5", 3, Unit, Aliquot_No_Such_Lot},
        {"L5", 12, Unit, Aliquot_No_Lots},
        {"LX", 6, Unit, Aliquot_Bad_Lot_Number},
        {"", 10, Unit, Aliquot_Bad_Description},
        {" / ", 10, Unit, Aliquot_Bad_Description},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.description + "\" in section " + std::to_string(c.section));
        // Starts from the whole square each time, so the failing cases also prove that the corners
        // are left untouched.
        TQuad q = Unit;
        int error = -1;
        Aliquot_Corners(c.description, c.section, q.SW, q.NW, q.NE, q.SE, error);
        EXPECT_EQ(error, c.error);
        Expect_Quad(q, c.want);
    }
}

TEST(Aliquot_Corners, TwentyTwoCallsAreTheMost)
{
    std::string calls;
    for (int i = 0; i < Max_Aliquot_Calls; ++i) calls += "SW";
    TQuad q = Unit;
    int error = -1;
    Aliquot_Corners(calls, 10, q.SW, q.NW, q.NE, q.SE, error);
    EXPECT_EQ(error, Aliquot_Done);
    // Each SW call halves the side towards the origin, so 22 calls leave 2^-22, about 2.4e-7; the
    // tolerance is far below that.
    EXPECT_NEAR(q.NE.X, std::ldexp(1.0, -Max_Aliquot_Calls), 1e-15);

    q = Unit;
    // One call too many is refused as a whole: the quad stays the unit square instead of keeping
    // the first 22 cuts.
    Aliquot_Corners(calls + "SW", 10, q.SW, q.NW, q.NE, q.SE, error);
    EXPECT_EQ(error, Aliquot_Bad_Description);
    Expect_Quad(q, Unit);
}

TEST(Quad_To_Polygon, AMileSquareInUtmAndThePolygonOrder)
{
    const double side = 1609.344;
    const TQuad q = Box(500000, 4400000, 500000 + side, 4400000 + side);
    TParticles particles;
    double area = 0;
    std::vector<double> x, y;
    // Input and output are both UTM metres, so the corners must come back unchanged and the area
    // is exactly 1609.344 squared.
    Quad_To_Polygon(q.SW, q.NW, q.NE, q.SE, XY_UTM_Meters, XY_UTM_Meters, Area_Square_Meters, particles, area, x, y);
    EXPECT_NEAR(area, 2589988.110336, 1e-6);
    ASSERT_EQ(x.size(), 4u) << "not closed";
    ASSERT_EQ(y.size(), 4u);
    // The polygon runs counterclockwise from SW, while the arguments go clockwise: SW, NW, NE, SE.
    const xy_type order[4] = {q.SW, q.SE, q.NE, q.NW};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(x[k], order[k].X) << k;
        EXPECT_DOUBLE_EQ(y[k], order[k].Y) << k;
    }
    EXPECT_EQ(particles.Population, 4);
    EXPECT_EQ(particles.ID.Dat, std::vector<std::int32_t>(4, -1));

    Quad_To_Polygon(q.SW, q.NW, q.NE, q.SE, XY_UTM_Meters, XY_UTM_Meters, Area_Acres, particles, area, x, y);
    EXPECT_NEAR(area, 640, 1e-5);
}

TEST(Quad_To_Polygon, DegreesAreMeasuredInTheZoneOfTheSouthWestCorner)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    Converter_Guard guard;
    Global_Coordinate_Converter->InDat.XY_Units = XY_DD;
    Global_Coordinate_Converter->InDat.DatumIdx = 22;
    Global_Coordinate_Converter->OutDat.DatumIdx = 22;
    Global_Coordinate_Converter->OutDat.UTM_Zone = 12;  // the output zone differs from the corners' zone 13
    // Lies close to zone 13's central meridian, 105 W, and far from zone 12's, 111 W, so the two
    // projections give clearly different areas.
    const TQuad q = Box(-105.05, 39.55, -105.03, 39.5645);
    const std::vector<std::pair<double, double>> dd = {{q.SW.X, q.SW.Y}, {q.NW.X, q.NW.Y}, {q.NE.X, q.NE.Y}, {q.SE.X, q.SE.Y}};
    const auto zone13 = Cs2cs("+proj=longlat +datum=WGS84", "+proj=utm +zone=13 +datum=WGS84", dd);
    const auto zone12 = Cs2cs("+proj=longlat +datum=WGS84", "+proj=utm +zone=12 +datum=WGS84", dd);
    ASSERT_EQ(zone13.size(), 4u);
    ASSERT_EQ(zone12.size(), 4u);

    TParticles particles;
    double area = 0;
    std::vector<double> x, y;
    Quad_To_Polygon(q.SW, q.NW, q.NE, q.SE, XY_DD, XY_UTM_Meters, Area_Square_Meters, particles, area, x, y);
    // The area's metric copies are cs2cs's zone 13 points to 1 mm: the shoelace differs by well
    // under 1 mm x perimeter.
    EXPECT_NEAR(area, Shoelace(zone13), 0.001 * 8000);
    // Guards the test itself: the area check above allows 8 square metres, so a gap over 1000
    // means an area measured in zone 12 could not pass it.
    EXPECT_GT(std::fabs(Shoelace(zone12) - Shoelace(zone13)), 1000.0) << "the zones must tell apart";
    // The polygon is in the converter's own output zone, which is kept.
    EXPECT_EQ(Global_Coordinate_Converter->OutDat.UTM_Zone, 12);
    ASSERT_EQ(x.size(), 4u);
    // Indexes the cs2cs points, listed SW, NW, NE, SE, in the polygon's order SW, SE, NE, NW.
    const int order[4] = {0, 3, 2, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], zone12[order[k]].first, 0.001) << k;
        EXPECT_NEAR(y[k], zone12[order[k]].second, 0.001) << k;
    }
}

namespace {

class Lease_Polygon_Test : public Land_Grid_Env {
protected:
    void TearDown() override
    {
        // Lets go of the land base before the base class takes down the environment it was used
        // in.
        Release_Lease_Land_Base();
        Land_Grid_Env::TearDown();
    }
    void Use_Land_Base(const std::string& folder)
    {
        Write_Opt_Bool(nullptr, "SYS", "USE_IMPORTED_LANDGRID", true);
        Write_Opt_String(nullptr, "SYS", "IMPORTED_LANDGRID_FOLDER", folder);
    }
    // West ranges and south townships are negative, so this lease matches a row of "69W" and "5S".
    // Each call reuses the fixture's area, x and y; copy a result before calling again.
    bool Lease(const std::string& description, int section = 1)
    {
        TPLSS lease;
        lease.Meridian = 6;
        lease.Range = -69;
        lease.Township = -5;
        lease.Section = section;
        lease.Description = description;
        return Lease_To_Polygon(lease, XY_DD, Area_Acres, particles, area, x, y);
    }
    TParticles particles;
    double area = 0;
    std::vector<double> x, y;
};

}  // namespace

TEST_F(Lease_Polygon_Test, ADescriptionOfASectionOfTheLandBaseInUse)
{
    Converter_Guard guard;
    Global_Coordinate_Converter->InDat.XY_Units = XY_DD;
    Global_Coordinate_Converter->OutDat.XY_Units = XY_DD;
    // The section is 0.02 degrees each way, so the NE/SW quarter-quarter starts a quarter of the
    // way in, at -105.045 and 39.555, and is 0.005 degrees wide and high.
    Rows({{6, "5S", "69W", 1, -105.05, 39.55, -105.03, 39.57, ""}});
    const std::string folder = tmp.dir() + "custom/";
    ASSERT_TRUE(Write_Base(folder));
    Use_Land_Base(folder);

    ASSERT_TRUE(Lease("ne/sw")) << (log.Lines.empty() ? "" : log.Lines.back());
    ASSERT_EQ(x.size(), 4u);
    EXPECT_NEAR(x[0], -105.045, 1e-5);  // SW
    EXPECT_NEAR(y[0], 39.555, 1e-5);
    EXPECT_NEAR(x[2], -105.04, 1e-5);   // NE
    EXPECT_NEAR(y[2], 39.56, 1e-5);
    const double whole_quarter_quarter = area;
    EXPECT_GT(area, 0);
    ASSERT_TRUE(Lease("ALL"));
    // A quarter-quarter is a sixteenth of the section. The relative tolerance of 0.001 leaves room
    // for degree cells not being exactly equal in area.
    EXPECT_NEAR(area, 16 * whole_quarter_quarter, 16 * whole_quarter_quarter * 1e-3);
    ASSERT_TRUE(Lease("L9")) << "a lot the section lacks keeps the whole section";
    EXPECT_NEAR(area, 16 * whole_quarter_quarter, 16 * whole_quarter_quarter * 1e-3);

    EXPECT_FALSE(Lease("")) << "an empty description";
    // The 46 letters make 23 two-letter calls, one above the limit. Unlike a missing lot, a
    // description that cannot be read fails the lease.
    EXPECT_FALSE(Lease(std::string(46, 'N'))) << "more than 22 calls";
    EXPECT_FALSE(Lease("ALL", 2)) << "a section that is not there";
}

TEST_F(Lease_Polygon_Test, ALandBaseThatCannotBeOpenedIsAMessageAndFalse)
{
    // No base is written to this folder, so opening must fail; the message is caught by the
    // fixture's logger.
    Use_Land_Base(tmp.dir() + "nothing-here/");
    EXPECT_FALSE(Lease("ALL"));
    EXPECT_TRUE(log.Has("Public Land Survey files could not be opened."));
}
