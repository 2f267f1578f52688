// The Durov diagram: where each sample lands in the two triangles and the square, its layers
// and frame, the nitrate labels, the contour overlay (its density check and that a seeded
// program-wide generator repeats it), and command 200 through the executor.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/hydrochem/Durov_Compiler.h"

#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

const char* const Ion_Columns =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\nINCLUDE_ID=1\nID_COLUMN=10\n";

class Durov : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Hydrochem_Commands::Register_Commands, std::move(outputs), Ion_Columns);
    }
    // Na K Ca Mg Cl HCO3 CO3 SO4 of each sample.
    void Fill(const std::vector<std::vector<double>>& rows)
    {
        sheet.Clear(12, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c) sheet.Add(2 + static_cast<int>(c), row, rows[r][c], 2);
            sheet.Add(10, row, "W-" + std::to_string(r + 1));
        }
    }
    bool Draw(Zb2D_Object& doc, TDurov_Compiler& durov)
    {
        durov.Zb2D = &doc;
        durov.SuperGrid = &sheet;
        return durov.Process();
    }
    TSuperGrid sheet;
};

// A few waters spread over the square, for the contour overlay.
const std::vector<std::vector<double>> Mixed = {
    {30, 5, 40, 12, 25, 60, 3, 20}, {5, 1, 60, 20, 5, 80, 0, 10}, {80, 4, 10, 5, 70, 20, 0, 15},
    {20, 2, 20, 30, 20, 20, 0, 60}, {10, 1, 50, 10, 30, 40, 2, 30},
};

}  // namespace

// The corners of the diagram and the empty cation group, against the geometry of the diagram.
TEST_F(Durov, SamplesLandInBothTrianglesAndTheSquare)
{
    struct Case {
        const char* what;
        std::vector<double> ions;
        xy_type cation, anion, center;
    } cases[] = {
        {"Na+K with Cl", {3, 1, 0, 0, 4, 0, 0, 0}, {0, 0}, {0, 1}, {0, 0}},
        {"no cations", {0, 0, 0, 0, 4, 0, 0, 0}, {-0.5, 0.5}, {0, 1}, {0, 0.5}},
        {"Ca with HCO3+CO3", {0, 0, 5, 0, 0, 3, 2, 0}, {0, 1}, {1, 1}, {1, 1}},
        {"Mg with SO4", {0, 0, 0, 5, 0, 0, 0, 5}, {-0.866, 0.5}, {0.5, 1.866}, {0.5, 0.5}},
        {"equal parts", {1, 0, 1, 1, 1, 1, 0, 1}, {-0.2887, 0.5}, {0.5, 1.2887}, {0.5, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill({c.ions});
        Zb2D_Object doc(zbChart);
        TDurov_Compiler durov;
        ASSERT_TRUE(Draw(doc, durov)) << ::testing::PrintToString(log.Lines);
        ASSERT_EQ(durov.Samples.size(), 1u);
        const TIon& s = durov.Samples[0];
        EXPECT_NEAR(s.x_cation, c.cation.X, 1e-4);
        EXPECT_NEAR(s.y_cation, c.cation.Y, 1e-4);
        EXPECT_NEAR(s.x_anion, c.anion.X, 1e-4);
        EXPECT_NEAR(s.y_anion, c.anion.Y, 1e-4);
        EXPECT_NEAR(s.x_diamond, c.center.X, 1e-4);
        EXPECT_NEAR(s.y_diamond, c.center.Y, 1e-4);
    }
    EXPECT_FALSE(log.Has("intersection calculation failed"));
}

// The layers in order, the outlines that are always drawn, three symbols per sample and the
// six filled axis arrows; the index starts further right when the colour legend is on.
TEST_F(Durov, LayersFrameAndSampleLayers)
{
    Fill(Mixed);
    Write_Opt_Double(nullptr, "DUROV", "POINT_SIZE", 2);
    Write_Opt_Double(nullptr, "DUROV", "LABEL_SIZE", 2);
    for (const char* key : {"PLOT_POINTS", "PLOT_INDEX", "PLOT_AXIS_LABELS", "PLOT_BORDER"})
        Write_Opt_Bool(nullptr, "DUROV", key, true);
    for (const auto& [legend, index_x] : {std::pair{true, 1.35}, std::pair{false, 1.3}}) {
        SCOPED_TRACE(legend);
        Write_Opt_Bool(nullptr, "DUROV", "INCLUDE_COLOR_LEGEND", legend);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TDurov_Compiler durov;
        ASSERT_TRUE(Draw(doc, durov)) << ::testing::PrintToString(log.Lines);
        std::vector<std::string> names;
        for (int i = 0; i < doc.Header().LayerCount(); ++i)
            if (doc.Header().GetLayerName(i).rfind("Durov.", 0) == 0) names.push_back(doc.Header().GetLayerName(i));
        EXPECT_EQ(names, Durov_Layer_Names());
        std::map<std::string, int> items = Items_By_Layer(doc);
        EXPECT_EQ(items["Durov.Triangle Border"], 6);
        EXPECT_EQ(items["Durov.Diamond Border"], 4);
        EXPECT_EQ(items["Durov.Point Symbols"], 3 * static_cast<int>(Mixed.size()));
        EXPECT_EQ(items["Durov.Point Index"], 2 * static_cast<int>(Mixed.size()));
        EXPECT_EQ(items["Durov.Axis Labels"], 24);
        EXPECT_EQ(items["Durov.Axis Arrows"], 6);
        EXPECT_EQ(items["Durov.Border"], 1);
        EXPECT_EQ(f.Calls_Named({"Save_Arrow"}).size(), 6u);
        // The first index symbol follows the three symbols of every sample.
        const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
        ASSERT_FALSE(symbols.empty());
        EXPECT_DOUBLE_EQ(std::stod(TRecording_Object_Factory::Arguments(symbols.front())[2]), index_x);
    }
}

// Nitrate joins chloride only when it is both included and combined.
TEST_F(Durov, NitrateJoinsChlorideOnlyWhenIncludedAndCombined)
{
    Fill({{0, 0, 5, 0, 0, 7, 0, 0}});
    sheet.Add(11, sheet.FixedRows(), "7");
    Write_Opt_Bool(nullptr, "DUROV", "PLOT_VERTEX_LABELS", true);
    Write_Opt_Bool(nullptr, "DUROV", "PLOT_AXIS_TITLES", true);
    Write_Opt_Int(nullptr, "DUROV", "NITRATE_COLUMN", 11);
    struct Case {
        bool include, combine;
        const char *label, *title;
        double anion_x;
    } cases[] = {
        {false, true, "\"Cl\"", "\"Chloride (Cl)\"", 1},
        {true, false, "\"Cl\"", "\"Chloride (Cl)\"", 1},
        {true, true, "\"Cl+NO3\"", "\"Chloride + Nitrate (Cl + NO3)\"", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.include) + std::to_string(c.combine));
        Write_Opt_Bool(nullptr, "DUROV", "INCLUDE_NITRATE", c.include);
        Write_Opt_Bool(nullptr, "DUROV", "COMBINE_NITRATE", c.combine);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TDurov_Compiler durov;
        ASSERT_TRUE(Draw(doc, durov)) << ::testing::PrintToString(log.Lines);
        int label = 0, title = 0;
        for (const std::string& call : f.Calls_Named({"Save_Text"})) {
            label += call.find(c.label) != std::string::npos;
            title += call.find(c.title) != std::string::npos;
        }
        EXPECT_EQ(label, 1);
        EXPECT_EQ(title, 1);
        EXPECT_DOUBLE_EQ(durov.Samples.at(0).x_anion, c.anion_x);
    }
}

// A grid of one node per side is refused with its error and the contour warning, and the
// diagram is still drawn; a proper density contours the square and adds the colour legend.
TEST_F(Durov, ContourOverlayNeedsTwoNodesPerSide)
{
    Fill(Mixed);
    Write_Opt_Bool(nullptr, "DUROV", "CONTOUR_DATA", true);
    Write_Opt_Bool(nullptr, "DUROV", "PLOT_POINTS", true);
    for (const auto& [density, contoured] : {std::pair{1, false}, std::pair{0, false}, std::pair{9, true}}) {
        SCOPED_TRACE(density);
        log.Lines.clear();
        Write_Opt_Int(nullptr, "DUROV", "GRID_DENSITY", density);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TDurov_Compiler durov;
        ASSERT_TRUE(Draw(doc, durov)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(log.Has("Error: Durov contour grid density must be at least 2."), !contoured);
        EXPECT_EQ(log.Has("Warning: Unable to generate Durov contour overlay; continuing with the Durov diagram."),
                  !contoured)
            << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(f.Calls_Named({"Save_Color_Legend"}).size(), contoured ? 1u : 0u);
        EXPECT_EQ(Items_By_Layer(doc)["Durov.Point Symbols"], 3 * static_cast<int>(Mixed.size()));
    }
}

// The overlay's jitter comes from the program-wide generator: seeded alike, two runs draw the
// same overlay (layer ids aside); seeded otherwise, the legend's range differs.
TEST_F(Durov, SeededGeneratorRepeatsTheOverlay)
{
    Fill(Mixed);
    Write_Opt_Bool(nullptr, "DUROV", "CONTOUR_DATA", true);
    Write_Opt_Bool(nullptr, "DUROV", "CONTOUR_TDS", true);
    Write_Opt_Int(nullptr, "DUROV", "GRID_DENSITY", 6);
    auto run = [&](std::uint32_t seed) {
        Seed_Random_Generator(seed);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TDurov_Compiler durov;
        EXPECT_TRUE(Draw(doc, durov)) << ::testing::PrintToString(log.Lines);
        std::vector<std::vector<std::string>> calls;
        for (const std::string& c : f.Calls) {
            std::vector<std::string> args = TRecording_Object_Factory::Arguments(c);
            if (!args.empty()) args.erase(args.begin());
            calls.push_back(args);
        }
        std::vector<std::string> legend;
        for (const std::string& c : f.Calls_Named({"Save_Color_Legend"})) legend = TRecording_Object_Factory::Arguments(c);
        return std::pair{calls, legend};
    };
    const auto first = run(11), again = run(11), other = run(12);
    ASSERT_FALSE(first.second.empty()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(first.first, again.first);
    EXPECT_NE(first.second, other.second);
}

// Command 200 saves the chart when it draws; a builder that cannot load its source leaves the
// Durov warning and no file.
TEST_F(Durov, Command200FinishesOnlyADrawnChart)
{
    Fill(Mixed);
    const std::string root = Command_Name_Of(200, true), saved = tmp.file("durov.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, "DUROV", "PLOT_POINTS", true);
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Run(200, &sheet)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Items_By_Layer(back)["Durov.Point Symbols"], 3 * static_cast<int>(Mixed.size()));

    std::filesystem::remove(saved);
    Write_Opt_Int(nullptr, "HYDROCHEM", "DATA_SOURCE", 1);
    EXPECT_FALSE(Run(200, &sheet));
    dna->Set_Batch_Mode(false);
    EXPECT_TRUE(log.Has("Warning: Durov diagram could not load valid hydrochemistry data."));
    EXPECT_FALSE(std::filesystem::exists(saved));
}
