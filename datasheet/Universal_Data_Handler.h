#pragma once
// Downhole measurements of the borehole database as point sets: interval data (I-data, a value
// over a depth interval), point data (P-data, a value at one depth) and time-interval data
// (T-data, interval data with a sample date), one output row per sample placed along the
// borehole path. The rows pass the value and lithology/stratigraphy filters of the module's
// queries, the optional duplicate test (points closer than 1e-6), the optional resampling at
// regular depth intervals, the spatial filter (section "SPATIAL_FILTER") and the per-borehole
// extraction type (all rows, lowest, highest, sum or average). The time filter (section
// "TIME") gives T-data its date range. With Create_Report the filters and the statistics of
// the result are appended to a ledger datasheet.
//
// Reads SPATIAL_FILTER REMOVE_DUPLICATES, the TIME keys, <kind>_STATS PRIMARY_TITLE and
// SECONDARY_TITLE and LITH_STRAT_FILTER LITH_UNIT / STRAT_UNIT. Particles and the counters
// accumulate over the boreholes of a run. Main thread only: it reads through the borehole
// database module (`dmf`); its errors pass through to the caller.
//
// Use: create, set the public fields (G_Filter copied whole), Process, read Particles.

#include "core/TypeDefs.h"
#include "database/Downhole_Filter.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SpatialFilter.h"

#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TWorm;

class TUniversal_Data_Handler {
public:
    // Options of the spatial filter and the time filter from the settings; everything else off.
    TUniversal_Data_Handler();
    virtual ~TUniversal_Data_Handler();
    TUniversal_Data_Handler(const TUniversal_Data_Handler&) = delete;
    TUniversal_Data_Handler& operator=(const TUniversal_Data_Handler&) = delete;

    // The whole run. aWorm is an optional path of the one borehole of ibhCurrent. False when
    // the borehole module is not connected, a path could not be built (the run goes on without
    // that borehole), the resampling interval is not positive, or the report has no ledger.
    bool Process(TParticle_Type User_Particle_Type, TWorm* aWorm);
    // One borehole; false when no path could be built.
    virtual bool Extract_Borehole(int BhId, TWorm* aWorm) = 0;

    int duplicates = 0;
    int interpolated_points = 0;
    int bogus_points = 0;
    // One note per removed duplicate; made by Process when Create_Report is set.
    std::unique_ptr<std::vector<std::string>> error_file;
    double Depth_Offset = 0;
    TParticle_Type Particle_Type = IData_Particles;
    bool consider_time = false;
    TIncludeBoreholes All_Logs = ibhEnabled;
    std::string log_name;
    int track = 1;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    bool remove_duplicates = false;
    bool Time_Filter = false;
    bool Include_Time = false;
    double Min_Time = 0, Max_Time = 0;
    TG_Filter G_Filter;
    bool Create_Report = false;
    T_GValue_Extraction_Type extraction_type = extract_all_g_data;
    bool Lith_Strat_Filter = false;
    int Lith_Strat_Filter_Type = 0;
    int Lith_Strat_Filter_Lith_Unit = 0;
    double Lith_Strat_Filter_G_Min = 0, Lith_Strat_Filter_G_Max = 0;
    int Lith_Strat_Filter_Strat_Unit = 0;
    TParticles Particles;
    TSuperGrid* Ledger = nullptr;

protected:
    // The caller's path with ibhCurrent, or one built here (owned by Built); null after the
    // warning when none can be built. Factor is the Z-unit factor of the path's depths.
    TWorm* Path_For(int BhId, TWorm* aWorm, std::unique_ptr<TWorm>& Built, double& Factor, const char* Kind);
    void Add_Note(const std::string& Note);

private:
    void Report();
};

// I-data and T-data (Particle_Type TData_Particles).
class TIData_Handler : public TUniversal_Data_Handler {
public:
    bool Extract_Borehole(int BhId, TWorm* aWorm) override;

private:
    std::vector<TParticle> Resample(const std::vector<TParticle>& Rows, const TWorm& Worm);
};

class TPData_Handler : public TUniversal_Data_Handler {
public:
    bool Extract_Borehole(int BhId, TWorm* aWorm) override;

private:
    void Resample(std::vector<TParticle> Rows, const TWorm& Worm, int BhId);
};
