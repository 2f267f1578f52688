/*
 * Estimates every node of a grid by kriging. Interpolate_Kriging sizes the lattice, builds a point
 * tree with a clone for each further worker, and runs the workers over the rows. Each worker's
 * callback gets a node's value from Krig_Node_Value, which searches the tree, stretches distances
 * across faults and solves. Failed solves are summed in one atomic, which is read once
 * Run_Row_Workers has returned.
 */
#include "modelling/Krig_Grid.h"

#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Grid_Workers.h"
#include "gridding/IDW_Gridding.h"
#include "gridding/Model_Reports.h"
#include "gridding/QuadTree.h"
#include "gridding/VN_Grid.h"
#include "modelling/GeoStat_Core.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// One search buffer per thread: it is reused from node to node, and workers running at once cannot
// overwrite each other's neighbours.
thread_local TXYNodeArray krig_points;
}

bool Krig_Node(TVN_Grid& grid, int X, int Y, TQTree& qtree, int Neighbors, const TGeoStat& GS, int VarioType,
               bool Faulted)
{
    bool solved = true;
    grid.Save_Node(X, Y, Krig_Node_Value(grid, X, Y, qtree, Neighbors, GS, VarioType, Faulted, solved));
    return solved;
}

double Krig_Node_Value(const TVN_Grid& grid, int X, int Y, TQTree& qtree, int Neighbors, const TGeoStat& GS,
                       int VarioType, bool Faulted, bool& solved)
{
    // Set before the early return, so a node without neighbours gets No_Data_Value yet is not
    // counted as a singular matrix.
    solved = true;
    const double nx = grid.X_Global(X), ny = grid.Y_Global(Y);
    TXYNodeArray& pts = krig_points;
    const int found = Neighbors > 0 ? qtree.FindPoints(Neighbors, TXY{nx, ny}, pts) : 0;
    if (found == 0) return No_Data_Value;
    // The extra slot holds the blank entry written at arr[n], which stays in bounds even when n
    // equals Max_Neighbors.
    TXyzDist arr[TGeoStat::Max_Neighbors + 1];
    const int n = std::min(found, TGeoStat::Max_Neighbors);
    for (int i = 0; i < n; ++i) {
        const TXYNode& p = pts[static_cast<std::size_t>(i)];
        double d = p.Distance;
        // Only the distance is stretched, the coordinates stay: 100 with a multiplier of 10 is
        // passed on as 1000.
        if (Faulted && grid.Line_Intersects_Fault(nx, ny, p.XY.x, p.XY.y)) d *= grid.Fault_Multiplier;
        arr[i] = TXyzDist{p.XY.x, p.XY.y, p.Z, d};
    }
    arr[n] = TXyzDist{};
    try {
        return GS.Krig_2D_Node(nx, ny, VarioType, n, arr);
    } catch (const EKriging_Matrix&) {
        solved = false;
        return Inverse_Distance_Fallback(arr, n);
    }
}

TKrigThread::TKrigThread(TVN_Grid* AGrid, TQTree* Aqtree, int AThread, int ANeighbors, const TGeoStat* AGS,
                         int AVarioType, bool AFaulted, std::atomic<int>* AFailed_Nodes)
    : grid(AGrid), qTree(Aqtree), neighbors(ANeighbors), Thread(AThread), GS(AGS), VarioType(AVarioType),
      Faulted(AFaulted), Failed_Nodes(AFailed_Nodes)
{
}

int TKrigThread::Execute(TRow_Progress& progress, TRow_Bands& bands)
{
    // Counted locally and added to the shared atomic once, after the last row.
    int failed = 0;
    ReturnValue = Run_Row_Bands(*grid, Thread, progress, bands, [&](int x, int row) {
        bool solved = true;
        const double v = Krig_Node_Value(*grid, x, row, *qTree, neighbors, *GS, VarioType, Faulted, solved);
        if (!solved) ++failed;
        return v;
    });
    Failed_Nodes->fetch_add(failed);
    return ReturnValue;
}

bool Interpolate_Kriging(TVN_Grid& grid, const TParticles& Particles, const TGeoStat& GS, int VarioType,
                         int number_of_neighbors, bool Faulted)
{
    // With 100 neighbours asked, a maximum of 64 and 40 points, k ends as 40. A k of 0 makes each
    // node No_Data_Value.
    int k = std::min(number_of_neighbors, TGeoStat::Max_Neighbors);
    k = std::min(k, Particles.Population);

    grid.X_Max = grid.X_Min + grid.X_Spacing * grid.X_Nodes;
    grid.Y_Max = grid.Y_Min + grid.Y_Spacing * grid.Y_Nodes;
    Init_Real_Range(grid.Z_Min, grid.Z_Max);
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);

    const int n = Grid_Worker_Count();
    std::unique_ptr<TQTree> tree0 = Make_Particle_Tree(Particles);
    std::vector<std::unique_ptr<TQTree>> clones;
    // Worker 0 searches the original tree and the others a clone each. These are plain pointers,
    // so tree0 and clones must outlive the run.
    std::vector<TQTree*> trees{tree0.get()};
    for (int i = 1; i < n; ++i) {
        clones.push_back(TQTree::Clone(*tree0));
        trees.push_back(clones.back().get());
    }
    std::atomic<int> failed{0};
    std::vector<TKrigThread> workers;
    workers.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        workers.emplace_back(&grid, trees[static_cast<std::size_t>(i)], i, k, &GS, VarioType, Faulted, &failed);
    const bool ok = Run_Row_Workers(n, grid.Y_Nodes, [&](int i, TRow_Progress& progress, TRow_Bands& bands) {
        return workers[static_cast<std::size_t>(i)].Execute(progress, bands);
    });
    if (failed.load() > 0)
        Model_Say("Warning: " + std::to_string(failed.load()) +
                  " nodes had a singular kriging matrix and were estimated by inverse distance.");
    return ok;
}
