// Drainage (section FLOW): the discharge grid of 818 equals a D8 accumulation computed in
// numpy on a tie-free grid; ties are drawn from the seeded program-wide generator, edge
// neighbours sqrt 2 times as likely as diagonal ones, so one seed gives one network; segments
// join interior nodes only and are kept once; the map (290) reloads with one line per segment
// and the scene (291) passes xmllint with one tube per segment; the ledger (262) lists them and
// the executor saves it as a datasheet file.

#include "compilers/grid/Drainage.h"
#include "compilers/grid/Grid_Commands.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

namespace {

constexpr double Null = -1e27;
using TNodes = std::vector<std::vector<double>>;  // [column][row]

// Distinct elevations (a shuffled 0 .. n-1 over a tilt), so no node has two equally low
// neighbours; two interior nodes are missing.
TNodes Tie_Free(int nx, int ny)
{
    std::vector<int> order(std::size_t(nx * ny));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    TNodes z(std::size_t(nx), std::vector<double>(std::size_t(ny), 0.0));
    for (int c = 0; c < nx; ++c)
        for (int r = 0; r < ny; ++r) z[c][r] = order[std::size_t(c * ny + r)] * 0.25 + (c + r) * 3.0;
    z[3][2] = Null;
    z[5][5] = Null;
    return z;
}

// Terraces of equal elevation: many ties.
TNodes Terraces(int nx, int ny)
{
    TNodes z(std::size_t(nx), std::vector<double>(std::size_t(ny), 0.0));
    for (int c = 0; c < nx; ++c)
        for (int r = 0; r < ny; ++r) z[c][r] = double(c / 3 + r / 4);
    return z;
}

bool Same(const TSegment& a, const TSegment& b)
{
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.Z1 == b.Z1 && a.Z2 == b.Z2 &&
           a.Discharge == b.Discharge;
}

class Drainage_Test : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Grid_Commands::Register_Commands, std::move(outputs));
        dna->Set_Batch_Mode(true);
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // Saves the nodes (origin 100, 200; spacing 10, 5) and names the file as FLOW INPUT_GRID.
    std::string Use_Surface(const TNodes& z, const std::string& name = "surface.vngrd")
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, int(z.size()), 200, 5, int(z[0].size()));
        for (std::size_t c = 0; c < z.size(); ++c)
            for (std::size_t r = 0; r < z[c].size(); ++r) g.Save_Node(int(c), int(r), z[c][r]);
        const std::string file = tmp.file(name);
        EXPECT_TRUE(g.Save(file, false));
        Write_Opt_String(nullptr, "FLOW", "INPUT_GRID", file);
        return file;
    }
    // The segments of a seeded run.
    std::vector<TSegment> Network(std::uint32_t seed)
    {
        Seed_Random_Generator(seed);
        TDrainage d;
        EXPECT_TRUE(d.Load_Surface_Grid());
        d.Calculate_Flow_Directions();
        d.Calculate_Flow_Accumulation();
        d.Create_Net();
        return d.Segments();
    }
    void Save_2D_To(int command, const std::string& file)
    {
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", file);
    }
    void Save_3D_To(int command, const std::string& file)
    {
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_3D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_3D_FILE", file);
    }
};

TEST(Stream_Key, OneKeyWhicheverWayWalked)
{
    struct Case {
        int sx, sy, ex, ey;
        TStream_Key want;
    };
    const Case cases[] = {
        {1, 5, 2, 4, {1, 5, 2, 4}},  // X ascending keeps the order
        {2, 4, 1, 5, {1, 5, 2, 4}},
        {3, 1, 3, 2, {3, 1, 3, 2}},  // same column: Y ascending
        {3, 2, 3, 1, {3, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        const TStream_Key k = TStream_Key::Create(c.sx, c.sy, c.ex, c.ey);
        EXPECT_TRUE(k.Equals(c.want)) << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey;
        EXPECT_EQ(k.Get_Hash_Code(), c.want.X1 * 31 + c.want.Y1 * 37 + c.want.X2 * 41 + c.want.Y2 * 43);
    }
    // The hash wraps in 32 bits rather than overflowing.
    const TStream_Key big{2147483647, 0, 0, 0};
    EXPECT_EQ(big.Get_Hash_Code(), static_cast<std::int32_t>(2147483647u * 31u));
}

// 818 through the executor: interior nodes hold discharge x cell area, as a numpy D8
// accumulation of the interior nodes' flow paths gives; border nodes are missing.
TEST_F(Drainage_Test, DischargeGridEqualsNumpyD8)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const int nx = 11, ny = 9;
    const TNodes z = Tie_Free(nx, ny);
    Use_Surface(z);
    const std::string out = tmp.file("discharge.vngrd");
    Write_Opt_String(nullptr, "FLOW", "OUTPUT_GRID", out);
    Seed_Random_Generator(5);
    ASSERT_TRUE(Run(818)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Maximum discharge = "));

    std::ofstream csv(tmp.file("z.csv"));
    csv.precision(17);
    for (int c = 0; c < nx; ++c)
        for (int r = 0; r < ny; ++r) csv << (z[c][r] == Null ? std::string("nan") : std::to_string(z[c][r]))
                                         << (r + 1 < ny ? "," : "\n");
    csv.close();
    std::string py;
    ASSERT_TRUE(Run_Python(tmp.file("d8.py"),
                           "import numpy as np\n"
                           "z = np.loadtxt('" + tmp.file("z.csv") + "', delimiter=',', ndmin=2)\n"
                           "nx, ny = z.shape\n"
                           "u = np.zeros((nx, ny), dtype=np.int64)\n"
                           "u[1:-1, 1:-1] = 1\n"
                           "cells = [(z[c, r], c, r) for c in range(nx) for r in range(ny) if not np.isnan(z[c, r])]\n"
                           "for e, c, r in sorted(cells, reverse=True):\n"
                           "    best, low = None, e\n"
                           "    for dc in (-1, 0, 1):\n"
                           "        for dr in (-1, 0, 1):\n"
                           "            a, b = c + dc, r + dr\n"
                           "            if (dc or dr) and 0 <= a < nx and 0 <= b < ny and not np.isnan(z[a, b]) "
                           "and z[a, b] < low:\n"
                           "                best, low = (a, b), z[a, b]\n"
                           "    if best: u[best] += u[c, r]\n"
                           "print(' '.join(str(v) for v in u[1:-1, 1:-1].ravel()))\n",
                           py))
        << py;
    std::istringstream want(py);
    std::unique_ptr<TVN_Grid> g;
    ASSERT_TRUE(Load_Grid_File(out, g));
    ASSERT_EQ(g->X_Nodes, nx);
    ASSERT_EQ(g->Y_Nodes, ny);
    int above_one = 0;
    for (int c = 0; c < nx; ++c)
        for (int r = 0; r < ny; ++r) {
            if (c == 0 || r == 0 || c == nx - 1 || r == ny - 1) {
                EXPECT_LE(g->Node(c, r), -9.99e26) << c << "," << r;
                continue;
            }
            long long count = 0;
            want >> count;
            EXPECT_DOUBLE_EQ(g->Node(c, r), count * 50.0) << c << "," << r;
            above_one += count > 1;
        }
    EXPECT_GT(above_one, 5);  // the fixture really has flow paths
}

TEST_F(Drainage_Test, OneSeedGivesOneNetwork)
{
    Use_Surface(Terraces(14, 12));
    const std::vector<TSegment> a = Network(42), b = Network(42), c = Network(43);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(Same(a[i], b[i])) << i;
    const bool differs = a.size() != c.size() || !std::equal(a.begin(), a.end(), c.begin(), Same);
    EXPECT_TRUE(differs);
}

// Two equally low neighbours, one edge and one diagonal: the edge one wins sqrt 2 / (1 + sqrt 2).
TEST_F(Drainage_Test, TiesFavourEdgeNeighbours)
{
    TDrainage d;
    d.X_Nodes = d.Y_Nodes = 3;
    d.Grid.assign(3, std::vector<TMulti>(3));
    for (auto& col : d.Grid)
        for (TMulti& n : col) n.Elevation = 9;
    d.Grid[1][1].Elevation = 5;
    d.Grid[2][1].Elevation = 1;  // edge
    d.Grid[2][2].Elevation = 1;  // diagonal
    d.Grid[0][0].Elevation = Null;
    Seed_Random_Generator(3);
    const int runs = 4000;
    int edge = 0;
    for (int i = 0; i < runs; ++i) {
        d.Calculate_Flow_Directions();
        ASSERT_EQ(d.Node(1, 1).Next_X, 2);
        edge += d.Node(1, 1).Next_Y == 1;
    }
    EXPECT_NEAR(double(edge) / runs, std::sqrt(2.0) / (1 + std::sqrt(2.0)), 0.03);
    // Level neighbours count when none is lower; missing nodes never drain.
    EXPECT_EQ(d.Node(2, 1).Next_X, 2);
    EXPECT_EQ(d.Node(2, 1).Next_Y, 2);
    EXPECT_EQ(d.Node(0, 0).Next_X, -1);
    // A node whose neighbours are all higher drains nowhere.
    d.Grid[2][1] = TMulti{0.5};
    d.Calculate_Flow_Directions();
    EXPECT_EQ(d.Node(2, 1).Next_X, -1);
    EXPECT_EQ(d.Node(2, 1).Next_Y, -1);
    EXPECT_EQ(d.Node(1, 0).Next_X, 2);
}

TEST_F(Drainage_Test, SegmentsJoinInteriorNodesOnce)
{
    const int nx = 11, ny = 9;
    Use_Surface(Tie_Free(nx, ny));
    const std::vector<TSegment> net = Network(1);
    ASSERT_FALSE(net.empty());
    std::set<std::tuple<int, int, int, int>> keys;
    for (const TSegment& s : net) {
        for (auto [c, r] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}}) {
            EXPECT_GE(c, 1);
            EXPECT_GE(r, 1);
            EXPECT_LE(c, nx - 2);
            EXPECT_LE(r, ny - 2);
        }
        EXPECT_LE(std::max(std::abs(s.X1 - s.X2), std::abs(s.Y1 - s.Y2)), 1);
        EXPECT_GT(s.Z1, s.Z2);  // first end upstream
        const TStream_Key k = TStream_Key::Create(s.X1, s.Y1, s.X2, s.Y2);
        EXPECT_TRUE(keys.insert({k.X1, k.Y1, k.X2, k.Y2}).second);
    }
    // INTERVAL below 1 behaves as 1.
    for (int interval : {0, -3}) {
        Write_Opt_Int(nullptr, "FLOW", "INTERVAL", interval);
        const std::vector<TSegment> again = Network(1);
        ASSERT_EQ(again.size(), net.size()) << interval;
        EXPECT_TRUE(std::equal(net.begin(), net.end(), again.begin(), Same)) << interval;
    }
    // The slope filter keeps segments whose plunge lies in the range, whatever its sign.
    Write_Opt_Int(nullptr, "FLOW", "INTERVAL", 1);
    Write_Opt_Bool(nullptr, "FLOW", "GRADIENT_FILTER", true);
    Write_Opt_Double(nullptr, "FLOW", "MIN_GRADIENT", 0);
    Write_Opt_Double(nullptr, "FLOW", "MAX_GRADIENT", 90);
    EXPECT_EQ(Network(1).size(), net.size());
    Write_Opt_Double(nullptr, "FLOW", "MIN_GRADIENT", 89.9);
    EXPECT_TRUE(Network(1).empty());
    Write_Opt_Bool(nullptr, "FLOW", "GRADIENT_FILTER", false);
    // A discharge cut-off above every segment's area keeps none.
    Write_Opt_Bool(nullptr, "FLOW", "MIN_DISCHARGE_FILTER", true);
    Write_Opt_Double(nullptr, "FLOW", "MIN_DISCHARGE", 1e9);
    EXPECT_TRUE(Network(1).empty());
}

TEST_F(Drainage_Test, GridsWithoutInteriorAndMissingFiles)
{
    // Two rows: no interior node, so every discharge is 1, no segment and an all-missing grid.
    Use_Surface({{3, 2}, {2, 1}, {1, 0}, {0, -1}});
    EXPECT_TRUE(Network(1).empty());
    const std::string out = tmp.file("thin.vngrd");
    Write_Opt_String(nullptr, "FLOW", "OUTPUT_GRID", out);
    ASSERT_TRUE(Run(818));
    std::unique_ptr<TVN_Grid> g;
    ASSERT_TRUE(Load_Grid_File(out, g));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_LE(g->Node(c, r), -9.99e26);

    // A missing surface grid fails every output; a blank discharge grid name fails 818.
    Write_Opt_String(nullptr, "FLOW", "INPUT_GRID", tmp.file("none.vngrd"));
    for (int op = 0; op < 4; ++op) EXPECT_FALSE(TDrainage().Process(op)) << op;
    Write_Opt_String(nullptr, "FLOW", "OUTPUT_GRID", tmp.file("never.vngrd"));
    EXPECT_FALSE(Run(818));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("never.vngrd")));
    Use_Surface(Tie_Free(6, 6));
    Write_Opt_String(nullptr, "FLOW", "OUTPUT_GRID", "");
    EXPECT_FALSE(Run(818));
    // With the stratigraphy filter on, its grid must load too.
    Write_Opt_String(nullptr, "FLOW", "OUTPUT_GRID", tmp.file("strat_out.vngrd"));
    Write_Opt_Bool(nullptr, "FLOW", "STRAT_FILTER", true);
    Write_Opt_String(nullptr, "FLOW", "STRAT_FILTER_GRID", tmp.file("no_strat.vngrd"));
    EXPECT_FALSE(Run(818));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("strat_out.vngrd")));
}

// The lowest interior node usually drains nowhere, so an isolated auto watershed has no segment;
// a watershed point picked upstream traces its own path.
TEST_F(Drainage_Test, IsolatedWatershed)
{
    TNodes bowl(7, std::vector<double>(7));
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 7; ++r) bowl[c][r] = (c - 3) * (c - 3) + (r - 3) * (r - 3) + 0.01 * c + 0.001 * r;
    Use_Surface(bowl);
    Write_Opt_Bool(nullptr, "FLOW", "ISOLATE_WATERSHED", true);
    Write_Opt_Bool(nullptr, "FLOW", "AUTOSHED", true);
    EXPECT_TRUE(Network(1).empty());
    Write_Opt_Bool(nullptr, "FLOW", "AUTOSHED", false);
    Write_Opt_Double(nullptr, "FLOW", "WATERSHED_X", 100 + 10 * 5);
    Write_Opt_Double(nullptr, "FLOW", "WATERSHED_Y", 200 + 5 * 5);
    const std::vector<TSegment> path = Network(1);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front().X1, 5);
    EXPECT_EQ(path.front().Y1, 5);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(path[i].X1, path[i - 1].X2);
        EXPECT_EQ(path[i].Y1, path[i - 1].Y2);
    }
}

TEST_F(Drainage_Test, LedgerRowsPerSegment)
{
    Use_Surface(Tie_Free(11, 9));
    const std::vector<TSegment> net = Network(1);
    TSuperGrid sheet;
    Seed_Random_Generator(1);
    TDrainage d;
    d.Ledger = &sheet;
    ASSERT_TRUE(d.Process(2));
    const char* titles[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "Azimuth", "Gradient", "Area"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sheet.Column_Name(2 + i), titles[i]);
    EXPECT_EQ(sheet.RowCount(), int(net.size()) + 100);
    EXPECT_TRUE(sheet.Modified());
    const int first = sheet.FixedRows();
    const TSegment& s = net.front();
    EXPECT_EQ(sheet.Cells(2, first), Float_To_Text(d.Node_X(s.X1), 2));
    EXPECT_EQ(sheet.Cells(6, first), Float_To_Text(d.Node_Y(s.Y2), 2));
    EXPECT_EQ(sheet.Cells(10, first), Float_To_Text(s.Discharge, 1));
    EXPECT_EQ(sheet.Cells(2, first + int(net.size()) - 1), Float_To_Text(d.Node_X(net.back().X1), 2));
    EXPECT_TRUE(sheet.Cells(2, first + int(net.size())).empty());
    // Segments run downhill: the gradient is positive unless its sign is kept.
    EXPECT_EQ(sheet.Cells(9, first).find('-'), std::string::npos);
    Write_Opt_Bool(nullptr, "FLOW", "NEGATIVE_GRADIENTS", true);
    TSuperGrid signed_sheet;
    Seed_Random_Generator(1);
    TDrainage e;
    e.Ledger = &signed_sheet;
    ASSERT_TRUE(e.Process(2));
    EXPECT_EQ(signed_sheet.Cells(9, first).rfind('-', 0), 0u) << signed_sheet.Cells(9, first);
}

// 262 through the executor: the ledger it prepares is filled and saved as a datasheet file that
// xmllint accepts and that reloads with one row per segment, in the network's order.
TEST_F(Drainage_Test, LedgerThroughTheExecutorIsSaved)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Use_Surface(Tie_Free(11, 9));
    const std::vector<TSegment> net = Network(1);
    ASSERT_FALSE(net.empty());
    const std::string file = tmp.file("segments.VnDat");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT_SAVE", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT_AUTOMATIC", false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT_DISPLAY", false);
    Write_Opt_String(nullptr, Command_Name_Of(262, true), "OUTPUT_VNDAT_FILE", file);
    Seed_Random_Generator(1);
    ASSERT_TRUE(Run(262)) << ::testing::PrintToString(log.Lines);
    const TProgramResult lint = RunProgram("xmllint", {"--noout", file});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    TSuperGrid back;
    ASSERT_TRUE(back.XML_Load(file));
    EXPECT_EQ(back.Column_Name(2), "X1");
    EXPECT_EQ(back.Column_Name(10), "Area");
    TDrainage d;
    ASSERT_TRUE(d.Load_Surface_Grid());
    const int first = back.FixedRows();
    for (std::size_t k = 0; k < net.size(); ++k) {
        const int row = first + int(k);
        EXPECT_EQ(back.Cells(2, row), Float_To_Text(d.Node_X(net[k].X1), 2)) << k;
        EXPECT_EQ(back.Cells(5, row), Float_To_Text(d.Node_X(net[k].X2), 2)) << k;
        EXPECT_EQ(back.Cells(6, row), Float_To_Text(d.Node_Y(net[k].Y2), 2)) << k;
        EXPECT_EQ(back.Cells(10, row), Float_To_Text(net[k].Discharge, 1)) << k;
    }
    EXPECT_TRUE(back.Cells(2, first + int(net.size())).empty());
}

// 290 saves a map that reloads with one line per segment, widths scaled by discharge between
// the minimum and maximum; 291 saves a scene that passes xmllint with one tube per segment.
TEST_F(Drainage_Test, MapAndSceneThroughTheExecutor)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Use_Surface(Tie_Free(11, 9));
    const std::vector<TSegment> net = Network(1);
    ASSERT_FALSE(net.empty());
    Write_Opt_Int(nullptr, "FLOW", "MIN_THICKNESS", 1);
    Write_Opt_Int(nullptr, "FLOW", "MAX_THICKNESS", 9);
    Write_Opt_Double(nullptr, "FLOW", "TUBE_MIN_RADIUS", 0.5);
    Write_Opt_Double(nullptr, "FLOW", "TUBE_MAX_RADIUS", 2);

    const std::string map = tmp.file("drainage.Vn2D");
    Save_2D_To(290, map);
    ASSERT_TRUE(Run(290)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(map));
    int lines = 0;
    for (int i = 0; i < back.Count(); ++i)
        if (auto* l = dynamic_cast<TZbLine*>(back.Items(i))) {
            ++lines;
            EXPECT_GE(l->LineStyle().Width, 1);
            EXPECT_LE(l->LineStyle().Width, 9);
        }
    EXPECT_EQ(lines, int(net.size()));

    const std::string scene = tmp.file("drainage.Vn3D");
    Save_3D_To(291, scene);
    ASSERT_TRUE(Run(291)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(scene.c_str()));
    const pugi::xpath_node_set tubes = doc.select_nodes("//GROUP[@Name='Drainage']//CYLINDER");
    EXPECT_EQ(tubes.size(), net.size());
    for (const pugi::xpath_node& t : tubes) {
        const double radius = t.node().child("RADIUS").text().as_double();
        EXPECT_GE(radius, 0.5);
        EXPECT_LE(radius, 2.0);
    }
}

// The stratigraphy filter keeps segments whose both ends lie in the named unit (any case), the
// grid's G values matched to the unit's within 1e-7; a unit not in the type table fails.
class Drainage_Strat : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO StratType (StratTypeId, Name, GValue, ShowInLegend) VALUES (1, 'Upper', 1, 1), "
            "(2, 'Lower', 2, 1)");
        Open();
        old = dmf;
        dmf = dm.get();
    }
    void TearDown() override
    {
        dmf = old;
        DmfFixture::TearDown();
    }
    std::string Save(const TNodes& z, const std::string& name)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, int(z.size()), 200, 5, int(z[0].size()));
        for (std::size_t c = 0; c < z.size(); ++c)
            for (std::size_t r = 0; r < z[c].size(); ++r) g.Save_Node(int(c), int(r), z[c][r]);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    Tdmf* old = nullptr;
};

TEST_F(Drainage_Strat, SegmentsStayInTheUnit)
{
    const int nx = 11, ny = 9;
    TNodes strat(nx, std::vector<double>(ny, 2.0));
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < ny; ++r) strat[c][r] = 1 + 5e-8;
    Write_Opt_String(nullptr, "FLOW", "INPUT_GRID", Save(Tie_Free(nx, ny), "surface.vngrd"));
    Write_Opt_String(nullptr, "FLOW", "STRAT_FILTER_GRID", Save(strat, "strat.vngrd"));
    Write_Opt_Bool(nullptr, "FLOW", "STRAT_FILTER", true);
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    Write_Opt_String(nullptr, "FLOW", "STRAT_FILTER_UNIT", "uPPER");
    TDrainage kept;
    ASSERT_TRUE(kept.Process(99));
    kept.Create_Net();
    ASSERT_FALSE(kept.Segments().empty());
    for (const TSegment& s : kept.Segments()) {
        EXPECT_LT(s.X1, 6);
        EXPECT_LT(s.X2, 6);
    }
    Write_Opt_Bool(nullptr, "FLOW", "STRAT_FILTER", false);
    TDrainage all;
    ASSERT_TRUE(all.Process(99));
    all.Create_Net();
    EXPECT_GT(all.Segments().size(), kept.Segments().size());

    Write_Opt_Bool(nullptr, "FLOW", "STRAT_FILTER", true);
    Write_Opt_String(nullptr, "FLOW", "STRAT_FILTER_UNIT", "Nowhere");
    EXPECT_FALSE(TDrainage().Process(99));
}

}  // namespace
