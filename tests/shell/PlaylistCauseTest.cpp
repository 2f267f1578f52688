// The program run on the example project with something outside the playlist wrong: a table or
// well log given as its datasheet, a project folder it may not write, a borehole the database
// lacks. Standard error names the cause as the history does, and the failed item's line names it
// too; a run that cannot work in its folder runs nothing.

#include "tests/shell/Program_Run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Replaced(std::string text, const std::string& line, const std::string& replacement)
{
    const std::size_t at = text.find(line + "\r\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.replace(at, line.size(), replacement);
    return text;
}

// The line of text that starts with head, without its line end; empty when there is none.
std::string Line_Starting(const std::string& text, const std::string& head)
{
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return std::string();
    return text.substr(at, text.find('\n', at) - at);
}

struct Not_A_Datasheet {
    const char* file;
    const char* content;
    const char* import;  // the end of the error line
};

class Playlist_Cause : public ::testing::TestWithParam<Not_A_Datasheet> {};

TEST_P(Playlist_Cause, ATableGivenAsTheDatasheetNamesTheImportThatReadsIt)
{
    const Not_A_Datasheet& c = GetParam();
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    Write_Bytes(copy + c.file, c.content);
    const std::string playlist = copy + "M1-842.VnPlaylist";
    Write_Bytes(playlist, Replaced(Read_Text(playlist), "Surface_XYZ.VnDat", c.file));

    std::string err;
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 1);
    const std::string cause = "Error: \"" + copy + c.file + "\" is not a datasheet: " + c.import;
    EXPECT_NE(History_Logs(home).find(cause), std::string::npos) << History_Logs(home);
    EXPECT_NE(err.find("Vantrel20: " + cause + "\n"), std::string::npos) << err;
    EXPECT_EQ(Line_Starting(err, "Vantrel20: Failed: Playlist Item 02 (Surface XYZ points): "),
              "Vantrel20: Failed: Playlist Item 02 (Surface XYZ points): " + cause)
        << err;
    EXPECT_EQ(err.find("Malformed XML"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Playlist_Cause,
    ::testing::Values(Not_A_Datasheet{"Points.csv", "Use,X,Y,Z\r\n1,500100,4400100,1540\r\n",
                                      "it holds comma-separated text, not the XML of a VnDat file. Read it into the "
                                      "datasheet with Datasheet > File > Import into Datasheet > CSV File "
                                      "(CSV2TY_CMD)."},
                      Not_A_Datasheet{"EX-1.las", "~Version information\r\n VERS.   2.0 : CWLS LOG ASCII STANDARD\r\n",
                                      "it holds a LAS well log, not the XML of a VnDat file. Read it into the "
                                      "datasheet with Datasheet > File > Import into Datasheet > LAS to Datasheet "
                                      "(LAS2TY_CMD)."}),
    [](const ::testing::TestParamInfo<Not_A_Datasheet>& i) {
        return std::string(std::filesystem::path(i.param.file).extension().string()).substr(1);
    });

// Started by the super-user the program runs as "nobody", so that the folder's permissions bind.
int Run_Program_Bound(const TempFolder& home, const QStringList& args, std::string* err)
{
    QProcess p;
    if (::geteuid() == 0) {
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(home.dir(), ec))
            if (::lchown(e.path().c_str(), 65534, 65534) != 0) ADD_FAILURE() << e.path();
        if (::lchown(home.dir().c_str(), 65534, 65534) != 0) ADD_FAILURE() << home.dir();
        p.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(97);
        });
    }
    Start_Program(p, home, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1000;
    }
    *err = p.readAllStandardError().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A folder the batch run may not write: the reason on standard error, and nothing of the
// playlist runs (no item, no datasheet looked for, no output).
TEST(Playlist_Cause_Folder, AReadOnlyProjectFolderStopsTheRunAndSaysWhy)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    std::filesystem::create_directories(home.dir() + "Documents");
    for (const std::string& f : {copy + "System", copy})
        std::filesystem::permissions(f, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                            std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    std::string err;
    EXPECT_EQ(Run_Program_Bound(home, {"/Playlist", QString::fromStdString(copy + "M1-842.VnPlaylist")}, &err), 1);
    const std::string cause = "Error: The project folder " + copy +
                              " is read-only: its settings file System/Project.ini cannot be written (Permission "
                              "denied on the temporary file in " +
                              copy + "System/). A batch run needs a project folder it can write to.";
    const std::string history = History_Logs(home);
    EXPECT_NE(history.find(cause), std::string::npos) << history;
    EXPECT_NE(err.find("Vantrel20: " + cause + "\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Vantrel20: Error: The playlist \"" + copy + "M1-842.VnPlaylist\" was not run because its "
                       "project folder " + copy + " could not be opened"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("Unable to locate file"), std::string::npos) << err;
    EXPECT_EQ(history.find("Playlist Item"), std::string::npos) << history;
    EXPECT_FALSE(std::filesystem::exists(copy + "Demo.VnGrd"));
}

// A strip log of a borehole the database lacks: the failed item's line says which.
TEST(Playlist_Cause_Borehole, TheFailedStripLogNamesTheUnknownBorehole)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    std::string logs = Read_Text(std::string(VN_TABLES_DIR) + "/../examples/Example_Project/M3-logs.VnPlaylist");
    logs = logs.substr(0, logs.find("END: STRIPLOG2D_CMD\r\n") + 21);
    Write_Bytes(copy + "Strip.VnPlaylist", Replaced(logs, "DEFINE: GENERAL BOREHOLE_NAME EX-1",
                                                   "DEFINE: GENERAL BOREHOLE_NAME EX-9"));
    std::string err;
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(copy + "Strip.VnPlaylist")}, nullptr, &err), 1);
    EXPECT_NE(Line_Starting(err, "Vantrel20: Failed: ")
                  .find("): Warning: Unable to create 2D striplog because borehole \"EX-9\" was not found."),
              std::string::npos)
        << err;
}

}  // namespace
