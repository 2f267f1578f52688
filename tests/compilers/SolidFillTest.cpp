// Solids filled from surfaces, prisms, a pressure gradient and random values, reclassified by
// a table and by surface and mask grids, and reduced to thickness and layer grids, all through
// the executor on a project lattice of 3 x 2 columns (x = 0, 5, 10; y = 0, 5) and 10 layers
// (z = 0 .. 9).

#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Fill.h"

#include "core/Cancellation.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/compilers/Solid_Project_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float N = -1e27f;
bool Is_Null(double v) { return v <= -9.99999e26; }

struct TAnswers : IDialogResponder {
    TModalResult Result = mrOk;
    int Asked = 0;
    TDialogAnswer Answer(const TDialogQuestion&) override
    {
        ++Asked;
        TDialogAnswer a;
        a.ModalResult = Result;
        return a;
    }
};

// Aborts at the first progress report of a layer loop.
class TAborting_Logger : public TLines_Logger {
public:
    bool GetAborted() override { return percent_seen; }
    void Percent(double, double) override { percent_seen = true; }
    bool percent_seen = false;
};

using TOptions = std::vector<std::pair<const char*, const char*>>;

class Solid_Fill : public Solid_Project_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Solid_Project();
        old_responder = Set_Dialog_Responder(&answers);
        out = tmp.file("out.VnMod");
    }
    void TearDown() override
    {
        Set_Dialog_Responder(old_responder);
        Compiler_Test_Env::TearDown();
    }
    void Options(const char* Section, const TOptions& Keys)
    {
        for (const auto& [k, v] : Keys) Write_Opt_String(nullptr, Section, k, v);
    }
    // Nodes by x, then y (x = 0, 5, 10 at y = 0, then at y = 5); one value fills all six.
    std::string Grid(const std::string& Name, std::vector<double> Nodes, double X_Min = 0)
    {
        if (Nodes.size() == 1) Nodes.assign(6, Nodes[0]);
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(X_Min, 5, 3, 0, 5, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) g.Save_Node(x, y, Nodes[static_cast<std::size_t>(y * 3 + x)]);
        const std::string path = tmp.file(Name);
        EXPECT_TRUE(g.Save(path, false));
        return path;
    }
    // A solid of one column at (10, 20) whose layers lie at Z_Min, Z_Min + Z_Spacing ...
    std::string Column_Solid(const std::string& Name, const std::vector<float>& Voxels, double Z_Min = 0,
                             double Z_Spacing = 1)
    {
        TSolid s;
        s.X_Min = 10, s.X_Spacing = 5, s.X_Nodes = 1, s.X_Max = 10;
        s.Y_Min = 20, s.Y_Spacing = 5, s.Y_Nodes = 1, s.Y_Max = 20;
        s.Z_Min = Z_Min, s.Z_Spacing = Z_Spacing, s.Z_Nodes = static_cast<int>(Voxels.size());
        s.Z_Max = Z_Min + (s.Z_Nodes - 1) * Z_Spacing;
        s.Initialize(0);
        for (int z = 0; z < s.Z_Nodes; ++z) s.Save_Node(0, 0, z, Voxels[static_cast<std::size_t>(z)]);
        const std::string path = tmp.file(Name);
        EXPECT_TRUE(s.Save_Model(path));
        return path;
    }
    std::vector<float> Column(int x, int y, const std::string& File = "")
    {
        TSolid s;
        std::string name = File.empty() ? out : File;
        if (!s.Load_Model(name, true)) return {};
        return std::vector<float>(s.Model[x][y], s.Model[x][y] + s.Z_Nodes);
    }
    double Node(const std::string& File, int x, int y)
    {
        TVN_Grid g;
        if (!g.Load(File, "", false)) return 12345;
        return g.Node(x, y);
    }
    static std::string Bytes(const std::string& File)
    {
        std::ifstream in(File, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Expect_Voxels(const std::vector<float>& Got, const std::vector<float>& Want, const std::string& What)
    {
        ASSERT_EQ(Got.size(), Want.size()) << What;
        for (std::size_t i = 0; i < Want.size(); ++i)
            if (Is_Null(Want[i]))
                EXPECT_TRUE(Is_Null(Got[i])) << What << " layer " << i << " holds " << Got[i];
            else
                EXPECT_NEAR(Got[i], Want[i], 1e-5) << What << " layer " << i;
    }
    // Use flag then the given cells per row, from column 1.
    void Fill(const std::vector<std::vector<std::string>>& Rows)
    {
        sheet.Clear(6, static_cast<int>(Rows.size()) + 2);
        for (std::size_t r = 0; r < Rows.size(); ++r)
            for (std::size_t c = 0; c < Rows[r].size(); ++c)
                sheet.Set_Cell(1 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), Rows[r][c]);
    }

    TAnswers answers;
    IDialogResponder* old_responder = nullptr;
    TSuperGrid sheet;
    std::string out;
};

// ---- solid to isopach and layer grids

TEST_F(Solid_Fill, IsopachCountsAndLayerBoundsTheVoxelsInRange)
{
    struct TCase {
        const char* what;
        std::vector<float> voxels;
        const char *min, *max;
        double thickness, upper, lower;  // upper/lower -1e27 for null
    };
    // Layers at 100, 102, 104 ...: the thickness is 2 x the voxels in range.
    const TCase cases[] = {
        {"qualifying voxels apart", {5, 1, 5, 5, 1}, "4", "6", 6, 106, 100},
        {"both ends included", {4, 6, 7}, "4", "6", 4, 102, 100},
        {"a single voxel: equal centres", {1, 5, 1}, "4", "6", 2, 102, 102},
        {"MIN above MAX", {5, 5}, "6", "4", 0, -1e27, -1e27},
        {"nulls counted by a MIN at or below null, never placed", {N, 5, N}, "-1e28", "6", 6, 102, 102},
        {"nothing in range", {1, 2}, "4", "6", 0, -1e27, -1e27},
    };
    const std::string iso = tmp.file("iso.VnGrd"), up = tmp.file("up.VnGrd"), low = tmp.file("low.VnGrd");
    for (const TCase& c : cases) {
        const std::string in = Column_Solid("in.VnMod", c.voxels, 100, 2);
        Options("SOLID2ISOPACH", {{"INPUT_NAME", in.c_str()}, {"OUTPUT_NAME", iso.c_str()}, {"MIN", c.min}, {"MAX", c.max}});
        Options("SOLID2LAYER", {{"INPUT_NAME", in.c_str()}, {"UPPER_GRID_NAME", up.c_str()},
                                {"LOWER_GRID_NAME", low.c_str()}, {"MIN", c.min}, {"MAX", c.max}});
        ASSERT_TRUE(Run(712)) << c.what;
        ASSERT_TRUE(Run(1062)) << c.what;
        EXPECT_DOUBLE_EQ(Node(iso, 0, 0), c.thickness) << c.what;
        for (const auto& [file, want] : {std::pair{up, c.upper}, std::pair{low, c.lower}}) {
            if (Is_Null(want))
                EXPECT_TRUE(Is_Null(Node(file, 0, 0))) << c.what;
            else
                EXPECT_DOUBLE_EQ(Node(file, 0, 0), want) << c.what;
        }
    }
}

TEST_F(Solid_Fill, GridsTakeTheSolidLayoutAndFailuresAreAnswered)
{
    const std::string iso = tmp.file("iso.VnGrd");
    const std::string in = Column_Solid("in.VnMod", {1, 1, 1});
    Options("SOLID2ISOPACH", {{"INPUT_NAME", in.c_str()}, {"OUTPUT_NAME", iso.c_str()}, {"MIN", "0"}, {"MAX", "2"}});
    ASSERT_TRUE(Run(712));
    TVN_Grid g;
    ASSERT_TRUE(g.Load(iso, "", false));
    EXPECT_EQ(g.X_Nodes, 1);
    EXPECT_DOUBLE_EQ(g.X_Min, 10);
    EXPECT_DOUBLE_EQ(g.Y_Min, 20);
    // A missing input fails both commands, and the layer command no longer reports success.
    Options("SOLID2ISOPACH", {{"INPUT_NAME", tmp.file("none.VnMod").c_str()}});
    Options("SOLID2LAYER", {{"INPUT_NAME", tmp.file("none.VnMod").c_str()},
                            {"UPPER_GRID_NAME", tmp.file("u.VnGrd").c_str()},
                            {"LOWER_GRID_NAME", tmp.file("l.VnGrd").c_str()}});
    EXPECT_FALSE(Run(712));
    EXPECT_FALSE(Run(1062));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("u.VnGrd")));
}

// ---- stacked surfaces, grade between grids, pressure

TEST_F(Solid_Fill, StackedSurfacesFillDownwardFromTheLastRowUp)
{
    Options("GRIDS_2_BLOCK", {{"SUPERFACE_COLUMN", "2"}, {"G_COLUMN", "3"}, {"SOLID_OUTPUT", out.c_str()}});
    const std::string top = Grid("top.VnGrd", {7, 7, 20, 7, 7, 7}), base = Grid("base.VnGrd", {3});
    struct TCase {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        int x;
        std::vector<float> want;
    };
    const TCase cases[] = {
        {"one row fills from its surface down", {{"1", base, "2"}}, 0, {2, 2, 2, 2, N, N, N, N, N, N}},
        {"highest row first", {{"1", top, "5"}, {"1", base, "2"}}, 0, {2, 2, 2, 2, 5, 5, 5, 5, N, N}},
        {"a surface above the model leaves the column to the others", {{"1", top, "5"}, {"1", base, "2"}}, 2,
         {2, 2, 2, 2, N, N, N, N, N, N}},
        {"a disabled row is no unit", {{"0", top, "5"}, {"1", base, "2"}}, 1, {2, 2, 2, 2, N, N, N, N, N, N}},
    };
    for (const TCase& c : cases) {
        Fill(c.rows);
        ASSERT_TRUE(Run(1051, &sheet)) << c.what << ::testing::PrintToString(log.Lines);
        Expect_Voxels(Column(c.x, 0), c.want, c.what);
    }
}

TEST_F(Solid_Fill, AFailedStackLeavesTheOldOutput)
{
    Options("GRIDS_2_BLOCK", {{"SUPERFACE_COLUMN", "2"}, {"G_COLUMN", "3"}, {"SOLID_OUTPUT", out.c_str()}});
    Fill({{"1", Grid("base.VnGrd", {3}), "2"}});
    ASSERT_TRUE(Run(1051, &sheet));
    const std::string before = Bytes(out);
    // A grid file that exists but cannot be read fails after the list and the locate checks.
    const std::string broken = tmp.file("broken.VnGrd");
    std::ofstream(broken) << "not a grid";
    Fill({{"1", Grid("top.VnGrd", {7}), "5"}, {"1", broken, "2"}});
    EXPECT_FALSE(Run(1051, &sheet));
    EXPECT_EQ(Bytes(out), before);
    Fill({{"1", tmp.file("missing.VnGrd"), "2"}});
    EXPECT_FALSE(Run(1051, &sheet));
    EXPECT_TRUE(log.Has("Warning: Unable to locate grids-to-block superface grid (" + tmp.file("missing.VnGrd") + ")."));
    EXPECT_EQ(Bytes(out), before);
}

TEST_F(Solid_Fill, GradeBetweenGridsFillsTheClampedLayerRange)
{
    struct TCase {
        const char* what;
        double upper, lower, grade;
        std::vector<float> want;
    };
    const TCase cases[] = {
        {"between", 6.2, 2.4, 9, {N, N, 9, 9, 9, 9, 9, N, N, N}},
        {"both above the top: the top layer", 50, 40, 9, {N, N, N, N, N, N, N, N, N, 9}},
        {"both below the base: layer 0", -5, -8, 9, {9, N, N, N, N, N, N, N, N, N}},
        {"lower above upper: nothing", 2, 6, 9, {N, N, N, N, N, N, N, N, N, N}},
        {"a null grade: nothing", 6, 2, -1e27, {N, N, N, N, N, N, N, N, N, N}},
    };
    for (const TCase& c : cases) {
        Options("GRIDS2BLOCK", {{"UPPER_GRID", Grid("u.VnGrd", {c.upper}).c_str()},
                                {"LOWER_GRID", Grid("l.VnGrd", {c.lower}).c_str()},
                                {"GRADE_GRID", Grid("g.VnGrd", {c.grade}).c_str()},
                                {"SOLID_OUTPUT", out.c_str()}});
        ASSERT_TRUE(Run(964)) << c.what;
        Expect_Voxels(Column(1, 1), c.want, c.what);
    }
}

// Grids read at the solid's indexes must share its layout: a shifted grid is put to the user,
// and a refusal writes nothing.
TEST_F(Solid_Fill, GridsOfAnotherLayoutAreRefused)
{
    answers.Result = mrCancel;
    Options("GRIDS2BLOCK", {{"UPPER_GRID", Grid("u.VnGrd", {6}, 2.5).c_str()},
                            {"LOWER_GRID", Grid("l.VnGrd", {2}).c_str()},
                            {"GRADE_GRID", Grid("g.VnGrd", {1}).c_str()}, {"SOLID_OUTPUT", out.c_str()}});
    EXPECT_FALSE(Run(964));
    Options("PRESSURE_MODEL", {{"SURFACE_GRID", Grid("s.VnGrd", {6}, 2.5).c_str()}, {"SOLID_OUTPUT", out.c_str()}});
    EXPECT_FALSE(Run(1047));
    Options("GRIDS_2_BLOCK", {{"SUPERFACE_COLUMN", "2"}, {"G_COLUMN", "3"}, {"SOLID_OUTPUT", out.c_str()}});
    Fill({{"1", Grid("b.VnGrd", {3}, 2.5), "2"}});
    EXPECT_FALSE(Run(1051, &sheet));
    EXPECT_EQ(answers.Asked, 3);
    EXPECT_FALSE(std::filesystem::exists(out));
    // Accepted, a grid of another layout is read at the solid's column positions: shifted by
    // one column, its last node falls outside and the first column takes its second node.
    answers.Result = mrOk;
    Options("GRIDS2BLOCK", {{"UPPER_GRID", Grid("u.VnGrd", {6, 1, 6, 1, 6, 1}, -5).c_str()},
                            {"LOWER_GRID", Grid("l.VnGrd", {0}).c_str()}});
    ASSERT_TRUE(Run(964));
    Expect_Voxels(Column(0, 0), {1, 1, N, N, N, N, N, N, N, N}, "first column");
    Expect_Voxels(Column(2, 0), {N, N, N, N, N, N, N, N, N, N}, "beyond the grid");
}

TEST_F(Solid_Fill, PressureIsDepthBelowTheSurfaceTimesTheGradient)
{
    struct TCase {
        const char* what;
        TOptions options;
        std::vector<float> want;
    };
    const TCase cases[] = {
        // Layer 5 is nearest to 4.6 and lies above it.
        {"surface between layers", {{"PRESSURE_GRADIENT", "2"}}, {9.2f, 7.2f, 5.2f, 3.2f, 1.2f, -0.8f, N, N, N, N}},
        {"zero gradient", {{"PRESSURE_GRADIENT", "0"}}, {0, 0, 0, 0, 0, 0, N, N, N, N}},
        {"between filters", {{"PRESSURE_GRADIENT", "1"}, {"UPPER_FILTER", "1"}, {"LOWER_FILTER", "1"}},
         {N, N, 2.6f, 1.6f, N, N, N, N, N, N}},
    };
    const std::string surface = Grid("s.VnGrd", {4.6}), upper = Grid("u.VnGrd", {3}), lower = Grid("l.VnGrd", {2});
    for (const TCase& c : cases) {
        Options("PRESSURE_MODEL", {{"SURFACE_GRID", surface.c_str()}, {"UPPER_GRID", upper.c_str()},
                                   {"LOWER_GRID", lower.c_str()}, {"SOLID_OUTPUT", out.c_str()},
                                   {"UPPER_FILTER", "0"}, {"LOWER_FILTER", "0"}});
        Options("PRESSURE_MODEL", c.options);
        ASSERT_TRUE(Run(1047)) << c.what;
        Expect_Voxels(Column(2, 1), c.want, c.what);
    }
}

// ---- polygon prisms

TEST_F(Solid_Fill, PrismsFillInsideTheirPolygonsLaterRowsWinning)
{
    // The polygon datasheets: X, Y, Z in columns 2 to 4.
    const auto polygon = [&](const std::string& Name, const std::vector<std::pair<double, double>>& Points) {
        TSuperGrid g;
        g.Unitz.XY_Units = Project_Out_XY_Units();
        g.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const int r = g.FixedRows() + static_cast<int>(i);
            g.Add(2, r, std::to_string(Points[i].first));
            g.Add(3, r, std::to_string(Points[i].second));
            g.Add(4, r, "0");
        }
        const std::string file = tmp.file(Name);
        EXPECT_TRUE(g.XML_Save(file, false));
        return file;
    };
    // West holds the columns at x = 0 and 5; all holds every column.
    const std::string west = polygon("west.vndat", {{-1, -1}, {7, -1}, {7, 6}, {-1, 6}});
    const std::string all = polygon("all.vndat", {{-1, -1}, {11, -1}, {11, 6}, {-1, 6}});
    const std::string line = polygon("line.vndat", {{-1, -1}, {11, 6}});
    Options("POLYBLOCK", {{"FILE_COLUMN", "2"}, {"LOWER_ELEVATION_COLUMN", "3"}, {"UPPER_ELEVATION_COLUMN", "4"},
                          {"G_COLUMN", "5"}, {"OUTPUT_SOLID", out.c_str()}});
    struct TCase {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        int x;
        std::vector<float> want;
    };
    const TCase cases[] = {
        {"inside, both layers included", {{"1", west, "2", "4.2", "7"}}, 1, {N, N, 7, 7, 7, N, N, N, N, N}},
        {"outside", {{"1", west, "2", "4.2", "7"}}, 2, {N, N, N, N, N, N, N, N, N, N}},
        {"a later row overwrites", {{"1", all, "0", "3", "1"}, {"1", west, "2", "4", "7"}}, 0,
         {1, 1, 7, 7, 7, N, N, N, N, N}},
        {"upper below lower fills nothing", {{"1", all, "5", "2", "1"}}, 0, {N, N, N, N, N, N, N, N, N, N}},
        {"fewer than three points fill nothing", {{"1", line, "0", "9", "1"}}, 0, {N, N, N, N, N, N, N, N, N, N}},
    };
    for (const TCase& c : cases) {
        Fill(c.rows);
        ASSERT_TRUE(Run(524, &sheet)) << c.what << ::testing::PrintToString(log.Lines);
        Expect_Voxels(Column(c.x, 1), c.want, c.what);
    }
}

// ---- table filter

TEST_F(Solid_Fill, TableFilterTakesTheFirstRowAndKeepsUnclaimedNulls)
{
    struct TCase {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        const char* action;
        std::vector<float> want;
    };
    const std::vector<float> in = {1, 2, 3, 7, N, 0.1f};
    const TCase cases[] = {
        {"overlap: the earlier row; a shared bound: the first row", {{"1", "0", "2", "10"}, {"1", "2", "5", "20"}},
         "0", {10, 10, 20, -5, N, 10}},
        {"action 1", {{"1", "1", "2", "10"}}, "1", {10, 10, N, N, N, N}},
        {"an empty table with action 2 copies", {}, "2", {1, 2, 3, 7, N, 0.1f}},
        {"a disabled row is no row", {{"0", "0", "10", "1"}}, "2", {1, 2, 3, 7, N, 0.1f}},
        {"replacements stored as floats", {{"1", "0", "10", "0.1"}}, "2", {0.1f, 0.1f, 0.1f, 0.1f, N, 0.1f}},
    };
    const std::string input = Column_Solid("in.VnMod", in);
    for (const TCase& c : cases) {
        Fill(c.rows);
        Options("SOLID_TABLE_FILTER", {{"MIN_COLUMN", "2"}, {"MAX_COLUMN", "3"}, {"REPLACEMENT_COLUMN", "4"},
                                       {"INPUT_SOLID", input.c_str()}, {"OUTPUT_SOLID", out.c_str()},
                                       {"UNFILTERED_ACTION", c.action}, {"DEFAULT_VALUE", "-5"}});
        ASSERT_TRUE(Run(729, &sheet)) << c.what << ::testing::PrintToString(log.Lines);
        Expect_Voxels(Column(0, 0), c.want, c.what);
    }
    TSolid s;
    std::string name = out;
    ASSERT_TRUE(s.Load_Model(name, true));
    EXPECT_TRUE(s.MetaData.empty());
    // A datasheet cell cannot hold a bound at or below the null, so the rule is asked directly.
    TGU_Solid_Table_Filter f(729, nullptr);
    f.Unfiltered_Action = 0;
    f.Default_Value = -5;
    f.List = {{-2e27, 0, 30}, {1, 3, 40}};
    EXPECT_FLOAT_EQ(f.Filtered(N), 30);
    EXPECT_FLOAT_EQ(f.Filtered(7), -5);
    f.List = {{1, 3, 40}};
    EXPECT_TRUE(Is_Null(f.Filtered(N)));
}

// ---- boolean grid filter

TEST_F(Solid_Fill, BooleanGridsNullAboveBelowAndOutsideTheMask)
{
    TSolid s;
    s.SetFromProject(TModel_Axis{0, 5, 3}, TModel_Axis{0, 5, 2}, TModel_Axis{0, 1, 10});
    s.Initialize(1);
    s.MetaData.push_back("made by hand");
    const std::string in = tmp.file("in.VnMod");
    ASSERT_TRUE(s.Save_Model(in));
    struct TCase {
        const char* what;
        TOptions options;
        int x;
        std::vector<float> want;
    };
    const TCase cases[] = {
        {"no filter: a copy", {}, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"centres on both surfaces kept", {{"UPPER_SURFACE_FILTER", "1"}, {"LOWER_SURFACE_FILTER", "1"}}, 0,
         {N, N, 1, 1, 1, 1, 1, N, N, N}},
        {"a null upper node leaves the column to the lower", {{"UPPER_SURFACE_FILTER", "1"}, {"LOWER_SURFACE_FILTER", "1"}},
         1, {N, N, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"mask 1 keeps", {{"BOOLEAN_FILTER", "1"}}, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"mask 0 nulls", {{"BOOLEAN_FILTER", "1"}}, 1, {N, N, N, N, N, N, N, N, N, N}},
        {"null mask nulls", {{"BOOLEAN_FILTER", "1"}}, 2, {N, N, N, N, N, N, N, N, N, N}},
    };
    const std::string upper = Grid("u.VnGrd", {6, -1e27, 6, 6, 6, 6}), lower = Grid("l.VnGrd", {2});
    const std::string mask = Grid("m.VnGrd", {1, 0, -1e27, 1, 1, 1});
    for (const TCase& c : cases) {
        Options("SOLID_BGRID", {{"INPUT_SOLID_NAME", in.c_str()}, {"OUTPUT_SOLID_NAME", out.c_str()},
                                {"UPPER_SURFACE_NAME", upper.c_str()}, {"LOWER_SURFACE_NAME", lower.c_str()},
                                {"BOOLEAN_GRID_NAME", mask.c_str()}, {"UPPER_SURFACE_FILTER", "0"},
                                {"LOWER_SURFACE_FILTER", "0"}, {"BOOLEAN_FILTER", "0"}});
        Options("SOLID_BGRID", c.options);
        ASSERT_TRUE(Run(977)) << c.what;
        Expect_Voxels(Column(c.x, 0), c.want, c.what);
    }
    TSolid r;
    std::string name = out;
    ASSERT_TRUE(r.Load_Model(name, true));
    EXPECT_TRUE(r.MetaData.empty());
    Options("SOLID_BGRID", {{"BOOLEAN_FILTER", "1"}, {"BOOLEAN_GRID_NAME", tmp.file("none.VnGrd").c_str()}});
    EXPECT_FALSE(Run(977));
    EXPECT_TRUE(log.Has("Error: Unable to load " + tmp.file("none.VnGrd") + " grid model."));
}

// ---- initialize

TEST_F(Solid_Fill, InitializeFillsTheProjectExtent)
{
    struct TCase {
        const char* what;
        TOptions options;
        double lo, hi, step;  // every voxel in [lo, hi], on multiples of step from lo (0: any)
    };
    const TCase cases[] = {
        {"uniform ignores the random options", {{"UNIFORM", "1"}, {"DEFAULT_G", "5"}, {"MIN_VALUE", "0"}, {"MAX_VALUE", "1"}},
         5, 5, 0},
        {"equal bounds", {{"MIN_VALUE", "3"}, {"MAX_VALUE", "3"}}, 3, 3, 0},
        {"0 to 1 in steps of 0.0001", {{"MIN_VALUE", "0"}, {"MAX_VALUE", "1"}}, 0, 0.9999, 0.0001},
        {"normal without deviation", {{"NORMAL", "1"}, {"MEAN", "4"}, {"DEVIATION", "0"}}, 4, 4, 0},
    };
    for (const TCase& c : cases) {
        Options("SOLID_INITIALIZE", {{"OUTPUT_SOLID", out.c_str()}, {"UNIFORM", "0"}, {"NORMAL", "0"}, {"DEFAULT_G", "0"}});
        Options("SOLID_INITIALIZE", c.options);
        ASSERT_TRUE(Run(704)) << c.what;
        TSolid s;
        std::string name = out;
        ASSERT_TRUE(s.Load_Model(name, true)) << c.what;
        EXPECT_EQ(s.X_Nodes, 3) << c.what;
        EXPECT_DOUBLE_EQ(s.X_Max, 10) << c.what;
        EXPECT_DOUBLE_EQ(s.Y_Max, 5) << c.what;
        EXPECT_DOUBLE_EQ(s.Z_Max, 9) << c.what;
        std::set<float> seen;
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int y = 0; y < s.Y_Nodes; ++y)
                for (int z = 0; z < s.Z_Nodes; ++z) {
                    const double v = s.Model[x][y][z];
                    seen.insert(s.Model[x][y][z]);
                    EXPECT_GE(v, c.lo - 1e-6) << c.what;
                    EXPECT_LE(v, c.hi + 1e-6) << c.what;
                    if (c.step > 0) {
                        const double k = (v - c.lo) / c.step;
                        EXPECT_NEAR(k, std::round(k), 1e-2) << c.what;
                    }
                }
        if (c.step > 0) EXPECT_GT(seen.size(), 1u) << c.what;
    }
}

TEST_F(Solid_Fill, AnAbortedInitializeLeavesTheOldOutput)
{
    Options("SOLID_INITIALIZE", {{"OUTPUT_SOLID", out.c_str()}, {"UNIFORM", "1"}, {"DEFAULT_G", "5"}});
    ASSERT_TRUE(Run(704));
    const std::string before = Bytes(out);
    TAborting_Logger aborting;
    ILogger* old = Current_Logger;
    Set_Current_Logger(&aborting);
    Options("SOLID_INITIALIZE", {{"UNIFORM", "0"}, {"MIN_VALUE", "0"}, {"MAX_VALUE", "1"}});
    const bool ok = Run(704);
    Set_Current_Logger(old);
    Clear_Global_Abort();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(aborting.percent_seen);
    EXPECT_EQ(Bytes(out), before);
}

}  // namespace
