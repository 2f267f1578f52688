#pragma once
// Brings an opened project settings file written by earlier versions up to date: legacy values
// move to their present sections and keys (the separate contour and colour-fill sections became
// "MODPLOT", the PDF and HTML builder sections became "DOCUMENT_BUILDER", several keys were
// renamed or dropped). Before the first change the file on disk is copied to a numbered backup
// ("<name>.Backup001" ... "<name>.Backup999") in the project's "Backup" folder; the file is
// written once at the end, and only when something moved. Main thread only.

#include <string>

class TMemIniFile;

// Works on the open project's settings object (Project->Ini()). True when at least one setting
// was migrated and the file saved; false, touching nothing, when there is no settings object,
// its file does not exist, nothing is legacy, or no backup could be made.
bool Update_Project_Ini();

// The same on a given settings image whose backups go to BackupFolder (trailing '/'; empty:
// the settings file's project folder + "Backup/"). Backup receives the backup's path.
bool Update_Project_Ini(TMemIniFile& Ini, const std::string& BackupFolder, std::string* Backup = nullptr);

// The present MODPLOT key of one of the seventeen older colour-fill keys (any case); empty for
// any other key.
std::string Colorfill_Rename(const std::string& Key);
// A setting's truth as the older files wrote it: "1", "TRUE", "YES" or "ON" in any case.
bool Script_Text_Is_True(const std::string& Text);

// The first free "<backup folder><file name>.BackupNNN" (NNN from 001 to 999), the folder made
// when missing; empty when all 999 are taken or the folder cannot be made.
std::string Project_Ini_Backup_Name(const std::string& FileName, const std::string& BackupFolder);
