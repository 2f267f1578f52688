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

// The start of a Python reader of a diagram stream in the file named by its first argument: d
// the bytes, take(n) the next n bytes, value() the next tagged value of any kind.
inline constexpr const char* Stream_Value_Reader_Py = R"PY(
import json, struct, sys
d = open(sys.argv[1], 'rb').read()
p = 0
def take(n):
    global p
    b = d[p:p + n]
    assert len(b) == n, 'short read at %d' % p
    p += n
    return b
def value():
    k = take(1)[0]
    if k == 2: return struct.unpack('<b', take(1))[0]
    if k == 3: return struct.unpack('<h', take(2))[0]
    if k == 4: return struct.unpack('<i', take(4))[0]
    if k == 0x13: return struct.unpack('<q', take(8))[0]
    if k == 9: return True
    if k == 8: return False
    if k == 0x15: return struct.unpack('<d', take(8))[0]
    if k == 6: return take(take(1)[0]).decode('ascii')
    if k == 0x0C: return take(struct.unpack('<I', take(4))[0]).decode('ascii')
    if k == 0x14: return take(struct.unpack('<I', take(4))[0]).decode('utf-8')
    if k == 0x12: return take(2 * struct.unpack('<I', take(4))[0]).decode('utf-16-le')
    raise Exception('kind %d at %d' % (k, p))
)PY";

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
    py.start(VN_PYTHON3, list);
    Python_Result r;
    if (!py.waitForFinished(60000)) return r;
    r.exitCode = py.exitCode();
    r.out = py.readAllStandardOutput().toStdString();
    r.err = py.readAllStandardError().toStdString();
    return r;
}
