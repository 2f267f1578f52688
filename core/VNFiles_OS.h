#pragma once
// File-system helpers: rotating backup copies with numbered names, free numbered and temporary
// file names, safe file names from free text, tests for files other programs hold, a dialog loop
// for another output name, copy and delete routines that tell the user about failures, the
// trash, well-known folders, and two readers of tab-separated text files. The shell and process
// half is in VNFiles_OS_Shell.h.

#include "core/VNFiles_OS_Shell.h"
#include "platform/MemoryStream.h"

#include <QStandardPaths>

#include <cstdint>
#include <cstdio>
#include <string>

// ---- Backups and numbered names

// The next backup name for fileName, in backupFolder (the file's own folder when empty).
// maxBackups <= 0: B + "000" .. "9999" + E, the first free one. maxBackups > 0: rotating
// B + "~" + n + E (at least three digits) after the newest one, after deleting the oldest so
// that at most maxBackups - 1 remain; the folder is created when missing. Raises Exception
// "Could not make a file backup name" when no name is free, EOSError when an old backup cannot
// be deleted.
std::string GetBackupName(const std::string& fileName, const std::string& backupFolder, int maxBackups);
// Copies the file to GetBackupName (never over an existing file). A missing file succeeds at
// once, with errorCode untouched; otherwise errorCode is 0 or the errno of the failed copy.
bool Copy_To_Backup(const std::string& fileName, const std::string& backupFolder, int maxBackups, int& errorCode);
// A free name: the name itself when it does not exist, else its trailing number (or "_" and 1)
// counted up with at least `digits` digits: Report.txt -> Report_001.txt, Report_005.txt ->
// Report_006.txt.
std::string Next_Numbered_File_Name(const std::string& fileName, int digits);
// Folder + baseName + "_" + a two-digit serial + "." + extension, the first serial from 01 up
// whose file does not exist (IMPORT_01.VnDat, IMPORT_02.VnDat ...); past 99 the serial grows.
// Folder ends with a separator or is empty. Never raises.
std::string Automatic_File_Name(const std::string& folder, const std::string& baseName, const std::string& extension);

// ---- Temporary files

// The user's temporary folder, resolved, with a trailing '/'. The program's own files go into
// its private folder inside it (Program_Temp_Folder, core/Private_Temp_Folder.h).
std::string Temp_Folder();
// A new empty file in the program's private temporary folder, created exclusively (mode 0600):
// "VN_<n><ext>", or "VN_<prefix>_<n><ext>" with a prefix, the first free n from 1; ext defaults
// to ".tmp". Its name is returned and remembered as ours for Delete_Temporary_Files. Raises
// EOSError when it cannot be made.
std::string Unique_Temp_File_Name(const std::string& prefix = "", const std::string& extension = "");
// Creates a fresh empty temporary file "VN_tmpXXXXXX.tmp" in the private folder and returns its
// path; with a prefix, the file prefix + that name is created exclusively beside it and returned
// (the first file stays). Raises EOSError when they cannot be made.
std::string Prefixed_Temp_File_Name(const std::string& prefix = "");
// Saves the whole stream into a new file as Unique_Temp_File_Name("", extension) makes it and
// returns the path.
std::string Save_Stream_To_Temp_File(const TMemoryStream& stream, const std::string& extension);
// Whether the file is one that Unique_Temp_File_Name or Prefixed_Temp_File_Name gave this run.
bool Is_Program_Temp_File(const std::string& fileName);
// Deletes the temporary files this program named or made (see above) that still exist and that
// no process holds open, then the private folder when it is empty. Never stops at a file.
// Called when the main window closes.
void Delete_Temporary_Files();

// ---- Names, sizes and locks

// Trimmed, invalid file-name characters (codes 0-31, " * / : < > ? \ |) replaced, trailing
// blanks and dots removed.
std::string Sanitize_Name_Part(const std::string& text, char replacement);
// folder + first[_second] + "." + extension, each part sanitised; "file" when both are empty.
std::string Build_Safe_File_Name(const std::string& folder, const std::string& first, const std::string& second,
                                 const std::string& extension);
// -1 when missing, 0 when it cannot be opened, else the size in bytes.
std::int64_t File_Size(const std::string& fileName);
// True when the file exists and a process (this one included) holds it open.
bool File_Is_Locked_For_Read(const std::string& fileName);
// Also true for a file we may not write.
bool File_Is_Locked_For_Write(const std::string& fileName);
// While the file is locked, asks whether to pick another name and offers a save chooser.
// True when the user gives up; false with the name to use (perhaps the one chosen).
bool Resolve_Locked_Output_File(std::string& fileName);
// The text without the user's thousands separator when that leaves a valid number, else as given.
std::string Strip_Thousand_Separators(const std::string& numberText);

// ---- Copy, delete, trash

// Copies through a temporary file and a rename, so a failed copy leaves an existing target as
// it was; the copy is made writable. Nothing happens when both name one file as the file system
// sees it (the same name, or a link to it). Failures are shown ("CopyFile Error", "No Source")
// and answer false.
bool Copy_File_Reporting(const std::string& source, const std::string& target);
void Delete_File_If_Exists(const std::string& fileName);
// Deletes the files of the folder part matching the wildcard name; raises EOSError on a file
// that cannot be deleted.
void Delete_Files_Matching(const std::string& pathWithWildcard);
// Copies source to targetPath (replacing it), creating the target's folder when missing.
// Raises EOSError on failure.
bool Shell_Copy_File(const std::string& source, const std::string& targetPath);
// Moves a file or folder to the desktop's trash; true on success.
bool Recycle_File(const std::string& path);

// ---- Folders and paths

// Folder of the running program with a trailing '/'.
std::string Exe_Folder();
// The folder for a kind of location with a trailing '/'; raises EOSError when there is none.
std::string Known_Folder_Path(QStandardPaths::StandardLocation location);
// The path with links and "." / ".." resolved; empty when it does not exist.
std::string Long_Path_Name(const std::string& path);
// %NAME% replaced by the environment variable's value (unknown names stay as they are).
std::string Expand_Environment_Text(const std::string& text);

// ---- Tab-separated text readers

// Reads one field: a tab ends it; a line end (CR, CR LF or LF) ends it and the line (eol);
// the end of the file ends both (eol and eof).
void Read_Tab_Field(std::FILE* file, std::string& field, bool& endOfLine, bool& endOfFile);
// Skips the rest of the line; atEnd becomes true only when the file was already exhausted.
void Skip_Text_Line(std::FILE* file, bool& atEnd);
