/*
 * Turns a legacy solid-model file into the current format by running an external console program,
 * and reuses an earlier result when there is one. Convert_Legacy_Solid derives the target name
 * beside the source and hands over to Run_Mod_Upgrader, which checks the files, decides on reuse
 * and starts the converter through Run_Legacy_Converter. Failures come back as false with the
 * reason in Message; exceptions derived from std::exception are turned into such text.
 */
#include "modelling/Mod_Upgrader.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "gridding/Legacy_Converter.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace {
std::string Full_Path(const std::string& name)
{
    // Makes the name absolute against the current directory, then folds "." and ".." as text, so
    // the file need not exist: "/data/x/../a.mod" becomes "/data/a.mod". absolute can throw, which
    // is why the callers use it inside a try block.
    return std::filesystem::absolute(name).lexically_normal().string();
}
}  // namespace

std::string Find_Mod_Upgrader(const std::string& Folder)
{
    return Find_Converter_Program(Folder, "ModUpgrader", "Converter_Tool/MODStandalone/");
}

bool Convert_Legacy_Solid(const std::string& Source, const std::string& Converter, std::string& Target,
                          std::string& Message, std::uint32_t Timeout)
{
    // Cleared here as well, because Full_Path can fail before Run_Mod_Upgrader gets to clear it.
    Message.clear();
    try {
        Target = Change_File_Ext(Full_Path(Source), ".VnMod");
    } catch (const std::exception& e) {
        Target.clear();
        Message = e.what();
        return false;
    }
    const bool ok = Run_Mod_Upgrader(Source, Target, Converter, Message, Timeout);
    if (!ok) Target.clear();
    return ok;
}

bool Run_Mod_Upgrader(const std::string& Source, const std::string& Target_Name, const std::string& Converter_Name,
                      std::string& Message, std::uint32_t Timeout)
{
    Message.clear();
    try {
        const std::string target = Full_Path(Target_Name);
        // Adds the reason to Message and yields false, so a failed check can leave in one return
        // statement.
        const auto fail = [&](const std::string& text) {
            Append_Conversion_Failure(Message, text);
            return false;
        };
        if (!File_Exists(Source)) return fail("Legacy solid-model source file was not found: " + Source);
        if (!Same_Text(Extract_File_Ext(Source), ".mod")) return fail("Expected a Vantrel 15 MOD source file.");
        // An empty file is no finished conversion: it is converted again.
        if (File_Size(target) > 0) {
            Message = "Using existing converted solid model: " + target;
            return true;
        }
        if (Converter_Name.empty() || !File_Exists(Converter_Name))
            return fail("ModUpgrader was not found beside Vantrel20.");
        const std::string converter = Full_Path(Converter_Name);
        if (!Is_Executable_Program(converter)) return fail("ModUpgrader is not a valid executable.");
        // The limit is clamped before the cast, since a larger unsigned value would turn negative:
        // 4294967295 becomes 2147483647.
        const int timeout_ms = static_cast<int>(std::min<std::uint32_t>(Timeout, INT_MAX));
        return Run_Legacy_Converter(converter, Full_Path(Source), target, Message, timeout_ms,
                                    {"Vantrel-MOD-", "Solid-model conversion timed out; no model was loaded.",
                                     "MOD converter failed (exit code %d).",
                                     "MOD converter did not create a valid output file."});
    } catch (const std::exception& e) {
        // The fail lambda is out of scope here, so the text is appended directly.
        Append_Conversion_Failure(Message, e.what());
        return false;
    }
}
