#pragma once
// Legacy ".atd" datasheets are converted by the console program AtdUpgrader, started as a child
// process with the source and a temporary output path.

#include <string>

class TMemoryStream;

inline constexpr int Datasheet_Conversion_Time_Limit_Ms = 120000;

// Path of "AtdUpgrader" in folder, else in folder + "Converter_Tool/ATDStandalone/"; empty when
// neither exists.
std::string Find_Datasheet_Converter(const std::string& folder);

// Runs converter on atd_file into a temporary folder, waiting up to time_limit_ms (the process
// is killed after that). On success stream holds the converted datasheet at position 0 and
// messages the converter's output; on failure stream is empty and messages say why (converter
// missing or not a program, source missing or not ".atd", time-out, non-zero exit code, no or
// empty output). The temporary folder is removed in every case.
bool Convert_Legacy_Datasheet(const std::string& atd_file, const std::string& converter, TMemoryStream& stream,
                              std::string& messages, int time_limit_ms);
