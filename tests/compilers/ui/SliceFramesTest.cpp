// The slice pages made from the frame-class table: the annotation page's elevation range (a
// stored method without a button selects none and is saved as 2), its check tabs (a press on
// the image flips the field, elsewhere only redraws), the vertical-axes alerts redrawing the
// sketch without touching a setting, the sub-pages it holds (the vertical-axes page still a
// placeholder that says so), and the slice line page's swath group and offset enabling.

#include "compilers/common/ui/Axis_Frames.h"
#include "compilers/common/ui/Slice_Frames.h"
#include "tests/compilers/ui/Frame_Page_Env.h"

#include "Frames/ui/Page_Master.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <algorithm>

class Slice_Frames : public Frame_Page_Env {
protected:
    template <class Frame>
    Frame* Open(TFrame_Type Type, const std::string& Ini, int Command = 78)
    {
        return Frame_Page_Env::Open<Frame>(Type, Ini, Command);
    }
    // Pixels of the sketch in a global rectangle that are black.
    static int Black_Pixels(TSlice_Annotation_Frame* f, double x1, double y1, double x2, double y2)
    {
        const QImage& img = f->Image->Picture();
        const TVnCanvasTools& t = *f->CTools;
        int n = 0;
        for (int x = t.x_local(x1); x <= t.x_local(x2); ++x)
            for (int y = t.y_local(y2); y <= t.y_local(y1); ++y)
                if (img.valid(x, y) && img.pixelColor(x, y) == QColor(Qt::black)) ++n;
        return n;
    }
};

TEST_F(Slice_Frames, ElevationRangeMethodIsSavedAsChosen)
{
    struct Case {
        int Stored, Saved;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        auto* f = Open<TSlice_Annotation_Frame>(F_Slice_Annotation,
                                                "[PROFILE_OPTIONS]\nDIMENSION_METHOD=" + std::to_string(c.Stored) + "\n");
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f->Dimension_Method[i]->isChecked(), i == c.Stored) << c.Stored;
        lines.clear();
        f->Save();
        EXPECT_TRUE(Has_Line("PROFILE_OPTIONS DIMENSION_METHOD " + std::to_string(c.Saved))) << ::testing::PrintToString(lines);
    }
    log.Lines.clear();
    static_cast<TSlice_Annotation_Frame*>(frame.get())->Dimensions_ButtonClick();
    EXPECT_TRUE(Logged("Error: The project dimensions window is not built yet.")) << ::testing::PrintToString(log.Lines);
}

TEST_F(Slice_Frames, CheckTabsFlipTheirFieldOnlyOnTheImage)
{
    auto* f = Open<TSlice_Annotation_Frame>(F_Slice_Annotation,
                                            "[PROFILE_OPTIONS]\nINCLUDE_TICKS=0\nINCLUDE_EDGES=1\nTITLE=Section A\n");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Frame_Class_Of(F_Slice_Annotation)->Class_Name, "TSlice_Annotation_Frame");
    EXPECT_TRUE(Tab_Ticked(f->Check_Sheets[TSlice_Annotation_Frame::tEdges]));
    EXPECT_FALSE(Tab_Ticked(f->Check_Sheets[TSlice_Annotation_Frame::tTicks]));
    TElTabSheet* ticks = f->Check_Sheets[TSlice_Annotation_Frame::tTicks];
    const QRect r = f->PC1->Tab_Bar()->tabRect(ticks->TabIndex());
    // Ticks at x = 0, 50, ... from y 105 to 120: black once on.
    EXPECT_EQ(Black_Pixels(f, 49, 108, 51, 117), 0);
    // A press beside the image redraws but changes nothing.
    f->Image->Picture().fill(Qt::red);
    f->PC1_OnMouseDown(r.right() - 4, r.center().y());
    EXPECT_FALSE(f->Plot_Ticks);
    EXPECT_NE(f->Image->Picture().pixelColor(1, 1), QColor(Qt::red));
    f->PC1_OnMouseDown(r.left() + 6, r.center().y());
    EXPECT_TRUE(f->Plot_Ticks);
    EXPECT_TRUE(Tab_Ticked(ticks));
    EXPECT_GT(Black_Pixels(f, 49, 108, 51, 117), 0);
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line("PROFILE_OPTIONS INCLUDE_TICKS 1")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line("PROFILE_OPTIONS INCLUDE_EDGES 1"));
    EXPECT_TRUE(Has_Line("PROFILE_OPTIONS TITLE Section A"));
    // Written whether or not the control is enabled, in the order the drawing reads them.
    const auto at = [&](const std::string& k) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind("PROFILE_OPTIONS " + k + " ", 0) == 0; });
    };
    EXPECT_LT(at("PLOT_TITLE"), at("TITLE_SIZE"));
    EXPECT_LT(at("PLOT_HORIZONTAL_AXIS"), at("DIMENSION_METHOD"));
    EXPECT_NE(at("MAXIMUM_ELEVATION"), lines.end());
}

TEST_F(Slice_Frames, VerticalAxisAlertRedrawsWithoutTouchingSettings)
{
    auto* f = Open<TSlice_Annotation_Frame>(F_Slice_Annotation,
                                            "[PROFILE_OPTIONS]\nPLOT_VERTICAL_AXES=1\nLEFT_PLOT=1\nRIGHT_PLOT=0\n");
    ASSERT_NE(f, nullptr);
    // The west axis lies along x = 0 with outside ticks: left of the section.
    const int before = Black_Pixels(f, -8, 10, -1, 90);
    EXPECT_GT(before, 0);
    lines.clear();
    unsigned char off = 0;
    f->Receive_Alert(nullptr, "PLOT_LEFT_AXIS", &off);
    EXPECT_FALSE(f->Plot_Left_Axis);
    EXPECT_EQ(Black_Pixels(f, -8, 10, -1, 90), 0);
    unsigned char on = 1;
    f->Receive_Alert(nullptr, "PLOT_RIGHT_AXIS", &on);
    EXPECT_TRUE(f->Plot_Right_Axis);
    EXPECT_GT(Black_Pixels(f, 211, 10, 218, 90), 0);
    f->Receive_Alert(nullptr, "SOMETHING_ELSE", &off);
    EXPECT_TRUE(f->Plot_Right_Axis);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(Read_Opt_Bool("PROFILE_OPTIONS", "LEFT_PLOT", false));
}

TEST_F(Slice_Frames, AnnotationHoldsItsSubPages)
{
    auto* f = Open<TSlice_Annotation_Frame>(F_Slice_Annotation, "");
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->Check_Sheets[TSlice_Annotation_Frame::tEndpoints]->findChild<TSlice_EndLabs_Frame*>(), nullptr);
    EXPECT_NE(f->Check_Sheets[TSlice_Annotation_Frame::tHorizontal_Axis]->findChild<THorizontal_Axis_Frame*>(), nullptr);
    // The vertical-axes page is not built yet and says so.
    auto* placeholder = f->Check_Sheets[TSlice_Annotation_Frame::tVertical_Axes]->findChild<TUnbuilt_Frame*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->Internal_Message(), "Frame F_Vertical_Axes is not built yet.");
}

TEST_F(Slice_Frames, SliceLineSwathOnlyWhereAllowedAndOffsetsFollowTheirChoice)
{
    for (int command : {78, 272}) {
        auto* f = Open<TSlice_Line_Ops_Frame>(F_Slice_Line_Ops, "[INDEX_MAP]\nLABEL_ENDPOINTS=1\nSHOW_PROFILE_SWATH=1\nLABEL_AUTO_OFFSET=1\n", command);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Profile_Swath->isHidden(), command != 78);
        lines.clear();
        f->Save();
        EXPECT_EQ(Saved("INDEX_MAP", "SHOW_PROFILE_SWATH"), command == 78) << command;
        EXPECT_TRUE(f->Label_Offset->isEnabled());
        EXPECT_FALSE(f->Offsets[1]->isEnabled());
        f->Manual_Offset->click();
        EXPECT_FALSE(f->Label_Offset->isEnabled());
        EXPECT_TRUE(f->Offsets[1]->isEnabled());
        EXPECT_TRUE(f->Start_Prompt->isEnabled());
    }
}

TEST_F(Slice_Frames, SliceLineLooksAgainAfterTheStartYMenuCloses)
{
    auto* f = Open<TSlice_Line_Ops_Frame>(F_Slice_Line_Ops, "[INDEX_MAP]\nLABEL_ENDPOINTS=1\nLABEL_AUTO_OFFSET=1\n");
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->Offsets[1]->isEnabled());
    // The choice moves without its signal, as a setting changed behind the page would.
    {
        const QSignalBlocker automatic(f->Automatic_Offset), manual(f->Manual_Offset);
        f->Manual_Offset->setChecked(true);
    }
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), f->Offsets[1]->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(f->Offsets[1], &ev);
    QMenu* menu = f->Offsets[1]->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "the Start Y edit opens its menu";
    menu->close();
    QApplication::processEvents();
    EXPECT_TRUE(f->Offsets[1]->isEnabled());
    EXPECT_TRUE(f->Start_Prompt->isEnabled());
    EXPECT_FALSE(f->Label_Offset->isEnabled());
}
