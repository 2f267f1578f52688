/*
 * Runs builder commands by number against a scratch project and checks what they stored or drew.
 * SetUp prepares the database and options, then swaps the executor's registry and services; Run
 * sends a command through TMaster_Compiler, and finished scenes reach On_Scene by way of the
 * swapped 3D service. The helpers fill datasheets and grids beforehand and read the fault tables
 * afterwards. The raw pointer Faults and the swapped executor are shared state that TearDown
 * withdraws before the base class goes.
 */
#pragma once
// The fault builders and scene rows through the executor on a fixture project database (a
// copy of one made from the master dictionary): the Shape_Commands and Scene_Content_Commands
// rows alone in the registry, the faults object on the fixture, 2D and 3D output off, batch
// mode, and every scene the executor finishes handed to On_Scene. The fault tables are read
// back with the sqlite3 program; grids and datasheets made to order.

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "compilers/scenecontent/Scene_Content_Commands.h"
#include "compilers/shapes/Line_Faults.h"
#include "compilers/shapes/Shape_Commands.h"
#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Project_Frame.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/database/DbTestEnv.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class Fault_Builder_Env : public FaultsDb {
public:
    // Node value that marks a grid node as having no data.
    static constexpr double Null = -1e27;

protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        // GoogleTest runs TearDown even when SetUp ends early; resetting an executor that was
        // never filled does nothing.
        REQUIRE_TOOL("sqlite3");
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", false);
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", false);
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Built");
        Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", false);
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Set_Dialog_Batch_Mode(true);
        TExecutor_Services s;
        // Asks the store at each call, so the id takes in faults added since SetUp. The captured
        // fixture pointer is good until TearDown resets the executor.
        s.Current_Max_Fault_Id = [this] { return faults->CurrentMaxFaultId(); };
        TOutput_Services o;
        o.Add_3D_Extras = [this](Zb3D_Object& Scene, int, TSuperGrid*, bool) {
            // Without a hook the extras step succeeds; with one, the hook's result becomes the
            // step's result, so a test can make the step fail by returning false.
            return !On_Scene || On_Scene(Scene);
        };
        // Held in an optional so that the swap can begin here, after the database exists, and end
        // in TearDown.
        executor.emplace(
            tmp.dir(),
            [](TCommand_Registry& r) {
                Shape_Commands::Register_Commands(r);
                Scene_Content_Commands::Register_Commands(r);
            },
            std::move(s), std::move(o));
        Faults = faults.get();
    }
    void TearDown() override
    {
        // Undone in reverse: the borrowed pointer is cleared and the services that call into
        // faults are withdrawn while the base class still holds the store.
        Faults = nullptr;
        executor.reset();
        Set_Dialog_Batch_Mode(false);
        FaultsDb::TearDown();
    }
    bool Run(int Command, TSuperGrid* Sheet = nullptr)
    {
        TMaster_Compiler run;
        run.Command = Command;
        run.SuperGrid = Sheet;
        return run.Process();
    }
    // X, Y and Z in columns 2, 3 and 4 (XYZG_INPUT), one row per point.
    void Fill_XYZ(TSuperGrid& Sheet, const std::vector<xyz_type>& Points)
    {
        Write_Opt_Int(nullptr, "XYZG_INPUT", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "XYZG_INPUT", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "XYZG_INPUT", "Z_COLUMN", 4);
        Sheet.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        Sheet.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        Sheet.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        // One row more than the points need: with one fixed row and three points there are 5 rows,
        // the data in rows 1 to 3 and row 4 left blank.
        Sheet.SetRowCount(Sheet.FixedRows() + static_cast<int>(Points.size()) + 1);
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const int row = Sheet.FixedRows() + static_cast<int>(i);
            Sheet.Add(2, row, Points[i].X, 6);
            Sheet.Add(3, row, Points[i].Y, 6);
            Sheet.Add(4, row, Points[i].Z, 9);
        }
    }
    // The sqlite3 program's answer, one row a line.
    std::string Sql(const std::string& Query)
    {
        const TShellResult r = Sqlite3(db, Query);
        // A failed query is recorded as a test failure, but the text is still returned, so the
        // caller goes on with whatever was printed.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    // The leading 0 lets an empty answer read as 0 where stoi would throw; "12" becomes "012",
    // which is still 12 in base ten.
    int Sql_Count(const std::string& Query) { return std::stoi("0" + Sql(Query)); }
    void Refuse_Triangle_Inserts()
    {
        // Makes each insert of a triangle fail inside SQLite, so a test can drive a builder into a
        // storage error. The trigger stays in this database, and a second call would fail because
        // the name is taken.
        conn.ExecSQL("CREATE TRIGGER refuse BEFORE INSERT ON FaultTriangle BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    bool Logged(const std::string& Part) const
    {
        for (const std::string& l : log.lines)
            if (l.find(Part) != std::string::npos) return true;
        return false;
    }
    // The program's scratch files of one kind left in its private folder.
    static int Scratch_Files(const std::string& Extension)
    {
        // Extension is compared with its dot, as path::extension returns it. Subfolders are not
        // searched.
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
            if (e.path().extension() == Extension) ++n;
        return n;
    }

    // The named fault's triangles in insert order, read by the sqlite3 program.
    TFault_Triangle_List Triangles(const std::string& name = "Built")
    {
        // The sqlite3 program prints one row a line with | between the cells in its default mode,
        // which the parsing below depends on. Ordering by rowid makes the position in the list
        // comparable with the expected triangles.
        std::istringstream rows(Sql("SELECT t.X1, t.Y1, t.Z1, t.X2, t.Y2, t.Z2, t.X3, t.Y3, t.Z3 "
                                        "FROM FaultTriangle t JOIN Fault f ON f.FaultId = t.FaultId "
                                        "WHERE f.Name = '" + name + "' ORDER BY t.rowid;"));
        TFault_Triangle_List out;
        for (std::string line; std::getline(rows, line);) {
            std::istringstream cells(line);
            double v[9] = {};
            std::string cell;
            for (double& d : v) {
                std::getline(cells, cell, '|');
                // A NULL coordinate prints as an empty cell, on which stod throws, so it can't
                // pass for a zero.
                d = std::stod(cell);
            }
            out.push_back({{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
        }
        return out;
    }
    // Vertices are compared position by position, so the same triangle starting from another
    // corner counts as different.
    static void Expect_Triangles(const TFault_Triangle_List& got, const TFault_Triangle_List& want)
    {
        // Ends this helper on unequal sizes, before want is indexed by got's count; the calling
        // test itself goes on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const xyz_type g[3] = {got[i].V1, got[i].V2, got[i].V3}, w[3] = {want[i].V1, want[i].V2, want[i].V3};
            for (int k = 0; k < 3; ++k)
                for (int a = 0; a < 3; ++a)
                    EXPECT_NEAR(g[k].Dimen(a), w[k].Dimen(a), 1e-6) << "triangle " << i << " vertex " << k + 1;
        }
    }
    // Nodes by column (x outer), from (X_Min, Y_Min) with spacing 10.
    std::string Save_Grid(const std::string& name, int nx, int ny, const std::vector<double>& nodes, double x0 = 0,
                          double y0 = 0)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(x0, 10, nx, y0, 10, ny);
        // Expects nx * ny values. With ny = 3, node (1, 2) is element 1 * 3 + 2 = 5.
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
        // Value k of a row goes to column 2 + k, so a row reads X, Y, Zmax, Zmin, azimuth, dip. A
        // shorter row leaves its last columns unwritten.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t k = 0; k < rows[r].size(); ++k)
                g.Add(2 + static_cast<int>(k), g.FixedRows() + static_cast<int>(r), rows[r][k], 3);
        // These numbers have to agree with the columns defined above; the builders find their data
        // through the options.
        Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "FAULTS", "Z_MAX_COLUMN", 4);
        Write_Opt_Int(nullptr, "FAULTS", "Z_MIN_COLUMN", 5);
        Write_Opt_Int(nullptr, "FAULTS", "AZIMUTH_COLUMN", 6);
        Write_Opt_Int(nullptr, "FAULTS", "DIP_COLUMN", 7);
    }
    // Writes all five options together, so no value from an earlier call in the same test is left
    // over.
    void Polyline_Options(int z_max_type, double z_max, int z_min_type, double z_min, int dip_type)
    {
        Write_Opt_Int(nullptr, "FAULTS", "Z_MAX_TYPE", z_max_type);
        Write_Opt_Double(nullptr, "FAULTS", "MAX", z_max);
        Write_Opt_Int(nullptr, "FAULTS", "Z_MIN_TYPE", z_min_type);
        Write_Opt_Double(nullptr, "FAULTS", "MIN", z_min);
        Write_Opt_Int(nullptr, "FAULTS", "DIP_TYPE", dip_type);
    }

    // May be set after SetUp, since the service looks at it when a scene arrives.
    std::function<bool(Zb3D_Object&)> On_Scene;
    // Declared after On_Scene and so destroyed before it, as the swapped service still refers to
    // the hook.
    std::optional<TExecutor_Swap> executor;
};
