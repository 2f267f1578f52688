// The aquifer type table in memory: GValue order, the name and id look-ups (names ignoring
// case, first match), null numbers read as 0, and the index check.

#include "modelling/Aquifer_Types.h"

#include "database/VnDmF.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <stdexcept>

class Aquifer_Types : public DmfFixture {};

TEST_F(Aquifer_Types, LookupsFollowTheGValueOrder)
{
    Open();
    // An empty type table reads as the one "Undefined" type the database layer adds.
    dmf->dmConnection.ExecSQL("DELETE FROM {id AquiferType}");
    {
        const TAquifers undefined;
        ASSERT_EQ(undefined.Count(), 1);
        EXPECT_EQ(undefined.IndexOf("Sand"), -1);
        EXPECT_EQ(undefined.Aquifer_Number("Sand"), -1);
        EXPECT_EQ(undefined.Aquifer_Name(12345), "");
    }
    dmf->dmConnection.ExecSQL("DELETE FROM {id AquiferType}");
    Sql("INSERT INTO AquiferType (AquiferTypeId, Name, Background, PatternSize, Density, GValue) VALUES "
        "(7, 'Gravel', 255, 2.5, 1.9, 3), (4, 'Sand', 65280, NULL, NULL, 1), (9, 'Perched', 16711680, 1, 2, 2)");
    const TAquifers a;
    ASSERT_EQ(a.Count(), 3);
    const struct {
        const char* name;
        int index, number;
    } names[] = {{"sand", 0, 4}, {"PERCHED", 1, 9}, {"Gravel", 2, 7}, {"Clay", -1, -1}, {"", -1, -1}};
    for (const auto& k : names) {
        EXPECT_EQ(a.IndexOf(k.name), k.index) << k.name;
        EXPECT_EQ(a.Aquifer_Number(k.name), k.number) << k.name;
    }
    EXPECT_EQ(a.Aquifer_Name(9), "Perched");
    EXPECT_EQ(a.Aquifer_Name(5), "");
    const aquifer_type sand = a.GetAquifer(0);
    EXPECT_EQ(sand.pattern.Background, 65280);
    EXPECT_EQ(sand.pattern.Size, 0) << "a null number reads as 0";
    EXPECT_EQ(sand.density, 0);
    EXPECT_EQ(sand.percent, 100);
    EXPECT_EQ(a.GetAquifer(2).pattern.Size, 2.5);
    for (int bad : {-1, 3}) {
        try {
            (void)a.GetAquifer(bad);
            ADD_FAILURE() << bad;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
}
