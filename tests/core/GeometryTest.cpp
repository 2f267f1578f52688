#include "core/Conversions.h"
#include "core/Geometry.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

TEST(Guards, ScalarHelpers)
{
    EXPECT_TRUE(Near_Zero(1e-7, 1e-7));
    EXPECT_FALSE(Near_Zero(1.1e-7, 1e-7));
    EXPECT_EQ(Safe_Divide(1, 1e-8, -1), -1);
    EXPECT_EQ(Safe_Divide(1, 4, -1), 0.25);
    EXPECT_EQ(Safe_Reciprocal(0), 0);
    EXPECT_EQ(Safe_Log10(-1, 9), 9);
    EXPECT_EQ(Safe_Ln(0, 9), 9);
    EXPECT_DOUBLE_EQ(Floored_Mod(-1, 360), 359);
    EXPECT_DOUBLE_EQ(Floored_Mod(725, 360), 5);
    double lo = 0, hi = 0;
    Order_Pair_Tolerant(1.00000005, 1, lo, hi);
    EXPECT_EQ(lo, 1.00000005);
    Order_Pair_Tolerant(3, 1, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_TRUE(Ranges_Overlap(0, 1, 1, 2));
    EXPECT_TRUE(Ranges_Overlap(5, 0, 2, 3));
    EXPECT_FALSE(Ranges_Overlap(0, 1, 1.1, 2));
    EXPECT_EQ(Inverse_Square_Blend(1, 2, 0, 5), 1);
    EXPECT_EQ(Inverse_Square_Blend(1, 2, 5, 0), 2);
    EXPECT_DOUBLE_EQ(Inverse_Square_Blend(1, 3, 1, 1), 2);
    for (int i = 0; i < 100; ++i) {
        const double r = Random_Between(5, 2);
        EXPECT_GE(r, 5);
        EXPECT_LT(r, 8);
    }
    EXPECT_EQ(Round_Half_Even(2.5), 2);
    EXPECT_EQ(Round_Half_Even(3.5), 4);
    EXPECT_EQ(Round_Half_Even(-2.5), -2);
    EXPECT_EQ(Round_Half_Even(2.6), 3);
}

TEST(Guards, SignedLogarithmsKeepNoData)
{
    EXPECT_DOUBLE_EQ(Signed_Log10(-100), -2);
    EXPECT_EQ(Signed_Log10(-1e27), -1e27);
    EXPECT_EQ(Signed_Log10(0), 0);
    for (double x : {-50.0, -0.5, 0.0, 0.25, 1000.0})
        EXPECT_NEAR(Signed_Exp_Minus_One(Signed_Ln_Plus_One(x)), x, 1e-9 * std::max(1.0, std::fabs(x)));
    EXPECT_EQ(Signed_Ln_Plus_One(-1e27), -1e27);
    EXPECT_EQ(Signed_Exp_Minus_One(-1e27), -1e27);
    EXPECT_TRUE(Is_Null_Real(-1e27));
    EXPECT_FALSE(Is_Null_Real(-9.99998e26));
}

TEST(RunningRanges, NullsAreIgnored)
{
    double lo = 0, hi = 0;
    Init_Real_Range(lo, hi);
    EXPECT_EQ(lo, 1e27);
    EXPECT_EQ(hi, -1e27);
    for (double v : {1e27, -1e27, std::nan(""), 3.0, -2.0})
        Update_Real_Range(lo, hi, v);
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 3);
    int il = 0, ih = 0;
    Init_Int_Range(il, ih);
    EXPECT_EQ(ih, -2147483647);
    for (int v : {2147483647, -2147483647, 5, -7})
        Update_Int_Range(il, ih, v);
    EXPECT_EQ(il, -7);
    EXPECT_EQ(ih, 5);
    Widen_Int_Range(2147483647, il, ih);
    EXPECT_EQ(ih, 2147483647);
}

TEST(Angles, WrappingAndConversions)
{
    struct Case {
        double in, out;
    } cases[] = {{360, 360}, {-30, 330}, {725, 5}, {720, 360}, {0, 0}, {-720, 0}};
    for (const auto& c : cases) {
        double a = c.in;
        Normalize_Azimuth(a);
        EXPECT_DOUBLE_EQ(a, c.out) << c.in;
    }
    EXPECT_EQ(Normalize_Axial(-10), 170);
    EXPECT_EQ(Normalize_Axial(190), 10);
    EXPECT_EQ(Azimuth_To_Math_Degrees(0), 90);
    EXPECT_EQ(Azimuth_To_Math_Degrees(90), 0);
    EXPECT_EQ(Azimuth_To_Math_Degrees(135), 315);
    EXPECT_DOUBLE_EQ(Azimuth_To_Math_Radians(450), 0);
    EXPECT_EQ(Dip_Direction_To_Strike(90), 0);
    EXPECT_EQ(Dip_Direction_To_Strike(45), 315);
}

TEST(PlaneAzimuths, DeltaDistanceAndOffsets)
{
    struct Case {
        double dx, dy, az;
    } cases[] = {{0, 0, 0}, {5, 0, 90}, {-5, 0, 270}, {0, -5, 180}, {-1, 1, 315}, {1, 1, 45}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Azimuth_From_Delta(c.dx, c.dy), c.az) << c.dx << "," << c.dy;

    EXPECT_EQ(Distance_2D(0, 0, 0.0003, 0), 0);
    EXPECT_DOUBLE_EQ(Distance_2D(0, 0, 0.001, 0), 0.001);
    double az = 0, d = 0;
    Azimuth_And_Distance_2D(1, 1, 1, 1, az, d);
    EXPECT_EQ(az, 90);
    EXPECT_EQ(d, 0);
    Azimuth_And_Distance_2D(0, 0, 0, -4, az, d);
    EXPECT_NEAR(az, 180, 1e-6);
    EXPECT_DOUBLE_EQ(d, 4);
    EXPECT_DOUBLE_EQ(Azimuth_And_Distance(0, 0, 3, 4, az, d), 5);
    EXPECT_TRUE(Within_Radius(0, 0, 5, 3, 4));

    double x = 0, y = 0;
    Offset_By_Azimuth(10, 10, 90, 5, x, y);
    EXPECT_NEAR(x, 15, 1e-12);
    EXPECT_NEAR(y, 10, 1e-12);
    xyz_type v{};
    Vector_From_Azimuth_Inclination(0, 30, 2, v);
    EXPECT_NEAR(v.Y, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(v.Z, 1, 1e-12);
}

TEST(SpaceDirections, AzimuthPlungeAndDip)
{
    double az = 0, pl = 0, len = 0;
    Vector_Azimuth_Plunge({0, 1, 1}, az, pl, len);
    EXPECT_DOUBLE_EQ(az, 0);
    EXPECT_NEAR(pl, 45, 1e-12);
    EXPECT_NEAR(len, std::sqrt(2.0), 1e-12);
    double dip = 0;
    Azimuth_Dip_Length(0, 0, 10, 1, 0, 9, az, dip, len);
    EXPECT_DOUBLE_EQ(az, 90);
    EXPECT_NEAR(dip, 45, 1e-12);  // downward is positive
    Azimuth_Dip_Length(0, 0, 0, 0, 0, 5, az, dip, len);
    EXPECT_EQ(dip, 0);
    EXPECT_EQ(len, 5);
    const xyz_type down = Direction_Vector_From_Azimuth_Plunge(1, -M_PI / 2);
    EXPECT_EQ(down.Z, -1);
    xyz_type r{};
    Rotate_Vector_Az_Plunge({0, 1, 0}, 90, 0, r);
    EXPECT_NEAR(r.X, 1, 1e-12);
    EXPECT_NEAR(r.Y, 0, 1e-12);
    const TProjectDimensions dims{0, 3, 0, 4, 0, 12};
    EXPECT_DOUBLE_EQ(dims.Distance(), 13);
}

TEST(Structure, DipsRakesAndFilters)
{
    EXPECT_NEAR(Apparent_Dip(45, 90, 90), 45, 1e-12);
    EXPECT_NEAR(Apparent_Dip(45, 90, 0), 0, 1e-12);
    double ratio = 0, ex = 0;
    Exaggerated_Angle(2, 1, 45, ratio, ex);
    EXPECT_EQ(ratio, 2);
    EXPECT_NEAR(ex, std::atan(2.0) * Rad_To_Deg, 1e-12);
    Exaggerated_Angle(2, 0, 45, ratio, ex);
    EXPECT_EQ(ex, 0);

    // A plane dipping 30 degrees toward 90, seen along two azimuths.
    const double a1 = 60, a2 = 150;
    double dip = -1, dir = -1;
    int status = 9;
    True_Dip_From_Apparent(Apparent_Dip(30, 90, a1), a1, Apparent_Dip(30, 90, a2), a2, dip, dir, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(dip, 30, 1e-9);
    EXPECT_NEAR(dir, 90, 1e-9);
    True_Dip_From_Apparent(0, 10, 20, 40, dip, dir, status);
    EXPECT_EQ(status, 1);

    double trend = 0, coplunge = 0;
    Rake_To_Trend_Plunge(0, M_PI / 4, 0, trend, coplunge);  // along strike: horizontal
    EXPECT_NEAR(trend, 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(coplunge, M_PI / 2, 1e-12);
    double t1 = 0, c1 = 0;
    Rake_To_Trend_Plunge(0.3, 0.6, 1.5704, t1, c1);  // the band around 90 degrees reads as 1.57
    Rake_To_Trend_Plunge(0.3, 0.6, 1.57, trend, coplunge);
    EXPECT_EQ(t1, trend);
    EXPECT_EQ(c1, coplunge);

    EXPECT_TRUE(Azimuth_In_Filters(355, false, true, 350, 10, false, 0, 0));
    EXPECT_TRUE(Azimuth_In_Filters(5, false, true, 350, 10, false, 0, 0));
    EXPECT_FALSE(Azimuth_In_Filters(180, false, true, 350, 10, false, 0, 0));
    EXPECT_FALSE(Azimuth_In_Filters(175, false, true, 350, 10, false, 0, 0));
    EXPECT_TRUE(Azimuth_In_Filters(175, true, true, 350, 10, false, 0, 0));
    EXPECT_TRUE(Azimuth_In_Filters(180, false, false, 350, 10, true, 170, 190));
    EXPECT_TRUE(Azimuth_In_Filters(123, false, false, 0, 0, false, 0, 0));
}

TEST(GreatCircles, BearingDistanceDestination)
{
    EXPECT_NEAR(Great_Circle_Bearing(0, 0, 0, 10), 0, 1e-12);
    EXPECT_NEAR(Great_Circle_Bearing(0, 0, -10, 0), -90, 1e-12);
    EXPECT_NEAR(Great_Circle_Distance(0, 0, 1, 0), Earth_Radius * Deg_To_Rad, 1e-6);

    double lon = 0, lat = 0, back = 0;
    Great_Circle_Destination_And_Back(179, 0, 90, 200000, lon, lat, back);
    EXPECT_GT(lon, 180);
    EXPECT_NEAR(lon, 179 + 200000 / (Earth_Radius * Deg_To_Rad), 1e-9);
    EXPECT_NEAR(back, 270, 1e-9);
    Great_Circle_Destination(10, 0, 270, 200000, lon, lat);
    EXPECT_NEAR(lon, 10 - 200000 / (Earth_Radius * Deg_To_Rad), 1e-9);
    Great_Circle_Destination(-170, 0, 270, 2000000, lon, lat);
    EXPECT_LT(lon, -180);

    xy_type mid{};
    Great_Circle_Midpoint_XY({0, 0}, {10, 0}, mid);
    EXPECT_NEAR(mid.X, 5, 1e-9);
    EXPECT_NEAR(mid.Y, 0, 1e-9);
}

namespace {
class EnglishLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = User_Format;
        Set_User_Format(Format_Settings_From_Locale(QLocale(QLocale::English, QLocale::UnitedStates)));
    }
    void TearDown() override { Set_User_Format(saved_); }

private:
    TFormatSettings saved_;
};
} // namespace

TEST_F(EnglishLocale, QuadrantBearingsBothWays)
{
    EXPECT_EQ(Azimuth_To_Quadrant_Text(135, 1), "S45.0E");
    EXPECT_EQ(Azimuth_To_Quadrant_Text(300, 0), "N60W");
    EXPECT_EQ(Azimuth_To_Quadrant_Text(-90, 0), "S90W");
    EXPECT_EQ(Azimuth_To_Quadrant_Text(90.5, 1), "N90.5E");  // 90.5 rounds to 90
    EXPECT_EQ(Azimuth_To_Quadrant_Text(400, 0), "N40E");

    struct Case {
        const char* text;
        double azimuth;
    } cases[] = {{"s30w", 210}, {"N45W", 315}, {"123.5", 123.5}, {"S30E", 150}, {"N10E", 10}, {"E30N", 30}};
    for (const auto& c : cases) {
        double az = -1;
        Parse_Quadrant_Bearing(c.text, az);
        EXPECT_DOUBLE_EQ(az, c.azimuth) << c.text;
    }
    double az = -1;
    EXPECT_FALSE(Parse_Quadrant_Bearing("1E2", az));  // the exponent letter takes the quadrant path
}

TEST(Steps, SnapRanges)
{
    double lo = -3, hi = 27;
    Snap_Range_To_Step(10, lo, hi);
    EXPECT_EQ(lo, -10);
    EXPECT_EQ(hi, 30);
    lo = 10;
    hi = 30;
    Snap_Range_To_Step(10, lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 30);
    lo = -1e27;
    hi = 5;
    Snap_Range_To_Step(10, lo, hi);
    EXPECT_EQ(lo, -1e27);
    // Too many steps, or steps below the values' precision, end at once at the outer multiples.
    lo = 0.5;
    hi = 1e15 + 0.5;
    Snap_Range_To_Step(1e-6, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 0.5);
    EXPECT_DOUBLE_EQ(hi, 1e15 + 0.5);
    lo = 1e20;
    hi = 3e20;
    Snap_Range_To_Step(1, lo, hi);
    EXPECT_EQ(lo, 1e20);
    EXPECT_EQ(hi, 3e20);
    lo = -25;
    hi = 1e300;
    Snap_Range_To_Step(10, lo, hi);
    EXPECT_EQ(lo, -30);
    EXPECT_GE(hi, 1e300);
    lo = 0.2;
    hi = 0.7;
    Snap_Range_To_Decade(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    lo = 12.3;
    hi = 87.1;
    Snap_Range_To_Decade(lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 90);
    lo = 0;
    hi = 100;
    Snap_Range_To_Decade(lo, hi);  // an exact power of ten uses the decade below
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
}

TEST(Steps, DecimalsForRanges)
{
    struct Case {
        double a, b;
        int decimals;
    } cases[] = {{5, 5, 6},     {0, 1000, 1},  {0, 1000.5, 0}, {0, 100, 2},   {0, 10, 3},    {0, 1, 4},
                 {0, 0.1, 5},   {0, 0.01, 6},  {0, 0.001, 7},  {0, 1e-4, 8},  {0, 1e-5, 9},  {0, 1e-6, 10},
                 {0, 1e-9, 10}, {0, 50, 2},    {-5, 5, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Decimals_For_Range(c.a, c.b), c.decimals) << c.a << " " << c.b;
    EXPECT_EQ(Decimals_For_Magnitude(0.001), 6);
    EXPECT_EQ(Decimals_For_Magnitude(1), 3);
    EXPECT_EQ(Decimals_For_Magnitude(500), 2);
}

TEST_F(EnglishLocale, LabelWidths)
{
    int width = 0, decimals = 0;
    Range_Text_Format(0, 1500, width, decimals);
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(width, 5);  // "1,500"
    EXPECT_EQ(Axis_Label_Decimals(0, 1500, 0), 1);
    EXPECT_EQ(Axis_Label_Decimals(0, 1500, 8), 3);
    EXPECT_EQ(Axis_Label_Decimals(0.5, 2, 0), 3);
}

TEST(Steps, NiceStepsAndTicks)
{
    struct StepCase {
        double span;
        int count;
        double step;
        int decimals;
    } steps[] = {{0, 10, 0.1, 2}, {7, 10, 1, 0}, {0.3, 10, 0.05, 2}, {1000, 4, 250, 0},
                 {0.0009, 3, 0.0005, 4}, {12, 0, 20, 0}};
    for (const auto& c : steps) {
        double step = 0;
        int decimals = -1;
        Nice_Step_For_Count(c.span, c.count, step, decimals);
        EXPECT_DOUBLE_EQ(step, c.step) << c.span;
        EXPECT_EQ(decimals, c.decimals) << c.span;
    }

    struct TickCase {
        double lo, hi;
        int n;
        double minor, major;
    } ticks[] = {{0, 1200, 1, 1000, 5000}, {0, 100, 0, 1, 1},  {0, 1e-9, 1, 1, 5},
                 {0, 30, 1, 50, 200},      {0, 1.5, 1, 2, 10}, {0, 0.00005, 1, 0.00005, 0.00025}};
    for (const auto& c : ticks) {
        double minor = 0, major = 0;
        Nice_Tick_Intervals(c.lo, c.hi, c.n, minor, major);
        EXPECT_DOUBLE_EQ(minor, c.minor) << c.hi;
        EXPECT_DOUBLE_EQ(major, c.major) << c.hi;
    }
}
