#pragma once
// TFracs_To_Block turns fracture disks (centre X3/Y3/Z3, azimuth Azi1, dip Dip1, radius Radius
// of a point set) into a solid of the FRAC_SOLID options: the voxels a disk cuts, the voxels
// where two disks meet, or each voxel's distance to the nearest disk or meeting voxel. Output
// types 1 and 3 overprint an existing model instead of the uniform background. The caller owns
// and saves the result. Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>

class TSolid;
struct TParticles;

// Distance from P to the disk of the given centre, azimuth and dip (degrees) and radius.
double Distance_To_Disk(const xyz_type& P, const xyz_type& Centre, double Azimuth, double Dip, double Radius);

class TFracs_To_Block {
public:
    // Reads the FRAC_SOLID options.
    TFracs_To_Block();

    int Output_Type = 0;
    std::string Output_Solid;
    std::string Input_Solid;
    double Fracture_Value = 0;
    bool Null_Default = false;
    double Default_Value = 0;
    bool Variable_Radii = false;
    double Fixed_Radii = 0;
    bool Upper_Grid_Filter = false;
    std::string Upper_Grid_File_Name;
    bool Lower_Grid_Filter = false;
    std::string Lower_Grid_File_Name;

    // A new model, or none when the lattice was refused, the source model of types 1 and 3
    // could not be loaded or the smoothing failed.
    std::unique_ptr<TSolid> Process(std::uint32_t Command, const TParticles& Particles);
};
