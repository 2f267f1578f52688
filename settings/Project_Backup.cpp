// The open project's zip copies of itself: database backup, project backup, restore, archive.

#include "settings/Project_Backup.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Zip_Events.h"

#include <filesystem>

namespace {

// The hooks live in a function-local static, built on first call, so an install that runs during
// start-up finds them ready whatever the order in which source files are initialised.
TProject_Backup_Hooks& Hooks_Store()
{
    static TProject_Backup_Hooks hooks;
    return hooks;
}

void Log(const std::string& Line) { Current_Logger->Add(Line); }

// The size test must come first: for the text "ini" (3) against "Project.ini" (11) the unsigned
// subtraction would wrap and substr would throw. Case is ignored, so "x_PROJECT.INI" matches too.
bool Ends_With_Text(const std::string& Text, const std::string& Suffix)
{
    return Text.size() >= Suffix.size() && Same_Text(Text.substr(Text.size() - Suffix.size()), Suffix);
}

// An empty prefix matches any text, so a caller for whom that matters has to test for it, as
// Renamed_Backup_Name does.
bool Starts_With_Text(const std::string& Text, const std::string& Prefix)
{
    return Text.size() >= Prefix.size() && Same_Text(Text.substr(0, Prefix.size()), Prefix);
}

// The closed database of the zip steps: notifications suspended, connection closed, main window
// disabled; the destructor undoes it in every case.
class TQuiet_Database {
public:
    // Notifications stop before the connection closes, so that listeners do not react to a
    // database that goes away for the length of a zip. Either interface may be null; the window is
    // disabled regardless.
    TQuiet_Database()
    {
        if (IProjectOpener* db = Project_Opener()) db->Suspend_Notifications();
        if (IProject_Files* files = Project_Files()) files->Close_Connection();
        Enable_Main(false);
    }
    // The window comes back first, before the early return, so it is enabled even when no opener
    // is registered.
    ~TQuiet_Database()
    {
        Enable_Main(true);
        IProjectOpener* db = Project_Opener();
        if (!db) return;
        // A destructor is noexcept by default, so an exception leaving it would end the program.
        // It is logged here instead, and the resume below still runs to balance the constructor's
        // suspend.
        try {
            db->Open_Database();
        } catch (const std::exception& e) {
            Log(std::string("Error: ") + e.what());
        }
        db->Resume_Notifications();
    }
    // A copy would run the destructor twice, reopening the database and resuming the notifications
    // once too often.
    TQuiet_Database(const TQuiet_Database&) = delete;
    TQuiet_Database& operator=(const TQuiet_Database&) = delete;

    static void Enable_Main(bool Enabled)
    {
        // Calling an empty std::function throws, hence the test.
        if (Hooks_Store().Enable_Main_Window) Hooks_Store().Enable_Main_Window(Enabled);
    }
};

std::string Connection_Driver()
{
    IProjectOpener* db = Project_Opener();
    return db ? db->Connection_Driver() : std::string();
}

// The bare file name of a local database, empty for a server one.
std::string Local_Database_File()
{
    IProjectOpener* db = Project_Opener();
    // The empty result for a server driver or a missing opener has a meaning of its own:
    // Restore_Refusal then asks for no database entry.
    if (!db || !Is_File_Database_Driver(db->Connection_Driver())) return std::string();
    return Extract_File_Name(Connection_Param_Value(db->Connection_Params(), "Database"));
}

std::vector<std::string> Dictionary_Files()
{
    // Without an opener the list is empty, and Restore_Refusal, finding no dictionary name to
    // match, refuses the zip.
    IProject_Files* files = Project_Files();
    return files ? files->Dictionary_Files() : std::vector<std::string>();
}

// "System/" + each settings file of the project, with or without a user prefix.
std::vector<std::string> Settings_Files(const std::string& Folder)
{
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code a missing System folder gives an empty loop instead of an exception. The
    // iterator stays at the top level of that folder, which agrees with the restore's rule that
    // entries lie directly in "System/".
    for (const auto& e : std::filesystem::directory_iterator(Folder + "System", ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && Ends_With_Text(name, "Project.ini")) files.push_back("System/" + name);
    }
    return files;
}

// The entries of a database backup, relative to the project folder.
std::vector<std::string> Database_Backup_Contents(const std::string& Folder)
{
    // This list and Restore_Refusal must change together. A new kind of entry, say "Maps/a.png",
    // would make the restore refuse the whole zip until the check there accepts it.
    std::vector<std::string> list;
    for (const std::string& f : Dictionary_Files()) list.push_back("System/" + f);
    for (const std::string& f : Settings_Files(Folder)) list.push_back(f);
    const std::string database = Local_Database_File();
    if (!database.empty()) list.push_back(database);
    return list;
}

// Every file under the folder but zip files, relative to it.
std::vector<std::string> Project_Contents(const std::string& Folder)
{
    std::vector<std::string> list;
    std::error_code ec;
    const std::filesystem::path root(Folder);
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        // Zips are left out so that earlier backups kept inside the project do not nest in the new
        // one, and an archive written into the project folder does not take itself in.
        if (!it->is_regular_file(ec) || Same_Text(it->path().extension().string(), ".zip")) continue;
        // generic_string writes forward slashes on Windows as well, so the entries have the form
        // "System/Project.ini" used by the other lists.
        list.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
    }
    return list;
}

// Raises the path-limit error for a project folder the zip format's readers do not take.
void Check_Path_Limit(const std::string& Folder)
{
    // The length is taken without the trailing separator, and a folder of exactly Max_Zip_Path
    // characters still passes. Both backups call this inside their try block, where the exception
    // becomes a log line.
    const int length = static_cast<int>(Exclude_Trailing_Separator(Folder).size());
    if (length > Max_Zip_Path) throw Exception(Format_Args("The file path is longer than Windows allows (%d chars).", {Max_Zip_Path}));
}

// Both backups share this setup. The root is passed without its trailing separator, and the file
// lists are relative to it. Callers declare the events before the zip, so that the zip is
// destroyed first and the events outlive it.
void Prepare_Add(TZip_Component& Zip, TZipEvents& Events, const std::string& Root, const std::string& Archive)
{
    Events.AssignEvents(Zip);
    Zip.AddDirNames = true;
    Zip.RootDir = Root;
    // The extension is replaced, not appended: a chosen "Site.bak" is written as "Site.zip". Log
    // messages therefore take the name from the component and not from the caller's variable.
    Zip.ZipFileName = Change_File_Ext(Archive, ".zip");
}

// Runs the add and logs its outcome; the two backups indent the archive name differently.
void Add_Logged(TZip_Component& Zip, bool Server, const std::string& Indent, const std::string& Server_Indent)
{
    // Zero is success. A failed add is logged and not raised, so the caller carries on to its
    // normal end and the database is reopened there.
    if (Zip.Add() != 0)
        Log(Format_Args("Zip Compression: \r\n%s (%d)", {Zip.ErrMessage(), Zip.ErrCode()}));
    else if (!Server)
        Log("Info: A backup was saved as : \r\n" + Indent + Zip.ZipFileName);
    else
        Log("Info: Vantrel data dictionary and settings were backed up and saved as : \r\n" + Server_Indent +
            Zip.ZipFileName + "\r\nThe database must be backed up through the database server.");
}

}  // namespace

TProject_Backup_Hooks Set_Project_Backup_Hooks(TProject_Backup_Hooks Hooks)
{
    // The old hooks are moved out before the new ones overwrite them. A caller that installs hooks
    // for a while can put the returned set back afterwards.
    TProject_Backup_Hooks old = std::move(Hooks_Store());
    Hooks_Store() = std::move(Hooks);
    return old;
}

const TProject_Backup_Hooks& Project_Backup_Hooks() { return Hooks_Store(); }

// The registered object may implement both interfaces; the cast finds the second one. It gives
// null both when nothing is registered and when the opener lacks this interface, so callers test
// one pointer for both cases.
IProject_Files* Project_Files() { return dynamic_cast<IProject_Files*>(Project_Opener()); }

// A driver name other than these two counts as a server, and so does the empty name that
// Connection_Driver gives without an opener.
bool Is_File_Database_Driver(const std::string& Driver) { return Same_Text(Driver, "SQLite") || Same_Text(Driver, "MSAcc"); }

std::string Restore_Refusal(const std::vector<std::string>& Entries, const std::string& Database_File,
                            const std::vector<std::string>& Dictionary_Files)
{
    // For a server database the first condition starts out met, since such a backup holds no
    // database file.
    bool database = Database_File.empty(), settings = false, dictionary = false;
    for (const std::string& e : Entries) {
        if (!Database_File.empty() && Same_Text(e, Database_File)) {
            database = true;
            continue;
        }
        // "System/" is 7 characters long, so position 7 starts the bare name: "System/Project.ini"
        // gives "Project.ini". The bare folder entry "System/", a deeper "System/a/b.ini", a
        // backslash or a dot name fails, because extraction would then write somewhere other than
        // a file directly in System.
        const bool in_system = Starts_With_Text(e, "System/") && e.size() > 7 &&
                               e.find('/', 7) == std::string::npos && e.find('\\') == std::string::npos &&
                               e.substr(7) != "." && e.substr(7) != "..";
        if (!in_system) return "The backup holds a file outside the project's database files: " + e;
        const std::string name = e.substr(7);
        if (Ends_With_Text(name, "Project.ini")) settings = true;
        // The flag stays set once a name has matched, so one dictionary file in the zip is enough.
        for (const std::string& d : Dictionary_Files) dictionary = dictionary || Same_Text(name, d);
    }
    if (!database) return "The backup does not hold this project's database " + Database_File + ".";
    if (!settings || !dictionary) return "The backup does not hold this project's System files.";
    return std::string();
}

std::string Renamed_Backup_Name(const std::string& Name, const std::string& Old_Name, const std::string& New_Name)
{
    // Without the first test an empty old name would match everything and put New_Name before each
    // file. Otherwise the tail is kept: for Site to Mine, "Site_2024.zip" leaves "_2024.zip" and
    // becomes "Mine_2024.zip".
    if (Old_Name.empty() || !Starts_With_Text(Name, Old_Name)) return Name;
    return New_Name + Name.substr(Old_Name.size());
}

// ---------------------------------------------------------------- the operations

int BackupDatabase(TProjectData& Proj, bool AskFirst, const std::string& aDesc)
{
    Proj.SaveUnits();
    const bool server = !Is_File_Database_Driver(Connection_Driver());
    // The notice is tied to MSSQL, not to the server flag. Another server driver goes on and gets
    // a zip of its dictionary and settings, with the server wording in the log.
    if (!AskFirst && Same_Text(Connection_Driver(), "MSSQL")) {
        Message_Dlg("Back up the database through the database server (MS SQL Server).", mtInformation, {mbOK});
        return mrYes;
    }
    const TModalResult answer = Proj.AskBackupFirst(AskFirst);
    if (answer != mrYes) return answer;
    const TProject_Backup_Hooks& hooks = Hooks_Store();
    if (!hooks.Ask_Backup_Description) {
        Log("Error: The backup description window is not built yet.");
        return mrYes;
    }
    // Declared outside the try block, so that the database is reopened on each way out below,
    // including a cancelled description window.
    TQuiet_Database quiet;
    Log("Info: Backing up Vantrel database.");
    try {
        const std::string chosen = hooks.Ask_Backup_Description(Proj.BackupFolder() + Proj.Name() + ".zip", aDesc);
        if (chosen.empty()) return answer;
        TZipEvents events;
        TZip_Component zip;
        Prepare_Add(zip, events, Exclude_Trailing_Separator(Proj.Folder()), chosen);
        zip.FSpecArgs = Database_Backup_Contents(Proj.Folder());
        Check_Path_Limit(Proj.Folder());
        Add_Logged(zip, server, "  ", "  ");
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what() + " - unable to create the backup zip file.");
    }
    // The result is the user's answer and not the outcome of the zip: a cancelled description or a
    // failed add still returns mrYes. The log tells whether a backup was written.
    return answer;
}

void BackupProject(TProjectData& Proj, const std::string& Filename)
{
    std::string target = Filename;
    // Both sides get a trailing separator so that "/w/Site" and "/w/Site/" compare equal. The test
    // is for the project folder itself; a target in a subfolder such as its Backup folder raises
    // no question.
    if (Same_Text(Include_Trailing_Separator(Extract_File_Path(target)), Include_Trailing_Separator(Proj.Folder()))) {
        const TModalResult r =
            Message_Dlg("The backup folder is the same as this project. Would you like to send this backup to anonther folder?",
                        mtConfirmation, {mbYes, mbNo, mbCancel});
        if (r == mrCancel) {
            Log("Info: Back up of Vantrel project Canceled.");
            return;
        }
        // On mrNo the target stays in the project folder, which works because Project_Contents
        // skips zips.
        if (r == mrYes) {
            std::string folder = Extract_File_Path(target);
            if (!Browse_Folder_Dialog("Select a folder to save the backup zip file.", folder)) {
                Log("Info: Back up of Vantrel project Canceled.");
                return;
            }
            // The browse changes the folder alone; the file name asked for by the caller is kept.
            target = Include_Trailing_Separator(folder) + Extract_File_Name(target);
        }
    }
    Log("Info: Backing up Vantrel project folder to: \r\n    " + Extract_File_Path(target));
    {
        // The inner block sets how long the database stays closed: it is reopened at the closing
        // brace or at the return for MSSQL.
        TQuiet_Database quiet;
        const bool server = !Is_File_Database_Driver(Connection_Driver());
        // The tables of a server database go into the zip as a text export first.
        if (Same_Text(Connection_Driver(), "MSSQL")) {
            Log("Error: The multi-table export is not built yet.");
            Log("Done backing up the Vantrel project.");
            return;
        }
        TZipEvents events;
        TZip_Component zip;
        Prepare_Add(zip, events, Exclude_Trailing_Separator(Proj.Folder()), target);
        try {
            zip.FSpecArgs = Project_Contents(Proj.Folder());
            Check_Path_Limit(Proj.Folder());
            Add_Logged(zip, server, "    ", "");
        } catch (const std::exception& e) {
            Log(Format_Args("Error: Unable to create the backup zip file \"" + zip.ZipFileName + "\".\r\n       %s", {e.what()}));
        }
        Log("Done backing up the Vantrel project.");
    }
}

void RestoreDatabase(TProjectData& Proj)
{
    const TProject_Backup_Hooks& hooks = Hooks_Store();
    if (!hooks.Select_Backup_To_Restore || !hooks.Ask_Pre_Restore_Backup) {
        Log("Error: The backup catalogue windows are not built yet.");
        return;
    }
    const std::string backups = Proj.BackupFolder();
    const std::string chosen = hooks.Select_Backup_To_Restore(backups);
    if (chosen.empty()) return;
    // Only a zip of the backup folder itself: a catalogue name may not lead elsewhere.
    const std::string name = Extract_File_Name(chosen);
    // The folder must equal the backup folder's text exactly. With "/w/Site/Backup/" a choice of
    // "/w/Site/Backup/old/a.zip" has the folder "/w/Site/Backup/old/" and is refused.
    if (Extract_File_Path(chosen) != backups || name.empty() || name == "." || name == ".." ||
        name.find('\\') != std::string::npos || !File_Exists(chosen)) {
        Log("Error: The backup " + chosen + " is not a file of the backup folder " + backups);
        return;
    }
    IProjectOpener* db = Project_Opener();
    IProject_Files* files = Project_Files();
    if (!db || !files) {
        Log("Error: No project database is open.");
        return;
    }
    TZipEvents events;
    TZip_Component zip;
    events.AssignEvents(zip);
    zip.ZipFileName = chosen;
    std::vector<std::string> entries;
    // The entry names are read and judged while the project is still open, so a refused zip leaves
    // the connection, the dictionary and the files as they were.
    if (!zip.Entry_Names(entries)) {
        Log(Format_Args("Error: Zip Compression Error: \r\n%s", {zip.ErrMessage()}));
        return;
    }
    const std::string refusal = Restore_Refusal(entries, Local_Database_File(), Dictionary_Files());
    if (!refusal.empty()) {
        Log("Error: " + refusal + "\r\n  Nothing was restored from " + chosen);
        return;
    }
    // Asked after the check, so the user is not offered a backup for a restore that cannot happen.
    const TModalResult pre = hooks.Ask_Pre_Restore_Backup(chosen);
    if (pre == mrCancel) return;
    // For MSSQL this shows the server notice and writes no zip.
    if (pre == mrYes) BackupDatabase(Proj, false, "");
    Log("Info: Restoring Vantrel database from: \r\n  " + chosen);

    // Must be read before Close_Dictionary, since the folder is empty while no dictionary is open.
    const std::string dictionary =
        files->Dictionary_Folder().empty() ? Proj.Folder() + "System/" : files->Dictionary_Folder();
    // Kept aside because the extraction overwrites the settings file with the backup's own
    // parameters. SaveParams puts these back once the restored file is open.
    const std::vector<std::string> params = db->Connection_Params();
    files->Close_Connection();
    files->Close_Dictionary();
    const std::string ini = Proj.Ini() ? Proj.Ini()->FileName() : Proj.Folder() + "System/Project.ini";
    // The settings object is released before the extraction, so that Open_Ini below reads the
    // restored file afresh. Its file name had to be taken first.
    Proj.FreeIni();
    zip.ExtrBaseDir = Exclude_Trailing_Separator(Proj.Folder());
    // A failed extraction is logged without leaving the method: the connection and dictionary are
    // closed by now, and the steps below bring the project back.
    if (zip.Extract() != 0) Log(Format_Args("Error: Zip Compression Error: \r\n%s", {zip.ErrMessage()}));

    db->Suspend_Notifications();
    // The handler is detached so that Connect does not set it off before the version check and the
    // page check have run. After_Connect is then called by hand.
    db->Detach_After_Connect();
    try {
        Proj.Open_Ini(ini);
        Proj.SaveParams(params);
        // True means that the files are already of the current kind, so the conversion runs on
        // false. It has to come before the dictionary is opened.
        if (!files->Test_Dictionary_Upgrade(dictionary)) files->Fix_Tables_For_Unicode(dictionary);
        db->Open_Dictionary(dictionary, false, Proj.ExecuteScripts);
        db->Connect();
        Proj.CheckDatabaseVersion();
        Proj.EnsureBoreholeManagerPages();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    // The steps have separate try blocks so that a failure in one does not skip the next, and the
    // handler and the notifications are given back whatever happened.
    try {
        db->After_Connect();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    db->Attach_After_Connect();
    try {
        db->Open_Database();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    db->Resume_Notifications();
}

void ArchiveDatabase(TProjectData&)
{
    Log("Info: Archiving Vantrel...");
    TQuiet_Database quiet;
    // The archive is the multi-table text export zipped with the settings; without the export
    // there is nothing to archive, and no zip is written.
    Log("Error: The multi-table export is not built yet.");
    Log("Warning: Archive operation aborted");
}
