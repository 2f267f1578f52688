// The survey azimuth filter: nearly vertical stations, the smoothing window with its cut-off,
// and the handler that reads the application settings when a path is built.

#include "boreholes/WormAziFilter.h"

#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

namespace {

TSurvey Stations(std::initializer_list<TSurveyRec> list) { return TSurvey(list); }

}  // namespace

TEST(WormAziFilter, NearlyVerticalStationsTakeTheDeepestAzimuth)
{
    TSurvey s = Stations({{0, 10, -89.5}, {50, 200, -89.2}, {100, 75, -60}});
    TWormAziFilter f(s);
    EXPECT_EQ(f.SurveyCount, 3);
    EXPECT_TRUE(f.AdjustVerticalAzimuths(true, 1, 90));
    EXPECT_EQ(s[0].Azimuth, 75);
    EXPECT_EQ(s[1].Azimuth, 75);
    EXPECT_EQ(s[2].Azimuth, 75);
    EXPECT_EQ(s[1].Inclination, -89.2) << "inclinations are never changed";
}

TEST(WormAziFilter, TheCutOffAngleItselfCountsAsVertical)
{
    TSurvey s = Stations({{0, 10, -89}, {10, 20, -88.9999}});
    TWormAziFilter f(s);
    EXPECT_TRUE(f.AdjustVerticalAzimuths(false, 1, 123));
    EXPECT_EQ(s[0].Azimuth, 123);
    EXPECT_EQ(s[1].Azimuth, 20);
    TSurvey steep = Stations({{0, 10, -60}, {10, 20, -50}});
    EXPECT_FALSE(TWormAziFilter(steep).AdjustVerticalAzimuths(false, 1, 123));
}

TEST(WormAziFilter, SmoothingTakesTheCircularMean)
{
    TSurvey s = Stations({{0, 350, -60}, {10, 10, -60}, {20, 20, -60}});
    TWormAziFilter f(s);
    EXPECT_TRUE(f.SmoothAzimuths(false, 100, 5));
    for (const auto& st : s) EXPECT_NEAR(st.Azimuth, 6.7, 0.05);
}

TEST(WormAziFilter, TheWindowEndsAtItsDepthsAndAtStationsOutsideTheCutOff)
{
    // Half range 12.5: the station at 100 sees 87.5 .. 112.5 (both ends included).
    TSurvey s = Stations({{80, 0, -89}, {87.5, 10, -89}, {100, 20, -89}, {112.5, 30, -89}, {120, 40, -89}});
    TSurvey copy = s;
    TWormAziFilter(s).SmoothAzimuths(false, 12.5, 5);
    EXPECT_NEAR(s[2].Azimuth, 20, 1e-9) << "mean of 10, 20 and 30";
    EXPECT_NEAR(s[0].Azimuth, 5, 1e-9) << "80 sees 80 and 87.5";

    // A steep station keeps its own azimuth and closes its neighbours' windows.
    copy[2].Inclination = -60;
    TWormAziFilter(copy).SmoothAzimuths(true, 12.5, 5);
    EXPECT_EQ(copy[2].Azimuth, 20);
    EXPECT_NEAR(copy[1].Azimuth, 5, 1e-9) << "87.5 sees 80 and itself only";
    EXPECT_NEAR(copy[3].Azimuth, 35, 1e-9);

    TSurvey lonely = Stations({{0, 10, -89}, {100, 20, -89}});
    EXPECT_FALSE(TWormAziFilter(lonely).SmoothAzimuths(false, 5, 5));
    EXPECT_EQ(lonely[0].Azimuth, 10);
}

class AziFilterSettings : public Settings_Env {};

TEST_F(AziFilterSettings, PathsAreFilteredAsTheApplicationSettingsSay)
{
    auto build = [] {
        TWorm w(1, 20);
        w.SetOnAdjustAzimuths(Filter_Survey_Azimuths);
        w.Add_Survey_Point(0, 10, -89.5);
        w.Add_Survey_Point(10, 200, -89.2);
        w.Add_Survey_Point(20, 75, -60);
        w.BuildWorm();
        return w;
    };
    TWorm untouched = build();
    EXPECT_EQ(untouched.GetSurveyRec(1).Azimuth, 200) << "both switches off";

    Write_Opt_Bool(nullptr, "SYS", "ADJUST_VERT_AZIMUTHS", true);
    TWorm adjusted = build();
    EXPECT_EQ(adjusted.GetSurveyRec(0).Azimuth, 75);
    EXPECT_EQ(adjusted.GetSurveyRec(1).Azimuth, 75);

    Write_Opt_Bool(nullptr, "SYS", "AUTO_AZI_CALC", false);
    Write_Opt_Double(nullptr, "SYS", "MANUAL_AZIMUTH", 45);
    TWorm manual = build();
    EXPECT_EQ(manual.GetSurveyRec(1).Azimuth, 45);
    EXPECT_EQ(manual.GetSurveyRec(2).Azimuth, 75);
}
