#pragma once
// Statistical resampling of point data (515): each selected borehole's points of an input
// P-data track are split by an optional saturation I-data track (a value above 0 is saturated),
// each group gets a mid-line (mean, median, mode, a constant or a Location field) and its
// sample deviation, and the points are written as (value - mid-line) / deviation into the
// output track; the mid-lines can be stored into Location fields.
// Location field names must be fields of the Location table; they are quoted, values bound.
// Each borehole's delete and inserts (and its mid-line update) are one transaction, so a failure
// leaves that borehole's old points. Raises on database errors; Run_StatOMatic reports them.

#include <string>
#include <vector>

class Tdmf;

enum TAverageMethod { amMean, amMedian, amMode, amConstant, amDbField };

// Values within 1e-7 of this are no value.
inline constexpr double StatOMatic_No_Value = -1.7e308;

// The mid-line of sorted-or-not values by method (amMean, amMedian, amMode); the no-value
// marker for no values.
double StatOMatic_Mid_Line(std::vector<double> Values, TAverageMethod Method);

class TStatOMatic {
public:
    explicit TStatOMatic(Tdmf& Database) : db(Database) {}

    void SetAverageConstant(double v) { fAverage = v, fAverageMethod = amConstant; }
    void SetAverageConstantSat(double v) { fAverageSat = v, fAverageMethodSat = amConstant; }
    void SetDbInField(const std::string& f) { fDbInField = f, fAverageMethod = amDbField; }
    void SetDbInFieldSat(const std::string& f) { fDbInFieldSat = f, fAverageMethodSat = amDbField; }
    void SetDbOutField(const std::string& f)
    {
        fDbOutField = f;
        if (!f.empty()) fSaveMidLine = true;
    }
    void SetDbOutFieldSat(const std::string& f)
    {
        fDbOutFieldSat = f;
        if (!f.empty()) fSaveMidLineSat = true;
    }
    void SetFilter(bool State, double LowValue, double HighValue)
    {
        fFiltered = State;
        if (State) fLowFilter = LowValue, fHighFilter = HighValue;
    }

    // Logs: 0 the current borehole, 1 the enabled boreholes, 2 all.
    bool Process(int Logs);

    int fBhId = -1;
    double fAverage = 0, fAverageSat = 0;
    TAverageMethod fAverageMethod = amMean, fAverageMethodSat = amMean;
    std::string fDbInField, fDbInFieldSat, fDbOutField, fDbOutFieldSat;
    bool fSaveMidLine = false, fSaveMidLineSat = false;
    double fStdDev = 0, fStdDevSat = 0;
    int fPDataTrack = -1, fIDataTrack = -1, fOutputTrack = -1;
    bool fFiltered = false;
    double fLowFilter = 0, fHighFilter = 0;

private:
    struct TLocation {
        int BhId;
        std::string Name;
        double In[2];
    };
    // The Location field Name as a quoted identifier; raises for a name that is not a field.
    std::string Location_Field(const std::string& Name) const;
    bool Process_Borehole(const TLocation& Bh);
    Tdmf& db;
};

// Reads the "STATOMATIC" options and runs; failures are logged as "Error: ..." lines.
bool Run_StatOMatic();
