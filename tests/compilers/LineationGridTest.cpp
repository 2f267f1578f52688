// Lineation gridding (430) run through the executor on a 5 x 5 lattice (0 to 40, spacing 10):
// the partial grids and their sum, the weights a fresh project starts with, parallel lines that
// never cross, and the rows that are skipped or refused.

#include "compilers/grid/Lineation_Grid.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

struct TLine {
    double x1, y1, x2, y2;
};

// A horizontal line through the cells of row 1 and a vertical one through column 2, crossing
// at (22, 12), the node (2, 1).
const std::vector<TLine> Cross = {{0, 12, 40, 12}, {22, 0, 22, 40}};

class Lineation_Grid : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Add_Lineation_Grid_Rows, {},
                      "[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=5\nY_NODE_DENSITY=5\n"
                      "[LINES]\nX1_COLUMN=2\nY1_COLUMN=3\nX2_COLUMN=4\nY2_COLUMN=5\n");
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
        output = tmp.file("lines.vngrd");
        Write_Opt_String(nullptr, "LINGRID", "OUTPUT_GRID", output);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    void Fill(const std::vector<TLine>& lines)
    {
        sheet.Clear(6, static_cast<int>(lines.size()) + 1);
        const char* names[] = {"X1", "Y1", "X2", "Y2"};
        for (int c = 0; c < 4; ++c) sheet.Define_Column(2 + c, names[c], ctXY, XY_LCS_Meters, taRightJustify);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            const double v[] = {lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2};
            for (int c = 0; c < 4; ++c) sheet.Add(2 + c, r, Float_To_Fixed_Invariant(v[c], 6));
        }
    }
    void Switch(bool frequency, bool length, bool intersection)
    {
        Write_Opt_Bool(nullptr, "LINGRID", "INCLUDE_FEQUENCY_GRID", frequency);
        Write_Opt_Bool(nullptr, "LINGRID", "INCLUDE_LENGTH_GRID", length);
        Write_Opt_Bool(nullptr, "LINGRID", "INCLUDE_INTERSECTION_GRID", intersection);
    }
    // Every node of the output, (i, j) -> value.
    std::map<std::pair<int, int>, double> Nodes()
    {
        std::map<std::pair<int, int>, double> out;
        std::unique_ptr<TVN_Grid> g;
        EXPECT_TRUE(Load_Grid_File(output, g));
        if (!g) return out;
        EXPECT_EQ(g->X_Nodes, 5);
        EXPECT_EQ(g->Y_Nodes, 5);
        for (int i = 0; i < g->X_Nodes; ++i)
            for (int j = 0; j < g->Y_Nodes; ++j) out[{i, j}] = g->Node(i, j);
        return out;
    }
    // The value the cross gives: on row 1 or column 2, on both, elsewhere.
    static double On_Cross(int i, int j, double line, double both, double off)
    {
        if (i == 2 && j == 1) return both;
        return (i == 2 || j == 1) ? line : off;
    }
    TSuperGrid sheet;
    std::string output;
};

// Each partial grid and their sums; a weight scales its grid, the intersection lands on the
// node nearest the crossing; only length and intersection make the length grid the output.
TEST_F(Lineation_Grid, PartialGridsAddUp)
{
    struct Case {
        const char* name;
        bool frequency, length, intersection;
        double frequency_weight;
        double line, both;
    } cases[] = {
        {"frequency", true, false, false, 1, 1, 2},
        {"frequency weighted 2", true, false, false, 2, 2, 4},
        {"length", false, true, false, 1, 40, 80},
        {"intersection", false, false, true, 1, 0, 1},
        {"frequency and length", true, true, false, 1, 41, 82},
        {"length and intersection", false, true, true, 1, 40, 81},
        {"all three", true, true, true, 1, 41, 83},
    };
    Fill(Cross);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Switch(c.frequency, c.length, c.intersection);
        Write_Opt_Double(nullptr, "LINGRID", "FREQUENCY_GRID_WEIGHT", c.frequency_weight);
        Write_Opt_Double(nullptr, "LINGRID", "LENGTH_GRID_WEIGHT", 1);
        Write_Opt_Double(nullptr, "LINGRID", "INTERSECTION_GRID_WEIGHT", 1);
        ASSERT_TRUE(Run(430, &sheet)) << ::testing::PrintToString(log.Lines);
        for (const auto& [node, value] : Nodes())
            EXPECT_DOUBLE_EQ(value, On_Cross(node.first, node.second, c.line, c.both, 0))
                << node.first << "," << node.second;
    }
}

// A fresh project gives the three weights 1: the grid is not scaled to zero.
TEST_F(Lineation_Grid, FreshProjectWeightsLeaveTheGridUnscaled)
{
    Fill(Cross);
    Switch(true, false, true);
    ASSERT_TRUE(Run(430, &sheet)) << ::testing::PrintToString(log.Lines);
    for (const auto& [node, value] : Nodes())
        EXPECT_DOUBLE_EQ(value, On_Cross(node.first, node.second, 1, 3, 0)) << node.first << "," << node.second;
}

// Parallel lines never cross, even where they overlap.
TEST_F(Lineation_Grid, ParallelLinesNeverIntersect)
{
    Fill({{0, 0, 40, 0}, {10, 0, 30, 0}, {0, 40, 40, 40}});
    Switch(false, false, true);
    ASSERT_TRUE(Run(430, &sheet)) << ::testing::PrintToString(log.Lines);
    for (const auto& [node, value] : Nodes()) EXPECT_EQ(value, 0) << node.first << "," << node.second;
}

// A zero-length row is skipped; a north-pointing line is stored at azimuth 180; filters
// refuse rows; with no usable line the run fails with its error line.
TEST_F(Lineation_Grid, RowsSkippedStoredAndRefused)
{
    Fill({{5, 5, 5, 5}, {5, 0, 5, 40}, {0, 0, 30, 0}});
    Switch(false, false, false);
    {
        TGU_LinGrid lingrid(430, &sheet, false);
        ASSERT_TRUE(lingrid.ProcessMe()) << ::testing::PrintToString(log.Lines);
        ASSERT_EQ(lingrid.Lineations.Population, 2);
        EXPECT_DOUBLE_EQ(lingrid.Lineations.Azi1.Dat[0], 180);
        EXPECT_DOUBLE_EQ(lingrid.Lineations.Azi1.Dat[1], 90);
        EXPECT_DOUBLE_EQ(lingrid.Lineations.G.Dat[1], 30);
    }
    Write_Opt_Bool(nullptr, "LENGTH_FILTER", "ACTIVATED", true);
    Write_Opt_Bool(nullptr, "LENGTH_FILTER", "MAX_LENGTH_FILTER", true);
    Write_Opt_Double(nullptr, "LENGTH_FILTER", "MAX_LENGTH", 35);
    Write_Opt_Bool(nullptr, "AZIMUTH_FILTER", "ACTIVATED", true);
    Write_Opt_Bool(nullptr, "AZIMUTH_FILTER", "FILTER_1", true);
    Write_Opt_Double(nullptr, "AZIMUTH_FILTER", "FILTER_1_MIN", 170);
    Write_Opt_Double(nullptr, "AZIMUTH_FILTER", "FILTER_1_MAX", 190);
    // The north line is too long, the east one outside the window.
    EXPECT_FALSE(Run(430, &sheet));
    EXPECT_TRUE(log.Has("0 Total Lineations"));
    EXPECT_TRUE(log.Has("Error: No usable lineation lines were found in the input data set."));
}

}  // namespace
