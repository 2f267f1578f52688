// Vantrel20 started on a .Vn2D file, offscreen under a home of its own: a good diagram opens
// without a complaint; one that cannot be read is reported in the reader's words.

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/core/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// What the run wrote to the history logs and the run log of its configuration folder.
std::string Logs(const TempFolder& home)
{
    std::string text;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(home.dir() + ".config/Kelvorn/Vantrel20/", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("History", 0) != 0 && name != "Vantrel_Log.txt") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        text += s.str();
    }
    return text;
}

// Runs the program on File until its start is logged, then ends it as SIGTERM does; the logs.
// Until: a history text the run is waited for before it is ended (empty: a short settling).
std::string Run_On(const TempFolder& home, const std::string& File, const std::string& Until = "")
{
    fs::create_directories(home.dir() + "Documents");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(home.dir().substr(0, home.dir().size() - 1)));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(VN_VANTREL20, {QString::fromStdString(File)});
    EXPECT_TRUE(p.waitForStarted(10000));
    const std::string awaited = Until.empty() ? "started." : Until;
    for (int i = 0; i < 600 && Logs(home).find(awaited) == std::string::npos; ++i) QThread::msleep(100);
    if (Until.empty()) QThread::msleep(500);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    return Logs(home);
}

}  // namespace

TEST(Program_Run_2D, AVn2DFileOnTheCommandLineOpensInTheViewer)
{
    TempFolder home;
    const std::string good = home.dir() + "map.Vn2D";
    {
        Zb2D_Object doc(zbMap);
        TZbObjectFactory::Save_Line(&doc, 0, LType{psSolid, 1, 0, 0}, 0, 0, 100, 50, true);
        doc.Update_Header();
        ASSERT_TRUE(doc.SaveToFile(good, false));
    }
    std::string logs = Run_On(home, good);
    EXPECT_NE(logs.find("started."), std::string::npos) << logs;
    EXPECT_EQ(logs.find(".Vn2D files is not built yet"), std::string::npos) << logs;
    EXPECT_EQ(logs.find("Unable to load Zembra2D file"), std::string::npos) << logs;

    TempFolder other;
    const std::string bad = other.dir() + "bad.Vn2D";
    std::ofstream(bad) << "not a diagram";
    logs = Run_On(other, bad, "Unable to load Zembra2D file");
    // The user reads the reader's words; the error's class is for the run log.
    EXPECT_NE(logs.find("Error: Unable to load Zembra2D file: " + bad), std::string::npos) << logs;
    EXPECT_NE(logs.find("EFOpenError: Unable to load Zembra2D file: " + bad), std::string::npos) << logs;
    EXPECT_EQ(logs.find("Error: EFOpenError"), std::string::npos) << logs;
}
