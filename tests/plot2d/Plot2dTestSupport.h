#pragma once
// Helpers of the diagram file tests: byte strings written through the tagged-stream writer, hex
// text for failure messages, and running a Python script as an outside reader.

#include "plot2d/VNReadWrite.h"
#include "platform/MemoryStream.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

inline std::string Hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// The bytes that fn writes, with a small buffer so that the buffering is exercised.
inline std::string Written(const std::function<void(TVNWriter&)>& fn, int bufSize = 16)
{
    TMemoryStream ms;
    {
        TVNWriter w(ms, bufSize);
        fn(w);
    }
    return ms.ToString();
}

inline std::string B(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

struct Python_Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline Python_Result Run_Python(const std::string& scriptFile, const std::vector<std::string>& args)
{
    QStringList list{QString::fromStdString(scriptFile)};
    for (const std::string& a : args) list << QString::fromStdString(a);
    QProcess py;
    py.start("python3", list);
    Python_Result r;
    if (!py.waitForFinished(60000)) return r;
    r.exitCode = py.exitCode();
    r.out = py.readAllStandardOutput().toStdString();
    r.err = py.readAllStandardError().toStdString();
    return r;
}
