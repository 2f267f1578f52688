// The easement-constrained solid (455) and fault values in a solid (220) on a SQLite project:
// the wall at SLOPE 45, the base modes with the nodes below the base, the polyline table named
// only as a value; the background value of a new solid, the nulls of an existing one, disabled
// faults, and the existing solid replaced whole.

#include "compilers/solid/Easement.h"
#include "compilers/solid/Solid_Commands.h"

#include "datasheet/MiscTables.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "settings/DimSet.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float N = -1e27f;

std::string File_Bytes(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Solid_Db_Rows : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        Db_Executor_Env::SetUp();
        Open_Executor(Solid_Commands::Register_Commands);
    }
    static void Set(const char* Section, const std::map<std::string, std::string>& Values)
    {
        for (const auto& [k, v] : Values) Write_Opt_String(nullptr, Section, k, v);
    }
    std::string Save(TSolid& s, const std::string& name)
    {
        const std::string f = tmp.dir() + name;
        EXPECT_TRUE(s.Save_Model(f));
        return f;
    }
    static TSolid Load(const std::string& file)
    {
        TSolid s;
        std::string name = file;
        EXPECT_TRUE(s.Load_Model(name, true));
        return s;
    }
    void XY_Table(const std::string& name, const std::vector<std::pair<double, double>>& vertices)
    {
        // Making a table's catalogue entry is refused in batch mode.
        dna->Set_Batch_Mode(false);
        TXYCoordinate t;
        t.LoadTableDefinition(name, &dm->dmConnection);
        t.Open();
        double order = 0;
        for (const auto& [x, y] : vertices) {
            t.DataSet->Append();
            t.DataSet->FieldByName("SortOrder").SetValue(TVariant(++order));
            t.DataSet->FieldByName("X").SetValue(TVariant(x));
            t.DataSet->FieldByName("Y").SetValue(TVariant(y));
            t.DataSet->Post();
        }
        dna->Set_Batch_Mode(true);
    }
};

// ---- 455

class Easement : public Solid_Db_Rows {
protected:
    void SetUp() override
    {
        Solid_Db_Rows::SetUp();
        // Columns at x = 0, 15, 30 on y = 0; layers z = 0 .. 20, all valued: tops at 20.5.
        TSolid s;
        s.X_Min = 0, s.X_Spacing = 15, s.X_Nodes = 3, s.X_Max = 30;
        s.Y_Min = 0, s.Y_Spacing = 1, s.Y_Nodes = 1, s.Y_Max = 0;
        s.Z_Min = 0, s.Z_Spacing = 1, s.Z_Nodes = 21, s.Z_Max = 20;
        s.Initialize(1);
        input = Save(s, "easement_in.VnMod");
        output = tmp.dir() + "easement_out.VnMod";
        // The centre line runs north along x = 0, then far off to the west.
        XY_Table(line, {{0, -50}, {0, 50}, {-500, 50}});
        Set("EASEMENT", {{"INITIAL_SOLID_MODEL", input}, {"FINAL_SOLID_MODEL", output}, {"WIDTH", "10"},
                         {"SLOPE", "45"}, {"BASE_MODE", "2"}, {"REMOVE_ENCUMBERED", "1"}});
        Set("TABLES", {{"POLYLINE_TABLE", line}});
    }
    // A column's kept layers as '#', removed ones as '.', from z = 0 up.
    std::string Column(const TSolid& s, int i) const
    {
        std::string c;
        for (int k = 0; k < s.Z_Nodes; ++k) c += TSolid::Is_Null(s.Node(i, 0, k)) ? '.' : '#';
        return c;
    }
    static std::string Layers(std::initializer_list<std::pair<int, int>> kept)
    {
        std::string c(21, '.');
        for (const auto& [lo, hi] : kept)
            for (int k = lo; k <= hi; ++k) c[static_cast<std::size_t>(k)] = '#';
        return c;
    }

    // A name that would break a statement it was pasted into.
    const std::string line = "Line \"A\"; DROP TABLE ProjectTables; --";
    std::string input, output;
};

TEST_F(Easement, WallFallsFromTheStripEdgeAboveTheBase)
{
    // A basal grid at 5 that covers only the column at x = 0: the others use the solid's bottom.
    TVN_Grid basal;
    basal.Set_Dimensions_And_Allocate_Grid_Memory(0, 5, 2, 0, 5, 1);
    basal.Data.Fill(5);
    const std::string basal_file = tmp.dir() + "basal.VnGrd";
    ASSERT_TRUE(basal.Save(basal_file, false));
    Write_Opt_String(nullptr, "EASEMENT", "BASAL_GRID", basal_file);

    struct TCase {
        const char* what;
        const char* remove, *mode, *base;
        std::array<std::string, 3> kept;  // x = 0 (inside the strip), 15 (10 beyond its edge), 30
    };
    const std::string all = Layers({{0, 20}}), none = Layers({});
    const TCase cases[] = {
        {"encumbered removed, base at the bottom", "1", "2", "0", {none, Layers({{11, 20}}), all}},
        {"only the encumbered kept", "0", "2", "0", {all, Layers({{0, 10}}), none}},
        {"nodes below the base stay", "1", "1", "3", {Layers({{0, 2}}), Layers({{0, 2}, {11, 20}}), all}},
        {"nodes below the base are removed", "0", "1", "3", {Layers({{3, 20}}), Layers({{3, 10}}), none}},
        {"basal grid, uncovered columns at the bottom", "0", "0", "0", {Layers({{5, 20}}), Layers({{0, 10}}), none}},
        {"a mode beyond 2 is the basal grid", "0", "7", "0", {Layers({{5, 20}}), Layers({{0, 10}}), none}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(output);
        Set("EASEMENT", {{"REMOVE_ENCUMBERED", c.remove}, {"BASE_MODE", c.mode}, {"BASE_ELEVATION", c.base}});
        ASSERT_TRUE(Run(455)) << Logged();
        const TSolid out = Load(output);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Column(out, i), c.kept[static_cast<std::size_t>(i)]) << "x = " << 15 * i;
    }
    EXPECT_NE(Logged().find("Computing easement-constrained mining volume ..."), std::string::npos);
}

TEST_F(Easement, PolylineTableMustExistAndHoldTwoVertices)
{
    XY_Table("Stub", {{0, 0}});
    const std::string hostile = "Nowhere\"; DROP TABLE ProjectTables; --";
    const int tables = Count("SELECT COUNT(*) FROM ProjectTables");
    struct TCase {
        std::string table, message;
    };
    const TCase cases[] = {
        {hostile, "Warning: Easement XY table \"" + hostile + "\" does not exist."},
        {"", "Warning: Easement XY table \"\" does not exist."},
        {"Stub", "Warning: Easement polyline \"Stub\" must have at least 2 vertices."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.table);
        log.Lines.clear();
        Write_Opt_String(nullptr, "TABLES", "POLYLINE_TABLE", c.table);
        EXPECT_FALSE(Run(455));
        EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
        EXPECT_FALSE(std::filesystem::exists(output));
    }
    // Checking a name never enters it into the catalogue.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ProjectTables"), tables);
}

TEST(Easement_Geometry, PointSegmentDistanceClampsToTheSegment)
{
    struct TCase {
        double x, y, x1, y1, x2, y2, d;
    };
    const TCase cases[] = {
        {5, 3, 0, 0, 10, 0, 3},     // beside the segment
        {-3, 4, 0, 0, 10, 0, 5},    // beyond its start
        {13, 4, 0, 0, 10, 0, 5},    // beyond its end
        {3, 4, 1, 1, 1, 1, std::hypot(2.0, 3.0)},  // a point segment
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(Point_Segment_Distance(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.d);
}

// ---- 220

class Faults_To_Solid : public Solid_Db_Rows {
protected:
    void SetUp() override
    {
        Solid_Db_Rows::SetUp();
        // The project lattice: 5 x 5 x 4 nodes of unit spacing from 0.
        for (TDim* d : {&Project->X, &Project->Y, &Project->Z}) d->Min = 0, d->Spacing = 1, d->Nodes = 5;
        Project->X.Max = Project->Y.Max = 4;
        Project->Z.Nodes = 4, Project->Z.Max = 3;
        faults = std::make_unique<TFaults>(&dm->dmConnection);
        // A wall at x = 2.3 cuts the cells of the nodes at x = 2; a disabled one at x = 0.7
        // would cut those at x = 1.
        Wall("Cut", 2.3, 7, true);
        Wall("Off", 0.7, 9, false);
        output = tmp.dir() + "faulted.VnMod";
        Set("FAULTMOD", {{"CREATE_NEW_SOLID", "1"}, {"OUTPUT_SOLID", output}, {"SET_TO_NULL", "0"}, {"NULL_VALUE", "5"}});
    }
    void TearDown() override
    {
        faults.reset();
        Solid_Db_Rows::TearDown();
    }
    void Wall(const std::string& name, double x, double g, bool enabled)
    {
        TFault_Properties f;
        f.SetDefaults3D();
        f.Name = name;
        f.G_Value = g;
        f.Enabled = enabled;
        const int id = faults->Start_New_Fault(f);
        ASSERT_GT(id, 0);
        faults->Add_Panel(id, {x, -1, -1}, {x, 5, -1}, {x, 5, 4}, {x, -1, 4});
    }

    std::unique_ptr<TFaults> faults;
    std::string output;
};

TEST_F(Faults_To_Solid, NewSolidHoldsTheBackgroundAndTheCutVoxelsTheirGValue)
{
    struct TCase {
        const char* set_to_null;
        float background;
    };
    for (const TCase& c : {TCase{"0", 5}, TCase{"1", N}}) {
        SCOPED_TRACE(std::string("SET_TO_NULL ") + c.set_to_null);
        std::filesystem::remove(output);
        Write_Opt_String(nullptr, "FAULTMOD", "SET_TO_NULL", c.set_to_null);
        ASSERT_TRUE(Run(220)) << Logged();
        const TSolid s = Load(output);
        ASSERT_EQ(s.X_Nodes, 5);
        ASSERT_EQ(s.Z_Nodes, 4);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(s.Node(i, j, k), i == 2 ? 7.0f : c.background) << i << "," << j << "," << k;
    }
    EXPECT_NE(Logged().find("  Saving fault values..."), std::string::npos);
}

TEST_F(Faults_To_Solid, ExistingSolidKeepsItsNullsAndIsReplacedWhole)
{
    TSolid s;
    s.SetFromProject({0, 1, 5}, {0, 1, 5}, {0, 1, 4});
    s.Initialize(3);
    s.Save_Node(2, 1, 1, N);
    s.Save_Node(1, 1, 1, N);
    const std::string input = Save(s, "existing.VnMod");
    const std::string before = File_Bytes(input), kept = tmp.dir() + "existing-link.VnMod";
    std::filesystem::create_hard_link(input, kept);
    // The background options play no part for an existing solid.
    Set("FAULTMOD", {{"CREATE_NEW_SOLID", "0"}, {"INPUT_SOLID", input}, {"SET_TO_NULL", "1"}, {"NULL_VALUE", "8"}});
    ASSERT_TRUE(Run(220)) << Logged();
    const TSolid out = Load(input);
    EXPECT_EQ(out.Node(2, 3, 2), 7.0f);
    EXPECT_EQ(out.Node(2, 1, 1), N);
    EXPECT_EQ(out.Node(1, 1, 1), N);
    EXPECT_EQ(out.Node(1, 3, 2), 3.0f);
    EXPECT_EQ(out.Node(3, 3, 2), 3.0f);
    EXPECT_FALSE(std::filesystem::exists(output));
    // A new file took the name; the old one was never written into.
    EXPECT_EQ(File_Bytes(kept), before);
    EXPECT_NE(File_Bytes(input), before);
}

TEST_F(Faults_To_Solid, NothingIsWrittenWithoutASolid)
{
    struct TCase {
        const char* what;
        std::map<std::string, std::string> options;
        int z_nodes;
        const char* message;
    };
    const TCase cases[] = {
        {"a missing input solid", {{"CREATE_NEW_SOLID", "0"}, {"INPUT_SOLID", tmp.dir() + "none.VnMod"}}, 4, nullptr},
        {"a project without layers", {{"CREATE_NEW_SOLID", "1"}}, 0, "Error: Fault-adjustment solid"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Lines.clear();
        Set("FAULTMOD", c.options);
        Project->Z.Nodes = c.z_nodes;
        EXPECT_FALSE(Run(220));
        if (c.message) {
            EXPECT_NE(Logged().find(c.message), std::string::npos) << Logged();
        }
        EXPECT_FALSE(std::filesystem::exists(output));
        EXPECT_FALSE(std::filesystem::exists(tmp.dir() + "none.VnMod"));
    }
}

}  // namespace
