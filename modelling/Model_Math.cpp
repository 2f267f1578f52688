/*
 * Applies one arithmetic, logical or logarithmic operation node by node to a grid or solid, with a
 * constant or a second model as the other operand. An integer code from 0 to 19 selects the
 * operation; With_Code turns it into a template argument, Combine settles null inputs by the
 * policy, and Op does the sum. Grid_Math and Solid_Math check the lattices, prepare the result and
 * run the X columns in parallel. Grid_Math_Files adds loading and saving, and Read_Math_Operations
 * reads a list of operations from the settings. The numbering of the codes is shared by the
 * captions, status texts, operand test and dispatch, so these must change together.
 */
#include "modelling/Model_Math.h"

#include "core/TypeDefs.h"
#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Values at or below No_Data_Limit are null. A NaN fails the comparison too and so counts as null,
// while positive infinity passes.
bool Valid(double v) { return v > No_Data_Limit; }

// The meaning of the returned value depends on the policy. Under 1 it is the result for a node
// with a null input, under 2 to 4 it stands in for a missing input, and otherwise it is the null
// value itself.
double Replacement(int policy, double NULL_RESULT, double NULL_VALUE)
{
    switch (policy) {
    case 1: return NULL_RESULT;
    case 2: return 0.0;
    case 3: return 1.0;
    case 4: return NULL_VALUE;
    default: return No_Data_Value;
    }
}

// The result of one operation on two valid values, the code known when compiled.
template <int Code>
double Op(double a, double b, double K)
{
    // The divisions give 0, not null, when the divisor is within 1e-12 of zero: 5 / 1e-13 yields
    // 0. AND and OR take a value within 1e-7 of 1 as true, whereas XOR compares the two operands
    // with each other, so 1 and 0 give 1 while 2 and 2 give 0. An unknown code hands back a
    // unchanged.
    if constexpr (Code == mmMod_Plus_Const) return a + K;
    else if constexpr (Code == mmMod_Plus_Mod) return a + b;
    else if constexpr (Code == mmMod_Minus_Const) return a - K;
    else if constexpr (Code == mmConst_Minus_Mod) return K - a;
    else if constexpr (Code == mmMod_Minus_Mod) return a - b;
    else if constexpr (Code == mmMod_X_Const) return a * K;
    else if constexpr (Code == mmMod_X_Mod) return a * b;
    else if constexpr (Code == mmMod_Div_Const) return std::fabs(K) <= 1e-12 ? 0.0 : a / K;
    else if constexpr (Code == mmConst_Div_Mod) return std::fabs(a) <= 1e-12 ? 0.0 : K / a;
    else if constexpr (Code == mmMod_Div_Mod) return std::fabs(b) <= 1e-12 ? 0.0 : a / b;
    else if constexpr (Code == mmAbsolute) return std::fabs(a);
    else if constexpr (Code == mmAverage) return (a + b) / 2;
    else if constexpr (Code == mmDifference) return std::fabs(a - b);
    else if constexpr (Code == mmHighest) return a > b ? a : b;
    else if constexpr (Code == mmLowest) return a < b ? a : b;
    else if constexpr (Code == mmAND) return std::fabs(a - 1) <= 1e-7 && std::fabs(b - 1) <= 1e-7 ? 1.0 : 0.0;
    else if constexpr (Code == mmOR) return std::fabs(a - 1) <= 1e-7 || std::fabs(b - 1) <= 1e-7 ? 1.0 : 0.0;
    else if constexpr (Code == mmXOR) return std::fabs(a - b) <= 1e-7 ? 0.0 : 1.0;
    // A logarithm of zero or less has no value: the node is null.
    else if constexpr (Code == mmLog10) return a > 0 ? std::log10(a) : No_Data_Value;
    else if constexpr (Code == mmLn) return a > 0 ? std::log(a) : No_Data_Value;
    else return a;
}

// Calls F with the code as a compile-time constant (-1 for an unknown code), so that the
// voxel loops carry no switch.
template <class F>
decltype(auto) With_Code(int code, F&& f)
{
    // The case numbers must match the mm constants tested in Op. The decltype(auto) return needs
    // one type from all branches, so F has to return the same type whatever the code.
    switch (code) {
    case 0: return f(std::integral_constant<int, 0>{});
    case 1: return f(std::integral_constant<int, 1>{});
    case 2: return f(std::integral_constant<int, 2>{});
    case 3: return f(std::integral_constant<int, 3>{});
    case 4: return f(std::integral_constant<int, 4>{});
    case 5: return f(std::integral_constant<int, 5>{});
    case 6: return f(std::integral_constant<int, 6>{});
    case 7: return f(std::integral_constant<int, 7>{});
    case 8: return f(std::integral_constant<int, 8>{});
    case 9: return f(std::integral_constant<int, 9>{});
    case 10: return f(std::integral_constant<int, 10>{});
    case 11: return f(std::integral_constant<int, 11>{});
    case 12: return f(std::integral_constant<int, 12>{});
    case 13: return f(std::integral_constant<int, 13>{});
    case 14: return f(std::integral_constant<int, 14>{});
    case 15: return f(std::integral_constant<int, 15>{});
    case 16: return f(std::integral_constant<int, 16>{});
    case 17: return f(std::integral_constant<int, 17>{});
    case 18: return f(std::integral_constant<int, 18>{});
    case 19: return f(std::integral_constant<int, 19>{});
    default: return f(std::integral_constant<int, -1>{});
    }
}

// The node of the result from the two inputs under the policy.
template <int Code>
double Combine(bool needs_b, double a, double b, double K, int policy, double d)
{
    // With two operands a replacement is made only when exactly one is null; two nulls stay null.
    // Under policy 2, a = 7 plus a null b gives 7 + 0 = 7, and under policy 3 a null a plus b = 4
    // gives 1 + 4 = 5. If the replacement is itself null, the node stays null.
    const bool replaces = policy >= 2 && policy <= 4;
    if (needs_b) {
        if (replaces) {
            if (Valid(a) && !Valid(b))
                b = d;
            else if (!Valid(a) && Valid(b))
                a = d;
        }
    } else {
        if (replaces && !Valid(a)) a = d;
        // The unused operand gets a valid value, so the test below depends on a alone.
        b = 0;
    }
    // The result of Op is returned as it is, so policy 1 does not cover the logarithm of a valid
    // negative number: that node becomes No_Data_Value and not d.
    if (Valid(a) && Valid(b)) return Op<Code>(a, b, K);
    return policy == 1 ? d : No_Data_Value;
}

double Combine(int code, bool needs_b, double a, double b, double K, int policy, double d)
{
    // Form for a code known only at run time. It goes through the switch for each node, which is
    // why only the slower voxel-by-voxel path of Solid_Math uses it.
    return With_Code(code, [&](auto c) { return Combine<decltype(c)::value>(needs_b, a, b, K, policy, d); });
}

// The size test comes before the cast, because converting a double outside the range of float is
// undefined. A product such as 1e30 * 1e10 = 1e40 therefore becomes Null_Voxel; NaN and infinity
// do too.
float Voxel(double r) { return !std::isfinite(r) || std::fabs(r) > 3.4e38 ? Null_Voxel : static_cast<float>(r); }

// C[first, last) from A and, when given, B at the same indexes.
template <int Code>
void Combine_Range(const float* a, const float* b, float* c, std::size_t first, std::size_t last, double K,
                   int policy, double d)
{
    // The test of b stands outside the loops, so it is made once per range. Index i is read before
    // it is written and no other index is touched, which lets c be the same array as a or b.
    if (b)
        for (std::size_t i = first; i < last; ++i) c[i] = Voxel(Combine<Code>(true, a[i], b[i], K, policy, d));
    else
        for (std::size_t i = first; i < last; ++i) c[i] = Voxel(Combine<Code>(false, a[i], 0.0, K, policy, d));
}

}  // namespace

std::string Math_Op_Caption(int code)
{
    // The position in the list is the operation code, and the bound 20 below is its length; both
    // must follow when an operation is added.
    static const char* captions[] = {"Model + Constant", "Model + Model",    "Model - Constant", "Constant - Model",
                                     "Model - Model",    "Model * Constant", "Model * Model",    "Model / Constant",
                                     "Constant / Model", "Model / Model",    "Absolute",         "Average",
                                     "Difference",       "Highest",          "Lowest",           "Boolean AND",
                                     "Boolean OR",       "Boolean XOR",      "Log10",            "Ln"};
    return code >= 0 && code < 20 ? captions[code] : "";
}

// Slot numbers get two digits: OpNumber 3 reads the keys "OP_03", "OPTYPE_03", "CONSTANT_03" and
// "FILE_03". When the "OP" switch is off, the function returns before it touches a field.
bool TOpValues::ReadFromIni(const std::string& Root, int OpNumber)
{
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "_%02d", OpNumber);
    if (!Read_Opt_Bool(Root, std::string("OP") + suffix, false)) return false;
    // The number is cast without a range test. A code outside 0 to 19 later gets an empty caption
    // and leaves valid nodes unchanged.
    OpType = static_cast<TModMath>(Read_Opt_Int(Root, std::string("OPTYPE") + suffix, 0));
    Constant = Read_Opt_Float(Root, std::string("CONSTANT") + suffix, 0.0);
    Mod_Name = Read_Opt_Filename(Root, std::string("FILE") + suffix, "");
    return true;
}

// Picks the operations on two models; 10 (absolute value), 18 and 19 (logarithms) and the ones
// with a constant work on A alone. A code missing here would have its second operand set to 0 in
// Combine.
bool Math_Op_Needs_B(int code)
{
    return code == 1 || code == 4 || code == 6 || code == 9 || (code >= 11 && code <= 17);
}

// Slots that are switched off are skipped and the order is kept, so a position in the list is not
// a slot number: with slots 1 and 4 on, slot 4 is at index 1.
std::vector<std::unique_ptr<TOpValues>> Read_Math_Operations(const std::string& Root)
{
    std::vector<std::unique_ptr<TOpValues>> ops;
    for (int n = 1; n <= 10; ++n) {
        auto op = std::make_unique<TOpValues>();
        if (op->ReadFromIni(Root, n)) ops.push_back(std::move(op));
    }
    return ops;
}

std::string Math_Op_Status_Text(int code, bool is_grid)
{
    const std::string kind = std::string(is_grid ? "grid" : "solid") + " model";
    switch (code) {
    case 0: return "Adding constant to " + kind + " nodes ...";
    case 1: return "Adding two " + kind + "s ...";
    case 2: return "Subtracting constant from " + kind + " nodes ...";
    case 3: return "Subtract " + kind + " nodes from constant ...";
    case 4: return "Subtracting one " + kind + " from another ...";
    case 5: return "Multiplying " + kind + " nodes by a constant ...";
    case 6: return "Multiplying one " + kind + " by another ...";
    case 7: return "Dividing " + kind + " nodes by a constant ...";
    case 8: return "Dividing constant by " + kind + " nodes ...";
    case 9: return "Dividing one " + kind + " by another ...";
    case 10: return "Computing absolute values of " + kind + " nodes ...";
    case 11: return "Computing average of " + kind + " nodes ...";
    case 12: return "Computing differences between " + kind + " nodes ...";
    case 13: return "Computing highest " + kind + " node ...";
    case 14: return "Computing lowest " + kind + " node ...";
    case 15: return "Performing Boolean AND operation between " + kind + "s ...";
    case 16: return "Performing Boolean OR operation between " + kind + "s ...";
    case 17: return "Performing Boolean XOR operation between " + kind + "s ...";
    case 18: return "Computing log (base 10) of " + kind + " nodes ...";
    case 19: return "Computing natural logarithm of " + kind + " nodes ...";
    default: return "";
    }
}

// Bare arithmetic without null handling, so the caller must pass valid operands. The result can
// still be null, for the logarithm of zero or less.
double Math_Op_Result(int code, double a, double b, double K)
{
    return With_Code(code, [&](auto c) { return Op<decltype(c)::value>(a, b, K); });
}

// B is required for operations on two models and ignored for the rest. C may be A or B. False
// means that the lattices differ or that the parallel loop did not complete.
bool Grid_Math(const TVN_Grid& A, const std::string& A_Name, int code, double K, const TVN_Grid* B,
               const std::string& B_Name, TVN_Grid* C, int null_policy, double NULL_RESULT, double NULL_VALUE)
{
    if (!C) throw EArgumentNilException("Programming Error: Grid_C must be created.");
    Current_Logger->Add(Math_Op_Status_Text(code, true));
    const double d = Replacement(null_policy, NULL_RESULT, NULL_VALUE);
    const bool needs_b = Math_Op_Needs_B(code);
    if (needs_b) {
        if (!B) throw EArgumentNilException("Programming Error: Grid_B must be given.");
        // Compared before the target is prepared, so a mismatch leaves C as it was.
        if (!Grids_Same_Dimensions(A, A_Name, *B, B_Name)) return false;
    }
    const int nx = A.X_Nodes, ny = A.Y_Nodes;
    const auto packed = [&](const TVN_Grid& g) { return g.Data.Columns() == nx && g.Data.Rows() == ny; };
    // Packed arrays can be read through column pointers; otherwise both inputs go through Node,
    // even if only one of them is irregular.
    const bool direct = packed(A) && (!needs_b || packed(*B));
    // Read node by node at the index it writes, a packed input may be the result itself; an
    // array that does not match its node counts (never after a load) is read from a copy.
    std::unique_ptr<TVN_Grid> temporary;
    TVN_Grid* target = C;
    // Resizing C would disturb an irregular input that is still to be read, so the result is built
    // apart and copied over at the end.
    if (!direct && (C == &A || (needs_b && C == B))) {
        temporary = std::make_unique<TVN_Grid>();
        target = temporary.get();
    }
    target->Copy_Attributes(A);
    target->MetaData.clear();
    target->Data.Resize(A.X_Nodes, A.Y_Nodes);
    // Each node depends on its own inputs alone and the loop writes every one of them, so the
    // columns run on the pool; each column keeps its own range, joined in column order after,
    // so that the result is the same for any number of workers.
    std::vector<double> lo(static_cast<std::size_t>(std::max(nx, 0)), 1e27), hi(lo.size(), -1e27);
    const bool done = VN_MultiThread(0, nx - 1, [&](int x) {
        // The code is resolved once per column and not once per node, which keeps the switch out
        // of the inner loops.
        With_Code(code, [&](auto c) {
            constexpr int Code = decltype(c)::value;
            double* out = target->Data[x];
            double low = 1e27, high = -1e27;
            // Stores one node and widens the column's range. A non-finite result is made null
            // before it is stored, and nulls are left out of the range, since one of them would
            // otherwise become the minimum.
            const auto keep = [&](int y, double r) {
                if (!std::isfinite(r)) r = No_Data_Value;
                out[y] = r;
                if (r > No_Data_Limit) {
                    if (r < low) low = r;
                    if (r > high) high = r;
                }
            };
            if (direct) {
                const double* a = A.Data[x];
                const double* b = needs_b ? B->Data[x] : nullptr;
                for (int y = 0; y < ny; ++y) keep(y, Combine<Code>(needs_b, a[y], b ? b[y] : 0.0, K, null_policy, d));
            } else {
                for (int y = 0; y < ny; ++y)
                    keep(y, Combine<Code>(needs_b, A.Node(x, y), needs_b ? B->Node(x, y) : 0.0, K, null_policy, d));
            }
            lo[static_cast<std::size_t>(x)] = low;
            hi[static_cast<std::size_t>(x)] = high;
        });
    }, Math_Op_Status_Text(code, true));
    // The column ranges are merged: columns spanning 2 to 9 and -1 to 4 give -1 to 9. If no node
    // is valid, the minimum stays at 1e27 and the maximum at -1e27, so a minimum above the maximum
    // marks a grid without data.
    target->Z_Min = 1e27;
    target->Z_Max = -1e27;
    for (std::size_t x = 0; x < lo.size(); ++x) {
        if (lo[x] < target->Z_Min) target->Z_Min = lo[x];
        if (hi[x] > target->Z_Max) target->Z_Max = hi[x];
    }
    // An incomplete run leaves before the copy back, so C is untouched when a temporary was in
    // use; otherwise C may hold a partial result and must not be used.
    if (!done) return false;
    if (temporary) {
        C->Copy_Attributes(*temporary);
        C->Copy_Array(*temporary);
        C->MetaData.clear();
        // The range is carried over by hand, so it does not depend on what Copy_Attributes and
        // Copy_Array take along.
        C->Z_Min = temporary->Z_Min;
        C->Z_Max = temporary->Z_Max;
    }
    return true;
}

// The inputs are loaded in order and a failure ends the work at once; the unique pointers free
// whatever was loaded. B_File is not opened for an operation that needs no second grid.
bool Grid_Math_Files(const std::string& A_File, int code, double K, const std::string& B_File,
                     const std::string& Output_File, int null_policy, double NULL_RESULT, double NULL_VALUE)
{
    auto A = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(A.get(), A_File, "grid-math input A", nullptr, true)) {
        Current_Logger->Add("Warning: Unable to load grid-math input A: " + A_File);
        return false;
    }
    std::unique_ptr<TVN_Grid> B;
    if (Math_Op_Needs_B(code)) {
        B = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(B.get(), B_File, "grid-math input B", nullptr, true)) {
            Current_Logger->Add("Warning: Unable to load grid-math input B: " + B_File);
            return false;
        }
    }
    auto C = std::make_unique<TVN_Grid>();
    // The result goes into a grid of its own, and a false here returns before the save, so no
    // output is written from failed or incomplete maths.
    if (!Grid_Math(*A, A_File, code, K, B.get(), B_File, C.get(), null_policy, NULL_RESULT, NULL_VALUE)) return false;
    return Save_Grid_Logged(C.get(), Output_File, "grid-math output grid", nullptr, true);
}

// Follows the scheme of Grid_Math, but on float voxels and without collecting a value range in the
// loop.
bool Solid_Math(const TSolid& A, const std::string& A_Name, int code, double K, const TSolid* B,
                const std::string& B_Name, TSolid* C, int null_policy, double NULL_RESULT, double NULL_VALUE)
{
    if (!C) throw EArgumentNilException("Programming Error: Solid_C must be created.");
    const std::string status = Math_Op_Status_Text(code, false);
    Current_Logger->Add(status);
    const double d = Replacement(null_policy, NULL_RESULT, NULL_VALUE);
    const bool needs_b = Math_Op_Needs_B(code);
    if (needs_b) {
        if (!B) throw EArgumentNilException("Programming Error: Solid_B must be given.");
        if (!Solids_Same_Dimensions(A, A_Name, *B, B_Name)) return false;
    }
    // From here on a non-null B means that the operation uses it, so a solid passed needlessly is
    // neither checked for its shape nor read.
    if (!needs_b) B = nullptr;
    // Every voxel of C depends only on the voxels of A and B at its own index, so C may be A or
    // B and is written in place; each X column is one item of the parallel loop.
    const int nx = A.X_Nodes, ny = A.Y_Nodes, nz = A.Z_Nodes;
    const auto packed = [&](const TSolid& s) {
        return s.Model.X_Count() == nx && s.Model.Y_Count() == ny && s.Model.Z_Count() == nz;
    };
    const bool direct = packed(A) && (!B || packed(*B));
    // An array that does not match its node counts (never after a load) is read voxel by voxel,
    // as 0 outside it, and from a copy when it is also the result.
    std::unique_ptr<TSolid> copy_a, copy_b;
    const TSolid* a_in = &A;
    // The copies must be made before C takes on its attributes and new size below, because C and
    // the input are then the same object.
    if (!direct && C == &A) {
        copy_a = std::make_unique<TSolid>();
        copy_a->Copy_Everything(A);
        a_in = copy_a.get();
    }
    const TSolid* b_in = B;
    if (!direct && B && C == B) {
        copy_b = std::make_unique<TSolid>();
        copy_b->Copy_Everything(*B);
        b_in = copy_b.get();
    }
    C->Copy_Attributes(A);
    C->Model.Resize(nx, ny, nz);
    C->MetaData.clear();
    C->g_min = 1e27;
    C->g_max = -1e27;
    // Taken only after the Resize above: when C is also an input, resizing may move its storage
    // and leave an earlier pointer dangling.
    const float* av = A.Model.Values();
    const float* bv = B ? B->Model.Values() : nullptr;
    float* cv = C->Model.Values();
    // Voxels of one X column lie together, so column x covers x * ny * nz onwards: with ny = 50
    // and nz = 20, x = 3 covers indexes 3000 to 3999. The factors are widened first, since the
    // product could overflow an int.
    const std::size_t column = static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    return VN_MultiThread(0, nx - 1, [&](int x) {
        if (direct) {
            const std::size_t first = static_cast<std::size_t>(x) * column;
            // Each column writes its own index range, so the workers need no lock.
            With_Code(code, [&](auto c) {
                Combine_Range<decltype(c)::value>(av, bv, cv, first, first + column, K, null_policy, d);
            });
            return;
        }
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) {
                // Without a second solid b is only a placeholder, and the null pointer tells
                // Combine to disregard it.
                const double b = b_in ? static_cast<double>(b_in->Node(x, y, z)) : 0.0;
                C->Save_Node(x, y, z, Voxel(Combine(code, b_in != nullptr, a_in->Node(x, y, z), b, K, null_policy, d)));
            }
    }, status);
}
