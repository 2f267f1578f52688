// Grid-based seam volumetrics through the executor: four drill holes at (2, 2), (7, 2), (2, 7)
// and (7, 7) gridded by closest point on a 1 m project lattice 0..10, so each hole owns a
// quadrant of 25, 30, 30 and 36 nodes. The thickness, stripping-ratio and filter-A steps, the
// distance filter and classes and the mass grid equal hand counts; polygon clipping nulls the
// outside nodes; a missing polygon table in batch mode warns and goes on; a failed filter fails
// the run; no working grid is left in the private temporary folder on any path.

#include "compilers/stats/Grid_Reserves.h"

#include "commands/Command_Registry.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct THole {
    double x, y, thickness, overburden, grade;
};

// Lower left, lower right, upper left, upper right. The lower right seam is thinner than the
// 2 m minimum and has the zero thickness ratio 0 afterwards; the upper left strips at 3 : 1; the
// upper right grade lies outside 10..20.
const std::vector<THole> Holes = {{2, 2, 2, 2, 15}, {7, 2, 1, 5, 15}, {2, 7, 3, 9, 15}, {7, 7, 4, 4, 30}};

class Grid_Reserves : public Db_Executor_Env {
public:
    void SetUp() override
    {
        DmfFixture::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        Open_Executor([](TCommand_Registry& Registry) { Registry.Register(Grid_Reserves_Row()); });
        for (TDim* d : {&Project->X, &Project->Y}) d->Min = 0, d->Max = 10, d->Spacing = 1, d->Nodes = 11;
        Write_Opt_Bool(nullptr, "PROJECT", "HARDWIRE_DIMENSIONS", true);
        Write_Opt_Int(nullptr, "GRIDDING", "METHOD", 8);
        grid = folder + "seam.VnGrd";
        csv = folder + "seam.csv";
        Fill(Holes);
        const char* r = "RES2D";
        const char* v = "VOLUMETRICS";
        Set(r, "X_COLUMN", "2");
        Set(r, "Y_COLUMN", "3");
        Set(r, "THICKNESS_COLUMN", "4");
        Set(r, "OVERBURDEN_COLUMN", "5");
        Set(r, "A_COLUMN", "6");
        Set(r, "OUTPUT_GRID", grid);
        Set(v, "THICKNESS_FILTER", "1");
        Set(v, "MIN_THICKNESS", "2");
        Set(v, "STRIPPING_RATIO_FILTER", "1");
        Set(v, "MAX_STRIPPING_RATIO", "1");
        Set(r, "FILTER_A", "1");
        Set(r, "FILTER_A_MIN", "10");
        Set(r, "FILTER_A_MAX", "20");
        Set(v, "POLYCLIP", "1");
        Set("TABLES", "POLYGON_TABLE", "Seam");
        Set(v, "DISTANCE_FILTER", "1");
        Set(v, "DISTANCE_CUTOFF", "2");
        Set(v, "CLASSIFY", "1");
        Set(v, "REPORT_TYPE", "0");
        Set(v, "RESOURCES_LEVEL_1_CUTOFF", "1");
        Set(v, "RESOURCES_LEVEL_2_CUTOFF", "1.5");
        Set(v, "RESOURCES_LEVEL_3_CUTOFF", "2");
        Set(v, "MASSCALC", "1");
        Set(v, "DENSITY_FACTOR", "2");
        Set(r, "DECIMALS", "2");
        Set(r, "CREATE_REPORT", "1");
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Set(Command_Name_Of(596, true).c_str(), "OUTPUT_CSV_FILE", csv);
    }
    void TearDown() override
    {
        if (reader_swapped) Set_Clip_Polygon_Reader(old_reader);
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    void Set(const char* Section, const char* Key, const std::string& Value)
    {
        Write_Opt_String(nullptr, Section, Key, Value);
    }
    void Fill(const std::vector<THole>& holes)
    {
        sheet.Clear(8, static_cast<int>(holes.size()) + 1);
        sheet.Define_Column(2, "X", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_UTM_Meters, taRightJustify);
        sheet.Define_Column(4, "Thickness", ctZVALUE, Linear_Meters, taRightJustify);
        sheet.Define_Column(5, "Overburden", ctZVALUE, Linear_Meters, taRightJustify);
        sheet.Define_Column(6, "Grade", ctZVALUE, Linear_Meters, taRightJustify);
        for (std::size_t i = 0; i < holes.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            const THole& h = holes[i];
            int c = 2;
            for (double value : {h.x, h.y, h.thickness, h.overburden, h.grade})
                sheet.Add(c++, r, Float_To_Fixed_Invariant(value, 6));
        }
    }
    // The table, read by the grid clipper as start-up's table reader reads it.
    void Polygon_Table()
    {
        old_reader = Set_Clip_Polygon_Reader([](int, const std::string& Name) {
            TClip_Polygons polygons(1);
            std::vector<TLookup_XY_Row> rows;
            if (Read_Polygon_Table(Name, rows))
                for (const TLookup_XY_Row& r : rows)
                    if (r.X && r.Y) polygons[0].push_back({*r.X, *r.Y});
            return polygons;
        });
        reader_swapped = true;
        Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Seam', 'Polygon');");
        const std::string id = std::to_string(Scalar("SELECT ProjectTablesId FROM ProjectTables WHERE TableName = 'Seam'").AsInteger());
        Sql("INSERT INTO tPolygon (ProjectTablesId, X, Y) VALUES (" + id + ", -0.5, -0.5), (" + id + ", 4.5, -0.5), (" +
            id + ", 4.5, 4.5), (" + id + ", -0.5, 4.5);");
    }
    // The ledger through Python's csv module: description (indent removed), result, units.
    std::vector<std::vector<std::string>> Ledger_Rows()
    {
        std::string out;
        const std::string program = "import csv\n"
                                    "for row in csv.reader(open('" + csv + "', newline='', encoding='utf-8-sig')):\n"
                                    "    print('\\t'.join(c.strip('\\u00a0 ') for c in (row + ['', '', ''])[0:3]))\n";
        EXPECT_TRUE(Run_Python(folder + "ledger.py", program, out)) << out;
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> cells(3);
            std::istringstream in(line);
            for (std::string& c : cells) std::getline(in, c, '\t');
            rows.push_back(cells);
        }
        return rows;
    }
    static std::vector<std::string> Results_Of(const std::vector<std::vector<std::string>>& Rows,
                                               const std::string& Description)
    {
        std::vector<std::string> v;
        for (const auto& r : Rows)
            if (r[0] == Description) v.push_back(r[1]);
        return v;
    }
    static bool Has(const std::vector<std::vector<std::string>>& Rows, const std::string& Description)
    {
        for (const auto& r : Rows)
            if (r[0] == Description) return true;
        return false;
    }
    static std::vector<std::string> Texts(const std::vector<double>& Values)
    {
        std::vector<std::string> v;
        for (double x : Values) v.push_back(Float_To_Text(x, 2));
        return v;
    }
    static int Working_Grids_Left()
    {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Program_Temp_Folder(), ec))
            n += e.path().filename().string().rfind("VN_RGR", 0) == 0;
        return n;
    }
    double Node(int i, int j)
    {
        TVN_Grid g;
        EXPECT_TRUE(g.Load(grid, "", false));
        return g.Node(i, j);
    }

    TSuperGrid sheet;
    std::string grid, csv;
    TClip_Polygon_Reader old_reader;
    bool reader_swapped = false;
    TFormatSettings saved_format;
};

// Volumes (1 m2 cells): 25 x 2 + 30 x 1 + 30 x 3 + 36 x 4 = 314; the thin lower right to 0: 284;
// the upper left stripped: 194; the upper right grade: 50; within 2 m of (2, 2) 13 nodes: 26.
// Classes of those 13 nodes of 2 m: d <= 1 five, d = 1.41 four, d = 2 four.
TEST_F(Grid_Reserves, FiltersAndClassesEqualHandCounts)
{
    ASSERT_TRUE(Run(596, &sheet)) << Logged();
    EXPECT_NE(Logged().find("Warning: Unable to locate polygon table \"Seam\"; continuing without polygon clipping."),
              std::string::npos);
    const auto rows = Ledger_Rows();
    EXPECT_EQ(Results_Of(rows, "Volume"), Texts({314, 284, 194, 50, 26, 10, 8, 8, 0}));
    EXPECT_EQ(Results_Of(rows, "Mass"), Texts({628, 568, 388, 100, 52, 20, 16, 16, 0}));
    // A node at the minimum survives; one below becomes 0, a value and not a null.
    EXPECT_EQ(Results_Of(rows, "Minimum node value"), Texts({1, 0, 0, 0, 0}));
    EXPECT_EQ(Results_Of(rows, "Null nodes"), (std::vector<std::string>(5, "0")));
    EXPECT_EQ(Results_Of(rows, "Minimum Acceptable Grade"), Texts({10}));
    for (const char* d : {"Filters:", "Initial Thickness Model:", "After Applying Thickness Filter:",
                          "After Implementing Stripping Ratio Filter", "After Implementing Grade Filter:",
                          "After Implementing Distance-Cutoff Filter:", "Distance-Qualified Geologic Resources:",
                          "Proven:", "Probable:", "Inferred:", "Unclassified:"})
        EXPECT_TRUE(Has(rows, d)) << d;
    EXPECT_FALSE(Has(rows, "After Polygon Clipping:"));
    // Mass per cell: 2 m x 2 t/m3 x 1 m2 within the cutoff, 0 elsewhere.
    EXPECT_DOUBLE_EQ(Node(2, 2), 4);
    EXPECT_DOUBLE_EQ(Node(4, 2), 4);
    EXPECT_DOUBLE_EQ(Node(0, 0), 0);
    EXPECT_DOUBLE_EQ(Node(7, 7), 0);
    EXPECT_EQ(Working_Grids_Left(), 0);
}

// The polygon keeps the lower left quadrant: its 96 outside nodes become null and leave the
// volume.
TEST_F(Grid_Reserves, PolygonClippingNullsTheOutsideNodes)
{
    Polygon_Table();
    for (const char* k : {"THICKNESS_FILTER", "STRIPPING_RATIO_FILTER", "DISTANCE_FILTER", "CLASSIFY", "MASSCALC"})
        Set("VOLUMETRICS", k, "0");
    Set("RES2D", "FILTER_A", "0");
    ASSERT_TRUE(Run(596, &sheet)) << Logged();
    const auto rows = Ledger_Rows();
    EXPECT_EQ(Results_Of(rows, "Volume"), Texts({314, 50}));
    EXPECT_EQ(Results_Of(rows, "Null nodes"), (std::vector<std::string>{"0", "96"}));
    EXPECT_TRUE(TVN_Grid::Is_Null(Node(5, 5)));
    EXPECT_DOUBLE_EQ(Node(4, 4), 2);
    EXPECT_EQ(Working_Grids_Left(), 0);
}

// Filter A over two graded holes cannot be gridded: the run fails, says which step, writes no
// ledger and leaves no working grid.
TEST_F(Grid_Reserves, AFailedFilterFailsTheRun)
{
    sheet.Add(6, sheet.FixedRows() + 2, "");
    sheet.Add(6, sheet.FixedRows() + 3, "");
    EXPECT_FALSE(Run(596, &sheet));
    EXPECT_NE(Logged().find("Error: The filter A failed; grid volumetrics stopped."), std::string::npos) << Logged();
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_EQ(Working_Grids_Left(), 0);
}

// A text source of X, Y and thickness only: a switched-on filter whose column it lacks stops
// the run before anything is gridded; with none the file's thicknesses are gridded.
TEST_F(Grid_Reserves, TextSourceMustHoldTheColumnsOfItsFilters)
{
    std::ofstream(folder + "holes.txt") << "2,2,2\n7,2,1\n2,7,3\n7,7,4\n";
    Set("RES2D", "DATA_SOURCE", "1");
    Set("RES2D", "ASCII_FILE", folder + "holes.txt");
    Write_Opt_Int(nullptr, "RES2D", "ASCII_DELIMITER", ',');
    for (const char* k : {"THICKNESS_FILTER", "DISTANCE_FILTER", "CLASSIFY", "MASSCALC", "POLYCLIP"})
        Set("VOLUMETRICS", k, "0");
    const struct {
        const char* what;
        bool stripping;
        const char* filter;
        const char* message;
    } cases[] = {
        {"stripping without overburden", true, nullptr,
         "Warning: Select a valid Overburden Thickness column for the Stripping Ratio Filter."},
        {"filter C without its column", false, "FILTER_C", "Warning: Select a valid column for Filter C."},
        {"no filter", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(grid);
        fs::remove(csv);
        log.Lines.clear();
        Set("VOLUMETRICS", "STRIPPING_RATIO_FILTER", c.stripping ? "1" : "0");
        for (const char* f : {"FILTER_A", "FILTER_C"}) Set("RES2D", f, c.filter && std::string(c.filter) == f ? "1" : "0");
        if (c.message) {
            EXPECT_FALSE(Run(596, &sheet));
            EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
            EXPECT_FALSE(fs::exists(grid));
        } else {
            ASSERT_TRUE(Run(596, &sheet)) << Logged();
            EXPECT_EQ(Results_Of(Ledger_Rows(), "Volume"), Texts({314}));
        }
        EXPECT_EQ(Working_Grids_Left(), 0);
    }
}

}  // namespace
