// The example database says for each of its downhole tables where the depths are measured from
// (the ground surface), so that placing its samples asks for nothing.

#include "tests/shell/Example_Project_Env.h"

#include <gtest/gtest.h>

class Example_Depth_Reference : public Example_Project_Env {};

TEST_F(Example_Depth_Reference, EveryTableWithRowsHasItsDepthReference)
{
    Open_Example();
    log.Lines.clear();
    const TUpdateQueryList queries = dm->GetXYZUpdateQueries();
    // Aquifer, Lithology, Stratigraphy, WellConstruction, Interval and Point hold rows.
    EXPECT_EQ(queries.size(), 6u);
    EXPECT_FALSE(log.Has("No 'DepthsMeasure' found")) << ::testing::PrintToString(log.Lines);
    for (const char* table : {"Aquifer", "Lithology", "Stratigraphy", "WellConstruction", "Interval", "Point"})
        EXPECT_EQ(dm->ReadInteger("DepthsMeasure", table, -1), 0) << table;
}
