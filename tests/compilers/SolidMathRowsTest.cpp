// Solid math (979) and solid-grid math (975) through the executor on hand-made solids of a few
// voxels: every operation under every null policy against the rules worked out here by hand,
// the chain of operations, the refusals that write nothing, and the column rules of
// solid-grid math.

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Math_Compiler.h"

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

// Runs commands 979 and 975 on small solids saved to temporary files, then loads the output solid
// and compares it voxel by voxel. Each fixture registers the solid commands and writes the file
// names into the settings; a test adds its operation settings and calls Run, so the settings and
// the files are the only channel to the code under test. For solid math the expected values come
// from a second, independent statement of the rules, while the solid-grid cases list theirs as
// literals. Settings stay in force between runs within a test, so later steps must overwrite or
// switch off earlier ones.
constexpr double Null = -1e27;

// Voxels are saved as floats, and -1e27 narrowed to a float becomes about -9.99999988e26, slightly
// above the double. Comparing with Null itself would miss it, so the limit sits a little higher.
bool Is_Null(double v) { return v <= -9.99999e26; }

// A 1 x 1 x n solid with the given voxels (Null for a null voxel).
void Write_Column_Solid(const std::string& File, const std::vector<double>& Voxels, int X_Nodes = 1, int Y_Nodes = 1)
{
    TSolid s;
    s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = X_Nodes, s.X_Max = 10 + 5 * (X_Nodes - 1);
    s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = Y_Nodes, s.Y_Max = 20 + 5 * (Y_Nodes - 1);
    // The layer count follows from the list: 6 voxels over 2 x 1 columns give 3 layers. The list
    // length must be a multiple of the column count, or the remainder is dropped.
    const int n = static_cast<int>(Voxels.size()) / (X_Nodes * Y_Nodes);
    s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = n, s.Z_Max = n - 1;
    s.Initialize(0);
    // Z runs fastest, so each column is one contiguous stretch of the list from the bottom up.
    // Read_Solid walks in the same order, which lets tests compare by plain index.
    int i = 0;
    for (int x = 0; x < X_Nodes; ++x)
        for (int y = 0; y < Y_Nodes; ++y)
            for (int z = 0; z < n; ++z) s.Save_Node(x, y, z, static_cast<float>(Voxels[i++]));
    s.MetaData = {"made by hand"};
    ASSERT_TRUE(s.Save_Model(File));
}

std::vector<double> Read_Solid(std::string File)
{
    TSolid s;
    // A failed load gives an empty list, which the callers' size or whole-list comparisons then
    // report.
    if (!s.Load_Model(File, true)) return {};
    std::vector<double> v;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) v.push_back(s.Node(x, y, z));
    return v;
}

// The table of operation results for two valid values, written out from the operation list.
double Expected_Op(int code, double a, double b, double k)
{
    switch (code) {
    case 0: return a + k;
    case 1: return a + b;
    case 2: return a - k;
    case 3: return k - a;
    case 4: return a - b;
    case 5: return a * k;
    case 6: return a * b;
    // A zero divisor gives 0 in codes 7, 8 and 9, not a null or an infinity.
    case 7: return k == 0 ? 0 : a / k;
    case 8: return a == 0 ? 0 : k / a;
    case 9: return b == 0 ? 0 : a / b;
    case 10: return std::fabs(a);
    case 11: return (a + b) / 2;
    case 12: return std::fabs(a - b);
    case 13: return a > b ? a : b;
    case 14: return a < b ? a : b;
    case 15: return a == 1 && b == 1 ? 1 : 0;
    case 16: return a == 1 || b == 1 ? 1 : 0;
    case 17: return a == b ? 0 : 1;
    // A logarithm of zero or less is null even though its input is valid.
    case 18: return a > 0 ? std::log10(a) : Null;
    case 19: return a > 0 ? std::log(a) : Null;
    }
    return Null;
}

// Codes that read the second solid. For the others a null in B must not matter: the voxel with A =
// 4 and B null counts as valid there.
bool Two_Models(int code) { return code == 1 || code == 4 || code == 6 || code == 9 || (code >= 11 && code <= 17); }

class Solid_Math_Rows : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        a_file = tmp.file("a.VnMod");
        b_file = tmp.file("b.VnMod");
        out = tmp.file("out.VnMod");
        Write_Opt_String(nullptr, "SOLIDMATH", "INPUT_FILE", a_file);
        Write_Opt_String(nullptr, "SOLIDMATH", "OUTPUT_FILE", out);
    }
    void Op(int n, bool on, int code, double k, const std::string& file)
    {
        char s[8];
        // Slot 1 becomes "_01", giving keys such as OP_01 and OPTYPE_01.
        std::snprintf(s, sizeof s, "_%02d", n);
        Write_Opt_Bool(nullptr, "SOLIDMATH", std::string("OP") + s, on);
        Write_Opt_Int(nullptr, "SOLIDMATH", std::string("OPTYPE") + s, code);
        Write_Opt_Double(nullptr, "SOLIDMATH", std::string("CONSTANT") + s, k);
        Write_Opt_String(nullptr, "SOLIDMATH", std::string("FILE") + s, file);
    }
    std::string a_file, b_file, out;
};

TEST_F(Solid_Math_Rows, EveryOperationUnderEveryNullPolicy)
{
    // Voxel pairs: both valid (three sets so that each operation meets a telling pair), A null,
    // B null, both null.
    const std::vector<double> A = {3, 1, -2, Null, 4, Null};
    // The pair 1, 1 satisfies the logical codes and equality; the pair -2, 0 meets the zero
    // divisor, the absolute value and the logarithms of a negative.
    const std::vector<double> B = {4, 1, 0, 2, Null, Null};
    Write_Column_Solid(a_file, A);
    Write_Column_Solid(b_file, B);
    const double K = 2, Null_Result = -5, Null_Value = 7;
    Write_Opt_Double(nullptr, "SOLIDMATH", "NULL_RESULT", Null_Result);
    Write_Opt_Double(nullptr, "SOLIDMATH", "NULL_VALUE", Null_Value);
    for (int policy = 0; policy <= 4; ++policy)
        for (int code = 0; code <= 19; ++code) {
            SCOPED_TRACE("policy " + std::to_string(policy) + " code " + std::to_string(code));
            Write_Opt_Int(nullptr, "SOLIDMATH", "NULL_LOGIC", policy);
            Op(1, true, code, K, b_file);
            // Without this, a run that wrote nothing could be judged on the previous pass's solid.
            std::filesystem::remove(out);
            ASSERT_TRUE(Run(979));
            const std::vector<double> got = Read_Solid(out);
            ASSERT_EQ(got.size(), A.size());
            const double stand_in = policy == 2 ? 0 : policy == 3 ? 1 : Null_Value;
            for (std::size_t i = 0; i < A.size(); ++i) {
                const bool two = Two_Models(code);
                double a = A[i], b = two ? B[i] : 0;
                const bool a_null = Is_Null(a), b_null = two && Is_Null(b);
                double want;
                if (!a_null && !b_null) {
                    // Valid input goes through the operation under every policy, so the logarithm
                    // of -2 stays null even under policy 1 and does not become -5.
                    want = Expected_Op(code, a, b, K);
                } else if (policy == 0) {
                    want = Null;
                } else if (policy == 1) {
                    // This branch must precede the both-null test, because policy 1 replaces a
                    // doubly null pair as well, while policies 2 to 4 leave it null.
                    want = Null_Result;
                } else if (a_null && b_null) {
                    want = Null;
                } else {
                    if (a_null) a = stand_in;
                    if (b_null) b = stand_in;
                    want = Expected_Op(code, a, b, K);
                }
                // Nulls go by the threshold, since float rounding moves -1e27 by far more than the
                // tolerance.
                if (Is_Null(want))
                    EXPECT_TRUE(Is_Null(got[i])) << "voxel " << i << " holds " << got[i];
                else
                    EXPECT_NEAR(got[i], want, 1e-5) << "voxel " << i;
            }
        }
}

TEST_F(Solid_Math_Rows, ChainSkipsSwitchedOffOperationsAndDropsMetadata)
{
    Write_Column_Solid(a_file, {1, 2, 3});
    // Without an operation the model is written as it stands, without its metadata.
    ASSERT_TRUE(Run(979));
    EXPECT_EQ(Read_Solid(out), (std::vector<double>{1, 2, 3}));
    TSolid written;
    std::string name = out;
    ASSERT_TRUE(written.Load_Model(name, true));
    EXPECT_TRUE(written.MetaData.empty());
    // (A + 10) x 3 with the middle operation off: the third works on the first one's result.
    Op(1, true, 0, 10, "");
    // Were this slot applied, the first voxel would end as (1 + 10 - 1000) x 3 = -2967 instead of
    // 33.
    Op(2, false, 2, 1000, "");
    Op(3, true, 5, 3, "");
    ASSERT_TRUE(Run(979));
    EXPECT_EQ(Read_Solid(out), (std::vector<double>{33, 36, 39}));
    // Dividing by a constant of 0 gives 0, not null.
    Op(1, true, 7, 0, "");
    // The third slot is still on from the run above and has to be switched off explicitly.
    Op(3, false, 0, 0, "");
    ASSERT_TRUE(Run(979));
    EXPECT_EQ(Read_Solid(out), (std::vector<double>{0, 0, 0}));
}

TEST_F(Solid_Math_Rows, RefusalsWriteNothing)
{
    Write_Column_Solid(a_file, {1, 2, 3});
    Op(1, true, 1, 0, tmp.file("missing.VnMod"));
    EXPECT_FALSE(Run(979));
    EXPECT_TRUE(log.Has("Warning: Unable to load secondary solid-math input solid \"" + tmp.file("missing.VnMod") +
                        "\"."));
    EXPECT_FALSE(std::filesystem::exists(out));
    // One extra voxel makes four layers against three, so the solids differ in Z alone.
    Write_Column_Solid(b_file, {1, 2, 3, 4});
    Op(1, true, 1, 0, b_file);
    EXPECT_FALSE(Run(979));
    EXPECT_TRUE(log.Has("Error: The solids must have the same XYZ dimensions."));
    EXPECT_FALSE(std::filesystem::exists(out));
    Write_Opt_String(nullptr, "SOLIDMATH", "INPUT_FILE", tmp.file("none.VnMod"));
    EXPECT_FALSE(Run(979));
    EXPECT_FALSE(std::filesystem::exists(out));
}

class Solid_Grid_Math_Rows : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
        Write_Opt_String(nullptr, "SOLID_GRID_MATH", "INPUT_SOLID_A", a_file = tmp.file("a.VnMod"));
        Write_Opt_String(nullptr, "SOLID_GRID_MATH", "INPUT_GRID_B", b_file = tmp.file("b.VnGrd"));
        Write_Opt_String(nullptr, "SOLID_GRID_MATH", "OUTPUT_SOLID", out = tmp.file("out.VnMod"));
        // Two columns of three voxels at x = 10 and 15; one null voxel.
        Write_Column_Solid(a_file, {1, 2, 3, 4, Null, 6}, 2, 1);
    }
    void Write_Grid(double X_Min, double Node0, double Node1)
    {
        TVN_Grid g;
        // Two nodes at x = 10 and 15, y = 20 when X_Min is 10, which puts one node on each column
        // of the solid.
        g.Set_Dimensions_And_Allocate_Grid_Memory(X_Min, 5, 2, 20, 5, 1);
        g.Save_Node(0, 0, Node0);
        g.Save_Node(1, 0, Node1);
        ASSERT_TRUE(g.Save(b_file, false));
    }
    std::string a_file, b_file, out;
};

TEST_F(Solid_Grid_Math_Rows, ColumnsTakeTheirGridNode)
{
    struct TCase {
        int operation;
        double node0, node1;
        std::vector<double> want;
    };
    // In the first row the left column gets 1 + 10 = 11 and the right one 4 - 1 = 3; the null
    // voxel stays null in each case.
    const TCase cases[] = {
        {0, 10, -1, {11, 12, 13, 3, Null, 5}},
        {1, 10, -1, {-9, -8, -7, 5, Null, 7}},
        {2, 10, -1, {10, 20, 30, -4, Null, -6}},
        {3, 2, 0, {0.5, 1, 1.5, Null, Null, Null}},     // a node of 0 nulls its column
        {3, Null, 2, {Null, Null, Null, 2, Null, 3}},   // so does a null node
        {7, 2, 2, {1, 2, 3, 4, Null, 6}},               // an unknown operation keeps A
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("operation " + std::to_string(c.operation));
        Write_Grid(10, c.node0, c.node1);
        Write_Opt_Int(nullptr, "SOLID_GRID_MATH", "OPERATION", c.operation);
        ASSERT_TRUE(Run(975));
        const std::vector<double> got = Read_Solid(out);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            if (Is_Null(c.want[i]))
                EXPECT_TRUE(Is_Null(got[i])) << i;
            else
                EXPECT_NEAR(got[i], c.want[i], 1e-6) << i;
    }
}

TEST_F(Solid_Grid_Math_Rows, OtherGridLayoutIsResampledInBatchAndMissingInputsFail)
{
    // The grid's columns shifted by one spacing: in batch mode the grid is read at the
    // solid's columns (a warning says so), never by the solid's indexes.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(5, 5, 4, 20, 5, 1);
    // The nodes lie at x = 5, 10, 15 and 20. Read by position, the first column gets 1 + 1 = 2 and
    // the second 4 + 2 = 6; read by index they would get 101 and 5.
    const double nodes[] = {100, 1, 2, 300};
    for (int x = 0; x < 4; ++x) g.Save_Node(x, 0, nodes[x]);
    ASSERT_TRUE(g.Save(b_file, false));
    DNA->Playlist_Mode = true;
    Write_Opt_Int(nullptr, "SOLID_GRID_MATH", "OPERATION", 0);
    const bool ok = Run(975);
    // Reset before the assertion, which would otherwise leave the test with the shared flag still
    // on.
    DNA->Playlist_Mode = false;
    ASSERT_TRUE(ok);
    EXPECT_TRUE(log.Has("Temporarily resampling the grid"));
    const std::vector<double> got = Read_Solid(out);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_NEAR(got[0], 2, 1e-6);
    EXPECT_NEAR(got[3], 6, 1e-6);
    // The earlier output has to go, or the final existence check would find it.
    std::filesystem::remove(out);
    std::filesystem::remove(b_file);
    EXPECT_FALSE(Run(975));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
