// Biased-path weighting on tiny solids: plain inverse-distance weighting in node units at
// axis weight 0 or without an axis, cells' means, the axis bias, the missing polyline table,
// and the same solid on 1 and N workers.

#include "modelling/Biased_Path_Modeling.h"

#include "Solid_Build_Env.h"
#include "Solid_Modeler_Env.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

class BiasedPath : public Solid_Build_Env {
protected:
    bool Run(TSolid& s, const std::vector<xyzg_type>& pts)
    {
        TBiased_Path_Modeling m;
        for (const xyzg_type& p : pts) m.Points.Add(p);
        m.Solid = &s;
        return m.Process();
    }
};

// Inverse-distance-squared weighting in node units over (x, y, z, g) cells.
double Idw(const std::vector<xyzg_type>& cells, double x, double y, double z, double bias = 0)
{
    double sw = 0, swg = 0;
    for (const xyzg_type& c : cells) {
        const double d2 = (x - c.X) * (x - c.X) + (y - c.Y) * (y - c.Y) + (z - c.Z) * (z - c.Z);
        if (d2 == 0) return c.G;
        sw += 1 / (d2 + bias);
        swg += c.G / (d2 + bias);
    }
    return swg / sw;
}

}  // namespace

TEST_F(BiasedPath, PlainWeightingWithoutAxisWeightOrAxis)
{
    // Spacing 10 in X, 1 elsewhere: distances count nodes. Two points share cell (1, 0, 0).
    const std::vector<xyzg_type> pts{{10, 0, 0, 4}, {12, 0, 0, 8}, {30, 3, 1, 20}, {0, 2, 2, 1}};
    const std::vector<xyzg_type> cells{{1, 0, 0, 6}, {3, 3, 1, 20}, {0, 2, 2, 1}};
    struct Case {
        const char* name;
        const char* ini;
    };
    for (const Case& c : {Case{"automatic axis, weight 0", "[MOD]\nDWEIGHT_FLAVOR=0\n[BIASED_PATH]\nAXIS_WEIGHT=0\n"},
                          Case{"line of zero length", "[MOD]\nDWEIGHT_FLAVOR=1\n[BIASED_PATH]\nAXIS_WEIGHT=50\n"
                                                      "X1=10\nY1=1\nZ1=1\nX2=10\nY2=1\nZ2=1\n"}}) {
        Open_Project(c.ini);
        auto s = Make_Solid(4, 4, 3, 1.0);
        s->X_Spacing = 10;
        s->X_Max = 30;
        s->Ghost[3][0][0] = Clipped_Node;
        ASSERT_TRUE(Run(*s, pts)) << c.name;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 3; ++z) {
                    if (x == 3 && y == 0 && z == 0) {
                        EXPECT_EQ(s->Node(x, y, z), Null_Voxel);
                        EXPECT_EQ(s->Ghost[x][y][z], Clipped_Node);
                        continue;
                    }
                    EXPECT_FLOAT_EQ(s->Node(x, y, z), static_cast<float>(Idw(cells, x, y, z))) << c.name;
                }
        EXPECT_EQ(s->Node(1, 0, 0), 6) << c.name;
    }
}

TEST_F(BiasedPath, AxisWeightFlattensOffTheAxis)
{
    // A line along X through row 0 at z = 0: a voxel at row 2 adds 0.5 * 2^2 to every squared
    // distance; one beyond the line's end projects onto nothing and takes the mean (a = 1e27).
    Open_Project("[MOD]\nDWEIGHT_FLAVOR=1\n[BIASED_PATH]\nAXIS_WEIGHT=50\nX1=0\nY1=0\nZ1=0\nX2=4\nY2=0\nZ2=0\n");
    const std::vector<xyzg_type> pts{{0, 0, 0, 0}, {4, 0, 0, 10}};
    auto s = Make_Solid(6, 3, 1, 1.0);
    ASSERT_TRUE(Run(*s, pts));
    EXPECT_FLOAT_EQ(s->Node(1, 2, 0), static_cast<float>(Idw(pts, 1, 2, 0, 0.5 * 4)));
    EXPECT_FLOAT_EQ(s->Node(1, 0, 0), static_cast<float>(Idw(pts, 1, 0, 0)));
    EXPECT_NEAR(s->Node(5, 2, 0), 5, 1e-4);
}

TEST_F(BiasedPath, DegenerateAutomaticAxisIsPlainWeighting)
{
    // Equal values on a symmetric pair: no direction. The estimate stays finite and plain.
    Open_Project("[MOD]\nDWEIGHT_FLAVOR=0\n[BIASED_PATH]\nAXIS_WEIGHT=100\n");
    const std::vector<xyzg_type> pts{{0, 0, 0, 7}, {2, 2, 0, 7}};
    auto s = Make_Solid(3, 3, 1, 1.0);
    ASSERT_TRUE(Run(*s, pts));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(s->Node(x, y, 0), 7);
    // A single point: the same.
    auto one = Make_Solid(3, 3, 1, 1.0);
    ASSERT_TRUE(Run(*one, {{1, 1, 0, 3}}));
    EXPECT_EQ(one->Node(0, 2, 0), 3);
}

TEST_F(BiasedPath, MissingPolylineTable)
{
    Open_Project("[MOD]\nDWEIGHT_FLAVOR=2\n[BIASED_PATH]\nAXIS_WEIGHT=10\n");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "No table name specified. - Error: No polyline verticies table specified.", mrOk);
    auto s = Make_Solid(3, 3, 1, 1.0);
    EXPECT_FALSE(Run(*s, {{0, 0, 0, 1}, {2, 2, 0, 2}}));
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(s->Ghost[1][1][0], Undefined_Node);
}

TEST_F(BiasedPath, OneAndManyWorkers)
{
    Open_Project("[MOD]\nDWEIGHT_FLAVOR=0\n[BIASED_PATH]\nAXIS_WEIGHT=40\n");
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<xyzg_type> pts;
    for (int i = 0; i < 40; ++i) pts.push_back({u(rng) * 19, u(rng) * 14, u(rng) * 5, u(rng) * 100});
    std::vector<float> first;
    for (int workers : {1, 5}) {
        Configure_Thread_Pool(workers);
        auto s = Make_Solid(20, 15, 6, 1.0);
        ASSERT_TRUE(Run(*s, pts));
        std::vector<float> v(s->Model.Values(), s->Model.Values() + s->Model.Count());
        for (float g : v) EXPECT_TRUE(std::isfinite(g));
        if (first.empty()) first = v;
        else EXPECT_EQ(std::memcmp(first.data(), v.data(), v.size() * sizeof(float)), 0);
    }
}
