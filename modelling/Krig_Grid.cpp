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
thread_local TXYNodeArray krig_points;
}

bool Krig_Node(TVN_Grid& grid, int X, int Y, TQTree& qtree, int Neighbors, const TGeoStat& GS, int VarioType,
               bool Faulted)
{
    const double nx = grid.X_Global(X), ny = grid.Y_Global(Y);
    TXYNodeArray& pts = krig_points;
    const int found = Neighbors > 0 ? qtree.FindPoints(Neighbors, TXY{nx, ny}, pts) : 0;
    if (found == 0) {
        grid.Save_Node(X, Y, No_Data_Value);
        return true;
    }
    TXyzDist arr[TGeoStat::Max_Neighbors + 1];
    const int n = std::min(found, TGeoStat::Max_Neighbors);
    for (int i = 0; i < n; ++i) {
        const TXYNode& p = pts[static_cast<std::size_t>(i)];
        double d = p.Distance;
        if (Faulted && grid.Line_Intersects_Fault(nx, ny, p.XY.x, p.XY.y)) d *= grid.Fault_Multiplier;
        arr[i] = TXyzDist{p.XY.x, p.XY.y, p.Z, d};
    }
    arr[n] = TXyzDist{};
    try {
        grid.Save_Node(X, Y, GS.Krig_2D_Node(nx, ny, VarioType, n, arr));
        return true;
    } catch (const EKriging_Matrix&) {
        grid.Save_Node(X, Y, Inverse_Distance_Fallback(arr, n));
        return false;
    }
}

TKrigThread::TKrigThread(TVN_Grid* AGrid, TQTree* Aqtree, int StartRow, int RowIncr, int ANeighbors,
                         const TGeoStat* AGS, int AVarioType, bool AFaulted, std::atomic<int>* AFailed_Nodes)
    : grid(AGrid), qTree(Aqtree), row_start(StartRow), row_incr(RowIncr < 1 ? 1 : RowIncr), neighbors(ANeighbors),
      Thread(StartRow), GS(AGS), VarioType(AVarioType), Faulted(AFaulted), Failed_Nodes(AFailed_Nodes)
{
}

int TKrigThread::Execute(TRow_Progress& progress)
{
    ReturnValue = 0;
    int finished = 0, failed = 0;
    for (row = row_start; row < grid->Y_Nodes; row += row_incr) {
        for (int x = 0; x < grid->X_Nodes; ++x)
            if (!Krig_Node(*grid, x, row, *qTree, neighbors, *GS, VarioType, Faulted)) ++failed;
        if (progress.Row_Done(Thread, ++finished)) {
            Failed_Nodes->fetch_add(failed);
            return ReturnValue;
        }
    }
    Failed_Nodes->fetch_add(failed);
    ReturnValue = 1;
    return ReturnValue;
}

bool Interpolate_Kriging(TVN_Grid& grid, const TParticles& Particles, const TGeoStat& GS, int VarioType,
                         int number_of_neighbors, bool Faulted)
{
    int k = std::min(number_of_neighbors, TGeoStat::Max_Neighbors);
    k = std::min(k, Particles.Population);

    grid.X_Max = grid.X_Min + grid.X_Spacing * grid.X_Nodes;
    grid.Y_Max = grid.Y_Min + grid.Y_Spacing * grid.Y_Nodes;
    Init_Real_Range(grid.Z_Min, grid.Z_Max);
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);

    const int n = Grid_Worker_Count();
    std::unique_ptr<TQTree> tree0 = Make_Particle_Tree(Particles);
    std::vector<std::unique_ptr<TQTree>> clones;
    std::vector<TQTree*> trees{tree0.get()};
    for (int i = 1; i < n; ++i) {
        clones.push_back(TQTree::Clone(*tree0));
        trees.push_back(clones.back().get());
    }
    std::atomic<int> failed{0};
    std::vector<TKrigThread> workers;
    workers.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        workers.emplace_back(&grid, trees[static_cast<std::size_t>(i)], i, n, k, &GS, VarioType, Faulted, &failed);
    const bool ok = Run_Row_Workers(n, grid.Y_Nodes, [&](int i, TRow_Progress& progress) {
        return workers[static_cast<std::size_t>(i)].Execute(progress);
    });
    if (failed.load() > 0)
        Model_Say("Warning: " + std::to_string(failed.load()) +
                  " nodes had a singular kriging matrix and were estimated by inverse distance.");
    return ok;
}
