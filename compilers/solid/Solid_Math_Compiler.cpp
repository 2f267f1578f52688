#include "compilers/solid/Solid_Math_Compiler.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Harmonize.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <cmath>
#include <utility>

namespace {

const char* const Math = "SOLIDMATH";
const char* const SGM_Section = "SOLID_GRID_MATH";

std::string Builtin(const char* Section, const char* Tail) { return std::string(Section) + Tail; }

}  // namespace

TSolid_Math_Compiler::TSolid_Math_Compiler()
    : Ops(Read_Math_Operations(Math)),
      Solid_00_Name(Read_Opt_Filename(Math, "INPUT_FILE", "")),
      Output_Name(Read_Opt_Filename(Math, "OUTPUT_FILE", "")),
      Null_Logic(Read_Opt_Int(Math, "NULL_LOGIC", 0)),
      Null_Result(Read_Opt_Float(Math, "NULL_RESULT", 0.0)),
      Null_Value(Read_Opt_Float(Math, "NULL_VALUE", 0.0))
{
}

bool TSolid_Math_Compiler::Process()
{
    auto A = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(A.get(), Solid_00_Name, "primary solid-math input solid", nullptr, false)) return false;
    const bool chained = Run_Math_Chain(
        A, Ops,
        [](TSolid& B, const TOpValues& op) {
            if (Load_Solid_Logged(&B, op.Mod_Name, "secondary solid-math input solid", nullptr, false)) return true;
            Current_Logger->Add("Warning: Unable to load secondary solid-math input solid \"" + op.Mod_Name + "\".");
            return false;
        },
        [this](const TSolid& In, const TOpValues& op, const TSolid* B, TSolid& Out) {
            return Solid_Math(In, Solid_00_Name, op.OpType, op.Constant, B, op.Mod_Name, &Out, Null_Logic,
                              Null_Result, Null_Value);
        });
    if (!chained) return false;
    A->MetaData.clear();
    return Save_Solid_Logged(A.get(), Output_Name, "solid-math output solid", nullptr);
}

TSolid_Grid_Math_Compiler::TSolid_Grid_Math_Compiler()
    : input_file_a(Read_Opt_Filename(SGM_Section, "INPUT_SOLID_A", Builtin(SGM_Section, "_Input_Solid_A.VnMod"))),
      input_file_b(Read_Opt_Filename(SGM_Section, "INPUT_GRID_B", Builtin(SGM_Section, "_Input_Grid_B.VnGrd"))),
      output_file(Read_Opt_Filename(SGM_Section, "OUTPUT_SOLID", Builtin(SGM_Section, "_Output_Solid.VnMod"))),
      operation(Read_Opt_Int(SGM_Section, "OPERATION", 0))
{
}

double Solid_Grid_Op(int Operation, double a, double b)
{
    if (TSolid::Is_Null(static_cast<float>(a)) || TVN_Grid::Is_Null(b)) return No_Data_Value;
    switch (Operation) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    case 3: return std::fabs(b) <= 1e-7 ? No_Data_Value : a / b;
    default: return a;
    }
}

void Solid_Grid_Combine(TSolid& Solid, const TVN_Grid& Grid, int Operation)
{
    VN_MultiThread(0, Solid.X_Nodes - 1, [&](int i) {
        for (int j = 0; j < Solid.Y_Nodes; ++j) {
            const double b = Grid.Node(i, j);
            for (int k = 0; k < Solid.Z_Nodes; ++k) {
                const double r = Solid_Grid_Op(Operation, Solid.Node(i, j, k), b);
                Solid.Save_Node(i, j, k, std::isfinite(r) && std::fabs(r) <= 3.4e38 ? static_cast<float>(r) : Null_Voxel);
            }
        }
    }, "Performing solid <-> grid math ...");
}

bool TSolid_Grid_Math_Compiler::Process()
{
    auto A = std::make_unique<TSolid>();
    auto B = std::make_unique<TVN_Grid>();
    if (!Load_Solid_Logged(A.get(), input_file_a, "solid-grid math input solid", nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(A.get(), "Solid-grid math", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    if (!Load_Grid_Logged(B.get(), input_file_b, "solid-grid math input grid", nullptr, true)) return false;
    if (!Grid_Solid_Same_XY(*B, input_file_b, *A, input_file_a)) return false;
    const TDimensions target = Solid_XY_Dimensions(*A);
    if (!Same_XY_Dimensions(Grid_Dimensions(*B), target)) Resample_Grid_To_Dimensions(B, target);
    Standby_Show("Performing solid <-> grid math ...", false);
    Solid_Grid_Combine(*A, *B, operation);
    A->MetaData.clear();
    const bool saved = Save_Solid_Logged(A.get(), output_file, "solid-grid math output solid", nullptr);
    Standby_Close();
    return saved;
}
