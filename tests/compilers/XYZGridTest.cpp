// Grids from XYZ points through the executor: the node snap (1050) with its later-point and
// replacement rules, gridding of the datasheet (842) and of dips (845, declustering off), and
// the failures: too few points, a grid that cannot be saved, and the statistics report and
// grid export when it is not installed; with the grid export installed the saved grid is
// exported, and a failed export fails the run; the kriging variography report that VARIO asks
// for, and the points of a real workbook (written by ogr2ogr) as the Excel source of 842 and 1050.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Grid_Export_Commands.h"
#include "compilers/common/Grid_From_XYZ.h"
#include "compilers/grid/Grid_Statistics_Report.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class XYZ_Grids : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        // The project lattice: X and Y from 0 to 100 every 10.
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands, {},
                      "[MAP]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\n"
                      "[GRIDDING]\nMETHOD=2\nINVERSE_EXPONENT=2\nINVERSE_POINTS=8\n"
                      "[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=5\nY_NODE_DENSITY=5\n");
        saved_stats = Grid_Commands::Set_Grid_Statistics_Report(Grid_Statistics_Report);
        output = tmp.file("out.VnGrd");
        Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", output);
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        sheet.Define_Column(5, "Direction", ctTEXT, Units_Undefined, taRightJustify);
        sheet.Define_Column(6, "Dip", ctTEXT, Units_Undefined, taRightJustify);
    }
    void TearDown() override
    {
        Grid_Commands::Set_Grid_Statistics_Report(std::move(saved_stats));
        Compiler_Test_Env::TearDown();
    }
    void Rows(const std::vector<std::vector<std::string>>& rows)
    {
        for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r)
            for (int c = 2; c <= 6; ++c) sheet.Add(c, r, "");
        sheet.SetRowCount(sheet.FixedRows() + static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    bool Run(int command) { return Compiler_Test_Env::Run(command, &sheet); }
    std::unique_ptr<TVN_Grid> Output()
    {
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(output, g));
        return g;
    }
    bool Has_Metadata(const TVN_Grid& g, const std::string& line)
    {
        return std::find(g.MetaData.begin(), g.MetaData.end(), line) != g.MetaData.end();
    }

    Grid_Commands::TGrid_Statistics_Report saved_stats;
    TSuperGrid sheet;
    std::string output;
};

const std::vector<std::vector<std::string>> Five_Points = {
    {"0", "0", "10", "90", "30"},   {"100", "0", "20", "90", "30"}, {"0", "100", "30", "90", "30"},
    {"100", "100", "40", "90", "30"}, {"50", "50", "25", "90", "30"}};

TEST_F(XYZ_Grids, SnapWritesEachPointIntoItsNode)
{
    Rows({{"10", "20", "5"},      // node (1, 2)
          {"11", "19", "7"},      // the same node: the later point wins
          {"50", "50", "-99"},    // the replacement target
          {"60", "60", "-99.5"},  // not the target
          {"500", "500", "3"},    // outside the lattice
          {"-6", "0", "4"}});     // nearest node index -1: outside
    Write_Opt_Bool(nullptr, "XYZ2GRIDSNAP", "REPLACE_NULLS", true);
    Write_Opt_Double(nullptr, "XYZ2GRIDSNAP", "REPLACEMENT_TARGET", -99);
    Write_Opt_Bool(nullptr, "XYZ2GRIDSNAP", "REPLACE_WITH_VN_NULL", true);
    ASSERT_TRUE(Run(1050));
    std::unique_ptr<TVN_Grid> g = Output();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->X_Nodes, 11);
    EXPECT_EQ(g->Y_Nodes, 11);
    EXPECT_EQ(g->Node(1, 2), 7);
    EXPECT_TRUE(TVN_Grid::Is_Null(g->Node(5, 5)));
    EXPECT_EQ(g->Node(6, 6), -99.5);
    int written = 0;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) written += !TVN_Grid::Is_Null(g->Node(i, j));
    EXPECT_EQ(written, 2);

    // Replaced by another value instead of no data.
    Write_Opt_Bool(nullptr, "XYZ2GRIDSNAP", "REPLACE_WITH_VN_NULL", false);
    Write_Opt_Double(nullptr, "XYZ2GRIDSNAP", "OTHER_NULL_VALUE", 0);
    ASSERT_TRUE(Run(1050));
    EXPECT_EQ(Output()->Node(5, 5), 0);

    // The target matches relatively, and absolutely near zero.
    EXPECT_TRUE(Snap_Target_Matches(-99 * (1 + 1e-13), -99));
    EXPECT_TRUE(Snap_Target_Matches(5e-13, 0));
    EXPECT_FALSE(Snap_Target_Matches(-99.0001, -99));

    // No point at all fails.
    Rows({});
    std::filesystem::remove(output);
    EXPECT_FALSE(Run(1050));
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(XYZ_Grids, DatasheetPointsAreGriddedAndDipsAreNotDeclustered)
{
    Rows(Five_Points);
    Write_Opt_Bool(nullptr, "DECLUSTER_XYZ", "ACTIVE", true);
    ASSERT_TRUE(Run(842)) << log.Lines.back();
    std::unique_ptr<TVN_Grid> g = Output();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->X_Nodes, 5);
    EXPECT_EQ(g->Y_Nodes, 5);
    EXPECT_DOUBLE_EQ(g->X_Spacing, 25);
    EXPECT_DOUBLE_EQ(g->Node(0, 0), 10);
    EXPECT_DOUBLE_EQ(g->Node(4, 4), 40);
    EXPECT_DOUBLE_EQ(g->Node(2, 2), 25);
    EXPECT_TRUE(Has_Metadata(*g, "Decluster On"));

    for (const char* k : {"X_COLUMN", "Y_COLUMN", "Z_COLUMN"})
        Write_Opt_Int(nullptr, "DIPS", k, Read_Opt_Int("MAP", k, 0));
    Write_Opt_Int(nullptr, "DIPS", "DIRECTION_COLUMN", 5);
    Write_Opt_Int(nullptr, "DIPS", "DIP_COLUMN", 6);
    ASSERT_TRUE(Run(845));
    g = Output();
    ASSERT_TRUE(g);
    EXPECT_FALSE(Has_Metadata(*g, "Decluster On"));
    EXPECT_DOUBLE_EQ(g->Node(4, 4), 40);
}

// Columns outside the sheet are refused before any point is read, in one line that names every
// column to choose, why, and the keys as the options window writes them.
TEST_F(XYZ_Grids, UnusableColumnsAreNamedInOneLine)
{
    struct Case {
        int x, y, z;
        bool rows;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, 0, true,
         "Error: Choose the X, Y and Z columns of the points on the Data Columns page: they are not chosen (MAP "
         "X_COLUMN 0, Y_COLUMN 0, Z_COLUMN 0)."},
        {2, 3, 0, true, "Error: Choose the Z column of the points on the Data Columns page: it is not chosen (MAP Z_COLUMN 0)."},
        {0, 3, 99, true,
         "Error: Choose the X and Z columns of the points on the Data Columns page: the datasheet has 6 columns (MAP "
         "X_COLUMN 0, Z_COLUMN 99)."},
        {2, 3, 4, false,
         "Error: Choose the X, Y and Z columns of the points on the Data Columns page: the datasheet holds no data (MAP "
         "X_COLUMN 2, Y_COLUMN 3, Z_COLUMN 4)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Rows(c.rows ? Five_Points : std::vector<std::vector<std::string>>{});
        Write_Opt_Int(nullptr, "MAP", "X_COLUMN", c.x);
        Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", c.y);
        Write_Opt_Int(nullptr, "MAP", "Z_COLUMN", c.z);
        log.Lines.clear();
        EXPECT_FALSE(Run(842));
        EXPECT_EQ(std::count_if(log.Lines.begin(), log.Lines.end(),
                                [](const std::string& l) { return l.rfind("Error:", 0) == 0; }),
                  1);
        EXPECT_TRUE(log.Has(c.line));
    }
}

TEST_F(XYZ_Grids, FailuresFailTheCommand)
{
    // Two points give no grid and leave an earlier file alone.
    Rows({Five_Points[0], Five_Points[1]});
    Write_Bytes(output, "earlier");
    EXPECT_FALSE(Run(842));
    EXPECT_TRUE(log.Has("requires at least 3 data points."));
    EXPECT_EQ(Read_Bytes(output), "earlier");

    // A grid that cannot be saved fails the command.
    Rows(Five_Points);
    Write_Bytes(tmp.file("a-file"), "");
    Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", tmp.file("a-file") + "/out.VnGrd");
    log.Lines.clear();
    EXPECT_FALSE(Run(842));
    EXPECT_TRUE(log.Has("Error: The output folder does not exist"));
    Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", output);

    // The statistics report of the saved grid, beside it; without a report the run fails after
    // the grid was written; the report is handed the saved grid. The grid export is not built
    // yet: the run fails.
    Write_Opt_Bool(nullptr, "GRIDMAP", "SHOWSTATS", true);
    EXPECT_TRUE(Run(842));
    EXPECT_NE(Read_Bytes(tmp.file("out.txt")).find('\t'), std::string::npos);
    Grid_Commands::Set_Grid_Statistics_Report({});
    log.Lines.clear();
    EXPECT_FALSE(Run(842));
    EXPECT_TRUE(log.Has("Error: The grid statistics report is not built yet."));
    EXPECT_NE(Read_Bytes(output), "earlier");
    std::vector<std::string> reported;
    Grid_Commands::Set_Grid_Statistics_Report([&](const std::string& f) {
        reported.push_back(f);
        return true;
    });
    EXPECT_TRUE(Run(842));
    EXPECT_EQ(reported, std::vector<std::string>{output});
    // 1050 has no statistics step.
    EXPECT_TRUE(Run(1050));
    EXPECT_EQ(reported.size(), 1u);

    Write_Opt_Bool(nullptr, "GRID_EXPORT", "EXPORT", true);
    log.Lines.clear();
    EXPECT_FALSE(Run(842));
    EXPECT_TRUE(log.Has("Error: The grid export is not built yet."));

    Grid_Export_Commands::Install_Executor_Services(Executor_Services());
    Write_Opt_Int(nullptr, "GRID_EXPORT", "EXPORT_CMD", 280);
    Write_Opt_Int(nullptr, "GRID_EXPORT", "DELIMITER", 44);
    Write_Opt_String(nullptr, "GRID_2_TXT_XYZ", "OUTPUT_FILE", tmp.file("out.xyz"));
    EXPECT_TRUE(Run(842));
    EXPECT_NE(Read_Bytes(tmp.file("out.xyz")).find(','), std::string::npos);
    Write_Opt_String(nullptr, "GRID_2_TXT_XYZ", "OUTPUT_FILE", tmp.file("no-folder/out.xyz"));
    EXPECT_FALSE(Run(842));
}

TEST_F(XYZ_Grids, KrigingWithTheVariogramReportWritesAndShowsIt)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const double x = i * 20 + (j % 2) * 3, y = j * 20 + (i % 3);
            rows.push_back({Float_To_Text(x, 2), Float_To_Text(y, 2),
                            Float_To_Text(x / 10 + y / 20 + ((i * 7 + j * 3) % 5) * 0.1, 4)});
        }
    Rows(rows);
    Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 5);
    for (const auto& [key, value] : std::vector<std::pair<const char*, double>>{
             {"AUTOMATIC_SAMPLING", 2}, {"SPOKE_SPACING", 45}, {"SPOKE_TOLERANCE", 22.5},
             {"DISTANCE_INCREMENT", 10}, {"DISTANCE_TOLERANCE", 5}, {"DISTANCE_FILTER_CUTOFF", 80}})
        Write_Opt_Double(nullptr, "VARIO", key, value);
    Write_Opt_Int(nullptr, "KRIG", "NEIGHBORS", 8);
    Write_Opt_Int(nullptr, "KRIG", "VARIOGRAM_TYPE", 6);
    Write_Opt_Bool(nullptr, "VARIO", "CREATE_VARIOGRAM_REPORT", true);
    std::vector<std::string> shown;
    const auto saved_editor = Show_Text_File_Editor;
    Show_Text_File_Editor = [&](const std::string& file) { shown.push_back(Read_Bytes(file)); };
    const bool ok = Run(842);
    Show_Text_File_Editor = saved_editor;
    ASSERT_TRUE(ok) << log.Lines.back();
    ASSERT_TRUE(Output());
    EXPECT_TRUE(Has_Metadata(*Output(), "Method: Kriging"));
    // The report names the grid and the model that was used.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Geostatistics:"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(output), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("Spherical With Nugget"), std::string::npos) << shown[0];

    // Without the switch no report.
    Write_Opt_Bool(nullptr, "VARIO", "CREATE_VARIOGRAM_REPORT", false);
    Show_Text_File_Editor = [&](const std::string& file) { shown.push_back(Read_Bytes(file)); };
    EXPECT_TRUE(Run(842));
    Show_Text_File_Editor = saved_editor;
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(XYZ_Grids, TheFirstWorksheetOfAWorkbookIsGriddedAndSnapped)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    // A title row, a text column first, then X, Y, Z as number cells; a second sheet is not read.
    const auto workbook = [this](const std::string& name, const std::string& csv) {
        const std::string book = tmp.file(name), source = tmp.file("Points.csv"), other = tmp.file("Other.csv");
        Write_Bytes(source, csv);
        Write_Bytes(other, "A,B,C,D\nx,1,1,1\n");
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"-f", "XLSX", book, source, "-nln", "Points", "-oo", "AUTODETECT_TYPE=YES"},
              std::vector<std::string>{"-update", book, other, "-nln", "Other", "-oo", "AUTODETECT_TYPE=YES"}}) {
            const TProgramResult r = RunProgram("/usr/bin/ogr2ogr", args);
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        return book;
    };
    std::string csv = "Name,X,Y,Z\n";
    for (const auto& p : Five_Points) csv += "p," + p[0] + "," + p[1] + "," + p[2] + "\n";
    const std::string book = workbook("points.xlsx", csv);
    Write_Opt_Int(nullptr, "GRIDMAP", "DATA_SOURCE", 2);
    Write_Opt_String(nullptr, "GRIDMAP", "EXCEL_FILE", book);
    Write_Opt_Bool(nullptr, "GRIDMAP", "EXCEL_HEADINGS", true);
    Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_X_COLUMN", 2);
    Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_Y_COLUMN", 3);
    Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_Z_COLUMN", 4);
    // The current datasheet holds other points: the workbook's are the ones gridded.
    Rows({{"0", "0", "99"}, {"100", "0", "99"}, {"0", "100", "99"}});
    ASSERT_TRUE(Run(842)) << log.Lines.back();
    std::unique_ptr<TVN_Grid> g = Output();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->X_Nodes, 5);
    EXPECT_DOUBLE_EQ(g->Node(0, 0), 10);
    EXPECT_DOUBLE_EQ(g->Node(4, 4), 40);
    EXPECT_DOUBLE_EQ(g->Node(2, 2), 25);

    // 1050 snaps the same worksheet's points into the project lattice.
    ASSERT_TRUE(Run(1050));
    g = Output();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->X_Nodes, 11);
    EXPECT_EQ(g->Node(5, 5), 25);
    EXPECT_EQ(g->Node(10, 0), 20);

    // Columns the loader refuses fail the command and leave the grid as it was.
    struct TCase {
        int X, Y, Z;
        std::string Warning;
    };
    for (const TCase& c : {TCase{2, 2, 4, "Warning: Choose distinct Excel coordinate columns."},
                           TCase{2, 3, 5, "Warning: Choose coordinate columns within the Excel worksheet: " + book}}) {
        Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_Y_COLUMN", c.Y);
        Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_Z_COLUMN", c.Z);
        Write_Bytes(output, "earlier");
        log.Lines.clear();
        EXPECT_FALSE(Run(842)) << c.Warning;
        EXPECT_TRUE(log.Has(c.Warning)) << c.Warning;
        EXPECT_EQ(Read_Bytes(output), "earlier");
    }

    // A worksheet of two points is refused like a datasheet of two.
    Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_Y_COLUMN", 3);
    Write_Opt_Int(nullptr, "GRIDMAP", "EXCEL_Z_COLUMN", 4);
    Write_Opt_String(nullptr, "GRIDMAP", "EXCEL_FILE", workbook("two.xlsx", "Name,X,Y,Z\np,0,0,1\np,10,10,2\n"));
    log.Lines.clear();
    EXPECT_FALSE(Run(842));
    EXPECT_TRUE(log.Has("requires at least 3 data points."));
    EXPECT_EQ(Read_Bytes(output), "earlier");
}

}  // namespace
