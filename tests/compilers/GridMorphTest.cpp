// The grid morph, its frames recorded at the frame launcher: end members and blends at their
// quarters with their dates and captions, a node missing in one member missing in every blend,
// members of fewer nodes, the refusals (too few frames, one value everywhere, one member), the
// 3D camera in equal steps with the frame's exaggeration, and the flags cleared however it
// ends. Through the executor with the program's launcher, 300 writes its frames as PNG files
// and a video of them that ffprobe counts.

#include "compilers/grid/Grid_Morph.h"

#include "commands/Animation_Frames.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/grid/Grid_Commands.h"
#include "modelling/Diagram_Conversions.h"
#include "plot2d/Zb2D_To_Raster.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Morph_Frame_Recorder.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// Each test saves small grids and options in the project folder, calls Run_Grid_Morph, and
// compares what a frame recorder caught with values worked out here by hand. SetUp gives the tests
// one common pair of grids and one set of options, and a test then overwrites just the grid or
// keys it varies. The frame launcher and the rasteriser are state outside the fixture, so a test
// that swaps one puts the old one back before a fatal assertion can leave the test body. The last
// test replaces the recorder with the program's launcher and goes from grids to picture files and
// video.
constexpr double Null = -1e27;
const TDateTime Day_A = 45292;  // 2024-01-01

// The morph makes TRANSITIONS + 2 frames, the blends plus both end members. The 3 set here gives
// five frames at u = 0, 0.25, 0.5, 0.75 and 1, and the dates 45292 to 45296 are four days apart,
// so one step of u is one day.
class Grid_Morph : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // The animation output is filled in before outputs is moved into Open_Executor, since the
        // local is given up there.
        outputs.Animate_2D_Diagram = Animation_Frames::Animate_2D_Diagram;
        Install_Diagram_Extras(outputs);
        Open_Executor(Grid_Commands::Register_Commands, std::move(outputs),
                      "[GRID_MORPH]\nINPUT_TYPE=1\nINITIAL_MODEL=A.VnGrd\nFINAL_MODEL=B.VnGrd\nINITIAL_DATE=45292\n"
                      "FINAL_DATE=45296\nTRANSITIONS=3\n[ANIMATOR]\nLABEL_FORMAT=yyyy-mm-dd\n");
        // A: 10 c + r with (1, 0) missing; B: 100 + 10 c + r. Range 0 .. 121.
        Save("A.VnGrd", 3, 2, [](int c, int r) { return c == 1 && r == 0 ? Null : 10.0 * c + r; });
        // B is A plus 100 wherever A has a value, so a blend at u is simply A + 100 u: node (2, 1)
        // at u = 0.25 is 21 + 25 = 46.
        Save("B.VnGrd", 3, 2, [](int c, int r) { return 100 + 10.0 * c + r; });
    }
    // Saving under a name already used replaces that grid, which is how a test changes A or B
    // after SetUp. The fatal assertion leaves only this helper, so the calling test still runs on
    // after a failed save.
    template <class F>
    void Save(const std::string& Name, int Columns, int Rows, F Value)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, Columns, 0, 10, Rows);
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r) g.Save_Node(c, r, Value(c, r));
        ASSERT_TRUE(g.Save(project_folder + Name, false));
    }
    // The blend of A and B at u, column by column, as the frames hold it.
    static std::vector<double> Blend(double u)
    {
        std::vector<double> nodes;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r) {
                const double b = 100 + 10.0 * c + r;
                // Node (1, 0) has no value in A, so it stays missing up to and including u = 0.75;
                // only the pure B frame shows its 110. Weighting the null value as a number would
                // give a huge negative node instead.
                if (c == 1 && r == 0)
                    nodes.push_back(u == 1 ? b : Null);
                else
                    nodes.push_back((10.0 * c + r) * (1 - u) + b * u);
            }
        return nodes;
    }
    static void Expect_Nodes(const std::vector<double>& Got, const std::vector<double>& Want, const std::string& What)
    {
        // The sizes are checked first because the loop indexes Want by the length of Got.
        ASSERT_EQ(Got.size(), Want.size()) << What;
        // The tolerance absorbs rounding in the blends, but a null must match exactly: doubles
        // near 1e27 lie more than 1e11 apart, so no neighbouring value passes.
        for (std::size_t i = 0; i < Got.size(); ++i) EXPECT_NEAR(Got[i], Want[i], 1e-9) << What << " node " << i;
    }
};

TEST_F(Grid_Morph, EndMembersAndBlendsAtTheirQuartersWithTheirDates)
{
    Write_Opt_Bool(nullptr, "GRID_MORPH", "INCLUDE_DATES", true);
    TMorph_Frame_Recorder recorder;
    ASSERT_TRUE(Run_Grid_Morph(nullptr, 1)) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(recorder.Frames.size(), 5u);
    const double u[] = {0, 0.25, 0.5, 0.75, 1};
    const char* dates[] = {"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04", "2024-01-05"};
    for (int i = 0; i < 5; ++i) {
        const TRecorded_Frame& f = recorder.Frames[i];
        EXPECT_EQ(f.Command, 899u);
        Expect_Nodes(f.Nodes, Blend(u[i]), "frame " + std::to_string(i + 1));
        EXPECT_EQ(f.Caption, dates[i]);
        EXPECT_TRUE(f.Morph_Mode && f.Flags) << i;
        // The range is that of both members together and is the same in each frame. Frame 1 holds
        // A alone, whose nodes end at 21, yet it must carry 121 as its maximum.
        EXPECT_EQ(f.Z_Min, 0);
        EXPECT_EQ(f.Z_Max, 121);
    }
    EXPECT_TRUE(Frame_Flags_Clear());
    // The default is true, so this passes only if the morph has written false; a key that was left
    // out would fail. The -1 defaults of the two range checks work the same way.
    EXPECT_FALSE(Read_Opt_Bool("ANIMATOR", "MORPH_MODE", true));
    EXPECT_EQ(Read_Opt_Float("MODPLOT", "V_MIN", -1), 0);
    EXPECT_EQ(Read_Opt_Float("MODPLOT", "V_MAX", -1), 121);

    // Without transitions each end member is one frame; without dates the caption is empty.
    Write_Opt_Int(nullptr, "GRID_MORPH", "TRANSITIONS", 0);
    Write_Opt_Bool(nullptr, "GRID_MORPH", "INCLUDE_DATES", false);
    // The recorder goes on adding to the same list, so the five earlier frames are dropped before
    // the second run is counted.
    recorder.Frames.clear();
    ASSERT_TRUE(Run_Grid_Morph(nullptr, 1));
    ASSERT_EQ(recorder.Frames.size(), 2u);
    Expect_Nodes(recorder.Frames[1].Nodes, Blend(1), "B");
    EXPECT_EQ(recorder.Frames[1].Caption, "");
}

TEST_F(Grid_Morph, AMemberOfFewerNodesLeavesTheRestMissing)
{
    // B loses its last column here while A keeps three. At the single blend, u = 0.5, node (0, 0)
    // is (0 + 100) / 2 = 50 and node (1, 1) is (11 + 111) / 2 = 61.
    Save("B.VnGrd", 2, 2, [](int c, int r) { return 100 + 10.0 * c + r; });
    Write_Opt_Int(nullptr, "GRID_MORPH", "TRANSITIONS", 1);
    TMorph_Frame_Recorder recorder;
    ASSERT_TRUE(Run_Grid_Morph(nullptr, 1));
    ASSERT_EQ(recorder.Frames.size(), 3u);
    // The blend keeps A's lattice; column 2 lies outside B.
    Expect_Nodes(recorder.Frames[1].Nodes, {50, 51, Null, 61, Null, Null}, "blend");
}

TEST_F(Grid_Morph, RefusalsRenderNothingAndLeaveNoFlag)
{
    // The null column must be left out of the range. Counted as a number, it would make the lowest
    // value -1e27 and the two grids would no longer look flat at 7.
    Save("Flat1.VnGrd", 3, 2, [](int c, int) { return c == 2 ? Null : 7.0; });
    Save("Flat2.VnGrd", 3, 2, [](int, int) { return 7.0; });
    // TRANSITIONS -2 gives -2 + 2 = 0 frames, the largest count that is refused. The last case
    // still names A and B, but with INPUT_TYPE 3 they do not serve as end members.
    const struct {
        const char* name;
        int input_type, transitions;
        const char *initial, *final_model;
        std::string line;
    } cases[] = {
        {"TRANSITIONS -2", 1, -2, "A.VnGrd", "B.VnGrd", "Error: Grid morph frame count must be greater than zero."},
        {"one value everywhere", 1, 3, "Flat1.VnGrd", "Flat2.VnGrd",
         "Error: Grid morphing cannot continue because all source grids have the same Z value."},
        {"no end members", 3, 3, "A.VnGrd", "B.VnGrd", "Error: Grid morphing requires at least two grid models."},
    };
    for (const auto& c : cases) {
        // Each case writes all four keys, so nothing carries over from the case before it.
        Write_Opt_Int(nullptr, "GRID_MORPH", "INPUT_TYPE", c.input_type);
        Write_Opt_Int(nullptr, "GRID_MORPH", "TRANSITIONS", c.transitions);
        Write_Opt_String(nullptr, "GRID_MORPH", "INITIAL_MODEL", c.initial);
        Write_Opt_String(nullptr, "GRID_MORPH", "FINAL_MODEL", c.final_model);
        TMorph_Frame_Recorder recorder;
        // Without this, a message from an earlier case could satisfy the search.
        log.Lines.clear();
        EXPECT_FALSE(Run_Grid_Morph(nullptr, 1)) << c.name;
        EXPECT_TRUE(log.Has(c.line)) << c.name << ::testing::PrintToString(log.Lines);
        EXPECT_TRUE(recorder.Frames.empty()) << c.name;
        EXPECT_TRUE(Frame_Flags_Clear()) << c.name;
    }
}

TEST_F(Grid_Morph, TheCameraMovesInEqualStepsAndEachFrameHasItsExaggeration)
{
    const std::string s = "SETUP_3D";
    Write_Opt_Double(nullptr, s, "DIRECTION_INITIAL", 10);
    Write_Opt_Double(nullptr, s, "DIRECTION_FINAL", 60);
    Write_Opt_Double(nullptr, s, "INCLINATION_INITIAL", 30);
    Write_Opt_Double(nullptr, s, "INCLINATION_FINAL", 20);
    Write_Opt_Double(nullptr, s, "ZOOM_INITIAL", 1);
    Write_Opt_Double(nullptr, s, "ZOOM_FINAL", 2);
    Write_Opt_Double(nullptr, s, "VE", 2);
    Write_Opt_Bool(nullptr, s, "VE_ANIMATE", true);
    Write_Opt_Double(nullptr, s, "VE_FINAL", 4);
    TMorph_Frame_Recorder recorder;
    ASSERT_TRUE(Run_Grid_Morph(nullptr, 0)) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(recorder.Frames.size(), 5u);
    // The two kinds of motion use different divisors. The camera divides its range by the five
    // frames: direction steps by (60 - 10) / 5 = 10 and the last frame stands at 50, not 60. The
    // exaggeration divides by the four gaps, (4 - 2) / 4 = 0.5, and does reach 4 in the last
    // frame.
    for (int i = 0; i < 5; ++i) {
        const TRecorded_Frame& f = recorder.Frames[i];
        EXPECT_EQ(f.Command, 901u);
        EXPECT_NEAR(f.Direction, 10 + 10 * i, 1e-9) << i;
        EXPECT_NEAR(f.Inclination, 30 - 2 * i, 1e-9) << i;
        EXPECT_NEAR(f.Zoom, 1 + 0.2 * i, 1e-9) << i;
        EXPECT_NEAR(f.VE, 2 + 0.5 * i, 1e-9) << i;
    }
    // VE is both the starting value and an option the frames vary, so a second morph would start
    // from 4 if it were not put back.
    EXPECT_EQ(Read_Opt_Float(s, "VE", 0), 2) << "restored after the frames";
}

TEST_F(Grid_Morph, AFailedFrameEndsTheMorphAndClearsTheFlags)
{
    const struct {
        const char* name;
        bool installed, raise;
        std::string line;
    } cases[] = {
        {"frame fails", true, false, ""},
        {"frame raises", true, true, "Error: the frame renderer broke"},
        {"no launcher", false, false, "Error: The grid morph frame launcher is not built yet."},
    };
    for (const auto& c : cases) {
        log.Lines.clear();
        // The count is copied out of the inner block because the recorder ends with it; the flags
        // are checked after that.
        std::size_t frames = 0;
        {
            TMorph_Frame_Recorder recorder;
            recorder.Fail_At = 2;
            recorder.Throw = c.raise;
            TMorph_Frame_Launcher kept;
            // An empty launcher takes the recorder's place for this case only, and the recorder's
            // launcher is put back while the recorder still exists.
            if (!c.installed) kept = Set_Morph_Frame_Launcher({});
            EXPECT_FALSE(Run_Grid_Morph(nullptr, 1)) << c.name;
            if (!c.installed) Set_Morph_Frame_Launcher(std::move(kept));
            frames = recorder.Frames.size();
        }
        // The failing frame is itself recorded, so a failure at frame 2 leaves two entries and
        // shows that frames 3 to 5 were not tried.
        EXPECT_EQ(frames, c.installed ? 2u : 0u) << c.name;
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Has(c.line)) << c.name << ::testing::PrintToString(log.Lines);
        }
        EXPECT_TRUE(Frame_Flags_Clear()) << c.name;
        EXPECT_FALSE(Read_Opt_Bool("ANIMATOR", "MORPH_MODE", true)) << c.name;
    }
    // The executor's rows answer the failure and leave no flag either.
    for (int command : {300, 900}) {
        // Failing at the first frame leaves exactly one entry, which also proves that the command
        // got as far as the launcher.
        TMorph_Frame_Recorder recorder;
        recorder.Fail_At = 1;
        EXPECT_FALSE(Run(command)) << command;
        EXPECT_EQ(recorder.Frames.size(), 1u) << command;
        EXPECT_TRUE(Frame_Flags_Clear()) << command;
    }
}

TEST_F(Grid_Morph, ThroughTheExecutorTheFramesBecomePicturesAndAVideo)
{
    REQUIRE_TOOL("ffmpeg");
    REQUIRE_TOOL("ffprobe");
    TExecutor_Services services;
    Grid_Commands::Install_Executor_Services(services);
    Register_Executor_Services(std::move(services));
    // Both setters return what was installed before, and that is kept for the restore below.
    const TDiagram_Rasteriser rasteriser = Set_Diagram_Rasteriser(Diagram_To_DIB);
    const TMorph_Frame_Launcher kept = Set_Morph_Frame_Launcher(Launch_Morph_Frame);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 4);
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 5);
    const std::string video = tmp.file("morph.mp4");
    Write_Opt_String(nullptr, "ANIMATOR", "MP4_FILE", video);

    // The result is held back until the launcher and rasteriser are restored, because a failing
    // ASSERT_TRUE returns at once and would leave them installed for later tests.
    const bool ran = Run(300);
    Set_Morph_Frame_Launcher(kept);
    Set_Diagram_Rasteriser(rasteriser);
    ASSERT_TRUE(ran) << ::testing::PrintToString(log.Lines);
    const std::string folder = Animation_Frames::Animation_Frames_Folder();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(std::filesystem::exists(folder + Animation_Frames::Frame_File_Name("frame", i))) << i;
    // A sixth file would mean an extra frame, which the loop over 1 to 5 cannot notice.
    EXPECT_FALSE(std::filesystem::exists(folder + Animation_Frames::Frame_File_Name("frame", 6)));
    // With -count_frames ffprobe decodes the first video stream and counts what it reads, so the 5
    // comes from the pictures in the file and not from a header field.
    const TProgramResult probe =
        RunProgram("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                               "stream=nb_read_frames", "-of", "default=noprint_wrappers=1", video});
    EXPECT_NE(probe.out.find("nb_read_frames=5"), std::string::npos) << probe.out << probe.err;
    EXPECT_TRUE(Frame_Flags_Clear());
}

}  // namespace
