#pragma once
// Point sets from datasheet rows: TExtract_XYZ (X, Y, optional Z, optional direction and dip)
// and TXYZG_Extract (X, Y, Z and a value G with the G rules, decimation, duplicate removal and
// the extraction summary). Both apply the project's spatial filter. The entry functions run the
// processor, copy its points into the caller's set and end with the minimum-point check.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SpatialFilter.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Opens a text file in the text-file editor window; installed by the window layer. Without
// it the file is only named in the log.
extern std::function<void(const std::string& file)> Show_Text_File_Editor;

// Finds points closer than 1e-4 in 3D to a point seen before (hashed on cells of that size).
class TDuplicate_Finder {
public:
    bool Is_Duplicate(double x, double y, double z) const;
    void Add(double x, double y, double z);

private:
    struct TKey {
        std::int64_t X, Y, Z;
        bool operator==(const TKey&) const = default;
    };
    struct TKey_Hash {
        std::size_t operator()(const TKey& k) const;
    };
    static TKey Key_Of(double x, double y, double z);
    std::unordered_map<TKey, std::vector<xyz_type>, TKey_Hash> cells_;
};

// The options of XYZG extraction, shared by the datasheet and text-file readers.
struct TXYZG_Rules {
    bool remove_duplicates = false;
    bool filter_g = false;
    bool discard_lows = false;
    double discard_lows_cutoff = 0;
    bool discard_highs = false;
    double discard_highs_cutoff = 0;
    bool replace_lows = false;
    double replace_lows_cutoff = 0;
    double replace_lows_replacement = 0;
    bool replace_highs = false;
    double replace_highs_cutoff = 0;
    double replace_highs_replacement = 0;
    int decimation_interval = 1;
    bool show_report = false;
};

// The per-point rules of XYZG extraction in their order: spatial filter, G discards and
// replacements (strict comparisons), duplicates (only while the filter is active). Counts
// what it removes and replaces; duplicate lines go to the error file when there is one.
class TXYZG_Sieve {
public:
    // False when the point is dropped; g may be replaced.
    bool Keep(const TXYZG_Rules& rules, TSpatial_Filter& filter, double x, double y, double z, double& g,
              std::ostream* errors);
    // A point that entered the set (later points are tested against it).
    void Accepted(double x, double y, double z) { duplicates_seen_.Add(x, y, z); }

    int replaced_points = 0;
    int duplicates = 0;
    int g_removals = 0;

private:
    TDuplicate_Finder duplicates_seen_;
};

// The lines of the extraction summary. filter_removals: the spatial filter's removal block
// (the datasheet reader has it, the text reader not). error_lines: the per-point messages.
std::vector<std::string> XYZG_Extraction_Summary(const TXYZG_Rules& rules, const TSpatial_Filter& filter,
                                                 const TXYZG_Sieve& sieve, const TParticles& particles,
                                                 bool filter_removals, const std::vector<std::string>& error_lines);
// Writes the summary to the project's untitled text file and opens it in the editor.
void Publish_Extraction_Summary(const std::vector<std::string>& lines);

class TExtract_XYZ : public TDataGator {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    bool Finalize() override;
    void Process_Row(int GatorRow) override;

    int X_Column = 2, Y_Column = 3, Z_Column = -1;
    bool Require_Z_Value = false;
    TVN_Units Z_Output_Units = Units_Undefined;  // undefined: the project's output Z units
    int Azi_Column = -1;
    bool Direction_Is_Strike = false;
    double Declination_Correction = 0;           // read, not applied here
    int Dip_Column = -1;
    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* Azi1 = nullptr;
    TGatorReal* Dip1 = nullptr;
    TParticles Particles;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    bool Remove_Duplicates = false;

private:
    TDuplicate_Finder seen_;
};

class TXYZG_Extract : public TDataGator, public TXYZG_Rules {
public:
    using TDataGator::TDataGator;
    void Initialize() override;
    bool Finalize() override;
    void Process_Row(int GatorRow) override;

    int X_Column = 2, Y_Column = 3, Z_Column = 4, G_Column = 5;
    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    TGatorReal* G1 = nullptr;
    int decimation_counter = 0;
    TXYZG_Sieve Sieve;
    std::string error_file_name;
    std::ofstream error_file;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    TParticles Particles;
};

bool Datasheet_XYZ_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int Azi_Column,
                                int Dip_Column, int Minimum_Points, bool Check_ProDim, TParticles& Particles,
                                const std::string& Minimum_Point_Context);
bool Datasheet_XYZ_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int Azi_Column,
                                int Dip_Column, int Minimum_Points, bool Check_ProDim, TVN_Units Z_Output_Units,
                                TParticles& Particles, const std::string& Minimum_Point_Context);
// A decimation interval below 1 is refused with an error line and false.
bool Datasheet_XYZG_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int G_Column,
                                 const TXYZG_Rules& rules, int Minimum_Points, bool Check_ProDim,
                                 TParticles& Particles, const std::string& Minimum_Point_Context);
bool Datasheet_XYZG_To_Particles(TSuperGrid* Grid, int X_Column, int Y_Column, int Z_Column, int G_Column,
                                 bool remove_duplicates, bool filter_g, bool discard_lows, double discard_lows_cutoff,
                                 bool discard_highs, double discard_highs_cutoff, bool replace_lows,
                                 double replace_lows_cutoff, double replace_lows_replacement, bool replace_highs,
                                 double replace_highs_cutoff, double replace_highs_replacement,
                                 int decimation_interval, bool show_report, int Minimum_Points, bool Check_ProDim,
                                 TParticles& Particles, const std::string& Minimum_Point_Context);
