// The program Vantrel20 as the user starts it, each run under a home folder of its own with
// the offscreen platform: help and version, an interactive start with a second start beside
// it (interactive and batch) and a start under another home, the example's playlist, and a
// playlist whose Word report holds the grid statistics' table.

#include "core/VNFiles_OS.h"
#include "tests/shell/Program_Run.h"

#include <QThread>

#include <csignal>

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
    EXPECT_EQ(Run_Program(home, {"--help"}, &out), 0);
    EXPECT_NE(out.find("--playlist FILE"), std::string::npos);
    EXPECT_NE(out.find("/Playlist FILE"), std::string::npos);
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
    const std::string history = History_Logs(home);
    EXPECT_NE(history.find("Error: The project properties page is not built yet."), std::string::npos) << history;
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
    std::ofstream(bad, std::ios::binary) << "\xEF\xBB\xBF" << "EXECUTE: 1 URCHINGRAM_CMD Urchins\r\nEND: URCHINGRAM_CMD\r\n\r\n";
    std::string err;
    const int status = Run_Program(home, {"--playlist", QString::fromStdString(bad)}, nullptr, &err);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1000);
    EXPECT_NE(err.find("Vantrel20: Failed: Playlist Item 01 (Urchins): Error: Command 819 (URCHINGRAM_CMD) is not built yet."),
              std::string::npos)
        << err;
    const std::string log = History_Logs(home);
    EXPECT_NE(log.find("Error: Command 819 (URCHINGRAM_CMD) is not built yet."), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Playlist finished with 1 failed item: Playlist Item 01 (Urchins)."), std::string::npos) << log;
    EXPECT_EQ(log.find("Playlist completed.", log.find("bad.VnPlaylist")), std::string::npos) << log;
    // A missing file fails as well.
    EXPECT_NE(Run_Program(home, {"/Playlist", QString::fromStdString(home.dir() + "none.VnPlaylist")}), 0);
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
