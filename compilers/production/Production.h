#pragma once
// The production workspace: the monthly oil, gas and water rows of one well (the project's
// Production table through Tdmf::ProductionData) become Monthly_Records with daily rates, BOE
// and running totals, kept in Well_Data in the order the database gives them (formation name,
// year, month, days), so the totals run on across formations. Per-well and regional statistics
// (TWell_Stats) are kept beside them.
//
// Options: TIME FILTER, MIN_DATE, MAX_DATE (0: today); PRODUCTION STRAT_FILTER,
// BOE_CONVERSION_FACTOR; STRAT_TYPE TARGET.
//
// A month is rejected when its date falls outside an active date filter, when it has zero or
// fewer producing days, or when no date can be formed from its year and month; a rejected month
// moves no total. A row whose formation is not a stratigraphy type is booked under no formation
// (Strat_Type_Id No_Formation): it still counts in the well's statistics, and its name goes to
// the error list, once however often the well is loaded; so does a row without a valid year and
// month. Volumes are reals. One workspace per production command; main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

// Missing values of a record.
inline constexpr double Production_No_Data = -1e27;
// The stratigraphy id of a row whose formation is unknown; matches no formation.
inline constexpr std::int32_t No_Formation = -1;

// Running statistics of one quantity.
struct TWell_Stats_Type {
    std::int32_t Pop = 0;
    double Min = 1e27;
    double Max = -1e27;
    double Rng = 0;
    double Sum = 0;
    double Avg = 0;

    void Init();
    // Values below -9.99999e26 (no data) are ignored.
    void Update(double V);
    // Merges a donor as one value (Pop + 1) carrying its sum; an empty donor is ignored, so a
    // regional Avg is the mean of the wells' sums.
    void Update(const TWell_Stats_Type& Donor);
};

// A formation as the statistics count it (named apart from the stratigraphy list's TFormation).
struct TProduction_Formation {
    std::string Name;
    std::int32_t ID = 0;
    TColor Color = 0;
    // Months of a well, or wells of the region, produced from the formation.
    std::int32_t Population = 0;
};

struct TWell_Stats {
    std::vector<TProduction_Formation> Formations;
    std::int32_t Total_Formations = 0;
    TWell_Stats_Type Date, Days, CDays, Oil, COil, Grav, Gas, CGas, BTU, BOE, CBOE, H2O, CH2O;

    // The stratigraphy types of the open project (ordered by GValue) with population 0, and
    // every statistic initialised; without a database the formation list stays empty.
    void Init();
    void Update_Formations(std::int32_t ID);
    // Each donor formation that produced counts once; each statistic merges the donor's.
    void Regional_Update(const TWell_Stats& Donor);
    // The thirteen statistics in their order.
    std::vector<TWell_Stats_Type*> All();
    std::vector<const TWell_Stats_Type*> All() const;
};

struct TMonthly_Record {
    std::int32_t Strat_Type_Id = No_Formation;
    std::int32_t Prod_Year = 0;
    std::int32_t Prod_Month = 0;
    double Month_Date = 0;  // day 15 of the month
    std::int32_t Month_Days = 0;
    double Cum_Days = Production_No_Data;
    double Month_Oil = Production_No_Data, Oil_Per_Day = Production_No_Data, Cum_Oil = Production_No_Data;
    double Month_Gravity = Production_No_Data;
    double Month_Gas = Production_No_Data, Gas_Per_Day = Production_No_Data, Cum_Gas = Production_No_Data;
    double Month_BTU = Production_No_Data;
    double BOE_Per_Day = 0, Cum_BOE = Production_No_Data;
    double Month_Water = Production_No_Data, Water_Per_Day = Production_No_Data, Cum_Water = Production_No_Data;
};

class TDataSet;

class TProduction {
public:
    std::string Well_ID;
    std::vector<TMonthly_Record> Well_Data;
    TWell_Stats Well_Stats;
    TWell_Stats Regional_Stats;
    bool Date_Filter = false;
    double Min_Date = 0, Max_Date = 0;
    bool Strat_Filter = false;
    std::string Strat_Filter_Unit;
    double BOE_Conversion_Factor = 0;
    double Cumulative_Oil = 0, Cumulative_Gas = 0, Cumulative_BOE = 0, Cumulative_Water = 0, Cumulative_Days = 0;
    // The current record, filled by Load_Monthly_Record.
    TMonthly_Record Monthly_Record;

    void Load_Menu_Settings();
    // True when at least one month of the borehole was accepted; Update_Regional merges the
    // well into Regional_Stats. Without success and without Silent: "No data was found.".
    bool Load_Single_Well_Data(int Well_ID_Index, bool Update_Regional, bool Silent);
    // False at once, without a message, for a name that is missing or disabled.
    bool Load_Single_Well_Data(const std::string& Well_Name, bool Update_Regional, bool Silent);
    // Regional_Stats from every enabled well; leaves the last well loaded. Always true.
    bool Scan_All_Wells();
    // Whether Scan_All_Wells has filled Regional_Stats.
    bool Scanned() const { return scanned; }
    int Monthly_Recs() const { return static_cast<int>(Well_Data.size()); }
    // Index from 0; raises EArgumentOutOfRangeException outside the records.
    void Load_Monthly_Record(int Index);

private:
    bool scanned = false;
    // One production row into Monthly_Record; false when the month is rejected.
    bool Row_Step(const TDataSet& Row);
};
