// The layer pinch-out through the executor: the node rule of each style, the thickness
// selection with its null and negative cases, and the refusals that write nothing and fail.

#include "compilers/grid/Grid_Commands.h"
#include "compilers/grid/Pinch_Out.h"

#include "gridding/VN_Grid.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the pinch-out command through the executor and compares the grids it writes with expected
// node values. Each test stores one-row input grids and PINCHOUT options, calls Run, then loads
// the output files again, so options and files are the only path between test and command. Options
// stay set from one run to the next, so a loop case rewrites what it varies and inherits the rest.
// One fixture takes its polygons from a diagram file, the other from a table in the project
// database. Nulls are recognised by a threshold just above -1e27 rather than by equality.
bool Is_Null(double v) { return v <= -9.99999e26; }

class Pinch_Out : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        top_out = tmp.file("top_out.VnGrd");
        base_out = tmp.file("base_out.VnGrd");
        Write_Opt_String(nullptr, "PINCHOUT", "TOP_SURFACE_OUT", top_out);
        Write_Opt_String(nullptr, "PINCHOUT", "BASE_SURFACE_OUT", base_out);
    }
    // One row of nodes at x = 0, 1, 2 ...
    std::string Grid(const std::string& Name, const std::vector<double>& Nodes, double X_Min = 0)
    {
        // The row starts at X_Min with a step of 1 and has a single node in y at 0. Saving under a
        // name already used replaces that input for the next run. The check is an EXPECT because a
        // fatal ASSERT cannot be used in a function that returns a value.
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(X_Min, 1, static_cast<int>(Nodes.size()), 0, 1, 1);
        for (std::size_t x = 0; x < Nodes.size(); ++x) g.Save_Node(static_cast<int>(x), 0, Nodes[x]);
        const std::string path = tmp.file(Name);
        EXPECT_TRUE(g.Save(path, false));
        return path;
    }
    // Reads back row 0 only. A file that fails to load gives an empty vector, which then shows up
    // as a size mismatch in Expect_Nodes.
    std::vector<double> Nodes(const std::string& File)
    {
        TVN_Grid g;
        std::vector<double> v;
        if (!g.Load(File, "", false)) return v;
        for (int x = 0; x < g.X_Nodes; ++x) v.push_back(g.Node(x, 0));
        return v;
    }
    void Expect_Nodes(const std::vector<double>& Got, const std::vector<double>& Want, const std::string& What)
    {
        // The size check guards the indexing below. On failure it leaves only this helper, and the
        // calling test carries on with its next statement.
        ASSERT_EQ(Got.size(), Want.size()) << What;
        for (std::size_t i = 0; i < Want.size(); ++i)
            if (Is_Null(Want[i]))
                EXPECT_TRUE(Is_Null(Got[i])) << What << " node " << i;
            else
                EXPECT_DOUBLE_EQ(Got[i], Want[i]) << What << " node " << i;
    }
    std::string top_out, base_out;
};

TEST_F(Pinch_Out, ThinNodesMeetByStyle)
{
    // Lies below the Is_Null threshold, so it counts as null both as an input node and as an
    // expected one.
    constexpr double N = -1e27;
    struct TCase {
        const char* what;
        int style;
        double min_thick;
        std::vector<double> top, base, want_top, want_base;
    };
    // With MIN_THICK 7, node 0 has thickness 10 - 4 = 6 and is pinched, while node 1 has 20 - 4 =
    // 16 and stays. Style 1 then gives (10 + 4) / 2 = 7 on both surfaces. In the null case the
    // limit of 1e30 exceeds even 10 - (-1e27), so plain subtraction would select both nodes; only
    // a null test keeps them unchanged. In the last case 4 - 6 = -2 is under a limit of 0, and
    // both surfaces meet at 5.
    const TCase cases[] = {
        {"style 1 meets at the mean", 1, 7, {10, 20}, {4, 4}, {7, 20}, {7, 4}},
        {"style 0 raises the base", 0, 7, {10, 20}, {4, 4}, {10, 20}, {10, 4}},
        {"style 2 drops the top", 2, 7, {10, 20}, {4, 4}, {4, 20}, {4, 4}},
        {"other styles change nothing", 3, 7, {10, 20}, {4, 4}, {10, 20}, {4, 4}},
        {"a null base is never changed", 0, 1e30, {10, N}, {N, 4}, {10, N}, {N, 4}},
        {"a base above the top pinches at MIN_THICK 0", 1, 0, {4, 10}, {6, 4}, {5, 10}, {5, 4}},
    };
    for (const TCase& c : cases) {
        Write_Opt_String(nullptr, "PINCHOUT", "TOP_SURFACE_IN", Grid("top.VnGrd", c.top));
        Write_Opt_String(nullptr, "PINCHOUT", "BASE_SURFACE_IN", Grid("base.VnGrd", c.base));
        Write_Opt_Int(nullptr, "PINCHOUT", "STYLE", c.style);
        Write_Opt_Double(nullptr, "PINCHOUT", "MIN_THICK", c.min_thick);
        // Stops at the first failed run, since the output files could still hold the previous
        // case's result.
        ASSERT_TRUE(Run(30)) << c.what;
        Expect_Nodes(Nodes(top_out), c.want_top, c.what);
        Expect_Nodes(Nodes(base_out), c.want_base, c.what);
    }
}

// Two overlapping squares over the nodes at x = 1, 2 and 3 of a row x = 0 .. 5.
TEST_F(Pinch_Out, DiagramPolygonsSelectInsideOrOutsideAll)
{
    const std::string diagram = tmp.file("areas.Vn2D");
    {
        TGPrime doc;
        const std::int64_t layer = doc.LayerNumber("Areas");
        LType line{};
        // The squares span x = 0.5 to 2.5 and 1.5 to 3.5, with y from -1 to 1 around the node row
        // at 0. Node 1 lies in the first, node 3 in the second and node 2 in both, so a rule that
        // cancelled overlaps would lose node 2.
        for (const double x0 : {0.5, 1.5}) {
            for (const auto& q : {xy_type{x0, -1}, xy_type{x0 + 2, -1}, xy_type{x0 + 2, 1}, xy_type{x0, 1}})
                doc.XyList.Add(q);
            ASSERT_NE(TZbObjectFactory::Save_Polyfill(&doc, layer,
                                                      {.Fill = true,
                                                       .Fill_Color = 0,
                                                       .Border = true,
                                                       .Border_Style = line,
                                                       .Pattern_Style = line,
                                                       .Pattern_Size = 1}),
                      nullptr);
        }
        ASSERT_TRUE(doc.SaveToFile(diagram, false));
    }
    // Every top value differs, so a raised base node shows which top node it was taken from.
    Write_Opt_String(nullptr, "PINCHOUT", "TOP_SURFACE_IN", Grid("top.VnGrd", {10, 11, 12, 13, 14, 15}));
    Write_Opt_String(nullptr, "PINCHOUT", "BASE_SURFACE_IN", Grid("base.VnGrd", {0, 0, 0, 0, 0, 0}));
    Write_Opt_String(nullptr, "PINCHOUT", "POLYGON_FILE", diagram);
    Write_Opt_Int(nullptr, "PINCHOUT", "THICK_TYPE", 1);
    Write_Opt_Int(nullptr, "PINCHOUT", "POLYGON_TYPE", 1);
    Write_Opt_Int(nullptr, "PINCHOUT", "STYLE", 0);
    struct TCase {
        bool interior;
        std::vector<double> base;
    };
    // Inside, the base rises to the top at nodes 1 to 3. Outside means outside both squares: node
    // 1 is outside the second square but inside the first, so it keeps 0, and only nodes 0, 4 and
    // 5 change.
    const TCase cases[] = {{true, {0, 11, 12, 13, 0, 0}}, {false, {10, 0, 0, 0, 14, 15}}};
    for (const TCase& c : cases) {
        Write_Opt_Bool(nullptr, "PINCHOUT", "INTERIOR", c.interior);
        ASSERT_TRUE(Run(30)) << ::testing::PrintToString(log.Lines);
        Expect_Nodes(Nodes(base_out), c.base, c.interior ? "inside" : "outside");
        // Style 0 moves only the base, so the top must come out as it went in.
        Expect_Nodes(Nodes(top_out), {10, 11, 12, 13, 14, 15}, "top");
    }
}

TEST_F(Pinch_Out, RefusalsFailAndWriteNothing)
{
    struct TCase {
        const char* what;
        std::vector<std::pair<const char*, std::string>> options;
        const char* message;
    };
    const std::string top = Grid("top.VnGrd", {10, 20}), base = Grid("base.VnGrd", {4, 4});
    // Case order matters because options carry over: the missing-grid case runs with the
    // THICK_TYPE 0 left by the first. Each case names both surfaces, so a bad input does not leak
    // into the next. The shifted grid has the same node count and differs only in its origin, 0.5
    // against 0. A null message means that only the failure and the absent files are checked.
    const TCase cases[] = {
        {"unequal grids",
         {{"TOP_SURFACE_IN", top}, {"BASE_SURFACE_IN", Grid("shifted.VnGrd", {4, 4}, 0.5)}, {"THICK_TYPE", "0"}},
         "Warning: The input grid must have the same dimensions."},
        {"a missing grid", {{"TOP_SURFACE_IN", tmp.file("none.VnGrd")}, {"BASE_SURFACE_IN", base}}, nullptr},
        {"an unknown polygon source",
         {{"TOP_SURFACE_IN", top}, {"BASE_SURFACE_IN", base}, {"THICK_TYPE", "1"}, {"POLYGON_TYPE", "2"}}, nullptr},
        {"an unreadable diagram",
         {{"TOP_SURFACE_IN", top}, {"BASE_SURFACE_IN", base}, {"THICK_TYPE", "1"}, {"POLYGON_TYPE", "1"},
          {"POLYGON_FILE", tmp.file("none.Vn2D")}},
         nullptr},
    };
    for (const TCase& c : cases) {
        for (const auto& [k, v] : c.options) Write_Opt_String(nullptr, "PINCHOUT", k, v);
        EXPECT_FALSE(Run(30)) << c.what;
        if (c.message) EXPECT_TRUE(log.Has(c.message)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(top_out)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(base_out)) << c.what;
    }
}

// A polygon table of the project database: the square over x = 1 .. 3 of a row x = 0 .. 5.
class Pinch_Out_Table : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Executor(Grid_Commands::Register_Commands);
        // Names are appended to folder without a separator, so folder must supply its own.
        const auto grid = [&](const std::string& Name, const std::vector<double>& Nodes) {
            TVN_Grid g;
            g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, static_cast<int>(Nodes.size()), 0, 1, 1);
            for (std::size_t x = 0; x < Nodes.size(); ++x) g.Save_Node(static_cast<int>(x), 0, Nodes[x]);
            EXPECT_TRUE(g.Save(folder + Name, false));
            return folder + Name;
        };
        Write_Opt_String(nullptr, "PINCHOUT", "TOP_SURFACE_IN", grid("top.VnGrd", {10, 11, 12, 13, 14, 15}));
        Write_Opt_String(nullptr, "PINCHOUT", "BASE_SURFACE_IN", grid("base.VnGrd", {0, 0, 0, 0, 0, 0}));
        Write_Opt_String(nullptr, "PINCHOUT", "TOP_SURFACE_OUT", folder + "top_out.VnGrd");
        Write_Opt_String(nullptr, "PINCHOUT", "BASE_SURFACE_OUT", folder + "base_out.VnGrd");
        Write_Opt_Int(nullptr, "PINCHOUT", "THICK_TYPE", 1);
        Write_Opt_Int(nullptr, "PINCHOUT", "POLYGON_TYPE", 0);
        Write_Opt_Int(nullptr, "PINCHOUT", "STYLE", 0);
        // The table row goes in first because each corner looks up its rowid by name, which links
        // the points without knowing the key in advance. SortOrder runs from 1 to 4 around the
        // square, and the first corner is not repeated.
        std::string sql = "INSERT INTO ProjectTables (TableName, TableType) VALUES ('Lease', 'Polygon');";
        int order = 0;
        for (const auto& [x, y] : {std::pair{0.5, -1.0}, {3.5, -1.0}, {3.5, 1.0}, {0.5, 1.0}})
            sql += "INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) SELECT rowid, " + std::to_string(++order) +
                   ", " + std::to_string(x) + ", " + std::to_string(y) +
                   " FROM ProjectTables WHERE TableName = 'Lease';";
        Sql(sql);
    }
    // Returns an empty vector if the file cannot be loaded, which cannot equal the six nodes a
    // successful case expects.
    std::vector<double> Base_Out()
    {
        TVN_Grid g;
        std::vector<double> v;
        if (!g.Load(folder + "base_out.VnGrd", "", false)) return v;
        for (int x = 0; x < g.X_Nodes; ++x) v.push_back(g.Node(x, 0));
        return v;
    }
};

TEST_F(Pinch_Out_Table, TablePolygonSelectsInsideOrOutsideAndAMissingTableFails)
{
    struct TCase {
        const char* table;
        bool interior;
        bool ok;
        std::vector<double> base;
    };
    const TCase cases[] = {
        {"Lease", true, true, {0, 11, 12, 13, 0, 0}},
        {"Lease", false, true, {10, 0, 0, 0, 14, 15}},
        // Without its polygon every node would lie outside it.
        {"Nowhere", false, false, {}},
    };
    for (const TCase& c : cases) {
        // An output left by the previous case could pass for this run's result, or break the check
        // that a failed run writes none. The log is cleared for the same reason, so a message
        // found below belongs to this run.
        std::filesystem::remove(folder + "base_out.VnGrd");
        log.Lines.clear();
        // The table name is stored under TABLES, separate from the PINCHOUT option of the same
        // key, which SetUp leaves at 0 to choose the table as polygon source.
        Write_Opt_String(nullptr, "TABLES", "POLYGON_TYPE", c.table);
        Write_Opt_Bool(nullptr, "PINCHOUT", "INTERIOR", c.interior);
        EXPECT_EQ(Run(30), c.ok) << c.table << "\n" << Logged();
        if (c.ok) {
            // Exact comparison works here because the expected nodes are small whole numbers
            // copied from the top or left at 0.
            EXPECT_EQ(Base_Out(), c.base) << c.table << " interior " << c.interior;
        } else {
            EXPECT_FALSE(std::filesystem::exists(folder + "base_out.VnGrd"));
            EXPECT_TRUE(log.Has("Error: The pinch-out polygon table \"Nowhere\" holds no polygon.")) << Logged();
        }
    }
}

}  // namespace
