#include "gridding/Segment_Sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

xyz_type P(double x, double y, double z = 0) { return {x, y, z}; }

bool Same(const xyz_type& a, const xyz_type& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

}  // namespace

TEST(SegmentSequencer, NothingToChain)
{
    TSegment_Sequencer s(0.01);
    EXPECT_FALSE(s.Process());
    s.Add_Segment(P(1, 1), P(1.005, 1));  // collapses within the tolerance
    EXPECT_FALSE(s.Process());
    EXPECT_TRUE(s.Chains.empty());
    EXPECT_TRUE(s.Edges.empty());
}

TEST(SegmentSequencer, DuplicatesInEitherDirectionAreOneEdge)
{
    TSegment_Sequencer s(0.01);
    s.Add_Segment(P(0, 0), P(1, 0));
    s.Add_Segment(P(0, 0), P(1, 0));
    s.Add_Segment(P(1, 0), P(0, 0));
    EXPECT_EQ(s.Edges.size(), 1u);
    ASSERT_TRUE(s.Process());
    ASSERT_EQ(s.Chains.size(), 1u);
    EXPECT_EQ(s.Chains[0].size(), 2u);
    EXPECT_FALSE(s.Closed_Loops[0]);
}

TEST(SegmentSequencer, SquareInAnyOrderIsOneClosedChain)
{
    const std::array<std::array<xyz_type, 2>, 4> sides{{{P(0, 0), P(1, 0)}, {P(1, 0), P(1, 1)}, {P(1, 1), P(0, 1)},
                                                        {P(0, 1), P(0, 0)}}};
    const int orders[3][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {3, 1, 0, 2}};
    for (const auto& order : orders)
        for (int flip = 0; flip < 2; ++flip) {
            TSegment_Sequencer s(1e-6);
            for (int k : order) {
                const auto& e = sides[static_cast<std::size_t>(k)];
                if ((k + flip) % 2)
                    s.Add_Segment(e[1], e[0]);
                else
                    s.Add_Segment(e[0], e[1]);
            }
            ASSERT_TRUE(s.Process());
            ASSERT_EQ(s.Chains.size(), 1u);
            EXPECT_EQ(s.Chains[0].size(), 5u);
            EXPECT_TRUE(Same(s.Chains[0].front(), s.Chains[0].back()));
            EXPECT_TRUE(s.Closed_Loops[0]);
        }
}

TEST(SegmentSequencer, PathFromItsMiddleAndJunctions)
{
    TSegment_Sequencer s(1e-6);
    s.Add_Segment(P(1, 0), P(2, 0));
    s.Add_Segment(P(0, 0), P(1, 0));
    s.Add_Segment(P(2, 0), P(3, 0));
    ASSERT_TRUE(s.Process());
    ASSERT_EQ(s.Chains.size(), 2u);
    ASSERT_EQ(s.Chains[0].size(), 3u);  // P1 P2 P3
    EXPECT_EQ(s.Chains[0][0].X, 1);
    EXPECT_EQ(s.Chains[0][2].X, 3);
    ASSERT_EQ(s.Chains[1].size(), 2u);  // P0 P1
    EXPECT_EQ(s.Chains[1][0].X, 0);
    EXPECT_EQ(s.Chains[1][1].X, 1);
    // Processing again gives the same chains.
    ASSERT_TRUE(s.Process());
    EXPECT_EQ(s.Chains.size(), 2u);

    TSegment_Sequencer t(1e-6);  // a T: through the junction once, the branch on its own
    t.Add_Segment(P(-1, 0), P(0, 0));
    t.Add_Segment(P(0, 0), P(1, 0));
    t.Add_Segment(P(0, 0), P(0, 1));
    ASSERT_TRUE(t.Process());
    ASSERT_EQ(t.Chains.size(), 2u);
    EXPECT_EQ(t.Chains[0].size(), 3u);
    EXPECT_EQ(t.Chains[1].size(), 2u);
}

TEST(SegmentSequencer, MergingAndHashCells)
{
    TSegment_Sequencer s(0.1);
    s.Add_Segment(P(0, 0), P(5, 0));
    s.Add_Segment(P(0.09, 0), P(0, 5));  // just under the tolerance: merged to the midpoint
    ASSERT_EQ(s.Vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(s.Vertices[0].X, 0.045);
    // Same cell (0.1 wide), farther apart than the tolerance: two vertices, and the cell then
    // remembers the later one only.
    TSegment_Sequencer c(0.1);
    c.Add_Segment(P(0.001, 0.001), P(0.099, 0.099));
    ASSERT_EQ(c.Vertices.size(), 2u);
    c.Add_Segment(P(0.098, 0.098), P(3, 3));  // the later vertex of the cell is found
    EXPECT_EQ(c.Vertices.size(), 3u);
    c.Add_Segment(P(0.0011, 0.0011), P(4, 4));  // the earlier one is no longer in the map
    EXPECT_EQ(c.Vertices.size(), 5u);
}
