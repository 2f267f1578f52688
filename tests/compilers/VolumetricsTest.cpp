// Ore-body volumetrics through the executor on a fixture project in metres: a grade-0.5 block
// with a one-metre waste parting and a one-metre stringer above it, in 1 m voxels, narrowed
// by every mining filter, with control points from an interval track (a disabled borehole's
// points left out). Each stage's voxels, volumes and masses, the net mass and the distance
// classes equal hand counts, over an interval track (352) and a time-interval track (795);
// the CSV ledger is read back by Python's csv module. Refusals
// (geographic project, missing names, a failing filter) leave no output file; a missing polygon
// table in batch mode warns and goes on.

#include "compilers/solid/Volumetrics3d.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Columns by X index (each with Y 0..3): 0 low-grade waste (its last column null), 1 a deep
// block (ore 4-8, parting 9, ore 10-12), 2-4 the block (ore 6-8, parting 9, ore 10-12), 5 a
// shallow block (ore 6-7, parting 8, ore 9-11), 6 a thin block (ore 6-8), 7 barren; every block
// column has a stringer at layer 15.
float Grade(int i, int j, int k)
{
    if (i == 0) return j == 3 ? Null_Voxel : 0.1f;
    const auto ore = [k](int a, int b) { return k >= a && k <= b; };
    bool in = false;
    switch (i) {
    case 1: in = ore(4, 8) || ore(10, 12); break;
    case 2:
    case 3:
    case 4: in = ore(6, 8) || ore(10, 12); break;
    case 5: in = ore(6, 7) || ore(9, 11); break;
    case 6: in = ore(6, 8); break;
    default: return 0.0f;
    }
    return in || k == 15 ? 0.5f : 0.0f;
}

struct TRow {
    std::string label, value, units;
};

class Volumetrics : public Db_Executor_Env {
public:
    void SetUp() override
    {
        DmfFixture::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        Open_Executor(Add_Volumetrics_Rows);
        Use_Units(XY_UTM_Meters);
        model = folder + "grade.VnMod";
        boolean = folder + "ore.VnMod";
        thickness = folder + "ore.VnGrd";
        surface = folder + "ground.VnGrd";
        csv = folder + "volumetrics.csv";
        Write_Model();
        Write_Ground();
        Control_Points();
        Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Pit', 'Polygon');");
        const std::string pit = std::to_string(Scalar("SELECT ProjectTablesId FROM ProjectTables WHERE TableName = 'Pit'").AsInteger());
        Sql("INSERT INTO tPolygon (ProjectTablesId, X, Y) VALUES (" + pit + ", -0.5, -0.5), (" + pit +
            ", 3.5, -0.5), (" + pit + ", 3.5, 3.5), (" + pit + ", -0.5, 3.5);");
        Options();
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    // Back to the full chain with fresh inputs and no outputs.
    void SetUp_Case()
    {
        for (const std::string& f : {boolean, thickness, csv}) fs::remove(f);
        Use_Units(XY_UTM_Meters);
        Write_Model();
        Write_Ground();
        Options();
    }
    void Use_Units(TVN_Units xy)
    {
        Set_Units(Linear_Meters, xy, xy);
        TProjectUnitFields u = proj->Unit_Fields();
        u.Volume = Volume_Cubic_Meters;
        proj->Set_Unit_Fields(u);
    }
    void Write_Model(TVN_Units Z_Units = Linear_Meters, TVN_Units XY_Units = XY_UTM_Meters,
                     xyz_type Spacing = {1, 1, 1})
    {
        TSolid s;
        s.X_Spacing = Spacing.X, s.Y_Spacing = Spacing.Y, s.Z_Spacing = Spacing.Z;
        s.X_Nodes = 8, s.Y_Nodes = 4, s.Z_Nodes = 20;
        s.X_Max = 7 * Spacing.X, s.Y_Max = 3 * Spacing.Y, s.Z_Max = 19 * Spacing.Z;
        s.unitz.XY_Units = XY_Units;
        s.unitz.Z_Units = Z_Units;
        s.Initialize(Null_Voxel);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 20; ++k) s.Save_Node(i, j, k, Grade(i, j, k));
        ASSERT_TRUE(s.Save_Model(model));
        solid_xy = std::make_unique<TSolid>();
        std::string name = model;
        ASSERT_TRUE(solid_xy->Load_Model(name, true));
    }
    // Flat ground at 17.5: the two top layers are air, which is no overburden.
    void Write_Ground()
    {
        TVN_Grid g;
        Copy_Solid_XY_To_Grid(*solid_xy, g);
        for (int i = 0; i < g.X_Nodes; ++i)
            for (int j = 0; j < g.Y_Nodes; ++j) g.Save_Node(i, j, 17.5);
        ASSERT_TRUE(g.Save(surface, false));
    }
    // One point a metre from 19 m down to 1 m elevation under (1, 0), so that distances to a
    // voxel are horizontal; the disabled hole at (3, 3) would bring the far columns in.
    void Control_Points()
    {
        const std::string a = std::to_string(AddBorehole("A", 1, 0, 20, 20));
        const std::string off = std::to_string(AddBorehole("C", 3, 3, 20, 20, -1e27, false));
        std::string rows;
        for (int d = 1; d <= 19; ++d)
            for (const std::string& bh : {a, off}) {
                if (!rows.empty()) rows += ", ";
                rows += "(" + bh + ", 1, " + std::to_string(d - 0.5) + ", " + std::to_string(d + 0.5) + ", 0.5)";
            }
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, RangeChecking, Visible) VALUES (1, 'Gold', 0, 1);"
            "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES " + rows);
        // The same samples as a time-interval track.
        std::string dated;
        for (int d = 1; d <= 19; ++d)
            for (const std::string& bh : {a, off}) {
                if (!dated.empty()) dated += ", ";
                dated += "(" + bh + ", 1, " + std::to_string(d - 0.5) + ", " + std::to_string(d + 0.5) +
                         ", '2020-01-02 00:00:00', 0.5)";
            }
        Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Gold');"
            "INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES " + dated);
        dm->qLocNames.Close();
    }
    void Set(const char* Section, const char* Key, const std::string& Value)
    {
        Write_Opt_String(nullptr, Section, Key, Value);
    }
    void Options()
    {
        Set("IDATA_VOLUME", "INPUT_SOLID", model);
        Set("IDATA_0", "TRACK", "Gold");
        const char* r = "RESERVES";
        const char* v = "VOLUMETRICS";
        Set(r, "OUTPUT_GRID", thickness);
        Set(r, "INPUT_GRID", surface);
        Set(r, "OUTPUT_MODEL", boolean);
        Set(r, "MIN", "0.4");
        Set(r, "MAX", "0.6");
        Set(r, "INTERBURDEN_FILTER", "1");
        Set(r, "MAX_INTERBED_THICKNESS", "1.5");
        Set(v, "THICKNESS_FILTER", "1");
        Set(r, "WASTE_CUTOFF", "2");
        Set(r, "TOTAL_ORE_FILTER", "1");
        Set(r, "TOTAL_ORE_FILTER_MIN", "5");
        Set(r, "STRIPPING_RATIO_FILTER", "1");
        Set(v, "MAX_STRIPPING_RATIO", "0.9");
        Set(v, "STRIPPING_METHOD", "0");
        Set(v, "POLYCLIP", "1");
        Set("TABLES", "POLYGON_TABLE", "Pit");
        Set(v, "DISTANCE_FILTER", "1");
        Set(v, "DISTANCE_CUTOFF", "3");
        Set(v, "CLASSIFY", "1");
        Set(r, "RESOURCES", "1");
        Set(v, "PROVEN_DISTANCE", "1");
        Set(v, "PROBABLE_DISTANCE", "2");
        Set(v, "INFERRED_DISTANCE", "2.9");
        Set(v, "DENSITY_FACTOR", "2.5");
        Set(r, "ORE_NAME", "Gold");
        Set(r, "MASS_UNITS", "Tonnes");
        Set(r, "LENGTH_UNITS", "Meters");
        for (const char* k : {"G_DECIMALS", "LENGTH_DECIMALS", "MASS_DECIMALS", "VOLUME_DECIMALS"}) Set(r, k, "3");
        Set(r, "CREATE_REPORT", "1");
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Set(Command_Name_Of(352, true).c_str(), "OUTPUT_CSV_FILE", csv);
    }
    // The ledger's rows as Python's csv module reads them: item (indent removed), value, units.
    std::vector<TRow> Ledger_Rows()
    {
        std::string out;
        const std::string program = "import csv, sys\n"
                                    "for row in csv.reader(open(sys.argv[1] if len(sys.argv) > 1 else '" + csv +
                                    "', newline='', encoding='utf-8-sig')):\n"
                                    "    cells = (row + ['', '', ''])[0:3]\n"
                                    "    print('\\t'.join(c.strip('\\u00a0 ') for c in cells))\n";
        EXPECT_TRUE(Run_Python(folder + "ledger.py", program, out)) << out;
        std::vector<TRow> rows;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            TRow r;
            std::istringstream cells(line);
            std::getline(cells, r.label, '\t');
            std::getline(cells, r.value, '\t');
            std::getline(cells, r.units, '\t');
            rows.push_back(r);
        }
        return rows;
    }
    static std::vector<std::string> Values_Of(const std::vector<TRow>& Rows, const std::string& Label)
    {
        std::vector<std::string> v;
        for (const TRow& r : Rows)
            if (r.label == Label) v.push_back(r.value);
        return v;
    }
    static std::string Fixed(double v) { return Float_To_Text(v, 3); }
    double Thickness(int i, int j)
    {
        TVN_Grid g;
        EXPECT_TRUE(g.Load(thickness, "", false));
        return g.Node(i, j);
    }

    std::string model, boolean, thickness, surface, csv;
    std::unique_ptr<TSolid> solid_xy;
    TFormatSettings saved_format;
};

// Stage counts (voxels per column x 4 columns of each X index):
//   boolean      36 + 3 x 28 + 24 + 16          = 160
//   interburden  partings to ore: 40 + 96 + 28 + 16 = 180
//   thin ore     stringers gone: 36 + 84 + 24 + 12   = 156
//   total ore    the thin block (3 m < 5 m) gone     = 144
//   stripping    below the ground at 17.5 the shallow block (6 m waste / 6 m ore > 0.9) gone,
//                the block (5 m / 7 m) stays                = 120
//   polygon      X index 4 outside the pit           = 92
//   distance     (2, 3) and (3, 3) beyond 3 m of the hole at (1, 0); (1, 3) at exactly 3 m stays = 78
TEST_F(Volumetrics, EveryStageOfTheOreBodyEqualsHandCounts)
{
    ASSERT_TRUE(Run(352)) << Logged();
    const std::vector<TRow> rows = Ledger_Rows();
    const std::vector<double> stages = {160, 180, 156, 144, 120, 92, 78};
    std::vector<std::string> voxels, volumes, masses;
    for (double n : stages) {
        voxels.push_back(Float_To_Text(n, 0));
        volumes.push_back(Fixed(n));
        masses.push_back(Fixed(n * 2.5));
    }
    EXPECT_EQ(Values_Of(rows, "True (G=1.0) Voxels"), voxels);
    EXPECT_EQ(Values_Of(rows, "True (G=1.0) Voxel Volume"), volumes);
    EXPECT_EQ(Values_Of(rows, "True (G=1.0) Voxel Mass"), masses);

    // The input: 160 voxels of 0.5 and 60 of 0.1 are non-zero; one column is null.
    EXPECT_EQ(Values_Of(rows, "Non-Zero Nodes"), std::vector<std::string>{"220"});
    EXPECT_EQ(Values_Of(rows, "Non-Zero Volume"), std::vector<std::string>{Fixed(220)});
    EXPECT_EQ(Values_Of(rows, "Sum Of All Node Values"), std::vector<std::string>{Fixed(160 * 0.5 + 60 * 0.1)});
    EXPECT_EQ(Values_Of(rows, "Null Voxels").front(), "20");
    EXPECT_EQ(Values_Of(rows, "Total Voxels"), std::vector<std::string>{"640"});
    EXPECT_EQ(Values_Of(rows, "Model Volume"), std::vector<std::string>{Fixed(640)});
    EXPECT_EQ(Values_Of(rows, "Model Mass"), std::vector<std::string>{Fixed(1600)});

    // Net mass: the 78 voxels less the 10 partings that the interburden filter made ore hold
    // grade 0.5 in 1 m3 at 2.5 t/m3.
    EXPECT_EQ(Values_Of(rows, "Gold Net Mass:"), std::vector<std::string>{Fixed(68 * 0.5 * 1 * 2.5)});

    // Classes by the horizontal distance to (1, 0): proven <= 1 m (a voxel at exactly 1 m is
    // proven), probable <= 2 m, inferred <= 2.9 m, the rest unclassified.
    const struct {
        const char* label;
        double voxels;
    } classes[] = {{"Proven Resources", 9 + 9 + 7}, {"Probable Resources", 9 + 7 + 7},
                   {"Inferred Resources", 7 + 7 + 7}, {"Unclassified", 9}};
    for (const auto& c : classes) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Values_Of(rows, std::string(c.label) + " Volume"), std::vector<std::string>{Fixed(c.voxels)});
        EXPECT_EQ(Values_Of(rows, std::string(c.label) + " Mass"), std::vector<std::string>{Fixed(c.voxels * 2.5)});
    }
    EXPECT_EQ(Values_Of(rows, "Maximum Stripping Ratio"), std::vector<std::string>{"1"});

    // The thickness grid: summed height of the ore voxels of each column.
    const struct {
        int i, j;
        double metres;
    } nodes[] = {{1, 0, 9}, {1, 3, 9}, {2, 0, 7}, {2, 3, 0}, {4, 0, 0}, {5, 0, 0}, {6, 1, 0}, {0, 0, 0}};
    for (const auto& n : nodes) EXPECT_DOUBLE_EQ(Thickness(n.i, n.j), n.metres) << n.i << "," << n.j;
    TSolid ore;
    std::string name = boolean;
    ASSERT_TRUE(ore.Load_Model(name, true));
    EXPECT_EQ(ore.Node(1, 0, 9), 1.0f) << "the parting became ore";
    EXPECT_EQ(ore.Node(1, 0, 15), 0.0f) << "the stringer became waste";
}

// Without the polygon table a batch run warns and goes on; X index 4 then stays and only its
// column at (4, 0), 3 m from the hole, passes the distance filter: 120 - 7 x 5 = 85. With the
// reserve classes only the first two are reported (that column, beyond 2.9 m, in neither).
TEST_F(Volumetrics, MissingPolygonTableInBatchWarnsAndGoesOn)
{
    Set("TABLES", "POLYGON_TABLE", "Gone");
    Set("RESERVES", "RESOURCES", "0");
    ASSERT_TRUE(Run(352)) << Logged();
    EXPECT_NE(Logged().find("Warning: Unable to locate polygon table \"Gone\"; continuing without polygon clipping."),
              std::string::npos)
        << Logged();
    const std::vector<TRow> rows = Ledger_Rows();
    EXPECT_EQ(Values_Of(rows, "True (G=1.0) Voxels").back(), "85");
    EXPECT_TRUE(Values_Of(rows, "Polygon Table").empty());
    EXPECT_EQ(Values_Of(rows, "Measured Reserves Volume"), std::vector<std::string>{Fixed(25)});
    EXPECT_EQ(Values_Of(rows, "Indicated Reserves Volume"), std::vector<std::string>{Fixed(9 + 7 + 7)});
    EXPECT_TRUE(Values_Of(rows, "Inferred Resources Volume").empty());
    EXPECT_DOUBLE_EQ(Thickness(4, 0), 7);
}

// Each refusal fails the command, says why and leaves no output; a failing filter (its ground
// grid gone) stops the chain before the thickness grid.
TEST_F(Volumetrics, RefusalsAndFailedStepsFailTheCommand)
{
    const struct {
        const char* what;
        std::function<void(Volumetrics&)> change;
        const char* message;
        bool boolean_written;
    } cases[] = {
        {"geographic project", [](Volumetrics& t) { t.Use_Units(XY_DD); },
         "Volumetrics requires projected feet or meter coordinates.", false},
        {"only the model extension", [](Volumetrics& t) { t.Set("RESERVES", "OUTPUT_MODEL", ".vnMOD"); },
         "Warning: No boolean solid model name specified.", false},
        {"no ground surface", [](Volumetrics& t) { t.Set("RESERVES", "INPUT_GRID", ""); },
         "Warning: No ground surface grid name specified.", false},
        {"survey-feet elevations", [](Volumetrics& t) { t.Write_Model(Linear_US_Feet); },
         "Volumetrics requires linear elevation units.", false},
        {"ground grid missing", [](Volumetrics& t) { fs::remove(t.surface); }, "Error: The interburden filter failed; volumetrics stopped.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp_Case();
        c.change(*this);
        log.Lines.clear();
        EXPECT_FALSE(Run(352));
        EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
        EXPECT_EQ(fs::exists(boolean), c.boolean_written);
        EXPECT_FALSE(fs::exists(thickness));
        EXPECT_FALSE(fs::exists(csv));
    }
}

// Without the report the models are still written, and neither the net mass nor the classes
// are computed: elevations in survey feet, which no report volume accepts, pass.
TEST_F(Volumetrics, WithoutTheReportOnlyTheModelsAreWritten)
{
    Write_Model(Linear_US_Feet);
    Set("RESERVES", "CREATE_REPORT", "0");
    ASSERT_TRUE(Run(352)) << Logged();
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_DOUBLE_EQ(Thickness(1, 0), 9);
    EXPECT_DOUBLE_EQ(Thickness(3, 3), 0);
}

// Voxels of 2 x 3 x 0.5 model units in feet: with feet or metre coordinates and elevations the
// voxel, the model and the first boolean stage (160 voxels) have the volume computed by hand in
// the project's volume unit, the elevation unit turned into the coordinates' one, and the voxel
// mass is its volume in cubic metres (the project's unit) at 2.5 t/m3.
TEST_F(Volumetrics, NonCubicVoxelsInFeetHaveTheirVolumesByHand)
{
    constexpr double ft = 0.3048;
    const struct {
        const char* what;
        TVN_Units xy, z, volume;
        double unit_m3;  // one project volume unit in cubic metres
    } cases[] = {
        {"feet coordinates and elevations", XY_UTM_Feet, Linear_Feet, Volume_Cubic_Feet, ft * ft * ft},
        {"feet coordinates and elevations, cubic metres", XY_UTM_Feet, Linear_Feet, Volume_Cubic_Meters, 1},
        {"metre coordinates, feet elevations", XY_UTM_Meters, Linear_Feet, Volume_Cubic_Meters, 1},
        {"feet coordinates, metre elevations, cubic yards", XY_UTM_Feet, Linear_Meters, Volume_Cubic_Yards,
         27 * ft * ft * ft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp_Case();
        TProjectUnitFields u = proj->Unit_Fields();
        u.Volume = c.volume;
        proj->Set_Unit_Fields(u);
        for (const char* k : {"MASS_DECIMALS", "VOLUME_DECIMALS"}) Set("RESERVES", k, "6");
        Write_Model(c.z, c.xy, {2, 3, 0.5});
        Write_Ground();
        ASSERT_TRUE(Run(352)) << Logged();
        const double xy_m = c.xy == XY_UTM_Feet ? ft : 1, z_m = c.z == Linear_Feet ? ft : 1;
        const double voxel_m3 = 2 * xy_m * 3 * xy_m * 0.5 * z_m, voxel = voxel_m3 / c.unit_m3;
        const std::vector<TRow> rows = Ledger_Rows();
        const auto value = [&](const std::string& label) {
            std::vector<std::string> v = Values_Of(rows, label);
            EXPECT_FALSE(v.empty()) << label;
            std::string text = v.empty() ? "nan" : v.front();
            std::erase(text, ',');
            return std::stod(text);
        };
        EXPECT_NEAR(value("Voxel Volume"), voxel, 1e-6);
        EXPECT_NEAR(value("Model Volume"), 640 * voxel, 1e-6 * 640);
        EXPECT_NEAR(value("True (G=1.0) Voxel Volume"), 160 * voxel, 1e-6 * 160);
        EXPECT_NEAR(value("Voxel Mass"), 2.5 * voxel_m3, 1e-6);
    }
}

// 795 reads its model and track from its own sections: the time-interval samples give the same
// ore body and classes.
TEST_F(Volumetrics, TheTimeIntervalTrackGivesTheSameOreBody)
{
    Set("TDATA_VOLUME", "INPUT_SOLID", model);
    Set("TDATA_0", "TRACK", "Gold");
    Set("IDATA_VOLUME", "INPUT_SOLID", "");
    Set(Command_Name_Of(795, true).c_str(), "OUTPUT_CSV_FILE", csv);
    ASSERT_TRUE(Run(795)) << Logged();
    const std::vector<TRow> rows = Ledger_Rows();
    EXPECT_EQ(Values_Of(rows, "True (G=1.0) Voxels").back(), "78");
    EXPECT_EQ(Values_Of(rows, "Proven Resources Volume"), std::vector<std::string>{Fixed(25)});
    EXPECT_EQ(Values_Of(rows, "Unclassified Volume"), std::vector<std::string>{Fixed(9)});
}

}  // namespace
