#pragma once
// Logged file operations: each checks its arguments, does one thing and reports the outcome as
// messages in an optional TZap_Conversion_Result instead of raising for file-system failures.
// Each returns its outcome and sets the record's Success to it; without a record only the
// Boolean reports. "what" is a short phrase naming the file for the messages; empty means the
// operation's own default.

#include "core/Zap_Types.h"
#include "platform/MemoryStream.h"

#include <string>
#include <vector>

// A blank name, or a name in a folder that does not exist, fails; a bare file name is valid.
// errorText receives the error message, or "" on success. No message on success.
bool Check_Output_File_Logged(const std::string& fileName, const std::string& what, std::string& errorText,
                              TZap_Conversion_Result* result = nullptr);
bool Check_Output_File_Logged(const std::string& fileName, const std::string& what = "",
                              TZap_Conversion_Result* result = nullptr);

bool Check_Folder_Logged(const std::string& folder, const std::string& what, std::string& errorText,
                         TZap_Conversion_Result* result = nullptr);
bool Check_Folder_Logged(const std::string& folder, const std::string& what = "",
                         TZap_Conversion_Result* result = nullptr);

bool Locate_Input_File_Logged(const std::string& fileName, const std::string& what = "",
                              TZap_Conversion_Result* result = nullptr);

// Creates the folder and its missing parents; an existing folder succeeds.
bool Force_Folder_Logged(const std::string& folder, const std::string& what = "",
                         TZap_Conversion_Result* result = nullptr);

// Copies through a temporary file beside the target; an existing target is replaced only with
// overwrite, and survives a failed copy.
bool Copy_File_Logged(const std::string& source, const std::string& target, const std::string& what = "",
                      bool overwrite = true, TZap_Conversion_Result* result = nullptr);

// Copies every listed file (relative entries under sourceFolder) into outputFolder under its
// own name. A missing source is a warning; a failed copy ends the operation with false.
// A null list fails ("File list is nil.").
bool Copy_Listed_Files_Logged(const std::vector<std::string>* fileList, const std::string& sourceFolder,
                              const std::string& outputFolder, TZap_Conversion_Result* result = nullptr);

// Writes the whole stream directly (not atomically); the stream's position is kept.
bool Save_Stream_Logged(const std::string& fileName, TStream* stream, TZap_Conversion_Result* result = nullptr);
// Replaces the stream's contents with the file's bytes; the stream is left at position 0.
bool Load_Stream_Logged(const std::string& fileName, TMemoryStream* stream, TZap_Conversion_Result* result = nullptr);

// A missing file fails unless skipMissing, which reports it and succeeds.
bool Delete_File_Logged(const std::string& fileName, const std::string& what = "", bool skipMissing = false,
                        TZap_Conversion_Result* result = nullptr);
bool Delete_File_If_Present(const std::string& fileName, const std::string& what = "",
                            TZap_Conversion_Result* result = nullptr);

// A name without a folder part goes into defaultFolder (when that is not empty).
std::string Qualify_File_Name(const std::string& fileName, const std::string& defaultFolder);
