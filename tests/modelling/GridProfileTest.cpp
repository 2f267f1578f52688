// Sampling a grid along a map segment, and smoothing the sampled profile.

#include "modelling/Grid_Profile.h"

#include "gridding/VN_Grid.h"

#include <gtest/gtest.h>

namespace {

// 11 x 11 nodes at spacing 1 from the origin, value x + 10 y.
TVN_Grid Ramp()
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 11, 0, 1, 11);
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y) g.Save_Node(x, y, x + 10.0 * y);
    return g;
}

}  // namespace

TEST(GridProfile, StepsAndMisses)
{
    const TVN_Grid g = Ramp();
    std::vector<TProfile_Point> pts;
    ASSERT_TRUE(Sample_Grid_Profile(g, 0, 5, 10, 5, pts, 0, false));
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].X, 10.0 / 15, 1e-9);
    EXPECT_NEAR(pts[15].X, 10, 1e-9);
    EXPECT_NEAR(pts[16].X, 10, 1e-12);
    EXPECT_DOUBLE_EQ(pts[0].Z, 50);
    EXPECT_DOUBLE_EQ(pts[16].Z, 60);

    EXPECT_FALSE(Sample_Grid_Profile(g, -50, -50, -40, -60, pts, 0, false));
    EXPECT_FALSE(Sample_Grid_Profile(g, 3, 3, 3, 3, pts, 0, false));
}

TEST(GridProfile, SampleWeightsTheBlockAroundTheNearestNode)
{
    TVN_Grid g = Ramp();
    // Off a node: the inverse-square mean of the 3 x 3 block.
    const double x = 4.3, y = 6.2;
    double sum = 0, w = 0;
    for (int i = 3; i <= 5; ++i)
        for (int j = 5; j <= 7; ++j) {
            const double d2 = (i - x) * (i - x) + (j - y) * (j - y);
            sum += (i + 10.0 * j) / d2;
            w += 1 / d2;
        }
    EXPECT_NEAR(Sample_Grid_At(g, x, y), sum / w, 1e-12);
    EXPECT_DOUBLE_EQ(Sample_Grid_At(g, 2, 3), 32);
    // A null nearest node makes the sample null whatever its neighbours hold; a null
    // neighbour only drops out.
    g.Save_Node(4, 6, -1e27);
    EXPECT_LT(Sample_Grid_At(g, 4.2, 6.1), -9.99999e26);
    EXPECT_GT(Sample_Grid_At(g, 4.6, 6.1), 0);
}

TEST(GridProfile, SmoothingSkipsNullsAndKeepsTheEnds)
{
    std::vector<TProfile_Point> pts;
    for (double z : {0.0, 6.0, -1e27, 6.0, 0.0}) pts.push_back(TProfile_Point{0, 0, z, z < -9.99999e26});
    Smooth_Profile(1, pts);
    const double want[] = {0, 4, -1e27, 4, 0};
    for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(pts[i].Z, want[i]) << i;
    EXPECT_TRUE(pts[2].Null);
    Smooth_Profile(0, pts);
    EXPECT_DOUBLE_EQ(pts[1].Z, 4);
}
