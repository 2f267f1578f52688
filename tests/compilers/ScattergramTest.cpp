// The scattergram, command 666, run through the executor in batch mode on small sheets: the saved
// chart and its PNG, the axis ranges as their labels show them, the regression line and signed r
// against numpy and scipy, the refusals, date labels, and the engine path of callers that fill
// the point set themselves.

#include "compilers/common/Scattergram.h"

#include "compilers/stats/Stats_Commands.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks the scattergram by two routes. The command tests put options in the project and values in
// columns 2 and 3 of a sheet, then call Run(666); the engine tests fill Particles themselves and
// call Finalize. Drawing is judged from the text of calls kept by a recorder created before the
// run, and messages from the log or the dialog sink. The fixture changes global state (format,
// batch modes, sink) and puts it back in TearDown. Chart options go to the section named here,
// output options to the one held in root.
const std::string S = "SCATTERGRAM";
// Doubles as a search key: tests find the regression line among the Save_Line calls by this
// style's AsString text, so nothing else in the chart may be drawn with the same style.
const LType Regression_Line{psSolid, 3, 255, 0};

// The arguments of a recorded call, split at ", " (texts keep their quotes).
std::vector<std::string> Arguments(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

// One recorded text, without its quotes, and its anchor in diagram units, not data values.
struct TLabel {
    std::string Text;
    double X, Y;
};

// Each test starts from the project opened in SetUp, with a 100 x 80 diagram. An X axis of 0 to
// 100 therefore has one diagram unit per data unit, which lets tests compare X positions with data
// values directly.
class Scattergram : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // Labels follow the user's format: these tests pin the invariant one.
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        TOutput_Services outputs;
        // The embellishment step is replaced by one that draws nothing and reports success, so it
        // adds no texts or lines to those the tests count.
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Stats_Commands::Register_Commands, std::move(outputs),
                      "[SCATTERGRAM]\nX_COLUMN=2\nY_COLUMN=3\nX_ASCEND=1\nY_ASCEND=1\nDIAGRAM_WIDTH=100\n"
                      "DIAGRAM_HEIGHT=80\nX_DECIMALS_MANUAL=0\nY_DECIMALS_MANUAL=0\n");
        root = Command_Name_Of(666, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
        // The sink captures this fixture, so it must be removed before the fixture is destroyed;
        // TearDown does that first.
        Set_Dialog_Log_Sink([this](TMsgDlgType, const std::string& line) { messages.push_back(line); });
    }
    void TearDown() override
    {
        Set_Dialog_Log_Sink(nullptr);
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        Set_User_Format(saved_format);
        Compiler_Test_Env::TearDown();
    }
    // y must be at least as long as x, since the length of x drives the loop. Values become text
    // with six decimals, so 1.4e-7 would arrive as zero; the test of very small values fills the
    // engine's point set instead.
    void Fill(const std::vector<double>& x, const std::vector<double>& y)
    {
        sheet.Clear(4, static_cast<int>(x.size()) + 2);
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Data rows start after the sheet's fixed rows, so the index is offset by FixedRows.
            sheet.Add(2, sheet.FixedRows() + static_cast<int>(i), Float_To_Fixed_Invariant(x[i], 6));
            sheet.Add(3, sheet.FixedRows() + static_cast<int>(i), Float_To_Fixed_Invariant(y[i], 6));
        }
    }
    // The Save_Text calls: text and anchor.
    static std::vector<TLabel> Labels(const TRecording_Object_Factory& f)
    {
        std::vector<TLabel> out;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) {
            const std::vector<std::string> a = Arguments(c);
            // The text is cut from the raw call, between its first two quotes, so a comma inside
            // it does no harm. For an empty text the second quote follows at once and the length
            // is 0, which the date test relies on.
            const std::size_t b = c.find('"'), e = c.find('"', b + 1);
            out.push_back({c.substr(b + 1, e - b - 1), std::stod(a[1]), std::stod(a[2])});
        }
        return out;
    }
    // Matches part of any dialog message since the test began. Messages are not cleared between
    // cases, so the part looked for must tell one case from another.
    bool Said(const std::string& part) const
    {
        for (const std::string& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    std::string root;
    TSuperGrid sheet;
    std::vector<std::string> messages;
    TFormatSettings saved_format;
};

}  // namespace

// The saved chart reads back, and its PNG decodes in Pillow with more than one colour.
TEST_F(Scattergram, Command666SavesTheChartAndItsPicture)
{
    Fill({3, 20, 41, 60, 97}, {5, 9, 30, 41, 70});
    for (const char* side : {"WEST", "SOUTH"}) {
        Write_Opt_Bool(nullptr, S, std::string(side) + "_TICKS", true);
        Write_Opt_Bool(nullptr, S, std::string(side) + "_LABELS", true);
    }
    Write_Opt_String(nullptr, S, "SOUTH_TITLE", "Depth");
    Write_Opt_Bool(nullptr, S, "PLOT_CONNECTORS", true);
    Write_Opt_Double(nullptr, S, "X_TICK_HEIGHT", 2);
    Write_Opt_Double(nullptr, S, "Y_TICK_WIDTH", 2);
    const std::string saved = tmp.file("scatter.Vn2D"), png = tmp.file("scatter.png");
    // The output switches belong to the command's section, not to the chart's. Both files go to
    // explicit paths in the temporary folder, because the test opens them afterwards.
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    ASSERT_TRUE(Run(666, &sheet)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(std::filesystem::exists(saved)) << ::testing::PrintToString(log.Lines);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    // A loose floor, but one that the five points and four connectors could not reach alone, so
    // parts of the axes must have been saved and read back too.
    EXPECT_GT(back.Count(), 20);
    ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
    // Asked for only here, so that the checks on the saved chart have already run when Pillow is
    // needed.
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
}

// The axis range shows in the south labels: where the first and last stand and what they read.
TEST_F(Scattergram, AxisRangesAsTheLabelsShowThem)
{
    Write_Opt_Bool(nullptr, S, "SOUTH_LABELS", true);
    struct Case {
        const char* name;
        std::vector<double> x;
        bool log_x, ascending;
        // Log ranges widen to whole decades: 0.05 to 50 becomes 0.01 to 100. A minimum of 1 stays
        // at 1, while a maximum lying exactly on 100 moves on to 1,000.
        const char *first, *last;
        // First and last follow the order of writing, lowest value first, not left to right. With
        // a descending axis the label "0" therefore comes first but stands at X 100.
        double first_x, last_x;
    } cases[] = {
        // minor interval 5: 0..100 over the whole width
        {"linear", {3, 40, 97}, false, true, "0", "100", 0, 100},
        {"log decades below one", {0.05, 1, 50}, true, true, "0.01", "100", 0, 100},
        {"log from one", {1, 10, 100}, true, true, "1", "1,000", 0, 100},
        {"descending", {3, 40, 97}, false, false, "0", "100", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are written in every pass, because the values of the previous case would
        // otherwise stay in the project.
        Write_Opt_Bool(nullptr, S, "LOG_X", c.log_x);
        Write_Opt_Bool(nullptr, S, "X_ASCEND", c.ascending);
        Fill(c.x, {1, 5, 2});
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(666, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<TLabel> labels = Labels(f);
        // Guards front() and back() below, and makes sure that the two ends are different labels.
        ASSERT_GE(labels.size(), 2u);
        EXPECT_EQ(labels.front().Text, c.first);
        EXPECT_EQ(labels.back().Text, c.last);
        EXPECT_NEAR(labels.front().X, c.first_x, 1e-9);
        EXPECT_NEAR(labels.back().X, c.last_x, 1e-9);
        EXPECT_LT(labels.front().Y, 0);  // below the frame
    }
}

// The regression line's ends and r match numpy.polyfit and scipy.stats.linregress; ends that
// leave the Y range are cut at y_max (falling trend) or y_min (rising trend).
TEST_F(Scattergram, RegressionLineAndSignedCorrelationMatchNumpyAndScipy)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-scipy");
    Write_Opt_Bool(nullptr, S, "PLOT_REGRESSION", true);
    Write_Opt_Bool(nullptr, S, "SHOW_REGRESSION_REPORT", true);
    Write_Opt_LType(nullptr, S, "REGRESSION_LTYPE", Regression_Line);
    // The fixed X range of 0 to 100 matches the diagram width, and the script below evaluates its
    // line at the same two ends.
    Write_Opt_Bool(nullptr, S, "MANUAL_RANGE", true);
    Write_Opt_Double(nullptr, S, "X_MIN_RANGE", 0);
    Write_Opt_Double(nullptr, S, "X_MAX_RANGE", 100);
    Write_Opt_Bool(nullptr, S, "MANUAL_SUBDIVISIONS", true);
    Write_Opt_Double(nullptr, S, "X_MINOR_SUBDIVISIONS", 10);
    Write_Opt_Double(nullptr, S, "Y_MINOR_SUBDIVISIONS", 10);
    struct Case {
        const char* name;
        std::vector<double> x, y;
        // Chosen so that the left end leaves the range. The falling fit is about 181 at X 0, above
        // 170, and is cut near X 7; the rising fit is about -20 there and is cut near X 13. The
        // right ends, about 24 and 131, stay inside.
        double y_min, y_max;
    } cases[] = {
        {"falling", {10, 25, 40, 52, 70, 90}, {165, 142, 118, 101, 70, 40}, 0, 170},
        {"rising", {20, 35, 50, 64, 77, 90}, {12, 30, 58, 73, 99, 115}, 0, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Opt_Double(nullptr, S, "Y_MIN_RANGE", c.y_min);
        Write_Opt_Double(nullptr, S, "Y_MAX_RANGE", c.y_max);
        Fill(c.x, c.y);
        // The script fits y = a + b * x and takes its value at both ends of the X range. An end
        // outside the Y range slides along the line to the bound, by solving for X, so the slope
        // is unchanged.
        std::ostringstream py;
        py << "import numpy, scipy.stats\nx = numpy.array([";
        for (double v : c.x) py << v << ",";
        py << "])\ny = numpy.array([";
        for (double v : c.y) py << v << ",";
        py << "])\nb, a = numpy.polyfit(x, y, 1)\nr = scipy.stats.linregress(x, y).rvalue\n"
           << "lo, hi = " << c.y_min << ", " << c.y_max << "\nends = []\n"
           << "for x0 in (0.0, 100.0):\n    y0 = a + b * x0\n"
           << "    if y0 < lo: x0, y0 = (lo - a) / b, lo\n"
           << "    elif y0 > hi: x0, y0 = (hi - a) / b, hi\n    ends += [x0, y0]\n"
           << "print(*ends, '%.2f' % r)\n";
        std::string out;
        ASSERT_TRUE(Run_Python(tmp.file("fit.py"), py.str(), out)) << out;
        std::istringstream in(out);
        double x0, y0, x1, y1;
        // Kept as text because it is matched against the report, where "-1.00" must keep its
        // zeros. Both cases round to 1.00 in size, so only the sign tells their messages apart.
        std::string r;
        in >> x0 >> y0 >> x1 >> y1 >> r;
        log.Lines.clear();
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(666, &sheet)) << ::testing::PrintToString(log.Lines);
        std::vector<std::string> lines;
        for (const std::string& call : f.Calls_Named({"Save_Line"}))
            if (call.find(Regression_Line.AsString()) != std::string::npos) lines.push_back(call);
        // Exactly one line may carry the style; the check also protects lines[0].
        ASSERT_EQ(lines.size(), 1u);
        const std::vector<std::string> a = Arguments(lines[0]);
        // Data units per diagram unit over the height of 80. In the falling case this is 170 / 80
        // = 2.125, so a recorded Y of 80 reads back as 170.
        const double to_y = (c.y_max - c.y_min) / 80;
        EXPECT_NEAR(std::stod(a[2]), x0, 1e-6);
        EXPECT_NEAR(std::stod(a[3]) * to_y + c.y_min, y0, 1e-6);
        EXPECT_NEAR(std::stod(a[4]), x1, 1e-6);
        EXPECT_NEAR(std::stod(a[5]) * to_y + c.y_min, y1, 1e-6);
        EXPECT_TRUE(Said("Linear Regression Correlation Coefficient = " + r)) << r << "\n"
                                                                            << ::testing::PrintToString(messages);
    }
}

// What stops the chart, and what only stops its regression line.
TEST_F(Scattergram, RefusalsAndRegressionWarnings)
{
    struct Case {
        const char* name;
        const char* ini;
        std::vector<double> x, y;
        // The expected result of Run. The last case is true: its manual range gives the axes an
        // extent although all X are equal, so the chart is drawn and only the line is missing.
        bool ok;
        const char* line;
    } cases[] = {
        {"single point", "", {5}, {7}, false, "Warning: Scattergram X and Y ranges must be greater than zero."},
        {"equal X", "", {5, 5, 5}, {1, 2, 3}, false, "Warning: Scattergram X and Y ranges must be greater than zero."},
        {"no diagram size", "[SCATTERGRAM]\nDIAGRAM_WIDTH=0\n", {1, 2}, {1, 2}, false,
         "Warning: Scattergram diagram width and height must be greater than zero."},
        {"polynomial without its routine", "[SCATTERGRAM]\nPLOT_POLYNOMIAL=1\n", {1, 2}, {1, 2}, false,
         "Error: Polynomial regression is not built yet."},
        {"equal X in a manual range",
         "[SCATTERGRAM]\nPLOT_REGRESSION=1\nMANUAL_RANGE=1\nX_MIN_RANGE=0\nX_MAX_RANGE=10\nY_MIN_RANGE=0\nY_MAX_RANGE=10\n",
         {5, 5, 5}, {1, 2, 3}, true, "Warning: Scattergram correlation coefficient is zero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new project, so no option leaks into the next. The case's own lines
        // come last, since a repeated key has to override the earlier one: DIAGRAM_WIDTH=0 must
        // win over 100.
        Open_Project(std::string("[GENERAL]\nCREATE_2D=0\nCREATE_3D=0\n[SCATTERGRAM]\nX_COLUMN=2\nY_COLUMN=3\n"
                                 "DIAGRAM_WIDTH=100\nDIAGRAM_HEIGHT=80\n") +
                     c.ini);
        // Written again because SetUp stored it in the project that has just been replaced.
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        dna->Set_Batch_Mode(true);
        Fill(c.x, c.y);
        log.Lines.clear();
        EXPECT_EQ(Run(666, &sheet), c.ok);
        EXPECT_TRUE(log.Has(c.line)) << ::testing::PrintToString(log.Lines);
    }
}

// Date labels on the south side: a known pattern writes dates, index 11 writes empty labels.
TEST_F(Scattergram, DateLabels)
{
    Write_Opt_Bool(nullptr, S, "DATE_MODE", true);
    Write_Opt_Bool(nullptr, S, "SOUTH_LABELS", true);
    // Fill takes numbers only, so the dates are entered by hand, with the same sizing of two rows
    // more than there are points.
    sheet.Clear(4, 5);
    const char* dates[] = {"01/05/2020", "03/10/2020", "06/20/2020"};
    for (int i = 0; i < 3; ++i) {
        sheet.Add(2, sheet.FixedRows() + i, dates[i]);
        sheet.Add(3, sheet.FixedRows() + i, std::to_string(i + 1));
    }
    sheet.Define_Column(2, "Date", ctDATE, Units_Undefined, taLeftJustify);
    for (const auto& [format, empty] : {std::pair{5, false}, std::pair{11, true}}) {
        SCOPED_TRACE(format);
        Write_Opt_Int(nullptr, S, "DATE_FORMAT", format);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(666, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<TLabel> labels = Labels(f);
        // Without this the loop would pass when no label was written at all; empty labels must
        // still be recorded as texts.
        ASSERT_FALSE(labels.empty());
        for (const TLabel& l : labels) {
            EXPECT_EQ(l.Text.empty(), empty) << l.Text;
            // Pattern 5 puts the year first. Comparing three characters accepts 2020 to 2029, so
            // the axis may run past the year of the data.
            if (!empty) EXPECT_EQ(l.Text.substr(0, 3), "202") << l.Text;
        }
    }
}

// A caller that fills the point set and runs Finalize gets the signed r back.
TEST_F(Scattergram, EngineCallersGetTheSignedCorrelation)
{
    Zb2D_Object doc(zbChart);
    // No sheet is involved: the target chart, the switches and the points must all be set before
    // Finalize, and the point set is initialized before points are added.
    TScattergram_Compiler engine(666, nullptr, false);
    engine.Zb2D = &doc;
    engine.scat_plot_regression = true;
    engine.Particles.Initialize(XYZ_Particles);
    const double x[] = {1, 2, 3, 4, 5}, y[] = {10, 8.5, 6, 4.4, 2};
    for (int i = 0; i < 5; ++i) engine.Particles.Add_XYZ(i, x[i], y[i], 0);
    ASSERT_TRUE(engine.Finalize()) << ::testing::PrintToString(log.Lines);
    // The points give r near -0.997. A value without its sign, or its square, would be positive
    // and fail here.
    EXPECT_LT(engine.correlation, -0.99);
    EXPECT_GT(doc.Count(), 0);
}

// The engine on values of a hydraulic conductivity's size (m/s): a falling trend in Y between
// 1e-7 and 1e-6 reads r near -0.997 as scipy computes it, and X that small still gives the line;
// the K-grams and the residual diagram draw through the same engine.
TEST_F(Scattergram, SmallValuesKeepTheirCorrelationAndLine)
{
    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-scipy");
    const std::vector<double> depth = {2, 5, 9, 14, 18, 23, 27, 31};
    const std::vector<double> k = {9.6e-7, 8.9e-7, 7.4e-7, 6.3e-7, 5.1e-7, 3.6e-7, 2.7e-7, 1.4e-7};
    const std::vector<double> head = {12.5, 11.8, 10.1, 9.4, 7.7, 6.2, 5.6, 3.9};
    const struct Case {
        const char* name;
        // References to the vectors above, not copies, so those must outlive the cases.
        const std::vector<double>&x, &y;
    } cases[] = {{"small Y", depth, k}, {"small X", k, head}, {"both small", k, k}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream py;
        // Seventeen significant digits carry a double through text unchanged, so scipy works on
        // the same values as the engine.
        py.precision(17);
        py << "import scipy.stats\nx = [";
        for (double v : c.x) py << v << ",";
        py << "]\ny = [";
        for (double v : c.y) py << v << ",";
        py << "]\nprint(repr(float(scipy.stats.linregress(x, y).rvalue)))\n";
        std::string out;
        ASSERT_TRUE(Run_Python(tmp.file("r.py"), py.str(), out)) << out;
        const double r = std::stod(out);

        Zb2D_Object doc(zbChart);
        TScattergram_Compiler engine(666, nullptr, false);
        engine.Zb2D = &doc;
        engine.scat_plot_regression = true;
        engine.scat_regression_ltype = Regression_Line;
        engine.Particles.Initialize(XYZ_Particles);
        for (std::size_t i = 0; i < c.x.size(); ++i) engine.Particles.Add_XYZ(static_cast<int>(i), c.x[i], c.y[i], 0);
        log.Lines.clear();
        TRecording_Object_Factory f;
        ASSERT_TRUE(engine.Finalize()) << ::testing::PrintToString(log.Lines);
        // Close enough to catch a spread of squared 1e-7 values being lost or treated as zero.
        EXPECT_NEAR(engine.correlation, r, 1e-9);
        EXPECT_FALSE(log.Has("Warning: Scattergram correlation coefficient is zero."));
        std::size_t lines = 0;
        for (const std::string& call : f.Calls_Named({"Save_Line"}))
            lines += call.find(Regression_Line.AsString()) != std::string::npos;
        EXPECT_EQ(lines, 1u);
    }
    // Within round-off of one value, X has no spread: no line, whatever the values' size.
    for (double x : {4e-7, 4e5}) {
        SCOPED_TRACE(x);
        Zb2D_Object doc(zbChart);
        TScattergram_Compiler engine(666, nullptr, false);
        engine.Zb2D = &doc;
        engine.scat_plot_regression = true;
        engine.scat_manual_range = true;
        // With nearly equal X an automatic range would have no extent and the chart would be
        // refused before the regression. A range of 0 to 2x puts the points in the middle.
        engine.scat_x_min_range = 0, engine.scat_x_max_range = 2 * x;
        engine.scat_y_min_range = 0, engine.scat_y_max_range = 10;
        engine.Particles.Initialize(XYZ_Particles);
        // 1 + 1e-16 rounds back to 1, while 1 + 2e-16 rounds to the next double. The first two X
        // are therefore identical and the third differs only in its last bits, a spread that must
        // count as none.
        for (int i = 0; i < 3; ++i) engine.Particles.Add_XYZ(i, x * (1 + i * 1e-16), i + 1.0, 0);
        log.Lines.clear();
        ASSERT_TRUE(engine.Finalize()) << ::testing::PrintToString(log.Lines);
        EXPECT_TRUE(log.Has("Warning: Scattergram correlation coefficient is zero."));
    }
}
