// The pattern legends of 2D diagrams over the example's type tables, with the program's
// services installed: the lithology legend lists the legend-marked types in the table's order
// (GValue, or name with SORTORDER; well construction always by name), draws unfilled patterns in their background colour, and adds
// nothing when it is off or no type is marked; a missing section creates no keys.

#include "database/VnDmF.h"
#include "platform/FDConnection.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor White = 0xFFFFFF;

class Example_Pattern_Legends : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({});
    }
    // A fresh map of one rectangle with the legend placed automatically; Place answers where a
    // legend 20 percent wide and 60 high goes.
    std::unique_ptr<Zb2D_Object> Map_With_Legend(const std::string& Table, Rectangle_Type* Place = nullptr)
    {
        auto map = std::make_unique<Zb2D_Object>(zbMap);
        Rectangle_Type box{};
        box.X_Min = 0, box.Y_Min = 0, box.X_Max = 1000, box.Y_Max = 500;
        TZbObjectFactory::Save_Rectangle(map.get(), map->LayerNumber("Data"), Default_LType, box, {.Pattern_Size = 1});
        map->Update_Header();
        if (Place) *Place = map->Legend_Position(20, 60, 0, 0, true);
        EXPECT_TRUE(map->Save_Legend_Automatic(Table)) << Logged();
        return map;
    }
    static std::vector<TZbPatternLegend*> Legends(Zb2D_Object& Map)
    {
        std::vector<TZbPatternLegend*> out;
        for (int i = 0; i < Map.Count(); ++i)
            if (auto* l = dynamic_cast<TZbPatternLegend*>(Map.Items(i))) out.push_back(l);
        return out;
    }
    static bool Has_Layer(Zb2D_Object& Map, const std::string& Name)
    {
        for (int i = 0; i < Map.Header().LayerCount(); ++i)
            if (Map.Header().GetLayerName(i) == Name) return true;
        return false;
    }
    void Lithology_Options(bool Active, bool Fill, bool By_Name)
    {
        Write_Opt_Bool(nullptr, "2D_LEGEND_LITHOLOGY", "ACTIVE", Active);
        Write_Opt_Bool(nullptr, "2D_LEGEND_LITHOLOGY", "FILL_BACKGROUND", Fill);
        Write_Opt_Bool(nullptr, "2D_LEGEND_LITHOLOGY", "PLOT_PATTERNS", true);
        Write_Opt_Double(nullptr, "2D_LEGEND_LITHOLOGY", "WIDTH", 20);
        Write_Opt_Double(nullptr, "2D_LEGEND_LITHOLOGY", "HEIGHT", 60);
        Write_Opt_Bool(nullptr, "2D_LEGEND_LITHOLOGY", "SORTORDER", By_Name);
    }
    std::string Stored(const std::string& Section, const std::string& Key) const
    {
        return Project->Ini()->ReadString(Section, Key, "<none>");
    }
};

// The example's lithology types: Sand (GValue 1, yellow on black), Clay (2, grey on black) and
// Gravel (3, silver on red).
TEST_F(Example_Pattern_Legends, TheLithologyLegendListsTheMarkedTypesInTheTablesOrder)
{
    struct TCase {
        const char* name;
        bool fill, by_name;
        const char* unmark;  // a type taken out of the legends, or none
        std::vector<std::string> captions;
        std::vector<TColor> foregrounds;
    };
    const TCase cases[] = {
        {"by GValue, unfilled", false, false, nullptr, {"Sand", "Clay", "Gravel"}, {65535, 8421504, 12632256}},
        {"by GValue, filled", true, false, nullptr, {"Sand", "Clay", "Gravel"}, {0, 0, 255}},
        {"by name", true, true, nullptr, {"Clay", "Gravel", "Sand"}, {0, 255, 0}},
        {"clay not marked", true, false, "Clay", {"Sand", "Gravel"}, {0, 255}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        dm->dmConnection.ExecSQL("UPDATE LithType SET ShowInLegend = 1");
        if (c.unmark) dm->dmConnection.ExecSQL(std::string("UPDATE LithType SET ShowInLegend = 0 WHERE Name = '") + c.unmark + "'");
        Lithology_Options(true, c.fill, c.by_name);
        Rectangle_Type at{};
        const std::unique_ptr<Zb2D_Object> map = Map_With_Legend("Lithology", &at);
        const std::vector<TZbPatternLegend*> legends = Legends(*map);
        ASSERT_EQ(legends.size(), 1u) << Logged();
        const TZbPatternLegend& l = *legends[0];
        std::vector<std::string> captions;
        std::vector<TColor> foregrounds;
        for (int i = 0; i < l.Items.Count(); ++i) {
            captions.push_back(l.Items.Items(i).Caption);
            foregrounds.push_back(l.Items.Items(i).Pattern.Foreground);
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(foregrounds, c.foregrounds);
        EXPECT_EQ(l.fFillBG, c.fill);
        EXPECT_TRUE(l.fPlotPatterns);
        EXPECT_EQ(map->PatLegendList.Count(), 0) << "the entries moved into the item";
        // The placement's box, right of the drawing.
        const Rectangle_Type box = l.Bounds();
        EXPECT_DOUBLE_EQ(box.X_Min, std::min(at.X_Min, at.X_Max));
        EXPECT_DOUBLE_EQ(box.Y_Min, std::min(at.Y_Min, at.Y_Max));
        EXPECT_DOUBLE_EQ(box.X_Max, std::max(at.X_Min, at.X_Max));
        EXPECT_DOUBLE_EQ(box.Y_Max, std::max(at.Y_Min, at.Y_Max));
        EXPECT_TRUE(Has_Layer(*map, "Lithology Legend"));
    }
}

TEST_F(Example_Pattern_Legends, TheWellConstructionLegendGoesByName)
{
    // Casing moves last by GValue; by name it stays between Borehole Wall and Screen.
    dm->dmConnection.ExecSQL("UPDATE WellConstructionType SET GValue = 5 WHERE Name = 'Casing'");
    Write_Opt_Bool(nullptr, "2D_LEGEND_CONSTRUCTION", "ACTIVE", true);
    const std::unique_ptr<Zb2D_Object> map = Map_With_Legend("WellConstruction");
    const std::vector<TZbPatternLegend*> legends = Legends(*map);
    ASSERT_EQ(legends.size(), 1u) << Logged();
    std::vector<std::string> captions;
    for (int i = 0; i < legends[0]->Items.Count(); ++i) captions.push_back(legends[0]->Items.Items(i).Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Borehole Wall", "Casing", "Screen"}));
    EXPECT_TRUE(Has_Layer(*map, "Well Construction Legend"));
}

TEST_F(Example_Pattern_Legends, NothingIsAddedWhenTheLegendIsOffOrNoTypeIsMarked)
{
    Lithology_Options(false, false, false);
    EXPECT_TRUE(Legends(*Map_With_Legend("Lithology")).empty()) << "ACTIVE off";

    Lithology_Options(true, false, false);
    dm->dmConnection.ExecSQL("UPDATE LithType SET ShowInLegend = 0");
    const std::unique_ptr<Zb2D_Object> map = Map_With_Legend("Lithology");
    EXPECT_TRUE(Legends(*map).empty());
    EXPECT_TRUE(Has_Layer(*map, "Lithology Legend")) << "the layer stays";
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("SELECT COUNT(*) FROM LithType").AsInteger(), 3) << "no type was added";
}

TEST_F(Example_Pattern_Legends, AMissingSectionGivesAnInactiveLegendAndCreatesNoKeys)
{
    for (const char* table : {"Aquifer", "Stratigraphy", "ZerezIviriigraphy", "WellConstruction"})
        EXPECT_TRUE(Legends(*Map_With_Legend(table)).empty()) << table;
    for (const char* section : {"2D_LEGEND_AQUIFERS", "2D_LEGEND_STRATIGRAPHY", "2D_LEGEND_ZEREZIVIRIIGRAPHY",
                                "2D_LEGEND_CONSTRUCTION"})
        EXPECT_EQ(Stored(section, "ACTIVE"), "<none>") << section;
    EXPECT_TRUE(Legends(*Map_With_Legend("Lithology")).empty());
    EXPECT_EQ(Stored("2D_LEGEND_LITHOLOGY", "ACTIVE"), "<none>");
    EXPECT_EQ(Stored("2D_LEGEND_LITHOLOGY", "SORTORDER"), "0");
}

}  // namespace
