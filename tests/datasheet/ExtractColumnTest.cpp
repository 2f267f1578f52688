// The readable numbers of one column: unreadable and empty cells and disabled rows are
// skipped; fewer values than the minimum give the message and no list.

#include "datasheet/Extract_Column.h"

#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

class Extract_Column : public Gator_Env {};

TEST_F(Extract_Column, ReadableNumbersOfEnabledRows)
{
    TSuperGrid g;
    g.Clear(4, 10);
    Fill(g, {{"abc"}, {""}, {"4.5"}, {"1,250.5"}, {"8"}});
    g.Set_Row(g.FixedRows() + 4, false);
    std::unique_ptr<TValue_List> list;
    ASSERT_TRUE(Extract_Column_Values(g, 2, 1, list));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (TValue_List{4.5, 1250.5}));

    TSuperGrid one;
    one.Clear(4, 10);
    Fill(one, {{"abc"}, {""}, {"4.5"}});
    EXPECT_FALSE(Extract_Column_Values(one, 2, 2, list));
    EXPECT_EQ(list, nullptr);
    ASSERT_FALSE(log.Lines.empty());
    EXPECT_EQ(log.Lines.back(),
              "Error: Not enough readable data has been found.\rThis program requires at least 2 point(s).");
    ASSERT_TRUE(Extract_Column_Values(one, 2, 1, list));
    EXPECT_EQ(*list, TValue_List{4.5});
}
