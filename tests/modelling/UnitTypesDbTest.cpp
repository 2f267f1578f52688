// Unit maps read their types from the project database: lithology by name, stratigraphy and
// hydrostratigraphy by G value, each type's colour and pattern.

#include "modelling/Unit_Maps.h"

#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

namespace {

class Unit_Types_Db : public DmfFixture {
protected:
    void TearDown() override
    {
        dmf = nullptr;
        DmfFixture::TearDown();
    }
};

TEST_F(Unit_Types_Db, TypesComeFromTheProjectTables)
{
    EXPECT_TRUE(Read_Project_Unit_Types(1).empty()) << "no database open";
    Open();
    dmf = dm.get();
    Sql("DELETE FROM LithType; "
        "INSERT INTO LithType (Name, GValue, Background, PatternTypeId, Foreground, PatternThick, PatternSize) "
        "VALUES ('Sand', 1, 255, 4, 65280, 2, 1.5), ('Clay', 3, 16711680, 0, 0, 1, 1); "
        "INSERT INTO StratType (Name, GValue, Background) VALUES ('B', 9, 1), ('A', 8, 2)");
    const TUnit_Type_Table lith = Read_Project_Unit_Types(1);
    ASSERT_EQ(lith.size(), 2u);
    EXPECT_EQ(lith[0].GValue, 3);  // Clay before Sand
    EXPECT_EQ(lith[1].Background, 255);
    EXPECT_EQ(lith[1].PatternTypeId, 4);
    EXPECT_EQ(lith[1].Foreground, 65280);
    EXPECT_EQ(lith[1].PatternThick, 2);
    EXPECT_EQ(lith[1].PatternSize, 1.5);
    std::vector<double> strat;
    for (const TUnit_Type_Row& r : Read_Project_Unit_Types(2)) strat.push_back(r.GValue);
    ASSERT_GE(strat.size(), 2u);
    EXPECT_TRUE(std::is_sorted(strat.begin(), strat.end()));
}

}  // namespace
