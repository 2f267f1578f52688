// The Delaunay mesh of the tetrahedral estimator: the walk to each cavity against the full scan
// of every tetrahedron, on point sets that are hard for a walk.

#include "modelling/Tetrahedral_Mesh.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct TPoint_Set {
    std::string name;
    std::vector<TMesh_Vertex> points;
};

std::vector<TPoint_Set> Point_Sets()
{
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<TPoint_Set> sets;
    TPoint_Set random{"random", {}};
    for (int i = 0; i < 400; ++i) random.points.push_back({u(rng), u(rng), u(rng)});
    sets.push_back(random);
    // Every node of a lattice lies on many common spheres: the tolerance of the circumsphere
    // test decides there.
    TPoint_Set lattice{"lattice", {}};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 4; ++z) lattice.points.push_back({x / 4.0, y / 4.0, z / 4.0});
    std::shuffle(lattice.points.begin(), lattice.points.end(), rng);
    sets.push_back(lattice);
    TPoint_Set sorted{"lattice in order", {}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) sorted.points.push_back({x / 3.0, y / 3.0, z / 3.0});
    sets.push_back(sorted);
    TPoint_Set flat{"a thin slab", {}};
    for (int i = 0; i < 200; ++i) flat.points.push_back({u(rng), u(rng), 1e-6 * u(rng)});
    sets.push_back(flat);
    TPoint_Set plane{"a plane and one point", {}};
    for (int i = 0; i < 60; ++i) plane.points.push_back({u(rng), u(rng), 0.25});
    plane.points.push_back({0.5, 0.5, 0.75});
    sets.push_back(plane);
    return sets;
}

}  // namespace

TEST(TetrahedralMesh, WalkGivesTheTetrahedraOfTheFullScan)
{
    for (TPoint_Set set : Point_Sets()) {
        SCOPED_TRACE(set.name);
        const int data = static_cast<int>(set.points.size());
        for (const TMesh_Vertex& e : {TMesh_Vertex{-32, -32, -32}, TMesh_Vertex{96, -32, -32},
                                      TMesh_Vertex{-32, 96, -32}, TMesh_Vertex{-32, -32, 96}})
            set.points.push_back(e);
        const TMesh_Result scan = Build_Tetrahedral_Mesh(set.points, data, TCavity_Search::Full_Scan, nullptr);
        const TMesh_Result walk = Build_Tetrahedral_Mesh(set.points, data, TCavity_Search::Walk, nullptr);
        ASSERT_EQ(scan.Error, walk.Error);
        ASSERT_GT(scan.Mesh.size(), 1u);
        ASSERT_EQ(scan.Mesh.size(), walk.Mesh.size());
        for (std::size_t k = 0; k < scan.Mesh.size(); ++k) {
            ASSERT_EQ(scan.Mesh[k].V, walk.Mesh[k].V) << k;
            ASSERT_EQ(scan.Mesh[k].Radius2, walk.Mesh[k].Radius2) << k;
        }
        // The walk finds the cavities itself, not by falling back to the scan.
        EXPECT_LT(walk.Full_Scans, data / 4 + 1) << walk.Full_Scans;
    }
}

TEST(TetrahedralMesh, StepCanAbort)
{
    std::vector<TMesh_Vertex> v{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1},
                                {-32, -32, -32}, {96, -32, -32}, {-32, 96, -32}, {-32, -32, 96}};
    int seen = 0;
    const TMesh_Result r = Build_Tetrahedral_Mesh(v, 5, TCavity_Search::Walk, [&](int i) {
        ++seen;
        return i < 2;
    });
    EXPECT_TRUE(r.Aborted);
    EXPECT_EQ(seen, 3);
}
