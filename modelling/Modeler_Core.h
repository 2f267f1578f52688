#pragma once
// TModeler_Core, the base of every solid estimator: the loop over the voxels still to be
// estimated (state Undefined_Node inside the node range), run layer by layer on the calling
// thread or one z layer per task on the program's pool; the one road by which an estimate is
// stored (Set_Node); the cutoff test between a voxel and a control point; the fault penalty of
// distances; the per-octant search for the closest control points; and the set-up of the 3D
// point tree.
//
// Inputs are the shared Control_Points, the options in ModOps (Faulted, the cutoffs, Tilt,
// Warp, Warping_Grid) and the project's fault triangles (the global Faults); all are only read
// while layers run. A layer task writes only the voxels of its own layer, value and state
// together, so no lock is taken and the solid does not depend on the number of workers nor on
// the order in which layers finish. The abort flag is polled before each layer.

#include "core/TypeDefs.h"
#include "modelling/Modeler_Clock.h"
#include "modelling/Point_Core.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TSolid;
class TQ3DTree;
class TOctant_Index;
class TWarper;

// An inclusive voxel-index range with its counts.
struct TIntCube {
    std::int32_t X_Min = 0, X_Max = -1, X_Nodes = 0;
    std::int32_t Y_Min = 0, Y_Max = -1, Y_Nodes = 0;
    std::int32_t Z_Min = 0, Z_Max = -1, Z_Nodes = 0;
};

// One control point found by the octant search.
struct TXYZGDist_Type {
    double X = 0, Y = 0, Z = 0, G = 0, Dist = 0;
};
using XYZGDist_Array = std::array<TXYZGDist_Type, 26>;

// The control points of the running build: the driver fills and changes them, the estimators
// only read them.
extern TPoints Control_Points;

class TModeler_Core {
public:
    // Records the start time; when the vertical cutoff is on in a tilted or warped build, loads
    // the warping grid into Cutoff_Warper (left empty when that fails).
    TModeler_Core();
    // Reports "Total Modeling Time = ..." since creation.
    virtual ~TModeler_Core();
    TModeler_Core(const TModeler_Core&) = delete;
    TModeler_Core& operator=(const TModeler_Core&) = delete;

    std::unique_ptr<TWarper> Cutoff_Warper;
    TSolid* Solid = nullptr;  // not owned
    TIntCube IntCube;
    std::unique_ptr<TQ3DTree> Q3D;
    // The cell index of the plain octant search, built by Process_Model when neither cutoffs
    // nor faults apply; the search gives the linear scan's answer either way.
    std::shared_ptr<const TOctant_Index> Octant_Index;
    std::uint32_t Start_Time = 0;
    bool MultiThread = false;
    bool Save_Points = false;
    std::string Point_File;

    // Estimates one voxel whose world centre is Node_Global; nothing in the base class. Runs on
    // several threads at once in parallel mode: keep no per-call state in the object.
    virtual void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z);
    // Every Undefined_Node voxel of layer Z inside IntCube (X outer, Y inner); false at once
    // when the abort flag is up.
    virtual bool Process_Layer(int Z);
    // Every layer of IntCube, in parallel when MultiThread; false after an abort.
    virtual bool Process_Model();

    // Stores G and marks the voxel Defined_Node when it is Undefined_Node; else nothing.
    void Set_Node(int X, int Y, int Z, float G);
    // Whether control point P2 may serve voxel P1 under the vertical and horizontal cutoffs
    // (both strict: a point exactly at the cutoff distance passes).
    bool Test_Cutoff(const xyz_type& P1, const xyz_type& P2) const;
    static double Distance_Squared(const xy_type& P1, const xy_type& P2);
    // Times 10 when Faulted and the segment crosses a fault triangle.
    double Distance_Squared(const xyz_type& P1, const xyz_type& P2) const;
    // Whether the segment crosses one of the project's fault triangles (false unless Faulted).
    bool Crosses_Fault(const xyz_type& P1, const xyz_type& P2) const;
    // The closest Max_Points_Per_Octant (held to 0..3) control points that pass the cutoffs in each
    // of the eight octants around the node, ordered by octant, then distance (fault penalty:
    // the distance times 10). A point within 1e-7 of the node ends the search with
    // Point_On_Node and its G, Population and Pts untouched. Octants 0-3 lie above the node,
    // 4-7 level with or below it; the quadrant counts X <= and Y <= of the node as lower.
    void Find_Closest_Points_Within_Octants(const xyz_type& Node_Global, int Max_Points_Per_Octant,
                                            bool& Point_On_Node, double& Point_G, int& Population,
                                            XYZGDist_Array& Pts) const;
    // The octant of a point around the node: the quadrant (0 X <= and Y <=, 1 X <= and Y >,
    // 2 X > and Y >, 3 X > and Y <=) plus 4 when the point is level with or below the node.
    static int Octant_Of(const xyz_type& Node, const xyz_type& Point);
    // The point tree over Control_Points, faulted as ModOps says, sorted by depth.
    void Initialize_Q3D();

protected:
    // Task over First..Last: on the pool when MultiThread, else in order with the progress
    // at k - First of Total and the abort polled; false after an abort.
    bool Execute_Tasks(int First, int Last, int Total, const std::function<bool(int)>& Task);
    // Whether the voxel is in state Undefined_Node (false outside the solid's mask).
    bool Is_Undefined(int X, int Y, int Z) const;
};

// Narrows IntCube to the bounding range of the Undefined_Node voxels within it and counts the
// voxels in and out of that state; with none the ranges stay empty (minimum MaxInt, maximum
// -MaxInt) and the counts keep their values. Reports "Defined Nodes = ...".
void Count_Undefined_Nodes(const TSolid& Solid, TIntCube& IntCube, int& Undefined, int& Defined);

