// Profile steps and vertical slices of solids, with and without faults.

#include "modelling/Solid_Slices.h"

#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

TEST(SolidSlices, ProfileSteps)
{
    const struct {
        double xs, ys, x2, y2;
        bool ok;
        double length, step;
    } cases[] = {
        {3, 4, 100, 0, true, 100, 2.5},  // k runs to 40
        {10, 10, 0, 1, true, 1, 0.5},    // never fewer than two steps
        {3, 4, 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        double length = -1, step = -1, dx = -1, dy = -1;
        EXPECT_EQ(Profile_Step(c.xs, c.ys, 0, 0, c.x2, c.y2, length, step, dx, dy), c.ok);
        if (!c.ok) continue;
        EXPECT_DOUBLE_EQ(length, c.length);
        EXPECT_DOUBLE_EQ(step, c.step);
        EXPECT_NEAR(std::hypot(dx, dy), c.step, 1e-9);
        EXPECT_NEAR(dx * c.y2 - dy * c.x2, 0, 1e-9) << "along the profile";
    }
}


TEST(SolidSlices, BilinearSamples)
{
    std::unique_ptr<TSolid> s = Ramp_Solid();
    EXPECT_EQ(Sample_Solid_Bilinear(*s, 30, 0, 2), 302) << "on a node";
    EXPECT_FLOAT_EQ(Sample_Solid_Bilinear(*s, 35, 5, 2), 352);
    // Three of the four corners null: the fourth's value.
    s->Save_Node(3, 0, 2, Null_Voxel);
    s->Save_Node(4, 0, 2, Null_Voxel);
    s->Save_Node(3, 1, 2, Null_Voxel);
    EXPECT_EQ(Sample_Solid_Bilinear(*s, 35, 5, 2), 402);
    s->Save_Node(4, 1, 2, Null_Voxel);
    EXPECT_TRUE(TSolid::Is_Null(Sample_Solid_Bilinear(*s, 35, 5, 2)));
    // Beyond the model the edge voxel stands in.
    EXPECT_EQ(Sample_Solid_Bilinear(*s, 500, 0, 0), 900);
}

TEST(SolidSlices, PlainSliceAlongTheModel)
{
    std::unique_ptr<TSolid> s = Ramp_Solid();
    std::unique_ptr<TVN_Grid> g;
    ASSERT_TRUE(Slice_Solid_To_Grid(*s, g, 0, 0, 90, 0, false));
    EXPECT_EQ(g->X_Nodes, 11);
    EXPECT_EQ(g->Y_Nodes, 5);
    EXPECT_DOUBLE_EQ(g->X_Spacing, 9);
    EXPECT_DOUBLE_EQ(g->Y_Spacing, 10);
    EXPECT_FLOAT_EQ(static_cast<float>(g->Node(5, 3)), 453) << "45 m along, layer 3";
}

class SolidSlicesFaulted : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        saved = Faults;
        faults = std::make_unique<TFaults>(&dm->dmConnection);
        Faults = faults.get();
    }
    void TearDown() override
    {
        Faults = saved;
        faults.reset();
        Strat_Env::TearDown();
    }
    TFaults* saved = nullptr;
    std::unique_ptr<TFaults> faults;
};

TEST_F(SolidSlicesFaulted, NearestVoxelOnTheSamplesSide)
{
    std::unique_ptr<TSolid> s = Ramp_Solid();
    std::unique_ptr<TVN_Grid> g;
    ASSERT_TRUE(Slice_Solid_To_Grid(*s, g, 0, 0, 90, 0, true));
    EXPECT_EQ(g->X_Nodes, 41);
    EXPECT_EQ(g->Y_Nodes, 20);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(g->Node(0, r), r / 4) << "four rows per model layer";
    // Column 14 lies at 31.5 m: nearest voxel x = 3 (value 300 + layer).
    EXPECT_EQ(g->Node(14, 8), 302);
    // A vertical fault plane at x = 30.5 puts that voxel across it: the next nearest on the
    // sample's side, x = 4, is taken.
    faults->TriList.push_back({{30.5, -100, -100}, {30.5, 100, -100}, {30.5, 0, 200}});
    ASSERT_TRUE(Slice_Solid_To_Grid(*s, g, 0, 0, 90, 0, true));
    EXPECT_EQ(g->Node(14, 8), 402);
    EXPECT_EQ(g->Node(12, 8), 302) << "29.25 m: the voxel at 30 is on its side";
}
