// The node arithmetic of grid and solid axes: counts from spacings with halves to even,
// spacings from counts, node coordinates, and the saturation of counts that do not fit.

#include "core/Node_Arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t Int_Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int_Min = std::numeric_limits<std::int32_t>::min();

}  // namespace

TEST(NodeArithmetic, NodeTable)
{
    // The kind picks the function under test, and with it whether b is a maximum or an index and c
    // a spacing or a node count.
    enum Kind { Nodes, Spacing, Coordinate };
    struct Case {
        const char* what;
        Kind kind;
        // A double holds every 32-bit integer exactly, so Int_Max and Int_Min pass through the
        // table and the casts back unchanged.
        double a, b, c;  // Min, Max or Index, Spacing or Nodes
        double expected;
    } cases[] = {
        {"0..100 by 10", Nodes, 0, 100, 10, 11},
        {"zero spacing", Nodes, 0, 100, 0, 1},
        {"zero spacing, any range", Nodes, -5, 1e9, 0, 1},
        {"2.5 goes to 2", Nodes, 0, 25, 10, 3},
        {"3.5 goes to 4", Nodes, 0, 35, 10, 5},
        {"max below min", Nodes, 0, -20, 10, -1},
        {"1e-300 is not zero and saturates", Nodes, 0, 100, 1e-300, Int_Max},
        {"a huge negative count saturates", Nodes, 0, -100, 1e-300, Int_Min},
        {"the largest count that fits", Nodes, 0, Int_Max - 1.0, 1, Int_Max},
        {"one past it saturates", Nodes, 0, Int_Max, 1, Int_Max},
        {"a range that is not a number", Nodes, 0, NAN, 1, 0},
        {"11 nodes over 0..100", Spacing, 0, 100, 11, 10},
        {"one node", Spacing, 0, 100, 1, 100},
        {"zero nodes", Spacing, 0, 100, 0, 100},
        {"negative nodes", Spacing, 0, 100, -5, 100},
        {"the most negative count", Spacing, 0, 100, Int_Min, 100},
        {"index 1 is min", Coordinate, 7, 1, 2.5, 7},
        {"index 0 is min - spacing", Coordinate, 7, 0, 2.5, 4.5},
        {"index 11 of 0..100 by 10", Coordinate, 0, 11, 10, 100},
        {"not clamped to max", Coordinate, 0, 13, 10, 120},
        {"the most negative index", Coordinate, 0, Int_Min, 1, -2147483649.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.kind) {
        // A count is the rounded number of steps plus one: 25 / 10 = 2.5 goes to 2 and gives 3
        // nodes, 35 / 10 = 3.5 goes to 4 and gives 5.
        case Nodes: EXPECT_EQ(Nodes_From_Spacing(c.a, c.b, c.c), static_cast<std::int32_t>(c.expected)); break;
        // With 11 nodes the range is split into 10 steps, 100 / 10 = 10; a count of one or less
        // gives the whole range.
        case Spacing: EXPECT_DOUBLE_EQ(Spacing_From_Nodes(c.a, c.b, static_cast<std::int32_t>(c.c)), c.expected); break;
        // Indices start at 1, so index 13 lies at 0 + 12 * 10 = 120. Int_Min - 1 does not fit in
        // 32 bits, so that row needs wider arithmetic.
        case Coordinate: EXPECT_DOUBLE_EQ(Node_Coordinate(c.a, static_cast<std::int32_t>(c.b), c.c), c.expected); break;
        }
    }
}

TEST(NodeArithmetic, TheThreeAgreeOnWholeMultiples)
{
    // Each spacing divides the range of 200 evenly, so rounding loses nothing: 0.5 gives 401
    // nodes, 200 / 400 is 0.5 again, and node 401 lies at 150.
    for (double s : {0.5, 2.0, 10.0, 25.0}) {
        SCOPED_TRACE(s);
        const std::int32_t n = Nodes_From_Spacing(-50, 150, s);
        EXPECT_DOUBLE_EQ(Spacing_From_Nodes(-50, 150, n), s);
        EXPECT_DOUBLE_EQ(Node_Coordinate(-50, n, s), 150);
    }
}
