/*
 * Checks how a TPLSS location is read from text, written as text and turned into signed footage
 * offsets. West and south count as negative in ranges and townships; in offsets, footage from the
 * east or north line does. Tests whose texts could depend on number marks run once under an
 * English and once under a German User_Locale, created inside the loop for one pass. Cases stand
 * in local tables, and the failing row's text or value is printed with a failure.
 */
#include "coords/PLSS_Footage.h"
#include "core/Conversions.h"
#include "tests/core/UserLocale.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <string>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

TPLSS With_Description(const std::string& d)
{
    TPLSS p;
    p.SetDefault();
    p.Description = d;
    return p;
}

} // namespace

TEST(PLSSFootage, DefaultsAndTexts)
{
    // Fields get other values first, so the test sees SetDefault overwrite them and not just a
    // fresh object.
    TPLSS p;
    p.Range = 9;
    p.Description = "x";
    p.SetDefault();
    EXPECT_EQ(p.Meridian, 6);
    EXPECT_EQ(p.Range, 0);
    EXPECT_EQ(p.Township, 0);
    EXPECT_EQ(p.Section, 0);
    EXPECT_EQ(p.Description, "");
    EXPECT_TRUE(p.decimal_fractions);

    // The texts come as meridian, range, township, section, description, with range before
    // township. "R5W" gives -5 because west is negative.
    p.Create({"23", "R5W", "t 12 n", "17", "NE SW"});
    EXPECT_EQ(p.Meridian, 23);
    EXPECT_EQ(p.Range, -5);
    EXPECT_EQ(p.Township, 12);
    EXPECT_EQ(p.Section, 17);
    EXPECT_EQ(p.Description, "NE SW");
    // Text that is no whole number gives 0 rather than an error: "T" has no digits and "1.5" is a
    // fraction.
    p.Create({"x", "", "T", "1.5", ""});
    EXPECT_EQ(p.Meridian, 0);
    EXPECT_EQ(p.Range, 0);
    EXPECT_EQ(p.Township, 0);
    EXPECT_EQ(p.Section, 0);
}

TEST(PLSSFootage, RangeAndTownshipTextsAreRead)
{
    // The leading letter may be missing, but a different one gives 0: "T5W" read as a range is 0.
    // Case and spaces do not matter, and an unknown trailing letter is ignored, so "12Q" is 12.
    const struct {
        const char* text;
        char letter;
        int expected;
    } cases[] = {
        {"R5W", 'R', -5},  {"T12N", 'T', 12}, {"12", 'T', 12},   {"X12", 'T', 0},  {"12.5", 'T', 0},
        {"t12s", 'T', -12}, {" R 3 E ", 'R', 3}, {"R", 'R', 0},    {"", 'R', 0},     {"12Q", 'T', 12},
        {"T5W", 'R', 0},   {"5S", 'T', -5},   {"RW", 'R', 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Read_PLSS_Number_Text(c.text, c.letter), c.expected) << c.text;
}

TEST(PLSSFootage, QuarterFractionTexts)
{
    // Only exact quarters show a fraction. 12.9 is cut to "12", not rounded to 13, the sign is
    // dropped, and NaN gives an empty text. Both locales expect the same decimals, so German must
    // not turn "12.25" into "12,25".
    TPLSS p;
    const struct {
        double value;
        const char* symbols;
        const char* decimals;
    } cases[] = {
        {12.25, "12\u00BC", "12.25"}, {12.75, "12\u00BE", "12.75"}, {12.5, "12\u00BD", "12.5"},
        {-12.5, "12\u00BD", "12.5"},  {12.9, "12", "12"},           {12.1, "12", "12"},
        {0, "0", "0"},                {NAN, "", ""},
    };
    for (const QLocale* locale : {&English, &German}) {
        User_Locale use(*locale);
        for (const auto& c : cases) {
            p.decimal_fractions = false;
            EXPECT_EQ(p.Quarter_Fraction_Text(c.value), c.symbols) << c.value;
            p.decimal_fractions = true;
            EXPECT_EQ(p.Quarter_Fraction_Text(c.value), c.decimals) << c.value;
        }
    }
    // The sign lost in the fraction text returns as a letter: -3.5 is "3½W". Zero falls on the
    // negative side, hence "0W" and "0S".
    p.decimal_fractions = false;
    p.Range = -3.5f;
    p.Township = 0;
    EXPECT_EQ(p.Range_Text(), "3\u00BDW");
    EXPECT_EQ(p.Township_Text(), "0S");
    p.Range = 0;
    p.Township = 12.25f;
    EXPECT_EQ(p.Range_Text(), "0W");
    EXPECT_EQ(p.Township_Text(), "12\u00BCN");
    p.Range = 7;
    p.Township = -2;
    EXPECT_EQ(p.Range_Text(), "7E");
    EXPECT_EQ(p.Township_Text(), "2S");
}

TEST(PLSSFootage, BuildLegalDescription)
{
    TPLSS p;
    // With the first flag false the given text is kept and the footages are ignored. The result is
    // also stored in Description.
    EXPECT_EQ(p.BuildLegalDesc("NE SW", false, 660, true, 1980, true), "NE SW");
    EXPECT_EQ(p.Description, "NE SW");
    for (const QLocale* locale : {&English, &German}) {
        User_Locale use(*locale);
        // Footages are rounded to whole feet: 660.4 gives 660, 1320.6 gives 1321, and the half in
        // 2640.5 goes to the even 2640.
        EXPECT_EQ(p.BuildLegalDesc("", true, 660.4, true, 1980, true), "660FWL,1980FSL");
        EXPECT_EQ(p.BuildLegalDesc("", true, 2640.5, false, 1320.6, false), "2640FEL,1321FNL");
        EXPECT_EQ(p.Description, "2640FEL,1321FNL");
        // Five digits are written without a grouping mark in both locales, since a comma already
        // separates the two calls.
        EXPECT_EQ(p.BuildLegalDesc("", true, 12345, true, 3, true), "12345FWL,3FSL");
    }
}

TEST(PLSSFootage, FootageCallsAreRecognisedInEnglishAndGerman)
{
    // A comma inside a number groups digits in English, so "1,320FWL" is 1320 there, while German
    // accepts only "1.320FWL". Both calls are required, in capitals and without a blank between
    // number and letters.
    const struct {
        const char* description;
        bool english_ok;
        double ex, ey;
        bool german_ok;
        double gx, gy;
    } cases[] = {
        {"660FWL1980FSL", true, 660, 1980, true, 660, 1980},
        {"1980FNL660FEL", true, -660, -1980, true, -660, -1980},
        // the form BuildLegalDesc writes
        {"660FWL,1980FSL", true, 660, 1980, true, 660, 1980},
        // the form the land base writes
        {"1320FWL, 990FNL", true, 1320, -990, true, 1320, -990},
        {"1,320FWL990FSL", true, 1320, 990, false, 0, 0},
        {"1.320FWL,990FSL", false, 0, 0, true, 1320, 990},
        {"660 FWL 1980 FSL", false, 0, 0, false, 0, 0},
        {"NE SW 660FWL 1980FSL", false, 0, 0, false, 0, 0},
        {"660FWL", false, 0, 0, false, 0, 0},
        {"660fwl1980fsl", false, 0, 0, false, 0, 0},
        {"FWL1980FSL", false, 0, 0, false, 0, 0},
    };
    for (const QLocale* locale : {&English, &German}) {
        User_Locale use(*locale);
        const bool en = locale == &English;
        for (const auto& c : cases) {
            const TPLSS p = With_Description(c.description);
            // Marker values show what a refused text leaves behind: X stays -1 and desc receives
            // the description. On success desc is emptied.
            xy_type offset{-1, -1};
            std::string desc = "unchanged";
            const bool ok = p.Is_Offset_Based(offset, desc);
            ASSERT_EQ(ok, en ? c.english_ok : c.german_ok) << c.description << (en ? " en" : " de");
            if (ok) {
                EXPECT_EQ(desc, "");
                EXPECT_DOUBLE_EQ(offset.X, en ? c.ex : c.gx) << c.description;
                EXPECT_DOUBLE_EQ(offset.Y, en ? c.ey : c.gy) << c.description;
            } else {
                EXPECT_EQ(desc, c.description);
                EXPECT_EQ(offset.X, -1);
            }
        }
    }
}

TEST(PLSSFootage, WrittenFootageReadsBack)
{
    for (const QLocale* locale : {&English, &German}) {
        User_Locale use(*locale);
        TPLSS p;
        // 2310 feet from the east line must read back as X = -2310, and 330 from the south line as
        // Y = 330.
        p.BuildLegalDesc("", true, 2310, false, 330, true);
        xy_type offset{};
        std::string desc;
        ASSERT_TRUE(p.Is_Offset_Based(offset, desc));
        EXPECT_EQ(offset.X, -2310);
        EXPECT_EQ(offset.Y, 330);
    }
}
