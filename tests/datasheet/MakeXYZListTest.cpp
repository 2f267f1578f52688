// The XYZ list row processor: enabled rows in row order, rows with a cell that is no number
// skipped, Z taken without unit conversion, a fresh list on every walk, and a missing Z column
// that leaves the list empty.

#include "datasheet/Make_XYZ_List.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

namespace {

class Make_XYZ_List : public Gator_Env {
protected:
    // X, Y and Z (feet) rows from column 2; "" leaves a cell empty.
    void Fill(TSuperGrid& g, TVN_Units xy, const std::vector<std::vector<std::string>>& rows, bool with_z = true)
    {
        g.Define_Column(2, "X", ctXY, xy, taRightJustify);
        g.Define_Column(3, "Y", ctXY, xy, taRightJustify);
        if (with_z) g.Define_Column(4, "Z", ctZVALUE, Linear_Feet, taRightJustify);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty()) g.Add(2 + int(c), g.FixedRows() + int(r), rows[r][c]);
    }
};

TEST_F(Make_XYZ_List, EnabledNumberRowsInRowOrder)
{
    TSuperGrid g;
    Fill(g, XY_LCS_Meters, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "x", "9"}, {"10", "11", ""}, {"13", "14", "15"},
                            {"16", "17", "abc"}});
    g.Set_Cell(1, g.FixedRows() + 1, "0");
    TGU_Make_XYZ_List list(&g);
    ASSERT_TRUE(list.ProcessMe());
    ASSERT_EQ(list.XYZ_List.size(), 2u);
    EXPECT_EQ(list.XYZ_List[0].X, 1);
    EXPECT_EQ(list.XYZ_List[0].Y, 2);
    EXPECT_EQ(list.XYZ_List[0].Z, 3);
    EXPECT_EQ(list.XYZ_List[1].X, 13);
    EXPECT_EQ(list.XYZ_List[1].Z, 15);
    // A second walk starts a new list.
    ASSERT_TRUE(list.ProcessMe());
    EXPECT_EQ(list.XYZ_List.size(), 2u);
}

// Z in feet in a metre project is taken as it stands.
TEST_F(Make_XYZ_List, ZIsNotConverted)
{
    TSuperGrid g;
    Fill(g, XY_LCS_Meters, {{"100", "200", "300"}});
    TGU_Make_XYZ_List list(&g);
    ASSERT_TRUE(list.ProcessMe());
    ASSERT_EQ(list.XYZ_List.size(), 1u);
    EXPECT_EQ(list.XYZ_List[0].X, 100);
    EXPECT_EQ(list.XYZ_List[0].Y, 200);
    EXPECT_EQ(list.XYZ_List[0].Z, 300);
}

TEST_F(Make_XYZ_List, MissingZColumnLeavesTheListEmpty)
{
    TSuperGrid g;
    g.Clear(3, 3);
    ASSERT_EQ(g.ColCount(), 4);
    Fill(g, XY_LCS_Meters, {{"1", "2"}}, false);
    TGU_Make_XYZ_List list(&g);
    EXPECT_FALSE(list.ProcessMe());
    EXPECT_TRUE(list.XYZ_List.empty());
    EXPECT_TRUE(log.Has_Line_Containing("A required datasheet column is invalid or undefined (column 4)"));
}

}  // namespace
