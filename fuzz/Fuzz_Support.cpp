#include "fuzz/Fuzz_Support.h"

#include "core/Conversions.h"
#include "plot2d/GPrime.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

class TSilent_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string&) override {}
    void Percent(double, double) override {}
};

std::string Folder;

void Remove_Folder()
{
    std::error_code ec;
    if (!Folder.empty()) std::filesystem::remove_all(Folder, ec);
}

}  // namespace

const std::string& Fuzz_Folder() { return Folder; }

void Fuzz_Environment()
{
    static bool made = false;
    if (made) return;
    made = true;

    // Readers that open files by name get a file per input: memory-backed when the machine has it.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                                                        : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vn-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    Folder = pattern + "/";
    std::atexit(Remove_Folder);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vn_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);

    static TSilent_Logger logger;
    Set_Current_Logger(&logger);
    Set_Zb_Message_Sink([](const std::string&) {});
    Set_User_Format(Fixed_Format);

    static TDNA dna;
    dna.Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
    dna.Set_Config_Folder(Folder + "config");
    dna.Set_User_Root_Folder(Folder + "data");
    DNA = &dna;
    dna.Set_Global_INI();
    const std::string project = Folder + "data/Proj/";
    std::filesystem::create_directories(project + "System");
    std::ofstream(project + "System/Project.ini").flush();
    static TProjectData data;
    Project = &data;
    data.Open_Settings(project);
}

std::string Fuzz_Input_File(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}
