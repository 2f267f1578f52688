#pragma once
// Variogram analysis of XYZ points (820): the points of the datasheet (MAP X/Y/Z_COLUMN) or of
// the VARIO data source, the experimental variograms and the eight fitted models of TGeoStat,
// optionally the variogram editor, a text report and the variogram matrix chart (appended to
// Zb2D). Cancelled is set when the editor was cancelled; no report or chart is made then.

#include <string>
#include <vector>

class TGeoStat;
class TSuperGrid;
class Zb2D_Object;

// The report's lines: labels dot-padded to 46 characters, directions with one decimal.
std::vector<std::string> Vario_Report_Lines(const TGeoStat& Geostats);

class TVarioPlex {
public:
    bool Process();

    TSuperGrid* SuperGrid = nullptr;
    Zb2D_Object* Zb2D = nullptr;
    bool Cancelled = false;
};
