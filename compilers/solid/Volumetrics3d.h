#pragma once
// Ore-body volumetrics of a grade solid (352 over an interval track, 795 over a time-interval
// track): the grade window turns the model into a Boolean ore/waste solid (RESERVES
// OUTPUT_MODEL), the mining filters narrow it in place (interburden, thin ore zones, thin total
// ore, stripping ratio under the ground surface RESERVES INPUT_GRID, polygon clipping, distance
// to the nearest control point), and the ore thickness of each column becomes RESERVES
// OUTPUT_GRID. With RESERVES CREATE_REPORT each stage's voxels, volumes and masses go into the
// ledger, with the net mass (grade x volume x density) and, with VOLUMETRICS CLASSIFY, the
// volumes by distance to the nearest control point.
//
// Process answers true only when every step it ran succeeded; a failed filter ends the chain
// at once, so a half-filtered model is never reported as a result. Units that cannot be turned
// into volumes (geographic coordinates, degrees or survey feet as elevations, an undefined
// project volume unit) raise EConvertError before the step that needs them. A missing polygon
// table asks Abort/Ignore, or in batch mode warns and goes on without clipping. Main thread.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "datasheet/Particle_Core.h"

#include <string>

class TCommand_Registry;
class TSuperGrid;

class TVolumetrics {
public:
    // Reads the options of RESERVES, VOLUMETRICS and TABLES.
    TVolumetrics();

    std::string Grid_Model, Surface_Grid, Boolean_Model;
    double min_grade = 0, max_grade = 0;
    bool interburden_filter = false;
    double max_interbed_thickness = 0;
    bool zone_thickness_filter = false;
    double min_zone_thickness = 0;
    bool total_ore_filter = false;
    double total_ore_filter_min = 0;
    bool overburden_filter = false;
    double max_stripping_ratio = 0;
    int overburden_filter_type = 0;
    bool polygon_clipping = false;
    std::string polygon_name;
    bool distance_filter = false;
    double distance_cutoff = 0;
    bool Resources = false, Classify = false;
    double proven_distance = 0, probable_distance = 0, inferred_distance = 0;
    std::string Ore_Name, Area_Units, G_Units, Length_Units, Mass_Units, Volume_Units;
    double Density = 0;
    int Area_Decimals = 0, G_Decimals = 0, Length_Decimals = 0, Mass_Decimals = 0, Volume_Decimals = 0;
    bool Create_Report = false;

    // Set by the executor.
    std::string Initial_Model;
    TParticle_Type Particle_Type = IData_Particles;
    int Track = 0;
    TSuperGrid* Ledger = nullptr;

    bool Process();

private:
    TVN_Units project_volume = Units_Undefined;
    TVN_Units project_cubic = Units_Undefined;
    TUnitz report_units;

    double Output_Volume(double Raw_Volume, const TUnitz& Units) const;
    double Mass_Of(double Output_Volume) const;
    void Value_Row(const std::string& Label, double Value, const std::string& Units, int Decimals,
                   const std::string& Explanation);
    void Heading(const std::string& Title, const std::string& Explanation);
    void Model_Dimensions();
    void Full_Statistics(const std::string& File);
    void Boolean_Statistics(const std::string& File);
    void Classification(const TParticles& Points);
};

// The cubic unit of a coordinate system's linear XY unit; raises EConvertError "Volumetrics
// requires projected feet or meter coordinates." for any other system.
TVN_Units Volumetrics_Cubic_Units(const TUnitz& Units);

// Rows 352 and 795.
void Add_Volumetrics_Rows(TCommand_Registry& Registry);
