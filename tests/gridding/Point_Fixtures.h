#pragma once
// Small point sets and grids for the gridding-method tests.

#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"

#include <array>
#include <vector>

inline TParticles Point_Set(const std::vector<std::array<double, 3>>& xyz)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    int id = 0;
    for (const auto& q : xyz) p.Add_XYZ(++id, q[0], q[1], q[2]);
    p.Finalize(0, false, true, "");
    return p;
}

// nx x ny nodes from (x0, y0) at the spacing.
inline TVN_Grid Lattice(double x0, double y0, double spacing, int nx, int ny)
{
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(x0, spacing, nx, y0, spacing, ny);
    return g;
}
