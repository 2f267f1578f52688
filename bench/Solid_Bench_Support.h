#pragma once
// What the solid model benchmarks share: scattered control points over [0, 1000]^2 x [0, 100]
// with a smooth G, an empty solid over that box, and the rounding of a voxel stored as a float.

#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"

#include <cmath>
#include <memory>
#include <random>

namespace bench {

inline double Smooth_G(double x, double y, double z) { return 50 * std::sin(x / 150) * std::cos(y / 200) + 0.3 * z; }

// Appends n scattered points to Control_Points.
inline void Add_Scattered_Points(int n, std::mt19937_64& rng)
{
    std::uniform_real_distribution<double> u(0, 1000), h(0, 100);
    for (int i = 0; i < n; ++i) {
        const double x = u(rng), y = u(rng), z = h(rng);
        Control_Points.Add({x, y, z, Smooth_G(x, y, z)});
    }
}

// Every voxel null and undefined, the nodes spanning the box.
inline std::unique_ptr<TSolid> Empty_Solid(int nx, int ny, int nz)
{
    auto s = std::make_unique<TSolid>();
    s->X_Spacing = 1000.0 / (nx - 1);
    s->Y_Spacing = 1000.0 / (ny - 1);
    s->Z_Spacing = 100.0 / (nz - 1);
    s->X_Nodes = nx;
    s->Y_Nodes = ny;
    s->Z_Nodes = nz;
    s->X_Max = 1000;
    s->Y_Max = 1000;
    s->Z_Max = 100;
    s->Initialize(Null_Voxel);
    s->Ghost.Resize(nx, ny, nz);
    s->Ghost.Fill(Undefined_Node);
    return s;
}

// Half the gap to the next float above the stored value's size: what storing it can change.
inline double Float_Rounding(float stored)
{
    return 0.5 * (std::nextafter(std::fabs(stored), 1e30f) - std::fabs(stored));
}

}  // namespace bench
