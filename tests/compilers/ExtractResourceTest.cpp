// The open-pit design (214) on 10 x 10 x 10 solids of unit voxels under a flat surface at 9.5:
// vertical walls take columns only; 40-degree walls take the cone over a voxel three layers
// down, accepted or refused by the stripping limit and always accepted
// without one; walls near horizontal end and take whole layers; the optimisation's "Pass #2"
// raises the floor past a costly ore voxel; the report rows; the failures; and one run through
// the executor whose scene xmllint reads and whose ledger arrives as CSV.

#include "compilers/solid/Extract_Resource.h"
#include "compilers/solid/Solid_Resource_Rows.h"

#include "Zembra3D/Contours_3D.h"
#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Render_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* S = "EXTRACT";
const std::string I3 = "\u00A0\u00A0\u00A0";

struct TVoxel {
    int i, j, k;
};

class Extract_Resource : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        surface = folder + "surface.VnGrd", input = folder + "grades.VnMod", pit = folder + "pit.VnGrd";
        ore = folder + "ore.VnMod";
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Add_Solid_Resource_Rows, std::move(outputs));
        TProjectUnitFields u = proj->Unit_Fields();
        u.Area = Area_Square_Meters, u.Volume = Volume_Cubic_Meters, u.Mass = Mass_Tonnes;
        u.OutXYUnits = XY_LCS_Meters;
        proj->Set_Unit_Fields(u);
        Write_Surface(9.5);
        Set("INPUT_GRID", surface);
        Set("INPUT_SOLID", input);
        Set("OUTPUT_GRID", pit);
        Set("OUTPUT_SOLID", ore);
        Set("THRESHOLD_MIN", "0.5");
        Set("THRESHOLD_MAX", "1.5");
        Set("HEIGHT_INCREMENT", "1");
    }
    void Write_Surface(double Z)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 10, 0, 1, 10);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) g.Save_Node(i, j, Z);
        ASSERT_TRUE(g.Save(surface, false));
    }
    static void Set(const char* Key, const std::string& Value) { Write_Opt_String(nullptr, S, Key, Value); }
    // Grade 1 at the voxels, 0 elsewhere; voxel (i, j, k) lies at (i, j, k).
    void Write_Solid(const std::vector<TVoxel>& Ore)
    {
        TSolid s;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 1;
        s.X_Nodes = s.Y_Nodes = s.Z_Nodes = 10;
        s.X_Max = s.Y_Max = s.Z_Max = 9;
        s.Initialize(0);
        for (const TVoxel& v : Ore) s.Save_Node(v.i, v.j, v.k, 1);
        ASSERT_TRUE(s.Save_Model(input));
    }
    bool Design(TSuperGrid* Ledger = nullptr)
    {
        TExtract_Resource_Compiler c;
        c.Command = 214;
        c.Ledger = Ledger;
        return c.Process();
    }
    // The pit node of each column, and the non-null voxels of the ore solid.
    std::vector<std::vector<double>> Pit()
    {
        TVN_Grid g;
        EXPECT_TRUE(g.Load(pit, "", false));
        std::vector<std::vector<double>> nodes(10, std::vector<double>(10, 0));
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) nodes[i][j] = g.Node(i, j);
        return nodes;
    }
    std::vector<std::string> Ore_Voxels()
    {
        TSolid s;
        std::string name = ore;
        EXPECT_TRUE(s.Load_Model(name, true));
        std::vector<std::string> v;
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < s.Y_Nodes; ++j)
                for (int k = 0; k < s.Z_Nodes; ++k)
                    if (!TSolid::Is_Null(s.Node(i, j, k)))
                        v.push_back(std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) + "=" +
                                    std::to_string(s.Node(i, j, k)));
        return v;
    }
    // Every column's pit node equals Want(i, j).
    void Expect_Pit(const std::function<double(int, int)>& Want, const std::string& What)
    {
        const auto nodes = Pit();
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) EXPECT_DOUBLE_EQ(nodes[i][j], Want(i, j)) << What << " column " << i << "," << j;
    }

    // Set once the fixture has its project folder.
    std::string surface, input, pit, ore;
};

// Horizontal distance of a column from (5, 5).
double From_Centre(int i, int j) { return std::hypot(i - 5.0, j - 5.0); }

TEST_F(Extract_Resource, WallSlopesAndTheStrippingLimit)
{
    Write_Solid({{5, 5, 6}});
    // Vertical walls: the column above the ore and nothing beside it.
    Set("MAX_SLOPE", "-90");
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit([](int i, int j) { return i == 5 && j == 5 ? 5.5 : 9.5; }, "vertical");
    EXPECT_EQ(Ore_Voxels(), std::vector<std::string>{"5,5,6=1.000000"});

    // 40-degree walls reach tan 50 = 1.19 per layer: radii 1.19, 2.38 and 3.58 over layers 7, 8
    // and 9 hold 5, 21 and 37 voxels, so the cone has 63 of waste.
    const auto cone = [](int i, int j) {
        const double d = From_Centre(i, j);
        return d == 0 ? 5.5 : d <= 1.19 ? 6.5 : d <= 2.38 ? 7.5 : d <= 3.58 ? 8.5 : 9.5;
    };
    Set("MAX_SLOPE", "-40");
    Set("APPLY_MAX_STRIPPING_RATIO", "1");
    Set("MAX_STRIPPING_RATIO", "63");
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit(cone, "ratio 63 within the limit");
    EXPECT_EQ(Ore_Voxels(), std::vector<std::string>{"5,5,6=1.000000"});

    Set("MAX_STRIPPING_RATIO", "62.9");
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit([](int, int) { return 9.5; }, "refused cone");
    EXPECT_TRUE(Ore_Voxels().empty());

    // Without the limit every cone passes, the small one too.
    Set("APPLY_MAX_STRIPPING_RATIO", "0");
    Set("MAX_STRIPPING_RATIO", "0.1");
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit(cone, "no limit");

    // Walls near horizontal take every voxel above the ore's layer; the search ends at the solid.
    for (const char* slope : {"0", "-0.000000001"}) {
        Set("MAX_SLOPE", slope);
        ASSERT_TRUE(Design()) << Logged();
        Expect_Pit([](int i, int j) { return i == 5 && j == 5 ? 5.5 : 6.5; }, std::string("slope ") + slope);
    }
}

TEST_F(Extract_Resource, BoundaryPolygonDropsWholeConesTheSolidsSidesCutThem)
{
    // 40-degree cones reach 3 columns out at the top layer. The boundary holds columns 2 to 8.
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Lease', 'Polygon');"
        "INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) SELECT rowid, 1, 1.5, 1.5 FROM ProjectTables "
        "WHERE TableName = 'Lease';"
        "INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) SELECT rowid, 2, 8.5, 1.5 FROM ProjectTables "
        "WHERE TableName = 'Lease';"
        "INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) SELECT rowid, 3, 8.5, 8.5 FROM ProjectTables "
        "WHERE TableName = 'Lease';"
        "INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) SELECT rowid, 4, 1.5, 8.5 FROM ProjectTables "
        "WHERE TableName = 'Lease';");
    Set("MAX_SLOPE", "-40");
    Set("PERIMETER_FILTER", "1");
    Write_Opt_String(nullptr, "TABLES", "POLYGON_TABLE", "Lease");
    const auto cone_at = [](int ci, int cj) {
        return [ci, cj](int i, int j) {
            const double d = std::hypot(i - ci, j - cj);
            return d == 0 ? 5.5 : d <= 1.19 ? 6.5 : d <= 2.38 ? 7.5 : d <= 3.58 ? 8.5 : 9.5;
        };
    };
    Write_Solid({{5, 5, 6}});
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit(cone_at(5, 5), "inside the boundary");
    // Three columns from the boundary's edge the top of the cone leaves it: no part is mined.
    Write_Solid({{4, 5, 6}});
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit([](int, int) { return 9.5; }, "reaching outside");
    EXPECT_TRUE(Ore_Voxels().empty());
    // Without the boundary a cone past the solid's side is kept, cut at the side.
    Set("PERIMETER_FILTER", "0");
    Write_Solid({{1, 5, 6}});
    ASSERT_TRUE(Design()) << Logged();
    Expect_Pit(cone_at(1, 5), "cut at the side");

    Set("PERIMETER_FILTER", "1");
    Write_Opt_String(nullptr, "TABLES", "POLYGON_TABLE", "Nowhere");
    log.Lines.clear();
    EXPECT_FALSE(Design());
    EXPECT_TRUE(log.Has("Error: No perimeter polygons were found in \"Nowhere\".")) << Logged();
}

TEST_F(Extract_Resource, OptimisationRaisesTheFloorPastCostlyOre)
{
    // The surface 5 above the solid's top counts in the pit but not in the cones. (5, 5, 1)
    // carries 8 of waste and (2, 2, 8) one: both cones pass 9, the pit's (21 - 2) / 2 = 9.5 does
    // not, and the second pass starts at layer 2, above the deep ore.
    Write_Surface(14.5);
    Write_Solid({{5, 5, 1}, {2, 2, 8}});
    Set("MAX_SLOPE", "-90");
    Set("APPLY_MAX_STRIPPING_RATIO", "1");
    Set("MAX_STRIPPING_RATIO", "9");
    Set("OPTIMIZE", "1");
    ASSERT_TRUE(Design()) << Logged();
    EXPECT_TRUE(log.Has("Pass #2: Total Stripping Ratio (9.5) is greater than Maximum Acceptable Stripping Ratio "
                        "(9.0).  Increasing Minimum Elevation from 1.0 to 2.0 and re-processing the data."))
        << Logged();
    EXPECT_FALSE(log.Has("Pass #3"));
    Expect_Pit([](int i, int j) { return i == 2 && j == 2 ? 7.5 : 14.5; }, "second pass");
    EXPECT_EQ(Ore_Voxels(), std::vector<std::string>{"2,2,8=1.000000"});

    // Without OPTIMIZE the first pass stands.
    log.Lines.clear();
    Set("OPTIMIZE", "0");
    ASSERT_TRUE(Design()) << Logged();
    EXPECT_FALSE(log.Has("Pass #"));
    EXPECT_EQ(Ore_Voxels().size(), 2u);

    // A limit that no pass meets climbs to the top layer and fails.
    log.Lines.clear();
    Set("OPTIMIZE", "1");
    Set("MAX_STRIPPING_RATIO", "5");
    EXPECT_FALSE(Design());
    EXPECT_TRUE(log.Has("Pass #3: "));
    EXPECT_TRUE(log.Has("Error: Unable to create model that satisfies user specifications. Minimum elevation "
                        "reached 9.0, maximum available elevation is 9.0, maximum stripping ratio is 5.0."))
        << Logged();
}

TEST_F(Extract_Resource, ReportRows)
{
    // (5, 5, 6) is mined with 3 of waste; (1, 1, 0) would carry 9 and stays in the ground.
    Write_Solid({{5, 5, 6}, {1, 1, 0}});
    Set("MAX_SLOPE", "-90");
    Set("APPLY_MAX_STRIPPING_RATIO", "1");
    Set("MAX_STRIPPING_RATIO", "5");
    Set("DENSITY_FACTOR", "2.5");
    Set("TARGET_NAME", "Gold");
    Set("CUTOFF_UNITS", "g/t");
    Set("REPORT", "1");
    TSuperGrid ledger(Generic_Personality);
    ledger.Ledger_Y = 1;
    ASSERT_TRUE(Design(&ledger)) << Logged();
    EXPECT_EQ(ledger.Cells(2, 0), "Description");
    EXPECT_EQ(ledger.Cells(3, 0), "Results");
    EXPECT_EQ(ledger.Cells(4, 0), "Units");
    int first = 1;
    while (first < ledger.RowCount() && ledger.Cells(2, first) != "Pit Shell:") ++first;
    ASSERT_LT(first, ledger.RowCount());
    EXPECT_NE(ledger.Cells(2, first - 2).find("Gold Extraction Report"), std::string::npos);
    const std::vector<std::vector<std::string>> want = {
        {"Pit Shell:", "", ""},
        {I3 + "Volume", "4.0", "Cubic Meters"},
        {I3 + "Mass", "10.0", "Tonnes"},
        {I3 + "Depth", "4.0", "Meters"},
        {I3 + "Areal Extent", "1.0", "Square Meters"},
        {"", "", ""},
        {"Extracted Materials:", "", ""},
        {I3 + "Ore Volume", "1.0", "Cubic Meters"},
        {I3 + "Ore Mass", "2.5", "Tonnes"},
        {I3 + "Waste Volume", "3.0", "Cubic Meters"},
        {I3 + "Waste Mass", "7.5", "Tonnes"},
        {I3 + "Stripping Ratio", "3.0", "Mined Waste / Mined Gold"},
        {"", "", ""},
        {"User-Defined Parameters:", "", ""},
        {I3 + "Maximum Depth", "n/a", ""},
        {I3 + "Maximum Slope", "-90.0", "Degrees"},
        {I3 + "Maximum Bench Height", "n/a", ""},
        {I3 + "Minimum Gold Value ", "0.5", "g/t"},
        {I3 + "Maximum Gold Value ", "1.5", "g/t"},
        {I3 + "Maximum Acceptable Stripping Ratio ", "5.0", "Mined Waste / Mined Gold"},
        {I3 + "Density Conversion Factor", "2.5", "Tonnes Per Cubic Meters"},
        {"Unmined Gold:", "", ""},
        {I3 + "Volume", "1.0", "Cubic Meters"},
        {I3 + "Mass", "2.5", "Tonnes"},
    };
    for (std::size_t r = 0; r < want.size(); ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(ledger.Cells(2 + c, first + static_cast<int>(r)), want[r][static_cast<std::size_t>(c)])
                << "row " << r << " column " << 2 + c;

    // Nothing mined: the ratio row names the missing ore.
    Set("MAX_STRIPPING_RATIO", "1");
    TSuperGrid none(Generic_Personality);
    none.Ledger_Y = 1;
    ASSERT_TRUE(Design(&none)) << Logged();
    bool found = false;
    for (int r = 1; r < none.RowCount(); ++r)
        if (none.Cells(2, r) == I3 + "Stripping Ratio") {
            found = true;
            EXPECT_EQ(none.Cells(3, r), "No Gold Extracted");
            EXPECT_EQ(none.Cells(4, r), "");
        }
    EXPECT_TRUE(found);
}

TEST_F(Extract_Resource, Failures)
{
    Write_Solid({{5, 5, 6}});
    struct TCase {
        const char* key;
        const char* value;
        const char* message;
    };
    const TCase cases[] = {
        {"MAX_SLOPE", "5", "Error: Maximum slope must be negative."},
        {"HEIGHT_INCREMENT", "0", "Error: Extract-resource height increment must be greater than zero."},
        {"THRESHOLD_MIN", "2", "Error: All ore has been removed by filter settings. Aborting process."},
        {"ADD_BENCHES", "1", "Error: Extract-resource bench height must be greater than zero."},
    };
    for (const TCase& c : cases) {
        Set("MAX_SLOPE", "-90");
        Set("HEIGHT_INCREMENT", "1");
        Set("THRESHOLD_MIN", "0.5");
        Set("ADD_BENCHES", "0");
        Set(c.key, c.value);
        log.Lines.clear();
        fs::remove(ore);
        EXPECT_FALSE(Design()) << c.key;
        EXPECT_TRUE(log.Has(c.message)) << c.key << "\n" << Logged();
        EXPECT_FALSE(fs::exists(ore)) << c.key;
    }
    // The depth limit leaves the ore 3.5 below the surface out.
    Set("ADD_BENCHES", "0");
    Set("MAX_DEPTH_FILTER", "1");
    Set("MAX_DEPTH", "3");
    log.Lines.clear();
    EXPECT_FALSE(Design());
    EXPECT_TRUE(log.Has("Error: All ore has been removed by filter settings.")) << Logged();
}

TEST_F(Extract_Resource, BenchesAndPedestals)
{
    // Project Z from 0 to 100 with benches 2 high: a pit node at 5.5 drops to the bench at 4.
    Project->Z.Min = 0;
    Project->Z.Max = 100;
    Write_Solid({{5, 5, 6}, {2, 2, 6}});
    Set("MAX_SLOPE", "-90");
    Set("ADD_BENCHES", "1");
    Set("BENCH_HEIGHT", "2");
    Set("BUFFER_RADIUS", "1");
    // Column (2, 2) stays as a pedestal.
    TVN_Grid p;
    p.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 10, 0, 1, 10);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) p.Save_Node(i, j, i == 2 && j == 2 ? 1 : 0);
    ASSERT_TRUE(p.Save(folder + "pedestal.VnGrd", false));
    Set("ADD_PEDESTALS", "1");
    Set("PEDESTAL_GRID", folder + "pedestal.VnGrd");
    ASSERT_TRUE(Design()) << Logged();
    // The bench width mines the four neighbours at the ore's layer: their bottom 5.5 benches to 4.
    Expect_Pit(
        [](int i, int j) {
            if (i == 2 && j == 2) return 9.5;
            for (const auto& [ci, cj] : {std::pair{5, 5}, std::pair{2, 2}})
                if (std::hypot(i - ci, j - cj) <= 1) return 4.0;
            return 9.5;
        },
        "benches");
    EXPECT_EQ(Ore_Voxels(), std::vector<std::string>{"5,5,6=1.000000"});
}

// Once through the executor: the pit, ore and waste files, the scene with the three items
// (xmllint reads it) and the report as a CSV ledger.
TEST_F(Extract_Resource, ThroughTheExecutor)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    // The program's own 3D grid-map branch renders the pit; the one before comes back after.
    struct TRenderer_Scope {
        TGrid_Map_3D_Renderer old = Set_Grid_Map_3D_Renderer({});
        TRenderer_Scope() { Install_Grid_Map_3D_Renderer(); }
        ~TRenderer_Scope() { Set_Grid_Map_3D_Renderer(old); }
    } renderer;
    Write_Solid({{5, 5, 6}});
    Set("MAX_SLOPE", "-90");
    Set("SAVE_WASTE", "1");
    Set("WASTE_SOLID", folder + "waste.VnMod");
    Set("REPORT", "1");
    Set("TARGET_NAME", "Gold");
    Write_Opt_Int(nullptr, "GENERAL", "CREATE_3D", 1);
    Write_Opt_Bool(nullptr, "EXTRACTRESOURCE", "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, "EXTRACTRESOURCE", "OUTPUT_3D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "EXTRACTRESOURCE", "OUTPUT_3D_DISPLAY", false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, "EXTRACTRESOURCE", "OUTPUT_CSV_FILE", folder + "pit.csv");
    ASSERT_TRUE(Run(214)) << Logged();
    EXPECT_TRUE(fs::exists(pit));
    EXPECT_TRUE(fs::exists(ore));
    TSolid waste;
    std::string name = folder + "waste.VnMod";
    ASSERT_TRUE(waste.Load_Model(name, true));
    int mined = 0;
    for (int k = 0; k < 10; ++k) mined += waste.Node(5, 5, k) == 1.0f;
    EXPECT_EQ(mined, 3);
    const std::string scene = folder + "EXTRACTRESOURCE_1.Vn3D";
    ASSERT_TRUE(fs::exists(scene)) << Logged();
    EXPECT_EQ(std::system(("xmllint --noout '" + scene + "'").c_str()), 0);
    std::ifstream in(scene);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* item : {"Extracted Ore", "Mined Waste", "Pit"})
        EXPECT_NE(text.str().find(item), std::string::npos) << item;
    std::ifstream csv(folder + "pit.csv");
    std::stringstream rows;
    rows << csv.rdbuf();
    EXPECT_NE(rows.str().find("Pit Shell:"), std::string::npos) << rows.str();
    EXPECT_NE(rows.str().find("Gold Extraction Report"), std::string::npos);

    // A failure writes no ledger.
    fs::remove(folder + "pit.csv");
    Set("THRESHOLD_MIN", "5");
    EXPECT_FALSE(Run(214));
    EXPECT_FALSE(fs::exists(folder + "pit.csv"));
}

}  // namespace
