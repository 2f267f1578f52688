// Moving and renaming the open project's folder, with the way back when a step fails.

#include "settings/Project_Backup.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Zip_Events.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

void Log(const std::string& Line) { Current_Logger->Add(Line); }

// Works byte by byte and keeps the length, so a position found in the upper-case text is valid in
// the original; Move_Project_Folder relies on this. The cast is needed because toupper is
// undefined for negative char values.
std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The window answers through the reference. Without a sender nobody is asked and nothing is
// refused.
bool Asked_Window_Refuses(QObject* Sender)
{
    bool can_close = true;
    if (Sender) TProjectData::QueryFormClose(Sender, can_close);
    return !can_close;
}

// Every file under Source into Target (made), keeping the tree; raises on the first failure.
void Copy_Folder(const std::string& Source, const std::string& Target)
{
    const fs::path root(Source);
    // A folder is visited before its contents, so each subfolder exists by the time its files are
    // copied. This form of the iterator throws on errors, which the caller turns into a failed
    // move.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(e.path(), root).generic_string();
        if (e.is_directory()) fs::create_directories(Include_Trailing_Separator(Target) + relative);
        else if (e.is_regular_file()) Shell_Copy_File(e.path().string(), Include_Trailing_Separator(Target) + relative);
    }
}

}  // namespace

std::string Folder_Copy_Mismatch(const std::string& Source, const std::string& Copy)
{
    std::error_code ec;
    const fs::path root(Source);
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // A tree that cannot be read to its end counts as a mismatch and returns Source itself, so
        // that the caller does not delete files it could not compare.
        if (ec) return Source;
        if (!it->is_regular_file(ec)) continue;
        const std::string relative = fs::relative(it->path(), root, ec).generic_string();
        const std::string copy = Include_Trailing_Separator(Copy) + relative;
        // The copy has its own error code, so a missing copy is reported by name and is not
        // confused with an error in walking the source.
        std::error_code size_ec;
        if (!fs::is_regular_file(copy, size_ec) || fs::file_size(copy, size_ec) != it->file_size(ec) || size_ec)
            return relative;
    }
    // Reached with an error when the source could not be opened at all: the iterator is then at
    // its end and the loop body has not run.
    return ec ? Source : std::string();
}

namespace {

// The settings file, the dictionary and the database opened again on the project folder after a
// failed move or rename (Params, when given, back into the connection first).
void Reopen_After_Failure(TProjectData& Proj, const std::string& IniName, const std::vector<std::string>* Params)
{
    // Works on Proj.Folder(), which still names the old folder because both operations call
    // SetFolder as their last step. The folder must be back in its old place before this runs.
    IProjectOpener* db = Project_Opener();
    try {
        if (db) db->Open_Dictionary(Proj.Folder() + "System/", false, Proj.ExecuteScripts);
        Proj.Open_Ini(IniName);
        // A null Params means that the stored parameters were not altered. Otherwise the old ones
        // go both into the connection and into the settings, where the new path was already saved.
        if (Params) {
            if (db) db->Set_Connection_Params(*Params);
            Proj.SaveParams(*Params);
        }
        if (db) db->Open_Database();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
}

}  // namespace

void Move_Project_Folder(TProjectData& Proj, QObject* Sender)
{
    if (Asked_Window_Refuses(Sender)) return;
    // The trailing separator has to go first: "/w/Site/" would give itself as its path, while
    // "/w/Site" gives the parent "/w/".
    const std::string parent = Extract_File_Path(Exclude_Trailing_Separator(Proj.Folder()));
    std::string chosen = parent;
    if (!Browse_Folder_Dialog("Select a parent folder to move this folder to ...", chosen)) return;
    chosen = Include_Trailing_Separator(chosen);
    const std::string N = Proj.Name();
    const std::string Old = Proj.Folder();
    std::string New = chosen + N;
    // Refusing an existing destination also protects the clean-up further down, which deletes New
    // with all it holds: what lies there then was put there by this move.
    if (Directory_Exists(New)) {
        Log("Warning: The destination folder already exists.\r\n" + New);
        return;
    }
    New = Include_Trailing_Separator(New);
    // Copying a folder into itself would feed the copy back to the iterator. Old ends in a
    // separator, so for "/w/Site/" the target "/w/Site/sub/Site/" is refused while
    // "/w/Site2/Site/" passes.
    if (Upper(New).rfind(Upper(Old), 0) == 0) {
        Log("Warning: The destination folder is a subfolder of the source folder.\r\n  Source: " + Old + "\r\n" +
            "  Destination: " + New);
        return;
    }
    if (Same_Text(Old, New)) {
        Log("Warning: You cannot move to the same directory as you are using.\r\n" + New);
        return;
    }
    if (!Proj.ValidateFolder(New)) return;
    if (Message_Dlg(Format_Args("You are about to move your \"%s\" project to:\r\n%s\r\n\r\nAre you sure?", {N, New}),
                    mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    IProjectOpener* db = Project_Opener();
    if (db) db->Close_Project();
    std::vector<std::string> saved;
    bool params_changed = false;
    if (db && Is_File_Database_Driver(db->Connection_Driver())) {
        saved = db->Connection_Params();
        std::vector<std::string> moved = saved;
        std::string database = Connection_Param_Value(moved, "Database");
        // Searched without case but replaced in the original text. With Old "/w/Site/" (8
        // characters) and New "/x/Site/", the value "/W/site/a.db" becomes "/x/Site/a.db". A
        // database outside the project folder is not found and keeps its path.
        const std::size_t at = Upper(database).find(Upper(Old));
        if (at != std::string::npos) database.replace(at, Old.size(), New);
        Store_Connection_Param_Value(moved, "Database", database);
        // Stored before the settings are released and the folder is copied, so that the copy
        // refers to the database at its new place. The failure branch writes the saved list back.
        Proj.SaveParams(moved);
        params_changed = true;
    }
    const std::string ini = Proj.Ini() ? Proj.Ini()->FileName() : Old + "System/Project.ini";
    Proj.FreeIni();
    std::string failure;
    try {
        Copy_Folder(Old, New);
        // The original goes only when every one of its files arrived whole.
        const std::string missing = Folder_Copy_Mismatch(Old, New);
        if (!missing.empty()) failure = "The copy of " + missing + " in " + New + " is missing or of another size.";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        Log("Error: The project folder could not be moved; " + Old + " is kept.\r\n" + failure);
        std::error_code ec;
        // The error code keeps a failed clean-up from throwing, so the project is still reopened.
        fs::remove_all(New, ec);
        Reopen_After_Failure(Proj, ini, params_changed ? &saved : nullptr);
        return;
    }
    std::error_code ec;
    fs::remove_all(Old, ec);
    // No way back is taken here: the copy is known to be complete, so the project goes on in the
    // new folder and the user is told about the remains.
    if (ec)
        Log("Warning: The original folder could not be deleted now. \r\nYou will have to delete the empty folder later.\r\n" +
            ec.message());
    fs::current_path(chosen, ec);
    Proj.SetFolder(chosen + N);
}

void Rename_Project_Folder(TProjectData& Proj, QObject* Sender)
{
    if (Asked_Window_Refuses(Sender)) return;
    const std::string N = Proj.Name();
    const std::string Old = Proj.Folder();
    const std::string P = Extract_File_Path(Exclude_Trailing_Separator(Proj.Folder()));
    const std::string M = Trim(Input_Box("New name for this project", "Name", N));
    // An emptied name or one that differs only in case, such as "SITE" for "Site", ends the rename
    // without a message.
    if (M.empty() || Same_Text(M, N)) return;
    if (Directory_Exists(P + M)) {
        Log("Error: Directory " + P + M + " already exists.");
        return;
    }
    if (!Proj.ValidateFolder(P + M)) return;
    IProjectOpener* db = Project_Opener();
    if (db) db->Close_Project();
    const bool file_based = db && Is_File_Database_Driver(db->Connection_Driver());
    std::vector<std::string> saved;
    bool params_changed = false;
    std::string B, B2, E;
    if (file_based) {
        saved = db->Connection_Params();
        const std::string D = Connection_Param_Value(saved, "Database");
        E = Extract_File_Ext(D);
        // B is the present database file name and B2 the future one. They stay equal when the file
        // keeps its name, and the steps below test for that to skip the file and the entries in
        // the backups.
        B = B2 = Extract_File_Name(D);
        if (D.find(Old) != std::string::npos) {
            // For Site to Mine, "/w/Site/Site.db" gives B "Site.db" and B2 "Mine.db", and the
            // parameter becomes "/w/Mine/Mine.db".
            B2 = M + E;
            std::vector<std::string> renamed = saved;
            Store_Connection_Param_Value(renamed, "Database", P + M + "/" + B2);
            Proj.SaveParams(renamed);
            params_changed = true;
        }
    }
    const std::string ini = Proj.Ini() ? Proj.Ini()->FileName() : Old + "System/Project.ini";
    Proj.FreeIni();
    const auto fail = [&](const std::string& Message) {
        // Read first, because logging may change errno. It is set to 0 before the rename, so an
        // older error is not reported.
        const int code = errno;
        Log("Error: " + Message + (code != 0 ? "\r\n" + std::string(std::strerror(code)) : std::string()));
        Reopen_After_Failure(Proj, ini, params_changed ? &saved : nullptr);
    };
    Log("Info: Renaming Directory: " + P + N + "\r\n" + "  to: " + P + M);
    errno = 0;
    std::error_code ec;
    fs::rename(P + N, P + M, ec);
    if (ec) {
        fail("\r\n ** Make sure you do not have the directory or any of the files open in another window. **\r\n"
             " ** Renaming Directory FAILED **\r\n" + ec.message());
        return;
    }
    const std::string folder = P + M + "/";
    if (!file_based) {
        Log("Warning: The database will not be renamed! Do this through the database server then edit the connection. "
            "(Project Folder | Database Settings)");
    } else if (B != B2) {
        fs::rename(folder + B, folder + B2, ec);
        if (ec) {
            // The folder goes back under its old name, where the project is reopened.
            std::error_code back;
            // Has to come before fail, which reopens the project under the old folder name and
            // with the old settings path.
            fs::rename(P + M, P + N, back);
            fail("\r\n ** Make sure you do not have the database open in another window. **\r\n ** Renaming Database FAILED **");
            return;
        }
    }
    std::vector<std::string> zips;
    // The names are gathered first because renaming files while a directory is being read may show
    // them twice or not at all. A missing Backup folder gives an empty loop through the error
    // code.
    for (const auto& e : fs::directory_iterator(folder + "Backup", ec))
        if (e.is_regular_file() && Same_Text(e.path().extension().string(), ".zip")) zips.push_back(e.path().filename().string());
    for (const std::string& F : zips) {
        const std::string F2 = Renamed_Backup_Name(F, N, M);
        Log("Renaming Backup: " + folder + "Backup/" + F + "\r\n   to: " + folder + "Backup/" + F2);
        if (F2 != F) {
            fs::rename(folder + "Backup/" + F, folder + "Backup/" + F2, ec);
            if (ec) {
                Log("Error: ** Renaming Backup FAILED **");
                // The zip still has its old name, so there is no file under F2 to look into.
                continue;
            }
        }
        if (B == B2) continue;
        TZip_Component zip;
        zip.ZipFileName = folder + "Backup/" + F2;
        std::vector<std::string> entries;
        if (!zip.Entry_Names(entries)) continue;
        Log(Format_Args("Looking at Backup: %s (%d files)", {zip.ZipFileName, static_cast<int>(entries.size())}));
        // The entry inside has to follow the database's new name: Restore_Refusal looks for the
        // current file name, so a zip still holding "Site.db" would be refused once the project
        // uses "Mine.db".
        for (const std::string& entry : entries) {
            if (!Same_Text(entry, B)) continue;
            Log("Renaming database in Backup (" + zip.ZipFileName + ")\r\n  from: " + entry + " to: " + B2);
            if (const int code = zip.Rename(entry, B2); code > 0)
                Log("Error: ** UNSUCCESSFUL - error code: " + std::to_string(code));
        }
    }
    fs::current_path(folder, ec);
    // fs::remove deletes a directory only when it is empty, so a leftover folder that still holds
    // files stays.
    if (Directory_Exists(P + N)) fs::remove(P + N, ec);
    Proj.SetFolder(P + M);
}
