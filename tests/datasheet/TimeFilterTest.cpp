// The shared time filter: the date boundaries of the range and exact modes with and without
// the time of day as one table, run in an English and a German locale, the range, the caption
// and the dates written on first use.

#include "datasheet/Time_Filter.h"

#include "settings/Clock.h"
#include "settings/Settings.h"
#include "tests/core/UserLocale.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <QLocale>

namespace {

// Writes the TIME settings, then asks the filter whether a date passes, which range it covers and
// how it is captioned. Dates are day numbers with the time of day as the fraction, so bounds are
// built by adding hours and minutes to a midnight. The filter functions take no settings as
// arguments; Set must run before them. The last test leaves out most keys to see what is filled
// in.
class TimeFilter : public Datasheet_Env {
protected:
    // Writes all six keys, so that no case inherits a value from the one before.
    void Set(bool on, bool with_time, bool exact, double target, double min, double max)
    {
        Write_Opt_Bool(nullptr, "TIME", "FILTER", on);
        Write_Opt_Bool(nullptr, "TIME", "INCLUDE_TIME", with_time);
        Write_Opt_Bool(nullptr, "TIME", "EXACT_DATE", exact);
        Write_Opt_DateTime(nullptr, "TIME", "TARGET_DATE", target);
        Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", min);
        Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", max);
    }
};

const double D1 = Encode_Date(2024, 3, 1), D2 = Encode_Date(2024, 3, 5);
// Parts of a day: 86400000 milliseconds make one.
const double Hour = 1.0 / 24, Minute = Hour / 60, Ms = 1.0 / 86400000;

}  // namespace

TEST_F(TimeFilter, DateBoundariesInEnglishAndGerman)
{
    // Without the time of day, whole days count: 5 March 23:59 passes although the upper bound is
    // 12:00, and 1 March 00:00 passes although the lower bound is 06:00. With it, half a
    // millisecond past the bound still passes, while 1.5 milliseconds before the lower bound does
    // not.
    struct Case {
        const char* what;
        bool on, with_time, exact;
        double date;
        bool passes;
    } cases[] = {
        {"off: anything passes", false, false, false, D1 - 400, true},
        {"range: before the first day", true, false, false, D1 - 1, false},
        {"range: the first day at midnight", true, false, false, D1, true},
        {"range: the last day at 23:59", true, false, false, D2 + 23 * Hour + 59 * Minute, true},
        {"range: the day after", true, false, false, D2 + 1, false},
        {"range with time: at the upper bound", true, true, false, D2 + 12 * Hour, true},
        {"range with time: an hour after it", true, true, false, D2 + 13 * Hour, false},
        {"range with time: under a millisecond after it", true, true, false, D2 + 12 * Hour + Ms / 2, true},
        {"range with time: a millisecond before the lower bound", true, true, false, D1 + 6 * Hour - 1.5 * Ms, false},
        {"range with time: the lower bound", true, true, false, D1 + 6 * Hour, true},
        {"exact: any time of the target day", true, false, true, D1 + 2 + 23 * Hour, true},
        {"exact: the next day", true, false, true, D1 + 3, false},
        {"exact with time: the instant", true, true, true, D1 + 2 + 6 * Hour + Ms / 2, true},
        {"exact with time: a minute later", true, true, true, D1 + 2 + 6 * Hour + Minute, false},
    };
    // Both locales must give the same answers, although they write dates and decimals differently.
    for (const char* name : {"en_US", "de_DE"}) {
        User_Locale locale{QLocale(name)};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            // Range 1 March 06:00 to 5 March 12:00; target 3 March 06:00.
            Set(c.on, c.with_time, c.exact, D1 + 2 + 6 * Hour, D1 + 6 * Hour, D2 + 12 * Hour);
            EXPECT_EQ(Date_Passes_Time_Filter(c.date), c.passes);
        }
    }
}

TEST_F(TimeFilter, RangeAndCaption)
{
    // Start at -1 so that the zeros below must have been written by the call.
    double first = -1, last = -1;
    Set(false, false, false, D1, D1, D2);
    Time_Filter_Range(first, last);
    // Filter off gives 0 for both ends, not the stored 1 and 5 March.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(Time_Filter_Caption(), "All Dates");
    EXPECT_FALSE(Time_Filter_Active());

    Set(true, true, false, D1, D1 + 6 * Hour, D2 + 12 * Hour);
    EXPECT_TRUE(Time_Filter_Active());
    Time_Filter_Range(first, last);
    EXPECT_DOUBLE_EQ(first, D1 + 6 * Hour);
    EXPECT_DOUBLE_EQ(last, D2 + 12 * Hour);
    {
        User_Locale en{QLocale("en_US")};
        EXPECT_EQ(Time_Filter_Caption(), "3/1/2024 to 3/5/2024") << "never the time of day";
    }
    {
        User_Locale de{QLocale("de_DE")};
        EXPECT_EQ(Time_Filter_Caption(), "01.03.2024 to 05.03.2024");
    }
    // In exact mode both ends are the target with its hour; the stored minimum and maximum, here 1
    // March, are ignored.
    Set(true, false, true, D2 + Hour, D1, D1);
    Time_Filter_Range(first, last);
    EXPECT_DOUBLE_EQ(first, D2 + Hour);
    EXPECT_DOUBLE_EQ(last, D2 + Hour);
    User_Locale en{QLocale("en_US")};
    EXPECT_EQ(Time_Filter_Caption(), "3/5/2024");
}

TEST_F(TimeFilter, MissingDatesBecomeTodayOnFirstUse)
{
    // The clock stands at 15:00 on 5 March. Set_Clock returns the former clock, which is put back
    // at the end; the checks are EXPECT so that a failure does not skip that.
    auto saved = Set_Clock([] { return D2 + 15 * Hour; });
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    // 20:00 is later than the clock but on the same day, so it passes: the range is today as a
    // whole day.
    EXPECT_TRUE(Date_Passes_Time_Filter(D2 + 20 * Hour));
    EXPECT_FALSE(Date_Passes_Time_Filter(D2 - 1));
    // The default of -1 would show a key that was not written.
    EXPECT_EQ(Read_Opt_Float("TIME", "MIN_DATE", -1), D2) << "written as today at midnight";
    EXPECT_EQ(Read_Opt_Float("TIME", "MAX_DATE", -1), D2);
    EXPECT_EQ(proj->Ini()->ReadString("TIME", "TARGET_DATE", "unread"), "unread") << "a key it does not read stays unwritten";
    Set_Clock(saved);
}
