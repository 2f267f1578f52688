#pragma once
// The table of file kinds of the single-file option frames, the table import frame and the
// file-name edits: 59 rows of (kind key, file-dialog filter, default extension without the dot),
// in a fixed order that callers index (CSV is row 5, TEXT row 49, XLS row 56).

#include <string>
#include <vector>

struct TFile_Kind {
    const char* Key;
    const char* Filter;
    const char* Extension;
};

const std::vector<TFile_Kind>& File_Kind_Table();
// The first row of that key (without case); null when none.
const TFile_Kind* Find_File_Kind(const std::string& Key);
// The first row of that filter (without case); null when none.
const TFile_Kind* Find_File_Kind_By_Filter(const std::string& Filter);
