// Grids checked against measured points on a 4 x 3 grid with one null node: the residual columns
// of 309 (nearest node by rounding, "Null"/"n/a" without a prediction, no result in the
// row-number column, back into a text-file source), the K-gram coefficient of 297 against numpy and its refusal of a single
// pair, and the residual chart of 1081 run through the executor from the datasheet, a workbook's
// points and the collars of the enabled boreholes.

#include "compilers/grid/Grid_Evaluation.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The 4 x 3 grid of every test here: 5i - 3j + 1 at (10i, 10j), null at (20, 10).
std::string Save_Eval_Grid(const std::string& File)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 4, 0, 10, 3);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) g.Save_Node(i, j, (i == 2 && j == 1) ? -1e27 : 5.0 * i - 3.0 * j + 1);
    EXPECT_TRUE(g.Save(File, false));
    return File;
}

// The texts the residual chart drew, quotes included.
bool Chart_Says(const TRecording_Object_Factory& f, const std::string& Text)
{
    for (const std::string& call : f.Calls_Named({"Save_Text"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        if (a.size() > 10 && a[10] == "\"" + Text + "\"") return true;
    }
    return false;
}

// The chart of the points (0, 0, 2), (10, 0, 4.5), (30, 20, 7) against nodes 1, 6 and 10; a point
// on the null node is left out.
void Expect_Three_Point_Chart(const TRecording_Object_Factory& f)
{
    EXPECT_TRUE(Chart_Says(f, "Population = 3"));
    const double mbe = (1 - 1.5 - 3) / 3.0;
    EXPECT_TRUE(Chart_Says(f, "Mean Bias Error (MBE) = " + Format_Float_Mask("0.000", mbe, User_Format)));
}

struct TPoint {
    double x, y, z;
};

class Grid_Evaluation : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Add_Grid_Evaluation_Rows, std::move(outputs), "[SCATTERGRAM]\nDIAGRAM_WIDTH=100\nDIAGRAM_HEIGHT=80\n");
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
        for (int c : {297, 1081}) Write_Opt_Bool(nullptr, Command_Name_Of(c, true), "OUTPUT_2D_DISPLAY", false);
        grid = Save_Eval_Grid(tmp.file("eval.vngrd"));
        for (const char* s : {"GRID_RESIDUALS", "KGRAM", "GRIDEVAL"}) {
            Write_Opt_String(nullptr, s, "GRID_NAME", grid);
            Write_Opt_Int(nullptr, s, "X_COLUMN", 2);
            Write_Opt_Int(nullptr, s, "Y_COLUMN", 3);
            Write_Opt_Int(nullptr, s, "Z_COLUMN", 4);
        }
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Set_User_Format(saved_format);
        Compiler_Test_Env::TearDown();
    }
    void Fill(const std::vector<TPoint>& points)
    {
        sheet.Clear(8, static_cast<int>(points.size()) + 1);
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Add(2, r, Float_To_Fixed_Invariant(points[i].x, 6));
            sheet.Add(3, r, Float_To_Fixed_Invariant(points[i].y, 6));
            sheet.Add(4, r, Float_To_Fixed_Invariant(points[i].z, 6));
            sheet.Add(7, r, "keep");
        }
    }
    std::string grid;
    TSuperGrid sheet;
    TFormatSettings saved_format;
};

// Nearest node by rounding (a halfway point goes to the even node), null and outside nodes
// give "Null" and "n/a", and the other columns stay as they were.
TEST_F(Grid_Evaluation, ResidualsWriteTheNearestNodeIntoTheirColumns)
{
    struct Case {
        TPoint p;
        const char *predicted, *residual;
    } cases[] = {
        {{0, 0, 2}, "1.000000", "1.000000"},
        {{14, 21, 10}, "0.000000", "10.000000"},
        {{25, 0, 0}, "11.000000", "-11.000000"},  // 2.5 rounds to node 2
        {{20, 10, 3}, "Null", "n/a"},            // null node
        {{100, 0, 3}, "Null", "n/a"},            // outside the grid
    };
    std::vector<TPoint> points;
    for (const Case& c : cases) points.push_back(c.p);
    Fill(points);
    Write_Opt_Int(nullptr, "GRID_RESIDUALS", "Z_PREDICTED_COLUMN", 5);
    Write_Opt_Int(nullptr, "GRID_RESIDUALS", "RESIDUALS_COLUMN", 6);
    ASSERT_TRUE(Run(309, &sheet)) << ::testing::PrintToString(log.Lines);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const int r = sheet.FixedRows() + static_cast<int>(i);
        EXPECT_EQ(sheet.Cells(5, r), cases[i].predicted);
        EXPECT_EQ(sheet.Cells(6, r), cases[i].residual);
        EXPECT_EQ(sheet.Cells(7, r), "keep");
        EXPECT_EQ(sheet.Cells(1, r), "1");
        EXPECT_EQ(sheet.Cells(2, r), Float_To_Fixed_Invariant(cases[i].p.x, 6));
    }
}

// With a text-file source the results go back into that file; the datasheet is not touched.
TEST_F(Grid_Evaluation, ResidualsGoBackIntoATextSource)
{
    Fill({{0, 0, 2}});
    {
        std::ofstream csv(tmp.file("points.txt"));
        csv << "x,y,z\n0,0,2\n20,10,3\n14,21,10\n";
    }
    const std::string s = "GRID_RESIDUALS";
    Write_Opt_String(nullptr, s, "ASCII_FILE", tmp.file("points.txt"));
    Write_Opt_Int(nullptr, s, "ASCII_DELIMITER", ',');
    Write_Opt_Int(nullptr, s, "ASCII_X_COLUMN", 1);
    Write_Opt_Int(nullptr, s, "ASCII_Y_COLUMN", 2);
    Write_Opt_Int(nullptr, s, "ASCII_Z_COLUMN", 3);
    Write_Opt_Int(nullptr, s, "DATA_SOURCE", 1);
    ASSERT_TRUE(Run(309, &sheet)) << ::testing::PrintToString(log.Lines);
    std::ifstream in(tmp.file("points.txt"));
    std::stringstream text;
    text << in.rdbuf();
    std::string file = text.str();
    std::erase(file, '\r');
    for (const char* line : {"\n0,0,2,1.000000,1.000000\n", "\n20,10,3,Null,n/a\n", "\n14,21,10,0.000000,10.000000\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
    EXPECT_EQ(sheet.Cells(5, sheet.FixedRows()), "");
}

// Result columns before the first data column (the default 0 included) are refused, nothing
// written.
TEST_F(Grid_Evaluation, ResidualsRefuseColumnsBeforeTheData)
{
    Fill({{0, 0, 2}, {10, 0, 3}});
    // 0 the row numbers, 1 the Use cells.
    for (const auto& [predicted, residual] : {std::pair{0, 0}, {5, 1}, {1, 6}, {5, 0}}) {
        Write_Opt_Int(nullptr, "GRID_RESIDUALS", "Z_PREDICTED_COLUMN", predicted);
        Write_Opt_Int(nullptr, "GRID_RESIDUALS", "RESIDUALS_COLUMN", residual);
        EXPECT_FALSE(Run(309, &sheet));
        EXPECT_TRUE(log.Has("Error: Grid residuals need predicted-value and residual columns"));
        EXPECT_EQ(sheet.Cells(1, sheet.FixedRows()), "1");
        EXPECT_EQ(sheet.Cells(5, sheet.FixedRows()), "");
        EXPECT_EQ(sheet.Cells(6, sheet.FixedRows()), "");
    }
}

// r over the matched pairs (the null node and the outside point left out) equals numpy's.
TEST_F(Grid_Evaluation, KgramCoefficientEqualsNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::vector<TPoint> points = {{0, 0, 2},   {10, 0, 4.5}, {20, 0, 13}, {30, 20, 7},
                                        {20, 10, 9}, {14, 21, 1},  {99, 0, 5},  {31, 9, 15}};
    Fill(points);
    TGrid_Kgram_Compiler kgram(297, &sheet, false);
    Zb2D_Object chart(zbChart);
    kgram.Zb2D = &chart;
    ASSERT_TRUE(kgram.ProcessMe()) << ::testing::PrintToString(log.Lines);
    // Matched nodes: (0,0) 1, (1,0) 6, (2,0) 11, (3,2) 10, (1,2) 0, (3,1) 13.
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("r.py"),
                           "import numpy as np\n"
                           "z = [2, 4.5, 13, 7, 1, 15]\ng = [1, 6, 11, 10, 0, 13]\n"
                           "print(repr(float(np.corrcoef(z, g)[0, 1])))\n",
                           out))
        << out;
    EXPECT_NEAR(kgram.Correlation, std::stod(out), 1e-12);
    EXPECT_EQ(kgram.Particles.Population, 6);
    ASSERT_TRUE(Run(297, &sheet)) << ::testing::PrintToString(log.Lines);
}

// A single matching row has no variance: the error line names the grid and the run fails.
TEST_F(Grid_Evaluation, KgramSingleMatchNamesTheGrid)
{
    Fill({{0, 0, 2}, {20, 10, 5}, {500, 500, 1}});
    EXPECT_FALSE(Run(297, &sheet));
    EXPECT_TRUE(log.Has("Error: Unable to compute grid K-gram correlation coefficient for grid \"" + grid +
                        "\" because the comparison values have no variance."))
        << ::testing::PrintToString(log.Lines);
}

// The residual chart is drawn from the points with a prediction; with none the run fails
// naming the grid.
TEST_F(Grid_Evaluation, EvaluationChartNeedsAPrediction)
{
    Fill({{0, 0, 2}, {10, 0, 4.5}, {20, 0, 13}, {20, 10, 9}});
    EXPECT_TRUE(Run(1081, &sheet)) << ::testing::PrintToString(log.Lines);
    Fill({{20, 10, 9}, {500, 0, 1}});
    EXPECT_FALSE(Run(1081, &sheet));
    EXPECT_TRUE(log.Has("grid \"" + grid + "\"")) << ::testing::PrintToString(log.Lines);
}

// A workbook's points take the place of the datasheet's when FILE_SOURCE is 2.
TEST_F(Grid_Evaluation, EvaluationChartFromAWorkbook)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    const std::string csv = tmp.file("Points.csv"), book = tmp.file("points.xlsx");
    {
        std::ofstream out(csv);
        out << "Name,X,Y,Z\na,0,0,2\nb,10,0,4.5\nc,30,20,7\nd,20,10,9\n";
    }
    const TProgramResult made =
        RunProgram("/usr/bin/ogr2ogr", {"-f", "XLSX", book, csv, "-nln", "Points", "-oo", "AUTODETECT_TYPE=YES"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    Fill({{0, 0, 100}, {10, 0, 100}, {20, 0, 100}, {30, 0, 100}});
    Write_Opt_Int(nullptr, "GRIDEVAL", "FILE_SOURCE", 2);
    Write_Opt_String(nullptr, "GRIDEVAL", "EXCEL_FILE", book);
    Write_Opt_Bool(nullptr, "GRIDEVAL", "EXCEL_HEADINGS", true);
    Write_Opt_Int(nullptr, "GRIDEVAL", "EXCEL_X_COLUMN", 2);
    Write_Opt_Int(nullptr, "GRIDEVAL", "EXCEL_Y_COLUMN", 3);
    Write_Opt_Int(nullptr, "GRIDEVAL", "EXCEL_Z_COLUMN", 4);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(1081, &sheet)) << ::testing::PrintToString(log.Lines);
    Expect_Three_Point_Chart(f);
    // A workbook that is not there fails the command.
    Write_Opt_String(nullptr, "GRIDEVAL", "EXCEL_FILE", tmp.file("none.xlsx"));
    EXPECT_FALSE(Run(1081, &sheet));
}

// DATA_SOURCE 1: the collars of the enabled boreholes are the points, at least three of them.
class Grid_Eval_Collars : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        AddBorehole("B-1", 0, 0, 2, 10);
        AddBorehole("B-2", 10, 0, 4.5, 10);
        AddBorehole("B-3", 30, 20, 7, 10);
        AddBorehole("B-4", 20, 10, 9, 10);  // on the null node
        AddBorehole("B-5", 0, 10, 50, 10, -1e27, false);  // switched off
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Add_Grid_Evaluation_Rows, std::move(outputs));
        Write_Opt_Int(nullptr, "SCATTERGRAM", "DIAGRAM_WIDTH", 100);
        Write_Opt_Int(nullptr, "SCATTERGRAM", "DIAGRAM_HEIGHT", 80);
        Write_Opt_Bool(nullptr, Command_Name_Of(1081, true), "OUTPUT_2D_DISPLAY", false);
        Write_Opt_String(nullptr, "GRIDEVAL", "GRID_NAME", Save_Eval_Grid(tmp.file("eval.vngrd")));
        Write_Opt_Int(nullptr, "GRIDEVAL", "DATA_SOURCE", 1);
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    TFormatSettings saved_format;
};

TEST_F(Grid_Eval_Collars, EvaluationChartOfTheEnabledCollars)
{
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(1081)) << Logged();
    Expect_Three_Point_Chart(f);
}

TEST_F(Grid_Eval_Collars, FewerThanThreeCollarsFail)
{
    Sql("UPDATE Location SET Enabled = 0 WHERE Name IN ('B-3', 'B-4')");
    dm->OpenDataBase();
    EXPECT_FALSE(Run(1081)) << Logged();
    EXPECT_TRUE(log.Has("Warning: This program requires at least 3 data points.")) << Logged();
}

}  // namespace
