#pragma once
// Copying a folder's files into another folder: every file whose name matches the wildcard
// ("*.*" and "*" take every file), optionally with the sub-folders' files into sub-folders
// of the same names (made when missing). Each file goes through a temporary file and a rename
// and keeps its modification time, so that "newer" keeps meaning what it meant.

#include "core/Zap_Types.h"

#include <string>

enum TFolder_Copy_Mode {
    fcOverwrite,     // every matching file replaces the target's
    fcNewer_Only,    // a file is copied only when the target's is missing or older
};

// Missing source folders copy nothing and succeed. Failures are errors in the result; the copy
// goes on with the next file. True when no file failed.
bool Copy_Folder_Files(const std::string& Source, const std::string& Target, const std::string& Mask,
                       bool Subfolders, TFolder_Copy_Mode Mode, TZap_Conversion_Result* Result = nullptr);
// "*" and "?" wildcards, without regard to case; "*.*" matches every name.
bool Matches_Wildcard(const std::string& Name, const std::string& Mask);
