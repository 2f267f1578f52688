// The distance spline: values held between their bracketing inputs, exact at the inputs, end
// values outside the range, repeated distances, the refused requests and the input errors.

#include "boreholes/Spline_Object.h"

#include "platform/DialogScript.h"
#include "settings/ui/Devavu.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Spline : public ::testing::Test {
protected:
    void SetUp() override { Create_Devavu(std::string(VN_TABLES_DIR) + "/rock.err", tmp.dir() + "Vantrel_Log.txt"); }
    void TearDown() override { Free_Devavu(); }

    static spline_object Make(const std::vector<xy_type>& pts)
    {
        spline_object s(static_cast<std::int32_t>(pts.size()));
        for (std::size_t i = 0; i < pts.size(); ++i) s.add_point(static_cast<std::int32_t>(i), pts[i].X, pts[i].Y);
        return s;
    }

    TempFolder tmp;
    TScriptedDialogs dialogs;
};

}  // namespace

TEST_F(Spline, ResamplesBetweenTheBracketingInputs)
{
    spline_object s = Make({{0, 1}, {10, 3}, {20, 2}});
    ASSERT_TRUE(s.interpolate(0, 20, 5));
    ASSERT_EQ(s.output_array.size(), 5u);
    const double xs[] = {0, 5, 10, 15, 20};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(s.output_array[i].X, xs[i]);
    EXPECT_EQ(s.output_array[0].Y, 1);
    EXPECT_EQ(s.output_array[2].Y, 3);
    EXPECT_EQ(s.output_array[4].Y, 2);
    EXPECT_GT(s.output_array[1].Y, 1);
    EXPECT_LE(s.output_array[1].Y, 3);
    EXPECT_LE(s.output_array[3].Y, 3);
    EXPECT_GE(s.output_array[3].Y, 2);
    // The natural spline through these points has M1 = -0.045, which gives y(5) = 2.28125.
    EXPECT_NEAR(s.output_array[1].Y, 2.28125, 1e-12);
    EXPECT_EQ(s.x_min, 0);
    EXPECT_EQ(s.x_max, 20);
    EXPECT_EQ(s.y_min, 1);
    EXPECT_EQ(s.y_max, 3);

    // A wider grid: beyond the inputs the nearest end value.
    ASSERT_TRUE(s.interpolate(-10, 30, 5));
    EXPECT_EQ(s.output_array[0].Y, 1);
    EXPECT_EQ(s.output_array[4].Y, 2);
    EXPECT_EQ(s.output_array[2].Y, 3);
}

TEST_F(Spline, OvershootIsClampedToTheNeighbours)
{
    // A step: the unclamped spline rings below 0 and above 10 next to it.
    spline_object s = Make({{0, 0}, {1, 0}, {2, 0}, {3, 10}, {4, 10}, {5, 10}});
    ASSERT_TRUE(s.interpolate(0, 5, 51));
    for (const xy_type& p : s.output_array) {
        const double lo = p.X <= 3 ? 0 : 10, hi = p.X < 2 ? 0 : 10;
        EXPECT_GE(p.Y, lo) << p.X;
        EXPECT_LE(p.Y, hi) << p.X;
    }
}

TEST_F(Spline, RepeatedDistancesAreSeparated)
{
    struct Case {
        const char* what;
        std::vector<xy_type> pts;
    } cases[] = {
        {"two equal", {{0, 1}, {5, 2}, {5, 4}, {10, 3}}},
        {"three equal", {{0, 1}, {5, 2}, {5, 4}, {5, 6}, {10, 3}}},
        {"all equal", {{5, 1}, {5, 2}, {5, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spline_object s = Make(c.pts);
        ASSERT_TRUE(s.interpolate(0, 10, 21));
        for (const xy_type& p : s.output_array) {
            EXPECT_TRUE(std::isfinite(p.Y)) << p.X;
            EXPECT_GE(p.Y, 1) << p.X;
            EXPECT_LE(p.Y, 6) << p.X;
        }
        EXPECT_EQ(s.output_array.front().Y, c.pts.front().Y);
        EXPECT_EQ(s.output_array.back().Y, c.pts.back().Y);
    }
}

TEST_F(Spline, RefusedRequestsAndFewInputs)
{
    spline_object s = Make({{0, 1}, {10, 3}});
    for (int n : {1, 0, -3}) {
        EXPECT_FALSE(s.interpolate(0, 10, n)) << n;
        EXPECT_TRUE(s.output_array.empty()) << n;
    }
    ASSERT_TRUE(s.interpolate(0, 10, 3));
    EXPECT_DOUBLE_EQ(s.output_array[1].Y, 2) << "two inputs fit a line";

    spline_object one = Make({{4, 7}});
    ASSERT_TRUE(one.interpolate(0, 10, 4));
    ASSERT_EQ(one.output_array.size(), 4u);
    for (const xy_type& p : one.output_array) EXPECT_EQ(p.Y, 7);

    spline_object none(3);
    EXPECT_FALSE(none.interpolate(0, 10, 4));
    EXPECT_TRUE(none.output_array.empty());
}

TEST_F(Spline, InputErrorsStoreNothing)
{
    spline_object s(2);
    s.add_point(0, 10, 1);
    dialogs.Expect(TDialogKind::dkTask, "Spline distance is decreasing!", mrOk);
    s.add_point(1, 5, 2);
    dialogs.Expect(TDialogKind::dkTask, "Spline input exceeds allocated amount.", mrOk);
    s.add_point(2, 20, 2);
    dialogs.Verify();
    EXPECT_EQ(s.input_array[1].X, 0);
    EXPECT_EQ(s.input_array[1].Y, 0);
    EXPECT_EQ(s.x_min, 10);
    EXPECT_EQ(s.x_max, 10);
}
