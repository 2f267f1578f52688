// The 3D cage page made from the frame-class table: the base plane of command 1061 offers only
// base items (the "On" buttons tick nothing hidden, CONVERT_Z is neither shown nor saved), the
// dimension method enables the dimensions button or the manual extents, the button reports the
// missing dimensions window, and the preview draws ticked panels.

#include "compilers/common/ui/Cage_Frame.h"
#include "shell/ui/Compiler_Windows.h"

#include "Frames/Frame_Registry.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

// Fixture that makes the page through the frame-class table instead of constructing it directly,
// so registration and class name are tested along with it. Script lines go to the lines list
// handed to Initialize.
class Cage_Frame : public Options_Window_Env {
protected:
    // The returned pointer is only borrowed: the frame member owns the page, and the next Open
    // frees it. It is null when the type is not registered or the page is of another class, so
    // callers assert on it first.
    TCage_Frame* Open(const std::string& ini, int Command)
    {
        frame.reset();
        Open_Project(ini);
        Register_Compiler_Frames();
        const TFrame_Class* c = Frame_Class_Of(F_Cage);
        EXPECT_NE(c, nullptr);
        // EXPECT_NE records a failure but does not leave the function, so this return keeps the
        // null entry from being dereferenced.
        if (!c) return nullptr;
        EXPECT_EQ(c->Class_Name, "TCage_Frame");
        if (!frame_host) frame_host = std::make_unique<QWidget>();
        frame.reset(c->Make(frame_host.get()));
        frame->Initialize(frame_host.get(), F_Cage, Command, nullptr, "", &lines);
        return qobject_cast<TCage_Frame*>(frame.get());
    }
    void TearDown() override
    {
        // The page goes before the host widget it was given, so it never outlives it, and both go
        // before the base class takes its environment down.
        frame.reset();
        frame_host.reset();
        Options_Window_Env::TearDown();
    }
    bool Saved(const std::string& Key) const
    {
        // rfind with position 0 is a starts-with test. The space after the key keeps longer keys
        // out: "CAGE BASE_PANEL 1" matches BASE_PANEL, "CAGE BASE_PANEL_COLOR 255" does not.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind("CAGE " + Key + " ", 0) == 0; });
    }
    std::unique_ptr<QWidget> frame_host;
    std::unique_ptr<TBase_Frame> frame;
};

TEST_F(Cage_Frame, BasePlaneOffersOnlyBaseItems)
{
    TCage_Frame* f = Open("[CAGE]\nWEST_PANEL=1\nBASE_PANEL=0\n", 1061);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Dimension_Method[0]->text().toStdString(), "Project XY");
    EXPECT_EQ(f->Dimension_Method[2]->text().toStdString(), "Manual XY");
    // Index 4 is the base plane. isHidden reports an explicit hide, so it works although the host
    // is never shown; isVisible would be false for every box here.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f->Panels[i]->isHidden(), i != 4) << i;
        EXPECT_EQ(f->Grids[i]->isHidden(), i != 4) << i;
    }
    // A ticked but hidden panel shows no colour button.
    EXPECT_TRUE(f->Panels[0]->isChecked());
    EXPECT_TRUE(f->Panel_Colors[0]->isHidden());
    EXPECT_TRUE(f->Z_Group->isHidden());
    EXPECT_TRUE(f->Corner_Column[0]->isHidden());
    EXPECT_TRUE(f->Top_Column[1]->isHidden());
    // The two "On" actions have to skip hidden boxes: Panels[4] becomes ticked while the hidden
    // Panels[1] stays as it was.
    f->Toggle_Panels(true);
    f->Toggle_Axis_Labels(true);
    EXPECT_TRUE(f->Panels[4]->isChecked());
    EXPECT_FALSE(f->Panels[1]->isChecked());
    EXPECT_FALSE(f->Panel_Colors[4]->isHidden());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f->Base_Labels[0][i]->isChecked());
        EXPECT_FALSE(f->Corner_Labels[0][i]->isChecked());
        EXPECT_FALSE(f->Top_Labels[0][i]->isChecked());
    }
    // Emptied so that Saved sees only what this Save writes.
    lines.clear();
    f->Save();
    EXPECT_TRUE(Saved("BASE_PANEL"));
    EXPECT_TRUE(Saved("CONVERT_XY"));
    EXPECT_FALSE(Saved("CONVERT_Z")) << ::testing::PrintToString(lines);

    // This frees the first page, so f must not be used from here on. Command 135 offers the whole
    // cage, the contrast to 1061: all grids can be ticked and CONVERT_Z is written.
    TCage_Frame* full = Open("", 135);
    ASSERT_NE(full, nullptr);
    full->Toggle_Grids(true);
    for (TCheckBox* b : full->Grids) EXPECT_TRUE(b->isChecked());
    lines.clear();
    full->Save();
    EXPECT_TRUE(Saved("CONVERT_Z"));
    EXPECT_TRUE(Saved("TOP_GRID"));
}

TEST_F(Cage_Frame, DimensionMethodEnablesButtonOrExtents)
{
    TCage_Frame* f = Open("[CAGE]\nDIMENSION_METHOD=0\n", 135);
    ASSERT_NE(f, nullptr);
    struct Case {
        int Method;
        bool Button, Extents;
    };
    // The method number is also the radio button's index: 0 enables only the button, 2 only the
    // manual extents, and 1 neither.
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}}) {
        f->Dimension_Method[c.Method]->setChecked(true);
        EXPECT_EQ(f->Dimensions_Button->isEnabled(), c.Button) << c.Method;
        EXPECT_EQ(f->Manual_Panel->isEnabled(), c.Extents) << c.Method;
    }
    log.Lines.clear();
    f->DimensionsButtonClick();
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](const std::string& l) {
        return l == "Error: The project dimensions window is not built yet.";
    })) << ::testing::PrintToString(log.Lines);
}

TEST_F(Cage_Frame, PreviewFillsTickedPanels)
{
    // The colour number holds red in its low byte, so 255 reads back as QColor(255, 0, 0).
    TCage_Frame* f = Open("[CAGE]\nBASE_PANEL=1\nBASE_PANEL_COLOR=255\nTOP_PANEL=0\n", 135);
    ASSERT_NE(f, nullptr);
    f->Draw_Preview();
    const QImage& img = f->Image->Picture();
    // The middle of the base face (between (43, 274) and (293, 174)) is the panel's red.
    EXPECT_EQ(img.pixelColor(168, 224), QColor(255, 0, 0));
    // The top face is not filled.
    EXPECT_EQ(img.pixelColor(168, 74), QColor(Qt::white));
}
