// The borehole location map: layers, traces by path shape, which boreholes are drawn, the label
// block and its missing-value rule, the refusals, and the display filter of collars.

#include "compilers/boremap/Borehole_Map_Compiler.h"
#include "compilers/boremap/Borehole_Map_Display.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbText.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::string Base = "Borehole Location Map.Boreholes";

class Borehole_Map : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
        // One percent of the 2D size is one unit.
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
        vertical = AddBorehole("V", 1000, 2000, 500, 100);
        inclined = AddBorehole("I", 1200, 2000, 500, 100);
        AddSurvey(inclined, 0, 90, -45);
        deviated = AddBorehole("D", 1500, 2000, 480, 100);
        AddSurvey(deviated, 0, 90, -90);
        AddSurvey(deviated, 40, 90, -45);
        AddSurvey(deviated, 100, 90, -45);
        AddBorehole("X", 1800, 2000, 500, 50, -1e27, false);
        Set("INCLUDE_SYMBOLS", "1");
        Set("PLOT_VECTOR_SYMBOLS", "1");
        Set("SYMBOL_SIZE", "2");
        Set("SYMBOL_THICKNESS", "1");
        Set("UNIFORM_SYMBOL", "14/255");
        Set("FONT_SIZE", "2");
        Set("TITLE_OFFSET", "3");
    }
    void TearDown() override
    {
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    static void Set(const std::string& key, const std::string& value)
    {
        Write_Opt_String(nullptr, "BOREHOLE_MAP", key, value);
    }
    bool Draw()
    {
        TBorehole_Map_Compiler c;
        c.Zb2D = &map;
        return c.Process();
    }
    std::vector<TZbBase*> On_Layer(const std::string& name)
    {
        std::vector<TZbBase*> out;
        std::int64_t id = -1;
        for (int i = 0; i < map.Header().LayerCount(); ++i)
            if (map.Header().GetLayerName(i) == name) id = map.Header().GetLayerID(i);
        for (int i = 0; i < map.Count(); ++i)
            if (map.Items(i)->LayerID() == id) out.push_back(map.Items(i));
        return out;
    }
    int Of_Class(const std::vector<TZbBase*>& items, const std::string& cls)
    {
        int n = 0;
        for (TZbBase* b : items) n += b->ClassName() == cls;
        return n;
    }

    Zb2D_Object map{zbMap};
    int vertical = 0, inclined = 0, deviated = 0;
};

TEST_F(Borehole_Map, LayersApartOrCombined)
{
    struct Case {
        bool combine;
        std::vector<std::string> layers;
    } cases[] = {
        {false, {Base + ".Symbols", Base + ".Labels", Base + ".Paths"}},
        {true, {Base}},
    };
    for (const Case& c : cases) {
        map.ClearList();
        Set("COMBINE_LAYERS", c.combine ? "1" : "0");
        Set("INCLUDE_TRACES", "1");
        Set("INCLUDE_TD_SYMBOL", "1");
        Set("INCLUDE_ID", "1");
        Zb2D_Object fresh(zbMap);
        const int before = fresh.Header().LayerCount();
        TBorehole_Map_Compiler compiler;
        compiler.Zb2D = &fresh;
        ASSERT_TRUE(compiler.Process());
        std::vector<std::string> added;
        for (int i = before; i < fresh.Header().LayerCount(); ++i) added.push_back(fresh.Header().GetLayerName(i));
        EXPECT_EQ(added, c.layers) << c.combine;
        // Three enabled boreholes: three symbols, three labels, two traces and two total-depth
        // symbols, wherever they lie.
        int items = 0;
        for (const auto& [layer, n] : Items_By_Layer(fresh)) items += n;
        EXPECT_EQ(items, 3 + 3 + 2 + 2) << c.combine;
    }
}

TEST_F(Borehole_Map, TracesFollowThePathShape)
{
    Set("INCLUDE_TRACES", "1");
    Set("INCLUDE_TD_SYMBOL", "1");
    Set("TD_SYMBOL_SIZE", "1");
    ASSERT_TRUE(Draw());
    const std::vector<TZbBase*> paths = On_Layer(Base + ".Paths");
    // The vertical path has neither; the inclined one a straight line, the deviated one a
    // polyline; both a total-depth symbol.
    ASSERT_EQ(Of_Class(paths, "TZbLine"), 1);
    ASSERT_EQ(Of_Class(paths, "TZbPolyline"), 1);
    EXPECT_EQ(Of_Class(paths, "TZbSymbol"), 2);
    for (TZbBase* b : paths) {
        if (b->ClassName() == "TZbLine") {
            // 100 m at 45 degrees below the horizontal towards the east.
            EXPECT_NEAR(b->GetVertex(0).X, 1200, 1e-6);
            EXPECT_NEAR(b->GetVertex(1).X, 1200 + 100 * std::sqrt(0.5), 1e-3);
            EXPECT_NEAR(b->GetVertex(1).Y, 2000, 1e-6);
        }
        if (b->ClassName() == "TZbPolyline") {
            EXPECT_NEAR(b->GetVertex(0).X, 1500, 1e-6);
            EXPECT_GT(b->GetVertex(b->Count() - 1).X, 1500 + 30);
        }
    }
}

TEST_F(Borehole_Map, WhichBoreholesAreDrawn)
{
    // 2 draws every borehole; any other value only the enabled ones.
    const struct {
        const char* include;
        int symbols;
    } cases[] = {{"0", 3}, {"1", 3}, {"2", 4}};
    for (const auto& c : cases) {
        map.ClearList();
        Set("BOREHOLES_TO_INCLUDE", c.include);
        ASSERT_TRUE(Draw());
        EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), c.symbols) << c.include;
    }
    // The symbol lies on the collar.
    map.ClearList();
    Set("BOREHOLES_TO_INCLUDE", "1");
    ASSERT_TRUE(Draw());
    bool found = false;
    for (TZbBase* b : On_Layer(Base + ".Symbols"))
        found = found || (std::fabs(b->GetVertex(0).X - 1000) < 1e-6 && std::fabs(b->GetVertex(0).Y - 2000) < 1e-6);
    EXPECT_TRUE(found);
}

TEST_F(Borehole_Map, LabelsStartEastOfTheCollarWithoutAutoOffset)
{
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_ID", "1");
    Set("INCLUDE_TD", "1");
    Set("TD_PREFIX", "TD");
    Set("TD_SUFFIX", "m");
    Set("PLOT_LEADERS", "1");
    ASSERT_TRUE(Draw());
    const std::vector<TZbBase*> labels = On_Layer(Base + ".Labels");
    ASSERT_EQ(labels.size(), 3u);
    const TZbAnchorText* v = nullptr;
    for (TZbBase* b : labels)
        if (auto* t = dynamic_cast<TZbAnchorText*>(b); t && t->fText.rfind("V\r\n", 0) == 0) v = t;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->fText, "V\r\nTD 100 m\r\n");
    EXPECT_TRUE(v->fPlotLeader);
    // Text corner first, then the anchor at the collar; the text starts TITLE_OFFSET east.
    EXPECT_NEAR(v->GetVertex(0).X, 1003, 1e-6);
    EXPECT_NEAR(v->GetVertex(0).Y, 2000, 2.0);
    EXPECT_NEAR(v->GetVertex(1).X, 1000, 1e-6);
    EXPECT_NEAR(v->GetVertex(1).Y, 2000, 1e-6);
}

TEST_F(Borehole_Map, UndefinedValues)
{
    const struct {
        bool show_missing;
        const char* value;
        const char* suffix;
        std::vector<std::string> lines;
    } cases[] = {
        {false, "Undefined", "m", {}},
        {true, "Undefined", "m", {"Z Undefined"}},
        {true, "UNDEFINED", "m", {"Z UNDEFINED"}},
        {false, "UNDEFINED", "m", {"Z UNDEFINED"}},
        {false, "12", "m", {"Z 12 m"}},
        {false, "12", "", {"Z 12"}},
    };
    for (const auto& c : cases) {
        Set("SHOW_MISSING_DATA", c.show_missing ? "1" : "0");
        TBorehole_Map_Compiler compiler;
        compiler.Add_Label_Line("Z", c.value, c.suffix);
        EXPECT_EQ(compiler.Label_Lines(), c.lines) << c.value << " " << c.show_missing;
    }
    // A borehole whose every line is left out gets no text item.
    Set("SHOW_MISSING_DATA", "0");
    Set("INCLUDE_OPTIONAL_FIELDS", "1");
    Set("OPTIONAL_FIELDS", "NoSuchField");
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(On_Layer(Base + ".Labels").empty());
}

TEST_F(Borehole_Map, Refusals)
{
    {
        TBorehole_Map_Compiler compiler;
        EXPECT_FALSE(compiler.Process());
        EXPECT_TRUE(log.Has("Error: Unable to create borehole map because no 2D diagram is available."));
    }
    // A data layer that is not built fails the map, which is still drawn.
    Set("INCLUDE_H2O_DATA", "1");
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(log.Has("Error: The aquifer labels of the borehole map are not built yet."));
    EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), 3);
}

TEST_F(Borehole_Map, DisplayFilterOfCollars)
{
    proj->X.Min = 1000, proj->X.Max = 1500;
    proj->Y.Min = 1900, proj->Y.Max = 2000;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        Set("OMIT_OUTSIDE_PROJECT", "0");
        TBoreholeMapDisplayFilter off;
        EXPECT_TRUE(off.IncludesXY(nan, nan));
        EXPECT_TRUE(off.IncludesXY(9999, 9999));
    }
    Set("OMIT_OUTSIDE_PROJECT", "1");
    TBoreholeMapDisplayFilter on;
    const struct {
        double x, y;
        bool in;
    } points[] = {{1000, 2000, true}, {1500, 1900, true}, {1250, 1950, true}, {999.999, 1950, false},
                  {1250, 2000.001, false}, {nan, 1950, false}, {std::numeric_limits<double>::infinity(), 1950, false}};
    for (const auto& p : points) EXPECT_EQ(on.IncludesXY(p.x, p.y), p.in) << p.x << " " << p.y;
    EXPECT_TRUE(on.IncludesBorehole(vertical));
    EXPECT_FALSE(on.IncludesBorehole(9999));
    // The map leaves out the collar beyond the extent (1800) and keeps the three on or inside it.
    Set("BOREHOLES_TO_INCLUDE", "2");
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Of_Class(On_Layer(Base + ".Symbols"), "TZbSymbol"), 3);
}

TEST_F(Borehole_Map, DisplayFilterCachesItsAnswer)
{
    proj->X.Min = 0, proj->X.Max = 5000;
    proj->Y.Min = 0, proj->Y.Max = 5000;
    Set("OMIT_OUTSIDE_PROJECT", "1");
    TBoreholeMapDisplayFilter filter;
    const int next = static_cast<int>(Scalar("SELECT MAX(BhId) FROM Location").AsInteger()) + 1;
    EXPECT_FALSE(filter.IncludesBorehole(next));
    ASSERT_EQ(AddBorehole("Late", 100, 100, 0, 10), next);
    EXPECT_FALSE(filter.IncludesBorehole(next));
    TBoreholeMapDisplayFilter fresh;
    EXPECT_TRUE(fresh.IncludesBorehole(next));
}

TEST_F(Borehole_Map, StratigraphyAndIsopachLabels)
{
    Sql("DELETE FROM StratType; INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1), (2, 'Clay', 2)");
    for (int id : {vertical, deviated})
        Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(id) + ", 0, 30, 1), (" +
            std::to_string(id) + ", 30, 70, 2)");
    Write_Opt_String(nullptr, "STRAT_TYPE", "TABLE", "1");
    Set("AUTO_OFFSET", "0");
    Set("INCLUDE_ID", "1");
    Set("INCLUDE_STRAT_DATA", "1");
    Set("STRAT_UNIT", "Clay");
    Set("INCLUDE_STRAT_TOP_DEPTH", "1");
    Set("STRAT_TOP_DEPTH_PREFIX", "Top");
    Set("INCLUDE_STRAT_BASE_ELEVATION", "1");
    Set("STRAT_BASE_ELEVATION_PREFIX", "Base");
    Set("INCLUDE_STRAT_THICKNESS", "1");
    Set("STRAT_THICKNESS_PREFIX", "Thick");
    Write_Opt_String(nullptr, "ISOPACH", "LABEL_THICKNESS", "1");
    Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE", "sand");
    Write_Opt_String(nullptr, "ISOPACH", "SUPERFACE_TOP", "1");
    Write_Opt_String(nullptr, "ISOPACH", "SUBFACE", "Clay");
    Write_Opt_String(nullptr, "ISOPACH", "SUBFACE_TOP", "0");
    Write_Opt_String(nullptr, "ISOPACH", "THICKNESS_PREFIX", "Iso");
    TBorehole_Map_Compiler c;
    c.Zb2D = &map;
    c.Isopach_Labels = true;
    ASSERT_TRUE(c.Process());
    std::vector<std::string> texts;
    for (TZbBase* b : On_Layer(Base + ".Labels"))
        if (auto* t = dynamic_cast<TZbAnchorText*>(b)) texts.push_back(t->fText);
    const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    // The vertical hole: every line in the collar block, the isopach (top of sand 500 down to the
    // base of clay 430) before the unit.
    EXPECT_TRUE(has("V\r\nIso 70\r\nTop 30\r\nBase 430\r\nThick 40\r\n")) << texts.size();
    // The deviated hole: the collar block, then blocks at the unit's top, base and middle.
    int deviated_blocks = 0;
    for (const std::string& t : texts)
        deviated_blocks += t.rfind("D\r\n", 0) == 0 || t == "Top 30\r\n" || t.rfind("Base ", 0) == 0 ||
                           t.rfind("Thick ", 0) == 0;
    EXPECT_EQ(deviated_blocks, 4);
    // The inclined hole has no stratigraphy: its name alone.
    EXPECT_TRUE(has("I\r\n"));
}

}  // namespace
