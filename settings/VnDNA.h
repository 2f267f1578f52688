#pragma once
// The program environment: what the command line asks (batch file, playlist, registration,
// diagnosis, automation start, project folder), the machine-wide overrides, every folder and
// file the program uses, the application settings file "System.ini", the pattern and symbol
// library settings, the refresh of the tutorial projects after an upgrade and the folder
// section of the diagnostic report. One object, DNA, lives for the run; the application
// creates it with the command line at start-up (tests make their own, without one, and point
// it at temporary folders). Folders end with '/' unless noted.
//
// The known folders of the desktop (XDG):
//   ProgramData       the user's data folder, $XDG_DATA_HOME (~/.local/share): this platform
//                     has no machine-wide folder a user may write to
//   LocalAppData      the user's configuration folder, $XDG_CONFIG_HOME (~/.config)
//   Documents         $XDG_DOCUMENTS_DIR (~/Documents)
//   Public documents  $XDG_PUBLICSHARE_DIR (~/Public)
//
//  Vantrel_Folder           folder of the executable
//  Vantrel_Tables_Folder    the shipped tables: $VANTREL_TABLES when set, else "tables/"
//                           beside the executable
//  Kelvorn_PrgData_Folder   ProgramData + "Kelvorn/"
//  Vantrel_PrgData_Folder   Kelvorn_PrgData_Folder + AppName + "/"; holds "Version.txt" and the
//                           machine registry "Registry.ini"
//  Vantrel_Tutorials_Folder Vantrel_PrgData_Folder + "Tutorials/"
//  Kelvorn_Config_Folder    LocalAppData + "Kelvorn/" (holds "CustColor.Txt")
//  Vantrel_Config_Folder    Kelvorn_Config_Folder + AppName + "/": "System.ini", the run log
//                           "Vantrel_Log.txt", the history lists and reports, "Temp/"
//  User_Root_Folder         root of the project folders (no trailing '/'): the override VnData,
//                           else $VANTREL_DATA, else Documents + "Vantrel Data", else the
//                           folder the user chose once (VnData of the user's registry,
//                           LocalAppData + "Kelvorn/Registry.ini"; a batch run asks nobody and
//                           takes HOME + "Vantrel Data" without remembering it)
//  Raster_Symbols_Folder    the override RasterSymbols, else Kelvorn_PrgData_Folder +
//                           "RasterSymbols/"
//  VnLandgrid               the override VnLandgrid, else Kelvorn_PrgData_Folder + "Landgrid"
//
// Overrides: section "Software/Kelvorn/Vantrel20" of "Registry.ini" in the program-data
// folder: VnSymbols, VnPatterns, RasterSymbols, VnData, VnLandgrid (texts, trimmed, %NAME%
// expanded), VnCopyTutorials (0 overwrite all tutorial files, 1 update them, 2 leave them;
// 1 when absent, so that files the user changed are never overwritten), VnBlockUpdateCheck
// and SuperUser (Booleans, false when absent).
//
// Command line: the last argument that is not a switch is Batch_File_Name (batch mode when that
// file exists; a Playlist switch is batch mode as well, even without its file); switches begin with "-", or with "/" when a known switch name follows ("/tmp/x"
// is a file); "-Playlist <file>", and the first of RegServer, Unregserver, Diag, Embedding,
// "Project <folder>" (or "Project:<folder>"). Every switch also takes the form "--name"
// ("--playlist <file>"); "--help" and "--version" only set Show_Help and Show_Version. A switch
// the program does not know is ignored.

#include "platform/IniFile.h"
#include "settings/HistoryList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// False once the start is to end early (a diagnosis run): no questions about missing folders.
extern bool Continue_Startup;

class TDNA {
public:
    // No command line and no questions: every folder and file name built, nothing opened.
    TDNA();
    // The program's start: the arguments after the program's name. A missing root of the
    // project folders or configuration folder is asked for (and its refusal ends the program).
    explicit TDNA(const std::vector<std::string>& Arguments);
    ~TDNA();
    TDNA(const TDNA&) = delete;
    TDNA& operator=(const TDNA&) = delete;

    // ---- the command line
    bool Registering = false;            // "RegServer" or "Unregserver"
    bool Diag = false;
    bool VnCOM = false;                  // "Embedding"
    bool Prjct = false;                  // a project folder was given (switch or playlist)
    std::string Prjct_Folder;
    std::string Batch_File_Name;
    bool Playlist_Mode = false;
    std::string Playlist_File;
    bool Show_Help = false;
    bool Show_Version = false;
    // The arguments after the program's name, as given.
    std::vector<std::string> Command_Line;

    // ---- the overrides
    std::string VnSymbols, VnPatterns, RasterSymbols, VnData, VnLandgrid;
    int VnCopyTutorials = 1;
    bool VnBlockUpdate = false;
    bool SuperUser() const { return fSuperUser; }

    // ---- folders and files
    std::string AppName;                 // executable name up to its first "."
    std::string Vantrel_Folder;
    std::string Vantrel_Tables_Folder;
    std::string AppData_Folder;
    std::string Kelvorn_Config_Folder;
    std::string Kelvorn_PrgData_Folder;
    std::string Vantrel_PrgData_Folder;
    std::string Vantrel_Tutorials_Folder;
    std::string Vantrel_Config_Folder;
    std::string Temp_Folder;
    std::string User_Root_Folder;
    std::string Raster_Symbols_Folder;
    std::string CustomColors_File;
    std::string ATD_History_File;
    std::string Playlist_History_File;
    std::string VN3D_History_File;
    std::string Flight_Recorder_File;
    std::string Usage_Recorder_File;
    std::string History_Report_File;
    std::string Global_INI_File;

    // ---- the run
    const int MaxInstances = 1;
    const bool admin_mode = false;
    // The day number (days since 30 December 1899) of the program file's date; 0 when unknown.
    int Executable_Date = 0;
    bool System_Files_Are_Current = false;
    int NumberOfProcessors = 1;
    bool HelpNeedsDownloaded = false;
    // The memory in use at start, in percent.
    std::uint32_t Initial_Memory_Load = 0;

    // "Vantrel %d" with the larger of the build year and 2020.
    std::string VNName() const;
    // "Version %d.%d.%d": year, month and day of Executable_Date.
    std::string Vantrel_Exe_Version() const;
    // The day number of the last installation: the first line of the program-data folder's
    // "Version.txt" read as an integer, 0 without the file; cached. Writing rewrites the file
    // (atomically) when the value differs.
    int Last_Installation_Date();
    void Set_Last_Installation_Date(int Value);
    // The recent project folders ("Project_History_List.txt" in the configuration folder, at
    // most 10), made on first use.
    THistoryPathList& Project_History();
    // SYS IMPORTED_LANDGRID_FOLDER while SYS USE_IMPORTED_LANDGRID is on and the folder is not
    // empty; else VnLandgrid.
    std::string Landgrid_Folder();

    // The application settings file; null until Set_Global_INI opened it.
    std::unique_ptr<TMemIniFile> Global_INI;

    // Moves a folder and everything built from it (tests, command-line overrides).
    void Set_Tables_Folder(const std::string& folder);
    void Set_Config_Folder(const std::string& folder);
    void Set_User_Root_Folder(const std::string& folder);
    // The maker's program-data folder (Kelvorn_PrgData_Folder) and the folders under it.
    void Set_Program_Data_Folder(const std::string& folder);

    // Creates the configuration folder when missing (a folder that cannot be made ends the
    // program with exit code 1 after saying so), opens "System.ini" (UTF-8), rebuilds it from
    // the shipped defaults when it does not exist, then TestPatternFile and TestSymbolFile.
    void Set_Global_INI();
    // Replaces the application settings by a copy of "SystemDefaults.ini"; then SYS
    // PROJECT_FOLDER (the default folder), PATTERN_TABLE and SYMBOL_TABLE (each checked), the
    // colour systems, and writes the file.
    void Reset_Global_INI();
    // Writes the application settings image to its file atomically (nothing when unchanged).
    void Write_Global_INI();
    // Creates the program-data folders, the temporary folder, the raster-symbol and land-grid
    // folders; a program-data folder that cannot be made ends the program with exit code 1.
    void Check_System_Folders();
    // Creates the root of the project folders (or ends the program with exit code 1),
    // refreshes the tutorial projects and settles SYS NUMBER_PROCESSORS (detected again when at
    // most 1, and written to the file).
    void Check_Folders();
    // The tutorial projects of the program-data folder copied under User_Root_Folder when a new
    // build runs or a tutorial folder there is missing or empty: mode 0 overwrites, mode 1
    // copies files newer than the user's, mode 2 copies nothing.
    void Update_Tutorial_Data();

    // Make SYS PATTERN_TABLE and SYS SYMBOL_TABLE name existing files: the setting, else the
    // override, else the program-data folder's library, else the one in the shipped tables,
    // else the user picks one (Set_Pattern_Table, Set_Symbol_Table).
    void TestPatternFile();
    void TestSymbolFile();
    // Lets the user pick the library file; FileName (or, when empty, the setting) is proposed.
    void Set_Pattern_Table(const std::string& FileName);
    void Set_Symbol_Table(const std::string& FileName);

    // User_Root_Folder + "/Samples" when it exists, else the first sub-folder holding more
    // than two files; empty when there is none (no trailing '/').
    std::string Default_Folder() const;
    // The folder section of the diagnostic report, one line each.
    std::string FolderReport();

    // Unattended mode: no questions. Setting it also sets the dialog service's batch mode and
    // the progress window's flag; clearing it forgets Batch_Form_Handle.
    bool Batch_Mode() const { return fBatch_Mode; }
    void Set_Batch_Mode(bool value);
    // Batch mode or a running playlist: either way nobody is there to answer a question.
    bool Batch_Or_Playlist_Mode() const { return fBatch_Mode || Playlist_Mode; }
    // The window to bring forward once a batch file has been opened (not owned).
    void* Batch_Form_Handle() const { return fBatch_Form_Handle; }
    void Set_Batch_Form_Handle(void* handle) { fBatch_Form_Handle = handle; }

    // The user prefix in use: SYS USER_PREFIX (read-or-create, default empty) as read when the
    // settings file was opened, else empty. SetUserPrefix makes a value current when it differs
    // (without regard to case) and writes SYS USER_PREFIX when the file is open. _UserPrefix is
    // the cached value.
    std::string UserPrefix();
    void SetUserPrefix(const std::string& value);
    const std::string& _UserPrefix() const { return fUserPrefix; }

private:
    void Build(const std::vector<std::string>& Arguments, bool Interactive);
    void Read_Command_Line(const std::vector<std::string>& Arguments);
    void Read_Overrides();
    void Test_Library_File(const char* Key, const std::string& Override, const char* Name, bool Patterns);
    void Choose_Library_File(const std::string& FileName, const char* Key, const char* Ext, const char* Filter,
                             const char* Title, bool Record);
    void Clean_Tutorial_Databases(int Mode, const std::string& Source, const std::string& Target);

    bool fSuperUser = false;
    bool fLandgrid_Override = false;
    bool fBatch_Mode = false;
    void* fBatch_Form_Handle = nullptr;
    int fLast_Installation_Date = -1;
    std::unique_ptr<THistoryPathList> fProject_History;
    std::string fUserPrefix;
    bool fPrefixRead = false;
};

// The program environment; null until the application (or a test) creates it.
extern TDNA* DNA;

// True when some argument of the program's command line equals Text without regard to case,
// or names the same switch in another form ("/Playlist", "-playlist", "--playlist"). False
// without DNA.
bool Has_Param(const std::string& Text);

// The name of a switch argument ("-Diag", "--diag", "/diag:x" -> "diag", and "x" in *value),
// or empty for an argument that is no switch ("/" before an unknown name is a path).
std::string Switch_Name(const std::string& arg, std::string* value = nullptr);

// The text --help prints: every switch in its forms.
std::string Command_Line_Help(const std::string& Program);

// The override section of the machine registry file.
inline constexpr const char* Vantrel_Registry_Key = "Software/Kelvorn/Vantrel20";
