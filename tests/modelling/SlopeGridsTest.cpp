#include "modelling/Slope_Grids.h"

#include "gridding/VN_Grid.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A plane rising one unit per unit of X.
TVN_Grid Ramp()
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 6, 0, 1, 5);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) g.Save_Node(x, y, x);
    return g;
}

}  // namespace

TEST(Slope_Aspect, APlaneHasOneSlopeInEachUnitOneDirectionAndNoCurvature)
{
    TRecording_Logger log;
    const struct {
        int units;
        double slope;
    } cases[] = {{0, 45}, {1, 100}, {2, std::numbers::pi / 4}};
    for (const auto& c : cases) {
        TVN_Grid g = Ramp();
        std::unique_ptr<TVN_Grid> slope, aspect, deriv;
        ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, c.units, slope, aspect, deriv, true, true, true));
        ASSERT_TRUE(slope && aspect && deriv);
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 5; ++y) {
                EXPECT_NEAR(slope->Node(x, y), c.slope, 1e-9) << x << "," << y;
                EXPECT_NEAR(aspect->Node(x, y), 270, 1e-9);
                EXPECT_NEAR(deriv->Node(x, y), 0, 1e-12);
            }
    }
    EXPECT_TRUE(log.Has("Computing slope, aspect, and second-derivative..."));
}

TEST(Slope_Aspect, OnlyTheRequestedGridsAndTheSlopeForTheDerivative)
{
    TVN_Grid g = Ramp();
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, 0, slope, aspect, deriv, false, false, true));
    EXPECT_TRUE(slope);
    EXPECT_FALSE(aspect);
    EXPECT_TRUE(deriv);

    // Nulls make no plane: their slope stays null.
    g.Save_Node(2, 2, -1e27);
    ASSERT_TRUE(Slope_Aspect_Grids(g, false, false, 0, 0, 0, slope, aspect, deriv, true, false, false));
    EXPECT_EQ(slope->Node(2, 2), -1e27);
    EXPECT_FALSE(deriv);
}

TEST(Slope_Aspect, NormalizingWorksOnACopy)
{
    TVN_Grid g = Ramp();
    std::unique_ptr<TVN_Grid> slope, aspect, deriv;
    ASSERT_TRUE(Slope_Aspect_Grids(g, true, false, 0, 50, 0, slope, aspect, deriv, true, false, false));
    EXPECT_EQ(g.Node(5, 0), 5);                      // the input is untouched
    EXPECT_NEAR(slope->Node(0, 0), 84.289, 1e-3);    // rises 10 per unit now
}

TEST(Slope_Aspect, FromFileToFiles)
{
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid g = Ramp();
    ASSERT_TRUE(g.Save(tmp.file("in.VnGrd"), false));
    EXPECT_TRUE(Slope_Aspect_Grid_Files(tmp.file("in.VnGrd"), false, false, 0, 0, true, tmp.file("slope.VnGrd"), true,
                                        tmp.file("aspect.VnGrd"), false, "", 1));
    TVN_Grid slope, aspect;
    ASSERT_TRUE(slope.Load(tmp.file("slope.VnGrd"), "", false));
    ASSERT_TRUE(aspect.Load(tmp.file("aspect.VnGrd"), "", false));
    EXPECT_NEAR(slope.Node(3, 3), 100, 1e-9);
    EXPECT_NEAR(aspect.Node(3, 3), 270, 1e-9);
    EXPECT_FALSE(Slope_Aspect_Grid_Files(tmp.file("none.VnGrd"), false, false, 0, 0, true, tmp.file("x.VnGrd"), false,
                                         "", false, "", 0));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("x.VnGrd")));
}
