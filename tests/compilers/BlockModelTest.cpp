// The block-model rows through the executor: slices out of a solid and back in for every
// orientation, the ASCII solid import's header and line rules, the nearest-neighbour fill's
// probe order, rounding with its refusal of a bad interval, and the slice pick by coordinate.

#include "compilers/solid/Block_Model_Tools.h"
#include "compilers/solid/Pick_Slice.h"
#include "compilers/solid/Solid_Commands.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float N = -1e27f;

class Block_Model : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
    }
    // 4 x 3 x 5 voxels, every value distinct, a few nulls.
    static void Fill_Distinct(TSolid& s)
    {
        s.X_Min = 100, s.X_Spacing = 10, s.X_Nodes = 4, s.X_Max = 130;
        s.Y_Min = 200, s.Y_Spacing = 5, s.Y_Nodes = 3, s.Y_Max = 210;
        s.Z_Min = 0, s.Z_Spacing = 2, s.Z_Nodes = 5, s.Z_Max = 8;
        s.Initialize(0);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 5; ++z) s.Save_Node(x, y, z, (x * 3 + y) * 5 + z + 0.1f * x + 0.01f * z);
        s.Save_Node(1, 2, 3, N);
        s.Save_Node(3, 0, 1, N);
    }
    std::string Write(const std::string& Name, const std::string& Text)
    {
        const std::string f = tmp.file(Name);
        std::ofstream(f, std::ios::binary) << Text;
        return f;
    }
    static bool Same_Voxels(const TSolid& a, const TSolid& b)
    {
        if (a.X_Nodes != b.X_Nodes || a.Y_Nodes != b.Y_Nodes || a.Z_Nodes != b.Z_Nodes) return false;
        for (int x = 0; x < a.X_Nodes; ++x)
            for (int y = 0; y < a.Y_Nodes; ++y)
                for (int z = 0; z < a.Z_Nodes; ++z) {
                    const float p = a.Model[x][y][z], q = b.Model[x][y][z];
                    if (std::memcmp(&p, &q, sizeof p) != 0) return false;
                }
        return true;
    }
};

std::string File_Bytes(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(Block_Model, SliceOutAndBackInLeavesTheSolidAsItWas)
{
    TSolid original;
    Fill_Distinct(original);
    const std::string solid = tmp.file("in.VnMod");
    ASSERT_TRUE(original.Save_Model(solid));
    struct TCase {
        int code;
        double coordinate;  // picks slice 1 of the orientation's axis
        int columns, rows;
        std::array<int, 3> voxel_of_node_0_0;
    };
    const TCase cases[] = {
        {0, 2, 4, 3, {0, 0, 1}}, {1, 205, 4, 5, {0, 1, 0}}, {2, 205, 4, 5, {3, 1, 0}},
        {3, 110, 3, 5, {1, 0, 0}}, {4, 110, 3, 5, {1, 2, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("orientation " + std::to_string(c.code));
        const std::string grid = tmp.file("slice.VnGrd"), out = tmp.file("out.VnMod");
        std::filesystem::remove(out);
        Write_Opt_Int(nullptr, "SLICE", "ORIENTATION", c.code);
        Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", c.coordinate);
        Write_Opt_String(nullptr, "EXTRACT_GRID_FROM_SOLID", "INPUT_SOLID", solid);
        Write_Opt_String(nullptr, "EXTRACT_GRID_FROM_SOLID", "OUTPUT_GRID", grid);
        ASSERT_TRUE(Run(292));
        TVN_Grid g;
        ASSERT_TRUE(g.Load(grid, "", false));
        EXPECT_EQ(g.X_Nodes, c.columns);
        EXPECT_EQ(g.Y_Nodes, c.rows);
        const auto& v = c.voxel_of_node_0_0;
        EXPECT_EQ(g.Node(0, 0), original.Node(v[0], v[1], v[2]));

        // The slice is blanked in the solid it goes back into, so only the insert restores it.
        TSolid holed;
        Fill_Distinct(holed);
        for (int i = 0; i < c.columns; ++i)
            for (int j = 0; j < c.rows; ++j) {
                const int x = c.code == 0 || c.code == 1 ? i : c.code == 2 ? 3 - i : 1;
                const int y = c.code == 0 ? j : c.code <= 2 ? 1 : c.code == 3 ? i : 2 - i;
                const int z = c.code == 0 ? 1 : j;
                holed.Save_Node(x, y, z, 777);
            }
        const std::string holed_file = tmp.file("holed.VnMod");
        ASSERT_TRUE(holed.Save_Model(holed_file));
        Write_Opt_String(nullptr, "INSERT_GRID_INTO_SOLID", "INPUT_GRID", grid);
        Write_Opt_String(nullptr, "INSERT_GRID_INTO_SOLID", "INPUT_SOLID", holed_file);
        Write_Opt_String(nullptr, "INSERT_GRID_INTO_SOLID", "OUTPUT_SOLID", out);
        ASSERT_TRUE(Run(272));
        TSolid back;
        std::string name = out;
        ASSERT_TRUE(back.Load_Model(name, true));
        EXPECT_TRUE(Same_Voxels(original, back));
    }
}

TEST_F(Block_Model, GridOfOtherNodeCountsIsRefused)
{
    TSolid s;
    Fill_Distinct(s);
    const std::string solid = tmp.file("in.VnMod"), grid = tmp.file("g.VnGrd"), out = tmp.file("out.VnMod");
    ASSERT_TRUE(s.Save_Model(solid));
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 4, 0, 1, 5);  // fits orientations 1 and 2, not 0
    ASSERT_TRUE(g.Save(grid, false));
    Write_Opt_Int(nullptr, "SLICE", "ORIENTATION", 0);
    Write_Opt_String(nullptr, "INSERT_GRID_INTO_SOLID", "INPUT_GRID", grid);
    Write_Opt_String(nullptr, "INSERT_GRID_INTO_SOLID", "INPUT_SOLID", solid);
    Write_Opt_String(nullptr, "INSERT_GRID_INTO_SOLID", "OUTPUT_SOLID", out);
    EXPECT_FALSE(Run(272));
    EXPECT_TRUE(log.Has("Error: Grid dimensions do not equal solid dimensions."));
    EXPECT_FALSE(std::filesystem::exists(out));
    // Another origin and spacing with the right counts goes in.
    Write_Opt_Int(nullptr, "SLICE", "ORIENTATION", 1);
    EXPECT_TRUE(Run(272));
    EXPECT_TRUE(std::filesystem::exists(out));
}

struct TImport_Case {
    const char* what;
    std::string text;
    int delimiter;
    bool to_null;
    std::array<int, 3> nodes;
    // voxel and the value it must hold
    std::vector<std::pair<std::array<int, 3>, double>> want;
};

TEST_F(Block_Model, AsciiImportReadsHeaderAndLinesByItsRules)
{
    const std::string header = "0\n2\n0\n1\n0\n1\n1\n1\n1\n";
    const TImport_Case cases[] = {
        {"a spacing of 0 gives one node", "5\n5\n0\n1\n0\n1\n0\n1\n1\n5 1 1 7\n", 0, false, {1, 2, 2},
         {{{0, 1, 1}, 7}, {{0, 0, 0}, 0}}},
        {"lines outside the extents are dropped", header + "3 0 0 9\n-1 0 0 9\n1 1 1 4\n", 0, false, {3, 2, 2},
         {{{1, 1, 1}, 4}, {{2, 0, 0}, 0}, {{0, 0, 0}, 0}}},
        {"unnamed voxels are null with DEFAULT_TO_NULL", header + "1 1 1 4\n", 0, true, {3, 2, 2},
         {{{1, 1, 1}, 4}, {{0, 0, 0}, -1e27}}},
        {"a later line wins", header + "1 0 0 4\n1.2 0.1 0 6\n", 0, false, {3, 2, 2}, {{{1, 0, 0}, 6}}},
        {"comments, extra tokens and blank lines are ignored",
         "0 x_min {first}\n2\n0\n1\n0\n1 {top}\n1\n1\n1\n\n2 1 0 3 99 {2 1 1 5\n", 0, false, {3, 2, 2},
         {{{2, 1, 0}, 3}, {{2, 1, 1}, 0}, {{0, 0, 0}, 0}}},
        {"the delimiter splits data lines only", header + "2,1,1,8\n", 44, false, {3, 2, 2}, {{{2, 1, 1}, 8}}},
    };
    for (const TImport_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string in = Write("in.txt", c.text), out = tmp.file("out.VnMod");
        std::filesystem::remove(out);
        Write_Opt_String(nullptr, "SOLID_IMPORT", "INPUT_FILE", in);
        Write_Opt_String(nullptr, "SOLID_IMPORT", "OUTPUT_SOLID", out);
        Write_Opt_Int(nullptr, "SOLID_IMPORT", "ASCII_DELIMITER", c.delimiter);
        Write_Opt_Bool(nullptr, "SOLID_IMPORT", "DEFAULT_TO_NULL", c.to_null);
        ASSERT_TRUE(Run(703));
        TSolid s;
        std::string name = out;
        ASSERT_TRUE(s.Load_Model(name, true));
        EXPECT_EQ((std::array<int, 3>{s.X_Nodes, s.Y_Nodes, s.Z_Nodes}), c.nodes);
        for (const auto& [v, g] : c.want) EXPECT_FLOAT_EQ(s.Node(v[0], v[1], v[2]), static_cast<float>(g));
    }
}

TEST_F(Block_Model, AsciiImportFailuresWriteNothing)
{
    const std::string out = tmp.file("out.VnMod");
    Write_Opt_String(nullptr, "SOLID_IMPORT", "OUTPUT_SOLID", out);
    Write_Opt_String(nullptr, "SOLID_IMPORT", "INPUT_FILE", Write("short.txt", "0\n2\n0\n1\n0\n1\n1\n1\n"));
    EXPECT_FALSE(Run(703));
    EXPECT_FALSE(std::filesystem::exists(out));
    // A header that asks for billions of voxels is refused before anything is allocated.
    const std::string huge = Write("huge.txt", "0\n1e6\n0\n1e6\n0\n1e6\n1\n1\n1\n");
    Write_Opt_String(nullptr, "SOLID_IMPORT", "INPUT_FILE", huge);
    EXPECT_FALSE(Run(703));
    EXPECT_TRUE(log.Has("Error: Unable to import ASCII solid model \"" + huge + "\": "));
    const std::string flat = Write("negative.txt", "0\n2\n0\n1\n0\n1\n-1\n1\n1\n");
    Write_Opt_String(nullptr, "SOLID_IMPORT", "INPUT_FILE", flat);
    EXPECT_FALSE(Run(703));
    EXPECT_TRUE(log.Has("\"" + flat + "\": The header gives no voxels along X."));
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Block_Model, MicroModelPointsFillANewSolidOverTheirExtents)
{
    const char* sec = "MICROMODEL_IMPORT";
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 3);
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 3);
    Write_Opt_String(nullptr, sec, "INPUT_FILE", Write("points.txt", "0 0 0 5\n\n10 10 10 7 extra\n"));
    Write_Opt_Bool(nullptr, sec, "DEFAULT_TO_NULL", true);
    const std::string out = tmp.file("mm.VnMod");
    Write_Opt_String(nullptr, sec, "OUTPUT_SOLID", out);
    for (const bool nearest : {false, true}) {
        SCOPED_TRACE(nearest ? "nearest neighbour" : "points only");
        Write_Opt_Bool(nullptr, sec, "USE_NEAREST_NEIGHBOR", nearest);
        ASSERT_TRUE(Run(476));
        TSolid s;
        std::string name = out;
        ASSERT_TRUE(s.Load_Model(name, true));
        ASSERT_EQ((std::array<int, 3>{s.X_Nodes, s.Y_Nodes, s.Z_Nodes}), (std::array<int, 3>{3, 3, 3}));
        EXPECT_EQ(s.Node(0, 0, 0), 5);
        EXPECT_EQ(s.Node(2, 2, 2), 7);
        // With DEFAULT_TO_NULL the nulls are the targets. Both points are as near to the
        // centre; the one below is probed first.
        if (nearest)
            EXPECT_EQ(s.Node(1, 1, 1), 5);
        else
            EXPECT_TRUE(TSolid::Is_Null(s.Node(1, 1, 1)));
    }
    std::filesystem::remove(out);
    Write_Opt_String(nullptr, sec, "INPUT_FILE", Write("empty.txt", "\n"));
    EXPECT_FALSE(Run(476));
    EXPECT_TRUE(log.Has("Error: At least one data point is needed"));
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(Block_Model, NearestNeighbourFillFollowsTheProbeOrder)
{
    // 5 columns: only shell 1 is searched. Targets are the voxels at or below 0.
    const auto make = [](TBlock_Model_Tools& t) {
        t.X_Min = t.Y_Min = t.Z_Min = 0;
        t.X_Spacing = t.Y_Spacing = t.Z_Spacing = 1;
        t.X_Nodes = 5, t.Y_Nodes = 5, t.Z_Nodes = 5;
        t.X_Max = t.Y_Max = t.Z_Max = 4;
        t.Initialize(N);
    };
    struct TSource {
        int dx, dy, dz;
        float g;
    };
    struct TCase {
        const char* what;
        std::vector<TSource> sources;
        float want;
    };
    const TCase cases[] = {
        {"equal distances: the earlier probe wins", {{0, 1, -1, 2}, {-1, 0, -1, 1}}, 1},
        {"the layer below comes before the target's layer", {{-1, 0, 1, 5}, {-1, 0, -1, 3}}, 3},
        {"a nearer probe beats an earlier one", {{-1, -1, -1, 1}, {1, 0, 0, 2}}, 2},
        {"straight above is never probed", {{0, 0, 1, 9}}, N},
        {"shell 2 is beyond a five-column solid", {{2, 0, 0, 9}}, N},
        {"a source at or below the threshold still counts", {{0, -1, 0, -4}}, -4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TBlock_Model_Tools t;
        make(t);
        for (const TSource& s : c.sources) t.Save_Node(2 + s.dx, 2 + s.dy, 2 + s.dz, s.g);
        ASSERT_TRUE(t.Nearest_Neighbor_Solid(tmp.file("nn.VnMod"), 0));
        EXPECT_FLOAT_EQ(t.Node(2, 2, 2), c.want);
    }
    // Fills read only the values from before the scan: a chain does not spread.
    TBlock_Model_Tools t;
    make(t);
    t.Save_Node(0, 0, 0, 8);
    ASSERT_TRUE(t.Nearest_Neighbor_Solid(tmp.file("nn.VnMod"), 0));
    EXPECT_FLOAT_EQ(t.Node(1, 1, 1), 8);
    EXPECT_FLOAT_EQ(t.Node(2, 2, 2), N);
}

TEST_F(Block_Model, RoundingGoesToEvenAndIgnoresTheWorkerCount)
{
    TSolid s;
    Fill_Distinct(s);
    const float tricky[] = {2.5f, 3.5f, -2.5f, 0.49f, 7.75f};
    for (int z = 0; z < 5; ++z) s.Save_Node(0, 0, z, tricky[z]);
    const std::string in = tmp.file("in.VnMod");
    ASSERT_TRUE(s.Save_Model(in));
    const char* sec = "SOLID_ROUNDING_FILTER";
    Write_Opt_String(nullptr, sec, "INPUT_SOLID", in);
    Write_Opt_Double(nullptr, sec, "INTERVAL", 1);
    std::string files[2];
    for (int i = 0; i < 2; ++i) {
        files[i] = tmp.file("round" + std::to_string(i) + ".VnMod");
        Write_Opt_String(nullptr, sec, "OUTPUT_SOLID", files[i]);
        Configure_Thread_Pool(i == 0 ? 1 : 0);
        const bool ok = Run(721);
        Configure_Thread_Pool(0);
        ASSERT_TRUE(ok);
    }
    EXPECT_EQ(File_Bytes(files[0]), File_Bytes(files[1]));
    TSolid r;
    ASSERT_TRUE(r.Load_Model(files[0], true));
    const float want[] = {2, 4, -2, 0, 8};
    for (int z = 0; z < 5; ++z) EXPECT_EQ(r.Node(0, 0, z), want[z]) << tricky[z];
    EXPECT_TRUE(TSolid::Is_Null(r.Node(1, 2, 3)));

    Write_Opt_Double(nullptr, sec, "INTERVAL", 2.5);
    ASSERT_TRUE(Run(721));
    ASSERT_TRUE(r.Load_Model(files[1], true));
    EXPECT_EQ(r.Node(0, 0, 4), 7.5f);
    EXPECT_EQ(r.Node(0, 0, 1), 2.5f);

    for (const char* bad : {"0", "-1"}) {
        const std::string out = tmp.file(std::string("bad") + bad + ".VnMod");
        Write_Opt_String(nullptr, sec, "OUTPUT_SOLID", out);
        Write_Opt_String(nullptr, sec, "INTERVAL", bad);
        EXPECT_FALSE(Run(721)) << bad;
        EXPECT_FALSE(std::filesystem::exists(out)) << bad;
    }
    EXPECT_TRUE(log.Has("Error: The rounding interval must be above 0"));
}

TEST_F(Block_Model, SliceCoordinateClampsAndPlaylistRunsTakeTheMiddle)
{
    TSolid s;
    Fill_Distinct(s);
    struct TCase {
        int code;
        double coordinate;
        int want;
    };
    const TCase cases[] = {{0, -50, 0}, {0, 99, 4}, {0, 4.2, 2}, {1, 1e6, 2}, {3, 0, 0}, {4, 121, 2}};
    for (const TCase& c : cases) {
        Write_Opt_Double(nullptr, "MODEL_SLICE", "COORDINATE", c.coordinate);
        int slice = -1;
        ASSERT_TRUE(Pick_Slice(&s, c.code, slice));
        EXPECT_EQ(slice, c.want) << c.code << " at " << c.coordinate;
    }
    int untouched = 3;
    EXPECT_FALSE(Pick_Slice(nullptr, 0, untouched));

    // The dialog is never opened for a playlist: the middle of the axis, named in the log.
    Erase_Opt_Section("MODEL_SLICE");
    Write_Opt_Bool(nullptr, "MODEL_SLICE", "DISPLAY_DIALOG", true);
    dna->Playlist_Mode = true;
    int slice = -1;
    const bool picked = Pick_Slice(&s, 3, slice);
    dna->Playlist_Mode = false;
    ASSERT_TRUE(picked);
    EXPECT_EQ(slice, 2);  // 115 lies between columns 1 and 2: ties go to the even index
    EXPECT_TRUE(log.Has("Interactive model-slice selection was skipped during Playlist processing. Using coordinate "
                        "115.0."));
}

}  // namespace
