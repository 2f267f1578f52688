// The fence builder: the panels refilled from the typed list or a stored XY-pair table, the
// surface-profile fence, the band between two surfaces (also when the lower grid is clipped
// shorter) and solid panels, where a zero-length panel is skipped and the panel grids go.

#include "compilers/fences/Fence_Compiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Profile.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/modelling/Node_Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Fixture for the fence tests. Panels turns the shared panel list into plain number lists that can
// be compared and printed; Children counts the direct children with one tag, not deeper ones.
class Fence_Env : public DmfFixture {
protected:
    std::vector<std::vector<double>> Panels()
    {
        std::vector<std::vector<double>> out;
        for (const TFence_Panel& p : Fence_Panels()) out.push_back({p.X1, p.Y1, p.X2, p.Y2});
        return out;
    }
    int Children(pugi::xml_node n, const char* tag)
    {
        int k = 0;
        // The cast to void keeps the unused loop variable from raising a warning; the comma then
        // does the counting.
        for (pugi::xml_node c : n.children(tag)) (void)c, ++k;
        return k;
    }
};

}  // namespace

TEST_F(Fence_Env, PanelsComeFromTheListOrAStoredTable)
{
    Open();
    // Two tables share the name Lines and differ in type. The pair 9 9 9 9 hangs on the second, of
    // type XYCoordinate, so it would turn up among the panels if the lookup went by name alone.
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Lines', 'XYPair'), ('Lines', 'XYCoordinate');"
        "INSERT INTO tXYPair (ProjectTablesId, SortOrder, X1, Y1, X2, Y2) VALUES (1, 1, 1, 2, 3, 4), (1, 2, 5, 6, 7, 8),"
        " (2, 1, 9, 9, 9, 9)");
    // Four numbers make a panel and an incomplete group is dropped: "0 0 100 100 5 x 7 8" gives
    // one panel, because the x leaves the second group unfinished. Extra blanks do not matter, and
    // an unknown table name gives no panels rather than the old ones.
    struct Case {
        bool use_table;
        const char* text;
        std::vector<std::vector<double>> panels;
    } cases[] = {
        {false, "0 0 100 100 5 x 7 8", {{0, 0, 100, 100}}},
        {false, "0 0 100 100 5", {{0, 0, 100, 100}}},
        {false, "  1.5  2 3 4   10 20 30 40 ", {{1.5, 2, 3, 4}, {10, 20, 30, 40}}},
        {false, "", {}},
        {true, "Lines", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {true, "No such table", {}},
    };
    for (const Case& k : cases) {
        Write_Opt_Bool(nullptr, "FENCE_LOC", "USE_TABLE", k.use_table);
        Write_Opt_String(nullptr, "FENCE_LOC", k.use_table ? "TABLE_NAME" : "XY_LIST", k.text);
        Fill_Fence_Table();
        EXPECT_EQ(Panels(), k.panels) << k.text;
        // The refusal below applies to the cases that leave the panel list empty.
        if (!k.panels.empty()) continue;
        // No panel: the builder says so and builds nothing.
        Zb3D_Object scene("", true, 289);
        TMake_Fence_Object fence(lttStrat, &scene, nullptr);
        EXPECT_FALSE(fence.Process(289));
        EXPECT_TRUE(log.Has("Error: At least 1 panel must be selected on the Fence Location tab.")) << k.text;
    }
}

TEST_F(Fence_Env, GridFenceTracesTheSurfaceAlongEveryPanel)
{
    Open();
    // A tilted plane, so a height tells where on the surface it was taken: at (0, 5) it is 100 + 0
    // + 10 = 110.
    TVN_Grid grid = Node_Grid([](int x, int y) { return 100.0 + x + 2 * y; });
    ASSERT_TRUE(grid.Save(folder + "Surface.VnGrd", false));
    TVN_Grid nulls = Node_Grid([](int, int) { return -1e27; });
    ASSERT_TRUE(nulls.Save(folder + "Nulls.VnGrd", false));
    // Two panels: along Y = 5 from X = 0 to 10, and along X = 2 from Y = 0 to 10.
    Write_Opt_String(nullptr, "FENCE_LOC", "XY_LIST", "0 5 10 5 2 0 2 10");
    Write_Opt_String(nullptr, "GRIDFENCE", "OUTPUT_3D_GROUP", "Surface");
    Write_Opt_Bool(nullptr, "SURFACE_FENCE", "PLOT_SIDES", true);
    const struct {
        const char* grid;
        bool tubes;
    } cases[] = {{"Surface.VnGrd", true}, {"Nulls.VnGrd", false}};
    for (const auto& k : cases) {
        Write_Opt_Filename(nullptr, "SURFACE_FENCE", "INPUT_GRID", folder + k.grid);
        Zb3D_Object scene("", true, 289);
        TMake_Fence_Object fence(lttStrat, &scene, nullptr);
        ASSERT_TRUE(fence.Process(289)) << k.grid;
        pugi::xml_node top = scene.DataNode->Node.find_child_by_attribute("Name", "Surface");
        // If no direct child carries the group name, the first child stands in for it.
        if (top.empty()) top = scene.DataNode->Node.first_child();
        ASSERT_FALSE(top.empty());
        // One tube set and two posts per panel; an all-null profile leaves its set empty.
        int sets = 0;
        for (pugi::xml_node c : top.children()) (void)c, ++sets;
        // Two panels with three entries each make 6, for the null grid too: its tube sets are
        // created and left empty, so the structure does not depend on the data.
        EXPECT_EQ(sets, 6) << k.grid;
        std::string xml;
        struct W : pugi::xml_writer {
            std::string* s;
            // Appends because pugixml may hand over the text in several pieces.
            void write(const void* d, size_t n) override { s->append(static_cast<const char*>(d), n); }
        } w;
        w.s = &xml;
        top.print(w);
        EXPECT_EQ(xml.find("Surface Fence") != std::string::npos, true);
        EXPECT_EQ(xml.find("Panel Perimeter") == std::string::npos, true) << "289 draws no outline";
        // With tubes the profile's heights show: along y = 5 from x = 0, z = 110 + x.
        EXPECT_EQ(xml.find("<Z>110") != std::string::npos, k.tubes) << xml.substr(0, 2000);
    }
}

TEST_F(Fence_Env, BandPairsUpperAndLowerSamplesOverTheShorterProfile)
{
    Open();
    Zb3D_Object scene("", true, 312);
    TMake_Fence_Object fence(lttStrat, &scene, nullptr);
    TScene_Element* g = scene.group("Bands");
    const TVN_Grid upper = Node_Grid([](int, int) { return 20.0; });
    // The lower grid covers only x 0-4: its profile is clipped shorter than the upper one.
    TVN_Grid lower;
    // Five nodes in X and eleven in Y, one unit apart. The panels below run along Y = 5 to X = 10,
    // so the lower profile ends well before the upper.
    lower.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 5, 0, 1, 11);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 11; ++y) lower.Save_Node(x, y, 10.0);
    ASSERT_TRUE(fence.Two_Surface_Slice(g, "Short", 0, 5, 10, 5, upper, lower, 0xFF, 0, false, 0, 0, false));
    // The band lies between 10 and 20 and the window between 5 and 15, so the window cuts the
    // upper edge alone.
    ASSERT_TRUE(fence.Two_Surface_Slice(g, "Window", 0, 5, 10, 5, upper, lower, 0xFF, 0, true, 15, 5, false));
    // The window's top of 8 is under the band's lower surface at 10. The call still returns true;
    // drawing nothing is not an error.
    ASSERT_TRUE(fence.Two_Surface_Slice(g, "Above", 0, 5, 10, 5, upper, lower, 0xFF, 0, true, 8, 5, false));
    std::vector<std::vector<double>> strips;
    // One strip for each band drawn, in call order: Short first, then Window.
    for (pugi::xml_node s : g->Node.children("TRI_LIST")) {
        std::vector<double> z;
        for (pugi::xml_node v : s.children("VERTEX_3D")) z.push_back(v.child("Z").text().as_double());
        strips.push_back(z);
    }
    ASSERT_EQ(strips.size(), 2u) << "a band wholly above the window is not drawn";
    std::vector<TProfile_Point> u, l;
    // The expected heights are built from the sampled profiles instead of typed numbers, so they
    // do not depend on how many samples a panel gets.
    ASSERT_TRUE(Sample_Grid_Profile(upper, 0, 5, 10, 5, u, 0, false));
    ASSERT_TRUE(Sample_Grid_Profile(lower, 0, 5, 10, 5, l, 0, false));
    // Confirms that the two profiles really differ in length; with equal ones the test would say
    // nothing about the shorter case.
    ASSERT_LT(l.size(), u.size());
    size_t lower_defined = 0;
    for (const TProfile_Point& p : l) lower_defined += !p.Null;
    // Upper point i, then lower point i when defined, for i below the lower profile's count.
    std::vector<double> expected;
    for (size_t i = 0; i < l.size(); ++i) {
        expected.push_back(20);
        if (!l[i].Null) expected.push_back(10);
    }
    const std::vector<double>& shorter = strips[0];
    EXPECT_EQ(shorter, expected);
    // Limits the expected heights to the window: 20 becomes 15, while 10 stays as it is.
    for (double& z : expected) z = std::min(z, 15.0);
    EXPECT_EQ(strips[1], expected) << "lowered to the top";
}

TEST_F(Fence_Env, SolidFenceSkipsAZeroLengthPanelAndRemovesItsGrids)
{
    Open();
    TSolid solid;
    solid.SetFromProject({0, 10, 11}, {0, 10, 11}, {0, 5, 5});
    solid.Initialize(3.0f);
    solid.g_min = 0;
    solid.g_max = 5;
    ASSERT_TRUE(solid.Save_Model(folder + "Block.VnMod"));
    Write_Opt_Filename(nullptr, "SOLID_FENCE", "INPUT_SOLID", folder + "Block.VnMod");
    Write_Opt_String(nullptr, "SOLIDFENCE", "OUTPUT_3D_GROUP", "Solid");
    // Three panels, the middle one from (50,50) to (50,50). Leaving it out gives the two groups
    // and two grids expected below.
    Write_Opt_String(nullptr, "FENCE_LOC", "XY_LIST", "0 0 100 0 50 50 50 50 0 10 0 90");
    // A panel file of an older run is kept; the run's own go with the builder.
    std::ofstream(folder + "Fence_1.VnGrd") << "old";
    {
        // The inner block ends the builder's life, so the files can be checked both while it
        // exists and after it has gone.
        Zb3D_Object scene("", true, 698);
        TMake_Fence_Object fence(lttStrat, &scene, nullptr);
        ASSERT_TRUE(fence.Process(698)) << log.Lines.size();
        EXPECT_TRUE(log.Has("has no length; it is skipped."));
        pugi::xml_node top = scene.DataNode->Node.first_child();
        int panels = 0, grids = 0;
        for (pugi::xml_node c : top.children()) {
            ++panels;
            grids += Children(c, "VERTGRID");
        }
        EXPECT_EQ(panels, 2);
        EXPECT_EQ(grids, 2);
        EXPECT_EQ(fence.Panel_Files.size(), 2u);
        // Fence_1 was already there, so the run's numbering starts at 2; the older file is not
        // overwritten.
        EXPECT_EQ(fence.Panel_Files[0], folder + "Fence_2.VnGrd");
        EXPECT_TRUE(std::filesystem::exists(folder + "Fence_2.VnGrd"));
    }
    // The builder removes the files it made, Fence_2 and Fence_3, and leaves the one it found.
    EXPECT_TRUE(std::filesystem::exists(folder + "Fence_1.VnGrd"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Fence_2.VnGrd"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Fence_3.VnGrd"));
}

TEST(Fence_Step, SmallestStepWithinHalfTheCellDiagonal)
{
    double s = 0, sx = 0, sy = 0;
    int n = 0;
    // Half the diagonal of a 10 by 10 cell is about 7.07. Fourteen steps over a length of 100
    // would be 7.14 each, too long, so there are fifteen of 6.67, which takes 16 points.
    ASSERT_TRUE(Fence_Profile_Step(0, 0, 100, 0, 10, 10, s, sx, sy, n));
    EXPECT_NEAR(s, 100.0 / 15, 1e-9);
    EXPECT_EQ(n, 16);
    // A segment without length has no direction to step along and is refused.
    EXPECT_FALSE(Fence_Profile_Step(5, 5, 5, 5, 10, 10, s, sx, sy, n));
}

TEST_F(Fence_Env, LayerFencesKeepTheirGroupsWhenThereIsNothingToDraw)
{
    Open();
    // Clears the existing units so that the group lists below hold exactly the two inserted next.
    // Hidden differs from Upper in its legend flag, and no grids are saved for it.
    dmf->dmConnection.ExecSQL("DELETE FROM {id StratType}");
    Sql("INSERT INTO StratType (StratTypeId, Name, Background, ShowInLegend, GValue) VALUES (5, 'Upper', 255, 1, 1),"
        " (6, 'Hidden', 65280, 0, 2)");
    // The id is kept to check the stored pick. From the panel end (3.75, 5.25), B1 is about 5.1
    // away and B2 about 6.5, the closest call among the ends.
    const int near = AddBorehole("B1", 1, 1, 50, 20);
    AddBorehole("B2", 9, 9, 50, 20);
    TVN_Grid top = Node_Grid([](int, int) { return 40.0; }), base = Node_Grid([](int, int) { return 30.0; });
    // Saved under the names E2_Object forms from the unit name, which is how the builder can find
    // a unit's surfaces.
    ASSERT_TRUE(top.Save(E2_Object::Top_File("Upper"), false));
    ASSERT_TRUE(base.Save(E2_Object::Base_File("Upper"), false));
    Write_Opt_Bool(nullptr, "FENCE_OPTIONS", "PLOT_OUTLINE", true);
    // A zero-length panel first, then one across the grids; both ends of each nearest B1.
    Write_Opt_String(nullptr, "FENCE_LOC", "XY_LIST", "2.25 2.25 2.25 2.25 0.25 5.25 3.75 5.25");
    Write_Opt_String(nullptr, "AQ_UNITS", "TRACK", "No such aquifer");
    Write_Opt_String(nullptr, "AQFENCE", "OUTPUT_3D_GROUP", "Aquifers");
    Write_Opt_String(nullptr, "STRATFENCE", "OUTPUT_3D_GROUP", "Strata");
    Write_Opt_String(nullptr, "STRATFENCE2", "OUTPUT_3D_GROUP", "Correlation");
    // Lists the direct child groups in document order, so the comparisons check the order of
    // groups as well as their names.
    auto names = [](pugi::xml_node n) {
        std::vector<std::string> out;
        for (pugi::xml_node c : n.children("GROUP")) out.push_back(c.attribute("Name").as_string());
        return out;
    };
    {
        // No aquifer of that name: only the perimeters.
        Zb3D_Object scene("", true, 76);
        TMake_Fence_Object fence(lttStrat, &scene, nullptr);
        ASSERT_TRUE(fence.Process(76));
        const pugi::xml_node g = scene.DataNode->Node.child("GROUP");
        EXPECT_EQ(names(g), std::vector<std::string>{"Panel Perimeters"});
    }
    {
        Zb3D_Object scene("", true, 755);
        TMake_Fence_Object fence(lttStrat, &scene, nullptr);
        ASSERT_TRUE(fence.Process(755)) << log.Lines.size();
        const pugi::xml_node g = scene.DataNode->Node.child("GROUP");
        // The zero-length panel still gets its group, named after its coordinates, so the groups
        // match the panel list one for one.
        ASSERT_EQ(names(g), (std::vector<std::string>{"Panel 2.25 2.25 2.25 2.25", "Panel 0.25 5.25 3.75 5.25"}));
        EXPECT_TRUE(g.first_child().first_child().empty()) << "the zero-length panel stays empty";
        // The legend's unit only: one band, then the outline.
        const pugi::xml_node panel = g.last_child();
        // Upper gives the single band. Hidden adds none, being out of the legend.
        EXPECT_EQ(Children(panel, "TRI_LIST"), 1);
        EXPECT_EQ(std::string(panel.child("TRI_LIST").child("NAME").text().as_string()), "Upper");
    }
    {
        Zb3D_Object scene("", true, 767);
        TMake_Fence_Object fence(lttStrat, &scene, nullptr);
        ASSERT_TRUE(fence.Process(767));
        const pugi::xml_node g = scene.DataNode->Node.child("GROUP");
        // Here the groups go by unit instead of by panel, and Hidden keeps its own although it is
        // not in the legend.
        EXPECT_EQ(names(g), (std::vector<std::string>{"Upper", "Hidden", "Panel Outlines"}));
        // Every panel end is nearest to B1, yet the run leaves one pick and not one for each end.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM WellPick"), 1);
        EXPECT_EQ(Scalar("SELECT BhId FROM WellPick").AsInteger(), near);
    }
}
