#pragma once
// The console side of the converters, which the desktop program trusts only by exit code, output
// file and printed lines: exactly two arguments (input and output), the usage lines and exit code
// 2 otherwise, exit code 0 on success and 1 on failure, every line on standard output ending in
// CR LF, nothing on standard error.
//
// Message-list converters print the messages of their conversion routine, each with its prefix
// ("Info: ", "Warning: ", "Error: "), in the order they were added, on success and on failure.
// Single-line converters print one final line, "Converted: " and the absolute output path, or
// "Error: " and the reason.

#include "core/Zap_Types.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr int Exit_Success = 0;
inline constexpr int Exit_Failure = 1;
inline constexpr int Exit_Usage = 2;

// Receives one line without its line end.
using TConsole_Sink = std::function<void(const std::string& line)>;
// Writes the line and CR LF to standard output.
void Print_Console_Line(const std::string& line);
// The arguments after the program's name.
std::vector<std::string> Program_Arguments(int argc, char** argv);

// The usage lines: first, then extra when not empty, then the line every converter ends with.
std::vector<std::string> Converter_Usage(const std::string& first, const std::string& extra);

// The conversion routine of a message-list converter.
using TMessage_List_Routine =
    std::function<bool(const std::string& input, const std::string& output, TZap_Conversion_Result& result)>;

// Two arguments, else the usage lines and 2; then the routine, its messages and 0 or 1.
int Message_List_Converter_Main(const std::vector<std::string>& args, const std::vector<std::string>& usage,
                                const TMessage_List_Routine& routine, const TConsole_Sink& out);

// The main of AtdUpgrader: two or four arguments (else the usage lines and 2); with four the
// third must be exactly "--codepage" and the fourth a whole number of 0 or more, else 2 with
// nothing printed. Without the option the code page is 0.
using TCode_Page_Routine = std::function<bool(const std::string& input, const std::string& output,
                                              TZap_Conversion_Result& result, int code_page)>;
int Code_Page_Converter_Main(const std::vector<std::string>& args, const std::vector<std::string>& usage,
                             const TCode_Page_Routine& routine, const TConsole_Sink& out);

// The conversion of a single-line converter: true when the output is in place, else false
// with message set.
using TSingle_Line_Conversion =
    std::function<bool(const std::string& input, const std::string& output, std::string& message)>;

// Two arguments, else the usage lines and 2. The conversion gets the arguments as given; success
// prints "Converted: " and the output made absolute, failure "Error: " and the message. An
// exception of the conversion is a failure with its text.
int Single_Line_Converter_Main(const std::vector<std::string>& args, const std::vector<std::string>& usage,
                               const TSingle_Line_Conversion& conversion, const TConsole_Sink& out);

// What a converter that writes its output directly (no temporary file) brings to
// Direct_Output_Conversion: the recogniser of its inputs, the loader, and the test of its output.
struct TDirect_Output_Loader {
    // The version of the input (for the loader to pick its reader), or "" for an input of
    // another kind.
    std::function<std::string(const std::string& input)> Input_Version;
    std::string Not_Accepted;  // the message for an input of another kind
    // Writes output from input; lines for the user go to say. Raises Exception on failure.
    std::function<void(const std::string& version, const std::string& input, const std::string& output,
                       const TConsole_Sink& say)>
        Load;
    // The output holds a file of the current version.
    std::function<bool(const std::string& output)> Output_Is_Current;
    std::string Not_Current;  // the message for an output of another version
};

// The conversion of a single-line converter whose loader writes the output itself: both paths
// made absolute; "Input file was not found: " + input; "Output file already exists: " + output;
// the input's version (else Not_Accepted); the loader, whose lines go to say unprefixed; the
// output existing ("Conversion did not create an output file.") and current (else Not_Current).
// After the two path checks a failure deletes whatever the run left at the output path, which
// can only be its own.
TSingle_Line_Conversion Direct_Output_Conversion(const TDirect_Output_Loader& loader, const TConsole_Sink& say);
