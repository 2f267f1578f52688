// The colour helpers: the value spectrum, hue/saturation/value both ways, blends, brightening,
// contrasting, pastel and random colours, and the shared custom colours of the colour chooser.

#include "tests/settings/Settings_Env.h"

#include "platform/DialogScript.h"
#include "settings/Color_Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace

TEST(ColorHelpers, SpectrumRunsMagentaBlueCyanGreenYellowRed)
{
    struct Case {
        double value, minimum, range;
        bool forward;
        TColor expected;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 1279, true, RGB(255, 0, 255), "s = 0: magenta"},
        {1279, 0, 1279, true, RGB(255, 0, 0), "s = 1279: red"},
        {0, 0, 1279, false, RGB(255, 0, 0), "backwards the ends swap"},
        {1279, 0, 1279, false, RGB(255, 0, 255), "backwards the ends swap"},
        {255.5, 0, 1279, true, RGB(0, 0, 255), "end of the first band: blue"},
        {256.5, 0, 1279, true, RGB(0, 0, 255), "start of the second band: blue"},
        {300.5, 0, 1279, true, RGB(0, 44, 255), "blue to cyan"},
        {600.5, 0, 1279, true, RGB(0, 255, 167), "cyan to green"},
        {800.5, 0, 1279, true, RGB(32, 255, 0), "green to yellow"},
        {1100.5, 0, 1279, true, RGB(255, 179, 0), "yellow to red"},
        {10.9, 10, 1279, true, RGB(255, 0, 255), "the step is truncated"},
        {-1.5, 0, 1279, true, RGB(255, 0, 255), "below the scale: magenta"},
        {-9990, 0, 1279, true, RGB(255, 0, 255), "down to -9990 magenta"},
        {-9991.5, 0, 1279, true, RGB(255, 0, 0), "far below: red"},
        {1280, 0, 1279, true, RGB(255, 0, 0), "above the scale: red"},
        {1e300, 0, 1, true, RGB(255, 0, 0), "far above: red"},
        {5, 0, 0, true, 0, "range 0: black"},
        {-1e27, 0, 1279, true, 0, "no data: black"},
        {std::nan(""), 0, 1279, true, 0, "not a number: black"},
    };
    for (const Case& c : cases) EXPECT_EQ(Spectrum_Color(c.value, c.minimum, c.range, c.forward), c.expected) << c.why;
}

TEST(ColorHelpers, HsvBothWays)
{
    int h = -1, s = -1, v = -1;
    Color_To_HSV(RGB(0, 0, 255), h, s, v);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(s, 255);
    EXPECT_EQ(v, 255);
    Color_To_HSV(RGB(200, 200, 200), h, s, v);
    EXPECT_EQ(h, 0) << "a grey has hue 0";
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 200);
    Color_To_HSV(RGB(255, 0, 128), h, s, v);
    EXPECT_EQ(h, 330) << "a negative hue gains 360";

    EXPECT_EQ(HSV_To_Color(0, 0, 200), RGB(200, 200, 200));
    EXPECT_EQ(HSV_To_Color(120, 255, 255), RGB(0, 255, 0));
    EXPECT_EQ(HSV_To_Color(480, 255, 255), RGB(0, 255, 0)) << "hue taken modulo 360";
    EXPECT_EQ(HSV_To_Color(-60, 255, 255), 0) << "a negative hue gives black";
    for (TColor c : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)}) {
        Color_To_HSV(c, h, s, v);
        EXPECT_EQ(HSV_To_Color(h, s, v), c);
    }
}

TEST(ColorHelpers, InterpolationRunsThroughTheHuesBetween)
{
    const TColor red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    EXPECT_EQ(Interpolate_Color(0, 0, 10, red, blue), red);
    EXPECT_EQ(Interpolate_Color(10, 0, 10, red, blue), blue);
    EXPECT_EQ(Interpolate_Color(5, 0, 10, red, blue), RGB(0, 255, 0)) << "hue 120 half way from 0 to 240";
    EXPECT_EQ(Interpolate_Color(5, 3, 3, red, blue), red) << "equal ends";
    // Beyond the ends saturation and value stay in one byte.
    const TColor dark = RGB(10, 0, 0), bright = RGB(250, 250, 250);
    const TColor far = Interpolate_Color(30, 0, 10, dark, bright);
    EXPECT_GE(far, 0);
    EXPECT_LE(far, 0xFFFFFF);
}

TEST(ColorHelpers, BrightenContrastPastelAndRandom)
{
    EXPECT_EQ(Brighten_Color(RGB(250, 10, 100), 10), RGB(255, 20, 110));
    EXPECT_EQ(Brighten_Color(RGB(250, 10, 100), -20), RGB(230, 0, 80));
    EXPECT_EQ(Contrasting_Color(RGB(128, 129, 0)), RGB(255, 0, 255));
    EXPECT_EQ(Pastel_Color(RGB(0, 255, 101)), RGB(127, 255, 178));
    // Halfway towards white, rounded down, each channel on its own.
    EXPECT_EQ(Lighten_Color(RGB(0, 255, 100)), RGB(127, 255, 177));
    EXPECT_EQ(Lighten_Color(RGB(254, 1, 200)), RGB(254, 128, 227));
    for (int i = 0; i < 200; ++i) {
        const TColor c = Random_Color();
        EXPECT_LT(c & 0xFF, 255);
        EXPECT_LT((c >> 8) & 0xFF, 255);
        EXPECT_LT((c >> 16) & 0xFF, 255);
    }
}

class Custom_Colors : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        setenv("LOCALAPPDATA", tmp.dir().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("LOCALAPPDATA");
        Settings_Env::TearDown();
    }
};

TEST_F(Custom_Colors, ChooserUsesAndKeepsTheSharedCustomColours)
{
    EXPECT_EQ(Custom_Color_File(), tmp.dir() + "Kelvorn/CustColor.Txt");
    const std::vector<std::string> defaults = Default_Custom_Colors();
    ASSERT_EQ(defaults.size(), 16u);
    EXPECT_EQ(defaults.front(), "ColorA=000000");
    EXPECT_EQ(defaults[2], "ColorC=00FFFF");
    EXPECT_EQ(defaults[7], "ColorH=FF0000");
    EXPECT_EQ(defaults.back(), "ColorP=FFFFFF");
    EXPECT_EQ(Custom_Color_Lines(Custom_Color_Values(defaults)), defaults);

    // No file yet: the chooser starts from the defaults; OK saves what it ends with.
    TScriptedDialogs script;
    TDialogAnswer ok;
    ok.ModalResult = mrOk;
    ok.Color = RGB(1, 2, 3);
    ok.CustomColors = defaults;
    ok.CustomColors[0] = "ColorA=123456";
    script.Expect(TDialogKind::dkColor, "", ok);
    TColor c = RGB(9, 9, 9);
    EXPECT_TRUE(Choose_Color_Var(c));
    EXPECT_EQ(c, RGB(1, 2, 3));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].Color, RGB(9, 9, 9));
    EXPECT_EQ(script.Asked()[0].CustomColors, defaults);
    EXPECT_NE(Read_Bytes(tmp.dir() + "Kelvorn/CustColor.Txt").find("ColorA=123456"), std::string::npos);

    // The next chooser starts from the saved colours; Cancel keeps the variable.
    script.Expect(TDialogKind::dkColor, "", mrCancel);
    EXPECT_FALSE(Choose_Color_Var(c));
    EXPECT_EQ(c, RGB(1, 2, 3));
    EXPECT_EQ(script.Asked()[1].CustomColors[0], "ColorA=123456");

    // A system colour (clBtnFace) cancelled gives black.
    script.Expect(TDialogKind::dkColor, "", mrCancel);
    EXPECT_EQ(Choose_Color(static_cast<TColor>(0xFF00000F)), 0);
    EXPECT_EQ(script.Asked()[2].Color, 0);
    script.Verify();
}

TEST_F(Custom_Colors, AnUnreadableFileIsSkippedAndAFailedSaveRaises)
{
    std::filesystem::create_directories(tmp.dir() + "Kelvorn/CustColor.Txt");  // a folder in its place
    std::vector<std::string> colors = Default_Custom_Colors();
    std::string file;
    Load_Custom_Colors(colors, file);
    EXPECT_EQ(colors, Default_Custom_Colors());
    EXPECT_THROW(Save_Custom_Colors(colors, file), EFCreateError);
}
