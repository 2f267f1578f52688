// The trend solid with its low and high replacements, and the model of the residuals about a
// trend.

#include "modelling/SolidM_Trend.h"

#include "Solid_Modeler_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using TrendSolid = Modeler_Env;

namespace {

// G = X exactly, over points that span every axis.
void Use_G_Equal_To_X()
{
    Set_Control_Points({{0, 0, 0, 0}, {4, 0, 0, 4}, {0, 4, 0, 0}, {0, 0, 4, 0}, {4, 4, 4, 4}, {2, 1, 3, 2}});
}

// The residual model of order 1 over pts into s.
bool Residual_Model(const std::vector<xyzg_type>& pts, bool absolutes, TSolid& s)
{
    Set_Control_Points(pts);
    ModOps = TModOps{};
    ModOps.Trend_Residuals_Order = 1;
    ModOps.Trend_Residuals_Absolutes = absolutes;
    TModeler_Trend_Residuals m;
    m.Solid = &s;
    m.IntCube = Whole(s);
    return m.Process_Model();
}

std::vector<float> Column_Values(const TSolid& s)
{
    std::vector<float> v;
    for (int x = 0; x < s.X_Nodes; ++x) v.push_back(s.Model[x][0][0]);
    return v;
}

}  // namespace

TEST_F(TrendSolid, LowThenHighReplacement)
{
    constexpr float N = Null_Voxel;
    struct Case {
        std::string name;
        bool lows, lows_null;
        double low_replacement;
        bool highs, highs_null;
        double high_replacement;
        std::vector<float> expected;  // voxels at x = 0 .. 4; the trend there is x
    };
    const Case cases[] = {
        {"no replacement", false, false, 0, false, false, 0, {0, 1, 2, 3, 4}},
        {"lows only", true, false, 9, false, false, 0, {9, 9, 2, 3, 4}},
        {"highs only", false, false, 0, true, false, 7, {0, 1, 2, 3, 7}},
        {"a low replacement above the high cutoff ends high", true, false, 9, true, false, 7, {7, 7, 2, 3, 7}},
        {"the same with highs to null", true, false, 9, true, true, 7, {N, N, 2, 3, N}},
        {"lows to null stay null", true, true, 9, true, false, 7, {N, N, 2, 3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use_G_Equal_To_X();
        ModOps = TModOps{};
        ModOps.Trend_Solid_Order = 1;
        ModOps.Trend_Solid_Replace_Lows = c.lows;
        ModOps.Trend_Solid_Low_Cutoff = 1.5;
        ModOps.Trend_Solid_Set_Lows_To_Null = c.lows_null;
        ModOps.Trend_Solid_Low_Replacement = c.low_replacement;
        ModOps.Trend_Solid_Replace_Highs = c.highs;
        ModOps.Trend_Solid_High_Cutoff = 3.5;
        ModOps.Trend_Solid_Set_Highs_To_Null = c.highs_null;
        ModOps.Trend_Solid_High_Replacement = c.high_replacement;
        auto s = Make_Solid(5, 1, 1, 1.0, 0, 2, 2);
        TModeler_Trend_Solid m;
        m.Solid = s.get();
        m.IntCube = Whole(*s);
        ASSERT_TRUE(m.Process_Model());
        const std::vector<float> v = Column_Values(*s);
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i], c.expected[i], 1e-4) << i;
            EXPECT_EQ(s->Ghost[static_cast<int>(i)][0][0], Defined_Node) << i;  // a null counts as defined
        }
    }
}

TEST_F(TrendSolid, ResidualsAboutAnExactTrendAreZero)
{
    // G = 2x + 3y - z + 5 is met by a trend of order 1.
    std::vector<xyzg_type> pts;
    for (const xyz_type& p : {xyz_type{0, 0, 0}, xyz_type{6, 0, 0}, xyz_type{0, 5, 0}, xyz_type{0, 0, 4},
                              xyz_type{6, 5, 4}, xyz_type{3, 1, 2}, xyz_type{1.5, 4, 3}})
        pts.push_back({p.X, p.Y, p.Z, 2 * p.X + 3 * p.Y - p.Z + 5});
    for (const bool absolutes : {false, true}) {
        SCOPED_TRACE(absolutes ? "absolutes" : "signed");
        auto s = Make_Solid(7, 6, 5, 1.0);
        // A voxel defined before the build keeps its value.
        s->Save_Node(6, 5, 4, 42);
        s->Ghost[6][5][4] = Defined_Node;
        ASSERT_TRUE(Residual_Model(pts, absolutes, *s));
        for (int i = 0; i < Control_Points.Population; ++i) EXPECT_NEAR(Control_Points.Dat[i].G, 0, 1e-9) << i;
        for (int x = 0; x < s->X_Nodes; ++x)
            for (int y = 0; y < s->Y_Nodes; ++y)
                for (int z = 0; z < s->Z_Nodes; ++z) {
                    EXPECT_EQ(s->Ghost[x][y][z], Defined_Node);
                    if (x == 6 && y == 5 && z == 4) EXPECT_EQ(s->Model[x][y][z], 42.0f);
                    else EXPECT_NEAR(s->Model[x][y][z], 0, 1e-6) << x << " " << y << " " << z;
                }
    }
}

TEST_F(TrendSolid, ResidualsOnAPointAndAsAbsolutes)
{
    // A plane cannot meet the one high corner of the cube: the residual there and at the
    // opposite corner is positive, at the corners beside the high one negative.
    const std::vector<xyzg_type> pts{{0, 0, 0, 0}, {4, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 4, 0}, {4, 4, 4, 8},
                                     {0, 4, 4, 0}, {4, 0, 4, 0}, {4, 4, 0, 0}};
    std::vector<double> residual;
    std::vector<float> signed_model;
    for (const bool absolutes : {false, true}) {
        SCOPED_TRACE(absolutes ? "absolutes" : "signed");
        auto s = Make_Solid(5, 5, 5, 1.0);
        ASSERT_TRUE(Residual_Model(pts, absolutes, *s));
        const std::vector<float> v(s->Model.Values(), s->Model.Values() + s->Model.Count());
        if (!absolutes) {
            for (int i = 0; i < Control_Points.Population; ++i) residual.push_back(Control_Points.Dat[i].G);
            ASSERT_GT(residual[4], 0);
            ASSERT_LT(residual[7], 0);
            signed_model = v;
        } else {
            for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], std::fabs(signed_model[i])) << i;
        }
        // On a control point: exactly its residual, or its size.
        for (const int i : {0, 4, 7}) {
            const xyzg_type& p = pts[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(s->Model[int(p.X)][int(p.Y)][int(p.Z)],
                            static_cast<float>(absolutes ? std::fabs(residual[i]) : residual[i]))
                << i;
        }
    }
    EXPECT_LT(*std::min_element(signed_model.begin(), signed_model.end()), 0);
}
