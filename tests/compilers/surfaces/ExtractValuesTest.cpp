// Values sampled from solids (990, 993) and grids (992): ledger values against the nearest voxel
// or node that numpy finds, read back with Python's csv; OUTPUT into the datasheet with rows the
// point reader passes over; borehole paths sampled every interval; and the refusals.

#include "compilers/surfaces/Extract_Values.h"
#include "compilers/surfaces/Surface_Commands.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Options section shared by the three commands; it has to match the section name in the settings
// text that SetUp hands to Open_Executor.
constexpr const char* S = "EXTRACT_VALUES";

// Seventeen significant digits bring a double back unchanged when the text is parsed, so numpy and
// the point reader work on the same values as this program. The longest result, with sign, point
// and a three-digit exponent, has 24 characters, well inside the buffer.
std::string G17(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A solid of 6 x 5 x 4 voxels from (100, 200, -10), spacings 10, 20, 5: seeded values with
// every seventh voxel null. Its voxels in X, Y, Z order go to a text file for numpy.
TSolid Test_Solid()
{
    TSolid s;
    // Each maximum is minimum + (nodes - 1) * spacing: 100 + 5 * 10 = 150, and likewise 280 and 5
    // below. Check_Against_Numpy repeats the origins, spacings and counts as literals, so a change
    // here has to be made there too.
    s.X_Min = 100, s.X_Spacing = 10, s.X_Nodes = 6, s.X_Max = 150;
    s.Y_Min = 200, s.Y_Spacing = 20, s.Y_Nodes = 5, s.Y_Max = 280;
    s.Z_Min = -10, s.Z_Spacing = 5, s.Z_Nodes = 4, s.Z_Max = 5;
    s.Initialize(0);
    // The fixed seed makes every call return the same solid. The tests rely on this: they build a
    // second copy in memory and take the expected values from it, while the command reads the
    // saved one.
    std::mt19937 gen(142);
    std::uniform_real_distribution<float> u(0, 100);
    // Voxel (x, y, z) has the running number x * 20 + y * 4 + z + 1, and multiples of 7 are null:
    // (0, 1, 2) is number 7. No random number is drawn for a null voxel, so changing the null
    // pattern shifts the values after it.
    int k = 0;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) s.Save_Node(x, y, z, ++k % 7 == 0 ? Null_Voxel : u(gen));
    return s;
}

// A grid of 7 x 4 nodes from (0, 0), spacings 10 and 5, every fifth node null.
void Fill_Test_Grid(TVN_Grid& g)
{
    // The arguments are first coordinate, spacing and node count per axis, so X runs from 0 to 60
    // and Y from 0 to 15.
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 7, 0, 5, 4);
    std::mt19937 gen(992);
    std::uniform_real_distribution<double> u(-50, 50);
    // Node (x, y) has the running number x * 4 + y + 1; (1, 0) is number 5 and the first null one.
    int k = 0;
    for (int x = 0; x < g.X_Nodes; ++x)
        for (int y = 0; y < g.Y_Nodes; ++y) g.Save_Node(x, y, ++k % 5 == 0 ? No_Data_Value : u(gen));
}

// A sample point. Grid points carry Z = 0, which the numpy check cuts off, and a NaN in X stands
// for a datasheet row without X.
struct TXYZ {
    double X, Y, Z;
};

// Fixture for the point-sampling commands. SetUp saves one solid and one grid, points the options
// at them and dumps both as text; the helpers then supply the points, the ledger path and the
// independent numpy comparison.
class Extract_Values_Points : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The coordinate columns must agree with those Fill defines. Six decimals is also the
        // precision of the expected texts and the basis of the tolerance in the numpy check.
        Open_Executor(Surface_Commands::Register_Commands, {},
                      "[EXTRACT_VALUES]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\nDECIMALS=6\n");
        // Only the unit fields are replaced in a copy of the project's settings. Fill gives the
        // sheet the same units, because the check compares the ledger's coordinates with the raw
        // points.
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_UTM_Meters;
        u.XYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        u.UTMZone = 13;
        u.UTMDatum = 22;
        proj->Set_Unit_Fields(u);
        solid_file = tmp.file("model.VnMod");
        grid_file = tmp.file("surface.VnGrd");
        TSolid s = Test_Solid();
        ASSERT_TRUE(s.Save_Model(solid_file));
        TVN_Grid g;
        Fill_Test_Grid(g);
        ASSERT_TRUE(g.Save(grid_file, false));
        Write_Opt_String(nullptr, S, "INPUT_SOLID", solid_file);
        Write_Opt_String(nullptr, S, "INPUT_GRID", grid_file);
        // The models as their files hold them, for numpy.
        std::ofstream sv(tmp.file("solid.txt")), gv(tmp.file("grid.txt"));
        // The solid is read back from its file before it is dumped, so numpy compares against the
        // stored values, including any rounding that saving brings. Load_Model works on a copy of
        // the name, which keeps solid_file as it is for the later tests.
        TSolid back;
        std::string name = solid_file;
        ASSERT_TRUE(back.Load_Model(name, true));
        // X is the outer loop and Z the inner one because numpy's reshape fills the last axis
        // fastest; voxel (x, y, z) is then found at the same index there. Another order would pair
        // points with the wrong voxels without any read error.
        for (int x = 0; x < back.X_Nodes; ++x)
            for (int y = 0; y < back.Y_Nodes; ++y)
                for (int z = 0; z < back.Z_Nodes; ++z) sv << G17(back.Node(x, y, z)) << '\n';
        for (int x = 0; x < g.X_Nodes; ++x)
            for (int y = 0; y < g.Y_Nodes; ++y) gv << G17(g.Node(x, y)) << '\n';
    }
    // X, Y, Z rows from row 2 on; a row whose X is NaN is left without X.
    void Fill(const std::vector<TXYZ>& Points)
    {
        // Six columns, 0 to 5, leave column 5 free for the values, and two rows are added for the
        // fixed ones. Clearing first keeps results of an earlier case out of the next.
        sheet.Clear(6, static_cast<int>(Points.size()) + 2);
        sheet.Unitz.XY_Units = XY_UTM_Meters;
        sheet.Unitz.Z_Units = Linear_Meters;
        sheet.Define_Column(2, "X", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Set_Row(r, true);
            // NaN is unequal to itself, so the comparison is false just for a missing X and the
            // cell stays empty.
            if (Points[i].X == Points[i].X) sheet.Add(2, r, G17(Points[i].X));
            sheet.Add(3, r, G17(Points[i].Y));
            sheet.Add(4, r, G17(Points[i].Z));
        }
    }
    // Writes the points separated by blanks. The same file serves as the command's text source and
    // as numpy's list of points; the stream closes on return, so the file is complete before
    // either reads it.
    std::string Points_File(const std::vector<TXYZ>& Points, const std::string& Name)
    {
        const std::string f = tmp.file(Name);
        std::ofstream out(f);
        for (const TXYZ& p : Points) out << G17(p.X) << ' ' << G17(p.Y) << ' ' << G17(p.Z) << '\n';
        return f;
    }
    // Turns on the ledger's file output for all three commands and returns the path. An earlier
    // file is removed first, so a file found after a run was written by that run, and a missing
    // one shows that no ledger was saved.
    std::string Ledger_Csv()
    {
        const std::string csv = tmp.file("values.csv");
        std::filesystem::remove(csv);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        for (int c : {990, 992, 993}) Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_CSV_FILE", csv);
        return csv;
    }
    // Python's csv reads the ledger; numpy's nearest voxel (rint: halves to even) of each point
    // is compared with its row. Prints "ok" or the differences.
    std::string Check_Against_Numpy(const std::string& Csv, const std::string& Points, bool Grid)
    {
        const std::string dims = Grid ? "mins, sp, n = [0, 0], [10, 5], [7, 4]\n"
                                      : "mins, sp, n = [100, 200, -10], [10, 20, 5], [6, 5, 4]\n";
        const std::string names = Grid ? "['Grid X', 'Grid Y', 'Value']" : "['Borehole', 'X', 'Y', 'Z', 'Value']";
        std::string out;
        // The last rows, one per point, are taken as data, so extra rows under the headings do no
        // harm. Coordinates are counted back from the value: with five solid columns X is at 5 - 1
        // - 3 = 1, with three grid columns at 0. An outside point needs an empty cell, a null node
        // the text NULL. Six decimals round by at most 5e-7, hence the limit of 6e-7, scaled up
        // for larger values.
        Run_Python(tmp.file("check.py"),
                   "import csv\nimport numpy as np\n" + dims +
                       "v = np.loadtxt('" + tmp.file(Grid ? "grid.txt" : "solid.txt") + "').reshape(n)\n"
                       "pts = np.loadtxt('" + Points + "', ndmin=2)[:, :len(n)]\n"
                       "rows = list(csv.reader(open('" + Csv + "', newline='', encoding='utf-8')))\n"
                       "head = [h.strip() for h in rows[0]]\n"
                       "bad = [] if head == " + names + " else ['titles ' + repr(head)]\n"
                       "data = rows[len(rows) - len(pts):]\n"
                       "num = lambda t: float(t.strip().replace(',', ''))\n"
                       "for k, (p, r) in enumerate(zip(pts, data)):\n"
                       "    at = [np.rint((p[a] - mins[a]) / sp[a]) for a in range(len(n))]\n"
                       "    cell = r[-1].strip()\n"
                       "    for a in range(len(n)):\n"
                       "        if abs(num(r[len(r) - 1 - len(n) + a]) - p[a]) > 1e-6: bad.append('coordinate %d of %d' % (a, k))\n"
                       "    if not all(0 <= at[a] <= n[a] - 1 for a in range(len(n))):\n"
                       "        if cell != '': bad.append('%d outside: %r' % (k, cell))\n"
                       "        continue\n"
                       "    g = v[tuple(int(i) for i in at)]\n"
                       "    if g < -9.99999e26:\n"
                       "        if cell != 'NULL': bad.append('%d null: %r' % (k, cell))\n"
                       "    elif cell in ('', 'NULL') or abs(num(cell) - g) > 6e-7 * max(1, abs(g)):\n"
                       "        bad.append('%d: %r, numpy %r' % (k, cell, g))\n"
                       "if len(rows) - 1 < len(pts): bad.append('%d rows for %d points' % (len(rows), len(pts)))\n"
                       "print('ok' if not bad else bad)\n",
                   out);
        // The script's success is not tested here: a script that stops early never prints "ok", so
        // the caller's comparison fails and shows the output.
        return out;
    }

    TSuperGrid sheet{Datasheet_Personality};
    std::string solid_file, grid_file;
};

// Random points in and around the solid, and points halfway between voxels on every axis.
std::vector<TXYZ> Solid_Points()
{
    // The first two points have indices 1.5 and 2.5 on every axis, and both round to 2. Then come
    // the first and last voxel, and X = 95.1, whose index -0.49 still rounds to 0.
    std::vector<TXYZ> p = {{115, 230, -2.5}, {125, 250, 2.5}, {100, 200, -10}, {150, 280, 5}, {95.1, 240, 0}};
    std::mt19937 gen(993);
    // X and Z reach more than half a spacing beyond the solid, so some points fall outside: X
    // below 95 or above 155, Z below -12.5 or above 7.5. Y stops at exactly half a spacing, where
    // the index still rounds to 0 or 4.
    std::uniform_real_distribution<double> x(90, 160), y(190, 290), z(-14, 9);
    for (int i = 0; i < 300; ++i) p.push_back({x(gen), y(gen), z(gen)});
    return p;
}

// Counterpart of Solid_Points for the grid. (15, 7.5) has indices 1.5 and 1.5 and goes to node (2,
// 2); (25, 2.5) has 2.5 and 0.5 and goes to (2, 0). (64.9, 17.4) is still node (6, 3), while X =
// -5.1 gives -0.51, rounds to -1 and is outside.
std::vector<TXYZ> Grid_Points()
{
    std::vector<TXYZ> p = {{15, 7.5, 0}, {25, 2.5, 0}, {0, 0, 0}, {60, 15, 0}, {64.9, 17.4, 0}, {-5.1, 3, 0}};
    std::mt19937 gen(992);
    std::uniform_real_distribution<double> x(-8, 72), y(-4, 20);
    for (int i = 0; i < 300; ++i) p.push_back({x(gen), y(gen), 0});
    return p;
}

}  // namespace

// The ledger's values are numpy's nearest voxel or node, from the datasheet and from a text file
// (whose points go to the ledger even with OUTPUT on).
TEST_F(Extract_Values_Points, LedgerValuesAreTheNearestVoxelOrNodeThatNumpyFinds)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    struct TCase {
        const char* what;
        int command, source;
        bool output;
    };
    const TCase cases[] = {
        {"solid, datasheet points", 993, 0, false},
        {"solid, text-file points with OUTPUT on", 993, 1, true},
        {"grid, datasheet points", 992, 0, false},
        {"grid, text-file points with OUTPUT on", 992, 1, true},
    };
    for (const TCase& c : cases) {
        const bool grid = c.command == 992;
        const std::vector<TXYZ> points = grid ? Grid_Points() : Solid_Points();
        const std::string file = Points_File(points, "points.txt"), csv = Ledger_Csv();
        Write_Opt_Int(nullptr, S, "DATA_SOURCE", c.source);
        Write_Opt_Bool(nullptr, S, "OUTPUT", c.output);
        Write_Opt_Int(nullptr, S, "V_COLUMN", 5);
        Write_Opt_String(nullptr, S, "ASCII_FILE", file);
        // The sheet is filled for the text-file cases too, so that values wrongly sent to the
        // datasheet would show in column 5.
        Fill(points);
        // Set to true beforehand, so the false expected after the run can only come from the run
        // itself.
        dmCommand->Set_Close_Upon_Completion(c.command, true);
        ASSERT_TRUE(Run(c.command, &sheet)) << c.what << ": " << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Check_Against_Numpy(csv, file, grid), "ok\n") << c.what;
        EXPECT_TRUE(sheet.Cells(5, 2).empty()) << c.what << ": the datasheet is not written";
        EXPECT_FALSE(Command_Close_Upon_Completion(c.command)) << c.what << ": the launcher stays with its ledger";
    }
}

// With OUTPUT on each value lands on its own point's row, past a disabled row and a row without
// X; the ledger is released, so no ledger file appears, and the launcher is told to close.
TEST_F(Extract_Values_Points, OutputIntoTheDatasheetKeepsEachValueOnItsOwnRow)
{
    // Expected values come from freshly built models, equal to the saved ones because the seeds
    // are fixed.
    TSolid s = Test_Solid();
    TVN_Grid g;
    Fill_Test_Grid(g);
    const double nan = std::nan("");
    struct TCase {
        int command;
        // Rows 2 .. 6: a node, a disabled row, a row without X, a second node, a point outside.
        std::vector<TXYZ> points;
        std::vector<std::string> want;
    };
    // Solid point (121, 219, 4) has indices 2.1, 0.95 and 2.8, so voxel (2, 1, 3); grid point (21,
    // 14) has 2.1 and 2.8, so node (2, 3). These are numbers 48 and 12 in filling order, neither
    // of them null, so a number is expected.
    const TCase cases[] = {
        {993,
         {{101, 201, -9}, {110, 220, -5}, {nan, 240, 0}, {121, 219, 4}, {500, 200, 0}},
         {Float_To_Text(s.Node(0, 0, 0), 6), "", "", Float_To_Text(s.Node(2, 1, 3), 6), ""}},
        {992,
         {{1, 1, 0}, {10, 5, 0}, {nan, 5, 0}, {21, 14, 0}, {500, 0, 0}},
         {Float_To_Text(g.Node(0, 0), 6), "", "", Float_To_Text(g.Node(2, 3), 6), ""}},
    };
    for (const TCase& c : cases) {
        const std::string csv = Ledger_Csv();
        Write_Opt_Int(nullptr, S, "DATA_SOURCE", 0);
        Write_Opt_Bool(nullptr, S, "OUTPUT", true);
        Write_Opt_Int(nullptr, S, "V_COLUMN", 5);
        Fill(c.points);
        // Fill enables every row, so the row is disabled after it. The text in its value cell
        // tells a row that was passed over from one that was written as blank.
        sheet.Set_Row(3, false);
        sheet.Add(5, 3, "kept");
        ASSERT_TRUE(Run(c.command, &sheet)) << c.command << ": " << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(sheet.Column_Name(5), "Value") << c.command;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(sheet.Cells(5, 2 + i), i == 1 ? "kept" : c.want[static_cast<std::size_t>(i)])
                << c.command << " row " << 2 + i;
        EXPECT_FALSE(std::filesystem::exists(csv)) << c.command;
        EXPECT_TRUE(Command_Close_Upon_Completion(c.command)) << c.command << ": the launcher closes";
    }
}

// The refusals: the message and no ledger file.
TEST_F(Extract_Values_Points, RefusalsNameTheFaultAndWriteNoLedger)
{
    // Each case spoils one option: key is overwritten with value, which is a column number for
    // V_COLUMN and otherwise a file name in the temporary folder. An empty line means that no
    // message is checked.
    struct TCase {
        const char* what;
        int command, source;
        const char* key;
        const char* value;
        const char* line;
    };
    const TCase cases[] = {
        {"a missing solid", 993, 0, "INPUT_SOLID", "missing.VnMod",
         "Warning: Unable to load value-extraction input solid: "},
        {"a missing text file", 993, 1, "ASCII_FILE", "missing.txt", "Error reading solid extraction ASCII input: "},
        {"a missing grid", 992, 0, "INPUT_GRID", "missing.VnGrd", ""},
        {"the value column on the Use cells", 993, 0, "V_COLUMN", "1",
         "Error: The value column for extracted values must be a datasheet column from 2"},
        {"the value column on the row numbers", 992, 0, "V_COLUMN", "0",
         "Error: The value column for extracted values must be a datasheet column from 2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string csv = Ledger_Csv();
        log.Lines.clear();
        // The good settings are restored before each case, so that a refusal comes from this
        // case's option and not from one spoiled earlier. The bad value has to be written after
        // them.
        Write_Opt_String(nullptr, S, "INPUT_SOLID", solid_file);
        Write_Opt_String(nullptr, S, "INPUT_GRID", grid_file);
        Write_Opt_Int(nullptr, S, "V_COLUMN", 5);
        // OUTPUT is on just for the cases about the value column, since that column is used when
        // values go into the datasheet.
        Write_Opt_Bool(nullptr, S, "OUTPUT", std::string(c.key) == "V_COLUMN");
        Write_Opt_Int(nullptr, S, "DATA_SOURCE", c.source);
        const std::string v = std::string(c.key) == "V_COLUMN" ? c.value : tmp.file(c.value);
        Write_Opt_String(nullptr, S, c.key, v);
        Fill({{101, 201, -9}});
        EXPECT_FALSE(Run(c.command, &sheet));
        if (*c.line) EXPECT_TRUE(log.Has(c.line)) << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(std::filesystem::exists(csv));
        EXPECT_TRUE(sheet.Cells(5, 2).empty());
        EXPECT_EQ(sheet.Cells(1, 2), "1") << "the Use cell is untouched";
    }
    // No points at all.
    TSolidValueExtractor solid(nullptr);
    // The extractors are called directly, without a ledger and before any points are loaded. The
    // last case above changed V_COLUMN only, so both model options still name files that load, and
    // the missing points are what fails.
    log.Lines.clear();
    EXPECT_FALSE(solid.ExtractValues());
    EXPECT_TRUE(log.Has("Error: No extraction points were found for solid \"" + solid_file + "\"."));
    EXPECT_FALSE(solid.Solid) << "the model is freed on failure";
    TGridValueExtractor grid(nullptr);
    EXPECT_FALSE(grid.ExtractValues());
    EXPECT_TRUE(log.Has("Error: No grid extraction points were found for grid \"" + grid_file + "\"."));
}

// Halves go to the even index; far points give no index rather than an overflowing one.
TEST(Extract_Values_Index, NearestNodeTiesToEvenAndRefusesOutsidePoints)
{
    // A coordinate, the first node, the spacing and the node count, with the index wanted; -1
    // means no node.
    struct TCase {
        double c, min, spacing;
        int nodes, want;
    };
    // 25 / 10 = 2.5 goes down to 2 and 35 / 10 = 3.5 up to 4. At the edges -5 gives -0.5 and node
    // 0, 45 gives 4.5 and node 4, but 46 rounds to 5, past the last node. 1e300 does not fit an
    // int, so the range has to be tested before the conversion. An axis without nodes gives -1
    // even for a coordinate near its start.
    const TCase cases[] = {
        {15, 0, 10, 5, 2},  {25, 0, 10, 5, 2},   {35, 0, 10, 5, 4},  {-4.9, 0, 10, 5, 0}, {-5, 0, 10, 5, 0},
        {-5.1, 0, 10, 5, -1}, {44.9, 0, 10, 5, 4}, {45, 0, 10, 5, 4}, {46, 0, 10, 5, -1},  {1e300, 0, 10, 5, -1},
        {-1e300, 0, 10, 5, -1}, {7, 7, 0, 1, 0},   {8, 7, 0, 1, -1},  {3, 0, 1, 0, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Nearest_Node_Index(c.c, c.min, c.spacing, c.nodes), c.want) << c.c << " on " << c.min << " + n " << c.spacing;
}

namespace {

// Two vertical boreholes in the solid of the point tests: B-1 at (110, 240) from elevation 5 with
// total depth 7 (sampled at 0, 2, 4, 6), B-2 at (140, 260) from 5 with total depth 6 (its total
// depth is a multiple of the interval, so it is sampled too).
class Extract_Values_Boreholes : public Db_Executor_Env {
protected:
    // Each test calls this first. The sample interval of 2 and the two total depths fix the rows
    // expected below: four per borehole, from depth 0 to 6.
    void Add_Holes()
    {
        AddBorehole("B-1", 110, 240, 5, 7);
        AddBorehole("B-2", 140, 260, 5, 6);
        Open_Executor(Surface_Commands::Register_Commands);
        solid_file = tmp.dir() + "model.VnMod";
        TSolid s = Test_Solid();
        ASSERT_TRUE(s.Save_Model(solid_file));
        Write_Opt_String(nullptr, S, "INPUT_SOLID", solid_file);
        Write_Opt_Double(nullptr, S, "SAMPLE_INTERVAL", 2);
        Write_Opt_Int(nullptr, S, "DECIMALS", 6);
        // OUTPUT on: borehole points still go to the ledger.
        Write_Opt_Bool(nullptr, S, "OUTPUT", true);
    }
    std::string solid_file;
};

}  // namespace

TEST_F(Extract_Values_Boreholes, PathsAreSampledEveryIntervalIntoTheLedger)
{
    Add_Holes();
    TSolid s = Test_Solid();
    // Expected value at a place, through the solid's own coordinate-to-index functions. Elevation
    // 3 gives (3 + 10) / 5 = 2.6 and so layer 3, the same voxel as elevation 5.
    const auto value = [&](double x, double y, double z) {
        return Float_To_Text(s.Node(s.X_Loc(x), s.Y_Loc(y), s.Z_Loc(z)), 6);
    };
    // Elevation 5 - d: indices 3, 2.6 -> 3, 2.2 -> 2, 1.8 -> 2 (and 1.4 -> 1 at depth 8).
    const std::vector<std::vector<std::string>> want = {
        {"B-1", "0.0", "110.0", "240.0", "5.0", value(110, 240, 5)},
        {"B-1", "2.0", "110.0", "240.0", "3.0", value(110, 240, 3)},
        {"B-1", "4.0", "110.0", "240.0", "1.0", value(110, 240, 1)},
        {"B-1", "6.0", "110.0", "240.0", "-1.0", value(110, 240, -1)},
        {"B-2", "0.0", "140.0", "260.0", "5.0", value(140, 260, 5)},
        {"B-2", "2.0", "140.0", "260.0", "3.0", value(140, 260, 3)},
        {"B-2", "4.0", "140.0", "260.0", "1.0", value(140, 260, 1)},
        {"B-2", "6.0", "140.0", "260.0", "-1.0", value(140, 260, -1)},
    };
    // The list mode: an empty name is passed over, an unknown one reported.
    TSuperGrid names(Datasheet_Personality);
    // Names stand in column 2 from row 2 on, the column number later passed to LoadFromBHList.
    names.Clear(3, 6);
    const std::vector<std::pair<int, std::string>> rows = {{2, "B-1"}, {3, ""}, {4, "Nowhere"}, {5, "B-2"}};
    for (const auto& [row, name] : rows) names.Add(2, row, name);
    TSuperGrid ledger(Generic_Personality);
    TSolidValueExtractor list(&ledger);
    list.Supergrid = &names;
    // One unknown name does not fail the list as long as another borehole is found;
    // BoreholeRefusals covers the list in which none is known.
    ASSERT_TRUE(list.LoadFromBHList(2)) << Logged();
    EXPECT_NE(Logged().find("Unable to locate borehole Nowhere in project."), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("Processing B-2..."), std::string::npos);
    // The model is released after a successful run as well.
    EXPECT_FALSE(list.Solid);
    const std::vector<std::string> titles = {"Borehole", "Depth", "X", "Y", "Z", "Value"};
    for (std::size_t c = 0; c < titles.size(); ++c) EXPECT_EQ(ledger.Column_Name(2 + static_cast<int>(c)), titles[c]);
    for (std::size_t r = 0; r < want.size(); ++r)
        for (std::size_t c = 0; c < titles.size(); ++c)
            EXPECT_EQ(ledger.Cells(2 + static_cast<int>(c), 2 + static_cast<int>(r)), want[r][c])
                << "row " << r << " " << titles[c];
    // Eight samples from row 2 leave row 10 as the next free one, which shows that the empty and
    // the unknown name took up no rows.
    EXPECT_EQ(list.NextRow, 2 + static_cast<int>(want.size()));

    // One borehole through the executor: the ledger file as Python's csv reads it.
    Write_Opt_Bool(nullptr, S, "SINGLE_BH", true);
    // The borehole comes from the options here; the sheet passed to Run holds no names.
    Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", "B-2");
    const std::string csv = tmp.dir() + "bh.csv";
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, Command_Name_Of(990, true), "OUTPUT_CSV_FILE", csv);
    TSuperGrid sheet(Datasheet_Personality);
    ASSERT_TRUE(Run(990, &sheet)) << Logged();
    // Placed after the direct checks, so they have already run where Python is not available.
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.dir() + "read.py",
                           "import csv\nrows = list(csv.reader(open('" + csv + "', newline='', encoding='utf-8')))\n"
                           "for r in rows:\n"
                           "    if r and r[0].strip() == 'B-2': print('|'.join(c.strip() for c in r))\n",
                           out))
        << out;
    std::string expected;
    // The rows of B-2 start at index 4 of want. Joining them with bars gives the same form as the
    // script prints, which strips the padding and drops headings and units by looking for the name
    // in the first field.
    for (std::size_t r = 4; r < want.size(); ++r) {
        std::string line;
        for (const std::string& c : want[r]) line += (line.empty() ? "" : "|") + c;
        expected += line + "\n";
    }
    EXPECT_EQ(out, expected);
}

TEST_F(Extract_Values_Boreholes, BoreholeRefusals)
{
    Add_Holes();
    // The interval cases use a known borehole and the name cases a valid interval, so each run has
    // a single reason to fail.
    struct TCase {
        const char* what;
        bool single;
        const char* name;
        double interval;
        const char* line;
    };
    const TCase cases[] = {
        {"interval 0", true, "B-1", 0, "Error: Value-extraction sample interval must be greater than zero."},
        {"negative interval", true, "B-1", -1, "Error: Value-extraction sample interval must be greater than zero."},
        {"unknown single borehole", true, "Nowhere", 2, "Unable to locate borehole Nowhere in project."},
        {"no borehole of the list is known", false, "", 2, "Unable to locate borehole Nowhere in project."},
    };
    // One path serves all cases and nothing removes it in between, so a ledger written by any of
    // them would fail the checks from there on.
    const std::string csv = tmp.dir() + "refused.csv";
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, Command_Name_Of(990, true), "OUTPUT_CSV_FILE", csv);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Lines.clear();
        Write_Opt_Bool(nullptr, S, "SINGLE_BH", c.single);
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", c.name);
        Write_Opt_Double(nullptr, S, "SAMPLE_INTERVAL", c.interval);
        // Column of the name list, which matters when SINGLE_BH is off; its only entry is the
        // unknown name added below.
        Write_Opt_Int(nullptr, S, "BH_COL", 2);
        TSuperGrid sheet(Datasheet_Personality);
        sheet.Clear(3, 3);
        sheet.Add(2, 2, "Nowhere");
        EXPECT_FALSE(Run(990, &sheet));
        EXPECT_NE(Logged().find(c.line), std::string::npos) << Logged();
        EXPECT_FALSE(std::filesystem::exists(csv));
    }
}
