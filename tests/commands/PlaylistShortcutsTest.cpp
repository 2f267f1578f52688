// Playlist shortcuts as Desktop Entry files (checked by desktop-file-validate), the sound cues
// and speech with a recording player, and the texture sizes.

#include "commands/Playlist_Shortcuts.h"
#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "settings/Logger.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Checks the shortcut files, sounds and texture sizes that go with playlists. The shortcut fixture
// points the home and desktop folders into a temporary one, so files are created there and read
// back with Read_All and Exec_Line. The sound tests install a recording player and a
// line-collecting logger as the current ones, compare what reached them, and take them out again
// before they go out of scope. Where a standard format is involved, an outside tool also judges
// the result.
std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The leading newline keeps a key such as TryExec from matching, and 6 is the length of "\nExec=".
// With the match at 20 and the next newline at 50, the value is the 24 characters from 26. The
// text must contain such a line, as no check is made.
std::string Exec_Line(const std::string& text)
{
    const std::size_t at = text.find("\nExec=");
    return text.substr(at + 6, text.find('\n', at + 1) - at - 6);
}

class PlaylistShortcuts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // getenv gives null for an unset variable, and a string must not be built from null.
        old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", tmp.dir().c_str(), 1);
        setenv("XDG_DESKTOP_DIR", (tmp.dir() + "Desktop").c_str(), 1);
        setenv("XDG_DATA_HOME", (tmp.dir() + "share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (tmp.dir() + "config").c_str(), 1);
    }
    // The environment belongs to the whole process; without this, later tests would go on using
    // this test's temporary folder.
    void TearDown() override
    {
        setenv("HOME", old_home.c_str(), 1);
        unsetenv("XDG_DESKTOP_DIR");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
    }
    TempFolder tmp;
    std::string old_home;
};

TEST_F(PlaylistShortcuts, BothShortcutsCarryTheQuotedPlaylistAndPassTheValidator)
{
    // Space, percent, quote, dollar, backtick and backslash each need their own treatment in an
    // Exec line, so one path carries them all.
    const std::string playlist = tmp.dir() + "My Runs/50% \"final\" $HOME `x` back\\slash.vnpl";
    Create_Playlist_Shortcuts("Nightly / ../Run", "Runs the\nnightly models", playlist, true, true);
    // Slashes in the title become underscores, so it cannot lead out of the folder; the Name entry
    // below keeps the title unchanged.
    const std::string desktop = tmp.dir() + "Desktop/Nightly _ .._Run.desktop";
    const std::string menu = tmp.dir() + "share/applications/Nightly _ .._Run.desktop";
    ASSERT_TRUE(File_Exists(desktop));
    ASSERT_TRUE(File_Exists(menu));
    EXPECT_EQ(Read_All(desktop), Read_All(menu));
    EXPECT_EQ(std::system(("desktop-file-validate '" + desktop + "'").c_str()), 0) << Read_All(desktop);
    EXPECT_TRUE((std::filesystem::status(desktop).permissions() & std::filesystem::perms::owner_exec) != std::filesystem::perms::none);

    // The Exec line, unescaped as the Desktop Entry rules say, gives back the playlist whole.
    const std::string text = Read_All(desktop);
    const std::string exec = Exec_Line(text);
    EXPECT_NE(exec.find(" /Playlist \""), std::string::npos) << exec;
    EXPECT_NE(text.find("Name=Nightly / ../Run\n"), std::string::npos);
    EXPECT_NE(text.find("Comment=Runs the\\nnightly models\n"), std::string::npos);
    std::string value;  // string-value escapes off
    // Two layers are taken off in the reverse order of writing. This one turns each double
    // backslash into a single one and leaves the rest for the next loop.
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] == '\\' && i + 1 < exec.size() && exec[i + 1] == '\\') ++i;
        value += exec[i];
    }
    // The 11 characters of " /Playlist " are skipped, which leaves q on the opening quote. The
    // loop starts after it and stops before the closing one.
    const std::size_t q = value.find(" /Playlist ") + 11;
    std::string argument;  // Exec quoting off
    for (std::size_t i = q + 1; i + 1 < value.size(); ++i) {
        // A backslash gives way to the character after it and a doubled percent becomes one, so
        // 50%% reads as 50% again.
        if (value[i] == '\\') ++i;
        else if (value[i] == '%') ++i;
        argument += value[i];
    }
    EXPECT_EQ(argument, playlist);
}

TEST_F(PlaylistShortcuts, AnExistingShortcutIsReplacedOnlyWhenTheUserAgrees)
{
    std::filesystem::create_directories(tmp.dir() + "Desktop");
    const std::string file = tmp.dir() + "Desktop/Run.desktop";
    Write_Bytes(file, "mine");
    TScriptedDialogs script;
    // Answers are used in this order: the first call is refused and must leave "mine" in place,
    // the second is accepted and replaces it.
    script.Expect(TDialogKind::dkMessage, "exists already. Replace it?", mrNo)
        .Expect(TDialogKind::dkMessage, "exists already. Replace it?", mrYes);
    EXPECT_EQ(Create_Shell_Link("/opt/v/Vantrel20", "Run", 0, "", "/p/a.vnpl", "", ""), "");
    EXPECT_EQ(Read_All(file), "mine");
    EXPECT_EQ(Create_Shell_Link("/opt/v/Vantrel20", "Run", 0, "", "/p/a.vnpl", "", ""), file);
    EXPECT_NE(Read_All(file).find("Exec=/opt/v/Vantrel20 /Playlist /p/a.vnpl\n"), std::string::npos) << Read_All(file);
    EXPECT_NE(Read_All(file).find("Path=/opt/v\n"), std::string::npos);
    script.Verify();
}

TEST(ShortcutNames, ArePlainFileNames)
{
    // Leading dots and spaces go and slashes turn into underscores: "../../etc/x" loses its first
    // two dots and becomes "_.._etc_x". If nothing is left, the name is "Playlist".
    const std::pair<const char*, const char*> cases[] = {
        {"Nightly", "Nightly"}, {"../../etc/x", "_.._etc_x"}, {"..", "Playlist"}, {" . ", "Playlist"},
        {"a\\b", "a_b"},         {"tab\there", "tabhere"},       {"", "Playlist"},   {".hidden", "hidden"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Shortcut_File_Name(in), out) << in;
    EXPECT_EQ(Desktop_Exec_Argument("/plain/path"), "/plain/path");
    // A percent is doubled without quotes being added, while a space brings quotes around the
    // whole argument.
    EXPECT_EQ(Desktop_Exec_Argument("100%"), "100%%");
    EXPECT_EQ(Desktop_Exec_Argument("a b"), "\"a b\"");
    EXPECT_EQ(Desktop_Exec_Argument("q\"$`\\"), "\"q\\\"\\$\\`\\\\\"");
}

class TRecording_Player : public ISound_Player {
public:
    std::vector<std::string> Calls;
    // The answer given to the caller; false plays the part of a machine without sound or speech.
    bool Can = true;
    bool Play_Wave(const std::string& Name, const std::string& Wave) override
    {
        // Notes the size in place of the wave data, which keeps the expected values short.
        Calls.push_back(Name + " " + std::to_string(Wave.size()));
        return Can;
    }
    bool Speak(const std::string& Text) override
    {
        Calls.push_back("say " + Text);
        return Can;
    }
};

class TLines : public TConsoleLogger {
public:
    std::vector<std::string> Lines;
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
};

TEST(SoundCues, PlayOrSpeakCountTimesAndWarnOnceWhenNothingCanPlay)
{
    TRecording_Player player;
    TLines lines;
    Set_Sound_Player(&player);
    Set_Current_Logger(&lines);
    const std::string horn = "CAR_HORN_01 " + std::to_string(Sound_Cue_Wave(2).size());
    // Kind 2 with a count of 3 reaches the player three times.
    Play_Sound_Or_Speak(2, "", 3);
    EXPECT_EQ(player.Calls, (std::vector<std::string>{horn, horn, horn}));
    player.Calls.clear();
    // Kind 0 speaks the text with its underscores removed. The count of 0 and the unknown kind 7
    // after it must not reach the player at all.
    Play_Sound_Or_Speak(0, "Model_Run_Done", 1);
    Play_Sound_Or_Speak(1, "", 0);
    Play_Sound_Or_Speak(7, "", 2);
    EXPECT_EQ(player.Calls, std::vector<std::string>{"say ModelRunDone"});

    player.Can = false;
    player.Calls.clear();
    // Four plays are asked for, but the first refusal ends the attempt: one call and one warning,
    // not four.
    Play_Sound_Or_Speak(3, "", 4);
    EXPECT_EQ(player.Calls.size(), 1u);
    ASSERT_EQ(lines.Lines.size(), 1u);
    EXPECT_EQ(lines.Lines[0].rfind("Warning: ", 0), 0u);
    // Both pointers refer to locals of this test, so they are cleared before those go away.
    Set_Current_Logger(nullptr);
    Set_Sound_Player(nullptr);
}

TEST(SoundCues, TheCuesAreWaveFiles)
{
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string wave = Sound_Cue_Wave(kind);
        // 44 bytes is the size of a plain PCM header, so a larger file has samples as well.
        ASSERT_GT(wave.size(), 44u);
        EXPECT_EQ(wave.substr(0, 4), "RIFF");
        // Bytes 4 to 7 hold the length, which differs from cue to cue, so they are left out.
        EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
        TempFolder tmp;
        const std::string file = tmp.file("cue.wav");
        Write_Bytes(file, wave);
        // Python's wave module has to accept the file as mono with 2-byte samples and at least one
        // frame.
        const std::string check = std::string(VN_PYTHON3) + " -c \"import wave,sys; w=wave.open(sys.argv[1]); "
                                  "sys.exit(0 if w.getnchannels()==1 and w.getsampwidth()==2 and w.getnframes()>0 else 1)\" '" + file + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << kind;
    }
    EXPECT_TRUE(Sound_Cue_Wave(0).empty());
}

TEST(TextureSizes, FitPowersOfTwoUnderTheMaximum)
{
    // Sizes go up to a power of two, 300x200 to 512x256, as long as the maximum allows. For
    // 5000x100 the height ends at 64 and not 128, because it shrinks along with the width. A side
    // does not fall below 1, and a zero size or maximum is refused.
    struct Case {
        int w, h, max;
        bool ok;
        int ow, oh;
    } cases[] = {
        {5000, 100, 4096, true, 4096, 64}, {300, 200, 8192, true, 512, 256}, {0, 10, 4096, false, 0, 0},
        {10, 0, 4096, false, 0, 0},         {10, 10, 0, false, 0, 0},         {256, 256, 256, true, 256, 256},
        {1, 9000, 4096, true, 1, 4096},     {3, 3, 1, true, 1, 1},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a refused size really writes 0 to both outputs instead of
        // leaving them alone.
        int ow = -1, oh = -1;
        EXPECT_EQ(Fit_Texture_Size(c.w, c.h, c.max, ow, oh), c.ok) << c.w << "x" << c.h;
        EXPECT_EQ(ow, c.ow) << c.w << "x" << c.h;
        EXPECT_EQ(oh, c.oh) << c.w << "x" << c.h;
    }
}

}  // namespace
