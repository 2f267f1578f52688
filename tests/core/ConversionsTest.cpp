/*
 * Checks the conversions between text and numbers, dates, angles, booleans and colours. Text shown
 * to the user follows the global User_Format, which the fixtures replace for one test and then put
 * back, while stored forms must read and write the same way under every locale. Most tests walk a
 * table of inputs and expected results. The functions report bad input in different ways, by an
 * exception, a code of -1, a false return, a caller's default or Invalid_Number, and the tests pin
 * down which one applies and what is left in the output variable.
 */
#include "core/Conversions.h"
#include "platform/Exceptions.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs a test under a chosen user locale and restores the previous format afterwards.
class UserLocale : public ::testing::Test {
protected:
    // Changes global state, so it may only run after SetUp has saved the old format.
    void Use(QLocale::Language language, QLocale::Country country)
    {
        Set_User_Format(Format_Settings_From_Locale(QLocale(language, country)));
    }
    // Keeps a copy by value, which later changes to the global cannot touch. The derived fixtures
    // inherit TearDown and so need no clean-up of their own.
    void SetUp() override { saved_ = User_Format; }
    void TearDown() override { Set_User_Format(saved_); }

private:
    TFormatSettings saved_;
};

class English : public UserLocale {
protected:
    void SetUp() override
    {
        // Must come before Use; in the reverse order TearDown would "restore" the US format and
        // leak it into later tests.
        UserLocale::SetUp();
        Use(QLocale::English, QLocale::UnitedStates);
    }
};

// German swaps the roles of dot and comma compared with Fixed_Format. A function that wrongly
// ignores or follows the locale therefore gives visibly different text, which the US format could
// not reveal.
class German : public UserLocale {
protected:
    void SetUp() override
    {
        UserLocale::SetUp();
        Use(QLocale::German, QLocale::Germany);
    }
};

} // namespace

TEST(FormatFromLocale, SeparatorsAndDatePatterns)
{
    // The settings are built as local values without touching User_Format, so this test needs no
    // fixture.
    const TFormatSettings en = Format_Settings_From_Locale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(en.DecimalSeparator, ".");
    EXPECT_EQ(en.ThousandSeparator, ",");
    EXPECT_EQ(en.ShortDateFormat, "M/d/yyyy");
    EXPECT_EQ(en.DateSeparator, "/");
    const TFormatSettings de = Format_Settings_From_Locale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.DecimalSeparator, ",");
    EXPECT_EQ(de.ThousandSeparator, ".");
    EXPECT_EQ(de.ShortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(de.DateSeparator, ".");
    EXPECT_EQ(Fixed_Format.DecimalSeparator, ".");
    EXPECT_EQ(Fixed_Format.ThousandSeparator, ",");
}

TEST_F(English, FloatToTextRoundsGroupsAndTrims)
{
    // The second argument selects the form. Small values give the maximum number of decimals:
    // trailing zeros are cut but one decimal stays, so 2 with 3 decimals is "2.0", while 0 leaves
    // out the decimal part altogether. The values 19 and 25 give exponent form with six decimals
    // and a three-digit exponent.
    struct Case {
        double v;
        int n;
        const char* text;
    } cases[] = {
        {2.5, 3, "2.5"},
        {2, 3, "2.0"},
        {1234.4, 0, "1,234"},
        {1234.5, 0, "1,235"},       // half away from zero
        {-1234.5, 0, "-1,235"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.01"},         // decided on 15 digits, not on the binary tail
        {1234567.891, 2, "1,234,567.89"},
        {-0.0001, 2, "0.0"},        // no negative zero
        {1234.5, 19, "1.234500E+003"},
        {-0.00012345, 25, "-1.234500E-004"},
        {0, 19, "0.000000E+000"},
        {1e21, 2, "1,000,000,000,000,000,000,000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Float_To_Text(c.v, c.n), c.text) << c.v << " " << c.n;
    EXPECT_EQ(Float_To_Text(std::nan(""), 2), "NAN");
}

TEST_F(German, FloatToTextUsesTheUserSeparators)
{
    EXPECT_EQ(Float_To_Text(1234567.25, 3), "1.234.567,25");
    EXPECT_EQ(Float_To_Text(2, 3), "2,0");
    EXPECT_EQ(Float_To_Text(1234.5, 19), "1,234500E+003");
    EXPECT_EQ(Int64_To_Grouped_Text(-1234567), "-1.234.567");
    // 1536 / 1024 = 1.5, written with two decimals and the locale's comma.
    EXPECT_EQ(Byte_Size_Text(1536), "1,50 KB");
    // Stored forms never follow the locale.
    EXPECT_EQ(Float_To_Invariant_Text(-3.25), "-3.25");
    EXPECT_EQ(Float_To_Fixed_Invariant(2.5, 3), "2.5");
    // Reads text in the user's format and returns the invariant form: the grouping dot goes and
    // the decimal comma becomes a dot.
    EXPECT_EQ(Normalize_Number_Text("1.234,5"), "1234.5");
}

TEST(InvariantText, PlainDigitsWithoutExponentOrGrouping)
{
    // 0.1 + 0.2 is slightly more than 0.3 in binary, and the excess must not show. Very small and
    // very large values are written out in full instead of switching to an exponent.
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {-3.25, "-3.25"},
        {1234567.125, "1234567.125"},
        {0.000001234, "0.000001234"},
        {1e-10, "0.0000000001"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {0, "0"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Float_To_Invariant_Text(c.v), c.text) << c.v;
}

TEST(FixedInvariant, KeepsOneDecimal)
{
    // The second argument is an upper limit: 2 with four decimals is cut back to "2.0". 2.125 with
    // two decimals rounds its half away from zero to 2.13.
    EXPECT_EQ(Float_To_Fixed_Invariant(2, 4), "2.0");
    EXPECT_EQ(Float_To_Fixed_Invariant(2.125, 2), "2.13");
    EXPECT_EQ(Float_To_Fixed_Invariant(-0.5, 6), "-0.5");
    // Unlike the functions above, this one keeps trailing zeros, and it does not group although
    // Fixed_Format has a thousands separator.
    EXPECT_EQ(Float_To_Fixed_Text(1234.5, 2, Fixed_Format), "1234.50");
}

TEST(GeneralText, FifteenDigitsAndExponentOnlyAtTheExtremes)
{
    // 123456789012345 has 15 digits and stays plain, while 1e15 would need 16 and gets an
    // exponent. On the small side 0.0001 is still plain and 1.5e-7 is not. One third shows the
    // limit of 15 significant digits.
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0.3"},   {1.5e20, "1.5E20"}, {1e15, "1E15"},   {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},   {1.5e-7, "1.5E-7"}, {-2.5, "-2.5"},   {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Float_To_General_Text(c.v, Fixed_Format), c.text) << c.v;
}

TEST_F(English, MasksFollowTheColumnFormats)
{
    // In a mask 0 forces a digit and # shows one only if needed, so 0.5 under "#.##" has no
    // leading zero. Up to three sections serve positive, negative and zero values. The negative
    // section gets the magnitude, so -2.25 becomes "(2.3)" without a minus, whereas a single
    // section keeps the sign. The zero section is chosen after rounding: 0.01 is 0.0 with one
    // decimal and prints "zero". An empty mask falls back to general text.
    struct Case {
        const char* mask;
        double v;
        const char* text;
    } cases[] = {
        {"#,##0.0", 1234.56, "1,234.6"},
        {"#,##0.0", 0.04, "0.0"},
        {"#,##0.0######", 1234.5, "1,234.5"},
        {"#,##0.0######", 0.123456789, "0.1234568"},
        {"##0.00#########", 3, "3.00"},
        {"0000", 12, "0012"},
        {"#.##", 0.5, ".5"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.0E-0", 0.00012, "1.2E-4"},
        {"0.0;(0.0);zero", -2.25, "(2.3)"},
        {"0.0;(0.0);\"zero\"", 0.01, "zero"},
        {"0.0 m", -2, "-2.0 m"},
        {"", 1.5, "1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format_Float_Mask(c.mask, c.v, User_Format), c.text) << c.mask << " " << c.v;
}

TEST_F(German, MasksUseTheLocaleSeparators)
{
    // Comma and dot in the mask are fixed symbols; only the output takes the locale's characters.
    EXPECT_EQ(Format_Float_Mask("#,##0.0", 1234.56, User_Format), "1.234,6");
}

TEST_F(English, GroupedIntegersAndByteSizes)
{
    EXPECT_EQ(Int64_To_Grouped_Text(1000), "1,000");
    EXPECT_EQ(Int64_To_Grouped_Text(-1234567), "-1,234,567");
    EXPECT_EQ(Int64_To_Grouped_Text(999), "999");
    EXPECT_EQ(Int64_To_Grouped_Text(0), "0");
    // The magnitude of INT64_MIN does not fit into a signed 64-bit integer, so an implementation
    // cannot simply negate the value before grouping.
    EXPECT_EQ(Int64_To_Grouped_Text(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Byte_Size_Text(1536), "1.50 KB");
    // Exactly 1024 still counts as bytes; the next unit starts above it.
    EXPECT_EQ(Byte_Size_Text(1024), "1,024.00 Bytes");
    EXPECT_EQ(Byte_Size_Text(2), "2.00 Bytes");
    EXPECT_EQ(Byte_Size_Text(0), "0 Bytes");
    EXPECT_EQ(Byte_Size_Text(1), "0 Bytes");
    EXPECT_EQ(Byte_Size_Text(3ull << 40), "3.00 TB");
}

TEST(KMLColour, AlphaRoundsHalvesToEvenThenBlueGreenRed)
{
    // Opacity is a percentage and becomes the leading alpha byte: 50 gives 127.5, rounded to 128,
    // which is 80 in hexadecimal. The colour value already holds blue in its high byte and red in
    // its low byte, so its six digits follow unchanged.
    EXPECT_EQ(Color_To_KML_Text(0x0000FF, 100), "FF0000FF");
    EXPECT_EQ(Color_To_KML_Text(0x123456, 50), "80123456");
    EXPECT_EQ(Color_To_KML_Text(0xFF0000, 0), "00FF0000");
    // 30 x 2.55 = 76.5 goes to the even 76; opacities outside 0..100 are clamped, never
    // giving a three-digit alpha.
    const struct { int opacity; const char* text; } cases[] = {
        {30, "4C000000"}, {10, "1A000000"}, {70, "B2000000"}, {1000, "FF000000"}, {101, "FF000000"}, {-5, "00000000"}};
    // 10 gives 25.5 and rounds up to 26 (1A), 70 gives 178.5 and rounds down to 178 (B2), so
    // rounding halves in one fixed direction would fail one of them.
    for (const auto& c : cases) EXPECT_EQ(Color_To_KML_Text(0, c.opacity), c.text) << c.opacity;
    EXPECT_EQ(Fraction_Text(3, 4), "3/4");
}

TEST_F(English, IntegerReaders)
{
    // Starting at 99 proves that both outputs are written. Blanks and the grouping comma are
    // removed before reading; a failure sets the code to -1, and empty text also sets the value to
    // 0.
    int v = 99, code = 99;
    Parse_Int_Code(" 1,234 ", v, code);
    EXPECT_EQ(v, 1234);
    EXPECT_EQ(code, 0);
    Parse_Int_Code("", v, code);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(code, -1);
    Parse_Int_Code("12.5", v, code);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(Text_To_Int_Def("$FF", 0), 255);
    EXPECT_EQ(Text_To_Int_Def("0x10", 0), 16);
    // The sign stands before the hexadecimal prefix.
    EXPECT_EQ(Text_To_Int_Def("-$10", 0), -16);
    // One more than the largest 32-bit integer, so the default comes back instead of a wrapped
    // value. Its negative counterpart below still fits.
    EXPECT_EQ(Text_To_Int_Def("2147483648", 7), 7);
    EXPECT_EQ(Text_To_Int_Def("-2147483648", 7), INT32_MIN);
    // Hexadecimal text may fill all 32 bits and is taken as a bit pattern, so all ones means -1.
    EXPECT_EQ(Val_Text_To_Int("$FFFFFFFF"), -1);
    try {
        Val_Text_To_Int("12a");
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    int w = 5;
    // On failure the target keeps its old value, unlike Parse_Int_Code, which overwrites it.
    EXPECT_FALSE(Try_Val_Text_To_Int("", w));
    EXPECT_EQ(w, 5);
}

TEST_F(English, FloatReaders)
{
    double v = 0;
    int code = 0;
    // A trailing compass letter sets the sign in either case: W and S negate, N leaves the value
    // positive.
    Parse_Float_Code("12.5w", v, code);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(v, -12.5);
    Parse_Float_Code("1,234.5N", v, code);
    EXPECT_DOUBLE_EQ(v, 1234.5);
    Parse_Float_Code("", v, code);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(v, 0);

    EXPECT_TRUE(Try_Text_To_Float("1,234.5", v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    // A second decimal point fails the whole text, and the target receives Invalid_Number instead
    // of keeping 1234.5.
    EXPECT_FALSE(Try_Text_To_Float("1.2.3", v));
    EXPECT_EQ(v, Invalid_Number);
    EXPECT_DOUBLE_EQ(Text_To_Float_Def("-1.5e3", 0), -1500);
    EXPECT_EQ(Text_To_Float_Def("abc", 7), 7);
    // Beyond the range of a double, so the default is returned rather than infinity.
    EXPECT_EQ(Text_To_Float_Def("1e400", 7), 7);

    EXPECT_DOUBLE_EQ(Val_Text_To_Float("2.5E-3"), 0.0025);
    try {
        // The Val readers take neither grouping nor a decimal comma, whatever the user's locale.
        Val_Text_To_Float("2,5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'2,5' is not a valid floating point value");
    }
    try {
        Number_Text_To_Float("x1");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "x1 is not a valid number");
    }
    EXPECT_FALSE(Try_Val_Text_To_Float("1e", v));
}

TEST_F(German, FloatReadersUseTheLocale)
{
    double v = 0;
    EXPECT_TRUE(Try_Text_To_Float("1.234,5", v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    EXPECT_DOUBLE_EQ(Text_To_Float_Def("12,5", 0), 12.5);
    // The invariant readers ignore the locale.
    EXPECT_DOUBLE_EQ(Val_Text_To_Float("12.5"), 12.5);
    // Uses the format passed in, so the comma groups here although the user's locale is German.
    EXPECT_DOUBLE_EQ(Text_To_Float_Def_Fmt("1,234.5", Fixed_Format, 0), 1234.5);
    int code = 0;
    Parse_Float_Code("7,25S", v, code);
    EXPECT_DOUBLE_EQ(v, -7.25);
}

TEST_F(English, NumberCells)
{
    // A cell may hold a number with a compass letter, a whole number with a fraction, or a
    // bearing. "S10W" is 180 + 10 = 190 and "E10N" is 90 - 10 = 80. The sign covers the fraction
    // too: "-5 1/2" is -5.5. An unusable fraction is ignored and the whole part kept, as in "5
    // 1/0", but a fraction alone is refused. Refused cells still write the output: 0 for empty
    // text, Invalid_Number for unreadable text, and the number itself for -1e27.
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.5W", true, -12.5}, {"N45E", true, 45},     {"S10W", true, 190},    {"5 1/2", true, 5.5},
        {"3 3/4", true, 3.75},  {"-5 1/2", true, -5.5}, {"10 11/16", true, 10.6875},
        {"1,234.5", true, 1234.5}, {"-1e27", false, -1e27}, {"", false, 0},     {"1/2", false, Invalid_Number},
        {"5 a/b", true, 5},     {"5 1/0", true, 5},     {"2 1/2S", true, -2.5}, {"E10N", true, 80},
        {"NXE", false, Invalid_Number},
    };
    for (const auto& c : cases) {
        // No case expects 12345, so an output left unwritten would be noticed.
        double v = 12345;
        EXPECT_EQ(Parse_Number_Cell(c.text, v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST_F(German, NumberCellsReadTheLocaleDecimalComma)
{
    double v = 0;
    EXPECT_TRUE(Parse_Number_Cell("12,5W", v));
    EXPECT_DOUBLE_EQ(v, -12.5);
    EXPECT_TRUE(Parse_Number_Cell("-5 1/2", v));
    EXPECT_DOUBLE_EQ(v, -5.5);
    // 360 - 45.5 = 314.5, with the comma read as the decimal sign inside the bearing as well.
    EXPECT_TRUE(Parse_Number_Cell("N45,5W", v));
    EXPECT_DOUBLE_EQ(v, 314.5);
}

TEST(Bearings, EveryQuadrantPair)
{
    // The first letter gives the starting direction, the number the angle turned from it towards
    // the last letter. "S30E" is 180 - 30 = 150 and "W30S" is 270 - 30 = 240. Two equal letters
    // define no turn and give Invalid_Number.
    struct Case {
        const char* text;
        double azimuth;
    } cases[] = {
        {"N30E", 30},  {"N30W", 330}, {"S30E", 150}, {"S30W", 210},
        {"E30N", 60},  {"E30S", 120}, {"W30N", 300}, {"W30S", 240},
        {"N30N", Invalid_Number},     {"NxE", Invalid_Number},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Quadrant_Bearing_To_Azimuth(c.text, Fixed_Format), c.azimuth) << c.text;
}

TEST(OtherCells, TextIntAndBool)
{
    std::string s;
    EXPECT_TRUE(Parse_Text_Cell("  a b ", s));
    EXPECT_EQ(s, "a b");
    EXPECT_FALSE(Parse_Text_Cell("   ", s));
    int i = 9;
    // The return value tells whether the cell holds text, not whether it is a number: "x" gives
    // true with 0, an empty cell gives false.
    EXPECT_TRUE(Parse_Int_Cell(" x ", i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(Parse_Int_Cell("", i));
    bool b = true;
    EXPECT_TRUE(Parse_Bool_Cell(" yes", b));
    EXPECT_TRUE(b);
    // This reader knows fewer words than Text_To_Bool: "On" sets the value to false here, while
    // the return value stays true because the cell is not empty.
    EXPECT_TRUE(Parse_Bool_Cell("On", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(Parse_Bool_Cell("", b));
}

TEST(Booleans, TextReaders)
{
    for (const char* t : {"On", "OK", "-1", "yes", "true", " 1 ", "T"})
        EXPECT_TRUE(Text_To_Bool(t)) << t;
    // Unknown text such as "x" counts as false and raises nothing.
    for (const char* t : {"0", "No", "False", "", "-", "Off", " off ", "-OFF", "x"})
        EXPECT_FALSE(Text_To_Bool(t)) << t;
    EXPECT_TRUE(Is_Yes_Text("Y"));
    EXPECT_TRUE(XML_Text_To_Bool("TRUE"));
    EXPECT_TRUE(XML_Text_To_Bool("Yes"));
    // The XML reader does not take "on" for true, although Text_To_Bool does.
    EXPECT_FALSE(XML_Text_To_Bool("on"));
    EXPECT_FALSE(XML_Text_To_Bool(""));
    EXPECT_EQ(Bool_To_Text(true), "True");
    EXPECT_EQ(Bool_To_Lower_Text(false), "false");
}

TEST(LandSurvey, RangesAndTownships)
{
    // A function pointer in each row lets one table serve both readers. W and S make the number
    // negative, E and N leave it positive; case and blanks do not matter, and a plain signed
    // number is accepted without letters.
    struct Case {
        double (*f)(const std::string&);
        const char* text;
        double value;
    } cases[] = {
        {Range_Text_To_Number, "R12W", -12},  {Range_Text_To_Number, "R4E", 4},
        {Range_Text_To_Number, "r 7 w", -7},  {Range_Text_To_Number, "-3", -3},
        {Range_Text_To_Number, "RxW", Invalid_Number},
        {Township_Text_To_Number, "T3S", -3}, {Township_Text_To_Number, "T10N", 10},
        {Township_Text_To_Number, "TS", Invalid_Number},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.f(c.text), c.value) << c.text;
}

TEST(DegreesMinutesSeconds, MarkersSignsAndLimits)
{
    // 30 + 15/60 + 36/3600 = 30.26. A final S or W negates, so a minus sign together with S
    // cancels out to 30.5. In "30d15m36S" the S is the hemisphere, and 36 still counts as seconds.
    // Blanks are removed first, which makes "1 2" into 12, and whatever follows the seconds is
    // ignored, as the last row shows.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"30°15'36\"", 30.26},
        {"30d15m36S", -30.26},
        {"15'", 15},
        {"-30°30'S", 30.5},
        {"30°30’W", -30.5},
        {"105.5", 105.5},
        {"1 2", 12},
        {"", 0},
        {"123456789012345678901", 0},  // 21 characters
        {"1d2m3\"4d", 1 + 2 / 60.0 + 3 / 3600.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DMS_Text_To_Degrees_Invariant(c.text), c.value, 1e-12) << c.text;
    // A malformed number before a marker throws, unlike empty or overlong text, which gives 0.
    EXPECT_THROW(DMS_Text_To_Degrees_Invariant("1.2.3d"), EConvertError);

    TFormatSettings de = Fixed_Format;
    de.DecimalSeparator = ",";
    EXPECT_NEAR(DMS_Text_To_Degrees("40°30,5'", de), 40 + 30.5 / 60, 1e-12);
}

TEST(Dates, DayNumbersFrom1899)
{
    // Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2; earlier dates are
    // negative.
    EXPECT_EQ(Encode_Date(1899, 12, 30), 0);
    EXPECT_EQ(Encode_Date(1900, 1, 1), 2);
    EXPECT_EQ(Encode_Date(2000, 1, 1), 36526);
    EXPECT_EQ(Encode_Date(1899, 12, 29), -1);
    // 2001 is no leap year, and the date is refused instead of rolling over to 1 March.
    EXPECT_THROW(Encode_Date(2001, 2, 29), EConvertError);
    int y, m, d, h, mi, s, ms;
    Decode_Date(36526.75, y, m, d);
    Decode_Time(36526.75, h, mi, s, ms);
    // Packs the three parts into one number, so a single comparison covers them all. The fraction
    // .75 is 18 of 24 hours.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
    EXPECT_EQ(h, 18);
    EXPECT_EQ(mi, 0);
    // Before the epoch the fraction is still the time of that day.
    Decode_Date(-1.25, y, m, d);
    // -1.25 is day -1 plus a quarter day, 6:00 on 29 December. Rounding the day down to -2 would
    // give the wrong date.
    Decode_Time(-1.25, h, mi, s, ms);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(h, 6);
}

TEST_F(English, DateTextInTheUserFormat)
{
    TDateTime v = 0;
    int code = 0;
    Try_Text_To_DateTime_Code("7/4/2021", v, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(v, Encode_Date(2021, 7, 4));
    Try_Text_To_DateTime_Code("7/4/2021 1:30 PM", v, code);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(v, Encode_Date(2021, 7, 4) + Encode_Time(13, 30, 0, 0));
    // Under the US format 13 is a month and is refused; day and month are not swapped to make it
    // fit. The value falls back to 0.
    Try_Text_To_DateTime_Code("13/4/2021", v, code);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(v, 0);
    Try_Text_To_DateTime_Code("", v, code);
    EXPECT_EQ(code, -1);
    // A time without a date is just the fraction of a day, on day 0.
    EXPECT_EQ(Text_To_DateTime_Def("12:00:30", -1), Encode_Time(12, 0, 30, 0));
    EXPECT_EQ(Text_To_DateTime_Def("nonsense", -1), -1);
    EXPECT_EQ(Date_To_Text(Encode_Date(2021, 7, 4), User_Format), "7/4/2021");
}

TEST_F(German, DateTextInTheUserFormat)
{
    EXPECT_EQ(Text_To_DateTime_Def("04.07.2021", -1), Encode_Date(2021, 7, 4));
    EXPECT_DOUBLE_EQ(Text_To_DateTime_Def("04.07.2021 13:30", -1), Encode_Date(2021, 7, 4) + Encode_Time(13, 30, 0, 0));
    // The user's format is binding here: slashes fail under the German pattern and the default
    // comes back.
    EXPECT_EQ(Text_To_DateTime_Def("7/4/2021", -1), -1);
    EXPECT_EQ(Date_To_Text(Encode_Date(2021, 7, 4), User_Format), "04.07.2021");
    // Stored dates are month/day/year whatever the locale.
    EXPECT_EQ(Text_To_DateTime_Or_Number("7/4/2021", -1), Encode_Date(2021, 7, 4));
    // Text that is no date is tried as a day number with a decimal point. 44381 is 4 July 2021, so
    // .5 means noon that day. The German comma in the next check is refused because stored text
    // ignores the locale.
    EXPECT_EQ(Text_To_DateTime_Or_Number("44381.5", -1), 44381.5);
    EXPECT_EQ(Text_To_DateTime_Or_Number("44381,5", -1), -1);
}

TEST(Dates, IsoAndSqlForms)
{
    EXPECT_EQ(ISO_Date_Text_To_Date(" 2021-07-04 "), Encode_Date(2021, 7, 4));
    // Empty text means day 0, while an impossible day or a letter among the digits throws.
    EXPECT_EQ(ISO_Date_Text_To_Date(""), 0);
    EXPECT_THROW(ISO_Date_Text_To_Date("2021-02-30"), EConvertError);
    EXPECT_THROW(ISO_Date_Text_To_Date("20x1-02-03"), EConvertError);
    const TDateTime t = Encode_Date(2021, 7, 4) + Encode_Time(13, 5, 9, 0);
    EXPECT_EQ(SQL_Date_Literal(t, true), "{dt 2021-07-04 13:05:09}");
    EXPECT_EQ(SQL_Date_Literal(t, false), "{d 2021-07-04}");
    // The zone is given in hours and only adds a suffix; the clock time is not shifted. Zero gives
    // Z, 5.5 gives +05:30, and for -3.5 the sign covers hours and minutes together.
    EXPECT_EQ(ISO_DateTime_Text(t, 0), "2021-07-04T13:05:09Z");
    EXPECT_EQ(ISO_DateTime_Text(t, 5.5), "2021-07-04T13:05:09+05:30");
    EXPECT_EQ(ISO_DateTime_Text(t, -3.5), "2021-07-04T13:05:09-03:30");
    try {
        ISO_DateTime_Text(t, 14.5);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Time Zone must be between -14 and 14.");
    }
    // A time that rounds to midnight belongs to the next day.
    EXPECT_EQ(SQL_Date_Literal(Encode_Date(2021, 7, 4) + 0.9999999999, true), "{dt 2021-07-05 00:00:00}");
}

TEST_F(German, InternationalizeLine)
{
    // Rewrites numbers and month/day/year dates found in the line and keeps the words, the blanks
    // and the tab between them.
    EXPECT_EQ(Internationalize_Line("x 1,234.5 7/4/2021\tabc -2.5E+3"), "x 1.234,5 04.07.2021\tabc -2,5E+3");
    // After the tag only the next matching separator is replaced; the second dot stays. A tag with
    // no separator after it leaves the line unchanged.
    EXPECT_EQ(Internationalize_Line("<DECIMAL_SEPARATOR> . and ."), "<DECIMAL_SEPARATOR> , and .");
    EXPECT_EQ(Internationalize_Line("<THOUSANDS_SEPARATOR> , and ,"), "<THOUSANDS_SEPARATOR> . and ,");
    EXPECT_EQ(Internationalize_Line("<DECIMAL_SEPARATOR> none"), "<DECIMAL_SEPARATOR> none");
}

TEST(Separators, ForceAndRestoreTheDefaultFormat)
{
    // Default_Format_Settings is global and no fixture guards it here, so the test saves it and
    // puts it back in its last line.
    const TFormatSettings saved = Default_Format_Settings;
    Default_Format_Settings.DecimalSeparator = ",";
    Default_Format_Settings.ThousandSeparator = ".";
    // Remembers the separators it replaces, which Restore_Separators then puts back.
    Force_Invariant_Separators();
    EXPECT_EQ(Default_Format_Settings.DecimalSeparator, ".");
    EXPECT_EQ(Default_Format_Settings.ThousandSeparator, ",");
    Restore_Separators();
    EXPECT_EQ(Default_Format_Settings.DecimalSeparator, ",");
    Default_Format_Settings = saved;
}

TEST(Separators, SourceNumberFormatOfTextImport)
{
    TFormatSettings f = Fixed_Format;
    // The arguments are choice indexes: decimal choice 1 is the comma, thousands choice 2 a blank
    // and choice 3 no separator at all.
    Apply_Source_Separators(1, 2, f);
    EXPECT_EQ(f.DecimalSeparator, ",");
    EXPECT_EQ(f.ThousandSeparator, " ");
    EXPECT_DOUBLE_EQ(Text_To_Float_Def_Fmt("1 234,5", f, 0), 1234.5);
    Apply_Source_Separators(0, 3, f);
    EXPECT_EQ(f.ThousandSeparator, "");

    // Decimal choice 2 and thousands choice 4 lie just past the last valid ones. Decimal 1 and
    // thousands 0 both mean the comma, so together they are refused.
    struct Case {
        int d, t;
        const char* msg;
    } bad[] = {
        {2, 0, "Select a decimal separator for the source number format."},
        {0, 4, "Select a thousands separator for the source number format."},
        {0, 1, "The decimal and thousands separators must be different."},
        {1, 0, "The decimal and thousands separators must be different."},
    };
    for (const auto& c : bad) {
        // A fresh copy in each pass, so the check after the catch sees only what this call did.
        TFormatSettings g = Fixed_Format;
        try {
            Apply_Source_Separators(c.d, c.t, g);
            FAIL() << c.d << c.t;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.msg);
        }
        EXPECT_EQ(g.DecimalSeparator, ".");  // unchanged on failure
    }
}
