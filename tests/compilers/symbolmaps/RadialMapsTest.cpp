// The bar-chart (89), pie (531), burst (134) and spider (738) maps through the executor on a
// three-row sheet: each saved map reloads with the diagrams where their rows put them, the key
// reaches the peripherals through the snapshot, and one picture decodes in Pillow.

#include "compilers/symbolmaps/BarChart_Map.h"
#include "compilers/symbolmaps/Radial_Diagram_Maps.h"
#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Layer_Counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

// Columns 2, 3: X, Y; 4 .. 6: A, B, C.
const std::vector<std::vector<double>> Rows = {{100, 100, 1, 3, 2}, {500, 100, 2, 1, 4}, {100, 500, 3, 2, 6}};

class Radial_Maps : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [this](Zb2D_Object& Map, int Command, TSuperGrid*, int, int) {
            ++finished;
            TPeri2D_Compiler peripherals;
            peripherals.Zb2D = &Map;
            return peripherals.Process(Command);
        };
        Open_Executor(Symbol_Map_Commands::Register_Commands, std::move(outputs),
                      "[MULTIVAR]\nX_COLUMN=2\nY_COLUMN=3\n");
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        dna->Set_Batch_Mode(true);
        sheet.Clear(7, static_cast<int>(Rows.size()) + 2);
        sheet.Add(4, 0, "A");
        sheet.Add(5, 0, "B");
        sheet.Add(6, 0, "C");
        for (std::size_t r = 0; r < Rows.size(); ++r)
            for (std::size_t c = 0; c < Rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), Rows[r][c], 2);
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Free_Snapshot();
        Compiler_Test_Env::TearDown();
    }
    static void Ray(int i, int column, bool explode = false, double scaler = 0)
    {
        const std::string n = "_0" + std::to_string(i);
        Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT" + n, true);
        Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN" + n, column);
        Write_Opt_Int(nullptr, "MULTIVAR", "COLOR" + n, 255 << (8 * (i - 1)));
        Write_Opt_Bool(nullptr, "MULTIVAR", "EXPLODE" + n, explode);
        Write_Opt_Double(nullptr, "MULTIVAR", "MAX" + n, scaler);
    }
    // The key in the right margin of the map.
    static void Key_On()
    {
        Write_Opt_Bool(nullptr, "PERI2D", "SYMKEY", true);
        Write_Opt_Double(nullptr, "PERI2D", "SYMKEY_X", 101);
        Write_Opt_Double(nullptr, "PERI2D", "SYMKEY_Y", 100);
        Write_Opt_Double(nullptr, "PERI2D", "SYMKEY_W", 20);
        Write_Opt_Double(nullptr, "PERI2D", "SYMKEY_H", 40);
    }
    // Runs the command in batch mode and reads the saved map back (with its picture when png).
    std::unique_ptr<Zb2D_Object> Run_Map(int command, const std::string& png = "")
    {
        const std::string root = Command_Name_Of(command, true), saved = tmp.file(std::to_string(command) + ".Vn2D");
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT", !png.empty());
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_EXPORT_PNG", !png.empty());
        Write_Opt_String(nullptr, root, "OUTPUT_2D_PNG_FILE_NAME", png);
        EXPECT_TRUE(Run(command, &sheet)) << ::testing::PrintToString(log.Lines);
        auto back = std::make_unique<Zb2D_Object>(zbMap);
        EXPECT_TRUE(back->LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
        return back;
    }
    static std::vector<Rectangle_Type> Boxes_Of(Zb2D_Object& doc, const std::string& class_name)
    {
        std::vector<Rectangle_Type> out;
        for (int i = 0; i < doc.Count(); ++i)
            if (TZbBase* item = doc.Items(i); item && item->ClassName() == class_name) out.push_back(item->Bounds());
        return out;
    }
    TSuperGrid sheet;
    int finished = 0;
};

}  // namespace

// Three rays in a chart 10 % of the project's size (100) on a common range 0 .. 10: each bar a
// third of the width, as tall as its value times 10 (C too, though its own column peaks at 6);
// the panel 2.5 % of the width wider on each side and as tall as the chart. The picture is not
// one colour.
TEST_F(Radial_Maps, Command89BarsOnTheCommonRange)
{
    for (int i = 1; i <= 3; ++i) Ray(i, 3 + i);
    const std::string B = "BARCHART_MAP";
    Write_Opt_Double(nullptr, B, "WIDTH", 10);
    Write_Opt_Double(nullptr, B, "HEIGHT", 10);
    Write_Opt_Double(nullptr, B, "MANUAL_MAXIMUM", 10);
    Write_Opt_Int(nullptr, B, "BACKGROUND", 0xFFFFFF);
    Write_Opt_Int(nullptr, B, "OPACITY", 100);
    const std::string png = tmp.file("bars.png");
    std::unique_ptr<Zb2D_Object> map = Run_Map(89, png);
    EXPECT_EQ(finished, 1);
    std::vector<Rectangle_Type> panels, bars;
    for (const Rectangle_Type& b : Boxes_Of(*map, "TZbPolyfill"))
        (b.X_Max - b.X_Min > 50 ? panels : bars).push_back(b);
    ASSERT_EQ(panels.size(), 3u);
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_NEAR(panels[r].X_Min, Rows[r][0] - 52.5, 1e-6) << r;
        EXPECT_NEAR(panels[r].X_Max, Rows[r][0] + 52.5, 1e-6) << r;
        EXPECT_NEAR(panels[r].Y_Max - panels[r].Y_Min, 100, 1e-6) << r;
    }
    ASSERT_EQ(bars.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        const std::vector<double>& row = Rows[k / 3];
        const double x0 = row[0] - 50 + 100.0 / 3 * static_cast<double>(k % 3);
        EXPECT_NEAR(bars[k].X_Min, x0, 1e-6) << k;
        EXPECT_NEAR(bars[k].X_Max - bars[k].X_Min, 100.0 / 3, 1e-6) << k;
        EXPECT_NEAR(bars[k].Y_Min, row[1], 1e-6) << k;
        EXPECT_NEAR(bars[k].Y_Max - bars[k].Y_Min, 10 * row[2 + k % 3], 1e-6) << k;
    }
    ASSERT_TRUE(std::filesystem::exists(png)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    EXPECT_GT(Picture_Colour_Count(tmp.file("png.py"), png, out), 1) << out;
}

// Values 1 and 3 give wedges of 90 and 270 degrees, the first from north to east; the exploded
// second wedge is centred half the radius (50) out along its middle azimuth, 225. The key lands
// in the peripherals' symbol-key layer.
TEST_F(Radial_Maps, Command531WedgesExplodedWedgeAndKey)
{
    Ray(1, 4);
    Ray(2, 5, true);
    Write_Opt_Double(nullptr, "OBJECT_SIZE", "SIZE", 5);
    Key_On();
    TRecording_Object_Factory f;
    std::unique_ptr<Zb2D_Object> map = Run_Map(531);
    const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
    ASSERT_GE(wedges.size(), 2u);
    const std::vector<std::string> first = Args(wedges[0]), second = Args(wedges[1]);
    EXPECT_DOUBLE_EQ(std::stod(first[1]), 100);
    EXPECT_DOUBLE_EQ(std::stod(first[2]), 100);
    EXPECT_DOUBLE_EQ(std::stod(first[4]), 50);
    EXPECT_DOUBLE_EQ(std::stod(first[5]), 0);
    EXPECT_DOUBLE_EQ(std::stod(first[6]), 90);
    const double shift = 25 / std::sqrt(2.0);
    EXPECT_NEAR(std::stod(second[1]), 100 - shift, 1e-6);
    EXPECT_NEAR(std::stod(second[2]), 100 - shift, 1e-6);
    EXPECT_DOUBLE_EQ(std::stod(second[5]), 90);
    EXPECT_DOUBLE_EQ(std::stod(second[6]), 360);
    EXPECT_GT(Items_By_Layer(*map)["Symbol Key"], 0) << ::testing::PrintToString(log.Lines);
}

// Size method 2 maps the sizer column C (2 .. 6) onto MIN .. MAX (1 % .. 5 %: 10 .. 50), so
// the largest pie has radius MAX, not MIN + MAX.
TEST_F(Radial_Maps, PieRadiiSpanTheSizeRange)
{
    Ray(1, 4);
    Write_Opt_Int(nullptr, "OBJECT_SIZE", "METHOD", 2);
    Write_Opt_Double(nullptr, "OBJECT_SIZE", "MIN", 1);
    Write_Opt_Double(nullptr, "OBJECT_SIZE", "MAX", 5);
    Write_Opt_Int(nullptr, "OBJECT_SIZE", "COLUMN", 6);
    Zb2D_Object map(zbMap);
    TRecording_Object_Factory f;
    TPie_Map_Compiler pie(531, &sheet, false);
    pie.Zb2D = &map;
    ASSERT_TRUE(pie.ProcessMe()) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
    ASSERT_EQ(wedges.size(), 3u);
    const double radii[] = {10, 30, 50};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(std::stod(Args(wedges[i])[4]), radii[i], 1e-9) << i;
}

// Bursts scaled by the rays' scalars (2 and 0.5): lengths 2 x A and B / 2, in two half-circle
// sectors at each sample, straight into the map. A two-ray spider has its axes but no polygon,
// and its key is the peripherals' "TEMP_SYMBOL_KEY" document.
TEST_F(Radial_Maps, Commands134And738BurstsAndSpider)
{
    Ray(1, 4, false, 2);
    Ray(2, 5, false, 0.5);
    {
        TRecording_Object_Factory f;
        std::unique_ptr<Zb2D_Object> map = Run_Map(134);
        const std::vector<std::string> wedges = f.Calls_Named({"Save_Wedge"});
        ASSERT_EQ(wedges.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            const std::vector<std::string> a = Args(wedges[k]);
            const std::vector<double>& row = Rows[k / 2];
            EXPECT_DOUBLE_EQ(std::stod(a[1]), row[0]) << k;
            EXPECT_DOUBLE_EQ(std::stod(a[4]) - std::stod(a[3]), k % 2 ? row[3] / 2 : 2 * row[2]) << k;
            EXPECT_DOUBLE_EQ(std::stod(a[5]), k % 2 ? 180 : 0) << k;
        }
        EXPECT_GT(map->Count(), 0);
    }
    Write_Opt_Double(nullptr, "SPIDER_MAP", "MAX_RADIUS", 5);
    Write_Opt_Bool(nullptr, "SPIDER_MAP", "PLOT_AXES", true);
    Write_Opt_Bool(nullptr, "SPIDER_MAP", "FILL_POLYGONS", true);
    Write_Opt_Bool(nullptr, "SPIDER_MAP", "PLOT_PERIMETER", true);
    Key_On();
    std::unique_ptr<Zb2D_Object> map = Run_Map(738);
    EXPECT_TRUE(Boxes_Of(*map, "TZbPolyfill").empty());
    const std::vector<Rectangle_Type> axes = Boxes_Of(*map, "TZbLine");
    int spokes = 0;
    for (const Rectangle_Type& b : axes)
        spokes += std::fabs(std::max(b.X_Max - b.X_Min, b.Y_Max - b.Y_Min) - 50) < 1e-6;
    EXPECT_EQ(spokes, 6);
    EXPECT_GT(Items_By_Layer(*map)["Symbol Key"], 0) << ::testing::PrintToString(log.Lines);

    TSpider_Map_Compiler spider(738, &sheet, false);
    ASSERT_TRUE(spider.ProcessMe());
    std::unique_ptr<Zb2D_Object> key = spider.Symbol_Key();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->FileName(), "TEMP_SYMBOL_KEY");
}
