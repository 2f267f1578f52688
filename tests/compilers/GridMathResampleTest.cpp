// Grid math (978) and grid resampling (308) through the executor on grids of a few nodes: every
// operation under every null policy, the chain of operations and its refusals; the three
// resampling methods against values worked out by hand, the sector rules (north is sector 0,
// the degrees left over by an uneven sector count are unused), the sector search against a scan
// over every input node, ties included, and the weighted method against an outside
// nearest-neighbour search.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Grid_Math_Resample.h"

#include "core/Geometry.h"

#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

constexpr double Null = -1e27;

bool Is_Null(double v) { return v <= -9.99999e26; }

// An nx x ny grid at (X0 + i * S, Y0 + j * S) with Z(i, j).
void Write_Grid(const std::string& File, int nx, int ny, const std::function<double(int, int)>& Z, double X0 = 0,
                double Y0 = 0, double S = 1)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(X0, S, nx, Y0, S, ny);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) g.Save_Node(i, j, Z(i, j));
    ASSERT_TRUE(g.Save(File, false));
}

// The nodes column by column; empty when the file does not load.
std::vector<double> Nodes(const std::string& File)
{
    std::unique_ptr<TVN_Grid> g;
    std::vector<double> v;
    if (!std::filesystem::exists(File) || !Load_Grid_File(File, g) || !g) return v;
    for (int i = 0; i < g->X_Nodes; ++i)
        for (int j = 0; j < g->Y_Nodes; ++j) v.push_back(g->Node(i, j));
    return v;
}

// The operation results for two valid values, written out from the operation list.
double Expected_Op(int code, double a, double b, double k)
{
    const auto zero = [](double v) { return std::fabs(v) <= 1e-12; };
    const auto one = [](double v) { return std::fabs(v - 1) <= 1e-7; };
    switch (code) {
    case 0: return a + k;
    case 1: return a + b;
    case 2: return a - k;
    case 3: return k - a;
    case 4: return a - b;
    case 5: return a * k;
    case 6: return a * b;
    case 7: return zero(k) ? 0 : a / k;
    case 8: return zero(a) ? 0 : k / a;
    case 9: return zero(b) ? 0 : a / b;
    case 10: return std::fabs(a);
    case 11: return (a + b) / 2;
    case 12: return std::fabs(a - b);
    case 13: return a > b ? a : b;
    case 14: return a < b ? a : b;
    case 15: return one(a) && one(b) ? 1 : 0;
    case 16: return one(a) || one(b) ? 1 : 0;
    case 17: return std::fabs(a - b) <= 1e-7 ? 0 : 1;
    case 18: return a > 0 ? std::log10(a) : Null;
    case 19: return a > 0 ? std::log(a) : Null;
    }
    return Null;
}

bool Two_Grids(int code) { return code == 1 || code == 4 || code == 6 || code == 9 || (code >= 11 && code <= 17); }

class Grid_Math_Rows : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        a_file = tmp.file("a.VnGrd");
        b_file = tmp.file("b.VnGrd");
        out = tmp.file("out.VnGrd");
        Write_Opt_String(nullptr, "GRIDMATH", "INPUT_FILE", a_file);
        Write_Opt_String(nullptr, "GRIDMATH", "OUTPUT_FILE", out);
    }
    void Op(int n, bool on, int code, double k, const std::string& file)
    {
        char s[8];
        std::snprintf(s, sizeof s, "_%02d", n);
        Write_Opt_Bool(nullptr, "GRIDMATH", std::string("OP") + s, on);
        Write_Opt_Int(nullptr, "GRIDMATH", std::string("OPTYPE") + s, code);
        Write_Opt_Double(nullptr, "GRIDMATH", std::string("CONSTANT") + s, k);
        Write_Opt_String(nullptr, "GRIDMATH", std::string("FILE") + s, file);
    }
    std::string a_file, b_file, out;
};

TEST_F(Grid_Math_Rows, EveryOperationUnderEveryNullPolicy)
{
    // Node pairs: valid pairs that tell the operations apart (a divisor and a dividend within
    // 1e-12 of zero, a value within 1e-7 of 1), then A null, B null, both null.
    const std::vector<double> A = {3, 1, -2, 4, 5e-13, 1 + 5e-8, 0.5, Null, 4, Null};
    const std::vector<double> B = {4, 1, 0, 5e-13, 1, 1, 1 + 2e-7, 2, Null, Null};
    const int n = static_cast<int>(A.size());
    Write_Grid(a_file, 1, n, [&](int, int j) { return A[j]; });
    Write_Grid(b_file, 1, n, [&](int, int j) { return B[j]; });
    const double Null_Result = -5, Null_Value = 7;
    Write_Opt_Double(nullptr, "GRIDMATH", "NULL_RESULT", Null_Result);
    Write_Opt_Double(nullptr, "GRIDMATH", "NULL_VALUE", Null_Value);
    // The first operation is off throughout: the one that runs is the second.
    Op(1, false, 0, 1000, "");
    for (const double K : {2.0, 5e-13})
        for (int policy = 0; policy <= 4; ++policy)
            for (int code = 0; code <= 19; ++code) {
                SCOPED_TRACE("K " + std::to_string(K) + " policy " + std::to_string(policy) + " code " +
                             std::to_string(code));
                Write_Opt_Int(nullptr, "GRIDMATH", "NULL_LOGIC", policy);
                Op(2, true, code, K, b_file);
                std::filesystem::remove(out);
                ASSERT_TRUE(Run(978));
                const std::vector<double> got = Nodes(out);
                ASSERT_EQ(got.size(), A.size());
                const double stand_in = policy == 2 ? 0 : policy == 3 ? 1 : Null_Value;
                for (int i = 0; i < n; ++i) {
                    const bool two = Two_Grids(code);
                    double a = A[i], b = two ? B[i] : 0;
                    const bool a_null = Is_Null(a), b_null = two && Is_Null(b);
                    double want;
                    if (!a_null && !b_null)
                        want = Expected_Op(code, a, b, K);
                    else if (policy == 1)
                        want = Null_Result;
                    else if (policy == 0 || (a_null && b_null))
                        want = Null;
                    else {
                        if (a_null) a = stand_in;
                        if (b_null) b = stand_in;
                        want = Expected_Op(code, a, b, K);
                    }
                    if (Is_Null(want))
                        EXPECT_TRUE(Is_Null(got[i])) << "node " << i << " holds " << got[i];
                    else
                        EXPECT_DOUBLE_EQ(got[i], want) << "node " << i;
                }
            }
}

TEST_F(Grid_Math_Rows, ChainRunsTheSwitchedOnOperationsInOrder)
{
    Write_Grid(a_file, 2, 2, [](int i, int j) { return 1 + i + 2 * j; });
    // No operation: the primary grid is copied.
    ASSERT_TRUE(Run(978));
    EXPECT_EQ(Nodes(out), (std::vector<double>{1, 3, 2, 4}));
    // (A + 10) x 3 with the middle operation off: the third works on the first one's result.
    Op(1, true, 0, 10, "");
    Op(2, false, 2, 1000, "");
    Op(3, true, 5, 3, "");
    ASSERT_TRUE(Run(978));
    EXPECT_EQ(Nodes(out), (std::vector<double>{33, 39, 36, 42}));
    // A second grid enters the chain on the running result; dividing by a constant 0 gives 0.
    Write_Grid(b_file, 2, 2, [](int, int) { return 1; });
    Op(2, true, 4, 0, b_file);
    Op(4, true, 7, 0, "");
    ASSERT_TRUE(Run(978));
    EXPECT_EQ(Nodes(out), (std::vector<double>{0, 0, 0, 0}));
    Op(4, false, 0, 0, "");
    ASSERT_TRUE(Run(978));
    EXPECT_EQ(Nodes(out), (std::vector<double>{30, 36, 33, 39}));
}

TEST_F(Grid_Math_Rows, RefusalsWriteNothing)
{
    Write_Grid(a_file, 2, 2, [](int i, int j) { return i + j; });
    const std::string missing = tmp.file("missing.VnGrd");
    Op(1, true, 1, 0, missing);
    EXPECT_FALSE(Run(978));
    EXPECT_TRUE(log.Has("Warning: Unable to load secondary grid-math input grid \"" + missing + "\"."));
    EXPECT_FALSE(std::filesystem::exists(out));
    Write_Grid(b_file, 2, 3, [](int, int) { return 1; });
    Op(1, true, 1, 0, b_file);
    EXPECT_FALSE(Run(978));
    EXPECT_TRUE(log.Has("The grids must have the same XY dimensions."));
    EXPECT_FALSE(std::filesystem::exists(out));
    Op(1, false, 0, 0, "");
    Write_Opt_String(nullptr, "GRIDMATH", "INPUT_FILE", tmp.file("none.VnGrd"));
    EXPECT_FALSE(Run(978));
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Five operations under policy 2 on grids with holes equal the same chain in numpy.
TEST_F(Grid_Math_Rows, ChainEqualsNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const int nx = 9, ny = 7;
    const auto a = [](int i, int j) { return (i + 2 * j) % 6 == 0 ? Null : std::cos(i * 0.9) * 12 - j; };
    const auto b = [](int i, int j) { return (3 * i + j) % 7 == 0 ? Null : (i * j) % 4 == 1 ? 0.0 : 0.5 * i - j; };
    Write_Grid(a_file, nx, ny, a);
    Write_Grid(b_file, nx, ny, b);
    Write_Opt_Int(nullptr, "GRIDMATH", "NULL_LOGIC", 2);
    Op(1, true, 1, 0, b_file);   // A + B
    Op(2, true, 5, 3, "");       // x 3
    Op(3, true, 2, 2, "");       // - 2
    Op(4, true, 9, 0, b_file);   // / B, 0 where B is 0
    Op(5, true, 10, 0, "");      // absolute value
    ASSERT_TRUE(Run(978));
    const std::vector<double> got = Nodes(out);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(nx * ny));
    const std::string got_file = tmp.file("got.txt");
    {
        std::ofstream f(got_file);
        f.precision(17);
        for (double v : got) f << v << "\n";
    }
    std::ostringstream py;
    py << "import numpy as np\n"
       << "i,j=np.meshgrid(np.arange(" << nx << "),np.arange(" << ny << "),indexing='ij')\n"
       << "A=np.cos(i*0.9)*12-j\nA[(i+2*j)%6==0]=np.nan\n"
       << "B=np.where((i*j)%4==1,0.0,0.5*i-j)\nB[(3*i+j)%7==0]=np.nan\n"
       << "def two(a,b,f):\n"
       << "    both=np.isnan(a)&np.isnan(b)\n"
       << "    r=f(np.nan_to_num(a),np.nan_to_num(b))\n"
       << "    r[both]=np.nan\n    return r\n"
       << "def one(a,f):\n    return f(np.nan_to_num(a))\n"
       << "with np.errstate(divide='ignore',invalid='ignore'):\n"
       << "    r=two(A,B,lambda a,b:a+b)\n"
       << "    r=one(r,lambda a:a*3)\n"
       << "    r=one(r,lambda a:a-2)\n"
       << "    r=two(r,B,lambda a,b:np.where(np.abs(b)<=1e-12,0.0,a/np.where(b==0,1,b)))\n"
       << "    r=one(r,np.abs).ravel()\n"
       << "got=np.loadtxt('" << got_file << "')\ngot[got<=-9.99999e26]=np.nan\n"
       << "ok=np.array_equal(np.isnan(r),np.isnan(got)) and np.allclose(r[~np.isnan(r)],got[~np.isnan(got)],"
          "rtol=1e-12,atol=0)\n"
       << "print(np.isnan(r).sum(),np.nanmax(np.abs(r-got)))\nraise SystemExit(0 if ok else 1)\n";
    std::string output;
    EXPECT_TRUE(Run_Python(tmp.file("check.py"), py.str(), output)) << output;
}

class Grid_Resample_Rows : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        in = tmp.file("in.VnGrd");
        out = tmp.file("out.VnGrd");
        Write_Opt_String(nullptr, "GRID_RESAMPLE", "INPUT_GRID", in);
        Write_Opt_String(nullptr, "GRID_RESAMPLE", "OUTPUT_GRID", out);
    }
    void Lattice(double X0, int nx, double Y0, int ny, double S = 1)
    {
        Project->X.Min = X0, Project->X.Spacing = S, Project->X.Nodes = nx, Project->X.Max = X0 + S * (nx - 1);
        Project->Y.Min = Y0, Project->Y.Spacing = S, Project->Y.Nodes = ny, Project->Y.Max = Y0 + S * (ny - 1);
    }
    void Method(bool nearest, bool sectors, int count = 0, int filter = 0)
    {
        Write_Opt_Bool(nullptr, "GRID_RESAMPLE", "NEAREST_NEIGHBOR", nearest);
        Write_Opt_Bool(nullptr, "GRID_RESAMPLE", "SECTOR_BASED", sectors);
        Write_Opt_Int(nullptr, "GRID_RESAMPLE", "SECTORS", count);
        Write_Opt_Int(nullptr, "GRID_RESAMPLE", "FILTER_SIZE", filter);
    }
    // The value of a one-node project lattice at (x, y).
    double At(double x, double y)
    {
        Lattice(x, 1, y, 1);
        std::filesystem::remove(out);
        if (!Run(308)) return -1;
        const std::vector<double> v = Nodes(out);
        return v.size() == 1 ? v[0] : -2;
    }
    std::string in, out;
};

double Z(int i, int j) { return 10.0 * i + j; }

TEST_F(Grid_Resample_Rows, SectorNumbers)
{
    struct Case {
        int degrees, sectors, sector;
    };
    const Case cases[] = {
        {0, 4, 0},   {89, 4, 0},   {90, 4, 1},  {359, 4, 3},   {360, 4, 0},  {360, 1, 0},   {359, 1, 0},
        {0, 7, 0},   {50, 7, 0},   {51, 7, 1},  {356, 7, 6},   {357, 7, -1}, {359, 7, -1},  {360, 7, 0},
        {359, 360, 359}, {360, 360, 0}, {10, 0, -1}, {10, 361, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Azimuth_Sector(c.degrees, c.sectors), c.sector) << c.degrees << " degrees, " << c.sectors;
}

TEST_F(Grid_Resample_Rows, MethodsOnAndBesideTheInputNodes)
{
    Write_Grid(in, 3, 3, [](int i, int j) { return i == 2 && j == 0 ? Null : Z(i, j); });
    struct Case {
        const char* name;
        bool nearest, sectors;
        int count;
    };
    const Case methods[] = {
        {"nearest node", true, false, 0},
        // The nearest-node method wins and the sector count is not checked.
        {"nearest node over sectors", true, true, 0},
        {"weighted", false, false, 0},
        {"sectors", false, true, 8},
    };
    for (const Case& m : methods) {
        SCOPED_TRACE(m.name);
        Method(m.nearest, m.sectors, m.count);
        // On the input lattice every method gives the input nodes exactly, the hole kept.
        Lattice(0, 3, 0, 3);
        ASSERT_TRUE(Run(308));
        const std::vector<double> v = Nodes(out);
        ASSERT_EQ(v.size(), 9u);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (i == 2 && j == 0 && !m.nearest && !m.sectors)
                    // The weighted method fills the hole from its valid neighbours.
                    EXPECT_NEAR(v[i * 3 + j], (Z(1, 0) + Z(2, 1) + Z(1, 1) / 2) / 2.5, 1e-12);
                else if (i == 2 && j == 0)
                    EXPECT_TRUE(Is_Null(v[i * 3 + j]));
                else
                    EXPECT_EQ(v[i * 3 + j], Z(i, j)) << i << "," << j;
            }
    }
    // Between the nodes: the nearest node, and the four around (1.25, 1.5) weighted by 1/d².
    Method(true, false);
    EXPECT_EQ(At(1.25, 1.4), Z(1, 1));
    Method(false, false, 0, 0);
    const double e1 = 0.0625 + 0.25, e2 = 0.5625 + 0.25;
    const double four = (Z(1, 1) / e1 + Z(1, 2) / e1 + Z(2, 1) / e2 + Z(2, 2) / e2) / (2 / e1 + 2 / e2);
    EXPECT_NEAR(At(1.25, 1.5), four, 1e-12);
    // Beside the hole the null is skipped: three nodes of the nearest four contribute.
    const double ea = 0.5625 + 0.0625, eb = 0.5625 + 0.5625;
    const double three = (Z(1, 0) / ea + Z(2, 1) / ea + Z(1, 1) / eb) / (2 / ea + 1 / eb);
    EXPECT_NEAR(At(1.75, 0.25), three, 1e-12);
}

TEST_F(Grid_Resample_Rows, NorthernNodeRoundingTo360IsInSectorZero)
{
    Write_Grid(in, 3, 3, Z);
    Method(false, true, 4);
    // From (1.003, 1.6) the node (1, 2) lies 0.43 degrees west of north: a rounded 360.
    const double x = 1.003, y = 1.6;
    struct Node {
        int i, j;  // nearest of sectors 0, 1, 2, 3
    };
    const Node nearest[] = {{1, 2}, {2, 1}, {1, 1}, {0, 2}};
    double sum = 0, weights = 0;
    for (const Node& n : nearest) {
        const double e = (n.i - x) * (n.i - x) + (n.j - y) * (n.j - y);
        sum += Z(n.i, n.j) / e;
        weights += 1 / e;
    }
    EXPECT_NEAR(At(x, y), sum / weights, 1e-12);
}

// The sector search as a scan over every valid input node, column by column, row by row.
double Scanned_Sectors(const TVN_Grid& In, double x, double y, int Sectors)
{
    const int ix = In.X_Local(x), iy = In.Y_Local(y);
    if (!In.Inside(ix, iy) || Is_Null(In.Node(ix, iy))) return Null;
    std::vector<double> value(static_cast<std::size_t>(Sectors)), e_of(static_cast<std::size_t>(Sectors), -1);
    for (int i = 0; i < In.X_Nodes; ++i)
        for (int j = 0; j < In.Y_Nodes; ++j) {
            if (Is_Null(In.Node(i, j))) continue;
            const double px = In.X_Global(i), py = In.Y_Global(j);
            const double e = (px - x) * (px - x) + (py - y) * (py - y);
            if (std::fabs(e) <= 1e-7) return In.Node(i, j);
            const int s = Azimuth_Sector(int(Round_Half_Even(Azimuth_Between(x, y, px, py))), Sectors);
            if (s < 0) continue;
            if (e_of[s] < 0 || e_of[s] > e) e_of[s] = e, value[s] = In.Node(i, j);
        }
    double sum = 0, weights = 0;
    for (int s = 0; s < Sectors; ++s)
        if (e_of[s] >= 0) sum += value[s] / e_of[s], weights += 1 / e_of[s];
    return std::fabs(weights) > 1e-12 ? sum / weights : Null;
}

// The search through the tree gives the scan's nodes bit for bit: on the input's own nodes, at
// cell centres where four nodes are equally near (in one sector or several), within the
// distance that counts as coinciding of several nodes, over holes, past the edges and on
// coordinates of map size.
TEST_F(Grid_Resample_Rows, SectorSearchEqualsAScanOfEveryNode)
{
    struct Lattice_Of {
        double x0, y0, dx, dy;
        int nx, ny;
    };
    struct Case {
        const char* name;
        Lattice_Of in;
        int hole_every;  // every n-th node (column-major) null; 0 none
        Lattice_Of out;
        std::vector<int> sectors;
    };
    const Case cases[] = {
        {"own nodes", {0, 0, 1, 1, 9, 7}, 0, {0, 0, 1, 1, 9, 7}, {1, 8}},
        {"cell centres", {0, 0, 2, 2, 8, 8}, 0, {1, 1, 2, 2, 7, 7}, {1, 2, 3, 4, 8, 360}},
        {"cell centres over holes", {0, 0, 2, 2, 8, 8}, 5, {1, 1, 2, 2, 7, 7}, {1, 4, 6}},
        {"uneven spacing, offsets", {10, 20, 3, 1.5, 13, 17}, 7, {8.3, 18.9, 2.17, 1.93, 19, 13}, {5, 7, 8, 36, 360}},
        {"past the edges", {0, 0, 1, 1, 10, 10}, 0, {-3.25, -2.75, 0.5, 0.5, 34, 32}, {3, 8, 12}},
        {"nodes closer than coinciding", {0, 0, 1e-4, 1e-4, 12, 12}, 0, {2e-5, 3e-5, 1.3e-4, 1.1e-4, 9, 9}, {4, 8}},
        {"map coordinates", {500000, 4400000, 10, 10, 30, 25}, 11, {500003.7, 4400001.9, 13.3, 11.7, 24, 22}, {8, 16}},
    };
    for (const Case& c : cases) {
        TVN_Grid in;
        in.Set_Dimensions_And_Allocate_Grid_Memory(c.in.x0, c.in.dx, c.in.nx, c.in.y0, c.in.dy, c.in.ny);
        for (int i = 0; i < c.in.nx; ++i)
            for (int j = 0; j < c.in.ny; ++j) {
                const int k = i * c.in.ny + j;
                const bool hole = c.hole_every && k % c.hole_every == 3;
                in.Save_Node(i, j, hole ? Null : std::sin(i * 0.7) * 40 + j * j - 0.5 * i * j);
            }
        for (const int sectors : c.sectors) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(sectors) + " sectors");
            TVN_Grid out;
            out.Set_Dimensions_And_Allocate_Grid_Memory(c.out.x0, c.out.dx, c.out.nx, c.out.y0, c.out.dy, c.out.ny);
            out.Initialize(Null);
            Resample_Sectors(in, out, sectors);
            int valued = 0;
            for (int i = 0; i < c.out.nx; ++i)
                for (int j = 0; j < c.out.ny; ++j) {
                    const double want = Scanned_Sectors(in, out.X_Global(i), out.Y_Global(j), sectors);
                    if (Is_Null(want)) {
                        EXPECT_TRUE(Is_Null(out.Node(i, j))) << i << "," << j;
                    } else {
                        ++valued;
                        EXPECT_EQ(out.Node(i, j), want) << i << "," << j;
                    }
                }
            EXPECT_GT(valued, 0);
        }
    }
}

TEST_F(Grid_Resample_Rows, OutsideTheInputExtent)
{
    Write_Grid(in, 3, 3, Z);
    struct Case {
        const char* name;
        bool nearest, sectors;
        bool use_null;
        double replacement;
        bool outside;
        double x, y;
        double want;
    };
    const Case cases[] = {
        {"nearest, replacement 0", true, false, false, 0, false, -2, 1, 0},
        {"weighted, replacement 0", false, false, false, 0, false, 1, -2, 0},
        {"weighted, replacement 7", false, false, false, 7, false, -1, -1, 7},
        {"nearest, null", true, false, true, 7, false, -2, 1, Null},
        {"weighted, null", false, false, true, 7, false, 1, 5, Null},
        // Filled from the edge: the nearest node clamped, the nearest four weighted.
        {"nearest, filled", true, false, false, 7, true, -2, 1.2, Z(0, 1)},
        {"weighted, filled", false, false, false, 7, true, 1, -1,
         (Z(1, 0) / 1.0 + Z(0, 0) / 2.0 + Z(2, 0) / 2.0 + Z(1, 1) / 4.0) / (1 + 0.5 + 0.5 + 0.25)},
        // The sector search keeps to half a cell beyond the input, whatever the options say.
        {"sectors, beyond half a cell", false, true, false, 7, true, -0.6, 1, Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Method(c.nearest, c.sectors, 4);
        Write_Opt_Bool(nullptr, "GRID_RESAMPLE", "USE_NULL", c.use_null);
        Write_Opt_Double(nullptr, "GRID_RESAMPLE", "REPLACEMENT", c.replacement);
        Write_Opt_Bool(nullptr, "GRID_RESAMPLE", "OUTSIDE_INTERPOLATE", c.outside);
        const double got = At(c.x, c.y);
        if (Is_Null(c.want))
            EXPECT_TRUE(Is_Null(got)) << got;
        else
            EXPECT_NEAR(got, c.want, 1e-12);
    }
    // Within half a cell outside the sector search still gives a value.
    Method(false, true, 4);
    EXPECT_FALSE(Is_Null(At(-0.4, 1)));
}

TEST_F(Grid_Resample_Rows, RefusalsWriteNothing)
{
    Write_Grid(in, 3, 3, Z);
    Lattice(0, 2, 0, 2);
    for (const int count : {0, 361}) {
        Method(false, true, count);
        EXPECT_FALSE(Run(308));
        EXPECT_TRUE(log.Has("ERROR: Grid resampling sector count must be between 1 and 360."));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    Method(false, false);
    Write_Opt_String(nullptr, "GRID_RESAMPLE", "INPUT_GRID", tmp.file("none.VnGrd"));
    EXPECT_FALSE(Run(308));
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The weighted method with 4, 9 and 16 neighbours onto a shifted, finer lattice equals the same
// average over scipy's k-d tree neighbours.
TEST_F(Grid_Resample_Rows, WeightedEqualsKdTreeAverage)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"scipy.spatial"}, "python3-scipy");
    const int n = 12;
    Write_Grid(in, n, n, [](int i, int j) { return (i * 7 + j * 3) % 5 == 0 ? Null : std::sin(i * 0.7) * 40 + j * j; },
               100, 200, 10);
    // Offsets chosen so that no output node is equally far from two input nodes at the k-th place.
    const double x0 = 93.71, y0 = 196.13, s = 6.37;
    const int m = 20;
    for (const int filter : {0, 1, 2}) {
        SCOPED_TRACE("FILTER_SIZE " + std::to_string(filter));
        Method(false, false, 0, filter);
        Write_Opt_Bool(nullptr, "GRID_RESAMPLE", "OUTSIDE_INTERPOLATE", true);
        Lattice(x0, m, y0, m, s);
        ASSERT_TRUE(Run(308));
        const std::vector<double> got = Nodes(out);
        ASSERT_EQ(got.size(), static_cast<std::size_t>(m * m));
        const std::string got_file = tmp.file("got.txt");
        {
            std::ofstream f(got_file);
            f.precision(17);
            for (double v : got) f << v << "\n";
        }
        const int k = filter == 1 ? 9 : filter == 2 ? 16 : 4;
        std::ostringstream py;
        py << "import numpy as np\nfrom scipy.spatial import cKDTree\n"
           << "n=" << n << "\nm=" << m << "\nk=" << k << "\n"
           << "i,j=np.meshgrid(np.arange(n),np.arange(n),indexing='ij')\n"
           << "z=np.sin(i*0.7)*40+j*j\nz[(i*7+j*3)%5==0]=np.nan\n"
           << "pts=np.column_stack([(100+10*i).ravel(),(200+10*j).ravel()])\nzv=z.ravel()\n"
           << "a,b=np.meshgrid(np.arange(m),np.arange(m),indexing='ij')\n"
           << "q=np.column_stack([(" << x0 << "+" << s << "*a).ravel(),(" << y0 << "+" << s << "*b).ravel()])\n"
           << "d,idx=cKDTree(pts).query(q,k=k)\n"
           << "v=zv[idx]\nw=np.where(np.isnan(v),0,1/d**2)\n"
           << "want=np.where(w.sum(1)>1e-12,(np.nan_to_num(v)*w).sum(1)/np.where(w.sum(1)>0,w.sum(1),1),np.nan)\n"
           << "got=np.loadtxt('" << got_file << "')\ngot[got<=-9.99999e26]=np.nan\n"
           << "ok=np.array_equal(np.isnan(want),np.isnan(got)) and np.allclose(want[~np.isnan(want)],"
              "got[~np.isnan(got)],rtol=1e-12,atol=1e-9)\n"
           << "print(np.nanmax(np.abs(want-got)))\nraise SystemExit(0 if ok else 1)\n";
        std::string output;
        EXPECT_TRUE(Run_Python(tmp.file("check.py"), py.str(), output)) << output;
    }
}

}  // namespace
