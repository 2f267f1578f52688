#pragma once
// Running the built converter programs as child processes, the way the desktop program runs
// them: the arguments, an environment without the tables override (so each program finds the
// tables installed beside it), optionally an address-space limit; standard output, standard
// error and the exit code come back.

#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

struct TRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
    // The lines of standard output without their CR LF; false in All_Crlf when a line ended
    // otherwise.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < Out.size()) {
            const std::size_t end = Out.find("\r\n", start);
            if (end == std::string::npos) {
                lines.push_back(Out.substr(start));
                break;
            }
            lines.push_back(Out.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    bool All_Crlf() const
    {
        for (std::size_t i = 0; i < Out.size(); ++i)
            if ((Out[i] == '\n' && (i == 0 || Out[i - 1] != '\r')) || (Out[i] == '\r' && (i + 1 >= Out.size() || Out[i + 1] != '\n')))
                return false;
        return Out.empty() || (Out.size() >= 2 && Out.compare(Out.size() - 2, 2, "\r\n") == 0);
    }
};

// In-process conversions read the command name table of the source tree (the test program has
// no tables folder beside it). The child processes never see this.
inline void Use_Source_Tables() { ::setenv("VANTREL_TABLES", VN_TABLES_DIR, 1); }

inline std::string Converter_Program(const std::string& name) { return std::string(VN_CONVERTERS_DIR) + "/" + name; }

// Runs the program in folder (the child's current folder). limit_bytes > 0 caps its address space.
inline TRun Run_Converter(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                          const std::vector<std::pair<std::string, std::string>>& env = {},
                          unsigned long long limit_bytes = 0)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove("VANTREL_TABLES");
    for (const auto& [k, v] : env) e.insert(QString::fromStdString(k), QString::fromStdString(v));
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(QString::fromStdString(folder));
    if (limit_bytes > 0)
        p.setChildProcessModifier([limit_bytes] {
            const rlimit l{limit_bytes, limit_bytes};
            ::setrlimit(RLIMIT_AS, &l);
        });
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    p.start(QString::fromStdString(Converter_Program(program)), list);
    TRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program << " did not finish";
        return r;
    }
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput().toStdString();
    r.Err = p.readAllStandardError().toStdString();
    return r;
}

// Runs a Python script with arguments; its standard output, or a test failure.
inline std::string Run_Python(const std::string& script, const std::vector<std::string>& args)
{
    QProcess p;
    QStringList list{"-c", QString::fromStdString(script)};
    for (const std::string& a : args) list << QString::fromStdString(a);
    p.start(VN_PYTHON3, list);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "python3 failed: " << p.readAllStandardError().toStdString();
        return std::string();
    }
    return p.readAllStandardOutput().toStdString();
}

// Exit code of an outside checker (xmllint, cmp) with its error output in message.
inline int Run_Tool(const std::string& tool, const std::vector<std::string>& args, std::string& message)
{
    QProcess p;
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    p.start(QString::fromStdString(tool), list);
    if (!p.waitForFinished(60000)) return -1;
    message = p.readAllStandardError().toStdString() + p.readAllStandardOutput().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

inline std::vector<std::string> Sorted_Names(const TempFolder& folder)
{
    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    return names;
}
