#include "compilers/solid/Solid_Vslice.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <memory>

namespace {

struct TStandby_Scope {
    TStandby_Scope(const std::string& Title) { Standby_Show(Title, false); }
    ~TStandby_Scope() { Standby_Close(); }
};

}  // namespace

int Slice_Steps(double Length, double Spacing)
{
    if (!(Spacing > 0)) return 0;
    // Summed as the sampling walks the line, so the node count and the columns agree.
    int n = 0;
    for (double s = 0; s <= Length; s += Spacing) ++n;
    return n;
}

void TSolid_Vslice_Compiler::Create()
{
    const std::string s = "SOLID_VSLICE";
    Solid_File_Name = Read_Opt_Filename(s, "INPUT_SOLID", "");
    Grid_File_Name = Read_Opt_Filename(s, "OUTPUT_GRID", "");
    X1 = Read_Opt_Float(s, "X1", 0.0);
    Y1 = Read_Opt_Float(s, "Y1", 0.0);
    X2 = Read_Opt_Float(s, "X2", 0.0);
    Y2 = Read_Opt_Float(s, "Y2", 0.0);
    X_Spacing = Read_Opt_Float(s, "X_SIZE", 0.0);
    Y_Spacing = Read_Opt_Float(s, "Y_SIZE", 0.0);
    Include_Nulls = Read_Opt_Bool(s, "INCLUDE_NULLS", false);
    Null_String = Read_Opt_String(s, "NULL_STRING", "");
    Report = Read_Opt_Bool(s, "REPORT", false);
}

bool TSolid_Vslice_Compiler::Process()
{
    const TStandby_Scope standby("Converting solid to grid ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Solid_File_Name, "vertical-slice input solid", nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(&solid, "Vertical-slice input solid", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    if (!(X_Spacing > 0) || !(Y_Spacing > 0)) return false;
    double azimuth = 0, length = 0;
    Azimuth_And_Distance_2D(X1, Y1, X2, Y2, azimuth, length);
    if (!(length > 0)) return false;

    TVN_Grid grid;
    grid.X_Min = 0;
    grid.X_Spacing = X_Spacing;
    grid.X_Nodes = Slice_Steps(length, X_Spacing);
    grid.X_Max = grid.X_Min + (grid.X_Nodes - 1) * X_Spacing;
    grid.Y_Min = solid.Z_Global(0);
    grid.Y_Spacing = Y_Spacing;
    grid.Y_Nodes = Slice_Steps(solid.Z_Global(solid.Z_Nodes - 1) - grid.Y_Min, Y_Spacing);
    grid.Y_Max = grid.Y_Min + (grid.Y_Nodes - 1) * Y_Spacing;
    grid.Initialize(No_Data_Value);

    const bool report = Report && Ledger;
    if (report) {
        Ledger->Define_Column(2, "X", 21, Project_Out_XY_Units(), 80, taRightJustify);
        Ledger->Define_Column(3, "Y", 21, Project_Out_XY_Units(), 80, taRightJustify);
        Ledger->Define_Column(4, "Z", 23, Project_Out_Z_Units(), 80, taRightJustify);
        Ledger->Define_Column(5, "G", 18, Units_Undefined, 80, taRightJustify);
        Ledger->Update_MetaData(true, true);
    }
    int row = 2, c = 0;
    for (double s = 0; s <= length; s += X_Spacing, ++c) {
        Offset_By_Azimuth(X1, Y1, azimuth, s, X2, Y2);
        const int ix = solid.X_Loc(X2), iy = solid.Y_Loc(Y2);
        for (int i = 0; i < grid.Y_Nodes; ++i) {
            const double z = grid.Y_Global(i);
            const int iz = solid.Z_Loc(z);
            const double value = solid.Inside(ix, iy, iz) ? static_cast<double>(solid.Model[ix][iy][iz]) : No_Data_Value;
            grid.Save_Node(c, i, value);
            if (!report) continue;
            const bool null = TSolid::Is_Null(static_cast<float>(value));
            if (null && !Include_Nulls) continue;
            Ledger->Add(2, row, Float_To_Text(X2, 2));
            Ledger->Add(3, row, Float_To_Text(Y2, 2));
            Ledger->Add(4, row, Float_To_Text(z, 2));
            Ledger->Add(5, row, null ? Null_String : Float_To_Text(value, 8));
            ++row;
        }
        Standby_Progress(s, length);
    }
    return Save_Grid_Logged(&grid, Grid_File_Name, "vertical-slice output grid", nullptr, false);
}
