// The five grid-file filters run through the executor on small grids: the directional slope
// with its edge and null rules, the 4-connected area filter (checked against scipy's labelling
// too), the control-point distance cut-off, the density conversion and the fault flag.

#include "compilers/grid/Grid_File_Filters.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

namespace {

constexpr double Null = -1e27;

class Grid_File_Filters : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Add_Grid_Filter_Rows);
    }
    // Nodes listed row by row from the top (j = rows - 1) down, as the grid reads on paper.
    std::string Save(const std::string& name, int nx, int ny, double dx, double dy, const std::vector<double>& rows)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(100, dx, nx, 200, dy, ny);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) g.Save_Node(i, j, rows[static_cast<std::size_t>((ny - 1 - j) * nx + i)]);
        const std::string file = tmp.file(name);
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    std::unique_ptr<TVN_Grid> Load(const std::string& file)
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(file, g));
        return g;
    }
    std::vector<double> Rows(const std::string& file)
    {
        std::vector<double> out;
        auto g = Load(file);
        if (!g) return out;
        for (int j = g->Y_Nodes - 1; j >= 0; --j)
            for (int i = 0; i < g->X_Nodes; ++i) out.push_back(g->Node(i, j));
        return out;
    }
};

TEST_F(Grid_File_Filters, FirstDerivativeUsesTheDefinedPairsOnly)
{
    // z = 2 x + 3 y on spacings 10 and 5, 5 x 4 nodes, one null node at (3, 2).
    std::vector<double> rows;
    for (int j = 3; j >= 0; --j)
        for (int i = 0; i < 5; ++i) rows.push_back(i == 3 && j == 2 ? Null : 2 * (100 + 10 * i) + 3 * (200 + 5 * j));
    const std::string in = Save("plane.vngrd", 5, 4, 10, 5, rows);
    const std::string out = tmp.file("slope.vngrd");
    Write_Opt_String(nullptr, "GRID_FIRST_DERIVATIVE", "INPUT_GRID", in);
    Write_Opt_String(nullptr, "GRID_FIRST_DERIVATIVE", "OUTPUT_GRID", out);
    struct Case {
        double direction;
        int i, j;
        double expected;
    };
    const double r = std::numbers::sqrt2 / 2;
    const Case cases[] = {
        {0, 1, 1, 2},       // towards +X
        {90, 1, 1, 3},      // towards +Y
        {45, 1, 1, 5 * r},  // both pairs
        {180, 1, 1, -2},    // the opposite direction
        {45, 0, 1, 3 * r},  // left edge: only the N-S pair
        {45, 4, 1, 3 * r},  // right edge
        {45, 1, 0, 2 * r},  // bottom edge: only the E-W pair
        {45, 1, 3, 2 * r},  // top edge
        {45, 0, 0, 0},      // corner: neither pair gives 0, not null
        {45, 2, 2, 3 * r},  // its east neighbour is null: only the N-S pair
        {45, 3, 1, 2 * r},  // its north neighbour is null: only the E-W pair
        {45, 3, 2, Null},   // a null node stays null
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " at " << c.i << "," << c.j);
        Write_Opt_Double(nullptr, "GRID_FIRST_DERIVATIVE", "DIRECTION", c.direction);
        ASSERT_TRUE(Run(1052));
        auto g2 = Load(out);
        ASSERT_TRUE(g2);
        const double v = g2->Node(c.i, c.j);
        if (c.expected == Null)
            EXPECT_TRUE(TVN_Grid::Is_Null(v));
        else
            EXPECT_NEAR(v, c.expected, 1e-12);
    }
    Write_Opt_String(nullptr, "GRID_FIRST_DERIVATIVE", "INPUT_GRID", tmp.file("missing.vngrd"));
    EXPECT_FALSE(Run(1052));
}

TEST_F(Grid_File_Filters, MinimumAreaKeepsLargeSideConnectedAreas)
{
    // Cell area 2 x 1.5 = 3, MIN_VALUE 5, MIN_AREA 6. The two 7s touch only at a corner (3 each),
    // the 8 stands alone, the 6 6 pair has exactly 6, the top-left 9s and the right 6 5 5 have 9.
    const std::vector<double> in_rows = {
        9, 9, 4, 0, 7,  Null,  //
        9, 4, 0, 7, 0,  0,     //
        0, 0, 8, 0, -3, 6,     //
        6, 6, 0, 0, 5,  5,
    };
    const std::vector<double> expected = {
        9, 9, 0, 0, 0, Null,  //
        9, 0, 0, 0, 0, 0,     //
        0, 0, 0, 0, 0, 6,     //
        6, 6, 0, 0, 5, 5,
    };
    const std::string s = "GRID_MIN_AREA_FILTER";
    Write_Opt_String(nullptr, s, "INPUT_GRID", Save("areas.vngrd", 6, 4, 2, 1.5, in_rows));
    Write_Opt_String(nullptr, s, "OUTPUT_GRID", tmp.file("kept.vngrd"));
    Write_Opt_Double(nullptr, s, "MIN_VALUE", 5);
    Write_Opt_Double(nullptr, s, "MIN_AREA", 6);
    ASSERT_TRUE(Run(299));
    const std::vector<double> got = Rows(tmp.file("kept.vngrd"));
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(k);
        if (expected[k] == Null)
            EXPECT_TRUE(TVN_Grid::Is_Null(got[k]));
        else
            EXPECT_EQ(got[k], expected[k]);
    }
    EXPECT_TRUE(log.Has("Removing small areas ..."));
}

TEST_F(Grid_File_Filters, MinimumAreaMatchesSideConnectedLabelling)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-numpy python3-scipy");
    // A seeded 40 x 30 grid with null holes; spacings 2 and 3, so MIN_AREA 30 keeps 5 cells.
    const int nx = 40, ny = 30;
    std::mt19937 gen(129);
    std::uniform_real_distribution<double> value(0, 10);
    std::vector<double> rows;
    for (int k = 0; k < nx * ny; ++k) rows.push_back(value(gen) < 0.8 ? Null : value(gen));
    const std::string s = "GRID_MIN_AREA_FILTER";
    Write_Opt_String(nullptr, s, "INPUT_GRID", Save("random.vngrd", nx, ny, 2, 3, rows));
    Write_Opt_String(nullptr, s, "OUTPUT_GRID", tmp.file("random_kept.vngrd"));
    Write_Opt_Double(nullptr, s, "MIN_VALUE", 4.5);
    Write_Opt_Double(nullptr, s, "MIN_AREA", 30);
    ASSERT_TRUE(Run(299));
    auto dump = [&](const std::string& name, const std::vector<double>& v) {
        std::ofstream f(tmp.file(name));
        f.precision(17);
        for (double x : v) f << x << "\n";
    };
    dump("in.txt", rows);
    dump("out.txt", Rows(tmp.file("random_kept.vngrd")));
    std::ostringstream py;
    py << "import numpy as np\nfrom scipy import ndimage\n"
       << "a = np.loadtxt('" << tmp.file("in.txt") << "').reshape(" << ny << ", " << nx << ")\n"
       << "got = np.loadtxt('" << tmp.file("out.txt") << "').reshape(" << ny << ", " << nx << ")\n"
       << "null = a <= -9.99999e26\n"
       << "lab, n = ndimage.label((a >= 4.5) & ~null)\n"
       << "sizes = np.bincount(lab.ravel())\n"
       << "keep = (lab > 0) & (sizes[lab] * 6.0 >= 30)\n"
       << "want = np.where(keep, a, 0.0)\n"
       << "assert n > 20 and keep.any() and ((lab > 0) & ~keep).any(), n\n"
       << "assert np.array_equal(got <= -9.99999e26, null)\n"
       << "assert np.array_equal(got[~null], want[~null]), np.argwhere(got != want)[:5]\n";
    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("label.py"), py.str(), out)) << out;
}

TEST_F(Grid_File_Filters, MinimumAreaJoinsAreasAcrossColumnStrips)
{
    // A serpentine over 50 columns: rows 0, 2 and 4 joined at alternate ends (3 x 50 + 2 nodes)
    // is one area only when every column border is joined. A null cuts the turn to row 6, which
    // stays an area of 50 on its own.
    const int nx = 50, ny = 7;
    TVN_Grid in;
    in.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, nx, 0, 1, ny);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const bool turn = (j % 4 == 1 && i == nx - 1) || (j % 4 == 3 && i == 0);
            in.Save_Node(i, j, j % 2 == 0 || turn ? 7 : 1);
        }
    in.Save_Node(nx - 1, 5, Null);
    struct Case {
        double min_area;
        double snake, row_6;
    };
    const Case cases[] = {{152, 7, 0}, {153, 0, 0}, {50, 7, 7}, {51, 7, 0}};
    for (const Case& c : cases)
        for (int workers : {1, 4}) {
            SCOPED_TRACE(testing::Message() << c.min_area << " with " << workers << " workers");
            Configure_Thread_Pool(workers);
            TVN_Grid out;
            out.Copy_Everything(in);
            const bool done = Min_Area_Filter(out, 5, c.min_area);
            Configure_Thread_Pool(0);
            ASSERT_TRUE(done);
            EXPECT_EQ(out.Node(0, 0), c.snake);
            EXPECT_EQ(out.Node(nx - 1, 4), c.snake);
            EXPECT_EQ(out.Node(30, 6), c.row_6);
            EXPECT_TRUE(TVN_Grid::Is_Null(out.Node(nx - 1, 5)));
            EXPECT_EQ(out.Node(10, 1), 0);
        }
}

TEST_F(Grid_File_Filters, DistanceFilterReplacesNodesBeyondTheCutoff)
{
    // The project's 2D size is 100, so CUTOFF_DISTANCE is in project units. One control point at
    // (100, 200), the grid's first node; nodes 10 apart in X, 5 in Y.
    Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
    std::ofstream(tmp.file("points.txt")) << "x y\n100 200\n";
    const std::vector<double> rows = {
        1, 2, 3,     //  y = 210
        4, Null, 6,  //  y = 205
        7, 8, 9,     //  y = 200
    };
    const std::string s = "GRID_DISTANCE_FILTER";
    Write_Opt_String(nullptr, s, "INPUT_FILE", Save("near.vngrd", 3, 3, 10, 5, rows));
    Write_Opt_String(nullptr, s, "OUTPUT_FILE", tmp.file("far.vngrd"));
    Write_Opt_Int(nullptr, s, "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, s, "ASCII_FILE", tmp.file("points.txt"));
    Write_Opt_Double(nullptr, s, "REPLACEMENT", -5);
    struct Case {
        double cutoff;
        std::vector<double> expected;
    };
    // Distances: 7 0, 4 5, 8 and 1 exactly 10, 2 sqrt 200, 9 20, 6 and 3 beyond 20.
    const Case cases[] = {
        {10, {1, -5, -5, /**/ 4, Null, -5, /**/ 7, 8, -5}},  // exactly at the cut-off keeps its value
        {15, {1, 2, -5, /**/ 4, Null, -5, /**/ 7, 8, -5}},
        {30, {1, 2, 3, /**/ 4, Null, 6, /**/ 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutoff);
        Write_Opt_Double(nullptr, s, "CUTOFF_DISTANCE", c.cutoff);
        ASSERT_TRUE(Run(987));
        const std::vector<double> got = Rows(tmp.file("far.vngrd"));
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t k = 0; k < got.size(); ++k)
            if (c.expected[k] == Null)
                EXPECT_TRUE(TVN_Grid::Is_Null(got[k])) << k;
            else
                EXPECT_EQ(got[k], c.expected[k]) << k;
    }
    std::filesystem::remove(tmp.file("far.vngrd"));
    Write_Opt_Double(nullptr, s, "CUTOFF_DISTANCE", 0);
    EXPECT_FALSE(Run(987));
    Write_Opt_Double(nullptr, s, "CUTOFF_DISTANCE", 10);
    Write_Opt_String(nullptr, s, "ASCII_FILE", tmp.file("no-points.txt"));
    EXPECT_FALSE(Run(987));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("far.vngrd")));
}

TEST_F(Grid_File_Filters, DistanceFilterMatchesNearestPointDistances)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-numpy python3-scipy");
    // 300 seeded points, some on nodes and at exactly the cut-off from others, over a 40 x 30
    // grid with null holes.
    Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
    const int nx = 40, ny = 30;
    std::mt19937 gen(987);
    std::uniform_real_distribution<double> u(0, 1);
    std::ofstream pts(tmp.file("many.txt"));
    pts.precision(17);
    for (int k = 0; k < 300; ++k) {
        if (k % 3 == 0)  // on a lattice position, 6 (the cut-off) from nodes on both axes
            pts << 100 + 2 * static_cast<int>(u(gen) * nx) << " " << 200 + 3 * static_cast<int>(u(gen) * ny) << "\n";
        else
            pts << 100 + u(gen) * 2 * nx << " " << 200 + u(gen) * 3 * ny << "\n";
    }
    pts.close();
    std::vector<double> rows;
    for (int k = 0; k < nx * ny; ++k) rows.push_back(u(gen) < 0.1 ? Null : u(gen) * 10);
    const std::string s = "GRID_DISTANCE_FILTER";
    Write_Opt_String(nullptr, s, "INPUT_FILE", Save("many.vngrd", nx, ny, 2, 3, rows));
    Write_Opt_String(nullptr, s, "OUTPUT_FILE", tmp.file("many_out.vngrd"));
    Write_Opt_Int(nullptr, s, "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, s, "ASCII_FILE", tmp.file("many.txt"));
    Write_Opt_Double(nullptr, s, "CUTOFF_DISTANCE", 6);
    Write_Opt_Double(nullptr, s, "REPLACEMENT", -5);
    ASSERT_TRUE(Run(987));
    auto dump = [&](const std::string& name, const std::vector<double>& v) {
        std::ofstream f(tmp.file(name));
        f.precision(17);
        for (double x : v) f << x << "\n";
    };
    dump("d_in.txt", rows);
    dump("d_out.txt", Rows(tmp.file("many_out.vngrd")));
    std::ostringstream py;
    py << "import numpy as np\nfrom scipy.spatial import cKDTree\n"
       << "a = np.loadtxt('" << tmp.file("d_in.txt") << "').reshape(" << ny << ", " << nx << ")\n"
       << "got = np.loadtxt('" << tmp.file("d_out.txt") << "').reshape(" << ny << ", " << nx << ")\n"
       << "p = np.loadtxt('" << tmp.file("many.txt") << "')\n"
       << "gx, gy = np.meshgrid(100 + 2.0 * np.arange(" << nx << "), 200 + 3.0 * np.arange(" << ny << ")[::-1])\n"
       << "q = np.column_stack([gx.ravel(), gy.ravel()])\n"
       << "d, k = cKDTree(p).query(q)\n"
       << "d2 = ((p[k] - q) ** 2).sum(axis=1).reshape(a.shape)\n"
       << "null = a <= -9.99999e26\n"
       << "want = np.where(d2 > 36.0, -5.0, a)\n"
       << "assert (d2 == 36.0).any() and (want == -5).any() and (want != -5).any()\n"
       << "assert np.array_equal(got <= -9.99999e26, null)\n"
       << "assert np.array_equal(got[~null], want[~null]), np.argwhere(got != want)[:5]\n";
    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("nearest.py"), py.str(), out)) << out;
}

TEST_F(Grid_File_Filters, DensityAndFaultFlag)
{
    const std::string in = Save("d.vngrd", 2, 2, 2, 3, {1, Null, -2, 4});
    Write_Opt_String(nullptr, "GRID_DENSITY", "INPUT_GRID", in);
    Write_Opt_String(nullptr, "GRID_DENSITY", "OUTPUT_GRID", tmp.file("dens.vngrd"));
    struct Case {
        double factor;
        std::vector<double> expected;
    };
    const Case cases[] = {{0.5, {3, Null, -6, 12}}, {0, {0, Null, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", c.factor);
        ASSERT_TRUE(Run(285));
        const std::vector<double> got = Rows(tmp.file("dens.vngrd"));
        ASSERT_EQ(got.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            if (c.expected[k] == Null)
                EXPECT_TRUE(TVN_Grid::Is_Null(got[k])) << k;
            else
                EXPECT_DOUBLE_EQ(got[k], c.expected[k]) << k;
    }

    // The fault flag is stored both ways and its command never shows the grid: with 2D output
    // on (whose display is not built here) it still succeeds.
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
    Write_Opt_String(nullptr, "GRID_FAULT_FLAG", "INPUT_FILE", in);
    Write_Opt_String(nullptr, "GRID_FAULT_FLAG", "OUTPUT_FILE", tmp.file("flag.vngrd"));
    for (bool flag : {true, false}) {
        Write_Opt_Bool(nullptr, "GRID_FAULT_FLAG", "FAULT_FLAG", flag);
        ASSERT_TRUE(Run(249));
        auto g = Load(tmp.file("flag.vngrd"));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Faulted, flag);
    }
    EXPECT_FALSE(Run(285));  // the density grid must be shown, and its display is not built
    Write_Opt_String(nullptr, "GRID_FAULT_FLAG", "INPUT_FILE", tmp.file("missing.vngrd"));
    EXPECT_FALSE(Run(249));
}

}  // namespace
