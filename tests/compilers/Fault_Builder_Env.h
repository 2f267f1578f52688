#pragma once
// The fault builders run through the executor on a fixture project, their fault rows read back
// with the sqlite3 program; grids and datasheets made to order.

#include "compilers/shapes/Line_Faults.h"
#include "compilers/shapes/Shape_Commands.h"

#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/database/DbTestEnv.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class Fault_Builders : public FaultsDb {
public:
    static constexpr double Null = -1e27;

protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        REQUIRE_TOOL("sqlite3");
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", false);
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", false);
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        TExecutor_Services s;
        s.Current_Max_Fault_Id = [this] { return faults->CurrentMaxFaultId(); };
        executor.emplace(tmp.dir(), Shape_Commands::Register_Commands, std::move(s), TOutput_Services{});
        Faults = faults.get();
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Built");
        Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", false);
    }
    void TearDown() override
    {
        Faults = nullptr;
        executor.reset();
        FaultsDb::TearDown();
    }
    bool Run(int command, TSuperGrid* sheet = nullptr)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.SuperGrid = sheet;
        return run.Process();
    }
    // The answer of the sqlite3 program, one line per row, values separated by '|'.
    std::string Outside(const std::string& sql)
    {
        const TShellResult r = Sqlite3(db, sql);
        EXPECT_EQ(r.exitCode, 0) << sql << "\n" << r.err;
        return r.out;
    }
    // The named fault's triangles in insert order, read by the sqlite3 program.
    TFault_Triangle_List Triangles(const std::string& name = "Built")
    {
        std::istringstream rows(Outside("SELECT t.X1, t.Y1, t.Z1, t.X2, t.Y2, t.Z2, t.X3, t.Y3, t.Z3 "
                                        "FROM FaultTriangle t JOIN Fault f ON f.FaultId = t.FaultId "
                                        "WHERE f.Name = '" + name + "' ORDER BY t.rowid;"));
        TFault_Triangle_List out;
        for (std::string line; std::getline(rows, line);) {
            std::istringstream cells(line);
            double v[9] = {};
            std::string cell;
            for (double& d : v) {
                std::getline(cells, cell, '|');
                d = std::stod(cell);
            }
            out.push_back({{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
        }
        return out;
    }
    static void Expect_Triangles(const TFault_Triangle_List& got, const TFault_Triangle_List& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const xyz_type g[3] = {got[i].V1, got[i].V2, got[i].V3}, w[3] = {want[i].V1, want[i].V2, want[i].V3};
            for (int k = 0; k < 3; ++k)
                for (int a = 0; a < 3; ++a)
                    EXPECT_NEAR(g[k].Dimen(a), w[k].Dimen(a), 1e-6) << "triangle " << i << " vertex " << k + 1;
        }
    }
    int Outside_Count(const std::string& sql) { return std::stoi(Outside(sql)); }
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : log.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Nodes by column (x outer), from (X_Min, Y_Min) with spacing 10.
    std::string Save_Grid(const std::string& name, int nx, int ny, const std::vector<double>& nodes, double x0 = 0,
                          double y0 = 0)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(x0, 10, nx, y0, 10, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g.Save_Node(i, j, nodes[static_cast<std::size_t>(i * ny + j)]);
        const std::string file = tmp.file(name);
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // A datasheet of X, Y (in the project's own units, so nothing is converted), heights, azimuth and
    // dip columns, one vertex a row.
    void Sheet(TSuperGrid& g, const std::vector<std::vector<double>>& rows)
    {
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_DD;
        proj->Set_Unit_Fields(u);
        g.Unitz.XY_Units = XY_DD;
        g.Define_Column(2, "X", ctXY, XY_DD, taRightJustify);
        g.Define_Column(3, "Y", ctXY, XY_DD, taRightJustify);
        g.Define_Column(4, "Zmax", ctZVALUE, Linear_Meters, taRightJustify);
        g.Define_Column(5, "Zmin", ctZVALUE, Linear_Meters, taRightJustify);
        g.Define_Column(6, "Azimuth", ctTEXT, Units_Undefined, taRightJustify);
        g.Define_Column(7, "Dip", ctTEXT, Units_Undefined, taRightJustify);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t k = 0; k < rows[r].size(); ++k)
                g.Add(2 + static_cast<int>(k), g.FixedRows() + static_cast<int>(r), rows[r][k], 3);
        Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "FAULTS", "Z_MAX_COLUMN", 4);
        Write_Opt_Int(nullptr, "FAULTS", "Z_MIN_COLUMN", 5);
        Write_Opt_Int(nullptr, "FAULTS", "AZIMUTH_COLUMN", 6);
        Write_Opt_Int(nullptr, "FAULTS", "DIP_COLUMN", 7);
    }
    void Polyline_Options(int z_max_type, double z_max, int z_min_type, double z_min, int dip_type)
    {
        Write_Opt_Int(nullptr, "FAULTS", "Z_MAX_TYPE", z_max_type);
        Write_Opt_Double(nullptr, "FAULTS", "MAX", z_max);
        Write_Opt_Int(nullptr, "FAULTS", "Z_MIN_TYPE", z_min_type);
        Write_Opt_Double(nullptr, "FAULTS", "MIN", z_min);
        Write_Opt_Int(nullptr, "FAULTS", "DIP_TYPE", dip_type);
    }

    std::optional<TExecutor_Swap> executor;
};
