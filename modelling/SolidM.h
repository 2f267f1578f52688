#pragma once
// The four plainest voxel estimators of the solid modeller, each filling the Undefined_Node
// voxels of the node range through Set_Node and leaving a voxel it cannot estimate undefined
// (null):
//   algorithm 10 "Inverse Distance - Anisotropic": the inverse-square-distance mean of the
//     closest control point in each of the eight octants (the default estimator);
//   algorithm 9 "Inverse Distance": the inverse-square-distance mean over every control point
//     that passes the cutoffs;
//   algorithm 12 "Polyhedral": the G of the closest control point, when it passes the cutoffs;
//   algorithm 4 "Distance To Point": the distance to the closest control point.
// A voxel on a control point (within 1e-7) takes its G. Distances across a fault count ten
// times (the squared distance, or for the octant search the distance itself). Every estimate
// is a function of the shared inputs alone, so layers may run in parallel in any order.

#include "modelling/Modeler_Core.h"

class TModeler_Anisotropic : public TModeler_Core {
public:
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};

class TModeler_IDW2 : public TModeler_Core {
public:
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};

class TModeler_Closest_Point : public TModeler_Core {
public:
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
    // Builds the point tree for the run and frees it afterwards.
    bool Process_Model() override;
};

class TModeler_Distance_To_Point : public TModeler_Core {
public:
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
};
