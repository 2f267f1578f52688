/*
 * Checks how scattered points are gathered onto the nodes of a regular grid and how one node's
 * points are reduced to a single value. The tests build a grid from an origin and a spacing per
 * axis, feed it through AddPoint, then look up the public Decluster map by integer cell index. The
 * statistics stored there go to Declustered_Value together with a method.
 */
#include "core/Decluster.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Decluster, CellIndexTiesGoToEven)
{
    struct Case {
        double x;
        int cell;
    };
    const Case cases[] = {{14.9, 1}, {5.1, 1}, {15, 2}, {25, 2}, {35, 4}, {4.9, 0},
                          {-5, 0},   {-15, -2}, {-6, -1}, {-25, -2}};
    for (const Case& c : cases) {
        TXYSimpleDecluster d(0, 10, 0, 10);
        d.AddPoint(c.x, 0, 1);
        ASSERT_EQ(d.Decluster.size(), 1u);
        EXPECT_EQ(d.Decluster.begin()->first.X, c.cell) << c.x;
        EXPECT_EQ(d.Decluster.begin()->first.Y, 0);
    }
    TXYSimpleDecluster shifted(TDecluster_Grid{100, 5, -50, 2});
    shifted.AddPoint(112.5, -47, 1);  // 2.5 -> 2, 1.5 -> 2
    EXPECT_EQ(shifted.Decluster.count({2, 2}), 1u);
    EXPECT_EQ(shifted.global_x(2), 110);
    EXPECT_EQ(shifted.global_y(2), -46);
}

TEST(Decluster, CellStatisticsAndMethods)
{
    TXYSimpleDecluster d(0, 10, 0, 10);
    d.AddPoint(11, 10, 4);   // squared distance 1
    d.AddPoint(12, 10, 8);   // 4
    d.AddPoint(10, 11, 6);   // 1, a tie with the first: the first keeps Nearest
    const TDeclusterData& e = d.Decluster.at({1, 1});
    EXPECT_EQ(e.Low, 4);
    EXPECT_EQ(e.Hi, 8);
    EXPECT_EQ(e.sum, 18);
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(e.Nearest, 4);
    EXPECT_EQ(e.dist, 1);
    // Each value is weighted by 1 / squared distance, so the weights are 1, 1/4 and 1: the sums
    // are 12 and 2.25.
    EXPECT_DOUBLE_EQ(e.Numerator, 4 + 8.0 / 4 + 6);
    EXPECT_DOUBLE_EQ(e.Denominator, 2.25);
    EXPECT_EQ(Declustered_Value(e, Average_Declustering), 6);
    EXPECT_EQ(Declustered_Value(e, Closest_Point_Declustering), 4);
    EXPECT_DOUBLE_EQ(Declustered_Value(e, Distance_Weighted_Declustering), 12 / 2.25);
    EXPECT_EQ(Declustered_Value(e, Highest_Value_Declustering), 8);
    EXPECT_EQ(Declustered_Value(e, Lowest_Value_Declustering), 4);

    // A closer later point takes over Nearest.
    d.AddPoint(10.5, 10, 9);
    EXPECT_EQ(d.Decluster.at({1, 1}).Nearest, 9);
    EXPECT_EQ(d.Decluster.at({1, 1}).dist, 0.25);
}

TEST(Decluster, PointsOnTheNodeAndIn3D)
{
    TXYZSimpleDecluster d(0, 10, 0, 10, 100, 5);
    d.AddPoint(20, 30, 105, 3);  // exactly on node (2, 3, 1)
    d.AddPoint(20, 30, 105, 5);
    d.AddPoint(-20, 0, 100, 7);  // negative index kept
    ASSERT_EQ(d.Decluster.size(), 2u);
    const TDeclusterData& on = d.Decluster.at({2, 3, 1});
    // A zero distance has no finite inverse, so points on the node stay out of both weighted sums.
    EXPECT_EQ(on.Denominator, 0);
    EXPECT_EQ(on.Numerator, 0);
    EXPECT_EQ(on.dist, 0);
    EXPECT_EQ(on.Nearest, 3);
    // No distance weights: the average stands in.
    EXPECT_EQ(Declustered_Value(on, Distance_Weighted_Declustering), 4);
    EXPECT_EQ(d.Decluster.at({-2, 0, 0}).count, 1);
    EXPECT_EQ(d.global_z(1), 105);

    d.AddPoint(21, 30, 107, 10);  // squared distance 1 + 4
    // Only the new point carries a weight, 1 / 5.
    EXPECT_DOUBLE_EQ(d.Decluster.at({2, 3, 1}).Denominator, 0.2);
}

TEST(Decluster, RefusesBadGridsAndFarPoints)
{
    EXPECT_THROW(TXYSimpleDecluster(0, 0, 0, 10), EArgumentOutOfRangeException);
    EXPECT_THROW(TXYSimpleDecluster(0, 10, 0, -1), EArgumentOutOfRangeException);
    EXPECT_THROW(TXYZSimpleDecluster(0, 1, 0, 1, 0, 0), EArgumentOutOfRangeException);
    // With this spacing x = 1e9 would need index 1e12, beyond a 32-bit integer.
    TXYSimpleDecluster d(0, 1e-3, 0, 1e-3);
    EXPECT_THROW(d.AddPoint(1e9, 0, 1), EArgumentOutOfRangeException);
    EXPECT_THROW(d.AddPoint(std::nan(""), 0, 1), EArgumentOutOfRangeException);
    // A refused point must leave no empty cell behind.
    EXPECT_TRUE(d.Decluster.empty());
}
