// The grid statistics: slope, aspect and strike of a plane, the unit texts, volumetrics, the
// report columns of command 322 run through the executor, the tab-separated text report read
// by Python's csv module, the multi-grid columns, and the grids of command 296.

#include "compilers/grid/Grid_Statistics_Report.h"
#include "compilers/stats/Stats_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/PlaylistWordReport.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Stats.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

constexpr double Deg = M_PI / 180;

using TText_Table = std::vector<std::vector<std::string>>;

TText_Table Python_Tab_Rows(const std::string& file)
{
    const std::string python = VN_PYTHON3;
    const TProgramResult r = RunProgram(python, {"-c",
                                                 "import csv, json, sys\n"
                                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                 "    print(json.dumps(list(csv.reader(f, delimiter='\\t'))))\n",
                                                 file});
    TText_Table rows;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const auto& record : QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array()) {
        std::vector<std::string> fields;
        for (const auto& f : record.toArray()) fields.push_back(f.toString().toStdString());
        rows.push_back(fields);
    }
    return rows;
}

std::string Trim(std::string s)
{
    // Dot leaders, blanks and no-break spaces of the laid-out report.
    for (;;) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
        else if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\xC2\xA0") == 0) s.erase(s.size() - 2);
        else break;
    }
    std::size_t a = 0;
    while (a < s.size()) {
        if (s[a] == ' ') ++a;
        else if (s.compare(a, 2, "\xC2\xA0") == 0) a += 2;
        else break;
    }
    return s.substr(a);
}

class Stats_Commands_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Open_Document = [this](const std::string& f) { opened.push_back(f); };
        // The program's report capture, with the ledger's cells read on their way into it.
        Install_Report_Capture(outputs);
        outputs.Capture_Report_Table = [this, report = outputs.Capture_Report_Table](const TSuperGrid& g,
                                                                                     const std::string& title) {
            captured.assign(static_cast<std::size_t>(g.RowCount()), {});
            for (int r = 0; r < g.RowCount(); ++r)
                for (int c = 2; c < std::min(g.ColCount(), 6); ++c) captured[r].push_back(g.Cells(c, r));
            report(g, title);
        };
        Open_Executor(Stats_Commands::Register_Commands, std::move(outputs));
        saved_block = Grid_Block;
    }
    void TearDown() override
    {
        Grid_Block = saved_block;
        Set_Dialog_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // 5 x 4 nodes, 10 apart, of the plane dipping Dip degrees towards Dip_Direction.
    std::string Plane(const std::string& name, double dip, double dip_direction, TVN_Units xy = XY_LCS_Meters,
                      TVN_Units z = Linear_Meters)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 5, 200, 10, 4);
        g.Unitz.XY_Units = xy;
        g.Unitz.Z_Units = z;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) {
                const double along = g.X_Global(i) * std::sin(dip_direction * Deg) +
                                     g.Y_Global(j) * std::cos(dip_direction * Deg);
                g.Save_Node(i, j, 1000 - std::tan(dip * Deg) * along);
            }
        const std::string file = tmp.file(name);
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // The captured ledger row whose title (column 2) reads Title, from row From on.
    int Row_Of(const std::string& title, int from = 0) const
    {
        for (std::size_t r = static_cast<std::size_t>(from); r < captured.size(); ++r)
            if (!captured[r].empty() && Trim(captured[r][0]) == title) return static_cast<int>(r);
        return -1;
    }

    blok_type saved_block{};
    std::vector<std::string> opened;
    std::vector<std::vector<std::string>> captured;
};

}  // namespace

TEST(Grid_Stats_Strike, DipDirectionToStrike)
{
    const double cases[][2] = {{350, 80}, {90, 180}, {0, 90}, {200, 110}, {270, 180}, {45, 135}};
    for (const auto& c : cases) EXPECT_EQ(Strike_Of_Dip_Direction(c[0]), c[1]) << c[0];
}

TEST_F(Stats_Commands_Run, SlopeAspectAndStrikeOfAPlane)
{
    TGrid_Stats s;
    s.Grid_Name = Plane("plane.VnGrd", 30, 350);
    ASSERT_TRUE(s.Compute_Stats_From_File());
    EXPECT_EQ(s.Node_Stats.Population, 20);
    // Every node, the last column and row included, sees the same plane.
    EXPECT_EQ(s.Slope_Stats.Population, 20);
    EXPECT_NEAR(s.Slope_Stats.Mean, 30, 1e-9);
    EXPECT_NEAR(s.Aspect_Stats.Mean, 350, 1e-9);
    EXPECT_NEAR(s.Aspect_Stats.Standard_Deviation, 0, 1e-9);
    EXPECT_NEAR(s.Strike_Stats.Mean, 80, 1e-9);
    EXPECT_EQ(s.Area_Units, "Square Meters");
    EXPECT_EQ(s.Volume_Units, "Cubic Meters");
    EXPECT_EQ(s.X_Nodes_String, "5");
    EXPECT_EQ(s.Total_Nodes_String, "20");
    EXPECT_EQ(s.Grid_Name_String, "plane.VnGrd");

    struct Case {
        TVN_Units xy, z;
        const char *area, *volume;
    } units[] = {
        {XY_LCS_Meters, Linear_Feet, "Square Meters", "Square Meters x Feet"},
        {XY_UTM_Feet, Linear_Feet, "Square Feet", "Cubic Feet"},
        {XY_SPC_Feet, Linear_Meters, "Square Feet", "Square Feet x Meters"},
        {XY_Custom, Linear_Meters, "Square XY coordinate units", "Square XY coordinate units x Meters"},
    };
    for (const Case& c : units) {
        TGrid_Stats u;
        u.Grid_Name = Plane("units.VnGrd", 10, 90, c.xy, c.z);
        ASSERT_TRUE(u.Compute_Stats_From_File());
        EXPECT_EQ(u.Area_Units, c.area);
        EXPECT_EQ(u.Volume_Units, c.volume);
    }
}

TEST_F(Stats_Commands_Run, VolumetricsAndSmallGrids)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 5, 1);
    g.Save_Node(0, 0, 0);
    g.Save_Node(1, 0, 0);
    g.Save_Node(2, 0, 0);
    ASSERT_TRUE(g.Save(tmp.file("zeros.VnGrd"), false));
    TGrid_Stats s;
    s.Grid_Name = tmp.file("zeros.VnGrd");
    ASSERT_TRUE(s.Compute_Stats_From_File());
    EXPECT_EQ(s.Volume, 0);
    EXPECT_EQ(s.Non_Zero_Node_Area, 0);
    // One node row: no slopes.
    EXPECT_EQ(s.Slope_Stats.Population, 0);
    EXPECT_EQ(s.Slope_Stats.Mean_String, "n/a");

    g.Save_Node(1, 0, 4);
    g.Save_Node(2, 0, -1e27);
    ASSERT_TRUE(g.Save(tmp.file("some.VnGrd"), false));
    s.Grid_Name = tmp.file("some.VnGrd");
    ASSERT_TRUE(s.Compute_Stats_From_File());
    EXPECT_EQ(s.Node_Stats.Null_Population, 1);
    EXPECT_DOUBLE_EQ(s.Volume, 4 * 50);
    EXPECT_DOUBLE_EQ(s.Non_Zero_Node_Area, 50);

    s.Grid_Name = tmp.file("missing.VnGrd");
    EXPECT_FALSE(s.Compute_Stats_From_File());
}

TEST_F(Stats_Commands_Run, Command322WritesTheReportColumns)
{
    Write_Opt_String(nullptr, "GRID_STATS", "INPUT_GRID", Plane("dip.VnGrd", 30, 350));
    Begin_Report_Capture();
    ASSERT_TRUE(Run(322)) << ::testing::PrintToString(log.Lines);
    // The playlist report holds the statistics as a table.
    ASSERT_EQ(Captured_Report_Items().size(), 1u);
    EXPECT_NE(Captured_Report_Items()[0]->ReportXml.find("<w:tbl>"), std::string::npos);
    End_Report_Capture();
    ASSERT_FALSE(captured.empty());
    EXPECT_EQ(Trim(captured[1][0]), "Grid Statistics");
    EXPECT_EQ(captured[3][0], "Model Information:");
    EXPECT_EQ(captured[4][0], "\u00A0\u00A0\u00A0Grid Name");
    EXPECT_EQ(captured[4][1], "dip.VnGrd");
    const int xy = Row_Of("XY Units");
    ASSERT_GT(xy, 0);
    EXPECT_EQ(captured[xy][1], "Local Meters");
    const int strike = Row_Of("Strike Analysis:");
    ASSERT_GT(strike, 0);
    // The block's titles carry three no-break spaces more; its Mean row is the sixth.
    EXPECT_EQ(captured[strike + 6][0], "\u00A0\u00A0\u00A0Mean");
    EXPECT_EQ(captured[strike + 22][0], "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0Mean - 1SD");
    EXPECT_EQ(captured[strike + 6][1], "80.0");
    const int aspect = Row_Of("Aspect Analysis:");
    EXPECT_EQ(captured[aspect + 6][1], "350.0");
    // Title and data columns stay aligned to the last percent row.
    EXPECT_EQ(Trim(captured[strike + 43][0]), "Extremely Anomalous");
    EXPECT_EQ(captured[strike + 43][1], "0.0");

    captured.clear();
    Write_Opt_String(nullptr, "GRID_STATS", "INPUT_GRID", tmp.file("none.VnGrd"));
    EXPECT_FALSE(Run(322));
    EXPECT_TRUE(captured.empty());
}

TEST_F(Stats_Commands_Run, TextReportReadsAsTabSeparatedRows)
{
    const std::string grid = Plane("report.VnGrd", 30, 350);
    ASSERT_TRUE(Grid_Statistics_Report(grid)) << ::testing::PrintToString(log.Lines);
    const std::string txt = tmp.file("report.txt");
    ASSERT_TRUE(std::filesystem::exists(txt));
    EXPECT_EQ(opened, std::vector<std::string>{txt});
    const TText_Table rows = Python_Tab_Rows(txt);
    std::map<std::string, std::string> by_title;
    for (const auto& r : rows)
        if (r.size() >= 2) by_title.emplace(Trim(r[0]), Trim(r[1]));
    EXPECT_EQ(by_title["Grid Name"], "report.VnGrd");
    EXPECT_EQ(by_title["X-Nodes"], "5");
    EXPECT_EQ(by_title["Area Units"], "Square Meters");
    EXPECT_EQ(by_title["Population"], "20");

    // Batch runs do not open it; a grid that cannot be loaded writes nothing.
    opened.clear();
    Set_Dialog_Batch_Mode(true);
    ASSERT_TRUE(Grid_Statistics_Report(grid));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(Grid_Statistics_Report(tmp.file("gone.VnGrd")));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("gone.txt")));
}

TEST_F(Stats_Commands_Run, ListWithAFailingGridLeavesItsColumnEmpty)
{
    const std::vector<std::string> files = {Plane("a.VnGrd", 10, 90), tmp.file("bad.VnGrd"), Plane("c.VnGrd", 20, 0)};
    TSuperGrid ledger(Generic_Personality);
    ledger.Ledger_Y = 1;
    TGrid_Stats s;
    EXPECT_TRUE(s.Compute_Stats_From_List(files, ledger));
    EXPECT_EQ(ledger.Cells(2, 4), "\u00A0\u00A0\u00A0Grid Name");
    EXPECT_EQ(ledger.Cells(3, 4), "a.VnGrd");
    EXPECT_EQ(ledger.Cells(4, 4), "");
    EXPECT_EQ(ledger.Cells(5, 4), "c.VnGrd");
    EXPECT_EQ(ledger.Column_Name(3), "a");
    EXPECT_EQ(ledger.Column_Name(5), "c");
}

TEST_F(Stats_Commands_Run, Command296MakesPlanesAndConstants)
{
    Grid_Block = {0, 100, 10, 11, 0, 50, 10, 6};
    const std::string out = tmp.file("init.VnGrd");
    Write_Opt_String(nullptr, "GRID_INIT", "OUTPUT_GRID", out);
    Write_Opt_Bool(nullptr, "GRID_INIT", "HORIZONTAL", false);
    Write_Opt_Double(nullptr, "GRID_INIT", "DIP_DIRECTION", 350);
    Write_Opt_Double(nullptr, "GRID_INIT", "DIP_AMOUNT", 30);
    Write_Opt_Double(nullptr, "GRID_INIT", "REFERENCE_X", 50);
    Write_Opt_Double(nullptr, "GRID_INIT", "REFERENCE_Y", 20);
    Write_Opt_Double(nullptr, "GRID_INIT", "REFERENCE_Z", 500);
    ASSERT_TRUE(Run(296)) << ::testing::PrintToString(log.Lines);
    TVN_Grid g;
    ASSERT_TRUE(g.Load(out, "", false));
    EXPECT_EQ(g.X_Nodes, 11);
    EXPECT_EQ(g.Y_Nodes, 6);
    EXPECT_NEAR(g.Node(5, 2), 500, 1e-9);
    // The plane the statistics read back dips as asked.
    TGrid_Stats s;
    s.Grid_Name = out;
    ASSERT_TRUE(s.Compute_Stats_From_File());
    EXPECT_NEAR(s.Slope_Stats.Mean, 30, 1e-9);
    EXPECT_NEAR(s.Aspect_Stats.Mean, 350, 1e-9);

    // A constant, pivoted onto the reference Z; a reference outside the grid only warns.
    Write_Opt_Bool(nullptr, "GRID_INIT", "HORIZONTAL", true);
    Write_Opt_Double(nullptr, "GRID_INIT", "DEFAULT_Z", 7);
    Write_Opt_Double(nullptr, "GRID_INIT", "REFERENCE_X", 5000);
    ASSERT_TRUE(Run(296));
    EXPECT_TRUE(log.Has("Warning: Reference point is not within grid."));
    ASSERT_TRUE(g.Load(out, "", false));
    EXPECT_EQ(g.Node(0, 0), 7);
    EXPECT_EQ(g.Node(10, 5), 7);

    Grid_Block = {};
    EXPECT_FALSE(Run(296));
}
