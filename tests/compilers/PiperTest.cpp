// The Piper diagram: its layers in order, each sample's three symbols where an independent
// computation puts them, the grids of the triangles and the diamond, the sample layers of the
// diagram kit (labels reading the IDs as they stand, the TDS bar's unit), the subscripted
// corner names, and command 532 through the executor with no sample at all.

#include "tests/compilers/Layer_Counts.h"
#include "compilers/hydrochem/Piper_Compiler.h"

#include "compilers/hydrochem/Hydrochem_Commands.h"
#include "compilers/hydrochem/Hydrochem_Diagram_Kit.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

std::string Text_Of(const std::string& call)
{
    const std::size_t b = call.find('"'), e = call.find('"', b + 1);
    return call.substr(b + 1, e - b - 1);
}

const char* const Ion_Columns =
    "[HYDROCHEM]\nNA_COLUMN=2\nK_COLUMN=3\nCA_COLUMN=4\nMG_COLUMN=5\nCL_COLUMN=6\nHCO3_COLUMN=7\nCO3_COLUMN=8\n"
    "SO4_COLUMN=9\nINCLUDE_ID=1\nID_COLUMN=10\n";

// Na K Ca Mg Cl HCO3 CO3 SO4 of each sample.
const std::vector<std::vector<double>> Samples = {
    {1, 0, 1, 1, 1, 1, 0, 1},          // equal cations and anions
    {0, 0, 5, 0, 0, 7, 0, 0},          // pure Ca, pure HCO3
    {30, 5, 40, 12, 25, 60, 3, 20},    // a mixed water
    {0, 0, 0, 0, 0, 0, 0, 4},          // no cations, pure SO4
};

class Piper : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        Open_Executor(Hydrochem_Commands::Register_Commands, std::move(outputs), Ion_Columns);
    }
    void Fill(const std::vector<std::vector<double>>& rows)
    {
        sheet.Clear(12, static_cast<int>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = sheet.FixedRows() + static_cast<int>(r);
            for (std::size_t c = 0; c < rows[r].size(); ++c) sheet.Add(2 + static_cast<int>(c), row, rows[r][c], 2);
            sheet.Add(10, row, "W-" + std::to_string(r + 1));
        }
    }
    TSuperGrid sheet;
};

}  // namespace

TEST_F(Piper, LayersInOrder)
{
    Fill(Samples);
    Zb2D_Object doc(zbChart);
    TPiper_Compiler piper;
    piper.Zb2D = &doc;
    ASSERT_TRUE(piper.Process(&sheet)) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> names;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        if (doc.Header().GetLayerName(i).rfind("Piper.", 0) == 0) names.push_back(doc.Header().GetLayerName(i));
    EXPECT_EQ(names, Piper_Layer_Names());
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "Piper.Axis Titles");
    EXPECT_EQ(names.back(), "Piper.Border");
}

// The cation, anion and diamond symbols of every sample against a computation of their own:
// percentages of each group, the triangle's coordinates, and the diamond point as the crossing
// of the two projection lines solved as a linear system.
TEST_F(Piper, SymbolsWhereAnIndependentComputationPutsThem)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    Fill(Samples);
    Write_Opt_Bool(nullptr, "PIPER", "PLOT_POINTS", true);
    Write_Opt_Double(nullptr, "PIPER", "POINT_SIZE", 2);
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TPiper_Compiler piper;
    piper.Zb2D = &doc;
    ASSERT_TRUE(piper.Process(&sheet)) << ::testing::PrintToString(log.Lines);
    std::vector<std::pair<double, double>> symbols;
    for (const std::string& c : f.Calls_Named({"Save_Symbol"})) {
        double layer = 0, x = 0, y = 0;
        char style[64];
        ASSERT_EQ(std::sscanf(c.c_str(), "Save_Symbol(%lf, %63[^,], %lf, %lf", &layer, style, &x, &y), 4) << c;
        symbols.push_back({x, y});
    }
    ASSERT_EQ(symbols.size(), 3 * Samples.size());
    std::ostringstream py;
    py << "import numpy\nh = 0.866\nrows = [";
    for (const auto& s : Samples) {
        py << "[";
        for (double v : s) py << v << ",";
        py << "],";
    }
    py << "]\n"
          "def tri(apex, left, right):\n"
          "    t = apex + left + right\n"
          "    if abs(t) <= 1e-7: return (0.5, 0.5)\n"
          "    return (right / t + apex / t / 2, h * apex / t)\n"
          "for na, k, ca, mg, cl, hco3, co3, so4 in rows:\n"
          "    c = tri(mg, ca, na + k)\n"
          "    a = tri(so4, hco3 + co3, cl)\n"
          "    # c + s*(sin 30, cos 30) == (a + (1, 0)) + t*(-sin 30, cos 30)\n"
          "    u, v = numpy.sin(numpy.radians(30)), numpy.cos(numpy.radians(30))\n"
          "    m = numpy.array([[u, u], [v, -v]])\n"
          "    s, t = numpy.linalg.solve(m, [a[0] + 1 - c[0], a[1] - c[1]])\n"
          "    d = (c[0] + u * s + 0.1, c[1] + v * s + 0.175)\n"
          "    print(c[0], c[1], a[0] + 1.2, a[1], d[0], d[1])\n";
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("piper.py"), py.str(), out)) << out;
    std::istringstream in(out);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        double x = 0, y = 0;
        in >> x >> y;
        EXPECT_NEAR(symbols[i].first, x, 1e-9) << "symbol " << i;
        EXPECT_NEAR(symbols[i].second, y, 1e-9) << "symbol " << i;
    }
    // The two cases the diagram is known by.
    EXPECT_NEAR(piper.Samples[0].x_cation, 0.5, 1e-4);
    EXPECT_NEAR(piper.Samples[0].y_cation, 0.2887, 1e-4);
    EXPECT_NEAR(piper.Samples[1].x_diamond, 0.6, 1e-9);
    EXPECT_NEAR(piper.Samples[1].y_diamond, 1.041, 1e-4);
    EXPECT_NEAR(piper.Samples[3].x_cation, 0.5, 1e-12);
    EXPECT_NEAR(piper.Samples[3].y_cation, 0.5, 1e-12);
    EXPECT_NEAR(piper.Samples[3].x_anion, 1.7, 1e-12);
    EXPECT_NEAR(piper.Samples[3].y_anion, 0.866, 1e-12);
}

// Line counts of the grids: spacing 0 draws nothing, 100 the outline; minor diamond grids have
// horizontal lines, major ones none.
TEST_F(Piper, GridsOfTheTrianglesAndTheDiamond)
{
    Fill({});
    struct Case {
        const char* ini;
        int triangle_grid, diamond_grid;
        const char *triangle_layer, *diamond_layer;
    } cases[] = {
        {"[PIPER]\nPLOT_MINORS=1\nMINOR_SPACING=0\n", 0, 0, "Piper.Minor Triangle Grid", "Piper.Minor Diamond Grid"},
        {"[PIPER]\nPLOT_MINORS=1\nMINOR_SPACING=50\n", 12, 10, "Piper.Minor Triangle Grid", "Piper.Minor Diamond Grid"},
        {"[PIPER]\nPLOT_MAJORS=1\nMAJOR_SPACING=50\n", 12, 6, "Piper.Major Triangle Grid", "Piper.Major Diamond Grid"},
        {"[PIPER]\nPLOT_MAJORS=1\nMAJOR_SPACING=100\n", 6, 4, "Piper.Major Triangle Grid", "Piper.Major Diamond Grid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Open_Project(std::string("[GENERAL]\nCREATE_2D=0\n") + Ion_Columns + c.ini);
        Zb2D_Object doc(zbChart);
        TPiper_Compiler piper;
        piper.Zb2D = &doc;
        ASSERT_TRUE(piper.Process(&sheet));
        std::map<std::string, int> items = Items_By_Layer(doc);
        EXPECT_EQ(items[c.triangle_layer], c.triangle_grid);
        EXPECT_EQ(items[c.diamond_layer], c.diamond_grid);
        EXPECT_EQ(items["Piper.Triangle Border"], 6);
        EXPECT_EQ(items["Piper.Diamond Border"], 4);
    }
}

// The sample layers of the kit: labels with leaders at each point, circles by TDS, the index
// and the scale bar, and the border around all of it.
TEST_F(Piper, SampleLayersOfTheKit)
{
    Fill({Samples[2], Samples[0]});
    Write_Opt_String(nullptr, "PIPER", "CIRCLE_SCALER", "100");
    Write_Opt_Double(nullptr, "PIPER", "POINT_SIZE", 2);
    Write_Opt_Double(nullptr, "PIPER", "LABEL_SIZE", 3);
    for (const char* key : {"PLOT_POINTS", "PLOT_LABELS", "PLOT_LEADERS", "AUTO_OFFSET", "PLOT_CIRCLES",
                            "PLOT_SCALEBAR", "PLOT_INDEX", "PLOT_BORDER", "PLOT_AXIS_TITLES", "PLOT_AXIS_LABELS"})
        Write_Opt_Bool(nullptr, "PIPER", key, true);
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TPiper_Compiler piper;
    piper.Zb2D = &doc;
    ASSERT_TRUE(piper.Process(&sheet)) << ::testing::PrintToString(log.Lines);
    std::map<std::string, int> items = Items_By_Layer(doc);
    EXPECT_EQ(items["Piper.Point Symbols"], 6);
    EXPECT_EQ(items["Piper.Point Labels"], 6);
    EXPECT_EQ(items["Piper.Label Leaders"], 6);
    EXPECT_EQ(items["Piper.TDS Circles"], 2);
    EXPECT_EQ(items["Piper.Point Index"], 4);           // a symbol and an ID per sample
    EXPECT_EQ(items["Piper.Scalebar"], 1 + 6 + 2 + 6);  // base, ticks, titles, values
    EXPECT_EQ(items["Piper.Axis Arrows"], 30);
    EXPECT_EQ(items["Piper.Border"], 1);
    // TDS 195 at 100 per unit of diameter.
    EXPECT_DOUBLE_EQ(piper.Samples[0].radius, 195.0 / 100 / 2);
    // The scale bar's middle tick reads the scaler: the TDS whose circle has radius 0.5.
    bool found = false;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) found = found || c.find("\"60.0\"") != std::string::npos;
    EXPECT_TRUE(found);
    // Labels and the index read the ID as the datasheet holds it.
    int cleaned = 0, whole = 0;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) {
        cleaned += c.find("\"W1\"") != std::string::npos;
        whole += c.find("\"W-1\"") != std::string::npos;
    }
    EXPECT_EQ(cleaned, 0);
    EXPECT_EQ(whole, 3 + 1);
}

// A label keeps every printable character of its ID but neither control characters nor the
// codes that would make sub- or superscripts of its characters.
TEST(Piper_Labels, KeepTheIdAsTheDataHoldIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"W-01", "W-01"}, {"MW 3 (deep)", "MW 3 (deep)"}, {"A/7.2#", "A/7.2#"}, {"W\t01\n", "W01"},
        {"SO%%v4", "SO4"}, {"m%%^2", "m2"}, {"", ""}};
    for (const auto& [id, label] : cases) EXPECT_EQ(Clean_Sample_Label(id), label) << id;
}

// The TDS bar's unit follows the input: mg/L when the options say the values are mg/L.
TEST_F(Piper, TdsBarSaysTheUnitOfTheInput)
{
    Fill({Samples[2]});
    Write_Opt_Bool(nullptr, "PIPER", "PLOT_SCALEBAR", true);
    for (const bool mgl : {false, true}) {
        SCOPED_TRACE(mgl);
        Write_Opt_Bool(nullptr, "HYDROCHEM", "CONVERT_MGL_TO_MEQL", mgl);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TPiper_Compiler piper;
        piper.Zb2D = &doc;
        ASSERT_TRUE(piper.Process(&sheet)) << ::testing::PrintToString(log.Lines);
        int mg = 0, ppm = 0;
        for (const std::string& c : f.Calls_Named({"Save_Text"})) {
            mg += c.find("\"(mg/L)\"") != std::string::npos;
            ppm += c.find("\"(Parts Per Million)\"") != std::string::npos;
        }
        EXPECT_EQ(mg, mgl ? 1 : 0);
        EXPECT_EQ(ppm, mgl ? 0 : 1);
    }
}

// The corner names carry their subscripts as codes of one text, so that the digits are drawn
// as subscripts beside their letters; no digit stands as a text of its own.
TEST_F(Piper, CornerNamesCarryTheirSubscripts)
{
    Fill({Samples[2]});
    Write_Opt_Bool(nullptr, "PIPER", "PLOT_AXIS_TITLES", true);
    Zb2D_Object doc(zbChart);
    TRecording_Object_Factory f;
    TPiper_Compiler piper;
    piper.Zb2D = &doc;
    ASSERT_TRUE(piper.Process(&sheet)) << ::testing::PrintToString(log.Lines);
    std::vector<std::string> texts;
    for (const std::string& c : f.Calls_Named({"Save_Text"})) texts.push_back(Text_Of(c));
    for (const char* name : {"HCO%%v3+CO%%v3", "SO%%v4"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1) << name;
    for (const char* lone : {"3", "4", "HCO  +CO", "SO"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), lone), 0) << lone;
}

TEST_F(Piper, Command532WithoutSamplesDrawsTheFrame)
{
    Fill({});
    const std::string root = Command_Name_Of(532, true), saved = tmp.file("piper.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, "PIPER", "PLOT_BORDER", true);
    dna->Set_Batch_Mode(true);
    EXPECT_TRUE(Run(532, &sheet)) << ::testing::PrintToString(log.Lines);
    dna->Set_Batch_Mode(false);
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    std::map<std::string, int> items = Items_By_Layer(back);
    EXPECT_EQ(items["Piper.Triangle Border"], 6);
    EXPECT_EQ(items["Piper.Diamond Border"], 4);
    EXPECT_EQ(items["Piper.Border"], 1);
    EXPECT_EQ(items["Piper.Point Symbols"], 0);
}

// With nitrate the chloride corner names it, and nitrate moves the anion point towards it.
TEST_F(Piper, NitrateJoinsChloride)
{
    Fill({{0, 0, 5, 0, 0, 7, 0, 0}});
    sheet.Add(11, sheet.FixedRows(), "7");
    Write_Opt_Bool(nullptr, "PIPER", "PLOT_AXIS_TITLES", true);
    Write_Opt_Int(nullptr, "PIPER", "NITRATE_COLUMN", 11);
    double anion_x[2] = {0, 0};
    for (bool nitrate : {false, true}) {
        SCOPED_TRACE(nitrate);
        Write_Opt_Bool(nullptr, "PIPER", "INCLUDE_NITRATE", nitrate);
        Zb2D_Object doc(zbChart);
        TRecording_Object_Factory f;
        TPiper_Compiler piper;
        piper.Zb2D = &doc;
        ASSERT_TRUE(piper.Process(&sheet)) << ::testing::PrintToString(log.Lines);
        anion_x[nitrate] = piper.Samples.at(0).x_anion;
        int named = 0;
        for (const std::string& c : f.Calls_Named({"Save_Text"}))
            named += c.find(nitrate ? "\"Cl+NO3\"" : "\"Cl\"") != std::string::npos ||
                     c.find(nitrate ? "\"Chloride + Nitrate (Cl + NO3)\"" : "\"Chloride (Cl)\"") != std::string::npos;
        EXPECT_EQ(named, 2);
    }
    EXPECT_DOUBLE_EQ(anion_x[0], 1.2);
    EXPECT_DOUBLE_EQ(anion_x[1], 1.7);  // half HCO3, half NO3
}
