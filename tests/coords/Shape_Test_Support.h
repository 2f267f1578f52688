#pragma once
// Shared by the shapefile tests: outside readers (ogrinfo, gdalsrsinfo, python3 with dbfread),
// reported as Outside_Tools.h says when absent, and the little-endian / big-endian fields of a
// file's bytes.

#include "tests/core/Image_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <QStandardPaths>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

inline bool Have_Tool(const char* name) { return Have_Outside_Tool(name); }

inline bool Have_Python_Module(const char* module)
{
    return Have_Outside_Python({module}, std::string("python3-") + module);
}

inline std::string File_Bytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::int32_t Big_At(const std::string& b, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return static_cast<std::int32_t>(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
                                     p[3]);
}

inline std::int32_t Little_At(const std::string& b, std::size_t at)
{
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

inline double Double_At(const std::string& b, std::size_t at)
{
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

// The records of a .dbf file as dbfread sees them, read in the encoding that the .cpg beside it
// names: one line per record, "name=value" pairs joined by "|" in field order.
inline std::string Dbfread_Records(const std::string& dbf)
{
    return Run_Tool(VN_PYTHON3, {"-c",
                                "import os, sys, dbfread\n"
                                "cpg = os.path.splitext(sys.argv[1])[0] + '.cpg'\n"
                                "encoding = open(cpg).read().strip() if os.path.exists(cpg) else None\n"
                                "t = dbfread.DBF(sys.argv[1], encoding=encoding, char_decode_errors='strict')\n"
                                "print('fields', ','.join(f.name + ':' + f.type + str(f.length) for f in t.fields))\n"
                                "for r in t: print('|'.join('%s=%s' % (k, v) for k, v in r.items()))\n",
                                dbf})
        .Output;
}
