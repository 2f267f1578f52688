#pragma once
// What the open project's zip copies of itself (TProjectData::BackupDatabase, BackupProject,
// RestoreDatabase, ArchiveDatabase) need from the layers above: the backup catalogue's windows
// (the description of a new backup, the choice of a backup to restore, the pre-restore
// question) and the main window, disabled while the database is closed. The start-up's install
// routine sets them. An empty description or choice reports "Error: The ... is not built yet."
// and nothing is zipped or restored; an empty main-window switch is skipped.
//
// The zip rules shared by the operations stand here too, so that they can be checked alone: a
// database backup holds "System/" + each dictionary file, every "System/*Project.ini" and, for
// a local database (SQLite, Access), the database file; a restore takes only such a zip.

#include "platform/Dialogs.h"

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
