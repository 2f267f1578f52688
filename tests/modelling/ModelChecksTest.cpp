/*
 * Checks the guards that run before grids and solids are used together: logged loading and saving,
 * minimum node counts, comparison of dimensions, and copying of geometry without values. The
 * fixture builds a grid and a solid with the same XY layout and saves both, so comparisons run on
 * objects in memory and on files. Loading and saving report into a result record, whereas the
 * comparisons return a yes or no and explain a mismatch in the recorded log. Where a grid and a
 * solid disagree the user is asked through a scripted dialog, unless the global DNA says the run
 * is unattended.
 */
#include "modelling/Model_Checks.h"

#include "core/Conversions.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/DialogScript.h"
#include "settings/VnDNA.h"
#include "tests/gridding/Model_Test_Support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// The log is declared first, so it exists before the models and the folder are made and is
// destroyed after them.
class Model_Checks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Expected log texts contain numbers such as 100.0 and 12.5 letter for letter, so the
        // format is set before anything is written.
        Set_User_Format(Fixed_Format);
        // Each axis is given as minimum, spacing and node count: X runs from 100 to 140 in 5 nodes
        // and Y from 200 to 230 in 4. The solid below repeats these and adds 3 levels in Z.
        grid.Set_Dimensions_And_Allocate_Grid_Memory(100, 10, 5, 200, 10, 4);
        grid.Initialize(1);
        solid.SetFromProject({100, 10, 5}, {200, 10, 4}, {0, 1, 3});
        solid.Initialize(2);
        // A failed assertion in SetUp keeps the test body from running, so no test works on files
        // that were not written.
        ASSERT_TRUE(grid.Save(tmp.file("g.VnGrd"), false));
        ASSERT_TRUE(solid.Save_Model(tmp.file("s.VnMod")));
        Write_Bytes(tmp.file("junk.VnGrd"), "<other/>");
    }
    TRecording_Logger log;
    TempFolder tmp;
    TVN_Grid grid;
    TSolid solid;
};

// One row of the table: a call that takes the result record, which may be null, with the return
// value and the single message it must produce.
struct TLogged_Case {
    std::string title;
    std::function<bool(TZap_Conversion_Result*)> call;
    bool ok;
    TZap_Conversion_Message_Kind kind;
    std::string text;
};

}  // namespace

TEST_F(Model_Checks, LoggedAccessMessageTable)
{
    // The lambdas in the table capture these paths by reference, so they must stay in scope until
    // the last case has run.
    const std::string g = tmp.file("g.VnGrd"), s = tmp.file("s.VnMod"), out = tmp.file("out.VnGrd");
    const std::string none = tmp.file("none.VnGrd"), junk = tmp.file("junk.VnGrd");
    TVN_Grid loaded;
    TSolid loaded_solid;
    // The rows separate the reasons for failure. A null object is reported even when the file name
    // is good, and blank, missing and unreadable files each have their own wording. An empty
    // description becomes "file" in the text.
    const TLogged_Case cases[] = {
        {"save unassigned", [&](auto* r) { return Save_Grid_Logged(nullptr, out, "slope grid", r, false); }, false,
         mk_Error, "Unable to save slope grid: object is not assigned."},
        {"save blank", [&](auto* r) { return Save_Grid_Logged(&grid, "", "slope grid", r, false); }, false, mk_Error,
         "Unable to save slope grid: output file is blank."},
        {"save grid", [&](auto* r) { return Save_Grid_Logged(&grid, out, "slope grid", r, false); }, true, mk_Info,
         "Saved slope grid to " + out + "."},
        {"save no what", [&](auto* r) { return Save_Grid_Logged(&grid, out, "", r, false); }, true, mk_Info,
         "Saved file to " + out + "."},
        {"save solid", [&](auto* r) { return Save_Solid_Logged(&solid, tmp.file("o.VnMod"), "solid model", r); }, true,
         mk_Info, "Saved solid model to " + tmp.file("o.VnMod") + "."},
        {"save solid unassigned", [&](auto* r) { return Save_Solid_Logged(nullptr, s, "solid model", r); }, false,
         mk_Error, "Unable to save solid model: object is not assigned."},
        {"save diagram unassigned", [&](auto* r) { return Save_Diagram_Logged(nullptr, "d.Vn2D", "", r); }, false,
         mk_Error, "Unable to save file: object is not assigned."},
        {"load unassigned", [&](auto* r) { return Load_Grid_Logged(nullptr, g, "input grid", r, false); }, false,
         mk_Error, "Unable to load input grid: object is not assigned."},
        {"load blank", [&](auto* r) { return Load_Grid_Logged(&loaded, "", "input grid", r, false); }, false, mk_Error,
         "Unable to load input grid: input file is blank."},
        {"load missing", [&](auto* r) { return Load_Grid_Logged(&loaded, none, "input grid", r, false); }, false,
         mk_Error, "Unable to load input grid: input file does not exist (" + none + ")."},
        {"load not a grid", [&](auto* r) { return Load_Grid_Logged(&loaded, junk, "input grid", r, false); }, false,
         mk_Error, "Unable to load input grid from " + junk + "."},
        {"load grid", [&](auto* r) { return Load_Grid_Logged(&loaded, g, "input grid", r, false); }, true, mk_Info,
         "Loaded input grid from " + g + "."},
        {"load solid", [&](auto* r) { return Load_Solid_Logged(&loaded_solid, s, "", r, true); }, true, mk_Info,
         "Loaded file from " + s + "."},
        {"load solid missing", [&](auto* r) { return Load_Solid_Logged(&loaded_solid, none, "ghost solid", r, true); },
         false, mk_Error, "Unable to load ghost solid: input file does not exist (" + none + ")."},
    };
    for (const TLogged_Case& c : cases) {
        TZap_Conversion_Result result;
        // The flag starts as the opposite of the expected outcome, so a call that forgets to set
        // it fails either way.
        result.SetSuccess(!c.ok);
        EXPECT_EQ(c.call(&result), c.ok) << c.title;
        EXPECT_EQ(result.Success(), c.ok) << c.title;
        // Stops here on a wrong count, because the next lines read message 0.
        ASSERT_EQ(result.Message_Count(), 1) << c.title;
        EXPECT_EQ(result.Messages(0).Kind, c.kind) << c.title;
        EXPECT_EQ(result.Messages(0).Text, c.text) << c.title;
        // Without a record the outcome is the same.
        EXPECT_EQ(c.call(nullptr), c.ok) << c.title;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("d.Vn2D")));
}

TEST_F(Model_Checks, SolidNodeMinimum)
{
    TSolid thin;
    // A single node in X and five in Y and Z, so only the X requirement can fail.
    thin.SetFromProject({0, 1, 1}, {0, 1, 5}, {0, 1, 5});
    std::string message;
    EXPECT_FALSE(Check_Solid_Min_Nodes(&thin, "", 2, 2, 2, message));
    EXPECT_EQ(message, "Error: Solid model requires a solid with at least 2 X nodes, 2 Y nodes, and 2 Z nodes.");
    // The null solid is reported as unassigned under the name given; with an empty name, as above,
    // the text falls back to "Solid model".
    EXPECT_FALSE(Check_Solid_Min_Nodes(nullptr, "Ghost model", 1, 1, 1, message));
    EXPECT_EQ(message, "Error: Ghost model is not assigned.");
    // The minimum is inclusive: exactly 1, 5 and 5 nodes pass, and success empties the message
    // left by the previous failure.
    EXPECT_TRUE(Check_Solid_Min_Nodes(&thin, "", 1, 5, 5, message));
    EXPECT_TRUE(message.empty());
}

TEST_F(Model_Checks, GridDimensionsListEveryDifference)
{
    TVN_Grid near, off;
    // Brackets the tolerance for grids: a shift of 5e-8 in X still counts as equal, while the 2e-7
    // used below does not.
    near.Set_Dimensions_And_Allocate_Grid_Memory(100 + 5e-8, 10, 5, 200, 10, 4);
    EXPECT_TRUE(Grids_Same_Dimensions(grid, "/a/first.VnGrd", near, "/b/second.VnGrd"));
    off.Set_Dimensions_And_Allocate_Grid_Memory(100 + 2e-7, 10, 5, 200, 12.5, 3);
    EXPECT_FALSE(Grids_Same_Dimensions(grid, "/a/first.VnGrd", off, "/b/second.VnGrd"));
    // Paths are cut down to file names and only differing values are listed. X Min appears
    // although both sides print as 100.0, because the difference of 2e-7 is lost in the
    // formatting. The upper Y limits also differ, 230 against 225, but follow from count and
    // spacing and get no line.
    EXPECT_EQ(log.lines.back(), "Error: The grids must have the same XY dimensions.\r\n"
                                "Grid #1 Name = first.VnGrd\r\nGrid #2 Name = second.VnGrd\r\n"
                                "Grid #1 Y Nodes = 4 , Grid #2 Y Nodes = 3\r\n"
                                "Grid #1 X Min = 100.0 , Grid #2 X Min = 100.0\r\n"
                                "Grid #1 Y Spacing = 10.0 , Grid #2 Y Spacing = 12.5\r\n");

    // A file that cannot be loaded counts as a mismatch, and the log says which of the two it was.
    EXPECT_FALSE(Grid_Files_Same_XY(tmp.file("none.VnGrd"), tmp.file("g.VnGrd")));
    EXPECT_TRUE(log.Has("Error: Unable to compare grid dimensions because the first grid could not be loaded: " +
                        tmp.file("none.VnGrd")));
    EXPECT_TRUE(Grid_Files_Same_XY(tmp.file("g.VnGrd"), tmp.file("g.VnGrd")));
    EXPECT_TRUE(Grid_Files_Same_Dimensions(tmp.file("g.VnGrd"), tmp.file("g.VnGrd")));
    EXPECT_FALSE(Grid_Files_Same_Dimensions(tmp.file("g.VnGrd"), tmp.file("none.VnGrd")));
}

TEST_F(Model_Checks, GridAgainstSolidWithinAThousandth)
{
    TVN_Grid close, far;
    // A grid is compared with a solid far more loosely than with another grid: a spacing off by
    // 0.0005 passes, and one off by 0.002 does not.
    close.Set_Dimensions_And_Allocate_Grid_Memory(100, 10.0005, 5, 200, 10, 4);
    EXPECT_TRUE(Grid_Solid_Same_XY(close, "c.VnGrd", solid, "s.VnMod"));
    far.Set_Dimensions_And_Allocate_Grid_Memory(100, 10.002, 5, 200, 10, 4);
    {
        TScriptedDialogs dialogs;
        // The same question is put twice. Answering OK accepts the pair, and Cancel refuses it and
        // logs the difference. The second expectation gives only a fragment of the text, which is
        // enough to match.
        dialogs.Expect(TDialogKind::dkMessage,
                       "Solid (s.VnMod) and grid (f.VnGrd) dimensions are not equal.\r\n"
                       "Do you want to temporarily resample the grid to match the solid dimensions?",
                       mrOk);
        dialogs.Expect(TDialogKind::dkMessage, "dimensions are not equal.", mrCancel);
        EXPECT_TRUE(Grid_Solid_Same_XY(far, "/x/f.VnGrd", solid, "/y/s.VnMod"));
        EXPECT_FALSE(Grid_Solid_Same_XY(far, "/x/f.VnGrd", solid, "/y/s.VnMod"));
        dialogs.Verify();
    }
    EXPECT_EQ(log.lines.back(), "Error: The grid model and solid model must have the same XY dimensions.\r\n"
                                "Grid Name = f.VnGrd\r\nSolid Name = s.VnMod\r\n"
                                "Grid X Spacing = 10.002 , Solid X Spacing = 10.0\r\n");

    // DNA is a global pointer to this local object, so it is set back to null below before the
    // object is destroyed.
    TDNA dna;
    DNA = &dna;
    dna.Set_Batch_Mode(true);
    // In batch mode the answer is yes without a dialog, and the log carries a warning in place of
    // the question.
    EXPECT_TRUE(Grid_Solid_Same_XY(far, "f.VnGrd", solid, "s.VnMod"));
    EXPECT_EQ(log.lines.back(), "Warning: Solid (s.VnMod) and grid (f.VnGrd) dimensions are not equal. Temporarily "
                                "resampling the grid to match the solid dimensions.");
    // Switched off so that playlist mode alone has to suppress the question.
    dna.Set_Batch_Mode(false);
    // A playlist runs unattended too: no question.
    dna.Playlist_Mode = true;
    // Emptied so that the warning from the batch run cannot satisfy the checks below.
    log.lines.clear();
    {
        // Nothing is expected here, so this script stands for a run in which no dialog may appear.
        TScriptedDialogs no_questions;
        EXPECT_TRUE(Grid_Solid_Same_XY(far, "p.VnGrd", solid, "s.VnMod"));
        no_questions.Verify();
    }
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "Warning: Solid (s.VnMod) and grid (p.VnGrd) dimensions are not equal. Temporarily "
                                "resampling the grid to match the solid dimensions.");
    dna.Playlist_Mode = false;
    DNA = nullptr;

    EXPECT_FALSE(Grid_Solid_Files_Same_XY(tmp.file("none.VnGrd"), tmp.file("s.VnMod")));
    EXPECT_TRUE(log.Has("Warning: Unable to compare grid/solid dimensions because the grid could not be loaded: " +
                        tmp.file("none.VnGrd")));
    // Only XY is compared, so the three levels of the solid do not matter.
    EXPECT_TRUE(Grid_Solid_Files_Same_XY(tmp.file("g.VnGrd"), tmp.file("s.VnMod")));
}

TEST_F(Model_Checks, SolidDimensionsListEveryDifference)
{
    TSolid other;
    // Same XY as the fixture's solid, but Z has 2 nodes at spacing 1.5 instead of 3 at 1.0. Both
    // differences must be listed, not just the first one found.
    other.SetFromProject({100, 10, 5}, {200, 10, 4}, {0, 1.5, 2});
    EXPECT_FALSE(Solids_Same_Dimensions(solid, "/m/one.VnMod", other, "two.VnMod"));
    EXPECT_EQ(log.lines.back(), "Error: The solids must have the same XYZ dimensions.\r\n"
                                "Solid #1 Name = one.VnMod\r\nSolid #2 Name = two.VnMod\r\n"
                                "Solid #1 Z Nodes = 3 , Solid #2 Z Nodes = 2\r\n"
                                "Solid #1 Z Spacing = 1.0 , Solid #2 Z Spacing = 1.5\r\n");
    EXPECT_TRUE(Solids_Same_Dimensions(solid, "a", solid, "b"));
    // The first file loads and the second does not, so the log must name the second.
    EXPECT_FALSE(Solid_Files_Same_Dimensions(tmp.file("s.VnMod"), tmp.file("none.VnMod")));
    EXPECT_TRUE(log.Has("Warning: Unable to compare solid dimensions because the second solid could not be loaded: " +
                        tmp.file("none.VnMod")));
    EXPECT_TRUE(Solid_Files_Same_Dimensions(tmp.file("s.VnMod"), tmp.file("s.VnMod")));
}

TEST_F(Model_Checks, GeometryCopies)
{
    TVN_Grid target;
    // Old notes in the target show that the copy replaces its description too, and does not only
    // resize it.
    target.Notes = "old";
    grid.Unitz.XY_Units = XY_DD;
    Copy_Grid_Dimensions(grid, target);
    EXPECT_TRUE(target.Same_Dimensions(grid));
    EXPECT_EQ(target.Unitz.XY_Units, XY_DD);
    EXPECT_TRUE(target.Notes.empty());
    // The source holds 1 at every node, so a 0 at the last node (4, 3) shows that the layout was
    // copied and storage allocated, but no values.
    EXPECT_EQ(target.Node(4, 3), 0);

    TVN_Grid from_solid;
    Copy_Solid_XY_To_Grid(solid, from_solid);
    EXPECT_EQ(from_solid.X_Nodes, 5);
    EXPECT_EQ(from_solid.Y_Max, solid.Y_Max);
    // One row per Y node: the grid made from a solid has its storage ready.
    EXPECT_EQ(from_solid.Data.Rows(), 4);

    TSolid copy;
    copy.Notes = "old";
    Copy_Solid_Dimensions(solid, copy);
    EXPECT_EQ(copy.Z_Nodes, 3);
    EXPECT_TRUE(copy.Notes.empty());
    // Unlike the grid copies, a copied solid layout has no voxels yet, so Initialize or similar is
    // needed before nodes are used.
    EXPECT_TRUE(copy.Model.Empty());
}
