// Cell maps: labels centred on nodes in their layers with spectrum, fixed and table colours,
// cell borders, the skipping of zeroes and nulls, label fitting, and the failures that stop a
// run (no document, no spacing, missing tables, labels too large, an abort).

#include "modelling/Cell_Maps.h"

#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "symbols/ColorFill.h"
#include "core/Cancellation.h"
#include "tests/modelling/GridMap_Env.h"
#include "tests/modelling/Recorded_Calls.h"

#include <gtest/gtest.h>

namespace {

// Feeds small grids to TCellmap_Compiler and checks the drawing calls it makes, not a picture. A
// TRecording_Object_Factory set up before Process keeps each call as text, and the tests pick out
// arguments by position. Options are written to the CELLMAP settings before a run and stay in
// force for later runs of the same test, as does the shared document with its layers.
class Cell_Maps : public GridMap_Env {
protected:
    void SetUp() override
    {
        GridMap_Env::SetUp();
        // The six nodes get the different values 0, 1, 10, 11, 20 and 21, so a label's text tells
        // which node it belongs to.
        grid = Make_Grid(3, 2, 0, 0, 10, 10, [](double x, double y) { return x + y / 10; });
    }
    void TearDown() override
    {
        // The provider is global; without this reset a table set by one test would still answer in
        // the next.
        Set_MinMaxColor_Table_Provider({});
        GridMap_Env::TearDown();
    }
    static void Cm(const std::string& key, const std::string& v) { Write_Opt_String(nullptr, "CELLMAP", key, v); }
    std::vector<std::string> Texts(const TRecording_Object_Factory& rec)
    {
        std::vector<std::string> t;
        // Argument 10 is the label text, recorded with its quotes, which is why the expected
        // strings contain escaped ones.
        for (const std::string& c : rec.Calls_Named({"Save_Text"})) t.push_back(Call_Args(c)[10]);
        return t;
    }
    std::unique_ptr<TVN_Grid> grid;
    TGPrime doc;
};

TEST_F(Cell_Maps, LabelsAndBordersSitOnTheNodesInTheirLayersWithSpectrumColours)
{
    Cm("PLOT_BORDERS", "1");
    Cm("DECIMALS", "1");
    TCellmap_Compiler cm;
    cm.Zb2D = &doc;
    cm.grid = grid.get();
    TRecording_Object_Factory rec;
    ASSERT_TRUE(cm.Process());
    EXPECT_TRUE(log.Has_Line_Containing("Generating cell map ..."));
    // The order shows the walk over the grid: columns outside, rows inside. Index 3 in the checks
    // below is therefore node (1, 1), with value 11.
    EXPECT_EQ(Texts(rec), (std::vector<std::string>{"\"0.0\"", "\"1.0\"", "\"10.0\"", "\"11.0\"", "\"20.0\"", "\"21.0\""}));
    const auto texts = rec.Calls_Named({"Save_Text"});
    const auto rects = rec.Calls_Named({"Save_Rectangle"});
    ASSERT_EQ(rects.size(), 6u);
    // Node (1, 1) at (10, 10); its cell from 5 to 15 both ways.
    EXPECT_EQ(Call_Num(texts[3], 1), 10);
    EXPECT_EQ(Call_Num(texts[3], 2), 10);
    EXPECT_LE(Call_Num(texts[3], 4), 8.0);
    EXPECT_EQ(Call_Args(texts[3])[5], "1");
    EXPECT_EQ(Call_Args(texts[3])[6], "1");
    EXPECT_EQ((std::vector<double>{Call_Num(rects[3], 2), Call_Num(rects[3], 3), Call_Num(rects[3], 4), Call_Num(rects[3], 5)}),
              (std::vector<double>{5, 5, 15, 15}));
    // Lowest value magenta, highest red (0x00BBGGRR).
    EXPECT_EQ(Call_Num(texts[0], 7), 0xFF00FF);
    EXPECT_EQ(Call_Num(texts[5], 7), 0x0000FF);
    std::vector<std::string> layers;
    for (int i = 0; i < doc.Header().LayerCount(); ++i) layers.push_back(doc.Header().GetLayerName(i));
    // Looked up by name, so neither the order of the layers nor further layers matter.
    EXPECT_NE(std::find(layers.begin(), layers.end(), "Cell Map.CellMap.Labels"), layers.end());
    EXPECT_NE(std::find(layers.begin(), layers.end(), "Cell Map.CellMap.Borders"), layers.end());
}

TEST_F(Cell_Maps, ZeroesNullsEqualValuesAndFixedColours)
{
    auto g = Make_Grid(4, 1, 0, 0, 10, 10, [](double, double) { return 5.0; });
    // Negative zero must be labelled "0", not "-0"; 1e-10 rounds to the same text, and -1e27 marks
    // a node without data.
    g->Save_Node(1, 0, -0.0);
    g->Save_Node(2, 0, 1e-10);
    g->Save_Node(3, 0, -1e27);
    {
        TCellmap_Compiler cm;
        cm.Zb2D = &doc;
        cm.grid = g.get();
        TRecording_Object_Factory rec;
        ASSERT_TRUE(cm.Process());
        EXPECT_EQ(Texts(rec), (std::vector<std::string>{"\"5\"", "\"0\"", "\"0\"", "\"NULL\""}));
        EXPECT_EQ(Call_Num(rec.Calls_Named({"Save_Text"})[3], 7), 0);  // no data: black
        EXPECT_TRUE(rec.Calls_Named({"Save_Rectangle"}).empty());
    }
    // NO_ZEROES drops the 1e-10 node as well as the exact zero, so the test for zero has a
    // tolerance. With nulls dropped too, one label of four is left.
    Cm("NO_ZEROES", "1");
    Cm("NO_NULLS", "1");
    Cm("MONOCHROME_FONT", "1");
    Cm("FONT_COLOR", "255");
    auto flat = Make_Grid(2, 1, 0, 0, 10, 10, [](double, double) { return 5.0; });
    // The second grid has no spread of values, which shows that the fixed font colour does not
    // depend on the range.
    for (TVN_Grid* gg : {g.get(), flat.get()}) {
        TCellmap_Compiler cm;
        cm.Zb2D = &doc;
        cm.grid = gg;
        TRecording_Object_Factory rec;
        ASSERT_TRUE(cm.Process());
        const auto t = rec.Calls_Named({"Save_Text"});
        ASSERT_FALSE(t.empty());
        for (const auto& c : t) EXPECT_EQ(Call_Num(c, 7), 255);
        if (gg == g.get()) EXPECT_EQ(Texts(rec), (std::vector<std::string>{"\"5\""}));
    }
    // All values equal, spectrum colours: the empty range gives black.
    Cm("MONOCHROME_FONT", "0");
    TCellmap_Compiler cm;
    cm.Zb2D = &doc;
    cm.grid = flat.get();
    TRecording_Object_Factory rec;
    ASSERT_TRUE(cm.Process());
    // FONT_COLOR is still 255 here, so black comes from the empty range and not from the fixed
    // colour.
    for (const auto& c : rec.Calls_Named({"Save_Text"})) EXPECT_EQ(Call_Num(c, 7), 0);
}

TEST_F(Cell_Maps, ColourTablesGiveTheFirstMatchingRowElseTheFallback)
{
    // Any name but "Empty" gets three rows. The last two overlap from 12 to 15, so a value there
    // shows which row wins.
    Set_MinMaxColor_Table_Provider([](const std::string& name) {
        if (name == "Empty") return TColorfill_Array{};
        return TColorfill_Array{{0, 10, 0x111111, true}, {10, 15, 0x222222, true}, {12, 30, 0x333333, true}};
    });
    Cm("FONT_TABLE_COLORS", "1");
    Cm("FONT_COLOR_TABLE", "Ranges");
    Cm("FONT_COLOR", "77");
    Cm("BORDER_TABLE_COLORS", "1");
    Cm("BORDER_COLOR_TABLE", "Empty");
    // The values are 2.5, 7.5, 12.5 and 99. 12.5 fits the second and third rows and takes the
    // second's colour; 99 fits none and falls back to FONT_COLOR, 77.
    auto g = Make_Grid(4, 1, 0, 0, 10, 10, [](double x, double) { return x == 30 ? 99.0 : x / 2 + 2.5; });
    {
        // Borders off: the empty border table is never read, and the border layer stays empty.
        TCellmap_Compiler cm;
        cm.Zb2D = &doc;
        cm.grid = g.get();
        TRecording_Object_Factory rec;
        ASSERT_TRUE(cm.Process());
        std::vector<double> colours;
        for (const auto& c : rec.Calls_Named({"Save_Text"})) colours.push_back(Call_Num(c, 7));
        EXPECT_EQ(colours, (std::vector<double>{0x111111, 0x111111, 0x222222, 77}));
        EXPECT_GE(doc.Header().LayerCount(), 2);
    }
    // The only change from the run above: with borders on, the empty border table is needed and
    // the run fails.
    Cm("PLOT_BORDERS", "1");
    TCellmap_Compiler cm;
    cm.Zb2D = &doc;
    cm.grid = g.get();
    TRecording_Object_Factory rec;
    EXPECT_FALSE(cm.Process());
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Labeled Cells border color table is missing or empty: Empty"));
    // The table is checked before drawing starts, so even the labels, whose own table is good, are
    // not saved.
    EXPECT_TRUE(rec.Calls_Named({"Save_Text"}).empty());
}

TEST_F(Cell_Maps, FailuresStopTheRun)
{
    {
        // Each block breaks one thing and leaves the rest usable, so that the failure can be put
        // down to it. Here a grid is given but no document.
        TCellmap_Compiler cm;
        cm.grid = grid.get();
        EXPECT_FALSE(cm.Process());
        EXPECT_TRUE(log.Has_Line_Containing("Error: Unable to generate cell map because no 2D diagram is available."));
    }
    {
        // Only the Y spacing is zero; one bad direction is enough to stop the run.
        auto g = Make_Grid(2, 2, 0, 0, 10, 0, [](double, double) { return 1.0; });
        TCellmap_Compiler cm;
        cm.Zb2D = &doc;
        cm.grid = g.get();
        EXPECT_FALSE(cm.Process());
        EXPECT_TRUE(log.Has_Line_Containing("Error: Cell map grid spacing must be greater than zero."));
    }
    {
        // A six-digit label cannot fit a cell 1e-5 wide. The run gives up before it saves a label
        // or a border, so no partial map is left.
        auto g = Make_Grid(2, 2, 0, 0, 1e-5, 1e-5, [](double, double) { return 123456.0; });
        TCellmap_Compiler cm;
        cm.Zb2D = &doc;
        cm.grid = g.get();
        TRecording_Object_Factory rec;
        EXPECT_FALSE(cm.Process());
        EXPECT_TRUE(log.Has_Line_Containing("Error: Cell map labels are too large for the grid cells."));
        EXPECT_TRUE(rec.Calls_Named({"Save_Text", "Save_Rectangle"}).empty());
    }
    {
        TCellmap_Compiler cm;
        cm.Zb2D = &doc;
        // With no grid assigned, the compiler has to load one by name, and no file of this name
        // was made.
        cm.grid_name = tmp.dir() + "missing.VnGrd";
        EXPECT_FALSE(cm.Process());
    }
    // The abort is raised before Process starts, yet the first column is still drawn: its two rows
    // give 2 of the 6 labels, and the run stops before the next column.
    log.SetAborted(true);
    TCellmap_Compiler cm;
    cm.Zb2D = &doc;
    cm.grid = grid.get();
    TRecording_Object_Factory rec;
    EXPECT_FALSE(cm.Process());
    // The abort flag is global and would stop later runs in other tests. It is cleared before the
    // last check, and the check above is an EXPECT, which does not leave the test when it fails.
    Clear_Global_Abort();
    EXPECT_EQ(rec.Calls_Named({"Save_Text"}).size(), 2u);  // the first column only
}

}  // namespace
