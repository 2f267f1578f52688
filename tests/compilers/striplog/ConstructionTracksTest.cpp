// The strips of a well-construction element across its column and the push-down of captions
// that would overlap.

#include "compilers/striplog/Construction_Tracks.h"

#include <gtest/gtest.h>

#include <vector>

// Diameters are scaled so that the largest one fills the column: with max 10 over a width of 10,
// the annulus 6/8 has radii 3 and 4, giving strips -4..-3 and 3..4. An inner diameter of 0 leaves
// one strip, and a max of 0 falls back to the full width, -5..5.
TEST(Construction_Tracks, StripsFollowTheDiametersOfTheWidestElement)
{
    struct TCase {
        const char* name;
        double inner, outer, offset, max;
        bool text_right;
        std::vector<TConstruction_Strip> strips;
    };
    // A column 10 wide around 0.
    const TCase cases[] = {
        {"annulus 6/8 of 10", 6, 8, 0, 10, true, {{-4, -3, false}, {3, 4, true}}},
        {"caption on the left strip", 6, 8, 0, 10, false, {{-4, -3, true}, {3, 4, false}}},
        {"solid element", 0, 8, 0, 10, true, {{-4, 4, true}}},
        {"shifted by its offset", 0, 4, 1, 10, true, {{-1, 3, true}}},
        {"no positive diameter", 0, 0, 0, 0, true, {{-5, 5, true}}},
    };
    for (const TCase& c : cases) {
        const std::vector<TConstruction_Strip> got = Construction_Strips(10, 0, c.inner, c.outer, c.offset, c.max, c.text_right);
        // Stops here on a count mismatch, since the loop below indexes both lists by the size of
        // got.
        ASSERT_EQ(got.size(), c.strips.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].X1, c.strips[i].X1) << c.name;
            EXPECT_DOUBLE_EQ(got[i].X2, c.strips[i].X2) << c.name;
            EXPECT_EQ(got[i].include_caption, c.strips[i].include_caption) << c.name;
        }
    }
}

TEST(Construction_Tracks, CrowdedCaptionsMoveOneFontSizeApart)
{
    std::vector<TConstruction_Element> list(4);
    // The push-down cascades: 20.1 moves to 21, so 20.2 must clear that new place and lands on 22,
    // while 50 is already clear.
    const double middles[] = {20, 20.1, 20.2, 50};
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Both depths start at the strip's middle; afterwards d4 holds the caption's depth and d3
        // the leader's start.
        list[i].d3 = list[i].d4 = middles[i];
        list[i].include_caption = true;
    }
    Spread_Construction_Captions(list, 2, 2);
    EXPECT_DOUBLE_EQ(list[0].d4, 20);
    EXPECT_DOUBLE_EQ(list[1].d4, 21);
    EXPECT_DOUBLE_EQ(list[2].d4, 22);
    EXPECT_DOUBLE_EQ(list[3].d4, 50) << "a caption far below stays";
    EXPECT_NEAR(list[1].d3, 20.3, 1e-12) << "the leader still starts near its strip";
    EXPECT_DOUBLE_EQ(list[3].d3, 50);
}
