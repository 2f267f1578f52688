#pragma once
// Shared by the grid and solid tests: a logger that keeps its lines, fake converter programs,
// and outside readers (Python, xmllint) run on the files the models write.

#include "core/VNFiles_OS_Shell.h"
#include "settings/Logger.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

class TRecording_Logger : public ILogger {
public:
    TRecording_Logger() { Set_Current_Logger(this); }
    ~TRecording_Logger() override { Set_Current_Logger(nullptr); }

    bool GetAborted() override { return false; }
    int GetProgress() override { return progress; }
    bool GetGaugeVisible() override { return false; }
    void SetProgress(int Value) override { progress = Value; }
    void SetGaugeVisible(bool) override {}
    void SetAborted(bool) override {}
    using ILogger::Add;
    void Add(const std::string& Value) override { lines.push_back(Value); }
    void Overall_Percent(const std::string&, double, double) override {}
    void Percent(double, double) override { ++percent_calls; }
    void Hide_Gauges() override {}
    void Hides() override { ++hides; }

    bool Has(const std::string& line) const
    {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    std::string Joined() const
    {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }

    std::vector<std::string> lines;
    int progress = 0;
    int percent_calls = 0;
    int hides = 0;
};

inline void Write_Script(const std::string& path, const std::string& body)
{
    Write_Bytes(path, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
}

// Runs python3 with the program text and arguments; the exit code, output in `output`.
inline int Run_Python(const std::string& program, const std::vector<std::string>& args, std::string& output,
                      const std::string& log_file)
{
    std::vector<std::string> all{"-c", program};
    all.insert(all.end(), args.begin(), args.end());
    TProcess_Options o;
    o.Log_File = log_file;
    o.Timeout_Ms = 60000;
    const TProcess_Outcome r = Run_Process_Args(VN_PYTHON3, all, o);
    output = Read_Bytes(log_file);
    return r.Finished ? r.Exit_Code : -1;
}

// xmllint's verdict on a file: 0 when it is well-formed XML.
inline int Xmllint(const std::string& file, std::string& output, const std::string& log_file)
{
    TProcess_Options o;
    o.Log_File = log_file;
    const TProcess_Outcome r = Run_Process_Args("xmllint", {"--noout", file}, o);
    output = Read_Bytes(log_file);
    return r.Finished ? r.Exit_Code : -1;
}

// The temporary folder of the process moved into a folder of the test's own, so the
// converter logs of one test can be counted while other tests run.
class TScoped_Tmpdir {
public:
    explicit TScoped_Tmpdir(const std::string& folder)
    {
        const char* old = std::getenv("TMPDIR");
        had_ = old != nullptr;
        if (had_) old_ = old;
        std::filesystem::create_directories(folder);
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TScoped_Tmpdir()
    {
        if (had_)
            ::setenv("TMPDIR", old_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    bool had_ = false;
    std::string old_;
};

inline std::vector<std::string> Files_In(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
