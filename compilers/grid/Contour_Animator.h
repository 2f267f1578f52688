#pragma once
// The contour animation (commands 162 in 2D, 902 in 3D; section CONTOUR_ANIMATION): values
// measured at scattered places on many dates (X_COLUMN, Y_COLUMN, T_COLUMN, Z_COLUMN, or the
// four columns of an external data source) cut into equal calendar intervals of
// SAMPLING_INTERVAL (0 year, 1 quarter, 2 month, 3 day, 4 hour, 5 minute, 6 second,
// 7 millisecond) from the earliest to the latest date (or INITIAL_DATE to FINAL_DATE with
// MANUAL_DURATION). Every interval with more than two points (both ends inclusive, to the
// millisecond, so a point on a boundary counts in both intervals) is gridded by the command's
// gridding options into "TmpGrd<g>.VnGrd" in the private temporary folder, and the grid morph
// runs through these grids, each dated at the start of its interval, with GRID_MORPH
// TRANSITIONS blends between them. The interval grids are removed when the run ends.
//
// All interval grids share one lattice, worked out once from all the points, so that the
// morph blends the same places. A sampling interval outside 0 to 7 is refused before any
// interval. A row without a location takes the previous row's (the first one (0, 0)).
// Main thread only.

#include "compilers/grid/Morph_List.h"

#include <string>
#include <vector>

class TSuperGrid;

// Whole intervals of the unit between the two dates (years of 365.25 days, quarters as whole
// months of 30.4375 days div 3, months, days, hours, minutes, seconds; 0 for other codes).
int Contour_Interval_Count(TDateTime Initial, TDateTime Final, int Sampling_Interval);
// "year", "quarter", "month", "day", "hour", "minute", "second"; empty for other codes.
std::string Contour_Interval_Unit(int Sampling_Interval);
// T plus one unit (calendar months keep the day of the month where it exists, else the last).
TDateTime Next_Contour_Interval(TDateTime T, int Sampling_Interval);
// The date as whole milliseconds, the precision the intervals compare at.
long long Contour_Milliseconds(TDateTime T);

struct TSpatiotemporal_Record {
    double X = 0, Y = 0;
    TDateTime Date = 0;
    double Z = 0;
};

class TExtract_Spatiotemporal_Data : public TDataGator {
public:
    TExtract_Spatiotemporal_Data(int Op_Type, TSuperGrid* Grid, std::vector<TSpatiotemporal_Record>& Points);
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    int X_Column = 0, Y_Column = 0, Date_Column = 0, Z_Column = 0;
    TGatorXY* XY = nullptr;
    TGatorDate* Date = nullptr;
    TGatorReal* Z = nullptr;
    double X_Previous = 0, Y_Previous = 0;

private:
    std::vector<TSpatiotemporal_Record>& points_;
};

class TContour_Animator {
public:
    // Reads the options; a column map of exactly four entries replaces the four columns.
    explicit TContour_Animator(const std::vector<int>& Column_Map);
    ~TContour_Animator();

    bool Process();

    unsigned Command = 0;
    TSuperGrid* SuperGrid = nullptr;
    int X_Column = 0, Y_Column = 0, Date_Column = 0, Z_Column = 0;
    bool Manual_Duration = false;
    TDateTime Initial_Date = 0, Final_Date = 0;
    int Sampling_Interval = 0;
    bool Morph_2D = true;

private:
    bool Make_Interval_Grids(TMorph_List& Morphs);
    std::vector<TSpatiotemporal_Record> points_;
    std::vector<std::string> grids_;
};

// Clears the animation frames and runs the animator for the command on the datasheet.
bool Run_Contour_Animation(unsigned Command, TSuperGrid* Datasheet, bool Flag_2D, const std::vector<int>& Column_Map);
