#include "gridding/Grd_Upgrader.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "gridding/Legacy_Converter.h"

#include <filesystem>

namespace {
std::string Full_Path(const std::string& name)
{
    return std::filesystem::absolute(name).lexically_normal().string();
}
}  // namespace

std::string Find_Grd_Upgrader(const std::string& folder)
{
    return Find_Converter_Program(folder, "GrdUpgrader", "Converter_Tool/GRDStandalone/");
}

bool Run_Grd_Upgrader(const std::string& source, const std::string& target_name, const std::string& converter_name,
                      std::string& message, int timeout_ms)
{
    message.clear();
    try {
        const std::string target = Full_Path(target_name);
        const auto fail = [&](const std::string& text) {
            Append_Conversion_Failure(message, text);
            return false;
        };
        if (!File_Exists(source)) return fail("Legacy grid source file was not found: " + source);
        if (!Same_Text(Extract_File_Ext(source), ".grd")) return fail("Expected a Vantrel 15 GRD source file.");
        if (!Same_Text(Extract_File_Ext(target), ".vngrd")) return fail("Expected an VnGrd output file.");
        // An empty file is no finished conversion: it is converted again.
        if (File_Size(target) > 0) {
            message = "Using existing converted grid: " + target;
            return true;
        }
        if (converter_name.empty() || !File_Exists(converter_name))
            return fail("GrdUpgrader was not found beside Vantrel20.");
        const std::string converter = Full_Path(converter_name);
        if (!Is_Executable_Program(converter)) return fail("GrdUpgrader is not a valid executable.");
        return Run_Legacy_Converter(converter, Full_Path(source), target, message, timeout_ms,
                                    {"Vantrel-GRD-", "Grid conversion timed out; no grid was loaded.",
                                     "GRD converter failed (exit code %d).",
                                     "GRD converter did not create a valid output file."});
    } catch (const std::exception& e) {
        Append_Conversion_Failure(message, e.what());
        return false;
    }
}
