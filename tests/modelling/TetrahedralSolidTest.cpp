// The tetrahedral mesh estimator on tiny solids: one tetrahedron's linear values, the hull,
// duplicates, the failures, and the mesh against scipy's Delaunay.

#include "modelling/Tetrahedral_Solid.h"

#include "Solid_Build_Env.h"
#include "Solid_Modeler_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace {

class TetrahedralSolid : public Solid_Build_Env {
protected:
    bool Run(TSolid& s, bool pool = false)
    {
        TModeler_Core core;
        core.MultiThread = pool;
        core.Solid = &s;
        core.IntCube = Whole(s);
        return Interpolate_Tetrahedral_Solid(core);
    }
};

}  // namespace

TEST_F(TetrahedralSolid, OneTetrahedronIsLinear)
{
    // Corners (0,0,0), (4,0,0), (0,4,0), (0,0,4) with G = 1 + 2x + 3y - z; a duplicate of the
    // first corner with another G is dropped.
    Set_Control_Points({{0, 0, 0, 1}, {4, 0, 0, 9}, {0, 4, 0, 13}, {0, 0, 0, 500}, {0, 0, 4, -3}});
    auto s = Make_Solid(5, 5, 5, 1.0);
    ASSERT_TRUE(Run(*s)) << log.Joined();
    EXPECT_NE(std::find(s->MetaData.begin(), s->MetaData.end(), "  Tetrahedra: 1"), s->MetaData.end());
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 5; ++z) {
                if (x + y + z <= 4) {
                    // Faces and corners included.
                    EXPECT_FLOAT_EQ(s->Node(x, y, z), static_cast<float>(1 + 2 * x + 3 * y - z)) << x << y << z;
                } else {
                    EXPECT_EQ(s->Ghost[x][y][z], Undefined_Node) << x << y << z;
                }
            }
}

TEST_F(TetrahedralSolid, Failures)
{
    struct Case {
        std::vector<xyzg_type> pts;
        const char* message;
    };
    for (const Case& c : {
             Case{{{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}}, "Tetrahedralization requires at least four noncoplanar sample locations."},
             Case{{{2, 2, 2, 1}, {2, 2, 2, 1}, {2, 2, 2, 1}, {2, 2, 2, 1}}, "Tetrahedralization requires at least four noncoplanar sample locations."},
             Case{{{0, 0, 1, 1}, {4, 0, 1, 1}, {0, 4, 1, 1}, {4, 4, 1, 1}},
                  "Unable to form a tetrahedron from the sample locations. Check for coplanar data."},
         }) {
        Set_Control_Points(c.pts);
        log.lines.clear();
        auto s = Make_Solid(5, 5, 3, 1.0);
        EXPECT_FALSE(Run(*s)) << c.message;
        EXPECT_TRUE(log.Has(std::string("Error: ") + c.message)) << log.Joined();
    }
}

TEST_F(TetrahedralSolid, AgreesWithScipyInsideTheHull)
{
    // Random points in general position: the same tetrahedra as scipy's Delaunay, and inside
    // the hull every voxel holds scipy's linear interpolation on the same normalised
    // coordinates; outside it stays undefined. Hundreds of points, and a flat slab of them,
    // have hull tetrahedra whose circumsphere reaches the enclosing tetrahedron's corners.
    struct Layout {
        const char* name;
        int points;
        double height;
    };
    for (const Layout& layout : {Layout{"forty", 40, 10}, Layout{"hundreds", 600, 10}, Layout{"a slab", 300, 1.5}}) {
        SCOPED_TRACE(layout.name);
        std::mt19937 rng(31);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<xyzg_type> pts;
        std::ostringstream list, gs;
        list.precision(17);
        gs.precision(17);
        for (int i = 0; i < layout.points; ++i) {
            pts.push_back({u(rng) * 20, u(rng) * 15, u(rng) * layout.height, u(rng) * 100});
            list << "[" << pts.back().X << "," << pts.back().Y << "," << pts.back().Z << "],";
            gs << pts.back().G << ",";
        }
        Set_Control_Points(pts);
        const int nz = static_cast<int>(layout.height / 0.25) + 1;
        auto s = Make_Solid(21, 16, nz, 1.0);
        s->Z_Spacing = 0.25;
        s->Z_Max = (nz - 1) * 0.25;
        ASSERT_TRUE(Run(*s));
        std::string out;
        ASSERT_TRUE(Python("import numpy as np\nfrom scipy.interpolate import LinearNDInterpolator\n"
                           "p = np.array([" + list.str() + "])\ng = np.array([" + gs.str() + "])\n"
                           "o = p.min(axis=0)\nsc = (p.max(axis=0) - o).max()\n"
                           "f = LinearNDInterpolator((p - o) / sc, g)\n"
                           "x, y, z = np.meshgrid(np.arange(21.0), np.arange(16.0), np.arange(" + std::to_string(nz) +
                               ") * 0.25, indexing='ij')\n"
                           "q = (np.stack([x.ravel(), y.ravel(), z.ravel()], axis=1) - o) / sc\n"
                           "v = f(q)\nprint(len(f.tri.simplices), ' '.join('nan' if np.isnan(a) else '%.12g' % a for a in v))\n",
                           out))
            << out.substr(0, 500);
        std::istringstream in(out);
        int simplices = 0;
        in >> simplices;
        EXPECT_NE(std::find(s->MetaData.begin(), s->MetaData.end(), "  Tetrahedra: " + std::to_string(simplices)),
                  s->MetaData.end());
        int mismatched = 0, border = 0;
        for (int x = 0; x < 21; ++x)
            for (int y = 0; y < 16; ++y)
                for (int z = 0; z < nz; ++z) {
                    std::string t;
                    in >> t;
                    const bool defined = s->Ghost[x][y][z] == Defined_Node;
                    if (t == "nan") {
                        // A voxel on the hull within the inside tolerance may be taken by us only.
                        if (defined) ++border;
                        continue;
                    }
                    if (!defined) {
                        ++mismatched;
                        continue;
                    }
                    // Within single precision of the stored voxel.
                    EXPECT_NEAR(s->Node(x, y, z), std::stod(t), 1e-4) << x << "," << y << "," << z;
                }
        EXPECT_EQ(mismatched, 0);
        EXPECT_EQ(border, 0);
    }
}

TEST_F(TetrahedralSolid, OneAndManyWorkersGiveTheSameSolid)
{
    // A lattice puts many voxels on faces that tetrahedra share, where the first in the mesh's
    // order must win whichever worker takes the column.
    std::mt19937 rng(8);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<xyzg_type> pts;
    for (int x = 0; x <= 12; x += 4)
        for (int y = 0; y <= 12; y += 4)
            for (int z = 0; z <= 8; z += 4) pts.push_back({double(x), double(y), double(z), u(rng)});
    Set_Control_Points(pts);
    std::vector<float> first;
    for (const int workers : {-1, 1, 0}) {
        // -1: on the calling thread; then pools of one worker and of all of them.
        if (workers >= 0) Configure_Thread_Pool(workers);
        auto s = Make_Solid(25, 25, 17, 0.5);
        ASSERT_TRUE(Run(*s, workers >= 0));
        std::vector<float> v(s->Model.Values(), s->Model.Values() + s->Model.Count());
        std::vector<TNode_Status> state(s->Ghost.Values(), s->Ghost.Values() + s->Ghost.Count());
        EXPECT_EQ(std::count(state.begin(), state.end(), Defined_Node), static_cast<long>(state.size()));
        if (first.empty()) first = v;
        else EXPECT_EQ(v, first);
    }
    Configure_Thread_Pool(0);
}
