#pragma once
// The program environment: the folders and files the program uses, the application settings
// file "System.ini", the user prefix and the batch flag. One object, DNA, lives for the run;
// the application creates it at start-up (tests make their own and point it at temporary
// folders). Folders end with '/'.
//
//  Vantrel_Folder          folder of the executable
//  Vantrel_Tables_Folder   the shipped tables: $VANTREL_TABLES when set, else "tables/" beside
//                          the executable; also the program-data folder
//  Vantrel_Config_Folder   per-user configuration: the XDG configuration folder + "Vantrel/"
//  Temp_Folder             Vantrel_Config_Folder + "Temp/"
//  User_Root_Folder        root of the project folders: $VANTREL_DATA when set, else the
//                          Documents folder + "Vantrel Data" (no trailing '/')
//  Global_INI_File         Vantrel_Config_Folder + "System.ini"
//  Flight_Recorder_File    the run log, Vantrel_Config_Folder + "Vantrel_Log.txt"

#include "platform/IniFile.h"
#include "settings/HistoryList.h"

#include <memory>
#include <string>

class TDNA {
public:
    // Builds every folder and file name; opens nothing.
    TDNA();
    ~TDNA();
    TDNA(const TDNA&) = delete;
    TDNA& operator=(const TDNA&) = delete;

    std::string AppName;                 // executable name up to its first "."
    std::string Vantrel_Folder;
    std::string Vantrel_Tables_Folder;
    std::string Vantrel_PrgData_Folder;
    std::string Vantrel_Config_Folder;
    std::string Temp_Folder;
    std::string User_Root_Folder;
    std::string Global_INI_File;
    std::string Flight_Recorder_File;
    // The day number (days since 30 December 1899) of the program file's date; 0 when unknown.
    int Executable_Date = 0;

    // The product title with its version number: "Vantrel %d" with the larger of the build
    // year and 2020.
    std::string VNName() const;
    // The day number of the last installation: the first line of the program-data folder's
    // "Version.txt" read as an integer, 0 without the file; cached. Writing rewrites the file
    // when the value differs.
    int Last_Installation_Date();
    void Set_Last_Installation_Date(int Value);
    // The recent project folders ("Project_History_List.txt" in the configuration folder, at
    // most 10), made on first use.
    THistoryPathList& Project_History();

    // The application settings file; null until Set_Global_INI opened it.
    std::unique_ptr<TMemIniFile> Global_INI;

    // Moves a folder and everything built from it (tests, command-line overrides).
    void Set_Tables_Folder(const std::string& folder);
    void Set_Config_Folder(const std::string& folder);
    void Set_User_Root_Folder(const std::string& folder);

    // Creates the configuration folder when missing (a folder that cannot be made ends the
    // program with exit code 1 after saying so), opens "System.ini" (UTF-8) and, when the file
    // does not exist, rebuilds it from the shipped defaults.
    void Set_Global_INI();
    // Replaces the application settings by a copy of "SystemDefaults.ini", sets SYS
    // PROJECT_FOLDER to the default folder, the colour systems, and writes the file.
    void Reset_Global_INI();
    // Writes the application settings image to its file atomically (nothing when unchanged).
    void Write_Global_INI();

    // User_Root_Folder + "/Samples" when it exists, else the first sub-folder holding more
    // than two files; empty when there is none (no trailing '/').
    std::string Default_Folder() const;

    // Unattended mode: no questions. Setting it also sets the dialog service's batch mode and
    // the progress window's flag.
    bool Batch_Mode() const { return fBatch_Mode; }
    void Set_Batch_Mode(bool value);
    // A playlist is running: unattended too, so checks that would ask only report.
    bool Playlist_Mode() const { return fPlaylist_Mode; }
    void Set_Playlist_Mode(bool value) { fPlaylist_Mode = value; }
    bool Batch_Or_Playlist_Mode() const { return fBatch_Mode || fPlaylist_Mode; }

    // The user prefix in use: SYS USER_PREFIX (read-or-create, default empty) as read when the
    // settings file was opened, else empty. SetUserPrefix makes a value current when it differs
    // (without regard to case) and writes SYS USER_PREFIX when the file is open. _UserPrefix is
    // the cached value.
    std::string UserPrefix();
    void SetUserPrefix(const std::string& value);
    const std::string& _UserPrefix() const { return fUserPrefix; }

private:
    bool fBatch_Mode = false;
    bool fPlaylist_Mode = false;
    int fLast_Installation_Date = -1;
    std::unique_ptr<THistoryPathList> fProject_History;
    std::string fUserPrefix;
    bool fPrefixRead = false;
};

// The program environment; null until the application (or a test) creates it.
extern TDNA* DNA;
