// The legends and the title of a command's scene: the pattern legend element as the file holds
// it, the model's colour legend and its scheme, the automatic placement after the scene's own
// legends, the strip-log legends side by side with their one-time settings upgrade, and the
// viewer's legends reading what the command wrote and saving it the same way twice.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Legends.h"
#include "Zembra3D/Zb3D_Object.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/common/Scene_Legends.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/core/TempFolder.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Xml(pugi::xml_node n)
{
    std::ostringstream out;
    n.print(out, "", pugi::format_raw);
    return out.str();
}

class Scene_Legends : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("[EXTRAS]\n3D_LEGEND=1\n");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        Striplog_Color_Legends().clear();
    }
    void TearDown() override
    {
        Striplog_Color_Legends().clear();
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    static void Set(const char* section, const char* key, const std::string& value)
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    std::vector<pugi::xml_node> Legends(const char* tag)
    {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node c : scene->LgndNode->Node.children(tag)) out.push_back(c);
        return out;
    }
    void Make_Scene(std::uint32_t command) { scene = std::make_unique<Zb3D_Object>("", true, command); }
    // The lithology legend "Rocks" on the right, moved, enlarged and sorted by name.
    static void Include_Rocks_Legend()
    {
        const char* L = "LEGEND_3D_LITHOLOGY";
        Set(L, "INCLUDE", "1");
        Set(L, "TITLE", "Rocks");
        Set(L, "POSITION", "1");
        Set(L, "X_OFFSET", "0.25");
        Set(L, "Y_OFFSET", "0.5");
        Set(L, "SCALER", "1.5");
        Set(L, "SORT_BY_NAME", "1");
        Set(L, "FONT", "Courier/12/255/0");
    }
    std::unique_ptr<Zb3D_Object> scene;
    TLines_Logger log;
    ILogger* old_logger = nullptr;
};

TEST_F(Scene_Legends, APatternLegendIsWrittenAsTheFileHoldsIt)
{
    Include_Rocks_Legend();
    const char* A = "LEGEND_3D_AQUIFERS";
    Set(A, "INCLUDE", "1");
    Set(A, "POSITION", "7");
    // Only the lithology legend sorts by name.
    Set(A, "SORT_BY_NAME", "1");
    Make_Scene(450);
    EXPECT_TRUE(Add_3D_Legends(*scene, 450));
    const std::vector<pugi::xml_node> p = Legends("PATLEGEND");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_STREQ(p[0].attribute("Type").value(), "Aquifer");
    EXPECT_EQ(Xml(p[1]), "<PATLEGEND Enabled=\"true\" Type=\"Lithology\"><NAME>Rocks</NAME><FONT><NAME>Courier</NAME>"
                         "<SIZE>12</SIZE><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/></FONT><LOCATION "
                         "LocType=\"Right\"/><VERTICAL_OFFSET>0.5</VERTICAL_OFFSET><HORIZONTAL_OFFSET>0.25"
                         "</HORIZONTAL_OFFSET><SCALER>1.5</SCALER><SORT_BY_NAME>true</SORT_BY_NAME><FRAME>false"
                         "</FRAME></PATLEGEND>");
    EXPECT_STREQ(p[0].child("LOCATION").attribute("LocType").value(), "");
    EXPECT_STREQ(p[0].child_value("SORT_BY_NAME"), "false");
    // Command 450 has no model legend; nothing else is written.
    EXPECT_TRUE(Legends("LEGEND").empty());
}

TEST_F(Scene_Legends, ThePatternLegendKindsMapToTheirClasses)
{
    struct TCase {
        const char* section;
        int kind;
        const char* type;
    };
    const TCase cases[] = {{"LEGEND_3D_AQUIFERS", 1, "Aquifer"},
                           {"LEGEND_3D_LITHOLOGY", 3, "Lithology"},
                           {"LEGEND_3D_STRATIGRAPHY", 4, "Stratigraphy"},
                           {"LEGEND_3D_ZEREZIVIRI", 5, "Hydro-Stratigraphy"},
                           {"LEGEND_3D_CONSTRUCTION", 6, "Well-Construction"},
                           {"LEGEND_3D_GENERIC", 0, nullptr}};
    for (const TCase& c : cases) {
        EXPECT_EQ(Legend_Kind_Of_Section(c.section), c.kind) << c.section;
        const std::unique_ptr<TLegend3DBuilder> b = Make_Legend_Builder(c.kind);
        ASSERT_EQ(b != nullptr, c.type != nullptr) << c.section;
        if (!b) continue;
        EXPECT_EQ(b->LegendType, c.type);
        EXPECT_EQ(b->Section, c.section);
    }
    EXPECT_FALSE(Make_Legend_Builder(2));
}

TEST_F(Scene_Legends, TheModelLegendTakesTheSchemeOfTheModelAndAWidenedRange)
{
    struct TCase {
        int scheme;
        const char* type;
        int decimals;
        bool warned;
    };
    const char* G = "LEGEND_3D_GENERIC";
    Set(G, "INCLUDE", "1");
    Set(G, "TITLE", "/data/models/Porosity.VnMod");
    Set(G, "G_MIN", "0");
    Set(G, "G_MAX", "97");
    Set(G, "AUTOMATIC_INTERVALS", "1");
    Set(G, "AUTO_DECIMALS", "0");
    Set(G, "MANUAL_DECIMALS", "2");
    const TCase cases[] = {{0, "gcMinMax", 2, false},
                           {1, "gcMinMidMax", 2, false},
                           {2, "gcLogical", 6, false},
                           {3, "gcColorTable", 2, false},
                           {9, "gcMinMax", 2, true}};
    for (const TCase& c : cases) {
        Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", c.scheme);
        log.Lines.clear();
        Make_Scene(100);
        Add_3D_Legends(*scene, 100);
        const std::vector<pugi::xml_node> l = Legends("LEGEND");
        ASSERT_EQ(l.size(), 1u) << c.scheme;
        EXPECT_STREQ(l[0].child_value("NAME"), "Porosity");
        std::vector<std::string> children;
        for (pugi::xml_node k : l[0].children()) children.push_back(k.name());
        EXPECT_EQ(children, (std::vector<std::string>{"NAME", "COLOR_SCHEME", "DECIMALS", "FONT", "LOCATION",
                                                       "VERTICAL_OFFSET", "HORIZONTAL_OFFSET", "SCALER", "FRAME"}));
        const pugi::xml_node s = l[0].child("COLOR_SCHEME");
        EXPECT_STREQ(s.attribute("Scheme").value(), c.type) << Xml(s);
        EXPECT_EQ(l[0].child("DECIMALS").text().as_int(), c.decimals) << c.scheme;
        EXPECT_EQ(log.Has("Warning: Unrecognized Color_Type"), c.warned) << c.scheme;
        if (c.scheme == 2) continue;
        // 0 .. 97 widened outward to whole steps.
        std::string table;
        T3DColor fill{}, a{}, b{}, m{};
        double lo = 0, hi = 0, step = 0;
        std::int32_t cycles = 0;
        std::vector<TColorEntry> classes;
        XML_Read_Color_Scheme(s, table, fill, lo, hi, a, m, b, step, cycles, classes);
        ASSERT_GT(step, 0);
        EXPECT_LE(lo, 0);
        EXPECT_GE(hi, 97);
        EXPECT_LT(hi, 97 + step);
        EXPECT_NEAR(std::remainder(hi, step), 0, 1e-9);
    }
    // An empty range writes no legend.
    Set(G, "G_MAX", "0");
    Make_Scene(100);
    Add_3D_Legends(*scene, 100);
    EXPECT_TRUE(Legends("LEGEND").empty());
}

TEST_F(Scene_Legends, AutomaticPlacementContinuesAfterTheScenesOwnLegends)
{
    const char* A = "LEGENDS_3D";
    Set(A, "AUTOMATIC", "1");
    Set(A, "X_INITIAL", "0.1");
    Set(A, "Y_INITIAL", "0.2");
    Set(A, "X_INCREMENT", "0.05");
    Set(A, "Y_INCREMENT", "0.1");
    Set("LEGEND_3D_LITHOLOGY", "INCLUDE", "1");
    Set("LEGEND_3D_STRATIGRAPHY", "INCLUDE", "1");
    Make_Scene(450);
    for (int k = 0; k < 2; ++k) scene->LgndNode->Node.append_child("LEGEND");
    EXPECT_EQ(Count_Scene_Legends(*scene), 2);
    Add_3D_Legends(*scene, 450);
    const std::vector<pugi::xml_node> p = Legends("PATLEGEND");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(std::stod(p[0].child_value("HORIZONTAL_OFFSET")), 0.2, 1e-12);
    EXPECT_NEAR(std::stod(p[0].child_value("VERTICAL_OFFSET")), 0.4, 1e-12);
    EXPECT_NEAR(std::stod(p[1].child_value("HORIZONTAL_OFFSET")), 0.25, 1e-12);
    EXPECT_NEAR(std::stod(p[1].child_value("VERTICAL_OFFSET")), 0.5, 1e-12);
}

TEST_F(Scene_Legends, StripLogLegendsStandSideBySideAndTheirListEndsWithTheExtras)
{
    const char* S = "LEGEND_3D_STRIPLOGS";
    Set(S, "INCLUDE", "1");
    Set(S, "X_OFFSET", "0.7");
    const auto run = [&] {
        Striplog_Color_Legends() = {{"/logs/Gamma.txt", 0, 150, 1, 255, 0, 0, ""},
                                    {"Resistivity", 1, 100, 2, 0, 65280, 16711680, ""},
                                    {"Porosity", 0, 0.4, 4, 0, 0, 16777215, "Rainbow"}};
        Make_Scene(450);
        EXPECT_TRUE(Add_3D_Extras(*scene, 450, nullptr, false));
        EXPECT_TRUE(Striplog_Color_Legends().empty());
        std::vector<double> x;
        for (pugi::xml_node l : Legends("LEGEND")) x.push_back(std::stod(l.child_value("HORIZONTAL_OFFSET")));
        return x;
    };
    Write_Opt_Bool(nullptr, "EXTRAS", "3D_LEGEND", true);
    // Settings from before the placement version start again at 0.1.
    std::vector<double> x = run();
    ASSERT_EQ(x.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(x[k], 0.1 + 0.1 * k, 1e-12);
    EXPECT_EQ(Read_Opt_Int(S, "PLACEMENT_VERSION", 0), 1);
    EXPECT_NEAR(Read_Opt_Float(S, "X_OFFSET", -1), 0.1, 1e-12);
    const std::vector<pugi::xml_node> l = Legends("LEGEND");
    EXPECT_STREQ(l[0].child_value("NAME"), "Gamma");
    EXPECT_STREQ(l[2].child("COLOR_SCHEME").attribute("Scheme").value(), "gcColorTable");
    // Upgraded once: the offset the user sets next is kept.
    Set(S, "X_OFFSET", "0.5");
    x = run();
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[2], 0.7, 1e-12);
    // Without the strip-log switch they are left out.
    Set(S, "INCLUDE", "0");
    EXPECT_TRUE(run().empty());
}

TEST_F(Scene_Legends, TheTitleIsALabelOfTheLegendsWhenItHasACaption)
{
    Write_Opt_Bool(nullptr, "EXTRAS", "3D_TITLE", true);
    Set("3D_TITLE", "CAPTION", "Demo Lithology");
    Set("3D_TITLE", "POSITION", "1");
    Set("3D_TITLE", "AUTO_COLOR", "1");
    Set("3D_TITLE", "X_OFFSET", "0.3");
    Set("3D_TITLE", "FONT", "Courier/14/0/0");
    Make_Scene(450);
    EXPECT_TRUE(Add_3D_Extras(*scene, 450, nullptr, false));
    const std::vector<pugi::xml_node> t = Legends("LABEL");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_STREQ(t[0].attribute("CAPTION").value(), "Demo Lithology");
    EXPECT_STREQ(t[0].attribute("AutoColor").value(), "true");
    EXPECT_STREQ(t[0].child("FONT").child_value("SIZE"), "14");
    EXPECT_STREQ(t[0].child_value("HORIZONTAL_OFFSET"), "0.3");
    Set("3D_TITLE", "CAPTION", "");
    Make_Scene(450);
    EXPECT_TRUE(Add_3D_Extras(*scene, 450, nullptr, false));
    EXPECT_TRUE(Legends("LABEL").empty());
}

}  // namespace

TEST_F(Scene_Legends, TheViewerReadsTheWrittenLegendsAndSavesThemTheSameWayTwice)
{
    Include_Rocks_Legend();
    Set("LEGEND_3D_LITHOLOGY", "Y_OFFSET", "-0.5");
    Set("LEGEND_3D_ZEREZIVIRI", "INCLUDE", "1");
    const char* G = "LEGEND_3D_GENERIC";
    Set(G, "INCLUDE", "1");
    Set(G, "TITLE", "Porosity");
    Set(G, "G_MIN", "0");
    Set(G, "G_MAX", "97");
    Set(G, "MANUAL_INTERVAL", "10");
    Set(G, "MANUAL_DECIMALS", "2");
    Set(G, "FRAME", "1");
    Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", 1);
    Make_Scene(100);
    Add_3D_Legends(*scene, 100);
    ASSERT_EQ(Legends("PATLEGEND").size(), 2u);
    ASSERT_EQ(Legends("LEGEND").size(), 1u);

    Register_Legend_Scene_Readers();
    const auto read = [](pugi::xml_node legends, TScene_Memory_Tree& tree) {
        for (pugi::xml_node c : legends.children()) EXPECT_TRUE(Read_Legend_Item(c, tree, nullptr)) << c.name();
    };
    const auto write = [](const TScene_Memory_Tree& tree) {
        pugi::xml_document d;
        pugi::xml_node legends = d.append_child("ZB3D").append_child("LEGENDS");
        for (const auto& n : tree.Roots()) n->Item()->XMLWrite(legends);
        std::ostringstream s;
        d.save(s, "", pugi::format_raw);
        return s.str();
    };
    TScene_Memory_Tree first;
    read(scene->LgndNode->Node, first);
    ASSERT_EQ(first.Roots().size(), 3u);
    const std::string saved = write(first);
    pugi::xml_document reread;
    ASSERT_TRUE(reread.load_string(saved.c_str()));
    TScene_Memory_Tree second;
    read(reread.child("ZB3D").child("LEGENDS"), second);
    EXPECT_EQ(write(second), saved);
    TempFolder tmp;
    const std::string path = tmp.file("legends.Vn3D");
    std::ofstream(path) << saved;
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << saved;

    // What the command set reaches the viewer's items.
    std::vector<const T3DPatLegend*> patterns;
    const T3DColorLegend* model = nullptr;
    for (const auto& n : second.Roots()) {
        if (auto* c = dynamic_cast<const T3DColorLegend*>(n->Item())) model = c;
        else patterns.push_back(dynamic_cast<const T3DPatLegend*>(n->Item()));
    }
    ASSERT_EQ(patterns.size(), 2u);
    ASSERT_TRUE(model);
    const T3DPatLegend* rocks = patterns[0]->LegendType() == ltLithology ? patterns[0] : patterns[1];
    const T3DPatLegend* units = rocks == patterns[0] ? patterns[1] : patterns[0];
    EXPECT_EQ(rocks->LegendType(), ltLithology);
    EXPECT_EQ(rocks->GetTitle(), "Rocks");
    EXPECT_EQ(rocks->FontName(), "Courier");
    EXPECT_EQ(rocks->FontSize(), 12);
    EXPECT_EQ(rocks->FontColor(), 0x0000FF);
    EXPECT_EQ(rocks->Location(), loRight);
    EXPECT_FLOAT_EQ(rocks->FHOffset, 0.25f);
    EXPECT_FLOAT_EQ(rocks->FVOffset, -0.5f);
    EXPECT_FLOAT_EQ(rocks->FScaler, 1.5f);
    EXPECT_EQ(units->LegendType(), ltZerezIviriigraphy);
    EXPECT_EQ(units->Location(), loLeft) << "no position given";
    EXPECT_EQ(model->GetTitle(), "Porosity");
    EXPECT_EQ(model->ColorType(), gcMinMidMax);
    EXPECT_EQ(model->MinV(), 0);
    EXPECT_EQ(model->MaxV(), 97);
    EXPECT_EQ(model->Interval(), 10);
    EXPECT_EQ(model->Decimals(), 2);
    EXPECT_EQ(model->TextInterval(), 20) << "no label step written: every other class";
    EXPECT_TRUE(model->Outline());
}
