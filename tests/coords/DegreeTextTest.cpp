/*
 * Checks how a decimal degree value is split into degrees, minutes and seconds, written as text,
 * joined again and read back. The text tests run under an English and a German locale, where the
 * decimal mark is what sets the expected texts apart. The splitting and joining tests work on
 * plain numbers and fix where the sign and the rounding carry go. A value split by As_DMS and
 * handed to Set_DMS must come back within 1e-12.
 */
#include "coords/DegreeText.h"
#include "core/Conversions.h"
#include "tests/core/UserLocale.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <string>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

struct Text_Case {
    double value;
    bool seconds_form;
    // Two letters: the first is written for zero and positive values, the second for negative
    // ones, so 0 with "EW" ends in E.
    const char* direction;
    const char* ann;
    const char* english;
    const char* german;
};

} // namespace

TEST(DegreeText, SingleTextFormsInEnglishAndGerman)
{
    const Text_Case cases[] = {
        {-105.5, true, "EW", "d'\"", "105d30'0.0\"W", "105d30'0,0\"W"},
        // the seconds round to 60 and carry into the minutes and the degrees
        {40.99999999, true, "NS", "d'\"", "41d0'0.0\"N", "41d0'0,0\"N"},
        {40.2575, true, "NS", "\u00B0'\"", "40\u00B015'27.0\"N", "40\u00B015'27,0\"N"},
        {-0.01, true, "NS", "d'\"", "0d0'36.0\"S", "0d0'36,0\"S"},
        {0.5, false, "NS", "d'", "0d30.0'N", "0d30,0'N"},
        {-0.5, false, "NS", "d'", "0d30.0'S", "0d30,0'S"},
        {-105.123456, false, "EW", "d'", "105d7.407'W", "105d7,407'W"},
        {0.9999999, false, "NS", "d'", "1d0.0'N", "1d0,0'N"},
        {0, false, "EW", "d'", "0d0.0'E", "0d0,0'E"},
    };
    for (const QLocale* locale : {&English, &German}) {
        User_Locale use(*locale);
        for (const Text_Case& c : cases) {
            const TGeoCoord g(c.value);
            const std::string text = c.seconds_form ? g.As_DMS_String(c.direction, c.ann)
                                                    : g.As_DDM_String(c.direction, c.ann);
            EXPECT_EQ(text, locale == &English ? c.english : c.german) << c.value;
        }
    }
}

// The sign stays on the degrees and the minutes come out positive: -105.5 gives -105 and 30. A
// carry clears the lower part exactly, so 0 is compared without a tolerance.
TEST(DegreeText, SplittingCarriesAwayFromZero)
{
    int d = 0, m = 0;
    double minutes = 0, s = 0;
    TGeoCoord(0.9999999).As_DDM(d, minutes);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(minutes, 0);
    TGeoCoord(-0.9999999).As_DDM(d, minutes);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(minutes, 0);
    TGeoCoord(-105.5).As_DDM(d, minutes);
    EXPECT_EQ(d, -105);
    EXPECT_DOUBLE_EQ(minutes, 30);

    TGeoCoord(-40.99999999).As_DMS(d, m, s);
    EXPECT_EQ(d, -41);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 0);
    TGeoCoord(10.5 + 59.0 / 60 + 59.999 / 3600 - 0.5).As_DMS(d, m, s);  // 10°59'59.999"
    EXPECT_EQ(d, 11);
    EXPECT_EQ(m, 0);
    // The carry goes up one step only: 15'59.999" becomes 16'0" and the degrees stay 40.
    TGeoCoord(40 + 15.0 / 60 + 59.999 / 3600).As_DMS(d, m, s);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(m, 16);
    EXPECT_EQ(s, 0);
    TGeoCoord(-105.2575).As_DMS(d, m, s);
    EXPECT_EQ(d, -105);
    EXPECT_EQ(m, 15);
    EXPECT_NEAR(s, 27, 1e-9);
}

TEST(DegreeText, JoiningTakesTheSignFromTheDegrees)
{
    TGeoCoord g;
    EXPECT_DOUBLE_EQ(g.Set_DDM(0, 30), 0.5);
    // The minutes lead away from zero: -(10 + 30/60) = -10.5, not -9.5.
    EXPECT_DOUBLE_EQ(g.Set_DDM(-10, 30), -10.5);
    EXPECT_DOUBLE_EQ(g.Value, -10.5);
    EXPECT_DOUBLE_EQ(g.Set_DMS(-105, 30, 36), -105.51);
    EXPECT_DOUBLE_EQ(g.Set_DMS(40, 15, 27), 40.2575);
    // split and join again
    int d = 0, m = 0;
    double s = 0;
    TGeoCoord(-105.51).As_DMS(d, m, s);
    EXPECT_NEAR(TGeoCoord().Set_DMS(d, m, s), -105.51, 1e-12);
}

TEST(DegreeText, AsStringAndReading)
{
    for (const QLocale* locale : {&English, &German}) {
        User_Locale use(*locale);
        const TGeoCoord g(-105.123456789);
        // Without a format the point is used under both locales, rounded to six decimals.
        EXPECT_EQ(g.AsString(), "-105.123457");
        EXPECT_EQ(g.AsString(User_Format), locale == &English ? "-105.123457" : "-105,123457");
        EXPECT_EQ(TGeoCoord(40).AsString(), "40.0");

        // texts read with the fixed format whatever the locale, or with the one given
        const TGeoCoord2D fixed = TGeoCoord2D::Create("-105.5", "40\u00B030'36\"N");
        EXPECT_DOUBLE_EQ(fixed.Longitude.Value, -105.5);
        // 40 + 30/60 + 36/3600 = 40.51.
        EXPECT_DOUBLE_EQ(fixed.Latitude.Value, 40.51);
        const TGeoCoord2D local = TGeoCoord2D::Create(locale == &English ? "105.25W" : "105,25W", "-40d30m", User_Format);
        // The longitude is the first text and becomes X. A trailing W negates it, as a leading
        // minus does for the latitude.
        EXPECT_DOUBLE_EQ(local.GetAsPoint().X, -105.25);
        EXPECT_DOUBLE_EQ(local.GetAsPoint().Y, -40.5);
        EXPECT_DOUBLE_EQ(TGeoCoord::Create(locale == &English ? "12.5" : "12,5", User_Format).Value, 12.5);
    }
    TGeoCoord2D p(1, 2);
    p.SetAsPoint({-3, 4});
    EXPECT_EQ(p.Longitude.Value, -3);
    EXPECT_EQ(p.Latitude.Value, 4);
}
