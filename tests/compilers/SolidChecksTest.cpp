// Solids against measured points, k-means classes and lithology surfaces, through the executor
// on a fixture project: the K-gram coefficient (outside points and disabled rows left out)
// against numpy on a random model, its refusals; the evaluation chart's rounding at the model's
// edge; the residual columns on one worker and on all; the k-means classes of separated groups
// and the refusals; the lithology top and base grids of a small lithology model.

#include "compilers/solid/Solid_Check_Rows.h"
#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Checks.h"

#include "commands/Command_Registry.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/VN_MultiThread.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One datasheet row for Fill(): x, y and z go to columns 2, 3 and 4, g to column 5. As enabled
// comes last and has a default, most point lists leave it out; a trailing false switches the row
// off.
struct TPoint {
    double x, y, z, g;
    bool enabled = true;
};

// A model over X 0.., Y 0.., Z 0.. with the given spacings; values from f(i, j, k).
void Save_Model(const std::string& File, int Nx, int Ny, int Nz, double Dx, double Dy, double Dz,
                const std::function<float(int, int, int)>& f)
{
    // Nodes lie on both ends of an axis, so the maximum is (nodes - 1) * spacing: 3 nodes at
    // spacing 10 run from 0 to 20. Spacings, counts and limits are set before Initialize() fills
    // the model with nulls, and the nodes are written after it.
    TSolid s;
    s.X_Spacing = Dx, s.Y_Spacing = Dy, s.Z_Spacing = Dz;
    s.X_Nodes = Nx, s.Y_Nodes = Ny, s.Z_Nodes = Nz;
    s.X_Max = (Nx - 1) * Dx, s.Y_Max = (Ny - 1) * Dy, s.Z_Max = (Nz - 1) * Dz;
    s.Initialize(Null_Voxel);
    for (int i = 0; i < Nx; ++i)
        for (int j = 0; j < Ny; ++j)
            for (int k = 0; k < Nz; ++k) s.Save_Node(i, j, k, f(i, j, k));
    // A failed ASSERT leaves only this helper, not the calling test, which then carries on without
    // a usable model file.
    ASSERT_TRUE(s.Save_Model(File));
}

// Shared set-up for the solid commands. A test saves a model, names it with Use_Solid(), puts
// points into the sheet with Fill() and then either calls Run() with a command number or drives a
// compiler directly to read its counters. Options are written before the run, since they are how a
// command learns its model, columns and source.
class Solid_Checks : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, ShowInLegend) VALUES "
            "('Sand', 1, 1), ('Clay', 2, 1), ('Silt', 3, 1)");
        // The user format is global, so it is kept here and put back in TearDown(). The tests
        // compare formatted text such as "121.000000", which needs a known format.
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        TOutput_Services outputs;
        // The chart embellishment is replaced by a stub that reports success, so chart commands
        // can finish without the real service.
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Add_Solid_Check_Rows, std::move(outputs));
        for (int c : {705, 1082}) Write_Opt_Bool(nullptr, Command_Name_Of(c, true), "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Int(nullptr, "SCATTERGRAM", "DIAGRAM_WIDTH", 100);
        Write_Opt_Int(nullptr, "SCATTERGRAM", "DIAGRAM_HEIGHT", 80);
        // These column numbers must match the layout that Fill() writes; change both together.
        for (const char* s : {"SOLID_KGRAM", "SOLIDEVAL", "SOLID_RESIDUALS"}) {
            Write_Opt_Int(nullptr, s, "X_COLUMN", 2);
            Write_Opt_Int(nullptr, s, "Y_COLUMN", 3);
            Write_Opt_Int(nullptr, s, "Z_COLUMN", 4);
        }
        // The value column has its own option name in the residuals section, so it can't be set in
        // the loop above.
        Write_Opt_Int(nullptr, "SOLID_KGRAM", "G_COLUMN", 5);
        Write_Opt_Int(nullptr, "SOLIDEVAL", "G_COLUMN", 5);
        Write_Opt_Int(nullptr, "SOLID_RESIDUALS", "G_OBSERVED_COLUMN", 5);
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    // Points three commands at the same model file; SOLIDEVAL keeps the name under a different key
    // from the other two. Call it before the run.
    void Use_Solid(const std::string& File)
    {
        Write_Opt_String(nullptr, "SOLID_KGRAM", "INPUT_SOLID", File);
        Write_Opt_String(nullptr, "SOLID_RESIDUALS", "INPUT_SOLID", File);
        Write_Opt_String(nullptr, "SOLIDEVAL", "SOLID_NAME", File);
    }
    // Rebuilds the sheet from nothing, so results of an earlier run can't leak into the next one.
    // The extra row is for the header. Columns 6 and 7 stay empty for the residuals output, and
    // column 8 holds a marker that shows whether a command touched cells it does not own.
    void Fill(const std::vector<TPoint>& points)
    {
        sheet.Clear(9, static_cast<int>(points.size()) + 1);
        sheet.Define_Column(2, "X", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        sheet.Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            // Six decimals are what the command gets to read. The numpy test prints its points
            // with the same call, so both sides work from equal coordinates.
            sheet.Add(2, r, Float_To_Fixed_Invariant(points[i].x, 6));
            sheet.Add(3, r, Float_To_Fixed_Invariant(points[i].y, 6));
            sheet.Add(4, r, Float_To_Fixed_Invariant(points[i].z, 6));
            sheet.Add(5, r, Float_To_Fixed_Invariant(points[i].g, 6));
            sheet.Add(8, r, "keep");
            if (!points[i].enabled) sheet.ToggleRowEnabled(r, false);
        }
    }
    // Looks for a part of a line in the log gathered so far. Loops over several cases clear
    // log.Lines first, or a message of an earlier case would satisfy a later one.
    bool Said(const std::string& part) const
    {
        for (const std::string& l : log.Lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    TSuperGrid sheet;
    TFormatSettings saved_format;
};

// 1, 2, 3 against 2, 4, 6 has r = 1; a far point would meet the border voxel 6 and a disabled
// row the voxel 4, and either would bend r below 1.
TEST_F(Solid_Checks, KgramTitlesAPerfectCorrelation)
{
    const std::string model = folder + "line.VnMod";
    Save_Model(model, 3, 1, 1, 10, 10, 10, [](int i, int, int) { return 2.0f * (i + 1); });
    Use_Solid(model);
    // The voxel index is the coordinate over the spacing, so X 0, 10 and 20 meet the voxels 2, 4
    // and 6. The last two points are the ones that must not count.
    Fill({{0, 0, 0, 1}, {10, 0, 0, 2}, {20, 0, 0, 3}, {500, 0, 0, 100}, {10, 0, 0, -50, false}});
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(705, &sheet)) << Logged();
    bool titled = false;
    // The closing quote in the searched text makes the number end there, so a title with further
    // digits or words after it would not match.
    for (const std::string& c : f.Calls_Named({"Save_Text"}))
        titled = titled || c.find("\"Correlation Coefficient = 1.000000\"") != std::string::npos;
    EXPECT_TRUE(titled) << ::testing::PrintToString(f.Calls_Named({"Save_Text"}));

    // The executor run shows the title but not the counter, so the compiler is run once more by
    // hand with a chart of its own. Three pairs out of five rows prove that the two extra points
    // were dropped, not just harmless to r.
    TSolid_Kgram_Compiler kgram(&sheet);
    Zb2D_Object chart(zbChart);
    kgram.Zb2D = &chart;
    ASSERT_TRUE(kgram.Process()) << Logged();
    EXPECT_EQ(kgram.Pairs, 3);
}

// On a random model with nulls, r over the points inside equals numpy's, numpy finding the
// voxels itself.
TEST_F(Solid_Checks, KgramCoefficientEqualsNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    // A fixed seed gives the same model and points on repeated runs, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(0, 1);
    const int nx = 6, ny = 5, nz = 4;
    std::vector<float> values;
    // About one voxel in ten becomes null; the rest lie between 0 and 100.
    for (int n = 0; n < nx * ny * nz; ++n) values.push_back(u(random) < 0.1 ? Null_Voxel : static_cast<float>(100 * u(random)));
    const std::string model = folder + "random.VnMod";
    // The flat index runs fastest in k, which is also the order of numpy's reshape: node (1, 2, 3)
    // is (1 * 5 + 2) * 4 + 3 = 31 on both sides.
    Save_Model(model, nx, ny, nz, 10, 20, 5, [&](int i, int j, int k) { return values[(i * ny + j) * nz + k]; });
    Use_Solid(model);
    // The points overshoot the model on all sides: X runs from -8 to 62 against 0 to 50, Y from
    // -10 to 90 against 0 to 80, Z from -3 to 17 against 0 to 15. Some therefore round to an index
    // outside and must be left out by both sides. The braces fix the order in which the random
    // numbers are drawn.
    std::vector<TPoint> points;
    for (int n = 0; n < 60; ++n)
        points.push_back({u(random) * 70 - 8, u(random) * 100 - 10, u(random) * 20 - 3, u(random) * 50 + u(random)});
    Fill(points);
    TSolid_Kgram_Compiler kgram(&sheet);
    Zb2D_Object chart(zbChart);
    kgram.Zb2D = &chart;
    ASSERT_TRUE(kgram.Process()) << Logged();

    std::ostringstream program;
    // 17 significant digits carry a double, and so the float voxel values, through text without
    // loss.
    program.precision(17);
    program << "import numpy as np\nv = np.array([";
    for (float v : values) program << static_cast<double>(v) << ",";
    program << "]).reshape(" << nx << "," << ny << "," << nz << ")\np = [";
    for (const TPoint& p : points)
        program << "(" << Float_To_Fixed_Invariant(p.x, 6) << "," << Float_To_Fixed_Invariant(p.y, 6) << ","
                << Float_To_Fixed_Invariant(p.z, 6) << "," << Float_To_Fixed_Invariant(p.g, 6) << "),";
    // The script repeats the selection on its own: round to the nearest node, drop indices outside
    // the shape, drop nulls. X 62 gives 6.2, index 6, which is outside 6 nodes; Z -3 gives -0.6,
    // index -1, which Python would otherwise accept as the last element. It prints the pair count
    // and then r.
    program << "]\ng, m = [], []\n"
               "for x, y, z, gv in p:\n"
               "    i, j, k = (int(np.rint(c / d)) for c, d in ((x, 10), (y, 20), (z, 5)))\n"
               "    if 0 <= i < v.shape[0] and 0 <= j < v.shape[1] and 0 <= k < v.shape[2] and v[i, j, k] > -9.99999e26:\n"
               "        g.append(gv); m.append(float(np.float32(v[i, j, k])))\n"
               "print(len(g), repr(float(np.corrcoef(g, m)[0, 1])))\n";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("r.py"), program.str(), out)) << out;
    std::istringstream in(out);
    int pairs = 0;
    double r = 0;
    in >> pairs >> r;
    EXPECT_EQ(kgram.Pairs, pairs);
    // Guards the comparison itself: if the output could not be parsed, or hardly any point fell
    // inside, agreement would mean little.
    EXPECT_GT(pairs, 10);
    EXPECT_NEAR(kgram.Correlation, r, 1e-9);
}

// Without pairs, or with one, the error line names the solid and nothing is drawn.
TEST_F(Solid_Checks, KgramRefusesTooFewPairs)
{
    const std::string model = folder + "line.VnMod";
    // The voxels are 2, 4 and null, so a point at X 20 lies inside the model but gives no pair.
    Save_Model(model, 3, 1, 1, 10, 10, 10, [](int i, int, int) { return i == 2 ? Null_Voxel : 2.0f * (i + 1); });
    Use_Solid(model);
    const std::string quoted = "\"" + model + "\"";
    // The first case loses its points in three ways: a null voxel, a place outside the model and a
    // disabled row. The second keeps only the point at X 0, and a single pair has no variance to
    // correlate.
    struct Case {
        std::vector<TPoint> points;
        std::string line;
    } cases[] = {
        {{{20, 0, 0, 1}, {-100, 0, 0, 2}, {0, 0, 0, 3, false}},
         "Error: No valid solid K-gram comparison points were found for solid " + quoted + "."},
        {{{0, 0, 0, 1}, {20, 0, 0, 2}},
         "Error: Unable to compute solid K-gram correlation coefficient for solid " + quoted +
             " because the comparison values have no variance."},
    };
    for (const Case& c : cases) {
        log.Lines.clear();
        Fill(c.points);
        EXPECT_FALSE(Run(705, &sheet));
        EXPECT_TRUE(Said(c.line)) << Logged();
    }
}

// A point 0.4 spacing past the last column still meets it; 0.6 past is left out, as are null
// voxels and disabled rows.
TEST_F(Solid_Checks, EvaluationSkipsPointsOutsideTheModel)
{
    const std::string model = folder + "eval.VnMod";
    // Both voxels of the column i = 1, j = 1 are null; elsewhere the value is 1 + i + j + k.
    Save_Model(model, 3, 2, 2, 10, 10, 10, [](int i, int j, int k) { return i == 1 && j == 1 ? Null_Voxel : 1.0f + i + j + k; });
    Use_Solid(model);
    // Three points count: the origin, X 24 (2.4 rounds to the last index 2) and (0, 10, 10). X 26
    // rounds to 3 and Z 16 to 2, both past the end, (10, 10, 0) is null and one row is disabled.
    Fill({{0, 0, 0, 1}, {24, 0, 0, 3}, {26, 0, 0, 3}, {10, 10, 0, 5}, {0, 10, 10, 2}, {0, 0, 0, 7, false},
          {0, 0, 16, 2}});
    TSolid_Eval_Compiler eval(1082, &sheet, false);
    Zb2D_Object chart(zbChart);
    eval.Zb2D = &chart;
    ASSERT_TRUE(eval.ProcessMe()) << Logged();
    EXPECT_EQ(eval.Samples, 3);
    EXPECT_TRUE(Run(1082, &sheet)) << Logged();

    // Only excluded points are left, so the command has to fail and name the solid in its message.
    Fill({{26, 0, 0, 3}, {10, 10, 0, 5}});
    EXPECT_FALSE(Run(1082, &sheet));
    EXPECT_TRUE(Said("solid \"" + model + "\"")) << Logged();
}

// The points of an I-data track: the interval mid-points of the enabled boreholes, those on a
// null voxel or beyond the model's top left out.
TEST_F(Solid_Checks, EvaluationOfAnIntervalTrack)
{
    const std::string model = folder + "eval.VnMod";
    Save_Model(model, 3, 2, 2, 10, 10, 10, [](int i, int j, int k) { return i == 1 && j == 1 ? Null_Voxel : 1.0f + i + j + k; });
    Use_Solid(model);
    // The model's layers lie at Z 0 and 10. A's mid-points are Z 19, 9 and 1: the first rounds to
    // layer 2, above the top, the others meet layers 1 and 0. B stands on the null column. C would
    // meet a filled voxel, so only its being disabled keeps it out. That leaves two samples.
    const std::string a = std::to_string(AddBorehole("A", 0, 0, 20, 20)), b = std::to_string(AddBorehole("B", 10, 10, 10, 10));
    const std::string off = std::to_string(AddBorehole("C", 20, 0, 10, 10, -1e27, false));
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name, RangeChecking, Visible) VALUES (1, 'Gold', 0, 1);"
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Z1, Z2, Value) VALUES "
        "(" + a + ", 1, 0, 2, 20, 18, 4), (" + a + ", 1, 10, 12, 10, 8, 5), (" + a + ", 1, 18, 20, 2, 0, 6), "
        "(" + b + ", 1, 0, 2, 10, 8, 1), (" + off + ", 1, 0, 2, 10, 8, 9)");
    // The borehole list was read before these boreholes were added.
    dm->qLocNames.Close();
    // The source is switched from the sheet to the named interval track; the sheet is not filled
    // in this test.
    Write_Opt_Int(nullptr, "SOLIDEVAL", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "SOLIDEVAL", "I_TRACK", "Gold");
    TSolid_Eval_Compiler eval(1082, &sheet, false);
    Zb2D_Object chart(zbChart);
    eval.Zb2D = &chart;
    ASSERT_TRUE(eval.ProcessMe()) << Logged();
    EXPECT_EQ(eval.Samples, 2);
}

// The residual columns: nearest voxel, clamped to the model, "Null"/"n/a" on a null voxel,
// other cells kept; the same on one worker and on all.
TEST_F(Solid_Checks, ResidualsAreTheSameOnOneAndAllWorkers)
{
    const std::string model = folder + "res.VnMod";
    // The value spells out the indices, i in the ones, j in the tens and k in the hundreds, so a
    // wrong voxel shows at once in the predicted number.
    Save_Model(model, 8, 6, 5, 10, 10, 10, [](int i, int j, int k) { return i == 3 && j == 2 ? Null_Voxel : 1.0f * i + 10.0f * j + 100.0f * k; });
    Use_Solid(model);
    Write_Opt_Int(nullptr, "SOLID_RESIDUALS", "G_PREDICTED_COLUMN", 6);
    Write_Opt_Int(nullptr, "SOLID_RESIDUALS", "RESIDUALS_COLUMN", 7);
    // The residual is observed minus predicted. (14, 21, 6) rounds to node (1, 2, 1), value 121,
    // and 150 - 121 = 29. (500, -40, 900) is clamped to node (7, 0, 4), value 407. Unlike the
    // K-gram and the evaluation, points outside are kept here.
    struct Case {
        TPoint p;
        const char *predicted, *residual;
    } cases[] = {
        {{0, 0, 0, 2}, "0.000000", "2.000000"},
        {{14, 21, 6, 150}, "121.000000", "29.000000"},
        {{500, -40, 900, 0}, "407.000000", "-407.000000"},  // clamped to the corner
        {{30, 20, 10, 3}, "Null", "n/a"},
    };
    // The hand-made cases come first, so case i is found again in data row i. The 3000 random
    // points after them give the workers something to share, and some lie outside the model.
    std::vector<TPoint> points;
    for (const Case& c : cases) points.push_back(c.p);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> u(-10, 90);
    for (int n = 0; n < 3000; ++n) points.push_back({u(random), u(random), u(random) / 2, u(random)});

    std::vector<std::vector<std::string>> columns;
    // One worker first, then 0 for all of them. For 0 the result of the call is not required to be
    // true.
    for (int workers : {1, 0}) {
        ASSERT_TRUE(Configure_Thread_Pool(workers) || workers == 0);
        // Refilled for the second run too, so that its columns can't simply be the ones left by
        // the first.
        Fill(points);
        ASSERT_TRUE(Run(720, &sheet)) << Logged();
        std::vector<std::string> cells;
        for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r)
            for (int c : {6, 7}) cells.push_back(sheet.Cells(c, r));
        columns.push_back(cells);
    }
    // The pool is global; later tests get the setting for all workers again.
    Configure_Thread_Pool(0);
    // A plain comparison, so a mismatch does not print both lists of some 6000 cells.
    EXPECT_TRUE(columns[0] == columns[1]);
    EXPECT_EQ(sheet.Cells(6, 0), "Predicted Value");
    EXPECT_EQ(sheet.Cells(7, 0), "Residual");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const int r = sheet.FixedRows() + static_cast<int>(i);
        EXPECT_EQ(sheet.Cells(6, r), cases[i].predicted);
        EXPECT_EQ(sheet.Cells(7, r), cases[i].residual);
        EXPECT_EQ(sheet.Cells(8, r), "keep");
    }
}

// With a text-file source the results go to the ledger and back into that file.
TEST_F(Solid_Checks, ResidualsGoBackIntoATextSource)
{
    const std::string model = folder + "res.VnMod";
    Save_Model(model, 3, 3, 3, 10, 10, 10, [](int i, int j, int k) { return i == 1 && j == 1 && k == 1 ? Null_Voxel : 1.0f * i + 10.0f * j + 100.0f * k; });
    Use_Solid(model);
    {
        // The inner block closes the stream, which writes the text out before the command opens
        // the file.
        std::ofstream csv(tmp.file("points.txt"));
        csv << "x,y,z,g\n0,0,0,2\n10,10,10,3\n20,10,0,15\n";
    }
    const std::string s = "SOLID_RESIDUALS";
    Write_Opt_String(nullptr, s, "ASCII_FILE", tmp.file("points.txt"));
    // The delimiter is stored as its character code, and the file's columns are counted from 1.
    Write_Opt_Int(nullptr, s, "ASCII_DELIMITER", ',');
    Write_Opt_Int(nullptr, s, "ASCII_X_COLUMN", 1);
    Write_Opt_Int(nullptr, s, "ASCII_Y_COLUMN", 2);
    Write_Opt_Int(nullptr, s, "ASCII_Z_COLUMN", 3);
    Write_Opt_Int(nullptr, s, "ASCII_G_COLUMN", 4);
    Write_Opt_Int(nullptr, s, "DATA_SOURCE", 1);
    // The sheet holds a valid point as well, so the empty cell checked at the end shows that the
    // results went to the file and not to the sheet.
    Fill({{0, 0, 0, 2}});
    ASSERT_TRUE(Run(720, &sheet)) << Logged();
    std::ifstream in(tmp.file("points.txt"));
    std::stringstream text;
    text << in.rdbuf();
    std::string file = text.str();
    // Carriage returns are dropped so that the check holds for either kind of line ending.
    std::erase(file, '\r');
    // The line breaks on both sides force whole lines to match, so the two results must be
    // appended right after the original cells. (20, 10, 0) meets node (2, 1, 0), value 12, and 15
    // - 12 = 3.
    for (const char* line : {"\n0,0,0,2,0.000000,2.000000\n", "\n10,10,10,3,Null,n/a\n", "\n20,10,0,15,12.000000,3.000000\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
    EXPECT_EQ(sheet.Cells(6, sheet.FixedRows()), "");
}

// The k-means classes of one or two models, and the refusals that leave no output.
TEST_F(Solid_Checks, KmeansClassesAndRefusals)
{
    const std::string one = folder + "one.VnMod", two = folder + "two.VnMod", other = folder + "other.VnMod";
    // Low values 1..1.3 where i < 2, high ones 50..50.3 where i >= 2; one null voxel.
    auto value = [](int i, int j, int k) {
        if (i == 0 && j == 0 && k == 0) return Null_Voxel;
        return (i < 2 ? 1.0f : 50.0f) + 0.1f * static_cast<float>((j + k) % 4);
    };
    Save_Model(one, 4, 3, 2, 10, 10, 10, value);
    // Constant apart from one null, so the second model adds no grouping of its own; it does show
    // that a null in either model makes the output null.
    Save_Model(two, 4, 3, 2, 10, 10, 10, [](int i, int j, int k) { return i == 3 && j == 2 && k == 1 ? Null_Voxel : 1.0f; });
    Save_Model(other, 4, 3, 3, 10, 10, 10, value);
    const std::string out = folder + "classes.VnMod";
    const char* s = "SOLID_KMC";
    // classes is the highest class number allowed in the output, and a null line means no message
    // is checked. The model has 4 * 3 * 2 = 24 nodes with one null, so 24 classes are one more
    // than the 23 usable nodes. The automatic case with a maximum of 2 settles on a single class.
    struct Case {
        const char* name;
        std::string file_2;
        bool automatic;
        int k;
        bool ok;
        const char* line;
        int classes;
    } cases[] = {
        {"two groups", "", false, 2, true, "Processing single model ...", 2},
        {"two models", two, false, 2, true, nullptr, 2},
        {"elbow of 2", "", true, 2, true, nullptr, 1},
        {"too many classes", "", false, 24, false, "Error: Classifications cannot exceed the number of available non-null nodes.", 0},
        {"no classes", "", false, 0, false, "Error: Classifications must be greater than zero.", 0},
        {"no maximum", "", true, 0, false, "Error: Maximum classifications must be greater than zero.", 0},
        {"other dimensions", other, false, 2, false, "Error: The solids must have the same XYZ dimensions.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Lines.clear();
        // Without this, the file of an earlier case would be taken for output of a refused one.
        std::filesystem::remove(out);
        Write_Opt_String(nullptr, s, "FILE_1_NAME", one);
        Write_Opt_Bool(nullptr, s, "INCLUDE_FILE_2", !c.file_2.empty());
        Write_Opt_String(nullptr, s, "FILE_2_NAME", c.file_2);
        Write_Opt_String(nullptr, s, "OUTPUT_FILE_NAME", out);
        Write_Opt_Bool(nullptr, s, "AUTOMATIC", c.automatic);
        // The count goes to a different option in automatic mode, where it is an upper limit.
        Write_Opt_Int(nullptr, s, c.automatic ? "MAX_CLASSIFICATIONS" : "CLASSIFICATIONS", c.k);
        EXPECT_EQ(Run(1077, &sheet), c.ok) << Logged();
        if (c.line) EXPECT_TRUE(Said(c.line)) << Logged();
        if (!c.ok) {
            EXPECT_FALSE(std::filesystem::exists(out));
            continue;
        }
        TSolid back;
        std::string name = out;
        ASSERT_TRUE(back.Load_Model(name, true));
        // Zero stands for "not seen yet", which works because class numbers start at 1. The first
        // node of a half sets its class and the others in that half must agree.
        float low = 0, high = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 2; ++k) {
                    const float v = back.Node(i, j, k);
                    const bool null = (i == 0 && j == 0 && k == 0) || (!c.file_2.empty() && i == 3 && j == 2 && k == 1);
                    if (null) {
                        EXPECT_TRUE(TSolid::Is_Null(v)) << i << j << k;
                        continue;
                    }
                    ASSERT_TRUE(v >= 1 && v <= c.classes) << v;
                    float& group = i < 2 ? low : high;
                    if (group == 0) group = v;
                    EXPECT_EQ(v, group) << i << j << k;
                }
        // Which group gets which number is left open; only whether the two halves differ is
        // checked.
        if (c.classes == 2) EXPECT_NE(low, high);
        else EXPECT_EQ(low, high);
    }
}

// Per column the top of the highest voxel of the type, or the base of the lowest; a column
// without the type stays null, a value over 0.0001 off does not match; an unknown type warns and
// writes no grid.
TEST_F(Solid_Checks, LithologyTopAndBaseOfTheType)
{
    // Columns (i, j) of six 2-high layers from Z 1; the code of each layer bottom up.
    const std::vector<std::vector<float>> columns = {
        {1, 2, 1, 2, 2, 1},       // two bodies of Clay
        {2, 1, 1, 1, 1, 1},       // Clay at the base only
        {1, 1, 1, 1, 1, 1},       // none
        {1, 1, 2.00011f, 1, 2, 3}, // one just over 0.0001 off, one single voxel
    };
    // Column c goes to node (c / 2, c % 2). With Z from 1 at spacing 2, the six layer centres are
    // 1, 3, 5, 7, 9 and 11. Clay has the code 2 in the table written by SetUp().
    TSolid s;
    s.X_Spacing = 10, s.Y_Spacing = 10, s.Z_Spacing = 2, s.Z_Min = 1;
    s.X_Nodes = 2, s.Y_Nodes = 2, s.Z_Nodes = 6;
    s.X_Max = 10, s.Y_Max = 10, s.Z_Max = 11;
    s.Initialize(Null_Voxel);
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 6; ++k) s.Save_Node(c / 2, c % 2, k, columns[c][k]);
    ASSERT_TRUE(s.Save_Model(folder + "lith.VnMod"));
    // Both surface commands read their model from this shared section, so it is set once, outside
    // the loop.
    Write_Opt_String(nullptr, "LITHOMOD", "INPUT_SOLID", folder + "lith.VnMod");
    Write_Opt_Bool(nullptr, "LITHOMOD", "CREATE_NEW_SOLID", false);
    // Layer k spans Z 1 + 2k -/+ 1.
    const double top[] = {10, 2, -1e27, 10}, base[] = {2, 0, -1e27, 8};
    for (const auto& [command, section, want] : {std::tuple{453, "LITH_TOP", top}, {438, "LITH_BASE", base}}) {
        SCOPED_TRACE(section);
        const std::string grid = folder + std::string(section) + ".vngrd";
        Write_Opt_String(nullptr, section, "LITH_UNIT", "Clay");
        Write_Opt_String(nullptr, section, "OUTPUT_GRID", grid);
        ASSERT_TRUE(Run(command, &sheet)) << Logged();
        TVN_Grid g;
        ASSERT_TRUE(g.Load(grid, "", false));
        for (int c = 0; c < 4; ++c) {
            // Nulls are tested against a threshold, not for equality, since the stored null need
            // not be exactly -1e27.
            if (want[c] < -1e26) EXPECT_LT(g.Node(c / 2, c % 2), -9.99999e26) << c;
            else EXPECT_DOUBLE_EQ(g.Node(c / 2, c % 2), want[c]) << c;
        }

        // The grid of the good run is removed and the log cleared, so the checks below see only
        // what the run with the unknown type leaves behind.
        std::filesystem::remove(grid);
        log.Lines.clear();
        Write_Opt_String(nullptr, section, "LITH_UNIT", "Gravel");
        EXPECT_FALSE(Run(command, &sheet));
        EXPECT_TRUE(Said("Warning: The lithology type \"Gravel\" is not in the lithology table")) << Logged();
        EXPECT_FALSE(std::filesystem::exists(grid));
    }
}

}  // namespace

// The family's registration carries the rows.
TEST(Solid_Check_Wiring, TheSolidFamilyRegistersTheRows)
{
    // The fixture hands Add_Solid_Check_Rows to the executor itself, so its tests would pass even
    // if the family forgot these rows. This one starts from an empty registry and goes through the
    // family's own registration; the list holds the command numbers that the tests above run.
    TCommand_Registry registry;
    Solid_Commands::Register_Commands(registry);
    for (int command : {1082, 705, 720, 1077, 453, 438}) EXPECT_NE(registry.Find(command), nullptr) << command;
}
