// The scale of a point-data track and where its values sit across the column.

#include "compilers/striplog/Point_Tracks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Point_Tracks, ScaleFromTheSamples)
{
    struct TCase {
        const char* name;
        TScale_Style type;
        bool logarithmic;
        std::vector<double> values;
        double min, max;
    };
    const TCase cases[] = {
        {"logarithmic, decades 1 to 10000", Automatic_Scale_Type, true, {3, 50, 4700}, 0, 4},
        {"logarithmic below one", Automatic_Scale_Type, true, {0.02, 0.5}, -2, 0},
        {"no samples", Automatic_Scale_Type, false, {}, 0, 100},
        {"manual", Manual_Scale_Type, false, {3, 40}, -10, 150},
    };
    for (const TCase& c : cases) {
        TPdata_Rec p;
        p.Scale.Scale_Type = c.type;
        p.Scale.Logarithmic = c.logarithmic;
        p.Scale.Manual_Scale_Min = -10;
        p.Scale.Manual_Scale_Max = 150;
        double lin_min = 0, lin_max = 0;
        Point_Track_Scale(p, c.values, lin_min, lin_max);
        EXPECT_DOUBLE_EQ(p.Stats.Min, c.min) << c.name;
        EXPECT_DOUBLE_EQ(p.Stats.Max, c.max) << c.name;
        EXPECT_DOUBLE_EQ(p.Stats.Range, c.max - c.min) << c.name;
    }
    // The automatic linear scale covers the samples on decade steps.
    TPdata_Rec p;
    double lin_min = 0, lin_max = 0;
    Point_Track_Scale(p, {23, 141}, lin_min, lin_max);
    EXPECT_LE(p.Stats.Min, 23);
    EXPECT_GE(p.Stats.Max, 141);
    EXPECT_DOUBLE_EQ(lin_min, p.Stats.Min);
}

TEST(Point_Tracks, OffsetAcrossTheColumn)
{
    TPdata_Rec p;
    p.Col.Width = 10;
    p.Stats.Min = 0;
    p.Stats.Max = 4;
    p.Stats.Range = 4;
    p.Scale.Logarithmic = true;
    EXPECT_DOUBLE_EQ(Point_Offset(p, 0), 0) << "a value of 0 sits on the start edge";
    EXPECT_DOUBLE_EQ(Point_Offset(p, 100), 5);
    EXPECT_DOUBLE_EQ(Point_Offset(p, 100000), 12.5) << "outside the scale is not clipped";
    p.Scale.Logarithmic = false;
    EXPECT_DOUBLE_EQ(Point_Offset(p, 1), 2.5);
    p.Stats.Range = 0;
    EXPECT_DOUBLE_EQ(Point_Offset(p, 3), 0);
}
