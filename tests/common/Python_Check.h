#pragma once
// Outside checks of the files a test wrote: runs a Python program (written to Script_File) with
// the tests' interpreter (VN_PYTHON3, see Outside_Tools.h); its output (stdout and stderr) in
// Out, true on exit 0.

#include "tests/common/Outside_Tools.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

inline bool Run_Python(const std::string& Script_File, const std::string& Program, std::string& Out)
{
    std::ofstream(Script_File) << Program;
    const char* py = VN_PYTHON3;
    Out.clear();
    FILE* pipe = popen((std::string(py) + " " + Script_File + " 2>&1").c_str(), "r");
    if (!pipe) return false;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) Out += buf;
    return pclose(pipe) == 0;
}
