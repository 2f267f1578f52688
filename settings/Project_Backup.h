#pragma once
// The open project's zip copies of itself (BackupDatabase, BackupProject, RestoreDatabase,
// ArchiveDatabase) and the moves of its folder (Move_Project_Folder, Rename_Project_Folder),
// operations of the project object on its folder, its settings file and the database that the
// opener registered. What they need from the layers above: the backup catalogue's windows
// (the description of a new backup, the choice of a backup to restore, the pre-restore
// question) and the main window, disabled while the database is closed. The start-up's install
// routine sets them. An empty description or choice reports "Error: The ... is not built yet."
// and nothing is zipped or restored; an empty main-window switch is skipped.
//
// The zip rules shared by the operations stand here too, so that they can be checked alone: a
// database backup holds "System/" + each dictionary file, every "System/*Project.ini" and, for
// a local database (SQLite, Access), the database file; a restore takes only such a zip.

#include "platform/Dialogs.h"
#include "settings/ProjectDatabase.h"

#include <functional>
#include <string>
#include <vector>

struct TProject_Backup_Hooks {
    // The full path of the new backup (the proposal is backup folder + project name + ".zip"),
    // recorded in the catalogue with the description; empty when the user cancels.
    std::function<std::string(const std::string& Proposed, const std::string& Description)> Ask_Backup_Description;
    // The full path of the backup chosen in the backup folder, or empty.
    std::function<std::string(const std::string& Backup_Folder)> Select_Backup_To_Restore;
    // mrYes (back up the current files first), mrNo (restore without) or mrCancel.
    std::function<TModalResult(const std::string& Zip)> Ask_Pre_Restore_Backup;
    // Enables or disables the main window around the steps that close the database.
    std::function<void(bool Enabled)> Enable_Main_Window;
};

// Installs the hooks; returns the ones they replace.
TProject_Backup_Hooks Set_Project_Backup_Hooks(TProject_Backup_Hooks Hooks);
const TProject_Backup_Hooks& Project_Backup_Hooks();

class QObject;
class TProjectData;

// What the backups and moves ask of the database layer beyond the opener's steps of a folder
// change; the borehole module's opener answers them too and registers itself here.
class IProject_Files {
public:
    virtual ~IProject_Files() = default;
    // Closes the connection alone, then the dictionary alone.
    virtual void Close_Connection() = 0;
    virtual void Close_Dictionary() = 0;
    // The bare file names of the open dictionary's files and their folder (trailing '/'); empty
    // while none is open.
    virtual std::vector<std::string> Dictionary_Files() = 0;
    virtual std::string Dictionary_Folder() = 0;
    // Whether the folder's dictionary files are of the current kind; Fix_Tables_For_Unicode
    // converts them when they are not.
    virtual bool Test_Dictionary_Upgrade(const std::string& Folder) = 0;
    virtual void Fix_Tables_For_Unicode(const std::string& Folder) = 0;
};
// The registered opener's answers, or null when it gives none.
IProject_Files* Project_Files();

// ---- the project's operations. Each closes the borehole database quietly (notifications
// suspended, main window disabled) and reopens it in every case; zip errors are logged, never
// raised.

// Saves the units, then: a server database without AskFirst only shows the server notice (6);
// otherwise AskBackupFirst decides (6, 7 or 2 is the result) and on 6 the dictionary files,
// every "System/*Project.ini" and a local database file are zipped under the name that the
// backup description gives (backup folder + Name + ".zip" proposed, aDesc the description).
int BackupDatabase(TProjectData& Proj, bool AskFirst, const std::string& aDesc);
// Zips every file under the project folder but zip files into Filename (".zip" forced); asks for
// another folder when Filename lies in the project folder. A server database's tables would be
// exported first: not built yet, so no zip is written for one.
void BackupProject(TProjectData& Proj, const std::string& Filename);
// Restores a backup chosen from the backup folder, offering a backup of the current files
// first. A zip that is not a database backup of this project (see Restore_Refusal) or a choice
// outside the backup folder is refused before anything is written. The current connection
// parameters are kept.
void RestoreDatabase(TProjectData& Proj);
// The text archive of every table: refused while the multi-table export is not built.
void ArchiveDatabase(TProjectData& Proj);
// Sender (may be null) is asked first through QueryFormClose. Both close the project, keep a
// local database's "Database" parameter pointing at its file and reopen the project at its new
// place; on failure they reopen it where it was, with its own settings file (user prefix kept).
// The move copies the folder under a chosen parent and deletes the original only when every
// file arrived with its size.
void Move_Project_Folder(TProjectData& Proj, QObject* Sender);
// Renames the folder, a database file in it, the backups whose names start with the project
// name and the database entry inside each backup.
void Rename_Project_Folder(TProjectData& Proj, QObject* Sender);

// The value of a connection parameter (name=value lines, names without case), or empty; and
// its replacement (appended when missing).
std::string Connection_Param_Value(const std::vector<std::string>& List, const std::string& Name);
void Store_Connection_Param_Value(std::vector<std::string>& List, const std::string& Name, const std::string& Value);

// The file-based engines, whose database file is part of a backup: SQLite and MS Access.
bool Is_File_Database_Driver(const std::string& Driver);

// Why a zip may not be restored over the project, or empty when it may: every entry is the
// database file (Database_File, a bare name; empty for a server database) or a file directly in
// "System/", and the zip holds the database file, a "System/*Project.ini" and at least one of
// the dictionary files (bare names). Names compare without case.
std::string Restore_Refusal(const std::vector<std::string>& Entries, const std::string& Database_File,
                            const std::vector<std::string>& Dictionary_Files);

// A backup's file name after a project rename: New_Name + the rest when Name starts with
// Old_Name (without case), else Name unchanged (Website_2024.zip stays for Site -> Mine).
std::string Renamed_Backup_Name(const std::string& Name, const std::string& Old_Name, const std::string& New_Name);

// The first file under Source (relative name) that Copy lacks or holds with another size, or
// empty when every file arrived whole: a moved project folder is deleted only then.
std::string Folder_Copy_Mismatch(const std::string& Source, const std::string& Copy);
