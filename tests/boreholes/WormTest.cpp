// The borehole path: its three shapes, the stepping of deviated paths against closed forms,
// the lookups by depth and elevation, the conversions and the index checks.

#include "boreholes/Worm.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRad = 0.017453292519943295;

void ExpectPoint(const TWormRec& r, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.z, z, tol);
}

}  // namespace

TEST(Worm, WithoutStationsIsAVerticalLineBelowTheCollar)
{
    TWorm w(1, 100);
    EXPECT_EQ(w.BuildWorm(), 0);
    EXPECT_EQ(w.Orientation(), otVertical);
    EXPECT_EQ(w.WormCount(), 0);
    const TWormRec r = w.Depth_To_XYZ(30);
    ExpectPoint(r, 0, 0, -30);
    EXPECT_EQ(r.Depth, 30);
    EXPECT_EQ(r.Azimuth, 0);
    EXPECT_EQ(r.Inclination, -90);
    xyz_type lo{}, hi{};
    w.Get_XYZ_Min(lo);
    w.Get_XYZ_Max(hi);
    EXPECT_EQ(lo.Z, -100);
    EXPECT_EQ(hi.Z, 0);
    EXPECT_EQ(w.Depth_To_Elevation(40), -40);
    EXPECT_EQ(w.Elevation_To_Depth(-40), 40);
}

TEST(Worm, OneStationAtTheCollarIsAStraightLineBeyondTotalDepth)
{
    TWorm w(1, 100);
    w.Add_Survey_Point(0, 90, -45);
    EXPECT_EQ(w.BuildWorm(), 0);
    EXPECT_EQ(w.Orientation(), otInclined);
    EXPECT_EQ(w.WormCount(), 0);
    EXPECT_EQ(w.SurveyCount(), 0) << "the single station is used up by the origin";
    ExpectPoint(w.Depth_To_XYZ(10), 10 * std::cos(45 * kRad), 0, -10 * std::sin(45 * kRad));
    ExpectPoint(w.Depth_To_XYZ(150), 150 * std::cos(45 * kRad), 0, -150 * std::sin(45 * kRad));
    EXPECT_NEAR(w.Depth_To_Elevation(20), -20 * std::sin(45 * kRad), 1e-12);
    EXPECT_NEAR(w.Elevation_To_Depth(-20 * std::sin(45 * kRad)), 20, 1e-9);
    xyz_type hi{};
    w.Get_XYZ_Max(hi);
    EXPECT_NEAR(hi.X, 100 * std::cos(45 * kRad), 1e-9);
}

TEST(Worm, AStationBelowTheCollarGetsAVerticalOneAtTheCollar)
{
    TWorm w(1, 100);
    EXPECT_EQ(w.Add_Survey_Point(50, 120, -70), 2);
    EXPECT_EQ(w.GetSurveyRec(0).Depth, 0);
    EXPECT_EQ(w.GetSurveyRec(0).Inclination, -90);
    EXPECT_EQ(w.Origin().Azimuth, 120);
    EXPECT_EQ(w.Origin().Inclination, -70);
    w.BuildWorm();
    EXPECT_EQ(w.Orientation(), otDeviated);
    EXPECT_EQ(w.GetSurveyRec(0).Azimuth, 120) << "a vertical station takes its neighbour's azimuth";
}

TEST(Worm, ConstantDirectionSurveyStepsAlongItsStraightLine)
{
    // A survey with one direction throughout: every node lies on the line of that direction.
    const double az = 30, inc = -60;
    TWorm w(1, 100);
    w.Add_Survey_Point(0, az, inc);
    w.Add_Survey_Point(200, az, inc);
    EXPECT_EQ(w.BuildWorm(), 101);
    ASSERT_EQ(w.WormCount(), 102) << "total depth 100, increment 1: nodes 0 .. 101";
    EXPECT_DOUBLE_EQ(w.GetWormRec(101).Depth, 101);
    const double h = std::cos(inc * kRad), v = std::sin(inc * kRad);
    for (double d : {0.0, 0.25, 1.0, 37.5, 99.9, 101.0}) {
        SCOPED_TRACE(d);
        const TWormRec r = w.Depth_To_XYZ(d);
        ExpectPoint(r, d * h * std::sin(az * kRad), d * h * std::cos(az * kRad), d * v, 1e-6);
        EXPECT_NEAR(w.Depth_To_Elevation(d), d * v, 1e-6);
        if (d > 0) {
            EXPECT_NEAR(w.Elevation_To_Depth(d * v), d, 1e-6);
        }
    }
    const TWormRec last = w.Depth_To_XYZ(500);
    EXPECT_EQ(last.Depth, 101) << "held at the last node";
    ExpectPoint(last, w.GetWormRec(101).x, w.GetWormRec(101).y, w.GetWormRec(101).z);
}

TEST(Worm, NodeDirectionsAreInverseSquareMeansOfTheBracketingStations)
{
    TWorm w(10, 40);
    w.Add_Survey_Point(0, 0, -90);
    w.Add_Survey_Point(30, 90, -60);
    w.BuildWorm();
    ASSERT_EQ(w.WormCount(), 6);
    // Node 1 (depth 10): a = b = 90 (the vertical station takes the other's azimuth);
    // inclination weighs -90 by 1/10^2 and -60 by 1/20^2.
    const double w1 = 1.0 / 100, w2 = 1.0 / 400;
    const double inc1 = (-90 * w1 + -60 * w2) / (w1 + w2);
    const TWormRec n1 = w.GetWormRec(1);
    EXPECT_NEAR(n1.Azimuth, 90, 1e-12);
    EXPECT_NEAR(n1.Inclination, inc1, 1e-12);
    // Node 0 points straight down, so node 1 is 10 below it; node 2 follows node 1's direction.
    ExpectPoint(n1, 0, 0, -10);
    const TWormRec n2 = w.GetWormRec(2);
    ExpectPoint(n2, 10 * std::cos(inc1 * kRad), 0, -10 + 10 * std::sin(inc1 * kRad), 1e-9);
    EXPECT_EQ(w.GetWormRec(4).Inclination, -60) << "below the last station";
}

TEST(Worm, AzimuthsAreInterpolatedAcrossNorth)
{
    TWorm w(1, 100);
    w.Add_Survey_Point(0, 350, -60);
    w.Add_Survey_Point(100, 10, -60);
    w.BuildWorm();
    EXPECT_NEAR(w.GetWormRec(50).Azimuth, 360, 1e-9);
    // 350 and 370 weighed by the inverse squares of 25 and 75 (1 : 1/9), and the other way round.
    EXPECT_NEAR(w.GetWormRec(25).Azimuth, 352, 1e-9);
    EXPECT_NEAR(w.GetWormRec(75).Azimuth, 8, 1e-9);
}

TEST(Worm, PointsAboveTheCollarRiseStraightUp)
{
    TWorm vertical(1, 50);
    vertical.BuildWorm();
    TWorm inclined(1, 50);
    inclined.Add_Survey_Point(0, 45, -30);
    inclined.BuildWorm();
    TWorm deviated(1, 50);
    deviated.Add_Survey_Point(0, 45, -30);
    deviated.Add_Survey_Point(40, 90, -50);
    deviated.BuildWorm();
    for (TWorm* w : {&vertical, &inclined, &deviated}) {
        const TWormRec r = w->Depth_To_XYZ(-5);
        ExpectPoint(r, 0, 0, 5, 1e-12);
        EXPECT_EQ(r.Inclination, -90);
        EXPECT_EQ(r.Depth, -5);
    }
}

TEST(Worm, IncrementThatCountsAsZeroRefusesToBuild)
{
    TWorm w(0, 100);
    EXPECT_DOUBLE_EQ(w.Increment(), 1e-7);
    w.Add_Survey_Point(0, 0, -80);
    w.Add_Survey_Point(50, 0, -70);
    try {
        w.BuildWorm();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "The value of the increment is too small");
    }
    EXPECT_EQ(w.SurveyCount(), 2);
    EXPECT_EQ(w.WormCount(), 0);
}

TEST(Worm, IndexesOutsideTheListsAreRefused)
{
    TWorm w(1, 10);
    w.Add_Survey_Point(0, 0, -80);
    w.Add_Survey_Point(5, 0, -70);
    w.BuildWorm();
    try {
        w.GetWormRec(12);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (12)");
    }
    EXPECT_THROW(w.GetSurveyRec(-1), EListError);
    EXPECT_THROW(w.SetWormRec(99, TWormRec{}), EListError);
}

TEST(Worm, ConvertWormMovesAndScalesThePath)
{
    TWorm w(1, 10);
    w.Add_Survey_Point(0, 90, -45);
    w.Add_Survey_Point(20, 90, -45);
    w.BuildWorm();
    const TWormRec before = w.GetWormRec(10);
    w.Convert_Worm(0.3048, {1000, 2000, 300}, 1.5);
    const TWormRec after = w.GetWormRec(10);
    ExpectPoint(after, 1000 + before.x * 0.3048, 2000 + before.y * 0.3048, 300 + before.z * 0.3048);
    EXPECT_DOUBLE_EQ(after.Depth, before.Depth * 0.3048);
    EXPECT_DOUBLE_EQ(w.Increment(), 0.3048);
    EXPECT_DOUBLE_EQ(w.TD(), 3.048);
    EXPECT_EQ(w.Stickup(), 1.5);
    ExpectPoint(w.Origin(), 1000, 2000, 300);
    xyz_type hi{};
    w.Get_XYZ_Max(hi);
    EXPECT_NEAR(hi.Z, 300, 1e-9);
    // A vertical path placed at a collar answers from there.
    TWorm v(1, 100);
    v.BuildWorm();
    v.Convert_Worm(1, {5, 6, 70}, 0);
    ExpectPoint(v.Depth_To_XYZ(20), 5, 6, 50);
}

TEST(Worm, TrueVerticalDepthKeepsTheElevations)
{
    TWorm inclined(1, 10);
    inclined.Add_Survey_Point(0, 90, -30);
    inclined.BuildWorm();
    inclined.Convert_To_TVD();
    EXPECT_EQ(inclined.Orientation(), otDeviated);
    ASSERT_EQ(inclined.WormCount(), 11) << "nodes every increment while below TD + increment";
    for (int k = 0; k < inclined.WormCount(); ++k) {
        const TWormRec n = inclined.GetWormRec(k);
        ExpectPoint(n, 0, 0, k * std::sin(-30 * kRad), 1e-12);
        EXPECT_EQ(n.Inclination, -90);
    }
    EXPECT_EQ(inclined.Origin().Inclination, -90);

    TWorm deviated(1, 20);
    deviated.Add_Survey_Point(0, 45, -60);
    deviated.Add_Survey_Point(20, 80, -40);
    deviated.BuildWorm();
    const double z = deviated.GetWormRec(15).z;
    deviated.Convert_To_TVD();
    ExpectPoint(deviated.GetWormRec(15), 0, 0, z);
}

TEST(Worm, ElevationToDepthFindsTheFirstCrossingOfAPathThatTurnsUp)
{
    TWorm w(1, 100);
    w.Add_Survey_Point(0, 0, -60);
    w.Add_Survey_Point(100, 0, 20);
    w.BuildWorm();
    // The path goes down and comes back up; each elevation it reaches is crossed twice.
    double lowest = 0;
    int lowestNode = 0;
    for (int k = 0; k < w.WormCount(); ++k)
        if (w.GetWormRec(k).z < lowest) {
            lowest = w.GetWormRec(k).z;
            lowestNode = k;
        }
    const double e = lowest / 2;
    const double d = w.Elevation_To_Depth(e);
    EXPECT_LT(d, w.GetWormRec(lowestNode).Depth);
    EXPECT_NEAR(w.Depth_To_Elevation(d), e, 1e-3);
}
