/*
 * Runs a conversion for a command line: each main checks the number of arguments, calls the
 * routine it was given and turns the outcome into lines for the sink and an exit code. The two
 * message-list mains share Guarded and Print_Result, while the single-line main catches exceptions
 * itself because it has one string to fill and no result object. Direct_Output_Conversion wraps a
 * loader in the form that the single-line main expects, adding the checks before and after it and
 * the clean-up.
 */
#include "converters/Zap_Console.h"

#include "converters/Zap_Output.h"
#include "core/File_Paths.h"

#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>
#include <unistd.h>

namespace {

void Print_Usage(const std::vector<std::string>& usage, const TConsole_Sink& out)
{
    for (const std::string& line : usage) out(line);
}

// Digits only, at most what an int holds.
bool Parse_Code_Page(const std::string& text, int& value)
{
    // Ten digits suffice for 2147483647 and keep v far inside a long long. Leading zeros count
    // too, so 1252 padded to eleven digits is refused.
    if (text.empty() || text.size() > 10) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // 9999999999 gets through the loop and is refused here; value is left untouched by every
    // refusal.
    if (v > 2147483647LL) return false;
    value = static_cast<int>(v);
    return true;
}

int Print_Result(bool converted, const TZap_Conversion_Result& result, const TConsole_Sink& out)
{
    for (int i = 0; i < result.Message_Count(); ++i) out(TZap_Conversion_Result::Labelled(result.Get_Message(i)));
    // The routine's answer alone sets the exit code; an error among the messages does not change
    // it.
    return converted ? Exit_Success : Exit_Failure;
}

// A routine that raises instead of reporting still ends with an error line and exit code 1.
template <typename F>
bool Guarded(TZap_Conversion_Result& result, F&& call)
{
    // bad_alloc comes first because it is a std::exception too and the second handler would
    // otherwise take it.
    try {
        return call();
    } catch (const std::bad_alloc&) {
        result.Add_Error("Not enough memory for the conversion.");
    } catch (const std::exception& e) {
        result.Add_Error(e.what());
    }
    return false;
}

}  // namespace

void Print_Console_Line(const std::string& line)
{
    std::string text = line;
    text += "\r\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Standard output is buffered in full when it goes to a pipe, so without the flush a waiting
    // program would see the lines late.
    std::fflush(stdout);
}

std::vector<std::string> Program_Arguments(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

std::vector<std::string> Converter_Usage(const std::string& first, const std::string& extra)
{
    std::vector<std::string> lines{first};
    if (!extra.empty()) lines.push_back(extra);
    lines.push_back("Existing output files are never overwritten. Exit codes: 0 success, 1 failure, 2 usage.");
    return lines;
}

int Message_List_Converter_Main(const std::vector<std::string>& args, const std::vector<std::string>& usage,
                                const TMessage_List_Routine& routine, const TConsole_Sink& out)
{
    if (args.size() != 2) {
        Print_Usage(usage, out);
        return Exit_Usage;
    }
    TZap_Conversion_Result result;
    // The result lives outside the guarded call, so messages added before an exception are still
    // printed, ahead of its error line.
    const bool converted = Guarded(result, [&] { return routine(args[0], args[1], result); });
    return Print_Result(converted, result, out);
}

int Code_Page_Converter_Main(const std::vector<std::string>& args, const std::vector<std::string>& usage,
                             const TCode_Page_Routine& routine, const TConsole_Sink& out)
{
    if (args.size() != 2 && args.size() != 4) {
        Print_Usage(usage, out);
        return Exit_Usage;
    }
    int code_page = 0;
    if (args.size() == 4 && (args[2] != "--codepage" || !Parse_Code_Page(args[3], code_page))) return Exit_Usage;
    TZap_Conversion_Result result;
    const bool converted = Guarded(result, [&] { return routine(args[0], args[1], result, code_page); });
    return Print_Result(converted, result, out);
}

int Single_Line_Converter_Main(const std::vector<std::string>& args, const std::vector<std::string>& usage,
                               const TSingle_Line_Conversion& conversion, const TConsole_Sink& out)
{
    if (args.size() != 2) {
        Print_Usage(usage, out);
        return Exit_Usage;
    }
    std::string message;
    // Stays false when the conversion throws, which leads to the error line below.
    bool converted = false;
    try {
        converted = conversion(args[0], args[1], message);
    } catch (const std::bad_alloc&) {
        message = "Not enough memory for the conversion.";
    } catch (const std::exception& e) {
        message = e.what();
    }
    if (!converted) {
        out("Error: " + message);
        return Exit_Failure;
    }
    out("Converted: " + Absolute_Path(args[1]));
    return Exit_Success;
}

TSingle_Line_Conversion Direct_Output_Conversion(const TDirect_Output_Loader& loader, const TConsole_Sink& say)
{
    // loader and say are captured by value because the returned function may be called after the
    // arguments are gone.
    return [loader, say](const std::string& input_arg, const std::string& output_arg, std::string& message) {
        const std::string input = Absolute_Path(input_arg);
        const std::string output = Absolute_Path(output_arg);
        if (!File_Exists(input)) {
            message = "Input file was not found: " + input;
            return false;
        }
        // Has to return before the try block: the handlers there delete the output path, and a
        // file that was already present must not reach them.
        if (Path_Taken(output)) {
            message = "Output file already exists: " + output;
            return false;
        }
        // From here a file at the output path can only be this run's.
        try {
            const std::string version = loader.Input_Version(input);
            // Thrown rather than returned, so that every later failure passes through the same
            // handlers.
            if (version.empty()) throw std::runtime_error(loader.Not_Accepted);
            loader.Load(version, input, output, say);
            // A loader that returns without an exception is not taken at its word; a missing or
            // outdated output is a failure too, and the outdated one is deleted.
            if (!File_Exists(output)) throw std::runtime_error("Conversion did not create an output file.");
            if (!loader.Output_Is_Current(output)) throw std::runtime_error(loader.Not_Current);
        } catch (const std::bad_alloc&) {
            message = "Not enough memory for the conversion.";
            ::unlink(output.c_str());
            return false;
        } catch (const std::exception& e) {
            // When nothing was written yet, unlink merely fails and its result is ignored, so one
            // clean-up serves failures before and after the loader.
            message = e.what();
            ::unlink(output.c_str());
            return false;
        }
        return true;
    };
}
