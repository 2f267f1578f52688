#include "compilers/grid/Lineation_Grid.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Project_Frame.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Grid_Size.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <filesystem>

namespace {
void Say(const std::string& Line) { Current_Logger->Add(Line); }
constexpr double No_Data = -1e27;
}  // namespace

void TGU_LinGrid::Initialize()
{
    Say("Loading lineation data into memory ...");
    if (External_Columns.size() == 4) {
        DefCol(XY1, External_Columns[0], External_Columns[1], true, true, Project_Out_XY_Units());
        DefCol(XY2, External_Columns[2], External_Columns[3], true, true, Project_Out_XY_Units());
    } else {
        DefCol(XY1, "LINES", "X1_COLUMN", "Y1_COLUMN", true, true, Project_Out_XY_Units());
        DefCol(XY2, "LINES", "X2_COLUMN", "Y2_COLUMN", true, true, Project_Out_XY_Units());
    }
    const std::string l = "LENGTH_FILTER", a = "AZIMUTH_FILTER", g = "LINGRID";
    Length_Filter = Read_Opt_Bool(l, "ACTIVATED", false);
    Min_Length_Filter = Read_Opt_Bool(l, "MIN_LENGTH_FILTER", false);
    Min_Length = Read_Opt_Float(l, "MIN_LENGTH", 0.0);
    Max_Length_Filter = Read_Opt_Bool(l, "MAX_LENGTH_FILTER", false);
    Max_Length = Read_Opt_Float(l, "MAX_LENGTH", 0.0);
    Azimuth_Filter = Read_Opt_Bool(a, "ACTIVATED", false);
    Azimuth_Filter_1 = Read_Opt_Bool(a, "FILTER_1", false);
    Azimuth_Filter_2 = Read_Opt_Bool(a, "FILTER_2", false);
    Azimuth_Filter_1_min = Read_Opt_Float(a, "FILTER_1_MIN", 0.0);
    Azimuth_Filter_1_max = Read_Opt_Float(a, "FILTER_1_MAX", 0.0);
    Azimuth_Filter_2_min = Read_Opt_Float(a, "FILTER_2_MIN", 0.0);
    Azimuth_Filter_2_max = Read_Opt_Float(a, "FILTER_2_MAX", 0.0);
    frequency_grid = Read_Opt_Bool(g, "INCLUDE_FEQUENCY_GRID", false);
    frequency_grid_op_type = Read_Opt_Int(g, "FREQUENCY_GRID_OP_TYPE", 0);
    frequency_grid_weight = Read_Opt_Float(g, "FREQUENCY_GRID_WEIGHT", 0.0);
    length_grid = Read_Opt_Bool(g, "INCLUDE_LENGTH_GRID", false);
    length_grid_op_type = Read_Opt_Int(g, "LENGTH_GRID_OP_TYPE", 0);
    length_grid_weight = Read_Opt_Float(g, "LENGTH_GRID_WEIGHT", 0.0);
    intersection_grid = Read_Opt_Bool(g, "INCLUDE_INTERSECTION_GRID", false);
    intersection_grid_op_type = Read_Opt_Int(g, "INTERSECTION_GRID_OP_TYPE", 0);
    intersection_grid_weight = Read_Opt_Float(g, "INTERSECTION_GRID_WEIGHT", 0.0);
    Final_Grid_Name = Read_Opt_Filename(g, "OUTPUT_GRID", "");
    Lineations.Initialize(Lineation_Particles);
    x_min = y_min = 1e27;
    x_max = y_max = -1e27;
}

void TGU_LinGrid::Process_Row(int GatorRow)
{
    if (!XY1 || !XY2) return;
    const double x1 = XY1->X, y1 = XY1->Y, x2 = XY2->X, y2 = XY2->Y;
    const double length = Distance_2D(x1, y1, x2, y2);
    if (std::fabs(length) <= 1e-7) return;
    double azimuth = XY_Azimuth({x1, y1}, {x2, y2});
    if (azimuth < 180) azimuth += 180;
    if (azimuth > 180) azimuth -= 180;
    if (Length_Filter &&
        ((Min_Length_Filter && length < Min_Length) || (Max_Length_Filter && length > Max_Length)))
        return;
    if (Azimuth_Filter && !Azimuth_In_Filters(azimuth, true, Azimuth_Filter_1, Azimuth_Filter_1_min,
                                              Azimuth_Filter_1_max, Azimuth_Filter_2, Azimuth_Filter_2_min,
                                              Azimuth_Filter_2_max))
        return;
    TParticle p{};
    p.ID = GatorRow;
    p.X1 = x1, p.Y1 = y1, p.X2 = x2, p.Y2 = y2, p.G = length, p.Azi1 = azimuth;
    Lineations.Add(p);
    x_min = std::min({x_min, x1, x2});
    x_max = std::max({x_max, x1, x2});
    y_min = std::min({y_min, y1, y2});
    y_max = std::max({y_max, y1, y2});
}

void TGU_LinGrid::Count_Grid(TVN_Grid& Grid, bool By_Length) const
{
    Say(By_Length ? "Creating length grid ..." : "Creating frequency grid ...");
    const double hx = Grid.X_Spacing / 2, hy = Grid.Y_Spacing / 2;
    for (int i = 0; i < Grid.X_Nodes; ++i)
        for (int j = 0; j < Grid.Y_Nodes; ++j) {
            const double cx = Grid.X_Global(i), cy = Grid.Y_Global(j);
            Rectangle_Type cell{};
            cell.X_Min = cx - hx, cell.X_Max = cx + hx, cell.Y_Min = cy - hy, cell.Y_Max = cy + hy;
            double sum = 0;
            for (int k = 0; k < Lineations.Population; ++k) {
                xy_type hit{};
                if (Segment_Crosses_Rectangle(cell, {Lineations.X1.Dat[k], Lineations.Y1.Dat[k]},
                                              {Lineations.X2.Dat[k], Lineations.Y2.Dat[k]}, hit))
                    sum += By_Length ? Lineations.G.Dat[k] : 1.0;
            }
            Grid.Data[i][j] = sum;
        }
}

void TGU_LinGrid::Intersection_Grid(TVN_Grid& Grid) const
{
    Say("Creating intersection grid ...");
    const int n = Lineations.Population;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            double ix = 0, iy = 0;
            if (!Segment_Intersection(Lineations.X1.Dat[a], Lineations.Y1.Dat[a], Lineations.X2.Dat[a],
                                      Lineations.Y2.Dat[a], Lineations.X1.Dat[b], Lineations.Y1.Dat[b],
                                      Lineations.X2.Dat[b], Lineations.Y2.Dat[b], ix, iy))
                continue;
            const int i = Grid.X_Local(ix), j = Grid.Y_Local(iy);
            if (Grid.Inside(i, j)) Grid.Data[i][j] += 1.0;
        }
}

bool TGU_LinGrid::Add_Partial(TVN_Grid& Grid, const std::string& What, int Op_Type, double Weight, bool& Written)
{
    Grid.Z_Min = 1e27, Grid.Z_Max = -1e27;
    for (int i = 0; i < Grid.X_Nodes; ++i)
        for (int j = 0; j < Grid.Y_Nodes; ++j) Grid.Save_Node(i, j, Grid.Data[i][j]);
    const std::string file = Written ? Unique_Temp_File_Name("", ".tmp") : Final_Grid_Name;
    if (!Save_Grid_Logged(&Grid, file, What, nullptr, false)) return false;
    bool ok = true;
    if (Op_Type == 1) ok = Normalize_Grid_File(file, file, 0, 1);
    if (ok && Op_Type == 2) ok = Standardize_Grid_File(file, file, false, false, 0);
    if (ok && std::fabs(Weight - 1) > 0.001)
        ok = Grid_Math_Files(file, mmMod_X_Const, Weight, "", file, 0, No_Data, No_Data);
    if (ok && Written) ok = Grid_Math_Files(Final_Grid_Name, mmMod_Plus_Mod, 0, file, Final_Grid_Name, 0, No_Data, No_Data);
    if (file != Final_Grid_Name) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    Written = true;
    return ok;
}

bool TGU_LinGrid::Finalize()
{
    Say(std::to_string(Lineations.Population) + " Total Lineations");
    if (Lineations.Population == 0) {
        Say("Error: No usable lineation lines were found in the input data set.");
        return false;
    }
    double gx0 = x_min, gx1 = x_max, gy0 = y_min, gy1 = y_max;
    if (!Determine_Grid_Dimensions(Particles, gx0, gx1, gy0, gy1)) return false;
    TVN_Grid grid;
    grid.Set_Dimensions_And_Allocate_Grid_Memory(Grid_Block);
    auto zero = [&] {
        for (int i = 0; i < grid.X_Nodes; ++i)
            for (int j = 0; j < grid.Y_Nodes; ++j) grid.Data[i][j] = 0;
    };
    bool written = false;
    if (frequency_grid) {
        zero();
        Count_Grid(grid, false);
        if (!Add_Partial(grid, "lineation grid", frequency_grid_op_type, frequency_grid_weight, written)) return false;
    }
    if (length_grid) {
        zero();
        Count_Grid(grid, true);
        if (!Add_Partial(grid, "lineation grid", length_grid_op_type, length_grid_weight, written)) return false;
    }
    if (intersection_grid) {
        zero();
        Intersection_Grid(grid);
        if (!Add_Partial(grid, "lineation intersection grid", intersection_grid_op_type, intersection_grid_weight,
                         written))
            return false;
    }
    return TDataGator::Finalize();
}

void Add_Lineation_Grid_Rows(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {430};
    row.Data_Source_Section = "LINGRID";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TGU_LinGrid lingrid(430, Context.Grid, false);
        if (Context.External_Source) lingrid.External_Columns = Context.Columns;
        if (!lingrid.ProcessMe()) return false;
        return Run.Display_Output_Grid("LINGRID", "OUTPUT_GRID");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("LINGRID", "OUTPUT_GRID", "")};
    };
    Registry.Register(std::move(row));
}
