#pragma once
// The supplemental stratigraphy picks (STRAT_PREF SUPPLEMENTAL_FILE, a datasheet file) as a flat
// file of 200-byte little-endian records, Program_Temp_Folder() + "TempBinStrat.bin", one per
// row that has a top or a base elevation, in datasheet order. Columns: 2 unit name, 3/4 X and Y
// (output XY units), 5/6 top and base elevation (output Z units), 7/8 top dip direction and
// dip, 9/10 base dip direction and dip. A record: name length (byte 0, at most 80), the
// upper-cased name in single bytes (1..80, zeros after it; characters beyond Latin-1 become
// '?'), X at 88, Y at 96, then six (presence byte, double) pairs at 104, 120, ... 184, the value
// 8 bytes after its flag and 0 when absent. Bytes not named are zero. The file is replaced
// whole, so a failed run leaves the earlier one as it was. Main thread only.

#include "datasheet/DataGator.h"

#include "platform/MemoryStream.h"

#include <string>

constexpr int Bin_Strat_Record_Size = 200;

// The record file's path.
std::string Bin_Strat_File_Name();

class TGU_MakeBinStrat : public TDataGator {
public:
    TGU_MakeBinStrat(TSuperGrid* Grid, const std::string& Unit_Name);

    void Initialize() override;
    // Defines the columns, collects the records, and writes the file when the walk succeeded.
    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Strat_Name = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Top_Elevation = nullptr;
    TGatorReal* Base_Elevation = nullptr;
    TGatorReal* Top_DipDir = nullptr;
    TGatorReal* Top_Dip = nullptr;
    TGatorReal* Base_DipDir = nullptr;
    TGatorReal* Base_Dip = nullptr;
    // Upper case; empty for every unit.
    std::string Target;
    // The records of the rows written so far.
    TMemoryStream Binary_File;
    int Records = 0;
};

// One unit's picks (an empty name: every unit); false with a warning when the supplemental file
// does not exist or does not load.
bool Make_Bin_Strat_File(const std::string& Unit_Name);
