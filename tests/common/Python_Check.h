#pragma once
// Outside checks of the files a test wrote: runs a Python program (written to Script_File) with
// the tests' interpreter (VN_PYTHON3, see Outside_Tools.h); its output (stdout and stderr) in
// Out, true on exit 0.

#include "tests/common/Outside_Tools.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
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

// The distinct colours of a picture as Pillow decodes it (the caller asks for the PIL module);
// -1 when it does not decode, Python's output in Out.
inline int Picture_Colour_Count(const std::string& Script_File, const std::string& Picture, std::string& Out)
{
    if (!Run_Python(Script_File,
                    "from PIL import Image\nim = Image.open('" + Picture +
                        "').convert('RGB')\nim.load()\nprint(len(im.getcolors(1 << 24)))\n",
                    Out))
        return -1;
    try {
        return std::stoi(Out);
    } catch (const std::exception&) {
        return -1;
    }
}
