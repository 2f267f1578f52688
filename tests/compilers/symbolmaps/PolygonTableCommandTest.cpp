// Command 1012 through the executor in batch mode on a working copy of the example project:
// the datasheet's outline replaces a polygon table's rows in row order (as the sqlite3 shell
// lists them), a sheet of two points keeps the old rows, a failure half way keeps them too, and
// a table name full of quotes is only ever a value.

#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/shell/Example_Project_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TXY {
    double X, Y;
};

class Polygon_Table_Command : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        REQUIRE_TOOL("sqlite3");
        Open_Example();
        executor.emplace(tmp.dir(), Symbol_Map_Commands::Register_Commands, TExecutor_Services{}, TOutput_Services{});
        Set_Dialog_Batch_Mode(true);
        Write_Opt_Int(nullptr, "TY_TO_POLY", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "TY_TO_POLY", "Y_COLUMN", 3);
        Write_Opt_String(nullptr, "POLYGON_TABLE", "NAME", "Site Boundary");
        db = folder + "Example_Project.sqlite";
    }
    void TearDown() override
    {
        if (executor) Set_Dialog_Batch_Mode(false);
        executor.reset();
        Example_Project_Env::TearDown();
    }
    bool Run_1012(const std::vector<TXY>& points)
    {
        TSuperGrid sheet;
        sheet.Clear(4, static_cast<int>(points.size()) + 1);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Set_Cell(2, r, std::to_string(points[i].X));
            sheet.Set_Cell(3, r, std::to_string(points[i].Y));
        }
        TMaster_Compiler run;
        run.Command = 1012;
        run.SuperGrid = &sheet;
        return run.Process();
    }
    // The table's vertices in their stored order, as the sqlite3 shell lists them.
    std::vector<TXY> Stored(const std::string& name)
    {
        std::string quoted = "'";
        for (char c : name) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        quoted += "'";
        const TProgramResult r =
            RunProgram("sqlite3", {db, "SELECT X, Y FROM tPolygon JOIN ProjectTables USING (ProjectTablesId) "
                                       "WHERE TableType = 'Polygon' AND TableName = " + quoted + " ORDER BY SortOrder;"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<TXY> out;
        for (const std::string& line : Lines(r.out)) {
            const auto bar = line.find('|');
            if (bar != std::string::npos) out.push_back({std::stod(line.substr(0, bar)), std::stod(line.substr(bar + 1))});
        }
        return out;
    }
    static void Expect_Same(const std::vector<TXY>& got, const std::vector<TXY>& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].X, want[i].X) << i;
            EXPECT_DOUBLE_EQ(got[i].Y, want[i].Y) << i;
        }
    }

    std::string db;
    const std::vector<TXY> Boundary = {{500050, 4400050}, {500450, 4400050}, {500450, 4400450}, {500050, 4400450}};
    const std::vector<TXY> Outline = {
        {500100, 4400100}, {500300, 4400120}, {500320, 4400300}, {500150, 4400280}, {500090, 4400200}};

private:
    std::optional<TExecutor_Swap> executor;
};

}  // namespace

TEST_F(Polygon_Table_Command, OutlineReplacesTheRowsInRowOrder)
{
    Expect_Same(Stored("Site Boundary"), Boundary);
    ASSERT_TRUE(Run_1012(Outline)) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("Warning"));
    Expect_Same(Stored("Site Boundary"), Outline);
}

// Too few points, or a row the database refuses half way: the table keeps its old rows.
TEST_F(Polygon_Table_Command, AFailedReplacementKeepsTheOldRows)
{
    ASSERT_TRUE(Run_1012({{500100, 4400100}, {500300, 4400120}}));
    Expect_Same(Stored("Site Boundary"), Boundary);

    ASSERT_EQ(RunProgram("sqlite3", {db, "CREATE TRIGGER refuse BEFORE INSERT ON tPolygon WHEN NEW.X = 500320 "
                                         "BEGIN SELECT RAISE(ABORT, 'refused vertex'); END;"})
                  .exitCode,
              0);
    log.Lines.clear();
    Run_1012(Outline);
    EXPECT_TRUE(log.Has("Warning: Unable to create polygon table: ")) << ::testing::PrintToString(log.Lines);
    Expect_Same(Stored("Site Boundary"), Boundary);
}

// A new table is made under its name, however it is spelt; the other tables stay.
TEST_F(Polygon_Table_Command, ANewTableNameIsAValueNotSql)
{
    const std::string name = "Pit \"A\"'; DROP TABLE tPolygon; --";
    Write_Opt_String(nullptr, "POLYGON_TABLE", "NAME", name);
    ASSERT_TRUE(Run_1012(Outline)) << ::testing::PrintToString(log.Lines);
    Expect_Same(Stored(name), Outline);
    Expect_Same(Stored("Site Boundary"), Boundary);
    EXPECT_TRUE(DNA->Batch_Mode());  // switched back on after the writing
}
