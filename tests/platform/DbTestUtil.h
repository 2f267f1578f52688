#pragma once
// Helpers of the data-access tests: a temporary folder per test and outside programs (the
// sqlite3 shell, xmllint) run with an argument list.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& input = std::string())
{
    QProcess p;
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    p.start(QString::fromStdString(program), list);
    TProgramResult r;
    if (!p.waitForStarted(10000)) return r;
    if (!input.empty()) p.write(input.data(), static_cast<qint64>(input.size()));
    p.closeWriteChannel();
    if (!p.waitForFinished(180000)) {
        // A program still running is a failure, never the exit code 0 of a process not yet done.
        p.kill();
        p.waitForFinished(5000);
        r.err = program + " did not finish within 180 s";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        start = nl + 1;
    }
    return out;
}

class TempDbTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
    // The sqlite3 shell's answer to a statement on a database file, rows as "a|b" lines.
    std::vector<std::string> Shell(const std::string& db, const std::string& sql) const
    {
        const TProgramResult r = RunProgram("sqlite3", {db, sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> lines = Lines(r.out);
        return lines;
    }
    QTemporaryDir dir_;
};
