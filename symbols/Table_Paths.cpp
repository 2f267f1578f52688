/*
 * Resolves the paths of shared tables, the project folder, the keyword file and the location
 * database, and makes backups. Table paths are read from the settings at each call, while the
 * keyword file is searched for once and then kept in Keyword_File_Cache. That search goes from the
 * product's registry key to its default file and then to an older installation under the user's
 * documents. The two overrides replace the searched folders until they are reset.
 */
#include "symbols/Table_Paths.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <vector>

namespace {

std::string Keyword_File_Cache;
// Without a value the desktop's own folders are used; Set_Keyword_Search_Folders turns an empty
// text into that state.
std::optional<std::string> Program_Data_Override;
std::optional<std::string> Documents_Override;

// The desktop's machine-wide data folders (not the user's own), each with a trailing '/'.
std::vector<std::string> Program_Data_Folders()
{
    if (Program_Data_Override) return {*Program_Data_Override};
    std::vector<std::string> out;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The standard locations include the user's writable folder, which is left out so that only
    // machine-wide folders remain, in the desktop's order of preference.
    for (const QString& f : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (f != user) out.push_back(Include_Trailing_Separator(f.toStdString()));
    return out;
}

std::string Documents_Folder()
{
    if (Documents_Override) return *Documents_Override;
    try {
        return Known_Folder_Path(QStandardPaths::DocumentsLocation);
    } catch (const std::exception&) {
        // An empty result makes Find_Keyword_File skip the documents step instead of failing.
        return std::string();
    }
}

// The product folder "Dravel", else "Dravel8", under a machine data folder + "Kelvorn/":
// the data folder and the product's name, or nothing.
std::optional<std::pair<std::string, std::string>> Product_Folder()
{
    // The folder is the outer loop, so "Dravel8" in an earlier data folder wins over "Dravel" in a
    // later one.
    for (const std::string& root : Program_Data_Folders())
        for (const char* product : {"Dravel", "Dravel8"})
            if (Directory_Exists(root + "Kelvorn/" + product)) return std::make_pair(root, std::string(product));
    return std::nullopt;
}

// The machine registry of this platform: "Registry.ini" in the program-data folder.
std::string Machine_Registry_Value(const std::string& key, const std::string& name)
{
    // The registry file's place comes from DNA, so before DNA exists every value reads as empty.
    if (!DNA) return std::string();
    const std::string file = DNA->Vantrel_PrgData_Folder + "Registry.ini";
    if (!File_Exists(file)) return std::string();
    try {
        TMemIniFile ini(file);
        return ini.ReadString(key, name, "");
    } catch (const std::exception&) {
        return std::string();  // a registry we may not read reads as empty
    }
}

bool Machine_Registry_Key_Exists(const std::string& key)
{
    if (!DNA) return false;
    const std::string file = DNA->Vantrel_PrgData_Folder + "Registry.ini";
    if (!File_Exists(file)) return false;
    try {
        TMemIniFile ini(file);
        return ini.SectionExists(key);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string Get_Pattern_Table_Path() { return Read_Opt_String("SYS", "PATTERN_TABLE", ""); }

void Set_Pattern_Table_Path(const std::string& Path) { Write_Opt_String(nullptr, "SYS", "PATTERN_TABLE", Path); }

std::string Get_Symbol_Table_Path() { return Read_Opt_String("SYS", "SYMBOL_TABLE", ""); }

void Set_Symbol_Table_Path(const std::string& Path) { Write_Opt_String(nullptr, "SYS", "SYMBOL_TABLE", Path); }

std::string Symbol_Table_File()
{
    std::string path = Get_Symbol_Table_Path();
    if (path.empty()) path = Installed_Symbol_Library;
    // Only a bare name is completed: "my.sym" goes to the tables folder, while "sub/my.sym" and a
    // rooted path stay as they are. Without DNA the bare name is returned unchanged.
    if (!Is_Rooted_Path(path) && Extract_File_Path(path).empty() && DNA) path = DNA->Vantrel_Tables_Folder + path;
    return path;
}

std::string Get_Project_Folder()
{
    if (Project && !Project->Folder().empty()) return Project->Folder();
    return Read_Opt_String("SYS", "PROJECT_FOLDER", "");
}

// ---- keyword file ----

bool Use_Keyword_File_If_Exists(const std::string& Path)
{
    // A failed test leaves an earlier cached path in place, so callers can try one candidate after
    // another.
    if (Path.empty() || !File_Exists(Path)) return false;
    Keyword_File_Cache = Path;
    return true;
}

bool Keyword_File_From_Registry(TRegistry_View View, std::string& Path)
{
    const auto product = Product_Folder();
    if (!product) return false;
    const std::string key =
        std::string(View == rv32Bit ? "Software/WOW6432Node/Kelvorn/" : "Software/Kelvorn/") + product->second;
    // The key must exist in this view even for the default file below; without it the function
    // returns false before trying any file. Path is written only on success.
    if (!Machine_Registry_Key_Exists(key)) return false;
    std::string value = Trim(Machine_Registry_Value(key, "Keywords"));
    // Expansion has to come before the existence test, which needs the real path.
    if (value.find('%') != std::string::npos) value = Expand_Environment_Text(value);
    if (Use_Keyword_File_If_Exists(value)) {
        Path = value;
        return true;
    }
    const std::string fallback = product->first + "Kelvorn/" + product->second + "/Dravel8.dvkey";
    if (Use_Keyword_File_If_Exists(fallback)) {
        Path = fallback;
        return true;
    }
    return false;
}

std::string Find_Keyword_File()
{
    // The cached path is returned without another look at the disk; Clear_Keyword_File_Cache
    // forces a new search.
    if (!Keyword_File_Cache.empty()) return Keyword_File_Cache;
    std::string path;
    if (Product_Folder()) {
        // The 64-bit view comes first, and its default file also wins over a value named in the
        // 32-bit view.
        if (Keyword_File_From_Registry(rv64Bit, path) || Keyword_File_From_Registry(rv32Bit, path)) return path;
    }
    const std::string docs = Documents_Folder();
    if (!docs.empty()) {
        const std::string legacy_ini = docs + "Dravel 7/System/Dravel 7.ini";
        // The old ini file marks the older installation: without it, "Dravel.key" beside it is not
        // tried either.
        if (File_Exists(legacy_ini)) {
            std::string named;
            // An unreadable ini leaves named empty, which Use_Keyword_File_If_Exists refuses, so
            // the search goes on to "Dravel.key".
            try {
                TMemIniFile ini(legacy_ini);
                named = ini.ReadString("FILES", "Key Words", "");
            } catch (const std::exception&) {
            }
            if (Use_Keyword_File_If_Exists(named)) return named;
            const std::string legacy_key = docs + "Dravel 7/System/Dravel.key";
            if (Use_Keyword_File_If_Exists(legacy_key)) return legacy_key;
        }
    }
    return std::string();
}

void Clear_Keyword_File_Cache() { Keyword_File_Cache.clear(); }

void Set_Keyword_Search_Folders(const std::string& ProgramData, const std::string& Documents)
{
    // The cache is not touched here, so a keyword file found earlier is still returned until the
    // cache is cleared.
    Program_Data_Override = ProgramData.empty() ? std::nullopt : std::optional<std::string>(ProgramData);
    Documents_Override = Documents.empty() ? std::nullopt : std::optional<std::string>(Documents);
}

// ---- other shared files ----

void Backup_File_To_Folder(const std::string& File_Name)
{
    const std::string folder = Extract_File_Path(File_Name) + "Backup";
    int error = 0;
    bool done = false;
    try {
        done = Copy_To_Backup(File_Name, folder, 10, error);
    } catch (const EOSError& e) {
        error = e.ErrorCode;
    } catch (const std::exception&) {
        // A code already set is kept; otherwise EIO gives the warning an error to describe.
        error = error ? error : EIO;
    }
    if (done) return;
    // Message_Dlg_Hideable needs this variable, but its value is not used afterwards, so the
    // warning can appear again at the next failure.
    bool hide = false;
    Message_Dlg_Hideable("Backup Failed",
                         "Could not backup your file: \"" + Extract_File_Name(File_Name) + "\"\n\n" +
                             System_Error_Message(error),
                         mtWarning, {mbOK}, 0, 0, 0, "", false, hide);
}

std::string Loc_Fields_Connection_String()
{
    const std::vector<std::string> roots = Program_Data_Folders();
    // The first data folder is taken whether or not it holds "Kelvorn/", unlike the search in
    // Product_Folder; the fixed path serves a desktop that lists none.
    const std::string root = roots.empty() ? std::string("/usr/local/share/") : roots.front();
    return "DriverId=SQLite;Database=" + root + "Kelvorn/LocFields.sqlite;LockingMode=Normal;Synchronous=Normal";
}
