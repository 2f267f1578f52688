/*
 * Checks the captions built for state plane zones, UTM zones and principal meridians, and the
 * contents of the tables behind them. Each caption function takes a number and a flag: the flag
 * selects the long form, and a number without an entry gives a prompt in place of a name. For UTM
 * zones the sign carries the hemisphere, so -13 is zone 13 south.
 */
#include "coords/ZoneTables.h"
#include "core/CoordServices.h"

#include <gtest/gtest.h>

TEST(ZoneCaptions, StatePlaneUtmAndMeridians)
{
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {SPC_Zone_Caption(502, false), "Colorado Central"},
        {SPC_Zone_Caption(502, true), "Zone = Colorado Central (502)"},
        {SPC_Zone_Caption(0, false), "SPC Zone"},
        {SPC_Zone_Caption(-1, true), "Select SPC Zone"},
        {UTM_Zone_Caption(-13, false), "-13"},
        {UTM_Zone_Caption(-13, true), "Zone = -13 (Southern Hemisphere)"},
        {UTM_Zone_Caption(13, true), "Zone = 13 (Northern Hemisphere)"},
        {UTM_Zone_Caption(0, true), "Select UTM Zone"},
        {Principal_Meridian_Caption(34, true), "Meridian = Wind River (1875) 121 Townships. BLM #34. R6W-R6E, T2S-T9N"},
        {Principal_Meridian_Caption(6, false), "Meridian = 6th Principal"},
        {Principal_Meridian_Caption(0, true), "Set Meridian"},
        {Principal_Meridian_Caption(49, false), "Set Meridian"},
        {Principal_Meridian_Caption(22, true), "Meridian = Navajo (1869) 1 Townships. BLM #22. R10W-R10W, T5N-T5N"},
        {Principal_Meridian_Caption(32, true), "Meridian = Washington (1803) 213 Townships. BLM #32. R21W-R15E, T1N-T18N"},
        {Principal_Meridian_Caption(11, true), "Meridian = Cimarron (1881) 180 Townships. BLM #11. R1E-R28E, T1S-T6N"},
        {Principal_Meridian_Caption(93, false), "Meridian = Virginia Military Survey in Ohio"},
    };
    // EXPECT keeps the loop going, so one run reports every caption that differs.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);

    ASSERT_EQ(Principal_Meridians.size(), 51u);
    // Numbers 1 to 48 all have an entry and so does 93, but 49 and 90 have none. Code that walks
    // the meridians must therefore expect a null pointer.
    for (int n = 1; n <= 48; ++n)
        EXPECT_NE(Find_Principal_Meridian(n), nullptr) << n;
    EXPECT_EQ(Find_Principal_Meridian(90), nullptr);
    EXPECT_TRUE(Meridian_Has_Land_Grid(34));
    EXPECT_FALSE(Meridian_Has_Land_Grid(35));
    EXPECT_EQ(SPC_Zones.size(), 126u);
}
