// Fault panels from dip measurements. The azimuth midpoint is the circular mean; the dip
// ribbon steps down and up the dip (a dip of 0 stays level). Row 189: two measurements on the
// datasheet store one fault of 4 panels (8 triangles) at the expected corners; a text source
// works with uniform distances and stops with the warning when a distance column is missing;
// one measurement or a refused triangle insert stores neither a fault row nor a triangle.

#include "compilers/shapes/Dips_2_Fault.h"

#include "tests/compilers/Fault_Builder_Env.h"

#include "core/Geometry.h"
#include "tests/gridding/Model_Test_Support.h"

#include <cmath>

namespace {

// Averages directions rather than numbers: 350 and 10 give 0, where plain arithmetic gives 180.
// The opposite pair 90 and 270 has no direction in between, and 90 is expected for it.
TEST(Dip_Ribbon, CircularMeanOfAzimuths)
{
    const struct {
        double a, b, mean;
    } cases[] = {{350, 10, 0}, {10, 350, 0}, {10, 30, 20}, {359, 3, 1}, {180, 200, 190}, {90, 270, 90}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(Circular_Mean_Azimuth(c.a, c.b), c.mean, 1e-9) << c.a << " " << c.b;
}

// Distances are measured along the slope, so a length of 10 times the root of 2 at 45 degrees
// moves a point 10 sideways and 10 in elevation.
TEST(Dip_Ribbon, StepsDownAndUpTheDip)
{
    const double s = std::sqrt(2.0);
    struct TCase {
        const char* what;
        std::vector<TDip_Measurement> dips;
        // Point 1 of each line.
        xyz_type centre, downdip, updip;
    };
    // A measurement holds a point, an azimuth, a dip that is negative downwards, and the distances
    // down and up the dip. In the level case the points move 3 north and 4 south and stay at
    // elevation 5.
    const std::vector<TCase> cases = {
        {"east, 45 down", {{{0, 0, 0}, 90, -45, 10 * s, 5 * s}, {{0, 20, 0}, 90, -45, 10 * s, 5 * s}},
         {0, 10, 0}, {10, 10, -10}, {-5, 10, 5}},
        // 350 and 10 meet at north, not south.
        {"across north", {{{0, 0, 0}, 350, -45, 10 * s, 0}, {{20, 0, 0}, 10, -45, 10 * s, 0}},
         {10, 0, 0}, {10, 10, -10}, {10, 0, 0}},
        {"level", {{{0, 0, 5}, 0, 0, 3, 4}, {{10, 0, 5}, 0, 0, 3, 4}, {{20, 0, 5}, 0, 0, 3, 4}},
         {10, 0, 5}, {10, 3, 5}, {10, -4, 5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TDip_Ribbon r;
        ASSERT_TRUE(Make_Dip_Ribbon(c.dips, r));
        // Two measurements also give three points per line, because a midpoint is inserted between
        // them; point 1 is then that midpoint. Three measurements are used as they are, and point
        // 1 is the middle one.
        ASSERT_EQ(r.Centre.size(), 3u);
        ASSERT_EQ(r.Downdip.size(), 3u);
        ASSERT_EQ(r.Updip.size(), 3u);
        for (const auto& [got, want] : {std::pair{r.Centre[1], c.centre}, {r.Downdip[1], c.downdip}, {r.Updip[1], c.updip}}) {
            EXPECT_NEAR(got.X, want.X, 1e-9);
            EXPECT_NEAR(got.Y, want.Y, 1e-9);
            EXPECT_NEAR(got.Z, want.Z, 1e-9);
        }
    }
}

// Sets up the dip options and a datasheet for command 189. The column options 2 to 6 must agree
// with the columns defined on the sheet, and both slope distances are uniform, so no distance
// columns are needed.
class Dips_Fault : public Fault_Builder_Env {
protected:
    void SetUp() override
    {
        Fault_Builder_Env::SetUp();
        const std::pair<const char*, const char*> dips[] = {
            {"X_COLUMN", "2"},          {"Y_COLUMN", "3"},           {"Z_COLUMN", "4"},
            {"DIRECTION_COLUMN", "5"},  {"dip_column", "6"},         {"FIXED_RADII", "1"},
            {"FIXED_APERTURE", "1"},    {"DOWNSLOPE_UNIFORM", "1"},  {"UPSLOPE_UNIFORM", "1"},
            {"DOWNSLOPE_DISTANCE", Root_200()}, {"UPSLOPE_DISTANCE", Root_200()}};
        for (const auto& [k, v] : dips) Write_Opt_String(nullptr, "DIPS", k, v);
        sheet.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        sheet.Define_Column(5, "Direction", ctTEXT, Units_Undefined, taRightJustify);
        sheet.Define_Column(6, "Dip", ctTEXT, Units_Undefined, taRightJustify);
    }
    // Ten times the root of 2, as option text: at a dip of 45 it puts the ribbon's edges exactly
    // 10 away in plan and in elevation.
    static const char* Root_200() { return "14.142135623730951"; }
    // Sizes the sheet to the given rows plus one blank row before filling it.
    void Measurements(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.SetRowCount(sheet.FixedRows() + static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // Returns the three corners of the first triangle, in storage order, that meets the condition;
    // an empty condition takes the first one stored. Three decimals absorb rounding in the
    // coordinates.
    std::string Corners(const char* where)
    {
        return Sql(std::string("SELECT printf('%.3f %.3f %.3f|%.3f %.3f %.3f|%.3f %.3f %.3f', X1, Y1, Z1, X2, Y2, Z2, "
                               "X3, Y3, Z3) FROM FaultTriangle ") +
                   where + " ORDER BY rowid LIMIT 1;");
    }

    TSuperGrid sheet;
};

TEST_F(Dips_Fault, TwoMeasurementsStoreFourPanels)
{
    // Dipping 45 east; 10 down and 10 up the dip from each point.
    Measurements({{"0", "0", "0", "90", "45"}, {"0", "20", "0", "90", "45"}});
    // The sheet gives the dip as a positive 45, while the ribbon functions take it as -45; the
    // stored corners at elevation -10 confirm the change of sign.
    ASSERT_TRUE(Run(189, &sheet));
    // Two measurements and their midpoint make two segments, with one panel down and one up the
    // dip: 4 panels of 2 triangles. The join also proves that they belong to the fault named
    // Built.
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle t JOIN Fault f ON f.FaultId = t.FaultId "
                        "WHERE f.Name = 'Built';"),
              8);
    // Panels (V1, V2, V3, V4) as (V1, V2, V3) and (V1, V3, V4), downdip strip first.
    EXPECT_EQ(Corners(""), "10.000 0.000 -10.000|0.000 0.000 0.000|0.000 10.000 0.000\n");
    EXPECT_EQ(Corners("WHERE rowid = (SELECT MIN(rowid) + 1 FROM FaultTriangle)"),
              "10.000 0.000 -10.000|0.000 10.000 0.000|10.000 10.000 -10.000\n");
    // Both triangles of a panel start at its V1, which lies on the updip edge in the updip strip.
    // Two panels there give 4 such triangles.
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle WHERE abs(X1 + 10) < 1e-9 AND abs(Z1 - 10) < 1e-9;"), 4);
}

TEST_F(Dips_Fault, TextSourceNeedsItsDistanceColumns)
{
    // The file has five columns and no distances, so it can only be used while both distances are
    // uniform.
    Write_Bytes(tmp.file("dips.txt"), "0,0,0,90,45\n0,20,0,90,45\n");
    Write_Opt_Int(nullptr, "DIPS_FAULT_SOURCE", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "DIPS_FAULT_SOURCE", "ASCII_FILE", tmp.file("dips.txt"));
    Write_Opt_Int(nullptr, "DIPS_FAULT_SOURCE", "ASCII_DELIMITER", ',');

    // The downslope distance must now come from a column that no option names, so the run stops
    // before a fault row is written.
    Write_Opt_Bool(nullptr, "DIPS", "DOWNSLOPE_UNIFORM", false);
    EXPECT_FALSE(Run(189, nullptr));
    EXPECT_TRUE(Logged("Warning: Select a valid source column for DOWNSLOPE_COLUMN"));
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM Fault;"), 0);

    // Only this option changes back, and the same file then gives the same first triangle as the
    // datasheet.
    Write_Opt_Bool(nullptr, "DIPS", "DOWNSLOPE_UNIFORM", true);
    ASSERT_TRUE(Run(189, nullptr));
    EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle;"), 8);
    EXPECT_EQ(Corners(""), "10.000 0.000 -10.000|0.000 0.000 0.000|0.000 10.000 0.000\n");
}

TEST_F(Dips_Fault, FailuresStoreNothing)
{
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        bool refuse_inserts;
        const char* message;
    } cases[] = {
        {"one measurement", {{"0", "0", "0", "90", "45"}}, false, "requires at least 2"},
        {"a refused insert", {{"0", "0", "0", "90", "45"}, {"0", "20", "0", "90", "45"}}, true,
         "Fault table import failed.  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal is not lifted within the loop, so the case that uses it has to come last.
        if (c.refuse_inserts) Refuse_Triangle_Inserts();
        // Cleared so that a message from the previous case cannot satisfy this one.
        log.lines.clear();
        Measurements(c.rows);
        EXPECT_FALSE(Run(189, &sheet));
        EXPECT_TRUE(Logged(c.message));
        // Only triangle inserts are refused, so a fault row left without triangles would show up
        // here.
        EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM Fault;"), 0);
        EXPECT_EQ(Sql_Count("SELECT COUNT(*) FROM FaultTriangle;"), 0);
    }
}

}  // namespace
