#pragma once
// The fault builders and scene rows through the executor on a fixture project database (a
// copy of one made from the master dictionary): the Shape_Commands and Scene_Content_Commands
// rows alone in the registry, the faults object on the fixture, 2D and 3D output off, batch
// mode, and every scene the executor finishes handed to On_Scene. The fault tables are read
// back with the sqlite3 program.

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "compilers/extras/Scene_Content_Commands.h"
#include "compilers/shapes/Shape_Commands.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/database/DbTestEnv.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Fault_Builder_Env : public FaultsDb {
protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", false);
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", false);
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Built");
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Set_Dialog_Batch_Mode(true);
        TExecutor_Services s;
        s.Current_Max_Fault_Id = [this] { return faults->CurrentMaxFaultId(); };
        TOutput_Services o;
        o.Add_3D_Extras = [this](Zb3D_Object& Scene, int, TSuperGrid*, bool) {
            return !On_Scene || On_Scene(Scene);
        };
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
        Faults = nullptr;
        executor.reset();
        Set_Dialog_Batch_Mode(false);
        FaultsDb::TearDown();
    }
    bool Run(int Command, TSuperGrid* Sheet)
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
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    int Sql_Count(const std::string& Query) { return std::stoi("0" + Sql(Query)); }
    void Refuse_Triangle_Inserts()
    {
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
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
            if (e.path().extension() == Extension) ++n;
        return n;
    }

    std::function<bool(Zb3D_Object&)> On_Scene;
    std::optional<TExecutor_Swap> executor;
};
