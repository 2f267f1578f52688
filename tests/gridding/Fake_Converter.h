#pragma once
// Fake console converters for the launch tests: small shell scripts that behave as the real
// converters do in each case (converted, failed, hanging, leaving nothing).

#include "Model_Test_Support.h"

#include <string>

enum class TFake_Converter { Converts, Fails, Hangs, Leaves_Empty_File };

// Writes the script as folder + name; the converting one copies payload to its output. Each
// records its working folder and arguments in folder + "call.txt" and its process id in
// folder + "pid.txt".
inline std::string Write_Fake_Converter(const std::string& folder, const std::string& name, TFake_Converter kind,
                                        const std::string& payload = "")
{
    std::string body = "printf '%s|%s|%s' \"$PWD\" \"$1\" \"$2\" > '" + folder + "call.txt'\necho $$ > '" + folder +
                       "pid.txt'\n";
    switch (kind) {
    case TFake_Converter::Converts:
        body += "echo \"Info: Converting $1\"\ncp '" + payload + "' \"$2\"\necho \"Info: Wrote $2\"\nexit 0\n";
        break;
    case TFake_Converter::Fails:
        body += "echo 'Error: The file is not a legacy model.'\nexit 1\n";
        break;
    case TFake_Converter::Hangs:
        body += "echo partial > \"$2\"\nexec sleep 30\n";
        break;
    case TFake_Converter::Leaves_Empty_File:
        body += ": > \"$2\"\nexit 0\n";
        break;
    }
    const std::string path = folder + name;
    Write_Script(path, body);
    return path;
}
