// The stratigraphic model from surface grids, drawn into a recording scene: onlap, explode and
// quarter cuts on small grids, copies made uniquely in the private temporary folder whatever
// the row titles say, the user's grids untouched, and the refusals.

#include "compilers/solid/Grids_2_Strat.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the stratigraphic compiler on grids of a few nodes and compares the surfaces it hands to
// the scene with values worked out by hand. Grid saves the input files, Run_Strat writes the
// options and the sheet and calls the compiler, and TRecording_Scene loads the surfaces of each
// unit as it arrives. The compiler is called directly, not through a command number. The recording
// scene lives as long as the fixture, so Run_Strat empties its units before a run. The last test
// swaps in the real scene writer and looks at its XML instead.
constexpr double N = -1e27;
// The limit lies about one part in a million above -1e27, so a null that was slightly rounded on
// its way through a file still counts as null.
bool Is_Null(double v) { return v <= -9.99999e26; }

// The default state, with no nodes and zero counts, is also what Read_Grid returns for a file it
// cannot load.
struct TRecorded_Grid {
    double X_Min = 0, Y_Min = 0;
    int X_Nodes = 0, Y_Nodes = 0;
    std::vector<double> Nodes;  // by row, then column
};

// A failed load is not reported here; it shows up later, when Expect_Nodes finds zero nodes
// instead of the number wanted. Node (x, y) ends up at index y * X_Nodes + x, the same order in
// which Grid takes its input.
TRecorded_Grid Read_Grid(const std::string& File)
{
    TRecorded_Grid r;
    TVN_Grid g;
    if (!g.Load(File, "", false)) return r;
    r.X_Min = g.X_Min, r.Y_Min = g.Y_Min, r.X_Nodes = g.X_Nodes, r.Y_Nodes = g.Y_Nodes;
    for (int y = 0; y < g.Y_Nodes; ++y)
        for (int x = 0; x < g.X_Nodes; ++x) r.Nodes.push_back(g.Node(x, y));
    return r;
}

// Keeps the groups and units asked for; reads each unit's grids and deletes them, as the scene
// writer does when it embeds them.
class TRecording_Scene : public IStrat_Scene {
public:
    // Strat_Unit fills this by position, so a change in the order of the fields must be made there
    // too. Group holds the full path, such as "Stratigraphic Model/SW", and the two file names
    // outlive the files themselves.
    struct TUnit {
        std::string Group, Name, Top_File, Base_File;
        TRecorded_Grid Top, Base;
        bool Panels = false;
        TColor Color = 0;
        double Min_Thickness = 0, Opacity2 = 0;
    };
    TScene_Element* Data_Node() override { return &data; }
    // Builds the path from the parent's: a group directly under the data node gets its bare name,
    // and one below it gets "parent/name". The parent must therefore have come from this method or
    // from Data_Node.
    TScene_Element* Group(TScene_Element* Parent, const std::string& Name) override
    {
        TScene_Element* e = &elements.emplace_back();
        names[e] = (Parent == &data ? "" : names[Parent] + "/") + Name;
        return e;
    }
    void Strat_Unit(TScene_Element* Parent, const std::string& Name, const std::string& Top_Grid,
                    const std::string& Base_Grid, bool Side_Panels, TColor Color, double Min_Thickness,
                    double Min_Thickness_Opacity) override
    {
        // Both grids are loaded at this point because the files are deleted just below; a test
        // that opened Top_File after the run would find nothing.
        Units.push_back({names[Parent], Name, Top_Grid, Base_Grid, Read_Grid(Top_Grid), Read_Grid(Base_Grid),
                         Side_Panels, Color, Min_Thickness, Min_Thickness_Opacity});
        std::filesystem::remove(Top_Grid);
        std::filesystem::remove(Base_Grid);
    }
    std::vector<TUnit> Units;

private:
    TScene_Element data;
    // A deque keeps its elements in place when it grows. The addresses are handed to the compiler
    // and serve as keys in names, so a vector, which may move its elements, would break both.
    std::deque<TScene_Element> elements;
    std::map<const TScene_Element*, std::string> names;
};

class Grids_To_Strat : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // No commands are registered, since the tests create the compiler themselves.
        Open_Executor([](TCommand_Registry&) {});
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "TITLE_COLUMN", 2);
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "SUPERFACE_COLUMN", 3);
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "SUBFACE_COLUMN", 4);
        Write_Opt_Int(nullptr, "GRIDS_TO_STRAT", "COLOR_COLUMN", 5);
    }
    // Nodes by row, then column, on a lattice of spacing 1 from (0, 0).
    std::string Grid(const std::string& Name, const std::vector<double>& Nodes, int X_Nodes, double X_Min = 0)
    {
        // The row count follows from the list: 6 values with X_Nodes 3 make 2 rows. The length
        // must be a multiple of X_Nodes, as the division drops a remainder.
        const int y_nodes = static_cast<int>(Nodes.size()) / X_Nodes;
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(X_Min, 1, X_Nodes, 0, 1, y_nodes);
        for (int y = 0; y < y_nodes; ++y)
            for (int x = 0; x < X_Nodes; ++x) g.Save_Node(x, y, Nodes[static_cast<std::size_t>(y * X_Nodes + x)]);
        const std::string path = tmp.file(Name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // method that returns a string.
        EXPECT_TRUE(g.Save(path, false));
        return path;
    }
    // Title, top, base, colour per unit, highest first.
    bool Run_Strat(const std::vector<std::vector<std::string>>& Rows, std::vector<std::pair<const char*, const char*>> Options = {})
    {
        // The switches are turned off first, so that a case does not inherit them from the one
        // before. OFFSET, SEPARATION and MIN_THICKNESS are not reset; a case that turns on their
        // switch passes its own number.
        for (const char* k : {"ONLAP", "EXPLODE", "QUARTER", "THICKNESS_FILTER", "PERIMETER_PANELS"})
            Write_Opt_Bool(nullptr, "GRIDS_TO_STRAT", k, false);
        for (const auto& [k, v] : Options) Write_Opt_String(nullptr, "GRIDS_TO_STRAT", k, v);
        sheet.Clear(6, static_cast<int>(Rows.size()) + 2);
        for (std::size_t r = 0; r < Rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            sheet.Set_Cell(1, row, "1");
            for (std::size_t c = 0; c < Rows[r].size(); ++c) sheet.Set_Cell(2 + static_cast<int>(c), row, Rows[r][c]);
        }
        // Emptying the list here lets a refused run be recognised by Units being empty afterwards.
        scene.Units.clear();
        TGrids_2_Strat_Compiler compiler;
        compiler.Scene = &scene;
        return compiler.Process(&sheet);
    }
    void Expect_Nodes(const std::vector<double>& Got, const std::vector<double>& Want, const std::string& What)
    {
        // The size is checked first because the loop indexes Got by Want's length. A failure
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(Got.size(), Want.size()) << What;
        // Nulls are matched through Is_Null, not by value; other nodes must agree to within the
        // few units in the last place that EXPECT_DOUBLE_EQ allows.
        for (std::size_t i = 0; i < Want.size(); ++i)
            if (Is_Null(Want[i]))
                EXPECT_TRUE(Is_Null(Got[i])) << What << " node " << i;
            else
                EXPECT_DOUBLE_EQ(Got[i], Want[i]) << What << " node " << i;
    }
    // Binary mode keeps line ends untranslated, so a change of a single byte shows. A file that
    // cannot be opened gives an empty string.
    static std::string Bytes(const std::string& File)
    {
        std::ifstream in(File, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TSuperGrid sheet;
    TRecording_Scene scene;
};

TEST_F(Grids_To_Strat, OnlapAndExplodeMoveTheCopies)
{
    struct TUnit_Want {
        std::vector<double> top, base;
    };
    struct TCase {
        const char* what;
        std::vector<std::vector<double>> grids;  // top, base of each unit, highest first
        std::vector<std::pair<const char*, const char*>> options;
        std::vector<TUnit_Want> want;
    };
    // Onlap can be followed from the lowest surface up: over the base {1, 7, 1} the top {5, 2, 2}
    // becomes {5, 7, 2}, the next base {4, 6, null} is raised to {5, 7, 2} as well, and the top at
    // 9 stays. Explode shifts both surfaces of a unit alike: the lowest of three units by 0, the
    // middle by 10 and the highest by 20, which takes 30 to 50 and 20 to 40.
    const TCase cases[] = {
        {"single unit onlap: the top raised to its base, a null top takes the base",
         {{1, 5, N}, {3, 3, 3}}, {{"ONLAP", "1"}}, {{{3, 5, 3}, {3, 3, 3}}}},
        {"onlap: every surface at least the surfaces below it",
         {{9, 9, 9}, {4, 6, N}, {5, 2, 2}, {1, 7, 1}}, {{"ONLAP", "1"}},
         {{{9, 9, 9}, {5, 7, 2}}, {{5, 7, 2}, {1, 7, 1}}}},
        {"no onlap: copies as they were", {{1, 5, N}, {3, 3, 3}}, {}, {{{1, 5, N}, {3, 3, 3}}}},
        {"explode 0, 10, 20 from the lowest up; nulls stay",
         {{30, 30, 30}, {20, 20, 20}, {20, N, 20}, {10, 10, 10}, {10, 10, 10}, {0, 0, 0}},
         {{"EXPLODE", "1"}, {"OFFSET", "10"}},
         {{{50, 50, 50}, {40, 40, 40}}, {{30, N, 30}, {20, 20, 20}}, {{10, 10, 10}, {0, 0, 0}}}},
    };
    for (const TCase& c : cases) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> originals;
        // Each unit takes two entries of grids, its top at 2u and its base at 2u + 1, so six lists
        // make three units.
        for (std::size_t u = 0; u < c.grids.size() / 2; ++u) {
            const std::string n = std::to_string(u);
            rows.push_back({"Unit " + n, Grid("t" + n + ".VnGrd", c.grids[2 * u], 3),
                            Grid("b" + n + ".VnGrd", c.grids[2 * u + 1], 3), std::to_string(100 + u)});
            // The bytes are taken before the run; read afterwards, they could not show a change.
            originals.push_back(Bytes(rows.back()[1]) + Bytes(rows.back()[2]));
        }
        ASSERT_TRUE(Run_Strat(rows, c.options)) << c.what << ::testing::PrintToString(log.Lines);
        ASSERT_EQ(scene.Units.size(), c.want.size()) << c.what;
        for (std::size_t u = 0; u < c.want.size(); ++u) {
            const auto& got = scene.Units[u];
            EXPECT_EQ(got.Group, "Stratigraphic Model") << c.what;
            EXPECT_EQ(got.Name, "Unit " + std::to_string(u)) << c.what;
            EXPECT_EQ(got.Color, static_cast<TColor>(100 + u)) << c.what;
            // With THICKNESS_FILTER off, the scene is expected to get a minimum thickness of -1
            // and an opacity of 0.
            EXPECT_DOUBLE_EQ(got.Min_Thickness, -1.0) << c.what;
            EXPECT_DOUBLE_EQ(got.Opacity2, 0) << c.what;
            Expect_Nodes(got.Top.Nodes, c.want[u].top, std::string(c.what) + " top " + std::to_string(u));
            Expect_Nodes(got.Base.Nodes, c.want[u].base, std::string(c.what) + " base " + std::to_string(u));
            // The user's grids are never changed.
            EXPECT_EQ(Bytes(rows[u][1]) + Bytes(rows[u][2]), originals[u]) << c.what;
        }
    }
}

// Three columns split at column 1, two rows at row 1: the middle belongs to both sides.
TEST_F(Grids_To_Strat, QuartersShareTheMiddleAndMoveApart)
{
    // Row 0 of the top is 1 2 3 and row 1 is 4 5 6. Column 1 therefore appears in the west and the
    // east quarters, and row 1 in the south and the north ones, which leaves the north quarters a
    // single row.
    const std::string top = Grid("t.VnGrd", {1, 2, 3, 4, 5, 6}, 3), base = Grid("b.VnGrd", {0, 0, 0, 0, 0, 0}, 3);
    struct TQuarter {
        const char* group;
        double x_min, y_min;
        int x_nodes, y_nodes;
        std::vector<double> top;
    };
    struct TCase {
        const char* separation;
        std::vector<TQuarter> want;
    };
    // Separation moves only the origins, not the node values: SW stays, NW goes up by 10 in y, SE
    // by 10 in x and NE by both, from (1, 1) to (11, 11). The quarters are compared by index, so
    // their order SW, NW, NE, SE is part of what is tested.
    const TCase cases[] = {
        {"0", {{"Stratigraphic Model/SW", 0, 0, 2, 2, {1, 2, 4, 5}},
               {"Stratigraphic Model/NW", 0, 1, 2, 1, {4, 5}},
               {"Stratigraphic Model/NE", 1, 1, 2, 1, {5, 6}},
               {"Stratigraphic Model/SE", 1, 0, 2, 2, {2, 3, 5, 6}}}},
        {"10", {{"Stratigraphic Model/SW", 0, 0, 2, 2, {1, 2, 4, 5}},
                {"Stratigraphic Model/NW", 0, 11, 2, 1, {4, 5}},
                {"Stratigraphic Model/NE", 11, 11, 2, 1, {5, 6}},
                {"Stratigraphic Model/SE", 11, 0, 2, 2, {2, 3, 5, 6}}}},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(Run_Strat({{"Unit", top, base, "7"}},
                              {{"QUARTER", "1"}, {"SEPARATION", c.separation}, {"THICKNESS_FILTER", "1"},
                               {"MIN_THICKNESS", "0.5"}}));
        ASSERT_EQ(scene.Units.size(), 4u);
        for (std::size_t q = 0; q < 4; ++q) {
            const auto& u = scene.Units[q];
            const TQuarter& w = c.want[q];
            SCOPED_TRACE(std::string(w.group) + " separation " + c.separation);
            EXPECT_EQ(u.Group, w.group);
            EXPECT_DOUBLE_EQ(u.Top.X_Min, w.x_min);
            EXPECT_DOUBLE_EQ(u.Top.Y_Min, w.y_min);
            EXPECT_EQ(u.Top.X_Nodes, w.x_nodes);
            EXPECT_EQ(u.Top.Y_Nodes, w.y_nodes);
            Expect_Nodes(u.Top.Nodes, w.top, "top");
            EXPECT_DOUBLE_EQ(u.Min_Thickness, 0.5);
            // The case sets only the minimum thickness; 0.2 is the opacity expected from the
            // compiler once the filter is on.
            EXPECT_DOUBLE_EQ(u.Opacity2, 0.2);
        }
    }
    // The copies the quarters were cut from are gone; the quarters went to the scene.
    for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
        EXPECT_EQ(e.path().filename().string().find("Strat_Unit_"), std::string::npos) << e.path();
}

// Titles with folder parts and equal titles neither escape nor collide.
TEST_F(Grids_To_Strat, CopiesAreUniqueInThePrivateTemporaryFolder)
{
    const std::string a = Grid("a.VnGrd", {5, 5}, 2), b = Grid("b.VnGrd", {1, 1}, 2);
    const std::string c = Grid("c.VnGrd", {9, 9}, 2), d = Grid("d.VnGrd", {7, 7}, 2);
    ASSERT_TRUE(Run_Strat({{"../../x/y", a, b, "1"}, {"../../x/y", c, d, "2"}}));
    ASSERT_EQ(scene.Units.size(), 2u);
    std::set<std::string> files;
    for (const auto& u : scene.Units) {
        EXPECT_EQ(u.Name, "../../x/y");
        for (const std::string& f : {u.Top_File, u.Base_File}) {
            files.insert(f);
            // This comparison needs Program_Temp_Folder() to end in a separator: parent_path then
            // strips just the separator, as "/t/p/" gives "/t/p", which is also the parent of
            // "/t/p/file".
            EXPECT_EQ(std::filesystem::path(f).parent_path(), std::filesystem::path(Program_Temp_Folder()).parent_path());
        }
    }
    // The set merges equal names, so four entries mean that two units with the same title got four
    // different files.
    EXPECT_EQ(files.size(), 4u);
    Expect_Nodes(scene.Units[0].Top.Nodes, {5, 5}, "first unit");
    Expect_Nodes(scene.Units[1].Top.Nodes, {9, 9}, "second unit");
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.dir()))
        EXPECT_EQ(e.path().string().find("_Temp_"), std::string::npos) << e.path();
}

TEST_F(Grids_To_Strat, RefusalsDrawNothing)
{
    const std::string a = Grid("a.VnGrd", {5, 5}, 2), b = Grid("b.VnGrd", {1, 1}, 2);
    // The shifted grid has as many nodes as the others but starts at x = 0.5, so the origin counts
    // as part of the dimensions.
    const std::string shifted = Grid("s.VnGrd", {1, 1}, 2, 0.5), missing = tmp.file("none.VnGrd");
    struct TCase {
        const char* what;
        std::string top, base, message;
    };
    const TCase cases[] = {
        {"missing top", missing, b, "Warning: Unable to locate grids-to-strat superface grid (" + missing + ")."},
        {"missing base", a, missing, "Warning: Unable to locate grids-to-strat subface grid (" + missing + ")."},
        {"other dimensions", a, shifted,
         "Warning: Grids-to-strat grid models must have the same dimensions: \"" + a + "\" and \"" + shifted + "\"."},
    };
    for (const TCase& c : cases) {
        EXPECT_FALSE(Run_Strat({{"Unit", c.top, c.base, "1"}})) << c.what;
        // The log is not cleared between the cases; each message differs from the others, so an
        // earlier one cannot satisfy a later check.
        EXPECT_TRUE(log.Has(c.message)) << c.what;
        EXPECT_TRUE(scene.Units.empty()) << c.what;
    }
    // Scene is left unset on this compiler, while the sheet still holds the rows of the last case.
    TGrids_2_Strat_Compiler compiler;
    EXPECT_FALSE(compiler.Process(&sheet));
    EXPECT_TRUE(log.Has("Error: No 3D diagram is available for grids-to-strat output."));
}

// Wired: the scene writer's units embed both grids and remove the copies.
TEST_F(Grids_To_Strat, TheSceneWriterEmbedsTheUnits)
{
    Zb3D_Object writer(tmp.file("scene.Vn3D"), true, 317);
    // Declared after writer, so that it is destroyed before the object it was built on.
    TZb3D_Strat_Scene strat(writer);
    // The sheet is filled by hand because Run_Strat would attach the recording scene. The option
    // switches are not written here either, so the SIDES node checked below is expected without
    // PERIMETER_PANELS being set.
    sheet.Clear(6, 3);
    const int row = sheet.FixedRows();
    sheet.Set_Cell(1, row, "1");
    sheet.Set_Cell(2, row, "Unit");
    sheet.Set_Cell(3, row, Grid("a.VnGrd", {5, 5}, 2));
    sheet.Set_Cell(4, row, Grid("b.VnGrd", {1, 1}, 2));
    sheet.Set_Cell(5, row, "255");
    TGrids_2_Strat_Compiler compiler;
    compiler.Scene = &strat;
    ASSERT_TRUE(compiler.Process(&sheet)) << ::testing::PrintToString(log.Lines);
    // Here the predicate does return true, to stop at the first unit; with no match the node is
    // empty and the ASSERT fails.
    const pugi::xml_node unit = writer.Document().find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "STRATUNIT";
    });
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit.child("SIDES"));
    // Checked before the file is saved: the copies must be gone as soon as the units are in the
    // document, so saving cannot depend on them.
    for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder()))
        EXPECT_EQ(e.path().filename().string().find("Strat_Unit_"), std::string::npos) << e.path();
    ASSERT_TRUE(writer.Save_To_File(tmp.file("scene.Vn3D")));
}

}  // namespace
