// The Schoeller diagram: its linear and logarithmic scales, the axes the options choose, the
// samples' broken lines over missing ions, the legend, the refusals, and command 1024 through
// the executor.

#include "compilers/hydrochem/Schoeller_Compiler.h"

#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "compilers/hydrochem/Ion_Builder.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Layer_Counts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {

const char* const Ion_Columns =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\nINCLUDE_ID=1\nID_COLUMN=10\n";

// The calls of one kind, by the name of their layer: each call's arguments after the layer.
using TCalls = std::map<std::string, std::vector<std::vector<std::string>>>;
TCalls Calls_By_Layer(Zb2D_Object& doc, const TRecording_Object_Factory& f, const std::string& name)
{
    std::map<std::string, std::string> names;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        names[std::to_string(doc.Header().GetLayerID(i))] = doc.Header().GetLayerName(i);
    TCalls out;
    for (const std::string& call : f.Calls_Named({name})) {
        std::vector<std::string> args = TRecording_Object_Factory::Arguments(call);
        const std::string layer = names[args.at(0)];
        args.erase(args.begin());
        out[layer].push_back(args);
    }
    return out;
}

std::vector<std::string> Texts(const std::vector<std::vector<std::string>>& calls)
{
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.at(9));
    return out;
}

class Schoeller : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Hydrochem_Commands::Register_Commands, std::move(outputs), Ion_Columns);
        Write_Opt_Double(nullptr, "SCHOELLER", "ASPECT", 1.5);
        Choose({1, 3, 5, 8});
    }
    void Choose(const std::vector<int>& chosen)
    {
        for (int i = 1; i <= 16; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "VERTEX_%02d", i);
            Write_Opt_Int(nullptr, "SCHOELLER", key, i <= static_cast<int>(chosen.size()) ? chosen[i - 1] : 0);
        }
    }
    // Na K Ca Mg Cl HCO3 CO3 SO4 of each sample.
    void Fill(const std::vector<std::vector<double>>& rows)
    {
        sheet.Clear(12, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), row, rows[r][c], 2);
            sheet.Add(10, row, "W-" + std::to_string(r + 1));
        }
    }
    bool Draw(Zb2D_Object& doc, TSchoeller_Compiler& s)
    {
        s.Zb2D = &doc;
        s.SuperGrid = &sheet;
        return s.Process();
    }
    TSuperGrid sheet;
};

}  // namespace

TEST(Schoeller_Scale, LinearStepDecimalsAndSnappedRange)
{
    struct Case {
        double min, max, step, lo, hi;
        int decimals;
    } cases[] = {
        {250, 420, 100, 200, 500, 0}, {1500, 4200, 1000, 1000, 5000, 9}, {12, 47, 10, 10, 50, 0},
        {2.5, 7.2, 1, 2, 8, 0},       {0.05, 0.47, 0.1, 0, 0.5, 1},      {0.012, 0.052, 0.01, 0.01, 0.06, 2},
        {0.002, 0.008, 0.001, 0.002, 0.008, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        const TSchoeller_Linear_Scale s = Schoeller_Linear_Scale(c.min, c.max);
        EXPECT_DOUBLE_EQ(s.Step, c.step);
        EXPECT_NEAR(s.Minimum, c.lo, 1e-12);
        EXPECT_NEAR(s.Maximum, c.hi, 1e-12);
        EXPECT_EQ(s.Decimals, c.decimals);
    }
}

TEST(Schoeller_Scale, LogDecadesEncloseTheRange)
{
    struct Case {
        double lo, hi;
        int bottom, top;
    } cases[] = {{-0.7, 2.3, -1, 3}, {0, 2, 0, 2}, {1, 1, 1, 2}, {-2.5, -1.2, -3, -1}};
    for (const Case& c : cases) {
        int bottom = 0, top = 0;
        Schoeller_Log_Decades(c.lo, c.hi, bottom, top);
        EXPECT_EQ(bottom, c.bottom) << c.lo;
        EXPECT_EQ(top, c.top) << c.hi;
    }
}

// Range 250-420: step 100, labels 200 to 500 without decimals on both sides, nine minor lines
// below each label but the last; three samples' legend entries at 100, 97.8 and 95.6.
TEST_F(Schoeller, LinearLabelsMinorLinesAndLegend)
{
    Fill({{250, 300, 320, 330, 340, 350, 360, 370}, {260, 280, 300, 310, 320, 330, 340, 420},
          {270, 290, 310, 320, 330, 340, 350, 360}});
    for (const char* key : {"VALUES_ON_LEFT", "VALUES_ON_RIGHT", "MAJOR_HORIZONTALS", "MINOR_HORIZONTALS", "LEGEND",
                            "POLYLINES", "SYMBOLS", "VERTICALS", "LOWER_LABELS", "BORDER"})
        Write_Opt_Bool(nullptr, "SCHOELLER", key, true);
    Write_Opt_Double(nullptr, "SCHOELLER", "LEGEND_FONT_SIZE", 2);
    Write_Opt_Double(nullptr, "SCHOELLER", "LEFT_FONT_SIZE", 3);
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TSchoeller_Compiler s;
    ASSERT_TRUE(Draw(doc, s)) << ::testing::PrintToString(log.Lines);
    const TCalls texts = Calls_By_Layer(doc, f, "Save_Text"), lines = Calls_By_Layer(doc, f, "Save_Line");
    const std::vector<std::string> labels = {"\"200\"", "\"300\"", "\"400\"", "\"500\""};
    EXPECT_EQ(Texts(texts.at("Western Labels")), labels);
    EXPECT_EQ(Texts(texts.at("Eastern Labels")), labels);
    // Spacing 150 / 3 = 50: left values at -50 - 1.5, heights by (v - 200) / 300.
    EXPECT_DOUBLE_EQ(std::stod(texts.at("Western Labels")[1][0]), -51.5);
    EXPECT_NEAR(std::stod(texts.at("Western Labels")[1][1]), 100.0 / 3, 1e-6);
    EXPECT_EQ(lines.at("Horizontal Dividers").size(), 4u + 27u);
    EXPECT_EQ(Texts(texts.at("Southern Labels")), (std::vector<std::string>{"\"Na\"", "\"Ca\"", "\"Cl\"", "\"SO4\""}));
    ASSERT_EQ(s.Vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(s.Vertices[3].X, 150);
    const auto& legend = texts.at("Legend");
    ASSERT_EQ(legend.size(), 3u);
    for (const auto& [i, y] : {std::pair{0, 100.0}, std::pair{1, 97.8}, std::pair{2, 95.6}})
        EXPECT_NEAR(std::stod(legend[i][1]), y, 1e-6);
    EXPECT_EQ(legend[0][9], "\"W-1\"");
    std::map<std::string, int> items = Items_By_Layer(doc);
    EXPECT_EQ(items["Inner Border"], 4);
    EXPECT_EQ(items["Border"], 1);
    EXPECT_EQ(items["Vertical Dividers"], 4);
    EXPECT_EQ(items["Polyline.W-2"], 3 + 4);
}

// Zero ions and axes without an ion are bridged (a zero counts in the range as log 0); the nitrate
// axis comes after the chosen chosen; the first chosen slot may be any VERTEX key.
TEST_F(Schoeller, LogScaleBridgesMissingIonsAndAddsNitrateLast)
{
    Fill({{0, 5, 0, 50, 500, 0.5, 0, 5}});
    sheet.Add(11, sheet.FixedRows(), "20");
    Choose({});
    Write_Opt_Int(nullptr, "SCHOELLER", "VERTEX_03", 1);
    Write_Opt_Int(nullptr, "SCHOELLER", "VERTEX_04", 3);
    Write_Opt_Int(nullptr, "SCHOELLER", "VERTEX_07", 4);
    Write_Opt_Int(nullptr, "SCHOELLER", "VERTEX_09", 5);
    Write_Opt_Int(nullptr, "SCHOELLER", "VERTEX_10", 6);
    Write_Opt_Int(nullptr, "SCHOELLER", "VERTEX_11", 40);
    Write_Opt_Bool(nullptr, "SCHOELLER", "INCLUDE_NITRATE", true);
    Write_Opt_Int(nullptr, "SCHOELLER", "NITRATE_COLUMN", 11);
    for (const char* key : {"LOGARITHMIC", "VALUES_ON_LEFT", "MAJOR_HORIZONTALS", "MINOR_HORIZONTALS", "POLYLINES",
                            "SYMBOLS", "UPPER_LABELS"})
        Write_Opt_Bool(nullptr, "SCHOELLER", key, true);
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TSchoeller_Compiler s;
    ASSERT_TRUE(Draw(doc, s)) << ::testing::PrintToString(log.Lines);
    std::vector<int> kinds;
    for (const TVertex& v : s.Vertices) kinds.push_back(v.Chem_Type);
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 4, 5, 6, 40, 17}));
    const TCalls texts = Calls_By_Layer(doc, f, "Save_Text");
    // Values 0.5 to 500 (the zero as log 0): decades -1 to 3.
    EXPECT_EQ(Texts(texts.at("Western Labels")),
              (std::vector<std::string>{"\"0.1\"", "\"1\"", "\"10\"", "\"100\"", "\"1,000\""}));
    EXPECT_EQ(Texts(texts.at("Northern Labels")).back(), "\"NO3\"");
    EXPECT_EQ(Texts(texts.at("Northern Labels"))[5], "\"\"");
    const TCalls symbols = Calls_By_Layer(doc, f, "Save_Symbol"), lines = Calls_By_Layer(doc, f, "Save_Line");
    // Plotted: Mg 50, Cl 500, HCO3 0.5, NO3 20; Na and Ca are 0, kind 40 has no ion.
    const auto& points = symbols.at("Polyline.W-1");
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(std::stod(points[0][1]), s.Vertices[2].X);
    EXPECT_NEAR(std::stod(points[0][2]), (std::log10(50.0) + 1) / 4 * 100, 1e-6);
    EXPECT_NEAR(std::stod(points[2][2]), (std::log10(0.5) + 1) / 4 * 100, 1e-6);
    EXPECT_EQ(lines.at("Polyline.W-1").size(), 3u);
    EXPECT_EQ(lines.at("Subdivisions").size(), 4u * 9u);
    EXPECT_EQ(lines.at("Horizontal Dividers").size(), 5u);
}

// Two axes stand at 0 and W, and the frame runs from -W to 2W; four axes are W / 3 apart.
TEST_F(Schoeller, AxisSpacingAndFrame)
{
    Fill({{10, 2, 30, 8, 20, 60, 1, 15}});
    for (const auto& [chosen, spacing] : {std::pair{std::vector<int>{1, 2}, 150.0}, std::pair{std::vector<int>{1, 2, 3, 4}, 50.0}}) {
        SCOPED_TRACE(chosen.size());
        Choose(chosen);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TSchoeller_Compiler s;
        ASSERT_TRUE(Draw(doc, s)) << ::testing::PrintToString(log.Lines);
        ASSERT_EQ(s.Vertices.size(), chosen.size());
        EXPECT_DOUBLE_EQ(s.Vertices[1].X, spacing);
        const auto& frame = Calls_By_Layer(doc, f, "Save_Line").at("Inner Border");
        ASSERT_EQ(frame.size(), 4u);
        EXPECT_DOUBLE_EQ(std::stod(frame[2][1]), -spacing);
        EXPECT_DOUBLE_EQ(std::stod(frame[2][3]), 150 + spacing);
    }
}

TEST_F(Schoeller, RefusalsNameTheirCause)
{
    struct Case {
        const char* what;
        std::vector<int> chosen;
        bool rows;
        int source;
        const char* message;
    } cases[] = {
        {"one vertex", {3}, true, 0, "Error: Schoeller diagram requires at least 2 selected chemistry vertices."},
        {"no samples", {1, 3}, false, 0, "Error: Schoeller diagram requires at least 1 valid hydrochemistry row."},
        {"builder fails", {1, 3}, true, 1, "Warning: Schoeller diagram could not load valid hydrochemistry data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Lines.clear();
        Choose(c.chosen);
        Write_Opt_Int(nullptr, "HYDROCHEM", "DATA_SOURCE", c.source);
        if (c.rows)
            Fill({{1, 2, 3, 4, 5, 6, 7, 8}});
        else
            Fill({});
        Zb2D_Object doc(zbChart);
        TSchoeller_Compiler s;
        EXPECT_FALSE(Draw(doc, s));
        EXPECT_TRUE(log.Has(c.message)) << ::testing::PrintToString(log.Lines);
    }
}

// Command 1024 saves a chart that reloads; a refused run leaves no file.
TEST_F(Schoeller, Command1024FinishesOnlyADrawnChart)
{
    Fill({{10, 2, 30, 8, 20, 60, 1, 15}, {20, 3, 10, 4, 40, 20, 0, 30}});
    Write_Opt_Bool(nullptr, "SCHOELLER", "POLYLINES", true);
    const std::string root = Command_Name_Of(1024, true), saved = tmp.file("schoeller.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    const std::string png = tmp.file("schoeller.png");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Run(1024, &sheet)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    {
        ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
        REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
        std::string out;
        EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
    }
    EXPECT_EQ(Items_By_Layer(back)["Polyline.W-1"], 3);
    EXPECT_EQ(Items_By_Layer(back)["Inner Border"], 4);

    std::filesystem::remove(saved);
    std::filesystem::remove(png);
    Choose({2});
    EXPECT_FALSE(Run(1024, &sheet));
    dna->Set_Batch_Mode(false);
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(png));
}
