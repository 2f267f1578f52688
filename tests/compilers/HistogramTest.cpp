// Histograms: the bins of the linear axis, the count and percent labels, the warnings that stop
// a histogram, the manual scale that is not positive, command 328 run through the executor in
// batch mode on a small sheet, and the grid histogram of command 294.

#include "compilers/common/Histogram.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "compilers/stats/Stats_Commands.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

class Histogram : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [this](Zb2D_Object& d, int) {
            finished_items = d.Count();
            return true;
        };
        Open_Executor(Stats_Commands::Register_Commands, std::move(outputs), "[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=2\n");
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // The texts of the recorded Save_Text calls.
    static std::vector<std::string> Texts(const TRecording_Object_Factory& f)
    {
        std::vector<std::string> out;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) {
            const std::size_t b = c.find('"'), e = c.rfind('"');
            if (b != std::string::npos && e > b) out.push_back(c.substr(b + 1, e - b - 1));
        }
        return out;
    }
    // No line or text at an infinite or undefined place.
    static void Expect_Finite(const TRecording_Object_Factory& f)
    {
        for (const std::string& c : f.Calls_Named({"Save_Line", "Save_Text"})) {
            EXPECT_EQ(c.find("inf"), std::string::npos) << c;
            EXPECT_EQ(c.find("nan"), std::string::npos) << c;
        }
    }
    int finished_items = -1;
};

const TValue_List Example = {3.2, 5, 7.5, 10, 12, 16, 17.9, 17.2};

}  // namespace

TEST_F(Histogram, BinsOfTheLinearAxis)
{
    double lo = 3.2, hi = 19.2;
    const auto bins = Linear_Histogram_Bins(Example, lo, hi, 2, 0);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 20);
    ASSERT_EQ(bins.size(), 9u);
    EXPECT_EQ(bins.front().From, 3.2);
    EXPECT_EQ(bins.front().To, 4);
    EXPECT_EQ(bins.back().From, 18);
    EXPECT_EQ(bins.back().To, 19.2);
    EXPECT_EQ(bins[7].From, 16);
    EXPECT_EQ(bins[7].Count, 3);  // 16, 17.2 and 17.9
    // A value on a bin's upper end counts in the next one; on the last bin's end, nowhere.
    double a = 0, b = 4;
    const auto edges = Linear_Histogram_Bins({2, 4}, a, b, 2, 0);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].Count, 0);
    EXPECT_EQ(edges[1].Count, 1);
    // Bins given one by one may overlap.
    Write_Opt_Bool(nullptr, "HISTOGRAM", "BIN01", true);
    Write_Opt_Double(nullptr, "HISTOGRAM", "BIN01_MAX", 10);
    Write_Opt_Bool(nullptr, "HISTOGRAM", "BIN02", true);
    Write_Opt_Double(nullptr, "HISTOGRAM", "BIN02_MIN", 5);
    Write_Opt_Double(nullptr, "HISTOGRAM", "BIN02_MAX", 15);
    double c = 0, d = 0;
    const auto given = Linear_Histogram_Bins({7}, c, d, 0, 2);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].Count + given[1].Count, 2);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 15);
}

// Assays on the width's own decimal grid (0.1 steps, width 0.1, and likewise for other widths):
// each value is counted in the bin that starts at it, and the largest in the last bin. Value k
// of the grid occurs k times, so every column's height tells whether its values stayed in it.
TEST_F(Histogram, DataOnTheWidthsDecimalGridCountWhereTheyAreWritten)
{
    struct Case {
        double width;
        int decimals, first, last;  // the grid values first * width .. last * width
    } cases[] = {{0.1, 1, 1, 10}, {0.01, 2, 123, 140}, {0.3, 1, 1, 10}, {0.05, 2, -9, 9}, {0.25, 2, 0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Write_Opt_Double(nullptr, "HISTOGRAM", "LINEAR_MANUAL_WIDTH", c.width);
        TValue_List values;
        std::vector<double> grid;
        for (int k = c.first; k <= c.last; ++k) {
            char text[32];
            std::snprintf(text, sizeof text, "%.*f", c.decimals, k * c.width);
            grid.push_back(std::stod(text));  // as a datasheet cell reads
            for (int n = 0; n <= k - c.first; ++n) values.push_back(grid.back());
        }
        Zb2D_Object doc(zbChart);
        THistogram h;
        h.DataList = &values;
        h.plt = &doc;
        ASSERT_TRUE(h.Process()) << ::testing::PrintToString(log.Lines);
        struct Column {
            double From, To, Height;
        };
        std::vector<Column> columns;
        for (int i = 0; i < doc.Count(); ++i)
            if (const auto* p = dynamic_cast<const TZbPolyfill*>(doc.GetItem(i))) {
                Column col{1e300, -1e300, 0};
                for (int k = 0; k < p->Count(); ++k) {
                    const xy_type v = p->GetVertex(k);
                    col.From = std::min(col.From, v.X), col.To = std::max(col.To, v.X);
                    col.Height = std::max(col.Height, v.Y);
                }
                columns.push_back(col);
            }
        ASSERT_EQ(columns.size(), grid.size());
        const double tallest = columns.back().Height, most = static_cast<double>(grid.size());
        for (std::size_t k = 0; k < grid.size(); ++k) {
            SCOPED_TRACE(grid[k]);
            EXPECT_NEAR(columns[k].From, grid[k], 1e-12);
            EXPECT_NEAR(columns[k].To, k + 1 < grid.size() ? grid[k + 1] : grid[k] + c.width, 1e-12);
            EXPECT_NEAR(columns[k].Height / tallest * most, static_cast<double>(k + 1), 1e-9);
        }
    }
}

// A width that would make more than Histogram_Max_Bins bins is refused before anything is drawn,
// with the width and the range in the message: 2000 values over 0 .. 100000 take a width of 2
// (50001 bins) but not 1 (100001 bins), 0.1 or 0.001; decades on the logarithmic axis likewise.
TEST_F(Histogram, WidthsThatMakeTooManyBinsAreRefused)
{
    TValue_List values;
    for (int i = 0; i < 2000; ++i) values.push_back(i * 100000.0 / 1999);
    struct Case {
        const char* ini;
        const char* line;  // empty: drawn
    } cases[] = {
        {"[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=2\n", ""},
        {"[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=1\n",
         "Error: A histogram bin width of 1 over the range 0 to 100000 makes 100001 bins; at most 100000 can be "
         "drawn. Choose a wider bin."},
        {"[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=0.1\n",
         "Error: A histogram bin width of 0.1 over the range 0 to 100000 makes 1000001 bins; at most 100000 can be "
         "drawn. Choose a wider bin."},
        {"[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=0.001\n",
         "Error: A histogram bin width of 0.001 over the range 0 to 100000 makes 100000001 bins; at most 100000 can "
         "be drawn. Choose a wider bin."},
        {"[HISTOGRAM]\nLINEAR_MANUAL_WIDTH=0.001\nCONFIRM_RANGE=1\n",
         "Error: A histogram bin width of 0.001 over the range 0 to 100000 makes 100000000 bins; at most 100000 can "
         "be drawn. Choose a wider bin."},
        {"[HISTOGRAM]\nX_SCALE_TYPE=1\nLOGARITHMIC_MANUAL_WIDTH=0.000001\n",
         "Error: A histogram bin width of 1E-6 decades over the range 50.0250125062531 to 100000 makes 4000000 bins; "
         "at most 100000 can be drawn. Choose a wider bin."},
    };
    Set_Dialog_Batch_Mode(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Open_Project(c.ini);
        log.Lines.clear();
        TRecording_Object_Factory f;
        Zb2D_Object doc(zbChart);
        THistogram h;
        h.DataList = &values;
        h.plt = &doc;
        const bool drawn = h.Process();
        EXPECT_EQ(drawn, *c.line == 0) << ::testing::PrintToString(log.Lines);
        if (drawn) {
            // Every value counted once, each in its own bin.
            EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 2000u);
            continue;
        }
        ASSERT_FALSE(log.Lines.empty());
        EXPECT_EQ(log.Lines.back(), c.line);
        EXPECT_TRUE(f.Calls.empty());
    }
}

TEST_F(Histogram, LabelsAndTheScaleWithoutAManualMaximum)
{
    Write_Opt_Bool(nullptr, "HISTOGRAM", "PLOT_X_AXIS_LABELS", true);
    Write_Opt_Bool(nullptr, "HISTOGRAM", "PLOT_Y_AXIS_LABELS", true);
    Write_Opt_Bool(nullptr, "HISTOGRAM", "PLOT_PERCENTAGES", true);
    // 4 of 8 values in one bin: the fullest bin is 50 percent.
    const TValue_List values = {1, 1.5, 1.2, 1.9, 3, 5, 7, 9.5};
    TRecording_Object_Factory f;
    Zb2D_Object doc(zbChart);
    THistogram h;
    h.DataList = &values;
    h.plt = &doc;
    ASSERT_TRUE(h.Process()) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> texts = Texts(f);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "50.0"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.0"), texts.end());
    // AUTO_Y_SCALE off and MANUAL_Y_SCALE 0 by default: the automatic scale, no infinite lines.
    Expect_Finite(f);
    // [1, 2), [2, 4) ... [10, 11): five bins hold values.
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 5u);
}

TEST_F(Histogram, WarningsThatStopIt)
{
    Zb2D_Object doc(zbChart);
    struct Case {
        const char* ini;
        TValue_List values;
        const char* line;
    } cases[] = {
        {"", {}, "Warning: No histogram data to plot. Input population: 0."},
        {"[UNIVARIATE]\nMIN_FILTER=1\nMIN_FILTER_CUTOFF=10\nMAX_FILTER=1\nMAX_FILTER_CUTOFF=5\n", {1, 2},
         "Warning: The histogram minimum filter value must be smaller than the maximum filter value."},
        {"[HISTOGRAM]\nLINEAR_AUTOMATIC=1\nLINEAR_DIVISOR=2\n", {4, 4, 4}, "Warning: The histogram bin width must be greater than 0."},
        {"[HISTOGRAM]\nLINEAR_AUTOMATIC=1\n", {4, 5}, "Warning: The automatic linear histogram divisor must be greater than 0."},
        {"[UNIVARIATE]\nMIN_FILTER=1\nMIN_FILTER_CUTOFF=10\n", {1, 2},
         "Warning: There were no histogram points to process after filtering. Input population: 2, minimum filter: 10.0, maximum filter: 0.0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Open_Project(c.ini);
        log.Lines.clear();
        TRecording_Object_Factory f;
        THistogram h;
        h.DataList = &c.values;
        h.plt = &doc;
        EXPECT_FALSE(h.Process());
        ASSERT_FALSE(log.Lines.empty());
        EXPECT_EQ(log.Lines.back(), c.line);
        EXPECT_TRUE(f.Calls.empty());
    }
}

// The range is confirmed through the dialog service: batch runs answer it with the range as
// computed, a declined range draws nothing.
TEST_F(Histogram, RangeQuestionInBatchMode)
{
    Write_Opt_Bool(nullptr, "HISTOGRAM", "CONFIRM_RANGE", true);
    std::vector<std::string> logged;
    Set_Dialog_Log_Sink([&](TMsgDlgType, const std::string& line) { logged.push_back(line); });
    Set_Dialog_Batch_Mode(true);
    Zb2D_Object doc(zbChart);
    THistogram h;
    h.DataList = &Example;
    h.plt = &doc;
    EXPECT_TRUE(h.Process());
    Set_Dialog_Batch_Mode(false);
    Set_Dialog_Log_Sink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Set Histogram Range"), std::string::npos);
    double lo = 1, hi = 2, w = 3;
    Set_Histogram_Range_Dialog([](double& a, double&, double&) {
        a = 99;
        return false;
    });
    // Without windows the dialog service still answers; the window is not used.
    EXPECT_TRUE(Confirm_Histogram_Range(lo, hi, w));
    EXPECT_EQ(lo, 1);
    Set_Histogram_Range_Dialog(nullptr);
}

TEST_F(Histogram, Command328DrawsTheColumnInBatch)
{
    TSuperGrid sheet;
    sheet.Clear(3, 12);
    for (std::size_t i = 0; i < Example.size(); ++i)
        sheet.Add(2, sheet.FixedRows() + static_cast<int>(i), Float_To_Text(Example[i], 1));
    sheet.Add(2, sheet.FixedRows() + 9, "n/a");
    Write_Opt_Int(nullptr, "HISTOGRAM", "INPUT_COLUMN", 2);
    Write_Opt_Bool(nullptr, "HISTOGRAM", "PLOT_X_AXIS_LABELS", true);
    const std::string root = Command_Name_Of(328, true);
    ASSERT_FALSE(root.empty());
    const std::string saved = tmp.file("hist.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", true);
    dna->Set_Batch_Mode(true);
    TRecording_Object_Factory f;
    TMaster_Compiler run;
    run.Command = 328;
    run.SuperGrid = &sheet;
    EXPECT_TRUE(run.Process()) << ::testing::PrintToString(log.Lines);
    // Bins [3.2, 4), [4, 6) ... [18, 19.2): six hold values, [16, 18) three of them.
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 6u);
    const std::vector<std::string> texts = Texts(f);
    EXPECT_EQ(texts.front(), "2.0");
    EXPECT_EQ(texts.back(), "20.0");
    EXPECT_GT(finished_items, 0);
    // The saved chart reads back with its items.
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(std::filesystem::exists(saved)) << ::testing::PrintToString(log.Lines);
    ASSERT_TRUE(back.LoadFromFile(saved));
    EXPECT_EQ(back.Count(), finished_items);

    TSuperGrid empty;
    empty.Clear(3, 4);
    TMaster_Compiler none;
    none.Command = 328;
    none.SuperGrid = &empty;
    EXPECT_FALSE(none.Process());
    dna->Set_Batch_Mode(false);
}

TEST_F(Histogram, Command294OfAGrid)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 4, 0, 10, 3);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) g.Save_Node(i, j, 2.0 * i + j);
    ASSERT_TRUE(g.Save(tmp.file("h.VnGrd"), false));
    Write_Opt_String(nullptr, "GRID_HISTOGRAM", "INPUT_GRID", tmp.file("h.VnGrd"));
    Write_Opt_Int(nullptr, "GRID_HISTOGRAM", "DATA_TYPE", 1);
    dna->Set_Batch_Mode(true);
    TRecording_Object_Factory f;
    TMaster_Compiler run;
    run.Command = 294;
    EXPECT_TRUE(run.Process()) << ::testing::PrintToString(log.Lines);
    // Values 0 .. 8 in bins of 2.
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 5u);
    // DATA_TYPE 0: no values, nothing drawn, the command still stands.
    Write_Opt_Int(nullptr, "GRID_HISTOGRAM", "DATA_TYPE", 0);
    TRecording_Object_Factory none;
    TMaster_Compiler run0;
    run0.Command = 294;
    EXPECT_TRUE(run0.Process());
    EXPECT_TRUE(none.Calls_Named({"Save_Polyfill"}).empty());
    EXPECT_TRUE(log.Has("Warning: No histogram data to plot. Input population: 0."));
    dna->Set_Batch_Mode(false);
}

TEST_F(Histogram, LogarithmicAxisEndsAndLabels)
{
    struct Case {
        double lo_value, hi_value;
        int L0, L1;
        std::vector<std::string> labels;
    } cases[] = {
        {2, 5000, -1, 4, {"0.1", "1", "10", "100", "1,000", "10,000"}},
        {5, 50, -1, 2, {"0.1", "1", "10", "100"}},
        {0.02, 0.8, -2, 0, {"0.01", "0.1", "1"}},
        // One power of ten: the axis still spans a decade.
        {1000, 1000, 3, 4, {"1,000", "10,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo_value);
        int L0 = 0, L1 = 0;
        Log_Axis_Ends(std::log10(c.lo_value), std::log10(c.hi_value), L0, L1);
        EXPECT_EQ(L0, c.L0);
        EXPECT_EQ(L1, c.L1);
        std::vector<std::string> labels;
        for (int k = L0; k <= L1; ++k) labels.push_back(Decade_Label(k, false));
        EXPECT_EQ(labels, c.labels);
    }
    EXPECT_EQ(Decade_Label(3, true), "1E+003");
    EXPECT_EQ(Decade_Label(-2, true), "1E-002");
}

TEST_F(Histogram, LogarithmicHistogramDraws)
{
    Open_Project("[HISTOGRAM]\nX_SCALE_TYPE=1\nLOGARITHMIC_MANUAL_WIDTH=0.5\nPLOT_X_AXIS_LABELS=1\n"
                 "LOGARITHMIC_SCINOT=1\nPLOT_STATISTICS=1\n");
    const TValue_List values = {1000, 1000, 1000, 0, -4};
    TRecording_Object_Factory f;
    Zb2D_Object doc(zbChart);
    THistogram h;
    h.DataList = &values;
    h.plt = &doc;
    ASSERT_TRUE(h.Process()) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> texts = Texts(f);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1E+003"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), 1u);
    Expect_Finite(f);

    // The marks stand at the values' mean and deviations: 2000 less three deviations of 2000 is
    // negative, so no "M-3" mark.
    const TValue_List spread = {1000, 1000, 1000, 5000};
    TRecording_Object_Factory g;
    Zb2D_Object doc2(zbChart);
    THistogram s;
    s.DataList = &spread;
    s.plt = &doc2;
    ASSERT_TRUE(s.Process());
    const std::vector<std::string> marks = Texts(g);
    EXPECT_EQ(std::find(marks.begin(), marks.end(), "M-3"), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), "M"), marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), "M+1"), marks.end());
    EXPECT_EQ(g.Calls_Named({"Save_Polyfill"}).size(), 2u);

    const TValue_List none = {0, -1, -1e27};
    THistogram z;
    z.DataList = &none;
    z.plt = &doc;
    EXPECT_FALSE(z.Process());
    EXPECT_TRUE(log.Has("Warning: There were no histogram points to process after filtering. Input population: 3"));
}

TEST_F(Histogram, Command486LaysOutOnePanePerColumn)
{
    const std::vector<Rectangle_Type> panes = Multi_Hist_Panes(3, 2, 150, 100, 15, 10);
    ASSERT_EQ(panes.size(), 3u);
    const double expected[3][4] = {{0, -100, 150, 0}, {165, -100, 315, 0}, {0, -210, 150, -110}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panes[i].X_Min, expected[i][0]);
        EXPECT_EQ(panes[i].Y_Min, expected[i][1]);
        EXPECT_EQ(panes[i].X_Max, expected[i][2]);
        EXPECT_EQ(panes[i].Y_Max, expected[i][3]);
    }

    TSuperGrid sheet;
    sheet.Clear(4, 12);
    sheet.Define_Column(2, "Cu", taRightJustify);
    sheet.Define_Column(3, "Empty", taRightJustify);
    sheet.Define_Column(4, "Zn", taRightJustify);
    for (std::size_t i = 0; i < Example.size(); ++i) {
        sheet.Add(2, sheet.FixedRows() + static_cast<int>(i), Float_To_Text(Example[i], 1));
        sheet.Add(4, sheet.FixedRows() + static_cast<int>(i), Float_To_Text(Example[i] * 2, 1));
    }
    Write_Opt_Int(nullptr, "MULTIHIST", "STARTING_COLUMN", 2);
    Write_Opt_Int(nullptr, "MULTIHIST", "ENDING_COLUMN", 4);
    Write_Opt_Int(nullptr, "MULTIHIST", "DIAGRAMS_PER_ROW", 2);
    Write_Opt_Double(nullptr, "MULTIHIST", "WIDTH_HEIGHT_RATIO", 1.5);
    Write_Opt_Double(nullptr, "MULTIHIST", "X_SPACING", 10);
    Write_Opt_Double(nullptr, "MULTIHIST", "Y_SPACING", 10);
    dna->Set_Batch_Mode(true);
    {
        TRecording_Object_Factory f;
        EXPECT_TRUE(Run(486, &sheet)) << ::testing::PrintToString(log.Lines);
        // Three pane frames and the frames of the two drawn histograms; their titles.
        EXPECT_EQ(f.Calls_Named({"Save_Rectangle"}).size(), 5u);
        const std::vector<std::string> texts = Texts(f);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Cu"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Zn"), texts.end());
        EXPECT_TRUE(log.Has("Not enough readable data has been found."));
        EXPECT_GT(finished_items, 5);
    }
    // An empty range succeeds with an empty diagram.
    Write_Opt_Int(nullptr, "MULTIHIST", "STARTING_COLUMN", 5);
    Write_Opt_Int(nullptr, "MULTIHIST", "ENDING_COLUMN", 3);
    EXPECT_TRUE(Run(486, &sheet));
    EXPECT_EQ(finished_items, 0);
    dna->Set_Batch_Mode(false);
}
