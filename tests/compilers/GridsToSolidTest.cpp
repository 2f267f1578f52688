// Solids made from grids through the executor: row 315 fills the voxels strictly between each
// enabled row's two surfaces with its G (a number or a G grid's node), later rows winning, on a
// project lattice of 3 x 2 columns and 10 layers; row 271 repeats one grid through every layer.

#include "compilers/solid/Solid_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/ui/Devavu.h"
#include "tests/compilers/Solid_Project_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Answers every question with Result and keeps the texts asked.
struct TAnswers : IDialogResponder {
    TModalResult Result = mrOk;
    std::vector<std::string> Texts;
    TDialogAnswer Answer(const TDialogQuestion& q) override
    {
        Texts.push_back(q.Text);
        TDialogAnswer a;
        a.ModalResult = Result;
        return a;
    }
};

constexpr double Null = -1e27;
constexpr float N = -1e27f;

// Columns at x = 0, 5, 10 and y = 0, 5; layers at z = 0 .. 9.
class Grids_To_Solid_Rows : public Solid_Project_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Solid_Project();
        out = tmp.file("out.VnMod");
        Write_Opt_String(nullptr, "GRIDS_TO_SOLID", "OUTPUT_SOLID", out);
        Write_Opt_Int(nullptr, "GRIDS_TO_SOLID", "SUPERFACE_COLUMN", 2);
        Write_Opt_Int(nullptr, "GRIDS_TO_SOLID", "SUBFACE_COLUMN", 3);
        Write_Opt_Int(nullptr, "GRIDS_TO_SOLID", "G_COLUMN", 4);
        Write_Opt_Bool(nullptr, "GRIDS_TO_SOLID", "NUMERIC", true);
    }
    // Nodes by x, then y (x = 0, 5, 10 at y = 0, then at y = 5), on the project's XY lattice
    // unless shifted.
    std::string Grid(const std::string& path, std::vector<double> nodes, double x_min = 0)
    {
        if (nodes.size() == 1) nodes.assign(6, nodes[0]);
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(x_min, 5, 3, 0, 5, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) g.Save_Node(x, y, nodes[static_cast<std::size_t>(y * 3 + x)]);
        EXPECT_TRUE(g.Save(path, false));
        return path;
    }
    // Use flag, superface, subface, G per row.
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(5, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Set_Cell(1 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // The column at (x, y) from layer 0 up; empty when the solid cannot be loaded.
    std::vector<float> Column(int x, int y, const std::string& file = "")
    {
        TSolid s;
        std::string name = file.empty() ? out : file;
        if (!s.Load_Model(name, true)) return {};
        return std::vector<float>(s.Model[x][y], s.Model[x][y] + s.Z_Nodes);
    }
    std::string Bytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TSuperGrid sheet;
    std::string out;
};

// Row 1 fills z = 4 .. 6 between 7 and 3 (surfaces on voxel centres are not filled), except at
// (5, 0) where its upper surface lies below the lower one; row 2 fills z = 6 .. 9 and wins at
// z = 6. Row 1 names its grids without a folder (found in the project folder); a disabled row,
// a row with a missing grid, a non-numeric G and an empty superface change nothing.
TEST_F(Grids_To_Solid_Rows, LaterRowsWinStrictlyBetweenTheSurfaces)
{
    Grid(project_folder + "top1.VnGrd", {7, 2, 7, 7, 7, 7});
    Grid(project_folder + "base1.VnGrd", {3});
    const std::string top2 = Grid(tmp.file("top2.VnGrd"), {9.5}), base2 = Grid(tmp.file("base2.VnGrd"), {5.5});
    const std::string all_top = Grid(tmp.file("all_top.VnGrd"), {100}), all_base = Grid(tmp.file("all_base.VnGrd"), {-100});
    Fill({{"1", "top1.VnGrd", "base1.VnGrd", "5"},
          {"1", top2, base2, "8"},
          {"0", all_top, all_base, "1"},
          {"1", "missing.VnGrd", all_base, "2"},
          {"1", all_top, "missing_base.VnGrd", "2"},
          {"1", all_top, all_base, "abc"},
          {"1", "", all_base, "3"}});
    ASSERT_TRUE(Run(315, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::vector<float> filled = {N, N, N, N, 5, 5, 8, 8, 8, 8};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            if (x == 1 && y == 0)
                EXPECT_EQ(Column(x, y), (std::vector<float>{N, N, N, N, N, N, 8, 8, 8, 8}));
            else
                EXPECT_EQ(Column(x, y), filled);
        }
    EXPECT_TRUE(log.Has("Warning: Unable to locate grids-to-solid superface grid (" + project_folder +
                        "missing.VnGrd)."))
        << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Warning: Unable to locate grids-to-solid subface grid (" + project_folder +
                        "missing_base.VnGrd)."));
}

// G grids: a null node makes its between voxels null; a row whose G grid is missing is skipped.
// An external text source hands its first three columns over as superface, subface and G.
TEST_F(Grids_To_Solid_Rows, GGridNodesAndExternalSource)
{
    Write_Opt_Bool(nullptr, "GRIDS_TO_SOLID", "NUMERIC", false);
    const std::string top = Grid(tmp.file("top.VnGrd"), {6}), base = Grid(tmp.file("base.VnGrd"), {2.5});
    const std::string g = Grid(tmp.file("g.VnGrd"), {1, 2, 3, 4, 5, Null});
    Fill({{"1", top, base, g}, {"1", tmp.file("all.VnGrd"), base, tmp.file("none.VnGrd")}});
    Grid(tmp.file("all.VnGrd"), {100});
    ASSERT_TRUE(Run(315, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Column(1, 1), (std::vector<float>{N, N, N, 5, 5, 5, N, N, N, N}));
    EXPECT_EQ(Column(2, 1), (std::vector<float>(10, N)));
    EXPECT_TRUE(log.Has("Warning: Unable to locate grids-to-solid G-value grid (" + tmp.file("none.VnGrd") + ")."));

    const std::string csv = tmp.file("rows.csv");
    std::ofstream(csv) << top << "," << base << "," << tmp.file("g.VnGrd") << "\n";
    Write_Opt_Int(nullptr, "GRIDS_TO_SOLID", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "GRIDS_TO_SOLID", "ASCII_FILE", csv);
    Write_Opt_Int(nullptr, "GRIDS_TO_SOLID", "ASCII_DELIMITER", ',');
    Write_Opt_String(nullptr, "GRIDS_TO_SOLID", "OUTPUT_SOLID", tmp.file("external.VnMod"));
    Fill({});
    ASSERT_TRUE(Run(315, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Column(0, 1, tmp.file("external.VnMod")), (std::vector<float>{N, N, N, 4, 4, 4, N, N, N, N}));
}

// No usable row: a warning, the output file deleted, false. A row whose grid cannot be read,
// or whose grid of another layout the user declines, fails the command and leaves the old
// output as it was; an accepted one is read at the solid's columns, not by its indexes.
TEST_F(Grids_To_Solid_Rows, FailuresKeepOrRemoveTheOutputAsTheyShould)
{
    TAnswers answer;
    answer.Result = mrCancel;
    IDialogResponder* old = Set_Dialog_Responder(&answer);
    const std::string top = Grid(tmp.file("top.VnGrd"), {6}), base = Grid(tmp.file("base.VnGrd"), {2.5});
    std::ofstream(out) << "old";
    Fill({{"0", top, base, "1"}, {"0", top, base, "2"}});
    EXPECT_FALSE(Run(315, &sheet));
    EXPECT_TRUE(log.Has("Warning: Grids-to-solid skipped because no rows contained usable input grid files."));
    EXPECT_FALSE(std::filesystem::exists(out));

    std::ofstream(tmp.file("broken.VnGrd")) << "not a grid";
    std::ofstream(out) << "old";
    Fill({{"1", top, base, "1"}, {"1", tmp.file("broken.VnGrd"), base, "2"}});
    EXPECT_FALSE(Run(315, &sheet));
    EXPECT_EQ(Bytes(out), "old");

    // Nodes at x = 5, 10, 15: the one at x = 5 lies higher.
    const std::string east = Grid(tmp.file("east.VnGrd"), {9.5, 7, 7, 7, 7, 7}, 5);
    Fill({{"1", east, base, "4"}});
    EXPECT_FALSE(Run(315, &sheet));
    EXPECT_EQ(Bytes(out), "old");
    answer.Result = mrOk;
    ASSERT_TRUE(Run(315, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Column(1, 0), (std::vector<float>{N, N, N, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(Column(2, 0), (std::vector<float>{N, N, N, 4, 4, 4, 4, N, N, N}));
    Set_Dialog_Responder(old);
}

// Row 271: every layer repeats the grid's node, nulls staying null; a grid off the project's
// lattice, or one that cannot be loaded, writes nothing.
TEST_F(Grids_To_Solid_Rows, GridRepeatedThroughTheProjectSolid)
{
    // The error is a modal message of the progress window: the responder records it.
    TAnswers errors;
    IDialogResponder* old = Set_Dialog_Responder(&errors);
    Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
    Write_Opt_String(nullptr, "GRID_TO_SOLID", "OUTPUT_SOLID", out);
    struct TCase {
        const char* what;
        double x_min;
        bool loadable, ok;
    } cases[] = {
        {"project lattice", 0, true, true},
        {"shifted by one", 1, true, false},
        {"not a grid", 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(out);
        const std::string in = tmp.file("in.VnGrd");
        if (c.loadable)
            Grid(in, {1.5, 2, 3, Null, 5, 6}, c.x_min);
        else
            std::ofstream(in) << "not a grid";
        Write_Opt_String(nullptr, "GRID_TO_SOLID", "INPUT_GRID", in);
        errors.Texts.clear();
        EXPECT_EQ(Run(271), c.ok);
        EXPECT_EQ(std::filesystem::exists(out), c.ok);
        if (c.ok) {
            EXPECT_EQ(Column(0, 0), std::vector<float>(10, 1.5f));
            EXPECT_EQ(Column(0, 1), std::vector<float>(10, N));
            EXPECT_EQ(Column(2, 1), std::vector<float>(10, 6));
        }
        EXPECT_EQ(errors.Texts, c.loadable && !c.ok
                                    ? std::vector<std::string>{"The dimensions of the grid must match the project dimensions."}
                                    : std::vector<std::string>{});
    }
    Free_Devavu();
    Set_Dialog_Responder(old);
}

}  // namespace
