#pragma once
// The plain-text commands of playlists and scripts: REPLACE_TEXT (6) applies each datasheet
// row's find/replace pairs to its file and writes all resulting lines, file after file, into
// one output file (the sources are not changed); SCANTEXT (879) reports the tab characters of
// each line of a file in the progress window. Main thread only.

#include "datasheet/DataGator.h"

#include <array>
#include <string>
#include <vector>

class TSuperGrid;

inline constexpr int Text_Pair_Count = 10;

struct TFile_Item {
    std::string File_Name;
    // T[n] is the text to find, R[n] its replacement (pairs 1 to 10).
    std::array<std::string, Text_Pair_Count> T, R;
};

// The rows of REPLACE_TEXT: INPUT_FILE_COL names the file column (required, the file must
// exist; a bare name lies in the project folder), T1_COL ... R10_COL the text columns (-1 or
// unset: not used, always empty).
class TGU_Files_To_List : public TDataGator {
public:
    TGU_Files_To_List(int Command, TSuperGrid* Grid);
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    std::vector<TFile_Item> List;
    int Population() const { return static_cast<int>(List.size()); }

private:
    int fCommand;
    TGatorFile* File_Name = nullptr;
    std::array<TGatorString*, Text_Pair_Count> T{}, R{};
};

// Command 6 on the datasheet; true when the output file was written.
bool Run_Replace_Text(int Command, TSuperGrid* Grid);

class TScan_Text_File_Compiler {
public:
    // SCANTEXT INPUT_FILE_NAME; the report (or the failure) is one message.
    bool Process();
};
