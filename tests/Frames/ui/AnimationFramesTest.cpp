// The animation option pages offscreen: the output page's format and caption tabs as stored
// and as clicked, the keys it saves read back by the video maker, the picture-input group of
// command 898, the enable rules; the iso-level frame count; the scene-animation input page's
// rules; the rotation page's tilt, description and axis editing; and the animation commands' options windows opening the registered pages.

#include "Frames/ui/Animation_Frames_Registration.h"
#include "Frames/ui/Animation_Option_Frames.h"
#include "Frames/ui/Animation_Rotation_Frame.h"

#include "Frames/Frame_Registry.h"
#include "commands/Animation_Frames.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/File_Edit.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Builds animation option pages on a project opened from a given INI text, works their controls
// and checks what Save writes back. Make opens the project first, then creates the page in a host
// widget, lets Initialize load the settings into the controls and shows it. Clicks on tab images
// go straight to the page's mouse handlers, while other controls are clicked or set directly.
// Stored reads the project settings after Save, and lines collects the script lines. Other tests
// call the counting and vector functions alone, or open whole commands through the frame registry.
class Animation_Frames_Env : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        // Make creates its pages directly; it is Frame_Class_Of and the command windows that need
        // the registration.
        Register_Animation_Frames();
    }
    void TearDown() override
    {
        // The pages are children of this widget and go with it, before the base takes down the
        // environment they were initialised in.
        frames_host.reset();
        Options_Window_Env::TearDown();
    }
    // Each call opens a new project, empties lines and replaces the host, which deletes the page
    // made before. A pointer from an earlier call must not be used afterwards.
    template <class Frame>
    Frame* Make(TFrame_Type Type, int Command, const std::string& Ini)
    {
        Open_Project(Ini);
        lines.clear();
        frames_host = std::make_unique<QWidget>();
        frames_host->resize(1000, 1400);
        // The host widget owns the page, so nothing here deletes it.
        auto* f = new Frame(frames_host.get());
        f->resize(1000, 1400);
        f->Initialize(frames_host.get(), Type, Command, nullptr, "", &lines);
        frames_host->show();
        return f;
    }
    TAnimation_Options_Frame* Options(int Command, const std::string& Ini = "")
    {
        return Make<TAnimation_Options_Frame>(F_Animation_Options, Command, Ini);
    }
    // The fallback text tells a key that is absent from one stored with an empty value.
    std::string Stored(const std::string& s, const std::string& k) const { return Project->Ini()->ReadString(s, k, "<none>"); }
    // A press on the image of a sheet's tab, as the user selects a radio tab or ticks a check tab.
    static QPoint Tab_Image_Point(TElTabSheet* Sheet)
    {
        // The point lies 6 pixels in from the left edge of the tab, at half its height, where the
        // image is drawn. A press elsewhere on the tab would not test the image.
        const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
        return QPoint(r.left() + 6, r.center().y());
    }
    void Click_Output_Tab(TAnimation_Options_Frame* f, TElTabSheet* Sheet)
    {
        const QPoint p = Tab_Image_Point(Sheet);
        // Calls the handler itself with tab bar coordinates; no Qt mouse event is sent.
        f->PC_OnMouseDown(p.x(), p.y());
    }
    void Click_Input_Tab(TAnimation_Options_Frame* f, TElTabSheet* Sheet)
    {
        const QPoint p = Tab_Image_Point(Sheet);
        // The input group has its own page control and handler, separate from those of the output
        // tabs.
        f->Input_PC_OnMouseDown(p.x(), p.y());
    }

    std::unique_ptr<QWidget> frames_host;
};

using AnimationFrames = Animation_Frames_Env;

TEST_F(AnimationFrames, TheStoredFormatSelectsItsTabAndIsSavedUnchanged)
{
    // With no key the format is 0. The values 7 and -1 match no tab but must still come through
    // Save as they were.
    const struct {
        const char* ini;
        int format;
        int tab;  // -1: no format tab carries the selected image
    } cases[] = {{"", 0, 0},
                 {"VIDEO_FORMAT=1\n", 1, 1},
                 {"VIDEO_FORMAT=2\n", 2, 2},
                 {"VIDEO_FORMAT=3\n", 3, 3},
                 {"VIDEO_FORMAT=4\n", 4, 4},
                 {"VIDEO_FORMAT=5\n", 5, 5},
                 {"VIDEO_FORMAT=7\n", 7, -1},
                 {"VIDEO_FORMAT=-1\n", -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        TAnimation_Options_Frame* f = Options(70, std::string("[ANIMATOR]\n") + c.ini);
        EXPECT_EQ(f->Output_Type, c.format);
        // Checks every format tab, so a second one left selected would be noticed.
        for (int i = 0; i < TAnimation_Options_Frame::Format_Count; ++i)
            EXPECT_EQ(f->Format_Sheets[static_cast<std::size_t>(i)]->ImageIndex(),
                      i == c.tab ? Tab_Image_Radio_On : Tab_Image_Radio_Off)
                << i;
        // With no format tab to show, the page opens on the label tab.
        EXPECT_EQ(f->PC1->ActivePage(), c.tab >= 0 ? f->Format_Sheets[static_cast<std::size_t>(c.tab)] : f->Label_Sheet);
        f->Save();
        EXPECT_EQ(Stored("ANIMATOR", "VIDEO_FORMAT"), std::to_string(c.format));
    }
}

TEST_F(AnimationFrames, TabClicksChooseTheFormatAndTheCaptionsAndTheVideoMakerReadsThem)
{
    TAnimation_Options_Frame* f = Options(70, "[ANIMATOR]\nVIDEO_FORMAT=0\nLABEL_IMAGES=0\nFPS=10\n");
    EXPECT_EQ(f->Label_Sheet->ImageIndex(), Tab_Image_Unticked);
    // Selecting one format has to clear the image of the former one, as the tabs act like radio
    // buttons.
    Click_Output_Tab(f, f->Format_Sheets[4]);
    EXPECT_EQ(f->Output_Type, 4);
    EXPECT_EQ(f->Format_Sheets[4]->ImageIndex(), Tab_Image_Radio_On);
    EXPECT_EQ(f->Format_Sheets[0]->ImageIndex(), Tab_Image_Radio_Off);
    // The label tab acts like a tick box: each press on its image turns the captions over, and the
    // format is not involved.
    Click_Output_Tab(f, f->Label_Sheet);
    EXPECT_TRUE(f->Label_Frames);
    EXPECT_EQ(f->Label_Sheet->ImageIndex(), Tab_Image_Ticked);
    // A click on the label tab leaves the format as it was.
    EXPECT_EQ(f->Output_Type, 4);

    const std::string movie = tmp.dir() + "out.mp4";
    f->Prefix->SetText("slice_");
    f->MP4_File->SetFilename(movie);
    // Format 4 leaves the frame rate enabled, so this value is saved.
    f->FPS->SetValue(24);
    f->Display->setChecked(true);
    f->Label_Position->SetItemIndex(5);
    f->Save();
    EXPECT_EQ(Stored("ANIMATOR", "LABEL_IMAGES"), "1");
    EXPECT_EQ(Stored("ANIMATOR", "LABEL_POSITION"), "5");
    // Looks for the key anywhere in a recorded line, so the check does not depend on how the line
    // is laid out.
    const auto recorded = [&](const std::string& key) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; });
    };
    EXPECT_TRUE(recorded("VIDEO_FORMAT"));
    EXPECT_TRUE(recorded("MP4_FILE"));
    // Created after Save because it takes its values from the settings when it is constructed.
    const Animation_Frames::TAnimation_Compiler maker;
    EXPECT_EQ(maker.Output_Format, 4);
    EXPECT_EQ(maker.Output_File, movie);
    EXPECT_EQ(maker.Prefix, "slice_");
    EXPECT_EQ(maker.FPS, 24);
    EXPECT_TRUE(maker.Display_Video);

    // Clicked again, the label tab is unticked and the captions are off.
    Click_Output_Tab(f, f->Label_Sheet);
    f->Save();
    EXPECT_EQ(Stored("ANIMATOR", "LABEL_IMAGES"), "0");
}

TEST_F(AnimationFrames, TheFrameRateAndDisplayFollowTheFormat)
{
    // Format 0 uses neither control, format 3 uses the display switch without a rate, and the
    // others use both.
    const struct {
        int format;
        bool rate;
        bool display;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, true}, {3, false, true}, {4, true, true}, {5, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TAnimation_Options_Frame* f = Options(70, "[ANIMATOR]\nVIDEO_FORMAT=" + std::to_string(c.format) + "\nFPS=12\n");
        EXPECT_EQ(f->FPS->isEnabled(), c.rate);
        EXPECT_EQ(f->Display->isEnabled(), c.display);
        // A greyed rate is not saved over what is stored.
        f->FPS->SetValue(30);
        f->Save();
        // The control holds 30 in each case. Where the rate is greyed, the 12 from the INI text
        // has to remain.
        EXPECT_EQ(Stored("ANIMATOR", "FPS"), c.rate ? "30" : "12");
    }
    // Clicking a tab applies the rules at once.
    TAnimation_Options_Frame* f = Options(70, "[ANIMATOR]\nVIDEO_FORMAT=1\n");
    // The page was loaded with format 1, which enables both controls, so the changes below come
    // from the clicks alone.
    Click_Output_Tab(f, f->Format_Sheets[3]);
    EXPECT_FALSE(f->FPS->isEnabled());
    EXPECT_TRUE(f->Display->isEnabled());
    Click_Output_Tab(f, f->Format_Sheets[0]);
    EXPECT_FALSE(f->Display->isEnabled());
}

TEST_F(AnimationFrames, CaptionColoursAndBackgroundFollowTheirSwitches)
{
    TAnimation_Options_Frame* f =
        Options(70, "[ANIMATOR]\nLABEL_COLOR_AUTOMATIC=1\nLABEL_FILL_BACKGROUND=0\nLABEL_COLOR=255\n");
    // An automatic colour leaves nothing to choose, and without a filled background its colour has
    // no use, so both buttons start greyed.
    EXPECT_FALSE(f->Label_Color->isEnabled());
    EXPECT_FALSE(f->Label_Background->isEnabled());
    f->Label_Color_Manual->click();
    f->Label_Fill_Background->click();
    EXPECT_TRUE(f->Label_Color->isEnabled());
    EXPECT_TRUE(f->Label_Background->isEnabled());
    f->Label_Color->SetColor(TColor(0x00FF00));
    f->Save();
    EXPECT_EQ(Stored("ANIMATOR", "LABEL_COLOR_AUTOMATIC"), "0");
    EXPECT_EQ(Stored("ANIMATOR", "LABEL_FILL_BACKGROUND"), "1");
    // The colour is stored as a decimal number: 0x00FF00 is written as 65280.
    EXPECT_EQ(Stored("ANIMATOR", "LABEL_COLOR"), std::to_string(0x00FF00));
}

TEST_F(AnimationFrames, TheLabelTabAndItsCaptionDependOnTheCommand)
{
    // A null caption marks the commands without a label tab, for which title and tick are not
    // checked.
    const struct {
        int command;
        bool label_tab;
        const char* caption;
    } cases[] = {{70, true, "Add Date/Time Captions To Images"},
                 {66, true, "Add Date/Time Captions To Images"},
                 {68, true, "Add Slice Coordinate Captions To Images"},
                 {909, false, nullptr},
                 {898, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        TAnimation_Options_Frame* f = Options(c.command, "[ANIMATOR]\nLABEL_IMAGES=1\nVIDEO_FORMAT=1\n");
        EXPECT_EQ(f->Label_Sheet->TabVisible(), c.label_tab);
        if (c.caption) {
            EXPECT_EQ(f->Label_Group->title().toStdString(), c.caption);
            EXPECT_EQ(f->Label_Sheet->ImageIndex(), Tab_Image_Ticked);
        }
        // Without the tab the stored captions switch is left alone.
        Project->Ini()->WriteString("ANIMATOR", "LABEL_IMAGES", "stored");
        // The marker text was put in after the page had read its settings, so it survives only if
        // Save leaves the key alone. With the tab, Save replaces it with 1.
        f->Save();
        EXPECT_EQ(Stored("ANIMATOR", "LABEL_IMAGES"), c.label_tab ? "1" : "stored");
    }
}

TEST_F(AnimationFrames, PicturesToVideoHasItsInputGroupAndNoNoneTab)
{
    for (const bool from_sheet : {false, true}) {
        SCOPED_TRACE(from_sheet);
        // CROSSFADE=0 is why the fade time is greyed in both rounds, even with the datasheet
        // chosen.
        TAnimation_Options_Frame* f = Options(898, std::string("[PICS2VID]\nDATASHEET_INPUT=") + (from_sheet ? "1" : "0") +
                                                       "\nCROSSFADE=0\n[ANIMATOR]\nVIDEO_FORMAT=4\nPREFIX=old\n");
        EXPECT_FALSE(f->Input_Group->isHidden());
        // This command hides the tab of format 0.
        EXPECT_FALSE(f->Format_Sheets[0]->TabVisible());
        EXPECT_EQ(f->Input_Type, from_sheet ? 1 : 0);
        EXPECT_EQ((from_sheet ? f->Datasheet_Sheet : f->Folder_Sheet)->ImageIndex(), Tab_Image_Radio_On);
        // The prefix belongs to the folder input; the image column, hold time and crossfade belong
        // to the datasheet input. Exactly one side is enabled at a time.
        EXPECT_EQ(f->Prefix->isEnabled(), !from_sheet);
        EXPECT_EQ(f->Image_Column->isEnabled(), from_sheet);
        EXPECT_EQ(f->Hold_Seconds->isEnabled(), from_sheet);
        EXPECT_EQ(f->Crossfade->isEnabled(), from_sheet);
        EXPECT_FALSE(f->Fade_Seconds->isEnabled());
    }
    TAnimation_Options_Frame* f = Options(898, "[PICS2VID]\nDATASHEET_INPUT=0\nFADE_SECONDS=1.5\n");
    // The enable rules have to follow the click at once, without loading the page again.
    Click_Input_Tab(f, f->Datasheet_Sheet);
    EXPECT_EQ(f->Input_Type, 1);
    EXPECT_EQ(f->Folder_Sheet->ImageIndex(), Tab_Image_Radio_Off);
    EXPECT_FALSE(f->Prefix->isEnabled());
    EXPECT_TRUE(f->Crossfade->isEnabled());
    // The fade time needs both the datasheet input and the crossfade, and the second is switched
    // on here.
    f->Crossfade->click();
    EXPECT_TRUE(f->Fade_Seconds->isEnabled());
    f->Hold_Seconds->SetAsFloat(2.25);
    f->Save();
    EXPECT_EQ(Stored("PICS2VID", "DATASHEET_INPUT"), "1");
    EXPECT_EQ(Stored("PICS2VID", "CROSSFADE"), "1");
    EXPECT_EQ(Stored("PICS2VID", "HOLD_SECONDS"), "2.25");
    // The value was not edited, so Save has to write back the 1.5 that was loaded.
    EXPECT_EQ(Stored("PICS2VID", "FADE_SECONDS"), "1.5");
    Click_Input_Tab(f, f->Folder_Sheet);
    EXPECT_EQ(f->Input_Type, 0);
    f->Save();
    EXPECT_EQ(Stored("PICS2VID", "DATASHEET_INPUT"), "0");
    // Other commands show no input group and never write its switch.
    TAnimation_Options_Frame* g = Options(70, "");
    // Making this page deleted the one in f and opened a project without the PICS2VID section, so
    // a key found below could only come from this Save.
    EXPECT_TRUE(g->Input_Group->isHidden());
    EXPECT_TRUE(g->Format_Sheets[0]->TabVisible());
    g->Save();
    EXPECT_EQ(Stored("PICS2VID", "DATASHEET_INPUT"), "<none>");
}

TEST_F(AnimationFrames, IsolevelFramesCountTheStepsOfTheRange)
{
    // Both ends of the range count, and a last partial step counts as a whole one: 10 / 3 is 3.33,
    // rounded up to 4 steps, which makes 5 frames. A step of 20 over 10 still gives the two ends,
    // and an empty range gives one frame. The order of the limits and the sign of the step do not
    // matter. A step of zero or close to it, such as 5e-8, gives 0 instead of a huge number.
    const struct {
        double min, max, inc;
        int frames;
    } cases[] = {{0, 10, 3, 5},   {0, 10, 2.5, 5}, {0, 10, 0, 0},    {0, 10, 5e-8, 0}, {10, 0, 2, 6},
                 {0, 10, -2, 6}, {0, 10, 20, 2},  {5, 5, 1, 1},     {0, 1e300, 1e-300, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Animation_Frames::Isolevel_Frame_Count(c.min, c.max, c.inc), c.frames) << c.min << " " << c.max << " " << c.inc;

    auto* f = Make<TAnimation_Isolevel_Frame>(F_Animation_Isolevel, 66,
                                              "[ZB3D_ISO_ANIMATION]\nMINIMUM=0\nMAXIMUM=10\nINCREMENT=3\nORDER=0\n");
    // The same count as in the table above, shown in a field the user cannot edit.
    EXPECT_EQ(f->Total_Frames->Text(), "5");
    EXPECT_FALSE(f->Total_Frames->isEnabled());
    EXPECT_TRUE(f->Max_To_Min->isChecked());
    // Every typed change recounts.
    f->Increment->setText("2.5");
    EXPECT_EQ(f->Total_Frames->Text(), "5");
    f->Maximum->setText("20");
    // 20 / 2.5 is 8 steps, which makes 9 frames.
    EXPECT_EQ(f->Total_Frames->Text(), "9");
    // While a step is being typed it can be zero for a moment; the page then shows 0 frames.
    f->Increment->setText("0");
    EXPECT_EQ(f->Total_Frames->Text(), "0");
    f->Increment->setText("4");
    f->Min_To_Max->click();
    f->Save();
    EXPECT_EQ(Stored("ZB3D_ISO_ANIMATION", "MAXIMUM"), "20");
    EXPECT_EQ(Stored("ZB3D_ISO_ANIMATION", "INCREMENT"), "4");
    // ORDER is 0 for maximum to minimum, as loaded above, and 1 for the reverse.
    EXPECT_EQ(Stored("ZB3D_ISO_ANIMATION", "ORDER"), "1");
}

TEST_F(AnimationFrames, SceneAnimationInputFollowsTheModeAndFocalChoice)
{
    auto* f = Make<TAnimate_3D_Frame>(F_Animate_3D, 909,
                                      "[ANIMATE_3D]\nSIMPLE=1\nFOCAL_POINT_SPECIFIED=0\nTRANSITIONS=40\n");
    // The simple mode uses the number of transitions and the advanced mode the columns. The focal
    // coordinates depend on their own switch.
    EXPECT_TRUE(f->Transitions->isEnabled());
    for (TComboBox* c : f->Columns) EXPECT_FALSE(c->isEnabled());
    for (TESBPosFloatEdit* e : f->Focal) EXPECT_FALSE(e->isEnabled());
    // The two choices are independent, so both have to be clicked before the columns and the focal
    // fields are enabled.
    f->Advanced->click();
    f->Focal_Specified->click();
    EXPECT_FALSE(f->Transitions->isEnabled());
    for (TComboBox* c : f->Columns) EXPECT_TRUE(c->isEnabled());
    for (TESBPosFloatEdit* e : f->Focal) EXPECT_TRUE(e->isEnabled());
    // Index 2 is the Z coordinate. The field takes a negative value, whatever its type name
    // suggests.
    f->Focal[2]->SetAsFloat(-12.5);
    f->Save();
    EXPECT_EQ(Stored("ANIMATE_3D", "SIMPLE"), "0");
    EXPECT_EQ(Stored("ANIMATE_3D", "FOCAL_POINT_SPECIFIED"), "1");
    EXPECT_EQ(Stored("ANIMATE_3D", "FOCAL_POINT_Z"), "-12.5");
    // The greyed frame count keeps what was stored.
    EXPECT_EQ(Stored("ANIMATE_3D", "TRANSITIONS"), "40");
}

TEST_F(AnimationFrames, TheAnimationCommandsOpenTheRegisteredPages)
{
    // A missing registration stops the test here, before the class is dereferenced below.
    for (const TFrame_Type t : {F_Animation_Options, F_Animation_Isolevel, F_Animate_3D, F_Animation_Rotation})
        ASSERT_NE(Frame_Class_Of(t), nullptr) << Frame_Type_Name(t);
    EXPECT_EQ(Frame_Class_Of(F_Animation_Options)->Class_Name, "TAnimation_Options_Frame");
    for (const int command : {66, 68, 69, 70, 898, 909}) {
        SCOPED_TRACE(command);
        Open_Command(command, "[ANIMATOR]\nVIDEO_FORMAT=2\n", true);
        // Pages have to be built before the dump is taken, since its Unbuilt list is what shows a
        // page that could not be made.
        mother->BuildAllPages();
        const std::vector<std::string> unbuilt = Dump().Unbuilt;
        for (const char* name : {"F_Animation_Options", "F_Animation_Isolevel", "F_Animate_3D", "F_Animation_Rotation"})
            EXPECT_EQ(std::count(unbuilt.begin(), unbuilt.end(), name), 0) << name;
        std::vector<TAnimation_Options_Frame*> pages;
        for (TBase_Frame* fr : mother->Frame_List->Live_Frames())
            if (auto* o = dynamic_cast<TAnimation_Options_Frame*>(fr)) pages.push_back(o);
        // Each command has the output page exactly once. The test stops on another count, as
        // pages[0] is read next.
        ASSERT_EQ(pages.size(), 1u);
        // The format 2 from the INI text shows that the page in the window was also loaded, not
        // just created.
        EXPECT_EQ(pages[0]->Output_Type, 2);
    }
}

TEST_F(AnimationFrames, RotationTiltIsTakenFromTheHorizontalOrConvertedFromTheOlderKey)
{
    // The older key counts from the vertical, so 60 becomes 90 - 60 = 30. The newer key wins when
    // both are present, and with no usable value the tilt is 15.
    const struct {
        const char* ini;
        int tilt;
    } cases[] = {{"ROTATION_TILT=60\n", 30},
                 {"", 15},
                 {"ROTATION_TILT_FROM_HORIZONTAL=40\nROTATION_TILT=60\n", 40},
                 {"ROTATION_TILT_FROM_HORIZONTAL=\n", 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        auto* f = Make<TAnimation_Rotation_Frame>(F_Animation_Rotation, 69, std::string("[ANIMATOR]\n") + c.ini);
        EXPECT_EQ(f->Tilt->Value(), c.tilt);
        // Holds the fallback text when the older key is absent, so the last check also shows that
        // Save does not create it.
        const std::string before = Stored("ANIMATOR", "ROTATION_TILT");
        f->Save();
        EXPECT_EQ(Stored("ANIMATOR", "ROTATION_TILT_FROM_HORIZONTAL"), std::to_string(c.tilt));
        EXPECT_EQ(Stored("ANIMATOR", "ROTATION_TILT"), before);
    }
}

TEST_F(AnimationFrames, RotationChoiceDescriptionAndSavedKeys)
{
    auto* f = Make<TAnimation_Rotation_Frame>(
        F_Animation_Rotation, 69,
        "[ANIMATOR]\nROTATION_TYPE=1\nCANNED_VIEW=2\nROTATION_TILT_FROM_HORIZONTAL=20\nNUMBER_OF_FRAMES=36\n"
        "DEGREES_PER_FRAME=2.5\nROTATION_MAGNIFICATION=150\n");
    // ROTATION_TYPE=1 selects the custom tab, while the predefined view is still loaded and
    // described.
    EXPECT_EQ(f->Custom_Sheet->ImageIndex(), Tab_Image_Radio_On);
    EXPECT_EQ(f->Rotation_PC->ActivePage(), f->Custom_Sheet);
    EXPECT_TRUE(f->Rotations[2]->isChecked());
    EXPECT_EQ(f->Description->text().toStdString(),
              "Start with the south end already tilted 20\u00b0 from horizontal toward the viewer, then rotate "
              "360\u00b0 clockwise about the vertical axis.");
    // Choosing another view changes the order in the description: view 2 starts tilted and then
    // turns, view 1 starts flat, tilts and then turns.
    f->Rotations[1]->click();
    EXPECT_EQ(f->Canned_View, 1);
    // The description is rebuilt when the tilt changes, not only when a view is chosen.
    f->Tilt->SetValue(35);
    EXPECT_EQ(f->Description->text().toStdString(),
              "Start with a horizontal plan view, tilt the south end 35\u00b0 toward the viewer, then rotate 360\u00b0 "
              "counterclockwise about the vertical axis.");
    // Starts from the custom type, goes to each tab and ends on the predefined one, which is why 0
    // is saved below.
    for (TElTabSheet* sheet : {f->Predefined_Sheet, f->Custom_Sheet, f->Predefined_Sheet}) {
        const QPoint p = Tab_Image_Point(sheet);
        f->Rotation_Page_Control_OnMouseDown(p.x(), p.y());
        EXPECT_EQ(f->Rotation_Type, sheet == f->Custom_Sheet ? 1 : 0);
        EXPECT_EQ(sheet->ImageIndex(), Tab_Image_Radio_On);
    }
    f->Save();
    EXPECT_EQ(Stored("ANIMATOR", "ROTATION_TYPE"), "0");
    EXPECT_EQ(Stored("ANIMATOR", "CANNED_VIEW"), "1");
    // The frame count, the degrees and the magnification were not edited and have to be saved as
    // loaded.
    EXPECT_EQ(Stored("ANIMATOR", "NUMBER_OF_FRAMES"), "36");
    EXPECT_EQ(Stored("ANIMATOR", "DEGREES_PER_FRAME"), "2.5");
    EXPECT_EQ(Stored("ANIMATOR", "ROTATION_MAGNIFICATION"), "150");
    EXPECT_EQ(Stored("ANIMATOR", "ROTATION_TILT_FROM_HORIZONTAL"), "35");

    // A type this page does not know: neither tab claims it, the pre-defined page shows, and
    // Save keeps it.
    f = Make<TAnimation_Rotation_Frame>(F_Animation_Rotation, 69, "[ANIMATOR]\nROTATION_TYPE=5\nCANNED_VIEW=9\n");
    // The new call to Make deleted the former page, so f now points to the new one.
    EXPECT_EQ(f->Predefined_Sheet->ImageIndex(), Tab_Image_Radio_Off);
    EXPECT_EQ(f->Custom_Sheet->ImageIndex(), Tab_Image_Radio_Off);
    EXPECT_EQ(f->Rotation_PC->ActivePage(), f->Predefined_Sheet);
    f->Save();
    EXPECT_EQ(Stored("ANIMATOR", "ROTATION_TYPE"), "5");
    // The view number 9 also passes through Save unchanged.
    EXPECT_EQ(Stored("ANIMATOR", "CANNED_VIEW"), "9");
}

TEST_F(AnimationFrames, AxisVectorAndDirectionDipEditEachOther)
{
    // Direction runs clockwise from the positive Y axis and dip is positive upwards: (1, -1, 0)
    // gives 135 and 0, and (0, 2, -2) gives 0 and -45. A vertical vector has no direction of its
    // own and gets 0. In the last case the horizontal length is the square root of 2, equal to z,
    // so the dip is 45.
    const struct {
        double x, y, z;
        double direction, dip;
    } cases[] = {{0, 1, 0, 0, 0},    {1, 0, 0, 90, 0},    {0, -1, 0, 180, 0},   {-1, 0, 0, 270, 0},
                 {1, -1, 0, 135, 0}, {-1, 1, 0, 315, 0},  {-1, -1, 0, 225, 0},  {0, 0, 1, 0, 90},
                 {0, 0, -3, 0, -90}, {0, 2, -2, 0, -45}, {1, 1, std::sqrt(2.0), 45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.y << " " << c.z);
        TDirection_Dip r;
        ASSERT_TRUE(Vector_To_Direction_Dip(c.x, c.y, c.z, r));
        EXPECT_NEAR(r.Direction, c.direction, 1e-9);
        EXPECT_NEAR(r.Dip, c.dip, 1e-9);
        // Converting back gives a vector of length 1, so the input is divided by its length before
        // the comparison.
        const std::array<double, 3> v = Direction_Dip_To_Vector(r.Direction, r.Dip);
        const double length = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        EXPECT_NEAR(v[0], c.x / length, 1e-9);
        EXPECT_NEAR(v[1], c.y / length, 1e-9);
        EXPECT_NEAR(v[2], c.z / length, 1e-9);
    }
    TDirection_Dip kept{12, 34};
    // A vector without length has no direction, so the function returns false and leaves the
    // passed result as it was.
    EXPECT_FALSE(Vector_To_Direction_Dip(0, 0, 0, kept));
    EXPECT_EQ(kept.Direction, 12);

    auto* f = Make<TAnimation_Rotation_Frame>(F_Animation_Rotation, 69,
                                              "[ANIMATOR]\nX_VECTOR=1\nY_VECTOR=0\nZ_VECTOR=0\n");
    // The angles are worked out from the stored vector when the page loads: the positive X axis is
    // direction 90, dip 0.
    EXPECT_EQ(f->Direction->Value(), 90);
    EXPECT_EQ(f->Dip->Value(), 0);
    // Direction and dip write the unit vector, which does not write them back.
    f->Dip->SetValue(-30);
    // At direction 90 and dip -30 the vector is (cos 30, 0, -sin 30), about (0.866, 0, -0.5).
    EXPECT_NEAR(f->X_Vector->AsFloat(), std::cos(30 * std::numbers::pi / 180), 1e-6);
    EXPECT_NEAR(f->Z_Vector->AsFloat(), -0.5, 1e-6);
    EXPECT_EQ(f->Direction->Value(), 90);
    // The zero vector leaves the angles as they were.
    f->Z_Vector->SetAsFloat(0);
    // X is still 0.866 here, so the vector is horizontal and not zero, and the dip is worked out
    // anew.
    EXPECT_EQ(f->Dip->Value(), 0);
    f->Dip->SetValue(10);
    // Stops the vector fields from updating the angles. Otherwise setting Z to 0 would already
    // turn the dip of 10 into 0, before X makes the vector zero.
    f->Update_Num = true;
    f->Y_Vector->SetAsFloat(0);
    f->Z_Vector->SetAsFloat(0);
    f->Update_Num = false;
    // With updating on again, this edit completes the zero vector, and both angles stay at 90 and
    // 10.
    f->X_Vector->SetAsFloat(0);
    EXPECT_EQ(f->Direction->Value(), 90);
    EXPECT_EQ(f->Dip->Value(), 10);
    // The vector (0, -4, 0) has a length again, so the angles follow it; the length itself does
    // not matter.
    f->Y_Vector->SetAsFloat(-4);
    EXPECT_EQ(f->Direction->Value(), 180);
    EXPECT_EQ(f->Dip->Value(), 0);
}

TEST_F(AnimationFrames, PreviewHandsTheTypedAxisToTheViewerOrDoesNothing)
{
    auto* f = Make<TAnimation_Rotation_Frame>(F_Animation_Rotation, 69,
                                              "[ANIMATOR]\nX_VECTOR=0.5\nY_VECTOR=-1\nZ_VECTOR=2\n");
    // The previewer is shared by the whole program, so the one found here is put back later.
    const auto kept = Animation_Axis_Previewer();
    // No viewer behind the window: no message, nothing else.
    Animation_Axis_Previewer() = nullptr;
    f->Preview->click();
    std::vector<std::array<double, 3>> shown;
    // The function refers to a local vector and must not stay installed after this test ends.
    Animation_Axis_Previewer() = [&shown](double X, double Y, double Z) { shown.push_back({X, Y, Z}); };
    f->Preview->click();
    // Restored before the ASSERT below, which leaves the test at once when it fails.
    Animation_Axis_Previewer() = kept;
    ASSERT_EQ(shown.size(), 1u);
    // The viewer gets the numbers as typed, not scaled to length 1; this vector is about 2.29
    // long.
    EXPECT_EQ(shown[0], (std::array<double, 3>{0.5, -1, 2}));
}

}  // namespace
