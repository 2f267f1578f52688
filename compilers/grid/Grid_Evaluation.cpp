#include "compilers/grid/Grid_Evaluation.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/ResGram.h"
#include "compilers/common/Scattergram.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Null_Limit = -9.99999e26;
constexpr int Top_Elevation = 1;

// The node value nearest to (x, y); false when the node is outside the grid or null.
bool Predict(const TVN_Grid& Grid, double X, double Y, double& Value)
{
    const int i = Grid.X_Local(X), j = Grid.Y_Local(Y);
    if (!Grid.Inside(i, j)) return false;
    Value = Grid.Node(i, j);
    return Value > Null_Limit;
}

void Say(const std::string& Line) { Current_Logger->Add(Line); }

}  // namespace

// ---- GRIDEVAL

TGrid_Eval_Compiler::TGrid_Eval_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
    const std::string s = "GRIDEVAL";
    Grid_Name = Read_Opt_Filename(s, "GRID_NAME", "");
    Data_Source = Read_Opt_Int(s, "DATA_SOURCE", 0);
    X_Column = Read_Opt_Int(s, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(s, "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int(s, "Z_COLUMN", 0);
    LayerType = Data_Source == 2 ? lttStrat : lttZerezIviri;
    Strat_Unit = Read_Opt_String(s, "STRAT_UNIT", "");
    Aquifer_Unit = Read_Opt_String(s, "AQUIFER_UNIT", "");
}

TGrid_Eval_Compiler::~TGrid_Eval_Compiler() = default;

bool TGrid_Eval_Compiler::ProcessMe()
{
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, Grid_Name, "grid-eval input grid", nullptr, true)) return false;
    std::unique_ptr<TSuperGrid> loaded;
    TSuperGrid* sheet = GatorGrid;
    int source = Data_Source;
    const int file_source = Read_Opt_Int("GRIDEVAL", "FILE_SOURCE", 0);
    if (file_source == 1 || file_source == 2) {
        int g = -1;
        if (!Load_XYZ_Source("GRIDEVAL", false, loaded, X_Column, Y_Column, Z_Column, g, false, "FILE_SOURCE") ||
            !loaded)
            return false;
        sheet = loaded.get();
        source = 0;
    }
    TParticles points;
    bool collected = false;
    switch (source) {
    case 0:
        collected = Datasheet_XYZ_To_Particles(sheet, X_Column, Y_Column, Z_Column, -1, -1, 1, false, points,
                                               "Grid Evaluation");
        break;
    case 1:
        collected = Borehole_Locations_To_Particles(0, "", 3, false, false, false, 0, false, 0, points);
        break;
    case 2:
        collected = Stratigraphy_To_Particles(LayerType, false, Strat_Unit, Top_Elevation, 3, false, points);
        break;
    case 3:
        collected = Aquifer_To_Particles(false, Aquifer_Unit, Top_Elevation, 3, false, points, false, 0);
        break;
    default:
        Say("Error: Grid evaluation data source " + std::to_string(source) + " is unknown.");
        return false;
    }
    if (!collected) return false;
    std::vector<TResGram::TSample> samples;
    for (int i = 0; i < points.Population; ++i) {
        const double x = points.X3.Dat[i], y = points.Y3.Dat[i], z = points.Z3.Dat[i];
        double p = 0;
        if (!Predict(grid, x, y, p)) continue;
        samples.push_back({x, y, p, z, p, z - p});
    }
    if (samples.empty()) {
        Say("Error: No point of the data set lies on a node of grid \"" + Grid_Name + "\".");
        return false;
    }
    TResGram gram(op_type, nullptr, false);
    return gram.Process(Extract_File_Base(Extract_File_Name(Grid_Name)), samples, Zb2D);
}

// ---- KGRAM

TGrid_Kgram_Compiler::TGrid_Kgram_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
    const std::string s = "KGRAM";
    x_column = Read_Opt_Int(s, "X_COLUMN", 0);
    y_column = Read_Opt_Int(s, "Y_COLUMN", 0);
    z_column = Read_Opt_Int(s, "Z_COLUMN", 0);
    grid_name = Read_Opt_Filename(s, "GRID_NAME", "");
}

TGrid_Kgram_Compiler::~TGrid_Kgram_Compiler() = default;

void TGrid_Kgram_Compiler::Set_Input_Columns(int X, int Y, int Z)
{
    x_column = X;
    y_column = Y;
    z_column = Z;
}

void TGrid_Kgram_Compiler::Initialize()
{
    DefCol(XY, x_column, y_column, true, true, Project_Out_XY_Units());
    DefCol(Z, z_column, true, false, Units_Undefined);
}

bool TGrid_Kgram_Compiler::ProcessMe()
{
    grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), grid_name, "grid K-gram input grid", nullptr, true)) {
        grid.reset();
        return false;
    }
    sum_x = sum_y = sum_x2 = sum_y2 = sum_xy = 0;
    Particles.Initialize(XYZ_Particles);
    const bool ok = TDataGator::ProcessMe();
    grid.reset();
    return ok;
}

void TGrid_Kgram_Compiler::Process_Row(int GatorRow)
{
    if (!grid || !XY || !Z) return;
    double g = 0;
    if (!Predict(*grid, XY->X, XY->Y, g)) return;
    const double z = Z->Value;
    sum_x += z;
    sum_y += g;
    sum_x2 += z * z;
    sum_y2 += g * g;
    sum_xy += z * g;
    Particles.Add_XYZ(GatorRow, z, g, 0);
}

bool TGrid_Kgram_Compiler::Finalize()
{
    grid.reset();
    if (!Particles.Finalize(1, false, false, "Grid K-gram")) return false;
    const double n = Particles.Population;
    const double root = std::sqrt((sum_x2 - sum_x * sum_x / n) * (sum_y2 - sum_y * sum_y / n));
    if (!(std::fabs(root) > 1e-7)) {
        Say("Error: Unable to compute grid K-gram correlation coefficient for grid \"" + grid_name +
            "\" because the comparison values have no variance.");
        return false;
    }
    Correlation = (sum_xy - sum_x * sum_y / n) / root;
    std::unique_ptr<Zb2D_Object> own;
    if (!Zb2D) {
        own = std::make_unique<Zb2D_Object>(zbChart, true, "");
        Zb2D = own.get();
    }
    TScattergram_Compiler scattergram(op_type, nullptr, false);
    Prepare_Kgram_Scattergram(scattergram, Zb2D, Correlation, Particles);
    scattergram.scat_manual_range = false;
    scattergram.scat_plot_regression = true;
    const bool drawn = scattergram.Finalize();
    if (own) Zb2D = nullptr;
    return drawn;
}

// ---- GRID_RESIDUALS

bool Grid_Residuals(TSuperGrid* Datasheet, TSuperGrid* Ledger)
{
    const std::string s = "GRID_RESIDUALS";
    int x = Read_Opt_Int(s, "X_COLUMN", 0), y = Read_Opt_Int(s, "Y_COLUMN", 0), z = Read_Opt_Int(s, "Z_COLUMN", 0);
    const int predicted_column = Read_Opt_Int(s, "Z_PREDICTED_COLUMN", 0);
    const int residual_column = Read_Opt_Int(s, "RESIDUALS_COLUMN", 0);
    const std::string grid_name = Read_Opt_Filename(s, "GRID_NAME", "");
    std::unique_ptr<TSuperGrid> loaded;
    TSuperGrid* source = Datasheet;
    if (Ledger) {
        int g = -1;
        if (!Load_XYZ_Source(s, false, loaded, x, y, z, g, false, "DATA_SOURCE") || !loaded) return false;
        source = loaded.get();
    } else {
        if (!Datasheet) return false;
        // Column 0 holds the row numbers and column 1 the Use cells; results never go there.
        constexpr int first = 2;
        if (predicted_column < first || residual_column < first) {
            Say("Error: Grid residuals need predicted-value and residual columns from column " +
                std::to_string(first) + " on (given " + std::to_string(predicted_column) + " and " +
                std::to_string(residual_column) + ").");
            return false;
        }
    }
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, grid_name, "grid residuals input grid", nullptr, true)) return false;
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(source, x, y, z, -1, -1, 1, false, points, "Grid Residuals")) return false;
    TSuperGrid* target = Ledger ? Ledger : Datasheet;
    const int out_predicted = Ledger ? 5 : predicted_column;
    const int out_residual = Ledger ? 6 : residual_column;
    if (Ledger) {
        Ledger->Define_Column(2, "X", ctTEXT, Units_Undefined, 40, taRightJustify);
        Ledger->Define_Column(3, "Y", ctTEXT, Units_Undefined, 40, taRightJustify);
        Ledger->Define_Column(4, "Z", ctTEXT, Units_Undefined, 40, taRightJustify);
    }
    target->Define_Column(out_predicted, "Predicted Value", ctTEXT, Units_Undefined, 40, taRightJustify);
    target->Define_Column(out_residual, "Residual", ctTEXT, Units_Undefined, 40, taRightJustify);

    const int n = points.Population;
    std::vector<double> Predicted(n, 0), Residuals(n, 0);
    std::vector<char> Is_Valid(n, 0);
    const bool done = VN_MultiThread(
        0, n - 1,
        [&](int i) {
            double p = 0;
            if (!Predict(grid, points.X3.Dat[i], points.Y3.Dat[i], p)) return;
            Predicted[i] = p;
            Residuals[i] = points.Z3.Dat[i] - p;
            Is_Valid[i] = 1;
        },
        "Computing grid residuals");
    if (!done) return false;
    std::vector<int> rows;
    for (int i = 0; i < n; ++i) {
        const int row = Ledger ? Ledger->FixedRows() + i : points.ID.Dat[i];
        if (Ledger) {
            Ledger->Set_Cell(2, row, Float_To_Fixed_Text(points.X3.Dat[i], 8, User_Format));
            Ledger->Set_Cell(3, row, Float_To_Fixed_Text(points.Y3.Dat[i], 8, User_Format));
            Ledger->Set_Cell(4, row, Float_To_Fixed_Text(points.Z3.Dat[i], 8, User_Format));
        }
        target->Set_Cell(out_predicted, row, Is_Valid[i] ? Float_To_Fixed_Text(Predicted[i], 6, User_Format) : "Null");
        target->Set_Cell(out_residual, row, Is_Valid[i] ? Float_To_Fixed_Text(Residuals[i], 6, User_Format) : "n/a");
        rows.push_back(points.ID.Dat[i]);
    }
    if (!Ledger) return true;
    return Write_Residuals_To_Source(s, *source, *Ledger, rows, out_predicted, out_residual);
}

// ---- rows

void Add_Grid_Evaluation_Rows(TCommand_Registry& Registry)
{
    TCommand_Row eval;
    eval.Commands = {1081};
    eval.Outputs = {0};
    eval.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TGrid_Eval_Compiler compiler(1081, Context.Grid, false);
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(eval));

    TCommand_Row kgram;
    kgram.Commands = {297};
    kgram.Outputs = {0};
    kgram.Data_Source_Section = "KGRAM";
    kgram.Loader = TData_Source_Loader::XYZ;
    kgram.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TGrid_Kgram_Compiler compiler(297, Context.Grid, false);
        if (Context.External_Source && Context.Columns.size() == 3)
            compiler.Set_Input_Columns(Context.Columns[0], Context.Columns[1], Context.Columns[2]);
        compiler.Zb2D = Run.Zb2D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(kgram));

    TCommand_Row residuals;
    residuals.Commands = {309};
    residuals.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        const int source = Read_Opt_Int("GRID_RESIDUALS", "DATA_SOURCE", 0);
        if (source != 1 && source != 2) return Grid_Residuals(Context.Grid, nullptr);
        Run.Prepare_Output(4);
        const bool ok = Run.Ledger && Grid_Residuals(Context.Grid, Run.Ledger);
        Run.Release_Ledger();
        return ok;
    };
    Registry.Register(std::move(residuals));
}
