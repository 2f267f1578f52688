/*
 * Runs one of two external converter programs on an old scene file and hands back the path of the
 * converted scene with a log. Both public conversions go through Convert and both lookups through
 * Find_Upgrader; a TUpgrader record supplies what differs. Inside Convert each failed check
 * throws, and a single catch turns that into the last line of the log, so the caller sees a bool
 * and two strings. Convert does not search for the program: the caller finds it first and passes
 * its path in.
 */
#include "Zembra3D/Legacy_Scene_Upgrade.h"

#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "core/VNFiles_OS_Shell.h"
#include "gridding/Legacy_Converter.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QUuid>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>

namespace {

// Declared ahead because the catch block of Convert needs it before its definition.
void Append_Line(std::string& text, const std::string& line);

struct TUpgrader {
    const char* Program;
    // Relative path ending in the program's name; the code cuts it at the last '/' to get the
    // sub-folder to search and to name in the not-found message.
    const char* Second_Place;
    // Compared with the lower-cased extension of the source, so entries must be lower case and
    // keep their dot.
    std::vector<std::string> Extensions;
    const char* Prefix;
    const char* Missing_Source;
    const char* Wrong_Extension;
    const char* Timed_Out;
    const char* Kind;  // in the converter's failure messages
};

const TUpgrader Xml_Upgrader{"Zb3DXmlUpgrader",
                             "Converter_Tool/Zb3DXMLStandalone/Zb3DXmlUpgrader",
                             // The viewer sends ".xml" scenes here too.
                             {".zb3dxml", ".xml"},
                             "Vantrel-ZB3DXML-",
                             "Legacy Zembra3D XML source file was not found: ",
                             "Expected an ZB3DXML source file.",
                             "Zembra3D XML conversion timed out; no file was loaded.",
                             "ZB3DXML"};

const TUpgrader Lines_Upgrader{"Zb3DUpgrader",
                               "Converter_Tool/Zb3DStandalone/Zb3DUpgrader",
                               {".zb3d", ".vn3d"},
                               "Vantrel-ZB3D-",
                               "Legacy Zembra3D ZB3D source file was not found: ",
                               "Expected an ZB3D or legacy line-based Vn3D source file.",
                               "Zembra3D ZB3D conversion timed out; no file was loaded.",
                               "ZB3D"};

std::string Find_Upgrader(const TUpgrader& u, const std::string& Folder)
{
    // The cut keeps the trailing '/': "Converter_Tool/Zb3DStandalone/Zb3DUpgrader" gives
    // "Converter_Tool/Zb3DStandalone/".
    const std::string second = u.Second_Place;
    return Find_Converter_Program(Include_Trailing_Separator(Folder), u.Program,
                                  second.substr(0, second.rfind('/') + 1));
}

// On true OutputFile names an existing file of more than zero bytes; on false it is empty and a
// partly written scene has been removed.
bool Convert(const TUpgrader& u, const std::string& SourceFile, const std::string& ConverterPath,
             std::string& OutputFile, std::string& LogText, int TimeoutMs)
{
    OutputFile.clear();
    LogText.clear();
    // Lives outside the try so that the removal at the end reaches the log after success and
    // failure alike; it stays empty until a name has been built.
    std::string log_file;
    bool ok = false;
    try {
        const std::string second = u.Second_Place;
        if (ConverterPath.empty() || !File_Exists(ConverterPath))
            throw Exception(std::string(u.Program) + " was not found. Place it beside Vantrel20 or in " +
                            second.substr(0, second.rfind('/')) + " beneath the Vantrel folder.");
        if (!File_Exists(SourceFile)) throw Exception(u.Missing_Source + SourceFile);
        const std::string ext = Lower_Case(Extract_File_Ext(SourceFile));
        if (std::find(u.Extensions.begin(), u.Extensions.end(), ext) == u.Extensions.end())
            throw Exception(u.Wrong_Extension);
        // The child starts in the converter's own folder, where a relative path would resolve
        // differently; the source path is made absolute below for the same reason.
        const std::string program = std::filesystem::absolute(ConverterPath).string();
        if (!Is_Upgrader_Program(program)) throw Exception(std::string(u.Program) + " is not a valid executable.");

        const std::string folder = Program_Temp_Folder();
        // One GUID names both files, so conversions running side by side keep their scenes and
        // logs apart.
        const std::string guid = QUuid::createUuid().toString(QUuid::WithBraces).toStdString();
        OutputFile = folder + u.Prefix + guid + ".Vn3D";
        log_file = folder + u.Prefix + guid + ".log";
        // Created new: an existing log is never written into.
        const int fd = ::open(log_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) throw EOSError(log_file + ": " + System_Error_Message(errno), errno);
        ::close(fd);
        // The log now exists and is empty; the process runner gets it by name, not by descriptor.
        TProcess_Options options;
        options.Working_Folder = Extract_File_Path(program);
        options.Wait = true;
        options.Timeout_Ms = TimeoutMs;
        options.Log_File = log_file;
        const TProcess_Outcome run =
            Run_Process_Args(program, {std::filesystem::absolute(SourceFile).string(), OutputFile}, options);
        if (!run.Started) throw EOSError(run.Error_Text, run.Error_Code);
        // Thrown before the log is read, so after a time-out LogText holds this message alone.
        if (run.Timed_Out) throw Exception(u.Timed_Out);
        {
            // Read before the exit checks, so that a failure found below is appended after the
            // converter's own output.
            std::ifstream in(log_file, std::ios::binary);
            LogText = Trim(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        if (run.Crashed || run.Aborted) throw Exception(run.Error_Text);
        if (run.Exit_Code != 0)
            throw Exception(std::string(u.Kind) + " converter failed (exit code " + std::to_string(run.Exit_Code) + ").");
        // Exit code 0 alone is not accepted: the scene must also exist and hold at least one byte.
        if (!File_Exists(OutputFile)) throw Exception(std::string(u.Kind) + " converter did not create an output file.");
        if (File_Size(OutputFile) <= 0) throw Exception(std::string(u.Kind) + " converter created an empty output file.");
        ok = true;
    } catch (const std::exception& e) {
        // With "bad node" in the log and exit code 3, LogText becomes "bad node", a line break,
        // then "ZB3D converter failed (exit code 3)."
        Append_Line(LogText, e.what());
        // OutputFile is still empty when the failure came before the names were built; removing a
        // scene the converter never wrote merely fails, and that result is ignored.
        if (!OutputFile.empty()) std::remove(OutputFile.c_str());
        OutputFile.clear();
    }
    if (!log_file.empty()) std::remove(log_file.c_str());
    return ok;
}

// The line break goes only between entries, so a first message starts without a blank line.
void Append_Line(std::string& text, const std::string& line)
{
    if (!text.empty()) text += "\n";
    text += line;
}

}  // namespace

std::string Find_Zb3DXml_Upgrader(const std::string& Folder) { return Find_Upgrader(Xml_Upgrader, Folder); }
std::string Find_3D_Scene_Converter(const std::string& Folder) { return Find_Upgrader(Lines_Upgrader, Folder); }

// Checks the leading bytes first and asks Is_Executable_Program only about files that begin like
// an ELF file or a script.
bool Is_Upgrader_Program(const std::string& FileName)
{
    std::ifstream f(FileName, std::ios::binary);
    if (!f) throw EOSError("Unable to open " + FileName, errno);
    char head[4] = {};
    f.read(head, 4);
    // A file shorter than four bytes puts the stream in a failed state, yet gcount still tells how
    // many arrived: two bytes "#!" pass as a script, while ELF needs all four.
    const std::streamsize n = f.gcount();
    const bool elf = n == 4 && head[0] == 0x7f && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
    const bool script = n >= 2 && head[0] == '#' && head[1] == '!';
    if (!elf && !script) return false;
    return Is_Executable_Program(FileName);
}

// A ".zb3d" source is refused here by its extension before any process starts.
bool Convert_Legacy_Zb3DXml(const std::string& SourceFile, const std::string& ConverterPath, std::string& OutputFile,
                            std::string& LogText, int TimeoutMs)
{
    return Convert(Xml_Upgrader, SourceFile, ConverterPath, OutputFile, LogText, TimeoutMs);
}

// "A.Vn3D" passes, as the case of the extension is ignored; the first line of the file is not
// looked at here.
bool Convert_Legacy_Zb3D(const std::string& SourceFile, const std::string& ConverterPath, std::string& OutputFile,
                         std::string& LogText, int TimeoutMs)
{
    return Convert(Lines_Upgrader, SourceFile, ConverterPath, OutputFile, LogText, TimeoutMs);
}
