// The histogram pages made from the frame-class table: the radio tabs of bin colours and bin
// sizes store their index (a stored index without a tab marks none and is saved back), the
// colour-table pick writes COLORFILL_TABLE at once and the preview shows a cell per row, the
// annotation page enables what its options govern, the layout page binds the diagrams per row
// only for the multiple-histogram command, and the aspect page saves its two keys.

#include "compilers/common/ui/Histogram_Frames.h"
#include "tests/compilers/ui/Frame_Page_Env.h"

#include "Frames/Menu_Dialogs.h"
#include "Frames/ui/Page_Master.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

// Opens histogram pages on small ini texts, works their controls and checks both the script lines
// and the options read back. Open supplies the histogram command unless a test gives another, and
// Click_Tab presses a radio tab through the frame's own handler. Tests clear lines just before the
// action they examine, so that a line found afterwards, in the form section, key, value, stems
// from that action.
class Histogram_Frames : public Frame_Page_Env {
protected:
    template <class Frame>
    Frame* Open(TFrame_Type Type, const std::string& Ini, int Command = 294)
    {
        // The base class must be named here, since a plain Open would find this template again and
        // call itself without end.
        return Frame_Page_Env::Open<Frame>(Type, Ini, Command);
    }
    // Takes the tab's rectangle in tab-bar coordinates and presses 6 pixels inside its left edge
    // at half height. It suits any frame with a PC1MouseDown handler, and no real mouse event is
    // sent.
    template <class Frame>
    static void Click_Tab(Frame* f, TElTabSheet* Sheet)
    {
        const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
        f->PC1MouseDown(r.left() + 6, r.center().y());
    }
};

TEST_F(Histogram_Frames, RadioTabsStoreTheirIndex)
{
    auto* c = Open<THisto_Bin_Color_Frame>(F_Histo_Bin_Color, "[HISTOGRAM]\nCOLOR_SCHEME=1\n");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Frame_Class_Of(F_Histo_Bin_Color)->Class_Name, "THisto_Bin_Color_Frame");
    // Exactly the tab whose zero-based index is stored may be ticked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tab_Ticked(c->Sheets[i]), i == 1) << i;
    EXPECT_EQ(c->PC1->ActivePage(), c->Sheets[1]);
    // None of these is the loaded index 1, so each press has to change the scheme. The last one is
    // 2, the value expected in the saved line.
    for (int i : {4, 0, 3, 2}) {
        Click_Tab(c, c->Sheets[i]);
        EXPECT_EQ(c->Color_Scheme, i);
    }
    lines.clear();
    c->Save();
    EXPECT_TRUE(Has_Line("HISTOGRAM COLOR_SCHEME 2")) << ::testing::PrintToString(lines);

    auto* s = Open<THisto_Bin_Size_Frame>(F_Histo_Bin_Size, "[HISTOGRAM]\nX_SCALE_TYPE=2\nBIN03=1\nBIN03_MAX=7.5\n");
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Tab_Ticked(s->Sheets[i]), i == 2) << i;
    // The bins count from 0 and their keys from 1, so BIN03 is Bins[2].
    EXPECT_TRUE(s->Bins[2]->isChecked());
    EXPECT_DOUBLE_EQ(s->Bin_Max[2]->AsFloat(), 7.5);
    Click_Tab(s, s->Sheets[1]);
    lines.clear();
    s->Save();
    EXPECT_TRUE(Has_Line("HISTOGRAM X_SCALE_TYPE 1")) << ::testing::PrintToString(lines);
    // The save is not limited to what the chosen tab or the ini text names: these keys are written
    // as well.
    EXPECT_TRUE(Saved("HISTOGRAM", "LOGARITHMIC_DIVISOR"));
    EXPECT_TRUE(Saved("HISTOGRAM", "BIN10_MIN"));
}

TEST_F(Histogram_Frames, SchemeWithoutATabMarksNoneAndIsSavedBack)
{
    // The sheets run from 0 to 4, so 7 has no tab. It is neither clamped nor reset, and saving
    // must return it unchanged.
    auto* c = Open<THisto_Bin_Color_Frame>(F_Histo_Bin_Color, "[HISTOGRAM]\nCOLOR_SCHEME=7\n");
    ASSERT_NE(c, nullptr);
    for (TElTabSheet* s : c->Sheets) EXPECT_FALSE(Tab_Ticked(s)) << s->Caption();
    // A press beside every tab changes nothing.
    c->PC1MouseDown(-1, -1);
    lines.clear();
    c->Save();
    EXPECT_TRUE(Has_Line("HISTOGRAM COLOR_SCHEME 7")) << ::testing::PrintToString(lines);
}

TEST_F(Histogram_Frames, ColourTablePickWritesAtOnceAndThePreviewShowsItsRows)
{
    auto* c = Open<THisto_Bin_Color_Frame>(F_Histo_Bin_Color, "[HISTOGRAM]\nCOLOR_SCHEME=4\n");
    ASSERT_NE(c, nullptr);
    // A fixed size makes the pixel positions below predictable: (0, 0) is on the outline, (50, 10)
    // in the middle.
    c->Custom_PaintBox->setFixedSize(100, 20);
    c->Custom_PaintBox_Paint();
    {
        // No table yet: white inside a black outline.
        const QImage& img = c->Custom_PaintBox->Picture();
        EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(img.pixelColor(50, 10), QColor(Qt::white));
    }
    // With no picker installed the edit button must end without writing anything. The former
    // dialogs are kept to be put back.
    const TMenu_Dialogs before = Set_Menu_Dialogs(TMenu_Dialogs{});
    lines.clear();
    c->Edit_Click();
    EXPECT_TRUE(lines.empty());

    TMenu_Dialogs d;
    std::string asked;
    // Stands in for the user's choice: it fills in the name and returns true for accepted. It
    // refers to a local string, so it must not stay installed after the test.
    d.Pick_Table_From_List = [&](const std::string& Caption, std::string& Name, TMTableType Kind) {
        asked = Caption;
        EXPECT_EQ(Kind, mttMinMaxColor);
        Name = "Bins";
        return true;
    };
    Set_Menu_Dialogs(d);
    c->Edit_Click();
    EXPECT_EQ(asked, "Color Table");
    // Save is not called before this check; the pick itself wrote the line and the option.
    EXPECT_TRUE(Has_Line("HISTOGRAM COLORFILL_TABLE Bins")) << ::testing::PrintToString(lines);
    EXPECT_EQ(Read_Opt_String("HISTOGRAM", "COLORFILL_TABLE", ""), "Bins");
    Set_Menu_Dialogs(before);

    struct Case {
        int Rows;
        int Pixel;
        QColor Expected;
    };
    const QColor blue(0, 0, 255), red(255, 0, 0);
    // Seven rows: cells 14 px wide at 0, 15, 30; more rows than pixels: cells of width 0.
    for (const Case& k : {Case{7, 5, blue}, Case{7, 14, QColor(Qt::white)}, Case{7, 15, red}, Case{7, 30, blue},
                          Case{150, 50, QColor(Qt::white)}}) {
        c->Colors.clear();
        // These colour numbers hold red in the lowest byte, so 0xFF0000 on even rows is painted
        // blue and 0x0000FF on odd rows red.
        for (int i = 0; i < k.Rows; ++i) c->Colors.push_back({double(i), double(i + 1), i % 2 ? 0x0000FF : 0xFF0000, true});
        c->Custom_PaintBox_Paint();
        EXPECT_EQ(c->Custom_PaintBox->Picture().pixelColor(k.Pixel, 10), k.Expected) << k.Rows << " " << k.Pixel;
    }
}

TEST_F(Histogram_Frames, AnnotationOptionsEnableTheirControls)
{
    auto* a = Open<THistogram_Annotation_Frame>(
        F_Histogram_Annotation, "[HISTOGRAM]\nPLOT_STATISTICS=1\nPLOT_Y_AXIS_LABELS=0\nAUTO_Y_SCALE=0\nPLOT_THRESHOLD_2=1\n");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Verbose->isEnabled());
    EXPECT_TRUE(a->Statistics_Font->isEnabled());
    EXPECT_FALSE(a->X_Font->isEnabled());
    // Percentages depend on the Y axis labels, which are switched off here and on by the click
    // below.
    EXPECT_FALSE(a->Plot_Percentages->isEnabled());
    EXPECT_TRUE(a->Y_Max->isEnabled());
    // Index 0 is threshold 1, which is not set in the ini text; index 1 is threshold 2, set there.
    EXPECT_FALSE(a->Magnitude[0]->isEnabled());
    EXPECT_TRUE(a->Caption[1]->isEnabled());
    // Each click flips an option from its loaded state, so the controls it governs must change
    // over: statistics goes off, Y labels, automatic Y scale and threshold 1 go on.
    a->Plot_Statistics->click();
    a->Plot_Y_Labels->click();
    a->Auto_Y->click();
    a->Plot_Threshold[0]->click();
    EXPECT_FALSE(a->Verbose->isEnabled());
    EXPECT_TRUE(a->Plot_Percentages->isEnabled());
    EXPECT_TRUE(a->Y_Font->isEnabled());
    EXPECT_FALSE(a->Y_Max->isEnabled());
    EXPECT_FALSE(a->Y_Max_Label->isEnabled());
    // The casts give the list one element type, as the controls are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(a->Magnitude[0]), static_cast<QWidget*>(a->Threshold_Font[0]),
                       static_cast<QWidget*>(a->Threshold_Style[0]), static_cast<QWidget*>(a->Opaque[0])})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(Histogram_Frames, DiagramsPerRowOnlyForTheMultipleHistogram)
{
    // 486 is the multiple histogram. The other command must hide the panel and leave
    // DIAGRAMS_PER_ROW unwritten although the ini holds 4, while X_SPACING is saved for both.
    for (int command : {486, 328}) {
        auto* l = Open<THistogram_Layout_Frame>(F_Histogram_Layout, "[MULTIHIST]\nDIAGRAMS_PER_ROW=4\n", command);
        ASSERT_NE(l, nullptr);
        lines.clear();
        l->Save();
        // isHidden reports an explicit hide even if the window itself is not shown.
        EXPECT_EQ(l->Per_Row_Panel->isHidden(), command != 486);
        EXPECT_EQ(Has_Line("MULTIHIST DIAGRAMS_PER_ROW 4"), command == 486) << ::testing::PrintToString(lines);
        EXPECT_TRUE(Saved("MULTIHIST", "X_SPACING"));
    }
}

TEST_F(Histogram_Frames, AspectSavesItsTwoKeys)
{
    auto* a = Open<THisto_Aspect_Frame>(F_Histo_Aspect, "[HISTOGRAM]\nFIXED_SIZE_RATIO=1\nWIDTH_HEIGHT_RATIO=1.5\n");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Fixed_Size->isChecked());
    a->Ratio->SetAsFloat(2.25);
    lines.clear();
    a->Save();
    EXPECT_TRUE(Has_Line("HISTOGRAM WIDTH_HEIGHT_RATIO 2.25")) << ::testing::PrintToString(lines);
    // 2.25 is exact in binary, so plain equality holds, and the fallback 0 would expose a missing
    // key.
    EXPECT_EQ(Read_Opt_Float("HISTOGRAM", "WIDTH_HEIGHT_RATIO", 0), 2.25);
    EXPECT_TRUE(Read_Opt_Bool("HISTOGRAM", "FIXED_SIZE_RATIO", false));
}
