// The animation frame store and the video maker: frame names, even MP4 frames, labels, the
// exaggeration of each frame, the encoder's argument lists, real videos counted by ffprobe,
// encoder failures that make no video, zero frames, and the KMZ's overlays in name order.

#include "commands/Animation_Frames.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"
#include "tests/common/Outside_Tools.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace Animation_Frames;

namespace {

// Drives the frame store and the video maker through options alone: a test writes ANIMATOR or
// SETUP_3D values, saves small frames as PNG files, runs the compiler and then checks the files,
// the log lines and the list of opened outputs. Options, the frame counter and the KMZ writer hook
// are shared state, so the order matters: options come before the call that reads them, and
// clearing comes before saving. The hook is a global, which the fixture empties before a test and
// puts back afterwards.
class Animation_Store : public Output_Env {
protected:
    void SetUp() override
    {
        Output_Env::SetUp();
        // Fixes the prefix, because the tests spell out names such as frame00001.png.
        Write_Opt_String(nullptr, "ANIMATOR", "PREFIX", "frame");
        saved_writer = KMZ_Animation_Writer();
        // With no writer installed a KMZ run must fail; the KMZ test checks this first and then
        // installs its own.
        KMZ_Animation_Writer() = nullptr;
    }
    void TearDown() override
    {
        // The KMZ test installs a lambda that refers to a local variable of its body. That
        // variable is gone by now, so the hook must not outlive the test.
        KMZ_Animation_Writer() = saved_writer;
        Output_Env::TearDown();
    }
    // Clearing also sets the counter back, so the files are numbered 1 to n whatever was saved
    // before.
    void Save_Frames(int n, int w = 64, int h = 48)
    {
        Clear_Animation_Frames();
        for (int i = 0; i < n; ++i) {
            QImage frame(w, h, QImage::Format_RGB32);
            // The red value differs between neighbouring frames and stays in range: frame 3 gets
            // 60, and frame 13 gets 260 % 255 = 5.
            frame.fill(QColor(20 * i % 255, 100, 200));
            Save_Animation_Frame(1092, frame);
        }
    }
    // ffmpeg alone is not enough, since the frames are counted by ffprobe. ffprobe counts as
    // present when it prints a version.
    bool Have_Ffmpeg() const { return !Ffmpeg_Program().empty() && !RunProgram("ffprobe", {"-version"}).out.empty(); }
    TKMZ_Animation_Writer saved_writer;
};

TEST_F(Animation_Store, FramesAreNumberedFromOneInTheProjectsFrameFolder)
{
    // Five digits are a minimum width: 7 is padded to 00007, while 123456 keeps its six digits.
    const struct {
        const char* prefix;
        int counter;
        const char* name;
    } names[] = {{"frame", 7, "frame00007.png"}, {"frame", 123456, "frame123456.png"}, {"pic", 1, "pic00001.png"}};
    for (const auto& n : names) EXPECT_EQ(Frame_File_Name(n.prefix, n.counter), n.name);

    const std::string folder = Animation_Frames_Folder();
    EXPECT_EQ(folder, project_folder + "Animation_Frames/");
    // Number 9 is beyond the two frames saved below, so it can only vanish by clearing, not by
    // being overwritten. other.png lacks the frame name pattern and must survive.
    std::ofstream(folder + "frame00009.png") << "stale";
    std::ofstream(folder + "other.png") << "kept";
    Save_Frames(2);
    EXPECT_TRUE(fs::exists(folder + "frame00001.png"));
    EXPECT_TRUE(fs::exists(folder + "frame00002.png"));
    EXPECT_FALSE(fs::exists(folder + "frame00009.png")) << "cleared before the first frame";
    EXPECT_TRUE(fs::exists(folder + "other.png"));
    // The counter holds the number of the next frame, not the number saved.
    EXPECT_EQ(Frame_Counter(), 3);
}

TEST_F(Animation_Store, Mp4FramesHaveEvenSidesAndLabelledFramesCarryTheCaption)
{
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 4);
    // The sides are cut when the frame is saved, 641 by 481 to 640 by 480, before any encoder
    // runs. The yuv420p pixels used for MP4 need even sides.
    Save_Frames(1, 641, 481);
    EXPECT_EQ(QImage(QString::fromStdString(Animation_Frames_Folder() + "frame00001.png")).size(), QSize(640, 480));

    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 1);
    Write_Opt_Bool(nullptr, "ANIMATOR", "LABEL_IMAGES", true);
    Write_Opt_Int(nullptr, "ANIMATOR", "LABEL_POSITION", 0);
    Write_Opt_Int(nullptr, "ANIMATOR", "LABEL_SIZE", 5);
    Write_Opt_Bool(nullptr, "ANIMATOR", "LABEL_COLOR_AUTOMATIC", true);
    Write_Opt_String(nullptr, "ANIMATOR", "LABEL_FORMAT", "yyyy/mm/dd");
    Set_Animation_Date_Caption(45292);  // 2024-01-01
    // The caption has dashes although LABEL_FORMAT is written with slashes, so the slash is not
    // copied as it stands.
    EXPECT_EQ(Read_Opt_String("ANIMATOR", "CAPTION", ""), "2024-01-01");
    QImage white(400, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    // The label options are the same for both commands; the command number alone decides whether
    // the caption is drawn.
    const struct {
        int command;
        bool labelled;
    } commands[] = {{1092, true}, {898, false}};
    for (const auto& c : commands) {
        Clear_Animation_Frames();
        Save_Animation_Frame(c.command, white);
        const QImage saved(QString::fromStdString(Animation_Frames_Folder() + "frame00001.png"));
        // Counts dark pixels in the top left quarter of the 400 by 200 picture, where position 0
        // puts the label. An unlabelled frame is pure white there and counts none.
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) dark += qGray(saved.pixel(x, y)) < 100;
        EXPECT_EQ(dark > 20, c.labelled) << "command " << c.command << ": black on the white corner";
    }
}

TEST_F(Animation_Store, FrameVerticalExaggeration)
{
    EXPECT_DOUBLE_EQ(Frame_Vertical_Exaggeration(2, 3, 5), 2) << "VE_ANIMATE off";
    Write_Opt_Bool(nullptr, "SETUP_3D", "VE_ANIMATE", true);
    Write_Opt_Double(nullptr, "SETUP_3D", "VE_FINAL", 4);
    // The value runs in a straight line from start to VE_FINAL over n - 1 steps: frame 2 of 5
    // gives 2 + (4 - 2) * 2 / 4 = 3. An index outside the range takes the nearer end, and a single
    // frame keeps the start value, as there is no step to divide by.
    const struct {
        double start;
        int i, n;
        double ve;
    } cases[] = {{2, 0, 5, 2}, {2, 2, 5, 3}, {2, 4, 5, 4}, {2, 9, 5, 4}, {2, 0, 1, 2}, {2, 3, 1, 2}, {2, -1, 5, 2}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Frame_Vertical_Exaggeration(c.start, c.i, c.n), c.ve) << c.i;
    // With VE_ANIMATE on, a zero start or a negative final value is refused.
    EXPECT_THROW(Frame_Vertical_Exaggeration(0, 1, 5), EArgumentException);
    Write_Opt_Double(nullptr, "SETUP_3D", "VE_FINAL", -1);
    EXPECT_THROW(Frame_Vertical_Exaggeration(2, 1, 5), EArgumentException);
}

TEST_F(Animation_Store, TheEncodersArgumentsPerFormat)
{
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 12);
    Write_Opt_Int(nullptr, "ANIMATOR", "GIF_WIDTH", 320);
    Write_Opt_Int(nullptr, "ANIMATOR", "GIF_HEIGHT", 200);
    const QString input = QString::fromStdString(Animation_Frames_Folder() + "frame%05d.png");
    // The %05d matches the padding of the frame names. Given before -i, -r is the rate at which
    // the pictures are read, so 12 shows twelve frames a second. The scale filter rounds odd sides
    // down, 65 to 64.
    const QStringList head{"-r", "12", "-i", input, "-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2"};
    const struct {
        int format;
        QStringList codec;
    } cases[] = {{1, {"-vcodec", "rawvideo", "-pix_fmt", "rgb32"}},
                 {2, {"-s", "320x200"}},
                 {4, {"-pix_fmt", "yuv420p"}},
                 {5, {"-q", "0"}}};
    for (const auto& c : cases) {
        Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", c.format);
        // Made anew after the option is written, so no case works with the format of the one
        // before.
        TAnimation_Compiler a;
        EXPECT_EQ(a.Ffmpeg_Arguments("/out/movie"), QStringList(head) << c.codec << "-hide_banner" << "/out/movie")
            << c.format;
    }
    // An output without its format's extension gets it, with the error line.
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 1);
    Write_Opt_String(nullptr, "ANIMATOR", "AVI_FILE", tmp.file("movie"));
    // Nothing is run here: the name is already corrected when the object has been made.
    EXPECT_EQ(TAnimation_Compiler().Output_File, tmp.file("movie.avi"));
    EXPECT_TRUE(log.Has_Line_Containing("Error: Animation output file (" + tmp.file("movie") +
                                        ") does not end in \".avi\".  The extension has been added."));
}

TEST_F(Animation_Store, FfmpegMakesVideosOfEveryFrame)
{
    REQUIRE_OUTSIDE(Have_Ffmpeg(), "ffmpeg and ffprobe", "ffmpeg");
    // Odd sides, so the width of 64 found below shows that they were made even.
    Save_Frames(7, 65, 49);
    Write_Opt_Int(nullptr, "ANIMATOR", "FPS", 5);
    Write_Opt_Bool(nullptr, "ANIMATOR", "DISPLAY", true);
    const struct {
        int format;
        const char* key;
        const char* file;
    } videos[] = {{4, "MP4_FILE", "movie.mp4"}, {1, "AVI_FILE", "movie.avi"}};
    for (const auto& v : videos) {
        Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", v.format);
        Write_Opt_String(nullptr, "ANIMATOR", v.key, tmp.file(v.file));
        // The arguments hold no -y, and ffmpeg does not overwrite a file unasked, so an old output
        // must be out of the way before it starts.
        std::ofstream(tmp.file(v.file)) << "stale";
        ASSERT_TRUE(Animation_Frames::Run_Animation_Compiler()) << ::testing::PrintToString(log.Lines);
        // With -count_frames ffprobe decodes the stream and counts what it reads, instead of
        // relying on a number in the header.
        const TProgramResult probe = RunProgram(
            "ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=nb_read_frames,width,height", "-of", "default=noprint_wrappers=1", tmp.file(v.file)});
        EXPECT_NE(probe.out.find("nb_read_frames=7"), std::string::npos) << probe.out << probe.err;
        EXPECT_NE(probe.out.find("width=64"), std::string::npos) << "sides made even: " << probe.out;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{tmp.file("movie.mp4"), tmp.file("movie.avi")}));
}

TEST_F(Animation_Store, AFailedEncoderMakesNoVideo)
{
    Save_Frames(3);
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 4);
    Write_Opt_String(nullptr, "ANIMATOR", "MP4_FILE", tmp.file("movie.mp4"));
    Write_Opt_Bool(nullptr, "ANIMATOR", "DISPLAY", true);
    // An encoder that fails, one that succeeds without writing, and one that is not there.
    const std::string failing = tmp.file("failing.sh"), silent = tmp.file("silent.sh");
    std::ofstream(failing) << "#!/bin/sh\necho 'Invalid data found when processing input'\nexit 1\n";
    std::ofstream(silent) << "#!/bin/sh\nexit 0\n";
    // A newly written file is not executable. Without this both scripts would fail to start and
    // repeat the third case.
    fs::permissions(failing, fs::perms::owner_all);
    fs::permissions(silent, fs::perms::owner_all);
    const struct {
        std::string program;
        std::string line;
    } cases[] = {{failing, "Error: ffmpeg ended with status 1; no video was made."},
                 {silent, "Error: ffmpeg wrote no video: "},
                 {tmp.file("no-such-ffmpeg"), "Error: Application not found: " + tmp.file("no-such-ffmpeg")}};
    QGuiApplication::clipboard()->setText("the user's own");
    for (const auto& c : cases) {
        Write_Opt_String(nullptr, "SYS", "FFMPEG_PROGRAM", c.program);
        // Emptied for each case, so a line from an earlier one cannot satisfy the check. The check
        // after the loop therefore sees only the lines of the program that is not there.
        log.Lines.clear();
        EXPECT_FALSE(Animation_Frames::Run_Animation_Compiler()) << c.program;
        EXPECT_TRUE(log.Has_Line_Containing(c.line)) << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(fs::exists(tmp.file("movie.mp4")));
    }
    EXPECT_TRUE(log.Has_Line_Containing("Unable to execute ")) << "names the program and its arguments";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own") << "the clipboard is left alone";
    EXPECT_TRUE(opened.empty()) << "nothing to display";
}

TEST_F(Animation_Store, ZeroFramesMakeNoVideoNorKmz)
{
    Clear_Animation_Frames();
    // This program succeeds and writes nothing, so the expected lines can only come from the check
    // for frames made before an encoder is used.
    Write_Opt_String(nullptr, "SYS", "FFMPEG_PROGRAM", "/bin/true");
    const struct {
        int format;
        const char* line;
    } cases[] = {{4, "to make a video from."}, {3, "to make a KMZ from."}};
    for (const auto& c : cases) {
        Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", c.format);
        Write_Opt_String(nullptr, "ANIMATOR", "MP4_FILE", tmp.file("movie.mp4"));
        EXPECT_FALSE(Animation_Frames::Run_Animation_Compiler());
        EXPECT_TRUE(log.Has_Line_Containing(c.line)) << ::testing::PrintToString(log.Lines);
    }
    // Format 0 asks for no video, so having no frames is no failure.
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 0);
    EXPECT_TRUE(Animation_Frames::Run_Animation_Compiler()) << "frames only";
}

TEST_F(Animation_Store, TheKmzTakesTheFramesInNameOrderThroughTheKmlWriter)
{
    Save_Frames(10);
    Write_Opt_Int(nullptr, "ANIMATOR", "VIDEO_FORMAT", 3);
    // Ten days over ten frames give one day each: the frame at index 3 runs from 45003 to 45004.
    Write_Opt_DateTime(nullptr, "ANIMATOR", "GE_INITIAL_DATE", 45000);
    Write_Opt_DateTime(nullptr, "ANIMATOR", "GE_FINAL_DATE", 45010);
    EXPECT_FALSE(Animation_Frames::Run_Animation_Compiler());
    EXPECT_TRUE(log.Has_Line_Containing("Error: The KML writer is not built yet."));
    TKMZ_Animation got;
    // Keeps a copy of what the writer is handed. Its true becomes the result of the run.
    KMZ_Animation_Writer() = [&](const TKMZ_Animation& a) {
        got = a;
        return true;
    };
    EXPECT_TRUE(Animation_Frames::Run_Animation_Compiler());
    // Stops the test on a wrong size, because the loop reads ten entries by index.
    ASSERT_EQ(got.Overlays.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(got.Overlays[i].File, Animation_Frames_Folder() + Frame_File_Name("frame", int(i) + 1));
        EXPECT_NEAR(got.Overlays[i].Begin, 45000 + double(i), 1e-9) << "one day per frame";
        EXPECT_NEAR(got.Overlays[i].End, 45001 + double(i), 1e-9);
    }
}

}  // namespace
