#pragma once
// Node-by-node arithmetic between a model and a constant or between two models of equal
// dimensions, for grids and solid models, into a third model (which may be one of the
// inputs). Null inputs enter by the null policy:
//   0 the result is null; 1 the result is NULL_RESULT; 2, 3, 4 a null input counts as 0, 1 or
//   NULL_VALUE (where both inputs of a two-model operation are null the result stays null);
//   other values as 0.
// Division by a value within 1e-12 of zero gives 0; a logarithm of a value at or below 0 is
// null.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TVN_Grid;
class TSolid;

enum TModMath {
    mmMod_Plus_Const, mmMod_Plus_Mod, mmMod_Minus_Const, mmConst_Minus_Mod, mmMod_Minus_Mod, mmMod_X_Const,
    mmMod_X_Mod, mmMod_Div_Const, mmConst_Div_Mod, mmMod_Div_Mod, mmAbsolute, mmAverage, mmDifference, mmHighest,
    mmLowest, mmAND, mmOR, mmXOR, mmLog10, mmLn
};

// Display caption of an operation ("Model + Constant" ...).
std::string Math_Op_Caption(int code);

// One configured operation of a math command.
class TOpValues {
public:
    TModMath OpType = mmMod_Plus_Const;
    double Constant = 0;
    std::string Mod_Name;
    // Keys OP_nn, OPTYPE_nn, CONSTANT_nn, FILE_nn of the section (nn = 01..10); false when the
    // operation is off.
    bool ReadFromIni(const std::string& Root, int OpNumber);
};

bool Math_Op_Needs_B(int code);

// The switched-on operations OP_01 .. OP_10 of the section, in order.
std::vector<std::unique_ptr<TOpValues>> Read_Math_Operations(const std::string& Root);

// Runs the operations on A in order, each on the last result, so that A ends as the chain's
// result. Load_B(B, op) loads an operation's second model; Apply(A, op, B, C) runs one
// operation into C, which is A itself: every node depends on its own inputs alone, so no second
// model is needed. Either answering false stops the chain with false (A then unfinished).
template <class TModel, class TLoad_B, class TApply>
bool Run_Math_Chain(std::unique_ptr<TModel>& A, const std::vector<std::unique_ptr<TOpValues>>& Ops, TLoad_B Load_B,
                    TApply Apply)
{
    std::unique_ptr<TModel> B;
    for (const std::unique_ptr<TOpValues>& op : Ops) {
        if (Math_Op_Needs_B(op->OpType)) {
            B = std::make_unique<TModel>();
            if (!Load_B(*B, *op)) return false;
        }
        if (!Apply(*A, *op, B.get(), *A)) return false;
    }
    return true;
}
std::string Math_Op_Status_Text(int code, bool is_grid);
// The result of one operation on two valid values.
double Math_Op_Result(int code, double a, double b, double K);

// C must exist (raises EArgumentNilException otherwise); B only for the operations that need
// it. False after the dimension check's message when A and B differ, and when the run is
// stopped (C is then incomplete). The columns run on the program's pool.
bool Grid_Math(const TVN_Grid& A, const std::string& A_Name, int code, double K, const TVN_Grid* B,
               const std::string& B_Name, TVN_Grid* C, int null_policy, double NULL_RESULT, double NULL_VALUE);
bool Grid_Math_Files(const std::string& A_File, int code, double K, const std::string& B_File,
                     const std::string& Output_File, int null_policy, double NULL_RESULT, double NULL_VALUE);
bool Solid_Math(const TSolid& A, const std::string& A_Name, int code, double K, const TSolid* B,
                const std::string& B_Name, TSolid* C, int null_policy, double NULL_RESULT, double NULL_VALUE);
