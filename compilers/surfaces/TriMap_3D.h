#pragma once
// The triangulated 3D surface (command 215): XYZG points of a datasheet, filtered and merged
// where they share an XY position, become a triangle network coloured by G in the command's
// scene, with an optional skirt of walls down to a base elevation. Options: section "EZMAP_3D",
// the colours of "MODPLOT" and the G rules of "XYZG_INPUT".

#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"

#include <memory>
#include <string>
#include <vector>

class TSpatial_Filter;
class TSuperGrid;
class Zb3D_Object;

// One merged XY position.
struct TXY_ZG {
    double X = 0, Y = 0, Z = 0, Z_Sum = 0, G = 0, G_Sum = 0;
    int Dupe_Cnt = 0;
};

class TTriMap3D {
public:
    TTriMap3D();
    ~TTriMap3D();

    bool Process();
    // Rebuilds Particles from the points the spatial filter keeps, one per XY position.
    void FilterAndRemoveDuplicateXY();

    TSuperGrid* SuperGrid = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    int x_col = 0, y_col = 0, z_col = 0, g_col = 0;
    int DupeHandling = 0;
    bool Skirt = false;
    TColor Skirt_Color = 0;
    double Skirt_Elevation = 0;
    bool DisplayNet = false;
    TColor NetColor = 0;
    int color_scheme = 0;
    TColor min_color = 0, max_color = 0, mmm_min_color = 0, mmm_mid_color = 0, mmm_max_color = 0;
    int cycles = 0;
    TColor false_color = 0, true_color = 0;
    std::string table;
    bool g_filter = false, discard_lows = false;
    double discard_low_cutoff = 0;
    bool replace_lows = false;
    double replace_lows_cutoff = 0, low_replacement = 0;
    bool discard_his = false;
    double discard_his_cutoff = 0;
    bool replace_his = false;
    double replace_his_cutoff = 0, hi_replacement = 0;
    int decimation = 1;
    bool report = false;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    TParticles Particles;
};
