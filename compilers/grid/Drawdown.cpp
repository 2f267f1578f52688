#include "compilers/grid/Drawdown.h"

#include "modelling/Theis_Drawdown.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/VN_MultiThread.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Size.h"
#include "modelling/Model_Checks.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "symbols/Table_Paths.h"

#include <cstdio>

namespace {

const std::string S = "DRAWDOWN_SURFACE";

int Int(const std::string& Key) { return Read_Opt_Int(S, Key, 0); }
double Real(const std::string& Key) { return Read_Opt_Float(S, Key, 0.0); }

// Unit-table factors of gallons per day per foot and square metres per day.
constexpr double Trans_US_To_Metric = 0.012435839999973934;
constexpr double Trans_Metric_To_US = 80.412742525;

}  // namespace

TWell_Extractor::TWell_Extractor(TSuperGrid* Sheet) : TDataGator(0, Sheet, false) {}

void TWell_Extractor::Initialize()
{
    const TVN_Units length = Output_Is_Imperial ? Linear_Feet : Linear_Meters;
    const TVN_Units trans =
        Output_Is_Imperial ? Transmissivity_Gallons_Per_Day_Per_Foot : Transmissivity_Square_Meters_Per_Day;
    DefCol(XY, Read_Opt_Int("MAP", "X_COLUMN", 0), Read_Opt_Int("MAP", "Y_COLUMN", 0), true, false,
           Project_Out_XY_Units());
    DefCol(Initial_Elevation, Read_Opt_Int("MAP", "Z_COLUMN", 0), true, false, Project_Out_Z_Units());
    DefCol(Pumping_Rate, Int("RATE_COLUMN"), true, false, Units_Undefined);
    DefCol(Well_Radius, Int("RADIUS_COLUMN"), true, false, length);
    if (Simplified) {
        const bool us = Read_Opt_Bool(S, "IMPERIAL_UNITS", false);
        double b = us ? Real("IMPERIAL_THICKNESS") : Real("METRIC_THICKNESS");
        double tx = us ? Real("IMPERIAL_X_TRANS") : Real("METRIC_X_TRANS");
        double ty = us ? Real("IMPERIAL_Y_TRANS") : Real("METRIC_Y_TRANS");
        if (us && !Output_Is_Imperial) {
            b *= 0.3048;
            tx *= Trans_US_To_Metric;
            ty *= Trans_US_To_Metric;
        } else if (!us && Output_Is_Imperial) {
            b *= 3.2808399;
            tx *= Trans_Metric_To_US;
            ty *= Trans_Metric_To_US;
        }
        DefVar(Saturated_Thickness, b);
        DefVar(X_Transmissivity, tx);
        DefVar(Y_Transmissivity, Anisotropic ? ty : tx);
        DefVar(Storativity, Real("STORATIVITY"));
        DefVar(Duration, Real("DURATION"));
        return;
    }
    DefCol(Storativity, Int("STORATIVITY_COLUMN"), true, false, Units_Undefined);
    DefCol(Saturated_Thickness, Int("THICKNESS_COLUMN"), true, false, length);
    DefCol(Duration, Int("DURATION_COLUMN"), true, false, Units_Undefined);
    if (Anisotropic) {
        DefCol(X_Transmissivity, Int("X_TRANSMISSIVITY_COLUMN"), true, false, trans);
        DefCol(Y_Transmissivity, Int("Y_TRANSMISSIVITY_COLUMN"), true, false, trans);
    } else {
        DefCol(X_Transmissivity, Int("TRANSMISSIVITY_COLUMN"), true, false, trans);
        Y_Transmissivity = X_Transmissivity;
    }
}

void TWell_Extractor::Process_Row(int GatorRow)
{
    if (Wells.empty()) {
        Init_Real_Range(X_Min, X_Max);
        Init_Real_Range(Y_Min, Y_Max);
    }
    TWell w;
    w.Row = GatorRow;
    w.X = XY->X;
    w.Y = XY->Y;
    w.Initial_Elevation = Initial_Elevation->Value;
    w.Pumping_Rate = Pumping_Rate->Value;
    w.Well_Radius = Well_Radius->Value;
    w.X_Transmissivity = X_Transmissivity->Value;
    w.Y_Transmissivity = Y_Transmissivity->Value;
    w.Storativity = Storativity->Value;
    w.Saturated_Thickness = Saturated_Thickness->Value;
    w.Duration = Duration->Value;
    Wells.push_back(w);
    Update_Real_Range(X_Min, X_Max, w.X);
    Update_Real_Range(Y_Min, Y_Max, w.Y);
}

TDrawdown::TDrawdown(TSuperGrid* Sheet) : TySuperGrid(Sheet), Output_Is_Imperial(Project_Out_Z_Units() == Linear_Feet)
{
}

std::unique_ptr<TVN_Grid> TDrawdown::Compute_Drawdown_Grid(const std::vector<TWell>& Wells, double Duration) const
{
    Current_Logger->Add("Performing Theis calculations for each node ...");
    auto grid = std::make_unique<TVN_Grid>();
    try {
        grid->Set_Dimensions_And_Allocate_Grid_Memory(Grid_Block);
        grid->Initialize(0.0);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return nullptr;
    }
    if (!Fill_Drawdown_Grid(*grid, Wells, Duration, Output_Is_Imperial)) return nullptr;
    return grid;
}

bool Fill_Drawdown_Grid(TVN_Grid& Grid, const std::vector<TWell>& Wells, double Duration, bool Imperial)
{
    const auto drawdown = Imperial ? Theis_Drawdown_Feet : Theis_Drawdown_Metric;
    Init_Real_Range(Grid.Z_Min, Grid.Z_Max);
    return VN_MultiThread(0, Grid.X_Nodes - 1, [&](int i) {
        const double x = Grid.X_Global(i);
        for (int j = 0; j < Grid.Y_Nodes; ++j) {
            const double y = Grid.Y_Global(j);
            double level = 0, sum_z = 0, sum_w = 0;
            bool at_well = false;
            for (const TWell& w : Wells) {
                const double d2 = (x - w.X) * (x - w.X) + (y - w.Y) * (y - w.Y);
                if (d2 == 0) {
                    level = w.Initial_Elevation;
                    at_well = true;
                    break;
                }
                sum_z += w.Initial_Elevation / d2;
                sum_w += 1 / d2;
            }
            if (!at_well) level = sum_z / sum_w;
            for (const TWell& w : Wells) {
                double s = 0;
                if (!drawdown(x, y, w.X, w.Y, 2 * w.Well_Radius, w.Pumping_Rate, w.X_Transmissivity,
                              w.Y_Transmissivity, w.Storativity, w.Saturated_Thickness,
                              Duration < 0 ? w.Duration : Duration, s))
                    s = 0;
                if (s < -w.Saturated_Thickness) s = -w.Saturated_Thickness;
                level += s;
            }
            Grid.Save_Node(i, j, level);
        }
    }, "Performing Theis calculations for each node ...");
}

bool TDrawdown::Process(std::unique_ptr<TVN_Grid>& Grid)
{
    Grid.reset();
    // An increment of 0 or less would never reach the end of the series.
    if (Command == 1003 && !(Real("INCREMENT") > 0)) {
        Current_Logger->Add("Error: The INCREMENT of the durations must be above 0.");
        return false;
    }
    const int scheme = Int("SCHEME");
    std::vector<TWell> wells;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    {
        TWell_Extractor extractor(TySuperGrid);
        extractor.Output_Is_Imperial = Output_Is_Imperial;
        extractor.Simplified = scheme == 0;
        extractor.Anisotropic = scheme == 0 || scheme == 2;
        if (!extractor.ProcessMe() || extractor.Wells.empty()) {
            Devavu_Error("Unable to create surface - insufficient data.", 0);
            return false;
        }
        wells = std::move(extractor.Wells);
        x_min = extractor.X_Min;
        x_max = extractor.X_Max;
        y_min = extractor.Y_Min;
        y_max = extractor.Y_Max;
    }
    // u = 0 has no value of W, so a well without storativity has no drawdown to draw.
    for (const TWell& w : wells)
        if (!(w.Storativity > 0)) {
            Current_Logger->Add("Error: The storativity of the well in row " + std::to_string(w.Row) +
                                " is not above 0; it has no drawdown.");
            return false;
        }
    TParticles points;
    for (const TWell& w : wells) points.Add_XYZ(w.Row, w.X, w.Y, w.Initial_Elevation);
    if (!Determine_Grid_Dimensions(points, x_min, x_max, y_min, y_max)) return false;

    if (Command != 1003) {
        Grid = Compute_Drawdown_Grid(wells, -1);
        return Grid != nullptr;
    }
    if (!Ledger) {
        Current_Logger->Add("Error: The drawdown series has no ledger.");
        return false;
    }
    Ledger->Define_Column(2, "Grid File", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger->Define_Column(3, "Days", ctTEXT, Units_Undefined, 60, taRightJustify);
    const std::string folder = Include_Trailing_Separator(Get_Project_Folder());
    double t = Real("STARTING_DURATION");
    for (int row = 2;; ++row) {
        std::unique_ptr<TVN_Grid> grid = Compute_Drawdown_Grid(wells, t);
        if (!grid) return false;
        char number[16];
        std::snprintf(number, sizeof number, "%04d", row - 1);
        const std::string name = Read_Opt_String(S, "PREFIX", "") + "_" + number + ".VnGrd";
        if (!Save_Grid_Logged(grid.get(), folder + name, "drawdown grid", nullptr, true)) return false;
        Ledger->Add(2, row, name);
        Ledger->Add(3, row, Float_To_Text(t, 2));
        grid.reset();
        // Read again on every pass, as the options may change between grids.
        const double increment = Real("INCREMENT");
        if (!(increment > 0)) {
            Current_Logger->Add("Error: The INCREMENT of the durations must be above 0.");
            return false;
        }
        t += increment;
        if (t > Real("ENDING_DURATION")) break;
    }
    Ledger->Optimize();
    return true;
}

void Add_Drawdown_Rows(TCommand_Registry& Registry)
{
    TCommand_Row surface;
    surface.Commands = {198};
    surface.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TDrawdown drawdown(Context.Grid);
        drawdown.Command = 198;
        std::unique_ptr<TVN_Grid> grid;
        if (!drawdown.Process(grid)) return false;
        const std::string file = Read_Opt_Filename(S, "OUTPUT_GRID", "");
        bool saved = false;
        if (!Run_Guarded_Step([&] { saved = Save_Grid_Logged(grid.get(), file, "drawdown surface grid", nullptr, true); }))
            saved = false;
        grid.reset();
        return saved && Run.Display_Output_Grid(S, "OUTPUT_GRID");
    };
    surface.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename(S, "OUTPUT_GRID", "")};
    };
    Registry.Register(std::move(surface));

    TCommand_Row series;
    series.Commands = {1003};
    series.Outputs = {4};
    series.Ledger_Released_On_Failure = true;
    series.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TDrawdown drawdown(Context.Grid);
        drawdown.Command = 1003;
        drawdown.Ledger = Run.Ledger;
        std::unique_ptr<TVN_Grid> grid;
        return drawdown.Process(grid);
    };
    Registry.Register(std::move(series));
}
