#pragma once
// Small helpers the gridding methods share.

#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"

#include <algorithm>
#include <cstddef>

// The points with all three channels: a set whose channels are shorter than its population
// is read only as far as all of them go.
inline int XYZ_Point_Count(const TParticles& P)
{
    const std::size_t n = static_cast<std::size_t>(std::max(P.Population, 0));
    return static_cast<int>(std::min({n, P.X3.Dat.size(), P.Y3.Dat.size(), P.Z3.Dat.size()}));
}

// Allocates the grid's nodes at its lattice size, every node at value.
inline void Fill_Grid_Nodes(TVN_Grid& grid, double value)
{
    grid.Data.Resize(grid.X_Nodes, grid.Y_Nodes);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) grid.Data[x][y] = value;
}
