// A console program over the grid libraries, built to prove that they need no windows:
//   vn_grid_points lattice <x_min> <x_spacing> <x_nodes> <y_min> <y_spacing> <y_nodes> <out.VnGrd>
//     writes an empty grid of that lattice;
//   vn_grid_points grid <lattice.VnGrd> <points> <out.VnGrd>
//     loads the grid, grids the points (lines "x y z", blanks or commas between) by inverse
//     squared distance from every point into its lattice and writes the result;
//   vn_grid_points info <grid.VnGrd>
//     prints the lattice, the null count and the Z range.
// Exit code 0 on success, 1 with the reason on standard error otherwise.

#include "datasheet/Particle_Core.h"
#include "gridding/IDW_Gridding.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& message)
{
    std::cerr << "vn_grid_points: " << message << "\n";
    return 1;
}

double Number(const char* text)
{
    std::size_t used = 0;
    const double v = std::stod(text, &used);
    if (text[used] != '\0') throw EConvertError(std::string("not a number: ") + text);
    return v;
}

TVN_Grid Load(const std::string& file)
{
    TVN_Grid grid;
    if (!grid.Load(file, "Failed to load " + file, false)) throw Exception("Failed to load " + file);
    return grid;
}

bool Read_Points(const std::string& file, TParticles& points)
{
    std::ifstream in(file);
    if (!in) return false;
    points.Initialize(XYZ_Particles);
    std::string line;
    int id = 0;
    while (std::getline(in, line)) {
        for (char& c : line)
            if (c == ',') c = ' ';
        std::istringstream fields(line);
        double x = 0, y = 0, z = 0;
        if (fields >> x >> y >> z) points.Add_XYZ(++id, x, y, z);
    }
    return points.Finalize(1, false, true, "");
}

int Run(int argc, char** argv)
{
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "lattice" && argc == 9) {
        TVN_Grid grid;
        grid.Set_Dimensions_And_Allocate_Grid_Memory(Number(argv[2]), Number(argv[3]), static_cast<int>(Number(argv[4])),
                                                     Number(argv[5]), Number(argv[6]), static_cast<int>(Number(argv[7])));
        return grid.Save(argv[8], false) ? 0 : Fail(std::string("cannot write ") + argv[8]);
    }
    if (verb == "grid" && argc == 5) {
        TVN_Grid grid = Load(argv[2]);
        TParticles points;
        if (!Read_Points(argv[3], points)) return Fail(std::string("no points in ") + argv[3]);
        if (!Interpolate_IDW_Dumb(grid, points)) return Fail("gridding failed");
        return grid.Save(argv[4], false) ? 0 : Fail(std::string("cannot write ") + argv[4]);
    }
    if (verb == "info" && argc == 3) {
        TVN_Grid grid = Load(argv[2]);
        grid.Compute_Stats();
        std::printf("nodes %dx%d nulls %d z %.6g..%.6g\n", grid.X_Nodes, grid.Y_Nodes, grid.Null_Cells, grid.Z_Min,
                    grid.Z_Max);
        return 0;
    }
    return Fail("usage: lattice <x_min> <dx> <nx> <y_min> <dy> <ny> <out> | grid <lattice> <points> <out> | info <grid>");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
