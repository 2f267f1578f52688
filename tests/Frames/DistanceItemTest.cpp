// The distance item: a percentage of a project base and its map-unit equivalent kept in step,
// the map unit by the project's coordinate system, and a base of 0 that gives no map value.

#include "Binder_Env.h"

#include "Frames/Menu_Item_Rules.h"

#include <QLabel>

namespace {

class Distance_Item : public Binder_Env {
protected:
    TDistance_Item* Bind(int Distance_Type)
    {
        TMenu_Manager& m = Manager(&lines);
        m.Distance("D", "SIZE", new TPanel(page.get()), Distance_Type);
        return static_cast<TDistance_Item*>(m.LastItem());
    }
    std::string Unit_Label(TDistance_Item* item)
    {
        const auto labels = item->Panel->findChildren<QLabel*>();
        return labels.empty() ? std::string() : labels.back()->text().toStdString();
    }
    TScript_List lines;
};

TEST_F(Distance_Item, ThePercentageAndTheMapValueFollowEachOther)
{
    Open_Project("[D]\nSIZE=25\n");
    proj->X.Spacing = 10;
    TDistance_Item* item = Bind(1);
    EXPECT_EQ(item->Distance_As_Percent->Text(), "25.0");
    EXPECT_EQ(item->Distance_As_Map_Units->Text(), "2.50");
    EXPECT_EQ(Unit_Label(item), "Meters");
    EXPECT_EQ(item->Distance_As_Percent->width(), 70);
    EXPECT_EQ(item->Distance_As_Map_Units->width(), 100);
    EXPECT_EQ(item->Panel->height(), 29);

    item->Distance_As_Map_Units->setText("5");
    EXPECT_EQ(item->Distance_As_Percent->Text(), "50.0");
    item->Distance_As_Percent->SetText("80");
    EXPECT_EQ(item->Distance_As_Map_Units->Text(), "8.00");
    manager->Save();
    EXPECT_EQ(lines, TScript_List{"D SIZE 80"});
}

TEST_F(Distance_Item, AZeroBaseLeavesTheMapValueNullAndThePercentageAsTyped)
{
    Open_Project("[D]\nSIZE=25\n");
    proj->Z.Spacing = 0;
    TDistance_Item* item = Bind(2);
    EXPECT_EQ(item->Distance_As_Map_Units->Text(), "NULL");

    // A map value over a zero base says nothing about the percentage.
    item->Distance_As_Map_Units->setText("100");
    EXPECT_EQ(item->Distance_As_Percent->Text(), "25.0");
    item->Distance_As_Percent->SetText("30");
    EXPECT_EQ(item->Distance_As_Map_Units->Text(), "NULL");
    manager->Save();
    EXPECT_EQ(lines, TScript_List{"D SIZE 30"});

    EXPECT_FALSE(Distance_Percent(100, 0).has_value());
    EXPECT_DOUBLE_EQ(*Distance_Percent(5, 10), 50);
    // A kind of base that does not exist counts as 0.
    EXPECT_EQ(Distance_Base(7), 0);
}

TEST_F(Distance_Item, TheMapUnitComesFromTheProjectsSystem)
{
    Open_Project("[D]\nSIZE=10\n");
    proj->X.Spacing = 3;
    TProjectUnitFields units = proj->Unit_Fields();
    units.XYUnits = XY_SPC_Feet;
    proj->Set_Unit_Fields(units);
    TDistance_Item* item = Bind(1);
    EXPECT_EQ(Unit_Label(item), "Feet");
    EXPECT_EQ(item->Distance_As_Map_Units->Text(), "0.3");

    units.XYUnits = XY_Custom;
    units.PJParams = "+proj=utm +zone=10 +datum=WGS84 +units=m";
    proj->Set_Unit_Fields(units);
    EXPECT_EQ(Unit_Label(Bind(1)), "Meters");

    units.PJParams = "+proj=utm +zone=10 +datum=WGS84 +units=km";
    proj->Set_Unit_Fields(units);
    EXPECT_THROW(Bind(1), std::exception);
}

}  // namespace
