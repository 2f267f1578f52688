// 3D ABOS on tiny solids: a single point, points outside the solid, the iteration limits,
// the approximation of a smooth field, and the failures.

#include "modelling/ABOS_Solid.h"

#include "Solid_Build_Env.h"
#include "Solid_Modeler_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs the 3D interpolator on solids of a few nodes and judges it by two outputs: the node values
// and the text lines it leaves in the solid's MetaData. A test opens a project with its ini text,
// sets the control points and makes a solid before it calls Run. Run hands the whole solid to the
// interpolator.
class ABOSSolid : public Solid_Build_Env {
protected:
    bool Run(TSolid& s)
    {
        TModeler_Core core;
        core.Solid = &s;
        core.IntCube = Whole(s);
        return Interpolate_ABOS_Solid(core);
    }
    // Matches a whole line, so the two leading spaces in the expected texts count.
    static bool Has(const TSolid& s, const std::string& line)
    {
        return std::find(s.MetaData.begin(), s.MetaData.end(), line) != s.MetaData.end();
    }
};

}  // namespace

TEST_F(ABOSSolid, SinglePointAndIterationLimits)
{
    struct Case {
        const char* ini;
        const char* line;
    };
    // The limit is 25 by default and is held to 1..100: 500 is reported as 100 and 0 as 1.
    for (const Case& c : {Case{"", "  Iterations: 1 of 25"}, Case{"[MOD]\nABOS_MAX_ITERATIONS=500\n", "  Iterations: 1 of 100"},
                          Case{"[MOD]\nABOS_MAX_ITERATIONS=0\n", "  Iterations: 1 of 1"}}) {
        Open_Project(c.ini);
        Set_Control_Points({{2, 1, 1, 42}});
        auto s = Make_Solid(5, 4, 3, 1.0);
        ASSERT_TRUE(Run(*s)) << c.ini;
        for (std::size_t i = 0; i < s->Model.Count(); ++i) EXPECT_FLOAT_EQ(s->Model.Values()[i], 42);
        EXPECT_TRUE(Has(*s, c.line)) << c.ini;
        EXPECT_TRUE(Has(*s, "  Maximum sample residual before post-processing: 0"));
        EXPECT_TRUE(Has(*s, "  Smoothness: 0.5"));
        EXPECT_TRUE(Has(*s, "  Accuracy target: 1% of G range"));
    }
}

TEST_F(ABOSSolid, PointsOutsideStopAfterOneIteration)
{
    Open_Project("[MOD]\nABOS_SMOOTHNESS=0\n");
    Set_Control_Points({{-5, 0, 0, 10}, {9, 0, 0, 20}});
    auto s = Make_Solid(5, 1, 1, 1.0);
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(Has(*s, "  Iterations: 1 of 25"));
    // Searched by substring, since no residual line of whatever value may appear when no sample
    // lies in the solid.
    EXPECT_FALSE(std::any_of(s->MetaData.begin(), s->MetaData.end(),
                             [](const std::string& l) { return l.find("Maximum sample residual") != std::string::npos; }));
    // The smoothed nearest-point field runs from 10 at the left to 20 at the right.
    EXPECT_LT(s->Node(0, 0, 0), s->Node(4, 0, 0));
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(s->Node(x, 0, 0) >= 10 && s->Node(x, 0, 0) <= 20);
}

TEST_F(ABOSSolid, ApproximatesTheSamples)
{
    Open_Project("[MOD]\nABOS_ACCURACY_PERCENT=0.5\nABOS_MAX_ITERATIONS=60\n");
    std::vector<xyzg_type> pts;
    // G runs from -8 (i = 0, j = 4) to 12 (i = 4, j = 0), which gives the range of 20.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) pts.push_back({i * 2.0 + 0.5, j * 2.0 + 0.5, (i + j) % 3 + 0.5, 3.0 * i - 2.0 * j});
    Set_Control_Points(pts);
    auto s = Make_Solid(11, 11, 4, 1.0);
    ASSERT_TRUE(Run(*s));
    // Each sample's neighbourhood is near its value (the residual bound is 0.5 % of 20).
    for (const xyzg_type& p : pts) {
        const int x = s->X_Local(p.X), y = s->Y_Local(p.Y), z = s->Z_Local(p.Z);
        // The tolerance is far wider than the residual bound of 0.1 because the samples lie
        // between nodes, where G changes by 1.5 per unit in X and 1 in Y.
        EXPECT_NEAR(s->Node(x, y, z), p.G, 3.0) << p.X << "," << p.Y;
    }
}

TEST_F(ABOSSolid, Failures)
{
    Open_Project("");
    auto s = Make_Solid(3, 3, 3, 1.0);
    EXPECT_FALSE(Run(*s));  // no points
    Set_Control_Points({{1, 1, 1, 1}});
    // A point is present by now, so only the zero spacing can fail this run.
    s->Z_Spacing = 0;
    EXPECT_FALSE(Run(*s));
    EXPECT_EQ(s->Ghost[0][0][0], Undefined_Node);
}
