// The window of a dropped file: the frame comes from the registry (an unregistered type fails
// before any window), Import saves the frame's options and the opacity, Cancel saves nothing.
#include "Frames/ui/Dropped_File_Window.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Base_Frame.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the import window of a dropped image through its real modal run, with a small registered
// frame whose Save only sets a flag in the settings. The flag shows whether the window reached the
// frame's Save. Each test that opens the window queues its answer first, because the run blocks
// until a button closes it.
class TImage_Stand_In : public TBase_Frame {
public:
    using TBase_Frame::TBase_Frame;
    void Save() override { Write_Opt_Bool(nullptr, "MAP_BACKGROUND", "STAND_IN_SAVED", true); }
};

class DroppedFileWindow : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Open_Project("");
        image.Kind = TDropped_File_Kind::Image;
        image.Frame_Type = F_Image;
        image.Command = 355;
        image.Class_Name = "TImage_Frame";
        image.Section_Parameter = "MAP_BACKGROUND";
    }
    void TearDown() override
    {
        // Also runs after the test that registers nothing, so removing an absent type must do no
        // harm.
        Unregister_Frame_Class(F_Image);
        Options_Window_Env::TearDown();
    }
    // Answers the window when it shows: the opacity (images), then Import or Cancel.
    static void Answer(int opacity, bool import)
    {
        // A zero timer fires once the window's own event loop runs, so Answer has to be called
        // before the window opens. The arguments are captured by value because Answer has returned
        // by then.
        QTimer::singleShot(0, [=] {
            auto* w = qobject_cast<TDropped_File_Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle().toStdString(), "Zembra2D - Import photo.png");
            // The opacity box can be absent, so it is tested before use.
            if (w->Opacity) w->Opacity->setValue(opacity);
            (import ? w->Import_Button : w->Cancel_Button)->click();
        });
    }
    TDropped_File_Frame image;
};

}  // namespace

TEST_F(DroppedFileWindow, UnregisteredFramesFailBeforeAnyWindow)
{
    try {
        // No answer is queued here: the failure must come before a window could wait for one.
        Run_Dropped_File_Window(nullptr, "/p/photo.png", image);
        FAIL() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "The import options window of photo.png is not available yet.");
    }
}

TEST_F(DroppedFileWindow, ImportSavesTheOptionsAndTheOpacity)
{
    Register_Frame_Class(F_Image, "TImage_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TImage_Stand_In(Owner); });
    // Cancel goes first, while the flag is still unset; run after Import, it could not prove that
    // nothing was saved.
    Answer(40, false);
    EXPECT_FALSE(Run_Dropped_File_Window(nullptr, "/p/photo.png", image));
    EXPECT_FALSE(Read_Opt_Bool("MAP_BACKGROUND", "STAND_IN_SAVED", false));
    Answer(40, true);
    EXPECT_TRUE(Run_Dropped_File_Window(nullptr, "/p/photo.png", image));
    EXPECT_TRUE(Read_Opt_Bool("MAP_BACKGROUND", "STAND_IN_SAVED", false));
    // The default of 0 differs from 40, so the value must really have been stored.
    EXPECT_EQ(Read_Opt_Int("MAP_BACKGROUND", "OPACITY", 0), 40);
}
