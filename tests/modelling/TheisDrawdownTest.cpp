// The Theis routines: the well function against scipy's exponential integral over both of its
// approximations, the drawdown of the worked one-well example in US and metric units, the point
// at the well, anisotropy, and the inputs that give no drawdown.

#include "modelling/Theis_Drawdown.h"

#include "tests/common/Python_Check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

TEST(Theis_Drawdown, WellFunctionMatchesExp1)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-scipy");
    // Log-spaced from 1e-8 to 50, with both sides of the switch at 1.
    std::vector<double> u;
    for (int i = 0; i <= 400; ++i) u.push_back(std::pow(10.0, -8.0 + i * (std::log10(50.0) + 8.0) / 400));
    for (double v : {0.999999, 1.0, 1.000001, 11356.0}) u.push_back(v);
    std::ostringstream list;
    list.precision(17);
    for (double v : u) list << v << ",";
    std::string out;
    const std::string script = (std::filesystem::temp_directory_path() / "vn_theis_exp1.py").string();
    ASSERT_TRUE(Run_Python(script,
                           "from scipy.special import exp1\nfor v in [" + list.str() +
                               "]:\n    print(repr(float(exp1(v))))\n",
                           out))
        << out;
    std::istringstream in(out);
    for (double v : u) {
        double expected = 0;
        ASSERT_TRUE(in >> expected) << out;
        bool overflow = true;
        const double got = Theis_Well_Function(v, overflow);
        EXPECT_FALSE(overflow) << v;
        // The published polynomial reaches 2.29e-7 near u = 0.069, a little past its stated 2e-7.
        EXPECT_NEAR(got, expected, v < 1 ? 2.3e-7 : 5e-5) << "u = " << v;
    }
}

TEST(Theis_Drawdown, WellFunctionOverflowAndNoValue)
{
    for (double u : {11356.000001, 1e6, 0.0, -1.0}) {
        bool overflow = false;
        EXPECT_EQ(Theis_Well_Function(u, overflow), 0.0) << u;
        EXPECT_TRUE(overflow) << u;
    }
}

TEST(Theis_Drawdown, OneWellExample)
{
    // Q = 100 gpm, T = 10000 gpd/ft, S = 1e-4, one day, 100 ft along X: u = 0.00018701.
    double s = 0;
    ASSERT_TRUE(Theis_Drawdown_Feet(100, 0, 0, 0, 1, 100, 10000, 10000, 1e-4, 50, 1, s));
    bool overflow = false;
    EXPECT_NEAR(s, -114.6 / 10000 * Theis_Well_Function(0.00018701, overflow) * 100, 1e-12);
    EXPECT_NEAR(s, -9.176, 5e-4);
    // The same distance along Y, and the well elsewhere.
    double s_y = 0, s_moved = 0;
    ASSERT_TRUE(Theis_Drawdown_Feet(0, 100, 0, 0, 1, 100, 10000, 10000, 1e-4, 50, 1, s_y));
    ASSERT_TRUE(Theis_Drawdown_Feet(500, 300, 600, 300, 1, 100, 10000, 10000, 1e-4, 50, 1, s_moved));
    EXPECT_DOUBLE_EQ(s_y, s);
    EXPECT_DOUBLE_EQ(s_moved, s);

    // The same well in metric units gives the drawdown in metres.
    double m = 0;
    ASSERT_TRUE(Theis_Drawdown_Metric(100 / 3.2808399, 0, 0, 0, 1, 100 / 0.264172052, 10000 / 80.412742525,
                                      10000 / 80.412742525, 1e-4, 50, 1, m));
    EXPECT_NEAR(m, s * 0.3048, 1e-9);
}

TEST(Theis_Drawdown, PointAtWellAndAnisotropy)
{
    // At the well the drawdown is that at Near_Distance, split over both axes.
    double at = 0, off = 0;
    ASSERT_TRUE(Theis_Drawdown_Feet(10, 20, 10, 20, 2, 100, 10000, 10000, 1e-4, 50, 1, at));
    ASSERT_TRUE(Theis_Drawdown_Feet(12, 20, 10, 20, 0, 100, 10000, 10000, 1e-4, 50, 1, off));
    EXPECT_NEAR(at, off, 1e-12);
    // Tx = 4 Ty: 100 ft along X draws down like 50 ft along Y.
    double x = 0, y = 0;
    ASSERT_TRUE(Theis_Drawdown_Feet(100, 0, 0, 0, 1, 100, 20000, 5000, 1e-4, 50, 1, x));
    ASSERT_TRUE(Theis_Drawdown_Feet(0, 50, 0, 0, 1, 100, 20000, 5000, 1e-4, 50, 1, y));
    EXPECT_NEAR(x, y, 1e-12);
    EXPECT_LT(x, 0);
}

TEST(Theis_Drawdown, InputsWithoutDrawdown)
{
    struct TCase {
        const char* what;
        double Tx, Ty, S, b, t;
        bool ok;
    } cases[] = {
        {"no transmissivity", 0, 10000, 1e-4, 50, 1, false},
        {"tiny transmissivity product", 1e-6, 1e-6, 1e-4, 50, 1, false},
        {"no duration", 10000, 10000, 1e-4, 50, 0, false},
        {"no storativity", 10000, 10000, 0, 50, 1, false},
        {"negative storativity", 10000, 10000, -1e-4, 50, 1, false},
        {"u past the overflow bound", 10000, 10000, 1, 50, 1e-6, false},
        {"no saturated thickness", 10000, 10000, 1e-4, 0, 1, true},
    };
    for (const TCase& c : cases) {
        double s = 99;
        EXPECT_EQ(Theis_Drawdown_Feet(100, 0, 0, 0, 1, 100, c.Tx, c.Ty, c.S, c.b, c.t, s), c.ok) << c.what;
        EXPECT_EQ(s, 0.0) << c.what;
        double m = 99;
        EXPECT_EQ(Theis_Drawdown_Metric(30, 0, 0, 0, 1, 100, c.Tx, c.Ty, c.S, c.b, c.t, m), c.ok) << c.what;
        EXPECT_EQ(m, 0.0) << c.what;
    }
}

}  // namespace
