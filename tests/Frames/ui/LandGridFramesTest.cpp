// The public land grid pages offscreen: the extent method's tabs as stored and clicked, the
// meridian and clip switch written whatever the method, the range and township limits as
// typed, and the drawing page's switches, radio pairs and line styles.

#include "Frames/ui/Land_Grid_Frames.h"

#include "coords/ui/PickerButtons.h"
#include "platform/Captions.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "tests/Frames/ui/Output_Frames_Env.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using LandGrid = Output_Frames_Env;

// Stored methods 0 to 2 mark the tab of the same index, while 3 and -1 mark none. The values of
// the other keys have to come through Save unchanged in each case.
TEST_F(LandGrid, TheExtentMethodMarksItsTabAndTheMeridianAndClipAreAlwaysWritten)
{
    const struct {
        int method;
        int marked;  // -1: none
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto* f = Make<TPls_Map_Extents_Frame>(F_PLS_Map_Extents, 538,
                                               "[LAND_MAP]\nEXTENT_METHOD=" + std::to_string(c.method) +
                                                   "\nCLIP=1\n[SPOT]\nMERIDIAN=6\nMIN_RANGE=R29.5W\n");
        // With marked at -1 the comparison fails for every index, so all three tabs must show the
        // empty radio image.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f->Sheets[static_cast<std::size_t>(i)]->ImageIndex(),
                      i == c.marked ? Tab_Image_Radio_On : Tab_Image_Radio_Off);
        // A method without a tab of its own opens the third page. That is just the page in view,
        // and the stored method must survive it, as the EXTENT_METHOD check below shows for 3 and
        // -1.
        EXPECT_EQ(f->PC1->ActivePage(), f->Sheets[static_cast<std::size_t>(c.marked < 0 ? 2 : c.marked)]);
        EXPECT_EQ(f->Meridian->Meridian(), 6);
        // The options window saves every frame of its list: the limits page too.
        f->Save();
        // The range and township keys checked below come from a frame in this list. The page f
        // itself is skipped because it has been saved already.
        for (TBase_Frame* frame : f->Frame_List->Live_Frames())
            if (frame != f) frame->Save();
        EXPECT_EQ(Line("LAND_MAP", "EXTENT_METHOD"), "LAND_MAP EXTENT_METHOD " + std::to_string(c.method));
        EXPECT_EQ(Line("SPOT", "MERIDIAN"), "SPOT MERIDIAN 6");
        EXPECT_EQ(Line("LAND_MAP", "CLIP"), "LAND_MAP CLIP 1");
        EXPECT_EQ(Line("SPOT", "MIN_RANGE"), "SPOT MIN_RANGE R29.5W");
        // The ini has no MAX_TOWNSHIP, yet a line for it must be written.
        EXPECT_FALSE(Line("SPOT", "MAX_TOWNSHIP").empty());
    }
    auto* f = Make<TPls_Map_Extents_Frame>(F_PLS_Map_Extents, 538, "[LAND_MAP]\nEXTENT_METHOD=3\n");
    const QRect r = f->PC1->Tab_Bar()->tabRect(f->Sheets[1]->TabIndex());
    // Presses six pixels inside the left edge of the second tab, halfway down. This must choose
    // the method and not merely turn the page: the stored 3 becomes 1.
    f->PC1_Mouse_Down(r.left() + 6, r.center().y());
    f->Save();
    EXPECT_EQ(Line("LAND_MAP", "EXTENT_METHOD"), "LAND_MAP EXTENT_METHOD 1");
}

TEST_F(LandGrid, TheDrawingSwitchesGreyNothingAndEveryKeyIsWritten)
{
    auto* f = Make<TPls_Map_Options_Frame>(F_PLS_Map_Options, 538,
                                           "[LAND_MAP]\nFILL_SECTIONS=1\nSECTION_FIXED_COLOR=1\nSECTION_FILL_OPACITY=50\n"
                                           "WYOMING_STYLE_LABELS=0\nSECTION_LABEL_SIZE=2.5\n");
    EXPECT_EQ(f->Sheets[1]->ImageIndex(), Tab_Image_Ticked);
    // WYOMING_STYLE_LABELS=0 selects the first button of the pair and leaves the second one off.
    // The same 0 is written back below.
    EXPECT_TRUE(f->Township_Range->isChecked());
    EXPECT_FALSE(f->Range_Township->isChecked());
    EXPECT_TRUE(f->Section_Fixed->isChecked());
    // The tab is made the active one before it is pressed, so the press acts on the tick of a page
    // already in view.
    f->PC1->SetActivePage(f->Sheets[1]);
    const QRect r = f->PC1->Tab_Bar()->tabRect(f->Sheets[1]->TabIndex());
    f->PC1MouseDown(r.left() + 6, r.center().y());
    EXPECT_FALSE(f->Fill_Sections);
    // Unticking the fill leaves its settings enabled, and the stored opacity of 50 is still
    // written although FILL_SECTIONS becomes 0.
    EXPECT_TRUE(f->Section_Opacity->isEnabled());
    EXPECT_TRUE(f->Section_Fill_Color->isEnabled());
    f->Save();
    EXPECT_EQ(Line("LAND_MAP", "FILL_SECTIONS"), "LAND_MAP FILL_SECTIONS 0");
    EXPECT_EQ(Line("LAND_MAP", "SECTION_FILL_OPACITY"), "LAND_MAP SECTION_FILL_OPACITY 50");
    EXPECT_EQ(Line("LAND_MAP", "SECTION_FIXED_COLOR"), "LAND_MAP SECTION_FIXED_COLOR 1");
    EXPECT_EQ(Line("LAND_MAP", "WYOMING_STYLE_LABELS"), "LAND_MAP WYOMING_STYLE_LABELS 0");
    EXPECT_EQ(Line("LAND_MAP", "SECTION_LABEL_SIZE"), "LAND_MAP SECTION_LABEL_SIZE 2.5");
    // These keys are not in the ini; the page must write them all the same, with whatever value
    // its controls start from.
    for (const char* key : {"SECTION_FILL_COLOR", "SECTION_LINE_STYLE", "TOWNSHIP_LINE_STYLE", "TOWNSHIP_LABEL_BG_COLOR",
                            "DECIMAL_FRACTIONS", "PLOT_TOWNSHIP_LABELS"})
        EXPECT_FALSE(Line("LAND_MAP", key).empty()) << key;
}

}  // namespace

TEST_F(LandGrid, CaptionsWrittenForButtonsReadWithOneAmpersandOnTabsAndLabels)
{
    // Tab captions are written as for buttons ("&&" for "&"); the owner-drawn tabs and the
    // labels show them as they read.
    const auto reads_once = [](const TBase_Frame* f) {
        for (const QLabel* l : f->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains("&&")) << l->text().toStdString();
        for (const TPage_Tab_Bar* bar : f->findChildren<TPage_Tab_Bar*>())
            for (int i = 0; i < bar->count(); ++i) {
                // tabText holds the caption as it was written and Shown_Text what the tab draws.
                EXPECT_FALSE(bar->Shown_Text(i).contains("&&")) << bar->tabText(i).toStdString();
                // Having no doubled sign is not enough, as dropping both would pass too. A caption
                // written with two must be drawn with one between blanks.
                if (bar->tabText(i).contains("&&")) EXPECT_TRUE(bar->Shown_Text(i).contains(" & ")) << bar->tabText(i).toStdString();
            }
    };
    reads_once(Make<TPls_Map_Options_Frame>(F_PLS_Map_Options, 538, ""));
    auto* extents = Make<TPls_Map_Extents_Frame>(F_PLS_Map_Extents, 538, "[LAND_MAP]\nEXTENT_METHOD=2\n");
    reads_once(extents);
    TPage_Tab_Bar* bar = extents->PC1->Tab_Bar();
    // The one caption checked in full: it stays doubled in the tab bar's own text and is single
    // when drawn.
    EXPECT_EQ(bar->tabText(2).toStdString(), "Range && Township");
    EXPECT_EQ(bar->Shown_Text(2).toStdString(), "Range & Township");
}
