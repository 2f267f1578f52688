// The axis pages made from the frame-class table: the horizontal axis page seeds a missing
// station base quietly from the project's units, resets it when a conversion is chosen (but not
// while it loads) and enables what the style, intervals and label format govern; the labelled
// axes page holds the map-border page, shows the dimensions pages of its extents choice, hides
// the extents for the drawdown command and reports the missing output-dimensions window.

#include "compilers/common/ui/Axis_Frames.h"
#include "compilers/common/ui/Map_Border_Frames.h"
#include "tests/compilers/ui/Frame_Page_Env.h"

#include "Frames/ui/Page_Master.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>

class Axis_Frames : public Frame_Page_Env {
protected:
    template <class Frame>
    Frame* Open(TFrame_Type Type, const std::string& Ini, int Command = 135, TVN_Units Units = XY_LCS_Feet)
    {
        return Frame_Page_Env::Open<Frame>(Type, Ini, Command, [Units] { Project->SetXYUnits(Units); });
    }
};

TEST_F(Axis_Frames, StationBaseIsSeededQuietlyFromTheProjectUnits)
{
    struct Case {
        const char* Ini;
        TVN_Units Units;
        double Base;
        const char* Example;
    };
    for (const Case& c : {Case{"", XY_LCS_Feet, 100, "100 = 1+00"},
                          Case{"[PROFILE_OPTIONS]\nHORIZONTAL_STATION_LENGTH=0\n", XY_UTM_Meters, 1000, "1000 = 1+000"},
                          Case{"[PROFILE_OPTIONS]\nHORIZONTAL_STATION_LENGTH=250\n", XY_SPC_Feet, 250, "100 = 1+00"},
                          Case{"[PROFILE_OPTIONS]\nHORIZONTAL_CONVERT=1\n", XY_LCS_Meters, 100, "100 = 1+00"}}) {
        auto* f = Open<THorizontal_Axis_Frame>(F_Horizontal_Axis, c.Ini, 135, c.Units);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Frame_Class_Of(F_Horizontal_Axis)->Class_Name, "THorizontal_Axis_Frame");
        EXPECT_DOUBLE_EQ(f->Station_Base->AsFloat(), c.Base) << c.Ini;
        EXPECT_DOUBLE_EQ(Read_Opt_Float("PROFILE_OPTIONS", "HORIZONTAL_STATION_LENGTH", -1), c.Base) << c.Ini;
        EXPECT_EQ(f->Example->text().toStdString(), c.Example) << c.Ini;
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    }
}

TEST_F(Axis_Frames, ConversionResetsTheStationBaseExceptWhileLoading)
{
    auto* f = Open<THorizontal_Axis_Frame>(F_Horizontal_Axis, "[PROFILE_OPTIONS]\nHORIZONTAL_STATION_LENGTH=250\n");
    ASSERT_NE(f, nullptr);
    f->Loading = true;
    f->Convert[2]->setChecked(true);
    EXPECT_DOUBLE_EQ(f->Station_Base->AsFloat(), 250);
    f->Loading = false;
    f->Convert[0]->click();
    EXPECT_DOUBLE_EQ(f->Station_Base->AsFloat(), 100);
    f->Convert[2]->click();
    EXPECT_DOUBLE_EQ(f->Station_Base->AsFloat(), 1000);
    EXPECT_EQ(f->Example->text().toStdString(), "1000 = 1+000");
    f->Convert[1]->click();
    EXPECT_DOUBLE_EQ(f->Station_Base->AsFloat(), 100);
    EXPECT_EQ(f->Example->text().toStdString(), "100 = 1+00");
    // An edited base stays until a conversion is chosen again; the example follows the default.
    f->Station_Base->SetAsFloat(300);
    f->Station_Format->click();
    EXPECT_DOUBLE_EQ(f->Station_Base->AsFloat(), 300);
}

TEST_F(Axis_Frames, StyleIntervalsAndFormatEnableTheirControls)
{
    auto* f = Open<THorizontal_Axis_Frame>(
        F_Horizontal_Axis,
        "[PROFILE_OPTIONS]\nINCLUDE_Y_AXIS=1\nMANUAL_X_INTERVALS=1\nMANUAL_Y_INTERVALS=0\n"
        "MANUAL_HORIZONTAL_DECIMALS=0\nHORIZONTAL_STATION_FORMAT=1\n");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->X_Prompt->text().toStdString(), "X Coordinates");
    EXPECT_TRUE(f->Y_Row->isEnabled());
    EXPECT_TRUE(f->Y_Tick->isEnabled());
    EXPECT_FALSE(f->X_Manual_Panel->isEnabled());
    EXPECT_FALSE(f->Decimals->isEnabled());
    EXPECT_TRUE(f->Station_Base->isEnabled());
    EXPECT_TRUE(f->Divisions->isEnabled());
    f->Single_Axis->click();
    f->X_Manual->click();
    f->Decimals_Manual->click();
    EXPECT_EQ(f->X_Prompt->text().toStdString(), "Distance");
    EXPECT_FALSE(f->Y_Row->isEnabled());
    EXPECT_FALSE(f->Y_Tick->isEnabled());
    EXPECT_TRUE(f->X_Manual_Panel->isEnabled());
    EXPECT_TRUE(f->Decimals->isEnabled());
    EXPECT_FALSE(f->Divisions->isEnabled());
    f->Distance_Format->click();
    EXPECT_FALSE(f->Station_Base->isEnabled());
    EXPECT_FALSE(f->Example->isEnabled());
}

TEST_F(Axis_Frames, LabeledAxesShowTheirExtentsChoiceAndHoldTheBorderPage)
{
    auto* f = Open<TLabeled_Axes_Frame>(F_Labeled_Axes, "[PERI2D]\nBORDER_DIMENSIONING=0\nBORDER_WESTERN_TITLE=Easting\n");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Frame_Class_Of(F_Labeled_Axes)->Class_Name, "TLabeled_Axes_Frame");
    EXPECT_NE(f->findChild<TMap_Border_Cartoon_Frame*>(), nullptr);
    EXPECT_EQ(f->Titles[0]->text().toStdString(), "Easting");
    // Both panels lie side by side in the scroll box, at least 779 px high at 96 dpi.
    ASSERT_NE(f->Scroll_Box->widget(), nullptr);
    EXPECT_EQ(f->Main_Panel->parentWidget(), f->Scroll_Box->widget());
    EXPECT_EQ(f->Axis_Dimensions_Panel->x(), f->Main_Panel->width());
    EXPECT_GE(f->Main_Panel->height(), 779 * f->logicalDpiY() / 96);
    struct Case {
        int Choice;
        bool Pages, Project_Page, Manual_Page;
    };
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, true, false}, Case{2, true, false, true}}) {
        f->Dimensioning[c.Choice]->click();
        EXPECT_EQ(!f->Dimensions_PC->isHidden(), c.Pages) << c.Choice;
        if (!c.Pages) continue;
        EXPECT_EQ(f->Project_Sheet->TabVisible(), c.Project_Page) << c.Choice;
        EXPECT_EQ(f->Manual_Sheet->TabVisible(), c.Manual_Page) << c.Choice;
    }
    log.Lines.clear();
    f->Dimensions_Button_Click();
    EXPECT_TRUE(Logged("Error: The project dimensions window is not built yet.")) << ::testing::PrintToString(log.Lines);
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line("PERI2D BORDER_DIMENSIONING 2"))
        << ::testing::PrintToString(lines);

    // The drawdown command hides the extents group; its keys stay bound.
    auto* d = Open<TLabeled_Axes_Frame>(F_Labeled_Axes, "[PERI2D]\nBORDER_DIMENSIONING=2\n", 197);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Dimensions_Group->isHidden());
    lines.clear();
    d->Save();
    EXPECT_TRUE(Saved("PERI2D", "BORDER_DIMENSIONING"));
    EXPECT_TRUE(Saved("PERI2D", "BORDER_X_MIN"));
    EXPECT_TRUE(Saved("PERI2D", "LABEL_SIZE_SCHEME"));
}
