#include "settings/VnDNA.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Devavu2.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <sys/stat.h>
#include <ctime>

TDNA* DNA = nullptr;

namespace {

std::string Executable_Path()
{
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string Known(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

// The local calendar day of a file's modification time as a day number.
int File_Day_Number(const std::string& file)
{
    struct stat st{};
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return 0;
    std::tm local{};
    const std::time_t t = st.st_mtime;
    if (!::localtime_r(&t, &local)) return 0;
    return static_cast<int>(Encode_Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

} // namespace

TDNA::TDNA()
{
    const std::string exe = Executable_Path();
    Executable_Date = File_Day_Number(exe);
    Vantrel_Folder = Extract_File_Path(exe);
    AppName = Extract_File_Name(exe);
    if (const std::size_t dot = AppName.find('.'); dot != std::string::npos) AppName.resize(dot);

    const std::string tables = Env("VANTREL_TABLES");
    Set_Tables_Folder(tables.empty() ? Vantrel_Folder + "tables" : tables);

    std::string config = Known(QStandardPaths::GenericConfigLocation);
    if (config.empty()) config = Env("HOME").empty() ? std::string() : Env("HOME") + "/.config";
    Set_Config_Folder(config.empty() ? std::string() : Include_Trailing_Separator(config) + "Vantrel");

    const std::string data = Env("VANTREL_DATA");
    std::string documents = Known(QStandardPaths::DocumentsLocation);
    if (documents.empty()) documents = Env("HOME");
    Set_User_Root_Folder(!data.empty() ? data : Include_Trailing_Separator(documents) + "Vantrel Data");
}

TDNA::~TDNA()
{
    if (DNA == this) DNA = nullptr;
}

void TDNA::Set_Tables_Folder(const std::string& folder)
{
    Vantrel_Tables_Folder = Include_Trailing_Separator(folder);
    Vantrel_PrgData_Folder = Vantrel_Tables_Folder;
}

void TDNA::Set_Config_Folder(const std::string& folder)
{
    if (folder.empty()) {
        // No configuration folder: the run log goes to the temporary folder.
        Vantrel_Config_Folder.clear();
        Temp_Folder.clear();
        Global_INI_File.clear();
        Flight_Recorder_File = Include_Trailing_Separator(std::filesystem::temp_directory_path().string()) + "Vantrel_Log.txt";
        return;
    }
    Vantrel_Config_Folder = Include_Trailing_Separator(folder);
    Temp_Folder = Vantrel_Config_Folder + "Temp/";
    Global_INI_File = Vantrel_Config_Folder + "System.ini";
    Flight_Recorder_File = Vantrel_Config_Folder + "Vantrel_Log.txt";
}

void TDNA::Set_User_Root_Folder(const std::string& folder) { User_Root_Folder = Exclude_Trailing_Separator(folder); }

void TDNA::Set_Global_INI()
{
    if (Vantrel_Config_Folder.empty() ||
        !Force_Folder_Logged(Vantrel_Config_Folder, "Vantrel configuration folder")) {
        Html_Message_And_Log("<p>The System folder does not exist:</p><p><i>" + Vantrel_Config_Folder + "</i></p>");
        std::exit(1);
    }
    const bool existed = File_Exists(Global_INI_File);
    fPrefixRead = false;
    Global_INI = std::make_unique<TMemIniFile>(Global_INI_File, TIniEncoding::Utf8);
    Global_INI->SetEncoding(TIniEncoding::Utf8);
    Global_INI->SetWriter([](const TMemIniFile& self, const TMemoryStream&) { Write_Ini_Atomic(self, "application settings"); });
    if (!existed) Reset_Global_INI();
}

void TDNA::Reset_Global_INI()
{
    Reset_Defaults_Ini(true);
    if (!Global_INI) return;
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", Default_Folder());
    Global_INI->WriteString("COLORSYSTEM", "1", "Kelvorn Default Colors");
    Global_INI->WriteString("COLORSYSTEM", "2", "Munsell Colors");
    Write_Global_INI();
}

void TDNA::Write_Global_INI()
{
    if (Global_INI) Global_INI->UpdateFile();
}

std::string TDNA::Default_Folder() const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (User_Root_Folder.empty() || !fs::is_directory(User_Root_Folder, ec)) return std::string();
    const std::string samples = User_Root_Folder + "/Samples";
    if (fs::is_directory(samples, ec)) return samples;
    for (const fs::directory_entry& sub : fs::directory_iterator(User_Root_Folder, ec)) {
        if (!sub.is_directory(ec)) continue;
        int files = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(sub.path(), ec))
            if (!e.is_directory(ec)) ++files;
        if (files > 2) return sub.path().string();
    }
    return std::string();
}

void TDNA::Set_Batch_Mode(bool value)
{
    fBatch_Mode = value;
    Set_Dialog_Batch_Mode(value);
    if (Devavu) Devavu->batch_mode = value;
}

std::string TDNA::UserPrefix()
{
    if (!Global_INI) return std::string();
    // Read once: afterwards the prefix in use changes only through SetUserPrefix, so that a
    // changed SYS USER_PREFIX is noticed by Switch_User_Prefix.
    if (!fPrefixRead) {
        fUserPrefix = Read_Opt_String("SYS", "USER_PREFIX", "");
        fPrefixRead = true;
    }
    return fUserPrefix;
}

void TDNA::SetUserPrefix(const std::string& value)
{
    fPrefixRead = true;
    if (Same_Text(value, fUserPrefix)) return;
    fUserPrefix = value;
    if (Global_INI) Write_Opt_String(nullptr, "SYS", "USER_PREFIX", value);
}

std::string TDNA::VNName() const
{
    // __DATE__ is "Mmm dd yyyy".
    const int year = std::atoi(__DATE__ + 7);
    return "Vantrel " + std::to_string(year > 2020 ? year : 2020);
}

int TDNA::Last_Installation_Date()
{
    if (fLast_Installation_Date != -1) return fLast_Installation_Date;
    fLast_Installation_Date = 0;
    const std::string file = Vantrel_PrgData_Folder + "Version.txt";
    if (File_Exists(file)) {
        std::string text;
        if (FILE* f = std::fopen(file.c_str(), "rb")) {
            char buffer[64] = {};
            const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
            std::fclose(f);
            text.assign(buffer, n);
        }
        const std::size_t eol = text.find_first_of("\r\n");
        fLast_Installation_Date = Text_To_Int_Def(Trim(text.substr(0, eol)), 0);
    }
    return fLast_Installation_Date;
}

void TDNA::Set_Last_Installation_Date(int Value)
{
    if (Value == Last_Installation_Date()) return;
    const std::string file = Vantrel_PrgData_Folder + "Version.txt";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw EOSError("Cannot write " + file, errno);
    const std::string line = std::to_string(Value) + "\r\n";
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    if (std::fclose(f) != 0 || !ok) throw EOSError("Cannot write " + file, errno);
    fLast_Installation_Date = Value;
}

THistoryPathList& TDNA::Project_History()
{
    const std::string file = Vantrel_Config_Folder + "Project_History_List.txt";
    if (!fProject_History || fProject_History->FileName() != file)
        fProject_History = std::make_unique<THistoryPathList>(10, nullptr, file);
    return *fProject_History;
}
