// The radialgram map (1018): ray azimuths and wedges, the logarithmic and linear scales with
// their reference circles, spiders without area drawn as spokes, proportional radii, separate
// layers with repeated names, and the command through the executor (a map that reloads).

#include "compilers/symbolmaps/RadialGram_Map.h"
#include "compilers/symbolmaps/Symbol_Map_Commands.h"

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
#include <filesystem>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }
double Num(const std::string& call, std::size_t i) { return std::stod(Args(call).at(i)); }

class RadialGram : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Symbol_Map_Commands::Register_Commands, std::move(outputs),
                      "[MULTIVAR]\nX_COLUMN=2\nY_COLUMN=3\n[RADIALGRAM]\nFIXED_RADIUS=5\nAUTO_MIN=1\nAUTO_MAX=1\n");
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        dna->Set_Batch_Mode(true);
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Compiler_Test_Env::TearDown();
    }
    // Rows of X, Y and the ray values (columns 4 on, titled A, B, ...); one ray per value column.
    void Fill(const std::vector<std::vector<double>>& rows)
    {
        const int rays = static_cast<int>(rows.at(0).size()) - 2;
        sheet.Clear(5 + rays, static_cast<int>(rows.size()) + 2);
        for (int k = 1; k <= 12; ++k) {
            const std::string n = (k < 10 ? "_0" : "_") + std::to_string(k);
            Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT" + n, k <= rays);
            Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN" + n, 3 + k);
        }
        for (int k = 1; k <= rays; ++k) sheet.Add(3 + k, 0, std::string(1, static_cast<char>('A' + k - 1)));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c], 4);
    }
    bool Draw(Zb2D_Object& doc)
    {
        TRadialGram_Map_Compiler map(1018, &sheet, false);
        map.Zb2D = &doc;
        const bool ok = map.ProcessMe();
        Min_Value = map.Min_Value, Max_Value = map.Max_Value, Range = map.Range;
        return ok;
    }
    TSuperGrid sheet;
    double Min_Value = 0, Max_Value = 0, Range = 0;
};

}  // namespace

// Three rays at 0, 120 and 240 (plus the rotation), each wedge a third of the circle wide.
TEST_F(RadialGram, ThreeRaysFanOutEvenly)
{
    Fill({{100, 100, 1, 2, 4}});
    for (int rotation : {0, 30}) {
        SCOPED_TRACE(rotation);
        Write_Opt_Int(nullptr, "RADIALGRAM", "ROTATION", rotation);
        Zb2D_Object doc(zbMap);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw(doc)) << ::testing::PrintToString(log.Lines);
        const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
        ASSERT_EQ(wedges.size(), 3u);
        for (int j = 0; j < 3; ++j) {
            EXPECT_DOUBLE_EQ(Num(wedges[j], 5), j * 120 + rotation - 60);
            EXPECT_DOUBLE_EQ(Num(wedges[j], 6), j * 120 + rotation + 60);
        }
        // Linear from 0 over the data's range 1 to 4: a value v is v / 3 of the radius 50.
        EXPECT_NEAR(Num(wedges[0], 4), 50.0 / 3, 1e-6);
        EXPECT_NEAR(Num(wedges[2], 4), 200.0 / 3, 1e-6);
    }
}

// Data 0.01 to 1000 on the logarithmic scale: ends -2 and 3, reference circles for -2 .. 3
// labelled 0.01 .. 1,000, and a value of 10 at 3/5 of the radius; a minimum of 0 gives -8.
TEST_F(RadialGram, LogarithmicScaleAndReferenceCircles)
{
    Fill({{100, 100, 0.01, 10, 1000}});
    Write_Opt_Bool(nullptr, "RADIALGRAM", "LOGARITHMIC", true);
    Write_Opt_Bool(nullptr, "RADIALGRAM", "SUBDIVIDE", true);
    Write_Opt_Double(nullptr, "RADIALGRAM", "SUB_LABEL_SIZE", 1);
    Zb2D_Object doc(zbMap);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Draw(doc)) << ::testing::PrintToString(log.Lines);
    EXPECT_DOUBLE_EQ(Min_Value, -2);
    EXPECT_DOUBLE_EQ(Max_Value, 3);
    EXPECT_DOUBLE_EQ(Range, 5);
    std::vector<std::string> labels;
    for (const std::string& t : f.Calls_Named({"Save_Text"})) labels.push_back(Args(t).at(10));
    EXPECT_EQ(labels, (std::vector<std::string>{"\"0.01\"", "\"0.1\"", "\"1\"", "\"10\"", "\"100\"", "\"1,000\""}));
    const std::vector<std::string> circles = f.Calls_Named({"Save_Circle"});
    ASSERT_EQ(circles.size(), 6u);
    EXPECT_DOUBLE_EQ(Num(circles[0], 3), 0);
    EXPECT_DOUBLE_EQ(Num(circles[5], 3), 50);
    const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
    ASSERT_EQ(wedges.size(), 3u);
    EXPECT_NEAR(Num(wedges[1], 4), 50 * 3.0 / 5, 1e-9);

    Fill({{100, 100, 0, 10, 1000}});
    Zb2D_Object zero(zbMap);
    ASSERT_TRUE(Draw(zero));
    EXPECT_DOUBLE_EQ(Min_Value, -8);
    EXPECT_EQ(Radialgram_Decade_Label(-8), "0.00000001");
    EXPECT_EQ(Radialgram_Decade_Label(9), "1,000,000,000");
}

// Linear with data 5 to 25 and a manual top of 20: a value of 25 reaches 1.25 x R; reference
// circles start at LINEAR_MIN and stop at the scale's top.
TEST_F(RadialGram, LinearScaleFromZero)
{
    Fill({{100, 100, 5, 25, 10}});
    Write_Opt_Bool(nullptr, "RADIALGRAM", "AUTO_MAX", false);
    Write_Opt_Double(nullptr, "RADIALGRAM", "MANUAL_MAXIMUM", 25);
    Write_Opt_Bool(nullptr, "RADIALGRAM", "SUBDIVIDE", true);
    Write_Opt_Double(nullptr, "RADIALGRAM", "LINEAR_MIN", 10);
    Write_Opt_Double(nullptr, "RADIALGRAM", "LINEAR_INCREMENT", 5);
    Zb2D_Object doc(zbMap);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Draw(doc)) << ::testing::PrintToString(log.Lines);
    EXPECT_DOUBLE_EQ(Range, 20);
    const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
    ASSERT_EQ(wedges.size(), 3u);
    EXPECT_DOUBLE_EQ(Num(wedges[1], 4), 1.25 * 50);
    std::vector<std::string> labels;
    for (const std::string& t : f.Calls_Named({"Save_Text"})) labels.push_back(Args(t).at(10));
    EXPECT_EQ(labels, (std::vector<std::string>{"\"10\"", "\"15\"", "\"20\"", "\"25\""}));
    EXPECT_DOUBLE_EQ(Num(f.Calls_Named({"Save_Circle"})[0], 3), (10 - 5) / 20.0 * 50);
}

// A spider of one or two rays has no area: spokes from the centre, no polygon; three rays make
// a polygon.
TEST_F(RadialGram, SpidersWithoutAreaAreSpokes)
{
    Write_Opt_Bool(nullptr, "RADIALGRAM", "POLYGON", true);
    struct Case {
        std::vector<double> row;
        std::size_t spokes, polygons;
    } cases[] = {{{100, 100, 4}, 1, 0}, {{100, 100, 4, 2}, 2, 0}, {{100, 100, 4, 0}, 1, 0}, {{100, 100, 4, 2, 3}, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.size());
        Fill({c.row});
        Zb2D_Object doc(zbMap);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Draw(doc)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(f.Calls_Named({"Save_Line"}).size(), c.spokes);
        EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), c.polygons);
    }
}

// Proportional radii: the smallest positive sum gets MIN_RADIUS, the largest MAX_RADIUS;
// separate layers named alike get the row number appended.
TEST_F(RadialGram, ProportionalRadiiAndSeparateLayers)
{
    Fill({{100, 100, 1, 1}, {300, 100, 2, 2}, {500, 100, 4, 4}});
    Write_Opt_Bool(nullptr, "RADIALGRAM", "PROPORTIONAL", true);
    Write_Opt_Double(nullptr, "RADIALGRAM", "MIN_RADIUS", 1);
    Write_Opt_Double(nullptr, "RADIALGRAM", "MAX_RADIUS", 4);
    Write_Opt_Bool(nullptr, "SPIDER_MAP", "PERIMETER_CIRCLE", true);
    Write_Opt_Bool(nullptr, "RADIALGRAM", "SEPARATE_LAYERS", true);
    Write_Opt_Int(nullptr, "RADIALGRAM", "LAYER_NAME_COLUMN", sheet.ColCount() - 1);
    for (int r = 0; r < 3; ++r) sheet.Add(sheet.ColCount() - 1, sheet.FixedRows() + r, r == 2 ? "" : " Wells ");
    Zb2D_Object doc(zbMap);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Draw(doc)) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> circles = f.Calls_Named({"Save_Circle"});
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(Num(circles[0], 3), 10);
    EXPECT_DOUBLE_EQ(Num(circles[1], 3), 20);
    EXPECT_DOUBLE_EQ(Num(circles[2], 3), 40);
    std::map<std::string, int> items = Items_By_Layer(doc);
    EXPECT_EQ(items["Wells"], 3);
    EXPECT_EQ(items["Wells - Row 2"], 3);
    EXPECT_EQ(items["Radial Diagram - Row 3"], 3);
}

// Command 1018 saves a map that reloads; without its XY columns nothing is written.
TEST_F(RadialGram, Command1018FinishesTheMap)
{
    Fill({{100, 100, 1, 2, 4}, {400, 300, 3, 1, 2}});
    const std::string root = Command_Name_Of(1018, true), saved = tmp.file("radialgram.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    const std::string png = tmp.file("radialgram.png");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", true);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
    ASSERT_TRUE(Run(1018, &sheet)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
    {
        ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
        REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
        std::string out;
        EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
    }
    EXPECT_EQ(back.Count(), 6);

    std::filesystem::remove(saved);
    std::filesystem::remove(png);
    Write_Opt_Int(nullptr, "MULTIVAR", "X_COLUMN", 0);
    EXPECT_FALSE(Run(1018, &sheet));
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(png));
}
