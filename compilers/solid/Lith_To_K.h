#pragma once
// Lithology solids turned into hydraulic conductivity models: each voxel's G value is looked up
// in the lithology types shown in legends (by Name; the first type whose G, as a single, lies
// within 1e-7 of the voxel wins) and takes the conductivity stored in a field of that table.
// TLith2AniK (LITH2K, command 1006) makes a horizontal (HK) and a vertical (VK) model,
// TLith2IsoK (command 1032) one model (HK_FIELD_NAME). Upper and lower surfaces may clip the
// voxels; composite grids average each clipped column by thickness-weighted arithmetic (0),
// geometric (1, the mean of logarithms) or harmonic (2) mean; REPORT lists each converted voxel
// in the ledger.

#include <string>

class TSuperGrid;

class TLith2AniK {
public:
    // Reads section LITH2K.
    TLith2AniK();
    TSuperGrid* Ledger = nullptr;
    std::string Lithology_Solid_Name, HK_Field_Name, VK_Field_Name;
    bool Upper_Grid_Filter = false;
    std::string Upper_Grid_Name;
    bool Lower_Grid_Filter = false;
    std::string Lower_Grid_Name;
    bool Create_HK_Solid = false;
    std::string HK_Solid_Name;
    bool HK_Solid_Smooth = false;
    bool Create_VK_Solid = false;
    std::string VK_Solid_Name;
    bool VK_Solid_Smooth = false;
    bool Create_HK_Grid = false;
    std::string HK_Grid_Name;
    bool HK_Grid_Smooth = false;
    bool Create_VK_Grid = false;
    std::string VK_Grid_Name;
    bool VK_Grid_Smooth = false;
    int Method = 0;
    bool Create_Report = false;
    bool Process(int Command);
};

class TLith2IsoK {
public:
    TLith2IsoK();
    TSuperGrid* Ledger = nullptr;
    std::string Lithology_Solid_Name, HK_Field_Name;
    bool Upper_Grid_Filter = false;
    std::string Upper_Grid_Name;
    bool Lower_Grid_Filter = false;
    std::string Lower_Grid_Name;
    bool Create_HK_Solid = false;
    std::string HK_Solid_Name;
    bool HK_Solid_Smooth = false;
    bool Create_HK_Grid = false;
    std::string HK_Grid_Name;
    bool HK_Grid_Smooth = false;
    int Method = 0;
    bool Create_Report = false;
    bool Process(int Command);
};

// The composite of one column's values k with thicknesses t by Method (0 arithmetic, 1
// geometric, 2 harmonic; Harmonic_Other: any other Method is harmonic without the skip of
// non-positive values, else arithmetic). False when the node stays null.
bool Composite_K(const double* k, const double* t, int n, int Method, bool Harmonic_Other, double& Result);
