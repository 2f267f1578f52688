/*
 * Converts an old datasheet by running an external program and loading its output file into a
 * memory stream. The inputs are checked first, so that a bad path is reported without creating a
 * folder or starting a process. Output and log go to a private temporary folder that lives as long
 * as the conversion call. Failures are reported through the return value and the messages text.
 */
#include "datasheet/Legacy_Datasheet.h"

#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char* const kConverterName = "AtdUpgrader";

// A file that cannot be opened reads as an empty string, so a log that was never written adds
// nothing to the messages.
std::string Read_Whole(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Removes its folder and everything in it when it goes.
class TTemp_Dir {
public:
    TTemp_Dir()
    {
        try {
            // mkdtemp replaces the X characters in place, so it needs a writable string of its
            // own. The slash added afterwards lets callers append file names directly.
            std::string tmpl = Program_Temp_Folder() + "VN_atd_XXXXXX";
            if (::mkdtemp(tmpl.data())) path_ = tmpl + "/";
        } catch (const EOSError&) {
            // No folder: the caller sees the empty path.
        }
    }
    ~TTemp_Dir()
    {
        // The error_code form is used so that a failed removal does not throw out of the
        // destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would own the same folder and remove it while the other object still uses it.
    TTemp_Dir(const TTemp_Dir&) = delete;
    TTemp_Dir& operator=(const TTemp_Dir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

// A converter directly in the folder wins over one in the subfolder.
std::string Find_Datasheet_Converter(const std::string& folder)
{
    const std::string base = Include_Trailing_Separator(folder);
    for (const std::string& candidate :
         {base + kConverterName, base + "Converter_Tool/ATDStandalone/" + kConverterName})
        if (File_Exists(candidate)) return candidate;
    return std::string();
}

bool Convert_Legacy_Datasheet(const std::string& atd_file, const std::string& converter, TMemoryStream& stream,
                              std::string& messages, int time_limit_ms)
{
    stream.Clear();
    messages.clear();
    if (converter.empty() || !File_Exists(converter)) {
        messages = "The legacy datasheet converter " + std::string(kConverterName) + " was not found" +
                   (converter.empty() ? std::string(".") : ": " + converter);
        return false;
    }
    if (::access(converter.c_str(), X_OK) != 0) {
        messages = "The legacy datasheet converter is not a program: " + converter;
        return false;
    }
    if (!File_Exists(atd_file)) {
        messages = "Unable to locate file \"" + atd_file + "\".";
        return false;
    }
    if (!Same_Text(Extract_File_Ext(atd_file), ".atd")) {
        messages = "Not a legacy datasheet (.atd): " + atd_file;
        return false;
    }
    // Declared in function scope so that the folder outlasts both the child process and the
    // loading of its output, and goes on every return path.
    TTemp_Dir temp;
    if (temp.path().empty()) {
        messages = "Unable to create a temporary folder for the datasheet conversion.";
        return false;
    }
    const std::string output = temp.path() + Extract_File_Base(atd_file) + ".vnDat";
    TProcess_Options options;
    options.Wait = true;
    options.Timeout_Ms = time_limit_ms;
    options.Log_File = temp.path() + "AtdUpgrader.log";
    const TProcess_Outcome outcome = Run_Process_Args(converter, {atd_file, output}, options);
    // Read before the outcome is judged, so the converter's own output comes ahead of the reason
    // in each failure below.
    messages = Trim_Right(Read_Whole(options.Log_File));
    // Returns false so that callers can write return fail(...), and clears the stream so that a
    // partial load does not remain.
    auto fail = [&](const std::string& reason) {
        messages = messages.empty() ? reason : messages + "\n" + reason;
        stream.Clear();
        return false;
    };
    if (!outcome.Started) return fail("Unable to start the datasheet converter: " + outcome.Error_Text);
    // Tested before the crash flag, so a process that carries both is reported as a time-out.
    if (outcome.Timed_Out)
        return fail("The datasheet converter did not finish within " + std::to_string(time_limit_ms) +
                    " ms and was stopped.");
    if (outcome.Crashed) return fail(outcome.Error_Text);
    if (outcome.Exit_Code != 0)
        return fail("The datasheet converter failed with exit code " + std::to_string(outcome.Exit_Code) + ".");
    // An exit code of 0 is not enough; the output must also hold at least one byte.
    if (File_Size(output) <= 0) return fail("The datasheet converter wrote no datasheet.");
    try {
        stream.LoadFromFile(output);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    stream.SetPosition(0);
    return true;
}
