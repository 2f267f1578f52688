/*
 * Checks how a line in space, given as trend and distance from the vertical in radians, lands on
 * the equal-area and equal-angle nets, and how a rake within a plane becomes such a line. The nets
 * share a circle of radius 500 around (500, 500), with vertical lines at the centre and horizontal
 * ones on the rim. Rake_To_Line yields the same two angles that Stereo_Project takes. Its results
 * are compared first with cases worked by hand and then with a separate calculation in Python,
 * exchanged through text files.
 */
#include "core/Stereo_Projection.h"

#include "TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

namespace {
constexpr double Pi = std::numbers::pi;
// Multiplying by this turns degrees into radians, and dividing turns them back.
constexpr double Rad = Pi / 180.0;
} // namespace

TEST(Stereo_Project, BothNetsFollowTheirRadii)
{
    struct Case {
        double trend, distance;
    };
    const Case cases[] = {{0, 0}, {0, Pi / 2}, {Pi / 2, Pi / 2}, {1.1, 0.4}, {4.0, 1.2}, {5.9, Pi / 3}};
    for (const bool equal_area : {true, false}) {
        for (const Case& k : cases) {
            // Both formulas give 500 at a distance of pi/2, since sqrt(2) * sin(45°) and tan(45°)
            // are both 1. Between centre and rim they differ: at pi/3 the radius is about 353.6 on
            // the equal-area net and 288.7 on the other.
            const double r = equal_area ? 500.0 * std::sqrt(2.0) * std::sin(k.distance / 2) : 500.0 * std::tan(k.distance / 2);
            const TStereo_Point p = Stereo_Project(k.trend, k.distance, equal_area);
            // Trend runs clockwise from north, so the sine belongs to X and the cosine to Y.
            EXPECT_NEAR(p.X, r * std::sin(k.trend) + 500, 1e-9) << equal_area << " " << k.trend << " " << k.distance;
            EXPECT_NEAR(p.Y, r * std::cos(k.trend) + 500, 1e-9) << equal_area << " " << k.trend << " " << k.distance;
        }
        const TStereo_Point centre = Stereo_Project(0, 0, equal_area);
        EXPECT_DOUBLE_EQ(centre.X, 500);
        EXPECT_DOUBLE_EQ(centre.Y, 500);
        // The horizontal lands on the perimeter of both nets, north up and east right.
        for (double trend = 0; trend < 2 * Pi; trend += 0.7) {
            const TStereo_Point rim = Stereo_Project(trend, Pi / 2, equal_area);
            EXPECT_NEAR(std::hypot(rim.X - 500, rim.Y - 500), 500, 1e-9) << trend;
        }
        EXPECT_NEAR(Stereo_Project(Pi / 2, Pi / 2, equal_area).X, 1000, 1e-9);
        EXPECT_NEAR(Stereo_Project(0, Pi / 2, equal_area).Y, 1000, 1e-9);
    }
}

TEST(Rake_To_Line, SimpleCasesAndWrapping)
{
    // Rake 0 is the strike line itself (horizontal); rake 90 is the dip line, plunging the full
    // dip toward strike + 90; a trend past 2 pi wraps.
    struct Case {
        double strike, dip, rake, trend, distance;
    };
    // For 300/60/90 the trend is 300 + 90 = 390, wrapped to 30, and the distance is 90 - 60 = 30.
    // In the flat plane 120/0/60 the rake simply adds to the strike, giving 180. A rake of 180 is
    // the other end of the strike line.
    const Case cases[] = {
        {30, 40, 0, 30, 90}, {30, 40, 90, 120, 50}, {300, 60, 90, 30, 30}, {350, 90, 45, 350, 45},
        {120, 0, 60, 180, 90}, {10, 40, 180, 190, 90},
    };
    for (const Case& k : cases) {
        const TStereo_Line l = Rake_To_Line(k.strike * Rad, k.dip * Rad, k.rake * Rad);
        EXPECT_NEAR(l.Trend / Rad, k.trend, 1e-6) << k.strike << "/" << k.dip << "/" << k.rake;
        EXPECT_NEAR(l.Distance / Rad, k.distance, 1e-6) << k.strike << "/" << k.dip << "/" << k.rake;
        // The range is half open: a full turn must come back as 0.
        EXPECT_GE(l.Trend, 0);
        EXPECT_LT(l.Trend, 2 * Pi);
    }
    // A rake a hair short of a right angle is snapped to 1.57.
    const TStereo_Line snapped = Rake_To_Line(0.3, 0.7, 1.5704), at = Rake_To_Line(0.3, 0.7, 1.57);
    // An exact right angle is not snapped: that would turn the line by about 0.05 degrees and fail
    // the 90 degree cases above.
    EXPECT_DOUBLE_EQ(snapped.Trend, at.Trend);
    EXPECT_DOUBLE_EQ(snapped.Distance, at.Distance);
}

// The line found by turning the strike vector about the plane's normal by the rake (Rodrigues),
// computed in Python with numpy, is the same line.
TEST(Rake_To_Line, MatchesARotationAboutTheNormal)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    TempFolder tmp;
    std::vector<std::array<double, 3>> cases;
    // The steps give 8 * 4 * 6 = 192 planes and rakes, and none falls on a flat or vertical plane
    // or on a rake of 0, 90 or 180.
    for (double s = 5; s < 360; s += 47)
        for (double d = 10; d < 90; d += 23)
            for (double r = 5; r < 180; r += 31) cases.push_back({s, d, r});
    {
        // The block closes the file, so its content is on disk before the script reads it.
        std::ofstream in(tmp.file("cases.txt"));
        in.precision(17);
        for (const auto& c : cases) in << c[0] << " " << c[1] << " " << c[2] << "\n";
    }
    std::ofstream(tmp.file("rake.py")) << R"(import sys, numpy as np
out = open(sys.argv[2], 'w')
for line in open(sys.argv[1]):
    s, d, r = np.radians([float(v) for v in line.split()])
    strike = np.array([np.sin(s), np.cos(s), 0.0])            # east, north, up
    dipdir = s + np.pi / 2
    normal = np.array([np.sin(dipdir) * np.sin(d), np.cos(dipdir) * np.sin(d), np.cos(d)])
    # turn the strike vector toward the down-dip side about the upward normal
    k = -normal
    v = strike * np.cos(r) + np.cross(k, strike) * np.sin(r) + k * np.dot(k, strike) * (1 - np.cos(r))
    if v[2] > 0: v = -v
    trend = np.arctan2(v[0], v[1]) % (2 * np.pi)
    distance = np.pi / 2 - np.arcsin(-v[2])
    out.write('%.17g %.17g\n' % (trend, distance))
)";
    const std::string command = std::string(VN_PYTHON3) + " '" + tmp.file("rake.py") + "' '" + tmp.file("cases.txt") +
                                "' '" + tmp.file("lines.txt") + "'";
    // The results may be read only after the script has ended without an error.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream lines(tmp.file("lines.txt"));
    for (const auto& c : cases) {
        double trend = 0, distance = 0;
        // Lines are matched to cases by order alone.
        ASSERT_TRUE(lines >> trend >> distance);
        const TStereo_Line l = Rake_To_Line(c[0] * Rad, c[1] * Rad, c[2] * Rad);
        // Trends just below 2 pi and just above 0 are neighbours; the remainder folds their
        // difference into -pi to pi.
        const double dt = std::remainder(l.Trend - trend, 2 * Pi);
        EXPECT_NEAR(dt, 0, 1e-9) << c[0] << "/" << c[1] << "/" << c[2];
        EXPECT_NEAR(l.Distance, distance, 1e-9) << c[0] << "/" << c[1] << "/" << c[2];
    }
}
