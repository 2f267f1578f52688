#pragma once
// Volume counts of a solid model: the voxels whose value lies in a range, or equals one value
// within 1e-5, one Z layer per task on the shared worker pool. The scene writer's volume
// reports (Zb3D_Object::Generic_Volumetrics and lithology_volumetrics) count through it.

#include <functional>
#include <string>

class TSolid;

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
