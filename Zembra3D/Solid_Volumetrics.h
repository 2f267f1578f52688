#pragma once
// Volume counts of a solid model: the voxels whose value lies in a range, or equals one value
// within 1e-5, one Z layer per task on the shared worker pool. The scene writer's volume
// reports (Zb3D_Object::Generic_Volumetrics and lithology_volumetrics) count through it.

#include "core/VnUnits.h"

#include <functional>
#include <string>

class TSolid;

// A voxel volume and a density as report texts. Volume comes in the native volume unit of
// XYKind (cubic feet for the feet kinds, else cubic metres; Units_Undefined: the project's
// output kind) and leaves in the project's volume unit. A null density or an undefined density
// unit gives Mass 0, "Density Units Undefined" and "[DENSITY UNDEFINED] <mass unit name>".
void Density_Units_Caption(TVN_Units XYKind, double Density, TVN_Units DensityUnits, double& Volume, double& Mass,
                           std::string& DensityText, std::string& VolumeText, std::string& MassText);

// What opens a volumetrics results file (a ".txt" file only) in the desktop's program for
// its type; Open_Document unless replaced. Returns the one replaced.
using TResults_Opener = std::function<void(const std::string& File_Name)>;
TResults_Opener Set_Volumetrics_Results_Opener(TResults_Opener Opener);

class TSolid_Volumetrics {
public:
    explicit TSolid_Volumetrics(const TSolid& solid) : Solid(solid) {}

    // The volume in the solid's own length unit cubed; false in Complete when the user
    // stopped the count (the layers not done then count 0 and the figure is not a result).
    double Volume();
    // The volume of one Z layer (Voxel_Volume must be set).
    double Layer_Volume(int z) const;

    const TSolid& Solid;
    bool Exact = false;
    double G_Min = 0, G_Max = 0;
    double Voxel_Volume = 0;
    bool Complete = true;
};
