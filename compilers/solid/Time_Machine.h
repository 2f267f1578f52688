#pragma once
// Command 913: one solid model of a T-data track per calendar interval between two dates, each
// interpolated from the samples that pass the shared time filter set to that interval, each
// optionally turned into a (smoothed) grid, listed in the ledger from row 2.
//
// The run fails when no model was written. The TIME keys it sets per interval are put back as
// they were when the run ends, whatever the way out, so later commands filter as before.

#include "compilers/common/Date_Intervals.h"
#include "settings/Settings.h"

#include <string>

class TSuperGrid;

class TTime_Machine_Compiler {
public:
    TSuperGrid* Ledger = nullptr;
    // The TIME lines each interval records, as a command script would hold them.
    TScript_List Script;
    int Models_Written = 0;

    bool Process(int Command, TSuperGrid* Datasheet);

private:
    bool Interpolate_Model(int Command, const std::string& File, TSuperGrid* Datasheet);

    TDate_Array Series;
    int Track = 0;
};
