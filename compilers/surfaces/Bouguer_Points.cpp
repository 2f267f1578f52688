#include "compilers/surfaces/Bouguer_Points.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TypeDefs.h"
#include "core/Zap_Types.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <exception>
#include <numbers>

namespace {
const char* const Section = "BOUGUER_POINTS";
}

TBouguer_Points_Compiler::TBouguer_Points_Compiler(int user_op_type, TSuperGrid* user_datagrid)
    : TDataGator(user_op_type, user_datagrid, false)
{
}

TBouguer_Points_Compiler::~TBouguer_Points_Compiler() = default;

void TBouguer_Points_Compiler::Initialize()
{
    if (External_Columns.size() == 4) {
        const std::vector<int>& c = External_Columns;
        DefCol(MapXY, c[0], c[1], true, true, Project_Out_XY_Units());
        DefCol(XY, c[0], c[1], true, true, XY_DD);
        DefCol(Z, c[2], true, true, Linear_Meters);
        DefCol(G, c[3], true, false, Units_Undefined);
        if (GatorGrid) {
            B_Column = GatorGrid->First_Unused_Data_Column();
            if (B_Column >= GatorGrid->ColCount()) GatorGrid->SetColCount(B_Column + 1);
        }
    } else {
        DefCol(MapXY, Section, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
        DefCol(XY, Section, "X_COLUMN", "Y_COLUMN", true, true, XY_DD);
        DefCol(Z, Section, "Z_COLUMN", true, true, Linear_Meters);
        DefCol(G, Section, "G_COLUMN", true, false, Units_Undefined);
        B_Column = Read_Opt_Int(Section, "B_COLUMN", 0);
        // Without a result column every row would be computed and dropped, and the run reported
        // as done.
        if (B_Column < 2 || B_Column > 200) {
            Current_Logger->Add("Error: Select a valid result column for the Bouguer values.");
            AbortProcessing();
            return;
        }
        if (GatorGrid && B_Column >= GatorGrid->ColCount()) GatorGrid->SetColCount(B_Column + 1);
    }
    Op_Type = Read_Opt_Int(Section, "OP_TYPE", 0);
    Grid_Name = Read_Opt_Filename(Section, "GRID", "");
    Input_Units = Read_Opt_Int(Section, "INPUT", 0);
    Output_Units = Read_Opt_Int(Section, "OUTPUT", 0);
    if (Op_Type == 1) {
        Grid = std::make_unique<TVN_Grid>();
        // A grid that did not load would turn every row into 0, which reads as a result.
        TZap_Conversion_Result load;
        bool loaded = false;
        try {
            loaded = Load_Grid_Logged(Grid.get(), Grid_Name, "empirical Bouguer grid", &load, false);
        } catch (const std::exception& e) {
            load.Add_Error("Unable to load empirical Bouguer grid from " + Grid_Name + ": " + e.what());
        }
        if (!loaded) {
            for (int i = 0; i < load.Message_Count(); ++i)
                if (load.Messages(i).Kind == mk_Error)
                    Current_Logger->Add(TZap_Conversion_Result::Labelled(load.Messages(i)));
            if (load.Message_Count() == 0)
                Current_Logger->Add("Error: Unable to load empirical Bouguer grid from " + Grid_Name + ".");
            AbortProcessing();
        }
    }
}

double TBouguer_Points_Compiler::Value_At(double map_x, double map_y, double y_dd, double z, double g) const
{
    const double phi = y_dd * std::numbers::pi / 180.0;
    if (Input_Units == 1) g /= 1000.0;
    const double s = std::sin(phi);
    const double a = 0.3086 * s * s;
    const double b = 0.0419 * z;
    const double c = 0.111873 * z;
    double value = 0;
    if (Op_Type == 0) {
        value = g + a - b - c;
    } else if (Op_Type == 1 && Grid) {
        double best = 0;
        bool found = false;
        for (int i = 0; i < Grid->X_Nodes; ++i)
            for (int j = 0; j < Grid->Y_Nodes; ++j) {
                const double v = Grid->Node(i, j);
                if (!Is_Valid_Value(v)) continue;
                const double d = Distance_2D(map_x, map_y, Grid->X_Min + i * Grid->X_Spacing,
                                             Grid->Y_Min + j * Grid->Y_Spacing);
                if (!found || d < best) {
                    best = d;
                    value = v;
                    found = true;
                }
            }
    }
    if (Output_Units == 1) value *= 1000.0;
    return value;
}

void TBouguer_Points_Compiler::Process_Row(int GatorRow)
{
    if (!MapXY || !XY || !Z || !G || !GatorGrid) return;
    const double value = Value_At(MapXY->X, MapXY->Y, XY->Y, Z->Value, G->Value);
    if (External_Columns.size() == 4) {
        GatorGrid->Add(B_Column, GatorRow, Format_Float_Mask("0.########", value, Number_Format()));
        Written_Rows.push_back(GatorRow);
    } else {
        GatorGrid->Add(B_Column, GatorRow, Float_To_Text(value, 8));
    }
}
