// The map border page and the margins page made from the frame-class table: the border keys
// read and written in PERI2D whatever the page's parameter, the tick style from its two check
// boxes, a size that is no number, the cartoon showing a switched-off axis dotted in silver and
// its labels at the major steps, and the margins page's uniform and per-column modes.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/common/ui/Map_Border_Frames.h"

#include "Frames/Frame_Registry.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <algorithm>

// Makes the map border and margins pages through the frame-class table, then checks their
// controls, the script lines they write and the pixels of the border cartoon. Open registers the
// frames, looks up the class, makes the frame and initialises it with a command and a parameter.
// One host serves the whole test, but only the latest frame exists.
class Map_Border_Frames : public Options_Window_Env {
protected:
    template <class F>
    F* Open(TFrame_Type Type, const std::string& ini, int Command, const std::string& P1)
    {
        // The old frame goes before its project is replaced, so pointers from an earlier Open are
        // dead from here on.
        frame.reset();
        Open_Project(ini);
        Register_Compiler_Frames();
        const TFrame_Class* c = Frame_Class_Of(Type);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and null returned for the caller to assert on.
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        if (!frame_host) frame_host = std::make_unique<QWidget>();
        frame.reset(c->Make(frame_host.get()));
        frame->Initialize(frame_host.get(), Type, Command, nullptr, P1, &lines);
        // Null if the table made a frame of another class. The fixture keeps ownership either way.
        return qobject_cast<F*>(frame.get());
    }
    void TearDown() override
    {
        // The frame must go before its host: the host would delete it as a child, and the smart
        // pointer would then delete it again.
        frame.reset();
        frame_host.reset();
        Options_Window_Env::TearDown();
    }
    bool Has_Line(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
    std::unique_ptr<QWidget> frame_host;
    std::unique_ptr<TBase_Frame> frame;
};

TEST_F(Map_Border_Frames, BorderKeysLieInPeri2dAndTheTickStyleFollowsItsBoxes)
{
    auto* f = Open<TMap_Border_Cartoon_Frame>(
        F_Map_Border_Cartoon, "[PERI2D]\nBORDER_TICK_STYLE=2\nBORDER_PLOT_WESTERN_TITLE=1\nBORDER_TITLE_SIZE=1.5\n", 93,
        "PERI2D_LOCMAP");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Inside->isChecked());
    EXPECT_TRUE(f->Outside->isChecked());
    EXPECT_TRUE(f->Titles[0]->isChecked());
    struct Case {
        bool In, Out;
        int Style;
    };
    // Inside counts 1 and outside 2, and the style is their sum: both give 3, neither 0.
    for (const Case& c : {Case{true, true, 3}, Case{true, false, 1}, Case{false, true, 2}, Case{false, false, 0}}) {
        f->Inside->setChecked(c.In);
        f->Outside->setChecked(c.Out);
        f->Update_Frame();
        EXPECT_EQ(f->Tick_Style, c.Style) << c.In << c.Out;
    }
    // The last case left both boxes off, so ticking Inside alone gives the style 1 expected in the
    // saved line.
    f->Inside->setChecked(true);
    f->Update_Frame();
    f->Title_Size->setText("big");
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line("PERI2D BORDER_TICK_STYLE 1")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line("PERI2D BORDER_PLOT_WESTERN_TITLE 1"));
    // Text that is no number is stored as this marker value, not as 0 or the former 1.5.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PERI2D", "BORDER_TITLE_SIZE", 0), -1.7e308);
    // The page was opened with the parameter PERI2D_LOCMAP. The space in the prefix matters, for
    // without it lines in that section would pass too.
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("PERI2D ", 0), 0u) << l;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("PERI2D BORDER_PERIMETER_LTYPE ", 0) == 0;
    }));
}

TEST_F(Map_Border_Frames, CartoonShowsSwitchedOffAxesInSilver)
{
    auto* f = Open<TMap_Border_Cartoon_Frame>(F_Map_Border_Cartoon,
                                              "[PERI2D]\nBORDER_PLOT_WEST_AXIS=0\nBORDER_PLOT_EAST_AXIS=1\n"
                                              "BORDER_BORDER_LTYPE=SOLID/1/0/0.00\n",
                                              93, "PERI2D");
    ASSERT_NE(f, nullptr);
    const QImage& img = f->Cartoon->Picture();
    ASSERT_EQ(img.size(), QSize(409, 401));
    // Counts silver and black pixels down one column. The larger drawing coordinate comes first
    // because y_local turns the axis over, giving it the smaller pixel row.
    const auto column = [&](int x) {
        int silver = 0, black = 0;
        for (int y = f->Tools.y_local(480); y <= f->Tools.y_local(220); ++y) {
            const QColor c = img.pixelColor(x, y);
            silver += c == QColor(0xC0, 0xC0, 0xC0);
            black += c == QColor(Qt::black);
        }
        return std::pair{silver, black};
    };
    const auto [west_silver, west_black] = column(f->Tools.x_local(100));
    // A dotted line leaves gaps, so a modest count of silver is enough, but no black may appear;
    // the solid east axis must fill over 200 rows.
    EXPECT_GT(west_silver, 10);
    EXPECT_EQ(west_black, 0);
    const auto [east_silver, east_black] = column(f->Tools.x_local(400));
    EXPECT_GT(east_black, 200);
    (void)east_silver;
    // Tick style 0: the axes carry no ticks, so nothing is drawn just inside the east axis.
    EXPECT_EQ(img.pixelColor(f->Tools.x_local(400) - 3, f->Tools.y_local(290)), QColor(Qt::white));
}

TEST_F(Map_Border_Frames, MarginsUniformOrFromColumns)
{
    auto* m = Open<TMargins_Frame>(F_Margins, "[VERTICAL_IMAGE]\nUNIFORM_MARGINS=0\nLEFT_MARGIN=7\n", 827, "");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Variable->isChecked());
    EXPECT_EQ(m->Margins[0]->Value(), 7);
    EXPECT_FALSE(m->Pixels_Group->isEnabled());
    EXPECT_TRUE(m->Columns_Group->isEnabled());
    lines.clear();
    // Switches the page to uniform margins and writes the keys at once, with no Save. The first
    // argument lands in LEFT_MARGIN and the last in BASE_MARGIN.
    m->Set_Uniform_Margins(1, 2, 3, 4);
    EXPECT_TRUE(m->Uniform->isChecked());
    EXPECT_TRUE(m->Pixels_Group->isEnabled());
    EXPECT_FALSE(m->Columns_Group->isEnabled());
    for (const char* l : {"VERTICAL_IMAGE MARGINS 1", "VERTICAL_IMAGE UNIFORM_MARGINS 1", "VERTICAL_IMAGE LEFT_MARGIN 1",
                          "VERTICAL_IMAGE BASE_MARGIN 4"})
        EXPECT_TRUE(Has_Line(l)) << l << ::testing::PrintToString(lines);

    // Command 824 offers no choice of mode: both mode buttons and the column group are hidden, and
    // only the pixel margins remain.
    auto* only = Open<TMargins_Frame>(F_Margins, "", 824, "");
    ASSERT_NE(only, nullptr);
    EXPECT_TRUE(only->Uniform->isHidden());
    EXPECT_TRUE(only->Variable->isHidden());
    EXPECT_TRUE(only->Columns_Group->isHidden());
    EXPECT_FALSE(only->Pixels_Group->isHidden());
}
