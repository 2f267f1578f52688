// A strip log of the example project's EX-1 with the program's own renderers: lithology,
// stratigraphy, depth bar and title, saved, reloaded and drawn as a picture.

#include "compilers/common/BorePlot2D.h"
#include "compilers/common/Log_Renderers.h"
#include "compilers/striplog/Log_Drawing_Renderers.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbText.h"
#include "tests/common/Python_Check.h"
#include "tests/shell/Example_Project_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

class Example_Strip_Log : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        for (int k = 0; k <= static_cast<int>(TLog_Column_Kind::BoreSym); ++k) {
            const auto kind = static_cast<TLog_Column_Kind>(k);
            saved[kind] = Register_Log_Renderer(kind, nullptr);
        }
        Register_Strip_Log_Renderers();
    }
    void TearDown() override
    {
        for (auto& [kind, r] : saved) Register_Log_Renderer(kind, r);
        Example_Project_Env::TearDown();
    }
    void Set(const std::string& section, const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    std::map<TLog_Column_Kind, TLog_Renderer> saved;
};

}  // namespace

TEST_F(Example_Strip_Log, EX1LithologyStratigraphyDepthBarAndTitle)
{
    Open_Example();
    Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
    Set("L2_DEPTHBAR", "ACTIVE", "1");
    Set("L2_DEPTHBAR", "POSITION", "0");
    Set("L2_DEPTHBAR", "WIDTH", "6");
    Set("L2_DEPTHBAR", "INTERVAL", "10");
    Set("L2_DEPTHBAR", "TICKS_PER_INTERVAL", "2");
    Set("L2_DEPTHBAR", "TICK_WIDTH", "1");
    Set("L2_DEPTHBAR", "FONT", "Arial/2/Black/90");
    Set("L2_AXIS", "POSITION", "1");
    Set("L2_LITH", "ACTIVE", "1");
    Set("L2_LITH", "POSITION", "2");
    Set("L2_LITH", "WIDTH", "12");
    Set("L2_LITH", "TITLE", "Lithology");
    Set("L2_STRAT", "ACTIVE", "1");
    Set("L2_STRAT", "POSITION", "3");
    Set("L2_STRAT", "MARGIN", "1");
    Set("L2_STRAT", "WIDTH", "8");
    Set("L2_TITLE", "ACTIVE", "1");
    Set("L2_TITLE", "POSITION", "1");
    Set("L2_TITLE", "FIELDS", "Name");
    Set("L2_TITLE", "FONT", "Arial/3/Black/90");

    const std::string file = folder + "EX-1.Vn2D";
    Zb2D_Object doc(zbSection, true, file);
    TBorePlot2D plot;
    plot.Exaggeration = 1;
    ASSERT_TRUE(plot.Initialize(true, wtNormal));
    ASSERT_TRUE(plot.Plot_Logs(&doc, 1, "EX-1", 0, 0, 0, 0, false, "", false)) << log.Lines.size();
    EXPECT_FALSE(log.Has("not built yet"));

    // Every item lies in the borehole's layer, and the axis (a vertical line from the collar to
    // the total depth, 1620 to 1535) lies at page x = 0.
    std::int64_t layer = -1;
    for (int i = 0; i < doc.Header().LayerCount(); ++i)
        if (doc.Header().GetLayerName(i).rfind("Log.EX-1", 0) == 0) layer = doc.Header().GetLayerID(i);
    ASSERT_GE(layer, 0);
    bool axis = false;
    for (int i = 0; i < doc.Count(); ++i) {
        EXPECT_EQ(doc.GetItem(i)->LayerID(), layer) << doc.GetItem(i)->ClassName();
        const auto* line = dynamic_cast<const TZbPolyline*>(doc.GetItem(i));
        if (!line || line->ClassName() != "TZbPolyline" || line->Count() < 2) continue;
        const xy_type top = line->GetVertex(0), bottom = line->GetVertex(line->Count() - 1);
        if (std::fabs(top.X) < 1e-6 && std::fabs(bottom.X) < 1e-6 && std::fabs(top.Y - 1620) < 1e-6 &&
            std::fabs(bottom.Y - 1535) < 1e-6)
            axis = true;
    }
    EXPECT_TRUE(axis);
    // The title is a text of the log; the depth bar of a vertical borehole is one scale bar.
    std::vector<std::string> texts;
    int scale_bars = 0;
    for (int i = 0; i < doc.Count(); ++i) {
        if (const auto* t = dynamic_cast<const TZbText*>(doc.GetItem(i))) texts.push_back(t->fText);
        if (doc.GetItem(i)->ClassName() == "TZbScalebar") ++scale_bars;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "EX-1"), texts.end());
    EXPECT_EQ(scale_bars, 1);
    const TLog_Girth girth = plot.Log_Girth;
    EXPECT_LT(girth.X_Min, 0);
    EXPECT_GT(girth.X_Max, 0);

    // Saved and loaded again, the document keeps its items and layers.
    ASSERT_TRUE(doc.SaveToFile(file, false));
    Zb2D_Object back(zbSection, false, file);
    EXPECT_EQ(back.Count(), doc.Count());
    EXPECT_EQ(back.Header().LayerCount(), doc.Header().LayerCount());

    // Its picture: not one colour, and each lithology's colour (sand yellow, clay grey, gravel
    // silver) and each stratigraphic unit's (alluvium, upper shale, lower sandstone) fills a
    // visible share.
    const std::string png = folder + "EX-1.png";
    ASSERT_TRUE(back.Create_Bitmap(png, 20, 96, 1, false, 0, 2));
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.dir() + "check_png.py", R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1] if len(sys.argv) > 1 else ")" + png + R"(").convert("RGB")
counts = {}
for px in im.getdata():
    counts[px] = counts.get(px, 0) + 1
total = im.width * im.height
print("size", im.width, im.height, "colours", len(counts))
assert len(counts) > 1, "one colour"
for name, rgb in (("sand", (255, 255, 0)), ("clay", (128, 128, 128)), ("gravel", (192, 192, 192)),
                  ("alluvium", (255, 255, 153)), ("upper shale", (0, 153, 102)), ("lower sandstone", (255, 153, 51))):
    share = counts.get(rgb, 0) / total
    print(name, share)
    assert share > 0.005, name + " covers too little"
)",
                           out))
        << out;
}

// EX-1's static water level at 12 below the collar (1620): an inverted triangle whose apex
// touches the level, with the type's name beside it.
TEST_F(Example_Strip_Log, EX1WaterLevel)
{
    Open_Example();
    Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
    Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
    Set("AQ_UNITS", "ALL", "1");
    Set("L2_AXIS", "POSITION", "0");
    Set("L2_AQUIFERS", "ACTIVE", "1");
    Set("L2_AQUIFERS", "POSITION", "1");
    Set("L2_AQUIFERS", "WIDTH", "6");
    Set("L2_AQUIFERS", "PLOT_SYMBOLS", "1");
    Set("L2_AQUIFERS", "SYM_HEIGHT", "2");
    Set("L2_AQUIFERS_TEXT", "ACTIVE", "1");
    Set("L2_AQUIFERS_TEXT", "POSITION", "2");
    Set("L2_AQUIFERS_TEXT", "WIDTH", "20");
    Set("L2_AQUIFERS_TEXT", "INCLUDE_NAMES", "1");

    Zb2D_Object doc(zbSection);
    TBorePlot2D plot;
    plot.Exaggeration = 1;
    ASSERT_TRUE(plot.Initialize(true, wtNormal));
    ASSERT_TRUE(plot.Plot_Logs(&doc, 1, "EX-1", 0, 0, 0, 0, false, "", false)) << log.Lines.size();
    int levels = 0;
    for (int i = 0; i < doc.Count(); ++i) {
        const auto* fill = dynamic_cast<const TZbPolyline*>(doc.GetItem(i));
        if (!fill || fill->ClassName() != "TZbPolyfill" || fill->Count() != 3) continue;
        ++levels;
        EXPECT_NEAR(fill->GetVertex(1).Y, 1608, 1e-6) << "the apex on the level";
        EXPECT_NEAR(fill->GetVertex(0).Y, 1610, 1e-6);
        EXPECT_NEAR(fill->GetVertex(2).Y, 1610, 1e-6);
    }
    EXPECT_EQ(levels, 1);
    bool named = false;
    for (int i = 0; i < doc.Count(); ++i)
        if (const auto* t = dynamic_cast<const TZbText*>(doc.GetItem(i))) named = named || t->fText == "Water Level";
    EXPECT_TRUE(named);
}
