// Orientation points from datasheet rows: dips, planes and stereonet points with their angle
// rules, fixed and column radii, and the line types of great circles.

#include "datasheet/Orientation_Extract.h"

#include "core/Stereo_Projection.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double Rad = std::numbers::pi / 180.0;

// X, Y (metres), Z (metres), direction, dip, then free columns from 7.
void Dip_Sheet(TSuperGrid& g, const std::vector<std::vector<std::string>>& rows)
{
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
    g.Define_Column(8, "Radius", ctZVALUE, Linear_Meters, taRightJustify);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) g.Add(2 + int(c), g.FixedRows() + int(r), rows[r][c]);
}
} // namespace

class OrientationExtract : public Gator_Env {
protected:
    void SetUp() override
    {
        Gator_Env::SetUp();
        Write_Opt_Int(nullptr, "DIPS", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "DIPS", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "DIPS", "Z_COLUMN", 4);
        Write_Opt_Int(nullptr, "DIPS", "DIRECTION_COLUMN", 5);
        Write_Opt_Int(nullptr, "DIPS", "dip_column", 6);
        Write_Opt_Bool(nullptr, "DIPS", "FIXED_COLOR", true);
        Write_Opt_Int(nullptr, "DIPS", "COLOR_VALUE", 7);
    }
};

TEST_F(OrientationExtract, DipsAreStoredNegativeAndStrikesTurnClockwise)
{
    TSuperGrid g;
    Dip_Sheet(g, {{"0", "0", "1", "300", "30"}, {"1", "0", "2", "10", "45"}, {"2", "0", "3", "200", "5"}});
    struct Case {
        bool strike;
        double declination;
        std::vector<double> azi;
    } cases[] = {
        {false, 0, {300, 10, 200}},
        {true, 0, {30, 100, 290}},
        {true, -20, {10, 80, 270}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.strike << " " << k.declination);
        Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", k.strike);
        Write_Opt_Double(nullptr, "GENERAL", "DECLINATION", k.declination);
        TParticles p;
        ASSERT_TRUE(Dips_To_Particles(0, "DIPS", &g, false, p));
        EXPECT_EQ(p.Azi1.Dat, k.azi);
        EXPECT_EQ(p.Dip1.Dat, (std::vector<double>{-30, -45, -5}));
        EXPECT_EQ(p.Z3.Dat, (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(p.Color.Dat, (std::vector<std::int32_t>{7, 7, 7}));
    }
    TParticles planes;
    ASSERT_TRUE(Extract_Plane_Particles(&g, 5, 6, planes));
    EXPECT_EQ(planes.Azi1.Dat, (std::vector<double>{300, 10, 200}));
    EXPECT_EQ(planes.Dip1.Dat, (std::vector<double>{30, 45, 5}));
}

TEST_F(OrientationExtract, FixedRadiusIsNotMultiplied)
{
    TSuperGrid g;
    Dip_Sheet(g, {{"0", "0", "1", "90", "30", "", "4"}});
    Write_Opt_Int(nullptr, "DIPS", "RADIUS_COLUMN", 8);
    Write_Opt_Double(nullptr, "DIPS", "RADIUS_MULTIPLIER", 2.5);
    Write_Opt_Double(nullptr, "DIPS", "RADIUS_VALUE", 3);
    for (const bool fixed : {false, true}) {
        Write_Opt_Bool(nullptr, "DIPS", "FIXED_RADII", fixed);
        TParticles p;
        ASSERT_TRUE(Dips_To_Particles(0, "DIPS", &g, true, p));
        EXPECT_EQ(p.Radius.Dat, (std::vector<double>{fixed ? 3.0 : 10.0})) << fixed;
    }
    // Without the program's data-source loader a file source is not read, and that is said.
    Write_Opt_Int(nullptr, "DIPS", "DATA_SOURCE", 1);
    TParticles p;
    EXPECT_FALSE(Dips_To_Particles(0, "DIPS", &g, true, p));
    EXPECT_TRUE(log.Has_Line_Containing("not built yet"));
}

TEST_F(OrientationExtract, StereonetPointsOfPlanesLinesAndRakes)
{
    TSuperGrid g;
    Fill(g, {{"90", "0", "0"}, {"90", "90", "0"}, {"0", "40", "90"}, {"300", "60", "0"}});
    struct Case {
        const char* what;
        int type;
        bool rhr;
        double declination;
        int row;
        double trend, distance; // degrees
    };
    const Case cases[] = {
        {"horizontal plane", 0, true, 0, 0, 0, 0},
        {"vertical plane", 0, true, 0, 1, 0, 90},
        {"pole of a dip direction", 0, false, 0, 3, 120, 60},
        {"pole with declination", 0, false, 10, 3, 130, 60},
        {"plunge 0 on the circle", 1, false, 0, 0, 90, 90},
        {"plunge 90 at the centre", 1, false, 0, 1, 90, 0},
        {"rake 90 is the dip line", 2, true, 0, 2, 90, 50},
        {"rake 0 is the strike line", 2, false, 0, 3, 210, 90},
    };
    for (const Case& k : cases) {
        for (const bool equal_area : {true, false}) {
            SCOPED_TRACE(testing::Message() << k.what << " " << equal_area);
            TParticles p;
            ASSERT_TRUE(Stereonet_To_Particles(&g, k.type, 2, 3, 4, k.rhr, k.declination, equal_area, p));
            ASSERT_EQ(p.Population, 4);
            EXPECT_NEAR(std::remainder(p.Azi1.Dat[k.row] - k.trend * Rad, 2 * std::numbers::pi), 0, 1e-9);
            EXPECT_NEAR(p.Dip1.Dat[k.row], k.distance * Rad, 1e-9);
            const TStereo_Point at = Stereo_Project(k.trend * Rad, k.distance * Rad, equal_area);
            EXPECT_NEAR(p.X3.Dat[k.row], at.X, 1e-9);
            EXPECT_NEAR(p.Y3.Dat[k.row], at.Y, 1e-9);
        }
    }
    // The named landmarks: a horizontal plane's pole at the centre, a vertical one's on the rim.
    TParticles p;
    ASSERT_TRUE(Stereonet_To_Particles(&g, 0, 2, 3, 4, true, 0, false, p));
    EXPECT_NEAR(p.X3.Dat[0], 500, 1e-9);
    EXPECT_NEAR(p.Y3.Dat[0], 500, 1e-9);
    EXPECT_NEAR(std::hypot(p.X3.Dat[1] - 500, p.Y3.Dat[1] - 500), 500, 1e-9);
}

TEST_F(OrientationExtract, GreatCircleLinesFromTheirColumn)
{
    TSuperGrid g;
    Fill(g, {{"90", "30", "SOLID/2/255/0"}, {"90", "30", "255"}, {"90", "30", ""}});
    Write_Opt_LType(nullptr, "STEREO", "GREAT_CIRCLE_LTYPE", LType{psDash, 3, 77, 0});
    Write_Opt_Int(nullptr, "STEREO", "GREAT_CIRCLE_LTYPE_COLUMN", 4);
    Write_Opt_Int(nullptr, "STEREO", "GREAT_CIRCLE_THICKNESS", 5);
    Write_Opt_Int(nullptr, "STEREO", "GREAT_CIRCLE_LINE_TYPE", int(psDot));
    struct Case {
        bool fixed, color_only;
        std::vector<std::int32_t> color, width, style;
    };
    const Case cases[] = {
        {true, false, {77, 77, 77}, {3, 3, 3}, {psDash, psDash, psDash}},
        {false, false, {255, 0, 77}, {2, 1, 3}, {psSolid, psSolid, psDash}},
        {false, true, {0, 255, 77}, {5, 5, 5}, {psDot, psDot, psDot}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fixed << " " << k.color_only);
        Write_Opt_Bool(nullptr, "STEREO", "GREAT_CIRCLE_STYLE", k.fixed);
        Write_Opt_Bool(nullptr, "STEREO", "GREAT_CIRCLE_COLOR_ONLY", k.color_only);
        TParticles p;
        ASSERT_TRUE(Stereonet_To_Particles(&g, 0, 2, 3, 4, true, 0, true, p));
        EXPECT_EQ(p.Color.Dat, k.color);
        EXPECT_EQ(p.Thickness.Dat, k.width);
        EXPECT_EQ(p.Style.Dat, k.style);
    }
}
