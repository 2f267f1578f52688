// Solid columns reduced to grid nodes: the 17 conversion types on hand-made columns (with the
// extreme trackers that follow a strictly new extreme, a voxel half cut by the upper grid, and
// all-null and all-zero columns), and row 681 through the executor with a constraining grid of
// another layout.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_To_Grid.h"

#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr float N = -1e27f;
constexpr double Null = -1e27;

bool Is_Null(double v) { return v <= -9.99999e26; }

// Layers at z = 100, 102, 104, ... (spacing 2).
double Node(const std::vector<float>& column, int type, bool use_upper = false, double upper = 0)
{
    return Solid_Column_To_Node(column.data(), static_cast<int>(column.size()), 100, 2, use_upper, upper, false, 0,
                                type);
}

TEST(Solid_To_Grid_Columns, EveryTypeOnHandMadeColumns)
{
    struct TCase {
        const char* what;
        std::vector<float> column;
        double want[17];
    };
    const TCase cases[] = {
        // Rising 1, 2, 3: the maximum tracker restarts at each new maximum, so both of its
        // elevations name layer 2; the minimum stays at layer 0.
        {"rising", {1, 2, 3}, {2, 104, 100, 3, 104, 100, 1, 2, 1, 3, 0, 1, 6, 2, 3 / (1 + 0.5 + 1.0 / 3), 104, 100}},
        // A null voxel between equal maxima: the trackers span the voxels that hold the extreme.
        {"ties", {5, N, 1, 5, 1}, {3, 106, 108, 5, 100, 104, 1, 3, 5, 4, 1, 1.0 * std::sqrt(16.0 / 3.0) * 1, 12, 3,
                                   4 / (0.2 + 1 + 0.2 + 1), 108, 100}},
    };
    for (const TCase& c : cases)
        for (int type = 0; type < 17; ++type) {
            SCOPED_TRACE(std::string(c.what) + " type " + std::to_string(type));
            EXPECT_NEAR(Node(c.column, type), c.want[type], 1e-9);
        }
    // Out-of-range codes leave the node at 0.
    EXPECT_EQ(Node({1, 2}, 17), 0);
    // A column of nulls is null for every type, the null count included; a harmonic mean over
    // zeros is null.
    for (int type = 0; type < 17; ++type) EXPECT_TRUE(Is_Null(Node({N, N}, type))) << type;
    EXPECT_TRUE(Is_Null(Node({0, 0}, 14)));
}

TEST(Solid_To_Grid_Columns, UpperGridCutsAndSkipsVoxels)
{
    // Upper node at 103: layer 1 (101 .. 103) whole, layer 2 (103 .. 105) skipped, layer 0
    // whole. Upper node at 104: layer 2 cut half-way, thickness 1 in the weighted means only.
    const std::vector<float> column = {2, 4, 8};
    EXPECT_NEAR(Node(column, 9, true, 103), 2, 1e-12);
    EXPECT_NEAR(Node(column, 13, true, 104), (2 * 2 + 4 * 2 + 8 * 1) / 5.0, 1e-12);
    EXPECT_NEAR(Node(column, 0, true, 104), 14 / 3.0, 1e-12);
    EXPECT_NEAR(Node(column, 14, true, 104), 5 / (1.0 + 0.5 + 0.125), 1e-12);
    // A null upper node skips every layer.
    EXPECT_TRUE(Is_Null(Node(column, 0, true, Null)));
}

TEST(Solid_To_Grid_Columns, EveryTypeBetweenBothConstraints)
{
    // Upper node 105 skips layers 3 and 4 (bottoms at 105 and 107); lower node 100.5 cuts layer
    // 0 to its upper half (thickness 0.5). Counted: 1, 2, 3 at z = 100, 102, 104.
    const std::vector<float> column = {1, 2, 3, 4, 5};
    const double want[17] = {2,   104, 100, 3, 104, 100, 1, 2, 1, 3, 0, 1, 6, (0.5 + 4 + 6) / 4.5,
                             4.5 / (0.5 + 1 + 2.0 / 3), 104, 100};
    for (int type = 0; type < 17; ++type)
        EXPECT_NEAR(Solid_Column_To_Node(column.data(), 5, 100, 2, true, 105, true, 100.5, type), want[type], 1e-12)
            << type;
}

class Solid_To_Grid_Row : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        // Two columns at x = 10 and 15, layers at z = 0, 1, 2.
        TSolid s;
        s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = 2, s.X_Max = 15;
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 1, s.Y_Max = 20;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 3, s.Z_Max = 2;
        s.Initialize(0);
        const float v[2][3] = {{1, 2, 3}, {4, N, 6}};
        for (int x = 0; x < 2; ++x)
            for (int z = 0; z < 3; ++z) s.Save_Node(x, 0, z, v[x][z]);
        ASSERT_TRUE(s.Save_Model(solid = tmp.file("in.VnMod")));
        Write_Opt_String(nullptr, "SOLID2GRID", "INPUT_SOLID", solid);
        Write_Opt_String(nullptr, "SOLID2GRID", "OUTPUT_GRID", out = tmp.file("out.VnGrd"));
        Write_Opt_String(nullptr, "SOLID2GRID", "INPUT_GRID_A", upper = tmp.file("upper.VnGrd"));
    }
    std::vector<double> Nodes()
    {
        TVN_Grid g;
        if (!g.Load(out, "", false)) return {};
        return {g.Node(0, 0), g.Node(1, 0)};
    }
    std::string solid, out, upper;
};

TEST_F(Solid_To_Grid_Row, ConvertsAndReadsConstraintsAtTheSolidsColumns)
{
    Write_Opt_Int(nullptr, "SOLID2GRID", "CONVERSION_TYPE", 3);
    ASSERT_TRUE(Run(681));
    EXPECT_EQ(Nodes(), (std::vector<double>{3, 6}));
    Write_Opt_Int(nullptr, "SOLID2GRID", "CONVERSION_TYPE", 10);
    ASSERT_TRUE(Run(681));
    EXPECT_EQ(Nodes(), (std::vector<double>{0, 1}));
    // An upper grid one spacing to the west with four columns: read at the solid's own columns
    // (x = 10 holds 1.4, x = 15 holds 0.4), not by the solid's indexes (null, 9).
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(5, 5, 4, 20, 5, 1);
    const double nodes[] = {Null, 1.4, 0.4, 9};
    for (int x = 0; x < 4; ++x) g.Save_Node(x, 0, nodes[x]);
    ASSERT_TRUE(g.Save(upper, false));
    Write_Opt_Bool(nullptr, "SOLID2GRID", "UPPER_CONSTRAINT", true);
    Write_Opt_Int(nullptr, "SOLID2GRID", "CONVERSION_TYPE", 9);
    DNA->Playlist_Mode = true;
    const bool ok = Run(681);
    DNA->Playlist_Mode = false;
    ASSERT_TRUE(ok);
    EXPECT_EQ(Nodes(), (std::vector<double>{2, 1}));
    // An unloadable constraint writes nothing.
    std::filesystem::remove(out);
    std::filesystem::remove(upper);
    EXPECT_FALSE(Run(681));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace

namespace {

class Solid_Grids_Rows : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        solid = tmp.file("in.VnMod");
        out = tmp.file("out.VnGrd");
    }
    // Columns at x = 10, 15, 20, layers at z = 0 .. 4 (spacing 1), listed bottom up.
    void Write_Solid(const std::vector<std::vector<float>>& columns)
    {
        TSolid s;
        s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = static_cast<int>(columns.size());
        s.X_Max = 10 + 5 * (s.X_Nodes - 1);
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 1, s.Y_Max = 20;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = static_cast<int>(columns[0].size()), s.Z_Max = s.Z_Nodes - 1;
        s.Initialize(0);
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int z = 0; z < s.Z_Nodes; ++z) s.Save_Node(x, 0, z, columns[x][z]);
        ASSERT_TRUE(s.Save_Model(solid));
    }
    std::vector<double> Nodes()
    {
        TVN_Grid g;
        if (!g.Load(out, "", false)) return {};
        std::vector<double> v;
        for (int x = 0; x < g.X_Nodes; ++x) v.push_back(g.Node(x, 0));
        return v;
    }
    std::string solid, out;
};

TEST_F(Solid_Grids_Rows, GradeThicknessKeepsGradesAboveTheMinimum)
{
    Write_Solid({{0.5f, 2, 3, N, 1}, {0.1f, 0.2f, N, N, N}, {0.5f, N, N, N, N}});
    Write_Opt_String(nullptr, "GRADE_TO_GT", "INPUT_SOLID", solid);
    Write_Opt_String(nullptr, "GRADE_TO_GT", "OUTPUT_GRID", out);
    Write_Opt_Double(nullptr, "GRADE_TO_GT", "MIN_GRADE_VALUE", 0.5);
    Write_Opt_Double(nullptr, "GRADE_TO_GT", "MIN_GT_VALUE", 1);
    ASSERT_TRUE(Run(683));
    const std::vector<double> got = Nodes();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0], 6.5, 1e-6);
    EXPECT_TRUE(Is_Null(got[1]));  // no grade reaches the minimum
    EXPECT_EQ(got[2], 0);          // GT 0.5 below MIN_GT_VALUE 1
}

TEST_F(Solid_Grids_Rows, OverburdenCountsWasteAndInterburdenBelowTheGround)
{
    // Ore at the top with nothing above; waste above ore, under a ground at 3.5; waste
    // between two ore zones (interburden) plus a null voxel; no ore at all.
    Write_Solid({{0, 0, 1, 1, 1}, {0, 1, 0, 0, 0}, {1, 0, N, 1, 0}, {0, 0, 0, 0, 0}});
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(10, 5, 4, 20, 5, 1);
    const double ground[] = {10, 3.5, 10, 10};
    for (int x = 0; x < 4; ++x) g.Save_Node(x, 0, ground[x]);
    ASSERT_TRUE(g.Save(tmp.file("ground.VnGrd"), false));
    Write_Opt_String(nullptr, "SOLID_WASTE_TO_GRID", "INPUT_GRID", tmp.file("ground.VnGrd"));
    Write_Opt_String(nullptr, "SOLID_WASTE_TO_GRID", "INPUT_SOLID", solid);
    Write_Opt_String(nullptr, "SOLID_WASTE_TO_GRID", "OUTPUT_GRID", out);
    ASSERT_TRUE(Run(686));
    EXPECT_EQ(Nodes(), (std::vector<double>{0, 2, 3, 0}));
    Write_Opt_String(nullptr, "SOLID_WASTE_TO_GRID", "INPUT_GRID", tmp.file("none.VnGrd"));
    std::filesystem::remove(out);
    EXPECT_FALSE(Run(686));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
