// The legend tables of a new scene from a fixture project database: every type row, hidden
// ones included, in the order of its table.

#include "Zembra3D/Zb3D_Object.h"

#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

namespace {

class Scene_Tables : public DmfFixture {
protected:
    void TearDown() override
    {
        // dmf only borrows the object that dm owns, so it is cleared before the base class tears
        // down and cannot be left pointing at something freed.
        dmf = nullptr;
        DmfFixture::TearDown();
    }
};

TEST_F(Scene_Tables, LegendEntriesCarryTheTypesOfTheProject)
{
    Open();
    dmf = dm.get();
    // LithType is emptied so that its rows can be compared as a full list. StratType keeps its
    // fixture rows, which is why the new one is looked up by its GValue below.
    Sql("DELETE FROM LithType; "
        "INSERT INTO LithType (Name, GValue, Background, ShowInLegend) VALUES ('Sand', 0.5, 255, 1), ('Clay', 1, 65280, 0); "
        "INSERT INTO StratType (Name, GValue, Background, ShowInLegend) VALUES ('Upper', 7.5, 16711680, 1)");
    std::vector<std::string> by_gvalue, by_name;
    for (bool sort_by_name : {false, true}) {
        // Set before the object is built, since the tables are read from it straight after
        // construction.
        Write_Opt_Bool(nullptr, "LEGEND_3D_LITHOLOGY", "SORT_BY_NAME", sort_by_name);
        Zb3D_Object w("", true, 100);
        pugi::xml_node lith = w.TableNode->Node.find_child_by_attribute("TABLE", "NAME", "Lithology");
        for (pugi::xml_node e : lith.children("LEGEND_ENTRY")) {
            // Red and green are joined without a separator: background 255 gives "2550", and
            // 65280, which is 255 x 256, gives "0255".
            const std::string row = std::string(e.child_value("NAME")) + "/" + e.attribute("GValue").value() + "/" +
                                    e.attribute("Show_In_Legend").value() + "/" +
                                    e.child("BG_COLOR").attribute("Red").value() +
                                    e.child("BG_COLOR").attribute("Green").value();
            (sort_by_name ? by_name : by_gvalue).push_back(row);
        }
        if (!sort_by_name) {
            pugi::xml_node strat = w.TableNode->Node.find_child_by_attribute("TABLE", "Type", "STRATIGRAPHY");
            pugi::xml_node e = strat.find_child_by_attribute("LEGEND_ENTRY", "GValue", "7.5");
            ASSERT_TRUE(e);
            EXPECT_STREQ(e.child_value("NAME"), "Upper");
            // 16711680 is 255 x 65536, so blue is the third byte.
            EXPECT_STREQ(e.child("BG_COLOR").attribute("Blue").value(), "255");
        }
    }
    EXPECT_EQ(by_gvalue, (std::vector<std::string>{"Sand/0.5/true/2550", "Clay/1/false/0255"}));
    EXPECT_EQ(by_name, (std::vector<std::string>{"Clay/1/false/0255", "Sand/0.5/true/2550"}));
}

}  // namespace
