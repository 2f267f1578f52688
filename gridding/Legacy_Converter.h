#pragma once
// The launch side of the console converters that turn legacy model files into current ones:
// where the converter programs are looked for, whether a file may be run, and one conversion
// run as a child process with its output in a temporary log, a time limit and the judgement of
// its result. The converter writes to a temporary name beside the target, which becomes the
// target only when the converter finished with exit code 0 and left a non-empty file; a target
// that exists is therefore always a finished conversion, and a run that is killed or fails
// leaves nothing behind.

#include <string>

// Folder of the running program (the environment's program folder when it is set up).
std::string Converter_Program_Folder();

// folder + name, else folder + sub_folder + name, whichever exists; else empty.
std::string Find_Converter_Program(const std::string& folder, const std::string& name,
                                   const std::string& sub_folder);

// A regular file that this user may run.
bool Is_Executable_Program(const std::string& file_name);

// Appends a failure text, on a new line (CR LF) when message already holds text.
void Append_Conversion_Failure(std::string& message, const std::string& text);

struct TLegacy_Conversion_Texts {
    std::string Log_Prefix;      // "Vantrel-GRD-"
    std::string Timed_Out;       // "Grid conversion timed out; no grid was loaded."
    std::string Failed_Format;   // "GRD converter failed (exit code %d)."
    std::string No_Output;       // "GRD converter did not create a valid output file."
};

// Runs converter with the full source path and a temporary output path beside target, in the
// converter's folder, standard input from the null device and both output streams into
// a new log file "<Log_Prefix>{GUID}.log" in the temporary folder; waits at most timeout_ms,
// then kills it (and waits 5 s more). The trimmed log becomes message; a failure text is
// appended after it. True when target now holds the converted file. The log and any
// temporary output are removed in every case.
bool Run_Legacy_Converter(const std::string& converter, const std::string& source, const std::string& target,
                          std::string& message, int timeout_ms, const TLegacy_Conversion_Texts& texts);
