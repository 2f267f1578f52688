// The node-by-node grid filters and combinations, run through the executor on small grids:
// the fade, the limit, the meeting zone, the donor paste, the point replacement and the mosaic
// give the nodes worked out by hand, and refuse what they must without writing a grid; the limit
// resamples a limiting grid on another lattice only when allowed or agreed to.

#include "compilers/grid/Grid_Combine.h"

#include "commands/Executor_Services.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Saves tiny grids with known nodes, writes the settings a command reads, runs it by number
// through the executor and compares the output file node by node. The intersect test differs: it
// calls its compiler directly. Settings stay in force between runs, so later steps of a test
// rewrite just the keys that change. An absent or unreadable output reads back as an empty vector,
// so a refused case simply expects {}. Nulls are turned into N on reading, which lets whole rows
// be compared with ==.
constexpr double N = -1e27;

class Grid_Combine_Run : public Error_Dialog_Env {
protected:
    void SetUp() override
    {
        // The base environment has to be ready before the executor is opened with the rows that
        // make the command numbers used by Run known.
        Error_Dialog_Env::SetUp();
        Open_Executor(Add_Grid_Combine_Rows);
    }
    // A grid of X nodes from X0 by spacing Dx and two rows (y 0 and 10) holding the same values.
    std::string Save_Row_Grid(const std::string& file, double x0, double dx, const std::vector<double>& z)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(x0, dx, int(z.size()), 0, 10, 2);
        for (int i = 0; i < int(z.size()); ++i)
            for (int j = 0; j < 2; ++j) g.Save_Node(i, j, z[i]);
        // EXPECT and not ASSERT, since a fatal GoogleTest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // The first row's nodes, or nothing when the file cannot be read.
    static std::vector<double> Row(const std::string& file, int row = 0)
    {
        std::vector<double> out;
        // An empty result stands for "no grid written", which is what refused cases compare
        // against.
        if (!std::filesystem::exists(file)) return out;
        std::unique_ptr<TVN_Grid> g;
        if (!Load_Grid_File(file, g) || !g) return out;
        for (int i = 0; i < g->X_Nodes; ++i) out.push_back(TVN_Grid::Is_Null(g->Node(i, row)) ? N : g->Node(i, row));
        return out;
    }
    // The type of the value picks the overload, so 2.0 is stored as a real and 2 as an integer. A
    // bare string literal would convert to bool in preference to std::string, so text must be
    // passed as a std::string.
    void Set(const std::string& s, const std::string& k, const std::string& v) { Write_Opt_String(nullptr, s, k, v); }
    void Set(const std::string& s, const std::string& k, double v) { Write_Opt_Double(nullptr, s, k, v); }
    void Set(const std::string& s, const std::string& k, int v) { Write_Opt_Int(nullptr, s, k, v); }
    void Set(const std::string& s, const std::string& k, bool v) { Write_Opt_Bool(nullptr, s, k, v); }
};

TEST_F(Grid_Combine_Run, FadeFillsNullsFromOriginalNodesOnly)
{
    // Fade distance: 100 x 40 % = 40.
    Set("SYS", "USE_CUSTOM_SIZE", true);
    Set("SYS", "CUSTOM_DIAGRAM_SIZE", 100.0);
    // The fill is the source value times (1 - distance / 40). In "tie" the middle node gets 4 ×
    // 0.75 = 3, where the 8 would have given 6. In "prefilter" the 1 is below the threshold of 2
    // and is nulled first, so both later nodes fade from the 10; otherwise the 1 would stay and be
    // the nearest source.
    struct Case {
        const char* name;
        std::vector<double> in;
        bool prefilter;
        double max_distance;
        bool ok;
        std::vector<double> out;
    };
    const Case cases[] = {
        // D/4, D/2, 3D/4 fade linearly; at D the node stays null, though its filled neighbour
        // lies 10 away.
        {"linear", {10, N, N, N, N}, false, 40, true, {10, 7.5, 5, 2.5, N}},
        // Equal distances: the first valid node in column order wins.
        {"tie", {4, N, 8}, false, 40, true, {4, 3, 8}},
        {"prefilter", {10, 1, N}, true, 40, true, {10, 7.5, 5}},
        {"no distance", {10, N}, false, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string in = Save_Row_Grid(tmp.file(std::string(c.name) + "_in.vngrd"), 0, 10, c.in);
        const std::string out = tmp.file(std::string(c.name) + "_out.vngrd");
        Set("GRID_FADE", "INPUT_FILE", in);
        Set("GRID_FADE", "OUTPUT_FILE", out);
        Set("GRID_FADE", "PREFILTER", c.prefilter);
        Set("GRID_FADE", "PREFILTER_THRESHOLD", 2.0);
        // A percentage of the diagram size set above, not a distance: 40 of 100 gives 40 map
        // units.
        Set("GRID_FADE", "MAX_DISTANCE", c.max_distance);
        EXPECT_EQ(Run(986), c.ok);
        EXPECT_EQ(Row(out), c.out);
        // Both rows start out equal and the nearest valid node is in the same row, so the second
        // must match the first.
        EXPECT_EQ(Row(out, 1), c.out);
    }
}

TEST_F(Grid_Combine_Run, LimitTruncatesByTypeAndNullsWhereTheLimitIsNull)
{
    const std::string a = Save_Row_Grid(tmp.file("a.vngrd"), 0, 10, {5, 1, 3, N});
    const std::string b = Save_Row_Grid(tmp.file("b.vngrd"), 0, 10, {2, 4, N, 0});
    // Low pass acts on nodes above the limit, high pass on nodes below it. Where 5 meets a limit
    // of 2 in low pass, type 0 writes the limit (2), type 1 a null, type 2 the Z_VALUE (-9), and
    // type 7 leaves 5. Whatever the type, a null in either grid gives a null.
    struct Case {
        bool low_pass;
        int type;
        std::vector<double> out;
    };
    const Case cases[] = {
        {true, 0, {2, 1, N, N}},  {true, 1, {N, 1, N, N}}, {true, 2, {-9, 1, N, N}},
        {true, 7, {5, 1, N, N}},  {false, 0, {5, 4, N, N}}, {false, 2, {5, -9, N, N}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low_pass) + " " + std::to_string(c.type));
        const std::string out = tmp.file("limit_" + std::to_string(c.low_pass) + std::to_string(c.type) + ".vngrd");
        Set("GRID_LIMIT_FILTER", "INPUT_GRID_A", a);
        Set("GRID_LIMIT_FILTER", "INPUT_GRID_B", b);
        Set("GRID_LIMIT_FILTER", "OUTPUT_GRID", out);
        Set("GRID_LIMIT_FILTER", "LOW_PASS", c.low_pass);
        Set("GRID_LIMIT_FILTER", "TRUNCATION_TYPE", c.type);
        Set("GRID_LIMIT_FILTER", "Z_VALUE", -9.0);
        EXPECT_TRUE(Run(298));
        EXPECT_EQ(Row(out), c.out);
    }

    // A limit on another lattice is resampled to A's nodes when allowed.
    Set("SYS", "AUTO_RESAMPLE", true);
    // Nodes at 0 and 20 holding 2 and 0 give 2, 1, 0 at A's first three nodes. Low pass against 5,
    // 1, 3 then yields 2, 1, 0, and the fourth node is null in A already.
    const std::string coarse = Save_Row_Grid(tmp.file("coarse.vngrd"), 0, 20, {2, 0});
    Set("GRID_LIMIT_FILTER", "INPUT_GRID_B", coarse);
    Set("GRID_LIMIT_FILTER", "OUTPUT_GRID", tmp.file("resampled.vngrd"));
    // The last case of the table left high pass and type 2 in the settings, so both are set again.
    // INPUT_GRID_A still holds from the loop.
    Set("GRID_LIMIT_FILTER", "LOW_PASS", true);
    Set("GRID_LIMIT_FILTER", "TRUNCATION_TYPE", 0);
    EXPECT_TRUE(Run(298));
    EXPECT_TRUE(log.Has("Temporarily resampling grid to new dimensions."));
    EXPECT_EQ(Row(tmp.file("resampled.vngrd")), (std::vector<double>{2, 1, 0, N}));
}

// Without automatic resampling the user is asked first: declining stops the limit before any
// grid is written, agreeing resamples as the automatic setting does.
TEST_F(Grid_Combine_Run, LimitOnAnotherLatticeAsksBeforeResampling)
{
    Set("SYS", "AUTO_RESAMPLE", false);
    Set("GRID_LIMIT_FILTER", "INPUT_GRID_A", Save_Row_Grid(tmp.file("a.vngrd"), 0, 10, {5, 1, 3, N}));
    Set("GRID_LIMIT_FILTER", "INPUT_GRID_B", Save_Row_Grid(tmp.file("coarse.vngrd"), 0, 20, {2, 0}));
    Set("GRID_LIMIT_FILTER", "LOW_PASS", true);
    Set("GRID_LIMIT_FILTER", "TRUNCATION_TYPE", 0);
    struct Case {
        TModalResult answer;
        bool ok;
        std::vector<double> out;
    };
    for (const Case& c : {Case{mrAbort, false, {}}, Case{mrOk, true, {2, 1, 0, N}}}) {
        SCOPED_TRACE(c.ok ? "agreed" : "declined");
        const std::string out = tmp.file(c.ok ? "agreed.vngrd" : "declined.vngrd");
        Set("GRID_LIMIT_FILTER", "OUTPUT_GRID", out);
        // Cleared so that the resampling message of one case cannot satisfy the check of the next.
        log.Lines.clear();
        TScriptedDialogs dialogs;
        // The prompt quotes the bare file names, so renaming the two grids above means changing
        // this text too. The script must be in place before Run.
        dialogs.Expect(TDialogKind::dkTask, "The coarse.vngrd dimensions are not the same as the a.vngrd dimensions.",
                       c.answer);
        EXPECT_EQ(Run(298), c.ok);
        dialogs.Verify();
        EXPECT_EQ(log.Has("Temporarily resampling grid to new dimensions."), c.ok);
        // Checked apart from Row, which returns an empty vector for an unreadable file as well as
        // for an absent one.
        EXPECT_EQ(std::filesystem::exists(out), c.ok);
        EXPECT_EQ(Row(out), c.out);
    }
}

TEST_F(Grid_Combine_Run, IntersectKeepsNodesWithinTheCutoff)
{
    const std::string a = Save_Row_Grid(tmp.file("a.vngrd"), 0, 10, {1, 2, 3, N});
    const std::string b = Save_Row_Grid(tmp.file("b.vngrd"), 0, 10, {1, 2.5, 3, 3});
    const std::string far = Save_Row_Grid(tmp.file("far.vngrd"), 0, 10, {9, 9, 9, 9});
    const std::string other = Save_Row_Grid(tmp.file("other.vngrd"), 0, 5, {1, 2, 3, 4});
    // A kept node holds the difference of the two grids, not the value of A: 2 against 2.5 gives
    // 0.5. The cutoff is inclusive, so 0 keeps exact matches and 0.5 keeps that node. If no node
    // qualifies the run fails, and a different spacing is refused however large the cutoff.
    struct Case {
        const char* name;
        std::string b;
        double cutoff;
        bool ok;
        std::vector<double> out;
    };
    const Case cases[] = {
        {"exact", b, 0, true, {0, N, 0, N}},
        {"half", b, 0.5, true, {0, 0.5, 0, N}},
        {"none meet", far, 0, false, {}},
        {"other lattice", other, 100, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = tmp.file(std::string(c.name) + ".vngrd");
        Set("GRID_INTERSECT", "GRID_A", a);
        Set("GRID_INTERSECT", "GRID_B", c.b);
        Set("GRID_INTERSECT", "GRID_C", out);
        Set("GRID_INTERSECT", "CUTOFF", c.cutoff);
        // A new compiler for each case, created after its settings are written.
        TGrid_Intersect_Compiler compiler;
        compiler.Create();
        EXPECT_EQ(compiler.Process(), c.ok);
        EXPECT_EQ(Row(out), c.out);
    }
    ASSERT_FALSE(Errors.Texts.empty());
    // Looks at the latest error, so the "other lattice" case must stay last in the table.
    EXPECT_NE(Errors.Texts.back().find("The grids must have the same XY dimensions."), std::string::npos);
}

TEST_F(Grid_Combine_Run, GlomPastesTheClosestTakingPartDonorNode)
{
    // In "outside" the donor nodes lie at -4, 6 and 16, so 22 goes to the host node at 10 and 23
    // to the one at 20, while host node 0 keeps its 1. With NULL_IS_NULL off, donor values at or
    // below NULL_VALUE are skipped; with it on, only true nulls are, so -3 is pasted.
    struct Case {
        const char* name;
        double donor_x0, donor_dx;
        std::vector<double> donor;
        bool null_is_null;
        std::vector<double> out;
    };
    const Case cases[] = {
        // A finer donor: each host node takes the donor node on it, not its neighbours.
        {"finer", 0, 5, {11, 12, 13, 14, 15}, false, {11, 13, 15}},
        // The donor node at -4 lies outside the host though host node 0 is nearest to it.
        {"outside", -4, 10, {21, 22, 23}, false, {1, 22, 23}},
        {"at or below 0", 0, 10, {0, -3, 7}, false, {1, 1, 7}},
        {"nulls only", 0, 10, {N, -3, 7}, true, {1, -3, 7}},
    };
    const std::string host = Save_Row_Grid(tmp.file("host.vngrd"), 0, 10, {1, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = tmp.file(std::string(c.name) + ".vngrd");
        Set("GRIDGLOM", "HOST_GRID", host);
        Set("GRIDGLOM", "DONOR_GRID", Save_Row_Grid(tmp.file(std::string(c.name) + "_d.vngrd"), c.donor_x0, c.donor_dx, c.donor));
        Set("GRIDGLOM", "OUTPUT_GRID", out);
        Set("GRIDGLOM", "NULL_IS_NULL", c.null_is_null);
        Set("GRIDGLOM", "NULL_VALUE", 0.0);
        EXPECT_TRUE(Run(1036));
        EXPECT_EQ(Row(out), c.out);
    }
    // The host path is still valid from the loop, so the missing donor alone causes the refusal.
    Set("GRIDGLOM", "DONOR_GRID", tmp.file("missing.vngrd"));
    Set("GRIDGLOM", "OUTPUT_GRID", tmp.file("no_donor.vngrd"));
    EXPECT_FALSE(Run(1036));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("no_donor.vngrd")));
}

TEST_F(Grid_Combine_Run, ReplaceSetsTheNearestNodeLaterRowsWinning)
{
    TSuperGrid sheet;
    // The first two points are both nearest to the node at (0, 0), so the later 6 replaces 5. The
    // third goes to the node at x 20, and the last lies far outside the grid and must change
    // nothing.
    const double points[][3] = {{0, 0, 5}, {1, 2, 6}, {19, 0, 7}, {500, 0, 9}};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) sheet.Set_Cell(2 + k, sheet.FixedRows() + r, std::to_string(points[r][k]));
    // Local metre coordinates, as the project's output units.
    sheet.ColUnit[2] = sheet.ColUnit[3] = XY_LCS_Meters;
    sheet.ColUnit[4] = Linear_Meters;
    // These columns must agree with the 2 + k used to fill the sheet.
    Set("MAP", "X_COLUMN", 2);
    Set("MAP", "Y_COLUMN", 3);
    Set("MAP", "Z_COLUMN", 4);
    const std::string s = "GRID_REPLACE_FILTER";
    Set(s, "INPUT_GRID", Save_Row_Grid(tmp.file("in.vngrd"), 0, 10, {1, 1, 1}));
    Set(s, "OUTPUT_GRID", tmp.file("out.vngrd"));
    EXPECT_TRUE(Run(307, &sheet));
    EXPECT_EQ(Row(tmp.file("out.vngrd")), (std::vector<double>{6, 1, 7}));
    EXPECT_EQ(Row(tmp.file("out.vngrd"), 1), (std::vector<double>{1, 1, 1}));

    Set(s, "INPUT_GRID", tmp.file("missing.vngrd"));
    Set(s, "OUTPUT_GRID", tmp.file("none.vngrd"));
    EXPECT_FALSE(Run(307, &sheet));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("none.vngrd")));
    ASSERT_FALSE(Errors.Texts.empty());
    EXPECT_NE(Errors.Texts.back().find("Unable to load " + tmp.file("missing.vngrd") + " grid file."),
              std::string::npos);
}

class Grid_Mosaic_Run : public Grid_Combine_Run {
protected:
    void SetUp() override
    {
        Grid_Combine_Run::SetUp();
        Set("GRIDSIZE", "DIMENSIONING_METHOD", 1);
        // Eight nodes over the joint extent of 0 to 35 give a spacing of 35 / 7 = 5, and two over
        // Y give 10, the spacing of the input rows.
        Set("GRIDSIZE", "NODE_DENSITY", 8);
        Set("GRIDSIZE", "Y_NODE_DENSITY", 2);
        Set("GRID_MOSAIC", "INPUT_COLUMN", 2);
        Set("GRID_MOSAIC", "OUTPUT_GRID", tmp.file("mosaic.vngrd"));
        // Nodes at x 0, 10, 20 and 15, 25, 35; the second grid's node at 25 is null.
        Save_Row_Grid(project_folder + "west.vngrd", 0, 10, {1, 1, 1});
        Save_Row_Grid(project_folder + "east.vngrd", 15, 10, {2, N, 2});
    }
    bool Mosaic(const std::vector<std::string>& cells)
    {
        // A fresh sheet for each call, so that names from an earlier, longer list cannot remain in
        // the column.
        sheet = std::make_unique<TSuperGrid>();
        for (std::size_t r = 0; r < cells.size(); ++r) sheet->Set_Cell(2, sheet->FixedRows() + int(r), cells[r]);
        return Run(301, sheet.get());
    }
    std::unique_ptr<TSuperGrid> sheet;
};

TEST_F(Grid_Mosaic_Run, NodesTakeTheNearestValidInputNode)
{
    // The blank cell in the middle must be skipped without ending the list or failing the run.
    ASSERT_TRUE(Mosaic({"west.vngrd", "  ", "east.vngrd"}));
    // Output nodes every 5 from 0 to 35; at 25 the null gives way to the next nearest node (20),
    // at 30 to the equally near 35.
    EXPECT_EQ(Row(tmp.file("mosaic.vngrd")), (std::vector<double>{1, 1, 1, 2, 1, 1, 2, 2}));
    EXPECT_TRUE(log.Has("Scanning west.vngrd ..."));
    EXPECT_TRUE(log.Has("Scanning east.vngrd ..."));
}

TEST_F(Grid_Mosaic_Run, RefusesNamesOutsideTheProjectFolderAndMissingGrids)
{
    // The copy is placed in the parent of the project folder, so both spellings below name a grid
    // that exists, and the refusal can only come from where it lies.
    std::filesystem::copy_file(project_folder + "east.vngrd", tmp.file("data/outside.vngrd"));
    struct Case {
        std::string cell;
        std::string message;
    };
    const Case cases[] = {
        {"../outside.vngrd", "row 2"},
        {tmp.file("data/outside.vngrd"), "row 2"},
        {"missing.vngrd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        log.Lines.clear();
        EXPECT_FALSE(Mosaic({"west.vngrd", c.cell}));
        EXPECT_FALSE(std::filesystem::exists(tmp.file("mosaic.vngrd")));
        if (!c.message.empty()) {
            EXPECT_TRUE(log.Has(c.message));
            EXPECT_TRUE(log.Has("outside the project folder"));
            // The name must be refused before its grid is opened.
            EXPECT_FALSE(log.Has("Scanning " + c.cell));
        }
    }
    // A name that climbs out and back in stays inside.
    EXPECT_TRUE(Mosaic({"west.vngrd", "../Wells/east.vngrd"}));
}

}  // namespace
