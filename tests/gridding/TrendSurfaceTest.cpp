/*
 * Fits polynomial surfaces of orders 1 to 6 to sampled functions and checks the statistics,
 * predictions, grids, residuals and reports made from them. Points go into Particles,
 * Generate_Polynomials fits them and fills Stats, indexed by order, and Predict_Z and Best_Order
 * work from the result. Fitting leaves the points out of data units, so a test that needs the
 * original coordinates afterwards assigns the points again. Most expected values come from
 * functions that a polynomial of the tested order reproduces exactly.
 */
#include "gridding/Trend_Surface.h"

#include "Model_Test_Support.h"
#include "Point_Fixtures.h"
#include "core/VNFiles_OS_Shell.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TrendSurface : public Settings_Env {
protected:
    // Opens the project after the base set-up, so the test bodies can go straight to fitting.
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
    }
    TRecording_Logger log;
};

// A 6 x 6 lattice of points with z = f(x, y).
template <class F>
TParticles Surface(F f)
{
    std::vector<std::array<double, 3>> xyz;
    // Odd columns are shifted by 3 in y: i = 0 starts at (100, 500), i = 1 at (120, 503). Points
    // are stored column by column, so index 1 is (100, 510).
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) xyz.push_back({100.0 + i * 20, 500.0 + j * 10 + (i % 2) * 3, 0});
    for (auto& q : xyz) q[2] = f(q[0], q[1]);
    return Point_Set(xyz);
}

}  // namespace

TEST_F(TrendSurface, PlaneIsFittedExactlyByOrderOne)
{
    Trend_Object t;
    t.Particles = Surface([](double x, double y) { return 3 + 0.5 * x - 2 * y; });
    ASSERT_TRUE(t.Generate_Polynomials());
    EXPECT_NEAR(t.Stats[1].Correlation, 100, 1e-9);
    EXPECT_NEAR(t.Stats[1].Min_Residual, 0, 1e-9);
    EXPECT_NEAR(t.Stats[1].Max_Residual, 0, 1e-9);
    // A full polynomial of order n in x and y has (n + 1)(n + 2) / 2 terms: 4 * 5 / 2 = 10 for
    // order 3 and 7 * 8 / 2 = 28 for order 6.
    EXPECT_EQ(t.Stats[3].Term_Count, 10);
    EXPECT_EQ(t.Stats[6].Term_Count, 28);
    EXPECT_NEAR(t.Predict_Z(1, 150, 520), 3 + 75 - 1040, 1e-7);
}

TEST_F(TrendSurface, QuadraticResidualsAndGrid)
{
    auto f = [](double x, double y) { return 0.01 * x * x - 0.02 * x * y + 0.03 * y * y + x; };
    Trend_Object t;
    t.Particles = Surface(f);
    ASSERT_TRUE(t.Generate_Polynomials());
    EXPECT_NEAR(t.Stats[2].Correlation, 100, 1e-6);
    EXPECT_NEAR(t.Predict_Z(2, 130, 530), f(130, 530), 1e-5);
    // Residuals need the points in data units again.
    t.Particles = Surface(f);
    ASSERT_TRUE(t.Change_Z_Values_To_Residuals(2));
    for (double z : t.Particles.Z3.Dat) EXPECT_NEAR(z, 0, 1e-6);

    Trend_Object g;
    g.Particles = Surface(f);
    // No fit is requested beforehand; the call does its own. Node (2, 1) is at x = 100 + 2 * 50 =
    // 200 and y = 500 + 25 = 525, which is also the far corner of the 3 x 2 grid.
    auto grid = g.Polynomial_To_Grid(2, 100, 500, 3, 2, 50, 25);
    ASSERT_TRUE(grid);
    EXPECT_NEAR(grid->Node(2, 1), f(200, 525), 1e-5);
    EXPECT_DOUBLE_EQ(grid->X_Max, 200);
    EXPECT_DOUBLE_EQ(grid->Y_Max, 525);
    EXPECT_DOUBLE_EQ(g.Particles.X3.Dat[1], 100);  // restored to data units
    // The same object can be gridded again because its points are back in data units. One node per
    // axis gives a grid of zero extent.
    auto single = g.Polynomial_To_Grid(1, 7, 8, 1, 1, 10, 10);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->X_Max, single->X_Min);
}

TEST_F(TrendSurface, BestOrderFromTheGains)
{
    struct Case {
        std::array<double, 6> correlation;
        int best;
    };
    // The gains in the first case fall steadily (10, 5, 4, 0.5, 0.1) and order 2 wins. In the
    // second the gain into order 4 is 6, more than the 5 before it, and order 4 wins even though
    // order 2 gained 10. Without a gain the result is -99.
    for (const Case& c : {Case{{80, 90, 95, 99, 99.5, 99.6}, 2}, Case{{80, 90, 95, 101, 101.5, 101.6}, 4},
                          Case{{50, 50, 50, 50, 50, 50}, -99}}) {
        Trend_Object t;
        // 36 points: more than the 28 terms of order 6, so every order may be chosen.
        t.Particles = Surface([](double, double) { return 0.0; });
        // The correlations are set by hand in place of a fit; the points matter here for their
        // number.
        for (int k = 1; k <= 6; ++k) t.Stats[k].Correlation = c.correlation[k - 1];
        EXPECT_EQ(t.Best_Order(), c.best);
    }
    EXPECT_TRUE(log.Has("Error: Best Order = 0"));
    Trend_Object none;
    EXPECT_EQ(none.Predict_Z(0, 1, 1), -1e27);
}

// Orders with as many terms as points (or more) interpolate and are never chosen: seven points
// leave orders 1 and 2 (3 and 6 terms); four to six points leave no automatic order.
TEST_F(TrendSurface, BestOrderSkipsOrdersThatInterpolate)
{
    const std::vector<std::array<double, 3>> seven = {{0, 0, 1.0},    {10, 0, 2.5},  {20, 5, 2.0}, {0, 10, 3.5},
                                                      {10, 12, 6.0},  {20, 10, 4.0}, {8, 20, 7.5}};
    Trend_Object t;
    t.Particles = Point_Set(seven);
    ASSERT_TRUE(t.Generate_Polynomials());
    EXPECT_GT(t.Stats[2].Correlation, t.Stats[1].Correlation);
    EXPECT_EQ(t.Best_Order(), 2);

    Trend_Object few;
    // With five points only order 1, with 3 terms, has fewer terms than points, yet the answer is
    // -99 and not 1.
    few.Particles = Point_Set({seven.begin(), seven.begin() + 5});
    ASSERT_TRUE(few.Generate_Polynomials());
    EXPECT_EQ(few.Best_Order(), -99);
    EXPECT_TRUE(log.Has("Error: Best Order = 0"));
}

TEST_F(TrendSurface, ReportRows)
{
    TSuperGrid ledger;
    Trend_Object t;
    t.Ledger = &ledger;
    t.Particles = Surface([](double x, double y) { return std::sin(x / 30) * 10 + y / 7; });
    ASSERT_TRUE(t.Create_Report());
    int row = -1;
    // Finds the row by its label, so lines above it may change; the rows below are then checked by
    // their offset from it.
    for (int r = 0; r < ledger.RowCount(); ++r)
        if (ledger.Cells(2, r) == "Correlation Coefficient") row = r;
    ASSERT_GE(row, 0);
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(ledger.Cells(c, row).size(), 5u) << ledger.Cells(c, row);
    EXPECT_EQ(ledger.Cells(2, row + 1), "Minimum Residual");
    EXPECT_EQ(ledger.Cells(2, row + 3), "Sum of Residuals");
    EXPECT_EQ(ledger.Column_Name(3), "1st");
}

TEST_F(TrendSurface, PointsOnALineCannotBeFitted)
{
    std::vector<std::array<double, 3>> xyz;
    // With x equal to y at every point, the x and y terms of a plane cannot be told apart and the
    // system has no unique solution.
    for (int i = 0; i < 5; ++i) xyz.push_back({double(i), double(i), double(i * i)});
    Trend_Object t;
    t.Particles = Point_Set(xyz);
    EXPECT_FALSE(t.Generate_Polynomials());
    EXPECT_TRUE(log.Has("Error: Trend Surface Cannot Be Fitted"));
}

TEST_F(TrendSurface, PlaneFitReportFile)
{
    TPlane_Fit p;
    p.Particles = Surface([](double x, double y) { return 2 * x + y; });
    const std::string file = tmp.dir() + "plane.txt";
    ASSERT_TRUE(p.report(file));
    const std::string text = Read_Bytes(file);
    EXPECT_EQ(text.substr(0, 31), "Correlation Coefficient = 100.0");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The label directly follows a carriage return, so this inner line break is a lone \r while
    // the text ends in \r\n.
    EXPECT_NE(text.find("\rMinimum Residual = "), std::string::npos);
    // Residuals that are tiny negative rounding errors must not be printed with a minus sign
    // before the zero.
    EXPECT_EQ(text.find("-0"), std::string::npos);
    p.Particles = Surface([](double x, double y) { return 2 * x + y; });
    auto grid = p.Polynomial_To_Grid(100, 500, 2, 2, 10, 10);
    ASSERT_TRUE(grid);
    EXPECT_NEAR(grid->Node(1, 1), 2 * 110 + 510, 1e-7);
}
