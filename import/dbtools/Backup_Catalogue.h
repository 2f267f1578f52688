#pragma once
// The catalogue of the database backups in a project's backup folder: one entry per zip file
// (its name, its date, the user's description), kept as "Backups.json" in that folder. Loading
// always leaves exactly the zips present: new ones are listed with their file date, entries of
// deleted ones are dropped. File names compare without case. New backups are named after the
// proposed name and the day (Site.zip on 5 March 2025: Site250305.zip, then Site250305_01.zip,
// Site250305_02.zip ...). A backup name never leaves the backup folder (Is_Backup_File_Name).
//
// "Backups.json" holds {"FDBS": {"Version": 15, "Manager": {"TableList": [{"class": "Table",
// "Name": "qBackups", "ColumnList": [...], "RowList": [{"RowID": n, "Original": {"Filename": ...,
// "FileDate": "yyyymmddThh:nn:ss", "Description": ...}}]}]}}}; rows whose values stand under
// "Current" are read as well. It is written through the atomic-replace helper. Main thread.

#include "core/Conversions.h"
#include "platform/Dialogs.h"

#include <string>
#include <vector>

struct TBackup_Entry {
    std::string Filename;      // bare zip name, at most 90 characters
    TDateTime FileDate = 0;    // when the backup was made
    std::string Description;   // at most 255 characters
};

class TBackup_Catalogue {
public:
    // The backup folder, with a trailing '/'.
    std::string Path;
    std::vector<TBackup_Entry> Entries;

    // Reads "Backups.json" when present (raising EDatabaseError when it cannot be read), then
    // lists every zip of Path not yet in it and drops entries whose zip is gone.
    void Load();
    // Writes "Backups.json", replacing it.
    void Save() const;
    // Sorts the entries by a field: 0 Filename, 1 FileDate, 2 Description.
    void Sort_By(int Field);
    // The index of the entry of that file name, or -1.
    int Find(const std::string& Filename) const;
    // The free name of a new backup made on Day from the proposed file name (without folder).
    std::string New_Backup_Name(const std::string& Proposed, TDateTime Day) const;
};

// A zip name that stays in the backup folder: not empty, no folder separators, not "." or "..".
bool Is_Backup_File_Name(const std::string& Name);

// The pre-restore question as a task dialog: mrYes, mrNo or mrCancel (also when it is closed
// otherwise or cannot be shown).
TModalResult Ask_Pre_Restore_Backup(const std::string& Zip);
