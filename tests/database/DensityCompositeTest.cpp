// The density-weighted grade of one composite: pieces between interval boundaries weighed by
// length times density, the background where no assay covers a piece, and one message per
// kind of bad input.

#include "database/DensityComposite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using TList = std::vector<TCompositeInterval>;

}  // namespace

// The grade is the sum of length times density times grade, divided by the sum of length times
// density. In the first case the assay gives 4 * 2.5 * 4 = 40, the gaps give 0, and the weight is
// 10 * 2.5 = 25, so the grade is 1.6.
TEST(DensityComposite, GradesArePiecesWeighedByLengthAndDensityWithTheBackgroundInTheGaps)
{
    // With background 1 the 6 units without assay add 6 to the 16 of the assay, giving 22 / 10 =
    // 2.2. An assay value of 0 is data: it must give 0 and not the background of 7.
    struct Case {
        const char* what;
        TList assay, density;
        double top, bottom, background, grade;
    } cases[] = {
        {"one assay inside one density", {{2, 6, 4}}, {{0, 10, 2.5}}, 0, 10, 0, 1.6},
        {"the background fills the gaps", {{2, 6, 4}}, {{0, 10, 2.5}}, 0, 10, 1, (4 * 4 + 6 * 1) / 10.0},
        {"denser rock weighs more", {{0, 5, 1}, {5, 10, 3}}, {{0, 5, 1}, {5, 10, 3}}, 0, 10, 0, (5 * 1 * 1 + 5 * 3 * 3) / 20.0},
        {"an assay ending at the composite's bottom counts", {{5, 10, 2}}, {{0, 10, 1}}, 0, 10, 0, 1},
        {"intervals reaching beyond the composite are cut", {{-5, 15, 3}}, {{-10, 20, 2}}, 0, 10, 0, 3},
        {"an assay value of 0 is a grade", {{0, 10, 0}}, {{0, 10, 2}}, 0, 10, 7, 0},
        {"no assay at all: the background", {}, {{0, 10, 2}}, 0, 10, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double grade = 0;
        // Starts with a text so that the test shows success clearing an old message.
        std::string message = "old";
        EXPECT_TRUE(Density_Weighted_Composite(c.assay, c.density, c.top, c.bottom, c.background, grade, message));
        EXPECT_NEAR(grade, c.grade, 1e-12);
        EXPECT_EQ(message, "");
    }
}

// A failure returns false, sets the message and overwrites the grade with -1e27. That value is
// refused as a background too, so a no-data mark cannot enter the sum as a grade.
TEST(DensityComposite, EachFailureGivesItsOneMessageAndTheNoDataGrade)
{
    // Records are counted from 1 in the messages. Density must be above 0, though an assay may be
    // 0. Intervals that touch, such as 0 to 4 and 4 to 10, do not overlap. In the last case 1e300
    // * 1e300 passes the largest double, about 1.8e308.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        TList assay, density;
        double top, bottom, background;
        const char* message;
    } cases[] = {
        {{}, {{0, 10, 1}}, 5, 5, 0, "Invalid composite limits or background grade."},
        {{}, {{0, 10, 1}}, 0, 10, -1e27, "Invalid composite limits or background grade."},
        {{}, {{0, 10, 1}}, nan, 10, 0, "Invalid composite limits or background grade."},
        {{{0, 2, 1}, {3, 2, 1}}, {{0, 10, 1}}, 0, 10, 0, "Invalid assay interval or value at record 2."},
        {{{0, 2, nan}}, {{0, 10, 1}}, 0, 10, 0, "Invalid assay interval or value at record 1."},
        {{{0, 5, 1}, {4, 8, 1}}, {{0, 10, 1}}, 0, 10, 0, "Overlapping or unordered assay intervals at record 2."},
        {{}, {{0, 10, 0}}, 0, 10, 0, "Invalid density interval or value at record 1."},
        {{}, {{0, 4, 2}, {4, 10, -1}}, 0, 10, 0, "Invalid density interval or value at record 2."},
        {{}, {{0, 6, 2}, {5, 10, 2}}, 0, 10, 0, "Overlapping or unordered density intervals at record 2."},
        {{{0, 10, 1}}, {{0, 8, 2.5}}, 0, 10, 0, "Missing density coverage from depth 8 to 10."},
        {{{0, 10, 1}}, {{0, 4, 2.5}, {6, 10, 2.5}}, 0, 10, 0, "Missing density coverage from depth 4 to 6."},
        {{{0, 10, 1e300}}, {{0, 10, 1e300}}, 0, 10, 0, "Density-weighted calculation exceeds the numeric range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts at 3 so that a grade left untouched would be seen.
        double grade = 3;
        std::string message;
        EXPECT_FALSE(Density_Weighted_Composite(c.assay, c.density, c.top, c.bottom, c.background, grade, message));
        EXPECT_EQ(message, c.message);
        // An exact comparison is right here, as the mark is assigned and not calculated.
        EXPECT_EQ(grade, -1e27);
    }
    // A bad assay hides a bad density: the checks stop at the first list that fails.
    double grade = 0;
    std::string message;
    EXPECT_FALSE(Density_Weighted_Composite({{2, 1, 1}}, {{0, 10, -1}}, 0, 10, 0, grade, message));
    EXPECT_EQ(message, "Invalid assay interval or value at record 1.");
}
