#pragma once
// Inverse-distance gridding of a point set (location X3, Y3, value Z3) into a grid:
//  - Interpolate_IDW: for every node the NumPts nearest points (GRIDDING INVERSE_POINTS) or a
//    sector search within a radius, distances lengthened by Fault_Multiplier across faults,
//    values optionally damped by the concentration model, weights 1 / distance^exponent; bands
//    of rows are handed out to row workers (TGridThread);
//  - Interpolate_IDW_Dumb: every node from every point with weight 1 / distance^2, columns in
//    parallel on the program's pool.
// Nodes without a point in reach are null. The grid's lattice must be set (and its nodes are
// resized to it); results never depend on the number of workers.

#include "gridding/QuadTree.h"

#include <memory>
#include <vector>

class TVN_Grid;
class TRow_Progress;
class TRow_Bands;
struct TParticles;

enum TCellProc { cpSimple, cpSector };

// One row worker (progress slot Thread). Execute computes the bands of rows it takes and
// returns the result value: 1 when no rows were left, 0 after an abort.
class TGridThread {
public:
    TGridThread(TVN_Grid* AGrid, TQTree* Aqtree, int AThread, TCellProc ACellProc, double AnExponent, int ANumPts,
                double ASearchRadius, int ATotalSectors, int APoints_Per_Sector, bool AFaulted, bool AConcentrate);
    int Execute(TRow_Progress& progress, TRow_Bands& bands);

    TVN_Grid* grid;
    TQTree* qTree;
    TCellProc CellProc;
    double Exponent;
    int NumPts;
    double SearchRadius;
    int Total_Sectors, Points_Per_Sector;
    int Thread;
    bool Faulted, Concentrate;
    int Concentration = 0;
    double K_Value = 0;
    int ReturnValue = 0;
};

// True when every worker finished its rows (false after an abort, or when the sector settings
// are refused: fewer than 1 or more than 360 sectors, or fewer than 1 point per sector).
bool Interpolate_IDW(TVN_Grid& grid, const TParticles& Particles, double exponent, bool sector_search,
                     int total_sectors, int points_per_sector, bool Faulted, bool Concentrate, int Concentration,
                     double K_Value, double MinOffset);

// One node each, stored with Save_Node. Distances across a fault are multiplied by the grid's
// Fault_Multiplier; the grid's Conc damps values when Concentrate.
void IDW_Simple_Quadtree_Interpolation(TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, int NumPts,
                                       double Exponent, bool Faulted, bool Concentrate);
void IDW_Sector_Based_Interpolation(TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, double Exponent,
                                    double SearchRadius, int Total_Sectors, int Points_Per_Sector, bool Faulted,
                                    bool Concentrate);
// The value those store (null: No_Data_Value).
double IDW_Simple_Quadtree_Value(const TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, int NumPts,
                                 double Exponent, bool Faulted, bool Concentrate);
double IDW_Sector_Based_Value(const TVN_Grid& grid, int x_node, int y_node, TQTree& qTree, double Exponent,
                              double SearchRadius, int Total_Sectors, int Points_Per_Sector, bool Faulted,
                              bool Concentrate);

// False when the user aborted.
bool Interpolate_IDW_Dumb(TVN_Grid& grid, const TParticles& Particles);

// The tree of a point set's X3, Y3, Z3 over the channels' range (computed from the points when
// the channels carry no range), points added in their order.
std::unique_ptr<TQTree> Make_Particle_Tree(const TParticles& Particles);
