#pragma once
// The program Vantrel20 started as the user starts it, under a home folder of its own with the
// offscreen platform: its history logs, its output, and a working copy of the example project
// whose database is built by the example's own script.

#include "core/File_Paths.h"
#include "tests/core/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

inline std::string Program_Config(const TempFolder& home) { return home.dir() + ".config/Kelvorn/Vantrel20/"; }

inline std::string Read_Text(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The history logs of the configuration folder, joined.
inline std::string History_Logs(const TempFolder& home)
{
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Program_Config(home), ec))
        if (e.path().filename().string().rfind("History", 0) == 0) text += Read_Text(e.path().string());
    return text;
}

// Without With_Documents the home has no Documents folder; Extra sets further variables.
inline void Start_Program(QProcess& p, const TempFolder& home, const QStringList& args, bool With_Documents = true,
                          const std::map<QString, QString>& Extra = {})
{
    if (With_Documents) std::filesystem::create_directories(home.dir() + "Documents");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "VANTREL_DATA", "VANTREL_TABLES"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(Exclude_Trailing_Separator(home.dir())));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : Extra) env.insert(name, value);
    p.setProcessEnvironment(env);
    p.start(VN_VANTREL20, args);
    ASSERT_TRUE(p.waitForStarted(10000));
}

// The exit status (-1000 after a time-out, -1 after a crash).
inline int Run_Program(const TempFolder& home, const QStringList& args, std::string* out = nullptr,
                       std::string* err = nullptr)
{
    QProcess p;
    Start_Program(p, home, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1000;
    }
    if (out) *out = p.readAllStandardOutput().toStdString();
    if (err) *err = p.readAllStandardError().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A copy of the example project in home's "Example_Project/" with its first playlist and its
// datasheet, the database built as the README builds it; the folder's path.
inline std::string Copy_Example_Project(const TempFolder& home)
{
    const std::string example = std::string(VN_TABLES_DIR) + "/../examples/Example_Project/";
    const std::string copy = home.dir() + "Example_Project/";
    std::filesystem::create_directories(copy);
    for (const char* name : {"M1-842.VnPlaylist", "Surface_XYZ.VnDat", "Example_Project_Schema.sql",
                             "Example_Project_Data.sql", "build-database.sh"})
        std::filesystem::copy_file(example + name, copy + name);
    std::filesystem::copy(example + "System", copy + "System", std::filesystem::copy_options::recursive);
    QProcess build;
    build.setWorkingDirectory(QString::fromStdString(copy));
    build.start("bash", {QString::fromStdString(copy + "build-database.sh")});
    EXPECT_TRUE(build.waitForFinished(60000));
    EXPECT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();
    return copy;
}
