// Where an interval sample is drawn when its top and base are one depth.

#include "compilers/striplog/Interval_Tracks.h"

#include <gtest/gtest.h>

TEST(Interval_Tracks, ZeroThicknessSamples)
{
    struct TCase {
        const char* name;
        bool omit;
        double replacement, top, base;
        bool drawn;
        double drawn_top, drawn_base;
    };
    // A zed gets half the replacement on each side: 10 with 2 gives 9 and 11. In the near-equal
    // case both sides are measured from the top, 5, as a midpoint would miss 4.5 and 5.5 by more
    // than EXPECT_DOUBLE_EQ allows.
    const TCase cases[] = {
        {"an interval keeps its depths", false, 2, 10, 14, true, 10, 14},
        {"a zed is centred on its depth", false, 2, 10, 10, true, 9, 11},
        {"within 1e-7 is a zed", false, 1, 5, 5 + 1e-8, true, 4.5, 5.5},
        {"omitted zeds are skipped", true, 2, 10, 10, false, 0, 0},
        {"omitting zeds keeps intervals", true, 2, 10, 12, true, 10, 12},
    };
    for (const TCase& c : cases) {
        TMisc misc;
        misc.Omit_Zeds = c.omit;
        misc.Zed_Replacement = c.replacement;
        // Zed_Interval changes the depths in place, so it gets copies and the table stays
        // constant.
        double top = c.top, base = c.base;
        ASSERT_EQ(Zed_Interval(misc, top, base), c.drawn) << c.name;
        if (!c.drawn) continue;
        EXPECT_DOUBLE_EQ(top, c.drawn_top) << c.name;
        EXPECT_DOUBLE_EQ(base, c.drawn_base) << c.name;
    }
}
