// One sample per well and calendar day: the five same-date methods over one table of inputs,
// days counted without their time of day, output in date order, the earliest conflict.

#include "boreholes/CombineWellDates.h"

#include <gtest/gtest.h>

namespace {

constexpr double Day1 = 45000, Day2 = 45001, Day3 = 45002;
constexpr double At_8 = 8.0 / 24, At_17 = 17.0 / 24;

std::string Text(const std::vector<TWellTimeSample>& v)
{
    std::string out;
    for (const TWellTimeSample& s : v) out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(s.Date - Day1)) + ":" + std::to_string(s.Value);
    return out;
}

}  // namespace

TEST(CombineWellDates, SameDateTable)
{
    const std::vector<TWellTimeSample> one_day = {{Day1 + At_8, 2}, {Day1 + At_17, 5}};
    const std::vector<TWellTimeSample> unordered = {{Day3 + At_8, 9}, {Day1 + At_17, 1}, {Day2, 4}, {Day1 + At_8, 3}, {Day3, 7}, {Day3 + At_17, 8}};
    struct Case {
        const char* what;
        std::vector<TWellTimeSample> in;
        int method;
        bool ok;
        const char* out;
        double conflict;
    } cases[] = {
        {"empty input", {}, 0, true, "", 0},
        {"08:00 and 17:00 are one day for method 0", one_day, 0, false, "", Day1},
        {"their mean, at midnight", one_day, 1, true, "0:3.500000", 0},
        {"their median is their mean", one_day, 4, true, "0:3.500000", 0},
        {"minimum", one_day, 2, true, "0:2.000000", 0},
        {"maximum", one_day, 3, true, "0:5.000000", 0},
        {"one a day passes method 0", {{Day2 + At_8, 6}, {Day1 + At_17, 4}}, 0, true, "0:4.000000 1:6.000000", 0},
        {"unordered input, earliest conflict", unordered, 0, false, "", Day1},
        {"unordered input in date order, means", unordered, 1, true, "0:2.000000 1:4.000000 2:8.000000", 0},
        {"three give the middle one", unordered, 4, true, "0:2.000000 1:4.000000 2:8.000000", 0},
        {"a method outside the table", one_day, 5, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TWellTimeSample> out = {{1, 1}};
        double conflict = -1;
        const std::vector<TWellTimeSample> before = c.in;
        EXPECT_EQ(CombineWellDates(c.in, c.method, out, conflict), c.ok);
        EXPECT_EQ(Text(out), c.out);
        EXPECT_EQ(conflict, c.conflict);
        for (const TWellTimeSample& s : out) EXPECT_EQ(s.Date, static_cast<int>(s.Date)) << "dated at midnight";
        ASSERT_EQ(c.in.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(c.in[i].Date, before[i].Date) << "the caller's samples stay";
    }
    // Two conflicting days: the earlier is reported whatever the input order.
    double conflict = 0;
    std::vector<TWellTimeSample> out;
    EXPECT_FALSE(CombineWellDates({{Day3, 1}, {Day3 + At_8, 2}, {Day2 + At_8, 3}, {Day2 + At_17, 4}}, 0, out, conflict));
    EXPECT_EQ(conflict, Day2);
}

TEST(CombineWellDates, Captions)
{
    EXPECT_EQ(Same_Date_Method_Caption(0), "One sample per well per calendar date required");
    EXPECT_EQ(Same_Date_Method_Caption(4), "Median per well per calendar date");
    EXPECT_EQ(Same_Date_Method_Caption(5), "");
    EXPECT_EQ(Same_Date_Method_Caption(-1), "");
}
