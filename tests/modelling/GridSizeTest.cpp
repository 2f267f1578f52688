// The lattice of a grid made from points: the GRIDSIZE methods, snapped maxima, the project's
// own dimensions, the confirmation and the unattended runs that skip it, refused spacings, and
// the grid maker that asks for the lattice first.

#include "modelling/Grid_Size.h"

#include "core/Conversions.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/gridding/Model_Test_Support.h"
#include "tests/gridding/Point_Fixtures.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>


namespace {

// The dimensioning code reads and writes the global Grid_Block, and number texts follow the global
// user format. The fixture saves both and puts them back, so the lattice of one test cannot reach
// the next. The fixed format keeps expected texts such as 1,234.5 independent of the machine's
// regional settings.
class Grid_Size : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        saved_block = Grid_Block;
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
    }
    // Undone in the reverse order of SetUp, with the base environment last.
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Grid_Block = saved_block;
        Settings_Env::TearDown();
    }
    TRecording_Logger log;
    blok_type saved_block{};
    TFormatSettings saved_format;
};

}  // namespace

TEST_F(Grid_Size, MethodsAndSnappedMaxima)
{
    // Points at 0..95 x 0..40; the nearest later neighbour of each is 5 or 10 away.
    const TParticles p = Point_Set({{0, 0, 1}, {5, 0, 1}, {95, 40, 1}, {85, 40, 1}});
    // start is what Grid_Block holds before the call; method 2 takes its extent from it. Both
    // blocks list minimum, maximum, spacing and nodes for X, then for Y. The average-distance case
    // leaves expected blank because the loop works it out.
    struct Case {
        const char* name;
        std::string ini;
        blok_type start;
        blok_type expected;
    } cases[] = {
        // 11 nodes over 0..95 give 9.5; 5 over 0..40 give 10.
        {"node densities over the data", "[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=11\nY_NODE_DENSITY=5\n", {},
         {0, 95, 9.5, 11, 0, 40, 10, 5}},
        // The block's extent 0..100 x 0..50 with 11 and 6 nodes.
        {"node densities over the block", "[GRIDSIZE]\nDIMENSIONING_METHOD=2\nNODE_DENSITY=11\nY_NODE_DENSITY=6\n",
         {0, 100, 1, 0, 0, 50, 1, 0}, {0, 100, 10, 11, 0, 50, 10, 6}},
        // Mean of 5, 89.4 (from (5, 0) to (85, 40)), 10 and nothing for the last, over 4 points,
        // times 0.4; the maxima snap up to whole spacings.
        {"average minimum distance", "[GRIDSIZE]\nDIMENSIONING_METHOD=0\nAVE_MIN_DISTANCE_SCALER=0.4\n", {}, {}},
        {"the project's dimensions",
         "[PROJECT]\nHARDWIRE_DIMENSIONS=1\n[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=3\n", {},
         {-10, 190, 20, 11, 5, 105, 25, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open_Project(c.ini);
        // The project's own dimensions are filled in for each case, but only the last case
        // switches them on. The first three thus show that they are otherwise ignored, and the
        // last that they win over the method and density given in the same text.
        Project->X.Min = -10, Project->X.Max = 190, Project->X.Spacing = 20, Project->X.Nodes = 11;
        Project->Y.Min = 5, Project->Y.Max = 105, Project->Y.Spacing = 25, Project->Y.Nodes = 5;
        Grid_Block = c.start;
        ASSERT_TRUE(Particles_Grid_Dimensions(p));
        blok_type e = c.expected;
        if (std::string(c.name) == "average minimum distance") {
            // d = (5 + 89.44 + 10) / 4 x 0.4, about 10.44. Ten steps are needed to reach 95 and
            // four to reach 40, giving maxima near 104.44 and 41.78. The maxima are built by
            // repeated addition, and the comparisons below leave room for rounding in the last
            // digits.
            const double d = (5 + std::hypot(85 - 5, 40) + 10) / 4 * 0.4;
            double xmax = 0, ymax = 0;
            while (95 > xmax) xmax += d;
            while (40 > ymax) ymax += d;
            e = {0, xmax, d, Grid_Nodes_From_Spacing(0, xmax, d), 0, ymax, d, Grid_Nodes_From_Spacing(0, ymax, d)};
            EXPECT_EQ(Grid_Block.X_Spacing, Grid_Block.Y_Spacing);
        }
        EXPECT_DOUBLE_EQ(Grid_Block.X_Min, e.X_Min);
        EXPECT_DOUBLE_EQ(Grid_Block.X_Max, e.X_Max);
        EXPECT_DOUBLE_EQ(Grid_Block.X_Spacing, e.X_Spacing);
        EXPECT_EQ(Grid_Block.X_Nodes, e.X_Nodes);
        EXPECT_DOUBLE_EQ(Grid_Block.Y_Min, e.Y_Min);
        EXPECT_DOUBLE_EQ(Grid_Block.Y_Max, e.Y_Max);
        EXPECT_DOUBLE_EQ(Grid_Block.Y_Spacing, e.Y_Spacing);
        EXPECT_EQ(Grid_Block.Y_Nodes, e.Y_Nodes);
    }
    // Data from 0 to 95 with spacing 10 reach to 100.
    Open_Project("[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=11\nY_NODE_DENSITY=11\n");
    double x0 = 0, x1 = 95, y0 = 0, y1 = 100;
    Grid_Block = {0, 100, 1, 0, 0, 100, 1, 0};
    // Overrides the method 1 read from the project text. Method 2 takes its spacing from the
    // block, 100 / 10 = 10, while the data end at 95, so x1, passed by reference, is raised to
    // 100, ten whole spacings. Method 1 would have fitted the data exactly with 9.5 and left
    // nothing to snap.
    Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 2);
    ASSERT_TRUE(Determine_Grid_Dimensions(p, x0, x1, y0, y1));
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(Grid_Block.X_Nodes, 11);
}

TEST_F(Grid_Size, TheUserConfirmsUnlessTheRunIsUnattended)
{
    const TParticles p = Point_Set({{0, 0, 1}, {100, 0, 1}, {100, 50, 1}});
    Open_Project("[PROJECT]\nCONFIRM_DIMENSIONS=1\n[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=11\nY_NODE_DENSITY=6\n");
    {
        TScriptedDialogs dialogs;
        // The scripted text carries the computed lattice: 100 / 10 = 10 for the X spacing here,
        // and 11 x 6 = 66 nodes in the second question. An answer has to be scripted before the
        // call that asks for it.
        dialogs.Expect(TDialogKind::dkMessage, "X-Spacing: 10.000000", mrOk);
        Grid_Block = {};
        EXPECT_TRUE(Particles_Grid_Dimensions(p));
        EXPECT_EQ(Grid_Block.X_Nodes, 11);
        // Declined: the block is as it was, spacings and node counts alike.
        dialogs.Expect(TDialogKind::dkMessage, "Total Nodes: 66", mrCancel);
        // None of these values equals what the points would give in the same field, so a leftover
        // from the calculation would show after Cancel.
        const blok_type old_block{-5, 7, 2, 7, 1, 9, 4, 3};
        Grid_Block = old_block;
        EXPECT_FALSE(Particles_Grid_Dimensions(p));
        EXPECT_EQ(Grid_Block.X_Spacing, 2);
        EXPECT_EQ(Grid_Block.Y_Spacing, 4);
        EXPECT_EQ(Grid_Block.X_Max, 7);
        EXPECT_EQ(Grid_Block.X_Nodes, 7);
        dialogs.Verify();
        // One question per call: neither the accepted nor the declined run asks twice.
        ASSERT_EQ(dialogs.Asked().size(), 2u);
        EXPECT_EQ(dialogs.Asked()[0].Caption, "Grid Dimensions");
    }
    for (const bool playlist : {false, true}) {
        // Nothing is scripted, so a question would find no answer waiting. Playlist and batch mode
        // are tried one at a time, and both flags are cleared at the end of a round so that one
        // cannot cover for the other.
        TScriptedDialogs no_questions;
        if (playlist) dna->Playlist_Mode = true;
        else dna->Set_Batch_Mode(true);
        Grid_Block = {};
        EXPECT_TRUE(Particles_Grid_Dimensions(p));
        EXPECT_EQ(Grid_Block.Y_Nodes, 6);
        dna->Playlist_Mode = false;
        dna->Set_Batch_Mode(false);
        no_questions.Verify();
    }
}

TEST_F(Grid_Size, ASpacingThatIsNotPositiveOrADensityOutsideItsRangeIsRefused)
{
    const struct {
        const char* ini;
        const char* error;
    } cases[] = {
        // One point: no distance between points, so no spacing.
        {"[GRIDSIZE]\nDIMENSIONING_METHOD=0\nAVE_MIN_DISTANCE_SCALER=2\n", "no positive node spacing"},
        // Densities the dimensions page cannot hold would quietly give two nodes.
        {"[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=-5\nY_NODE_DENSITY=5\n",
         "Error: GRIDSIZE NODE_DENSITY is -5; the X node density must be 1 to 1000."},
        {"[GRIDSIZE]\nDIMENSIONING_METHOD=2\nNODE_DENSITY=1001\nY_NODE_DENSITY=5\n",
         "Error: GRIDSIZE NODE_DENSITY is 1001; the X node density must be 1 to 1000."},
        {"[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=5\nY_NODE_DENSITY=-1\n",
         "Error: GRIDSIZE Y_NODE_DENSITY is -1; the Y node density must be 0 to 1000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        Open_Project(c.ini);
        // A refusal must not leave a new spacing in the global block, so the value from before the
        // call is kept for comparison.
        const blok_type before = Grid_Block;
        log.lines.clear();
        // A single point has no extent and no neighbour, so it cannot give a spacing either. The
        // density cases still expect the density message as the last logged line, so the range
        // check may not be masked by a complaint about the spacing.
        EXPECT_FALSE(Particles_Grid_Dimensions(Point_Set({{3, 4, 1}})));
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.back().find(c.error), std::string::npos) << log.lines.back();
        EXPECT_DOUBLE_EQ(Grid_Block.X_Spacing, before.X_Spacing);
    }
    // The ends of the ranges serve.
    Open_Project("[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=1000\nY_NODE_DENSITY=0\n");
    // 999 units over 1000 nodes give a spacing of exactly 1. The Y density may be 0, whereas the X
    // density starts at 1.
    EXPECT_TRUE(Particles_Grid_Dimensions(Point_Set({{0, 0, 1}, {999, 0, 2}, {0, 10, 3}})));
    EXPECT_EQ(Grid_Block.X_Nodes, 1000);
}

TEST_F(Grid_Size, TheGridMakerTakesTheLatticeOfThePoints)
{
    Open_Project("[GRIDDING]\nMETHOD=8\n[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=5\nY_NODE_DENSITY=3\n");
    // A 2 x 2 block that does not fit the points. With Set_Dimensions on, the maker has to replace
    // it by their lattice: 40 / 4 = 10 in X and 40 / 2 = 20 in Y.
    Grid_Block = {0, 1, 1, 2, 0, 1, 1, 2};
    TGrid_Maker maker(1, nullptr);
    maker.Set_Dimensions = true;
    const auto grid = maker.Create_Grid_Model(Point_Set({{10, 20, 1}, {50, 20, 2}, {50, 60, 3}}), "/p/s.VnGrd");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->X_Nodes, 5);
    EXPECT_EQ(grid->Y_Nodes, 3);
    EXPECT_DOUBLE_EQ(grid->X_Min, 10);
    EXPECT_DOUBLE_EQ(grid->X_Spacing, 10);
    EXPECT_DOUBLE_EQ(grid->Y_Spacing, 20);
    // Node (4, 2) lies at (50, 60), right on the third point, and method 8, closest point, gives
    // it that point's value unchanged.
    EXPECT_DOUBLE_EQ(grid->Node(4, 2), 3);
}

// The window's edits come back into the block on OK; a declined window restores it.
TEST_F(Grid_Size, TheDialogWindowEditsTheBlock)
{
    const TParticles p = Point_Set({{0, 0, 1}, {100, 0, 1}, {100, 50, 1}});
    Open_Project("[PROJECT]\nCONFIRM_DIMENSIONS=1\n[GRIDSIZE]\nDIMENSIONING_METHOD=1\nNODE_DENSITY=11\nY_NODE_DENSITY=6\n");
    Set_Dialog_Windows({[] { return true; }, [](const TDialogQuestion&) { return TDialogAnswer{mrOk}; }});
    blok_type shown{};
    // The window receives the computed block by reference, and the copy in shown proves that it
    // opened with spacing 10. Only the spacing is edited, so the node count has to be worked out
    // again after OK: 100 / 20 + 1 = 6.
    Set_Grid_Size_Dialog([&](blok_type& b) {
        shown = b;
        b.X_Spacing = 20;
        return mrOk;
    });
    Grid_Block = {};
    EXPECT_TRUE(Particles_Grid_Dimensions(p));
    EXPECT_EQ(shown.X_Spacing, 10);
    EXPECT_EQ(Grid_Block.X_Spacing, 20);
    EXPECT_EQ(Grid_Block.X_Nodes, 6);
    // The block is edited before Cancel is returned, to show that neither the edit nor the
    // computed lattice survives a refusal.
    Set_Grid_Size_Dialog([](blok_type& b) {
        b.X_Spacing = 50;
        return mrCancel;
    });
    const blok_type old_block{1, 2, 1, 2, 1, 2, 1, 2};
    Grid_Block = old_block;
    EXPECT_FALSE(Particles_Grid_Dimensions(p));
    EXPECT_EQ(Grid_Block.X_Spacing, 1);
    EXPECT_EQ(Grid_Block.X_Max, 2);
    // In batch mode the dialog service answers and logs the question; the window stays shut.
    std::vector<std::string> logged;
    Set_Dialog_Log_Sink([&](TMsgDlgType, const std::string& line) { logged.push_back(line); });
    // This switch belongs to the dialog service, unlike the batch mode of dna used in the
    // confirmation test. The cancelling window is still installed, so success with spacing 10
    // rather than 50 shows that it was not called.
    Set_Dialog_Batch_Mode(true);
    Grid_Block = {};
    EXPECT_TRUE(Particles_Grid_Dimensions(p));
    EXPECT_EQ(Grid_Block.X_Spacing, 10);
    Set_Dialog_Batch_Mode(false);
    // The sink captures the local vector logged by reference, so it has to be removed before the
    // test ends.
    Set_Dialog_Log_Sink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Grid Dimensions"), std::string::npos) << logged[0];
    // The window callbacks are held outside the fixture, and TearDown does not reset them, so the
    // test clears them itself.
    Set_Grid_Size_Dialog(nullptr);
    Set_Dialog_Windows({});
}

TEST_F(Grid_Size, TheFrameTextsAndTheirNodeCounts)
{
    // The node fields are zero because the counts below come from the texts alone. 1234.5 / 10 =
    // 123.45 holds 123 whole spacings and so 124 nodes; 40 / 0.25 + 1 = 161.
    const blok_type b{0, 1234.5, 10, 0, 0, 40, 0.25, 0};
    const TGrid_Dimension_Texts t = Grid_Dimension_Texts(b);
    EXPECT_EQ(t.X_Max, "1,234.5");
    EXPECT_EQ(t.X_Spacing, "10");
    EXPECT_EQ(t.Y_Spacing, "0.25");
    const TGrid_Node_Counts c = Grid_Dimension_Node_Counts(t);
    EXPECT_EQ(c.X, 124);
    EXPECT_EQ(c.Y, 161);
    // The total is compared as a double, since the product of two large counts could overflow a
    // 32-bit integer.
    EXPECT_EQ(c.Total, 124.0 * 161);
    struct Case {
        const char* name;
        TGrid_Dimension_Texts texts;
        std::int32_t x, y;
    } cases[] = {
        {"an empty edit", {"", "100", "10", "0", "10", "1"}, 0, 11},
        {"a zero spacing", {"0", "100", "0", "0", "10", "1"}, 0, 11},
        {"a negative spacing", {"0", "100", "10", "0", "10", "-1"}, 11, 0},
        {"text", {"0", "100", "10", "abc", "10", "1"}, 11, 0},
    };
    // A bad text or spacing zeroes the count of its own axis, and with it the total, while the
    // other axis is still counted.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TGrid_Node_Counts n = Grid_Dimension_Node_Counts(k.texts);
        EXPECT_EQ(n.X, k.x);
        EXPECT_EQ(n.Y, k.y);
        EXPECT_EQ(n.Total, static_cast<double>(k.x) * k.y);
    }
}

// Text that is no number, and spacings of 0 or less, are refused and leave the block alone.
TEST_F(Grid_Size, TheFrameRefusesTextsThatAreNoDimensions)
{
    // Eight different values make a stray write visible. In the case with the missing Y-Spacing
    // the five texts before it are valid, yet X_Max must still be 2 and not 100: nothing may be
    // stored until the whole set has passed.
    const blok_type start{1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        TGrid_Dimension_Texts texts;
        const char* message;
    } cases[] = {
        {{"0", "abc", "10", "0", "10", "1"}, "'abc' is not a valid number (X-Maximum)."},
        {{"0", "100", "10", "0", "10", ""}, "'' is not a valid number (Y-Spacing)."},
        {{"0", "100", "0", "0", "10", "1"}, "The node spacings must be greater than zero."},
        {{"0", "100", "10", "0", "10", "-2"}, "The node spacings must be greater than zero."},
    };
    for (const Case& c : cases) {
        blok_type b = start;
        EXPECT_EQ(Read_Grid_Dimension_Texts(c.texts, b), c.message);
        EXPECT_EQ(b.X_Max, 2);
        EXPECT_EQ(b.Y_Spacing, 7);
    }
    blok_type b = start;
    // An empty message means success, and thousands separators are accepted. X_Nodes keeps its old
    // 4: the reader does not recount the nodes, so a caller that needs them has to do so itself.
    EXPECT_EQ(Read_Grid_Dimension_Texts({"-1,000.5", "100", "2.5", "0", "10", "1"}, b), "");
    EXPECT_EQ(b.X_Min, -1000.5);
    EXPECT_EQ(b.X_Spacing, 2.5);
    EXPECT_EQ(b.X_Nodes, 4);
}
