// Grids from datasheet lists and the borehole database through the executor: the anomaly map
// of weighted grids (with a null node), drawn and filtered; polygons to grid with overlapping
// polygons, a short or missing polygon file, DEFAULT and a text-file source; the statistics
// ledger of listed grids with a missing one (read back by Python's csv module); the optional
// field map found by its short description; the track statistic maps.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Grid_Sources.h"

#include "database/DictData.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/ProjectData.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Written into test grids as the null node; Standardized returns the same value for null inputs.
constexpr double N = -1e27;

// The limit lies slightly above -1e27, so a null still counts as one if its value shifts a little
// on the way through a file; N itself passes the test.
bool Null(double v) { return v < -9.99999e26; }

// A sheet whose column 2 holds Files (bare names lie in the project folder) and column 3 the
// numbers, one enabled row each.
void Fill_Sheet(TSuperGrid& Sheet, const std::vector<std::string>& Files, const std::vector<double>& Numbers = {})
{
    // An empty Files leaves just the fixed rows, which is how the anomaly test builds a sheet that
    // lists no grid.
    Sheet.Clear(3, static_cast<int>(Files.size()) + Sheet.FixedRows());
    Sheet.Define_Column(2, "File", taLeftJustify);
    Sheet.Define_Column(3, "Number", taRightJustify);
    for (std::size_t i = 0; i < Files.size(); ++i) {
        const int r = Sheet.FixedRows() + static_cast<int>(i);
        Sheet.Add(2, r, Files[i]);
        // Numbers may be shorter than Files, in which case the remaining cells of column 3 stay
        // blank. The text has six decimals, so -0.5 is written as "-0.500000".
        if (i < Numbers.size()) Sheet.Add(3, r, std::to_string(Numbers[i]));
    }
}

// Fixture for the commands that read a list of files from a sheet. Tests write small grids with
// Grid_File, list them with Fill_Sheet, run a command by number and read the output back with
// Nodes.
class Grid_Sources : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        // Nodes at 0, 10 ... 40 both ways.
        Project->X.Min = 0, Project->X.Max = 40, Project->X.Spacing = 10, Project->X.Nodes = 5;
        Project->Y.Min = 0, Project->Y.Max = 40, Project->Y.Spacing = 10, Project->Y.Nodes = 5;
    }
    // A 3 x 2 grid, nodes column by column.
    std::string Grid_File(const std::string& Name, const std::vector<double>& Nodes)
    {
        TVN_Grid g;
        // Six nodes, three in X and two in Y; Nodes must hold at least six values because the loop
        // below indexes it without a check.
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 2);
        // The range starts inverted, minimum above maximum, the usual start for a running range
        // that the first stored value replaces.
        g.Z_Min = 1e27, g.Z_Max = -1e27;
        // k / 2 is the X index and k % 2 the Y index, so k = 4 is node (2, 0) and k = 5 is node
        // (2, 1).
        for (int k = 0; k < 6; ++k) g.Save_Node(k / 2, k % 2, Nodes[static_cast<std::size_t>(k)]);
        const std::string file = project_folder + Name;
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // Returns the values with X as the outer loop, the order Grid_File writes them in, so index k
    // means the same node on both sides. A file that can't be loaded gives an empty vector, which
    // callers must catch by checking the size before indexing.
    std::vector<double> Nodes(const std::string& File)
    {
        std::unique_ptr<TVN_Grid> g;
        std::vector<double> v;
        if (!Load_Grid_File(File, g)) return v;
        for (int i = 0; i < g->X_Nodes; ++i)
            for (int j = 0; j < g->Y_Nodes; ++j) v.push_back(g->Node(i, j));
        return v;
    }
};

// |v - mean| / sample standard deviation over the valid nodes; nulls stay null.
std::vector<double> Standardized(const std::vector<double>& v)
{
    double sum = 0, ss = 0;
    int n = 0;
    // Nulls are left out of both the sum and the count, so the mean is that of the valid nodes.
    for (double x : v)
        if (!Null(x)) sum += x, ++n;
    const double mean = sum / n;
    for (double x : v)
        if (!Null(x)) ss += (x - mean) * (x - mean);
    // Dividing by n - 1 needs at least two valid nodes, and they must not all be equal or the
    // deviation is zero. For {1, 2, 3, 4, N, 15} the mean is 5, ss is 130, and sd is sqrt(130 / 4)
    // = 5.70, so the last node becomes 10 / 5.70 = 1.75.
    const double sd = std::sqrt(ss / (n - 1));
    std::vector<double> z;
    for (double x : v) z.push_back(Null(x) ? N : std::fabs(x - mean) / sd);
    return z;
}

// Recomputes the expected map independently: each grid is standardized, multiplied by its weight
// and summed, then the sum is standardized again and values below 1 become 0. The two refusals at
// the end cover an empty list and a list with a missing file.
TEST_F(Grid_Sources, AnomalyMapIsTheThresholdedStandardOfTheWeightedSum)
{
    const std::vector<double> a = {1, 2, 3, 4, N, 15}, b = {6, 1, 1, 2, 9, 3};
    struct TCase {
        const char* what;
        std::vector<std::vector<double>> grids;
        std::vector<double> weights;
    };
    // Grid a carries the null. It comes first in the second case and last in the third, so a null
    // must survive a later valid value and also wipe out an earlier valid sum.
    const TCase cases[] = {
        {"one grid", {a}, {2}},
        {"two grids", {a, b}, {1, 3}},
        {"a negative weight", {b, a}, {-0.5, 1}},
    };
    const std::string output = project_folder + "anomaly.VnGrd";
    Write_Opt_String(nullptr, "ANOMALY_MAP", "GRID_NAME", output);
    Write_Opt_Int(nullptr, "ANOMALY_MAP", "GRID_COLUMN", 2);
    Write_Opt_Int(nullptr, "ANOMALY_MAP", "WEIGHT_COLUMN", 3);
    for (const TCase& c : cases) {
        std::vector<std::string> files;
        std::vector<double> sum(6, 0);
        for (std::size_t g = 0; g < c.grids.size(); ++g) {
            files.push_back("in" + std::to_string(g) + ".VnGrd");
            Grid_File(files.back(), c.grids[g]);
            const std::vector<double> z = Standardized(c.grids[g]);
            // A null in either operand makes the node null, and it stays null for the grids that
            // follow.
            for (std::size_t k = 0; k < 6; ++k) sum[k] = Null(sum[k]) || Null(z[k]) ? N : sum[k] + c.weights[g] * z[k];
        }
        std::vector<double> want = Standardized(sum);
        // No MIN_VALUE is set in this test, yet the expected limit is 1. With grid a alone, the
        // distances from the mean are 4, 3, 2, 1 and 10; standardizing those again gives 0, 0.28,
        // 0.57, 0.85 and 1.70, so just the last node keeps its value.
        for (double& w : want)
            if (!Null(w) && w < 1.0) w = 0;
        TSuperGrid sheet(Datasheet_Personality);
        Fill_Sheet(sheet, files, c.weights);
        ASSERT_TRUE(Run(282, &sheet)) << c.what << ": " << ::testing::PrintToString(log.Lines);
        const std::vector<double> got = Nodes(output);
        // Stops here if the output could not be loaded, since the loop below indexes got by the
        // expected size.
        ASSERT_EQ(got.size(), want.size()) << c.what;
        for (std::size_t k = 0; k < want.size(); ++k)
            if (Null(want[k]))
                EXPECT_TRUE(Null(got[k])) << c.what << " node " << k;
            else
                EXPECT_NEAR(got[k], want[k], 1e-9) << c.what << " node " << k;
    }
    TSuperGrid empty(Datasheet_Personality);
    Fill_Sheet(empty, {});
    EXPECT_FALSE(Run(282, &empty)) << "no grid listed";
    TSuperGrid missing(Datasheet_Personality);
    // in0.VnGrd is still on disk from the cases above, so the refusal comes from the second entry.
    Fill_Sheet(missing, {"in0.VnGrd", "gone.VnGrd"}, {1, 1});
    EXPECT_FALSE(Run(282, &missing)) << "a listed grid that is missing";
}

// With CREATE_2D the result is drawn into the run's map; with FILTER
// the areas smaller than MIN_AREA go to 0 as well.
TEST_F(Grid_Sources, AnomalyMapIsDrawnAndCanDropSmallAreas)
{
    // Here the distances from the mean are 4, 3, 2, 1, 0 and 10. Standardized again, node 5
    // reaches 1.87 while node 4 comes closest to the limit at 0.94, so changing these values can
    // easily alter which nodes survive.
    Grid_File("in.VnGrd", {1, 2, 3, 4, 5, 15});
    const std::string output = project_folder + "anomaly.VnGrd";
    Write_Opt_String(nullptr, "ANOMALY_MAP", "GRID_NAME", output);
    Write_Opt_Int(nullptr, "ANOMALY_MAP", "GRID_COLUMN", 2);
    Write_Opt_Int(nullptr, "ANOMALY_MAP", "WEIGHT_COLUMN", 3);
    Write_Opt_Bool(nullptr, "ANOMALY_MAP", "CREATE_2D", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
    TSuperGrid sheet(Datasheet_Personality);
    Fill_Sheet(sheet, {"in.VnGrd"}, {1});
    Zb2D_Object map(zbMap);
    // The compiler is run directly instead of through Run so that the test can hand it its own map
    // and count what was drawn. The map is declared first and therefore outlives the compiler that
    // points to it.
    TGU_AnomalyMap anomaly(&sheet);
    anomaly.Zb2D = &map;
    ASSERT_TRUE(anomaly.ProcessMe()) << ::testing::PrintToString(log.Lines);
    int items = 0;
    for (const auto& [layer, count] : Items_By_Layer(map)) items += count;
    EXPECT_GT(items, 0) << "the contours of the result are drawn";

    // Only node 5 (15) stands out; an area of one node (100) is smaller than 150.
    Write_Opt_Bool(nullptr, "ANOMALY_MAP", "CREATE_2D", false);
    Write_Opt_Bool(nullptr, "ANOMALY_MAP", "FILTER", true);
    Write_Opt_Double(nullptr, "ANOMALY_MAP", "MIN_VALUE", 1);
    // The same single-node anomaly is run with a limit below and above its area of 100: it is kept
    // at 50 and set to 0 at 150.
    for (const auto& [area, kept] : {std::pair{50.0, true}, std::pair{150.0, false}}) {
        Write_Opt_Double(nullptr, "ANOMALY_MAP", "MIN_AREA", area);
        ASSERT_TRUE(Run(282, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<double> got = Nodes(output);
        ASSERT_EQ(got.size(), 6u);
        EXPECT_EQ(got[5] > 1, kept) << "MIN_AREA " << area << ": " << got[5];
        for (int k = 0; k < 5; ++k) EXPECT_EQ(got[static_cast<std::size_t>(k)], 0) << k;
    }
}

// Checks three rules on the 5 x 5 project grid: where polygons overlap the later row wins, nodes
// outside every polygon take DEFAULT, and unusable rows don't stop the run. It then repeats the
// run from a text file and finally with a column that file lacks.
TEST_F(Grid_Sources, PolygonsToGridLaterRowWinsAndDefaultElsewhere)
{
    // Saves the vertices as a datasheet in the project folder and returns the bare name, which is
    // what the list sheet and the text file refer to.
    const auto polygon = [&](const std::string& name, const std::vector<std::pair<double, double>>& xy) {
        TSuperGrid s(Datasheet_Personality);
        s.Clear(3, static_cast<int>(xy.size()) + s.FixedRows());
        s.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        s.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        for (std::size_t i = 0; i < xy.size(); ++i) {
            s.Add(2, s.FixedRows() + static_cast<int>(i), std::to_string(xy[i].first));
            s.Add(3, s.FixedRows() + static_cast<int>(i), std::to_string(xy[i].second));
        }
        EXPECT_TRUE(s.XML_Save(project_folder + name, false));
        return name;
    };
    // Vertices sit at odd multiples of 5 while nodes sit at multiples of 10, so no node falls on
    // an edge. The first square covers nodes 1 and 2 in each direction, the second nodes 2 and 3,
    // and they share just node (2, 2).
    const std::string first = polygon("first.VnDat", {{5, 5}, {25, 5}, {25, 25}, {5, 25}});
    const std::string second = polygon("second.VnDat", {{15, 15}, {35, 15}, {35, 35}, {15, 35}});
    const std::string line = polygon("line.VnDat", {{0, 0}, {40, 40}});
    // Rows of a missing file and of a two-point line are skipped with the warning.
    const std::string output = project_folder + "polygons.VnGrd";
    Write_Opt_String(nullptr, "POLYGRID", "OUTPUT_GRID", output);
    Write_Opt_Int(nullptr, "POLYGRID", "FILE_COLUMN", 2);
    Write_Opt_Int(nullptr, "POLYGRID", "ATTRIBUTE_COLUMN", 3);
    Write_Opt_Double(nullptr, "POLYGRID", "DEFAULT", 7);
    TSuperGrid sheet(Datasheet_Personality);
    // The attributes 5 and 9 belong to the two unusable rows, so either value in the output would
    // show that such a row had been gridded.
    Fill_Sheet(sheet, {first, "gone.VnDat", second, line}, {1, 5, 2, 9});
    ASSERT_TRUE(Run(523, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: Polygons-to-grid clipping file contains fewer than three points: " + project_folder +
                        "line.VnDat"))
        << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("fewer than three points: " + project_folder + "gone.VnDat"));
    std::unique_ptr<TVN_Grid> g;
    ASSERT_TRUE(Load_Grid_File(output, g));
    struct TNode {
        int i, j;
        double want;
        const char* why;
    };
    const TNode nodes[] = {
        {1, 1, 1, "first polygon only"}, {2, 2, 2, "both: the later row"}, {3, 3, 2, "second polygon only"},
        {0, 0, 7, "no polygon"},         {4, 4, 7, "no polygon"},          {1, 3, 7, "no polygon"},
        {2, 1, 1, "first polygon only"},
    };
    for (const TNode& n : nodes) EXPECT_EQ(g->Node(n.i, n.j), n.want) << n.why << " (" << n.i << ", " << n.j << ")";
    // The legend range spans the values written, 1, 2 and the default 7; the 5 and 9 of the
    // skipped rows don't widen it.
    EXPECT_EQ(Read_Opt_Float("LEGEND", "VMIN", 0), 1);
    EXPECT_EQ(Read_Opt_Float("LEGEND", "VMAX", 0), 7);

    // From a text file: files in column 1, attributes in ASCII_Y_COLUMN + 1 ... here column 2.
    const std::string source = project_folder + "polygons.txt";
    Write_Bytes(source, first + " 4\n" + second + " 6\n");
    // The sheet is still passed to Run, but its attributes are 1 and 2, so finding 4 and 6 proves
    // that the text file was read. OUTPUT_GRID and DEFAULT carry over from the first run.
    Write_Opt_Int(nullptr, "POLYGRID", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "POLYGRID", "ASCII_FILE", source);
    Write_Opt_Int(nullptr, "POLYGRID", "ASCII_X_COLUMN", 1);
    Write_Opt_Int(nullptr, "POLYGRID", "ASCII_Y_COLUMN", 2);
    ASSERT_TRUE(Run(523, &sheet)) << ::testing::PrintToString(log.Lines);
    ASSERT_TRUE(Load_Grid_File(output, g));
    EXPECT_EQ(g->Node(1, 1), 4);
    EXPECT_EQ(g->Node(2, 2), 6);
    EXPECT_EQ(g->Node(0, 0), 7);
    // Cleared so that the warning checked below must come from the next run.
    log.Lines.clear();
    Write_Opt_Int(nullptr, "POLYGRID", "ASCII_Y_COLUMN", 3);
    EXPECT_FALSE(Run(523, &sheet));
    EXPECT_TRUE(log.Has("Warning: Choose an attribute column within the source file."))
        << ::testing::PrintToString(log.Lines);
}

// A missing grid must not shift the columns of the grids after it, nor make the command fail.
TEST_F(Grid_Sources, MultiGridStatsLeavesTheColumnOfAMissingGridEmpty)
{
    REQUIRE_PYTHON();
    Grid_File("a.VnGrd", {1, 2, 3, 4, 5, 6});
    Grid_File("c.VnGrd", {10, 20, 30, 40, 50, 60});
    TSuperGrid sheet(Datasheet_Personality);
    Fill_Sheet(sheet, {"a.VnGrd", "missing.VnGrd", "c.VnGrd"});
    Write_Opt_Int(nullptr, "MULTIGRID_STATS", "FILE_COLUMN", 2);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    const std::string csv = project_folder + "multi.csv";
    // The output name goes under MULTIGRIDSTATS, whereas the file column above goes under
    // MULTIGRID_STATS; these are two separate sections.
    Write_Opt_String(nullptr, "MULTIGRIDSTATS", "OUTPUT_CSV_FILE", csv);
    ASSERT_TRUE(Run(485, &sheet)) << ::testing::PrintToString(log.Lines);
    // Ledger column i + 3 (file column i + 1) holds list entry i; the missing grid's stays empty.
    std::string out;
    // The means are 21 / 6 = 3.5 and 210 / 6 = 35. The last assertion requires index 2, the
    // missing grid's column, to be blank in each row long enough to have it. Reading as utf-8-sig
    // drops a byte order mark if there is one.
    EXPECT_TRUE(Run_Python(tmp.file("multi.py"),
                           "import csv\nrows = list(csv.reader(open('" + csv +
                               "', newline='', encoding='utf-8-sig')))\n"
                               "assert rows[0] == ['Description', 'a', '', 'c'], rows[0]\n"
                               "mean = [r for r in rows if r[0].strip() == 'Mean']\n"
                               "assert mean[0][1:] == ['3.5', '', '35.0'], mean\n"
                               "assert all(len(r) < 3 or r[2] == '' for r in rows), rows\n",
                           out))
        << out;
}

// Fixture with four boreholes on the corners of a 100 x 100 square, total depths 10 to 40, and an
// open project dictionary. Its 11 x 11 grid has nodes 0 and 10 on the boreholes in each direction.
class Borehole_Grid_Sources : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Project_Dictionary(dict, tmp.dir(), dlog);
        // The global points at the fixture's own dictionary, so it is set after opening and must
        // be reset before that dictionary goes away.
        dmDict = &dict;
        AddBorehole("F-1", 0, 0, 100, 10);
        AddBorehole("F-2", 100, 0, 100, 20);
        AddBorehole("F-3", 0, 100, 100, 30);
        AddBorehole("F-4", 100, 100, 100, 40);
        // This type supplies the "Gamma" track that the statistic map test selects, and its id 1
        // is the one used for the intervals inserted there.
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, SortOrder, Page) VALUES (1, 'Gamma', 1, 1)");
        Open_Executor(Grid_Commands::Register_Commands);
        for (const char* entry : {"GRIDDING METHOD=8", "GRIDSIZE DIMENSIONING_METHOD=1", "GRIDSIZE NODE_DENSITY=11",
                                  "GRIDSIZE Y_NODE_DENSITY=11"}) {
            const std::string e = entry;
            // Splits "SECTION KEY=value" at the first space and the first equals sign. For
            // "GRIDDING METHOD=8" these are at 8 and 15, giving section GRIDDING, a key of 15 - 8
            // - 1 = 6 characters, METHOD, and value 8.
            const std::size_t space = e.find(' '), equals = e.find('=');
            Write_Opt_String(nullptr, e.substr(0, space), e.substr(space + 1, equals - space - 1),
                             e.substr(equals + 1));
        }
        output = tmp.file("field.VnGrd");
        Write_Opt_String(nullptr, "OPTIONAL_FIELD_MAP", "OUTPUT_GRID", output);
    }
    void TearDown() override
    {
        // The global is cleared before the dictionary closes so that nothing can reach a closed
        // dictionary through it.
        dmDict = nullptr;
        dict.CloseDictionary();
        Db_Executor_Env::TearDown();
    }
    TdmDict dict;
    std::shared_ptr<TRecordingLogger> dlog = std::make_shared<TRecordingLogger>();
    std::string output;
};

TEST_F(Borehole_Grid_Sources, OptionalFieldFoundByNameOrShortDescriptionInAnyCase)
{
    struct TCase {
        const char* name;
        bool sheet;
        const char* line;   // empty: a grid of the total depths results
    };
    // The first two cases find the same field, once by its description and once by its name with
    // other case and surrounding blanks. The rest are refusals, each with its own message.
    const TCase cases[] = {
        {"total depth", true, ""},
        {" TOTALDEPTH ", true, ""},
        {"Depth To Water", true, "Optional field map field \"Depth To Water\" was not found in the Location table."},
        {"", true, "Optional field map requires a field name."},
        {"TotalDepth", false, "Optional field map requires an open datasheet."},
    };
    // Parks the dictionary on an unrelated table and record, so that a lookup which moves the
    // position without restoring it is noticed at the end.
    dict.PositionTable("Lithology");
    dict.cdField.SetRecNo(2);
    const std::string field_before = dict.cdField.FieldByName("FieldName").AsString();
    for (const TCase& c : cases) {
        // Removing the previous output makes its existence after the run evidence about this case
        // alone.
        std::filesystem::remove(output);
        log.Lines.clear();
        Write_Opt_String(nullptr, "OPTIONAL_FIELD_MAP", "FIELD_NAME", c.name);
        TSuperGrid sheet(Datasheet_Personality);
        const bool ok = Run(94, c.sheet ? &sheet : nullptr);
        if (*c.line) {
            EXPECT_FALSE(ok) << c.name;
            EXPECT_TRUE(log.Has(c.line)) << c.name << ": " << Logged();
            EXPECT_FALSE(std::filesystem::exists(output)) << c.name;
            continue;
        }
        ASSERT_TRUE(ok) << c.name << ": " << Logged();
        std::unique_ptr<TVN_Grid> g;
        ASSERT_TRUE(Load_Grid_File(output, g)) << c.name;
        // Inverse distance keeps the values within the boreholes' total depths.
        EXPECT_GE(g->Z_Min, 10 - 1e-9) << c.name;
        EXPECT_LE(g->Z_Max, 40 + 1e-9) << c.name;
        // A spread above 10 rules out a flat grid, which would also pass the two bounds above.
        EXPECT_GT(g->Z_Max - g->Z_Min, 10) << c.name;
    }
    EXPECT_EQ(dict.cdField.FieldByName("FieldName").AsString(), field_before) << "the dictionary's position is kept";
}

}  // namespace

namespace {

// The closest-point grid puts each borehole's statistic on its corner node.
TEST_F(Borehole_Grid_Sources, StatMapGridsEachBoreholesStatisticOfTheTrack)
{
    // Lists of different lengths, with F-3 holding a single value that all four statistics must
    // return unchanged.
    const std::vector<std::vector<double>> values = {{1, 5, 3}, {2, 4}, {10}, {6, 8}};
    // Borehole b gets id b + 1, matching the order in which SetUp adds them. Intervals don't
    // touch: k = 0 spans depths 1 to 2, k = 1 spans 3 to 4.
    for (std::size_t b = 0; b < values.size(); ++b)
        for (std::size_t k = 0; k < values[b].size(); ++k)
            Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(b + 1) +
                ", 1, " + std::to_string(2 * k + 1) + ", " + std::to_string(2 * k + 2) + ", " +
                std::to_string(values[b][k]) + ")");
    const std::string output = tmp.file("stat.VnGrd");
    Write_Opt_String(nullptr, "STATMAP", "OUTPUT_GRID", output);
    Write_Opt_String(nullptr, "IData_0", "TRACK", "Gamma");
    struct TCase {
        int conversion;
        std::vector<double> want;   // F-1 .. F-4
    };
    // The expected values are the minimum, maximum, sum and mean for conversions 0 to 3. F-1 with
    // {1, 5, 3} gives 1, 5, 9 and 3.
    const TCase cases[] = {{0, {1, 2, 10, 6}}, {1, {5, 4, 10, 8}}, {2, {9, 6, 10, 14}}, {3, {3, 3, 10, 7}}};
    for (const TCase& c : cases) {
        std::filesystem::remove(output);
        Write_Opt_Int(nullptr, "IData_STATMAP", "CONVERSION_TYPE", c.conversion);
        TSuperGrid sheet(Datasheet_Personality);
        ASSERT_TRUE(Run(348, &sheet)) << c.conversion << ": " << Logged();
        std::unique_ptr<TVN_Grid> g;
        ASSERT_TRUE(Load_Grid_File(output, g)) << c.conversion;
        // Confirms the node count before index 10 is used for the far corners.
        ASSERT_EQ(g->X_Nodes, 11);
        // Same order as the boreholes in SetUp: (0, 0), (100, 0), (0, 100), (100, 100).
        const int corners[4][2] = {{0, 0}, {10, 0}, {0, 10}, {10, 10}};
        for (int b = 0; b < 4; ++b)
            EXPECT_NEAR(g->Node(corners[b][0], corners[b][1]), c.want[static_cast<std::size_t>(b)], 1e-9)
                << "conversion " << c.conversion << ", borehole F-" << b + 1;
    }
    // Deletes the last successful map, so the final check shows that an unknown track writes no
    // file.
    std::filesystem::remove(output);
    Write_Opt_String(nullptr, "IData_0", "TRACK", "Resistivity");
    TSuperGrid sheet(Datasheet_Personality);
    EXPECT_FALSE(Run(348, &sheet));
    EXPECT_TRUE(log.Has("Error: Unknown IData track \"Resistivity\".")) << Logged();
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
