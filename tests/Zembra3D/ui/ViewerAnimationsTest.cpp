// The viewer's animations on a real viewer (xvfb): the Animations pull-down lists the checked
// models of each kind and disables an empty group; the iso-level sweep saves its frames by the
// frame count rule and gives the item its level back, also after an abort; an invalid range
// fails; the rotation runs make their frames and restore the view; the axis preview scales.

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Iso_Surface.h"
#include "Zembra3D/Zb3D_Object.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Frame_Animations.h"
#include "Zembra3D/ui/Iso_Dialogs.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "Frames/ui/Animation_Frames_Registration.h"
#include "commands/Animation_Frames.h"
#include "commands/Launch_Command.h"
#include "core/Cancellation.h"
#include "core/Private_Temp_Folder.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "settings/Standby.h"
#include "tests/Zembra3D/Cube_Model_File.h"
#include "tests/Zembra3D/ui/Shipped_Catalogue.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"
#include "tests/platform/DbTestUtil.h"

#ifndef VN_TABLES_DIR
// Fallback for builds that pass no tables folder. It has to come before Scene_Writer_Env.h, and it
// joins two literals, so VN_SOURCE_DIR must itself be a string literal.
#define VN_TABLES_DIR VN_SOURCE_DIR "/tables"
#endif
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStandardPaths>

#include <cmath>
#include <filesystem>

namespace {

// Each test gets a fresh frame showing a scene with one iso-surface and one morph model. The
// options window is replaced by a stub, so runs started from the menu need no user. Settings, the
// window hook and the working directory outlive a test, which is why TearDown puts them back.
class Viewer_Animations : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        Scene_Writer_Env::SetUp();
        here = std::filesystem::current_path();
        folder = Make_Private_Temp_Folder("zb3danim");
        // Set before the frame is made, so that the viewer works with the settings file in the
        // private folder from the start.
        Set_Zb3D_Settings_File(folder + "/Zembra3D13.ini");
        Register_Viewer_Dialogs();
        frm = Shown_Viewer_Frame(320, 240);
        const std::string ball = tmp.dir() + "ball.VnMod";
        // Each value is the distance from the point (5, 5, 5), so a level is the radius of a
        // sphere: level 3 gives a ball of radius 3. The corner (0, 0, 0) holds about 8.66, which
        // keeps the sweeps over 0 to 8 within the data.
        Save_Cube_Model(ball, 11, [](int x, int y, int z) {
            return std::sqrt((x - 5.0) * (x - 5.0) + (y - 5.0) * (y - 5.0) + (z - 5.0) * (z - 5.0));
        });
        const std::string a = tmp.dir() + "a.VnMod", b = tmp.dir() + "b.VnMod";
        Save_Cube_Model(a, 3, [](int x, int, int) { return x; });
        // The same gradient as in the first model raised by 10, so the two morph steps hold
        // clearly different values.
        Save_Cube_Model(b, 3, [](int x, int, int) { return x + 10; });
        Zb3D_Object w("", true, 100);
        std::vector<TIso_Shell> shells(1);
        shells[0] = {true, "Ball", false, 0x0000FF, 1, 3};
        TSolid unused;
        TScene_Element* e = w.IsoShells(w.DataNode, ball, unused, 0, 8, shells, -1e27);
        e->Node.child("MODEL_NAME").text() = ball.c_str();
        TScene_Element* m = w.save_morph_model(w.DataNode, "Morph",
                                               {.Draw_Type = dsSolid,
                                                .Skin_Color = 0x00FF00,
                                                .G_Max = 12,
                                                .C_Min = 0x112233,
                                                .C_Max = 0x445566,
                                                .Contour_Interval = 1,
                                                .Iso_Level = 1.5});
        w.add_morph_model_step(m, a, 2);
        w.add_morph_model_step(m, b, 0);
        w.morph_model_finish(m, 0, 0, 0, 3, 3, 3, 1, 1, 1);
        const std::string scene = tmp.dir() + "anim.Vn3D";
        ASSERT_TRUE(w.Save_To_File(scene));
        // The scene goes through a file, so the tests work on items the viewer loaded itself and
        // not on those of the writer.
        ASSERT_TRUE(frm->LoadNativeFiles({scene}, false, false)) << ::testing::PrintToString(log.Lines);
        saved_window = Animation_Options_Window();
        // The stub notes which command asked for its options and answers with confirm. It captures
        // the fixture, so it must not stay installed after the test.
        Animation_Options_Window() = [this](int command, QWidget*) {
            asked.push_back(command);
            return confirm;
        };
        // The tests count PNG files in the frames folder; the video test overrides this setting
        // for itself.
        Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 0);
    }
    void TearDown() override
    {
        // Goes first because the installed stub may point into this fixture or into locals of a
        // test that has already returned.
        Animation_Options_Window() = saved_window;
        // The frame goes while its settings file is still set, and the deferred deletes run before
        // the private folder is removed.
        frm.reset();
        Settle_Windows();
        for (const char* name : {"Show_Iso_Options", "Show_Morph_Model_Options", "Show_Voxel_Morph_Options"})
            Register_Item_Dialog(name, nullptr);
        Set_Zb3D_Settings_File("");
        Remove_Private_Temp_Folder(folder);
        std::filesystem::current_path(here);
        Scene_Writer_Env::TearDown();
    }
    // Gives the first checked iso-surface, or null when none is listed or the item has another
    // type, so callers assert the result before using it. The scene keeps ownership.
    T3DIsoSurface* Iso() const
    {
        const auto models = frm->List_Animation_Models(0);
        return models.empty() ? nullptr : dynamic_cast<T3DIsoSurface*>(models[0].Item);
    }
    // Counts whatever PNG files lie in the frames folder, also those of an earlier run. A test
    // that expects zero therefore clears the folder first.
    static int Frame_Files()
    {
        int n = 0;
        for (const auto& f : std::filesystem::directory_iterator(Animation_Frames::Animation_Frames_Folder()))
            if (f.path().extension() == ".png") ++n;
        return n;
    }
    // Stores the range where TIsoAnimation picks it up. The constructor already takes the values
    // over, so this has to be called before the object is made. A falling sweep is asked for with
    // ascending false and a positive increment, not with a negative one.
    static void Iso_Range(double min, double max, double inc, bool ascending)
    {
        Write_Opt_Double(nullptr, "ZB3D_ISO_ANIMATION", "MINIMUM", min);
        Write_Opt_Double(nullptr, "ZB3D_ISO_ANIMATION", "MAXIMUM", max);
        Write_Opt_Double(nullptr, "ZB3D_ISO_ANIMATION", "INCREMENT", inc);
        Write_Opt_Bool(nullptr, "ZB3D_ISO_ANIMATION", "ORDER", ascending);
    }
    // Null means either that no entry has this caption or that the entry is a plain action without
    // a submenu, as "Rotate ..." is.
    QMenu* Group(const char* caption) const
    {
        for (QAction* a : frm->Animations_Pulldown->actions())
            if (a->text() == caption) return a->menu();
        return nullptr;
    }

    std::filesystem::path here;
    std::string folder;
    std::unique_ptr<TZb3DFrm> frm;
    // The hook as it was before SetUp; one test puts it back early to exercise the real window.
    std::function<bool(int, QWidget*)> saved_window;
    std::vector<int> asked;
    // The stub's answer: true stands for OK, false for a window left without it.
    bool confirm = true;
};

TEST_F(Viewer_Animations, PulldownListsCheckedModelsAndDisablesEmptyGroups)
{
    // The pull-down is filled by its popup handler, so the test calls the handler directly instead
    // of opening the menu.
    frm->Animations_Pulldown_OnPopup();
    std::vector<std::string> captions;
    for (QAction* a : frm->Animations_Pulldown->actions()) captions.push_back(a->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"Isolevels", "Morph", "Reveal", "Rotate ..."}));
    // Rotation turns the whole view and needs no model, so its entry carries no submenu.
    EXPECT_EQ(frm->Animations_Pulldown->actions().back()->menu(), nullptr);
    const auto iso = frm->List_Animation_Models(0), morph = frm->List_Animation_Models(1),
               solid = frm->List_Animation_Models(2);
    ASSERT_EQ(iso.size(), 1u);
    ASSERT_EQ(morph.size(), 1u);
    // The iso-surface is a solid model; the morph model, though an iso-surface, is in neither.
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0].Item, iso[0].Item);
    EXPECT_NE(dynamic_cast<T3DIsoSurface*>(morph[0].Item), iso[0].Item);
    for (const auto& [caption, models] : {std::pair{"Isolevels", iso}, {"Morph", morph}, {"Reveal", solid}}) {
        QMenu* g = Group(caption);
        ASSERT_TRUE(g) << caption;
        EXPECT_TRUE(g->isEnabled()) << caption;
        ASSERT_EQ(g->actions().size(), 1) << caption;
        EXPECT_EQ(g->actions()[0]->text().toStdString(), models[0].Node->Text()) << caption;
        // The entry's data is the position of its model in the group's list, 0 for the only one.
        EXPECT_EQ(g->actions()[0]->data().toInt(), 0);
    }
    // Unchecked models are not offered: their groups stay, disabled, with the hint.
    iso[0].Node->SetChecked(false);
    // Two unchecked nodes are enough to empty three groups, because the reveal group lists the
    // same item as the iso-level group.
    morph[0].Node->SetChecked(false);
    frm->Animations_Pulldown_OnPopup();
    for (const char* caption : {"Isolevels", "Morph", "Reveal"}) {
        QMenu* g = Group(caption);
        ASSERT_TRUE(g) << caption;
        EXPECT_FALSE(g->isEnabled()) << caption;
        EXPECT_TRUE(g->actions().isEmpty()) << caption;
        EXPECT_EQ(g->menuAction()->toolTip().toStdString(), "Disabled - No Models Available");
    }
}

// The count is the number of whole steps plus one for the start, plus one more if a remainder is
// left. For 0 to 100 by 24 the quotient is 4.17, giving 4 + 1 + 1 = 6. For 8 to 0 by -3 it is
// 2.67, giving 2 + 1 + 1 = 4.
TEST_F(Viewer_Animations, IsoLevelFrameCountRule)
{
    struct TCase {
        double Min, Max, Inc;
        int Frames;
    } cases[] = {
        {0, 100, 24, 6},                // 4 whole steps, the start and the remainder
        {0, 8, 2, 5},                   // no remainder
        {0, 8, 8 / (4 + 5e-8), 5},      // a fraction within 1e-7 counts as none
        {0, 8, 8 / (4 + 5e-6), 6},      // a larger one adds a frame
        {8, 0, -3, 4},                  // descending
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Animation_Frames::Isolevel_Frame_Count(c.Min, c.Max, c.Inc), c.Frames)
            << c.Min << ".." << c.Max << " by " << c.Inc;
}

TEST_F(Viewer_Animations, IsoLevelSweepSavesItsFramesAndRestoresTheLevel)
{
    T3DIsoSurface* iso = Iso();
    ASSERT_TRUE(iso);
    // Level 3 lies inside every range below but on none of the steps: 1 to 8 by 3 passes 1, 4 and
    // 7, and downwards 8, 5 and 2. A level left over from the sweep would therefore differ from
    // it.
    iso->SetIsoLevel(3);
    struct TCase {
        double Min, Max, Inc;
        bool Ascending;
        int Frames;
    } cases[] = {{0, 8, 2, true, 5}, {1, 8, 3, true, 4}, {1, 8, 3, false, 4}, {0, 8, 8 / (4 + 5e-8), true, 5}};
    for (const TCase& c : cases) {
        Iso_Range(c.Min, c.Max, c.Inc, c.Ascending);
        TIsoAnimation a(*frm, *iso);
        EXPECT_EQ(a.Ascending, c.Ascending);
        // Descending order starts at the maximum and turns the sign of the stored positive
        // increment: 1 to 8 by 3 runs from 8 with -3.
        EXPECT_EQ(a.StartVal, c.Ascending ? c.Min : c.Max);
        EXPECT_NEAR(a.Increment, c.Ascending ? c.Inc : -c.Inc, 1e-12);
        EXPECT_TRUE(a.ProcessAnimationIso());
        // The second case makes fewer frames than the first, 4 after 5, so the count also shows
        // that a run does not keep the frames of the one before.
        EXPECT_EQ(Frame_Files(), c.Frames) << c.Min << ".." << c.Max << " by " << c.Inc;
        // After a run the counter stands one past the number of saved frames.
        EXPECT_EQ(Animation_Frames::Frame_Counter(), c.Frames + 1);
        EXPECT_EQ(iso->IsoLevel(), 3);
        EXPECT_FALSE(Standby_Exists());
    }
    // Through the menu entry: the data range is proposed, the window asked, the frames made.
    frm->Animation_Isolevels(0);
    ASSERT_EQ(asked, std::vector<int>{Iso_Animation_Command});
    EXPECT_EQ(Read_Opt_Float("ZB3D_ISO_ANIMATION", "MINIMUM", -1), iso->GMin);
    EXPECT_EQ(Read_Opt_Float("ZB3D_ISO_ANIMATION", "MAXIMUM", -1), iso->GMax);
    // The proposed increment is a 24th of the data range, so the untouched proposal gives 24 steps
    // and the start, the 25 frames expected next.
    EXPECT_NEAR(Read_Opt_Float("ZB3D_ISO_ANIMATION", "INCREMENT", -1), (iso->GMax - iso->GMin) / 24, 1e-9);
    EXPECT_EQ(Frame_Files(), 25);
    EXPECT_EQ(iso->IsoLevel(), 3);
    // A window left without OK runs nothing.
    confirm = false;
    // The 25 frames of the run above are still there and would hide whether the refused run made
    // any.
    Animation_Frames::Clear_Animation_Frames();
    frm->Animation_Isolevels(0);
    EXPECT_EQ(Frame_Files(), 0);
}

// A range is refused when the maximum is not above the minimum or the increment is not positive.
// The last case shows that this holds for descending order too: the direction comes from the ORDER
// setting, never from the sign of the stored increment.
TEST_F(Viewer_Animations, InvalidRangeFailsWithoutFrames)
{
    T3DIsoSurface* iso = Iso();
    ASSERT_TRUE(iso);
    iso->SetIsoLevel(3);
    Animation_Frames::Clear_Animation_Frames();
    struct TCase {
        double Min, Max, Inc;
        bool Ascending;
    } cases[] = {{8, 0, 2, true}, {0, 8, 0, true}, {0, 8, -2, true}, {2, 2, 1, true}, {0, 8, -2, false}};
    for (const TCase& c : cases) {
        Iso_Range(c.Min, c.Max, c.Inc, c.Ascending);
        TIsoAnimation a(*frm, *iso);
        EXPECT_FALSE(a.ProcessAnimationIso()) << c.Min << ".." << c.Max << " by " << c.Inc;
    }
    EXPECT_EQ(Frame_Files(), 0);
    EXPECT_EQ(iso->IsoLevel(), 3);
    // The menu entry reports the failure (on the log without the progress window). The
    // proposal of the data range is replaced by the invalid one when the window is confirmed.
    Animation_Options_Window() = [](int, QWidget*) {
        Iso_Range(8, 0, 2, true);
        return true;
    };
    // Emptied so that the comparison below proves the failure is reported exactly once, with
    // nothing beside it.
    log.Lines.clear();
    frm->Animation_Isolevels(0);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Error: The Isolevel animation failed."});
    EXPECT_EQ(Frame_Files(), 0);
}

// A standby window that presses Abort when the gauge first moves.
class TAborting_Standby : public IStandby_Window {
public:
    void Show_Standby(const std::string&, bool) override {}
    // The request comes from inside the running animation, at its first progress report, so the
    // abort takes effect in the middle of a run without timers or threads.
    void Set_Gauge(int) override { Request_Global_Abort(); }
    void Set_Status(const std::string&) override {}
    void Process_Messages() override {}
};

TEST_F(Viewer_Animations, AbortKeepsTheFramesAndRestoresTheLevel)
{
    T3DIsoSurface* iso = Iso();
    ASSERT_TRUE(iso);
    iso->SetIsoLevel(3);
    TStandby_Window_Factory old =
        Set_Standby_Window_Factory([] { return std::unique_ptr<IStandby_Window>(new TAborting_Standby); });
    // Left alone, this range would make 8 + 1 = 9 frames, so a count of 2 shows an early stop.
    Iso_Range(0, 8, 1, true);
    TIsoAnimation a(*frm, *iso);
    const bool done = a.ProcessAnimationIso();
    // The first frame and the one whose progress pressed Abort.
    const int iso_frames = Frame_Files();
    // The rotation stops as well, and gets its view back.
    Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_TYPE", 1);
    // Ten frames are asked for and one is expected, which shows that the run began and then
    // stopped.
    Write_Opt_Int(nullptr, "ANIMATOR", "NUMBER_OF_FRAMES", 10);
    Write_Opt_Double(nullptr, "ANIMATOR", "Y_VECTOR", 1);
    Write_Opt_Double(nullptr, "ANIMATOR", "DEGREES_PER_FRAME", 5);
    const TMatrix44 view = frm->Angle;
    frm->Animation_Rotate();
    const int rotation_frames = Frame_Files();
    // The results are kept in locals and the factory is put back before they are checked, so later
    // tests do not get the aborting window.
    Set_Standby_Window_Factory(std::move(old));
    EXPECT_FALSE(done);
    EXPECT_EQ(iso_frames, 2);
    EXPECT_EQ(iso->IsoLevel(), 3);
    EXPECT_FALSE(Standby_Exists());
    // The request must be used up by the aborted run; left standing, it would stop the next one as
    // well.
    EXPECT_FALSE(Global_Abort_Requested());
    EXPECT_EQ(rotation_frames, 1);
    EXPECT_EQ(frm->Angle, view);
}

TEST_F(Viewer_Animations, IsoLevelVideoHoldsEveryFrame)
{
    REQUIRE_TOOL("ffmpeg", "ffmpeg");
    REQUIRE_TOOL("ffprobe", "ffmpeg");
    T3DIsoSurface* iso = Iso();
    ASSERT_TRUE(iso);
    const std::string movie = tmp.dir() + "iso.mp4";
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 4);
    Write_Opt_String(nullptr, "ANIMATOR", "MP4_FILE", movie);
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 5);
    // 8 / 3 is 2.67: two whole steps, the start and the remainder make the 4 frames looked for in
    // the movie.
    Iso_Range(0, 8, 3, true);
    TIsoAnimation a(*frm, *iso);
    ASSERT_TRUE(a.ProcessAnimationIso());
    // With -count_frames ffprobe decodes the stream and counts what it really holds, instead of
    // relying on a number in the file's header.
    const TProgramResult probe =
        RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                               "stream=nb_read_frames", "-of", "default=noprint_wrappers=1", movie});
    EXPECT_NE(probe.out.find("nb_read_frames=4"), std::string::npos) << probe.out << probe.err;
}

// Views 0 and 1 need two runs, together a full turn of 360 frames plus 90 less the tilt: 360 + 75
// = 435 at 15 degrees and 360 + 60 = 420 at 30. Views 2 to 5 make the full turn alone, and numbers
// outside 0 to 5 give no runs.
TEST_F(Viewer_Animations, RotationFrameCountsPerView)
{
    struct TCase {
        int View, Tilt, Runs, Frames;
    } cases[] = {{0, 15, 2, 435}, {1, 15, 2, 435}, {0, 30, 2, 420}, {2, 15, 1, 360}, {3, 15, 1, 360},
                 {4, 15, 1, 360}, {5, 15, 1, 360}, {6, 15, 0, 0},    {-1, 15, 0, 0}};
    for (const TCase& c : cases) {
        const auto runs = Canned_View_Runs(c.View, c.Tilt);
        int frames = 0;
        for (const TRotation_Run& r : runs) frames += r.Frames;
        EXPECT_EQ(static_cast<int>(runs.size()), c.Runs) << c.View;
        EXPECT_EQ(frames, c.Frames) << c.View;
        // The announced count matches the runs for the views the window offers.
        Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_TYPE", 0);
        Write_Opt_Int(nullptr, "ANIMATOR", "CANNED_VIEW", c.View);
        Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_TILT_FROM_HORIZONTAL", c.Tilt);
        if (c.View >= 0 && c.View <= 5) EXPECT_EQ(Rotation_Frame_Count(), c.Frames) << c.View;
    }
    // The directions: the second run of view 1 turns back, views 4 and 5 tilt their axis.
    EXPECT_EQ(Canned_View_Runs(1, 15)[1].Degrees, -1);
    EXPECT_EQ(Canned_View_Runs(4, 15)[0].Axis.Z, 0.42);
    // For this rotation type the count is the stored number itself; the view of -1 left by the
    // last case plays no part.
    Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_TYPE", 1);
    Write_Opt_Int(nullptr, "ANIMATOR", "NUMBER_OF_FRAMES", 7);
    EXPECT_EQ(Rotation_Frame_Count(), 7);
}

TEST_F(Viewer_Animations, RotationStepsTheViewAndRestoresIt)
{
    // Angle x R, R about +z by 90 degrees: the first row becomes (0, 1, 0).
    TMatrix44 m = Identity_Matrix44();
    // The axis has length 2, yet the result must be a pure rotation, so the length may not scale
    // the matrix.
    Rotate_View_Angle(m, {0, 0, 2}, 90);
    EXPECT_NEAR(m[0][1], 1, 1e-12);
    EXPECT_NEAR(m[1][0], -1, 1e-12);
    // Three more quarter turns complete 360 degrees and must give the identity again, which also
    // brings out any scaling that builds up over repeated steps.
    for (int k = 0; k < 3; ++k) Rotate_View_Angle(m, {0, 0, 2}, 90);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m[i][j], i == j ? 1 : 0, 1e-12);
    // A custom run through the menu entry: one frame per step, the view as it was after.
    Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_TYPE", 1);
    Write_Opt_Int(nullptr, "ANIMATOR", "NUMBER_OF_FRAMES", 4);
    Write_Opt_Double(nullptr, "ANIMATOR", "X_VECTOR", 0);
    Write_Opt_Double(nullptr, "ANIMATOR", "Y_VECTOR", 1);
    Write_Opt_Double(nullptr, "ANIMATOR", "Z_VECTOR", 0);
    // Four steps of 10 degrees leave the view 40 degrees off, so the comparison after the run
    // would notice a view that was not put back.
    Write_Opt_Double(nullptr, "ANIMATOR", "DEGREES_PER_FRAME", 10);
    const TMatrix44 view = frm->Angle;
    frm->Animation_Rotate();
    EXPECT_EQ(asked, std::vector<int>{Rotation_Animation_Command});
    EXPECT_EQ(Frame_Files(), 4);
    EXPECT_EQ(frm->Angle, view);
    // A pre-defined view keeps its zoom. Its 360 frames are drawn small: only their count matters.
    frm->OpenGL()->setFixedSize(48, 36);
    // Lets the new fixed size reach the panel before the frames are drawn.
    QApplication::processEvents();
    Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_TYPE", 0);
    Write_Opt_Int(nullptr, "ANIMATOR", "CANNED_VIEW", 2);
    Write_Opt_Int(nullptr, "ANIMATOR", "ROTATION_MAGNIFICATION", 150);
    frm->Animation_Rotate();
    // Exactly 360 and not 364: the four frames of the custom run are gone.
    EXPECT_EQ(Frame_Files(), 360);
    EXPECT_EQ(frm->Angle, view);
    // The magnification is a percentage, so 150 becomes a zoom of 1.5. Unlike the angle, it stays
    // after the run.
    EXPECT_NEAR(frm->fZoom, 1.5, 1e-12);
}

TEST_F(Viewer_Animations, AxisPreviewScalesTheAxis)
{
    // The axis is scaled so that its largest component, taken without sign, becomes 0.7. For (-4,
    // 2, 1) the factor is 0.7 / 4 = 0.175, which gives X = -0.7 and Y = 0.35, with the signs kept.
    frm->PreviewAnimationAxis({0, 0, 2}, true);
    EXPECT_TRUE(frm->AniAxisPreview);
    EXPECT_NEAR(frm->AniAxis.Z, 0.7, 1e-12);
    EXPECT_EQ(frm->AniAxis.X, 0);
    frm->PreviewAnimationAxis({-4, 2, 1}, true);
    EXPECT_NEAR(frm->AniAxis.X, -0.7, 1e-12);
    EXPECT_NEAR(frm->AniAxis.Y, 0.35, 1e-12);
    frm->PreviewAnimationAxis({0, 0, 0}, false);
    EXPECT_FALSE(frm->AniAxisPreview);

    // The rotation page's Preview, as the viewer's install wires it: the typed (east, north, up)
    // vector shows in the viewer whose rotation options are open, and only while they are.
    const auto kept_previewer = Animation_Axis_Previewer();
    Install_Animation_Axis_Preview();
    ASSERT_TRUE(Animation_Axis_Previewer());
    Animation_Axis_Previewer()(1, 0, 2);
    EXPECT_FALSE(frm->AniAxisPreview) << "no rotation options are open";
    bool shown = false;
    Animation_Options_Window() = [&](int command, QWidget*) {
        EXPECT_EQ(command, Rotation_Animation_Command);
        // East goes to X, up to Y and north to Z. The typed (1, 0, 2) thus becomes (1, 2, 0), and
        // scaling by 0.7 / 2 gives (0.35, 0.7, 0).
        Animation_Axis_Previewer()(1, 0, 2);
        shown = frm->AniAxisPreview;
        EXPECT_NEAR(frm->AniAxis.X, 0.35, 1e-12);
        EXPECT_NEAR(frm->AniAxis.Y, 0.7, 1e-12);
        EXPECT_NEAR(frm->AniAxis.Z, 0, 1e-12);
        // Leaving without OK keeps the rotation from running, so only the preview is tested.
        return false;
    };
    frm->Animation_Rotate();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(frm->AniAxisPreview) << "the axis is gone once the options window closed";
    // The previewer is shared by the whole program, so the one found at the start is put back.
    Animation_Axis_Previewer() = kept_previewer;
}

TEST_F(Viewer_Animations, RevealIsNotBuiltAndMorphOpensItsDialog)
{
    // The inner handler checks the message and throws again, because EXPECT_THROW looks only at
    // the type and must still see the exception arrive.
    EXPECT_THROW(
        {
            try {
                frm->Animation_Reveal(0);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "The reveal animation is not built yet");
                throw;
            }
        },
        std::exception);
    // The dialog is looked for after the call has returned, so opening it must not wait for the
    // user.
    frm->Animation_Morph(0);
    EXPECT_TRUE(Open_Morph_Model_Dialog());
}

TEST_F(Viewer_Animations, OptionsWindowsOpenModallyAndRunOnlyOnOk)
{
    // The program's own window: the launcher of the command on the shipped catalogue, waiting
    // for the user's OK; a window left without OK makes no frames.
    Animation_Options_Window() = saved_window;
    Register_Animation_Frames();
    Open_Shipped_Catalogue(tmp.dir() + "catalogue");
    std::vector<TLaunch_Request> opened;
    // A copy of the current services with only the launcher replaced; the rest keep working as
    // before.
    TLaunch_Services launch = Launch_Services();
    launch.Open_Launcher = [&opened](const TLaunch_Request& R) {
        opened.push_back(R);
        return false;
    };
    TLaunch_Services saved_launch = Set_Launch_Services(std::move(launch));
    T3DIsoSurface* iso = Iso();
    // A missing iso-surface is tolerated here and asserted only after the services and the
    // catalogue are put back, since a failed ASSERT leaves the test at once and would skip that.
    const double level = iso ? iso->IsoLevel() : 0;
    const TMatrix44 view = frm->Angle;
    Animation_Frames::Clear_Animation_Frames();
    frm->Animation_Isolevels(0);
    frm->Animation_Rotate();
    Set_Launch_Services(std::move(saved_launch));
    Close_Shipped_Catalogue();
    ASSERT_TRUE(iso);
    // One request for each of the two menu entries, in the order of the calls, which the loop
    // below relies on.
    ASSERT_EQ(opened.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(opened[k].Command, static_cast<unsigned>(k == 0 ? Iso_Animation_Command : Rotation_Animation_Command));
        EXPECT_TRUE(opened[k].Modal) << "the animation waits for the user's OK";
        EXPECT_TRUE(opened[k].OmitFileInput);
    }
    EXPECT_EQ(opened[1].CallParent, frm.get());
    EXPECT_EQ(Frame_Files(), 0);
    // Merely asking for options must leave no trace: no frames, the level unchanged and the view
    // unturned.
    EXPECT_EQ(iso->IsoLevel(), level);
    EXPECT_EQ(frm->Angle, view);
}

}  // namespace
