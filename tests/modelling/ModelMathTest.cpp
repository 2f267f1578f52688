/*
 * Runs node-by-node arithmetic on grids and solids and compares single results with hand-worked
 * values. Small grids of two nodes cover each operation, the null policies, results written over
 * an input, and files. The last test then uses the grid results as the reference for solids, and
 * requires the same bytes for every worker count and every place the result can go. Each test
 * opens a project first, from whose settings an operation can also be read.
 */
#include "modelling/Model_Math.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The null value of a grid node, written out so that the expectations compare with the number
// itself. Solids use Null_Voxel instead.
constexpr double Null = -1e27;

// A 2 x 1 grid with the two node values.
TVN_Grid Pair(double a, double b)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 1);
    g.Save_Node(0, 0, a);
    g.Save_Node(1, 0, b);
    return g;
}

// Sends one pair of values through the whole of Grid_Math and reads back node (0, 0). C starts
// without dimensions, so the call has to size the result itself.
double Math_Node(int code, double a, double b, double K, int policy = 0, double null_result = 0, double null_value = 0)
{
    TVN_Grid A = Pair(a, 0), B = Pair(b, 0), C;
    EXPECT_TRUE(Grid_Math(A, "A", code, K, &B, "B", &C, policy, null_result, null_value));
    return C.Node(0, 0);
}

class ModelMath : public Settings_Env {
protected:
    TRecording_Logger log;
};

}  // namespace

TEST_F(ModelMath, Operations)
{
    struct Case {
        int code;
        double a, b, K, expected;
    };
    // The rows fix the edge rules as well as the arithmetic. Dividing by 0, or by something as
    // small as 1e-13, gives 0. For AND and OR only values close to 1 are true: 1.00000005 counts,
    // 2 does not. A logarithm of 0 or of a negative number gives null.
    const Case cases[] = {
        {mmMod_Plus_Const, 2, 0, 3, 5},   {mmMod_Plus_Mod, 2, 4, 0, 6},      {mmMod_Minus_Const, 2, 0, 3, -1},
        {mmConst_Minus_Mod, 2, 0, 3, 1},  {mmMod_Minus_Mod, 2, 4, 0, -2},    {mmMod_X_Const, 2, 0, 3, 6},
        {mmMod_X_Mod, 2, 4, 0, 8},        {mmMod_Div_Const, 6, 0, 3, 2},     {mmMod_Div_Const, 6, 0, 0, 0},
        {mmConst_Div_Mod, 2, 0, 3, 1.5},  {mmConst_Div_Mod, 0, 0, 3, 0},     {mmMod_Div_Mod, 6, 4, 0, 1.5},
        {mmMod_Div_Mod, 6, 1e-13, 0, 0},  {mmAbsolute, -2, 0, 0, 2},         {mmAverage, 2, 4, 0, 3},
        {mmDifference, 2, 5, 0, 3},       {mmHighest, 2, 5, 0, 5},           {mmLowest, 2, 5, 0, 2},
        {mmAND, 1.00000005, 1, 0, 1},     {mmAND, 1.00000005, 2, 0, 0},      {mmOR, 0, 1, 0, 1},
        {mmOR, 0, 2, 0, 0},               {mmXOR, 3, 3, 0, 0},               {mmXOR, 3, 0, 0, 1},
        {mmLog10, 100, 0, 0, 2},          {mmLn, std::exp(2.0), 0, 0, 2},    {mmLog10, 0, 0, 0, Null},
        {mmLn, -1, 0, 0, Null},
    };
    Open_Project("");
    for (const Case& c : cases) EXPECT_NEAR(Math_Node(c.code, c.a, c.b, c.K), c.expected, 1e-12) << c.code << " " << c.a;
    EXPECT_EQ(Math_Op_Caption(mmXOR), "Boolean XOR");
    // The flag picks the wording: true speaks of grids, false of solids.
    EXPECT_EQ(Math_Op_Status_Text(1, true), "Adding two grid models ...");
    EXPECT_EQ(Math_Op_Status_Text(18, false), "Computing log (base 10) of solid model nodes ...");
}

// What a null input turns into: policy 0 gives null, 1 gives the fixed null_result, 2 reads it as
// 0, 3 reads it as 1, and 4 reads it as null_value. So 2 times null is 2 under policy 3, and null
// plus 2 with a null_value of 10 is 12 under policy 4.
TEST_F(ModelMath, NullPolicies)
{
    Open_Project("");
    EXPECT_EQ(Math_Node(mmMod_Plus_Mod, 2, Null, 0, 0), Null);
    EXPECT_EQ(Math_Node(mmMod_Plus_Mod, 2, Null, 0, 2), 2);
    EXPECT_EQ(Math_Node(mmMod_X_Mod, 2, Null, 0, 3), 2);
    EXPECT_EQ(Math_Node(mmMod_Plus_Mod, Null, 2, 0, 4, 0, 10), 12);
    EXPECT_EQ(Math_Node(mmMod_Plus_Mod, Null, Null, 0, 2), Null);  // both null stay null
    EXPECT_EQ(Math_Node(mmMod_Plus_Mod, Null, 2, 0, 1, 5), 5);
    EXPECT_EQ(Math_Node(mmMod_X_Const, Null, 0, 3, 1, 5), 5);
    // With a single operand policy 2 still replaces the null, giving 0 * 3 = 0, unlike the sum of
    // two nulls above.
    EXPECT_EQ(Math_Node(mmMod_X_Const, Null, 0, 3, 2), 0);
    EXPECT_EQ(Math_Node(mmMod_X_Const, Null, 0, 3, 9), Null);  // unknown policy: as policy 0
}

TEST_F(ModelMath, InPlaceDimensionsAndFiles)
{
    Open_Project("");
    TVN_Grid A = Pair(2, 3), B = Pair(10, 20);
    A.MetaData = {"old"};
    // The result goes into A itself, so each node must be read before it is overwritten: 2 + 10 =
    // 12 and 3 + 20 = 23. The old metadata is dropped and the range recomputed.
    ASSERT_TRUE(Grid_Math(A, "A", mmMod_Plus_Mod, 0, &B, "B", &A, 0, 0, 0));
    EXPECT_EQ(A.Node(0, 0), 12);
    EXPECT_EQ(A.Node(1, 0), 23);
    EXPECT_TRUE(A.MetaData.empty());
    EXPECT_EQ(A.Z_Min, 12);
    EXPECT_EQ(A.Z_Max, 23);
    // Here the second operand is overwritten, and order matters: 23 - 20 = 3 at node 1.
    ASSERT_TRUE(Grid_Math(A, "A", mmMod_Minus_Mod, 0, &B, "B", &B, 0, 0, 0));
    EXPECT_EQ(B.Node(1, 0), 3);

    TVN_Grid wide;
    wide.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 1);
    TVN_Grid C;
    // Three X nodes against two: a mismatch returns false, whereas a missing result grid, below,
    // throws.
    EXPECT_FALSE(Grid_Math(A, "A", mmMod_Plus_Mod, 0, &wide, "W", &C, 0, 0, 0));
    EXPECT_THROW(Grid_Math(A, "A", mmMod_Plus_Const, 1, nullptr, "", nullptr, 0, 0, 0), Exception);

    const std::string a = tmp.dir() + "a.VnGrd", b = tmp.dir() + "b.VnGrd", out = tmp.dir() + "c.VnGrd";
    TVN_Grid fa = Pair(1, 2), fb = Pair(5, 7);
    ASSERT_TRUE(fa.Save(a, false));
    ASSERT_TRUE(fb.Save(b, false));
    // Loads both inputs, multiplies and saves, so node 1 of the written file holds 2 * 7 = 14.
    ASSERT_TRUE(Grid_Math_Files(a, mmMod_X_Mod, 0, b, out, 0, 0, 0));
    TVN_Grid r;
    ASSERT_TRUE(r.Load(out, "", false));
    EXPECT_EQ(r.Node(1, 0), 14);
    EXPECT_FALSE(Grid_Math_Files(a, mmMod_X_Mod, 0, tmp.dir() + "missing.VnGrd", out, 0, 0, 0));
    EXPECT_TRUE(log.Has("Warning: Unable to load grid-math input B: " + tmp.dir() + "missing.VnGrd"));
}

TEST_F(ModelMath, OperationsFromSettings)
{
    // Keys end in the operation number as two digits. The second operation is switched off with
    // OP_02=0, so reading it returns false and its type 3 is ignored, leaving the default.
    Open_Project("[GRIDMATH]\nOP_01=1\nOPTYPE_01=5\nCONSTANT_01=2.5\nFILE_01=b.VnGrd\nOP_02=0\nOPTYPE_02=3\n");
    TOpValues op;
    ASSERT_TRUE(op.ReadFromIni("GRIDMATH", 1));
    EXPECT_EQ(op.OpType, mmMod_X_Const);
    EXPECT_EQ(op.Constant, 2.5);
    EXPECT_NE(op.Mod_Name.find("b.VnGrd"), std::string::npos);
    TOpValues off;
    EXPECT_FALSE(off.ReadFromIni("GRIDMATH", 2));
    EXPECT_EQ(off.OpType, mmMod_Plus_Const);
}

TEST_F(ModelMath, Solids)
{
    Open_Project("");
    TSolid A, B;
    for (TSolid* s : {&A, &B}) {
        s->SetFromProject({0, 1, 2}, {0, 1, 1}, {0, 1, 2});
        s->Initialize(0);
    }
    A.Save_Node(1, 0, 1, 3);
    B.Save_Node(1, 0, 1, 4);
    // One null in B only. Under policy 0 it must make that voxel of the product null although A
    // holds 0 there.
    B.Save_Node(0, 0, 0, Null_Voxel);
    ASSERT_TRUE(Solid_Math(A, "A", mmMod_X_Mod, 0, &B, "B", &A, 0, 0, 0));
    EXPECT_EQ(A.Node(1, 0, 1), 12.0f);
    EXPECT_TRUE(TSolid::Is_Null(A.Node(0, 0, 0)));
    TSolid C;
    // An operation on one operand accepts a null B. Voxels of B that hold 0 have no logarithm and
    // become null.
    ASSERT_TRUE(Solid_Math(B, "B", mmLn, 0, nullptr, "", &C, 0, 0, 0));
    EXPECT_TRUE(TSolid::Is_Null(C.Node(0, 1 - 1, 1)));  // ln 0
    // The tolerance is wider than for grids because voxels are stored as floats.
    EXPECT_NEAR(C.Node(1, 0, 1), std::log(4.0), 1e-6);
    EXPECT_THROW(Solid_Math(A, "A", mmLn, 0, nullptr, "", nullptr, 0, 0, 0), Exception);
}

// Every operation under every null policy on a seeded solid with null voxels: one worker and
// four give the same bytes, and so do the three places of the result (a new solid, A itself,
// B itself), each voxel taking the two-value result of its own inputs.
TEST_F(ModelMath, SolidsOnTheWorkerPoolInEveryPlace)
{
    Open_Project("");
    TSolid A, B;
    for (TSolid* s : {&A, &B}) {
        // 13 * 5 * 4 = 260 voxels, enough to be shared among four workers.
        s->SetFromProject({0, 1, 13}, {0, 1, 5}, {0, 1, 4});
        s->Initialize(0);
    }
    std::uint32_t seed = 131;
    // A linear congruential generator with a fixed start, so each run sees the same data. Unsigned
    // arithmetic wraps, and the shift drops the low bits, which repeat soonest.
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (std::size_t i = 0; i < A.Model.Count(); ++i) {
        // About one voxel in seven is null and the rest lie between -8 and 11.99, so logarithms
        // and absolute values meet negative input.
        A.Model.Values()[i] = next() % 7 == 0 ? Null_Voxel : static_cast<float>(next() % 2000) / 100 - 8;
        // B is 0, 0.5 or 1, sometimes with 1e-13 added. That is lost in rounding except at 0,
        // where it leaves a divisor that is tiny but not zero.
        B.Model.Values()[i] = next() % 5 == 0 ? Null_Voxel : static_cast<float>(next() % 3) / 2 + (next() % 2) * 1e-13f;
    }
    const std::size_t n = A.Model.Count();
    const auto bytes = [n](const TSolid& s) { return std::vector<float>(s.Model.Values(), s.Model.Values() + n); };
    for (int code = 0; code < 20; ++code)
        for (int policy = 0; policy <= 4; ++policy) {
            SCOPED_TRACE("code " + std::to_string(code) + " policy " + std::to_string(policy));
            std::vector<std::vector<float>> results;
            for (int workers : {1, 4}) {
                Configure_Thread_Pool(workers);
                // Fresh for each round, because the calls below overwrite their own operand and A
                // and B must stay intact for the next one.
                TSolid C, a, b;
                ASSERT_TRUE(Solid_Math(A, "A", code, 2.5, &B, "B", &C, policy, -5, 7));
                results.push_back(bytes(C));
                a.Copy_Everything(A);
                ASSERT_TRUE(Solid_Math(a, "A", code, 2.5, &B, "B", &a, policy, -5, 7));
                results.push_back(bytes(a));
                if (Math_Op_Needs_B(code)) {
                    b.Copy_Everything(B);
                    ASSERT_TRUE(Solid_Math(A, "A", code, 2.5, &b, "B", &b, policy, -5, 7));
                    results.push_back(bytes(b));
                }
            }
            // Compares bits, so even the pattern used for null must agree. The reference is the
            // new solid computed by one worker.
            for (const std::vector<float>& r : results)
                EXPECT_EQ(std::memcmp(r.data(), results[0].data(), n * sizeof(float)), 0);
            // Each voxel as the grid kernel gives it for the same pair.
            for (std::size_t i = 0; i < n; i += 37) {
                const double want = Math_Node(code, A.Model.Values()[i], B.Model.Values()[i], 2.5, policy, -5, 7);
                const float got = results[0][i];
                // The two kinds of model mark null differently, so nulls are matched by test and
                // not by value; other results are compared after rounding to float.
                if (TVN_Grid::Is_Null(want)) EXPECT_TRUE(TSolid::Is_Null(got)) << i;
                else EXPECT_EQ(got, static_cast<float>(want)) << i;
            }
        }
    // The worker count outlives the solids, so the four workers of the last round are not left set
    // for later tests.
    Configure_Thread_Pool(0);
}
