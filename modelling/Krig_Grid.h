#pragma once
// Kriging gridding: every node of a grid from its nearest data points (at most 64) with the
// kriging estimator of a fitted TGeoStat, bands of rows handed out to row workers (TKrigThread)
// as in inverse-distance gridding. Distances across a fault are multiplied by the grid's
// Fault_Multiplier. A node whose kriging matrix is singular takes the inverse-distance-squared
// mean of its neighbours; their count is reported as a warning line. A node with fewer
// neighbours than asked (coincident points merge) is kriged from those it has.

#include <atomic>

class TVN_Grid;
class TQTree;
class TGeoStat;
class TRow_Progress;
class TRow_Bands;
struct TParticles;

class TKrigThread {
public:
    TKrigThread(TVN_Grid* AGrid, TQTree* Aqtree, int AThread, int ANeighbors, const TGeoStat* AGS, int AVarioType,
                bool AFaulted, std::atomic<int>* AFailed_Nodes);
    // Result value: 1 when no rows were left, 0 after an abort.
    int Execute(TRow_Progress& progress, TRow_Bands& bands);

    TVN_Grid* grid;
    TQTree* qTree;
    int neighbors;
    int Thread;
    const TGeoStat* GS;
    int VarioType;
    bool Faulted;
    int ReturnValue = 0;
    std::atomic<int>* Failed_Nodes;
};

// True when every worker finished its rows. X_Max and Y_Max become X_Min + X_Spacing x X_Nodes
// (and so for Y), the Z range is emptied and the nodes sized to the lattice first.
bool Interpolate_Kriging(TVN_Grid& grid, const TParticles& Particles, const TGeoStat& GS, int VarioType,
                         int number_of_neighbors, bool Faulted);

// One node, stored with Save_Node; true when its matrix could be solved (false: the
// inverse-distance fallback).
bool Krig_Node(TVN_Grid& grid, int X, int Y, TQTree& qtree, int Neighbors, const TGeoStat& GS, int VarioType,
               bool Faulted);
// The value Krig_Node stores; solved as its result.
double Krig_Node_Value(const TVN_Grid& grid, int X, int Y, TQTree& qtree, int Neighbors, const TGeoStat& GS,
                       int VarioType, bool Faulted, bool& solved);
