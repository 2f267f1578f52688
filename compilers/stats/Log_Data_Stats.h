#pragma once
// Histograms (341 interval data, 506 point data, 785 time interval data) and univariate reports
// (349, 517, 792) of one downhole data track over the selected boreholes, with the track's value
// filter (section "<stem>_0", stem "IData", "PData" or "TData") and the lithology /
// stratigraphy filter.
// A histogram runs with the "UNIVARIATE" range filters off; they are put back afterwards, also
// when the histogram fails, and both writes are kept in Script.

#include "settings/Settings.h"

#include <string>

class TSuperGrid;
class Zb2D_Object;

class TLogDataStats {
public:
    // Track type 1 (interval data), 3 (point data) or 5 (time interval data).
    bool MakeHistogram(int TrackType);
    bool MakeReport(int TrackType);

    Zb2D_Object* Zb2D = nullptr;
    TSuperGrid* Ledger = nullptr;
    TScript_List Script;

private:
    bool Extract(int TrackType, bool Report, std::vector<double>& Values);
};
