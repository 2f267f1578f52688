// Command 1046 through the executor on a working copy of the example project with a stub
// database backup: a solid whose value is its node's elevation, sampled down the vertical
// boreholes, read back by the sqlite3 shell. The samples replace the track's rows, a null
// voxel leaves a gap, a path outside the solid clears the borehole's rows, a borehole without
// a path keeps them, an unknown track or a missing backup changes nothing, and a name full of
// quotes and braces selects only its borehole.

#include "compilers/solid/Solid_Commands.h"

#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Project_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class Borehole_Solid_Samples : public Example_Project_Env {
protected:
    void SetUp() override
    {
        // Opening the project moves into its folder, which the test removes.
        saved_cwd = std::filesystem::current_path();
        Example_Project_Env::SetUp();
        REQUIRE_TOOL("sqlite3");
        Open_Example();
        db = folder + "Example_Project.sqlite";
        Open_Executor(true);
        // Columns every 100 m from 500000 (EX-1 at 500100, EX-2 nearest 500400), rows to
        // 4400300 (EX-3 at 4400420 lies north of the solid), layers every 5 m from 1480 to 1640.
        TSolid s;
        s.X_Min = 500000, s.X_Spacing = 100, s.X_Nodes = 5, s.X_Max = 500400;
        s.Y_Min = 4400000, s.Y_Spacing = 100, s.Y_Nodes = 4, s.Y_Max = 4400300;
        s.Z_Min = 1480, s.Z_Spacing = 5, s.Z_Nodes = 33, s.Z_Max = 1640;
        s.Initialize(0);
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < s.Y_Nodes; ++j)
                for (int k = 0; k < s.Z_Nodes; ++k) s.Save_Node(i, j, k, static_cast<float>(s.Z_Global(k)));
        // EX-1's voxel at 1600, 20 m below its collar.
        s.Save_Node(1, 1, 24, Null_Voxel);
        ASSERT_TRUE(s.Save_Model(solid = tmp.file("elevation.VnMod")));
        Write_Opt_String(nullptr, "SOLID2PDATA", "SOLID", solid);
        Write_Opt_String(nullptr, "SOLID2PDATA", "TRACK", "Gamma");
        Write_Opt_Double(nullptr, "SOLID2PDATA", "INTERVAL", 5);
        Write_Opt_Int(nullptr, "SOLID2PDATA", "WHICH_BOREHOLES", 2);
        // An old value of EX-3, which lies outside the solid.
        Shell("INSERT INTO Point (BhId, PointTypeId, Depth, Value) SELECT BhId, PointTypeId, 3, 99 FROM Location, "
              "PointType WHERE Location.Name = 'EX-3' AND PointType.Name = 'Gamma';");
    }
    void TearDown() override
    {
        if (executor) Set_Dialog_Batch_Mode(false);
        executor.reset();
        Example_Project_Env::TearDown();
        std::filesystem::current_path(saved_cwd);
    }
    void Open_Executor(bool With_Backup)
    {
        executor.reset();
        TExecutor_Services services;
        if (With_Backup)
            services.Backup_Database = [this](bool, const std::string&) {
                ++backups;
                return backup_answer;
            };
        executor.emplace(tmp.dir(), Solid_Commands::Register_Commands, std::move(services), TOutput_Services{});
        Set_Dialog_Batch_Mode(true);
    }
    bool Run_1046()
    {
        TMaster_Compiler run;
        run.Command = 1046;
        return run.Process();
    }
    std::vector<std::string> Shell(const std::string& sql)
    {
        const TProgramResult r = RunProgram("sqlite3", {db, sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return Lines(r.out);
    }
    // "depth|value" of a borehole's Gamma rows, by depth.
    std::vector<std::string> Gamma(const std::string& Borehole)
    {
        return Shell("SELECT printf('%g|%g', Depth, Value) FROM Point JOIN Location USING (BhId) JOIN PointType USING "
                     "(PointTypeId) WHERE Location.Name = '" + Borehole + "' AND PointType.Name = 'Gamma' ORDER BY Depth;");
    }
    // Depth 0, 5 ... to the total depth with the elevation below the collar as the value.
    static std::vector<std::string> Samples(double Collar, double Total_Depth, std::optional<double> Gap = {})
    {
        std::vector<std::string> rows;
        for (int d = 0; d <= Total_Depth; d += 5) {
            if (Gap && d == *Gap) continue;
            char line[64];
            std::snprintf(line, sizeof line, "%g|%g", static_cast<double>(d), Collar - d);
            rows.push_back(line);
        }
        return rows;
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }

    std::filesystem::path saved_cwd;
    std::optional<TExecutor_Swap> executor;
    std::string db, solid;
    int backups = 0, backup_answer = 1;
};

TEST_F(Borehole_Solid_Samples, SamplesEveryIntervalReplaceTheTrackAfterTheBackup)
{
    const std::vector<std::string> ex2_before = Gamma("EX-2");
    ASSERT_FALSE(ex2_before.empty());
    ASSERT_TRUE(Run_1046()) << Logged();
    EXPECT_EQ(backups, 1);
    // 85 m sampled at 0 .. 85; the null voxel at 20 m leaves a gap.
    EXPECT_EQ(Gamma("EX-1"), Samples(1620, 85, 20));
    // EX-2's collar at 1612.5 lies between layers: its values are node elevations near the path.
    const std::vector<std::string> ex2 = Gamma("EX-2");
    ASSERT_EQ(ex2.size(), 25u);
    EXPECT_EQ(ex2.front().substr(0, 2), "0|");
    EXPECT_EQ(ex2.back().substr(0, 4), "120|");
    EXPECT_NE(ex2, ex2_before);
    // Outside the solid: the old row is gone and no new one came.
    EXPECT_TRUE(Gamma("EX-3").empty());
    EXPECT_EQ(Shell("PRAGMA integrity_check;"), std::vector<std::string>{"ok"});
    EXPECT_NE(Logged().find("Processing EX-2 ..."), std::string::npos);
}

TEST_F(Borehole_Solid_Samples, RefusalsLeaveEveryRowInPlace)
{
    const std::vector<std::string> before = Shell("SELECT BhId, PointTypeId, Depth, Value FROM Point ORDER BY PointId;");
    const struct {
        const char* what;
        const char* track;
        double interval;
        bool backup;
        const char* message;
    } cases[] = {
        {"unknown track", "No Such Track", 5, true, "Error: Unable to locate solid-to-P-data track \"No Such Track\"."},
        {"zero interval", "Gamma", 0, true, "Error: Solid-to-P-data interval must be greater than zero."},
        {"no backup", "Gamma", 5, false, "The database backup is not built yet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open_Executor(c.backup);
        Write_Opt_String(nullptr, "SOLID2PDATA", "TRACK", c.track);
        Write_Opt_Double(nullptr, "SOLID2PDATA", "INTERVAL", c.interval);
        log.Lines.clear();
        EXPECT_FALSE(Run_1046());
        EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
        EXPECT_EQ(Shell("SELECT BhId, PointTypeId, Depth, Value FROM Point ORDER BY PointId;"), before);
    }
    // A cancelled backup stops the command without touching the data.
    Open_Executor(true);
    Write_Opt_String(nullptr, "SOLID2PDATA", "TRACK", "Gamma");
    backup_answer = 2;
    Run_1046();
    EXPECT_EQ(Shell("SELECT BhId, PointTypeId, Depth, Value FROM Point ORDER BY PointId;"), before);
}

TEST_F(Borehole_Solid_Samples, ABoreholeWithoutAPathKeepsItsRows)
{
    // Depths that cannot be converted to the output units leave every borehole without a path.
    TProjectUnitFields u = proj->Unit_Fields();
    u.ZUnits = Units_Undefined;
    proj->Set_Unit_Fields(u);
    const std::vector<std::string> ex1 = Gamma("EX-1"), ex3 = Gamma("EX-3");
    ASSERT_TRUE(Run_1046()) << Logged();
    EXPECT_NE(Logged().find("Warning: Unable to create borehole path for EX-1."), std::string::npos) << Logged();
    EXPECT_EQ(Gamma("EX-1"), ex1);
    EXPECT_EQ(Gamma("EX-3"), ex3);
}

TEST_F(Borehole_Solid_Samples, OnlyTheSelectedBoreholesChange)
{
    // A name that would end a quoted literal, an {id} escape or the statement.
    const std::string name = "EX-2 'q' {id x} \"; DROP TABLE Point; --";
    Shell("UPDATE Location SET Name = 'EX-2 ''q'' {id x} \"; DROP TABLE Point; --' WHERE Name = 'EX-2';");
    const std::string ex2 = "EX-2 ''q'' {id x} \"; DROP TABLE Point; --";
    const struct {
        const char* what;
        int which;
        const char* disabled;
        std::vector<bool> changed;  // EX-1, EX-2, EX-3
    } cases[] = {
        {"the borehole of a quoted name", 0, "", {false, true, false}},
        // EX-2 was sampled by the first case already; EX-3, disabled, keeps its old row.
        {"the enabled boreholes", 1, "EX-3", {true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell("UPDATE Location SET Enabled = Name <> '" + std::string(c.disabled) + "';");
        Write_Opt_Int(nullptr, "SOLID2PDATA", "WHICH_BOREHOLES", c.which);
        Write_Opt_String(nullptr, "SOLID2PDATA", "BOREHOLE_NAME", name);
        const std::vector<std::vector<std::string>> before = {Gamma("EX-1"), Gamma(ex2), Gamma("EX-3")};
        ASSERT_TRUE(Run_1046()) << Logged();
        const std::vector<std::vector<std::string>> after = {Gamma("EX-1"), Gamma(ex2), Gamma("EX-3")};
        for (int b = 0; b < 3; ++b) EXPECT_EQ(after[b] != before[b], c.changed[b]) << b;
    }
    EXPECT_EQ(Gamma(ex2).size(), 25u);
    EXPECT_EQ(Shell("PRAGMA integrity_check;"), std::vector<std::string>{"ok"});
}

}  // namespace
