#pragma once
// Which boreholes a borehole map shows, by the place of their collars: with BOREHOLE_MAP
// OMIT_OUTSIDE_PROJECT on, only collars inside the project's X and Y extent (bounds included);
// with it off every collar passes, even one that is not a number. The option and the extent are
// taken when the filter is made. The answer per borehole id is cached: a collar that cannot be
// computed is left out and not computed again. Main thread only.

#include <map>

class TBoreholeMapDisplayFilter {
public:
    TBoreholeMapDisplayFilter();

    bool IncludesXY(double X, double Y) const;
    bool IncludesBorehole(int BhID);

    bool Enabled() const { return FEnabled; }

private:
    bool FEnabled = false;
    double FXMin = 0, FXMax = 0, FYMin = 0, FYMax = 0;
    std::map<int, bool> FCollars;
};
