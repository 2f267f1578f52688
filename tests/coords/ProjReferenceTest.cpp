/*
 * Checks the descriptive texts for PROJ's ellipsoids and datums. Both are looked up by their long
 * names; an unknown ellipsoid raises an exception, while an unknown datum returns false. Number
 * texts follow the current locale, so a User_Locale is set before formatted figures are compared.
 */
#include "coords/ProjReference.h"
#include "core/Conversions.h"
#include "platform/Exceptions.h"
#include "tests/core/UserLocale.h"

#include <gtest/gtest.h>

TEST(ProjReference, EllipsoidFigures)
{
    const User_Locale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The name is given in lower case on purpose, as the lookup ignores case.
    const TEllipsoid_Description wgs = Describe_Ellipsoid("wgs 84");
    EXPECT_EQ(wgs.Ident, "[WGS84] WGS 84");
    EXPECT_EQ(wgs.Equatorial_Radius, "Equatorial Radius: 6,378,137.00 (meters)");
    EXPECT_EQ(wgs.Polar_Radius, "Polar Radius: 6,356,752.31 (meters)");
    EXPECT_EQ(wgs.Inverse_Flattening, "Inverse Flattening: 298.257223563");
    EXPECT_TRUE(wgs.Polar_Computed);
    EXPECT_FALSE(wgs.Flattening_Computed);

    // Given by a and b: the inverse flattening is the computed figure.
    const TEllipsoid_Description clarke = Describe_Ellipsoid("Clarke 1866");
    EXPECT_EQ(clarke.Polar_Radius, "Polar Radius: 6,356,583.80 (meters)");
    // Follows from a / (a - b): 6378206.4 / (6378206.4 - 6356583.8) = 6378206.4 / 21622.6, about
    // 294.9787.
    EXPECT_EQ(clarke.Inverse_Flattening, "Inverse Flattening: 294.978698213898");
    EXPECT_TRUE(clarke.Flattening_Computed);
    EXPECT_FALSE(clarke.Polar_Computed);
    // For a sphere a - b is zero and the quotient does not exist, so a wording takes its place.
    EXPECT_EQ(Describe_Ellipsoid("Normal Sphere (r=6370997)").Inverse_Flattening, "Inverse Flattening: none (a sphere)");
    // The lookup takes a single ampersand, but the caption returns it doubled.
    EXPECT_EQ(Describe_Ellipsoid("Australian Natl & S. Amer. 1969").Ident, "[aust_SA] Australian Natl && S. Amer. 1969");
    EXPECT_THROW(Describe_Ellipsoid("nosuch"), Exception);
}

TEST(ProjReference, DatumShifts)
{
    TDatum_Shift s;
    ASSERT_TRUE(Describe_Proj_Datum("north american datum 1927", s));
    EXPECT_EQ(s.Method, dmGridFiles);
    EXPECT_EQ(s.Ellipsoid_Name, "Clarke 1866");
    EXPECT_EQ(s.Grids, (std::vector<std::string>{"conus - skip if not found", "alaska - skip if not found",
                                                  "ntv2_0.gsb - skip if not found", "ntv1_can.dat - skip if not found"}));
    ASSERT_TRUE(Describe_Proj_Datum("Potsdam Rauenberg 1950 DHDN", s));
    EXPECT_EQ(s.Method, dmSevenParameters);
    // Seven values fill indexes 0 to 6, so this is the last one.
    EXPECT_EQ(s.Values[6], 6.7);
    EXPECT_EQ(s.Values[0], 598.1);
    EXPECT_EQ(s.Id, "potsdam");
    ASSERT_TRUE(Describe_Proj_Datum("Greek Geodetic Reference System 1987", s));
    EXPECT_EQ(s.Method, dmThreeParameters);
    EXPECT_EQ(s.Values[2], 246.62);
    EXPECT_FALSE(Describe_Proj_Datum("nosuch", s));

    const User_Locale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Datum_Shift_Text(-199.87), "-199,87");
    // A whole number is shown without a decimal separator or padding zeros.
    EXPECT_EQ(Datum_Shift_Text(6), "6");
    EXPECT_EQ(Datum_Shift_Text(-20.4894), "-20,4894");
}
