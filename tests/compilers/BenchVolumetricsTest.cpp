// The bench volumetrics: the block-model report of command 706 through the executor on a small
// solid clipped by the spatial filter (partial and removed voxels, overlapping components, both
// percent denominators, "Undefined"), the stratigraphic-model report of 762, the unit report of
// 766 from top and base grids, the filter's range tests and the refusals (bench height or
// interval not above 0, surface grids of another lattice, undefined density units).

#include "compilers/stats/Solid_Volumetrics.h"
#include "compilers/stats/Solid_Volumetrics_Commands.h"
#include "compilers/stats/Stats_Commands.h"
#include "compilers/stats/Strata_Volumetrics.h"

#include "commands/Command_Registry.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "modelling/Spatial_Filter_Sources.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Marks an expected blank cell. NaN equals nothing, itself included, so it has to be tested with
// std::isnan.
const double Empty = std::numeric_limits<double>::quiet_NaN();
const char* const SF = "SPATIAL_FILTER";

// Reads a report cell as a number after dropping its thousands separators: "1,020,000" gives
// 1020000. A blank cell gives Empty; text that is no number makes std::stod throw.
double Num(const std::string& cell)
{
    std::string t;
    for (char ch : cell)
        if (ch != ',') t += ch;
    return t.empty() ? Empty : std::stod(t);
}

// Compares a cell with a number, or requires it to be blank when want is Empty. The tolerance is
// 1e-4 absolute up to 1 and relative above: 295 may be off by 0.0295. The ASSERT leaves only this
// helper, so the calling test goes on with its other cells.
void Expect_Cell(const std::string& cell, double want, const std::string& where)
{
    if (std::isnan(want)) {
        EXPECT_EQ(cell, "") << where;
        return;
    }
    ASSERT_FALSE(cell.empty()) << where;
    EXPECT_NEAR(Num(cell), want, 1e-4 * std::max(1.0, std::fabs(want))) << where << ": " << cell;
}

// Runs the report commands through the executor with the report table, the dialogs and the log
// caught in memory. The project units are fixed to metres, cubic metres and kilograms, which the
// expected labels and masses of the tests rely on.
class Bench_Volumetrics : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        proj->SetXYUnits(XY_UTM_Meters);
        proj->SetOutXYUnits(XY_UTM_Meters);
        proj->SetZUnits(Linear_Meters);
        proj->SetVolumeUnits(Volume_Cubic_Meters);
        proj->SetMassUnits(Mass_Kilograms);
        TOutput_Services outputs;
        // Copies the cells out of the grid, row by row, so the tests can read the table after the
        // command has returned without depending on the grid's lifetime. A later report replaces
        // the table, while the counter keeps adding until a test resets it.
        outputs.Capture_Report_Table = [this](const TSuperGrid& g, const std::string&) {
            ledger.assign(static_cast<std::size_t>(g.RowCount()), {});
            for (int r = 0; r < g.RowCount(); ++r)
                for (int c = 0; c < g.ColCount(); ++c) ledger[static_cast<std::size_t>(r)].push_back(g.Cells(c, r));
            ++reports;
        };
        Open_Executor(Add_Bench_Volumetrics_Rows, std::move(outputs));
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture is destroyed.
        old_sink = Set_Dialog_Log_Sink([this](TMsgDlgType, const std::string& line) { dialogs.push_back(line); });
        // The two loaders are globals: they are saved before the real sources are installed and
        // restored in TearDown, so that other tests find them as they were.
        old_surface = Spatial_Filter_Surface_Loader;
        old_polygon = Spatial_Filter_Polygon_Loader;
        Install_Spatial_Filter_Sources();
    }
    void TearDown() override
    {
        // Undone before the base class tears down its own environment, the reverse of the order in
        // SetUp.
        Spatial_Filter_Surface_Loader = old_surface;
        Spatial_Filter_Polygon_Loader = old_polygon;
        Set_Dialog_Log_Sink(old_sink);
        Db_Executor_Env::TearDown();
    }

    // 3 x 2 x 3 voxels of 10 x 10 x 2 from (0, 0, 1); G(x, z) on row 1, 1.0 on row 0.
    std::string Save_Block(const std::string& name)
    {
        TSolid s;
        // The nodes are voxel centres: Z 1, 3 and 5 with a spacing of 2 make the layers 0-2, 2-4
        // and 4-6, and X 0, 10 and 20 make columns from -5 to 25.
        s.X_Spacing = s.Y_Spacing = 10, s.Z_Spacing = 2, s.Z_Min = 1;
        s.X_Nodes = 3, s.Y_Nodes = 2, s.Z_Nodes = 3;
        s.X_Max = 20, s.Y_Max = 10, s.Z_Max = 5;
        // Fills the whole solid with 1; the loop below overwrites row 1 only, so row 0 keeps that
        // value.
        s.Initialize(1);
        // The values sit on and around the limits of the components used below: 1.2, 1 and 1.5
        // fall in both 0 .. 1.5 and 1 .. 3, 5 falls in neither, and one voxel is null.
        const float g[3][3] = {{3, 0.5f, 1.2f}, {0, 5, 2.5f}, {1.5f, 1, Null_Voxel}};  // [x][z]
        for (int x = 0; x < 3; ++x)
            for (int z = 0; z < 3; ++z) s.Save_Node(x, 1, z, g[x][z]);
        const std::string file = folder + name;
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    // The spatial filter's window: X 0 .. 22 cuts the outer columns, Y 10 .. 100 removes row 0.
    void Window()
    {
        // The voxels reach half a spacing around their nodes. The columns -5..5, 5..15 and 15..25
        // are cut to widths of 5, 10 and 7; row 1 (5..15) keeps 10..15, and row 0 (-5..5) lies
        // wholly outside.
        Write_Opt_Bool(nullptr, SF, "ACTIVE", true);
        Write_Opt_Bool(nullptr, SF, "X_FILTER", true);
        Write_Opt_Double(nullptr, SF, "X_MIN", 0);
        Write_Opt_Double(nullptr, SF, "X_MAX", 22);
        Write_Opt_Bool(nullptr, SF, "Y_FILTER", true);
        Write_Opt_Double(nullptr, SF, "Y_MIN", 10);
        Write_Opt_Double(nullptr, SF, "Y_MAX", 100);
    }
    // Sets up command 706 with all seven measures shown. The column numbers have to match where a
    // test puts its datasheet cells: name, minimum, maximum and density from column 2 on.
    void Block_Options(const std::string& model)
    {
        const char* s = "BLOCK_MOD_STATS";
        Write_Opt_String(nullptr, s, "INPUT_SOLID", model);
        for (const char* k : {"SHOW_NODES", "SHOW_VOLUME", "SHOW_MASS", "SHOW_PERCENT", "SHOW_MINIMUM", "SHOW_MAXIMUM",
                              "SHOW_AVERAGE"})
            Write_Opt_Bool(nullptr, s, k, true);
        // Benches of 3 go down from 6 until the base is covered: 6-3 and 3-0, so the last one
        // reaches below the base elevation of 1.
        Write_Opt_Double(nullptr, s, "TOP_ELEVATION", 6);
        Write_Opt_Double(nullptr, s, "BASE_ELEVATION", 1);
        Write_Opt_Double(nullptr, s, "INTERVAL", 3);
        Write_Opt_Int(nullptr, s, "DECIMALS", 4);
        Write_Opt_Int(nullptr, s, "NAME_COLUMN", 2);
        Write_Opt_Int(nullptr, s, "MINIMUM_COLUMN", 3);
        Write_Opt_Int(nullptr, s, "MAXIMUM_COLUMN", 4);
        Write_Opt_Int(nullptr, s, "DENSITY_COLUMN", 5);
        Write_Opt_String(nullptr, s, "DENSITY_UNITS", Units_Caption(Density_Grams_Per_Cubic_Centimeter));
    }
    // The ledger rows labelled Label (column 4), in order.
    std::vector<int> Rows_Labelled(const std::string& label) const
    {
        // A measure has one row per bench, from the top down, and for some measures one more in
        // the totals. Index 0 is thus the first bench. Rows too short to have a label column are
        // passed over.
        std::vector<int> rows;
        for (std::size_t r = 0; r < ledger.size(); ++r)
            if (ledger[r].size() > 4 && ledger[r][4] == label) rows.push_back(static_cast<int>(r));
        return rows;
    }
    // Takes the column first, as TSuperGrid does, though the ledger is stored by row. A missing
    // row gives a text of its own, so it cannot pass for a blank cell; a missing column reads as
    // blank.
    std::string Cell(int c, int r) const
    {
        if (r < 0 || static_cast<std::size_t>(r) >= ledger.size()) return "<no row>";
        const auto& row = ledger[static_cast<std::size_t>(r)];
        return static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : "";
    }
    // Looks for a part of a message in the dialogs caught since the list was last cleared.
    bool Dialog_Said(const std::string& part) const
    {
        for (const std::string& l : dialogs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // The last captured report, indexed by row and then column; row 0 holds the headings.
    std::vector<std::vector<std::string>> ledger;
    // Counts captured reports, so a test can tell a refused run from one that left an earlier
    // table standing.
    int reports = 0;
    std::vector<std::string> dialogs;
    TDialogLogSink old_sink;
    decltype(Spatial_Filter_Surface_Loader) old_surface;
    decltype(Spatial_Filter_Polygon_Loader) old_polygon;
};

}  // namespace

TEST(Bench_Volumetrics_Wiring, TheStatisticsFamilyRegistersTheThreeReports)
{
    // The rows come from the whole statistics family here, while the fixture registers the bench
    // reports directly; a report left out of the family would go unnoticed by the other tests.
    TCommand_Registry r;
    Stats_Commands::Register_Commands(r);
    for (int command : {706, 762, 766}) {
        const TCommand_Row* row = r.Find(command);
        // An ASSERT, since the checks after it read through the pointer.
        ASSERT_NE(row, nullptr) << command;
        EXPECT_EQ(row->Outputs, std::vector<int>{4}) << command;
        EXPECT_TRUE(row->Ledger_Released_On_Failure) << command;
    }
}

// Hand sums over the window: row 1 alone survives (5 wide), the columns are 5, 10 and 7 wide;
// benches 6-3 and 3-0 take layer 4-6 and half of 2-4, and the other half and 0-2.
TEST_F(Bench_Volumetrics, Command706CountsTheClippedVoxelsOfEnabledRows)
{
    Window();
    Block_Options(Save_Block("block.VnMod"));
    TSuperGrid sheet(Generic_Personality);
    sheet.Clear(5, 6);
    // Data starts below the fixed heading rows, so datasheet rows are addressed from f.
    const int f = sheet.FixedRows();
    // Only "Low" and "High" should become components: "Skip" is switched off below, "NoMin" has no
    // minimum, and the last row has no name. The ranges of the two overlap from 1 to 1.5.
    const std::vector<std::vector<std::string>> rows = {
        {"Low", "0", "1.5", "2"}, {"Skip", "0", "100", "1"}, {"NoMin", "", "2", "1"}, {"High", "1", "3", "1"}, {"", "0", "9", "1"}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c) sheet.Add(static_cast<int>(c) + 2, f + static_cast<int>(i), rows[i][c]);
    // Had this row counted, its range 0 .. 100 would have given the report a further column.
    sheet.Set_Row(f + 1, false);
    ASSERT_TRUE(Run(706, &sheet)) << Logged();
    ASSERT_EQ(reports, 1);
    // The row number in the warning counts the switched-off row as well: "NoMin" is the third row
    // of data.
    EXPECT_NE(Logged().find("Warning: Row 3 of the datasheet has no minimum value"), std::string::npos) << Logged();

    ASSERT_EQ(Cell(2, 0), "Max.Elev.");
    EXPECT_EQ(Cell(3, 0), "Min.Elev.");
    EXPECT_EQ(Cell(4, 0), "Item");
    EXPECT_EQ(Cell(5, 0), "Low");
    EXPECT_EQ(Cell(6, 0), "High");
    EXPECT_EQ(Cell(7, 0), "Undefined");
    EXPECT_EQ(Cell(8, 0), "Total");
    // Nine columns, 0 to 8, so the components left out have no column anywhere in the heading.
    EXPECT_EQ(ledger[0].size(), 9u);

    // The labels carry the project's units from SetUp, so a wrong unit shows up as a row that is
    // not found.
    const std::vector<int> freq = Rows_Labelled("Frequency (Nodes)"), volume = Rows_Labelled("Volume (Cubic Meters)"),
                           mass = Rows_Labelled("Mass (Kilograms)"), percent = Rows_Labelled("Percent (%)"),
                           minimum = Rows_Labelled("Minimum"), maximum = Rows_Labelled("Maximum"),
                           average = Rows_Labelled("Average");
    // Three rows are two benches and the totals; minimum, maximum and average have no totals row
    // and are found twice.
    ASSERT_EQ(freq.size(), 3u);
    ASSERT_EQ(volume.size(), 3u);
    ASSERT_EQ(mass.size(), 3u);
    ASSERT_EQ(percent.size(), 3u);
    ASSERT_EQ(minimum.size(), 2u);
    // Each bench's first row holds its elevations; the totals follow the last bench row.
    Expect_Cell(Cell(2, freq[0]), 6, "bench 1 top");
    Expect_Cell(Cell(3, freq[0]), 3, "bench 1 bottom");
    Expect_Cell(Cell(2, freq[1]), 3, "bench 2 top");
    Expect_Cell(Cell(3, freq[1]), 0, "bench 2 bottom");
    // Seven measures are switched on, each taking one row per bench, so the next bench starts
    // seven rows further down.
    EXPECT_EQ(freq[1], freq[0] + 7);
    EXPECT_EQ(Cell(2, freq[2]), "Totals:");
    EXPECT_EQ(freq[2], freq[1] + 7);

    // Bench 1 for Low: 1.2 in the top layer gives 5 x 5 x 2 = 50, and 0.5 and 1 in the half layer
    // give 25 and 35, so 110 cubic metres, at density 2 220000 kg. High gets 50 + 100 + 35 = 185,
    // counting the 1.2 and 1 voxels again. The null voxel (70) and the 5 (50) make Undefined 120.
    // The bench total 110 + 185 = 295 leaves Undefined out.
    struct Row {
        const char* what;
        int row;
        double low, high, undefined, total;
    } want[] = {
        {"bench 1 nodes", freq[0], 3, 3, 2, 6},
        {"bench 1 volume", volume[0], 110, 185, 120, 295},
        {"bench 1 mass", mass[0], 220000, 185000, Empty, 405000},
        // Bench shares divide by every component's volume, "Undefined" included: 415.
        {"bench 1 percent", percent[0], 11000.0 / 415, 18500.0 / 415, 12000.0 / 415, 29500.0 / 415},
        {"bench 1 minimum", minimum[0], 0.5, 1, Empty, Empty},
        {"bench 1 maximum", maximum[0], 1.2, 2.5, Empty, Empty},
        {"bench 1 average", average[0], 2.7 / 3, 4.7 / 3, Empty, Empty},
        {"bench 2 nodes", freq[1], 4, 3, 1, 7},
        {"bench 2 volume", volume[1], 230, 155, 50, 385},
        {"bench 2 percent", percent[1], 23000.0 / 435, 15500.0 / 435, 5000.0 / 435, 38500.0 / 435},
        {"bench 2 minimum", minimum[1], 0, 1, Empty, Empty},
        {"bench 2 maximum", maximum[1], 1.5, 3, Empty, Empty},
        {"bench 2 average", average[1], 0.75, 5.5 / 3, Empty, Empty},
        // Totals: "Total" holds every component; shares divide by the components but the last: 680.
        {"total nodes", freq[2], 7, 6, 3, 16},
        {"total volume", volume[2], 340, 340, 170, 850},
        {"total mass", mass[2], 680000, 340000, 0, 1020000},
        {"total percent", percent[2], 50, 50, 25, Empty},
    };
    // Averages are taken per node and not weighted by volume: Low in bench 1 is (1.2 + 0.5 + 1) /
    // 3 although the three voxels differ in size. A voxel cut by a bench limit counts as a node in
    // both benches, which is why Low has 3 + 4 = 7 nodes in the totals.
    for (const Row& w : want) {
        Expect_Cell(Cell(5, w.row), w.low, std::string(w.what) + " Low");
        Expect_Cell(Cell(6, w.row), w.high, std::string(w.what) + " High");
        Expect_Cell(Cell(7, w.row), w.undefined, std::string(w.what) + " Undefined");
        Expect_Cell(Cell(8, w.row), w.total, std::string(w.what) + " Total");
    }
    // Counts are integers, the totals' node sum too.
    EXPECT_EQ(Cell(5, freq[0]), "3");
    // 7 + 6 + 3: the final total includes Undefined, where the bench totals do not.
    EXPECT_EQ(Cell(8, freq[2]), "16");
}

// Calls Count_Model on a loaded solid without the command around it, which makes the benches and
// entries readable as numbers instead of report text.
TEST_F(Bench_Volumetrics, EngineEdgeCases)
{
    const std::string model = Save_Block("edge.VnMod");
    TSolid s;
    std::string name = model;
    ASSERT_TRUE(s.Load_Model(name, true));
    // Unfiltered, a bench touches two layers of six voxels, 12 nodes, and holds 30 x 20 x 3 =
    // 1800. In the window it is 22 x 5 x 3 = 330; with the null voxel (70) apart, 260 remain. With
    // all layers each layer is a bench of its own, so the top one gives Low the 1.2 voxel (50) and
    // Undefined the 2.5 and the null (100 + 70).
    struct Case {
        const char* what;
        bool window, all_layers;
        std::vector<component_type> components;  // "Undefined" is added after them
        std::vector<std::vector<double>> nodes;  // per bench, per component
        std::vector<std::vector<double>> volume;
    } cases[] = {
        // Row 0 is all 1.0: without the window it counts too.
        {"no filter, only Undefined", false, false, {}, {{12}, {12}}, {{1800}, {1800}}},
        {"a range that holds the null", true, false, {{"All", -2e27, 10, 1}}, {{6, 0}, {6, 0}}, {{330, 0}, {330, 0}}},
        {"overlapping ranges count twice", true, false, {{"A", 0, 10, 1}, {"B", 0, 10, 1}},
         {{5, 5, 1}, {6, 6, 0}}, {{260, 260, 70}, {330, 330, 0}}},
        // The layers from the top down, whatever the elevations say; the window still clips.
        {"all layers", true, true, {{"Low", 0, 1.5, 1}}, {{1, 2}, {2, 1}, {2, 1}}, {{50, 170}, {120, 100}, {170, 50}}},
    };
    for (const Case& c : cases) {
        // Options outlast a single case, so the filter is switched explicitly each time.
        Write_Opt_Bool(nullptr, SF, "ACTIVE", c.window);
        if (c.window) Window();
        // A new object per case, so no components or sums carry over.
        Solid_Volumetrics_Object o;
        o.all_layers = c.all_layers;
        o.top_elevation = 6, o.base_elevation = 1, o.bench_height = 3;
        o.Density_Units = Density_Grams_Per_Cubic_Centimeter;
        for (const component_type& k : c.components) o.Add_Component(k.name, k.min, k.max, k.density);
        // "Undefined" goes in last and takes the voxels that no earlier component matched. Its own
        // limits do not select anything: in the first case it receives voxels of all values.
        o.Add_Component("Undefined", -1, -1, 0);
        std::string message;
        ASSERT_TRUE(o.Count_Model(s, message)) << c.what << ": " << message;
        ASSERT_EQ(o.Benches.size(), c.nodes.size()) << c.what;
        // The elevations set above would end the benches at or around the base of 1; the bottom of
        // 0 shows that the edges come from the model's layers.
        if (c.all_layers) {
            EXPECT_DOUBLE_EQ(o.Benches[0].max_elevation, 6) << c.what;
            EXPECT_DOUBLE_EQ(o.Benches[2].min_elevation, 0) << c.what;
        }
        for (std::size_t j = 0; j < c.nodes.size(); ++j)
            for (int k = 1; k <= o.total_columns; ++k) {
                // Components are numbered from 1 and benches from 0, while the expected lists
                // start at 0 for both.
                EXPECT_EQ(o.Entry(k, static_cast<int>(j)).nodes, c.nodes[j][static_cast<std::size_t>(k - 1)])
                    << c.what << " bench " << j << " component " << k;
                EXPECT_NEAR(o.Entry(k, static_cast<int>(j)).volume, c.volume[j][static_cast<std::size_t>(k - 1)], 1e-9)
                    << c.what << " bench " << j << " component " << k;
            }
    }
}

TEST_F(Bench_Volumetrics, RefusalsComeBeforeAnyReport)
{
    // The saved model is used by the surface cases further down; the height cases name a file that
    // does not exist.
    const std::string model = Save_Block("refused.VnMod");
    // Bench heights that never reach the base: refused before the model is even looked for.
    for (double height : {0.0, -3.0, std::nan("")}) {
        Solid_Volumetrics_Object o;
        // If the height were checked only after loading, the log would name this file. The checks
        // below require that it does not.
        o.model_name = folder + "missing.VnMod";
        // NaN is among the heights because it compares false with everything: a plain test for
        // height <= 0 would let it through.
        o.top_elevation = 6, o.base_elevation = 1, o.bench_height = height;
        o.Add_Component("Undefined", -1, -1, 0);
        TSuperGrid sheet(Generic_Personality);
        // Kept to show that a refusal leaves the caller's sheet as it was.
        const int columns = sheet.ColCount();
        // Logged() would otherwise still hold the error of the previous height and satisfy the
        // check by itself.
        log.Lines.clear();
        EXPECT_FALSE(o.Compute(sheet)) << height;
        EXPECT_NE(Logged().find("Error: The bench height"), std::string::npos) << Logged();
        EXPECT_EQ(Logged().find("missing.VnMod"), std::string::npos) << Logged();
        EXPECT_EQ(sheet.ColCount(), columns);
    }

    // Surface grids of another lattice than the model's.
    const auto grid = [&](const std::string& file, int nx, double x0, double value) {
        // Writes a grid with two rows and one value at every node; only the number of columns and
        // the X origin vary.
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(x0, 10, nx, 0, 10, 2);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < 2; ++j) g.Save_Node(i, j, value);
        // Inside a lambda the ASSERT returns from the lambda alone; the failure is still recorded
        // for the test.
        ASSERT_TRUE(g.Save(folder + file, false));
    };
    // The model has 3 columns from X 0. This grid has the right origin but 4 columns, the next has
    // 3 columns but starts at 5, and the last one matches.
    grid("wide.VnGrd", 4, 0, 100);
    grid("shifted.VnGrd", 3, 5, -100);
    grid("fits.VnGrd", 3, 0, 4);
    // The second case pairs a fitting upper grid with a shifted lower one, so both surfaces have
    // to be checked, not just the first.
    struct Case {
        const char* upper;
        const char* lower;
        bool ok;
    } cases[] = {{"wide.VnGrd", "", false}, {"fits.VnGrd", "shifted.VnGrd", false}, {"fits.VnGrd", "", true}};
    Block_Options(model);
    // A single component taken from the options needs no datasheet, so Run is called without one.
    Write_Opt_Bool(nullptr, "BLOCK_MOD_STATS", "SINGLE_CUTOFF", true);
    Write_Opt_String(nullptr, "BLOCK_MOD_STATS", "SINGLE_TITLE", "Any");
    Write_Opt_Double(nullptr, "BLOCK_MOD_STATS", "MAXIMUM_G", 10);
    for (const Case& c : cases) {
        Write_Opt_Bool(nullptr, SF, "ACTIVE", true);
        Write_Opt_Bool(nullptr, SF, "UPPER_SURFACE_FILTER", true);
        Write_Opt_String(nullptr, SF, "UPPER_SURFACE_GRID", folder + c.upper);
        // An empty name in the case stands for no lower surface, and the filter is then switched
        // off.
        Write_Opt_Bool(nullptr, SF, "LOWER_SURFACE_FILTER", *c.lower != 0);
        Write_Opt_String(nullptr, SF, "LOWER_SURFACE_GRID", *c.lower ? folder + c.lower : "");
        reports = 0;
        log.Lines.clear();
        EXPECT_EQ(Run(706), c.ok) << c.upper << " " << c.lower << "\n" << Logged();
        EXPECT_EQ(reports, c.ok ? 1 : 0) << c.upper;
        if (!c.ok) {
            EXPECT_NE(Logged().find("does not have the XY lattice of the model"), std::string::npos) << Logged();
        }
    }
    // The fitting upper surface at 4 leaves the top layer (4-6) no volume: bench 6-3 keeps the
    // 3-4 half of the layer below it in all six columns.
    const std::vector<int> volume = Rows_Labelled("Volume (Cubic Meters)");
    // The only run that reports is the accepted one, so the ledger holds its table: two benches
    // and the totals.
    ASSERT_EQ(volume.size(), 3u);
    Expect_Cell(Cell(5, volume[0]), 600, "bench 1 under the surface");
    // Bench 3-0 lies wholly under the surface, and no X or Y window is set in this test: 30 x 20 x
    // 3 = 1800.
    Expect_Cell(Cell(5, volume[1]), 1800, "bench 2");
}

TEST(Bench_Volumetrics_Filter, RangeTestsRemoveOrNarrow)
{
    // The filter spans 0 .. 22 on each axis. A range that only touches a limit, as 22 .. 30 or -10
    // .. 0, is removed; one that overlaps is narrowed in place, 21 .. 30 to 21 .. 22. With the
    // filter or the axis switched off the range stays untouched.
    struct Case {
        bool active, on;
        double low, high;
        bool removed;
        double new_low, new_high;
    } cases[] = {
        {false, true, -50, 50, false, -50, 50}, {true, false, -50, 50, false, -50, 50},
        {true, true, -50, 50, false, 0, 22},    {true, true, 5, 10, false, 5, 10},
        {true, true, 22, 30, true, 22, 30},     {true, true, -10, 0, true, -10, 0},
        {true, true, 21, 30, false, 21, 22},
    };
    for (const Case& c : cases) {
        TVolSpatialFilter f;
        f.Active = c.active;
        f.Filter_X = f.Filter_Y = f.Filter_Z = c.on;
        f.X_Min_Filter = f.Y_Min_Filter = f.Z_Min_Filter = 0;
        f.X_Max_Filter = f.Y_Max_Filter = f.Z_Max_Filter = 22;
        for (int axis = 0; axis < 3; ++axis) {
            // The filters write the narrowed range back into their arguments, so each axis needs
            // fresh copies.
            double lo = c.low, hi = c.high;
            const bool removed = axis == 0 ? f.XFilter(lo, hi) : axis == 1 ? f.YFilter(lo, hi) : f.ZFilter(lo, hi);
            EXPECT_EQ(removed, c.removed) << c.low << " " << c.high << " axis " << axis;
            // The limits of a removed range are not checked, as the voxel is dropped.
            if (removed) continue;
            EXPECT_EQ(lo, c.new_low) << axis;
            EXPECT_EQ(hi, c.new_high) << axis;
        }
        // All three axes add to one counter, so a case that is removed gives 3.
        EXPECT_EQ(f.xyz_removals(), c.removed ? 3 : 0);
    }

    // Result 0 keeps the column, 1 means the upper surface is at or under its bottom, 2 that the
    // lower surface is at or over its top. The upper surface cuts first: with 3 and 3.5 on 2 .. 4
    // the top comes down to 3, and the lower surface then leaves nothing. With both at -1e27 the
    // upper one decides, giving 1.
    struct Column {
        double upper, lower, z_low, z_high;
        int result;
        double new_low, new_high;
    } columns[] = {
        {10, 0, 2, 4, 0, 2, 4},  {3, 0, 2, 4, 0, 2, 3},   {1, 0, 2, 4, 1, 2, 4},      {10, 3, 2, 4, 0, 3, 4},
        {10, 5, 2, 4, 2, 2, 4},  {3, 3.5, 2, 4, 2, 2, 3}, {-1e27, -1e27, 2, 4, 1, 2, 4},
    };
    for (const Column& c : columns) {
        double lo = c.z_low, hi = c.z_high;
        EXPECT_EQ(TVolSpatialFilter::Clip_Column(c.upper, c.lower, lo, hi), c.result) << c.upper << " " << c.lower;
        // The limits matter only for a column that is kept; the values listed with the other
        // results are not compared.
        if (c.result != 0) continue;
        EXPECT_EQ(lo, c.new_low);
        EXPECT_EQ(hi, c.new_high);
    }

    // The polygon removes what lies on the side it keeps out.
    for (const bool inside : {false, true}) {
        TVolSpatialFilter f;
        f.Active = f.Polygon_Filter = true;
        f.Polygon_Inside = inside;
        f.Polystream = [](double x, double) { return x < 10; };
        double lo = 0, hi = 1;
        EXPECT_EQ(f.XYZFilter(0, 0, 5, 0, lo, hi), !inside);
        EXPECT_EQ(f.XYZFilter(0, 0, 15, 0, lo, hi), inside);
        EXPECT_EQ(f.poly_removals(), 1);
    }
}

TEST_F(Bench_Volumetrics, Command762CountsEachTypeWithinItsTolerance)
{
    // Silt and Clay are 0.00015 apart, closer than twice the tolerance, so one value can match
    // both. The NULL density of Silt tests a type without a mass.
    Sql("DELETE FROM StratType; INSERT INTO StratType (Name, GValue, Density) VALUES ('Sand', 1, 2), ('Silt', 2, NULL), "
        "('Clay', 2.00015, 2.5)");
    // Selects StratType as the source of the types; the test of 766 sets it to false and uses the
    // other table.
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    Write_Opt_String(nullptr, "STRAT_TABLE", "DENSITY_UNITS", Units_Caption(Density_Grams_Per_Cubic_Centimeter));
    TSolid s;
    s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 1;
    // Four voxels of one cubic metre in a single layer, so volumes equal node counts and masses
    // are density x 1000 kg per node.
    s.X_Nodes = 4, s.Y_Nodes = 1, s.Z_Nodes = 1;
    s.X_Max = 3;
    s.Initialize(0);
    // Within 0.0001 of Sand; within it of both Silt and Clay; of none.
    const float g[4] = {1.00005f, 2.00008f, 1, 7};
    for (int x = 0; x < 4; ++x) s.Save_Node(x, 0, 0, g[x]);
    ASSERT_TRUE(s.Save_Model(folder + "strat.VnMod"));
    const char* v = "STRATVOL";
    Write_Opt_String(nullptr, v, "INPUT_SOLID", folder + "strat.VnMod");
    // One layer makes one bench, hence two rows per measure below: the bench and the totals.
    Write_Opt_Bool(nullptr, v, "ALL_LAYERS", true);
    Write_Opt_Int(nullptr, v, "DECIMALS", 3);
    for (const char* k : {"SHOW_NODES", "SHOW_VOLUME", "SHOW_MASS", "SHOW_PERCENT"}) Write_Opt_Bool(nullptr, v, k, true);
    // Minimum, maximum and average rows are never part of this report.
    Write_Opt_Bool(nullptr, "BLOCK_MOD_STATS", "SHOW_MINIMUM", true);
    ASSERT_TRUE(Run(762)) << Logged();
    EXPECT_EQ(Cell(5, 0), "Sand");
    EXPECT_EQ(Cell(6, 0), "Silt");
    EXPECT_EQ(Cell(7, 0), "Clay");
    EXPECT_EQ(Cell(8, 0), "Undefined");
    const std::vector<int> freq = Rows_Labelled("Frequency (Nodes)"), mass = Rows_Labelled("Mass (Kilograms)");
    ASSERT_EQ(freq.size(), 2u);
    ASSERT_EQ(mass.size(), 2u);
    EXPECT_TRUE(Rows_Labelled("Minimum").empty());
    EXPECT_TRUE(Rows_Labelled("Average").empty());
    // The counts add up to 5 for four voxels because of the one that matches two types.
    const double nodes[] = {2, 1, 1, 1};
    for (int c = 0; c < 4; ++c) Expect_Cell(Cell(5 + c, freq[0]), nodes[c], "nodes " + std::to_string(c));
    // Silt has no density: no mass.
    const double masses[] = {4000, 0, 2500, Empty};
    for (int c = 0; c < 4; ++c) Expect_Cell(Cell(5 + c, mass[0]), masses[c], "mass " + std::to_string(c));
}

TEST_F(Bench_Volumetrics, Command766SumsTheUnitsBetweenTheirGrids)
{
    // "Missing" gets no grids below: the report has to keep its column blank and still succeed.
    Sql("DELETE FROM ZerezIviriType; INSERT INTO ZerezIviriType (Name, GValue, Density) VALUES ('Upper', 1, 2), "
        "('Lower', 2, 2.5), ('Missing', 3, 1)");
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", false);
    // The hydrostratigraphic densities' unit is read from their own table's section.
    Write_Opt_String(nullptr, "ZEREZIVIRI_TABLE", "DENSITY_UNITS", Units_Caption(Density_Grams_Per_Cubic_Centimeter));
    // Saves a grid of two nodes under the name the command looks for, given a unit and Top or
    // Base. Each node stands for a cell of 10 x 10.
    const auto grid = [&](const std::string& name, const std::string& suffix, double a, double b) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 2, 0, 10, 1);
        g.Save_Node(0, 0, a);
        g.Save_Node(1, 0, b);
        ASSERT_TRUE(g.Save(Project_Grid_Filename(name, suffix), false));
    };
    // Upper: 6 .. 10, and a cell without a base. Lower: 2 .. 6, and a cell whose top is below its base.
    grid("Upper", "Top", 10, 10);
    grid("Upper", "Base", 6, -1e27);
    grid("Lower", "Top", 6, 4);
    // The second cell of Lower has its top at 4 and its base at 5; it must add nothing, not a
    // negative volume.
    grid("Lower", "Base", 2, 5);
    const char* s = "STRATAVOLUME";
    // Two benches of 4, 10-6 and 6-2, which match the extents of Upper and Lower in their first
    // cells.
    Write_Opt_Double(nullptr, s, "TOP_ELEVATION", 10);
    Write_Opt_Double(nullptr, s, "BASE_ELEVATION", 2);
    Write_Opt_Double(nullptr, s, "INTERVAL", 4);
    Write_Opt_Bool(nullptr, s, "SHOW_VOLUME", true);
    Write_Opt_Bool(nullptr, s, "SHOW_MASS", true);
    Write_Opt_Int(nullptr, s, "VOLUME_DECIMALS", 1);
    Write_Opt_Int(nullptr, s, "MASS_DECIMALS", 0);
    // The filter's Z range ends inside the first bench: 6 .. 9 of it counts.
    Write_Opt_Bool(nullptr, SF, "ACTIVE", true);
    Write_Opt_Bool(nullptr, SF, "Z_FILTER", true);
    Write_Opt_Double(nullptr, SF, "Z_MIN", 0);
    // Cuts Upper to 6 .. 9, so 3 x 100 = 300 cubic metres and at density 2 600000 kg. Lower lies
    // below the cut: 4 x 100 = 400, at 2.5 1000000 kg.
    Write_Opt_Double(nullptr, SF, "Z_MAX", 9);
    ASSERT_TRUE(Run(766)) << Logged();
    EXPECT_EQ(Cell(2, 0), "MaxZ");
    EXPECT_EQ(Cell(4, 0), "Upper");
    EXPECT_EQ(Cell(6, 0), "Missing");
    EXPECT_EQ(Cell(7, 0), "Total");
    EXPECT_EQ(Cell(8, 0), "Units");
    // Row 0 holds the headings, so the first bench starts here.
    const int r = 1;
    ASSERT_EQ(Cell(2, r), "10");
    // The rows come in pairs, volume then mass, for each bench and then the totals. Only the
    // volume row of a bench shows its elevations; Empty asks for a blank cell in the mass row.
    struct Row {
        const char* what;
        double top, bottom, upper, lower, total;
        const char* units;
    } want[] = {
        {"bench 1 volume", 10, 6, 300, 0, 300, "Cubic Meters"},
        {"bench 1 mass", Empty, Empty, 600000, 0, 600000, "Kilograms"},
        {"bench 2 volume", 6, 2, 0, 400, 400, "Cubic Meters"},
        {"bench 2 mass", Empty, Empty, 0, 1000000, 1000000, "Kilograms"},
        {"total volume", Empty, Empty, 300, 400, 700, "Cubic Meters"},
        {"total mass", Empty, Empty, 600000, 1000000, 1600000, "Kilograms"},
    };
    for (int i = 0; i < 6; ++i) {
        const Row& w = want[i];
        Expect_Cell(Cell(2, r + i), w.top, std::string(w.what) + " MaxZ");
        // The totals row has its "Totals:" text in this column, so the last two rows are left out
        // here and the text is checked after the loop.
        if (i < 4) Expect_Cell(Cell(3, r + i), w.bottom, std::string(w.what) + " MinZ");
        Expect_Cell(Cell(4, r + i), w.upper, std::string(w.what) + " Upper");
        Expect_Cell(Cell(5, r + i), w.lower, std::string(w.what) + " Lower");
        EXPECT_EQ(Cell(6, r + i), "") << w.what << " Missing";
        Expect_Cell(Cell(7, r + i), w.total, std::string(w.what) + " Total");
        EXPECT_EQ(Cell(8, r + i), w.units) << w.what;
    }
    EXPECT_EQ(Cell(3, r + 4), "Totals:");

    // Grids read by the Top grid's node indices must share its lattice.
    TVN_Grid wide;
    // Three nodes in X where the unit grids have two.
    wide.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 1);
    ASSERT_TRUE(wide.Save(folder + "wide.VnGrd", false));
    Write_Opt_Bool(nullptr, SF, "UPPER_SURFACE_FILTER", true);
    Write_Opt_String(nullptr, SF, "UPPER_SURFACE_GRID", folder + "wide.VnGrd");
    reports = 0;
    EXPECT_FALSE(Run(766));
    EXPECT_NE(Logged().find("upper spatial filter grid"), std::string::npos) << Logged();
    // Switched off again, so that the second refusal can only come from the unit's own base grid,
    // which is overwritten next.
    Write_Opt_Bool(nullptr, SF, "UPPER_SURFACE_FILTER", false);
    ASSERT_TRUE(wide.Save(Project_Grid_Filename("Lower", "Base"), false));
    // Leaves only the second run's messages in the log for the check that follows.
    log.Lines.clear();
    EXPECT_FALSE(Run(766));
    EXPECT_NE(Logged().find("does not have the XY lattice of the top grid"), std::string::npos) << Logged();
    // The counter was reset before the first refused run, so this covers both.
    EXPECT_EQ(reports, 0);
}

TEST_F(Bench_Volumetrics, Command766Refusals)
{
    const char* s = "STRATAVOLUME";
    // Each case breaks one condition and keeps the others valid, so the expected message
    // identifies the check that refused. Missing density units are paired with a mass report,
    // where a density is needed.
    struct Case {
        const char* what;
        bool volume, mass, units;
        double interval;
        const char* said;
    } cases[] = {
        {"mass without density units", false, true, false, 4, "Undefined Density Units"},
        {"neither volume nor mass", false, false, true, 4, "You must display either volume and/or mass."},
        {"zero interval", true, false, true, 0, "must be greater than zero"},
        {"negative interval", true, true, true, -1, "must be greater than zero"},
    };
    for (const Case& c : cases) {
        // All options a case depends on are written anew, since those of the previous case would
        // otherwise still hold.
        Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
        Write_Opt_String(nullptr, "STRAT_TABLE", "DENSITY_UNITS",
                         c.units ? Units_Caption(Density_Grams_Per_Cubic_Centimeter) : Units_Caption(Units_Undefined));
        Write_Opt_Bool(nullptr, s, "SHOW_VOLUME", c.volume);
        Write_Opt_Bool(nullptr, s, "SHOW_MASS", c.mass);
        Write_Opt_Double(nullptr, s, "TOP_ELEVATION", 10);
        Write_Opt_Double(nullptr, s, "INTERVAL", c.interval);
        // Without this a message from an earlier case could satisfy the check; the two interval
        // cases expect the same text.
        dialogs.clear();
        reports = 0;
        EXPECT_FALSE(Run(766)) << c.what;
        EXPECT_EQ(reports, 0) << c.what;
        // The refusals are looked for among the dialogs and not in the log; a failure prints the
        // dialogs that did appear.
        EXPECT_TRUE(Dialog_Said(c.said)) << c.what << ": " << ::testing::PrintToString(dialogs);
    }
}

// Checks how Initialize turns the datasheet or the single-cutoff options into components, with no
// model loaded.
TEST_F(Bench_Volumetrics, BlockModelComponentLists)
{
    TSuperGrid sheet(Generic_Personality);
    sheet.Clear(5, 6);
    const int f = sheet.FixedRows();
    // Name, minimum, maximum, density; the second row is switched off.
    const std::vector<std::vector<std::string>> rows = {{"Ore", "1", "2", "3"}, {"Off", "0", "9", "1"},
                                                        {"Blank", "", "9", "1"}, {"", "0", "9", "1"},
                                                        {"Text", "0", "high", "x"}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c) sheet.Add(static_cast<int>(c) + 2, f + static_cast<int>(i), rows[i][c]);
    sheet.Set_Row(f + 1, false);
    const char* s = "BLOCK_MOD_STATS";
    Write_Opt_Int(nullptr, s, "NAME_COLUMN", 2);
    Write_Opt_Int(nullptr, s, "MINIMUM_COLUMN", 3);
    Write_Opt_Int(nullptr, s, "MAXIMUM_COLUMN", 4);
    Write_Opt_Int(nullptr, s, "DENSITY_COLUMN", 5);
    // The density of the single cutoff component, which has no density cell of its own to read.
    Write_Opt_Double(nullptr, "VOLUMETRICS", "DENSITY_FACTOR", 2.7);
    // "Off" is disabled, "Blank" has no minimum and the fourth row no name, so none of them is
    // listed. "Text" stays: its maximum cell is filled, though not with a number.
    struct Case {
        bool single;
        const char* title;
        std::vector<std::string> names;
    } cases[] = {
        {false, "", {"Ore", "Text", "Undefined"}},
        {true, "Window", {"Window", "Undefined"}},
        // An empty title adds nothing: every voxel is "Undefined".
        {true, "", {"Undefined"}},
    };
    for (const Case& c : cases) {
        Write_Opt_Bool(nullptr, s, "SINGLE_CUTOFF", c.single);
        Write_Opt_String(nullptr, s, "SINGLE_TITLE", c.title);
        // Written in the datasheet cases too, where they must have no effect on the list.
        Write_Opt_Double(nullptr, s, "MINIMUM_G", 0.5);
        Write_Opt_Double(nullptr, s, "MAXIMUM_G", 1.5);
        block_model_volumetrics_object o;
        o.Initialize(&sheet);
        std::vector<std::string> names;
        // The components occupy the places 1 to total_columns; place 0 is an unnamed filler, as
        // the check below confirms.
        for (int k = 1; k <= o.total_columns; ++k) names.push_back(o.component_list[static_cast<std::size_t>(k)].name);
        EXPECT_EQ(names, c.names) << c.title;
        EXPECT_EQ(o.component_list[0].name, "");
        // "Undefined" closes the list in all three cases, even when it is the only component.
        const component_type& last = o.component_list.back();
        EXPECT_EQ(last.min, -1);
        EXPECT_EQ(last.max, -1);
        EXPECT_EQ(last.density, 0);
        if (c.single && *c.title) {
            EXPECT_EQ(o.component_list[1].min, 0.5);
            EXPECT_EQ(o.component_list[1].density, 2.7);
        }
        // Only in the datasheet case is there a second component read from cells, "Text", for
        // these checks to look at.
        if (!c.single) {
            // A cell that is not a number reads as -1.7e308: an empty range, an undefined density.
            EXPECT_EQ(o.component_list[2].max, -1.7e308);
            EXPECT_EQ(o.component_list[2].density, -1.7e308);
            // The suffixes follow the project units set in SetUp and form the row labels that the
            // test of 706 looks up.
            EXPECT_EQ(o.node_suffix, " (Nodes)");
            EXPECT_EQ(o.volume_suffix, " (Cubic Meters)");
            EXPECT_EQ(o.mass_suffix, " (Kilograms)");
            EXPECT_EQ(o.percent_suffix, " (%)");
        }
    }
}
