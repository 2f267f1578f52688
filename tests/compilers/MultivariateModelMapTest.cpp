// The multivariate maps fed by grids (972), by solids reduced to column sums (1009) and by the
// lithology model's type counts (443): which elements take part, the symbol radius and lattice,
// the column sums between the surfaces, the type counts with their labels, the 199-type limit,
// the refusals that draw nothing, and each row run through the executor.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Grid_MultiMap.h"
#include "compilers/solid/Lith_MultiMap.h"
#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_MultiMap.h"

#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/compilers/Solid_Project_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double N = -1e27;

struct TWedge {
    std::int64_t Layer;
    double X, Y, Radius, Span;
    TColor Fill;
};

std::vector<TWedge> Wedges(const TRecording_Object_Factory& f)
{
    std::vector<TWedge> out;
    for (const std::string& call : f.Calls_Named({"Save_Wedge"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        out.push_back({std::stoll(a[0]), std::stod(a[1]), std::stod(a[2]), std::stod(a[4]),
                       std::stod(a[6]) - std::stod(a[5]), static_cast<TColor>(std::stoul(a[8]))});
    }
    return out;
}

std::vector<std::string> Texts(const TRecording_Object_Factory& f)
{
    std::vector<std::string> out;
    for (const std::string& call : f.Calls_Named({"Save_Text"}))
        out.push_back(TRecording_Object_Factory::Arguments(call).at(10));
    return out;
}

// The first symbol's shares, from its wedges' spans.
std::vector<double> First_Shares(const std::vector<TWedge>& w, std::size_t n)
{
    std::vector<double> s;
    for (std::size_t i = 0; i < n && i < w.size(); ++i) s.push_back(w[i].Span / 360);
    return s;
}

void Expect_Shares(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

Pattern_Rec Fill(TColor Background)
{
    Pattern_Rec p = Default_Pattern;
    p.Background = Background;
    return p;
}

void Save_Grid(const std::string& File, int Nx, int Ny, double Spacing, const std::function<double(int, int)>& Z)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(1000, Spacing, Nx, 2000, Spacing, Ny);
    for (int x = 0; x < Nx; ++x)
        for (int y = 0; y < Ny; ++y) g.Save_Node(x, y, Z(x, y));
    ASSERT_TRUE(g.Save(File, false)) << File;
}

// A solid at (1000, 2000, 0) with every column holding Column (bottom up).
void Save_Solid(const std::string& File, int Nx, int Ny, double Spacing, double Z_Spacing,
                const std::vector<double>& Column, double Y_Spacing = -1)
{
    TSolid s;
    s.X_Min = 1000, s.Y_Min = 2000, s.Z_Min = 0;
    s.X_Spacing = Spacing, s.Y_Spacing = Y_Spacing < 0 ? Spacing : Y_Spacing, s.Z_Spacing = Z_Spacing;
    s.X_Nodes = Nx, s.Y_Nodes = Ny, s.Z_Nodes = static_cast<int>(Column.size());
    s.X_Max = s.X_Global(Nx - 1), s.Y_Max = s.Y_Global(Ny - 1), s.Z_Max = s.Z_Global(s.Z_Nodes - 1);
    s.Initialize(Null_Voxel);
    for (int x = 0; x < Nx; ++x)
        for (int y = 0; y < Ny; ++y)
            for (int k = 0; k < s.Z_Nodes; ++k) s.Save_Node(x, y, k, static_cast<float>(Column[static_cast<std::size_t>(k)]));
    ASSERT_TRUE(s.Save_Model(File)) << File;
}

// The map extras stand aside; the run saves its map to File without showing it.
TOutput_Services Map_Outputs()
{
    TOutput_Services outputs;
    outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
    return outputs;
}

void Save_Map_Only(int Command, const std::string& File)
{
    const std::string root = Command_Name_Of(Command, true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", File);
}

// The saved map's filled polygons (a wedge is one), read back.
int Saved_Polygons(const std::string& File)
{
    Zb2D_Object back(zbMap);
    if (!back.LoadFromFile(File)) return -1;
    int n = 0;
    for (int i = 0; i < back.Count(); ++i) n += back.Items(i)->ClassName() == "TZbPolyfill";
    return n;
}

// One way a run is refused: how to bring it about, and the line it must log (empty: any).
struct TRefusal {
    const char* what;
    std::function<void()> arrange;
    const char* message;
};

// Each refusal, arranged on a fresh set-up, fails the drawing with its message and no symbol.
void Expect_Refusals(const std::vector<TRefusal>& Cases, const std::function<void()>& Reset,
                     const std::function<bool()>& Draw, std::vector<std::string>& Log)
{
    for (const TRefusal& c : Cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.arrange();
        Log.clear();
        TRecording_Object_Factory f;
        EXPECT_FALSE(Draw());
        EXPECT_TRUE(f.Calls_Named({"Save_Wedge"}).empty());
        if (*c.message) EXPECT_NE(std::find(Log.begin(), Log.end(), c.message), Log.end()) << ::testing::PrintToString(Log);
    }
}

// ---- 972

class Grid_Multimap_Command : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands, Map_Outputs(), "[PROJECT]\nHARDWIRE_DIMENSIONS=1\n");
        Write_Opt_Int(nullptr, S, "DIAGRAM_RADII", 2);
        Standard_Grids();
    }
    // Grid n holds n everywhere, so every neighbourhood's shares follow the grid numbers.
    void Standard_Grids()
    {
        for (int n = 1; n <= 6; ++n) {
            Save_Grid(File(n), 5, 5, 10, [n](int, int) { return n; });
            Write_Opt_String(nullptr, S, "FILE_" + std::to_string(n) + "_NAME", File(n));
            Write_Opt_String(nullptr, S, "TITLE_" + std::to_string(n), "G" + std::to_string(n));
            Write_Opt_Pattern(nullptr, S, "PATTERN_" + std::to_string(n), Fill(static_cast<TColor>(n)));
            if (n > 2) Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_" + std::to_string(n), false);
        }
    }
    std::string File(int n) const { return tmp.file("g" + std::to_string(n) + ".VnGrd"); }
    bool Draw()
    {
        TGrid_MultiMap_Compiler c(972);
        c.Zb2D = &map;
        return c.Process();
    }
    const std::string S = "GRID_MULTIMAP";
    Zb2D_Object map{zbMap};
};

}  // namespace

// Grids 1 and 2 always take part; 3 to 6 by their switches, in order, each with its title as
// layer and its pattern as fill.
TEST_F(Grid_Multimap_Command, ElementsFollowTheIncludeSwitches)
{
    struct TCase {
        std::vector<int> included;  // of 3 .. 6
        std::vector<int> grids;
    };
    const TCase cases[] = {{{}, {1, 2}}, {{4}, {1, 2, 4}}, {{3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}};
    for (const TCase& c : cases) {
        for (int n = 3; n <= 6; ++n) Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_" + std::to_string(n), false);
        for (int n : c.included) Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_" + std::to_string(n), true);
        SCOPED_TRACE(c.grids.size());
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw()) << ::testing::PrintToString(log.Lines);
        const std::vector<TWedge> w = Wedges(f);
        ASSERT_EQ(w.size(), 9 * c.grids.size());  // a 3 x 3 lattice on 5 x 5 nodes
        double total = 0;
        for (int n : c.grids) total += n;
        std::vector<double> shares;
        for (int n : c.grids) shares.push_back(n / total);
        Expect_Shares(First_Shares(w, c.grids.size()), shares);
        for (std::size_t i = 0; i < c.grids.size(); ++i) {
            EXPECT_EQ(w[i].Layer, map.LayerNumber("G" + std::to_string(c.grids[i]))) << i;
            EXPECT_EQ(w[i].Fill, static_cast<TColor>(c.grids[i])) << i;
        }
    }
}

// DIAGRAM_RADII 4 on an X spacing of 10: symbols of radius 20 on every fourth node, the first
// on the first node; the project's block goes into the map.
TEST_F(Grid_Multimap_Command, RadiusAndLatticeFollowTheStep)
{
    Write_Opt_Int(nullptr, S, "DIAGRAM_RADII", 4);
    Save_Grid(File(1), 9, 6, 10, [](int, int) { return 1; });
    Save_Grid(File(2), 9, 6, 10, [](int, int) { return 3; });
    Project->X.Min = 1, Project->X.Max = 2, Project->Y.Min = 3, Project->Y.Max = 4;
    Project->Z.Min = -250, Project->Z.Max = 75;
    TRecording_Object_Factory f;
    ASSERT_TRUE(Draw()) << ::testing::PrintToString(log.Lines);
    const std::vector<TWedge> w = Wedges(f);
    ASSERT_EQ(w.size(), 12u);
    std::set<std::pair<double, double>> centres;
    for (const TWedge& e : w) {
        EXPECT_DOUBLE_EQ(e.Radius, 20);
        centres.insert({e.X, e.Y});
    }
    const std::set<std::pair<double, double>> want = {{1000, 2000}, {1000, 2040}, {1040, 2000},
                                                      {1040, 2040}, {1080, 2000}, {1080, 2040}};
    EXPECT_EQ(centres, want);
    const TProjectDimensions& d = map.Header().ProjectDimensions;
    EXPECT_TRUE(map.Header().Imbedded_Dimensions);
    EXPECT_DOUBLE_EQ(d.Z_Min, -250);
    EXPECT_DOUBLE_EQ(d.Z_Max, 75);
    EXPECT_DOUBLE_EQ(d.X_Max, 2);
}

// Unequal dimensions, a missing grid and a first grid whose spacing is not above 0 end before
// anything is drawn.
TEST_F(Grid_Multimap_Command, RefusalsDrawNothing)
{
    const std::vector<TRefusal> cases = {
        {"unequal", [&] { Save_Grid(File(2), 5, 4, 10, [](int, int) { return 1; }); }, ""},
        {"missing included", [&] {
             Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_3", true);
             Write_Opt_String(nullptr, S, "FILE_3_NAME", tmp.file("none.VnGrd"));
         }, ""},
        {"flat spacing", [&] {
             for (int n : {1, 2}) Save_Grid(File(n), 5, 5, 0, [](int, int) { return 1; });
         }, "Error: Grid multimap spacing must be greater than zero."},
    };
    Expect_Refusals(cases, [&] { Standard_Grids(); }, [&] { return Draw(); }, log.Lines);
}

TEST_F(Grid_Multimap_Command, TheRowDrawsThroughTheExecutor)
{
    const std::string file = tmp.file("map972.Vn2D");
    Save_Map_Only(972, file);
    ASSERT_TRUE(Run(972)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Saved_Polygons(file), 18);
}

// ---- 1009

namespace {

// Solids on 3 x 2 columns 10 apart, layers at z = 0, 1, 2, 3. Solid 1's columns hold 1, 2, null,
// 4 (7 in all), solid 2's 1 each (4), solid 4's 2 each (8).
class Solid_Multimap_Command : public Solid_Project_Env {
protected:
    void SetUp() override
    {
        Solid_Project_Env::SetUp();
        Open_Solid_Project();
        Register_Output_Services(Map_Outputs());
        Write_Opt_Int(nullptr, S, "DIAGRAM_RADII", 2);
        Standard_Solids();
    }
    void Standard_Solids()
    {
        const std::vector<double> columns[] = {{1, 2, N, 4}, {1, 1, 1, 1}, {9, 9, 9, 9}, {2, 2, 2, 2}};
        for (int n = 1; n <= 4; ++n) {
            Save_Solid(File(n), 3, 2, 10, 1, columns[n - 1]);
            Write_Opt_String(nullptr, S, "FILE_" + std::to_string(n) + "_NAME", File(n));
            Write_Opt_String(nullptr, S, "TITLE_" + std::to_string(n), "S" + std::to_string(n));
            if (n > 2) Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_" + std::to_string(n), false);
        }
        Write_Opt_Bool(nullptr, S, "USE_UPPER_GRID", false);
        Write_Opt_Bool(nullptr, S, "USE_LOWER_GRID", false);
    }
    std::string File(int n) const { return tmp.file("s" + std::to_string(n) + ".VnMod"); }
    std::string Surface(double z) const
    {
        const std::string file = tmp.file("surface" + std::to_string(static_cast<int>(z * 10 + 100)) + ".VnGrd");
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(1000, 10, 3, 2000, 10, 2);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) g.Save_Node(x, y, z);
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    bool Draw()
    {
        TSolid_MultiMap_Compiler c(1009);
        c.Zb2D = &map;
        return c.Process();
    }
    const std::string S = "SOLID_MULTIMAP";
    Zb2D_Object map{zbMap};
};

}  // namespace

// A column's sum counts the non-null voxels at or below the upper node and at or above the
// lower one; a null upper node admits none, a null lower node every one. Only column (1, 0)
// carries the surface node under test.
TEST_F(Solid_Multimap_Command, ColumnSumsBetweenTheSurfaces)
{
    struct TCase {
        const char* what;
        bool upper, lower;
        double top, base, sum;
    };
    const TCase cases[] = {
        {"no surfaces", false, false, 0, 0, 7},
        {"top on a voxel centre", true, false, 1, 0, 3},
        {"top between centres", true, false, 0.5, 0, 1},
        {"top below every centre", true, false, -0.5, 0, 0},
        {"null top", true, false, N, 0, 0},
        {"base on a centre, null voxel inside", false, true, 0, 2, 4},
        {"null base", false, true, 0, N, 7},
        {"both", true, true, 2, 1, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TSolid_MultiMap_Compiler m(1009);
        auto surface = [](double z) {
            auto g = std::make_unique<TVN_Grid>();
            g->Set_Dimensions_And_Allocate_Grid_Memory(1000, 10, 3, 2000, 10, 2);
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 2; ++y) g->Save_Node(x, y, 100);
            g->Save_Node(1, 0, z);
            return g;
        };
        if (c.upper) m.Upper_Grid = surface(c.top);
        if (c.lower) m.Lower_Grid = surface(c.base);
        std::unique_ptr<TVN_Grid> grid;
        ASSERT_TRUE(m.Solid_Column_Sum_Grid(File(1), grid));
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->X_Nodes, 3);
        EXPECT_EQ(grid->Y_Nodes, 2);
        EXPECT_DOUBLE_EQ(grid->X_Global(2), 1020);
        EXPECT_DOUBLE_EQ(grid->Node(1, 0), c.sum);
        // The other columns' surface node (100) lies above everything.
        EXPECT_DOUBLE_EQ(grid->Node(0, 1), c.lower ? 0 : 7);
    }
}

// The map's shares are the elements' column sums: solids 1 and 2, solid 4 when only its switch
// is on, and the sums cut by an upper or a lower surface given by the options. DIAGRAM_RADII 2
// on an X spacing of 10: radius 10, symbols at columns 0 and 2 of the first row.
TEST_F(Solid_Multimap_Command, SharesOfTheColumnSums)
{
    struct TCase {
        const char* what;
        bool include4;
        double top, base;  // N: not used
        std::vector<double> shares;
    };
    const TCase cases[] = {
        {"two solids", false, N, N, {7.0 / 11, 4.0 / 11}},
        {"solid 4 without solid 3", true, N, N, {7.0 / 19, 4.0 / 19, 8.0 / 19}},
        {"upper surface at 1", false, 1, N, {3.0 / 5, 2.0 / 5}},
        {"lower surface at 2", false, N, 2, {4.0 / 6, 2.0 / 6}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_4", c.include4);
        Write_Opt_Bool(nullptr, S, "USE_UPPER_GRID", c.top != N);
        Write_Opt_Bool(nullptr, S, "USE_LOWER_GRID", c.base != N);
        if (c.top != N) Write_Opt_String(nullptr, S, "UPPER_GRID_NAME", Surface(c.top));
        if (c.base != N) Write_Opt_String(nullptr, S, "LOWER_GRID_NAME", Surface(c.base));
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw()) << ::testing::PrintToString(log.Lines);
        const std::vector<TWedge> w = Wedges(f);
        ASSERT_EQ(w.size(), 2 * c.shares.size());
        Expect_Shares(First_Shares(w, c.shares.size()), c.shares);
        EXPECT_DOUBLE_EQ(w[0].Radius, 10);
        EXPECT_DOUBLE_EQ(w[0].X, 1000);
        EXPECT_DOUBLE_EQ(w.back().X, 1020);
        EXPECT_EQ(w.back().Layer, map.LayerNumber(c.include4 ? "S4" : "S2"));
    }
}

// A solid off solid 1's lattice, a missing surface or solid, and a solid 1 whose X spacing is
// not above 0 end before anything is drawn.
TEST_F(Solid_Multimap_Command, RefusalsDrawNothing)
{
    const std::vector<TRefusal> cases = {
        {"other lattice", [&] { Save_Solid(File(2), 3, 3, 10, 1, {1, 1, 1, 1}); }, ""},
        {"missing upper grid", [&] {
             Write_Opt_Bool(nullptr, S, "USE_UPPER_GRID", true);
             Write_Opt_String(nullptr, S, "UPPER_GRID_NAME", tmp.file("none.VnGrd"));
         }, ""},
        {"missing included solid", [&] {
             Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_3", true);
             Write_Opt_String(nullptr, S, "FILE_3_NAME", tmp.file("none.VnMod"));
         }, ""},
        {"flat X spacing", [&] {
             for (int n : {1, 2}) Save_Solid(File(n), 3, 2, 0, 1, {1, 1, 1, 1}, 10);
         }, "Error: Solid multimap X-spacing must be greater than zero."},
    };
    Expect_Refusals(cases, [&] { Standard_Solids(); }, [&] { return Draw(); }, log.Lines);
}

TEST_F(Solid_Multimap_Command, TheRowDrawsThroughTheExecutor)
{
    const std::string file = tmp.file("map1009.Vn2D");
    Save_Map_Only(1009, file);
    ASSERT_TRUE(Run(1009)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Saved_Polygons(file), 4);
}

// ---- 443

namespace {

// Types by Name: Clay (G 2, red), Sand (G 1), Silt (G 3). The model: 5 x 3 columns 10 and 20
// apart, layers 2 apart; every column holds Clay, Clay, Sand, null.
class Lith_Multimap_Command : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, Background) VALUES "
            "('Sand', 1, 65280), ('Clay', 2, 255), ('Silt', 3, 16711680)");
        Open_Executor(Solid_Commands::Register_Commands, Map_Outputs());
        Write_Opt_Int(nullptr, S, "DIAGRAM_RADII", 2);
        Write_Opt_Bool(nullptr, "LITHOMOD", "CREATE_NEW_SOLID", false);
        Model({2, 2, 1, N});
    }
    void Model(const std::vector<double>& Column, int Nx = 5, double Y_Spacing = 20)
    {
        const std::string file = folder + "Lith.VnMod";
        Save_Solid(file, Nx, 3, 10, 2, Column, Y_Spacing);
        Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", file);
    }
    bool Draw()
    {
        TLith_MultiMap_Compiler c(443);
        c.Zb2D = &map;
        return c.Process(nullptr);
    }
    const std::string S = "LITH_MULTIMAP";
    Zb2D_Object map{zbMap};
};

}  // namespace

// Each type's share is its voxel count in the node's column, with thickness (Z spacing per
// voxel) and volume (10 x 20 x 2 per voxel) on the labels. A value within 0.0001 of two types
// counts for both; G_FILTER keeps only values in its range, and a range that admits nothing
// leaves all shares 0.
TEST_F(Lith_Multimap_Command, TypeCountsOfTheNodeColumn)
{
    Write_Opt_Bool(nullptr, S, "LABEL_WEDGES", true);
    Write_Opt_Bool(nullptr, S, "INCLUDE_THICKNESS", true);
    Write_Opt_Bool(nullptr, S, "INCLUDE_VOLUME", true);
    Write_Opt_Bool(nullptr, S, "INCLUDE_ID", false);
    Write_Opt_Int(nullptr, S, "THICKNESS_DECIMALS", 0);
    Write_Opt_Double(nullptr, S, "FONT_SIZE", 0.1);
    Write_Opt_Double(nullptr, S, "MULTIPLIER", 1);
    struct TCase {
        const char* what;
        bool loam;  // a type at G 2.00005
        bool filter;
        double g_min, g_max;
        std::vector<std::string> types;
        std::vector<double> shares;
        std::vector<std::string> labels;  // of the first symbol
    };
    const TCase cases[] = {
        {"plain", false, false, 0, 0, {"Clay", "Sand", "Silt"}, {2.0 / 3, 1.0 / 3, 0}, {"4", "800", "2", "400"}},
        {"near two types", true, false, 0, 0, {"Clay", "Loam", "Sand", "Silt"}, {0.4, 0.4, 0.2, 0},
         {"4", "800", "4", "800", "2", "400"}},
        {"G filter", false, true, 1.5, 3, {"Clay", "Sand", "Silt"}, {1, 0, 0}, {"4", "800"}},
        {"G filter admitting nothing", false, true, 3, 1.5, {"Clay", "Sand", "Silt"}, {0, 0, 0}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM LithType WHERE Name = 'Loam'");
        if (c.loam) Sql("INSERT INTO LithType (Name, GValue) VALUES ('Loam', 2.00005)");
        Write_Opt_Bool(nullptr, S, "G_FILTER", c.filter);
        Write_Opt_Double(nullptr, S, "G_MIN", c.g_min);
        Write_Opt_Double(nullptr, S, "G_MAX", c.g_max);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw()) << Logged();
        const std::vector<TWedge> w = Wedges(f);
        ASSERT_EQ(w.size(), 6 * c.types.size());  // 3 x 2 diagram nodes
        Expect_Shares(First_Shares(w, c.types.size()), c.shares);
        for (std::size_t i = 0; i < c.types.size(); ++i) EXPECT_EQ(w[i].Layer, map.LayerNumber(c.types[i])) << i;
        EXPECT_EQ(w[0].Fill, TColor(255));
        std::vector<std::string> labels = Texts(f);
        labels.resize(std::min(labels.size(), c.labels.size()));
        std::vector<std::string> want;
        for (const std::string& l : c.labels) want.push_back("\"" + l + "\"");
        EXPECT_EQ(labels, want);
    }
}

// DIAGRAM_RADII 2 on an X spacing of 10: radius 10, diagrams on columns 0, 2, 4 and rows 0, 2;
// a sixth column is not on the sequence and gets none.
TEST_F(Lith_Multimap_Command, DiagramNodesAndRadius)
{
    for (int nx : {5, 6}) {
        SCOPED_TRACE(nx);
        Model({2, 2, 1, N}, nx);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw()) << Logged();
        std::set<std::pair<double, double>> centres;
        for (const TWedge& e : Wedges(f)) {
            EXPECT_DOUBLE_EQ(e.Radius, 10);
            centres.insert({e.X, e.Y});
        }
        const std::set<std::pair<double, double>> want = {{1000, 2000}, {1020, 2000}, {1040, 2000},
                                                          {1000, 2040}, {1020, 2040}, {1040, 2040}};
        EXPECT_EQ(centres, want);
    }
}

// 199 types all become elements; a 200th ends the command with the error and draws nothing.
TEST_F(Lith_Multimap_Command, AtMost199Types)
{
    auto types = [&](int count) {
        std::string sql = "DELETE FROM LithType; INSERT INTO LithType (Name, GValue) VALUES ";
        for (int i = 1; i <= count; ++i)
            sql += std::string(i > 1 ? ", " : "") + "('T" + std::to_string(1000 + i) + "', " + std::to_string(i) + ")";
        Sql(sql);
    };
    struct TCase {
        int types;
        bool ok;
        std::size_t wedges;
    };
    for (const TCase& c : {TCase{199, true, 6 * 199}, TCase{200, false, 0}}) {
        SCOPED_TRACE(c.types);
        types(c.types);
        log.Lines.clear();
        TRecording_Object_Factory f;
        EXPECT_EQ(Draw(), c.ok) << Logged();
        EXPECT_EQ(Wedges(f).size(), c.wedges);
        EXPECT_EQ(Logged().find("Error: Maximum multivariate elements (199) exceeded.") != std::string::npos, !c.ok)
            << Logged();
    }
}

// Without a model, with a model spacing not above 0 or with a step below 1, nothing is drawn.
TEST_F(Lith_Multimap_Command, RefusalsDrawNothing)
{
    const std::vector<TRefusal> cases = {
        {"no model", [&] { Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", folder + "none.VnMod"); }, ""},
        {"flat Y spacing", [&] { Model({2, 2, 1, N}, 5, 0); },
         "Error: Lithology multimap solid spacing must be greater than zero."},
        {"step below 1", [&] { Write_Opt_Int(nullptr, S, "DIAGRAM_RADII", 0); },
         "Error: DIAGRAM_RADII must be at least 1 (it is 0)."},
    };
    const auto reset = [&] {
        Model({2, 2, 1, N});
        Write_Opt_Int(nullptr, S, "DIAGRAM_RADII", 2);
    };
    Expect_Refusals(cases, reset, [&] { return Draw(); }, log.Lines);
}

TEST_F(Lith_Multimap_Command, TheRowDrawsThroughTheExecutor)
{
    const std::string file = tmp.file("map443.Vn2D");
    Save_Map_Only(443, file);
    ASSERT_TRUE(Run(443)) << Logged();
    // Clay and Sand on six diagrams; Silt's empty wedges hold no area.
    EXPECT_EQ(Saved_Polygons(file), 12);
}
