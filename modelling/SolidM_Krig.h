#pragma once
// Two estimators of the solid modeller over TGeoStat and the point categories:
//   algorithm 16 "Kriging", TKriging3D: variography over every control point, the model chosen
//     by VARIO AUTOMATIC_SAMPLING (or KRIG VARIOGRAM_TYPE), optionally the variogram editor,
//     then ordinary kriging of each voxel from the two closest points of each octant; the
//     report and the variogram matrix after the loop. The variogram file is removed when the
//     run ends, whatever its result. Parallel: Krig_3D_Node only reads the fitted object.
//   algorithm 14 "Highest Probability", THighest_Probability: for categorical values, each
//     voxel takes the G-type whose nearest qualifying point is nearest (1 / d^2 scores; the
//     earlier-listed type keeps a tie; a point on the voxel decides at once). Per layer, so
//     layers run in parallel.

#include "modelling/GeoStat_Core.h"
#include "modelling/Modeler_Core.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TKriging3D : public TModeler_Core {
public:
    TKriging3D();
    ~TKriging3D() override;
    std::unique_ptr<TGeoStat> GS;
    std::int32_t Actual_Variogram = 0;
    std::int32_t Krig_Neighbors = 0;
    std::string Solid_Name;
    // When set, variography is skipped and kriging uses this model as type Fixed_Type (runs
    // with a known variogram); no variography metadata is written then.
    std::optional<TVariogram_Rec> Fixed_Model;
    std::int32_t Fixed_Type = 6;
    // False when variography fails, the editor is cancelled or the loop is aborted.
    bool Process_Model() override;
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};

class TQ3DTree;

class THighest_Probability : public TModeler_Core {
public:
    THighest_Probability();
    ~THighest_Probability() override;
    std::vector<double> G_Types;
    // Per type, the point tree of its points, which finds the closest one when no fault and no
    // vertical cutoff can set a point aside (empty otherwise: every point is scanned).
    std::vector<std::unique_ptr<TQ3DTree>> Type_Trees;
    double Search_Radius = 0;
    double Search_Height = 0;
    bool Process_Model() override;
    // Scores and assigns the types of layer Z; true unless the abort flag is up.
    bool Process_Layer(int Z) override;
};
