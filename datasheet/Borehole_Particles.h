#pragma once
// Borehole database content as point sets for the modelling engines, evaluation, sections and
// the commands: collars and total depths, aquifer intervals, data tracks, stratigraphic
// contacts, fractures, vectors, rock colour and lithology. Every extractor walks the location
// list of the borehole module (`dmf`), places each value along the borehole's output path and
// finishes with the point set's minimum-point check.
//
// Depths read from the database are converted with the path's depth factor and reduced by the
// path's stick-up when the table measures its depths from an offset point. A borehole without
// a path is logged ("Warning: Unable to create borehole path for ...") and passed over. Main
// thread only: the walk moves the module's queries.

#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"
#include "database/Downhole_Filter.h"
#include "datasheet/Particle_Core.h"

#include <functional>
#include <string>

class TSuperGrid;
class TWorm;

// ---- the borehole walk ----

// One enabled borehole with its path, as the walk hands it to an extractor.
struct TBorehole_Visit {
    int BhId = 0;
    std::string Name;
    // Row number in the location list, from 1, and the number of rows.
    int Row = 0;
    int Rows = 0;
    TWorm* Worm = nullptr;
    // Database depth unit to output unit.
    double Depth_Factor = 1;
    // Subtracted from every converted depth (0 unless the table measures from an offset).
    double Stickup = 0;

    double Corrected(double Depth) const { return Depth * Depth_Factor - Stickup; }
};

struct TBorehole_Walk {
    // Closing text of the missing-path warning, e.g. ". Aquifer extraction skipped.".
    std::string Skip_Text;
    // Subtract the path's stick-up.
    bool Use_Offset = false;
    // Called before every location row (enabled or not) with its number from 1 and the row
    // count; false stops the walk.
    std::function<bool(int Row, int Rows)> Before_Row;
};

// Visits the enabled boreholes of the location list in its order; the path is freed after each.
// False when Before_Row stopped the walk.
bool Walk_Boreholes(const TBorehole_Walk& Walk, const std::function<void(const TBorehole_Visit&)>& Visit);

// "Z3 (Depth)", "Z3 (Top Elev.)", "Z3 (Base Elev)", "Z3 (Thickness)", "Z3 (Mid-Point)"; empty
// for other modes.
std::string Z_Mode_Title(int Z_Mode);

// ---- aquifers and data tracks ----

bool Aquifer_To_Particles(bool All_Aquifers, const std::string& Aquifer_Name, int Z_Mode, int Minimum_Points, bool Check_ProDim,
                          TParticles& Particles, bool Merge_Duplicates, int Merge_Mode);
bool Aquifer_Export_To_Particles(bool All_Aquifers, const std::string& Aquifer_Name, int Z_Mode, int Minimum_Points,
                                 bool Check_ProDim, TParticles& Particles);

// dttIData, dttPData and dttTData; any other kind raises.
bool Borehole_TrackData_To_Particles(TDataTrackType Kind, TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                                     T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report,
                                     TSuperGrid* Ledger, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                     int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                                     double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, TParticles& Particles);
bool Borehole_IData_To_Particles(TParticle_Type Particle_Type, TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                                 T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report,
                                 TSuperGrid* Ledger, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                 int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min, double Lith_Strat_Filter_G_Max,
                                 int Lith_Strat_Filter_Strat_Unit, TParticles& Particles);
bool Borehole_PData_To_Particles(TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                                 T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report,
                                 TSuperGrid* Ledger, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                 int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min, double Lith_Strat_Filter_G_Max,
                                 int Lith_Strat_Filter_Strat_Unit, TParticles& Particles);

// ---- locations, contacts, fractures, vectors ----

// Mode 0 the collars, 1 the total-depth points (optionally filtered by total depth), 2 the
// collar x, y with the value of the Location field Field_Name (project Z to output Z).
bool Borehole_Locations_To_Particles(int Mode, const std::string& Field_Name, int Minimum_Points, bool Check_ProDim,
                                     bool TD_Filter, bool Discard_Shallow, double Shallow_Cutoff, bool Discard_Deep,
                                     double Deep_Cutoff, TParticles& Particles);
bool Stratigraphy_To_Particles(TLayerTrackType Layer_Type, bool All_Units, const std::string& Unit_Name, int Z_Mode,
                               int Minimum_Points, bool Check_ProDim, TParticles& Particles);
bool Fractures_To_Particles(int Minimum_Points, bool Check_ProDim, bool Perpendicular_To_Path, bool Use_Upper_Grid,
                            const std::string& Upper_Grid_File, bool Use_Lower_Grid, const std::string& Lower_Grid_File,
                            TParticles& Particles);
bool Vector_To_Particles(int Minimum_Points, bool Check_ProDim, TParticles& Particles);

// ---- rock colour and lithology ----

// Samples at the intervals' mid-points, or with Regular_Interval every Interval from depth 0
// (colour) or from the level of the model's top (lithology). G filter cutoffs are inclusive.
bool Color_To_Particles(bool Regular_Interval, double Interval, int Minimum_Points, bool Check_ProDim, TParticles& Particles);
bool Lith_To_Particles(bool Regular_Interval, double Interval, bool G_Filter, double Low_Cutoff, double High_Cutoff,
                       const std::string& Report_File, int Minimum_Points, bool Check_ProDim, TParticles& Particles);
// Regular steps from the model's top; Minimum_Points and Check_ProDim are not used, an empty set
// fails. False when the user aborts.
bool Lith_Model_To_Particles(double Interval, bool G_Filter, double Low_Cutoff, double High_Cutoff, const std::string& Report_File,
                             int Minimum_Points, bool Check_ProDim, TParticles& Particles);

// The supplemental contact file "TempBinStrat.bin" of the temporary folder: fixed 200-byte
// little-endian records written by the solid model commands.
inline constexpr int Supplemental_Record_Size = 200;
std::string Supplemental_Contact_File();
// Writes the supplemental contact file for a unit name; installed by the solid model commands.
// While none is installed, supplemental points are not built yet and the extraction fails.
extern std::function<bool(const std::string& Unit_Name)> Build_Supplemental_Contacts;
