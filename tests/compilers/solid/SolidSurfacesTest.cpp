// The grid operations of the layer-surface displays: the thin-part clip, the removal of isolated
// top nodes, the walls round the holes of a top and a layer's volume.

#include "compilers/solid/Solid_Surfaces.h"

#include "gridding/VN_Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double N = -1e27;

// Rows from the top (highest Y) down, so the literal reads as a map.
TVN_Grid Grid(const std::vector<std::vector<double>>& Rows)
{
    TVN_Grid g;
    const int ny = static_cast<int>(Rows.size()), nx = static_cast<int>(Rows[0].size());
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, nx, 0, 10, ny);
    g.Z_Min = 1e27, g.Z_Max = -1e27;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) g.Save_Node(i, ny - 1 - j, Rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
    return g;
}

std::string Live(const TVN_Grid& g)
{
    std::string s;
    for (int j = g.Y_Nodes - 1; j >= 0; --j) {
        for (int i = 0; i < g.X_Nodes; ++i) s += g.Node(i, j) > -9.99999e26 ? '#' : '.';
        s += '/';
    }
    return s;
}

}  // namespace

TEST(Layer_Surfaces, PeekabooClipNullsThinPartsAndTheOtherSurfacesHoles)
{
    TVN_Grid top = Grid({{10, 10, N}, {10, 5, 10}});
    TVN_Grid base = Grid({{4, 10, 3}, {N, 4.5, 2}});
    EXPECT_TRUE(Peekaboo_Clip(top, base, 0.5));
    EXPECT_EQ(Live(top), "#../..#/") << "coincident at (1, 1), thin at (1, 0), holes of the base";
    EXPECT_EQ(Live(base), "#../..#/");
    EXPECT_TRUE(Has_Thickness(top, base));
    EXPECT_FALSE(Peekaboo_Clip(top, base, 0.5)) << "nothing left to change";

    // A top and base that coincide everywhere are clipped away completely, cutoff 0.
    TVN_Grid same_top = Grid({{7, 8}, {9, 1}}), same_base = Grid({{7, 8}, {9, 1}});
    EXPECT_TRUE(Peekaboo_Clip(same_top, same_base, 0));
    EXPECT_EQ(Live(same_top), "../../");
    EXPECT_FALSE(Has_Thickness(same_top, same_base));
    EXPECT_LT(same_top.Z_Max, same_top.Z_Min) << "no node left in the range";
}

TEST(Layer_Surfaces, DespeckleRemovesIsolatedInteriorNodesFromTheEndsInwards)
{
    // A thin line of nodes disappears from its ends inwards; border nodes always stay, and a
    // block of four keeps every node.
    TVN_Grid g = Grid({{1, N, N, N, N, N, N, 1},
                       {N, 1, 1, 1, N, N, N, N},
                       {N, N, N, N, N, 1, 1, N},
                       {N, N, N, N, N, 1, 1, N},
                       {1, N, N, N, N, N, N, N}});
    Despeckle_Grid(g);
    EXPECT_EQ(Live(g), "#......#/......../.....##./.....##./#......./");
}

TEST(Layer_Surfaces, InteriorWallsPairTheLiveNeighboursRoundAHole)
{
    using Wall = std::tuple<int, int, int, int>;
    const auto walls = [](const TVN_Grid& g) {
        std::vector<Wall> w;
        For_Each_Interior_Wall(g, [&w](int i1, int j1, int i2, int j2) { w.emplace_back(i1, j1, i2, j2); });
        return w;
    };
    // One hole in the middle of a full 3 x 3 grid: a wall between each edge neighbour and the
    // next, going (1, 0), (0, 1), (1, 2), (2, 1).
    EXPECT_EQ(walls(Grid({{1, 1, 1}, {1, N, 1}, {1, 1, 1}})),
              (std::vector<Wall>{{1, 0, 0, 1}, {0, 1, 1, 2}, {1, 2, 2, 1}, {2, 1, 1, 0}}));
    // Only (0, 0) and (1, 0) live, the grid's outside null: the hole (0, 1) has the dead edge
    // (1, 1) between its live diagonal (1, 0) and its live edge (0, 0), a wall D-F.
    const TVN_Grid sparse = Grid({{N, N, N}, {N, N, N}, {1, 1, N}});
    const std::vector<Wall> w = walls(sparse);
    EXPECT_NE(std::find(w.begin(), w.end(), Wall{1, 0, 0, 0}), w.end());
    for (const Wall& x : w) {
        const auto live = [&](int i, int j) { return sparse.Node(i, j) > -9.99999e26; };
        EXPECT_TRUE(live(std::get<0>(x), std::get<1>(x)) && live(std::get<2>(x), std::get<3>(x))) << "walls join live nodes";
    }
}

TEST(Layer_Surfaces, VolumeCountsNodesWithBothSurfaces)
{
    // Cells of 10 x 10: (4 + 1 + 0.5) x 100; the nodes with a null on either side add nothing.
    const TVN_Grid top = Grid({{14, 11, N}, {10.5, 3, 8}});
    const TVN_Grid base = Grid({{10, 10, 5}, {10, N, 8}});
    EXPECT_DOUBLE_EQ(Layer_Volume(top, base), 550);
}
