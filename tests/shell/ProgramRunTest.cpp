// The program Vantrel20 as the user starts it, each run under a home folder of its own with
// the offscreen platform: help and version, an interactive start with a second start beside
// it (interactive and batch) and a start under another home, the example's playlist, and a
// playlist whose Word report holds the grid statistics' table.

#include "core/VNFiles_OS.h"
#include "platform/IniFile.h"
#include "tests/shell/Program_Run.h"

#include <QThread>

#include <csignal>
#include <map>

namespace fs = std::filesystem;

namespace {

bool Wait_For_Start(const TempFolder& home)
{
    for (int i = 0; i < 300; ++i) {
        if (History_Logs(home).find("started.") != std::string::npos) return true;
        QThread::msleep(100);
    }
    return false;
}

int Terminate(QProcess& p)
{
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return -1000;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

TEST(Program_Run, HelpAndVersionEndWithoutAWindow)
{
    TempFolder home;
    std::string out;
    for (const char* help : {"--help", "/Help", "/?", "-?"}) {
        out.clear();
        EXPECT_EQ(Run_Program(home, {help}, &out), 0) << help;
        EXPECT_NE(out.find("--playlist FILE"), std::string::npos) << help;
        EXPECT_NE(out.find("/Playlist FILE"), std::string::npos) << help;
    }
    EXPECT_EQ(Run_Program(home, {"--version"}, &out), 0);
    EXPECT_NE(out.find("Version "), std::string::npos);
    EXPECT_FALSE(File_Exists(Program_Config(home) + "System.ini"));
}

TEST(Program_Run, OneCopyPerExecutableUnderOneHome)
{
    TempFolder home, other;
    QProcess first;
    Start_Program(first, home, {});
    ASSERT_TRUE(Wait_For_Start(home));
    EXPECT_TRUE(File_Exists(Program_Config(home) + "System.ini"));
    // Each start writes the run log afresh: the first one's lines are read before the next.
    const std::string run_log = Read_Text(Program_Config(home) + "Vantrel_Log.txt");

    // A second interactive start brings the first forward and ends; a batch one fails.
    EXPECT_EQ(Run_Program(home, {}), 0);
    const std::string playlist = home.dir() + "p.VnPlaylist";
    std::ofstream(playlist) << "x";
    std::string err;
    const int batch = Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err);
    EXPECT_NE(batch, 0);
    EXPECT_NE(batch, -1000);
    EXPECT_NE(err.find("Another copy of the program is running"), std::string::npos) << err;

    // Another home is another world.
    QProcess beside;
    Start_Program(beside, other, {});
    ASSERT_TRUE(Wait_For_Start(other));
    EXPECT_EQ(Terminate(beside), 0);

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(Terminate(first), 0);
    // Units not built yet are plain lines of the run log, not errors the user meets at each start.
    const std::string history = History_Logs(home);
    EXPECT_EQ(history.find("not built yet"), std::string::npos) << history;
    EXPECT_NE(run_log.find("The project notes page is not built yet."), std::string::npos) << run_log;
    EXPECT_EQ(run_log.find("Error: The project notes page"), std::string::npos);
    // The project properties step is built: the "Dimensions" page holds the dimensions frame.
    EXPECT_EQ(run_log.find("The project properties page"), std::string::npos) << run_log;
    EXPECT_NE(history.find("====="), std::string::npos);  // the history closed with the window
}

TEST(Program_Run, APlaylistRunsUnattendedAndItsStatusTellsFailures)
{
    TempFolder home;
    const std::string good = home.dir() + "good.VnPlaylist";
    std::ofstream(good, std::ios::binary) << "\xEF\xBB\xBF" << "COMMENT: 1 Nothing to do\r\n\r\nSTOP: 1 Stop\r\n\r\n";
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(good)}), 0);
    EXPECT_NE(History_Logs(home).find("Playlist completed."), std::string::npos) << History_Logs(home);

    // A command nobody has built fails the run, which says so and ends non-zero.
    const std::string bad = home.dir() + "bad.VnPlaylist";
    std::ofstream(bad, std::ios::binary) << "\xEF\xBB\xBF" << "EXECUTE: 1 IMAGEMATRIX_CMD Matrix\r\nEND: IMAGEMATRIX_CMD\r\n\r\n";
    std::string err;
    const int status = Run_Program(home, {"--playlist", QString::fromStdString(bad)}, nullptr, &err);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1000);
    EXPECT_NE(err.find("Vantrel20: Failed: Playlist Item 01 (Matrix): Error: Command 1075 (IMAGEMATRIX_CMD) is not built yet."),
              std::string::npos)
        << err;
    const std::string log = History_Logs(home);
    EXPECT_NE(log.find("Error: Command 1075 (IMAGEMATRIX_CMD) is not built yet."), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Playlist finished with 1 failed item: Playlist Item 01 (Matrix)."), std::string::npos) << log;
    EXPECT_EQ(log.find("Playlist completed.", log.find("bad.VnPlaylist")), std::string::npos) << log;
    // A missing file fails as well.
    EXPECT_NE(Run_Program(home, {"/Playlist", QString::fromStdString(home.dir() + "none.VnPlaylist")}), 0);
}

// A first batch run under a home without Documents asks nobody where the project folders go:
// it ends quickly with its status, and the run log keeps the question and the answer taken.
TEST(Program_Run, ABatchRunInAFreshHomeWithoutDocumentsEndsAtOnce)
{
    const struct {
        const char* name;
        const char* content;  // null: no file
        int status;
    } cases[] = {
        {"good.VnPlaylist", "COMMENT: 1 Nothing to do\r\n\r\nSTOP: 1 Stop\r\n\r\n", 0},
        {"none.VnPlaylist", nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        const std::string playlist = home.dir() + "p/" + c.name;
        fs::create_directories(home.dir() + "p");
        if (c.content) std::ofstream(playlist, std::ios::binary) << "\xEF\xBB\xBF" << c.content;
        QProcess p;
        Start_Program(p, home, {"/Playlist", QString::fromStdString(playlist)}, false);
        const bool ended = p.waitForFinished(10000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        ASSERT_TRUE(ended) << "still waiting after 10 s";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status);
        const std::string run_log = Read_Text(Program_Config(home) + "Vantrel_Log.txt");
        EXPECT_NE(run_log.find("Batch mode, no dialog shown: Choose folder \"Choose or create a folder to contain all of "
                               "your Vantrel Project folders.\""),
                  std::string::npos)
            << run_log;
        EXPECT_FALSE(fs::exists(home.dir() + ".config/Kelvorn/Registry.ini")) << "nothing remembered for the user";
    }
}

// A 1600 x 1000 screen of the offscreen platform, without window frames.
std::string Screen_Config(const TempFolder& home)
{
    const std::string file = home.dir() + "screen.json";
    std::ofstream(file) << R"({"windowFrameMargins": false, "screens": [{"name": "S", "x": 0, "y": 0, )"
                        << R"("width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return file;
}

// The main window comes back inside the screen whatever bounds were stored, at a scale
// factor of 2 too (a 1600 x 1000 screen of 800 x 500 units), and a window manager's end of
// the session closes it.
TEST(Program_Run, TheMainWindowIsRestoredInsideTheScreen)
{
    TempFolder home;
    const QString platform = QString::fromStdString("offscreen:configfile=" + Screen_Config(home));
    const struct {
        const char* scale;
        int width, height;
    } cases[] = {{"1", 1600, 1000}, {"2", 800, 500}};
    const auto starts = [&] {
        const std::string h = History_Logs(home);
        int n = 0;
        for (std::size_t at = h.find("started."); at != std::string::npos; at = h.find("started.", at + 1)) ++n;
        return n;
    };
    const auto run = [&](const char* scale) {
        const int before = starts();
        QProcess p;
        Start_Program(p, home, {}, true, {{"QT_QPA_PLATFORM", platform}, {"QT_SCALE_FACTOR", scale}});
        for (int i = 0; i < 300 && starts() == before; ++i) QThread::msleep(100);
        ASSERT_GT(starts(), before);
        QThread::msleep(1000);  // the show sequence restores the bounds after the start line
        EXPECT_EQ(Terminate(p), 0);
    };
    run("1");  // the settings file
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        {
            TMemIniFile ini(Program_Config(home) + "System.ini");
            ini.WriteInteger("SYS", "MAIN_MENU_LEFT", -120);
            ini.WriteInteger("SYS", "MAIN_MENU_TOP", 40);
            ini.WriteInteger("SYS", "MAIN_MENU_WIDTH", 2779);
            ini.WriteInteger("SYS", "MAIN_MENU_HEIGHT", 2000);
            std::ofstream(Program_Config(home) + "System.ini", std::ios::binary) << ini.ToBytes();
        }
        run(c.scale);
        const TMemIniFile ini(Program_Config(home) + "System.ini");
        const int left = ini.ReadInteger("SYS", "MAIN_MENU_LEFT", -1), top = ini.ReadInteger("SYS", "MAIN_MENU_TOP", -1);
        const int width = ini.ReadInteger("SYS", "MAIN_MENU_WIDTH", 0), height = ini.ReadInteger("SYS", "MAIN_MENU_HEIGHT", 0);
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_GT(width, 0);
        EXPECT_LE(left + width, c.width) << width;
        EXPECT_LE(top + height, c.height) << height;
        EXPECT_GT(width, c.width / 2) << "the stored bounds were restored, not the default ones";
    }
}

// SIGTERM while a modal window waits (the root-folder question of a home without Documents)
// ends the program instead of leaving it waiting.
TEST(Program_Run, SigtermEndsTheProgramWhileAModalWindowWaits)
{
    TempFolder home;
    QProcess p;
    Start_Program(p, home, {}, false);
    QThread::msleep(2500);
    ASSERT_EQ(p.state(), QProcess::Running) << "the question waits for an answer";
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    const bool ended = p.waitForFinished(10000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(fs::exists(home.dir() + ".config/Kelvorn/Registry.ini")) << "no answer is remembered";
}

// SIGTERM or SIGINT with an options window open closes every window and ends the program at
// once, without answering any question in the user's place.
TEST(Program_Run, AnEndSignalClosesAnOpenOptionsWindowAndEndsTheProgram)
{
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        TempFolder home;
        fs::create_directories(home.dir() + "Documents");
        // Without error windows: the pages not built yet would put one in front of the window.
        const std::string config = home.dir() + ".config/Kelvorn/vantrel_options_window/";
        fs::create_directories(config);
        std::ofstream(config + "System.ini") << "[SYS]\nSHOW_ERRORS=0\n";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
            env.remove(name);
        env.insert("HOME", QString::fromStdString(Exclude_Trailing_Separator(home.dir())));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(VN_OPTIONS_WINDOW_PROGRAM, {});
        ASSERT_TRUE(p.waitForStarted(10000));
        std::string out;
        for (int i = 0; i < 300 && out.find("OPTIONS WINDOW OPEN") == std::string::npos; ++i) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput().toStdString();
        }
        ASSERT_NE(out.find("OPTIONS WINDOW OPEN"), std::string::npos) << p.readAllStandardError().toStdString();
        QThread::msleep(500);
        ::kill(static_cast<pid_t>(p.processId()), sig);
        const bool ended = p.waitForFinished(5000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        ASSERT_TRUE(ended) << "the program was still running 5 s after the signal";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        // Nobody was asked in the user's place (a question answered by its default could save
        // something), and the history was closed as at a normal end.
        const std::string run_log = Read_Text(config + "Vantrel_Log.txt");
        EXPECT_EQ(run_log.find("no dialog shown"), std::string::npos) << run_log;
        std::string history;
        for (const auto& e : fs::directory_iterator(config))
            if (e.path().filename().string().rfind("History", 0) == 0) history += Read_Text(e.path().string());
        EXPECT_NE(history.find("started."), std::string::npos) << history;
        EXPECT_NE(history.find("==========="), std::string::npos) << history;
    }
}

// The README's first command in small: the real program runs the example's playlist on a copy
// of the example under a fresh HOME, writes the grid, the map and its picture, and ends with 0.
TEST(Program_Run, TheExamplePlaylistWritesItsThreeFiles)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    std::string err;
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(copy + "M1-842.VnPlaylist")}, nullptr, &err), 0)
        << History_Logs(home);
    for (const char* name : {"Demo.VnGrd", "Demo.Vn2D", "Demo.png"}) EXPECT_TRUE(fs::exists(copy + name)) << name;
    // Standard error ends with the summary and where the logs are.
    EXPECT_NE(err.find("Vantrel20: Playlist completed.\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Vantrel20: History log: " + Program_Config(home) + "History"), std::string::npos) << err;
    EXPECT_NE(err.find("Vantrel20: Run log: "), std::string::npos) << err;
    EXPECT_EQ(err.find("Failed:"), std::string::npos) << err;
    // The example's first open gives it the master dictionary without calling that a fault.
    const std::string history = History_Logs(home);
    EXPECT_EQ(history.find(".xml is missing"), std::string::npos) << history;
    EXPECT_NE(history.find("Info: The project has no data dictionary of its own yet; it gets a copy of the master "
                           "dictionary."),
              std::string::npos)
        << history;
}

// The example's playlist, the grid's statistics and a report of the reports: the program's own
// start-up captures the statistics table, and the document holds it as a table (python-docx).
TEST(Program_Run, AReportPlaylistPutsTheGridStatisticsTableIntoTheDocument)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    const std::string playlist = copy + "Report.VnPlaylist";
    {
        std::ofstream out(playlist, std::ios::binary);
        out << Read_Text(copy + "M1-842.VnPlaylist") << "\n"
            << "EXECUTE: 1 GRIDSTATS_CMD Statistics of the surface grid\n"
               "DEFINE: GRID_STATS INPUT_GRID Demo.VnGrd\n"
               "END: GRIDSTATS_CMD\n\n"
               "EXECUTE: 1 PLAYLISTWORD_CMD Create Report\n"
               "Report.docx\n"
               "INCLUDE_IMAGES=1\n"
               "INCLUDE_REPORTS=1\n"
               "OPEN_REPORT=0\n"
               "END: PLAYLISTWORD_CMD\n";
    }
    ASSERT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}), 0) << History_Logs(home);
    ASSERT_TRUE(fs::exists(copy + "Report.docx")) << History_Logs(home);
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import sys, docx\n"
                                      "d = docx.Document(sys.argv[1])\n"
                                      "print(len(d.tables), len(d.inline_shapes))\n",
                                      QString::fromStdString(copy + "Report.docx")});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::istringstream counts(python.readAllStandardOutput().toStdString());
    int tables = 0, pictures = 0;
    counts >> tables >> pictures;
    EXPECT_GE(tables, 1) << History_Logs(home);
    EXPECT_GE(pictures, 1) << "the map's picture";
}
