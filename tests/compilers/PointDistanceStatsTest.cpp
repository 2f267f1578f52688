// The point distance statistics, command 847: the report's blocks on small point sets, pair
// statistics against scipy's pdist, and the runs that fail or leave an empty ledger.

#include "compilers/charts/Chart_Commands.h"
#include "compilers/charts/Point_Distance_Stats.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>

namespace {

struct TPoint {
    double X, Y, Z;
};
using TBlocks = std::map<std::string, std::map<std::string, std::string>>;

std::string Strip_Indent(std::string s)
{
    while (s.rfind("\u00A0", 0) == 0) s.erase(0, 2);
    return s;
}

class Point_Distance_Stats : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Chart_Commands::Register_Commands, {},
                      "[POINT_DISTSTATS]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\n");
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_LCS_Meters;
        u.ZUnits = Linear_Meters;
        proj->Set_Unit_Fields(u);
    }
    void Fill(const std::vector<TPoint>& Points)
    {
        sheet.Clear(5, static_cast<int>(Points.size()) + 1);
        sheet.Unitz.XY_Units = XY_LCS_Meters;
        sheet.Unitz.Z_Units = Linear_Meters;
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Set_Row(r, true);
            sheet.Add(2, r, Points[i].X, 6);
            sheet.Add(3, r, Points[i].Y, 6);
            sheet.Add(4, r, Points[i].Z, 6);
        }
    }
    // The report's rows by block ("" before the first heading): description to result.
    bool Report(const std::vector<TPoint>& Points, bool Include_Z, TBlocks& Blocks)
    {
        Write_Opt_Bool(nullptr, "POINT_DISTSTATS", "INCLUDE_Z", Include_Z);
        Fill(Points);
        TSuperGrid ledger(Generic_Personality);
        ledger.Ledger_Y = 1;
        TPoint_Distance_Stats_Compiler stats(847, &sheet);
        stats.Ledger = &ledger;
        if (!stats.ProcessMe()) return false;
        std::string block;
        for (int r = 0; r < ledger.RowCount(); ++r) {
            const std::string d = Strip_Indent(ledger.Cells(2, r));
            if (d.empty() || d == "Point Distance Statistics Report\u00A0") continue;
            if (ledger.Cells(3, r).empty() && d.back() == ':')
                block = d;
            else
                Blocks[block][d] = ledger.Cells(3, r);
        }
        return true;
    }
    TSuperGrid sheet;
};

}  // namespace

TEST_F(Point_Distance_Stats, ReportBlocks)
{
    struct Case {
        const char* Name;
        std::vector<TPoint> Points;
        bool Include_Z;
        std::vector<std::array<const char*, 3>> Expected;  // block, description, result
        std::vector<const char*> Absent_Blocks;
    };
    const Case cases[] = {
        {"three in a line",
         {{0, 0, 0}, {3, 4, 0}, {6, 8, 0}},
         false,
         {{"", "Point Combinations", "3"},
          {"Horizontal Distances:", "Population (D>0)", "3"},
          {"Horizontal Distances:", "Minimum", "5.0"},
          {"Horizontal Distances:", "Maximum", "10.0"},
          {"Horizontal Distances:", "Average", "6.7"},
          {"Horizontal Distances:", "Average Minimum", "3.3"},
          {"Azimuths:", "Minimum", "36.9"},
          {"Azimuths:", "Maximum", "36.9"}},
         {"3D Distances:", "Vertical Distances:", "Inclinations:"}},
        {"due west", {{10, 0, 0}, {0, 0, 0}}, false, {{"Azimuths:", "Minimum", "90.0"}}, {}},
        {"same place",
         {{2, 2, 0}, {2, 2, 0}},
         false,
         {{"", "Point Combinations", "1"},
          {"Horizontal Distances:", "Population (D>0)", "0"},
          {"Horizontal Distances:", "Minimum", "n/a"},
          {"Horizontal Distances:", "Maximum", "n/a"},
          {"Horizontal Distances:", "Average", "0.0"},
          {"Azimuths:", "Average", "0.0"}},
         {}},
        {"flat in Z",
         {{0, 0, 5}, {3, 4, 5}},
         true,
         {{"3D Distances:", "Minimum", "5.0"},
          {"Vertical Distances:", "Population (D>0)", "0"},
          {"Vertical Distances:", "Minimum", "n/a"},
          {"Vertical Distances:", "Maximum", "n/a"},
          {"Inclinations:", "Maximum", "0.0"}},
         {}},
        {"straight down",
         {{0, 0, 10}, {0, 0, 0}},
         true,
         {{"Vertical Distances:", "Maximum", "10.0"}, {"Inclinations:", "Minimum", "90.0"}},
         {}},
    };
    for (const Case& c : cases) {
        TBlocks blocks;
        ASSERT_TRUE(Report(c.Points, c.Include_Z, blocks)) << c.Name << ::testing::PrintToString(log.Lines);
        for (const auto& [block, description, result] : c.Expected)
            EXPECT_EQ(blocks[block][description], result) << c.Name << ": " << block << " " << description;
        for (const char* absent : c.Absent_Blocks) EXPECT_FALSE(blocks.count(absent)) << c.Name << " " << absent;
    }
}

// Seeded points in a 500 m box against scipy's pdist of the plan, 3D and vertical coordinates;
// the average minimum is each point's smallest distance to a later point over the point count.
TEST_F(Point_Distance_Stats, PairStatisticsMatchPdist)
{
    REQUIRE_PYTHON_MODULES({"scipy.spatial"}, "python3-scipy");
    std::mt19937 gen(206);
    std::uniform_real_distribution<double> u(0, 500);
    std::vector<TPoint> points;
    for (int i = 0; i < 15; ++i) points.push_back({u(gen), u(gen), u(gen) / 5});
    std::ostringstream data;
    data.precision(17);
    for (const TPoint& p : points) data << "[" << p.X << "," << p.Y << "," << p.Z << "],";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("pd.py"),
                           "import numpy as np\nfrom scipy.spatial.distance import pdist, squareform\n"
                           "p = np.array([" + data.str() + "])\n"
                           "for cols in ([0, 1], [0, 1, 2], [2]):\n"
                           "    d = pdist(p[:, cols])\n    m = squareform(d)\n"
                           "    fm = sum(m[i, i + 1:].min() for i in range(len(p) - 1)) / len(p)\n"
                           "    print(len(d), d.min(), d.max(), d.mean(), fm)\n",
                           out))
        << out;
    TBlocks blocks;
    ASSERT_TRUE(Report(points, true, blocks)) << ::testing::PrintToString(log.Lines);
    std::istringstream lines(out);
    for (const char* block : {"Horizontal Distances:", "3D Distances:", "Vertical Distances:"}) {
        double count = 0, lo = 0, hi = 0, mean = 0, forward_min = 0;
        lines >> count >> lo >> hi >> mean >> forward_min;
        EXPECT_EQ(blocks[""]["Point Combinations"], Float_To_Text(count, 0));
        if (blocks[block].count("Population (D>0)")) EXPECT_EQ(blocks[block]["Population (D>0)"], Float_To_Text(count, 0));
        EXPECT_EQ(blocks[block]["Minimum"], Float_To_Text(lo, 1)) << block;
        EXPECT_EQ(blocks[block]["Maximum"], Float_To_Text(hi, 1)) << block;
        EXPECT_EQ(blocks[block]["Average"], Float_To_Text(mean, 1)) << block;
        EXPECT_EQ(blocks[block]["Average Minimum"], Float_To_Text(forward_min, 1)) << block;
    }
}

// Through the executor: the ledger as CSV that Python's csv module reads; one point fails and
// releases the ledger, so no file appears; no point leaves an empty ledger and succeeds.
TEST_F(Point_Distance_Stats, ExecutorWritesTheLedger)
{
    const std::string root = Command_Name_Of(847, true), csv = tmp.file("distances.csv");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
    Write_Opt_Bool(nullptr, "POINT_DISTSTATS", "INCLUDE_Z", false);
    Fill({{1, 1, 0}});
    EXPECT_FALSE(Run(847, &sheet));
    EXPECT_TRUE(log.Has("Error: At least two unfiltered points are required for distance statistics."));
    EXPECT_FALSE(std::filesystem::exists(csv));

    Fill({{0, 0, 0}, {3, 4, 0}, {6, 8, 0}});
    ASSERT_TRUE(Run(847, &sheet)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                           "import csv\nfor r in csv.reader(open('" + csv +
                               "', newline='', encoding='utf-8')):\n"
                               "    if len(r) > 2 and r[0].strip('\\u00a0') in ('Point Combinations', 'Average Minimum'):\n"
                               "        print('|'.join(c.strip('\\u00a0') for c in r[0:3]))\n",
                           out))
        << out;
    EXPECT_EQ(out, "Point Combinations|3|Points\nAverage Minimum|3.3|" + Units_Caption(Linear_Meters) + "\n");

    sheet.Clear(5, 2);
    TSuperGrid ledger(Generic_Personality);
    ledger.Ledger_Y = 1;
    TPoint_Distance_Stats_Compiler stats(847, &sheet);
    stats.Ledger = &ledger;
    EXPECT_TRUE(stats.ProcessMe());
    EXPECT_EQ(ledger.Cells(2, 1), "");
}
