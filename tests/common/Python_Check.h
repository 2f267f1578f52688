#pragma once
// Outside checks of the files a test wrote: runs a Python program (written to Script_File) with
// /usr/bin/python3, which has numpy; its output (stdout and stderr) in Out, true on exit 0.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

inline bool Run_Python(const std::string& Script_File, const std::string& Program, std::string& Out)
{
    std::ofstream(Script_File) << Program;
    const char* py = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    Out.clear();
    FILE* pipe = popen((std::string(py) + " " + Script_File + " 2>&1").c_str(), "r");
    if (!pipe) return false;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) Out += buf;
    return pclose(pipe) == 0;
}
