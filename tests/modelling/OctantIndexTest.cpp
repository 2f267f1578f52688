// The cell index of the octant search against the linear scan over every control point.

#include "modelling/Octant_Index.h"

#include "Solid_Modeler_Env.h"
#include "modelling/SolidM.h"

#include <gtest/gtest.h>

#include <random>

using OctantIndex = Modeler_Env;

TEST_F(OctantIndex, SameClosestPointsInTheSameOrderAsTheLinearScan)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<xyzg_type> pts;
    for (int i = 0; i < 400; ++i) pts.push_back({100 * u(rng), 60 * u(rng), 20 * u(rng), 10 * u(rng)});
    // Ties: points on a lattice, at equal distances from lattice nodes, some twice; a null G;
    // a point on a node.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) pts.push_back({20.0 * i + 5, 20.0 * j + 5, 10, double(i + j)});
    pts.push_back({25, 25, 10, 99});
    pts.push_back({30, 30, 12, -1e27});
    pts.push_back({40, 20, 10, 7});
    Set_Control_Points(pts);

    TModeler_Anisotropic linear, indexed;
    indexed.Octant_Index = std::make_shared<TOctant_Index>(Control_Points);
    int compared = 0;
    for (double x = -10; x <= 110; x += 5)
        for (double y = -10; y <= 70; y += 5)
            for (double z = -5; z <= 25; z += 5) {
                bool on_a = false, on_b = false;
                double g_a = 0, g_b = 0;
                int n_a = -1, n_b = -1;
                XYZGDist_Array a{}, b{};
                linear.Find_Closest_Points_Within_Octants({x, y, z}, 1, on_a, g_a, n_a, a);
                indexed.Find_Closest_Points_Within_Octants({x, y, z}, 1, on_b, g_b, n_b, b);
                ASSERT_EQ(on_a, on_b) << x << " " << y << " " << z;
                if (on_a) {
                    EXPECT_EQ(g_a, g_b);
                    continue;
                }
                ASSERT_EQ(n_a, n_b) << x << " " << y << " " << z;
                for (int i = 0; i < n_a; ++i) {
                    EXPECT_EQ(a[i].X, b[i].X);
                    EXPECT_EQ(a[i].Y, b[i].Y);
                    EXPECT_EQ(a[i].Z, b[i].Z);
                    EXPECT_EQ(a[i].G, b[i].G);
                    EXPECT_EQ(a[i].Dist, b[i].Dist);
                }
                ++compared;
            }
    EXPECT_GT(compared, 2500);

    // A whole model with and without the index, one thread and all workers.
    std::vector<float> first;
    for (int run = 0; run < 3; ++run) {
        auto s = Make_Solid(25, 15, 6, 4.0, 2, 3, 1);
        TModeler_Anisotropic m;
        m.Solid = s.get();
        m.IntCube = Whole(*s);
        m.MultiThread = run > 0;
        if (run == 0) {
            for (int x = 0; x < s->X_Nodes; ++x)
                for (int y = 0; y < s->Y_Nodes; ++y)
                    for (int z = 0; z < s->Z_Nodes; ++z)
                        m.Interpolate_Voxel({s->X_Global(x), s->Y_Global(y), s->Z_Global(z)}, x, y, z);
        } else {
            Configure_Thread_Pool(run == 1 ? 1 : 0);
            ASSERT_TRUE(m.Process_Model());
            EXPECT_TRUE(m.Octant_Index);
        }
        std::vector<float> v(s->Model.Values(), s->Model.Values() + s->Model.Count());
        if (run == 0) first = v;
        else EXPECT_EQ(v, first) << run;
    }
}
